// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
    QStringList texts() const;

    QList<Message> shown;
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

struct TestPlatform {
    RecordingMessages messages;
    RecordingProcess process;
    FixedScreen screen;
    Platform platform() { return {messages, process, screen}; }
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
