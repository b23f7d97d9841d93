#!/bin/sh
# The shortest complete game, played through the driver under valgrind, with
# screenshots along the way: no memory errors and no leaks of our own.
# Usage: memcheck.sh BUILD_DIR
set -eu
build=$1
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/kravalon-explore" --play > "$work/play"
{
  echo "render $work/start.png"
  cat "$work/play"
  echo "render $work/end.png"
  echo "state"
  echo "quit"
} > "$work/script"
valgrind -q --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite "$build/kravalon-driver" < "$work/script" > "$work/out"
grep -q '"Ending"' "$work/out" || { echo "the play-through did not reach the ending"; exit 1; }
echo "memcheck: $(wc -l < "$work/script") commands, no errors"
