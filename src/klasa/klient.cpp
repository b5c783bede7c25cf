// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/klient.h"

#include "klasa/polaczenie.h"
#include "klasa/zapytania.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace klasa {

namespace {

// An empty text as a value, not NULL: Qt binds a null QString as NULL.
QString NieNull(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

bool WstawOdpowiedzi(QSqlDatabase& baza, const QString& nazwaSzkoly, const QString& klasa,
                     const QList<OdpowiedzDoWyslania>& odpowiedzi, QString& blad) {
    QString sql =
        QStringLiteral("INSERT INTO mirovalplus.odpowiedzi (szkola, klasa, id, dziecko, bank, "
                       "zagadka, wyraz, dobrze, proba, czas_ms, kiedy) VALUES ");
    for (qsizetype i = 0; i < odpowiedzi.size(); ++i)
        sql += QLatin1String(i ? ", " : "") +
               QLatin1String("(?, ?, CAST(? AS uuid), ?, ?, ?, ?, ?, ?, ?, CAST(? AS timestamp))");
    sql += QLatin1String(" ON CONFLICT DO NOTHING");
    QSqlQuery q(baza);
    if (!q.prepare(sql)) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    for (const OdpowiedzDoWyslania& w : odpowiedzi) {
        const zagadki::Odpowiedz& o = w.odpowiedz;
        const QDateTime kiedy = o.kiedy.isValid() ? o.kiedy : QDateTime::currentDateTime();
        q.addBindValue(nazwaSzkoly);
        q.addBindValue(klasa);
        q.addBindValue(w.id.toString(QUuid::WithoutBraces));
        q.addBindValue(NieNull(o.dziecko));
        q.addBindValue(NieNull(o.bank));
        q.addBindValue(zagadki::KluczZagadki(o.zagadka));
        q.addBindValue(NieNull(o.wyraz));
        q.addBindValue(o.dobrze);
        // A try below the first or a time below zero would be refused by
        // the server's checks, and the refused batch would hold every
        // answer behind it: they go as the first try, and no time.
        q.addBindValue(std::max(o.proba, 1));
        q.addBindValue(std::max<qint64>(o.czasMs, 0));
        q.addBindValue(kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    }
    if (!q.exec()) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    return true;
}

} // namespace

bool CzytajDzieci(QSqlDatabase& baza, const QString& klasa, QList<Dziecko>& dzieci, QString& blad) {
    dzieci.clear();
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    {
        // The query ends (and Qt's driver frees its prepared statement)
        // inside the transaction.
        QSqlQuery q(baza);
        q.prepare(QStringLiteral("SELECT imie, symbol FROM mirovalplus.dzieci WHERE klasa = ? "
                                 "ORDER BY imie"));
        q.addBindValue(klasa);
        if (!q.exec()) {
            blad = Opis(baza, q.lastError());
            return false;
        }
        while (q.next())
            dzieci.append({q.value(0).toString(), q.value(1).toString()});
    }
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

bool WyslijOdpowiedzi(QSqlDatabase& baza, const QString& klasa,
                      const QList<OdpowiedzDoWyslania>& odpowiedzi, QString& blad) {
    if (odpowiedzi.isEmpty())
        return true;
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    {
        // The school comes from the server's list of this computer's classes:
        // a computer not given the class is told so, and no answer is taken
        // as sent.
        QSqlQuery szkola(baza);
        szkola.prepare(QStringLiteral("SELECT szkola FROM mirovalplus.komputery "
                                      "WHERE rola = current_user AND klasa = ?"));
        szkola.addBindValue(klasa);
        if (!szkola.exec()) {
            blad = Opis(baza, szkola.lastError());
            return false;
        }
        if (!szkola.next()) {
            blad =
                QStringLiteral("Ten komputer nie jest przypisany do klasy „%1” na serwerze klasy.")
                    .arg(klasa);
            return false;
        }
        const QString nazwaSzkoly = szkola.value(0).toString();
        if (szkola.next()) {
            blad = QStringLiteral("Klasa „%1” tego komputera jest w kilku szkołach na serwerze.")
                       .arg(klasa);
            return false;
        }

        // A statement for many answers, so that a batch costs a few round
        // trips however many it holds; the values are bound. PostgreSQL
        // takes up to 65,535 values in a statement.
        constexpr qsizetype NaRaz = 1000;
        for (qsizetype od = 0; od < odpowiedzi.size(); od += NaRaz)
            if (!WstawOdpowiedzi(baza, nazwaSzkoly, klasa, odpowiedzi.mid(od, NaRaz), blad))
                return false;
    }
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

bool CzytajPudelka(QSqlDatabase& baza, const QString& klasa, const QString& dziecko,
                   const QString& bank, zagadki::Zagadka z, QHash<QString, int>& pudelka,
                   QString& blad) {
    pudelka.clear();
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    {
        QSqlQuery q(baza);
        q.prepare(QStringLiteral("SELECT wyraz, pudelko FROM mirovalplus.pudelka(?, ?, ?, ?)"));
        q.addBindValue(klasa);
        q.addBindValue(dziecko);
        q.addBindValue(bank);
        q.addBindValue(zagadki::KluczZagadki(z));
        if (!q.exec()) {
            blad = Opis(baza, q.lastError());
            return false;
        }
        while (q.next())
            pudelka.insert(q.value(0).toString(), q.value(1).toInt());
    }
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

bool KanalKlasy(QSqlDatabase& baza, const QString& klasa, QString& kanal, QString& blad) {
    QSqlQuery q(baza);
    q.prepare(QStringLiteral("SELECT mirovalplus.kanal_klasy(?)"));
    q.addBindValue(klasa);
    if (!q.exec()) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    if (!q.next() || q.value(0).isNull()) {
        blad =
            QStringLiteral("Na serwerze nie ma klasy „%1” albo nie jest to klasa tego użytkownika.")
                .arg(klasa);
        return false;
    }
    kanal = q.value(0).toString();
    return true;
}

} // namespace klasa
