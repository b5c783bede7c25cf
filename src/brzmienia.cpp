// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "brzmienia.h"

#include "nagrania.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Czestotliwosc = 22050;

struct Nuta {
    double hz;       // at the start
    double hzKoniec; // at the end: a glide when it differs
    int ms;
    double glosnosc; // 0 to 1
};

void dopisz(QByteArray& dane, quint32 wartosc, int bajty) {
    for (int i = 0; i < bajty; ++i)
        dane.append(char((wartosc >> (8 * i)) & 0xff));
}

QByteArray Wav(const std::vector<Nuta>& nuty) {
    QByteArray probki;
    for (const Nuta& n : nuty) {
        const int liczba = Czestotliwosc * n.ms / 1000;
        double faza = 0;
        for (int i = 0; i < liczba; ++i) {
            const double t = double(i) / liczba;
            const double hz = n.hz + (n.hzKoniec - n.hz) * t;
            faza += 2 * std::numbers::pi * hz / Czestotliwosc;
            // A quick rise and a long fall, so that no note clicks.
            const double obwiednia = std::min(1.0, t * 20) * std::pow(1 - t, 1.5);
            // A little of the octave above makes the tone rounder than a bare sine.
            const double fala = 0.8 * std::sin(faza) + 0.2 * std::sin(2 * faza);
            const auto probka = qint16(std::lround(fala * obwiednia * n.glosnosc * 32767));
            dopisz(probki, quint16(probka), 2);
        }
    }
    return ZlozWav({1, 1, Czestotliwosc, 16}, probki);
}

} // namespace

QByteArray WavBrzmienia(Brzmienie brzmienie) {
    if (brzmienie == Brzmienie::Dobrze)
        return Wav({{784, 784, 110, 0.45}, {1047, 1047, 110, 0.45}, {1319, 1319, 220, 0.45}});
    return Wav({{330, 247, 280, 0.35}});
}

int DlugoscNagraniaMs(const QByteArray& wav) {
    const OcenaNagrania ocena = OcenNagranie(wav);
    if (!ocena.grywalne || ocena.czestotliwosc <= 0)
        return 0;
    return int(ocena.ramki * 1000 / ocena.czestotliwosc);
}
