// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "przebiegrundy.h"

#include <algorithm>

// Drops the last round's results, so one object can serve many rounds.
void PrzebiegRundy::Start(int liczbaZadan) {
    m_liczba = std::max(1, liczbaZadan);
    m_numer = 0;
    m_bledy = 0;
    m_odRazu.clear();
}

int PrzebiegRundy::Odpowiedz(bool dobrze) {
    // Read before a wrong answer raises m_bledy: answers wrong, wrong, right return 1, 2, 3.
    const int ktora = proba();
    if (!dobrze)
        ++m_bledy;
    return ktora;
}

void PrzebiegRundy::Dalej() {
    if (koniec())
        return;
    m_odRazu.append(m_bledy == 0);
    m_bledy = 0;
    ++m_numer;
}

int PrzebiegRundy::gwiazdki() const {
    return int(std::count(m_odRazu.begin(), m_odRazu.end(), true));
}
