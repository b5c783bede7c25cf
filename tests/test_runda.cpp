// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "kolejkakrokow.h"
#include "zagadki/runda.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

using namespace zagadki;

namespace {

// A record that keeps the answers in a list and gives the boxes a test sets,
// noting what it was asked for.
class ListaOdpowiedzi final : public RekordRundy {
public:
    void dodaj(const Odpowiedz& o) override { odpowiedzi.append(o); }
    QHash<QString, int> pudelka(const QString& dziecko, const QString& bank,
                                Zagadka z) const override {
        pytano = QStringLiteral("%1|%2|%3").arg(dziecko, bank, KluczZagadki(z));
        return pudelkaSlow;
    }

    QList<Odpowiedz> odpowiedzi;
    QHash<QString, int> pudelkaSlow;
    mutable QString pytano;
};

const QStringList Bank4 = {"ko-tek.jpg", "pies.jpg", "ry-ba.jpg", "dom.jpg"};

// A place among the choices that is not the word asked.
int ZleMiejsce(const Zadanie& z) {
    for (int i = 0; i < z.wybory.size(); ++i)
        if (z.wybory[i] != z.nazwa)
            return i;
    return -1;
}

} // namespace

class TestRunda : public QObject {
    Q_OBJECT
private slots:
    void answersTimedOnTheClock();
    void rightChoiceAtEveryPlace_data();
    void rightChoiceAtEveryPlace();
    void tilesLaidInOrder();
    void tilesShuffledWithAStranger_data();
    void tilesShuffledWithAStranger();
    void noStrangerWhenTheBankHasNone();
    void chosenChoiceKept();
    void realFileNamesAndTheirBoxes();
    void nothingWithoutEnoughWords();
    void weeksWordsAsked_data();
    void weeksWordsAsked();
    void stepsRunInTurnAfterTheirPauses();
};

void TestRunda::answersTimedOnTheClock() {
    ListaOdpowiedzi rekord;
    qint64 teraz = 50'000;
    Runda r(
        Bank4, "/banki/a", rekord, [&] { return teraz; }, 3);
    QVERIFY(r.Start("Ola", Zagadka::KtoryWyraz, 2));
    QCOMPARE(rekord.pytano, QStringLiteral("Ola|/banki/a|ktory-wyraz"));
    const Zadanie z = r.zadanie();
    QCOMPARE(z.wybory.size(), 3);
    const int zle = ZleMiejsce(z);
    const int dobre = int(z.wybory.indexOf(z.nazwa));
    QVERIFY(zle >= 0 && dobre >= 0);

    // Not solved yet: the round does not go on.
    QVERIFY(!r.Dalej());
    QCOMPARE(r.przebieg().numer(), 0);

    teraz += 1500;
    QCOMPARE(r.Wybierz(zle), Runda::Wynik::Zle);
    // The same wrong choice again, or a place that is not there, is no answer.
    teraz += 100;
    QCOMPARE(r.Wybierz(zle), Runda::Wynik::Nic);
    QCOMPARE(r.Wybierz(3), Runda::Wynik::Nic);
    QCOMPARE(r.Wybierz(-1), Runda::Wynik::Nic);
    teraz += 600;
    QCOMPARE(r.Wybierz(dobre), Runda::Wynik::Dobrze);
    QVERIFY(r.rozwiazane());
    QCOMPARE(r.Wybierz(dobre), Runda::Wynik::Nic);

    QCOMPARE(rekord.odpowiedzi.size(), 2);
    const Odpowiedz& a = rekord.odpowiedzi[0];
    const Odpowiedz& b = rekord.odpowiedzi[1];
    QCOMPARE(a.dziecko, QStringLiteral("Ola"));
    QCOMPARE(a.bank, QStringLiteral("/banki/a"));
    QCOMPARE(a.zagadka, Zagadka::KtoryWyraz);
    QCOMPARE(a.wyraz, z.nazwa);
    QVERIFY(Bank4.contains(a.wyraz));
    QCOMPARE(a.dobrze, false);
    QCOMPARE(a.proba, 1);
    QCOMPARE(a.czasMs, 1500);
    // From the wrong try to the right one.
    QCOMPARE(b.dobrze, true);
    QCOMPARE(b.proba, 2);
    QCOMPARE(b.czasMs, 700);

    // The next task's time runs from when it was drawn.
    teraz += 4000;
    QVERIFY(r.Dalej());
    QCOMPARE(r.przebieg().numer(), 1);
    QVERIFY(r.zadanie().nazwa != z.nazwa);
    teraz += 300;
    QCOMPARE(r.Wybierz(int(r.zadanie().wybory.indexOf(r.zadanie().nazwa))), Runda::Wynik::Dobrze);
    QCOMPARE(rekord.odpowiedzi.size(), 3);
    QCOMPARE(rekord.odpowiedzi[2].czasMs, 300);
    QCOMPARE(rekord.odpowiedzi[2].proba, 1);
    QVERIFY(!r.Dalej());
    QVERIFY(r.koniec());
    QCOMPARE(r.przebieg().odRazu(), QList<bool>({false, true}));
    QCOMPARE(r.Wybierz(0), Runda::Wynik::Nic);
}

void TestRunda::rightChoiceAtEveryPlace_data() {
    QTest::addColumn<Zagadka>("zagadka");
    QTest::addColumn<int>("pudelko"); // the box of every word
    QTest::addColumn<int>("miejsc");
    QTest::newRow("which picture, new words") << Zagadka::KtoryObrazek << 1 << 3;
    QTest::newRow("which picture, words read before") << Zagadka::KtoryObrazek << 2 << 4;
    QTest::newRow("which word, new words") << Zagadka::KtoryWyraz << 1 << 3;
    QTest::newRow("which word, words read before") << Zagadka::KtoryWyraz << 3 << 3;
}

void TestRunda::rightChoiceAtEveryPlace() {
    QFETCH(Zagadka, zagadka);
    QFETCH(int, pudelko);
    QFETCH(int, miejsc);
    const QStringList bank = {"ko-tek.jpg", "pies.jpg", "ry-ba.jpg",     "dom.jpg",
                              "las.jpg",    "sok.jpg",  "sa-mo-lot.jpg", "ba-nan.jpg"};
    ListaOdpowiedzi rekord;
    for (const QString& n : bank)
        rekord.pudelkaSlow.insert(n, pudelko);
    // Over many seeded tasks the right one stands at every place, none
    // much more often than the others.
    const int zadan = 600;
    QList<int> naMiejscu(miejsc, 0);
    for (int ziarno = 1; ziarno <= zadan / 3; ++ziarno) {
        Runda r(
            bank, "/b", rekord, [] { return qint64(0); }, quint64(ziarno));
        QVERIFY(r.Start("Ola", zagadka, 3));
        do {
            const Zadanie& z = r.zadanie();
            QCOMPARE(z.wybory.size(), miejsc);
            QCOMPARE(z.wybory.count(z.nazwa), 1);
            QCOMPARE(QSet<QString>(z.wybory.begin(), z.wybory.end()).size(), miejsc);
            const int i = int(z.wybory.indexOf(z.nazwa));
            ++naMiejscu[i];
            // Every other place is a wrong answer; the right one ends the task.
            for (int j = 0; j < miejsc; ++j)
                if (j != i)
                    QCOMPARE(r.Wybierz(j), Runda::Wynik::Zle);
            QCOMPARE(r.Wybierz(i), Runda::Wynik::Dobrze);
        } while (r.Dalej());
    }
    for (int i = 0; i < miejsc; ++i)
        QVERIFY2(
            naMiejscu[i] > zadan / miejsc * 2 / 3,
            qPrintable(QStringLiteral("place %1: %2 of %3").arg(i).arg(naMiejscu[i]).arg(zadan)));
}

void TestRunda::tilesLaidInOrder() {
    // The one word with tiles to shuffle: its two tiles lie only one way,
    // and a third from another word lies among them.
    ListaOdpowiedzi rekord;
    qint64 teraz = 0;
    Runda r(
        {"kot.jpg", "sok.jpg", "dom.jpg", "ko-tek.jpg"}, "/b", rekord, [&] { return teraz; }, 11);
    QVERIFY(r.Start("Ola", Zagadka::UlozWyraz, 5));
    const Zadanie z = r.zadanie();
    QCOMPARE(z.nazwa, QStringLiteral("ko-tek.jpg"));
    QVERIFY(z.wybory.isEmpty());
    QCOMPARE(z.kafelki.size(), 3);
    QVERIFY(z.obcy >= 0 && z.obcy < 3);
    QCOMPARE(z.ulozenie[z.obcy], -1);
    const QString obca = z.kafelki[z.obcy];
    QVERIFY2(QStringList({"kot", "sok", "dom"}).contains(obca), qPrintable(obca));
    QList<int> swoje = z.ulozenie;
    swoje.removeAt(z.obcy);
    QCOMPARE(swoje, QList<int>({1, 0}));
    const int tek = int(z.kafelki.indexOf("tek"));
    const int ko = int(z.kafelki.indexOf("ko"));
    QVERIFY(!r.wlasciwyKlocek(tek));
    QVERIFY(!r.wlasciwyKlocek(z.obcy));
    QVERIFY(r.wlasciwyKlocek(ko));
    teraz = 900;
    QCOMPARE(r.PolozKlocek(tek), Runda::Wynik::Zle);
    QCOMPARE(r.PolozKlocek(3), Runda::Wynik::Nic);
    QCOMPARE(rekord.odpowiedzi.size(), 1);
    QCOMPARE(rekord.odpowiedzi[0].dobrze, false);
    QCOMPARE(rekord.odpowiedzi[0].wybrane, QStringLiteral("tek"));
    QCOMPARE(rekord.odpowiedzi[0].czasMs, 900);
    // A right tile goes in; only the whole word is the right answer.
    teraz = 1200;
    QCOMPARE(r.PolozKlocek(ko), Runda::Wynik::Dobrze);
    QCOMPARE(r.ulozone(), 1);
    QCOMPARE(rekord.odpowiedzi.size(), 1);
    QVERIFY(!r.rozwiazane());
    QCOMPARE(r.PolozKlocek(ko), Runda::Wynik::Nic);
    // The stranger never goes in, into the last slot neither: a wrong try.
    QCOMPARE(r.PolozKlocek(z.obcy), Runda::Wynik::Zle);
    QCOMPARE(rekord.odpowiedzi.size(), 2);
    QCOMPARE(rekord.odpowiedzi[1].wybrane, obca);
    QCOMPARE(rekord.odpowiedzi[1].proba, 2);
    QVERIFY(r.wlasciwyKlocek(tek));
    teraz = 2000;
    QCOMPARE(r.PolozKlocek(tek), Runda::Wynik::Dobrze);
    QVERIFY(r.rozwiazane());
    QCOMPARE(rekord.odpowiedzi.size(), 3);
    const Odpowiedz& o = rekord.odpowiedzi[2];
    QCOMPARE(o.wyraz, QStringLiteral("ko-tek.jpg"));
    QCOMPARE(o.wybrane, QStringLiteral("ko-tek.jpg"));
    QCOMPARE(o.zagadka, Zagadka::UlozWyraz);
    QCOMPARE(o.dobrze, true);
    QCOMPARE(o.proba, 3);
    QCOMPARE(o.czasMs, 800);
    QCOMPARE(r.PolozKlocek(z.obcy), Runda::Wynik::Nic);
    QCOMPARE(r.Wybierz(0), Runda::Wynik::Nic);
}

void TestRunda::tilesShuffledWithAStranger_data() {
    QTest::addColumn<QString>("nazwa");
    const QStringList sylaby = {"ma", "ty", "ka", "ro", "le", "pu", "si", "no", "we", "zu"};
    for (int n = 2; n <= 10; ++n)
        QTest::addRow("%d syllables", n) << sylaby.mid(0, n).join('-') + ".jpg";
    // Syllables alike: either of two tiles fits, and still not read in order.
    QTest::newRow("ma-ma-ta") << QStringLiteral("ma-ma-ta.jpg");
}

void TestRunda::tilesShuffledWithAStranger() {
    // The word is the only one with tiles to lay, so that every task asks it
    // again; the strangers come from the words of one syllable.
    QFETCH(QString, nazwa);
    const QStringList sylaby = QFileInfo(nazwa).completeBaseName().split('-');
    ListaOdpowiedzi rekord;
    Runda r(
        {"kot.jpg", "sok.jpg", "dom.jpg", nazwa}, "/b", rekord, [] { return qint64(0); }, 7);
    const int zadan = 40;
    QVERIFY(r.Start("Ola", Zagadka::UlozWyraz, zadan));
    QSet<QString> ulozenia;
    for (int zadanie = 0; zadanie < zadan; ++zadanie) {
        const Zadanie& z = r.zadanie();
        QCOMPARE(z.nazwa, nazwa);
        QCOMPARE(z.kafelki.size(), sylaby.size() + 1);
        QVERIFY2(QStringList({"kot", "sok", "dom"}).contains(z.kafelki[z.obcy]),
                 qPrintable(z.kafelki[z.obcy]));
        QStringList swoje = z.kafelki;
        swoje.removeAt(z.obcy);
        QVERIFY2(swoje != sylaby, qPrintable(swoje.join(' ')));
        QStringList posortowane = swoje, wzor = sylaby;
        posortowane.sort();
        wzor.sort();
        QCOMPARE(posortowane, wzor);
        ulozenia.insert(z.kafelki.join(' '));
        // Laid right, tile by tile: the stranger is never wanted.
        QList<bool> polozone(z.kafelki.size(), false);
        for (const QString& s : sylaby) {
            int k = 0;
            while (polozone[k] || z.kafelki[k] != s)
                ++k;
            QVERIFY(k != z.obcy);
            QCOMPARE(r.PolozKlocek(k), Runda::Wynik::Dobrze);
            polozone[k] = true;
        }
        QVERIFY(r.rozwiazane());
        QCOMPARE(r.Dalej(), zadanie + 1 < zadan);
    }
    // The word came back in other orders, not in one learnt by heart.
    QVERIFY2(ulozenia.size() >= 3, qPrintable(QString::number(ulozenia.size())));
    for (const Odpowiedz& o : std::as_const(rekord.odpowiedzi))
        QVERIFY(o.dobrze);
}

void TestRunda::noStrangerWhenTheBankHasNone() {
    // Every syllable of the bank is one of the word's: the tiles are the word's alone.
    ListaOdpowiedzi rekord;
    Runda r(
        {"ko.jpg", "TEK.jpg", "ko-tek.jpg", "tek-ko.jpg"}, "/b", rekord, [] { return qint64(0); },
        2);
    QVERIFY(r.Start("Ola", Zagadka::UlozWyraz, 1));
    QCOMPARE(r.zadanie().obcy, -1);
    QCOMPARE(r.zadanie().kafelki.size(), 2);
    QCOMPARE(r.zadanie().ulozenie, QList<int>({1, 0}));
}

void TestRunda::chosenChoiceKept() {
    // A wrong choice keeps what was chosen, the right one the word.
    ListaOdpowiedzi rekord;
    Runda r(
        Bank4, "/b", rekord, [] { return qint64(0); }, 3);
    QVERIFY(r.Start("Ola", Zagadka::KtoryObrazek, 1));
    const Zadanie z = r.zadanie();
    const QString zly = z.nazwa == "pies.jpg" ? QStringLiteral("dom.jpg") : "pies.jpg";
    QVERIFY(z.wybory.contains(zly));
    QCOMPARE(r.Wybierz(int(z.wybory.indexOf(zly))), Runda::Wynik::Zle);
    QCOMPARE(r.Wybierz(int(z.wybory.indexOf(z.nazwa))), Runda::Wynik::Dobrze);
    QCOMPARE(rekord.odpowiedzi.size(), 2);
    QCOMPARE(rekord.odpowiedzi[0].wybrane, zly);
    QCOMPARE(rekord.odpowiedzi[1].wybrane, rekord.odpowiedzi[1].wyraz);
    QVERIFY(Bank4.contains(rekord.odpowiedzi[1].wybrane));
}

void TestRunda::realFileNamesAndTheirBoxes() {
    // Pictures saved with capitals in their ending: the names stay as on
    // disk, and the boxes the record keeps under them count.
    const QStringList bank = {"ko-tek.JPG", "pies.JPG", "ry-ba.Jpg", "dom.jpg"};
    ListaOdpowiedzi rekord;
    for (const QString& n : bank)
        rekord.pudelkaSlow.insert(n, 2);
    Runda r(
        bank, "/b", rekord, [] { return qint64(0); }, 5);
    QCOMPARE(r.wyrazy().size(), 4);
    QVERIFY(r.Start("Ola", Zagadka::KtoryObrazek, 1));
    const Zadanie& z = r.zadanie();
    QVERIFY(bank.contains(z.nazwa));
    QCOMPARE(z.poziom, Poziom::Drugi);
    QStringList wybory = z.wybory;
    wybory.sort();
    QStringList wszystkie = bank;
    wszystkie.sort();
    QCOMPARE(wybory, wszystkie);
    QCOMPARE(r.Wybierz(int(z.wybory.indexOf(z.nazwa))), Runda::Wynik::Dobrze);
    QCOMPARE(rekord.odpowiedzi.size(), 1);
    QVERIFY(bank.contains(rekord.odpowiedzi[0].wyraz));
}

void TestRunda::nothingWithoutEnoughWords() {
    ListaOdpowiedzi rekord;
    Runda r(
        {"ko-tek.jpg", "pies.jpg", "dom.jpg"}, "/b", rekord, [] { return qint64(0); }, 1);
    for (const Zagadka z : WszystkieZagadki) {
        QVERIFY(!r.mozna(z));
        QVERIFY(!r.Start("Ola", z, 5));
        QCOMPARE(r.Wybierz(0), Runda::Wynik::Nic);
        QCOMPARE(r.PolozKlocek(0), Runda::Wynik::Nic);
        QVERIFY(!r.Dalej());
    }
    QVERIFY(rekord.odpowiedzi.isEmpty());
}

void TestRunda::weeksWordsAsked_data() {
    QTest::addColumn<int>("zagadka");
    QTest::addColumn<QStringList>("zestaw");
    QTest::addColumn<QStringList>("pytane");
    const QStringList wszystkie = {"ko-tek.jpg", "ry-ba.jpg", "ma-ma.jpg",
                                   "dom.jpg",    "pies.jpg",  "lo-dy.jpg"};
    const QStringList doUlozenia = {"ko-tek.jpg", "ry-ba.jpg", "lo-dy.jpg"};
    QTest::newRow("picture: the set")
        << int(Zagadka::KtoryObrazek) << QStringList{"dom.jpg", "ry-ba.jpg"}
        << QStringList{"dom.jpg", "ry-ba.jpg"};
    QTest::newRow("word: the set")
        << int(Zagadka::KtoryWyraz) << QStringList{"ma-ma.jpg"} << QStringList{"ma-ma.jpg"};
    QTest::newRow("tiles: the words of the set that can be laid")
        << int(Zagadka::UlozWyraz) << QStringList{"dom.jpg", "lo-dy.jpg", "ma-ma.jpg"}
        << QStringList{"lo-dy.jpg"};
    QTest::newRow("tiles: none of the set can be laid, the whole bank")
        << int(Zagadka::UlozWyraz) << QStringList{"dom.jpg", "ma-ma.jpg"} << doUlozenia;
    QTest::newRow("a set of another bank: the whole bank")
        << int(Zagadka::KtoryObrazek) << QStringList{"zeb-ra.jpg"} << wszystkie;
    QTest::newRow("no set") << int(Zagadka::KtoryObrazek) << QStringList{} << wszystkie;
}

void TestRunda::weeksWordsAsked() {
    // The week's words are asked, and only they; the choices beside them
    // come from the whole bank.
    QFETCH(int, zagadka);
    QFETCH(QStringList, zestaw);
    QFETCH(QStringList, pytane);
    const QStringList bank = {"ko-tek.jpg", "ry-ba.jpg", "ma-ma.jpg",
                              "dom.jpg",    "pies.jpg",  "lo-dy.jpg"};
    ListaOdpowiedzi rekord;
    Runda r(
        bank, "/b", rekord, [] { return qint64(0); }, 11);
    r.ustawZestaw(zestaw);
    QSet<QString> zapytane, pokazane;
    QVERIFY(r.Start("Ola", Zagadka(zagadka), 60));
    for (int i = 0; i < 60; ++i) {
        const Zadanie z = r.zadanie();
        zapytane.insert(z.nazwa);
        for (const QString& w : z.wybory)
            pokazane.insert(w);
        if (z.wybory.isEmpty()) {
            for (int s = 0; s < z.wyraz.sylaby.size(); ++s)
                for (int k = 0; k < z.kafelki.size(); ++k)
                    if (r.wlasciwyKlocek(k)) {
                        r.PolozKlocek(k);
                        break;
                    }
        } else {
            r.Wybierz(int(z.wybory.indexOf(z.nazwa)));
        }
        QVERIFY(r.rozwiazane());
        if (i < 59)
            QVERIFY(r.Dalej());
    }
    QCOMPARE(QSet<QString>(pytane.begin(), pytane.end()), zapytane);
    if (Zagadka(zagadka) != Zagadka::UlozWyraz)
        QVERIFY2(pokazane.size() >= 4, "the other choices come from the whole bank");
}

void TestRunda::stepsRunInTurnAfterTheirPauses() {
    Timer timer;
    KolejkaKrokow kolejka(timer);
    QStringList przebieg;
    kolejka.Potem(300, [&] {
        przebieg << "slowo";
        // A step queues the next after the ones already waiting.
        kolejka.Potem(50, [&] { przebieg << "dalej"; });
    });
    kolejka.Potem(0, [&] { przebieg << "brzmienie"; });
    QVERIFY(timer.enabled());
    QCOMPARE(timer.interval(), 300);
    kolejka.Takt();
    QCOMPARE(przebieg, QStringList({"slowo"}));
    QCOMPARE(timer.interval(), 1);
    kolejka.Takt();
    QCOMPARE(timer.interval(), 50);
    QVERIFY(timer.enabled());
    kolejka.Takt();
    QCOMPARE(przebieg, QStringList({"slowo", "brzmienie", "dalej"}));
    QVERIFY(!timer.enabled());
    QVERIFY(kolejka.pusta());
    // Stopped, whatever waited is dropped; a late tick runs nothing.
    kolejka.Potem(100, [&] { przebieg << "nigdy"; });
    kolejka.Zatrzymaj();
    QVERIFY(!timer.enabled());
    kolejka.Takt();
    QCOMPARE(przebieg.size(), 3);
}

QTEST_GUILESS_MAIN(TestRunda)
#include "test_runda.moc"
