// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zamrozenie.h"

#include "platform/gui/panel.h"
#include "wiersz.h"

#include <QWidget>

// Holds the reasons for a freeze as bits of one mask: Zamroz sets a bit and detaches the listed
// handlers, Odmroz clears it. Odmroz attaches nothing itself; when it returns true, calling
// Podlacz is left to the caller, as are the pointer changes.
Zamrozenie::Zamrozenie(Kursory kursory, const WierszSylab& wiersz, QList<Obsluga> obslugi)
    : m_kursory(std::move(kursory))
    , m_wiersz(wiersz)
    , m_obslugi(std::move(obslugi)) {}

void Zamrozenie::Zamroz(Powod powod) {
    m_powody |= int(powod);
    Odlacz();
}

bool Zamrozenie::Odmroz(Powod powod) {
    // A reason is a bit, not a count, so one call ends it however often it was set. With Ruch and
    // Pokaz held the mask is 5; ending Ruch leaves 4, hence false.
    m_powody &= ~int(powod);
    return m_powody == 0;
}

void Zamrozenie::Odlacz() {
    for (const Obsluga& o : m_obslugi)
        o.handler->detach();
}

void Zamrozenie::Podlacz() {
    for (const Obsluga& o : m_obslugi)
        o.podlacz(*o.handler);
}

void Zamrozenie::UstawKursorCzekania() {
    m_kursory.okno->setCursor(Qt::WaitCursor);
    for (QWidget* w : m_kursory.reka)
        w->setCursor(Qt::WaitCursor);
    for (QWidget* w : m_kursory.strzalka)
        w->setCursor(Qt::WaitCursor);
    // Tiles are numbered from 1 and counted afresh at each call.
    for (int i = 1; i <= m_wiersz.liczba(); ++i)
        m_wiersz.PanelSylaby(i)->setCursor(Qt::WaitCursor);
}

void Zamrozenie::PrzywrocKursory() {
    m_kursory.okno->setCursor(Qt::ArrowCursor);
    for (QWidget* w : m_kursory.reka)
        w->setCursor(Qt::PointingHandCursor);
    for (int i = 1; i <= m_wiersz.liczba(); ++i)
        m_wiersz.PanelSylaby(i)->setCursor(Qt::PointingHandCursor);
    for (QWidget* w : m_kursory.strzalka)
        w->setCursor(Qt::ArrowCursor);
}
