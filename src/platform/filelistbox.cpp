// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "filelistbox.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace {

// Fills a list widget with the sorted file names of one folder and passes the user's picks to
// onClick. Setting the folder or the mask goes through refresh(), which rebuilds the rows from
// listFiles() and so drops the selection, even when the value is the same as before. Row height
// takes another path: the delegate reads it from the list whenever a size is asked for.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(const int& height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    // A reference, not a copy: after setItemHeight() the same delegate answers with the new
    // height.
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
    refresh();
}

void FileListBox::setMask(const QString& mask) {
    m_mask = mask;
    refresh();
}

void FileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

QStringList FileListBox::listFiles(const QString& directory, const QString& mask) {
    if (directory.isEmpty())
        return {};
    // Name filters of QDir ignore letter case unless asked otherwise.
    QStringList names;
    for (QDirIterator it(directory, {mask}, QDir::Files); it.hasNext();)
        names << it.nextFileInfo().fileName();
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // One sort key per name, compared many times: far cheaper than collating
    // the names themselves at every comparison in a folder of thousands.
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(size_t(names.size()));
    for (const QString& name : names)
        keyed.emplace_back(collator.sortKey(name), name);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        // Names whose keys compare equal fall back to plain string order, so the result does not
        // depend on the order the folder was read in.
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[size_t(i)].second;
    return names;
}

void FileListBox::refresh() {
    clear();
    addItems(listFiles(m_directory, m_mask));
}

QString FileListBox::tekst(int pozycja) const {
    // A position outside the list, -1 included, gives a null item and so an empty text.
    const QListWidgetItem* it = item(pozycja);
    return it ? it->text() : QString();
}

void FileListBox::zaznacz(int pozycja) {
    // Changing the row from here emits no itemClicked, so onClick stays silent.
    setCurrentRow(pozycja);
    if (QListWidgetItem* it = item(pozycja))
        scrollToItem(it);
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Only a key that moved the row counts as a pick: Down on row 0 of three fires with row 1
    // current, Down on row 2 does not.
    if (currentRow() != before)
        onClick.fire(this);
}
