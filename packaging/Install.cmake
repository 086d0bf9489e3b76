# What `make install` and `make deb` put on a desktop: the two programs, the
# built content, a launcher entry, icons, AppStream metadata and man pages.
include(GNUInstallDirs)

set(HUELOOP_SCREENSHOT_URL "https://hueloop.org/screenshots/level-${PROJECT_VERSION}.png" CACHE STRING
    "Where the release's screenshot is published (AppStream wants a web address)")
set(HUELOOP_PKG ${CMAKE_BINARY_DIR}/packaging)
set(HUELOOP_ICON_SIZES 16 24 32 48 64 128 256 512)

set(icon_pngs)
foreach(size ${HUELOOP_ICON_SIZES})
  set(png ${HUELOOP_PKG}/icons/${size}x${size}/hueloop.png)
  add_custom_command(OUTPUT ${png}
    COMMAND hueloop-author raster ${CMAKE_SOURCE_DIR}/packaging/hueloop.svg ${size} ${png}
    DEPENDS hueloop-author ${CMAKE_SOURCE_DIR}/packaging/hueloop.svg VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages come from the same text as --help.
function(hueloop_man target section name)
  set(page ${HUELOOP_PKG}/${target}.${section}.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND help2man --no-info --section=${section} --name=${name} --output=${HUELOOP_PKG}/${target}.${section}
            $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${HUELOOP_PKG}/${target}.${section}
    DEPENDS ${target} VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(HUELOOP_MAN_PAGES ${HUELOOP_MAN_PAGES} ${page} PARENT_SCOPE)
endfunction()
hueloop_man(hueloop 6 "a colouring puzzle: drag across dots of one colour and paint the picture")
hueloop_man(hueloop-author 1 "build Hueloop's content and run its authoring tools")

# The game takes its own screenshot for the store listing: the bot mid-level, headless.
set(shot ${HUELOOP_PKG}/screenshot.png)
add_custom_command(OUTPUT ${shot}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HUELOOP_PKG}/shot-data
  COMMAND hueloop --headless --assets ${HUELOOP_ASSETS} --data-dir ${HUELOOP_PKG}/shot-data --no-analytics
          --seed 3 --level 2 --autoplay --frames 330 --size 540x960 --screenshot ${shot}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HUELOOP_PKG}/shot-data
  DEPENDS hueloop ${HUELOOP_ASSETS}/.stamp VERBATIM)

file(READ ${CMAKE_SOURCE_DIR}/packaging/org.hueloop.Hueloop.metainfo.xml metainfo)
string(REPLACE "@SCREENSHOT_URL@" "${HUELOOP_SCREENSHOT_URL}" metainfo "${metainfo}")
string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" metainfo "${metainfo}")
file(GENERATE OUTPUT ${HUELOOP_PKG}/org.hueloop.Hueloop.metainfo.xml CONTENT "${metainfo}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/org.hueloop.Hueloop.metainfo.xml)

set(changelog ${HUELOOP_PKG}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)

add_custom_target(packaging ALL DEPENDS ${icon_pngs} ${HUELOOP_MAN_PAGES} ${shot} ${changelog})

install(TARGETS hueloop hueloop-author RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${HUELOOP_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hueloop PATTERN .stamp EXCLUDE)
install(FILES packaging/org.hueloop.Hueloop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/hueloop.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${HUELOOP_PKG}/org.hueloop.Hueloop.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${shot} ${changelog} packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# make deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueloop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Hueloop developers <developers@hueloop.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colouring puzzle: drag across dots of one colour and paint the picture")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drag across neighbouring dots of one colour and let go: the dots fly up
into the picture above the board and paint its parts. Close a loop to take
every dot of that colour. Each picture is painted over a few levels, and
every finished picture waits in the gallery.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/DebGamesDir.cmake)
include(CPack)
