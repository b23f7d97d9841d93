#!/bin/sh
# Measures the game window against a minimal SDL2 window of ours: time to
# the first frame, peak memory, and the cost of sitting idle and of a timed
# exchange. Not a test: it prints figures (kept in bench/RESULTS.md).
#
#   bench/run.sh [RUNS]     BUILD_DIR=... to use another build directory
set -eu
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${BUILD_DIR:-build-bench}
command -v Xvfb >/dev/null || { echo "bench: Xvfb is needed" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "bench: xdotool is needed" >&2; exit 1; }

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kravalon -j"$(nproc)" >/dev/null
# shellcheck disable=SC2046
cc -O2 -Wall -Wextra -o "$build/minimal_window" bench/minimal_window.c \
  $(pkg-config --cflags --libs sdl2)

exec python3 bench/measure.py "$build/kravalon" "$build/minimal_window" "$runs"
