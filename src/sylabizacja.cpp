// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "sylabizacja.h"

#include "nagrania.h"
#include "platform/gui/panel.h"
#include "pliki.h"
#include "wiersz.h"

Sylabizacja::Sylabizacja(Platform platform, WierszSylab& wiersz, QObject& okno,
                         std::function<QString()> katalog, std::function<void()> koniec)
    : m_platform(platform)
    , m_wiersz(wiersz)
    , m_katalog(std::move(katalog))
    , m_koniec(std::move(koniec))
    , m_tSylabuj(200, &okno)
    , m_tZagraj(10, &okno) {
    m_tSylabuj.setObjectName(QStringLiteral("TSylabuj"));
    m_tZagraj.setObjectName(QStringLiteral("TZagrajSylwSylabowaniu"));
}

void Sylabizacja::Start() {
    // A short pause before the first syllable, in which nothing else happens.
    m_platform.pause(300);
    for (int i = m_wiersz.liczba(); i >= 1; --i)
        WierszSylab::Odznacz(m_wiersz.PanelSylaby(i));
    m_tSylabuj.setEnabled(true);
}

void Sylabizacja::StartBezPauzy() {
    m_trwa = true;
    m_tSylabuj.setEnabled(true);
}

bool Sylabizacja::wWyrazie(qint16 numer) const {
    return numer >= 1 && numer <= m_wiersz.liczba();
}

void Sylabizacja::TSylabujTimer() {
    if (m_numer <= m_wiersz.liczba()) {
        ++m_numer;
        if (wWyrazie(qint16(m_numer - 1)))
            WierszSylab::Odznacz(m_wiersz.PanelSylaby(m_numer - 1));
        if (wWyrazie(m_numer)) {
            WierszSylab::Zaznacz(m_wiersz.PanelSylaby(m_numer));
            // The run waits while the syllable is pending and sounding: its
            // next tick comes a full interval after the play has returned,
            // whatever the length of the recording, so no tick can move on
            // before the syllable was heard.
            m_tSylabuj.setEnabled(false);
            m_tZagraj.setEnabled(true);
        }
        return;
    }
    m_tSylabuj.setEnabled(false);
    m_trwa = false;
    if (m_koniec)
        m_koniec();
    m_numer = 0;
}

void Sylabizacja::TZagrajSylwSylabowaniuTimer() {
    m_tZagraj.setEnabled(false);
    if (!wWyrazie(m_numer))
        return;
    ZagrajSylabe(m_numer);
    m_tSylabuj.setEnabled(true);
}

void Sylabizacja::ZagrajSylabe(qint16 numer) {
    Panel* p = m_wiersz.PanelSylaby(numer);
    // Whatever goes wrong with one syllable, the run goes on in silence.
    try {
        QString sciezka = ZnajdzNagranieSylaby(p->caption());
        if (sciezka.isEmpty() && m_wiersz.liczba() == 1)
            sciezka = ZnajdzNagranie(SciezkaNagraniaWyrazu(m_katalog(), p->caption()));
        if (sciezka.isEmpty())
            sciezka = ZnajdzNagranie(SciezkaCiszy());
        if (sciezka.isEmpty())
            return;
        const QString kopia = KopiaDoOdtworzenia(sciezka);
        // The play blocks the window until the syllable has sounded: the
        // child must see the tile lit for the whole of it, so it is painted
        // on the screen now, not when the event loop next runs.
        p->repaint();
        m_platform.sound.playSync(kopia);
    } catch (...) {
    }
}
