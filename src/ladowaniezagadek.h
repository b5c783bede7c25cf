// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "oknozagadek.h"

// The puzzle window from the program's puzzle module, looked for beside the
// program where the build or the package puts it. The module is loaded at
// the first call and stays loaded.
TworzenieOknaZagadek ZagadkiZModulu();

// The name of the function the module gives the window through.
inline constexpr char FunkcjaModuluZagadek[] = "mirovalplus_utworz_okno_zagadek";
using FunkcjaTworzacaZagadki = OknoZagadek* (*)(const Platform& platform, QWidget* rodzic);
