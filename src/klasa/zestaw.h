// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSqlDatabase;

// The week's words of a class ("Zestaw na ten tydzień") and the banks a
// teacher publishes on the server for her class's computers. The teacher's
// role writes them for her classes only; a computer's role reads its own
// class's, nothing of another class, and writes nothing.
namespace klasa {

// The words (picture names) of the bank the class practises this week,
// replacing the set there was; an empty list clears it. As the teacher.
bool ZapiszZestaw(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                  const QStringList& wyrazy, QString& blad);
// The class's set on the bank, sorted; empty when the teacher chose none
// (or the class is not this computer's or teacher's).
bool CzytajZestaw(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                  QStringList& wyrazy, QString& blad);

// What a pupil's computer plays this week: the bank the teacher chose a set
// on last and that set, and the published bank to take from the server.
struct TydzienKlasy {
    QString bank;         // the name of the bank of the newest set; empty: none chosen
    QStringList wyrazy;   // its words (picture names), sorted
    QString opublikowany; // the published bank to play: the set's bank when it is
                          // published, the last published one when no set was
                          // chosen, empty when the bank is the computer's own
    QString suma;         // the SHA-256 of the published bank's file, in hex
    bool operator==(const TydzienKlasy&) const = default;
};
bool CzytajTydzienKlasy(QSqlDatabase& baza, const QString& klasa, TydzienKlasy& tydzien,
                        QString& blad);

// The most a published bank's file may hold: a bank of a class's words is a
// few megabytes; the bound keeps one row from filling a computer's memory.
inline constexpr qint64 MaxRozmiarOpublikowanegoBanku = 256LL * 1024 * 1024;

// Whether a bank's name can name a published bank and its folder in a
// computer's cache: not empty, no "/" or "\", not beginning with ".", at
// most 100 signs.
bool PoprawnaNazwaBanku(const QString& bank);

// Publishes the bank's .zip (as the bank editor exports it) for the class,
// replacing the one published before: the computers take the new one the
// next time they look. As the teacher. wersja: the published version (1,
// then one more each time).
bool OpublikujBank(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                   const QString& plikZip, int& wersja, QString& blad);

// Unpacks a bank's .zip into a folder that does not exist yet, refusing a
// damaged or hostile file with a Polish reason (the bank editor's checks).
using RozpakujBank =
    std::function<bool(const QString& plikZip, const QString& katalog, QString& blad)>;

// What the cache holds of a published bank after Pobierz.
struct BankWPamieci {
    QString katalog;   // the bank's folder in the cache
    QString suma;      // the SHA-256 of the published file, in hex
    bool nowy = false; // taken from the server just now (else the copy was current)
};

// The checksum of the published file that the cache's copy of the bank was
// unpacked from, as the note written beside it once the copy is in place
// says; empty when there is no whole copy.
QString SumaKopiiBanku(const QString& pamiec, const QString& bank);

// Brings the class's published bank into the cache folder: when the copy
// there is of the file published last, nothing is fetched; otherwise the
// file is fetched, its checksum checked, unpacked by rozpakuj beside the
// old copy and put in its place only when every check passed. A refused
// file leaves the old copy as it was. False with blad in Polish.
bool PobierzBank(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                 const QString& pamiec, const RozpakujBank& rozpakuj, BankWPamieci& wynik,
                 QString& blad);

} // namespace klasa
