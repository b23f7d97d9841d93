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
# Every part needs the native build; the ports their own toolchains too.
targets=desktop
case " $parts " in *" windows "*) targets="$targets windows" ;; esac
case " $parts " in *" web "*) targets="$targets web" ;; esac
tools/setup-debian.sh $targets

for part in $parts; do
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
      cmake --build --preset default -j"$jobs" --target kravalon-driver kravalon-explore element_centres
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
    *)
      echo "test.sh: no such part: $part (desktop, sanitize, deb, windows, web)" >&2
      exit 2
      ;;
  esac
done
