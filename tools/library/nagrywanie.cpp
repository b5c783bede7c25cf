// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "nagrywanie.h"

#include "nagrania.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace bank {

namespace {

SDL_AudioSpec SpecEdytora() {
    SDL_AudioSpec spec{};
    spec.freq = Czestotliwosc;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    spec.samples = 1024;
    return spec;
}

// Opens the default capture or output device in the editor's format (SDL
// converts to whatever the device takes) and starts it. The audio subsystem
// is counted by SDL: each open device holds one reference.
std::uint32_t OtworzUrzadzenie(bool nagrywanie, QString* blad) {
    SDL_SetMainReady();
    // SIGINT and SIGTERM stay the editor's: SDL would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec spec = SpecEdytora();
        if (const SDL_AudioDeviceID id =
                SDL_OpenAudioDevice(nullptr, nagrywanie ? 1 : 0, &spec, nullptr, 0)) {
            SDL_PauseAudioDevice(id, 0);
            return id;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // SDL's own reasons are technical English: the parent hears what to check.
    if (blad)
        *blad = nagrywanie ? QStringLiteral("nie znaleziono mikrofonu albo jest zajęty przez inny "
                                            "program; sprawdź, czy mikrofon jest podłączony")
                           : QStringLiteral("nie znaleziono głośników albo dźwięk jest zajęty "
                                            "przez inny program");
    return 0;
}

void ZamknijUrzadzenie(std::uint32_t& urzadzenie) {
    if (urzadzenie == 0)
        return;
    SDL_CloseAudioDevice(urzadzenie);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    urzadzenie = 0;
}

} // namespace

bool DekodujWav(const QByteArray& dane, Probki* probki) {
    // The editor hears a recording only when the program would play it, and
    // what the program would play of it.
    const QByteArray wav = WavDoDekodowania(dane);
    if (wav.isEmpty())
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    SDL_AudioSpec spec{};
    Uint8* bufor = nullptr;
    Uint32 dlugosc = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &bufor, &dlugosc))
        return false;
    const int ramka = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    bool dobre = ramka > 0 && dlugosc >= Uint32(ramka);
    if (dobre && probki) {
        SDL_AudioCVT cvt;
        const SDL_AudioSpec cel = SpecEdytora();
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, cel.format, cel.channels,
                              cel.freq) < 0) {
            dobre = false;
        } else {
            QByteArray robocze(qsizetype(dlugosc) * qMax(1, cvt.len_mult), Qt::Uninitialized);
            std::memcpy(robocze.data(), bufor, dlugosc);
            cvt.buf = reinterpret_cast<Uint8*>(robocze.data());
            cvt.len = int(dlugosc);
            if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
                dobre = false;
            const int bajty = cvt.needed ? cvt.len_cvt : int(dlugosc);
            probki->resize(bajty / 2);
            std::memcpy(probki->data(), robocze.constData(), size_t(probki->size()) * 2);
        }
    }
    SDL_FreeWAV(bufor);
    return dobre;
}

QByteArray ZapiszWav(const Probki& probki) {
    QByteArray dane;
    dane.reserve(probki.size() * 2);
    for (const std::int16_t p : probki) {
        dane += char(quint16(p) & 0xFF);
        dane += char(quint16(p) >> 8);
    }
    return ZlozWav({1, 1, Czestotliwosc, 16}, dane);
}

Probki Cisza(int ms) {
    return Probki(qsizetype(Czestotliwosc) * ms / 1000, 0);
}

Probki PrzytnijCisze(const Probki& probki, int prog, int margines) {
    const auto glosna = [prog](std::int16_t p) { return std::abs(int(p)) > prog; };
    const auto pierwsza = std::find_if(probki.begin(), probki.end(), glosna);
    if (pierwsza == probki.end())
        return {};
    const auto ostatnia = std::find_if(probki.rbegin(), probki.rend(), glosna);
    const qsizetype od = std::max<qsizetype>(0, (pierwsza - probki.begin()) - margines);
    const qsizetype po =
        std::min<qsizetype>(probki.size(), (probki.rend() - ostatnia) + qsizetype(margines));
    return probki.mid(od, po - od);
}

Nagrywarka::~Nagrywarka() {
    ZamknijUrzadzenie(m_urzadzenie);
}

double Poziom(const std::int16_t* probki, qsizetype liczba) {
    int szczyt = 0;
    for (qsizetype i = 0; i < liczba; ++i)
        szczyt = std::max(szczyt, std::abs(int(probki[i])));
    return std::min(1.0, szczyt / 32767.0);
}

double Decybele(double poziom) {
    return poziom <= 0 ? -90.0 : std::max(-90.0, 20.0 * std::log10(poziom));
}

QString KomunikatBrakuMikrofonu() {
    return QStringLiteral(
        "Nie widać żadnego mikrofonu. Podłącz mikrofon albo słuchawki z mikrofonem i kliknij "
        "„Nagraj” jeszcze raz. Bez mikrofonu brakujące nagrania może uzupełnić syntezator mowy.");
}

QString KomunikatNieczynnegoMikrofonu() {
    return QStringLiteral(
        "Mikrofonu nie da się włączyć. Sprawdź, czy jest dobrze podłączony i czy nie używa go "
        "teraz inny program (np. do rozmów wideo), a potem kliknij „Nagraj” jeszcze raz.");
}

bool Nagrywarka::zacznij(QString* blad) {
    ZamknijUrzadzenie(m_urzadzenie);
    m_probki.clear();
    QString bladSdl;
    m_urzadzenie = OtworzUrzadzenie(true, &bladSdl);
    if (m_urzadzenie != 0)
        return true;
    // The sound system's own words ("ALSA: Couldn't open audio device") mean
    // nothing to a parent: say whether a microphone is seen at all.
    int mikrofony = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mikrofony = SDL_GetNumAudioDevices(1);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    qWarning("Recording could not start: %s", qPrintable(bladSdl));
    if (blad)
        *blad = mikrofony > 0 ? KomunikatNieczynnegoMikrofonu() : KomunikatBrakuMikrofonu();
    return false;
}

double Nagrywarka::poziom() const {
    const qsizetype od = std::max<qsizetype>(0, m_probki.size() - OknoPoziomu);
    return Poziom(m_probki.constData() + od, m_probki.size() - od);
}

void Nagrywarka::odbierz() {
    if (m_urzadzenie == 0)
        return;
    std::int16_t bufor[4096];
    while (const Uint32 bajty = SDL_DequeueAudio(m_urzadzenie, bufor, sizeof bufor))
        m_probki.append(QList<std::int16_t>(bufor, bufor + bajty / 2));
}

Probki Nagrywarka::zakoncz() {
    if (m_urzadzenie != 0) {
        SDL_PauseAudioDevice(m_urzadzenie, 1);
        odbierz();
        ZamknijUrzadzenie(m_urzadzenie);
    }
    return std::exchange(m_probki, {});
}

Glosnik::~Glosnik() {
    ZamknijUrzadzenie(m_urzadzenie);
}

bool Glosnik::odtworz(const Probki& probki, QString* blad) {
    if (m_urzadzenie == 0 && (m_urzadzenie = OtworzUrzadzenie(false, blad)) == 0)
        return false;
    SDL_ClearQueuedAudio(m_urzadzenie);
    return SDL_QueueAudio(m_urzadzenie, probki.constData(), Uint32(probki.size() * 2)) == 0;
}

void Glosnik::zatrzymaj() {
    if (m_urzadzenie != 0)
        SDL_ClearQueuedAudio(m_urzadzenie);
}

bool Glosnik::gra() const {
    return m_urzadzenie != 0 && SDL_GetQueuedAudioSize(m_urzadzenie) > 0;
}

} // namespace bank
