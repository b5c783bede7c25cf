// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The microphone's live level while recording: a bar on a decibel scale
// (-60 dBFS empty, 0 dBFS full), green for speech, yellow near the top and
// red where the recording clips.

#include <QWidget>

namespace bank {

// The filled part of the bar, 0..1, for a level 0..1 (see Poziom()).
double CzescMiernika(double poziom);

class UMiernikPoziomu : public QWidget {
    Q_OBJECT
public:
    explicit UMiernikPoziomu(QWidget* parent = nullptr);

    void setPoziom(double poziom);
    double poziom() const { return m_poziom; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_poziom = 0;
};

} // namespace bank
