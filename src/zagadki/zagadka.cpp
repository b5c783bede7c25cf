// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/zagadka.h"

namespace zagadki {

// Gives a puzzle's shown name and its stored key, and turns a key back into its puzzle by
// comparing it with what KluczZagadki returns for the entries of WszystkieZagadki, so both
// directions share one spelling.
QString NazwaZagadki(Zagadka z) {
    switch (z) {
    case Zagadka::KtoryObrazek:
        return QStringLiteral("Który obrazek?");
    case Zagadka::UlozWyraz:
        return QStringLiteral("Ułóż wyraz");
    case Zagadka::KtoryWyraz:
        return QStringLiteral("Który wyraz?");
    }
    return {};
}

QString KluczZagadki(Zagadka z) {
    switch (z) {
    case Zagadka::KtoryObrazek:
        return QStringLiteral("ktory-obrazek");
    case Zagadka::UlozWyraz:
        return QStringLiteral("uloz-wyraz");
    case Zagadka::KtoryWyraz:
        return QStringLiteral("ktory-wyraz");
    }
    return {};
}

bool ZagadkaZKlucza(const QString& klucz, Zagadka& z) {
    for (Zagadka k : WszystkieZagadki)
        if (KluczZagadki(k) == klucz) {
            z = k;
            return true;
        }
    // No key matched, so z keeps the value the caller gave it.
    return false;
}

} // namespace zagadki
