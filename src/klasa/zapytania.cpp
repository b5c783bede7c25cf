// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/zapytania.h"

#include "klasa/polaczenie.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>

namespace klasa {

// Runs one prepared statement with bound values and turns failures into Polish text; Wykonaj takes
// its error text from Opis, which hands OpisBledu the connection options as well. JednaSzkola then
// reads the rows of a query already run and accepts exactly one.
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
    // Values go to the placeholders by position, so their order must follow the question marks in
    // sql.
    for (const QVariant& w : wartosci)
        q.addBindValue(w);
    if (!q.exec()) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    return true;
}

QString BrakKlasy(const QString& klasa) {
    return QStringLiteral("Nie ma klasy „%1” albo nie jest to klasa tego użytkownika; nową klasę "
                          "dodaje mirovalplus-klasa add-class.")
        .arg(klasa);
}

bool JednaSzkola(QSqlQuery& q, const QString& klasa, QString& wynik, QString& blad) {
    QStringList szkoly;
    // Reads q to its end, so the caller finds no rows left in it.
    while (q.next())
        szkoly << q.value(0).toString();
    if (szkoly.isEmpty()) {
        blad = BrakKlasy(klasa);
        return false;
    }
    if (szkoly.size() > 1) {
        blad = QStringLiteral("Klasa „%1” jest w kilku szkołach (%2); podaj szkołę: --szkola.")
                   .arg(klasa, szkoly.join(QStringLiteral(", ")));
        return false;
    }
    wynik = szkoly.first();
    return true;
}

} // namespace klasa
