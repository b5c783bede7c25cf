// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "serwertestowy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include <unistd.h>

namespace {

// Builds and drives a throwaway PostgreSQL cluster by running its own command-line programs and
// openssl as child processes. uruchom() goes from an empty folder to a running server with one
// database: port, initdb, certificates, configuration, start, password file, createdb, each step
// needing what the ones before it left in the folder. The port and folder then stay fixed, so the
// server can be stopped and started again under the same connection strings. When a child process
// fails, its output is kept in m_blad.
const QString Binaria = QStringLiteral("/usr/lib/postgresql/15/bin/");
const QString Wlasciciel = QStringLiteral("wlasciciel");

// The permissions are set last, once the content is written and the file closed. A file that
// cannot be opened, or a short write, gives false.
bool Zapisz(const QString& plik, const QByteArray& tresc, QFile::Permissions prawa) {
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tresc) != tresc.size())
        return false;
    f.close();
    return f.setPermissions(prawa);
}

} // namespace

SerwerTestowy::SerwerTestowy()
    : m_root(geteuid() == 0) {}

SerwerTestowy::~SerwerTestowy() {
    // The folder is a member, so it is removed only after this body has run, when the server no
    // longer uses it. An immediate stop will do, as the data goes too.
    if (m_dziala)
        zatrzymaj(true);
}

QStringList SerwerTestowy::jakoSerwer(const QString& program, const QStringList& argumenty) const {
    if (!m_root)
        return QStringList{program} + argumenty;
    // The "--" ends runuser's own options; without it the program's -D or -m would be read as
    // runuser's.
    return QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"),
                       QStringLiteral("--"), program} +
           argumenty;
}

bool SerwerTestowy::polecenie(const QString& program, const QStringList& argumenty, int limitMs) {
    QStringList cale = jakoSerwer(program, argumenty);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The server's folder is one that its user can enter, whatever folder the test was started in.
    p.setWorkingDirectory(katalog());
    // start() takes the list by reference, so it sees the arguments already without the program's
    // name, whichever of the two is evaluated first.
    p.start(cale.takeFirst(), cale);
    if (!p.waitForFinished(limitMs) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        // After a timeout the program may still be running; it is ended here so that its output
        // can be read whole. One that has already ended is not affected.
        p.kill();
        p.waitForFinished(5000);
        m_blad = program + QLatin1String(": ") + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

// Changes only the paths named, not what lies inside a folder, so files made later by the test as
// root must be given over one by one.
bool SerwerTestowy::oddaj(const QStringList& pliki) {
    if (!m_root)
        return true;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("chown"), QStringList{QStringLiteral("nobody")} + pliki);
    if (!p.waitForFinished(10'000) || p.exitCode() != 0) {
        m_blad = QStringLiteral("chown: ") + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

bool SerwerTestowy::uruchom() {
    if (!m_katalog.isValid()) {
        m_blad = QStringLiteral("no temporary folder");
        return false;
    }
    // A free loopback port: the system's choice, let go just before the server takes it.
    {
        QTcpServer wolny;
        if (!wolny.listen(QHostAddress::LocalHost, 0)) {
            m_blad = QStringLiteral("no free port");
            return false;
        }
        // Chosen once and written into postgresql.conf below; wznow() does not choose again, so a
        // restarted server is found at the same port.
        m_port = wolny.serverPort();
    }
    const QString k = katalog();
    if (!oddaj({k}))
        return false;
    QFile::setPermissions(k, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The trust given here holds only until pg_hba.conf is replaced below, before the first start.
    if (!polecenie(Binaria + QStringLiteral("initdb"),
                   {QStringLiteral("-D"), k + QStringLiteral("/dane"), QStringLiteral("-U"),
                    Wlasciciel, QStringLiteral("-E"), QStringLiteral("UTF8"),
                    QStringLiteral("--no-locale"), QStringLiteral("--no-sync"),
                    QStringLiteral("--auth=trust")}))
        return false;

    // The certificate authority and the server's certificate, for TLS with verify-full.
    const QString ca = k + QStringLiteral("/ca");
    // The order matters: the first command makes the authority, the second the server's key and
    // request, and the third signs that request with the authority. -nodes leaves the keys without
    // a passphrase, which the server could not ask for at its start. server.key and server.crt in
    // the data folder are PostgreSQL's default names, so "ssl = on" is enough to use them.
    const QStringList openssl[] = {
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
         QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
         QStringLiteral("/CN=Szkola testowa CA"), QStringLiteral("-keyout"),
         ca + QStringLiteral(".key"), QStringLiteral("-out"), ca + QStringLiteral(".crt")},
        {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
         QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
         QStringLiteral("-keyout"), k + QStringLiteral("/dane/server.key"), QStringLiteral("-out"),
         k + QStringLiteral("/server.csr")},
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
         k + QStringLiteral("/server.csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
         QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
         k + QStringLiteral("/san.cnf"), QStringLiteral("-out"),
         k + QStringLiteral("/dane/server.crt")},
    };
    // Read by the third command. verify-full compares the host with these names, and the address
    // is among them because the tests connect to 127.0.0.1.
    if (!Zapisz(k + QStringLiteral("/san.cnf"), "subjectAltName=DNS:localhost,IP:127.0.0.1\n",
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther))
        return false;
    // These run as the test's user, not the server's, so as root the key and certificate must be
    // handed over afterwards.
    for (const QStringList& a : openssl) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), a);
        if (!p.waitForFinished(30'000) || p.exitCode() != 0) {
            m_blad = QStringLiteral("openssl: ") + QString::fromLocal8Bit(p.readAll());
            return false;
        }
    }
    const QString dane = k + QStringLiteral("/dane");
    if (!oddaj({dane + QStringLiteral("/server.key"), dane + QStringLiteral("/server.crt")}))
        return false;
    // PostgreSQL refuses to start with a key of its own user that the group or others can read.
    QFile::setPermissions(dane + QStringLiteral("/server.key"),
                          QFile::ReadOwner | QFile::WriteOwner);

    // The owner without a password; everyone else with one.
    const QByteArray hba = "local all wlasciciel trust\n"
                           "host all wlasciciel 127.0.0.1/32 trust\n"
                           "local all all scram-sha-256\n"
                           "host all all 127.0.0.1/32 scram-sha-256\n";
    // Appended, because the last value of a setting wins over what initdb wrote. With fsync off,
    // an immediate stop still loses no committed answer: it ends the processes, while the system
    // keeps what they had written.
    QFile konf(dane + QStringLiteral("/postgresql.conf"));
    if (!konf.open(QIODevice::Append))
        return false;
    konf.write(
        QStringLiteral("listen_addresses = '127.0.0.1'\nport = %1\nunix_socket_directories = '%2'\n"
                       "ssl = on\nfsync = off\nfull_page_writes = off\nmax_connections = 400\n"
                       "log_min_messages = warning\n")
            .arg(m_port)
            .arg(k)
            .toUtf8());
    konf.close();
    // The first matching line decides, so the owner's lines stand before those for all: wlasciciel
    // over TCP stops at the second line, any other login falls to the fourth and needs a password.
    if (!Zapisz(dane + QStringLiteral("/pg_hba.conf"), hba,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther))
        return false;
    if (!oddaj({dane + QStringLiteral("/pg_hba.conf")}))
        return false;
    if (!wznow())
        return false;
    // The variable belongs to the whole process: with two servers in one test, the one started
    // last names the password file.
    qputenv("PGPASSFILE", QFile::encodeName(k + QStringLiteral("/pgpass")));
    ustawHaslo(QStringLiteral("nikt"), QStringLiteral("nic"));
    return nowaBaza(QStringLiteral("mirovalplus"));
}

bool SerwerTestowy::zatrzymaj(bool natychmiast) {
    // Cleared before the outcome is known, so the destructor does not try a second stop even when
    // this one fails.
    m_dziala = false;
    return polecenie(Binaria + QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), katalog() + QStringLiteral("/dane"),
                      QStringLiteral("-m"),
                      natychmiast ? QStringLiteral("immediate") : QStringLiteral("fast"),
                      QStringLiteral("-w"), QStringLiteral("stop")});
}

// The outcome is not reported. A caller can watch dziala() for the pid file to go before calling
// wznow().
void SerwerTestowy::zatrzymajWTle() {
    m_dziala = false;
    QStringList cale =
        jakoSerwer(Binaria + QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), katalog() + QStringLiteral("/dane"), QStringLiteral("-m"),
                    QStringLiteral("immediate"), QStringLiteral("stop")});
    QProcess::startDetached(cale.takeFirst(), cale);
}

bool SerwerTestowy::dziala() const {
    // Asks the pid file, not m_dziala, which zatrzymajWTle() clears while the server may still be
    // up.
    return QFile::exists(katalog() + QStringLiteral("/dane/postmaster.pid"));
}

bool SerwerTestowy::wznow() {
    // Serves the first start and each restart. -w waits until the server takes connections, after
    // a crash also through its recovery; -l sends its output to a file instead of the pipe read by
    // polecenie().
    m_dziala =
        polecenie(Binaria + QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), katalog() + QStringLiteral("/dane"), QStringLiteral("-l"),
                   katalog() + QStringLiteral("/dziennik"), QStringLiteral("-w"),
                   QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    return m_dziala;
}

QString SerwerTestowy::certyfikatCA() const {
    return katalog() + QStringLiteral("/ca.crt");
}

QString SerwerTestowy::serwer(const QString& uzytkownik, const QString& baza) const {
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 sslmode=disable")
        .arg(m_port)
        .arg(baza, uzytkownik.isEmpty() ? Wlasciciel : uzytkownik);
}

void SerwerTestowy::ustawHaslo(const QString& uzytkownik, const QString& haslo) {
    // The closing colon keeps logins apart: "*:*:*:ala:" does not match the line of ala2.
    const QString poczatek = QStringLiteral("*:*:*:%1:").arg(uzytkownik);
    m_hasla.removeIf([&](const QString& l) { return l.startsWith(poczatek); });
    m_hasla << poczatek + haslo;
    // The file is rewritten whole from m_hasla. libpq ignores a password file open to the group or
    // others, hence the owner's rights alone.
    Zapisz(katalog() + QStringLiteral("/pgpass"), m_hasla.join(QLatin1Char('\n')).toUtf8() + '\n',
           QFile::ReadOwner | QFile::WriteOwner);
}

bool SerwerTestowy::nowaBaza(const QString& nazwa) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A host that starts with a slash is a socket folder, so this goes in by the owner's "local"
    // line, without a password, and can run as the test's user. A name already taken makes
    // createdb fail.
    p.start(Binaria + QStringLiteral("createdb"),
            {QStringLiteral("-h"), katalog(), QStringLiteral("-p"), QString::number(m_port),
             QStringLiteral("-U"), Wlasciciel, nazwa});
    if (!p.waitForFinished(30'000) || p.exitCode() != 0) {
        m_blad = QStringLiteral("createdb: ") + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}
