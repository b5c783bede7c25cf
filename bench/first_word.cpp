// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The program's own start, as main() runs it, stopping once the first word
// has been presented.
#include "platform/application.h"
#include "program.h"

#include <cstdio>

int main(int argc, char** argv) {
    Application app(argc, argv);
    RealProgram program;
    if (!program.start())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}
