#!/bin/sh
# Regenerates every drawn picture into assets/pictures from the scripts here.
# The plans read their hot-spot rectangles from form/layout.cpp.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../pictures}
py=/usr/bin/python3
mkdir -p "$out" "$here/../work"
cd "$here"
for script in plans.py fire.py glyphs.py icon.py; do
    echo "drawings: $script"
    "$py" "$script" "$out"
done
