// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/opiszagadki.h"

// "Ułóż wyraz": the picture is shown and the word said once; the child lays
// its shuffled syllable tiles in order into the slots under them.
namespace zagadki::ulozwyraz {
inline constexpr OpisZagadki Opis{Zagadka::UlozWyraz, 0, 0, true, true, false};
}
