// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/filelistbox.h"
#include "platform/panel.h"
#include "platform/togglebox.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"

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
    void missingPictureKeepsWord();

private:
    // Presents a picture of the bank as a step to it does.
    void present(const QString& name);
    int width(int tile) { return FOperacje->PanelSylaby(tile)->width(); }
    int left(int tile) { return FOperacje->PanelSylaby(tile)->x(); }

    std::unique_ptr<Session> m_session;
};

void TestWiersz::init() {
    m_session = std::make_unique<Session>(QStringList{"po-dusz-ka.jpg", "po-ma-rań-czo-wy.jpg",
                                                      "miś.jpg", "a-b-c-d-e-f-g-h-i-j.jpg"});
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

void TestWiersz::missingPictureKeepsWord() {
    present(QStringLiteral("po-dusz-ka.jpg"));
    const QImage before = FOperacje->ui().Image1->picture();
    QVERIFY(QFile::remove(m_session->bank.zasoby() + QStringLiteral("/miś.jpg")));
    present(QStringLiteral("miś.jpg"));
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(3));
    QCOMPARE(ui.Image1->picture(), before);
    QVERIFY(!ui.PNazwa->isVisible());
    QVERIFY(!ui.PWidok->isVisible());
}

QTEST_MAIN(TestWiersz)
#include "test_wiersz.moc"
