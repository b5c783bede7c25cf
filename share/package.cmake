# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 MirovalPlus developers

# One Debian package for Debian 12 with everything `cmake --install` places,
# made by `cmake --build build --target package` as
# build/mirovalplus_VERSION_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirovalplus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MIROVAL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reading tutor for children learning to read Polish by syllables")
set(CPACK_PACKAGE_DESCRIPTION [[
MirovalPlus helps young children learn to read Polish words syllable by
syllable. It shows a picture and its word, opens the word into syllable
tiles, slides them apart and together, and speaks the word and each syllable
from recordings.

The package holds the program with a demo bank of 130 words, the bank
editor mirovalplus-bank, with which parents and teachers make a bank of the
child's own words, recorded in their own voice, and mirovalplus-klasa, with
which a school's IT person sets up a PostgreSQL server for a computer room.]])
# Installed under /usr; DESTDIR lets the launcher know that folder when it is
# written (share/install-desktop.cmake).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MIROVAL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the two commands link, found by dpkg-shlibdeps (SDL through
# the editor: the program loads the same library once its window is up), and
# what they need at run time beside them: the fonts that stand in for the Windows ones,
# Qt's Polish translations, the image formats the editor opens, the SQLite
# driver of the puzzles' record and the PostgreSQL driver of the class server.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, fonts-urw-base35, fonts-lato, fonts-dejavu-core, qt6-translations-l10n, qt6-image-formats-plugins, libqt6sql6-sqlite, libqt6sql6-psql")
# The editor's fill-in speaks with espeak-ng, and its suggested syllables start
# from hyphen-pl's patterns (without them the school rules alone divide); the
# program needs neither. Where an X display exists the windows open on X; on a
# Wayland desktop with none, Qt can open no window at all without qt6-wayland,
# and both menu entries would do nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng, hyphen-pl, qt6-wayland")
# The class server itself runs on one machine of the school, not on every one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql")
include(CPack)
