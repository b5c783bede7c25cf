// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "sdlsound.h"
#include "services.h"

class QtMessageService final : public MessageService {
public:
    void showMessage(const QString& text, const QString& caption, MessageIcon icon) override;
    void showError(const QString& text) override;
};

// Ending the program before the event loop runs leaves a flag that the start-up
// reads; once the loop runs, it is asked to quit with the code.
class QtProcessControl final : public ProcessControl {
public:
    void endProgram(int exitCode) override;
    bool ended() const override { return m_ended; }
    int exitCode() const override { return m_exitCode; }

private:
    bool m_ended = false;
    int m_exitCode = 0;
};

class QtScreenInfo final : public ScreenInfo {
public:
    QSize primaryScreenSize() const override;
};

class QtPointer final : public PointerService {
public:
    QPoint position() const override;
    void moveTo(const QPoint& point) override;
};

// The desktop's opener first, then the well-known browsers, as found on the
// search path; each takes the address as its one argument.
class DesktopBrowser final : public BrowserService {
public:
    Browser find() const override;
    bool start(const QString& program, const QStringList& arguments, QString& error) override;
};

// One set of real services for the program's lifetime; the sound device is
// opened with it.
class RealPlatform {
public:
    Platform platform() { return {m_messages, m_process, m_screen, m_sound, m_pointer, m_browser}; }

private:
    QtMessageService m_messages;
    QtProcessControl m_process;
    QtScreenInfo m_screen;
    SdlSound m_sound;
    QtPointer m_pointer;
    DesktopBrowser m_browser;
};
