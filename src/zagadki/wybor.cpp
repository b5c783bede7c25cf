// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zagadki/wybor.h"

#include "odmiana.h"
#include "wyrazy.h"

#include <algorithm>

namespace zagadki {

namespace {

// Texts are compared as a child reads them: letter case and the way the
// letters are saved aside.
QString Porownywany(const QString& tekst) {
    // The composed form makes an "ó" saved as one character equal to an "o" followed by a
    // combining accent; without it such a pair would pass for two different words.
    return tekst.normalized(QString::NormalizationForm_C).toLower();
}

// Fisher-Yates with the chooser's own generator, so that a seed gives the
// same order with every standard library.
template <typename T> void Potasuj(QList<T>& lista, QRandomGenerator& los) {
    // The bound i + 1 lets an element stay where it is, which an even shuffle needs. For an empty
    // list i starts at -1 and nothing is drawn.
    for (qsizetype i = lista.size() - 1; i > 0; --i)
        lista.swapItemsAt(i, qsizetype(los.bounded(quint32(i + 1))));
}

// The whole 64-bit seed counts.
QRandomGenerator Generator(quint64 ziarno) {
    // Both halves go in as a seed sequence, low half first; swapping them would change every
    // choice a given seed makes.
    const quint32 czesci[2] = {quint32(ziarno), quint32(ziarno >> 32)};
    return QRandomGenerator(czesci, czesci + 2);
}

// Counts words that read differently, not pictures: two files whose texts differ only in letter
// case count once.
int RozneTeksty(const QList<Wyraz>& wyrazy) {
    QSet<QString> teksty;
    for (const Wyraz& w : wyrazy)
        teksty.insert(Porownywany(w.tekst));
    return int(teksty.size());
}

} // namespace

// A wrong answer sends the word back to box 1, a right first try lifts it by one box up to the
// highest, and a right later try leaves it in place.
int NastepnePudelko(int pudelko, bool dobrze, int proba) {
    pudelko = std::clamp(pudelko, 1, NajwyzszePudelko);
    if (!dobrze)
        return 1;
    return proba == 1 ? std::min(pudelko + 1, NajwyzszePudelko) : pudelko;
}

// Each box up halves the weight: the highest box weighs 1, the one below it 2, the next 4. It is
// never zero, so every candidate in nastepny() can be drawn.
int WagaPudelka(int pudelko) {
    return 1 << (NajwyzszePudelko - std::clamp(pudelko, 1, NajwyzszePudelko));
}

int PoprawnaDlugoscRundy(int dlugosc) {
    return std::find(DlugosciRundy.begin(), DlugosciRundy.end(), dlugosc) != DlugosciRundy.end()
               ? dlugosc
               : DomyslnaDlugoscRundy;
}

Wyraz WyrazZNazwy(const QString& nazwa) {
    const QString rdzen = wyrazy::RdzenZNazwy(nazwa);
    return {nazwa, wyrazy::Wyraz(rdzen), wyrazy::Sylaby(rdzen)};
}

// Similar means as many syllables or the same first syllable. The empty checks guard first() when
// only one word has syllables.
bool Podobne(const Wyraz& a, const Wyraz& b) {
    if (a.sylaby.size() == b.sylaby.size())
        return true;
    return !a.sylaby.isEmpty() && !b.sylaby.isEmpty() &&
           Porownywany(a.sylaby.first()) == Porownywany(b.sylaby.first());
}

// False when all syllables are equal, as in "ma-ma", since no order would read differently. An
// empty list is false too, and first() is then never reached.
bool MoznaRozsypac(const QStringList& sylaby) {
    return std::any_of(sylaby.begin(), sylaby.end(),
                       [&](const QString& s) { return s != sylaby.first(); });
}

Wybor::Wybor(const QStringList& nazwyObrazkow, quint64 ziarno)
    : m_los(Generator(ziarno)) {
    QStringList nazwy = nazwyObrazkow;
    // The same words in another listing order make the same choices.
    nazwy.sort();
    nazwy.removeDuplicates();
    for (const QString& n : std::as_const(nazwy))
        if (wyrazy::OcenNazwe(n).ocena == wyrazy::Ocena::Poprawna)
            m_wyrazy.append(WyrazZNazwy(n));
}

QString Wybor::czegoBrakuje(Zagadka z) const {
    const int rozne = RozneTeksty(m_wyrazy);
    if (rozne < NajmniejWyrazow) {
        const QString ile = rozne == 0   ? QStringLiteral("nie ma jeszcze żadnego wyrazu")
                            : rozne == 1 ? QStringLiteral("jest tylko 1 wyraz")
                                         : QStringLiteral("są tylko %1").arg(LiczbaWyrazow(rozne));
        return QStringLiteral("W tym banku %1, a zagadki potrzebują co najmniej %2 różnych "
                              "wyrazów. Dodaj wyrazy w edytorze banku.")
            .arg(ile)
            .arg(NajmniejWyrazow);
    }
    // Reached only with enough different words, so a bank lacking both gets the message about the
    // count.
    if (z == Zagadka::UlozWyraz && pytane(z).isEmpty())
        return QStringLiteral("W tym banku nie ma wyrazu z co najmniej dwiema różnymi sylabami, "
                              "więc nie ma czego układać.");
    return {};
}

QList<Wyraz> Wybor::pytane(Zagadka z) const {
    QList<Wyraz> wszystkie, zZestawu;
    for (const Wyraz& w : m_wyrazy) {
        if (z == Zagadka::UlozWyraz && !MoznaRozsypac(w.sylaby))
            continue;
        wszystkie.append(w);
        if (m_zestaw.contains(w.nazwa))
            zZestawu.append(w);
    }
    // A set none of whose words this bank has (or none the puzzle can ask)
    // leaves the child the whole bank rather than nothing to do.
    return zZestawu.isEmpty() ? wszystkie : zZestawu;
}

QString Wybor::nastepny(Zagadka z, const QHash<QString, int>& pudelka,
                        const QStringList& wRundzie) {
    if (!mozna(z))
        return {};
    const QList<Wyraz> wszystkie = pytane(z);
    const QSet<QString> byly(wRundzie.begin(), wRundzie.end());
    const QString ostatni = wRundzie.isEmpty() ? QString() : wRundzie.last();
    const auto pudelkoWyrazu = [&](const QString& n) { return pudelka.value(n, 1); };

    // The words that may come, by the rule above; when none of them can (or
    // none of their pictures opens), any but the last; the last itself at worst.
    QList<const Wyraz*> kandydaci, inne, ostatnie;
    for (const Wyraz& w : wszystkie) {
        if (w.nazwa == ostatni)
            ostatnie.append(&w);
        else if (!byly.contains(w.nazwa) || pudelkoWyrazu(w.nazwa) <= 1)
            kandydaci.append(&w);
        else
            inne.append(&w);
    }
    for (QList<const Wyraz*>* lista : {&kandydaci, &inne, &ostatnie}) {
        // A word drawn whose picture does not open is put aside, and another drawn.
        while (!lista->isEmpty()) {
            quint64 suma = 0;
            for (const Wyraz* w : std::as_const(*lista))
                suma += quint64(WagaPudelka(pudelkoWyrazu(w->nazwa)));
            quint64 los = m_los.bounded(quint64(0), suma);
            qsizetype wylosowany = lista->size() - 1;
            for (qsizetype i = 0; i < lista->size(); ++i) {
                const quint64 waga = quint64(WagaPudelka(pudelkoWyrazu((*lista)[i]->nazwa)));
                if (los < waga) {
                    wylosowany = i;
                    break;
                }
                los -= waga;
            }
            if (otwiera((*lista)[wylosowany]->nazwa))
                return (*lista)[wylosowany]->nazwa;
            lista->removeAt(wylosowany);
        }
    }
    return {};
}

bool Wybor::otwiera(const QString& nazwa) {
    if (!m_sprawdzenie)
        return true;
    const auto znane = m_otwiera.constFind(nazwa);
    if (znane != m_otwiera.constEnd())
        return *znane;
    const bool wynik = m_sprawdzenie(nazwa);
    m_otwiera.insert(nazwa, wynik);
    return wynik;
}

QStringList Wybor::inne(const QString& nazwa, Poziom poziom) {
    const auto znaleziony = std::find_if(m_wyrazy.begin(), m_wyrazy.end(),
                                         [&](const Wyraz& w) { return w.nazwa == nazwa; });
    const Wyraz wyraz = znaleziony != m_wyrazy.end() ? *znaleziony : WyrazZNazwy(nazwa);

    QList<const Wyraz*> podobne, pozostale;
    for (const Wyraz& w : m_wyrazy) {
        if (Porownywany(w.tekst) == Porownywany(wyraz.tekst))
            continue;
        if (poziom == Poziom::Drugi && Podobne(wyraz, w))
            podobne.append(&w);
        else
            pozostale.append(&w);
    }
    Potasuj(podobne, m_los);
    Potasuj(pozostale, m_los);

    QStringList wynik;
    QSet<QString> teksty;
    for (const QList<const Wyraz*>* lista : {&podobne, &pozostale})
        for (const Wyraz* w : *lista) {
            if (wynik.size() == LiczbaInnych)
                break;
            const QString tekst = Porownywany(w->tekst);
            if (teksty.contains(tekst) || !otwiera(w->nazwa))
                continue;
            teksty.insert(tekst);
            wynik.append(w->nazwa);
        }
    Potasuj(wynik, m_los);
    return wynik;
}

QStringList Wybor::wybory(const QString& nazwa, Poziom poziom, int ile) {
    QStringList wynik = inne(nazwa, poziom);
    while (wynik.size() > std::max(0, ile - 1))
        wynik.removeLast();
    wynik.append(nazwa);
    Potasuj(wynik, m_los);
    return wynik;
}

QString Wybor::obcaSylaba(const Wyraz& wyraz) {
    QSet<QString> swoje;
    for (const QString& s : wyraz.sylaby)
        swoje.insert(Porownywany(s));
    // Each syllable once, in the bank's order, so that a seed draws the same.
    QStringList obce;
    QSet<QString> byly;
    for (const Wyraz& w : std::as_const(m_wyrazy))
        for (const QString& s : w.sylaby) {
            const QString p = Porownywany(s);
            if (!swoje.contains(p) && !byly.contains(p)) {
                byly.insert(p);
                obce.append(s);
            }
        }
    if (obce.isEmpty())
        return {};
    return obce[qsizetype(m_los.bounded(quint32(obce.size())))];
}

// Returns indices into `sylaby`: entry i tells which syllable stands at place i.
QList<int> Wybor::rozsypane(const QStringList& sylaby) {
    QList<int> kolejnosc;
    for (int i = 0; i < sylaby.size(); ++i)
        kolejnosc.append(i);
    if (!MoznaRozsypac(sylaby))
        return kolejnosc;
    // Compares texts, not indices: with two equal syllables, exchanging them still reads as the
    // right order and is drawn again.
    const auto wPorzadku = [&](const QList<int>& k) {
        for (int i = 0; i < k.size(); ++i)
            if (sylaby[k[i]] != sylaby[i])
                return false;
        return true;
    };
    // At least half of the orders read differently, so a few draws find one;
    // the swap below only guards the loop's end.
    for (int proba = 0; proba < 64; ++proba) {
        QList<int> k = kolejnosc;
        Potasuj(k, m_los);
        if (!wPorzadku(k))
            return k;
    }
    // Putting a different syllable in the first place is enough to make the order read
    // differently.
    for (int i = 1; i < sylaby.size(); ++i)
        if (sylaby[i] != sylaby[0]) {
            kolejnosc.swapItemsAt(0, i);
            break;
        }
    return kolejnosc;
}

} // namespace zagadki
