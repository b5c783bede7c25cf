// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <array>

// The three puzzles a child answers on the words of the current bank.
namespace zagadki {

enum class Zagadka {
    KtoryObrazek = 1, // the word is shown, the child picks its picture
    UlozWyraz = 2,    // the syllable tiles lie shuffled, the child puts them in order
    KtoryWyraz = 3,   // the picture is shown, the child picks its word
};

inline constexpr std::array<Zagadka, 3> WszystkieZagadki{Zagadka::KtoryObrazek, Zagadka::UlozWyraz,
                                                         Zagadka::KtoryWyraz};

// The puzzle's name as a child and a parent read it: "Który obrazek?", "Ułóż wyraz", "Który
// wyraz?".
QString NazwaZagadki(Zagadka z);
// The puzzle's key in the record and in the CSV file: "ktory-obrazek", "uloz-wyraz", "ktory-wyraz".
QString KluczZagadki(Zagadka z);
// The puzzle of a key; false for an unknown key.
bool ZagadkaZKlucza(const QString& klucz, Zagadka& z);

} // namespace zagadki
