// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/timer.h"
#include "ruchsylab.h"

#include <QString>
#include <array>
#include <functional>

namespace Ui {
class TFOperacje;
}
class Panel;
class QWidget;
class ToggleBox;

// The controls a tile row is made of, in whichever window holds it: the word
// panel it replaces, the row panel, the two bands behind the tiles, the
// measuring button, and the ten tiles with the hidden spare.
struct KontrolkiWiersza {
    Panel* PNazwa = nullptr;
    Panel* PWidok = nullptr;
    Panel* PGumka1 = nullptr;
    Panel* Pgumka2 = nullptr;
    ToggleBox* TBProbnik = nullptr;
    std::array<Panel*, 11> sylaby{};
};

// The row of syllable tiles under the word: the tiles filled and measured,
// laid out side by side, the frame and the bands fitted to them, the row
// centred under the word, the highlight of a tile, and the motion that
// spreads the row and slides it together, one tick of its timer at a time.
class WierszSylab {
public:
    // okno is the window the row must stay inside; the motion's timer is its
    // child, so that it is found there by name.
    WierszSylab(QWidget& okno, Ui::TFOperacje& ui);
    WierszSylab(QWidget& okno, const KontrolkiWiersza& kontrolki);

    // Tiles are numbered 1 to 10; 11 is the hidden spare.
    Panel* PanelSylaby(int i) const;
    // The number of tiles of the word on screen; 0 with no word.
    qint16& liczba() { return m_liczba; }
    qint16 liczba() const { return m_liczba; }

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
    KontrolkiWiersza m_ui;
    qint16 m_liczba = 0;
    RuchSylab m_ruch;
    Timer m_timer;
};
