// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The program's own start, as main() runs it, in the working directory's bank.
//
//   bench_first_word            says "ready <peak KiB>" once the main window,
//                               with the first word on it, has been painted
//   bench_first_word --steps N  then takes N forward steps and prints the
//                               milliseconds of each, one per line
//   bench_first_word --zagadki  starts as `mirovalplus --zagadki` does and
//                               says "ready <peak KiB>" once the puzzle
//                               window has been painted
#include "okna.h"
#include "platform/gui/application.h"
#include "probe.h"
#include "program.h"
#include "uoperacje.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One forward step as the user takes it: the click handler (the random draw,
// the presentation, the copy beside the picture), the paint of the window,
// and the player's delayed start (the copy into the temporary folder).
void steps(int count) {
    constexpr int WarmUp = 3;
    for (int i = 0; i < WarmUp + count; ++i) {
        QElapsedTimer clock;
        clock.start();
        FOperacje->BDalejClick();
        FOperacje->repaint();
        FOperacje->TimerOpozniaczTimer();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (i >= WarmUp)
            std::printf("step %.3f\n", ms);
    }
}

} // namespace

int main(int argc, char** argv) {
    auto zasoby = std::make_shared<ZasobyZawczasu>();
    Application app(argc, argv);
    const int stepCount =
        argc == 3 && std::strcmp(argv[1], "--steps") == 0 ? std::atoi(argv[2]) : 0;
    const bool zagadki = argc == 2 && std::strcmp(argv[1], "--zagadki") == 0;
    RealProgram program;
    program.ustawZasobyZawczasu(zasoby);
    if (!program.start(zagadki))
        return 1;
    if (zagadki) {
        if (!FOperacje->oknoZagadek())
            return 1;
        bench::readyAfterFirstPaint(FOperacje->oknoZagadek()->okno());
        return app.exec();
    }
    bench::readyAfterFirstPaint(FOperacje, [stepCount] {
        if (stepCount > 0)
            steps(stepCount);
    });
    return app.exec();
}
