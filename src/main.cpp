// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/gui/application.h"
#include "program.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    // The program's options of its own: the version, answered before any
    // display is looked for, and the start straight into the puzzles.
    // Anything else is left to Qt (its standard options, such as -platform),
    // and what Qt does not take is passed over.
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption wersja(QStringLiteral("version"));
    const QCommandLineOption zagadki(QStringLiteral("zagadki"));
    parser.addOptions({wersja, zagadki});
    parser.parse(argumenty);
    if (parser.isSet(wersja)) {
        std::printf("MirovalPlus %s\n", MIROVALPLUS_VERSION);
        return 0;
    }
    // The bank's folder is read while the application and its windows are made.
    auto zasoby = std::make_shared<ZasobyZawczasu>();
    Application app(argc, argv);
    RealProgram program;
    program.ustawZasobyZawczasu(zasoby);
    if (!program.start(parser.isSet(zagadki)))
        return program.exitCode();
    return app.exec();
}
