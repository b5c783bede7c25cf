// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QLabel>

// A label that sizes itself to its caption and font, as desktop labels do.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
};
