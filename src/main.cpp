// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/gui/application.h"
#include "program.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The program's options of its own: the version, answered before any
    // display is looked for, and the start straight into the puzzles.
    bool zagadki = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("MirovalPlus %s\n", MIROVALPLUS_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--zagadki") == 0)
            zagadki = true;
    }
    // The bank's folder is read while the application and its windows are made.
    auto zasoby = std::make_shared<ZasobyZawczasu>();
    Application app(argc, argv);
    RealProgram program;
    program.ustawZasobyZawczasu(zasoby);
    if (!program.start(zagadki))
        return program.exitCode();
    return app.exec();
}
