// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <functional>

// The application's default error report: a failure that no handler caught is
// shown to the user in the standard error box, and the program goes on.
namespace ErrorReport {

using Sink = std::function<void(const QString& text)>;

// Where reports go; the program points this at its message service.
void setSink(Sink sink);
void report(const QString& text);

} // namespace ErrorReport
