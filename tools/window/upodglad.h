// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// A chosen picture as the program will show it, before it is saved: read and
// stored as the editor stores it, then drawn in the program's picture area
// (435 × 344) by the program's own picture control, scaled to fit. A picture
// so small that it must be enlarged more than twice is flagged: it will look
// blurred to the child.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class PictureBox;
class QLabel;

namespace bank {

// Whether a stored picture of this size will look blurred in the program.
bool ObrazekZaMaly(QSize rozmiar);
// The warning for the parent; empty when the picture is large enough.
QString OstrzezenieOMalymObrazku(QSize rozmiar);
// The picture as the program will load it: read, scaled and stored as JPEG
// the way adding a word stores it, then decoded again.
QImage ObrazekJakWProgramie(const QString& sciezka, QString* blad = nullptr);

class UPodglad : public QWidget {
    Q_OBJECT
public:
    explicit UPodglad(QWidget* parent = nullptr);

    // Shows the picture and its warning; on failure the area is cleared and
    // *blad says why.
    bool pokaz(const QString& sciezka, QString* blad = nullptr);
    void wyczysc();
    bool zaMaly() const { return !m_ostrzezenie.isEmpty(); }
    QString ostrzezenie() const { return m_ostrzezenie; }
    // The picture area as drawn, 435 × 344.
    QImage widok() const;

private:
    PictureBox* m_obrazek;
    QLabel* m_etykieta;
    QString m_ostrzezenie;
};

} // namespace bank
