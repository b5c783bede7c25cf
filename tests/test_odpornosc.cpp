// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/sdlsound.h"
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
#include <QTest>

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

QTEST_MAIN(TestOdpornosc)
#include "test_odpornosc.moc"
