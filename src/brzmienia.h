// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QByteArray>

// The two short sounds of the puzzles, made here from plain tones so that
// they need no file of a bank: a glad one, two notes going up, after a right
// answer, and a soft one, one low note going down, after a wrong one.
enum class Brzmienie { Dobrze, Zle };

// The sound as a WAV file: 16-bit mono PCM at 22 050 Hz.
QByteArray WavBrzmienia(Brzmienie brzmienie);

// How long the sound of a playable WAV lasts, in milliseconds; 0 for data
// that cannot be played.
int DlugoscNagraniaMs(const QByteArray& wav);
