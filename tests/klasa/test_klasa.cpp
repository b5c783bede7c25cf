// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The class server's configuration and what the program shows of a
// connection, with no server: the files and the variable in their order, a
// password never shown, and the CSV and password-file lines.
#include "klasa/konfiguracja.h"
#include "klasa/polaczenie.h"
#include "schemat.h"

#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

using namespace klasa;

class TestKlasa : public QObject {
    Q_OBJECT

    QTemporaryDir m_katalog;

    QString Plik(const QString& nazwa, const QByteArray& tresc) {
        const QString sciezka = m_katalog.filePath(nazwa);
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(tresc);
        return sciezka;
    }

private slots:
    void configurationInItsOrder_data() {
        QTest::addColumn<QByteArray>("systemowy");
        QTest::addColumn<QByteArray>("uzytkownika");
        QTest::addColumn<QString>("zmienna"); // null: not set
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("klasa");
        QTest::addColumn<bool>("uwaga");
        QTest::newRow("nothing: the family's computer")
            << QByteArray() << QByteArray() << QString() << QString() << QString() << false;
        QTest::newRow("system-wide")
            << QByteArray("[klasa]\nserwer=service=szkola\nklasa=2b\n") << QByteArray() << QString()
            << QStringLiteral("service=szkola") << QStringLiteral("2b") << false;
        QTest::newRow("the user's overrides key by key")
            << QByteArray("[klasa]\nserwer=service=szkola\nklasa=2b\n")
            << QByteArray("# mine\n[klasa]\n serwer = host=a,b port=5433 \n") << QString()
            << QStringLiteral("host=a,b port=5433") << QStringLiteral("2b") << false;
        QTest::newRow("the variable overrides the server")
            << QByteArray("[klasa]\nserwer=service=szkola\nklasa=2b\n")
            << QByteArray("[klasa]\nserwer=host=x\n") << QStringLiteral("host=z")
            << QStringLiteral("host=z") << QStringLiteral("2b") << false;
        QTest::newRow("another group's keys")
            << QByteArray("[inne]\nserwer=host=x\nklasa=1\n[klasa]\nklasa=3a\n") << QByteArray()
            << QString() << QString() << QStringLiteral("3a") << false;
        QTest::newRow("a password in a file is left out")
            << QByteArray("[klasa]\nserwer=host=x password='ta\\'jne 1' user=u\n") << QByteArray()
            << QString() << QStringLiteral("host=x user=u") << QString() << true;
        QTest::newRow("a password in a URI is left out")
            << QByteArray()
            << QByteArray(
                   "[klasa]\nserwer=postgresql://u:tajne@x/db?password=tajne&sslmode=require\n")
            << QString() << QStringLiteral("postgresql://u@x/db?sslmode=require") << QString()
            << true;
    }
    void configurationInItsOrder() {
        QFETCH(QByteArray, systemowy);
        QFETCH(QByteArray, uzytkownika);
        QFETCH(QString, zmienna);
        QFETCH(QString, serwer);
        QFETCH(QString, klasa);
        QFETCH(bool, uwaga);
        QStringList pliki{m_katalog.filePath(QStringLiteral("brak.conf"))};
        if (!systemowy.isNull())
            pliki << Plik(QStringLiteral("systemowy.conf"), systemowy);
        if (!uzytkownika.isNull())
            pliki << Plik(QStringLiteral("uzytkownika.conf"), uzytkownika);
        const Konfiguracja k = CzytajKonfiguracje(pliki, zmienna);
        QCOMPARE(k.serwer, serwer);
        QCOMPARE(k.klasa, klasa);
        QCOMPARE(k.jestSerwer(), !serwer.isEmpty());
        QCOMPARE(!k.uwaga.isEmpty(), uwaga);
        QVERIFY(!k.serwer.contains(QStringLiteral("tajne")) &&
                !k.serwer.contains(QStringLiteral("jne 1")));
    }

    // The user's file after the system's, as XDG orders them.
    void filesOfTheSystemFirst() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_katalog.filePath(QStringLiteral("dom"))));
        qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
        QCOMPARE(
            PlikiKonfiguracji(),
            (QStringList{QStringLiteral("/etc/xdg/mirovalplus/mirovalplus.conf"),
                         m_katalog.filePath(QStringLiteral("dom/mirovalplus/mirovalplus.conf"))}));
    }

    // What is shown of a connection never holds its password.
    void shownWithoutThePassword_data() {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QStringList>("pokazane");
        QTest::addColumn<QString>("haslo"); // as libpq reads it
        QTest::newRow("keywords")
            << QStringLiteral("host=szkola password=Tajne123 user=sala1 dbname=mirovalplus")
            << QStringList{QStringLiteral("host=szkola"), QStringLiteral("user=sala1"),
                           QStringLiteral("dbname=mirovalplus")}
            << QStringLiteral("Tajne123");
        QTest::newRow("quoted") << QStringLiteral(
                                       "host=szkola password='Taj ne\\'123' sslmode=verify-full")
                                << QStringList{QStringLiteral("host=szkola"),
                                               QStringLiteral("sslmode=verify-full")}
                                << QStringLiteral("Taj ne'123");
        QTest::newRow("URI")
            << QStringLiteral("postgresql://sala1:Tajne123@szkola:5433/mirovalplus?sslmode=require")
            << QStringList{QStringLiteral("host=szkola"), QStringLiteral("port=5433"),
                           QStringLiteral("user=sala1"), QStringLiteral("sslmode=require")}
            << QStringLiteral("Tajne123");
        // Never opened, so no message of the server's can follow it.
        QTest::newRow("not readable") << QStringLiteral("host='Tajne123")
                                      << QStringList{QStringLiteral("odczytać")} << QString();
    }
    void shownWithoutThePassword() {
        QFETCH(QString, serwer);
        QFETCH(QStringList, pokazane);
        QFETCH(QString, haslo);
        const QString bez = BezHasla(serwer);
        for (const QString& p : pokazane)
            QVERIFY2(bez.contains(p), qPrintable(bez));
        QVERIFY2(!bez.contains(QStringLiteral("Tajne")) && !bez.contains(QStringLiteral("Taj ne")),
                 qPrintable(bez));
        QVERIFY(!bez.contains(QStringLiteral("password")));
        // A driver's message that echoes the password loses it too.
        if (!haslo.isEmpty()) {
            const QSqlError e(QStringLiteral("bład"), QStringLiteral("zły wpis ") + haslo,
                              QSqlError::StatementError);
            QVERIFY2(!OpisBledu(e, serwer).contains(haslo), qPrintable(OpisBledu(e, serwer)));
        }
    }

    // Opened from the configuration: none configured, or a server that is
    // not there, each said in Polish.
    void openedFromTheConfiguration_data() {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("blad");
        QTest::newRow("none configured") << QString() << QStringLiteral("serwer= w grupie [klasa]");
        QTest::newRow("nothing on the port")
            << QStringLiteral("host=127.0.0.1 port=1 dbname=x user=y password=Tajne9")
            << QStringLiteral("Nie można połączyć się z serwerem klasy");
    }
    void openedFromTheConfiguration() {
        QFETCH(QString, serwer);
        QFETCH(QString, blad);
        Konfiguracja k;
        k.serwer = serwer;
        Polaczenie p;
        QVERIFY(!p.otworz(k));
        QVERIFY(!p.otwarte());
        QVERIFY2(p.blad().contains(blad), qPrintable(p.blad()));
        QVERIFY(!p.blad().contains(QStringLiteral("Tajne9")));
    }

    void csvFieldNeutralised_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("csv");
        QTest::newRow("plain") << QStringLiteral("Ala") << QStringLiteral("Ala");
        QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"http://x\")")
                                 << QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"");
        QTest::newRow("plus") << QStringLiteral("+48 600") << QStringLiteral("\"'+48 600\"");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("\"'-2+3\"");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("\"'@SUM(A1)\"");
        QTest::newRow("comma") << QStringLiteral("Kowalski, Jan")
                               << QStringLiteral("\"Kowalski, Jan\"");
        QTest::newRow("formula later in the field")
            << QStringLiteral("Ala=1") << QStringLiteral("Ala=1");
    }
    void csvFieldNeutralised() {
        QFETCH(QString, pole);
        QFETCH(QString, csv);
        QCOMPARE(PoleCsv(pole), csv);
    }

    void passwordFileLine() {
        QCOMPARE(LiniaPlikuHasel(QStringLiteral("szkola"), QStringLiteral("5432"),
                                 QStringLiteral("mirovalplus"), QStringLiteral("sala1"),
                                 QStringLiteral("a:b\\c")),
                 QStringLiteral("szkola:5432:mirovalplus:sala1:a\\:b\\\\c"));
        const QString haslo = NoweHaslo();
        QCOMPARE(haslo.size(), 24);
        QVERIFY(haslo != NoweHaslo());
    }

    void loginNames_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("dobry");
        QTest::newRow("plain") << QStringLiteral("sala1_k3") << true;
        QTest::newRow("dash") << QStringLiteral("sala-1") << true;
        QTest::newRow("capital") << QStringLiteral("Sala1") << false;
        QTest::newRow("Polish letter") << QStringLiteral("pani_żaneta") << false;
        QTest::newRow("quote") << QStringLiteral("a\"b") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("server's own") << QStringLiteral("pg_monitor") << false;
        QTest::newRow("64 signs") << QString(64, QLatin1Char('a')) << false;
    }
    void loginNames() {
        QFETCH(QString, login);
        QFETCH(bool, dobry);
        QCOMPARE(PoprawnyLogin(login), dobry);
    }
};

QTEST_GUILESS_MAIN(TestKlasa)
#include "test_klasa.moc"
