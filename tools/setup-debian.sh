#!/bin/sh
# Installs whatever the build and the tests need and is not there yet.
#
#   tools/setup-debian.sh [desktop] [web] [windows]
#
# With no argument it sets up all three. The desktop build needs none of the
# ports' toolchains, so asking for it alone leaves apt's sources as they are.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

desktop="build-essential cmake pkg-config googletest libgtest-dev
  libsdl2-dev libfreetype-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
  fonts-liberation2 fonts-wine hunspell hunspell-cs hunspell-en-gb
  xvfb xauth xdotool x11-apps x11-xserver-utils openbox wmctrl libx11-dev imagemagick
  python3 python3-pil python3-numpy valgrind clang-14 libclang-rt-14-dev
  python3-cairo librsvg2-bin debhelper libjpeg-dev lintian desktop-file-utils appstream"
# Both ports build SDL2 and libjpeg-turbo from Debian's source packages
# (tools/build-deps.sh), which needs deb-src and dpkg-source.
ports="build-essential cmake dpkg-dev"
web="emscripten chromium"
# The Windows build also rasterises the fonts and draws the icon on the host;
# its test plays the program under Wine on Xvfb with openbox.
windows="mingw-w64 wine64 wine nsis nasm libz-mingw-w64-dev
  libfreetype-dev fonts-wine fonts-liberation2 python3
  openbox wmctrl xvfb xauth xdotool imagemagick"

[ $# -gt 0 ] || set -- desktop web windows
packages=""
need_sources=0
web_tests=0
for target in "$@"; do
  case "$target" in
    desktop) packages="$packages $desktop" ;;
    web)
      packages="$packages $ports $web"
      # Debian's npm conflicts with a Node.js that bundles its own, so ask
      # for either only when its command is missing.
      command -v node >/dev/null 2>&1 || packages="$packages nodejs"
      command -v npm >/dev/null 2>&1 || packages="$packages npm"
      need_sources=1
      web_tests=1 ;;
    windows)
      packages="$packages $ports $windows"
      need_sources=1 ;;
    *) echo "usage: $0 [desktop] [web] [windows]" >&2; exit 2 ;;
  esac
done

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
# Other developers share the machine: wait for their apt runs to finish.
apt_get="$sudo_cmd apt-get -o DPkg::Lock::Timeout=900"

update=0
if [ "$need_sources" -eq 1 ]; then
  sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ] && grep -Eq '^Types:' "$sources" \
      && grep -E '^Types:' "$sources" | grep -vq 'deb-src'; then
    echo "Enabling deb-src in $sources"
    $sudo_cmd sed -i -E '/^Types:/{/deb-src/!s/$/ deb-src/}' "$sources"
    update=1
  elif [ -f /etc/apt/sources.list ] && ! grep -Eq '^deb-src ' /etc/apt/sources.list \
      && grep -Eq '^deb ' /etc/apt/sources.list; then
    echo "Enabling deb-src in /etc/apt/sources.list"
    $sudo_cmd sed -i -E 's/^deb (.*)$/deb \1\ndeb-src \1/' /etc/apt/sources.list
    update=1
  fi
  # Sources enabled by hand but never fetched leave apt-get source nothing to find.
  ls /var/lib/apt/lists/*_Sources* >/dev/null 2>&1 || update=1
fi

missing=""
for p in $packages; do
  case " $missing " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] || update=1
if [ "$update" -eq 1 ]; then
  # apt-get update does not wait for the lists lock the way install waits
  # for dpkg's.
  tries=1
  until $apt_get update -qq; do
    [ "$tries" -lt 10 ] || exit 1
    tries=$((tries + 1))
    sleep 15
  done
fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  DEBIAN_FRONTEND=noninteractive $apt_get install -y -qq $missing
fi

# The browser tests' own npm packages, again only when the lock file changed.
if [ "$web_tests" -eq 1 ]; then
  dir=$root/tests/web
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.kravalon-installed-lock"; then
    echo "Installing the npm packages of tests/web"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$dir/package-lock.json" "$dir/node_modules/.kravalon-installed-lock"
  fi
fi
