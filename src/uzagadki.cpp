// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uzagadki.h"

#include "brzmienia.h"
#include "nagrania.h"
#include "okna.h"
#include "platform/core/listaplikow.h"
#include "platform/gui/picturebox.h"
#include "pliki.h"
#include "u_pudlo.h"
#include "ui_uzagadki.h"
#include "upostepy.h"
#include "wiersz.h"
#include "wyrazy.h"
#include "zagadki/rekord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>

namespace {

// A five-pointed star inside the square.
QPainterPath Gwiazda(const QRectF& r) {
    QPainterPath p;
    const QPointF c = r.center();
    const double R = r.width() / 2;
    for (int i = 0; i < 10; ++i) {
        const double kat = -M_PI / 2 + i * M_PI / 5;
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

} // namespace

TworzenieOknaZagadek TFZagadki::Tworzenie() {
    return [](const Platform& platform, QWidget* rodzic, QString*) -> OknoZagadek* {
        return new TFZagadki(platform, zagadki::RekordProgramu(), rodzic);
    };
}

TFZagadki::TFZagadki(Platform platform, std::shared_ptr<zagadki::Rekord> rekord, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::TFZagadki>())
    , m_rekord(std::move(rekord))
    , m_ziarno(QRandomGenerator::global()->generate64()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    m_pokazPostepy = [this](const QString& bank, const QString& dziecko) {
        PokazPostepy(this, m_platform, *m_rekord, bank, dziecko);
    };
    m_czas.start();
    m_zegar = [this] { return m_czas.elapsed(); };

    auto& u = *m_ui;
    m_wiersz = std::make_unique<WierszSylab>(*u.StronaZadania, WierszSylab::Kontrolki::Z(u),
                                             [this] { TimerSylabyTimer(); });
    m_wiersz->timer().setParent(this);
    m_odtwarzacz = std::make_unique<TMediaPlayerSki>(m_platform.sound, m_opozniacz);

    TKolejka.setObjectName(QStringLiteral("TKolejka"));
    TKlocek.setObjectName(QStringLiteral("TKlocek"));
    TPostepy.setObjectName(QStringLiteral("TPostepy"));
    TKolejka.onTimer.attach(QStringLiteral("TKolejkaTimer"), [this](QObject*) { TKolejkaTimer(); });
    TKlocek.onTimer.attach(QStringLiteral("TKlocekTimer"), [this](QObject*) { TKlocekTimer(); });
    TPostepy.onTimer.attach(QStringLiteral("TPostepyTimer"), [this](QObject*) { TPostepyTimer(); });

    // The two short sounds, written once where the sound service can read them.
    if (m_brzmienia.isValid())
        for (const bool d : {true, false}) {
            QFile plik(
                m_brzmienia.filePath(d ? QStringLiteral("dobrze.wav") : QStringLiteral("zle.wav")));
            if (plik.open(QIODevice::WriteOnly))
                plik.write(WavBrzmienia(d ? Brzmienie::Dobrze : Brzmienie::Zle));
        }

    u.BDodajDziecko->onClick.attach(QStringLiteral("BDodajDzieckoClick"),
                                    [this](QObject*) { BDodajDzieckoClick(); });
    u.EImie->installEventFilter(this);
    const auto przyciski = przyciskiZagadek();
    for (const auto& para : przyciski) {
        const Zagadka z = para.second;
        para.first->onClick.attach(QStringLiteral("Rozpocznij"),
                                   [this, z](QObject*) { Rozpocznij(z); });
    }
    // The round's length, a parent's choice.
    for (const int n : zagadki::DlugosciRundy)
        u.CBDlugoscRundy->addItem(QString::number(n), n);
    u.CBDlugoscRundy->setCurrentIndex(u.CBDlugoscRundy->findData(m_liczbaZadan));
    connect(u.CBDlugoscRundy, &QComboBox::activated, this,
            [this](int i) { UstawLiczbeZadan(m_ui->CBDlugoscRundy->itemData(i).toInt()); });
    u.BInneDziecko->onClick.attach(QStringLiteral("BInneDzieckoClick"),
                                   [this](QObject*) { pokazDzieci(); });
    u.BWroc->onClick.attach(QStringLiteral("BWrocClick"), [this](QObject*) { BWrocClick(); });
    u.BJeszczeRaz->onClick.attach(QStringLiteral("BJeszczeRazClick"),
                                  [this](QObject*) { BJeszczeRazClick(); });
    u.BKoniec->onClick.attach(QStringLiteral("BKoniecClick"), [this](QObject*) { BKoniecClick(); });
    // "Postępy" opens only when held: a press starts the count, a release
    // before its end stops it.
    connect(u.BPostepy, &QPushButton::pressed, this, [this] { TPostepy.setEnabled(true); });
    connect(u.BPostepy, &QPushButton::released, this, [this] { TPostepy.setEnabled(false); });

    for (int i = 1; i <= 4; ++i)
        obrazek(i)->onClick.attach(QStringLiteral("ObrazekClick"),
                                   [this, i](QObject*) { ObrazekClick(i); });
    for (int i = 1; i <= 3; ++i)
        wyraz(i)->onClick.attach(QStringLiteral("WyrazClick"),
                                 [this, i](QObject*) { WyrazClick(i); });
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        klocek(i)->onClick.attach(QStringLiteral("KlocekClick"),
                                  [this, i](QObject*) { KlocekClick(i); });
        klocek(i)->installEventFilter(this);
        m_wiersz->PanelSylaby(i)->onClick.attach(QStringLiteral("SylabaClick"),
                                                 [this](QObject* s) { SylabaClick(s); });
        m_wiersz->PanelSylaby(i)->onMouseDown.attach(QStringLiteral("PWidokMouseDown"),
                                                     [this](QObject* s) { PWidokMouseDown(s); });
    }
    for (Panel* p : {u.PWidok, u.PGumka1, u.Pgumka2})
        p->onMouseDown.attach(QStringLiteral("PWidokMouseDown"),
                              [this](QObject* s) { PWidokMouseDown(s); });
    u.PNazwa->onClick.attach(QStringLiteral("PNazwaClick"), [this](QObject*) { PNazwaClick(); });
    // The bands show only in the gaps between tiles, in the panel's face colour.
    for (Panel* g : {u.PGumka1, u.Pgumka2}) {
        g->setBevelOuter(Panel::None);
        g->lower();
    }
    zastosujWyglad();
}

TFZagadki::~TFZagadki() = default;

Timer& TFZagadki::timer(const char* name) {
    // The window's timers by the names tests and the soak know them by.
    const std::pair<const char*, Timer*> timery[] = {{"TimerSylaby", &m_wiersz->timer()},
                                                     {"TKolejka", &TKolejka},
                                                     {"TKlocek", &TKlocek},
                                                     {"TPostepy", &TPostepy}};
    for (const auto& [nazwa, t] : timery)
        if (qstrcmp(nazwa, name) == 0)
            return *t;
    throw std::out_of_range(std::string("no timer ") + name);
}

std::array<std::pair<Button*, TFZagadki::Zagadka>, 3> TFZagadki::przyciskiZagadek() const {
    return {{{m_ui->BKtoryObrazek, Zagadka::KtoryObrazek},
             {m_ui->BUlozWyraz, Zagadka::UlozWyraz},
             {m_ui->BKtoryWyraz, Zagadka::KtoryWyraz}}};
}

Panel* TFZagadki::klocek(int i) const {
    return findChild<Panel*>(QStringLiteral("PKlocek%1").arg(i));
}

PictureBox* TFZagadki::obrazek(int i) const {
    return findChild<PictureBox*>(QStringLiteral("IObrazek%1").arg(i));
}

Panel* TFZagadki::wyraz(int i) const {
    return findChild<Panel*>(QStringLiteral("PWyraz%1").arg(i));
}

qint16 TFZagadki::liczbaSylab() const {
    return m_wiersz->liczba();
}

// --- Opening, and the child's name ---

void TFZagadki::Otworz(const QString& katalogZasobow) {
    m_katalog = katalogZasobow;
    m_bank = zagadki::KanonicznyBank(m_katalog);
    m_wybor = std::make_unique<zagadki::Wybor>(PlikiFolderu(m_katalog, QStringLiteral("*.jpg")),
                                               m_ziarno);
    // The puzzles' pictures are drawn from this bank when the choice first shows.
    m_ikonyGotowe = false;
    // Results that cannot be kept are said once, and the puzzles still run.
    notatka(m_rekord->notatka());
    pokazDzieci();
}

void TFZagadki::pokazIkony() {
    if (m_ikonyGotowe)
        return;
    m_ikonyGotowe = true;
    // A few pictures of the bank, decoded once at the size the buttons show
    // them (a JPEG decodes at a fraction of its size much faster).
    QList<QImage> obrazki;
    if (m_wybor)
        for (const zagadki::Wyraz& w : m_wybor->wyrazy()) {
            if (obrazki.size() == 3)
                break;
            // Only a regular file: a pipe under a picture's name would hold the window.
            const QString sciezka =
                m_katalog + wyrazy::RdzenZNazwy(w.nazwa) + QStringLiteral(".jpg");
            QByteArray dane;
            if (QImage o = CzytajZwyklyPlik(sciezka, dane)
                               ? PictureBox::readImage(std::move(dane), sciezka, QSize(120, 120))
                               : QImage();
                !o.isNull())
                obrazki.append(o);
        }
    const auto przyciski = przyciskiZagadek();
    // The picture carries the puzzle's name under it; the button keeps the
    // name for the screen reader.
    for (const auto& para : przyciski) {
        para.first->setText(QString());
        para.first->setAccessibleName(zagadki::NazwaZagadki(para.second));
        para.first->setIcon(QIcon(QPixmap::fromImage(ikona(para.second, obrazki))));
        para.first->setIconSize(QSize(260, 300));
    }
}

int TFZagadki::liczbaWyrazow() const {
    return m_wybor ? int(m_wybor->wyrazy().size()) : 0;
}

void TFZagadki::notatka(const QString& tekst) {
    if (tekst.isEmpty())
        return;
    m_ui->LNotatka->setText(tekst);
    m_ui->LNotatka->show();
}

void TFZagadki::pokazDzieci() {
    zatrzymajKolejke();
    QWidget* pole = m_ui->WDzieci;
    qDeleteAll(pole->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly));
    delete pole->layout();
    auto* siatka = new QGridLayout(pole);
    siatka->setSpacing(16);
    // Three names to a row, each a third of it, also when there are fewer.
    for (int kolumna = 0; kolumna < 3; ++kolumna)
        siatka->setColumnStretch(kolumna, 1);
    const QStringList dzieci = m_rekord->dzieci();
    const QString ostatnie = m_rekord->ostatnieDziecko();
    int n = 0;
    QPushButton* wybrany = nullptr;
    for (const QString& imie : dzieci) {
        auto* b = new QPushButton(imie, pole);
        b->setObjectName(QStringLiteral("BDziecko%1").arg(n + 1));
        b->setMinimumHeight(80);
        QFont f = b->font();
        f.setPointSize(22);
        f.setBold(true);
        b->setFont(f);
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, imie] { WybierzDziecko(imie); });
        siatka->addWidget(b, n / 3, n % 3);
        if (imie == ostatnie || (!wybrany && n == dzieci.size() - 1 && ostatnie.isEmpty()))
            wybrany = b;
        ++n;
    }
    siatka->setRowStretch(n / 3 + 1, 1);
    m_ui->SStrony->setCurrentWidget(m_ui->StronaDzieci);
    // The child who played last is chosen already: Enter or a click goes on.
    if (wybrany) {
        wybrany->setChecked(true);
        wybrany->setDefault(true);
        wybrany->setFocus();
    } else {
        m_ui->EImie->setFocus();
    }
}

bool TFZagadki::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
            if (watched == klocek(i))
                return ciagnijKlocek(i, static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    // The dialog would pass an Enter the field leaves to the default button,
    // which by then is the first puzzle on the page the new child goes to.
    // With an empty field the key goes on as usual, to the child chosen already.
    if (watched == m_ui->EImie && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !m_ui->EImie->text().simplified().isEmpty()) {
            BDodajDzieckoClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFZagadki::BDodajDzieckoClick() {
    const QString imie = m_ui->EImie->text().simplified();
    if (imie.isEmpty())
        return;
    m_rekord->dodajDziecko(imie);
    notatka(m_rekord->notatka());
    m_ui->EImie->clear();
    WybierzDziecko(imie);
}

void TFZagadki::WybierzDziecko(const QString& imie) {
    m_dziecko = imie;
    m_rekord->ustawOstatnieDziecko(imie);
    pokazWybor();
}

// --- The choice of the puzzle ---

bool TFZagadki::mozna(Zagadka zagadka) const {
    return m_wybor && m_wybor->mozna(zagadka);
}

void TFZagadki::pokazWybor() {
    zatrzymajKolejke();
    ukryjZadanie();
    auto& u = *m_ui;
    u.LDziecko->setText(m_dziecko.isEmpty() ? QStringLiteral("Wybierz zagadkę")
                                            : m_dziecko + QStringLiteral(", wybierz zagadkę!"));
    const auto przyciski = przyciskiZagadek();
    // Only what the bank can give is offered, and what it cannot is said once.
    QStringList uwagi;
    for (const auto& para : przyciski) {
        para.first->setEnabled(mozna(para.second));
        const QString brak = m_wybor ? m_wybor->czegoBrakuje(para.second) : QString();
        if (!brak.isEmpty() && !uwagi.contains(brak))
            uwagi.append(brak);
    }
    u.LUwaga->setText(uwagi.join(QLatin1Char('\n')));
    pokazIkony();
    u.SStrony->setCurrentWidget(u.StronaWyboru);
}

void TFZagadki::Rozpocznij(Zagadka zagadka) {
    if (!mozna(zagadka))
        return;
    m_zagadka = zagadka;
    m_runda.Start(m_liczbaZadan);
    m_wRundzie.clear();
    m_rdzen.clear();
    m_ui->SStrony->setCurrentWidget(m_ui->StronaZadania);
    nastepneZadanie();
}

void TFZagadki::UstawLiczbeZadan(int liczba) {
    m_liczbaZadan = std::clamp(liczba, 1, 100);
    const int i = m_ui->CBDlugoscRundy->findData(m_liczbaZadan);
    if (i >= 0)
        m_ui->CBDlugoscRundy->setCurrentIndex(i);
}

// --- The tasks ---

void TFZagadki::nastepneZadanie() {
    zatrzymajKolejke();
    ukryjZadanie();
    if (m_runda.koniec()) {
        pokazKoniec();
        return;
    }
    // The word comes by its box: new and missed words more often.
    const auto pudelka = m_rekord->pudelka(m_dziecko, m_bank, m_zagadka);
    const QString nazwa = m_wybor->nastepny(m_zagadka, pudelka, m_wRundzie);
    if (nazwa.isEmpty()) {
        pokazWybor();
        return;
    }
    m_wRundzie.append(nazwa);
    m_rdzen = wyrazy::RdzenZNazwy(nazwa);
    // A word the child has read right before gets the harder choices.
    m_poziom = pudelka.value(nazwa, 0) >= 2 ? zagadki::Poziom::Drugi : zagadki::Poziom::Pierwszy;
    if (m_zrodloUstawien)
        m_ustawienia = m_zrodloUstawien();
    m_ui->LPostep->setText(
        QStringLiteral("%1 / %2").arg(m_runda.numer() + 1).arg(m_runda.liczbaZadan()));
    m_zajete = false;
    switch (m_zagadka) {
    case Zagadka::KtoryObrazek:
        zadanieKtoryObrazek();
        break;
    case Zagadka::UlozWyraz:
        zadanieUlozWyraz();
        break;
    case Zagadka::KtoryWyraz:
        zadanieKtoryWyraz();
        break;
    }
    m_poczatekZadania = m_zegar();
}

void TFZagadki::ukryjZadanie() {
    auto& u = *m_ui;
    u.Image1->hide();
    u.PNazwa->hide();
    u.PWidok->hide();
    for (int i = 1; i <= 4; ++i)
        obrazek(i)->hide();
    for (int i = 1; i <= 3; ++i)
        wyraz(i)->hide();
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        klocek(i)->hide();
    pusc();
    TKlocek.setEnabled(false);
    m_wiersz->timer().setEnabled(false);
    m_lecacy = 0;
    m_wraca = false;
}

void TFZagadki::ustawWiersz(const QString& rdzen) {
    auto& u = *m_ui;
    Panel* nazwa = u.PNazwa;
    nazwa->setCaption(wyrazy::Wyraz(rdzen));
    u.TBProbnik->setFont(nazwa->font());
    u.TBProbnik->setCaption(nazwa->caption());
    nazwa->resize(u.TBProbnik->width(), nazwa->height());
    nazwa->move((u.StronaZadania->width() - nazwa->width()) / 2, nazwa->y());
    m_wiersz->Wypelnij(rdzen, 1);
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        WierszSylab::Odznacz(m_wiersz->PanelSylaby(i));
    m_sylabyZsuniete = true;
    u.PWidok->move(u.PWidok->x(), nazwa->y());
    m_wiersz->Wysrodkuj();
}

void TFZagadki::zadanieKtoryObrazek() {
    auto& u = *m_ui;
    // The word to read at the top; the pictures under it, none named.
    u.PNazwa->move(u.PNazwa->x(), 40);
    ustawWiersz(m_rdzen);
    u.PNazwa->show();
    // Three pictures, four at the second level.
    m_wybory = wyboryZadania(m_poziom == zagadki::Poziom::Drugi ? 4 : 3);
    const int bok = m_wybory.size() == 4 ? 220 : 260;
    const int odstep = 24;
    const int szerokosc = int(m_wybory.size()) * bok + (int(m_wybory.size()) - 1) * odstep;
    int x = (u.StronaZadania->width() - szerokosc) / 2;
    const int y = u.PNazwa->y() + u.PNazwa->height() + 90;
    for (int i = 1; i <= int(m_wybory.size()); ++i) {
        PictureBox* o = obrazek(i);
        o->setGeometry(x, y, bok, bok);
        o->setEnabled(true);
        o->setProperty("wyszarzony", false);
        if (!o->loadFromFile(m_katalog + m_wybory[i - 1] + QStringLiteral(".jpg")))
            o->setPicture(QImage());
        o->show();
        x += bok + odstep;
    }
    lapkaNa(obrazek(1));
}

void TFZagadki::zadanieKtoryWyraz() {
    auto& u = *m_ui;
    u.Image1->setGeometry(290, 20, 420, 330);
    if (!u.Image1->loadFromFile(m_katalog + m_rdzen + QStringLiteral(".jpg")))
        u.Image1->setPicture(QImage());
    u.Image1->show();
    m_wybory = wyboryZadania(3);
    const int odstep = 40;
    int szerokosc = 0;
    for (int i = 1; i <= int(m_wybory.size()); ++i) {
        Panel* p = wyraz(i);
        p->setCaption(wyrazy::Wyraz(m_wybory[i - 1]));
        u.TBProbnik->setFont(p->font());
        u.TBProbnik->setCaption(p->caption());
        p->resize(u.TBProbnik->width() + 30, u.TBProbnik->height() + 20);
        p->setEnabled(true);
        p->setFontColor(kolorLiter());
        p->setProperty("wyszarzony", false);
        szerokosc += p->width() + (i > 1 ? odstep : 0);
    }
    int x = std::max(10, (u.StronaZadania->width() - szerokosc) / 2);
    for (int i = 1; i <= int(m_wybory.size()); ++i) {
        Panel* p = wyraz(i);
        p->move(x, 400);
        p->show();
        x += p->width() + odstep;
    }
    lapkaNa(wyraz(1));
}

void TFZagadki::zadanieUlozWyraz() {
    auto& u = *m_ui;
    u.Image1->setGeometry(330, 10, 340, 250);
    if (!u.Image1->loadFromFile(m_katalog + m_rdzen + QStringLiteral(".jpg")))
        u.Image1->setPicture(QImage());
    u.Image1->show();
    // The slots: the word's tiles laid out and spread as a press would
    // spread them, shown empty until their syllables come.
    u.PNazwa->move(u.PNazwa->x(), 470);
    ustawWiersz(m_rdzen);
    const qint16 n = liczbaSylab();
    m_wiersz->Rozsun(n);
    m_wiersz->timer().setEnabled(true);
    while (m_wiersz->timer().enabled())
        m_wiersz->Takt({});
    m_sylabyZsuniete = false;
    for (int i = 1; i <= n; ++i) {
        Panel* p = m_wiersz->PanelSylaby(i);
        p->setProperty("sylaba", p->caption());
        p->setCaption(QString());
        p->setBevelOuter(Panel::Lowered);
    }
    u.PGumka1->hide();
    u.Pgumka2->hide();
    u.PWidok->show();

    // The tiles to take, shuffled so that they never stand in the right order.
    const QStringList sylaby = wyrazy::Sylaby(m_rdzen);
    m_ulozenie = m_wybor->rozsypane(sylaby);
    const int odstep = 30;
    int szerokosc = 0;
    for (int i = 1; i <= n; ++i) {
        Panel* k = klocek(i);
        k->setCaption(sylaby[m_ulozenie[i - 1]]);
        k->resize(m_wiersz->PanelSylaby(m_ulozenie[i - 1] + 1)->size());
        szerokosc += k->width() + (i > 1 ? odstep : 0);
    }
    int x = std::max(10, (u.StronaZadania->width() - szerokosc) / 2);
    for (int i = 1; i <= n; ++i) {
        Panel* k = klocek(i);
        k->move(x, 330);
        k->setEnabled(true);
        k->raise();
        k->show();
        x += k->width() + odstep;
    }
    m_ulozone = 0;
    // The word is said once, for the child to find its syllables.
    zagrajWyraz();
    lapkaNa(klocek(1));
}

// --- The answers ---

void TFZagadki::odpowiedz(bool dobrze) {
    zagadki::Odpowiedz o;
    o.dziecko = m_dziecko;
    o.bank = m_bank;
    o.zagadka = m_zagadka;
    o.wyraz = m_rdzen + QStringLiteral(".jpg");
    o.dobrze = dobrze;
    o.proba = m_runda.Odpowiedz(dobrze);
    // From the task, or from the last wrong try, to this answer.
    const qint64 teraz = m_zegar();
    o.czasMs = std::max<qint64>(0, teraz - m_poczatekZadania);
    m_poczatekZadania = teraz;
    m_rekord->zapisz(o);
    notatka(m_rekord->notatka());
}

QStringList TFZagadki::wyboryZadania(int ile) {
    // The right word and the others, shuffled; as many as the puzzle shows,
    // the right one always among them.
    const QString nazwa = m_rdzen + QStringLiteral(".jpg");
    QStringList inne = m_wybor->inne(nazwa, m_poziom);
    while (inne.size() > ile - 1)
        inne.removeLast();
    inne.insert(int(m_wybor->generator().bounded(int(inne.size()) + 1)), nazwa);
    QStringList rdzenie;
    for (const QString& n : inne)
        rdzenie.append(wyrazy::RdzenZNazwy(n));
    return rdzenie;
}

void TFZagadki::ObrazekClick(int i) {
    if (i >= 1 && i <= int(m_wybory.size()))
        Wybrano(Zagadka::KtoryObrazek, i, obrazek(i));
}

void TFZagadki::WyrazClick(int i) {
    if (i >= 1 && i <= int(m_wybory.size()))
        Wybrano(Zagadka::KtoryWyraz, i, wyraz(i));
}

// A picture or a word chosen: the right one ends the task, a wrong one greys
// out and stays, and the child tries again.
void TFZagadki::Wybrano(Zagadka zagadka, int i, QWidget* wybor) {
    if (m_zajete || m_zagadka != zagadka || wybor->property("wyszarzony").toBool())
        return;
    const bool trafione = m_wybory[i - 1] == m_rdzen;
    odpowiedz(trafione);
    if (trafione) {
        dobrze();
    } else {
        wyszarz(wybor);
        zle();
    }
}

bool TFZagadki::klocekDoWziecia(int i) const {
    return !m_zajete && m_zagadka == Zagadka::UlozWyraz && i >= 1 && i <= liczbaSylab() &&
           m_lecacy == 0 && m_ulozone < liczbaSylab() && !klocek(i)->isHidden();
}

bool TFZagadki::wlasciwyKlocek(int i) const {
    return klocek(i)->caption() ==
           m_wiersz->PanelSylaby(m_ulozone + 1)->property("sylaba").toString();
}

void TFZagadki::KlocekClick(int i) {
    if (!klocekDoWziecia(i))
        return;
    Panel* k = klocek(i);
    if (!wlasciwyKlocek(i)) {
        odpowiedz(false);
        zle();
        return;
    }
    // The right tile slides into its slot on the motion's timer, and its
    // syllable sounds.
    zagraj(ZnajdzNagranieSylaby(k->caption()));
    Panel* gniazdo = m_wiersz->PanelSylaby(m_ulozone + 1);
    m_lecacy = i;
    m_taktKlocka = 0;
    m_skad = k->pos();
    m_dokad = gniazdo->mapTo(m_ui->StronaZadania, QPoint(0, 0));
    k->raise();
    TKlocek.setEnabled(true);
}

void TFZagadki::TKlocekTimer() {
    if (m_lecacy == 0) {
        TKlocek.setEnabled(false);
        return;
    }
    Panel* k = klocek(m_lecacy);
    ++m_taktKlocka;
    const QPoint droga = m_dokad - m_skad;
    k->move(m_skad + droga * m_taktKlocka / TaktyKlocka);
    if (m_taktKlocka < TaktyKlocka)
        return;
    TKlocek.setEnabled(false);
    m_lecacy = 0;
    if (m_wraca) {
        // Back in its place in the row, to be taken again.
        m_wraca = false;
        return;
    }
    k->hide();
    ++m_ulozone;
    Panel* gniazdo = m_wiersz->PanelSylaby(m_ulozone);
    gniazdo->setCaption(gniazdo->property("sylaba").toString());
    gniazdo->setBevelOuter(Panel::Raised);
    if (m_ulozone < liczbaSylab())
        return;
    // The whole row: it closes into the word as the merge does.
    m_zajete = true;
    odpowiedz(true);
    m_ui->PGumka1->show();
    m_ui->Pgumka2->show();
    if (m_wiersz->ruch().StartZsuwania()) {
        m_sylabyZsuniete = true;
        m_wiersz->timer().setEnabled(true);
    } else {
        scalWiersz();
    }
}

// --- Dragging a tile ---

int TFZagadki::GniazdoPod(const QRect& klocek, const QList<QRect>& gniazda, int pierwszePuste) {
    const QPointF srodek = QRectF(klocek).center();
    int najblizsze = 0;
    double odleglosc = 0;
    for (int j = std::max(1, pierwszePuste); j <= int(gniazda.size()); ++j) {
        const QPointF d = QRectF(gniazda[j - 1]).center() - srodek;
        const double o = QPointF::dotProduct(d, d);
        if (najblizsze == 0 || o < odleglosc) {
            najblizsze = j;
            odleglosc = o;
        }
    }
    if (najblizsze == 0)
        return 0;
    // Children let go roughly: near the slot is in it.
    const QRect g = gniazda[najblizsze - 1];
    const int zapas = g.height() / 2;
    return g.adjusted(-zapas, -zapas, zapas, zapas).intersects(klocek) ? najblizsze : 0;
}

TFZagadki::Upuszczenie TFZagadki::Upuszczony(const QRect& klocek, const QList<QRect>& gniazda,
                                             int nastepne, bool wlasciwy) {
    if (nastepne < 1 || GniazdoPod(klocek, gniazda, nastepne) != nastepne)
        return Upuszczenie::Obok;
    return wlasciwy ? Upuszczenie::Dobrze : Upuszczenie::Zle;
}

// A press on a tile holds it; once the pointer has moved farther than a
// click's jitter the tile follows it, lifted above the others, until it is
// let go. A press and release with less movement stay a click, which the
// panel itself reports.
bool TFZagadki::ciagnijKlocek(int i, QMouseEvent* event) {
    Panel* k = klocek(i);
    const QPoint ekran = event->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second press is a press as well
        if (m_trzymany != 0 && event->button() == Qt::LeftButton) {
            // The release of the last one never came (the pointer was taken
            // away): that tile goes back to its place, with no answer.
            if (m_ciagniecie)
                klocek(m_trzymany)->move(m_miejsce);
            pusc();
        }
        if (event->button() == Qt::LeftButton && klocekDoWziecia(i)) {
            m_trzymany = i;
            m_ciagniecie = false;
            m_chwyt = ekran;
            m_miejsce = k->pos();
        }
        return false;
    case QEvent::MouseMove: {
        if (m_trzymany != i || !(event->buttons() & Qt::LeftButton))
            return false;
        if (!m_ciagniecie) {
            if ((ekran - m_chwyt).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Whatever began since the press (the window went on) leaves the tile be.
            if (!klocekDoWziecia(i)) {
                pusc();
                return false;
            }
            m_ciagniecie = true;
            k->raise();
            k->setCursor(Qt::ClosedHandCursor);
            auto* cien = new QGraphicsDropShadowEffect;
            cien->setBlurRadius(16);
            cien->setOffset(4, 6);
            cien->setColor(QColor(0, 0, 0, 110));
            k->setGraphicsEffect(cien);
        }
        // The tile keeps the point it was taken by under the pointer, and
        // stays on the page.
        const QWidget* strona = k->parentWidget();
        QPoint cel = m_miejsce + (ekran - m_chwyt);
        cel.setX(std::clamp(cel.x(), 0, std::max(0, strona->width() - k->width())));
        cel.setY(std::clamp(cel.y(), 0, std::max(0, strona->height() - k->height())));
        k->move(cel);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_trzymany != i || event->button() != Qt::LeftButton)
            return false;
        if (!m_ciagniecie) {
            pusc();
            return false; // a click
        }
        upuscKlocek(i);
        return true;
    default:
        return false;
    }
}

void TFZagadki::upuscKlocek(int i) {
    Panel* k = klocek(i);
    const QPoint miejsce = m_miejsce;
    pusc();
    if (klocekDoWziecia(i)) {
        QList<QRect> gniazda;
        for (int j = 1; j <= liczbaSylab(); ++j) {
            Panel* g = m_wiersz->PanelSylaby(j);
            gniazda.append(QRect(g->mapTo(k->parentWidget(), QPoint(0, 0)), g->size()));
        }
        // Over the next slot it is the answer a click gives: the right tile
        // settles into its slot from where it was let go, a wrong one sounds
        // softly.
        if (Upuszczony(k->geometry(), gniazda, m_ulozone + 1, wlasciwyKlocek(i)) !=
            Upuszczenie::Obok)
            KlocekClick(i);
        if (m_lecacy == i)
            return;
    }
    // Not taken into its slot: it slides back to its place in the row.
    if (k->pos() == miejsce)
        return;
    if (m_lecacy != 0) {
        k->move(miejsce);
        return;
    }
    m_lecacy = i;
    m_wraca = true;
    m_taktKlocka = 0;
    m_skad = k->pos();
    m_dokad = miejsce;
    TKlocek.setEnabled(true);
}

// The tile is no longer held: its cursor and look as before.
void TFZagadki::pusc() {
    if (m_trzymany == 0)
        return;
    Panel* k = klocek(m_trzymany);
    if (m_ciagniecie) {
        k->setCursor(Qt::PointingHandCursor);
        k->setGraphicsEffect(nullptr);
    }
    m_trzymany = 0;
    m_ciagniecie = false;
}

void TFZagadki::TimerSylabyTimer() {
    const RuchSylab::Takt takt = m_wiersz->Takt({});
    if (!takt.koniec)
        return;
    if (m_zagadka == Zagadka::UlozWyraz && m_ulozone >= liczbaSylab() && m_ulozone > 0 &&
        m_wiersz->ruch().krok() < 0)
        scalWiersz();
}

void TFZagadki::scalWiersz() {
    auto& u = *m_ui;
    u.PWidok->hide();
    u.PNazwa->move((u.StronaZadania->width() - u.PNazwa->width()) / 2, u.PWidok->y());
    u.PNazwa->show();
    // Half a second later the word is spoken, as after the merge.
    potem(500, [this] { dobrze(); });
}

void TFZagadki::dobrze(bool) {
    m_zajete = true;
    const int wyraz = zagrajWyraz();
    potem(wyraz, [this] {
        const int brzmienie = zagrajBrzmienie(true);
        potem(brzmienie + PrzerwaMs, [this] {
            m_runda.Dalej();
            nastepneZadanie();
        });
    });
}

void TFZagadki::zle() {
    zagrajBrzmienie(false);
}

void TFZagadki::wyszarz(QWidget* w) {
    w->setProperty("wyszarzony", true);
    w->setEnabled(false);
    w->setCursor(Qt::ArrowCursor);
    if (auto* o = qobject_cast<PictureBox*>(w)) {
        // Grey and pale: plainly out of the game.
        QImage szary = o->picture()
                           .convertToFormat(QImage::Format_Grayscale8)
                           .convertToFormat(QImage::Format_RGB32);
        QPainter p(&szary);
        p.fillRect(szary.rect(), QColor(255, 255, 255, 150));
        p.end();
        o->setPicture(szary);
    } else if (auto* p = qobject_cast<Panel*>(w)) {
        p->setFontColor(QColor(170, 170, 170));
        p->setBevelOuter(Panel::Lowered);
    }
}

// --- Reading help on the word: its tiles and their syllables ---

void TFZagadki::PNazwaClick() {
    if (m_zajete || m_zagadka != Zagadka::KtoryObrazek)
        return;
    auto& u = *m_ui;
    u.PWidok->move(u.PWidok->x(), u.PNazwa->y());
    m_wiersz->Wysrodkuj();
    u.PNazwa->hide();
    u.PWidok->show();
}

void TFZagadki::SylabaClick(QObject* sender) {
    auto* p = qobject_cast<Panel*>(sender);
    if (!p || m_zajete || m_zagadka != Zagadka::KtoryObrazek)
        return;
    if (p->tag() == 0)
        WierszSylab::Zaznacz(p);
    // Only the syllable's own recording, and nothing for a word of one
    // syllable: its syllable is the whole word, which would give the answer
    // away.
    if (liczbaSylab() > 1)
        zagraj(ZnajdzNagranieSylaby(p->caption()));
}

void TFZagadki::PWidokMouseDown(QObject* sender) {
    if (m_zajete || m_zagadka != Zagadka::KtoryObrazek || m_wiersz->timer().enabled())
        return;
    const qint16 n = liczbaSylab();
    auto* p = qobject_cast<Panel*>(sender);
    const bool tlo = p == m_ui->PWidok || p == m_ui->PGumka1 || p == m_ui->Pgumka2;
    if (m_ustawienia.bezRozsuwania || n < 2) {
        if (!tlo && p) {
            m_wiersz->odznaczInne(p);
            m_wiersz->przelacz(p);
        }
        return;
    }
    if (m_sylabyZsuniete) {
        m_wiersz->Rozsun(n);
        m_wiersz->timer().setEnabled(true);
        m_sylabyZsuniete = false;
        return;
    }
    if (tlo) {
        m_wiersz->odznaczInne(nullptr);
        if (m_wiersz->ruch().StartZsuwania()) {
            m_wiersz->timer().setEnabled(true);
            m_sylabyZsuniete = true;
        }
        return;
    }
    m_wiersz->odznaczInne(p);
    m_wiersz->przelacz(p);
}

// --- The end of a round ---

void TFZagadki::pokazKoniec() {
    const int n = m_runda.liczbaZadan();
    const int wRzedzie = std::min(n, 10);
    const int rzedy = (n + wRzedzie - 1) / wRzedzie;
    QLabel* l = m_ui->LGwiazdki;
    QImage obraz(l->size(), QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const int bok = std::min((obraz.width() - 20) / wRzedzie, (obraz.height() - 20) / rzedy);
    const int x0 = (obraz.width() - bok * wRzedzie) / 2;
    const int y0 = (obraz.height() - bok * rzedy) / 2;
    const QList<bool>& odRazu = m_runda.odRazu();
    for (int i = 0; i < n; ++i) {
        const QRectF r(x0 + (i % wRzedzie) * bok + 6, y0 + (i / wRzedzie) * bok + 6, bok - 12,
                       bok - 12);
        const bool zlota = i < odRazu.size() && odRazu[i];
        p.setPen(QPen(zlota ? QColor(200, 140, 0) : QColor(190, 190, 190), 3));
        p.setBrush(zlota ? QColor(255, 200, 0) : QColor(240, 240, 240));
        p.drawPath(Gwiazda(r));
    }
    p.end();
    l->setPixmap(QPixmap::fromImage(obraz));
    l->setProperty("gwiazdki", m_runda.gwiazdki());
    m_ui->SStrony->setCurrentWidget(m_ui->StronaKonca);
    m_ui->BJeszczeRaz->setFocus();
    if (m_runda.gwiazdki() * 2 >= n)
        zagrajBrzmienie(true);
}

void TFZagadki::BJeszczeRazClick() {
    Rozpocznij(m_zagadka);
}

void TFZagadki::BKoniecClick() {
    pokazWybor();
}

void TFZagadki::BWrocClick() {
    pokazWybor();
}

void TFZagadki::TPostepyTimer() {
    TPostepy.setEnabled(false);
    // The press is over for the button too: the view takes the pointer.
    m_ui->BPostepy->setDown(false);
    emit postepyOtwarte(m_dziecko);
    if (m_pokazPostepy)
        m_pokazPostepy(m_bank, m_dziecko);
}

// --- Sounds and pauses ---

QString TFZagadki::sciezkaWyrazu(const QString& rdzen) const {
    return ZnajdzNagranie(SciezkaNagraniaWyrazu(m_katalog, wyrazy::Wyraz(rdzen)));
}

int TFZagadki::zagraj(const QString& sciezka) {
    if (sciezka.isEmpty() || !JestZwyklymPlikiem(sciezka))
        return 0;
    QByteArray dane;
    CzytajZwyklyPlik(sciezka, dane);
    m_odtwarzacz->setNazwaPliku(sciezka);
    m_odtwarzacz->setZOpoznieniem(false);
    m_odtwarzacz->Graj();
    return DlugoscNagraniaMs(dane);
}

int TFZagadki::zagrajWyraz() {
    return zagraj(sciezkaWyrazu(m_rdzen));
}

int TFZagadki::zagrajBrzmienie(bool dobrze) {
    const QString plik =
        m_brzmienia.filePath(dobrze ? QStringLiteral("dobrze.wav") : QStringLiteral("zle.wav"));
    m_platform.sound.playAsync(plik);
    return DlugoscNagraniaMs(WavBrzmienia(dobrze ? Brzmienie::Dobrze : Brzmienie::Zle));
}

void TFZagadki::potem(int ms, std::function<void()> krok) {
    m_kolejka.emplace_back(std::max(1, ms), std::move(krok));
    if (!TKolejka.enabled()) {
        TKolejka.setInterval(m_kolejka.front().first);
        TKolejka.setEnabled(true);
    }
}

void TFZagadki::TKolejkaTimer() {
    TKolejka.setEnabled(false);
    if (m_kolejka.empty())
        return;
    auto krok = std::move(m_kolejka.front().second);
    m_kolejka.pop_front();
    krok();
    if (!m_kolejka.empty() && !TKolejka.enabled()) {
        TKolejka.setInterval(m_kolejka.front().first);
        TKolejka.setEnabled(true);
    }
}

void TFZagadki::zatrzymajKolejke() {
    m_kolejka.clear();
    TKolejka.setEnabled(false);
}

void TFZagadki::lapkaNa(QWidget* w) {
    if (!m_ustawienia.lapkaNaWyraz || !w || !isVisible())
        return;
    m_platform.pointer.moveTo(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)));
}

// --- The letters, as the main window has them ---

QColor TFZagadki::kolorLiter() const {
    const Ustawienia::Rgb k = m_ustawienia.kolorLiter();
    return QColor(k.czerwony, k.zielony, k.niebieski);
}

void TFZagadki::UstawZrodloUstawien(std::function<Ustawienia()> zrodlo) {
    m_zrodloUstawien = std::move(zrodlo);
    UstawieniaZmienione();
}

void TFZagadki::UstawieniaZmienione() {
    if (m_zrodloUstawien)
        m_ustawienia = m_zrodloUstawien();
    zastosujWyglad();
    // A word on screen is laid out again in its new letters.
    if (m_ui->SStrony->currentWidget() == m_ui->StronaZadania && !m_rdzen.isEmpty() && !m_zajete &&
        m_lecacy == 0) {
        const bool kafelki = m_ui->PWidok->isVisible();
        if (m_zagadka == Zagadka::KtoryObrazek) {
            ustawWiersz(m_rdzen);
            m_ui->PNazwa->setVisible(!kafelki);
            m_ui->PWidok->setVisible(kafelki);
        }
    }
}

void TFZagadki::zastosujWyglad() {
    auto& u = *m_ui;
    const auto zmien = [&](QWidget* w) {
        QFont f = w->font();
        f.setPointSize(m_ustawienia.punkty());
        f.setFamily(m_ustawienia.nazwaCzcionki());
        f.setBold(true);
        w->setFont(f);
    };
    zmien(u.TBProbnik);
    zmien(u.PNazwa);
    u.TBProbnik->setCaption(QStringLiteral("Ąg"));
    const int wysokosc = u.TBProbnik->height() + 20;
    u.PNazwa->resize(u.PNazwa->width(), wysokosc);
    u.PNazwa->setFontColor(kolorLiter());
    QList<Panel*> panele;
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        panele << m_wiersz->PanelSylaby(i) << klocek(i);
    for (Panel* p : panele) {
        zmien(p);
        p->resize(p->width(), wysokosc);
        p->setFontColor(kolorLiter());
    }
    for (int i = 1; i <= 3; ++i) {
        zmien(wyraz(i));
        if (!wyraz(i)->property("wyszarzony").toBool())
            wyraz(i)->setFontColor(kolorLiter());
    }
    u.Pgumka2->move(u.Pgumka2->x(), wysokosc - (u.PGumka1->y() + u.PGumka1->height()));
    u.PWidok->resize(u.PWidok->width(), wysokosc + 20);
}

// --- The pictures on the three buttons ---

QImage TFZagadki::ikona(Zagadka zagadka, QList<QImage> obrazki) const {
    QImage obraz(260, 300, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    {
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(26);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 250, 260, 50), Qt::AlignCenter, zagadki::NazwaZagadki(zagadka));
    }
    p.translate(5, 10);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures of the bank itself, so that the child knows them.
    QStringList slowa;
    if (m_wybor)
        for (const zagadki::Wyraz& w : m_wybor->wyrazy())
            slowa.append(wyrazy::RdzenZNazwy(w.nazwa));
    while (obrazki.size() < 3) {
        QImage o(80, 80, QImage::Format_RGB32);
        o.fill(QColor(200, 220, 240));
        obrazki.append(o);
    }
    const auto rysujObrazek = [&](const QImage& o, const QRect& r) {
        p.fillRect(r, Qt::white);
        const QSize s = o.size().scaled(r.size() - QSize(6, 6), Qt::KeepAspectRatio);
        p.drawImage(QRect(r.center() - QPoint(s.width() / 2, s.height() / 2), s), o);
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    };
    const auto rysujKafelek = [&](const QString& tekst, const QRect& r, int rozmiar) {
        p.fillRect(r, QColor(240, 240, 240));
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawRect(r);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(rozmiar);
        p.setFont(f);
        p.setPen(kolorLiter());
        p.drawText(r, Qt::AlignCenter, tekst);
    };
    const QString slowo = slowa.isEmpty() ? QStringLiteral("kot") : wyrazy::Wyraz(slowa[0]);
    switch (zagadka) {
    case Zagadka::KtoryObrazek:
        rysujKafelek(slowo, QRect(45, 10, 160, 60), 30);
        for (int i = 0; i < 3; ++i)
            rysujObrazek(obrazki[i], QRect(5 + i * 82, 110, 76, 76));
        break;
    case Zagadka::UlozWyraz: {
        rysujObrazek(obrazki[0], QRect(80, 0, 90, 90));
        const QStringList s = slowa.isEmpty()
                                  ? QStringList{QStringLiteral("ko"), QStringLiteral("tek")}
                                  : wyrazy::Sylaby(slowa[0]);
        const int n = std::min<int>(int(s.size()), 3);
        for (int i = 0; i < n; ++i)
            rysujKafelek(s[n - 1 - i], QRect(10 + i * 80, 110, 70, 45), 20);
        for (int i = 0; i < n; ++i) {
            p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(10 + i * 80, 175, 70, 45));
        }
        break;
    }
    case Zagadka::KtoryWyraz: {
        rysujObrazek(obrazki[0], QRect(70, 0, 110, 110));
        for (int i = 0; i < 3; ++i) {
            const QString w = i < slowa.size() ? wyrazy::Wyraz(slowa[i]) : slowo;
            rysujKafelek(w, QRect(5 + i * 82, 140, 76, 50), 16);
        }
        break;
    }
    }
    return obraz;
}

// --- Closing ---

void TFZagadki::closeEvent(QCloseEvent* event) {
    // Whatever was waiting goes with the window; the main window is as it was.
    zatrzymajKolejke();
    ukryjZadanie();
    m_ui->SStrony->setCurrentWidget(m_ui->StronaDzieci);
    QDialog::closeEvent(event);
}
