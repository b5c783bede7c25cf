// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QPushButton>

// A push button whose click handler can be detached and re-attached. A click
// performed by the program runs the attached handler even while the button is
// disabled; a user's click on a disabled button does nothing.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    void performClick() { onClick.fire(this); }

    Handler onClick;
};
