// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QList>

// The course of one round of puzzles: how many tasks it has, which one is
// on, how many tries the task on has taken, and which tasks were answered
// right at the first try (a star each at the end).
class PrzebiegRundy {
public:
    void Start(int liczbaZadan);
    // One answer to the task on: the number of this try, from 1.
    int Odpowiedz(bool dobrze);
    // The task on was solved: the next one comes, or the round is over.
    void Dalej();

    int liczbaZadan() const { return m_liczba; }
    // The task on, from 0; liczbaZadan() when the round is over.
    int numer() const { return m_numer; }
    bool koniec() const { return m_numer >= m_liczba; }
    // The try the next answer to the task on will be, from 1.
    int proba() const { return m_bledy + 1; }
    // For every task solved so far: whether its first try was right.
    const QList<bool>& odRazu() const { return m_odRazu; }
    int gwiazdki() const;

private:
    int m_liczba = 0;
    int m_numer = 0;
    int m_bledy = 0;
    QList<bool> m_odRazu;
};
