// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/konfiguracja.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlError;

// A connection to the class server through Qt SQL's PostgreSQL driver, made
// from a libpq connection string or URI ("host=... dbname=... user=...",
// "service=szkola", "postgresql://..."). Each Polaczenie is a connection of
// its own, usable on the thread that made it.
namespace klasa {

// The connection string as it may be shown: every setting but the password,
// "host=szkola port=5432 dbname=mirovalplus user=sala1". A string libpq
// cannot read is shown as a Polish note, never as it stands.
QString BezHasla(const QString& serwer);

// The connection string with the user and password given in place of its
// own (a teacher's login in the dialog); the password is never shown or
// kept, and an empty one leaves it to libpq's password file. An empty login
// keeps the string's own user (or libpq's, or a service's).
QString ZLoginem(const QString& serwer, const QString& login, const QString& haslo);

// One setting of the connection string as libpq reads it ("host", "port",
// "dbname"); empty when the string does not set it.
QString UstawienieSerwera(const QString& serwer, const QString& klucz);

// The text with every occurrence of the connection's password taken out: for
// any message from the driver or the server before it is shown.
QString BezHaslaWTekscie(const QString& tekst, const QString& serwer);

// What a failed connection or statement means, in Polish, for a parent, a
// teacher or an IT person: a server that cannot be reached, a password or
// certificate refused, a right the role does not have. Holds no password.
QString OpisBledu(const QSqlError& blad, const QString& serwer);

class Polaczenie {
public:
    Polaczenie();
    ~Polaczenie();
    Polaczenie(const Polaczenie&) = delete;
    Polaczenie& operator=(const Polaczenie&) = delete;

    // Opens the connection; false with blad() in Polish when it cannot. A
    // connection that does not answer gives up after a bounded time, and a
    // network that goes away under an open connection is noticed within
    // seconds (libpq's connect_timeout, keepalives and tcp_user_timeout are
    // set when the string does not set them).
    bool otworz(const QString& serwer);
    // The server of the configuration (CzytajKonfiguracje); false with a
    // Polish note when none is configured.
    bool otworz(const Konfiguracja& konfiguracja);
    void zamknij();
    bool otwarte() const;

    // Whether the last open failed on the password: the server asked for
    // one that was not given (none in libpq's password file), or refused
    // the one given.
    bool odmowaHasla() const { return m_odmowaHasla; }

    // The socket of the open connection, to watch for what the server sends
    // while no statement runs; -1 when there is none.
    int gniazdo() const;
    // Reads, without waiting, what has come on the socket, and hands over
    // each notice of a channel the connection listens to (the channel, its
    // payload). False when the connection is gone (closed by the server, or
    // given up on by the network): it has to be closed and made anew.
    bool
    odbierz(const std::function<void(const QString& kanal, const QString& tresc)>& powiadomienie);

    QSqlDatabase& baza() { return m_baza; }
    const QString& serwer() const { return m_serwer; }
    const QString& blad() const { return m_blad; }
    // The error of the last statement, told in Polish as OpisBledu tells it.
    QString opisz(const QSqlError& blad) const { return OpisBledu(blad, m_serwer); }

private:
    QString m_nazwa;
    QString m_serwer;
    QString m_blad;
    bool m_odmowaHasla = false;
    QSqlDatabase m_baza;
};

} // namespace klasa
