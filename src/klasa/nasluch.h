// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/polaczenie.h"

#include <QObject>
#include <QSqlDriver>
#include <QUuid>

// The teacher's live view: the server tells of each new answer of the class
// as it is committed (LISTEN/NOTIFY), with no polling of the answers. It
// keeps a connection of its own, on the thread that made it, which needs an
// event loop.
namespace klasa {

class Nasluch : public QObject {
    Q_OBJECT
public:
    explicit Nasluch(QObject* parent = nullptr);

    // Listens to the class's channel; false with blad in Polish when the
    // server cannot be reached or the class is not this user's.
    bool sluchaj(const QString& serwer, const QString& klasa, QString& blad);
    void przestan();

signals:
    // A new answer of the class is on the server: its id.
    void nowaOdpowiedz(const QUuid& id);

private:
    void powiadomienie(const QString& nazwa, QSqlDriver::NotificationSource, const QVariant& tresc);

    Polaczenie m_polaczenie;
    QString m_kanal;
};

} // namespace klasa
