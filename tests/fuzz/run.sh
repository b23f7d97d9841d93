#!/bin/sh
# Builds the two picture-decoder fuzzers and the settings file's reader with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds
# (30 by default). Fails on any crash, leak, timeout or out-of-memory; the
# input that caused it is left in $OUT/artifacts. What the fuzzers discover is
# kept in $OUT/corpus, so later runs start from where earlier ones stopped.
#
#   tests/fuzz/run.sh [seconds]     OUT=build-fuzz unless KRAVALON_FUZZ_OUT is set
#
# Exits 77 (skipped) when clang++-14 or its libFuzzer runtime is missing.
set -eu
seconds=${1:-30}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${KRAVALON_FUZZ_OUT:-$root/build-fuzz}
cxx=${KRAVALON_FUZZ_CXX:-clang++-14}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz: $cxx not found, skipped"
  exit 77
fi
mkdir -p "$out"
# The runtime ships separately from the compiler (libclang-rt-14-dev).
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$out/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$out/probe.cpp" -o "$out/probe" 2>/dev/null; then
  echo "fuzz: no libFuzzer runtime for $cxx, skipped"
  exit 77
fi
rm -f "$out/probe" "$out/probe.cpp"

flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all -I$root"
for kind in jpeg bmp; do
  # Built beside the old binary and moved over it, so a run already going
  # on in the same folder keeps its own.
  # shellcheck disable=SC2086
  "$cxx" $flags "$root/tests/fuzz/fuzz_$kind.cpp" "$root/session/draw/pictures.cpp" \
    "$root/session/draw/inflater.cpp" \
    "$root/tests/fuzz/no_stored_pictures.cpp" -ljpeg -lz -o "$out/fuzz_$kind.new"
  mv -f "$out/fuzz_$kind.new" "$out/fuzz_$kind"
done
# shellcheck disable=SC2086
"$cxx" $flags "$root/tests/fuzz/fuzz_settings.cpp" "$root/session/aids/settings.cpp" \
  -o "$out/fuzz_settings.new"
mv -f "$out/fuzz_settings.new" "$out/fuzz_settings"

# Seeds: the game's own pictures and the small hand-made ones in seeds/.
rm -rf "$out/seeds"
mkdir -p "$out/seeds/jpeg" "$out/seeds/bmp" "$out/seeds/settings" "$out/corpus/jpeg" \
  "$out/corpus/bmp" "$out/corpus/settings" "$out/artifacts"
cp "$root"/assets/pictures/*.jpg "$root"/tests/fuzz/seeds/jpeg/* "$out/seeds/jpeg/"
cp "$root"/assets/pictures/*.bmp "$root"/tests/fuzz/seeds/bmp/* "$out/seeds/bmp/"
cp "$root"/tests/fuzz/seeds/settings/* "$out/seeds/settings/"

status=0
for kind in jpeg bmp settings; do
  case $kind in
    jpeg) max_len=300000 ;;
    bmp) max_len=600000 ;;  # the 320x240 plans are 230 kB
    settings) max_len=6000 ;;  # past the longest it reads
  esac
  echo "fuzz: $kind for ${seconds}s"
  if ! "$out/fuzz_$kind" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -dict="$root/tests/fuzz/$kind.dict" -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$kind-" "$out/corpus/$kind" "$out/seeds/$kind" \
      >"$out/$kind.log" 2>&1; then
    echo "fuzz: $kind FAILED, see $out/$kind.log and $out/artifacts/"
    tail -n 60 "$out/$kind.log"
    status=1
  else
    grep -E '^(stat::|Done)' "$out/$kind.log" || true
  fi
done
exit $status
