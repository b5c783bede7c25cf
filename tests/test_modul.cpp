// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ladowaniezagadek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How a call made in a child process ended: "returned N", "hung", or the
// signal that killed it ("signal 7" for SIGBUS). A child still busy after
// 20 s is ended by its own alarm.
QString inChild(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        ::_exit(fn());
    }
    if (pid < 0)
        return QStringLiteral("no child");
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return QStringLiteral("returned %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return QStringLiteral("hung");
    return QStringLiteral("signal %1").arg(WTERMSIG(status));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The description as the build writes it, made here from the bytes.
QByteArray describe(const QByteArray& module) {
    return QByteArray::number(module.size()) + ' ' +
           QCryptographicHash::hash(module, QCryptographicHash::Sha256).toHex() + '\n';
}

} // namespace

// The program's own puzzle module, copied into a folder of the test and
// damaged there in the ways a disk, a half-finished copy or a stranger can.
class TestModul : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buildDescribesItsModule();
    void onlyTheDescribedFileOpens_data();
    void onlyTheDescribedFileOpens();

private:
    QByteArray m_module;
};

void TestModul::initTestCase() {
    m_module = readAll(QStringLiteral(MODUL_PROGRAMU));
    QVERIFY(m_module.size() > 100000);
}

void TestModul::buildDescribesItsModule() {
    // The description beside the module in the build tree is its own.
    QCOMPARE(readAll(QStringLiteral(MODUL_PROGRAMU ".sha256")), describe(m_module));
}

void TestModul::onlyTheDescribedFileOpens_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the whole module") << "whole" << true;
    QTest::newRow("cut short") << "cut" << false;
    QTest::newRow("cut by one byte") << "cut1" << false;
    QTest::newRow("one byte changed") << "flip" << false;
    QTest::newRow("longer") << "longer" << false;
    QTest::newRow("a named pipe") << "fifo" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link to the module") << "link" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("no description") << "nodescription" << false;
    QTest::newRow("a damaged description") << "baddescription" << false;
}

void TestModul::onlyTheDescribedFileOpens() {
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mirovalplus-zagadki.so"));
    const QString description = path + QStringLiteral(".sha256");
    QVERIFY(writeAll(description, describe(m_module)));
    QByteArray data = m_module;
    if (kind == QLatin1String("cut"))
        data.truncate(data.size() / 2);
    else if (kind == QLatin1String("cut1"))
        data.chop(1);
    else if (kind == QLatin1String("flip"))
        data[data.size() / 3] = char(data[data.size() / 3] ^ 0x40);
    else if (kind == QLatin1String("longer"))
        data.append('\0');
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(writeAll(dir.filePath(QStringLiteral("real.so")), data));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.so")), path));
    } else if (kind != QLatin1String("missing")) {
        QVERIFY(writeAll(path, data));
    }
    if (kind == QLatin1String("nodescription"))
        QVERIFY(QFile::remove(description));
    else if (kind == QLatin1String("baddescription"))
        QVERIFY(writeAll(description, "12 zz\n"));

    QCOMPARE(inChild([&] {
                 QString reason;
                 const int fd = OtworzSprawdzonyModul(path, &reason);
                 if (fd < 0)
                     return reason.isEmpty() ? 2 : 0;
                 struct stat st {};
                 return ::fstat(fd, &st) == 0 && st.st_size == m_module.size() ? 1 : 3;
             }),
             QStringLiteral("returned %1").arg(opens ? 1 : 0));
    if (opens)
        return;
    // Loading what was refused returns at once, with a reason, and no crash.
    QCOMPARE(inChild([&] {
                 QString reason;
                 return !ZaladujSprawdzonyModul(path, &reason) && !reason.isEmpty() ? 0 : 1;
             }),
             QStringLiteral("returned 0"));
}

QTEST_GUILESS_MAIN(TestModul)
#include "test_modul.moc"
