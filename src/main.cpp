// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/core/sygnaly.h"
#include "platform/gui/application.h"
#include "program.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <memory>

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
    auto program = std::make_unique<RealProgram>();
    program->ustawZasobyZawczasu(zasoby);
    // Told to end (the computer shuts down, the session closes), the program
    // closes its windows as their close button does, so that the record
    // writes the answers still waiting and closes its file cleanly; then it
    // ends by the signal, as it would have.
    int sygnal = 0;
    QObject::connect(SygnalyKonca::wlacz(), &SygnalyKonca::koniec, &app, [&sygnal](int s) {
        if (sygnal)
            return;
        sygnal = s;
        QCoreApplication::quit();
    });
    if (!program->start(parser.isSet(zagadki)))
        return program->exitCode();
    const int wynik = app.exec();
    if (sygnal) {
        program.reset();
        SygnalyKonca::zakonczSygnalem(sygnal);
    }
    return wynik;
}
