// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QByteArray>
#include <QString>

// File helpers shared by the sound player and the main window.

// Whether the path names a regular file, following links: false for a
// folder, a named pipe, a device, a socket, a dangling link or nothing. Only
// looks at the entry; never opens it.
bool JestZwyklymPlikiem(const QString& sciezka);

// Reads a whole regular file. Anything else (a named pipe, a device, a
// folder, a link to one of them) is refused without waiting on it: false,
// and dane left empty.
bool CzytajZwyklyPlik(const QString& sciezka, QByteArray& dane);

// Joins a folder and a file name with the platform's separator, taking the
// name exactly as it stands.
QString Sciezka(const QString& katalog, const QString& nazwa);

// Copies a file by writing a new file beside the target and renaming it over
// the old one: a link planted at the target is replaced, never followed, and
// a reader never sees half a file. False when the copy could not be made,
// and for a source that is not a regular file (see CzytajZwyklyPlik).
bool KopiujPlik(const QString& zrodlo, const QString& cel);

// A folder under the system's temporary location that only this user can
// enter, the same one at every run; empty when none can be had.
QString PrywatnyKatalogTymczasowy();

// The folder named by TEMP when it is set and not empty, otherwise the
// private temporary folder.
QString KatalogTymczasowy();

// Every recording is played through a copy under this fixed ASCII name.
inline const QString NazwaPlikuKopii = QStringLiteral("kopia_ansii.wav");

// The folder of this process alone inside `temp` where its played copies go
// ("mirovalplus-" and six letters or digits, entered by this user only): made
// at the first use, made again when a cleaner has taken it, and removed when
// the process ends. Two programs running at once never share a copy. Empty
// when no folder can be made in `temp`.
QString KatalogKopiiW(const QString& temp);

// Copies a recording to "kopia_ansii.wav" in this process's folder inside the
// temporary folder (KatalogKopiiW) and returns the copy's path. When the copy
// cannot be written there (a missing or full folder), the private temporary
// folder is tried; when that fails too, the recording's own path is returned,
// so that a recording that can be read is always heard.
QString KopiaDoOdtworzenia(const QString& nagranie);
