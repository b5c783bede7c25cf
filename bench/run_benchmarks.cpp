// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// MirovalPlus benchmarks: what a user waits for, on a real X server.
//
//   run_benchmarks <demo bank> <large bank> <first_word> <bare_window>
//
// Starts its own Xvfb and ends it. Prints, for the demo bank and for a
// generated bank of 5,000 pictures (made in <large bank> on the first run):
// - the time from process start to the main window mapped and painted with
//   the first word on it, beside a bare Qt program that opens one window
//   with a line of text and beside the start straight into the puzzle window
//   on the demo bank (to its first paint), in interleaved rounds after a
//   warm-up round;
// - the peak resident memory once the first word is on screen;
// - the cost of one forward step through the real path.
// Figures are printed, never checked.

#include "nagrania.h"
#include "wyrazy.h"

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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>

namespace {

constexpr int Rounds = 9;
constexpr int LargeBankSize = 5000;
constexpr int Steps = 40;

struct Stats {
    double median = 0, min = 0, max = 0;
};

Stats stats(QList<double> v) {
    if (v.isEmpty())
        return {};
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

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
             const QString& display, bool silent) {
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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

// ---- The generated bank: made once, reused by later runs. ----

// Polish-looking syllables, Polish letters included.
QStringList syllablePool() {
    const QStringList onsets = {
        QStringLiteral("b"),  QStringLiteral("c"),  QStringLiteral("d"),  QStringLiteral("f"),
        QStringLiteral("g"),  QStringLiteral("h"),  QStringLiteral("j"),  QStringLiteral("k"),
        QStringLiteral("l"),  QStringLiteral("ł"),  QStringLiteral("m"),  QStringLiteral("n"),
        QStringLiteral("p"),  QStringLiteral("r"),  QStringLiteral("s"),  QStringLiteral("t"),
        QStringLiteral("w"),  QStringLiteral("z"),  QStringLiteral("ś"),  QStringLiteral("ż"),
        QStringLiteral("ź"),  QStringLiteral("ć"),  QStringLiteral("ch"), QStringLiteral("cz"),
        QStringLiteral("sz"), QStringLiteral("rz"), QStringLiteral("dz"), QStringLiteral("kr"),
        QStringLiteral("pr"), QStringLiteral("st")};
    const QStringList vowels = {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("i"),
                                QStringLiteral("o"), QStringLiteral("u"), QStringLiteral("y"),
                                QStringLiteral("ą"), QStringLiteral("ę"), QStringLiteral("ó")};
    const QStringList codas = {QString(),           QString(),           QString(),
                               QStringLiteral("n"), QStringLiteral("k"), QStringLiteral("sz"),
                               QStringLiteral("ń"), QStringLiteral("ł")};
    QStringList pool;
    for (const QString& o : onsets)
        for (const QString& v : vowels)
            for (const QString& c : codas)
                if (!pool.contains(o + v + c))
                    pool << o + v + c;
    return pool;
}

// A picture like a drawn word picture: a light background and a few
// overlapping coloured shapes, different for every word.
QImage picture(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255), light(200, 255), count(3, 7);
    std::uniform_int_distribution<int> x(0, 434), y(0, 343), extent(40, 220), kind(0, 2);
    QImage image(435, 344, QImage::Format_RGB32);
    image.fill(QColor(light(random), light(random), light(random)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0, n = count(random); i < n; ++i) {
        const QColor colour(byte(random), byte(random), byte(random));
        painter.setBrush(colour);
        painter.setPen(QPen(colour.darker(160), 3));
        const QRect r(x(random) - 60, y(random) - 60, extent(random), extent(random));
        switch (kind(random)) {
        case 0:
            painter.drawEllipse(r);
            break;
        case 1:
            painter.drawRoundedRect(r, 18, 18);
            break;
        default: {
            QPainterPath path;
            path.moveTo(r.center().x(), r.top());
            path.lineTo(r.right(), r.bottom());
            path.lineTo(r.left(), r.bottom());
            path.closeSubpath();
            painter.drawPath(path);
        }
        }
    }
    return image;
}

// A short mono recording: a tone of the given pitch and length.
bool writeWav(const QString& path, double hertz, int ms) {
    constexpr int Rate = 22050;
    const int samples = Rate * ms / 1000;
    QByteArray sound;
    QDataStream out(&sound, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        out << qint16(6000 * std::sin(2 * M_PI * hertz * i / Rate));
    const QByteArray wav = ZlozWav({1, 1, Rate, 16}, sound);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// Fills the folder with a bank of `count` words: a picture and a recording of
// the word in Zasoby, the word in syllables in Sylabizacja, every syllable in
// Sylaby. A folder that already holds a whole bank is kept as it is.
bool makeLargeBank(const QString& folder, int count) {
    const QString done = folder + QStringLiteral("/.complete-%1").arg(count);
    if (QFile::exists(done))
        return true;
    std::printf("Making a bank of %d pictures in %s (once)...\n", count, qPrintable(folder));
    std::fflush(stdout);
    QDir dir(folder);
    for (const char* sub : {"Zasoby", "Sylaby", "Sylabizacja"})
        if (!dir.mkpath(QString::fromLatin1(sub)))
            return false;
    std::mt19937 random(20261216);
    const QStringList pool = syllablePool();
    std::uniform_int_distribution<qsizetype> pick(0, pool.size() - 1);
    std::discrete_distribution<int> length({0, 20, 35, 28, 12, 5}); // syllables per word
    std::uniform_real_distribution<double> pitch(150, 400);
    QSet<QString> words, syllables;
    while (words.size() < count) {
        QStringList parts;
        for (int i = 0, n = length(random); i < n; ++i)
            parts << pool[pick(random)];
        const QString divided = parts.join(u'-');
        const QString word = wyrazy::Wyraz(divided);
        if (words.contains(word))
            continue;
        words.insert(word);
        bool ok = picture(random).save(dir.filePath(QStringLiteral("Zasoby/%1.jpg").arg(divided)),
                                       "JPG", 90) &&
                  writeWav(dir.filePath(QStringLiteral("Zasoby/%1.wav").arg(word)), pitch(random),
                           300 + 150 * int(parts.size())) &&
                  writeWav(dir.filePath(QStringLiteral("Sylabizacja/%1.wav").arg(divided)),
                           pitch(random), 450 * int(parts.size()));
        for (const QString& s : parts)
            if (!syllables.contains(s)) {
                syllables.insert(s);
                ok = ok && writeWav(dir.filePath(QStringLiteral("Sylaby/%1.wav").arg(s)),
                                    pitch(random), 250);
            }
        if (!ok)
            return false;
    }
    QFile marker(done);
    return writeWav(dir.filePath(QStringLiteral("Sylaby/silence.wav")), 0, 300) &&
           marker.open(QIODevice::WriteOnly);
}

int pictureCount(const QString& bank) {
    return int(QDir(bank + QStringLiteral("/Zasoby"))
                   .entryList({QStringLiteral("*.jpg")}, QDir::Files)
                   .size());
}

void printStats(const char* label, const Stats& s, const char* unit) {
    std::printf("  %-38s %8.2f %-3s (min %8.2f, max %8.2f)\n", label, s.median, unit, s.min, s.max);
}

// The ratio of two programs' times in each round: a load that comes and goes
// touches both alike.
QList<double> ratios(const QList<double>& a, const QList<double>& b) {
    QList<double> r;
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        r << a[i] / b[i];
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: run_benchmarks <demo bank> <large bank> <first_word> <bare_window>\n");
        return 2;
    }
    // The children start in the banks' folders: every path is made absolute first.
    const auto absolute = [](const char* arg) {
        return QFileInfo(QString::fromLocal8Bit(arg)).absoluteFilePath();
    };
    const QString demo = absolute(argv[1]);
    const QString large = absolute(argv[2]);
    const QString firstWord = absolute(argv[3]);
    const QString bare = absolute(argv[4]);

    if (!makeLargeBank(large, LargeBankSize)) {
        std::fprintf(stderr, "run_benchmarks: cannot make the bank in %s\n", qPrintable(large));
        return 1;
    }
    const Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "run_benchmarks: Xvfb could not be started\n");
        return 1;
    }

    struct Subject {
        const char* label;
        QString program;
        QString folder;
        QStringList arguments;
        QList<double> ms;
        QList<double> peakMiB;
    };
    const QByteArray demoLabel =
        QStringLiteral("MirovalPlus, demo bank (%1 pictures)").arg(pictureCount(demo)).toUtf8();
    const QByteArray largeLabel =
        QStringLiteral("MirovalPlus, %1 pictures").arg(pictureCount(large)).toUtf8();
    Subject subjects[] = {{"bare Qt program, a line of text", bare, demo, {}, {}, {}},
                          {demoLabel.constData(), firstWord, demo, {}, {}, {}},
                          {largeLabel.constData(), firstWord, large, {}, {}, {}},
                          {"puzzle window (--zagadki), demo bank",
                           firstWord,
                           demo,
                           {QStringLiteral("--zagadki")},
                           {},
                           {}}};
    const int SubjectCount = int(std::size(subjects));

    // Round 0 warms the caches and is not counted; each later round starts
    // with the next program so that none always runs first.
    for (int round = 0; round <= Rounds; ++round)
        for (int k = 0; k < SubjectCount; ++k) {
            Subject& s = subjects[(round + k) % SubjectCount];
            const Run run = runChild(s.program, s.arguments, s.folder, server.display(), false);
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
    printStats("demo bank / bare window (goal 1.2)", stats(ratios(subjects[1].ms, subjects[0].ms)),
               "x");
    printStats("5,000 pictures / demo bank (goal 2)", stats(ratios(subjects[2].ms, subjects[1].ms)),
               "x");
    printStats("puzzle window / main window (goal 1.5)",
               stats(ratios(subjects[3].ms, subjects[1].ms)), "x");

    std::printf("Peak resident memory with the first word on screen\n");
    for (const Subject& s : subjects)
        printStats(s.label, stats(s.peakMiB), "MiB");

    std::printf("One forward step: click handler, draw, presentation, copies, paint "
                "(%d steps)\n",
                Steps);
    for (int i = 1; i <= 2; ++i) {
        const Run run =
            runChild(subjects[i].program, {QStringLiteral("--steps"), QString::number(Steps)},
                     subjects[i].folder, server.display(), true);
        printStats(subjects[i].label, stats(run.stepsMs), "ms");
    }
    return 0;
}
