// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uoperacje.h"

#include "lapka.h"
#include "nagrania.h"
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/hints.h"
#include "platform/gui/windowdescription.h"
#include "pliki.h"
#include "pokaz.h"
#include "sylabizacja.h"
#include "u_pudlo.h"
#include "ui_uoperacje.h"
#include "ulista.h"
#include "uoprogramie.h"
#include "uparametry.h"
#include "wyrazy.h"
#include "zamrozenie.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// Runs the main window, which shows one picture, its word and the row of syllable tiles, and
// speaks them. A step to a word clears the old one in PrzygotujNowyWyraz and ends in
// WyswietlajObrazek, which lays out the new word and arms its speech. The tile row, the syllable
// run, the demonstration and the hand pointer are separate objects that act through this window or
// call back into it. Two holds on input work side by side: the button lock that Timer1 ends, and
// the freeze of handlers kept by reason. SylabyZsuniete tells clicks and presses whether the row
// is closed. ustawOkna and UstawBank have to run before FormShow, which uses the settings window
// and the bank.
const QString FolderZasobow = QStringLiteral("Zasoby");

// Whether any entry of the folder, file or folder, hidden or not, matches the
// mask in any letter case.
bool JestWpisPasujacy(const QString& folder, const QString& maska) {
    // The name filter ignores letter case because QDir::CaseSensitive is not among the flags. The
    // iterator is not told to enter subfolders, and one match is enough, so the folder is not
    // listed to its end.
    return QDirIterator(folder, {maska}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .hasNext();
}

} // namespace

// The order of construction matters. The row comes first, the syllable run takes the row, and the
// demonstration takes both. The freeze comes after them because obslugi() reaches the tiles
// through m_wiersz. FormCreate runs last, when the widgets, timers and handlers it relies on
// exist.
TFOperacje::TFOperacje(Platform platform, UstawieniaProgramu& ustawienia, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_ustawienia(ustawienia)
    , m_ui(std::make_unique<Ui::TFOperacje>()) {
    // Everything below reaches its widgets through m_ui, so they have to be created before any
    // other step.
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The hider panel only has to cover the measuring button; the word list
    // and its count, which it overlaps, stay in front of it.
    m_ui->FileListBox1->raise();
    m_ui->LLiczba->raise();
    m_hints = new Hints(this);
    // Hints stay off until FormShow turns them on.
    Hints::setShowHint(this, false);

    auto& u = *m_ui;
    m_wiersz = std::make_unique<WierszSylab>(*this, WierszSylab::Kontrolki::Z(u),
                                             [this] { TimerSylabyTimer(); });
    // The return type of the bank callback is written out on purpose: without it the lambda would
    // return a copy, and the reference handed to the run would point at a temporary. As it is, the
    // run reads m_bankWyrazu itself, whichever bank the current word has put there.
    m_sylabizacja =
        std::make_unique<Sylabizacja>(m_platform, *m_wiersz, *this,
                                      Sylabizacja::Okno{
                                          [this]() -> const BankWyrazow& { return m_bankWyrazu; },
                                          [this] { zamroz(Zamrozenie::Powod::Sylabizacja); },
                                          [this] {
                                              odmroz(Zamrozenie::Powod::Sylabizacja);
                                              // A syllable run can be one part of the
                                              // demonstration, which holds the busy pointer until
                                              // koniecPokazu. Restoring the pointers here would
                                              // drop it too early.
                                              if (!animacjaTrwa())
                                                  PrzywrocKursory();
                                          },
                                      });
    // The callbacks are matched by position and share one signature, so swapping two of them would
    // still compile. The demonstration uses them to reset the layout, hold the input and pointer,
    // open the row as a click on the word does, and finish.
    m_pokaz = std::make_unique<Pokaz>(m_platform, *m_wiersz, *m_sylabizacja, *this,
                                      Pokaz::Okno{
                                          [this] { PonowRozmiarLiter(); },
                                          [this] { zamroz(Zamrozenie::Powod::Pokaz); },
                                          [this] { UstawKursorCzekania(); },
                                          [this] { PNazwaClick(); },
                                          [this] { koniecPokazu(); },
                                      });
    m_lapka = std::make_unique<Lapka>(m_platform.pointer, *this, *u.P01, *u.PNazwa);
    m_zamrozenie = std::make_unique<Zamrozenie>(
        Zamrozenie::Kursory{this,
                            {u.PNazwa, u.PWidok, u.PGumka1, u.Pgumka2},
                            {u.BScalaj, u.BAnimacja, u.BSylabuj, u.BWstecz, u.BDalej, u.BGrajAgain,
                             u.Image1, u.LLiczba, u.FileListBox1, u.PChowaczTBProbnika}},
        *m_wiersz, obslugi());
    ustawTimery();
    // The menu actions are connected once, to Handler objects and not to the methods. A freeze can
    // then silence a menu item by detaching its handler, with the Qt connection left alone.
    connect(m_ui->Parametry, &QAction::triggered, this,
            [this] { m_parametryClick.fire(m_ui->Parametry); });
    connect(m_ui->OProgramie, &QAction::triggered, this,
            [this] { m_oProgramieClick.fire(m_ui->OProgramie); });
    connect(m_ui->Zagadki, &QAction::triggered, this,
            [this] { m_zagadkiClick.fire(m_ui->Zagadki); });
    podlaczZdarzeniaOkna();
    connect(&m_ustawienia, &UstawieniaProgramu::zmienione, this, &TFOperacje::UstawieniaZmienione);

    FormCreate();
}

// Defined here, where the included headers make the types held by the smart pointers complete, as
// deleting them requires.
TFOperacje::~TFOperacje() = default;

// TimerOpozniacz is started here but gets its tick handler in FormCreate, once the player exists.
// Ticks are delivered by the event loop, so none can arrive between the two while the constructor
// runs.
void TFOperacje::ustawTimery() {
    Timer1.onTimer.attach(QStringLiteral("Timer1Timer"), [this](QObject*) { Timer1Timer(); });
    TimerGrajPoScaleniu.onTimer.attach(QStringLiteral("TimerGrajPoScaleniuTimer"),
                                       [this](QObject*) { TimerGrajPoScaleniuTimer(); });
    // The delayed-speech timer runs from the window's creation on.
    TimerOpozniacz.setEnabled(true);
}

// Finds a timer by its exact name, letter case included, whether the window or one of its helpers
// owns it. The table is built on each call from the live helpers, so they must already exist. An
// unknown name throws std::invalid_argument.
Timer& TFOperacje::timer(const char* name) {
    const QLatin1String nazwa(name);
    const std::pair<QLatin1String, Timer*> timery[] = {
        {QLatin1String("Timer1"), &Timer1},
        {QLatin1String("TimerOpozniacz"), &TimerOpozniacz},
        {QLatin1String("TimerGrajPoScaleniu"), &TimerGrajPoScaleniu},
        {QLatin1String("TimerSylaby"), &m_wiersz->timer()},
        {QLatin1String("TSylabuj"), &m_sylabizacja->TSylabuj()},
        {QLatin1String("TZagrajSylwSylabowaniu"), &m_sylabizacja->TZagrajSylwSylabowaniu()},
        {QLatin1String("TAnimacja0"), &m_pokaz->TAnimacja0()},
        {QLatin1String("TAnimacja1"), &m_pokaz->TAnimacja1()},
        {QLatin1String("TAnimacja2"), &m_pokaz->TAnimacja2()},
        {QLatin1String("TAnimacja2a"), &m_pokaz->TAnimacja2a()},
        {QLatin1String("TAnimacja3"), &m_pokaz->TAnimacja3()},
        {QLatin1String("TAnimacja4"), &m_pokaz->TAnimacja4()},
        {QLatin1String("TAnimacja5"), &m_pokaz->TAnimacja5()},
    };
    for (const auto& t : timery)
        if (t.first == nazwa)
            return *t.second;
    throw std::invalid_argument(std::string("no timer ") + name);
}

// Checks that there is something to show before creating the word list and the player. A failed
// check tells the user, asks the platform to end the program and returns false, with neither
// object made.
bool TFOperacje::FormCreate() {
    // The path is relative, so the folder is looked for in the current working directory.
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
    // The clock count is cut to its low 32 bits to seed the draw, so the random order differs from
    // one start to the next.
    const auto zegar = std::chrono::steady_clock::now().time_since_epoch().count();
    // WyswietlajObrazek is the list's presentation callback: ListaWyrazow->WyswietlBiezacy() comes
    // back to this window through it.
    ListaWyrazow = std::make_unique<TLista>(
        *m_ui->FileListBox1, [this](const QString& nazwa) { WyswietlajObrazek(nazwa); },
        std::uint32_t(zegar));
    // The player and the window share TimerOpozniacz. Graj arms it for a delayed play, its tick
    // runs GrajTeraz, and GrajTeraz stops it, so each arming gives one play.
    Odtwarzacz = std::make_unique<TMediaPlayerSki>(m_platform.sound, TimerOpozniacz);
    TimerOpozniacz.onTimer.attach(QStringLiteral("TimerOpozniaczTimer"),
                                  [this](QObject*) { TimerOpozniaczTimer(); });
    m_hints->setHintPause(10);
    PierwszaPodpowiedz = true;
    m_hints->onHint.attach(QStringLiteral("WylaczPodpowiedzi"),
                           [this](QObject*) { WylaczPodpowiedzi(); });
    return true;
}

// Fits the window to the screen, applies the stored letters and moves to the first word.
// m_parametry is used at once, so ustawOkna must have been called. When the resources do not pass
// the check, the program is asked to end and no layout is done.
void TFOperacje::FormShow() {
    QString blednaNazwa;
    if (!m_parametry->SprawdzPoprawnoscZasobow(blednaNazwa)) {
        m_platform.messages.showMessage(QStringLiteral("Program kończy pracę."), TytulKomunikatu,
                                        MessageIcon::Error);
        m_platform.process.endProgram(0);
        return;
    }

    const QSize ekran = m_platform.screen.primaryScreenSize();
    // On a screen 768 pixels high the window moves to the top edge and becomes 768 - 65 = 703
    // high.
    if (ekran.height() <= 800) {
        move(x(), 0);
        resize(width(), ekran.height() - 65);
    }
    // The usual width is 1074. A screen at most 1024 wide gets 1000 instead, starting at x = 10,
    // which ends at 1010.
    resize(1074, height());
    if (ekran.width() <= 1024) {
        move(10, y());
        resize(1000, height());
    }

    // The casts give the braced list one element type; with four different pointer types the range
    // could not be deduced.
    for (QWidget* c :
         {static_cast<QWidget*>(m_ui->PNazwa), static_cast<QWidget*>(m_ui->BScalaj),
          static_cast<QWidget*>(m_ui->BSylabuj), static_cast<QWidget*>(m_ui->BAnimacja)})
        Wysrodkuj(c);

    PokazLiczbeWyrazow(int(m_bank.plikiObrazkow().size()));
    Hints::setShowHint(this, true);
    BlokujKlawisze();
    SylabyZsuniete = true;

    const QIcon ikona(QPixmap::fromImage(TFOprogramie::Logo()));
    setWindowIcon(ikona);
    m_parametry->setWindowIcon(ikona);

    // The letters of the settings, before any word is on screen.
    PonowRozmiarLiter();
    UstawKolorLiter(m_ustawienia.wartosc().kolorLiter());

    setWindowTitle(QStringLiteral("MirovalPlus"));
    // The list of words is switched on at each showing, whatever the setting held. The change goes
    // through the settings and not straight to the widgets, so the stored value and the list box
    // stay in step through UstawieniaZmienione.
    m_ustawienia.zmien([](Ustawienia& w) { w.lista = true; });
    // The first step comes last because the word is measured and coloured with the letters set
    // above.
    m_ui->BDalej->performClick();
}

void TFOperacje::WysrodkujWiersz() {
    m_wiersz->Wysrodkuj();
}

void TFOperacje::PokazLiczbeWyrazow(int liczba) {
    m_ui->LLiczba->setCaption(QStringLiteral("Liczba wyrazów : ") + QString::number(liczba));
}

// Runs on each hint shown. The first call clears the flag and leaves hints on, the second turns
// them off. The test for a cleared flag has to come first: in the other order the first hint would
// already switch them off.
void TFOperacje::WylaczPodpowiedzi() {
    if (!PierwszaPodpowiedz)
        Hints::setShowHint(this, false);
    if (PierwszaPodpowiedz)
        PierwszaPodpowiedz = false;
}

// Puts c under the centre line of BGrajAgain and keeps its height on the window. With the button
// at x = 400 and 200 wide, and c 100 wide, x is (800 + 200 - 100) / 2 = 450, so both centres are
// at 500.
void TFOperacje::Wysrodkuj(QWidget* c) {
    const QWidget* b = m_ui->BGrajAgain;
    c->move((2 * b->x() + b->width() - c->width()) / 2, c->y());
}

Panel* TFOperacje::PanelSylaby(int i) const {
    return m_wiersz->PanelSylaby(i);
}

// Clears what belongs to the outgoing word. The step methods call it before they choose a picture,
// so it also runs when the list then turns out to be empty.
void TFOperacje::PrzygotujNowyWyraz() {
    // A hand still waiting for the window belongs to the word that goes now.
    m_lapka->Porzuc();
    m_ui->PNazwa->hide();
    m_ui->PWidok->hide();
    m_ui->P01->move(35, m_ui->P01->y());
    SylabyZsuniete = true;
    // The search ends at the first raised tile, so one mark at most is cleared here.
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        Panel* p = PanelSylaby(i);
        if (p->bevelInner() == Panel::Raised) {
            OdznaczSylabe(p);
            break;
        }
    }
    // A fresh word starts whole, so there is nothing to merge yet. The demonstration is enabled
    // for now; WypelnijSylaby takes it back for a single syllable, and BlokujKlawisze while the
    // word is spoken.
    m_ui->BScalaj->setEnabled(false);
    m_ui->BAnimacja->setEnabled(true);
}

// Shows the word whole. A panel does not measure its own text here: TBProbnik gets the same font
// and caption, and its resulting width becomes the panel's. The centring comes last because it
// depends on that width.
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
    m_wiersz->Wypelnij(rdzen, odstep);
    liczba = m_wiersz->liczba();
    // A word of one syllable skips the whole-word view: its single tile is opened at once, as if
    // the word had been clicked. Merging and the demonstration have nothing to do with one tile
    // and are disabled.
    if (liczba == 1) {
        PNazwaClick();
        m_ui->BScalaj->setEnabled(false);
        m_ui->BAnimacja->setEnabled(false);
    }
}

void TFOperacje::RozstawSylaby(qint16 odstep) {
    m_wiersz->Rozstaw(odstep);
}

void TFOperacje::DopasujRamke() {
    m_wiersz->DopasujRamke();
}

// The word comes from the list's selection, not from a file name passed in. Callers must therefore
// select the entry before the word is displayed.
QString TFOperacje::RdzenNazwy() const {
    const FileListBox* lista = m_ui->FileListBox1;
    return wyrazy::RdzenZNazwy(lista->tekst(lista->zaznaczony()));
}

void TFOperacje::ZaznaczSylabe(Panel* p) {
    WierszSylab::Zaznacz(p);
}

void TFOperacje::OdznaczSylabe(Panel* p) {
    WierszSylab::Odznacz(p);
}

// All steps to a word meet here: random, alphabetical and a click in the list. nazwaPliku gives
// the picture, but the word is read from the list's selection, so the two must already agree.
void TFOperacje::WyswietlajObrazek(const QString& nazwaPliku) {
    // The word keeps its own copy of the bank. When UstawBank later replaces m_bank, the
    // recordings of the word still on screen are looked up where its picture came from.
    m_bankWyrazu = m_bank;
    if (!m_ui->Image1->loadFromFile(m_bankWyrazu.sciezkaObrazka(nazwaPliku))) {
        // No word reaches the screen: no picture, no word, no tiles, and the
        // buttons that speak or show the word have nothing to work on until
        // the next one.
        m_ui->Image1->setPicture(QImage());
        m_wiersz->BezWyrazu();
        // A lock with no tick to end it (the one start-up sets) ends as after
        // a word, or a bank whose first picture is broken could never be
        // used; a lock with its tick pending runs its course.
        if (!m_ui->BDalej->isEnabled() && !Timer1.enabled()) {
            // With no syllables to time, the lock lasts just the speech delay.
            Timer1.setInterval(TimerOpozniacz.interval());
            Timer1.setEnabled(true);
        }
        return;
    }
    const QString rdzen = RdzenNazwy();
    WyswietlWyraz(rdzen);
    qint16 liczba = 0;
    // Must follow WyswietlWyraz: for a single syllable it hides the word panel that was just shown
    // and opens the row at that panel's height.
    WypelnijSylaby(rdzen, liczba, 1);
    const Ustawienia& ustawienia = m_ustawienia.wartosc();
    if (ustawienia.lapkaNaWyraz)
        PrzeniesLapkeNaWyraz();

    // The path is built from the caption of PNazwa, so it is right only after WyswietlWyraz has
    // set it.
    const QString nagranie = sciezkaWyrazu();
    JestDzwiekWyrazu = JestZwyklymPlikiem(nagranie);
    // A copy beside the picture, read by nothing; a bank that cannot be written
    // to (installed for all users, say) must still speak, so a failure is ignored.
    if (JestDzwiekWyrazu)
        KopiujPlik(nagranie, m_bankWyrazu.katalogObrazkow() + NazwaPlikuKopii);

    if (ustawienia.glos) {
        // The buttons stay locked while the word is spoken: 420 ms a syllable,
        // after the delay before the speech starts.
        Timer1.setInterval(liczbaSylab() * 420);
        // Three syllables lock the buttons for 3 * 420 = 1260 ms plus the delay. The lock is the
        // same when the word has no recording.
        Timer1.setInterval(Timer1.interval() + TimerOpozniacz.interval());
        Timer1.setEnabled(true);
        BlokujKlawisze();
        if (JestDzwiekWyrazu) {
            // The player reads the name when the delay timer ticks, not when Graj arms it. The
            // word list is not locked, so a click there during the delay replaces the name, and
            // the pending tick speaks the newer word.
            Odtwarzacz->setNazwaPliku(nagranie);
            Odtwarzacz->setZOpoznieniem(true);
            Odtwarzacz->Graj();
        }
    }
}

// Also runs when the settings window reports an accepted folder (see ustawOkna), so the first word
// of a new bank arrives by the same path as any other step.
void TFOperacje::BDalejClick() {
    PrzygotujNowyWyraz();
    FileListBox* lista = m_ui->FileListBox1;
    // With no picture in the list there is no word to step to.
    if (lista->liczba() == 0)
        return;
    // The button is not touched here: OdBlokujKlawisze reads the flag when the lock ends.
    MoznaWstecz = true;
    const Ustawienia::Kolejnosc kolejnosc = m_ustawienia.wartosc().kolejnosc;
    if (kolejnosc == Ustawienia::Kolejnosc::Losowo) {
        ListaWyrazow->Dalej();
        ListaWyrazow->WyswietlBiezacy();
    }
    if (kolejnosc == Ustawienia::Kolejnosc::Alfabetycznie)
        KrokAlfabetyczny(1);
}

void TFOperacje::BWsteczClick() {
    PrzygotujNowyWyraz();
    FileListBox* lista = m_ui->FileListBox1;
    if (lista->liczba() == 0)
        return;
    const Ustawienia::Kolejnosc kolejnosc = m_ustawienia.wartosc().kolejnosc;
    if (kolejnosc == Ustawienia::Kolejnosc::Losowo) {
        ListaWyrazow->Wstecz();
        ListaWyrazow->WyswietlBiezacy();
        // In random order one step back uses up the right to go back: the next unlocking leaves
        // BWstecz disabled until BDalejClick sets the flag again. Alphabetical steps wrap around
        // the list, so there the flag stays set.
        MoznaWstecz = false;
    }
    if (kolejnosc == Ustawienia::Kolejnosc::Alfabetycznie) {
        KrokAlfabetyczny(0);
        MoznaWstecz = true;
    }
}

// The direction is 1 for forward and 0 for back. The new entry is selected before it is displayed
// because RdzenNazwy reads the selection. Both callers have already ruled out an empty list.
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
    // A word picked by hand joins the history of random steps, so those steps can come back to it.
    ListaWyrazow->DopiszNaKoniec(nazwa, p);
    WyswietlajObrazek(nazwa);
}

// Locks the five buttons but not the word list, the word, the tiles or the menu. Whoever calls it
// during a word also starts Timer1, whose tick undoes it.
void TFOperacje::BlokujKlawisze() {
    m_ui->BDalej->setEnabled(false);
    m_ui->BWstecz->setEnabled(false);
    m_ui->BGrajAgain->setEnabled(false);
    m_ui->BAnimacja->setEnabled(false);
    m_ui->BSylabuj->setEnabled(false);
}

// Not a plain mirror of BlokujKlawisze: going back depends on MoznaWstecz, and the demonstration
// returns only for two syllables or more.
void TFOperacje::OdBlokujKlawisze() {
    m_ui->BDalej->setEnabled(true);
    m_ui->BWstecz->setEnabled(MoznaWstecz);
    m_ui->BGrajAgain->setEnabled(true);
    if (liczbaSylab() > 1)
        m_ui->BAnimacja->setEnabled(true);
    m_ui->BSylabuj->setEnabled(true);
}

void TFOperacje::Timer1Timer() {
    // Stopped first so that one arming gives one unlocking; a timer left running would tick again.
    Timer1.setEnabled(false);
    OdBlokujKlawisze();
}

void TFOperacje::TimerOpozniaczTimer() {
    if (Odtwarzacz)
        Odtwarzacz->GrajTeraz();
}

void TFOperacje::ParametryClick() {
    m_parametry->exec();
}

void TFOperacje::OProgramieClick() {
    oprogramie().exec();
}

TFOprogramie& TFOperacje::oprogramie() {
    // The window is built on first use and kept. The function that builds it comes from ustawOkna,
    // which must have run by then.
    if (!m_oprogramie)
        m_oprogramie = m_tworzenieOprogramie();
    return *m_oprogramie;
}

const Handler& TFOperacje::obslugaMenu(const QAction* pozycja) const {
    if (pozycja == m_ui->Zagadki)
        return m_zagadkiClick;
    return pozycja == m_ui->Parametry ? m_parametryClick : m_oProgramieClick;
}

// Opens the puzzles, building their window on the first successful click. When it cannot be built,
// m_zagadki stays null after the message, so the next click tries again.
void TFOperacje::ZagadkiClick() {
    if (!m_zagadki) {
        QString blad;
        m_zagadki = m_tworzenieZagadek ? m_tworzenieZagadek(m_platform, this, &blad) : nullptr;
        if (!m_zagadki) {
            m_platform.messages.showError(
                blad.isEmpty() ? QStringLiteral("Zagadki nie są dostępne w tym programie.") : blad);
            return;
        }
        QDialog* okno = m_zagadki->okno();
        okno->setWindowIcon(windowIcon());
        // The puzzle window follows the letters, the tiles and the hand of this one.
        m_zagadki->UstawZrodloUstawien([this] { return m_ustawienia.wartosc(); });
        OknoZagadek* zagadki = m_zagadki;
        // The puzzle dialog is the context object of the connection, so Qt drops the connection
        // when the dialog is destroyed and the captured pointer is not used after that.
        connect(&m_ustawienia, &UstawieniaProgramu::zmienione, okno,
                [zagadki] { zagadki->UstawieniaZmienione(); });
    }
    // The word waiting to be spoken here would speak over the puzzles.
    TimerOpozniacz.setEnabled(false);
    // Done at every opening, before the bank is handed over, so the window also reflects settings
    // changed before it was first built.
    m_zagadki->UstawieniaZmienione();
    // The puzzles get the bank now chosen, which may differ from the one the word on screen was
    // taken from.
    m_zagadki->Otworz(m_bank);
    QDialog* okno = m_zagadki->okno();
    okno->move(x() + (width() - okno->width()) / 2, y() + 10);
    // Unlike exec(), open() returns at once, so nothing after this line could wait for the puzzles
    // to end.
    okno->open();
}

QString TFOperacje::sciezkaWyrazu() const {
    return m_bankWyrazu.nagranieSlowa(m_ui->PNazwa->caption());
}

// Returns whether the recording exists, not whether it could be played. It plays without delay,
// and since GrajTeraz stops the delay timer, a word still waiting to be spoken is dropped in
// favour of this one.
bool TFOperacje::zagrajJesliJest(const QString& sciezka) {
    if (!JestZwyklymPlikiem(sciezka))
        return false;
    Odtwarzacz->setNazwaPliku(sciezka);
    Odtwarzacz->setZOpoznieniem(false);
    Odtwarzacz->Graj();
    return true;
}

// --- The input freeze and the busy pointer ---

QList<Zamrozenie::Obsluga> TFOperacje::obslugi() {
    auto& u = *m_ui;
    QList<Zamrozenie::Obsluga> lista;
    // Each entry pairs a handler with the step that attaches it, so the freeze can take handlers
    // away and later restore them. The inner lambda copies the name and function because it
    // outlives this call.
    const auto klik = [&lista](Handler& h, const QString& nazwa, Handler::Fn fn) {
        lista.append({&h, [nazwa, fn](Handler& x) { x.attach(nazwa, fn); }});
    };
    klik(m_parametryClick, QStringLiteral("ParametryClick"),
         [this](QObject*) { ParametryClick(); });
    klik(m_oProgramieClick, QStringLiteral("OProgramieClick"),
         [this](QObject*) { OProgramieClick(); });
    klik(u.PNazwa->onClick, QStringLiteral("PNazwaClick"), [this](QObject*) { PNazwaClick(); });
    klik(u.BScalaj->onClick, QStringLiteral("BScalajClick"), [this](QObject*) { BScalajClick(); });
    klik(m_zagadkiClick, QStringLiteral("ZagadkiClick"), [this](QObject*) { ZagadkiClick(); });
    // All tiles share one handler name and method; the sender tells P01Click which tile was
    // clicked.
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        klik(PanelSylaby(i)->onClick, QStringLiteral("P01Click"),
             [this](QObject* s) { P01Click(s); });
    klik(u.BDalej->onClick, QStringLiteral("BDalejClick"), [this](QObject*) { BDalejClick(); });
    klik(u.BWstecz->onClick, QStringLiteral("BWsteczClick"), [this](QObject*) { BWsteczClick(); });
    klik(u.BGrajAgain->onClick, QStringLiteral("BGrajAgainClick"),
         [this](QObject*) { BGrajAgainClick(); });
    klik(u.BSylabuj->onClick, QStringLiteral("BSylabujClick"),
         [this](QObject*) { BSylabujClick(); });
    klik(u.BAnimacja->onClick, QStringLiteral("BAnimacjaClick"),
         [this](QObject*) { BAnimacjaClick(); });
    klik(u.FileListBox1->onClick, QStringLiteral("FileListBox1Click"),
         [this](QObject*) { FileListBox1Click(); });

    // The presses: which handler they get depends on whether the tiles may
    // be spread, read when the handlers are attached.
    const Handler::Fn rozsuwanie = [this](QObject* s) { PWidokMouseDown(s); };
    const QString nazwaRozsuwania = QStringLiteral("PWidokMouseDown");
    lista.append({&u.PWidok->onMouseDown, [this, rozsuwanie, nazwaRozsuwania](Handler& h) {
                      if (m_bezRozsuwania)
                          h.detach();
                      else
                          h.attach(nazwaRozsuwania, rozsuwanie);
                  }});
    // The bands show between the tiles: with the tiles never spread, a press
    // there must not spread them either. The stored window gives them no
    // press handler; they get the row's once an animation has given the
    // handlers back.
    for (Panel* gumka : {u.PGumka1, u.Pgumka2})
        lista.append({&gumka->onMouseDown, [this, rozsuwanie, nazwaRozsuwania](Handler& h) {
                          if (m_bezRozsuwania)
                              h.detach();
                          else if (m_gumkiPodlaczone)
                              h.attach(nazwaRozsuwania, rozsuwanie);
                      }});
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        lista.append(
            {&PanelSylaby(i)->onMouseDown, [this, rozsuwanie, nazwaRozsuwania](Handler& h) {
                 if (m_bezRozsuwania)
                     h.attach(QStringLiteral("SylabaMouseDown"),
                              [this](QObject* s) { SylabaMouseDown(s); });
                 else
                     h.attach(nazwaRozsuwania, rozsuwanie);
             }});
    return lista;
}

void TFOperacje::podlaczZdarzeniaOkna() {
    // The flag has to be refreshed before Podlacz, because the press entries read it while they
    // attach. The bands follow m_gumkiPodlaczone, which PodlaczZdarzenia sets before coming here
    // and the constructor does not.
    m_bezRozsuwania = m_ustawienia.wartosc().bezRozsuwania;
    m_zamrozenie->Podlacz();
}

void TFOperacje::UstawObslugeNacisniec(bool bezRozsuwania) {
    m_bezRozsuwania = bezRozsuwania;
    // While the input is frozen the choice waits for the handlers' return.
    if (!m_zamrozenie->zamrozone())
        m_zamrozenie->Podlacz();
}

void TFOperacje::PodlaczZdarzenia() {
    m_gumkiPodlaczone = true;
    podlaczZdarzeniaOkna();
}

void TFOperacje::OdlaczZdarzenia() {
    m_zamrozenie->Odlacz();
}

void TFOperacje::zamroz(Zamrozenie::Powod powod) {
    m_zamrozenie->Zamroz(powod);
}

void TFOperacje::odmroz(Zamrozenie::Powod powod) {
    // Reasons can overlap, as at the end of the demonstration, so the handlers are attached again
    // only when Odmroz reports that they may be.
    if (m_zamrozenie->Odmroz(powod))
        PodlaczZdarzenia();
}

void TFOperacje::uruchomRuch() {
    // A motion holds the input from its start, not only from its first tick:
    // a click that comes before that tick must not start anything else.
    zamroz(Zamrozenie::Powod::Ruch);
    TimerSylaby().setEnabled(true);
}

void TFOperacje::UstawKursorCzekania() {
    m_zamrozenie->UstawKursorCzekania();
}

void TFOperacje::PrzywrocKursory() {
    m_zamrozenie->PrzywrocKursory();
}

// --- The tile motion, in wiersz.cpp ---

void TFOperacje::TimerSylabyTimer() {
    const RuchSylab::Takt takt = m_wiersz->Takt([this] { zamroz(Zamrozenie::Powod::Ruch); });
    if (!takt.koniec)
        return;
    // The freeze ends before the hand is moved. Only a motion with a positive step brings the hand
    // to the first tile, and PrzeniesLapkeNaSylabe refuses while the demonstration runs.
    odmroz(Zamrozenie::Powod::Ruch);
    if (m_wiersz->ruch().krok() > 0 && m_ustawienia.wartosc().lapkaNaSylabe)
        PrzeniesLapkeNaSylabe();
}

// --- Clicks on the word, the tiles and the replay button ---

void TFOperacje::PNazwaClick() {
    // Swaps the whole word for its row of tiles at the same height. Besides the click itself, a
    // one-syllable word and the demonstration use it.
    Panel* nazwa = m_ui->PNazwa;
    Panel* widok = m_ui->PWidok;
    widok->move(widok->x(), nazwa->y());
    WysrodkujWiersz();
    nazwa->hide();
    widok->show();
    // Merging is for words of two syllables or more.
    if (!animacjaTrwa() && liczbaSylab() > 1)
        m_ui->BScalaj->setEnabled(true);
    const Ustawienia& ustawienia = m_ustawienia.wartosc();
    // With spreading turned off no press starts a spread whose end would bring the hand to the
    // tile, so the hand moves as soon as the row appears.
    if (ustawienia.lapkaNaSylabe && ustawienia.bezRozsuwania)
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
    if (!zagrajJesliJest(m_bankWyrazu.nagranieSylaby(p->caption())) && liczbaSylab() == 1)
        zagrajJesliJest(m_bankWyrazu.nagranieSlowa(p->caption()));
}

// What a press does depends on the row. A closed row spreads, whatever was pressed. In an open row
// a press on the background or a band closes it, while a press on a tile marks that tile.
void TFOperacje::PWidokMouseDown(QObject* sender) {
    const qint16 n = liczbaSylab();
    // A motion that has been started but has not had its first tick (which
    // freezes the input) runs as started: a second press must not turn it.
    if (n < 1 || TimerSylaby().enabled())
        return;
    // A single tile has no gap to open, so the press toggles its mark. The flag still flips, but
    // no motion starts.
    if (n == 1) {
        m_wiersz->przelacz(m_ui->P01);
        SylabyZsuniete = !SylabyZsuniete;
        return;
    }
    if (SylabyZsuniete) {
        // The motion is prepared before its timer starts. SylabyZsuniete changes at the start of
        // the motion, not at its end; the freeze keeps presses away in between.
        m_wiersz->Rozsun(n);
        uruchomRuch();
        SylabyZsuniete = false;
        return;
    }
    auto* p = qobject_cast<Panel*>(sender);
    if (p == m_ui->PWidok || p == m_ui->PGumka1 || p == m_ui->Pgumka2) {
        m_wiersz->odznaczInne(nullptr);
        // The flag changes only if there really is a closing motion to run.
        if (m_wiersz->ruch().StartZsuwania()) {
            uruchomRuch();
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
    // The other tiles are cleared first and p keeps its state, so pressing a marked tile again
    // unmarks it and no other tile is left marked.
    m_wiersz->odznaczInne(p);
    m_wiersz->przelacz(p);
}

void TFOperacje::BGrajAgainClick() {
    // With no word on screen there is nothing to say, and a lock of no
    // length would never end.
    if (liczbaSylab() < 1)
        return;
    // Two syllables lock the buttons for 840 ms. No speech delay is added because zagrajJesliJest
    // plays at once.
    Timer1.setInterval(liczbaSylab() * 420);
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

// --- The hand pointer, in lapka.cpp ---

bool TFOperacje::LapkaNaPierwszejSylabie() {
    return m_lapka->NaPierwszejSylabie(PozycjaKursora);
}

void TFOperacje::PrzeniesLapkeNaSylabe() {
    if (LapkaNaPierwszejSylabie())
        return;
    if (animacjaTrwa())
        return;
    m_lapka->NaSylabe();
}

void TFOperacje::PrzeniesLapkeNaWyraz() {
    m_lapka->NaWyraz();
}

// --- Merging the row into the word ---

void TFOperacje::BScalajClick() {
    // The row is merged only for words of two syllables or more, and not
    // while a motion is starting.
    if (liczbaSylab() < 2 || TimerSylaby().enabled())
        return;
    m_wiersz->odznaczInne(nullptr);
    // A closed row is replaced by the word at once, and the word is spoken on the timer's tick
    // with the input frozen until then. An open row is only closed by this click, and a further
    // click merges it.
    if (SylabyZsuniete) {
        m_ui->PWidok->hide();
        m_ui->PNazwa->show();
        m_ui->BScalaj->setEnabled(false);
        zamroz(Zamrozenie::Powod::Scalanie);
        TimerGrajPoScaleniu.setEnabled(true);
        return;
    }
    if (m_wiersz->ruch().StartZsuwania()) {
        uruchomRuch();
        SylabyZsuniete = true;
    }
}

void TFOperacje::TimerGrajPoScaleniuTimer() {
    // Stopped first so that one merge speaks the word once. The input is released after the
    // recording has been started.
    TimerGrajPoScaleniu.setEnabled(false);
    zagrajJesliJest(sciezkaWyrazu());
    odmroz(Zamrozenie::Powod::Scalanie);
}

// --- The word spoken in syllables ---

void TFOperacje::BSylabujClick() {
    if (liczbaSylab() < 1)
        return;
    // isHidden() tells whether the word panel itself was hidden, regardless of the window's own
    // visibility. While the whole word shows there are no tiles to light, so one recording of the
    // word in syllables is played instead.
    if (!m_ui->PNazwa->isHidden()) {
        BlokujKlawisze();
        // Two syllables give (2 + 3) * 420 = 2100 ms of lock.
        Timer1.setInterval((liczbaSylab() + 3) * 420);
        Timer1.setEnabled(true);
        QStringList sylaby;
        for (int i = 1; i <= liczbaSylab(); ++i)
            sylaby << PanelSylaby(i)->caption();
        zagrajJesliJest(m_bankWyrazu.nagranieSylabizacji(sylaby));
        return;
    }
    // The busy pointer is set here, while the run's own callbacks freeze the input at its start
    // and, at its end, release it and restore the pointer.
    UstawKursorCzekania();
    m_sylabizacja->Start();
}

void TFOperacje::TSylabujTimer() {
    m_sylabizacja->TSylabujTimer();
}

void TFOperacje::TZagrajSylwSylabowaniuTimer() {
    m_sylabizacja->TZagrajSylwSylabowaniuTimer();
}

void TFOperacje::ZagrajSylabe(qint16 numer) {
    m_sylabizacja->ZagrajSylabe(numer);
}

// --- The step-by-step demonstration, in pokaz.cpp ---

void TFOperacje::BAnimacjaClick() {
    m_pokaz->Start();
}

void TFOperacje::TAnimacja0Timer() {
    m_pokaz->Krok0();
}

void TFOperacje::TAnimacja1Timer() {
    m_pokaz->Krok1();
}

void TFOperacje::TAnimacja2Timer() {
    m_pokaz->Krok2();
}

void TFOperacje::TAnimacja2aTimer() {
    m_pokaz->Krok2a();
}

void TFOperacje::TAnimacja3Timer() {
    m_pokaz->Krok3();
}

void TFOperacje::TAnimacja4Timer() {
    m_pokaz->Krok4();
}

void TFOperacje::TAnimacja5Timer() {
    m_pokaz->Krok5();
}

void TFOperacje::koniecPokazu() {
    // Set first so that BScalajClick takes its immediate branch and does not start a closing
    // motion.
    SylabyZsuniete = true;
    // The merge closes the row into the word and speaks it half a second
    // later, when the handlers come back for good.
    BScalajClick();
    // The merge has by now taken its own freeze, so releasing the demonstration's does not let
    // clicks in before the word is spoken.
    odmroz(Zamrozenie::Powod::Pokaz);
    PrzywrocKursory();
}

bool TFOperacje::animacjaTrwa() const {
    return m_pokaz->trwa();
}

bool TFOperacje::sylabizacjaTrwa() const {
    return m_sylabizacja->trwa();
}

qint16 TFOperacje::numerSylaby() const {
    return m_sylabizacja->numer();
}

Timer& TFOperacje::TimerSylaby() {
    return m_wiersz->timer();
}

// --- What the settings show on this window ---

FileListBox& TFOperacje::listaObrazkow() {
    return *m_ui->FileListBox1;
}

void TFOperacje::ustawOkna(TFParametry* parametry,
                           std::function<TFOprogramie*()> tworzenieOprogramie) {
    m_parametry = parametry;
    m_tworzenieOprogramie = std::move(tworzenieOprogramie);
    // To be called once: Qt would keep a second identical connection as well, and each accepted
    // folder would then step two words.
    connect(parametry, &TFParametry::katalogPrzyjety, this, &TFOperacje::BDalejClick);
}

// Applies just the fields named in co. A new colour does not alter sizes, so it needs no new
// layout, while several layout fields changed together cause a single one. The press handlers are
// chosen before that layout.
void TFOperacje::UstawieniaZmienione(const Ustawienia& w, Ustawienia::Pola co) {
    using Pole = Ustawienia::Pole;
    auto& u = *m_ui;
    if (co.testFlag(Pole::Wielokrot))
        u.BGrajAgain->setVisible(w.wielokrot);
    if (co.testFlag(Pole::Lista)) {
        u.FileListBox1->setVisible(w.lista);
        u.LLiczba->setVisible(w.lista);
    }
    if (co.testFlag(Pole::BezObrazkow))
        u.Image1->setVisible(!w.bezObrazkow);
    if (co.testFlag(Pole::Animacja))
        u.BAnimacja->setVisible(w.animacja);
    if (co.testFlag(Pole::Sylabuj))
        u.BSylabuj->setVisible(w.sylabuj);
    if (co.testFlag(Pole::Kolor))
        UstawKolorLiter(w.kolorLiter());
    if (co.testFlag(Pole::BezRozsuwania))
        UstawObslugeNacisniec(w.bezRozsuwania);
    // A new family or size of the letters, or the tiles' other press
    // handler: the word is shown whole and its row laid out afresh.
    if (co & (Pole::Czcionka | Pole::Wielkosc | Pole::BezRozsuwania))
        PonowRozmiarLiter();
}

// Replaces the list and the count but leaves the word on screen, which keeps its own bank until
// the next step. An empty bank disables stepping, replay and the list.
void TFOperacje::UstawBank(const BankWyrazow& bank) {
    auto& u = *m_ui;
    m_bank = bank;
    u.FileListBox1->setNames(m_bank.plikiObrazkow());
    const int liczbaObrazkow = int(m_bank.plikiObrazkow().size());
    PokazLiczbeWyrazow(liczbaObrazkow);
    u.BDalej->setEnabled(liczbaObrazkow > 0);
    const bool wlaczone = u.BDalej->isEnabled();
    u.BWstecz->setEnabled(wlaczone);
    u.BGrajAgain->setEnabled(wlaczone);
    u.FileListBox1->setEnabled(wlaczone);
}

// TBProbnik takes its text colour from a palette, unlike the panels. Every tile is coloured,
// including those the current word leaves unused, so a longer word later needs no new pass.
void TFOperacje::UstawKolorLiter(const Ustawienia::Rgb& rgb) {
    const QColor kolor(rgb.czerwony, rgb.zielony, rgb.niebieski);
    auto& u = *m_ui;
    u.PNazwa->setFontColor(kolor);
    QPalette pal = u.TBProbnik->palette();
    pal.setColor(QPalette::ButtonText, kolor);
    u.TBProbnik->setPalette(pal);
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i)
        PanelSylaby(i)->setFontColor(kolor);
}

// The row is put away before the fonts change, so the new layout starts from a closed row and a
// whole word.
void TFOperacje::PonowRozmiarLiter() {
    const Ustawienia& w = m_ustawienia.wartosc();
    pokazWyrazCaly();
    UstawCzcionke(w.punkty(), w.nazwaCzcionki());
}

void TFOperacje::pokazWyrazCaly() {
    auto& u = *m_ui;
    u.PWidok->hide();
    // With no word on screen (before the first, or after a picture that
    // could not be loaded) there is no word to show.
    if (liczbaSylab() > 0)
        u.PNazwa->show();
    u.BScalaj->setEnabled(false);
    SylabyZsuniete = true;
}

// Sets the letters and rebuilds the layout that depends on them. TBProbnik gets the font first
// because it measures the word and then each tile's caption in turn. Positions follow once the
// sizes are final.
void TFOperacje::UstawCzcionke(int rozmiar, const QString& nazwa) {
    auto& o = *m_ui;
    const auto zmien = [&](QWidget* w) {
        // The font is copied and only its size and family are replaced, so attributes such as bold
        // survive.
        QFont f = w->font();
        f.setPointSize(rozmiar);
        f.setFamily(nazwa);
        w->setFont(f);
    };
    zmien(o.TBProbnik);
    o.TBProbnik->setCaption(o.PNazwa->caption());
    zmien(o.PNazwa);
    o.PNazwa->resize(o.TBProbnik->width(), o.TBProbnik->height() + 20);
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        Panel* p = PanelSylaby(i);
        o.TBProbnik->setCaption(p->caption());
        zmien(p);
        p->resize(o.TBProbnik->width(), o.PNazwa->height());
    }
    // Places the lower band by the upper one: with the word 100 high and PGumka1 at y = 10 and 5
    // high, it goes to y = 85.
    o.Pgumka2->move(o.Pgumka2->x(), o.PNazwa->height() - (o.PGumka1->y() + o.PGumka1->height()));
    o.PWidok->resize(o.PWidok->width(), o.PNazwa->height() + 20);
    // Each button is placed from the one above it, so the order counts. With the word at y = 50
    // and 100 high, the view is 120 high and BScalaj goes to 171; if that is 30 high, BSylabuj
    // goes to 211.
    o.BScalaj->move(o.BScalaj->x(), o.PNazwa->y() + o.PWidok->height() + 1);
    o.BSylabuj->move(o.BSylabuj->x(), o.BScalaj->y() + o.BScalaj->height() + 10);
    o.BAnimacja->move(o.BAnimacja->x(), o.BSylabuj->y() + o.BSylabuj->height() + 10);
    // The tiles are spaced by their new widths, then the frame is fitted around them, and only
    // then can the row be centred.
    RozstawSylaby(1);
    DopasujRamke();
    Wysrodkuj(o.PNazwa);
    WysrodkujWiersz();
    for (int i = 1; i <= liczbaSylab(); ++i)
        OdznaczSylabe(PanelSylaby(i));
}
