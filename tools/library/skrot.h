// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The program started in a bank without a terminal: from the editor's button,
// or from an entry in the desktop's menu that the editor writes for the bank.

#include <QString>

namespace bank {

// The program beside the editor: in the same folder once installed, in
// "../src" of the build tree. Empty when there is none.
QString SciezkaProgramu(const QString& folderEdytora);

// A value of a desktop entry key with the format's escapes (\\, \n, \t, \r, \s).
QString WartoscWpisu(const QString& tekst);
// One argument of an Exec line, quoted so that no character in it changes
// what runs: reserved characters inside double quotes, ", `, $ and \ escaped
// with a backslash, and % doubled. The result is still a value to escape.
QString ArgumentExec(const QString& argument);

// The desktop entry that starts `program` in the bank's folder, named after it.
// Its TryExec names the program, so that a desktop hides the entry once the
// program has been removed.
QString TrescWpisu(const QString& katalog, const QString& program);
// The user's folder of menu entries: $XDG_DATA_HOME/applications, by
// default ~/.local/share/applications.
QString FolderMenu();
// The file of the bank's entry in that folder: its name holds the bank's name
// in plain letters and a short mark of its full path.
QString PlikWpisu(const QString& katalog);
// Writes the entry for the bank there (the same file for the same bank) and
// returns its path, or empty with the reason.
QString DodajDoMenu(const QString& katalog, const QString& program, QString* blad);
// Whether the bank has an entry in the menu.
bool JestWMenu(const QString& katalog);
// Takes the bank's entry out of the menu again: false with the reason when it
// has none or it cannot be removed.
bool UsunZMenu(const QString& katalog, QString* blad);

// Starts the program in the bank's folder without waiting for it.
bool UruchomProgram(const QString& katalog, const QString& program, QString* blad);

} // namespace bank
