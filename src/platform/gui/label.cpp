// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "label.h"

#include <QEvent>

// Caption and font changes both end in dopasuj(), which resizes a visible label at once and
// otherwise sets a flag that showEvent() acts on.
Label::Label(QWidget* parent)
    : QLabel(parent) {}

void Label::setCaption(const QString& caption) {
    setText(caption);
    dopasuj();
}

void Label::dopasuj() {
    if (!isVisible()) {
        m_doDopasowania = true;
        return;
    }
    m_doDopasowania = false;
    adjustSize();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        dopasuj();
}

void Label::showEvent(QShowEvent* event) {
    // Qt already counts the label as visible here, so dopasuj() measures instead of deferring
    // again.
    if (m_doDopasowania)
        dopasuj();
    QLabel::showEvent(event);
}
