// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// What the benchmark's child programs share: noticing the first paint of a
// window, and the process's peak resident memory.

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace bench {

// Runs the action once, right after the window's first paint: by then the
// window is mapped (an unmapped window is never painted) and its pixels have
// been handed to the display.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> action)
        : m_action(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            watched->removeEventFilter(this);
            // After the paint and the flush that follows it in the same pass.
            QTimer::singleShot(0, this, m_action);
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_done = false;
};

// The process's peak resident memory so far, in KiB (0 when unknown).
inline long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace bench
