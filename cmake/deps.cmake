# A port finds SDL2, libjpeg-turbo and zlib in the prefix that
# tools/build-deps.sh made from Debian's source packages (asked for at the
# top of CMakeLists.txt). They come before the toolchain's own roots:
# Emscripten's sysroot carries an SDL2 of its own that would pull in its
# network-fetched port.
if(CMAKE_CROSSCOMPILING AND KRAVALON_DEPS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${KRAVALON_DEPS_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${KRAVALON_DEPS_PREFIX}")
endif()
