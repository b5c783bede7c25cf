// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QStringList>

// Where a school's computer finds its class server: the group [klasa] of
// mirovalplus.conf, set once by whoever looks after the computers. The
// system-wide file (/etc/xdg/mirovalplus/mirovalplus.conf) is read first and
// the user's ($XDG_CONFIG_HOME/mirovalplus/mirovalplus.conf) overrides it key
// by key; the environment variable MIROVALPLUS_SERWER overrides serwer=.
// Nothing configured is the family's computer: no server at all.
//
// Passwords never stand in these files: libpq's password file (~/.pgpass,
// PGPASSFILE) or its service file holds them. A password= found in a file is
// left out of the connection and said in uwaga.
namespace klasa {

struct Konfiguracja {
    QString serwer; // a libpq connection string or URI, "service=szkola" among them
    QString klasa;  // the class's short name, "2b"
    QString uwaga;  // in Polish, what was wrong with the files; empty when nothing
    bool jestSerwer() const { return !serwer.isEmpty(); }
};

// The configuration's files, the least important first: the system-wide
// folders of XDG_CONFIG_DIRS (the last named first), then the user's.
QStringList PlikiKonfiguracji();

// The configuration from the files given (the least important first) and the
// value of MIROVALPLUS_SERWER (null when the variable is not set).
Konfiguracja CzytajKonfiguracje(const QStringList& pliki, const QString& serwerZeSrodowiska);
// The configuration of this computer and user.
Konfiguracja CzytajKonfiguracje();

} // namespace klasa
