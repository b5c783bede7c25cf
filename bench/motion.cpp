// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The tile motion: what one tick of the 20 ms motion timer costs, what a
// whole spread of ten tiles costs, and how evenly the ticks come under the
// real event loop. Run it on an X server (the `bench-motion` target starts
// one with xvfb-run), so that painting and the server's round trips count.

#include "okna.h"
#include "platform/gui/application.h"
#include "platform/gui/panel.h"
#include "program.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

void runMotion(bool paint) {
    Timer& t = FOperacje->timer("TimerSylaby");
    while (t.enabled()) {
        FOperacje->TimerSylabyTimer();
        if (paint)
            QCoreApplication::processEvents();
    }
}

void press() {
    FOperacje->PWidokMouseDown(FOperacje->ui().PWidok);
}

// Microseconds per tick and per spread, over many spreads and slides.
void tickCost(bool paint) {
    constexpr int Rounds = 200;
    QElapsedTimer clock;
    qint64 spread = 0;
    qint64 slide = 0;
    for (int i = 0; i < Rounds; ++i) {
        press();
        clock.start();
        runMotion(paint);
        spread += clock.nsecsElapsed();
        press();
        clock.start();
        runMotion(paint);
        slide += clock.nsecsElapsed();
    }
    const int ticks = FOperacje->ruch().liczbaKrokow() + 1;
    std::printf("  %-28s %8.1f us a tick, %8.1f us a spread, %8.1f us a slide-together\n",
                paint ? "tick with painting:" : "tick handler alone:",
                double(spread + slide) / 1e3 / (2.0 * Rounds * ticks),
                double(spread) / 1e3 / Rounds, double(slide) / 1e3 / Rounds);
}

// Intervals between ticks when the timer drives the motion.
void tickIntervals() {
    constexpr int Motions = 20;
    QList<double> gaps;
    QElapsedTimer clock;
    qint64 last = -1;
    Timer& t = FOperacje->timer("TimerSylaby");
    t.onTimer.attach(QStringLiteral("TimerSylabyTimer"), [&](QObject*) {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            gaps << double(now - last) / 1e6;
        last = now;
        FOperacje->TimerSylabyTimer();
    });
    for (int i = 0; i < Motions; ++i) {
        press();
        clock.start();
        last = -1;
        while (t.enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
    const double worst = *std::max_element(gaps.begin(), gaps.end());
    const auto late = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 30; });
    std::printf("  ticks under the event loop:  %lld intervals, mean %.2f ms, worst %.2f ms, "
                "%lld later than 30 ms\n",
                qlonglong(gaps.size()), mean, worst, qlonglong(late));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    Application app(argc, argv);
    QTemporaryDir bank;
    QDir(bank.path()).mkpath(QStringLiteral("Zasoby"));
    QImage picture(435, 344, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(bank.filePath(QStringLiteral("Zasoby/ma-te-ma-ty-ka-ma-te-ma-ty-ka.jpg")));
    QDir::setCurrent(bank.path());

    RealProgram program;
    if (!program.start())
        return 1;
    FOperacje->Timer1Timer();
    FOperacje->PNazwaClick();
    QCoreApplication::processEvents();
    std::printf("Tile motion, a word of ten syllables (%s):\n",
                qPrintable(QGuiApplication::platformName()));
    tickCost(false);
    tickCost(true);
    tickIntervals();
    return 0;
}
