// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "skrot.h"

#include "pliki.h"

#include "platform/core/listaplikow.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <unistd.h>

namespace bank {

namespace {

// Builds, writes, finds and removes a bank's entry in the desktop menu, and starts the program
// directly in the bank's folder. Nothing remembers which entries were written: adding, checking
// and removing each work out the file name again from the bank's absolute path, so they agree only
// while that path stays the same. Adding and starting first refuse a bank without an acceptable
// picture, then an empty program path. Text for the entry passes through two layers of escaping,
// the Exec quoting first and the value escapes over it.
const QString NazwaProgramu = QStringLiteral("mirovalplus");

QString NazwaBanku(const QString& katalog) {
    // Cleaning the path drops a trailing slash, which would otherwise leave the file name empty.
    // The root folder still has no name, so the path itself stands in for it.
    const QString nazwa = QFileInfo(QDir::cleanPath(katalog)).fileName();
    return nazwa.isEmpty() ? katalog : nazwa;
}

// The program starts only with a picture whose name it accepts.
bool BladBezWyrazow(const QString& katalog, QString* blad) {
    // One accepted name is enough. The result is true when there is an error, the reverse of the
    // functions below that return false on failure.
    for (const QString& nazwa :
         PlikiFolderu(QDir(katalog).filePath(Zasoby), QStringLiteral("*.jpg")))
        if (wyrazy::OcenNazwe(nazwa).ocena == wyrazy::Ocena::Poprawna)
            return false;
    Blad(blad, QStringLiteral("W banku nie ma jeszcze żadnego wyrazu, który program pokaże. "
                              "Dodaj wyraz z obrazkiem i spróbuj jeszcze raz."));
    return true;
}

} // namespace

QString SciezkaProgramu(const QString& folderEdytora) {
    return ProgramObok(folderEdytora, NazwaProgramu, QStringLiteral("src"));
}

QString WartoscWpisu(const QString& tekst) {
    QString wynik;
    // Only a space at the very start is escaped, since readers of the format skip blanks after
    // "="; later spaces stay as they are. Escaped line breaks keep a folder's name from starting a
    // new key in the entry.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'\\')
            wynik += QStringLiteral("\\\\");
        else if (c == u'\n')
            wynik += QStringLiteral("\\n");
        else if (c == u'\t')
            wynik += QStringLiteral("\\t");
        else if (c == u'\r')
            wynik += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            wynik += QStringLiteral("\\s");
        else
            wynik += c;
    }
    return wynik;
}

QString ArgumentExec(const QString& argument) {
    QString wynik = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            wynik += u'\\';
        wynik += c;
    }
    wynik += u'"';
    // A single % would start a field code in an Exec line. For example, /gry/50%$a becomes
    // "/gry/50%%\$a" with its quotes, and the value escapes then double that backslash.
    return wynik.replace(u'%', QStringLiteral("%%"));
}

QString TrescWpisu(const QString& katalog, const QString& program) {
    const QString folder = QDir(katalog).absolutePath();
    // All values go into one arg() call, which fills the places in a single pass, so a "%1" inside
    // a folder's name is not taken for a place to fill. TryExec gets the bare path without Exec
    // quoting, because it names a file and not a command line.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=MirovalPlus: %1\n"
                          "Comment=Nauka czytania z wyrazami banku %2\n"
                          "Exec=%3\n"
                          "TryExec=%5\n"
                          "Path=%4\n"
                          "Icon=org.mirovalplus.MirovalPlus\n"
                          "Terminal=false\n"
                          "Categories=Education;Languages;KidsGame;\n")
        .arg(WartoscWpisu(NazwaBanku(folder)), WartoscWpisu(folder),
             WartoscWpisu(ArgumentExec(program)), WartoscWpisu(folder), WartoscWpisu(program));
}

QString FolderMenu() {
    QString dane = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one; otherwise the menu folder would
    // depend on where the editor was started.
    if (dane.isEmpty() || QDir::isRelativePath(dane))
        dane = QDir::homePath() + QStringLiteral("/.local/share");
    return dane + QStringLiteral("/applications");
}

QString PlikWpisu(const QString& katalog) {
    const QString folder = QDir(katalog).absolutePath();
    QString litery;
    // Decomposition turns "ó" into "o" and a mark, and the mark is dropped; "ł" does not
    // decompose, so it is replaced by hand. A run of other characters gives one dash: "Żółte
    // słowa" ends up as "zolte-slowa".
    for (const QChar c : NazwaBanku(folder).normalized(QString::NormalizationForm_KD))
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            litery += c;
        else if (c == u'ł' || c == u'Ł')
            litery += c == u'ł' ? u'l' : u'L';
        else if (!c.isMark() && !litery.endsWith(u'-'))
            litery += u'-';
    // The mark tells apart banks of the same name in different folders. It comes from the absolute
    // path with links left unresolved, so a bank that is moved, or reached through a link, gets
    // another file name.
    const QString znak = QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return QStringLiteral("%1/mirovalplus-bank-%2-%3.desktop")
        .arg(FolderMenu(), litery.left(40).toLower(), znak);
}

QString DodajDoMenu(const QString& katalog, const QString& program, QString* blad) {
    if (BladBezWyrazow(katalog, blad))
        return {};
    if (program.isEmpty()) {
        Blad(blad, QStringLiteral("Nie znaleziono programu mirovalplus obok edytora."));
        return {};
    }
    const QString folder = QDir(katalog).absolutePath();
    // One entry a bank.
    const QString menu = FolderMenu();
    const QString plik = PlikWpisu(folder);
    if (!QDir().mkpath(menu)) {
        Blad(blad, QStringLiteral("Nie można utworzyć folderu %1.").arg(menu));
        return {};
    }
    QString powod;
    if (!ZapiszCalyPlik(plik, TrescWpisu(folder, program).toUtf8(), &powod)) {
        Blad(blad, QStringLiteral("Nie można zapisać %1: %2.").arg(plik, powod));
        return {};
    }
    // Adds the owner's execute bit to the permissions the file already has. The entry is written
    // by then, so its path is returned whether or not the bit could be set.
    QFile::setPermissions(plik, QFile::permissions(plik) | QFile::ExeOwner);
    return plik;
}

bool JestWMenu(const QString& katalog) {
    const QFileInfo wpis(PlikWpisu(katalog));
    // exists() follows links and is false for one whose target is gone; the second test still
    // finds such an entry, so that it can be removed.
    return wpis.exists() || wpis.isSymLink();
}

bool UsunZMenu(const QString& katalog, QString* blad) {
    const QString plik = PlikWpisu(katalog);
    if (!JestWMenu(katalog))
        return Blad(blad, QStringLiteral("Tego banku nie ma w menu programów."));
    // The entry itself, never what a link there points to.
    if (::unlink(QFile::encodeName(plik).constData()) != 0)
        return Blad(blad, QStringLiteral("Nie można usunąć pozycji z menu programów: %1.")
                              .arg(OpisBleduSystemu(errno)));
    return true;
}

bool UruchomProgram(const QString& katalog, const QString& program, QString* blad) {
    if (BladBezWyrazow(katalog, blad))
        return false;
    if (program.isEmpty())
        return Blad(blad, QStringLiteral("Nie znaleziono programu mirovalplus obok edytora."));
    // The program gets no arguments: the working directory alone tells it which bank to use, as
    // the Path key does in the menu entry. Success means only that the process was started.
    if (!QProcess::startDetached(program, {}, katalog))
        return Blad(blad, QStringLiteral("Nie udało się uruchomić programu %1.").arg(program));
    return true;
}

} // namespace bank
