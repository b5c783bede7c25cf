// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "sdlsound.h"

#include "nagrania.h"
#include "pliki.h"

#include <QLibrary>
#include <QStringList>
#include <QThread>
#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

// SDL's functions used here, found in its library at run time. SDL.h gives
// their types and SDL's constants; nothing of SDL is linked.
#define MIROVAL_SDL_FUNCTIONS(F)                                                                   \
    F(SetMainReady)                                                                                \
    F(GetError)                                                                                    \
    F(GetNumAudioDrivers)                                                                          \
    F(GetAudioDriver)                                                                              \
    F(GetCurrentAudioDriver)                                                                       \
    F(AudioInit)                                                                                   \
    F(AudioQuit)                                                                                   \
    F(OpenAudioDevice)                                                                             \
    F(CloseAudioDevice)                                                                            \
    F(PauseAudioDevice)                                                                            \
    F(QueueAudio)                                                                                  \
    F(ClearQueuedAudio)                                                                            \
    F(GetQueuedAudioSize)                                                                          \
    F(BuildAudioCVT)                                                                               \
    F(ConvertAudio)                                                                                \
    F(RWFromConstMem)                                                                              \
    F(LoadWAV_RW)                                                                                  \
    F(FreeWAV)

struct SdlFunctions {
#define MIROVAL_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    MIROVAL_SDL_FUNCTIONS(MIROVAL_SDL_POINTER)
#undef MIROVAL_SDL_POINTER
};

namespace {

struct LoadedLibrary {
    SdlFunctions functions;
    QString error; // empty when every function was found
};

// Each library is loaded once and stays loaded: SDL keeps threads of its own
// while a device is open, and a second service finds it ready.
const LoadedLibrary& load(const QString& path) {
    static std::map<QString, LoadedLibrary> loaded;
    const auto found = loaded.find(path);
    if (found != loaded.end())
        return found->second;
    LoadedLibrary& result = loaded[path];
    QLibrary library(path);
    if (!library.load()) {
        result.error = library.errorString();
        return result;
    }
    SdlFunctions& f = result.functions;
#define MIROVAL_SDL_RESOLVE(name)                                                                  \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve("SDL_" #name));                    \
    if (!f.name && result.error.isEmpty())                                                         \
        result.error = QStringLiteral("%1 has no SDL_" #name).arg(path);
    MIROVAL_SDL_FUNCTIONS(MIROVAL_SDL_RESOLVE)
#undef MIROVAL_SDL_RESOLVE
    return result;
}

} // namespace

SdlSound::SdlSound(const QString& library) {
    const LoadedLibrary& loaded = load(library);
    if (!loaded.error.isEmpty()) {
        std::fprintf(stderr,
                     "mirovalplus: the sound library could not be loaded (%s); "
                     "the program runs without sound\n",
                     qPrintable(loaded.error));
        return;
    }
    m_sdl = &loaded.functions;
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
    if (m_device)
        m_sdl->CloseAudioDevice(m_device);
    m_sdl->AudioQuit();
}

bool SdlSound::open(const char* driver, QStringList& tried, QString& error) {
    QString label = driver ? QString::fromLatin1(driver) : QStringLiteral("default");
    m_sdl->AudioQuit();
    if (m_sdl->AudioInit(driver) != 0) {
        error = QStringLiteral("%1: %2").arg(label, QString::fromUtf8(m_sdl->GetError()));
        return false;
    }
    label = QString::fromLatin1(m_sdl->GetCurrentAudioDriver());
    tried << label;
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
    m_sdl->PauseAudioDevice(m_device, 0);
    return true;
}

QByteArray SdlSound::convert(const QByteArray& samples, std::uint16_t format, int channels,
                             int rate) const {
    // SDL_BuildAudioCVT keeps the whole sound (the audio stream drops its tail
    // when it resamples).
    // Only what the rule for recordings allows reaches here; the bounds
    // still guard SDL's 32-bit lengths, which overflow on absurd rate ratios.
    if (rate < MinCzestotliwosc || rate > MaxCzestotliwosc || channels < 1 || channels > MaxKanalow)
        return {};
    SDL_AudioCVT cvt;
    const int built = m_sdl->BuildAudioCVT(&cvt, format, Uint8(channels), rate, m_format,
                                           Uint8(m_channels), m_rate);
    if (built < 0)
        return {};
    if (built == 0)
        return samples;
    // The conversion works in place in a buffer len_mult times the input, and
    // its result must still fit SDL's int lengths.
    const qint64 worst = qMax<qint64>(qint64(samples.size()) * cvt.len_mult,
                                      qint64(std::ceil(samples.size() * cvt.len_ratio)));
    if (worst > std::numeric_limits<int>::max() / 2)
        return {};
    QByteArray buffer(samples.size() * cvt.len_mult, Qt::Uninitialized);
    std::memcpy(buffer.data(), samples.constData(), size_t(samples.size()));
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    cvt.len = int(samples.size());
    if (m_sdl->ConvertAudio(&cvt) != 0)
        return {};
    buffer.resize(cvt.len_cvt);
    return buffer;
}

QByteArray SdlSound::decode(const QString& path) const {
    QByteArray bytes;
    if (!CzytajZwyklyPlik(path, bytes))
        return {};
    // SDL decodes the frames the rule for recordings counted, under a header
    // whose lengths are exact.
    bytes = WavDoDekodowania(bytes);
    if (bytes.isEmpty())
        return {};
    SDL_RWops* rw = m_sdl->RWFromConstMem(bytes.constData(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!rw || !m_sdl->LoadWAV_RW(rw, 1, &spec, &data, &length))
        return {};
    const QByteArray samples(reinterpret_cast<const char*>(data), int(length));
    m_sdl->FreeWAV(data);
    return convert(samples, spec.format, spec.channels, spec.freq);
}

bool SdlSound::start(const QByteArray& samples) {
    if (m_device == 0 || samples.isEmpty())
        return false;
    m_sdl->ClearQueuedAudio(m_device);
    return m_sdl->QueueAudio(m_device, samples.constData(), Uint32(samples.size())) == 0;
}

void SdlSound::waitUntilPlayed() const {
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
    const int count = rate * 150 / 1000;
    QByteArray tone(count * int(sizeof(Sint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<Sint16*>(tone.data());
    for (int i = 0; i < count; ++i) {
        const double envelope = std::min({1.0, i / 400.0, (count - i) / 400.0});
        out[i] = Sint16(9000 * envelope * std::sin(2 * M_PI * 880.0 * i / rate));
    }
    start(convert(tone, AUDIO_S16SYS, 1, rate));
}
