// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>
#include <QStringList>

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

// The names of the files (not folders) of the folder that match the mask in
// any letter case, in Polish alphabetical order, capitals and small letters
// told apart. No names for an empty folder path. The program's word list and
// the bank editor's check both list pictures through it.
QStringList PlikiFolderu(const QString& folder, const QString& maska);

// Puts names in that order: Polish alphabetical order of ICU's collation,
// capitals and small letters told apart (a small letter first), names that
// collate alike in the order of their characters.
void SortujPoPolsku(QStringList& nazwy);
