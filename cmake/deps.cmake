# Where a cross build finds SDL2, libjpeg-turbo and zlib: a prefix that
# tools/build-deps.sh makes from Debian's source packages for the target,
# cached outside the checkout and keyed by the packages' versions, so only
# the first configure on a machine waits for it. A native build uses
# Debian's packages as they are.
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

if(EMSCRIPTEN)
  set(kravalon_port web)
else()
  set(kravalon_port windows)
endif()
if(NOT KRAVALON_DEPS_PREFIX)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/build-deps.sh ${kravalon_port}
                  OUTPUT_VARIABLE kravalon_deps_out COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${kravalon_deps_out}" kravalon_deps_out)
  string(REGEX REPLACE ".*\n" "" kravalon_deps_out "${kravalon_deps_out}")
  set(KRAVALON_DEPS_PREFIX "${kravalon_deps_out}" CACHE PATH
      "Prefix of the libraries built for the target (tools/build-deps.sh)")
endif()
message(STATUS "Libraries for ${kravalon_port} from ${KRAVALON_DEPS_PREFIX}")
# Before the toolchain's own roots: Emscripten's sysroot carries an SDL2 of its
# own that would pull in its network-fetched port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${KRAVALON_DEPS_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${KRAVALON_DEPS_PREFIX}")
