# What `cmake --install` puts where, in the layout Debian gives games: the
# program in games/, its menu entry, icons, AppStream metadata, manual page
# and screenshots under share/. Only the game itself is installed; the
# driver, the tools and the tests stay in the build tree.
include(GNUInstallDirs)

set(KRAVALON_APP_ID cz.kravalon.Kravalon)
set(KRAVALON_INSTALL_GAMESDIR games CACHE STRING
    "Where the program is installed, relative to the prefix unless absolute")
get_filename_component(kravalon_linux ${CMAKE_CURRENT_LIST_DIR}/../packaging/linux ABSOLUTE)

install(TARGETS kravalon RUNTIME DESTINATION ${KRAVALON_INSTALL_GAMESDIR})

# Each size is drawn for itself by assets/drawings/icon.py.
foreach(size 16 32 48 64 128 256)
  install(FILES ${kravalon_linux}/icons/kravalon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KRAVALON_APP_ID}.png)
endforeach()
install(FILES ${kravalon_linux}/icons/kravalon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KRAVALON_APP_ID}.svg)

install(FILES ${kravalon_linux}/${KRAVALON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${kravalon_linux}/kravalon.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${kravalon_linux}/screenshots/exchange.png ${kravalon_linux}/screenshots/plan.png
              ${kravalon_linux}/screenshots/ending.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/games/kravalon/screenshots)

# The menu entry names the program by its full path, and that path is known
# only when installing: `cmake --install --prefix` may choose another prefix
# than the one configured.
install(CODE "
  set(kravalon_desktop_in [[${kravalon_linux}/${KRAVALON_APP_ID}.desktop.in]])
  set(kravalon_desktop [[${CMAKE_CURRENT_BINARY_DIR}/${KRAVALON_APP_ID}.desktop]])
  set(kravalon_gamesdir [[${KRAVALON_INSTALL_GAMESDIR}]])
  set(kravalon_applications [[${CMAKE_INSTALL_DATADIR}/applications]])
")
install(CODE [[
  cmake_path(ABSOLUTE_PATH kravalon_gamesdir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
             OUTPUT_VARIABLE KRAVALON_EXEC)
  string(APPEND KRAVALON_EXEC /kravalon)
  cmake_path(ABSOLUTE_PATH kravalon_applications BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
  configure_file("${kravalon_desktop_in}" "${kravalon_desktop}" @ONLY)
  file(INSTALL DESTINATION "${kravalon_applications}" TYPE FILE FILES "${kravalon_desktop}")
]])
