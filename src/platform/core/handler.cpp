// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "handler.h"

#include "platform/core/errorreport.h"

#include <exception>

void Handler::attach(QString name, Fn fn) {
    m_name = std::move(name);
    m_fn = std::move(fn);
}

void Handler::detach() {
    m_name.clear();
    m_fn = nullptr;
}

void Handler::fire(QObject* sender) const {
    if (!m_fn)
        return;
    // Copy first: a handler may detach or replace itself while it runs.
    const Fn fn = m_fn;
    runReportingErrors([&] { fn(sender); });
}

void runReportingErrors(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ErrorReport::report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ErrorReport::report(QStringLiteral("Nieznany błąd"));
    }
}
