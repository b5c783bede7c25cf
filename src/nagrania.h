// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The recordings of a word bank: where each one lives, how it is found on
// disk, and which WAV data can be played. The program and the bank editor
// both ask here, so that what the editor's check passes the program finds
// and plays.
//
// Where the recordings live (the names are built, nothing is looked up):
//   - the word's recording beside its picture:
//       SciezkaNagraniaWyrazu(katalog, "poduszka") = katalog + "poduszka.wav",
//     where katalog is the picture folder ending with a separator
//     (KatalogZasobow);
//   - a syllable's recording, relative to the working directory:
//       SciezkaNagraniaSylaby("po") = "Sylaby/po.wav";
//   - the silence played for a missing syllable: SciezkaCiszy() =
//     "Sylaby/silence.wav";
//   - the word spoken in syllables, relative to the working directory:
//       SciezkaSylabizacji({"po", "dusz", "ka"}) = "Sylabizacja/po-dusz-ka.wav".
//   Words and syllables are used as the picture's name gives them, letter
//   case kept.
//
// How a recording is found: ZnajdzNagranie(path) returns the first of these
// that is a regular file (a link to one counts): the path as given, then with
// its file name in Unicode's composed form (NFC), then in its decomposed form
// (NFD, as some Mac tools save names); the folder part is taken as it stands.
// It returns an empty string when none is. Nothing else (a folder, a named
// pipe, a device) is ever returned.
//
// ZnajdzNagranieSylaby(sylaba) finds a syllable's recording: first
// ZnajdzNagranie(SciezkaNagraniaSylaby(sylaba)), then, when that is empty and
// the syllable has capitals, ZnajdzNagranie(SciezkaNagraniaSylaby(sylaba in
// lower case)). So the tile "Zo" of "Zo-sia.jpg" plays "Sylaby/zo.wav" when
// there is no "Sylaby/Zo.wav", and one file "Sylaby/zo.wav" serves "Zo-sia"
// and "zo-o": the bank editor stores syllable recordings under their
// lower-case names. Only syllables have this fallback: the word's recording
// and the word in syllables are looked up with their letter case kept.
// ZnajdzNagranieSylaby(sylaba, katalog) looks in the bank folder katalog (the
// one that holds "Sylaby") instead of the working directory, and returns the
// path found with katalog and a separator before it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The two folders of recordings beside "Zasoby" in a bank.
inline constexpr QStringView FolderSylab = u"Sylaby";
inline constexpr QStringView FolderSylabizacji = u"Sylabizacja";

QString SciezkaNagraniaWyrazu(const QString& katalogZasobow, const QString& wyraz);
QString SciezkaNagraniaSylaby(const QString& sylaba);
QString SciezkaCiszy();
QString SciezkaSylabizacji(const QStringList& sylaby);

QString ZnajdzNagranie(const QString& sciezka);
QString ZnajdzNagranieSylaby(const QString& sylaba, const QString& katalog = {});

// The one reader of WAV data: whether it can be played, and if not, why, in
// words for a parent. The program's player, the bank editor's check, its own
// playback and its speech synthesis all read recordings here.
// The rule (the player refuses anything else before it decodes it):
//   - a RIFF/WAVE file with a "fmt " chunk before its "data" chunk, both found
//     within the length the RIFF header gives (a length of 0 gives no limit);
//     other chunks (LIST, fact, ...) are stepped over, an odd length with its
//     pad byte;
//   - samples as PCM of 8, 16, 24 or 32 bits, 32-bit floating point, or 8-bit
//     A-law or mu-law, given directly or through WAVE_FORMAT_EXTENSIBLE;
//     compressed formats (ADPCM, MP3 in a WAV) are not played;
//   - 1 to 8 channels, 2 000 to 384 000 samples a second, and a block size
//     of exactly one frame (channels × bytes per sample);
//   - the sound is judged by the data actually present: a data chunk cut
//     short plays the whole frames it holds, and so does one whose length is
//     a placeholder that a recorder writing to a pipe left in the header
//     (0, 0x7ffff000 or 0xFFFFFFFF): its sound runs to the end of the file;
//   - at least 1 ms and at most 10 minutes and 256 MiB of that sound.
// A file that is no WAV at all (an MP3, an Ogg, an M4A saved under ".wav") is
// named as what it is.
struct OcenaNagrania {
    bool grywalne = false;
    QString powod;  // empty when playable
    int format = 0; // 1 PCM, 3 float, 6 A-law, 7 mu-law (as the subformat gives it)
    int czestotliwosc = 0;
    int kanaly = 0;
    int bity = 0;
    qint64 ramki = 0;        // whole frames of sound present
    qint64 poczatek = 0;     // where the sound starts in the data
    qint64 bajtyDzwieku = 0; // ramki × the frame's bytes
};

OcenaNagrania OcenNagranie(const QByteArray& dane);
inline bool NagranieGrywalne(const QByteArray& dane) {
    return OcenNagranie(dane).grywalne;
}

// Playable WAV data rewritten as a plain WAV (a 16-byte "fmt " and one "data"
// chunk, with lengths that are exact) holding just the frames OcenNagranie
// counted: what is handed to SDL's decoder, which would otherwise reserve
// memory for a placeholder length and play nothing for a length of 0. Empty
// when the data is not playable.
QByteArray WavDoDekodowania(const QByteArray& dane);

// The limits of the rule above, which every reader of sound keeps: the
// player, the bank editor's check and playback, and a recording taken in
// from a file of any format (checked on what its header declares, before
// anything is decoded).
inline constexpr int MinCzestotliwosc = 2000;
inline constexpr int MaxCzestotliwosc = 384000;
inline constexpr int MaxKanalow = 8;
inline constexpr int MaxSekundNagrania = 600;
inline constexpr qint64 MaxBajtowNagrania = 256LL * 1024 * 1024;

// Why sound of this many channels at this rate is not played, in a parent's
// words ("za dużo kanałów", the rate out of range); empty when it is.
QString PowodOdmowyFormatu(qint64 kanaly, qint64 czestotliwosc);
// Why this many frames at this rate are not played: longer than ten minutes
// (ten minutes exactly are played), or shorter than 1 ms; empty when they are.
QString PowodOdmowyDlugosci(qint64 ramki, int czestotliwosc);
// Why float samples are not played: a sample that is not a number or is
// infinite marks a damaged file, which would sound as noise at full scale.
QString PowodOdmowyProbekFloat();
// The reasons above, as PowodOdmowy* words them.
inline const QString ZaDlugie = QStringLiteral("nagranie jest za długie (najwyżej 10 minut)");
inline const QString ZaDuzoKanalow = QStringLiteral("za dużo kanałów");

// How WAV data holds its samples: the format (1 PCM, 3 float, 6 A-law, 7
// mu-law), channels, samples a second and bits a sample.
struct FormatWav {
    int format = 1;
    int kanaly = 1;
    int czestotliwosc = 22050;
    int bity = 16;
};

// The one writer of WAV data: a plain WAV (a 16-byte "fmt " chunk and one
// "data" chunk) holding the samples as given, already in the format named.
// The data chunk declares dlugoscDanych bytes when it is given (a recording
// cut short declares more than it holds), otherwise the samples' own length.
QByteArray ZlozWav(const FormatWav& format, QByteArrayView probki, qint64 dlugoscDanych = -1);
