#!/bin/sh
# Set up a fresh Debian machine, build, and run every test: once on the
# normal build, once on a build with the address and undefined-behaviour
# sanitizers.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh desktop
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
