// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "filelistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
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
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemClicked, this, [this] { onClick.fire(this); });
}

void FileListBox::setDirectory(const QString& directory) {
    m_directory = directory;
    // The same folder under another spelling ("Zasoby" and its full path), not
    // changed since it was listed, is not listed and sorted again.
    if (m_directory.isEmpty() || stamp() != m_listed) {
        refresh();
        return;
    }
    // Otherwise it is left as a fresh listing leaves it: nothing selected, at the top.
    setCurrentRow(-1);
    scrollToTop();
}

void FileListBox::setMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    refresh();
}

QString FileListBox::stamp() const {
    // A folder's modification time changes whenever a name in it is added,
    // removed or renamed.
    const QFileInfo folder(m_directory);
    return folder.absoluteFilePath() + u'\n' +
           QString::number(folder.lastModified().toMSecsSinceEpoch()) + u'\n' + m_mask;
}

void FileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

QStringList FileListBox::listFiles(const QString& directory, const QString& mask) {
    return PlikiFolderu(directory, mask);
}

void FileListBox::refresh() {
    clear();
    addItems(listFiles(m_directory, m_mask));
    m_listed = m_directory.isEmpty() ? QString() : stamp();
}

QString FileListBox::tekst(int pozycja) const {
    const QListWidgetItem* it = item(pozycja);
    return it ? it->text() : QString();
}

void FileListBox::zaznacz(int pozycja) {
    setCurrentRow(pozycja);
    if (QListWidgetItem* it = item(pozycja))
        scrollToItem(it);
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        onClick.fire(this);
}
