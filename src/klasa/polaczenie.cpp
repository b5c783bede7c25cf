// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/polaczenie.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

#include <libpq-fe.h>

#include <dlfcn.h>
#include <memory>
#include <utility>

namespace klasa {

namespace {

// One setting, its value already unquoted. Strings are changed as lists of these, between
// Rozbierz() and Zloz(), and not by cutting the text.
struct Opcja {
    QString klucz;
    QString wartosc;
};

// The settings of a connection string as libpq reads them; false when it
// cannot read the string.
// libpq's reader of connection strings, taken from the library the first
// time a string is read: a computer of a family, where no class server is
// configured, never loads libpq and what it brings (TLS, Kerberos, LDAP) with
// the puzzles. Qt's PostgreSQL driver loads the same library to connect.
struct Libpq {
    // decltype only takes the function's type from the header; nothing is called or linked here,
    // so the program can start without libpq.
    decltype(&PQconninfoParse) parse = nullptr;
    decltype(&PQconninfoFree) free = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    // What a listener reads on an open connection of Qt's driver.
    decltype(&PQsocket) socket = nullptr;
    decltype(&PQstatus) status = nullptr;
    decltype(&PQconsumeInput) consumeInput = nullptr;
    decltype(&PQnotifies) notifies = nullptr;

    // The static is filled once, even when two threads come at the same moment. A failed load is
    // remembered as well: the table then stays empty until the program ends. The library handle is
    // not closed, so the pointers stay valid.
    static const Libpq& jedna() {
        static const Libpq l = [] {
            Libpq w;
            void* h = ::dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
            if (!h)
                return w;
            w.parse = reinterpret_cast<decltype(&PQconninfoParse)>(::dlsym(h, "PQconninfoParse"));
            w.free = reinterpret_cast<decltype(&PQconninfoFree)>(::dlsym(h, "PQconninfoFree"));
            w.freemem = reinterpret_cast<decltype(&PQfreemem)>(::dlsym(h, "PQfreemem"));
            w.socket = reinterpret_cast<decltype(&PQsocket)>(::dlsym(h, "PQsocket"));
            w.status = reinterpret_cast<decltype(&PQstatus)>(::dlsym(h, "PQstatus"));
            w.consumeInput =
                reinterpret_cast<decltype(&PQconsumeInput)>(::dlsym(h, "PQconsumeInput"));
            w.notifies = reinterpret_cast<decltype(&PQnotifies)>(::dlsym(h, "PQnotifies"));
            // All or nothing: one missing function empties the whole table, so a caller that has
            // tested a single pointer may use the others.
            if (!w.parse || !w.free || !w.freemem || !w.socket || !w.status || !w.consumeInput ||
                !w.notifies)
                w = Libpq();
            return w;
        }();
        return l;
    }
};

bool Rozbierz(const QString& serwer, QList<Opcja>& opcje) {
    const Libpq& pq = Libpq::jedna();
    if (!pq.parse)
        return false;
    char* blad = nullptr;
    PQconninfoOption* rozebrane = pq.parse(serwer.toUtf8().constData(), &blad);
    if (blad)
        pq.freemem(blad);
    if (!rozebrane)
        return false;
    // libpq lists every setting it knows and ends with a null keyword. Those without a value, or
    // with an empty one, are skipped, so an empty password= counts as not set.
    for (PQconninfoOption* o = rozebrane; o->keyword; ++o)
        if (o->val && *o->val)
            opcje.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    pq.free(rozebrane);
    return true;
}

// A value as libpq reads it: bare when it can be, in quotes otherwise.
QString Cytuj(const QString& wartosc) {
    if (!wartosc.isEmpty() && !wartosc.contains(QLatin1Char(' ')) &&
        !wartosc.contains(QLatin1Char('\'')) && !wartosc.contains(QLatin1Char('\\')))
        return wartosc;
    QString w = wartosc;
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslash
    // added for a quote would itself be doubled and the quote would end the value early. So a'b\c
    // becomes 'a\'b\\c', and an empty value becomes ''.
    w.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    w.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + w + QLatin1Char('\'');
}

// With zHaslem false the result is fit for showing; with true it is complete and goes to the
// driver.
QString Zloz(const QList<Opcja>& opcje, bool zHaslem) {
    QStringList czesci;
    for (const Opcja& o : opcje)
        if (zHaslem || o.klucz != QLatin1String("password"))
            czesci << o.klucz + QLatin1Char('=') + Cytuj(o.wartosc);
    return czesci.join(QLatin1Char(' '));
}

// Qt keeps connection names for the whole process, so objects on different threads must not share
// one. Only uniqueness matters here, which a relaxed increment gives.
QAtomicInteger<quint64> licznikPolaczen;

// libpq's own connection under an open connection of Qt's driver; null when
// it is not open.
PGconn* Uchwyt(const QSqlDatabase& baza) {
    // The pointer is borrowed: the driver still owns the connection, and it must not be used after
    // the database is closed.
    if (!baza.isValid() || !baza.isOpen())
        return nullptr;
    const QVariant v = baza.driver()->handle();
    // Qt names the type by the struct behind libpq's typedef.
    if (!v.isValid() ||
        (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so constData() is the address of a pointer and is read
    // through once more. The type name was compared first because this cast checks nothing.
    return *static_cast<PGconn* const*>(v.constData());
}

// The words of libpq and the server when a password is missing or refused.
bool OdmowaHasla(const QString& tekst) {
    // The phrases are in lower case, so the text has to come from TekstBledu(), which lowers it.
    return tekst.contains(QLatin1String("password authentication failed")) ||
           tekst.contains(QLatin1String("no password supplied")) ||
           tekst.contains(QLatin1String("authentication failed"));
}

QString TekstBledu(const QSqlError& blad) {
    return (blad.driverText() + QLatin1Char(' ') + blad.databaseText()).toLower();
}

} // namespace

QString BezHasla(const QString& serwer) {
    QList<Opcja> opcje;
    if (!Rozbierz(serwer, opcje))
        return QStringLiteral("(opis serwera, którego nie da się odczytać)");
    return Zloz(opcje, false);
}

// The password in the string is dropped even when no new one is given, so it is not tried with
// another user: "host=szkola user=sala1 password=x" with login "sala2" and no password gives
// "host=szkola user=sala2". An unreadable string comes back unchanged, and otworz() then reports
// it.
QString ZLoginem(const QString& serwer, const QString& login, const QString& haslo) {
    QList<Opcja> opcje;
    if (!Rozbierz(serwer, opcje))
        return serwer;
    opcje.removeIf([&login](const Opcja& o) {
        return (o.klucz == QLatin1String("user") && !login.isEmpty()) ||
               o.klucz == QLatin1String("password");
    });
    if (!login.isEmpty())
        opcje.append({QStringLiteral("user"), login});
    if (!haslo.isEmpty())
        opcje.append({QStringLiteral("password"), haslo});
    return Zloz(opcje, true);
}

// Empty also when the string cannot be read at all.
QString UstawienieSerwera(const QString& serwer, const QString& klucz) {
    QList<Opcja> opcje;
    if (!Rozbierz(serwer, opcje))
        return {};
    for (const Opcja& o : opcje)
        if (o.klucz == klucz)
            return o.wartosc;
    return {};
}

QString BezHaslaWTekscie(const QString& tekst, const QString& serwer) {
    QString wynik = tekst;
    const QString haslo = UstawienieSerwera(serwer, QStringLiteral("password"));
    // An empty search text would match at every position and fill the message with stars.
    if (!haslo.isEmpty())
        wynik.replace(haslo, QStringLiteral("***"));
    return wynik;
}

// The first match wins, so the order counts. libpq often begins a refusal with "connection to
// server at ... failed", which would also match the general test for an unreachable server; that
// one therefore comes after the specific causes. The pg_hba.conf test stands before the
// certificate one because the server's message there may mention SSL too.
QString OpisBledu(const QSqlError& blad, const QString& serwer) {
    const QString tekst = TekstBledu(blad);
    const QString gdzie = BezHasla(serwer);
    if (OdmowaHasla(tekst))
        // A password typed in (a teacher's login) is hers to check; otherwise
        // it came from libpq's password file.
        return UstawienieSerwera(serwer, QStringLiteral("password")).isEmpty()
                   ? QStringLiteral("Serwer klasy nie przyjął hasła (%1). Sprawdź plik haseł "
                                    "~/.pgpass.")
                         .arg(gdzie)
                   : QStringLiteral("Serwer klasy nie przyjął hasła (%1). Sprawdź login i hasło "
                                    "i spróbuj jeszcze raz.")
                         .arg(gdzie);
    if (tekst.contains(QLatin1String("no pg_hba.conf entry")))
        return QStringLiteral("Serwer klasy nie wpuszcza tego komputera ani użytkownika (%1); "
                              "dopuszcza ich plik pg_hba.conf serwera.")
            .arg(gdzie);
    if (tekst.contains(QLatin1String("certificate")) || tekst.contains(QLatin1String("ssl")))
        return QStringLiteral(
                   "Połączenie z serwerem klasy nie jest bezpieczne: nie da się sprawdzić "
                   "certyfikatu serwera (%1).")
            .arg(gdzie);
    if (tekst.contains(QLatin1String("permission denied")) ||
        tekst.contains(QLatin1String("row-level security")) ||
        tekst.contains(QLatin1String("must be owner")))
        return QStringLiteral("Serwer klasy nie pozwala na to temu użytkownikowi.");
    if (tekst.contains(QLatin1String("does not exist")) &&
        tekst.contains(QLatin1String("database")))
        return QStringLiteral("Na serwerze klasy nie ma tej bazy (%1).").arg(gdzie);
    // An error object without a type, which says nothing of the cause, is told as a failed
    // connection too.
    if (tekst.contains(QLatin1String("connection")) || tekst.contains(QLatin1String("server")) ||
        tekst.contains(QLatin1String("timeout")) || tekst.contains(QLatin1String("terminat")) ||
        tekst.contains(QLatin1String("could not")) || !blad.isValid())
        return QStringLiteral("Nie można połączyć się z serwerem klasy (%1).").arg(gdzie);
    // Anything else: the server's own words, without a password.
    return QStringLiteral("Serwer klasy odpowiedział błędem: %1")
        .arg(BezHaslaWTekscie(
                 blad.databaseText().isEmpty() ? blad.driverText() : blad.databaseText(), serwer)
                 .trimmed());
}

// The name is made once, "mirovalplus-klasa-0" for the first object, and used again each time this
// object opens a connection.
Polaczenie::Polaczenie()
    : m_nazwa(QStringLiteral("mirovalplus-klasa-%1").arg(licznikPolaczen.fetchAndAddRelaxed(1))) {}

Polaczenie::~Polaczenie() {
    zamknij();
}

// The old connection goes first, as the new one is registered under the same name. m_serwer is
// kept even when opening fails.
bool Polaczenie::otworz(const QString& serwer) {
    zamknij();
    m_serwer = serwer;
    m_blad.clear();
    m_odmowaHasla = false;
    QList<Opcja> opcje;
    // Tested before parsing, because libpq accepts an empty string and would connect with its
    // defaults.
    if (serwer.trimmed().isEmpty()) {
        m_blad = QStringLiteral("Nie podano serwera klasy.");
        return false;
    }
    if (!Rozbierz(serwer, opcje)) {
        m_blad =
            QStringLiteral("Opisu serwera klasy nie da się odczytać; to ma być opis połączenia "
                           "PostgreSQL, np. „host=szkola dbname=mirovalplus user=sala1”.");
        return false;
    }
    // Qt's driver reads its options with ";" between them.
    for (const Opcja& o : opcje)
        if (o.wartosc.contains(QLatin1Char(';'))) {
            // The parsed values are tested, not the raw text, so a semicolon written as %3B in a
            // URI is found as well.
            m_blad = QStringLiteral("Opis serwera klasy nie może zawierać średnika.");
            return false;
        }
    // Adds a setting only when the string lacks it: connect_timeout=3 in the string stays 3.
    const auto ustaw = [&opcje](const char* klucz, const char* wartosc) {
        for (const Opcja& o : opcje)
            if (o.klucz == QLatin1String(klucz))
                return;
        opcje.append({QString::fromLatin1(klucz), QString::fromLatin1(wartosc)});
    };
    // connect_timeout is in seconds and tcp_user_timeout in milliseconds, so both mean 10 s. The
    // keepalives start after 5 quiet seconds and allow 3 probes 2 s apart: 5 + 3 × 2 = 11 s until
    // a silent network is given up.
    ustaw("connect_timeout", "10");
    ustaw("keepalives", "1");
    ustaw("keepalives_idle", "5");
    ustaw("keepalives_interval", "2");
    ustaw("keepalives_count", "3");
    ustaw("tcp_user_timeout", "10000");
    ustaw("application_name", "mirovalplus");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_blad = QStringLiteral("Brak sterownika PostgreSQL dla Qt (pakiet libqt6sql6-psql).");
        return false;
    }
    m_baza = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nazwa);
    // Host, database, user and password all travel in this one string; none is set on m_baza
    // separately.
    m_baza.setConnectOptions(Zloz(opcje, true));
    if (!m_baza.open()) {
        // The error is read before zamknij(), which discards m_baza and its last error with it;
        // m_blad and m_odmowaHasla outlive the closing.
        m_blad = OpisBledu(m_baza.lastError(), serwer);
        m_odmowaHasla = OdmowaHasla(TekstBledu(m_baza.lastError()));
        zamknij();
        return false;
    }
    return true;
}

bool Polaczenie::otworz(const Konfiguracja& konfiguracja) {
    if (!konfiguracja.jestSerwer()) {
        // An earlier connection is closed here too, so after false from either overload none is
        // open.
        zamknij();
        m_blad =
            QStringLiteral("Serwer klasy nie jest ustawiony: wpisz serwer= w grupie [klasa] pliku "
                           "/etc/xdg/mirovalplus/mirovalplus.conf.");
        return false;
    }
    return otworz(konfiguracja.serwer);
}

void Polaczenie::zamknij() {
    if (!m_baza.isValid())
        return;
    m_baza.close();
    // m_baza has to let go of the connection before removeDatabase(), which otherwise finds it
    // still in use. Afterwards m_baza is invalid, so a second call returns at once.
    m_baza = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nazwa);
}

bool Polaczenie::otwarte() const {
    return m_baza.isValid() && m_baza.isOpen();
}

int Polaczenie::gniazdo() const {
    const Libpq& pq = Libpq::jedna();
    PGconn* c = Uchwyt(m_baza);
    return c && pq.socket ? pq.socket(c) : -1;
}

bool Polaczenie::odbierz(const std::function<void(const QString&, const QString&)>& powiadomienie) {
    const Libpq& pq = Libpq::jedna();
    PGconn* c = Uchwyt(m_baza);
    if (!c || !pq.consumeInput)
        return false;
    // consumeInput() gives 1 even when nothing new has come, so a needless call does no harm. The
    // result is kept until the notices have been handed over, and only then returned.
    const bool zyje = pq.consumeInput(c) == 1 && pq.status(c) == CONNECTION_OK;
    // The notices read before the connection failed are handed over all the
    // same; they are taken out of libpq first, so that what the caller does
    // with them cannot reach into the loop.
    QList<std::pair<QString, QString>> odebrane;
    // Each notice is a block of libpq's memory that the caller must free, so both texts are copied
    // out before that.
    while (PGnotify* n = pq.notifies(c)) {
        odebrane.append({QString::fromUtf8(n->relname), QString::fromUtf8(n->extra)});
        pq.freemem(n);
    }
    for (const auto& [kanal, tresc] : std::as_const(odebrane))
        powiadomienie(kanal, tresc);
    return zyje;
}

} // namespace klasa
