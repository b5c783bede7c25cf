// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Recordings of the bank editor: WAV files read the way the program's SDL
// player reads them, written as 16-bit mono PCM, recorded from the microphone
// through SDL's capture and played back, with the silence around a recording
// trimmed away.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace bank {

// Every recording the editor makes: 16-bit mono at the rate espeak-ng speaks at.
inline constexpr int Czestotliwosc = 22050;
using Probki = QList<std::int16_t>;

// Whether the program would play the WAV data (OcenNagranie) and SDL decodes
// what it would play (WavDoDekodowania), and those samples converted to the
// editor's format when asked for. Reads any recording, espeak-ng's too.
bool DekodujWav(const QByteArray& dane, Probki* probki = nullptr);
QByteArray ZapiszWav(const Probki& probki);
Probki Cisza(int ms);

// Cuts the quiet start and end of a recording: everything before the first
// and after the last sample louder than the threshold, keeping a margin of
// samples on either side. A recording with nothing louder becomes empty.
Probki PrzytnijCisze(const Probki& probki, int prog, int margines);
// The threshold and margin the editor trims with.
inline constexpr int ProgCiszy = 600;
inline constexpr int MarginesCiszy = Czestotliwosc * 40 / 1000;
// A take stops by itself at this length.
inline constexpr int NajdluzszeNagranieMs = 15000;

// How loud a stretch of samples is: its peak, 0 for silence and 1 for the
// loudest sample 16 bits hold; and that figure in decibels below full scale
// (0 dBFS at the top, -90 for silence).
double Poziom(const std::int16_t* probki, qsizetype liczba);
double Decybele(double poziom);
// The stretch the live level looks at: the latest 50 ms.
inline constexpr int OknoPoziomu = Czestotliwosc / 20;

// What the editor tells a parent when there is no microphone to record from,
// or the one there is cannot be opened (instead of the sound system's text).
QString KomunikatBrakuMikrofonu();
QString KomunikatNieczynnegoMikrofonu();

// Records from SDL's default capture device (or the one SDL_AUDIODRIVER
// gives: "disk" reads SDL_DISKAUDIOFILEIN). Samples arrive through odbierz(),
// called while recording, and zakoncz(), which closes the device.
class Nagrywarka {
public:
    Nagrywarka() = default;
    ~Nagrywarka();
    Nagrywarka(const Nagrywarka&) = delete;
    Nagrywarka& operator=(const Nagrywarka&) = delete;

    // On failure *blad is one of the two messages above.
    bool zacznij(QString* blad = nullptr);
    void odbierz();
    // The live level: the peak of the latest samples received (OknoPoziomu).
    double poziom() const;
    Probki zakoncz();
    // Closes the device and gives the take without its silent ends.
    Probki zakonczBezCiszy() { return PrzytnijCisze(zakoncz(), ProgCiszy, MarginesCiszy); }
    bool nagrywa() const { return m_urzadzenie != 0; }
    qsizetype liczbaProbek() const { return m_probki.size(); }
    // Whether the take has reached the longest a take may be.
    bool pelne() const {
        return m_probki.size() >= qsizetype(Czestotliwosc) * NajdluzszeNagranieMs / 1000;
    }

private:
    std::uint32_t m_urzadzenie = 0;
    Probki m_probki;
};

// Plays one recording at a time on SDL's default output device.
class Glosnik {
public:
    Glosnik() = default;
    ~Glosnik();
    Glosnik(const Glosnik&) = delete;
    Glosnik& operator=(const Glosnik&) = delete;

    bool odtworz(const Probki& probki, QString* blad = nullptr);
    void zatrzymaj();
    bool gra() const;

private:
    std::uint32_t m_urzadzenie = 0;
};

} // namespace bank
