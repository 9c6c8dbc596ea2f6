# `cmake --install`: the program keeps its help file and score file beside it, so it gets a
# folder of its own (which must be writable by the player for the score file), with a link on
# the PATH, the icon and a desktop entry.
include(GNUInstallDirs)
set(NIBBLOX_APP_DIR ${CMAKE_INSTALL_LIBEXECDIR}/nibblox)

install(TARGETS Nibblox RUNTIME DESTINATION ${NIBBLOX_APP_DIR})
install(FILES ${NIBBLOX_DATA_DIR}/Nibblox.hlp DESTINATION ${NIBBLOX_APP_DIR})
install(FILES ${NIBBLOX_DATA_DIR}/Nibblox.xpm DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps
        RENAME nibblox.xpm)

set(NIBBLOX_INSTALLED_PROGRAM ${CMAKE_INSTALL_FULL_LIBEXECDIR}/nibblox/Nibblox)
configure_file(${NIBBLOX_DATA_DIR}/nibblox.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/nibblox.desktop
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/nibblox.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

file(RELATIVE_PATH NIBBLOX_LINK_TARGET ${CMAKE_INSTALL_FULL_BINDIR} ${NIBBLOX_INSTALLED_PROGRAM})
install(CODE "
  set(link \"\$ENV{DESTDIR}${CMAKE_INSTALL_FULL_BINDIR}/nibblox\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${CMAKE_INSTALL_FULL_BINDIR}\")
  message(STATUS \"Installing: \${link}\")
  file(CREATE_LINK \"${NIBBLOX_LINK_TARGET}\" \"\${link}\" SYMBOLIC)
")
