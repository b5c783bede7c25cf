// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "program.h"

#include "ladowaniezagadek.h"
#include "okna.h"
#include "platform/core/errorreport.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/firstpaint.h"
#include "platform/gui/hints.h"
#include "platform/gui/windowdescription.h"
#include "uoperacje.h"
#include "uoprogramie.h"
#include "uparametry.h"

#include <QDir>

TFOperacje* FOperacje = nullptr;
TFParametry* FParametry = nullptr;
TFOprogramie* FOprogramie = nullptr;

static void initResources() {
    Q_INIT_RESOURCE(mirovalplus);
}

ZasobyZawczasu::ZasobyZawczasu()
    : m_katalog(Ustawienia::DomyslnyKatalog())
    , m_nagrania(QDir::currentPath())
    , m_bank(std::async(std::launch::async, &BankWyrazow::Wczytaj, m_katalog, m_nagrania)) {}

// A bank never taken is waited for: the thread must not outlive the folders
// it reads from.
ZasobyZawczasu::~ZasobyZawczasu() = default;

BankWyrazow ZasobyZawczasu::wczytaj(const QString& katalog, const QString& katalogNagran) {
    if (m_bank.valid() && katalog == m_katalog && katalogNagran == m_nagrania)
        return m_bank.get();
    return BankWyrazow::Wczytaj(katalog, katalogNagran);
}

Program::Program(Platform platform, TworzenieOknaZagadek zagadki)
    : m_platform(platform)
    , m_zagadki(std::move(zagadki)) {
    initResources();
    WindowDescription::installFontSubstitutes();
    Hints::installStyle();
    // A failure that no handler caught goes to the standard error box.
    ErrorReport::setSink([this](const QString& text) { m_platform.messages.showError(text); });
}

Program::~Program() {
    ErrorReport::setSink(nullptr);
    // The dialogs belong to the main window and go with it.
    delete FOperacje;
    FOperacje = nullptr;
    FParametry = nullptr;
    FOprogramie = nullptr;
}

bool Program::start(bool zagadki) {
    // The settings window takes the bank read ahead when its folder field
    // first names it.
    const std::shared_ptr<ZasobyZawczasu> zasoby =
        m_zasoby ? m_zasoby : std::make_shared<ZasobyZawczasu>();
    const TFParametry::Wczytywanie wczytaj = [zasoby](const QString& katalog,
                                                      const QString& katalogNagran) {
        return zasoby->wczytaj(katalog, katalogNagran);
    };

    FOperacje = new TFOperacje(m_platform, m_ustawienia);
    FOperacje->ustawTworzenieZagadek(m_zagadki);
    if (m_platform.process.ended())
        return false;
    FParametry = new TFParametry(
        m_platform, m_ustawienia, FOperacje->listaObrazkow(),
        [](const BankWyrazow& bank) { FOperacje->UstawBank(bank); }, FOperacje, wczytaj);
    FOperacje->ustawOkna(FParametry, [this] {
        FOprogramie = new TFOprogramie(m_platform, FOperacje);
        return FOprogramie;
    });
    // The About window is made now, or once the first window is on screen.
    if (!m_oknoOProgramiePotem)
        FOperacje->oprogramie();

    // The window opens centred on the screen; the start-up adapts it from there.
    const QSize ekran = m_platform.screen.primaryScreenSize();
    FOperacje->move((ekran.width() - FOperacje->width()) / 2,
                    (ekran.height() - FOperacje->height()) / 2);
    FOperacje->FormShow();
    if (m_platform.process.ended())
        return false;
    m_pierwsze = FOperacje;
    if (zagadki) {
        // Started into the puzzles, the child waits for the puzzle window:
        // it is shown first, over the main window's place, and the main
        // window comes beneath it once it is on screen.
        FOperacje->winId();
        FOperacje->ZagadkiClick();
        if (OknoZagadek* z = FOperacje->oknoZagadek(); z && z->okno()->isVisible()) {
            QWidget* okno = z->okno();
            m_pierwsze = okno;
            AfterFirstPaint::arrange(okno, [okno] {
                FOperacje->show();
                okno->raise();
                okno->activateWindow();
            });
        } else {
            FOperacje->show();
        }
    } else {
        FOperacje->show();
    }
    if (m_oknoOProgramiePotem)
        AfterFirstPaint::arrange(m_pierwsze, [] { FOperacje->oprogramie(); });
    return true;
}

RealProgram::RealProgram(const QString& soundLibrary, TworzenieOknaZagadek zagadki)
    : m_real(soundLibrary)
    , m_platform(m_real.platform())
    , m_zModulu(!zagadki)
    , m_program(m_platform, zagadki ? std::move(zagadki) : ZagadkiZModulu()) {
    m_program.oknoOProgramiePotem();
}

bool RealProgram::start(bool zagadki) {
    // The puzzle module is read whole to be checked before it is loaded:
    // started into the puzzles, while the windows are made; otherwise once
    // the main window is on screen, before a child asks for them.
    if (m_zModulu && zagadki)
        SprawdzModulZawczasu();
    if (!m_program.start(zagadki))
        return false;
    if (m_zModulu && !zagadki)
        AfterFirstPaint::arrange(m_program.pierwszeOkno(), [] { SprawdzModulZawczasu(); });
    // The first sound comes with the first word, well after the window is up;
    // started into the puzzles, after the puzzle window is up, which the
    // child waits for.
    AfterFirstPaint::arrange(m_program.pierwszeOkno(), [this] { m_real.openSound(); });
    return true;
}
