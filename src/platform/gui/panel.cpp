// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Draws a bevel of the given width inside r and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, QRect r, Panel::Bevel bevel, int width, const QPalette& pal) {
    if (bevel == Panel::None)
        return r;
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor topLeft = bevel == Panel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel::Raised ? dark : light;
    // Each pass draws a ring one pixel thick and moves r in by one on every side: 100 by 40 with
    // width 2 leaves 96 by 36. The size test ends the loop early on a tiny panel, before r could
    // turn inside out.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so the two corners shared with the top and left lines take this colour.
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

} // namespace

Panel::Panel(QWidget* parent)
    : QWidget(parent) {
    // Qt no longer clears the background before painting, so paintEvent() has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    m_bevelOuter = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    m_bevelInner = bevel;
    update();
}

void Panel::setBevelWidth(int width) {
    m_bevelWidth = width;
    update();
}

QColor Panel::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void Panel::setFontColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    // The palette change makes Qt repaint the widget, so no update() is needed.
    setPalette(pal);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    QRect r = drawBevel(p, rect(), m_bevelOuter, m_bevelWidth, pal);
    // The inner bevel starts where the outer one ended, and the caption is centred in what both
    // leave.
    r = drawBevel(p, r, m_bevelInner, m_bevelWidth, pal);
    if (!m_caption.isEmpty()) {
        p.setPen(pal.color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Pressing another button while the left is held clears the flag, so that left press no longer
    // ends in a click.
    m_leftPressed = event->button() == Qt::LeftButton;
    onMouseDown.fire(this);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = m_leftPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the handler runs, and by the release of any button, so one press gives at
    // most one click.
    m_leftPressed = false;
    if (click)
        onClick.fire(this);
}
