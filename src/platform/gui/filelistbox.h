// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"
#include "platform/core/listaplikow.h"

#include <QListWidget>

// Lists the files of one folder that match a mask ("*.jpg", in any letter
// case), folders excluded, sorted in Polish alphabetical order, once per
// change of folder: setting the folder it already lists, unchanged, keeps
// its items and only clears the selection (refresh() reads it again). A folder that
// is missing or cannot be read simply lists nothing. The click handler runs
// when the user picks an item with the mouse or moves the selection with the
// keyboard, never when the program selects an item.
class FileListBox : public QListWidget, public ListaPlikow {
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory)
    Q_PROPERTY(QString mask READ mask WRITE setMask)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString directory() const { return m_directory; }
    void setDirectory(const QString& directory);
    QString mask() const { return m_mask; }
    void setMask(const QString& mask);
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    // Reads the folder again.
    void refresh();

    // The file names of a folder as the list shows them.
    static QStringList listFiles(const QString& directory, const QString& mask);

    int liczba() const override { return count(); }
    QString tekst(int pozycja) const override;
    int zaznaczony() const override { return currentRow(); }
    void zaznacz(int pozycja) override;

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What identifies the listing: the folder's full path, its modification
    // time and the mask.
    QString stamp() const;

    QString m_directory;
    QString m_listed; // the stamp of the folder as last listed
    QString m_mask = QStringLiteral("*.jpg");
    int m_itemHeight = 17;
};
