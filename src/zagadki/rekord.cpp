// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/rekord.h"

#include "bankwyrazow.h"
#include "odmiana.h"
#include "pliki.h"
#include "wyrazy.h"
#include "zagadki/wybor.h"

#include <QCollator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zagadki {

namespace {

// One step of the schema: from the version before it to the next, run in
// a transaction of its own. A new version is one more function here.
using KrokSchematu = bool (*)(QSqlQuery& q);

// Version 1: the children, the settings, the answers, the boxes and each
// word's sums.
bool DoWersji1(QSqlQuery& q) {
    const char* const polecenia[] = {
        "CREATE TABLE IF NOT EXISTS dzieci ("
        " imie TEXT PRIMARY KEY NOT NULL,"
        " dodano TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS ustawienia ("
        " klucz TEXT PRIMARY KEY NOT NULL,"
        " wartosc TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS odpowiedzi ("
        " id INTEGER PRIMARY KEY,"
        " dziecko TEXT NOT NULL,"
        " bank TEXT NOT NULL,"
        " zagadka TEXT NOT NULL,"
        " wyraz TEXT NOT NULL,"
        " dobrze INTEGER NOT NULL,"
        " proba INTEGER NOT NULL,"
        " czas_ms INTEGER NOT NULL,"
        " kiedy TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS odpowiedzi_banki ON odpowiedzi (dziecko, bank)",
        // The parent's view reads a child's days from this index alone,
        // without visiting the rows.
        "CREATE INDEX IF NOT EXISTS odpowiedzi_dni ON odpowiedzi (dziecko, kiedy, bank, proba, "
        "dobrze)",
        "CREATE TABLE IF NOT EXISTS pudelka ("
        " dziecko TEXT NOT NULL,"
        " bank TEXT NOT NULL,"
        " wyraz TEXT NOT NULL,"
        " zagadka TEXT NOT NULL,"
        " pudelko INTEGER NOT NULL,"
        " PRIMARY KEY (dziecko, bank, wyraz, zagadka)) WITHOUT ROWID",
        // Each word's sums over odpowiedzi, kept with every answer, so that
        // the parent's view reads one row a word instead of every answer.
        "CREATE TABLE IF NOT EXISTS wyniki_wyrazow ("
        " dziecko TEXT NOT NULL,"
        " bank TEXT NOT NULL,"
        " wyraz TEXT NOT NULL,"
        " proby INTEGER NOT NULL,"
        " zadania INTEGER NOT NULL,"
        " dobrze_za_pierwszym INTEGER NOT NULL,"
        " ostatnio TEXT NOT NULL,"
        " pudelko INTEGER NOT NULL,"
        " PRIMARY KEY (dziecko, bank, wyraz)) WITHOUT ROWID",
    };
    for (const char* polecenie : polecenia)
        if (!q.exec(QString::fromLatin1(polecenie)))
            return false;
    return true;
}

// Version 2: what the child chose, and the outbox of the class server: each
// answer's own id (made for the answers already there too) and whether the
// server has it.
bool DoWersji2(QSqlQuery& q) {
    const char* const polecenia[] = {
        "ALTER TABLE odpowiedzi ADD COLUMN wybrane TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE odpowiedzi ADD COLUMN uuid TEXT",
        "ALTER TABLE odpowiedzi ADD COLUMN wyslana INTEGER NOT NULL DEFAULT 0",
    };
    for (const char* polecenie : polecenia)
        if (!q.exec(QString::fromLatin1(polecenie)))
            return false;
    QList<qint64> bez;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id FROM odpowiedzi WHERE uuid IS NULL ORDER BY id")))
        return false;
    while (q.next())
        bez << q.value(0).toLongLong();
    q.finish();
    if (!q.prepare(QStringLiteral("UPDATE odpowiedzi SET uuid = ? WHERE id = ?")))
        return false;
    for (const qint64 id : std::as_const(bez)) {
        q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        q.addBindValue(id);
        if (!q.exec())
            return false;
    }
    // The sender reads the answers the server lacks, in their order, from this index alone.
    return q.exec(QStringLiteral("CREATE UNIQUE INDEX odpowiedzi_uuid ON odpowiedzi (uuid)")) &&
           q.exec(QStringLiteral(
               "CREATE INDEX odpowiedzi_do_wyslania ON odpowiedzi (id) WHERE wyslana = 0"));
}

const KrokSchematu KrokiSchematu[] = {DoWersji1, DoWersji2};

// The schema's version, kept in the file's PRAGMA user_version.
constexpr int WersjaSchematu = int(std::size(KrokiSchematu));

// SQLite's result codes, as Qt gives them in nativeErrorCode().
constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteIoErr = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

// For example 517 is 0x205, and its low byte gives 5, SqliteBusy. An error without a numeric code
// gives 0, which matches none of the codes above.
int Kod(const QSqlError& e) {
    // An extended code carries the primary one in its low byte.
    return e.nativeErrorCode().toInt() & 0xff;
}

// The one kind of failure ZapiszWTransakcji tries again; any other error ends the write at once.
bool Zajety(const QSqlError& e) {
    const int k = Kod(e);
    return k == SqliteBusy || k == SqliteLocked;
}

// A match here makes otworz move the results file aside, so only codes that speak of the file's
// contents belong in it, not those of a failed write or a lock.
bool Uszkodzony(const QSqlError& e) {
    const int k = Kod(e);
    return k == SqliteCorrupt || k == SqliteNotADb;
}

// No room for the file to grow: a full disk, or a write cut short by a
// limit on the file's size.
bool BrakMiejsca(const QSqlError& e) {
    const int k = Kod(e);
    return k == SqliteFull || k == SqliteIoErr;
}

// Dates are kept as local ISO text, so that they sort as text and a day is
// the text's first ten characters.
const QString FormatCzasu = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
// Equals the first ten characters of FormatCzasu, so a bare day sorts before each moment of that
// day: "2026-03-05" < "2026-03-05T00:00:00.000". The range in dni() rests on this.
const QString FormatDnia = QStringLiteral("yyyy-MM-dd");

// The text carries no time zone, and its fixed width of 23 characters for a four-digit year is
// what Czas counts on.
QString Tekst(const QDateTime& czas) {
    return czas.toString(FormatCzasu);
}

// Read by hand: the parent's view reads thousands, and the general parser
// with a format is slow.
QDateTime Czas(const QString& tekst) {
    // Only the exact width of FormatCzasu can be cut at fixed places; a text of another length
    // goes to the general parser, which gives an invalid date when it does not match.
    if (tekst.size() != 23)
        return QDateTime::fromString(tekst, FormatCzasu);
    // In "2026-03-05T14:07:09.250" the year starts at 0, the month at 5, the day at 8, the hour at
    // 11 and the milliseconds at 20. The separators are skipped unread, and a piece that is not a
    // number reads as 0.
    const auto liczba = [&](int od, int ile) { return QStringView(tekst).mid(od, ile).toInt(); };
    return QDateTime(QDate(liczba(0, 4), liczba(5, 2), liczba(8, 2)),
                     QTime(liczba(11, 2), liczba(14, 2), liczba(17, 2), liczba(20, 3)));
}

// Qt keeps connections in one table by name, and adding a name a second time replaces the first
// connection. The counter gives each record its own name, also when records are made on different
// threads.
QString Polaczenie() {
    static std::atomic<int> licznik{0};
    return QStringLiteral("mirovalplus-rekord-%1").arg(++licznik);
}

// Hands the error out through blad, so that a lambda can simply return false and ZapiszWTransakcji
// still sees whether the file was busy.
bool Wykonaj(QSqlQuery& q, QSqlError& blad) {
    if (q.exec())
        return true;
    blad = q.lastError();
    return false;
}

bool Wykonaj(QSqlQuery& q, const QString& polecenie, QSqlError& blad) {
    if (q.exec(polecenie))
        return true;
    blad = q.lastError();
    return false;
}

void Zamknij(const QString& polaczenie) {
    {
        QSqlDatabase b = QSqlDatabase::database(polaczenie, false);
        if (b.isOpen())
            b.close();
    }
    QSqlDatabase::removeDatabase(polaczenie);
}

const QString KoniecSesji =
    QStringLiteral(" Zagadki działają, ale wyniki tej sesji znikną po zamknięciu programu.");

// One write waiting for the record's thread, in the order it was handed in.
struct Zapis {
    enum class Rodzaj { Odpowiedz, Dziecko, Ostatnie, Wyczysc, Ustawienie, Wyslane };
    Rodzaj rodzaj = Rodzaj::Odpowiedz;
    Odpowiedz o; // the answer; for the others the child's name in o.dziecko, the time in o.kiedy
    QUuid id;    // the answer's own id
    bool wyslana = false;   // the class server has the answer
    QString klucz, wartosc; // a setting
    QList<QUuid> wyslane;   // answers the class server now has
};

// Stores one answer and moves the word's box, inside the caller's transaction.
bool WpiszOdpowiedz(QSqlQuery& q, const Zapis& z, QSqlError& blad) {
    const Odpowiedz& o = z.o;
    const QString kiedy = Tekst(o.kiedy);
    const QString zagadka = KluczZagadki(o.zagadka);
    q.prepare(QStringLiteral("INSERT INTO odpowiedzi (dziecko, bank, zagadka, wyraz, dobrze, "
                             "proba, czas_ms, kiedy, wybrane, uuid, wyslana) VALUES (?, ?, ?, ?, "
                             "?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(o.dziecko);
    q.addBindValue(o.bank);
    q.addBindValue(zagadka);
    q.addBindValue(o.wyraz);
    q.addBindValue(o.dobrze ? 1 : 0);
    q.addBindValue(o.proba);
    q.addBindValue(o.czasMs);
    q.addBindValue(kiedy);
    q.addBindValue(o.wybrane.isNull() ? QStringLiteral("") : o.wybrane);
    q.addBindValue(z.id.toString(QUuid::WithoutBraces));
    q.addBindValue(z.wyslana ? 1 : 0);
    if (!Wykonaj(q, blad))
        return false;

    int pudelko = 1;
    q.prepare(QStringLiteral("SELECT pudelko FROM pudelka WHERE dziecko = ? AND bank = ? AND "
                             "zagadka = ? AND wyraz = ?"));
    q.addBindValue(o.dziecko);
    q.addBindValue(o.bank);
    q.addBindValue(zagadka);
    q.addBindValue(o.wyraz);
    if (!Wykonaj(q, blad))
        return false;
    if (q.next())
        pudelko = q.value(0).toInt();
    q.finish();

    q.prepare(QStringLiteral("INSERT OR REPLACE INTO pudelka (dziecko, bank, zagadka, wyraz, "
                             "pudelko) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(o.dziecko);
    q.addBindValue(o.bank);
    q.addBindValue(zagadka);
    q.addBindValue(o.wyraz);
    q.addBindValue(NastepnePudelko(pudelko, o.dobrze, o.proba));
    if (!Wykonaj(q, blad))
        return false;

    const bool pierwsza = o.proba == 1;
    q.prepare(QStringLiteral(
        "INSERT INTO wyniki_wyrazow (dziecko, bank, wyraz, proby, zadania, "
        "dobrze_za_pierwszym, ostatnio, pudelko) VALUES (?, ?, ?, 1, ?, ?, ?, "
        "(SELECT MIN(pudelko) FROM pudelka WHERE dziecko = ? AND bank = ? AND wyraz = ?)) "
        "ON CONFLICT (dziecko, bank, wyraz) DO UPDATE SET proby = proby + 1, "
        "zadania = zadania + excluded.zadania, "
        "dobrze_za_pierwszym = dobrze_za_pierwszym + excluded.dobrze_za_pierwszym, "
        "ostatnio = max(ostatnio, excluded.ostatnio), pudelko = excluded.pudelko"));
    q.addBindValue(o.dziecko);
    q.addBindValue(o.bank);
    q.addBindValue(o.wyraz);
    q.addBindValue(pierwsza ? 1 : 0);
    q.addBindValue(pierwsza && o.dobrze ? 1 : 0);
    q.addBindValue(kiedy);
    q.addBindValue(o.dziecko);
    q.addBindValue(o.bank);
    q.addBindValue(o.wyraz);
    if (!Wykonaj(q, blad))
        return false;

    q.prepare(QStringLiteral("INSERT OR IGNORE INTO dzieci (imie, dodano) VALUES (?, ?)"));
    q.addBindValue(o.dziecko);
    q.addBindValue(kiedy);
    return Wykonaj(q, blad);
}

bool Wpisz(QSqlQuery& q, const Zapis& z, QSqlError& blad) {
    switch (z.rodzaj) {
    case Zapis::Rodzaj::Odpowiedz:
        return WpiszOdpowiedz(q, z, blad);
    case Zapis::Rodzaj::Dziecko:
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO dzieci (imie, dodano) VALUES (?, ?)"));
        q.addBindValue(z.o.dziecko);
        q.addBindValue(Tekst(z.o.kiedy));
        return Wykonaj(q, blad);
    case Zapis::Rodzaj::Ostatnie:
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO ustawienia (klucz, wartosc) VALUES "
                                 "('ostatnie_dziecko', ?)"));
        q.addBindValue(z.o.dziecko);
        return Wykonaj(q, blad);
    case Zapis::Rodzaj::Ustawienie:
        q.prepare(
            QStringLiteral("INSERT OR REPLACE INTO ustawienia (klucz, wartosc) VALUES (?, ?)"));
        q.addBindValue(z.klucz);
        q.addBindValue(z.wartosc);
        return Wykonaj(q, blad);
    case Zapis::Rodzaj::Wyslane:
        q.prepare(QStringLiteral("UPDATE odpowiedzi SET wyslana = 1 WHERE uuid = ?"));
        for (const QUuid& id : z.wyslane) {
            q.addBindValue(id.toString(QUuid::WithoutBraces));
            if (!Wykonaj(q, blad))
                return false;
        }
        return true;
    case Zapis::Rodzaj::Wyczysc:
        for (const QString& tabela : {QStringLiteral("odpowiedzi"), QStringLiteral("pudelka"),
                                      QStringLiteral("wyniki_wyrazow")}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE dziecko = ?").arg(tabela));
            q.addBindValue(z.o.dziecko);
            if (!Wykonaj(q, blad))
                return false;
        }
        return true;
    }
    return false;
}

// Gives a file a new name, never over a file already there and never by
// copying (QFile::rename copies when it cannot rename, and would empty a
// record another program has just put under that name). False when the
// name is taken or the file could not be renamed.
bool Przenies(const QString& z, const QString& na) {
    const QByteArray skad = QFile::encodeName(z);
    const QByteArray dokad = QFile::encodeName(na);
    if (::renameat2(AT_FDCWD, skad.constData(), AT_FDCWD, dokad.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // A file system without it: a second name that fails the same way when taken.
    if (::link(skad.constData(), dokad.constData()) != 0)
        return false;
    ::unlink(skad.constData());
    return true;
}

// The note while answers wait for room on the disk.
QString BrakMiejscaNaDysku() {
    return QStringLiteral("Wyniki zagadek czekają na zapisanie: brak miejsca na dysku. Zostaną "
                          "zapisane, gdy zwolni się miejsce.");
}

// A write that fails for what it holds, not for the file: it is left out,
// so that it never holds up the writes after it.
bool BladZapisu(const QSqlError& e) {
    const int k = Kod(e);
    return k == 18 /* too big */ || k == 19 /* constraint */ || k == 20 /* mismatch */ ||
           k == 25 /* range */;
}

// How long the opening of a file is tried again while another program is
// opening or changing it at the same time.
constexpr auto CzasOtwierania = std::chrono::seconds(20);
// How long the record's thread waits before it tries again a write the
// file did not take (a full disk, a file it may not write).
constexpr auto PrzerwaPonowienia = std::chrono::milliseconds(1500);

} // namespace

// The record's thread and what it shares with the caller's thread: the
// queue of writes, the state of the file and the note. Everything shared is
// read and written under `mutex`.
struct Rekord::Watek {
    enum class Stan { Otwieranie, Plik, CzekaNaMiejsce, Pamiec };

    explicit Watek(const QString& p)
        : plik(p) {}

    void praca();

    // --- The record's thread ---
    enum class Wynik { Dobrze, Zajety, BrakMiejsca, Uszkodzony, Inny };
    Wynik otworz();
    bool przygotuj(const QString& polaczenie, QSqlError& blad, int& wersja);
    bool utworzNowy(QSqlError& blad);
    Wynik zapiszPaczke();
    // What still waits when the program ends (the disk full, the file held
    // by another program, a folder that cannot be written) is kept in a file
    // of its own beside the record, else in the user's runtime folder; the
    // next opening puts it first in the queue.
    void uratuj();
    void przywroc();
    void sprawdzCalosc(bool koniecznie);
    bool calyPlik(bool koniecznie);
    void odlozIPrzenies(const QString& polaczenieUszkodzonego);
    void ustawStan(Stan s, const QString& uwaga);

    const QString plik;
    // The note while answers wait for a file that cannot be written just now.
    const QString nieMozna =
        QStringLiteral("Wyniki zagadek czekają na zapisanie: nie można teraz zapisywać w pliku "
                       "%1. Zostaną zapisane, gdy to będzie możliwe.")
            .arg(QDir::toNativeSeparators(plik));
    const QString polaczenie = Polaczenie(); // the record's thread's own
    bool walZostal = false;                  // a journal was there before the file was opened
    int zapisaneOdPunktu = 0;                // writes since the journal was last folded in
    // The files of answers kept at an earlier end, and how many of their
    // writes are still at the head of the queue: the files go once those
    // are written (or kept again in a new file).
    QStringList przywrocone;
    size_t przywroconeWKolejce = 0;

    std::mutex mutex;
    std::condition_variable budzenie; // the thread: work to do, or the end
    std::condition_variable zmiana;   // the caller: opened, or the queue written
    std::deque<Zapis> kolejka;
    Stan stan = Stan::Otwieranie;
    QString uwaga;     // the note for the parent, empty when all is well
    int pokolenie = 0; // grows each time a new file takes the old one's place
    bool koniec = false;
    // A reading found the file damaged: the whole check runs at once.
    bool sprawdzKoniecznie = false;
    std::thread watek;

    // --- The caller's thread: its own connection for reading ---
    QString polaczenieOdczytu = Polaczenie();
    int pokolenieOdczytu = -1;
};

namespace {

// Runs one step of opening again while another program holds the file,
// until the time for opening is over.
template <typename Krok> bool Ponawiaj(Krok krok, QSqlError& blad) {
    const auto koniec = std::chrono::steady_clock::now() + CzasOtwierania;
    for (;;) {
        blad = QSqlError();
        if (krok(blad))
            return true;
        if (!Zajety(blad) || std::chrono::steady_clock::now() > koniec)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

// Opens the file on the record's thread: write-ahead logging, then each step
// of the schema the file lacks, every step tried again while another
// program opens the same file. The error of the step that failed is left in blad.
bool Rekord::Watek::przygotuj(const QString& nazwa, QSqlError& blad, int& wersja) {
    QSqlDatabase b = QSqlDatabase::database(nazwa, false);
    QSqlQuery q(b);
    const auto czytajWersje = [&](QSqlError& e) {
        if (!Wykonaj(q, QStringLiteral("PRAGMA user_version"), e))
            return false;
        if (!q.next()) {
            e = q.lastError();
            return false;
        }
        wersja = q.value(0).toInt();
        q.finish();
        return true;
    };
    if (!Ponawiaj(czytajWersje, blad))
        return false;
    if (wersja > WersjaSchematu)
        return false;
    if (!Ponawiaj(
            [&](QSqlError& e) {
                if (!Wykonaj(q, QStringLiteral("PRAGMA journal_mode"), e) || !q.next())
                    return false;
                const bool wal = q.value(0).toString() == QStringLiteral("wal");
                q.finish();
                if (wal)
                    return true;
                // A file system without WAL keeps its own journal; only an
                // error (another program opening the file) is tried again.
                if (!Wykonaj(q, QStringLiteral("PRAGMA journal_mode=WAL"), e) || !q.next())
                    return false;
                q.finish();
                return true;
            },
            blad))
        return false;
    // In WAL mode a commit is safe from a killed program without waiting
    // for the disk.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The journal is folded into the file by the record's thread between
    // writes (zapiszPaczke), never inside a commit, which the caller's
    // thread may be waiting to read after.
    q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    // Each step in a transaction of its own; another program may have made
    // the step meanwhile, so the version is read again inside it.
    while (wersja < WersjaSchematu) {
        const bool zrobiony = Ponawiaj(
            [&](QSqlError& e) {
                if (!Wykonaj(q, QStringLiteral("BEGIN IMMEDIATE"), e))
                    return false;
                const auto wycofaj = [&] {
                    QSqlQuery(b).exec(QStringLiteral("ROLLBACK"));
                    return false;
                };
                int wTransakcji = 0;
                if (!Wykonaj(q, QStringLiteral("PRAGMA user_version"), e) || !q.next())
                    return wycofaj();
                wTransakcji = q.value(0).toInt();
                q.finish();
                if (wTransakcji == wersja) {
                    if (!KrokiSchematu[wersja](q)) {
                        e = q.lastError();
                        // A step that finds the tables of its version not as
                        // they were made: the file is damaged, not busy.
                        if (Kod(e) == SqliteError)
                            e = QSqlError(e.driverText(), e.databaseText(), e.type(),
                                          QString::number(SqliteCorrupt));
                        return wycofaj();
                    }
                    if (!Wykonaj(q, QStringLiteral("PRAGMA user_version=%1").arg(wersja + 1), e))
                        return wycofaj();
                    wTransakcji = wersja + 1;
                }
                if (!Wykonaj(q, QStringLiteral("COMMIT"), e))
                    return wycofaj();
                wersja = wTransakcji;
                return true;
            },
            blad);
        if (!zrobiony)
            return false;
        if (wersja > WersjaSchematu)
            return false;
    }
    return true;
}

void Rekord::Watek::ustawStan(Stan s, const QString& u) {
    std::lock_guard l(mutex);
    stan = s;
    uwaga = u;
    zmiana.notify_all();
}

// A new record is made whole under a name of this process's own, and only
// then put in its place, so that no empty or half-made file is ever seen
// under the record's name (a full disk, a killed program). When another
// program put its own new record there first, that one is used.
bool Rekord::Watek::utworzNowy(QSqlError& blad) {
    const QString nowy = plik + QStringLiteral(".nowy-%1").arg(QCoreApplication::applicationPid());
    const auto usun = [&] {
        for (const QString& k : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                 QStringLiteral("-journal")})
            QFile::remove(nowy + k);
    };
    usun();
    const QString nazwa = Polaczenie();
    bool gotowy = false;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        b.setDatabaseName(nowy);
        int wersja = 0;
        gotowy = b.open() && przygotuj(nazwa, blad, wersja);
        if (!gotowy && blad.type() == QSqlError::NoError)
            blad = b.lastError();
    }
    // Closing folds the journal in: the file alone is the whole record.
    Zamknij(nazwa);
    // Never over a file already there: when another program was first, its file is used.
    if (gotowy && !Przenies(nowy, plik) && !QFileInfo::exists(plik)) {
        gotowy = false;
        blad = QSqlError(QString(), QStringLiteral("rename"), QSqlError::StatementError,
                         QString::number(SqliteCantOpen));
    }
    usun();
    return gotowy;
}

Rekord::Watek::Wynik Rekord::Watek::otworz() {
    const QFileInfo info(plik);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        ustawStan(Stan::Pamiec, QStringLiteral("Wyniki zagadek nie są zapisywane: brakuje "
                                               "sterownika bazy SQLite (pakiet "
                                               "libqt6sql6-sqlite).") +
                                    KoniecSesji);
        return Wynik::Inny;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        ustawStan(Stan::Pamiec,
                  QStringLiteral("Wyniki zagadek nie są zapisywane: nie można utworzyć folderu "
                                 "%1.")
                          .arg(QDir::toNativeSeparators(info.absolutePath())) +
                      KoniecSesji);
        return Wynik::Inny;
    }
    if (info.exists() && !info.isFile()) {
        ustawStan(Stan::Pamiec, QStringLiteral("Wyniki zagadek nie są zapisywane: %1 nie jest "
                                               "plikiem.")
                                        .arg(QDir::toNativeSeparators(plik)) +
                                    KoniecSesji);
        return Wynik::Inny;
    }
    const bool byl = info.exists();
    walZostal = QFileInfo::exists(plik + QStringLiteral("-wal"));
    int wersja = 0;
    QSqlError blad;
    if (byl || utworzNowy(blad)) {
        bool gotowa = false;
        {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
            b.setDatabaseName(plik);
            // Another program writing the same file is waited for, up to 5 s a statement.
            b.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            gotowa = b.open() && przygotuj(polaczenie, blad, wersja);
            if (!gotowa && blad.type() == QSqlError::NoError)
                blad = b.lastError();
        }
        if (gotowa) {
            std::lock_guard l(mutex);
            stan = Stan::Plik;
            ++pokolenie;
            zmiana.notify_all();
            return Wynik::Dobrze;
        }
        if (Uszkodzony(blad)) {
            odlozIPrzenies(polaczenie);
            return Wynik::Uszkodzony;
        }
        Zamknij(polaczenie);
    }
    if (!byl && QFileInfo(plik).exists() && QFileInfo(plik).size() == 0) {
        // Nothing is left of a file this opening made and could not fill.
        QFile::remove(plik);
        for (const QString& koncowka : {QStringLiteral("-wal"), QStringLiteral("-journal")})
            if (QFileInfo(plik + koncowka).exists() && QFileInfo(plik + koncowka).size() == 0)
                QFile::remove(plik + koncowka);
        QFile::remove(plik + QStringLiteral("-shm"));
    }
    if (wersja > WersjaSchematu) {
        ustawStan(Stan::Pamiec,
                  QStringLiteral("Wyniki zagadek nie są zapisywane: plik z wynikami %1 zapisała "
                                 "nowsza wersja programu. Zostawiono go bez zmian.")
                          .arg(QDir::toNativeSeparators(plik)) +
                      KoniecSesji);
        return Wynik::Inny;
    }
    if (BrakMiejsca(blad)) {
        ustawStan(Stan::CzekaNaMiejsce, BrakMiejscaNaDysku());
        return Wynik::BrakMiejsca;
    }
    if (Zajety(blad)) {
        // Another program kept the file past the time for opening: tried again later.
        std::lock_guard l(mutex);
        stan = Stan::CzekaNaMiejsce;
        zmiana.notify_all();
        return Wynik::Zajety;
    }
    ustawStan(Stan::Pamiec, QStringLiteral("Wyniki zagadek nie są zapisywane: nie można "
                                           "zapisywać w pliku %1.")
                                    .arg(QDir::toNativeSeparators(plik)) +
                                KoniecSesji);
    return Wynik::Inny;
}

// Writes the writes at the head of the queue in one transaction. The
// commit and the removal from the queue happen under the mutex, so that a
// reading on the caller's thread counts each write exactly once.
Rekord::Watek::Wynik Rekord::Watek::zapiszPaczke() {
    std::vector<Zapis> paczka;
    {
        std::lock_guard l(mutex);
        for (size_t i = 0; i < kolejka.size() && i < 200; ++i)
            paczka.push_back(kolejka[i]);
    }
    if (paczka.empty())
        return Wynik::Dobrze;
    QSqlDatabase b = QSqlDatabase::database(polaczenie, false);
    QSqlQuery q(b);
    QSqlError blad;
    bool dobrze = Wykonaj(q, QStringLiteral("BEGIN IMMEDIATE"), blad);
    if (dobrze) {
        for (const Zapis& z : paczka) {
            dobrze = Wykonaj(q, QStringLiteral("SAVEPOINT zapis"), blad);
            if (!dobrze)
                break;
            QSqlError tegoZapisu;
            if (!Wpisz(q, z, tegoZapisu)) {
                if (!BladZapisu(tegoZapisu)) {
                    blad = tegoZapisu;
                    dobrze = false;
                    break;
                }
                // One write that fails for what it holds is undone alone and left out.
                dobrze = Wykonaj(q, QStringLiteral("ROLLBACK TO zapis"), blad);
            }
            dobrze = dobrze && Wykonaj(q, QStringLiteral("RELEASE zapis"), blad);
            if (!dobrze)
                break;
        }
        q.finish();
        if (dobrze) {
            std::lock_guard l(mutex);
            dobrze = Wykonaj(q, QStringLiteral("COMMIT"), blad);
            if (dobrze) {
                kolejka.erase(kolejka.begin(), kolejka.begin() + qsizetype(paczka.size()));
                przywroconeWKolejce -= std::min(przywroconeWKolejce, paczka.size());
                if (przywroconeWKolejce == 0 && !przywrocone.isEmpty()) {
                    for (const QString& f : std::as_const(przywrocone))
                        QFile::remove(f);
                    przywrocone.clear();
                }
                // The file takes the answers again: the note of their waiting goes with them.
                if (uwaga == BrakMiejscaNaDysku() || uwaga == nieMozna)
                    uwaga.clear();
                zmiana.notify_all();
            }
        }
        if (!dobrze)
            QSqlQuery(b).exec(QStringLiteral("ROLLBACK"));
    }
    if (dobrze) {
        // About every thousand pages of journal (a few pages an answer).
        zapisaneOdPunktu += int(paczka.size());
        if (zapisaneOdPunktu >= 200) {
            zapisaneOdPunktu = 0;
            QSqlQuery(b).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        }
        return Wynik::Dobrze;
    }
    if (Zajety(blad))
        return Wynik::Zajety;
    if (Uszkodzony(blad))
        return Wynik::Uszkodzony;
    if (BrakMiejsca(blad))
        return Wynik::BrakMiejsca;
    return Wynik::Inny;
}

// The whole file's check, after an unclean end or when the last check was
// not today; a file whose size is no whole number of pages fails at once.
void Rekord::Watek::sprawdzCalosc(bool koniecznie) {
    if (!calyPlik(koniecznie))
        odlozIPrzenies(polaczenie);
}

// Whether the file passes the check, or needs none today.
bool Rekord::Watek::calyPlik(bool koniecznie) {
    QSqlDatabase b = QSqlDatabase::database(polaczenie, false);
    QSqlQuery q(b);
    const QString dzis = QDate::currentDate().toString(FormatDnia);
    // A file cut short has lost part of a page, whatever the check says of the rest.
    if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next()) {
        const qint64 strona = q.value(0).toLongLong();
        q.finish();
        if (strona > 0 && QFileInfo(plik).size() % strona != 0)
            return false;
    }
    if (!koniecznie) {
        if (q.exec(QStringLiteral("SELECT wartosc FROM ustawienia WHERE klucz = 'sprawdzono'")) &&
            q.next() && q.value(0).toString() == dzis)
            return true;
        q.finish();
    }
    bool cala = q.exec(QStringLiteral("PRAGMA integrity_check"));
    if (cala) {
        cala = q.next() && q.value(0).toString() == QStringLiteral("ok") && !q.next();
        q.finish();
    } else if (!Uszkodzony(q.lastError())) {
        return true; // not read just now (another program's lock): the next start checks it
    }
    if (!cala)
        return false;
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO ustawienia (klucz, wartosc) VALUES "
                             "('sprawdzono', ?)"));
    q.addBindValue(dzis);
    q.exec();
    return true;
}

// Moves a damaged file aside whole, with its journal, and puts in its place
// a new file with what could still be read of the old one: the children,
// the last child and every answer (the boxes and sums made again from them).
void Rekord::Watek::odlozIPrzenies(const QString& nazwa) {
    QList<Zapis> odczytane;
    QString ostatnie;
    {
        QSqlDatabase b = QSqlDatabase::database(nazwa, false);
        QSqlQuery q(b);
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT imie, dodano FROM dzieci")))
            while (q.next()) {
                Zapis z;
                z.rodzaj = Zapis::Rodzaj::Dziecko;
                z.o.dziecko = q.value(0).toString();
                z.o.kiedy = Czas(q.value(1).toString());
                odczytane << z;
            }
        if (q.exec(QStringLiteral(
                "SELECT wartosc FROM ustawienia WHERE klucz = 'ostatnie_dziecko'")) &&
            q.next())
            ostatnie = q.value(0).toString();
        q.finish();
        // The answers from the first on, and from the last back, each until
        // the first that cannot be read.
        QList<Zapis> odKonca;
        qint64 ostatnieId = -1;
        // A file of the first version has no choice, id nor mark of the server.
        const bool zWersji2 =
            q.exec(QStringLiteral("SELECT wybrane, uuid, wyslana FROM odpowiedzi LIMIT 0"));
        q.finish();
        for (const bool wstecz : {false, true}) {
            const QString sql =
                QStringLiteral("SELECT id, dziecko, bank, zagadka, wyraz, dobrze, proba, czas_ms, "
                               "kiedy") +
                (zWersji2 ? QStringLiteral(", wybrane, uuid, wyslana") : QString()) +
                QStringLiteral(" FROM odpowiedzi") +
                (wstecz ? QStringLiteral(" WHERE id > %1 ORDER BY id DESC").arg(ostatnieId)
                        : QStringLiteral(" ORDER BY id"));
            if (!q.exec(sql))
                continue;
            while (q.next()) {
                Zapis z;
                z.o.dziecko = q.value(1).toString();
                z.o.bank = q.value(2).toString();
                if (!ZagadkaZKlucza(q.value(3).toString(), z.o.zagadka))
                    continue;
                z.o.wyraz = q.value(4).toString();
                z.o.dobrze = q.value(5).toInt() != 0;
                z.o.proba = std::max(1, q.value(6).toInt());
                z.o.czasMs = q.value(7).toLongLong();
                z.o.kiedy = Czas(q.value(8).toString());
                if (z.o.dziecko.isEmpty() || z.o.wyraz.isEmpty() || !z.o.kiedy.isValid())
                    continue;
                if (zWersji2) {
                    z.o.wybrane = q.value(9).toString();
                    z.id = QUuid::fromString(q.value(10).toString());
                    z.wyslana = q.value(11).toInt() != 0;
                }
                if (z.id.isNull())
                    z.id = QUuid::createUuid();
                if (wstecz)
                    odKonca.prepend(z);
                else {
                    ostatnieId = q.value(0).toLongLong();
                    odczytane << z;
                }
            }
            q.finish();
        }
        odczytane << odKonca;
        if (!ostatnie.isEmpty()) {
            Zapis z;
            z.rodzaj = Zapis::Rodzaj::Ostatnie;
            z.o.dziecko = ostatnie;
            odczytane << z;
        }
    }
    Zamknij(nazwa);

    // The new file is filled under a name of its own, then takes the old one's place.
    const QString nowy = plik + QStringLiteral(".nowy-%1").arg(QCoreApplication::applicationPid());
    const QStringList koncowki{QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                               QStringLiteral("-journal")};
    for (const QString& k : koncowki)
        QFile::remove(nowy + k);
    const QString nazwaNowego = Polaczenie();
    bool wypelniony = false;
    int przeniesione = 0;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwaNowego);
        b.setDatabaseName(nowy);
        QSqlError blad;
        int wersja = 0;
        if (b.open() && przygotuj(nazwaNowego, blad, wersja)) {
            QSqlQuery q(b);
            wypelniony = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            for (const Zapis& z : std::as_const(odczytane)) {
                if (!wypelniony)
                    break;
                wypelniony = Wpisz(q, z, blad);
                if (z.rodzaj == Zapis::Rodzaj::Odpowiedz)
                    ++przeniesione;
            }
            wypelniony = wypelniony && q.exec(QStringLiteral("COMMIT"));
            if (!wypelniony)
                q.exec(QStringLiteral("ROLLBACK"));
        }
    }
    Zamknij(nazwaNowego);

    const QString obok = plik + QStringLiteral(".uszkodzony-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    bool odlozony = false;
    {
        std::lock_guard l(mutex);
        odlozony = Przenies(plik, obok);
        if (odlozony) {
            for (const QString& k : koncowki.mid(1))
                if (QFileInfo::exists(plik + k))
                    Przenies(plik + k, obok + k);
            if (wypelniony)
                Przenies(nowy, plik);
        }
        ++pokolenie;
    }
    for (const QString& k : koncowki)
        QFile::remove(nowy + k);
    if (!odlozony) {
        ustawStan(Stan::Pamiec,
                  QStringLiteral("Wyniki zagadek nie są zapisywane: plik z wynikami %1 jest "
                                 "uszkodzony. Zostawiono go bez zmian.")
                          .arg(QDir::toNativeSeparators(plik)) +
                      KoniecSesji);
        return;
    }
    // The note is there before the file in its new form is opened (as any
    // other), so that whoever waits for the opening finds it; a failure to
    // open puts its own note in its place.
    const QString tekst =
        przeniesione > 0
            ? QStringLiteral("Plik z wynikami zagadek był uszkodzony. Odłożono go bez zmian jako "
                             "%1, a wyniki, które dało się z niego odczytać (odpowiedzi: %2), "
                             "przeniesiono do nowego pliku.")
                  .arg(QDir::toNativeSeparators(obok))
                  .arg(przeniesione)
            : QStringLiteral("Plik z wynikami zagadek był uszkodzony. Odłożono go bez zmian jako "
                             "%1; nowe wyniki są zapisywane w nowym pliku.")
                  .arg(QDir::toNativeSeparators(obok));
    {
        std::lock_guard l(mutex);
        uwaga = tekst;
    }
    walZostal = false;
    otworz();
}

void Rekord::Watek::praca() {
    // Before the opening is told: no reading may miss them.
    przywroc();
    Wynik otwarcie = otworz();
    {
        std::lock_guard l(mutex);
        if (stan == Stan::Otwieranie)
            stan = Stan::Pamiec;
        zmiana.notify_all();
    }
    if (otwarcie == Wynik::Dobrze)
        sprawdzCalosc(walZostal);

    const QString brakMiejsca = BrakMiejscaNaDysku();
    bool ostatniaProba = false;
    // After a write the file did not take, the next try waits a while.
    bool poBledzie = false;
    for (;;) {
        Stan s;
        bool konczy = false;
        bool sprawdz = false;
        {
            std::unique_lock l(mutex);
            const bool czeka = stan == Stan::CzekaNaMiejsce ||
                               (stan == Stan::Plik && poBledzie && !kolejka.empty());
            if (czeka && !koniec)
                budzenie.wait_for(l, PrzerwaPonowienia);
            else
                budzenie.wait(l, [&] {
                    return koniec || (!kolejka.empty() && stan == Stan::Plik) ||
                           stan == Stan::CzekaNaMiejsce || sprawdzKoniecznie;
                });
            s = stan;
            konczy = koniec;
            sprawdz = sprawdzKoniecznie && s == Stan::Plik && !konczy;
            sprawdzKoniecznie = false;
            // At the end what waits is written as long as the file takes it.
            if (konczy && (kolejka.empty() || s == Stan::Pamiec || ostatniaProba))
                break;
        }
        if (sprawdz) {
            sprawdzCalosc(true);
            continue;
        }
        if (s == Stan::CzekaNaMiejsce) {
            otwarcie = otworz();
            poBledzie = false;
            if (otwarcie == Wynik::Dobrze)
                sprawdzCalosc(walZostal);
            else if (konczy)
                ostatniaProba = true;
            continue;
        }
        if (s != Stan::Plik)
            continue;
        const Wynik w = zapiszPaczke();
        if (konczy && w != Wynik::Dobrze)
            ostatniaProba = true;
        poBledzie = w == Wynik::BrakMiejsca || w == Wynik::Inny;
        std::lock_guard l(mutex);
        switch (w) {
        case Wynik::Dobrze:
            break;
        case Wynik::Zajety:
            // Another program holds the file: the answers wait in their order.
            break;
        case Wynik::BrakMiejsca:
            uwaga = brakMiejsca;
            break;
        case Wynik::Uszkodzony: {
            mutex.unlock();
            odlozIPrzenies(polaczenie);
            mutex.lock();
            break;
        }
        case Wynik::Inny:
            uwaga = nieMozna;
            break;
        }
        zmiana.notify_all();
    }
    Zamknij(polaczenie);
    uratuj();
    std::lock_guard l(mutex);
    zmiana.notify_all();
}

namespace {

// The kept writes: the answers and the children added (whatever else waits
// is either of the moment, like the last child, or not to be done later,
// like clearing a child's results after newer answers came).
QJsonObject ZapisDoPliku(const Zapis& z) {
    const Odpowiedz& o = z.o;
    return QJsonObject{{QStringLiteral("rodzaj"), z.rodzaj == Zapis::Rodzaj::Odpowiedz
                                                      ? QStringLiteral("odpowiedz")
                                                      : QStringLiteral("dziecko")},
                       {QStringLiteral("dziecko"), o.dziecko},
                       {QStringLiteral("bank"), o.bank},
                       {QStringLiteral("zagadka"), KluczZagadki(o.zagadka)},
                       {QStringLiteral("wyraz"), o.wyraz},
                       {QStringLiteral("dobrze"), o.dobrze},
                       {QStringLiteral("proba"), o.proba},
                       {QStringLiteral("czas_ms"), o.czasMs},
                       {QStringLiteral("kiedy"), Tekst(o.kiedy)},
                       {QStringLiteral("wybrane"), o.wybrane},
                       {QStringLiteral("uuid"), z.id.toString(QUuid::WithoutBraces)},
                       {QStringLiteral("wyslana"), z.wyslana}};
}

bool ZapisZPliku(const QJsonObject& j, Zapis& z) {
    const QString rodzaj = j.value(QStringLiteral("rodzaj")).toString();
    z = {};
    z.o.dziecko = ImieDziecka(j.value(QStringLiteral("dziecko")).toString());
    z.o.kiedy = Czas(j.value(QStringLiteral("kiedy")).toString());
    if (z.o.dziecko.isEmpty() || !z.o.kiedy.isValid())
        return false;
    if (rodzaj == QLatin1String("dziecko")) {
        z.rodzaj = Zapis::Rodzaj::Dziecko;
        return true;
    }
    Zagadka zagadka = Zagadka::KtoryObrazek;
    const bool znana = ZagadkaZKlucza(j.value(QStringLiteral("zagadka")).toString(), zagadka);
    z.rodzaj = Zapis::Rodzaj::Odpowiedz;
    z.o.bank = j.value(QStringLiteral("bank")).toString(QStringLiteral(""));
    z.o.wyraz = j.value(QStringLiteral("wyraz")).toString();
    z.o.dobrze = j.value(QStringLiteral("dobrze")).toBool();
    z.o.proba = j.value(QStringLiteral("proba")).toInt();
    z.o.czasMs = qint64(j.value(QStringLiteral("czas_ms")).toDouble());
    z.o.wybrane = j.value(QStringLiteral("wybrane")).toString();
    z.id = QUuid::fromString(j.value(QStringLiteral("uuid")).toString());
    z.wyslana = j.value(QStringLiteral("wyslana")).toBool();
    if (rodzaj != QLatin1String("odpowiedz") || !znana || z.o.wyraz.isEmpty() || z.o.proba < 1 ||
        z.o.czasMs < 0 || z.id.isNull())
        return false;
    z.o.zagadka = zagadka;
    return true;
}

// The places of the kept files, as the beginnings of their names: beside
// the record, and the user's runtime folder (its own, private, often on
// another file system) under a name of this record's path.
QStringList MiejscaUratowanych(const QString& plik) {
    const QFileInfo info(plik);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString skrot = QString::fromLatin1(
        QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
    QStringList miejsca{info.absolutePath() + u'/' + info.fileName() +
                        QStringLiteral(".czekajace-")};
    if (!runtime.isEmpty())
        miejsca << runtime + QStringLiteral("/mirovalplus-czekajace-") + skrot + u'-';
    return miejsca;
}

} // namespace

void Rekord::Watek::uratuj() {
    QJsonArray zapisy;
    {
        std::lock_guard l(mutex);
        for (const Zapis& z : kolejka)
            if (z.rodzaj == Zapis::Rodzaj::Odpowiedz || z.rodzaj == Zapis::Rodzaj::Dziecko)
                zapisy.append(ZapisDoPliku(z));
    }
    if (zapisy.isEmpty())
        return;
    const QByteArray dane = QJsonDocument(zapisy).toJson(QJsonDocument::Compact);
    const QString nazwa =
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".json");
    for (const QString& poczatek : MiejscaUratowanych(plik)) {
        if (ZapiszCalyPlik(poczatek + nazwa, dane)) {
            // The new file holds what the older ones still had.
            for (const QString& stary : std::as_const(przywrocone))
                QFile::remove(stary);
            przywrocone.clear();
            return;
        }
    }
    std::fprintf(stderr, "mirovalplus: %d answers could not be kept anywhere\n",
                 int(zapisy.size()));
}

void Rekord::Watek::przywroc() {
    std::vector<std::pair<QDateTime, QString>> pliki;
    for (const QString& poczatek : MiejscaUratowanych(plik)) {
        const QFileInfo p(poczatek);
        const QDir folder(p.absolutePath());
        for (const QFileInfo& f :
             folder.entryInfoList({p.fileName() + QStringLiteral("*.json")}, QDir::Files))
            // Only this user's own regular files.
            if (!f.isSymLink() && f.ownerId() == ::geteuid())
                pliki.push_back({f.lastModified(), f.absoluteFilePath()});
    }
    if (pliki.empty())
        return;
    std::sort(pliki.begin(), pliki.end());
    std::deque<Zapis> dawne;
    QStringList przeczytane;
    for (const auto& [kiedy, sciezka] : pliki) {
        QFile f;
        if (!OtworzZwyklyPlik(sciezka, f) || f.size() > (64 << 20))
            continue;
        const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
        if (!d.isArray())
            continue;
        for (const QJsonValue& v : d.array()) {
            Zapis z;
            if (ZapisZPliku(v.toObject(), z))
                dawne.push_back(std::move(z));
        }
        przeczytane << sciezka;
    }
    if (dawne.empty()) {
        // Nothing in them that could still be written.
        for (const QString& f : std::as_const(przeczytane))
            QFile::remove(f);
        return;
    }
    std::lock_guard l(mutex);
    // They were given before anything of this run.
    przywroconeWKolejce += dawne.size();
    kolejka.insert(kolejka.begin(), std::make_move_iterator(dawne.begin()),
                   std::make_move_iterator(dawne.end()));
    przywrocone << przeczytane;
    if (!kolejka.empty())
        budzenie.notify_all();
}

QString KanonicznyBank(const QString& folder) {
    return BankWyrazow(folder, {}, {}).klucz();
}

QString ImieDziecka(const QString& imie) {
    return imie.trimmed().normalized(QString::NormalizationForm_C);
}

std::shared_ptr<Rekord> RekordProgramu() {
    static std::mutex m;
    static std::weak_ptr<Rekord> jeden;
    std::lock_guard l(m);
    std::shared_ptr<Rekord> r = jeden.lock();
    if (!r) {
        r = std::make_shared<Rekord>();
        jeden = r;
    }
    return r;
}

QString Rekord::DomyslnaSciezka() {
    // The program and the bank editor share it, so not the per-program data folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/mirovalplus/postepy.sqlite");
}

Rekord::Rekord(const QString& plik)
    : m_plik(plik.isEmpty() ? DomyslnaSciezka() : plik)
    , m_watek(std::make_unique<Watek>(m_plik)) {
    Watek& w = *m_watek;
    w.watek = std::thread([&w] { w.praca(); });
    std::unique_lock l(w.mutex);
    w.zmiana.wait(l, [&] { return w.stan != Watek::Stan::Otwieranie; });
}

Rekord::~Rekord() {
    // The reading connection goes first, so that the record's thread is the
    // last on the file and folds the journal into it as it closes.
    Zamknij(m_watek->polaczenieOdczytu);
    {
        std::lock_guard l(m_watek->mutex);
        m_watek->koniec = true;
        m_watek->budzenie.notify_all();
    }
    m_watek->watek.join();
}

bool Rekord::zapisuje() const {
    std::lock_guard l(m_watek->mutex);
    return m_watek->stan != Watek::Stan::Pamiec;
}

QString Rekord::notatka() {
    const QString u = powodNiezapisywania();
    if (u.isEmpty() || (m_notatkaDana && u == m_danaNotatka))
        return {};
    m_notatkaDana = true;
    m_danaNotatka = u;
    return u;
}

QString Rekord::powodNiezapisywania() const {
    std::lock_guard l(m_watek->mutex);
    return m_watek->uwaga;
}

namespace {

void Dodaj(Rekord::Watek& w, Zapis z) {
    std::lock_guard l(w.mutex);
    w.kolejka.push_back(std::move(z));
    w.budzenie.notify_all();
}

} // namespace

bool Rekord::zapisz(const Odpowiedz& o) {
    const QString dziecko = ImieDziecka(o.dziecko);
    if (dziecko.isEmpty() || o.wyraz.isEmpty() || o.proba < 1)
        return false;
    Zapis z;
    z.o = o;
    z.o.dziecko = dziecko;
    // No bank (a window with no folder yet) is kept as an empty text, never as NULL.
    if (z.o.bank.isNull())
        z.o.bank = QStringLiteral("");
    // The time it was given, not the time it is written.
    if (!z.o.kiedy.isValid())
        z.o.kiedy = QDateTime::currentDateTime();
    z.id = QUuid::createUuid();
    Dodaj(*m_watek, std::move(z));
    return true;
}

bool Rekord::zaczekaj(int ms) {
    Watek& w = *m_watek;
    std::unique_lock l(w.mutex);
    const auto gotowe = [&] { return w.kolejka.empty() || w.stan == Watek::Stan::Pamiec; };
    if (ms < 0)
        w.zmiana.wait(l, gotowe);
    else
        w.zmiana.wait_for(l, std::chrono::milliseconds(ms), gotowe);
    return w.kolejka.empty();
}

int Rekord::zalegle() const {
    std::lock_guard l(m_watek->mutex);
    return int(m_watek->kolejka.size());
}

// The caller's connection, opened again once a new file took the old one's
// place; an invalid one while there is no file to read (the record is in
// memory, or the file is not made yet). Called under the mutex.
QSqlDatabase Rekord::baza() const {
    Watek& w = *m_watek;
    if (w.pokolenieOdczytu != w.pokolenie) {
        Zamknij(w.polaczenieOdczytu);
        w.polaczenieOdczytu = Polaczenie();
        w.pokolenieOdczytu = w.pokolenie;
        if (w.stan == Watek::Stan::Pamiec && w.pokolenie == 0)
            return {};
        if (!QFileInfo(m_plik).isFile())
            return {};
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), w.polaczenieOdczytu);
        b.setDatabaseName(m_plik);
        // Read-only: closing it never folds the journal into the file nor
        // removes a journal by its name, so it is harmless even when the file
        // it reads has been moved aside meanwhile.
        b.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        b.open();
        return b;
    }
    if (w.stan == Watek::Stan::Pamiec && w.pokolenie == 0)
        return {};
    return QSqlDatabase::database(w.polaczenieOdczytu, false);
}

namespace {

// A reading on the caller's thread: the file's part (nothing when there is
// no file), then what waits in the queue, both under the mutex.
struct Odczyt {
    QSqlDatabase baza;
    const std::deque<Zapis>& kolejka;
    Rekord::Watek& watek; // its mutex is held for the whole reading
    bool ok = true;

    bool jestPlik() const { return baza.isValid(); }
    // Runs a query on the file; a failure marks the reading as failed, and a
    // file found damaged (SQLite's CORRUPT or NOTADB) is checked whole on the
    // record's thread at once, to be set aside with what can still be read,
    // instead of failing every reading until the next day's check.
    bool wykonaj(QSqlQuery& q) {
        if (q.exec())
            return true;
        ok = false;
        const int kod = q.lastError().nativeErrorCode().toInt() & 0xff;
        if (kod == 11 || kod == 26) {
            watek.sprawdzKoniecznie = true;
            watek.budzenie.notify_all();
        }
        return false;
    }
    // Where the child's waiting writes begin to count: after the last
    // waiting clearing of the child, whose answers in the file then no
    // longer count either.
    qsizetype od(const QString& dziecko, bool& plikLiczy) const {
        plikLiczy = true;
        qsizetype poczatek = 0;
        for (qsizetype i = 0; i < qsizetype(kolejka.size()); ++i)
            if (kolejka[size_t(i)].rodzaj == Zapis::Rodzaj::Wyczysc &&
                kolejka[size_t(i)].o.dziecko == dziecko) {
                plikLiczy = false;
                poczatek = i + 1;
            }
        return poczatek;
    }
};

void Ustaw(bool* ok, bool wartosc) {
    if (ok)
        *ok = wartosc;
}

} // namespace

QString Rekord::bladOdczytu() const {
    return QStringLiteral("Nie można odczytać wyników zagadek z pliku %1.")
        .arg(QDir::toNativeSeparators(m_plik));
}

QStringList Rekord::dzieci(bool* ok) const {
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    QStringList wynik;
    QSet<QString> sa;
    const auto dodajImie = [&](const QString& imie) {
        const QString i = ImieDziecka(imie);
        if (!i.isEmpty() && !sa.contains(i)) {
            sa.insert(i);
            wynik << i;
        }
    };
    if (r.jestPlik()) {
        QSqlQuery q(r.baza);
        q.prepare(QStringLiteral("SELECT imie FROM dzieci"));
        if (r.wykonaj(q))
            while (q.next())
                dodajImie(q.value(0).toString());
    }
    for (const Zapis& z : r.kolejka)
        if (z.rodzaj == Zapis::Rodzaj::Odpowiedz || z.rodzaj == Zapis::Rodzaj::Dziecko)
            dodajImie(z.o.dziecko);
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    std::sort(wynik.begin(), wynik.end(), porzadek);
    Ustaw(ok, r.ok);
    return wynik;
}

bool Rekord::dodajDziecko(const QString& imie) {
    Zapis z;
    z.rodzaj = Zapis::Rodzaj::Dziecko;
    z.o.dziecko = ImieDziecka(imie);
    z.o.kiedy = QDateTime::currentDateTime();
    if (z.o.dziecko.isEmpty())
        return false;
    Dodaj(*m_watek, std::move(z));
    return true;
}

QString Rekord::ostatnieDziecko(bool* ok) const {
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    QString wynik;
    for (auto it = r.kolejka.rbegin(); it != r.kolejka.rend(); ++it)
        if (it->rodzaj == Zapis::Rodzaj::Ostatnie) {
            Ustaw(ok, true);
            return it->o.dziecko;
        }
    if (r.jestPlik()) {
        QSqlQuery q(r.baza);
        q.prepare(
            QStringLiteral("SELECT wartosc FROM ustawienia WHERE klucz = 'ostatnie_dziecko'"));
        if (r.wykonaj(q) && q.next())
            wynik = q.value(0).toString();
    }
    Ustaw(ok, r.ok);
    return wynik;
}

void Rekord::ustawOstatnieDziecko(const QString& imie) {
    Zapis z;
    z.rodzaj = Zapis::Rodzaj::Ostatnie;
    z.o.dziecko = ImieDziecka(imie);
    if (z.o.dziecko.isNull())
        z.o.dziecko = QStringLiteral("");
    Dodaj(*m_watek, std::move(z));
}

QString Rekord::ustawienie(const QString& klucz, bool* ok) const {
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    for (auto it = r.kolejka.rbegin(); it != r.kolejka.rend(); ++it)
        if (it->rodzaj == Zapis::Rodzaj::Ustawienie && it->klucz == klucz) {
            Ustaw(ok, true);
            return it->wartosc;
        }
    QString wynik;
    if (r.jestPlik()) {
        QSqlQuery q(r.baza);
        q.prepare(QStringLiteral("SELECT wartosc FROM ustawienia WHERE klucz = ?"));
        q.addBindValue(klucz);
        if (r.wykonaj(q) && q.next())
            wynik = q.value(0).toString();
    }
    Ustaw(ok, r.ok);
    return wynik;
}

void Rekord::ustaw(const QString& klucz, const QString& wartosc) {
    Zapis z;
    z.rodzaj = Zapis::Rodzaj::Ustawienie;
    z.klucz = klucz;
    z.wartosc = wartosc.isNull() ? QStringLiteral("") : wartosc;
    Dodaj(*m_watek, std::move(z));
}

QList<Rekord::DoWyslania> Rekord::doWyslania(int ile) const {
    QList<DoWyslania> wynik;
    if (ile <= 0)
        return wynik;
    Watek& w = *m_watek;
    std::lock_guard l(w.mutex);
    // Marks and clearings that wait count already.
    QSet<QUuid> oznaczone;
    QSet<QString> wyczyszczeni;
    for (const Zapis& z : w.kolejka) {
        if (z.rodzaj == Zapis::Rodzaj::Wyslane)
            for (const QUuid& id : z.wyslane)
                oznaczone.insert(id);
        else if (z.rodzaj == Zapis::Rodzaj::Wyczysc)
            wyczyszczeni.insert(z.o.dziecko);
    }
    // The caller may be any thread, so the file is read on a connection of
    // this call's own.
    if (!(w.stan == Watek::Stan::Pamiec && w.pokolenie == 0) && QFileInfo(m_plik).isFile()) {
        const QString nazwa = Polaczenie();
        {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
            b.setDatabaseName(m_plik);
            b.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            if (b.open()) {
                QSqlQuery q(b);
                q.setForwardOnly(true);
                q.prepare(QStringLiteral("SELECT uuid, dziecko, bank, zagadka, wyraz, dobrze, "
                                         "proba, czas_ms, kiedy, wybrane FROM odpowiedzi WHERE "
                                         "wyslana = 0 ORDER BY id LIMIT ?"));
                q.addBindValue(qint64(ile) + oznaczone.size());
                if (q.exec())
                    while (q.next() && wynik.size() < ile) {
                        DoWyslania d;
                        d.id = QUuid::fromString(q.value(0).toString());
                        Odpowiedz& o = d.odpowiedz;
                        o.dziecko = q.value(1).toString();
                        if (d.id.isNull() || oznaczone.contains(d.id) ||
                            wyczyszczeni.contains(o.dziecko) ||
                            !ZagadkaZKlucza(q.value(3).toString(), o.zagadka))
                            continue;
                        o.bank = q.value(2).toString();
                        o.wyraz = q.value(4).toString();
                        o.dobrze = q.value(5).toInt() != 0;
                        o.proba = q.value(6).toInt();
                        o.czasMs = q.value(7).toLongLong();
                        o.kiedy = Czas(q.value(8).toString());
                        o.wybrane = q.value(9).toString();
                        wynik.append(d);
                    }
            }
        }
        Zamknij(nazwa);
    }
    for (const Zapis& z : w.kolejka) {
        if (z.rodzaj == Zapis::Rodzaj::Wyczysc) {
            wynik.removeIf([&](const DoWyslania& d) { return d.odpowiedz.dziecko == z.o.dziecko; });
            continue;
        }
        if (z.rodzaj == Zapis::Rodzaj::Odpowiedz && !z.wyslana && !oznaczone.contains(z.id))
            wynik.append({z.id, z.o});
    }
    if (wynik.size() > ile)
        wynik.resize(ile);
    return wynik;
}

void Rekord::oznaczWyslane(const QList<QUuid>& id) {
    if (id.isEmpty())
        return;
    Watek& w = *m_watek;
    std::lock_guard l(w.mutex);
    // An answer still waiting to be written goes to the file marked.
    const QSet<QUuid> ktore(id.begin(), id.end());
    for (Zapis& z : w.kolejka)
        if (z.rodzaj == Zapis::Rodzaj::Odpowiedz && ktore.contains(z.id))
            z.wyslana = true;
    Zapis z;
    z.rodzaj = Zapis::Rodzaj::Wyslane;
    z.wyslane = id;
    w.kolejka.push_back(std::move(z));
    w.budzenie.notify_all();
}

namespace {

// The boxes of a child's words on a bank in a puzzle: the file's, moved on
// by the answers that wait.
QHash<QString, int> Pudelka(Odczyt& r, const QString& dziecko, const QString& bank, Zagadka z) {
    QHash<QString, int> wynik;
    bool plikLiczy = true;
    const qsizetype od = r.od(dziecko, plikLiczy);
    if (r.jestPlik() && plikLiczy) {
        QSqlQuery q(r.baza);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT wyraz, pudelko FROM pudelka WHERE dziecko = ? AND bank = ? AND zagadka = ?"));
        q.addBindValue(dziecko);
        q.addBindValue(bank);
        q.addBindValue(KluczZagadki(z));
        if (r.wykonaj(q))
            while (q.next())
                wynik.insert(q.value(0).toString(), q.value(1).toInt());
    }
    for (qsizetype i = od; i < qsizetype(r.kolejka.size()); ++i) {
        const Zapis& zapis = r.kolejka[size_t(i)];
        if (zapis.rodzaj == Zapis::Rodzaj::Odpowiedz && zapis.o.dziecko == dziecko &&
            zapis.o.bank == bank && zapis.o.zagadka == z)
            wynik[zapis.o.wyraz] =
                NastepnePudelko(wynik.value(zapis.o.wyraz, 1), zapis.o.dobrze, zapis.o.proba);
    }
    return wynik;
}

} // namespace

int Rekord::pudelko(const QString& dziecko, const QString& bank, Zagadka z, const QString& wyraz,
                    bool* ok) const {
    return pudelka(dziecko, bank, z, ok).value(wyraz, 1);
}

QHash<QString, int> Rekord::pudelka(const QString& dziecko, const QString& bank, Zagadka z,
                                    bool* ok) const {
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    QHash<QString, int> wynik = Pudelka(r, ImieDziecka(dziecko), bank, z);
    Ustaw(ok, r.ok);
    return wynik;
}

QList<Dzien> Rekord::dni(const QString& kto, const QString& bank, int dni, QDate dzis,
                         bool* ok) const {
    if (!dzis.isValid())
        dzis = QDate::currentDate();
    QList<Dzien> wynik;
    if (dni <= 0) {
        Ustaw(ok, true);
        return wynik;
    }
    const QString dziecko = ImieDziecka(kto);
    const QDate od = dzis.addDays(-(dni - 1));
    QMap<QDate, Dzien> zDanych;
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    bool plikLiczy = true;
    const qsizetype odZapisu = r.od(dziecko, plikLiczy);
    if (r.jestPlik() && plikLiczy) {
        QSqlQuery q(r.baza);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT substr(kiedy, 1, 10) AS dzien, SUM(proba = 1), "
                                 "SUM(proba = 1 AND dobrze) FROM odpowiedzi WHERE dziecko = ? AND "
                                 "kiedy >= ? AND kiedy < ?") +
                  (bank.isEmpty() ? QString() : QStringLiteral(" AND bank = ?")) +
                  QStringLiteral(" GROUP BY dzien"));
        q.addBindValue(dziecko);
        q.addBindValue(od.toString(FormatDnia));
        q.addBindValue(dzis.addDays(1).toString(FormatDnia));
        if (!bank.isEmpty())
            q.addBindValue(bank);
        if (r.wykonaj(q))
            while (q.next()) {
                Dzien d;
                d.zadania = q.value(1).toInt();
                d.dobrzeZaPierwszym = q.value(2).toInt();
                zDanych.insert(QDate::fromString(q.value(0).toString(), FormatDnia), d);
            }
    }
    for (qsizetype i = odZapisu; i < qsizetype(r.kolejka.size()); ++i) {
        const Odpowiedz& o = r.kolejka[size_t(i)].o;
        const QDate dzien = o.kiedy.date();
        if (r.kolejka[size_t(i)].rodzaj != Zapis::Rodzaj::Odpowiedz || o.dziecko != dziecko ||
            (!bank.isEmpty() && o.bank != bank) || dzien < od || dzien > dzis || o.proba != 1)
            continue;
        Dzien& d = zDanych[dzien];
        ++d.zadania;
        if (o.dobrze)
            ++d.dobrzeZaPierwszym;
    }
    for (QDate d = od; d <= dzis; d = d.addDays(1)) {
        Dzien dzien = zDanych.value(d);
        dzien.data = d;
        wynik.append(dzien);
    }
    Ustaw(ok, r.ok);
    return wynik;
}

QList<WynikWyrazu> Rekord::wynikiWyrazow(const QString& kto, const QString& bank, bool* ok) const {
    const QString dziecko = ImieDziecka(kto);
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    QList<WynikWyrazu> wynik;
    bool plikLiczy = true;
    const qsizetype od = r.od(dziecko, plikLiczy);
    if (r.jestPlik() && plikLiczy) {
        QSqlQuery q(r.baza);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT wyraz, proby, zadania, dobrze_za_pierwszym, ostatnio, "
                                 "pudelko FROM wyniki_wyrazow WHERE dziecko = ? AND bank = ?"));
        q.addBindValue(dziecko);
        q.addBindValue(bank);
        if (r.wykonaj(q))
            while (q.next()) {
                WynikWyrazu w;
                w.wyraz = q.value(0).toString();
                w.proby = q.value(1).toInt();
                w.zadania = q.value(2).toInt();
                w.dobrzeZaPierwszym = q.value(3).toInt();
                w.ostatnio = Czas(q.value(4).toString());
                w.pudelko = q.value(5).toInt();
                wynik.append(w);
            }
    }

    // The answers that wait, counted into their words; a word's box is the
    // lowest of its boxes over the puzzles it has one in.
    QHash<QString, qsizetype> gdzie;
    QSet<QString> zmienione;
    for (qsizetype i = od; i < qsizetype(r.kolejka.size()); ++i) {
        const Zapis& z = r.kolejka[size_t(i)];
        if (z.rodzaj != Zapis::Rodzaj::Odpowiedz || z.o.dziecko != dziecko || z.o.bank != bank)
            continue;
        if (gdzie.isEmpty())
            for (qsizetype k = 0; k < wynik.size(); ++k)
                gdzie.insert(wynik[k].wyraz, k);
        auto it = gdzie.find(z.o.wyraz);
        if (it == gdzie.end()) {
            WynikWyrazu w;
            w.wyraz = z.o.wyraz;
            wynik.append(w);
            it = gdzie.insert(z.o.wyraz, wynik.size() - 1);
        }
        WynikWyrazu& w = wynik[*it];
        ++w.proby;
        if (z.o.proba == 1) {
            ++w.zadania;
            if (z.o.dobrze)
                ++w.dobrzeZaPierwszym;
        }
        if (!w.ostatnio.isValid() || z.o.kiedy > w.ostatnio)
            w.ostatnio = z.o.kiedy;
        zmienione.insert(z.o.wyraz);
    }
    if (!zmienione.isEmpty()) {
        QList<QHash<QString, int>> pudelka;
        for (const Zagadka zagadka : WszystkieZagadki)
            pudelka << Pudelka(r, dziecko, bank, zagadka);
        for (const QString& wyraz : std::as_const(zmienione)) {
            int najnizsze = 0;
            for (const QHash<QString, int>& p : std::as_const(pudelka)) {
                const auto it = p.find(wyraz);
                if (it != p.end() && (najnizsze == 0 || *it < najnizsze))
                    najnizsze = *it;
            }
            wynik[gdzie.value(wyraz)].pudelko = najnizsze;
        }
    }

    // Hardest first: the lowest share right the first time (compared without
    // division), then the most tries, then the name.
    std::sort(wynik.begin(), wynik.end(), [](const WynikWyrazu& a, const WynikWyrazu& b) {
        const qint64 lewa = qint64(a.dobrzeZaPierwszym) * std::max(b.zadania, 1);
        const qint64 prawa = qint64(b.dobrzeZaPierwszym) * std::max(a.zadania, 1);
        if (lewa != prawa)
            return lewa < prawa;
        if (a.proby != b.proby)
            return a.proby > b.proby;
        return a.wyraz < b.wyraz;
    });
    Ustaw(ok, r.ok);
    return wynik;
}

bool Rekord::wyczysc(const QString& kto) {
    Zapis z;
    z.rodzaj = Zapis::Rodzaj::Wyczysc;
    z.o.dziecko = ImieDziecka(kto);
    if (z.o.dziecko.isEmpty())
        return false;
    Dodaj(*m_watek, std::move(z));
    return true;
}

QList<Odpowiedz> Rekord::odpowiedzi(const QString& kto, const QString& bank, bool* ok) const {
    const QString dziecko = ImieDziecka(kto);
    std::lock_guard l(m_watek->mutex);
    Odczyt r{baza(), m_watek->kolejka, *m_watek};
    QList<Odpowiedz> wynik;
    bool plikLiczy = true;
    const qsizetype od = dziecko.isEmpty() ? 0 : r.od(dziecko, plikLiczy);
    if (r.jestPlik() && plikLiczy) {
        QStringList warunki;
        if (!dziecko.isEmpty())
            warunki << QStringLiteral("dziecko = ?");
        if (!bank.isEmpty())
            warunki << QStringLiteral("bank = ?");
        QSqlQuery q(r.baza);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT dziecko, bank, zagadka, wyraz, dobrze, proba, czas_ms, "
                                 "kiedy, wybrane FROM odpowiedzi") +
                  (warunki.isEmpty()
                       ? QString()
                       : QStringLiteral(" WHERE ") + warunki.join(QStringLiteral(" AND "))) +
                  QStringLiteral(" ORDER BY id"));
        if (!dziecko.isEmpty())
            q.addBindValue(dziecko);
        if (!bank.isEmpty())
            q.addBindValue(bank);
        if (r.wykonaj(q))
            while (q.next()) {
                Odpowiedz o;
                o.dziecko = q.value(0).toString();
                o.bank = q.value(1).toString();
                ZagadkaZKlucza(q.value(2).toString(), o.zagadka);
                o.wyraz = q.value(3).toString();
                o.dobrze = q.value(4).toInt() != 0;
                o.proba = q.value(5).toInt();
                o.czasMs = q.value(6).toLongLong();
                o.kiedy = Czas(q.value(7).toString());
                o.wybrane = q.value(8).toString();
                wynik.append(o);
            }
    }
    for (qsizetype i = od; i < qsizetype(r.kolejka.size()); ++i) {
        const Zapis& z = r.kolejka[size_t(i)];
        if (dziecko.isEmpty() && z.rodzaj == Zapis::Rodzaj::Wyczysc) {
            // Every child asked for: a waiting clearing takes that child's answers away.
            const QString c = z.o.dziecko;
            wynik.erase(std::remove_if(wynik.begin(), wynik.end(),
                                       [&](const Odpowiedz& o) { return o.dziecko == c; }),
                        wynik.end());
            continue;
        }
        if (z.rodzaj != Zapis::Rodzaj::Odpowiedz ||
            (!dziecko.isEmpty() && z.o.dziecko != dziecko) || (!bank.isEmpty() && z.o.bank != bank))
            continue;
        wynik.append(z.o);
    }
    Ustaw(ok, r.ok);
    return wynik;
}

namespace {

// A field as a spreadsheet reads it safely: one beginning with "=", "+",
// "-" or "@" would be run as a formula, so it is quoted with an apostrophe
// before it.
QString PoleCsv(const QString& pole) {
    if (!pole.isEmpty() && QStringView(u"=+-@").contains(pole.front()))
        return QStringLiteral("\"'") + QString(pole).replace(u'"', QStringLiteral("\"\"")) + u'"';
    if (!pole.contains(u',') && !pole.contains(u'"') && !pole.contains(u'\n') &&
        !pole.contains(u'\r') && pole.trimmed() == pole)
        return pole;
    return u'"' + QString(pole).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

bool ZapiszCsv(QIODevice& plik, const QList<Odpowiedz>& odpowiedzi) {
    QByteArray dane = "dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy,wybrane\r\n";
    for (const Odpowiedz& o : odpowiedzi) {
        const QStringList pola{PoleCsv(o.dziecko),
                               PoleCsv(o.bank),
                               KluczZagadki(o.zagadka),
                               PoleCsv(o.wyraz),
                               o.dobrze ? QStringLiteral("1") : QStringLiteral("0"),
                               QString::number(o.proba),
                               QString::number(o.czasMs),
                               o.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                               PoleCsv(o.wybrane)};
        dane += pola.join(u',').toUtf8() + "\r\n";
    }
    return plik.write(dane) == dane.size();
}

// The order is shared with PolaWyniku; a column added or moved here has to be changed there too.
QStringList KolumnyWynikow() {
    return {QStringLiteral("Wyraz"), QStringLiteral("Próby"), QStringLiteral("Dobrze za 1. razem"),
            QStringLiteral("Ostatnio"), QStringLiteral("Pudełko")};
}

// The picture's name becomes the plain word: "po-dusz-ka.jpg" loses its ending, then its hyphens,
// and reads "poduszka". Three right out of four tasks read "3 z 4".
QStringList PolaWyniku(const WynikWyrazu& w) {
    return {wyrazy::Wyraz(wyrazy::RdzenZNazwy(w.wyraz)), QString::number(w.proby),
            QStringLiteral("%1 z %2").arg(w.dobrzeZaPierwszym).arg(w.zadania),
            w.ostatnio.toString(QStringLiteral("dd.MM.yyyy HH:mm")), QString::number(w.pudelko)};
}

// Lines up for a font of equal letter widths, with the heading as the first line, also when there
// are no results.
QStringList TabelaWynikow(const QList<WynikWyrazu>& wyniki) {
    const QStringList naglowek = KolumnyWynikow();
    QList<QStringList> wiersze{naglowek};
    for (const WynikWyrazu& w : wyniki)
        wiersze.append(PolaWyniku(w));
    // Each column is as wide as its longest text, heading included: "Wyraz" has 5 letters, so
    // beside "poduszka" it is padded to 8. A row must not have more fields than the heading, which
    // sets the size of this list.
    QList<qsizetype> szerokosci(naglowek.size(), 0);
    for (const QStringList& w : std::as_const(wiersze))
        for (qsizetype i = 0; i < w.size(); ++i)
            szerokosci[i] = std::max(szerokosci[i], w[i].size());
    QStringList wynik;
    for (const QStringList& w : std::as_const(wiersze)) {
        QStringList pola;
        for (qsizetype i = 0; i < w.size(); ++i)
            pola << (i == 0 ? w[i].leftJustified(szerokosci[i])
                            : w[i].rightJustified(szerokosci[i]));
        wynik << pola.join(QStringLiteral("  ")).trimmed();
    }
    return wynik;
}

QList<Pomylka> Pomylki(const QList<Odpowiedz>& odpowiedzi) {
    QList<Pomylka> wynik;
    QHash<QPair<QString, QString>, qsizetype> gdzie;
    for (const Odpowiedz& o : odpowiedzi) {
        if (o.dobrze || o.zagadka == Zagadka::UlozWyraz || o.wybrane.isEmpty() ||
            o.wybrane == o.wyraz)
            continue;
        const QPair<QString, QString> klucz =
            o.wyraz < o.wybrane ? qMakePair(o.wyraz, o.wybrane) : qMakePair(o.wybrane, o.wyraz);
        const auto it = gdzie.constFind(klucz);
        if (it == gdzie.constEnd()) {
            gdzie.insert(klucz, wynik.size());
            wynik.append({o.wyraz, o.wybrane, 1});
        } else {
            ++wynik[*it].razy;
        }
    }
    std::stable_sort(wynik.begin(), wynik.end(),
                     [](const Pomylka& a, const Pomylka& b) { return a.razy > b.razy; });
    return wynik;
}

QString OpisPomylki(const Pomylka& p) {
    const auto nazwa = [](const QString& plik) { return wyrazy::Wyraz(wyrazy::RdzenZNazwy(plik)); };
    return QStringLiteral("%1 ↔ %2: %3")
        .arg(nazwa(p.pierwszy), nazwa(p.drugi), Liczebnik(p.razy, "raz", "razy", "razy"));
}

QList<WynikZagadki> WynikiZagadek(const QList<Odpowiedz>& odpowiedzi) {
    QList<WynikZagadki> wynik;
    for (const Zagadka z : WszystkieZagadki)
        wynik.append({z, 0, 0, 0});
    for (const Odpowiedz& o : odpowiedzi) {
        WynikZagadki& w = wynik[qsizetype(o.zagadka) - 1];
        ++w.proby;
        if (o.proba == 1) {
            ++w.zadania;
            if (o.dobrze)
                ++w.dobrzeZaPierwszym;
        }
    }
    return wynik;
}

QString OpisWynikuZagadki(const WynikZagadki& w) {
    if (w.zadania == 0)
        return QStringLiteral("%1: jeszcze żadnego zadania").arg(NazwaZagadki(w.zagadka));
    return QStringLiteral("%1: %2, dobrze za 1. razem %3 (%4%)")
        .arg(NazwaZagadki(w.zagadka), Liczebnik(w.zadania, "zadanie", "zadania", "zadań"))
        .arg(w.dobrzeZaPierwszym)
        .arg(qRound(100.0 * w.dobrzeZaPierwszym / w.zadania));
}

} // namespace zagadki
