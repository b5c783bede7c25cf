// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The yardstick: a bare Qt program that opens one empty window of the main
// window's size and says "ready" once it has been painted.
#include "probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1074, 725);
    bench::readyAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
