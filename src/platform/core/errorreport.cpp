// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "errorreport.h"

#include <cstdio>

namespace {
// Keeps one process-wide receiver of reports, built on first use, so setSink() may run at any
// moment; without a receiver, the text goes to stderr.
ErrorReport::Sink& sink() {
    static ErrorReport::Sink s;
    return s;
}
} // namespace

void ErrorReport::setSink(Sink s) {
    sink() = std::move(s);
}

void ErrorReport::report(const QString& text) {
    if (sink())
        sink()(text);
    else
        std::fprintf(stderr, "mirovalplus: %s\n", qPrintable(text));
}
