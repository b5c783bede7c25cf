// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// A long run on a bank: steps forward, back and from the list, in turn, and
// on every word the tiles opened, spread and merged back into the spoken
// word, as a child at the screen would do for a whole school year; every
// 50th step a round of one of the puzzles, a wrong answer and the right one
// in each task. Prints the resident memory at the start and at the end and
// the slowest step.
//
//   bench_soak <bank folder> [steps, 10000 unless given]

#include "okna.h"
#include "platform/gui/application.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "program.h"
#include "ui_uoperacje.h"
#include "ui_uzagadki.h"
#include "uoperacje.h"
#include "uzagadki.h"
#include "wyrazy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

// The resident set of this process in MiB, from the kernel's own count.
double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : -1;
}

void runMotion() {
    Timer& t = FOperacje->timer("TimerSylaby");
    for (int ticks = 0; t.enabled() && ticks < 200; ++ticks)
        FOperacje->TimerSylabyTimer();
}

// One step to another word, by the step's turn: forward, back, or the list.
void step(int n) {
    auto& ui = FOperacje->ui();
    FileListBox* list = ui.FileListBox1;
    FOperacje->Timer1Timer(); // the lock of the word before
    switch (n % 3) {
    case 0:
        FOperacje->BDalejClick();
        break;
    case 1:
        FOperacje->BWsteczClick();
        break;
    default:
        list->zaznacz(int((n * 7919L) % qMax(1, list->liczba())));
        FOperacje->FileListBox1Click();
    }
    if (FOperacje->timer("TimerOpozniacz").enabled())
        FOperacje->TimerOpozniaczTimer(); // the word is spoken
    if (!ui.PNazwa->isVisible())
        return;
    FOperacje->PNazwaClick();
    FOperacje->PWidokMouseDown(ui.PWidok); // spread
    runMotion();
    FOperacje->BScalajClick(); // together again
    runMotion();
    FOperacje->BScalajClick(); // into the word, spoken half a second later
    FOperacje->TimerGrajPoScaleniuTimer();
    QCoreApplication::processEvents(); // paint, as the event loop would
}

// A round of a puzzle, the child's answers given at once and every pause
// run to its end: in each task a wrong answer first, then the right one.
void puzzleRound(int n) {
    using Zagadka = TFZagadki::Zagadka;
    const Zagadka zagadki[] = {Zagadka::KtoryObrazek, Zagadka::UlozWyraz, Zagadka::KtoryWyraz};
    FOperacje->ZagadkiClick();
    auto* z = static_cast<TFZagadki*>(FOperacje->oknoZagadek());
    z->UstawLiczbeZadan(5);
    z->WybierzDziecko(QStringLiteral("Ola"));
    z->Rozpocznij(zagadki[(n / 50) % 3]);
    const auto dokoncz = [z] {
        for (int i = 0; i < 50 && z->timer("TKolejka").enabled(); ++i)
            z->TKolejkaTimer();
    };
    for (int zadanie = 0;
         zadanie < 100 && z->ui().SStrony->currentWidget() == z->ui().StronaZadania; ++zadanie) {
        const int prawy = int(z->wybory().indexOf(z->rdzenZadania())) + 1;
        const int zly = prawy == 1 ? 2 : 1;
        if (z->zagadka() == Zagadka::UlozWyraz) {
            const QStringList sylaby = wyrazy::Sylaby(z->rdzenZadania());
            for (int k = 0; k < sylaby.size(); ++k) {
                for (int i = 1; i <= sylaby.size(); ++i) {
                    auto* p = z->findChild<Panel*>(QStringLiteral("PKlocek%1").arg(i));
                    if (p->isVisible() && p->caption() == sylaby[k]) {
                        z->KlocekClick(i);
                        break;
                    }
                }
                while (z->klocekWDrodze())
                    z->TimerSylabyTimer();
            }
            while (z->timer("TimerSylaby").enabled())
                z->TimerSylabyTimer();
        } else if (z->zagadka() == Zagadka::KtoryObrazek) {
            z->ObrazekClick(zly);
            z->ObrazekClick(prawy);
        } else {
            z->WyrazClick(zly);
            z->WyrazClick(prawy);
        }
        dokoncz();
        QCoreApplication::processEvents();
    }
    z->close();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    Application app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_soak <bank folder> [steps]\n");
        return 2;
    }
    const int steps = argc == 3 ? QByteArray(argv[2]).toInt() : 10000;
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "bench_soak: no folder %s\n", argv[1]);
        return 2;
    }
    // The puzzles' record goes to a folder of the run's own.
    QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", dane.path().toUtf8());
    RealProgram program(QString::fromLatin1(SdlSound::Library), TFZagadki::Tworzenie());
    if (!program.start())
        return 1;
    QCoreApplication::processEvents();
    const double startMiB = residentMiB();

    QElapsedTimer total;
    total.start();
    qint64 slowestNs = 0;
    int slowestStep = -1;
    QString slowestWord;
    for (int n = 0; n < steps; ++n) {
        QElapsedTimer clock;
        clock.start();
        step(n);
        if (n % 50 == 49)
            puzzleRound(n);
        if (clock.nsecsElapsed() > slowestNs) {
            slowestNs = clock.nsecsElapsed();
            slowestStep = n;
            slowestWord = FOperacje->RdzenNazwy();
        }
    }
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    const char* kinds[] = {"forward", "back", "from the list"};
    std::printf("Soak: %d steps on %s, tiles opened, spread and merged on every word, a puzzle "
                "round every 50 steps\n",
                steps, argv[1]);
    std::printf("  resident memory at the start   %8.1f MiB\n", startMiB);
    std::printf("  resident memory at the end     %8.1f MiB  (%+.1f MiB)\n", residentMiB(),
                residentMiB() - startMiB);
    std::printf("  slowest step                   %8.2f ms  (step %d, %s, to \"%s\")\n",
                double(slowestNs) / 1e6, slowestStep, kinds[qMax(0, slowestStep) % 3],
                qUtf8Printable(slowestWord));
    std::printf("  mean step                      %8.2f ms  (%.1f s in all)\n",
                steps ? seconds * 1000 / steps : 0.0, seconds);
    return 0;
}
