// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/odpowiedz.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

class QSqlDatabase;

// What a pupil's computer and a teacher's view ask of the class server, one
// call a transaction. Every value is bound, never pasted into the SQL. A call
// keeps nothing on the connection after it (no prepared statement, no
// setting), so that it can run through a pool in transaction mode (PgBouncer).
namespace klasa {

// A child of the class as its name page shows her.
struct Dziecko {
    QString imie;
    QString symbol; // the picture symbol, an emoji; empty when none was given
};

// An answer on its way to the server, with the id made on the pupil's
// computer when it was given: the server takes an id it has already as done.
struct OdpowiedzDoWyslania {
    QUuid id;
    zagadki::Odpowiedz odpowiedz;
};

// The children of the class, by name. False with blad in Polish on a failure.
bool CzytajDzieci(QSqlDatabase& baza, const QString& klasa, QList<Dziecko>& dzieci, QString& blad);

// Sends the answers in the order given, in one transaction: all are on the
// server when this returns true, none of them when it returns false (blad in
// Polish). An answer the server has already is taken as done, never twice.
bool WyslijOdpowiedzi(QSqlDatabase& baza, const QString& klasa,
                      const QList<OdpowiedzDoWyslania>& odpowiedzi, QString& blad);

// The boxes of the child's words on the bank in the puzzle, worked out on the
// server from all her answers at whichever computer (picture name -> box); a
// word not there is in box 1.
bool CzytajPudelka(QSqlDatabase& baza, const QString& klasa, const QString& dziecko,
                   const QString& bank, zagadki::Zagadka z, QHash<QString, int>& pudelka,
                   QString& blad);

// The channel on which the server tells of a new answer of the class (its
// payload is the answer's id): readable by the class's teacher.
bool KanalKlasy(QSqlDatabase& baza, const QString& klasa, QString& kanal, QString& blad);

} // namespace klasa
