// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// SIGINT and SIGTERM as a Qt signal on the event loop: the handler only writes
// to a pipe, and the program or the editor finishes what it is writing (the
// record's answers, a bank's file) before it ends.

#include <QObject>

class QSocketNotifier;

class SygnalyKonca : public QObject {
    Q_OBJECT
public:
    // Catches both signals from now on; the same object every time.
    static SygnalyKonca* wlacz();
    // Gives both signals back their default action.
    static void wylacz();
    // Ends the process by the signal that was caught, as it would have ended.
    [[noreturn]] static void zakonczSygnalem(int sygnal);

signals:
    void koniec(int sygnal);

private:
    SygnalyKonca();
    void odbierz();
    QSocketNotifier* m_powiadamiacz = nullptr;
};
