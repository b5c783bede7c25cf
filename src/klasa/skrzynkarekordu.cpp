// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/skrzynkarekordu.h"

namespace klasa {

QList<OdpowiedzDoWyslania> SkrzynkaRekordu::czekajace(int ile) {
    QList<OdpowiedzDoWyslania> wynik;
    for (const zagadki::Rekord::DoWyslania& d : m_rekord.doWyslania(ile))
        wynik.append({d.id, d.odpowiedz});
    return wynik;
}

void SkrzynkaRekordu::wyslane(const QList<QUuid>& id) {
    m_rekord.oznaczWyslane(id);
}

} // namespace klasa
