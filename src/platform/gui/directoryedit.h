// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// A folder field: an edit holding a folder path, with a button beside it that
// opens the folder chooser (hidden folders not offered). Every change of the
// text, typed, chosen or set by the program, runs the change handler; setting
// the same text again is no change. typed() tells the handler whether the
// change came from a key in the edit, or from the chooser or the program.
class DirectoryEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int buttonWidth READ buttonWidth WRITE setButtonWidth)
public:
    explicit DirectoryEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool typed() const { return !m_setting; }
    int buttonWidth() const;
    void setButtonWidth(int width);

    Handler onChange;

private:
    void chooseFolder();

    QLineEdit* m_edit;
    QToolButton* m_button;
    bool m_setting = false; // setText() is changing the text
};
