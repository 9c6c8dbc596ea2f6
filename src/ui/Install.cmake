# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install`: the program in bin/ (games/ under /usr), its help files in the data folder
# where it looks for it, icons in the hicolor theme, a desktop entry and AppStream metadata named
# by the application id, a manual page, and the licence and history in the documentation
# folder. Files whose place or text depends on the install prefix are written at install time,
# so that `cmake --install --prefix DIR` (and DESTDIR) put everything under DIR.
include(GNUInstallDirs)
set(NIBBLOX_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/nibblox)
set(NIBBLOX_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/nibblox)

install(FILES ${NIBBLOX_DATA_DIR}/debian/copyright DESTINATION ${NIBBLOX_DOC_SUBDIR})
install(FILES ${NIBBLOX_HELP_FILES} DESTINATION ${NIBBLOX_DATA_SUBDIR})

foreach(size 16 32 48 64 128 256)
  install(FILES ${NIBBLOX_DATA_DIR}/icons/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${NIBBLOX_APP_ID}.png)
endforeach()
install(FILES ${NIBBLOX_DATA_DIR}/icons/nibblox.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NIBBLOX_APP_ID}.svg)

# Texts that need no prefix are filled in now.
configure_file(${NIBBLOX_DATA_DIR}/nibblox.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${NIBBLOX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${NIBBLOX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/InstallPrefixed.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/InstallPrefixed.cmake @ONLY)
# The program itself is copied by the script, which chooses its folder from the prefix.
install(CODE "set(NIBBLOX_BUILT_PROGRAM \"$<TARGET_FILE:Nibblox>\")")
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/InstallPrefixed.cmake)
