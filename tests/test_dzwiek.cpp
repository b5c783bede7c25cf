// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/realservices.h"
#include "platform/gui/sdlsound.h"
#include "program.h"
#include "support.h"
#include "uoperacje.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

// The real sound service on SDL's disk driver, which writes what is played to a file.
class TestDzwiek : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playsSamplesUnchanged();
    void undecodableFileFails();
    void beepIsHeard();
    void fallsBackWhenDriverFails();
    void wordOfTheProgramIsPlayed();
    void missingLibraryLeavesASilentProgram_data();
    void missingLibraryLeavesASilentProgram();

private:
    QTemporaryDir m_dir;
    // Where SDL's disk driver writes what is played. The tests share this path, so a test that
    // checks for silence has to remove the file first.
    QString m_output;
};

void TestDzwiek::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_output = m_dir.filePath(QStringLiteral("played.raw"));
    useDiskAudio(m_output);
}

void TestDzwiek::playsSamplesUnchanged() {
    const QByteArray samples = samplePattern(4410);
    const QString path = m_dir.filePath(QStringLiteral("ton.wav"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wavFile(samples));
    // Closing flushes the bytes to disk before the sound service opens the file by its path.
    f.close();

    SdlSound sound;
    QCOMPARE(sound.driver(), QStringLiteral("disk"));
    QVERIFY(sound.playSync(path)); // returns when the whole sound has gone out
    // The samples must appear as one unbroken run of bytes, but other output, such as silence, may
    // stand before or after them.
    QVERIFY(readFile(m_output).contains(samples));
}

void TestDzwiek::undecodableFileFails() {
    SdlSound sound;
    const QString path = m_dir.filePath(QStringLiteral("zepsuty.wav"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF, but not a sound");
    f.close();
    QVERIFY(!sound.playAsync(path));
    QVERIFY(!sound.playSync(path));
    QVERIFY(!sound.playAsync(m_dir.filePath(QStringLiteral("nie-ma.wav"))));
}

void TestDzwiek::beepIsHeard() {
    {
        // The inner block destroys the sound service before the output is read; until then the
        // wait gives the beep 400 ms to play.
        SdlSound sound;
        sound.beep();
        QTest::qWait(400);
    }
    const QByteArray played = readFile(m_output);
    // Also fails when nothing was written, since 0 < 0 is false; 1000 zero bytes fail too, as 1000
    // < 1000.
    QVERIFY(played.count('\0') < played.size()); // not all silence
}

void TestDzwiek::fallsBackWhenDriverFails() {
    qputenv("SDL_AUDIODRIVER", "nosuchdriver");
    {
        SdlSound sound;
        QVERIFY(!sound.driver().isEmpty());
        QVERIFY(sound.driver() != QStringLiteral("nosuchdriver"));
        // Written by playsSamplesUnchanged, which comes earlier because Qt Test runs the slots in
        // the order of their declaration.
        const QString path = m_dir.filePath(QStringLiteral("ton.wav"));
        QVERIFY(sound.playAsync(path)); // the program runs on, sound or not
    }
    // The environment belongs to the whole process, and the next test reads the disk driver's
    // output again.
    qputenv("SDL_AUDIODRIVER", "disk");
}

void TestDzwiek::wordOfTheProgramIsPlayed() {
    const QByteArray samples = samplePattern(8820);
    Bank bank({"ko-ło.jpg"});
    bank.addFile(QStringLiteral("Zasoby/koło.wav"), wavFile(samples));
    bank.addFolder(QStringLiteral("temp"));
    qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));

    TestPlatform t;
    SdlSound sound;
    // Declared after the platform and the sound, so it is destroyed before the services it was
    // given.
    Program program({t.messages, t.process, t.screen, sound, t.pointer, t.browser});
    QVERIFY(program.start());
    // Calls the timer's handler directly instead of waiting for the timer to fire.
    FOperacje->TimerOpozniaczTimer(); // the delayed speech of the first word
    // Reads the file again and again while events are processed, for up to 5 seconds, as the
    // samples may arrive late.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_output).contains(samples), 5000);
    qunsetenv("TEMP");
}

void TestDzwiek::missingLibraryLeavesASilentProgram_data() {
    QTest::addColumn<QString>("library");
    // Lies in the class's folder, not a local one, so it still exists when the test runs with this
    // row.
    const QString broken = m_dir.filePath(QStringLiteral("libSDL2-2.0.so.0"));
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/libSDL2-2.0.so.0");
    QTest::newRow("not a library") << broken;
    QTest::newRow("a library without SDL") << QStringLiteral("libz.so.1");
}

void TestDzwiek::missingLibraryLeavesASilentProgram() {
    QFETCH(QString, library);
    // Earlier tests leave this file behind; without removing it the last check could not show that
    // nothing was played.
    QFile::remove(m_output);
    const QByteArray samples = samplePattern(4410);
    Bank bank({"ko-ło.jpg", "ko-za.jpg"});
    bank.addFile(QStringLiteral("Zasoby/koło.wav"), wavFile(samples));
    bank.addFile(QStringLiteral("Zasoby/koza.wav"), wavFile(samples));
    bank.addFolder(QStringLiteral("temp"));
    qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));
    {
        SdlSound sound(library);
        QCOMPARE(sound.driver(), QString());
        // The recording exists in the bank, so the refusal comes from the library and not from a
        // missing file.
        QVERIFY(!sound.playAsync(bank.path() + QStringLiteral("/Zasoby/koło.wav")));
        QVERIFY(!sound.playSync(bank.path() + QStringLiteral("/Zasoby/koło.wav")));
        sound.beep();
    }
    // The program starts, speaks (silently) and steps on as it would with sound.
    TestPlatform t;
    DeferredSound sound(library);
    Program program({t.messages, t.process, t.screen, sound, t.pointer, t.browser});
    QVERIFY(program.start());
    // Opened only after start() has returned, so the program must start before the library is even
    // tried.
    sound.open();
    FOperacje->TimerOpozniaczTimer();
    FOperacje->Timer1Timer();
    FOperacje->BDalejClick();
    FOperacje->BGrajAgainClick();
    QVERIFY(FOperacje->isVisible());
    // Lost sound must neither show the user a message nor end the program.
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(!t.process.ended());
    QVERIFY(!QFileInfo::exists(m_output));
    qunsetenv("TEMP");
}

QTEST_MAIN(TestDzwiek)
#include "test_dzwiek.moc"
