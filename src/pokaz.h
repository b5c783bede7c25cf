// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/timer.h"
#include "platform/gui/services.h"

#include <functional>

class QObject;
class Sylabizacja;
class WierszSylab;

// The step-by-step demonstration: the word whole, its tiles, the spread,
// each syllable lit and spoken, the slide-together, the word spoken. A chain
// of one-shot and polling timers, children of the window. From the start to
// its last step every handler of the window stays detached and the pointer
// is the hourglass.
class Pokaz {
public:
    // What the demonstration asks of the window.
    struct Okno {
        std::function<void()> wyrazCaly; // the whole word, the row laid out afresh
        std::function<void()> wstrzymaj; // handlers detached until zakoncz
        std::function<void()> kursorCzekania;
        std::function<void()> pokazWiersz; // the word opened into its tiles
        std::function<void()> zakoncz;     // handlers back, merged, spoken, pointers back
    };

    // The timers are children of rodzic.
    Pokaz(Platform platform, WierszSylab& wiersz, Sylabizacja& sylabizacja, QObject& rodzic,
          Okno wolania);

    void Start();
    void Krok0();
    void Krok1();
    void Krok2();
    void Krok2a();
    void Krok3();
    void Krok4();
    void Krok5();

    bool trwa() const { return m_trwa; }
    Timer& TAnimacja0() { return m_t0; }
    Timer& TAnimacja1() { return m_t1; }
    Timer& TAnimacja2() { return m_t2; }
    Timer& TAnimacja2a() { return m_t2a; }
    Timer& TAnimacja3() { return m_t3; }
    Timer& TAnimacja4() { return m_t4; }
    Timer& TAnimacja5() { return m_t5; }

private:
    Platform m_platform;
    WierszSylab& m_wiersz;
    Sylabizacja& m_sylabizacja;
    Okno m_okno;
    Timer m_t0;
    Timer m_t1;
    Timer m_t2;
    Timer m_t2a;
    Timer m_t3;
    Timer m_t4;
    Timer m_t5;
    bool m_trwa = false;
};
