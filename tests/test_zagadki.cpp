// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "odpowiedz.h"
#include "zagadki/rekord.h"
#include "zagadki/wybor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace zagadki;

namespace {

// The names of a small bank, as a folder listing gives them.
QStringList Nazwy(std::initializer_list<const char*> rdzenie) {
    QStringList wynik;
    // Each stem is decoded as UTF-8 because some hold Polish letters, so "Ko-ło" becomes the name
    // "Ko-ło.jpg". The order given is kept.
    for (const char* r : rdzenie)
        wynik << QString::fromUtf8(r) + QStringLiteral(".jpg");
    return wynik;
}

// The helper process: writes answers to the record one by one and says
// after each that it is stored, until it has written `ile` (0: until killed).
int PiszRekord(const QString& plik, int ile, const QString& dziecko) {
    // The exit code tells the parent where the helper stopped: 3 when the record cannot be
    // written, 4 when one answer is refused, 0 when all `ile` answers are in.
    Rekord r(plik);
    if (!r.zapisuje())
        return 3;
    for (int i = 0; ile == 0 || i < ile; ++i) {
        // The words are w0.jpg, w1.jpg and so on, so that the parent can match each answer to its
        // index. Every third one, starting with w0, is a wrong answer.
        if (!r.zapisz(Odp(QStringLiteral("w%1.jpg").arg(i), i % 3 != 0, 1, dziecko)))
            return 4;
        // The count is printed only after zapisz has returned true, so a number the parent reads
        // stands for that many stored answers.
        std::printf("%d\n", i + 1);
        // Output to a pipe is held back in a buffer. Without the flush the parent would get the
        // numbers late, and a kill would lose those still waiting.
        std::fflush(stdout);
    }
    return 0;
}

// A file that cannot be opened gives an empty array, just like an empty file. Comparing the bytes
// before and after therefore also works where no file exists.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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
    void csvQuotesFields();
    void survivesKill();
    void twoProgramsWriteAtOnce();
    void unwritableFolder_data();
    void unwritableFolder();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void newerSchemaLeftAlone();

private:
    // One folder serves the whole run. Each test that uses it names a subfolder of its own (zapis,
    // zabity, razem), so records never mix, and the record has to make that subfolder itself.
    QTemporaryDir m_dir;
};

void TestZagadki::roundLength() {
    QCOMPARE(PoprawnaDlugoscRundy(5), 5);
    QCOMPARE(PoprawnaDlugoscRundy(10), 10);
    QCOMPARE(PoprawnaDlugoscRundy(20), 20);
    // Neither 7 nor 0 is kept as a length. 7 comes back as 10 although 5 is nearer, so the value
    // is replaced by a default and not rounded.
    QCOMPARE(PoprawnaDlugoscRundy(7), 10);
    QCOMPARE(PoprawnaDlugoscRundy(0), 10);
}

void TestZagadki::tooSmallBank_data() {
    QTest::addColumn<QStringList>("nazwy");
    // The expected answer for both KtoryObrazek and KtoryWyraz, which need enough different words.
    // The next column is for UlozWyraz, which also needs a word whose tiles can be put in a wrong
    // order.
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
    // There are enough words to choose among, but a single tile has no wrong order, so UlozWyraz
    // has nothing to ask.
    QTest::newRow("four words of one syllable")
        << Nazwy({"kot", "pies", "dom", "las"}) << true << false;
    // ma-ma has two tiles, yet swapping them reads the same, so it counts no more than a word of
    // one syllable.
    QTest::newRow("only one alike in any order")
        << Nazwy({"kot", "pies", "dom", "ma-ma"}) << true << false;
    // One word that can be scattered is enough: ma-ma-ta can also be read ma-ta-ma or ta-ma-ma.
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
    // A puzzle that cannot be played must give a reason that names the minimum, and nastepny must
    // return an empty name instead of a word from the short bank.
    if (!obrazek) {
        QVERIFY(w.czegoBrakuje(Zagadka::KtoryObrazek).contains("co najmniej 4"));
        QVERIFY(w.nastepny(Zagadka::KtoryObrazek, {}).isEmpty());
    }
    if (!uloz)
        QVERIFY(w.nastepny(Zagadka::UlozWyraz, {}).isEmpty());
    // Only the row "three words" has exactly three names, so the whole sentence with its count is
    // compared once. The other short banks are held to the phrase above.
    if (nazwy.size() == 3)
        QCOMPARE(w.czegoBrakuje(Zagadka::KtoryWyraz),
                 QString("W tym banku są tylko 3 wyrazy, a zagadki potrzebują co najmniej 4 "
                         "różnych wyrazów. Dodaj wyrazy w edytorze banku."));
}

void TestZagadki::otherWordsFirstLevel() {
    // In a bank of four every other word stands beside the word.
    Wybor maly(Nazwy({"ko-tek", "pies", "ry-ba", "sa-mo-lot"}), 7);
    QStringList inne = maly.inne("pies.jpg", Poziom::Pierwszy);
    // The three other words can only differ in order here, so sorting removes the one random part
    // before the comparison.
    inne.sort();
    QCOMPARE(inne, Nazwy({"ko-tek", "ry-ba", "sa-mo-lot"}));
    QStringList wybory = maly.wybory("pies.jpg", Poziom::Pierwszy);
    QCOMPARE(wybory.size(), 4);
    QVERIFY(wybory.contains("pies.jpg"));

    // In a larger bank, over many tasks, words unlike the word come too.
    Wybor duzy(Nazwy({"ko-tek", "ko-ro-na", "dom", "las", "sa-mo-lot", "ba-na-ny", "ry-ba"}), 7);
    QSet<QString> widziane;
    // Seven names less ko-tek leave six. With three drawn each time, an even draw leaves out a
    // given word half the time, so over 200 draws all six are bound to turn up.
    for (int i = 0; i < 200; ++i) {
        const QStringList n = duzy.inne("ko-tek.jpg", Poziom::Pierwszy);
        QCOMPARE(n.size(), 3);
        QVERIFY(!n.contains("ko-tek.jpg"));
        widziane.unite(QSet<QString>(n.begin(), n.end()));
    }
    QCOMPARE(widziane.size(), 6);
}

void TestZagadki::otherWordsSecondLevel() {
    // Alike ko-tek: two syllables (ry-ba, ma-ma, Ko-ło) or the first syllable
    // "ko" in any letter case (ko-ro-na, Ko-ro-wód, Ko-ło).
    const QStringList bank = Nazwy({"ko-tek", "ko-ro-na", "Ko-ro-wód", "Ko-ło", "ry-ba", "ma-ma",
                                    "dom", "las", "sa-mo-lot", "ba-na-ny", "hu-laj-no-ga"});
    const QSet<QString> podobne{"ko-ro-na.jpg", "Ko-ro-wód.jpg", "Ko-ło.jpg", "ry-ba.jpg",
                                "ma-ma.jpg"};
    Wybor w(bank, 99);
    QSet<QString> widziane;
    // The loop checks that no word outside podobne slips in, and the comparison after it checks
    // that each of the five is really used. Ko-ło is alike on both counts but must not crowd out
    // the rest.
    for (int i = 0; i < 300; ++i) {
        const QStringList n = w.inne("ko-tek.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
        for (const QString& s : n)
            QVERIFY2(podobne.contains(s), qPrintable(s));
        widziane.unite(QSet<QString>(n.begin(), n.end()));
    }
    QCOMPARE(widziane, podobne);

    // A word of three syllables: sa-mo-lot, ba-na-ny, ko-ro-na, Ko-ro-wód
    // (and nothing starts with "hu").
    for (int i = 0; i < 100; ++i) {
        // hu-laj-no-ga has four syllables, and no other name in this bank has four or begins with
        // "hu". By the two tests of likeness nothing matches, so only the number of words offered
        // is checked.
        const QStringList n = w.inne("hu-laj-no-ga.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
    }
}

void TestZagadki::otherWordsNeverShowTheSameText() {
    // "Kot" and "kot" read alike; "kot" beside "Kot" would be a second right answer.
    Wybor w(Nazwy({"Kot", "kot", "ko-t", "pies", "dom", "las"}), 3);
    // "Kot", "kot" and "ko-t" all read "kot" once the hyphens are gone and case is ignored. That
    // leaves just pies, dom and las, so each draw has to return those three.
    for (int i = 0; i < 200; ++i)
        for (const Poziom p : {Poziom::Pierwszy, Poziom::Drugi}) {
            const QStringList n = w.inne("Kot.jpg", p);
            QCOMPARE(n.size(), 3);
            // The set starts with the asked word's own text, so one check catches both a word that
            // reads like the question and two others that read like each other.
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
        // Three words are wanted and one is alike, so two places go to dom, sa-mo-lot or
        // hu-laj-no-ga. ko-ło has to be in every draw, not merely often.
        const QStringList n = w.inne("ko-tek.jpg", Poziom::Drugi);
        QCOMPARE(n.size(), 3);
        QVERIFY(n.contains("ko-ło.jpg"));
    }
}

void TestZagadki::tilesNeverInOrder_data() {
    QTest::addColumn<QString>("rdzen");
    QTest::addColumn<bool>("pytany");
    QTest::newRow("one syllable") << "kot" << false;
    QTest::newRow("two") << "ko-tek" << true;
    QTest::newRow("all alike") << "ma-ma" << false;
    // Tiles are compared with their letter case, so "ma-Ma" is a different reading from "Ma-ma"
    // and the word can be asked.
    QTest::newRow("alike but the case") << "Ma-ma" << true;
    QTest::newRow("two alike, one other") << "ma-ma-ta" << true;
    // Equal tiles can change places without changing the word: the order 2, 1, 0, 3 still reads
    // ta-ki-ta-ki. Comparing the tile numbers alone would miss this.
    QTest::newRow("repeated pair") << "ta-ki-ta-ki" << true;
    QTest::newRow("ten") << "a-b-c-d-e-f-g-h-i-j" << true;
    // Only the place of "lo" matters, so there are ten readings and one is right. A plain shuffle
    // would give the right one about 50 times in the 500 rounds below.
    QTest::newRow("ten, nine alike") << "la-la-la-la-la-la-la-la-la-lo" << true;
}

void TestZagadki::tilesNeverInOrder() {
    QFETCH(QString, rdzen);
    QFETCH(bool, pytany);
    const QStringList sylaby = rdzen.split('-');
    // The four short words make the bank large enough by themselves, so only the syllables of the
    // added word decide whether it is asked. In the "kot" row the added name is a duplicate.
    Wybor w(Nazwy({"kot", "pies", "dom", "las"}) << rdzen + ".jpg", 11);
    bool jest = false;
    for (const Wyraz& x : w.pytane(Zagadka::UlozWyraz))
        jest = jest || x.nazwa == rdzen + ".jpg";
    QCOMPARE(jest, pytany);
    if (!pytany)
        return;
    for (int i = 0; i < 500; ++i) {
        const QList<int> k = w.rozsypane(sylaby);
        QCOMPARE(k.size(), sylaby.size());
        // Sorted, the result must be 0, 1, 2 and so on: each tile is there once, with none lost or
        // doubled.
        QList<int> posortowane = k;
        std::sort(posortowane.begin(), posortowane.end());
        for (int j = 0; j < posortowane.size(); ++j)
            QCOMPARE(posortowane[j], j);
        QStringList czytane;
        for (int j : k)
            czytane << sylaby[j];
        // The text is compared, not the order of the numbers, because a changed order of equal
        // tiles may still spell the word.
        QVERIFY2(czytane != sylaby, qPrintable(czytane.join('-')));
    }
}

void TestZagadki::nextWordFollowsBoxes() {
    const QStringList bank = Nazwy({"a-ba", "be-be", "ce-ce", "de-de"});
    Wybor w(bank, 2024);
    // a-ba is new (no box), be-be in box 1, ce-ce in box 3, de-de in the top box.
    const QHash<QString, int> pudelka{{"be-be.jpg", 1}, {"ce-ce.jpg", 3}, {"de-de.jpg", 5}};
    QHash<QString, int> ile;
    // No round is passed, so the boxes alone decide each draw and the same word may come twice in
    // a row.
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
    Wybor w(bank, 5);
    // A word answered right in the round (box 2 now) does not come again
    // while others are left; a word answered wrong (box 1) may.
    for (int i = 0; i < 200; ++i) {
        // The third argument is the round so far with the latest word last. a-ba is out because it
        // was answered right and be-ce because it was last, which leaves ce-de, de-ef and ef-ga.
        const QString n = w.nastepny(Zagadka::KtoryObrazek, {{"a-ba.jpg", 2}, {"be-ce.jpg", 1}},
                                     {"a-ba.jpg", "be-ce.jpg"});
        QVERIFY(n != "a-ba.jpg");
        QVERIFY(n != "be-ce.jpg"); // the last one, never twice in a row
    }
    bool wraca = false;
    // Now ce-de is the last word, so only its box can keep be-ce out. In box 1 it must turn up at
    // least once, and the loop stops as soon as it does.
    for (int i = 0; i < 200 && !wraca; ++i)
        wraca = w.nastepny(Zagadka::KtoryObrazek, {{"be-ce.jpg", 1}, {"ce-de.jpg", 2}},
                           {"be-ce.jpg", "ce-de.jpg"}) == "be-ce.jpg";
    QVERIFY(wraca);
    // Every word asked and right: any but the last.
    const QStringList wszystkie = bank;
    QHash<QString, int> dobre;
    for (const QString& n : bank)
        dobre.insert(n, 2);
    // All five words are used up and in box 2, so the rule against right words has to give way.
    // The rule against the last word still holds, and ef-ga must not appear.
    for (int i = 0; i < 100; ++i) {
        const QString n = w.nastepny(Zagadka::KtoryObrazek, dobre, wszystkie);
        QVERIFY(bank.contains(n) && n != wszystkie.last());
    }
    // A round of 20 on a bank of 5: no word twice in a row.
    QStringList runda;
    for (int i = 0; i < 20; ++i) {
        // The round is passed back while it grows, starting empty. Once all five words have been
        // used, the draw has to fall back on asked ones, and neighbours must still differ.
        runda << w.nastepny(Zagadka::UlozWyraz, dobre, runda);
        if (i > 0)
            QVERIFY(runda[i] != runda[i - 1]);
    }
}

void TestZagadki::sameSeedSameChoices() {
    const QStringList bank = Nazwy({"ko-tek", "ko-ro-na", "dom", "las", "sa-mo-lot", "ry-ba"});
    QStringList odwrotnie = bank;
    // A folder may be listed in any order, so the same names reversed must lead to the same
    // choices under the same seed.
    std::reverse(odwrotnie.begin(), odwrotnie.end());
    // The Wybor is taken by a plain reference because each draw moves it on, so every one of the
    // three below is run once from its start. The growing list also serves as the round, so one
    // different choice carries on into later ones.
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
    QVERIFY(przebieg(c) != pa);
}

void TestZagadki::boxesOverAnswers_data() {
    // Each answer: "+" right, "-" wrong, with the try's number.
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<int>("pudelko");
    QTest::newRow("never asked") << "" << 1;
    QTest::newRow("right first time") << "+1" << 2;
    QTest::newRow("twice") << "+1 +1" << 3;
    // The boxes go 2, 3, 4, 5 and then stay at 5 for the last three answers.
    QTest::newRow("up to the top and no further") << "+1 +1 +1 +1 +1 +1 +1" << 5;
    // The right answer at the second try does not lift the word, since only a right first try
    // moves it up.
    QTest::newRow("wrong then right") << "-1 +2" << 1;
    QTest::newRow("from the top back to box 1") << "+1 +1 +1 +1 -1 +2" << 1;
    // The boxes go 2, 3, 1, 1, 1, 2, 3: the miss drops the word to 1, the right third try leaves
    // it there, and two clean answers raise it again.
    QTest::newRow("up again after a miss") << "+1 +1 -1 -2 +3 +1 +1" << 3;
    QTest::newRow("wrong at the second try") << "+1 +1 -1 -2" << 1;
}

void TestZagadki::boxesOverAnswers() {
    QFETCH(QString, odpowiedzi);
    QFETCH(int, pudelko);
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    QVERIFY(r.zapisuje());
    // The same answers go through NastepnePudelko and through the record, and both must reach the
    // box in the table, so the stored boxes cannot drift from the rule.
    int wCzystejFunkcji = 1;
    // Each part is a sign followed by the try's number. Skipping empty parts makes the empty row
    // give no answers at all, where one empty part would have no first character to read.
    for (const QString& o : odpowiedzi.split(' ', Qt::SkipEmptyParts)) {
        const bool dobrze = o[0] == '+';
        const int proba = o.mid(1).toInt();
        QVERIFY(r.zapisz(Odp("ko-tek.jpg", dobrze, proba)));
        wCzystejFunkcji = NastepnePudelko(wCzystejFunkcji, dobrze, proba);
    }
    QCOMPARE(wCzystejFunkcji, pudelko);
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "ko-tek.jpg"), pudelko);
    // Boxes are per child, bank and puzzle.
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryWyraz, "ko-tek.jpg"), 1);
    QCOMPARE(r.pudelko("Ola", "/banki/a", Zagadka::KtoryObrazek, "ko-tek.jpg"), 1);
    QCOMPARE(r.pudelko("Ala", "/banki/b", Zagadka::KtoryObrazek, "ko-tek.jpg"), 1);
    // The comparison expects an entry for ko-tek, so it is left out for the row without answers.
    if (!odpowiedzi.isEmpty())
        QCOMPARE(r.pudelka("Ala", "/banki/a", Zagadka::KtoryObrazek),
                 (QHash<QString, int>{{"ko-tek.jpg", pudelko}}));
}

void TestZagadki::writtenAndReadBack() {
    const QString plik = m_dir.filePath("zapis/postepy.sqlite");
    const QDateTime kiedy(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    {
        // The block closes this record before the file is opened again, so what is read below
        // comes from the file and not from memory.
        Rekord r(plik);
        QVERIFY(r.zapisuje());
        QVERIFY(r.notatka().isEmpty());
        QVERIFY(r.dzieci().isEmpty());
        QVERIFY(r.ostatnieDziecko().isEmpty());
        QVERIFY(r.dodajDziecko("  Łucja "));
        QVERIFY(r.dodajDziecko("Zosia"));
        // "  Łucja " was stored without its spaces, so this is the same child. Adding her again
        // succeeds but makes no second entry, while a name of spaces alone is refused.
        QVERIFY(r.dodajDziecko("Łucja"));
        QVERIFY(!r.dodajDziecko("   "));
        r.ustawOstatnieDziecko("Zosia");
        Odpowiedz o = Odp("po-dusz-ka.jpg", false, 2, "Ala", Zagadka::UlozWyraz, "/banki/ż");
        o.czasMs = 4321;
        o.kiedy = kiedy;
        QVERIFY(r.zapisz(o));
        // An answer without a word and one with try 0 are refused, since tries count from 1. The
        // single answer read back below shows that neither left a row.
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
        QCOMPARE(q.value(2).toString(), QString("uloz-wyraz"));
        QCOMPARE(q.value(7).toString(), QString("2026-03-14T09:26:53.589"));
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // WAL mode is kept in the file itself, so this separate connection sees the mode the
        // record chose.
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), QString("wal"));
    }
    b.close();
    // While b still refers to the connection, removeDatabase would warn that it is in use.
    // Assigning an empty object lets go of it.
    b = QSqlDatabase();
    QSqlDatabase::removeDatabase("sprawdzenie");
}

void TestZagadki::hardestFirstAndDays() {
    QTemporaryDir dir;
    Rekord r(dir.filePath("p.sqlite"));
    const QDate dzis(2026, 5, 20);
    const auto zapisz = [&](const QString& wyraz, bool dobrze, int proba, int dniTemu,
                            const QString& bank = "/banki/a") {
        Odpowiedz o = Odp(wyraz, dobrze, proba, "Ala", Zagadka::KtoryWyraz, bank);
        // Days are counted back from a fixed date and set at noon, so the result does not depend
        // on the day the test runs or on the edge of a day.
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
    zapisz("dom.jpg", true, 1, 30); // a day before the 30
    zapisz("dom.jpg", false, 1, 1);
    zapisz("kot.jpg", false, 1, 0, "/banki/b"); // another bank

    const QList<WynikWyrazu> w = r.wynikiWyrazow("Ala", "/banki/a");
    QStringList kolejnosc;
    for (const WynikWyrazu& x : w)
        kolejnosc << x.wyraz;
    // Right at the first try: ry-ba 0 of 1, pies and dom 1 of 2, kot 2 of 2. The lowest share
    // comes first, and the tie goes to pies with 3 tries against 2. The miss of kot in the other
    // bank must not count.
    QCOMPARE(kolejnosc, (QStringList{"ry-ba.jpg", "pies.jpg", "dom.jpg", "kot.jpg"}));
    QCOMPARE(w[1].proby, 3);
    QCOMPARE(w[1].zadania, 2);
    QCOMPARE(w[1].dobrzeZaPierwszym, 1);
    // The latest time counts, not the last one written: the answer stored last for pies is 29 days
    // old, but the newest is from two days ago.
    QCOMPARE(w[1].ostatnio, QDateTime(dzis.addDays(-2), QTime(12, 0)));
    QCOMPARE(w[0].pudelko, 1);
    QCOMPARE(w[3].pudelko, 3);
    QVERIFY(r.wynikiWyrazow("Ola", "/banki/a").isEmpty());

    // The 30 days include today, so index i lies 29 - i days back and days without answers keep an
    // entry with zeros. The answer for dom 30 days ago falls just outside.
    const QList<Dzien> d = r.dni("Ala", "/banki/a", 30, dzis);
    QCOMPARE(d.size(), 30);
    QCOMPARE(d.first().data, dzis.addDays(-29));
    QCOMPARE(d.last().data, dzis);
    // Today: kot right, ry-ba wrong at first (its second try is no task).
    QCOMPARE(d[29].zadania, 2);
    QCOMPARE(d[29].dobrzeZaPierwszym, 1);
    QCOMPARE(d[28].zadania, 1);
    QCOMPARE(d[28].dobrzeZaPierwszym, 0);
    QCOMPARE(d[27].zadania, 2);
    QCOMPARE(d[27].dobrzeZaPierwszym, 1);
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
    // Clearing takes the child's answers and boxes, so kot is back in box 1, but the name stays on
    // the list and Ola's results are untouched.
    QVERIFY(r.wyczysc("Ala"));
    QVERIFY(r.odpowiedzi("Ala").isEmpty());
    QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 1);
    QCOMPARE(r.odpowiedzi("Ola").size(), 1);
    QCOMPARE(r.pudelko("Ola", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 2);
    QCOMPARE(r.dzieci(), (QStringList{"Ala", "Ola"}));
}

void TestZagadki::csvQuotesFields() {
    Odpowiedz o =
        Odp("ko-tek.jpg", true, 1, "Ala \"Mała\", 5 lat", Zagadka::KtoryWyraz, "/banki/żółw");
    o.czasMs = 950;
    o.kiedy = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(ZapiszCsv(b, {o}));
    QCOMPARE(QString::fromUtf8(b.data()),
             QString("dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy\r\n"
                     "\"Ala \"\"Mała\"\", 5 lat\",/banki/żółw,ktory-wyraz,ko-tek.jpg,1,1,950,"
                     "2026-01-02 03:04:05\r\n"));
}

void TestZagadki::survivesKill() {
    const QString plik = m_dir.filePath("zabity/postepy.sqlite");
    QProcess p;
    // This same program is started as the helper, and the count 0 makes it write until it is
    // killed.
    p.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "0", "Ala"});
    QVERIFY(p.waitForStarted());
    int zapisane = 0;
    QByteArray wyjscie;
    // Output comes in pieces, so it is gathered and its last line read each time. A line cut
    // short, such as "12" out of "123", can only make the count too low, never claim an answer
    // that was not stored.
    while (zapisane < 300 && p.waitForReadyRead(10000)) {
        wyjscie += p.readAllStandardOutput();
        const QList<QByteArray> wiersze = wyjscie.trimmed().split('\n');
        zapisane = wiersze.last().toInt();
    }
    QVERIFY2(zapisane >= 300, wyjscie.right(200).constData());
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished());
    // SIGKILL cannot be caught, so the helper had no chance to close its record. This confirms
    // that it was killed and had not ended by itself.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);

    // Every answer said to be stored is there, and the file is whole.
    Rekord r(plik);
    QVERIFY(r.zapisuje());
    const QList<Odpowiedz> odp = r.odpowiedzi("Ala");
    // The helper may have stored more answers between the last line read and the kill, so the
    // count is a lower bound and only the first `zapisane` are compared.
    QVERIFY2(odp.size() >= zapisane, qPrintable(QString::number(odp.size())));
    for (int i = 0; i < zapisane; ++i)
        QCOMPARE(odp[i].wyraz, QString("w%1.jpg").arg(i));
    QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
}

void TestZagadki::twoProgramsWriteAtOnce() {
    const QString plik = m_dir.filePath("razem/postepy.sqlite");
    {
        Rekord r(plik); // made first, so that both open a file in WAL mode
        QVERIFY(r.zapisuje());
    }
    QProcess a, b;
    // Neither process is waited for before the next starts, so all three writers compete for the
    // same file.
    a.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "400", "Ala"});
    b.start(QCoreApplication::applicationFilePath(), {"--pisz", plik, "400", "Ola"});
    // And this process writes a third child's answers meanwhile.
    Rekord r(plik);
    for (int i = 0; i < 100; ++i)
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1, "Ela")));
    QVERIFY(a.waitForFinished(60000));
    QVERIFY(b.waitForFinished(60000));
    // The helper returns 0 only when each zapisz succeeded, so this shows that no write was
    // refused because another program held the file.
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    QCOMPARE(r.odpowiedzi("Ala").size(), 400);
    QCOMPARE(r.odpowiedzi("Ola").size(), 400);
    QCOMPARE(r.odpowiedzi("Ela").size(), 100);
    QCOMPARE(r.pudelko("Ela", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 5);
}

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
        // A plain file named dane stops the folders below it from being made whoever runs the
        // test, which permissions alone could not do.
        QFile f(dir.filePath("dane"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        plik = dir.filePath("dane/mirovalplus/postepy.sqlite");
    } else {
        QVERIFY(QDir(dir.path()).mkdir("ro"));
        plik = dir.filePath("ro/postepy.sqlite");
        if (jak == "rekord-tylko-do-odczytu") {
            // The record has to be written while the folder still allows it, and closed before the
            // permissions are taken away.
            Rekord r(plik);
            QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        }
        QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
        if (jak == "rekord-tylko-do-odczytu")
            QFile::setPermissions(plik, QFile::ReadOwner);
        // An administrator may write regardless of the permission bits, so the system is asked
        // directly. Write access is given back before the skip so that the temporary folder can be
        // removed.
        if (::access(dir.filePath("ro").toLocal8Bit().constData(), W_OK) == 0) {
            QFile::setPermissions(dir.filePath("ro"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into a read-only folder");
        }
    }
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        // Reading the note also clears it, so it is kept here for the check, and the second call
        // must find nothing. The user is thus told once.
        const QString notatka = r.notatka();
        QVERIFY(notatka.startsWith("Wyniki zagadek nie są zapisywane"));
        QVERIFY(r.notatka().isEmpty());
        // The puzzles still run: the session's answers and boxes work in memory.
        QVERIFY(r.dodajDziecko("Ala"));
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        QCOMPARE(r.pudelko("Ala", "/banki/a", Zagadka::KtoryObrazek, "kot.jpg"), 2);
        // Only this session's answer is counted, even in the row where the file already holds one.
        QCOMPARE(r.odpowiedzi().size(), 1);
    }
    // In the rows without a record both sides are empty, which means no file appeared. In the last
    // row the old record must be unchanged byte for byte.
    QCOMPARE(Bajty(plik), przed);
    QFile::setPermissions(dir.filePath("ro"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestZagadki::damagedFileKeptAside_data() {
    QTest::addColumn<bool>("naglowek");
    QTest::newRow("not a database") << false;
    QTest::newRow("pages overwritten") << true;
}

void TestZagadki::damagedFileKeptAside() {
    QFETCH(bool, naglowek);
    QTemporaryDir dir;
    const QString plik = dir.filePath("postepy.sqlite");
    QByteArray zepsute;
    if (naglowek) {
        {
            Rekord r(plik);
            // 300 answers make the file longer than eight blocks of 4096 bytes, so there is plenty
            // to damage behind the first one.
            for (int i = 0; i < 300; ++i)
                QVERIFY(r.zapisz(Odp(QString("w%1.jpg").arg(i), true, 1)));
        }
        // Closing the last connection folds the journal into the file.
        QVERIFY(!QFileInfo::exists(plik + "-wal"));
        zepsute = Bajty(plik);
        QVERIFY(zepsute.size() > 8 * 4096);
        // The first 4096 bytes, with the SQLite header, stay as they were, so the file still looks
        // like a database from its start. Every seventh byte after that is changed.
        for (qsizetype i = 4096; i < zepsute.size(); i += 7)
            zepsute[i] = char(0xA5 ^ i);
    } else {
        zepsute = QByteArray("To nie jest baza danych, tylko zwykły tekst.\n").repeated(200);
    }
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zepsute);
    }
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        const QString notatka = r.notatka();
        QVERIFY2(notatka.contains("uszkodzony"), qPrintable(notatka));
        QVERIFY(r.notatka().isEmpty());
        // The session goes on in memory after the damaged file is moved away, so the answer is
        // accepted though zapisuje is false. That no file stands at the old path is checked below.
        QVERIFY(r.zapisz(Odp("kot.jpg", true, 1)));
        QCOMPARE(r.odpowiedzi().size(), 1);
    }
    // The damaged file lies aside as it was; the next start begins a new record.
    const QStringList obok = QDir(dir.path()).entryList({"postepy.sqlite.uszkodzony-*"});
    QCOMPARE(obok.size(), 1);
    QCOMPARE(Bajty(dir.filePath(obok[0])), zepsute);
    QVERIFY(!QFileInfo::exists(plik));
    Rekord nowy(plik);
    QVERIFY(nowy.zapisuje());
    QVERIFY(nowy.odpowiedzi().isEmpty());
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
        // The query is a temporary that ends with this statement, and b ends with the block, so
        // nothing holds the connection when removeDatabase is called.
        QVERIFY(QSqlQuery(b).exec("PRAGMA user_version=7"));
        b.close();
    }
    QSqlDatabase::removeDatabase("nowsza");
    const QByteArray przed = Bajty(plik);
    {
        Rekord r(plik);
        QVERIFY(!r.zapisuje());
        QVERIFY(r.notatka().contains("nowsza wersja"));
        // The answer is accepted for the session only. The unchanged bytes below show that it
        // never reached the file with the higher version.
        QVERIFY(r.zapisz(Odp("pies.jpg", true, 1)));
    }
    QCOMPARE(Bajty(plik), przed);
}

int main(int argc, char** argv) {
    // Run as the helper process of the record tests.
    if (argc == 5 && qstrcmp(argv[1], "--pisz") == 0) {
        QCoreApplication app(argc, argv);
        return PiszRekord(QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TestZagadki t;
    // qExec returns the number of failed tests, which becomes the exit code, so 0 means that all
    // passed.
    return QTest::qExec(&t, argc, argv);
}

#include "test_zagadki.moc"
