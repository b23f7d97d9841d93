#!/bin/sh
# Measures the web page against an empty SDL2 page built the same way
# (bench/web/empty_page.cpp) and a blank page, in headless chromium from
# disk: size, navigation to the first frame, main-thread time at rest and
# during an exchange (Chromium's own Performance.getMetrics), memory; and as
# on a phone with its CPU throttled 4x, the first frame and a tap to the
# next place. Not a test: it prints figures (kept in bench/RESULTS.md).
# With `first-frame` it times only the first frames, the quick check of a
# change to the start; with `phone` only the throttled phone.
#
#   bench/web/run.sh [RUNS] [first-frame|phone]
set -eu
cd "$(dirname "$0")/../.."
runs=${1:-5}
tools/setup-debian.sh web

cmake --preset default >/dev/null
cmake --build --preset default --target kravalon-driver kravalon-explore -j"$(nproc)" >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web --target kravalon kravalon-empty-page -j"$(nproc)" >/dev/null

exec node bench/web/measure.mjs build-web/kravalon.html build-web/kravalon-empty-page.html \
  build/kravalon-driver "$runs" ${2:+"$2"}
