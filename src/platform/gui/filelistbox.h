// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"
#include "platform/core/listaplikow.h"

#include <QListView>
#include <QStringList>

class QAbstractListModel;

// Shows a list of file names, as it is given (the program gives it the
// pictures of its bank), one selected at a time. The names are shown
// straight from the list handed in, which is shared, not copied, so a bank
// of tens of thousands of pictures costs nothing to show. Giving names
// clears the selection and scrolls to the top. The click handler runs when
// the user picks an item with the mouse or moves the selection with the
// keyboard, never when the program selects an item.
class FileListBox : public QListView, public ListaPlikow {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit FileListBox(QWidget* parent = nullptr);

    void setNames(const QStringList& names);
    const QStringList& names() const { return m_names; }
    int count() const { return int(m_names.size()); }
    int currentRow() const;
    void setCurrentRow(int row);
    // Where the item is drawn, in the coordinates of the viewport.
    QRect itemRect(int row) const;
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    int liczba() const override { return count(); }
    QString tekst(int pozycja) const override;
    int zaznaczony() const override { return currentRow(); }
    void zaznacz(int pozycja) override;

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList m_names;
    QAbstractListModel* m_model = nullptr;
    int m_itemHeight = 17;
};
