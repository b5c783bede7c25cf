// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

#ifdef Q_OS_UNIX
// A program holds a lock on its folder of played copies (flock on the
// folder itself) for as long as it runs, and puts this mark inside once it
// holds it. A folder with the mark whose lock can be taken has lost its
// program; one without the mark is being made, or is not of this kind.
const char* const ZnakKataloguKopii = ".w-uzyciu";

// "mirovalplus-" and six letters or digits, as QTemporaryDir names a folder
// of played copies.
bool NazwaKataloguKopii(const char* nazwa) {
    static const char przedrostek[] = "mirovalplus-";
    if (std::strncmp(nazwa, przedrostek, sizeof przedrostek - 1) != 0)
        return false;
    const char* reszta = nazwa + sizeof przedrostek - 1;
    for (int i = 0; i < 6; ++i) {
        const char c = reszta[i]; // the name's end stops the loop too
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return reszta[6] == '\0';
}

// The names in a folder opened as `katalog`, but "." and "..".
std::vector<std::string> NazwyW(int katalog) {
    std::vector<std::string> nazwy;
    const int kopia = ::fcntl(katalog, F_DUPFD_CLOEXEC, 0);
    DIR* lista = kopia >= 0 ? ::fdopendir(kopia) : nullptr;
    if (!lista) {
        if (kopia >= 0)
            ::close(kopia);
        return nazwy;
    }
    ::rewinddir(lista);
    while (const dirent* e = ::readdir(lista))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            nazwy.emplace_back(e->d_name);
    ::closedir(lista);
    return nazwy;
}

// Removes the folders of played copies in `temp` that programs of this user
// left when they were killed: only folders (never through a link) of this
// user, named as such a folder is, with the mark, and whose lock no running
// program holds. Their files go (a link among them is removed, not
// followed); a folder inside is left, and so is the folder around it.
void UsunPozostawioneKatalogiKopii(const QString& temp) {
    const int folder =
        ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    for (const std::string& nazwa : NazwyW(folder)) {
        if (!NazwaKataloguKopii(nazwa.c_str()))
            continue;
        const int k =
            ::openat(folder, nazwa.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (k < 0)
            continue;
        struct stat st {};
        struct stat znak {};
        if (::fstat(k, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
            ::flock(k, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(k, ZnakKataloguKopii, &znak, AT_SYMLINK_NOFOLLOW) == 0) {
            bool wszystkie = true;
            for (const std::string& plik : NazwyW(k))
                if (plik != ZnakKataloguKopii && ::unlinkat(k, plik.c_str(), 0) != 0)
                    wszystkie = false;
            if (wszystkie && ::unlinkat(k, ZnakKataloguKopii, 0) == 0)
                ::unlinkat(folder, nazwa.c_str(), AT_REMOVEDIR);
        }
        ::close(k); // and its lock with it
    }
    ::close(folder);
}

// Locks the folder just made for this program's played copies, and marks it
// as locked; the descriptor that holds the lock, or -1.
int ZablokujKatalogKopii(const QString& sciezka) {
    const int k = ::open(QFile::encodeName(sciezka).constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (k < 0)
        return -1;
    // A cleaner of another program may hold it for a moment, seeing no mark.
    if (::flock(k, LOCK_EX) != 0) {
        ::close(k);
        return -1;
    }
    const int znak =
        ::openat(k, ZnakKataloguKopii, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (znak >= 0)
        ::close(znak);
    return k;
}
#endif

bool Blad(QString* powod, const QString& tekst) {
    if (powod)
        *powod = tekst;
    return false;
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

QString ProgramObok(const QString& folder, const QString& nazwa, const QString& wDrzewie) {
    for (const QString& kandydat :
         {folder + u'/' + nazwa, folder + QStringLiteral("/../") + wDrzewie + u'/' + nazwa}) {
        const QFileInfo info(kandydat);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return {};
}

QString Sciezka(const QString& katalog, const QString& nazwa) {
    if (katalog.endsWith(QDir::separator()))
        return katalog + nazwa;
    return katalog + QDir::separator() + nazwa;
}

QString OpisBleduPliku(int bladPliku) {
    switch (QFileDevice::FileError(bladPliku)) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::PermissionsError:
        return QStringLiteral("brak uprawnień");
    case QFileDevice::ReadError:
        return QStringLiteral("nie udało się odczytać pliku");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("nie udało się zapisać (może brak miejsca na dysku)");
    case QFileDevice::OpenError:
        return QStringLiteral("nie można otworzyć pliku");
    case QFileDevice::RenameError:
        return QStringLiteral("nie można zastąpić starego pliku nowym");
    default:
        return QStringLiteral("błąd dysku");
    }
}

QString OpisBleduSystemu(int numer) {
    switch (numer) {
    case ENOSPC:
        return QStringLiteral("brak miejsca na dysku");
    case EDQUOT:
        return QStringLiteral("wyczerpany przydział miejsca na dysku");
    case EFBIG:
        return QStringLiteral("plik jest za duży dla tego dysku");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień do zapisu");
    case EROFS:
        return QStringLiteral("dysk jest tylko do odczytu");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("folder nie istnieje");
    case EIO:
        return QStringLiteral("błąd odczytu albo zapisu na dysku");
    case EISDIR:
        return QStringLiteral("w tym miejscu jest folder");
    default:
        return QStringLiteral("błąd systemu nr %1").arg(numer);
    }
}

bool ZapiszCalyPlik(const QString& cel, const QByteArray& dane, QString* powod,
                    RodzajZapisu rodzaj) {
#ifdef Q_OS_UNIX
    const QFileInfo info(cel);
    const QByteArray folder = QFile::encodeName(info.path());
    // A new name beside the target, hidden, made only if nothing stands there.
    QByteArray nowy;
    int fd = -1;
    for (int proba = 0; fd < 0 && proba < 100; ++proba) {
        nowy = folder + "/.mirovalplus-zapis-" +
               QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(nowy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    rodzaj == RodzajZapisu::Kopia ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return Blad(powod, OpisBleduSystemu(errno));
    }
    if (fd < 0)
        return Blad(powod, OpisBleduSystemu(EEXIST));
    const auto porzuc = [&](int numer) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(nowy.constData());
        return Blad(powod, OpisBleduSystemu(numer));
    };
    const char* p = dane.constData();
    qsizetype zostalo = dane.size();
    while (zostalo > 0) {
        const ssize_t n = ::write(fd, p, size_t(zostalo));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return porzuc(n < 0 ? errno : ENOSPC);
        p += n;
        zostalo -= n;
    }
    // Some file systems say the disk is full only when the data reaches it.
    if (rodzaj == RodzajZapisu::Trwaly && ::fsync(fd) != 0 && errno != EINVAL)
        return porzuc(errno);
    const int zamkniecie = ::close(fd);
    fd = -1;
    if (zamkniecie != 0 && errno != EINTR)
        return porzuc(errno);
    if (::rename(nowy.constData(), QFile::encodeName(cel).constData()) != 0)
        return porzuc(errno);
    return true;
#else
    QSaveFile zapis(cel);
    if (!zapis.open(QIODevice::WriteOnly) || zapis.write(dane) != dane.size() || !zapis.commit())
        return Blad(powod, OpisBleduPliku(zapis.error()));
    (void)rodzaj;
    return true;
#endif
}

bool KopiujPlik(const QString& zrodlo, const QString& cel) {
    QByteArray dane;
    return !cel.isEmpty() && CzytajZwyklyPlik(zrodlo, dane) &&
           ZapiszCalyPlik(cel, dane, nullptr, RodzajZapisu::Kopia);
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

QString KatalogKopiiW(const QString& temp) {
    if (temp.isEmpty())
        return {};
    // One folder for each temporary folder used (TEMP may change while the
    // program runs), kept until the process ends, and locked meanwhile. A
    // process forked from this one makes its own.
    struct Katalog {
        std::unique_ptr<QTemporaryDir> folder;
        int blokada = -1;
        void zwolnij() {
#ifdef Q_OS_UNIX
            if (blokada >= 0)
                ::close(blokada);
#endif
            blokada = -1;
        }
    };
    struct Katalogi {
        qint64 proces = 0;
        std::map<QString, Katalog> wedlugTemp;
    };
    static QMutex zamek;
    static Katalogi katalogi;
    const QMutexLocker blokada(&zamek);
    if (katalogi.proces != QCoreApplication::applicationPid()) {
        for (auto& [_, katalog] : katalogi.wedlugTemp) {
            katalog.folder->setAutoRemove(false); // the parent's, not ours to remove
            katalog.zwolnij();                    // the parent keeps its lock
        }
        katalogi.wedlugTemp.clear();
        katalogi.proces = QCoreApplication::applicationPid();
    }
#ifdef Q_OS_UNIX
    // The first use of this folder: what killed programs left there goes.
    if (!katalogi.wedlugTemp.count(temp))
        UsunPozostawioneKatalogiKopii(temp);
#endif
    Katalog& katalog = katalogi.wedlugTemp[temp];
    if (katalog.folder && katalog.folder->isValid() && !QFileInfo(katalog.folder->path()).isDir())
        katalog.folder->setAutoRemove(false); // taken away: what stands there now is not ours
    if (!katalog.folder || !katalog.folder->isValid() ||
        !QFileInfo(katalog.folder->path()).isDir()) {
        katalog.zwolnij();
        katalog.folder =
            std::make_unique<QTemporaryDir>(Sciezka(temp, QStringLiteral("mirovalplus-XXXXXX")));
#ifdef Q_OS_UNIX
        if (katalog.folder->isValid())
            katalog.blokada = ZablokujKatalogKopii(katalog.folder->path());
#endif
    }
    return katalog.folder->isValid() ? katalog.folder->path() : QString();
}

QString KopiaDoOdtworzenia(const QString& nagranie) {
    const QString temp = KatalogTymczasowy();
    if (const QString k = KatalogKopiiW(temp);
        !k.isEmpty() && KopiujPlik(nagranie, Sciezka(k, NazwaPlikuKopii)))
        return Sciezka(k, NazwaPlikuKopii);
    const QString prywatny = PrywatnyKatalogTymczasowy();
    if (prywatny != temp)
        if (const QString k = KatalogKopiiW(prywatny);
            !k.isEmpty() && KopiujPlik(nagranie, Sciezka(k, NazwaPlikuKopii)))
            return Sciezka(k, NazwaPlikuKopii);
    return nagranie;
}
