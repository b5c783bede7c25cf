// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uparametry.h"

#include "okna.h"
#include "platform/gui/windowdescription.h"
#include "ui_uparametry.h"
#include "wyrazy.h"

#include <QDir>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <array>

namespace {

const QString BrakObrazkow =
    QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");

// The radio buttons of each choice, in the order of the choice's values.
std::array<QRadioButton*, 2> Kolejnosci(const Ui::TFParametry& u) {
    return {u.RBRandom, u.RBAlph};
}
std::array<QRadioButton*, 4> Kolory(const Ui::TFParametry& u) {
    return {u.RBBlack, u.RBMaroon, u.RBGreen, u.RBRed};
}
std::array<QRadioButton*, 5> Czcionki(const Ui::TFParametry& u) {
    return {u.RBDefault, u.RBArial, u.RBArialBlack, u.RBCenturyGothic, u.RBVerdana};
}
std::array<QRadioButton*, 3> Wielkosci(const Ui::TFParametry& u) {
    return {u.RBSmall, u.RBMedium, u.RBBig};
}

// The choice that the radio button stands for; inaczej for any other sender.
template <typename Wybor, std::size_t N>
Wybor WyborPrzycisku(const std::array<QRadioButton*, N>& przyciski, const QObject* sender,
                     Wybor inaczej) {
    for (std::size_t i = 0; i < N; ++i)
        if (przyciski[i] == sender)
            return Wybor(i);
    return inaczej;
}

template <typename Fn> void PrzyZaznaczeniu(QAbstractButton* b, Fn fn) {
    // A radio button's click handler runs whenever it becomes the chosen one,
    // by the user's click or by the program.
    QObject::connect(b, &QAbstractButton::toggled, b, [b, fn](bool wlaczony) {
        if (wlaczony)
            fn(b);
    });
}

} // namespace

TFParametry::TFParametry(Platform platform, UstawieniaProgramu& ustawienia,
                         ListaPlikow& listaObrazkow, BankWybrany bankWybrany, QWidget* parent,
                         Wczytywanie wczytaj)
    : QDialog(parent)
    , m_platform(platform)
    , m_ustawienia(ustawienia)
    , m_ui(std::make_unique<Ui::TFParametry>())
    , m_lista(listaObrazkow)
    , m_bankWybrany(std::move(bankWybrany))
    , m_wczytaj(wczytaj ? std::move(wczytaj) : Wczytywanie(&BankWyrazow::Wczytaj))
    , m_katalogNagran(QDir::currentPath()) {
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    WindowDescription::placeGroupChildren(this);
    WindowDescription::fitCheckBoxes(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());

    auto& u = *m_ui;
    u.BOK->onClick.attach(QStringLiteral("BOKClick"), [this](QObject*) { BOKClick(); });
    u.BDomyslne->onClick.attach(QStringLiteral("BDomyslneClick"),
                                [this](QObject*) { BDomyslneClick(); });
    u.DEKatalog->onChange.attach(QStringLiteral("DEKatalogChange"),
                                 [this](QObject*) { DEKatalogChange(); });
    connect(u.CBWielokrot, &QCheckBox::toggled, this, &TFParametry::CBWielokrotChange);
    connect(u.CBLista, &QCheckBox::toggled, this, &TFParametry::CBListaChange);
    connect(u.CBNoPictures, &QCheckBox::toggled, this, &TFParametry::CBNoPicturesChange);
    connect(u.CBAnimacja, &QCheckBox::toggled, this, &TFParametry::CBAnimacjaChange);
    connect(u.CBSylabuj, &QCheckBox::toggled, this, &TFParametry::CBSylabujChange);
    connect(u.CBNoExpand, &QCheckBox::toggled, this, &TFParametry::CBNoExpandChange);
    // The options that nothing shows at once go into the settings too, where
    // the windows read them when they need them.
    const std::pair<QCheckBox*, bool Ustawienia::*> opcje[] = {
        {u.CBGlos, &Ustawienia::glos},
        {u.CBMoveKursorNaWyraz, &Ustawienia::lapkaNaWyraz},
        {u.CBMoveKursorNa1Syl, &Ustawienia::lapkaNaSylabe},
    };
    for (const auto& [pole, opcja] : opcje) {
        // A plain copy for the lambda: clang does not capture structured bindings.
        const auto zapisz = opcja;
        connect(pole, &QCheckBox::toggled, this, [this, zapisz](bool stan) {
            m_ustawienia.zmien([&](Ustawienia& w) { w.*zapisz = stan; });
        });
    }
    for (QRadioButton* b : Kolejnosci(u))
        PrzyZaznaczeniu(b, [this](QObject* s) {
            const auto kolejnosc =
                WyborPrzycisku(Kolejnosci(*m_ui), s, Ustawienia::Kolejnosc::Losowo);
            m_ustawienia.zmien([kolejnosc](Ustawienia& w) { w.kolejnosc = kolejnosc; });
        });
    for (QRadioButton* b : Kolory(u))
        PrzyZaznaczeniu(b, [this](QObject* s) { RBMaroonClick(s); });
    for (QRadioButton* b : Czcionki(u))
        PrzyZaznaczeniu(b, [this](QObject* s) { RBDefaultClick(s); });
    for (QRadioButton* b : Wielkosci(u))
        PrzyZaznaczeniu(b, [this](QObject* s) { RBSmallClick(s); });

    // The controls and the sample show the settings as they are, and follow
    // them; the folder field is set by FormCreate.
    PokazUstawienia(m_ustawienia.wartosc(),
                    Ustawienia::Wszystkie() & ~Ustawienia::Pola(Ustawienia::Pole::Katalog));
    connect(&m_ustawienia, &UstawieniaProgramu::zmienione, this, &TFParametry::PokazUstawienia);

    // A path typed key by key passes through names of no folder: the list
    // follows every key, but the message waits until the typing stops.
    m_koniecPisania.setSingleShot(true);
    m_koniecPisania.setInterval(KoniecPisaniaMs);
    connect(&m_koniecPisania, &QTimer::timeout, this, [this] { SprawdzKatalog(true); });

    FormCreate();
}

TFParametry::~TFParametry() = default;

QString TFParametry::DomyslnyKatalog() {
    return Ustawienia::DomyslnyKatalog();
}

void TFParametry::FormCreate() {
    m_ui->DEKatalog->setText(DomyslnyKatalog());
    LiczbaObrazkow = int(m_bank.plikiObrazkow().size());
    if (LiczbaObrazkow < 1)
        m_platform.messages.showError(QStringLiteral(
            "Brak obrazków typu JPG w domyślnym katalogu Zasoby. Wybierz inny katalog !"));
}

void TFParametry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFParametry::hideEvent(QHideEvent* event) {
    // Closed by OK, by the close button or by Escape: a message still waiting
    // for the end of the typing is not shown any more.
    m_koniecPisania.stop();
    QDialog::hideEvent(event);
}

void TFParametry::FormShow() {
    KatalogZmieniony = false;
    if (const QWidget* okno = parentWidget())
        move(okno->x() + 10, okno->y() + 10);
}

bool TFParametry::SprawdzPoprawnoscZasobow(QString& blednaNazwa) {
    // The start-up checks the names of its bank twice; a bank of thousands
    // of pictures is walked once, and the list left as the walk left it.
    // The word list shows the bank's names: they are judged straight from
    // the bank, and the list's selection set once where the walk stopped.
    if (!m_jestWynik || !(m_sprawdzony == m_bank)) {
        m_wynikSprawdzenia = SprawdzNazwy(m_bank.plikiObrazkow());
        m_sprawdzony = m_bank;
        m_jestWynik = true;
    }
    if (m_wynikSprawdzenia.pozycja >= 0)
        m_lista.zaznacz(m_wynikSprawdzenia.pozycja);
    const WynikSprawdzenia& w = m_wynikSprawdzenia;
    if (!w.poprawne)
        m_platform.messages.showMessage(w.komunikat, TytulKomunikatu, MessageIcon::Error);
    blednaNazwa = w.blednaNazwa;
    return w.poprawne;
}

void TFParametry::DEKatalogChange() {
    KatalogZmieniony = true;
    const QString katalog = m_ui->DEKatalog->text();
    m_bank = m_wczytaj(katalog, m_katalogNagran);
    LiczbaObrazkow = int(m_bank.plikiObrazkow().size());
    m_ustawienia.zmien([&katalog](Ustawienia& w) { w.katalog = katalog; });
    if (m_bankWybrany)
        m_bankWybrany(m_bank);
    if (m_ui->DEKatalog->typed()) {
        m_koniecPisania.start(); // again from the start at every key
        return;
    }
    m_koniecPisania.stop();
    SprawdzKatalog(true);
}

void TFParametry::SprawdzKatalog(bool zKomunikatemBraku) {
    if (LiczbaObrazkow < 1) {
        if (zKomunikatemBraku)
            m_platform.messages.showError(BrakObrazkow);
    } else {
        NazwyPoprawne = SprawdzPoprawnoscZasobow(BlednaNazwa);
    }
}

void TFParametry::BOKClick() {
    // OK right after typing: the check the typing put off is made now; a
    // folder without pictures is told about once, by OK itself.
    if (m_koniecPisania.isActive()) {
        m_koniecPisania.stop();
        SprawdzKatalog(false);
    }
    if (!KatalogZmieniony) {
        close();
        return;
    }
    if (LiczbaObrazkow <= 0) {
        m_platform.messages.showError(BrakObrazkow);
        return;
    }
    if (NazwyPoprawne) {
        emit katalogPrzyjety();
        close();
        return;
    }
    m_platform.messages.showError(
        QStringLiteral("Wykryto błędną nazwę obrazka w wybranym katalogu.\r\n") + QString(8, u' ') +
        BlednaNazwa + QStringLiteral("\r\nPopraw lub wybierz inny katalog !"));
}

void TFParametry::BDomyslneClick() {
    auto& u = *m_ui;
    u.CBGlos->setChecked(true);
    u.CBWielokrot->setChecked(true);
    u.CBLista->setChecked(true);
    u.CBNoPictures->setChecked(false);
    u.DEKatalog->setText(DomyslnyKatalog());
    u.RBMaroon->setChecked(true);
    u.RBDefault->setChecked(true);
    u.RBMedium->setChecked(true);
}

void TFParametry::ZapiszOpcje(bool Ustawienia::*opcja, const QAbstractButton* pole) {
    const bool stan = pole->isChecked();
    m_ustawienia.zmien([opcja, stan](Ustawienia& w) { w.*opcja = stan; });
}

void TFParametry::CBWielokrotChange() {
    ZapiszOpcje(&Ustawienia::wielokrot, m_ui->CBWielokrot);
}

void TFParametry::CBListaChange() {
    ZapiszOpcje(&Ustawienia::lista, m_ui->CBLista);
}

void TFParametry::CBNoPicturesChange() {
    ZapiszOpcje(&Ustawienia::bezObrazkow, m_ui->CBNoPictures);
}

void TFParametry::CBAnimacjaChange() {
    ZapiszOpcje(&Ustawienia::animacja, m_ui->CBAnimacja);
}

void TFParametry::CBSylabujChange() {
    ZapiszOpcje(&Ustawienia::sylabuj, m_ui->CBSylabuj);
}

void TFParametry::CBNoExpandChange() {
    ZapiszOpcje(&Ustawienia::bezRozsuwania, m_ui->CBNoExpand);
}

void TFParametry::RBMaroonClick(QObject* sender) {
    const auto kolor = WyborPrzycisku(Kolory(*m_ui), sender, Ustawienia::Kolor::Czarny);
    m_ustawienia.zmien([kolor](Ustawienia& w) { w.kolor = kolor; });
}

void TFParametry::RBDefaultClick(QObject* sender) {
    const auto czcionka = WyborPrzycisku(Czcionki(*m_ui), sender, Ustawienia::Czcionka::Domyslna);
    m_ustawienia.zmien([czcionka](Ustawienia& w) { w.czcionka = czcionka; });
}

void TFParametry::RBSmallClick(QObject* sender) {
    const auto wielkosc = WyborPrzycisku(Wielkosci(*m_ui), sender, Ustawienia::Wielkosc::Srednie);
    m_ustawienia.zmien([wielkosc](Ustawienia& w) { w.wielkosc = wielkosc; });
}

void TFParametry::PokazUstawienia(const Ustawienia& w, Ustawienia::Pola co) {
    using Pole = Ustawienia::Pole;
    auto& u = *m_ui;
    const auto zaznacz = [](QAbstractButton* b, bool stan) {
        const QSignalBlocker cicho(b);
        b->setChecked(stan);
    };
    const std::pair<Pole, std::pair<QCheckBox*, bool>> opcje[] = {
        {Pole::Glos, {u.CBGlos, w.glos}},
        {Pole::Wielokrot, {u.CBWielokrot, w.wielokrot}},
        {Pole::Lista, {u.CBLista, w.lista}},
        {Pole::BezObrazkow, {u.CBNoPictures, w.bezObrazkow}},
        {Pole::Animacja, {u.CBAnimacja, w.animacja}},
        {Pole::Sylabuj, {u.CBSylabuj, w.sylabuj}},
        {Pole::LapkaNaWyraz, {u.CBMoveKursorNaWyraz, w.lapkaNaWyraz}},
        {Pole::LapkaNaSylabe, {u.CBMoveKursorNa1Syl, w.lapkaNaSylabe}},
        {Pole::BezRozsuwania, {u.CBNoExpand, w.bezRozsuwania}},
    };
    for (const auto& [pole, opcja] : opcje)
        if (co.testFlag(pole))
            zaznacz(opcja.first, opcja.second);
    if (co.testFlag(Pole::Kolejnosc))
        zaznacz(Kolejnosci(u)[std::size_t(w.kolejnosc)], true);
    if (co.testFlag(Pole::Kolor))
        zaznacz(Kolory(u)[std::size_t(w.kolor)], true);
    if (co.testFlag(Pole::Czcionka))
        zaznacz(Czcionki(u)[std::size_t(w.czcionka)], true);
    if (co.testFlag(Pole::Wielkosc))
        zaznacz(Wielkosci(u)[std::size_t(w.wielkosc)], true);

    // The sample shows the letters in the chosen colour, family and size.
    if (co.testFlag(Pole::Kolor)) {
        const Ustawienia::Rgb k = w.kolorLiter();
        QPalette pal = u.LLitera->palette();
        pal.setColor(QPalette::WindowText, QColor(k.czerwony, k.zielony, k.niebieski));
        u.LLitera->setPalette(pal);
    }
    if (co & (Pole::Czcionka | Pole::Wielkosc)) {
        QFont f = u.LLitera->font();
        f.setFamily(w.nazwaCzcionki());
        f.setPointSize(w.punkty());
        u.LLitera->setFont(f);
    }
    // A folder set elsewhere is chosen here as a typed or chosen one is: the
    // list follows it and its names are checked.
    if (co.testFlag(Pole::Katalog) && u.DEKatalog->text() != w.katalog)
        u.DEKatalog->setText(w.katalog);
}
