// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "picturebox.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

// Shows one image scaled to the widget with its proportions kept, and passes clicks and the
// pointer's entering and leaving on to handlers. Loading a file ends in setPicture, which
// schedules the repaint.
PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {}

bool PictureBox::loadFromFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // A failed read leaves the former picture in place.
    if (image.isNull())
        return false;
    setPicture(image);
    return true;
}

void PictureBox::setPicture(const QImage& image) {
    m_image = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize s = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    // A 400 by 200 picture in a 100 by 100 widget becomes 100 by 50, drawn 25 pixels down.
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.drawImage(target, m_image);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A release after dragging off the widget is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onClick.fire(this);
}

void PictureBox::enterEvent(QEnterEvent*) {
    onMouseEnter.fire(this);
}

void PictureBox::leaveEvent(QEvent*) {
    onMouseLeave.fire(this);
}
