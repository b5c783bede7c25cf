// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// Shows a picture centred and scaled to fit, keeping its proportions.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads the file; on failure (including a name that is not a regular
    // file) the previous picture stays and false is returned.
    bool loadFromFile(const QString& path);
    // The same for a picture read already; the name's ending tells its
    // likely format.
    bool loadFromData(QByteArray bytes, const QString& name);
    // Decodes a picture; the name's ending tells its likely format. A picture
    // larger than `bound` (when given) is decoded at a size within it.
    static QImage readImage(QByteArray bytes, const QString& name, QSize bound = QSize());
    void setPicture(const QImage& image);
    const QImage& picture() const { return m_image; }
    QPixmap pixmap() const { return QPixmap::fromImage(m_image); }
    void setPixmap(const QPixmap& pixmap) { setPicture(pixmap.toImage()); }

    Handler onClick;
    Handler onMouseEnter;
    Handler onMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage m_image;
};
