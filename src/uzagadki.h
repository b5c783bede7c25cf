// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "kolejkakrokow.h"
#include "oknozagadek.h"
#include "platform/core/timer.h"
#include "platform/gui/services.h"
#include "ruchsylab.h"
#include "ustawienia.h"
#include "zagadki/runda.h"
#include "zagadki/widokzagadki.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TFZagadki;
}
class Button;
class Panel;
class QFrame;
class QLabel;
class QMouseEvent;
class QPropertyAnimation;
class PictureBox;
class TMediaPlayerSki;
class WierszSylab;
namespace zagadki {
class Rekord;
}
namespace klasa {
class Uczen;
}

// The puzzle window: the child's name chosen from big buttons, three
// puzzles chosen with three big picture buttons, a round of tasks and its
// stars. It reads the bank the main window shows, speaks through the sound
// service and keeps every answer in the record it is given. What a task asks,
// whether an answer is right and what is kept of it are the round's
// (zagadki/runda.h): the window draws the task and forwards the clicks.
class TFZagadki : public QDialog, public OknoZagadek {
    Q_OBJECT
public:
    using Zagadka = zagadki::Zagadka;

    // The pause after a right answer before the next task.
    static constexpr int PrzerwaMs = 900;
    // A laid word is said half a second after its row closes, and never
    // sooner than this after its last syllable has stopped sounding.
    static constexpr int PoScaleniuMs = 500;
    static constexpr int PoSylabieMs = 300;
    // How long "Postępy" is held before it opens.
    static constexpr int PrzytrzymanieMs = 2000;
    // The ticks of a tile's slide into its slot, or back to its place, on the
    // row's 20 ms timer.
    static constexpr int TaktyKlocka = PrzelotKlocka::Takty;

    // Where a tile let go over the page lands, its rectangle and the slots'
    // in the page's coordinates: the slot nearest to the tile's centre among
    // the empty ones (from `pierwszePuste` on, numbered from 1), when the tile
    // touches it or comes within half a slot's height of it; 0 when none.
    static int GniazdoPod(const QRect& klocek, const QList<QRect>& gniazda, int pierwszePuste);
    // What a tile let go there counts as: over the next slot, the answer a
    // click on it gives; anywhere else, none.
    enum class Upuszczenie { Obok, Dobrze, Zle };
    static Upuszczenie Upuszczony(const QRect& klocek, const QList<QRect>& gniazda, int nastepne,
                                  bool wlasciwy);

    // The window keeps every answer in the record it is given, which the
    // program makes. On a computer of a class (`klasa` given) the names come
    // from the class server, the answers go on to it and the boxes come from
    // it; the server is reached only after the window's first paint.
    TFZagadki(Platform platform, std::shared_ptr<zagadki::Rekord> rekord, QWidget* parent = nullptr,
              std::shared_ptr<klasa::Uczen> klasa = nullptr);
    ~TFZagadki() override;
    // Makes the window directly, on the program's record, for a program
    // that has it built in.
    static TworzenieOknaZagadek Tworzenie();

    Ui::TFZagadki& ui() { return *m_ui; }

    // Takes the words of the bank and starts at the choice of the child.
    void Otworz(const BankWyrazow& bank) override;
    // Where the settings are read from: the letters, the tiles and the hand
    // follow the main window's. Read again at every task and when told that
    // they changed.
    void UstawZrodloUstawien(std::function<Ustawienia()> zrodlo) override;
    void UstawieniaZmienione() override;
    QDialog* okno() override { return this; }
    void UstawLiczbeZadan(int liczba);
    // The clock the answers' times are taken from, in milliseconds; the
    // platform's by default.
    void UstawZegar(std::function<qint64()> zegar) { m_zegar = std::move(zegar); }
    // The words are drawn from this seed from the next opening on.
    void UstawLosowanie(quint64 ziarno) { m_ziarno = ziarno; }
    // What opens the parent's view; the program's own by default.
    void UstawPokazPostepow(std::function<void(const QString& bank, const QString& dziecko)> f) {
        m_pokazPostepy = std::move(f);
    }

    // The child's choice.
    void WybierzDziecko(const QString& imie);
    void BDodajDzieckoClick();
    // A round of the puzzle; nothing when the bank cannot give one.
    void Rozpocznij(Zagadka zagadka);
    bool mozna(Zagadka zagadka) const;

    // The child's answers and clicks.
    void ObrazekClick(int i); // 1 to 4
    void WyrazClick(int i);   // 1 to 3
    void KlocekClick(int i);  // 1 to 10
    void PNazwaClick();
    void SylabaClick(QObject* sender);
    void PWidokMouseDown(QObject* sender);
    void BJeszczeRazClick();
    void BKoniecClick();
    void BWrocClick();

    // The timers: the pauses between sounds and tasks, the row's motion and
    // a tile's slide (on the row's timer), and the hold of "Postępy".
    void TKolejkaTimer();
    void TimerSylabyTimer();
    void TPostepyTimer();
    Timer& timer(const char* name);

    // What a test looks at.
    const PrzebiegRundy& runda() const { return m_runda->przebieg(); }
    Zagadka zagadka() const { return m_zagadka; }
    QString dziecko() const { return m_dziecko; }
    const BankWyrazow& bank() const { return m_bank; }
    // The word asked, as its picture's root ("po-dusz-ka").
    QString rdzenZadania() const;
    zagadki::Poziom poziom() const { return m_runda->zadanie().poziom; }
    // The roots shown as choices, in their order on the screen.
    QStringList wybory() const;
    // The order the tiles of "Ułóż wyraz" lie in: syllable numbers from 0.
    const QList<int>& ulozenie() const { return m_runda->zadanie().ulozenie; }
    int ulozone() const { return m_ulozone; }
    bool zajete() const { return m_zajete; }
    // Whether a tile is on its way to its slot or back to its place.
    bool klocekWDrodze() const { return m_lecacy != 0; }
    // The tile being dragged, 0 when none.
    int ciagniety() const { return m_ciagniecie ? m_trzymany : 0; }
    qint16 liczbaSylab() const;
    int liczbaWyrazow() const;
    zagadki::Rekord& rekord() { return *m_rekord; }
    klasa::Uczen* uczen() const { return m_klasa.get(); }

signals:
    // "Postępy" has been held long enough: the parent's view opens.
    void postepyOtwarte(const QString& dziecko);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter in the name field adds the child and goes no further; the
    // tiles of "Ułóż wyraz" are dragged by their mouse events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pokazDzieci();
    void pokazWybor();
    // Takes the bank and the week's words the puzzles play now (and, for a
    // new bank, the chosen child's boxes on it from the server).
    void wezBank();
    void zmienionyTydzien();
    void nastepneZadanie();
    void pokazKoniec();
    void ukryjZadanie();
    void ustawWiersz(const QString& rdzen);
    // What the record says of itself, once, at the bottom of the window.
    void notatkaRekordu();
    void notatka(const QString& tekst);
    // The right answer: the word spoken, the glad sound, the next task.
    void dobrze(bool slowoJuzPowiedziane = false);
    void zle();
    // The mark of a right answer: the green frame round it, and the star
    // that flies to the task's number in the time given.
    void oznaczDobrze(QWidget* w);
    void wypuscGwiazdke(int ms);
    void wyszarz(QWidget* w);
    void Wybrano(int i, QWidget* wybor);
    // The picture of the bank shown in the box; none when it does not open.
    void pokazObrazek(PictureBox* o, const QString& plik);
    void scalWiersz();
    // One tick of the tile on its way.
    void krokKlocka();
    // The tile with another word's syllable; none when the task has none.
    Panel* obcyKlocek() const;
    // Whether the tile can be taken now: its puzzle, nothing moving or closing.
    bool klocekDoWziecia(int i) const;
    bool ciagnijKlocek(int i, QMouseEvent* event);
    void upuscKlocek(int i);
    void pusc();
    void lapkaNa(QWidget* w);
    // Plays a recording of the bank at once; its length in ms, 0 when none.
    int zagraj(const QString& sciezka);
    int zagrajWyraz();
    int zagrajBrzmienie(bool dobrze);
    // A step that runs after the pause, after the steps already waiting.
    void potem(int ms, std::function<void()> krok);
    void zatrzymajKolejke();
    // The puzzle hosted, by its description.
    static const zagadki::WidokZagadki& widok(Zagadka z);
    void pokazIkony();
    // The three puzzles' buttons, each with its puzzle.
    std::array<std::pair<Button*, Zagadka>, 3> przyciskiZagadek() const;
    Panel* klocek(int i) const;
    PictureBox* obrazek(int i) const;
    Panel* wyraz(int i) const;
    void zastosujWyglad();
    QColor kolorLiter() const;

    Platform m_platform;
    std::unique_ptr<Ui::TFZagadki> m_ui;
    std::shared_ptr<zagadki::Rekord> m_rekord;
    std::shared_ptr<klasa::Uczen> m_klasa;
    // What the round keeps the answers in: the class's, else the record.
    zagadki::RekordRundy& rekordRundy() const;
    // The bank the program opened the puzzles on, and the one they play: on
    // a computer of a class, the bank the teacher published for the week
    // when this computer has its checked copy.
    BankWyrazow m_bankProgramu;
    BankWyrazow m_bank;
    bool m_tydzienCzeka = false; // the class's week changed during a round
    std::function<qint64()> m_zegar;
    quint64 m_ziarno;
    std::unique_ptr<zagadki::Runda> m_runda;
    std::function<void(const QString&, const QString&)> m_pokazPostepy;
    std::unique_ptr<WierszSylab> m_wiersz;
    std::unique_ptr<zagadki::StronaZadania> m_strona;
    QFrame* m_ramka = nullptr;    // the green frame, a child of the page
    QLabel* m_gwiazdka = nullptr; // the flying star, a child of the page
    QPropertyAnimation* m_lot = nullptr;
    Timer m_opozniacz{750, this};
    std::unique_ptr<TMediaPlayerSki> m_odtwarzacz;
    Timer TKolejka{1000, this};
    Timer TPostepy{PrzytrzymanieMs, this};
    // While the record cannot be read (a damaged file being checked and set
    // aside), the names are read again until they can be.
    Timer TDzieci{500, this};
    KolejkaKrokow m_kolejka{TKolejka};
    QTemporaryDir m_brzmienia;

    std::function<Ustawienia()> m_zrodloUstawien;
    Ustawienia m_ustawienia = Ustawienia::Domyslne();
    bool m_ikonyGotowe = false;
    QString m_dziecko;
    Zagadka m_zagadka = Zagadka::KtoryObrazek;
    int m_liczbaZadan = zagadki::DomyslnaDlugoscRundy;
    // The word on screen, its picture's root; empty between rounds.
    QString m_rdzen;
    int m_ulozone = 0; // the slots shown filled
    // When the syllable of the tile laid last stops sounding, on m_zegar.
    qint64 m_koniecSylaby = 0;
    bool m_zajete = false;
    bool m_sylabyZsuniete = true;
    // The tile on its way to its slot, or back to its place.
    int m_lecacy = 0;
    bool m_wraca = false;
    PrzelotKlocka m_przelot;
    // The tile held by the pointer: pressed, and dragged once the pointer
    // moved far enough; where it was pressed on the screen, and its place in
    // the row.
    int m_trzymany = 0;
    bool m_ciagniecie = false;
    QPoint m_chwyt;
    QPoint m_miejsce;
};
