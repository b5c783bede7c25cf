// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The yardstick: a bare Qt program that opens one empty window.
#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1028, 725);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}
