// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/skrzynkarekordu.h"

#include "bankwyrazow.h"

namespace klasa {

QList<OdpowiedzDoWyslania> SkrzynkaRekordu::czekajace(int ile) {
    QList<OdpowiedzDoWyslania> wynik;
    for (const zagadki::Rekord::DoWyslania& d : m_rekord.doWyslania(ile)) {
        // The local record knows the bank by its folder on this computer,
        // the class server by its name (the same at every computer).
        OdpowiedzDoWyslania o{d.id, d.odpowiedz};
        o.odpowiedz.bank = BankWyrazow::nazwaZKlucza(o.odpowiedz.bank);
        wynik.append(o);
    }
    return wynik;
}

void SkrzynkaRekordu::wyslane(const QList<QUuid>& id) {
    m_rekord.oznaczWyslane(id);
}

} // namespace klasa
