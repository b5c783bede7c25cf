// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upodglad.h"

#include "platform/gui/picturebox.h"
#include "zasoby.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace bank {

namespace {
// Half the picture area, rounded up: anything smaller in both directions is
// enlarged more than twice.
constexpr int NajmniejszaSzerokosc = (SzerokoscObrazka + 1) / 2;
constexpr int NajmniejszaWysokosc = (WysokoscObrazka + 1) / 2;
// A line around the picture area, outside it, so that the area itself is
// the program's to the pixel.
class Ramka : public QWidget {
public:
    Ramka() { setFixedSize(SzerokoscObrazka + 2, WysokoscObrazka + 2); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

bool ObrazekZaMaly(QSize rozmiar) {
    return rozmiar.isValid() && 2 * rozmiar.width() < SzerokoscObrazka &&
           2 * rozmiar.height() < WysokoscObrazka;
}

QString OstrzezenieOMalymObrazku(QSize rozmiar) {
    if (!ObrazekZaMaly(rozmiar))
        return {};
    return QStringLiteral("Ten obrazek jest mały (%1 × %2 pikseli): program powiększy go ponad "
                          "dwa razy i dziecko zobaczy go rozmytego. Lepiej wybrać obrazek co "
                          "najmniej %3 × %4 pikseli.")
        .arg(rozmiar.width())
        .arg(rozmiar.height())
        .arg(NajmniejszaSzerokosc)
        .arg(NajmniejszaWysokosc);
}

QImage ObrazekJakWProgramie(const QString& sciezka, QString* blad) {
    const QImage obraz = WczytajObrazek(sciezka, blad);
    if (obraz.isNull())
        return {};
    return QImage::fromData(JakoJpeg(obraz), "JPG");
}

UPodglad::UPodglad(QWidget* parent)
    : QWidget(parent)
    , m_obrazek(new PictureBox)
    , m_etykieta(new QLabel) {
    auto* ramka = new Ramka;
    m_obrazek->setParent(ramka);
    m_obrazek->setObjectName(QStringLiteral("PPodgladObrazka"));
    m_obrazek->setGeometry(1, 1, SzerokoscObrazka, WysokoscObrazka);
    m_etykieta->setObjectName(QStringLiteral("LOstrzezenieObrazka"));
    m_etykieta->setWordWrap(true);
    m_etykieta->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_etykieta->hide();
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
    uklad->addWidget(m_etykieta);
    uklad->addStretch();
    // The warning wraps within the picture's width.
    setFixedWidth(ramka->width());
}

bool UPodglad::pokaz(const QString& sciezka, QString* blad) {
    const QImage obraz = ObrazekJakWProgramie(sciezka, blad);
    if (obraz.isNull()) {
        wyczysc();
        return false;
    }
    m_obrazek->setPicture(obraz);
    m_ostrzezenie = OstrzezenieOMalymObrazku(obraz.size());
    m_etykieta->setText(m_ostrzezenie);
    // A wrapped label tells a layout only its one-line height.
    m_etykieta->setMinimumHeight(qMax(0, m_etykieta->heightForWidth(width())));
    m_etykieta->setVisible(!m_ostrzezenie.isEmpty());
    return true;
}

void UPodglad::wyczysc() {
    m_obrazek->setPicture({});
    m_ostrzezenie.clear();
    m_etykieta->clear();
    m_etykieta->hide();
}

QImage UPodglad::widok() const {
    return m_obrazek->grab().toImage();
}

} // namespace bank
