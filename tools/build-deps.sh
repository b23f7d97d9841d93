#!/bin/bash
# Builds the libraries the browser page and the Windows program link
# statically, from Debian's own source packages, into a cache outside the
# checkout:
#
#   tools/build-deps.sh web|windows
#
# The last line of standard output is the prefix to build against. The prefix
# is named after the package versions, the toolchain and this recipe, so a new
# version of any of them builds a new prefix and an unchanged one is found at
# once. A prefix only appears, by a rename, once it is complete.
#
# KRAVALON_DEPS_CACHE  where prefixes go (default: $XDG_CACHE_HOME/kravalon-deps)
# KRAVALON_DEPS_JOBS   parallel compile jobs (default: 2; the machines are shared)
set -euo pipefail

# Bump whenever a change below alters what ends up in a prefix.
recipe=1

usage() { echo "usage: $0 web|windows" >&2; exit 2; }
[ $# -eq 1 ] || usage
target=$1
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain_file=$root/cmake/mingw-w64-x86_64.cmake
jobs=${KRAVALON_DEPS_JOBS:-2}
# Flags from the caller would change the libraries without changing the key.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS EMCC_CFLAGS
cache=${KRAVALON_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kravalon-deps}

case $target in
  web)
    sources="libsdl2 libjpeg-turbo zlib"
    # Node.js runs emcc's JavaScript passes but leaves no trace in a static
    # library: an update of it need not rebuild anything.
    tools="emscripten clang-14 lld-14 llvm-14 binaryen cmake" ;;
  windows)
    # zlib: Debian's libz-mingw-w64-dev as it is.
    sources="libsdl2 libjpeg-turbo"
    tools="gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
      mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 nasm cmake" ;;
  *) usage ;;
esac

say() { echo "build-deps: $*" >&2; }
die() { say "$*"; exit 1; }

# What the prefix is made from. Everything here is read locally, in one call
# to apt and one to dpkg, so a cached run needs neither the network nor time.
known_sources=$(apt-cache showsrc $sources 2>/dev/null \
  | awk '/^Package: /{p=$2} /^Version: /{print p, $2}' | sort -u)
installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}${Version}\n' $tools 2>/dev/null || true)

# Source versions of a package that apt knows, newest first.
source_versions() {
  local v sorted=() i
  for v in $(awk -v p="$1" '$1 == p {print $2}' <<<"$known_sources"); do
    i=${#sorted[@]}
    sorted+=("$v")
    while [ "$i" -gt 0 ] && dpkg --compare-versions "${sorted[i-1]}" lt "$v"; do
      sorted[i]=${sorted[i-1]}
      sorted[i-1]=$v
      i=$((i - 1))
    done
  done
  echo "${sorted[@]}"
}

manifest="recipe $recipe
target $target"
for p in $sources; do
  versions=$(source_versions "$p")
  [ -n "$versions" ] || die "apt knows no source package $p: run tools/setup-debian.sh $target (it enables deb-src)"
  manifest="$manifest
source $p ${versions%% *}"
done
for p in $tools; do
  v=$(awk -v p="$p" '$1 == p && $2 == "ii" {print $3}' <<<"$installed")
  [ -n "$v" ] || die "$p is not installed: run tools/setup-debian.sh $target"
  manifest="$manifest
tool $p $v"
done
if [ "$target" = windows ]; then
  manifest="$manifest
toolchain-file $(sha256sum <"$toolchain_file" | cut -c1-16)"
fi
key=$(printf '%s\n' "$manifest" | sha256sum | cut -c1-16)
prefix=$cache/$target-$key
stamp=kravalon-deps.txt

# An older source stands in when the newest could not be fetched; say so on
# every run, as it may lack that update's fixes.
found() {
  sed -n 's/^built \(\S*\) \(.*\)/build-deps: WARNING: \1 here is built from \2, an older source than apt'"'"'s newest; remove the prefix to try again/p' \
    "$prefix/$stamp" >&2
  echo "$prefix"
  exit 0
}
[ ! -f "$prefix/$stamp" ] || found

mkdir -p "$cache"
# One build per prefix at a time; whoever waited finds it done.
exec 9>"$cache/.$target-$key.lock"
flock 9
[ ! -f "$prefix/$stamp" ] || found
[ ! -e "$prefix" ] || die "$prefix exists but has no $stamp: remove it"
# Holding the lock, anything left from an earlier build of this prefix is
# from one that was killed.
rm -rf "$cache/.build-$target-$key".*

work=$(mktemp -d "$cache/.build-$target-$key.XXXXXX")
log=$work/build.log
failed_log=$cache/$target-$key.failed.log
finish() {
  local rc=$?
  if [ "$rc" -ne 0 ] && [ -f "$log" ]; then
    cp "$log" "$failed_log"
    tail -n 30 "$log" >&2
    say "failed; the whole log is in $failed_log"
  fi
  rm -rf "$work"
}
trap finish EXIT
rm -f "$failed_log"
stage=$work/stage
started=$SECONDS
say "building $prefix (log: $log)"

# Runs a step with its output in the log.
step() {
  local what=$1 t0=$SECONDS
  shift
  echo "+ $*" >>"$log"
  "$@" >>"$log" 2>&1 || { say "  $what: failed"; return 1; }
  say "  $what: $((SECONDS - t0)) s"
}

# Fetches a source package into $work/src and sets $srcdir. Tries older
# versions when the newest cannot be had: the security archive's mirror may
# serve the binaries of an update but not its source.
srcdir=
fetch() {
  local p=$1 v
  mkdir -p "$work/src/$p"
  for v in $(source_versions "$p"); do
    if (cd "$work/src/$p" && step "fetching $p $v" apt-get source -q "$p=$v"); then
      srcdir=$(find "$work/src/$p" -mindepth 1 -maxdepth 1 -type d | head -n 1)
      if [ "$v" != "$(sed -n "s/^source $p //p" <<<"$manifest")" ]; then
        say "  WARNING: no source of the newest $p could be fetched; building $v"
        manifest="$manifest
built $p $v"
      fi
      return 0
    fi
    rm -rf "${work:?}/src/$p"/*
  done
  die "could not fetch any source of $p"
}

# Typed: an untyped relative PATH from the command line is made absolute
# against the working directory, and libjpeg-turbo then installs outside the
# prefix.
install_prefix=("-DCMAKE_INSTALL_PREFIX=$prefix" -DCMAKE_INSTALL_LIBDIR:PATH=lib -DCMAKE_INSTALL_INCLUDEDIR:PATH=include)

# Configures, builds and stages one CMake project. Arguments after the name
# go to the configure.
cmake_build() {
  local name=$1 build=$work/build/$1
  shift
  if [ "$target" = web ]; then
    # -Oz and -flto go in the MinSizeRel flags, not CMAKE_C_FLAGS, so that
    # the hundreds of configure checks, each an emcc link, link without LTO.
    step "$name: configure" emcmake cmake -S "$srcdir" -B "$build" "${install_prefix[@]}" \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
      -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -flto -DNDEBUG" "$@"
  else
    step "$name: configure" cmake -S "$srcdir" -B "$build" "${install_prefix[@]}" \
      "-DCMAKE_TOOLCHAIN_FILE=$toolchain_file" -DCMAKE_BUILD_TYPE=Release "$@"
  fi
  step "$name: build" cmake --build "$build" -j"$jobs"
  DESTDIR=$stage step "$name: install" cmake --install "$build"
}

if [ "$target" = web ]; then
  # emcc runs Debian's Python and Node.js modules; without NODE_PATH every
  # optimised link fails.
  export EMSDK_PYTHON=/usr/bin/python3
  export NODE_PATH=/usr/share/nodejs

  fetch zlib
  # Debian's zlib source drops win32/, which zlib's CMakeLists needs on every
  # platform; its own configure script is what Debian builds with.
  (
    cd "$srcdir"
    export CFLAGS="-Oz -flto -DNDEBUG"
    step "zlib: configure" emconfigure ./configure --static "--prefix=$prefix"
    step "zlib: build" emmake make -j"$jobs" libz.a
    step "zlib: install" make install "DESTDIR=$stage"
  )

  fetch libjpeg-turbo
  # Its command-line programs are built and installed whatever we ask; with
  # LTO at -Oz each link costs half a minute, for nothing we use.
  cmake_build libjpeg-turbo \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-O0

  fetch libsdl2
  # A window surface, mouse, keyboard and timers, nothing more: every
  # subsystem left in costs download size even unused. Of the blitters only
  # format conversion stays (60 KB of wasm), as copying a frame to the BGR888
  # window surface through SDL's generic path takes 3-6 ms instead of 0.5.
  # Blending, scaling, palettes, RLE and YUV still work through that path.
  cmake_build SDL2 "-DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_HAVE_BLIT_N=1" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_THREADS=OFF \
    -DSDL_LOADSO=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
else
  fetch libjpeg-turbo
  cmake_build libjpeg-turbo \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DWITH_TURBOJPEG=OFF

  fetch libsdl2
  cmake_build SDL2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
fi

# A library that built but installed elsewhere must not make a prefix.
expected="include/SDL2/SDL.h lib/libSDL2.a lib/libSDL2main.a lib/cmake/SDL2/SDL2Config.cmake
  include/jpeglib.h lib/libjpeg.a"
[ "$target" = windows ] || expected="$expected include/zlib.h lib/libz.a"
for f in $expected; do
  [ -f "$stage$prefix/$f" ] || die "the staged prefix has no $f"
done
cp "$log" "$stage$prefix/kravalon-deps.log"
printf '%s\n' "$manifest" >"$stage$prefix/$stamp"
mv -T "$stage$prefix" "$prefix"
say "done in $((SECONDS - started)) s"
echo "$prefix"
