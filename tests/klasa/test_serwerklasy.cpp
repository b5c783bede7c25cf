// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The class server against a real PostgreSQL 15 of the test's own: the
// schema and its steps, what each role may do as the server itself enforces
// it, answers sent once through crashes, partitions and many computers, a
// wrong password, hostile names, TLS, the live notice and the boxes.
#include "archiwum.h"
#include "bankitestowe.h"
#include "klasa/klient.h"
#include "klasa/nadawca.h"
#include "klasa/nasluch.h"
#include "klasa/polaczenie.h"
#include "klasa/postepyklasy.h"
#include "klasa/zestaw.h"
#include "klasatestowa.h"
#include "posrednik.h"
#include "schemat.h"
#include "serwertestowy.h"
#include "skrzynkatestowa.h"
#include "zagadki/wybor.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace klasa;

namespace {

// The school these tests register their classes, logins and children under. The raw SQL in the
// role rows and in weeksSetOfTheClass spells it out again as 'SP 1', so the constant and those
// statements have to change together.
const QString Szkola = QStringLiteral("SP 1");

// Runs the command; its exit code, standard output and error.
struct Wynik {
    // Stays -1 when the command did not finish in time or did not end by a normal exit. A test
    // that expects exit code 1 therefore cannot pass on a crash or a hang.
    int kod = -1;
    QString wyjscie;
    QString bledy;
};
// Runs the command line tool to its end and blocks the calling test meanwhile. The arguments go to
// the process as a list with no shell between, so quotes, semicolons and spaces in a child's name
// arrive unchanged. The tests that need other variables pass an environment of their own.
Wynik Polecenie(const QStringList& argumenty,
                const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    p.start(QStringLiteral(MIROVAL_KLASA_TOOL), argumenty);
    Wynik w;
    // False after 30 seconds, and also when the program could not be started at all. Both give the
    // default result, code -1 with empty texts. The wait after kill() lets the process end before
    // its QProcess is destroyed.
    if (!p.waitForFinished(30'000)) {
        p.kill();
        p.waitForFinished();
        return w;
    }
    // exitCode() has a meaning only after a normal exit, so a process ended by a signal is
    // reported as -1 instead.
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    w.bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}

// A bank of one picture, as the bank editor exports it.
bool Rozpakuj(const QString& zip, const QString& katalog, QString& blad) {
    // The unpacking step handed to PobierzBank. It opens the bank from the zip into the folder
    // given and passes the opener's error text on unchanged; publishedBankIntoTheCache looks for
    // part of that text in the message PobierzBank gives.
    const bank::WynikArchiwum w = bank::OtworzBankZPliku(zip, katalog);
    blad = w.blad;
    return w.udalo;
}

} // namespace

// One server is started for the whole run, and what a test writes stays for the tests after it. Qt
// Test runs the slots in the order they are declared, and some count on that: weekOfTheClass uses
// the bank "Wyrazy smieci" that publishedBankIntoTheCache published. Most tests that count rows
// use a child or a class of their own, so a new test should not add answers under a name that is
// counted elsewhere.
class TestSerwerKlasy : public QObject {
    Q_OBJECT

    SerwerTestowy m_serwer;
    // Kept for the life of the fixture because progressInAWindow_data already names paths in it
    // before the bank there is made, and the rows then share that one bank.
    QTemporaryDir m_tmp;

    // Reads a value from the server by plain SQL, so a test checks what was stored and not what
    // the function under test reports. The list fills the ? placeholders in their order.
    QVariant Wartosc(const QString& sql, const QVariantList& wartosci = {}) {
        return WartoscZSerwera(m_serwer, sql, wartosci);
    }
    // The number of answers stored under a child's name. The delivery tests each use an invented
    // name ("Awaria", "Sieć", "Hasło"), so a count speaks of one test's answers.
    int OdpowiedziDziecka(const QString& dziecko) {
        return OdpowiedziNaSerwerze(m_serwer, dziecko);
    }
    // A computer of the class, its password in the password file.
    void Komputer(Polaczenie& wlasciciel, const QString& login, const QString& klasa) {
        // A failed QVERIFY2 marks the running test as failed, but it returns from this helper
        // alone: the test that called it goes on to its next line.
        QString blad;
        QVERIFY2(DodajKomputerTestowy(m_serwer, wlasciciel, Szkola, login, klasa, blad),
                 qPrintable(blad));
    }
    void Nauczyciel(Polaczenie& wlasciciel, const QString& login, const QString& klasa) {
        QString blad;
        QVERIFY2(DodajNauczycielaTestowego(m_serwer, wlasciciel, Szkola, login, klasa, blad),
                 qPrintable(blad));
    }

private slots:
    // Builds two classes that mirror each other, 1a and 1b, each with a computer, a teacher, a
    // child and three answers. The second is needed as much as the first: a query that finds
    // nothing in the other class proves a rule only when there is something there to hide. The
    // classes come first, since the logins, children and answers name them.
    void initTestCase() {
        Polaczenie w;
        QString blad;
        QVERIFY2(ZalozSerwer(m_serwer, w, blad), qPrintable(blad));
        for (const char* k : {"1a", "1b"})
            QVERIFY2(DodajKlase(w.baza(), Szkola, QString::fromLatin1(k), blad), qPrintable(blad));
        Komputer(w, QStringLiteral("sala_a"), QStringLiteral("1a"));
        Komputer(w, QStringLiteral("sala_b"), QStringLiteral("1b"));
        Nauczyciel(w, QStringLiteral("pani_a"), QStringLiteral("1a"));
        Nauczyciel(w, QStringLiteral("pani_b"), QStringLiteral("1b"));
        // The symbol is checked again by childNameWithQuotesAndSql and
        // teachersQueriesSeeOnlyHerClass, so the tests between have to leave it as it is. Bartek
        // in 1b has none.
        QVERIFY(DodajDziecko(w.baza(), Szkola, QStringLiteral("1a"), QStringLiteral("Ala"),
                             QStringLiteral("🐱"), blad));
        QVERIFY(DodajDziecko(w.baza(), Szkola, QStringLiteral("1b"), QStringLiteral("Bartek"), {},
                             blad));
        // An answer in each class, sent by its own computer.
        for (const auto& [login, klasa, dziecko] :
             {std::tuple{"sala_a", "1a", "Ala"}, std::tuple{"sala_b", "1b", "Bartek"}}) {
            // A new connection for each computer, under its own login, because a computer may send
            // only for the class it was given. The three answers stored for Ala here are the 3 in
            // the total that thirtyComputersAtOnce expects.
            Polaczenie k;
            QVERIFY2(k.otworz(m_serwer.serwer(QString::fromLatin1(login))), qPrintable(k.blad()));
            QVERIFY2(WyslijOdpowiedzi(
                         k.baza(), QString::fromLatin1(klasa),
                         Odpowiedzi(QString::fromUtf8(dziecko), QString::fromLatin1(login), 3),
                         blad),
                     qPrintable(blad));
        }
    }

    // Made at the first version and stepped up, the data made at the first
    // is kept and the later version's parts are there.
    void schemaSteppedUpFromTheFirstVersion() {
        // A database of its own on the same server, so that stopping at an old version does not
        // touch the one the other tests work in.
        QVERIFY2(m_serwer.nowaBaza(QStringLiteral("kroki")), qPrintable(m_serwer.blad()));
        Polaczenie p;
        QVERIFY2(p.otworz(m_serwer.serwer({}, QStringLiteral("kroki"))), qPrintable(p.blad()));
        QString blad;
        // A database without the schema is version 0, not an error. The last argument of Inicjuj
        // below then stops the steps at version 1, where a call without it goes on to the newest.
        QCOMPARE(WersjaSchematu(p.baza(), blad), 0);
        QVERIFY2(Inicjuj(p.baza(), blad, 1), qPrintable(blad));
        QCOMPARE(WersjaSchematu(p.baza(), blad), 1);
        QSqlQuery q(p.baza());
        // to_regclass gives NULL for a table that does not exist, where naming the table in a
        // SELECT would raise an error. The test needs this to show that version 1 really lacks the
        // table a later step adds.
        QVERIFY(q.exec(QStringLiteral("SELECT to_regclass('mirovalplus.zestawy') IS NULL")) &&
                q.next());
        QVERIFY(q.value(0).toBool());
        // Written as plain SQL against the tables of version 1, before the later steps run. The
        // answer is right at the first try, so the step that fills stan_wyrazow from old answers
        // must make zle 0 and dobrze_po 1 of it.
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO mirovalplus.klasy VALUES ('s', 'k'); "
            "INSERT INTO mirovalplus.odpowiedzi (szkola, klasa, id, dziecko, bank, zagadka, wyraz, "
            "dobrze, "
            "proba, czas_ms, kiedy) VALUES ('s', 'k', gen_random_uuid(), 'Ala', 'b', 'uloz-wyraz', "
            "'kot.jpg', true, 1, 10, '2026-12-01 10:00')")));

        QVERIFY2(Inicjuj(p.baza(), blad), qPrintable(blad));
        // The number of the newest step. Adding a step to the schema means changing it here, in
        // the list of versions below and in the last check of this test.
        QCOMPARE(WersjaSchematu(p.baza(), blad), 5);
        // One query checks two things: the old answer is still counted, and zestawy now exists,
        // since the statement would fail if it did not. The new table starts with no rows.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*), (SELECT count(*) FROM mirovalplus.zestawy) "
                                      "FROM mirovalplus.odpowiedzi")) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 0);
        // The answer given at the first version counts in the word's state
        // the last step made: right the first time, box 2.
        QVERIFY(q.exec(QStringLiteral(
                    "SELECT dziecko, wyraz, zle, dobrze_po FROM mirovalplus.stan_wyrazow")) &&
                q.next());
        QCOMPARE(q.value(0).toString() + q.value(1).toString(), QStringLiteral("Alakot.jpg"));
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toInt(), 1);
        QVERIFY(q.exec(
            QStringLiteral("SELECT wersja FROM mirovalplus.wersja_schematu ORDER BY wersja")));
        QList<int> wersje;
        while (q.next())
            wersje << q.value(0).toInt();
        // Each step leaves a row of its own in wersja_schematu, also when several run in one call:
        // the second Inicjuj added 2, 3, 4 and 5 next to the 1 of the first.
        QCOMPARE(wersje, (QList<int>{1, 2, 3, 4, 5}));
        // Run again, nothing to do.
        QVERIFY2(Inicjuj(p.baza(), blad), qPrintable(blad));
        QCOMPARE(WersjaSchematu(p.baza(), blad), 5);
    }

    // What each role may do, as the server answers it: "odmowa" refused
    // with an error, "pusto" let through with no row seen or touched, "jest"
    // rows there.
    void rolesEnforcedByTheServer_data() {
        // Each row is one statement run under one login. In PostgreSQL a missing privilege on a
        // table refuses the statement, while a row policy lets a SELECT, UPDATE or DELETE run and
        // hides the rows; an INSERT that breaks a policy is an error again. That is why reading
        // another class is mostly "pusto" and writing to it "odmowa".
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("oczekiwane");
        const auto r = [](const char* nazwa, const char* login, const char* sql,
                          const char* wynik) {
            QTest::newRow(nazwa) << QString::fromLatin1(login) << QString::fromUtf8(sql)
                                 << QString::fromLatin1(wynik);
        };
        r("computer reads answers", "sala_a", "SELECT * FROM mirovalplus.odpowiedzi", "odmowa");
        r("computer reads boxes' source", "sala_a",
          "SELECT * FROM mirovalplus.odpowiedzi WHERE klasa = '1a'", "odmowa");
        // The partner of the row below: this login may read the table and finds its own class, so
        // the empty answer for 1b comes from rows being hidden.
        r("computer reads its children", "sala_a", "SELECT imie FROM mirovalplus.dzieci", "jest");
        r("computer reads another class", "sala_a",
          "SELECT imie FROM mirovalplus.dzieci WHERE klasa = '1b'", "pusto");
        // sala_b was registered in initTestCase, so there is a row to hide here; the computer is
        // not shown the other login.
        r("computer reads other computers", "sala_a",
          "SELECT rola FROM mirovalplus.komputery WHERE rola <> current_user", "pusto");
        r("computer reads teachers", "sala_a", "SELECT * FROM mirovalplus.nauczyciele", "odmowa");
        r("computer deletes a child", "sala_a", "DELETE FROM mirovalplus.dzieci", "odmowa");
        r("computer renames a child", "sala_a", "UPDATE mirovalplus.dzieci SET imie = 'X'",
          "odmowa");
        r("computer adds a child", "sala_a",
          "INSERT INTO mirovalplus.dzieci VALUES ('SP 1', '1a', 'X', '')", "odmowa");
        r("computer deletes answers", "sala_a", "DELETE FROM mirovalplus.odpowiedzi", "odmowa");
        // The child, the class and the values are of the kind the table takes, which leaves the
        // class of the sender as what is wrong with this insert.
        r("computer answers for another class", "sala_a",
          "INSERT INTO mirovalplus.odpowiedzi (szkola, klasa, id, dziecko, bank, zagadka, wyraz, "
          "dobrze, proba, "
          "czas_ms, kiedy) VALUES ('SP 1', '1b', gen_random_uuid(), 'Bartek', 'b', 'uloz-wyraz', "
          "'kot.jpg', "
          "true, 1, 1, now())",
          "odmowa");
        // The owner calls this same function with the same kind of arguments in
        // wrongPasswordKeepsTheAnswers, and there it works. What is refused here is the computer's
        // role.
        r("computer makes a login", "sala_a",
          "SELECT mirovalplus.utworz_konto('x', 'y', 'mirovalplus_komputer')", "odmowa");
        // The function that works out the boxes answers for a foreign class with no rows instead
        // of an error, so a caller cannot tell this from a child without answers.
        r("computer reads another class's boxes", "sala_a",
          "SELECT * FROM mirovalplus.pudelka('1b', 'Bartek', 'demo', 'ktory-obrazek')", "pusto");
        r("teacher reads her class's answers", "pani_a", "SELECT * FROM mirovalplus.odpowiedzi",
          "jest");
        r("teacher reads another teacher's class", "pani_a",
          "SELECT * FROM mirovalplus.odpowiedzi WHERE klasa = '1b'", "pusto");
        r("teacher sees another teacher's class", "pani_a",
          "SELECT * FROM mirovalplus.klasy WHERE klasa = '1b'", "pusto");
        // RETURNING is needed for the outcome to mean anything. A plain DELETE gives back no rows
        // even when it removed some, and the test would read that as "pusto". With it, a child
        // deleted from 1b would show up as "jest".
        r("teacher deletes another class's children", "pani_a",
          "DELETE FROM mirovalplus.dzieci WHERE klasa = '1b' RETURNING imie", "pusto");
        r("teacher adds a child to another class", "pani_a",
          "INSERT INTO mirovalplus.dzieci VALUES ('SP 1', '1b', 'X', '')", "odmowa");
        // Sets the symbol to itself: the update is a real one, returns Ala's row and counts as
        // "jest", yet leaves the symbol that later tests compare. The statements of this table are
        // carried out for good, so one that is let through must do no harm.
        r("teacher changes her child's symbol", "pani_a",
          "UPDATE mirovalplus.dzieci SET symbol = symbol WHERE imie = 'Ala' RETURNING imie",
          "jest");
        r("teacher adds answers", "pani_a",
          "INSERT INTO mirovalplus.odpowiedzi (szkola, klasa, id, dziecko, bank, zagadka, wyraz, "
          "dobrze, proba, "
          "czas_ms, kiedy) VALUES ('SP 1', '1a', gen_random_uuid(), 'Ala', 'b', 'uloz-wyraz', "
          "'kot.jpg', "
          "true, 1, 1, now())",
          "odmowa");
        r("teacher deletes answers", "pani_a", "DELETE FROM mirovalplus.odpowiedzi", "odmowa");
        r("computer publishes a bank", "sala_a",
          "INSERT INTO mirovalplus.banki (szkola, klasa, bank, archiwum) VALUES ('SP 1', '1a', "
          "'b', 'x')",
          "odmowa");
        r("computer reads another class's banks", "sala_a",
          "SELECT bank FROM mirovalplus.banki WHERE klasa = '1b'", "pusto");
        r("teacher publishes for another class", "pani_a",
          "INSERT INTO mirovalplus.banki (szkola, klasa, bank, archiwum) VALUES ('SP 1', '1b', "
          "'b', 'x')",
          "odmowa");
        // The bank's name becomes the name of a folder in a computer's cache, as
        // publishedBankIntoTheCache shows, so a name that climbs out with "../" has to be refused
        // when it is written. The class is the teacher's own here, which leaves the name as the
        // reason.
        r("teacher names a bank out of the cache", "pani_a",
          "INSERT INTO mirovalplus.banki (szkola, klasa, bank, archiwum) VALUES ('SP 1', '1a', "
          "'../x', 'x')",
          "odmowa");
        // The teacher may publish in 1a, but not give the checksum herself. This insert differs
        // from a permitted one in naming the column suma.
        r("teacher forges a bank's checksum", "pani_a",
          "INSERT INTO mirovalplus.banki (szkola, klasa, bank, archiwum, suma) VALUES ('SP 1', "
          "'1a', 'b', 'x', 'abc')",
          "odmowa");
        r("teacher sets another class's week", "pani_a",
          "INSERT INTO mirovalplus.zestawy VALUES ('SP 1', '1b', 'demo', 'x.jpg')", "odmowa");
        // The table ties a teacher's login to a class. If she could write to it, the class 1b that
        // the rows above keep from her would become her own.
        r("teacher assigns herself a class", "pani_a",
          "INSERT INTO mirovalplus.nauczyciele VALUES ('SP 1', '1b', 'pani_a')", "odmowa");
    }
    void rolesEnforcedByTheServer() {
        QFETCH(QString, login);
        QFETCH(QString, sql);
        QFETCH(QString, oczekiwane);
        Polaczenie p;
        QVERIFY2(p.otworz(m_serwer.serwer(login)), qPrintable(p.blad()));
        QSqlQuery q(p.baza());
        // The two calls tell the three outcomes apart: exec() fails on a refusal, and after a
        // successful one next() says whether a row came back. The connection is opened anew under
        // the login of the row, so the server judges each statement by that role.
        const bool udane = q.exec(sql);
        const QString wynik = !udane     ? QStringLiteral("odmowa")
                              : q.next() ? QStringLiteral("jest")
                                         : QStringLiteral("pusto");
        QCOMPARE(wynik, oczekiwane);
        // For a refusal OpisBledu has to have some text to show the user; what it says is left to
        // the tests of the single messages.
        if (!udane)
            QVERIFY2(!OpisBledu(q.lastError(), p.serwer()).isEmpty(), "a refusal is told");
    }

    // A batch sent twice, and an answer twice in one batch: each once.
    void answerSentTwiceIsKeptOnce() {
        Polaczenie k;
        QVERIFY2(k.otworz(m_serwer.serwer(QStringLiteral("sala_a"))), qPrintable(k.blad()));
        QList<OdpowiedzDoWyslania> partia =
            Odpowiedzi(QStringLiteral("Dwa razy"), QStringLiteral("dwa"), 5);
        // The copy carries the same id as the first answer. Each batch is thus 6 answers with 5
        // different ids, and sending it twice makes 12 in all, of which 5 rows may remain.
        partia << partia.first();
        QString blad;
        QVERIFY2(WyslijOdpowiedzi(k.baza(), QStringLiteral("1a"), partia, blad), qPrintable(blad));
        QVERIFY2(WyslijOdpowiedzi(k.baza(), QStringLiteral("1a"), partia, blad), qPrintable(blad));
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Dwa razy")), 5);
    }

    // An answer the server's checks would refuse (a try 0, a time below
    // zero, as a damaged record could hold) does not hold the answers behind it.
    void answerOutOfRangeDoesNotBlockTheOthers() {
        Polaczenie k;
        QVERIFY2(k.otworz(m_serwer.serwer(QStringLiteral("sala_a"))), qPrintable(k.blad()));
        QList<OdpowiedzDoWyslania> partia =
            Odpowiedzi(QStringLiteral("Zakres"), QStringLiteral("zakres"), 3);
        // The bad answer is the first of the three on purpose: if it stopped the batch, the two
        // after it would be lost with it and the count below would not reach 3.
        partia[0].odpowiedz.proba = 0;
        partia[0].odpowiedz.czasMs = -5;
        QString blad;
        QVERIFY2(WyslijOdpowiedzi(k.baza(), QStringLiteral("1a"), partia, blad), qPrintable(blad));
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Zakres")), 3);
        // The damaged answer is stored with the nearest values allowed, not dropped: try 0 became
        // 1 and the time -5 became 0, so the joined text reads "1 0". It is looked up by its id,
        // as the other two answers are valid ones.
        QCOMPARE(
            Wartosc(QStringLiteral(
                        "SELECT proba::text || ' ' || czas_ms::text FROM mirovalplus.odpowiedzi "
                        "WHERE id = CAST(? AS uuid)"),
                    {partia[0].id.toString(QUuid::WithoutBraces)})
                .toString(),
            QStringLiteral("1 0"));
    }

    // A computer sending for a class it is not given: refused, in Polish,
    // and nothing taken as sent.
    void computerOfAnotherClassIsToldSo() {
        Polaczenie k;
        QVERIFY2(k.otworz(m_serwer.serwer(QStringLiteral("sala_b"))), qPrintable(k.blad()));
        QString blad;
        // sala_b belongs to 1b, and the batch names 1a. The call must return false, because a
        // sender that took it for success would drop the answers from its outbox.
        QVERIFY(!WyslijOdpowiedzi(k.baza(), QStringLiteral("1a"),
                                  Odpowiedzi(QStringLiteral("Obca"), QStringLiteral("obca"), 2),
                                  blad));
        QVERIFY2(blad.contains(QStringLiteral("nie jest przypisany do klasy „1a”")),
                 qPrintable(blad));
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Obca")), 0);
    }

    // The server crashes (stopped -m immediate) while the sender is
    // sending, and comes back: every answer is there once, the outbox empty.
    void everyAnswerOnceAfterTheServerCrashed() {
        // Declared before the sender so that it is destroyed after it: the sender works on this
        // very outbox, as the falling count of waiting answers shows.
        SkrzynkaTestowa skrzynka;
        skrzynka.wloz(Odpowiedzi(QStringLiteral("Awaria"), QStringLiteral("awaria"), 3000));
        Nadawca::Ustawienia u{m_serwer.serwer(QStringLiteral("sala_a")), QStringLiteral("1a"), 20,
                              50, 400};
        Nadawca nadawca(skrzynka, u);
        QSignalSpy czekaja(&nadawca, &Nadawca::czekaja);
        QSignalSpy wyslane(&nadawca, &Nadawca::wyslane);
        // The 3000 answers are far more than the 200 at which the server is stopped, so the crash
        // falls while there is still much to send. The stop runs in the background, and the test
        // has to wait below for the server to be really down.
        skrzynka.poWyslaniu(200, [this] { m_serwer.zatrzymajWTle(); });
        nadawca.przypomnij();
        // Waits first for the sender to notice, then for the server to be down, and only then
        // starts it again. Restarting before the stop is complete would leave the sender without a
        // real break to recover from.
        QTRY_VERIFY_WITH_TIMEOUT(!czekaja.isEmpty(), 20'000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_serwer.dziala(), 20'000);
        // If nothing waited any more, the crash would have come after the sending and the rest of
        // the test would prove nothing.
        QVERIFY(skrzynka.ileCzeka() > 0);
        QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
        QTRY_COMPARE_WITH_TIMEOUT(skrzynka.ileCzeka(), 0, 30'000);
        QTRY_VERIFY_WITH_TIMEOUT(!wyslane.isEmpty(), 5000);
        // Exactly 3000: fewer would be answers lost with the crash, more would be a batch stored
        // twice because its confirmation was lost and it was sent again.
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Awaria")), 3000);
        QCOMPARE(skrzynka.podwojne(), 0);
    }

    // The network between the computer and the server is cut mid-sending,
    // and joined again.
    void everyAnswerOnceAfterAPartition() {
        // A relay between the sender and the server. The sender is given the relay's port in a
        // connection string written out by hand, since m_serwer.serwer() would lead it straight to
        // the server, past the point where the line is cut.
        Posrednik posrednik(quint16(m_serwer.port()));
        const quint16 port = posrednik.slucha();
        QVERIFY(port != 0);
        SkrzynkaTestowa skrzynka;
        skrzynka.wloz(Odpowiedzi(QStringLiteral("Sieć"), QStringLiteral("siec"), 3000));
        Nadawca::Ustawienia u{
            QStringLiteral("host=127.0.0.1 port=%1 dbname=mirovalplus user=sala_a sslmode=disable")
                .arg(port),
            QStringLiteral("1a"), 20, 50, 400};
        Nadawca nadawca(skrzynka, u);
        QSignalSpy czekaja(&nadawca, &Nadawca::czekaja);
        // Cuts the line from inside the sending, with most of the 3000 answers still to go. The
        // server keeps running all the time, which sets this case apart from the crash.
        skrzynka.poWyslaniu(200, [&posrednik] { posrednik.przetnij(); });
        nadawca.przypomnij();
        QTRY_VERIFY_WITH_TIMEOUT(!czekaja.isEmpty(), 20'000);
        QVERIFY2(czekaja.first().first().toString().contains(QStringLiteral("Nie można połączyć")),
                 qPrintable(czekaja.first().first().toString()));
        // Half a second with the event loop running, so that the sender's further tries meet the
        // cut line too. Answers must still be waiting afterwards, or joining the line again would
        // show nothing.
        QTest::qWait(500);
        const int przedPolaczeniem = skrzynka.ileCzeka();
        QVERIFY(przedPolaczeniem > 0);
        posrednik.polacz();
        QTRY_COMPARE_WITH_TIMEOUT(skrzynka.ileCzeka(), 0, 30'000);
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Sieć")), 3000);
        QCOMPARE(skrzynka.podwojne(), 0);
    }

    // 30 computers at once, each with answers of its own and the same 20
    // answers every one of them sends.
    void thirtyComputersAtOnce() {
        // A process still running when the test ends here is ended with it.
        struct Procesy : QList<QProcess*> {
            // QVERIFY and QCOMPARE leave the test function at once on a failure. Without this
            // destructor the QProcess objects would leak, and senders still running would go on
            // adding answers to the server that the later tests count in.
            ~Procesy() {
                for (QProcess* p : *this) {
                    p->kill();
                    p->waitForFinished(5000);
                    delete p;
                }
            }
        } procesy;
        for (int i = 0; i < 30; ++i) {
            auto* p = new QProcess;
            // What a sender process writes to its standard error appears in the output of this
            // test, which is where a failed exit code gets its explanation.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(MIROVAL_NADAWCA_PROCES),
                     {m_serwer.serwer(QStringLiteral("sala_a")), QStringLiteral("1a"),
                      QStringLiteral("komputer%1").arg(i), QStringLiteral("20"),
                      QStringLiteral("20"), QStringLiteral("50")});
            procesy << p;
        }
        // All 30 were started in the loop above, so waiting for them one after another does not
        // make them run in turn. The 90 seconds are the limit for each wait, not for the whole
        // loop.
        for (QProcess* p : procesy) {
            QVERIFY(p->waitForFinished(90'000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Ala has 3 answers from initTestCase and 20 from each of the 30 computers, 603 together.
        // Ola's 20 are the shared ones: sent 30 times over, 600 in all, and still 20 rows. A test
        // placed before this one must not add answers for either name.
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Ala")), 3 + 30 * 20);
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Ola")), 20);
    }

    // A wrong password: a clear Polish line without the password, the
    // answers kept; once the password file is right, they go.
    void wrongPasswordKeepsTheAnswers() {
        Polaczenie w;
        QVERIFY(w.otworz(m_serwer.serwer()));
        // A login made for this test, because its password is about to be spoiled; sala_a is
        // needed intact by the tests that follow.
        Komputer(w, QStringLiteral("sala_c"), QStringLiteral("1a"));
        const QString zle = QStringLiteral("ZleHaslo4242");
        // The account on the server keeps its password and only the password file changes, as if
        // someone had mistyped the line on the computer.
        m_serwer.ustawHaslo(QStringLiteral("sala_c"), zle);
        SkrzynkaTestowa skrzynka;
        skrzynka.wloz(Odpowiedzi(QStringLiteral("Hasło"), QStringLiteral("haslo"), 30));
        Nadawca::Ustawienia u{m_serwer.serwer(QStringLiteral("sala_c")), QStringLiteral("1a"), 10,
                              50, 100};
        Nadawca nadawca(skrzynka, u);
        QSignalSpy czekaja(&nadawca, &Nadawca::czekaja);
        nadawca.przypomnij();
        QTRY_VERIFY_WITH_TIMEOUT(!czekaja.isEmpty(), 10'000);
        const QString powod = czekaja.first().first().toString();
        QVERIFY2(powod.contains(QStringLiteral("nie przyjął hasła")), qPrintable(powod));
        // The wrong password is an unusual word, so finding it in the message could not be a
        // coincidence. The message may be shown on a screen in the classroom.
        QVERIFY(!powod.contains(zle));
        QCOMPARE(skrzynka.ileCzeka(), 30);

        // The right password back in the file: the next try sends them.
        const QString haslo = NoweHaslo();
        QSqlQuery q(w.baza());
        // The password that Komputer gave the login is not known here, so the owner sets a new one
        // by calling utworz_konto for the login that already exists. The server and the file then
        // agree again.
        q.prepare(
            QStringLiteral("SELECT mirovalplus.utworz_konto('sala_c', ?, 'mirovalplus_komputer')"));
        q.addBindValue(haslo);
        QVERIFY(q.exec());
        m_serwer.ustawHaslo(QStringLiteral("sala_c"), haslo);
        // The sender is not reminded again: its own next try must read the corrected password file
        // and deliver all 30.
        QTRY_COMPARE_WITH_TIMEOUT(skrzynka.ileCzeka(), 0, 10'000);
        QCOMPARE(OdpowiedziDziecka(QStringLiteral("Hasło")), 30);
    }

    // The command cannot reach the server: exit code 1 and a Polish line,
    // no password in it.
    void commandThatCannotReachTheServer_data() {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("wiadomosc");
        // The word Sekret99 stands in the connection string of each row. The test then looks for
        // it in both outputs, so a message that repeats the string is caught.
        QTest::newRow("no server on the port")
            << QStringLiteral("host=127.0.0.1 port=1 dbname=x user=y password=Sekret99")
            << QStringLiteral("Nie można połączyć się z serwerem klasy");
        QTest::newRow("wrong password") << QStringLiteral("user=pani_a password=Sekret99")
                                        << QStringLiteral("nie przyjął hasła");
        // The quote is not closed, so the string cannot be parsed and no connection is tried. The
        // word is placed inside the broken part, the piece that a parser's message would be likely
        // to repeat.
        QTest::newRow("not a connection string")
            << QStringLiteral("host='Sekret99") << QStringLiteral("nie da się odczytać");
    }
    void commandThatCannotReachTheServer() {
        QFETCH(QString, serwer);
        QFETCH(QString, wiadomosc);
        // The row for the wrong password holds just the user and the password, since the address
        // of the test server is known only at run time. It is put in place of "user=wlasciciel" in
        // the real string, which keeps the host, port and database. A password in the string is
        // used before the one in the password file.
        if (serwer.startsWith(QLatin1String("user=")))
            serwer = m_serwer.serwer().replace(QStringLiteral("user=wlasciciel"), serwer);
        const Wynik w = Polecenie({QStringLiteral("progress"), QStringLiteral("1a"),
                                   QStringLiteral("--tekst"), QStringLiteral("--serwer"), serwer});
        QCOMPARE(w.kod, 1);
        QVERIFY2(w.bledy.contains(wiadomosc), qPrintable(w.bledy));
        QVERIFY(!w.bledy.contains(QStringLiteral("Sekret99")));
        QVERIFY(!w.wyjscie.contains(QStringLiteral("Sekret99")));
    }

    // A child's name with quotes and SQL in it is a name like any other.
    void childNameWithQuotesAndSql() {
        // Holds a single quote, a double quote, a closing bracket, a statement and a comment sign,
        // to end the text early wherever it might be pasted into SQL. It goes in through the
        // command as the owner and is read back under a computer's login, so both the writing and
        // the reading are tried.
        const QString imie = QStringLiteral("O'Brien\"); DROP TABLE mirovalplus.dzieci; --");
        const Wynik w = Polecenie({QStringLiteral("add-child"), QStringLiteral("1a"), imie,
                                   QStringLiteral("--symbol"), QStringLiteral("🦊"),
                                   QStringLiteral("--serwer"), m_serwer.serwer()});
        QVERIFY2(w.kod == 0, qPrintable(w.bledy));
        Polaczenie k;
        QVERIFY(k.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        QList<Dziecko> dzieci;
        QString blad;
        QVERIFY2(CzytajDzieci(k.baza(), QStringLiteral("1a"), dzieci, blad), qPrintable(blad));
        QStringList imiona;
        for (const Dziecko& d : dzieci)
            imiona << d.imie + QLatin1Char('|') + d.symbol;
        QVERIFY2(imiona.contains(imie + QStringLiteral("|🦊")),
                 qPrintable(imiona.join(QLatin1Char(','))));
        // Ala still being there, with her symbol, shows that the table was not dropped or emptied
        // by the name.
        QVERIFY(imiona.contains(QStringLiteral("Ala|🐱")));
    }

    // A class list from a CSV file: all its children, or none when a line is wrong.
    void childrenImportedFromCsv() {
        QTemporaryDir d;
        const QString dobry = d.filePath(QStringLiteral("dobry.csv"));
        const QString zly = d.filePath(QStringLiteral("zly.csv"));
        QFile f(dobry);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Several cases in one file: a byte order mark, a heading, CRLF and LF line ends, a comma
        // inside quotes, an empty symbol, a blank line and a name with no second column. The
        // heading and the blank line are not children, so three remain. The file is closed before
        // the command opens it, so that all of it is on the disk.
        f.write("\xEF\xBB\xBFimię,symbol\r\nZosia,🐰\r\n\"Kowalski, Jan\",\r\n\r\nOla\n");
        f.close();
        QFile g(zly);
        QVERIFY(g.open(QIODevice::WriteOnly));
        // The first line is a good one and the quote opened in the second is not closed. Piotr
        // must not be stored although he was read before the error.
        g.write("Piotr\n\"Niedomknięty,🐸\n");
        g.close();
        Polaczenie w;
        QVERIFY(w.otworz(m_serwer.serwer()));
        QString blad;
        QVERIFY(DodajKlase(w.baza(), Szkola, QStringLiteral("3c"), blad));

        // The bad file goes first, while the class 3c is still empty: zero children afterwards
        // then means that nothing of the file was kept. After the good file the count would be 3
        // either way.
        Wynik r = Polecenie({QStringLiteral("import-children"), QStringLiteral("3c"), zly,
                             QStringLiteral("--serwer"), m_serwer.serwer()});
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.bledy.contains(QStringLiteral("wierszu 2")), qPrintable(r.bledy));
        QCOMPARE(
            Wartosc(QStringLiteral("SELECT count(*) FROM mirovalplus.dzieci WHERE klasa = '3c'"))
                .toInt(),
            0);

        r = Polecenie({QStringLiteral("import-children"), QStringLiteral("3c"), dobry,
                       QStringLiteral("--serwer"), m_serwer.serwer()});
        QVERIFY2(r.kod == 0, qPrintable(r.bledy));
        // The whole class in one text, each child as name:symbol in order of name. "Kowalski, Jan"
        // kept his comma and lost the quotes, and he and Ola have an empty symbol, not a NULL,
        // which would drop them from string_agg.
        QCOMPARE(
            Wartosc(QStringLiteral("SELECT string_agg(imie || ':' || symbol, ';' ORDER BY imie) "
                                   "FROM mirovalplus.dzieci WHERE klasa = '3c'"))
                .toString(),
            QStringLiteral("Kowalski, Jan:;Ola:;Zosia:🐰"));
    }

    // The line add-computer prints is the one that lets the computer in.
    void addComputerPrintsItsPasswordLine() {
        const Wynik w =
            Polecenie({QStringLiteral("add-computer"), QStringLiteral("sala_d"),
                       QStringLiteral("1a"), QStringLiteral("--serwer"), m_serwer.serwer()});
        QVERIFY2(w.kod == 0, qPrintable(w.bledy));
        // The line has the form of a PostgreSQL password file: host, port, database, user,
        // password. Exactly five parts also means that no field has a colon in it, the generated
        // password included, so it needs no escaping.
        const QStringList pola = w.wyjscie.trimmed().split(QLatin1Char(':'));
        QCOMPARE(pola.size(), 5);
        QCOMPARE(pola.mid(0, 4),
                 (QStringList{QStringLiteral("127.0.0.1"), QString::number(m_serwer.port()),
                              QStringLiteral("mirovalplus"), QStringLiteral("sala_d")}));
        // Puts the printed password to use. Logging in with it shows that the line is right, and
        // reading the children of 1a shows that the computer was given its class as well.
        m_serwer.ustawHaslo(QStringLiteral("sala_d"), pola.at(4));
        Polaczenie k;
        QVERIFY2(k.otworz(m_serwer.serwer(QStringLiteral("sala_d"))), qPrintable(k.blad()));
        QList<Dziecko> dzieci;
        QString blad;
        QVERIFY2(CzytajDzieci(k.baza(), QStringLiteral("1a"), dzieci, blad), qPrintable(blad));
        QVERIFY(!dzieci.isEmpty());
    }

    // TLS with the school's own certificate authority: verify-full takes
    // the server under the names of its certificate, and refuses a server
    // whose certificate another authority signed.
    void tlsVerifyFull_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("naszeCA");
        QTest::addColumn<bool>("wpuszczony");
        // verify-full compares the host asked for with the names in the certificate, so the
        // server's certificate has to carry both localhost and 127.0.0.1. The third row uses a
        // name that matches and changes just the authority.
        QTest::newRow("by name") << QStringLiteral("localhost") << true << true;
        QTest::newRow("by address") << QStringLiteral("127.0.0.1") << true << true;
        QTest::newRow("another authority") << QStringLiteral("localhost") << false << false;
    }
    void tlsVerifyFull() {
        QFETCH(QString, host);
        QFETCH(bool, naszeCA);
        QFETCH(bool, wpuszczony);
        QString ca = m_serwer.certyfikatCA();
        QTemporaryDir obce;
        // Makes a valid authority that has nothing to do with the server's certificate. An absent
        // or unreadable file would be refused as well, but for another reason. The option -nodes
        // leaves the key without a passphrase, so openssl does not stop to ask for one.
        if (!naszeCA) {
            ca = obce.filePath(QStringLiteral("obce.crt"));
            QProcess p;
            p.start(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-subj"), QStringLiteral("/CN=obce"), QStringLiteral("-keyout"),
                     obce.filePath(QStringLiteral("obce.key")), QStringLiteral("-out"), ca});
            QVERIFY(p.waitForFinished(30'000) && p.exitCode() == 0);
        }
        Polaczenie k;
        const bool otwarte =
            k.otworz(QStringLiteral("host=%1 port=%2 dbname=mirovalplus user=sala_a "
                                    "sslmode=verify-full sslrootcert=%3")
                         .arg(host)
                         .arg(m_serwer.port())
                         .arg(ca));
        QCOMPARE(otwarte, wpuszczony);
        if (!otwarte) {
            QVERIFY2(k.blad().contains(QStringLiteral("certyfikatu")), qPrintable(k.blad()));
            return;
        }
        // Asks the server about this very session, so the encryption is confirmed from the other
        // end and not just assumed from a connection that opened.
        QSqlQuery q(k.baza());
        QVERIFY(
            q.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")) &&
            q.next());
        QVERIFY(q.value(0).toBool());
    }

    // The teacher's live view hears of a new answer of her class within two
    // seconds, and of none of another class.
    void liveViewHearsANewAnswer() {
        // Listening starts before either answer is sent, so that the notice of the new answer
        // cannot come too early to be heard.
        Nasluch nasluch;
        QString blad;
        QVERIFY2(
            nasluch.sluchaj(m_serwer.serwer(QStringLiteral("pani_a")), QStringLiteral("1a"), blad),
            qPrintable(blad));
        QSignalSpy nowe(&nasluch, &Nasluch::nowaOdpowiedz);
        Polaczenie b, a;
        QVERIFY(b.otworz(m_serwer.serwer(QStringLiteral("sala_b"))));
        QVERIFY(a.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        const QList<OdpowiedzDoWyslania> obca =
            Odpowiedzi(QStringLiteral("Bartek"), QStringLiteral("na-zywo-b"), 1);
        const QList<OdpowiedzDoWyslania> nasza =
            Odpowiedzi(QStringLiteral("Ala"), QStringLiteral("na-zywo-a"), 1);
        // The answer of the other class goes first. If its notice came through, it would normally
        // arrive before ours, and then the id compared below would be the wrong one or the count
        // would pass 1.
        QVERIFY2(WyslijOdpowiedzi(b.baza(), QStringLiteral("1b"), obca, blad), qPrintable(blad));
        QVERIFY2(WyslijOdpowiedzi(a.baza(), QStringLiteral("1a"), nasza, blad), qPrintable(blad));
        QTRY_COMPARE_WITH_TIMEOUT(nowe.size(), 1, 2000);
        QCOMPARE(nowe.first().first().value<QUuid>(), nasza.first().id);
        // Another teacher cannot listen to this class.
        Nasluch obcy;
        QVERIFY(
            !obcy.sluchaj(m_serwer.serwer(QStringLiteral("pani_b")), QStringLiteral("1a"), blad));
    }

    // The boxes the server works out: written-out cases, then random runs
    // against the local rule of the puzzles.
    void boxesFromTheChildsAnswers_data() {
        QTest::addColumn<QString>("przebieg"); // d: right the first time, p: right later, z: wrong
        QTest::addColumn<int>("pudelko");
        // A word starts in box 1. A first-try success moves it one box up, so "ddd" ends in 4, and
        // eight of them stop at 5, the top box.
        QTest::newRow("right once") << QStringLiteral("d") << 2;
        QTest::newRow("right three times") << QStringLiteral("ddd") << 4;
        QTest::newRow("up to the top") << QStringLiteral("dddddddd") << 5;
        QTest::newRow("wrong") << QStringLiteral("ddz") << 1;
        QTest::newRow("right after a wrong") << QStringLiteral("ddzp") << 1;
        // Step by step: d moves the word from 1 to 2, z drops it to 1, p leaves it at 1, and the
        // two d take it to 2 and 3. A success at a later try does not move a word up.
        QTest::newRow("up again after a wrong") << QStringLiteral("dzpdd") << 3;
        QTest::newRow("right later only") << QStringLiteral("pp") << 1;
    }
    void boxesFromTheChildsAnswers() {
        QFETCH(QString, przebieg);
        QFETCH(int, pudelko);
        // The name of the row is part of the child's name, so each row starts with a child who has
        // no answers and its boxes do not depend on the rows before.
        const QString dziecko =
            QStringLiteral("Pudełka ") + QString::fromLatin1(QTest::currentDataTag());
        Polaczenie a;
        QVERIFY(a.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        QList<OdpowiedzDoWyslania> lista;
        const QDateTime t0(QDate(2026, 12, 1), QTime(8, 0));
        // Goes from the last answer to the first, while the time still follows the position: the
        // answer at i was given i seconds after t0. The list is therefore in the reverse of the
        // order the server must use. Only "d" gets try 1; "p" and "z" both get try 2 and differ in
        // being right or wrong.
        for (qsizetype i = przebieg.size() - 1; i >= 0; --i) {
            OdpowiedzDoWyslania o;
            o.id = QUuid::createUuid();
            o.odpowiedz = {dziecko,
                           QStringLiteral("demo"),
                           zagadki::Zagadka::UlozWyraz,
                           QStringLiteral("ko-tek.jpg"),
                           przebieg.at(i) != QLatin1Char('z'),
                           przebieg.at(i) == QLatin1Char('d') ? 1 : 2,
                           100,
                           t0.addSecs(i),
                           {}};
            lista << o;
        }
        // In two transactions, the later half first, as from a computer that
        // was away: the server orders them by when they were given.
        QString blad;
        // For "ddz" the half is 1: the wrong answer goes first, and the two right ones, given
        // earlier, follow. Counted as they arrive they would end in box 3; by the time they were
        // given the word ends in box 1. For "d" the half is 0, so the first batch is empty and has
        // to succeed too.
        const qsizetype pol = lista.size() / 2;
        QVERIFY2(WyslijOdpowiedzi(a.baza(), QStringLiteral("1a"), lista.mid(0, pol), blad),
                 qPrintable(blad));
        QVERIFY2(WyslijOdpowiedzi(a.baza(), QStringLiteral("1a"), lista.mid(pol), blad),
                 qPrintable(blad));
        QHash<QString, int> pudelka;
        QVERIFY2(CzytajPudelka(a.baza(), QStringLiteral("1a"), dziecko, QStringLiteral("demo"),
                               zagadki::Zagadka::UlozWyraz, pudelka, blad),
                 qPrintable(blad));
        QCOMPARE(pudelka.value(QStringLiteral("ko-tek.jpg")), pudelko);
        // Another puzzle has boxes of its own.
        QVERIFY(CzytajPudelka(a.baza(), QStringLiteral("1a"), dziecko, QStringLiteral("demo"),
                              zagadki::Zagadka::KtoryWyraz, pudelka, blad));
        // The map still held the box read just before, so an empty one also shows that
        // CzytajPudelka clears what it is given.
        QVERIFY(pudelka.isEmpty());
    }
    void boxesAgreeWithTheLocalRule() {
        Polaczenie a;
        QVERIFY(a.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        // A fixed seed gives the same answers and batches on each run, so a disagreement can be
        // repeated.
        QRandomGenerator los(29);
        QList<OdpowiedzDoWyslania> lista;
        QHash<QString, int> lokalne;
        const QDateTime t0(QDate(2026, 12, 2), QTime(8, 0));
        for (int i = 0; i < 400; ++i) {
            const QString wyraz = QStringLiteral("w%1.jpg").arg(los.bounded(12));
            const bool dobrze = los.bounded(3) != 0;
            const int proba = 1 + los.bounded(2);
            // The expected box, worked out by the puzzles' own function as the answers are drawn.
            // A word not seen yet starts from box 1. With 400 answers over 12 words, about two in
            // three of them right, each word goes up and falls back many times.
            lokalne[wyraz] = zagadki::NastepnePudelko(lokalne.value(wyraz, 1), dobrze, proba);
            // The times lie one millisecond apart. They have to differ and rise, since the server
            // puts the answers in order by when they were given and the local rule took them in
            // the order of this loop.
            lista << OdpowiedzDoWyslania{QUuid::createUuid(),
                                         {QStringLiteral("Los"),
                                          QStringLiteral("demo"),
                                          zagadki::Zagadka::KtoryObrazek,
                                          wyraz,
                                          dobrze,
                                          proba,
                                          10,
                                          t0.addMSecs(i),
                                          {}}};
        }
        // In batches of random sizes, in order: each batch steps on the
        // state the ones before left.
        QString blad;
        // A batch has between 1 and 30 answers. mid() cuts the last one short at the end of the
        // list, and the loop ends once the position has reached or passed the size.
        for (qsizetype od = 0; od < lista.size();) {
            const qsizetype ile = 1 + los.bounded(30);
            QVERIFY2(WyslijOdpowiedzi(a.baza(), QStringLiteral("1a"), lista.mid(od, ile), blad),
                     qPrintable(blad));
            od += ile;
        }
        QHash<QString, int> serwer;
        QVERIFY2(CzytajPudelka(a.baza(), QStringLiteral("1a"), QStringLiteral("Los"),
                               QStringLiteral("demo"), zagadki::Zagadka::KtoryObrazek, serwer,
                               blad),
                 qPrintable(blad));
        // Compares the words as well as the boxes, so a word on one side alone would fail too.
        QCOMPARE(serwer, lokalne);
    }

    // The week's set: written by the class's teacher, read by its
    // computers, nothing of it seen by another class, refused to another
    // teacher; through the commands as well.
    void weeksSetOfTheClass() {
        Polaczenie pani, obca, komputer, inny;
        QVERIFY(pani.otworz(m_serwer.serwer(QStringLiteral("pani_a"))));
        QVERIFY(obca.otworz(m_serwer.serwer(QStringLiteral("pani_b"))));
        QVERIFY(komputer.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        QVERIFY(inny.otworz(m_serwer.serwer(QStringLiteral("sala_b"))));
        QString blad;
        const QString bank = QStringLiteral("demo");
        // The first set has a word given twice and a blank one. Saving it must not fail on them,
        // although the words themselves are read only after the second set has replaced it.
        QVERIFY2(ZapiszZestaw(pani.baza(), QStringLiteral("1a"), bank,
                              {QStringLiteral("pi-es.jpg"), QStringLiteral("ko-tek.jpg"),
                               QStringLiteral("pi-es.jpg"), QStringLiteral(" ")},
                              blad),
                 qPrintable(blad));
        // A new set replaces the old one.
        QVERIFY2(ZapiszZestaw(pani.baza(), QStringLiteral("1a"), bank,
                              {QStringLiteral("pi-es.jpg"), QStringLiteral("do-mek.jpg")}, blad),
                 qPrintable(blad));
        QStringList wyrazy;
        QVERIFY2(CzytajZestaw(komputer.baza(), QStringLiteral("1a"), bank, wyrazy, blad),
                 qPrintable(blad));
        // ko-tek.jpg from the first set is gone, and the rest comes back sorted, not in the order
        // it was written: do-mek before pi-es.
        QCOMPARE(wyrazy, (QStringList{QStringLiteral("do-mek.jpg"), QStringLiteral("pi-es.jpg")}));
        // For another class's computer this is a success with an empty list, not an error. The
        // list still held two words, so the call must also have cleared it.
        QVERIFY(CzytajZestaw(inny.baza(), QStringLiteral("1a"), bank, wyrazy, blad));
        QVERIFY(wyrazy.isEmpty());
        QVERIFY(!ZapiszZestaw(obca.baza(), QStringLiteral("1a"), bank, {QStringLiteral("x.jpg")},
                              blad));
        QVERIFY2(blad.contains(QStringLiteral("nie jest klasą tego nauczyciela")),
                 qPrintable(blad));
        // Written around the function, straight into the table: the server refuses.
        QSqlQuery q(obca.baza());
        // ZapiszZestaw could refuse by a check in the program alone. This insert goes past it and
        // shows that the database keeps the same rule for a client that does not use the function.
        QVERIFY(!q.exec(QStringLiteral(
            "INSERT INTO mirovalplus.zestawy VALUES ('SP 1', '1a', 'demo', 'x.jpg')")));
        QSqlQuery k(komputer.baza());
        QVERIFY(!k.exec(QStringLiteral("DELETE FROM mirovalplus.zestawy")));

        // The set written here stays on the bank "demo" after the test; weekOfTheClass starts by
        // clearing it. The output of the second command is compared whole, because a script may
        // read it: one word to a line and nothing else.
        const Wynik ustaw = Polecenie({QStringLiteral("week-set"), QStringLiteral("1a"), bank,
                                       QStringLiteral("ko-tek.jpg"), QStringLiteral("--serwer"),
                                       m_serwer.serwer(QStringLiteral("pani_a"))});
        QVERIFY2(ustaw.kod == 0, qPrintable(ustaw.bledy));
        const Wynik czytaj =
            Polecenie({QStringLiteral("week"), QStringLiteral("1a"), bank,
                       QStringLiteral("--serwer"), m_serwer.serwer(QStringLiteral("sala_a"))});
        QVERIFY2(czytaj.kod == 0, qPrintable(czytaj.bledy));
        QCOMPARE(czytaj.wyjscie, QStringLiteral("ko-tek.jpg\n"));
    }

    // A published bank comes into a computer's cache once, a damaged or
    // hostile one is refused with the old copy kept, and a new version is
    // taken when the teacher publishes again.
    void publishedBankIntoTheCache_data() {
        QTest::addColumn<QString>("zepsucie");
        QTest::addColumn<QString>("powod");
        QTest::newRow("not a zip") << QStringLiteral("smieci") << QString();
        QTest::newRow("a name out of the folder")
            << QStringLiteral("wyjscie") << QStringLiteral("..");
    }
    void publishedBankIntoTheCache() {
        QFETCH(QString, zepsucie);
        QFETCH(QString, powod);
        QTemporaryDir tmp;
        // Two banks with the same file name inside and pictures of different colours, so the bytes
        // of kot.jpg tell which version lies in the cache. ZipBanku leaves the unpacked folder
        // next to the zip, and the test compares with the picture there.
        const QString pierwszy = ZipBanku(tmp, QStringLiteral("pierwszy"), qRgb(200, 0, 0));
        const QString drugi = ZipBanku(tmp, QStringLiteral("drugi"), qRgb(0, 0, 200));
        QVERIFY(!pierwszy.isEmpty() && !drugi.isEmpty());
        Polaczenie pani, komputer, inny;
        QVERIFY(pani.otworz(m_serwer.serwer(QStringLiteral("pani_a"))));
        QVERIFY(komputer.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        QVERIFY(inny.otworz(m_serwer.serwer(QStringLiteral("sala_b"))));
        // The row's word is part of the bank's name, so each row starts at version 1 with nothing
        // in the cache. The bank "Wyrazy smieci" stays published and weekOfTheClass relies on it.
        const QString bank = QStringLiteral("Wyrazy ") + zepsucie;
        QString blad;
        int wersja = 0;
        QVERIFY2(OpublikujBank(pani.baza(), QStringLiteral("1a"), bank, pierwszy, wersja, blad),
                 qPrintable(blad));
        QCOMPARE(wersja, 1);
        const QString pamiec = tmp.filePath(QStringLiteral("pamiec"));
        BankWPamieci b;
        QVERIFY2(
            PobierzBank(komputer.baza(), QStringLiteral("1a"), bank, pamiec, Rozpakuj, b, blad),
            qPrintable(blad));
        QVERIFY(b.nowy);
        const QString kot = pamiec + u'/' + bank + QStringLiteral("/Zasoby/kot.jpg");
        const QByteArray kotPierwszy =
            Czytaj(tmp.filePath(QStringLiteral("pierwszy/Zasoby/kot.jpg")));
        QCOMPARE(Czytaj(kot), kotPierwszy);
        QVERIFY(
            PobierzBank(komputer.baza(), QStringLiteral("1a"), bank, pamiec, Rozpakuj, b, blad));
        QVERIFY2(!b.nowy, "a current copy is not fetched again");
        // Another class's computer gets nothing.
        QVERIFY(!PobierzBank(inny.baza(), QStringLiteral("1a"), bank,
                             tmp.filePath(QStringLiteral("inna")), Rozpakuj, b, blad));

        // The damaged or hostile file, published: refused, the copy kept.
        QByteArray zle = Czytaj(drugi);
        if (zepsucie == QLatin1String("smieci"))
            zle = QByteArray(5000, 'x');
        else
            zle.replace("Zasoby/kot.jpg", "../../../a.jpg"); // same length, in both headers
        const QString plikZly = tmp.filePath(QStringLiteral("zly.zip"));
        {
            // The inner block closes the file, and so writes out what is buffered, before
            // OpublikujBank reads it.
            QFile f(plikZly);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(zle);
        }
        // Publishing succeeds and the version rises to 2 even for this file. It is the computer
        // fetching the bank that checks the contents, so the refusal is expected from PobierzBank.
        QVERIFY2(OpublikujBank(pani.baza(), QStringLiteral("1a"), bank, plikZly, wersja, blad),
                 qPrintable(blad));
        QCOMPARE(wersja, 2);
        QVERIFY(
            !PobierzBank(komputer.baza(), QStringLiteral("1a"), bank, pamiec, Rozpakuj, b, blad));
        QVERIFY2(blad.contains(QStringLiteral("nie przeszedł sprawdzenia")) && blad.contains(powod),
                 qPrintable(blad));
        QCOMPARE(Czytaj(kot), kotPierwszy);
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("a.jpg"))));
        // The cache holds the bank's folder and beside it a hidden file ".name.suma", and nothing
        // else: no half-unpacked folder may stay behind after a refusal. QDir::Hidden is needed
        // for the listing to show the dot file and any hidden leftovers.
        QCOMPARE(QDir(pamiec).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QLatin1Char('.') + bank + QStringLiteral(".suma"), bank}));

        // A good new version is taken, through the command.
        const Wynik r = Polecenie({QStringLiteral("publish-bank"), QStringLiteral("1a"), drugi,
                                   QStringLiteral("--bank"), bank, QStringLiteral("--serwer"),
                                   m_serwer.serwer(QStringLiteral("pani_a"))});
        QVERIFY2(r.kod == 0, qPrintable(r.bledy));
        QVERIFY2(r.wyjscie.contains(QStringLiteral("wersja 3")), qPrintable(r.wyjscie));
        const Wynik pobierz =
            Polecenie({QStringLiteral("fetch-bank"), QStringLiteral("1a"), bank, pamiec,
                       QStringLiteral("--serwer"), m_serwer.serwer(QStringLiteral("sala_a"))});
        QVERIFY2(pobierz.kod == 0, qPrintable(pobierz.bledy));
        // The refusal of version 2 must not keep the computer on the old copy: version 3 replaces
        // it, and the picture is now that of the second bank.
        QCOMPARE(Czytaj(kot), Czytaj(tmp.filePath(QStringLiteral("drugi/Zasoby/kot.jpg"))));
        QVERIFY(Czytaj(kot) != kotPierwszy);
    }

    // The class's week as a computer reads it: the bank the teacher chose a
    // set on last, and the published bank to play (the set's when it is
    // published, the last published when no set is chosen).
    void weekOfTheClass() {
        QTemporaryDir tmp;
        const QString zip = ZipBanku(tmp, QStringLiteral("tydzien"), qRgb(0, 150, 0));
        QVERIFY(!zip.isEmpty());
        Polaczenie pani, komputer, inny;
        QVERIFY(pani.otworz(m_serwer.serwer(QStringLiteral("pani_a"))));
        QVERIFY(komputer.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        QVERIFY(inny.otworz(m_serwer.serwer(QStringLiteral("sala_b"))));
        const QString klasa = QStringLiteral("1a");
        QString blad;
        // A failed read is put into the bank field as text, so the comparison after it fails and
        // shows the server's message in place of a bare false.
        const auto tydzien = [&](Polaczenie& p) {
            TydzienKlasy t;
            if (!CzytajTydzienKlasy(p.baza(), klasa, t, blad))
                t.bank = QStringLiteral("błąd: ") + blad;
            return t;
        };
        const auto napis = [](const TydzienKlasy& t) {
            return t.bank + u'|' + t.wyrazy.join(u',') + u'|' + t.opublikowany;
        };
        // No set: the bank published last.
        QVERIFY(ZapiszZestaw(pani.baza(), klasa, QStringLiteral("demo"), {}, blad));
        int wersja = 0;
        QVERIFY2(
            OpublikujBank(pani.baza(), klasa, QStringLiteral("Na ten tydzień"), zip, wersja, blad),
            qPrintable(blad));
        QCOMPARE(napis(tydzien(komputer)), QStringLiteral("||Na ten tydzień"));
        // A set on a published bank: that bank, with its words.
        QVERIFY(ZapiszZestaw(pani.baza(), klasa, QStringLiteral("Wyrazy smieci"),
                             {QStringLiteral("kot.jpg")}, blad));
        QCOMPARE(napis(tydzien(komputer)), QStringLiteral("Wyrazy smieci|kot.jpg|Wyrazy smieci"));
        // A newer set on a bank that is not published: the computer's own bank.
        QVERIFY(ZapiszZestaw(pani.baza(), klasa, QStringLiteral("demo"),
                             {QStringLiteral("ry-ba.jpg"), QStringLiteral("dom.jpg")}, blad));
        // The set on "Wyrazy smieci" still exists; the one on "demo" was chosen later and wins. No
        // bank "demo" was published for the class, so the last field is empty instead of naming
        // some other published bank.
        QCOMPARE(napis(tydzien(komputer)), QStringLiteral("demo|dom.jpg,ry-ba.jpg|"));
        // Another class's computer sees none of it.
        QCOMPARE(napis(tydzien(inny)), QStringLiteral("||"));
        // Empties both sets so that the class is left without one, as the start of this test had
        // it.
        QVERIFY(ZapiszZestaw(pani.baza(), klasa, QStringLiteral("demo"), {}, blad));
        QVERIFY(ZapiszZestaw(pani.baza(), klasa, QStringLiteral("Wyrazy smieci"), {}, blad));
    }

    // The teacher's view reads her class and nothing of another teacher's:
    // the server refuses the class or shows no row of it.
    void teachersQueriesSeeOnlyHerClass() {
        Polaczenie a, b;
        QVERIFY(a.otworz(m_serwer.serwer(QStringLiteral("pani_a"))));
        QVERIFY(b.otworz(m_serwer.serwer(QStringLiteral("pani_b"))));
        QString blad, szkola, dziecko;
        // The school is left out and found from the class name among the classes this login can
        // see. For the other teacher the same call must fail, not name a school.
        QVERIFY2(SzkolaKlasyUzytkownika(a.baza(), {}, QStringLiteral("1a"), szkola, blad),
                 qPrintable(blad));
        QCOMPARE(szkola, Szkola);
        QVERIFY(!SzkolaKlasyUzytkownika(b.baza(), {}, QStringLiteral("1a"), szkola, blad));
        QList<PostepDziecka> postepy;
        QVERIFY2(PostepyKlasy(a.baza(), Szkola, QStringLiteral("1a"), postepy, blad),
                 qPrintable(blad));
        QVERIFY(!postepy.isEmpty());
        // The list was filled by the call before. It has to be empty after the refusal, so that a
        // view showing it does not go on displaying another class's children.
        QVERIFY(!PostepyKlasy(b.baza(), Szkola, QStringLiteral("1a"), postepy, blad));
        QVERIFY(postepy.isEmpty());
        PostepDziecka ala;
        QVERIFY2(PostepDzieckaKlasy(a.baza(), Szkola, QStringLiteral("1a"), QStringLiteral("Ala"),
                                    ala, blad),
                 qPrintable(blad));
        QCOMPARE(ala.symbol, QStringLiteral("🐱"));
        QVERIFY(!PostepDzieckaKlasy(b.baza(), Szkola, QStringLiteral("1a"), QStringLiteral("Ala"),
                                    ala, blad));

        // An answer of Ala's with a wrong word: her teacher finds whose it
        // is and the word among the hardest; the other teacher neither.
        Polaczenie k;
        QVERIFY(k.otworz(m_serwer.serwer(QStringLiteral("sala_a"))));
        // The word appears in no other test, so finding it among the hardest words can come from
        // this answer alone.
        const OdpowiedzDoWyslania zla{QUuid::createUuid(),
                                      {QStringLiteral("Ala"),
                                       QStringLiteral("demo"),
                                       zagadki::Zagadka::KtoryWyraz,
                                       QStringLiteral("zy-rafa.jpg"),
                                       false,
                                       1,
                                       10,
                                       QDateTime::currentDateTime(),
                                       {}}};
        QVERIFY2(WyslijOdpowiedzi(k.baza(), QStringLiteral("1a"), {zla}, blad), qPrintable(blad));
        // For an answer the user may not see, DzieckoOdpowiedzi succeeds with an empty name, as
        // the second call shows, while PostepyKlasy refuses the class outright. A caller has to
        // check the name as well as the result.
        QVERIFY(DzieckoOdpowiedzi(a.baza(), Szkola, QStringLiteral("1a"), zla.id, dziecko, blad));
        QCOMPARE(dziecko, QStringLiteral("Ala"));
        QVERIFY(DzieckoOdpowiedzi(b.baza(), Szkola, QStringLiteral("1a"), zla.id, dziecko, blad));
        QVERIFY(dziecko.isEmpty());
        QList<TrudnyWyraz> trudne;
        // The limit of 100 is there to keep the word from being cut off by harder ones; it was
        // missed by a single child.
        QVERIFY2(NajtrudniejszeWyrazy(a.baza(), Szkola, QStringLiteral("1a"), 100, trudne, blad),
                 qPrintable(blad));
        const auto zyrafa = std::find_if(trudne.begin(), trudne.end(), [](const TrudnyWyraz& t) {
            return t.wyraz == QLatin1String("zy-rafa.jpg");
        });
        QVERIFY(zyrafa != trudne.end());
        QCOMPARE(zyrafa->dzieci, 1);
        QVERIFY(NajtrudniejszeWyrazy(b.baza(), Szkola, QStringLiteral("1a"), 100, trudne, blad));
        QVERIFY(trudne.isEmpty());
    }

    // The class's progress, and its CSV with a name a spreadsheet would
    // take for a formula.
    void progressOfTheClass() {
        Polaczenie w;
        QVERIFY(w.otworz(m_serwer.serwer()));
        QString blad;
        // A class of its own, so that the numbers below come from the seven answers of this test
        // and nothing else. The three children are one with answers this week, one with an old
        // answer and one with none.
        QVERIFY(DodajKlase(w.baza(), Szkola, QStringLiteral("2p"), blad));
        Komputer(w, QStringLiteral("sala_p"), QStringLiteral("2p"));
        for (const char* imie : {"Ewa", "=HYPERLINK(\"http://x\")", "Nowy"})
            QVERIFY(DodajDziecko(w.baza(), Szkola, QStringLiteral("2p"), QString::fromLatin1(imie),
                                 {}, blad));
        const QDateTime teraz = QDateTime::currentDateTime();
        // Monday at midnight. dayOfWeek() gives 1 for Monday, so on a Wednesday, day 3, the date
        // goes back by 1 - 3 = -2 days.
        const QDateTime poczatekTygodnia(teraz.date().addDays(1 - teraz.date().dayOfWeek()),
                                         QTime(0, 0));
        // The answers lie up to 50 seconds back. Just after midnight on Monday they would belong
        // to the week before and the counts would be wrong, so the test is skipped for the first
        // two minutes.
        if (teraz < poczatekTygodnia.addSecs(120))
            QSKIP("the week has just begun: this week's answers would fall into the last");
        const QDateTime dawno = teraz.addDays(-30);
        const auto odp = [](const char* dziecko, const char* wyraz, bool dobrze, int proba,
                            const QDateTime& kiedy) {
            return OdpowiedzDoWyslania{QUuid::createUuid(),
                                       {QString::fromLatin1(dziecko),
                                        QStringLiteral("demo"),
                                        zagadki::Zagadka::KtoryWyraz,
                                        QString::fromLatin1(wyraz),
                                        dobrze,
                                        proba,
                                        10,
                                        kiedy,
                                        {}}};
        };
        const QList<OdpowiedzDoWyslania> lista{
            odp("Ewa", "ko-tek.jpg", true, 1, dawno),              // last month: not this week
            odp("Ewa", "pi-es.jpg", false, 1, teraz.addSecs(-50)), // a task this week, wrong
            odp("Ewa", "pi-es.jpg", true, 2, teraz.addSecs(-40)),  // right later: still to work on
            odp("Ewa", "do-mek.jpg", true, 1, teraz.addSecs(-30)), // right the first time
            odp("Ewa", "ko-tek.jpg", false, 1, teraz.addSecs(-20)),
            odp("Ewa", "ko-tek.jpg", false, 2, teraz.addSecs(-10)), // kotek missed twice: first
            odp("=HYPERLINK(\"http://x\")", "do-mek.jpg", true, 1, dawno),
        };
        Polaczenie k;
        QVERIFY(k.otworz(m_serwer.serwer(QStringLiteral("sala_p"))));
        QVERIFY2(WyslijOdpowiedzi(k.baza(), QStringLiteral("2p"), lista, blad), qPrintable(blad));

        QList<PostepDziecka> postepy;
        QVERIFY2(PostepyKlasy(w.baza(), Szkola, QStringLiteral("2p"), postepy, blad),
                 qPrintable(blad));
        QCOMPARE(postepy.size(), 3);
        // By name: "=" sorts before the letters.
        QCOMPARE(postepy.at(0).imie, QStringLiteral("=HYPERLINK(\"http://x\")"));
        // The child's one answer is 30 days old: it counts for nothing this week but still sets
        // the date of the last one. A child with no answers at all, "Nowy" below, has an invalid
        // date.
        QCOMPARE(postepy.at(0).zadaniaTydzien, 0);
        QCOMPARE(postepy.at(0).ostatnio.date(), dawno.date());
        const PostepDziecka& ewa = postepy.at(1);
        QCOMPARE(ewa.imie, QStringLiteral("Ewa"));
        // A task is counted at its first try. This week Ewa has three, pi-es wrong, do-mek right
        // and ko-tek wrong, which makes 3 tasks and 1 right. The second tries at pi-es and ko-tek
        // add to neither number.
        QCOMPARE(ewa.zadaniaTydzien, 3);
        QCOMPARE(ewa.dobrzeTydzien, 1);
        // Ordered by the number of mistakes: ko-tek was missed twice, pi-es once. The earlier
        // success with ko-tek and the later one with pi-es do not take them off the list, and
        // do-mek, right at once, is not on it.
        QCOMPARE(ewa.doCwiczenia,
                 (QStringList{QStringLiteral("ko-tek.jpg"), QStringLiteral("pi-es.jpg")}));
        QCOMPARE(postepy.at(2).imie, QStringLiteral("Nowy"));
        QVERIFY(!postepy.at(2).ostatnio.isValid());

        const Wynik r =
            Polecenie({QStringLiteral("progress"), QStringLiteral("2p"), QStringLiteral("--csv"),
                       QStringLiteral("--serwer"), m_serwer.serwer()});
        QVERIFY2(r.kod == 0, qPrintable(r.bledy));
        const QStringList linie = r.wyjscie.split(QLatin1Char('\n'));
        QVERIFY2(linie.size() >= 4, qPrintable(r.wyjscie));
        QVERIFY2(linie.at(1).startsWith(QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\",,0,0,")),
                 qPrintable(linie.at(1)));
        // The words are shown as they are read, without the syllable hyphens and the file ending:
        // ko-tek.jpg becomes kotek.
        QVERIFY2(linie.at(2).startsWith(QStringLiteral("Ewa,,3,1,")) &&
                     linie.at(2).endsWith(QStringLiteral(",kotek pies")),
                 qPrintable(linie.at(2)));
        // As a table, with the class's hardest words under it: kotek missed
        // twice, pies once, each by one child.
        const Wynik tabela =
            Polecenie({QStringLiteral("progress"), QStringLiteral("2p"), QStringLiteral("--tekst"),
                       QStringLiteral("--serwer"), m_serwer.serwer()});
        QVERIFY2(tabela.kod == 0, qPrintable(tabela.bledy));
        const QStringList wiersze = tabela.wyjscie.split(QLatin1Char('\n'));
        QVERIFY2(wiersze.size() > 4, qPrintable(tabela.wyjscie));
        QVERIFY2(wiersze.at(0).startsWith(QStringLiteral("Dziecko")) &&
                     wiersze.at(2).startsWith(QStringLiteral("Ewa ")) &&
                     wiersze.at(2).endsWith(QStringLiteral("kotek, pies")),
                 qPrintable(tabela.wyjscie));
        QVERIFY2(tabela.wyjscie.contains(QStringLiteral(
                     "Najtrudniejsze wyrazy klasy: kotek (dzieci: 1, błędów: 2), pies (dzieci: 1, "
                     "błędów: 1)\n")),
                 qPrintable(tabela.wyjscie));
        // With no display, and no platform for Qt named, the same text
        // without --tekst.
        QProcessEnvironment bezEkranu = QProcessEnvironment::systemEnvironment();
        for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            bezEkranu.remove(QString::fromLatin1(zmienna));
        const Wynik bezOkna = Polecenie({QStringLiteral("progress"), QStringLiteral("2p"),
                                         QStringLiteral("--serwer"), m_serwer.serwer()},
                                        bezEkranu);
        QVERIFY2(bezOkna.kod == 0, qPrintable(bezOkna.bledy));
        // With nothing to open a window on, the command chooses the text by itself. The output
        // must equal the one asked for with --tekst to the last character.
        QCOMPARE(bezOkna.wyjscie, tabela.wyjscie);
        // A display named that does not answer (a stale DISPLAY over ssh):
        // the same text, and a line that says why; asked for the window, a
        // Polish line and exit code 1 instead of Qt ending the process.
        QTemporaryDir brakEkranu;
        // Starts from the environment without a display, so that the DISPLAY set here is the only
        // one named. The runtime directory is an empty one, because the Wayland socket of the
        // desktop the test runs on could otherwise be found there.
        QProcessEnvironment martwy = bezEkranu;
        martwy.insert(QStringLiteral("DISPLAY"), QStringLiteral("unix:77.0"));
        martwy.insert(QStringLiteral("XDG_RUNTIME_DIR"), brakEkranu.path());
        const QStringList doKlasy{QStringLiteral("progress"), QStringLiteral("2p"),
                                  QStringLiteral("--serwer"), m_serwer.serwer()};
        const Wynik martwyEkran = Polecenie(doKlasy, martwy);
        QVERIFY2(martwyEkran.kod == 0, qPrintable(martwyEkran.bledy));
        // The explanation goes to the standard error, so the standard output is the same table as
        // before and can still be piped on.
        QCOMPARE(martwyEkran.wyjscie, tabela.wyjscie);
        QVERIFY2(martwyEkran.bledy.contains(
                     QStringLiteral("Ekran „unix:77.0” nie odpowiada; postępy klasy wypisuję")),
                 qPrintable(martwyEkran.bledy));
        const Wynik oknoBezEkranu =
            Polecenie(doKlasy + QStringList{QStringLiteral("--okno")}, martwy);
        // Here the window was asked for by name, so the text is no substitute and the command
        // fails. A code of 1 also shows an orderly end: a process aborted by Qt would give -1.
        QCOMPARE(oknoBezEkranu.kod, 1);
        QVERIFY2(oknoBezEkranu.bledy.contains(QStringLiteral(
                     "Nie można otworzyć okna „Postępy klasy”: ekran „unix:77.0” nie odpowiada.")),
                 qPrintable(oknoBezEkranu.bledy));
        // A teacher of another class cannot read it.
        const Wynik obca =
            Polecenie({QStringLiteral("progress"), QStringLiteral("2p"), QStringLiteral("--tekst"),
                       QStringLiteral("--serwer"), m_serwer.serwer(QStringLiteral("pani_a"))});
        QCOMPARE(obca.kod, 1);
        QVERIFY2(obca.bledy.contains(QStringLiteral("Nie ma klasy „2p”")), qPrintable(obca.bledy));
    }

    // progress in the window "Postępy klasy" (offscreen here): it opens and
    // says so on the standard error, and SIGTERM closes it as closing it
    // would, with exit code 0; what keeps it from opening ends the command
    // with a Polish line.
    void progressInAWindow_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("komunikat");
        // Just a path at this point. The rows are laid out before the test body runs, and the body
        // makes the bank there when it first needs it.
        const QString bank = m_tmp.filePath(QStringLiteral("bank-okna"));
        QTest::newRow("opened") << QStringList() << 0
                                << QStringLiteral("Okno „Postępy klasy 1a” jest otwarte");
        QTest::newRow("opened with a bank")
            << QStringList{QStringLiteral("--bank"), bank} << 0
            << QStringLiteral("Okno „Postępy klasy 1a” jest otwarte");
        QTest::newRow("no such bank folder")
            << QStringList{QStringLiteral("--bank"), m_tmp.filePath(QStringLiteral("nie-ma"))} << 1
            << QStringLiteral("Nie ma folderu banku");
        // The folder exists and has the bank in a folder below it, but no pictures in the place a
        // bank keeps them, so it is a different error from a folder that is not there.
        QTest::newRow("a folder without pictures")
            << QStringList{QStringLiteral("--bank"), m_tmp.path()} << 1
            << QStringLiteral("nie ma obrazków banku");
        QTest::newRow("another teacher")
            << QStringList{QStringLiteral("--serwer"), m_serwer.serwer(QStringLiteral("pani_b"))}
            << 1 << QStringLiteral("Nie ma klasy „1a”");
        // Code 2 is for arguments that contradict each other, apart from the 1 of a command that
        // was understood and could not be carried out.
        QTest::newRow("a window and CSV at once")
            << QStringList{QStringLiteral("--csv")} << 2 << QStringLiteral("tylko jedno");
    }
    void progressInAWindow() {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, komunikat);
        // The rows share m_tmp, so the bank is made once and found by the later rows through its
        // picture.
        if (!QFile::exists(m_tmp.filePath(QStringLiteral("bank-okna/Zasoby/kot.jpg"))))
            QVERIFY(!ZipBanku(m_tmp, QStringLiteral("bank-okna"), qRgb(200, 40, 40)).isEmpty());
        QStringList cale{QStringLiteral("progress"), QStringLiteral("1a"),
                         QStringLiteral("--okno")};
        // The row for the other teacher brings a --serwer of its own, and the command should not
        // be given two of them.
        if (!argumenty.contains(QStringLiteral("--serwer")))
            cale << QStringLiteral("--serwer") << m_serwer.serwer(QStringLiteral("pani_a"));
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // Qt's offscreen platform opens the window without a screen, so the test runs on a machine
        // that has none.
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(srodowisko);
        QString bledy;
        // Gathers the standard error piece by piece while the window is open. Polecenie cannot be
        // used here, since it waits for the process to end and an open window does not end by
        // itself.
        connect(&p, &QProcess::readyReadStandardError, this,
                [&] { bledy += QString::fromUtf8(p.readAllStandardError()); });
        p.start(QStringLiteral(MIROVAL_KLASA_TOOL), cale + argumenty);
        QVERIFY(p.waitForStarted());
        // Ends on the message or on the end of the process, whichever comes first, so a command
        // that quits early fails now and not after 30 seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(bledy.contains(komunikat) || p.state() == QProcess::NotRunning,
                                  qPrintable(bledy), 30'000);
        if (kod == 0) {
            // The window must still be open after announcing itself. terminate() then sends
            // SIGTERM on Unix, the signal the command is expected to take as closing the window.
            QVERIFY2(p.state() == QProcess::Running, qPrintable(bledy));
            p.terminate();
        }
        // waitForFinished() returns false for a process that has already ended, so the state is
        // checked first; the rows with an error usually get here that way.
        QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(30'000));
        bledy += QString::fromUtf8(p.readAllStandardError());
        // A process that SIGTERM simply killed would count as a crash here. A normal exit with
        // code 0 shows that the command handled the signal and closed the window itself.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), kod);
        QVERIFY2(bledy.contains(komunikat), qPrintable(bledy));
        // All messages belong to the standard error; with a window nothing may go to the standard
        // output, where a script would expect data.
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }
};

// Runs the tests under a QCoreApplication: the signals and timers of the sender and the listener
// get their event loop, and no display is needed. The windows tested above open in the command's
// own process.
QTEST_GUILESS_MAIN(TestSerwerKlasy)
#include "test_serwerklasy.moc"
