// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/nadawca.h"

#include <QMutex>
#include <QMutexLocker>

#include <functional>

// An outbox in memory, guarded for the sender's thread: the answers in the
// order they were put in, and how many times the sender marked each sent.
class SkrzynkaTestowa : public klasa::Skrzynka {
public:
    void wloz(const QList<klasa::OdpowiedzDoWyslania>& odpowiedzi) {
        QMutexLocker l(&m_mutex);
        m_czeka += odpowiedzi;
    }
    QList<klasa::OdpowiedzDoWyslania> czekajace(int ile) override {
        QMutexLocker l(&m_mutex);
        return m_czeka.mid(0, ile);
    }
    void wyslane(const QList<QUuid>& id) override {
        std::function<void()> potem;
        {
            QMutexLocker l(&m_mutex);
            for (const QUuid& u : id) {
                ++m_oznaczone[u];
                m_czeka.removeIf([&](const klasa::OdpowiedzDoWyslania& o) { return o.id == u; });
            }
            if (m_potem && m_oznaczone.size() >= m_poIlu)
                potem = std::exchange(m_potem, {});
        }
        if (potem)
            potem();
    }
    // Runs f once (on the sender's thread) when ile answers have been marked
    // sent: a test's way to break the network or the server mid-sending.
    void poWyslaniu(int ile, std::function<void()> f) {
        QMutexLocker l(&m_mutex);
        m_poIlu = ile;
        m_potem = std::move(f);
    }
    int ileCzeka() const {
        QMutexLocker l(&m_mutex);
        return int(m_czeka.size());
    }
    // Ids marked sent more than once.
    int podwojne() const {
        QMutexLocker l(&m_mutex);
        int n = 0;
        for (int razy : m_oznaczone)
            n += razy > 1;
        return n;
    }

private:
    mutable QMutex m_mutex;
    QList<klasa::OdpowiedzDoWyslania> m_czeka;
    QHash<QUuid, int> m_oznaczone;
    qsizetype m_poIlu = 0;
    std::function<void()> m_potem;
};

// Answers of one child with ids that follow from a name and a number, so
// that two processes can make the same ones.
inline QList<klasa::OdpowiedzDoWyslania> Odpowiedzi(const QString& dziecko, const QString& seria,
                                                    int ile, int od = 0) {
    QList<klasa::OdpowiedzDoWyslania> lista;
    const QDateTime poczatek(QDate(2026, 12, 28), QTime(9, 0));
    for (int i = od; i < od + ile; ++i) {
        klasa::OdpowiedzDoWyslania o;
        o.id = QUuid::createUuidV5(QUuid(), seria + QLatin1Char('/') + QString::number(i));
        o.odpowiedz.dziecko = dziecko;
        o.odpowiedz.bank = QStringLiteral("demo");
        o.odpowiedz.zagadka = zagadki::Zagadka::KtoryObrazek;
        o.odpowiedz.wyraz = QStringLiteral("wy-raz%1.jpg").arg(i % 7);
        o.odpowiedz.dobrze = i % 3 != 0;
        o.odpowiedz.proba = 1;
        o.odpowiedz.czasMs = 1000 + i;
        o.odpowiedz.kiedy = poczatek.addSecs(i);
        lista.append(o);
    }
    return lista;
}
