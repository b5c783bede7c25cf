// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "platform/gui/services.h"
#include "ustawienia.h"
#include "wyrazy.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TFParametry;
}
class ListaPlikow;
class QAbstractButton;

// The settings window: its controls edit the program's settings value
// (ustawienia.h), and follow it when it changes. Every window reads the value
// and is told of its changes by its owner, never by these controls. The window
// also reads the bank of the chosen folder, hands it on, and checks its
// names in the main window's word list.
class TFParametry : public QDialog {
    Q_OBJECT
public:
    // What is told of each change of the folder field, with the bank of the
    // new folder: the word list shows it from then on.
    using BankWybrany = std::function<void(const BankWyrazow& bank)>;
    // Reads the bank of a folder, with its recordings in katalogNagran
    // (BankWyrazow::Wczytaj unless the program reads the first one ahead).
    using Wczytywanie =
        std::function<BankWyrazow(const QString& katalog, const QString& katalogNagran)>;

    // Builds the window and runs FormCreate, which reads the bank of the
    // working directory's "Zasoby" once. listaObrazkow is the word list that
    // shows the bank (told through bankWybrany) and whose names the check
    // walks. A bank's recordings of syllables and of words in syllables are
    // looked up in the working directory of the moment the window is made.
    // The window opens beside its parent.
    TFParametry(Platform platform, UstawieniaProgramu& ustawienia, ListaPlikow& listaObrazkow,
                BankWybrany bankWybrany, QWidget* parent = nullptr, Wczytywanie wczytaj = {});
    ~TFParametry() override;

    Ui::TFParametry& ui() { return *m_ui; }

    // Checks every picture name of the main window's list; tells the user about
    // the first bad one. Returns the validity flag, with the bad name in blednaNazwa.
    // The names of a bank already checked are not walked again: the list's
    // selection and the message are as the walk left them.
    bool SprawdzPoprawnoscZasobow(QString& blednaNazwa);

    // The bank of the folder in the folder field.
    const BankWyrazow& bank() const { return m_bank; }

    void DEKatalogChange();
    void BOKClick();
    void BDomyslneClick();

    // Appearance of the word and the tiles: the choice of the sender, one of
    // the group's radio buttons, goes into the settings.
    void RBMaroonClick(QObject* sender);
    void RBDefaultClick(QObject* sender);
    void RBSmallClick(QObject* sender);

    void CBWielokrotChange();
    void CBListaChange();
    void CBNoPicturesChange();
    void CBAnimacjaChange();
    void CBSylabujChange();
    void CBNoExpandChange();

    int liczbaObrazkow() const { return LiczbaObrazkow; }
    bool katalogZmieniony() const { return KatalogZmieniony; }
    bool nazwyPoprawne() const { return NazwyPoprawne; }
    QString blednaNazwa() const { return BlednaNazwa; }

    // The folder that holds the pictures at start-up and after "Wartości domyśne".
    static QString DomyslnyKatalog();

    // How long the folder field waits after a typed key before it tells
    // about a folder without pictures or checks the names.
    static constexpr int KoniecPisaniaMs = 800;
    bool czekaNaKoniecPisania() const { return m_koniecPisania.isActive(); }

signals:
    // OK took a new folder whose names are right: the next word is shown.
    void katalogPrzyjety();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // The last step of a folder change: tells about a folder without
    // pictures, or checks the names (which tells about a bad one).
    void SprawdzKatalog(bool zKomunikatemBraku);
    // The controls brought to the settings named in co, without running their
    // handlers: the settings were changed already.
    void PokazUstawienia(const Ustawienia& w, Ustawienia::Pola co);
    // The check box's state goes into the settings as the option.
    void ZapiszOpcje(bool Ustawienia::*opcja, const QAbstractButton* pole);

    Platform m_platform;
    UstawieniaProgramu& m_ustawienia;
    std::unique_ptr<Ui::TFParametry> m_ui;
    ListaPlikow& m_lista;
    BankWybrany m_bankWybrany;
    Wczytywanie m_wczytaj;
    // Where the recordings of syllables and of words in syllables are found.
    QString m_katalogNagran;
    BankWyrazow m_bank;
    // The bank whose names were checked last, and what the check found.
    BankWyrazow m_sprawdzony;
    WynikSprawdzenia m_wynikSprawdzenia;
    bool m_jestWynik = false;

    bool KatalogZmieniony = false;
    int LiczbaObrazkow = 0;
    bool NazwyPoprawne = true;
    QString BlednaNazwa;
    // Runs the last step of a typed change once the typing has stopped.
    QTimer m_koniecPisania;
};
