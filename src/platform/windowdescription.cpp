// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "windowdescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

// Adjusts a built window in separate passes over its widgets, and registers font replacements for
// the whole application. Font heights belong before fitCheckBoxes, because sizeHint measures the
// caption in the current font. placeGroupChildren belongs once per window, since each call adds
// the offset again.
void WindowDescription::applyFontHeights(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QVariant height = w->property("fontHeight");
        if (!height.isValid() || height.toInt() <= 0)
            continue;
        QFont f = w->font();
        f.setPixelSize(height.toInt());
        w->setFont(f);
    }
}

void WindowDescription::placeGroupChildren(QWidget* root) {
    for (QGroupBox* box : root->findChildren<QGroupBox*>()) {
        box->ensurePolished();
        // With contents starting at (1, 18), a child stored at (8, 4) moves to (9, 22).
        const QPoint offset = box->contentsRect().topLeft();
        // Deeper widgets move along with their parents, so shifting them too would count the
        // offset twice.
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + offset);
    }
}

void WindowDescription::fitCheckBoxes(QWidget* root) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
            continue;
        const int needed = b->sizeHint().width();
        // Widens but never narrows, so a stored width with room to spare stays.
        if (needed > b->width())
            b->resize(needed, b->height());
    }
}

void WindowDescription::installFontSubstitutes() {
    static const struct {
        const char* name;
        const char* substitute;
    } substitutes[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Century Gothic", "URW Gothic"},
        {"Arial Black", "Lato Black"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.name), QString::fromLatin1(s.substitute));
    // The family is read at the call; a later change of the application's font is not followed.
    QFont::insertSubstitution(QStringLiteral("default"), QApplication::font().family());
}
