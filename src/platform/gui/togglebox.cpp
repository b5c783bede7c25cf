// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "togglebox.h"

#include <QEvent>
#include <QFontMetrics>

// Keeps a checkable button as large as its caption needs: setCaption and a font change both end in
// autoSize, which measures through extentFor.
ToggleBox::ToggleBox(QWidget* parent)
    : QPushButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void ToggleBox::setCaption(const QString& caption) {
    setText(caption);
    autoSize();
}

QSize ToggleBox::extentFor(const QString& caption, const QFont& font) {
    // A text 40 wide and 16 high gives 56 by 26.
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(caption) + 2 * MarginX, fm.height() + 2 * MarginY};
}

void ToggleBox::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        autoSize();
}

void ToggleBox::autoSize() {
    const QSize s = extentFor(text(), font());
    // A resize is held to the minimum size, so a larger minimum would stop the button from
    // shrinking.
    setMinimumSize(0, 0);
    resize(s);
}
