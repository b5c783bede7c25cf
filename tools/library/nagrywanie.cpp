// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "nagrywanie.h"

#include "nagrania.h"
#include "platform/core/sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace bank {

namespace {

// Turns WAV data into samples and back, trims and measures them, and records and plays them
// through SDL. Decoding, capture and playback share the one format set here, so samples pass
// between them without further conversion. Devices are opened without a callback, so sound moves
// through SDL's queues: Nagrywarka needs zacznij, then repeated odbierz calls, then zakoncz, while
// Glosnik queues a whole recording at once. A device number of 0 means closed, and each successful
// open is paired with one ZamknijUrzadzenie.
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
    QString bladBiblioteki;
    if (const SdlFunctions* sdl = ZaladujSdl(QString::fromLatin1(BibliotekaSdl), &bladBiblioteki)) {
        sdl->SetMainReady();
        // SIGINT and SIGTERM stay the editor's: SDL would swallow them.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
            const SDL_AudioSpec spec = SpecEdytora();
            if (const SDL_AudioDeviceID id =
                    sdl->OpenAudioDevice(nullptr, nagrywanie ? 1 : 0, &spec, nullptr, 0)) {
                sdl->PauseAudioDevice(id, 0);
                return id;
            }
            sdl->QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        qWarning("The sound library could not be loaded: %s", qPrintable(bladBiblioteki));
    }
    // SDL's own reasons are technical English: the parent hears what to check.
    if (blad)
        *blad = nagrywanie ? QStringLiteral("nie znaleziono mikrofonu albo jest zajęty przez inny "
                                            "program; sprawdź, czy mikrofon jest podłączony")
                           : QStringLiteral("nie znaleziono głośników albo dźwięk jest zajęty "
                                            "przez inny program");
    return 0;
}

// Only called with a device open, so SDL is loaded.
const SdlFunctions& Sdl() {
    return *ZaladujSdl();
}

void ZamknijUrzadzenie(std::uint32_t& urzadzenie) {
    if (urzadzenie == 0)
        return;
    Sdl().CloseAudioDevice(urzadzenie);
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    urzadzenie = 0;
}

} // namespace

bool DekodujWav(const QByteArray& dane, Probki* probki) {
    // The editor hears a recording only when the program would play it, and
    // what the program would play of it, decoded as the player decodes it.
    const SdlFunctions* sdl = ZaladujSdl();
    if (!sdl)
        return false;
    const SDL_AudioSpec cel = SpecEdytora();
    const QByteArray probkiEdytora = DekodujWavSdl(*sdl, dane, cel.format, cel.channels, cel.freq);
    if (probkiEdytora.size() < 2)
        return false;
    if (probki) {
        probki->resize(probkiEdytora.size() / 2);
        std::memcpy(probki->data(), probkiEdytora.constData(), size_t(probki->size()) * 2);
    }
    return true;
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
    // 300 ms gives 22050 * 300 / 1000 = 6615 samples. The cast keeps the product from overflowing
    // an int. The round brackets matter: braces would make a list of two samples.
    return Probki(qsizetype(Czestotliwosc) * ms / 1000, 0);
}

Probki PrzytnijCisze(const Probki& probki, int prog, int margines) {
    const auto glosna = [prog](std::int16_t p) { return std::abs(int(p)) > prog; };
    const auto pierwsza = std::find_if(probki.begin(), probki.end(), glosna);
    // Leaving here also guarantees that the backward search below finds a sample.
    if (pierwsza == probki.end())
        return {};
    const auto ostatnia = std::find_if(probki.rbegin(), probki.rend(), glosna);
    // With loud samples from index 100 to 499 and a margin of 50, od is 50 and po is 500 + 50 =
    // 550, so 500 samples are kept. Both ends are held within the recording when the margin
    // reaches past it.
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
    // The lowest sample, -32768, has a peak just above 32767, so the result is capped at 1. No
    // samples give 0.
    return std::min(1.0, szczyt / 32767.0);
}

double Decybele(double poziom) {
    // Zero is handled apart because its logarithm is minus infinity. A level of 0.5 gives about -6
    // dB, and a peak of one step, about -90.3, is raised to -90.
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
    const SdlFunctions* sdl = ZaladujSdl();
    if (sdl && sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mikrofony = sdl->GetNumAudioDevices(1);
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    qWarning("Recording could not start: %s", qPrintable(bladSdl));
    if (blad)
        *blad = mikrofony > 0 ? KomunikatNieczynnegoMikrofonu() : KomunikatBrakuMikrofonu();
    return false;
}

double Nagrywarka::poziom() const {
    // The window is 22050 / 20 = 1102 samples. A shorter take is measured whole, and an empty one
    // gives 0.
    const qsizetype od = std::max<qsizetype>(0, m_probki.size() - OknoPoziomu);
    return Poziom(m_probki.constData() + od, m_probki.size() - od);
}

void Nagrywarka::odbierz() {
    if (m_urzadzenie == 0)
        return;
    std::int16_t bufor[4096];
    while (const Uint32 bajty = Sdl().DequeueAudio(m_urzadzenie, bufor, sizeof bufor))
        m_probki.append(QList<std::int16_t>(bufor, bufor + bajty / 2));
}

Probki Nagrywarka::zakoncz() {
    if (m_urzadzenie != 0) {
        Sdl().PauseAudioDevice(m_urzadzenie, 1);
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
    Sdl().ClearQueuedAudio(m_urzadzenie);
    return Sdl().QueueAudio(m_urzadzenie, probki.constData(), Uint32(probki.size() * 2)) == 0;
}

void Glosnik::zatrzymaj() {
    if (m_urzadzenie != 0)
        Sdl().ClearQueuedAudio(m_urzadzenie);
}

bool Glosnik::gra() const {
    return m_urzadzenie != 0 && Sdl().GetQueuedAudioSize(m_urzadzenie) > 0;
}

} // namespace bank
