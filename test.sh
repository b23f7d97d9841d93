#!/bin/sh
# Sets up a fresh Debian machine, builds, and runs the tests of every
# platform we build; or only the parts named:
#
#   ./test.sh                   everything
#   ./test.sh desktop           the native build and its whole suite
#   ./test.sh sanitize          the same suite under ASan and UBSan
#   ./test.sh deb               the Debian package: build, lint, install, remove
#   ./test.sh windows           the Windows program and installer, under Wine
#   ./test.sh web               the web page, played to the ending in Chromium
set -eu
cd "$(dirname "$0")"
parts=${*:-desktop sanitize deb windows web}
jobs=$(nproc)
# What each part needs (tools/setup-debian.sh's targets); the ports' parts
# build the native driver too, which every target includes.
needs() {
  case $1 in
    desktop|sanitize|deb) echo desktop ;;
    windows|web) echo "$1" ;;
    *) echo "test.sh: no such part: $1 (desktop, sanitize, deb, windows, web)" >&2; exit 2 ;;
  esac
}
targets=""
for part in $parts; do
  target=$(needs "$part")
  case " $targets " in *" $target "*) ;; *) targets="$targets $target" ;; esac
done
# shellcheck disable=SC2086
tools/setup-debian.sh $targets

for part in $parts; do
  # Whatever the set-up could not install stops the part here, by name,
  # rather than deep inside a build.
  tools/setup-debian.sh --check "$(needs "$part")" \
    || { echo "test.sh: the $part part cannot run without it" >&2; exit 1; }
  case $part in
    desktop)
      cmake --preset default
      cmake --build --preset default -j"$jobs"
      ctest --preset default -j"$jobs"
      ;;
    sanitize)
      cmake --preset sanitize
      cmake --build --preset sanitize -j"$jobs"
      ctest --preset sanitize -j"$jobs"
      ;;
    deb)
      # The installed game is compared with the driver of the native build.
      cmake --preset default
      cmake --build --preset default -j"$jobs" --target kravalon-driver
      tests/package/check.py "$(tools/make-deb.sh)" build/kravalon-driver || [ $? -eq 77 ]
      ;;
    windows)
      # The window under Wine is compared with the native driver's renders,
      # played as the native explorer finds the way to the ending.
      cmake --preset default
      cmake --build --preset default -j"$jobs" --target kravalon-driver kravalon-explore element_centres pad_shim
      cmake --preset windows
      cmake --build --preset windows -j"$jobs"
      /usr/bin/python3 tests/windows/run.py build-windows build
      ;;
    web)
      # The page is held against the native driver's renders and plays the
      # explorer's play-through. The first configure of the web build makes
      # its libraries (tools/build-deps.sh, about ten minutes, then cached).
      cmake --preset default
      cmake --build --preset default -j"$jobs" --target kravalon-driver kravalon-explore
      cmake --preset web
      cmake --build --preset web -j"$jobs"
      python3 tests/web/pack_page_test.py
      node --test tests/web/
      ;;
  esac
done
