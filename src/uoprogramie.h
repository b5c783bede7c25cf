// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/services.h"

#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TFOprogramie;
}

// The About window: the terms of use, and the maker's logo that opens the
// maker's page in the user's browser.
class TFOprogramie : public QDialog {
    Q_OBJECT
public:
    explicit TFOprogramie(Platform platform, QWidget* parent = nullptr);
    ~TFOprogramie() override;

    Ui::TFOprogramie& ui() { return *m_ui; }
    // The logo shown on the window; the program's windows take it as their
    // icon, also before this window is made.
    static QImage Logo();

    // The settings of the build. Unless the build names a web site, the
    // address is the folder of the manual installed with the program and the
    // page the manual itself (Podrecznik), as a local page.
    static QString AdresWitryny();
    static QString AdresStrony();
    static QString NazwaSerwisuZdjec();
    // The manual's web page, beside the program where the package installs it
    // (in the build tree too).
    static QString Podrecznik();

    void Image1Click();

    // The browser's arguments: the template's words, the first "%s" replaced
    // by the address; with no "%s" the address comes first. The address stays
    // one argument whatever it holds.
    static QStringList ArgumentyPrzegladarki(const QString& szablon, const QString& adres);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();

    Platform m_platform;
    std::unique_ptr<Ui::TFOprogramie> m_ui;
};
