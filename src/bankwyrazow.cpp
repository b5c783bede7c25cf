// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "bankwyrazow.h"

#include "nagrania.h"
#include "platform/core/listaplikow.h"
#include "wyrazy.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An empty folder stays empty, because resolving it would turn it into the working directory. With
// /srv current, "banki/../koty" becomes "/srv/koty/". cleanPath leaves a final slash only on the
// root, so the check below keeps "/" from becoming "//".
QString KatalogZSeparatorem(const QString& katalog) {
    if (katalog.isEmpty())
        return {};
    QString s = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

} // namespace

BankWyrazow::BankWyrazow(const QString& katalogObrazkow, const QString& katalogNagran,
                         QStringList plikiObrazkow)
    : m_obrazki(KatalogZSeparatorem(katalogObrazkow))
    , m_pliki(std::move(plikiObrazkow)) {
    if (!katalogNagran.isEmpty()) {
        m_nagrania = KatalogZSeparatorem(katalogNagran);
    } else if (!m_obrazki.isEmpty()) {
        // m_obrazki is already absolute here. Pictures in "/srv/koty/Zasoby/" give "/srv/koty/"
        // for the recordings, while pictures in "/srv/koty/" keep that same folder.
        const QDir obrazki(m_obrazki);
        m_nagrania = obrazki.dirName() == QLatin1String("Zasoby")
                         ? KatalogZSeparatorem(QFileInfo(obrazki.absolutePath()).path())
                         : m_obrazki;
    }
}

BankWyrazow BankWyrazow::Wczytaj(const QString& katalogObrazkow, const QString& katalogNagran) {
    return BankWyrazow(katalogObrazkow, katalogNagran,
                       PlikiFolderu(katalogObrazkow, QStringLiteral("*.jpg")));
}

BankWyrazow BankWyrazow::WczytajFolder(const QString& folder) {
    // Only a real folder counts: a plain file named "Zasoby" leaves the bank's own folder as the
    // picture folder.
    const QString zasoby = QDir(folder).filePath(QStringLiteral("Zasoby"));
    return Wczytaj(QFileInfo(zasoby).isDir() ? zasoby : folder);
}

QString BankWyrazow::klucz() const {
    if (m_obrazki.isEmpty())
        return {};
    // The path ends with a slash, so absolutePath() gives the picture folder itself and not its
    // parent.
    const QFileInfo info(m_obrazki);
    QString sciezka = QFileInfo(info.absolutePath()).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned path then serves
    // as the key.
    if (sciezka.isEmpty())
        sciezka = QDir::cleanPath(info.absolutePath());
    const QFileInfo kanoniczny(sciezka);
    // The name is tested after links are resolved, so a "Zasoby" that links to a folder of another
    // name gives that folder as the key.
    if (kanoniczny.fileName() == QLatin1String("Zasoby")) {
        const QString nad = kanoniczny.dir().canonicalPath();
        if (!nad.isEmpty())
            return nad;
    }
    return sciezka;
}

QString BankWyrazow::nazwaZKlucza(const QString& klucz) {
    // Cleaning drops a final slash, so "/srv/koty/" still gives "koty".
    const QString sciezka = QDir::cleanPath(klucz);
    const qsizetype ukosnik = sciezka.lastIndexOf(QLatin1Char('/'));
    // The root folder has no name of its own: it is called by its path.
    return ukosnik < 0 || ukosnik + 1 == sciezka.size() ? sciezka : sciezka.mid(ukosnik + 1);
}

QString BankWyrazow::plikObrazka(const QString& nazwa) const {
    const QLatin1String jpg(".jpg");
    if (!nazwa.endsWith(jpg, Qt::CaseInsensitive))
        return m_pliki.contains(nazwa) ? nazwa : QString();
    // The name as given first, then any other case of its ending.
    const QStringView rdzen = QStringView(nazwa).chopped(jpg.size());
    QString inny;
    for (const QString& p : m_pliki) {
        // Equal length and an equal start leave only the last four characters free to differ. The
        // stem keeps its letter case: "Kot.jpg" does not find "kot.jpg".
        if (p.size() != nazwa.size() || !p.startsWith(rdzen))
            continue;
        if (p == nazwa)
            return p;
        // The first other spelling is only remembered, as an exact match may come later in the
        // list.
        if (inny.isEmpty() && p.endsWith(jpg, Qt::CaseInsensitive))
            inny = p;
    }
    return inny;
}

QString BankWyrazow::sciezkaObrazka(const QString& plik) const {
    return m_obrazki + plik;
}

QString BankWyrazow::nagranieWyrazu(const QString& plik) const {
    return nagranieSlowa(wyrazy::Wyraz(wyrazy::RdzenZNazwy(plik)));
}

QString BankWyrazow::nagranieSlowa(const QString& slowo) const {
    // A word is looked up from the picture folder, syllables from m_nagrania. With no folder the
    // path would become relative to the working directory.
    if (m_obrazki.isEmpty() || slowo.isEmpty())
        return {};
    return ZnajdzNagranie(SciezkaNagraniaWyrazu(m_obrazki, slowo));
}

QString BankWyrazow::nagranieSylaby(const QString& sylaba) const {
    if (m_nagrania.isEmpty() || sylaba.isEmpty())
        return {};
    return ZnajdzNagranieSylaby(sylaba, m_nagrania);
}

QString BankWyrazow::nagranieSylabizacji(const QString& plik) const {
    return nagranieSylabizacji(wyrazy::Sylaby(wyrazy::RdzenZNazwy(plik)));
}

QString BankWyrazow::nagranieSylabizacji(const QStringList& sylaby) const {
    if (m_nagrania.isEmpty() || sylaby.isEmpty())
        return {};
    return ZnajdzNagranie(m_nagrania + SciezkaSylabizacji(sylaby));
}

QString BankWyrazow::nagranieCiszy() const {
    if (m_nagrania.isEmpty())
        return {};
    return ZnajdzNagranie(m_nagrania + SciezkaCiszy());
}
