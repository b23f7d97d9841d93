#!/bin/sh
# Set up a fresh Debian machine, build, and start the game.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ -x build/kravalon ]; then
  exec build/kravalon
fi
echo "The game window is not built yet; play headless with build/kravalon-driver." >&2
exit 1
