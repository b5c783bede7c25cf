// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor without its window: the bank check, adding a word, safe
// writes, recording through SDL's capture and the synthesised recordings.

#include "mowa.h"
#include "nagrywanie.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace bank;

namespace {

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

QByteArray Czytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

QByteArray MalyJpeg() {
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    return JakoJpeg(obraz);
}

// A recording of n samples, each file told apart by its length.
QByteArray Wav(int n) {
    return ZapiszWav(Probki(n, 1000));
}

// A bank with every file of the given pictures' words present.
void KompletnyWyraz(const QString& katalog, const QString& rdzen) {
    Zapisz(katalog + QStringLiteral("/Zasoby/") + rdzen + QStringLiteral(".jpg"), MalyJpeg());
    for (const Plik& p : NagraniaWyrazu(rdzen))
        Zapisz(katalog + u'/' + p.sciezka, Wav(100));
}

struct Wynik {
    int kod;
    QStringList wiersze;
};

Wynik Narzedzie(const QStringList& argumenty) {
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    if (!proc.waitForFinished(120000))
        return {-1, {}};
    const QString wyjscie = QString::fromUtf8(proc.readAllStandardOutput());
    return {proc.exitCode(), wyjscie.split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

class TestBank : public QObject {
    Q_OBJECT
private slots:
    void checkReportsEachProblemOncePerFile();
    void typedWordFollowsTheProgramsRules_data();
    void typedWordFollowsTheProgramsRules();
    void writesStayInsideTheBank_data();
    void writesStayInsideTheBank();
    void addedWordMakesACompleteBank();
    void speakMissingFillsExactlyWhatWasMissing();
    void recordingThroughDiskCaptureIsTrimmed();
    void demoWordListCoversTheAlphabet();
};

void TestBank::checkReportsEachProblemOncePerFile() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    KompletnyWyraz(k, QStringLiteral("ko-gut"));
    KompletnyWyraz(k, QStringLiteral("ko-za"));
    // A name against the program's rules, a picture that does not decode,
    // a recording SDL cannot read, a missing recording (shared by two words,
    // reported once), a name in decomposed letters, names that differ only in
    // letter case, and no silence.
    Zapisz(k + QStringLiteral("/Zasoby/po--ka.jpg"), MalyJpeg());
    KompletnyWyraz(k, QStringLiteral("lo-dy"));
    Zapisz(k + QStringLiteral("/Zasoby/lo-dy.jpg"), "not a picture");
    Zapisz(k + QStringLiteral("/Zasoby/kogut.wav"), "RIFF but not a wave");
    QFile::remove(k + QStringLiteral("/Sylaby/ko.wav"));
    const QString nfd = QStringLiteral("mis\u0301");
    Zapisz(k + QStringLiteral("/Zasoby/") + nfd + QStringLiteral(".jpg"), MalyJpeg());
    for (const Plik& p : NagraniaWyrazu(nfd))
        Zapisz(k + u'/' + p.sciezka, Wav(100));
    Zapisz(k + QStringLiteral("/Sylaby/Za.wav"), Wav(100));
    QFile::remove(k + u'/' + PlikCiszy);

    const StanBanku stan = Sprawdz(k);
    QStringList wiersze;
    for (const Problem& p : stan.problemy)
        wiersze << p.wiersz();
    QStringList oczekiwane{
        QStringLiteral("Zasoby/") + nfd +
            QStringLiteral(".jpg: nazwa zapisana w rozłożonym Unicode (NFD): program nie dopasuje "
                           "do niej nagrań; zapisz ją ponownie jako NFC"),
        QStringLiteral("Zasoby/") + nfd +
            QStringLiteral(".wav: nazwa zapisana w rozłożonym Unicode (NFD): program nie dopasuje "
                           "do niej nagrań; zapisz ją ponownie jako NFC"),
        QStringLiteral("Sylaby/") + nfd +
            QStringLiteral(".wav: nazwa zapisana w rozłożonym Unicode (NFD): program nie dopasuje "
                           "do niej nagrań; zapisz ją ponownie jako NFC"),
        QStringLiteral("Sylabizacja/") + nfd +
            QStringLiteral(".wav: nazwa zapisana w rozłożonym Unicode (NFD): program nie dopasuje "
                           "do niej nagrań; zapisz ją ponownie jako NFC"),
        QStringLiteral("Sylaby/Za.wav, Sylaby/za.wav: nazwy różnią się tylko wielkością liter"),
        QStringLiteral("Zasoby/po--ka.jpg: ") +
            wyrazy::KomunikatBlednejNazwy(QStringLiteral("po--ka.jpg")).simplified(),
        QStringLiteral("Zasoby/lo-dy.jpg: obrazek nie daje się odczytać"),
        QStringLiteral("Zasoby/kogut.wav: nagranie, którego program nie odtworzy"),
        QStringLiteral("Sylaby/ko.wav: brak nagrania sylaby"),
        QStringLiteral("Sylaby/silence.wav: brak ciszy, którą program mówi w miejsce brakującej "
                       "sylaby"),
    };
    wiersze.sort();
    oczekiwane.sort();
    QCOMPARE(wiersze, oczekiwane);
    QCOMPARE(stan.brakujaceNagrania(), (QStringList{QStringLiteral("Sylaby/ko.wav"), PlikCiszy}));

    // The command prints the same lines and fails; a complete bank passes.
    const Wynik zly = Narzedzie({QStringLiteral("check"), k});
    QCOMPARE(zly.kod, 1);
    QCOMPARE(zly.wiersze.size(), oczekiwane.size());
    QTemporaryDir dobry;
    KompletnyWyraz(dobry.path(), QStringLiteral("ko-za"));
    Zapisz(dobry.path() + u'/' + PlikCiszy, ZapiszWav(Cisza(100)));
    const Wynik ok = Narzedzie({QStringLiteral("check"), dobry.path()});
    QCOMPARE(ok.wiersze, QStringList());
    QCOMPARE(ok.kod, 0);
}

void TestBank::typedWordFollowsTheProgramsRules_data() {
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("powod"); // "" accepted, "*" any reason of the editor's own
    QTest::newRow("one syllable") << QStringLiteral("miś") << QString();
    QTest::newRow("three") << QStringLiteral("po-dusz-ka") << QString();
    QTest::newRow("ten") << QStringLiteral("a-b-c-d-e-f-g-h-i-j") << QString();
    QTest::newRow("eleven") << QStringLiteral("a-b-c-d-e-f-g-h-i-j-k")
                            << wyrazy::KomunikatZaDuzoSylab(
                                   11, QStringLiteral("a-b-c-d-e-f-g-h-i-j-k.jpg"));
    for (const char* zly : {"-po", "po-", "po--ka", "po ka"})
        QTest::newRow(zly) << QString::fromUtf8(zly)
                           << wyrazy::KomunikatBlednejNazwy(QString::fromUtf8(zly) +
                                                            QStringLiteral(".jpg"));
    for (const char* zly : {"", "../kot", "ko/t", "kot.jpg", "ko\\t", "ko1"})
        QTest::newRow(zly[0] ? zly : "empty") << QString::fromUtf8(zly) << QStringLiteral("*");
}

void TestBank::typedWordFollowsTheProgramsRules() {
    QFETCH(QString, wpisany);
    QFETCH(QString, powod);
    const QString wynik = OcenWpisanyWyraz(wpisany);
    if (powod == QStringLiteral("*"))
        QVERIFY(!wynik.isEmpty());
    else
        QCOMPARE(wynik, powod);
}

void TestBank::writesStayInsideTheBank_data() {
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<bool>("dozwolona");
    QTest::newRow("picture") << QStringLiteral("Zasoby/kot.jpg") << true;
    QTest::newRow("syllable") << QStringLiteral("Sylaby/ść.wav") << true;
    QTest::newRow("up") << QStringLiteral("Zasoby/../../kot.wav") << false;
    QTest::newRow("other folder") << QStringLiteral("Inne/kot.wav") << false;
    QTest::newRow("no folder") << QStringLiteral("kot.wav") << false;
    QTest::newRow("hidden") << QStringLiteral("Sylaby/.kot.wav") << false;
    QTest::newRow("linked folder") << QStringLiteral("Sylabizacja/ko-za.wav") << false;
    QTest::newRow("linked file") << QStringLiteral("Zasoby/link.wav") << false;
}

void TestBank::writesStayInsideTheBank() {
    QFETCH(QString, sciezka);
    QFETCH(bool, dozwolona);
    QTemporaryDir tmp, obcy;
    const QString k = tmp.path();
    QDir(k).mkpath(Zasoby);
    QDir(k).mkpath(Sylaby);
    // "Sylabizacja" and one file lead out of the bank.
    QVERIFY(QFile::link(obcy.path(), k + QStringLiteral("/Sylabizacja")));
    QVERIFY(QFile::link(obcy.path() + QStringLiteral("/cel.wav"),
                        k + QStringLiteral("/Zasoby/link.wav")));
    Zapisz(k + QStringLiteral("/Zasoby/kot.jpg"), "old");

    QString blad;
    QCOMPARE(ZapiszPlik(k, sciezka, "new", &blad), dozwolona);
    QCOMPARE(blad.isEmpty(), dozwolona);
    if (dozwolona)
        QCOMPARE(Czytaj(k + u'/' + sciezka), QByteArray("new"));
    QCOMPARE(QDir(obcy.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(tmp.path() + QStringLiteral("/..")).entryList({QStringLiteral("kot.wav")}),
             QStringList());
}

void TestBank::addedWordMakesACompleteBank() {
    QTemporaryDir tmp;
    const QString k = tmp.path() + QStringLiteral("/bank");
    // A phone-sized photo with a transparent corner, as a PNG.
    QImage zdjecie(4000, 3000, QImage::Format_ARGB32);
    zdjecie.fill(QColor(30, 120, 200));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            zdjecie.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QString plik = tmp.filePath(QStringLiteral("zdjęcie.png"));
    QVERIFY(zdjecie.save(plik, "PNG", 100));

    QVERIFY(UtworzBank(k));
    const Wynik dodany = Narzedzie({QStringLiteral("add"), k, plik, QStringLiteral("ża-ba")});
    QCOMPARE(dodany.kod, 0);
    QCOMPARE(dodany.wiersze.value(0), QStringLiteral("Zasoby/ża-ba.jpg"));
    QCOMPARE(
        QSet<QString>(dodany.wiersze.begin() + 1, dodany.wiersze.end()),
        (QSet<QString>{QStringLiteral("Zasoby/żaba.wav"), QStringLiteral("Sylaby/ża.wav"),
                       QStringLiteral("Sylaby/ba.wav"), QStringLiteral("Sylabizacja/ża-ba.wav")}));

    const QImage zapisany(k + QStringLiteral("/Zasoby/ża-ba.jpg"));
    QCOMPARE(zapisany.size(), QSize(435, 326));
    QCOMPARE(QColor(zapisany.pixel(5, 5)).lightness() > 240, true); // transparent became white
    QCOMPARE(Narzedzie({QStringLiteral("check"), k}).kod, 0);

    // The same word again, in other letter case, is refused; nothing changes.
    const QByteArray przed = Czytaj(k + QStringLiteral("/Zasoby/ża-ba.jpg"));
    QString blad;
    QCOMPARE(DodajWyraz(k, plik, QStringLiteral("Ża-ba"), &blad), QString());
    QVERIFY(!blad.isEmpty());
    QCOMPARE(DodajWyraz(k, plik, QStringLiteral("ża--ba"), &blad), QString());
    QCOMPARE(blad, wyrazy::KomunikatBlednejNazwy(QStringLiteral("ża--ba.jpg")));
    QCOMPARE(Czytaj(k + QStringLiteral("/Zasoby/ża-ba.jpg")), przed);
    QCOMPARE(QDir(k + QStringLiteral("/Zasoby")).count(), 4u); // ., .., picture, word
}

void TestBank::speakMissingFillsExactlyWhatWasMissing() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    KompletnyWyraz(k, QStringLiteral("ko-gut"));
    Zapisz(k + QStringLiteral("/Zasoby/ko-za.jpg"), MalyJpeg());
    Zapisz(k + QStringLiteral("/Zasoby/jabł-ko.jpg"), MalyJpeg());
    Zapisz(k + QStringLiteral("/Sylabizacja/jabł-ko.wav"), Wav(123));
    Zapisz(k + QStringLiteral("/Zasoby/kot.wav"), "broken"); // reported, never replaced
    Zapisz(k + QStringLiteral("/Zasoby/kot.jpg"), MalyJpeg());
    QMap<QString, QByteArray> przed;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(k + u'/' + f).entryList(QDir::Files))
            przed[f + u'/' + n] = Czytaj(k + u'/' + f + u'/' + n);

    const Wynik wynik = Narzedzie({QStringLiteral("speak-missing"), k});
    QCOMPARE(wynik.kod, 0);
    QCOMPARE(
        QSet<QString>(wynik.wiersze.begin(), wynik.wiersze.end()),
        (QSet<QString>{QStringLiteral("Zasoby/koza.wav"), QStringLiteral("Sylaby/za.wav"),
                       QStringLiteral("Sylabizacja/ko-za.wav"), QStringLiteral("Zasoby/jabłko.wav"),
                       QStringLiteral("Sylaby/jabł.wav"), QStringLiteral("Sylaby/kot.wav"),
                       QStringLiteral("Sylabizacja/kot.wav"), PlikCiszy}));
    QCOMPARE(wynik.wiersze.size(), 8);
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        QCOMPARE(Czytaj(k + u'/' + it.key()), it.value());
    for (const QString& s : wynik.wiersze)
        QVERIFY2(DekodujWav(Czytaj(k + u'/' + s)), qPrintable(s));
    // Only the broken recording is left, and nothing beside the files.
    const StanBanku stan = Sprawdz(k);
    QCOMPARE(stan.problemy.size(), 1);
    QCOMPARE(stan.problemy[0].plik, QStringLiteral("Zasoby/kot.wav"));
    QCOMPARE(QDir(k).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{Sylabizacja, Sylaby, Zasoby}));
    QCOMPARE(Narzedzie({QStringLiteral("speak-missing"), k}).wiersze, QStringList());
}

void TestBank::recordingThroughDiskCaptureIsTrimmed() {
    QTemporaryDir tmp;
    // What the microphone hears: 0.3 s of faint noise, a 0.2 s square tone, 0.4 s of silence.
    Probki wejscie;
    for (int i = 0; i < Czestotliwosc * 3 / 10; ++i)
        wejscie << std::int16_t(i % 7 - 3);
    Probki ton;
    for (int i = 0; i < Czestotliwosc / 5; ++i)
        ton << std::int16_t((i / 25) % 2 ? 8000 : -8000);
    wejscie << ton << Cisza(400);
    const QString plikWejscia = tmp.filePath(QStringLiteral("mikrofon.raw"));
    Zapisz(plikWejscia,
           QByteArray(reinterpret_cast<const char*>(wejscie.constData()), wejscie.size() * 2));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILEIN", plikWejscia.toLocal8Bit());
    qputenv("SDL_DISKAUDIOFILE", tmp.filePath(QStringLiteral("glosnik.raw")).toLocal8Bit());

    Nagrywarka nagrywarka;
    QString blad;
    QVERIFY2(nagrywarka.zacznij(&blad), qPrintable(blad));
    QVERIFY(nagrywarka.nagrywa());
    QTRY_VERIFY_WITH_TIMEOUT((nagrywarka.odbierz(), nagrywarka.liczbaProbek() >= wejscie.size()),
                             10000);
    const Probki nagrane = nagrywarka.zakoncz();
    QVERIFY(!nagrywarka.nagrywa());
    QCOMPARE(nagrane.mid(0, wejscie.size()), wejscie);

    QCOMPARE(PrzytnijCisze(nagrane, ProgCiszy, 0), ton);
    const Probki zMarginesem = PrzytnijCisze(nagrane, ProgCiszy, 100);
    QCOMPARE(zMarginesem.size(), ton.size() + 200);
    QCOMPARE(zMarginesem.mid(100, ton.size()), ton);
    QCOMPARE(PrzytnijCisze(Cisza(100), ProgCiszy, 100), Probki());

    // The trimmed recording is written and read back as the program's player reads it.
    Probki odczytane;
    QVERIFY(DekodujWav(ZapiszWav(ton), &odczytane));
    QCOMPARE(odczytane, ton);
}

void TestBank::demoWordListCoversTheAlphabet() {
    ListaSlow lista;
    QString blad;
    QVERIFY2(CzytajListe(QStringLiteral(MIROVAL_DEMO_WORDS), lista, &blad), qPrintable(blad));
    QCOMPARE(lista.slowa.size(), 130);
    QSet<QString> nazwy;
    QString sylaby;
    for (const ListaSlow::Slowo& s : std::as_const(lista.slowa)) {
        QVERIFY2(!nazwy.contains(s.dzielone.toLower()), qPrintable(s.dzielone));
        nazwy.insert(s.dzielone.toLower());
        sylaby += wyrazy::Sylaby(s.dzielone).join(u' ') + u' ';
    }
    const QString litery = QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
    for (const QChar c : litery)
        QVERIFY2(sylaby.contains(c), qPrintable(QString(c)));
    for (const char* dwuznak : {"ch", "cz", "dz", "dź", "dż", "rz", "sz"})
        QVERIFY2(sylaby.contains(QString::fromUtf8(dwuznak)), dwuznak);
}

QTEST_GUILESS_MAIN(TestBank)
#include "test_bank.moc"
