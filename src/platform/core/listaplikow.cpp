// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "listaplikow.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <algorithm>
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

// One letter of a picture name as Polish alphabetical order weighs it: its
// place in the alphabet, the same for a capital and its small letter, and
// whether it is a capital. 0 for a character outside the names' usual
// alphabet (the order of those is left to ICU).
struct Waga {
    unsigned char miejsce = 0;
    bool wielka = false;
};

Waga WagaZnaku(char16_t c) {
    // Punctuation before digits, digits before letters, as in the common
    // collation; the Polish letters after their base letter.
    static constexpr char16_t Male[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    static constexpr char16_t Wielkie[] = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
    static constexpr unsigned char PierwszaLitera = 14;
    if (c == u'-')
        return {2, false};
    if (c == u'.')
        return {3, false};
    if (c >= u'0' && c <= u'9')
        return {static_cast<unsigned char>(4 + (c - u'0')), false};
    if (c < 0x80) {
        if (c >= u'a' && c <= u'z') {
            const auto* p = std::char_traits<char16_t>::find(Male, std::size(Male) - 1, c);
            return {static_cast<unsigned char>(PierwszaLitera + (p - Male)), false};
        }
        if (c >= u'A' && c <= u'Z') {
            const auto* p = std::char_traits<char16_t>::find(Wielkie, std::size(Wielkie) - 1, c);
            return {static_cast<unsigned char>(PierwszaLitera + (p - Wielkie)), true};
        }
        return {};
    }
    if (const auto* p = std::char_traits<char16_t>::find(Male, std::size(Male) - 1, c))
        return {static_cast<unsigned char>(PierwszaLitera + (p - Male)), false};
    if (const auto* p = std::char_traits<char16_t>::find(Wielkie, std::size(Wielkie) - 1, c))
        return {static_cast<unsigned char>(PierwszaLitera + (p - Wielkie)), true};
    return {};
}

// The names in Polish alphabetical order without ICU, when every character
// is one of WagaZnaku's: a key of the letters' places, then (for names equal
// but for the letters' case) small before capital, letter by letter, which
// is the order ICU's Polish collation gives such names. False, and the
// names untouched, when one has another character.
bool SortujZnanymAlfabetem(QStringList& nazwy) {
    struct Klucz {
        std::size_t od = 0, dlugosc = 0;
        qsizetype nazwa = 0;
    };
    std::vector<unsigned char> bajty;
    std::vector<Klucz> klucze;
    klucze.reserve(std::size_t(nazwy.size()));
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        const QString& n = nazwy[i];
        const std::size_t od = bajty.size();
        bajty.resize(od + 2 * std::size_t(n.size()) + 1);
        unsigned char* miejsca = bajty.data() + od;
        unsigned char* wielkosc = miejsca + n.size() + 1;
        for (qsizetype k = 0; k < n.size(); ++k) {
            const Waga w = WagaZnaku(n[k].unicode());
            if (w.miejsce == 0)
                return false;
            miejsca[k] = w.miejsce;
            wielkosc[k] = w.wielka ? 2 : 1;
        }
        // Below every place: a name that begins another comes first.
        miejsca[n.size()] = 1;
        klucze.push_back({od, bajty.size() - od, i});
    }
    const unsigned char* dane = bajty.data();
    std::sort(klucze.begin(), klucze.end(), [dane](const Klucz& a, const Klucz& b) {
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
