// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zmiany.h"

#include "platform/core/listaplikow.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace bank {

namespace {

bool Blad(QString* blad, const QString& tekst) {
    if (blad)
        *blad = tekst;
    return false;
}

QStringList Obrazki(const QString& katalog) {
    return PlikiFolderu(QDir(katalog).filePath(Zasoby), QStringLiteral("*.jpg"));
}

// The recordings that belong to the word alone and carry its name: the word
// beside its picture and the word spoken in syllables, in this order.
QStringList WlasneNagrania(const QString& rdzen) {
    QStringList wlasne;
    for (const Plik& p : NagraniaWyrazu(rdzen))
        if (p.sciezka.startsWith(Zasoby + u'/') || p.sciezka.startsWith(Sylabizacja + u'/'))
            wlasne << p.sciezka;
    return wlasne;
}

QString Cudzyslow(const QString& tekst) {
    return QStringLiteral("„%1”").arg(tekst);
}

} // namespace

Zmiany::Zmiany(const QString& katalog)
    : m_katalog(katalog) {}

Zmiany::~Zmiany() = default;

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
        for (const Plik& p : NagraniaWyrazu(wyrazy::RdzenZNazwy(nazwa)))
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
    if (!m_kosz) {
        // Inside the bank, so that every move is a rename on one disk.
        auto kosz =
            std::make_unique<QTemporaryDir>(sciezka(QStringLiteral(".mirovalplus-cofnij-XXXXXX")));
        if (!kosz->isValid()) {
            Blad(blad, QStringLiteral("Nie można przygotować miejsca na cofanie zmian w %1: %2")
                           .arg(m_katalog, kosz->errorString()));
            return {};
        }
        m_kosz = std::move(kosz);
    }
    QString nazwa = wBanku;
    nazwa.replace(u'/', u'-');
    return m_kosz->filePath(QString::number(++m_licznik) + u'-' + nazwa);
}

bool Zmiany::przenies(const QString& z, const QString& na, QList<Krok>& kroki, QString* blad) {
    if (QFileInfo::exists(na) || QFileInfo(na).isSymLink())
        return Blad(
            blad,
            QStringLiteral("Plik %1 już istnieje.").arg(QDir(m_katalog).relativeFilePath(na)));
    QFile plik(z);
    if (!plik.rename(na))
        return Blad(blad, QStringLiteral("Nie można przenieść %1: %2")
                              .arg(QDir(m_katalog).relativeFilePath(z), plik.errorString()));
    kroki.append({z, na});
    return true;
}

bool Zmiany::doKosza(const QString& wBanku, QList<Krok>& kroki, QString* blad) {
    const QString cel = miejsceWKoszu(wBanku, blad);
    return !cel.isEmpty() && przenies(sciezka(wBanku), cel, kroki, blad);
}

bool Zmiany::zapisz(const QString& wBanku, const QByteArray& dane, QList<Krok>& kroki,
                    QString* blad) {
    if (QFileInfo::exists(sciezka(wBanku)) && !doKosza(wBanku, kroki, blad))
        return false;
    const QString miejsce = miejsceWKoszu(wBanku, blad);
    if (miejsce.isEmpty() || !ZapiszPlik(m_katalog, wBanku, dane, blad))
        return false;
    kroki.append({miejsce, sciezka(wBanku)});
    return true;
}

bool Zmiany::odwroc(const QList<Krok>& kroki) {
    bool wszystkie = true;
    for (qsizetype i = kroki.size() - 1; i >= 0; --i)
        if (QFileInfo::exists(kroki[i].z) || !QFile::rename(kroki[i].na, kroki[i].z))
            wszystkie = false;
    return wszystkie;
}

bool Zmiany::zakoncz(bool udalo, const QString& opis, QList<Krok>& kroki) {
    if (!udalo) {
        odwroc(kroki);
        return false;
    }
    m_zmiany.append({opis, kroki});
    return true;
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
    for (const QString& nazwa : Obrazki(m_katalog))
        if (nazwa != obrazek &&
            QString::compare(wyrazy::RdzenZNazwy(nazwa), nowy, Qt::CaseInsensitive) == 0)
            return Blad(blad, QStringLiteral("Bank ma już obrazek %1.").arg(nazwa));
    if (!folderyWBanku(blad))
        return false;

    const QSet<QString> inni = nagraniaInnych(obrazek);
    QList<Krok> kroki;
    bool udalo = przenies(sciezka(Zasoby + u'/' + obrazek),
                          sciezka(Zasoby + u'/' + nowy + QStringLiteral(".jpg")), kroki, blad);
    const QStringList stare = WlasneNagrania(rdzen), nowe = WlasneNagrania(nowy);
    for (qsizetype i = 0; udalo && i < qMin(stare.size(), nowe.size()); ++i) {
        const QString &a = stare[i], &b = nowe[i];
        if (a == b || !QFileInfo::exists(sciezka(a)) || QFileInfo::exists(sciezka(b)))
            continue;
        if (inni.contains(a)) {
            // Another picture of the same word keeps its recording.
            QFile plik(sciezka(a));
            udalo =
                plik.open(QIODevice::ReadOnly)
                    ? zapisz(b, plik.readAll(), kroki, blad)
                    : Blad(blad,
                           QStringLiteral("Nie można odczytać %1: %2").arg(a, plik.errorString()));
        } else {
            udalo = przenies(sciezka(a), sciezka(b), kroki, blad);
        }
    }
    return zakoncz(
        udalo,
        QStringLiteral("Cofnij zmianę nazwy %1 na %2").arg(Cudzyslow(rdzen), Cudzyslow(nowy)),
        kroki);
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
    return zakoncz(udalo, QStringLiteral("Cofnij zamianę obrazka %1").arg(Cudzyslow(rdzen)), kroki);
}

QStringList Zmiany::plikiDoUsuniecia(const QString& rdzen) const {
    const QString obrazek = obrazekWyrazu(rdzen);
    if (obrazek.isEmpty())
        return {};
    QStringList pliki{Zasoby + u'/' + obrazek};
    const QSet<QString> inni = nagraniaInnych(obrazek);
    for (const Plik& p : NagraniaWyrazu(rdzen))
        if (p.sciezka != PlikCiszy && !inni.contains(p.sciezka) && !pliki.contains(p.sciezka) &&
            QFileInfo(sciezka(p.sciezka)).isFile())
            pliki << p.sciezka;
    return pliki;
}

QString Zmiany::pytanieOUsuniecie(const QString& rdzen) const {
    const QStringList pliki = plikiDoUsuniecia(rdzen);
    QString pytanie = QStringLiteral("Usunąć wyraz %1 z banku?\n\n").arg(Cudzyslow(rdzen));
    if (pliki.size() > 1)
        pytanie += QStringLiteral("Zniknie obrazek i nagrania, których nie używa żaden inny "
                                  "wyraz:\n%1\n\nNagrania sylab wspólne z innymi wyrazami "
                                  "zostaną.")
                       .arg(pliki.mid(1).join(u'\n'));
    else
        pytanie += QStringLiteral("Zniknie obrazek; nagrania zostaną, bo używają ich inne wyrazy "
                                  "albo ich nie ma.");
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
    return zakoncz(udalo, QStringLiteral("Cofnij usunięcie %1").arg(Cudzyslow(rdzen)), kroki);
}

bool Zmiany::zapiszNagranie(const QString& wBanku, const QByteArray& wav, QString* blad) {
    // Only a recording of the bank's folders is ever moved aside for a take.
    const QStringList czesci = wBanku.split(u'/');
    if (czesci.size() != 2 || !QStringList{Zasoby, Sylaby, Sylabizacja}.contains(czesci[0]) ||
        czesci[1].startsWith(u'.') || czesci[1].contains(u'\\') ||
        !czesci[1].endsWith(QStringLiteral(".wav")))
        return Blad(blad, QStringLiteral("Niedozwolona nazwa pliku: %1").arg(wBanku));
    if (!folderyWBanku(blad))
        return false;
    QList<Krok> kroki;
    const bool udalo = zapisz(wBanku, wav, kroki, blad);
    return zakoncz(udalo, QStringLiteral("Cofnij nowe nagranie %1").arg(wBanku), kroki);
}

QString Zmiany::opisCofniecia() const {
    return m_zmiany.isEmpty() ? QString() : m_zmiany.last().opis;
}

bool Zmiany::cofnij(QString* blad) {
    if (m_zmiany.isEmpty())
        return Blad(blad, QStringLiteral("Nie ma czego cofnąć."));
    const QList<Krok> kroki = m_zmiany.last().kroki;
    for (qsizetype i = kroki.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(kroki[i].z) && QFile::rename(kroki[i].na, kroki[i].z))
            continue;
        // Put back what was already undone: the bank stays as it was.
        for (qsizetype j = i + 1; j < kroki.size(); ++j)
            QFile::rename(kroki[j].z, kroki[j].na);
        return Blad(blad, QStringLiteral("Nie można cofnąć: %1 stoi na drodze albo zniknęło.")
                              .arg(QDir(m_katalog).relativeFilePath(
                                  QFileInfo::exists(kroki[i].z) ? kroki[i].z : kroki[i].na)));
    }
    m_zmiany.removeLast();
    return true;
}

} // namespace bank
