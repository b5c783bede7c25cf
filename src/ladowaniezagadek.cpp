// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ladowaniezagadek.h"

#include "pliki.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the puzzle module's library, compares it with the size and SHA-256 in its description
// file, and loads it through the same descriptor. The check can run early on its own thread:
// SprawdzModulZawczasu stores a future in Zawczasu and Sprawdz takes its result once, both under
// MutexZawczasu. ZagadkiZModulu returns the function that ties these together, keeps the entry
// point found by dlsym and builds windows with it. The descriptor passes from
// OtworzSprawdzonyModul to ZaladujZDeskryptora, which closes it; a refused file is closed in
// Odmowa.
int Odmowa(int fd, QString* powod, const QString& tekst) {
    if (fd >= 0)
        ::close(fd);
    if (powod)
        *powod = tekst;
    return -1;
}

} // namespace

int OtworzSprawdzonyModul(const QString& sciezka, QString* powod) {
    QByteArray opis;
    if (!CzytajZwyklyPlik(sciezka + QLatin1String(RozszerzenieOpisuModulu), opis))
        return Odmowa(-1, powod,
                      QStringLiteral("its description %1%2 cannot be read")
                          .arg(sciezka, QLatin1String(RozszerzenieOpisuModulu)));
    // Exactly two fields must come out: 4096, one space and 64 hex digits pass, while two spaces
    // between them give three fields and a refusal.
    const QList<QByteArray> pola = opis.trimmed().split(' ');
    bool liczba = false;
    const qint64 rozmiar = pola.size() == 2 ? pola[0].toLongLong(&liczba) : -1;
    const QByteArray skrot = pola.size() == 2 ? QByteArray::fromHex(pola[1]) : QByteArray();
    if (!liczba || rozmiar <= 0 || skrot.size() != 32)
        return Odmowa(-1, powod, QStringLiteral("its description is damaged"));

    // Without waiting: opening a pipe for reading waits for a writer.
    const int fd = ::open(QFile::encodeName(sciezka).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Odmowa(fd, powod, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Odmowa(fd, powod, QStringLiteral("it is not a regular file"));
    if (st.st_size != rozmiar)
        return Odmowa(fd, powod,
                      QStringLiteral("it has %1 bytes, not %2").arg(st.st_size).arg(rozmiar));
    QCryptographicHash sha(QCryptographicHash::Sha256);
    QByteArray bufor(256 * 1024, Qt::Uninitialized);
    qint64 przeczytane = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bufor.data(), size_t(bufor.size()));
        if (n < 0 && errno == EINTR)
            continue;
        // The errno text is built as an argument, before Odmowa closes fd, so close cannot change
        // it.
        if (n < 0)
            return Odmowa(fd, powod, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        sha.addData(QByteArrayView(bufor.constData(), n));
        przeczytane += n;
    }
    // The size is compared again with the bytes really read, as the file may have grown or shrunk
    // since fstat.
    if (przeczytane != rozmiar || sha.result() != skrot)
        return Odmowa(fd, powod, QStringLiteral("its contents are not the ones the build made"));
    return fd;
}

namespace {

void* ZaladujZDeskryptora(int fd, QString* powod) {
    if (fd < 0)
        return nullptr;
    // Loaded through the descriptor: the file loaded is the one checked, even
    // if another took its name meanwhile.
    const QByteArray przez = "/proc/self/fd/" + QByteArray::number(fd);
    // RTLD_NOW resolves the module's functions here, so a missing one makes dlopen fail instead of
    // ending the program at a later call.
    void* uchwyt = ::dlopen(przez.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!uchwyt && powod)
        *powod = QString::fromLocal8Bit(::dlerror());
    ::close(fd);
    return uchwyt;
}

QString SciezkaModulu() {
    // Beside the program in the same layout in the build and once
    // installed: the program in bin/, the module in the library folder.
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" MIROVAL_KATALOG_MODULOW "/mirovalplus-zagadki.so");
}

struct Sprawdzenie {
    int fd = -1;
    QString powod;
};

std::mutex MutexZawczasu;
std::optional<std::future<Sprawdzenie>> Zawczasu;

// The check begun beforehand, once; otherwise the module is checked now.
Sprawdzenie Sprawdz(const QString& sciezka) {
    {
        std::lock_guard l(MutexZawczasu);
        // get empties the future, so valid is false from then on and a later call checks the
        // module anew. The lock is held while get waits for the thread, so another caller waits
        // too.
        if (Zawczasu && Zawczasu->valid())
            return Zawczasu->get();
    }
    Sprawdzenie s;
    s.fd = OtworzSprawdzonyModul(sciezka, &s.powod);
    return s;
}

} // namespace

void* ZaladujSprawdzonyModul(const QString& sciezka, QString* powod) {
    return ZaladujZDeskryptora(OtworzSprawdzonyModul(sciezka, powod), powod);
}

void SprawdzModulZawczasu() {
    std::lock_guard l(MutexZawczasu);
    // Zawczasu stays engaged even after its future has been taken, so the early check is not
    // started a second time.
    if (Zawczasu)
        return;
    // The capture works out the path on the calling thread; the new thread uses its own copy.
    Zawczasu = std::async(std::launch::async, [sciezka = SciezkaModulu()] {
        Sprawdzenie s;
        s.fd = OtworzSprawdzonyModul(sciezka, &s.powod);
        return s;
    });
}

TworzenieOknaZagadek ZagadkiZModulu() {
    return [](const Platform& platform, QWidget* rodzic, QString* blad) -> OknoZagadek* {
        // A module that could not be loaded is tried again at the next call.
        static FunkcjaTworzacaZagadki utworz = nullptr;
        if (!utworz) {
            const QString sciezka = SciezkaModulu();
            Sprawdzenie sprawdzenie = Sprawdz(sciezka);
            QString powod = sprawdzenie.powod;
            // powod starts as the check's reason and keeps it when fd is -1; only a failed dlopen
            // or dlsym overwrites it.
            if (void* modul = ZaladujZDeskryptora(sprawdzenie.fd, &powod)) {
                // The handle is not closed afterwards, because utworz points into the module's
                // code.
                utworz =
                    reinterpret_cast<FunkcjaTworzacaZagadki>(::dlsym(modul, FunkcjaModuluZagadek));
                if (!utworz)
                    powod = QString::fromLocal8Bit(::dlerror());
            }
            if (!utworz) {
                qWarning("mirovalplus: the puzzle module cannot be loaded: %s: %s",
                         qUtf8Printable(sciezka), qUtf8Printable(powod));
                if (blad)
                    *blad = QStringLiteral("Nie można otworzyć zagadek: brakuje części programu "
                                           "(modułu zagadek) albo jest uszkodzona. Zainstaluj "
                                           "program MirovalPlus ponownie.");
                return nullptr;
            }
        }
        return utworz(platform, rodzic);
    };
}
