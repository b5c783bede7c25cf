// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QObject>
#include <QTimer>

// A repeating timer with the semantics the program's timing relies on:
// enabling a running timer does not restart it; giving a running timer a new
// interval starts that interval afresh; the same interval changes nothing.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int interval = 1000, QObject* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Milliseconds until the next tick; -1 while the timer is off.
    int remainingTime() const { return m_timer.remainingTime(); }

    Handler onTimer;

private:
    void restart();

    QTimer m_timer;
    int m_interval;
    bool m_enabled = false;
};
