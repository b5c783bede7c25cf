// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The yardstick: a bare Qt program that opens one window of the main window's
// size with a line of text on it, and says "ready" once it has been painted.
// The text makes it load and lay out a font, as any real window does.
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1074, 725);
    QLabel line(QStringLiteral("Ala ma kota, a kot ma Alę."), &window);
    line.move(40, 40);
    bench::readyAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
