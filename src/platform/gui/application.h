// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QApplication>
#include <QByteArray>

// The window system the windows open on, from the QT_QPA_PLATFORM variable,
// the command line's arguments and the DISPLAY variable: X when an X display
// exists and neither of the first two names a platform, so that the windows
// are placed where the program puts them and the pointer moves when it moves
// it (a Wayland compositor allows neither), also on a Wayland desktop through
// Xwayland. Wayland is the fall-back when that display cannot be opened. Empty
// when Qt is to choose as it would.
QByteArray chosenPlatform(const QByteArray& qpaPlatform, int argc, const char* const* argv,
                          const QByteArray& display);

// Whether a window can be opened at all, asked before the application is
// made (Qt ends the process when it cannot open its platform): a platform
// QT_QPA_PLATFORM names that needs no display ("offscreen"), a Wayland
// compositor's socket (WAYLAND_DISPLAY, in runtimeDir unless absolute) that
// answers, or an X display that answers: its socket in x11Sockets (or the
// abstract one of that name), or its TCP port on another host, as over ssh.
bool displayReachable(const QByteArray& qpaPlatform, const QByteArray& display,
                      const QByteArray& waylandDisplay, const QByteArray& runtimeDir,
                      const QByteArray& x11Sockets = QByteArrayLiteral("/tmp/.X11-unix"));

// The GUI application: opens on the platform chosen above, speaks Polish in
// Qt's own dialogs, and sends a failure that escapes any event handler to the
// default error report instead of ending the program.
class Application : public QApplication {
    Q_OBJECT
public:
    // The system's font configuration is read on a thread of its own while
    // the display is connected, and is ready when the constructor returns.
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
