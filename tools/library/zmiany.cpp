// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zmiany.h"

#include "glosy.h"
#include "platform/core/listaplikow.h"
#include "pliki.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bank {

namespace {

QStringList Obrazki(const QString& katalog) {
    return PlikiFolderu(QDir(katalog).filePath(Zasoby), QStringLiteral("*.jpg"));
}

// The recordings that belong to the word alone and carry its name: the word
// beside its picture and the word spoken in syllables, in this order, each
// as the program finds it (or the name it is written under when missing).
QStringList WlasneNagrania(const QString& katalog, const QString& rdzen) {
    QStringList wlasne;
    for (const Plik& p : ZnalezioneNagrania(katalog, rdzen, false))
        if (p.sciezka.startsWith(Zasoby + u'/') || p.sciezka.startsWith(Sylabizacja + u'/'))
            wlasne << p.sciezka;
    return wlasne;
}

QString Cudzyslow(const QString& tekst) {
    return QStringLiteral("„%1”").arg(tekst);
}

const QString PoczatekKosza = QStringLiteral(".mirovalplus-cofnij-");
const QString PlikBlokady = QStringLiteral(".blokada");
const QString PlikDziennika = QStringLiteral(".dziennik");

QByteArray Nazwa(const QString& sciezka) {
    return QFile::encodeName(sciezka);
}

// Whether nothing at all stands at the path, not even a dangling link.
bool Wolne(const QString& sciezka) {
    struct stat st {};
    return ::lstat(Nazwa(sciezka).constData(), &st) != 0 && errno == ENOENT;
}

// Moves a file (or a link, as a link) to a name where nothing stands; never
// copies, so nothing is ever written through a link. 0, or the errno.
int PrzeniesNaWolne(const QString& z, const QString& na) {
    const QByteArray a = Nazwa(z), b = Nazwa(na);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that kind of rename: a hard link is made only
    // where nothing stands, then the old name goes.
    if (::link(a.constData(), b.constData()) != 0)
        return errno;
    ::unlink(a.constData());
    return 0;
}

// What a regular file (not a link) holds: its size and hash; empty for
// anything else or nothing.
QByteArray Odcisk(const QString& sciezka) {
    struct stat st {};
    QByteArray dane;
    if (::lstat(Nazwa(sciezka).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !CzytajZwyklyPlik(sciezka, dane))
        return {};
    return QByteArray::number(dane.size()) + ':' +
           QCryptographicHash::hash(dane, QCryptographicHash::Sha1).toHex();
}

// Locks an undo folder's lock file for as long as the returned descriptor is
// open; -1 when another editor holds it (or it cannot be made).
int Zablokuj(const QString& folder, bool utworz) {
    // Read only is enough for the lock, so that a bank on a read-only disk
    // is looked at too.
    const int fd = ::open(Nazwa(folder + u'/' + PlikBlokady).constData(),
                          (utworz ? O_CREAT | O_RDWR : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One line of the undo folder's list: from, to (relative to the bank) and
// what the move left.
QByteArray WierszDziennika(const QString& katalog, const QString& z, const QString& na,
                           const QByteArray& odcisk) {
    const QDir bank(katalog);
    return QUrl::toPercentEncoding(bank.relativeFilePath(z)) + ' ' +
           QUrl::toPercentEncoding(bank.relativeFilePath(na)) + ' ' + odcisk + '\n';
}

// Whether a file named in an undo folder's list lies in the bank itself: in
// a folder of the bank that is no link leading out of it.
bool WBanku(const QString& katalog, const QString& sciezka) {
    const QString korzen = QFileInfo(katalog).canonicalFilePath();
    const QFileInfo folder(QFileInfo(sciezka).path());
    return !korzen.isEmpty() && !sciezka.contains(QStringLiteral("/../")) && !folder.isSymLink() &&
           QFileInfo(folder.canonicalFilePath()).path() == korzen;
}

} // namespace

Zmiany::Zmiany(const QString& katalog)
    : m_katalog(katalog) {}

Zmiany::~Zmiany() {
    if (m_kosz.isEmpty())
        return;
    QDir(m_kosz).removeRecursively();
    if (m_blokada >= 0)
        ::close(m_blokada);
}

QString Zmiany::sciezka(const QString& wBanku) const {
    return QDir(m_katalog).filePath(wBanku);
}

QString Zmiany::obrazekWyrazu(const QString& rdzen) const {
    for (const QString& nazwa : Obrazki(m_katalog))
        if (wyrazy::RdzenZNazwy(nazwa) == rdzen)
            return nazwa;
    return {};
}

QSet<QString> Zmiany::nagraniaInnych(const QString& pominietyObrazek) const {
    QSet<QString> uzywane;
    for (const QString& nazwa : Obrazki(m_katalog)) {
        if (nazwa == pominietyObrazek || wyrazy::OcenNazwe(nazwa).ocena != wyrazy::Ocena::Poprawna)
            continue;
        for (const Plik& p : ZnalezioneNagrania(m_katalog, wyrazy::RdzenZNazwy(nazwa), false))
            uzywane.insert(p.sciezka);
    }
    return uzywane;
}

// Files are moved only inside the bank's own folders, never through a link
// that leads out of it.
bool Zmiany::folderyWBanku(QString* blad) const {
    const QString korzen = QFileInfo(m_katalog).canonicalFilePath();
    if (korzen.isEmpty())
        return Blad(blad, QStringLiteral("Nie ma folderu banku %1.").arg(m_katalog));
    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja}) {
        const QFileInfo info(sciezka(folder));
        if (info.exists() && (!info.isDir() || info.isSymLink() ||
                              QFileInfo(info.canonicalFilePath()).path() != korzen))
            return Blad(blad,
                        QStringLiteral("Folder %1 nie leży w banku %2.").arg(folder, m_katalog));
    }
    return true;
}

QString Zmiany::miejsceWKoszu(const QString& wBanku, QString* blad) {
    if (m_kosz.isEmpty()) {
        // Inside the bank, so that every move is a rename on one disk; locked
        // while this editor runs, so that the next one knows it is in use.
        QByteArray wzor = Nazwa(sciezka(PoczatekKosza + QStringLiteral("XXXXXX")));
        if (!::mkdtemp(wzor.data())) {
            Blad(blad, QStringLiteral("Nie można przygotować miejsca na cofanie zmian w %1: %2")
                           .arg(m_katalog, OpisBleduSystemu(errno)));
            return {};
        }
        m_kosz = QFile::decodeName(wzor);
        m_blokada = Zablokuj(m_kosz, true);
    }
    QString nazwa = wBanku;
    nazwa.replace(u'/', u'-');
    return m_kosz + u'/' + QString::number(++m_licznik) + u'-' + nazwa;
}

bool Zmiany::przenies(const QString& z, const QString& na, QList<Krok>& kroki, QString* blad) {
    // The move is listed before it is made, so that a killed editor's folder
    // tells where its files came from.
    if (!m_kosz.isEmpty()) {
        QFile dziennik(m_kosz + u'/' + PlikDziennika);
        if (dziennik.open(QIODevice::Append))
            dziennik.write(WierszDziennika(m_katalog, z, na, {}));
    }
    if (const int numer = PrzeniesNaWolne(z, na); numer != 0)
        return Blad(
            blad,
            numer == EEXIST
                ? QStringLiteral("Plik %1 już istnieje.").arg(QDir(m_katalog).relativeFilePath(na))
                : QStringLiteral("Nie można przenieść %1: %2.")
                      .arg(QDir(m_katalog).relativeFilePath(z), OpisBleduSystemu(numer)));
    kroki.append({z, na, {}});
    return true;
}

bool Zmiany::doKosza(const QString& wBanku, QList<Krok>& kroki, QString* blad) {
    const QString cel = miejsceWKoszu(wBanku, blad);
    return !cel.isEmpty() && przenies(sciezka(wBanku), cel, kroki, blad);
}

bool Zmiany::zapisz(const QString& wBanku, const QByteArray& dane, QList<Krok>& kroki,
                    QString* blad) {
    if (!Wolne(sciezka(wBanku)) && !doKosza(wBanku, kroki, blad))
        return false;
    const QString miejsce = miejsceWKoszu(wBanku, blad);
    if (miejsce.isEmpty() || !ZapiszPlik(m_katalog, wBanku, dane, blad))
        return false;
    kroki.append({miejsce, sciezka(wBanku), {}});
    return true;
}

// Takes back the moves of a change that failed half way; says which files
// could not be put back and where they are now.
QString Zmiany::odwroc(const QList<Krok>& kroki) const {
    QStringList zostaly;
    const QDir bank(m_katalog);
    for (qsizetype i = kroki.size() - 1; i >= 0; --i)
        if (PrzeniesNaWolne(kroki[i].na, kroki[i].z) != 0 && !Wolne(kroki[i].na))
            zostaly << QStringLiteral("%1 leży jako %2")
                           .arg(bank.relativeFilePath(kroki[i].z),
                                bank.relativeFilePath(kroki[i].na));
    return zostaly.join(QStringLiteral("; "));
}

bool Zmiany::zakoncz(bool udalo, const QString& opis, const QString& wyraz, QList<Krok>& kroki,
                     QString* blad) {
    if (!udalo) {
        if (const QString zostaly = odwroc(kroki); !zostaly.isEmpty() && blad)
            *blad += QStringLiteral(" Nie wszystko dało się przywrócić: %1.").arg(zostaly);
        zapiszDziennik();
        return false;
    }
    // What the change left, so that undo touches only that.
    for (Krok& k : kroki)
        k.odcisk = Odcisk(k.na);
    m_zmiany.append({opis, wyraz, kroki, {}, {}});
    zapiszDziennik();
    return true;
}

// The undo folder's list, whole: every move of the changes that undo can
// still take back, in order.
void Zmiany::zapiszDziennik() const {
    if (m_kosz.isEmpty())
        return;
    QByteArray dane;
    for (const Zmiana& z : m_zmiany)
        for (const Krok& k : z.kroki)
            dane += WierszDziennika(m_katalog, k.z, k.na, k.odcisk);
    ZapiszCalyPlik(m_kosz + u'/' + PlikDziennika, dane);
}

// Whether two names say the same word: the same letters, whatever their case.
static bool TeSameLitery(const QString& a, const QString& b) {
    return wyrazy::Wyraz(a).toLower() == wyrazy::Wyraz(b).toLower();
}

QStringList Zmiany::nagraniaStaregoWyrazu(const QString& rdzen, const QString& nowy) const {
    if (TeSameLitery(rdzen, nowy))
        return {};
    const QSet<QString> inni = nagraniaInnych(obrazekWyrazu(rdzen));
    QStringList stare;
    for (const QString& a : WlasneNagrania(m_katalog, rdzen))
        // Only a regular file is a recording; a pipe or a device under its
        // name is never opened and stays where it is.
        if (!inni.contains(a) && JestZwyklymPlikiem(sciezka(a)))
            stare << a;
    return stare;
}

bool Zmiany::zmienNazwe(const QString& rdzen, const QString& wpisany, QString* blad) {
    const QString nowy = wpisany.normalized(QString::NormalizationForm_C);
    if (const QString powod = OcenWpisanyWyraz(nowy); !powod.isEmpty())
        return Blad(blad, powod);
    if (nowy == rdzen)
        return Blad(blad, QStringLiteral("Nowa nazwa jest taka sama jak dotychczasowa."));
    const QString obrazek = obrazekWyrazu(rdzen);
    if (obrazek.isEmpty())
        return Blad(blad, QStringLiteral("W banku nie ma już obrazka %1.").arg(Cudzyslow(rdzen)));
    // Another picture of the same word, whatever its division, letter case or
    // the form its letters were saved in.
    if (const QString inny = ObrazekWyrazu(m_katalog, nowy, obrazek); !inny.isEmpty()) {
        if (QString::compare(wyrazy::RdzenZNazwy(inny).normalized(QString::NormalizationForm_C),
                             nowy, Qt::CaseInsensitive) == 0)
            return Blad(blad, QStringLiteral("Bank ma już obrazek %1.").arg(inny));
        return Blad(blad, QStringLiteral("Bank ma już wyraz %1 podzielony inaczej: %2/%3.")
                              .arg(Cudzyslow(wyrazy::Wyraz(nowy)), Zasoby, inny));
    }
    if (!folderyWBanku(blad))
        return false;

    const QSet<QString> inni = nagraniaInnych(obrazek);
    const QHash<QString, QString> znaczniki = m_staryPodzial;
    const QStringList stareWyrazu = nagraniaStaregoWyrazu(rdzen, nowy);
    // Whose voice a recording is follows it to its new name.
    const Glosy glosy = CzytajGlosy(m_katalog);
    Glosy noweGlosy;
    Glosy glosyPrzed;
    QList<Krok> kroki;
    bool udalo = przenies(sciezka(Zasoby + u'/' + obrazek),
                          sciezka(Zasoby + u'/' + nowy + QStringLiteral(".jpg")), kroki, blad);
    // Recordings of another word are put aside, so that the child never
    // hears the old word under the new one; undo brings them back.
    for (qsizetype i = 0; udalo && i < stareWyrazu.size(); ++i)
        udalo = doKosza(stareWyrazu[i], kroki, blad);
    const QStringList stare = WlasneNagrania(m_katalog, rdzen),
                      nowe = WlasneNagrania(m_katalog, nowy);
    for (qsizetype i = 0; udalo && stareWyrazu.isEmpty() && TeSameLitery(rdzen, nowy) &&
                          i < qMin(stare.size(), nowe.size());
         ++i) {
        const QString &a = stare[i], &b = nowe[i];
        // Only a regular file is a recording; a pipe or a device under its
        // name is never opened and stays where it is.
        if (a == b || !JestZwyklymPlikiem(sciezka(a)) || !Wolne(sciezka(b)))
            continue;
        const Glos glosA = GlosNagrania(m_katalog, glosy, a);
        if (inni.contains(a)) {
            // Another picture of the same word keeps its recording.
            QByteArray dane;
            udalo = CzytajZwyklyPlik(sciezka(a), dane)
                        ? zapisz(b, dane, kroki, blad)
                        : Blad(blad, QStringLiteral("Nie można odczytać %1.").arg(a));
        } else {
            udalo = przenies(sciezka(a), sciezka(b), kroki, blad);
        }
        // The same bytes under the new name: the same mark (or none, when a
        // stale one stood for that name).
        if (udalo && (glosA != Glos::Rodzic || glosy.contains(b))) {
            ZnakGlosu znak =
                glosA != Glos::Rodzic ? glosy.value(a) : ZnakGlosu{Glos::Rodzic, -1, {}};
            if (znak.glos == Glos::KopiaWyrazu)
                znak.zrodlo = nowe.value(0);
            noweGlosy.insert(b, znak);
            glosyPrzed.insert(b, glosy.value(b, {Glos::Rodzic, -1, {}}));
        }
        // The word in syllables says the old division until it is recorded again.
        if (udalo && b.startsWith(Sylabizacja + u'/') && rdzen.toLower() != nowy.toLower())
            m_staryPodzial.insert(b, m_staryPodzial.value(a, rdzen));
    }
    if (udalo)
        m_staryPodzial.remove(stare.value(1));
    const bool wynik = zakoncz(
        udalo,
        QStringLiteral("Cofnij zmianę nazwy %1 na %2").arg(Cudzyslow(rdzen), Cudzyslow(nowy)),
        rdzen, kroki, blad);
    if (wynik) {
        m_zmiany.last().staryPodzial = znaczniki;
        m_zmiany.last().glosyPrzed = glosyPrzed;
        // The recordings are where they belong; a mark that could not be
        // written leaves a recording counted as the parent's, nothing worse.
        ZmienGlosy(m_katalog, noweGlosy, {});
    } else {
        m_staryPodzial = znaczniki;
    }
    return wynik;
}

bool Zmiany::zamienObrazek(const QString& rdzen, const QString& plikObrazka, QString* blad) {
    const QString obrazek = obrazekWyrazu(rdzen);
    if (obrazek.isEmpty())
        return Blad(blad, QStringLiteral("W banku nie ma już obrazka %1.").arg(Cudzyslow(rdzen)));
    const QImage obraz = WczytajObrazek(plikObrazka, blad);
    if (obraz.isNull() || !folderyWBanku(blad))
        return false;
    QList<Krok> kroki;
    const bool udalo = zapisz(Zasoby + u'/' + obrazek, JakoJpeg(obraz), kroki, blad);
    return zakoncz(udalo, QStringLiteral("Cofnij zamianę obrazka %1").arg(Cudzyslow(rdzen)), rdzen,
                   kroki, blad);
}

QStringList Zmiany::plikiDoUsuniecia(const QString& rdzen) const {
    const QString obrazek = obrazekWyrazu(rdzen);
    if (obrazek.isEmpty())
        return {};
    QStringList pliki{Zasoby + u'/' + obrazek};
    const QSet<QString> inni = nagraniaInnych(obrazek);
    for (const Plik& p : ZnalezioneNagrania(m_katalog, rdzen, false))
        if (p.sciezka != PlikCiszy && !inni.contains(p.sciezka) && !pliki.contains(p.sciezka) &&
            QFileInfo(sciezka(p.sciezka)).isFile())
            pliki << p.sciezka;
    return pliki;
}

QString Zmiany::pytanieOUsuniecie(const QString& rdzen) const {
    const QStringList pliki = plikiDoUsuniecia(rdzen);
    // The recordings the word has that other words use too: they stay.
    QStringList zostaja;
    for (const Plik& p : ZnalezioneNagrania(m_katalog, rdzen, false))
        if (p.sciezka != PlikCiszy && !pliki.contains(p.sciezka) && !zostaja.contains(p.sciezka) &&
            QFileInfo(sciezka(p.sciezka)).isFile())
            zostaja << p.sciezka;
    const auto opisy = [](const QStringList& nagrania) {
        QStringList wynik;
        for (const QString& n : nagrania)
            wynik << OpisNagraniaWLiscie(n);
        return wynik.join(QStringLiteral(", "));
    };
    QString pytanie = QStringLiteral("Usunąć wyraz %1 z banku?\n\n").arg(Cudzyslow(rdzen));
    if (pliki.size() > 1)
        pytanie += QStringLiteral("Zniknie jego obrazek i nagrania: %1.").arg(opisy(pliki.mid(1)));
    else
        pytanie += QStringLiteral("Zniknie jego obrazek.");
    if (!zostaja.isEmpty())
        pytanie += QStringLiteral(" Zostaną nagrania, które mają też inne wyrazy: %1.")
                       .arg(opisy(zostaja));
    else if (pliki.size() == 1)
        pytanie += QStringLiteral(" Ten wyraz nie ma jeszcze nagrań.");
    return pytanie + QStringLiteral("\n\nMożna to cofnąć, dopóki edytor jest otwarty.");
}

bool Zmiany::usun(const QString& rdzen, QString* blad) {
    const QStringList pliki = plikiDoUsuniecia(rdzen);
    if (pliki.isEmpty())
        return Blad(blad, QStringLiteral("W banku nie ma już obrazka %1.").arg(Cudzyslow(rdzen)));
    if (!folderyWBanku(blad))
        return false;
    QList<Krok> kroki;
    bool udalo = true;
    for (const QString& p : pliki)
        if (!(udalo = doKosza(p, kroki, blad)))
            break;
    return zakoncz(udalo, QStringLiteral("Cofnij usunięcie %1").arg(Cudzyslow(rdzen)), rdzen, kroki,
                   blad);
}

bool Zmiany::zapiszNagranie(const QString& wBanku, const QByteArray& wav, QString* blad,
                            const QString& wyraz) {
    // Only a recording of the bank's folders is ever moved aside for a take.
    const QStringList czesci = wBanku.split(u'/');
    if (czesci.size() != 2 || !QStringList{Zasoby, Sylaby, Sylabizacja}.contains(czesci[0]) ||
        czesci[1].startsWith(u'.') || czesci[1].contains(u'\\') ||
        !czesci[1].endsWith(QStringLiteral(".wav")))
        return Blad(blad, QStringLiteral("Niedozwolona nazwa pliku: %1").arg(wBanku));
    if (!folderyWBanku(blad))
        return false;
    const QHash<QString, QString> znaczniki = m_staryPodzial;
    const Glosy glosy = CzytajGlosy(m_katalog);
    const QStringList kopie = KopieWyrazu(m_katalog, glosy, wBanku);
    QList<Krok> kroki;
    bool udalo = zapisz(wBanku, wav, kroki, blad);
    for (qsizetype i = 0; udalo && i < kopie.size(); ++i)
        udalo = zapisz(kopie[i], wav, kroki, blad);
    if (!zakoncz(udalo, QStringLiteral("Cofnij nowe nagranie: %1").arg(OpisNagrania(wBanku)), wyraz,
                 kroki, blad))
        return false;
    // A new take says the division the name has now, in the parent's voice.
    m_zmiany.last().staryPodzial = znaczniki;
    Glosy glosyPrzed, noweGlosy;
    for (const QString& s : QStringList{wBanku} + kopie)
        glosyPrzed.insert(s, glosy.value(s, {Glos::Rodzic, -1, {}}));
    for (const QString& s : kopie)
        noweGlosy.insert(s, {Glos::KopiaWyrazu, wav.size(), wBanku});
    m_zmiany.last().glosyPrzed = glosyPrzed;
    m_staryPodzial.remove(wBanku);
    for (const QString& s : kopie)
        m_staryPodzial.remove(s);
    ZmienGlosy(m_katalog, noweGlosy, {wBanku});
    return true;
}

bool Zmiany::dolaczDoOstatniej(const QStringList& zapisane) {
    if (m_zmiany.isEmpty())
        return false;
    Zmiana& zmiana = m_zmiany.last();
    for (const QString& s : zapisane) {
        const QString plik = sciezka(s);
        if (!JestZwyklymPlikiem(plik))
            continue;
        // As a file the change wrote: undo moves it into the undo folder.
        const QString miejsce = miejsceWKoszu(s, nullptr);
        if (miejsce.isEmpty())
            return false;
        zmiana.kroki.append({miejsce, plik, Odcisk(plik)});
        // It stood nowhere before: after undo no mark names it.
        if (!zmiana.glosyPrzed.contains(s))
            zmiana.glosyPrzed.insert(s, {Glos::Rodzic, -1, {}});
    }
    zapiszDziennik();
    return true;
}

QString Zmiany::opisCofniecia() const {
    return m_zmiany.isEmpty() ? QString() : m_zmiany.last().opis;
}

QString Zmiany::wyrazCofniecia() const {
    return m_zmiany.isEmpty() ? QString() : m_zmiany.last().wyraz;
}

bool Zmiany::cofnij(QString* blad) {
    if (m_zmiany.isEmpty())
        return Blad(blad, QStringLiteral("Nie ma czego cofnąć."));
    const QList<Krok> kroki = m_zmiany.last().kroki;
    const QDir bank(m_katalog);
    // Nothing moves unless every file is as the change left it and every
    // place it goes back to is free, or freed by the undo's own moves before.
    QSet<QString> zwolnione, zajete;
    for (qsizetype i = kroki.size() - 1; i >= 0; --i) {
        const Krok& k = kroki[i];
        const bool jest = zajete.contains(k.na) || (!zwolnione.contains(k.na) && !Wolne(k.na));
        const bool wolne = zwolnione.contains(k.z) || (!zajete.contains(k.z) && Wolne(k.z));
        if (!jest || !wolne)
            return Blad(blad, QStringLiteral("Nie można cofnąć: %1 stoi na drodze albo zniknęło.")
                                  .arg(bank.relativeFilePath(jest ? k.z : k.na)));
        if (!zajete.contains(k.na) && Odcisk(k.na) != k.odcisk)
            return Blad(blad, QStringLiteral("Nie można cofnąć: plik %1 zmienił się od tamtej "
                                             "zmiany. Edytor go nie rusza.")
                                  .arg(bank.relativeFilePath(k.na)));
        zajete.remove(k.na);
        zwolnione.insert(k.na);
        zwolnione.remove(k.z);
        zajete.insert(k.z);
    }
    for (qsizetype i = kroki.size() - 1; i >= 0; --i) {
        const int numer = PrzeniesNaWolne(kroki[i].na, kroki[i].z);
        if (numer == 0)
            continue;
        // Put back what was already undone: the bank stays as it was.
        QStringList zostaly;
        for (qsizetype j = i + 1; j < kroki.size(); ++j)
            if (PrzeniesNaWolne(kroki[j].z, kroki[j].na) != 0)
                zostaly << QStringLiteral("%1 leży jako %2")
                               .arg(bank.relativeFilePath(kroki[j].na),
                                    bank.relativeFilePath(kroki[j].z));
        QString tekst = QStringLiteral("Nie można cofnąć: %1 (%2).")
                            .arg(bank.relativeFilePath(kroki[i].na), OpisBleduSystemu(numer));
        if (!zostaly.isEmpty())
            tekst += QStringLiteral(" Nie wszystko wróciło na miejsce: %1.")
                         .arg(zostaly.join(QStringLiteral("; ")));
        return Blad(blad, tekst);
    }
    m_staryPodzial = m_zmiany.last().staryPodzial;
    // Whose voice each recording was comes back with it.
    ZmienGlosy(m_katalog, m_zmiany.last().glosyPrzed, {});
    m_zmiany.removeLast();
    zapiszDziennik();
    return true;
}

QStringList Pozostawione(const QString& katalog) {
    QStringList foldery;
    const QDir bank(katalog);
    for (const QString& nazwa :
         bank.entryList({PoczatekKosza + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
        const int fd = Zablokuj(bank.filePath(nazwa), false);
        // A folder without a lock file was left before its first move.
        if (fd >= 0 || !QFileInfo::exists(bank.filePath(nazwa + u'/' + PlikBlokady)))
            foldery << nazwa;
        if (fd >= 0)
            ::close(fd);
    }
    return foldery;
}

bool PrzywrocPozostawione(const QString& katalog, const QString& folder, QString* blad) {
    const QDir bank(katalog);
    const QString kosz = bank.filePath(folder);
    const int fd = Zablokuj(kosz, false);
    QFile dziennik(kosz + u'/' + PlikDziennika);
    QList<QByteArrayList> wiersze;
    if (dziennik.open(QIODevice::ReadOnly))
        for (const QByteArray& wiersz : dziennik.readAll().split('\n'))
            if (const QByteArrayList pola = wiersz.split(' '); pola.size() == 3)
                wiersze.prepend(pola);
    // The last move first; a move the list names twice is taken back once.
    for (const QByteArrayList& pola : std::as_const(wiersze)) {
        const QString z =
            bank.filePath(QString::fromUtf8(QByteArray::fromPercentEncoding(pola[0])));
        const QString na =
            bank.filePath(QString::fromUtf8(QByteArray::fromPercentEncoding(pola[1])));
        if (!WBanku(katalog, z) || !WBanku(katalog, na))
            continue;
        if (!Wolne(z) || Wolne(na) || (!pola[2].isEmpty() && Odcisk(na) != pola[2]))
            continue;
        PrzeniesNaWolne(na, z);
    }
    // A file a change wrote went back into the folder and may go with it;
    // anything else still there was not put back.
    QSet<QString> napisane;
    for (const QByteArrayList& pola : std::as_const(wiersze))
        napisane.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pola[0])));
    for (const QByteArrayList& pola : std::as_const(wiersze))
        napisane.remove(QString::fromUtf8(QByteArray::fromPercentEncoding(pola[1])));
    QStringList zostaly;
    for (const QString& nazwa : QDir(kosz).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot))
        if (nazwa != PlikBlokady && nazwa != PlikDziennika &&
            !napisane.contains(folder + u'/' + nazwa))
            zostaly << folder + u'/' + nazwa;
    if (fd >= 0)
        ::close(fd);
    if (!zostaly.isEmpty())
        return Blad(blad, QStringLiteral("Nie wszystko dało się przywrócić (na ich miejscu stoją "
                                         "inne pliki); zostały: %1")
                              .arg(zostaly.join(QStringLiteral(", "))));
    QDir(kosz).removeRecursively();
    return true;
}

bool UsunPozostawione(const QString& katalog, const QString& folder, QString* blad) {
    const QString kosz = QDir(katalog).filePath(folder);
    if (!QFileInfo(kosz).fileName().startsWith(PoczatekKosza) || QFileInfo(kosz).isSymLink() ||
        !QDir(kosz).removeRecursively())
        return Blad(blad, QStringLiteral("Nie można usunąć folderu %1.").arg(folder));
    return true;
}

} // namespace bank
