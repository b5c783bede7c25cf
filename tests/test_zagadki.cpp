// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "odpowiedz.h"
#include "sqlzboku.h"
#include "zagadki/rekord.h"
#include "zagadki/wybor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace zagadki;

namespace {

// The names of a small bank, as a folder listing gives them.
QStringList Nazwy(std::initializer_list<const char*> rdzenie) {
    QStringList wynik;
    for (const char* r : rdzenie)
        wynik << QString::fromUtf8(r) + QStringLiteral(".jpg");
    return wynik;
}

// The helper process: writes answers to the record one by one and says
// after each that it is stored, until it has written `ile` (0: until killed).
int PiszRekord(const QString& plik, int ile, const QString& dziecko) {
    // The exit code tells the parent what failed: 3 the record does not write, 5 a note at the
    // opening, 4 an answer refused or not stored within a minute, 6 a note on the way.
    Rekord r(plik);
    if (!r.zapisuje())
        return 3;
    // A note is handed out once, so reading it here also clears it, and the check at the end sees
    // only what came up later.
    if (const QString n = r.notatka(); !n.isEmpty()) {
        std::fprintf(stderr, "%s\n", n.toUtf8().constData());
        return 5;
    }
    for (int i = 0; ile == 0 || i < ile; ++i) {
        // Every third answer is wrong, beginning with w0. Waiting after each one means that the
        // number printed below is a promise: that many answers are already in the file.
        // survivesKill() counts on this order.
        if (!r.zapisz(Odp(QStringLiteral("w%1.jpg").arg(i), i % 3 != 0, 1, dziecko)) ||
            !r.zaczekaj(60000))
            return 4;
        std::printf("%d\n", i + 1);
        // Output to a pipe is buffered in blocks; without the flush the parent would see the
        // numbers late, and a killed process would lose those still in the buffer.
        std::fflush(stdout);
    }
    // Nothing went wrong on the way either.
    if (const QString n = r.notatka(); !n.isEmpty()) {
        std::fprintf(stderr, "%s\n", n.toUtf8().constData());
        return 6;
    }
    return 0;
}

// The helper process of a disk that fills: every file this process writes
// may grow no further than the limit (the signal of a file too big is
// ignored, so that the write fails instead). "nowy": no room from the start,
// the record's file not made yet. "w-trakcie": 20 answers written, then no
// file may grow, then 30 more. Then the limit goes, and every answer must
// reach the file. Says what it saw on the way, one thing a line.
int PelnyDysk(const QString& plik, const QString& tryb) {
    // By default this signal ends the process. Once it is ignored, a write past the limit returns
    // an error, which the record can take for a disk without room.
    std::signal(SIGXFSZ, SIG_IGN);
    // Sets only the soft limit and keeps the hard one it has just read, because a process without
    // privileges may raise the soft limit again only up to the hard one. The return of room at the
    // end depends on it.
    const auto limit = [](rlim_t ile) {
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = ile;
        return setrlimit(RLIMIT_FSIZE, &l) == 0;
    };
    const auto wypisz = [](const QString& tekst) {
        std::printf("%s\n", tekst.toUtf8().constData());
        std::fflush(stdout);
    };
    const bool nowy = tryb == QStringLiteral("nowy");
    // The limit has to be in force before the record is opened, or the opening could already put
    // something in the new file.
    if (nowy && !limit(0))
        return 6;
    Rekord r(plik);
    int i = 0;
    if (!nowy) {
        for (; i < 20; ++i)
            r.zapisz(Odp(QStringLiteral("w%1.jpg").arg(i), true, 1));
        // The first 20 answers must be in the file before its size is taken as the limit; exit
        // code 7 says they did not get there.
        if (!r.zaczekaj(20000))
            return 7;
        // One limit holds for all the files of the process, and answers may lie in the database or
        // in its journal. The larger of the two sizes is taken, so the larger file cannot grow by
        // a single byte.
        const qint64 najwiekszy = std::max(QFileInfo(plik).size(), QFileInfo(plik + "-wal").size());
        if (!limit(rlim_t(najwiekszy)))
            return 6;
    }
    wypisz(QStringLiteral("plik %1").arg(QFileInfo::exists(plik) ? "jest" : "nie ma"));
    // The end is fixed before the loop moves i, so the numbering goes on from where it was: w0 to
    // w29 for "nowy", w20 to w49 for "w-trakcie".
    for (const int koniec = i + 30; i < koniec; ++i)
        r.zapisz(Odp(QStringLiteral("w%1.jpg").arg(i), true, 1));
    // The record's thread meets the limit; the answers wait.
    for (int proba = 0; proba < 100 && r.powodNiezapisywania().isEmpty(); ++proba)
        QThread::msleep(50);
    // A wait of 0 ms only asks whether everything is stored. If not, the number of waiting answers
    // is printed, and the parent expects all 30.
    wypisz(QStringLiteral("czeka %1").arg(r.zaczekaj(0) ? 0 : r.zalegle()));
    // The last word was answered right once and is not in the file yet, so box 2 here shows that
    // waiting answers already count.
    wypisz(QStringLiteral("pudelko %1")
               .arg(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek,
                              QStringLiteral("w%1.jpg").arg(i - 1))));
    // The note is read twice on purpose: the first reading must give the reason, the second
    // nothing, so that the user is told once.
    wypisz(QStringLiteral("notatka %1").arg(r.notatka()));
    wypisz(QStringLiteral("znowu %1").arg(r.notatka()));
    wypisz(QStringLiteral("plik %1").arg(QFileInfo::exists(plik) ? "jest" : "nie ma"));
    // The limit goes while the record is still open: the same object has to notice the room and
    // write what waits, without a new opening.
    if (!limit(RLIM_INFINITY))
        return 6;
    wypisz(QStringLiteral("zapisane %1").arg(r.zaczekaj(30000) ? "tak" : "nie"));
    return 0;
}

// The helper process that holds the write lock of a record, from its first
// line of output until a line comes on its input.
int TrzymajZapis(const QString& plik) {
    // The helper needs a file whose tables exist already, since it inserts a row. It returns 0
    // when all went well, 8 when the lock could not be taken and 9 when its input ended without a
    // line.
    int kod = 0;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "trzyma");
        b.setDatabaseName(plik);
        QSqlQuery q(b);
        // BEGIN IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the
        // first write. Other connections can still read the file in WAL mode.
        if (!b.open() || !q.exec("BEGIN IMMEDIATE") ||
            !q.exec("INSERT INTO ustawienia (klucz, wartosc) VALUES ('inny program', '1')"))
            kod = 8;
        // The line is printed even when the lock was not taken; a parent that wants to know must
        // look at the exit code.
        std::printf("trzyma\n");
        std::fflush(stdout);
        char wiersz[8];
        // This blocks, and so keeps the transaction open, until the parent writes a line or closes
        // the pipe.
        if (!std::fgets(wiersz, sizeof wiersz, stdin))
            kod = 9;
        q.exec("COMMIT");
        b.close();
    }
    QSqlDatabase::removeDatabase("trzyma");
    return kod;
}

// Reads a record file without the record: the answers' words in their order.
QStringList WyrazyWPliku(const QString& plik, const QString& dziecko = QStringLiteral("Ala")) {
    QStringList wynik;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "z boku");
        b.setDatabaseName(plik);
        // Opened for reading only, a missing file is not created by the look at it, so the test
        // does not change what it checks.
        b.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(b);
        // The id grows with each insert, so this order is the order of writing. A file that cannot
        // be opened or has no such table gives an empty list, the same as a file without answers.
        if (b.open() && q.exec(QString("SELECT wyraz FROM odpowiedzi WHERE dziecko = '%1' ORDER BY "
                                       "id")
                                   .arg(dziecko)))
            while (q.next())
                wynik << q.value(0).toString();
        b.close();
    }
    QSqlDatabase::removeDatabase("z boku");
    return wynik;
}

// The names PiszRekord() and PelnyDysk() write, for comparing with a file: Kolejne(20, 3) gives
// w20.jpg, w21.jpg and w22.jpg.
QStringList Kolejne(int od, int ile) {
    QStringList wynik;
    for (int i = od; i < od + ile; ++i)
        wynik << QStringLiteral("w%1.jpg").arg(i);
    return wynik;
}

// A file that is missing or cannot be read gives no bytes, so comparing before and after also
// shows that a missing file was not made.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The first group of tests drives Wybor with fixed seeds and no file. The second drives Rekord on
// real files, and where a second process is needed it starts this same program again in one of the
// helper modes of main().
class TestZagadki : public QObject {
    Q_OBJECT
private slots:
    // The choice of words.
    void roundLength();
    void tooSmallBank_data();
    void tooSmallBank();
    void otherWordsFirstLevel();
    void otherWordsSecondLevel();
    void otherWordsNeverShowTheSameText();
    void secondLevelFillsUpWhenFewAreAlike();
    void tilesNeverInOrder_data();
    void tilesNeverInOrder();
    void nextWordFollowsBoxes();
    void nextWordInARound();
    void sameSeedSameChoices();

    // The record.
    void boxesOverAnswers_data();
    void boxesOverAnswers();
    void writtenAndReadBack();
    void hardestFirstAndDays();
    void clearOneChild();
    void oddWritesNeverHoldUpTheRest();
    void csvQuotesFields();
    void csvNeutralisesFormulas_data();
    void csvNeutralisesFormulas();
    void survivesKill();
    void twoProgramsWriteAtOnce();
    void unwritableFolder_data();
    void unwritableFolder();
    void notADatabaseKeptAside();
    void damagedFileCheckedAndCarried_data();
    void damagedFileCheckedAndCarried();
    void newerSchemaLeftAlone();
    void twoProgramsOpenANewFileAtOnce();
    void fullDiskKeepsAnswers_data();
    void fullDiskKeepsAnswers();
    void fullTmpfsKeepsAnswers();
    void lockHeldByAnotherProgram();
    void answersWaitingAtTheEndKept();
    void readFailureToldApart();
    void oldVersionOpened();
    void namesComparedAsTheBanksAre();

private:
    // Shared by the tests, so each one that uses it takes a subfolder of its own, which the record
    // has to create. The tests with a folder of their own need a clean one for every row or change
    // its permissions or its files.
    QTemporaryDir m_dir;
};

// Only 5, 10 and 20 are lengths of a round; any other number, such as 7 or 0 from a damaged
// setting, falls back to 10.
void TestZagadki::roundLength() {
    QCOMPARE(PoprawnaDlugoscRundy(5), 5);
    QCOMPARE(PoprawnaDlugoscRundy(10), 10);
    QCOMPARE(PoprawnaDlugoscRundy(20), 20);
    QCOMPARE(PoprawnaDlugoscRundy(7), 10);
    QCOMPARE(PoprawnaDlugoscRundy(0), 10);
}

// The column "obrazek" stands for both puzzles with pictures, "uloz" for the one with tiles, which
// needs more than four words: at least one of them must have tiles that can be put in a wrong
// order.
void TestZagadki::tooSmallBank_data() {
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<bool>("obrazek");
    QTest::addColumn<bool>("uloz");
    QTest::newRow("empty") << QStringList() << false << false;
    QTest::newRow("three words") << Nazwy({"ko-tek", "pies", "ry-ba"}) << false << false;
    // Names the rules reject are no words.
    QTest::newRow("four names, one bad")
        << (Nazwy({"ko-tek", "pies", "ry-ba"}) << "-zly.jpg") << false << false;
    // Two pictures of one word count once.
    QTest::newRow("four names, three words")
        << Nazwy({"ko-tek", "pies", "ry-ba", "Ko-tek"}) << false << false;
    QTest::newRow("four words of one syllable")
        << Nazwy({"kot", "pies", "dom", "las"}) << true << false;
    // Both tiles of ma-ma carry the same text, so each order of them reads right and there is
    // nothing to arrange.
    QTest::newRow("only one alike in any order")
        << Nazwy({"kot", "pies", "dom", "ma-ma"}) << true << false;
    // In ma-ma-ta the tile "ta" can stand in a wrong place, and one such word is enough for the
    // puzzle with tiles.
    QTest::newRow("four words") << Nazwy({"kot", "pies", "dom", "ma-ma-ta"}) << true << true;
}

void TestZagadki::tooSmallBank() {
    QFETCH(QStringList, nazwy);
    QFETCH(bool, obrazek);
    QFETCH(bool, uloz);
    Wybor w(nazwy, 1);
    QCOMPARE(w.mozna(Zagadka::KtoryObrazek), obrazek);
    QCOMPARE(w.mozna(Zagadka::KtoryWyraz), obrazek);
    QCOMPARE(w.mozna(Zagadka::UlozWyraz), uloz);
    if (!obrazek) {
        QVERIFY(w.czegoBrakuje(Zagadka::KtoryObrazek).contains("co najmniej 4"));
        // A puzzle that cannot be played gives an empty name, not some word from the bank that is
        // too small.
        QVERIFY(w.nastepny(Zagadka::KtoryObrazek, {}).isEmpty());
    }
    if (!uloz)
        QVERIFY(w.nastepny(Zagadka::UlozWyraz, {}).isEmpty());
    // Only the first of the rows with words has exactly three names; the whole sentence is
    // compared there, with the number in its Polish form.
    if (nazwy.size() == 3)
        QCOMPARE(w.czegoBrakuje(Zagadka::KtoryWyraz),
                 QString("W tym banku są tylko 3 wyrazy, a zagadki potrzebują co najmniej 4 "
                         "różnych wyrazów. Dodaj wyrazy w edytorze banku."));
}

void TestZagadki::otherWordsFirstLevel() {
    // In a bank of four every other word stands beside the word.
    Wybor maly(Nazwy({"ko-tek", "pies", "ry-ba", "sa-mo-lot"}), 7);
    QStringList inne = maly.inne("pies.jpg", Poziom::Pierwszy);
    // The other words come in random order, so they are sorted before the comparison; the expected
    // names are already written in that order.
    inne.sort();
    QCOMPARE(inne, Nazwy({"ko-tek", "ry-ba", "sa-mo-lot"}));
    // wybory() is the word itself together with the three from inne(), so the right answer must be
    // among the four.
    QStringList wybory = maly.wybory("pies.jpg", Poziom::Pierwszy);
    QCOMPARE(wybory.size(), 4);
    QVERIFY(wybory.contains("pies.jpg"));

    // In a larger bank, over many tasks, words unlike the word come too.
    Wybor duzy(Nazwy({"ko-tek", "ko-ro-na", "dom", "las", "sa-mo-lot", "ba-na-ny", "ry-ba"}), 7);
    QSet<QString> widziane;
    for (int i = 0; i < 200; ++i) {
        const QStringList n = duzy.inne("ko-tek.jpg", Poziom::Pierwszy);
        QCOMPARE(n.size(), 3);
        QVERIFY(!n.contains("ko-tek.jpg"));
        widziane.unite(QSet<QString>(n.begin(), n.end()));
    }
    // The bank has seven words, and the six others must all turn up in the 200 draws, including
    // dom and las, which share neither the first syllable nor the length with ko-tek. The fixed
    // seed gives the same draws at each run.
    QCOMPARE(widziane.size(), 6);
}

void TestZagadki::otherWordsSecondLevel() {
    // Alike ko-tek: two syllables (ry-ba, ma-ma, Ko-ło) or the first syllable
    // "ko" in any letter case (ko-ro-na, Ko-ro-wód, Ko-ło).
    const QStringList bank = Nazwy({"ko-tek", "ko-ro-na", "Ko-ro-wód", "Ko-ło", "ry-ba", "ma-ma",
                                    "dom", "las", "sa-mo-lot", "ba-na-ny", "hu-laj-no-ga"});
    const QSet<QString> podobne{"ko-ro-na.jpg", "Ko-ro-wód.jpg", "Ko-ło.jpg", "ry-ba.jpg",
                                "ma-ma.jpg"};
    // Five words are alike and three are needed, so no place has to be filled with an unlike one,
    // and a single unlike word is an error.
    Wybor w(bank, 99);
    QSet<QString> widziane;
    for (int i = 0; i < 300; ++i) {
        const QStringList n = w.inne("ko-tek.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
        for (const QString& s : n)
            QVERIFY2(podobne.contains(s), qPrintable(s));
        widziane.unite(QSet<QString>(n.begin(), n.end()));
    }
    // Each of the five must also have come at least once, so a choice that keeps returning the
    // same three words fails here.
    QCOMPARE(widziane, podobne);

    // A word of three syllables: sa-mo-lot, ba-na-ny, ko-ro-na, Ko-ro-wód
    // (and nothing starts with "hu").
    for (int i = 0; i < 100; ++i) {
        // No other word in the bank has four syllables, so here only the number of words is
        // checked: the task must still be full.
        const QStringList n = w.inne("hu-laj-no-ga.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
    }
}

void TestZagadki::otherWordsNeverShowTheSameText() {
    // "Kot" and "kot" read alike; "kot" beside "Kot" would be a second right answer.
    Wybor w(Nazwy({"Kot", "kot", "ko-t", "pies", "dom", "las"}), 3);
    for (int i = 0; i < 200; ++i)
        for (const Poziom p : {Poziom::Pierwszy, Poziom::Drugi}) {
            const QStringList n = w.inne("Kot.jpg", p);
            QCOMPARE(n.size(), 3);
            // The set starts with the text of the word asked about and takes in each text drawn,
            // so it catches a double of the right answer and also two other words that read the
            // same.
            QSet<QString> teksty{"kot"};
            for (const QString& s : n) {
                const QString t = WyrazZNazwy(s).tekst.toLower();
                QVERIFY2(!teksty.contains(t), qPrintable(n.join(' ')));
                teksty.insert(t);
            }
        }
}

void TestZagadki::secondLevelFillsUpWhenFewAreAlike() {
    // Only ko-ło is like ko-tek; the others fill the task up.
    Wybor w(Nazwy({"ko-tek", "ko-ło", "dom", "sa-mo-lot", "hu-laj-no-ga"}), 5);
    for (int i = 0; i < 50; ++i) {
        const QStringList n = w.inne("ko-tek.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
        // ko-ło is the only word of two syllables or beginning with "ko" besides ko-tek, so it has
        // to be in each task, while the two other places are filled from dom, sa-mo-lot and
        // hu-laj-no-ga.
        QVERIFY(n.contains("ko-ło.jpg"));
    }
}

// "pytany" says whether the puzzle with tiles may ask for the word at all, which is so only when
// some order of its tiles reads differently.
void TestZagadki::tilesNeverInOrder_data() {
    QTest::addColumn<QString>("rdzen");
    QTest::addColumn<bool>("pytany");
    QTest::newRow("one syllable") << "kot" << false;
    QTest::newRow("two") << "ko-tek" << true;
    QTest::newRow("all alike") << "ma-ma" << false;
    // The tiles "Ma" and "ma" differ as texts, so "ma-Ma" is a visibly wrong order and the word
    // can be asked.
    QTest::newRow("alike but the case") << "Ma-ma" << true;
    QTest::newRow("two alike, one other") << "ma-ma-ta" << true;
    // Exchanging the two tiles "ta" changes the indexes but not what is read, so a check that
    // looked at indexes alone would let the right order through.
    QTest::newRow("repeated pair") << "ta-ki-ta-ki" << true;
    QTest::newRow("ten") << "a-b-c-d-e-f-g-h-i-j" << true;
    // Only the place of "lo" matters, so one in ten plain shuffles would read right; 500 draws
    // would show a missing check many times over.
    QTest::newRow("ten, nine alike") << "la-la-la-la-la-la-la-la-la-lo" << true;
}

void TestZagadki::tilesNeverInOrder() {
    QFETCH(QString, rdzen);
    QFETCH(bool, pytany);
    const QStringList sylaby = rdzen.split('-');
    // The four short words bring the bank up to the least number of words. None of them has tiles
    // to arrange, so the word of the row is the only one that can be asked.
    Wybor w(Nazwy({"kot", "pies", "dom", "las"}) << rdzen + ".jpg", 11);
    bool jest = false;
    for (const Wyraz& x : w.pytane(Zagadka::UlozWyraz))
        jest = jest || x.nazwa == rdzen + ".jpg";
    QCOMPARE(jest, pytany);
    if (!pytany)
        return;
    for (int i = 0; i < 500; ++i) {
        // rozsypane() gives indexes into the list of syllables, not the texts, so tiles with the
        // same text stay distinct.
        const QList<int> k = w.rozsypane(sylaby);
        QCOMPARE(k.size(), sylaby.size());
        QList<int> posortowane = k;
        // Sorted, the indexes must be 0, 1, 2 and so on: no tile lost and none shown twice.
        std::sort(posortowane.begin(), posortowane.end());
        for (int j = 0; j < posortowane.size(); ++j)
            QCOMPARE(posortowane[j], j);
        // What counts is the text as read. For ta-ki-ta-ki the order 2, 1, 0, 3 has other indexes
        // but spells the word, so it must not be given.
        QStringList czytane;
        for (int j : k)
            czytane << sylaby[j];
        QVERIFY2(czytane != sylaby, qPrintable(czytane.join('-')));
    }
}

void TestZagadki::nextWordFollowsBoxes() {
    const QStringList bank = Nazwy({"a-ba", "be-be", "ce-ce", "de-de"});
    Wybor w(bank, 2024);
    // a-ba is new (no box), be-be in box 1, ce-ce in box 3, de-de in the top box.
    const QHash<QString, int> pudelka{{"be-be.jpg", 1}, {"ce-ce.jpg", 3}, {"de-de.jpg", 5}};
    QHash<QString, int> ile;
    for (int i = 0; i < 4000; ++i)
        ++ile[w.nastepny(Zagadka::KtoryObrazek, pudelka)];
    // Weights 16, 16, 4 and 1 out of 37.
    QVERIFY(ile["a-ba.jpg"] > 1500 && ile["a-ba.jpg"] < 1950);
    QVERIFY(ile["be-be.jpg"] > 1500 && ile["be-be.jpg"] < 1950);
    QVERIFY(ile["ce-ce.jpg"] > 300 && ile["ce-ce.jpg"] < 570);
    QVERIFY(ile["de-de.jpg"] > 50 && ile["de-de.jpg"] < 170);
}

void TestZagadki::nextWordInARound() {
    const QStringList bank = Nazwy({"a-ba", "be-ce", "ce-de", "de-ef", "ef-ga"});
    // The last argument of nastepny() lists the words already asked in the round, in their order;
    // its last entry is the word just shown.
    Wybor w(bank, 5);
    // A word answered right in the round (box 2 now) does not come again
    // while others are left; a word answered wrong (box 1) may.
    for (int i = 0; i < 200; ++i) {
        // a-ba is out because it was answered right, be-ce because it was the last, so only ce-de,
        // de-ef and ef-ga can come.
        const QString n = w.nastepny(Zagadka::KtoryObrazek, {{"a-ba.jpg", 2}, {"be-ce.jpg", 1}},
                                     {"a-ba.jpg", "be-ce.jpg"});
        QVERIFY(n != "a-ba.jpg");
        QVERIFY(n != "be-ce.jpg"); // the last one, never twice in a row
    }
    // Now be-ce, still in box 1, is no longer the last one, so it may return. One return in 200
    // draws is enough, since chance decides when it comes.
    bool wraca = false;
    for (int i = 0; i < 200 && !wraca; ++i)
        wraca = w.nastepny(Zagadka::KtoryObrazek, {{"be-ce.jpg", 1}, {"ce-de.jpg", 2}},
                           {"be-ce.jpg", "ce-de.jpg"}) == "be-ce.jpg";
    QVERIFY(wraca);
    // Every word asked and right: any but the last.
    const QStringList wszystkie = bank;
    // With all the words in box 2 and all asked, nobody is left by the usual rule. The choice must
    // then open up to the whole bank again instead of giving an empty name, still without the last
    // word.
    QHash<QString, int> dobre;
    for (const QString& n : bank)
        dobre.insert(n, 2);
    for (int i = 0; i < 100; ++i) {
        const QString n = w.nastepny(Zagadka::KtoryObrazek, dobre, wszystkie);
        QVERIFY(bank.contains(n) && n != wszystkie.last());
    }
    // A round of 20 on a bank of 5: no word twice in a row.
    QStringList runda;
    for (int i = 0; i < 20; ++i) {
        // The round is its own list of asked words, so each draw sees the one before it. Twenty
        // draws from five words must repeat, and only repeats side by side are forbidden.
        runda << w.nastepny(Zagadka::UlozWyraz, dobre, runda);
        if (i > 0)
            QVERIFY(runda[i] != runda[i - 1]);
    }
}

// The same seed must give the same choices even when the folder lists the names in another order,
// so the result may depend on the names alone and not on how the bank was read.
void TestZagadki::sameSeedSameChoices() {
    const QStringList bank = Nazwy({"ko-tek", "ko-ro-na", "dom", "las", "sa-mo-lot", "ry-ba"});
    QStringList odwrotnie = bank;
    std::reverse(odwrotnie.begin(), odwrotnie.end());
    // Runs all three random steps in turn, the next word, the choices and the tiles, and writes
    // everything into one list, so a difference in any of them shows.
    const auto przebieg = [](Wybor& w) {
        QStringList s;
        for (int i = 0; i < 10; ++i) {
            const QString n = w.nastepny(Zagadka::KtoryWyraz, {}, s);
            s << n << w.wybory(n, Poziom::Drugi);
            for (int k : w.rozsypane(WyrazZNazwy(n).sylaby))
                s << QString::number(k);
        }
        return s;
    };
    Wybor a(bank, 42), b(odwrotnie, 42), c(bank, 43);
    const QStringList pa = przebieg(a);
    QCOMPARE(przebieg(b), pa);
    // Without this, choices that ignored the seed altogether would pass the comparison above.
    QVERIFY(przebieg(c) != pa);
}

void TestZagadki::boxesOverAnswers_data() {
    // Each answer: "+" right, "-" wrong, with the try's number.
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<int>("pudelko");
    QTest::newRow("never asked") << "" << 1;
    QTest::newRow("right first time") << "+1" << 2;
    QTest::newRow("twice") << "+1 +1" << 3;
    // Box 5 is the top: four right answers lead there from box 1, and the three after them change
    // nothing.
    QTest::newRow("up to the top and no further") << "+1 +1 +1 +1 +1 +1 +1" << 5;
    // The wrong answer puts the word in box 1, and a right one at the second try does not lift it.
    QTest::newRow("wrong then right") << "-1 +2" << 1;
    QTest::newRow("from the top back to box 1") << "+1 +1 +1 +1 -1 +2" << 1;
    // Step by step the box is 2, 3, 1, 1, 1, 2, 3: only right answers at the first try lift the
    // word, and a miss sends it to the bottom, not one box down.
    QTest::newRow("up again after a miss") << "+1 +1 -1 -2 +3 +1 +1" << 3;
    QTest::newRow("wrong at the second try") << "+1 +1 -1 -2" << 1;
}

void TestZagadki::boxesOverAnswers() {
    QFETCH(QString, odpowiedzi);
    QFETCH(int, pudelko);
    // A folder for each row, because boxes left by the row before would shift the result.
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    QVERIFY(r.zapisuje());
    // The box is computed a second time with NastepnePudelko() alone, starting at 1. The record
    // must come to the same number, so the rule cannot drift apart between the two.
    int wCzystejFunkcji = 1;
    for (const QString& o : odpowiedzi.split(' ', Qt::SkipEmptyParts)) {
        const bool dobrze = o[0] == '+';
        const int proba = o.mid(1).toInt();
        QVERIFY(r.zapisz(Odp("ko-tek.jpg", dobrze, proba)));
        wCzystejFunkcji = NastepnePudelko(wCzystejFunkcji, dobrze, proba);
    }
    QCOMPARE(wCzystejFunkcji, pudelko);
    // Read straight after writing, with no wait for the file: an answer must count from the moment
    // it is taken.
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "ko-tek.jpg"), pudelko);
    // Boxes are per child, bank and puzzle.
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryWyraz, "ko-tek.jpg"), 1);
    QCOMPARE(r.pudelko("Ola", "/banki/a", Zagadka::KtoryObrazek, "ko-tek.jpg"), 1);
    QCOMPARE(r.pudelko("Ala", "/banki/b", Zagadka::KtoryObrazek, "ko-tek.jpg"), 1);
    // The row without answers is left out: pudelko() gives 1 for a word never asked, but that word
    // needs no entry in the table of boxes.
    if (!odpowiedzi.isEmpty())
        QCOMPARE(r.pudelka("Ala", "/banki/a", Zagadka::KtoryObrazek),
                 (QHash<QString, int>{{"ko-tek.jpg", pudelko}}));
}

void TestZagadki::writtenAndReadBack() {
    const QString plik = m_dir.filePath("zapis/postepy.sqlite");
    const QDateTime kiedy(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        QVERIFY(r.notatka().isEmpty());
        QVERIFY(r.dzieci().isEmpty());
        QVERIFY(r.ostatnieDziecko().isEmpty());
        // Spaces around a name are cut off, so this and the plain "Łucja" below are one child.
        // Adding a child who is already there succeeds; a name of spaces alone is refused.
        QVERIFY(r.dodajDziecko("  Łucja "));
        QVERIFY(r.dodajDziecko("Zosia"));
        QVERIFY(r.dodajDziecko("Łucja"));
        QVERIFY(!r.dodajDziecko("   "));
        r.ustawOstatnieDziecko("Zosia");
        // Ala has not been added as a child: her answer alone must put her on the list.
        Odpowiedz o = Odp("po-dusz-ka.jpg", false, 2, "Ala", Zagadka::UlozWyraz, "/banki/ż");
        o.czasMs = 4321;
        o.kiedy = kiedy;
        QVERIFY(r.zapisz(o));
        // An answer without a word and one with try number 0 are refused at once, so the file
        // below holds just one answer.
        QVERIFY(!r.zapisz(Odp("", true, 1)));
        QVERIFY(!r.zapisz(Odp("kot.jpg", true, 0)));
    }
    QVERIFY(QFileInfo(plik).isFile());
    Rekord r(plik);
    QVERIFY(r.zapisuje());
    // Polish order: Ł after A and before Z; the child answering is on the list.
    QCOMPARE(r.dzieci(), (QStringList{"Ala", "Łucja", "Zosia"}));
    QCOMPARE(r.ostatnieDziecko(), QString("Zosia"));
    const QList<Odpowiedz> odp = r.odpowiedzi();
    QCOMPARE(odp.size(), 1);
    QCOMPARE(odp[0].dziecko, QString("Ala"));
    QCOMPARE(odp[0].bank, QString("/banki/ż"));
    QCOMPARE(odp[0].zagadka, Zagadka::UlozWyraz);
    QCOMPARE(odp[0].wyraz, QString("po-dusz-ka.jpg"));
    QCOMPARE(odp[0].dobrze, false);
    QCOMPARE(odp[0].proba, 2);
    QCOMPARE(odp[0].czasMs, 4321);
    // The time keeps its milliseconds: 589 went in and must come back.
    QCOMPARE(odp[0].kiedy, kiedy);

    // The table's columns, as the README describes them.
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "sprawdzenie");
    {
        b.setDatabaseName(plik);
        QVERIFY(b.open());
        QSqlQuery q(b);
        QVERIFY(q.exec("SELECT dziecko, bank, zagadka, wyraz, dobrze, proba, czas_ms, kiedy FROM "
                       "odpowiedzi"));
        QVERIFY(q.next());
        // The puzzle is stored as a text, not as the number of the enum, so the order of the
        // enum's values can change without spoiling old files.
        QCOMPARE(q.value(2).toString(), QString("uloz-wyraz"));
        QCOMPARE(q.value(7).toString(), QString("2026-03-14T09:26:53.589"));
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        // The number of the schema. oldVersionOpened() expects a file with 1 to be raised to it,
        // and newerSchemaLeftAlone() uses a higher one to stand for a later program.
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        // The WAL mode is stored in the file itself, so this other connection sees it without
        // having set it.
        QCOMPARE(q.value(0).toString(), QString("wal"));
    }
    b.close();
    b = QSqlDatabase();
    QSqlDatabase::removeDatabase("sprawdzenie");
}

void TestZagadki::hardestFirstAndDays() {
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    // A fixed day is handed to dni() in place of the clock, so the counts by day are the same
    // whenever the test is run.
    const QDate dzis(2026, 5, 20);
    // Writes an answer given at noon, dniTemu days before dzis. A QVERIFY in here leaves only the
    // lambda: the test is marked as failed, but the lines after the call still run.
    const auto zapisz = [&](const QString& wyraz, bool dobrze, int proba, int dniTemu,
                            const QString& bank = "/banki/a") {
        Odpowiedz o = Odp(wyraz, dobrze, proba, "Ala", Zagadka::KtoryWyraz, bank);
        o.kiedy = QDateTime(dzis.addDays(-dniTemu), QTime(12, 0));
        QVERIFY(r.zapisz(o));
    };
    // kot: 2 tasks, 2 right at once. pies: 2 tasks, 1 right at once, 3 tries.
    // ry-ba: 1 task, wrong then right. dom: 2 tasks, 1 right, 2 tries (pies has more tries).
    zapisz("kot.jpg", true, 1, 0);
    zapisz("kot.jpg", true, 1, 2);
    zapisz("pies.jpg", false, 1, 2);
    zapisz("pies.jpg", true, 2, 2);
    zapisz("pies.jpg", true, 1, 29);
    zapisz("ry-ba.jpg", false, 1, 0);
    zapisz("ry-ba.jpg", true, 2, 0);
    // Thirty days back lies just outside a window of 30 days that includes today, yet it still
    // counts in the results of the word.
    zapisz("dom.jpg", true, 1, 30); // a day before the 30
    zapisz("dom.jpg", false, 1, 1);
    zapisz("kot.jpg", false, 1, 0, "/banki/b"); // another bank

    const QList<WynikWyrazu> w = r.wynikiWyrazow("Ala", "/banki/a");
    QStringList kolejnosc;
    for (const WynikWyrazu& x : w)
        kolejnosc << x.wyraz;
    // The share of tasks right at once decides: ry-ba 0 of 1, then pies and dom with 1 of 2 each,
    // then kot with 2 of 2. The tie goes to pies, which took 3 tries against 2.
    QCOMPARE(kolejnosc, (QStringList{"ry-ba.jpg", "pies.jpg", "dom.jpg", "kot.jpg"}));
    QCOMPARE(w[1].proby, 3);
    // A task begins with a first try, so the three answers for pies, numbered 1, 2 and 1, are two
    // tasks.
    QCOMPARE(w[1].zadania, 2);
    QCOMPARE(w[1].dobrzeZaPierwszym, 1);
    // The answer from 29 days ago was written last, but the latest by its own time counts, so
    // writing answers out of order must not move this date back.
    QCOMPARE(w[1].ostatnio, QDateTime(dzis.addDays(-2), QTime(12, 0)));
    // Right at the second try leaves ry-ba in box 1; two right first tries bring kot to box 3. The
    // wrong answer for kot in the other bank must not touch it.
    QCOMPARE(w[0].pudelko, 1);
    QCOMPARE(w[3].pudelko, 3);
    QVERIFY(r.wynikiWyrazow("Ola", "/banki/a").isEmpty());

    const QList<Dzien> d = r.dni("Ala", "/banki/a", 30, dzis);
    // Every day has an entry, also one without answers, so the index follows from the date: d[29 -
    // k] is the day k days ago.
    QCOMPARE(d.size(), 30);
    QCOMPARE(d.first().data, dzis.addDays(-29));
    QCOMPARE(d.last().data, dzis);
    // Today: kot right, ry-ba wrong at first (its second try is no task).
    QCOMPARE(d[29].zadania, 2);
    QCOMPARE(d[29].dobrzeZaPierwszym, 1);
    QCOMPARE(d[28].zadania, 1);
    QCOMPARE(d[28].dobrzeZaPierwszym, 0);
    // Two days ago kot was right at once and pies was wrong at first; the second try of pies is
    // not a third task.
    QCOMPARE(d[27].zadania, 2);
    QCOMPARE(d[27].dobrzeZaPierwszym, 1);
    // The day 29 days ago is the oldest one counted and holds the answer for pies; the one for
    // dom, a day older, is not there.
    QCOMPARE(d[0].zadania, 1);
    QCOMPARE(d[1].zadania, 0);
    // Every bank: the other bank's answer today counts too.
    QCOMPARE(r.dni("Ala", {}, 30, dzis)[29].zadania, 3);
}

void TestZagadki::clearOneChild() {
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, "Ala")));
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, "Ola")));
    // Clearing takes away the answers and the boxes of one child, but the child stays on the list,
    // and another child with the same word in the same bank keeps everything.
    QVERIFY(r.wyczysc("Ala"));
    QVERIFY(r.odpowiedzi("Ala").isEmpty());
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 1);
    QCOMPARE(r.odpowiedzi("Ola").size(), 1);
    QCOMPARE(r.pudelko("Ola", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 2);
    QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola"}));
}

void TestZagadki::oddWritesNeverHoldUpTheRest() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("p.sqlite");
    Rekord r(plik);
    // An answer on no bank yet, and no last child: both are kept as empty
    // texts, and the answers after them are written.
    QVERIFY(r.zapisz(Odp("w0.jpg", true, 1, "Ala", Zagadka::KtoryObrazek, QString())));
    r.ustawOstatnieDziecko(QString());
    QVERIFY(r.zapisz(Odp("w1.jpg", true, 1)));
    QVERIFY(r.zaczekaj(20000));
    // The order matters: w1 came after the odd writes and had to get past them to the file.
    QCOMPARE(WyrazyWPliku(plik), (QStringList{"w0.jpg", "w1.jpg"}));
    // The empty bank asks for answers from every bank, so w1 from /banki/a is counted along with
    // w0.
    QCOMPARE(r.odpowiedzi("Ala", "").size(), 2);
    QCOMPARE(r.ostatnieDziecko(), QString(""));
}

void TestZagadki::csvQuotesFields() {
    // The child's name has both a comma and quotation marks: the field is put in quotes and each
    // mark inside is doubled. The path with Polish letters needs no quotes.
    Odpowiedz o =
        Odp("ko-tek.jpg", true, 1, "Ala \"Mała\", 5 lat", Zagadka::KtoryWyraz, "/banki/żółw");
    o.czasMs = 950;
    o.kiedy = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(ZapiszCsv(b, {o}));
    // The whole output is compared: lines end with \r\n, also the last one, the time has a space
    // instead of the T used in the database, and a field without a value, here the last, stays
    // empty after its comma.
    QCOMPARE(QString::fromUtf8(b.data()),
             QString("dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy,wybrane\r\n"
                     "\"Ala \"\"Mała\"\", 5 lat\",/banki/żółw,ktory-wyraz,ko-tek.jpg,1,1,950,"
                     "2026-01-02 03:04:05,\r\n"));
}

// A spreadsheet may take a field beginning with =, +, - or @ for a formula. Such a field gets an
// apostrophe in front and is put in quotes; "wiersz" holds the four first fields of the line as
// they must come out.
void TestZagadki::csvNeutralisesFormulas_data() {
    QTest::addColumn<QString>("dziecko");
    QTest::addColumn<QString>("wyraz");
    QTest::addColumn<QString>("wiersz");
    QTest::newRow("=") << "=HYPERLINK(\"http://zly.example\",\"Ala\")"
                       << "kot.jpg"
                       << "\"'=HYPERLINK(\"\"http://zly.example\"\",\"\"Ala\"\")\",/b,"
                          "ktory-obrazek,kot.jpg";
    QTest::newRow("+") << "+48 Ola"
                       << "kot.jpg"
                       << "\"'+48 Ola\",/b,ktory-obrazek,kot.jpg";
    // The rule holds for the word as well as for the name of the child, as the file names of a
    // bank are free text too.
    QTest::newRow("-") << "Ola"
                       << "-1+2.jpg"
                       << "Ola,/b,ktory-obrazek,\"'-1+2.jpg\"";
    QTest::newRow("@") << "@SUMA(A1)"
                       << "kot.jpg"
                       << "\"'@SUMA(A1)\",/b,ktory-obrazek,kot.jpg";
    // Only the first character decides, so a sign further on changes nothing and the field is not
    // put in quotes.
    QTest::newRow("inside a field it stays") << "Ola=Ala"
                                             << "a-b.jpg"
                                             << "Ola=Ala,/b,ktory-obrazek,a-b.jpg";
}

void TestZagadki::csvNeutralisesFormulas() {
    QFETCH(QString, dziecko);
    QFETCH(QString, wyraz);
    QFETCH(QString, wiersz);
    Odpowiedz o = Odp(wyraz, true, 1, dziecko, Zagadka::KtoryObrazek, "/b", 700);
    o.kiedy = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(ZapiszCsv(b, {o}));
    // Part 0 is the header and part 1 the only answer. The fields after the word are the same in
    // each row, so they are added here.
    QCOMPARE(QString::fromUtf8(b.data()).split("\r\n").value(1),
             wiersz + ",1,1,700,2026-01-02 03:04:05,");
}

void TestZagadki::survivesKill() {
    const QString plik = m_dir.filePath("zabity/postepy.sqlite");
    QProcess p;
    // This program starts itself as a second process; the 0 makes it write without end, so the
    // kill is certain to come while it is at work.
    p.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "0", "Ala"});
    QVERIFY(p.waitForStarted());
    int zapisane = 0;
    QByteArray wyjscie;
    while (zapisane < 300 && p.waitForReadyRead(10000)) {
        wyjscie += p.readAllStandardOutput();
        // The output may be cut in the middle of a number, but the beginning of a number is never
        // greater than the number. So the count can only be too low, which makes the check below
        // milder, never wrong.
        const QList<QByteArray> wiersze = wyjscie.trimmed().split('\n');
        zapisane = wiersze.last().toInt();
    }
    QVERIFY2(zapisane >= 300, wyjscie.right(200).constData());
    ::kill(pid_t(p.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the record gets no chance to close its file or to save anything
    // at the end.
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);

    // Every answer said to be stored is there, and the file is whole.
    Rekord r(plik);
    QVERIFY(r.zapisuje());
    const QList<Odpowiedz> odp = r.odpowiedzi("Ala");
    // More may be found than was announced, since the kill can fall between the storing of an
    // answer and the printing of its number.
    QVERIFY2(odp.size() >= zapisane, qPrintable(QString::number(odp.size())));
    for (int i = 0; i < zapisane; ++i)
        QCOMPARE(odp[i].wyraz, QString("w%1.jpg").arg(i));
    // The file must be usable after the kill, not just readable.
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
}

void TestZagadki::twoProgramsWriteAtOnce() {
    const QString plik = m_dir.filePath("razem/postepy.sqlite");
    {
        Rekord r(plik); // made first, so that both open a file in WAL mode
        QVERIFY(r.zapisuje());
    }
    QProcess a, b;
    a.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "400", "Ala"});
    b.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "400", "Ola"});
    // And this process writes a third child's answers meanwhile.
    Rekord r(plik);
    // These answers are taken without waiting for the file, so they queue up while the two helpers
    // compete for the write lock.
    for (int i = 0; i < 100; ++i)
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, "Ela")));
    QVERIFY(a.waitForFinished(60000));
    QVERIFY(b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    // This record was opened before the helpers had finished, so the counts also show that it
    // reads what other processes wrote in the meantime.
    QCOMPARE(r.odpowiedzi("Ala").size(), 400);
    QCOMPARE(r.odpowiedzi("Ola").size(), 400);
    QCOMPARE(r.odpowiedzi("Ela").size(), 100);
    QCOMPARE(r.pudelko("Ela", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 5);
}

// In the first row the folder cannot be made, in the second no file can be made in it, and in the
// third a good record is there but cannot be changed.
void TestZagadki::unwritableFolder_data() {
    QTest::addColumn<QString>("jak");
    QTest::newRow("a file stands where the folder would be") << "plik";
    QTest::newRow("read-only folder") << "tylko-do-odczytu";
    QTest::newRow("read-only folder with a record in it") << "rekord-tylko-do-odczytu";
}

void TestZagadki::unwritableFolder() {
    QFETCH(QString, jak);
    QTemporaryDir dir;
    QString plik;
    if (jak == "plik") {
        QFile f(dir.filePath("dane"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // "dane" is a plain file, so no folder can be made under that path, whoever runs the test.
        plik = dir.filePath("dane/mirovalplus/postepy.sqlite");
    } else {
        QVERIFY(QDir(dir.path()).mkdir("ro"));
        plik = dir.filePath("ro/postepy.sqlite");
        if (jak == "rekord-tylko-do-odczytu") {
            // The record is made while the folder can still be written to; the block closes it
            // before the permissions are taken away.
            Rekord r(plik);
            QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        }
        QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
        if (jak == "rekord-tylko-do-odczytu")
            QFile::setPermissions(plik, QFile::ReadOwner);
        // Root writes regardless of the permissions, so the record would work and the test would
        // prove nothing. The permissions are given back before the skip so that the temporary
        // folder can be removed.
        if (::access(dir.filePath("ro").toLocal8Bit().constData(), W_OK) == 0) {
            QFile::setPermissions(dir.filePath("ro"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into a read-only folder");
        }
    }
    // Empty where no file exists, so the comparison at the end also covers the case that a file
    // must not appear.
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        const QString notatka = r.notatka();
        QVERIFY(notatka.startsWith("Wyniki zagadek nie są zapisywane"));
        QVERIFY(r.notatka().isEmpty());
        // The puzzles still run: the session's answers and boxes work in memory.
        QVERIFY(r.dodajDziecko("Ala"));
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        // Box 2 and one answer hold for the third row too, where the file already has a right
        // answer for kot: a record that cannot write starts its session empty and does not mix in
        // the old results.
        QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 2);
        QCOMPARE(r.odpowiedzi().size(), 1);
    }
    QCOMPARE(Bajty(plik), przed);
    QFile::setPermissions(dir.filePath("ro"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestZagadki::notADatabaseKeptAside() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    // About nine thousand bytes of text, far more than the header of a database, so the record
    // cannot mistake the file for a new and empty one.
    const QByteArray zepsute =
        QByteArray("To nie jest baza danych, tylko zwykły tekst.\n").repeated(200);
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zepsute);
    }
    {
        Rekord r(plik);
        // The record goes on writing after the find, and a note, given once, tells the user about
        // the damage.
        QVERIFY(r.zapisuje());
        const QString notatka = r.notatka();
        QVERIFY2(notatka.contains("uszkodzony"), qPrintable(notatka));
        QVERIFY(r.notatka().isEmpty());
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        QVERIFY(r.zaczekaj(20000));
    }
    // The damaged file lies aside as it was; a new record took its place.
    const QStringList obok = QDir(dir.path()).entryList({"postepy.sqlite.uszkodzony-*"});
    // Comparing the list with its own first entry checks that there is exactly one file without
    // knowing its name; for an empty list value(0) gives an empty text and the comparison fails.
    QCOMPARE(obok, QStringList{obok.value(0)});
    // The name ends with the day as eight digits and the time as six.
    QVERIFY(QRegularExpression("-[0-9]{8}-[0-9]{6}$").match(obok[0]).hasMatch());
    QCOMPARE(Bajty(dir.filePath(obok[0])), zepsute);
    QCOMPARE(WyrazyWPliku(plik), QStringList{"kot.jpg"});
}

// The rows differ in what leads to the find: a journal left behind, a whole check long overdue, a
// wrong length of the file, or a reading that fails during work.
void TestZagadki::damagedFileCheckedAndCarried_data() {
    QTest::addColumn<QString>("jak");
    QTest::newRow("a byte of an index flipped, a journal left behind") << "wal";
    QTest::newRow("a byte of an index flipped, last checked long ago") << "dawno";
    QTest::newRow("cut by one byte, checked today") << "uciety";
    QTest::newRow("the names' index broken, checked today, found by a reading") << "indeks";
}

void TestZagadki::damagedFileCheckedAndCarried() {
    QFETCH(QString, jak);
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    {
        Rekord r(plik);
        r.dodajDziecko("Ola");
        r.ustawOstatnieDziecko("Ola");
        // Every fourth word, beginning with w0, is answered wrong. So w1 must end in box 2 and w4
        // in box 1, which is checked after the data has been carried over.
        for (int i = 0; i < 300; ++i)
            r.zapisz(Odp(QString("w%1.jpg").arg(i), i % 4 != 0, 1));
        QVERIFY(r.zaczekaj(20000));
        QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola"}));
    }
    // Closed as it should be: no journal left for the next start to take for an unclean end.
    QVERIFY(!QFileInfo::exists(plik + "-wal"));
    // The day of the last whole check, written in by hand. With today's date no check is due, so
    // in the other rows something else must lead to the damage; the year 2000 makes it overdue.
    const QString kiedy =
        jak == "dawno" ? QString("2000-01-01") : QDate::currentDate().toString("yyyy-MM-dd");
    QVERIFY(SqlUdany(plik,
                     {"INSERT OR REPLACE INTO ustawienia VALUES ('sprawdzono', '" + kiedy + "')"}));
    // Where the index of the days lies in the file.
    qint64 strona = 0, korzen = 0;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "strony");
        b.setDatabaseName(plik);
        QVERIFY(b.open());
        QSqlQuery q(b);
        QVERIFY(q.exec("PRAGMA page_size") && q.next());
        strona = q.value(0).toLongLong();
        // sqlite_master gives the page where an index begins. The index with "autoindex" in its
        // name is the one SQLite makes by itself for the primary key of dzieci, the table of the
        // names.
        QVERIFY(q.exec(jak == "indeks"
                           ? "SELECT rootpage FROM sqlite_master WHERE name = "
                             "'sqlite_autoindex_dzieci_1'"
                           : "SELECT rootpage FROM sqlite_master WHERE name = 'odpowiedzi_dni'") &&
                q.next());
        korzen = q.value(0).toLongLong();
        // The query still stands on its row, and an unfinished query would keep the connection
        // from closing.
        q.finish();
        b.close();
    }
    QSqlDatabase::removeDatabase("strony");
    QByteArray zepsute = Bajty(plik);
    // Pages are counted from 1, and page n takes the bytes from (n - 1) * strona up to n * strona.
    // Page 1 carries the header of the whole file, so the damage must lie further on, and within
    // the file.
    QVERIFY(korzen > 1 && korzen * strona <= zepsute.size());
    if (jak == "uciety") {
        // The length is no longer a whole number of pages, which can be seen without reading the
        // contents.
        zepsute.chop(1);
    } else if (jak == "indeks") {
        // The page's header itself: every reading of the names fails.
        for (qint64 bajt = (korzen - 1) * strona; bajt < (korzen - 1) * strona + 16; ++bajt)
            zepsute[bajt] = char(zepsute[bajt] ^ 0xff);
    } else {
        // A byte of a key in the index's first page: the file opens, and
        // only the whole check finds the index no longer matches the rows.
        const qint64 bajt = korzen * strona - 40;
        // SQLite fills a page from its end, so 40 bytes before the end there is content and not
        // free space. With pages of 4096 bytes and a root at page 5 this is byte 20440. One bit
        // changes, and the structure of the page stays readable.
        zepsute[bajt] = char(zepsute[bajt] ^ 0x01);
    }
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zepsute);
    }
    // An empty journal carries no changes, but the fact that it exists looks like a program that
    // did not close the file, and that alone must lead to the whole check.
    if (jak == "wal") {
        QFile f(plik + "-wal");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        if (jak == "indeks") {
            // Nothing at the opening says so; the first reading finds it, and
            // the whole check then runs at once instead of the next day.
            bool ok = true;
            // The list of children is read through the broken index; the flag must say that the
            // reading failed, so that an empty list is not taken for a record without children.
            r.dzieci(&ok);
            QVERIFY(!ok);
            // The check runs beside this thread, so its result is polled for, up to 30 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(r.powodNiezapisywania().contains("uszkodzony"), 30000);
        }
        // Answered while the check may still run: kept, and after the carried ones.
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        QVERIFY(r.zaczekaj(30000));
        const QString notatka = r.notatka();
        // The note has to say both things: that the file was damaged and that its contents were
        // carried over.
        QVERIFY2(notatka.contains("uszkodzony") && notatka.contains("przeniesiono"),
                 qPrintable(notatka));
        // The last child, the list of children and the boxes must come over too, not just the
        // answers.
        QCOMPARE(r.ostatnieDziecko(), QString("Ola"));
        QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola"}));
        QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "w1.jpg"), 2);
        QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "w4.jpg"), 1);
    }
    const QStringList obok = QDir(dir.path()).entryList({"postepy.sqlite.uszkodzony-*"});
    // The pattern keeps names ending in a digit, that is in the time stamp, and passes over one
    // with something after it, such as a journal put aside together with its file.
    QCOMPARE(obok.filter(QRegularExpression("[0-9]$")).size(), 1);
    QCOMPARE(Bajty(dir.filePath(obok.filter(QRegularExpression("[0-9]$"))[0])), zepsute);
    // Every answer was still readable: all of them, in their order, then the new one.
    QCOMPARE(WyrazyWPliku(plik), Kolejne(0, 300) << "kot.jpg");
    QVERIFY(SqlUdany(plik, {"PRAGMA integrity_check"}));
}

void TestZagadki::twoProgramsOpenANewFileAtOnce() {
    // Each time a new file: both programs keep every answer in it.
    for (int runda = 0; runda < 40; ++runda) {
        const QString plik = m_dir.filePath(QString("nowy%1/postepy.sqlite").arg(runda));
        QProcess a, b;
        a.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "5", "Ala"});
        b.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "5", "Ola"});
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        // The helper also fails when the record left a note, so losing the race must pass without
        // a message to the user; its text is printed here if it comes.
        QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
        QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());
        QCOMPARE(WyrazyWPliku(plik, "Ala"), Kolejne(0, 5));
        QCOMPARE(WyrazyWPliku(plik, "Ola"), Kolejne(0, 5));
    }
}

// "pierwsze" is the number of answers that reached the file before the room ended.
void TestZagadki::fullDiskKeepsAnswers_data() {
    QTest::addColumn<QString>("tryb");
    QTest::addColumn<int>("pierwsze");
    QTest::newRow("no room for a new file") << "nowy" << 0;
    QTest::newRow("the disk fills in the middle") << "w-trakcie" << 20;
}

void TestZagadki::fullDiskKeepsAnswers() {
    QFETCH(QString, tryb);
    QFETCH(int, pierwsze);
    const QString plik = m_dir.filePath("pelny-" + tryb + "/postepy.sqlite");
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {"--pelny", plik, tryb});
    // The waits inside the helper add up to less than a minute, so its own exit code arrives
    // before this limit runs out.
    QVERIFY(p.waitForFinished(90000));
    QCOMPARE(p.exitCode(), 0);
    const QStringList wiersze = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n');
    // The file exists before the limit only in the mode that wrote 20 answers first.
    const QString plikJest = pierwsze == 0 ? "plik nie ma" : "plik jest";
    QCOMPARE(wiersze.value(0), plikJest);
    QCOMPARE(wiersze.value(1), QString("czeka 30"));
    QCOMPARE(wiersze.value(2), QString("pudelko 2"));
    QVERIFY2(wiersze.value(3).contains("brak miejsca na dysku"), qPrintable(wiersze.value(3)));
    // The empty second note leaves a space at the end of the line. It survives the trimming of the
    // output because more lines follow.
    QCOMPARE(wiersze.value(4), QString("znowu "));
    // No empty file is left while there is no room.
    QCOMPARE(wiersze.value(5), plikJest);
    QCOMPARE(wiersze.value(6), QString("zapisane tak"));
    // No answer is lost or doubled, and their order holds across the gap: w0 to w29 in the first
    // row, w0 to w49 in the second.
    QCOMPARE(WyrazyWPliku(plik), Kolejne(0, pierwsze + 30));
}

void TestZagadki::fullTmpfsKeepsAnswers() {
    if (::geteuid() != 0)
        QSKIP("a small disk of its own is made only by root");
    QTemporaryDir dir;
    const QByteArray punkt = dir.path().toLocal8Bit();
    // A disk in memory of 300 KiB fills after a moderate number of answers and, unlike the limit
    // in PelnyDysk(), is full for all its files together.
    if (::mount("tmpfs", punkt.constData(), "tmpfs", 0, "size=300k") != 0)
        QSKIP("no tmpfs can be mounted here");
    // Declared after the temporary folder and so run before its destructor, also when a check
    // fails or the test is skipped. MNT_DETACH lets the mount go even if a file on it is still
    // open.
    const auto odmontuj = qScopeGuard([&] { ::umount2(punkt.constData(), MNT_DETACH); });
    const QString plik = dir.filePath("postepy.sqlite");
    int i = 0;
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        // Answers until the disk is full and they wait in memory.
        for (; i < 2000 && r.powodNiezapisywania().isEmpty(); ++i) {
            r.zapisz(Odp(QString("w%1.jpg").arg(i), true, 1));
            // Waiting after each answer keeps the writing in step with the loop; otherwise all
            // 2000 could be queued before the disk has filled.
            r.zaczekaj(2000);
        }
        QVERIFY2(i < 2000, "the disk never filled");
        QVERIFY(r.powodNiezapisywania().contains("brak miejsca na dysku"));
        // i moves along with k, so the names go on without a gap and the final comparison can use
        // one run of numbers.
        for (int k = 0; k < 10; ++k, ++i)
            r.zapisz(Odp(QString("w%1.jpg").arg(i), true, 1));
        QVERIFY(!r.zaczekaj(500));
        // Reading joins the answers in the file with those waiting in memory, so the count is
        // complete although the disk is full.
        QCOMPARE(r.odpowiedzi().size(), i);
        // Room again: every answer reaches the file, and the note goes.
        QCOMPARE(::mount("tmpfs", punkt.constData(), "tmpfs", MS_REMOUNT, "size=64m"), 0);
        // The enlarged disk is noticed by the open record itself; the reason for not writing must
        // then be empty again.
        QVERIFY(r.zaczekaj(30000));
        QVERIFY(r.powodNiezapisywania().isEmpty());
    }
    QCOMPARE(WyrazyWPliku(plik), Kolejne(0, i));

    // The program ends with the disk still full: what waits is kept (in the
    // room the record's closed journal leaves, else in the user's runtime
    // folder), and reaches the file at the next opening once there is room.
    const QString wypelniacz = dir.filePath("wypelniacz");
    // Fills the disk in pieces of 64 KiB until one does not go in. The flush is needed because a
    // write into the buffer of QFile succeeds even when the disk is full.
    const auto wypelnij = [&] {
        QFile f(wypelniacz);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray kawalek(64 * 1024, 'x');
        while (f.write(kawalek) == kawalek.size() && f.flush())
            ;
        return true;
    };
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // Looks in both places where waiting answers may be kept. The runtime folder belongs to the
    // user and not to this test, so files from other runs can lie there.
    const auto zachowane = [&] {
        QStringList l = QDir(dir.path()).entryList({"postepy.sqlite.czekajace-*"}, QDir::Files);
        for (const QString& f : runtime.entryList({"mirovalplus-czekajace-*"}, QDir::Files))
            l << runtime.filePath(f);
        return l;
    };
    // Taken before the record is opened, so that files which were there already can be subtracted
    // and only the new one is counted.
    const QStringList przed = zachowane();
    const int doTej = i;
    {
        Rekord r(plik);
        // The disk is filled after the opening, so the record starts normally and meets the lack
        // of room only at its first write.
        QVERIFY(wypelnij());
        for (int k = 0; k < 10; ++k, ++i)
            r.zapisz(Odp(QString("w%1.jpg").arg(i), true, 1));
        QVERIFY(!r.zaczekaj(500));
    }
    QStringList nowe = zachowane();
    for (const QString& p : przed)
        nowe.removeAll(p);
    // All ten waiting answers go into one kept file, and the record itself still ends at the last
    // answer stored before.
    QCOMPARE(nowe.size(), 1);
    QCOMPARE(WyrazyWPliku(plik), Kolejne(0, doTej));
    QVERIFY(QFile::remove(wypelniacz));
    {
        Rekord r(plik);
        QVERIFY(r.zaczekaj(30000));
    }
    QCOMPARE(WyrazyWPliku(plik), Kolejne(0, i));
    // The kept file must disappear once its answers are in the record, or the next opening would
    // find them again.
    QVERIFY(!zachowane().contains(nowe.first()));
}

void TestZagadki::lockHeldByAnotherProgram() {
    const QString plik = m_dir.filePath("trzymany/postepy.sqlite");
    Rekord r(plik);
    QVERIFY(r.zapisz(Odp("w0.jpg", true, 1)));
    // The first answer must be in the file before the other program takes the lock: the helper
    // needs the tables, and the test needs a known state.
    QVERIFY(r.zaczekaj(20000));
    QProcess inny;
    inny.start(QCoreApplication::applicationFilePath(), {"--trzymaj", plik});
    // The helper prints its line only after trying for the lock, so from here on the record cannot
    // write.
    QVERIFY(inny.waitForReadyRead(20000));
    QCOMPARE(inny.readAllStandardOutput(), QByteArray("trzyma\n"));
    // Every answer is taken at once and counts, though none can be written.
    for (int i = 1; i <= 12; ++i)
        QVERIFY(r.zapisz(Odp(QString("w%1.jpg").arg(i % 4), i % 4 != 3, 1)));
    // w1, w2, w3 and w0 come three times each, w3 always wrong. w0 was right once before, so four
    // right answers bring it to box 5, while w1 and w2 reach box 4 and w3 stays in box 1.
    QCOMPARE(r.zalegle(), 12);
    QCOMPARE(r.pudelka("Ala", "/banki/a", Zagadka::KtoryObrazek),
             (QHash<QString, int>{{"w0.jpg", 5}, {"w1.jpg", 4}, {"w2.jpg", 4}, {"w3.jpg", 1}}));
    // One answer from the file and twelve from memory, each counted once.
    QCOMPARE(r.odpowiedzi("Ala").size(), 13);
    QVERIFY(!r.zaczekaj(300));
    // If the helper had ended by itself, the lock would be gone and the failed wait above would
    // prove nothing.
    QCOMPARE(inny.state(), QProcess::Running);
    // In WAL mode a reader is not stopped by the writer and sees the last state committed.
    QCOMPARE(WyrazyWPliku(plik), QStringList{"w0.jpg"});
    // The lock goes: the answers arrive in their order.
    inny.write("\n");
    QVERIFY(inny.waitForFinished(20000));
    QCOMPARE(inny.exitCode(), 0);
    // The record tries again by itself; nobody has to answer another puzzle to set the writing
    // off.
    QVERIFY(r.zaczekaj(30000));
    QStringList porzadek{"w0.jpg"};
    for (int i = 1; i <= 12; ++i)
        porzadek << QString("w%1.jpg").arg(i % 4);
    QCOMPARE(WyrazyWPliku(plik), porzadek);
    // Still 5 after the writing: an answer that moved from memory to the file must not be counted
    // twice.
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "w0.jpg"), 5);
}

void TestZagadki::answersWaitingAtTheEndKept() {
    // The program ends while another program holds the file: what waits is
    // kept beside the record and reaches the file at the next opening, in
    // its order, with its times, and the kept file goes.
    const QString plik = m_dir.filePath("koniec/postepy.sqlite");
    const QDir folder = QFileInfo(plik).dir();
    const auto zachowane = [&] {
        return folder.entryList({"postepy.sqlite.czekajace-*.json"}, QDir::Files);
    };
    QProcess inny;
    {
        Rekord r(plik);
        QVERIFY(r.zapisz(Odp("w0.jpg", true, 1)));
        QVERIFY(r.zaczekaj(20000));
        // The lock is taken only after w0 is stored, so exactly the six answers below and the new
        // child are left waiting.
        inny.start(QCoreApplication::applicationFilePath(), {"--trzymaj", plik});
        QVERIFY(inny.waitForReadyRead(20000));
        for (int i = 1; i <= 6; ++i) {
            Odpowiedz o = Odp(QString("w%1.jpg").arg(i), i != 3, 1);
            // The time is set by hand, a second apart for each answer, so it can be told from the
            // moment at which the answer at last gets into the file.
            o.kiedy = QDateTime(QDate(2026, 12, 1), QTime(9, 0, i));
            QVERIFY(r.zapisz(o));
        }
        r.dodajDziecko("Bartek");
        // Shows that the answers are still waiting when the block ends and the record is
        // destroyed.
        QVERIFY(!r.zaczekaj(300));
    }
    QCOMPARE(WyrazyWPliku(plik), QStringList{"w0.jpg"});
    // Six answers and a child make one kept file, not a file each.
    QCOMPARE(zachowane().size(), 1);
    inny.write("\n");
    QVERIFY(inny.waitForFinished(20000));
    {
        Rekord r(plik);
        QVERIFY(r.zaczekaj(30000));
        // Bartek has no answers, so he can be on the list only if the added child was kept as
        // well.
        QCOMPARE(r.dzieci(), (QStringList{"Ala", "Bartek"}));
    }
    QCOMPARE(WyrazyWPliku(plik),
             (QStringList{"w0.jpg", "w1.jpg", "w2.jpg", "w3.jpg", "w4.jpg", "w5.jpg", "w6.jpg"}));
    // w3 was the only wrong answer: both its own time, at the third second, and its result must
    // come through the kept file unchanged.
    QCOMPARE(Sql(plik, {"SELECT kiedy || ' ' || dobrze FROM odpowiedzi WHERE wyraz = 'w3.jpg'"}),
             QStringList{"2026-12-01T09:00:03.000 0"});
    QVERIFY(zachowane().isEmpty());
    // A third opening adds nothing twice.
    {
        Rekord r(plik);
        QVERIFY(r.zaczekaj(30000));
    }
    QCOMPARE(WyrazyWPliku(plik).size(), 7);
}

void TestZagadki::readFailureToldApart() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    Rekord r(plik);
    // The flag starts as false, so the first QVERIFY(ok) shows that a good reading sets it and
    // does not just leave it alone.
    bool ok = false;
    // No data yet is no error.
    QVERIFY(r.dzieci(&ok).isEmpty());
    QVERIFY(ok);
    QVERIFY(r.wynikiWyrazow("Ala", "/banki/a", &ok).isEmpty());
    QVERIFY(ok);
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
    QVERIFY(r.zaczekaj(20000));
    // Another program takes the tables away.
    QVERIFY(SqlUdany(plik, {"DROP TABLE wyniki_wyrazow", "DROP TABLE odpowiedzi",
                            "DROP TABLE dzieci", "DROP TABLE pudelka", "DROP TABLE ustawienia"}));
    // The flag is set back to true before each call, so that the false found after it comes from
    // that call and not from the one before. Each of the five ways of reading must report the
    // failure by itself.
    ok = true;
    r.dzieci(&ok);
    QVERIFY(!ok);
    ok = true;
    r.wynikiWyrazow("Ala", "/banki/a", &ok);
    QVERIFY(!ok);
    ok = true;
    r.dni("Ala", "/banki/a", 30, {}, &ok);
    QVERIFY(!ok);
    ok = true;
    r.odpowiedzi("Ala", {}, &ok);
    QVERIFY(!ok);
    ok = true;
    r.pudelka("Ala", "/banki/a", Zagadka::KtoryObrazek, &ok);
    QVERIFY(!ok);
    // The message names the file, so the user can tell which record could not be read.
    QCOMPARE(r.bladOdczytu(), "Nie można odczytać wyników zagadek z pliku " + plik + ".");
}

void TestZagadki::oldVersionOpened() {
    // A record as the first version of the program wrote it, its schema
    // written out here.
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    // The rows agree with each other as a real record would have them: one right answer at the
    // first try, so box 2 and one task. The new answer below must build on these stored numbers.
    QVERIFY(SqlUdany(
        plik,
        {
            "PRAGMA journal_mode=WAL",
            "CREATE TABLE dzieci (imie TEXT PRIMARY KEY NOT NULL, dodano TEXT NOT NULL)",
            "CREATE TABLE ustawienia (klucz TEXT PRIMARY KEY NOT NULL, wartosc TEXT NOT NULL)",
            "CREATE TABLE odpowiedzi (id INTEGER PRIMARY KEY, dziecko TEXT NOT NULL, bank TEXT NOT "
            "NULL, zagadka TEXT NOT NULL, wyraz TEXT NOT NULL, dobrze INTEGER NOT NULL, proba "
            "INTEGER "
            "NOT NULL, czas_ms INTEGER NOT NULL, kiedy TEXT NOT NULL)",
            "CREATE INDEX odpowiedzi_banki ON odpowiedzi (dziecko, bank)",
            "CREATE INDEX odpowiedzi_dni ON odpowiedzi (dziecko, kiedy, bank, proba, dobrze)",
            "CREATE TABLE pudelka (dziecko TEXT NOT NULL, bank TEXT NOT NULL, wyraz TEXT NOT NULL, "
            "zagadka TEXT NOT NULL, pudelko INTEGER NOT NULL, PRIMARY KEY (dziecko, bank, wyraz, "
            "zagadka)) WITHOUT ROWID",
            "CREATE TABLE wyniki_wyrazow (dziecko TEXT NOT NULL, bank TEXT NOT NULL, wyraz TEXT "
            "NOT "
            "NULL, proby INTEGER NOT NULL, zadania INTEGER NOT NULL, dobrze_za_pierwszym INTEGER "
            "NOT "
            "NULL, ostatnio TEXT NOT NULL, pudelko INTEGER NOT NULL, PRIMARY KEY (dziecko, bank, "
            "wyraz)) WITHOUT ROWID",
            "INSERT INTO dzieci VALUES ('Ala', '2026-01-05T10:00:00.000')",
            "INSERT INTO ustawienia VALUES ('ostatnie_dziecko', 'Ala')",
            "INSERT INTO odpowiedzi VALUES (1, 'Ala', '/banki/a', 'uloz-wyraz', 'ko-tek.jpg', 1, "
            "1, "
            "2100, '2026-01-05T10:00:03.250')",
            "INSERT INTO pudelka VALUES ('Ala', '/banki/a', 'ko-tek.jpg', 'uloz-wyraz', 2)",
            "INSERT INTO wyniki_wyrazow VALUES ('Ala', '/banki/a', 'ko-tek.jpg', 1, 1, 1, "
            "'2026-01-05T10:00:03.250', 2)",
            "PRAGMA user_version=1",
        }));
    {
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        // Raising the version is no trouble for the user, so it passes without a note.
        QVERIFY(r.notatka().isEmpty());
        QCOMPARE(r.dzieci(), QStringList{"Ala"});
        QCOMPARE(r.ostatnieDziecko(), QString("Ala"));
        QCOMPARE(r.odpowiedzi().value(0).czasMs, 2100);
        QVERIFY(r.zapisz(Odp("ko-tek.jpg", true, 1, "Ala", Zagadka::UlozWyraz)));
        // Box 2 from the old file and one more right answer give 3; the count of tries goes from 1
        // to 2 in the same way.
        QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::UlozWyraz, "ko-tek.jpg"), 3);
        QCOMPARE(r.wynikiWyrazow("Ala", "/banki/a").value(0).proby, 2);
        QVERIFY(r.zaczekaj(20000));
    }
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "wersja");
    {
        b.setDatabaseName(plik);
        QVERIFY(b.open());
        QSqlQuery q(b);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        // The file now carries the newer number, so the next opening does not raise it again.
        QCOMPARE(q.value(0).toInt(), 2);
        // The table of results was changed in place: the row holds the old and the new answer
        // together.
        QVERIFY(q.exec("SELECT pudelko, proby FROM wyniki_wyrazow") && q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toInt(), 2);
    }
    b.close();
    b = QSqlDatabase();
    QSqlDatabase::removeDatabase("wersja");
}

void TestZagadki::namesComparedAsTheBanksAre() {
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    const QString zlozone = QString::fromUtf8("Zo\u015b");    // ś as one letter
    const QString rozlozone = QString::fromUtf8("Zos\u0301"); // s and the accent
    // QString compares code by code, so to it the two spellings are different names although they
    // look the same on the screen; the record has to bring them to one form.
    QVERIFY(zlozone != rozlozone);
    QVERIFY(r.dodajDziecko(zlozone));
    QVERIFY(r.dodajDziecko(rozlozone));
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, rozlozone)));
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, zlozone)));
    // The first pass may still find the answers waiting in memory, the second finds them in the
    // file. Both ways of reading must treat the two spellings as one child.
    for (const bool zapisane : {false, true}) {
        if (zapisane)
            QVERIFY(r.zaczekaj(20000));
        // One child is listed, in the form with the letter as one code, whichever spelling was
        // used in the call.
        QCOMPARE(r.dzieci(), QStringList{zlozone});
        QCOMPARE(r.odpowiedzi(rozlozone).size(), 2);
        // One right answer under each spelling, added together, leads from box 1 to box 3.
        QCOMPARE(r.pudelko(zlozone, "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 3);
    }
}

void TestZagadki::newerSchemaLeftAlone() {
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    {
        Rekord r(plik);
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
    }
    {
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "nowsza");
        b.setDatabaseName(plik);
        QVERIFY(b.open());
        // Any number above the schema's own 2 would do; the tables stay as they were, so only this
        // number can make the record hold back.
        QVERIFY(QSqlQuery(b).exec("PRAGMA user_version=7"));
        b.close();
    }
    QSqlDatabase::removeDatabase("nowsza");
    // Taken after the number was changed and the connection closed, so a later difference can come
    // only from the record.
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        QVERIFY(r.notatka().contains("nowsza wersja"));
        // The answer is accepted, but for this session only; the comparison below shows that it
        // does not touch the file.
        QVERIFY(r.zapisz(Odp("pies.jpg", true, 1)));
    }
    QCOMPARE(Bajty(plik), przed);
}

// The tests start this same program again with one of three options, and the number of arguments
// is checked along with the option. Whatever does not fit goes to QTest with its own arguments. A
// new helper mode must be caught here, before qExec().
int main(int argc, char** argv) {
    // Run as the helper process of the record tests.
    if (argc == 4 && qstrcmp(argv[1], "--pelny") == 0) {
        // Each helper makes its own application object, which QtSql needs in order to load its
        // database driver.
        QCoreApplication app(argc, argv);
        return PelnyDysk(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--trzymaj") == 0) {
        QCoreApplication app(argc, argv);
        return TrzymajZapis(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 5 && qstrcmp(argv[1], "--pisz") == 0) {
        QCoreApplication app(argc, argv);
        // The count comes as text; "0" means to write until killed.
        return PiszRekord(QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    }
    // The object must exist before the tests run, because they ask it for the path of this program
    // in order to start the helpers.
    QCoreApplication app(argc, argv);
    TestZagadki t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_zagadki.moc"
