// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// A pupil's computer in a class, against a real PostgreSQL 15 of the test's
// own: the names with their symbols from the server and from the local copy
// while it is away, answers given while it is away arriving once, a wrong
// password said in Polish, the boxes from the server, and the puzzle window
// as before when nothing is configured.
#include "bankitestowe.h"
#include "klasa/klient.h"
#include "klasa/polaczenie.h"
#include "klasa/uczen.h"
#include "klasatestowa.h"
#include "schemat.h"
#include "serwertestowy.h"
#include "support.h"
#include "ui_uzagadki.h"
#include "uzagadki.h"
#include "zagadki/rekord.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using namespace klasa;

namespace {

const QString Szkola = QStringLiteral("SP 1");
const QString Klasa = QStringLiteral("2c");

zagadki::Odpowiedz Odp(const QString& dziecko, int i) {
    zagadki::Odpowiedz o;
    o.dziecko = dziecko;
    o.bank = QStringLiteral("demo");
    o.zagadka = zagadki::Zagadka::KtoryObrazek;
    o.wyraz = QStringLiteral("wy-raz%1.jpg").arg(i % 4);
    o.wybrane = o.wyraz;
    o.dobrze = true;
    o.proba = 1;
    o.czasMs = 900 + i;
    o.kiedy = QDateTime(QDate(2026, 12, 30), QTime(10, 0)).addSecs(i);
    return o;
}

} // namespace

class TestUczen : public QObject {
    Q_OBJECT

    SerwerTestowy m_serwer;
    QTemporaryDir m_dane;
    QString m_komputer; // the connection string of the class's computer

    QVariant Wartosc(const QString& sql, const QVariantList& wartosci = {}) {
        return WartoscZSerwera(m_serwer, sql, wartosci);
    }
    int NaSerwerze(const QString& dziecko) { return OdpowiedziNaSerwerze(m_serwer, dziecko); }
    // A record and a copy of the names of one "computer", in a folder of its own.
    std::shared_ptr<zagadki::Rekord> Rekord(const QString& nazwa) {
        return std::make_shared<zagadki::Rekord>(m_dane.filePath(nazwa + "/postepy.sqlite"));
    }
    Uczen::Ustawienia Ustawienia(const QString& nazwa, const QString& serwer = {}) {
        Uczen::Ustawienia u;
        u.konfiguracja.serwer = serwer.isEmpty() ? m_komputer : serwer;
        u.konfiguracja.klasa = Klasa;
        u.kopiaDzieci = m_dane.filePath(nazwa + "/dzieci-klasy.json");
        u.kopiaTygodnia = m_dane.filePath(nazwa + "/tydzien-klasy.json");
        u.pamiecBankow = m_dane.filePath(nazwa + "/banki");
        u.programKlasy = QStringLiteral(MIROVAL_KLASA_TOOL);
        u.pierwszaPauzaMs = 50;
        u.najdluzszaPauzaMs = 200;
        return u;
    }

private slots:
    void initTestCase() {
        QVERIFY2(m_serwer.uruchom(), qPrintable(m_serwer.blad()));
        Polaczenie w;
        QVERIFY2(w.otworz(m_serwer.serwer()), qPrintable(w.blad()));
        QString blad;
        QVERIFY2(Inicjuj(w.baza(), blad), qPrintable(blad));
        QVERIFY2(DodajKlase(w.baza(), Szkola, Klasa, blad), qPrintable(blad));
        const QString haslo = NoweHaslo();
        QVERIFY2(DodajKomputer(w.baza(), "sala1", haslo, Szkola, Klasa, blad), qPrintable(blad));
        m_serwer.ustawHaslo("sala1", haslo);
        m_komputer = m_serwer.serwer("sala1");
        for (const auto& [imie, symbol] :
             {std::pair{"Ala", "🐱"}, std::pair{"Bartek", "🐶"}, std::pair{"Celina", ""}})
            QVERIFY2(DodajDziecko(w.baza(), Szkola, Klasa, QString::fromUtf8(imie),
                                  QString::fromUtf8(symbol), blad),
                     qPrintable(blad));
    }

    // The names come from the server with their symbols, and are kept in
    // the copy; with the server away, a new start shows the copy.
    void namesFromTheServerThenFromTheCopy() {
        const QList<std::pair<QString, QString>> oczekiwane = {
            {"Ala", "🐱"}, {"Bartek", "🐶"}, {"Celina", ""}};
        auto wypisz = [](const QList<Dziecko>& d) {
            QList<std::pair<QString, QString>> l;
            for (const Dziecko& x : d)
                l.append({x.imie, x.symbol});
            return l;
        };
        {
            Uczen u(Rekord("kopia"), Ustawienia("kopia"));
            QVERIFY(u.dzieci().isEmpty());
            u.polacz();
            QTRY_VERIFY_WITH_TIMEOUT(u.dzieciZSerwera(), 10'000);
            QCOMPARE(wypisz(u.dzieci()), oczekiwane);
        }
        QVERIFY(m_serwer.zatrzymaj(true));
        {
            Uczen u(Rekord("kopia"), Ustawienia("kopia"));
            QCOMPARE(wypisz(u.dzieci()), oczekiwane);
            u.polacz();
            QTRY_VERIFY_WITH_TIMEOUT(u.stan().contains("niedostępny"), 20'000);
            QVERIFY(!u.dzieciZSerwera());
            QCOMPARE(wypisz(u.dzieci()), oczekiwane);
            // The copy of another class is not this one's.
            Uczen::Ustawienia inna = Ustawienia("kopia");
            inna.konfiguracja.klasa = "3d";
            QVERIFY(Uczen(Rekord("kopia"), inna).dzieci().isEmpty());
        }
        QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
    }

    // Answers given while the server is away wait in the record and arrive
    // once it is back, each once, also when another start sends again.
    void answersGivenWhileAwayArriveOnce() {
        auto rekord = Rekord("przerwa");
        QVERIFY(m_serwer.zatrzymaj(true));
        {
            Uczen u(rekord, Ustawienia("przerwa"));
            u.polacz();
            for (int i = 0; i < 12; ++i)
                u.dodaj(Odp("Bartek", i));
            QTRY_VERIFY_WITH_TIMEOUT(u.stan().contains("czekają na wysłanie"), 20'000);
            QCOMPARE(rekord->doWyslania(100).size(), 12);
            QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
            QTRY_VERIFY_WITH_TIMEOUT(u.stan().contains("już na serwerze"), 20'000);
            QCOMPARE(NaSerwerze("Bartek"), 12);
            QVERIFY(rekord->doWyslania(100).isEmpty());
            // The names could not be read at the start: they are read now.
            QTRY_VERIFY_WITH_TIMEOUT(u.dzieciZSerwera(), 10'000);
        }
        // The ids marked as sent are not sent again: stopped in the middle of
        // a round, the server still has each answer once.
        {
            Uczen u(rekord, Ustawienia("przerwa"));
            u.polacz();
            for (int i = 12; i < 40; ++i) {
                u.dodaj(Odp("Bartek", i));
                if (i == 20)
                    m_serwer.zatrzymajWTle();
                QTest::qWait(10);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!m_serwer.dziala(), 20'000);
            QVERIFY2(m_serwer.wznow(), qPrintable(m_serwer.blad()));
            QTRY_VERIFY_WITH_TIMEOUT(rekord->doWyslania(100).isEmpty(), 30'000);
        }
        QCOMPARE(NaSerwerze("Bartek"), 40);
    }

    // A wrong password: the line says so in Polish, without the password,
    // and the answers stay in the record.
    void wrongPasswordKeepsTheAnswers() {
        Polaczenie w;
        QVERIFY(w.otworz(m_serwer.serwer()));
        QString blad;
        QVERIFY2(DodajKomputer(w.baza(), "sala2", NoweHaslo(), Szkola, Klasa, blad),
                 qPrintable(blad));
        const QString zle = "ZleHaslo777";
        m_serwer.ustawHaslo("sala2", zle);
        auto rekord = Rekord("haslo");
        Uczen u(rekord, Ustawienia("haslo", m_serwer.serwer("sala2")));
        u.polacz();
        for (int i = 0; i < 5; ++i)
            u.dodaj(Odp("Celina", i));
        // The sender's line about the answers, whichever read of the server
        // met the refusal first.
        QTRY_VERIFY_WITH_TIMEOUT(u.stan().startsWith("Odpowiedzi czekają na wysłanie"), 20'000);
        QVERIFY2(u.stan().contains("nie przyjął hasła"), qPrintable(u.stan()));
        QVERIFY(!u.stan().contains(zle));
        QCOMPARE(rekord->doWyslania(100).size(), 5);
        QCOMPARE(NaSerwerze("Celina"), 0);
    }

    // The boxes a round draws by are the server's, worked out from what the
    // child answered at another computer; the local ones before they come.
    void boxesFromTheServer() {
        {
            Uczen tam(Rekord("tam"), Ustawienia("tam"));
            tam.polacz();
            for (int i = 0; i < 16; ++i)
                tam.dodaj(Odp("Ala", i));
            QTRY_VERIFY_WITH_TIMEOUT(tam.stan().contains("już na serwerze"), 20'000);
        }
        QHash<QString, int> serwer;
        {
            Polaczenie p;
            QVERIFY(p.otworz(m_komputer));
            QString blad;
            QVERIFY2(CzytajPudelka(p.baza(), Klasa, "Ala", "demo", zagadki::Zagadka::KtoryObrazek,
                                   serwer, blad),
                     qPrintable(blad));
        }
        QVERIFY(!serwer.isEmpty());
        Uczen tu(Rekord("tu"), Ustawienia("tu"));
        QVERIFY(tu.pudelka("Ala", "demo", zagadki::Zagadka::KtoryObrazek).isEmpty());
        tu.polacz();
        QSignalSpy przyszly(&tu, &Uczen::pudelkaPrzyszly);
        tu.czytajPudelka("Ala", "demo");
        QVERIFY(przyszly.wait(10'000));
        QCOMPARE(tu.pudelka("Ala", "demo", zagadki::Zagadka::KtoryObrazek), serwer);
    }

    // The window of a class: no connection before its first paint, then the
    // class's names with their symbols and no "Dodaj dziecko".
    void namePageOfTheClass() {
        TestPlatform platforma;
        auto rekord = Rekord("okno");
        auto uczen = std::make_shared<Uczen>(rekord, Ustawienia("okno"));
        TFZagadki z(platforma.platform(), rekord, nullptr, uczen);
        z.Otworz(BankWyrazow());
        QVERIFY(!uczen->polaczony());
        // No names yet on this computer: the page says why it is empty.
        QVERIFY(z.ui().LNotatka->text().startsWith("Nie ma jeszcze imion dzieci klasy „2c”."));
        z.show();
        QTRY_VERIFY_WITH_TIMEOUT(uczen->polaczony(), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(z.findChild<QPushButton*>("BDziecko3"), 10'000);
        QVERIFY(z.ui().LNotatka->isHidden());
        for (const auto& [n, imie, symbol] :
             {std::tuple{1, "Ala", true}, std::tuple{2, "Bartek", true},
              std::tuple{3, "Celina", false}}) {
            auto* b = z.findChild<QPushButton*>(QStringLiteral("BDziecko%1").arg(n));
            QVERIFY(b);
            QCOMPARE(b->accessibleName(), QString::fromUtf8(imie));
            QCOMPARE(!b->icon().isNull(), symbol);
        }
        QVERIFY(!z.findChild<QPushButton*>("BDziecko4"));
        QVERIFY(z.ui().EImie->isHidden());
        QVERIFY(z.ui().BDodajDziecko->isHidden());
        QVERIFY(z.findChild<QLabel*>("LKlasa"));
    }

    // The teacher publishes a bank and chooses the week's words on it: a
    // computer takes the bank into its cache, the window plays it, only the
    // week's words are asked, the answers reach the server under the bank's
    // name, and a bank published again is taken on the name page. A new
    // start has the week and the bank with the server away.
    void weekOfTheClass() {
        Polaczenie w;
        QVERIFY(w.otworz(m_serwer.serwer()));
        QString blad;
        QVERIFY2(DodajNauczycielaTestowego(m_serwer, w, Szkola, "pani", Klasa, blad),
                 qPrintable(blad));
        Polaczenie pani;
        QVERIFY2(pani.otworz(m_serwer.serwer("pani")), qPrintable(pani.blad()));
        QTemporaryDir tmp;
        const QStringList slowa = {"ko-tek.jpg", "pi-es.jpg", "ry-ba.jpg", "do-mek.jpg",
                                   "sło-ń.jpg"};
        const QString zip = ZipBanku(tmp, "zwierzeta", qRgb(0, 120, 0), slowa);
        QVERIFY(!zip.isEmpty());
        int wersja = 0;
        QVERIFY2(OpublikujBank(pani.baza(), Klasa, "Zwierzęta", zip, wersja, blad),
                 qPrintable(blad));
        QVERIFY2(ZapiszZestaw(pani.baza(), Klasa, "Zwierzęta", {"ry-ba.jpg", "DO-mek.jpg"}, blad),
                 qPrintable(blad));

        TestPlatform platforma;
        auto rekord = Rekord("tydzien");
        auto uczen = std::make_shared<Uczen>(rekord, Ustawienia("tydzien"));
        QVERIFY(uczen->bankKlasy().pusty());
        TFZagadki z(platforma.platform(), rekord, nullptr, uczen);
        z.Otworz(BankWyrazow());
        z.show();
        QTRY_VERIFY_WITH_TIMEOUT(!uczen->bankKlasy().pusty(), 30'000);
        QCOMPARE(uczen->bankKlasy().nazwa(), QString("Zwierzęta"));
        QCOMPARE(uczen->zestaw(uczen->bankKlasy()), QStringList{"ry-ba.jpg"});
        // The window on the name page took the bank.
        QTRY_COMPARE(z.bank().nazwa(), QString("Zwierzęta"));
        QCOMPARE(z.bank().plikiObrazkow().size(), slowa.size());

        // Published again with one more word, which the set now holds: the
        // choice page takes it at once.
        z.WybierzDziecko("Ala");
        const QString drugi =
            ZipBanku(tmp, "zwierzeta2", qRgb(0, 0, 120), slowa + QStringList{"ża-ba.jpg"});
        QVERIFY(!drugi.isEmpty());
        QVERIFY2(OpublikujBank(pani.baza(), Klasa, "Zwierzęta", drugi, wersja, blad),
                 qPrintable(blad));
        QVERIFY2(ZapiszZestaw(pani.baza(), Klasa, "Zwierzęta", {"ry-ba.jpg", "ża-ba.jpg"}, blad),
                 qPrintable(blad));
        QSignalSpy zmieniony(uczen.get(), &Uczen::tydzienZmieniony);
        uczen->czytajTydzien();
        QVERIFY(zmieniony.wait(30'000));
        QTRY_VERIFY(z.bank().plikiObrazkow().contains("ża-ba.jpg"));

        z.Rozpocznij(zagadki::Zagadka::KtoryObrazek);
        QSet<QString> pytane;
        for (int i = 0; i < 8; ++i) {
            pytane.insert(z.rdzenZadania());
            z.ObrazekClick(int(z.wybory().indexOf(z.rdzenZadania())) + 1);
            for (int t = 0; t < 20 && z.timer("TKolejka").enabled(); ++t)
                z.TKolejkaTimer();
        }
        QCOMPARE(pytane, (QSet<QString>{"ry-ba", "ża-ba"}));
        QTRY_VERIFY_WITH_TIMEOUT(uczen->stan().contains("już na serwerze"), 20'000);
        QCOMPARE(Wartosc("SELECT string_agg(DISTINCT bank, ',') FROM mirovalplus.odpowiedzi "
                         "WHERE dziecko = 'Ala' AND wyraz IN ('ry-ba.jpg', 'ża-ba.jpg')")
                     .toString(),
                 QString("Zwierzęta"));

        // A new start, with no server reached: the copy of the week and the bank.
        Uczen znow(Rekord("tydzien"), Ustawienia("tydzien"));
        QCOMPARE(znow.bankKlasy().nazwa(), QString("Zwierzęta"));
        QCOMPARE(znow.zestaw(znow.bankKlasy()), (QStringList{"ry-ba.jpg", "ża-ba.jpg"}));
    }

    // The line of a server that cannot be reached says so first and fits
    // the window; the whole of it, with the reason, is its tooltip.
    void lineOfAServerAwayFits() {
        TestPlatform platforma;
        auto rekord = Rekord("daleko");
        auto uczen = std::make_shared<Uczen>(
            rekord, Ustawienia("daleko", "host=" + m_dane.filePath("brak") +
                                             " port=1 dbname=mirovalplus "
                                             "user=sala1 connect_timeout=2"));
        TFZagadki z(platforma.platform(), rekord, nullptr, uczen);
        z.Otworz(BankWyrazow());
        z.show();
        auto* linia = z.findChild<QLabel*>("LKlasa");
        QVERIFY(linia);
        QTRY_VERIFY_WITH_TIMEOUT(
            linia->toolTip().startsWith("Serwer klasy jest teraz niedostępny, "
                                        "odpowiedzi zostają na tym komputerze."),
            20'000);
        QVERIFY2(linia->toolTip().contains("user=sala1"), qPrintable(linia->toolTip()));
        QVERIFY(linia->text().startsWith("Serwer klasy jest teraz niedostępny"));
        QVERIFY(linia->text().endsWith(QChar(0x2026)));
        QVERIFY(linia->fontMetrics().horizontalAdvance(linia->text()) <= linia->width());
    }

    // Nothing configured: no class at all, and the window as at home.
    void nothingConfiguredIsHomeUse() {
        QTemporaryDir pusty;
        qputenv("XDG_CONFIG_HOME", pusty.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", pusty.filePath("brak").toUtf8());
        qunsetenv("MIROVALPLUS_SERWER");
        QVERIFY(!UczenProgramu());

        TestPlatform platforma;
        auto rekord = Rekord("dom");
        rekord->dodajDziecko("Zosia");
        TFZagadki z(platforma.platform(), rekord);
        z.Otworz(BankWyrazow());
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        QVERIFY(!z.uczen());
        QVERIFY(!z.findChild<QLabel*>("LKlasa"));
        QVERIFY(!z.ui().EImie->isHidden());
        QVERIFY(!z.ui().BDodajDziecko->isHidden());
        auto* b = z.findChild<QPushButton*>("BDziecko1");
        QVERIFY(b);
        QCOMPARE(b->accessibleName(), QString("Zosia"));
        QVERIFY(b->icon().isNull());
    }
};

QTEST_MAIN(TestUczen)
#include "test_uczen.moc"
