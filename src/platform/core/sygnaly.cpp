// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/core/sygnaly.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Potok[2] = {-1, -1};

// Runs between any two instructions of the program: it only writes a byte,
// and gives back the errno it found, which the interrupted code may be about
// to read.
extern "C" void Obsluga(int sygnal) {
    const int zapamietany = errno;
    const unsigned char bajt = static_cast<unsigned char>(sygnal);
    [[maybe_unused]] const ssize_t n = ::write(Potok[1], &bajt, 1);
    errno = zapamietany;
}

void Ustaw(void (*obsluga)(int)) {
    struct sigaction akcja {};
    akcja.sa_handler = obsluga;
    sigemptyset(&akcja.sa_mask);
    akcja.sa_flags = SA_RESTART;
    sigaction(SIGINT, &akcja, nullptr);
    sigaction(SIGTERM, &akcja, nullptr);
}

} // namespace

SygnalyKonca::SygnalyKonca() {
    if (::pipe2(Potok, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_powiadamiacz = new QSocketNotifier(Potok[0], QSocketNotifier::Read, this);
    connect(m_powiadamiacz, &QSocketNotifier::activated, this, &SygnalyKonca::odbierz);
}

SygnalyKonca* SygnalyKonca::wlacz() {
    static SygnalyKonca* jedyny = new SygnalyKonca;
    if (jedyny->m_powiadamiacz)
        Ustaw(Obsluga);
    return jedyny;
}

void SygnalyKonca::wylacz() {
    Ustaw(SIG_DFL);
}

void SygnalyKonca::zakonczSygnalem(int sygnal) {
    wylacz();
    std::raise(sygnal);
    std::_Exit(128 + sygnal);
}

void SygnalyKonca::odbierz() {
    unsigned char bajt = 0;
    while (::read(Potok[0], &bajt, 1) == 1)
        emit koniec(bajt);
}
