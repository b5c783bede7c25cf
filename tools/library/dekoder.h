// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// A recording made elsewhere, taken into the bank: a phone's voice memo
// (M4A/AAC), an MP3, an OGG, a FLAC or any WAV, decoded through FFmpeg's
// libraries into the editor's own format (16-bit mono, Czestotliwosc) and
// trimmed of the silence around it as a take from the microphone is.
//
// Only a regular file is read, through the editor's own reads (FFmpeg never
// opens a file or an address by itself), and only in the formats sound comes
// in. The program's own limits for recordings (nagrania.h) are kept: a file
// larger than MaxBajtowNagrania, sound longer than ten minutes (ten minutes
// exactly are taken in), of more channels than MaxKanalow or at a rate
// outside MinCzestotliwosc to MaxCzestotliwosc is refused, the channels and
// the rate as the file declares them, before anything is decoded. So is a
// file that holds no sound, only silence, or float samples that are not
// numbers.

#include "nagrywanie.h"

#include <QString>
#include <QStringList>

namespace bank {

// The samples, trimmed, or false with the reason in a parent's words.
bool WczytajNagranieZPliku(const QString& plik, Probki* probki, QString* blad = nullptr);

// The file name patterns of recordings for a file dialog (which matches
// them whatever the letter case).
QStringList WzorceNagran();

} // namespace bank
