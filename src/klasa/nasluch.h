// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QObject>
#include <QThread>
#include <QUuid>

#include <functional>

// The teacher's live view: the server tells of each new answer of the class
// as it is committed (LISTEN/NOTIFY), with no polling of the answers. The
// listener keeps a connection of its own on a thread of its own, and
// watches its socket: a connection that drops (the server restarted, its
// backend ended, the network given up on) is told at once, and made again
// with growing pauses until the server answers, so that the window never
// waits for the network.
namespace klasa {

class NasluchPraca;

class Nasluch : public QObject {
    Q_OBJECT
public:
    // The pauses before each new try after a drop: the first, doubling up
    // to the longest.
    static constexpr int PierwszaPauzaMs = 1000;
    static constexpr int NajdluzszaPauzaMs = 30'000;

    explicit Nasluch(QObject* parent = nullptr);
    ~Nasluch() override;

    // Listens to the class's channel; false with blad in Polish when the
    // server cannot be reached or the class is not this user's (then it
    // does not try again).
    bool sluchaj(const QString& serwer, const QString& klasa, QString& blad);
    void przestan();
    // The owner found the server silent on a connection of its own: the
    // listener's connection is made anew, as after a drop, unless it is
    // already being made.
    void polaczZnowu();

    // Between sluchaj() and przestan(), whether or not it is connected now.
    bool aktywny() const { return m_sesja > 0; }
    // Connected and listening (false while it connects again).
    bool naZywo() const { return m_naZywo; }

signals:
    // A new answer of the class is on the server: its id.
    void nowaOdpowiedz(const QUuid& id);
    // The connection dropped, or a try to make it again failed: the next
    // try comes in zaMs milliseconds. Notices of answers are lost until
    // wznowione().
    void przerwane(int zaMs);
    // Listening again after a drop: answers given meanwhile are on the
    // server, unannounced.
    void wznowione();

private:
    // The signals of the thread belong to one listening (sesja): those of
    // a listening that has been stopped are not passed on.
    void zPracy(int sesja, const std::function<void()>& dalej);

    QThread m_watek;
    NasluchPraca* m_praca;
    int m_sesja = 0;
    int m_ostatniaSesja = 0;
    bool m_naZywo = false;
};

} // namespace klasa
