// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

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

// The note for a class the user does not have (or that is not there).
QString BrakKlasy(const QString& klasa);

// The school of the class from the rows of q, a school in each: none is a
// class the user does not have, more than one asks for --szkola. False with
// blad in Polish then.
bool JednaSzkola(QSqlQuery& q, const QString& klasa, QString& wynik, QString& blad);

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
    // The same, with blad telling in Polish why the transaction could not
    // begin or be committed.
    bool jest(QString& blad) const {
        if (!m_jest)
            blad = Opis(m_baza, m_baza.lastError());
        return m_jest;
    }
    bool zatwierdz(QString& blad) {
        if (zatwierdz())
            return true;
        blad = Opis(m_baza, m_baza.lastError());
        return false;
    }

private:
    QSqlDatabase& m_baza;
    bool m_jest;
};

} // namespace klasa
