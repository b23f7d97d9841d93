# The game as one self-contained web page: the program, its pictures and its
# glyphs inside kravalon.html, which opens from disk with a double click.
# Included by the top CMakeLists.txt in an Emscripten build (preset `web`).

# SDL2 for the bench's empty page alone (below): the game's page links none.
find_package(SDL2 REQUIRED CONFIG)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page's favicon is the game's icon, inlined like everything else.
set(kravalon_icon ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/icons/kravalon-32.png)
execute_process(COMMAND ${Python3_EXECUTABLE} -c
                  "import base64,sys; print(base64.b64encode(open(sys.argv[1],'rb').read()).decode())"
                  ${kravalon_icon}
                OUTPUT_VARIABLE KRAVALON_ICON_BASE64 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kravalon_icon})
# The game's size, from the one place that says it.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/form/layout.h kravalon_window_rect REGEX "kWindowRect\\{")
if(NOT kravalon_window_rect MATCHES "kWindowRect\\{0, 0, ([0-9]+), ([0-9]+)\\}")
  message(FATAL_ERROR "no kWindowRect in form/layout.h")
endif()
set(KRAVALON_GAME_WIDTH ${CMAKE_MATCH_1})
set(KRAVALON_GAME_HEIGHT ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/form/layout.h)
set(kravalon_shell ${CMAKE_CURRENT_BINARY_DIR}/shell.html)
configure_file(${CMAKE_CURRENT_LIST_DIR}/shell.html.in ${kravalon_shell} @ONLY)

if(TARGET SDL2::SDL2-static)
  set(kravalon_sdl SDL2::SDL2-static)
else()
  set(kravalon_sdl SDL2::SDL2)
endif()

# A self-built SDL2 asks for these library functions at link time. Given in
# a response file: no quoting gets a '$' through CMake's link rule and the
# shell intact.
set(kravalon_web_rsp ${CMAKE_CURRENT_BINARY_DIR}/web-link.rsp)
file(WRITE ${kravalon_web_rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

# One self-contained page for a program: the shell with everything inlined,
# then packed (pack_page.py): the program gzipped, and the files named after
# DEFER moved behind the script, as the first frame does not show them.
# SDL links SDL2 into the program; the game's page takes the browser's
# events itself and needs none of it.
function(kravalon_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SDL" "" DEFER)
  set(packer ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pack_page.py)
  set_target_properties(${target} PROPERTIES SUFFIX .html
                        LINK_DEPENDS "${kravalon_shell};${packer};${arg_DEFER}")
  target_link_options(${target} PRIVATE
    --shell-file ${kravalon_shell}
    -sSINGLE_FILE=1 -sMINIFY_HTML=0 -sENVIRONMENT=web -sFILESYSTEM=0
    -sALLOW_MEMORY_GROWTH=1)
  if(arg_SDL)
    target_link_libraries(${target} PRIVATE ${kravalon_sdl})
    target_link_options(${target} PRIVATE @${kravalon_web_rsp})
  endif()
  if(arg_DEFER)
    set(defer --defer ${arg_DEFER})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND Python3::Interpreter ${packer} $<TARGET_FILE:${target}> ${defer}
    VERBATIM)
endfunction()

add_executable(kravalon ${CMAKE_CURRENT_LIST_DIR}/../web_main.cpp)
target_link_libraries(kravalon PRIVATE kravalon_platform)
# Every picture: the first frame is the notice, which has none.
kravalon_web_page(kravalon DEFER ${kravalon_photo_files} ${kravalon_packed_files})

# The page as game portals take it: a zip with the page as index.html.
set(kravalon_web_zip ${CMAKE_CURRENT_BINARY_DIR}/kravalon-web.zip)
set(kravalon_zip_dir ${CMAKE_CURRENT_BINARY_DIR}/kravalon-web)
file(MAKE_DIRECTORY ${kravalon_zip_dir})
add_custom_command(OUTPUT ${kravalon_web_zip}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kravalon> ${kravalon_zip_dir}/index.html
  COMMAND ${CMAKE_COMMAND} -E tar cf ${kravalon_web_zip} --format=zip index.html
  WORKING_DIRECTORY ${kravalon_zip_dir}
  DEPENDS kravalon
  COMMENT "Zipping the page for game portals"
  VERBATIM)
add_custom_target(kravalon-web-zip ALL DEPENDS ${kravalon_web_zip})

# The page as an installable app that plays offline (make_app.py): any
# static server serves the folder as it is. Its icons are drawn with Pillow,
# which Debian's own Python has.
set(KRAVALON_APP_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python with Pillow, for the app's icons")
set(kravalon_app_dir ${CMAKE_CURRENT_BINARY_DIR}/app)
set(kravalon_app_maker ${CMAKE_CURRENT_LIST_DIR}/make_app.py)
set(kravalon_app_icon ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/icons/kravalon-256.png)
add_custom_command(OUTPUT ${kravalon_app_dir}/index.html ${kravalon_app_dir}/sw.js
  COMMAND ${KRAVALON_APP_PYTHON} ${kravalon_app_maker} $<TARGET_FILE:kravalon> ${kravalon_app_icon}
          ${kravalon_app_dir}
  DEPENDS kravalon ${kravalon_app_maker} ${kravalon_app_icon}
  COMMENT "Making the installable app"
  VERBATIM)
add_custom_target(kravalon-app ALL DEPENDS ${kravalon_app_dir}/index.html)

# The bench's yardstick: an SDL2 page that only fills its canvas once, built
# the same way (bench/web/).
add_executable(kravalon-empty-page EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/empty_page.cpp)
kravalon_web_page(kravalon-empty-page SDL)
