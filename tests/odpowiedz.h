// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/rekord.h"

#include <QString>

// An answer as the record's tests write one: what a test varies, and a
// fixed time taken.
inline zagadki::Odpowiedz Odp(const QString& wyraz, bool dobrze, int proba,
                              const QString& dziecko = QStringLiteral("Ala"),
                              zagadki::Zagadka z = zagadki::Zagadka::KtoryObrazek,
                              const QString& bank = QStringLiteral("/banki/a"), int czasMs = 1200) {
    zagadki::Odpowiedz o;
    o.dziecko = dziecko;
    o.bank = bank;
    o.zagadka = z;
    o.wyraz = wyraz;
    o.dobrze = dobrze;
    o.proba = proba;
    o.czasMs = czasMs;
    return o;
}
