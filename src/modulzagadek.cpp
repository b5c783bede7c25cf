// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The entry of the puzzle module: the program finds this function by its
// name and makes the puzzle window through it, on the program's one record
// and, on a computer of a class, the one link to the class server.
#include "klasa/uczen.h"
#include "ladowaniezagadek.h"
#include "uzagadki.h"
#include "zagadki/rekord.h"

extern "C" Q_DECL_EXPORT OknoZagadek* mirovalplus_utworz_okno_zagadek(const Platform& platform,
                                                                      QWidget* rodzic) {
    return new TFZagadki(platform, zagadki::RekordProgramu(), rodzic, klasa::UczenProgramu());
}

// The function's type is the one the program calls it through.
static_assert(std::is_same_v<decltype(&mirovalplus_utworz_okno_zagadek), FunkcjaTworzacaZagadki>);
