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
// that grid is set by the recording's length alone, so the lengths step over
// it at a stride that lands on ever other phases of the grid, from syllables
// much shorter than a tick to syllables of more than two.
constexpr int NajkrotszeNagranie = 60;
constexpr int KrokDlugosci = 13;
constexpr int LiczbaDlugosci = (450 - NajkrotszeNagranie) / KrokDlugosci + 1;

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

// Where each syllable (by tile number) first begins in what the device
// wrote, in milliseconds from the start of the output; -1 when it does not.
QList<double> poczatkiMs(const QByteArray& wyjscie, int n) {
    QList<double> ms;
    for (int k = 1; k <= n; ++k) {
        const qsizetype at = wyjscie.indexOf(poczatek(k));
        ms << (at < 0 ? -1.0 : double(at) / 4 / 44.1);
    }
    return ms;
}

double mediana(QList<double> v) {
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A syllable shorter than this ends, with the device's last buffer, before
// the next 200 ms tick; one at least as long as the second lasts past it.
constexpr int KrotkaSylaba = 140;
constexpr int DlugaSylaba = 150;

// What the gaps between the syllables of the runs were, kept over every run
// of a table row.
struct Odstepy {
    QList<double>
        poKrotkiej;          // from the start of a short syllable to the next one's, in the program
    QList<double> poDlugiej; // from the end of a long syllable's play to the next one's start
    QList<double> slychacKrotkie; // the same two, as the device wrote them
    QList<double> slychacDlugie;
};

} // namespace

// Every syllable heard once, in order, with its tile lit, whatever the length
// of its recording, in the run of "| |" and in the demonstration of "...";
// the next syllable comes 200 ms after the one before, or as soon as a longer
// one has ended. The recordings play in real time on SDL's disk driver; the
// fixed pauses before a run are not slept.
class TestSylabizacja : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runOverTimerGrid_data() { wiersze(); }
    void runOverTimerGrid() { przebiegi(false); }
    void demonstrationOverTimerGrid_data() { wiersze(); }
    void demonstrationOverTimerGrid() { przebiegi(true); }
    void nextTickAfterSyllable_data();
    void nextTickAfterSyllable();
    void inputHeldUntilAllEnds_data();
    void inputHeldUntilAllEnds();

private:
    void wiersze();
    void przebiegi(bool pokaz);
    // The demonstration, its fixed stages stepped by hand and the syllables
    // on the window's own timers.
    void pokaz(WatchingSound& dzwiek);
    // The gaps of one run of n syllables of these lengths, added to odstepy.
    void zmierz(const WatchingSound& dzwiek, const QByteArray& wyjscie, const QList<int>& dlugosci,
                Odstepy& odstepy);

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

void TestSylabizacja::zmierz(const WatchingSound& dzwiek, const QByteArray& wyjscie,
                             const QList<int>& dlugosci, Odstepy& odstepy) {
    const int n = int(dlugosci.size());
    QCOMPARE(dzwiek.syncPlays.size(), n);
    const QList<double> poczatki = poczatkiMs(wyjscie, n);
    for (int k = 0; k + 1 < n; ++k) {
        const auto& ta = dzwiek.syncPlays[k];
        const auto& nastepna = dzwiek.syncPlays[k + 1];
        if (dlugosci[k] <= KrotkaSylaba) {
            odstepy.poKrotkiej << double(nastepna.began - ta.began);
            odstepy.slychacKrotkie << poczatki[k + 1] - poczatki[k];
        } else if (dlugosci[k] >= DlugaSylaba) {
            odstepy.poDlugiej << double(nastepna.began - ta.returned);
            odstepy.slychacDlugie << poczatki[k + 1] - (poczatki[k] + dlugosci[k]);
        }
    }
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

    // Each run starts with the length that ended the run before, so that
    // every length is heard, and heard with a syllable after it.
    Odstepy odstepy;
    for (int przebieg = 0; przebieg * (n - 1) < LiczbaDlugosci; ++przebieg) {
        QList<int> dlugosci;
        for (int k = 1; k <= n; ++k) {
            dlugosci << dlugosc(przebieg * (n - 1) + k - 1);
            bank.addFile(QStringLiteral("Sylaby/") + sylaby[k - 1] + QStringLiteral(".wav"),
                         nagranie(k, dlugosci.last()));
        }
        QStringList opisy;
        for (int ms : dlugosci)
            opisy << QString::number(ms);
        const QByteArray opis = opisy.join(QStringLiteral(", ")).toLatin1();
        const qint64 przed = QFileInfo(wyjscie).size();
        dzwiek.litAtPlay.clear();
        dzwiek.syncPlays.clear();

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
        QByteArray zapis;
        QTRY_VERIFY_WITH_TIMEOUT(
            (slychac = uslyszane(zapis = readFile(wyjscie).mid(przed), n)).size() >= n, 3000);
        QVERIFY2(slychac == wszystkie, opis.constData());
        QVERIFY2(t.messages.shown.isEmpty(), qPrintable(t.messages.texts().join(u'\n')));
        zmierz(dzwiek, zapis, dlugosci, odstepy);
        if (QTest::currentTestFailed())
            return;
    }
    qunsetenv("TEMP");

    // A syllable that ends before the next tick is followed 200 ms after its
    // own start; one that lasts past it, a moment after it has ended. On a
    // loaded machine the timers come late now and then, by a few tens of
    // milliseconds or, rarely, by hundreds, and the device writes a little
    // less than real time: the medians over the table pass over that, and
    // stay well clear of a schedule that counts the 200 ms from the end of
    // each syllable (the next one 350 ms and more after a short one starts,
    // 210 ms and more after a long one ends).
    qInfo("%s: after a short syllable the next starts %.0f ms after it (heard %.0f ms); after a "
          "long one %.0f ms after its end (heard %.0f ms)",
          QTest::currentDataTag(), mediana(odstepy.poKrotkiej), mediana(odstepy.slychacKrotkie),
          mediana(odstepy.poDlugiej), mediana(odstepy.slychacDlugie));
    QVERIFY(odstepy.poKrotkiej.size() >= 3 && odstepy.poDlugiej.size() >= 3);
    const auto wGranicach = [](double ms, double od, double doMs) {
        return ms >= od && ms <= doMs;
    };
    QVERIFY(wGranicach(mediana(odstepy.poKrotkiej), 180, 290));
    QVERIFY(wGranicach(mediana(odstepy.slychacKrotkie), 150, 290));
    QVERIFY(wGranicach(mediana(odstepy.poDlugiej), 0, 120));
    QVERIFY(wGranicach(mediana(odstepy.slychacDlugie), 0, 150));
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

namespace {

class FakeClock final : public ClockService {
public:
    qint64 now() const override { return at; }
    qint64 at = 0;
};

// A play that takes as long as the test says, on the test's clock.
class TimedSound final : public SoundService {
public:
    explicit TimedSound(FakeClock& clock)
        : m_clock(clock) {}
    bool playAsync(const QString&) override { return true; }
    bool playSync(const QString&) override {
        m_clock.at += ms;
        ++plays;
        return true;
    }
    void beep() override {}
    int ms = 0;
    int plays = 0;

private:
    FakeClock& m_clock;
};

} // namespace

void TestSylabizacja::nextTickAfterSyllable_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("odstep");
    // The tick comes at 1000 and the syllable sounds from 1010: the next tick
    // is due at 1200, at once when the syllable has reached it.
    QTest::newRow("no recording") << -1 << 190;
    QTest::newRow("60 ms") << 60 << 130;
    QTest::newRow("100 ms") << 100 << 90;
    QTest::newRow("189 ms") << 189 << 1;
    QTest::newRow("190 ms") << 190 << 1;
    QTest::newRow("350 ms") << 350 << 1;
}

void TestSylabizacja::nextTickAfterSyllable() {
    QFETCH(int, ms);
    QFETCH(int, odstep);
    Bank bank({QStringLiteral("ko-ło.jpg")});
    bank.addFolder(QStringLiteral("Sylaby"));
    bank.addFolder(QStringLiteral("temp"));
    if (ms >= 0)
        for (const char* s : {"Sylaby/ko.wav", "Sylaby/ło.wav"})
            bank.addFile(QString::fromUtf8(s), wavFile(samplePattern(441)));
    qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));
    TestPlatform t;
    RecordingPauses pauzy;
    FakeClock zegar;
    TimedSound dzwiek(zegar);
    dzwiek.ms = qMax(0, ms);
    Platform platforma{t.messages, t.process, t.screen, dzwiek, t.pointer, t.browser};
    platforma.pauses = &pauzy;
    platforma.clock = &zegar;
    Program program(platforma);
    QVERIFY(program.start());
    FParametry->ui().CBGlos->setChecked(false);
    FOperacje->Timer1Timer();
    FOperacje->PNazwaClick();
    Timer& nastepny = FOperacje->timer("TSylabuj");
    Timer& graj = FOperacje->timer("TZagrajSylwSylabowaniu");

    FOperacje->BSylabujClick();
    QVERIFY(FOperacje->sylabizacjaTrwa());
    QCOMPARE(nastepny.interval(), 200);
    for (int k = 1; k <= 2; ++k) {
        zegar.at = 1000 * k;
        FOperacje->TSylabujTimer();
        QCOMPARE(litTiles(), QList<int>{k});
        QVERIFY(!nastepny.enabled());
        QVERIFY(graj.enabled());
        zegar.at += 10;
        FOperacje->TZagrajSylwSylabowaniuTimer();
        QCOMPARE(dzwiek.plays, ms >= 0 ? k : 0);
        QVERIFY(!graj.enabled());
        QVERIFY(nastepny.enabled());
        QCOMPARE(nastepny.interval(), odstep);
    }
    // The closing ticks come a tick apart again.
    zegar.at = 3000;
    FOperacje->TSylabujTimer();
    QVERIFY(litTiles().isEmpty());
    QCOMPARE(nastepny.interval(), 200);
    QVERIFY(FOperacje->sylabizacjaTrwa());
    FOperacje->TSylabujTimer();
    QVERIFY(!nastepny.enabled());
    QVERIFY(!FOperacje->sylabizacjaTrwa());
    QVERIFY(FOperacje->ui().BDalej->onClick.attached());
    qunsetenv("TEMP");
}

void TestSylabizacja::inputHeldUntilAllEnds_data() {
    QTest::addColumn<bool>("naciskNajpierw");
    QTest::addColumn<bool>("ruchKonczySiePierwszy");
    QTest::newRow("press, | |; the motion ends first") << true << true;
    QTest::newRow("| |, press; the motion ends first") << false << true;
    QTest::newRow("press, | |; the run ends first") << true << false;
    QTest::newRow("| |, press; the run ends first") << false << false;
}

// A press on the row and a click on "| |" handled one after the other, before
// the motion's first tick: the motion and the run both go on, and no click
// reaches the window until both have ended, whichever ends first.
void TestSylabizacja::inputHeldUntilAllEnds() {
    QFETCH(bool, naciskNajpierw);
    QFETCH(bool, ruchKonczySiePierwszy);
    Session s({QStringLiteral("ko-ta-ba.jpg"), QStringLiteral("do-mek.jpg")});
    s.bank.addFolder(QStringLiteral("Sylaby"));
    s.bank.addFolder(QStringLiteral("temp"));
    const QStringList sylaby{"ko", "ta", "ba", "do", "mek"};
    for (int i = 0; i < sylaby.size(); ++i)
        s.bank.addFile(QStringLiteral("Sylaby/") + sylaby[i] + QStringLiteral(".wav"),
                       wavFile(samplePattern(441, i)));
    qputenv("TEMP", QFile::encodeName(s.bank.path() + QStringLiteral("/temp")));
    QVERIFY(s.start());
    FParametry->ui().CBGlos->setChecked(false);
    QVERIFY(selectPicture(QStringLiteral("ko-ta-ba.jpg")));
    FOperacje->FileListBox1Click();
    FOperacje->Timer1Timer();
    auto& ui = FOperacje->ui();
    auto& dzwiek = s.platform.sound;
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    QCOMPARE(FOperacje->liczbaSylab(), qint16(3));

    if (naciskNajpierw) {
        FOperacje->PWidokMouseDown(ui.PWidok);
        FOperacje->BSylabujClick();
    } else {
        FOperacje->BSylabujClick();
        FOperacje->PWidokMouseDown(ui.PWidok);
    }
    QVERIFY(FOperacje->timer("TimerSylaby").enabled());
    QVERIFY(FOperacje->sylabizacjaTrwa());

    const QString wyraz = ui.PNazwa->caption();
    const auto kliknieciaNicNieRobia = [&] {
        const int grane = int(dzwiek.plays.size());
        QTest::mouseClick(FOperacje->PanelSylaby(2), Qt::LeftButton);
        QTest::mouseClick(ui.BDalej, Qt::LeftButton);
        QTest::mouseClick(ui.BAnimacja, Qt::LeftButton);
        QTest::mouseClick(ui.BSylabuj, Qt::LeftButton);
        QCOMPARE(ui.PNazwa->caption(), wyraz);
        QCOMPARE(FOperacje->liczbaSylab(), qint16(3));
        QCOMPARE(dzwiek.beeps, 0);
        QCOMPARE(int(dzwiek.plays.size()), grane);
        QVERIFY(!ui.BDalej->onClick.attached() && !FOperacje->PanelSylaby(2)->onClick.attached());
        // The hourglass while the run goes on.
        if (FOperacje->sylabizacjaTrwa())
            QCOMPARE(ui.PWidok->cursor().shape(), Qt::WaitCursor);
    };
    kliknieciaNicNieRobia();
    if (QTest::currentTestFailed())
        return;

    if (ruchKonczySiePierwszy) {
        QCOMPARE(runTileMotion(), 16); // three syllables: 15 moving ticks and the last
        kliknieciaNicNieRobia();
        if (QTest::currentTestFailed())
            return;
        // The run goes on, on its own timers, between its syllables too.
        for (int k = 1; k <= 3; ++k) {
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->numerSylaby() > k || !FOperacje->sylabizacjaTrwa(),
                                     5000);
            if (FOperacje->sylabizacjaTrwa())
                kliknieciaNicNieRobia();
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!FOperacje->sylabizacjaTrwa(), 5000);
    } else {
        Timer& nastepny = FOperacje->timer("TSylabuj");
        Timer& graj = FOperacje->timer("TZagrajSylwSylabowaniu");
        for (int takty = 0; FOperacje->sylabizacjaTrwa() && takty < 20; ++takty) {
            if (graj.enabled())
                FOperacje->TZagrajSylwSylabowaniuTimer();
            else if (nastepny.enabled())
                FOperacje->TSylabujTimer();
            kliknieciaNicNieRobia();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!FOperacje->sylabizacjaTrwa());
        // The motion still goes on: still nothing gets through.
        QVERIFY(FOperacje->timer("TimerSylaby").enabled());
        kliknieciaNicNieRobia();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(runTileMotion(), 16); // three syllables: 15 moving ticks and the last
    }

    // Every syllable of the word, once and in order, and the window back.
    QStringList slyszane;
    for (const RecordingSound::Play& p : dzwiek.plays)
        for (int i = 0; i < sylaby.size(); ++i)
            if (p.content == wavFile(samplePattern(441, i)))
                slyszane << sylaby[i];
    QCOMPARE(slyszane, (QStringList{"ko", "ta", "ba"}));
    QCOMPARE(FOperacje->numerSylaby(), qint16(0));
    QVERIFY(litTiles().isEmpty());
    QVERIFY(ui.BDalej->onClick.attached() && ui.BAnimacja->onClick.attached());
    QVERIFY(FOperacje->PanelSylaby(2)->onClick.attached());
    QCOMPARE(ui.PWidok->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(FOperacje->PanelSylaby(1)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.BDalej->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(FOperacje->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(FOperacje->PanelSylaby(2), Qt::LeftButton); // the window works again
    QCOMPARE(int(dzwiek.plays.size()), 4);
    qunsetenv("TEMP");
}

QTEST_MAIN(TestSylabizacja)
#include "test_sylabizacja.moc"
