// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uuzupelnianie.h"

#include "glosy.h"

#include "mowa.h"
#include "ui_ubank.h"

namespace bank {

// Runs one pass of the speech synthesiser at a time and shows it in the window. Uzupelnij starts
// the worker and locks the controls, the worker's progress signals move the bar, and its final
// signal unlocks them and reports the result through m_stan. m_uzupelniacz is set only while a
// pass runs, which is how a second start is refused.
UUzupelnianie::UUzupelnianie(QObject& okno, Ui::TFBank& ui,
                             std::function<void(const QString&)> stan)
    : QObject(&okno)
    , m_ui(ui)
    , m_stan(std::move(stan)) {}

// An empty list names no recordings, so zapisanoNazwane is not emitted at the end of this pass.
void UUzupelnianie::BUzupelnijClick() {
    Uzupelnij({});
}

void UUzupelnianie::Uzupelnij(const QStringList& tylko) {
    if (m_uzupelniacz)
        return;
    emit zaczyna();
    auto* uzupelniacz = new Uzupelniacz(m_katalog, WymowaDemo(), tylko, this);
    connect(uzupelniacz, &Uzupelniacz::postep, this, &UUzupelnianie::UzupelnianiePostep);
    connect(uzupelniacz, &Uzupelniacz::zakonczone, this, &UUzupelnianie::UzupelnianieKoniec);
    QString blad;
    if (!uzupelniacz->zacznij(&blad)) {
        delete uzupelniacz;
        m_stan(blad);
        return;
    }
    m_uzupelniacz = uzupelniacz;
    m_nazwane = !tylko.isEmpty();
    m_ui.PBPostep->setRange(0, int(uzupelniacz->wszystkie()));
    m_ui.PBPostep->setValue(0);
    Zajety(true);
    m_stan(QStringLiteral("Syntezator mowy nagrywa brakujące nagrania (%1)…")
               .arg(uzupelniacz->wszystkie()));
}

void UUzupelnianie::UzupelnianiePostep(qsizetype gotowe, qsizetype wszystkie,
                                       const QString& sciezka) {
    m_ui.PBPostep->setValue(int(gotowe));
    m_stan(QStringLiteral("Syntezator mowy: %1 z %2 (%3)")
               .arg(gotowe)
               .arg(wszystkie)
               .arg(OpisNagraniaWLiscie(sciezka)));
}

void UUzupelnianie::UzupelnianieKoniec() {
    // Cleared before any signal goes out, so a slot that answers zakonczono can already start
    // another pass.
    Uzupelniacz* uzupelniacz = std::exchange(m_uzupelniacz, nullptr);
    if (!uzupelniacz)
        return;
    // Deletion waits for the event loop: the worker is still emitting its signal, and its results
    // are read below.
    uzupelniacz->deleteLater();
    Zajety(false);
    if (m_nazwane)
        emit zapisanoNazwane(uzupelniacz->zapisane());
    emit zakonczono();
    const qsizetype zapisane = uzupelniacz->zapisane().size();
    // "Przerwano" appears only for a cancelled pass without errors; otherwise the count comes
    // first and any errors follow it.
    QString tekst =
        uzupelniacz->anulowane() && uzupelniacz->bledy().isEmpty()
            ? QStringLiteral("Przerwano. Zapisano nagrań: %1; reszty nie zaczęto.").arg(zapisane)
            : QStringLiteral("Zapisano nagrań: %1.").arg(zapisane);
    if (!uzupelniacz->bledy().isEmpty())
        tekst +=
            QStringLiteral(" Nie udało się: ") + uzupelniacz->bledy().join(QStringLiteral("; "));
    m_stan(tekst);
}

void UUzupelnianie::BAnulujClick() {
    // Only asks the worker to stop; the controls stay locked until UzupelnianieKoniec runs.
    if (m_uzupelniacz)
        m_uzupelniacz->anuluj();
}

// While the synthesiser works, the bank is not changed by anything else.
void UUzupelnianie::Zajety(bool zajety) {
    m_ui.PBPostep->setVisible(zajety);
    m_ui.BAnuluj->setVisible(zajety);
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui.BUzupelnij), static_cast<QWidget*>(m_ui.BOtworz),
          static_cast<QWidget*>(m_ui.BNowy), static_cast<QWidget*>(m_ui.GBNowy),
          static_cast<QWidget*>(m_ui.GBNagrania), static_cast<QWidget*>(m_ui.EKatalog),
          static_cast<QWidget*>(m_ui.BPoKolei), static_cast<QWidget*>(m_ui.BZapiszDoPliku),
          static_cast<QWidget*>(m_ui.BOtworzZPliku)})
        w->setEnabled(!zajety);
    emit zajetosc(zajety);
}

} // namespace bank
