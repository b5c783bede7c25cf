// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "picturebox.h"

#include "pliki.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {}

bool PictureBox::loadFromFile(const QString& path) {
    // Only a regular file is read: a name that leads to a pipe or a device
    // would hold the window in open() for good.
    QByteArray bytes;
    return CzytajZwyklyPlik(path, bytes) && loadFromData(bytes, path);
}

bool PictureBox::loadFromData(QByteArray bytes, const QString& name) {
    // A camera's photo would decode to far more pixels than the control can
    // show (and past Qt's allocation limit): decode it at a reduced size,
    // which JPEG does while decoding, in bounded memory.
    const QImage image = readImage(std::move(bytes), name,
                                   (size() * 2 * devicePixelRatio()).expandedTo(QSize(870, 688)));
    if (image.isNull())
        return false;
    setPicture(image);
    return true;
}

QImage PictureBox::readImage(QByteArray bytes, const QString& name, QSize bound) {
    const auto read = [&](QImageReader& reader) {
        reader.setAutoTransform(true);
        const QSize stored = reader.size();
        if (bound.isValid() && stored.isValid() &&
            (stored.width() > bound.width() || stored.height() > bound.height()))
            reader.setScaledSize(stored.scaled(bound, Qt::KeepAspectRatio));
        return reader.read();
    };
    // Told no format, Qt asks every image plugin in turn whether it knows the
    // data, loading them all with their libraries (TIFF, WebP, MNG...) at the
    // first picture, before the window can show. The decoder the name's ending
    // names comes first; a picture whose ending does not tell its format is
    // still found by its contents.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage image;
    if (const QByteArray ending = QFileInfo(name).suffix().toLower().toLatin1();
        !ending.isEmpty()) {
        QImageReader byName(&buffer, ending);
        byName.setAutoDetectImageFormat(false);
        image = read(byName);
        buffer.seek(0);
    }
    if (image.isNull()) {
        QImageReader byContents(&buffer);
        image = read(byContents);
    }
    return image;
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
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.drawImage(target, m_image);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onClick.fire(this);
}

void PictureBox::enterEvent(QEnterEvent*) {
    onMouseEnter.fire(this);
}

void PictureBox::leaveEvent(QEvent*) {
    onMouseLeave.fire(this);
}
