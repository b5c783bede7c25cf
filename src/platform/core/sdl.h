// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The one place that knows SDL: its library is not linked but loaded the
// first time it is asked for, so that a program that has made no sound has
// not loaded SDL nor the many libraries SDL brings with it. The program's
// sound service and the bank editor's recorder both take SDL from here, and
// both decode and convert recordings through DekodujWavSdl.

#include <QByteArray>
#include <QString>
#include <SDL.h>
#include <cstdint>

// SDL's functions used, found in its library at run time. SDL.h gives their
// types and SDL's constants.
#define MIROVAL_SDL_FUNCTIONS(F)                                                                   \
    F(SetMainReady)                                                                                \
    F(SetHint)                                                                                     \
    F(GetError)                                                                                    \
    F(InitSubSystem)                                                                               \
    F(QuitSubSystem)                                                                               \
    F(GetNumAudioDrivers)                                                                          \
    F(GetAudioDriver)                                                                              \
    F(GetCurrentAudioDriver)                                                                       \
    F(GetNumAudioDevices)                                                                          \
    F(AudioInit)                                                                                   \
    F(AudioQuit)                                                                                   \
    F(OpenAudioDevice)                                                                             \
    F(CloseAudioDevice)                                                                            \
    F(PauseAudioDevice)                                                                            \
    F(QueueAudio)                                                                                  \
    F(DequeueAudio)                                                                                \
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

// The library as the system's loader finds it.
inline constexpr const char* BibliotekaSdl = "libSDL2-2.0.so.0";

// SDL's functions from the library at that path, loaded once and kept
// loaded (SDL keeps threads of its own while a device is open); null when
// the library cannot be loaded or lacks a function, and then *blad says why
// (in English, for standard error).
const SdlFunctions* ZaladujSdl(const QString& biblioteka = QString::fromLatin1(BibliotekaSdl),
                               QString* blad = nullptr);

// Samples in one format converted to another, the whole sound kept; empty
// when SDL cannot convert them, for a rate or channels the rule for
// recordings does not allow, and when the result would not fit SDL's
// lengths.
QByteArray PrzeliczSdl(const SdlFunctions& sdl, const QByteArray& probki, std::uint16_t format,
                       int kanaly, int czestotliwosc, std::uint16_t celFormat, int celKanaly,
                       int celCzestotliwosc);

// WAV data the rule for recordings allows (OcenNagranie), decoded by SDL from
// the frames the rule counted (WavDoDekodowania) and converted to the format
// given; empty when it cannot be played.
QByteArray DekodujWavSdl(const SdlFunctions& sdl, const QByteArray& wav, std::uint16_t celFormat,
                         int celKanaly, int celCzestotliwosc);
