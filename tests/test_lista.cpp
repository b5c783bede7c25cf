// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "plainlist.h"
#include "ulista.h"

#include <QTest>

// The order of words: the random history and the alphabetical steps.
class TestLista : public QObject {
    Q_OBJECT
private slots:
    void init();
    void onePicture();
    void twoPicturesAlternate();
    void moveInsideHistory();
    void backAtOldestNode();
    void alphabeticalWrapAround_data();
    void alphabeticalWrapAround();
    void pickThenBack();
    void randomAfterAlphabetical();
    void longNamesAreCut();
    void staleNodeAfterFolderChange();

private:
    // The history from the first node to the last, as names.
    QStringList chain() const;

    PlainList m_list;
    QStringList m_presented;
    std::unique_ptr<TLista> m_lista;
};

void TestLista::init() {
    m_list.setItems({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    m_list.zaznacz(-1);
    m_presented.clear();
    m_lista = std::make_unique<TLista>(
        m_list, [this](const QString& n) { m_presented << n; }, 12345);
}

QStringList TestLista::chain() const {
    QStringList names;
    const TWezel* w = m_lista->biezacy();
    while (w && w->Poprzedni)
        w = w->Poprzedni;
    for (; w; w = w->Nastepny)
        names << w->Nazwa;
    return names;
}

void TestLista::onePicture() {
    m_list.setItems({"kot.jpg"});
    for (int i = 0; i < 3; ++i) {
        m_lista->Dalej();
        m_lista->WyswietlBiezacy();
    }
    m_lista->Wstecz(); // inside the history: no draw
    m_lista->Wstecz();
    m_lista->Wstecz(); // past the oldest node: a fresh draw in front
    QCOMPARE(chain(), QStringList(4, "kot.jpg"));
    QCOMPARE(m_list.zaznaczony(), 0);
    QCOMPARE(m_presented, QStringList(3, "kot.jpg"));
    m_lista->setKierunek(1);
    QCOMPARE(m_lista->IndeksAlfabetyczny(), 0);
    m_lista->setKierunek(0);
    QCOMPARE(m_lista->IndeksAlfabetyczny(), 0);
}

void TestLista::twoPicturesAlternate() {
    m_list.setItems({"kot.jpg", "pies.jpg"});
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        m_lista->Dalej();
        names << m_lista->biezacy()->Nazwa;
        QCOMPARE(m_list.tekst(m_list.zaznaczony()), names.last());
        QCOMPARE(m_lista->biezacy()->Indeks, m_list.zaznaczony());
    }
    for (int i = 1; i < names.size(); ++i)
        QVERIFY(names[i] != names[i - 1]);
    QCOMPARE(chain(), names);
}

void TestLista::moveInsideHistory() {
    m_lista->Dalej();
    m_lista->Dalej();
    m_lista->Dalej();
    const QStringList abc = chain();
    QCOMPARE(abc.size(), 3);
    const TWezel* c = m_lista->biezacy();
    QCOMPARE(m_lista->ostatniWyraz(), abc[2]);

    m_lista->Wstecz(); // B, no draw
    QCOMPARE(m_lista->biezacy()->Nazwa, abc[1]);
    QCOMPARE(m_list.tekst(m_list.zaznaczony()), abc[1]);
    QCOMPARE(m_lista->ostatniWyraz(), abc[2]);
    m_lista->Dalej(); // C again, no draw
    QCOMPARE(m_lista->biezacy(), c);
    QCOMPARE(chain(), abc);
    m_lista->Dalej(); // a new word, never C again at once
    QCOMPARE(chain().size(), 4);
    QVERIFY(m_lista->biezacy()->Nazwa != abc[2]);
    QCOMPARE(m_lista->ostatni(), m_lista->biezacy());
}

void TestLista::backAtOldestNode() {
    m_lista->Dalej();
    const TWezel* a = m_lista->biezacy();
    m_lista->Wstecz(); // draws a word and puts it in front
    const TWezel* front = m_lista->biezacy();
    QVERIFY(front != a);
    QCOMPARE(front->Nastepny, a);
    QCOMPARE(a->Poprzedni, front);
    QVERIFY(front->Nazwa != a->Nazwa);
    QCOMPARE(m_lista->pierwszy(), a); // the first node received stays the first
    QCOMPARE(m_lista->ostatni(), a);
    const QString last = m_lista->ostatniWyraz();
    m_lista->Dalej(); // back to the former oldest node without a draw
    QCOMPARE(m_lista->biezacy(), a);
    QCOMPARE(m_lista->ostatniWyraz(), last);
    QCOMPARE(m_list.tekst(m_list.zaznaczony()), a->Nazwa);
}

void TestLista::alphabeticalWrapAround_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("result");
    QTest::newRow("forward in the middle") << 2 << 1 << 3;
    QTest::newRow("forward from the last") << 5 << 1 << 0;
    QTest::newRow("back from the first") << 0 << 0 << 5;
    QTest::newRow("back in the middle") << 3 << 0 << 2;
    QTest::newRow("forward, nothing selected") << -1 << 1 << 0;
    QTest::newRow("back, nothing selected") << -1 << 0 << 5;
}

void TestLista::alphabeticalWrapAround() {
    QFETCH(int, selected);
    QFETCH(int, direction);
    QFETCH(int, result);
    m_list.zaznacz(selected);
    m_lista->setKierunek(direction);
    QCOMPARE(m_lista->IndeksAlfabetyczny(), result);
    QCOMPARE(m_lista->ostatniWyraz(), m_list.tekst(result));
}

void TestLista::pickThenBack() {
    m_lista->Dalej();
    m_lista->Dalej();
    m_lista->Dalej();
    const QStringList abc = chain();
    m_lista->Wstecz(); // on B
    m_lista->DopiszNaKoniec(QStringLiteral("f.jpg"), 5);
    QCOMPARE(chain(), abc + QStringList{"f.jpg"});
    QCOMPARE(m_lista->biezacy()->Indeks, 5);
    QCOMPARE(m_lista->ostatniWyraz(), abc[2]); // a pick draws nothing
    m_lista->Wstecz();                         // to C, the node that was last before the pick
    QCOMPARE(m_lista->biezacy()->Nazwa, abc[2]);
}

void TestLista::randomAfterAlphabetical() {
    m_list.zaznacz(1);
    m_lista->setKierunek(1);
    m_list.zaznacz(m_lista->IndeksAlfabetyczny());
    QCOMPARE(m_lista->ostatniWyraz(), QStringLiteral("c.jpg"));
    m_list.setItems({"c.jpg", "d.jpg"}); // only one other name can be drawn
    m_lista->Dalej();
    QCOMPARE(m_lista->biezacy()->Nazwa, QStringLiteral("d.jpg"));
}

void TestLista::longNamesAreCut() {
    const QString ascii(300, u'a');
    const QString polish = QString(150, u'ż'); // two bytes each
    QCOMPARE(TLista::Przytnij(ascii), QString(255, u'a'));
    QCOMPARE(TLista::Przytnij(polish), QString(127, u'ż')); // never half a letter
    QCOMPARE(TLista::Przytnij(QStringLiteral("kot.jpg")), QStringLiteral("kot.jpg"));

    m_list.setItems({ascii});
    m_lista->Dalej();
    m_lista->WyswietlBiezacy();
    QCOMPARE(m_lista->biezacy()->Nazwa, QString(255, u'a'));
    QCOMPARE(m_presented, QStringList{QString(255, u'a')});
    m_lista->DopiszNaKoniec(polish, 0);
    QCOMPARE(m_lista->biezacy()->Nazwa, QString(127, u'ż'));
}

void TestLista::staleNodeAfterFolderChange() {
    m_list.setItems({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    m_lista->DopiszNaKoniec(QStringLiteral("e.jpg"), 4);
    m_lista->DopiszNaKoniec(QStringLiteral("f.jpg"), 5);
    m_lista->DopiszNaKoniec(QStringLiteral("a.jpg"), 0);

    // Another folder: "f.jpg" moved to position 1, "e.jpg" is gone, "a.jpg" stands elsewhere.
    m_list.setItems({"b.jpg", "f.jpg", "x.jpg"});
    m_lista->Wstecz(); // onto f.jpg, stored at 5: past the end, found by name
    QCOMPARE(m_list.zaznaczony(), 1);
    m_lista->WyswietlBiezacy();
    m_lista->Wstecz(); // onto e.jpg: not in the list, nothing is presented
    QCOMPARE(m_list.zaznaczony(), -1);
    m_lista->WyswietlBiezacy();
    QCOMPARE(m_presented, QStringList{"f.jpg"});

    m_list.setItems({"x.jpg", "y.jpg", "z.jpg", "a.jpg"});
    m_lista->Dalej(); // f.jpg: gone
    m_lista->Dalej(); // a.jpg stored at 0, where x.jpg stands now
    QCOMPARE(m_list.zaznaczony(), 3);
    m_lista->WyswietlBiezacy();
    QCOMPARE(m_presented, (QStringList{"f.jpg", "a.jpg"}));
}

QTEST_APPLESS_MAIN(TestLista)
#include "test_lista.moc"
