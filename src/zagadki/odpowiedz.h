// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/zagadka.h"

#include <QDateTime>
#include <QHash>
#include <QString>

// A child's answer in a puzzle, and what a round needs of the record: where
// the answers go and the boxes the words are drawn by. No SQL here: a round
// runs on any record, the file of a family's computer, a class's server, or
// a test's list.
namespace zagadki {

// One answer as given.
struct Odpowiedz {
    QString dziecko;
    QString bank; // the bank's key (BankWyrazow::klucz)
    Zagadka zagadka = Zagadka::KtoryObrazek;
    QString wyraz; // the picture's file name, "po-dusz-ka.jpg"
    bool dobrze = false;
    int proba = 1;     // 1 for the first try at the task, 2 for the second ...
    qint64 czasMs = 0; // from the task (or the last wrong try) to this answer
    QDateTime kiedy;   // local date and time; now when left invalid
    // For a wrong answer what was chosen: the picture's or word's file name,
    // or the tile's syllable; for a right answer the word's picture name.
    QString wybrane;
};

class RekordRundy {
public:
    virtual ~RekordRundy() = default;
    // Takes the answer; answers are kept in the order they are handed in.
    virtual void dodaj(const Odpowiedz& o) = 0;
    // The boxes of the child's words on the bank in the puzzle (picture name
    // -> box), the answers handed in so far counted; a word not there is in box 1.
    virtual QHash<QString, int> pudelka(const QString& dziecko, const QString& bank,
                                        Zagadka z) const = 0;
};

} // namespace zagadki
