// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uoperacje.h"

#include "okna.h"
#include "platform/hints.h"
#include "platform/windowdescription.h"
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
#include <chrono>

namespace {

const QString Tytul = QStringLiteral("Miroval");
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

    m_ui->PNazwa->onClick.attach(QStringLiteral("PNazwaClick"),
                                 [this](QObject*) { PNazwaClick(); });
    m_ui->BDalej->onClick.attach(QStringLiteral("BDalejClick"),
                                 [this](QObject*) { BDalejClick(); });
    m_ui->BWstecz->onClick.attach(QStringLiteral("BWsteczClick"),
                                  [this](QObject*) { BWsteczClick(); });
    m_ui->FileListBox1->onClick.attach(QStringLiteral("FileListBox1Click"),
                                       [this](QObject*) { FileListBox1Click(); });
    connect(m_ui->Parametry, &QAction::triggered, this, &TFOperacje::ParametryClick);
    connect(m_ui->OProgramie, &QAction::triggered, this, &TFOperacje::OProgramieClick);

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
            Tytul, MessageIcon::Warning);
        m_platform.process.endProgram(0);
        return false;
    }
    if (!JestWpisPasujacy(FolderZasobow, QStringLiteral("*.jpg"))) {
        m_platform.messages.showMessage(
            QStringLiteral("Brak obrazków typu jpg w katalogu Zasoby. Program kończy pracę."),
            Tytul, MessageIcon::Warning);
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
        m_platform.messages.showMessage(QStringLiteral("Program kończy pracę."), Tytul,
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

    m_ui->LLiczba->setCaption(QStringLiteral("Liczba wyrazów : ") +
                              QString::number(m_ui->FileListBox1->count()));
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

Panel* TFOperacje::PanelSylaby(int i) {
    static const char* const nazwy[] = {"P01", "P02", "P03", "P04", "P05", "P06",
                                        "P07", "P08", "P09", "P10", "P11"};
    Q_ASSERT(i >= 1 && i <= 11);
    return findChild<Panel*>(QString::fromLatin1(nazwy[i - 1]));
}

void TFOperacje::PrzygotujNowyWyraz() {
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

void TFOperacje::PNazwaClick() {
    Panel* nazwa = m_ui->PNazwa;
    Panel* widok = m_ui->PWidok;
    widok->move(nazwa->x() - (widok->width() - nazwa->width()) / 2, nazwa->y());
    nazwa->hide();
    widok->show();
    if (!AnimacjaTrwa)
        m_ui->BScalaj->setEnabled(true);
}

void TFOperacje::WyswietlajObrazek(const QString& nazwaPliku) {
    KatalogZasobow = Sciezka(m_ui->FileListBox1->directory(), QString());
    if (!m_ui->Image1->loadFromFile(KatalogZasobow + nazwaPliku))
        return;
    const QString rdzen = RdzenNazwy();
    WyswietlWyraz(rdzen);
    WypelnijSylaby(rdzen, LiczbaSylab, 1);
    auto& ustawienia = FParametry->ui();
    if (ustawienia.CBMoveKursorNaWyraz->isChecked())
        PrzeniesLapkeNaWyraz();

    const QString nagranie = KatalogZasobow + m_ui->PNazwa->caption() + QStringLiteral(".wav");
    JestDzwiekWyrazu = QFileInfo(nagranie).isFile();
    // A copy beside the picture, read by nothing; a bank that cannot be written
    // to (installed for all users, say) must still speak, so a failure is ignored.
    if (JestDzwiekWyrazu)
        KopiujPlik(nagranie, KatalogZasobow + TMediaPlayerSki::NazwaPlikuKopii);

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

void TFOperacje::PrzeniesLapkeNaWyraz() {
    const Panel* nazwa = m_ui->PNazwa;
    m_platform.pointer.moveTo(
        QPoint(x() + nazwa->x() + nazwa->width() - 5, y() + 48 + nazwa->y() + nazwa->height() - 5));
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
