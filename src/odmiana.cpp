// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "odmiana.h"

QString Liczebnik(qint64 n, const char* jeden, const char* kilka, const char* wiele) {
    const qint64 j = n % 10, d = n % 100;
    // Only 1 itself takes the first form: 21 gets wiele. 22 ends in 2 and gets kilka, while 12 is
    // held back by d.
    const char* forma = n == 1 ? jeden : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? kilka : wiele;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(forma));
}

QString LiczbaWyrazow(qint64 n) {
    return Liczebnik(n, "wyraz", "wyrazy", "wyrazów");
}
