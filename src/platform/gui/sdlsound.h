// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/sound.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

struct SdlFunctions;

// Sound through SDL's audio subsystem, opened once. SDL is not linked but
// loaded (platform/core/sdl.h) when the first sound service is made: a
// program that has made no sound yet has not loaded SDL, nor the many
// libraries SDL brings with it.
// When the library cannot be loaded, or lacks a function used here, the
// service is silent: every play fails and the beep is not heard; one line on
// standard error says so. When no device can be opened with the default
// driver, SDL's other drivers are tried and then the silent "dummy" one; one
// line on standard error says what failed, and the
// program runs on. A WAV is played when the one rule for recordings
// (OcenNagranie) allows it: SDL decodes the sound the rule counted
// (WavDoDekodowania), converts it to the device's
// format and queues it; a new play clears the queue, so it cuts off the old
// one. Anything else fails to play, and the caller beeps.
class SdlSound final : public SoundService {
public:
    // The library as the system's loader finds it.
    static constexpr const char* Library = "libSDL2-2.0.so.0";

    explicit SdlSound(const QString& library = QString::fromLatin1(Library));
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool playAsync(const QString& path) override;
    bool playSync(const QString& path) override;
    void beep() override;

    // The driver in use, empty when none could be opened at all (or SDL
    // could not be loaded).
    QString driver() const { return m_driver; }

private:
    bool open(const char* driver, QStringList& tried, QString& error);
    QByteArray decode(const QString& path) const;
    bool start(const QByteArray& samples);
    void waitUntilPlayed() const;

    const SdlFunctions* m_sdl = nullptr; // null when the library could not be loaded
    std::uint32_t m_device = 0;
    std::uint16_t m_format = 0;
    int m_channels = 0;
    int m_rate = 0;
    int m_bufferSamples = 0;
    QString m_driver;
};
