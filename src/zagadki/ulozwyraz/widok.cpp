// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/ulozwyraz/widok.h"

#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "ui_uzagadki.h"
#include "wiersz.h"
#include "wyrazy.h"

#include <QPainter>
#include <algorithm>

namespace zagadki::ulozwyraz {

QWidget* Widok::Pokaz(const StronaZadania& s, const Zadanie& z) const {
    auto& u = s.ui();
    WierszSylab& wiersz = s.wiersz();
    u.Image1->setGeometry(330, 10, 340, 250);
    s.pokazObrazek(u.Image1, z.nazwa);
    u.Image1->show();
    // The slots: the word's tiles laid out and spread as a press would
    // spread them, shown empty until their syllables come.
    u.PNazwa->move(u.PNazwa->x(), 470);
    s.ustawWiersz(wyrazy::RdzenZNazwy(z.nazwa));
    const qint16 n = wiersz.liczba();
    wiersz.Rozsun(n);
    wiersz.timer().setEnabled(true);
    while (wiersz.timer().enabled())
        wiersz.Takt({});
    for (int i = 1; i <= n; ++i) {
        Panel* p = wiersz.PanelSylaby(i);
        p->setProperty("sylaba", p->caption());
        p->setCaption(QString());
        p->setBevelOuter(Panel::Lowered);
    }
    u.PGumka1->hide();
    u.Pgumka2->hide();
    u.PWidok->show();

    // The tiles to take, in the order the round shuffled them, each as wide
    // as its slot.
    const int odstep = 30;
    int szerokosc = 0;
    for (int i = 1; i <= n; ++i) {
        Panel* k = s.klocek(i);
        k->setCaption(z.kafelki[i - 1]);
        k->resize(wiersz.PanelSylaby(z.ulozenie[i - 1] + 1)->size());
        szerokosc += k->width() + (i > 1 ? odstep : 0);
    }
    int x = std::max(10, (u.StronaZadania->width() - szerokosc) / 2);
    for (int i = 1; i <= n; ++i) {
        Panel* k = s.klocek(i);
        k->move(x, 330);
        k->setEnabled(true);
        k->raise();
        k->show();
        x += k->width() + odstep;
    }
    return s.klocek(1);
}

void Widok::RysujIkone(QPainter& p, const ObrazkiIkony& dane) const {
    // A picture, its syllables shuffled on tiles, and the empty slots.
    RysujObrazekIkony(p, dane.obrazki[0], QRect(80, 0, 90, 90));
    const QStringList s = dane.slowa.isEmpty()
                              ? QStringList{QStringLiteral("ko"), QStringLiteral("tek")}
                              : wyrazy::Sylaby(dane.slowa[0]);
    const int n = std::min<int>(int(s.size()), 3);
    for (int i = 0; i < n; ++i)
        RysujKafelekIkony(p, dane, s[n - 1 - i], QRect(10 + i * 80, 110, 70, 45), 20);
    for (int i = 0; i < n; ++i) {
        p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(10 + i * 80, 175, 70, 45));
    }
}

} // namespace zagadki::ulozwyraz
