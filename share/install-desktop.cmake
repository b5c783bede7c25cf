# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 MirovalPlus developers

# Run when installing: writes the launcher with the installed demo bank as the
# program's working folder (the Path key), for the prefix installed to.
set(MIROVAL_BANK_DIR "${CMAKE_INSTALL_PREFIX}/${MIROVAL_DATADIR}/mirovalplus")
set(launcher "${CMAKE_INSTALL_PREFIX}/${MIROVAL_DATADIR}/applications/org.mirovalplus.MirovalPlus.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${launcher}")
configure_file("${MIROVAL_DESKTOP_IN}" "$ENV{DESTDIR}${launcher}" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
