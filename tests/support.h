// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/sdlsound.h"
#include "platform/gui/services.h"
#include "program.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>

// Services that record what the program asked of them instead of blocking.
class RecordingMessages final : public MessageService {
public:
    struct Message {
        QString text;
        QString caption;
        MessageIcon icon;
        bool standardError; // shown in the standard error box
    };
    void showMessage(const QString& text, const QString& caption, MessageIcon icon) override {
        shown.append({text, caption, icon, false});
    }
    void showError(const QString& text) override {
        shown.append({text, QString(), MessageIcon::Error, true});
    }
    // A question is noted with its caption and answered from `answers` in
    // turn; with none left, no.
    bool ask(const QString& text, const QString& caption, const QString&) override {
        questions.append({text, caption, MessageIcon::Information, false});
        return !answers.isEmpty() && answers.takeFirst();
    }
    // A folder, a file or a text asked for is noted in `asked` (the caption,
    // then the start, the filter or the text offered) and answered from
    // `replies` in turn; with none left, "Anuluj".
    QString askFolder(const QString& caption, const QString& start) override {
        return reply(caption, start);
    }
    QString askOpenFile(const QString& caption, const QString& filter) override {
        return reply(caption, filter);
    }
    QString askSaveFile(const QString& caption, const QString&, const QString& start) override {
        return reply(caption, start);
    }
    QString askText(const QString& caption, const QString&, const QString& text) override {
        return reply(caption, text);
    }
    // A choice is noted with the questions and answered from `choices`; with
    // none left, "Anuluj".
    int askChoice(const QString& caption, const QString& question, const QStringList&) override {
        questions.append({question, caption, MessageIcon::Information, false});
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    QStringList texts() const;

    QList<Message> shown;
    QList<Message> questions;
    QList<bool> answers;
    QList<std::pair<QString, QString>> asked;
    QStringList replies;
    QList<int> choices;

private:
    QString reply(const QString& caption, const QString& detail) {
        asked.append({caption, detail});
        return replies.isEmpty() ? QString() : replies.takeFirst();
    }
};

class RecordingProcess final : public ProcessControl {
public:
    void endProgram(int code) override {
        m_ended = true;
        m_code = code;
    }
    bool ended() const override { return m_ended; }
    int exitCode() const override { return m_code; }

private:
    bool m_ended = false;
    int m_code = -1;
};

class FixedScreen final : public ScreenInfo {
public:
    QSize primaryScreenSize() const override { return size; }
    QSize size{1280, 1024};
};

// Records every play with the bytes of the file at that moment (the program
// plays copies that it overwrites later). A file that cannot be read fails.
class RecordingSound final : public SoundService {
public:
    struct Play {
        QString path;
        QByteArray content;
        bool sync;
    };
    bool playAsync(const QString& path) override { return record(path, false); }
    bool playSync(const QString& path) override { return record(path, true); }
    void beep() override { ++beeps; }

    QList<Play> plays;
    int beeps = 0;

private:
    bool record(const QString& path, bool sync);
};

class RecordingPointer final : public PointerService {
public:
    QPoint position() const override { return at; }
    void moveTo(const QPoint& point) override {
        at = point;
        moves.append(point);
    }
    QPoint at;
    QList<QPoint> moves;
};

// Answers with a browser set by the test and records every start; a start
// fails with the text in `failure` when it is set.
class RecordingBrowser final : public BrowserService {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    Browser find() const override { return found; }
    bool start(const QString& program, const QStringList& arguments, QString& error) override {
        starts.append({program, arguments});
        error = failure;
        return failure.isEmpty();
    }

    Browser found{QStringLiteral("/usr/bin/xdg-open"), QStringLiteral("\"%s\"")};
    QString failure;
    QList<Start> starts;
};

// Pauses that are noted and not slept, for tests whose subject is not the
// pause itself.
class RecordingPauses final : public PauseService {
public:
    void pause(int ms) override { asked << ms; }
    QList<int> asked;
};

struct TestPlatform {
    RecordingMessages messages;
    RecordingProcess process;
    FixedScreen screen;
    RecordingSound sound;
    RecordingPointer pointer;
    RecordingBrowser browser;
    Platform platform() { return {messages, process, screen, sound, pointer, browser}; }
};

// A working folder made for one test, with a "Zasoby" folder of tiny pictures.
// It becomes the current directory for the test's lifetime.
class Bank {
public:
    explicit Bank(const QStringList& pictures = {});
    ~Bank();

    QString path() const { return m_dir.path(); }
    QString zasoby() const { return m_dir.filePath(QStringLiteral("Zasoby")); }
    // Writes a small valid JPEG under the path relative to the working folder.
    void addPicture(const QString& relativePath) const;
    void addFolder(const QString& relativePath) const;
    void addFile(const QString& relativePath, const QByteArray& content = {}) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A program started on a bank made for one test; the files a test adds to the
// bank before start() are there when the program starts.
struct Session {
    // `zagadki` makes the puzzle window, for tests that open it.
    explicit Session(const QStringList& pictures, TworzenieOknaZagadek zagadki = {})
        : bank(pictures)
        , zagadki(std::move(zagadki)) {}
    bool start() {
        program = std::make_unique<Program>(platform.platform(), zagadki);
        return program->start();
    }

    Bank bank;
    TworzenieOknaZagadek zagadki;
    TestPlatform platform;
    std::unique_ptr<Program> program;
};

// Runs the tile motion that a press or a click started, tick by tick, to its
// end; the number of ticks it took.
int runTileMotion();

// The numbers of the main window's tiles that are lit.
QList<int> litTiles();

// Plays through the real sound device, noting which tiles are lit as each
// syllable starts to sound, and when (on the monotonic clock, in ms) each
// synchronous play began and returned; beeps are only counted.
class WatchingSound final : public SoundService {
public:
    struct Play {
        qint64 began;
        qint64 returned;
    };
    bool playAsync(const QString& path) override { return real.playAsync(path); }
    bool playSync(const QString& path) override;
    void beep() override { ++beeps; }

    SdlSound real;
    QList<QList<int>> litAtPlay;
    QList<Play> syncPlays;
    int beeps = 0;
};

// Selects a picture in the main window's word list by its file name.
bool selectPicture(const QString& name);

QByteArray readFile(const QString& path);

// Stereo 16-bit samples, a pattern of their own for every seed, that cannot
// be mistaken for silence or for another seed's.
QByteArray samplePattern(int frames, int seed = 0);
// A WAV file with the header's fields as given: PCM format 1 unless another
// is named, and the data chunk's length that of the samples unless another
// is declared (a recording cut short declares more than it holds). At 44.1 kHz
// 16-bit stereo, the sound device's own format, its samples reach the
// device's output unchanged.
QByteArray wavFile(const QByteArray& samples, quint32 rate = 44100, quint16 channels = 2,
                   quint16 bits = 16, qint64 declaredLength = -1, quint16 format = 1);
// Sends the sound to SDL's disk driver, which writes what is played to the file.
void useDiskAudio(const QString& outputFile);

// Every entry under the folder, links not followed, with what it holds (a
// file's digest, a link's target), to tell what a run changed.
QMap<QString, QByteArray> snapshot(const QString& folder);
