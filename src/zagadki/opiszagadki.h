// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/zagadka.h"

// What a puzzle is, for the round that runs it and the window that hosts it.
// Each puzzle has its own in its folder (ktoryobrazek/, ulozwyraz/,
// ktorywyraz/), beside its drawing.
namespace zagadki {

struct OpisZagadki {
    Zagadka zagadka;
    // The choices a task shows at each level of the other words; 0 for a
    // puzzle answered with tiles, not choices.
    int wyborowNaPierwszym = 0;
    int wyborowNaDrugim = 0;
    // Whether the task is answered by laying the word's tiles in order.
    bool kafelki = false;
    // Whether the word is said as the task shows (to be found in its tiles).
    bool wyrazNaPoczatku = false;
    // Whether the word is shown to be read, and its tiles and syllables help.
    bool pomocCzytania = false;
};

// The description of the puzzle.
const OpisZagadki& Opis(Zagadka z);

} // namespace zagadki
