// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPushButton;
class QWidget;

// What the puzzle window's pages other than the task show: the children's
// names as big buttons, the puzzles' buttons' pictures and the stars at the
// end of a round. The window puts them on its pages and wires the clicks.
namespace zagadki {

class WidokZagadki;
struct ObrazkiIkony;

// The children's names as big buttons in the field, three to a row (each a
// third of it, also when there are fewer), "BDziecko1" on, a name too long
// for its button shortened with "…"; the field grows with the rows, for a
// scroll area to hold a class's worth of names. A click calls
// `wybrano` with the name. The button of the child who played last (of the
// last child when none did) comes back, null when there is no child. A
// child with a picture symbol (an emoji, by name in `symbole`) has it drawn
// before her name, for a child who cannot read it yet.
QPushButton* UlozDzieci(QWidget* pole, const QStringList& dzieci, const QString& ostatnie,
                        const std::function<void(const QString&)>& wybrano,
                        const QHash<QString, QString>& symbole = {});

// A picture symbol drawn in colour (the Noto Color Emoji font) on a clear
// square of the side.
QImage ObrazSymbolu(const QString& symbol, int bok);

// A gold star on a clear square of the side, as a right answer sends it off.
QImage ObrazGwiazdy(int bok);

// The picture of a puzzle's button: its own drawing and its name under it.
QImage IkonaZagadki(const WidokZagadki& zagadka, const ObrazkiIkony& dane);

// The stars of a round in a picture of the size: a gold star for every task
// right at the first try, a grey one for the others, ten to a row.
QImage ObrazGwiazdek(QSize rozmiar, int zadan, const QList<bool>& odRazu);

} // namespace zagadki
