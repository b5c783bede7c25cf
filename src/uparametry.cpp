// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uparametry.h"

#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/windowdescription.h"
#include "ui_uparametry.h"
#include "wyrazy.h"

#include <QDir>
#include <QHideEvent>
#include <QShowEvent>

namespace {

const QString BrakObrazkow =
    QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");

template <typename Fn> void PrzyZaznaczeniu(QAbstractButton* b, Fn fn) {
    // A radio button's click handler runs whenever it becomes the chosen one,
    // by the user's click or by the program.
    QObject::connect(b, &QAbstractButton::toggled, b, [b, fn](bool wlaczony) {
        if (wlaczony)
            fn(b);
    });
}

} // namespace

TFParametry::TFParametry(Platform platform, FileListBox& listaObrazkow, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::TFParametry>())
    , m_lista(listaObrazkow) {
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
    for (QAbstractButton* b : {u.RBBlack, u.RBMaroon, u.RBGreen, u.RBRed})
        PrzyZaznaczeniu(b, [this](QObject* s) { RBMaroonClick(s); });
    for (QAbstractButton* b :
         {u.RBDefault, u.RBArial, u.RBArialBlack, u.RBCenturyGothic, u.RBVerdana})
        PrzyZaznaczeniu(b, [this](QObject* s) { RBDefaultClick(s); });
    for (QAbstractButton* b : {u.RBSmall, u.RBMedium, u.RBBig})
        PrzyZaznaczeniu(b, [this](QObject* s) { RBSmallClick(s); });

    // A path typed key by key passes through names of no folder: the list
    // follows every key, but the message waits until the typing stops.
    m_koniecPisania.setSingleShot(true);
    m_koniecPisania.setInterval(KoniecPisaniaMs);
    connect(&m_koniecPisania, &QTimer::timeout, this, [this] { SprawdzKatalog(true); });

    FormCreate();
}

TFParametry::~TFParametry() = default;

QString TFParametry::DomyslnyKatalog() {
    return QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("Zasoby")));
}

void TFParametry::FormCreate() {
    m_ui->DEKatalog->setText(DomyslnyKatalog());
    LiczbaObrazkow = m_lista.count();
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
    const WynikSprawdzenia w = SprawdzNazwy(m_lista);
    if (!w.poprawne)
        m_platform.messages.showMessage(w.komunikat, TytulKomunikatu, MessageIcon::Error);
    blednaNazwa = w.blednaNazwa;
    return w.poprawne;
}

void TFParametry::DEKatalogChange() {
    KatalogZmieniony = true;
    m_lista.setDirectory(m_ui->DEKatalog->text());
    LiczbaObrazkow = m_lista.count();
    emit katalogWybrany(LiczbaObrazkow);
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

void TFParametry::CBWielokrotChange() {
    emit ustawienieZmienione(Ustawienie::Wielokrot);
}

void TFParametry::CBListaChange() {
    emit ustawienieZmienione(Ustawienie::Lista);
}

void TFParametry::CBNoPicturesChange() {
    emit ustawienieZmienione(Ustawienie::BezObrazkow);
}

void TFParametry::CBAnimacjaChange() {
    emit ustawienieZmienione(Ustawienie::Animacja);
}

void TFParametry::CBSylabujChange() {
    emit ustawienieZmienione(Ustawienie::Sylabuj);
}

void TFParametry::CBNoExpandChange() {
    emit ustawienieZmienione(Ustawienie::BezRozsuwania);
    // The word is shown whole again, its row laid out afresh.
    PonowRozmiarLiter();
}

void TFParametry::PonowRozmiarLiter() {
    auto& u = *m_ui;
    for (QRadioButton* rozmiar : {u.RBMedium, u.RBBig, u.RBSmall})
        if (rozmiar->isChecked()) {
            RBSmallClick(rozmiar);
            break;
        }
}

void TFParametry::RBMaroonClick(QObject* sender) {
    auto& u = *m_ui;
    QColor kolor(0, 0, 0);
    if (sender == u.RBMaroon)
        kolor = QColor(128, 0, 0);
    else if (sender == u.RBGreen)
        kolor = QColor(0, 128, 0);
    else if (sender == u.RBRed)
        kolor = QColor(255, 0, 0);
    emit kolorZmieniony(kolor);
    QPalette pal = u.LLitera->palette();
    pal.setColor(QPalette::WindowText, kolor);
    u.LLitera->setPalette(pal);
}

void TFParametry::RBDefaultClick(QObject* sender) {
    auto& u = *m_ui;
    QString nazwa = QStringLiteral("default");
    if (sender == u.RBArial)
        nazwa = QStringLiteral("Arial");
    else if (sender == u.RBArialBlack)
        nazwa = QStringLiteral("Arial Black");
    else if (sender == u.RBCenturyGothic)
        nazwa = QStringLiteral("Century Gothic");
    else if (sender == u.RBVerdana)
        nazwa = QStringLiteral("Verdana");
    QFont f = u.LLitera->font();
    f.setFamily(nazwa);
    u.LLitera->setFont(f);
    emit krojZmieniony(nazwa);
}

void TFParametry::RBSmallClick(QObject* sender) {
    auto& u = *m_ui;
    const int rozmiar = sender == u.RBSmall ? 28 : sender == u.RBBig ? 44 : 34;
    QFont f = u.LLitera->font();
    f.setPointSize(rozmiar);
    u.LLitera->setFont(f);
    emit rozmiarZmieniony(rozmiar);
}
