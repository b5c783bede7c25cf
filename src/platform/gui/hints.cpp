// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "hints.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QIcon>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {

int& pauseMs() {
    static int ms = 700;
    return ms;
}

// The application's style: the platform's own, with the hint pause above, and
// the menu bar's overflow arrows made from the pixmaps built into the style.
// The style would load them from PNG files by name, and the first image read
// by name with no plugin of its own makes Qt load every image format plugin
// (TIFF, WebP, MNG... with their libraries) before the window can show.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pauseMs();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(standardPixmap(icon, option, widget));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

const char* const ShowHintProperty = "showHint";

} // namespace

Hints::Hints(QObject* parent)
    : QObject(parent) {
    installStyle();
    qApp->installEventFilter(this);
}

void Hints::installStyle() {
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

Hints::~Hints() {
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
    return !v.isValid() || v.toBool();
}

bool Hints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (watched->isWidgetType())
            pointerMoved(static_cast<QWidget*>(watched), event);
        break;
    case QEvent::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(watched); w && !showHint(w->window())) {
            QToolTip::hideText();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Hints::pointerMoved(QWidget* widget, QEvent* event) {
    // The control under the pointer is found from the events themselves, not
    // by asking the display where the pointer is: that question waits for
    // the display to answer, and at start-up it would hold back the first
    // word by the time the display needs to draw the window.
    if (event->type() == QEvent::Leave) {
        // Left for the parent; a sibling entered next replaces it.
        m_under = widget->isWindow() ? nullptr : widget->parentWidget();
    } else {
        m_under = widget;
        if (const auto* enter = dynamic_cast<const QEnterEvent*>(event)) {
            QWidget* window = widget->window();
            const QPoint at = window->mapFromGlobal(enter->globalPosition().toPoint());
            if (QWidget* deepest = window->childAt(at))
                m_under = deepest;
        }
    }
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    QMetaObject::invokeMethod(this, &Hints::checkHint, Qt::QueuedConnection);
}

void Hints::checkHint() {
    m_checkQueued = false;
    const QString hint = m_under ? m_under->toolTip() : QString();
    if (hint == m_current)
        return;
    m_current = hint;
    onHint.fire(qApp);
}
