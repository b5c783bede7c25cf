// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/togglebox.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "uoperacje.h"
#include "uparametry.h"

#include <QTest>

// The word panel and the row of syllable tiles for a new word.
class TestWiersz : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void threeSyllables();
    void shorterWordAfterLonger();
    void oneSyllable();
    void tenSyllables();
    void highlightClearedForNextWord();
    void longRowStaysInWindow_data();
    void longRowStaysInWindow();
    void noWordOnScreen_data();
    void noWordOnScreen();

private:
    // Presents a picture of the bank as a step to it does.
    void present(const QString& name);
    int width(int tile) { return FOperacje->PanelSylaby(tile)->width(); }
    int left(int tile) { return FOperacje->PanelSylaby(tile)->x(); }

    std::unique_ptr<Session> m_session;
};

void TestWiersz::init() {
    m_session = std::make_unique<Session>(
        QStringList{"po-dusz-ka.jpg", "po-ma-rań-czo-wy.jpg", "miś.jpg", "a-b-c-d-e-f-g-h-i-j.jpg",
                    "bal-kon-tam-pes-lot-mur-dom-sen-rak-kit.jpg"});
    QVERIFY(m_session->start());
}

void TestWiersz::cleanup() {
    m_session.reset();
}

void TestWiersz::present(const QString& name) {
    FOperacje->PrzygotujNowyWyraz();
    QVERIFY(selectPicture(name));
    FOperacje->WyswietlajObrazek(name);
}

void TestWiersz::threeSyllables() {
    present(QStringLiteral("po-dusz-ka.jpg"));
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(3));
    QCOMPARE(ui.PNazwa->caption(), QStringLiteral("poduszka"));
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(!ui.PWidok->isVisible()); // the row waits for a click on the word
    QCOMPARE(ui.PNazwa->width(), ToggleBox::extentFor("poduszka", ui.PNazwa->font()).width());
    QCOMPARE(ui.PNazwa->x(), (2 * 520 + 28 - ui.PNazwa->width()) / 2);

    const QStringList syllables{"po", "dusz", "ka"};
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(FOperacje->PanelSylaby(i)->caption(), syllables[i - 1]);
        QCOMPARE(width(i), ToggleBox::extentFor(syllables[i - 1], ui.PNazwa->font()).width());
        QVERIFY(FOperacje->PanelSylaby(i)->isVisibleTo(ui.PWidok));
    }
    const int w1 = width(1), w2 = width(2), w3 = width(3);
    QCOMPARE(left(1), 35);
    QCOMPARE(left(2), 36 + w1);
    QCOMPARE(left(3), 37 + w1 + w2);
    QCOMPARE(ui.PWidok->width(), 72 + w1 + w2 + w3);
    QCOMPARE(ui.PGumka1->geometry().topLeft().x(), 35);
    QCOMPARE(ui.PGumka1->width(), 38 + w1 + w2);
    QCOMPARE(ui.Pgumka2->x(), 35);
    QCOMPARE(ui.Pgumka2->width(), 38 + w1 + w2);
    for (int i = 4; i <= 10; ++i)
        QVERIFY(!FOperacje->PanelSylaby(i)->isVisibleTo(ui.PWidok));
    QVERIFY(!ui.BScalaj->isEnabled());
}

void TestWiersz::shorterWordAfterLonger() {
    present(QStringLiteral("po-ma-rań-czo-wy.jpg"));
    QCOMPARE(FOperacje->liczbaSylab(), qint16(5));
    QCOMPARE(FOperacje->PanelSylaby(3)->caption(), QStringLiteral("rań"));
    const int w4 = width(4), w5 = width(5);

    present(QStringLiteral("po-dusz-ka.jpg"));
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(3));
    // Tiles 4 and 5 are hidden but keep their syllables and widths, and still
    // follow tile 3 one pixel apart.
    QCOMPARE(FOperacje->PanelSylaby(4)->caption(), QStringLiteral("czo"));
    QCOMPARE(FOperacje->PanelSylaby(5)->caption(), QStringLiteral("wy"));
    QCOMPARE(width(4), w4);
    QCOMPARE(width(5), w5);
    QVERIFY(!FOperacje->PanelSylaby(4)->isVisibleTo(ui.PWidok));
    QCOMPARE(left(4), left(3) + width(3) + 1);
    QCOMPARE(left(5), left(4) + w4 + 1);
    QCOMPARE(ui.PWidok->width(), left(3) + width(3) + 35);
}

void TestWiersz::oneSyllable() {
    present(QStringLiteral("miś.jpg"));
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(1));
    QCOMPARE(ui.P01->caption(), QStringLiteral("miś"));
    // Shown at once as a single tile, centred on where the word stands.
    QVERIFY(!ui.PNazwa->isVisible());
    QVERIFY(ui.PWidok->isVisible());
    QCOMPARE(ui.PWidok->y(), ui.PNazwa->y());
    QCOMPARE(ui.PWidok->x(), ui.PNazwa->x() - (ui.PWidok->width() - ui.PNazwa->width()) / 2);
    QVERIFY(!ui.BScalaj->isEnabled());
    QVERIFY(!ui.BAnimacja->isEnabled());
    FOperacje->Timer1Timer(); // the unlock leaves the animation off for one syllable
    QVERIFY(!ui.BAnimacja->isEnabled());
}

void TestWiersz::tenSyllables() {
    present(QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg"));
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(10));
    for (int i = 1; i <= 10; ++i)
        QVERIFY(FOperacje->PanelSylaby(i)->isVisibleTo(ui.PWidok));
    QVERIFY(!ui.P11->isVisibleTo(ui.PWidok));
    QCOMPARE(FOperacje->PanelSylaby(11), ui.P11);
    QCOMPARE(ui.PWidok->width(), left(10) + width(10) + 35);
}

void TestWiersz::highlightClearedForNextWord() {
    present(QStringLiteral("po-dusz-ka.jpg"));
    Panel* second = FOperacje->PanelSylaby(2);
    FOperacje->ZaznaczSylabe(second);
    QCOMPARE(second->tag(), 1);
    QCOMPARE(second->bevelInner(), Panel::Raised);
    QCOMPARE(second->bevelWidth(), 3);
    present(QStringLiteral("po-ma-rań-czo-wy.jpg"));
    QCOMPARE(second->tag(), 0);
    QCOMPARE(second->bevelInner(), Panel::None);
    QCOMPARE(second->bevelWidth(), 1);
    QVERIFY(FOperacje->sylabyZsuniete());
}

void TestWiersz::longRowStaysInWindow_data() {
    // Ten tiles of the width given, 1 pixel apart, the first 5 pixels into
    // the row's panel, under a word panel 200 pixels wide at 437, in a
    // window 1074 pixels wide. Worked out by hand: the row's panel is
    // 10 w + 19 wide and the centring puts it at 437 - (10 w - 181) / 2,
    // inside the window where it fits, 10 pixels in where it does not.
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("leftBefore");                       // tile 1's left edge in the window
    QTest::addColumn<int>("travel");                           // how far each outer tile goes out
    QTest::newRow("room to spare") << 90 << 83 << 60;          // 82 pixels on the right
    QTest::newRow("little room") << 104 << 13 << 12;           // centred, 12 pixels on the right
    QTest::newRow("wider than the window") << 110 << 15 << 15; // starts 10 pixels in
}

void TestWiersz::longRowStaysInWindow() {
    // A row of ten tiles spreads as far as the window leaves room beside it,
    // with as many ticks as ever: where the room is short, the gaps widen by
    // less. The hand lands inside the window, and the slide-together gives
    // the row back as it was.
    QFETCH(int, tileWidth);
    QFETCH(int, leftBefore);
    QFETCH(int, travel);
    auto& ui = FOperacje->ui();
    auto& pointer = m_session->platform.pointer;
    present(QStringLiteral("bal-kon-tam-pes-lot-mur-dom-sen-rak-kit.jpg"));
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    QVERIFY(ui.PWidok->isVisible());
    QCOMPARE(FOperacje->width(), 1074);
    ui.PNazwa->setGeometry(437, ui.PNazwa->y(), 200, ui.PNazwa->height());
    for (int k = 1; k <= 10; ++k)
        FOperacje->PanelSylaby(k)->resize(tileWidth, FOperacje->PanelSylaby(k)->height());
    FOperacje->PanelSylaby(1)->move(5, FOperacje->PanelSylaby(1)->y());
    FOperacje->RozstawSylaby(1);
    FOperacje->DopasujRamke();
    FOperacje->WysrodkujWiersz();

    const auto leftEdge = [&] { return ui.PWidok->x() + left(1); };
    const auto rightEdge = [&] { return ui.PWidok->x() + left(10) + width(10); };
    const auto gaps = [&] {
        QList<int> g;
        for (int k = 2; k <= 10; ++k)
            g << left(k) - (left(k - 1) + width(k - 1));
        return g;
    };
    QCOMPARE(leftEdge(), leftBefore);
    QCOMPARE(rightEdge(), leftBefore + 10 * tileWidth + 9);
    QCOMPARE(gaps(), QList<int>(9, 1));
    const QRect before = ui.PWidok->geometry();

    pointer.at = QPoint(-1, -1);
    pointer.moves.clear();
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(runTileMotion(), 31); // as many ticks as ever
    QCOMPARE(leftEdge(), leftBefore - travel);
    QCOMPARE(rightEdge(), leftBefore + 10 * tileWidth + 9 + travel);
    // The two outer tiles' travel is shared among the nine gaps, every one
    // of which widens.
    const QList<int> spread = gaps();
    int sum = 0;
    for (int g : spread) {
        QVERIFY2(g >= 2, qPrintable(QStringLiteral("gap %1").arg(g)));
        sum += g;
    }
    QCOMPARE(sum, 9 + 2 * travel);
    QCOMPARE(pointer.moves.size(), 1);
    QVERIFY(
        QRect(FOperacje->mapToGlobal(QPoint(0, 0)), FOperacje->size()).contains(pointer.moves[0]));
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    QCOMPARE(ui.PWidok->geometry(), before);
    QCOMPARE(gaps(), QList<int>(9, 1));
}

void TestWiersz::noWordOnScreen_data() {
    QTest::addColumn<bool>("wordBefore");
    QTest::newRow("after a good word") << true;
    QTest::newRow("no word yet") << false;
}

void TestWiersz::noWordOnScreen() {
    // A picture that cannot be loaded leaves no word at all on the screen,
    // and the buttons that speak or show the word do nothing until the next.
    QFETCH(bool, wordBefore);
    if (!wordBefore) {
        // The only picture of the bank is broken: start-up shows no word.
        m_session.reset();
        m_session = std::make_unique<Session>(QStringList{});
        m_session->bank.addFile(QStringLiteral("Zasoby/ko-ło.jpg"), "to nie jest obrazek");
        QVERIFY(m_session->start());
    } else {
        present(QStringLiteral("po-dusz-ka.jpg"));
        FOperacje->PNazwaClick();
        QVERIFY(QFile::remove(m_session->bank.zasoby() + QStringLiteral("/miś.jpg")));
        m_session->bank.addFile(QStringLiteral("Zasoby/poduszka.wav"), "RIFF-poduszka");
        QVERIFY(selectPicture(QStringLiteral("miś.jpg")));
        FOperacje->FileListBox1Click();
    }
    auto& ui = FOperacje->ui();
    auto& platform = m_session->platform;
    const auto noWord = [&] {
        return FOperacje->liczbaSylab() == 0 && ui.Image1->picture().isNull() &&
               !ui.PNazwa->isVisible() && !ui.PWidok->isVisible();
    };
    QVERIFY(noWord());
    FOperacje->Timer1Timer();
    platform.sound.plays.clear();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui.BGrajAgain),
                               static_cast<QAbstractButton*>(ui.BSylabuj)}) {
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(ui.BDalej->isEnabled()); // no lock
    }
    FOperacje->BAnimacjaClick();
    QVERIFY(!FOperacje->animacjaTrwa());
    FParametry->RBSmallClick(FParametry->ui().RBBig); // a new size shows no word either
    QVERIFY(noWord());
    for (const char* t : {"TSylabuj", "TAnimacja0", "Timer1", "TimerGrajPoScaleniu"})
        QVERIFY2(!FOperacje->timer(t).enabled(), t);
    QVERIFY(platform.sound.plays.isEmpty());
    QCOMPARE(platform.sound.beeps, 0);
    QVERIFY(platform.messages.shown.isEmpty());
    if (!wordBefore)
        return;
    present(QStringLiteral("po-dusz-ka.jpg")); // the next word comes as ever
    QVERIFY(ui.PNazwa->isVisible());
    QCOMPARE(FOperacje->liczbaSylab(), qint16(3));
}

QTEST_MAIN(TestWiersz)
#include "test_wiersz.moc"
