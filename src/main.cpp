// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/application.h"
#include "platform/errorreport.h"
#include "platform/realservices.h"
#include "program.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    RealPlatform real;
    Platform platform = real.platform();
    ErrorReport::setSink([&platform](const QString& text) { platform.messages.showError(text); });

    Program program(platform);
    if (!program.start())
        return platform.process.exitCode();
    return app.exec();
}
