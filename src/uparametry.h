// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class TFParametry;
}

// The settings window. Its controls are the settings: the main window reads
// them when it needs them, and some of them act on the main window at once.
class TFParametry : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate, which points the word list at
    // the working directory's "Zasoby" and checks the names there once.
    explicit TFParametry(Platform platform, QWidget* parent = nullptr);
    ~TFParametry() override;

    Ui::TFParametry& ui() { return *m_ui; }

    // Checks every picture name of the main window's list; tells the user about
    // the first bad one. Returns the validity flag, with the bad name in blednaNazwa.
    bool SprawdzPoprawnoscZasobow(QString& blednaNazwa);

    void DEKatalogChange();
    void BOKClick();
    void BDomyslneClick();

    // Appearance of the word and the tiles.
    void RBMaroonClick(QObject* sender);
    void RBDefaultClick(QObject* sender);
    void RBSmallClick(QObject* sender);
    void UstawCzcionke(int rozmiar, const QString& nazwa);
    // Applies the selected letter size again: the word is shown whole and
    // the row laid out afresh.
    void PonowRozmiarLiter();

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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void pokazWyrazCaly(); // shows the whole word in place of the tile row
    // The last step of a folder change: tells about a folder without
    // pictures, or checks the names (which tells about a bad one).
    void SprawdzKatalog(bool zKomunikatemBraku);

    Platform m_platform;
    std::unique_ptr<Ui::TFParametry> m_ui;

    bool KatalogZmieniony = false;
    int LiczbaObrazkow = 0;
    bool NazwyPoprawne = true;
    QString BlednaNazwa;
    // Runs the last step of a typed change once the typing has stopped.
    QTimer m_koniecPisania;
};
