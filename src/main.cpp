// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/application.h"
#include "program.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    RealProgram program;
    if (!program.start())
        return program.exitCode();
    return app.exec();
}
