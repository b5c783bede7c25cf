// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/ktoryobrazek/opis.h"
#include "zagadki/widokzagadki.h"

namespace zagadki::ktoryobrazek {

// Draws the puzzle's task and icon without fields of its own: what a task shows is set on the
// page's shared controls.
class Widok final : public WidokZagadki {
public:
    const OpisZagadki& opis() const override { return Opis; }
    // Four pictures are 220 wide, 952 with gaps; otherwise each is 260. Returns the first picture.
    QWidget* Pokaz(const StronaZadania& s, const Zadanie& z) const override;
    void RysujIkone(QPainter& p, const ObrazkiIkony& dane) const override;
};

} // namespace zagadki::ktoryobrazek
