// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The word bank has no index: a word exists only as the name of its picture,
// "po-dusz-ka.jpg". These are the text rules that turn such a name into the
// root, the word and its syllables, and that decide whether a name is usable.
// Only ASCII characters are ever compared, so Polish letters pass untouched.

#include "platform/core/listaplikow.h"

#include <QString>
#include <QStringList>

namespace wyrazy {

inline constexpr int MaksLiczbaSylab = 10;

// The name with the first ".jpg" (any letter case) removed; a name without it is its own root.
QString RdzenZNazwy(const QString& nazwa);
// The root without its hyphens.
QString Wyraz(const QString& rdzen);
// The pieces of the root between hyphens, in order; always hyphens + 1 pieces.
QStringList Sylaby(const QString& rdzen);

enum class Ocena { Poprawna, BlednaNazwa, ZaDuzoSylab };

struct OcenaNazwy {
    Ocena ocena = Ocena::Poprawna;
    int liczbaSylab = 0; // 1 + hyphens in the whole name; set unless the name is malformed
};

// Whether a hyphen stands right before ".jpg", in any case of its letters.
bool MyslnikPrzedRozszerzeniem(const QString& nazwa);

// Judges one picture file name by the rules of the folder check.
OcenaNazwy OcenNazwe(const QString& nazwa);

// The texts that tell the user about a rejected name.
QString KomunikatBlednejNazwy(const QString& nazwa);
QString KomunikatZaDuzoSylab(int liczbaSylab, const QString& nazwa);

} // namespace wyrazy

struct WynikSprawdzenia {
    bool poprawne = true;
    QString blednaNazwa; // the first rejected name, empty when all passed
    QString komunikat;   // what to tell the user about it
    int pozycja = -1;    // where the walk left the selection; -1 when it set none
};

// Walks the names of the list from the first and stops at the first rejected
// one. The selection is then set once, where the walk stopped: on that name,
// or on the last item when every name passed (an empty list passes and keeps
// its selection).
WynikSprawdzenia SprawdzNazwy(ListaPlikow& lista);
// The same walk over names alone: nothing is selected, the result says where
// the selection goes.
WynikSprawdzenia SprawdzNazwy(const QStringList& nazwy);
