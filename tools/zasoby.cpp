// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zasoby.h"

#include "nagrania.h"
#include "nagrywanie.h"
#include "platform/filelistbox.h"
#include "pliki.h"
#include "wyrazy.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSet>

namespace bank {

namespace {

// Checks a bank on disk and writes files into it. Sprawdz turns each picture's name into a word,
// takes the recordings it needs from NagraniaWyrazu, tests them with StanNagrania and gathers the
// problems in a StanBanku. DodajWyraz goes the other way: it judges the typed name, shrinks the
// picture with WczytajObrazek, encodes it with JakoJpeg and stores it with ZapiszPlik, which
// UtworzBank uses too. Failures come back as false or an empty value, with the reason in blad when
// the caller passed one.
const QString Jpg = QStringLiteral(".jpg");

// The program looks for every recording beside these names, letter case kept.
QString SciezkaWyrazu(const QString& rdzen) {
    return SciezkaNagraniaWyrazu(Zasoby + u'/', wyrazy::Wyraz(rdzen));
}

// A file name from the rules never holds a separator, a control character or
// a leading dot, and is never "." or "..".
bool BezpiecznaNazwa(const QString& nazwa) {
    if (nazwa.isEmpty() || nazwa.startsWith(u'.') || nazwa.size() > 200)
        return false;
    for (const QChar c : nazwa)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Returns false in every case, so a failing function can set the message and leave in one
// statement; blad may be null.
bool Blad(QString* blad, const QString& tekst) {
    if (blad)
        *blad = tekst;
    return false;
}

// Judged by the one rule the program's player follows. Nothing but a regular
// file is opened: a named pipe would hold the check for good.
Obecnosc StanNagrania(const QString& sciezka) {
    const QFileInfo info(sciezka);
    // Tested before reading, to tell a missing file from a broken one. exists() follows links, so
    // a link to nothing counts as missing, while a file that is there but cannot be read or played
    // counts as broken.
    if (!info.exists())
        return Obecnosc::Brak;
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane) || !NagranieGrywalne(dane))
        return Obecnosc::Zepsuty;
    return Obecnosc::Jest;
}

bool ObrazekCzytelny(const QString& sciezka) {
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane))
        return false;
    QBuffer bufor(&dane);
    QImageReader czytnik(&bufor);
    const QSize rozmiar = czytnik.size();
    // Decoding at the display size is enough to show that the picture reads. A very long, thin
    // picture could round down to a height of 0, hence at least 1 by 1. When the size is not known
    // in advance, the picture is read at full size.
    if (rozmiar.isValid())
        czytnik.setScaledSize(rozmiar.scaled(SzerokoscObrazka, WysokoscObrazka, Qt::KeepAspectRatio)
                                  .expandedTo({1, 1}));
    return !czytnik.read().isNull();
}

QString OpisBraku(const QString& sciezka) {
    // Compared before the folders, so the silence keeps its own description wherever it lies. A
    // path in neither syllable folder is taken for the recording of the word.
    if (sciezka == PlikCiszy)
        return QStringLiteral("brak ciszy, którą program mówi w miejsce brakującej sylaby");
    if (sciezka.startsWith(Sylaby))
        return QStringLiteral("brak nagrania sylaby");
    if (sciezka.startsWith(Sylabizacja))
        return QStringLiteral("brak nagrania wyrazu w sylabach");
    return QStringLiteral("brak nagrania wyrazu");
}

} // namespace

bool Wyraz::kompletny() const {
    // Sprawdz lists no recordings for a word with a bad name, and all_of is true for an empty
    // list, so the name has to be tested as well.
    if (!poprawnaNazwa() || stanObrazka != Obecnosc::Jest)
        return false;
    return std::all_of(nagrania.begin(), nagrania.end(),
                       [](const Plik& p) { return p.obecnosc == Obecnosc::Jest; });
}

// Lists only what is absent; a broken recording is left out, because its file exists. The order of
// words and of their recordings is kept, with the set dropping repeats, and the silence comes
// last.
QStringList StanBanku::brakujaceNagrania() const {
    QStringList brakujace;
    QSet<QString> byly;
    for (const Wyraz& w : wyrazy)
        for (const Plik& p : w.nagrania)
            if (p.obecnosc == Obecnosc::Brak && !byly.contains(p.sciezka)) {
                byly.insert(p.sciezka);
                brakujace << p.sciezka;
            }
    if (cisza == Obecnosc::Brak)
        brakujace << PlikCiszy;
    return brakujace;
}

// The order is the word, its syllables, then the word in syllables: "po-dusz-ka" gives 1 + 3 + 1 =
// 5 paths. A repeated syllable appears repeatedly, so callers that list or report files drop the
// duplicates themselves.
QList<Plik> NagraniaWyrazu(const QString& rdzen) {
    QList<Plik> nagrania{{SciezkaWyrazu(rdzen)}};
    const QStringList sylaby = wyrazy::Sylaby(rdzen);
    for (const QString& sylaba : sylaby)
        nagrania.append({SciezkaNagraniaSylaby(sylaba)});
    nagrania.append({SciezkaSylabizacji(sylaby)});
    return nagrania;
}

// Reads the bank without changing it. Folders come first, then pictures and their recordings, then
// the silence, and a problem in one step does not stop the later ones.
StanBanku Sprawdz(const QString& katalog) {
    const QDir dir(katalog);
    StanBanku stan;
    const auto zglos = [&](const QString& plik, const QString& opis) {
        stan.problemy.append({plik, opis});
    };

    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja}) {
        if (!QFileInfo(dir.filePath(folder)).isDir()) {
            zglos(folder, QStringLiteral("brak folderu"));
            continue;
        }
        // Names the program could never match: decomposed letters, or two
        // names that only a case-blind file system would take for one.
        QHash<QString, QStringList> wedlugLiter;
        const QStringList nazwy = QDir(dir.filePath(folder)).entryList(QDir::Files, QDir::Name);
        for (const QString& nazwa : nazwy) {
            if (nazwa.normalized(QString::NormalizationForm_C) != nazwa)
                zglos(folder + u'/' + nazwa,
                      QStringLiteral("nazwa zapisana w rozłożonym Unicode (NFD): program nie "
                                     "dopasuje do niej nagrań; zapisz ją ponownie jako NFC"));
            // Grouped by lower-case name, so "Kot.jpg" and "kot.jpg" land in one list of two.
            wedlugLiter[nazwa.toLower()] << folder + u'/' + nazwa;
        }
        for (const QString& nazwa : nazwy) {
            QStringList& te = wedlugLiter[nazwa.toLower()];
            if (te.size() > 1) {
                zglos(te.join(QStringLiteral(", ")),
                      QStringLiteral("nazwy różnią się tylko wielkością liter"));
                // Emptied through the reference, so the other names of the group find nothing here
                // and the clash is reported once.
                te.clear();
            }
        }
    }

    const QString folderObrazkow = dir.filePath(Zasoby);
    const QStringList obrazki = FileListBox::listFiles(folderObrazkow, QStringLiteral("*.jpg"));
    // A missing folder was already reported above, so only an existing one is reported as having
    // no pictures.
    if (obrazki.isEmpty() && QFileInfo(folderObrazkow).isDir())
        zglos(Zasoby, QStringLiteral("brak obrazków .jpg"));

    for (const QString& nazwa : obrazki) {
        Wyraz w;
        w.obrazek = Zasoby + u'/' + nazwa;
        w.rdzen = wyrazy::RdzenZNazwy(nazwa);
        const wyrazy::OcenaNazwy ocena = wyrazy::OcenNazwe(nazwa);
        if (ocena.ocena == wyrazy::Ocena::BlednaNazwa)
            w.bladNazwy = wyrazy::KomunikatBlednejNazwy(nazwa);
        else if (ocena.ocena == wyrazy::Ocena::ZaDuzoSylab)
            w.bladNazwy = wyrazy::KomunikatZaDuzoSylab(ocena.liczbaSylab, nazwa);
        // The word stays in the list so that it can be shown, but without recordings, as their
        // paths are derived from a valid name.
        if (!w.poprawnaNazwa()) {
            zglos(w.obrazek, w.bladNazwy.simplified());
            stan.wyrazy.append(w);
            continue;
        }
        if (!ObrazekCzytelny(dir.filePath(w.obrazek))) {
            w.stanObrazka = Obecnosc::Zepsuty;
            zglos(w.obrazek, QStringLiteral("obrazek nie daje się odczytać"));
        }
        // Done for a broken picture too, so that its missing recordings are reported in the same
        // pass.
        w.nagrania = NagraniaWyrazu(w.rdzen);
        for (Plik& p : w.nagrania)
            p.obecnosc = StanNagrania(dir.filePath(p.sciezka));
        stan.wyrazy.append(w);
    }

    // Each missing or broken recording once, though several words share it.
    QSet<QString> zgloszone;
    for (const Wyraz& w : std::as_const(stan.wyrazy))
        for (const Plik& p : w.nagrania) {
            if (p.obecnosc == Obecnosc::Jest || zgloszone.contains(p.sciezka))
                continue;
            zgloszone.insert(p.sciezka);
            zglos(p.sciezka, p.obecnosc == Obecnosc::Brak
                                 ? OpisBraku(p.sciezka)
                                 : QStringLiteral("nagranie, którego program nie odtworzy"));
        }
    // The silence belongs to no word, so it is checked on its own.
    stan.cisza = StanNagrania(dir.filePath(PlikCiszy));
    if (stan.cisza == Obecnosc::Brak)
        zglos(PlikCiszy, OpisBraku(PlikCiszy));
    else if (stan.cisza == Obecnosc::Zepsuty)
        zglos(PlikCiszy, QStringLiteral("nagranie, którego program nie odtworzy"));
    return stan;
}

// An empty result means the word is accepted; otherwise it is the message for the parent. The
// extension is added because the naming rules judge picture file names.
QString OcenWpisanyWyraz(const QString& wpisany) {
    if (wpisany.isEmpty())
        return QStringLiteral("Wpisz wyraz podzielony na sylaby, np. po-dusz-ka.");
    const QString nazwa = wpisany + Jpg;
    const wyrazy::OcenaNazwy ocena = wyrazy::OcenNazwe(nazwa);
    if (ocena.ocena == wyrazy::Ocena::BlednaNazwa)
        return wyrazy::KomunikatBlednejNazwy(nazwa);
    if (ocena.ocena == wyrazy::Ocena::ZaDuzoSylab)
        return wyrazy::KomunikatZaDuzoSylab(ocena.liczbaSylab, nazwa);
    // Beyond the program's rules: a name that is also a safe file name.
    for (const QChar c : wpisany)
        if (c != u'-' && !c.isLetter())
            return QStringLiteral("Wyraz może mieć tylko litery i łączniki „-”, a ma „%1”.")
                .arg(c.isPrint() ? QString(c) : QStringLiteral("U+%1").arg(c.unicode(), 4, 16));
    return {};
}

QImage WczytajObrazek(const QString& sciezka, QString* blad) {
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane)) {
        Blad(blad,
             QStringLiteral("Nie można odczytać obrazka %1: to nie jest zwykły plik").arg(sciezka));
        return {};
    }
    QBuffer bufor(&dane);
    QImageReader czytnik(&bufor);
    // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
    czytnik.setAutoTransform(true);
    QSize rozmiar = czytnik.size();
    if (!rozmiar.isValid()) {
        Blad(blad, QStringLiteral("Nie można odczytać obrazka %1: %2")
                       .arg(sciezka, czytnik.errorString()));
        return {};
    }
    // The reader scales before it turns the picture upright.
    const bool obrocony =
        czytnik.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // The flag is set for turns of both 90 and 270 degrees. A photo stored as 4000 by 3000 then
    // ends up 3000 by 4000, so the box is swapped here to fit the picture once it is turned.
    const QSize pole = obrocony ? QSize(WysokoscObrazka, SzerokoscObrazka)
                                : QSize(SzerokoscObrazka, WysokoscObrazka);
    // Pictures are only ever shrunk; one that already fits the box keeps its size.
    if (rozmiar.width() > pole.width() || rozmiar.height() > pole.height())
        czytnik.setScaledSize(rozmiar.scaled(pole, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage obraz = czytnik.read();
    if (obraz.isNull()) {
        Blad(blad, QStringLiteral("Nie można odczytać obrazka %1: %2")
                       .arg(sciezka, czytnik.errorString()));
        return {};
    }
    // JPEG holds no transparency: transparent parts become white.
    QImage gotowy(obraz.size(), QImage::Format_RGB32);
    gotowy.fill(Qt::white);
    QPainter p(&gotowy);
    p.drawImage(0, 0, obraz);
    return gotowy;
}

// Quality 90 on a scale to 100. A null picture gives an empty array, so DodajWyraz tests for null
// first.
QByteArray JakoJpeg(const QImage& obraz) {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG", 90);
    return dane;
}

// Can be run on an existing bank: mkpath accepts folders that are there, and an existing silence
// file is kept. The folders have to be made first, since ZapiszPlik refuses to write into a
// missing one.
bool UtworzBank(const QString& katalog, QString* blad) {
    QDir dir(katalog);
    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja})
        if (!dir.mkpath(folder))
            return Blad(blad,
                        QStringLiteral("Nie można utworzyć folderu %1").arg(dir.filePath(folder)));
    if (!QFileInfo::exists(dir.filePath(PlikCiszy)))
        return ZapiszPlik(katalog, PlikCiszy, ZapiszWav(Cisza(300)), blad);
    return true;
}

bool ZapiszPlik(const QString& katalog, const QString& sciezka, const QByteArray& dane,
                QString* blad) {
    // Split at the first slash, so a second one stays in the name and BezpiecznaNazwa refuses it.
    // Without a slash the index is -1, which is refused below.
    const qsizetype ukosnik = sciezka.indexOf(u'/');
    const QString folder = sciezka.left(ukosnik);
    const QString nazwa = sciezka.mid(ukosnik + 1);
    if (ukosnik < 0 || !QStringList{Zasoby, Sylaby, Sylabizacja}.contains(folder) ||
        !BezpiecznaNazwa(nazwa))
        return Blad(blad, QStringLiteral("Niedozwolona nazwa pliku: %1").arg(sciezka));
    // The folder must really lie in the bank, not be a link that leads out.
    const QString korzen = QFileInfo(katalog).canonicalFilePath();
    const QFileInfo infoFolderu(QDir(katalog).filePath(folder));
    // The canonical path is empty when the bank does not exist. Otherwise the folder's parent must
    // be the bank itself: "/dom/bank/x" has the parent "/dom/bank". A linked folder is refused
    // wherever it points.
    if (korzen.isEmpty() || !infoFolderu.isDir() || infoFolderu.isSymLink() ||
        QFileInfo(infoFolderu.canonicalFilePath()).path() != korzen)
        return Blad(blad, QStringLiteral("Folder %1 nie leży w banku %2").arg(folder, katalog));
    const QString cel = infoFolderu.canonicalFilePath() + u'/' + nazwa;
    // Links are tested separately because exists() is false for a link to nothing.
    if (QFileInfo(cel).isSymLink() || (QFileInfo::exists(cel) && !QFileInfo(cel).isFile()))
        return Blad(blad, QStringLiteral("%1 nie jest zwykłym plikiem").arg(sciezka));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the earlier file whole.
    QSaveFile plik(cel);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size() || !plik.commit())
        return Blad(blad,
                    QStringLiteral("Nie można zapisać %1: %2").arg(sciezka, plik.errorString()));
    return true;
}

QString DodajWyraz(const QString& katalog, const QString& obrazek, const QString& wpisany,
                   QString* blad) {
    // Composed letters, because Sprawdz reports decomposed names as ones the program cannot match.
    const QString wyraz = wpisany.normalized(QString::NormalizationForm_C);
    if (const QString powod = OcenWpisanyWyraz(wyraz); !powod.isEmpty()) {
        Blad(blad, powod);
        return {};
    }
    // A name that differs only in letter case would stand for the same word.
    const QString sciezka = Zasoby + u'/' + wyraz + Jpg;
    // All files are compared, not just those ending in ".jpg" in lower case, so "Kot.JPG" also
    // blocks "kot". An exact match is refused too, so adding a word does not replace a picture
    // found here.
    const QStringList obecne = QDir(QDir(katalog).filePath(Zasoby)).entryList(QDir::Files);
    for (const QString& nazwa : obecne)
        if (QString::compare(Zasoby + u'/' + nazwa, sciezka, Qt::CaseInsensitive) == 0) {
            Blad(blad, QStringLiteral("Bank ma już obrazek %1.").arg(nazwa));
            return {};
        }
    // Read before anything is written, so an unreadable picture leaves the bank as it was; the
    // reader has already filled in blad.
    const QImage obraz = WczytajObrazek(obrazek, blad);
    if (obraz.isNull())
        return {};
    if (!ZapiszPlik(katalog, sciezka, JakoJpeg(obraz), blad))
        return {};
    return sciezka;
}

} // namespace bank
