// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "platform/core/timer.h"
#include "platform/gui/services.h"

#include <QString>
#include <functional>

class QObject;
class WierszSylab;

// The word spoken in syllables on its tiles: each tile lit in turn and its
// syllable played to its end. The next tile's tick comes 200 ms after the
// one before, or as soon as the syllable has ended when it sounded longer;
// 10 ms after the tick its syllable sounds.
class Sylabizacja {
public:
    // What the run asks of the window.
    struct Okno {
        // The bank of the word on the tiles, where its recordings are found.
        std::function<const BankWyrazow&()> bank;
        std::function<void()> poczatek; // the run begins: the input frozen
        std::function<void()> koniec;   // the last tile has gone dark
    };

    // The timers are children of rodzic.
    Sylabizacja(Platform platform, WierszSylab& wiersz, QObject& rodzic, Okno okno);

    // Starts the run after its short pause, with every tile dark.
    void Start();
    // Starts the run at once, as a step of the demonstration.
    void StartBezPauzy();
    void TSylabujTimer();
    void TZagrajSylwSylabowaniuTimer();
    void ZagrajSylabe(qint16 numer);

    // From the start of a run until its last tick.
    bool trwa() const { return m_trwa; }
    qint16 numer() const { return m_numer; }
    Timer& TSylabuj() { return m_tSylabuj; }
    Timer& TZagrajSylwSylabowaniu() { return m_tZagraj; }

    static constexpr int Takt = 200;  // ms between the ticks of the run
    static constexpr int Zwloka = 10; // ms from a tick to its syllable

private:
    bool wWyrazie(qint16 numer) const;

    Platform m_platform;
    WierszSylab& m_wiersz;
    Okno m_okno;
    Timer m_tSylabuj;
    Timer m_tZagraj;
    bool m_trwa = false;
    qint16 m_numer = 0;
    qint64 m_ostatniTakt = 0; // when the last tick came, on the platform's clock
};
