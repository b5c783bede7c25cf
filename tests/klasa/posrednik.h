// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// A TCP proxy on loopback in front of the server, which a test can cut: the
// open connections are dropped, and new ones are closed at once until it is
// joined again. It runs on a thread of its own, so that the test's waits do
// not slow the traffic.
class Posrednik {
public:
    explicit Posrednik(quint16 portSerwera)
        : m_serwer(new Serwer(portSerwera)) {
        m_watek.start();
        m_serwer->moveToThread(&m_watek);
        QObject::connect(&m_watek, &QThread::finished, m_serwer, &QObject::deleteLater);
    }
    ~Posrednik() {
        QMetaObject::invokeMethod(
            m_serwer, [s = m_serwer] { s->przetnij(); }, Qt::BlockingQueuedConnection);
        m_watek.quit();
        m_watek.wait();
    }
    // The port it listens on; 0 when it cannot.
    quint16 slucha() {
        quint16 port = 0;
        QMetaObject::invokeMethod(
            m_serwer,
            [&] {
                if (m_serwer->listen(QHostAddress::LocalHost, 0))
                    port = m_serwer->serverPort();
            },
            Qt::BlockingQueuedConnection);
        return port;
    }
    // Cuts at once from any thread, without waiting for the cut: what is on
    // its way at that moment is lost.
    void przetnij() {
        QMetaObject::invokeMethod(
            m_serwer, [s = m_serwer] { s->przetnij(); }, Qt::QueuedConnection);
    }
    void polacz() {
        QMetaObject::invokeMethod(
            m_serwer, [s = m_serwer] { s->polacz(); }, Qt::BlockingQueuedConnection);
    }

private:
    class Serwer : public QTcpServer {
    public:
        explicit Serwer(quint16 port)
            : m_port(port) {
            connect(this, &QTcpServer::newConnection, this, &Serwer::nowe);
        }
        void przetnij() {
            m_przeciety = true;
            for (const QPointer<QTcpSocket>& s : std::as_const(m_gniazda))
                if (s)
                    s->abort();
            m_gniazda.clear();
        }
        void polacz() { m_przeciety = false; }

    private:
        void nowe() {
            while (QTcpSocket* klient = nextPendingConnection()) {
                if (m_przeciety) {
                    klient->abort();
                    klient->deleteLater();
                    continue;
                }
                auto* serwer = new QTcpSocket(klient);
                serwer->connectToHost(QHostAddress::LocalHost, m_port);
                // Written before the server's side is connected, the bytes
                // wait in the socket's buffer.
                connect(klient, &QTcpSocket::readyRead, serwer,
                        [klient, serwer] { serwer->write(klient->readAll()); });
                connect(serwer, &QTcpSocket::readyRead, klient,
                        [klient, serwer] { klient->write(serwer->readAll()); });
                connect(klient, &QTcpSocket::disconnected, klient, [klient, serwer] {
                    serwer->abort();
                    klient->deleteLater();
                });
                connect(serwer, &QTcpSocket::disconnected, klient, [klient] { klient->abort(); });
                connect(serwer, &QTcpSocket::errorOccurred, klient, [klient] { klient->abort(); });
                m_gniazda << klient << serwer;
            }
        }

        quint16 m_port;
        bool m_przeciety = false;
        QList<QPointer<QTcpSocket>> m_gniazda;
    };

    QThread m_watek;
    Serwer* m_serwer;
};
