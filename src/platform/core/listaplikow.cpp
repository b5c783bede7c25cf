// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "listaplikow.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {

// The ending of a mask "*.jpg": what a name must end with, in small ASCII
// letters; empty for any other mask.
QByteArray ProstaKoncowka(const QString& maska) {
    if (maska.size() < 2 || maska[0] != u'*')
        return {};
    const QString reszta = maska.mid(1);
    for (QChar c : reszta)
        if (c.unicode() >= 0x80 || c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'/')
            return {};
    return reszta.toLatin1().toLower();
}

bool KonczySieNa(const char* nazwa, std::size_t dlugosc, const QByteArray& koncowka) {
    const auto n = std::size_t(koncowka.size());
    if (dlugosc < n)
        return false;
    const char* ogon = nazwa + dlugosc - n;
    for (std::size_t i = 0; i < n; ++i) {
        char c = ogon[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != koncowka[qsizetype(i)])
            return false;
    }
    return true;
}

// The folder read straight from the system: only the names that end as the
// mask says are decoded, and only an entry whose type the folder does not
// give (a link, or a file system that keeps no types) is looked up. A folder
// of 50,000 pictures and their recordings is read several times faster than
// through a QFileInfo for every entry. Like QDir::Files: regular files and
// links to them, never hidden names.
bool CzytajFolder(const QString& folder, const QByteArray& koncowka, QStringList& nazwy) {
    const QByteArray sciezka = QFile::encodeName(folder);
    DIR* katalog = ::opendir(sciezka.constData());
    if (!katalog)
        return false;
    const int fd = ::dirfd(katalog);
    while (const dirent* wpis = ::readdir(katalog)) {
        const char* nazwa = wpis->d_name;
        if (nazwa[0] == '.')
            continue;
        if (!KonczySieNa(nazwa, std::strlen(nazwa), koncowka))
            continue;
        bool plik = wpis->d_type == DT_REG;
        if (wpis->d_type == DT_LNK || wpis->d_type == DT_UNKNOWN) {
            struct stat st;
            plik = ::fstatat(fd, nazwa, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (plik)
            nazwy << QFile::decodeName(nazwa);
    }
    ::closedir(katalog);
    return true;
}

// The places of the characters of the names' usual alphabet in Polish
// alphabetical order, for the characters up to U+017F; 0 for any other
// character (the order of those is left to ICU). Punctuation comes before
// digits and digits before letters, as in the common collation, and each
// Polish letter after its base letter; a capital has the place of its small
// letter, and is told by the mark Wielka.
constexpr char16_t ZakresTablicy = 0x180;
constexpr unsigned char Wielka = 0x80;

struct TablicaMiejsc {
    unsigned char miejsce[ZakresTablicy] = {};
    constexpr TablicaMiejsc() {
        constexpr char16_t Male[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
        constexpr char16_t Wielkie[] = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
        unsigned char nastepne = 2;
        miejsce[u'-'] = nastepne++;
        miejsce[u'.'] = nastepne++;
        for (char16_t c = u'0'; c <= u'9'; ++c)
            miejsce[c] = nastepne++;
        for (std::size_t i = 0; Male[i]; ++i, ++nastepne) {
            miejsce[Male[i]] = nastepne;
            miejsce[Wielkie[i]] = nastepne | Wielka;
        }
    }
};
constexpr TablicaMiejsc Miejsca;

// The names in Polish alphabetical order without ICU, when every character
// is one of the table's: a key of the letters' places, then (for names equal
// but for the letters' case) small before capital, letter by letter, which
// is the order ICU's Polish collation gives such names. False, and the
// names untouched, when one has another character.
bool SortujZnanymAlfabetem(QStringList& nazwy) {
    struct Klucz {
        quint64 poczatek = 0; // the key's first eight bytes, the first the highest
        std::uint32_t od = 0, dlugosc = 0;
        qsizetype nazwa = 0;
    };
    std::size_t razem = 0;
    for (const QString& n : std::as_const(nazwy))
        razem += 2 * std::size_t(n.size()) + 1;
    std::vector<unsigned char> bajty(razem);
    std::vector<Klucz> klucze(std::size_t(nazwy.size()));
    std::size_t od = 0;
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        const QString& n = nazwy[i];
        const qsizetype dl = n.size();
        unsigned char* miejsca = bajty.data() + od;
        unsigned char* wielkosc = miejsca + dl + 1;
        const char16_t* znaki = reinterpret_cast<const char16_t*>(n.utf16());
        for (qsizetype k = 0; k < dl; ++k) {
            const char16_t c = znaki[k];
            const unsigned char m = c < ZakresTablicy ? Miejsca.miejsce[c] : 0;
            if (m == 0)
                return false;
            miejsca[k] = m & ~Wielka;
            wielkosc[k] = m & Wielka ? 2 : 1;
        }
        // Below every place: a name that begins another comes first.
        miejsca[dl] = 1;
        Klucz& klucz = klucze[std::size_t(i)];
        klucz.od = std::uint32_t(od);
        klucz.dlugosc = std::uint32_t(2 * dl + 1);
        klucz.nazwa = i;
        for (std::uint32_t k = 0; k < 8; ++k)
            klucz.poczatek = (klucz.poczatek << 8) | (k < klucz.dlugosc ? miejsca[k] : 0);
        od += klucz.dlugosc;
    }
    const unsigned char* dane = bajty.data();
    std::sort(klucze.begin(), klucze.end(), [dane](const Klucz& a, const Klucz& b) {
        if (a.poczatek != b.poczatek)
            return a.poczatek < b.poczatek;
        const int c = std::memcmp(dane + a.od, dane + b.od, std::min(a.dlugosc, b.dlugosc));
        return c != 0 ? c < 0 : a.dlugosc < b.dlugosc;
    });
    QStringList wynik;
    wynik.reserve(nazwy.size());
    for (const Klucz& k : klucze)
        wynik << nazwy[k.nazwa];
    nazwy = std::move(wynik);
    return true;
}

void SortujPrzezIcu(QStringList& names) {
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // One sort key per name, compared many times: far cheaper than collating
    // the names themselves at every comparison in a folder of thousands.
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(size_t(names.size()));
    for (const QString& name : names)
        keyed.emplace_back(collator.sortKey(name), name);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[size_t(i)].second;
}

} // namespace

void SortujPoPolsku(QStringList& nazwy) {
    if (!SortujZnanymAlfabetem(nazwy))
        SortujPrzezIcu(nazwy);
}

QStringList PlikiFolderu(const QString& folder, const QString& maska) {
    if (folder.isEmpty())
        return {};
    QStringList names;
    const QByteArray koncowka = ProstaKoncowka(maska);
    if (koncowka.isEmpty() || !CzytajFolder(folder, koncowka, names)) {
        names.clear();
        // Name filters of QDir ignore letter case unless asked otherwise.
        for (QDirIterator it(folder, {maska}, QDir::Files); it.hasNext();)
            names << it.nextFileInfo().fileName();
    }
    SortujPoPolsku(names);
    return names;
}
