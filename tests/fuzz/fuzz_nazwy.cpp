// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The picture name rules and the editor's check of a typed word, on any text:
// no fault in them, and their answers agree with each other.

#include "../plainlist.h"
#include "podzial.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Wymagaj(bool warunek, const char* co, const QString& nazwa) {
    if (warunek)
        return;
    std::fprintf(stderr, "%s: \"%s\"\n", co, qUtf8Printable(nazwa));
    std::abort();
}

void SprawdzNazwe(const QString& nazwa) {
    using namespace wyrazy;
    const QString rdzen = RdzenZNazwy(nazwa);
    Wymagaj(rdzen.size() == nazwa.size() || rdzen.size() == nazwa.size() - 4,
            "the root is the name less one extension at most", nazwa);
    const QStringList sylaby = Sylaby(rdzen);
    Wymagaj(sylaby.join(u'-') == rdzen, "the syllables make up the root", nazwa);
    Wymagaj(Wyraz(rdzen) == sylaby.join(QString()), "the word is the syllables together", nazwa);

    const OcenaNazwy ocena = OcenNazwe(nazwa);
    if (ocena.ocena == Ocena::Poprawna) {
        Wymagaj(ocena.liczbaSylab <= MaksLiczbaSylab, "a good name has at most 10 syllables",
                nazwa);
        // A good name of a picture in the list (which leaves out hidden
        // files) gives no empty tile, whatever the case of its extension.
        const QString male = nazwa.toLower();
        if (male.endsWith(QStringLiteral(".jpg")) && !male.startsWith(u'.') &&
            !male.contains(QStringLiteral(".jpg-")))
            for (const QString& s : sylaby)
                Wymagaj(!s.isEmpty(), "a good picture name has no empty syllable", nazwa);
    } else if (ocena.ocena == Ocena::ZaDuzoSylab) {
        Wymagaj(ocena.liczbaSylab > MaksLiczbaSylab, "too many syllables means more than 10",
                nazwa);
        Wymagaj(KomunikatZaDuzoSylab(ocena.liczbaSylab, nazwa).contains(nazwa),
                "the message names the picture", nazwa);
    } else {
        Wymagaj(KomunikatBlednejNazwy(nazwa).contains(nazwa), "the message names the picture",
                nazwa);
    }

    // A word the editor lets the user type is one the program takes whole:
    // its picture name passes, its root is the word as typed, and every
    // syllable has a recording of its own to look for.
    if (bank::OcenWpisanyWyraz(nazwa).isEmpty()) {
        const QString obrazek = nazwa + QStringLiteral(".jpg");
        Wymagaj(OcenNazwe(obrazek).ocena == Ocena::Poprawna, "an accepted word is a good name",
                nazwa);
        Wymagaj(RdzenZNazwy(obrazek) == nazwa, "an accepted word is its picture's root", nazwa);
        for (const QString& s : Sylaby(nazwa))
            Wymagaj(!s.isEmpty() && !s.contains(u'/') && !s.startsWith(u'.'),
                    "an accepted word's syllables are file names", nazwa);
    }
}

// The suggested syllables of any text: the text itself, divided in a way the
// school rules accept.
void SprawdzPodzial(const QString& tekst) {
    const QString podzial = bank::PodzielNaSylaby(tekst);
    QString bez = tekst.normalized(QString::NormalizationForm_C);
    bez.remove(u'-');
    Wymagaj(wyrazy::Wyraz(podzial) == bez, "the division is the word with hyphens", tekst);
    Wymagaj(!podzial.startsWith(u'-') && !podzial.endsWith(u'-') &&
                !podzial.contains(QStringLiteral("--")),
            "the division has no empty syllable", tekst);
    // Only a word of letters is offered a division (the editor refuses the
    // rest); an apostrophe or a stray accent may leave it where it was typed.
    const bool litery = std::all_of(bez.begin(), bez.end(), [](QChar c) { return c.isLetter(); });
    if (!podzial.isEmpty() && litery)
        Wymagaj(bank::SzkolnyPodzial(podzial), "the school accepts the suggested division", tekst);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, size_t rozmiar) {
    const QString tekst =
        QString::fromUtf8(reinterpret_cast<const char*>(dane), qsizetype(rozmiar));
    SprawdzNazwe(tekst);
    SprawdzPodzial(tekst);

    // The folder check over the lines as a picture list: it stops on the
    // first bad name and leaves the selection there, or on the last.
    const QStringList nazwy = tekst.split(u'\n');
    for (const QString& n : nazwy)
        SprawdzNazwe(n);
    PlainList lista(nazwy);
    const WynikSprawdzenia wynik = SprawdzNazwy(lista);
    int pierwszaZla = -1;
    for (int i = 0; i < nazwy.size() && pierwszaZla < 0; ++i)
        if (wyrazy::OcenNazwe(nazwy[i]).ocena != wyrazy::Ocena::Poprawna)
            pierwszaZla = i;
    Wymagaj(wynik.poprawne == (pierwszaZla < 0), "the check fails on a bad name", tekst);
    Wymagaj(lista.zaznaczony() == (pierwszaZla < 0 ? int(nazwy.size()) - 1 : pierwszaZla),
            "the selection ends on the bad name or the last", tekst);
    return 0;
}
