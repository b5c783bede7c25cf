// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// What the benchmarks share: the generated bank of 5,000 pictures, made once
// and reused, and the median with its minimum and maximum.

#include "nagrania.h"
#include "wyrazy.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace bench {

struct Stats {
    double median = 0, min = 0, max = 0;
};

inline Stats stats(QList<double> v) {
    if (v.isEmpty())
        return {};
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

// A figure's line: its label, median, minimum and maximum.
inline void printStats(const char* label, const Stats& s, const char* unit, int width = 38) {
    std::printf("  %-*s %9.2f %-3s (min %9.2f, max %9.2f)\n", width, label, s.median, unit, s.min,
                s.max);
}

// The ratio of two programs' times in each round: a load that comes and goes
// touches both alike.
inline QList<double> ratios(const QList<double>& a, const QList<double>& b) {
    QList<double> r;
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        r << a[i] / b[i];
    return r;
}

// ---- The generated bank: made once, reused by later runs. ----

// Polish-looking syllables, Polish letters included.
inline QStringList syllablePool() {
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
inline QImage picture(std::mt19937& random) {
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
inline bool writeWav(const QString& path, double hertz, int ms) {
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
// Polish-looking words of one to five syllables, each once, each as its
// syllables: the same words every time for the same seed.
inline QList<QStringList> generatedWords(int count, std::mt19937& random) {
    const QStringList pool = syllablePool();
    std::uniform_int_distribution<qsizetype> pick(0, pool.size() - 1);
    std::discrete_distribution<int> length({0, 20, 35, 28, 12, 5}); // syllables per word
    QSet<QString> seen;
    QList<QStringList> words;
    while (words.size() < count) {
        QStringList parts;
        for (int i = 0, n = length(random); i < n; ++i)
            parts << pool[pick(random)];
        const QString word = wyrazy::Wyraz(parts.join(u'-'));
        if (seen.contains(word))
            continue;
        seen.insert(word);
        words << parts;
    }
    return words;
}

// Whether the folder holds a whole generated bank of `count` words already
// (its marker); when not, says so and makes the folders of a bank and the
// extra ones in it. False when a folder cannot be made.
inline bool bankMade(const QString& folder, int count, bool& made, const QStringList& extra = {}) {
    made = QFile::exists(folder + QStringLiteral("/.complete-%1").arg(count));
    if (made)
        return true;
    std::printf("Making a bank of %d pictures in %s (once)...\n", count, qPrintable(folder));
    std::fflush(stdout);
    const QDir dir(folder);
    for (const QString& sub : QStringList{"Zasoby", "Sylaby", "Sylabizacja"} + extra)
        if (!dir.mkpath(sub))
            return false;
    return true;
}

inline bool makeLargeBank(const QString& folder, int count) {
    const QString done = folder + QStringLiteral("/.complete-%1").arg(count);
    bool made = false;
    if (!bankMade(folder, count, made))
        return false;
    if (made)
        return true;
    QDir dir(folder);
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> pitch(150, 400);
    QSet<QString> syllables;
    for (const QStringList& parts : generatedWords(count, random)) {
        const QString divided = parts.join(u'-');
        const QString word = wyrazy::Wyraz(divided);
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

inline int pictureCount(const QString& bank) {
    return int(QDir(bank + QStringLiteral("/Zasoby"))
                   .entryList({QStringLiteral("*.jpg")}, QDir::Files)
                   .size());
}

} // namespace bench
