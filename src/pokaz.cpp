// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "pokaz.h"

#include "sylabizacja.h"
#include "wiersz.h"

Pokaz::Pokaz(Platform platform, WierszSylab& wiersz, Sylabizacja& sylabizacja, QObject& rodzic,
             Okno wolania)
    : m_platform(platform)
    , m_wiersz(wiersz)
    , m_sylabizacja(sylabizacja)
    , m_okno(std::move(wolania))
    , m_t0(1250, &rodzic)
    , m_t1(1500, &rodzic)
    , m_t2(50, &rodzic)
    , m_t2a(300, &rodzic)
    , m_t3(1500, &rodzic)
    , m_t4(50, &rodzic)
    , m_t5(1000, &rodzic) {
    m_t0.onTimer.attach(QStringLiteral("TAnimacja0Timer"), [this](QObject*) { Krok0(); });
    m_t1.onTimer.attach(QStringLiteral("TAnimacja1Timer"), [this](QObject*) { Krok1(); });
    m_t2.onTimer.attach(QStringLiteral("TAnimacja2Timer"), [this](QObject*) { Krok2(); });
    m_t2a.onTimer.attach(QStringLiteral("TAnimacja2aTimer"), [this](QObject*) { Krok2a(); });
    m_t3.onTimer.attach(QStringLiteral("TAnimacja3Timer"), [this](QObject*) { Krok3(); });
    m_t4.onTimer.attach(QStringLiteral("TAnimacja4Timer"), [this](QObject*) { Krok4(); });
    m_t5.onTimer.attach(QStringLiteral("TAnimacja5Timer"), [this](QObject*) { Krok5(); });
}

void Pokaz::Start() {
    // Offered for words of two syllables or more; with no word on screen
    // there is nothing to show.
    if (m_wiersz.liczba() < 2)
        return;
    m_platform.pause(100);
    // The demonstration always starts from the whole word, the tiles laid out
    // together again at the letter size in use and none of them lit.
    m_okno.wyrazCaly();
    m_platform.pause(100);
    m_platform.sound.beep();
    m_okno.wstrzymaj();
    m_platform.pause(300);
    m_trwa = true;
    m_okno.kursorCzekania();
    m_wiersz.ruch().UstawLiczbeKrokow(m_wiersz.liczba());
    m_t0.setEnabled(true);
}

void Pokaz::Krok0() {
    m_t0.setEnabled(false);
    m_okno.pokazWiersz();
    m_t1.setEnabled(true);
}

void Pokaz::Krok1() {
    m_t1.setEnabled(false);
    // The start clears the end flags of any earlier motion, so the two polls
    // below wait for this spread and the slide-together after it, whichever
    // of them ticks before the motion's first tick.
    m_wiersz.Rozsun();
    m_wiersz.timer().setEnabled(true);
    m_t2.setEnabled(true);
    m_t4.setEnabled(true);
}

void Pokaz::Krok2() {
    if (!m_wiersz.ruch().ruchZakonczony())
        return;
    m_t2.setEnabled(false);
    m_platform.pause(1000);
    m_sylabizacja.StartBezPauzy();
    m_t2a.setEnabled(true);
}

void Pokaz::Krok2a() {
    if (m_sylabizacja.trwa())
        return;
    m_t2a.setEnabled(false);
    m_t3.setEnabled(true);
}

void Pokaz::Krok3() {
    m_t3.setEnabled(false);
    // The spread of the step before saved the row, so this always starts.
    if (m_wiersz.ruch().StartZsuwania())
        m_wiersz.timer().setEnabled(true);
}

void Pokaz::Krok4() {
    if (!m_wiersz.ruch().zsuwanieZakonczone())
        return;
    m_t4.setEnabled(false);
    m_t5.setEnabled(true);
}

void Pokaz::Krok5() {
    m_t5.setEnabled(false);
    m_okno.zakoncz();
    m_trwa = false;
}
