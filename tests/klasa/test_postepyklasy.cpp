// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The teacher's view of the class against a real PostgreSQL 15 of the
// test's own: the class as it stands, a new answer shown live, live again
// by itself after the connection dropped, another teacher refused, the
// password asked when the password file has none, the week's set, the PDF
// report and the CSV.
#include "klasa/klient.h"
#include "klasa/zestaw.h"
#include "klasatestowa.h"
#include "platform/core/timer.h"
#include "posrednik.h"
#include "schemat.h"
#include "serwertestowy.h"
#include "support.h"
#include "ui_uzagadki.h"
#include "upostepyklasy.h"
#include "uzagadki.h"
#include "zagadki/rekord.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace klasa;

namespace {

const QString Szkola = QStringLiteral("SP 3");
const QString Klasa = QStringLiteral("3c");
const QStringList Obrazki{QStringLiteral("do-mek.jpg"), QStringLiteral("ko-tek.jpg"),
                          QStringLiteral("pi-es.jpg")};

OdpowiedzDoWyslania Odpowiedz(const QString& dziecko, const QString& wyraz, bool dobrze, int proba,
                              const QDateTime& kiedy) {
    return {QUuid::createUuid(),
            {dziecko,
             QStringLiteral("demo"),
             zagadki::Zagadka::KtoryWyraz,
             wyraz,
             dobrze,
             proba,
             10,
             kiedy,
             {}}};
}

// What takes the view's connection away.
enum class Przerwa { Backend, Serwer, Siec };

} // namespace

Q_DECLARE_METATYPE(Przerwa)

class TestPostepyKlasy : public QObject {
    Q_OBJECT

    SerwerTestowy m_serwer;
    QTemporaryDir m_tmp;
    TestPlatform m_tp;
    QDateTime m_teraz;
    // The password of a teacher that the password file does not hold.
    QString m_hasloBezPliku = NoweHaslo();

    bool Wyslij(const QList<OdpowiedzDoWyslania>& lista) {
        Polaczenie k;
        QString blad;
        if (!k.otworz(m_serwer.serwer(QStringLiteral("sala_c"))) ||
            !WyslijOdpowiedzi(k.baza(), Klasa, lista, blad)) {
            qWarning() << k.blad() << blad;
            return false;
        }
        return true;
    }
    QString Komorka(const TFPostepyKlasy& okno, int wiersz, int kolumna) {
        const QTableWidgetItem* i = okno.tabela()->item(wiersz, kolumna);
        return i ? i->text() : QString();
    }

private slots:
    void initTestCase() {
        Polaczenie w;
        QString blad;
        QVERIFY2(ZalozSerwer(m_serwer, w, blad), qPrintable(blad));
        QVERIFY(DodajKlase(w.baza(), Szkola, Klasa, blad));
        QVERIFY(DodajKlase(w.baza(), Szkola, QStringLiteral("3d"), blad));
        for (const auto& [login, klasa] : {std::pair{"pani_c", "3c"}, std::pair{"pani_d", "3d"}})
            QVERIFY2(DodajNauczycielaTestowego(m_serwer, w, Szkola, QString::fromLatin1(login),
                                               QString::fromLatin1(klasa), blad),
                     qPrintable(blad));
        QVERIFY2(DodajKomputerTestowy(m_serwer, w, Szkola, QStringLiteral("sala_c"), Klasa, blad),
                 qPrintable(blad));
        bool nowy = false;
        QVERIFY2(DodajNauczyciela(w.baza(), QStringLiteral("pani_e"), m_hasloBezPliku, Szkola,
                                  Klasa, nowy, blad),
                 qPrintable(blad));
        for (const auto& [imie, symbol] :
             {std::pair{"Ola", "🦊"}, std::pair{"@SUMA(A1)", ""}, std::pair{"Kuba", "🐻"}})
            QVERIFY(DodajDziecko(w.baza(), Szkola, Klasa, QString::fromUtf8(imie),
                                 QString::fromUtf8(symbol), blad));
        m_teraz = QDateTime::currentDateTime();
        const QDateTime poczatekTygodnia(m_teraz.date().addDays(1 - m_teraz.date().dayOfWeek()),
                                         QTime(0, 0));
        if (m_teraz < poczatekTygodnia.addSecs(120))
            QSKIP("the week has just begun: this week's answers would fall into the last");
        // Ola: two tasks, one right the first time, kotek missed; Kuba: one,
        // pies missed.
        QVERIFY(Wyslij({Odpowiedz(QStringLiteral("Ola"), QStringLiteral("ko-tek.jpg"), false, 1,
                                  m_teraz.addSecs(-60)),
                        Odpowiedz(QStringLiteral("Ola"), QStringLiteral("ko-tek.jpg"), true, 2,
                                  m_teraz.addSecs(-50)),
                        Odpowiedz(QStringLiteral("Ola"), QStringLiteral("do-mek.jpg"), true, 1,
                                  m_teraz.addSecs(-40)),
                        Odpowiedz(QStringLiteral("Kuba"), QStringLiteral("pi-es.jpg"), false, 1,
                                  m_teraz.addSecs(-30))}));
    }

    // Every child in the table by name, the counts of this week, the words
    // to work on, and the class's hardest words.
    void showsTheClass() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa,
                            QStringLiteral("demo"), Obrazki);
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        QCOMPARE(okno.tabela()->rowCount(), 3);
        const QList<QStringList> oczekiwane{
            {QStringLiteral("@SUMA(A1)"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("—"), QString()},
            {QStringLiteral("🐻 Kuba"),
             QStringLiteral("1"),
             QStringLiteral("0"),
             {},
             QStringLiteral("pies")},
            {QStringLiteral("🦊 Ola"),
             QStringLiteral("2"),
             QStringLiteral("1"),
             {},
             QStringLiteral("kotek")},
        };
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < 5; ++k)
                if (k != 3 || w == 0)
                    QCOMPARE(Komorka(okno, w, k), oczekiwane.at(w).at(k));
        QCOMPARE(Komorka(okno, 2, 3),
                 m_teraz.addSecs(-40).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        QCOMPARE(okno.listaTrudnych()->count(), 2);
        QVERIFY2(okno.listaTrudnych()->item(0)->text().startsWith(QStringLiteral("kotek")) ||
                     okno.listaTrudnych()->item(0)->text().startsWith(QStringLiteral("pies")),
                 qPrintable(okno.listaTrudnych()->item(0)->text()));
        okno.PokazDziecko(QStringLiteral("Kuba"));
        QCOMPARE(okno.dziecko(), QStringLiteral("Kuba"));
    }

    // A new answer shows in its child's line within two seconds, read again
    // for that child alone.
    void newAnswerShowsLive() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa, {},
                            {});
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        QSignalSpy odswiezone(&okno, &TFPostepyKlasy::dzieckoOdswiezone);
        const QString przed = Komorka(okno, 1, 1);
        QVERIFY(Wyslij({Odpowiedz(QStringLiteral("Kuba"), QStringLiteral("do-mek.jpg"), true, 1,
                                  QDateTime::currentDateTime())}));
        QTRY_COMPARE_WITH_TIMEOUT(Komorka(okno, 1, 1), QString::number(przed.toInt() + 1), 2000);
        QCOMPARE(odswiezone.size(), 1);
        QCOMPARE(odswiezone.first().first().toString(), QStringLiteral("Kuba"));
        QCOMPARE(Komorka(okno, 2, 1), QStringLiteral("2")); // Ola's line as it was
    }

    // The server crashes and comes back under an open view: "Odśwież"
    // connects again at once, and new answers show live again.
    void liveAgainAfterRefresh() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa, {},
                            {});
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        okno.PokazDziecko(QStringLiteral("Kuba"));
        QVERIFY(m_serwer.zatrzymaj(true));
        QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
        const QString przed = Komorka(okno, 1, 1);
        okno.BOdswiezClick();
        QVERIFY(okno.naZywoTeraz());
        QCOMPARE(okno.dziecko(), QStringLiteral("Kuba"));
        QVERIFY(Wyslij({Odpowiedz(QStringLiteral("Kuba"), QStringLiteral("pi-es.jpg"), true, 1,
                                  QDateTime::currentDateTime())}));
        QTRY_COMPARE_WITH_TIMEOUT(Komorka(okno, 1, 1), QString::number(przed.toInt() + 1), 2000);
    }

    // The view's connection drops under it: its backend ended by the owner,
    // the server stopped and started again, or the network between them
    // cut and joined again. With the view's own check of
    // the server off, the listener alone notices it, the view says it is
    // not live, and once it is back (after pauses of 1, 2, 4 s while the
    // server is down) an answer given while it was away is in the child's
    // line, and a new one shows live.
    void liveAgainByItself_data() {
        QTest::addColumn<Przerwa>("przerwa");
        QTest::newRow("backend terminated") << Przerwa::Backend;
        QTest::newRow("server stopped and started") << Przerwa::Serwer;
        QTest::newRow("network cut and joined") << Przerwa::Siec;
    }
    void liveAgainByItself() {
        QFETCH(Przerwa, przerwa);
        Posrednik siec(quint16(m_serwer.port()));
        const quint16 port = siec.slucha();
        QVERIFY(port != 0);
        QString serwer = m_serwer.serwer(QStringLiteral("pani_c"));
        if (przerwa == Przerwa::Siec)
            serwer.replace(QStringLiteral("port=%1").arg(m_serwer.port()),
                           QStringLiteral("port=%1").arg(port));
        TFPostepyKlasy okno(m_tp.platform(), serwer, Klasa, {}, {});
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        QVERIFY(okno.naZywoTeraz());
        okno.findChild<Timer*>(QStringLiteral("TStraz"))->setEnabled(false);
        okno.PokazDziecko(QStringLiteral("Kuba"));
        const QLabel* stan = okno.findChild<QLabel*>(QStringLiteral("LStan"));
        QStringList zmiany;
        connect(&okno, &TFPostepyKlasy::naZywo, this, [&](bool tak) {
            zmiany << QStringLiteral("%1: %2").arg(tak ? "na żywo" : "nie", stan->text());
        });
        const int przed = Komorka(okno, 1, 1).toInt();
        const auto odpowiedzKuby = [&] {
            return Wyslij({Odpowiedz(QStringLiteral("Kuba"), QStringLiteral("ko-tek.jpg"), true, 1,
                                     QDateTime::currentDateTime())});
        };
        if (przerwa == Przerwa::Serwer) {
            QVERIFY(m_serwer.zatrzymaj(false));
            QTRY_VERIFY2_WITH_TIMEOUT(stan->text().contains(QStringLiteral("za 4 s")),
                                      qPrintable(stan->text()), 20'000);
            QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
        } else if (przerwa == Przerwa::Siec) {
            siec.przetnij();
            QTRY_VERIFY2_WITH_TIMEOUT(stan->text().contains(QStringLiteral("za 2 s")),
                                      qPrintable(stan->text()), 20'000);
        } else {
            // Both of the teacher's connections, the listener's among them;
            // the call waits until they have ended.
            QCOMPARE(WartoscZSerwera(m_serwer,
                                     QStringLiteral("SELECT count(*) FILTER (WHERE "
                                                    "pg_terminate_backend(pid, 10000)) FROM "
                                                    "pg_stat_activity WHERE usename = 'pani_c'"))
                         .toInt(),
                     2);
        }
        // Given while the view is away: no notice of it ever comes.
        QVERIFY(odpowiedzKuby());
        if (przerwa == Przerwa::Siec)
            siec.polacz();
        QTRY_COMPARE_WITH_TIMEOUT(zmiany.size(), 2, 30'000);
        QVERIFY2(zmiany.at(0).startsWith(QStringLiteral("nie: ")) &&
                     zmiany.at(0).contains(QStringLiteral("widok nie jest teraz na żywo")),
                 qPrintable(zmiany.at(0)));
        QVERIFY2(zmiany.at(1).startsWith(QStringLiteral("na żywo: Znów na żywo")),
                 qPrintable(zmiany.at(1)));
        QCOMPARE(Komorka(okno, 1, 1), QString::number(przed + 1));
        QCOMPARE(okno.dziecko(), QStringLiteral("Kuba"));
        QVERIFY(odpowiedzKuby());
        QTRY_COMPARE_WITH_TIMEOUT(Komorka(okno, 1, 1), QString::number(przed + 2), 2000);
    }

    // A login whose password the password file does not hold: the view
    // asks it in its own dialog, again after a wrong one; given up, it
    // does not open. The password never shows in what is said.
    void passwordAskedWhenTheFileHasNone_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("odpowiedzi");
        QTest::addColumn<bool>("otwarte");
        QTest::addColumn<int>("pytania");
        QTest::newRow("in the password file")
            << QStringLiteral("pani_c") << QStringList() << true << 0;
        QTest::newRow("typed after a wrong one")
            << QStringLiteral("pani_e") << QStringList{QStringLiteral("Zle-haslo-1"), QString()}
            << true << 2;
        QTest::newRow("given up after a wrong one")
            << QStringLiteral("pani_e") << QStringList{QStringLiteral("Zle-haslo-1")} << false << 2;
    }
    void passwordAskedWhenTheFileHasNone() {
        QFETCH(QString, login);
        QFETCH(QStringList, odpowiedzi);
        QFETCH(bool, otwarte);
        QFETCH(int, pytania);
        // The right password stands where the table leaves it empty.
        for (QString& o : odpowiedzi)
            if (o.isEmpty())
                o = m_hasloBezPliku;
        m_tp.messages.asked.clear();
        m_tp.messages.replies = odpowiedzi;
        QString blad;
        const std::unique_ptr<TFPostepyKlasy> okno =
            OtworzPostepyKlasy(m_tp.platform(), m_serwer.serwer(login), Klasa, {}, {}, blad);
        QCOMPARE(okno != nullptr, otwarte);
        QCOMPARE(m_tp.messages.asked.size(), pytania);
        for (const auto& [tytul, oferowane] : std::as_const(m_tp.messages.asked)) {
            QCOMPARE(tytul, QStringLiteral("Postępy klasy"));
            QVERIFY(oferowane.isEmpty());
        }
        if (okno) {
            QCOMPARE(okno->tabela()->rowCount(), 3);
            QVERIFY(okno->naZywoTeraz());
        } else {
            QVERIFY2(blad.contains(QStringLiteral("nie przyjął hasła")), qPrintable(blad));
        }
        QVERIFY(!blad.contains(QStringLiteral("Zle-haslo-1")));
        QVERIFY(!blad.contains(m_hasloBezPliku));
    }

    // Reading the class fails half way (here the week's set is refused):
    // the table stays as it was, each line its child's, though a child's
    // counts had changed on the server meanwhile.
    void failedReadLeavesTheTableWhole() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa,
                            QStringLiteral("demo"), Obrazki);
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        const QString przed = Komorka(okno, 1, 1);
        QVERIFY(Wyslij({Odpowiedz(QStringLiteral("Kuba"), QStringLiteral("do-mek.jpg"), true, 1,
                                  QDateTime::currentDateTime())}));
        const auto prawo = [&](const char* sql) {
            Polaczenie w;
            QVERIFY(w.otworz(m_serwer.serwer()));
            QSqlQuery q(w.baza());
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        };
        prawo("REVOKE SELECT ON mirovalplus.zestawy FROM mirovalplus_nauczyciel");
        okno.BOdswiezClick();
        prawo("GRANT SELECT ON mirovalplus.zestawy TO mirovalplus_nauczyciel");
        const QLabel* stan = okno.findChild<QLabel*>(QStringLiteral("LStan"));
        QVERIFY2(stan->text().startsWith(QStringLiteral("Nie udało się odświeżyć")),
                 qPrintable(stan->text()));
        QCOMPARE(Komorka(okno, 1, 1), przed);
        QCOMPARE(okno.dzieci().at(1).imie, QStringLiteral("Kuba"));
        QCOMPARE(QString::number(okno.dzieci().at(1).zadaniaTydzien), przed);
    }

    // Another teacher, a wrong password: refused, in Polish.
    void refusedToAnotherTeacher_data() {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("powod");
        QTest::newRow("another teacher's class")
            << m_serwer.serwer(QStringLiteral("pani_d")) << QStringLiteral("Nie ma klasy „3c”");
        QTest::newRow("wrong password")
            << ZLoginem(m_serwer.serwer(QStringLiteral("pani_c")), QStringLiteral("pani_c"),
                        QStringLiteral("zle-haslo"))
            << QStringLiteral("nie przyjął hasła (user=pani_c dbname=mirovalplus host=127.0.0.1");
        QTest::newRow("wrong password: the advice")
            << ZLoginem(m_serwer.serwer(QStringLiteral("pani_c")), QStringLiteral("pani_c"),
                        QStringLiteral("zle-haslo"))
            << QStringLiteral("Sprawdź login i hasło");
    }
    void refusedToAnotherTeacher() {
        QFETCH(QString, serwer);
        QFETCH(QString, powod);
        TFPostepyKlasy okno(m_tp.platform(), serwer, Klasa, {}, {});
        QString blad;
        QVERIFY(!okno.Otworz(blad));
        QVERIFY2(blad.contains(powod), qPrintable(blad));
        QVERIFY(!blad.contains(QStringLiteral("zle-haslo")));
        QCOMPARE(okno.tabela()->rowCount(), 0);
    }

    // The week's set typed as words: stored as the bank's picture names,
    // read by the class's computer; a word not in the bank changes nothing.
    void weeksSetFromTheView() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa,
                            QStringLiteral("demo"), Obrazki);
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        m_tp.messages.replies = {QStringLiteral("Kotek, pies")};
        okno.BZestawClick();
        QCOMPARE(okno.zestaw(),
                 (QStringList{QStringLiteral("ko-tek.jpg"), QStringLiteral("pi-es.jpg")}));
        m_tp.messages.shown.clear();
        m_tp.messages.replies = {QStringLiteral("kotek, żyrafa")};
        okno.BZestawClick();
        QCOMPARE(m_tp.messages.shown.size(), 1);
        QVERIFY2(m_tp.messages.shown.first().text.contains(QStringLiteral("żyrafa")),
                 qPrintable(m_tp.messages.shown.first().text));
        Polaczenie k;
        QVERIFY(k.otworz(m_serwer.serwer(QStringLiteral("sala_c"))));
        QStringList zestaw;
        QVERIFY2(CzytajZestaw(k.baza(), Klasa, QStringLiteral("demo"), zestaw, blad),
                 qPrintable(blad));
        QCOMPARE(zestaw, (QStringList{QStringLiteral("ko-tek.jpg"), QStringLiteral("pi-es.jpg")}));
        // Without a bank, or with one of no pictures, there is nothing to
        // choose from: the button is greyed and says why.
        for (const auto& [bank, obrazki, powod] :
             {std::tuple{QString(), QStringList(), QStringLiteral("--bank FOLDER")},
              std::tuple{QStringLiteral("pusty"), QStringList(),
                         QStringLiteral("nie ma jeszcze żadnego wyrazu")}}) {
            TFPostepyKlasy bezBanku(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")),
                                    Klasa, bank, obrazki);
            const QPushButton* przycisk =
                bezBanku.findChild<QPushButton*>(QStringLiteral("BZestaw"));
            QVERIFY(!przycisk->isEnabled());
            QVERIFY2(przycisk->toolTip().contains(powod), qPrintable(przycisk->toolTip()));
        }
        QVERIFY(okno.findChild<QPushButton*>(QStringLiteral("BZestaw"))->toolTip().isEmpty());
    }

    // The report: a summary page and a page for each of the three children;
    // the CSV: a line a child, a formula-like name neutralised.
    void reportAndCsv() {
        TFPostepyKlasy okno(m_tp.platform(), m_serwer.serwer(QStringLiteral("pani_c")), Klasa, {},
                            {});
        QString blad;
        QVERIFY2(okno.Otworz(blad), qPrintable(blad));
        const QString pdf = m_tmp.filePath(QStringLiteral("klasa.pdf"));
        QVERIFY(okno.ZapiszRaport(pdf));
        const QByteArray tresc = Czytaj(pdf);
        QVERIFY(tresc.startsWith("%PDF"));
        const QString tekst = QString::fromLatin1(tresc);
        QCOMPARE(tekst.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 4);

        const QString csv = m_tmp.filePath(QStringLiteral("klasa.csv"));
        QVERIFY(okno.ZapiszCsvDo(csv));
        const QByteArray bajty = Czytaj(csv);
        QVERIFY(bajty.startsWith("\xEF\xBB\xBF"));
        const QStringList linie =
            QString::fromUtf8(bajty.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linie.size(), 4);
        QCOMPARE(linie.at(1), QStringLiteral("\"'@SUMA(A1)\",,0,0,,"));
        QVERIFY2(linie.at(3).startsWith(QStringLiteral("Ola,🦊,2,1,")), qPrintable(linie.at(3)));
        QVERIFY2(linie.at(3).endsWith(QStringLiteral(",kotek")), qPrintable(linie.at(3)));
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("zly/klasa.csv"))) &&
                !okno.ZapiszCsvDo(m_tmp.filePath(QStringLiteral("zly/klasa.csv"))));
    }
    // The puzzle window's choice page offers the class's view only where a
    // class server is configured, in the files or the environment.
    void buttonOnlyWithAServer_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("srodowisko");
        QTest::addColumn<bool>("widoczny");
        QTest::newRow("nothing configured") << QString() << QString() << false;
        QTest::newRow("a class without a server")
            << QStringLiteral("[klasa]\nklasa=2b\n") << QString() << false;
        QTest::newRow("a server in the file")
            << QStringLiteral("[klasa]\nserwer=host=szkola dbname=mirovalplus\nklasa=2b\n")
            << QString() << true;
        QTest::newRow("a server in the environment")
            << QString() << QStringLiteral("host=szkola") << true;
    }
    void buttonOnlyWithAServer() {
        QFETCH(QString, plik);
        QFETCH(QString, srodowisko);
        QFETCH(bool, widoczny);
        QTemporaryDir xdg;
        QVERIFY(QDir(xdg.path()).mkpath(QStringLiteral("dom/mirovalplus")) &&
                QDir(xdg.path()).mkpath(QStringLiteral("system")));
        if (!plik.isEmpty()) {
            QFile f(xdg.filePath(QStringLiteral("dom/mirovalplus/mirovalplus.conf")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(plik.toUtf8());
        }
        qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("dom")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", xdg.filePath(QStringLiteral("system")).toLocal8Bit());
        if (srodowisko.isEmpty())
            qunsetenv("MIROVALPLUS_SERWER");
        else
            qputenv("MIROVALPLUS_SERWER", srodowisko.toUtf8());
        TFZagadki okno(m_tp.platform(),
                       std::make_shared<zagadki::Rekord>(xdg.filePath(QStringLiteral("r.sqlite"))));
        QCOMPARE(!okno.ui().BPostepyKlasy->isHidden(), widoczny);
        QCOMPARE(okno.ui().BPostepyKlasy->text(), QStringLiteral("Postępy klasy"));
        qunsetenv("MIROVALPLUS_SERWER");
    }
};

QTEST_MAIN(TestPostepyKlasy)
#include "test_postepyklasy.moc"
