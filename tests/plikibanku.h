// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "nagrywanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIROVAL_TEST_ASAN 1
#endif
#endif
#ifndef MIROVAL_TEST_ASAN
#define MIROVAL_TEST_ASAN 0
#endif

// Writes a file of a test's bank, making its folder first.
inline void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

// SDL's disk driver as the editor's sound devices: the microphone says these
// samples, the speaker writes into the test's folder.
inline void UstawMikrofon(const QTemporaryDir& tmp, const bank::Probki& probki) {
    const QString mikrofon = tmp.filePath(QStringLiteral("mikrofon.raw"));
    Zapisz(mikrofon, QByteArray(reinterpret_cast<const char*>(probki.constData()),
                                probki.size() * qsizetype(sizeof(std::int16_t))));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILEIN", mikrofon.toLocal8Bit());
    qputenv("SDL_DISKAUDIOFILE", tmp.filePath(QStringLiteral("glosnik.raw")).toLocal8Bit());
}

// Runs `co` in a child process that ends as a killed editor would, without
// tidying up (no destructor runs after it). A child that hangs is stopped
// after a while and one that reads without end runs out of memory soon, so
// a fault fails the test instead of stopping it. The child's exit code, or
// -1 when it was stopped.
inline int WDziecku(const std::function<int()>& co, unsigned sekundy = 30) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(sekundy);
#if !defined(__SANITIZE_ADDRESS__) && !MIROVAL_TEST_ASAN
        const rlimit pamiec{rlim_t(2) << 30, rlim_t(2) << 30};
        ::setrlimit(RLIMIT_AS, &pamiec);
#endif
        ::_exit(co());
    }
    int stan = 0;
    if (pid < 0 || ::waitpid(pid, &stan, 0) != pid)
        return -1;
    return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}
