// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "przebiegrundy.h"
#include "zagadki/odpowiedz.h"
#include "zagadki/opiszagadki.h"
#include "zagadki/wybor.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// A round of puzzles as plain logic: which word each task asks, what stands
// beside it and in which order, how the tiles lie, whether an answer is
// right, which try it is and how long it took. Every answer goes to the
// record it is given (RekordRundy), and the boxes come from there. No
// widgets: a window draws the task this gives and forwards the child's
// clicks; the seed and the clock come from outside, so a test fixes both.
namespace zagadki {

// One task as the window shows it.
struct Zadanie {
    QString nazwa; // the picture's file name as on disk, "Ko-tek.JPG"
    Wyraz wyraz;
    Poziom poziom = Poziom::Pierwszy;
    // The choices, by picture name, in their order on the screen; the right
    // one is `nazwa`. Empty for a puzzle of tiles.
    QStringList wybory;
    // The tiles in the order they lie: syllable numbers from 0, the word's
    // own never in the word's order when read left to right, and the
    // syllables they show. One more tile, the stranger (-1 in `ulozenie`, at
    // `obcy`), shows a syllable of another word that this word has not: it
    // never goes in. Empty for a puzzle of choices.
    QList<int> ulozenie;
    QStringList kafelki;
    int obcy = -1; // the stranger's place among the tiles; -1 when the bank has none
};

class Runda {
public:
    // Milliseconds on any steady clock.
    using Zegar = std::function<qint64()>;
    enum class Wynik {
        Nic,    // no answer: nothing to answer, or a choice already shown wrong
        Dobrze, // right: a choice, or a tile that goes into the next slot
        Zle,    // wrong: a try the record keeps
    };

    // The bank's picture names (as on disk); `bank` is the bank's key in the
    // record (BankWyrazow::klucz).
    // otwiera tells whether a word's picture opens (see Wybor::ustawSprawdzenie).
    Runda(const QStringList& nazwyObrazkow, const QString& bank, RekordRundy& rekord, Zegar zegar,
          quint64 ziarno, Wybor::Sprawdzenie otwiera = {});

    const QList<Wyraz>& wyrazy() const { return m_wybor.wyrazy(); }
    bool mozna(Zagadka z) const { return m_wybor.mozna(z); }
    // The week's words (see Wybor::ustawZestaw), for the rounds started after.
    void ustawZestaw(const QStringList& nazwy) { m_wybor.ustawZestaw(nazwy); }
    QString czegoBrakuje(Zagadka z) const { return m_wybor.czegoBrakuje(z); }

    // A new round of the puzzle for the child, with its first task; false
    // when the bank cannot give the puzzle.
    bool Start(const QString& dziecko, Zagadka z, int liczbaZadan);
    // The task on was solved (after its right answer): the next one is
    // drawn. False when the round is over, or no task can be drawn.
    bool Dalej();

    const Zadanie& zadanie() const { return m_zadanie; }
    Zagadka zagadka() const { return m_zagadka; }
    const QString& dziecko() const { return m_dziecko; }
    const QString& bank() const { return m_bank; }
    const PrzebiegRundy& przebieg() const { return m_przebieg; }
    bool koniec() const { return m_przebieg.koniec(); }
    // Whether the task on has had its right answer.
    bool rozwiazane() const { return m_rozwiazane; }

    // The choice at this place on the screen (from 0) is the child's answer.
    Wynik Wybierz(int miejsce);
    // The tile at this place in the row (from 0) is taken for the next slot:
    // the right one goes in, and the last of them is the task's right answer.
    Wynik PolozKlocek(int klocek);
    // Whether the tile is one the next slot needs: its syllable is the
    // slot's (of two tiles alike, either fits).
    bool wlasciwyKlocek(int klocek) const;
    // The slots filled so far.
    int ulozone() const { return m_ulozone; }

private:
    bool losuj();
    void odpowiedz(bool dobrze, const QString& wybrane);

    Wybor m_wybor;
    QString m_bank;
    RekordRundy& m_rekord;
    Zegar m_zegar;
    QString m_dziecko;
    Zagadka m_zagadka = Zagadka::KtoryObrazek;
    PrzebiegRundy m_przebieg;
    QStringList m_wRundzie; // the pictures asked in this round, in order
    Zadanie m_zadanie;
    QSet<int> m_zleWybory;  // the choices of the task already shown wrong
    QList<bool> m_polozone; // the tiles already in their slots
    int m_ulozone = 0;
    bool m_rozwiazane = false;
    bool m_trwa = false;
    qint64 m_poczatek = 0; // of the task, or of its last wrong try
};

} // namespace zagadki
