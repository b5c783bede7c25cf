// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/realservices.h"

namespace bank {

// The questions the editor's window asks the parent go through the
// program's one seam for them (MessageService): the window asks them with
// these dialogs, tests answer them with their own. They are the program's
// dialogs, except that a word typed anew shows its suggested division under
// the field, as for a new word.
class PytaniaEdytora final : public QtMessageService {
public:
    QString askText(const QString& caption, const QString& label, const QString& text) override;
};

// The filter of the picture dialog ("Obrazki (*.jpg …)").
QString FiltrObrazkow();

} // namespace bank
