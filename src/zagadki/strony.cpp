// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/strony.h"

#include "zagadki/widokzagadki.h"

#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace zagadki {

namespace {

// A five-pointed star inside the square.
QPainterPath Gwiazda(const QRectF& r) {
    QPainterPath p;
    const QPointF c = r.center();
    const double R = r.width() / 2;
    for (int i = 0; i < 10; ++i) {
        // Screen y grows downwards, so starting at -90 degrees puts the first point at the top;
        // the ten corners follow 36 degrees apart.
        const double kat = -M_PI / 2 + i * M_PI / 5;
        // Even corners are the tips, odd ones the notches: a square 60 wide gives radii of 30 and
        // 13.5.
        const double d = i % 2 ? R * 0.45 : R;
        const QPointF q(c.x() + d * std::cos(kat), c.y() + d * std::sin(kat));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// A name's button: the whole name when it fits, shortened with "…" when
// it does not, never cut; the whole name stays for the tooltip and the
// screen reader. Its width is the grid's column's, whatever the name.
class PrzyciskImienia final : public QPushButton {
public:
    PrzyciskImienia(const QString& imie, QWidget* rodzic)
        : QPushButton(rodzic)
        , m_imie(imie) {
        // Ignored makes the layout disregard the text's width, so a long name cannot widen its
        // column.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setToolTip(imie);
        setAccessibleName(imie);
        skroc();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QPushButton::resizeEvent(e);
        skroc();
    }
    // UlozDzieci sets the big font after construction, so the text has to be measured again then.
    void changeEvent(QEvent* e) override {
        QPushButton::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            skroc();
    }

private:
    void skroc() {
        // The button's frame and a little air on either side.
        const int symbol = icon().isNull() ? 0 : iconSize().width() + 8;
        // A button 200 wide with a 60 pixel icon leaves 200 - 24 - 68 = 108 for the name. The text
        // is cut from m_imie, not from the text shown, so a widened button gets its letters back.
        const int miejsce = std::max(0, width() - 24 - symbol);
        setText(fontMetrics().elidedText(m_imie, Qt::ElideRight, miejsce));
    }
    QString m_imie;
};

} // namespace

QImage ObrazGwiazdy(int bok) {
    QImage obraz(bok, bok, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 140, 0), 3));
    p.setBrush(QColor(255, 200, 0));
    // The 3 pixel inset leaves room for the outline, half of whose width falls outside the path.
    p.drawPath(Gwiazda(QRectF(3, 3, bok - 6, bok - 6)));
    return obraz;
}

QImage ObrazSymbolu(const QString& symbol, int bok) {
    QImage obraz(bok, bok, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(bok * 4 / 5);
    p.setFont(f);
    p.drawText(QRect(0, 0, bok, bok), Qt::AlignCenter, symbol);
    return obraz;
}

QPushButton* UlozDzieci(QWidget* pole, const QStringList& dzieci, const QString& ostatnie,
                        const std::function<void(const QString&)>& wybrano,
                        const QHash<QString, QString>& symbole) {
    // The old buttons are deleted at once, not later, so this must not run directly inside a click
    // of one of them.
    qDeleteAll(pole->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly));
    // A widget holds one layout at a time, so the old one has to go before the new grid is made.
    delete pole->layout();
    auto* siatka = new QGridLayout(pole);
    siatka->setSpacing(16);
    for (int kolumna = 0; kolumna < 3; ++kolumna)
        siatka->setColumnStretch(kolumna, 1);
    int n = 0;
    QPushButton* wybrany = nullptr;
    for (const QString& imie : dzieci) {
        auto* b = new PrzyciskImienia(imie, pole);
        b->setObjectName(QStringLiteral("BDziecko%1").arg(n + 1));
        b->setFixedHeight(80);
        QFont f = b->font();
        f.setPointSize(22);
        f.setBold(true);
        b->setFont(f);
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        b->setAutoDefault(true);
        if (const QString symbol = symbole.value(imie); !symbol.isEmpty()) {
            b->setIcon(QIcon(QPixmap::fromImage(ObrazSymbolu(symbol, 60))));
            b->setIconSize(QSize(60, 60));
        }
        // The name and the callback are captured by value, so they stay valid after this call
        // returns.
        QObject::connect(b, &QPushButton::clicked, pole, [wybrano, imie] { wybrano(imie); });
        // The fifth name has n = 4 and lands in row 1, column 1.
        siatka->addWidget(b, n / 3, n % 3);
        // The last child stands in only when `ostatnie` is empty; a name given but not in the list
        // leaves the result null.
        if (imie == ostatnie || (!wybrany && n == dzieci.size() - 1 && ostatnie.isEmpty()))
            wybrany = b;
        ++n;
    }
    // An empty row below the names takes the spare height, which keeps the buttons together at the
    // top.
    siatka->setRowStretch(n / 3 + 1, 1);
    return wybrany;
}

QImage IkonaZagadki(const WidokZagadki& zagadka, const ObrazkiIkony& dane) {
    QImage obraz(260, 300, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    {
        QFont f = dane.czcionka;
        f.setBold(true);
        f.setPixelSize(26);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 250, 260, 50), Qt::AlignCenter, NazwaZagadki(zagadka.opis().zagadka));
    }
    // Moved only after the name is drawn, so the shift affects the puzzle's drawing and not the
    // label.
    p.translate(5, 10);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures of the bank itself, so that the child knows them; plain
    // squares where the bank has too few.
    ObrazkiIkony pelne = dane;
    while (pelne.obrazki.size() < 3) {
        QImage o(80, 80, QImage::Format_RGB32);
        o.fill(QColor(200, 220, 240));
        pelne.obrazki.append(o);
    }
    zagadka.RysujIkone(p, pelne);
    return obraz;
}

QImage ObrazGwiazdek(QSize rozmiar, int n, const QList<bool>& odRazu) {
    // At least one per row, so that n = 0 does not divide by zero below.
    const int wRzedzie = std::max(1, std::min(n, 10));
    // Rounds up: 12 stars at ten to a row make (12 + 9) / 10 = 2 rows.
    const int rzedy = std::max(1, (n + wRzedzie - 1) / wRzedzie);
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The tighter direction sets the cell: 12 stars in 620 by 220 give min(600 / 10, 200 / 2) =
    // 60, and the block is then centred at x0 = 10, y0 = 50.
    const int bok = std::min((obraz.width() - 20) / wRzedzie, (obraz.height() - 20) / rzedy);
    const int x0 = (obraz.width() - bok * wRzedzie) / 2;
    const int y0 = (obraz.height() - bok * rzedy) / 2;
    for (int i = 0; i < n; ++i) {
        const QRectF r(x0 + (i % wRzedzie) * bok + 6, y0 + (i / wRzedzie) * bok + 6, bok - 12,
                       bok - 12);
        // A task with no entry in `odRazu` gets a grey star.
        const bool zlota = i < odRazu.size() && odRazu[i];
        p.setPen(QPen(zlota ? QColor(200, 140, 0) : QColor(190, 190, 190), 3));
        p.setBrush(zlota ? QColor(255, 200, 0) : QColor(240, 240, 240));
        p.drawPath(Gwiazda(r));
    }
    return obraz;
}

} // namespace zagadki
