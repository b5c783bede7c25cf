// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "oknozagadek.h"
#include "platform/gui/realservices.h"
#include "platform/gui/services.h"
#include "ustawienia.h"

#include <future>
#include <memory>

// The working directory's "Zasoby" read on a thread of its own from the
// moment this is made, so that the folder of a bank of tens of thousands of
// pictures is read while the application and the windows are made rather
// than after them.
class ZasobyZawczasu {
public:
    ZasobyZawczasu();
    ~ZasobyZawczasu();
    ZasobyZawczasu(const ZasobyZawczasu&) = delete;
    ZasobyZawczasu& operator=(const ZasobyZawczasu&) = delete;

    // The bank of katalog with its recordings in katalogNagran: the one read
    // ahead, the first time it is asked for by the same folders, otherwise
    // read now.
    BankWyrazow wczytaj(const QString& katalog, const QString& katalogNagran);

private:
    QString m_katalog;
    QString m_nagrania;
    std::future<BankWyrazow> m_bank;
};

// The program's start: the three windows created in their order, the main
// one shown. The windows and the settings they share live as long as this
// object, and while it lives a failure that no handler caught is shown in the
// standard error box.
class Program {
public:
    // `zagadki` makes the puzzle window; without it "zagadki" says that the
    // puzzles cannot open.
    explicit Program(Platform platform, TworzenieOknaZagadek zagadki = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up; false when one of its checks ended the program.
    // With zagadki the puzzle window opens at once, and the main window comes
    // beneath it once it is on screen.
    bool start(bool zagadki = false);
    // The About window, which nothing at the start needs, is made once the
    // first window is on screen instead of before it.
    void oknoOProgramiePotem() { m_oknoOProgramiePotem = true; }
    // The window the start shows first: the main one, or the puzzle window.
    QWidget* pierwszeOkno() const { return m_pierwsze; }

    // The settings every window reads and follows.
    UstawieniaProgramu& ustawienia() { return m_ustawienia; }

    // The bank read ahead that start() takes; without it start() begins
    // reading it itself.
    void ustawZasobyZawczasu(std::shared_ptr<ZasobyZawczasu> zasoby) {
        m_zasoby = std::move(zasoby);
    }

private:
    Platform m_platform;
    std::shared_ptr<ZasobyZawczasu> m_zasoby;
    TworzenieOknaZagadek m_zagadki;
    bool m_oknoOProgramiePotem = false;
    QWidget* m_pierwsze = nullptr;
    UstawieniaProgramu m_ustawienia;
};

// The program as the user runs it, on the real services.
class RealProgram {
public:
    // `soundLibrary`: SDL's library, loaded once the main window is on screen.
    // The puzzle window comes from the program's puzzle module unless
    // `zagadki` makes it.
    explicit RealProgram(const QString& soundLibrary = QString::fromLatin1(SdlSound::Library),
                         TworzenieOknaZagadek zagadki = {});

    // Runs the start-up; false when one of its checks ended the program. The
    // sound device opens once the main window is on screen.
    bool start(bool zagadki = false);
    int exitCode() const { return m_platform.process.exitCode(); }
    void ustawZasobyZawczasu(std::shared_ptr<ZasobyZawczasu> zasoby) {
        m_program.ustawZasobyZawczasu(std::move(zasoby));
    }

private:
    RealPlatform m_real;
    Platform m_platform;
    bool m_zModulu; // the puzzle window comes from the program's module
    Program m_program;
};
