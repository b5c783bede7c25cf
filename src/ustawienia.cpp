// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ustawienia.h"

#include <QDir>

// Turns the letter choices into concrete values, builds the starting settings, and passes on
// changes to them. The static lookups keep no state. An update goes through ustaw, which asks
// Roznice what differs, stores the new value and then emits the signal with those bits.
Ustawienia::Rgb Ustawienia::KolorLiter(Kolor kolor) {
    switch (kolor) {
    case Kolor::Czarny:
        return {0, 0, 0};
    case Kolor::Kasztanowy:
        return {128, 0, 0};
    case Kolor::Zielony:
        return {0, 128, 0};
    case Kolor::Czerwony:
        // Brighter than the swatch on the settings window.
        return {255, 0, 0};
    }
    // Reached only by a value outside the four enumerators; such a value gives black.
    return {0, 0, 0};
}

QString Ustawienia::NazwaCzcionki(Czcionka czcionka) {
    switch (czcionka) {
    case Czcionka::Domyslna:
        break;
    case Czcionka::Arial:
        return QStringLiteral("Arial");
    case Czcionka::ArialBlack:
        return QStringLiteral("Arial Black");
    case Czcionka::CenturyGothic:
        return QStringLiteral("Century Gothic");
    case Czcionka::Verdana:
        return QStringLiteral("Verdana");
    }
    return QStringLiteral("default");
}

int Ustawienia::Punkty(Wielkosc wielkosc) {
    switch (wielkosc) {
    case Wielkosc::Male:
        return 28;
    case Wielkosc::Srednie:
        // The middle size shares the final return, so an out-of-range value also gives 34.
        break;
    case Wielkosc::Duze:
        return 44;
    }
    return 34;
}

QString Ustawienia::DomyslnyKatalog() {
    // The path is only composed, with no check that the folder exists, and follows the working
    // directory at the time of the call.
    return QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("Zasoby")));
}

Ustawienia Ustawienia::Domyslne() {
    Ustawienia u;
    u.katalog = DomyslnyKatalog();
    return u;
}

// A new setting needs its own line here: if it alone changed, ustaw would see no bits and drop the
// change. Values differing only in wielkosc give 1u << 12, that is 4096.
Ustawienia::Pola Ustawienia::Roznice(const Ustawienia& a, const Ustawienia& b) {
    Pola co;
    co.setFlag(Pole::Glos, a.glos != b.glos);
    co.setFlag(Pole::Wielokrot, a.wielokrot != b.wielokrot);
    co.setFlag(Pole::Lista, a.lista != b.lista);
    co.setFlag(Pole::BezObrazkow, a.bezObrazkow != b.bezObrazkow);
    co.setFlag(Pole::Animacja, a.animacja != b.animacja);
    co.setFlag(Pole::Sylabuj, a.sylabuj != b.sylabuj);
    co.setFlag(Pole::LapkaNaWyraz, a.lapkaNaWyraz != b.lapkaNaWyraz);
    co.setFlag(Pole::LapkaNaSylabe, a.lapkaNaSylabe != b.lapkaNaSylabe);
    co.setFlag(Pole::BezRozsuwania, a.bezRozsuwania != b.bezRozsuwania);
    co.setFlag(Pole::Kolejnosc, a.kolejnosc != b.kolejnosc);
    co.setFlag(Pole::Kolor, a.kolor != b.kolor);
    co.setFlag(Pole::Czcionka, a.czcionka != b.czcionka);
    co.setFlag(Pole::Wielkosc, a.wielkosc != b.wielkosc);
    co.setFlag(Pole::Katalog, a.katalog != b.katalog);
    return co;
}

UstawieniaProgramu::UstawieniaProgramu(QObject* parent)
    : QObject(parent)
    , m_wartosc(Ustawienia::Domyslne()) {}

void UstawieniaProgramu::ustaw(const Ustawienia& nowe) {
    const Ustawienia::Pola co = Ustawienia::Roznice(m_wartosc, nowe);
    Q_ASSERT(co || m_wartosc == nowe); // every setting has its bit
    if (!co)
        return;
    // Stored before the signal, so a receiver that calls wartosc() or zmien() starts from the new
    // value.
    m_wartosc = nowe;
    emit zmienione(m_wartosc, co);
}
