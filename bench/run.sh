#!/bin/sh
# Measures the game as players build it (the release preset) against a
# minimal SDL2 window of ours and against the least each of its jobs could
# cost: start-up, memory at the notice, after every place and after a hint,
# size, idle and exchange CPU, redraws and picture decoding. Not a test: it
# prints figures (kept in bench/RESULTS.md).
#
#   bench/run.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-5}
command -v Xvfb >/dev/null || { echo "bench: Xvfb is needed" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "bench: xdotool is needed" >&2; exit 1; }

cmake --preset release >/dev/null
cmake --build --preset release --target kravalon kravalon-bench kravalon-driver -j"$(nproc)" >/dev/null
build=build-release
# shellcheck disable=SC2046
cc -O2 -Wall -Wextra -o "$build/minimal_window" bench/minimal_window.c \
  $(pkg-config --cflags --libs sdl2)

exec /usr/bin/python3 bench/measure.py "$build/kravalon" "$build/minimal_window" \
  "$build/kravalon-bench" "$build/kravalon-driver" "$runs"
