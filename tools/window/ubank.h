// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "nagrywanie.h"
#include "zasoby.h"

#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFBank;
}
class QLabel;
class QPushButton;
class QStackedWidget;
namespace bank {
class Uzupelniacz;
class UMiernikPoziomu;
class UPodglad;
class UPodpowiedzSylab;
class Zmiany;
} // namespace bank

// The bank editor's window: a bank's words with what each has and lacks, the
// recordings of the chosen word (record, play back, record again), a new word
// from a picture and its divided name, and the synthesised missing recordings.
// A word can be renamed, given another picture or deleted; each change asks
// once and can be undone until the window closes. Every question and file
// choice goes through the virtual functions below, which tests answer.
class TFBank : public QWidget {
    Q_OBJECT
public:
    explicit TFBank(QWidget* parent = nullptr);
    ~TFBank() override;

    void OtworzBank(const QString& katalog);
    // A picture chosen for a new word (as "Wybierz obrazek…" or a drop does):
    // shown as the program will show it; false with the reason when unreadable.
    bool WybierzObrazekNowego(const QString& plik);

protected:
    void closeEvent(QCloseEvent* event) override;

    // The dialogs; an empty answer (or false) is "Anuluj".
    virtual QString PytajOKatalog(const QString& tytul, const QString& start);
    virtual QString PytajOObrazek(const QString& tytul);
    virtual QString PytajOTekst(const QString& tytul, const QString& etykieta,
                                const QString& tekst);
    virtual bool Pytaj(const QString& tytul, const QString& pytanie);

private:
    void Odswiez();
    void PokazWyraz();
    void BOtworzClick();
    void BNowyClick();
    void BObrazekClick();
    void EWyrazChange();
    void BDodajClick();
    void BUzupelnijClick();
    void UzupelnianiePostep(qsizetype gotowe, qsizetype wszystkie, const QString& sciezka);
    void UzupelnianieKoniec();
    void BAnulujClick();
    void BUruchomClick();
    void BMenuClick();
    void Zajety(bool zajety);
    void NagrajClick(const QString& sciezka, QPushButton* przycisk);
    void OdtworzClick(const QString& sciezka);
    void TimerNagraniaTimer();
    void ZakonczNagranie();
    void Stan(const QString& tekst);
    void EKatalogEnter();
    QString WybranyRdzen() const;
    void PokazPodglad(const QString& opis);
    void PokazWyrazZamiastPodgladu();
    void BZmienNazweClick();
    void BZamienObrazekClick();
    void BUsunClick();
    void BCofnijClick();
    void PoZmianie(bool udalo, const QString& blad, const QString& tekst, const QString& rdzen);
    void PrzyciskiZmian();
    void BZachowajClick();
    void BOdrzucClick();
    void BOdsluchajClick();
    void NowaProbaCzeka(bool czeka);

    std::unique_ptr<Ui::TFBank> m_ui;
    QString m_katalog;
    bank::StanBanku m_stan;
    QString m_obrazek; // the picture chosen for a new word
    bank::Nagrywarka m_nagrywarka;
    bank::Glosnik m_glosnik;
    QString m_nagrywane; // the recording being made, relative to the bank
    QPushButton* m_przyciskNagrania = nullptr;
    QTimer m_timerNagrania;
    bank::Uzupelniacz* m_uzupelniacz = nullptr; // while the synthesiser fills the bank in
    // The changes to the open bank that can be undone; destroying it makes
    // them final.
    std::unique_ptr<bank::Zmiany> m_zmiany;
    bank::UPodpowiedzSylab* m_podpowiedz = nullptr;
    QStackedWidget* m_strony = nullptr; // the chosen word, or a picture's preview
    QWidget* m_stronaPodgladu = nullptr;
    QLabel* m_opisPodgladu = nullptr;
    bank::UPodglad* m_podglad = nullptr;
    bank::UMiernikPoziomu* m_miernik = nullptr;
    // A new take waits for "Zachowaj" or "Odrzuć"; the old one stays till then.
    bank::Probki m_nowaProba;
    QString m_sciezkaNowejProby;
    QPushButton* m_bZachowaj = nullptr;
    QPushButton* m_bOdrzuc = nullptr;
    QPushButton* m_bOdsluchaj = nullptr;
};
