// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/sdlsound.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "uoperacje.h"
#include "uparametry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

namespace {

// The run's timer ticks every 200 ms. Where the end of a syllable falls on
// that grid is set by the recording's length alone, so the lengths step a
// few milliseconds at a time over a whole period, starting where a syllable
// first outlasts one tick (the 10 ms before it is played and the 200 ms tick).
constexpr int NajkrotszeNagranie = 190;
constexpr int KrokDlugosci = 8;
constexpr int LiczbaDlugosci = 200 / KrokDlugosci + 1;

int dlugosc(int i) {
    return NajkrotszeNagranie + KrokDlugosci * (i % LiczbaDlugosci);
}

// The sample patterns of these seeds repeat nowhere within a second, so the
// opening of each is found once for every time it was played.
const int Ziarna[] = {0, 1, 2, 3, 5, 6, 7, 8};

QByteArray nagranie(int k, int ms) {
    return wavFile(samplePattern(44100 * ms / 1000, Ziarna[k - 1]));
}

QByteArray poczatek(int k) {
    return samplePattern(64, Ziarna[k - 1]);
}

// The syllables (by tile number) whose recordings begin in what the device
// wrote, in the order they begin there.
QList<int> uslyszane(const QByteArray& wyjscie, int n) {
    QList<std::pair<qsizetype, int>> poczatki;
    for (int k = 1; k <= n; ++k)
        for (qsizetype at = wyjscie.indexOf(poczatek(k)); at >= 0;
             at = wyjscie.indexOf(poczatek(k), at + 1))
            poczatki.append({at, k});
    std::sort(poczatki.begin(), poczatki.end());
    QList<int> k;
    for (const auto& p : poczatki)
        k << p.second;
    return k;
}

} // namespace

// Every syllable heard once, in order, with its tile lit, whatever the length
// of its recording, in the run of "| |" and in the demonstration of "...".
// The recordings play in real time on SDL's disk driver; the fixed pauses
// before a run are not slept.
class TestSylabizacja : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runOverTimerGrid_data() { wiersze(); }
    void runOverTimerGrid() { przebiegi(false); }
    void demonstrationOverTimerGrid_data() { wiersze(); }
    void demonstrationOverTimerGrid() { przebiegi(true); }

private:
    void wiersze();
    void przebiegi(bool pokaz);
    // The demonstration, its fixed stages stepped by hand and the syllables
    // on the window's own timers.
    void pokaz(WatchingSound& dzwiek);

    QTemporaryDir m_dir;
};

void TestSylabizacja::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestSylabizacja::wiersze() {
    QTest::addColumn<QString>("obrazek");
    QTest::newRow("two syllables") << "ko-ło.jpg";
    QTest::newRow("four syllables") << "ar-bu-zy-ki.jpg";
    QTest::newRow("eight syllables") << "ba-be-bi-bo-bu-by-da-de.jpg";
}

void TestSylabizacja::przebiegi(bool pokazem) {
    QFETCH(QString, obrazek);
    const QStringList sylaby = QFileInfo(obrazek).completeBaseName().split(QLatin1Char('-'));
    const int n = int(sylaby.size());
    const QString wyjscie = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".raw");
    useDiskAudio(wyjscie);

    Bank bank({obrazek});
    bank.addFolder(QStringLiteral("Sylaby"));
    bank.addFolder(QStringLiteral("temp"));
    qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));
    TestPlatform t;
    RecordingPauses pauzy;
    WatchingSound dzwiek;
    QCOMPARE(dzwiek.real.driver(), QStringLiteral("disk"));
    Platform platforma{t.messages, t.process, t.screen, dzwiek, t.pointer, t.browser};
    platforma.pauses = &pauzy;
    Program program(platforma);
    QVERIFY(program.start());
    FParametry->ui().CBGlos->setChecked(false);
    FOperacje->Timer1Timer();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(n));
    auto& ui = FOperacje->ui();
    if (!pokazem)
        QTest::mouseClick(ui.PNazwa, Qt::LeftButton);

    QList<int> wszystkie;
    for (int k = 1; k <= n; ++k)
        wszystkie << k;
    QList<QList<int>> kazdaZaznaczona;
    for (int k = 1; k <= n; ++k)
        kazdaZaznaczona << QList<int>{k};

    // Each run gives the syllables the next lengths of the grid, until every
    // length has been heard.
    for (int przebieg = 0; przebieg * n < LiczbaDlugosci; ++przebieg) {
        QStringList dlugosci;
        for (int k = 1; k <= n; ++k) {
            const int ms = dlugosc(przebieg * n + k - 1);
            dlugosci << QString::number(ms);
            bank.addFile(QStringLiteral("Sylaby/") + sylaby[k - 1] + QStringLiteral(".wav"),
                         nagranie(k, ms));
        }
        const QByteArray opis = dlugosci.join(QStringLiteral(", ")).toLatin1();
        const qint64 przed = QFileInfo(wyjscie).size();
        dzwiek.litAtPlay.clear();

        if (pokazem) {
            pokaz(dzwiek);
            if (QTest::currentTestFailed())
                return;
        } else {
            QTest::mouseClick(ui.BSylabuj, Qt::LeftButton);
            QVERIFY(!ui.BDalej->onClick.attached());
            QTRY_VERIFY2_WITH_TIMEOUT(ui.BDalej->onClick.attached(), opis.constData(), 30000);
        }
        QCOMPARE(FOperacje->numerSylaby(), qint16(0));
        QVERIFY2(litTiles().isEmpty(), opis.constData());
        QVERIFY2(dzwiek.litAtPlay == kazdaZaznaczona, opis.constData());
        // What the device wrote since the run began; the last syllable may
        // still be on its way to the file.
        QList<int> slychac;
        QTRY_VERIFY_WITH_TIMEOUT((slychac = uslyszane(readFile(wyjscie).mid(przed), n)).size() >= n,
                                 3000);
        QVERIFY2(slychac == wszystkie, opis.constData());
        QVERIFY2(t.messages.shown.isEmpty(), qPrintable(t.messages.texts().join(u'\n')));
    }
    qunsetenv("TEMP");
}

void TestSylabizacja::pokaz(WatchingSound& dzwiek) {
    auto& ui = FOperacje->ui();
    const int beeps = dzwiek.beeps;
    FOperacje->BAnimacjaClick();
    QCOMPARE(dzwiek.beeps, beeps + 1);
    FOperacje->TAnimacja0Timer();
    FOperacje->TAnimacja1Timer();
    runTileMotion();
    FOperacje->TAnimacja2Timer(); // the syllables start, on the window's timers
    QVERIFY(FOperacje->sylabizacjaTrwa());
    QTRY_VERIFY_WITH_TIMEOUT(!FOperacje->sylabizacjaTrwa(), 30000);
    QVERIFY(FOperacje->animacjaTrwa());
    FOperacje->TAnimacja2aTimer();
    FOperacje->TAnimacja3Timer();
    runTileMotion();
    FOperacje->TAnimacja4Timer();
    FOperacje->TAnimacja5Timer();
    FOperacje->TimerGrajPoScaleniuTimer();
    QVERIFY(!FOperacje->animacjaTrwa());
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(ui.BDalej->onClick.attached());
}

QTEST_MAIN(TestSylabizacja)
#include "test_sylabizacja.moc"
