// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

// Every setting of the program as one plain value, with the defaults a run
// starts from (nothing is saved between runs). The settings window edits it;
// every window reads it from the one UstawieniaProgramu and follows its
// changes, never another window's controls.
struct Ustawienia {
    enum class Kolejnosc { Losowo, Alfabetycznie };
    enum class Kolor { Czarny, Kasztanowy, Zielony, Czerwony };
    enum class Czcionka { Domyslna, Arial, ArialBlack, CenturyGothic, Verdana };
    enum class Wielkosc { Male, Srednie, Duze };

    // A colour of the letters, by its three components of 0 to 255.
    struct Rgb {
        int czerwony = 0;
        int zielony = 0;
        int niebieski = 0;
        bool operator==(const Rgb&) const = default;
    };

    bool glos = true;           // a new word is spoken at once
    bool wielokrot = true;      // the replay button "+" is shown
    bool lista = false;         // the word list and its count are shown (start-up switches it on)
    bool bezObrazkow = false;   // the picture is hidden
    bool animacja = true;       // the demonstration button is shown
    bool sylabuj = true;        // the button that speaks the word in syllables is shown
    bool lapkaNaWyraz = true;   // the pointer is brought onto a new word
    bool lapkaNaSylabe = true;  // the pointer is brought onto the first tile
    bool bezRozsuwania = false; // the tiles are never spread apart by the mouse
    Kolejnosc kolejnosc = Kolejnosc::Losowo;
    Kolor kolor = Kolor::Kasztanowy;
    Czcionka czcionka = Czcionka::Domyslna;
    Wielkosc wielkosc = Wielkosc::Srednie;
    QString katalog; // the folder of word pictures, as the folder field holds it

    // What the letter choices stand for on the screen.
    Rgb kolorLiter() const { return KolorLiter(kolor); }
    QString nazwaCzcionki() const { return NazwaCzcionki(czcionka); }
    int punkty() const { return Punkty(wielkosc); }
    static Rgb KolorLiter(Kolor kolor);
    static QString NazwaCzcionki(Czcionka czcionka); // "default": the desktop's own font
    static int Punkty(Wielkosc wielkosc);

    // The working directory's "Zasoby", in the system's own separators.
    static QString DomyslnyKatalog();
    // The settings a run starts with, the folder included.
    static Ustawienia Domyslne();

    // One bit for each setting, to say which of them changed.
    enum class Pole : quint32 {
        Glos = 1u << 0,
        Wielokrot = 1u << 1,
        Lista = 1u << 2,
        BezObrazkow = 1u << 3,
        Animacja = 1u << 4,
        Sylabuj = 1u << 5,
        LapkaNaWyraz = 1u << 6,
        LapkaNaSylabe = 1u << 7,
        BezRozsuwania = 1u << 8,
        Kolejnosc = 1u << 9,
        Kolor = 1u << 10,
        Czcionka = 1u << 11,
        Wielkosc = 1u << 12,
        Katalog = 1u << 13,
    };
    Q_DECLARE_FLAGS(Pola, Pole)
    // Every setting: for a window that shows all of them at once.
    static Pola Wszystkie() { return Pola::fromInt((1u << 14) - 1); }
    // The settings in which a and b differ.
    static Pola Roznice(const Ustawienia& a, const Ustawienia& b);

    bool operator==(const Ustawienia&) const = default;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(Ustawienia::Pola)

// The one place that holds the program's settings. A change is told with the
// whole new value and the settings that differ from the old one; setting a
// value equal to the one held tells nothing.
class UstawieniaProgramu : public QObject {
    Q_OBJECT
public:
    explicit UstawieniaProgramu(QObject* parent = nullptr);

    const Ustawienia& wartosc() const { return m_wartosc; }
    void ustaw(const Ustawienia& nowe);
    // Changes a copy of the value held with fn and sets it.
    template <typename Fn> void zmien(Fn fn) {
        Ustawienia nowe = m_wartosc;
        fn(nowe);
        ustaw(nowe);
    }

signals:
    // nowe is the value held: when a receiver changes the settings again,
    // the receivers after it already see the newer value.
    void zmienione(const Ustawienia& nowe, Ustawienia::Pola co);

private:
    Ustawienia m_wartosc;
};
