// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "u_pudlo.h"

#include "platform/core/sound.h"
#include "platform/core/timer.h"
#include "pliki.h"

TMediaPlayerSki::TMediaPlayerSki(SoundService& dzwiek, Timer& timerOpozniacz)
    : m_dzwiek(dzwiek)
    , m_timerOpozniacz(timerOpozniacz) {}

void TMediaPlayerSki::Graj() {
    if (ZOpoznieniem) {
        m_timerOpozniacz.setEnabled(true);
        return;
    }
    GrajTeraz();
}

void TMediaPlayerSki::GrajTeraz() {
    // The delay timer also ticks once after start-up when the first word has
    // no recording: that tick has nothing to say, and says nothing.
    if (!NazwaPliku.isEmpty()) {
        NazwaKopii = KopiaDoOdtworzenia(NazwaPliku);
        if (!m_dzwiek.playAsync(NazwaKopii))
            m_dzwiek.beep();
    }
    m_timerOpozniacz.setEnabled(false);
}
