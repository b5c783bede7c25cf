// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "bankwyrazow.h"

#include "nagrania.h"
#include "platform/core/listaplikow.h"
#include "wyrazy.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString KatalogZSeparatorem(const QString& katalog) {
    if (katalog.isEmpty())
        return {};
    QString s = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

QString Rdzen(const QString& plik) {
    const qsizetype kropka = plik.lastIndexOf(QLatin1Char('.'));
    return kropka < 0 ? plik : plik.left(kropka);
}

} // namespace

BankWyrazow::BankWyrazow(const QString& katalogObrazkow, const QString& katalogNagran,
                         QStringList plikiObrazkow)
    : m_obrazki(KatalogZSeparatorem(katalogObrazkow))
    , m_pliki(std::move(plikiObrazkow)) {
    if (!katalogNagran.isEmpty()) {
        m_nagrania = KatalogZSeparatorem(katalogNagran);
    } else if (!m_obrazki.isEmpty()) {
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

QString BankWyrazow::klucz() const {
    if (m_obrazki.isEmpty())
        return {};
    const QFileInfo info(m_obrazki);
    QString sciezka = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (sciezka.isEmpty())
        sciezka = QDir::cleanPath(info.absolutePath());
    const QFileInfo kanoniczny(sciezka);
    if (kanoniczny.fileName() == QLatin1String("Zasoby")) {
        const QString nad = kanoniczny.dir().canonicalPath();
        if (!nad.isEmpty())
            return nad;
    }
    return sciezka;
}

QString BankWyrazow::plikObrazka(const QString& nazwa) const {
    if (m_pliki.contains(nazwa))
        return nazwa;
    const QString rdzen = Rdzen(nazwa);
    for (const QString& p : m_pliki)
        if (Rdzen(p) == rdzen && p.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            return p;
    return {};
}

QString BankWyrazow::sciezkaObrazka(const QString& plik) const {
    return m_obrazki + plik;
}

QString BankWyrazow::nagranieWyrazu(const QString& plik) const {
    const QString slowo = wyrazy::Wyraz(wyrazy::RdzenZNazwy(plik));
    return ZnajdzNagranie(SciezkaNagraniaWyrazu(m_obrazki, slowo));
}

QString BankWyrazow::nagranieSylaby(const QString& sylaba) const {
    return ZnajdzNagranieSylaby(sylaba, m_nagrania);
}

QString BankWyrazow::nagranieSylabizacji(const QString& plik) const {
    return ZnajdzNagranie(m_nagrania +
                          SciezkaSylabizacji(wyrazy::Sylaby(wyrazy::RdzenZNazwy(plik))));
}

QString BankWyrazow::nagranieCiszy() const {
    return ZnajdzNagranie(m_nagrania + SciezkaCiszy());
}
