// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// MirovalPlus benchmarks: what a user waits for, on a real X server.
//
//   run_benchmarks <demo bank> <large bank> <huge bank> <first_word> <bare_window>
//
// Starts its own Xvfb and ends it. Prints, for the demo bank, for a
// generated bank of 5,000 pictures (made in <large bank> on the first run)
// and for one of 50,000 pictures (made in <huge bank> on the first run):
// - the time from process start to the main window mapped and painted with
//   the first word on it, beside a bare Qt program that opens one window
//   with a line of text and beside the start straight into the puzzle window
//   on the demo bank (to its first paint), in interleaved rounds after a
//   warm-up round;
// - the peak resident memory once the first word is on screen;
// - the cost of one forward step through the real path.
// Figures are printed, never checked.

#include "largebank.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

using namespace bench;

constexpr int Rounds = 9;
constexpr int LargeBankSize = 5000;
constexpr int HugeBankSize = 50000;
constexpr int Steps = 40;

// An X server of the benchmark's own, on the first free display number.
class Xvfb {
public:
    Xvfb() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd 1: the server picks a free display and writes its number to stdout.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray out;
        while (!out.contains('\n') && m_server.waitForReadyRead(10000))
            out += m_server.readAllStandardOutput();
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok)
            m_display = QStringLiteral(":%1").arg(number);
    }
    ~Xvfb() {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// One run of a child program in a bank folder, on the benchmark's display.
struct Run {
    double readyMs = -1;   // process start to "ready"; -1 when it never came
    long peakKiB = 0;      // peak resident memory at "ready"
    QList<double> stepsMs; // the forward steps it was asked to take
};

Run runChild(const QString& program, const QStringList& arguments, const QString& folder,
             const QString& display, bool silent, const QProcessEnvironment& extra = {}) {
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (silent)
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    Run run;
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    while (run.readyMs < 0 && p.waitForReadyRead(60000)) {
        out += p.readAllStandardOutput();
        const qsizetype at = out.indexOf("ready ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            run.readyMs = double(clock.nsecsElapsed()) / 1e6;
            run.peakKiB = out.mid(at + 6, out.indexOf('\n', at) - at - 6).toLong();
        }
    }
    if (!p.waitForFinished(120000))
        p.kill();
    out += p.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("step "))
            run.stepsMs << line.mid(5).toDouble();
    return run;
}

// A file at `link` that is the file at `target`: a hard link, so that a bank
// of tens of thousands of files takes the room of a few; a copy where the
// file system allows no link.
bool sameFile(const QString& target, const QString& link) {
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
               0 ||
           QFile::copy(target, link);
}

// Fills the folder with a bank of `count` words laid out as makeLargeBank
// lays them out, but cheaply: its pictures are a few distinct ones and its
// recordings one, each file under every name. What the start does with a
// bank (reading the folder, ordering and judging the names, showing the
// list) depends on the names, not on what the files hold.
bool makeHugeBank(const QString& folder, int count) {
    const QString done = folder + QStringLiteral("/.complete-%1").arg(count);
    bool made = false;
    if (!bankMade(folder, count, made, {QStringLiteral("wzory")}))
        return false;
    if (made)
        return true;
    QDir dir(folder);
    std::mt19937 random(20261231);
    constexpr int Patterns = 8;
    QStringList pictures;
    for (int i = 0; i < Patterns; ++i) {
        pictures << dir.filePath(QStringLiteral("wzory/%1.jpg").arg(i));
        if (!picture(random).save(pictures.last(), "JPG", 80))
            return false;
    }
    const QString recording = dir.filePath(QStringLiteral("wzory/nagranie.wav"));
    if (!writeWav(recording, 220, 600))
        return false;
    QSet<QString> syllables;
    int n = 0;
    for (const QStringList& parts : generatedWords(count, random)) {
        const QString divided = parts.join(u'-');
        const QString word = wyrazy::Wyraz(divided);
        ++n;
        bool ok =
            sameFile(pictures[n % Patterns],
                     dir.filePath(QStringLiteral("Zasoby/%1.jpg").arg(divided))) &&
            sameFile(recording, dir.filePath(QStringLiteral("Zasoby/%1.wav").arg(word))) &&
            sameFile(recording, dir.filePath(QStringLiteral("Sylabizacja/%1.wav").arg(divided)));
        for (const QString& s : parts)
            if (!syllables.contains(s)) {
                syllables.insert(s);
                ok =
                    ok && sameFile(recording, dir.filePath(QStringLiteral("Sylaby/%1.wav").arg(s)));
            }
        if (!ok)
            return false;
    }
    QFile marker(done);
    return writeWav(dir.filePath(QStringLiteral("Sylaby/silence.wav")), 0, 300) &&
           marker.open(QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: run_benchmarks <demo bank> <large bank> <huge bank> "
                             "<first_word> <bare_window>\n");
        return 2;
    }
    // The children start in the banks' folders: every path is made absolute first.
    const auto absolute = [](const char* arg) {
        return QFileInfo(QString::fromLocal8Bit(arg)).absoluteFilePath();
    };
    const QString demo = absolute(argv[1]);
    const QString large = absolute(argv[2]);
    const QString huge = absolute(argv[3]);
    const QString firstWord = absolute(argv[4]);
    const QString bare = absolute(argv[5]);

    if (!makeLargeBank(large, LargeBankSize)) {
        std::fprintf(stderr, "run_benchmarks: cannot make the bank in %s\n", qPrintable(large));
        return 1;
    }
    if (!makeHugeBank(huge, HugeBankSize)) {
        std::fprintf(stderr, "run_benchmarks: cannot make the bank in %s\n", qPrintable(huge));
        return 1;
    }
    const Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "run_benchmarks: Xvfb could not be started\n");
        return 1;
    }

    // A computer of a class: its configuration names a class server that
    // cannot be reached (the program reaches it only after the first
    // paint), and its cache holds the teacher's published bank (the demo
    // bank) with a week's set on it, which the puzzle window plays.
    const QTemporaryDir classHome;
    QProcessEnvironment classEnv;
    {
        const QString h = classHome.path();
        const QString banks = h + QStringLiteral("/cache/mirovalplus/banki");
        QDir().mkpath(h + QStringLiteral("/config/mirovalplus"));
        QDir().mkpath(h + QStringLiteral("/data/mirovalplus"));
        QDir().mkpath(banks);
        const auto write = [](const QString& file, const QByteArray& text) {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        if (!write(h + QStringLiteral("/config/mirovalplus/mirovalplus.conf"),
                   "[klasa]\nserwer=host=" + QFile::encodeName(h) +
                       "/brak port=1 dbname=mirovalplus user=sala1\nklasa=2b\n") ||
            !write(h + QStringLiteral("/data/mirovalplus/tydzien-klasy.json"),
                   R"({"klasa": "2b", "bank": "demo", "opublikowany": "demo",)"
                   R"( "wyrazy": ["ry-ba.jpg", "ba-nan.jpg"]})") ||
            !write(banks + QStringLiteral("/.demo.suma"), QByteArray(64, 'a')) ||
            !QFile::link(demo, banks + QStringLiteral("/demo"))) {
            std::fprintf(stderr, "run_benchmarks: cannot make the class computer's home\n");
            return 1;
        }
        classEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/config"));
        classEnv.insert(QStringLiteral("XDG_CONFIG_DIRS"), h + QStringLiteral("/none"));
        classEnv.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/data"));
        classEnv.insert(QStringLiteral("XDG_CACHE_HOME"), h + QStringLiteral("/cache"));
    }

    struct Subject {
        const char* label;
        QString program;
        QString folder;
        QStringList arguments;
        QList<double> ms;
        QList<double> peakMiB;
        QProcessEnvironment env = {};
    };
    const QByteArray demoLabel =
        QStringLiteral("MirovalPlus, demo bank (%1 pictures)").arg(pictureCount(demo)).toUtf8();
    const QByteArray largeLabel =
        QStringLiteral("MirovalPlus, %1 pictures").arg(pictureCount(large)).toUtf8();
    const QByteArray hugeLabel =
        QStringLiteral("MirovalPlus, %1 pictures").arg(pictureCount(huge)).toUtf8();
    // The main window's subjects first, the demo bank's at 1.
    constexpr int Demo = 1, Large = 2, Huge = 3, Puzzles = 4, ClassPuzzles = 5;
    Subject subjects[] = {{"bare Qt program, a line of text", bare, demo, {}, {}, {}},
                          {demoLabel.constData(), firstWord, demo, {}, {}, {}},
                          {largeLabel.constData(), firstWord, large, {}, {}, {}},
                          {hugeLabel.constData(), firstWord, huge, {}, {}, {}},
                          {"puzzle window (--zagadki), demo bank",
                           firstWord,
                           demo,
                           {QStringLiteral("--zagadki")},
                           {},
                           {}},
                          {"puzzle window of a class's computer, published bank cached",
                           firstWord,
                           demo,
                           {QStringLiteral("--zagadki")},
                           {},
                           {},
                           classEnv}};
    const int SubjectCount = int(std::size(subjects));

    // Round 0 warms the caches and is not counted; each later round starts
    // with the next program so that none always runs first.
    for (int round = 0; round <= Rounds; ++round)
        for (int k = 0; k < SubjectCount; ++k) {
            Subject& s = subjects[(round + k) % SubjectCount];
            const Run run =
                runChild(s.program, s.arguments, s.folder, server.display(), false, s.env);
            if (run.readyMs < 0) {
                std::fprintf(stderr, "run_benchmarks: %s never became ready\n", s.label);
                return 1;
            }
            if (round > 0) {
                s.ms << run.readyMs;
                s.peakMiB << double(run.peakKiB) / 1024;
            }
        }

    std::printf("Xvfb %s; median, minimum and maximum of %d interleaved rounds after a warm-up\n",
                qPrintable(server.display()), Rounds);
    std::printf("Start to the window mapped and painted: the main window with the first word "
                "on it, or the puzzle window\n");
    for (const Subject& s : subjects)
        printStats(s.label, stats(s.ms), "ms");
    std::printf("The same, as ratios taken round by round\n");
    printStats("demo bank / bare window (goal 1.2)",
               stats(ratios(subjects[Demo].ms, subjects[0].ms)), "x");
    printStats("5,000 pictures / demo bank (goal 2)",
               stats(ratios(subjects[Large].ms, subjects[Demo].ms)), "x");
    printStats("50,000 pictures / demo bank (goal 2)",
               stats(ratios(subjects[Huge].ms, subjects[Demo].ms)), "x");
    printStats("puzzle window / main window (goal 1.5)",
               stats(ratios(subjects[Puzzles].ms, subjects[Demo].ms)), "x");
    printStats("class computer's puzzle window / puzzle window at home (goal 1)",
               stats(ratios(subjects[ClassPuzzles].ms, subjects[Puzzles].ms)), "x");

    std::printf("Peak resident memory with the first word on screen\n");
    for (const Subject& s : subjects)
        printStats(s.label, stats(s.peakMiB), "MiB");

    std::printf("One forward step: click handler, draw, presentation, copies, paint "
                "(%d steps)\n",
                Steps);
    for (int i = Demo; i <= Huge; ++i) {
        const Run run =
            runChild(subjects[i].program, {QStringLiteral("--steps"), QString::number(Steps)},
                     subjects[i].folder, server.display(), true);
        printStats(subjects[i].label, stats(run.stepsMs), "ms");
    }
    return 0;
}
