// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "kolejkakrokow.h"

#include <algorithm>

// Runs queued steps one at a time from a single timer: Potem appends a step and arms the timer if
// it is idle, and each Takt disarms it, runs the front step and arms the next pause.
KolejkaKrokow::KolejkaKrokow(Timer& timer)
    : m_timer(timer) {}

void KolejkaKrokow::Potem(int ms, std::function<void()> krok) {
    m_kroki.emplace_back(std::max(1, ms), std::move(krok));
    nastawNastepny();
}

void KolejkaKrokow::Zatrzymaj() {
    m_kroki.clear();
    m_timer.setEnabled(false);
}

void KolejkaKrokow::Takt() {
    m_timer.setEnabled(false);
    if (m_kroki.empty())
        return;
    // Taken out before it runs, so a step that calls Zatrzymaj clears the queue without destroying
    // itself.
    auto krok = std::move(m_kroki.front().second);
    m_kroki.pop_front();
    // The step may queue more, or stop the queue.
    krok();
    nastawNastepny();
}

void KolejkaKrokow::nastawNastepny() {
    if (m_kroki.empty() || m_timer.enabled())
        return;
    m_timer.setInterval(m_kroki.front().first);
    m_timer.setEnabled(true);
}
