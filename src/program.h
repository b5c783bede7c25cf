// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "oknozagadek.h"
#include "platform/gui/realservices.h"
#include "platform/gui/services.h"
#include "ustawienia.h"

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

private:
    Platform m_platform;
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

private:
    RealPlatform m_real;
    Platform m_platform;
    Program m_program;
};
