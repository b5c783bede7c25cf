// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/konfiguracja.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace klasa {

namespace {

const QString NazwaPliku = QStringLiteral("mirovalplus/mirovalplus.conf");

// The keys of one group of an INI file. QSettings would read a value with a
// comma as a list and take quotes and backslashes as its own, and a libpq
// connection string uses all three ("host=a,b", "password='x y'"), so the
// value is everything after the first "=", spaces around it trimmed.
void CzytajGrupe(const QString& plik, const QString& grupa, QHash<QString, QString>& klucze) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    bool wGrupie = false;
    // A configuration file is a few lines; a bound keeps a wrong file given
    // here (a device, a huge log) from holding the start.
    constexpr qint64 NajwiecejBajtow = 64 * 1024;
    const QByteArray tresc = f.read(NajwiecejBajtow);
    for (const QString& surowa : QString::fromUtf8(tresc).split(QLatin1Char('\n'))) {
        const QString linia = surowa.trimmed();
        if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')) ||
            linia.startsWith(QLatin1Char(';')))
            continue;
        if (linia.startsWith(QLatin1Char('[')) && linia.endsWith(QLatin1Char(']'))) {
            wGrupie = linia.mid(1, linia.size() - 2).trimmed() == grupa;
            continue;
        }
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        if (!wGrupie || rowna <= 0)
            continue;
        klucze.insert(linia.left(rowna).trimmed(), linia.mid(rowna + 1).trimmed());
    }
}

// The connection string without its password= (keyword form) or the
// password of a URI's user part and query; true when one was there.
bool UsunHaslo(QString& serwer) {
    const QString przed = serwer;
    if (serwer.startsWith(QLatin1String("postgres://")) ||
        serwer.startsWith(QLatin1String("postgresql://"))) {
        static const QRegularExpression wUzytkowniku(
            QStringLiteral("^(postgres(?:ql)?://[^:@/]*):[^@/]*@"));
        static const QRegularExpression wZapytaniu(QStringLiteral("([?&])password=[^&]*&?"));
        serwer.replace(wUzytkowniku, QStringLiteral("\\1@"));
        serwer.replace(wZapytaniu, QStringLiteral("\\1"));
        if (serwer.endsWith(QLatin1Char('?')) || serwer.endsWith(QLatin1Char('&')))
            serwer.chop(1);
    } else {
        // password = value, the value bare or in single quotes with \' and \\.
        static const QRegularExpression haslo(
            QStringLiteral("(^|\\s)password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'?|\\S*)"));
        serwer.replace(haslo, QStringLiteral("\\1"));
        serwer = serwer.simplified();
    }
    return serwer != przed;
}

} // namespace

QStringList PlikiKonfiguracji() {
    // GenericConfigLocation: the user's folder first, then XDG_CONFIG_DIRS
    // in their order of importance; read the other way round.
    QStringList pliki;
    const QStringList katalogi =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (auto it = katalogi.crbegin(); it != katalogi.crend(); ++it)
        pliki << QDir(*it).filePath(NazwaPliku);
    return pliki;
}

Konfiguracja CzytajKonfiguracje(const QStringList& pliki, const QString& serwerZeSrodowiska) {
    QHash<QString, QString> klucze;
    Konfiguracja k;
    for (const QString& plik : pliki) {
        QHash<QString, QString> zPliku;
        CzytajGrupe(plik, QStringLiteral("klasa"), zPliku);
        QString serwer = zPliku.value(QStringLiteral("serwer"));
        if (UsunHaslo(serwer)) {
            zPliku.insert(QStringLiteral("serwer"), serwer);
            k.uwaga = QStringLiteral("W pliku %1 stoi hasło; program go nie używa. Hasło trzyma "
                                     "plik haseł ~/.pgpass.")
                          .arg(plik);
        }
        for (auto it = zPliku.cbegin(); it != zPliku.cend(); ++it)
            klucze.insert(it.key(), it.value());
    }
    k.serwer = klucze.value(QStringLiteral("serwer"));
    k.klasa = klucze.value(QStringLiteral("klasa"));
    if (!serwerZeSrodowiska.isNull())
        k.serwer = serwerZeSrodowiska.trimmed();
    return k;
}

Konfiguracja CzytajKonfiguracje() {
    return CzytajKonfiguracje(PlikiKonfiguracji(), qEnvironmentVariableIsSet("MIROVALPLUS_SERWER")
                                                       ? qEnvironmentVariable("MIROVALPLUS_SERWER")
                                                       : QString());
}

} // namespace klasa
