// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "realservices.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

namespace {

// The program's texts break lines with CR LF; a label wants plain line feeds.
QString forDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Blocks the caller: exec() runs the box's own event loop and returns only after the user has
// closed it. The box belongs to the active window, or to none when the program has no active
// window.
void showBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, forDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

// An icon that is neither Error nor Warning is shown as Information.
void QtMessageService::showMessage(const QString& text, const QString& caption, MessageIcon icon) {
    const QMessageBox::Icon qicon = icon == MessageIcon::Error     ? QMessageBox::Critical
                                    : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    showBox(text, caption, qicon);
}

void QtMessageService::showError(const QString& text) {
    showBox(text, QStringLiteral("Błąd"), QMessageBox::Critical);
}

bool QtMessageService::ask(const QString& text, const QString& caption, const QString& yesText) {
    QMessageBox box(QMessageBox::Question, caption, forDisplay(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // The pointer is kept so that the result can be judged by which button was clicked. An empty
    // yesText gives the button the word "Tak".
    QPushButton* yes =
        box.addButton(yesText.isEmpty() ? QStringLiteral("Tak") : yesText, QMessageBox::YesRole);
    // Cancel is the default, so Enter pressed without thinking confirms nothing. As the only
    // button with the reject role it also answers Esc and the closing of the box, so all of these
    // return false.
    box.setDefaultButton(box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == yes;
}

// Gives an empty string when the user cancels, as askOpenFile() does.
QString QtMessageService::askFolder(const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, start);
}

QString QtMessageService::askOpenFile(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QDir::homePath(),
                                        filter);
}

QString QtMessageService::askSaveFile(const QString& caption, const QString& filter,
                                      const QString& start) {
    // The dialog adds the suffix itself, so that it asks before it replaces
    // the file that is really meant.
    QFileDialog dialog(QApplication::activeWindow(), caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix comes from the suggested name: with a start of "bank.txt", a typed "copy" becomes
    // "copy.txt". When start has no suffix, nothing is added.
    dialog.setDefaultSuffix(QFileInfo(start).suffix());
    dialog.selectFile(start);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

// A cancelled dialog gives a null string, whatever had been typed. To a caller that tests
// isEmpty(), that looks the same as an empty field accepted with OK.
QString QtMessageService::askText(const QString& caption, const QString& label,
                                  const QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, label,
                                                 QLineEdit::Normal, text, &ok);
    return ok ? answer : QString();
}

QString QtMessageService::askPassword(const QString& caption, const QString& label) {
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, label,
                                                 QLineEdit::Password, QString(), &ok);
    return ok ? answer : QString();
}

int QtMessageService::askChoice(const QString& caption, const QString& question,
                                const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, caption, forDisplay(question), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Holds the buttons in the order of the answers, so a position here is also an index into
    // answers. The cancel button is left out on purpose: indexOf() then gives -1 for it. With
    // three answers, clicking the second returns 1.
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

void QtProcessControl::endProgram(int exitCode) {
    // The flag and the code are stored first because exit() has no effect while no event loop
    // runs. The call returns to its caller, and a later call replaces the code.
    m_ended = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

QSize QtScreenInfo::primaryScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without any screen a size of 1024 by 768 is assumed, so callers get a usable size in every
    // case.
    return screen ? screen->size() : QSize(1024, 768);
}

QPoint QtPointer::position() const {
    return QCursor::pos();
}

void QtPointer::moveTo(const QPoint& point) {
    // Some desktops (Wayland) do not let a program move the pointer; then it stays.
    QCursor::setPos(point);
}

BrowserService::Browser DesktopBrowser::find() const {
    // The order is the preference: the first name found on the search path wins, and the rest are
    // not looked up.
    static const char* const programs[] = {
        "xdg-open",         "x-www-browser", "firefox",          "firefox-esr", "chromium",
        "chromium-browser", "google-chrome", "epiphany-browser", "falkon",      "konqueror",
    };
    // The same argument pattern goes with every program, and is returned with an empty path when
    // none is found. start() does not fill it in; it passes on its arguments as they are.
    const QString quoted = QStringLiteral("\"%s\"");
    for (const char* name : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return {path, quoted};
    }
    return {QString(), quoted};
}

bool DesktopBrowser::start(const QString& program, const QStringList& arguments, QString& error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Detached, so the browser lives on when this program ends. True means that the process was
    // started, not that a page was opened; error is written only on failure.
    if (process.startDetached())
        return true;
    error = process.errorString();
    return false;
}

void ThreadPauses::pause(int ms) {
    // The value must not be negative, since the cast to ulong would turn it into a huge wait.
    QThread::msleep(ulong(ms));
}
