// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/sound.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>

// The services that would block a test or leave it: modal message boxes and
// every other question (the one seam for them, the bank editor's too),
// ending the program, the screen size, the sound device, the pointer and the
// web browser. The program uses the real ones (realservices.h); tests put
// recording ones in their place.

enum class MessageIcon { Information, Warning, Error };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A modal box with the text, the caption, one OK button and the icon.
    virtual void showMessage(const QString& text, const QString& caption, MessageIcon icon) = 0;
    // The standard error box: one OK button, no caption of the program's own.
    virtual void showError(const QString& text) = 0;
    // A question with the buttons "Tak" (or yesText) and "Anuluj": true only
    // when the first was pressed; closing the box answers no.
    virtual bool ask(const QString& text, const QString& caption, const QString& yesText = {}) = 0;
    // The other questions a parent is asked, each a modal dialog; an empty
    // answer (or -1) is "Anuluj". A folder, starting from `start`:
    virtual QString askFolder(const QString& caption, const QString& start) = 0;
    // A file to read, with the file dialog's filter ("Nagrania (*.m4a *.mp3)"):
    virtual QString askOpenFile(const QString& caption, const QString& filter) = 0;
    // A file to write, offered as the path `start` (its ending is added to a
    // name typed without it, and an existing file is asked about first):
    virtual QString askSaveFile(const QString& caption, const QString& filter,
                                const QString& start) = 0;
    // A line of text under the label, offered as `text`:
    virtual QString askText(const QString& caption, const QString& label, const QString& text) = 0;
    // A password under the label, its signs hidden as they are typed; it is
    // never offered again. By default the text question.
    virtual QString askPassword(const QString& caption, const QString& label) {
        return askText(caption, label, {});
    }
    // One of several answers, each a button: its place in the list.
    virtual int askChoice(const QString& caption, const QString& question,
                          const QStringList& answers) = 0;
};

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the program with the exit code; the caller returns at once.
    virtual void endProgram(int exitCode) = 0;
    virtual bool ended() const = 0;
    virtual int exitCode() const = 0;
};

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QSize primaryScreenSize() const = 0;
};

class PointerService {
public:
    virtual ~PointerService() = default;
    virtual QPoint position() const = 0;
    // Moves the mouse pointer to a point of the screen, where the desktop allows it.
    virtual void moveTo(const QPoint& point) = 0;
};

class BrowserService {
public:
    // A browser program and its parameter template, in which the first "%s"
    // stands for the address. The program is empty when none was found.
    struct Browser {
        QString program;
        QString params;
    };

    virtual ~BrowserService() = default;
    virtual Browser find() const = 0;
    // Starts the program with exactly these arguments, without a shell and
    // without waiting for it. On failure returns false with the system's text.
    virtual bool start(const QString& program, const QStringList& arguments, QString& error) = 0;
};

// The fixed pauses in which the window does nothing at all: no event is
// handled, nothing is repainted and no timer ticks.
class PauseService {
public:
    virtual ~PauseService() = default;
    virtual void pause(int ms) = 0;
};

// The clock that the program's schedules are counted on, in milliseconds
// from any fixed moment.
class ClockService {
public:
    virtual ~ClockService() = default;
    virtual qint64 now() const = 0;
};

// The services a window reaches the outside world through.
struct Platform {
    MessageService& messages;
    ProcessControl& process;
    ScreenInfo& screen;
    SoundService& sound;
    PointerService& pointer;
    BrowserService& browser;
    // Without a pause service of its own, a pause sleeps the thread.
    PauseService* pauses = nullptr;
    // Without a clock of its own, the time is the system's monotonic clock.
    ClockService* clock = nullptr;

    void pause(int ms) const {
        if (pauses)
            pauses->pause(ms);
        else
            QThread::msleep(ulong(ms));
    }
    qint64 now() const {
        if (clock)
            return clock->now();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};
