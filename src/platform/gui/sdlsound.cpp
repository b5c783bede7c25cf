// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "sdlsound.h"

#include "platform/core/sdl.h"
#include "pliki.h"

#include <QStringList>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <cstring>

// Tries the driver SDL prefers, then the others it lists, then the silent one, and stops at the
// first that opens. A failure is never thrown: without a device the object stays usable and its
// play methods return false.
SdlSound::SdlSound(const QString& library) {
    QString failure;
    m_sdl = ZaladujSdl(library, &failure);
    if (!m_sdl) {
        std::fprintf(stderr,
                     "mirovalplus: the sound library could not be loaded (%s); "
                     "the program runs without sound\n",
                     qPrintable(failure));
        return;
    }
    // SDL expects to be told that the program has its own main() before it is initialised.
    m_sdl->SetMainReady();
    QStringList failures;
    QStringList tried; // drivers already tried, so that none is tried twice
    QString error;
    // The driver SDL picks by itself (or the one SDL_AUDIODRIVER names) first.
    if (open(nullptr, tried, error))
        return;
    failures << error;
    const int count = m_sdl->GetNumAudioDrivers();
    for (int i = 0; i < count; ++i) {
        const char* name = m_sdl->GetAudioDriver(i);
        // The dummy and disk drivers open without a sound being heard, so they must not win over a
        // real device later in the list. The dummy one is kept as the last resort below.
        if (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0 ||
            tried.contains(QString::fromLatin1(name)))
            continue;
        if (open(name, tried, error))
            break;
        failures << error;
    }
    if (m_device == 0 && !open("dummy", tried, error))
        failures << error;
    std::fprintf(stderr, "mirovalplus: no sound device could be opened (%s); %s\n",
                 qPrintable(failures.join(QStringLiteral("; "))),
                 m_device
                     ? qPrintable(QStringLiteral("playing silently through \"%1\"").arg(m_driver))
                     : "the program runs without sound");
}

SdlSound::~SdlSound() {
    if (!m_sdl)
        return;
    // The device is closed before the audio system under it. AudioQuit() runs even without a
    // device, since a driver may have started and then failed to open one.
    if (m_device)
        m_sdl->CloseAudioDevice(m_device);
    m_sdl->AudioQuit();
}

bool SdlSound::open(const char* driver, QStringList& tried, QString& error) {
    QString label = driver ? QString::fromLatin1(driver) : QStringLiteral("default");
    // Shuts down the driver left running by an earlier attempt whose device did not open.
    m_sdl->AudioQuit();
    if (m_sdl->AudioInit(driver) != 0) {
        error = QStringLiteral("%1: %2").arg(label, QString::fromUtf8(m_sdl->GetError()));
        return false;
    }
    // Replaces "default" by the name of the driver SDL chose, so that the constructor's loop skips
    // it if its device fails to open.
    label = QString::fromLatin1(m_sdl->GetCurrentAudioDriver());
    tried << label;
    // Only a wish: with SDL_AUDIO_ALLOW_ANY_CHANGE the device may answer with other values, and
    // those in have are the ones kept for converting sounds. The callback stays null, which
    // QueueAudio() requires.
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0) {
        error = QStringLiteral("%1: %2").arg(label, QString::fromUtf8(m_sdl->GetError()));
        return false;
    }
    m_format = have.format;
    m_channels = have.channels;
    m_rate = have.freq;
    m_bufferSamples = have.samples;
    m_driver = label;
    // SDL opens a device paused; without this, queued samples would never play and
    // waitUntilPlayed() would not end.
    m_sdl->PauseAudioDevice(m_device, 0);
    return true;
}

// The samples come out in the device's own format, channels and rate. A file that cannot be read
// gives an empty array, which start() refuses.
QByteArray SdlSound::decode(const QString& path) const {
    QByteArray bytes;
    if (!CzytajZwyklyPlik(path, bytes))
        return {};
    return DekodujWavSdl(*m_sdl, bytes, m_format, m_channels, m_rate);
}

bool SdlSound::start(const QByteArray& samples) {
    if (m_device == 0 || samples.isEmpty())
        return false;
    // A new sound replaces what is still queued instead of waiting behind it.
    m_sdl->ClearQueuedAudio(m_device);
    return m_sdl->QueueAudio(m_device, samples.constData(), Uint32(samples.size())) == 0;
}

void SdlSound::waitUntilPlayed() const {
    // Needs an open device, which playSync() has made sure of, and holds the calling thread. The
    // extra wait after the loop is one buffer plus 5 ms: 1024 samples at 44100 Hz give 23 + 5 = 28
    // ms.
    while (m_sdl->GetQueuedAudioSize(m_device) > 0)
        QThread::msleep(2);
    // The last piece is still in the device's buffer when the queue runs dry.
    QThread::msleep(unsigned(1000 * m_bufferSamples / qMax(1, m_rate)) + 5);
}

// Without a device (SDL not loaded, or no driver at all) nothing is decoded.
bool SdlSound::playAsync(const QString& path) {
    return m_device != 0 && start(decode(path));
}

bool SdlSound::playSync(const QString& path) {
    if (m_device == 0 || !start(decode(path)))
        return false;
    waitUntilPlayed();
    return true;
}

void SdlSound::beep() {
    if (m_device == 0)
        return;
    // A short tone with soft edges, made at the device's rate and converted like a file.
    const int rate = 44100;
    // 150 ms, which is 6615 samples. The array is not initialised, so the loop has to write every
    // one of them.
    const int count = rate * 150 / 1000;
    QByteArray tone(count * int(sizeof(Sint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<Sint16*>(tone.data());
    for (int i = 0; i < count; ++i) {
        // Rises over the first 400 samples (about 9 ms) and falls over the last 400, to avoid
        // clicks: sample 200 has half the volume, sample 3000 the full one.
        const double envelope = std::min({1.0, i / 400.0, (count - i) / 400.0});
        out[i] = Sint16(9000 * envelope * std::sin(2 * M_PI * 880.0 * i / rate));
    }
    // Returns without waiting for the tone, which, like any sound, replaces the queued one.
    start(PrzeliczSdl(*m_sdl, tone, AUDIO_S16SYS, 1, rate, m_format, m_channels, m_rate));
}
