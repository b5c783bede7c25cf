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
class QPushButton;
namespace bank {
class Uzupelniacz;
}

// The bank editor's window: a bank's words with what each has and lacks, the
// recordings of the chosen word (record, play back, record again), a new word
// from a picture and its divided name, and the synthesised missing recordings.
class TFBank : public QWidget {
    Q_OBJECT
public:
    explicit TFBank(QWidget* parent = nullptr);
    ~TFBank() override;

    void OtworzBank(const QString& katalog);

protected:
    void closeEvent(QCloseEvent* event) override;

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
};
