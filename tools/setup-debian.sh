#!/bin/sh
# Installs whatever the build and the tests need and is not there yet; with
# --check it installs nothing, names what is missing and fails if anything is.
#
#   tools/setup-debian.sh [--check] [build] [desktop] [web] [windows]
#
#   build     building the game: the Build-Depends of debian/control, the one
#             list of them (./play.sh and tools/make-deb.sh need no more)
#   desktop   the build and what its tests run
#   web       the build, Emscripten, Chromium and the browser tests' npm packages
#   windows   the build, MinGW-w64, NSIS, and Wine to test the program under
#
# With no target it sets up desktop, web and windows. Only the ports change
# apt's sources (they build libraries from Debian's source packages, so they
# need deb-src). A machine that has everything does no apt work at all.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

# What the tests and the ports need beyond the build, and nothing else.
# An X server with a window manager, driven and photographed: the window's
# tests, the installed package's and the Windows program's under Wine.
x_desktop="xvfb xdotool openbox wmctrl imagemagick"
# The desktop suite: the window's scale from the X resources (xrdb), the
# language check, the asset checks, memcheck, the fuzzers, the package check,
# speech through speech-dispatcher's client library (its header for checking
# the game's own declarations of it).
tests="$x_desktop x11-xserver-utils hunspell hunspell-cs hunspell-en-gb python3-pil python3-numpy
  librsvg2-bin valgrind clang-14 libclang-rt-14-dev lintian desktop-file-utils appstream
  libspeechd-dev"
web="emscripten chromium python3-pil"
windows="$x_desktop mingw-w64 wine64 wine nsis nasm libz-mingw-w64-dev"

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
[ $# -gt 0 ] || set -- desktop web windows
packages=""
need_sources=0
web_tests=0
for target in "$@"; do
  case "$target" in
    build) ;;
    desktop) packages="$packages $tests" ;;
    web)
      packages="$packages $web"
      # Debian's npm conflicts with a Node.js that bundles its own, so ask
      # for either only when its command is missing.
      command -v node >/dev/null 2>&1 || packages="$packages nodejs"
      command -v npm >/dev/null 2>&1 || packages="$packages npm"
      need_sources=1
      web_tests=1 ;;
    windows)
      packages="$packages $windows"
      need_sources=1 ;;
    *) echo "usage: $0 [--check] [build] [desktop] [web] [windows]" >&2; exit 2 ;;
  esac
done

# Every target builds the game, or at least its build-machine tools (the
# font generator, the picture packer) and the native driver the ports'
# tests compare with. dpkg-checkbuilddeps (dpkg-dev) also asks for
# build-essential; without it nothing is built yet.
unmet_build=""
if command -v dpkg-checkbuilddeps >/dev/null 2>&1; then
  if ! said=$(dpkg-checkbuilddeps "$root/debian/control" 2>&1); then
    unmet_build=$(printf '%s\n' "$said" | sed -n 's/.*Unmet build dependencies: //p')
    [ -n "$unmet_build" ] || { echo "$said" >&2; exit 1; }
  fi
else
  unmet_build="build-essential and the Build-Depends of debian/control"
fi

# One call to dpkg for them all: the machine may be busy.
# shellcheck disable=SC2086
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' $packages 2>/dev/null \
  | awk '/ install ok installed$/ {printf "%s ", $1}')"
missing=""
for p in $packages; do
  case "$installed $missing " in *" $p "*) continue ;; esac
  missing="$missing $p"
done

sources=/etc/apt/sources.list.d/debian.sources
sources_off=0
if [ "$need_sources" -eq 1 ]; then
  if [ -f "$sources" ] && grep -Eq '^Types:' "$sources" \
      && grep -E '^Types:' "$sources" | grep -vq 'deb-src'; then
    sources_off=1
  elif [ -f /etc/apt/sources.list ] && ! grep -Eq '^deb-src ' /etc/apt/sources.list \
      && grep -Eq '^deb ' /etc/apt/sources.list; then
    sources_off=1
  fi
  # Sources enabled by hand but never fetched leave apt-get source nothing to find.
  ls /var/lib/apt/lists/*_Sources* >/dev/null 2>&1 || sources_off=1
fi

npm_lock=$root/tests/web/package-lock.json
npm_stamp=$root/tests/web/node_modules/.kravalon-installed-lock
npm_missing=0
if [ "$web_tests" -eq 1 ] && ! cmp -s "$npm_lock" "$npm_stamp"; then
  npm_missing=1
fi

if [ "$check" -eq 1 ]; then
  said=""
  [ -z "$unmet_build" ] || said="$said
  to build (debian/control): $unmet_build"
  [ -z "$missing" ] || said="$said
  packages:$missing"
  [ "$sources_off" -eq 0 ] || said="$said
  apt's deb-src lines, fetched (for the ports' libraries)"
  [ "$npm_missing" -eq 0 ] || said="$said
  the npm packages of tests/web (npm ci there)"
  if [ -n "$said" ]; then
    echo "Missing for $*:$said" >&2
    echo "tools/setup-debian.sh $* installs it." >&2
    exit 1
  fi
  exit 0
fi

sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 \
      && { [ -n "$unmet_build$missing" ] || [ "$sources_off" -eq 1 ]; }; then
    echo "setup-debian: not root and no sudo; as root, run: tools/setup-debian.sh $*" >&2
    exit 1
  fi
  sudo_cmd="sudo"
fi
# Other developers share the machine: wait for their apt runs to finish.
apt_get="$sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900"

if [ "$sources_off" -eq 1 ]; then
  if [ -f "$sources" ] && grep -E '^Types:' "$sources" | grep -vq 'deb-src'; then
    echo "Enabling deb-src in $sources"
    $sudo_cmd sed -i -E '/^Types:/{/deb-src/!s/$/ deb-src/}' "$sources"
  elif [ -f /etc/apt/sources.list ] && ! grep -Eq '^deb-src ' /etc/apt/sources.list; then
    echo "Enabling deb-src in /etc/apt/sources.list"
    $sudo_cmd sed -i -E 's/^deb (.*)$/deb \1\ndeb-src \1/' /etc/apt/sources.list
  fi
fi
if [ -n "$unmet_build$missing" ] || [ "$sources_off" -eq 1 ]; then
  # apt-get update does not wait for the lists lock the way install waits
  # for dpkg's.
  tries=1
  until $apt_get update -qq; do
    [ "$tries" -lt 10 ] || exit 1
    tries=$((tries + 1))
    sleep 15
  done
fi
if [ -n "$unmet_build" ]; then
  echo "Installing the Build-Depends of debian/control"
  (cd "$root" && $apt_get build-dep -y -qq ./)
fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  # shellcheck disable=SC2086
  $apt_get install -y -qq $missing
fi

# The browser tests' own npm packages, again only when the lock file changed.
if [ "$npm_missing" -eq 1 ]; then
  echo "Installing the npm packages of tests/web"
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$npm_lock" "$npm_stamp"
fi
