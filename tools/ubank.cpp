// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ubank.h"

#include "mowa.h"
#include "platform/windowdescription.h"
#include "pliki.h"
#include "skrot.h"
#include "ui_ubank.h"
#include "wyrazy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Drives the bank editor's window: it lists the words of one bank folder with the state of their
// pictures and recordings, adds words, records, plays back and starts the synthesiser for what is
// missing. OtworzBank sets the folder that the other steps work in. Odswiez then fills m_stan from
// the folder and rebuilds the list from it, and PokazWyraz looks the chosen row up in m_stan by
// its index, so the two have to be rebuilt together. ZakonczNagranie ends and saves a running
// recording, and is called before the folder or the rows are replaced. A timer polls the recorder,
// while the synthesiser reports through signals.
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
    // Reached for a value outside the three cases; without a default label, a compiler that checks
    // enum switches can point out an enumerator added later.
    return {};
}

// Brak and Zepsuty share the red, so the text beside it has to tell them apart. Odswiez also
// passes a fixed value here just to get its colour.
QColor KolorObecnosci(bank::Obecnosc o) {
    return o == bank::Obecnosc::Jest ? QColor(0, 110, 0) : QColor(170, 0, 0);
}

// The folder at the start of the path decides the kind, and a path in neither syllable folder
// counts as a whole word. The name loses its folder and last suffix, so "po.wav" in the
// bank::Sylaby folder gives „po”.
QString Opis(const QString& sciezka) {
    const QString nazwa = QFileInfo(sciezka).completeBaseName();
    if (sciezka.startsWith(bank::Sylabizacja))
        return QStringLiteral("W sylabach „%1”").arg(nazwa);
    if (sciezka.startsWith(bank::Sylaby))
        return QStringLiteral("Sylaba „%1”").arg(nazwa);
    return QStringLiteral("Wyraz „%1”").arg(nazwa);
}

} // namespace

// Fixes the sizes that the form leaves open, connects the signals and ends by computing the first
// hint. No bank is open yet, so m_katalog is still empty.
TFBank::TFBank(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TFBank>()) {
    // Has to come first: the m_ui pointers used below are created here.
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
    // The description column takes the spare width, which leaves the state and the two buttons at
    // their natural size.
    m_ui->UkladNagran->setColumnStretch(0, 1);
    m_ui->UkladNagran->setAlignment(Qt::AlignTop);
    // Texts that change as the parent works wrap or are cut, so that the
    // window never resizes itself.
    for (QLabel* l : {m_ui->LStan, m_ui->LPowod, m_ui->LPlikObrazka, m_ui->LProblemy})
        l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    // Room for two lines is kept from the start, so a text growing from one line to two does not
    // push the widgets below. With a line spacing of 20 pixels this is 40.
    m_ui->LStan->setMinimumHeight(2 * m_ui->LStan->fontMetrics().lineSpacing());
    m_ui->LPowod->setMinimumHeight(2 * m_ui->LPowod->fontMetrics().lineSpacing());
    // PokazWyraz scales the picture itself and keeps its proportions; the label's own scaling
    // would stretch it to the label's shape.
    m_ui->PObrazek->setScaledContents(false);
    // The period in milliseconds at which TimerNagraniaTimer collects samples, so about 33 times a
    // second.
    m_timerNagrania.setInterval(30);
    // The window fits the screen it opens on, a 1366 × 768 laptop's too.
    if (const QScreen* ekran = screen()) {
        const QRect pole = ekran->availableGeometry();
        // qMin can only shrink the window. With 1366 × 768 wholly available it ends at no more
        // than 1346 × 728, since the frame needs room outside this size.
        resize(qMin(width(), pole.width() - 20), qMin(height(), pole.height() - 40));
    }

    connect(m_ui->BOtworz, &QPushButton::clicked, this, &TFBank::BOtworzClick);
    connect(m_ui->BNowy, &QPushButton::clicked, this, &TFBank::BNowyClick);
    connect(m_ui->BObrazek, &QPushButton::clicked, this, &TFBank::BObrazekClick);
    connect(m_ui->EWyraz, &QLineEdit::textChanged, this, &TFBank::EWyrazChange);
    // Enter arrives here even while BDodaj is greyed, which is why BDodajClick checks the button's
    // state itself.
    connect(m_ui->EWyraz, &QLineEdit::returnPressed, this, &TFBank::BDodajClick);
    connect(m_ui->BDodaj, &QPushButton::clicked, this, &TFBank::BDodajClick);
    connect(m_ui->BUzupelnij, &QPushButton::clicked, this, &TFBank::BUzupelnijClick);
    connect(m_ui->BAnuluj, &QPushButton::clicked, this, &TFBank::BAnulujClick);
    connect(m_ui->BUruchom, &QPushButton::clicked, this, &TFBank::BUruchomClick);
    connect(m_ui->BMenu, &QPushButton::clicked, this, &TFBank::BMenuClick);
    // The signal carries the new and the old item; PokazWyraz takes neither and asks the list for
    // its current item, so it can also be called directly.
    connect(m_ui->LVWyrazy, &QTreeWidget::currentItemChanged, this, &TFBank::PokazWyraz);
    connect(&m_timerNagrania, &QTimer::timeout, this, &TFBank::TimerNagraniaTimer);
    // An untouched field sends no textChanged, so the first hint and the state of BDodaj are set
    // by hand.
    EWyrazChange();
}

// Defined here because deleting through the unique_ptr needs the complete Ui::TFBank, which the
// header merely declares.
TFBank::~TFBank() = default;

// Each call replaces the previous text, so a message has to be set after the calls that may write
// their own.
void TFBank::Stan(const QString& tekst) {
    m_ui->LStan->setText(tekst);
}

// The recording is ended while m_katalog still names the previous bank, because ZakonczNagranie
// saves into that folder. Changing the folder first would put the sound into the wrong bank.
void TFBank::OtworzBank(const QString& katalog) {
    ZakonczNagranie();
    m_katalog = QDir(katalog).absolutePath();
    m_ui->EKatalog->setText(QDir::toNativeSeparators(m_katalog));
    m_ui->BUzupelnij->setEnabled(true);
    m_ui->BUruchom->setEnabled(true);
    m_ui->BMenu->setEnabled(true);
    Odswiez();
    // BDodaj also depends on the folder, which has just changed while the typed text has not, so
    // no signal would update it.
    EWyrazChange();
}

// Reads the bank again and rebuilds the list, keeping the chosen word by its name, since the items
// themselves are deleted. If that word is gone, the first row is chosen.
void TFBank::Odswiez() {
    const QTreeWidgetItem* biezacy = m_ui->LVWyrazy->currentItem();
    const QString wybrany = biezacy ? biezacy->text(0) : QString();
    m_stan = bank::Sprawdz(m_katalog);

    // clear() and setCurrentItem() would otherwise call PokazWyraz while the list and the new
    // m_stan do not match yet. It is called once at the end instead.
    const QSignalBlocker blokada(m_ui->LVWyrazy);
    m_ui->LVWyrazy->clear();
    QTreeWidgetItem* doWybrania = nullptr;
    for (const bank::Wyraz& w : std::as_const(m_stan.wyrazy)) {
        // Passing the list as parent appends the item, so row i stands for m_stan.wyrazy[i].
        // PokazWyraz relies on this; sorting the widget would break it.
        auto* item = new QTreeWidgetItem(m_ui->LVWyrazy);
        item->setText(0, w.rdzen);
        // For a bad name the third column stays empty, as no recordings are counted for it.
        if (!w.poprawnaNazwa()) {
            item->setText(1, QStringLiteral("zła nazwa"));
            item->setForeground(1, KolorObecnosci(bank::Obecnosc::Zepsuty));
        } else {
            item->setText(1, OpisObecnosci(w.stanObrazka));
            item->setForeground(1, KolorObecnosci(w.stanObrazka));
            const auto jest = std::count_if(w.nagrania.begin(), w.nagrania.end(), [](auto& p) {
                return p.obecnosc == bank::Obecnosc::Jest;
            });
            // With three of four recordings present this reads "3 z 4" in red; "4 z 4" is green.
            item->setText(2, QStringLiteral("%1 z %2").arg(jest).arg(w.nagrania.size()));
            item->setForeground(2,
                                KolorObecnosci(jest == w.nagrania.size() ? bank::Obecnosc::Jest
                                                                         : bank::Obecnosc::Brak));
        }
        if (w.rdzen == wybrany)
            doWybrania = item;
    }
    // An empty list gives a null topLevelItem(0), which simply leaves nothing chosen.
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

// Rebuilds the right-hand side for the current row. The recording is ended first because
// m_przyciskNagrania may point to a button deleted just below.
void TFBank::PokazWyraz() {
    ZakonczNagranie();
    QGridLayout* siatka = m_ui->UkladNagran;
    // takeAt hands over the layout item but not its widget, so both are deleted; null ends the
    // loop. The widgets go at once, so this must not run inside a click handler of one of these
    // buttons.
    while (QLayoutItem* el = siatka->takeAt(0)) {
        delete el->widget();
        delete el;
    }
    m_ui->PObrazek->clear();
    m_ui->PNazwa->clear();
    QTreeWidgetItem* item = m_ui->LVWyrazy->currentItem();
    const int i = item ? m_ui->LVWyrazy->indexOfTopLevelItem(item) : -1;
    // Covers an empty list as well as a row without a counterpart in m_stan; the panel then stays
    // cleared.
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
    // Starts from the form's own size each time, so a short word shown after a long one gets its
    // large letters back.
    czcionka.setPixelSize(m_ui->PNazwa->property("fontHeight").toInt());
    const QString napis = wyrazy::Wyraz(w.rdzen);
    // Shrinks by one pixel until the word fits. With the fixed width of 450 the limit is 442
    // pixels; at 10 pixels the loop stops even if the word is still wider.
    while (czcionka.pixelSize() > 10 &&
           QFontMetrics(czcionka).horizontalAdvance(napis) > m_ui->PNazwa->width() - 8)
        czcionka.setPixelSize(czcionka.pixelSize() - 1);
    m_ui->PNazwa->setFont(czcionka);
    m_ui->PNazwa->setText(napis);
    if (!w.poprawnaNazwa()) {
        auto* powod = new QLabel(w.bladNazwy.simplified());
        powod->setWordWrap(true);
        siatka->addWidget(powod, 0, 0, 1, 4);
        // A word with a bad name gets the reason across the four columns and no recording rows.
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
        // The lambdas keep their own copy of the path, because p lives in m_stan, which Odswiez
        // replaces.
        const QString sciezka = p.sciezka;
        // The captured button is also the sender, so the connection ends with it and the pointer
        // is valid whenever the lambda runs.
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
    const QString katalog =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Otwórz bank wyrazów"), m_katalog);
    // An empty path means that the dialog was cancelled, and the bank open so far is left as it
    // is.
    if (katalog.isEmpty())
        return;
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir())
        Stan(QStringLiteral("W tym folderze nie ma folderu Zasoby: to nie jest bank wyrazów."));
    OtworzBank(katalog);
}

void TFBank::BNowyClick() {
    const QString katalog = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Wybierz pusty folder na nowy bank"), m_katalog);
    if (katalog.isEmpty())
        return;
    QString blad;
    // On failure the previous bank stays open and just the reason is shown.
    if (!bank::UtworzBank(katalog, &blad)) {
        Stan(blad);
        return;
    }
    OtworzBank(katalog);
    Stan(QStringLiteral("Utworzono nowy bank. Dodaj do niego wyrazy."));
}

// Remembers the path alone; the picture goes into the bank when BDodajClick passes it on. The
// patterns are joined with spaces as a Qt filter expects, so "*.png" and "*.jpg" give "Obrazki
// (*.png *.jpg)".
void TFBank::BObrazekClick() {
    const QStringList wzorce = bank::WzorceObrazkow();
    const QString plik =
        QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz obrazek"), QDir::homePath(),
                                     QStringLiteral("Obrazki (%1)").arg(wzorce.join(u' ')));
    if (plik.isEmpty())
        return;
    m_obrazek = plik;
    m_ui->LPlikObrazka->setText(QFileInfo(plik).fileName());
    EWyrazChange();
}

void TFBank::EWyrazChange() {
    // The composed form makes "ą" typed as a letter with a combining mark equal to the single
    // character, so both are judged alike.
    const QString wyraz = m_ui->EWyraz->text().normalized(QString::NormalizationForm_C);
    const QString powod = bank::OcenWpisanyWyraz(wyraz);
    // A hint while nothing is typed, green for a good name, red with the reason.
    QPalette paleta = palette();
    if (!m_ui->EWyraz->text().isEmpty())
        paleta.setColor(QPalette::WindowText,
                        powod.isEmpty() ? QColor(0, 110, 0) : QColor(170, 0, 0));
    // The palette was taken afresh from the window, so emptying the field also removes the green
    // or red of the previous text.
    m_ui->LPowod->setPalette(paleta);
    if (m_ui->EWyraz->text().isEmpty())
        m_ui->LPowod->setText(powod);
    else if (!powod.isEmpty())
        m_ui->LPowod->setText(powod.simplified());
    else
        m_ui->LPowod->setText(QStringLiteral("Obrazek zostanie zapisany jako Zasoby/%1.jpg, "
                                             "sylaby: %2.")
                                  .arg(wyraz, wyrazy::Sylaby(wyraz).join(QStringLiteral(", "))));
    // Three conditions have to hold: an accepted name, a chosen picture and an open bank.
    // OtworzBank and BObrazekClick call this method because they change the last two.
    m_ui->BDodaj->setEnabled(powod.isEmpty() && !m_obrazek.isEmpty() && !m_katalog.isEmpty());
}

void TFBank::BDodajClick() {
    if (!m_ui->BDodaj->isEnabled())
        return;
    QString blad;
    const QString obrazek = bank::DodajWyraz(m_katalog, m_obrazek, m_ui->EWyraz->text(), &blad);
    // An empty path means failure. The typed word and the picture are kept, so the user can
    // correct them and try again.
    if (obrazek.isEmpty()) {
        Stan(blad.simplified());
        return;
    }
    // The name comes from the file that was written, not from the typed text, so that it matches
    // the list's entry.
    const QString rdzen = wyrazy::RdzenZNazwy(QFileInfo(obrazek).fileName());
    // Forgotten before the field is cleared, because clear() sets off EWyrazChange, which should
    // already find no picture.
    m_obrazek.clear();
    m_ui->LPlikObrazka->setText(QStringLiteral("(nie wybrano obrazka)"));
    m_ui->EWyraz->clear();
    Odswiez();
    const auto znalezione = m_ui->LVWyrazy->findItems(rdzen, Qt::MatchExactly);
    // With the signals working again, a change of the current row makes PokazWyraz show the new
    // word.
    if (!znalezione.isEmpty())
        m_ui->LVWyrazy->setCurrentItem(znalezione.first());
    Stan(QStringLiteral("Dodano „%1”. Nagraj wyraz i sylaby albo uzupełnij je głosem syntezatora.")
             .arg(rdzen));
}

// m_uzupelniacz doubles as the busy flag: it is set once zacznij has succeeded, so after a failed
// start the button can be tried again.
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
    // Clearing the pointer first makes a second end signal return below, and keeps BAnulujClick
    // and closeEvent away from a finished object.
    bank::Uzupelniacz* uzupelniacz = std::exchange(m_uzupelniacz, nullptr);
    if (!uzupelniacz)
        return;
    // The object may still be in the middle of sending this signal, so its deletion waits for the
    // event loop; its results can still be read below.
    uzupelniacz->deleteLater();
    Zajety(false);
    Odswiez();
    const qsizetype zapisane = uzupelniacz->zapisane().size();
    // The text about an interruption is used when nothing failed; otherwise the count is followed
    // by the errors. Five saved and one error x give "Zapisano nagrań: 5. Nie udało się: x".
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
    // The casts give the braces one common type. The word list is not among them, so words can
    // still be looked through meanwhile.
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui->BUzupelnij), static_cast<QWidget*>(m_ui->BOtworz),
          static_cast<QWidget*>(m_ui->BNowy), static_cast<QWidget*>(m_ui->GBNowy),
          static_cast<QWidget*>(m_ui->GBNagrania)})
        w->setEnabled(!zajety);
}

void TFBank::closeEvent(QCloseEvent* event) {
    if (m_uzupelniacz)
        m_uzupelniacz->anuluj();
    // Closing during a recording saves what was said, by the same path as the stop button.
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

// One button both starts and stops. The path, the button and the timer are set after a successful
// start, so a failure leaves nothing to undo.
void TFBank::NagrajClick(const QString& sciezka, QPushButton* przycisk) {
    // Any record button stops a recording in progress.
    if (m_nagrywarka.nagrywa()) {
        ZakonczNagranie();
        return;
    }
    m_glosnik.zatrzymaj();
    QString blad;
    if (!m_nagrywarka.zacznij(&blad)) {
        Stan(QStringLiteral("Nie można nagrywać: %1.").arg(blad));
        return;
    }
    m_nagrywane = sciezka;
    m_przyciskNagrania = przycisk;
    przycisk->setText(QStringLiteral("Zatrzymaj"));
    m_timerNagrania.start();
    Stan(QStringLiteral("Nagrywanie: %1. Powiedz wyraźnie i kliknij „Zatrzymaj”.")
             .arg(Opis(sciezka)));
}

// Collects the new samples, shows the length so far and ends a recording that is too long.
void TFBank::TimerNagraniaTimer() {
    m_nagrywarka.odbierz();
    Stan(QStringLiteral("Nagrywanie: %1 … %2 s. Kliknij „Zatrzymaj”, gdy skończysz.")
             .arg(Opis(m_nagrywane))
             .arg(double(m_nagrywarka.liczbaProbek()) / bank::Czestotliwosc, 0, 'f', 1));
    // The limit in samples: 15000 ms make 15 times the sample rate. Widening before the
    // multiplication keeps the product out of int.
    if (m_nagrywarka.liczbaProbek() >= qsizetype(bank::Czestotliwosc) * NajdluzszeNagranieMs / 1000)
        ZakonczNagranie();
}

// Returns at once when nothing is being recorded, so callers need not check. Otherwise it stops
// the timer, trims the silence, resets the button and saves.
void TFBank::ZakonczNagranie() {
    if (!m_nagrywarka.nagrywa())
        return;
    m_timerNagrania.stop();
    const bank::Probki probki =
        bank::PrzytnijCisze(m_nagrywarka.zakoncz(), bank::ProgCiszy, bank::MarginesCiszy);
    // The fields are emptied before the early returns below, so a silent or unsaved recording
    // leaves no stale path or button behind.
    const QString sciezka = std::exchange(m_nagrywane, {});
    if (m_przyciskNagrania)
        m_przyciskNagrania->setText(QStringLiteral("Nagraj"));
    m_przyciskNagrania = nullptr;
    if (probki.isEmpty()) {
        Stan(QStringLiteral("Nagranie było ciche: nic nie zapisano. Sprawdź mikrofon."));
        return;
    }
    QString blad;
    if (!bank::ZapiszPlik(m_katalog, sciezka, bank::ZapiszWav(probki), &blad)) {
        Stan(blad);
        return;
    }
    // The list and the rows are rebuilt after this handler, not inside it:
    // the button that stopped the recording is one of those rows.
    const double sekundy = double(probki.size()) / bank::Czestotliwosc;
    // With the window as context, the call is dropped if the window is destroyed first. The values
    // are captured by copy, as this method has returned by then.
    QTimer::singleShot(0, this, [this, sciezka, sekundy] {
        Odswiez();
        Stan(QStringLiteral("Zapisano %1 (%2 s).").arg(sciezka).arg(sekundy, 0, 'f', 1));
    });
}

void TFBank::OdtworzClick(const QString& sciezka) {
    // A recording in progress is written to its file first, so playing the same one back reads the
    // new sound.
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
