// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/ktoryobrazek/widok.h"

#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "ui_uzagadki.h"
#include "wyrazy.h"

namespace zagadki::ktoryobrazek {

QWidget* Widok::Pokaz(const StronaZadania& s, const Zadanie& z) const {
    auto& u = s.ui();
    // The word to read at the top; the pictures under it, none named.
    u.PNazwa->move(u.PNazwa->x(), 40);
    s.ustawWiersz(wyrazy::RdzenZNazwy(z.nazwa));
    u.PNazwa->show();
    const int n = int(z.wybory.size());
    const int bok = n == 4 ? 220 : 260;
    const int odstep = 24;
    const int szerokosc = n * bok + (n - 1) * odstep;
    int x = (u.StronaZadania->width() - szerokosc) / 2;
    const int y = u.PNazwa->y() + u.PNazwa->height() + 90;
    for (int i = 1; i <= n; ++i) {
        PictureBox* o = s.obrazek(i);
        o->setGeometry(x, y, bok, bok);
        o->setEnabled(true);
        o->setProperty("wyszarzony", false);
        s.pokazObrazek(o, z.wybory[i - 1]);
        o->show();
        x += bok + odstep;
    }
    return s.obrazek(1);
}

void Widok::RysujIkone(QPainter& p, const ObrazkiIkony& dane) const {
    // The word on a tile, three pictures under it.
    const QString slowo =
        dane.slowa.isEmpty() ? QStringLiteral("kot") : wyrazy::Wyraz(dane.slowa[0]);
    RysujKafelekIkony(p, dane, slowo, QRect(45, 10, 160, 60), 30);
    for (int i = 0; i < 3; ++i)
        RysujObrazekIkony(p, dane.obrazki[i], QRect(5 + i * 82, 110, 76, 76));
}

} // namespace zagadki::ktoryobrazek
