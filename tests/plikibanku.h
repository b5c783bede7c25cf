// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "nagrywanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Writes a file of a test's bank, making its folder first.
inline void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

// SDL's disk driver as the editor's sound devices: the microphone says these
// samples, the speaker writes into the test's folder.
inline void UstawMikrofon(const QTemporaryDir& tmp, const bank::Probki& probki) {
    const QString mikrofon = tmp.filePath(QStringLiteral("mikrofon.raw"));
    Zapisz(mikrofon, QByteArray(reinterpret_cast<const char*>(probki.constData()),
                                probki.size() * qsizetype(sizeof(std::int16_t))));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILEIN", mikrofon.toLocal8Bit());
    qputenv("SDL_DISKAUDIOFILE", tmp.filePath(QStringLiteral("glosnik.raw")).toLocal8Bit());
}
