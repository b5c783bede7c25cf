// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/runda.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class BankWyrazow;
class Panel;
class PictureBox;
class QPainter;
class QWidget;
class WierszSylab;
namespace Ui {
class TFZagadki;
}

namespace zagadki {

// The tiles of "Ułóż wyraz": one for each syllable of the longest word, and
// the stranger.
inline constexpr int LiczbaKlockow = 11;

// Whether the bank's picture opens as a picture: a regular file (never a
// device or a pipe), decoded whole. A JPEG cut short is no picture, though
// its decoder would fill the missing part with grey.
bool ObrazekSieOtwiera(const QString& sciezka);

// The task page of the puzzle window as a puzzle's drawing sees it: its
// controls, the bank the pictures come from, the row of tiles, the letters'
// colour. Each puzzle lays its task out on it; the window owns it all.
class StronaZadania {
public:
    StronaZadania(Ui::TFZagadki& ui, const BankWyrazow& bank, WierszSylab& wiersz)
        : m_ui(ui)
        , m_bank(bank)
        , m_wiersz(wiersz) {}

    Ui::TFZagadki& ui() const { return m_ui; }
    WierszSylab& wiersz() const { return m_wiersz; }
    PictureBox* obrazek(int i) const; // 1 to 4
    Panel* wyraz(int i) const;        // 1 to 3
    Panel* klocek(int i) const;       // 1 to LiczbaKlockow
    QColor kolorLiter() const { return m_kolor; }
    void ustawKolorLiter(const QColor& k) { m_kolor = k; }
    // The bank's picture in the box; none when it does not open.
    void pokazObrazek(PictureBox* o, const QString& plik) const;
    // The word in the word panel at its height, measured and centred, with
    // its row of tiles laid out under it, together, none lit.
    void ustawWiersz(const QString& rdzen) const;
    // The width of the text in the font, as the word panels measure it.
    int szerokoscNapisu(const QFont& f, const QString& tekst) const;
    // The font, made smaller a point at a time (down to 8 points) until the
    // width the texts' measures give fits the room.
    QFont dopasowana(QFont f, const QStringList& teksty,
                     const std::function<int(const QList<int>&)>& szerokosc, int miejsce) const;
    // Hides whatever a task showed, the mark of a right answer too.
    void ukryj() const;

private:
    Ui::TFZagadki& m_ui;
    const BankWyrazow& m_bank;
    WierszSylab& m_wiersz;
    QColor m_kolor = Qt::black;
};

// What the picture on a puzzle's button is drawn from: a few of the bank's
// pictures (three, filled up with plain squares) and its words' roots.
struct ObrazkiIkony {
    QList<QImage> obrazki;
    QStringList slowa;
    QFont czcionka;
    QColor kolorLiter;
};
// The pieces a button's picture is made of.
void RysujObrazekIkony(QPainter& p, const QImage& o, const QRect& r);
void RysujKafelekIkony(QPainter& p, const ObrazkiIkony& dane, const QString& tekst, const QRect& r,
                       int rozmiar);

// A puzzle as the window hosts it: what it is, how its task is laid out on
// the page, and the picture on its button.
class WidokZagadki {
public:
    virtual ~WidokZagadki() = default;
    virtual const OpisZagadki& opis() const = 0;
    // Lays the task out on the page; the control the hand goes to.
    virtual QWidget* Pokaz(const StronaZadania& s, const Zadanie& z) const = 0;
    // The button's picture, in a 250 × 240 square above the puzzle's name.
    virtual void RysujIkone(QPainter& p, const ObrazkiIkony& dane) const = 0;
};

} // namespace zagadki
