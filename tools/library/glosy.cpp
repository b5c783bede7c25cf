// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "glosy.h"

#include "pliki.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bank {

namespace {

// The first field of a mark's line. Fields are separated by tabs: the word, the size in bytes, the
// recording, and for a copy also the recording it came from, as in "syntezator", "14044",
// "Sylaby/ko.wav". Wiersze writes this form and CzytajGlosy reads it, so the two must change
// together.
const QByteArray SlowoSyntezatora = QByteArrayLiteral("syntezator");
const QByteArray SlowoKopii = QByteArrayLiteral("wyraz");
// The file is small; anything larger is not this file.
constexpr qint64 NajwiekszyPlik = 4 * 1024 * 1024;

// A path of the bank's three folders, as a mark may name it.
bool NagranieBanku(const QString& sciezka) {
    // Exactly one slash is allowed, so "Sylaby/ko.wav" passes while "ko.wav" and "Sylaby/a/ko.wav"
    // do not. The ending is compared with its letter case.
    const QStringList czesci = sciezka.split(u'/');
    return czesci.size() == 2 && QStringList{Zasoby, Sylaby, Sylabizacja}.contains(czesci[0]) &&
           BezpiecznaNazwa(czesci[1]) && czesci[1].endsWith(QLatin1String(".wav"));
}

} // namespace

Glosy CzytajGlosy(const QString& katalog) {
    Glosy glosy;
    const QString sciezka = QDir(katalog).filePath(PlikGlosow);
    QByteArray dane;
    // Too large or unreadable gives no marks at all, which makes every recording count as the
    // parent's, the side on which an error costs no one's voice.
    if (QFileInfo(sciezka).size() > NajwiekszyPlik || !CzytajZwyklyPlik(sciezka, dane))
        return glosy;
    for (const QByteArray& wiersz : dane.split('\n')) {
        if (wiersz.startsWith('#'))
            continue;
        // Trimming also removes the carriage return left by an editor that ends lines the Windows
        // way; it would otherwise stick to the last path.
        const QByteArrayList pola = wiersz.trimmed().split('\t');
        if (pola.size() < 3)
            continue;
        bool liczba = false;
        const qint64 rozmiar = pola[1].toLongLong(&liczba);
        // The same Polish letter can be stored as one character or as a letter with a combining
        // accent. Composing it gives one key for both.
        const QString nagranie =
            QString::fromUtf8(pola[2]).normalized(QString::NormalizationForm_C);
        if (!liczba || rozmiar < 0 || !NagranieBanku(nagranie))
            continue;
        // The number of fields must fit the word exactly. Inserting replaces an earlier mark for
        // the same recording, so the last line wins, which is what lets DopiszGlosy append without
        // reading the old lines.
        if (pola[0] == SlowoSyntezatora && pola.size() == 3)
            glosy.insert(nagranie, {Glos::Syntezator, rozmiar, {}});
        else if (pola[0] == SlowoKopii && pola.size() == 4 &&
                 NagranieBanku(QString::fromUtf8(pola[3])))
            glosy.insert(nagranie, {Glos::KopiaWyrazu, rozmiar, QString::fromUtf8(pola[3])});
    }
    return glosy;
}

namespace {

// Each line begins with "#", which CzytajGlosy skips; a line added without it would be parsed as a
// mark.
const QByteArray Naglowek = QByteArrayLiteral(
    "# Nagrania tego banku, których nie nagrał rodzic: \"syntezator\" to głos syntezatora,\n"
    "# \"wyraz\" to nagranie wyrazu jednosylabowego użyte też jako jego sylaba.\n"
    "# Nagranie, którego tu nie ma, jest nagraniem rodzica.\n");

QByteArray Wiersze(const Glosy& glosy) {
    QByteArray dane;
    QStringList sciezki = glosy.keys();
    // QHash has no fixed order, so the paths are sorted to give the same text for the same marks.
    sciezki.sort();
    for (const QString& s : std::as_const(sciezki)) {
        const ZnakGlosu& z = glosy[s];
        // The parent's voice is expressed by the absence of a line.
        if (z.glos == Glos::Rodzic)
            continue;
        dane += (z.glos == Glos::Syntezator ? SlowoSyntezatora : SlowoKopii) + '\t' +
                QByteArray::number(z.rozmiar) + '\t' + s.toUtf8();
        if (z.glos == Glos::KopiaWyrazu)
            dane += '\t' + z.zrodlo.toUtf8();
        dane += '\n';
    }
    return dane;
}

} // namespace

QByteArray TekstGlosow(const Glosy& glosy) {
    return Naglowek + Wiersze(glosy);
}

bool DopiszGlosy(const QString& katalog, const Glosy& glosy, QString* blad) {
    const QByteArray wiersze = Wiersze(glosy);
    // Also the case when all the marks given are the parent's: no file is created. Appending
    // therefore cannot take a mark away; that needs ZmienGlosy.
    if (wiersze.isEmpty())
        return true;
    // Never through a link, never into anything but a plain file.
    const int fd = ::open(QFile::encodeName(QDir(katalog).filePath(PlikGlosow)).constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return Blad(blad, QStringLiteral("Nie można zapisać, czyim głosem są nagrania: %1.")
                              .arg(OpisBleduSystemu(errno)));
    struct stat st {};
    QByteArray dane;
    // Starts as a newline so that an empty file, from which no last byte is read, is not taken for
    // one with an unfinished line.
    char ostatni = '\n';
    bool udalo = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                 (st.st_size == 0 || ::pread(fd, &ostatni, 1, st.st_size - 1) == 1);
    // A new file starts with its note; a line cut short by a crash ends
    // before the new ones begin.
    if (st.st_size == 0)
        dane = Naglowek;
    else if (ostatni != '\n')
        dane = "\n";
    dane += wiersze;
    int numer = 0;
    // A write may take only part of the data, so the loop goes on from where it stopped. An
    // interrupted call is repeated, and a write of no bytes counts as a failure, which keeps the
    // loop from running forever.
    for (qsizetype zapisane = 0; udalo && zapisane < dane.size();) {
        const ssize_t n = ::write(fd, dane.constData() + zapisane, size_t(dane.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        udalo = n > 0;
        zapisane += n > 0 ? n : 0;
        numer = errno;
    }
    // Success is reported only after the data has reached the disk.
    udalo = udalo && ::fdatasync(fd) == 0;
    if (!udalo && numer == 0)
        numer = errno;
    ::close(fd);
    if (!udalo)
        return Blad(blad, QStringLiteral("Nie można zapisać, czyim głosem są nagrania: %1.")
                              .arg(OpisBleduSystemu(numer)));
    return true;
}

bool ZapiszGlosy(const QString& katalog, const Glosy& glosy, QString* blad) {
    const QString sciezka = QDir(katalog).filePath(PlikGlosow);
    // No marks and only the parent's marks mean the same, and both are stored as no file.
    const bool puste = std::none_of(glosy.begin(), glosy.end(),
                                    [](const ZnakGlosu& z) { return z.glos != Glos::Rodzic; });
    if (puste) {
        const QFileInfo info(sciezka);
        // exists() follows links and is false for one whose target is gone, so links are asked
        // about separately; remove() takes away the link, not its target.
        if ((info.exists() || info.isSymLink()) && !QFile::remove(sciezka))
            return Blad(blad, QStringLiteral("Nie można usunąć pliku %1.").arg(PlikGlosow));
        return true;
    }
    QString powod;
    if (!ZapiszCalyPlik(sciezka, TekstGlosow(glosy), &powod))
        return Blad(blad,
                    QStringLiteral("Nie można zapisać, czyim głosem są nagrania: %1").arg(powod));
    return true;
}

Glos GlosNagrania(const QString& katalog, const Glosy& glosy, const QString& sciezka) {
    const auto znak = glosy.constFind(sciezka);
    if (znak == glosy.cend())
        return Glos::Rodzic;
    const QFileInfo info(QDir(katalog).filePath(sciezka));
    // With a mark made for 14044 bytes and a file that now has 20480, the mark no longer applies.
    // A missing file gives the parent's voice too, so callers that care must check for it
    // themselves.
    return info.isFile() && info.size() == znak->rozmiar ? znak->glos : Glos::Rodzic;
}

bool ZmienGlosy(const QString& katalog, const Glosy& noweZnaki, const QStringList& bezZnaku,
                QString* blad) {
    Glosy glosy = CzytajGlosy(katalog);
    // Kept for comparison, so that a change that alters nothing does not rewrite the file.
    const Glosy przed = glosy;
    // Removals come first, so a recording named in both arguments ends with its new mark.
    for (const QString& s : bezZnaku)
        glosy.remove(s);
    for (auto it = noweZnaki.cbegin(); it != noweZnaki.cend(); ++it)
        if (it->glos == Glos::Rodzic)
            glosy.remove(it.key());
        else
            glosy.insert(it.key(), it.value());
    return glosy == przed || ZapiszGlosy(katalog, glosy, blad);
}

ZnakGlosu ZnakPliku(const QString& katalog, const QString& sciezka, Glos glos,
                    const QString& zrodlo) {
    // The size is read at the moment of the call, so the recording must already be written in its
    // final form. For a missing file it is 0.
    return {glos, QFileInfo(QDir(katalog).filePath(sciezka)).size(), zrodlo};
}

QStringList KopieWyrazu(const QString& katalog, const Glosy& glosy, const QString& sciezka) {
    if (!sciezka.startsWith(Zasoby + u'/') || !sciezka.endsWith(QLatin1String(".wav")))
        return {};
    // "Zasoby/pies.wav" loses the folder with its slash and the four characters of ".wav", which
    // leaves "pies".
    const QString rdzen = sciezka.mid(Zasoby.size() + 1).chopped(4);
    if (!PowodOdrzucenia(rdzen + QStringLiteral(".jpg")).isEmpty() ||
        wyrazy::Sylaby(rdzen).size() != 1)
        return {};
    const QString obrazek = ObrazekWyrazu(katalog, rdzen);
    if (obrazek.isEmpty())
        return {};
    const QList<Plik> nagrania = ZnalezioneNagrania(katalog, wyrazy::RdzenZNazwy(obrazek), false);
    // The word itself has to come first of exactly three; the other two are the places for its
    // copies. Anything else gives no copies.
    if (nagrania.size() != 3 || nagrania[0].sciezka != sciezka)
        return {};
    QStringList kopie;
    for (const Plik& p : {nagrania[1], nagrania[2]}) {
        // Checked apart from the voice, because GlosNagrania answers Rodzic for a missing file and
        // the gap would then never be filled. An older copy has the mark KopiaWyrazu, not Rodzic,
        // so it is renewed.
        const bool jest = QFileInfo(QDir(katalog).filePath(p.sciezka)).isFile();
        if (!jest || GlosNagrania(katalog, glosy, p.sciezka) != Glos::Rodzic)
            kopie << p.sciezka;
    }
    return kopie;
}

QString OpisNagrania(const QString& sciezka) {
    const QString nazwa = QFileInfo(sciezka).completeBaseName();
    // The slash belongs to the comparison, so only the folder's full name matches. A path in
    // neither syllable folder is described as a word.
    if (sciezka.startsWith(Sylabizacja + u'/'))
        return QStringLiteral("W sylabach „%1”").arg(nazwa);
    if (sciezka.startsWith(Sylaby + u'/'))
        return QStringLiteral("Sylaba „%1”").arg(nazwa);
    return QStringLiteral("Wyraz „%1”").arg(nazwa);
}

QString OpisNagraniaWLiscie(const QString& sciezka) {
    QString opis = OpisNagrania(sciezka);
    // Every form from OpisNagrania begins with a letter, so there is always a first character to
    // change: "Sylaba" becomes "sylaba".
    opis[0] = opis[0].toLower();
    return opis;
}

QString OpisNagraniaBiernik(const QString& sciezka) {
    const QString nazwa = QFileInfo(sciezka).completeBaseName();
    if (sciezka.startsWith(Sylabizacja + u'/'))
        return QStringLiteral("wyraz w sylabach „%1”").arg(nazwa);
    if (sciezka.startsWith(Sylaby + u'/'))
        return QStringLiteral("sylabę „%1”").arg(nazwa);
    return QStringLiteral("wyraz „%1”").arg(nazwa);
}

QString OpisGlosu(Glos glos) {
    // A copy of the word is the parent's voice as well, so only the synthesiser is named
    // differently.
    return glos == Glos::Syntezator ? QStringLiteral("syntezator") : QStringLiteral("Twój głos");
}

} // namespace bank
