// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "pokolei.h"

#include "wyrazy.h"

#include <QHash>
#include <QSet>

namespace bank {

// Turns the state of a bank into an ordered list of recordings to make, and finds a single
// recording from a name typed by hand. The two shorter overloads of the plan only settle the scope
// and pass on to the last one, which walks the words in order and drops what is already asked for
// or out of scope. Both jobs rely on one layout of a word's recordings: index 0 is the word, then
// come its syllables, then the word in syllables. Presence comes from the state passed in, so a
// plan is only as fresh as that state.
QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane) {
    return PlanNagrywania(stan, wybrane, wybrane.isEmpty());
}

QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane,
                              bool tylkoBrakujace) {
    // The synthesiser's set can stay empty: with that half of the scope off, it would change only
    // the flag each question carries.
    return PlanNagrywania(stan, wybrane, ZakresNagrywania{tylkoBrakujace, false}, {});
}

QList<Pytanie> PlanNagrywania(const StanBanku& stan, const QStringList& wybrane,
                              ZakresNagrywania zakres, const QSet<QString>& syntezatora) {
    // Which words use each recording.
    QHash<QString, QSet<QString>> uzywaja;
    // With "po-dusz-ka" and "po-le" in the bank, "Sylaby/po.wav" maps to both. If only
    // "po-dusz-ka" is chosen, taking the chosen words away leaves "po-le", so a "po" already
    // recorded is kept; if both are chosen, nothing is left and it is asked for again.
    for (const Wyraz& w : stan.wyrazy)
        for (const Plik& p : w.nagrania)
            uzywaja[p.sciezka].insert(w.rdzen);
    const QSet<QString> wPrzebiegu(wybrane.begin(), wybrane.end());

    QList<Pytanie> plan;
    QSet<QString> zadane;
    for (const Wyraz& w : stan.wyrazy) {
        if (!w.poprawnaNazwa() || w.nagrania.isEmpty())
            continue;
        if (!wybrane.isEmpty() && !wPrzebiegu.contains(w.rdzen))
            continue;
        const QStringList sylaby = wyrazy::Sylaby(w.rdzen);
        // Three recordings are the word, its one syllable and the word in syllables.
        const bool jednosylabowy = sylaby.size() == 1 && w.nagrania.size() == 3;
        bool wyrazZadany = false;
        for (qsizetype i = 0; i < w.nagrania.size(); ++i) {
            const Plik& p = w.nagrania[i];
            const bool jest = p.obecnosc == Obecnosc::Jest;
            const bool syntezator = jest && syntezatora.contains(p.sciezka);
            if (zadane.contains(p.sciezka))
                continue;
            // The word said once is its syllable and its word in syllables.
            if (i > 0 && jednosylabowy && wyrazZadany)
                continue;
            Pytanie pytanie;
            pytanie.sciezka = p.sciezka;
            pytanie.rdzen = w.rdzen;
            pytanie.jest = jest;
            pytanie.syntezatora = syntezator;
            if (i == 0) {
                pytanie.rodzaj = Pytanie::Rodzaj::Wyraz;
                pytanie.tekst = wyrazy::Wyraz(w.rdzen);
                pytanie.jednosylabowy = jednosylabowy;
            } else if (i <= sylaby.size()) {
                pytanie.rodzaj = Pytanie::Rodzaj::Sylaba;
                pytanie.tekst = sylaby[i - 1].toLower();
                // Said already for a word outside the pass: it stays.
                if (jest && !(syntezator && zakres.syntezatora) &&
                    !(uzywaja.value(p.sciezka) - wPrzebiegu).isEmpty())
                    continue;
            } else {
                pytanie.rodzaj = Pytanie::Rodzaj::WSylabach;
                pytanie.tekst = sylaby.join(QStringLiteral(" – "));
            }
            // No flag set means everything, and two flags widen the scope rather than narrow it. A
            // recording counts as the synthesiser's only while it is playable, so a listed one
            // that has gone missing falls under the missing ones.
            const bool wZakresie = (!zakres.brakujace && !zakres.syntezatora) ||
                                   (zakres.brakujace && !jest) ||
                                   (zakres.syntezatora && syntezator);
            if (!wZakresie)
                continue;
            zadane.insert(p.sciezka);
            plan.append(pytanie);
            // Set only once the word itself is in the plan. If the recording of "kot" is there and
            // just "Sylaby/kot.wav" is missing, a pass for missing ones leaves this false and asks
            // for the syllable by itself.
            wyrazZadany = wyrazZadany || i == 0;
        }
    }
    return plan;
}

QString NagranieONazwie(const StanBanku& stan, const QString& nazwa, QString* blad) {
    const QString szukana = nazwa.trimmed().normalized(QString::NormalizationForm_C);
    const QString zWav =
        szukana.endsWith(QLatin1String(".wav")) ? szukana : szukana + QStringLiteral(".wav");
    // A path names one recording exactly.
    if (szukana.contains(u'/')) {
        if (zWav == PlikCiszy)
            return zWav;
        for (const Wyraz& w : stan.wyrazy)
            for (const Plik& p : w.nagrania)
                if (p.sciezka == zWav)
                    return zWav;
    } else if (!szukana.isEmpty()) {
        // Every word is tried before any syllable, so "kot" gives the word's recording even when
        // it is a syllable too. Words match with letter case kept, syllables without it.
        for (const Wyraz& w : stan.wyrazy)
            if (!w.nagrania.isEmpty() && (w.rdzen == szukana || wyrazy::Wyraz(w.rdzen) == szukana))
                return w.nagrania[0].sciezka;
        for (const Wyraz& w : stan.wyrazy) {
            const QStringList sylaby = wyrazy::Sylaby(w.rdzen);
            // Syllable i lies at i + 1, after the word's own recording; the second bound also
            // passes over words that have no recordings.
            for (qsizetype i = 0; i < sylaby.size() && i + 1 < w.nagrania.size(); ++i)
                if (sylaby[i].toLower() == szukana.toLower())
                    return w.nagrania[i + 1].sciezka;
        }
    }
    if (blad)
        *blad = QStringLiteral("W banku nie ma wyrazu ani sylaby „%1”. Podaj wyraz (np. poduszka), "
                               "sylabę (np. po) albo nagranie (np. Sylabizacja/po-dusz-ka).")
                    .arg(nazwa);
    return {};
}

} // namespace bank
