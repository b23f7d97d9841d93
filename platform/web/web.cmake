# The game as one self-contained web page: the program, its pictures and its
# glyphs inside kravalon.html, which opens from disk with a double click.
# Included by the top CMakeLists.txt in an Emscripten build (preset `web`).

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
set(kravalon_shell ${CMAKE_CURRENT_BINARY_DIR}/shell.html)
configure_file(${CMAKE_CURRENT_LIST_DIR}/shell.html.in ${kravalon_shell} @ONLY)

add_executable(kravalon ${CMAKE_CURRENT_LIST_DIR}/../web_main.cpp)
set_target_properties(kravalon PROPERTIES SUFFIX .html LINK_DEPENDS ${kravalon_shell})
if(TARGET SDL2::SDL2-static)
  set(kravalon_sdl SDL2::SDL2-static)
else()
  set(kravalon_sdl SDL2::SDL2)
endif()
target_link_libraries(kravalon PRIVATE kravalon_platform ${kravalon_sdl})
target_link_options(kravalon PRIVATE
  --shell-file ${kravalon_shell}
  -sSINGLE_FILE=1 -sMINIFY_HTML=0 -sENVIRONMENT=web -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1)
