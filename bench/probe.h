// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// What the benchmark's child programs share: saying "ready" once their window
// is on screen, with the process's peak resident memory.

#include "platform/gui/firstpaint.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace bench {

// The process's peak resident memory so far, in KiB (0 when unknown).
inline long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Once the window has been painted: prints "ready <peak KiB>", runs `then`
// and ends the event loop. Arranged after the program's own start, it runs
// before any work the program left for after its first paint.
inline void readyAfterFirstPaint(QWidget* window, std::function<void()> then = {}) {
    AfterFirstPaint::arrange(window, [then] {
        std::printf("ready %ld\n", peakResidentKiB());
        if (then)
            then();
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace bench
