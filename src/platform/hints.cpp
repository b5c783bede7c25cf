// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "hints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {

// One value for the whole process, read by the style and shared by each Hints object: the last
// setHintPause wins, and 700 ms holds until then.
int& pauseMs() {
    static int ms = 700;
    return ms;
}

class HintPauseStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pauseMs();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

const char* const ShowHintProperty = "showHint";

} // namespace

Hints::Hints(QObject* parent)
    : QObject(parent) {
    // A style already of this type is kept, so a second Hints does not install another. The
    // application owns the style it is given.
    if (!dynamic_cast<HintPauseStyle*>(QApplication::style()))
        QApplication::setStyle(new HintPauseStyle);
    qApp->installEventFilter(this);
}

Hints::~Hints() {
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

void Hints::setHintPause(int ms) {
    pauseMs() = ms;
}

int Hints::hintPause() const {
    return pauseMs();
}

void Hints::setShowHint(QWidget* window, bool show) {
    window->setProperty(ShowHintProperty, show);
}

bool Hints::showHint(const QWidget* window) {
    const QVariant v = window->property(ShowHintProperty);
    // A window that was never given the property shows its hints.
    return !v.isValid() || v.toBool();
}

bool Hints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        // An application-wide filter also sees events sent to objects that are not widgets.
        if (watched->isWidgetType())
            pointerMoved();
        break;
    case QEvent::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(watched); w && !showHint(w->window())) {
            QToolTip::hideText();
            // Consuming the event keeps the tip from appearing; onHint is still fired from Enter
            // and Leave.
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Hints::pointerMoved() {
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    // Empty when the pointer is over no widget of the program, so leaving a widget with a hint is
    // reported too.
    const QString hint = under ? under->toolTip() : QString();
    // Crossing between widgets with the same tip fires nothing.
    if (hint == m_current)
        return;
    m_current = hint;
    onHint.fire(qApp);
}
