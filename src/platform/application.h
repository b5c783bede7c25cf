// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QApplication>

// The GUI application: speaks Polish in Qt's own dialogs, and sends a failure
// that escapes any event handler to the default error report instead of
// ending the program.
class Application : public QApplication {
    Q_OBJECT
public:
    // The system's font configuration is read on a thread of its own while
    // the display is connected, and is ready when the constructor returns.
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
