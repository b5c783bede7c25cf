// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// What a parent waits for in the bank editor, each beside a yardstick, in
// interleaved rounds after a warm-up round:
//
//   bench_bank_tools <mirovalplus-bank> <yardstick> <large bank> <work folder>
//
// - "speak-missing" on a bank of 500 words with no recordings, beside
//   espeak-ng alone writing the same files with the same words at the same
//   parallelism;
// - "check" and "list" on the generated bank of 5,000 words, beside a plain
//   Qt program that decodes every picture and reads every file of the bank.
// Figures are printed, never checked.

#include "largebank.h"
#include "mowa.h"
#include "zasoby.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <deque>
#include <memory>

using namespace bench;

namespace {

constexpr int Rounds = 5;
constexpr int FillWords = 500;

// Milliseconds of one run of a program, its output thrown away; -1 when it failed.
double timeProgram(const QString& program, const QStringList& arguments, int expectedExit = -1) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit ||
        (expectedExit >= 0 && p.exitCode() != expectedExit))
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// A bank of the first `count` pictures of the large bank and nothing else.
bool freshFillBank(const QString& large, const QString& folder, int count) {
    QDir(folder).removeRecursively();
    if (!bank::UtworzBank(folder))
        return false;
    // The silence is part of what the fill-in makes.
    QFile::remove(folder + QStringLiteral("/Sylaby/silence.wav"));
    const QStringList pictures = QDir(large + QStringLiteral("/Zasoby"))
                                     .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)
                                     .mid(0, count);
    for (const QString& p : pictures)
        if (!QFile::copy(large + QStringLiteral("/Zasoby/") + p,
                         folder + QStringLiteral("/Zasoby/") + p))
            return false;
    return true;
}

// espeak-ng alone: every recording the fill-in makes, with the same words and
// voice, written straight to its file, as many at a time as the fill-in runs.
double espeakAlone(const QString& folder, const QStringList& recordings) {
    const int atOnce = qBound(2, QThread::idealThreadCount(), 8);
    const bank::Wymowa wymowa = bank::WymowaDemo();
    QElapsedTimer clock;
    clock.start();
    std::deque<std::unique_ptr<QProcess>> running;
    qsizetype next = 0;
    bool ok = true;
    while (next < recordings.size() || !running.empty()) {
        while (next < recordings.size() && int(running.size()) < atOnce) {
            const QString& r = recordings[next++];
            auto p = std::make_unique<QProcess>();
            p->setStandardOutputFile(QProcess::nullDevice());
            p->setStandardErrorFile(QProcess::nullDevice());
            QStringList arguments{QStringLiteral("-v"),  QStringLiteral("pl"), QStringLiteral("-s"),
                                  QStringLiteral("130"), QStringLiteral("-z"), QStringLiteral("-w"),
                                  folder + u'/' + r};
            arguments << bank::TekstDlaEspeak(r, wymowa);
            p->start(QStringLiteral("espeak-ng"), arguments);
            running.push_back(std::move(p));
        }
        running.front()->waitForFinished(60000);
        ok = ok && running.front()->exitCode() == 0;
        running.pop_front();
    }
    return ok ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_bank_tools <mirovalplus-bank> <yardstick> <large bank> "
                             "<work folder>\n");
        return 2;
    }
    const auto absolute = [](const char* arg) {
        return QFileInfo(QString::fromLocal8Bit(arg)).absoluteFilePath();
    };
    const QString tool = absolute(argv[1]), yardstick = absolute(argv[2]),
                  large = absolute(argv[3]), work = absolute(argv[4]);
    if (!makeLargeBank(large, 5000)) {
        std::fprintf(stderr, "bench_bank_tools: cannot make the bank in %s\n", qPrintable(large));
        return 1;
    }
    const QString filled = work + QStringLiteral("/fill");
    const QString alone = work + QStringLiteral("/espeak");
    if (!freshFillBank(large, filled, FillWords)) {
        std::fprintf(stderr, "bench_bank_tools: cannot make the bank in %s\n", qPrintable(filled));
        return 1;
    }
    const QStringList recordings = bank::Sprawdz(filled).brakujaceNagrania();

    QList<double> fill, espeak, check, list, plain;
    for (int round = 0; round <= Rounds; ++round) {
        // Each round starts with the other side.
        for (int k = 0; k < 2; ++k) {
            if ((round + k) % 2 == 0) {
                if (!freshFillBank(large, filled, FillWords))
                    return 1;
                const double ms = timeProgram(tool, {QStringLiteral("speak-missing"), filled}, 0);
                if (ms < 0)
                    return std::fprintf(stderr, "bench_bank_tools: speak-missing failed\n"), 1;
                if (round > 0)
                    fill << ms;
            } else {
                if (!freshFillBank(large, alone, FillWords))
                    return 1;
                const double ms = espeakAlone(alone, recordings);
                if (ms < 0)
                    return std::fprintf(stderr, "bench_bank_tools: espeak-ng failed\n"), 1;
                if (round > 0)
                    espeak << ms;
            }
        }
        for (int k = 0; k < 3; ++k) {
            double ms = 0;
            switch ((round + k) % 3) {
            case 0:
                ms = timeProgram(tool, {QStringLiteral("check"), large});
                if (round > 0)
                    check << ms;
                break;
            case 1:
                ms = timeProgram(tool, {QStringLiteral("list"), large});
                if (round > 0)
                    list << ms;
                break;
            default:
                ms = timeProgram(yardstick, {large}, 0);
                if (round > 0)
                    plain << ms;
            }
            if (ms < 0)
                return std::fprintf(stderr, "bench_bank_tools: a run failed\n"), 1;
        }
    }
    std::printf("Median, minimum and maximum of %d interleaved rounds after a warm-up\n", Rounds);
    std::printf("The fill-in of %d words (%lld recordings)\n", FillWords,
                static_cast<long long>(recordings.size()));
    printStats("mirovalplus-bank speak-missing", stats(fill), "ms", 44);
    printStats("espeak-ng alone, same files, same parallelism", stats(espeak), "ms", 44);
    printStats("speak-missing / espeak-ng alone (goal 1.2)", stats(ratios(fill, espeak)), "x", 44);
    std::printf("The check and the list of 5,000 words\n");
    printStats("mirovalplus-bank check", stats(check), "ms", 44);
    printStats("mirovalplus-bank list", stats(list), "ms", 44);
    printStats("plain Qt: every picture decoded, every file read", stats(plain), "ms", 44);
    printStats("check / plain Qt (goal 1.2)", stats(ratios(check, plain)), "x", 44);
    printStats("list / plain Qt (goal 1.2)", stats(ratios(list, plain)), "x", 44);
    QDir(work).removeRecursively();
    return 0;
}
