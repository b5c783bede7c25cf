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
    // The word's row of tiles becomes the slots, shown empty until their
    // syllables come.
    u.PNazwa->move(u.PNazwa->x(), 470);
    s.ustawWiersz(wyrazy::RdzenZNazwy(z.nazwa));
    const int n = wiersz.liczba();
    const int klockow = std::min<int>(int(z.kafelki.size()), LiczbaKlockow);
    const int strona = u.StronaZadania->width();

    // Every tile and every slot is as wide as the widest tile, so that only
    // the letters tell which goes where; the letters shrink until the row of
    // tiles (the longer one, with the stranger) fits inside the page.
    const int odstep = klockow > 6 ? 14 : 30;
    const auto najszerszy = [](const QList<int>& miary) {
        return miary.isEmpty() ? 0 : *std::max_element(miary.begin(), miary.end()) + 10;
    };
    const QFont f = s.dopasowana(
        u.PNazwa->font(), z.kafelki.mid(0, klockow),
        [&](const QList<int>& miary) {
            return klockow * najszerszy(miary) + (klockow - 1) * odstep;
        },
        strona - 20);
    QList<int> miary;
    for (int i = 0; i < klockow; ++i)
        miary.append(s.szerokoscNapisu(f, z.kafelki[i]));
    const int szerokosc = najszerszy(miary);

    // The slots, side by side across the page; the bands that join a row
    // have nothing to join yet.
    u.PGumka1->hide();
    u.Pgumka2->hide();
    u.PWidok->setGeometry(10, u.PNazwa->y(), strona - 20, u.PWidok->height());
    int x = (u.PWidok->width() - (n * szerokosc + (n - 1) * odstep)) / 2;
    for (int i = 1; i <= n; ++i) {
        Panel* p = wiersz.PanelSylaby(i);
        p->setProperty("sylaba", p->caption());
        p->setCaption(QString());
        p->setFont(f);
        p->setBevelOuter(Panel::Lowered);
        p->setGeometry(x, p->y(), szerokosc, p->height());
        p->show();
        x += szerokosc + odstep;
    }
    u.PWidok->show();
    // The word as it shows once laid whole, in the same letters.
    u.PNazwa->setFont(f);
    u.PNazwa->resize(s.szerokoscNapisu(f, u.PNazwa->caption()), u.PNazwa->height());
    u.PNazwa->move((strona - u.PNazwa->width()) / 2, u.PNazwa->y());

    // The tiles to take, in the order the round shuffled them.
    x = (strona - (klockow * szerokosc + (klockow - 1) * odstep)) / 2;
    for (int i = 1; i <= klockow; ++i) {
        Panel* k = s.klocek(i);
        k->setCaption(z.kafelki[i - 1]);
        k->setFont(f);
        k->setGeometry(x, 330, szerokosc, k->height());
        k->setEnabled(true);
        k->setGraphicsEffect(nullptr); // whole again, if it faded in a task before
        k->raise();
        k->show();
        x += szerokosc + odstep;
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
