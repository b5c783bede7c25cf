// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

// The sound device: one WAV at a time, a new play cutting off the one in
// progress. The program uses the SDL implementation (sdlsound.h); tests use a
// recording one.
class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing the file and returns at once; false when it cannot be played.
    virtual bool playAsync(const QString& path) = 0;
    // Plays the file to its end before returning; false when it cannot be played.
    virtual bool playSync(const QString& path) = 0;
    // The default beep, started at once.
    virtual void beep() = 0;
};
