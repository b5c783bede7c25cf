// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Which recordings the editor asks a parent for, one after another, and
// which recording a parent means by a word or a syllable typed by hand.

#include "zasoby.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bank {

// One thing to say into the microphone.
struct Pytanie {
    enum class Rodzaj { Wyraz, Sylaba, WSylabach };
    Rodzaj rodzaj = Rodzaj::Wyraz;
    QString sciezka;          // the recording, relative to the bank: "Sylaby/po.wav"
    QString rdzen;            // the word it is asked for: "po-dusz-ka"
    QString tekst;            // what to say: "poduszka", "po", "po – dusz – ka"
    bool jest = false;        // a playable recording is already there
    bool syntezatora = false; // the recording there is the synthesiser's
    // A word of one syllable: the word's recording serves as its syllable
    // and its word in syllables too, which are not asked for.
    bool jednosylabowy = false;
};

// Which recordings of the chosen words a pass asks for: everything, or only
// what is missing, or only what the synthesiser said, or both of those.
struct ZakresNagrywania {
    bool brakujace = false;
    bool syntezatora = false;
};

// The questions of a guided pass, word by word in the bank's order: the
// word, then each of its syllables, then the word in syllables.
//   - With no words chosen: every word that lacks something, and only what
//     is missing or cannot be played.
//   - With words chosen (their names, "po-dusz-ka"): everything of those
//     words, to be said again, except a syllable that is already recorded
//     and that a word outside the pass uses too (it stays as it is).
// A recording two words share is asked for once, with the first of them.
// A word of one syllable is asked for once, as the word.
QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane = {});
// The same for the chosen words (every word when none is chosen), asking
// only for what is missing or cannot be played when `tylkoBrakujace`.
QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane,
                              bool tylkoBrakujace);
// The same in the scope given; `syntezatora` names the recordings the
// synthesiser said (relative to the bank). A syllable the synthesiser said is
// asked for even when a word outside the pass uses it: the parent's voice
// serves that word as well.
QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane,
                              ZakresNagrywania zakres, const QSet<QString>& syntezatora);

// The recording a parent names on the command line: a word of the bank
// ("poduszka" or "po-dusz-ka") gives the word's recording, a syllable of one
// of its words ("po") the syllable's; "Zasoby/…", "Sylaby/…" and
// "Sylabizacja/…" (".wav" may be left out) name one exactly, which is how
// the syllable of a one-syllable word ("Sylaby/kot") is reached. Empty, with
// the reason, when the bank needs no such recording.
QString NagranieONazwie(const StanBanku& stan, const QString& nazwa, QString* blad = nullptr);

} // namespace bank
