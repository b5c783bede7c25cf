// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/services.h"

// The program's start: the three windows created in their order, the main
// one shown. The windows live as long as this object.
class Program {
public:
    explicit Program(Platform platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up; false when one of its checks ended the program.
    bool start();

private:
    Platform m_platform;
};
