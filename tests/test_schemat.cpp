// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/skrzynkarekordu.h"
#include "odpowiedz.h"
#include "sqlzboku.h"
#include "zagadki/rekord.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

using namespace zagadki;

namespace {

// A record written by the program's first version, with its answers,
// boxes, sums, children and the child chosen last.
const QString PlikWersji1 = QStringLiteral(MIROVAL_TESTY "/dane/postepy-wersja1.sqlite");
const QString BankWersji1 = QStringLiteral("/banki/demo");

// QFile::copy does not overwrite, so a copy left under the same name is removed first. An empty
// string means the copying failed, which the tests check before they go on.
QString Kopia(const QTemporaryDir& dir, const QString& nazwa = QStringLiteral("postepy.sqlite")) {
    const QString plik = dir.filePath(nazwa);
    QFile::remove(plik);
    if (!QFile::copy(PlikWersji1, plik))
        return {};
    // QFile::copy carries over the source's permissions. A read-only source would otherwise give a
    // copy that cannot be stepped up.
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    return plik;
}

// Gives -1 when the query returns no row, so a file that cannot be read matches neither version 1
// nor 2.
int Wersja(const QString& plik) {
    return Sql(plik, {"PRAGMA user_version"}).value(0, "-1").toInt();
}

// The whole content, for byte-for-byte comparison before and after a test. A file that cannot be
// opened gives an empty array.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The format needs all three digits of the milliseconds; a text without them gives an invalid
// date.
QDateTime Kiedy(const char* tekst) {
    return QDateTime::fromString(QString::fromLatin1(tekst), "yyyy-MM-ddTHH:mm:ss.zzz");
}

// The helper process: opens the record (stepping its file up) and says so.
int Otworz(const QString& plik) {
    Rekord r(plik);
    std::printf("%s\n", r.zapisuje() ? "otwarty" : "nie");
    // Standard output into a pipe is buffered. The flush sends the line while the record is still
    // open, so the parent sees it even if the process is killed during closing.
    std::fflush(stdout);
    return 0;
}

} // namespace

// The slots share no fields. Those that need a file make it in a temporary folder of their own, so
// none depends on what another left behind.
class TestSchemat : public QObject {
    Q_OBJECT
private slots:
    void firstVersionSteppedUp();
    void stepKilledMidway();
    void readOnlyFirstVersionLeftAlone();
    void damagedInTheStepMovedAside();
    void choiceKeptAndInCsv();
    void outboxInOrderAndMarked();
    void settingKeptAcrossRestart();
    void pairsMixedUp();
    void puzzlesApart();
};

// Opening the file is what steps it up. The content is compared through the record while it is
// open, then the version and the ids are read from the file once the inner block has closed it.
void TestSchemat::firstVersionSteppedUp() {
    QTemporaryDir dir;
    const QString plik = Kopia(dir);
    QVERIFY(!plik.isEmpty());
    QCOMPARE(Wersja(plik), 1);
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        QCOMPARE(r.notatka(), QString());
        QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola", "Zoś"}));
        QCOMPARE(r.ostatnieDziecko(), QString("Zoś"));

        // Every answer as the first version wrote it.
        struct Wiersz {
            const char *dziecko, *zagadka, *wyraz;
            bool dobrze;
            int proba, czas;
            const char* kiedy;
        };
        const Wiersz oczekiwane[] = {
            {"Ala", "ktory-obrazek", "kot.jpg", false, 1, 2100, "2026-12-01T09:00:01.000"},
            {"Ala", "ktory-obrazek", "kot.jpg", true, 2, 900, "2026-12-01T09:00:03.000"},
            {"Ala", "uloz-wyraz", "ko-tek.jpg", true, 1, 4000, "2026-12-01T09:00:10.000"},
            {"Ala", "ktory-wyraz", "po-dusz-ka.jpg", false, 1, 3000, "2026-12-02T10:00:00.500"},
            {"Ala", "ktory-wyraz", "po-dusz-ka.jpg", true, 2, 1500, "2026-12-02T10:00:02.250"},
            {"Zoś", "ktory-obrazek", "kos.jpg", true, 1, 1200, "2026-12-03T11:30:00.000"},
        };
        const QList<Odpowiedz> odp = r.odpowiedzi();
        // Must come before the loop: a failed QCOMPARE returns from the test, so the index never
        // runs past the table of expected rows.
        QCOMPARE(odp.size(), qsizetype(std::size(oczekiwane)));
        for (qsizetype i = 0; i < odp.size(); ++i) {
            const Wiersz& w = oczekiwane[i];
            QCOMPARE(odp[i].dziecko, QString::fromUtf8(w.dziecko));
            QCOMPARE(odp[i].bank, BankWersji1);
            QCOMPARE(KluczZagadki(odp[i].zagadka), QString(w.zagadka));
            QCOMPARE(odp[i].wyraz, QString(w.wyraz));
            QCOMPARE(odp[i].dobrze, w.dobrze);
            QCOMPARE(odp[i].proba, w.proba);
            QCOMPARE(odp[i].czasMs, w.czas);
            QCOMPARE(odp[i].kiedy, Kiedy(w.kiedy));
            // Rows of the first version hold no chosen answer, so the field comes back empty.
            QCOMPARE(odp[i].wybrane, QString());
        }
        // The boxes and the sums as they were.
        QCOMPARE(r.pudelko("Ala", BankWersji1, Zagadka::UlozWyraz, "ko-tek.jpg"), 2);
        QCOMPARE(r.pudelko("Zoś", BankWersji1, Zagadka::KtoryObrazek, "kos.jpg"), 2);
        // kot.jpg was missed at try 1 and right at try 2, and stays in box 1. The two words above,
        // right at their first try, are in box 2.
        QCOMPARE(r.pudelko("Ala", BankWersji1, Zagadka::KtoryObrazek, "kot.jpg"), 1);
        const QList<WynikWyrazu> wyniki = r.wynikiWyrazow("Ala", BankWersji1);
        // Ala's five answers concern three words; kos.jpg belongs to Zoś and must not be counted
        // here.
        QCOMPARE(wyniki.size(), 3);
        QCOMPARE(wyniki.last().wyraz, QString("ko-tek.jpg"));
        QCOMPARE(wyniki.last().pudelko, 2);

        // Every answer got an id of its own, and the server has none yet.
        QCOMPARE(r.doWyslania(100).size(), 6);
    }
    QCOMPARE(Wersja(plik), 2);
    const QStringList id = Sql(plik, {"SELECT uuid FROM odpowiedzi WHERE wyslana = 0"});
    QCOMPARE(id.size(), 6);
    // A set drops duplicates, so six entries left of six means no id was given twice.
    QCOMPARE(QSet<QString>(id.begin(), id.end()).size(), 6);
    for (const QString& u : id)
        QVERIFY2(!QUuid::fromString(u).isNull(), qPrintable(u));
}

// Kills a helper process while it steps the file up, then checks that the file is still a whole
// version 1 and that the next opening makes the step from the beginning.
void TestSchemat::stepKilledMidway() {
    QTemporaryDir dir;
    const QString plik = Kopia(dir);
    QVERIFY(!plik.isEmpty());
    // Enough answers that the step takes a while.
    constexpr int Dodane = 300000;
    bool ok = false;
    // The recursive query counts i from 1 to 300000 and adds one answer for each, wrong for even i
    // and right for odd. The checkpoint then moves the rows from the write-ahead log into the main
    // file and empties the log.
    Sql(plik,
        {QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO odpowiedzi (dziecko, bank, zagadka, wyraz, dobrze, proba, czas_ms, "
                 "kiedy) SELECT 'Ola', '/banki/demo', 'ktory-obrazek', 'w' || i || '.jpg', i % 2, "
                 "1, i, '2026-12-05T08:00:00.000' FROM n")
             .arg(Dodane),
         "PRAGMA wal_checkpoint(TRUNCATE)"},
        &ok);
    QVERIFY(ok);
    // Taken after the checkpoint, so these bytes already hold all the added rows.
    const QByteArray przed = Bajty(plik);

    QProcess p;
    // The step runs in this same executable, started with the switch that main handles. It needs a
    // process of its own because SIGKILL would end the test too.
    p.start(QCoreApplication::applicationFilePath(), {"--otworz", plik});
    QVERIFY(p.waitForStarted());
    // The step writes into the journal as it goes: killed once it has begun.
    const QString wal = plik + "-wal";
    // Polls until the log reaches 1 MiB or the helper ends. A new QFileInfo each time reads the
    // current size, and a log not yet made counts as 0. With 20000 rounds of 200 microseconds the
    // wait gives up after some four seconds or a little more.
    for (int i = 0;
         i < 20000 && QFileInfo(wal).size() < 1024 * 1024 && p.state() == QProcess::Running; ++i)
        QThread::usleep(200);
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished());
    // Qt reports a death by signal as CrashExit. A helper that had finished by itself would give
    // NormalExit.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QVERIFY2(!p.readAllStandardOutput().contains("otwarty"), "the step ended before the kill");
    // Nothing of the half-made step counts.
    QCOMPARE(Wersja(plik), 1);
    // In write-ahead mode changed pages go to the log first, and frames without a commit are never
    // moved to the main file, so it must be identical to the byte.
    QCOMPARE(Bajty(plik), przed);

    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        QCOMPARE(r.notatka(), QString());
        // The 300000 added answers and the six of the original file: 300006, none lost and none
        // doubled.
        QCOMPARE(r.odpowiedzi().size(), Dodane + 6);
        QCOMPARE(r.ostatnieDziecko(), QString("Zoś"));
    }
    QCOMPARE(Wersja(plik), 2);
    // COUNT(DISTINCT) skips NULL, so both a repeated id and a row left without one would lower the
    // number.
    QCOMPARE(Sql(plik, {"SELECT COUNT(DISTINCT uuid) FROM odpowiedzi"}).value(0).toInt(),
             Dodane + 6);
}

// The folder is made unwritable in one of two ways: by its permissions for an ordinary user, or by
// a read-only mount for root, whom permissions do not stop.
void TestSchemat::readOnlyFirstVersionLeftAlone() {
    QTemporaryDir dir;
    const QByteArray punkt = dir.path().toLocal8Bit();
    bool zamontowany = false;
    if (::geteuid() == 0) {
        // Root writes any file: a folder on a disk mounted read-only.
        if (::mount("tmpfs", punkt.constData(), "tmpfs", 0, "size=2m") != 0)
            QSKIP("no tmpfs can be mounted here");
        zamontowany = true;
    }
    // Declared after dir, so it runs before the temporary folder is removed. MNT_DETACH takes the
    // mount away even when something still holds it open.
    const auto odmontuj = qScopeGuard([&] {
        if (zamontowany)
            ::umount2(punkt.constData(), MNT_DETACH);
    });
    // Copied after the mount, which would hide a file put in the folder earlier, and before the
    // folder becomes read-only.
    const QString plik = Kopia(dir);
    QVERIFY(!plik.isEmpty());
    if (zamontowany)
        QCOMPARE(::mount("tmpfs", punkt.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Guards run in reverse order, so the permissions come back first. Without them the temporary
    // folder could not delete its content.
    const auto zwroc = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (::access(punkt.constData(), W_OK) == 0)
        QSKIP("this user may write into a read-only folder");
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        QVERIFY2(r.notatka().startsWith("Wyniki zagadek nie są zapisywane"),
                 qPrintable(r.powodNiezapisywania()));
        // The puzzles still run for the session.
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        // One and not seven: the session starts without the six answers in the file.
        QCOMPARE(r.odpowiedzi().size(), 1);
    }
    QCOMPARE(Bajty(plik), przed);
    // No journal or other helper file may be left beside the record.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"postepy.sqlite"});
}

void TestSchemat::damagedInTheStepMovedAside() {
    // A file of the first version whose table of answers is gone: the step
    // cannot be made, and the file is set aside whole.
    QTemporaryDir dir;
    const QString plik = Kopia(dir);
    bool ok = false;
    // Dropping the table leaves user_version at 1, so the file still asks for the step. The
    // checkpoint puts the change into the main file, whose bytes are compared later.
    Sql(plik, {"DROP TABLE odpowiedzi", "PRAGMA wal_checkpoint(TRUNCATE)"}, &ok);
    QVERIFY(ok);
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        QVERIFY2(r.notatka().startsWith("Plik z wynikami zagadek był uszkodzony"),
                 qPrintable(r.powodNiezapisywania()));
        // What could be read is carried over.
        QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola", "Zoś"}));
        QCOMPARE(r.ostatnieDziecko(), QString("Zoś"));
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
    }
    // This is the new file under the old name; the damaged one now has a longer name beside it.
    QCOMPARE(Wersja(plik), 2);
    const QStringList obok = QDir(dir.path()).entryList({"postepy.sqlite.uszkodzony-*"});
    QCOMPARE(obok.size(), 1);
    QCOMPARE(Bajty(dir.filePath(obok[0])), przed);
}

void TestSchemat::choiceKeptAndInCsv() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    {
        Rekord r(plik);
        Odpowiedz o = Odp("kot.jpg", false, 1);
        o.wybrane = "kos.jpg";
        QVERIFY(r.zapisz(o));
        o = Odp("ko-tek.jpg", false, 1, "Ala", Zagadka::UlozWyraz);
        // A spreadsheet would read a text that starts with an equals sign as a formula, which
        // matters for the CSV below.
        o.wybrane = "=tek";
        QVERIFY(r.zapisz(o));
        // Counted before it is written, as any answer.
        QCOMPARE(r.odpowiedzi().value(0).wybrane, QString("kos.jpg"));
    }
    Rekord r(plik);
    const QList<Odpowiedz> odp = r.odpowiedzi();
    QCOMPARE(odp.size(), 2);
    QCOMPARE(odp[0].wybrane, QString("kos.jpg"));
    QCOMPARE(odp[1].wybrane, QString("=tek"));
    QBuffer bufor;
    QVERIFY(bufor.open(QIODevice::WriteOnly));
    QVERIFY(ZapiszCsv(bufor, odp));
    // Lines end with CR LF. Splitting at LF leaves the CR, which is why each expected line ends
    // with it.
    const QList<QByteArray> wiersze = bufor.data().split('\n');
    QCOMPARE(wiersze[0],
             QByteArray("dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy,wybrane\r"));
    QVERIFY2(wiersze[1].endsWith(",kos.jpg\r"), wiersze[1].constData());
    // The choice =tek is written with an apostrophe in front and inside quotes, so a spreadsheet
    // shows it as text.
    QVERIFY2(wiersze[2].endsWith(",\"'=tek\"\r"), wiersze[2].constData());
}

// Follows five answers through the outbox: taken oldest first, marked as sent, then found again
// after a restart and from another thread.
void TestSchemat::outboxInOrderAndMarked() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    QList<QUuid> ida;
    {
        Rekord r(plik);
        klasa::SkrzynkaRekordu skrzynka(r);
        for (int i = 0; i < 3; ++i)
            QVERIFY(r.zapisz(Odp(QString("w%1.jpg").arg(i), true, 1)));
        // Makes sure w0 to w2 are in the file, so that the queue below joins written answers with
        // ones that may still be in memory.
        QVERIFY(r.zaczekaj(10000));
        // Two more that may still wait to be written.
        QVERIFY(r.zapisz(Odp("w3.jpg", true, 1, "Ola")));
        QVERIFY(r.zapisz(Odp("w4.jpg", false, 1, "Ola")));

        const QList<klasa::OdpowiedzDoWyslania> dwie = skrzynka.czekajace(2);
        QCOMPARE(dwie.size(), 2);
        QCOMPARE(dwie[0].odpowiedz.wyraz, QString("w0.jpg"));
        QCOMPARE(dwie[1].odpowiedz.wyraz, QString("w1.jpg"));
        // The same ones again until they are marked.
        QCOMPARE(skrzynka.czekajace(2)[0].id, dwie[0].id);

        QList<klasa::OdpowiedzDoWyslania> wszystkie = skrzynka.czekajace(100);
        QStringList wyrazy;
        for (const auto& o : wszystkie) {
            wyrazy << o.odpowiedz.wyraz;
            ida << o.id;
        }
        QCOMPARE(wyrazy, (QStringList{"w0.jpg", "w1.jpg", "w2.jpg", "w3.jpg", "w4.jpg"}));
        QCOMPARE(QSet<QUuid>(ida.begin(), ida.end()).size(), 5);

        // One written, one still in memory: both count as gone at once.
        skrzynka.wyslane({ida[0], ida[4]});
        wszystkie = skrzynka.czekajace(100);
        // Of w0 to w4 the first and the last are marked, which leaves w1, w2 and w3 in their old
        // order.
        QCOMPARE(wszystkie.size(), 3);
        QCOMPARE(wszystkie[0].id, ida[1]);
        QCOMPARE(wszystkie[2].id, ida[3]);
        // Once the pending writes are done the count must still be three: w4, marked while perhaps
        // unwritten, must not come back when its row is stored.
        QVERIFY(r.zaczekaj(10000));
        QCOMPARE(skrzynka.czekajace(100).size(), 3);
    }
    // After a restart the same answers wait, with the same ids.
    Rekord r(plik);
    klasa::SkrzynkaRekordu skrzynka(r);
    QList<QUuid> zostaly;
    for (const auto& o : skrzynka.czekajace(100))
        zostaly << o.id;
    QCOMPARE(zostaly, (QList<QUuid>{ida[1], ida[2], ida[3]}));

    // Called from the sender's own thread, as the sender does.
    QList<klasa::OdpowiedzDoWyslania> zWatku;
    // QThread::create leaves the thread object to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QThread> watek(QThread::create([&] {
        zWatku = skrzynka.czekajace(10);
        // value(0) gives a default entry when the list is empty, where an index would run out of
        // range; the size is checked after the thread ends.
        skrzynka.wyslane({zWatku.value(0).id});
    }));
    watek->start();
    QVERIFY(watek->wait(10000));
    QCOMPARE(zWatku.size(), 3);
    QCOMPARE(skrzynka.czekajace(10).size(), 2);
}

void TestSchemat::settingKeptAcrossRestart() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    {
        Rekord r(plik);
        // A setting never stored reads as an empty string.
        QCOMPARE(r.ustawienie("dlugosc_rundy"), QString());
        r.ustaw("dlugosc_rundy", "5");
        QCOMPARE(r.ustawienie("dlugosc_rundy"), QString("5"));
        r.ustaw("dlugosc_rundy", "20");
        r.ustawOstatnieDziecko("Ala");
    }
    Rekord r(plik);
    bool ok = false;
    // The later value, 20, replaced 5 before the restart. The flag tells a successful read from a
    // failed one.
    QCOMPARE(r.ustawienie("dlugosc_rundy", &ok), QString("20"));
    QVERIFY(ok);
    QCOMPARE(r.ostatnieDziecko(), QString("Ala"));
}

void TestSchemat::pairsMixedUp() {
    // Asked for the first word, chose the second; right answers, syllables
    // and answers with nothing chosen make no pair.
    struct Wiersz {
        Zagadka z;
        const char *wyraz, *wybrane;
        bool dobrze;
    };
    const Zagadka O = Zagadka::KtoryObrazek, W = Zagadka::KtoryWyraz, U = Zagadka::UlozWyraz;
    const Wiersz tabela[] = {
        {O, "ko-za.jpg", "ko-sa.jpg", false},
        {O, "kot.jpg", "kos.jpg", false},
        {W, "kos.jpg", "kot.jpg", false},
        {O, "kot.jpg", "kot.jpg", true},
        {U, "ko-tek.jpg", "tek", false},
        {W, "kot.jpg", "kos.jpg", false},
        {O, "kot.jpg", "", false},
        {W, "ko-sa.jpg", "ko-za.jpg", false},
        {O, "kot.jpg", "kos.jpg", false},
        {O, "dom.jpg", "dym.jpg", false},
        {O, "ko-sa.jpg", "kot.jpg", false},
    };
    QList<Odpowiedz> odp;
    for (const Wiersz& w : tabela) {
        Odpowiedz o = Odp(w.wyraz, w.dobrze, 1, "Ala", w.z);
        o.wybrane = w.wybrane;
        odp << o;
    }
    QStringList opisy;
    for (const Pomylka& p : Pomylki(odp))
        opisy << OpisPomylki(p);
    // Direction does not matter: kot for kos once and kos for kot three times make four. The name
    // first asked about stands first, the most frequent pair leads, and the two single pairs keep
    // the order of the table.
    QCOMPARE(opisy, (QStringList{"kot ↔ kos: 4 razy", "koza ↔ kosa: 2 razy", "dom ↔ dym: 1 raz",
                                 "kosa ↔ kot: 1 raz"}));
}

void TestSchemat::puzzlesApart() {
    const QList<Odpowiedz> odp{
        Odp("kot.jpg", false, 1),
        Odp("kot.jpg", true, 2),
        Odp("dom.jpg", true, 1),
        Odp("ko-tek.jpg", true, 1, "Ala", Zagadka::UlozWyraz),
    };
    QStringList opisy;
    for (const WynikZagadki& w : WynikiZagadek(odp))
        opisy << OpisWynikuZagadki(w);
    // A second try is no new task: kot.jpg, missed and then right, and dom.jpg, right at once,
    // make two tasks with one right the first time, so 50%. A puzzle without answers still gets
    // its line.
    QCOMPARE(opisy, (QStringList{"Który obrazek?: 2 zadania, dobrze za 1. razem 1 (50%)",
                                 "Ułóż wyraz: 1 zadanie, dobrze za 1. razem 1 (100%)",
                                 "Który wyraz?: jeszcze żadnego zadania"}));
}

int main(int argc, char** argv) {
    // Checked before QTest::qExec, which would refuse the switch as an unknown option. This branch
    // serves the helper process of stepKilledMidway and runs no tests.
    if (argc == 3 && qstrcmp(argv[1], "--otworz") == 0) {
        QCoreApplication app(argc, argv);
        return Otworz(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestSchemat t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_schemat.moc"
