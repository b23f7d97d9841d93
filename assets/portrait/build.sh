#!/bin/sh
# Renders Hrubomil's portrait with Blender and writes assets/pictures/Hrubomil.bmp.
# Extra arguments go to portrait.py (for example --samples 32 for a quick look).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
exec blender -b --factory-startup --python "$here/portrait.py" -- --out "$root/assets/pictures" "$@"
