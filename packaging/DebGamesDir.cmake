# Debian keeps games in /usr/games: the package moves the game there (it finds
# its content from ../share/hueloop all the same); the tools stay in /usr/bin.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${root}/bin/hueloop")
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/hueloop" "${root}/games/hueloop")
