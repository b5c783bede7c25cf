// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs an action once, right after a window's first paint: the window is then
// mapped (an unmapped window is never painted) and its pixels have been handed
// to the display. Work that the user does not need to see the window goes
// there. Of several actions on one window, the last arranged runs first.
// Header only, so that a program without the platform library can use it.
class AfterFirstPaint final : public QObject {
public:
    // Belongs to the window and goes with it, run or not.
    static void arrange(QWidget* window, std::function<void()> action) {
        new AfterFirstPaint(window, std::move(action));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            watched->removeEventFilter(this);
            // After the flush that follows the paint in the same pass.
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return false;
    }

private:
    AfterFirstPaint(QWidget* window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action)) {
        window->installEventFilter(this);
    }

    std::function<void()> m_action;
    bool m_done = false;
};
