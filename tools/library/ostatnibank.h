// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The bank the editor had open last, so that the editor started from the menu
// opens it again. It is kept in the user's configuration folder
// (~/.config/mirovalplus/edytor-banku.conf), never inside a bank.

#include <QString>

namespace bank {

// The folder of the bank opened last, absolute; empty when none was opened or
// when the folder is no longer a bank (moved, deleted, its Zasoby gone).
QString OstatniBank();

// Remembers the folder as the bank opened last.
void ZapamietajBank(const QString& katalog);

} // namespace bank
