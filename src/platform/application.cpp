// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "application.h"

#include "handler.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(startLoadingFontConfig(argc), argv) {
    // Qt reads the same configuration when it first needs a font: it must
    // find it whole, not half loaded.
    if (fontConfigLoader.joinable())
        fontConfigLoader.join();
    setApplicationName(QStringLiteral("MirovalPlus"));
    setApplicationVersion(QStringLiteral("1.0"));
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
