// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Whose voice each recording of a bank is: the parent's (recorded or read
// from a file), or the synthesiser's. The bank keeps it in one small UTF-8
// file in its folder, "glosy.txt", which the .zip of the bank carries. The
// file names only what is not the parent's own: the synthesiser's
// recordings, and the parent's word copied as the syllable and the word in
// syllables of a one-syllable word. A recording the file does not name is
// the parent's; so is every recording of a bank made before the editor kept
// this file, since a parent's own voice must never be taken for the
// synthesiser's and offered for replacing.
//
// Each mark holds the size of the file it was made for: a recording
// replaced by hand (copied over in the file manager) no longer matches and
// counts as the parent's again.

#include <QHash>
#include <QString>
#include <QStringList>

namespace bank {

inline const QString PlikGlosow = QStringLiteral("glosy.txt");

enum class Glos {
    Rodzic,      // the parent recorded it or read it from a file
    Syntezator,  // espeak-ng said it
    KopiaWyrazu, // the parent's word, serving a one-syllable word as its syllable
};

struct ZnakGlosu {
    Glos glos = Glos::Syntezator;
    qint64 rozmiar = -1; // the size of the file the mark was made for
    QString zrodlo{};    // for a copy: the word's recording it was copied from
    bool operator==(const ZnakGlosu&) const = default;
};

// Marks by recording (a path relative to the bank: "Sylaby/ko.wav").
using Glosy = QHash<QString, ZnakGlosu>;

// The marks the bank's file holds; none when there is no file. Lines the
// editor does not understand are passed over.
Glosy CzytajGlosy(const QString& katalog);
// The marks as the file holds them (what CzytajGlosy reads back).
QByteArray TekstGlosow(const Glosy& glosy);
// Writes the file whole or not at all; with no marks left, removes it.
bool ZapiszGlosy(const QString& katalog, const Glosy& glosy, QString* blad = nullptr);

// Adds marks to the end of the file, flushed to the disk before it returns:
// one short write, however long the file. A later line for a recording
// counts over an earlier one; ZapiszGlosy writes the list anew.
bool DopiszGlosy(const QString& katalog, const Glosy& glosy, QString* blad = nullptr);

// Whose voice the recording in the bank is, by its mark, when the file is
// still the one the mark was made for; the parent's otherwise.
Glos GlosNagrania(const QString& katalog, const Glosy& glosy, const QString& sciezka);

// Changes some marks and writes the file: `noweZnaki` are set, and the
// recordings of `bezZnaku` lose theirs, so that they count as the parent's.
bool ZmienGlosy(const QString& katalog, const Glosy& noweZnaki, const QStringList& bezZnaku,
                QString* blad = nullptr);

// A mark for a recording as it is now on disk (its size).
ZnakGlosu ZnakPliku(const QString& katalog, const QString& sciezka, Glos glos,
                    const QString& zrodlo = {});

// Where the parent's new recording `sciezka` goes besides: for the word of
// a one-syllable word ("Zasoby/pies.wav"), its syllable and its word in
// syllables, unless they are the parent's own already (missing, the
// synthesiser's, or an older copy of the word). Empty for any other recording.
QStringList KopieWyrazu(const QString& katalog, const Glosy& glosy, const QString& sciezka);

// How the editor names a recording (a path relative to the bank) for the
// parent: "Sylaba „ko”"; the same inside a list ("sylaba „ko”"); and as
// the object of a sentence ("Wczytano sylabę „ko”").
QString OpisNagrania(const QString& sciezka);
QString OpisNagraniaWLiscie(const QString& sciezka);
QString OpisNagraniaBiernik(const QString& sciezka);

// How the editor names a voice for the parent: "Twój głos", "syntezator".
QString OpisGlosu(Glos glos);

} // namespace bank
