// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class QSqlError;

// What the class server's units share to run their statements: a failure
// told in Polish as OpisBledu tells it, a statement with its values bound,
// and a transaction that rolls back unless committed.
namespace klasa {

// The error of a statement on this connection, in Polish, without the
// connection's password.
QString Opis(const QSqlDatabase& baza, const QSqlError& e);

// Prepares the statement, binds the values in order and runs it; the query,
// ready to read, in q. False with blad in Polish when it fails.
bool Wykonaj(QSqlDatabase& baza, const QString& sql, const QVariantList& wartosci, QString& blad,
             QSqlQuery& q);

// The same for a statement whose rows are not read.
inline bool Wykonaj(QSqlDatabase& baza, const QString& sql, const QVariantList& wartosci,
                    QString& blad) {
    QSqlQuery q;
    return Wykonaj(baza, sql, wartosci, blad, q);
}

class Transakcja {
public:
    explicit Transakcja(QSqlDatabase& baza)
        : m_baza(baza)
        , m_jest(baza.transaction()) {}
    ~Transakcja() {
        if (m_jest)
            m_baza.rollback();
    }
    Transakcja(const Transakcja&) = delete;
    Transakcja& operator=(const Transakcja&) = delete;

    bool jest() const { return m_jest; }
    // Commits once; false when there was no transaction to commit.
    bool zatwierdz() {
        if (!m_jest)
            return false;
        m_jest = false;
        return m_baza.commit();
    }

private:
    QSqlDatabase& m_baza;
    bool m_jest;
};

} // namespace klasa
