// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upostepy.h"

#include "ui_upostepy.h"

#include "odmiana.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QValueAxis>
#include <algorithm>

#include <cerrno>
#include <unistd.h>

// The word table over the view's results: a row's texts are made only when
// the table shows it, so that thousands of words open at once.
class ModelWynikow final : public QAbstractTableModel {
public:
    // The list is kept by reference, so the table shows whatever the owner's list holds at the
    // moment; the column names are fetched once and fix the column count.
    ModelWynikow(const QList<zagadki::WynikWyrazu>& wyniki, QObject* rodzic)
        : QAbstractTableModel(rodzic)
        , m_wyniki(wyniki)
        , m_kolumny(zagadki::KolumnyWynikow()) {}

    // Changes the results under the table.
    template <typename Zmiana> void zmien(Zmiana zmiana) {
        // The change runs between the two reset calls because rowCount and data read the list
        // directly. A change made outside this method would leave the view with row numbers that
        // no longer fit the list.
        beginResetModel();
        zmiana();
        endResetModel();
    }
    int rowCount(const QModelIndex& rodzic = {}) const override {
        // A table's cells have no children, so a valid parent gets 0; only the invalid root index
        // gets the real count. columnCount keeps the same rule.
        return rodzic.isValid() ? 0 : int(m_wyniki.size());
    }
    int columnCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : int(m_kolumny.size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        // Only the row needs a check here: value() below gives an empty text for a column past the
        // end.
        if (!i.isValid() || i.row() >= m_wyniki.size())
            return {};
        if (rola == Qt::DisplayRole)
            return zagadki::PolaWyniku(m_wyniki[i.row()]).value(i.column());
        // The tool tip gives the whole word, which the cell itself may cut short when its column
        // is narrow.
        if (rola == Qt::ToolTipRole && i.column() == 0)
            return m_wyniki[i.row()].wyraz;
        // The flags are joined and stored as a plain int, a form the views accept for this role.
        // The first column keeps the default alignment.
        if (rola == Qt::TextAlignmentRole && i.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override {
        if (o == Qt::Horizontal && rola == Qt::DisplayRole)
            return m_kolumny.value(sekcja);
        return QAbstractTableModel::headerData(sekcja, o, rola);
    }

private:
    const QList<zagadki::WynikWyrazu>& m_wyniki;
    const QStringList m_kolumny;
};

namespace {

const QColor KolorDobrze(0x2e, 0x9e, 0x4f);
const QColor KolorPozostale(0xf0, 0x9a, 0x2b);
const QString Tytul = QStringLiteral("Postępy");

// The y axis in whole tasks, at most 6 ticks.
void UstawOs(QValueAxis& os, int najwiecej) {
    // Takes the smallest step that covers the highest bar in at most five steps, rounding up. For
    // 23 tasks, step 1 needs 23 and step 2 needs 12, but step 5 needs 5, so the axis runs from 0
    // to 25 with 6 ticks.
    int krok = 1;
    for (const int k : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}) {
        krok = k;
        if ((najwiecej + k - 1) / k <= 5)
            break;
    }
    // At least one step is kept: with no tasks the axis still runs from 0 to 1, not over an empty
    // range.
    const int gora = std::max(1, (najwiecej + krok - 1) / krok) * krok;
    os.setRange(0, gora);
    // The tick count includes both ends. As the top is a multiple of the step, each tick falls on
    // a whole number and the integer label format loses nothing.
    os.setTickCount(gora / krok + 1);
    os.setLabelFormat(QStringLiteral("%d"));
}

// A name that can stand in a file name.
QString DoNazwyPliku(QString tekst) {
    // Separators would turn part of the name into a folder: "Ala/Ola" becomes "Ala_Ola". The text
    // came by value, so the caller's copy stays as it was.
    for (QChar& c : tekst)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            c = u'_';
    return tekst;
}

// Adds the ending unless the last suffix already matches in any letter case: "raport.PDF" stays,
// "raport" becomes "raport.pdf", and "raport.txt" becomes "raport.txt.pdf".
QString ZKoncowka(const QString& plik, const QString& koncowka) {
    return QFileInfo(plik).suffix().compare(koncowka, Qt::CaseInsensitive) == 0
               ? plik
               : plik + u'.' + koncowka;
}

} // namespace

TFPostepy::TFPostepy(const Platform& platform, zagadki::Rekord& rekord, const QString& bank,
                     const QString& dziecko, QWidget* rodzic)
    : QDialog(rodzic)
    , m_ui(std::make_unique<Ui::TFPostepy>())
    , m_platform(platform)
    , m_rekord(rekord)
    , m_bank(bank) {
    m_ui->setupUi(this);
    m_ui->LBank->setText(QStringLiteral("Bank: %1").arg(QDir::toNativeSeparators(bank)));
    // The note tells why results are not being saved and is hidden when there is no reason.
    // PokazBladOdczytu writes into the same label, so this text has to be set before the first
    // read.
    m_ui->LNotatka->setText(m_rekord.powodNiezapisywania());
    m_ui->LNotatka->setVisible(!m_ui->LNotatka->text().isEmpty());

    // The model looks straight into m_wyniki, so from here on that list may be replaced only
    // inside the model's zmien, as Odswiez does.
    m_model = new ModelWynikow(m_wyniki, this);
    m_ui->TWyrazy->setModel(m_model);
    // Every row is as high as the first: no row is measured.
    m_ui->TWyrazy->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_ui->TWyrazy->verticalHeader()->hide();
    m_ui->TWyrazy->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes the width left over, whatever the loop below sets for it. The widths
    // can be set only now, since the header has no columns before the model is attached.
    m_ui->TWyrazy->horizontalHeader()->setStretchLastSection(true);
    m_ui->TWyrazy->setColumnWidth(0, 260);
    for (int k = 1; k < m_model->columnCount(); ++k)
        m_ui->TWyrazy->setColumnWidth(k, 130);

    // No graphics view shows this scene. The chart widget's paint events are caught by
    // eventFilter, which renders the scene into it.
    m_scena = new QGraphicsScene(this);
    m_ui->WWykres->installEventFilter(this);

    bool ok = true;
    QStringList dzieci = m_rekord.dzieci(&ok);
    if (!ok)
        PokazBladOdczytu();
    // The child passed in is offered even when the record does not list it, which also covers a
    // list that could not be read.
    if (!dziecko.isEmpty() && !dzieci.contains(dziecko))
        dzieci.prepend(dziecko);
    m_ui->CBDziecko->addItems(dzieci);
    // An empty or unlisted name gives index -1, raised to 0, so the first child is chosen. With no
    // children at all the combo stays without a choice and dziecko() is empty.
    m_ui->CBDziecko->setCurrentIndex(std::max(0, int(dzieci.indexOf(dziecko))));
    // The combo is filled and the first load done before the signals are connected; otherwise
    // filling it would already call PokazDziecko and load the results more than once.
    Odswiez();

    connect(m_ui->CBDziecko, &QComboBox::currentTextChanged, this, &TFPostepy::PokazDziecko);
    connect(m_ui->BWyczysc, &QPushButton::clicked, this, &TFPostepy::BWyczyscClick);
    connect(m_ui->BRaport, &QPushButton::clicked, this, &TFPostepy::BRaportClick);
    connect(m_ui->BCsv, &QPushButton::clicked, this, &TFPostepy::BCsvClick);
    connect(m_ui->BOtworz, &QPushButton::clicked, this, &TFPostepy::BOtworzClick);
    connect(m_ui->BZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the generated ui type is complete, because destroying its unique_ptr needs
// the full type.
TFPostepy::~TFPostepy() = default;

// The combo's text serves as the chosen child. It is empty when there is nobody to choose, which
// Odswiez and BWyczyscClick test for.
QString TFPostepy::dziecko() const {
    return m_ui->CBDziecko->currentText();
}

// Works both as a direct call and as the combo's slot. A direct call with another name only moves
// the combo, whose signal then calls back with the matching name and reaches Odswiez, so the data
// is loaded once. A name not in the combo changes nothing.
void TFPostepy::PokazDziecko(const QString& dziecko) {
    if (m_ui->CBDziecko->currentText() != dziecko) {
        const int i = m_ui->CBDziecko->findText(dziecko);
        if (i < 0)
            return;
        // The combo's signal comes back here with the same name.
        m_ui->CBDziecko->setCurrentIndex(i);
        return;
    }
    Odswiez();
}

// Reloads everything shown for the chosen child and bank: days for the chart, word results for the
// table, and answers for the puzzles and mix-ups. The report draws from these same members, so it
// shows what the window shows.
void TFPostepy::Odswiez() {
    const QString kto = dziecko();
    // The flags start as true because no read takes place when no child is chosen, and that must
    // not count as a failed one.
    bool dniOk = true, wynikiOk = true;
    m_dni =
        kto.isEmpty() ? QList<zagadki::Dzien>() : m_rekord.dni(kto, m_bank, LiczbaDni, {}, &dniOk);
    // The read itself runs inside the model's reset, so the table never sees the old row count
    // with the new list.
    m_model->zmien([&] {
        m_wyniki = kto.isEmpty() ? QList<zagadki::WynikWyrazu>()
                                 : m_rekord.wynikiWyrazow(kto, m_bank, &wynikiOk);
    });

    bool odpowiedziOk = true;
    // The answers are read once and serve both summaries below.
    const QList<zagadki::Odpowiedz> odpowiedzi =
        kto.isEmpty() ? QList<zagadki::Odpowiedz>()
                      : m_rekord.odpowiedzi(kto, m_bank, &odpowiedziOk);
    m_zagadki = zagadki::WynikiZagadek(odpowiedzi);
    m_pomylki = zagadki::Pomylki(odpowiedzi);
    QStringList linie;
    for (const zagadki::WynikZagadki& w : std::as_const(m_zagadki))
        linie << zagadki::OpisWynikuZagadki(w);
    m_ui->LZagadki->setText(odpowiedziOk ? linie.join(u'\n') : QString());
    m_ui->LWMyli->clear();
    for (const zagadki::Pomylka& p : std::as_const(m_pomylki))
        m_ui->LWMyli->addItem(zagadki::OpisPomylki(p));
    m_ui->LMyli->setText(!odpowiedziOk ? QStringLiteral("Myli: nie można odczytać wyników")
                         : m_pomylki.isEmpty() ? QStringLiteral("Myli: jeszcze żadnej pary wyrazów")
                                               : QStringLiteral("Myli (najczęściej na górze)"));

    // A record that could not be read is not shown as one without answers.
    m_odczytany = dniOk && wynikiOk && odpowiedziOk;
    if (!m_odczytany)
        PokazBladOdczytu();
    m_ui->LWyrazy->setText(
        !wynikiOk ? QStringLiteral("Wyrazy: nie można odczytać wyników")
        : m_wyniki.isEmpty()
            ? QStringLiteral("Wyrazy: jeszcze żadnej odpowiedzi w tym banku")
            : QStringLiteral("Wyrazy, od najtrudniejszych (%1)").arg(m_wyniki.size()));
    // The buttons depend only on a child being chosen. After a failed read they stay enabled, and
    // the two saving methods then give the reason for refusing.
    const bool jest = !kto.isEmpty();
    m_ui->BWyczysc->setEnabled(jest);
    m_ui->BRaport->setEnabled(jest);
    m_ui->BCsv->setEnabled(jest);
    ZbudujWykres();
}

void TFPostepy::ZbudujWykres() {
    // The new chart takes over the size of the one it replaces; the widget's size serves only the
    // first time.
    const QSizeF rozmiar = m_wykres ? m_wykres->size() : QSizeF(m_ui->WWykres->size());
    // Deleting the chart also takes it out of the scene and destroys the series and axes it owns,
    // so nothing of the earlier child stays behind.
    delete m_wykres;
    m_wykres = new QChart;
    // The scene is rendered on request, to the widget or to a page, so an animation could be
    // caught with its bars half grown.
    m_wykres->setAnimationOptions(QChart::NoAnimation);
    m_wykres->setBackgroundRoundness(0);
    m_wykres->legend()->setAlignment(Qt::AlignBottom);

    auto* dobrze = new QBarSet(QStringLiteral("Dobrze za pierwszym razem"));
    auto* pozostale = new QBarSet(QStringLiteral("Pozostałe zadania"));
    dobrze->setColor(KolorDobrze);
    pozostale->setColor(KolorPozostale);
    QStringList dni;
    int najwiecej = 0;
    for (const zagadki::Dzien& d : std::as_const(m_dni)) {
        dobrze->append(d.dobrzeZaPierwszym);
        // The bars are stacked, so the second part is only the remainder: 7 tasks with 5 right at
        // first give 5 and 2, and the bar is 7 high. That is why the axis maximum follows the
        // number of tasks.
        pozostale->append(d.zadania - d.dobrzeZaPierwszym);
        dni << d.data.toString(QStringLiteral("dd.MM"));
        najwiecej = std::max(najwiecej, d.zadania);
    }
    auto* seria = new QStackedBarSeries;
    seria->append(dobrze);
    seria->append(pozostale);
    seria->setBarWidth(0.7);
    m_wykres->addSeries(seria);

    auto* osX = new QBarCategoryAxis;
    // The labels match the bars by position, as both were filled in the same loop. The category
    // axis drops repeated labels, and these carry no year, so the days shown have to span less
    // than a year.
    osX->append(dni);
    osX->setLabelsAngle(-90);
    QFont maly = osX->labelsFont();
    maly.setPointSizeF(maly.pointSizeF() * 0.8);
    osX->setLabelsFont(maly);
    auto* osY = new QValueAxis;
    UstawOs(*osY, najwiecej);
    osY->setTitleText(QStringLiteral("zadania"));
    m_wykres->addAxis(osX, Qt::AlignBottom);
    m_wykres->addAxis(osY, Qt::AlignLeft);
    // A series can be attached only to axes already in the same chart, so this follows addSeries
    // and addAxis.
    seria->attachAxis(osX);
    seria->attachAxis(osY);

    m_scena->addItem(m_wykres);
    // The fallback size gives the chart room to lay itself out when the widget has no area yet;
    // the first resize event corrects it.
    m_wykres->resize(rozmiar.isEmpty() ? QSizeF(800, 300) : rozmiar);
    // The layout is applied at once, since RysujWykres may render the chart before the event loop
    // would get to it.
    if (m_wykres->layout())
        m_wykres->layout()->activate();
    m_ui->WWykres->update();
}

// Serves both the window and the report. The chart's own rectangle is the source, and the aspect
// ratio is kept, so a target of another shape leaves a margin and does not stretch the chart.
void TFPostepy::RysujWykres(QPainter& p, const QRectF& prostokat) const {
    if (!m_wykres)
        return;
    m_scena->render(&p, prostokat, m_wykres->geometry(), Qt::KeepAspectRatio);
}

// A resize is passed on after the chart has followed it. A paint event ends here with true, so the
// widget's own painting does not run over the chart.
bool TFPostepy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == m_ui->WWykres && m_wykres) {
        if (zdarzenie->type() == QEvent::Resize) {
            m_wykres->resize(m_ui->WWykres->size());
            if (m_wykres->layout())
                m_wykres->layout()->activate();
        } else if (zdarzenie->type() == QEvent::Paint) {
            QPainter p(m_ui->WWykres);
            p.fillRect(m_ui->WWykres->rect(), Qt::white);
            RysujWykres(p, m_ui->WWykres->rect());
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFPostepy::RysujRaport(QPainter& p, const QRectF& strona) const {
    // Nearly all lengths and font sizes below are multiples of this unit, so the layout scales
    // with the page at any resolution. On A4 with 15 mm margins at 150 dpi the height is about
    // 1577 pixels, the unit about 15.8, and the title about 40 pixels high.
    const qreal j = strona.height() / 100; // one hundredth of the page's height
    p.save();
    p.setPen(Qt::black);
    QFont tytul(QStringLiteral("DejaVu Sans"));
    tytul.setPixelSize(int(2.6 * j));
    tytul.setBold(true);
    p.setFont(tytul);
    QRectF wiersz(strona.left(), strona.top(), strona.width(), 3.5 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MirovalPlus – postępy: %1").arg(dziecko()));

    QFont tekst(QStringLiteral("DejaVu Sans"));
    tekst.setPixelSize(int(1.3 * j));
    p.setFont(tekst);
    wiersz.translate(0, 3.8 * j);
    wiersz.setHeight(2 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Bank: %1").arg(QDir::toNativeSeparators(m_bank)));
    // Drawn into the same row as the bank, but against the right edge.
    p.drawText(wiersz, Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Stan na %1")
                   .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    wiersz.translate(0, 2.6 * j);
    QFont pogrubiony = tekst;
    pogrubiony.setBold(true);
    p.setFont(pogrubiony);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zadania w ostatnich %1 dniach").arg(LiczbaDni));

    // The chart keeps the shape it has on screen, at most a third of the page high.
    const QSizeF naEkranie = m_wykres ? m_wykres->size() : QSizeF(4, 1);
    // For a chart of 800 by 300 on a page 1063 pixels wide, the height comes to about 399, below
    // the limit of about 536. The width is taken as at least 1 to avoid dividing by zero.
    const qreal wysokoscWykresu =
        std::min(34 * j, strona.width() * naEkranie.height() / std::max(1.0, naEkranie.width()));
    const QRectF wykres(strona.left(), wiersz.bottom() + 0.5 * j, strona.width(), wysokoscWykresu);
    RysujWykres(p, wykres);

    // Each puzzle on the left, the pairs mixed up most often on the right.
    const qreal wysokosc = 2.1 * j;
    qreal y = wykres.bottom() + 2 * j;
    {
        // The puzzles' lines are the longer ones.
        const qreal pol = strona.width() * 0.6;
        p.setFont(pogrubiony);
        p.drawText(QRectF(strona.left(), y, pol, wysokosc), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Każda zagadka osobno"));
        const qreal prawaSzerokosc = strona.width() - pol;
        p.drawText(QRectF(strona.left() + pol, y, prawaSzerokosc, wysokosc),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Myli"));
        p.setFont(tekst);
        // The two columns move down separately, and the table starts below the longer one.
        qreal lewy = y + wysokosc * 1.2, prawy = lewy;
        for (const zagadki::WynikZagadki& w : m_zagadki) {
            const QRectF pole(strona.left(), lewy, pol - j, wysokosc);
            p.drawText(pole, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(zagadki::OpisWynikuZagadki(w), Qt::ElideRight,
                                                  int(pole.width())));
            lewy += wysokosc;
        }
        // Further pairs are only counted: with 7 pairs, five get a row and one closing line tells
        // of the other 2.
        constexpr qsizetype NajwyzejPar = 5;
        if (m_pomylki.isEmpty()) {
            p.drawText(QRectF(strona.left() + pol, prawy, prawaSzerokosc, wysokosc),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Jeszcze żadnej pary wyrazów."));
            prawy += wysokosc;
        }
        for (qsizetype i = 0; i < m_pomylki.size() && i < NajwyzejPar; ++i) {
            const QRectF pole(strona.left() + pol, prawy, prawaSzerokosc, wysokosc);
            p.drawText(pole, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(zagadki::OpisPomylki(m_pomylki[i]),
                                                  Qt::ElideRight, int(pole.width())));
            prawy += wysokosc;
        }
        if (m_pomylki.size() > NajwyzejPar) {
            p.drawText(QRectF(strona.left() + pol, prawy, prawaSzerokosc, wysokosc),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("… i jeszcze %1")
                           .arg(Liczebnik(m_pomylki.size() - NajwyzejPar, "para", "pary", "par")));
            prawy += wysokosc;
        }
        y = std::max(lewy, prawy) + j;
    }

    // The table: the hardest words that fit on the page.
    const QList<qreal> szerokosci{0.32, 0.1, 0.24, 0.24, 0.1};
    p.setFont(pogrubiony);
    p.drawText(QRectF(strona.left(), y, strona.width(), wysokosc), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Wyrazy, od najtrudniejszych"));
    y += wysokosc * 1.3;
    // Draws one row at y with the painter's current font and moves y down, so the caller sets the
    // font first. Each cell leaves a gap of 0.4 units on both sides, and a text that is too long
    // ends in an ellipsis.
    const auto rysujWiersz = [&](const QStringList& pola) {
        qreal x = strona.left();
        for (int k = 0; k < pola.size(); ++k) {
            const QRectF pole(x + 0.4 * j, y, szerokosci[k] * strona.width() - 0.8 * j, wysokosc);
            p.drawText(pole, (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(pola[k], Qt::ElideRight, int(pole.width())));
            x += szerokosci[k] * strona.width();
        }
        y += wysokosc;
    };
    rysujWiersz(zagadki::KolumnyWynikow());
    p.setPen(QPen(Qt::black, std::max(1.0, 0.1 * j)));
    p.drawLine(QPointF(strona.left(), y), QPointF(strona.right(), y));
    p.setFont(tekst);
    // The strip below this height is kept for the line that counts the words left out.
    const qreal dol = strona.bottom() - 2.5 * j;
    if (m_wyniki.isEmpty()) {
        p.drawText(QRectF(strona.left(), y, strona.width(), wysokosc),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Jeszcze żadnej odpowiedzi w tym banku."));
    } else {
        qsizetype i = 0;
        // A row is drawn only if the whole of it fits above the strip. After the loop i is the
        // number of rows drawn, so the size minus i is what was left out.
        for (; i < m_wyniki.size() && y + wysokosc <= dol; ++i) {
            // Every second row gets a grey band, painted before the text so as not to cover it.
            if (i % 2 == 1)
                p.fillRect(QRectF(strona.left(), y, strona.width(), wysokosc),
                           QColor(0xf2, 0xf2, 0xf2));
            rysujWiersz(zagadki::PolaWyniku(m_wyniki[i]));
        }
        if (i < m_wyniki.size())
            p.drawText(QRectF(strona.left(), dol, strona.width(), 2.5 * j),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("… i jeszcze %1 (wszystkie odpowiedzi zapisuje „Zapisz "
                                      "CSV…”).")
                           .arg(Liczebnik(m_wyniki.size() - i, "łatwiejszy wyraz",
                                          "łatwiejsze wyrazy", "łatwiejszych wyrazów")));
    }
    p.restore();
}

// Turns a failed save into a sentence for the user. The folder is tested first, since a missing
// folder explains more than the file's own error; then come the file's errors, and last the right
// to write. errno is read directly after access(), before another call can change it.
void TFPostepy::UstawBladZapisu(const QFileDevice& f, const QString& plik) {
    const QString folder = QFileInfo(plik).absolutePath();
    const QFileInfo info(folder);
    const QString nazwa = QDir::toNativeSeparators(folder);
    if (!info.exists())
        m_bladZapisu = QStringLiteral("Nie ma folderu %1.").arg(nazwa);
    else if (!info.isDir())
        m_bladZapisu = QStringLiteral("%1 nie jest folderem.").arg(nazwa);
    else if (f.error() == QFileDevice::ResourceError)
        m_bladZapisu = QStringLiteral("Brak miejsca na dysku.");
    else if (f.error() == QFileDevice::WriteError)
        m_bladZapisu = QStringLiteral("Zapis przerwany: brak miejsca na dysku albo plik za duży.");
    else if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        m_bladZapisu = errno == EROFS
                           ? QStringLiteral("Dysk z folderem %1 jest tylko do odczytu.").arg(nazwa)
                           : QStringLiteral("Brak prawa zapisu w folderze %1.").arg(nazwa);
    else
        m_bladZapisu = QStringLiteral("Nie udało się zapisać pliku.");
}

// Writes the report from the results already loaded. On failure it returns false and leaves the
// reason in m_bladZapisu for ZapiszDoPliku to show.
bool TFPostepy::ZapiszRaport(const QString& plik) {
    m_bladZapisu.clear();
    // No report is made of a record that could not be read.
    if (!m_odczytany) {
        m_bladZapisu = m_rekord.bladOdczytu();
        return false;
    }
    // The data goes to a temporary file that takes the place of the target only on commit, so each
    // early return below leaves an existing file as it was.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) {
        UstawBladZapisu(f, plik);
        return false;
    }
    {
        // The inner block ends the life of the painter and the writer before Zatwierdz takes the
        // file's length and commits it. Page size, margins and resolution are set before painting
        // begins, since they decide the width and height handed to RysujRaport.
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Postępy: %1").arg(dziecko()));
        pdf.setCreator(QStringLiteral("MirovalPlus"));
        QPainter p;
        bool dobrze = p.begin(&pdf);
        if (dobrze) {
            RysujRaport(p, QRectF(0, 0, pdf.width(), pdf.height()));
            // The result of end() counts too, because the document is finished only there.
            dobrze = p.end();
        }
        if (!dobrze) {
            UstawBladZapisu(f, plik);
            return false;
        }
    }
    return Zatwierdz(f, plik);
}

// Unlike the report, this reads the answers again from the record, so the file holds them as they
// are at the moment of saving. Failures are reported through m_bladZapisu in the same way.
bool TFPostepy::ZapiszCsvDo(const QString& plik) {
    m_bladZapisu.clear();
    bool ok = true;
    const QList<zagadki::Odpowiedz> odpowiedzi = m_rekord.odpowiedzi(dziecko(), m_bank, &ok);
    if (!ok) {
        PokazBladOdczytu();
        m_bladZapisu = m_rekord.bladOdczytu();
        return false;
    }
    QSaveFile f(plik);
    // A spreadsheet reads the Polish letters right only after this mark.
    if (!f.open(QIODevice::WriteOnly) || f.write("\xEF\xBB\xBF") != 3 ||
        !zagadki::ZapiszCsv(f, odpowiedzi)) {
        UstawBladZapisu(f, plik);
        return false;
    }
    return Zatwierdz(f, plik);
}

// Puts the file in its place, and makes sure it is there whole: a disk
// that ran full while the last of it was written may leave it short
// without an error on the way.
bool TFPostepy::Zatwierdz(QSaveFile& f, const QString& plik) {
    // The position after the last write is the length the finished file should have. It is taken
    // now because commit closes the file.
    const qint64 ile = f.pos();
    if (!f.flush() || !f.commit()) {
        UstawBladZapisu(f, plik);
        return false;
    }
    // The length is asked of the file at its final path. By then the commit has replaced any
    // earlier file, so a short one is removed and not left looking like a good save.
    if (QFileInfo(plik).size() != ile) {
        QFile::remove(plik);
        m_bladZapisu = QStringLiteral("Brak miejsca na dysku.");
        return false;
    }
    return true;
}

// Replaces whatever the note said before, including the reason for not saving set by the
// constructor.
void TFPostepy::PokazBladOdczytu() {
    m_ui->LNotatka->setText(m_rekord.bladOdczytu());
    m_ui->LNotatka->setVisible(true);
}

void TFPostepy::BWyczyscClick() {
    // The name is taken once, so the question, the clearing and the messages all concern the same
    // child.
    const QString kto = dziecko();
    if (kto.isEmpty())
        return;
    if (!m_platform.messages.ask(
            QStringLiteral("Usunąć wszystkie wyniki zagadek dziecka %1? Znikną jego odpowiedzi "
                           "i pudełka wyrazów we wszystkich bankach; imię zostanie na liście. "
                           "Tego nie można cofnąć.")
                .arg(kto),
            QStringLiteral("Wyczyść postępy"), QStringLiteral("Wyczyść")))
        return;
    if (m_rekord.wyczysc(kto))
        m_ui->LStan->setText(QStringLiteral("Wyczyszczono postępy dziecka %1.").arg(kto));
    else
        m_platform.messages.showMessage(
            QStringLiteral("Nie udało się wyczyścić postępów dziecka %1.").arg(kto), Tytul,
            MessageIcon::Warning);
    // Refreshed after a failure as well, so that the window shows what the record holds now.
    Odswiez();
}

void TFPostepy::BRaportClick() {
    // The texts are the dialog's title, the name pattern, the filter, the ending, and the messages
    // for success and failure. In the pattern %1 is the child's name; in the two messages it is
    // the path. BCsvClick follows the same order.
    ZapiszDoPliku({QStringLiteral("Zapisz raport"), QStringLiteral("Postępy - %1.pdf"),
                   QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf"),
                   QStringLiteral("Zapisano raport: %1"),
                   QStringLiteral("Nie udało się zapisać raportu w pliku %1.")},
                  [this](const QString& plik) { return ZapiszRaport(plik); });
}

void TFPostepy::BCsvClick() {
    ZapiszDoPliku({QStringLiteral("Zapisz odpowiedzi"), QStringLiteral("Odpowiedzi - %1.csv"),
                   QStringLiteral("Plik CSV (*.csv)"), QStringLiteral("csv"),
                   QStringLiteral("Zapisano odpowiedzi: %1"),
                   QStringLiteral("Nie udało się zapisać odpowiedzi w pliku %1.")},
                  [this](const QString& plik) { return ZapiszCsvDo(plik); });
}

// Asks where to save (in the documents folder, under the child's name), adds
// the file's ending when the parent left it out, and says how it went.
void TFPostepy::ZapiszDoPliku(const Zapis& z, const std::function<bool(const QString&)>& zapisz) {
    // The child's name is put in before the cleaning, so a slash in it cannot lead to another
    // folder.
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(DoNazwyPliku(z.nazwa.arg(dziecko())));
    QString plik = m_platform.messages.askSaveFile(z.tytul, z.filtr, start);
    // An empty path means the dialog was cancelled: nothing is written, and the status line and
    // the last saved file stay as they were.
    if (plik.isEmpty())
        return;
    plik = ZKoncowka(plik, z.koncowka);
    if (zapisz(plik)) {
        // Remembered only after a success, so BOtworzClick opens the last file really saved, be it
        // the report or the answers.
        m_zapisany = plik;
        m_ui->LStan->setText(z.udalo.arg(QDir::toNativeSeparators(plik)));
        m_ui->BOtworz->setVisible(true);
    } else {
        QString tekst = z.blad.arg(QDir::toNativeSeparators(plik));
        // The reason was left by the saving function just called, which clears it at its start, so
        // it cannot come from an earlier attempt.
        if (!m_bladZapisu.isEmpty())
            tekst += u' ' + m_bladZapisu;
        m_platform.messages.showMessage(tekst + QStringLiteral(" Wybierz inny folder."), Tytul,
                                        MessageIcon::Warning);
    }
}

void TFPostepy::BOtworzClick() {
    if (m_zapisany.isEmpty())
        return;
    QString blad;
    // The desktop's own opener picks the program for a PDF or a spreadsheet.
    if (!m_platform.browser.start(QStringLiteral("xdg-open"), {m_zapisany}, blad))
        m_platform.messages.showMessage(QStringLiteral("Nie udało się otworzyć pliku %1.")
                                            .arg(QDir::toNativeSeparators(m_zapisany)),
                                        Tytul, MessageIcon::Warning);
}

void PokazPostepy(QWidget* rodzic, const Platform& platform, zagadki::Rekord& rekord,
                  const QString& bank, const QString& dziecko) {
    // The window lives on the stack and exec() returns only when it is closed, so the record has
    // to last just for the length of this call.
    TFPostepy okno(platform, rekord, bank, dziecko, rodzic);
    okno.exec();
}
