#!/bin/sh
# Set up a fresh Debian machine, build the game optimised and without debug
# information (build-release/), and start it.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh build
cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec build-release/kravalon
