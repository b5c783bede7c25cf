// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Runs statements on a record's file through a connection of the test's
// own, beside the program's; the first column of the last one's rows, and
// in *ok whether every statement ran.
inline QStringList Sql(const QString& plik, const QStringList& polecenia, bool* ok = nullptr) {
    QStringList wynik;
    bool dobrze = true;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "z boku");
        b.setDatabaseName(plik);
        dobrze = b.open();
        QSqlQuery q(b);
        for (const QString& p : polecenia)
            dobrze = dobrze && q.exec(p);
        while (dobrze && q.next())
            wynik << q.value(0).toString();
        q.finish();
        b.close();
    }
    QSqlDatabase::removeDatabase("z boku");
    if (ok)
        *ok = dobrze;
    return wynik;
}

// Whether every statement ran.
inline bool SqlUdany(const QString& plik, const QStringList& polecenia) {
    bool ok = false;
    Sql(plik, polecenia, &ok);
    return ok;
}
