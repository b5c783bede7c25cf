// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/services.h"
#include "ustawienia.h"

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class TFParametry;
}
class FileListBox;
class QAbstractButton;

// The settings window: its controls edit the program's settings value
// (ustawienia.h), and follow it when it changes. Every window reads the value
// and is told of its changes by its owner, never by these controls. The window
// also points the word list at the chosen folder and checks its names.
class TFParametry : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate, which counts the pictures of
    // the word list (pointed at the working directory's "Zasoby") once. The
    // window opens beside its parent.
    TFParametry(Platform platform, UstawieniaProgramu& ustawienia, FileListBox& listaObrazkow,
                QWidget* parent = nullptr);
    ~TFParametry() override;

    Ui::TFParametry& ui() { return *m_ui; }

    // Checks every picture name of the main window's list; tells the user about
    // the first bad one. Returns the validity flag, with the bad name in blednaNazwa.
    bool SprawdzPoprawnoscZasobow(QString& blednaNazwa);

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
    // The folder in the word list changed; it has this many pictures.
    void katalogWybrany(int liczbaObrazkow);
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
    FileListBox& m_lista;

    bool KatalogZmieniony = false;
    int LiczbaObrazkow = 0;
    bool NazwyPoprawne = true;
    QString BlednaNazwa;
    // Runs the last step of a typed change once the typing has stopped.
    QTimer m_koniecPisania;
};
