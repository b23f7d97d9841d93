#!/bin/sh
# Sets up a fresh Debian machine, builds, and runs the tests of every
# platform we build; or only the parts named:
#
#   ./test.sh                   everything
#   ./test.sh desktop           the native build and its whole suite
#   ./test.sh sanitize          the same suite under ASan and UBSan
#   ./test.sh deb               the Debian package: build, lint, install, remove
#   ./test.sh windows           the Windows program and installer, under Wine
set -eu
cd "$(dirname "$0")"
parts=${*:-desktop sanitize deb windows}
jobs=$(nproc)
# Every part needs the native build; the Windows one its own toolchain too.
case " $parts " in
  *" windows "*) tools/setup-debian.sh desktop windows ;;
  *) tools/setup-debian.sh desktop ;;
esac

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
    *)
      echo "test.sh: no such part: $part (desktop, sanitize, deb, windows)" >&2
      exit 2
      ;;
  esac
done
