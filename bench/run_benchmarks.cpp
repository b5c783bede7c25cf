// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// MirovalPlus benchmarks. Prints, for the demo bank and for a generated bank
// of 5,000 pictures: the time from process start to the first word presented,
// beside a bare Qt program that opens one empty window, measured in the same
// run; and the cost of one presentation (picture load, layout, copy).
//
//   run_benchmarks <demo bank folder> <first_word> <bare_window>

#include "okna.h"
#include "platform/filelistbox.h"
#include "program.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Runs = 7;

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Milliseconds from starting the program until it says it is ready.
double startUp(const QString& program, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    while (p.waitForReadyRead(30000))
        if (p.readAllStandardOutput().contains("ready"))
            break;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    p.waitForFinished(30000);
    return ms;
}

double medianStartUp(const QString& program, const QString& folder) {
    QList<double> times;
    for (int i = 0; i < Runs; ++i)
        times << startUp(program, folder);
    return median(times);
}

// A bank of many pictures: copies of one small JPEG under distinct good names.
void makeLargeBank(const QString& folder, int count) {
    QDir(folder).mkpath(QStringLiteral("Zasoby"));
    QImage img(435, 344, QImage::Format_RGB32);
    img.fill(QColor(0xfd, 0xf8, 0xec));
    const QString first = folder + QStringLiteral("/Zasoby/slo-wo-0.jpg");
    img.save(first, "JPG", 90);
    for (int i = 1; i < count; ++i)
        QFile::copy(first, folder + QStringLiteral("/Zasoby/slo-wo-%1.jpg").arg(i));
    QFile wav(folder + QStringLiteral("/Zasoby/slowo0.wav"));
    if (wav.open(QIODevice::WriteOnly))
        wav.write(QByteArray(44 + 22050, '\0'));
}

// Mean milliseconds of one presentation, over the first words of a bank.
double presentation(const QString& folder, int words) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    double perWord = 0;
    {
        RealProgram program;
        if (program.start()) {
            FileListBox* list = FOperacje->ui().FileListBox1;
            const int n = qMin(words, list->count());
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < n; ++i) {
                FOperacje->PrzygotujNowyWyraz();
                list->zaznacz(i);
                FOperacje->WyswietlajObrazek(list->tekst(i));
            }
            perWord = double(clock.nsecsElapsed()) / 1e6 / qMax(1, n);
        }
    }
    QDir::setCurrent(previous);
    return perWord;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: run_benchmarks <demo bank> <first_word> <bare_window>\n");
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    const QString firstWord = QString::fromLocal8Bit(argv[2]);
    const QString bare = QString::fromLocal8Bit(argv[3]);

    QTemporaryDir large;
    makeLargeBank(large.path(), 5000);

    std::printf("Start-up to the first word presented (median of %d runs)\n", Runs);
    const double bareMs = medianStartUp(bare, demo);
    const double demoMs = medianStartUp(firstWord, demo);
    const double largeMs = medianStartUp(firstWord, large.path());
    std::printf("  bare Qt program, one empty window  %8.1f ms\n", bareMs);
    std::printf("  MirovalPlus, demo bank (%3d words) %8.1f ms  (%+.1f ms)\n",
                int(QDir(demo + QStringLiteral("/Zasoby"))
                        .entryList({QStringLiteral("*.jpg")}, QDir::Files)
                        .size()),
                demoMs, demoMs - bareMs);
    std::printf("  MirovalPlus, 5,000 pictures        %8.1f ms  (%+.1f ms)\n", largeMs,
                largeMs - bareMs);

    std::printf("One presentation (picture load, layout, copy), mean\n");
    std::printf("  demo bank                          %8.2f ms\n", presentation(demo, 50));
    std::printf("  5,000 pictures, first 200          %8.2f ms\n", presentation(large.path(), 200));
    return 0;
}
