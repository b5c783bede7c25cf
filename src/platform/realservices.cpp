// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "realservices.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>

namespace {

// The program's texts break lines with CR LF; a label wants plain line feeds.
QString forDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void showBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, forDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void QtMessageService::showMessage(const QString& text, const QString& caption, MessageIcon icon) {
    const QMessageBox::Icon qicon = icon == MessageIcon::Error     ? QMessageBox::Critical
                                    : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    showBox(text, caption, qicon);
}

void QtMessageService::showError(const QString& text) {
    showBox(text, QStringLiteral("Błąd"), QMessageBox::Critical);
}

void QtProcessControl::endProgram(int exitCode) {
    m_ended = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

QSize QtScreenInfo::primaryScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QPoint QtPointer::position() const {
    return QCursor::pos();
}

void QtPointer::moveTo(const QPoint& point) {
    // Some desktops (Wayland) do not let a program move the pointer; then it stays.
    QCursor::setPos(point);
}
