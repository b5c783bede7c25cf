// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "application.h"

#include "platform/core/handler.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <thread>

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
