// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/opiszagadki.h"

// "Który wyraz?": the picture is shown, the child picks its word from three;
// nothing is said until the right word is chosen.
namespace zagadki::ktorywyraz {
inline constexpr OpisZagadki Opis{Zagadka::KtoryWyraz, 3, 3, false, false, false};
}
