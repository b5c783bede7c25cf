// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "u_pudlo.h"

#include "platform/sound.h"
#include "platform/timer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// A folder that only this user can enter: created with mode 0700, or found
// already so, owned by the user and not a link.
bool PrywatnyKatalog(const QString& sciezka) {
    const QByteArray p = QFile::encodeName(sciezka);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

QString PrywatnyKatalogTymczasowy() {
    // Checked at every use: a cleaner may have removed the folder meanwhile.
    const QString staly =
        Sciezka(QDir::tempPath(), QStringLiteral("mirovalplus-%1").arg(::getuid()));
    if (PrywatnyKatalog(staly))
        return staly;
    // Someone else holds that name: take a fresh one, which QTemporaryDir makes 0700.
    static const QString zapasowy = [] {
        QTemporaryDir nowy(Sciezka(QDir::tempPath(), QStringLiteral("mirovalplus-XXXXXX")));
        nowy.setAutoRemove(false);
        return nowy.isValid() ? nowy.path() : QString();
    }();
    return zapasowy;
}
#else
// Elsewhere the user's temporary folder is already the user's own.
QString PrywatnyKatalogTymczasowy() {
    return QDir::tempPath();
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

QString KatalogTymczasowy() {
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? PrywatnyKatalogTymczasowy() : temp;
}

QString Sciezka(const QString& katalog, const QString& nazwa) {
    if (katalog.endsWith(QDir::separator()))
        return katalog + nazwa;
    return katalog + QDir::separator() + nazwa;
}

bool KopiujPlik(const QString& zrodlo, const QString& cel) {
    QFile wejscie(zrodlo);
    if (zrodlo.isEmpty() || cel.isEmpty() || !wejscie.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dane = wejscie.readAll();
    if (wejscie.error() != QFileDevice::NoError)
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

TMediaPlayerSki::TMediaPlayerSki(SoundService& dzwiek, Timer& timerOpozniacz)
    : m_dzwiek(dzwiek)
    , m_timerOpozniacz(timerOpozniacz) {}

void TMediaPlayerSki::Graj() {
    if (ZOpoznieniem) {
        m_timerOpozniacz.setEnabled(true);
        return;
    }
    GrajTeraz();
}

void TMediaPlayerSki::GrajTeraz() {
    // With no temporary folder to be had there is no copy to play.
    const QString katalog = KatalogTymczasowy();
    NazwaKopii = katalog.isEmpty() ? QString() : Sciezka(katalog, NazwaPlikuKopii);
    const bool zagrano = KopiujPlik(NazwaPliku, NazwaKopii) && m_dzwiek.playAsync(NazwaKopii);
    if (!zagrano)
        m_dzwiek.beep();
    m_timerOpozniacz.setEnabled(false);
}
