// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uzagadki.h"

#include "brzmienia.h"
#include "klasa/konfiguracja.h"
#include "klasa/uczen.h"
#include "nagrania.h"
#include "okna.h"
#include "platform/gui/firstpaint.h"
#include "platform/gui/picturebox.h"
#include "pliki.h"
#include "u_pudlo.h"
#include "ui_uzagadki.h"
#include "upostepy.h"
#include "upostepyklasy.h"
#include "wiersz.h"
#include "wyrazy.h"
#include "zagadki/ktoryobrazek/widok.h"
#include "zagadki/ktorywyraz/widok.h"
#include "zagadki/rekord.h"
#include "zagadki/strony.h"
#include "zagadki/ulozwyraz/widok.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace {

// The three puzzles the window hosts, each known by its description.
const zagadki::ktoryobrazek::Widok KtoryObrazek;
const zagadki::ulozwyraz::Widok UlozWyraz;
const zagadki::ktorywyraz::Widok KtoryWyraz;
const std::array<const zagadki::WidokZagadki*, 3> Zagadki{&KtoryObrazek, &UlozWyraz, &KtoryWyraz};
// Where the record keeps the round's length the parent chose.
const QString KluczDlugosciRundy = QStringLiteral("dlugosc_rundy");

} // namespace

const zagadki::WidokZagadki& TFZagadki::widok(Zagadka z) {
    for (const zagadki::WidokZagadki* w : Zagadki)
        if (w->opis().zagadka == z)
            return *w;
    return KtoryObrazek;
}

TworzenieOknaZagadek TFZagadki::Tworzenie() {
    return [](const Platform& platform, QWidget* rodzic, QString*) -> OknoZagadek* {
        return new TFZagadki(platform, zagadki::RekordProgramu(), rodzic, klasa::UczenProgramu());
    };
}

TFZagadki::TFZagadki(Platform platform, std::shared_ptr<zagadki::Rekord> rekord, QWidget* parent,
                     std::shared_ptr<klasa::Uczen> klasa)
    : QDialog(parent)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::TFZagadki>())
    , m_rekord(std::move(rekord))
    , m_klasa(std::move(klasa))
    , m_ziarno(QRandomGenerator::global()->generate64()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    m_pokazPostepy = [this](const QString& bank, const QString& dziecko) {
        PokazPostepy(this, m_platform, *m_rekord, bank, dziecko);
    };
    m_zegar = [this] { return m_platform.now(); };
    m_runda = std::make_unique<zagadki::Runda>(
        QStringList(), QString(), rekordRundy(), [this] { return m_zegar(); }, m_ziarno);
    if (m_klasa) {
        // The line of the class server, at the top of every page.
        auto* linia = new QLabel(this);
        linia->setObjectName(QStringLiteral("LKlasa"));
        linia->setGeometry(10, 2, 980, 26);
        linia->setAlignment(Qt::AlignCenter);
        // One line that never runs off the window: the meaning comes first,
        // the reason after it; the whole line is in its tooltip.
        const auto ustawLinie = [linia](const QString& stan) {
            linia->setText(
                linia->fontMetrics().elidedText(stan, Qt::ElideRight, linia->width() - 8));
            linia->setToolTip(stan);
        };
        ustawLinie(m_klasa->stan());
        connect(m_klasa.get(), &klasa::Uczen::stanZmieniony, linia, ustawLinie);
        connect(m_klasa.get(), &klasa::Uczen::tydzienZmieniony, this, &TFZagadki::zmienionyTydzien);
        connect(m_klasa.get(), &klasa::Uczen::dzieciZmienione, this, [this] {
            if (m_ui->SStrony->currentWidget() == m_ui->StronaDzieci)
                pokazDzieci();
        });
        // The children are added by the teacher, on the server.
        m_ui->EImie->hide();
        m_ui->BDodajDziecko->hide();
        // The network is never waited for before the window is on the screen.
        AfterFirstPaint::arrange(this, [k = m_klasa] { k->polacz(); });
    }

    auto& u = *m_ui;
    m_wiersz = std::make_unique<WierszSylab>(*u.StronaZadania, WierszSylab::Kontrolki::Z(u),
                                             [this] { TimerSylabyTimer(); });
    m_wiersz->timer().setParent(this);
    m_strona = std::make_unique<zagadki::StronaZadania>(u, m_bank, *m_wiersz);
    m_ramka = new QFrame(u.StronaZadania);
    m_ramka->setObjectName(QStringLiteral("FDobrze"));
    m_ramka->setStyleSheet(
        QStringLiteral("#FDobrze { border: 6px solid rgb(30, 170, 60); border-radius: 10px; "
                       "background: transparent; }"));
    m_ramka->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ramka->hide();
    m_gwiazdka = new QLabel(u.StronaZadania);
    m_gwiazdka->setObjectName(QStringLiteral("LGwiazdka"));
    m_gwiazdka->setPixmap(QPixmap::fromImage(zagadki::ObrazGwiazdy(56)));
    m_gwiazdka->resize(56, 56);
    m_gwiazdka->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_gwiazdka->hide();
    m_lot = new QPropertyAnimation(m_gwiazdka, "pos", this);
    m_lot->setObjectName(QStringLiteral("AGwiazdka"));
    m_lot->setEasingCurve(QEasingCurve::InOutQuad);
    // Landed, the star is gone into the number.
    connect(m_lot, &QPropertyAnimation::finished, m_gwiazdka, &QWidget::hide);
    m_odtwarzacz = std::make_unique<TMediaPlayerSki>(m_platform.sound, m_opozniacz);

    TKolejka.setObjectName(QStringLiteral("TKolejka"));
    TPostepy.setObjectName(QStringLiteral("TPostepy"));
    TDzieci.setObjectName(QStringLiteral("TDzieci"));
    TDzieci.onTimer.attach(QStringLiteral("TDzieciTimer"), [this](QObject*) {
        TDzieci.setEnabled(false);
        if (m_ui->SStrony->currentWidget() == m_ui->StronaDzieci) {
            if (m_ui->LNotatka->text() == m_rekord->bladOdczytu())
                m_ui->LNotatka->hide();
            notatkaRekordu();
            pokazDzieci();
        }
    });
    TKolejka.onTimer.attach(QStringLiteral("TKolejkaTimer"), [this](QObject*) { TKolejkaTimer(); });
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
    // The round's length, a parent's choice, as the parent left it last time.
    bool liczba = false;
    const int zapisana = m_rekord->ustawienie(KluczDlugosciRundy).toInt(&liczba);
    if (liczba && zapisana >= 1 && zapisana <= 100)
        m_liczbaZadan = zapisana;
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
    // The teacher's view of the class, where a class server is configured.
    u.BPostepyKlasy->setVisible(klasa::CzytajKonfiguracje().jestSerwer());
    u.BPostepyKlasy->onClick.attach(QStringLiteral("BPostepyKlasyClick"), [this](QObject*) {
        PokazPostepyKlasy(this, m_platform, m_bank.nazwa(), m_bank.plikiObrazkow());
    });

    for (int i = 1; i <= 4; ++i)
        obrazek(i)->onClick.attach(QStringLiteral("ObrazekClick"),
                                   [this, i](QObject*) { ObrazekClick(i); });
    for (int i = 1; i <= 3; ++i)
        wyraz(i)->onClick.attach(QStringLiteral("WyrazClick"),
                                 [this, i](QObject*) { WyrazClick(i); });
    for (int i = 1; i <= zagadki::LiczbaKlockow; ++i) {
        klocek(i)->onClick.attach(QStringLiteral("KlocekClick"),
                                  [this, i](QObject*) { KlocekClick(i); });
        klocek(i)->installEventFilter(this);
    }
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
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
                                                     {"TPostepy", &TPostepy},
                                                     {"TDzieci", &TDzieci}};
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

void TFZagadki::Otworz(const BankWyrazow& bank) {
    zatrzymajKolejke();
    ukryjZadanie();
    m_rdzen.clear();
    m_bankProgramu = bank;
    wezBank();
    // Results that cannot be kept are said once, and the puzzles still run.
    notatkaRekordu();
    pokazDzieci();
}

void TFZagadki::wezBank() {
    m_tydzienCzeka = false;
    const BankWyrazow& bank =
        m_klasa && !m_klasa->bankKlasy().pusty() ? m_klasa->bankKlasy() : m_bankProgramu;
    const bool innyBank = !(bank == m_bank);
    m_bank = bank;
    // A word whose picture does not open is neither asked nor offered: the
    // child would have nothing to look at. Each picture is tried when its
    // word first comes up, not all of a large bank at the opening.
    m_runda = std::make_unique<zagadki::Runda>(
        m_bank.plikiObrazkow(), m_bank.klucz(), rekordRundy(), [this] { return m_zegar(); },
        m_ziarno,
        [bank = m_bank](const QString& n) {
            return zagadki::ObrazekSieOtwiera(bank.sciezkaObrazka(n));
        });
    if (m_klasa)
        m_runda->ustawZestaw(m_klasa->zestaw(m_bank));
    // The puzzles' pictures are drawn from this bank when the choice first shows.
    m_ikonyGotowe = false;
    // The server's boxes of the child who chose already are of the bank she plays.
    if (innyBank && m_klasa && !m_dziecko.isEmpty())
        m_klasa->czytajPudelka(m_dziecko, m_bank.klucz());
}

void TFZagadki::zmienionyTydzien() {
    // A round goes on with its words; the new week comes at its end.
    QWidget* strona = m_ui->SStrony->currentWidget();
    if (strona != m_ui->StronaDzieci && strona != m_ui->StronaWyboru) {
        m_tydzienCzeka = true;
        return;
    }
    wezBank();
    if (strona == m_ui->StronaWyboru)
        pokazWybor();
}

QString TFZagadki::rdzenZadania() const {
    return m_rdzen;
}

QStringList TFZagadki::wybory() const {
    QStringList rdzenie;
    for (const QString& n : m_runda->zadanie().wybory)
        rdzenie.append(wyrazy::RdzenZNazwy(n));
    return rdzenie;
}

void TFZagadki::pokazIkony() {
    if (m_ikonyGotowe)
        return;
    m_ikonyGotowe = true;
    // A few pictures of the bank, decoded once at the size the buttons show
    // them (a JPEG decodes at a fraction of its size much faster).
    // On a computer of a class, the week's words first: the buttons show
    // what the child is about to practise.
    QStringList nazwy = m_klasa ? m_klasa->zestaw(m_bank) : QStringList();
    const QSet<QString> zZestawu(nazwy.begin(), nazwy.end());
    for (const zagadki::Wyraz& w : m_runda->wyrazy())
        if (!zZestawu.contains(w.nazwa))
            nazwy.append(w.nazwa);
    QList<QImage> obrazki;
    for (const QString& nazwa : std::as_const(nazwy)) {
        if (obrazki.size() == 3)
            break;
        // Only a regular file: a pipe under a picture's name would hold the window.
        const QString sciezka = m_bank.sciezkaObrazka(nazwa);
        QByteArray dane;
        if (QImage o = zagadki::ObrazekSieOtwiera(sciezka) && CzytajZwyklyPlik(sciezka, dane)
                           ? PictureBox::readImage(std::move(dane), sciezka, QSize(120, 120))
                           : QImage();
            !o.isNull())
            obrazki.append(o);
    }
    zagadki::ObrazkiIkony dane{obrazki, {}, font(), kolorLiter()};
    for (const QString& nazwa : std::as_const(nazwy))
        dane.slowa.append(wyrazy::RdzenZNazwy(nazwa));
    const auto przyciski = przyciskiZagadek();
    // The picture carries the puzzle's name under it; the button keeps the
    // name for the screen reader.
    for (const auto& para : przyciski) {
        para.first->setText(QString());
        para.first->setAccessibleName(zagadki::NazwaZagadki(para.second));
        para.first->setIcon(
            QIcon(QPixmap::fromImage(zagadki::IkonaZagadki(widok(para.second), dane))));
        para.first->setIconSize(QSize(260, 300));
    }
}

int TFZagadki::liczbaWyrazow() const {
    return int(m_runda->wyrazy().size());
}

void TFZagadki::notatkaRekordu() {
    notatka(m_rekord->notatka());
}

void TFZagadki::notatka(const QString& tekst) {
    if (tekst.isEmpty())
        return;
    m_ui->LNotatka->setText(tekst);
    m_ui->LNotatka->show();
}

zagadki::RekordRundy& TFZagadki::rekordRundy() const {
    if (m_klasa)
        return *m_klasa;
    return *m_rekord;
}

void TFZagadki::pokazDzieci() {
    if (m_tydzienCzeka)
        wezBank();
    zatrzymajKolejke();
    QStringList imiona;
    QHash<QString, QString> symbole;
    if (m_klasa) {
        for (const klasa::Dziecko& d : m_klasa->dzieci()) {
            imiona.append(d.imie);
            symbole.insert(d.imie, d.symbol);
        }
        // A computer that has never reached the server has no names yet:
        // the page says why it is empty, until they come.
        const QString brak =
            QStringLiteral("Nie ma jeszcze imion dzieci klasy „%1”. Przyjdą z serwera klasy, gdy "
                           "tylko będzie dostępny (dzieci dodaje nauczyciel).")
                .arg(m_klasa->klasa());
        if (imiona.isEmpty())
            notatka(brak);
        else if (m_ui->LNotatka->text() == brak)
            m_ui->LNotatka->hide();
    } else {
        bool ok = true;
        imiona = m_rekord->dzieci(&ok);
        // A name page without the names would look like a record without
        // children: the reason is said, and they are read again shortly.
        if (!ok) {
            notatka(m_rekord->bladOdczytu());
            TDzieci.setEnabled(true);
        }
    }
    QPushButton* wybrany = zagadki::UlozDzieci(
        m_ui->WDzieci, imiona, m_rekord->ostatnieDziecko(),
        [this](const QString& imie) { WybierzDziecko(imie); }, symbole);
    m_ui->SStrony->setCurrentWidget(m_ui->StronaDzieci);
    // The child who played last is chosen already: Enter or a click goes on.
    if (wybrany) {
        wybrany->setChecked(true);
        wybrany->setDefault(true);
        wybrany->setFocus();
    } else if (!m_klasa) {
        m_ui->EImie->setFocus();
    }
}

bool TFZagadki::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        for (int i = 1; i <= zagadki::LiczbaKlockow; ++i)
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
    notatkaRekordu();
    m_ui->EImie->clear();
    WybierzDziecko(imie);
}

void TFZagadki::WybierzDziecko(const QString& imie) {
    m_dziecko = imie;
    m_rekord->ustawOstatnieDziecko(imie);
    // Her boxes as the server worked them out come while she chooses.
    if (m_klasa)
        m_klasa->czytajPudelka(imie, m_bank.klucz());
    pokazWybor();
}

// --- The choice of the puzzle ---

bool TFZagadki::mozna(Zagadka zagadka) const {
    return m_runda->mozna(zagadka);
}

void TFZagadki::pokazWybor() {
    if (m_tydzienCzeka)
        wezBank();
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
        const QString brak = m_runda->czegoBrakuje(para.second);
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
    m_rdzen.clear();
    m_runda->Start(m_dziecko, zagadka, m_liczbaZadan);
    m_ui->SStrony->setCurrentWidget(m_ui->StronaZadania);
    nastepneZadanie();
}

void TFZagadki::UstawLiczbeZadan(int liczba) {
    const int przedtem = m_liczbaZadan;
    m_liczbaZadan = std::clamp(liczba, 1, 100);
    if (m_liczbaZadan != przedtem)
        m_rekord->ustaw(KluczDlugosciRundy, QString::number(m_liczbaZadan));
    const int i = m_ui->CBDlugoscRundy->findData(m_liczbaZadan);
    if (i >= 0)
        m_ui->CBDlugoscRundy->setCurrentIndex(i);
}

// --- The tasks ---

void TFZagadki::nastepneZadanie() {
    zatrzymajKolejke();
    ukryjZadanie();
    const PrzebiegRundy& przebieg = m_runda->przebieg();
    if (m_runda->koniec()) {
        pokazKoniec();
        return;
    }
    const QString nazwa = m_runda->zadanie().nazwa;
    if (nazwa.isEmpty()) {
        pokazWybor();
        return;
    }
    m_rdzen = wyrazy::RdzenZNazwy(nazwa);
    if (m_zrodloUstawien)
        m_ustawienia = m_zrodloUstawien();
    // The letters as set: a task before may have shrunk them to fit its word.
    zastosujWyglad();
    m_ui->LPostep->setText(
        QStringLiteral("%1 / %2").arg(przebieg.numer() + 1).arg(przebieg.liczbaZadan()));
    m_zajete = false;
    m_ulozone = 0;
    const zagadki::WidokZagadki& w = widok(m_zagadka);
    m_strona->ustawKolorLiter(kolorLiter());
    QWidget* pierwszy = w.Pokaz(*m_strona, m_runda->zadanie());
    // The slots of a word to lay stand spread; a word to read lies together.
    m_sylabyZsuniete = !w.opis().kafelki;
    // A word to be laid is said once, for the child to find its syllables.
    if (w.opis().wyrazNaPoczatku)
        zagrajWyraz();
    lapkaNa(pierwszy);
}

void TFZagadki::ukryjZadanie() {
    m_lot->stop();
    m_strona->ukryj();
    pusc();
    m_wiersz->timer().setEnabled(false);
    m_przelot.Zatrzymaj();
    m_lecacy = 0;
    m_wraca = false;
}

void TFZagadki::ustawWiersz(const QString& rdzen) {
    m_strona->ustawWiersz(rdzen);
    m_sylabyZsuniete = true;
}

// --- The answers ---

void TFZagadki::pokazObrazek(PictureBox* o, const QString& plik) {
    m_strona->pokazObrazek(o, plik);
}

void TFZagadki::ObrazekClick(int i) {
    if (i >= 1 && i <= int(m_runda->zadanie().wybory.size()))
        Wybrano(i, obrazek(i));
}

void TFZagadki::WyrazClick(int i) {
    if (i >= 1 && i <= int(m_runda->zadanie().wybory.size()))
        Wybrano(i, wyraz(i));
}

// A picture or a word chosen: the right one ends the task, a wrong one greys
// out and stays, and the child tries again.
void TFZagadki::Wybrano(int i, QWidget* wybor) {
    // Only a choice the task shows, and not greyed out yet.
    if (m_zajete || wybor->isHidden() || wybor->property("wyszarzony").toBool())
        return;
    const zagadki::Runda::Wynik wynik = m_runda->Wybierz(i - 1);
    notatkaRekordu();
    if (wynik == zagadki::Runda::Wynik::Dobrze) {
        oznaczDobrze(wybor);
        dobrze();
    } else if (wynik == zagadki::Runda::Wynik::Zle) {
        wyszarz(wybor);
        zle();
    }
}

bool TFZagadki::klocekDoWziecia(int i) const {
    return !m_zajete && widok(m_zagadka).opis().kafelki && i >= 1 &&
           i <= int(m_runda->zadanie().kafelki.size()) && i <= zagadki::LiczbaKlockow &&
           m_lecacy == 0 && m_ulozone < liczbaSylab() && !klocek(i)->isHidden();
}

void TFZagadki::KlocekClick(int i) {
    if (!klocekDoWziecia(i))
        return;
    Panel* k = klocek(i);
    const zagadki::Runda::Wynik wynik = m_runda->PolozKlocek(i - 1);
    notatkaRekordu();
    if (wynik == zagadki::Runda::Wynik::Zle) {
        zle();
        return;
    }
    if (wynik != zagadki::Runda::Wynik::Dobrze)
        return;
    // The right tile slides into its slot on the motion's timer, and its
    // syllable sounds.
    m_koniecSylaby = m_zegar() + zagraj(m_bank.nagranieSylaby(k->caption()));
    Panel* gniazdo = m_wiersz->PanelSylaby(m_ulozone + 1);
    m_lecacy = i;
    m_przelot.Start(k->pos(), gniazdo->mapTo(m_ui->StronaZadania, QPoint(0, 0)));
    k->raise();
    // The word's last tile: the stranger fades out as it slides, and is gone
    // once the word is whole, so that nothing is left to take.
    if (m_ulozone + 1 == liczbaSylab())
        if (Panel* obcy = obcyKlocek(); obcy && !obcy->isHidden())
            obcy->setGraphicsEffect(new QGraphicsOpacityEffect);
    m_wiersz->timer().setEnabled(true);
}

Panel* TFZagadki::obcyKlocek() const {
    const int obcy = m_runda->zadanie().obcy;
    return obcy >= 0 && obcy < zagadki::LiczbaKlockow ? klocek(obcy + 1) : nullptr;
}

void TFZagadki::krokKlocka() {
    if (m_lecacy == 0) {
        m_przelot.Zatrzymaj();
        m_wiersz->timer().setEnabled(false);
        return;
    }
    Panel* k = klocek(m_lecacy);
    k->move(m_przelot.Krok());
    Panel* obcy = !m_wraca && m_ulozone + 1 == liczbaSylab() ? obcyKlocek() : nullptr;
    if (auto* znika =
            obcy ? qobject_cast<QGraphicsOpacityEffect*>(obcy->graphicsEffect()) : nullptr)
        znika->setOpacity(std::max(0.0, znika->opacity() - 1.0 / TaktyKlocka));
    if (m_przelot.trwa())
        return;
    m_wiersz->timer().setEnabled(false);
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
    if (obcy)
        obcy->hide();
    // The whole row: the slots take their syllables' own widths, spread as
    // a press spreads a row, and close into the word as the merge does.
    m_zajete = true;
    const qint16 n = liczbaSylab();
    for (int i = 1; i <= n; ++i) {
        Panel* g = m_wiersz->PanelSylaby(i);
        g->resize(m_strona->szerokoscNapisu(g->font(), g->caption()), g->height());
    }
    m_wiersz->Rozstaw(1);
    m_wiersz->DopasujRamke();
    m_wiersz->Wysrodkuj();
    m_wiersz->Rozsun(n);
    m_wiersz->timer().setEnabled(true);
    while (m_wiersz->timer().enabled())
        m_wiersz->Takt({});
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
        if (Upuszczony(k->geometry(), gniazda, m_ulozone + 1, m_runda->wlasciwyKlocek(i - 1)) !=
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
    m_przelot.Start(k->pos(), miejsce);
    m_wiersz->timer().setEnabled(true);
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
    // A tile on its way to its slot, or back to its place, goes on the row's
    // ticks; the row itself stands still meanwhile.
    if (m_przelot.trwa() || m_lecacy != 0) {
        krokKlocka();
        return;
    }
    const RuchSylab::Takt takt = m_wiersz->Takt({});
    if (!takt.koniec)
        return;
    if (widok(m_zagadka).opis().kafelki && m_ulozone >= liczbaSylab() && m_ulozone > 0 &&
        m_wiersz->ruch().krok() < 0)
        scalWiersz();
}

void TFZagadki::scalWiersz() {
    auto& u = *m_ui;
    u.PWidok->hide();
    u.PNazwa->move((u.StronaZadania->width() - u.PNazwa->width()) / 2, u.PWidok->y());
    u.PNazwa->show();
    oznaczDobrze(u.PNazwa);
    // Half a second later the word is spoken, as after the merge; a long
    // last syllable is heard to its end first.
    const qint64 sylaba = m_koniecSylaby - m_zegar() + PoSylabieMs;
    potem(int(std::clamp<qint64>(sylaba, PoScaleniuMs, 60 * 60 * 1000)), [this] { dobrze(); });
}

void TFZagadki::dobrze(bool) {
    m_zajete = true;
    const int wyraz = zagrajWyraz();
    potem(wyraz, [this] {
        const int brzmienie = zagrajBrzmienie(true);
        wypuscGwiazdke(brzmienie);
        potem(brzmienie + PrzerwaMs, [this] {
            m_runda->Dalej();
            nastepneZadanie();
        });
    });
}

void TFZagadki::oznaczDobrze(QWidget* w) {
    // A green frame around the right answer, above everything on the page,
    // letting the pointer through; it goes with the task.
    const int brzeg = 8;
    m_ramka->setGeometry(w->geometry().adjusted(-brzeg, -brzeg, brzeg, brzeg));
    m_ramka->raise();
    m_ramka->show();
}

void TFZagadki::wypuscGwiazdke(int ms) {
    // A star leaves the right answer and flies to the task's number, within
    // the glad sound: the pace of the tasks stays as it was.
    const QPoint start = m_ramka->geometry().center() - m_gwiazdka->rect().center();
    // Onto the number itself, which stands at the label's right.
    const QLabel* numer = m_ui->LPostep;
    const int tekst = numer->fontMetrics().horizontalAdvance(numer->text());
    const QPoint naNumerze(numer->geometry().right() - std::min(tekst, numer->width()) / 2,
                           numer->geometry().center().y());
    const QPoint cel = naNumerze - m_gwiazdka->rect().center();
    m_lot->stop();
    m_lot->setDuration(std::max(1, ms));
    m_lot->setStartValue(start);
    m_lot->setEndValue(cel);
    m_gwiazdka->move(start);
    m_gwiazdka->raise();
    m_gwiazdka->show();
    m_lot->start();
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
    if (m_zajete || !widok(m_zagadka).opis().pomocCzytania)
        return;
    auto& u = *m_ui;
    u.PWidok->move(u.PWidok->x(), u.PNazwa->y());
    m_wiersz->Wysrodkuj();
    u.PNazwa->hide();
    u.PWidok->show();
}

void TFZagadki::SylabaClick(QObject* sender) {
    auto* p = qobject_cast<Panel*>(sender);
    if (!p || m_zajete || !widok(m_zagadka).opis().pomocCzytania)
        return;
    if (p->tag() == 0)
        WierszSylab::Zaznacz(p);
    // Only the syllable's own recording, and nothing for a word of one
    // syllable: its syllable is the whole word, which would give the answer
    // away.
    if (liczbaSylab() > 1)
        zagraj(m_bank.nagranieSylaby(p->caption()));
}

void TFZagadki::PWidokMouseDown(QObject* sender) {
    if (m_zajete || !widok(m_zagadka).opis().pomocCzytania || m_wiersz->timer().enabled())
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
    const PrzebiegRundy& runda = m_runda->przebieg();
    const int n = runda.liczbaZadan();
    QLabel* l = m_ui->LGwiazdki;
    const QImage obraz = zagadki::ObrazGwiazdek(l->size(), n, runda.odRazu());
    l->setPixmap(QPixmap::fromImage(obraz));
    l->setProperty("gwiazdki", runda.gwiazdki());
    m_ui->SStrony->setCurrentWidget(m_ui->StronaKonca);
    m_ui->BJeszczeRaz->setFocus();
    if (runda.gwiazdki() * 2 >= n)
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
        m_pokazPostepy(m_bank.klucz(), m_dziecko);
}

// --- Sounds and pauses ---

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
    return zagraj(m_bank.nagranieWyrazu(m_runda->zadanie().nazwa));
}

int TFZagadki::zagrajBrzmienie(bool dobrze) {
    const QString plik =
        m_brzmienia.filePath(dobrze ? QStringLiteral("dobrze.wav") : QStringLiteral("zle.wav"));
    m_platform.sound.playAsync(plik);
    return DlugoscNagraniaMs(WavBrzmienia(dobrze ? Brzmienie::Dobrze : Brzmienie::Zle));
}

void TFZagadki::potem(int ms, std::function<void()> krok) {
    m_kolejka.Potem(ms, std::move(krok));
}

void TFZagadki::TKolejkaTimer() {
    m_kolejka.Takt();
}

void TFZagadki::zatrzymajKolejke() {
    m_kolejka.Zatrzymaj();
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
        if (widok(m_zagadka).opis().pomocCzytania) {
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
        panele << m_wiersz->PanelSylaby(i);
    for (int i = 1; i <= zagadki::LiczbaKlockow; ++i)
        panele << klocek(i);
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

// --- Closing ---

void TFZagadki::closeEvent(QCloseEvent* event) {
    // Whatever was waiting goes with the window; the main window is as it was.
    zatrzymajKolejke();
    ukryjZadanie();
    m_ui->SStrony->setCurrentWidget(m_ui->StronaDzieci);
    QDialog::closeEvent(event);
}
