#!/bin/sh
# Builds the game's Debian packages, source and binary, with dpkg-buildpackage
# and prints the path of the .deb; everything else goes to standard error.
#
# The build runs in build-deb/, on a copy of the checkout as it is now
# (tracked files and new ones not ignored), so that neither the checkout nor
# the folder above it, where dpkg-buildpackage leaves its results, fill up.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-deb
log=$out/build.log

"$root/tools/setup-debian.sh" build >&2

rm -rf "$out"
mkdir -p "$out/kravalon"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # a file deleted but not yet committed is listed and missing: skip it
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        tar -C "$root" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
        tar -C "$out/kravalon" -xf -
else
    tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$out/kravalon" -xf -
fi

echo "Building the package (log: $log)" >&2
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
if ! (cd "$out/kravalon" && dpkg-buildpackage -us -uc) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "make-deb: the package did not build; the whole log is $log" >&2
    exit 1
fi

set -- "$out"/kravalon_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "make-deb: expected one kravalon_*.deb in $out" >&2
    exit 1
fi
echo "$1"
