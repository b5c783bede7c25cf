// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

namespace bank {

// The questions the editor's window asks the parent; the window answers them
// with dialogs, tests with their own answers. An empty answer (or false) is
// "Anuluj".
class Pytania {
public:
    virtual QString PytajOKatalog(const QString& tytul, const QString& start) = 0;
    virtual QString PytajOObrazek(const QString& tytul) = 0;
    virtual QString PytajOTekst(const QString& tytul, const QString& etykieta,
                                const QString& tekst) = 0;
    virtual bool Pytaj(const QString& tytul, const QString& pytanie) = 0;

protected:
    ~Pytania() = default;
};

} // namespace bank
