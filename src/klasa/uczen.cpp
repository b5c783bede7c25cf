// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/uczen.h"

#include "klasa/polaczenie.h"
#include "zagadki/rekord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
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

    void czytajPudelka(const QString& dziecko, const QString& bank) {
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
        emit pudelkaPrzyszly(dziecko, bank, wynik);
    }

    void zakoncz() { m_polaczenie.zamknij(); }

signals:
    void dzieciPrzyszly(const QList<klasa::Dziecko>& dzieci);
    void pudelkaPrzyszly(const QString& dziecko, const QString& bank,
                         const QHash<int, QHash<QString, int>>& pudelka);
    void porazka(const QString& powod);

private:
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
    QFile kopia(m_u.kopiaDzieci);
    if (kopia.open(QIODevice::ReadOnly))
        m_dzieci = OdczytDzieci(kopia.read(1 << 20), klasa());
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
    qRegisterMetaType<QHash<int, QHash<QString, int>>>();
    m_praca = new UczenPraca(m_u.konfiguracja);
    m_watek.setObjectName(QStringLiteral("dzieci klasy"));
    m_praca->moveToThread(&m_watek);
    connect(&m_watek, &QThread::finished, m_praca, &QObject::deleteLater);
    connect(m_praca, &UczenPraca::dzieciPrzyszly, this, &Uczen::przyszlyDzieci);
    connect(m_praca, &UczenPraca::pudelkaPrzyszly, this, &Uczen::przyszlyPudelka);
    connect(m_praca, &UczenPraca::porazka, this, &Uczen::przyszedlBlad);
    m_watek.start();
    QMetaObject::invokeMethod(m_praca, &UczenPraca::czytajDzieci, Qt::QueuedConnection);
    // Answers left from before (given while the server was away) go first.
    m_nadawca->przypomnij();
}

void Uczen::czytajPudelka(const QString& dziecko, const QString& bank) {
    if (dziecko != m_dziecko || bank != m_bank)
        m_pudelka.clear();
    m_dziecko = dziecko;
    m_bank = bank;
    if (m_praca)
        QMetaObject::invokeMethod(
            m_praca, [p = m_praca, dziecko, bank] { p->czytajPudelka(dziecko, bank); });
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
    // Written whole or not at all, so that a copy is never half a class.
    if (!m_u.kopiaDzieci.isEmpty()) {
        QDir().mkpath(QFileInfo(m_u.kopiaDzieci).absolutePath());
        QSaveFile plik(m_u.kopiaDzieci);
        if (plik.open(QIODevice::WriteOnly)) {
            plik.write(ZapisDzieci(klasa(), dzieci));
            plik.commit();
        }
    }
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
        ustawStan(QStringLiteral("Serwer klasy jest teraz niedostępny (%1). Odpowiedzi zostają "
                                 "na tym komputerze.")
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
