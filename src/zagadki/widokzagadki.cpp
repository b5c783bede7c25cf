// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/widokzagadki.h"

#include "bankwyrazow.h"
#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "pliki.h"
#include "ui_uzagadki.h"
#include "wiersz.h"
#include "wyrazy.h"

#include <QPainter>

namespace zagadki {

// Shared pieces for laying a puzzle's task out on the page and for painting the pictures on the
// puzzle buttons. The numbered controls are looked up by object name, so renaming one in the form
// breaks the lookup without a compile error. Text is measured by putting it into TBProbnik and
// reading its width, so each measurement replaces the one before. The fitting of a font repeats
// that measurement at every size it tries.
bool ObrazekSieOtwiera(const QString& sciezka) {
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane))
        return false;
    // A JPEG ends its last scan with its end marker; one that was cut off has
    // none after its last scan's start (neither can stand inside a scan's
    // data, where every 0xFF byte is followed by 0).
    if (dane.startsWith("\xFF\xD8")) {
        // Searching from the last scan start keeps the end marker of a thumbnail embedded earlier
        // from passing for the picture's own.
        const qsizetype skan = dane.lastIndexOf("\xFF\xDA");
        if (skan < 0 || dane.indexOf("\xFF\xD9", skan) < 0)
            return false;
    }
    // Small is enough to know it decodes, and fast for a JPEG.
    return !PictureBox::readImage(std::move(dane), sciezka, QSize(64, 64)).isNull();
}

PictureBox* StronaZadania::obrazek(int i) const {
    return m_ui.StronaZadania->findChild<PictureBox*>(QStringLiteral("IObrazek%1").arg(i));
}

Panel* StronaZadania::wyraz(int i) const {
    return m_ui.StronaZadania->findChild<Panel*>(QStringLiteral("PWyraz%1").arg(i));
}

Panel* StronaZadania::klocek(int i) const {
    return m_ui.StronaZadania->findChild<Panel*>(QStringLiteral("PKlocek%1").arg(i));
}

void StronaZadania::pokazObrazek(PictureBox* o, const QString& plik) const {
    // A failed load clears the box, so the picture of the task before does not stay.
    if (plik.isEmpty() || !o->loadFromFile(m_bank.sciezkaObrazka(plik)))
        o->setPicture(QImage());
}

// Only the horizontal place is worked out here; the height is read from PNazwa, so a caller that
// wants another one moves PNazwa first.
void StronaZadania::ustawWiersz(const QString& rdzen) const {
    auto& u = m_ui;
    Panel* nazwa = u.PNazwa;
    nazwa->setCaption(wyrazy::Wyraz(rdzen));
    u.TBProbnik->setFont(nazwa->font());
    u.TBProbnik->setCaption(nazwa->caption());
    nazwa->resize(u.TBProbnik->width(), nazwa->height());
    nazwa->move((u.StronaZadania->width() - nazwa->width()) / 2, nazwa->y());
    m_wiersz.Wypelnij(rdzen, 1);
    // Goes through every tile up to the maximum, not just this word's.
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        WierszSylab::Odznacz(m_wiersz.PanelSylaby(i));
    u.PWidok->move(u.PWidok->x(), nazwa->y());
    m_wiersz.Wysrodkuj();
}

void StronaZadania::ukryj() const {
    m_ui.Image1->hide();
    m_ui.PNazwa->hide();
    m_ui.PWidok->hide();
    // The numbered controls are used unchecked, so all of them must exist on the page; the two
    // marks below may be absent.
    for (int i = 1; i <= 4; ++i)
        obrazek(i)->hide();
    for (int i = 1; i <= 3; ++i)
        wyraz(i)->hide();
    for (int i = 1; i <= LiczbaKlockow; ++i)
        klocek(i)->hide();
    for (const char* znak : {"FDobrze", "LGwiazdka"})
        if (QWidget* w = m_ui.StronaZadania->findChild<QWidget*>(QLatin1String(znak)))
            w->hide();
}

int StronaZadania::szerokoscNapisu(const QFont& f, const QString& tekst) const {
    m_ui.TBProbnik->setFont(f);
    m_ui.TBProbnik->setCaption(tekst);
    return m_ui.TBProbnik->width();
}

QFont StronaZadania::dopasowana(QFont f, const QStringList& teksty,
                                const std::function<int(const QList<int>&)>& szerokosc,
                                int miejsce) const {
    // At 8 points the font is returned even if the texts still do not fit: from 10 it tries 10, 9
    // and 8, then stops.
    for (;;) {
        QList<int> miary;
        for (const QString& t : teksty)
            miary.append(szerokoscNapisu(f, t));
        if (szerokosc(miary) <= miejsce || f.pointSize() <= 8)
            return f;
        f.setPointSize(f.pointSize() - 1);
    }
}

void RysujObrazekIkony(QPainter& p, const QImage& o, const QRect& r) {
    p.fillRect(r, Qt::white);
    // Leaves 3 pixels free on each side: in a 90 × 90 frame a 200 × 100 picture becomes 84 × 42.
    const QSize s = o.size().scaled(r.size() - QSize(6, 6), Qt::KeepAspectRatio);
    p.drawImage(QRect(r.center() - QPoint(s.width() / 2, s.height() / 2), s), o);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void RysujKafelekIkony(QPainter& p, const ObrazkiIkony& dane, const QString& tekst, const QRect& r,
                       int rozmiar) {
    p.fillRect(r, QColor(240, 240, 240));
    p.setPen(QPen(QColor(120, 120, 120), 2));
    // Draws with the painter's current brush, so the grey stays only if that is Qt::NoBrush, as
    // RysujObrazekIkony leaves it.
    p.drawRect(r);
    QFont f = dane.czcionka;
    f.setBold(true);
    f.setPixelSize(rozmiar);
    p.setFont(f);
    p.setPen(dane.kolorLiter);
    p.drawText(r, Qt::AlignCenter, tekst);
}

} // namespace zagadki
