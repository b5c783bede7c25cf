// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Syllables suggested for a word the parent types. Debian's Polish
// hyphenation patterns (hyphen-pl, read through libhyphen) say where most
// words divide; the rules a Polish school teaches first-graders settle the
// rest: every syllable holds one vowel group, "i" before a vowel only softens
// the consonant and goes with that vowel, "ch", "cz", "dz", "dź", "dż", "rz"
// and "sz" are never split, a single consonant between vowels starts the next
// syllable, and a syllable of one letter is fine ("o-ko").

#include <QString>

namespace bank {

// The word divided by "-" into syllables, letter case kept ("Zo-sia"), in
// composed Unicode (NFC). Hyphens already typed are ignored; a word without a
// vowel stays whole.
QString PodzielNaSylaby(const QString& wyraz);

// Whether a division is one that school accepts for its word: each boundary
// falls between two vowel groups, after the first vowel group's consonants
// have left at least one for the next syllable, and inside no "cz" or "sz".
// A group of consonants may be split anywhere ("ow-ca", "o-wca").
bool SzkolnyPodzial(const QString& dzielony);

// Whether the hyphenation patterns were found (without them the school rules
// alone divide the words).
bool SaWzorcePodzialu();

} // namespace bank
