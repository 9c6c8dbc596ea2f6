# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` installs, under
# /usr (the program in /usr/games), stripped of its debug symbols. dpkg-shlibdeps names the
# libraries the program links (Qt 6 among them); the Qt plugin that opens an X11 window and the
# fonts the window draws with are named here, since no library link shows them. The description
# is written as it appears in the control file: lines of at most 80 characters.
set(CPACK_PACKAGE_NAME nibblox)
set(CPACK_PACKAGE_VENDOR "The Nibblox developers")
set(CPACK_PACKAGE_CONTACT "The Nibblox developers <nibblox@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "BIN to HEX conversion trainer game")
set(CPACK_PACKAGE_DESCRIPTION
    "Nibblox trains you to read 4-bit binary numbers as hexadecimal digits:
values fall into the columns as binary digits on coloured backgrounds, and
you answer with the hex digit before a column fills up. The ranking and the
high score are kept for each player.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${NIBBLOX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-wqy-microhei, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
