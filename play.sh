#!/bin/sh
# Set up a fresh Debian machine, build, and start the game.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh desktop
cmake --preset default
cmake --build --preset default -j"$(nproc)"
exec build/kravalon
