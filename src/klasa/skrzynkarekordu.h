// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/nadawca.h"
#include "zagadki/rekord.h"

// The local record as the sender's outbox: the answers the class server
// does not have yet, in the order they were given, with their own ids, and
// their mark once the server has them. The record guards its own state, so
// the sender's thread may call it.
namespace klasa {

class SkrzynkaRekordu final : public Skrzynka {
public:
    explicit SkrzynkaRekordu(zagadki::Rekord& rekord)
        : m_rekord(rekord) {}

    QList<OdpowiedzDoWyslania> czekajace(int ile) override;
    void wyslane(const QList<QUuid>& id) override;

private:
    zagadki::Rekord& m_rekord;
};

} // namespace klasa
