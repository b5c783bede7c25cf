// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "platform/gui/services.h"
#include "ustawienia.h"

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// What the main window needs of the puzzle window. The puzzle window, the
// parent's view and the record live in a module of their own (with Qt SQL
// and Qt Charts), which the program loads the first time the puzzles are
// asked for, so that the main window's start does not wait for them.
class OknoZagadek {
public:
    virtual ~OknoZagadek() = default;

    // The window itself, a child of the window that asked for it.
    virtual QDialog* okno() = 0;
    // Where the settings are read from, and the note that they changed.
    virtual void UstawZrodloUstawien(std::function<Ustawienia()> zrodlo) = 0;
    virtual void UstawieniaZmienione() = 0;
    // Takes the words of the bank and starts at the choice of the child.
    virtual void Otworz(const BankWyrazow& bank) = 0;
};

// Makes the puzzle window over `rodzic`; null, with the reason in Polish in
// `blad`, when it cannot be made.
using TworzenieOknaZagadek =
    std::function<OknoZagadek*(const Platform& platform, QWidget* rodzic, QString* blad)>;
