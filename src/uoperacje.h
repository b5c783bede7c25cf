// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "oknozagadek.h"
#include "platform/core/handler.h"
#include "platform/core/timer.h"
#include "platform/gui/services.h"
#include "ruchsylab.h"
#include "uparametry.h"
#include "ustawienia.h"
#include "wiersz.h"
#include "zamrozenie.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TFOperacje;
}
class FileListBox;
class Hints;
class Lapka;
class Panel;
class Pokaz;
class QAction;
class Sylabizacja;
class TFOprogramie;
class TLista;
class TMediaPlayerSki;
class WierszSylab;

// The exercise window: the picture, the word panel with its row of syllable
// tiles, the navigation buttons, the word list and the timers that pace the
// speech. Its handlers keep their names here; the tile row (wiersz.h), the
// syllable run (sylabizacja.h), the demonstration (pokaz.h), the input
// freeze (zamrozenie.h) and the hand pointer (lapka.h) do their work in
// units of their own.
class TFOperacje : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window from its description and runs FormCreate, which may
    // end the program (the caller checks the platform's process control). The
    // window reads the settings from ustawienia and follows their changes.
    TFOperacje(Platform platform, UstawieniaProgramu& ustawienia, QWidget* parent = nullptr);
    ~TFOperacje() override;

    Ui::TFOperacje& ui() { return *m_ui; }
    // The settings, for the windows this one opens.
    UstawieniaProgramu& ustawienia() { return m_ustawienia; }
    // The word list, whose names the settings window checks.
    FileListBox& listaObrazkow();
    // The bank of the folder chosen: the word list shows it, the steps take
    // their words from it, the puzzles open on it. The word on screen keeps
    // the bank it came from until the next word is presented.
    void UstawBank(const BankWyrazow& bank);
    const BankWyrazow& bank() const { return m_bank; }
    const BankWyrazow& bankWyrazu() const { return m_bankWyrazu; }
    // The settings and the about window, made after this one: the window
    // opens both from its menu, checks the names through the settings window
    // and follows its folder choice from now on.
    // The settings window, and what makes the About window when it is
    // first needed.
    void ustawOkna(TFParametry* parametry, std::function<TFOprogramie*()> tworzenieOprogramie);
    // The About window, made at the first call.
    TFOprogramie& oprogramie();

    void FormShow();

    // The word display. Tiles are numbered 1 to 10; 11 is the hidden spare.
    Panel* PanelSylaby(int i) const;
    void PrzygotujNowyWyraz();
    void WyswietlWyraz(const QString& rdzen);
    void WypelnijSylaby(const QString& rdzen, qint16& liczba, qint16 odstep);
    void RozstawSylaby(qint16 odstep);
    void DopasujRamke();
    QString RdzenNazwy() const;
    void ZaznaczSylabe(Panel* p);
    void OdznaczSylabe(Panel* p);
    void Wysrodkuj(QWidget* c);
    // Centres the tile row under the word panel, keeping it inside the
    // window where it fits.
    void WysrodkujWiersz();
    void PokazLiczbeWyrazow(int liczba);
    // The letters of the word and the tiles, and the row, word and buttons
    // laid out for them.
    void UstawCzcionke(int rozmiar, const QString& nazwa);
    // The letters' family and size of the settings applied again: the word is
    // shown whole and its row laid out afresh.
    void PonowRozmiarLiter();

    // Presenting a word and stepping between words.
    void WyswietlajObrazek(const QString& nazwaPliku);
    void BDalejClick();
    void BWsteczClick();
    void FileListBox1Click();

    // The button lock.
    void BlokujKlawisze();
    void OdBlokujKlawisze();
    void Timer1Timer();
    void TimerOpozniaczTimer();

    // The tile motion, the input freeze and the busy pointer.
    void TimerSylabyTimer();
    void OdlaczZdarzenia();
    void PodlaczZdarzenia();
    void UstawKursorCzekania();
    void PrzywrocKursory();
    // Which press handler the row and the tiles get: with the tiles never
    // spread, a press on a tile only moves the highlight.
    void UstawObslugeNacisniec(bool bezRozsuwania);

    // The child's clicks on the word, the tiles and the replay button, and
    // the hand pointer.
    void PNazwaClick();
    void P01Click(QObject* sender);
    void PWidokMouseDown(QObject* sender);
    void SylabaMouseDown(QObject* sender);
    void BGrajAgainClick();
    void FormClick();
    bool LapkaNaPierwszejSylabie();
    void PrzeniesLapkeNaSylabe();
    void PrzeniesLapkeNaWyraz();

    // Merging the row into the word, and the word spoken in syllables.
    void BScalajClick();
    void TimerGrajPoScaleniuTimer();
    void BSylabujClick();
    void TSylabujTimer();
    void TZagrajSylwSylabowaniuTimer();
    void ZagrajSylabe(qint16 numer);

    // The step-by-step demonstration: the word whole, its tiles, the spread,
    // each syllable lit and spoken, the slide-together, the word spoken.
    void BAnimacjaClick();
    void TAnimacja0Timer();
    void TAnimacja1Timer();
    void TAnimacja2Timer();
    void TAnimacja2aTimer();
    void TAnimacja3Timer();
    void TAnimacja4Timer();
    void TAnimacja5Timer();

    void WylaczPodpowiedzi();

    // The puzzle window, opened on this window's bank; this window stays as
    // it is behind it.
    void ZagadkiClick();
    OknoZagadek* oknoZagadek() const { return m_zagadki; }
    // What makes the puzzle window at the first "zagadki".
    void ustawTworzenieZagadek(TworzenieOknaZagadek tworzenie) {
        m_tworzenieZagadek = std::move(tworzenie);
    }

    qint16 liczbaSylab() const { return m_wiersz->liczba(); }
    bool sylabyZsuniete() const { return SylabyZsuniete; }
    // The picture folder of the word on screen, ending with a separator.
    QString katalogZasobow() const { return m_bankWyrazu.katalogObrazkow(); }
    bool animacjaTrwa() const;
    bool pierwszaPodpowiedz() const { return PierwszaPodpowiedz; }
    bool moznaWstecz() const { return MoznaWstecz; }
    bool jestDzwiekWyrazu() const { return JestDzwiekWyrazu; }
    TLista& listaWyrazow() { return *ListaWyrazow; }
    TMediaPlayerSki& odtwarzacz() { return *Odtwarzacz; }
    Hints& hints() { return *m_hints; }
    // The window's timers by their names, for tests and benchmarks.
    Timer& timer(const char* name);
    const RuchSylab& ruch() const { return m_wiersz->ruch(); }
    qint16 numerSylaby() const;
    bool sylabizacjaTrwa() const;
    QPoint pozycjaKursora() const { return PozycjaKursora; }
    // The click handler of a menu item, detached while an animation runs.
    const Handler& obslugaMenu(const QAction* pozycja) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FormCreate();
    void ustawTimery();
    // Every handler that the input freeze detaches, with what attaches it.
    QList<Zamrozenie::Obsluga> obslugi();
    // The handlers that the stored window description binds, which the end
    // of an animation binds again.
    void podlaczZdarzeniaOkna();
    // The input frozen for a reason, and given back when no reason is left.
    void zamroz(Zamrozenie::Powod powod);
    void odmroz(Zamrozenie::Powod powod);
    // Starts the tile motion that a starter has prepared.
    void uruchomRuch();
    // The last step of the demonstration.
    void koniecPokazu();
    // Plays a recording at once through the player, when the file is there.
    bool zagrajJesliJest(const QString& sciezka);
    QString sciezkaWyrazu() const;
    // What a change of the settings shows on this window.
    void UstawieniaZmienione(const Ustawienia& w, Ustawienia::Pola co);
    void UstawKolorLiter(const Ustawienia::Rgb& kolor);
    void pokazWyrazCaly(); // shows the whole word in place of the tile row
    // The tile motion's timer, which the row owns.
    Timer& TimerSylaby();
    void ParametryClick();
    void OProgramieClick();
    // One step through the sorted list, 1 forward and 0 back, and the word it reaches.
    void KrokAlfabetyczny(qint32 kierunek);

    Platform m_platform;
    UstawieniaProgramu& m_ustawienia;
    std::unique_ptr<Ui::TFOperacje> m_ui;
    TFParametry* m_parametry = nullptr;
    TFOprogramie* m_oprogramie = nullptr;
    std::function<TFOprogramie*()> m_tworzenieOprogramie;
    OknoZagadek* m_zagadki = nullptr;
    TworzenieOknaZagadek m_tworzenieZagadek;
    Hints* m_hints = nullptr;
    std::unique_ptr<TLista> ListaWyrazow;
    std::unique_ptr<TMediaPlayerSki> Odtwarzacz;
    Handler m_parametryClick;
    Handler m_oProgramieClick;
    Handler m_zagadkiClick;
    std::unique_ptr<WierszSylab> m_wiersz;
    std::unique_ptr<Sylabizacja> m_sylabizacja;
    std::unique_ptr<Pokaz> m_pokaz;
    std::unique_ptr<Zamrozenie> m_zamrozenie;
    std::unique_ptr<Lapka> m_lapka;

    Timer Timer1{1500, this};
    Timer TimerOpozniacz{750, this};
    Timer TimerGrajPoScaleniu{500, this};

    bool PierwszaPodpowiedz = false;
    bool SylabyZsuniete = false;
    bool MoznaWstecz = true;
    bool JestDzwiekWyrazu = false;
    bool m_gumkiPodlaczone = false;
    bool m_bezRozsuwania = false; // presses never spread the tiles
    BankWyrazow m_bank;
    BankWyrazow m_bankWyrazu;
    QPoint PozycjaKursora;
};
