// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <array>

// The geometry of the tile row that one tick of the motion works on: the row
// panel, the ten tiles (left edges and widths inside the row panel) and the
// two elastic bands, which always share their left edge and width.
struct GeometriaWiersza {
    static constexpr int MaksSylab = 10;

    int widokLewy = 0;
    int widokSzerokosc = 0;
    std::array<int, MaksSylab> lewy{};
    std::array<int, MaksSylab> szerokosc{};
    int gumkaLewy = 0;
    int gumkaSzerokosc = 0;

    // Tile k counts from 1, as the tiles are numbered on screen.
    int& Lewy(int k) { return lewy[std::size_t(k - 1)]; }
    int Lewy(int k) const { return lewy[std::size_t(k - 1)]; }
    int Szerokosc(int k) const { return szerokosc[std::size_t(k - 1)]; }
};

// The slide motion of the syllable tiles, one tick at a time: it spreads the
// tiles of a word apart, or slides them together again, symmetrically about
// the middle of the word, with the bands stretching behind them. It knows
// nothing of widgets: the window reads the row into a GeometriaWiersza, runs
// a tick and applies what comes back.
class RuchSylab {
public:
    // What one tick did, for the window to act on.
    struct Takt {
        bool poczatek = false;   // the first tick of a motion: freeze the input
        bool przebudowa = false; // the row panel was widened or restored: apply
                                 // with the tiles and bands hidden
        bool koniec = false;     // the finishing tick: the motion is over
    };

    // Sets the length of the spreads to come for a word of n syllables: 30
    // ticks, 10 for two syllables, 15 for three.
    void UstawLiczbeKrokow(qint16 n);
    // Prepares a spread of the length set last; the outer tiles move outward.
    void StartRozsuwania();
    // Both of the above for a word of n syllables.
    void StartRozsuwania(qint16 n);
    // Prepares a slide-together with as many ticks as the spread before it.
    // Only a spread that has made room can be undone: with none (a row laid
    // out together, or a spread that has not had its first tick) nothing is
    // prepared and false comes back.
    bool StartZsuwania();
    // The farthest, in pixels, that each outer tile may travel in the
    // spreads to come (the room the window leaves beside the row); negative
    // for no limit. A spread that would go farther keeps its ticks and
    // narrows its gaps.
    void UstawZasieg(qint32 najdalej) { m_zasieg = najdalej; }
    // The row was laid out afresh, together: no spread is left to undo.
    void NowyUklad() { m_rozsuniety = false; }

    // One tick of the motion over the first n tiles.
    Takt Krok(GeometriaWiersza& g, qint16 n);

    qint16 krok() const { return m_krok; }
    qint16 liczbaKrokow() const { return LiczbaKrokow; }
    qint16 licznikKrokow() const { return LicznikKrokow; }
    qint32 poszerzenie() const { return Poszerzenie; }
    // The end flags of the last motion. A start clears them at once, not
    // only at the motion's first tick, so that whoever waits on them never
    // sees the end of an earlier motion, whichever timer ticks first.
    bool ruchZakonczony() const { return RuchZakonczony; }
    bool zsuwanieZakonczone() const { return ZsuwanieZakonczone; }

private:
    void RobMiejsce(GeometriaWiersza& g, qint16 n);
    void Przesun(GeometriaWiersza& g, qint16 n, qint32 krokTaktu) const;
    // How far the outer tiles move on the running tick, signed like m_krok:
    // the travel spread evenly over the ticks.
    qint32 KrokTaktu() const;
    void Przywroc(GeometriaWiersza& g, qint16 n);

    qint16 m_krok = 2; // pixels each outer tile moves a tick; negative slides together
    qint16 LiczbaKrokow = 30;
    qint16 LicznikKrokow = 0;
    qint32 Poszerzenie = 0;
    qint32 LewaKrawedzWidoku = 0;
    qint32 SzerokoscWidoku = 0;
    bool RuchZakonczony = false;
    bool ZsuwanieZakonczone = false;
    bool m_rozsuniety = false; // a spread has saved the row, to be restored
    qint32 m_zasieg = -1;
};

// One tile's straight slide from where it stands to another place, one tick
// of the row's timer at a time: a tile of "Ułóż wyraz" into its slot, or back
// to its place in the row. The same 20 ms tick as the row's motion, so the
// two never run at different paces.
class PrzelotKlocka {
public:
    static constexpr int Takty = 15;

    void Start(QPoint skad, QPoint dokad);
    void Zatrzymaj() { m_takt = Takty; }
    bool trwa() const { return m_takt < Takty; }
    // One tick: where the tile stands after it; the last tick ends at the goal.
    QPoint Krok();

private:
    QPoint m_skad;
    QPoint m_dokad;
    int m_takt = Takty;
};
