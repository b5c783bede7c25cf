// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// File helpers shared by the sound player, the main window and the bank editor.

// Whether the path names a regular file, following links: false for a
// folder, a named pipe, a device, a socket, a dangling link or nothing. Only
// looks at the entry; never opens it.
bool JestZwyklymPlikiem(const QString& sciezka);

// Opens a regular file for reading, and nothing else: a named pipe, a
// device, a folder or a link to one of them is refused without waiting on
// it (the name is opened without blocking and looked at once open, so a
// name given to a pipe meanwhile is refused too). The one way every reader
// of the program and the bank editor opens a file it was given.
bool OtworzZwyklyPlik(const QString& sciezka, QFile& plik);

// Reads a whole regular file. Anything else (a named pipe, a device, a
// folder, a link to one of them) is refused without waiting on it: false,
// and dane left empty.
bool CzytajZwyklyPlik(const QString& sciezka, QByteArray& dane);

// Another program of the package, found beside one in `folder`: in the
// same folder once installed, or in the build tree's folder `wDrzewie`
// beside it ("src", "tools"). Its canonical path; empty when there is none.
QString ProgramObok(const QString& folder, const QString& nazwa, const QString& wDrzewie);

// Joins a folder and a file name with the platform's separator, taking the
// name exactly as it stands.
QString Sciezka(const QString& katalog, const QString& nazwa);

// A failure of a file operation, said in a parent's words.
QString OpisBleduPliku(int bladPliku);
// A failure of the system (an errno value), said in a parent's words, in
// Polish whatever the system's language.
QString OpisBleduSystemu(int numer);

// Writes a whole file or none: the data goes to a new hidden file beside the
// target, is written to the end and flushed to the disk, and only then is
// renamed over the target (a link standing there is replaced, never
// followed). On any failure the new file is removed, the target is left as it
// was and *powod says why.
// The bank editor's files, its settings and every copy the program makes
// are written so. A file a parent chose to save to (a bank's .zip, a
// report) is written with QSaveFile instead, which follows a link there to
// the file it names.
enum class RodzajZapisu {
    Trwaly, // flushed to the disk, readable as the user's files are
    Kopia,  // read back at once: not flushed, and only this user can read it
};
bool ZapiszCalyPlik(const QString& cel, const QByteArray& dane, QString* powod = nullptr,
                    RodzajZapisu rodzaj = RodzajZapisu::Trwaly);

// Copies a file through ZapiszCalyPlik as a Kopia: a link planted at the
// target is replaced, never followed, a reader never sees half a file, and
// no other user can read the copy. False when the copy could not be made,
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
// when no folder can be made in `temp`. The process holds a lock on its
// folder while it runs; at the first use of `temp` the folders that killed
// programs of this user left there (whose lock is free) are removed, never
// one a running program holds.
QString KatalogKopiiW(const QString& temp);

// Copies a recording to "kopia_ansii.wav" in this process's folder inside the
// temporary folder (KatalogKopiiW) and returns the copy's path. When the copy
// cannot be written there (a missing or full folder), the private temporary
// folder is tried; when that fails too, the recording's own path is returned,
// so that a recording that can be read is always heard.
QString KopiaDoOdtworzenia(const QString& nagranie);
