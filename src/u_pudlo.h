// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

class SoundService;
class Timer;

// The program's single sound player. A recording is played through a copy of
// it under a fixed ASCII name (see KopiaDoOdtworzenia), at once or when the
// delay timer next ticks; a new play cuts off the one in progress. A recording
// that cannot be played gives the default beep.
class TMediaPlayerSki {
public:
    TMediaPlayerSki(SoundService& dzwiek, Timer& timerOpozniacz);

    const QString& nazwaPliku() const { return NazwaPliku; }
    void setNazwaPliku(const QString& nazwa) { NazwaPliku = nazwa; }
    bool zOpoznieniem() const { return ZOpoznieniem; }
    void setZOpoznieniem(bool opoznienie) { ZOpoznieniem = opoznienie; }
    const QString& nazwaKopii() const { return NazwaKopii; }

    // Plays the file now, or arms the delay timer when the delay flag is set
    // (a timer already running is not restarted).
    void Graj();
    // Copies and plays the file, then stops the delay timer; the timer's tick
    // runs this. With no file named there is nothing to play and no beep.
    void GrajTeraz();

private:
    SoundService& m_dzwiek;
    Timer& m_timerOpozniacz;
    QString NazwaPliku;
    bool ZOpoznieniem = false;
    QString NazwaKopii;
};
