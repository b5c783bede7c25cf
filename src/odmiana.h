// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

// A count with its noun in the Polish form that follows it: "1 wyraz",
// "2 wyrazy", "12 wyrazów", "22 wyrazy", "0 wyrazów". The three forms are
// given as UTF-8: for one, for a count ending in 2 to 4 (but not 12 to 14),
// and for every other count.
QString Liczebnik(qint64 n, const char* jeden, const char* kilka, const char* wiele);

// "1 wyraz", "3 wyrazy", "5 wyrazów".
QString LiczbaWyrazow(qint64 n);
