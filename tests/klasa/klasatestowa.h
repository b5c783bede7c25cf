// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// What the class tests set up the same way on the server of their own: the
// schema laid by its owner, and the accounts of a class with their
// passwords in the test's password file.
#include "klasa/polaczenie.h"
#include "schemat.h"
#include "serwertestowy.h"

#include <QByteArray>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Starts the server and lays the schema; w is the owner's connection. False
// with blad telling why.
inline bool ZalozSerwer(SerwerTestowy& serwer, klasa::Polaczenie& w, QString& blad) {
    if (!serwer.uruchom()) {
        blad = serwer.blad();
        return false;
    }
    if (!w.otworz(serwer.serwer())) {
        blad = w.blad();
        return false;
    }
    return klasa::Inicjuj(w.baza(), blad);
}

// A computer of the class, its password in the password file.
inline bool DodajKomputerTestowy(SerwerTestowy& serwer, klasa::Polaczenie& wlasciciel,
                                 const QString& szkola, const QString& login,
                                 const QString& nazwaKlasy, QString& blad) {
    const QString haslo = klasa::NoweHaslo();
    if (!klasa::DodajKomputer(wlasciciel.baza(), login, haslo, szkola, nazwaKlasy, blad))
        return false;
    serwer.ustawHaslo(login, haslo);
    return true;
}

// A teacher of the class, her password in the password file.
inline bool DodajNauczycielaTestowego(SerwerTestowy& serwer, klasa::Polaczenie& wlasciciel,
                                      const QString& szkola, const QString& login,
                                      const QString& nazwaKlasy, QString& blad) {
    bool nowy = false;
    const QString haslo = klasa::NoweHaslo();
    if (!klasa::DodajNauczyciela(wlasciciel.baza(), login, haslo, szkola, nazwaKlasy, nowy, blad))
        return false;
    serwer.ustawHaslo(login, haslo);
    return true;
}

// The file's bytes; empty when it cannot be read.
inline QByteArray Czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A value of a one-value query, run as the owner on a fresh connection (the
// server may have been restarted under an older one); null when it fails.
inline QVariant WartoscZSerwera(SerwerTestowy& serwer, const QString& sql,
                                const QVariantList& wartosci = {}) {
    klasa::Polaczenie p;
    if (!p.otworz(serwer.serwer()))
        return {};
    QSqlQuery q(p.baza());
    q.prepare(sql);
    for (const QVariant& w : wartosci)
        q.addBindValue(w);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}

// How many answers of the child the server holds.
inline int OdpowiedziNaSerwerze(SerwerTestowy& serwer, const QString& dziecko) {
    return WartoscZSerwera(
               serwer,
               QStringLiteral("SELECT count(*) FROM mirovalplus.odpowiedzi WHERE dziecko = ?"),
               {dziecko})
        .toInt();
}
