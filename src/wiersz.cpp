// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "wiersz.h"

#include "ui_uoperacje.h"
#include "wyrazy.h"

#include <stdexcept>
#include <string>

WierszSylab::WierszSylab(QWidget& okno, Ui::TFOperacje& ui)
    : WierszSylab(okno, KontrolkiWiersza{ui.PNazwa,
                                         ui.PWidok,
                                         ui.PGumka1,
                                         ui.Pgumka2,
                                         ui.TBProbnik,
                                         {ui.P01, ui.P02, ui.P03, ui.P04, ui.P05, ui.P06, ui.P07,
                                          ui.P08, ui.P09, ui.P10, ui.P11}}) {}

WierszSylab::WierszSylab(QWidget& okno, const KontrolkiWiersza& kontrolki)
    : m_okno(okno)
    , m_ui(kontrolki)
    , m_timer(20, &okno) {
    m_timer.setObjectName(QStringLiteral("TimerSylaby"));
}

Panel* WierszSylab::PanelSylaby(int i) const {
    if (i < 1 || i > int(m_ui.sylaby.size()))
        throw std::out_of_range("PanelSylaby: no tile " + std::to_string(i));
    return m_ui.sylaby[std::size_t(i - 1)];
}

void WierszSylab::Wypelnij(const QString& rdzen, qint16 odstep) {
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        PanelSylaby(i)->hide();
    m_liczba = 0;
    // A name the folder check would reject can still reach the screen (a
    // folder chosen despite its message); its syllables past the tenth have no tile.
    for (const QString& sylaba : wyrazy::Sylaby(rdzen)) {
        if (m_liczba == wyrazy::MaksLiczbaSylab)
            break;
        ++m_liczba;
        PanelSylaby(m_liczba)->setCaption(sylaba);
    }
    for (int i = 1; i <= m_liczba; ++i) {
        Panel* p = PanelSylaby(i);
        m_ui.TBProbnik->setCaption(p->caption());
        p->resize(m_ui.TBProbnik->width(), p->height());
    }
    Rozstaw(odstep);
    DopasujRamke();
    for (int i = 1; i <= m_liczba; ++i)
        PanelSylaby(i)->show();
}

void WierszSylab::Rozstaw(qint16 odstep) {
    m_ruch.NowyUklad();
    for (int i = 2; i <= wyrazy::MaksLiczbaSylab; ++i) {
        const Panel* poprzedni = PanelSylaby(i - 1);
        Panel* p = PanelSylaby(i);
        p->move(poprzedni->x() + poprzedni->width() + odstep, p->y());
    }
}

void WierszSylab::DopasujRamke() {
    // Before the first word there is no last tile to fit the frame to.
    if (m_liczba < 1)
        return;
    const Panel* ostatni = PanelSylaby(m_liczba);
    const int lewy = PanelSylaby(1)->x();
    m_ui.PWidok->resize(ostatni->x() + ostatni->width() + lewy, m_ui.PWidok->height());
    m_ui.PGumka1->setGeometry(lewy, m_ui.PGumka1->y(), ostatni->x() + 1, m_ui.PGumka1->height());
    m_ui.Pgumka2->setGeometry(lewy, m_ui.Pgumka2->y(), m_ui.PGumka1->width(),
                              m_ui.Pgumka2->height());
}

void WierszSylab::Wysrodkuj() {
    const Panel* nazwa = m_ui.PNazwa;
    Panel* widok = m_ui.PWidok;
    int lewy = nazwa->x() - (widok->width() - nazwa->width()) / 2;
    // A row that fits the window stands wholly inside it, as near the middle
    // of the word as it can; a row wider than the window starts 10 pixels in
    // from its left edge. (The window's own width: the first word is laid
    // out before the window, and so its client area, is on the screen.)
    if (m_liczba >= 1) {
        const int okno = m_okno.width();
        const Panel* ostatni = PanelSylaby(m_liczba);
        const int poczatek = PanelSylaby(1)->x();
        const int koniec = ostatni->x() + ostatni->width();
        if (koniec - poczatek <= okno) {
            lewy = qBound(-poczatek, lewy, okno - koniec);
            widok->move(lewy, widok->y());
            return;
        }
    }
    if (lewy < 5)
        lewy = 10;
    widok->move(lewy, widok->y());
}

qint32 WierszSylab::zasiegRozsuwania() const {
    if (m_liczba < 1)
        return -1;
    // The room beside the row, on its narrower side, in the window. A row
    // that does not fit even together keeps at least its first tile, where
    // the reading starts and the hand goes, inside the window.
    const int okno = m_okno.width();
    const Panel* ostatni = PanelSylaby(m_liczba);
    const int lewy = m_ui.PWidok->x() + PanelSylaby(1)->x();
    const int prawy = m_ui.PWidok->x() + ostatni->x() + ostatni->width();
    if (prawy - lewy > okno)
        return qMax(0, lewy);
    return qMax(0, qMin(lewy, okno - prawy));
}

void WierszSylab::Zaznacz(Panel* p) {
    p->setBevelInner(Panel::Raised);
    p->setBevelWidth(3);
    p->setTag(1);
}

void WierszSylab::Odznacz(Panel* p) {
    p->setBevelInner(Panel::None);
    p->setBevelWidth(1);
    p->setTag(0);
}

void WierszSylab::przelacz(Panel* p) {
    if (p->tag() == 0)
        Zaznacz(p);
    else
        Odznacz(p);
}

void WierszSylab::odznaczInne(const Panel* wyjatek) {
    for (int i = 1; i <= m_liczba; ++i)
        if (PanelSylaby(i) != wyjatek)
            Odznacz(PanelSylaby(i));
}

void WierszSylab::Rozsun() {
    m_ruch.UstawZasieg(zasiegRozsuwania());
    m_ruch.StartRozsuwania();
}

void WierszSylab::Rozsun(qint16 n) {
    m_ruch.UstawZasieg(zasiegRozsuwania());
    m_ruch.StartRozsuwania(n);
}

// --- The motion adapter: the row's geometry read from the tiles, stepped,
// and written back ---

RuchSylab::Takt WierszSylab::Takt(const std::function<void()>& naPoczatku) {
    GeometriaWiersza g = odczytaj();
    const RuchSylab::Takt takt = m_ruch.Krok(g, m_liczba);
    // The first tick of a motion freezes the input before a tile moves.
    if (takt.poczatek && naPoczatku)
        naPoczatku();
    zastosuj(g, takt.przebudowa);
    if (takt.koniec)
        m_timer.setEnabled(false);
    return takt;
}

GeometriaWiersza WierszSylab::odczytaj() const {
    GeometriaWiersza g;
    g.widokLewy = m_ui.PWidok->x();
    g.widokSzerokosc = m_ui.PWidok->width();
    for (int k = 1; k <= GeometriaWiersza::MaksSylab; ++k) {
        g.Lewy(k) = PanelSylaby(k)->x();
        g.szerokosc[std::size_t(k - 1)] = PanelSylaby(k)->width();
    }
    g.gumkaLewy = m_ui.PGumka1->x();
    g.gumkaSzerokosc = m_ui.PGumka1->width();
    return g;
}

void WierszSylab::zastosuj(const GeometriaWiersza& g, bool ukryjNaCzasZmiany) {
    Panel* gumki[] = {m_ui.PGumka1, m_ui.Pgumka2};
    // While the row panel grows or shrinks, the tiles and bands are hidden,
    // so that the word is never drawn where it does not stand.
    if (ukryjNaCzasZmiany) {
        for (int k = 1; k <= m_liczba; ++k)
            PanelSylaby(k)->hide();
        for (Panel* gumka : gumki)
            gumka->hide();
        m_ui.PWidok->setGeometry(g.widokLewy, m_ui.PWidok->y(), g.widokSzerokosc,
                                 m_ui.PWidok->height());
    }
    for (int k = 1; k <= GeometriaWiersza::MaksSylab; ++k) {
        Panel* p = PanelSylaby(k);
        p->move(g.Lewy(k), p->y());
    }
    for (Panel* gumka : gumki)
        gumka->setGeometry(g.gumkaLewy, gumka->y(), g.gumkaSzerokosc, gumka->height());
    if (ukryjNaCzasZmiany) {
        for (int k = 1; k <= m_liczba; ++k)
            PanelSylaby(k)->show();
        for (Panel* gumka : gumki)
            gumka->show();
    }
}
