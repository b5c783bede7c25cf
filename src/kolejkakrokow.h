// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/timer.h"

#include <deque>
#include <functional>

// Steps that run one after another, each after its own pause, on one of the
// platform's timers: a word said, then the glad sound, then the next task.
// A step may queue more; stopping drops whatever waits.
class KolejkaKrokow {
public:
    // The timer is the queue's own while it lives; its ticks run Takt.
    explicit KolejkaKrokow(Timer& timer);

    // A step that runs `ms` after the one before it (at least 1 ms), after
    // the steps already waiting.
    void Potem(int ms, std::function<void()> krok);
    void Zatrzymaj();
    bool pusta() const { return m_kroki.empty(); }
    // The timer's tick: the first step waiting runs.
    void Takt();

private:
    void nastawNastepny();

    Timer& m_timer;
    std::deque<std::pair<int, std::function<void()>>> m_kroki;
};
