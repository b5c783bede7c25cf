// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/odpowiedz.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QSqlDatabase;

// The record of the puzzles: every answer a child gives, the children's
// names and the boxes of the words, in an SQLite file in the user's data
// folder, never in the bank (a bank may be read-only or shared by several
// computers). One Rekord holds one connection of its own.
//
// When the file cannot be written or is damaged, the record still works for
// the session in memory, so the puzzles run as before; zapisuje() is then
// false and notatka() says so once in Polish. A damaged file is moved aside
// under a name of its own, never overwritten.
namespace zagadki {

// One day of a child's practice.
struct Dzien {
    QDate data;
    int zadania = 0;           // tasks begun that day (answers at the first try)
    int dobrzeZaPierwszym = 0; // of them right the first time
};

// One word of a child's practice on a bank, over all three puzzles.
struct WynikWyrazu {
    QString wyraz;             // the picture's file name
    int proby = 0;             // answers given, every try counted
    int zadania = 0;           // tasks (first tries)
    int dobrzeZaPierwszym = 0; // tasks right the first time
    QDateTime ostatnio;        // the last answer
    int pudelko = 0;           // the lowest of its boxes in the puzzles practised
};

// The bank as the record names it: the canonical path of the bank's folder.
// A picture folder named "Zasoby" stands for the bank folder that holds it.
QString KanonicznyBank(const QString& folder);

class Rekord : public RekordRundy {
public:
    // The file in the user's data folder: $XDG_DATA_HOME/mirovalplus/postepy.sqlite.
    static QString DomyslnaSciezka();

    // Opens (or creates) the record in the file; the default path when empty.
    explicit Rekord(const QString& plik = {});
    ~Rekord() override;
    Rekord(const Rekord&) = delete;
    Rekord& operator=(const Rekord&) = delete;

    QString plik() const { return m_plik; }
    // Whether answers are kept in the file (false: only for this session).
    bool zapisuje() const { return m_zapisuje; }
    // The note for the parent when answers are not kept; given only at the
    // first call, empty after it and whenever they are kept.
    QString notatka();
    // The same note without using it up.
    QString powodNiezapisywania() const { return m_powod; }

    // Stores the answer and moves the word's box, in one transaction. False
    // when it could not be stored (the session's copy in memory keeps it
    // when the file is not kept).
    bool zapisz(const Odpowiedz& o);

    // The children, in Polish alphabetical order.
    QStringList dzieci() const;
    // Adds a name (spaces around it trimmed); false for an empty name. A name
    // already there is not added twice.
    bool dodajDziecko(const QString& imie);
    // The child last chosen (or answering), empty when none yet.
    QString ostatnieDziecko() const;
    void ustawOstatnieDziecko(const QString& imie);

    // The box of one word, and of every word that has one, for a child, bank and puzzle.
    int pudelko(const QString& dziecko, const QString& bank, Zagadka z, const QString& wyraz) const;
    QHash<QString, int> pudelka(const QString& dziecko, const QString& bank,
                                Zagadka z) const override;
    void dodaj(const Odpowiedz& o) override { zapisz(o); }

    // The last `dni` days up to `dzis` (today when invalid), oldest first, one
    // entry for every day, days without practice too. An empty bank: every bank.
    QList<Dzien> dni(const QString& dziecko, const QString& bank, int dni, QDate dzis = {}) const;
    // Every word the child practised on the bank, hardest first: the lowest
    // share right the first time, then the most tries, then the name.
    QList<WynikWyrazu> wynikiWyrazow(const QString& dziecko, const QString& bank) const;

    // Removes every answer and box of the child (the name stays on the list).
    bool wyczysc(const QString& dziecko);

    // The answers, oldest first; an empty child or bank: every one.
    QList<Odpowiedz> odpowiedzi(const QString& dziecko = {}, const QString& bank = {}) const;

private:
    bool otworz(const QString& plik);
    void otworzWPamieci(const QString& powod);
    QSqlDatabase baza() const;

    QString m_polaczenie;
    QString m_plik;
    bool m_zapisuje = false;
    QString m_powod;
    bool m_notatkaDana = false;
};

// The answers as CSV (UTF-8, a header line, fields quoted where needed),
// the same columns as the table `odpowiedzi`.
bool ZapiszCsv(QIODevice& plik, const QList<Odpowiedz>& odpowiedzi);
// The word table's column titles, and one word's fields in them as a parent
// reads them (the word, tries, "3 z 5" right the first time, the last
// practice's date and time, the box): the same in the window, the report and
// the command line.
QStringList KolumnyWynikow();
QStringList PolaWyniku(const WynikWyrazu& w);
// The word table as plain text lines in aligned columns, as the command line prints it.
QStringList TabelaWynikow(const QList<WynikWyrazu>& wyniki);

} // namespace zagadki
