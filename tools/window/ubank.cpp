// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ubank.h"

#include "archiwum.h"
#include "dekoder.h"
#include "glosy.h"
#include "ostatnibank.h"
#include "platform/core/listaplikow.h"
#include "platform/gui/windowdescription.h"
#include "skrot.h"
#include "ui_ubank.h"
#include "unagrywanie.h"
#include "uobrazek.h"
#include "upodpowiedz.h"
#include "upokolei.h"
#include "uuzupelnianie.h"
#include "uzmiany.h"
#include "wyrazy.h"
#include "zmiany.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <unistd.h>

namespace {

// There is no default branch, so a compiler can warn when a new state is added to the enum without
// a text here. The empty string after the switch is reached for a value outside the three named
// ones.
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

// Brak and Zepsuty share the red, so callers that just want red for something wrong pass either of
// them: Odswiez passes Zepsuty for a bad name and Brak for an incomplete set of recordings.
QColor KolorObecnosci(bank::Obecnosc o) {
    return o == bank::Obecnosc::Jest ? QColor(0, 110, 0) : QColor(170, 0, 0);
}

// The synthesiser's recordings, told apart from the parent's at a glance.
const QColor KolorSyntezatora(30, 70, 170);

// Whether the editor may write the bank: its folder and each of its three.
bool Zapisywalny(const QString& katalog) {
    // The system is asked directly with the name in the file system's own encoding. A folder that
    // does not exist fails this test as well, so the answer is then false.
    if (::access(QFile::encodeName(katalog).constData(), W_OK) != 0)
        return false;
    for (const QString& folder : {bank::Zasoby, bank::Sylaby, bank::Sylabizacja}) {
        const QString sciezka = QDir(katalog).filePath(folder);
        // A subfolder that does not exist yet is no obstacle, as the bank folder around it has
        // just proved writable. One that exists without write permission makes the whole bank
        // read-only.
        if (QFileInfo::exists(sciezka) &&
            ::access(QFile::encodeName(sciezka).constData(), W_OK) != 0)
            return false;
    }
    return true;
}

} // namespace

// Without a question service from the caller the window creates and owns one; with one it keeps a
// reference, so the caller's object must outlive the window. Members are initialised in the order
// the class declares them, so m_wlasnePytania has to be declared before m_pytania, which may refer
// to what it holds.
TFBank::TFBank(MessageService* pytania, QWidget* parent)
    : QWidget(parent)
    , m_wlasnePytania(pytania ? nullptr : std::make_unique<bank::PytaniaEdytora>())
    , m_pytania(pytania ? *pytania : *m_wlasnePytania)
    , m_ui(std::make_unique<Ui::TFBank>()) {
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    m_ui->LVWyrazy->header()->setStretchLastSection(true);
    const QFontMetrics litery = m_ui->LVWyrazy->fontMetrics();
    // Column widths are measured on sample texts in the list's own font, so they follow the font
    // size instead of being fixed in pixels. The trailing underscores in the headings below add a
    // little room.
    m_ui->LVWyrazy->setColumnWidth(0, litery.horizontalAdvance(QStringLiteral("hu-laj-no-ga-mi")));
    m_ui->LVWyrazy->setColumnWidth(1, litery.horizontalAdvance(QStringLiteral("Obrazek__")));
    m_ui->LVWyrazy->setColumnWidth(2, litery.horizontalAdvance(QStringLiteral("Nagrania__")));
    // The word in the program's colour.
    QPalette paleta = m_ui->PNazwa->palette();
    paleta.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_ui->PNazwa->setPalette(paleta);
    // The word's column keeps one width whatever the word and its rows need:
    // one line for each recording, its name, whose voice it is and its
    // buttons, so that every row of a word of four syllables shows at once
    // and no button moves when another word is chosen.
    const QFontMetrics pismo = m_ui->PNagrania->fontMetrics();
    // PokazWyraz gives every description label this width and shortens longer texts to it, so the
    // sample sets how much of a name is visible before it is cut.
    m_szerokoscOpisu = pismo.horizontalAdvance(QStringLiteral("W sylabach „hu-laj-no-ga”"));
    m_szerokoscStanu = pismo.horizontalAdvance(QStringLiteral("nie do odczytania"));
    {
        // This button is never shown. Its size hint gives the common width of the three buttons in
        // a row and the height of the row, and it is destroyed at the end of the block.
        QPushButton wzor(QStringLiteral("Zatrzymaj"));
        m_szerokoscPrzycisku = wzor.sizeHint().width();
        m_wysokoscWiersza = wzor.sizeHint().height();
    }
    constexpr int odstep = 6;
    m_ui->UkladNagran->setHorizontalSpacing(odstep);
    m_ui->UkladNagran->setVerticalSpacing(4);
    // Five columns have four gaps between them, and 40 pixels are left over for whatever surrounds
    // the grid. With a description of 180, a state of 110 and buttons of 90 this gives 180 + 110 +
    // 270 + 24 + 40 = 624.
    const int SzerokoscKolumny =
        m_szerokoscOpisu + m_szerokoscStanu + 3 * m_szerokoscPrzycisku + 4 * odstep + 40;
    m_ui->GBNagrania->setFixedWidth(SzerokoscKolumny);
    m_ui->PNazwa->setFixedWidth(SzerokoscKolumny);
    {
        // Smaller letters for a long word leave the panel below in its place.
        QFont czcionka = m_ui->PNazwa->font();
        // The height is taken from the full letter size in the fontHeight property, the same size
        // PokazWyraz starts from. The label is therefore high enough for the largest letters, and
        // shrinking them does not change it.
        czcionka.setPixelSize(m_ui->PNazwa->property("fontHeight").toInt());
        m_ui->PNazwa->setFixedHeight(QFontMetrics(czcionka).height() + 4);
    }
    // Six rows: a word of four syllables, its syllables and the word in
    // syllables; a longer word scrolls.
    const int wiersz = m_wysokoscWiersza + qMax(0, m_ui->UkladNagran->verticalSpacing());
    const QMargins marginesy = m_ui->UkladNagran->contentsMargins();
    // With rows of 30 and a spacing of 4 this is 6 × 34 = 204 pixels plus the margins. The qMax
    // above matters because a grid layout may report a negative spacing, which would make the area
    // too low.
    m_ui->SANagrania->setFixedHeight(6 * wiersz + marginesy.top() + marginesy.bottom());
    // The rows use columns 0 to 4. The empty column 5 takes the spare width, so the labels and
    // buttons keep their place at the left instead of being spread apart.
    m_ui->UkladNagran->setColumnStretch(5, 1);
    m_ui->UkladNagran->setAlignment(Qt::AlignTop);
    // Texts that change as the parent works wrap or are cut, so that the
    // window never resizes itself.
    for (QLabel* l : {m_ui->LStan, m_ui->LPowod, m_ui->LPlikObrazka, m_ui->LProblemy})
        l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    // Two lines are reserved from the start, so a message that wraps into a second line does not
    // push the widgets around it.
    m_ui->LStan->setMinimumHeight(2 * m_ui->LStan->fontMetrics().lineSpacing());
    m_ui->LPowod->setMinimumHeight(2 * m_ui->LPowod->fontMetrics().lineSpacing());
    // PokazWyraz scales the picture itself and keeps its proportions; the label's own scaling
    // would stretch it to the label's shape.
    m_ui->PObrazek->setScaledContents(false);
    // The bank field's hint is read whole.
    m_ui->EKatalog->setMinimumWidth(
        m_ui->EKatalog->fontMetrics().horizontalAdvance(m_ui->EKatalog->placeholderText()) + 24);

    // The suggested division sits under the word field; it keeps its place
    // while hidden so that the window does not move under the parent's hands.
    m_podpowiedz = new bank::UPodpowiedzSylab(m_ui->EWyraz, m_ui->GBNowy);
    // The policy is read, changed and set back, because sizePolicy returns a copy and changing
    // that copy alone would have no effect on the widget.
    QSizePolicy miejsce = m_podpowiedz->sizePolicy();
    miejsce.setRetainSizeWhenHidden(true);
    m_podpowiedz->setSizePolicy(miejsce);
    m_ui->UkladNowego->addWidget(m_podpowiedz, 1, 1);
    connect(m_podpowiedz, &bank::UPodpowiedzSylab::przyjeto, this, [this](const QString& podzial) {
        Stan(QStringLiteral("Przyjęto podział „%1”. Możesz go jeszcze poprawić.").arg(podzial));
    });

    // The helper objects report through this callback, so the status line has one way in, Stan,
    // and the helpers need not know the label.
    const auto stan = [this](const QString& tekst) { Stan(tekst); };
    m_obrazek = new bank::UObrazek(*this, *m_ui, m_pytania, stan);
    m_nagrywanie = new bank::UNagrywanie(
        *this, *m_ui, m_pytania, [this] { return WybranyRdzen(); }, stan);
    m_uzupelnianie = new bank::UUzupelnianie(*this, *m_ui, stan);
    // UZmiany takes the picture helper by reference, so m_obrazek must exist by now. The second
    // callback lets a change settle a waiting take first; its result is that of RozstrzygnijProbe,
    // where false means that the action must not go on.
    m_zmiany = new bank::UZmiany(
        *this, *m_ui, m_pytania, *m_obrazek, [this] { return WybranyRdzen(); },
        [this](const QString& przed) { return m_nagrywanie->RozstrzygnijProbe(przed); }, stan);

    // The window fits the screen it opens on, a 1366 × 768 laptop's too.
    if (const QScreen* ekran = screen()) {
        // The available geometry leaves out panels and docks. On a 1366 × 768 screen without
        // panels the window is at most 1346 × 728; qMin can shrink it but never makes it larger
        // than designed.
        const QRect pole = ekran->availableGeometry();
        resize(qMin(width(), pole.width() - 20), qMin(height(), pole.height() - 40));
    }

    connect(m_ui->BOtworz, &QPushButton::clicked, this, &TFBank::BOtworzClick);
    connect(m_ui->BNowy, &QPushButton::clicked, this, &TFBank::BNowyClick);
    connect(m_ui->EWyraz, &QLineEdit::textChanged, this, &TFBank::EWyrazChange);
    // Enter in the word field calls the same slot as the button, but without passing through the
    // button. That is why BDodajClick checks for itself whether the button is enabled.
    connect(m_ui->EWyraz, &QLineEdit::returnPressed, this, &TFBank::BDodajClick);
    connect(m_ui->BDodaj, &QPushButton::clicked, this, &TFBank::BDodajClick);
    connect(m_ui->BUruchom, &QPushButton::clicked, this, &TFBank::BUruchomClick);
    connect(m_ui->BMenu, &QPushButton::clicked, this, &TFBank::BMenuClick);
    connect(m_ui->BUsunZMenu, &QPushButton::clicked, this, &TFBank::BUsunZMenuClick);
    connect(m_ui->BZapiszDoPliku, &QPushButton::clicked, this, &TFBank::BZapiszDoPlikuClick);
    connect(m_ui->BOtworzZPliku, &QPushButton::clicked, this, &TFBank::BOtworzZPlikuClick);
    connect(m_ui->BPoKolei, &QPushButton::clicked, this, &TFBank::BPoKoleiClick);
    connect(m_ui->EKatalog, &QLineEdit::returnPressed, this, &TFBank::EKatalogEnter);
    // This signal covers a change of choice by the parent and by code. Odswiez blocks it while it
    // rebuilds the list and calls PokazWyraz once at the end.
    connect(m_ui->LVWyrazy, &QTreeWidget::currentItemChanged, this, &TFBank::PokazWyraz);

    // The picture: chosen, dropped, or shown in the word's place until a
    // click on the word already chosen shows the word again.
    connect(m_ui->BObrazek, &QPushButton::clicked, m_obrazek, &bank::UObrazek::BObrazekClick);
    // Adding needs a good word and a picture, so choosing a picture runs the same check as typing
    // does and may enable the button.
    connect(m_obrazek, &bank::UObrazek::wybrano, this, &TFBank::EWyrazChange);
    connect(m_ui->LVWyrazy, &QTreeWidget::itemClicked, m_obrazek,
            &bank::UObrazek::PokazWyrazZamiastPodgladu);

    // A kept take changes the bank.
    connect(m_nagrywanie, &bank::UNagrywanie::zachowano, this, &TFBank::PoZachowaniu);

    // The synthesiser's fill-in: nothing records or plays while it works,
    // and the word changes wait for it.
    connect(m_ui->BUzupelnij, &QPushButton::clicked, m_uzupelnianie,
            &bank::UUzupelnianie::BUzupelnijClick);
    connect(m_ui->BAnuluj, &QPushButton::clicked, m_uzupelnianie,
            &bank::UUzupelnianie::BAnulujClick);
    // Both slots run before the fill-in goes on, in the order they are connected: first a
    // recording is ended, then playback is stopped.
    connect(m_uzupelnianie, &bank::UUzupelnianie::zaczyna, m_nagrywanie,
            &bank::UNagrywanie::ZakonczNagranie);
    connect(m_uzupelnianie, &bank::UUzupelnianie::zaczyna, m_nagrywanie,
            &bank::UNagrywanie::ZatrzymajOdtwarzanie);
    // The slot reads trwa() itself, so it serves both the start and the end of the work and needs
    // nothing from the signal.
    connect(m_uzupelnianie, &bank::UUzupelnianie::zajetosc, this, &TFBank::PrzyciskiZmian);
    connect(m_uzupelnianie, &bank::UUzupelnianie::zakonczono, this, &TFBank::Odswiez);

    // The word changes stop a recording and settle a take first, and show the
    // bank after.
    connect(m_ui->BZmienNazwe, &QPushButton::clicked, m_zmiany, &bank::UZmiany::BZmienNazweClick);
    // A renamed word may need new recordings, so the two helpers are linked both ways: UZmiany
    // asks for the fill-in here, and the connection below tells it when the named recordings have
    // been written.
    connect(m_zmiany, &bank::UZmiany::uzupelnij, m_uzupelnianie, &bank::UUzupelnianie::Uzupelnij);
    connect(m_uzupelnianie, &bank::UUzupelnianie::zapisanoNazwane, m_zmiany,
            &bank::UZmiany::PoUzupelnieniu);
    connect(m_ui->BZamienObrazek, &QPushButton::clicked, m_zmiany,
            &bank::UZmiany::BZamienObrazekClick);
    connect(m_ui->BUsun, &QPushButton::clicked, m_zmiany, &bank::UZmiany::BUsunClick);
    connect(m_ui->BCofnij, &QPushButton::clicked, m_zmiany, &bank::UZmiany::BCofnijClick);
    connect(m_zmiany, &bank::UZmiany::poZmianie, this, &TFBank::PoZmianie);
    // Nothing has been typed yet, so no signal has run the check. This call sets the first hint
    // and greys the add button.
    EWyrazChange();
}

// Defined here and not in the header because the unique_ptr members need complete types to
// destroy, and Ui::TFBank is complete where ui_ubank.h is included.
TFBank::~TFBank() = default;

void TFBank::Stan(const QString& tekst) {
    m_ui->LStan->setText(tekst);
}

// A waiting take is dropped here without a question, so the slots that open a bank go through
// MoznaOtworzycInny first. The path is made absolute before it is handed on, so the helpers and
// the remembered bank do not depend on the current directory.
void TFBank::OtworzBank(const QString& katalog) {
    m_nagrywanie->ZakonczNagranie();
    m_nagrywanie->PorzucProbe();
    m_katalog = QDir(katalog).absolutePath();
    bank::ZapamietajBank(m_katalog); // the editor opens it again when started from the menu
    // The changes to the bank open so far become final.
    m_zmiany->Otworz(m_katalog);
    // The recorder is given the change record of the bank being opened, so UZmiany::Otworz has to
    // run before this line.
    m_nagrywanie->UstawBank(m_katalog, m_zmiany->zmiany());
    m_uzupelnianie->UstawBank(m_katalog);
    m_ui->EKatalog->setText(QDir::toNativeSeparators(m_katalog));
    // A bank that cannot be written (the installed demo bank) is open for
    // viewing and listening; whatever would write it is greyed.
    m_tylkoOdczyt = !Zapisywalny(m_katalog);
    // The other buttons that write are set from the same flag in PrzyciskiWyrazow, PokazWyraz and
    // PrzyciskiZmian, which Odswiez runs below. The flag must therefore be settled before that
    // call.
    m_ui->BUzupelnij->setEnabled(!m_tylkoOdczyt);
    m_ui->GBNowy->setEnabled(!m_tylkoOdczyt);
    // This does not depend on m_tylkoOdczyt: removing a menu entry stays possible for a bank that
    // is open for viewing, as long as it is in the menu.
    m_ui->BUsunZMenu->setEnabled(bank::JestWMenu(m_katalog));
    // A bank only for viewing can still be sent on, never recorded into
    // (once it has a word: see PrzyciskiWyrazow).
    m_uwaga.clear();
    // Notes gather in m_uwaga, each starting with a space, so that they can follow one another or
    // another sentence; this is why the text is trimmed when it stands alone. Files left from undo
    // are asked about in a writable bank only, since both bringing them back and deleting them
    // change its folder.
    if (m_tylkoOdczyt)
        m_uwaga = QStringLiteral(" Ten bank jest tylko do odczytu (brak uprawnień do zapisu w jego "
                                 "folderze), więc otwarto go do oglądania: można przeglądać "
                                 "wyrazy i odsłuchiwać nagrania, ale nie zmieniać ich. Aby go "
                                 "zmieniać, skopiuj bank do swojego folderu i otwórz kopię.");
    else
        PozostawioneZmiany();
    // The search for waiting takes comes after the leftover folders are dealt with, so it sees the
    // bank as the parent's answers left it.
    m_uwaga += CzekajaceNagrania();
    Odswiez();
    // The count is valid only after Odswiez has filled the list from the bank just opened.
    if (!m_tylkoOdczyt && m_ui->LVWyrazy->topLevelItemCount() == 0)
        m_uwaga += u' ' + BezWyrazow();
    // The word field may still hold text from before. It is checked again, because both the search
    // for the same word and the add button depend on which bank is open.
    EWyrazChange();
    if (!m_uwaga.isEmpty())
        Stan(m_uwaga.trimmed());
}

// Files an editor took away for undo and never gave back: it was ended
// before its window closed. The parent chooses to bring them back or to
// let them go; either way nothing goes without a question.
void TFBank::PozostawioneZmiany() {
    // Two yes-or-no questions give three outcomes for each folder: yes restores it, no and then
    // yes deletes it, no twice leaves it for the next opening. A failed restore or delete puts its
    // reason into m_uwaga in place of the success text, and the loop goes on to the next folder.
    const QString tytul = QStringLiteral("Pliki sprzed niespodziewanego zamknięcia edytora");
    for (const QString& folder : bank::Pozostawione(m_katalog)) {
        QString blad;
        if (m_pytania.ask(
                QStringLiteral("W banku został folder %1 z plikami, które edytor odłożył przy "
                               "zmianach wyrazów, ale nie zdążył ich oddać ani usunąć, bo "
                               "został zamknięty niespodziewanie.\n\nPrzywrócić te pliki na "
                               "ich dawne miejsca (cofnąć tamte zmiany)?")
                    .arg(folder),
                tytul)) {
            m_uwaga += bank::PrzywrocPozostawione(m_katalog, folder, &blad)
                           ? QStringLiteral(" Przywrócono pliki z folderu %1.").arg(folder)
                           : u' ' + blad.simplified();
        } else if (m_pytania.ask(QStringLiteral("Usunąć na zawsze pliki z folderu %1? Tamte "
                                                "zmiany zostaną takie, jakie są.")
                                     .arg(folder),
                                 tytul)) {
            m_uwaga += bank::UsunPozostawione(m_katalog, folder, &blad)
                           ? QStringLiteral(" Usunięto folder %1.").arg(folder)
                           : u' ' + blad;
        } else {
            m_uwaga += QStringLiteral(" Folder %1 zostaje w banku; edytor zapyta o niego przy "
                                      "następnym otwarciu.")
                           .arg(folder);
        }
    }
}

// Takes the editor saved beside their recordings when it was told to end.
QString TFBank::CzekajaceNagrania() const {
    // The pattern picks names such as “kot (nowe nagranie).wav” or “kot (nowe nagranie 2).wav” and
    // passes over plain “kot.wav”. The folder is put before the name, because the same file name
    // can occur in more than one of the three folders.
    QStringList pliki;
    for (const QString& folder : {bank::Zasoby, bank::Sylaby, bank::Sylabizacja})
        for (const QString& nazwa : PlikiFolderu(QDir(m_katalog).filePath(folder),
                                                 QStringLiteral("* (nowe nagranie*).wav")))
            pliki << folder + u'/' + nazwa;
    if (pliki.isEmpty())
        return {};
    return QStringLiteral(" Nowe nagrania, których nie zdążono zachować, gdy edytor kończył pracę, "
                          "czekają w banku obok starych: %1. Odsłuchaj je i nagraj ponownie to, "
                          "co trzeba, a potem usuń te pliki.")
        .arg(pliki.join(QStringLiteral(", ")));
}

// The bank is read from the disk again and the whole list rebuilt, rather than single rows being
// patched. Other methods call this after anything that may have changed files, and it ends by
// showing the chosen word again.
void TFBank::Odswiez() {
    const QTreeWidgetItem* biezacy = m_ui->LVWyrazy->currentItem();
    // The choice is remembered as text, because clear() below destroys the items and the pointer
    // with them. A row number would not do either, as words may have been added or removed in
    // between.
    const QString wybrany = biezacy ? biezacy->text(0) : QString();
    // Row i of the list stands for m_stan.wyrazy[i], and PokazWyraz and WybranyRdzen look words up
    // by that index. Whoever replaces m_stan must rebuild the list in the same order, and sorting
    // the list alone would make them show the wrong word.
    m_stan = bank::Sprawdz(m_katalog);
    // A recording carried to a new division still says the old one.
    if (const bank::Zmiany* zmiany = m_zmiany->zmiany())
        for (const bank::Wyraz& w : std::as_const(m_stan.wyrazy))
            for (const bank::Plik& p : w.nagrania)
                if (const QString stary = zmiany->staryPodzial(p.sciezka);
                    !stary.isEmpty() && p.obecnosc == bank::Obecnosc::Jest)
                    m_stan.problemy.append(
                        {p.sciezka,
                         QStringLiteral("mówi dawny podział „%1”; nagraj je ponownie").arg(stary)});

    // Read once and passed to GlosNagrania for every recording, instead of being read again for
    // each.
    const bank::Glosy glosy = bank::CzytajGlosy(m_katalog);
    // Clearing the list and choosing an item would otherwise emit currentItemChanged and run
    // PokazWyraz on a half-built list. The blocker lasts until the method returns, so PokazWyraz
    // is called by hand at the end.
    const QSignalBlocker blokada(m_ui->LVWyrazy);
    m_ui->LVWyrazy->clear();
    QTreeWidgetItem* doWybrania = nullptr;
    for (const bank::Wyraz& w : std::as_const(m_stan.wyrazy)) {
        // Giving the list as parent appends the item and makes the list its owner, which keeps the
        // rows in the order of m_stan.wyrazy.
        auto* item = new QTreeWidgetItem(m_ui->LVWyrazy);
        item->setText(0, w.rdzen);
        // A word with a bad name shows just that: its columns for recordings and voice stay empty,
        // and PokazWyraz gives the reason in place of the rows.
        if (!w.poprawnaNazwa()) {
            item->setText(1, QStringLiteral("zła nazwa"));
            item->setForeground(1, KolorObecnosci(bank::Obecnosc::Zepsuty));
        } else {
            item->setText(1, OpisObecnosci(w.stanObrazka));
            item->setForeground(1, KolorObecnosci(w.stanObrazka));
            const auto jest = std::count_if(w.nagrania.begin(), w.nagrania.end(), [](auto& p) {
                return p.obecnosc == bank::Obecnosc::Jest;
            });
            // Three recordings present out of four read “3 z 4” in red; four of four turn green.
            item->setText(2, QStringLiteral("%1 z %2").arg(jest).arg(w.nagrania.size()));
            item->setForeground(2,
                                KolorObecnosci(jest == w.nagrania.size() ? bank::Obecnosc::Jest
                                                                         : bank::Obecnosc::Brak));
            // Whose voice the recordings there are.
            bool rodzica = false, syntezatora = false;
            // The conditional picks which of the two flags to set. Any voice other than Syntezator
            // counts as the parent's, KopiaWyrazu included, and recordings that are missing or
            // unreadable have no say.
            for (const bank::Plik& p : w.nagrania)
                if (p.obecnosc == bank::Obecnosc::Jest)
                    (bank::GlosNagrania(m_katalog, glosy, p.sciezka) == bank::Glos::Syntezator
                         ? syntezatora
                         : rodzica) = true;
            item->setText(3, rodzica && syntezatora ? QStringLiteral("Twój głos i syntezator")
                             : rodzica              ? bank::OpisGlosu(bank::Glos::Rodzic)
                             : syntezatora          ? bank::OpisGlosu(bank::Glos::Syntezator)
                                                    : QString());
            // Blue marks a word spoken by the synthesiser alone; a word with both voices keeps the
            // ordinary colour.
            if (syntezatora && !rodzica)
                item->setForeground(3, KolorSyntezatora);
        }
        if (w.rdzen == wybrany)
            doWybrania = item;
    }
    // When the word chosen before is gone, the first row is taken. In an empty list
    // topLevelItem(0) is null, so nothing is chosen and PokazWyraz leaves its panel empty.
    m_ui->LVWyrazy->setCurrentItem(doWybrania ? doWybrania : m_ui->LVWyrazy->topLevelItem(0));

    m_ui->LBProblemy->clear();
    for (const bank::Problem& p : std::as_const(m_stan.problemy))
        m_ui->LBProblemy->addItem(p.wiersz());
    m_ui->LProblemy->setText(
        m_stan.problemy.isEmpty()
            ? QStringLiteral("Bank jest kompletny i gotowy do użycia.")
            : QStringLiteral("Do poprawienia (%1):").arg(m_stan.problemy.size()));
    // Both calls read m_stan, so they come after it and the list are complete.
    PrzyciskiWyrazow();
    PokazWyraz();
}

QString TFBank::BezWyrazow() {
    return QStringLiteral("W banku nie ma jeszcze żadnego wyrazu. Dodaj pierwszy wyraz: wybierz "
                          "obrazek i wpisz wyraz z sylabami. Potem można nagrywać po kolei, "
                          "uruchomić program i dodać bank do menu.");
}

// What needs a word is greyed while the bank has none, and says why.
void TFBank::PrzyciskiWyrazow() {
    // Only a word with a proper name counts, so a bank in which every name is bad is treated here
    // as having no words.
    const bool saWyrazy = std::any_of(m_stan.wyrazy.cbegin(), m_stan.wyrazy.cend(),
                                      [](const bank::Wyraz& w) { return w.poprawnaNazwa(); });
    const bool otwarty = !m_katalog.isEmpty();
    // The reason is given only for an open bank without words. With no bank open the buttons are
    // grey too, but keep their ordinary tips.
    const QString powod = otwarty && !saWyrazy ? BezWyrazow() : QString();
    const std::pair<QPushButton*, QString> przyciski[] = {
        {m_ui->BUruchom, QStringLiteral("Uruchamia program MirovalPlus z wyrazami tego banku")},
        {m_ui->BMenu, QStringLiteral("Dodaje do menu programów pozycję, która uruchamia "
                                     "MirovalPlus z wyrazami tego banku")},
        {m_ui->BPoKolei, QStringLiteral("Edytor prosi o każdy wyraz, każdą sylabę i wyraz w "
                                        "sylabach, jedno po drugim")},
        {m_ui->BZapiszDoPliku, QStringLiteral("Zapisuje cały bank w jednym pliku .zip, który "
                                              "można wysłać albo przenieść na inny komputer")}};
    for (const auto& [przycisk, opis] : przyciski) {
        // Recording one by one also writes into the bank, so it needs a writable bank and no
        // fill-in at work. The other three need just an open bank with a word.
        const bool mozna =
            otwarty && saWyrazy &&
            (przycisk != m_ui->BPoKolei || (!m_tylkoOdczyt && !m_uzupelnianie->trwa()));
        przycisk->setEnabled(mozna);
        przycisk->setToolTip(powod.isEmpty() ? opis : powod);
    }
}

// The panel is built anew for the chosen row, with its state taken from m_stan. The buttons in the
// rows are destroyed here, so this must not run inside one of their own click handlers;
// PoZachowaniu puts its refresh off for that reason.
void TFBank::PokazWyraz() {
    // The recorder was given the button of the row being recorded, and that button is deleted just
    // below, so a recording must end first.
    m_nagrywanie->ZakonczNagranie();
    QGridLayout* siatka = m_ui->UkladNagran;
    // takeAt removes the layout item but deletes neither it nor its widget, so both are deleted
    // here. Taking index 0 until null comes back empties the grid whatever the number of rows.
    while (QLayoutItem* el = siatka->takeAt(0)) {
        delete el->widget();
        delete el;
    }
    m_ui->PObrazek->clear();
    m_ui->PNazwa->clear();
    m_obrazek->PokazWyrazZamiastPodgladu();
    // Called before the early returns, so the change buttons are set for an empty choice and a
    // badly named word too.
    PrzyciskiZmian();
    QTreeWidgetItem* item = m_ui->LVWyrazy->currentItem();
    // An index of -1 means that nothing is chosen. The upper bound guards the lookup in m_stan
    // should the list and the snapshot differ in length.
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
    // Each word starts from the full size again; otherwise a short word shown after a long one
    // would keep the small letters.
    czcionka.setPixelSize(m_ui->PNazwa->property("fontHeight").toInt());
    const QString napis = wyrazy::Wyraz(w.rdzen);
    // The letters shrink one pixel at a time until the word fits with 8 pixels to spare: from 40,
    // a word that first fits at 37 takes three steps. At 10 pixels it stops, even if the word is
    // still too wide.
    while (czcionka.pixelSize() > 10 &&
           QFontMetrics(czcionka).horizontalAdvance(napis) > m_ui->PNazwa->width() - 8)
        czcionka.setPixelSize(czcionka.pixelSize() - 1);
    m_ui->PNazwa->setFont(czcionka);
    m_ui->PNazwa->setText(napis);
    if (!w.poprawnaNazwa()) {
        // The picture and the name are already shown; the reason takes the place of the
        // recordings, and the method ends there because such a word gets no buttons.
        auto* powod = new QLabel(w.bladNazwy.simplified());
        powod->setWordWrap(true);
        siatka->addWidget(powod, 0, 0, 1, 4);
        return;
    }
    const bank::Glosy glosy = bank::CzytajGlosy(m_katalog);
    int wiersz = 0;
    for (const bank::Plik& p : w.nagrania) {
        // One line, never wrapped: a long name is cut short and shown whole
        // in its tip.
        const QString pelny = bank::OpisNagrania(p.sciezka);
        auto* opis = new QLabel;
        opis->setObjectName(QStringLiteral("LOpisNagrania%1").arg(wiersz));
        opis->setFixedWidth(m_szerokoscOpisu);
        opis->setText(opis->fontMetrics().elidedText(pelny, Qt::ElideMiddle, m_szerokoscOpisu));
        if (opis->text() != pelny)
            opis->setToolTip(pelny);
        // The change record can be null, and then no recording counts as carried over from an old
        // division.
        const QString stary =
            m_zmiany->zmiany() ? m_zmiany->zmiany()->staryPodzial(p.sciezka) : QString();
        const bool jest = p.obecnosc == bank::Obecnosc::Jest;
        // The old division matters only while the file is there to be heard; a missing recording
        // is simply reported as missing.
        const bool dawny = !stary.isEmpty() && jest;
        const bank::Glos glos = bank::GlosNagrania(m_katalog, glosy, p.sciezka);
        // The old division goes before the voice, since it means the recording must be made again.
        // A present recording otherwise shows whose voice it is, and one that is not usable shows
        // its state.
        auto* stan = new QLabel(dawny  ? QStringLiteral("dawny podział")
                                : jest ? bank::OpisGlosu(glos)
                                       : OpisObecnosci(p.obecnosc));
        stan->setObjectName(QStringLiteral("LStanNagrania%1").arg(wiersz));
        stan->setFixedWidth(m_szerokoscStanu);
        if (dawny)
            stan->setToolTip(QStringLiteral("To nagranie mówi dawny podział „%1”. Nagraj je "
                                            "ponownie.")
                                 .arg(stary));
        else if (jest && glos == bank::Glos::Syntezator)
            stan->setToolTip(QStringLiteral("To nagranie powiedział syntezator. Możesz nagrać je "
                                            "swoim głosem."));
        else if (jest && glos == bank::Glos::KopiaWyrazu)
            stan->setToolTip(QStringLiteral("Twoje nagranie całego wyrazu, użyte też tutaj."));
        QPalette paleta = stan->palette();
        // The colours follow the same precedence as the text: orange for an old division, blue for
        // the synthesiser, then green or red by presence.
        paleta.setColor(QPalette::WindowText, dawny ? QColor(190, 90, 0)
                                              : jest && glos == bank::Glos::Syntezator
                                                  ? KolorSyntezatora
                                                  : KolorObecnosci(p.obecnosc));
        stan->setPalette(paleta);
        auto* nagraj = new QPushButton(QStringLiteral("Nagraj"));
        nagraj->setObjectName(QStringLiteral("BNagraj%1").arg(wiersz));
        auto* odtworz = new QPushButton(QStringLiteral("Odtwórz"));
        odtworz->setObjectName(QStringLiteral("BOdtworz%1").arg(wiersz));
        auto* wczytaj = new QPushButton(QStringLiteral("Z pliku…"));
        wczytaj->setObjectName(QStringLiteral("BWczytaj%1").arg(wiersz));
        wczytaj->setToolTip(QStringLiteral("Wczytaj nagranie z pliku: z telefonu (M4A), MP3, OGG, "
                                           "FLAC albo WAV"));
        for (QPushButton* b : {nagraj, odtworz, wczytaj})
            b->setFixedWidth(m_szerokoscPrzycisku);
        // Playing needs a usable recording but no write permission, so it also works in a
        // read-only bank. Recording and loading need a writable bank but no recording.
        odtworz->setEnabled(jest);
        nagraj->setEnabled(!m_tylkoOdczyt);
        wczytaj->setEnabled(!m_tylkoOdczyt);
        // The handlers capture this copy and not p, which refers into m_stan: Odswiez replaces
        // that snapshot, and a reference kept in a handler would be left dangling.
        const QString sciezka = p.sciezka;
        connect(nagraj, &QPushButton::clicked, m_nagrywanie,
                [this, sciezka, nagraj] { m_nagrywanie->NagrajClick(sciezka, nagraj); });
        connect(odtworz, &QPushButton::clicked, m_nagrywanie,
                [this, sciezka] { m_nagrywanie->OdtworzClick(sciezka); });
        connect(wczytaj, &QPushButton::clicked, this,
                [this, sciezka] { WczytajZPlikuClick(sciezka); });
        siatka->addWidget(opis, wiersz, 0);
        siatka->addWidget(stan, wiersz, 1);
        siatka->addWidget(nagraj, wiersz, 2);
        siatka->addWidget(odtworz, wiersz, 3);
        siatka->addWidget(wczytaj, wiersz, 4);
        // Each row gets the height the scroll area was sized with in the constructor, so six rows
        // fill it exactly.
        siatka->setRowMinimumHeight(wiersz, m_wysokoscWiersza);
        ++wiersz;
    }
    // The rows start at the top, however few: nothing moves under the pointer.
    m_ui->SANagrania->verticalScrollBar()->setValue(0);
}

// Opening another bank drops a take still waiting: the parent settles it first.
bool TFBank::MoznaOtworzycInny() {
    // False means that the take is not settled, and the caller must leave the open bank as it is.
    return m_nagrywanie->RozstrzygnijProbe(QStringLiteral("przed otwarciem innego banku"));
}

void TFBank::BOtworzClick() {
    // Asked before the folder dialog, because OtworzBank at the end drops a waiting take without a
    // question.
    if (!MoznaOtworzycInny())
        return;
    const QString katalog = m_pytania.askFolder(QStringLiteral("Otwórz bank wyrazów"), m_katalog);
    if (katalog.isEmpty())
        return;
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir())
        Stan(QStringLiteral("W tym folderze nie ma folderu Zasoby: to nie jest bank wyrazów."));
    OtworzBank(katalog);
}

void TFBank::BNowyClick() {
    if (!MoznaOtworzycInny())
        return;
    const QString katalog =
        m_pytania.askFolder(QStringLiteral("Wybierz pusty folder na nowy bank"), m_katalog);
    if (katalog.isEmpty())
        return;
    QString blad;
    // On failure the reason is shown and the method ends, so the bank open so far stays open.
    if (!bank::UtworzBank(katalog, &blad)) {
        Stan(blad);
        return;
    }
    OtworzBank(katalog);
    // OtworzBank has already put its notes in the status line, and this text replaces them, so
    // m_uwaga is added again. Its leading space makes it follow on: “Utworzono nowy bank. W banku
    // nie ma jeszcze żadnego wyrazu…”.
    Stan(QStringLiteral("Utworzono nowy bank.") + m_uwaga);
}

void TFBank::WczytajZPlikuClick(const QString& sciezka) {
    // Loading puts a new recording in the recorder's hands, so a take still waiting there is
    // settled before the file is even asked for.
    if (!m_nagrywanie->RozstrzygnijProbe(QStringLiteral("przed wczytaniem nagrania z pliku")))
        return;
    const QString plik = m_pytania.askOpenFile(
        QStringLiteral("Wczytaj nagranie z pliku: %1").arg(bank::OpisNagrania(sciezka)),
        QStringLiteral("Nagrania (%1)").arg(bank::WzorceNagran().join(u' ')));
    // An empty name means that the dialog was cancelled, and nothing is changed.
    if (!plik.isEmpty())
        m_nagrywanie->WczytajZPliku(sciezka, plik);
}

void TFBank::BZapiszDoPlikuClick() {
    if (m_katalog.isEmpty())
        return;
    // A recording still running is ended first, so that none is under way while the bank's files
    // are being read.
    m_nagrywanie->ZakonczNagranie();
    // The suggested name comes from the bank's folder: a bank in “zwierzeta” is offered as
    // zwierzeta.zip in the home folder.
    QString plik = m_pytania.askSaveFile(
        QStringLiteral("Zapisz bank do pliku"), QStringLiteral("Bank wyrazów (*.zip)"),
        QDir::home().filePath(QFileInfo(m_katalog).fileName() + QStringLiteral(".zip")));
    if (plik.isEmpty())
        return;
    // A typed “bank” becomes “bank.zip”, which is a different file from the one the dialog was
    // answered for. If that file exists, it needs a question of its own. An ending such as “.ZIP”
    // is accepted as it is.
    if (!plik.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        plik += QStringLiteral(".zip");
        if (QFileInfo::exists(plik) &&
            !m_pytania.ask(QStringLiteral("Plik %1 już jest. Zastąpić go?")
                               .arg(QDir::toNativeSeparators(plik)),
                           QStringLiteral("Zapisz bank do pliku")))
            return;
    }
    const bank::WynikArchiwum w = bank::ZapiszBankDoPliku(m_katalog, plik);
    if (!w.udalo) {
        Stan(w.blad);
        return;
    }
    QString tekst = QStringLiteral("Zapisano cały bank do pliku %1 (plików: %2). Ten jeden plik "
                                   "można wysłać albo skopiować na pendrive.")
                        .arg(QDir::toNativeSeparators(plik))
                        .arg(w.pliki);
    // Files can be left out even when saving succeeds, so they are named in the message and not
    // treated as an error.
    if (!w.pominiete.isEmpty())
        tekst += QStringLiteral(" Pominięto: ") + w.pominiete.join(QStringLiteral("; "));
    Stan(tekst);
}

void TFBank::BOtworzZPlikuClick() {
    if (!MoznaOtworzycInny())
        return;
    const QString plik = m_pytania.askOpenFile(QStringLiteral("Otwórz bank z pliku"),
                                               QStringLiteral("Bank wyrazów (*.zip)"));
    if (plik.isEmpty())
        return;
    // The dialog starts in the folder that holds the archive.
    const QString wybrany =
        m_pytania.askFolder(QStringLiteral("Wybierz folder, do którego rozpakować bank"),
                            QFileInfo(plik).absolutePath());
    if (wybrany.isEmpty())
        return;
    // A folder with something in it gets a new folder for the bank inside.
    const QString katalog = bank::MiejsceNaBank(wybrany, plik);
    // The archive is unpacked before the open bank is touched. If it fails, the reason is shown
    // and the bank open so far stays in place.
    const bank::WynikArchiwum w = bank::OtworzBankZPliku(plik, katalog);
    if (!w.udalo) {
        Stan(w.blad);
        return;
    }
    OtworzBank(katalog);
    QString tekst = QStringLiteral("Rozpakowano bank z pliku %1 do folderu %2 i otwarto go.")
                        .arg(QFileInfo(plik).fileName(), QDir::toNativeSeparators(katalog));
    if (!w.pominiete.isEmpty())
        tekst += QStringLiteral(" Pominięto: ") + w.pominiete.join(QStringLiteral("; "));
    Stan(tekst);
}

void TFBank::BPoKoleiClick() {
    if (m_katalog.isEmpty())
        return;
    if (!m_nagrywanie->RozstrzygnijProbe(QStringLiteral("przed nagrywaniem po kolei")))
        return;
    // Settling the take does not cover a recording being played, so playback is stopped separately
    // before the other window opens.
    m_nagrywanie->ZatrzymajOdtwarzanie();
    auto* okno = new bank::UNagrywaniePoKolei(this, m_katalog, m_stan, m_zmiany->zmiany());
    // The window deletes itself after closing, so nothing here keeps or frees it. It blocks this
    // window while open, but show() returns at once, and the result is therefore handled in the
    // finished signal.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowModality(Qt::WindowModal);
    // The signal comes while the dialog still exists, so its list of saved recordings can be read
    // here. The bank is shown anew first, since the dialog may have added files.
    connect(okno, &QDialog::finished, this, [this, okno] {
        Odswiez();
        Stan(okno->zapisane().isEmpty()
                 ? QStringLiteral("Nagrywanie po kolei: nic nie zapisano.")
                 : QStringLiteral("Nagrywanie po kolei: zapisano nagrań: %1. Można to cofnąć.")
                       .arg(okno->zapisane().size()));
    });
    okno->show();
}

// The bank's folder typed or pasted into the field.
void TFBank::EKatalogEnter() {
    const QString wpisany = m_ui->EKatalog->text().trimmed();
    if (wpisany.isEmpty())
        return;
    // For “~/banki” mid(1) drops the tilde and keeps the slash, giving the home folder followed by
    // “/banki”. A tilde in any other position is taken literally.
    const QString katalog = QDir::fromNativeSeparators(
        wpisany.startsWith(QStringLiteral("~/")) ? QDir::homePath() + wpisany.mid(1) : wpisany);
    // The folder is checked before MoznaOtworzycInny, so a mistyped path does not make the parent
    // decide about a waiting take.
    const QFileInfo info(katalog);
    // Whatever was typed, the bank open so far stays open.
    const QString nadal = m_katalog.isEmpty() ? QString()
                                              : QStringLiteral(" Otwarty jest nadal bank %1.")
                                                    .arg(QDir::toNativeSeparators(m_katalog));
    // The field shows the bank that is open, not a folder that was refused.
    if (!info.isDir()) {
        // With no bank open m_katalog is empty, and so the field is emptied.
        m_ui->EKatalog->setText(QDir::toNativeSeparators(m_katalog));
        Stan(QStringLiteral("Nie ma takiego folderu: %1. Sprawdź, czy folder jest dobrze wpisany.")
                 .arg(wpisany) +
             nadal);
        return;
    }
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir()) {
        m_ui->EKatalog->setText(QDir::toNativeSeparators(m_katalog));
        Stan(QStringLiteral("W folderze %1 nie ma folderu Zasoby: to nie jest bank wyrazów.")
                 .arg(wpisany) +
             nadal);
        return;
    }
    if (!MoznaOtworzycInny())
        return;
    OtworzBank(katalog);
    // As in BNowyClick, this text replaces what OtworzBank wrote, so its notes are added again.
    Stan(QStringLiteral("Otwarto bank %1.").arg(QDir::toNativeSeparators(m_katalog)) + m_uwaga);
}

// The helpers get this through callbacks and so ask for the word at the moment they need it. It is
// empty when nothing is chosen, and it relies on the rows matching m_stan.wyrazy.
QString TFBank::WybranyRdzen() const {
    QTreeWidgetItem* item = m_ui->LVWyrazy->currentItem();
    const int i = item ? m_ui->LVWyrazy->indexOfTopLevelItem(item) : -1;
    return i >= 0 && i < m_stan.wyrazy.size() ? m_stan.wyrazy[i].rdzen : QString();
}

void TFBank::EWyrazChange() {
    // An accented letter can arrive as one character or as a letter with a separate accent.
    // Composing it makes “ó” compare equal however it was typed.
    const QString wyraz = m_ui->EWyraz->text().normalized(QString::NormalizationForm_C);
    // An empty reason means that the word is good, and the bank is searched only then. With
    // “ban-an” in the bank, “ba-nan” is refused here with advice to rename; the same division,
    // even in other letter case, is not refused by this check.
    QString powod = bank::OcenWpisanyWyraz(wyraz);
    // The same word under another division would stand in the bank twice.
    if (const QString inny = powod.isEmpty() && !m_katalog.isEmpty()
                                 ? bank::ObrazekWyrazu(m_katalog, wyraz)
                                 : QString();
        !inny.isEmpty() &&
        QString::compare(wyrazy::RdzenZNazwy(inny).normalized(QString::NormalizationForm_C), wyraz,
                         Qt::CaseInsensitive) != 0)
        powod = QStringLiteral("Bank ma już ten wyraz: „%1”. Aby zmienić jego podział, wybierz go "
                               "na liście i naciśnij „Zmień nazwę…”.")
                    .arg(wyrazy::RdzenZNazwy(inny));
    // A hint while nothing is typed, green for a good name, red with the reason.
    QPalette paleta = palette();
    // The colour is set on a fresh copy of the window's palette, so an empty field goes back to
    // the ordinary text colour.
    if (!m_ui->EWyraz->text().isEmpty())
        paleta.setColor(QPalette::WindowText,
                        powod.isEmpty() ? QColor(0, 110, 0) : QColor(170, 0, 0));
    m_ui->LPowod->setPalette(paleta);
    // For an empty field the text from OcenWpisanyWyraz serves as the hint. A reason is put on one
    // line, and a good word shows the name its picture will get: “ba-nan” gives Zasoby/ba-nan.jpg.
    if (m_ui->EWyraz->text().isEmpty())
        m_ui->LPowod->setText(powod);
    else if (!powod.isEmpty())
        m_ui->LPowod->setText(powod.simplified());
    else
        m_ui->LPowod->setText(QStringLiteral("Obrazek zostanie zapisany jako Zasoby/%1.jpg, "
                                             "sylaby: %2.")
                                  .arg(wyraz, wyrazy::Sylaby(wyraz).join(QStringLiteral(", "))));
    // The three conditions change in different places, so this method also runs when a picture is
    // chosen and when a bank is opened, not just on typing.
    m_ui->BDodaj->setEnabled(powod.isEmpty() && !m_obrazek->obrazekNowego().isEmpty() &&
                             !m_katalog.isEmpty());
}

void TFBank::BDodajClick() {
    // Enter in the field arrives here even while the button is grey, so the conditions set in
    // EWyrazChange are enforced by this check.
    if (!m_ui->BDodaj->isEnabled())
        return;
    // A word of several syllables typed whole would be one tile for the child.
    QString wpisany = m_ui->EWyraz->text().normalized(QString::NormalizationForm_C);
    // An empty answer means there is nothing to confirm, and the word is added as typed.
    if (const QString podzial = bank::PodzialDoPotwierdzenia(wpisany); !podzial.isEmpty()) {
        const int wybor = m_pytania.askChoice(
            QStringLiteral("Dodaj wyraz"),
            QStringLiteral("Wyraz „%1” wpisano bez podziału na sylaby, więc dziecko zobaczy go "
                           "jako jedną sylabę.\n\nPodział na sylaby: %2")
                .arg(wpisany, podzial),
            {QStringLiteral("Dodaj jako %1").arg(podzial), QStringLiteral("Dodaj bez podziału")});
        // The result is the index of the chosen answer: 0 takes the suggested division, 1 keeps
        // the word as typed, and a negative value means that no answer was chosen, so nothing is
        // added.
        if (wybor < 0) {
            Stan(QStringLiteral("Nie dodano wyrazu „%1”.").arg(wpisany));
            return;
        }
        if (wybor == 0)
            wpisany = podzial;
    }
    QString blad;
    // An empty path signals failure. The picture and the typed word are then left alone, so the
    // parent can correct them and try again.
    const QString obrazek = bank::DodajWyraz(m_katalog, m_obrazek->obrazekNowego(), wpisany, &blad);
    if (obrazek.isEmpty()) {
        Stan(blad.simplified());
        return;
    }
    // The name is taken from the file that was written and not from the field, so the search in
    // the list below uses the name the bank really has.
    const QString rdzen = wyrazy::RdzenZNazwy(QFileInfo(obrazek).fileName());
    // The picture is forgotten before the field is cleared, because clearing runs EWyrazChange,
    // which then finds neither and greys the add button.
    m_obrazek->ZapomnijObrazekNowego();
    m_ui->EWyraz->clear();
    Odswiez();
    // Odswiez keeps the earlier choice, so the new word is looked up and chosen separately.
    // Signals are no longer blocked here, and the choice shows its panel.
    const auto znalezione = m_ui->LVWyrazy->findItems(rdzen, Qt::MatchExactly);
    if (!znalezione.isEmpty())
        m_ui->LVWyrazy->setCurrentItem(znalezione.first());
    Stan(QStringLiteral("Dodano „%1”. Nagraj wyraz i sylaby albo uzupełnij je głosem syntezatora.")
             .arg(rdzen));
}

void TFBank::closeEvent(QCloseEvent* event) {
    // A take still waiting is kept or the window stays open; told to end,
    // the editor keeps it beside its recording instead.
    if (!m_naSygnal &&
        !m_nagrywanie->RozstrzygnijProbe(QStringLiteral("przed zamknięciem edytora"))) {
        event->ignore();
        return;
    }
    // Work is stopped only after the question is settled, since up to that point the parent may
    // still keep the window open.
    m_uzupelnianie->BAnulujClick();
    m_nagrywanie->ZakonczNagranie();
    m_nagrywanie->ZatrzymajOdtwarzanie();
    event->accept();
}

// Ends the editor without asking anything. The flag must be set before close(), as closeEvent
// would otherwise ask about the take. The returned text tells the caller what became of a waiting
// take and is empty when there was none.
QString TFBank::ZamknijNaSygnal() {
    m_naSygnal = true;
    m_nagrywanie->ZakonczNagranie();
    // Read after the recording has ended, which may itself leave a take waiting, and before
    // ZachowajObok deals with it. Otherwise a failed save could not be told from having had
    // nothing to save.
    const bool czekala = m_nagrywanie->probaCzeka();
    const QString obok = m_nagrywanie->ZachowajObok();
    close();
    if (!obok.isEmpty())
        return QStringLiteral("Nowe nagranie, którego nie zdążono zachować, zapisano w banku %1 "
                              "jako %2 (obok starego, które zostało bez zmian).")
            .arg(QDir::toNativeSeparators(m_katalog), obok);
    // A take was waiting but no file name came back, so saving it failed.
    if (czekala)
        return QStringLiteral("Nie udało się zapisać nowego nagrania, które czekało na "
                              "„Zachowaj”.");
    return {};
}

void TFBank::BUruchomClick() {
    QString blad;
    // The program's path is worked out from the folder the editor itself runs from, here and for
    // the menu entry alike.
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
        Stan(QStringLiteral("Dodano do menu programów pozycję „MirovalPlus: %1”.")
                 .arg(QFileInfo(m_katalog).fileName()));
    // The menu is asked again instead of success being assumed, so the button is right after a
    // failure too.
    m_ui->BUsunZMenu->setEnabled(bank::JestWMenu(m_katalog));
}

void TFBank::BUsunZMenuClick() {
    QString blad;
    if (bank::UsunZMenu(m_katalog, &blad))
        Stan(QStringLiteral("Usunięto z menu programów pozycję „MirovalPlus: %1”.")
                 .arg(QFileInfo(m_katalog).fileName()));
    else
        Stan(blad);
    m_ui->BUsunZMenu->setEnabled(bank::JestWMenu(m_katalog));
}

bool TFBank::WybierzObrazekNowego(const QString& plik) {
    return m_obrazek->WybierzObrazekNowego(plik);
}

void TFBank::PrzyciskiZmian() {
    // Word changes are greyed both while the fill-in writes recordings and for a bank that cannot
    // be written.
    m_zmiany->PrzyciskiZmian(m_uzupelnianie->trwa() || m_tylkoOdczyt);
}

// After a change: the list again, the word it concerns chosen, and what happened.
void TFBank::PoZmianie(bool udalo, const QString& tekst, const QString& rdzen) {
    // A take still waiting was made for a name that may be gone now.
    if (udalo)
        m_nagrywanie->PorzucProbe();
    // The list is rebuilt after a failure too, so it shows what is really in the folder.
    Odswiez();
    // After a rename the old name is no longer in the list and Odswiez has fallen back to the
    // first row, so the word is found again by the name passed in.
    if (udalo && !rdzen.isEmpty()) {
        const auto znalezione = m_ui->LVWyrazy->findItems(rdzen, Qt::MatchExactly);
        if (!znalezione.isEmpty())
            m_ui->LVWyrazy->setCurrentItem(znalezione.first());
    }
    // Deleting the last word empties the list, and the usual message is then followed by advice on
    // how to begin.
    if (udalo && m_ui->LVWyrazy->topLevelItemCount() == 0)
        Stan(tekst + u' ' + BezWyrazow());
    else
        Stan(udalo ? tekst : tekst.simplified());
}

void TFBank::PoZachowaniu(const QString& sciezka, double sekundy) {
    // The rows are rebuilt after the button's handler, not inside it; what
    // comes next (a change the take was kept for) may say more.
    Stan(QStringLiteral("Zapisano: %1 (%2 s).")
             .arg(bank::OpisNagrania(sciezka))
             .arg(sekundy, 0, 'f', 1));
    // A zero timer runs the refresh once control is back in the event loop, when the button that
    // caused this may be deleted. With the window as receiver, the call is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, this, &TFBank::Odswiez);
}
