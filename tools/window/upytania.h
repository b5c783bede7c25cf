// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QStringList>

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
    // A file to read, or a file to write (an existing one is asked about
    // first), with the file dialog's filter ("Nagrania (*.m4a *.mp3)").
    virtual QString PytajOPlik(const QString& tytul, const QString& filtr) = 0;
    virtual QString PytajOZapis(const QString& tytul, const QString& filtr,
                                const QString& nazwa) = 0;
    // One of several answers, each a button; its place in the list, or -1
    // for "Anuluj".
    virtual int PytajOWybor(const QString& tytul, const QString& pytanie,
                            const QStringList& odpowiedzi) = 0;

protected:
    ~Pytania() = default;
};

} // namespace bank
