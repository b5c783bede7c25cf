// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uobrazek.h"

#include "ui_ubank.h"
#include "upodglad.h"
#include "upuszczanie.h"
#include "upytania.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bank {

// okno becomes the parent and so owns this object; ui and pytania are kept as references and must
// outlive it.
UObrazek::UObrazek(QWidget& okno, Ui::TFBank& ui, MessageService& pytania,
                   std::function<void(const QString&)> stan)
    : QObject(&okno)
    , m_ui(ui)
    , m_pytania(pytania)
    , m_stan(std::move(stan)) {
    // A chosen picture is shown in the word's place, as the program will show it.
    m_stronaPodgladu = new QWidget;
    m_stronaPodgladu->setObjectName(QStringLiteral("PStronaPodgladu"));
    auto* ukladPodgladu = new QVBoxLayout(m_stronaPodgladu);
    ukladPodgladu->setContentsMargins(0, 0, 0, 0);
    m_opisPodgladu = new QLabel;
    m_opisPodgladu->setObjectName(QStringLiteral("LOpisPodgladu"));
    m_opisPodgladu->setWordWrap(true);
    // The label's text does not set the width: a long description wraps instead of widening the
    // window.
    m_opisPodgladu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_podglad = new UPodglad;
    m_podglad->setObjectName(QStringLiteral("UPodglad"));
    ukladPodgladu->addWidget(m_opisPodgladu);
    ukladPodgladu->addWidget(m_podglad, 1, Qt::AlignHCenter | Qt::AlignTop);
    m_ui.SWyraz->addWidget(m_stronaPodgladu);
    // Index 0 is the word's page. The preview is added after the existing pages, so that index
    // stays valid.
    m_ui.SWyraz->setCurrentIndex(0);

    // A picture dragged onto the window is the new word's picture.
    connect(new UpuszczanieObrazka(&okno), &UpuszczanieObrazka::upuszczono, this,
            &UObrazek::WybierzObrazekNowego);
}

void UObrazek::BObrazekClick() {
    const QString plik =
        m_pytania.askOpenFile(QStringLiteral("Wybierz obrazek nowego wyrazu"), FiltrObrazkow());
    // An empty name means the dialog was cancelled, and the earlier choice stays.
    if (!plik.isEmpty())
        WybierzObrazekNowego(plik);
}

bool UObrazek::WybierzObrazekNowego(const QString& plik) {
    QString blad;
    // The preview is tried before anything is stored, so an unreadable file leaves the earlier
    // picture and its label chosen.
    if (!PokazPodglad(plik,
                      QStringLiteral("Obrazek nowego wyrazu, tak jak zobaczy go dziecko. "
                                     "Wpisz wyraz poniżej i kliknij „Dodaj wyraz”."),
                      &blad)) {
        m_stan(blad.simplified());
        return false;
    }
    m_obrazek = plik;
    m_ui.LPlikObrazka->setText(QFileInfo(plik).fileName());
    // A picture that is too small is still accepted; the warning just takes the place of the
    // confirmation.
    m_stan(m_podglad->zaMaly()
               ? m_podglad->ostrzezenie()
               : QStringLiteral("Wybrano obrazek %1.").arg(QFileInfo(plik).fileName()));
    emit wybrano();
    return true;
}

void UObrazek::ZapomnijObrazekNowego() {
    m_obrazek.clear();
    m_ui.LPlikObrazka->setText(QStringLiteral("(nie wybrano obrazka)"));
}

bool UObrazek::PokazPodglad(const QString& plik, const QString& opis, QString* blad) {
    // The page is switched only after the picture loads; on failure the window stays on the page
    // it was showing.
    if (!m_podglad->pokaz(plik, blad))
        return false;
    PokazStrone(opis);
    return true;
}

QString UObrazek::ostrzezenie() const {
    return m_podglad->zaMaly() ? m_podglad->ostrzezenie() : QString();
}

// Only the preview's content changes, not the visible page. A failure to load the picture again is
// not reported.
void UObrazek::PrzywrocObrazekNowego() {
    m_podglad->wyczysc();
    if (!m_obrazek.isEmpty())
        m_podglad->pokaz(m_obrazek);
}

void UObrazek::PokazStrone(const QString& opis) {
    m_opisPodgladu->setText(opis);
    m_ui.SWyraz->setCurrentWidget(m_stronaPodgladu);
}

// The chosen picture is not forgotten, only its page is hidden.
void UObrazek::PokazWyrazZamiastPodgladu() {
    m_ui.SWyraz->setCurrentIndex(0);
}

} // namespace bank
