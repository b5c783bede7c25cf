// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ostatnibank.h"

#include "zasoby.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace bank {

namespace {

const QString Klucz = QStringLiteral("ostatniBank");

// Read and written by path, so that the program's name set in main() plays no
// part in where it lies.
QString PlikUstawien() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mirovalplus/edytor-banku.conf");
}

} // namespace

QString OstatniBank() {
    const QString katalog = QSettings(PlikUstawien(), QSettings::IniFormat).value(Klucz).toString();
    if (katalog.isEmpty() || !QFileInfo(QDir(katalog).filePath(Zasoby)).isDir())
        return {};
    return katalog;
}

void ZapamietajBank(const QString& katalog) {
    QSettings ustawienia(PlikUstawien(), QSettings::IniFormat);
    ustawienia.setValue(Klucz, QDir(katalog).absolutePath());
}

} // namespace bank
