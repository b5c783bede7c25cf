// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "application.h"

#include "platform/core/handler.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

std::thread fontConfigLoader;

// Every window needs the font configuration before its first paint, and
// reading it takes about as long as connecting to the display: the two go on
// at once. Returns its argument, to run before the application is built.
int& startLoadingFontConfig(int& argc) {
    fontConfigLoader = std::thread([] { FcInit(); });
    return argc;
}

// Set when the platform was chosen here, so that the variable is taken away
// again once Qt has read it: programs started later (the browser, the speech
// synthesiser) choose for themselves.
bool platformSetHere = false;

int& choosePlatform(int& argc, char** argv) {
    const QByteArray platform =
        chosenPlatform(qgetenv("QT_QPA_PLATFORM"), argc, argv, qgetenv("DISPLAY"));
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
        platformSetHere = true;
    }
    return argc;
}

} // namespace

QByteArray chosenPlatform(const QByteArray& qpaPlatform, int argc, const char* const* argv,
                          const QByteArray& display) {
    if (!qpaPlatform.isEmpty() || display.isEmpty())
        return {};
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    return QByteArrayLiteral("xcb;wayland");
}

#ifdef Q_OS_UNIX
namespace {

// Whether something listens on the local socket (abstract: in Linux's
// abstract namespace).
bool localAnswers(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    if (path.isEmpty() || size_t(path.size()) + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                       size_t(path.size()) + (abstract ? 0 : 1));
    const bool answers = ::connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(s);
    return answers;
}

// Whether the host takes a TCP connection on the port within two seconds.
bool tcpAnswers(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool answers = false;
    for (const addrinfo* a = found; a && !answers; a = a->ai_next) {
        const int s =
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (s < 0)
            continue;
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            answers = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            answers = ::poll(&p, 1, 2000) == 1 &&
                      ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        ::close(s);
    }
    ::freeaddrinfo(found);
    return answers;
}

} // namespace
#endif

bool displayReachable(const QByteArray& qpaPlatform, const QByteArray& display,
                      const QByteArray& waylandDisplay, const QByteArray& runtimeDir,
                      const QByteArray& x11Sockets) {
#ifdef Q_OS_UNIX
    // A platform of its own choosing, other than a display's: Qt opens it.
    if (!qpaPlatform.isEmpty() && !qpaPlatform.startsWith("xcb") &&
        !qpaPlatform.startsWith("wayland"))
        return true;
    if (!waylandDisplay.isEmpty() &&
        localAnswers(waylandDisplay.startsWith('/') ? waylandDisplay
                                                    : runtimeDir + '/' + waylandDisplay,
                     false))
        return true;
    // [host]:number[.screen]
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    bool number = false;
    const int n = display.mid(colon + 1).split('.').value(0).toInt(&number);
    if (!number || n < 0)
        return false;
    if (host.isEmpty() || host == "unix") {
        const QByteArray socket = x11Sockets + "/X" + QByteArray::number(n);
        return localAnswers(socket, false) || localAnswers(socket, true);
    }
    return tcpAnswers(host, 6000 + n);
#else
    Q_UNUSED(qpaPlatform)
    Q_UNUSED(display)
    Q_UNUSED(waylandDisplay)
    Q_UNUSED(runtimeDir)
    Q_UNUSED(x11Sockets)
    return true;
#endif
}

Application::Application(int& argc, char** argv)
    : QApplication(startLoadingFontConfig(choosePlatform(argc, argv)), argv) {
    if (platformSetHere)
        qunsetenv("QT_QPA_PLATFORM");
    // Qt reads the same configuration when it first needs a font: it must
    // find it whole, not half loaded.
    if (fontConfigLoader.joinable())
        fontConfigLoader.join();
    setApplicationName(QStringLiteral("MirovalPlus"));
    setApplicationVersion(QStringLiteral(MIROVALPLUS_VERSION));
    setDesktopFileName(QStringLiteral("org.mirovalplus.MirovalPlus"));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    runReportingErrors([&] { result = QApplication::notify(receiver, event); });
    return result;
}
