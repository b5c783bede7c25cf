// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "windowdescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

void WindowDescription::applyFontHeights(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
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
        const QPoint offset = box->contentsRect().topLeft();
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + offset);
    }
}

namespace {

void fitCheckBoxesNow(QWidget* root) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
            continue;
        const int needed = b->sizeHint().width();
        if (needed > b->width())
            b->resize(needed, b->height());
    }
}

// Fits the window's check boxes when it is first shown, then goes.
class FitOnFirstShow final : public QObject {
public:
    explicit FitOnFirstShow(QWidget* root)
        : QObject(root) {
        root->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show comes before the window is mapped and painted.
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            fitCheckBoxesNow(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void WindowDescription::fitCheckBoxes(QWidget* root) {
    // Measuring every caption loads its font; a window that is not on screen
    // yet (the settings window at start-up) does not need that before it shows.
    if (root->isVisible())
        fitCheckBoxesNow(root);
    else
        new FitOnFirstShow(root);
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
    QFont::insertSubstitution(QStringLiteral("default"), QApplication::font().family());
}
