// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "listaplikow.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <algorithm>
#include <vector>

QStringList PlikiFolderu(const QString& folder, const QString& maska) {
    if (folder.isEmpty())
        return {};
    // Name filters of QDir ignore letter case unless asked otherwise.
    QStringList names;
    for (QDirIterator it(folder, {maska}, QDir::Files); it.hasNext();)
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
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[size_t(i)].second;
    return names;
}
