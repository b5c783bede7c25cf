// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/runda.h"

#include "zagadki/ktoryobrazek/opis.h"
#include "zagadki/ktorywyraz/opis.h"
#include "zagadki/ulozwyraz/opis.h"

#include <algorithm>

namespace zagadki {

// Carries a child through one round of puzzle tasks. Start and Dalej draw a word through losuj,
// Wybierz or PolozKlocek judges what the child picks, and odpowiedz hands the judged try to the
// record. The flags m_trwa and m_rozwiazane gate the order: input counts only while a task is on
// and unsolved, and Dalej moves on only after the right answer. The boxes are read from the record
// again for each task, so they can shift the draw within a round.
const OpisZagadki& Opis(Zagadka z) {
    switch (z) {
    case Zagadka::UlozWyraz:
        return ulozwyraz::Opis;
    case Zagadka::KtoryWyraz:
        return ktorywyraz::Opis;
    case Zagadka::KtoryObrazek:
        break;
    }
    return ktoryobrazek::Opis;
}

// The record is kept by reference, so it must outlive the round.
Runda::Runda(const QStringList& nazwyObrazkow, const QString& bank, RekordRundy& rekord,
             Zegar zegar, quint64 ziarno, Wybor::Sprawdzenie otwiera)
    : m_wybor(nazwyObrazkow, ziarno)
    , m_bank(bank)
    , m_rekord(rekord)
    , m_zegar(std::move(zegar)) {
    m_wybor.ustawSprawdzenie(std::move(otwiera));
}

bool Runda::Start(const QString& dziecko, Zagadka z, int liczbaZadan) {
    // Cleared before the check, so a refused Start also ends a round already running.
    m_trwa = false;
    if (!m_wybor.mozna(z))
        return false;
    m_dziecko = dziecko;
    m_zagadka = z;
    m_przebieg.Start(liczbaZadan);
    m_wRundzie.clear();
    return losuj();
}

bool Runda::Dalej() {
    if (!m_trwa || !m_rozwiazane)
        return false;
    m_przebieg.Dalej();
    if (m_przebieg.koniec()) {
        m_trwa = false;
        return false;
    }
    return losuj();
}

bool Runda::losuj() {
    // The word comes by its box: new and missed words more often.
    const QHash<QString, int> pudelka = m_rekord.pudelka(m_dziecko, m_bank, m_zagadka);
    const QString nazwa = m_wybor.nastepny(m_zagadka, pudelka, m_wRundzie);
    // Everything of the last task is reset before the empty name is tested, so a failed draw
    // leaves no old choices or tiles behind.
    m_zadanie = {};
    m_zleWybory.clear();
    m_polozone.clear();
    m_ulozone = 0;
    m_rozwiazane = false;
    m_trwa = !nazwa.isEmpty();
    if (!m_trwa)
        return false;
    m_wRundzie.append(nazwa);
    m_zadanie.nazwa = nazwa;
    m_zadanie.wyraz = WyrazZNazwy(nazwa);
    // A word the child has read right before gets the harder choices.
    m_zadanie.poziom = pudelka.value(nazwa, 0) >= 2 ? Poziom::Drugi : Poziom::Pierwszy;
    const OpisZagadki& opis = Opis(m_zagadka);
    if (opis.kafelki) {
        m_zadanie.ulozenie = m_wybor.rozsypane(m_zadanie.wyraz.sylaby);
        for (const int i : std::as_const(m_zadanie.ulozenie))
            m_zadanie.kafelki.append(m_zadanie.wyraz.sylaby[i]);
        // The stranger lies anywhere among them, so that the order of the
        // word's own tiles no longer tells the answer.
        if (const QString obca = m_wybor.obcaSylaba(m_zadanie.wyraz); !obca.isEmpty()) {
            // The bound is one past the tile count, so with two tiles the place is 0, 1 or 2, and
            // the stranger may also lie last.
            m_zadanie.obcy =
                int(m_wybor.generator().bounded(quint32(m_zadanie.kafelki.size() + 1)));
            m_zadanie.ulozenie.insert(m_zadanie.obcy, -1);
            m_zadanie.kafelki.insert(m_zadanie.obcy, obca);
        }
        // Sized after the stranger went in, so that each tile shown has a flag.
        m_polozone = QList<bool>(m_zadanie.kafelki.size(), false);
    } else {
        const int ile =
            m_zadanie.poziom == Poziom::Drugi ? opis.wyborowNaDrugim : opis.wyborowNaPierwszym;
        m_zadanie.wybory = m_wybor.wybory(nazwa, m_zadanie.poziom, ile);
    }
    m_poczatek = m_zegar();
    return true;
}

void Runda::odpowiedz(bool dobrze, const QString& wybrane) {
    Odpowiedz o;
    o.dziecko = m_dziecko;
    o.bank = m_bank;
    o.zagadka = m_zagadka;
    o.wyraz = m_zadanie.nazwa;
    o.dobrze = dobrze;
    o.wybrane = dobrze ? m_zadanie.nazwa : wybrane;
    o.proba = m_przebieg.Odpowiedz(dobrze);
    // From the task, or from the last wrong try, to this answer.
    const qint64 teraz = m_zegar();
    // With a task begun at 1000, a wrong try at 4000 and the right one at 6000, the record gets
    // 3000 and then 2000. A clock that steps back gives 0.
    o.czasMs = std::max<qint64>(0, teraz - m_poczatek);
    m_poczatek = teraz;
    m_rozwiazane = dobrze;
    m_rekord.dodaj(o);
}

Runda::Wynik Runda::Wybierz(int miejsce) {
    if (!m_trwa || m_rozwiazane || miejsce < 0 || miejsce >= m_zadanie.wybory.size() ||
        m_zleWybory.contains(miejsce))
        return Wynik::Nic;
    const bool dobrze = m_zadanie.wybory[miejsce] == m_zadanie.nazwa;
    if (!dobrze)
        m_zleWybory.insert(miejsce);
    odpowiedz(dobrze, m_zadanie.wybory[miejsce]);
    return dobrze ? Wynik::Dobrze : Wynik::Zle;
}

bool Runda::wlasciwyKlocek(int klocek) const {
    if (!m_trwa || m_rozwiazane || klocek < 0 || klocek >= m_zadanie.kafelki.size() ||
        m_polozone[klocek] || klocek == m_zadanie.obcy ||
        m_ulozone >= m_zadanie.wyraz.sylaby.size())
        return false;
    // Syllables are compared, not tile numbers, so in "ma-ma" either tile fits the first slot.
    return m_zadanie.kafelki[klocek] == m_zadanie.wyraz.sylaby[m_ulozone];
}

Runda::Wynik Runda::PolozKlocek(int klocek) {
    if (!m_trwa || m_rozwiazane || klocek < 0 || klocek >= m_zadanie.kafelki.size() ||
        m_polozone[klocek])
        return Wynik::Nic;
    // A wrong tile is not marked, so taking it again counts as another try, unlike a wrong choice
    // in Wybierz.
    if (!wlasciwyKlocek(klocek)) {
        odpowiedz(false, m_zadanie.kafelki[klocek]);
        return Wynik::Zle;
    }
    // A right tile short of the whole word returns Dobrze but sends nothing to the record.
    m_polozone[klocek] = true;
    ++m_ulozone;
    // The word laid whole is the task's one right answer.
    if (m_ulozone == m_zadanie.wyraz.sylaby.size())
        odpowiedz(true, m_zadanie.nazwa);
    return Wynik::Dobrze;
}

} // namespace zagadki
