// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "filelistbox.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <functional>

namespace {

// The names as rows, read from the widget's own list.
class Names : public QAbstractListModel {
public:
    // Keeps a reference, not a copy: the list passed in must outlive the model's use, and a
    // temporary would dangle.
    Names(const QStringList& names, QObject* parent)
        : QAbstractListModel(parent)
        , m_names(names) {}
    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is itself a row, and rows of a flat list have no children.
        return parent.isValid() ? 0 : int(m_names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_names.size())
            return {};
        return m_names[index.row()];
    }
    // The change runs between the two reset calls because rowCount() and data() read the live
    // list; changed outside them, the view would keep indexes to rows that may be gone.
    void reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const QStringList& m_names;
};

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    // The height is held by reference, so a later setItemHeight() reaches this delegate without
    // replacing it.
    FixedHeightDelegate(const int& height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    const int& m_height;
};

} // namespace

FileListBox::FileListBox(QWidget* parent)
    : QListView(parent)
    , m_model(new Names(m_names, this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(m_itemHeight, this));
    // Covers the mouse only; moves by key reach onClick through keyPressEvent().
    connect(this, &QListView::clicked, this, [this] { onClick.fire(this); });
}

void FileListBox::setNames(const QStringList& names) {
    static_cast<Names*>(m_model)->reset([&] { m_names = names; });
    setCurrentRow(-1);
    scrollToTop();
}

int FileListBox::currentRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void FileListBox::setCurrentRow(int row) {
    const QModelIndex i = m_model->index(row, 0);
    // The model gives an invalid index for -1 or a row past the end, so either one deselects.
    if (!i.isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(i);
}

QRect FileListBox::itemRect(int row) const {
    return visualRect(m_model->index(row, 0));
}

void FileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    // The view keeps the row positions it has worked out, so a new height shows only after a fresh
    // layout.
    doItemsLayout();
}

QString FileListBox::tekst(int pozycja) const {
    return pozycja >= 0 && pozycja < m_names.size() ? m_names[pozycja] : QString();
}

void FileListBox::zaznacz(int pozycja) {
    setCurrentRow(pozycja);
    if (pozycja >= 0 && pozycja < m_names.size())
        scrollTo(m_model->index(pozycja, 0));
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListView::keyPressEvent(event);
    // With row 0 current, Down moves to row 1 and fires; Up stays at 0 and fires nothing.
    if (currentRow() != before)
        onClick.fire(this);
}
