// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upuszczanie.h"

#include "zasoby.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace bank {

QString ObrazekZPrzeciagniecia(const QMimeData* dane) {
    if (!dane || !dane->hasUrls())
        return {};
    const QList<QUrl> adresy = dane->urls();
    if (adresy.size() != 1 || !adresy[0].isLocalFile())
        return {};
    const QString sciezka = adresy[0].toLocalFile();
    // The reader looks at the file's contents, whatever its name says.
    if (!QFileInfo(sciezka).isFile() || !WygladaNaObrazek(sciezka))
        return {};
    return sciezka;
}

UpuszczanieObrazka::UpuszczanieObrazka(QWidget* cel)
    : QObject(cel) {
    cel->setAcceptDrops(true);
    cel->installEventFilter(this);
}

bool UpuszczanieObrazka::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    switch (zdarzenie->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The file is looked at once, when the drag comes in; each move
        // only repeats the answer.
        auto* z = static_cast<QDropEvent*>(zdarzenie);
        if (zdarzenie->type() == QEvent::DragEnter)
            m_przyjety = !ObrazekZPrzeciagniecia(z->mimeData()).isEmpty();
        if (m_przyjety)
            z->acceptProposedAction();
        else
            z->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* z = static_cast<QDropEvent*>(zdarzenie);
        const QString sciezka = ObrazekZPrzeciagniecia(z->mimeData());
        if (sciezka.isEmpty()) {
            z->ignore();
            return true;
        }
        z->acceptProposedAction();
        emit upuszczono(sciezka);
        return true;
    }
    default:
        return QObject::eventFilter(obiekt, zdarzenie);
    }
}

} // namespace bank
