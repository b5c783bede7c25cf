// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/rekord.h"

#include "wyrazy.h"
#include "zagadki/wybor.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace zagadki {

namespace {

// The schema's version, kept in the file's PRAGMA user_version.
constexpr int WersjaSchematu = 1;

// Przygotuj runs these one by one on each opening, so they carry IF NOT EXISTS and leave filled
// tables alone; changing a CREATE text therefore does not alter a table already in a file. A word
// has one row in pudelka for each puzzle it was answered in, but one row in wyniki_wyrazow for all
// of them together. Children are tied to their rows by the text of the name alone.
const char* const Schemat[] = {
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
    // The parent's view reads a child's days from this index alone, without
    // visiting the rows.
    "CREATE INDEX IF NOT EXISTS odpowiedzi_dni ON odpowiedzi (dziecko, kiedy, bank, proba, "
    "dobrze)",
    "CREATE TABLE IF NOT EXISTS pudelka ("
    " dziecko TEXT NOT NULL,"
    " bank TEXT NOT NULL,"
    " wyraz TEXT NOT NULL,"
    " zagadka TEXT NOT NULL,"
    " pudelko INTEGER NOT NULL,"
    " PRIMARY KEY (dziecko, bank, wyraz, zagadka)) WITHOUT ROWID",
    // Each word's sums over odpowiedzi, kept with every answer, so that the
    // parent's view reads one row a word instead of every answer.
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

// SQLite's result codes, as Qt gives them in nativeErrorCode().
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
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

// A write between BEGIN IMMEDIATE and COMMIT: the write lock is taken at the
// start, so two programs on one file queue up (for the busy timeout) rather
// than fail halfway; whatever is not committed is rolled back.
class Transakcja {
public:
    // A BEGIN that fails does not throw: the object then holds no transaction, and the caller has
    // to ask otwarta() before writing anything.
    explicit Transakcja(QSqlDatabase baza)
        : m_baza(baza) {
        QSqlQuery q(m_baza);
        m_otwarta = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_otwarta)
            m_blad = q.lastError();
    }
    // Reached with the transaction still open when the work gave up or COMMIT failed; after
    // zatwierdz() succeeded there is nothing to roll back.
    ~Transakcja() {
        if (m_otwarta)
            QSqlQuery(m_baza).exec(QStringLiteral("ROLLBACK"));
    }
    // Two copies would both end the same transaction, the first to go rolling back the work of the
    // other.
    Transakcja(const Transakcja&) = delete;
    Transakcja& operator=(const Transakcja&) = delete;

    bool otwarta() const { return m_otwarta; }
    const QSqlError& blad() const { return m_blad; }

    // On failure m_otwarta stays true, because SQLite can keep a transaction open after a COMMIT
    // that found the file busy; the destructor then rolls it back and the next attempt can begin
    // anew.
    bool zatwierdz() {
        QSqlQuery q(m_baza);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            m_blad = q.lastError();
            return false;
        }
        m_otwarta = false;
        return true;
    }

private:
    QSqlDatabase m_baza;
    bool m_otwarta = false;
    QSqlError m_blad;
};

// Runs a write in a transaction, again when another program held the file
// past the busy timeout. The work returns false with its error on failure.
template <typename Praca> bool ZapiszWTransakcji(QSqlDatabase baza, Praca praca) {
    // At most five attempts, 50 ms apart. The work is run again from its start each time, after a
    // rollback, so it must leave nothing changed outside the database and must not begin a
    // transaction of its own. As each BEGIN can itself wait for the busy timeout, the calling
    // thread may be held for many seconds.
    for (int proba = 0; proba < 5; ++proba) {
        QSqlError blad;
        {
            // Lives in its own block so that the rollback happens before the pause below; sleeping
            // with the lock held would keep the other program waiting too.
            Transakcja t(baza);
            if (t.otwarta() && praca(blad) && t.zatwierdz())
                return true;
            // The error of the work comes first. When it left none, the failure was in BEGIN or
            // COMMIT, and the transaction has it.
            if (blad.type() == QSqlError::NoError)
                blad = t.blad();
        }
        if (!Zajety(blad))
            return false;
        QThread::msleep(50);
    }
    return false;
}

// Hands the error out through blad, so that a lambda can simply return false and ZapiszWTransakcji
// still sees whether the file was busy.
bool Wykonaj(QSqlQuery& q, QSqlError& blad) {
    if (q.exec())
        return true;
    blad = q.lastError();
    return false;
}

// Qt keeps connections in one table by name, and adding a name a second time replaces the first
// connection. The counter gives each record its own name, also when records are made on different
// threads.
QString Polaczenie() {
    static std::atomic<int> licznik{0};
    return QStringLiteral("mirovalplus-rekord-%1").arg(++licznik);
}

} // namespace

// Gives one name to a bank whether its own folder or its "Zasoby" subfolder is passed:
// "/dane/Zasoby/" and "/dane" both become "/dane". Links are resolved when the folder exists;
// otherwise the cleaned absolute path is used. The result is the text the rows are matched by, so
// changing the rule would part a bank from its earlier results.
QString KanonicznyBank(const QString& folder) {
    const QFileInfo info(folder);
    QString sciezka = info.canonicalFilePath();
    if (sciezka.isEmpty())
        sciezka = QDir::cleanPath(info.absoluteFilePath());
    // Built anew from the cleaned path, since fileName() of a path ending in a separator is empty
    // and "Zasoby/" would not be recognised.
    const QFileInfo kanoniczny(sciezka);
    if (kanoniczny.fileName() == QStringLiteral("Zasoby")) {
        const QString nad = kanoniczny.dir().canonicalPath();
        if (!nad.isEmpty())
            return nad;
    }
    return sciezka;
}

QString Rekord::DomyslnaSciezka() {
    // The program and the bank editor share it, so not the per-program data folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/mirovalplus/postepy.sqlite");
}

// Construction does not report failure itself. With m_zapisuje false the answers go to a database
// in memory, or nowhere when the SQLite driver is missing, and notatka() tells why.
Rekord::Rekord(const QString& plik)
    : m_polaczenie(Polaczenie())
    , m_plik(plik.isEmpty() ? DomyslnaSciezka() : plik) {
    m_zapisuje = otworz(m_plik);
}

// The handle sits in an inner block because removeDatabase expects no handle of the connection to
// be alive when it is called.
Rekord::~Rekord() {
    {
        QSqlDatabase b = QSqlDatabase::database(m_polaczenie, false);
        if (b.isOpen())
            b.close();
    }
    QSqlDatabase::removeDatabase(m_polaczenie);
}

// Fetched by name at each use instead of being kept in a member, which would outlive
// removeDatabase. The false stops Qt from opening a closed connection by itself. Without a driver
// the handle is invalid: queries on it fail, so reads give their empty or default results and
// writes give false.
QSqlDatabase Rekord::baza() const {
    return QSqlDatabase::database(m_polaczenie, false);
}

namespace {

// Sets the file up for writing: write-ahead logging, the tables, the version.
// The error of the first step that failed is left in blad.
bool Przygotuj(QSqlDatabase baza, bool wPamieci, QSqlError& blad, int& wersja) {
    // The order matters: the version and the check of the contents come before anything is
    // written, so a file from a newer program or a damaged one is refused before the journal mode
    // or the tables are touched.
    QSqlQuery q(baza);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        blad = q.lastError();
        return false;
    }
    wersja = q.value(0).toInt();
    q.finish();
    // A new file has version 0 and passes. A higher version than ours is refused with blad left
    // empty; otworz recognises the case by wersja.
    if (wersja > WersjaSchematu)
        return false;
    if (!wPamieci) {
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            blad = q.lastError();
            return false;
        }
        if (q.value(0).toString() != QStringLiteral("ok")) {
            // The check itself ran without an SQL error, and only its answer tells of damage. An
            // error with the code for a corrupt file is made by hand so that Uszkodzony recognises
            // it like one reported by SQLite.
            blad = QSqlError(QString(), q.value(0).toString(), QSqlError::StatementError,
                             QString::number(SqliteCorrupt));
            return false;
        }
        q.finish();
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) {
            blad = q.lastError();
            return false;
        }
        q.finish();
        // In WAL mode a commit is safe from a killed program without waiting
        // for the disk.
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // The tables and the version are committed together: a program stopped halfway leaves neither,
    // and the next opening starts the set-up again.
    return ZapiszWTransakcji(baza, [&](QSqlError& b) {
        QSqlQuery s(baza);
        for (const char* polecenie : Schemat)
            if (!s.exec(QString::fromLatin1(polecenie))) {
                b = s.lastError();
                return false;
            }
        if (!s.exec(QStringLiteral("PRAGMA user_version=%1").arg(WersjaSchematu))) {
            b = s.lastError();
            return false;
        }
        return true;
    });
}

} // namespace

// True only when answers will be kept in the file. Each failure leaves its reason in m_powod, and
// each but the missing driver also opens a database in memory, so that the puzzles can go on
// choosing words by their boxes during the session.
bool Rekord::otworz(const QString& plik) {
    const QFileInfo info(plik);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_powod = QStringLiteral("Wyniki zagadek nie są zapisywane: brakuje sterownika bazy "
                                 "SQLite (pakiet libqt6sql6-sqlite).");
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        otworzWPamieci(QStringLiteral("Wyniki zagadek nie są zapisywane: nie można utworzyć "
                                      "folderu %1. Zagadki działają, ale wyniki tej sesji "
                                      "znikną po zamknięciu programu.")
                           .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    // A path that does not exist yet is fine, as SQLite creates the file on opening; a folder or a
    // device under that name is not.
    if (info.exists() && !info.isFile()) {
        otworzWPamieci(QStringLiteral("Wyniki zagadek nie są zapisywane: %1 nie jest plikiem. "
                                      "Zagadki działają, ale wyniki tej sesji znikną po "
                                      "zamknięciu programu.")
                           .arg(QDir::toNativeSeparators(plik)));
        return false;
    }
    // After a failure these two tell the cases apart: a version above ours, a code of damage, or
    // anything else.
    int wersja = 0;
    QSqlError blad;
    bool gotowa = false;
    {
        // The block ends the life of this handle before removeDatabase below, which must free the
        // name for otworzWPamieci to use.
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_polaczenie);
        b.setDatabaseName(plik);
        // Another program writing the same file is waited for, up to 5 s a statement.
        b.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        gotowa = b.open() && Przygotuj(b, false, blad, wersja);
        // Przygotuj leaves no error when open() already failed and it never ran, or when it
        // refused a newer version.
        if (!gotowa && blad.type() == QSqlError::NoError)
            blad = b.lastError();
        if (!gotowa)
            b.close();
    }
    if (gotowa)
        return true;
    QSqlDatabase::removeDatabase(m_polaczenie);

    if (wersja > WersjaSchematu) {
        otworzWPamieci(QStringLiteral("Wyniki zagadek nie są zapisywane: plik z wynikami %1 "
                                      "zapisała nowsza wersja programu. Zostawiono go bez "
                                      "zmian; zagadki działają, ale wyniki tej sesji znikną "
                                      "po zamknięciu programu.")
                           .arg(QDir::toNativeSeparators(plik)));
        return false;
    }
    // Comes after the connection was closed and removed, so the file is not renamed while this
    // program has it open.
    if (Uszkodzony(blad)) {
        // The damaged file is kept aside whole, with its journal, so that
        // the next start begins a new one and nothing of the old is lost.
        const QString obok =
            plik + QStringLiteral(".uszkodzony-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // QFile::rename does not overwrite an existing file. The journal files follow only when
        // the database itself moved, under its new name with the same endings, because SQLite
        // looks for them beside the database by name. Moved alone, they would take away changes
        // not yet written into it.
        const bool odlozony = QFile::rename(plik, obok);
        if (odlozony)
            for (const QString& koncowka : {QStringLiteral("-wal"), QStringLiteral("-shm")})
                if (QFileInfo::exists(plik + koncowka))
                    QFile::rename(plik + koncowka, obok + koncowka);
        otworzWPamieci(
            odlozony
                ? QStringLiteral("Wyniki zagadek nie są teraz zapisywane: plik z wynikami był "
                                 "uszkodzony. Odłożono go bez zmian jako %1. Zagadki działają; "
                                 "od następnego uruchomienia wyniki będą zapisywane w nowym "
                                 "pliku.")
                      .arg(QDir::toNativeSeparators(obok))
                : QStringLiteral("Wyniki zagadek nie są zapisywane: plik z wynikami %1 jest "
                                 "uszkodzony. Zostawiono go bez zmian; zagadki działają, ale "
                                 "wyniki tej sesji znikną po zamknięciu programu.")
                      .arg(QDir::toNativeSeparators(plik)));
        return false;
    }
    otworzWPamieci(QStringLiteral("Wyniki zagadek nie są zapisywane: nie można zapisywać w "
                                  "pliku %1. Zagadki działają, ale wyniki tej sesji znikną po "
                                  "zamknięciu programu.")
                       .arg(QDir::toNativeSeparators(plik)));
    return false;
}

// The name m_polaczenie must be free: either nothing was added under it yet or otworz removed it.
// The data lives as long as this connection. If even this fails, nothing is raised, and later
// reads come back empty while writes return false.
void Rekord::otworzWPamieci(const QString& powod) {
    m_powod = powod;
    QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_polaczenie);
    b.setDatabaseName(QStringLiteral(":memory:"));
    QSqlError blad;
    int wersja = 0;
    if (b.open())
        Przygotuj(b, true, blad, wersja);
}

// Gives the reason once, then an empty text, so a window may ask at each opening without repeating
// the message. Asking uses it up.
QString Rekord::notatka() {
    if (m_zapisuje || m_notatkaDana)
        return {};
    m_notatkaDana = true;
    return m_powod;
}

// Adds the answer, moves the word's box, updates its sums and makes sure the child is listed, in
// one transaction, so the sums cannot drift from the answers. A blank child, an empty word or a
// try below 1 is refused. True may also mean a write to memory only; notatka() tells of that.
bool Rekord::zapisz(const Odpowiedz& o) {
    if (o.dziecko.trimmed().isEmpty() || o.wyraz.isEmpty() || o.proba < 1)
        return false;
    // Taken before the transaction, so an attempt repeated after a wait still records when the
    // child answered.
    const QString kiedy = Tekst(o.kiedy.isValid() ? o.kiedy : QDateTime::currentDateTime());
    const QString zagadka = KluczZagadki(o.zagadka);
    const QString dziecko = o.dziecko.trimmed();
    QSqlDatabase b = baza();
    return ZapiszWTransakcji(b, [&](QSqlError& blad) {
        QSqlQuery q(b);
        q.prepare(QStringLiteral("INSERT INTO odpowiedzi (dziecko, bank, zagadka, wyraz, dobrze, "
                                 "proba, czas_ms, kiedy) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(dziecko);
        q.addBindValue(o.bank);
        q.addBindValue(zagadka);
        q.addBindValue(o.wyraz);
        q.addBindValue(o.dobrze ? 1 : 0);
        q.addBindValue(o.proba);
        q.addBindValue(o.czasMs);
        q.addBindValue(kiedy);
        if (!Wykonaj(q, blad))
            return false;

        // A word with no row yet counts as being in box 1, as in pudelko() below.
        int pudelko = 1;
        q.prepare(QStringLiteral("SELECT pudelko FROM pudelka WHERE dziecko = ? AND bank = ? AND "
                                 "zagadka = ? AND wyraz = ?"));
        q.addBindValue(dziecko);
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
        q.addBindValue(dziecko);
        q.addBindValue(o.bank);
        q.addBindValue(zagadka);
        q.addBindValue(o.wyraz);
        q.addBindValue(NastepnePudelko(pudelko, o.dobrze, o.proba));
        if (!Wykonaj(q, blad))
            return false;

        // Only the first try counts as a task. A word missed once and then right gives 2 tries, 1
        // task and 0 right the first time; right at once gives 1, 1 and 1.
        const bool pierwsza = o.proba == 1;
        // Must run after the box was written above, since MIN reads it back: boxes 3 and 2 in two
        // puzzles give 2, and a puzzle never answered has no row and does not count. In the update
        // a bare name is the stored row and excluded is the new one. The later time wins by text,
        // so an answer saved with an older time does not turn it back.
        q.prepare(QStringLiteral(
            "INSERT INTO wyniki_wyrazow (dziecko, bank, wyraz, proby, zadania, "
            "dobrze_za_pierwszym, ostatnio, pudelko) VALUES (?, ?, ?, 1, ?, ?, ?, "
            "(SELECT MIN(pudelko) FROM pudelka WHERE dziecko = ? AND bank = ? AND wyraz = ?)) "
            "ON CONFLICT (dziecko, bank, wyraz) DO UPDATE SET proby = proby + 1, "
            "zadania = zadania + excluded.zadania, "
            "dobrze_za_pierwszym = dobrze_za_pierwszym + excluded.dobrze_za_pierwszym, "
            "ostatnio = max(ostatnio, excluded.ostatnio), pudelko = excluded.pudelko"));
        q.addBindValue(dziecko);
        q.addBindValue(o.bank);
        q.addBindValue(o.wyraz);
        q.addBindValue(pierwsza ? 1 : 0);
        q.addBindValue(pierwsza && o.dobrze ? 1 : 0);
        q.addBindValue(kiedy);
        // The same three values once more, for the inner SELECT; the marks are filled by position.
        q.addBindValue(dziecko);
        q.addBindValue(o.bank);
        q.addBindValue(o.wyraz);
        if (!Wykonaj(q, blad))
            return false;

        // A child already listed keeps the date first written.
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO dzieci (imie, dodano) VALUES (?, ?)"));
        q.addBindValue(dziecko);
        q.addBindValue(kiedy);
        return Wykonaj(q, blad);
    });
}

// Sorted here and not in SQL, as SQLite compares bytes and would put "Łukasz" after "Zofia";
// Polish order puts it between "Lena" and "Maria". A failed query gives an empty list.
QStringList Rekord::dzieci() const {
    QStringList wynik;
    QSqlQuery q(baza());
    if (q.exec(QStringLiteral("SELECT imie FROM dzieci")))
        while (q.next())
            wynik << q.value(0).toString();
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    std::sort(wynik.begin(), wynik.end(), porzadek);
    return wynik;
}

// Spaces at the ends are dropped, as in zapisz, so both write the same name. A name already
// present is left alone and still gives true; "Ala" and "ala" are two children.
bool Rekord::dodajDziecko(const QString& imie) {
    const QString imieBezSpacji = imie.trimmed();
    if (imieBezSpacji.isEmpty())
        return false;
    QSqlDatabase b = baza();
    return ZapiszWTransakcji(b, [&](QSqlError& blad) {
        QSqlQuery q(b);
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO dzieci (imie, dodano) VALUES (?, ?)"));
        q.addBindValue(imieBezSpacji);
        q.addBindValue(Tekst(QDateTime::currentDateTime()));
        return Wykonaj(q, blad);
    });
}

// Empty when no child was ever set or the query failed. The name is not compared with the list of
// children.
QString Rekord::ostatnieDziecko() const {
    QSqlQuery q(baza());
    q.prepare(QStringLiteral("SELECT wartosc FROM ustawienia WHERE klucz = 'ostatnie_dziecko'"));
    if (q.exec() && q.next())
        return q.value(0).toString();
    return {};
}

// A failed write is not reported; the name stored before then stays.
void Rekord::ustawOstatnieDziecko(const QString& imie) {
    QSqlDatabase b = baza();
    ZapiszWTransakcji(b, [&](QSqlError& blad) {
        QSqlQuery q(b);
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO ustawienia (klucz, wartosc) VALUES "
                                 "('ostatnie_dziecko', ?)"));
        q.addBindValue(imie.trimmed());
        return Wykonaj(q, blad);
    });
}

// The child and the bank are compared as plain text with what zapisz stored, so the name has to
// come without outer spaces and the bank in the same form. A failed query gives 1 as well.
int Rekord::pudelko(const QString& dziecko, const QString& bank, Zagadka z,
                    const QString& wyraz) const {
    QSqlQuery q(baza());
    q.prepare(QStringLiteral("SELECT pudelko FROM pudelka WHERE dziecko = ? AND bank = ? AND "
                             "zagadka = ? AND wyraz = ?"));
    q.addBindValue(dziecko);
    q.addBindValue(bank);
    q.addBindValue(KluczZagadki(z));
    q.addBindValue(wyraz);
    if (q.exec() && q.next())
        return q.value(0).toInt();
    return 1;
}

// Reads the boxes of a whole bank with one query instead of one for each word. Words never
// answered in this puzzle are absent from the result, not listed with 1.
QHash<QString, int> Rekord::pudelka(const QString& dziecko, const QString& bank, Zagadka z) const {
    QHash<QString, int> wynik;
    QSqlQuery q(baza());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT wyraz, pudelko FROM pudelka WHERE dziecko = ? AND bank = ? AND zagadka = ?"));
    q.addBindValue(dziecko);
    q.addBindValue(bank);
    q.addBindValue(KluczZagadki(z));
    if (q.exec())
        while (q.next())
            wynik.insert(q.value(0).toString(), q.value(1).toInt());
    return wynik;
}

// Gives exactly one entry for each of the last `dni` days, oldest first, today included; none when
// the number is zero or less. An empty bank means the child's answers in all banks.
QList<Dzien> Rekord::dni(const QString& dziecko, const QString& bank, int dni, QDate dzis) const {
    if (!dzis.isValid())
        dzis = QDate::currentDate();
    QList<Dzien> wynik;
    if (dni <= 0)
        return wynik;
    const QDate od = dzis.addDays(-(dni - 1));
    QMap<QString, Dzien> zDanych;
    QSqlQuery q(baza());
    q.setForwardOnly(true);
    // A comparison is 1 or 0 in SQLite, so each SUM counts the rows where it holds. The bounds are
    // compared as text: for 3 days ending on 2026-03-05 they are "2026-03-03" and, excluded,
    // "2026-03-06", which takes in the whole last day.
    q.prepare(QStringLiteral("SELECT substr(kiedy, 1, 10) AS dzien, SUM(proba = 1), "
                             "SUM(proba = 1 AND dobrze) FROM odpowiedzi WHERE dziecko = ? AND "
                             "kiedy >= ? AND kiedy < ?") +
              (bank.isEmpty() ? QString() : QStringLiteral(" AND bank = ?")) +
              QStringLiteral(" GROUP BY dzien"));
    q.addBindValue(dziecko);
    q.addBindValue(od.toString(FormatDnia));
    q.addBindValue(dzis.addDays(1).toString(FormatDnia));
    // Bound under the same condition that added its mark to the query; the two must change
    // together.
    if (!bank.isEmpty())
        q.addBindValue(bank);
    if (q.exec())
        while (q.next()) {
            Dzien d;
            d.zadania = q.value(1).toInt();
            d.dobrzeZaPierwszym = q.value(2).toInt();
            zDanych.insert(q.value(0).toString(), d);
        }
    // Walks the calendar and not the rows, because a day without answers has no row; it then gets
    // a default Dzien with only its date set.
    for (QDate d = od; d <= dzis; d = d.addDays(1)) {
        Dzien dzien = zDanych.value(d.toString(FormatDnia));
        dzien.data = d;
        wynik.append(dzien);
    }
    return wynik;
}

QList<WynikWyrazu> Rekord::wynikiWyrazow(const QString& dziecko, const QString& bank) const {
    QList<WynikWyrazu> wynik;
    QSqlQuery q(baza());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT wyraz, proby, zadania, dobrze_za_pierwszym, ostatnio, "
                             "pudelko FROM wyniki_wyrazow WHERE dziecko = ? AND bank = ?"));
    q.addBindValue(dziecko);
    q.addBindValue(bank);
    if (!q.exec())
        return wynik;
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

    // Hardest first: the lowest share right the first time (compared without
    // division), then the most tries, then the name.
    std::sort(wynik.begin(), wynik.end(), [](const WynikWyrazu& a, const WynikWyrazu& b) {
        // Cross-multiplied shares: 1 of 4 against 1 of 3 gives 1·3 = 3 and 1·4 = 4, so the first
        // is harder and goes ahead. The max with 1 matters for a word with no tasks: a factor of 0
        // would make it equal to every other word, and std::sort needs a consistent order. 64 bits
        // keep the products from overflowing.
        const qint64 lewa = qint64(a.dobrzeZaPierwszym) * std::max(b.zadania, 1);
        const qint64 prawa = qint64(b.dobrzeZaPierwszym) * std::max(a.zadania, 1);
        if (lewa != prawa)
            return lewa < prawa;
        if (a.proby != b.proby)
            return a.proby > b.proby;
        return a.wyraz < b.wyraz;
    });
    return wynik;
}

// Removes the child's answers, boxes and sums in all banks, together or not at all; the child
// stays on the list. The sums must go with the answers they were made from, and without box rows
// the words start from box 1 again.
bool Rekord::wyczysc(const QString& dziecko) {
    QSqlDatabase b = baza();
    return ZapiszWTransakcji(b, [&](QSqlError& blad) {
        QSqlQuery q(b);
        for (const QString& tabela : {QStringLiteral("odpowiedzi"), QStringLiteral("pudelka"),
                                      QStringLiteral("wyniki_wyrazow")}) {
            // A table's name cannot be bound, so it is put into the text; it comes only from the
            // fixed list above.
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE dziecko = ?").arg(tabela));
            q.addBindValue(dziecko);
            if (!Wykonaj(q, blad))
                return false;
        }
        return true;
    });
}

// An empty child or bank lifts that condition, so two empty ones give the whole record. The order
// is that of saving, which can differ from the order of the times.
QList<Odpowiedz> Rekord::odpowiedzi(const QString& dziecko, const QString& bank) const {
    QList<Odpowiedz> wynik;
    QStringList warunki;
    if (!dziecko.isEmpty())
        warunki << QStringLiteral("dziecko = ?");
    if (!bank.isEmpty())
        warunki << QStringLiteral("bank = ?");
    QSqlQuery q(baza());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT dziecko, bank, zagadka, wyraz, dobrze, proba, czas_ms, kiedy "
                             "FROM odpowiedzi") +
              (warunki.isEmpty()
                   ? QString()
                   : QStringLiteral(" WHERE ") + warunki.join(QStringLiteral(" AND "))) +
              QStringLiteral(" ORDER BY id"));
    // The values follow the order in which the conditions were added above: the child, then the
    // bank.
    if (!dziecko.isEmpty())
        q.addBindValue(dziecko);
    if (!bank.isEmpty())
        q.addBindValue(bank);
    if (!q.exec())
        return wynik;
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
        wynik.append(o);
    }
    return wynik;
}

namespace {

// Quotes a field only when it needs it: one holding a comma, a quote or a line break, or with
// spaces at its ends, which some readers would drop. Inner quotes are doubled, so a"b becomes
// "a""b".
QString PoleCsv(const QString& pole) {
    if (!pole.contains(u',') && !pole.contains(u'"') && !pole.contains(u'\n') &&
        !pole.contains(u'\r') && pole.trimmed() == pole)
        return pole;
    return u'"' + QString(pole).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

// The device must already be open for writing. The text is built whole in memory as UTF-8 and
// written in one call; milliseconds are left out of the times.
bool ZapiszCsv(QIODevice& plik, const QList<Odpowiedz>& odpowiedzi) {
    QByteArray dane = "dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy\r\n";
    for (const Odpowiedz& o : odpowiedzi) {
        // In the order of the heading above. The puzzle's key and the numbers go in without
        // quoting.
        const QStringList pola{PoleCsv(o.dziecko),
                               PoleCsv(o.bank),
                               KluczZagadki(o.zagadka),
                               PoleCsv(o.wyraz),
                               o.dobrze ? QStringLiteral("1") : QStringLiteral("0"),
                               QString::number(o.proba),
                               QString::number(o.czasMs),
                               o.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
        dane += pola.join(u',').toUtf8() + "\r\n";
    }
    // Compares bytes, so a partial write counts as failure, and so does the -1 of a failed one,
    // since the heading keeps the data from being empty.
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

} // namespace zagadki
