// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/core/sdl.h"

#include "nagrania.h"

#include <QLibrary>
#include <QMutex>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace {

struct ZaladowanaBiblioteka {
    SdlFunctions funkcje;
    QString blad; // empty when every function was found
};

} // namespace

const SdlFunctions* ZaladujSdl(const QString& biblioteka, QString* blad) {
    // The editor's recorder may ask from another thread than the window's.
    static QMutex zamek;
    static std::map<QString, ZaladowanaBiblioteka> zaladowane;
    const QMutexLocker blokada(&zamek);
    auto znaleziona = zaladowane.find(biblioteka);
    if (znaleziona == zaladowane.end()) {
        ZaladowanaBiblioteka& wynik = zaladowane[biblioteka];
        QLibrary lib(biblioteka);
        if (!lib.load()) {
            wynik.blad = lib.errorString();
        } else {
            SdlFunctions& f = wynik.funkcje;
#define MIROVAL_SDL_RESOLVE(name)                                                                  \
    f.name = reinterpret_cast<decltype(f.name)>(lib.resolve("SDL_" #name));                        \
    if (!f.name && wynik.blad.isEmpty())                                                           \
        wynik.blad = QStringLiteral("%1 has no SDL_" #name).arg(biblioteka);
            MIROVAL_SDL_FUNCTIONS(MIROVAL_SDL_RESOLVE)
#undef MIROVAL_SDL_RESOLVE
        }
        znaleziona = zaladowane.find(biblioteka);
    }
    if (!znaleziona->second.blad.isEmpty()) {
        if (blad)
            *blad = znaleziona->second.blad;
        return nullptr;
    }
    return &znaleziona->second.funkcje;
}

QByteArray PrzeliczSdl(const SdlFunctions& sdl, const QByteArray& probki, std::uint16_t format,
                       int kanaly, int czestotliwosc, std::uint16_t celFormat, int celKanaly,
                       int celCzestotliwosc) {
    // SDL_BuildAudioCVT keeps the whole sound (the audio stream drops its
    // tail when it resamples). Only what the rule for recordings allows
    // reaches here; the bounds still guard SDL's 32-bit lengths, which
    // overflow on absurd rate ratios.
    if (czestotliwosc < MinCzestotliwosc || czestotliwosc > MaxCzestotliwosc || kanaly < 1 ||
        kanaly > MaxKanalow)
        return {};
    SDL_AudioCVT cvt;
    const int zbudowany = sdl.BuildAudioCVT(&cvt, format, Uint8(kanaly), czestotliwosc, celFormat,
                                            Uint8(celKanaly), celCzestotliwosc);
    if (zbudowany < 0)
        return {};
    if (zbudowany == 0)
        return probki;
    // The conversion works in place in a buffer len_mult times the input,
    // and its result must still fit SDL's int lengths.
    const qint64 najwiecej = qMax<qint64>(qint64(probki.size()) * cvt.len_mult,
                                          qint64(std::ceil(probki.size() * cvt.len_ratio)));
    if (najwiecej > std::numeric_limits<int>::max() / 2)
        return {};
    QByteArray bufor(probki.size() * cvt.len_mult, Qt::Uninitialized);
    std::memcpy(bufor.data(), probki.constData(), size_t(probki.size()));
    cvt.buf = reinterpret_cast<Uint8*>(bufor.data());
    cvt.len = int(probki.size());
    if (sdl.ConvertAudio(&cvt) != 0)
        return {};
    bufor.resize(cvt.len_cvt);
    return bufor;
}

QByteArray DekodujWavSdl(const SdlFunctions& sdl, const QByteArray& wav, std::uint16_t celFormat,
                         int celKanaly, int celCzestotliwosc) {
    // SDL decodes the frames the rule for recordings counted, under a header
    // whose lengths are exact.
    const QByteArray dokladny = WavDoDekodowania(wav);
    if (dokladny.isEmpty())
        return {};
    SDL_RWops* rw = sdl.RWFromConstMem(dokladny.constData(), int(dokladny.size()));
    SDL_AudioSpec spec{};
    Uint8* dane = nullptr;
    Uint32 dlugosc = 0;
    if (!rw || !sdl.LoadWAV_RW(rw, 1, &spec, &dane, &dlugosc))
        return {};
    const QByteArray probki(reinterpret_cast<const char*>(dane), qsizetype(dlugosc));
    sdl.FreeWAV(dane);
    const int ramka = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (ramka <= 0 || probki.size() < ramka)
        return {};
    return PrzeliczSdl(sdl, probki, spec.format, spec.channels, spec.freq, celFormat, celKanaly,
                       celCzestotliwosc);
}
