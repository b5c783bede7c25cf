// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ustawienia.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The settings value and its one owner, without any window.
class TestUstawienia : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. Each test builds its own settings
    // value or owner, so no change carries over from one to the next.
    void defaultsOfARun();
    // Qt Test pairs this slot with letterChoices by the _data suffix: it fills the table first,
    // then the test body runs once per row.
    void letterChoices_data();
    void letterChoices();
    void changeToldWithValueAndFields();
    void receiverChangingAgain();
};

void TestUstawienia::defaultsOfARun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = QDir::currentPath();
    // The owner is built while the temporary directory is current, because the expected katalog at
    // the end is that directory plus /Zasoby.
    QVERIFY(QDir::setCurrent(dir.path()));
    UstawieniaProgramu owner;
    // Going back comes before the value checks: a failed QVERIFY or QCOMPARE returns at once and
    // would leave later tests in a directory about to be deleted.
    QVERIFY(QDir::setCurrent(before));

    const Ustawienia& u = owner.wartosc();
    QVERIFY(u.glos);
    QVERIFY(u.wielokrot);
    QVERIFY(!u.lista); // stored off; the main window's start-up switches it on
    QVERIFY(!u.bezObrazkow);
    QVERIFY(u.animacja);
    QVERIFY(u.sylabuj);
    QVERIFY(u.lapkaNaWyraz);
    QVERIFY(u.lapkaNaSylabe);
    QVERIFY(!u.bezRozsuwania);
    QCOMPARE(u.kolejnosc, Ustawienia::Kolejnosc::Losowo);
    QCOMPARE(u.kolor, Ustawienia::Kolor::Kasztanowy);
    QCOMPARE(u.czcionka, Ustawienia::Czcionka::Domyslna);
    QCOMPARE(u.wielkosc, Ustawienia::Wielkosc::Srednie);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    QVERIFY(u.kolorLiter() == (Ustawienia::Rgb{128, 0, 0}));
    QCOMPARE(u.nazwaCzcionki(), QStringLiteral("default"));
    QCOMPARE(u.punkty(), 34);
    QCOMPARE(u.katalog, QDir::toNativeSeparators(dir.path() + QStringLiteral("/Zasoby")));
}

void TestUstawienia::letterChoices_data() {
    // Enums travel through the table as int and are cast back in the test. Blue has no column,
    // since the test expects 0 for it in every row.
    QTest::addColumn<int>("kolor");
    QTest::addColumn<int>("czerwony");
    QTest::addColumn<int>("zielony");
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("wielkosc");
    QTest::addColumn<int>("punkty");
    using K = Ustawienia::Kolor;
    using C = Ustawienia::Czcionka;
    using W = Ustawienia::Wielkosc;
    // Values must be streamed in the order of the columns above, with matching types; the string
    // literal is stored as a QString.
    QTest::newRow("czarny, Arial, małe")
        << int(K::Czarny) << 0 << 0 << int(C::Arial) << "Arial" << int(W::Male) << 28;
    QTest::newRow("zielony, Arial Black, duże")
        << int(K::Zielony) << 0 << 128 << int(C::ArialBlack) << "Arial Black" << int(W::Duze) << 44;
    // The letters' red is brighter than the swatch of the settings window.
    QTest::newRow("czerwony, Century Gothic")
        << int(K::Czerwony) << 255 << 0 << int(C::CenturyGothic) << "Century Gothic"
        << int(W::Srednie) << 34;
    QTest::newRow("kasztanowy, Verdana")
        << int(K::Kasztanowy) << 128 << 0 << int(C::Verdana) << "Verdana" << int(W::Male) << 28;
}

void TestUstawienia::letterChoices() {
    QFETCH(int, kolor);
    QFETCH(int, czerwony);
    QFETCH(int, zielony);
    QFETCH(int, czcionka);
    QFETCH(QString, nazwa);
    QFETCH(int, wielkosc);
    QFETCH(int, punkty);
    Ustawienia u;
    // Only these three fields are set; the colour, font name and point size are then computed from
    // them, for example Duze gives 44.
    u.kolor = Ustawienia::Kolor(kolor);
    u.czcionka = Ustawienia::Czcionka(czcionka);
    u.wielkosc = Ustawienia::Wielkosc(wielkosc);
    QVERIFY(u.kolorLiter() == (Ustawienia::Rgb{czerwony, zielony, 0}));
    QCOMPARE(u.nazwaCzcionki(), nazwa);
    QCOMPARE(u.punkty(), punkty);
}

void TestUstawienia::changeToldWithValueAndFields() {
    UstawieniaProgramu owner;
    // The spy must be connected before the first change, as it records only signals sent after
    // that.
    QSignalSpy spy(&owner, &UstawieniaProgramu::zmienione);

    owner.ustaw(owner.wartosc()); // the same value: nothing to tell
    // glos is already true by default, so this edit runs but leaves an equal value, and no signal
    // is expected.
    owner.zmien([](Ustawienia& u) { u.glos = true; });
    QCOMPARE(spy.size(), 0);

    // Three edits in one call must give a single signal that carries all three bits, not one
    // signal per field.
    owner.zmien([](Ustawienia& u) {
        u.bezRozsuwania = true;
        u.wielkosc = Ustawienia::Wielkosc::Duze;
        u.katalog = QStringLiteral("/inny");
    });
    QCOMPARE(spy.size(), 1);
    const auto nowe = spy[0][0].value<Ustawienia>();
    QVERIFY(nowe.bezRozsuwania);
    QCOMPARE(nowe.punkty(), 44);
    QCOMPARE(nowe.katalog, QStringLiteral("/inny"));
    QVERIFY(nowe == owner.wartosc());
    QCOMPARE(spy[0][1].value<Ustawienia::Pola>(),
             Ustawienia::Pola(Ustawienia::Pole::BezRozsuwania) | Ustawienia::Pole::Wielkosc |
                 Ustawienia::Pole::Katalog);

    // Each setting has a bit of its own.
    const std::pair<void (*)(Ustawienia&), Ustawienia::Pole> zmiany[] = {
        {[](Ustawienia& u) { u.glos = false; }, Ustawienia::Pole::Glos},
        {[](Ustawienia& u) { u.wielokrot = false; }, Ustawienia::Pole::Wielokrot},
        {[](Ustawienia& u) { u.lista = true; }, Ustawienia::Pole::Lista},
        {[](Ustawienia& u) { u.bezObrazkow = true; }, Ustawienia::Pole::BezObrazkow},
        {[](Ustawienia& u) { u.animacja = false; }, Ustawienia::Pole::Animacja},
        {[](Ustawienia& u) { u.sylabuj = false; }, Ustawienia::Pole::Sylabuj},
        {[](Ustawienia& u) { u.lapkaNaWyraz = false; }, Ustawienia::Pole::LapkaNaWyraz},
        {[](Ustawienia& u) { u.lapkaNaSylabe = false; }, Ustawienia::Pole::LapkaNaSylabe},
        {[](Ustawienia& u) { u.kolejnosc = Ustawienia::Kolejnosc::Alfabetycznie; },
         Ustawienia::Pole::Kolejnosc},
        {[](Ustawienia& u) { u.kolor = Ustawienia::Kolor::Czerwony; }, Ustawienia::Pole::Kolor},
        {[](Ustawienia& u) { u.czcionka = Ustawienia::Czcionka::Verdana; },
         Ustawienia::Pole::Czcionka},
    };
    // Starts with the three bits of the change above, and has to be read before the loop clears
    // the spy.
    Ustawienia::Pola wszystkie = spy[0][1].value<Ustawienia::Pola>();
    // Each row writes a value different from the one the owner holds at that point; an equal one
    // would send no signal and fail the size check.
    for (const auto& [zmiana, pole] : zmiany) {
        spy.clear();
        owner.zmien(zmiana);
        QCOMPARE(spy.size(), 1);
        // The changes pile up in the owner, so an exact match also shows that fields changed by
        // earlier rows are not reported again.
        QCOMPARE(spy[0][1].value<Ustawienia::Pola>(), Ustawienia::Pola(pole));
        wszystkie |= pole;
    }
    // The 3 bits from the first change and the 11 rows must add up to the full set, so a field
    // added to Wszystkie() needs a row here too.
    QCOMPARE(wszystkie, Ustawienia::Wszystkie());
}

void TestUstawienia::receiverChangingAgain() {
    // A receiver that answers a change with another one: the receivers after
    // it see the newer value with the fields of the change they are told of.
    UstawieniaProgramu owner;
    // Must be connected before the recording receiver below, since Qt calls receivers in
    // connection order.
    connect(&owner, &UstawieniaProgramu::zmienione, &owner,
            [&owner](const Ustawienia&, Ustawienia::Pola co) {
                // The test for Glos ends the recursion: the nested change carries only Lista, so
                // this receiver ignores it.
                if (co.testFlag(Ustawienia::Pole::Glos))
                    owner.zmien([](Ustawienia& u) { u.lista = true; });
            });
    QList<std::pair<bool, Ustawienia::Pola>> seen;
    connect(&owner, &UstawieniaProgramu::zmienione, &owner,
            [&seen](const Ustawienia& u, Ustawienia::Pola co) {
                seen.append({u.lista, co});
            });
    // The first receiver sets lista while this signal is still being delivered. The nested signal
    // reaches the recorder first, as (true, Lista); then the outer delivery goes on and records
    // (true, Glos).
    owner.zmien([](Ustawienia& u) { u.glos = false; });
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], std::make_pair(true, Ustawienia::Pola(Ustawienia::Pole::Lista)));
    QCOMPARE(seen[1], std::make_pair(true, Ustawienia::Pola(Ustawienia::Pole::Glos)));
    QVERIFY(owner.wartosc().lista && !owner.wartosc().glos);
}

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestUstawienia)
#include "test_ustawienia.moc"
