// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The entry of the puzzle module: the program finds this function by its
// name and makes the puzzle window through it.
#include "ladowaniezagadek.h"
#include "uzagadki.h"

extern "C" Q_DECL_EXPORT OknoZagadek* mirovalplus_utworz_okno_zagadek(const Platform& platform,
                                                                      QWidget* rodzic) {
    return TFZagadki::ZRekordemUzytkownika(platform, rodzic);
}

// The function's type is the one the program calls it through.
static_assert(std::is_same_v<decltype(&mirovalplus_utworz_okno_zagadek), FunkcjaTworzacaZagadki>);
