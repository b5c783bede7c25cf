// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/zestaw.h"

#include "klasa/polaczenie.h"
#include "klasa/zapytania.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

namespace klasa {

namespace {

// The school of a class the teacher teaches (her classes are the ones she
// can see).
bool SzkolaNauczyciela(QSqlDatabase& baza, const QString& klasa, QString& szkola, QString& blad) {
    // Stores a class's weekly word set and its published bank archives in the database, and keeps
    // unpacked copies of the banks in a cache folder on disk. The two writers work in a Transakcja
    // and first ask SzkolaNauczyciela for the school, so a class the current role does not teach,
    // or one found in several schools, stops them before they write. CzytajTydzienKlasy combines
    // the newest set with the published bank to play. PobierzBank compares the server's checksum
    // with SumaKopiiBanku, fetches only on a difference and swaps the new folder in before writing
    // its note.
    QSqlQuery q;
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT szkola FROM mirovalplus.nauczyciele "
                                "WHERE rola = current_user AND klasa = ?"),
                 {klasa}, blad, q))
        return false;
    if (!q.next()) {
        blad = QStringLiteral("Klasa „%1” nie jest klasą tego nauczyciela na serwerze klasy.")
                   .arg(klasa);
        return false;
    }
    szkola = q.value(0).toString();
    if (q.next()) {
        blad = QStringLiteral("Klasa „%1” jest w kilku szkołach na serwerze.").arg(klasa);
        return false;
    }
    return true;
}

// The note of the checksum beside the bank's folder in the cache.
QString PlikSumy(const QString& pamiec, const QString& bank) {
    // The bank Zoo gives .Zoo.suma. PoprawnaNazwaBanku refuses a leading dot, so the note cannot
    // share a name with a bank's folder.
    return QDir(pamiec).filePath(QLatin1Char('.') + bank + QStringLiteral(".suma"));
}

// Gives 64 lower-case digits; PobierzBank compares them as text, so the case of the server's suma
// matters.
QString Hex(const QByteArray& dane) {
    return QString::fromLatin1(QCryptographicHash::hash(dane, QCryptographicHash::Sha256).toHex());
}

} // namespace

// Deletes the class's old set on this bank and inserts the new words in one transaction, so a
// failure at any word leaves the old set in place. Sets on other banks are not touched.
bool ZapiszZestaw(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                  const QStringList& wyrazy, QString& blad) {
    if (bank.trimmed().isEmpty()) {
        blad = QStringLiteral("Nie podano banku wyrazów zestawu.");
        return false;
    }
    // Declared before q, so it is destroyed after it: on an early return the query is gone before
    // the rollback.
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    QString szkola;
    QSqlQuery q;
    if (!SzkolaNauczyciela(baza, klasa, szkola, blad) ||
        !Wykonaj(baza,
                 QStringLiteral("DELETE FROM mirovalplus.zestawy WHERE szkola = ? AND klasa = ? "
                                "AND bank = ?"),
                 {szkola, klasa, bank}, blad, q))
        return false;
    QStringList jest;
    for (const QString& w : wyrazy) {
        const QString wyraz = w.trimmed();
        // Words are compared after trimming: from kot, a lone space and kot with a trailing space,
        // only one row is written.
        if (wyraz.isEmpty() || jest.contains(wyraz))
            continue;
        jest << wyraz;
        if (!Wykonaj(baza,
                     QStringLiteral("INSERT INTO mirovalplus.zestawy (szkola, klasa, bank, wyraz) "
                                    "VALUES (?, ?, ?, ?)"),
                     {szkola, klasa, bank, wyraz}, blad, q))
            return false;
    }
    // An active query can make the commit fail with some drivers, so q is let go first.
    q = QSqlQuery();
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

bool CzytajZestaw(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                  QStringList& wyrazy, QString& blad) {
    wyrazy.clear();
    QSqlQuery q;
    if (!Wykonaj(
            baza,
            QStringLiteral("SELECT wyraz FROM mirovalplus.zestawy WHERE klasa = ? AND bank = ? "
                           "ORDER BY wyraz"),
            {klasa, bank}, blad, q))
        return false;
    while (q.next())
        wyrazy << q.value(0).toString();
    return true;
}

bool CzytajTydzienKlasy(QSqlDatabase& baza, const QString& klasa, TydzienKlasy& tydzien,
                        QString& blad) {
    tydzien = {};
    QSqlQuery q;
    // A set has a row for each word, so the rows are grouped by bank and a bank is dated by its
    // newest row; equal times are settled by name.
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT bank FROM mirovalplus.zestawy WHERE klasa = ? "
                                "GROUP BY bank ORDER BY max(kiedy) DESC, bank LIMIT 1"),
                 {klasa}, blad, q))
        return false;
    if (q.next())
        tydzien.bank = q.value(0).toString();
    if (!tydzien.bank.isEmpty() && !CzytajZestaw(baza, klasa, tydzien.bank, tydzien.wyrazy, blad))
        return false;
    // A set on a bank that is not published is played from the computer's
    // own bank (a shared folder) of that name.
    if (!Wykonaj(
            baza,
            QStringLiteral("SELECT bank, suma FROM mirovalplus.banki WHERE klasa = ? AND "
                           "(coalesce(?, '') = '' OR bank = ?) ORDER BY kiedy DESC, bank LIMIT 1"),
            {klasa, tydzien.bank, tydzien.bank}, blad, q))
        return false;
    // No row leaves opublikowany and suma empty, which is not an error.
    if (q.next()) {
        tydzien.opublikowany = q.value(0).toString();
        tydzien.suma = q.value(1).toString();
    }
    return true;
}

// Surrounding spaces are refused, not trimmed, and a NUL is refused too. The length counts UTF-16
// units: 100 pass, 101 do not.
bool PoprawnaNazwaBanku(const QString& bank) {
    return !bank.trimmed().isEmpty() && bank == bank.trimmed() && bank.size() <= 100 &&
           !bank.startsWith(QLatin1Char('.')) && !bank.contains(QLatin1Char('/')) &&
           !bank.contains(QLatin1Char('\\')) && !bank.contains(QChar(0));
}

bool OpublikujBank(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                   const QString& plikZip, int& wersja, QString& blad) {
    if (!PoprawnaNazwaBanku(bank)) {
        blad = QStringLiteral("Nazwa banku „%1” nie może być pusta, zaczynać się od kropki ani "
                              "mieć znaków / i \\.")
                   .arg(bank);
        return false;
    }
    QFile plik(plikZip);
    if (!plik.open(QIODevice::ReadOnly)) {
        blad = QStringLiteral("Nie można otworzyć pliku „%1”.").arg(plikZip);
        return false;
    }
    // Checked before readAll, so an oversized file is not taken into memory; exactly 256 MB still
    // passes.
    if (plik.size() > MaxRozmiarOpublikowanegoBanku) {
        blad = QStringLiteral("Plik banku jest za duży (więcej niż 256 MB).");
        return false;
    }
    const QByteArray dane = plik.readAll();
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    QString szkola;
    QSqlQuery q;
    if (!SzkolaNauczyciela(baza, klasa, szkola, blad) ||
        !Wykonaj(
            baza,
            QStringLiteral("INSERT INTO mirovalplus.banki (szkola, klasa, bank, archiwum) "
                           "VALUES (?, ?, ?, ?) ON CONFLICT (szkola, klasa, bank) DO UPDATE SET "
                           "archiwum = EXCLUDED.archiwum, wersja = mirovalplus.banki.wersja + 1, "
                           "kiedy = now() RETURNING wersja"),
            {szkola, klasa, bank, dane}, blad, q) ||
        !q.next())
        return false;
    // wersja is set before the commit, so it counts only when the call returns true. Publishing
    // again over a row at version 1 gives 2.
    wersja = q.value(0).toInt();
    q = QSqlQuery();
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

QString SumaKopiiBanku(const QString& pamiec, const QString& bank) {
    // A note without its folder says nothing, so a deleted copy is not taken for a current one.
    if (!QFileInfo(QDir(pamiec).filePath(bank)).isDir())
        return {};
    QFile s(PlikSumy(pamiec, bank));
    return s.open(QIODevice::ReadOnly) ? QString::fromLatin1(s.read(200).trimmed()) : QString();
}

bool PobierzBank(QSqlDatabase& baza, const QString& klasa, const QString& bank,
                 const QString& pamiec, const RozpakujBank& rozpakuj, BankWPamieci& wynik,
                 QString& blad) {
    wynik = {};
    if (!PoprawnaNazwaBanku(bank)) {
        blad = QStringLiteral("Nazwa banku „%1” nie może być nazwą folderu.").arg(bank);
        return false;
    }
    const QDir katalogPamieci(pamiec);
    if (!katalogPamieci.mkpath(QStringLiteral("."))) {
        blad = QStringLiteral("Nie można założyć folderu „%1” na kopie banków.").arg(pamiec);
        return false;
    }
    const QString miejsce = katalogPamieci.filePath(bank);
    // katalog, and later suma, are filled on the way and may be set when the call fails, so they
    // count only after true.
    wynik.katalog = miejsce;

    // First only the checksum: a computer whose copy is current fetches nothing.
    QSqlQuery q;
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT suma FROM mirovalplus.banki WHERE klasa = ? AND bank = ?"),
                 {klasa, bank}, blad, q))
        return false;
    if (!q.next()) {
        blad = QStringLiteral("Nauczyciel klasy „%1” nie opublikował banku „%2” na serwerze.")
                   .arg(klasa, bank);
        return false;
    }
    const QString suma = q.value(0).toString();
    wynik.suma = suma;
    // nowy stays false here, which tells the caller that the folder was not replaced.
    if (SumaKopiiBanku(pamiec, bank) == suma)
        return true;
    // Asking for the same suma again catches a bank republished between the two queries: no row
    // comes back. The length limit is tested by the server, so an oversized archive is not sent.
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT archiwum FROM mirovalplus.banki WHERE klasa = ? AND "
                                "bank = ? AND suma = ? AND octet_length(archiwum) <= ?"),
                 {klasa, bank, suma, MaxRozmiarOpublikowanegoBanku}, blad, q))
        return false;
    if (!q.next()) {
        blad = QStringLiteral("Bank „%1” na serwerze zmienił się w trakcie pobierania albo jest "
                              "za duży; spróbuj jeszcze raz.")
                   .arg(bank);
        return false;
    }
    const QByteArray dane = q.value(0).toByteArray();
    q = QSqlQuery();
    if (Hex(dane) != suma) {
        blad = QStringLiteral("Pobrany bank „%1” jest uszkodzony (suma kontrolna się nie zgadza).")
                   .arg(bank);
        return false;
    }

    // The file and the unpacked bank beside the old copy, hidden, until
    // every check has passed.
    QTemporaryDir robocze(katalogPamieci.filePath(QStringLiteral(".pobieranie-XXXXXX")));
    // The work folder lies inside the cache, so the renames below need not cross file systems. Its
    // destructor removes it with whatever it still holds on every return from here on.
    if (!robocze.isValid()) {
        blad = QStringLiteral("Nie można pisać w folderze „%1”.").arg(pamiec);
        return false;
    }
    const QString zip = robocze.filePath(QStringLiteral("bank.zip"));
    {
        // The inner block closes the file before rozpakuj opens it; the byte count and the flush
        // catch a write cut short.
        QFile f(zip);
        if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size() || !f.flush()) {
            blad = QStringLiteral("Nie można zapisać pobranego banku w folderze „%1”.").arg(pamiec);
            return false;
        }
    }
    const QString nowy = robocze.filePath(QStringLiteral("bank"));
    QString powod;
    if (!rozpakuj(zip, nowy, powod)) {
        blad = QStringLiteral("Bank „%1” z serwera nie przeszedł sprawdzenia: %2").arg(bank, powod);
        return false;
    }
    const QString stary = robocze.filePath(QStringLiteral("stary"));
    // The old copy moves into the work folder, to be deleted with it once the new one is in place.
    if (QFileInfo::exists(miejsce) && !QDir().rename(miejsce, stary)) {
        blad = QStringLiteral("Nie można zastąpić starej kopii banku w „%1”.").arg(miejsce);
        return false;
    }
    if (!QDir().rename(nowy, miejsce)) {
        // Put back before robocze is destroyed, as the old copy would be removed with it. With no
        // old copy there is nothing to rename.
        QDir().rename(stary, miejsce);
        blad = QStringLiteral("Nie można położyć banku w „%1”.").arg(miejsce);
        return false;
    }
    // The note is written last, after the folder it vouches for; QSaveFile replaces the old note
    // only at commit.
    QSaveFile s(PlikSumy(pamiec, bank));
    if (!s.open(QIODevice::WriteOnly) || s.write(suma.toLatin1()) < 0 || !s.commit()) {
        // The bank is in place; without its note it is only fetched again.
        blad = QStringLiteral("Nie można zapisać sumy kontrolnej banku w „%1”.").arg(pamiec);
        return false;
    }
    wynik.nowy = true;
    return true;
}

} // namespace klasa
