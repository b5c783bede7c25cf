// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

class QSqlDatabase;

// What a teacher reads of her class on the server: each child's progress,
// the class's hardest words, and which child an answer the live notice told
// of was given by. Row-level security lets a teacher read only her classes;
// the owner reads every class. Every value is bound.
namespace klasa {

// One child's line of the class's progress.
struct PostepDziecka {
    QString imie;
    QString symbol;
    int zadaniaTydzien = 0;  // tasks begun this week
    int dobrzeTydzien = 0;   // of them right the first time
    QDateTime ostatnio;      // the last answer; invalid when none
    QStringList doCwiczenia; // words (picture names) last answered wrong, the most missed first
};

// A word the class finds hard: how many children have it to work on, and
// how many wrong answers it had in all.
struct TrudnyWyraz {
    QString wyraz; // the picture name
    int dzieci = 0;
    int zle = 0;
};

// The school of a class this user may see, named by its short name: the
// one given when not empty, else the only school with such a class.
bool SzkolaKlasyUzytkownika(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                            QString& wynik, QString& blad);

// Every child of the class, by name; the week begins on Monday.
bool PostepyKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                  QList<PostepDziecka>& postepy, QString& blad);
// The line of one child only (what the live view reads again when an answer
// of hers comes); false with blad when she is not in the class.
bool PostepDzieckaKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                        const QString& dziecko, PostepDziecka& postep, QString& blad);
// The class's hardest words, at most ile: the words most children have to
// work on first, then the most missed.
bool NajtrudniejszeWyrazy(QSqlDatabase& baza, const QString& szkola, const QString& klasa, int ile,
                          QList<TrudnyWyraz>& wyrazy, QString& blad);
// The child who gave the answer; empty when the answer is not (or no longer)
// one this user may read.
bool DzieckoOdpowiedzi(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                       const QUuid& id, QString& dziecko, QString& blad);

// The progress as CSV (UTF-8, a header line); a field that a spreadsheet
// would take for a formula (= + - @ first) gets a leading apostrophe.
void ZapiszPostepyCsv(QIODevice& plik, const QList<PostepDziecka>& postepy);
// One CSV field, quoted where needed and neutralised as above.
QString PoleCsv(const QString& pole);

} // namespace klasa
