// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "directoryedit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

// Joins a line edit and a chooser button into one folder field. Typing reaches onChange straight
// from the edit's textChanged; a chosen folder goes through setText() first, which raises
// m_setting, and then takes the same signal.
DirectoryEdit::DirectoryEdit(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("…"));
    m_button->setFixedWidth(23);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_button->setObjectName(QStringLiteral("chooser"));
    connect(m_edit, &QLineEdit::textChanged, this, [this] { onChange.fire(this); });
    connect(m_button, &QToolButton::clicked, this, &DirectoryEdit::chooseFolder);
}

QString DirectoryEdit::text() const {
    return m_edit->text();
}

void DirectoryEdit::setText(const QString& text) {
    if (text == m_edit->text())
        return;
    // textChanged is delivered inside the call below, so the handler runs while the flag is up;
    // the rollback restores the former value, even in a nested call.
    const QScopedValueRollback<bool> setting(m_setting, true);
    m_edit->setText(text);
}

int DirectoryEdit::buttonWidth() const {
    return m_button->width();
}

void DirectoryEdit::setButtonWidth(int width) {
    m_button->setFixedWidth(width);
}

void DirectoryEdit::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), text());
    // A cancelled chooser returns an empty path, and the old text stays.
    if (!folder.isEmpty())
        setText(QDir::toNativeSeparators(folder));
}
