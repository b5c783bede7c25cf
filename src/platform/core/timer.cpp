// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "timer.h"

Timer::Timer(int interval, QObject* parent)
    : QObject(parent)
    , m_interval(interval) {
    // Precise: the animations rely on a 20 ms timer ticking before a 50 ms one.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { onTimer.fire(this); });
}

void Timer::setInterval(int ms) {
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled)
        restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        restart();
    else
        m_timer.stop();
}

void Timer::restart() {
    if (m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
