// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ubank.h"

#include "mowa.h"
#include "platform/gui/windowdescription.h"
#include "pliki.h"
#include "podzial.h"
#include "skrot.h"
#include "ui_ubank.h"
#include "umiernik.h"
#include "upodglad.h"
#include "upodpowiedz.h"
#include "upuszczanie.h"
#include "wyrazy.h"
#include "zmiany.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

namespace {

constexpr int NajdluzszeNagranieMs = 15000;

QString OpisObecnosci(bank::Obecnosc o) {
    switch (o) {
    case bank::Obecnosc::Jest:
        return QStringLiteral("jest");
    case bank::Obecnosc::Brak:
        return QStringLiteral("brak");
    case bank::Obecnosc::Zepsuty:
        return QStringLiteral("nie do odczytania");
    }
    return {};
}

QColor KolorObecnosci(bank::Obecnosc o) {
    return o == bank::Obecnosc::Jest ? QColor(0, 110, 0) : QColor(170, 0, 0);
}

QString Opis(const QString& sciezka) {
    const QString nazwa = QFileInfo(sciezka).completeBaseName();
    if (sciezka.startsWith(bank::Sylabizacja))
        return QStringLiteral("W sylabach „%1”").arg(nazwa);
    if (sciezka.startsWith(bank::Sylaby))
        return QStringLiteral("Sylaba „%1”").arg(nazwa);
    return QStringLiteral("Wyraz „%1”").arg(nazwa);
}

} // namespace

TFBank::TFBank(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TFBank>()) {
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    m_ui->LVWyrazy->header()->setStretchLastSection(true);
    m_ui->LVWyrazy->setColumnWidth(0, 220);
    m_ui->LVWyrazy->setColumnWidth(1, 130);
    // The word in the program's colour; the word's column keeps its width
    // whatever the rows of recordings need.
    QPalette paleta = m_ui->PNazwa->palette();
    paleta.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_ui->PNazwa->setPalette(paleta);
    // The word's column keeps one width whatever the word and its rows need.
    constexpr int SzerokoscKolumny = 450;
    m_ui->GBNagrania->setFixedWidth(SzerokoscKolumny);
    m_ui->PNazwa->setFixedWidth(SzerokoscKolumny);
    m_ui->UkladNagran->setColumnStretch(0, 1);
    m_ui->UkladNagran->setAlignment(Qt::AlignTop);
    // Texts that change as the parent works wrap or are cut, so that the
    // window never resizes itself.
    for (QLabel* l : {m_ui->LStan, m_ui->LPowod, m_ui->LPlikObrazka, m_ui->LProblemy})
        l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    m_ui->LStan->setMinimumHeight(2 * m_ui->LStan->fontMetrics().lineSpacing());
    m_ui->LPowod->setMinimumHeight(2 * m_ui->LPowod->fontMetrics().lineSpacing());
    m_ui->PObrazek->setScaledContents(false);
    m_ui->BCofnij->setSizePolicy(QSizePolicy::Ignored,
                                 m_ui->BCofnij->sizePolicy().verticalPolicy());
    m_ui->BCofnij->setMinimumWidth(
        m_ui->BCofnij->fontMetrics().horizontalAdvance(QStringLiteral("Cofnij usunięcie")) + 16);
    m_timerNagrania.setInterval(30);

    // The suggested division sits under the word field; it keeps its place
    // while hidden so that the window does not move under the parent's hands.
    m_podpowiedz = new bank::UPodpowiedzSylab(m_ui->EWyraz, m_ui->GBNowy);
    QSizePolicy miejsce = m_podpowiedz->sizePolicy();
    miejsce.setRetainSizeWhenHidden(true);
    m_podpowiedz->setSizePolicy(miejsce);
    m_ui->UkladNowego->addWidget(m_podpowiedz, 1, 1);
    connect(m_podpowiedz, &bank::UPodpowiedzSylab::przyjeto, this, [this](const QString& podzial) {
        Stan(QStringLiteral("Przyjęto podział „%1”. Możesz go jeszcze poprawić.").arg(podzial));
    });

    // A chosen picture is shown in the word's place, as the program will show it.
    m_strony = m_ui->SWyraz;
    m_stronaPodgladu = new QWidget;
    m_stronaPodgladu->setObjectName(QStringLiteral("PStronaPodgladu"));
    auto* ukladPodgladu = new QVBoxLayout(m_stronaPodgladu);
    ukladPodgladu->setContentsMargins(0, 0, 0, 0);
    m_opisPodgladu = new QLabel;
    m_opisPodgladu->setObjectName(QStringLiteral("LOpisPodgladu"));
    m_opisPodgladu->setWordWrap(true);
    m_opisPodgladu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_podglad = new bank::UPodglad;
    m_podglad->setObjectName(QStringLiteral("UPodglad"));
    ukladPodgladu->addWidget(m_opisPodgladu);
    ukladPodgladu->addWidget(m_podglad, 1, Qt::AlignHCenter | Qt::AlignTop);
    m_strony->addWidget(m_stronaPodgladu);
    m_strony->setCurrentIndex(0);

    // Under the recordings: the live level, and a new take waiting for the
    // parent's word.
    m_miernik = new bank::UMiernikPoziomu;
    m_miernik->setObjectName(QStringLiteral("UMiernik"));
    m_miernik->setToolTip(QStringLiteral("Głośność mikrofonu podczas nagrywania"));
    auto* ukladProby = new QHBoxLayout;
    ukladProby->addWidget(m_miernik, 1);
    m_bOdsluchaj = new QPushButton(QStringLiteral("Odsłuchaj"));
    m_bOdsluchaj->setObjectName(QStringLiteral("BOdsluchaj"));
    m_bZachowaj = new QPushButton(QStringLiteral("Zachowaj"));
    m_bZachowaj->setObjectName(QStringLiteral("BZachowaj"));
    m_bOdrzuc = new QPushButton(QStringLiteral("Odrzuć"));
    m_bOdrzuc->setObjectName(QStringLiteral("BOdrzuc"));
    for (QPushButton* b : {m_bOdsluchaj, m_bZachowaj, m_bOdrzuc}) {
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
        ukladProby->addWidget(b);
    }
    m_ui->UkladGrupyNagran->addLayout(ukladProby);
    connect(m_bZachowaj, &QPushButton::clicked, this, &TFBank::BZachowajClick);
    connect(m_bOdrzuc, &QPushButton::clicked, this, &TFBank::BOdrzucClick);
    connect(m_bOdsluchaj, &QPushButton::clicked, this, &TFBank::BOdsluchajClick);
    NowaProbaCzeka(false);

    // A picture dragged onto the window is the new word's picture.
    connect(new bank::UpuszczanieObrazka(this), &bank::UpuszczanieObrazka::upuszczono, this,
            [this](const QString& plik) { WybierzObrazekNowego(plik); });

    // The window fits the screen it opens on, a 1366 × 768 laptop's too.
    if (const QScreen* ekran = screen()) {
        const QRect pole = ekran->availableGeometry();
        resize(qMin(width(), pole.width() - 20), qMin(height(), pole.height() - 40));
    }

    connect(m_ui->BOtworz, &QPushButton::clicked, this, &TFBank::BOtworzClick);
    connect(m_ui->BNowy, &QPushButton::clicked, this, &TFBank::BNowyClick);
    connect(m_ui->BObrazek, &QPushButton::clicked, this, &TFBank::BObrazekClick);
    connect(m_ui->EWyraz, &QLineEdit::textChanged, this, &TFBank::EWyrazChange);
    connect(m_ui->EWyraz, &QLineEdit::returnPressed, this, &TFBank::BDodajClick);
    connect(m_ui->BDodaj, &QPushButton::clicked, this, &TFBank::BDodajClick);
    connect(m_ui->BUzupelnij, &QPushButton::clicked, this, &TFBank::BUzupelnijClick);
    connect(m_ui->BAnuluj, &QPushButton::clicked, this, &TFBank::BAnulujClick);
    connect(m_ui->BUruchom, &QPushButton::clicked, this, &TFBank::BUruchomClick);
    connect(m_ui->BMenu, &QPushButton::clicked, this, &TFBank::BMenuClick);
    connect(m_ui->EKatalog, &QLineEdit::returnPressed, this, &TFBank::EKatalogEnter);
    connect(m_ui->BZmienNazwe, &QPushButton::clicked, this, &TFBank::BZmienNazweClick);
    connect(m_ui->BZamienObrazek, &QPushButton::clicked, this, &TFBank::BZamienObrazekClick);
    connect(m_ui->BUsun, &QPushButton::clicked, this, &TFBank::BUsunClick);
    connect(m_ui->BCofnij, &QPushButton::clicked, this, &TFBank::BCofnijClick);
    connect(m_ui->LVWyrazy, &QTreeWidget::currentItemChanged, this, &TFBank::PokazWyraz);
    // A click on the word already chosen shows it again in place of a preview.
    connect(m_ui->LVWyrazy, &QTreeWidget::itemClicked, this, &TFBank::PokazWyrazZamiastPodgladu);
    connect(&m_timerNagrania, &QTimer::timeout, this, &TFBank::TimerNagraniaTimer);
    EWyrazChange();
}

TFBank::~TFBank() = default;

void TFBank::Stan(const QString& tekst) {
    m_ui->LStan->setText(tekst);
}

void TFBank::OtworzBank(const QString& katalog) {
    ZakonczNagranie();
    NowaProbaCzeka(false);
    m_katalog = QDir(katalog).absolutePath();
    // The changes to the bank open so far become final.
    m_zmiany.reset();
    m_zmiany = std::make_unique<bank::Zmiany>(m_katalog);
    m_ui->EKatalog->setText(QDir::toNativeSeparators(m_katalog));
    m_ui->BUzupelnij->setEnabled(true);
    m_ui->BUruchom->setEnabled(true);
    m_ui->BMenu->setEnabled(true);
    Odswiez();
    EWyrazChange();
}

void TFBank::Odswiez() {
    const QTreeWidgetItem* biezacy = m_ui->LVWyrazy->currentItem();
    const QString wybrany = biezacy ? biezacy->text(0) : QString();
    m_stan = bank::Sprawdz(m_katalog);

    const QSignalBlocker blokada(m_ui->LVWyrazy);
    m_ui->LVWyrazy->clear();
    QTreeWidgetItem* doWybrania = nullptr;
    for (const bank::Wyraz& w : std::as_const(m_stan.wyrazy)) {
        auto* item = new QTreeWidgetItem(m_ui->LVWyrazy);
        item->setText(0, w.rdzen);
        if (!w.poprawnaNazwa()) {
            item->setText(1, QStringLiteral("zła nazwa"));
            item->setForeground(1, KolorObecnosci(bank::Obecnosc::Zepsuty));
        } else {
            item->setText(1, OpisObecnosci(w.stanObrazka));
            item->setForeground(1, KolorObecnosci(w.stanObrazka));
            const auto jest = std::count_if(w.nagrania.begin(), w.nagrania.end(), [](auto& p) {
                return p.obecnosc == bank::Obecnosc::Jest;
            });
            item->setText(2, QStringLiteral("%1 z %2").arg(jest).arg(w.nagrania.size()));
            item->setForeground(2,
                                KolorObecnosci(jest == w.nagrania.size() ? bank::Obecnosc::Jest
                                                                         : bank::Obecnosc::Brak));
        }
        if (w.rdzen == wybrany)
            doWybrania = item;
    }
    m_ui->LVWyrazy->setCurrentItem(doWybrania ? doWybrania : m_ui->LVWyrazy->topLevelItem(0));

    m_ui->LBProblemy->clear();
    for (const bank::Problem& p : std::as_const(m_stan.problemy))
        m_ui->LBProblemy->addItem(p.wiersz());
    m_ui->LProblemy->setText(
        m_stan.problemy.isEmpty()
            ? QStringLiteral("Bank jest kompletny i gotowy do użycia.")
            : QStringLiteral("Do poprawienia (%1):").arg(m_stan.problemy.size()));
    PokazWyraz();
}

void TFBank::PokazWyraz() {
    ZakonczNagranie();
    QGridLayout* siatka = m_ui->UkladNagran;
    while (QLayoutItem* el = siatka->takeAt(0)) {
        delete el->widget();
        delete el;
    }
    m_ui->PObrazek->clear();
    m_ui->PNazwa->clear();
    PokazWyrazZamiastPodgladu();
    PrzyciskiZmian();
    QTreeWidgetItem* item = m_ui->LVWyrazy->currentItem();
    const int i = item ? m_ui->LVWyrazy->indexOfTopLevelItem(item) : -1;
    if (i < 0 || i >= m_stan.wyrazy.size())
        return;
    const bank::Wyraz& w = m_stan.wyrazy[i];
    const QImage obraz = bank::WczytajObrazek(QDir(m_katalog).filePath(w.obrazek));
    if (!obraz.isNull())
        m_ui->PObrazek->setPixmap(QPixmap::fromImage(obraz.scaled(
            m_ui->PObrazek->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        m_ui->PObrazek->setText(QStringLiteral("(obrazek nie daje się odczytać)"));
    // A long word gets smaller letters rather than a wider window.
    QFont czcionka = m_ui->PNazwa->font();
    czcionka.setPixelSize(m_ui->PNazwa->property("fontHeight").toInt());
    const QString napis = wyrazy::Wyraz(w.rdzen);
    while (czcionka.pixelSize() > 10 &&
           QFontMetrics(czcionka).horizontalAdvance(napis) > m_ui->PNazwa->width() - 8)
        czcionka.setPixelSize(czcionka.pixelSize() - 1);
    m_ui->PNazwa->setFont(czcionka);
    m_ui->PNazwa->setText(napis);
    if (!w.poprawnaNazwa()) {
        auto* powod = new QLabel(w.bladNazwy.simplified());
        powod->setWordWrap(true);
        siatka->addWidget(powod, 0, 0, 1, 4);
        return;
    }
    int wiersz = 0;
    for (const bank::Plik& p : w.nagrania) {
        auto* opis = new QLabel(Opis(p.sciezka));
        auto* stan = new QLabel(OpisObecnosci(p.obecnosc));
        QPalette paleta = stan->palette();
        paleta.setColor(QPalette::WindowText, KolorObecnosci(p.obecnosc));
        stan->setPalette(paleta);
        opis->setWordWrap(true);
        auto* nagraj = new QPushButton(QStringLiteral("Nagraj"));
        nagraj->setObjectName(QStringLiteral("BNagraj%1").arg(wiersz));
        auto* odtworz = new QPushButton(QStringLiteral("Odtwórz"));
        odtworz->setObjectName(QStringLiteral("BOdtworz%1").arg(wiersz));
        odtworz->setEnabled(p.obecnosc == bank::Obecnosc::Jest);
        const QString sciezka = p.sciezka;
        connect(nagraj, &QPushButton::clicked, this,
                [this, sciezka, nagraj] { NagrajClick(sciezka, nagraj); });
        connect(odtworz, &QPushButton::clicked, this, [this, sciezka] { OdtworzClick(sciezka); });
        siatka->addWidget(opis, wiersz, 0);
        siatka->addWidget(stan, wiersz, 1);
        siatka->addWidget(nagraj, wiersz, 2);
        siatka->addWidget(odtworz, wiersz, 3);
        ++wiersz;
    }
}

void TFBank::BOtworzClick() {
    const QString katalog = PytajOKatalog(QStringLiteral("Otwórz bank wyrazów"), m_katalog);
    if (katalog.isEmpty())
        return;
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir())
        Stan(QStringLiteral("W tym folderze nie ma folderu Zasoby: to nie jest bank wyrazów."));
    OtworzBank(katalog);
}

void TFBank::BNowyClick() {
    const QString katalog =
        PytajOKatalog(QStringLiteral("Wybierz pusty folder na nowy bank"), m_katalog);
    if (katalog.isEmpty())
        return;
    QString blad;
    if (!bank::UtworzBank(katalog, &blad)) {
        Stan(blad);
        return;
    }
    OtworzBank(katalog);
    Stan(QStringLiteral("Utworzono nowy bank. Dodaj do niego wyrazy."));
}

void TFBank::BObrazekClick() {
    const QString plik = PytajOObrazek(QStringLiteral("Wybierz obrazek nowego wyrazu"));
    if (!plik.isEmpty())
        WybierzObrazekNowego(plik);
}

bool TFBank::WybierzObrazekNowego(const QString& plik) {
    QString blad;
    if (!m_podglad->pokaz(plik, &blad)) {
        Stan(blad.simplified());
        return false;
    }
    m_obrazek = plik;
    m_ui->LPlikObrazka->setText(QFileInfo(plik).fileName());
    PokazPodglad(QStringLiteral("Obrazek nowego wyrazu, tak jak zobaczy go dziecko. "
                                "Wpisz wyraz poniżej i kliknij „Dodaj wyraz”."));
    Stan(m_podglad->zaMaly()
             ? m_podglad->ostrzezenie()
             : QStringLiteral("Wybrano obrazek %1.").arg(QFileInfo(plik).fileName()));
    EWyrazChange();
    return true;
}

void TFBank::PokazPodglad(const QString& opis) {
    m_opisPodgladu->setText(opis);
    m_strony->setCurrentWidget(m_stronaPodgladu);
}

void TFBank::PokazWyrazZamiastPodgladu() {
    m_strony->setCurrentIndex(0);
}

QString TFBank::PytajOKatalog(const QString& tytul, const QString& start) {
    return QFileDialog::getExistingDirectory(this, tytul, start);
}

QString TFBank::PytajOObrazek(const QString& tytul) {
    return QFileDialog::getOpenFileName(
        this, tytul, QDir::homePath(),
        QStringLiteral("Obrazki (%1)").arg(bank::WzorceObrazkow().join(u' ')));
}

QString TFBank::PytajOTekst(const QString& tytul, const QString& etykieta, const QString& tekst) {
    QInputDialog okno(this);
    okno.setWindowTitle(tytul);
    okno.setLabelText(etykieta);
    okno.setTextValue(tekst);
    okno.setOkButtonText(QStringLiteral("Zmień"));
    okno.setCancelButtonText(QStringLiteral("Anuluj"));
    return okno.exec() == QDialog::Accepted ? okno.textValue() : QString();
}

bool TFBank::Pytaj(const QString& tytul, const QString& pytanie) {
    QMessageBox pudelko(QMessageBox::Question, tytul, pytanie, QMessageBox::NoButton, this);
    QPushButton* tak = pudelko.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    pudelko.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    pudelko.exec();
    return pudelko.clickedButton() == tak;
}

// The bank's folder typed or pasted into the field.
void TFBank::EKatalogEnter() {
    const QString wpisany = m_ui->EKatalog->text().trimmed();
    if (wpisany.isEmpty())
        return;
    const QString katalog = QDir::fromNativeSeparators(
        wpisany.startsWith(QStringLiteral("~/")) ? QDir::homePath() + wpisany.mid(1) : wpisany);
    const QFileInfo info(katalog);
    // Whatever was typed, the bank open so far stays open.
    const QString nadal = m_katalog.isEmpty() ? QString()
                                              : QStringLiteral(" Otwarty jest nadal bank %1.")
                                                    .arg(QDir::toNativeSeparators(m_katalog));
    if (!info.isDir()) {
        Stan(QStringLiteral("Nie ma takiego folderu: %1. Sprawdź, czy folder jest dobrze wpisany.")
                 .arg(wpisany) +
             nadal);
        return;
    }
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir()) {
        Stan(QStringLiteral("W folderze %1 nie ma folderu Zasoby: to nie jest bank wyrazów.")
                 .arg(wpisany) +
             nadal);
        return;
    }
    OtworzBank(katalog);
    Stan(QStringLiteral("Otwarto bank %1.").arg(QDir::toNativeSeparators(m_katalog)));
}

QString TFBank::WybranyRdzen() const {
    QTreeWidgetItem* item = m_ui->LVWyrazy->currentItem();
    const int i = item ? m_ui->LVWyrazy->indexOfTopLevelItem(item) : -1;
    return i >= 0 && i < m_stan.wyrazy.size() ? m_stan.wyrazy[i].rdzen : QString();
}

void TFBank::PrzyciskiZmian() {
    const bool wolny = m_zmiany && !m_uzupelniacz;
    const bool wybrany = wolny && !WybranyRdzen().isEmpty();
    for (QPushButton* b : {m_ui->BZmienNazwe, m_ui->BZamienObrazek, m_ui->BUsun})
        b->setEnabled(wybrany);
    const bool cofnij = wolny && m_zmiany->moznaCofnac();
    m_ui->BCofnij->setEnabled(cofnij);
    // The whole description in the tooltip; on the button as much as fits,
    // so that a long word never widens the window.
    const QString opis = cofnij ? m_zmiany->opisCofniecia() : QStringLiteral("Cofnij");
    m_ui->BCofnij->setToolTip(opis);
    m_ui->BCofnij->setText(m_ui->BCofnij->fontMetrics().elidedText(
        opis, Qt::ElideRight, qMax(m_ui->BCofnij->minimumWidth(), m_ui->BCofnij->width()) - 16));
}

// After a change: the list again, the word it concerns chosen, and what happened.
void TFBank::PoZmianie(bool udalo, const QString& blad, const QString& tekst,
                       const QString& rdzen) {
    // A take still waiting was made for a name that may be gone now.
    if (udalo)
        NowaProbaCzeka(false);
    Odswiez();
    if (udalo && !rdzen.isEmpty()) {
        const auto znalezione = m_ui->LVWyrazy->findItems(rdzen, Qt::MatchExactly);
        if (!znalezione.isEmpty())
            m_ui->LVWyrazy->setCurrentItem(znalezione.first());
    }
    Stan(udalo ? tekst : blad.simplified());
}

void TFBank::BZmienNazweClick() {
    const QString rdzen = WybranyRdzen();
    if (rdzen.isEmpty() || !m_zmiany)
        return;
    ZakonczNagranie();
    // The word as it is divided now; a name without a division gets one suggested.
    const QString podpowiedz = rdzen.contains(u'-') ? rdzen : bank::PodzielNaSylaby(rdzen);
    const QString nowy = PytajOTekst(QStringLiteral("Zmień nazwę wyrazu"),
                                     QStringLiteral("Nowa nazwa wyrazu „%1”, z sylabami "
                                                    "rozdzielonymi myślnikami (np. po-dusz-ka):")
                                         .arg(rdzen),
                                     podpowiedz)
                             .trimmed()
                             .normalized(QString::NormalizationForm_C);
    if (nowy.isEmpty() || nowy == rdzen)
        return;
    QString blad;
    const bool udalo = m_zmiany->zmienNazwe(rdzen, nowy, &blad);
    PoZmianie(udalo, blad,
              QStringLiteral("Zmieniono nazwę „%1” na „%2”. Można to cofnąć.").arg(rdzen, nowy),
              nowy);
}

void TFBank::BZamienObrazekClick() {
    const QString rdzen = WybranyRdzen();
    if (rdzen.isEmpty() || !m_zmiany)
        return;
    ZakonczNagranie();
    const QString plik =
        PytajOObrazek(QStringLiteral("Wybierz nowy obrazek wyrazu „%1”").arg(rdzen));
    if (plik.isEmpty())
        return;
    QString blad;
    if (!m_podglad->pokaz(plik, &blad)) {
        Stan(blad.simplified());
        return;
    }
    PokazPodglad(
        QStringLiteral("Nowy obrazek wyrazu „%1”, tak jak zobaczy go dziecko.").arg(rdzen));
    QString pytanie =
        QStringLiteral("Zamienić obrazek wyrazu „%1” na pokazany? Nagrania zostaną bez zmian.")
            .arg(rdzen);
    if (m_podglad->zaMaly())
        pytanie += u'\n' + m_podglad->ostrzezenie();
    const bool tak = Pytaj(QStringLiteral("Zamień obrazek"), pytanie);
    // The new word's picture, if one was chosen, is shown again next time.
    m_podglad->wyczysc();
    if (!m_obrazek.isEmpty())
        m_podglad->pokaz(m_obrazek);
    if (!tak) {
        PokazWyrazZamiastPodgladu();
        Stan(QStringLiteral("Obrazek wyrazu „%1” został bez zmian.").arg(rdzen));
        return;
    }
    const bool udalo = m_zmiany->zamienObrazek(rdzen, plik, &blad);
    PoZmianie(udalo, blad,
              QStringLiteral("Zamieniono obrazek wyrazu „%1”. Można to cofnąć.").arg(rdzen), rdzen);
}

void TFBank::BUsunClick() {
    const QString rdzen = WybranyRdzen();
    if (rdzen.isEmpty() || !m_zmiany)
        return;
    ZakonczNagranie();
    if (!Pytaj(QStringLiteral("Usuń wyraz"), m_zmiany->pytanieOUsuniecie(rdzen))) {
        Stan(QStringLiteral("Nic nie usunięto."));
        return;
    }
    QString blad;
    const bool udalo = m_zmiany->usun(rdzen, &blad);
    PoZmianie(udalo, blad, QStringLiteral("Usunięto „%1”. Można to cofnąć.").arg(rdzen), {});
}

void TFBank::BCofnijClick() {
    if (!m_zmiany || !m_zmiany->moznaCofnac())
        return;
    ZakonczNagranie();
    const QString opis = m_zmiany->opisCofniecia();
    QString blad;
    const bool udalo = m_zmiany->cofnij(&blad);
    const QString cofniete = opis.startsWith(QStringLiteral("Cofnij ")) ? opis.mid(7) : opis;
    PoZmianie(udalo, blad, QStringLiteral("Cofnięto %1.").arg(cofniete), {});
}

void TFBank::EWyrazChange() {
    const QString wyraz = m_ui->EWyraz->text().normalized(QString::NormalizationForm_C);
    const QString powod = bank::OcenWpisanyWyraz(wyraz);
    // A hint while nothing is typed, green for a good name, red with the reason.
    QPalette paleta = palette();
    if (!m_ui->EWyraz->text().isEmpty())
        paleta.setColor(QPalette::WindowText,
                        powod.isEmpty() ? QColor(0, 110, 0) : QColor(170, 0, 0));
    m_ui->LPowod->setPalette(paleta);
    if (m_ui->EWyraz->text().isEmpty())
        m_ui->LPowod->setText(powod);
    else if (!powod.isEmpty())
        m_ui->LPowod->setText(powod.simplified());
    else
        m_ui->LPowod->setText(QStringLiteral("Obrazek zostanie zapisany jako Zasoby/%1.jpg, "
                                             "sylaby: %2.")
                                  .arg(wyraz, wyrazy::Sylaby(wyraz).join(QStringLiteral(", "))));
    m_ui->BDodaj->setEnabled(powod.isEmpty() && !m_obrazek.isEmpty() && !m_katalog.isEmpty());
}

void TFBank::BDodajClick() {
    if (!m_ui->BDodaj->isEnabled())
        return;
    QString blad;
    const QString obrazek = bank::DodajWyraz(m_katalog, m_obrazek, m_ui->EWyraz->text(), &blad);
    if (obrazek.isEmpty()) {
        Stan(blad.simplified());
        return;
    }
    const QString rdzen = wyrazy::RdzenZNazwy(QFileInfo(obrazek).fileName());
    m_obrazek.clear();
    m_ui->LPlikObrazka->setText(QStringLiteral("(nie wybrano obrazka)"));
    m_ui->EWyraz->clear();
    Odswiez();
    const auto znalezione = m_ui->LVWyrazy->findItems(rdzen, Qt::MatchExactly);
    if (!znalezione.isEmpty())
        m_ui->LVWyrazy->setCurrentItem(znalezione.first());
    Stan(QStringLiteral("Dodano „%1”. Nagraj wyraz i sylaby albo uzupełnij je głosem syntezatora.")
             .arg(rdzen));
}

void TFBank::BUzupelnijClick() {
    if (m_uzupelniacz)
        return;
    ZakonczNagranie();
    m_glosnik.zatrzymaj();
    auto* uzupelniacz = new bank::Uzupelniacz(m_katalog, bank::WymowaDemo(), {}, this);
    connect(uzupelniacz, &bank::Uzupelniacz::postep, this, &TFBank::UzupelnianiePostep);
    connect(uzupelniacz, &bank::Uzupelniacz::zakonczone, this, &TFBank::UzupelnianieKoniec);
    QString blad;
    if (!uzupelniacz->zacznij(&blad)) {
        delete uzupelniacz;
        Stan(blad);
        return;
    }
    m_uzupelniacz = uzupelniacz;
    m_ui->PBPostep->setRange(0, int(uzupelniacz->wszystkie()));
    m_ui->PBPostep->setValue(0);
    Zajety(true);
    Stan(QStringLiteral("Syntezator mowy nagrywa brakujące nagrania (%1)…")
             .arg(uzupelniacz->wszystkie()));
}

void TFBank::UzupelnianiePostep(qsizetype gotowe, qsizetype wszystkie, const QString& sciezka) {
    m_ui->PBPostep->setValue(int(gotowe));
    Stan(QStringLiteral("Syntezator mowy: %1 z %2 (%3)").arg(gotowe).arg(wszystkie).arg(sciezka));
}

void TFBank::UzupelnianieKoniec() {
    bank::Uzupelniacz* uzupelniacz = std::exchange(m_uzupelniacz, nullptr);
    if (!uzupelniacz)
        return;
    uzupelniacz->deleteLater();
    Zajety(false);
    Odswiez();
    const qsizetype zapisane = uzupelniacz->zapisane().size();
    QString tekst =
        uzupelniacz->anulowane() && uzupelniacz->bledy().isEmpty()
            ? QStringLiteral("Przerwano. Zapisano nagrań: %1; reszty nie zaczęto.").arg(zapisane)
            : QStringLiteral("Zapisano nagrań: %1.").arg(zapisane);
    if (!uzupelniacz->bledy().isEmpty())
        tekst +=
            QStringLiteral(" Nie udało się: ") + uzupelniacz->bledy().join(QStringLiteral("; "));
    Stan(tekst);
}

void TFBank::BAnulujClick() {
    if (m_uzupelniacz)
        m_uzupelniacz->anuluj();
}

// While the synthesiser works, the bank is not changed by anything else.
void TFBank::Zajety(bool zajety) {
    m_ui->PBPostep->setVisible(zajety);
    m_ui->BAnuluj->setVisible(zajety);
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui->BUzupelnij), static_cast<QWidget*>(m_ui->BOtworz),
          static_cast<QWidget*>(m_ui->BNowy), static_cast<QWidget*>(m_ui->GBNowy),
          static_cast<QWidget*>(m_ui->GBNagrania), static_cast<QWidget*>(m_ui->EKatalog)})
        w->setEnabled(!zajety);
    PrzyciskiZmian();
}

void TFBank::closeEvent(QCloseEvent* event) {
    if (m_uzupelniacz)
        m_uzupelniacz->anuluj();
    ZakonczNagranie();
    m_glosnik.zatrzymaj();
    event->accept();
}

void TFBank::BUruchomClick() {
    QString blad;
    if (!bank::UruchomProgram(m_katalog,
                              bank::SciezkaProgramu(QCoreApplication::applicationDirPath()), &blad))
        Stan(blad);
    else
        Stan(QStringLiteral("Uruchomiono MirovalPlus z wyrazami tego banku."));
}

void TFBank::BMenuClick() {
    QString blad;
    const QString wpis = bank::DodajDoMenu(
        m_katalog, bank::SciezkaProgramu(QCoreApplication::applicationDirPath()), &blad);
    if (wpis.isEmpty())
        Stan(blad);
    else
        Stan(QStringLiteral("Dodano do menu programów pozycję „MirovalPlus: %1” (%2).")
                 .arg(QFileInfo(m_katalog).fileName(), wpis));
}

void TFBank::NagrajClick(const QString& sciezka, QPushButton* przycisk) {
    // Any record button stops a recording in progress.
    if (m_nagrywarka.nagrywa()) {
        ZakonczNagranie();
        return;
    }
    m_glosnik.zatrzymaj();
    QString blad;
    // A new recording replaces a take still waiting for the parent's word.
    NowaProbaCzeka(false);
    if (!m_nagrywarka.zacznij(&blad)) {
        Stan(blad);
        return;
    }
    m_nagrywane = sciezka;
    m_przyciskNagrania = przycisk;
    przycisk->setText(QStringLiteral("Zatrzymaj"));
    m_timerNagrania.start();
    Stan(QStringLiteral("Nagrywanie: %1. Powiedz wyraźnie i kliknij „Zatrzymaj”.")
             .arg(Opis(sciezka)));
}

void TFBank::TimerNagraniaTimer() {
    m_nagrywarka.odbierz();
    m_miernik->setPoziom(m_nagrywarka.poziom());
    Stan(QStringLiteral("Nagrywanie: %1 … %2 s. Kliknij „Zatrzymaj”, gdy skończysz.")
             .arg(Opis(m_nagrywane))
             .arg(double(m_nagrywarka.liczbaProbek()) / bank::Czestotliwosc, 0, 'f', 1));
    if (m_nagrywarka.liczbaProbek() >= qsizetype(bank::Czestotliwosc) * NajdluzszeNagranieMs / 1000)
        ZakonczNagranie();
}

void TFBank::ZakonczNagranie() {
    if (!m_nagrywarka.nagrywa())
        return;
    m_timerNagrania.stop();
    m_miernik->setPoziom(0);
    const bank::Probki probki =
        bank::PrzytnijCisze(m_nagrywarka.zakoncz(), bank::ProgCiszy, bank::MarginesCiszy);
    const QString sciezka = std::exchange(m_nagrywane, {});
    if (m_przyciskNagrania)
        m_przyciskNagrania->setText(QStringLiteral("Nagraj"));
    m_przyciskNagrania = nullptr;
    if (probki.isEmpty()) {
        Stan(QStringLiteral("Nagranie było ciche: nic nie zapisano. Sprawdź mikrofon."));
        return;
    }
    // The take waits for "Zachowaj"; until then the old recording stays.
    m_nowaProba = probki;
    m_sciezkaNowejProby = sciezka;
    NowaProbaCzeka(true);
    QString tekst =
        QStringLiteral("Nagrano: %1 (%2 s). Odsłuchaj i kliknij „Zachowaj” albo „Odrzuć”.")
            .arg(Opis(sciezka))
            .arg(double(probki.size()) / bank::Czestotliwosc, 0, 'f', 1);
    if (QFileInfo::exists(QDir(m_katalog).filePath(sciezka)))
        tekst += QStringLiteral(" Do tego czasu zostaje poprzednie nagranie.");
    Stan(tekst);
}

void TFBank::NowaProbaCzeka(bool czeka) {
    if (!czeka) {
        m_nowaProba.clear();
        m_sciezkaNowejProby.clear();
    }
    const bool stare = czeka && QFileInfo::exists(QDir(m_katalog).filePath(m_sciezkaNowejProby));
    m_bZachowaj->setToolTip(
        !czeka  ? QString()
        : stare ? QStringLiteral("Nowe nagranie: %1. Zachować je zamiast starego?")
                      .arg(Opis(m_sciezkaNowejProby))
                : QStringLiteral("Nowe nagranie: %1. Zachować je?").arg(Opis(m_sciezkaNowejProby)));
    for (QPushButton* b : {m_bOdsluchaj, m_bZachowaj, m_bOdrzuc})
        b->setVisible(czeka);
}

void TFBank::BZachowajClick() {
    if (m_nowaProba.isEmpty() || !m_zmiany)
        return;
    m_glosnik.zatrzymaj();
    const QString sciezka = m_sciezkaNowejProby;
    const double sekundy = double(m_nowaProba.size()) / bank::Czestotliwosc;
    QString blad;
    if (!m_zmiany->zapiszNagranie(sciezka, bank::ZapiszWav(m_nowaProba), &blad)) {
        Stan(blad.simplified());
        return;
    }
    NowaProbaCzeka(false);
    // The rows are rebuilt after this handler, not inside it.
    QTimer::singleShot(0, this, [this, sciezka, sekundy] {
        Odswiez();
        Stan(QStringLiteral("Zapisano %1 (%2 s).").arg(sciezka).arg(sekundy, 0, 'f', 1));
    });
}

void TFBank::BOdrzucClick() {
    if (m_nowaProba.isEmpty())
        return;
    m_glosnik.zatrzymaj();
    const QString opis = Opis(m_sciezkaNowejProby);
    NowaProbaCzeka(false);
    Stan(QStringLiteral("Odrzucono nowe nagranie: %1. Zostaje to, co było.").arg(opis));
}

void TFBank::BOdsluchajClick() {
    QString blad;
    if (!m_nowaProba.isEmpty() && !m_glosnik.odtworz(m_nowaProba, &blad))
        Stan(QStringLiteral("Nie można odtworzyć: %1.").arg(blad));
}

void TFBank::OdtworzClick(const QString& sciezka) {
    ZakonczNagranie();
    QByteArray dane;
    bank::Probki probki;
    QString blad;
    if (!CzytajZwyklyPlik(QDir(m_katalog).filePath(sciezka), dane) ||
        !bank::DekodujWav(dane, &probki)) {
        Stan(QStringLiteral("Nie można odczytać nagrania %1.").arg(sciezka));
        return;
    }
    if (!m_glosnik.odtworz(probki, &blad))
        Stan(QStringLiteral("Nie można odtworzyć: %1.").arg(blad));
}
