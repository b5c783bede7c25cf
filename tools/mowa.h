// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Recordings spoken by espeak-ng's Polish voice, for whatever a bank lacks.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace bank {

// Syllables that espeak-ng says wrongly on their own, with the phonemes it is
// given instead ("jabł" -> "[[j'abw]]").
using Wymowa = QMap<QString, QString>;

// A word list: one word a line, divided into syllables, then the emoji that
// pictures it; "# " starts a comment and "= syllable phonemes" adds to the
// pronunciation list.
struct ListaSlow {
    struct Slowo {
        QString dzielone; // "po-mi-dor"
        QString emoji;
    };
    QList<Slowo> slowa;
    Wymowa wymowa;
};
bool CzytajListe(const QString& sciezka, ListaSlow& lista, QString* blad);

// The pronunciation list of the demo bank, built into the editor.
Wymowa WymowaDemo();

// Speaks every recording that the bank lacks (only those named in `tylko`,
// when it is not empty) and writes each safely into the bank. Returns the
// paths written, relative to the bank folder, in the order of the check.
QStringList UzupelnijNagrania(const QString& katalog, const Wymowa& wymowa, QString* blad,
                              const QStringList& tylko = {});

} // namespace bank
