// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/uczen.h"

#include "bankwyrazow.h"
#include "klasa/polaczenie.h"
#include "pliki.h"
#include "zagadki/rekord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QWeakPointer>

namespace klasa {

namespace {

constexpr zagadki::Zagadka Zagadki[] = {zagadki::Zagadka::KtoryObrazek, zagadki::Zagadka::UlozWyraz,
                                        zagadki::Zagadka::KtoryWyraz};

} // namespace

QString DomyslnaKopiaDzieci() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/mirovalplus/dzieci-klasy.json");
}

QString DomyslnaKopiaTygodnia() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/mirovalplus/tydzien-klasy.json");
}

QString DomyslnaPamiecBankow() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/mirovalplus/banki");
}

QString DomyslnyProgramKlasy() {
    return ProgramObok(QCoreApplication::applicationDirPath(), QStringLiteral("mirovalplus-klasa"),
                       QStringLiteral("tools"));
}

QByteArray ZapisTygodnia(const QString& klasa, const TydzienKlasy& tydzien) {
    return QJsonDocument(
               QJsonObject{{QStringLiteral("klasa"), klasa},
                           {QStringLiteral("bank"), tydzien.bank},
                           {QStringLiteral("wyrazy"), QJsonArray::fromStringList(tydzien.wyrazy)},
                           {QStringLiteral("opublikowany"), tydzien.opublikowany},
                           {QStringLiteral("suma"), tydzien.suma}})
        .toJson();
}

TydzienKlasy OdczytTygodnia(const QByteArray& dane, const QString& klasa) {
    const QJsonObject o = QJsonDocument::fromJson(dane).object();
    if (o.value(QStringLiteral("klasa")).toString() != klasa)
        return {};
    TydzienKlasy t;
    t.bank = o.value(QStringLiteral("bank")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("wyrazy")).toArray())
        if (const QString w = v.toString(); !w.isEmpty())
            t.wyrazy.append(w);
    t.opublikowany = o.value(QStringLiteral("opublikowany")).toString();
    t.suma = o.value(QStringLiteral("suma")).toString();
    return t;
}

namespace {

// Written whole or not at all, so that a copy is never half of what it was.
void ZapiszKopie(const QString& sciezka, const QByteArray& dane) {
    if (sciezka.isEmpty())
        return;
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    ZapiszCalyPlik(sciezka, dane);
}

QByteArray CzytajKopie(const QString& sciezka) {
    QFile kopia;
    return OtworzZwyklyPlik(sciezka, kopia) ? kopia.read(1 << 20) : QByteArray();
}

} // namespace

QByteArray ZapisDzieci(const QString& klasa, const QList<Dziecko>& dzieci) {
    QJsonArray lista;
    for (const Dziecko& d : dzieci)
        lista.append(
            QJsonObject{{QStringLiteral("imie"), d.imie}, {QStringLiteral("symbol"), d.symbol}});
    return QJsonDocument(
               QJsonObject{{QStringLiteral("klasa"), klasa}, {QStringLiteral("dzieci"), lista}})
        .toJson();
}

QList<Dziecko> OdczytDzieci(const QByteArray& dane, const QString& klasa) {
    const QJsonObject o = QJsonDocument::fromJson(dane).object();
    // The copy of another class (the computer moved to another room) is
    // none of this one's.
    if (o.value(QStringLiteral("klasa")).toString() != klasa)
        return {};
    QList<Dziecko> dzieci;
    for (const QJsonValue& v : o.value(QStringLiteral("dzieci")).toArray()) {
        Dziecko d{v[QStringLiteral("imie")].toString().simplified(),
                  v[QStringLiteral("symbol")].toString()};
        if (!d.imie.isEmpty())
            dzieci.append(d);
    }
    return dzieci;
}

// The part that reads from the server, on a thread of its own with its own
// connection, made when first needed and made anew after a failure.
class UczenPraca : public QObject {
    Q_OBJECT
public:
    explicit UczenPraca(const Konfiguracja& k)
        : m_k(k) {}

    void czytajDzieci() {
        QList<Dziecko> dzieci;
        QString blad;
        if (!otworz(blad) || !CzytajDzieci(m_polaczenie.baza(), m_k.klasa, dzieci, blad)) {
            m_polaczenie.zamknij();
            emit porazka(blad);
            return;
        }
        emit dzieciPrzyszly(dzieci);
    }

    void czytajPudelka(const QString& dziecko, const QString& bank, const QString& klucz) {
        QHash<int, QHash<QString, int>> wynik;
        QString blad;
        if (!otworz(blad)) {
            emit porazka(blad);
            return;
        }
        for (zagadki::Zagadka z : Zagadki) {
            QHash<QString, int> p;
            if (!CzytajPudelka(m_polaczenie.baza(), m_k.klasa, dziecko, bank, z, p, blad)) {
                m_polaczenie.zamknij();
                emit porazka(blad);
                return;
            }
            wynik.insert(int(z), p);
        }
        emit pudelkaPrzyszly(dziecko, klucz, wynik);
    }

    // The week, and the published bank into the cache when the copy there
    // is not the one published last.
    void czytajTydzien(const QString& pamiec, const QString& program) {
        TydzienKlasy t;
        QString blad;
        if (!otworz(blad) || !CzytajTydzienKlasy(m_polaczenie.baza(), m_k.klasa, t, blad)) {
            m_polaczenie.zamknij();
            emit porazka(blad);
            return;
        }
        bool nowy = false;
        QString bladBanku;
        // The class command is run only for a bank this computer's copy is
        // not of: a check every few minutes costs a row, not a process.
        const QString przed = SumaKopiiBanku(pamiec, t.opublikowany);
        if (PoprawnaNazwaBanku(t.opublikowany) && przed != t.suma &&
            pobierz(t.opublikowany, pamiec, program, bladBanku))
            nowy = SumaKopiiBanku(pamiec, t.opublikowany) != przed;
        emit tydzienPrzyszedl(t, nowy, bladBanku);
    }

    void zakoncz() { m_polaczenie.zamknij(); }

signals:
    void dzieciPrzyszly(const QList<klasa::Dziecko>& dzieci);
    void pudelkaPrzyszly(const QString& dziecko, const QString& bank,
                         const QHash<int, QHash<QString, int>>& pudelka);
    void porazka(const QString& powod);
    void tydzienPrzyszedl(const klasa::TydzienKlasy& tydzien, bool nowyBank,
                          const QString& bladBanku);

private:
    // The bank's file is unpacked and checked by the class command, the one
    // that carries the bank editor's checks, in a process of its own: a
    // hostile file never reaches this program's memory. It reaches the
    // server by the same connection string, passed in its environment.
    bool pobierz(const QString& bank, const QString& pamiec, const QString& program,
                 QString& blad) {
        if (program.isEmpty()) {
            blad = QStringLiteral("nie znaleziono programu mirovalplus-klasa");
            return false;
        }
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("MIROVALPLUS_SERWER"), m_k.serwer);
        p.setProcessEnvironment(srodowisko);
        p.start(program, {QStringLiteral("fetch-bank"), m_k.klasa, bank, pamiec});
        if (!p.waitForFinished(10 * 60'000)) {
            p.kill();
            p.waitForFinished();
            blad = QStringLiteral("pobieranie banku „%1” nie skończyło się").arg(bank);
            return false;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            blad = QString::fromUtf8(p.readAllStandardError()).trimmed();
            return false;
        }
        return true;
    }

    bool otworz(QString& blad) {
        if (m_polaczenie.otwarte())
            return true;
        if (m_polaczenie.otworz(m_k.serwer))
            return true;
        blad = m_polaczenie.blad();
        return false;
    }

    const Konfiguracja m_k;
    Polaczenie m_polaczenie;
};

Uczen::Uczen(std::shared_ptr<zagadki::Rekord> rekord, const Ustawienia& ustawienia, QObject* parent)
    : QObject(parent)
    , m_rekord(std::move(rekord))
    , m_u(ustawienia)
    , m_skrzynka(*m_rekord) {
    m_dzieci = OdczytDzieci(CzytajKopie(m_u.kopiaDzieci), klasa());
    // The week and its bank as this computer last had them, until the
    // server says otherwise.
    m_tydzien = OdczytTygodnia(CzytajKopie(m_u.kopiaTygodnia), klasa());
    wczytajBankKlasy();
    m_tydzienTimer.setInterval(m_u.tydzienCoMs);
    connect(&m_tydzienTimer, &QTimer::timeout, this, &Uczen::czytajTydzien);
}

Uczen::~Uczen() {
    m_nadawca.reset();
    if (m_praca) {
        QMetaObject::invokeMethod(m_praca, &UczenPraca::zakoncz, Qt::BlockingQueuedConnection);
        m_watek.quit();
        m_watek.wait();
    }
}

void Uczen::polacz() {
    if (m_nadawca)
        return;
    Nadawca::Ustawienia n;
    n.serwer = m_u.konfiguracja.serwer;
    n.klasa = klasa();
    n.pierwszaPauzaMs = m_u.pierwszaPauzaMs;
    n.najdluzszaPauzaMs = m_u.najdluzszaPauzaMs;
    m_nadawca = std::make_unique<Nadawca>(m_skrzynka, n);
    connect(m_nadawca.get(), &Nadawca::czekaja, this, [this](const QString& powod) {
        ustawStan(QStringLiteral("Odpowiedzi czekają na wysłanie do serwera klasy: %1").arg(powod));
    });
    connect(m_nadawca.get(), &Nadawca::wyslane, this, [this](int) {
        ustawStan(QStringLiteral("Wszystkie odpowiedzi są już na serwerze klasy."));
        // The server's boxes now count the answers that were waiting; the
        // names, too, are read again if they could not be read before.
        if (!m_dziecko.isEmpty())
            czytajPudelka(m_dziecko, m_bank);
        if (!m_zSerwera)
            QMetaObject::invokeMethod(m_praca, &UczenPraca::czytajDzieci, Qt::QueuedConnection);
    });

    qRegisterMetaType<QList<klasa::Dziecko>>();
    qRegisterMetaType<klasa::TydzienKlasy>();
    qRegisterMetaType<QHash<int, QHash<QString, int>>>();
    m_praca = new UczenPraca(m_u.konfiguracja);
    m_watek.setObjectName(QStringLiteral("dzieci klasy"));
    m_praca->moveToThread(&m_watek);
    connect(&m_watek, &QThread::finished, m_praca, &QObject::deleteLater);
    connect(m_praca, &UczenPraca::dzieciPrzyszly, this, &Uczen::przyszlyDzieci);
    connect(m_praca, &UczenPraca::pudelkaPrzyszly, this, &Uczen::przyszlyPudelka);
    connect(m_praca, &UczenPraca::porazka, this, &Uczen::przyszedlBlad);
    connect(m_praca, &UczenPraca::tydzienPrzyszedl, this, &Uczen::przyszedlTydzien);
    m_watek.start();
    QMetaObject::invokeMethod(m_praca, &UczenPraca::czytajDzieci, Qt::QueuedConnection);
    czytajTydzien();
    m_tydzienTimer.start();
    // Answers left from before (given while the server was away) go first.
    m_nadawca->przypomnij();
}

void Uczen::czytajTydzien() {
    if (m_praca)
        QMetaObject::invokeMethod(
            m_praca, [p = m_praca, pamiec = m_u.pamiecBankow, program = m_u.programKlasy] {
                p->czytajTydzien(pamiec, program);
            });
}

QStringList Uczen::zestaw(const BankWyrazow& bank) const {
    QStringList wynik;
    if (m_tydzien.bank.isEmpty() || m_tydzien.bank != bank.nazwa())
        return wynik;
    // The set names the pictures as the teacher's bank has them; this
    // computer's copy may write their ending otherwise.
    for (const QString& w : m_tydzien.wyrazy)
        if (const QString plik = bank.plikObrazka(w); !plik.isEmpty())
            wynik.append(plik);
    return wynik;
}

void Uczen::wczytajBankKlasy() {
    m_bankKlasy = {};
    const QString& nazwa = m_tydzien.opublikowany;
    // Only a copy that came whole: its checksum note is written last.
    if (!PoprawnaNazwaBanku(nazwa) || SumaKopiiBanku(m_u.pamiecBankow, nazwa).isEmpty())
        return;
    m_bankKlasy = BankWyrazow::WczytajFolder(QDir(m_u.pamiecBankow).filePath(nazwa));
    if (m_bankKlasy.pusty())
        m_bankKlasy = {};
}

void Uczen::przyszedlTydzien(const TydzienKlasy& tydzien, bool nowyBank, const QString& bladBanku) {
    if (!bladBanku.isEmpty())
        qWarning("Bank klasy: %s", qUtf8Printable(bladBanku));
    if (tydzien == m_tydzien && !nowyBank)
        return;
    m_tydzien = tydzien;
    ZapiszKopie(m_u.kopiaTygodnia, ZapisTygodnia(klasa(), m_tydzien));
    wczytajBankKlasy();
    emit tydzienZmieniony();
}

void Uczen::czytajPudelka(const QString& dziecko, const QString& bank) {
    if (dziecko != m_dziecko || bank != m_bank)
        m_pudelka.clear();
    m_dziecko = dziecko;
    m_bank = bank;
    // The server knows the bank by its name; the answer comes back under
    // this computer's key, which the round asks by.
    if (m_praca)
        QMetaObject::invokeMethod(m_praca, [p = m_praca, dziecko, bank] {
            p->czytajPudelka(dziecko, BankWyrazow::nazwaZKlucza(bank), bank);
        });
}

void Uczen::dodaj(const zagadki::Odpowiedz& o) {
    m_rekord->dodaj(o);
    if (m_nadawca)
        m_nadawca->przypomnij();
}

QHash<QString, int> Uczen::pudelka(const QString& dziecko, const QString& bank,
                                   zagadki::Zagadka z) const {
    if (dziecko == m_dziecko && bank == m_bank && m_pudelka.contains(int(z)))
        return m_pudelka.value(int(z));
    return m_rekord->pudelka(dziecko, bank, z);
}

void Uczen::przyszlyDzieci(const QList<Dziecko>& dzieci) {
    m_zSerwera = true;
    m_dzieci = dzieci;
    ZapiszKopie(m_u.kopiaDzieci, ZapisDzieci(klasa(), dzieci));
    emit dzieciZmienione();
}

void Uczen::przyszlyPudelka(const QString& dziecko, const QString& bank,
                            const QHash<int, QHash<QString, int>>& pudelka) {
    if (dziecko != m_dziecko || bank != m_bank)
        return;
    m_pudelka = pudelka;
    emit pudelkaPrzyszly();
}

void Uczen::przyszedlBlad(const QString& powod) {
    // The names and boxes have their copy and the local record: the line
    // says so only while nothing else was said of the answers.
    if (m_stan.isEmpty())
        ustawStan(QStringLiteral("Serwer klasy jest teraz niedostępny, odpowiedzi zostają na tym "
                                 "komputerze. %1")
                      .arg(powod));
}

void Uczen::ustawStan(const QString& stan) {
    if (stan == m_stan)
        return;
    m_stan = stan;
    emit stanZmieniony(m_stan);
}

std::shared_ptr<Uczen> UczenProgramu() {
    static QMutex mutex;
    static std::weak_ptr<Uczen> jedyny;
    QMutexLocker blokada(&mutex);
    if (auto u = jedyny.lock())
        return u;
    Uczen::Ustawienia ustawienia;
    ustawienia.konfiguracja = CzytajKonfiguracje();
    if (!ustawienia.konfiguracja.jestSerwer())
        return nullptr;
    auto u = std::make_shared<Uczen>(zagadki::RekordProgramu(), ustawienia);
    jedyny = u;
    return u;
}

} // namespace klasa

#include "uczen.moc"
