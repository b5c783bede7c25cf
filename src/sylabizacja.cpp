// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "sylabizacja.h"

#include "nagrania.h"
#include "platform/gui/panel.h"
#include "pliki.h"
#include "wiersz.h"

#include <algorithm>

Sylabizacja::Sylabizacja(Platform platform, WierszSylab& wiersz, QObject& rodzic, Okno okno)
    : m_platform(platform)
    , m_wiersz(wiersz)
    , m_okno(std::move(okno))
    , m_tSylabuj(Takt, &rodzic)
    , m_tZagraj(Zwloka, &rodzic) {
    m_tSylabuj.onTimer.attach(QStringLiteral("TSylabujTimer"),
                              [this](QObject*) { TSylabujTimer(); });
    m_tZagraj.onTimer.attach(QStringLiteral("TZagrajSylwSylabowaniuTimer"),
                             [this](QObject*) { TZagrajSylwSylabowaniuTimer(); });
}

void Sylabizacja::Start() {
    m_trwa = true;
    if (m_okno.poczatek)
        m_okno.poczatek();
    // A short pause before the first syllable, in which nothing else happens.
    m_platform.pause(300);
    for (int i = m_wiersz.liczba(); i >= 1; --i)
        WierszSylab::Odznacz(m_wiersz.PanelSylaby(i));
    m_tSylabuj.setInterval(Takt);
    m_tSylabuj.setEnabled(true);
}

void Sylabizacja::StartBezPauzy() {
    m_trwa = true;
    if (m_okno.poczatek)
        m_okno.poczatek();
    m_tSylabuj.setInterval(Takt);
    m_tSylabuj.setEnabled(true);
}

bool Sylabizacja::wWyrazie(qint16 numer) const {
    return numer >= 1 && numer <= m_wiersz.liczba();
}

void Sylabizacja::TSylabujTimer() {
    m_ostatniTakt = m_platform.now();
    // A tick that came early, after a long syllable, counts the next
    // interval from itself.
    m_tSylabuj.setInterval(Takt);
    if (m_numer <= m_wiersz.liczba()) {
        ++m_numer;
        if (wWyrazie(qint16(m_numer - 1)))
            WierszSylab::Odznacz(m_wiersz.PanelSylaby(m_numer - 1));
        if (wWyrazie(m_numer)) {
            WierszSylab::Zaznacz(m_wiersz.PanelSylaby(m_numer));
            // The next tick is set when the syllable has been played.
            m_tSylabuj.setEnabled(false);
            m_tZagraj.setEnabled(true);
        }
        return;
    }
    m_tSylabuj.setEnabled(false);
    m_trwa = false;
    m_numer = 0;
    if (m_okno.koniec)
        m_okno.koniec();
}

void Sylabizacja::TZagrajSylwSylabowaniuTimer() {
    m_tZagraj.setEnabled(false);
    if (wWyrazie(m_numer))
        ZagrajSylabe(m_numer);
    // The next tick comes a full interval after this syllable's, or at once
    // when the syllable has sounded longer than that. Whatever the play did,
    // the run goes on to its end.
    const qint64 doNastepnego = m_ostatniTakt + Takt - m_platform.now();
    m_tSylabuj.setInterval(int(std::clamp<qint64>(doNastepnego, 1, Takt)));
    m_tSylabuj.setEnabled(true);
}

void Sylabizacja::ZagrajSylabe(qint16 numer) {
    Panel* p = m_wiersz.PanelSylaby(numer);
    // Whatever goes wrong with one syllable, the run goes on in silence.
    try {
        const BankWyrazow& bank = m_okno.bank();
        QString sciezka = bank.nagranieSylaby(p->caption());
        if (sciezka.isEmpty() && m_wiersz.liczba() == 1)
            sciezka = bank.nagranieSlowa(p->caption());
        if (sciezka.isEmpty())
            sciezka = bank.nagranieCiszy();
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
