// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ruchsylab.h"

#include <QList>
#include <QTest>
#include <algorithm>

namespace {

// A freshly laid row of n tiles of unequal widths with 1-pixel gaps, the
// first tile at 35 and the row panel fitted to it, as a new word has it.
GeometriaWiersza wiersz(int n) {
    GeometriaWiersza g;
    g.widokLewy = 200;
    for (int k = 1; k <= GeometriaWiersza::MaksSylab; ++k) {
        g.szerokosc[std::size_t(k - 1)] = 40 + (k * 17) % 45;
        g.Lewy(k) = k == 1 ? 35 : g.Lewy(k - 1) + g.Szerokosc(k - 1) + 1;
    }
    g.widokSzerokosc = g.Lewy(n) + g.Szerokosc(n) + 35;
    return g;
}

QList<int> odstepy(GeometriaWiersza& g, int n) {
    QList<int> gaps;
    for (int k = 2; k <= n; ++k)
        gaps << g.Lewy(k) - (g.Lewy(k - 1) + g.Szerokosc(k - 1));
    return gaps;
}

// Runs a whole motion, started already, to its finishing tick; the number of ticks.
int doKonca(RuchSylab& ruch, GeometriaWiersza& g, int n) {
    for (int takty = 1; takty < 100; ++takty)
        if (ruch.Krok(g, qint16(n)).koniec)
            return takty;
    return -1;
}

int ekranLewy(GeometriaWiersza& g) {
    return g.widokLewy + g.Lewy(1);
}
int ekranPrawy(GeometriaWiersza& g, int n) {
    return g.widokLewy + g.Lewy(n) + g.Szerokosc(n);
}

} // namespace

// The arithmetic of the tile motion, without any widget.
class TestRuch : public QObject {
    Q_OBJECT
private slots:
    void spreadEndsWithGaps_data();
    void spreadEndsWithGaps();
    void firstTicks_data();
    void firstTicks();
    void oneSyllableNeverMoves();
    void slideTogetherRestoresRow_data();
    void slideTogetherRestoresRow();
    void flagsAndStages();
    void limitedSpread_data();
    void limitedSpread();
    void slideTogetherOnlyAfterSpread();
};

void TestRuch::spreadEndsWithGaps_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<int>("travel");
    QTest::addColumn<int>("ticks");
    QTest::newRow("2") << 2 << QList<int>{41} << 20 << 11;
    QTest::newRow("3") << 3 << QList<int>{31, 31} << 30 << 16;
    QTest::newRow("4") << 4 << QList<int>(3, 41) << 60 << 31;
    QTest::newRow("5") << 5 << QList<int>(4, 31) << 60 << 31;
    QTest::newRow("6") << 6 << QList<int>(5, 25) << 60 << 31;
    QTest::newRow("7") << 7 << QList<int>(6, 21) << 60 << 31;
    QTest::newRow("8") << 8 << QList<int>{18, 18, 18, 19, 18, 18, 18} << 60 << 31;
    QTest::newRow("9") << 9 << QList<int>(8, 16) << 60 << 31;
    QTest::newRow("10") << 10 << QList<int>{14, 14, 14, 14, 17, 14, 14, 14, 14} << 60 << 31;
}

void TestRuch::spreadEndsWithGaps() {
    QFETCH(int, n);
    QFETCH(QList<int>, gaps);
    QFETCH(int, travel);
    QFETCH(int, ticks);
    GeometriaWiersza g = wiersz(n);
    const int lewy = ekranLewy(g);
    const int prawy = ekranPrawy(g, n);
    RuchSylab ruch;
    ruch.StartRozsuwania(qint16(n));
    QCOMPARE(doKonca(ruch, g, n), ticks);
    QCOMPARE(odstepy(g, n), gaps);
    QCOMPARE(ekranLewy(g), lewy - travel);
    QCOMPARE(ekranPrawy(g, n), prawy + travel);
    QCOMPARE(ruch.poszerzenie(), travel);
    // The bands run from 3 pixels into tile 1 to 6 pixels into tile n.
    QCOMPARE(g.gumkaLewy, g.Lewy(1) + 3);
    QCOMPARE(g.gumkaSzerokosc, g.Lewy(n) - g.Lewy(1) + 3);
}

void TestRuch::firstTicks_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("gaps");
    // The remainder of the division lands in the middle gap.
    QTest::newRow("six tiles") << 6 << QList<int>{1, 1, 5, 1, 1};
    // Odstep = (4 + 3) / 3 = 2: the outer tiles move 2, the inner pair 1.
    QTest::newRow("four tiles") << 4 << QList<int>{2, 3, 2};
}

void TestRuch::firstTicks() {
    QFETCH(int, n);
    QFETCH(QList<int>, gaps);
    GeometriaWiersza g = wiersz(n);
    const int lewy = ekranLewy(g);
    RuchSylab ruch;
    ruch.StartRozsuwania(qint16(n));
    const RuchSylab::Takt takt = ruch.Krok(g, qint16(n));
    QVERIFY(takt.poczatek && takt.przebudowa && !takt.koniec);
    QCOMPARE(odstepy(g, n), gaps);
    QCOMPARE(ekranLewy(g), lewy - 2);
}

void TestRuch::oneSyllableNeverMoves() {
    GeometriaWiersza g = wiersz(1);
    const int lewy = ekranLewy(g);
    const int prawy = ekranPrawy(g, 1);
    RuchSylab ruch;
    ruch.StartRozsuwania(1);
    for (int i = 0; i < 31; ++i) {
        ruch.Krok(g, 1);
        QCOMPARE(ekranLewy(g), lewy);
        QCOMPARE(ekranPrawy(g, 1), prawy);
    }
}

void TestRuch::slideTogetherRestoresRow_data() {
    QTest::addColumn<int>("n");
    for (int n : {2, 3, 5, 8, 10})
        QTest::addRow("%d", n) << n;
}

void TestRuch::slideTogetherRestoresRow() {
    QFETCH(int, n);
    GeometriaWiersza g = wiersz(n);
    const GeometriaWiersza przed = g;
    RuchSylab ruch;
    ruch.StartRozsuwania(qint16(n));
    const int ticks = doKonca(ruch, g, n);
    ruch.StartZsuwania();
    QCOMPARE(doKonca(ruch, g, n), ticks);
    QCOMPARE(g.widokLewy, przed.widokLewy);
    QCOMPARE(g.widokSzerokosc, przed.widokSzerokosc);
    QCOMPARE(g.lewy, przed.lewy); // every gap 1 again, tile 1 where it was
    QVERIFY(ruch.zsuwanieZakonczone());
}

void TestRuch::flagsAndStages() {
    GeometriaWiersza g = wiersz(2);
    RuchSylab ruch;
    ruch.StartRozsuwania(2);
    QCOMPARE(ruch.liczbaKrokow(), qint16(10));
    RuchSylab::Takt takt = ruch.Krok(g, 2);
    QVERIFY(takt.poczatek);
    QVERIFY(!ruch.ruchZakonczony() && !ruch.zsuwanieZakonczone());
    for (int i = 2; i <= 10; ++i) {
        takt = ruch.Krok(g, 2);
        QVERIFY(!takt.poczatek && !takt.przebudowa && !takt.koniec);
    }
    takt = ruch.Krok(g, 2); // the finishing tick of a spread changes nothing
    QVERIFY(takt.koniec && !takt.przebudowa);
    QVERIFY(ruch.ruchZakonczony() && !ruch.zsuwanieZakonczone());
    QCOMPARE(ruch.licznikKrokow(), qint16(0));

    ruch.StartZsuwania(); // with the count of the spread before it
    QCOMPARE(ruch.krok(), qint16(-2));
    QVERIFY(!ruch.ruchZakonczony()); // cleared by the start, before any tick
    takt = ruch.Krok(g, 2);
    QVERIFY(takt.poczatek && !takt.przebudowa);
    QVERIFY(!ruch.ruchZakonczony());
    for (int i = 2; i <= 10; ++i)
        ruch.Krok(g, 2);
    takt = ruch.Krok(g, 2);
    QVERIFY(takt.koniec && takt.przebudowa);
    QVERIFY(ruch.ruchZakonczony() && ruch.zsuwanieZakonczone());

    // A spread whose length was set beforehand; the start alone clears both flags.
    ruch.UstawLiczbeKrokow(3);
    ruch.StartRozsuwania();
    QCOMPARE(ruch.liczbaKrokow(), qint16(15));
    QCOMPARE(ruch.krok(), qint16(2));
    QVERIFY(!ruch.ruchZakonczony() && !ruch.zsuwanieZakonczone());
}

void TestRuch::limitedSpread_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("travel");
    QTest::newRow("10, room for 25") << 10 << 25 << 25;
    QTest::newRow("4, room for 7") << 4 << 7 << 7;
    QTest::newRow("3, no room") << 3 << 0 << 0;
    QTest::newRow("2, room to spare") << 2 << 500 << 20;
}

void TestRuch::limitedSpread() {
    // Less room beside the row: the same ticks, shorter steps, the word
    // still spread evenly about its middle and restored exactly.
    QFETCH(int, n);
    QFETCH(int, room);
    QFETCH(int, travel);
    GeometriaWiersza g = wiersz(n);
    const GeometriaWiersza przed = g;
    const int lewy = ekranLewy(g);
    const int prawy = ekranPrawy(g, n);
    RuchSylab ruch;
    ruch.UstawZasieg(room);
    ruch.StartRozsuwania(qint16(n));
    const int ticks = doKonca(ruch, g, n);
    QCOMPARE(ticks, ruch.liczbaKrokow() + 1);
    QCOMPARE(ekranLewy(g), lewy - travel);
    QCOMPARE(ekranPrawy(g, n), prawy + travel);
    QCOMPARE(ruch.poszerzenie(), travel);
    QCOMPARE(g.widokSzerokosc, przed.widokSzerokosc + 2 * travel);
    // Evenly apart, what the divisions leave over in the middle.
    const QList<int> gaps = odstepy(g, n);
    const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
    QVERIFY(*least >= 1);
    QVERIFY(*most - *least <= n);
    QVERIFY(ruch.StartZsuwania());
    QCOMPARE(doKonca(ruch, g, n), ticks);
    QCOMPARE(g.widokLewy, przed.widokLewy);
    QCOMPARE(g.widokSzerokosc, przed.widokSzerokosc);
    QCOMPARE(g.lewy, przed.lewy);
}

void TestRuch::slideTogetherOnlyAfterSpread() {
    // Only a spread that has saved the row can be undone.
    GeometriaWiersza g = wiersz(4);
    const GeometriaWiersza przed = g;
    RuchSylab ruch;
    QVERIFY(!ruch.StartZsuwania()); // nothing spread yet
    ruch.StartRozsuwania(4);
    QVERIFY(!ruch.StartZsuwania()); // started, but no tick has made room
    QCOMPARE(ruch.krok(), qint16(2));
    doKonca(ruch, g, 4);
    ruch.NowyUklad(); // the row laid out afresh, together
    g = przed;
    QVERIFY(!ruch.StartZsuwania());
    ruch.StartRozsuwania(4);
    doKonca(ruch, g, 4);
    QVERIFY(ruch.StartZsuwania());
    doKonca(ruch, g, 4);
    QVERIFY(!ruch.StartZsuwania()); // undone already
    QCOMPARE(g.lewy, przed.lewy);
}

QTEST_APPLESS_MAIN(TestRuch)
#include "test_ruch.moc"
