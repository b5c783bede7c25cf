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

// Beside the module the build (and the install, after stripping) writes its
// size and SHA-256 into a file of the module's name with this ending, as
// "SIZE SHA256\n".
inline constexpr char RozszerzenieOpisuModulu[] = ".sha256";

// Opens the module at `sciezka` when it is the file the build made: a regular
// file of the size and SHA-256 its description gives. The file is opened
// without waiting and read with plain reads, never mapped, so that a pipe, a
// device or a file cut short is refused rather than freezing the program or
// crashing it. Returns a descriptor of the very file checked, for loading,
// or -1 with the reason in `powod` (for the log).
int OtworzSprawdzonyModul(const QString& sciezka, QString* powod);

// Loads the module checked so: the handle dlopen gives, or nullptr with the
// reason in `powod`.
void* ZaladujSprawdzonyModul(const QString& sciezka, QString* powod);

// Starts checking the program's own module on a thread of its own, so that
// the first "zagadki", or the start straight into them, does not wait while
// the whole module is read; the puzzle window takes the check's result.
// Only the first call starts it.
void SprawdzModulZawczasu();
