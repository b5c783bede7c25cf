// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QList>
#include <functional>

class QWidget;
class WierszSylab;

// The input freeze and the busy pointer of the exercise window. Every
// handler that a click on the window's controls or menu runs is listed once,
// with what attaches it; the freeze detaches them all and gives them back
// from the same list. Whatever froze the input (a tile motion, the syllable
// run, the demonstration, the merge) holds it until it ends, so the input
// comes back only when the last of them has ended, in whatever order they
// started.
class Zamrozenie {
public:
    enum class Powod { Ruch = 1, Sylabizacja = 2, Pokaz = 4, Scalanie = 8 };

    // One detachable handler, and what attaches it again (which may choose
    // the handler by a setting, or leave it detached).
    struct Obsluga {
        Handler* handler;
        std::function<void(Handler&)> podlacz;
    };
    // The controls whose pointer the busy pointer changes, besides the
    // word's tiles: those that show the pointing hand, and the rest.
    struct Kursory {
        QWidget* okno;
        QList<QWidget*> reka;
        QList<QWidget*> strzalka;
    };

    Zamrozenie(Kursory kursory, const WierszSylab& wiersz, QList<Obsluga> obslugi);

    // Freezes the input for this reason; the handlers go at once.
    void Zamroz(Powod powod);
    // This reason no longer holds the input; true when none does any more,
    // and the handlers are to be attached again.
    bool Odmroz(Powod powod);
    bool zamrozone() const { return m_powody != 0; }

    // Detaches what a click would do from every control and menu item. The
    // controls keep their look; the window's frame is not touched, so it can
    // still be moved and closed.
    void Odlacz();
    // Attaches every handler of the list again.
    void Podlacz();
    void UstawKursorCzekania();
    void PrzywrocKursory();

private:
    Kursory m_kursory;
    const WierszSylab& m_wiersz;
    QList<Obsluga> m_obslugi;
    int m_powody = 0;
};
