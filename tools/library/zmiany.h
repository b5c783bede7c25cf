// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Changes to a bank's words that the editor can undo until it closes:
// renaming a word (dividing it again), replacing its picture, deleting it, and
// a new take over an old recording. Nothing is copied and deleted: every file
// a change takes away is moved into a hidden folder inside the bank, so a
// crash in between leaves it there, whole; undo moves it back byte for byte.
// Nothing is ever written or moved through a link, and a file is only ever
// moved to a name where nothing stands. Undo leaves alone a file that
// differs from what the change left (changed by hand since) and says so.
// The folder is removed when the editor closes (this object is destroyed);
// while it lives the folder is locked and lists every move, so that a folder
// left by an editor that was killed is found (Pozostawione) and its files can
// be put back (PrzywrocPozostawione).

#include "glosy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bank {

// The undo folders in the bank left by an editor that no longer runs (its
// lock is free), as paths relative to the bank.
QStringList Pozostawione(const QString& katalog);
// Puts the files of a left undo folder back where they came from, the last
// change first, wherever nothing else stands there now; removes the folder
// when nothing is left in it. False with the files that stayed, in *blad.
bool PrzywrocPozostawione(const QString& katalog, const QString& folder, QString* blad = nullptr);
// Removes a left undo folder with what is in it.
bool UsunPozostawione(const QString& katalog, const QString& folder, QString* blad = nullptr);

class Zmiany {
public:
    // The bank's folder.
    const QString& katalog() const { return m_katalog; }
    explicit Zmiany(const QString& katalog);
    ~Zmiany();
    Zmiany(const Zmiany&) = delete;
    Zmiany& operator=(const Zmiany&) = delete;

    // Each change either happens whole or leaves the bank as it was and says
    // why, in words for the parent.

    // The picture becomes "Zasoby/<nowy>.jpg". When the word keeps its
    // letters (only its division or capitals change), its own recordings (the
    // word, the word in syllables) follow it when their names change: one
    // another picture still uses is copied, not moved; one the new name
    // already has is kept; the word in syllables of a new division is marked
    // as speaking the old one (staryPodzial). When the letters change, the old
    // recordings speak another word and do not follow: those no other picture
    // uses go into the undo folder (nagraniaStaregoWyrazu) and the new word's
    // stay missing. Syllable recordings are left as they are. A name the bank
    // has, or the same word under another division, is refused.
    bool zmienNazwe(const QString& rdzen, const QString& nowy, QString* blad = nullptr);
    // The recordings a rename to `nowy` takes away because they speak the old
    // word (relative to the bank); empty when the letters stay.
    QStringList nagraniaStaregoWyrazu(const QString& rdzen, const QString& nowy) const;
    // For a recording (relative to the bank) that a rename carried to a new
    // division: the division it still speaks ("po-dusz-ka"); empty otherwise.
    // A new take of it, or undoing the rename, clears the mark.
    QString staryPodzial(const QString& sciezka) const { return m_staryPodzial.value(sciezka); }
    // The picture read from any file Qt reads, saved under the word's name.
    bool zamienObrazek(const QString& rdzen, const QString& obrazek, QString* blad = nullptr);
    // Removes what plikiDoUsuniecia() names.
    bool usun(const QString& rdzen, QString* blad = nullptr);
    // A new take of a recording (a path relative to the bank) over the old:
    // the parent's voice. The word of a one-syllable word is also saved as
    // its syllable and its word in syllables, unless those are the parent's
    // own already (KopieWyrazu); one undo takes all of it back. `wyraz` is
    // the word the take was made for (a syllable serves several), if known.
    bool zapiszNagranie(const QString& sciezka, const QByteArray& wav, QString* blad = nullptr,
                        const QString& wyraz = {});
    // Recordings (paths relative to the bank) the synthesiser made just now
    // for the last change, the missing ones of a word renamed into other
    // letters: they become part of that change, so that its undo takes them
    // away again with it and the bank is as it was before the rename. False
    // when there is no change to join them to.
    bool dolaczDoOstatniej(const QStringList& zapisane);

    // What deleting a word removes, relative to the bank: its picture and the
    // recordings no other picture uses; shared syllables and the silence stay.
    QStringList plikiDoUsuniecia(const QString& rdzen) const;
    // The question to ask once before deleting.
    QString pytanieOUsuniecie(const QString& rdzen) const;

    bool moznaCofnac() const { return !m_zmiany.isEmpty(); }
    // What the next undo takes back, for the undo button: "Cofnij usunięcie „ko-za”".
    QString opisCofniecia() const;
    // The word the next undo brings back or changes, as it will be named
    // after it: the word deleted, the old name of a word renamed, the word
    // of a picture or a take; empty when not known.
    QString wyrazCofniecia() const;
    bool cofnij(QString* blad = nullptr);

private:
    // A file moved from `z` to `na` (absolute paths). A file a change wrote
    // counts as moved from the undo folder, so that undo puts it there.
    struct Krok {
        QString z, na;
        QByteArray odcisk; // what the change left at `na`: its size and hash
    };
    struct Zmiana {
        QString opis;
        QString wyraz; // see wyrazCofniecia
        QList<Krok> kroki;
        QHash<QString, QString> staryPodzial; // the marks before the change
        // Whose voice the recordings the change touched were before it
        // (glosy.h; Rodzic: no mark).
        QHash<QString, ZnakGlosu> glosyPrzed;
    };

    QString sciezka(const QString& wBanku) const;
    QString obrazekWyrazu(const QString& rdzen) const;
    QSet<QString> nagraniaInnych(const QString& pominietyObrazek) const;
    bool folderyWBanku(QString* blad) const;
    QString miejsceWKoszu(const QString& nazwa, QString* blad);
    bool przenies(const QString& z, const QString& na, QList<Krok>& kroki, QString* blad);
    bool doKosza(const QString& wBanku, QList<Krok>& kroki, QString* blad);
    bool zapisz(const QString& wBanku, const QByteArray& dane, QList<Krok>& kroki, QString* blad);
    QString odwroc(const QList<Krok>& kroki) const;
    bool zakoncz(bool udalo, const QString& opis, const QString& wyraz, QList<Krok>& kroki,
                 QString* blad);
    void zapiszDziennik() const;

    QString m_katalog;
    QString m_kosz;     // the undo folder, once a change needed it
    int m_blokada = -1; // held open and locked while the folder is ours
    int m_licznik = 0;
    QList<Zmiana> m_zmiany;
    QHash<QString, QString> m_staryPodzial;
};

} // namespace bank
