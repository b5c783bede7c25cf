// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/postepyklasy.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class QSqlDatabase;

// The class server's own side, run by its owner (an IT person): the schema
// and its steps, the roles, the classes, teachers, computers and children,
// and the class's progress. Every value is bound, never pasted into SQL.
// Every row is keyed by school and class, so that the tables can be
// distributed by class.
namespace klasa {

// The schema's versions: 1 the classes, children, computers, teachers and
// answers with their roles and row-level security; 2 the week's word sets,
// the boxes worked out on the server and the notice of a new answer; 3 the
// state of each child's word kept with every answer, which the boxes and the
// progress read; 4 the banks a teacher publishes for her class.
inline constexpr int NajnowszaWersja = 5;
// The school of a class when none is named.
QString DomyslnaSzkola();

// The schema's version on the server: 0 when there is none; -1 on a failure.
int WersjaSchematu(QSqlDatabase& baza, QString& blad);
// Makes the schema, or steps it up from the version it is at to doWersji,
// each step in a transaction of its own. False with blad in Polish.
bool Inicjuj(QSqlDatabase& baza, QString& blad, int doWersji = NajnowszaWersja);

bool DodajKlase(QSqlDatabase& baza, const QString& szkola, const QString& klasa, QString& blad);

// The school of a class named by its short name: the one given, or the only
// school that has such a class.
bool SzkolaKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa, QString& wynik,
                 QString& blad);

// A login role of the teacher's (a new one gets the password given; an
// existing one keeps its own) assigned to the class.
bool DodajNauczyciela(QSqlDatabase& baza, const QString& login, const QString& haslo,
                      const QString& szkola, const QString& klasa, bool& nowy, QString& blad);
// A login role of a pupil's computer, with the password given, assigned to
// the class.
bool DodajKomputer(QSqlDatabase& baza, const QString& login, const QString& haslo,
                   const QString& szkola, const QString& klasa, QString& blad);
// Whether a name can be a login: small letters, digits, "_", "-", at most 63.
bool PoprawnyLogin(const QString& login);
// A new random password for a login.
QString NoweHaslo();
// The line of libpq's password file (host:port:database:user:password) that
// lets a computer log in, its fields escaped.
QString LiniaPlikuHasel(const QString& host, const QString& port, const QString& baza,
                        const QString& login, const QString& haslo);

// A child of the class; her symbol changed when she is there already.
bool DodajDziecko(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                  const QString& imie, const QString& symbol, QString& blad);
// The children of a CSV file (name[,symbol] a line, a header line of
// "imię" allowed), in one transaction: all or none. ile: how many lines.
bool ImportujDzieci(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                    QIODevice& plik, int& ile, QString& blad);

} // namespace klasa
