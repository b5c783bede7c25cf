// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/ktorywyraz/widok.h"

#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "ui_uzagadki.h"
#include "wyrazy.h"

#include <algorithm>

namespace zagadki::ktorywyraz {

QWidget* Widok::Pokaz(const StronaZadania& s, const Zadanie& z) const {
    auto& u = s.ui();
    // The picture at the top, the words in a row under it, each as wide as
    // its letters.
    u.Image1->setGeometry(290, 20, 420, 330);
    s.pokazObrazek(u.Image1, z.nazwa);
    u.Image1->show();
    const int n = int(z.wybory.size());
    const int odstep = 40;
    // Each panel whole inside the page: the letters shrink until the row fits.
    QStringList teksty;
    for (int i = 1; i <= n; ++i)
        teksty.append(WyrazZNazwy(z.wybory[i - 1]).tekst);
    const QFont f = s.dopasowana(
        s.wyraz(1)->font(), teksty,
        [&](const QList<int>& miary) {
            int w = (n - 1) * odstep;
            for (const int m : miary)
                w += m + 30;
            return w;
        },
        u.StronaZadania->width() - 20);
    int szerokosc = 0;
    for (int i = 1; i <= n; ++i) {
        Panel* p = s.wyraz(i);
        p->setFont(f);
        p->setCaption(teksty[i - 1]);
        p->resize(s.szerokoscNapisu(f, teksty[i - 1]) + 30, u.TBProbnik->height() + 20);
        p->setEnabled(true);
        p->setFontColor(s.kolorLiter());
        p->setProperty("wyszarzony", false);
        szerokosc += p->width() + (i > 1 ? odstep : 0);
    }
    int x = std::max(10, (u.StronaZadania->width() - szerokosc) / 2);
    for (int i = 1; i <= n; ++i) {
        Panel* p = s.wyraz(i);
        p->move(x, 400);
        p->show();
        x += p->width() + odstep;
    }
    return s.wyraz(1);
}

void Widok::RysujIkone(QPainter& p, const ObrazkiIkony& dane) const {
    // A picture, three words under it.
    RysujObrazekIkony(p, dane.obrazki[0], QRect(70, 0, 110, 110));
    const QString slowo =
        dane.slowa.isEmpty() ? QStringLiteral("kot") : wyrazy::Wyraz(dane.slowa[0]);
    for (int i = 0; i < 3; ++i) {
        const QString w = i < dane.slowa.size() ? wyrazy::Wyraz(dane.slowa[i]) : slowo;
        RysujKafelekIkony(p, dane, w, QRect(5 + i * 82, 140, 76, 50), 16);
    }
}

} // namespace zagadki::ktorywyraz
