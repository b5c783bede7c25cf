// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A folder that only this user can enter: created with mode 0700, or found
// already so, owned by the user and not a link.
bool JestPrywatny(const QString& sciezka) {
    const QByteArray p = QFile::encodeName(sciezka);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}
#endif

std::filesystem::path SciezkaSystemowa(const QString& sciezka) {
#ifdef Q_OS_WIN
    return sciezka.toStdWString();
#else
    return QFile::encodeName(sciezka).toStdString();
#endif
}

} // namespace

bool JestZwyklymPlikiem(const QString& sciezka) {
    if (sciezka.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(sciezka).isFile();
#endif
}

bool OtworzZwyklyPlik(const QString& sciezka, QFile& plik) {
    if (!JestZwyklymPlikiem(sciezka))
        return false;
#ifdef Q_OS_UNIX
    // Opened without waiting, and looked at again once open: the name may
    // have been given to a pipe or a device since it was looked at.
    const int fd = ::open(QFile::encodeName(sciezka).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Back to blocking reads: a regular file never waits.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    plik.setFileName(sciezka);
    return plik.open(QIODevice::ReadOnly);
#endif
}

bool CzytajZwyklyPlik(const QString& sciezka, QByteArray& dane) {
    dane.clear();
    QFile plik;
    if (!OtworzZwyklyPlik(sciezka, plik))
        return false;
    dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        dane.clear();
        return false;
    }
    return true;
}

QString Sciezka(const QString& katalog, const QString& nazwa) {
    if (katalog.endsWith(QDir::separator()))
        return katalog + nazwa;
    return katalog + QDir::separator() + nazwa;
}

bool KopiujPlik(const QString& zrodlo, const QString& cel) {
    QByteArray dane;
    if (cel.isEmpty() || !CzytajZwyklyPlik(zrodlo, dane))
        return false;
    // A new file of our own beside the target (created exclusively), renamed
    // over it: rename replaces a link instead of following it.
    QTemporaryFile nowy(cel + QStringLiteral(".XXXXXX"));
    if (!nowy.open() || nowy.write(dane) != dane.size() || !nowy.flush())
        return false;
    nowy.close();
    std::error_code blad;
    std::filesystem::rename(SciezkaSystemowa(nowy.fileName()), SciezkaSystemowa(cel), blad);
    if (blad)
        return false;
    nowy.setAutoRemove(false);
    return true;
}

QString PrywatnyKatalogTymczasowy() {
#ifdef Q_OS_UNIX
    // Checked at every use: a cleaner may have removed the folder meanwhile.
    // When someone else holds the name, the next few are tried in a fixed
    // order, so that every run of the same user finds the same folder again
    // instead of leaving a new one behind.
    const QString rdzen =
        Sciezka(QDir::tempPath(), QStringLiteral("mirovalplus-%1").arg(::getuid()));
    for (int i = 0; i < 10; ++i) {
        const QString kandydat = i == 0 ? rdzen : rdzen + QStringLiteral("-%1").arg(i);
        if (JestPrywatny(kandydat))
            return kandydat;
    }
    return {};
#else
    // Elsewhere the user's temporary folder is already the user's own.
    return QDir::tempPath();
#endif
}

QString KatalogTymczasowy() {
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? PrywatnyKatalogTymczasowy() : temp;
}

QString KopiaDoOdtworzenia(const QString& nagranie) {
    const QString temp = KatalogTymczasowy();
    if (!temp.isEmpty() && KopiujPlik(nagranie, Sciezka(temp, NazwaPlikuKopii)))
        return Sciezka(temp, NazwaPlikuKopii);
    const QString prywatny = PrywatnyKatalogTymczasowy();
    if (!prywatny.isEmpty() && prywatny != temp &&
        KopiujPlik(nagranie, Sciezka(prywatny, NazwaPlikuKopii)))
        return Sciezka(prywatny, NazwaPlikuKopii);
    return nagranie;
}
