// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "zagadki/zagadka.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Which word a puzzle's task asks, which other words stand beside it, and how
// the tiles of "Ułóż wyraz" lie. No widgets and no record: the boxes come in
// as values (Rekord::pudelka), and every random choice is drawn from one
// generator seeded by the caller, so that a test can fix the whole sequence.
namespace zagadki {

// The boxes of a word, per child and puzzle, 1 to NajwyzszePudelko; a word
// never asked is in box 1. Right the first time moves a word up one box; any
// wrong answer puts it back in box 1; a right answer after a wrong one leaves
// it where the wrong one put it.
inline constexpr int NajwyzszePudelko = 5;
int NastepnePudelko(int pudelko, bool dobrze, int proba);
// How often a word of the box comes up, relative to the others: box 1 (new
// words and words answered wrong) most often, each higher box half as often
// as the one below.
int WagaPudelka(int pudelko);

// A round is this many tasks; the setting offers DlugosciRundy.
inline constexpr std::array<int, 3> DlugosciRundy{5, 10, 20};
inline constexpr int DomyslnaDlugoscRundy = 10;
// The length itself when the setting offers it, the default otherwise.
int PoprawnaDlugoscRundy(int dlugosc);

// Each task shows the right word and this many others (4 choices in all); a
// bank with fewer words offers no puzzle.
inline constexpr int LiczbaInnych = 3;
inline constexpr int NajmniejWyrazow = LiczbaInnych + 1;

// The level of the other choices: at the first any other words of the bank,
// at the second words like the right one (the same number of syllables or
// the same first syllable), which are harder to tell apart.
enum class Poziom { Pierwszy = 1, Drugi = 2 };

// One word of the bank as the puzzles see it.
struct Wyraz {
    QString nazwa;      // the picture's file name, "po-dusz-ka.jpg": the word's key in the record
    QString tekst;      // the word as shown, "poduszka"
    QStringList sylaby; // "po", "dusz", "ka"
};
// The word of a picture name (see wyrazy::RdzenZNazwy).
Wyraz WyrazZNazwy(const QString& nazwa);

class Wybor {
public:
    // The bank's picture names (names that break the naming rules are left
    // out) and the seed of the generator; two choosers with the same names
    // and seed make the same choices.
    Wybor(const QStringList& nazwyObrazkow, quint64 ziarno);

    // Whether a word's picture opens, asked of a word only when it is about
    // to be asked or offered, once for each word: a word whose picture does
    // not open is neither. Every picture opens when none is set.
    using Sprawdzenie = std::function<bool(const QString& nazwa)>;
    void ustawSprawdzenie(Sprawdzenie otwiera) {
        m_sprawdzenie = std::move(otwiera);
        m_otwiera.clear();
    }

    const QList<Wyraz>& wyrazy() const { return m_wyrazy; }

    // Empty when the bank can give the puzzle; otherwise, in Polish, why not
    // (fewer than 4 words; for "Ułóż wyraz" fewer than 4 words or no word
    // whose tiles can be shuffled out of order). The window offers only the
    // puzzles for which this is empty.
    QString czegoBrakuje(Zagadka z) const;
    bool mozna(Zagadka z) const { return czegoBrakuje(z).isEmpty(); }

    // The words a puzzle may ask: every word, except for "Ułóż wyraz" words of
    // one syllable and words whose tiles read the same in any order ("ma-ma");
    // of them only the week's words when a set is given and the puzzle may
    // ask any of its words.
    QList<Wyraz> pytane(Zagadka z) const;

    // The week's words (picture names as the bank has them): the tasks ask
    // only these, the choices beside them come from the whole bank. Empty:
    // every word.
    void ustawZestaw(const QStringList& nazwy) {
        m_zestaw = QSet<QString>(nazwy.begin(), nazwy.end());
    }

    // The next task's word (its picture name), drawn with the box weights from
    // the words the puzzle may ask. pudelka: picture name -> box for this child
    // and puzzle, after the answers so far (a missing name is in box 1).
    // wRundzie: the names already asked in this round, in order. A word asked
    // in the round comes again only while it is in box 1 (it was answered
    // wrong), or when every word has been asked; the last word is never asked
    // twice in a row while another can be. Empty when the puzzle cannot be
    // given.
    QString nastepny(Zagadka z, const QHash<QString, int>& pudelka,
                     const QStringList& wRundzie = {});

    // The other choices beside the word (by picture name), LiczbaInnych of
    // them, in random order, none showing the same text as the word or as one
    // another. At the second level words like the word come first; when the
    // bank has too few of them, any other words fill the rest.
    QStringList inne(const QString& nazwa, Poziom poziom);
    // The right word and `ile` - 1 of the others (as many as there are, at
    // most LiczbaInnych) in one shuffled list of choices: the right one at
    // any place alike.
    QStringList wybory(const QString& nazwa, Poziom poziom, int ile = LiczbaInnych + 1);

    // The order in which the tiles of the syllables lie: a permutation of
    // 0..n-1 whose syllables never read in the right order. For a word that
    // cannot be shuffled so (one syllable, or all alike) the identity.
    QList<int> rozsypane(const QStringList& sylaby);

    // A syllable of another word of the bank, drawn at random, that the word
    // has not (letter case aside): the tile that never goes in. Empty when
    // every syllable of the bank is one of the word's.
    QString obcaSylaba(const Wyraz& wyraz);

    QRandomGenerator& generator() { return m_los; }

private:
    bool otwiera(const QString& nazwa);

    QList<Wyraz> m_wyrazy;
    QRandomGenerator m_los;
    Sprawdzenie m_sprawdzenie;
    QHash<QString, bool> m_otwiera; // the answers so far
    QSet<QString> m_zestaw;
};

// Whether the word at the second level stands beside the other: the same
// number of syllables, or the same first syllable (letter case aside).
bool Podobne(const Wyraz& a, const Wyraz& b);
// Whether the syllables can lie in some order that reads differently.
bool MoznaRozsypac(const QStringList& sylaby);

} // namespace zagadki
