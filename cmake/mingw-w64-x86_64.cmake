# Cross-compiles for 64-bit Windows with Debian's MinGW-w64.
#
#   cmake -S . -B build-windows \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DKRAVALON_DEPS_PREFIX="$(tools/build-deps.sh windows | tail -n 1)"
#
# KRAVALON_DEPS_PREFIX is where tools/build-deps.sh installed SDL2 and
# libjpeg-turbo; zlib comes from Debian's libz-mingw-w64-dev in the MinGW root.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
# The default compilers use the win32 thread model, which has no std::thread.
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

# try_compile() reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KRAVALON_DEPS_PREFIX)

# Only the MinGW root and our prefix: the host's /usr must never satisfy a
# find_package(). find_package(SDL2) fails with the prefix in
# CMAKE_PREFIX_PATH alone, so it is a root here.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(KRAVALON_DEPS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${KRAVALON_DEPS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian 12 has no wine64 on PATH; wine runs 64-bit programs.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine)
