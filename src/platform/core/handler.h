// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <functional>

class QObject;

// An event handler that can be attached and detached at run time, the way the
// animations freeze a window's input. It holds its own state, so attaching or
// detaching twice is harmless. A handler that throws is reported through the
// application's default error report and the program goes on.
class Handler {
public:
    using Fn = std::function<void(QObject* sender)>;

    // The name says which handler is attached, so that code and tests can tell.
    void attach(QString name, Fn fn);
    void detach();
    bool attached() const { return bool(m_fn); }
    const QString& name() const { return m_name; }

    // Runs the attached handler, if any, with the given sender.
    void fire(QObject* sender) const;

private:
    QString m_name;
    Fn m_fn;
};

// Runs fn, sending any exception that escapes it to the default error report.
void runReportingErrors(const std::function<void()>& fn);
