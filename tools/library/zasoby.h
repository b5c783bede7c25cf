// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// A word bank on disk, as the bank editor sees it: the folder that holds
// "Zasoby", "Sylaby" and "Sylabizacja". Lists each word with the files it has
// and lacks, finds what the program would trip over, and writes new files
// only inside the bank, each through a new file renamed over its target.

#include "nagrania.h"
#include "pliki.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace bank {

inline const QString Zasoby = QStringLiteral("Zasoby");
inline const QString Sylaby = FolderSylab.toString();
inline const QString Sylabizacja = FolderSylabizacji.toString();
inline const QString PlikCiszy = SciezkaCiszy();

// The picture area of the program's main window.
inline constexpr int SzerokoscObrazka = 435;
inline constexpr int WysokoscObrazka = 344;

enum class Obecnosc { Jest, Brak, Zepsuty };

// One file that a word needs, by its path relative to the bank folder.
struct Plik {
    QString sciezka; // "Sylaby/ko.wav"
    Obecnosc obecnosc = Obecnosc::Brak;
    QString powod{}; // why the program would not play it, when Zepsuty
};

// One picture of "Zasoby" and everything the program looks for with it.
struct Wyraz {
    QString obrazek;   // "Zasoby/ko-gut.jpg"
    QString rdzen;     // "ko-gut"
    QString bladNazwy; // the program's reason when the name breaks its rules
    Obecnosc stanObrazka = Obecnosc::Jest;
    QList<Plik> nagrania; // the word, each syllable, the word in syllables
    bool poprawnaNazwa() const { return bladNazwy.isEmpty(); }
    bool kompletny() const;
};

struct Problem {
    QString plik; // relative to the bank folder
    QString opis;
    QString wiersz() const { return plik + QStringLiteral(": ") + opis; }
};

struct StanBanku {
    QList<Wyraz> wyrazy; // in the program's order
    QList<Problem> problemy;
    Obecnosc cisza = Obecnosc::Brak; // "Sylaby/silence.wav"
    // Recordings the bank lacks, each once, silence included.
    QStringList brakujaceNagrania() const;
};

// Reads the bank folder and judges it. The words come in Polish alphabetical
// order of the word ("ba" before "ba-zi").
StanBanku Sprawdz(const QString& katalog);

// The files the editor makes for a picture whose name passed the rules. A
// syllable's recording is kept under the syllable in small letters, so "Zo"
// of "Zo-sia" and "zo" of "zo-o" share "Sylaby/zo.wav" (the program falls
// back to that name when "Sylaby/Zo.wav" is missing); the word and the word
// in syllables keep the word's own letters.
QList<Plik> NagraniaWyrazu(const QString& rdzen);

// The same recordings as the program finds them in the bank folder, with what
// it makes of each: the file the program would play when there is one, in
// whichever form its name was saved (letters composed or decomposed, as a Mac
// saves them; a capital syllable under its own name or in small letters),
// otherwise the name the editor writes it under (NagraniaWyrazu of the root
// with its letters composed). So nothing is ever written beside a recording
// the program would find.
// Without `ocen` a recording found is taken as present, unread.
QList<Plik> ZnalezioneNagrania(const QString& katalog, const QString& rdzen, bool ocen = true);

// Judges a word typed with its syllables divided by "-": empty when it can be
// added, otherwise the rule it breaks, in the editor's words.
QString OcenWpisanyWyraz(const QString& wpisany);

// Why the program rejects a picture file name, in the editor's words; empty
// when the program takes it.
QString PowodOdrzucenia(const QString& nazwa);

// A file name the bank may hold: no separator, no control character, no
// leading dot (so never "." or ".."), at most 200 characters and 255 bytes.
bool BezpiecznaNazwa(const QString& nazwa);

// Reads a picture in any format Qt knows, or an iPhone's HEIC photo, decoded
// at no more than the picture area (a phone's photo or a large scan is never
// held at full size where the format allows), upright, on white. A picture
// cut short (half copied) is refused.
QImage WczytajObrazek(const QString& sciezka, QString* blad = nullptr);
// Whether a file looks like a picture WczytajObrazek reads, by its first bytes
// alone (nothing is decoded): what Qt knows, or a HEIC photo.
bool WygladaNaObrazek(const QString& sciezka);
// The file name patterns of every picture WczytajObrazek reads.
QStringList WzorceObrazkow();

// Puts the reason where the caller wants it (when it wants it) and returns
// false: every operation of the bank library reports a failure so.
inline bool Blad(QString* blad, const QString& tekst) {
    if (blad)
        *blad = tekst;
    return false;
}

QByteArray JakoJpeg(const QImage& obraz);

// Creates the three folders of a new bank (or completes an old one).
bool UtworzBank(const QString& katalog, QString* blad = nullptr);

// Writes a file of the bank: the path is relative to the bank folder and must
// name a file in one of its three folders. The file is written whole or not
// at all (ZapiszCalyPlik); a symbolic link is never followed out of the bank.
bool ZapiszPlik(const QString& katalog, const QString& sciezka, const QByteArray& dane,
                QString* blad = nullptr);

// The picture of the bank (its file name in "Zasoby") that stands for the same
// word as the one typed, whatever its division into syllables, the case of its
// letters or the form they were saved in; `pominiety` is not looked at. Empty
// when there is none.
QString ObrazekWyrazu(const QString& katalog, const QString& wpisany,
                      const QString& pominiety = {});

// The division suggested for a word of several syllables typed without any
// ("poduszka" gives "po-dusz-ka"): such a word is not added undivided, as one
// tile, without asking. Empty when the word is divided or has one syllable.
QString PodzialDoPotwierdzenia(const QString& wpisany);

// Adds a word: checks the typed word, reads the picture and saves it as
// "Zasoby/<word>.jpg". A word the bank already has under another division is
// refused. Returns the picture's path relative to the bank.
QString DodajWyraz(const QString& katalog, const QString& obrazek, const QString& wpisany,
                   QString* blad);

} // namespace bank
