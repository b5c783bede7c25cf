// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL 15 server of the test's own: a cluster made with initdb in a
// temporary folder, its socket in that folder and a loopback port, TLS on
// with a certificate authority made for it, stopped and removed at the end.
// As root (where initdb refuses to run) the server runs as the user nobody,
// who is given the folder.
//
// The owner (a superuser, "wlasciciel") logs in without a password; every
// other login needs its password, which the test writes into the password
// file the test process names in PGPASSFILE.
class SerwerTestowy {
public:
    SerwerTestowy();
    ~SerwerTestowy();
    SerwerTestowy(const SerwerTestowy&) = delete;
    SerwerTestowy& operator=(const SerwerTestowy&) = delete;

    // Makes the cluster, starts it and makes the database "mirovalplus".
    bool uruchom();
    // pg_ctl stop: -m immediate as a crash is, -m fast otherwise.
    bool zatrzymaj(bool natychmiast);
    bool wznow();
    // Starts pg_ctl stop -m immediate and returns before it ends, so that
    // the crash lands in whatever is being sent.
    void zatrzymajWTle();
    bool dziala() const;
    const QString& blad() const { return m_blad; }

    int port() const { return m_port; }
    QString katalog() const { return m_katalog.path(); }
    // The certificate authority that signed the server's certificate
    // (made for the names localhost and 127.0.0.1).
    QString certyfikatCA() const;
    // The connection string of a user over TCP to 127.0.0.1, of the owner
    // when user is empty; to another database when given.
    QString serwer(const QString& uzytkownik = {},
                   const QString& baza = QStringLiteral("mirovalplus")) const;
    // Writes the password of the user into the password file (a line for any
    // host, port and database); a second call for the user replaces it.
    void ustawHaslo(const QString& uzytkownik, const QString& haslo);
    // A database of its own for a test, empty.
    bool nowaBaza(const QString& nazwa);

private:
    // Runs a program as the server's user (nobody, when the test is root).
    bool polecenie(const QString& program, const QStringList& argumenty, int limitMs = 60'000);
    // Gives the files to the server's user (nothing to do as a normal user).
    bool oddaj(const QStringList& pliki);
    QStringList jakoSerwer(const QString& program, const QStringList& argumenty) const;

    QTemporaryDir m_katalog;
    int m_port = 0;
    bool m_dziala = false;
    bool m_root = false;
    QString m_blad;
    QStringList m_hasla;
};
