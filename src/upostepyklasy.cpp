// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upostepyklasy.h"

#include "klasa/konfiguracja.h"
#include "klasa/zestaw.h"
#include "zagadki/wybor.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows a class's progress read from its database as a table of children, a list of hard words and
// one child's page, and writes the same data as PDF or CSV. Otworz stops the listener, has Czytaj
// load the whole class, then listens; each announced answer goes through NowaOdpowiedz to
// OdswiezNowe, which reads that child's line again. Przerwane, Wznowione and TStrazTimer carry the
// view over a lost connection, with m_polaczone telling whether the view's own connection may be
// used. Row i of the table is m_dzieci.at(i) throughout, and children are looked up by the name in
// imie.
const QString Tytul = QStringLiteral("Postępy klasy");

// An invalid time, which a default QDateTime is too, gives a dash, so the table and the pages
// never show an empty field here.
QString Kiedy(const QDateTime& t) {
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("—");
}

// The words of picture names, as a child reads them.
QStringList Wyrazy(const QStringList& nazwy) {
    // One text per name in the same order, so the result can be joined or listed as it comes.
    QStringList w;
    for (const QString& n : nazwy)
        w << zagadki::WyrazZNazwy(n).tekst;
    return w;
}

// For display: the symbol goes before the name when there is one. Lookups compare d.imie alone, so
// this text must not be passed to PokazDziecko.
QString Imie(const klasa::PostepDziecka& d) {
    return d.symbol.isEmpty() ? d.imie : d.symbol + QLatin1Char(' ') + d.imie;
}

// Sized in pixels, not points, so text grows with the same unit as the rectangles around it on the
// screen and in the PDF. Fractions are cut off, and the lower bound of 1 is there because Qt
// refuses a pixel size of 0.
QFont Czcionka(qreal piksele, bool gruba = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(piksele)));
    f.setBold(gruba);
    return f;
}

// The child's page, drawn on the view.
class StronaDziecka final : public QWidget {
public:
    // Called while the dialog is still being built, so it just stores the reference. Holding the
    // dialog and not a copy of a child lets each paint see the rows as they are then.
    explicit StronaDziecka(const TFPostepyKlasy& okno, const QString& klasa, QWidget* rodzic)
        : QWidget(rodzic)
        , m_okno(okno)
        , m_klasa(klasa) {
        setMinimumSize(360, 260);
    }

protected:
    // The child is looked up afresh at each paint, so whoever changes the selection or m_dzieci
    // needs no more than update() on this widget. With no child selected the page stays white.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QString imie = m_okno.dziecko();
        for (const klasa::PostepDziecka& d : m_okno.dzieci())
            if (d.imie == imie) {
                // A fixed unit of 5 pixels keeps the text readable in a low widget. At the minimum
                // height of 260 the rectangle is 244 pixels high: the first word ends at 222.5,
                // the second at 242.5, and the third, at 262.5, is left out.
                RysujStroneDziecka(p, QRectF(12, 8, width() - 24, height() - 16), m_klasa, d, 5);
                return;
            }
    }

private:
    const TFPostepyKlasy& m_okno;
    QString m_klasa;
};

} // namespace

// Lays the page out from top to bottom by moving one line rectangle, wiersz, so a changed step
// shifts everything below it. Words that do not fit are dropped without a mark.
void RysujStroneDziecka(QPainter& p, const QRectF& strona, const QString& klasa,
                        const klasa::PostepDziecka& d, qreal jednostka) {
    // The report passes no jednostka and gets a hundredth of the height: a page 1500 pixels high
    // has a unit of 15, so its title is 48 pixels.
    const qreal j = jednostka > 0 ? jednostka : strona.height() / 100;
    // The report draws its pages with one painter, so the pen, brush and font set here are put
    // back at the end and do not reach the next page.
    p.save();
    p.setPen(Qt::black);
    p.setFont(Czcionka(3.2 * j, true));
    QRectF wiersz(strona.left(), strona.top(), strona.width(), 5 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, Imie(d));
    p.setFont(Czcionka(1.8 * j));
    wiersz.translate(0, 5 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Klasa %1 · %2")
                   .arg(klasa, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    wiersz.translate(0, 8 * j);
    p.setFont(Czcionka(2.2 * j));
    const QStringList linie{
        QStringLiteral("Zadania w tym tygodniu: %1").arg(d.zadaniaTydzien),
        QStringLiteral("Dobrze za pierwszym razem: %1").arg(d.dobrzeTydzien),
        QStringLiteral("Ostatnio ćwiczyło: %1").arg(Kiedy(d.ostatnio)),
    };
    for (const QString& l : linie) {
        p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, l);
        wiersz.translate(0, 4.5 * j);
    }
    // The share right the first time as a bar.
    const QRectF pasek(strona.left(), wiersz.top() + j, strona.width(), 3 * j);
    // The pen draws the bar's outline here but also the text, which is why it goes back to black
    // after the bar.
    p.setPen(Qt::gray);
    // A week without a task is an empty bar, not one of tasks all missed.
    p.setBrush(d.zadaniaTydzien > 0 ? QColor(0xf0, 0x9a, 0x2b) : QColor(Qt::white));
    p.drawRect(pasek);
    // The green part lies over the orange one: 7 right of 10 tasks covers 70% of the width. The
    // condition also keeps the division from a zero, and the green stays inside the bar as long as
    // dobrzeTydzien is not above zadaniaTydzien.
    if (d.zadaniaTydzien > 0) {
        p.setBrush(QColor(0x2e, 0x9e, 0x4f));
        p.drawRect(
            QRectF(pasek.topLeft(),
                   QSizeF(pasek.width() * d.dobrzeTydzien / d.zadaniaTydzien, pasek.height())));
    }
    p.setPen(Qt::black);
    wiersz.moveTop(pasek.bottom() + 4 * j);
    p.setFont(Czcionka(2.4 * j, true));
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wyrazy do ćwiczenia"));
    p.setFont(Czcionka(2.2 * j));
    wiersz.translate(0, 5 * j);
    const QStringList slowa = Wyrazy(d.doCwiczenia);
    if (slowa.isEmpty())
        p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brak – tak trzymać!"));
    // The check comes before drawing, so no word is cut by the lower edge. On a report page of 100
    // units the first word ends at 44.5 and the next ones 4 lower each, which leaves room for 14.
    for (const QString& s : slowa) {
        if (wiersz.bottom() > strona.bottom())
            break;
        p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("• ") + s);
        wiersz.translate(0, 4 * j);
    }
    p.restore();
}

// Draws in hundredths of the page height, the table first and the hard words in what is left below
// it. Both lists are cut when they run out of room.
void RysujPodsumowanieKlasy(QPainter& p, const QRectF& strona, const QString& klasa,
                            const QList<klasa::PostepDziecka>& dzieci,
                            const QList<klasa::TrudnyWyraz>& trudne) {
    const qreal j = strona.height() / 100;
    p.save();
    p.setPen(Qt::black);
    p.setFont(Czcionka(3 * j, true));
    QRectF wiersz(strona.left(), strona.top(), strona.width(), 5 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MirovalPlus – postępy klasy %1").arg(klasa));
    p.setFont(Czcionka(1.8 * j));
    wiersz.translate(0, 5 * j);
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    wiersz.translate(0, 6 * j);
    // The children's table: name, tasks, right, last practice.
    const qreal kolumny[] = {0, 0.42, 0.58, 0.74};
    const QStringList naglowek{QStringLiteral("Dziecko"), QStringLiteral("Zadania"),
                               QStringLiteral("Dobrze"), QStringLiteral("Ostatnio")};
    // Writes one row at the present place of wiersz, which it captures by reference, so the caller
    // moves wiersz first. A column reaches to the start of the next and the last to the edge:
    // "Dobrze" runs from 0.58 to 0.74, 16% of the width.
    const auto wypisz = [&](const QStringList& pola) {
        for (int i = 0; i < 4; ++i)
            p.drawText(
                QRectF(strona.left() + kolumny[i] * strona.width(), wiersz.top(),
                       (i < 3 ? kolumny[i + 1] - kolumny[i] : 1 - kolumny[i]) * strona.width(),
                       wiersz.height()),
                Qt::AlignLeft | Qt::AlignVCenter, pola.value(i));
    };
    p.setFont(Czcionka(1.7 * j, true));
    wiersz.setHeight(2.8 * j);
    wypisz(naglowek);
    p.setFont(Czcionka(1.6 * j));
    // The table takes up to two thirds of the page; the rest is on the
    // children's own pages.
    for (const klasa::PostepDziecka& d : dzieci) {
        // Moved before drawing, since the heading stands on the current line. The heading ends at
        // 13.8 units and a row takes 2.8, so the 18th child ends at 64.2 and fits under 66; a 19th
        // would end at 67 and becomes the "…".
        wiersz.translate(0, 2.8 * j);
        if (wiersz.bottom() > strona.top() + 66 * j) {
            p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("…"));
            break;
        }
        wypisz({Imie(d), QString::number(d.zadaniaTydzien), QString::number(d.dobrzeTydzien),
                Kiedy(d.ostatnio)});
    }
    // The heading starts no higher than 33 units, so with up to five children it keeps one place.
    // After a table cut at the "…" it starts at 70, which leaves room for 9 of the hard words.
    wiersz.moveTop(std::max(wiersz.bottom(), strona.top() + 30 * j) + 3 * j);
    p.setFont(Czcionka(2.2 * j, true));
    p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Najtrudniejsze wyrazy klasy"));
    p.setFont(Czcionka(1.6 * j));
    // The order is that of the list given, so when the page runs out it is the words at its end
    // that are missing.
    for (const klasa::TrudnyWyraz& t : trudne) {
        wiersz.translate(0, 2.8 * j);
        if (wiersz.bottom() > strona.bottom())
            break;
        p.drawText(wiersz, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 – do ćwiczenia u dzieci: %2, błędów: %3")
                       .arg(zagadki::WyrazZNazwy(t.wyraz).tekst)
                       .arg(t.dzieci)
                       .arg(t.zle));
    }
    p.restore();
}

// Builds the widgets and connects the signals, but does not contact the server: Otworz does that,
// as it can return the reason for a failure.
TFPostepyKlasy::TFPostepyKlasy(const Platform& platform, const QString& serwer,
                               const QString& klasa, const QString& bank,
                               const QStringList& obrazki, QWidget* rodzic)
    : QDialog(rodzic)
    , m_platform(platform)
    , m_serwer(serwer)
    , m_klasa(klasa)
    , m_bank(bank)
    , m_obrazki(obrazki) {
    setObjectName(QStringLiteral("TFPostepyKlasy"));
    setWindowTitle(QStringLiteral("%1 %2").arg(Tytul, klasa));
    resize(1100, 760);
    auto* uklad = new QVBoxLayout(this);
    m_stan = new QLabel(this);
    m_stan->setObjectName(QStringLiteral("LStan"));
    uklad->addWidget(m_stan);

    auto* gora = new QSplitter(Qt::Vertical, this);
    m_tabela = new QTableWidget(0, 5, gora);
    m_tabela->setObjectName(QStringLiteral("TabelaDzieci"));
    // These five headings and the fields put together in WypelnijWiersz must keep the same order
    // and number.
    m_tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Dziecko"), QStringLiteral("Zadania w tym tygodniu"),
         QStringLiteral("Dobrze za pierwszym razem"), QStringLiteral("Ostatnio"),
         QStringLiteral("Wyrazy do ćwiczenia")});
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->verticalHeader()->hide();
    m_tabela->horizontalHeader()->setStretchLastSection(true);
    auto* dol = new QWidget(gora);
    auto* dolUklad = new QHBoxLayout(dol);
    dolUklad->setContentsMargins(0, 0, 0, 0);
    auto* trudneUklad = new QVBoxLayout;
    trudneUklad->addWidget(new QLabel(QStringLiteral("Najtrudniejsze wyrazy klasy"), dol));
    m_listaTrudnych = new QListWidget(dol);
    m_listaTrudnych->setObjectName(QStringLiteral("ListaTrudnych"));
    trudneUklad->addWidget(m_listaTrudnych);
    dolUklad->addLayout(trudneUklad, 1);
    // Made after m_tabela because its painting calls dziecko(), which reads the table's current
    // row.
    m_strona = new StronaDziecka(*this, klasa, dol);
    m_strona->setObjectName(QStringLiteral("StronaDziecka"));
    dolUklad->addWidget(m_strona, 2);
    gora->addWidget(m_tabela);
    gora->addWidget(dol);
    gora->setSizes({380, 340});
    uklad->addWidget(gora, 1);

    auto* przyciski = new QHBoxLayout;
    m_bZestaw = new QPushButton(QStringLiteral("Zestaw na ten tydzień…"), this);
    m_bZestaw->setObjectName(QStringLiteral("BZestaw"));
    // The set is chosen from a bank's pictures: without them the button
    // says why it cannot be pressed.
    const QString bezZestawu =
        m_bank.isEmpty()
            ? QStringLiteral("Zestaw wybiera się z banku wyrazów, a nie wybrano żadnego (w "
                             "poleceniu mirovalplus-klasa: --bank FOLDER).")
        : m_obrazki.isEmpty() ? QStringLiteral("Bank nie ma jeszcze żadnego wyrazu.")
                              : QString();
    m_bZestaw->setEnabled(bezZestawu.isEmpty());
    m_bZestaw->setToolTip(bezZestawu);
    auto* bOdswiez = new QPushButton(QStringLiteral("Odśwież"), this);
    bOdswiez->setObjectName(QStringLiteral("BOdswiez"));
    auto* bRaport = new QPushButton(QStringLiteral("Raport PDF…"), this);
    bRaport->setObjectName(QStringLiteral("BRaport"));
    auto* bCsv = new QPushButton(QStringLiteral("Klasa do CSV…"), this);
    bCsv->setObjectName(QStringLiteral("BCsv"));
    auto* bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(m_bZestaw);
    przyciski->addStretch();
    przyciski->addWidget(bOdswiez);
    przyciski->addWidget(bRaport);
    przyciski->addWidget(bCsv);
    przyciski->addWidget(bZamknij);
    uklad->addLayout(przyciski);

    connect(m_bZestaw, &QPushButton::clicked, this, &TFPostepyKlasy::BZestawClick);
    connect(bOdswiez, &QPushButton::clicked, this, &TFPostepyKlasy::BOdswiezClick);
    connect(bRaport, &QPushButton::clicked, this, &TFPostepyKlasy::BRaportClick);
    connect(bCsv, &QPushButton::clicked, this, &TFPostepyKlasy::BCsvClick);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::accept);
    // A repaint is enough to change the page, since paintEvent asks for the current child itself.
    connect(m_tabela, &QTableWidget::currentCellChanged, this, [this] { m_strona->update(); });
    connect(&m_nasluch, &klasa::Nasluch::nowaOdpowiedz, this, &TFPostepyKlasy::NowaOdpowiedz);
    connect(&m_nasluch, &klasa::Nasluch::przerwane, this, &TFPostepyKlasy::Przerwane);
    connect(&m_nasluch, &klasa::Nasluch::wznowione, this, &TFPostepyKlasy::Wznowione);
    m_straz.setObjectName(QStringLiteral("TStraz"));
    m_straz.onTimer.attach(QStringLiteral("TStrazTimer"), [this](QObject*) { TStrazTimer(); });
}

TFPostepyKlasy::~TFPostepyKlasy() = default;

// Gathers everything in local variables and copies it to the members once the last query has
// succeeded. It does not touch m_polaczone: the callers set it after a success.
bool TFPostepyKlasy::Czytaj(QString& blad) {
    // The whole class is about to be read, so answers announced up to now need no reading of their
    // own.
    m_czekajace.clear();
    if (!m_polaczenie.otworz(m_serwer)) {
        blad = m_polaczenie.blad();
        return false;
    }
    // Read whole before anything is shown: a read that fails half way
    // leaves the table as it was, each line still its child's.
    QString szkola;
    QList<klasa::PostepDziecka> dzieci;
    QList<klasa::TrudnyWyraz> trudne;
    QStringList zestaw;
    // The order matters: the first call fills szkola, which the next two take. The first failure
    // ends the chain, and its reason is what the caller gets in blad.
    if (!klasa::SzkolaKlasyUzytkownika(m_polaczenie.baza(), {}, m_klasa, szkola, blad) ||
        !klasa::PostepyKlasy(m_polaczenie.baza(), szkola, m_klasa, dzieci, blad) ||
        !klasa::NajtrudniejszeWyrazy(m_polaczenie.baza(), szkola, m_klasa, 20, trudne, blad))
        return false;
    // Without a bank there is no set to read, and zestaw stays empty.
    if (!m_bank.isEmpty() &&
        !klasa::CzytajZestaw(m_polaczenie.baza(), m_klasa, m_bank, zestaw, blad))
        return false;
    // Taken before m_dzieci is replaced: dziecko() turns the row number into a name through that
    // list, and after the change the same row may be another child.
    const QString wybrane = dziecko();
    m_szkola = szkola;
    m_dzieci = dzieci;
    m_trudne = trudne;
    m_zestaw = zestaw;
    // Rows are filled in the order of m_dzieci, and the other methods rely on it, so sorting must
    // not be switched on in this table.
    m_tabela->setRowCount(int(m_dzieci.size()));
    for (int i = 0; i < m_dzieci.size(); ++i)
        WypelnijWiersz(i, m_dzieci.at(i));
    // The last column keeps the rest of the width.
    for (int k = 0; k + 1 < m_tabela->columnCount(); ++k)
        m_tabela->resizeColumnToContents(k);
    // The first row is the fallback: PokazDziecko then moves to the child shown before, and does
    // nothing when that name is gone or when this is the first read.
    if (!m_dzieci.isEmpty())
        m_tabela->setCurrentCell(0, 0);
    PokazDziecko(wybrane);
    WypelnijTrudne();
    m_strona->update();
    return true;
}

// A failed read returns false and leaves the view marked as not connected, with the former rows
// still in place. Failing to listen is not a failure of the whole: the class is shown and the
// status line gives the reason.
bool TFPostepyKlasy::Otworz(QString& blad) {
    // Listening stops and the view is marked as not connected before its connection is opened
    // anew, so a refresh already queued finds m_polaczone false and leaves the connection alone.
    m_nasluch.przestan();
    UstawPolaczone(false);
    if (!Czytaj(blad))
        return false;
    // Live: the server tells of each new answer; without it the view still
    // shows the class as it was read, and the check below reads it again
    // when the server was away.
    m_straz.setEnabled(true);
    QString bladNasluchu;
    if (m_nasluch.sluchaj(m_serwer, m_klasa, bladNasluchu)) {
        Powiedz(QStringLiteral("Na żywo: nowe odpowiedzi klasy pojawiają się same."));
    } else {
        Powiedz(QStringLiteral("Bez odświeżania na żywo: %1").arg(bladNasluchu));
    }
    // Must come after sluchaj, because UstawPolaczone asks the listener at this moment whether the
    // view is live.
    UstawPolaczone(true);
    return true;
}

void TFPostepyKlasy::BOdswiezClick() {
    QString blad;
    if (!Otworz(blad))
        Powiedz(QStringLiteral("Nie udało się odświeżyć: %1").arg(blad));
}

// Connected means the class was read on the view's own connection; live needs the listener as
// well. The signal goes out on a change only: Otworz on a live view that succeeds emits false,
// then true, while a second drop in a row emits nothing.
void TFPostepyKlasy::UstawPolaczone(bool tak) {
    m_polaczone = tak;
    const bool teraz = tak && m_nasluch.naZywo();
    if (teraz != m_naZywo) {
        m_naZywo = teraz;
        emit naZywo(teraz);
    }
}

// The view's own connection is closed along with the listener's. The wait is rounded up to whole
// seconds, so 2500 ms is announced as 3 s and a short wait never as 0.
void TFPostepyKlasy::Przerwane(int zaMs) {
    m_polaczenie.zamknij();
    Powiedz(QStringLiteral("Serwer klasy nie odpowiada; widok nie jest teraz na żywo. "
                           "Następna próba połączenia za %1 s.")
                .arg((zaMs + 999) / 1000));
    UstawPolaczone(false);
}

// Runs when the listener is back, and from TStrazTimer when the read failed that time. After a
// failure m_polaczone stays false, which is what makes the timer try again.
void TFPostepyKlasy::Wznowione() {
    // Answers given while the view was away were never announced: the
    // whole class is read again.
    QString blad;
    if (!Czytaj(blad)) {
        Powiedz(QStringLiteral("Widok nie jest teraz na żywo: %1").arg(blad));
        return;
    }
    Powiedz(QStringLiteral("Znów na żywo od %1: nowe odpowiedzi klasy pojawiają się same.")
                .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    UstawPolaczone(true);
}

// Each tick takes one of three ways: test a connection thought good, open everything again when
// the listener is not active, or read the class when the listener is back but the view is not. In
// between it waits for the listener.
void TFPostepyKlasy::TStrazTimer() {
    if (m_polaczone) {
        // The query asks for no data of the class; its success alone shows that the server still
        // answers on this connection.
        QSqlQuery q(m_polaczenie.baza());
        if (q.exec(QStringLiteral("SELECT 1")))
            return;
        Powiedz(QStringLiteral("Serwer klasy nie odpowiada; widok nie jest teraz na żywo. "
                               "Połączę się znowu, gdy tylko serwer odpowie."));
        // Set before the listener is told to reconnect, so that Wznowione finds the view as not
        // connected and the next ticks do not test the lost connection again.
        UstawPolaczone(false);
        m_nasluch.polaczZnowu();
        return;
    }
    QString blad;
    // A failure here leaves the status line as it was, and the next tick tries once more.
    if (!m_nasluch.aktywny()) {
        // Not live from the start: all of it again.
        if (Otworz(blad))
            return;
    } else if (m_nasluch.naZywo()) {
        // The listener is back, but the class could not be read then.
        Wznowione();
    }
    // Otherwise the listener is connecting again, and says when it is back.
}

// The row is -1 when nothing is selected, and for a moment in Czytaj it can lie past the end of a
// shorter new list; both give a null string.
QString TFPostepyKlasy::dziecko() const {
    const int w = m_tabela->currentRow();
    return w >= 0 && w < m_dzieci.size() ? m_dzieci.at(w).imie : QString();
}

// An unknown or empty name leaves the selection as it was, which Czytaj counts on.
void TFPostepyKlasy::PokazDziecko(const QString& imie) {
    for (int i = 0; i < m_dzieci.size(); ++i)
        if (m_dzieci.at(i).imie == imie)
            m_tabela->setCurrentCell(i, 0);
}

// The row must exist already. setItem takes over the new item and deletes the one it replaces, so
// a row can be filled again any number of times.
void TFPostepyKlasy::WypelnijWiersz(int wiersz, const klasa::PostepDziecka& d) {
    const QStringList pola{Imie(d), QString::number(d.zadaniaTydzien),
                           QString::number(d.dobrzeTydzien), Kiedy(d.ostatnio),
                           Wyrazy(d.doCwiczenia).join(QStringLiteral(", "))};
    for (int k = 0; k < pola.size(); ++k) {
        auto* pole = new QTableWidgetItem(pola.at(k));
        if (k == 1 || k == 2)
            pole->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabela->setItem(wiersz, k, pole);
    }
}

void TFPostepyKlasy::WypelnijTrudne() {
    m_listaTrudnych->clear();
    for (const klasa::TrudnyWyraz& t : m_trudne)
        m_listaTrudnych->addItem(QStringLiteral("%1 (dzieci: %2, błędów: %3)")
                                     .arg(zagadki::WyrazZNazwy(t.wyraz).tekst)
                                     .arg(t.dzieci)
                                     .arg(t.zle));
}

void TFPostepyKlasy::Powiedz(const QString& tekst) {
    m_stan->setText(tekst);
}

// The flag allows one queued OdswiezNowe at a time and the set drops repeated ids: five notices
// handed over before it runs lead to a single call with at most five ids.
void TFPostepyKlasy::NowaOdpowiedz(const QUuid& id) {
    // Notices that come together are read in one go, once the event loop
    // has handed over all that have come.
    m_czekajace.insert(id);
    if (m_odswiezanie)
        return;
    m_odswiezanie = true;
    // Queued, not called directly: a direct call would read after the first notice, before the
    // others had been handed over.
    QMetaObject::invokeMethod(this, &TFPostepyKlasy::OdswiezNowe, Qt::QueuedConnection);
}

void TFPostepyKlasy::OdswiezNowe() {
    // Cleared before the work starts, so a notice that comes from now on queues a further run.
    m_odswiezanie = false;
    // The loop below goes over its own copy, while the member starts empty and collects ids for
    // the next run.
    const QSet<QUuid> ids = std::exchange(m_czekajace, {});
    // Dropped meanwhile: the whole class is read once the view is back.
    if (!m_polaczone)
        return;
    // Names are gathered in a set first, so three answers of one child cost one reading of her
    // line.
    QSet<QString> dzieci;
    QString blad;
    for (const QUuid& id : ids) {
        QString imie;
        // After a failed query the ids taken above are not put back; the message points to
        // "Odśwież", which reads the whole class and so needs no ids.
        if (!klasa::DzieckoOdpowiedzi(m_polaczenie.baza(), m_szkola, m_klasa, id, imie, blad)) {
            Powiedz(QStringLiteral("%1 Naciśnij „Odśwież”, gdy serwer znów działa.").arg(blad));
            return;
        }
        if (!imie.isEmpty())
            dzieci.insert(imie);
    }
    for (const QString& imie : dzieci) {
        klasa::PostepDziecka d;
        if (!klasa::PostepDzieckaKlasy(m_polaczenie.baza(), m_szkola, m_klasa, imie, d, blad))
            continue; // an answer of a name not (or no longer) in the class
        // Updates a row that is already there and adds none, so a child new to the class appears
        // with the next full read.
        const auto it = std::find_if(m_dzieci.begin(), m_dzieci.end(),
                                     [&](const klasa::PostepDziecka& p) { return p.imie == imie; });
        if (it == m_dzieci.end())
            continue;
        *it = d;
        // The distance from the start of the list is the table row, as both keep the same order.
        WypelnijWiersz(int(it - m_dzieci.begin()), d);
        emit dzieckoOdswiezone(imie);
    }
    // The hard words are counted over the whole class, so any child's answer can change them; with
    // no name found they are left alone.
    if (!dzieci.isEmpty() &&
        klasa::NajtrudniejszeWyrazy(m_polaczenie.baza(), m_szkola, m_klasa, 20, m_trudne, blad))
        WypelnijTrudne();
    m_strona->update();
    Powiedz(QStringLiteral("Na żywo: ostatnia odpowiedź o %1.")
                .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
}

// QSaveFile keeps the data in a temporary file until commit(), so each early return below drops it
// and leaves a file already at that path untouched.
bool TFPostepyKlasy::ZapiszRaport(const QString& plik) const {
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer and the painter live in an inner block so that both are finished with f
        // before commit(). The painter is declared after the writer and is therefore destroyed
        // first, on the early returns too.
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Must be set before the width and height are read. A4 less its margins is 180 by 267 mm,
        // about 1063 by 1576 pixels here, which makes the page's unit nearly 16 pixels.
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("%1 %2").arg(Tytul, m_klasa));
        pdf.setCreator(QStringLiteral("MirovalPlus"));
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        const QRectF strona(0, 0, pdf.width(), pdf.height());
        RysujPodsumowanieKlasy(p, strona, m_klasa, m_dzieci, m_trudne);
        for (const klasa::PostepDziecka& d : m_dzieci) {
            // The new page comes before each child, since the summary holds the first one: 20
            // children give 21 pages with no blank one at the end, and an empty class gives the
            // summary alone.
            if (!pdf.newPage())
                return false;
            RysujStroneDziecka(p, strona, m_klasa, d);
        }
        if (!p.end())
            return false;
    }
    return f.commit();
}

bool TFPostepyKlasy::ZapiszCsvDo(const QString& plik) const {
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A spreadsheet reads the Polish letters right only after this mark.
    f.write("\xEF\xBB\xBF");
    klasa::ZapiszPostepyCsv(f, m_dzieci);
    // A write that failed earlier makes commit() return false, so this one result covers the lines
    // above as well.
    return f.commit();
}

// Reads the set back after writing, so m_zestaw holds what the server has and not what was asked
// for. False can therefore also mean that the writing went well and the reading did not.
bool TFPostepyKlasy::UstawZestaw(const QStringList& wyrazy, QString& blad) {
    if (!klasa::ZapiszZestaw(m_polaczenie.baza(), m_klasa, m_bank, wyrazy, blad))
        return false;
    return klasa::CzytajZestaw(m_polaczenie.baza(), m_klasa, m_bank, m_zestaw, blad);
}

namespace {

// Qt returns an empty path when it cannot determine the documents folder; the home folder is
// suggested then.
QString WDokumentach(const QString& nazwa) {
    const QString dok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(dok.isEmpty() ? QDir::homePath() : dok).filePath(nazwa);
}

} // namespace

void TFPostepyKlasy::BRaportClick() {
    const QString plik = m_platform.messages.askSaveFile(
        QStringLiteral("Zapisz raport klasy"), QStringLiteral("Dokument PDF (*.pdf)"),
        WDokumentach(QStringLiteral("Postępy klasy %1.pdf").arg(m_klasa)));
    // An empty path is taken as a cancelled dialog, so nothing is written and no message appears.
    if (plik.isEmpty())
        return;
    if (ZapiszRaport(plik))
        m_platform.messages.showMessage(QStringLiteral("Zapisano raport: %1").arg(plik), Tytul,
                                        MessageIcon::Information);
    else
        m_platform.messages.showMessage(
            QStringLiteral("Nie udało się zapisać raportu w pliku %1. Wybierz inny folder.")
                .arg(plik),
            Tytul, MessageIcon::Warning);
}

void TFPostepyKlasy::BCsvClick() {
    const QString plik = m_platform.messages.askSaveFile(
        QStringLiteral("Zapisz klasę do CSV"), QStringLiteral("Plik CSV (*.csv)"),
        WDokumentach(QStringLiteral("Postępy klasy %1.csv").arg(m_klasa)));
    if (plik.isEmpty())
        return;
    if (ZapiszCsvDo(plik))
        m_platform.messages.showMessage(QStringLiteral("Zapisano postępy klasy: %1").arg(plik),
                                        Tytul, MessageIcon::Information);
    else
        m_platform.messages.showMessage(
            QStringLiteral("Nie udało się zapisać pliku %1. Wybierz inny folder.").arg(plik), Tytul,
            MessageIcon::Warning);
}

void TFPostepyKlasy::BZestawClick() {
    // The words of the bank the class practises this week, typed as the
    // child reads them ("kotek, pies"); the bank's pictures give their names.
    QStringList obecne = Wyrazy(m_zestaw);
    const QString tekst = m_platform.messages.askText(
        QStringLiteral("Zestaw na ten tydzień"),
        QStringLiteral("Wyrazy, które klasa ćwiczy w tym tygodniu, po przecinku (puste: "
                       "wszystkie wyrazy banku):"),
        obecne.join(QStringLiteral(", ")));
    // Null and empty differ here: null leaves the set alone, while an empty text goes on and sets
    // no words, which stands for the whole bank. Testing isEmpty() would take that choice away.
    if (tekst.isNull())
        return;
    QStringList wybrane, nieznane;
    // Stray commas do no harm: "kotek, , pies" gives two words, as the blank middle part is
    // trimmed to nothing and skipped.
    for (const QString& s : tekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString wyraz = s.trimmed();
        if (wyraz.isEmpty())
            continue;
        // A word matches a picture by its text in any letter case, or by the picture's exact name.
        // When several pictures read the same, the first in m_obrazki is taken.
        const auto it = std::find_if(m_obrazki.begin(), m_obrazki.end(), [&](const QString& n) {
            return zagadki::WyrazZNazwy(n).tekst.compare(wyraz, Qt::CaseInsensitive) == 0 ||
                   n == wyraz;
        });
        if (it == m_obrazki.end())
            nieznane << wyraz;
        else
            wybrane << *it;
    }
    // One unknown word stops the whole change, and they are all named in one message, so the set
    // is never saved in part.
    if (!nieznane.isEmpty()) {
        m_platform.messages.showMessage(
            QStringLiteral("W banku nie ma wyrazów: %1. Zestaw się nie zmienił.")
                .arg(nieznane.join(QStringLiteral(", "))),
            Tytul, MessageIcon::Warning);
        return;
    }
    QString blad;
    if (!UstawZestaw(wybrane, blad))
        m_platform.messages.showMessage(blad, Tytul, MessageIcon::Warning);
    else
        Powiedz(wybrane.isEmpty() ? QStringLiteral("Zestaw na ten tydzień: wszystkie wyrazy banku.")
                                  : QStringLiteral("Zestaw na ten tydzień: %1.")
                                        .arg(Wyrazy(m_zestaw).join(QStringLiteral(", "))));
}

// Tries the connection string as given first and asks for a password when that one was refused.
// The connection string is fixed when a view is built, so each attempt makes a new view.
std::unique_ptr<TFPostepyKlasy> OtworzPostepyKlasy(const Platform& platform, const QString& serwer,
                                                   const QString& klasa, const QString& bank,
                                                   const QStringList& obrazki, QString& blad) {
    const QString login = klasa::UstawienieSerwera(serwer, QStringLiteral("user"));
    const QString komu = login.isEmpty() ? QStringLiteral("Hasło do serwera klasy:")
                                         : QStringLiteral("Hasło użytkownika %1:").arg(login);
    QString pytanie = komu;
    QString zHaslem = serwer;
    // A password written in the connection string is the teacher's own
    // choice: refused, it is not asked for.
    bool pytac = klasa::UstawienieSerwera(serwer, QStringLiteral("password")).isEmpty();
    for (;;) {
        auto okno = std::make_unique<TFPostepyKlasy>(platform, zHaslem, klasa, bank, obrazki);
        if (okno->Otworz(blad))
            return okno;
        // Other failures, such as a server out of reach, end here with the reason from Otworz in
        // blad, since another password would not help.
        if (!pytac || !okno->odmowaHasla())
            return nullptr;
        // The password lives only in the connection string of the view.
        const QString haslo = platform.messages.askPassword(Tytul, pytanie);
        // An empty answer means giving up; blad still holds the reason of the last refusal.
        if (haslo.isEmpty())
            return nullptr;
        // Built from the string as first given, not from the last attempt, so a refused password
        // is not carried along.
        zHaslem = klasa::ZLoginem(serwer, {}, haslo);
        // Made from komu each time, so after several refusals the sentence about the refusal still
        // stands there once.
        pytanie = QStringLiteral("Serwer klasy nie przyjął hasła. %1").arg(komu);
    }
}

// Asks step by step and leaves quietly at an empty class or login. Unlike OtworzPostepyKlasy it
// makes one attempt: a refused password is reported and the teacher starts again from the puzzle
// window.
void PokazPostepyKlasy(QWidget* rodzic, const Platform& platform, const QString& bank,
                       const QStringList& obrazki) {
    const klasa::Konfiguracja k = klasa::CzytajKonfiguracje();
    if (!k.jestSerwer()) {
        platform.messages.showMessage(
            QStringLiteral("Serwer klasy nie jest ustawiony na tym komputerze."), Tytul,
            MessageIcon::Warning);
        return;
    }
    QString nazwaKlasy = k.klasa;
    // The configured class comes first, and the question is asked when none is set.
    if (nazwaKlasy.isEmpty())
        nazwaKlasy = platform.messages.askText(Tytul, QStringLiteral("Klasa (np. 2b):"), {});
    if (nazwaKlasy.trimmed().isEmpty())
        return;
    const QString login =
        platform.messages.askText(Tytul, QStringLiteral("Login nauczyciela:"), {});
    if (login.trimmed().isEmpty())
        return;
    // The password stays only in the connection string of this view.
    const QString haslo = platform.messages.askPassword(Tytul, QStringLiteral("Hasło:"));
    // The view lives on the stack: exec() below blocks until it is closed, and its connection and
    // the string with the password go with it on return.
    TFPostepyKlasy okno(platform, klasa::ZLoginem(k.serwer, login.trimmed(), haslo),
                        nazwaKlasy.trimmed(), bank, obrazki, rodzic);
    QString blad;
    if (!okno.Otworz(blad)) {
        platform.messages.showMessage(blad, Tytul, MessageIcon::Warning);
        return;
    }
    okno.exec();
}
