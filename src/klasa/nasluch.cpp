// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/nasluch.h"

#include "klasa/klient.h"
#include "klasa/polaczenie.h"

#include <QSocketNotifier>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace klasa {

// The part on the listener's thread: the connection, the watch on its
// socket, and the pause before the next try.
class NasluchPraca : public QObject {
    Q_OBJECT
public:
    // Built on the owner's thread and moved afterwards. The timer has this object as its parent so
    // that moveToThread() carries it along and it fires on the listener's thread.
    NasluchPraca()
        : m_ponow(this) {
        m_ponow.setSingleShot(true);
        connect(&m_ponow, &QTimer::timeout, this, &NasluchPraca::ponow);
    }

    // Runs while Nasluch::sluchaj() is blocked waiting, so blad may refer to the caller's own
    // string. A failed first connection leaves m_sesja at 0 and the timer stopped, hence no later
    // tries.
    bool sluchaj(int sesja, const QString& serwer, const QString& klasa, QString& blad) {
        przestan();
        m_serwer = serwer;
        m_klasa = klasa;
        if (!polacz(blad)) {
            przestan();
            return false;
        }
        // The odbierz() that polacz() has queued runs only after this method returns, so it finds
        // the new number already set.
        m_sesja = sesja;
        return true;
    }

    void przestan() {
        m_ponow.stop();
        rozlacz();
        m_serwer.clear();
        m_klasa.clear();
        m_sesja = 0;
    }

    // The connection is not to be trusted: made anew, unless it already is.
    void przerwij() {
        // During a pause there is no notifier: the try already due is left alone, and its grown
        // pause is not put back to the first one.
        if (m_sesja == 0 || !m_gniazdo)
            return;
        rozlacz();
        m_pauza = Nasluch::PierwszaPauzaMs;
        czekaj();
    }

signals:
    // Each signal carries its session number, because it crosses threads in a queue and may arrive
    // after the owner has stopped that session.
    void nowaOdpowiedz(int sesja, const QUuid& id);
    void przerwane(int sesja, int zaMs);
    void wznowione(int sesja);

private:
    // The notifier is set only at the very end, so a non-null m_gniazdo means connected and
    // listening. Every failure before that leaves the connection closed and the reason in blad.
    bool polacz(QString& blad) {
        if (!m_polaczenie.otworz(m_serwer)) {
            blad = m_polaczenie.blad();
            return false;
        }
        QString kanal;
        if (!KanalKlasy(m_polaczenie.baza(), m_klasa, kanal, blad)) {
            m_polaczenie.zamknij();
            return false;
        }
        // The channel is the server's own name for the class; LISTEN takes
        // no bound value, so it is quoted as the driver quotes a name.
        QSqlQuery q(m_polaczenie.baza());
        if (!q.exec(QStringLiteral("LISTEN ") +
                    m_polaczenie.baza().driver()->escapeIdentifier(kanal, QSqlDriver::TableName))) {
            blad = m_polaczenie.opisz(q.lastError());
            m_polaczenie.zamknij();
            return false;
        }
        const int gniazdo = m_polaczenie.gniazdo();
        if (gniazdo < 0) {
            blad = QStringLiteral("Nie można połączyć się z serwerem klasy (%1).")
                       .arg(BezHasla(m_serwer));
            m_polaczenie.zamknij();
            return false;
        }
        m_kanal = kanal;
        // Made here, not in the constructor, so that the notifier belongs to the listener's
        // thread, where its socket events are handled.
        m_gniazdo = std::make_unique<QSocketNotifier>(gniazdo, QSocketNotifier::Read);
        connect(m_gniazdo.get(), &QSocketNotifier::activated, this, &NasluchPraca::odbierz);
        // Notices that came while the statements above ran wait in libpq.
        QMetaObject::invokeMethod(this, &NasluchPraca::odbierz, Qt::QueuedConnection);
        return true;
    }

    // The socket is readable: notices, or the end of the connection.
    void odbierz() {
        // A queued call can arrive after rozlacz() has already taken the connection down.
        if (!m_gniazdo)
            return;
        const int sesja = m_sesja;
        const bool zyje = m_polaczenie.odbierz([&](const QString& kanal, const QString& tresc) {
            if (kanal != m_kanal)
                return;
            // The payload is the answer's id as text; anything that does not read as a UUID gives
            // a null id and is passed over.
            const QUuid id = QUuid::fromString(tresc);
            if (!id.isNull())
                emit nowaOdpowiedz(sesja, id);
        });
        if (zyje)
            return;
        rozlacz();
        m_pauza = Nasluch::PierwszaPauzaMs;
        czekaj();
    }

    void ponow() {
        if (m_sesja == 0)
            return;
        QString blad;
        if (polacz(blad)) {
            m_pauza = Nasluch::PierwszaPauzaMs;
            emit wznowione(m_sesja);
            return;
        }
        // With the server away the pauses run 1000, 2000, 4000, 8000, 16000 and then 30000 ms,
        // since 32000 is above the limit.
        m_pauza = std::min(m_pauza * 2, Nasluch::NajdluzszaPauzaMs);
        czekaj();
    }

    void czekaj() {
        m_ponow.start(m_pauza);
        emit przerwane(m_sesja, m_pauza);
    }

    // The watch goes before the connection, whose socket libpq may already
    // have closed.
    void rozlacz() {
        m_gniazdo.reset();
        m_kanal.clear();
        m_polaczenie.zamknij();
    }

    Polaczenie m_polaczenie;
    QString m_serwer, m_klasa, m_kanal;
    std::unique_ptr<QSocketNotifier> m_gniazdo;
    QTimer m_ponow;
    int m_pauza = Nasluch::PierwszaPauzaMs;
    int m_sesja = 0;
};

// The worker gets no parent, since Qt does not move an object that has one. The lambdas take this
// as their context, so they run on the owner's thread and m_sesja and m_naZywo need no lock.
Nasluch::Nasluch(QObject* parent)
    : QObject(parent)
    , m_praca(new NasluchPraca) {
    m_watek.setObjectName(QStringLiteral("nasłuch klasy"));
    m_praca->moveToThread(&m_watek);
    connect(m_praca, &NasluchPraca::nowaOdpowiedz, this,
            [this](int sesja, const QUuid& id) { zPracy(sesja, [&] { emit nowaOdpowiedz(id); }); });
    connect(m_praca, &NasluchPraca::przerwane, this, [this](int sesja, int zaMs) {
        zPracy(sesja, [&] {
            m_naZywo = false;
            emit przerwane(zaMs);
        });
    });
    connect(m_praca, &NasluchPraca::wznowione, this, [this](int sesja) {
        zPracy(sesja, [&] {
            m_naZywo = true;
            emit wznowione();
        });
    });
    connect(&m_watek, &QThread::finished, m_praca, &QObject::deleteLater);
    m_watek.start();
}

// The connection is closed on its own thread first; this blocking call needs the thread's event
// loop, so it has to come before quit().
Nasluch::~Nasluch() {
    przestan();
    m_watek.quit();
    m_watek.wait();
}

bool Nasluch::sluchaj(const QString& serwer, const QString& klasa, QString& blad) {
    przestan();
    // Numbers are not reused: if session 1 is stopped and session 2 begins, a late signal marked 1
    // fails the comparison in zPracy(). A failed try uses up a number too.
    const int sesja = ++m_ostatniaSesja;
    bool udalo = false;
    QMetaObject::invokeMethod(
        m_praca, [&] { udalo = m_praca->sluchaj(sesja, serwer, klasa, blad); },
        Qt::BlockingQueuedConnection);
    if (udalo) {
        m_sesja = sesja;
        m_naZywo = true;
    }
    return udalo;
}

void Nasluch::przestan() {
    // Cleared before the blocking call, so whatever the worker has already queued is dropped when
    // it arrives.
    m_sesja = 0;
    m_naZywo = false;
    QMetaObject::invokeMethod(m_praca, &NasluchPraca::przestan, Qt::BlockingQueuedConnection);
}

void Nasluch::polaczZnowu() {
    QMetaObject::invokeMethod(m_praca, &NasluchPraca::przerwij, Qt::QueuedConnection);
}

void Nasluch::zPracy(int sesja, const std::function<void()>& dalej) {
    if (sesja != 0 && sesja == m_sesja)
        dalej();
}

} // namespace klasa

#include "nasluch.moc"
