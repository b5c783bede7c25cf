// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/nadawca.h"

#include "klasa/polaczenie.h"

#include <QTimer>

#include <algorithm>

namespace klasa {

// The part that lives on the sender's thread: the connection, the pause and
// what was sent since the last report.
class NadawcaPraca : public QObject {
    Q_OBJECT
public:
    NadawcaPraca(Skrzynka& skrzynka, const Nadawca::Ustawienia& u)
        : m_skrzynka(skrzynka)
        , m_u(u)
        , m_pauza(u.pierwszaPauzaMs)
        , m_ponow(this) {
        m_ponow.setSingleShot(true);
        connect(&m_ponow, &QTimer::timeout, this, &NadawcaPraca::wysylaj);
    }

    void wysylaj() {
        if (m_ponow.isActive())
            return;
        // A bounded number of batches at once, so that stopping the sender
        // is never kept waiting by a long outbox; the rest comes next.
        constexpr int PartieNaRaz = 20;
        for (int i = 0; i < PartieNaRaz; ++i) {
            const QList<OdpowiedzDoWyslania> partia = m_skrzynka.czekajace(m_u.partia);
            if (partia.isEmpty()) {
                if (m_wyslano > 0 || m_czekalo)
                    emit wyslane(m_wyslano);
                m_wyslano = 0;
                m_czekalo = false;
                m_pauza = m_u.pierwszaPauzaMs;
                return;
            }
            QString blad;
            if (!m_polaczenie.otwarte() && !m_polaczenie.otworz(m_u.serwer)) {
                porazka(m_polaczenie.blad());
                return;
            }
            if (!WyslijOdpowiedzi(m_polaczenie.baza(), m_u.klasa, partia, blad)) {
                // A connection that failed once is made anew: whatever state
                // it is in, the next try starts clean.
                m_polaczenie.zamknij();
                porazka(blad);
                return;
            }
            QList<QUuid> id;
            id.reserve(partia.size());
            for (const OdpowiedzDoWyslania& o : partia)
                id.append(o.id);
            m_skrzynka.wyslane(id);
            m_wyslano += int(partia.size());
        }
        QMetaObject::invokeMethod(this, &NadawcaPraca::wysylaj, Qt::QueuedConnection);
    }

    void zakoncz() {
        m_ponow.stop();
        m_polaczenie.zamknij();
    }

signals:
    void czekaja(const QString& powod);
    void wyslane(int ile);

private:
    void porazka(const QString& powod) {
        m_czekalo = true;
        emit czekaja(powod);
        m_ponow.start(m_pauza);
        m_pauza = std::min(m_pauza * 2, m_u.najdluzszaPauzaMs);
    }

    Skrzynka& m_skrzynka;
    const Nadawca::Ustawienia m_u;
    int m_pauza;
    int m_wyslano = 0;
    bool m_czekalo = false;
    QTimer m_ponow;
    Polaczenie m_polaczenie;
};

Nadawca::Nadawca(Skrzynka& skrzynka, const Ustawienia& ustawienia, QObject* parent)
    : QObject(parent)
    , m_praca(new NadawcaPraca(skrzynka, ustawienia)) {
    m_watek.setObjectName(QStringLiteral("nadawca klasy"));
    m_praca->moveToThread(&m_watek);
    connect(m_praca, &NadawcaPraca::czekaja, this, &Nadawca::czekaja);
    connect(m_praca, &NadawcaPraca::wyslane, this, &Nadawca::wyslane);
    connect(&m_watek, &QThread::finished, m_praca, &QObject::deleteLater);
    m_watek.start();
}

Nadawca::~Nadawca() {
    QMetaObject::invokeMethod(m_praca, &NadawcaPraca::zakoncz, Qt::BlockingQueuedConnection);
    m_watek.quit();
    m_watek.wait();
}

void Nadawca::przypomnij() {
    QMetaObject::invokeMethod(m_praca, &NadawcaPraca::wysylaj, Qt::QueuedConnection);
}

} // namespace klasa

#include "nadawca.moc"
