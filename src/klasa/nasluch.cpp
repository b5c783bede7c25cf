// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/nasluch.h"

#include "klasa/klient.h"

#include <QSqlError>

namespace klasa {

Nasluch::Nasluch(QObject* parent)
    : QObject(parent) {}

bool Nasluch::sluchaj(const QString& serwer, const QString& klasa, QString& blad) {
    przestan();
    if (!m_polaczenie.otworz(serwer)) {
        blad = m_polaczenie.blad();
        return false;
    }
    QString kanal;
    if (!KanalKlasy(m_polaczenie.baza(), klasa, kanal, blad)) {
        m_polaczenie.zamknij();
        return false;
    }
    QSqlDriver* sterownik = m_polaczenie.baza().driver();
    if (!sterownik->subscribeToNotification(kanal)) {
        blad = m_polaczenie.opisz(sterownik->lastError());
        m_polaczenie.zamknij();
        return false;
    }
    m_kanal = kanal;
    connect(sterownik, &QSqlDriver::notification, this, &Nasluch::powiadomienie);
    return true;
}

void Nasluch::przestan() {
    if (m_polaczenie.otwarte() && !m_kanal.isEmpty())
        m_polaczenie.baza().driver()->unsubscribeFromNotification(m_kanal);
    m_kanal.clear();
    m_polaczenie.zamknij();
}

void Nasluch::powiadomienie(const QString& nazwa, QSqlDriver::NotificationSource,
                            const QVariant& tresc) {
    if (nazwa != m_kanal)
        return;
    const QUuid id = QUuid::fromString(tresc.toString());
    if (!id.isNull())
        emit nowaOdpowiedz(id);
}

} // namespace klasa
