// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "archiwum.h"

#include "glosy.h"

#include "pliki.h"
#include "zasoby.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <memory>

namespace bank {

namespace {

// Packs a word bank's folder into a .zip and unpacks such a .zip into an empty or new folder, with
// libarchive handling the format. Export first lists the paths, then writes them through a
// QSaveFile, so the target changes only at the final commit. Import streams the wanted entries
// into numbered files in a temporary folder inside the target, decides from the complete list of
// names what belongs to the bank, and only then renames things into place. Both directions report
// through WynikArchiwum: blad carries the refusal, pominiete the items left out of a bank that
// still went through.
const QStringList Foldery{Zasoby, Sylaby, Sylabizacja};

// Only blad is filled in, so notes about skipped files gathered before a refusal do not reach the
// caller.
WynikArchiwum Odmowa(const QString& tekst) {
    WynikArchiwum w;
    w.blad = tekst;
    return w;
}

// archive_write_free closes an archive that is still open, which can call DoPliku once more. The
// Wyjscie it writes to must therefore outlive the pointer that uses this deleter.
struct ZwolnijZapis {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct ZwolnijOdczyt {
    void operator()(archive* a) const { archive_read_free(a); }
};
// For entries made with archive_entry_new only. The entry that archive_read_next_header hands out
// belongs to the archive and must not be freed here.
struct ZwolnijWpis {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// Where the archive's bytes go. libarchive is told that every write went
// well, and the first one that did not is kept here and looked at after each
// entry: a write refused to libarchive puts it in a state where it never
// ends the entry's compressor, and zlib's quarter of a megabyte would be
// lost at every export to a full disk.
struct Wyjscie {
    QSaveFile& plik;
    bool blad = false;
};

// Reports ile as written whatever happened. After the first failure further blocks are dropped
// without touching the file, so blad is the one sign of a lost byte and callers must look at it
// beside libarchive's own results.
la_ssize_t DoPliku(archive*, void* dokad, const void* bufor, size_t ile) {
    auto* wyjscie = static_cast<Wyjscie*>(dokad);
    if (!wyjscie->blad &&
        wyjscie->plik.write(static_cast<const char*>(bufor), qint64(ile)) != qint64(ile))
        wyjscie->blad = true;
    return la_ssize_t(ile);
}

// What libarchive says went wrong, for the end of a parent's message.
QString Powod(archive* a) {
    // The string is null when libarchive recorded no error. The result is then empty, so a message
    // can append it without asking.
    const char* tekst = archive_error_string(a);
    return tekst ? QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(tekst)) : QString();
}

// Mac and Windows leave these in archives they make; nobody misses them.
bool Smiec(const QString& czesc) {
    // Judges one part of a path, not the whole, so a file inside a hidden folder is caught by the
    // folder's name. The two Windows names match in any case: "THUMBS.DB" counts too.
    return czesc.startsWith(u'.') || czesc == QLatin1String("__MACOSX") ||
           czesc.compare(QLatin1String("Thumbs.db"), Qt::CaseInsensitive) == 0 ||
           czesc.compare(QLatin1String("desktop.ini"), Qt::CaseInsensitive) == 0;
}

// The folders that do not exist yet on the way to `katalog`, from it up to
// the first that does.
QStringList NoweFoldery(const QString& katalog) {
    // Deepest first: for /a/b/c where only /a exists the list is /a/b/c, /a/b. Removing the
    // folders again with rmdir relies on this order, as a parent is empty only after its child has
    // gone.
    QStringList nowe;
    QString f = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    // exists() follows links and says false for a dangling one, so the link itself is asked about
    // too. Something already stands there, and it must not be listed as a folder to make and later
    // remove.
    while (!QFileInfo::exists(f) && !QFileInfo(f).isSymLink()) {
        nowe << f;
        const QString wyzej = QFileInfo(f).path();
        // The root is its own parent; without this stop a missing drive would loop for ever.
        if (wyzej == f)
            break;
        f = wyzej;
    }
    return nowe;
}

// Renames within one folder tree with the system's own call: Qt's rename
// would copy what cannot be renamed, and says on stderr why a name failed.
bool Przenies(const QString& z, const QString& dokad) {
    // The system call cannot cross file systems. It works here because the unpacking folder is
    // made inside the target folder.
    return ::rename(QFile::encodeName(z).constData(), QFile::encodeName(dokad).constData()) == 0;
}

bool PustyFolder(const QString& katalog) {
    // Hidden and system entries count as content, so a folder holding only a dot file is not
    // empty. A folder that does not exist would look empty as well, which is why callers ask for
    // existence first.
    return QDir(katalog)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
}

// One file of the archive read so far: where it lies in the archive and the
// numbered file in the unpacking folder that holds its bytes.
struct Rozpakowany {
    // The path split at "/", with "." and empty parts already dropped; a folder wrapped around the
    // whole bank is taken off later. nazwaWArchiwum keeps the name as the archive spelled it, for
    // messages.
    QStringList czesci;
    QString nazwaWArchiwum;
    QString plik;
};

} // namespace

// Takes only what lies directly in the three folders, plus the voices' file. Things that do not
// belong are noted in pominiete and do not stop the export, but a listed file that cannot be read
// does. The checks of the bank come before plikZip is opened, so a refused bank leaves an older
// file untouched.
WynikArchiwum ZapiszBankDoPliku(const QString& katalog, const QString& plikZip) {
    const QDir dir(katalog);
    if (!QFileInfo(dir.filePath(Zasoby)).isDir())
        return Odmowa(QStringLiteral("Folder %1 nie jest bankiem wyrazów: nie ma w nim folderu "
                                     "Zasoby.")
                          .arg(QDir::toNativeSeparators(katalog)));
    WynikArchiwum wynik;
    QStringList foldery, pliki;
    for (const QString& folder : Foldery) {
        const QFileInfo info(dir.filePath(folder));
        // A missing folder is no error and leaves no note; whether the bank has any picture is
        // tested after the loop.
        if (!info.exists())
            continue;
        // isDir() follows links, so a link to a folder has to be asked about separately, or files
        // from elsewhere would be packed as the bank's.
        if (info.isSymLink() || !info.isDir()) {
            wynik.pominiete << folder + QStringLiteral(": to nie jest zwykły folder");
            continue;
        }
        foldery << folder;
        // One level only: a subfolder appears here as an entry and ends up in pominiete. Sorting
        // by name keeps the order of entries the same from one export to the next.
        const QFileInfoList wpisy = QDir(info.filePath())
                                        .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot,
                                                       QDir::Name);
        for (const QFileInfo& w : wpisy) {
            const QString sciezka = folder + u'/' + w.fileName();
            // Hidden files are the editor's own leftovers, and the copy of
            // the word played last the program's: never the bank's.
            if (w.fileName().startsWith(u'.') ||
                (folder == Zasoby && w.fileName() == NazwaPlikuKopii))
                continue;
            // Asked before the test for an ordinary file so that a link gets its own reason in the
            // note.
            if (w.isSymLink())
                wynik.pominiete << sciezka + QStringLiteral(": skrót (link), nie plik");
            else if (!JestZwyklymPlikiem(w.filePath()) || !BezpiecznaNazwa(w.fileName()))
                wynik.pominiete << sciezka + QStringLiteral(": to nie jest plik banku");
            else
                pliki << sciezka;
        }
    }

    // A bank without a picture would be refused by every import: nothing to send.
    if (std::none_of(pliki.cbegin(), pliki.cend(), [](const QString& p) {
            // The extension matches in any case, the folder exactly: "Zasoby/kot.JPG" counts as a
            // word, "Sylaby/kot.jpg" does not.
            return p.startsWith(Zasoby + u'/') &&
                   p.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        }))
        return Odmowa(QStringLiteral("W banku %1 nie ma jeszcze żadnego wyrazu (obrazka .jpg w "
                                     "folderze Zasoby): nie ma czego zapisać.")
                          .arg(QDir::toNativeSeparators(katalog)));

    // Whose voice each recording is travels with the recordings.
    if (const QFileInfo glosy(dir.filePath(PlikGlosow));
        !glosy.isSymLink() && JestZwyklymPlikiem(glosy.filePath()))
        pliki << PlikGlosow;

    // QSaveFile writes to a temporary file and puts it in place of plikZip only at commit(). Each
    // return before that leaves an earlier export as it was.
    QSaveFile wyjscie(plikZip);
    if (!wyjscie.open(QIODevice::WriteOnly))
        return Odmowa(QStringLiteral("Nie można zapisać pliku %1: %2.")
                          .arg(QDir::toNativeSeparators(plikZip), OpisBleduPliku(wyjscie.error())));
    // Must be declared before the archive pointer, and so destroyed after it: freeing an
    // unfinished archive may still write through this object.
    Wyjscie dokad{wyjscie};
    std::unique_ptr<archive, ZwolnijZapis> a(archive_write_new());
    // The header charset stores names as UTF-8, so Polish letters do not depend on the computer's
    // locale. A last block of 1 byte stops libarchive from padding the end of the file.
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_options(a.get(), "zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK ||
        archive_write_open(a.get(), &dokad, nullptr, DoPliku, nullptr) != ARCHIVE_OK) {
        const QString powod = Powod(a.get());
        wyjscie.cancelWriting();
        return Odmowa(QStringLiteral("Nie można zacząć pliku .zip%1.").arg(powod));
    }

    const auto nieUdalo = [&](const QString& sciezka) {
        // The file's error comes first because libarchive was told that each write succeeded and
        // knows nothing of a full disk. It has to be read before cancelWriting(), which sets an
        // error of its own.
        const QString powod = wyjscie.error() != QFileDevice::NoError
                                  ? QStringLiteral(": ") + OpisBleduPliku(wyjscie.error())
                                  : Powod(a.get());
        // From here the QSaveFile refuses more bytes, so whatever libarchive writes while being
        // freed is dropped.
        wyjscie.cancelWriting();
        return Odmowa(QStringLiteral("Nie udało się zapisać banku do pliku %1 (przy %2)%3. "
                                     "Niczego nie zapisano.")
                          .arg(QDir::toNativeSeparators(plikZip), sciezka, powod));
    };
    for (const QString& folder : std::as_const(foldery)) {
        std::unique_ptr<archive_entry, ZwolnijWpis> e(archive_entry_new());
        // The slash at the end marks a folder in a .zip.
        archive_entry_set_pathname_utf8(e.get(), (folder + u'/').toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFDIR);
        archive_entry_set_perm(e.get(), 0755);
        archive_entry_set_mtime(
            e.get(), QFileInfo(dir.filePath(folder)).lastModified().toSecsSinceEpoch(), 0);
        // libarchive gathers bytes into blocks before calling DoPliku, so blad may stem from an
        // earlier entry. The path in the message is where the failure was noticed.
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK || dokad.blad)
            return nieUdalo(folder);
    }
    for (const QString& sciezka : std::as_const(pliki)) {
        // The whole file is read before its header is written, so the size declared there is that
        // of the very bytes that follow, even if the file changed since it was listed.
        QByteArray dane;
        if (!CzytajZwyklyPlik(dir.filePath(sciezka), dane)) {
            wyjscie.cancelWriting();
            return Odmowa(
                QStringLiteral("Nie można odczytać %1. Niczego nie zapisano.").arg(sciezka));
        }
        std::unique_ptr<archive_entry, ZwolnijWpis> e(archive_entry_new());
        archive_entry_set_pathname_utf8(e.get(), sciezka.toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), dane.size());
        archive_entry_set_mtime(
            e.get(), QFileInfo(dir.filePath(sciezka)).lastModified().toSecsSinceEpoch(), 0);
        // The order is fixed: header, data, end of entry. archive_write_data returns a count of
        // bytes, not ARCHIVE_OK, hence the comparison with the size; blad is looked at last, after
        // all three had a chance to write.
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK ||
            archive_write_data(a.get(), dane.constData(), size_t(dane.size())) != dane.size() ||
            archive_write_finish_entry(a.get()) != ARCHIVE_OK || dokad.blad)
            return nieUdalo(sciezka);
    }
    // Closing writes the .zip's central directory, without which the file cannot be read normally.
    // It has to succeed before commit().
    if (archive_write_close(a.get()) != ARCHIVE_OK || dokad.blad)
        return nieUdalo(QStringLiteral("końcu pliku"));
    if (!wyjscie.commit())
        return Odmowa(QStringLiteral("Nie udało się zapisać banku do pliku %1: %2. Niczego nie "
                                     "zapisano.")
                          .arg(QDir::toNativeSeparators(plikZip), OpisBleduPliku(wyjscie.error())));
    wynik.udalo = true;
    // Counts files, with the voices' file if there is one, but not the folder entries.
    wynik.pliki = pliki.size();
    return wynik;
}

// Works in stages: check the target, unpack under numbered names, sort the names out, move into
// place. Once folders may have been made, each refusal must go through odmowa (or zla and dwaRazy,
// which call it), as a plain Odmowa would leave the new folders behind.
WynikArchiwum OtworzBankZPliku(const QString& plikZip, const QString& katalog) {
    const QString nazwaPliku = QFileInfo(plikZip).fileName();
    if (!JestZwyklymPlikiem(plikZip))
        return Odmowa(QStringLiteral("%1 nie jest plikiem banku (.zip).")
                          .arg(QDir::toNativeSeparators(plikZip)));
    const QFileInfo cel(katalog);
    // isSymLink() adds the dangling link, for which exists() is false. A link to a real folder
    // passes, since isDir() follows it.
    if ((cel.exists() || cel.isSymLink()) && !cel.isDir())
        return Odmowa(QStringLiteral("%1 to plik, a nie folder. Bank z pliku rozpakowuje się do "
                                     "pustego albo nowego folderu.")
                          .arg(QDir::toNativeSeparators(katalog)));
    if (cel.exists() && !PustyFolder(katalog))
        return Odmowa(QStringLiteral("Folder %1 nie jest pusty. Bank z pliku rozpakowuje się do "
                                     "pustego albo nowego folderu, żeby niczego w nim nie "
                                     "zastąpić.")
                          .arg(QDir::toNativeSeparators(katalog)));

    // Declared before the archive pointer because libarchive reads through this file's descriptor
    // and does not own it; the file must stay open until the archive is freed.
    QFile zip;
    if (!OtworzZwyklyPlik(plikZip, zip))
        return Odmowa(QStringLiteral("Nie można otworzyć pliku %1.").arg(nazwaPliku));

    // The folders made here, the target first and its new parents after it,
    // go again with a refusal.
    const QStringList nowe = NoweFoldery(katalog);
    // rmdir removes empty folders only, so it fails harmlessly on one that was never made or that
    // has gained other content meanwhile.
    const auto usunNowe = [&] {
        for (const QString& f : nowe)
            QDir().rmdir(f);
    };
    if (!nowe.isEmpty() && !QDir().mkpath(katalog)) {
        usunNowe();
        return Odmowa(QStringLiteral("Nie można utworzyć folderu %1 (brak uprawnień, za długa "
                                     "nazwa albo w tym miejscu jest plik).")
                          .arg(QDir::toNativeSeparators(katalog)));
    }
    // Whatever happens below, a refusal leaves no trace: the unpacking
    // folder goes with `tymczasowy`, and the folders made here go too.
    auto tymczasowy = std::make_unique<QTemporaryDir>(
        QDir(katalog).filePath(QStringLiteral(".mirovalplus-rozpakowanie-XXXXXX")));
    // The unpacking folder must go first: it lies inside the target, and rmdir cannot remove a
    // target that still holds it.
    const auto odmowa = [&](const QString& tekst) {
        tymczasowy.reset();
        usunNowe();
        return Odmowa(tekst);
    };
    if (!tymczasowy->isValid()) {
        return odmowa(QStringLiteral("Nie można pisać w folderze %1 (brak uprawnień?).")
                          .arg(QDir::toNativeSeparators(katalog)));
    }

    // Zip is the one format switched on, so an archive of another kind is refused like a damaged
    // file.
    std::unique_ptr<archive, ZwolnijOdczyt> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    const int otwarte = archive_read_open_fd(a.get(), zip.handle(), 64 * 1024);
    const QString uszkodzony =
        QStringLiteral("Plik %1 jest uszkodzony albo nie jest plikiem .zip").arg(nazwaPliku);
    if (otwarte != ARCHIVE_OK) {
        // The reason is copied out before the archive that holds it is freed.
        const QString tekst = uszkodzony + Powod(a.get()) + u'.';
        a.reset();
        return odmowa(tekst);
    }

    WynikArchiwum wynik;
    QList<Rozpakowany> rozpakowane;
    // Counts the bytes unpacked over all entries, while liczba counts entries of each kind,
    // folders and skipped files included.
    qint64 razem = 0;
    int liczba = 0;
    bool zMaca = false;
    QByteArray bufor(64 * 1024, Qt::Uninitialized);
    const QString wBanku = QStringLiteral(" Nic nie zostało rozpakowane.");
    for (;;) {
        archive_entry* e = nullptr;
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        // A warning still yields a usable entry; other results apart from the end of the archive
        // refuse the file.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return odmowa(uszkodzony + Powod(a.get()) + u'.' + wBanku);
        if (++liczba > MaxPlikowArchiwum)
            return odmowa(QStringLiteral("Plik %1 ma więcej niż %2 plików: to nie jest bank "
                                         "wyrazów.")
                              .arg(nazwaPliku)
                              .arg(MaxPlikowArchiwum) +
                          wBanku);
        const char* utf8 = archive_entry_pathname_utf8(e);
        // Null means the stored name could not be turned into UTF-8.
        if (!utf8)
            return odmowa(QStringLiteral("Plik %1 ma nazwę w nieznanym zapisie.").arg(nazwaPliku) +
                          wBanku);
        const QString nazwa = QString::fromUtf8(utf8);
        const auto zla = [&](const QString& powod) {
            return odmowa(QStringLiteral("W pliku %1 jest „%2”: %3. Taki plik może być groźny, "
                                         "więc go nie otwieram.")
                              .arg(nazwaPliku, nazwa, powod) +
                          wBanku);
        };
        const auto typ = archive_entry_filetype(e);
        // A hard link can carry the type of an ordinary file, so the type alone would not show it.
        if (archive_entry_hardlink(e) || archive_entry_symlink(e) || typ == AE_IFLNK)
            return zla(QStringLiteral("to skrót (link) do innego miejsca"));
        if (typ != AE_IFREG && typ != AE_IFDIR)
            return zla(QStringLiteral("to nie jest zwykły plik ani folder"));
        // Windows tools of old wrote "\" between folders.
        QString sciezka = nazwa.normalized(QString::NormalizationForm_C);
        // Has to precede the checks below: "Zasoby\..\x.jpg" shows its ".." as a part only after
        // the backslashes have become "/".
        sciezka.replace(u'\\', u'/');
        // A colon in second place means a Windows drive, as in "C:/bank/kot.jpg".
        if (sciezka.startsWith(u'/') || (sciezka.size() >= 2 && sciezka[1] == u':'))
            return zla(QStringLiteral("ścieżka od korzenia dysku"));
        QStringList czesci;
        for (const QString& c : sciezka.split(u'/', Qt::SkipEmptyParts)) {
            // Refused even where the path would come back inside, as in
            // "Zasoby/../Zasoby/kot.jpg". Parts that are "." or empty are just dropped, so
            // "./Zasoby//kot.jpg" becomes Zasoby, kot.jpg.
            if (c == QLatin1String(".."))
                return zla(QStringLiteral("ścieżka wychodzi poza folder banku"));
            if (std::any_of(c.begin(), c.end(),
                            [](QChar z) { return z.category() == QChar::Other_Control; }))
                return zla(QStringLiteral("nazwa ze znakami sterującymi"));
            if (c != QLatin1String("."))
                czesci << c;
        }
        // An early refusal by the declared size, before a byte is unpacked. Zip entries may come
        // without one; the count in the reading loop covers those.
        if (archive_entry_size_is_set(e) && archive_entry_size(e) > MaxRozmiarPlikuArchiwum)
            return zla(QStringLiteral("plik jest za duży na obrazek albo nagranie"));
        // Folder entries are passed over only after the checks on names, so a folder with a
        // forbidden path still refuses the archive. The bank's folders are made later in any case.
        if (typ == AE_IFDIR || czesci.isEmpty())
            continue;
        // One note stands for the whole tree, which may hold many files; zMaca remembers that it
        // was given. The data of a skipped entry needs no reading, as the next header call passes
        // over it.
        if (czesci.first() == QLatin1String("__MACOSX")) {
            if (!zMaca)
                wynik.pominiete << QStringLiteral("__MACOSX: pliki, które dołożył komputer Mac; "
                                                  "bank ich nie potrzebuje");
            zMaca = true;
            continue;
        }
        if (std::any_of(czesci.begin(), czesci.end(), Smiec)) {
            wynik.pominiete << czesci.join(u'/') + QStringLiteral(": plik ukryty albo systemowy "
                                                                  "(Mac, Windows); bank go nie "
                                                                  "potrzebuje");
            continue;
        }

        // The bytes go to a numbered file: where they belong is known only
        // once every name has been read.
        Rozpakowany plik{czesci, nazwa,
                         tymczasowy->filePath(QStringLiteral("%1.dane").arg(rozpakowane.size()))};
        QFile wyjscie(plik.plik);
        // NewOnly fails rather than overwrite. The number is the length of rozpakowane, which
        // grows only after a file is complete, so names run 0.dane, 1.dane and so on without gaps.
        if (!wyjscie.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return odmowa(
                QStringLiteral("Nie można pisać w folderze %1: %2.")
                    .arg(QDir::toNativeSeparators(katalog), OpisBleduPliku(wyjscie.error())) +
                wBanku);
        qint64 rozmiar = 0;
        for (;;) {
            // Zero ends the entry. Unlike with headers, a warning is negative here and refuses the
            // archive too, since the bytes themselves are in doubt.
            const la_ssize_t n = archive_read_data(a.get(), bufor.data(), size_t(bufor.size()));
            if (n == 0)
                break;
            if (n < 0)
                return odmowa(uszkodzony + Powod(a.get()) + u'.' + wBanku);
            // Both totals are raised and checked before the block is written, so no file passes
            // its limit on disk. Reaching a limit exactly is allowed.
            rozmiar += n;
            razem += n;
            // The sizes an archive declares may lie: the bytes are counted.
            if (rozmiar > MaxRozmiarPlikuArchiwum)
                return zla(QStringLiteral("plik jest za duży na obrazek albo nagranie"));
            if (razem > MaxRozmiarArchiwum)
                return odmowa(QStringLiteral("Plik %1 rozpakowany zająłby ponad 4 GB: to nie jest "
                                             "bank wyrazów.")
                                  .arg(nazwaPliku) +
                              wBanku);
            if (wyjscie.write(bufor.constData(), n) != n)
                return odmowa(QStringLiteral("Nie udało się rozpakować %1: %2.")
                                  .arg(nazwa, OpisBleduPliku(wyjscie.error())) +
                              wBanku);
        }
        // write() may leave bytes in QFile's buffer, so a full disk can show up only here.
        if (!wyjscie.flush())
            return odmowa(QStringLiteral("Nie udało się rozpakować %1: %2.")
                              .arg(nazwa, OpisBleduPliku(wyjscie.error())) +
                          wBanku);
        rozpakowane.append(plik);
    }

    // A bank zipped with its own folder around it.
    const bool wFolderze =
        !rozpakowane.isEmpty() &&
        std::all_of(rozpakowane.begin(), rozpakowane.end(),
                    [&](auto& r) {
                        // Example: "moje/Zasoby/kot.jpg" and "moje/Sylaby/ko.wav" share "moje",
                        // and the first has three parts with Zasoby second, so "moje" is taken
                        // off. A bare "Zasoby/kot.jpg" has two parts and stays as it is. One
                        // visible file beside the wrapping folder is enough to make the answer no;
                        // hidden and Mac files were dropped earlier and do not count.
                        return r.czesci.size() > 1 && r.czesci[0] == rozpakowane[0].czesci[0];
                    }) &&
        std::any_of(rozpakowane.begin(), rozpakowane.end(),
                    [](auto& r) { return r.czesci.size() == 3 && r.czesci[1] == Zasoby; });
    // Holds paths after normalization and without the wrapping folder, so a letter such as "ó"
    // written in two Unicode forms still counts as the same name.
    QSet<QString> nazwy;
    QHash<QString, QString> doPrzeniesienia; // numbered file -> "Zasoby/kot.jpg"
    qsizetype obrazki = 0;
    // A file of the bank, once: the same name twice is refused whole.
    const auto dwaRazy = [&](const QString& sciezka) {
        return odmowa(QStringLiteral("W pliku %1 jest dwa razy „%2”: nie wiadomo, który "
                                     "zachować.")
                          .arg(nazwaPliku, sciezka) +
                      wBanku);
    };
    for (Rozpakowany& r : rozpakowane) {
        // Leaves at least one part, because wFolderze holds only if each path has more than one.
        if (wFolderze)
            r.czesci.removeFirst();
        const QString sciezka = r.czesci.join(u'/');
        if (sciezka == PlikGlosow) {
            if (nazwy.contains(sciezka))
                return dwaRazy(sciezka);
            nazwy.insert(sciezka);
            doPrzeniesienia.insert(r.plik, sciezka);
            continue;
        }
        // Exactly folder and file, spelled as in Foldery: "Sylaby/a/b.wav" and "zasoby/kot.jpg"
        // are both left out with a note.
        if (r.czesci.size() != 2 || !Foldery.contains(r.czesci[0])) {
            wynik.pominiete << sciezka + QStringLiteral(": nie należy do banku");
            continue;
        }
        const QString& folder = r.czesci[0];
        const QString& plik = r.czesci[1];
        // The program's own copy of the word it played last, not the bank's.
        if (folder == Zasoby && plik == NazwaPlikuKopii) {
            wynik.pominiete << sciezka + QStringLiteral(": kopia ostatnio odtworzonego wyrazu, "
                                                        "którą program robi sam");
            continue;
        }
        // Comes after the test of the folder: a forbidden name inside the bank refuses everything,
        // while one outside it has merely been skipped.
        if (!BezpiecznaNazwa(plik))
            return odmowa(QStringLiteral("W pliku %1 jest „%2”: bank nie może mieć pliku o takiej "
                                         "nazwie.")
                              .arg(nazwaPliku, r.nazwaWArchiwum) +
                          wBanku);
        const bool obrazek =
            folder == Zasoby && plik.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        if (obrazek) {
            // An empty reason means the name is accepted as a word's picture.
            if (const QString powod = PowodOdrzucenia(plik); !powod.isEmpty())
                return odmowa(QStringLiteral("W pliku %1 jest obrazek „%2”, którego nazwę program "
                                             "odrzuci: %3.")
                                  .arg(nazwaPliku, r.nazwaWArchiwum, powod) +
                              wBanku);
            ++obrazki;
        } else if (!plik.endsWith(QLatin1String(".wav"))) {
            // Reached by a picture outside Zasoby as well. The ending ".wav" must be in small
            // letters, while ".jpg" may be in any case.
            wynik.pominiete << sciezka + QStringLiteral(": program nie używa takich plików");
            continue;
        }
        // Asked only of files that will be kept, so a skipped file that occurs twice does no harm.
        if (nazwy.contains(sciezka))
            return dwaRazy(sciezka);
        nazwy.insert(sciezka);
        doPrzeniesienia.insert(r.plik, sciezka);
    }
    if (obrazki == 0)
        return odmowa(QStringLiteral("W pliku %1 nie ma żadnego obrazka .jpg w folderze Zasoby: "
                                     "to nie jest bank wyrazów.")
                          .arg(nazwaPliku) +
                      wBanku);

    const QDir tmp(tymczasowy->path());
    // All three are made even if the archive lacks one, so that the final loop can move each
    // without asking. Their names cannot clash with the numbered "0.dane" files beside them.
    for (const QString& folder : Foldery)
        if (!tmp.mkdir(folder))
            return odmowa(QStringLiteral("Nie można pisać w folderze %1.")
                              .arg(QDir::toNativeSeparators(katalog)) +
                          wBanku);
    // The hash gives no fixed order, and none is needed: nazwy has made each destination unique,
    // so no rename lands on another's file.
    for (auto it = doPrzeniesienia.cbegin(); it != doPrzeniesienia.cend(); ++it)
        if (!Przenies(it.key(), tmp.filePath(it.value())))
            return odmowa(QStringLiteral("Nie udało się rozpakować %1.").arg(it.value()) + wBanku);

    // Every check passed: the three folders move into place at once.
    QStringList przeniesione;
    for (const QString& folder : Foldery) {
        if (!Przenies(tmp.filePath(folder), QDir(katalog).filePath(folder))) {
            // Folders already in place go back into the unpacking folder, so that odmowa deletes
            // them with it and leaves the target empty again.
            for (const QString& f : std::as_const(przeniesione))
                Przenies(QDir(katalog).filePath(f), tmp.filePath(f));
            return odmowa(QStringLiteral("Nie udało się przenieść folderu %1 na miejsce w %2.")
                              .arg(folder, QDir::toNativeSeparators(katalog)) +
                          wBanku);
        }
        przeniesione << folder;
    }
    // The folder was empty, so nothing stands where the voices' file goes.
    if (QFileInfo::exists(tmp.filePath(PlikGlosow)))
        QFile::rename(tmp.filePath(PlikGlosow), QDir(katalog).filePath(PlikGlosow));
    // Also deletes the numbered files of skipped entries, which were never moved. Everything to be
    // kept must have left the folder by now.
    tymczasowy.reset();
    // A bank sent without its silence gets one, as a new bank does.
    QString blad;
    // A failure here is only noted: the bank's files are already in place, so the result is still
    // a success.
    if (!UtworzBank(katalog, &blad))
        wynik.pominiete << blad;
    wynik.udalo = true;
    wynik.pliki = doPrzeniesienia.size();
    return wynik;
}

// Only works out a path and creates nothing. A folder that is new or empty is used as it is;
// otherwise the bank gets a subfolder named after the .zip, which meets the demand of
// OtworzBankZPliku for an empty or new target.
QString MiejsceNaBank(const QString& wybrany, const QString& plikZip) {
    const QFileInfo info(wybrany);
    if (!info.exists() || (info.isDir() && PustyFolder(wybrany)))
        return wybrany;
    // Takes off the last extension only: "zwierzeta.2.zip" gives "zwierzeta.2". A file called just
    // ".zip" gives nothing and falls back to "Bank", as does a name that would make a hidden
    // folder.
    QString nazwa = QFileInfo(plikZip).completeBaseName();
    if (nazwa.isEmpty() || nazwa.startsWith(u'.'))
        nazwa = QStringLiteral("Bank");
    QString kandydat = QDir(wybrany).filePath(nazwa);
    // Tries "zwierzeta", then "zwierzeta (2)", "zwierzeta (3)" until one is free. The link test
    // keeps a dangling link from passing as free.
    for (int i = 2; QFileInfo::exists(kandydat) || QFileInfo(kandydat).isSymLink(); ++i)
        kandydat = QDir(wybrany).filePath(QStringLiteral("%1 (%2)").arg(nazwa).arg(i));
    return kandydat;
}

} // namespace bank
