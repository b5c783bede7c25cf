// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/opiszagadki.h"

// "Który obrazek?": the word is shown to be read, the child picks its picture
// from three, four once she has read the word right before. A click on the
// word opens its tiles, a click on a tile says its syllable.
namespace zagadki::ktoryobrazek {
inline constexpr OpisZagadki Opis{Zagadka::KtoryObrazek, 3, 4, false, false, true};
}
