// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QLabel>

// A label that sizes itself to its caption and font, as desktop labels do.
// While its window is hidden the measuring waits for the showing: measuring
// loads the font, and the windows that are made at start-up but shown later
// need not load theirs before the first word is on the screen.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void dopasuj();

    bool m_doDopasowania = false;
};
