// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "upytania.h"
#include "zasoby.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TFBank;
}
namespace bank {
class UNagrywanie;
class UObrazek;
class UPodpowiedzSylab;
class UUzupelnianie;
class UZmiany;
} // namespace bank

// The bank editor's window: a bank's words with what each has and lacks, the
// recordings of the chosen word (record, play back, record again), a new word
// from a picture and its divided name, and the synthesised missing recordings.
// A word can be renamed, given another picture or deleted; each change asks
// once and can be undone until the window closes.
// The window shows the bank and wires the units that do the work: the
// recordings with their takes and level (unagrywanie.h), the synthesiser's
// fill-in (uuzupelnianie.h), the word changes with undo (uzmiany.h) and the
// picture with its preview and drop (uobrazek.h).
class TFBank : public QWidget {
    Q_OBJECT
public:
    // Every question and file choice goes through `pytania` (tests answer
    // them); without one, the window asks with the editor's dialogs.
    explicit TFBank(MessageService* pytania = nullptr, QWidget* parent = nullptr);
    ~TFBank() override;

    void OtworzBank(const QString& katalog);
    // A picture chosen for a new word (as "Wybierz obrazek…" or a drop does):
    // shown as the program will show it; false with the reason when unreadable.
    bool WybierzObrazekNowego(const QString& plik);
    // The editor is told to end (SIGTERM, SIGINT): the window closes as its
    // close button closes it, without a question; a take still waiting is
    // saved beside its recording. What the parent should be told, or empty.
    QString ZamknijNaSygnal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Odswiez();
    void PokazWyraz();
    void BOtworzClick();
    void BNowyClick();
    void EWyrazChange();
    void BDodajClick();
    void BUruchomClick();
    void BMenuClick();
    void BUsunZMenuClick();
    void Stan(const QString& tekst);
    void EKatalogEnter();
    QString WybranyRdzen() const;
    void PrzyciskiZmian();
    void PrzyciskiWyrazow();
    static QString BezWyrazow();
    void PoZmianie(bool udalo, const QString& tekst, const QString& rdzen);
    void PoZachowaniu(const QString& sciezka, double sekundy);
    void WczytajZPlikuClick(const QString& sciezka);
    void BZapiszDoPlikuClick();
    void BOtworzZPlikuClick();
    void BPoKoleiClick();
    bool MoznaOtworzycInny();
    void PozostawioneZmiany();
    QString CzekajaceNagrania() const;

    std::unique_ptr<MessageService> m_wlasnePytania; // when none was given
    MessageService& m_pytania;
    std::unique_ptr<Ui::TFBank> m_ui;
    QString m_katalog;
    bool m_tylkoOdczyt = false; // the bank is open for viewing: it cannot be written
    bool m_naSygnal = false;    // the window closes because the editor is told to end
    QString m_uwaga;            // what the parent is told about the bank just opened
    bank::StanBanku m_stan;
    bank::UPodpowiedzSylab* m_podpowiedz = nullptr;
    bank::UObrazek* m_obrazek = nullptr;
    bank::UNagrywanie* m_nagrywanie = nullptr;
    bank::UUzupelnianie* m_uzupelnianie = nullptr;
    bank::UZmiany* m_zmiany = nullptr;
    // The recordings panel's measures, from the window's letters.
    int m_szerokoscOpisu = 0;
    int m_szerokoscStanu = 0;
    int m_szerokoscPrzycisku = 0;
    int m_wysokoscWiersza = 0;
};
