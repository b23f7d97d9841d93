#!/bin/sh
# Rebuilds the game's pictures: the drawings always; the photographs when
# POV-Ray is installed and the portrait when Blender is (both take a while;
# pass --no-photos or --no-portrait to skip them).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
photos=yes
portrait=yes
for arg in "$@"; do
    case $arg in
        --no-photos) photos=no ;;
        --no-portrait) portrait=no ;;
        *) echo "usage: $0 [--no-photos] [--no-portrait]" >&2; exit 2 ;;
    esac
done

sh "$here/drawings/build.sh"

if [ "$photos" = no ]; then
    echo "photos: skipped (--no-photos)"
elif [ ! -f "$here/photos/build.sh" ]; then
    echo "photos: no assets/photos/build.sh, skipped"
elif ! command -v povray >/dev/null 2>&1; then
    echo "photos: povray not found, skipped"
else
    sh "$here/photos/build.sh"
fi

if [ "$portrait" = no ]; then
    echo "portrait: skipped (--no-portrait)"
elif ! command -v blender >/dev/null 2>&1; then
    echo "portrait: blender not found, skipped"
else
    echo "portrait: rendering with blender"
    sh "$here/portrait/build.sh"
fi
