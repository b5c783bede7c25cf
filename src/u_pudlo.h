// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

class SoundService;
class Timer;

// Where the temporary copy of every recording goes: the folder named by TEMP
// when it is set and not empty, otherwise a private folder of the user's own
// under the system's temporary location; empty when no such folder can be had.
QString KatalogTymczasowy();

// Copies a file by writing a new file beside the target and renaming it over
// the old one: a link planted at the target is replaced, never followed, and
// a reader never sees half a file. False when the copy could not be made.
bool KopiujPlik(const QString& zrodlo, const QString& cel);

// Joins a folder and a file name with the platform's separator, taking the
// name exactly as it stands.
QString Sciezka(const QString& katalog, const QString& nazwa);

// The program's single sound player. A recording is played through a copy of
// it under a fixed ASCII name, at once or when the delay timer next ticks; a
// new play cuts off the one in progress. Any failure gives the default beep.
class TMediaPlayerSki {
public:
    TMediaPlayerSki(SoundService& dzwiek, Timer& timerOpozniacz);

    static inline const QString NazwaPlikuKopii = QStringLiteral("kopia_ansii.wav");

    const QString& nazwaPliku() const { return NazwaPliku; }
    void setNazwaPliku(const QString& nazwa) { NazwaPliku = nazwa; }
    bool zOpoznieniem() const { return ZOpoznieniem; }
    void setZOpoznieniem(bool opoznienie) { ZOpoznieniem = opoznienie; }
    const QString& nazwaKopii() const { return NazwaKopii; }

    // Plays the file now, or arms the delay timer when the delay flag is set
    // (a timer already running is not restarted).
    void Graj();
    // Copies and plays the file, then stops the delay timer; the timer's tick runs this.
    void GrajTeraz();

private:
    SoundService& m_dzwiek;
    Timer& m_timerOpozniacz;
    QString NazwaPliku;
    bool ZOpoznieniem = false;
    QString NazwaKopii;
};
