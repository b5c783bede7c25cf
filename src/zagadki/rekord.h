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
#include <QUuid>
#include <memory>
#include <optional>

class QSqlDatabase;

// The record of the puzzles: every answer a child gives, the children's
// names and the boxes of the words, in an SQLite file in the user's data
// folder, never in the bank (a bank may be read-only or shared by several
// computers).
//
// Writes never wait on the caller's thread: an answer handed in goes to a
// queue, and a thread of the record's own, with a connection of its own,
// writes the queue in the order the answers were given. Until it is
// written an answer counts in every reading (boxes, days, words, the
// answers themselves). When the file cannot take it just now (another
// program holds the write lock, the disk is full) the answer waits in
// memory and is written once it can be; notatka() says once what is wrong.
// When the file cannot be used at all (its folder cannot be made, a newer
// version wrote it) the record works for the session in memory, so the
// puzzles run as before; zapisuje() is then false.
//
// A file that is not a database is moved aside under a name of its own,
// never overwritten. After an unclean end (a journal left behind), or once
// a day, the whole file is checked on the record's thread; a file that
// fails is moved aside, and the answers that can still be read from it are
// carried into a new file.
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

// The bank as the record names it (BankWyrazow::klucz of the picture folder).
QString KanonicznyBank(const QString& folder);

// A child's name as the record keeps and compares it: spaces around it
// trimmed, letters in their composed form, so that "Zoś" typed either way
// is one child (the bank's names are compared the same way).
QString ImieDziecka(const QString& imie);

class Rekord : public RekordRundy {
public:
    // The file in the user's data folder: $XDG_DATA_HOME/mirovalplus/postepy.sqlite.
    static QString DomyslnaSciezka();

    // Opens (or creates) the record in the file; the default path when empty.
    // Waits only for the file to be opened, never for the check of a whole file.
    explicit Rekord(const QString& plik = {});
    // Writes what is still waiting, as long as the file takes it.
    ~Rekord() override;
    Rekord(const Rekord&) = delete;
    Rekord& operator=(const Rekord&) = delete;

    QString plik() const { return m_plik; }
    // Whether answers go to the file (false: only for this session).
    bool zapisuje() const;
    // The note for the parent when answers are not kept, or wait to be
    // written; each note is given once, empty after it and when all is well.
    QString notatka();
    // The present note without using it up.
    QString powodNiezapisywania() const;

    // Takes the answer for the record's thread to store (the box of the word
    // moved with it). False only for an answer with no child, word or try.
    bool zapisz(const Odpowiedz& o);
    void dodaj(const Odpowiedz& o) override { zapisz(o); }
    // Waits up to `ms` (-1: as long as it takes) until everything handed in
    // is written to the file; false when something still waits.
    bool zaczekaj(int ms = -1);
    // How many writes wait to be written.
    int zalegle() const;

    // Every reading below counts what waits to be written. `ok`, when
    // given, is set false when the file could not be read (the result then
    // holds only what waits in memory), so that an error is told apart
    // from a record with no data.

    // The children, in Polish alphabetical order.
    QStringList dzieci(bool* ok = nullptr) const;
    // Adds a name (see ImieDziecka); false for an empty name. A name
    // already there is not added twice.
    bool dodajDziecko(const QString& imie);
    // The child last chosen (or answering), empty when none yet.
    QString ostatnieDziecko(bool* ok = nullptr) const;
    void ustawOstatnieDziecko(const QString& imie);

    // A setting the parent left, under its key ("dlugosc_rundy"); empty when
    // none was left. A setting handed in counts at once.
    QString ustawienie(const QString& klucz, bool* ok = nullptr) const;
    void ustaw(const QString& klucz, const QString& wartosc);

    // The outbox of the class server. Every answer has an id of its own,
    // made when it is given; doWyslania gives up to `ile` answers the server
    // does not have yet, oldest first, and oznaczWyslane marks answers the
    // server has, in its place among the writes. Both may be called from
    // any thread.
    struct DoWyslania {
        QUuid id;
        Odpowiedz odpowiedz;
    };
    QList<DoWyslania> doWyslania(int ile) const;
    void oznaczWyslane(const QList<QUuid>& id);

    // The box of one word, and of every word that has one, for a child, bank and puzzle.
    int pudelko(const QString& dziecko, const QString& bank, Zagadka z, const QString& wyraz,
                bool* ok = nullptr) const;
    QHash<QString, int> pudelka(const QString& dziecko, const QString& bank,
                                Zagadka z) const override {
        return pudelka(dziecko, bank, z, nullptr);
    }
    QHash<QString, int> pudelka(const QString& dziecko, const QString& bank, Zagadka z,
                                bool* ok) const;

    // The last `dni` days up to `dzis` (today when invalid), oldest first, one
    // entry for every day, days without practice too. An empty bank: every bank.
    QList<Dzien> dni(const QString& dziecko, const QString& bank, int dni, QDate dzis = {},
                     bool* ok = nullptr) const;
    // Every word the child practised on the bank, hardest first: the lowest
    // share right the first time, then the most tries, then the name.
    QList<WynikWyrazu> wynikiWyrazow(const QString& dziecko, const QString& bank,
                                     bool* ok = nullptr) const;

    // Removes every answer and box of the child (the name stays on the list),
    // in its place among the writes.
    bool wyczysc(const QString& dziecko);

    // The answers, oldest first; an empty child or bank: every one.
    QList<Odpowiedz> odpowiedzi(const QString& dziecko = {}, const QString& bank = {},
                                bool* ok = nullptr) const;

    // The Polish line for a parent when the record could not be read.
    QString bladOdczytu() const;

    struct Watek;

private:
    QSqlDatabase baza() const;

    QString m_plik;
    std::unique_ptr<Watek> m_watek;
    bool m_notatkaDana = false;
    QString m_danaNotatka;
};

// The program's record in the default file: one for the whole process, made
// at the first call and kept while anyone holds it.
std::shared_ptr<Rekord> RekordProgramu();

// The answers as CSV (UTF-8, a header line, fields quoted where needed, a
// field a spreadsheet would take for a formula neutralised),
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

// A pair of words a child mixes up: asked for one, she chose the other
// (either way round), `razy` times. The names are the pictures' file names,
// `pierwszy` the one asked for when the pair was first mixed up.
struct Pomylka {
    QString pierwszy, drugi;
    int razy = 0;
};
// The pairs from the wrong answers in which a whole word was chosen (a
// picture or a word; a tile's syllable is no word), most frequent first,
// then in the order they were first mixed up.
QList<Pomylka> Pomylki(const QList<Odpowiedz>& odpowiedzi);
// "kot ↔ kos: 4 razy"
QString OpisPomylki(const Pomylka& p);

// One puzzle's sums over a child's answers.
struct WynikZagadki {
    Zagadka zagadka = Zagadka::KtoryObrazek;
    int zadania = 0;           // first tries
    int dobrzeZaPierwszym = 0; // of them right
    int proby = 0;             // answers, every try counted
};
// Every puzzle in its order, those not practised with zeros.
QList<WynikZagadki> WynikiZagadek(const QList<Odpowiedz>& odpowiedzi);
// "Który obrazek?: 12 zadań, dobrze za 1. razem 9 (75%)"
QString OpisWynikuZagadki(const WynikZagadki& w);

} // namespace zagadki
