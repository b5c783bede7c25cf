// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QStringList>

// A word bank as one value: the folder of its pictures, the folder that holds
// its "Sylaby" and "Sylabizacja", and its pictures by their real file names
// (".jpg" in any letter case, as they stand on disk). Every recording of the
// bank is looked up against the bank's own folders, never the working
// directory. No widgets: the main window, the puzzles, the bank editor and
// the record all take the bank from here, so the folder exists in one form.
class BankWyrazow {
public:
    // An empty bank: no folder, no pictures.
    BankWyrazow() = default;
    // The bank as given: the picture folder, the folder of its recordings
    // (empty: the picture folder's bank, see below) and its picture file
    // names. Folders are kept absolute, ending with a separator.
    BankWyrazow(const QString& katalogObrazkow, const QString& katalogNagran,
                QStringList plikiObrazkow);
    // Lists the picture folder (names ending ".jpg" in any case, in Polish
    // alphabetical order). An empty katalogNagran takes the folder that holds
    // a picture folder named "Zasoby", and the picture folder itself otherwise.
    static BankWyrazow Wczytaj(const QString& katalogObrazkow, const QString& katalogNagran = {});
    // A bank by its folder: the pictures of its "Zasoby" when it has one,
    // else of the folder itself.
    static BankWyrazow WczytajFolder(const QString& folder);

    bool pusty() const { return m_pliki.isEmpty(); }
    // The picture folder, ending with a separator; empty for an empty bank.
    const QString& katalogObrazkow() const { return m_obrazki; }
    // The folder that holds "Sylaby" and "Sylabizacja", ending with a separator.
    const QString& katalogNagran() const { return m_nagrania; }
    // The bank's key in the record: the canonical path of its folder, a
    // picture folder named "Zasoby" standing for the folder that holds it.
    QString klucz() const;
    // The bank's name among a class's computers: the last part of its key
    // ("zwierzeta" for /srv/banki/zwierzeta). A computer may keep the same
    // bank anywhere (a shared folder mounted elsewhere, the teacher's
    // published bank in each user's cache, whose folder bears the published
    // name), so the class server knows a bank by its name, not its path.
    QString nazwa() const { return nazwaZKlucza(klucz()); }
    static QString nazwaZKlucza(const QString& klucz);

    // The pictures' file names as on disk, in Polish alphabetical order.
    const QStringList& plikiObrazkow() const { return m_pliki; }
    // The real file name of a picture named in any letter case of its
    // ending ("kot.jpg" finds "kot.JPG"); empty when the bank has none.
    QString plikObrazka(const QString& nazwa) const;

    QString sciezkaObrazka(const QString& plik) const;
    // The recordings found for a picture's word, a syllable, the word in
    // syllables and the silence; empty when the bank has none (see
    // ZnajdzNagranie for how letters saved either way are found).
    QString nagranieWyrazu(const QString& plik) const;
    QString nagranieSylaby(const QString& sylaba) const;
    QString nagranieSylabizacji(const QString& plik) const;
    QString nagranieCiszy() const;
    // The same by what a window shows: the word as written ("poduszka"), and
    // the syllables of the tiles in their order.
    QString nagranieSlowa(const QString& slowo) const;
    QString nagranieSylabizacji(const QStringList& sylaby) const;

    bool operator==(const BankWyrazow&) const = default;

private:
    QString m_obrazki;
    QString m_nagrania;
    QStringList m_pliki;
};
