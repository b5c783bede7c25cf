// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ulista.h"

// The list is held by reference and must outlive this object.
TLista::TLista(ListaPlikow& pliki, Prezentacja prezentuj, std::uint32_t ziarno)
    : m_pliki(pliki)
    , m_prezentuj(std::move(prezentuj))
    , m_losowanie(ziarno) {}

// Counts UTF-8 bytes, not QString units: 200 letters of two bytes each are cut to 127, or 254
// bytes, because the next would make 256.
QString TLista::Przytnij(const QString& nazwa) {
    constexpr int MaksBajtow = 255;
    if (nazwa.toUtf8().size() <= MaksBajtow)
        return nazwa;
    QString wynik;
    int bajty = 0;
    for (qsizetype i = 0; i < nazwa.size();) {
        // A letter outside the basic plane is two UTF-16 units; keep them together.
        const qsizetype dlugosc = nazwa[i].isHighSurrogate() && i + 1 < nazwa.size() ? 2 : 1;
        const QString litera = nazwa.mid(i, dlugosc);
        const int b = int(litera.toUtf8().size());
        if (bajty + b > MaksBajtow)
            break;
        wynik += litera;
        bajty += b;
        i += dlugosc;
    }
    return wynik;
}

TWezel* TLista::nowyWezel() {
    // Each node is allocated on its own, so the raw links between nodes stay valid when the vector
    // grows.
    m_wezly.push_back(std::make_unique<TWezel>());
    return m_wezly.back().get();
}

qint32 TLista::LosowyIndeks() {
    const int n = m_pliki.liczba();
    if (n < 1)
        return -1;
    std::uniform_int_distribution<int> rozklad(0, n - 1);
    for (;;) {
        const int p = rozklad(m_losowanie);
        const QString tekst = Przytnij(m_pliki.tekst(p));
        // Names are compared, not positions, so the rule holds after the list changes. A list of
        // one picture has to accept the repeat, or the loop would never end.
        if (tekst == OstatniWyraz && n > 1)
            continue;
        OstatniWyraz = tekst;
        return p;
    }
}

// Fills the node Biezacy points to, so callers must make the new node current first.
void TLista::Losuj() {
    m_pliki.zaznacz(LosowyIndeks());
    const int p = m_pliki.zaznaczony();
    Biezacy->Nazwa = Przytnij(m_pliki.tekst(p));
    Biezacy->Indeks = p;
}

void TLista::zaznaczWezel(const TWezel* w) {
    // A node recorded before another folder was chosen may point past the end
    // of the list or at another picture: then its name decides.
    const int n = m_pliki.liczba();
    // The range check must come before the text is read at the recorded position.
    if (w->Indeks >= 0 && w->Indeks < n && Przytnij(m_pliki.tekst(w->Indeks)) == w->Nazwa) {
        m_pliki.zaznacz(w->Indeks);
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (Przytnij(m_pliki.tekst(i)) == w->Nazwa) {
            m_pliki.zaznacz(i);
            return;
        }
    }
    m_pliki.zaznacz(-1);
}

void TLista::Dalej() {
    if (!Biezacy) {
        Biezacy = Pierwszy = Ostatni = nowyWezel();
        Losuj();
    } else if (Biezacy->Nastepny) {
        Biezacy = Biezacy->Nastepny;
        zaznaczWezel(Biezacy);
    } else {
        // At the newest end the history grows: the new node is linked both ways and made current
        // before Losuj writes the draw into it.
        TWezel* w = nowyWezel();
        Biezacy->Nastepny = w;
        w->Poprzedni = Biezacy;
        Biezacy = w;
        Losuj();
        Ostatni = w;
    }
}

void TLista::Wstecz() {
    if (!Biezacy) {
        Biezacy = Pierwszy = Ostatni = nowyWezel();
        Losuj();
    } else if (Biezacy->Poprzedni) {
        Biezacy = Biezacy->Poprzedni;
        zaznaczWezel(Biezacy);
    } else {
        TWezel* w = nowyWezel();
        Biezacy->Poprzedni = w;
        w->Nastepny = Biezacy;
        Biezacy = w;
        Losuj();
    }
}

void TLista::WyswietlBiezacy() {
    if (!Biezacy)
        return;
    // Present only what the list has selected: a stale node whose picture is
    // gone from the list presents nothing.
    const int p = m_pliki.zaznaczony();
    if (p < 0 || Przytnij(m_pliki.tekst(p)) != Biezacy->Nazwa)
        return;
    m_prezentuj(Biezacy->Nazwa);
}

// Links after Ostatni even when Biezacy has been stepped back, so the current place jumps to the
// end. The list's selection is left alone, and WyswietlBiezacy presents the word only if the
// selected name matches.
void TLista::DopiszNaKoniec(const QString& nazwa, qint32 indeks) {
    TWezel* w = nowyWezel();
    if (Ostatni)
        Ostatni->Nastepny = w;
    else
        Pierwszy = w;
    w->Poprzedni = Ostatni;
    w->Indeks = indeks;
    w->Nazwa = Przytnij(nazwa);
    Ostatni = w;
    Biezacy = w;
}

// Returns the new position without selecting it. With five pictures, forward from 4 gives 0 and
// back from 0 gives 4; with none selected (-1), forward gives 0 and back gives 4.
qint32 TLista::IndeksAlfabetyczny() {
    const int p = m_pliki.zaznaczony();
    const int n = m_pliki.liczba();
    qint32 wynik = 0;
    if (Kierunek == 1)
        wynik = p < n - 1 ? p + 1 : 0;
    else if (Kierunek == 0)
        wynik = p > 0 ? p - 1 : n - 1;
    OstatniWyraz = m_pliki.tekst(wynik);
    return wynik;
}
