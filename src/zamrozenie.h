// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QList>

namespace Ui {
class TFOperacje;
}
class Button;
class Handler;
class Panel;
class QWidget;
class WierszSylab;

// The input freeze and the busy pointer of the exercise window. The window's
// controls are listed once here: the row's panels, which show the pointing
// hand, and the rest, which show the arrow.
class Zamrozenie {
public:
    // menu: the click handlers of the window's menu items.
    Zamrozenie(QWidget& okno, Ui::TFOperacje& ui, const WierszSylab& wiersz, QList<Handler*> menu);

    // Detaches what a click would do from every control and menu item. The
    // controls keep their look; the window's frame is not touched, so it can
    // still be moved and closed.
    void Odlacz();
    void UstawKursorCzekania();
    void PrzywrocKursory();

private:
    QWidget& m_okno;
    Ui::TFOperacje& m_ui;
    const WierszSylab& m_wiersz;
    QList<Handler*> m_menu;
    QList<Panel*> m_panele;     // the word and the row's panels, which take presses
    QList<Button*> m_przyciski; // the buttons that act on the word
    QList<QWidget*> m_inne;     // the picture, the list, its count, the measure's cover
};
