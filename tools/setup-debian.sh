#!/bin/sh
# Installs whatever the build and the tests need and is not there yet.
set -eu
packages="build-essential cmake pkg-config googletest libgtest-dev
  libsdl2-dev libfreetype-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
  fonts-liberation2 fonts-wine hunspell hunspell-cs
  xvfb xauth xdotool x11-apps x11-xserver-utils openbox wmctrl libx11-dev imagemagick python3 python3-pil python3-numpy valgrind
  clang-14 libclang-rt-14-dev
  python3-cairo librsvg2-bin
  debhelper libjpeg-dev lintian desktop-file-utils appstream"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing
fi
