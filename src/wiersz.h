// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/timer.h"
#include "ruchsylab.h"

#include <QString>
#include <array>
#include <functional>

class Panel;
class QWidget;
class ToggleBox;

// The row of syllable tiles under the word: the tiles filled and measured,
// laid out side by side, the frame and the bands fitted to them, the row
// centred under the word, the highlight of a tile, and the motion that
// spreads the row and slides it together, one tick of its timer at a time.
class WierszSylab {
public:
    // The controls the row is made of and laid out against.
    struct Kontrolki {
        std::array<Panel*, 11> sylaby; // the tiles 1 to 10 and the hidden spare
        Panel* widok;                  // the row's panel, which holds the tiles and bands
        Panel* gumka1;
        Panel* gumka2;
        Panel* nazwa;       // the word panel the row stands in for
        ToggleBox* probnik; // the hidden button that measures a text

        // The controls of a window description that names them as the
        // exercise window does (P01 to P11, PWidok, PGumka1, Pgumka2,
        // PNazwa, TBProbnik).
        template <class Opis> static Kontrolki Z(Opis& u) {
            return {{u.P01, u.P02, u.P03, u.P04, u.P05, u.P06, u.P07, u.P08, u.P09, u.P10, u.P11},
                    u.PWidok,
                    u.PGumka1,
                    u.Pgumka2,
                    u.PNazwa,
                    u.TBProbnik};
        }
    };

    // okno is the window the row must stay inside and owns the motion's
    // timer; takt is the handler of the timer's ticks.
    WierszSylab(QWidget& okno, Kontrolki kontrolki, std::function<void()> takt);

    // Tiles are numbered 1 to 10; 11 is the hidden spare.
    Panel* PanelSylaby(int i) const;
    // The number of tiles of the word on screen; 0 with no word.
    qint16 liczba() const { return m_liczba; }
    // No word on screen: a picture that could not be shown.
    void BezWyrazu() { m_liczba = 0; }

    // Puts the word's syllables on the tiles, each as wide as its text
    // measures, lays them out with the gap and fits the frame.
    void Wypelnij(const QString& rdzen, qint16 odstep);
    void Rozstaw(qint16 odstep);
    void DopasujRamke();
    // Centres the row under the word panel, keeping it inside the window
    // where it fits.
    void Wysrodkuj();
    // How far each outer tile may travel in a spread and stay in the window.
    qint32 zasiegRozsuwania() const;

    static void Zaznacz(Panel* p);
    static void Odznacz(Panel* p);
    void przelacz(Panel* p);
    // Takes the highlight off every tile of the word but the one given.
    void odznaczInne(const Panel* wyjatek);

    // The motion: its state and its timer, and one tick of it.
    RuchSylab& ruch() { return m_ruch; }
    const RuchSylab& ruch() const { return m_ruch; }
    Timer& timer() { return m_timer; }
    // One tick: the row read from the tiles, stepped and written back; the
    // first tick of a motion calls naPoczatku before any tile moves, and the
    // last one stops the timer.
    RuchSylab::Takt Takt(const std::function<void()>& naPoczatku);
    // Starts a spread of the row as far as the window lets it; with a count
    // of tiles, of that many tiles.
    void Rozsun();
    void Rozsun(qint16 n);

private:
    GeometriaWiersza odczytaj() const;
    void zastosuj(const GeometriaWiersza& g, bool ukryjNaCzasZmiany);

    QWidget& m_okno;
    Kontrolki m_k;
    qint16 m_liczba = 0;
    RuchSylab m_ruch;
    Timer m_timer;
};
