// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The yardstick of the bank check: a plain Qt program that reads every file
// of a bank's three folders and decodes every picture, and nothing more.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir bank(QString::fromLocal8Bit(argv[1]));
    qint64 bytes = 0;
    for (const char* folder : {"Zasoby", "Sylaby", "Sylabizacja"}) {
        const QDir dir(bank.filePath(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray data = file.readAll();
            bytes += data.size();
            if (name.endsWith(QLatin1String(".jpg")) && QImage::fromData(data).isNull())
                return 1;
        }
    }
    return bytes > 0 ? 0 : 1;
}
