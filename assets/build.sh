#!/bin/sh
# Rebuilds the game's pictures: the drawings always, the photographs when
# POV-Ray is installed (they take a while; pass --no-photos to skip them).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
photos=yes
for arg in "$@"; do
    case $arg in
        --no-photos) photos=no ;;
        *) echo "usage: $0 [--no-photos]" >&2; exit 2 ;;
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
