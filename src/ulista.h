// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "wyrazy.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

// One word visited in random order: its picture's file name and its position
// in the picture list when it was visited.
struct TWezel {
    TWezel* Nastepny = nullptr;
    TWezel* Poprzedni = nullptr;
    QString Nazwa;
    qint32 Indeks = 0;
};

// The order in which words are visited. Random steps walk a history of the
// words shown, which grows at either end with a fresh draw; a draw never
// repeats the name chosen just before. Alphabetical steps move through the
// sorted picture list, wrapping at both ends. Nodes are never removed.
class TLista {
public:
    // Presents a picture by its file name; the list has selected it first.
    using Prezentacja = std::function<void(const QString& nazwaPliku)>;

    TLista(ListaPlikow& pliki, Prezentacja prezentuj,
           std::uint32_t ziarno = std::random_device{}());

    void Dalej();
    void Wstecz();
    void WyswietlBiezacy();
    void DopiszNaKoniec(const QString& nazwa, qint32 indeks);

    // A uniform draw over the list that avoids the last chosen name.
    qint32 LosowyIndeks();
    // One alphabetical step in the direction Kierunek, wrapping around.
    qint32 IndeksAlfabetyczny();

    const TWezel* pierwszy() const { return Pierwszy; }
    const TWezel* biezacy() const { return Biezacy; }
    const TWezel* ostatni() const { return Ostatni; }
    QString ostatniWyraz() const { return OstatniWyraz; }
    qint32 kierunek() const { return Kierunek; }
    void setKierunek(qint32 kierunek) { Kierunek = kierunek; }

    // Names are stored in at most 255 bytes of UTF-8, cut at a whole letter.
    static QString Przytnij(const QString& nazwa);

private:
    void Losuj();
    TWezel* nowyWezel();
    void zaznaczWezel(const TWezel* w);

    ListaPlikow& m_pliki;
    Prezentacja m_prezentuj;
    std::mt19937 m_losowanie;
    std::vector<std::unique_ptr<TWezel>> m_wezly;

    TWezel* Pierwszy = nullptr;
    TWezel* Biezacy = nullptr;
    TWezel* Ostatni = nullptr;
    QString OstatniWyraz;
    qint32 Kierunek = 0;
};
