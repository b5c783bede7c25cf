// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "podzial.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <functional>
#include <hyphen.h>
#include <memory>

namespace bank {

namespace {

const char* const PlikWzorcow = "/usr/share/hyphen/hyph_pl_PL.dic";

const HyphenDict* Wzorce() {
    static const std::unique_ptr<HyphenDict, void (*)(HyphenDict*)> slownik(
        hnj_hyphen_load(PlikWzorcow), [](HyphenDict* d) {
            if (d)
                hnj_hyphen_free(d);
        });
    return slownik.get();
}

// The patterns are stored in ISO 8859-2; a letter that has no place there
// can only stand for itself, as a character no pattern names.
char Latin2(QChar c) {
    if (c.unicode() < 0x80)
        return char(c.unicode());
    switch (c.unicode()) {
    case u'ą':
        return char(0xb1);
    case u'ć':
        return char(0xe6);
    case u'ę':
        return char(0xea);
    case u'ł':
        return char(0xb3);
    case u'ń':
        return char(0xf1);
    case u'ó':
        return char(0xf3);
    case u'ś':
        return char(0xb6);
    case u'ź':
        return char(0xbc);
    case u'ż':
        return char(0xbf);
    default:
        return '?';
    }
}

// Where the patterns allow a hyphen: element i is true when one may stand
// before letter i of the lower-case word.
QList<bool> PunktyWzorcow(const QString& male) {
    QList<bool> punkty(male.size() + 1, false);
    HyphenDict* slownik = const_cast<HyphenDict*>(Wzorce());
    if (!slownik || male.isEmpty() || male.size() > 200)
        return punkty;
    QByteArray slowo;
    for (const QChar c : male)
        slowo.append(Latin2(c));
    QByteArray znaki(slowo.size() + 5, '\0');
    char** zamiany = nullptr;
    int* pozycje = nullptr;
    int* ciecia = nullptr;
    if (hnj_hyphen_hyphenate3(slownik, slowo.constData(), int(slowo.size()), znaki.data(), nullptr,
                              &zamiany, &pozycje, &ciecia, 1, 1, 1, 1) == 0)
        for (qsizetype i = 0; i + 1 < slowo.size(); ++i)
            punkty[i + 1] = (znaki[i] & 1) != 0;
    if (zamiany) {
        for (qsizetype i = 0; i < slowo.size(); ++i)
            std::free(zamiany[i]);
        std::free(zamiany);
    }
    std::free(pozycje);
    std::free(ciecia);
    return punkty;
}

bool Samogloska(QChar c) {
    return QStringView(u"aąeęioóuy").contains(c);
}

// A letter, or one of the two-letter consonants that are never split.
struct Gloska {
    qsizetype od = 0;
    qsizetype dlugosc = 1;
    bool samogloska = false;
};

QList<Gloska> Gloski(const QString& male) {
    static const QStringList Dwuznaki{
        QStringLiteral("ch"), QStringLiteral("cz"), QStringLiteral("dz"), QStringLiteral("dź"),
        QStringLiteral("dż"), QStringLiteral("rz"), QStringLiteral("sz")};
    QList<Gloska> gloski;
    for (qsizetype i = 0; i < male.size();) {
        Gloska g{i, 1, Samogloska(male[i])};
        if (!g.samogloska && i + 1 < male.size() && Dwuznaki.contains(male.mid(i, 2)))
            g.dlugosc = 2;
        // A letter outside the basic plane, or one with a mark that has no
        // letter of its own, is never cut in two.
        while (i + g.dlugosc < male.size() &&
               (male[i + g.dlugosc].isLowSurrogate() || male[i + g.dlugosc].isMark()))
            ++g.dlugosc;
        gloski.append(g);
        i += g.dlugosc;
    }
    return gloski;
}

// For each pair of neighbouring vowel groups, the places (letter positions)
// where a syllable boundary may fall between them, in order from the left.
// `rozdzielone(i)` tells whether "a" and "u" standing at i - 1 and i are
// two syllables ("na-u-ka") rather than one group ("au-to").
QList<QList<qsizetype>> MiejscaPodzialu(const QString& male,
                                        const std::function<bool(qsizetype)>& rozdzielone) {
    const QList<Gloska> gloski = Gloski(male);
    struct Grupa {
        qsizetype pierwsza, ostatnia; // indices into gloski
    };
    QList<Grupa> grupy;
    for (qsizetype i = 0; i < gloski.size(); ++i) {
        if (!gloski[i].samogloska)
            continue;
        Grupa g{i, i};
        // "i" after a consonant and before a vowel only softens: "sia", "nie".
        if (male[gloski[i].od] == u'i' && i > 0 && !gloski[i - 1].samogloska &&
            i + 1 < gloski.size() && gloski[i + 1].samogloska)
            g.ostatnia = ++i;
        if (male[gloski[i].od] == u'a' && i + 1 < gloski.size() && male[gloski[i + 1].od] == u'u' &&
            !rozdzielone(gloski[i + 1].od))
            g.ostatnia = ++i;
        grupy.append(g);
    }
    QList<QList<qsizetype>> miejsca;
    for (qsizetype j = 0; j + 1 < grupy.size(); ++j) {
        const qsizetype od = grupy[j].ostatnia + 1, przed = grupy[j + 1].pierwsza;
        QList<qsizetype> tu;
        if (od == przed)
            tu << gloski[przed].od;
        // Before any consonant of the group but never after the last one: the
        // next syllable starts with a consonant when there is one.
        for (qsizetype k = od; k < przed; ++k)
            tu << gloski[k].od;
        miejsca << tu;
    }
    return miejsca;
}

QString BezLacznikow(const QString& wyraz) {
    QString s = wyraz.normalized(QString::NormalizationForm_C);
    s.remove(u'-');
    return s;
}

QString Male(const QString& s) {
    QString male = s;
    for (QChar& c : male)
        c = c.toLower();
    return male;
}

} // namespace

bool SaWzorcePodzialu() {
    return Wzorce() != nullptr;
}

QString PodzielNaSylaby(const QString& wyraz) {
    const QString s = BezLacznikow(wyraz);
    const QString male = Male(s);
    const QList<bool> punkty = PunktyWzorcow(male);
    const auto miejsca = MiejscaPodzialu(male, [&](qsizetype i) { return punkty.value(i); });
    QList<qsizetype> granice;
    for (const QList<qsizetype>& tu : miejsca) {
        // The patterns' place when it is one the school allows; otherwise a
        // group of consonants divides after its first ("ow-ca", "ok-no").
        qsizetype wybrane = tu.size() > 1 ? tu[1] : tu[0];
        for (const qsizetype m : tu)
            if (punkty.value(m)) {
                wybrane = m;
                break;
            }
        granice << wybrane;
    }
    QString wynik = s;
    for (qsizetype i = granice.size() - 1; i >= 0; --i)
        wynik.insert(granice[i], u'-');
    return wynik;
}

bool SzkolnyPodzial(const QString& dzielony) {
    const QStringList sylaby = dzielony.split(u'-');
    QList<qsizetype> granice;
    qsizetype pozycja = 0;
    for (qsizetype i = 0; i < sylaby.size(); ++i) {
        if (sylaby[i].isEmpty())
            return false;
        pozycja += sylaby[i].size();
        if (i + 1 < sylaby.size())
            granice << pozycja;
    }
    const auto miejsca = MiejscaPodzialu(Male(BezLacznikow(dzielony)),
                                         [&](qsizetype i) { return granice.contains(i); });
    if (granice.size() != miejsca.size())
        return false;
    for (qsizetype j = 0; j < granice.size(); ++j)
        if (!miejsca[j].contains(granice[j]))
            return false;
    return true;
}

} // namespace bank
