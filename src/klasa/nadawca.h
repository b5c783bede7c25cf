// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/klient.h"

#include <QObject>
#include <QThread>

// Sends the answers kept on a pupil's computer to the class server, on a
// thread of its own, so that the window never waits for the network.
namespace klasa {

// Where the answers wait until the server has them: the local record. Its
// two calls come from the sender's thread; an implementation guards its own
// state.
class Skrzynka {
public:
    virtual ~Skrzynka() = default;
    // Up to ile answers that wait, the oldest first, in the order they were
    // given; the same ones again until wyslane() says they have gone.
    virtual QList<OdpowiedzDoWyslania> czekajace(int ile) = 0;
    // The server has these (the first ones czekajace gave).
    virtual void wyslane(const QList<QUuid>& id) = 0;
};

class NadawcaPraca;

class Nadawca : public QObject {
    Q_OBJECT
public:
    struct Ustawienia {
        QString serwer;
        QString klasa;
        int partia = 200;               // answers a transaction at most
        int pierwszaPauzaMs = 1000;     // after the first failure
        int najdluzszaPauzaMs = 60'000; // the pauses double up to this
    };

    Nadawca(Skrzynka& skrzynka, const Ustawienia& ustawienia, QObject* parent = nullptr);
    // Stops the thread; an answer not sent stays in the outbox.
    ~Nadawca() override;

    // Answers wait in the outbox: send them. Any thread may call it; during a
    // pause after a failure the sender waits for the pause to end.
    void przypomnij();

signals:
    // Answers wait for the server, and why they could not go, in Polish.
    void czekaja(const QString& powod);
    // Every waiting answer has gone: ile since the last time this was said.
    void wyslane(int ile);

private:
    QThread m_watek;
    NadawcaPraca* m_praca;
};

} // namespace klasa
