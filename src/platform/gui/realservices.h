// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/sdlsound.h"
#include "platform/gui/services.h"

#include <optional>

// The boxes and dialogs, over the window that is active.
class QtMessageService : public MessageService {
public:
    void showMessage(const QString& text, const QString& caption, MessageIcon icon) override;
    void showError(const QString& text) override;
    bool ask(const QString& text, const QString& caption, const QString& yesText) override;
    QString askFolder(const QString& caption, const QString& start) override;
    QString askOpenFile(const QString& caption, const QString& filter) override;
    QString askSaveFile(const QString& caption, const QString& filter,
                        const QString& start) override;
    QString askText(const QString& caption, const QString& label, const QString& text) override;
    QString askPassword(const QString& caption, const QString& label) override;
    int askChoice(const QString& caption, const QString& question,
                  const QStringList& answers) override;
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

// The sound device, opened when it is first used or when open() asks for it.
// Opening it loads SDL and the libraries it brings, and can take a good part
// of a second (every driver is tried when none works); nothing is heard before
// the first word has been on screen for a while.
class DeferredSound final : public SoundService {
public:
    explicit DeferredSound(const QString& library)
        : m_library(library) {}
    void open() { device(); }
    bool playAsync(const QString& path) override { return device().playAsync(path); }
    bool playSync(const QString& path) override { return device().playSync(path); }
    void beep() override { device().beep(); }

private:
    SdlSound& device() {
        if (!m_device)
            m_device.emplace(m_library);
        return *m_device;
    }

    QString m_library;
    std::optional<SdlSound> m_device;
};

// The fixed pauses sleep the thread: nothing else happens in them.
class ThreadPauses final : public PauseService {
public:
    void pause(int ms) override;
};

// One set of real services for the program's lifetime.
class RealPlatform {
public:
    // `soundLibrary` is SDL's library, loaded when the sound opens.
    explicit RealPlatform(const QString& soundLibrary = QString::fromLatin1(SdlSound::Library))
        : m_sound(soundLibrary) {}
    Platform platform() {
        return {m_messages, m_process, m_screen, m_sound, m_pointer, m_browser, &m_pauses};
    }
    // Opens the sound device now, if it is not open yet.
    void openSound() { m_sound.open(); }

private:
    QtMessageService m_messages;
    QtProcessControl m_process;
    QtScreenInfo m_screen;
    DeferredSound m_sound;
    QtPointer m_pointer;
    DesktopBrowser m_browser;
    ThreadPauses m_pauses;
};
