// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/sdlsound.h"
#include "pliki.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/wait.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

QByteArray jpeg(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 30);
    return bytes;
}

// A short sound that is plainly not silence: 16-bit, 8-bit or any other
// sample size, at 22.05 kHz.
QByteArray tone(int frames, int channels, int bytesPerSample = 2) {
    QByteArray samples(frames * channels * bytesPerSample, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = char(i % 7 == 0 ? 0x60 : 0x20 + i % 50);
    return samples;
}

// The word's speech after a step: the lock's end and the delayed playback.
void settle() {
    FOperacje->Timer1Timer();
    if (FOperacje->timer("TimerOpozniacz").enabled())
        FOperacje->TimerOpozniaczTimer();
}

// What a child does with the word on screen: opens it into tiles, spreads
// them, and merges them back into the word, which is spoken; with
// `syllables`, also hears the word in syllables and each tile in turn.
// False when there was no word to work with.
bool playWithTiles(bool syllables) {
    auto& ui = FOperacje->ui();
    // A picture that could not be shown brings no word; a word of one
    // syllable comes as its tile at once.
    if (!ui.PNazwa->isVisible() && !ui.PWidok->isVisible())
        return false;
    if (ui.PNazwa->isVisible()) {
        if (syllables) {
            FOperacje->BSylabujClick(); // the whole word, in syllables
            FOperacje->Timer1Timer();
        }
        FOperacje->PNazwaClick();
    }
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    if (syllables) {
        FOperacje->BSylabujClick();
        Timer& next = FOperacje->timer("TSylabuj");
        Timer& play = FOperacje->timer("TZagrajSylwSylabowaniu");
        for (int ticks = 0; (next.enabled() || play.enabled()) && ticks < 100; ++ticks) {
            if (play.enabled())
                FOperacje->TZagrajSylwSylabowaniuTimer();
            else
                FOperacje->TSylabujTimer();
        }
    }
    FOperacje->BScalajClick(); // slides the row together ...
    runTileMotion();
    FOperacje->BScalajClick(); // ... and closes it into the word
    FOperacje->TimerGrajPoScaleniuTimer();
    return true;
}

#ifdef Q_OS_LINUX
// The permission bits of a read-only folder do not hold back root, as CI
// runs: while this lives, the test's main thread (the one that writes the
// program's files) gives up the capabilities that override them.
class WithoutOverrides {
public:
    WithoutOverrides() {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutOverrides() {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutOverrides(const WithoutOverrides&) = delete;
    WithoutOverrides& operator=(const WithoutOverrides&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};
#endif

// A TEMP of the test's own, set for the test's length, and two recordings
// to play through it: "kot.wav" and "pies.wav", each of a few bytes of its own.
struct WspolnyTemp {
    QTemporaryDir tmp;
    const QString temp = tmp.filePath(QStringLiteral("temp"));
    const QString kot = tmp.filePath(QStringLiteral("kot.wav"));
    const QString pies = tmp.filePath(QStringLiteral("pies.wav"));
    const QByteArray przedtem = qgetenv("TEMP");

    WspolnyTemp() { qputenv("TEMP", QFile::encodeName(temp)); }
    ~WspolnyTemp() { qputenv("TEMP", przedtem); }
    bool gotowy() const {
        if (!tmp.isValid() || !QDir().mkdir(temp))
            return false;
        for (const auto& [path, data] :
             {std::pair{kot, "RIFF-kot"}, std::pair{pies, "RIFF-pies"}}) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(data) <= 0)
                return false;
        }
        return true;
    }
};

void setReadOnly(const QString& bank, bool readOnly) {
    const QFile::Permissions mode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {QString(), QStringLiteral("/Zasoby"), QStringLiteral("/Sylaby"),
                                  QStringLiteral("/Sylabizacja")})
        QFile::setPermissions(bank + folder, readOnly ? mode : mode | QFile::WriteOwner);
}

} // namespace

// Broken recordings, broken pictures and an unusable temporary folder: the
// program must not crash, lock up or fall silent on any of them.
class TestOdpornosc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void strangeRecordings_data();
    void strangeRecordings();
    void brokenFirstPicture_data();
    void brokenFirstPicture();
    void unusableTemporaryFolder_data();
    void unusableTemporaryFolder();
    void noBeepAtStartWithoutRecording();
    void privateFolderTakenByOthers();
    void twoProgramsNeverShareACopy();
    void killedProgramsFolderRemovedAtNextStart();
    void badBank_data();
    void badBank();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestOdpornosc::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_output = m_dir.filePath(QStringLiteral("played.raw"));
    useDiskAudio(m_output);
}

void TestOdpornosc::strangeRecordings_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("playable");
    for (int rate : {1, 4, 8000, 22050})
        for (int channels : {1, 2, 9})
            QTest::addRow("%d Hz, %d channels", rate, channels)
                << rate << channels << (rate >= 8000 && channels <= 8);
}

void TestOdpornosc::strangeRecordings() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(bool, playable);
    const QString path = m_dir.filePath(QStringLiteral("dziwny.wav"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wavFile(QByteArray(channels * 2 * 4000, '\x11'), quint32(rate), quint16(channels)));
    f.close();
    SdlSound sound;
    // Played, or refused so that the player beeps; never a crash.
    QCOMPARE(sound.playAsync(path), playable);
}

void TestOdpornosc::brokenFirstPicture_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("shown");
    const QByteArray good = jpeg(64, 48);
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("to nie jest obrazek\n") << false;
    QTest::newRow("truncated") << good.left(good.size() / 3) << false;
    // A phone's photo: decoded whole it would pass Qt's allocation limit.
    QTest::newRow("9000 x 6000") << jpeg(9000, 6000) << true;
}

void TestOdpornosc::brokenFirstPicture() {
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);
    Session session({});
    session.bank.addFile(QStringLiteral("Zasoby/ko-ło.jpg"), content);
    QVERIFY(session.start());
    auto& ui = FOperacje->ui();
    const QImage& picture = ui.Image1->picture();
    if (shown) {
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() <= 2000 && picture.height() <= 2000);
        QVERIFY(ui.PNazwa->isVisible());
    } else if (!picture.isNull()) {
        // A truncated JPEG may still decode, grey where its data ends.
        QVERIFY(ui.PNazwa->isVisible());
    }
    // Either way the lock ends on its own and the next step works.
    QVERIFY(!ui.BDalej->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ui.BDalej->isEnabled(), 3000);
    QVERIFY(ui.BWstecz->isEnabled());
    ui.BDalej->performClick();
    QTRY_VERIFY_WITH_TIMEOUT(ui.BDalej->isEnabled(), 3000);
    QVERIFY(session.platform.messages.shown.isEmpty());
}

void TestOdpornosc::unusableTemporaryFolder_data() {
    QTest::addColumn<QString>("temp");
    QTest::newRow("usable") << "temp";
    QTest::newRow("missing folder") << "nie-ma/temp";
    QTest::newRow("a file") << "plik";
    QTest::newRow("a folder at the copy's name") << "zajety";
}

void TestOdpornosc::unusableTemporaryFolder() {
    QFETCH(QString, temp);
    const QByteArray samples = samplePattern(8820);
    Bank bank({"ko-ło.jpg"});
    bank.addFile(QStringLiteral("Zasoby/koło.wav"), wavFile(samples, 44100, 2));
    bank.addFolder(QStringLiteral("temp"));
    bank.addFile(QStringLiteral("plik"), "x");
    bank.addFolder(QStringLiteral("zajety/kopia_ansii.wav"));
    qputenv("TEMP", QFile::encodeName(bank.path() + QLatin1Char('/') + temp));

    TestPlatform t;
    {
        SdlSound sound;
        Program program({t.messages, t.process, t.screen, sound, t.pointer, t.browser});
        QVERIFY(program.start());
        FOperacje->TimerOpozniaczTimer(); // the delayed speech of the first word
        QTRY_VERIFY_WITH_TIMEOUT(readFile(m_output).contains(samples), 5000);
    }
    qunsetenv("TEMP");
}

void TestOdpornosc::noBeepAtStartWithoutRecording() {
    Session session({"ko-ło.jpg"});
    QVERIFY(session.start());
    Timer& delay = FOperacje->timer("TimerOpozniacz");
    QVERIFY(delay.enabled()); // running since the window was made
    QTRY_VERIFY_WITH_TIMEOUT(!delay.enabled(), 3000);
    QCOMPARE(session.platform.sound.beeps, 0);
    QVERIFY(session.platform.sound.plays.isEmpty());
}

void TestOdpornosc::privateFolderTakenByOthers() {
    // A folder of that name that is not ours alone (another user's, or open
    // to all): the next name is taken, and the same one at every run.
    QTemporaryDir tmp;
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString first = PrywatnyKatalogTymczasowy();
    QCOMPARE(QFileInfo(first).path(), QDir::tempPath());
    QVERIFY(QFile::setPermissions(first, QFile::Permissions(0x7755)));
    const QString second = PrywatnyKatalogTymczasowy();
    QVERIFY(!second.isEmpty() && second != first);
    QCOMPARE(PrywatnyKatalogTymczasowy(), second);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    if (before.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", before);
}

void TestOdpornosc::badBank_data() {
    QTest::addColumn<QStringList>("files"); // given the content below
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("missing"); // a folder taken away
    QTest::addColumn<bool>("readOnly");
    const QStringList picture{"Zasoby/po-dusz-ka.jpg"};
    const QStringList recordings{"Zasoby/poduszka.wav", "Sylaby/po.wav",
                                 "Sylaby/dusz.wav",     "Sylaby/ka.wav",
                                 "Sylaby/silence.wav",  "Sylabizacja/po-dusz-ka.wav",
                                 "Zasoby/miś.wav"};
    const QByteArray good = jpeg(64, 48);
    const QByteArray sound = tone(1100, 1);
    QTest::newRow("picture cut short") << picture << good.left(good.size() / 2) << "" << false;
    QTest::newRow("empty picture") << picture << QByteArray() << "" << false;
    QTest::newRow("not a picture") << picture << QByteArray("<html>obrazek</html>") << "" << false;
    {
        // Grey, so that it is made in a tenth of the memory.
        QImage huge(10000, 10000, QImage::Format_Grayscale8);
        huge.fill(90);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        huge.save(&buffer, "JPG", 20);
        QTest::newRow("10000 x 10000 picture") << picture << bytes << "" << false;
    }
    QTest::newRow("recordings cut short")
        << recordings << wavFile(sound.left(500), 22050, 1, 16, sound.size()) << "" << false;
    QTest::newRow("empty recordings") << recordings << QByteArray() << "" << false;
    QTest::newRow("not recordings") << recordings << QByteArray("ID3\x03 mp3?") << "" << false;
    QTest::newRow("8-bit recordings")
        << recordings << wavFile(tone(1100, 1, 1), 22050, 1, 8) << "" << false;
    QTest::newRow("stereo recordings")
        << recordings << wavFile(tone(1100, 2), 22050, 2) << "" << false;
    QTest::newRow("recordings of no length") << recordings << wavFile({}, 22050, 1) << "" << false;
    QTest::newRow("no Sylaby") << QStringList{} << QByteArray() << "Sylaby" << false;
    QTest::newRow("no Sylabizacja") << QStringList{} << QByteArray() << "Sylabizacja" << false;
    QTest::newRow("read-only bank") << QStringList{} << QByteArray() << "" << true;
}

void TestOdpornosc::badBank() {
    QFETCH(QStringList, files);
    QFETCH(QByteArray, content);
    QFETCH(QString, missing);
    QFETCH(bool, readOnly);
    // Everything the program could reach lies in one folder: the bank, TEMP
    // and the system's temporary folder (where the private one is made).
    QTemporaryDir sandbox;
    const QByteArray tmpBefore = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qunsetenv("TEMP");
        if (tmpBefore.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpBefore);
    });
    qputenv("TMPDIR", QFile::encodeName(sandbox.path()));
    const QString temp = sandbox.filePath(QStringLiteral("temp"));
    QDir().mkpath(temp);
    qputenv("TEMP", QFile::encodeName(temp));
    QString bankPath;
    QString privateTemp;
    QMap<QString, QByteArray> before;
    {
        Bank bank({"ko-ło.jpg", "po-dusz-ka.jpg", "miś.jpg"});
        bankPath = bank.path();
        bank.addFolder(QStringLiteral("Sylaby"));
        bank.addFolder(QStringLiteral("Sylabizacja"));
        for (const char* name :
             {"Zasoby/koło.wav", "Zasoby/poduszka.wav", "Zasoby/miś.wav", "Sylaby/ko.wav",
              "Sylaby/ło.wav", "Sylaby/po.wav", "Sylaby/dusz.wav", "Sylaby/ka.wav",
              "Sylaby/silence.wav", "Sylabizacja/ko-ło.wav", "Sylabizacja/po-dusz-ka.wav"})
            bank.addFile(QString::fromUtf8(name), wavFile(tone(1100, 1), 22050, 1));
        for (const QString& f : files)
            bank.addFile(f, content);
        if (!missing.isEmpty())
            QVERIFY(QDir(bank.path() + u'/' + missing).removeRecursively());
        setReadOnly(bank.path(), readOnly);
        privateTemp = PrywatnyKatalogTymczasowy();
        before = snapshot(sandbox.path());

        TestPlatform t;
        {
#ifdef Q_OS_LINUX
            std::unique_ptr<WithoutOverrides> asUser;
            if (readOnly)
                asUser = std::make_unique<WithoutOverrides>();
#endif
            SdlSound sound;
            Program program({t.messages, t.process, t.screen, sound, t.pointer, t.browser});
            QVERIFY(program.start());
            auto& ui = FOperacje->ui();
            // The first word, a step forward and one back, then every word
            // from the list, each opened into tiles, spread and merged.
            int worked = 0;
            for (int step = 0; step < 3; ++step) {
                settle();
                worked += playWithTiles(false);
                if (step == 0)
                    ui.BDalej->performClick();
                else if (step == 1)
                    ui.BWstecz->performClick();
            }
            for (const char* picture : {"ko-ło.jpg", "po-dusz-ka.jpg", "miś.jpg"}) {
                QVERIFY(selectPicture(QString::fromUtf8(picture)));
                FOperacje->FileListBox1Click();
                settle();
                worked += playWithTiles(true);
            }
            QVERIFY(worked >= 2); // "ko-ło" and "miś" at least, from the list
            // Still a working window: the word shown, every button usable.
            settle();
            QVERIFY(ui.BDalej->isEnabled() && ui.BDalej->onClick.attached());
            QVERIFY(ui.PNazwa->onClick.attached());
            QVERIFY(!FOperacje->animacjaTrwa() && !FOperacje->sylabizacjaTrwa());
            QVERIFY(!t.process.ended());
            QVERIFY2(t.messages.shown.isEmpty(), qPrintable(t.messages.texts().join(u'|')));
        }
        setReadOnly(bank.path(), false);

        // Written: the played copies in TEMP (or the private folder) and the
        // copy beside the picture, unless the bank is read-only.
        const QString bankDir = QDir(sandbox.path()).relativeFilePath(bankPath);
        const QString privateDir = QDir(sandbox.path()).relativeFilePath(privateTemp);
        const QMap<QString, QByteArray> after = snapshot(sandbox.path());
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) == it.value())
                continue;
            const bool allowed = it.key().startsWith(QStringLiteral("temp/")) ||
                                 it.key().startsWith(privateDir + u'/') || it.key() == privateDir ||
                                 (!readOnly && it.key().startsWith(bankDir + u'/'));
            QVERIFY2(allowed, qPrintable(QStringLiteral("written: ") + it.key()));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.contains(it.key()), qPrintable(QStringLiteral("removed: ") + it.key()));
        if (readOnly) // spoken all the same, through TEMP
            QVERIFY(QFileInfo::exists(KatalogKopiiW(temp) + QStringLiteral("/kopia_ansii.wav")));
    }
}

void TestOdpornosc::twoProgramsNeverShareACopy() {
    // Two programs of one user with the same TEMP, each playing its own
    // word: each plays its own copy, and neither overwrites the other's.
    WspolnyTemp t;
    QVERIFY(t.gotowy());
    const QString &temp = t.temp, &kot = t.kot, &pies = t.pies;

    const QString mine = KopiaDoOdtworzenia(kot);
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        const QByteArray theirs = QFile::encodeName(KopiaDoOdtworzenia(pies));
        const bool written = ::write(pipeFds[1], theirs.constData(), size_t(theirs.size())) ==
                             ssize_t(theirs.size());
        ::_exit(written ? 0 : 1);
    }
    QVERIFY(pid > 0);
    ::close(pipeFds[1]);
    QByteArray theirs;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        theirs.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QString other = QFile::decodeName(theirs);
    QVERIFY2(other != mine, qPrintable(mine));
    for (const QString& copy : {mine, other}) {
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("kopia_ansii.wav"));
        QCOMPARE(QFileInfo(QFileInfo(copy).path()).path(), temp);
    }
    QCOMPARE(readFile(mine), QByteArray("RIFF-kot"));
    QCOMPARE(readFile(other), QByteArray("RIFF-pies"));
    // The next word of this program goes to its own folder again.
    QCOMPARE(KopiaDoOdtworzenia(pies), mine);
    QCOMPARE(readFile(other), QByteArray("RIFF-pies"));
}

void TestOdpornosc::killedProgramsFolderRemovedAtNextStart() {
    WspolnyTemp t;
    QVERIFY(t.gotowy());
    const QTemporaryDir& tmp = t.tmp;
    const QString &temp = t.temp, &kot = t.kot, &pies = t.pies;

    // Another program on the same TEMP that plays a word and then runs until
    // told to end (its pipe closed); the copy it played, its pid.
    const auto program = [&](const QString& wav, int* doKonca) -> std::pair<QString, pid_t> {
        int odpowiedz[2], koniec[2];
        if (::pipe(odpowiedz) != 0 || ::pipe(koniec) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(odpowiedz[0]);
            ::close(koniec[1]);
            const QByteArray kopia = QFile::encodeName(KopiaDoOdtworzenia(wav));
            const bool ok = ::write(odpowiedz[1], kopia.constData(), size_t(kopia.size())) ==
                            ssize_t(kopia.size());
            ::close(odpowiedz[1]);
            char c;
            while (::read(koniec[0], &c, 1) > 0) {
            }
            ::_exit(ok ? 0 : 1);
        }
        ::close(odpowiedz[1]);
        ::close(koniec[0]);
        *doKonca = koniec[1];
        QByteArray kopia;
        char bufor[512];
        for (ssize_t n; (n = ::read(odpowiedz[0], bufor, sizeof bufor)) > 0;)
            kopia.append(bufor, n);
        ::close(odpowiedz[0]);
        return {QFile::decodeName(kopia), pid};
    };

    int zabityKoniec = -1, zywyKoniec = -1;
    // (Plain names, not a structured binding: the guard below captures them.)
    const auto [zabityKopia, zabity] = program(kot, &zabityKoniec);
    const std::pair<QString, pid_t> drugi = program(pies, &zywyKoniec);
    const QString& zywyKopia = drugi.first;
    const pid_t zywy = drugi.second;
    QVERIFY(zabity > 0 && zywy > 0);
    const auto konczZywy = qScopeGuard([&] {
        ::close(zywyKoniec);
        ::waitpid(zywy, nullptr, 0);
    });
    QCOMPARE(readFile(zabityKopia), QByteArray("RIFF-kot"));
    QCOMPARE(readFile(zywyKopia), QByteArray("RIFF-pies"));
    const QString zabityFolder = QFileInfo(zabityKopia).path();
    const QString zywyFolder = QFileInfo(zywyKopia).path();
    QCOMPARE(QFileInfo(zabityFolder).path(), temp);
    QCOMPARE(::kill(zabity, SIGKILL), 0);
    int status = 0;
    QCOMPARE(::waitpid(zabity, &status, 0), zabity);
    QVERIFY(WIFSIGNALED(status));
    ::close(zabityKoniec);
    // Killed, it left its folder behind.
    QVERIFY(QFileInfo(zabityKopia).isFile());
    QFile poZabitym(zabityFolder + QStringLiteral("/po-zabitym"));
    QVERIFY(poZabitym.open(QIODevice::WriteOnly));
    poZabitym.close();

    // What only looks like such a folder: one without the mark a running
    // program puts inside (an older program's, or one being made), a link to
    // a folder with the mark, a name a letter too long, a plain file, and a
    // folder of another user.
    const auto zMarkiem = [](const QString& folder) {
        QVERIFY(QDir().mkpath(folder));
        QFile znak(folder + QStringLiteral("/.w-uzyciu"));
        QVERIFY(znak.open(QIODevice::WriteOnly));
        QFile inny(folder + QStringLiteral("/kopia_ansii.wav"));
        QVERIFY(inny.open(QIODevice::WriteOnly) && inny.write("RIFF") == 4);
    };
    QVERIFY(QDir().mkdir(temp + QStringLiteral("/mirovalplus-Stary1")));
    zMarkiem(tmp.filePath(QStringLiteral("cel")));
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("cel")),
                        temp + QStringLiteral("/mirovalplus-link01")));
    zMarkiem(temp + QStringLiteral("/mirovalplus-dlugie1"));
    QFile plik(temp + QStringLiteral("/mirovalplus-plik01"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    QStringList zostaja = {zywyKopia,
                           temp + QStringLiteral("/mirovalplus-Stary1"),
                           tmp.filePath(QStringLiteral("cel/kopia_ansii.wav")),
                           temp + QStringLiteral("/mirovalplus-link01"),
                           temp + QStringLiteral("/mirovalplus-dlugie1/kopia_ansii.wav"),
                           temp + QStringLiteral("/mirovalplus-plik01")};
    if (::getuid() == 0) {
        const QString obcy = temp + QStringLiteral("/mirovalplus-obcy01");
        zMarkiem(obcy);
        QCOMPARE(::chown(QFile::encodeName(obcy).constData(), 65534, 65534), 0);
        zostaja << obcy + QStringLiteral("/kopia_ansii.wav");
    }

    // The next program to start on this TEMP: the killed one's folder goes,
    // the running one's stays with its copy, and so does everything else.
    const QString nowa = KopiaDoOdtworzenia(kot);
    QCOMPARE(QFileInfo(QFileInfo(nowa).path()).path(), temp);
    // (A forked program draws the same random names as this one, so the new
    // folder may well take the name the killed one's had.)
    QVERIFY(!QFileInfo::exists(zabityFolder + QStringLiteral("/po-zabitym")));
    QCOMPARE(readFile(nowa), QByteArray("RIFF-kot"));
    const QStringList foldery =
        QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    QStringList oczekiwane = {
        QFileInfo(zywyFolder).fileName(),      QFileInfo(QFileInfo(nowa).path()).fileName(),
        QStringLiteral("mirovalplus-Stary1"),  QStringLiteral("mirovalplus-link01"),
        QStringLiteral("mirovalplus-dlugie1"), QStringLiteral("mirovalplus-plik01")};
    if (::getuid() == 0)
        oczekiwane << QStringLiteral("mirovalplus-obcy01");
    QCOMPARE(QSet<QString>(foldery.begin(), foldery.end()),
             QSet<QString>(oczekiwane.begin(), oczekiwane.end()));
    for (const QString& p : zostaja)
        QVERIFY2(QFileInfo::exists(p) || QFileInfo(p).isSymLink(), qPrintable(p));
    QCOMPARE(readFile(zywyKopia), QByteArray("RIFF-pies"));
}

QTEST_MAIN(TestOdpornosc)
#include "test_odpornosc.moc"
