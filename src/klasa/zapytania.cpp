// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/zapytania.h"

#include "klasa/polaczenie.h"

#include <QSqlError>

namespace klasa {

QString Opis(const QSqlDatabase& baza, const QSqlError& e) {
    return OpisBledu(e, baza.connectOptions());
}

bool Wykonaj(QSqlDatabase& baza, const QString& sql, const QVariantList& wartosci, QString& blad,
             QSqlQuery& q) {
    q = QSqlQuery(baza);
    if (!q.prepare(sql)) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    for (const QVariant& w : wartosci)
        q.addBindValue(w);
    if (!q.exec()) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    return true;
}

} // namespace klasa
