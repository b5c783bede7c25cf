// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zasoby.h"

#include "bankwyrazow.h"
#include "nagrania.h"
#include "nagrywanie.h"
#include "pliki.h"
#include "podzial.h"
#include "wyrazy.h"
#include "zmiany.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#ifdef MIROVAL_HEIF
#include <libheif/heif.h>
#endif

namespace bank {

namespace {

const QString Jpg = QStringLiteral(".jpg");
const QString Samogloski = QStringLiteral("aąeęioóuyAĄEĘIOÓUY");

// The most a picture may take while it is decoded: a 600-dpi A4 scan in
// 16-bit colour fits, anything beyond is refused rather than eating memory.
constexpr int LimitPamieciObrazkaMB = 512;

// The program looks for the word's recording beside its picture, letter case kept.
QString SciezkaWyrazu(const QString& rdzen) {
    return SciezkaNagraniaWyrazu(Zasoby + u'/', wyrazy::Wyraz(rdzen));
}

QImage BladObrazka(QString* blad, const QString& tekst) {
    Blad(blad, tekst);
    return {};
}

// A character that has no place in a word, named whole (never half of a
// surrogate pair), with the names parents know for the invisible ones.
QString NazwaZnaku(char32_t c) {
    switch (c) {
    case U' ':
        return QStringLiteral("spacja");
    case U'\t':
        return QStringLiteral("tabulator");
    case U'\n':
    case U'\r':
        return QStringLiteral("koniec wiersza");
    case U'\u00a0':
        return QStringLiteral("twarda spacja");
    default:
        break;
    }
    const QString kod =
        QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'));
    if (QChar::isPrint(c) && !QChar::isSpace(c))
        return QStringLiteral("znak „%1” (%2)").arg(QString::fromUcs4(&c, 1), kod);
    return QStringLiteral("znak %1").arg(kod);
}

// Judged by the one rule the program's player follows, with its reason when
// the program would not play it. Nothing but a regular file is opened: a
// named pipe would hold the check for good.
Obecnosc StanNagrania(const QString& sciezka, QString* powod = nullptr) {
    const QFileInfo info(sciezka);
    if (!info.exists())
        return Obecnosc::Brak;
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane)) {
        Blad(powod, QStringLiteral("to nie jest zwykły plik"));
        return Obecnosc::Zepsuty;
    }
    const OcenaNagrania ocena = OcenNagranie(dane);
    if (!ocena.grywalne) {
        Blad(powod, ocena.powod);
        return Obecnosc::Zepsuty;
    }
    return Obecnosc::Jest;
}

QString OpisZepsutego(const Plik& p) {
    return QStringLiteral("nagranie, którego program nie odtworzy: %1").arg(p.powod);
}

QString OpisBraku(const QString& sciezka) {
    if (sciezka == PlikCiszy)
        return QStringLiteral("brak ciszy, którą program mówi w miejsce brakującej sylaby");
    if (sciezka.startsWith(Sylaby))
        return QStringLiteral("brak nagrania sylaby");
    if (sciezka.startsWith(Sylabizacja))
        return QStringLiteral("brak nagrania wyrazu w sylabach");
    return QStringLiteral("brak nagrania wyrazu");
}

quint32 Le(const QByteArray& d, qsizetype i, int bajty) {
    quint32 v = 0;
    for (int k = bajty - 1; k >= 0; --k)
        v = (v << 8) | quint8(d[i + k]);
    return v;
}

// A JPEG is whole when the end-of-image marker follows the start of its
// (first) scan. The markers before the scan are walked by their lengths, so an
// EXIF thumbnail's own end marker is never taken for the picture's.
bool CalyJpeg(const QByteArray& d) {
    qsizetype i = 2;
    while (i + 4 <= d.size()) {
        if (quint8(d[i]) != 0xFF)
            return false;
        const quint8 znacznik = quint8(d[i + 1]);
        if (znacznik == 0xFF) {
            ++i;
            continue;
        }
        if (znacznik == 0xD8 || znacznik == 0x01 || (znacznik >= 0xD0 && znacznik <= 0xD7)) {
            i += 2;
            continue;
        }
        const qsizetype dlugosc = (quint8(d[i + 2]) << 8) | quint8(d[i + 3]);
        if (znacznik == 0xDA)
            return d.indexOf(QByteArrayView("\xFF\xD9", 2), i + 2 + dlugosc) >= 0;
        i += 2 + dlugosc;
    }
    return false;
}

// An uncompressed BMP is whole when the file holds every row its header
// promises; a compressed one when it holds the data size the header gives.
bool CalyBmp(const QByteArray& d) {
    if (d.size() < 54 || Le(d, 14, 4) < 40)
        return true;
    const qint64 poczatek = Le(d, 10, 4);
    const qint64 szerokosc = qint32(Le(d, 18, 4));
    const qint64 wysokosc = qAbs(qint64(qint32(Le(d, 22, 4))));
    const qint64 bity = Le(d, 28, 2);
    const quint32 kompresja = Le(d, 30, 4);
    const qint64 rozmiarDanych = Le(d, 34, 4);
    // Sizes beyond any real picture are left to Qt's reader to refuse.
    if (szerokosc > (1 << 20) || wysokosc > (1 << 20) || bity > 64)
        return true;
    if (kompresja == 0 || kompresja == 3) {
        const qint64 wiersz = (szerokosc * bity + 31) / 32 * 4;
        return d.size() >= poczatek + wiersz * wysokosc;
    }
    return rozmiarDanych == 0 || d.size() >= poczatek + rozmiarDanych;
}

// HEIC/HEIF, the photos of iPhones: an ISO box "ftyp" with one of their brands.
bool JestHeic(const QByteArray& d) {
    if (d.size() < 12 || d.mid(4, 4) != "ftyp")
        return false;
    static const QList<QByteArray> marki{"heic", "heix", "hevc", "hevx",
                                         "heim", "heis", "mif1", "msf1"};
    return marki.contains(d.mid(8, 4));
}

QString Ucinany(const QString& sciezka) {
    return QStringLiteral(
               "Obrazek %1 jest ucięty albo uszkodzony (na przykład nie skopiował się do końca). "
               "Skopiuj go jeszcze raz albo wybierz inny.")
        .arg(QFileInfo(sciezka).fileName());
}

// The decoded picture, upright and fitted into the picture area, with any
// transparent parts on white (a JPEG holds no transparency).
QImage NaBialym(const QImage& obraz) {
    QImage wpasowany = obraz;
    if (obraz.width() > SzerokoscObrazka || obraz.height() > WysokoscObrazka)
        wpasowany = obraz.scaled(SzerokoscObrazka, WysokoscObrazka, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    QImage gotowy(wpasowany.size().expandedTo({1, 1}), QImage::Format_RGB32);
    gotowy.fill(Qt::white);
    QPainter p(&gotowy);
    p.drawImage(0, 0, wpasowany);
    return gotowy;
}

QImage WczytajPrzezQt(const QString& sciezka, QString* blad, bool heic);

// Qt's one limit for every reader, set once it differs: pictures read at the
// same time in several threads only look at it.
void UstawLimitObrazkow() {
    if (QImageReader::allocationLimit() != LimitPamieciObrazkaMB)
        QImageReader::setAllocationLimit(LimitPamieciObrazkaMB);
}

QImage WczytajHeic(const QString& sciezka, QString* blad) {
    const QString odmowa =
        QStringLiteral("Zdjęcia %1 w formacie HEIC (z iPhone'a) nie udało się odczytać. "
                       "Zapisz je jako JPEG (w telefonie: Ustawienia > Aparat > Formaty > "
                       "Najbardziej zgodne, albo „Udostępnij” i „Zapisz jako JPEG”) i wybierz "
                       "jeszcze raz.")
            .arg(QFileInfo(sciezka).fileName());
#ifdef MIROVAL_HEIF
    heif_context* kontekst = heif_context_alloc();
    heif_image_handle* uchwyt = nullptr;
    heif_image* obraz = nullptr;
    QImage wynik;
    if (heif_context_read_from_file(kontekst, QFile::encodeName(sciezka).constData(), nullptr)
                .code == heif_error_Ok &&
        heif_context_get_primary_image_handle(kontekst, &uchwyt).code == heif_error_Ok) {
        const int w = heif_image_handle_get_width(uchwyt);
        const int h = heif_image_handle_get_height(uchwyt);
        if (double(w) * h * 4 <= double(LimitPamieciObrazkaMB) * 1024 * 1024 &&
            heif_decode_image(uchwyt, &obraz, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                              nullptr)
                    .code == heif_error_Ok) {
            int krok = 0;
            const uint8_t* dane =
                heif_image_get_plane_readonly(obraz, heif_channel_interleaved, &krok);
            const int szer = heif_image_get_width(obraz, heif_channel_interleaved);
            const int wys = heif_image_get_height(obraz, heif_channel_interleaved);
            if (dane && szer > 0 && wys > 0)
                wynik = NaBialym(QImage(dane, szer, wys, krok, QImage::Format_RGBA8888));
        }
    }
    if (obraz)
        heif_image_release(obraz);
    if (uchwyt)
        heif_image_handle_release(uchwyt);
    heif_context_free(kontekst);
    if (!wynik.isNull())
        return wynik;
#endif
    return BladObrazka(blad, odmowa);
}

} // namespace

bool BezpiecznaNazwa(const QString& nazwa) {
    // 255 bytes is the most a name may hold on the file systems a bank lives on;
    // 200 letters of Polish take 400.
    if (nazwa.isEmpty() || nazwa.startsWith(u'.') || nazwa.size() > 200 ||
        QFile::encodeName(nazwa).size() > 255)
        return false;
    for (const QChar c : nazwa)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool Wyraz::kompletny() const {
    if (!poprawnaNazwa() || stanObrazka != Obecnosc::Jest)
        return false;
    return std::all_of(nagrania.begin(), nagrania.end(),
                       [](const Plik& p) { return p.obecnosc == Obecnosc::Jest; });
}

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

QList<Plik> NagraniaWyrazu(const QString& rdzen) {
    QList<Plik> nagrania{{SciezkaWyrazu(rdzen)}};
    // Syllable recordings are kept under the lower-case syllable, which the
    // program finds for a capitalised tile too ("Zo" of "Zo-sia" plays zo.wav).
    const QStringList sylaby = wyrazy::Sylaby(rdzen);
    for (const QString& sylaba : sylaby)
        nagrania.append({SciezkaNagraniaSylaby(sylaba.toLower())});
    nagrania.append({SciezkaSylabizacji(sylaby)});
    return nagrania;
}

QList<Plik> ZnalezioneNagrania(const QString& katalog, const QString& rdzen, bool ocen) {
    const QDir dir(katalog);
    const QString wlasny = rdzen.normalized(QString::NormalizationForm_C);
    QList<Plik> nagrania = NagraniaWyrazu(wlasny);
    const QStringList sylaby = wyrazy::Sylaby(rdzen);
    // The program's own look-up, in the bank's own folders, with the names
    // as the picture gives them.
    const BankWyrazow bank(dir.filePath(Zasoby), katalog, {});
    const QString przedrostek = bank.katalogNagran();
    for (qsizetype i = 0; i < nagrania.size(); ++i) {
        Plik& p = nagrania[i];
        const QString znaleziony = i == 0               ? bank.nagranieSlowa(wyrazy::Wyraz(rdzen))
                                   : i <= sylaby.size() ? bank.nagranieSylaby(sylaby[i - 1])
                                                        : bank.nagranieSylabizacji(sylaby);
        if (!znaleziony.isEmpty())
            p.sciezka = znaleziony.mid(przedrostek.size());
        if (ocen)
            p.obecnosc = StanNagrania(dir.filePath(p.sciezka), &p.powod);
        else
            p.obecnosc = znaleziony.isEmpty() ? Obecnosc::Brak : Obecnosc::Jest;
    }
    return nagrania;
}

QString ObrazekWyrazu(const QString& katalog, const QString& wpisany, const QString& pominiety) {
    const auto klucz = [](const QString& rdzen) {
        return wyrazy::Wyraz(rdzen).normalized(QString::NormalizationForm_C).toLower();
    };
    const QString szukany = klucz(wpisany);
    const BankWyrazow bank = BankWyrazow::Wczytaj(QDir(katalog).filePath(Zasoby));
    for (const QString& nazwa : bank.plikiObrazkow())
        if (nazwa != pominiety && klucz(wyrazy::RdzenZNazwy(nazwa)) == szukany)
            return nazwa;
    return {};
}

QString PodzialDoPotwierdzenia(const QString& wpisany) {
    const QString wyraz = wpisany.normalized(QString::NormalizationForm_C);
    if (wyraz.contains(u'-') || !OcenWpisanyWyraz(wyraz).isEmpty())
        return {};
    const QString podzial = PodzielNaSylaby(wyraz);
    return podzial.contains(u'-') ? podzial : QString();
}

QString PowodOdrzucenia(const QString& nazwa) {
    const wyrazy::OcenaNazwy ocena = wyrazy::OcenNazwe(nazwa);
    if (ocena.ocena == wyrazy::Ocena::ZaDuzoSylab)
        return QStringLiteral("więcej niż 10 sylab (%1)").arg(ocena.liczbaSylab);
    if (ocena.ocena == wyrazy::Ocena::Poprawna)
        return {};
    QStringList powody;
    if (nazwa.startsWith(u'-'))
        powody << QStringLiteral("łącznik na początku");
    if (wyrazy::MyslnikPrzedRozszerzeniem(nazwa))
        powody << QStringLiteral("łącznik na końcu");
    if (nazwa.contains(QStringLiteral("--")))
        powody << QStringLiteral("dwa łączniki obok siebie");
    if (nazwa.contains(u' '))
        powody << QStringLiteral("spacja w nazwie");
    return powody.join(QStringLiteral(", "));
}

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
        // Two files that stand for one: the same name saved twice, its
        // letters once whole and once as a letter and its accent (as a Mac
        // saves names), which the program takes for one name and so plays
        // only one of; or two names that only a case-blind file system
        // would take for one.
        QHash<QString, QStringList> wedlugPostaci, wedlugLiter;
        QStringList nazwy = QDir(dir.filePath(folder)).entryList(QDir::Files, QDir::Name);
        // The program's own copy of the word played last is not the bank's.
        if (folder == Zasoby)
            nazwy.removeAll(NazwaPlikuKopii);
        for (const QString& nazwa : nazwy) {
            const QString zlozona = nazwa.normalized(QString::NormalizationForm_C);
            wedlugPostaci[zlozona] << folder + u'/' + nazwa;
            wedlugLiter[zlozona.toLower()] << folder + u'/' + nazwa;
        }
        for (const QString& nazwa : nazwy) {
            const QString zlozona = nazwa.normalized(QString::NormalizationForm_C);
            QStringList& teSame = wedlugPostaci[zlozona];
            if (teSame.size() > 1) {
                zglos(teSame.join(QStringLiteral(", ")),
                      QStringLiteral("ta sama nazwa zapisana dwa razy, raz z literami jak na "
                                     "komputerze Mac; program użyje tylko jednego z tych "
                                     "plików, usuń drugi"));
                wedlugLiter[zlozona.toLower()].clear();
                teSame.clear();
            }
        }
        for (const QString& nazwa : nazwy) {
            QStringList& te = wedlugLiter[nazwa.normalized(QString::NormalizationForm_C).toLower()];
            if (te.size() > 1) {
                zglos(te.join(QStringLiteral(", ")),
                      QStringLiteral("nazwy różnią się tylko wielkością liter"));
                te.clear();
            }
        }
        // Pictures the program never shows: it lists only ".jpg".
        if (folder == Zasoby) {
            const QStringList wzorce = WzorceObrazkow();
            for (const QString& nazwa :
                 QDir(dir.filePath(folder)).entryList(wzorce, QDir::Files, QDir::Name))
                if (!nazwa.endsWith(Jpg, Qt::CaseInsensitive))
                    zglos(folder + u'/' + nazwa,
                          QStringLiteral("program pokazuje tylko obrazki .jpg, tego nie pokaże; "
                                         "dodaj go w edytorze jako nowy wyraz"));
        }
    }

    const QString folderObrazkow = dir.filePath(Zasoby);
    const QStringList obrazki = BankWyrazow::Wczytaj(folderObrazkow, katalog).plikiObrazkow();
    if (obrazki.isEmpty() && QFileInfo(folderObrazkow).isDir())
        zglos(Zasoby, QStringLiteral("brak obrazków .jpg"));

    // Each picture is read and its recordings judged apart from the others,
    // so the pictures are shared among the processor's cores (decoding them
    // is most of the check); the words and their problems keep their order.
    struct Ocena {
        Wyraz w;
        QList<Problem> problemy;
    };
    QList<Ocena> oceny(obrazki.size());
    const auto ocen = [&](qsizetype i) {
        const QString& nazwa = obrazki[i];
        Wyraz& w = oceny[i].w;
        w.obrazek = Zasoby + u'/' + nazwa;
        w.rdzen = wyrazy::RdzenZNazwy(nazwa);
        if (const QString powod = PowodOdrzucenia(nazwa); !powod.isEmpty())
            w.bladNazwy = QStringLiteral("program odrzuci tę nazwę i nie uruchomi się z tym "
                                         "bankiem: %1")
                              .arg(powod);
        if (!w.poprawnaNazwa()) {
            oceny[i].problemy.append({w.obrazek, w.bladNazwy});
            return;
        }
        // The program shows its pictures through Qt alone.
        QString bladObrazka;
        if (WczytajPrzezQt(dir.filePath(w.obrazek), &bladObrazka, false).isNull()) {
            w.stanObrazka = Obecnosc::Zepsuty;
            oceny[i].problemy.append({w.obrazek, QStringLiteral("obrazek nie daje się odczytać")});
        }
        w.nagrania = ZnalezioneNagrania(katalog, w.rdzen);
    };
    UstawLimitObrazkow();
    const int watki = int(qBound(qsizetype(1), qsizetype(QThread::idealThreadCount()),
                                 qMin(qsizetype(8), obrazki.size() / 16 + 1)));
    std::atomic<qsizetype> nastepny{0};
    const auto pracuj = [&] {
        for (qsizetype i = nastepny++; i < obrazki.size(); i = nastepny++)
            ocen(i);
    };
    std::vector<std::thread> pomocnicy;
    for (int t = 1; t < watki; ++t)
        pomocnicy.emplace_back(pracuj);
    pracuj();
    for (std::thread& t : pomocnicy)
        t.join();
    for (Ocena& o : oceny) {
        stan.problemy.append(o.problemy);
        stan.wyrazy.append(std::move(o.w));
    }

    // One word under two divisions: the child would meet it twice.
    QHash<QString, QStringList> wedlugWyrazu;
    for (const Wyraz& w : std::as_const(stan.wyrazy))
        if (w.poprawnaNazwa())
            wedlugWyrazu[wyrazy::Wyraz(w.rdzen).toLower()] << w.obrazek;
    for (const Wyraz& w : std::as_const(stan.wyrazy))
        if (QStringList& te = wedlugWyrazu[wyrazy::Wyraz(w.rdzen).toLower()]; te.size() > 1) {
            // Names that differ only in capitals are named above already.
            QSet<QString> podzialy;
            for (const QString& o : std::as_const(te))
                podzialy.insert(o.toLower());
            if (podzialy.size() > 1)
                zglos(te.join(QStringLiteral(", ")),
                      QStringLiteral("ten sam wyraz „%1” podzielony na sylaby na dwa sposoby; "
                                     "zostaw jeden obrazek")
                          .arg(wyrazy::Wyraz(w.rdzen)));
            te.clear();
        }

    // The editor's list follows the words in Polish alphabetical order.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(stan.wyrazy.begin(), stan.wyrazy.end(), [&](const Wyraz& a, const Wyraz& b) {
        const int c = collator.compare(wyrazy::Wyraz(a.rdzen), wyrazy::Wyraz(b.rdzen));
        return c != 0 ? c < 0 : a.rdzen < b.rdzen;
    });

    // Each missing or broken recording once, though several words share it.
    QSet<QString> zgloszone;
    for (const Wyraz& w : std::as_const(stan.wyrazy))
        for (const Plik& p : w.nagrania) {
            if (p.obecnosc == Obecnosc::Jest || zgloszone.contains(p.sciezka))
                continue;
            zgloszone.insert(p.sciezka);
            zglos(p.sciezka,
                  p.obecnosc == Obecnosc::Brak ? OpisBraku(p.sciezka) : OpisZepsutego(p));
        }
    Plik cisza{PlikCiszy};
    stan.cisza = cisza.obecnosc = StanNagrania(dir.filePath(PlikCiszy), &cisza.powod);
    if (stan.cisza == Obecnosc::Brak)
        zglos(PlikCiszy, OpisBraku(PlikCiszy));
    else if (stan.cisza == Obecnosc::Zepsuty)
        zglos(PlikCiszy, OpisZepsutego(cisza));
    // Files an editor took away and could not give back or let go: it ended
    // before its window closed.
    for (const QString& folder : Pozostawione(katalog))
        zglos(folder, QStringLiteral("pliki zmian z edytora, który został zamknięty "
                                     "niespodziewanie; otwórz bank w edytorze, a zapyta, czy je "
                                     "przywrócić"));
    return stan;
}

QString OcenWpisanyWyraz(const QString& wpisany) {
    if (wpisany.isEmpty())
        return QStringLiteral("Wpisz wyraz podzielony na sylaby, np. po-dusz-ka.");
    const auto powod = [](const QString& tekst) {
        return QStringLiteral("Tego wyrazu nie można dodać: %1.").arg(tekst);
    };
    for (const char32_t c : wpisany.toUcs4())
        if (c != U'-' && !QChar::isLetter(c))
            return powod(NazwaZnaku(c) + QStringLiteral(" w nazwie"));
    if (wpisany.startsWith(u'-'))
        return powod(QStringLiteral("łącznik na początku"));
    if (wpisany.endsWith(u'-'))
        return powod(QStringLiteral("łącznik na końcu"));
    if (wpisany.contains(QStringLiteral("--")))
        return powod(QStringLiteral("dwa łączniki obok siebie"));
    const QStringList sylaby = wyrazy::Sylaby(wpisany);
    if (sylaby.size() > wyrazy::MaksLiczbaSylab)
        return powod(QStringLiteral("więcej niż 10 sylab (%1)").arg(sylaby.size()));
    for (const QString& sylaba : sylaby)
        if (std::none_of(sylaba.begin(), sylaba.end(),
                         [](QChar c) { return Samogloski.contains(c); }))
            return powod(QStringLiteral("sylaba bez samogłoski: %1").arg(sylaba));
    if (!BezpiecznaNazwa(wpisany + Jpg))
        return powod(QStringLiteral("za długi wyraz"));
    return {};
}

QStringList WzorceObrazkow() {
    QStringList wzorce;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        wzorce << QStringLiteral("*.") + QString::fromLatin1(format);
    wzorce << QStringLiteral("*.heic") << QStringLiteral("*.heif");
    wzorce.removeDuplicates();
    return wzorce;
}

namespace {

// What Qt's readers make of a picture (the program shows pictures through
// them): decoded fitted, upright, on white, or refused with the reason.
QImage WczytajPrzezQt(const QString& sciezka, QString* blad, bool heic) {
    const QFileInfo info(sciezka);
    const QString nazwa = info.fileName();
    if (!info.exists())
        return BladObrazka(blad, QStringLiteral("Nie ma pliku %1.").arg(sciezka));
    // Nothing but a regular file is opened: a named pipe would hold the editor for good.
    if (!info.isFile())
        return BladObrazka(blad, QStringLiteral("%1 nie jest plikiem z obrazkiem.").arg(sciezka));
    QByteArray dane;
    if (!CzytajZwyklyPlik(sciezka, dane)) {
        QFile plik(sciezka);
        plik.open(QIODevice::ReadOnly);
        const QString powod = plik.error() == QFileDevice::NoError
                                  ? QStringLiteral("to nie jest zwykły plik")
                                  : OpisBleduPliku(plik.error());
        return BladObrazka(blad,
                           QStringLiteral("Nie można otworzyć obrazka %1: %2.").arg(nazwa, powod));
    }
    if (heic && JestHeic(dane.left(16)))
        return WczytajHeic(sciezka, blad);

    UstawLimitObrazkow();
    QBuffer bufor(&dane);
    QImageReader czytnik(&bufor);
    czytnik.setAutoTransform(true);
    const QSize rozmiar = czytnik.size();
    const QByteArray format = czytnik.format();
    const QString nieznany =
        QStringLiteral("Pliku %1 nie da się odczytać jako obrazka: to nie jest obrazek albo "
                       "edytor nie zna tego rodzaju plików. Zapisz go jako JPEG albo PNG.")
            .arg(nazwa);
    if (!rozmiar.isValid())
        return BladObrazka(blad, nieznany);
    // A half-copied JPEG or BMP decodes into grey or black rows: refuse it.
    if (format == "jpeg" || format == "bmp") {
        if (format == "jpeg" ? !CalyJpeg(dane) : !CalyBmp(dane))
            return BladObrazka(blad, Ucinany(sciezka));
    }
    if (double(rozmiar.width()) * rozmiar.height() * 4 >
        double(LimitPamieciObrazkaMB) * 1024 * 1024)
        return BladObrazka(blad, QStringLiteral("Obrazek %1 jest za duży (%2 × %3 pikseli). "
                                                "Zmniejsz go i wybierz jeszcze raz.")
                                     .arg(nazwa)
                                     .arg(rozmiar.width())
                                     .arg(rozmiar.height()));
    // The reader scales before it turns the picture upright. JPEG is scaled
    // while it is decoded; other formats are decoded whole within the limit.
    const bool obrocony =
        czytnik.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize pole = obrocony ? QSize(WysokoscObrazka, SzerokoscObrazka)
                                : QSize(SzerokoscObrazka, WysokoscObrazka);
    if (rozmiar.width() > pole.width() || rozmiar.height() > pole.height())
        czytnik.setScaledSize(rozmiar.scaled(pole, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage obraz = czytnik.read();
    if (obraz.isNull())
        return BladObrazka(
            blad, czytnik.error() == QImageReader::InvalidDataError ? Ucinany(sciezka) : nieznany);
    return NaBialym(obraz);
}

} // namespace

QImage WczytajObrazek(const QString& sciezka, QString* blad) {
    return WczytajPrzezQt(sciezka, blad, true);
}

QByteArray JakoJpeg(const QImage& obraz) {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG", 90);
    return dane;
}

bool UtworzBank(const QString& katalog, QString* blad) {
    QDir dir(katalog);
    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja})
        if (!dir.mkpath(folder))
            return Blad(blad, QStringLiteral("Nie można utworzyć folderu %1 (brak uprawnień "
                                             "albo w tym miejscu jest plik).")
                                  .arg(dir.filePath(folder)));
    if (!QFileInfo::exists(dir.filePath(PlikCiszy)))
        return ZapiszPlik(katalog, PlikCiszy, ZapiszWav(Cisza(300)), blad);
    return true;
}

bool ZapiszPlik(const QString& katalog, const QString& sciezka, const QByteArray& dane,
                QString* blad) {
    const qsizetype ukosnik = sciezka.indexOf(u'/');
    const QString folder = sciezka.left(ukosnik);
    const QString nazwa = sciezka.mid(ukosnik + 1);
    if (ukosnik < 0 || !QStringList{Zasoby, Sylaby, Sylabizacja}.contains(folder) ||
        !BezpiecznaNazwa(nazwa))
        return Blad(blad, QStringLiteral("Niedozwolona nazwa pliku: %1").arg(sciezka));
    // The folder must really lie in the bank, not be a link that leads out.
    const QString korzen = QFileInfo(katalog).canonicalFilePath();
    const QFileInfo infoFolderu(QDir(katalog).filePath(folder));
    if (korzen.isEmpty() || !infoFolderu.isDir() || infoFolderu.isSymLink() ||
        QFileInfo(infoFolderu.canonicalFilePath()).path() != korzen)
        return Blad(blad, QStringLiteral("Folder %1 nie leży w banku %2").arg(folder, katalog));
    const QString cel = infoFolderu.canonicalFilePath() + u'/' + nazwa;
    if (QFileInfo(cel).isSymLink() || (QFileInfo::exists(cel) && !QFileInfo(cel).isFile()))
        return Blad(blad, QStringLiteral("%1 nie jest zwykłym plikiem (to skrót albo folder): "
                                         "usuń go, a edytor zapisze tu nowy plik")
                              .arg(sciezka));
    QString powod;
    if (!ZapiszCalyPlik(cel, dane, &powod))
        return Blad(blad, QStringLiteral("Nie można zapisać %1: %2").arg(sciezka, powod));
    return true;
}

QString DodajWyraz(const QString& katalog, const QString& obrazek, const QString& wpisany,
                   QString* blad) {
    const QString wyraz = wpisany.normalized(QString::NormalizationForm_C);
    if (const QString powod = OcenWpisanyWyraz(wyraz); !powod.isEmpty()) {
        Blad(blad, powod);
        return {};
    }
    // A name that differs only in letter case, or in the form its letters
    // were saved in, would stand for the same word; so would the same word
    // divided otherwise, which would share the word's recording.
    const QString sciezka = Zasoby + u'/' + wyraz + Jpg;
    if (const QString obecny = ObrazekWyrazu(katalog, wyraz); !obecny.isEmpty()) {
        const QString rdzen = wyrazy::RdzenZNazwy(obecny);
        Blad(blad, QString::compare(rdzen.normalized(QString::NormalizationForm_C), wyraz,
                                    Qt::CaseInsensitive) == 0
                       ? QStringLiteral("Bank ma już obrazek %1.").arg(obecny)
                       : QStringLiteral("Bank ma już wyraz „%1” podzielony inaczej: %2. Zmień "
                                        "jego nazwę, jeśli podział ma być inny.")
                             .arg(wyrazy::Wyraz(wyraz), Zasoby + u'/' + obecny));
        return {};
    }
    const QImage obraz = WczytajObrazek(obrazek, blad);
    if (obraz.isNull())
        return {};
    if (!ZapiszPlik(katalog, sciezka, JakoJpeg(obraz), blad))
        return {};
    return sciezka;
}

bool WygladaNaObrazek(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    if (JestHeic(plik.read(12)))
        return true;
    plik.seek(0);
    return !QImageReader::imageFormat(&plik).isEmpty();
}

} // namespace bank
