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
    const bool bledna = nazwa.startsWith(Myslnik) || MyslnikPrzedRozszerzeniem(nazwa) ||
                        nazwa.contains(QStringLiteral("--")) || nazwa.contains(u' ');
    if (bledna)
        return {Ocena::BlednaNazwa, 0};
    const int liczba = 1 + int(nazwa.count(Myslnik));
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

WynikSprawdzenia SprawdzNazwy(ListaPlikow& lista) {
    using namespace wyrazy;
    // Selecting every item in turn would leave the same selection behind, but
    // a list on screen scrolls at each one: thousands of names took seconds.
    const int n = lista.liczba();
    for (int i = 0; i < n; ++i) {
        const QString nazwa = lista.tekst(i);
        const OcenaNazwy o = OcenNazwe(nazwa);
        if (o.ocena == Ocena::Poprawna)
            continue;
        lista.zaznacz(i);
        return {false, nazwa,
                o.ocena == Ocena::BlednaNazwa ? KomunikatBlednejNazwy(nazwa)
                                              : KomunikatZaDuzoSylab(o.liczbaSylab, nazwa),
                i};
    }
    if (n > 0)
        lista.zaznacz(n - 1);
    return {true, {}, {}, n - 1};
}
