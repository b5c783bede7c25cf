// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// A whole bank in one .zip file, to send by e-mail or carry on a USB stick,
// and such a file unpacked into a folder again.
//
// The file holds the three folders of the bank ("Zasoby", "Sylaby",
// "Sylabizacja") and the regular files directly in them, names in UTF-8,
// with the bank's note of whose voice each recording is (glosy.h).
// Links and anything else that is not a plain file stay out: a link could
// carry a file from outside the bank into a letter to a teacher.
//
// Unpacking trusts nothing in the file. It is refused whole, with nothing
// written outside the chosen folder and nothing left in it, when an entry
// is a link or anything but a file or a folder, when a name is absolute,
// climbs out with "..", or is a name the bank could not hold, when a file is
// larger than any picture or recording can be (declared or in fact), when
// two entries give one name, or when there is no picture at all. Mac and
// Windows leftovers ("__MACOSX", hidden files) and files outside the three
// folders are left out and named, and so is the program's own copy of the
// word it played last ("Zasoby/kopia_ansii.wav"), which is never written into
// an archive either. A file zipped with the bank's own folder
// around it ("Wyrazy-Zosi/Zasoby/…") unpacks as well. Everything is first
// written into a hidden folder inside the target and moved into place only
// once every check has passed.

#include <QString>
#include <QStringList>

namespace bank {

// The most one file of the archive may hold (the longest recording the
// program plays is 256 MiB), and the whole archive unpacked.
inline constexpr qint64 MaxRozmiarPlikuArchiwum = 256LL * 1024 * 1024;
inline constexpr qint64 MaxRozmiarArchiwum = 4LL * 1024 * 1024 * 1024;
inline constexpr int MaxPlikowArchiwum = 100000;

struct WynikArchiwum {
    bool udalo = false;
    QString blad;          // why nothing was done, in a parent's words
    qsizetype pliki = 0;   // files written into the archive or the bank
    QStringList pominiete; // left out, each with the reason
};

// Writes the bank in `katalog` into `plikZip`, whole or not at all (a new
// file renamed over the target at the end).
WynikArchiwum ZapiszBankDoPliku(const QString& katalog, const QString& plikZip);

// Unpacks `plikZip` into `katalog`, which must be empty or not yet exist
// (it is then made, with the folders above it that are missing, and all of
// them go again on a refusal). On success the folder is a bank the editor
// opens.
WynikArchiwum OtworzBankZPliku(const QString& plikZip, const QString& katalog);

// Where a bank from `plikZip` goes when the parent chose `wybrany`: the
// folder itself when it is empty or new, otherwise a new folder inside it
// named after the file ("Wyrazy-Zosi", then "Wyrazy-Zosi (2)", …).
QString MiejsceNaBank(const QString& wybrany, const QString& plikZip);

} // namespace bank
