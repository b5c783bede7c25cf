// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// Whose voice each recording of a bank is, the parent's or the
// synthesiser's, as it follows the recording through a take, a recording
// read from a file, the fill-in, a rename, undo and the bank's .zip; and a
// one-syllable word recorded once.

#include "archiwum.h"
#include "glosy.h"
#include "mowa.h"
#include "plikibanku.h"
#include "pokolei.h"
#include "zasoby.h"
#include "zmiany.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace bank;

namespace {

QByteArray Czytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// A recording of `n` samples: takes of different lengths differ in size.
QByteArray Wav(int n, std::int16_t wartosc = 3000) {
    return ZapiszWav(Probki(n, wartosc));
}

// A bank of these words' pictures, with the recordings given.
void Bank(const QString& katalog, const QStringList& rdzenie,
          const QMap<QString, QByteArray>& nagrania) {
    QVERIFY(UtworzBank(katalog));
    for (const QString& rdzen : rdzenie) {
        QImage obraz(40, 30, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QVERIFY(obraz.save(katalog + QStringLiteral("/Zasoby/") + rdzen + QStringLiteral(".jpg")));
    }
    for (auto it = nagrania.cbegin(); it != nagrania.cend(); ++it)
        Zapisz(katalog + u'/' + it.key(), it.value());
}

Glos GlosW(const QString& katalog, const QString& sciezka) {
    return GlosNagrania(katalog, CzytajGlosy(katalog), sciezka);
}

void Oznacz(const QString& katalog, const QStringList& syntezatora) {
    Glosy znaki;
    for (const QString& s : syntezatora)
        znaki.insert(s, ZnakPliku(katalog, s, Glos::Syntezator));
    QVERIFY(ZmienGlosy(katalog, znaki, {}));
}

int Narzedzie(const QStringList& argumenty) {
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(zmienna));
    proc.setProcessEnvironment(env);
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    if (!proc.waitForFinished(120000))
        return -1;
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -2;
}

} // namespace

class TestGlosy : public QObject {
    Q_OBJECT
private slots:
    // The file the bank keeps: what one editor writes the next reads, and
    // what it does not understand, or what would name a file outside the
    // bank's recordings, is passed over.
    void theFileReadsBackAndPassesOverWhatItDoesNotKnow() {
        QTemporaryDir tmp;
        const QString k = tmp.path();
        const Glosy glosy{{QStringLiteral("Sylaby/żó.wav"), {Glos::Syntezator, 1234, {}}},
                          {QStringLiteral("Sylabizacja/pies.wav"),
                           {Glos::KopiaWyrazu, 99, QStringLiteral("Zasoby/pies.wav")}}};
        QVERIFY(ZapiszGlosy(k, glosy));
        QCOMPARE(CzytajGlosy(k), glosy);

        Zapisz(k + u'/' + PlikGlosow, QByteArrayLiteral("# uwaga\n"
                                                        "syntezator\t10\tSylaby/ko.wav\n"
                                                        "syntezator\t10\t../poza.wav\n"
                                                        "syntezator\t10\tSylaby/../../poza.wav\n"
                                                        "syntezator\tdziesięć\tSylaby/za.wav\n"
                                                        "syntezator\t10\tInne/ko.wav\n"
                                                        "syntezator\t10\tSylaby/.ukryty.wav\n"
                                                        "nieznany\t10\tSylaby/ra.wav\n"
                                                        "wyraz\t10\tSylaby/kot.wav\n"
                                                        "syntezator\t-5\tSylaby/ma.wav\n"
                                                        "\n\xff\xfe\t\t\n"
                                                        "syntezator\t20\tZasoby/koza.wav\r\n"));
        const Glosy czytane = CzytajGlosy(k);
        QCOMPARE(czytane.keys().size(), 2);
        QCOMPARE(czytane.value(QStringLiteral("Sylaby/ko.wav")).rozmiar, 10);
        QCOMPARE(czytane.value(QStringLiteral("Zasoby/koza.wav")).rozmiar, 20);

        // Marks added at the end: a line cut short by a crash before them
        // stays apart, and a later mark counts over an earlier one.
        Zapisz(k + u'/' + PlikGlosow, QByteArrayLiteral("syntezator\t10\tSylaby/ko.wav\nsynt"));
        QVERIFY(DopiszGlosy(k, {{QStringLiteral("Sylaby/ko.wav"), {Glos::Syntezator, 30, {}}},
                                {QStringLiteral("Sylaby/za.wav"), {Glos::Syntezator, 40, {}}}}));
        const Glosy dopisane = CzytajGlosy(k);
        QCOMPARE(dopisane.value(QStringLiteral("Sylaby/ko.wav")).rozmiar, 30);
        QCOMPARE(dopisane.value(QStringLiteral("Sylaby/za.wav")).rozmiar, 40);
        QCOMPARE(dopisane.size(), 2);
        // Never through a link.
        QVERIFY(QFile::remove(k + u'/' + PlikGlosow));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("gdzie-indziej")), k + u'/' + PlikGlosow));
        QVERIFY(!DopiszGlosy(k, {{QStringLiteral("Sylaby/ko.wav"), {Glos::Syntezator, 30, {}}}}));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gdzie-indziej"))));

        // No marks left: no file.
        QVERIFY(ZapiszGlosy(k, {}));
        QVERIFY(!QFileInfo::exists(k + u'/' + PlikGlosow));
        QVERIFY(!QFileInfo(k + u'/' + PlikGlosow).isSymLink());
    }

    // A mark stands only for the file it was made for; without one a
    // recording is the parent's (a bank made before the editor kept marks).
    void aMarkHoldsForItsOwnFileOnly() {
        QTemporaryDir tmp;
        const QString k = tmp.path();
        Bank(k, {QStringLiteral("ko-za")},
             {{QStringLiteral("Zasoby/koza.wav"), Wav(100)},
              {QStringLiteral("Sylaby/ko.wav"), Wav(200)}});
        QCOMPARE(GlosW(k, QStringLiteral("Zasoby/koza.wav")), Glos::Rodzic);
        Oznacz(k, {QStringLiteral("Zasoby/koza.wav"), QStringLiteral("Sylaby/ko.wav")});
        QCOMPARE(GlosW(k, QStringLiteral("Zasoby/koza.wav")), Glos::Syntezator);
        // Copied over by hand in the file manager: the parent's now.
        Zapisz(k + QStringLiteral("/Zasoby/koza.wav"), Wav(150));
        QCOMPARE(GlosW(k, QStringLiteral("Zasoby/koza.wav")), Glos::Rodzic);
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/ko.wav")), Glos::Syntezator);
        QFile::remove(k + QStringLiteral("/Sylaby/ko.wav"));
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/ko.wav")), Glos::Rodzic);
    }

    // The parent's take over the synthesiser's, undone; a rename carrying
    // the synthesiser's recordings to the new name, undone; a delete undone.
    void theVoiceFollowsTakesRenamesAndUndo() {
        QTemporaryDir tmp;
        const QString k = tmp.path();
        const QString wyraz = QStringLiteral("Zasoby/koza.wav"),
                      wSylabach = QStringLiteral("Sylabizacja/ko-za.wav"),
                      ko = QStringLiteral("Sylaby/ko.wav");
        Bank(k, {QStringLiteral("ko-za")},
             {{wyraz, Wav(100)}, {wSylabach, Wav(300)}, {ko, Wav(200)}});
        Oznacz(k, {wyraz, wSylabach, ko});
        {
            Zmiany zmiany(k);
            QVERIFY(zmiany.zapiszNagranie(ko, Wav(250, 900)));
            QCOMPARE(GlosW(k, ko), Glos::Rodzic);
            QVERIFY(zmiany.cofnij());
            QCOMPARE(Czytaj(k + u'/' + ko), Wav(200));
            QCOMPARE(GlosW(k, ko), Glos::Syntezator);

            // Another division and capital: both own recordings move.
            QVERIFY(zmiany.zmienNazwe(QStringLiteral("ko-za"), QStringLiteral("Koz-a")));
            QCOMPARE(GlosW(k, QStringLiteral("Zasoby/Koza.wav")), Glos::Syntezator);
            QCOMPARE(GlosW(k, QStringLiteral("Sylabizacja/Koz-a.wav")), Glos::Syntezator);
            QVERIFY(zmiany.cofnij());
            QCOMPARE(GlosW(k, wyraz), Glos::Syntezator);
            QCOMPARE(GlosW(k, wSylabach), Glos::Syntezator);

            QVERIFY(zmiany.usun(QStringLiteral("ko-za")));
            QVERIFY(zmiany.cofnij());
            QCOMPARE(GlosW(k, wyraz), Glos::Syntezator);
            QCOMPARE(GlosW(k, ko), Glos::Syntezator);

            // The parent's take over the word survives the rename too.
            QVERIFY(zmiany.zapiszNagranie(wyraz, Wav(120, 700)));
            QVERIFY(zmiany.zmienNazwe(QStringLiteral("ko-za"), QStringLiteral("Ko-za")));
            QCOMPARE(GlosW(k, QStringLiteral("Zasoby/Koza.wav")), Glos::Rodzic);
            QCOMPARE(GlosW(k, QStringLiteral("Sylabizacja/Ko-za.wav")), Glos::Syntezator);
        }
    }

    // The fill-in marks what it says, and never touches the parent's own.
    void theFillInMarksWhatItSaysAndTheZipCarriesIt() {
        QTemporaryDir tmp;
        const QString k = tmp.filePath(QStringLiteral("bank"));
        Bank(k, {QStringLiteral("ko-za")}, {{QStringLiteral("Zasoby/koza.wav"), Wav(100)}});
        const WynikUzupelniania wynik = UzupelnijNagrania(k, WymowaDemo());
        QVERIFY2(wynik.bledy.isEmpty(), qPrintable(wynik.bledy.join(u'\n')));
        QCOMPARE(Czytaj(k + QStringLiteral("/Zasoby/koza.wav")), Wav(100));
        QCOMPARE(GlosW(k, QStringLiteral("Zasoby/koza.wav")), Glos::Rodzic);
        for (const char* s : {"Sylaby/ko.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav"})
            QVERIFY2(GlosW(k, QString::fromUtf8(s)) == Glos::Syntezator, s);

        // Sent as a .zip and opened on another computer: the same voices.
        const QString zip = tmp.filePath(QStringLiteral("bank.zip"));
        QVERIFY(ZapiszBankDoPliku(k, zip).udalo);
        const QString inny = tmp.filePath(QStringLiteral("u-nauczycielki"));
        const WynikArchiwum w = OtworzBankZPliku(zip, inny);
        QVERIFY2(w.udalo, qPrintable(w.blad));
        QVERIFY2(w.pominiete.isEmpty(), qPrintable(w.pominiete.join(u'\n')));
        QCOMPARE(Czytaj(inny + u'/' + PlikGlosow), Czytaj(k + u'/' + PlikGlosow));
        QCOMPARE(GlosW(inny, QStringLiteral("Zasoby/koza.wav")), Glos::Rodzic);
        QCOMPARE(GlosW(inny, QStringLiteral("Sylaby/za.wav")), Glos::Syntezator);
    }

    // "pies" imported once as the word (on the command line, as from the
    // window) is its syllable and its word in syllables as well; the fill-in
    // then speaks only the other word's recordings. A syllable the parent
    // recorded herself stays hers.
    void aOneSyllableWordImportedThenFilledIsRecordedOnce() {
        QTemporaryDir tmp;
        const QString k = tmp.filePath(QStringLiteral("bank"));
        const QByteArray kot = Wav(700, 1500);
        Bank(k, {QStringLiteral("pies"), QStringLiteral("kot"), QStringLiteral("ko-za")},
             {{QStringLiteral("Sylaby/kot.wav"), kot}});
        const QString memo = tmp.filePath(QStringLiteral("memo.wav"));
        Zapisz(memo, Wav(4000, 5000));
        QCOMPARE(Narzedzie({QStringLiteral("import-recording"), k, QStringLiteral("pies"), memo}),
                 0);
        const QByteArray pies = Czytaj(k + QStringLiteral("/Zasoby/pies.wav"));
        QVERIFY(DekodujWav(pies));
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/pies.wav")), pies);
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylabizacja/pies.wav")), pies);
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/pies.wav")), Glos::KopiaWyrazu);
        QCOMPARE(OpisGlosu(GlosW(k, QStringLiteral("Sylaby/pies.wav"))),
                 QStringLiteral("Twój głos"));

        {
            Zmiany zmiany(k);
            QVERIFY(zmiany.zapiszNagranie(QStringLiteral("Zasoby/kot.wav"), Wav(800, 2500)));
            QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/kot.wav")), kot);
            QCOMPARE(Czytaj(k + QStringLiteral("/Sylabizacja/kot.wav")), Wav(800, 2500));
        }

        const WynikUzupelniania wynik = UzupelnijNagrania(k, WymowaDemo());
        QVERIFY2(wynik.bledy.isEmpty(), qPrintable(wynik.bledy.join(u'\n')));
        QStringList zapisane = wynik.zapisane;
        zapisane.sort();
        QCOMPARE(
            zapisane,
            (QStringList{QStringLiteral("Sylabizacja/ko-za.wav"), QStringLiteral("Sylaby/ko.wav"),
                         QStringLiteral("Sylaby/za.wav"), QStringLiteral("Zasoby/koza.wav")}));
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/pies.wav")), pies);
        QCOMPARE(GlosW(k, QStringLiteral("Sylabizacja/pies.wav")), Glos::KopiaWyrazu);
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/kot.wav")), kot);
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/kot.wav")), Glos::Rodzic);

        // The word recorded again: the copies follow it, one undo takes all back.
        Zmiany zmiany(k);
        QVERIFY(zmiany.zapiszNagranie(QStringLiteral("Zasoby/pies.wav"), Wav(900, 4000)));
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/pies.wav")), Wav(900, 4000));
        QVERIFY(zmiany.cofnij());
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/pies.wav")), pies);
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylabizacja/pies.wav")), pies);
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/pies.wav")), Glos::KopiaWyrazu);
    }

    // A word said by the parent before its copies were made: the fill-in
    // copies it rather than letting the synthesiser say it.
    void theFillInCopiesTheParentsOneSyllableWord() {
        QTemporaryDir tmp;
        const QString k = tmp.path();
        const QByteArray pies = Wav(640, 2200);
        Bank(k, {QStringLiteral("pies")}, {{QStringLiteral("Zasoby/pies.wav"), pies}});
        const WynikUzupelniania wynik = UzupelnijNagrania(k, WymowaDemo());
        QVERIFY2(wynik.bledy.isEmpty(), qPrintable(wynik.bledy.join(u'\n')));
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylaby/pies.wav")), pies);
        QCOMPARE(Czytaj(k + QStringLiteral("/Sylabizacja/pies.wav")), pies);
        QCOMPARE(GlosW(k, QStringLiteral("Sylaby/pies.wav")), Glos::KopiaWyrazu);
    }
};

QTEST_GUILESS_MAIN(TestGlosy)
#include "test_glosy.moc"
