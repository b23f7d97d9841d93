# The Windows program, cross-built with MinGW-w64 (cmake --preset windows):
# one kravalon.exe that needs no DLL beside the system's own, with its icon,
# version information and manifest; next to it the installer and the
# portable zip. The resources and scripts are in platform/windows/.
enable_language(RC)
set(kravalon_windows_src ${CMAKE_CURRENT_SOURCE_DIR}/platform/windows)
set(kravalon_windows_out ${CMAKE_CURRENT_BINARY_DIR}/windows)

# SDL2 and libjpeg-turbo come static from the port's prefix, zlib static
# from Debian's MinGW root; the C++ runtime and winpthreads are linked in
# too (without -static the program needs libwinpthread-1.dll). SDL's own
# CMake package: it lists the system libraries a static SDL needs.
find_package(SDL2 REQUIRED CONFIG)
set_target_properties(kravalon PROPERTIES WIN32_EXECUTABLE ON)  # no console
target_link_libraries(kravalon PRIVATE SDL2::SDL2main SDL2::SDL2-static)
# No time stamp in the header: the same sources make the same program.
target_link_options(kravalon PRIVATE -static -static-libgcc -static-libstdc++
                    -Wl,--no-insert-timestamp $<$<CONFIG:Release,MinSizeRel>:-s>)

# The icon: the game's 16 and 32 as they are, the larger desktop sizes drawn
# from the same design.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(kravalon_icon ${kravalon_windows_out}/kravalon.ico)
set(kravalon_icon_sources ${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/kravalon.ico)
foreach(size 48 64 128 256)
  list(APPEND kravalon_icon_sources ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/icons/kravalon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${kravalon_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kravalon_windows_out}
  COMMAND Python3::Interpreter ${kravalon_windows_src}/make_icon.py ${kravalon_icon}
          ${kravalon_icon_sources}
  DEPENDS ${kravalon_windows_src}/make_icon.py ${kravalon_icon_sources}
  COMMENT "Making the program's icon" VERBATIM)

# Windows wants four numbers where we have two.
set(KRAVALON_VERSION4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
string(REPLACE "." "," KRAVALON_VERSION_COMMAS ${KRAVALON_VERSION4})
set(KRAVALON_ICON ${kravalon_icon})
set(KRAVALON_MANIFEST ${kravalon_windows_out}/kravalon.manifest)
configure_file(${kravalon_windows_src}/kravalon.manifest.in ${KRAVALON_MANIFEST} @ONLY)
configure_file(${kravalon_windows_src}/kravalon.rc.in ${kravalon_windows_out}/kravalon.rc @ONLY)
target_sources(kravalon PRIVATE ${kravalon_windows_out}/kravalon.rc)
set_source_files_properties(${kravalon_windows_out}/kravalon.rc PROPERTIES
  OBJECT_DEPENDS "${kravalon_icon};${KRAVALON_MANIFEST}")

# The installer, built with every build like the program.
find_program(KRAVALON_MAKENSIS makensis REQUIRED)
set(kravalon_installer ${CMAKE_CURRENT_BINARY_DIR}/kravalon-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${kravalon_installer}
  COMMAND ${KRAVALON_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPROGRAM=$<TARGET_FILE:kravalon>
          -DICON=${kravalon_icon} -DOUTFILE=${kravalon_installer} ${kravalon_windows_src}/kravalon.nsi
  DEPENDS kravalon ${kravalon_windows_src}/kravalon.nsi ${kravalon_icon}
  COMMENT "Making the installer" VERBATIM)

# The portable zip: the program and a read-me, in Windows' line endings.
set(kravalon_zip ${CMAKE_CURRENT_BINARY_DIR}/kravalon-${PROJECT_VERSION}-windows.zip)
set(kravalon_zip_dir ${kravalon_windows_out}/zip)
configure_file(${kravalon_windows_src}/CTIMNE.txt ${kravalon_zip_dir}/CTIMNE.txt
               @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${kravalon_zip}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kravalon> ${kravalon_zip_dir}/kravalon.exe
  COMMAND ${CMAKE_COMMAND} -E chdir ${kravalon_zip_dir}
          ${CMAKE_COMMAND} -E tar cf ${kravalon_zip} --format=zip --mtime=2026-01-01
          kravalon.exe CTIMNE.txt
  DEPENDS kravalon ${kravalon_zip_dir}/CTIMNE.txt
  COMMENT "Making the portable zip" VERBATIM)

add_custom_target(kravalon-packages ALL DEPENDS ${kravalon_installer} ${kravalon_zip})
