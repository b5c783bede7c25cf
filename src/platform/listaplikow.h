// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

// A list of file names with one selected position: what the word rules and
// the word order need of the picture list. The main window's file list box
// provides it; tests use a plain list.
class ListaPlikow {
public:
    virtual ~ListaPlikow() = default;
    virtual int liczba() const = 0;
    virtual QString tekst(int pozycja) const = 0;
    virtual int zaznaczony() const = 0; // -1 when nothing is selected
    virtual void zaznacz(int pozycja) = 0;
};
