// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "wyrazy.h"

namespace wyrazy {

namespace {

const QString Rozszerzenie = QStringLiteral(".jpg");
const QChar Myslnik = u'-';
const QString CrLf = QStringLiteral("\r\n");

// ASCII-only folding: no non-ASCII letter may ever match part of ".jpg".
QChar MalaAscii(QChar c) {
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// The first position of wzor (in small ASCII letters) in nazwa, whatever the
// case of its letters there; -1 when it does not occur.
int PozycjaAscii(const QString& nazwa, const QString& wzor) {
    const qsizetype n = wzor.size();
    for (qsizetype i = 0; i + n <= nazwa.size(); ++i) {
        qsizetype k = 0;
        while (k < n && MalaAscii(nazwa[i + k]) == wzor[k])
            ++k;
        if (k == n)
            return int(i);
    }
    return -1;
}

int PozycjaRozszerzenia(const QString& nazwa) {
    return PozycjaAscii(nazwa, Rozszerzenie);
}

} // namespace

QString RdzenZNazwy(const QString& nazwa) {
    const int p = PozycjaRozszerzenia(nazwa);
    if (p < 0)
        return nazwa;
    QString rdzen = nazwa;
    rdzen.remove(p, Rozszerzenie.size());
    return rdzen;
}

QString Wyraz(const QString& rdzen) {
    QString w = rdzen;
    w.remove(Myslnik);
    return w;
}

QStringList Sylaby(const QString& rdzen) {
    // split() keeps empty pieces, so a stray hyphen gives an empty syllable.
    return rdzen.split(Myslnik, Qt::KeepEmptyParts);
}

bool MyslnikPrzedRozszerzeniem(const QString& nazwa) {
    // "ko-ta-.JPG" would give an empty last tile as surely as "ko-ta-.jpg".
    return PozycjaAscii(nazwa, QStringLiteral("-.jpg")) >= 0;
}

OcenaNazwy OcenNazwe(const QString& nazwa) {
    // One pass over the name: a bank's thousands of names are judged at
    // every start. A hyphen first, a hyphen right before ".jpg" (in any case
    // of its letters), two hyphens together or a space make the name bad.
    const qsizetype n = nazwa.size();
    bool bledna = n > 0 && nazwa[0] == Myslnik;
    int myslniki = 0;
    for (qsizetype i = 0; i < n && !bledna; ++i) {
        const QChar c = nazwa[i];
        if (c == u' ') {
            bledna = true;
        } else if (c == Myslnik) {
            ++myslniki;
            if (i + 1 < n && nazwa[i + 1] == Myslnik)
                bledna = true;
            else if (i + 1 + Rozszerzenie.size() <= n) {
                qsizetype k = 0;
                while (k < Rozszerzenie.size() && MalaAscii(nazwa[i + 1 + k]) == Rozszerzenie[k])
                    ++k;
                bledna = k == Rozszerzenie.size();
            }
        }
    }
    if (bledna)
        return {Ocena::BlednaNazwa, 0};
    const int liczba = 1 + myslniki;
    return {liczba > MaksLiczbaSylab ? Ocena::ZaDuzoSylab : Ocena::Poprawna, liczba};
}

QString KomunikatBlednejNazwy(const QString& nazwa) {
    return QStringLiteral("Wykryto błędną nzwę obrazka : ") + CrLf + QString(12, u' ') + nazwa +
           CrLf +
           QStringLiteral(
               "Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.");
}

QString KomunikatZaDuzoSylab(int liczbaSylab, const QString& nazwa) {
    return QStringLiteral("Wykryto zbyt dużą liczbę sylab (") + QString::number(liczbaSylab) +
           QStringLiteral(") w wyrazie : ") + CrLf + nazwa + CrLf +
           QStringLiteral("Maksymalna liczba sylab to 10. Popraw i uruchom aplikację ponownie "
                          "lub wybierz inny katalog z obrazkami.");
}

} // namespace wyrazy

namespace {

template <typename Nazwa> WynikSprawdzenia Sprawdz(int n, Nazwa nazwaNa) {
    using namespace wyrazy;
    for (int i = 0; i < n; ++i) {
        const QString& nazwa = nazwaNa(i);
        const OcenaNazwy o = OcenNazwe(nazwa);
        if (o.ocena == Ocena::Poprawna)
            continue;
        return {false, nazwa,
                o.ocena == Ocena::BlednaNazwa ? KomunikatBlednejNazwy(nazwa)
                                              : KomunikatZaDuzoSylab(o.liczbaSylab, nazwa),
                i};
    }
    return {true, {}, {}, n - 1};
}

} // namespace

WynikSprawdzenia SprawdzNazwy(ListaPlikow& lista) {
    // Selecting every item in turn would leave the same selection behind, but
    // a list on screen scrolls at each one: thousands of names took seconds.
    const WynikSprawdzenia w = Sprawdz(lista.liczba(), [&lista](int i) { return lista.tekst(i); });
    if (w.pozycja >= 0)
        lista.zaznacz(w.pozycja);
    return w;
}

WynikSprawdzenia SprawdzNazwy(const QStringList& nazwy) {
    return Sprawdz(int(nazwy.size()), [&nazwy](int i) -> const QString& { return nazwy[i]; });
}
