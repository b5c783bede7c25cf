// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "archiwum.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

// A bank of small one-colour pictures in the folder named in tmp, saved to
// its .zip as the bank editor saves it; the .zip's path, empty on a failure.
inline QString ZipBanku(const QTemporaryDir& tmp, const QString& nazwa, QRgb kolor,
                        const QStringList& pliki = {QStringLiteral("kot.jpg")}) {
    const QString katalog = tmp.filePath(nazwa);
    QDir().mkpath(katalog + QStringLiteral("/Zasoby"));
    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(kolor);
    for (const QString& plik : pliki)
        if (!obraz.save(katalog + QStringLiteral("/Zasoby/") + plik, "JPG"))
            return {};
    const QString zip = tmp.filePath(nazwa + QStringLiteral(".zip"));
    return bank::ZapiszBankDoPliku(katalog, zip).udalo ? zip : QString();
}
