// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/timer.h"
#include "platform/gui/services.h"

#include <QString>
#include <functional>

class QObject;
class WierszSylab;

// The word spoken in syllables on its tiles: each tile lit in turn, its
// syllable played to its end, and the next one a tick later. Its two timers
// are children of the window, where they are found by name.
class Sylabizacja {
public:
    // katalog gives the picture folder (for a one-syllable word's own
    // recording); koniec runs when the last tile has gone dark.
    Sylabizacja(Platform platform, WierszSylab& wiersz, QObject& okno,
                std::function<QString()> katalog, std::function<void()> koniec);

    // Starts the run after its short pause, with every tile dark.
    void Start();
    // Starts the run at once, as a step of the demonstration.
    void StartBezPauzy();
    void TSylabujTimer();
    void TZagrajSylwSylabowaniuTimer();
    void ZagrajSylabe(qint16 numer);

    bool trwa() const { return m_trwa; }
    qint16 numer() const { return m_numer; }
    Timer& TSylabuj() { return m_tSylabuj; }
    Timer& TZagrajSylwSylabowaniu() { return m_tZagraj; }

private:
    bool wWyrazie(qint16 numer) const;

    Platform m_platform;
    WierszSylab& m_wiersz;
    std::function<QString()> m_katalog;
    std::function<void()> m_koniec;
    Timer m_tSylabuj;
    Timer m_tZagraj;
    bool m_trwa = false;
    qint16 m_numer = 0;
};
