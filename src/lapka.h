// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QPoint>

class Panel;
class PointerService;
class QWidget;

// The hand pointer brought to the word or to the first tile. Targets are taken
// from where the controls really are on the screen, so that the hand lands on
// them whatever the desktop's frame and title bar.
class Lapka {
public:
    // pierwsza: the first tile; nazwa: the word panel.
    Lapka(PointerService& wskaznik, QWidget& okno, const Panel& pierwsza, const Panel& nazwa);

    // Whether the pointer is over the first tile; where it is, in pozycja.
    bool NaPierwszejSylabie(QPoint& pozycja) const;
    // Moves the pointer onto the first tile.
    void NaSylabe();
    // Moves the pointer onto the word's lower right corner; before the window
    // is on the screen, once it has been painted there.
    void NaWyraz();
    // A hand still waiting for the window belongs to the word that goes now.
    void Porzuc() { m_naWyrazCzeka = false; }

private:
    PointerService& m_wskaznik;
    QWidget& m_okno;
    const Panel& m_pierwsza;
    const Panel& m_nazwa;
    bool m_naWyrazCzeka = false; // the word's hand waits for the window's first paint
    bool m_poPokazaniu = false;  // that wait has been arranged
};
