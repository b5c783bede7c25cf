// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uzmiany.h"

#include "ui_ubank.h"
#include "unagrywanie.h"
#include "uobrazek.h"
#include "upytania.h"
#include "wyrazy.h"
#include "zasoby.h"
#include "zmiany.h"

#include <utility>

namespace bank {

// Runs the four changes a user can make to a word in the bank: rename, picture swap, deletion and
// undo. Each click handler takes the chosen word or the undo state, lets m_przed call the change
// off, asks its questions if it has any, and only then has m_zmiany alter the bank. The outcome
// leaves through poZmianie, while answers that stop a change early go to m_stan or end silently.
// Otworz must come first, since without m_zmiany the handlers do nothing. A rename may also emit
// uzupelnij, and PoUzupelnieniu later ties the resulting recordings to that rename.
UZmiany::UZmiany(QObject& okno, Ui::TFBank& ui, MessageService& pytania, UObrazek& obrazek,
                 std::function<QString()> wybrany, std::function<bool(const QString&)> przed,
                 std::function<void(const QString&)> stan)
    : QObject(&okno)
    , m_ui(ui)
    , m_pytania(pytania)
    , m_obrazek(obrazek)
    , m_wybrany(std::move(wybrany))
    , m_przed(std::move(przed))
    , m_stan(std::move(stan)) {
    // With the Ignored policy the layout disregards the width of the button's text, so the minimum
    // set below is what keeps it readable. The 16 pixels added here are the same 16 that
    // PrzyciskiZmian subtracts before eliding.
    m_ui.BCofnij->setSizePolicy(QSizePolicy::Ignored, m_ui.BCofnij->sizePolicy().verticalPolicy());
    m_ui.BCofnij->setMinimumWidth(
        m_ui.BCofnij->fontMetrics().horizontalAdvance(QStringLiteral("Cofnij usunięcie")) + 16);
}

// Defaulted here because the header only forward-declares Zmiany, and unique_ptr needs the
// complete type to delete it.
UZmiany::~UZmiany() = default;

void UZmiany::Otworz(const QString& katalog) {
    // The old object is destroyed before the new one is built. Assignment alone would construct
    // the new one first, while the earlier changes were still not final, which matters if the same
    // directory is opened again.
    m_zmiany.reset();
    m_zmiany = std::make_unique<Zmiany>(katalog);
    m_czekaNaUzupelnienie = false;
}

// Before Otworz, or while busy, wolny is false and neither m_wybrany nor m_zmiany is called.
void UZmiany::PrzyciskiZmian(bool zajety) {
    const bool wolny = m_zmiany && !zajety;
    const bool wybrany = wolny && !m_wybrany().isEmpty();
    for (QPushButton* b : {m_ui.BZmienNazwe, m_ui.BZamienObrazek, m_ui.BUsun})
        b->setEnabled(wybrany);
    // Undo needs no chosen word, only a change to take back.
    const bool cofnij = wolny && m_zmiany->moznaCofnac();
    m_ui.BCofnij->setEnabled(cofnij);
    // The whole description in the tooltip; on the button as much as fits,
    // so that a long word never widens the window.
    const QString opis = cofnij ? m_zmiany->opisCofniecia() : QStringLiteral("Cofnij");
    m_ui.BCofnij->setToolTip(opis);
    // qMax covers a button whose current width is below its minimum: with a minimum of 120 and a
    // width of 100, the text gets 104 pixels.
    m_ui.BCofnij->setText(m_ui.BCofnij->fontMetrics().elidedText(
        opis, Qt::ElideRight, qMax(m_ui.BCofnij->minimumWidth(), m_ui.BCofnij->width()) - 16));
}

void UZmiany::BZmienNazweClick() {
    const QString rdzen = m_wybrany();
    // m_przed stands last, so it runs only when there is a word and an open bank to change.
    if (rdzen.isEmpty() || !m_zmiany || !m_przed(QStringLiteral("przed zmianą nazwy")))
        return;
    // The word as it is divided now; the division is suggested under the
    // field as for a new word.
    const QString nowy = m_pytania
                             .askText(QStringLiteral("Zmień nazwę wyrazu"),
                                      QStringLiteral("Nowa nazwa wyrazu „%1”, z sylabami "
                                                     "rozdzielonymi myślnikami (np. po-dusz-ka):")
                                          .arg(rdzen),
                                      rdzen)
                             .trimmed()
                             .normalized(QString::NormalizationForm_C);
    // The answer was put in composed Unicode form above, so an accented letter typed as letter
    // plus combining mark does not count as a new name by itself.
    if (nowy.isEmpty() || nowy == rdzen)
        return;
    // Another word: its recordings would say the old one. The parent chooses
    // what happens to them before anything moves.
    enum { Nagram, Syntezator, Zostaw };
    // -1 means the question was not asked; it equals none of the enum's values, so the branches on
    // wybor below are all skipped.
    int wybor = -1;
    // A difference of case alone does not make another word, so such a rename asks nothing about
    // recordings.
    const bool inneLitery = wyrazy::Wyraz(rdzen).toLower() != wyrazy::Wyraz(nowy).toLower();
    if (inneLitery && OcenWpisanyWyraz(nowy).isEmpty()) {
        const QStringList stare = m_zmiany->nagraniaStaregoWyrazu(rdzen, nowy);
        QString pytanie = QStringLiteral("„%1” to inny wyraz niż „%2”, więc nagrania starego "
                                         "wyrazu nie przejdą na nową nazwę: dziecko "
                                         "słyszałoby stary wyraz.")
                              .arg(wyrazy::Wyraz(nowy), wyrazy::Wyraz(rdzen));
        QStringList opisy;
        for (const QString& n : stare)
            opisy << OpisNagraniaWLiscie(n);
        if (!stare.isEmpty())
            pytanie += QStringLiteral(" Edytor odłoży nagrania starego wyrazu (można to cofnąć): "
                                      "%1.")
                           .arg(opisy.join(QStringLiteral(", ")));
        pytanie += QStringLiteral("\n\nCo zrobić z nagraniami nowego wyrazu?");
        // The answer is compared with the enum, so these labels must stay in the order Nagram,
        // Syntezator, Zostaw.
        wybor =
            m_pytania.askChoice(QStringLiteral("Zmień nazwę wyrazu"), pytanie,
                                {QStringLiteral("Nagram je"), QStringLiteral("Nagraj syntezatorem"),
                                 QStringLiteral("Zostaw brakujące")});
        if (wybor < 0) {
            m_stan(QStringLiteral("Nazwa wyrazu „%1” została bez zmian.").arg(rdzen));
            return;
        }
    }
    QString blad;
    if (!m_zmiany->zmienNazwe(rdzen, nowy, &blad)) {
        emit poZmianie(false, blad, nowy);
        return;
    }
    QString tekst =
        QStringLiteral("Zmieniono nazwę „%1” na „%2”. Można to cofnąć.").arg(rdzen, nowy);
    // Looked up as the program finds them, so that a recording saved in
    // another form of the same letters is not taken for a missing one.
    QStringList brakujace, opisyBrakujacych;
    // A path can be found missing more than once; it is listed once, and both lists grow together.
    for (const Plik& p : ZnalezioneNagrania(m_zmiany->katalog(), nowy))
        if (p.obecnosc == Obecnosc::Brak && !brakujace.contains(p.sciezka)) {
            brakujace << p.sciezka;
            opisyBrakujacych << OpisNagraniaWLiscie(p.sciezka);
        }
    // Checked whatever wybor is, and only after the rename has succeeded.
    for (const Plik& p : NagraniaWyrazu(nowy))
        if (const QString stary = m_zmiany->staryPodzial(p.sciezka); !stary.isEmpty())
            tekst += QStringLiteral(" %1 mówi jeszcze dawny podział „%2”: nagraj to ponownie.")
                         .arg(OpisNagrania(p.sciezka), stary);
    if (wybor == Nagram && !brakujace.isEmpty())
        tekst += QStringLiteral(" Nagraj teraz to, czego brakuje: %1.")
                     .arg(opisyBrakujacych.join(QStringLiteral(", ")));
    else if (wybor == Zostaw && !brakujace.isEmpty())
        tekst +=
            QStringLiteral(" Brakuje nagrań: %1.").arg(opisyBrakujacych.join(QStringLiteral(", ")));
    emit poZmianie(true, tekst, nowy);
    if (wybor == Syntezator && !brakujace.isEmpty()) {
        // Set after poZmianie, because a slot that reopened the bank would clear it, and before
        // uzupelnij, because a directly connected slot could report back before emit returns.
        m_czekaNaUzupelnienie = true;
        emit uzupelnij(brakujace);
    }
}

void UZmiany::PoUzupelnieniu(const QStringList& zapisane) {
    // exchange comes first, so the flag drops even without an open bank, and a fill-in that no
    // rename asked for is ignored. The recordings join the latest change, so no other change may
    // come between the rename and this call.
    if (std::exchange(m_czekaNaUzupelnienie, false) && m_zmiany)
        m_zmiany->dolaczDoOstatniej(zapisane);
}

void UZmiany::BZamienObrazekClick() {
    const QString rdzen = m_wybrany();
    if (rdzen.isEmpty() || !m_zmiany || !m_przed(QStringLiteral("przed zamianą obrazka")))
        return;
    const QString plik = m_pytania.askOpenFile(
        QStringLiteral("Wybierz nowy obrazek wyrazu „%1”").arg(rdzen), FiltrObrazkow());
    if (plik.isEmpty())
        return;
    QString blad;
    if (!m_obrazek.PokazPodglad(
            plik,
            QStringLiteral("Nowy obrazek wyrazu „%1”, tak jak zobaczy go dziecko.").arg(rdzen),
            &blad)) {
        // simplified() folds line breaks and repeated spaces into single spaces for the status
        // text.
        m_stan(blad.simplified());
        return;
    }
    QString pytanie =
        QStringLiteral("Zamienić obrazek wyrazu „%1” na pokazany? Nagrania zostaną bez zmian.")
            .arg(rdzen);
    // Read after PokazPodglad, so that the warning concerns the picture being previewed.
    if (const QString ostrzezenie = m_obrazek.ostrzezenie(); !ostrzezenie.isEmpty())
        pytanie += u'\n' + ostrzezenie;
    const bool tak = m_pytania.ask(pytanie, QStringLiteral("Zamień obrazek"));
    // The new word's picture, if one was chosen, is shown again next time.
    m_obrazek.PrzywrocObrazekNowego();
    if (!tak) {
        m_obrazek.PokazWyrazZamiastPodgladu();
        m_stan(QStringLiteral("Obrazek wyrazu „%1” został bez zmian.").arg(rdzen));
        return;
    }
    const bool udalo = m_zmiany->zamienObrazek(rdzen, plik, &blad);
    emit poZmianie(
        udalo,
        udalo ? QStringLiteral("Zamieniono obrazek wyrazu „%1”. Można to cofnąć.").arg(rdzen)
              : blad,
        rdzen);
}

void UZmiany::BUsunClick() {
    const QString rdzen = m_wybrany();
    if (rdzen.isEmpty() || !m_zmiany || !m_przed(QStringLiteral("przed usunięciem wyrazu")))
        return;
    if (!m_pytania.ask(m_zmiany->pytanieOUsuniecie(rdzen), QStringLiteral("Usuń wyraz"))) {
        m_stan(QStringLiteral("Nic nie usunięto."));
        return;
    }
    QString blad;
    const bool udalo = m_zmiany->usun(rdzen, &blad);
    // The empty last argument leaves no word to choose afterwards.
    emit poZmianie(udalo,
                   udalo ? QStringLiteral("Usunięto „%1”. Można to cofnąć.").arg(rdzen) : blad, {});
}

void UZmiany::BCofnijClick() {
    if (!m_zmiany || !m_zmiany->moznaCofnac() || !m_przed(QStringLiteral("przed cofnięciem")))
        return;
    // Both values are read before cofnij, which changes what the next undo would be.
    const QString opis = m_zmiany->opisCofniecia();
    // The list then shows the word the undo brought back or changed.
    const QString wyraz = m_zmiany->wyrazCofniecia();
    QString blad;
    const bool udalo = m_zmiany->cofnij(&blad);
    // Drops the 7 characters of "Cofnij ", so "Cofnij usunięcie" is reported as "Cofnięto
    // usunięcie."; a description without that prefix is used whole.
    const QString cofniete = opis.startsWith(QStringLiteral("Cofnij ")) ? opis.mid(7) : opis;
    emit poZmianie(udalo, udalo ? QStringLiteral("Cofnięto %1.").arg(cofniete) : blad, wyraz);
}

} // namespace bank
