// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QObject>
#include <QPointer>

class QWidget;

// The application's hints (tool tips): the pause before one is shown, a
// per-window switch, and the hint-change event, which fires whenever the hint
// of the control under the pointer differs from the last one (empty counts).
class Hints : public QObject {
    Q_OBJECT
public:
    explicit Hints(QObject* parent = nullptr);
    ~Hints() override;

    // Sets the application's style, which the hints need; done before the
    // first window is made, so that no window is styled twice.
    static void installStyle();

    void setHintPause(int ms);
    int hintPause() const;

    static void setShowHint(QWidget* window, bool show);
    static bool showHint(const QWidget* window);

    QString currentHint() const { return m_current; }

    Handler onHint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pointer entered or left a widget: notes the control now under it
    // and checks it once the whole enter and leave sequence has been seen.
    void pointerMoved(QWidget* widget, QEvent* event);
    void checkHint();

    QString m_current;
    QPointer<QWidget> m_under;
    bool m_checkQueued = false;
};
