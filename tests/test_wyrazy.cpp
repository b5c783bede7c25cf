// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "odmiana.h"
#include "plainlist.h"
#include "wyrazy.h"

#include <QTest>

using namespace wyrazy;

namespace {

// Joins n copies of "ba" with hyphens, so syllables(3) gives "ba-ba-ba.jpg" and the syllable limit
// can be met exactly. With n = 0 only ".jpg" is left.
QString syllables(int n) {
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("ba");
    return s.join(u'-') + QStringLiteral(".jpg");
}

} // namespace

// QTest calls each slot ending in _data first and then runs the slot of the same name once for
// every row it made.
class TestWyrazy : public QObject {
    Q_OBJECT
private slots:
    void countsTakeTheirPolishForm_data();
    void countsTakeTheirPolishForm();
    void names_data();
    void names();
    void judgement_data();
    void judgement();
    void messages();
    void folderCheck_data();
    void folderCheck();
};

// QFETCH in names() finds a column by its name and type, so a column renamed or retyped here must
// be changed there too.
void TestWyrazy::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("syllables");

    QTest::newRow("three") << "po-dusz-ka.jpg"
                           << "po-dusz-ka"
                           << "poduszka" << QStringList{"po", "dusz", "ka"};
    QTest::newRow("Polish letters")
        << "po-ma-rań-czo-wy.jpg"
        << "po-ma-rań-czo-wy"
        << "pomarańczowy" << QStringList{"po", "ma", "rań", "czo", "wy"};
    QTest::newRow("one") << "miś.jpg"
                         << "miś"
                         << "miś" << QStringList{"miś"};
    QTest::newRow("upper-case extension") << "po-dusz-ka.JPG"
                                          << "po-dusz-ka"
                                          << "poduszka" << QStringList{"po", "dusz", "ka"};
    QTest::newRow("mixed-case extension") << "ko-ło.JpG"
                                          << "ko-ło"
                                          << "koło" << QStringList{"ko", "ło"};
    // Just the first ".jpg" is cut out, wherever it stands; the second stays and becomes part of
    // the last syllable, "b.jpg".
    QTest::newRow("first .jpg only") << "a.jpg-b.jpg"
                                     << "a-b.jpg"
                                     << "ab.jpg" << QStringList{"a", "b.jpg"};
    QTest::newRow("no extension") << "po-ka"
                                  << "po-ka"
                                  << "poka" << QStringList{"po", "ka"};
    // The hyphen left at the end disappears from the word but still separates an empty last
    // syllable.
    QTest::newRow("trailing hyphen") << "po-.JPG"
                                     << "po-"
                                     << "po" << QStringList{"po", ""};
    // Splitting an empty root gives a list with one empty text, not an empty list.
    QTest::newRow("only the extension") << ".jpg"
                                        << ""
                                        << "" << QStringList{""};
}

void TestWyrazy::names() {
    QFETCH(QString, name);
    QFETCH(QString, root);
    QFETCH(QString, word);
    QFETCH(QStringList, syllables);
    // A failed QCOMPARE leaves the function, so past this line the expected root equals the
    // computed one and can be fed to the other two functions.
    QCOMPARE(RdzenZNazwy(name), root);
    QCOMPARE(Wyraz(root), word);
    QCOMPARE(Sylaby(root), syllables);
}

// The verdicts travel as int, and judgement() casts its result the same way. In the rows with
// BlednaNazwa the count is only a filler, since judgement() does not compare it.
void TestWyrazy::judgement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("count");

    QTest::newRow("good") << "po-dusz-ka.jpg" << int(Ocena::Poprawna) << 3;
    QTest::newRow("10 syllables") << syllables(10) << int(Ocena::Poprawna) << 10;
    // One above the limit: the name is well formed, so the count is still reported for the
    // message.
    QTest::newRow("11 syllables") << syllables(11) << int(Ocena::ZaDuzoSylab) << 11;
    QTest::newRow("leading hyphen") << "-po.jpg" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("double hyphen") << "po--ka.jpg" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("hyphen before extension") << "po-.jpg" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("space") << "po ka.jpg" << int(Ocena::BlednaNazwa) << 0;
    // A hyphen before the extension gives an empty last tile, whatever the
    // case of the extension's letters.
    QTest::newRow("hyphen before .JPG") << "po-.JPG" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("hyphen before .Jpg") << "ko-ta-.Jpg" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("three syllables, hyphen before .JPG")
        << "ko-ta-.JPG" << int(Ocena::BlednaNazwa) << 0;
    QTest::newRow("hyphen before .jpG") << "po-.jpG" << int(Ocena::BlednaNazwa) << 0;
    // Cutting the first ".jpg" leaves "ko--ta.jpg", so a hyphen before an extension inside the
    // name is as wrong as a double one.
    QTest::newRow("hyphen before .jpg inside") << "ko-.jpg-ta.jpg" << int(Ocena::BlednaNazwa) << 0;
    // ".jp" is no extension, so it stays as an ordinary second syllable after "ko".
    QTest::newRow("hyphen before .jp at the end") << "ko-.jp" << int(Ocena::Poprawna) << 2;
    // Without an extension the hyphen at the end is accepted, and the empty text after it is
    // counted: "ko", "ta" and "".
    QTest::newRow("hyphen last") << "ko-ta-" << int(Ocena::Poprawna) << 3;
    // Two faults at once: the wrong character takes precedence over the number of syllables.
    QTest::newRow("space after a bad count") << syllables(11) + " " << int(Ocena::BlednaNazwa) << 0;
}

void TestWyrazy::judgement() {
    QFETCH(QString, name);
    QFETCH(int, verdict);
    QFETCH(int, count);
    const OcenaNazwy o = OcenNazwe(name);
    QCOMPARE(int(o.ocena), verdict);
    if (o.ocena != Ocena::BlednaNazwa)
        QCOMPARE(o.liczbaSylab, count);
}

void TestWyrazy::messages() {
    // The texts are compared whole, with their \r\n breaks and the indent before the name, so a
    // change of wording has to be made here as well.
    QCOMPARE(KomunikatBlednejNazwy(QStringLiteral("po--ka.jpg")),
             QStringLiteral("Wykryto błędną nzwę obrazka : \r\n            po--ka.jpg\r\nPopraw i "
                            "uruchom aplikację ponownie lub wybierz inny katalog z obrazkami."));
    QCOMPARE(KomunikatZaDuzoSylab(11, QStringLiteral("x.jpg")),
             QStringLiteral("Wykryto zbyt dużą liczbę sylab (11) w wyrazie : \r\nx.jpg\r\n"
                            "Maksymalna liczba sylab to 10. Popraw i uruchom aplikację ponownie "
                            "lub wybierz inny katalog z obrazkami."));
}

// selectedAfter counts from 0: the last item when all names are good, the first faulty one
// otherwise, and -1 for an empty list.
void TestWyrazy::folderCheck_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("badName");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("all good") << QStringList{"a.jpg", "b-c.jpg", "d.jpg"} << true << "" << 2;
    // "-e.jpg" at 4 is faulty too, but the walk stops at 3 and reports only that name.
    QTest::newRow("bad at 3 of 5")
        << QStringList{"a.jpg", "b.jpg", "c.jpg", "d ka.jpg", "-e.jpg"} << false << "d ka.jpg" << 3;
    // Too many syllables stop the walk just as a bad name does, so the "-e.jpg" after it is not
    // reached.
    QTest::newRow("too many at 1")
        << QStringList{"a.jpg", syllables(11), "-e.jpg"} << false << syllables(11) << 1;
    QTest::newRow("empty") << QStringList{} << true << "" << -1;
}

void TestWyrazy::folderCheck() {
    QFETCH(QStringList, items);
    QFETCH(bool, valid);
    QFETCH(QString, badName);
    QFETCH(int, selectedAfter);
    PlainList list(items);
    const WynikSprawdzenia w = SprawdzNazwy(list);
    QCOMPARE(w.poprawne, valid);
    QCOMPARE(w.blednaNazwa, badName);
    QCOMPARE(list.zaznaczony(), selectedAfter);
    // The walk reads the names; the selection is set once, where it stopped
    // (a list on screen scrolls at every selection).
    QCOMPARE(list.selections(), items.isEmpty() ? 0 : 1);
    // The message is empty exactly when the names are good, so a caller may test either.
    QCOMPARE(w.komunikat.isEmpty(), valid);
    if (!valid)
        QVERIFY(w.komunikat.contains(badName));

    // The names alone: the same verdict, and where the selection would go.
    const WynikSprawdzenia n = SprawdzNazwy(items);
    QCOMPARE(n.poprawne, valid);
    QCOMPARE(n.blednaNazwa, badName);
    QCOMPARE(n.pozycja, selectedAfter);
    QCOMPARE(n.komunikat, w.komunikat);
}

void TestWyrazy::countsTakeTheirPolishForm_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("channels");
    // Only 1 takes the first form. Numbers ending in 2 to 4 take the second, unless they end in 12
    // to 14; the rest take the third. So 22 and 1024 give "wyrazy", while 12, 112, 21 and 101 give
    // "wyrazów".
    const QList<std::tuple<qint64, const char*, const char*>> rows{
        {0, "0 wyrazów", "0 kanałów"},       {1, "1 wyraz", "1 kanał"},
        {2, "2 wyrazy", "2 kanały"},         {4, "4 wyrazy", "4 kanały"},
        {5, "5 wyrazów", "5 kanałów"},       {11, "11 wyrazów", "11 kanałów"},
        {12, "12 wyrazów", "12 kanałów"},    {14, "14 wyrazów", "14 kanałów"},
        {21, "21 wyrazów", "21 kanałów"},    {22, "22 wyrazy", "22 kanały"},
        {101, "101 wyrazów", "101 kanałów"}, {112, "112 wyrazów", "112 kanałów"},
        {1024, "1024 wyrazy", "1024 kanały"}};
    // The number itself names the row, so a failure shows at once which count went wrong.
    for (const auto& [n, words, channels] : rows)
        QTest::addRow("%lld", n) << n << QString::fromUtf8(words) << QString::fromUtf8(channels);
}

void TestWyrazy::countsTakeTheirPolishForm() {
    QFETCH(qint64, n);
    QFETCH(QString, words);
    QFETCH(QString, channels);
    QCOMPARE(LiczbaWyrazow(n), words);
    // The forms go in the order for 1, for 2 to 4 and for 5 and more; LiczbaWyrazow must follow
    // the same rule with its own word.
    QCOMPARE(Liczebnik(n, "kanał", "kanały", "kanałów"), channels);
}

// No application object is made, so a test that needs one, for example for an event loop, cannot
// be added here without another macro.
QTEST_APPLESS_MAIN(TestWyrazy)
#include "test_wyrazy.moc"
