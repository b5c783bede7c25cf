// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// A picture dragged from the file manager onto a window: one local file that
// the editor can read as a picture (an iPhone's HEIC photo too). Anything else (several files, a
// web address, a text) is refused at the border, so the pointer shows it cannot be dropped.

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace bank {

// The local path of the one picture file the drag carries, or empty.
QString ObrazekZPrzeciagniecia(const QMimeData* dane);

// Makes a widget (and what lies on it) a drop target for one picture.
class UpuszczanieObrazka : public QObject {
    Q_OBJECT
public:
    // Lives as long as the widget: it is the widget's child.
    explicit UpuszczanieObrazka(QWidget* cel);

signals:
    void upuszczono(const QString& sciezka);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool m_przyjety = false; // the drag in progress carries one picture
};

} // namespace bank
