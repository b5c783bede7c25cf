// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ruchsylab.h"

#include <cstdlib>

void RuchSylab::UstawLiczbeKrokow(qint16 n) {
    LiczbaKrokow = 30;
    if (n == 2)
        LiczbaKrokow = 10;
    if (n == 3)
        LiczbaKrokow = 15;
}

void RuchSylab::StartRozsuwania() {
    m_krok = qint16(std::abs(m_krok));
    RuchZakonczony = false;
    ZsuwanieZakonczone = false;
}

void RuchSylab::StartRozsuwania(qint16 n) {
    UstawLiczbeKrokow(n);
    StartRozsuwania();
}

bool RuchSylab::StartZsuwania() {
    if (!m_rozsuniety)
        return false;
    m_krok = qint16(-std::abs(m_krok));
    RuchZakonczony = false;
    ZsuwanieZakonczone = false;
    return true;
}

RuchSylab::Takt RuchSylab::Krok(GeometriaWiersza& g, qint16 n) {
    Takt takt;
    if (LicznikKrokow == 0) {
        takt.poczatek = true;
        RuchZakonczony = false;
        ZsuwanieZakonczone = false;
    }
    ++LicznikKrokow;
    if (LicznikKrokow > LiczbaKrokow) {
        takt.koniec = true;
        RuchZakonczony = true;
        LicznikKrokow = 0;
        if (m_krok < 0) {
            ZsuwanieZakonczone = true;
            Przywroc(g, n);
            takt.przebudowa = true;
        }
        return takt;
    }
    if (LicznikKrokow == 1 && m_krok > 0) {
        RobMiejsce(g, n);
        takt.przebudowa = true;
    }
    Przesun(g, n, KrokTaktu());
    return takt;
}

qint32 RuchSylab::KrokTaktu() const {
    // The whole travel in even steps: 2 pixels a tick unless the room
    // beside the row has cut it short.
    const qint32 droga = m_rozsuniety ? Poszerzenie : qint32(std::abs(m_krok)) * LiczbaKrokow;
    const qint32 krok =
        droga * LicznikKrokow / LiczbaKrokow - droga * (LicznikKrokow - 1) / LiczbaKrokow;
    return m_krok < 0 ? -krok : krok;
}

void RuchSylab::RobMiejsce(GeometriaWiersza& g, qint16 n) {
    // The row panel grows by the whole travel on both sides and the tiles
    // shift with it, so that the word stays where it is on the screen.
    LewaKrawedzWidoku = g.widokLewy;
    SzerokoscWidoku = g.widokSzerokosc;
    Poszerzenie = qint32(m_krok) * LiczbaKrokow;
    if (m_zasieg >= 0 && Poszerzenie > m_zasieg)
        Poszerzenie = m_zasieg;
    m_rozsuniety = true;
    g.widokSzerokosc += 2 * Poszerzenie;
    g.widokLewy -= Poszerzenie;
    for (int k = 1; k <= n; ++k)
        g.Lewy(k) += Poszerzenie;
}

void RuchSylab::Przesun(GeometriaWiersza& g, qint16 n, qint32 krokTaktu) const {
    if (n < 1)
        return;
    const qint32 rozpietosc = g.Lewy(n) + g.Szerokosc(n) - g.Lewy(1);
    qint32 sumaSzerokosci = 0;
    for (int k = 1; k <= n; ++k)
        sumaSzerokosci += g.Szerokosc(k);
    // The gap every inner pair is brought to: the whole word grows (or
    // shrinks) by twice the step; what the division leaves over stays in
    // the middle.
    qint32 odstep = 0;
    if (n > 1)
        odstep = (2 * krokTaktu + rozpietosc - sumaSzerokosci) / (n - 1);
    qint16 lewy = 1;
    qint16 prawy = n;
    qint32 przesuniecieLewego = krokTaktu;
    qint32 przesunieciePrawego = krokTaktu;
    while (lewy != prawy) {
        g.Lewy(lewy) -= przesuniecieLewego;
        g.Lewy(prawy) += przesunieciePrawego;
        ++lewy;
        if (lewy == prawy)
            break;
        --prawy;
        przesunieciePrawego = (g.Lewy(prawy + 1) - (g.Lewy(prawy) + g.Szerokosc(prawy))) - odstep;
        przesuniecieLewego = (g.Lewy(lewy) - (g.Lewy(lewy - 1) + g.Szerokosc(lewy - 1))) - odstep;
    }
    g.gumkaLewy = g.Lewy(1) + 3;
    g.gumkaSzerokosc = g.Lewy(n) - g.Lewy(1) + 3;
}

void RuchSylab::Przywroc(GeometriaWiersza& g, qint16 n) {
    m_rozsuniety = false;
    g.widokLewy = LewaKrawedzWidoku;
    g.widokSzerokosc = SzerokoscWidoku;
    for (int k = 1; k <= n; ++k)
        g.Lewy(k) -= Poszerzenie;
    g.gumkaLewy = g.gumkaLewy - Poszerzenie + 2;
    // Laid out afresh with 1-pixel gaps, so that no drift is left.
    for (int k = 2; k <= GeometriaWiersza::MaksSylab; ++k)
        g.Lewy(k) = g.Lewy(k - 1) + g.Szerokosc(k - 1) + 1;
}

void PrzelotKlocka::Start(QPoint skad, QPoint dokad) {
    m_skad = skad;
    m_dokad = dokad;
    m_takt = 0;
}

QPoint PrzelotKlocka::Krok() {
    if (!trwa())
        return m_dokad;
    ++m_takt;
    return m_skad + (m_dokad - m_skad) * m_takt / Takty;
}
