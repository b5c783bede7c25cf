// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "umiernik.h"

#include "nagrywanie.h"

#include <QPainter>
#include <algorithm>

namespace bank {

namespace {
// The bar spans 60 dB, from here up to 0 dBFS, so -12 dBFS falls at 1 - 12/60 = 0.8 of its length.
constexpr double DolSkali = -60.0;
// Where the bar turns yellow and red, as parts of its length.
const double Glosno = 1.0 - 12.0 / -DolSkali;  // -12 dBFS
const double Przester = 1.0 - 1.0 / -DolSkali; // -1 dBFS
} // namespace

// Linear in decibels: -30 dB gives (-30 + 60) / 60 = 0.5, and anything below -60 dB leaves the bar
// empty.
double CzescMiernika(double poziom) {
    return std::clamp((Decybele(poziom) - DolSkali) / -DolSkali, 0.0, 1.0);
}

UMiernikPoziomu::UMiernikPoziomu(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void UMiernikPoziomu::setPoziom(double poziom) {
    poziom = std::clamp(poziom, 0.0, 1.0);
    // Compared after clamping, so repeated levels above 1.0 cause no repaint.
    if (poziom == m_poziom)
        return;
    m_poziom = poziom;
    update();
}

QSize UMiernikPoziomu::sizeHint() const {
    return {200, 14};
}

void UMiernikPoziomu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One pixel smaller each way, because drawRect puts its right and bottom lines just outside
    // the rectangle.
    const QRect pole = rect().adjusted(0, 0, -1, -1);
    p.fillRect(pole, palette().base());
    const int szer = pole.width();
    const int pelne = int(CzescMiernika(m_poziom) * szer);
    const int zolte = int(Glosno * szer), czerwone = int(Przester * szer);
    const auto pas = [&](int od, int do_, QColor kolor) {
        // Each band paints only its filled part: at szer 199 and pelne 170, green covers 0-159,
        // yellow 159-170, red nothing.
        if (pelne > od)
            p.fillRect(QRect(od, 0, std::min(pelne, do_) - od, pole.height() + 1), kolor);
    };
    pas(0, zolte, QColor(0x3c, 0xb0, 0x43));
    pas(zolte, czerwone, QColor(0xe8, 0xc2, 0x1c));
    pas(czerwone, szer, QColor(0xd0, 0x30, 0x30));
    // The frame goes last, over the bands' edges.
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(pole);
}

} // namespace bank
