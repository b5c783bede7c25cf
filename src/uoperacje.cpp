// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uoperacje.h"

#include "nagrania.h"
#include "okna.h"
#include "platform/firstpaint.h"
#include "platform/hints.h"
#include "platform/windowdescription.h"
#include "pliki.h"
#include "u_pudlo.h"
#include "ui_uoperacje.h"
#include "ui_uoprogramie.h"
#include "ui_uparametry.h"
#include "ulista.h"
#include "uoprogramie.h"
#include "uparametry.h"
#include "wyrazy.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <chrono>
#include <stdexcept>

namespace {

const QString FolderZasobow = QStringLiteral("Zasoby");

// Whether any entry of the folder, file or folder, hidden or not, matches the
// mask in any letter case.
bool JestWpisPasujacy(const QString& folder, const QString& maska) {
    return QDirIterator(folder, {maska}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .hasNext();
}

} // namespace

TFOperacje::TFOperacje(Platform platform, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::TFOperacje>()) {
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The hider panel only has to cover the measuring button; the word list
    // and its count, which it overlaps, stay in front of it.
    m_ui->FileListBox1->raise();
    m_ui->LLiczba->raise();
    m_hints = new Hints(this);
    Hints::setShowHint(this, false);
    ustawTimery();

    m_sylaby = {m_ui->P01, m_ui->P02, m_ui->P03, m_ui->P04, m_ui->P05, m_ui->P06,
                m_ui->P07, m_ui->P08, m_ui->P09, m_ui->P10, m_ui->P11};
    connect(m_ui->Parametry, &QAction::triggered, this,
            [this] { m_parametryClick.fire(m_ui->Parametry); });
    connect(m_ui->OProgramie, &QAction::triggered, this,
            [this] { m_oProgramieClick.fire(m_ui->OProgramie); });
    podlaczZdarzeniaOkna();

    FormCreate();
}

TFOperacje::~TFOperacje() = default;

void TFOperacje::ustawTimery() {
    const std::pair<Timer*, const char*> timery[] = {
        {&Timer1, "Timer1"},
        {&TimerOpozniacz, "TimerOpozniacz"},
        {&TimerSylaby, "TimerSylaby"},
        {&TimerGrajPoScaleniu, "TimerGrajPoScaleniu"},
        {&TAnimacja0, "TAnimacja0"},
        {&TAnimacja1, "TAnimacja1"},
        {&TAnimacja2, "TAnimacja2"},
        {&TAnimacja2a, "TAnimacja2a"},
        {&TAnimacja3, "TAnimacja3"},
        {&TAnimacja4, "TAnimacja4"},
        {&TAnimacja5, "TAnimacja5"},
        {&TSylabuj, "TSylabuj"},
        {&TZagrajSylwSylabowaniu, "TZagrajSylwSylabowaniu"},
    };
    for (const auto& [t, nazwa] : timery)
        t->setObjectName(QString::fromLatin1(nazwa));
    Timer1.onTimer.attach(QStringLiteral("Timer1Timer"), [this](QObject*) { Timer1Timer(); });
    TimerSylaby.onTimer.attach(QStringLiteral("TimerSylabyTimer"),
                               [this](QObject*) { TimerSylabyTimer(); });
    TimerGrajPoScaleniu.onTimer.attach(QStringLiteral("TimerGrajPoScaleniuTimer"),
                                       [this](QObject*) { TimerGrajPoScaleniuTimer(); });
    TSylabuj.onTimer.attach(QStringLiteral("TSylabujTimer"), [this](QObject*) { TSylabujTimer(); });
    TZagrajSylwSylabowaniu.onTimer.attach(QStringLiteral("TZagrajSylwSylabowaniuTimer"),
                                          [this](QObject*) { TZagrajSylwSylabowaniuTimer(); });
    const std::pair<Timer*, void (TFOperacje::*)()> animacja[] = {
        {&TAnimacja0, &TFOperacje::TAnimacja0Timer}, {&TAnimacja1, &TFOperacje::TAnimacja1Timer},
        {&TAnimacja2, &TFOperacje::TAnimacja2Timer}, {&TAnimacja2a, &TFOperacje::TAnimacja2aTimer},
        {&TAnimacja3, &TFOperacje::TAnimacja3Timer}, {&TAnimacja4, &TFOperacje::TAnimacja4Timer},
        {&TAnimacja5, &TFOperacje::TAnimacja5Timer},
    };
    for (const auto& para : animacja) {
        const auto obsluga = para.second;
        para.first->onTimer.attach(para.first->objectName() + QStringLiteral("Timer"),
                                   [this, obsluga](QObject*) { (this->*obsluga)(); });
    }
    // The delayed-speech timer runs from the window's creation on.
    TimerOpozniacz.setEnabled(true);
}

Timer& TFOperacje::timer(const char* name) {
    Timer* t = findChild<Timer*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(t);
    return *t;
}

bool TFOperacje::FormCreate() {
    if (!QFileInfo(FolderZasobow).isDir()) {
        m_platform.messages.showMessage(
            QStringLiteral("Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie "
                           "rozpakowałaś programu do osobnego folderu. Program kończy pracę."),
            TytulKomunikatu, MessageIcon::Warning);
        m_platform.process.endProgram(0);
        return false;
    }
    if (!JestWpisPasujacy(FolderZasobow, QStringLiteral("*.jpg"))) {
        m_platform.messages.showMessage(
            QStringLiteral("Brak obrazków typu jpg w katalogu Zasoby. Program kończy pracę."),
            TytulKomunikatu, MessageIcon::Warning);
        m_platform.process.endProgram(0);
        return false;
    }
    const auto zegar = std::chrono::steady_clock::now().time_since_epoch().count();
    ListaWyrazow = std::make_unique<TLista>(
        *m_ui->FileListBox1, [this](const QString& nazwa) { WyswietlajObrazek(nazwa); },
        std::uint32_t(zegar));
    Odtwarzacz = std::make_unique<TMediaPlayerSki>(m_platform.sound, TimerOpozniacz);
    TimerOpozniacz.onTimer.attach(QStringLiteral("TimerOpozniaczTimer"),
                                  [this](QObject*) { TimerOpozniaczTimer(); });
    m_hints->setHintPause(10);
    PierwszaPodpowiedz = true;
    m_hints->onHint.attach(QStringLiteral("WylaczPodpowiedzi"),
                           [this](QObject*) { WylaczPodpowiedzi(); });
    return true;
}

void TFOperacje::FormShow() {
    QString blednaNazwa;
    if (!FParametry->SprawdzPoprawnoscZasobow(blednaNazwa)) {
        m_platform.messages.showMessage(QStringLiteral("Program kończy pracę."), TytulKomunikatu,
                                        MessageIcon::Error);
        m_platform.process.endProgram(0);
        return;
    }

    const QSize ekran = m_platform.screen.primaryScreenSize();
    if (ekran.height() <= 800) {
        move(x(), 0);
        resize(width(), ekran.height() - 65);
    }
    resize(1074, height());
    if (ekran.width() <= 1024) {
        move(10, y());
        resize(1000, height());
    }

    for (QWidget* c :
         {static_cast<QWidget*>(m_ui->PNazwa), static_cast<QWidget*>(m_ui->BScalaj),
          static_cast<QWidget*>(m_ui->BSylabuj), static_cast<QWidget*>(m_ui->BAnimacja)})
        Wysrodkuj(c);

    PokazLiczbeWyrazow(m_ui->FileListBox1->count());
    Hints::setShowHint(this, true);
    BlokujKlawisze();
    SylabyZsuniete = true;

    const QIcon ikona(QPixmap::fromImage(FOprogramie->logo()));
    for (QWidget* okno : {static_cast<QWidget*>(this), static_cast<QWidget*>(FOprogramie),
                          static_cast<QWidget*>(FParametry)})
        okno->setWindowIcon(ikona);

    auto& p = FParametry->ui();
    BlokadaUkladu = true;
    FParametry->RBSmallClick(p.RBMedium);
    FParametry->RBDefaultClick(p.RBDefault);
    BlokadaUkladu = false;
    FParametry->RBMaroonClick(p.RBMaroon);

    setWindowTitle(QStringLiteral("MirovalPlus"));
    p.CBLista->setChecked(true);
    m_ui->BDalej->performClick();
}

void TFOperacje::WysrodkujWiersz() {
    const Panel* nazwa = m_ui->PNazwa;
    Panel* widok = m_ui->PWidok;
    int lewy = nazwa->x() - (widok->width() - nazwa->width()) / 2;
    // A row that fits the window stands wholly inside it, as near the middle
    // of the word as it can; a row wider than the window starts 10 pixels in
    // from its left edge. (The window's own width: the first word is laid
    // out before the window, and so its client area, is on the screen.)
    if (LiczbaSylab >= 1) {
        const int okno = width();
        const Panel* ostatni = PanelSylaby(LiczbaSylab);
        const int poczatek = m_ui->P01->x();
        const int koniec = ostatni->x() + ostatni->width();
        if (koniec - poczatek <= okno) {
            lewy = qBound(-poczatek, lewy, okno - koniec);
            widok->move(lewy, widok->y());
            return;
        }
    }
    if (lewy < 5)
        lewy = 10;
    widok->move(lewy, widok->y());
}

qint32 TFOperacje::zasiegRozsuwania() const {
    if (LiczbaSylab < 1)
        return -1;
    // The room beside the row, on its narrower side, in the window. A row
    // that does not fit even together keeps at least its first tile, where
    // the reading starts and the hand goes, inside the window.
    const int okno = width();
    const Panel* ostatni = PanelSylaby(LiczbaSylab);
    const int lewy = m_ui->PWidok->x() + m_ui->P01->x();
    const int prawy = m_ui->PWidok->x() + ostatni->x() + ostatni->width();
    if (prawy - lewy > okno)
        return qMax(0, lewy);
    return qMax(0, qMin(lewy, okno - prawy));
}

void TFOperacje::PokazLiczbeWyrazow(int liczba) {
    m_ui->LLiczba->setCaption(QStringLiteral("Liczba wyrazów : ") + QString::number(liczba));
}

void TFOperacje::WylaczPodpowiedzi() {
    if (!PierwszaPodpowiedz)
        Hints::setShowHint(this, false);
    if (PierwszaPodpowiedz)
        PierwszaPodpowiedz = false;
}

void TFOperacje::Wysrodkuj(QWidget* c) {
    const QWidget* b = m_ui->BGrajAgain;
    c->move((2 * b->x() + b->width() - c->width()) / 2, c->y());
}

Panel* TFOperacje::PanelSylaby(int i) const {
    if (i < 1 || i > int(m_sylaby.size()))
        throw std::out_of_range("PanelSylaby: no tile " + std::to_string(i));
    return m_sylaby[std::size_t(i - 1)];
}

void TFOperacje::PrzygotujNowyWyraz() {
    // A hand still waiting for the window belongs to the word that goes now.
    m_lapkaNaWyrazCzeka = false;
    m_ui->PNazwa->hide();
    m_ui->PWidok->hide();
    m_ui->P01->move(35, m_ui->P01->y());
    SylabyZsuniete = true;
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        Panel* p = PanelSylaby(i);
        if (p->bevelInner() == Panel::Raised) {
            OdznaczSylabe(p);
            break;
        }
    }
    m_ui->BScalaj->setEnabled(false);
    m_ui->BAnimacja->setEnabled(true);
}

void TFOperacje::WyswietlWyraz(const QString& rdzen) {
    Panel* nazwa = m_ui->PNazwa;
    nazwa->show();
    nazwa->setCaption(QString());
    nazwa->setCaption(wyrazy::Wyraz(rdzen));
    m_ui->TBProbnik->setFont(nazwa->font());
    m_ui->TBProbnik->setCaption(nazwa->caption());
    nazwa->resize(m_ui->TBProbnik->width(), nazwa->height());
    Wysrodkuj(nazwa);
}

void TFOperacje::WypelnijSylaby(const QString& rdzen, qint16& liczba, qint16 odstep) {
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        PanelSylaby(i)->hide();
    liczba = 0;
    // A name the folder check would reject can still reach the screen (a
    // folder chosen despite its message); its syllables past the tenth have no tile.
    for (const QString& sylaba : wyrazy::Sylaby(rdzen)) {
        if (liczba == wyrazy::MaksLiczbaSylab)
            break;
        ++liczba;
        PanelSylaby(liczba)->setCaption(sylaba);
    }
    for (int i = 1; i <= liczba; ++i) {
        Panel* p = PanelSylaby(i);
        m_ui->TBProbnik->setCaption(p->caption());
        p->resize(m_ui->TBProbnik->width(), p->height());
    }
    RozstawSylaby(odstep);
    DopasujRamke();
    for (int i = 1; i <= liczba; ++i)
        PanelSylaby(i)->show();
    if (liczba == 1) {
        PNazwaClick();
        m_ui->BScalaj->setEnabled(false);
        m_ui->BAnimacja->setEnabled(false);
    }
}

void TFOperacje::RozstawSylaby(qint16 odstep) {
    m_ruch.NowyUklad();
    for (int i = 2; i <= wyrazy::MaksLiczbaSylab; ++i) {
        const Panel* poprzedni = PanelSylaby(i - 1);
        Panel* p = PanelSylaby(i);
        p->move(poprzedni->x() + poprzedni->width() + odstep, p->y());
    }
}

void TFOperacje::DopasujRamke() {
    // Before the first word there is no last tile to fit the frame to.
    if (LiczbaSylab < 1)
        return;
    const Panel* ostatni = PanelSylaby(LiczbaSylab);
    const int lewy = m_ui->P01->x();
    m_ui->PWidok->resize(ostatni->x() + ostatni->width() + lewy, m_ui->PWidok->height());
    m_ui->PGumka1->setGeometry(lewy, m_ui->PGumka1->y(), ostatni->x() + 1, m_ui->PGumka1->height());
    m_ui->Pgumka2->setGeometry(lewy, m_ui->Pgumka2->y(), m_ui->PGumka1->width(),
                               m_ui->Pgumka2->height());
}

QString TFOperacje::RdzenNazwy() const {
    const FileListBox* lista = m_ui->FileListBox1;
    return wyrazy::RdzenZNazwy(lista->tekst(lista->zaznaczony()));
}

void TFOperacje::ZaznaczSylabe(Panel* p) {
    p->setBevelInner(Panel::Raised);
    p->setBevelWidth(3);
    p->setTag(1);
}

void TFOperacje::OdznaczSylabe(Panel* p) {
    p->setBevelInner(Panel::None);
    p->setBevelWidth(1);
    p->setTag(0);
}

void TFOperacje::WyswietlajObrazek(const QString& nazwaPliku) {
    KatalogZasobow = Sciezka(m_ui->FileListBox1->directory(), QString());
    if (!m_ui->Image1->loadFromFile(KatalogZasobow + nazwaPliku)) {
        // No word reaches the screen: no picture, no word, no tiles, and the
        // buttons that speak or show the word have nothing to work on until
        // the next one.
        m_ui->Image1->setPicture(QImage());
        LiczbaSylab = 0;
        // A lock with no tick to end it (the one start-up sets) ends as after
        // a word, or a bank whose first picture is broken could never be
        // used; a lock with its tick pending runs its course.
        if (!m_ui->BDalej->isEnabled() && !Timer1.enabled()) {
            Timer1.setInterval(TimerOpozniacz.interval());
            Timer1.setEnabled(true);
        }
        return;
    }
    const QString rdzen = RdzenNazwy();
    WyswietlWyraz(rdzen);
    WypelnijSylaby(rdzen, LiczbaSylab, 1);
    auto& ustawienia = FParametry->ui();
    if (ustawienia.CBMoveKursorNaWyraz->isChecked())
        PrzeniesLapkeNaWyraz();

    const QString nagranie = sciezkaWyrazu();
    JestDzwiekWyrazu = JestZwyklymPlikiem(nagranie);
    // A copy beside the picture, read by nothing; a bank that cannot be written
    // to (installed for all users, say) must still speak, so a failure is ignored.
    if (JestDzwiekWyrazu)
        KopiujPlik(nagranie, KatalogZasobow + NazwaPlikuKopii);

    if (ustawienia.CBGlos->isChecked()) {
        // The buttons stay locked while the word is spoken: 420 ms a syllable,
        // after the delay before the speech starts.
        Timer1.setInterval(LiczbaSylab * 420);
        Timer1.setInterval(Timer1.interval() + TimerOpozniacz.interval());
        Timer1.setEnabled(true);
        BlokujKlawisze();
        if (JestDzwiekWyrazu) {
            Odtwarzacz->setNazwaPliku(nagranie);
            Odtwarzacz->setZOpoznieniem(true);
            Odtwarzacz->Graj();
        }
    }
}

void TFOperacje::BDalejClick() {
    PrzygotujNowyWyraz();
    FileListBox* lista = m_ui->FileListBox1;
    // With no picture in the list there is no word to step to.
    if (lista->liczba() == 0)
        return;
    MoznaWstecz = true;
    const auto& ustawienia = FParametry->ui();
    if (ustawienia.RBRandom->isChecked()) {
        ListaWyrazow->Dalej();
        ListaWyrazow->WyswietlBiezacy();
    }
    if (ustawienia.RBAlph->isChecked())
        KrokAlfabetyczny(1);
}

void TFOperacje::BWsteczClick() {
    PrzygotujNowyWyraz();
    FileListBox* lista = m_ui->FileListBox1;
    if (lista->liczba() == 0)
        return;
    const auto& ustawienia = FParametry->ui();
    if (ustawienia.RBRandom->isChecked()) {
        ListaWyrazow->Wstecz();
        ListaWyrazow->WyswietlBiezacy();
        MoznaWstecz = false;
    }
    if (ustawienia.RBAlph->isChecked()) {
        KrokAlfabetyczny(0);
        MoznaWstecz = true;
    }
}

void TFOperacje::KrokAlfabetyczny(qint32 kierunek) {
    FileListBox* lista = m_ui->FileListBox1;
    ListaWyrazow->setKierunek(kierunek);
    lista->zaznacz(ListaWyrazow->IndeksAlfabetyczny());
    WyswietlajObrazek(lista->tekst(lista->zaznaczony()));
}

void TFOperacje::FileListBox1Click() {
    FileListBox* lista = m_ui->FileListBox1;
    const int p = lista->zaznaczony();
    if (p < 0)
        return;
    PrzygotujNowyWyraz();
    const QString nazwa = lista->tekst(p);
    ListaWyrazow->DopiszNaKoniec(nazwa, p);
    WyswietlajObrazek(nazwa);
}

void TFOperacje::BlokujKlawisze() {
    m_ui->BDalej->setEnabled(false);
    m_ui->BWstecz->setEnabled(false);
    m_ui->BGrajAgain->setEnabled(false);
    m_ui->BAnimacja->setEnabled(false);
    m_ui->BSylabuj->setEnabled(false);
}

void TFOperacje::OdBlokujKlawisze() {
    m_ui->BDalej->setEnabled(true);
    m_ui->BWstecz->setEnabled(MoznaWstecz);
    m_ui->BGrajAgain->setEnabled(true);
    if (LiczbaSylab > 1)
        m_ui->BAnimacja->setEnabled(true);
    m_ui->BSylabuj->setEnabled(true);
}

void TFOperacje::Timer1Timer() {
    Timer1.setEnabled(false);
    OdBlokujKlawisze();
}

void TFOperacje::TimerOpozniaczTimer() {
    if (Odtwarzacz)
        Odtwarzacz->GrajTeraz();
}

void TFOperacje::ParametryClick() {
    FParametry->exec();
}

void TFOperacje::OProgramieClick() {
    FOprogramie->exec();
}

const Handler& TFOperacje::obslugaMenu(const QAction* pozycja) const {
    return pozycja == m_ui->Parametry ? m_parametryClick : m_oProgramieClick;
}

QString TFOperacje::sciezkaWyrazu() const {
    const QString nagranie = SciezkaNagraniaWyrazu(KatalogZasobow, m_ui->PNazwa->caption());
    const QString znalezione = ZnajdzNagranie(nagranie);
    return znalezione.isEmpty() ? nagranie : znalezione;
}

bool TFOperacje::zagrajJesliJest(const QString& sciezka) {
    if (!JestZwyklymPlikiem(sciezka))
        return false;
    Odtwarzacz->setNazwaPliku(sciezka);
    Odtwarzacz->setZOpoznieniem(false);
    Odtwarzacz->Graj();
    return true;
}

// --- The input freeze and the busy pointer ---

void TFOperacje::podlaczZdarzeniaOkna() {
    auto& u = *m_ui;
    m_parametryClick.attach(QStringLiteral("ParametryClick"),
                            [this](QObject*) { ParametryClick(); });
    m_oProgramieClick.attach(QStringLiteral("OProgramieClick"),
                             [this](QObject*) { OProgramieClick(); });
    u.PNazwa->onClick.attach(QStringLiteral("PNazwaClick"), [this](QObject*) { PNazwaClick(); });
    u.BScalaj->onClick.attach(QStringLiteral("BScalajClick"), [this](QObject*) { BScalajClick(); });
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        PanelSylaby(i)->onClick.attach(QStringLiteral("P01Click"),
                                       [this](QObject* s) { P01Click(s); });
    u.BDalej->onClick.attach(QStringLiteral("BDalejClick"), [this](QObject*) { BDalejClick(); });
    u.BWstecz->onClick.attach(QStringLiteral("BWsteczClick"), [this](QObject*) { BWsteczClick(); });
    u.BGrajAgain->onClick.attach(QStringLiteral("BGrajAgainClick"),
                                 [this](QObject*) { BGrajAgainClick(); });
    u.BSylabuj->onClick.attach(QStringLiteral("BSylabujClick"),
                               [this](QObject*) { BSylabujClick(); });
    u.BAnimacja->onClick.attach(QStringLiteral("BAnimacjaClick"),
                                [this](QObject*) { BAnimacjaClick(); });
    u.FileListBox1->onClick.attach(QStringLiteral("FileListBox1Click"),
                                   [this](QObject*) { FileListBox1Click(); });
    // The settings window, which holds the choice, does not exist yet while
    // this window is being made: then the stored choice, spreading, holds.
    UstawObslugeNacisniec(FParametry && FParametry->ui().CBNoExpand->isChecked());
}

void TFOperacje::UstawObslugeNacisniec(bool bezRozsuwania) {
    const auto rozsuwanie = [this](QObject* s) { PWidokMouseDown(s); };
    // The bands show between the tiles: with the tiles never spread, a press
    // there must not spread them either. They get their handler back when the
    // option goes, if an animation's end had given it to them.
    for (Panel* p : {m_ui->PWidok, m_ui->PGumka1, m_ui->Pgumka2}) {
        if (bezRozsuwania)
            p->onMouseDown.detach();
        else if (p == m_ui->PWidok || m_gumkiPodlaczone)
            p->onMouseDown.attach(QStringLiteral("PWidokMouseDown"), rozsuwanie);
    }
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        if (bezRozsuwania)
            PanelSylaby(i)->onMouseDown.attach(QStringLiteral("SylabaMouseDown"),
                                               [this](QObject* s) { SylabaMouseDown(s); });
        else
            PanelSylaby(i)->onMouseDown.attach(QStringLiteral("PWidokMouseDown"), rozsuwanie);
    }
}

void TFOperacje::PodlaczZdarzenia() {
    // The bands, which the stored window gives no press handler, get the
    // row's from now on.
    m_gumkiPodlaczone = true;
    podlaczZdarzeniaOkna();
}

void TFOperacje::OdlaczZdarzenia() {
    // The controls keep their look; only what a click would do goes. The
    // window's frame is not touched, so it can still be moved and closed.
    auto& u = *m_ui;
    m_parametryClick.detach();
    m_oProgramieClick.detach();
    for (Panel* p : {u.PNazwa, u.PWidok, u.PGumka1, u.Pgumka2}) {
        p->onClick.detach();
        p->onMouseDown.detach();
    }
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        PanelSylaby(i)->onClick.detach();
        PanelSylaby(i)->onMouseDown.detach();
    }
    for (Button* b : {u.BScalaj, u.BDalej, u.BWstecz, u.BGrajAgain, u.BAnimacja, u.BSylabuj})
        b->onClick.detach();
    u.FileListBox1->onClick.detach();
}

void TFOperacje::UstawKursorCzekania() {
    auto& u = *m_ui;
    setCursor(Qt::WaitCursor);
    for (QWidget* w :
         {static_cast<QWidget*>(u.PNazwa), static_cast<QWidget*>(u.PWidok),
          static_cast<QWidget*>(u.PGumka1), static_cast<QWidget*>(u.Pgumka2),
          static_cast<QWidget*>(u.BScalaj), static_cast<QWidget*>(u.BAnimacja),
          static_cast<QWidget*>(u.BSylabuj), static_cast<QWidget*>(u.BWstecz),
          static_cast<QWidget*>(u.BDalej), static_cast<QWidget*>(u.BGrajAgain),
          static_cast<QWidget*>(u.Image1), static_cast<QWidget*>(u.LLiczba),
          static_cast<QWidget*>(u.FileListBox1), static_cast<QWidget*>(u.PChowaczTBProbnika)})
        w->setCursor(Qt::WaitCursor);
    for (int i = 1; i <= LiczbaSylab; ++i)
        PanelSylaby(i)->setCursor(Qt::WaitCursor);
}

void TFOperacje::PrzywrocKursory() {
    auto& u = *m_ui;
    setCursor(Qt::ArrowCursor);
    for (QWidget* w : {static_cast<QWidget*>(u.PNazwa), static_cast<QWidget*>(u.PWidok),
                       static_cast<QWidget*>(u.PGumka1), static_cast<QWidget*>(u.Pgumka2)})
        w->setCursor(Qt::PointingHandCursor);
    for (int i = 1; i <= LiczbaSylab; ++i)
        PanelSylaby(i)->setCursor(Qt::PointingHandCursor);
    for (QWidget* w :
         {static_cast<QWidget*>(u.BScalaj), static_cast<QWidget*>(u.BAnimacja),
          static_cast<QWidget*>(u.BSylabuj), static_cast<QWidget*>(u.BWstecz),
          static_cast<QWidget*>(u.BDalej), static_cast<QWidget*>(u.BGrajAgain),
          static_cast<QWidget*>(u.Image1), static_cast<QWidget*>(u.LLiczba),
          static_cast<QWidget*>(u.FileListBox1), static_cast<QWidget*>(u.PChowaczTBProbnika)})
        w->setCursor(Qt::ArrowCursor);
}

// --- The tile motion ---

GeometriaWiersza TFOperacje::odczytajWiersz() const {
    GeometriaWiersza g;
    g.widokLewy = m_ui->PWidok->x();
    g.widokSzerokosc = m_ui->PWidok->width();
    for (int k = 1; k <= GeometriaWiersza::MaksSylab; ++k) {
        g.Lewy(k) = PanelSylaby(k)->x();
        g.szerokosc[std::size_t(k - 1)] = PanelSylaby(k)->width();
    }
    g.gumkaLewy = m_ui->PGumka1->x();
    g.gumkaSzerokosc = m_ui->PGumka1->width();
    return g;
}

void TFOperacje::zastosujWiersz(const GeometriaWiersza& g, bool ukryjNaCzasZmiany) {
    Panel* gumki[] = {m_ui->PGumka1, m_ui->Pgumka2};
    // While the row panel grows or shrinks, the tiles and bands are hidden,
    // so that the word is never drawn where it does not stand.
    if (ukryjNaCzasZmiany) {
        for (int k = 1; k <= LiczbaSylab; ++k)
            PanelSylaby(k)->hide();
        for (Panel* gumka : gumki)
            gumka->hide();
        m_ui->PWidok->setGeometry(g.widokLewy, m_ui->PWidok->y(), g.widokSzerokosc,
                                  m_ui->PWidok->height());
    }
    for (int k = 1; k <= GeometriaWiersza::MaksSylab; ++k) {
        Panel* p = PanelSylaby(k);
        p->move(g.Lewy(k), p->y());
    }
    for (Panel* gumka : gumki)
        gumka->setGeometry(g.gumkaLewy, gumka->y(), g.gumkaSzerokosc, gumka->height());
    if (ukryjNaCzasZmiany) {
        for (int k = 1; k <= LiczbaSylab; ++k)
            PanelSylaby(k)->show();
        for (Panel* gumka : gumki)
            gumka->show();
    }
}

void TFOperacje::TimerSylabyTimer() {
    GeometriaWiersza g = odczytajWiersz();
    const RuchSylab::Takt takt = m_ruch.Krok(g, LiczbaSylab);
    if (takt.poczatek)
        OdlaczZdarzenia();
    zastosujWiersz(g, takt.przebudowa);
    if (!takt.koniec)
        return;
    TimerSylaby.setEnabled(false);
    if (!AnimacjaTrwa)
        PodlaczZdarzenia();
    if (m_ruch.krok() > 0 && FParametry->ui().CBMoveKursorNa1Syl->isChecked())
        PrzeniesLapkeNaSylabe();
}

// --- Clicks on the word, the tiles and the replay button ---

void TFOperacje::przelaczSylabe(Panel* p) {
    if (p->tag() == 0)
        ZaznaczSylabe(p);
    else
        OdznaczSylabe(p);
}

void TFOperacje::odznaczInne(const Panel* wyjatek) {
    for (int i = 1; i <= LiczbaSylab; ++i)
        if (PanelSylaby(i) != wyjatek)
            OdznaczSylabe(PanelSylaby(i));
}

void TFOperacje::PNazwaClick() {
    Panel* nazwa = m_ui->PNazwa;
    Panel* widok = m_ui->PWidok;
    widok->move(widok->x(), nazwa->y());
    WysrodkujWiersz();
    nazwa->hide();
    widok->show();
    // Merging is for words of two syllables or more.
    if (!AnimacjaTrwa && LiczbaSylab > 1)
        m_ui->BScalaj->setEnabled(true);
    const auto& ustawienia = FParametry->ui();
    if (ustawienia.CBMoveKursorNa1Syl->isChecked() && ustawienia.CBNoExpand->isChecked())
        PrzeniesLapkeNaSylabe();
}

void TFOperacje::P01Click(QObject* sender) {
    auto* p = qobject_cast<Panel*>(sender);
    if (!p)
        return;
    if (p->tag() == 0)
        ZaznaczSylabe(p);
    // A one-syllable word has no recording of its syllable of its own: its
    // word's recording says the same.
    if (!zagrajJesliJest(ZnajdzNagranieSylaby(p->caption())) && LiczbaSylab == 1)
        zagrajJesliJest(ZnajdzNagranie(SciezkaNagraniaWyrazu(KatalogZasobow, p->caption())));
}

void TFOperacje::PWidokMouseDown(QObject* sender) {
    const qint16 n = LiczbaSylab;
    // A motion that has been started but has not had its first tick (which
    // freezes the input) runs as started: a second press must not turn it.
    if (n < 1 || TimerSylaby.enabled())
        return;
    if (n == 1) {
        przelaczSylabe(m_ui->P01);
        SylabyZsuniete = !SylabyZsuniete;
        return;
    }
    if (SylabyZsuniete) {
        m_ruch.UstawZasieg(zasiegRozsuwania());
        m_ruch.StartRozsuwania(n);
        TimerSylaby.setEnabled(true);
        SylabyZsuniete = false;
        return;
    }
    auto* p = qobject_cast<Panel*>(sender);
    if (p == m_ui->PWidok || p == m_ui->PGumka1 || p == m_ui->Pgumka2) {
        odznaczInne(nullptr);
        if (m_ruch.StartZsuwania()) {
            TimerSylaby.setEnabled(true);
            SylabyZsuniete = true;
        }
        return;
    }
    SylabaMouseDown(sender);
}

void TFOperacje::SylabaMouseDown(QObject* sender) {
    auto* p = qobject_cast<Panel*>(sender);
    if (!p)
        return;
    odznaczInne(p);
    przelaczSylabe(p);
}

void TFOperacje::BGrajAgainClick() {
    // With no word on screen there is nothing to say, and a lock of no
    // length would never end.
    if (LiczbaSylab < 1)
        return;
    Timer1.setInterval(LiczbaSylab * 420);
    Timer1.setEnabled(true);
    BlokujKlawisze();
    zagrajJesliJest(sciezkaWyrazu());
}

void TFOperacje::FormClick() {
    PozycjaKursora = m_platform.pointer.position();
    m_ui->Label1->setCaption(QString::number(PozycjaKursora.x()));
    m_ui->Label2->setCaption(QString::number(PozycjaKursora.y()));
}

void TFOperacje::mouseReleaseEvent(QMouseEvent* event) {
    QMainWindow::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        FormClick();
}

// --- The hand pointer ---
// Targets are taken from where the controls really are on the screen, so
// that the hand lands on them whatever the desktop's frame and title bar.

bool TFOperacje::LapkaNaPierwszejSylabie() {
    PozycjaKursora = m_platform.pointer.position();
    const Panel* p = m_ui->P01;
    const QPoint lg = p->mapToGlobal(QPoint(0, 0));
    return lg.x() <= PozycjaKursora.x() && PozycjaKursora.x() <= lg.x() + p->width() &&
           lg.y() <= PozycjaKursora.y() && PozycjaKursora.y() <= lg.y() + p->height();
}

void TFOperacje::PrzeniesLapkeNaSylabe() {
    if (LapkaNaPierwszejSylabie())
        return;
    if (AnimacjaTrwa)
        return;
    const Panel* p = m_ui->P01;
    m_platform.pointer.moveTo(p->mapToGlobal(QPoint(35, p->height() - 15)));
}

void TFOperacje::PrzeniesLapkeNaWyraz() {
    // Until the window is on the screen, where its controls will stand is not
    // known (the desktop adds its frame and title bar when it shows it): the
    // first word's hand waits for the window's first paint.
    if (!isVisible()) {
        m_lapkaNaWyrazCzeka = true;
        if (!m_lapkaPoPokazaniu) {
            m_lapkaPoPokazaniu = true;
            AfterFirstPaint::arrange(this, [this] {
                if (m_lapkaNaWyrazCzeka)
                    PrzeniesLapkeNaWyraz();
            });
        }
        return;
    }
    m_lapkaNaWyrazCzeka = false;
    const Panel* nazwa = m_ui->PNazwa;
    m_platform.pointer.moveTo(nazwa->mapToGlobal(QPoint(nazwa->width() - 5, nazwa->height() - 5)));
}

// --- Merging the row into the word ---

void TFOperacje::BScalajClick() {
    // The row is merged only for words of two syllables or more, and not
    // while a motion is starting.
    if (LiczbaSylab < 2 || TimerSylaby.enabled())
        return;
    odznaczInne(nullptr);
    if (SylabyZsuniete) {
        m_ui->PWidok->hide();
        m_ui->PNazwa->show();
        m_ui->BScalaj->setEnabled(false);
        OdlaczZdarzenia();
        TimerGrajPoScaleniu.setEnabled(true);
        return;
    }
    if (m_ruch.StartZsuwania()) {
        TimerSylaby.setEnabled(true);
        SylabyZsuniete = true;
    }
}

void TFOperacje::TimerGrajPoScaleniuTimer() {
    TimerGrajPoScaleniu.setEnabled(false);
    zagrajJesliJest(sciezkaWyrazu());
    PodlaczZdarzenia();
}

// --- The word spoken in syllables ---

void TFOperacje::BSylabujClick() {
    if (LiczbaSylab < 1)
        return;
    if (!m_ui->PNazwa->isHidden()) {
        BlokujKlawisze();
        Timer1.setInterval((LiczbaSylab + 3) * 420);
        Timer1.setEnabled(true);
        QStringList sylaby;
        for (int i = 1; i <= LiczbaSylab; ++i)
            sylaby << PanelSylaby(i)->caption();
        zagrajJesliJest(ZnajdzNagranie(SciezkaSylabizacji(sylaby)));
        return;
    }
    OdlaczZdarzenia();
    UstawKursorCzekania();
    // A short pause before the first syllable, in which nothing else happens.
    m_platform.pause(300);
    for (int i = LiczbaSylab; i >= 1; --i)
        OdznaczSylabe(PanelSylaby(i));
    TSylabuj.setEnabled(true);
}

bool TFOperacje::sylabaWWyrazie(qint16 numer) const {
    return numer >= 1 && numer <= LiczbaSylab;
}

void TFOperacje::TSylabujTimer() {
    if (NumerSylaby <= LiczbaSylab) {
        ++NumerSylaby;
        if (sylabaWWyrazie(qint16(NumerSylaby - 1)))
            OdznaczSylabe(PanelSylaby(NumerSylaby - 1));
        if (sylabaWWyrazie(NumerSylaby)) {
            ZaznaczSylabe(PanelSylaby(NumerSylaby));
            // The run waits while the syllable is pending and sounding: its
            // next tick comes a full interval after the play has returned,
            // whatever the length of the recording, so no tick can move on
            // before the syllable was heard.
            TSylabuj.setEnabled(false);
            TZagrajSylwSylabowaniu.setEnabled(true);
        }
        return;
    }
    TSylabuj.setEnabled(false);
    SylabizacjaTrwa = false;
    if (!AnimacjaTrwa) {
        PodlaczZdarzenia();
        PrzywrocKursory();
    }
    NumerSylaby = 0;
}

void TFOperacje::TZagrajSylwSylabowaniuTimer() {
    TZagrajSylwSylabowaniu.setEnabled(false);
    if (!sylabaWWyrazie(NumerSylaby))
        return;
    ZagrajSylabe(NumerSylaby);
    TSylabuj.setEnabled(true);
}

void TFOperacje::ZagrajSylabe(qint16 numer) {
    Panel* p = PanelSylaby(numer);
    SciezkaSylaby = ZnajdzNagranieSylaby(p->caption());
    // Whatever goes wrong with one syllable, the run goes on in silence.
    try {
        if (SciezkaSylaby.isEmpty() && LiczbaSylab == 1)
            SciezkaSylaby = ZnajdzNagranie(SciezkaNagraniaWyrazu(KatalogZasobow, p->caption()));
        if (SciezkaSylaby.isEmpty())
            SciezkaSylaby = ZnajdzNagranie(SciezkaCiszy());
        if (SciezkaSylaby.isEmpty())
            return;
        SciezkaKopii = KopiaDoOdtworzenia(SciezkaSylaby);
        // The play blocks the window until the syllable has sounded: the
        // child must see the tile lit for the whole of it, so it is painted
        // on the screen now, not when the event loop next runs.
        p->repaint();
        m_platform.sound.playSync(SciezkaKopii);
    } catch (...) {
    }
}

// --- The step-by-step demonstration ---
// A chain of one-shot and polling timers. From the click to its last step
// every handler of the window stays detached and the pointer is the hourglass.

void TFOperacje::BAnimacjaClick() {
    // Offered for words of two syllables or more; with no word on screen
    // there is nothing to show.
    if (LiczbaSylab < 2)
        return;
    m_platform.pause(100);
    // The demonstration always starts from the whole word, the tiles laid out
    // together again at the letter size in use and none of them lit.
    FParametry->PonowRozmiarLiter();
    m_platform.pause(100);
    m_platform.sound.beep();
    OdlaczZdarzenia();
    m_platform.pause(300);
    AnimacjaTrwa = true;
    UstawKursorCzekania();
    m_ruch.UstawLiczbeKrokow(LiczbaSylab);
    TAnimacja0.setEnabled(true);
}

void TFOperacje::TAnimacja0Timer() {
    TAnimacja0.setEnabled(false);
    PNazwaClick();
    TAnimacja1.setEnabled(true);
}

void TFOperacje::TAnimacja1Timer() {
    TAnimacja1.setEnabled(false);
    // The start clears the end flags of any earlier motion, so the two polls
    // below wait for this spread and the slide-together after it, whichever
    // of them ticks before the motion's first tick.
    m_ruch.UstawZasieg(zasiegRozsuwania());
    m_ruch.StartRozsuwania();
    TimerSylaby.setEnabled(true);
    TAnimacja2.setEnabled(true);
    TAnimacja4.setEnabled(true);
}

void TFOperacje::TAnimacja2Timer() {
    if (!m_ruch.ruchZakonczony())
        return;
    TAnimacja2.setEnabled(false);
    m_platform.pause(1000);
    SylabizacjaTrwa = true;
    TSylabuj.setEnabled(true);
    TAnimacja2a.setEnabled(true);
}

void TFOperacje::TAnimacja2aTimer() {
    if (SylabizacjaTrwa)
        return;
    TAnimacja2a.setEnabled(false);
    TAnimacja3.setEnabled(true);
}

void TFOperacje::TAnimacja3Timer() {
    TAnimacja3.setEnabled(false);
    // The spread of the step before saved the row, so this always starts.
    if (m_ruch.StartZsuwania())
        TimerSylaby.setEnabled(true);
}

void TFOperacje::TAnimacja4Timer() {
    if (!m_ruch.zsuwanieZakonczone())
        return;
    TAnimacja4.setEnabled(false);
    TAnimacja5.setEnabled(true);
}

void TFOperacje::TAnimacja5Timer() {
    TAnimacja5.setEnabled(false);
    PodlaczZdarzenia();
    SylabyZsuniete = true;
    // The merge closes the row into the word and speaks it half a second
    // later, when the handlers come back for good.
    m_ui->BScalaj->performClick();
    PrzywrocKursory();
    AnimacjaTrwa = false;
}
