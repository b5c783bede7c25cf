// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TFOprogramie;
}

// The About window: the terms of use and the maker's logo.
class TFOprogramie : public QDialog {
    Q_OBJECT
public:
    explicit TFOprogramie(QWidget* parent = nullptr);
    ~TFOprogramie() override;

    Ui::TFOprogramie& ui() { return *m_ui; }
    // The logo shown on the window; the program's windows take it as their icon.
    QImage logo() const;

    static QString AdresWitryny();
    static QString AdresStrony();
    static QString NazwaSerwisuZdjec();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();

    std::unique_ptr<Ui::TFOprogramie> m_ui;
};
