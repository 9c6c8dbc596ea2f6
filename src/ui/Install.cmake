# `cmake --install`: the program keeps its help file and score file beside it, so it gets a
# folder of its own (which must be writable by the player for the score file), with a link on
# the PATH, the icon and a desktop entry. Paths are taken at install time, so that
# `cmake --install --prefix DIR` puts everything under DIR.
include(GNUInstallDirs)
set(NIBBLOX_APP_DIR ${CMAKE_INSTALL_LIBEXECDIR}/nibblox)

install(TARGETS Nibblox RUNTIME DESTINATION ${NIBBLOX_APP_DIR})
install(FILES ${NIBBLOX_DATA_DIR}/Nibblox.hlp ${NIBBLOX_DATA_DIR}/Nibblox.en.hlp
        DESTINATION ${NIBBLOX_APP_DIR})
install(FILES ${NIBBLOX_DATA_DIR}/Nibblox.xpm DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps
        RENAME nibblox.xpm)

file(RELATIVE_PATH NIBBLOX_LINK_TARGET /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${NIBBLOX_APP_DIR}/Nibblox)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/InstallLinks.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/InstallLinks.cmake @ONLY)
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/InstallLinks.cmake)
