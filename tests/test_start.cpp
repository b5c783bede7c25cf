// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/hints.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "uoperacje.h"
#include "uparametry.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <stdexcept>

namespace {

const QString Koniec = QStringLiteral("Program kończy pracę.");
const QString BrakKatalogu = QStringLiteral(
    "Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu do "
    "osobnego folderu. Program kończy pracę.");
const QString BrakObrazkow =
    QStringLiteral("Brak obrazków typu jpg w katalogu Zasoby. Program kończy pracę.");

// Whether SDL's library is mapped into this process.
bool sdlLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    void failedFolderChecks_data();
    void failedFolderChecks();
    void folderEntryNamedLikePicture();
    void hiddenPicturePassesCheck();
    void badNameEndsProgram();
    void startsOnFirstWord();
    void soundLoadsAfterTheFirstPaint();
    void screenAdaptation_data();
    void screenAdaptation();
    void centring_data();
    void centring();
    void hintShownOnce();
    void failingHandlerShowsErrorBox();
};

void TestStart::failedFolderChecks_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("no Zasoby") << "remove" << BrakKatalogu;
    QTest::newRow("Zasoby is a file") << "file" << BrakKatalogu;
    QTest::newRow("no picture") << "empty" << BrakObrazkow;
}

void TestStart::failedFolderChecks() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    Session s({});
    if (setup != QLatin1String("empty"))
        QVERIFY(QDir(s.bank.zasoby()).removeRecursively());
    if (setup == QLatin1String("file"))
        s.bank.addFile(QStringLiteral("Zasoby"), "x");
    if (setup == QLatin1String("empty")) {
        s.bank.addFile(QStringLiteral("Zasoby/kot.jpeg"));
        s.bank.addFile(QStringLiteral("Zasoby/kot.wav"));
    }

    QVERIFY(!s.start());
    QCOMPARE(s.platform.process.exitCode(), 0);
    QCOMPARE(s.platform.messages.shown.size(), 1);
    QCOMPARE(s.platform.messages.shown[0].text, message);
    QCOMPARE(s.platform.messages.shown[0].caption, QStringLiteral("Miroval"));
    QCOMPARE(s.platform.messages.shown[0].icon, MessageIcon::Warning);
    QVERIFY(!FOperacje->isVisible());
    QVERIFY(!FParametry); // the start stopped before the settings window
}

void TestStart::folderEntryNamedLikePicture() {
    // A folder whose name ends in ".jpg" passes the start-up check but is no
    // picture: the settings window reports the empty list and the program runs on.
    Session s({});
    s.bank.addFolder(QStringLiteral("Zasoby/x.JPG"));
    QVERIFY(s.start());
    QVERIFY(!s.platform.process.ended());
    QCOMPARE(s.platform.messages.texts(),
             (QStringList{
                 "Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !",
                 "Brak obrazków typu JPG w domyślnym katalogu Zasoby. Wybierz inny katalog !"}));
    QVERIFY(s.platform.messages.shown[0].standardError &&
            s.platform.messages.shown[1].standardError);
    auto& ui = FOperacje->ui();
    QCOMPARE(ui.FileListBox1->count(), 0);
    QVERIFY(!ui.PNazwa->isVisible() && !ui.PWidok->isVisible());
    QCOMPARE(FOperacje->liczbaSylab(), qint16(0));
    // A forward step on the empty list does nothing.
    ui.BDalej->performClick();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(0));
}

void TestStart::hiddenPicturePassesCheck() {
    // A picture whose name starts with a dot is still a picture for the check.
    Session s({});
    s.bank.addPicture(QStringLiteral("Zasoby/.ko-ło.jpg"));
    QVERIFY(s.start());
    QVERIFY(!s.platform.process.ended());
    QVERIFY(!s.platform.messages.texts().contains(BrakObrazkow));
}

void TestStart::badNameEndsProgram() {
    Session s({"kot.jpg", "po--ka.jpg", "sowa.jpg"});
    QVERIFY(!s.start());
    QCOMPARE(s.platform.process.exitCode(), 0);
    const QString detail = QStringLiteral(
        "Wykryto błędną nzwę obrazka : \r\n            po--ka.jpg\r\nPopraw i uruchom aplikację "
        "ponownie lub wybierz inny katalog z obrazkami.");
    QCOMPARE(s.platform.messages.texts(), (QStringList{detail, detail, Koniec}));
    for (const auto& m : s.platform.messages.shown) {
        QCOMPARE(m.caption, QStringLiteral("Miroval"));
        QCOMPARE(m.icon, MessageIcon::Error);
        QVERIFY(!m.standardError);
    }
    QVERIFY(!FOperacje->isVisible());
    QVERIFY(!FOperacje->ui().PNazwa->isVisible());
    QCOMPARE(FOperacje->liczbaSylab(), qint16(0));
}

void TestStart::startsOnFirstWord() {
    Session s({"po-dusz-ka.jpg", "ko-ło.jpg"});
    QVERIFY(s.start());
    QVERIFY(s.platform.messages.shown.isEmpty());
    auto& ui = FOperacje->ui();
    QVERIFY(FOperacje->isVisible());
    QCOMPARE(FOperacje->windowTitle(), QStringLiteral("MirovalPlus"));
    QVERIFY(!FOperacje->windowIcon().isNull());
    QVERIFY(FParametry->ui().CBLista->isChecked());
    QVERIFY(ui.FileListBox1->isVisible());
    QVERIFY(ui.LLiczba->isVisible());
    QCOMPARE(ui.LLiczba->text(), QStringLiteral("Liczba wyrazów : 2"));
    QCOMPARE(FOperacje->bank().katalogObrazkow(), s.bank.zasoby() + u'/');
    QCOMPARE(ui.FileListBox1->tekst(0), QStringLiteral("ko-ło.jpg"));
    QCOMPARE(FOperacje->katalogZasobow(), s.bank.zasoby() + QDir::separator());

    // The first word is on screen although its forward button was disabled.
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(FOperacje->liczbaSylab() >= 2);
    for (QWidget* b : {static_cast<QWidget*>(ui.BDalej), static_cast<QWidget*>(ui.BWstecz),
                       static_cast<QWidget*>(ui.BGrajAgain), static_cast<QWidget*>(ui.BAnimacja),
                       static_cast<QWidget*>(ui.BSylabuj)})
        QVERIFY(!b->isEnabled());
    Timer& lock = FOperacje->timer("Timer1");
    QVERIFY(lock.enabled());
    QCOMPARE(lock.interval(), FOperacje->liczbaSylab() * 420 + 750);
    FOperacje->Timer1Timer();
    QVERIFY(ui.BDalej->isEnabled() && ui.BWstecz->isEnabled() && ui.BAnimacja->isEnabled());
    QVERIFY(!lock.enabled());

    // The default appearance: maroon letters at 34 points, the buttons below the word.
    QCOMPARE(ui.PNazwa->font().pointSize(), 34);
    QCOMPARE(ui.PNazwa->font().family(), QStringLiteral("default"));
    QCOMPARE(ui.P01->fontColor(), QColor(128, 0, 0));
    QCOMPARE(ui.PNazwa->height(), ui.TBProbnik->height() + 20);
    QCOMPARE(ui.BScalaj->x(), 496);
    QCOMPARE(ui.BSylabuj->x(), 504);
    QCOMPARE(ui.BAnimacja->x(), 512);
    QCOMPARE(ui.BScalaj->y(), ui.PNazwa->y() + ui.PWidok->height() + 1);
    QVERIFY(FOperacje->timer("TimerOpozniacz").enabled());
}

void TestStart::soundLoadsAfterTheFirstPaint() {
    // The program as a user starts it, on SDL's disk driver: SDL is loaded
    // only once the window is on screen, and the first word is still heard
    // at the first tick of the delay timer, with no help from the test.
    QTemporaryDir played;
    const QString output = played.filePath(QStringLiteral("played.raw"));
    useDiskAudio(output);
    const QByteArray samples = samplePattern(8820);
    Bank bank({"ko-ło.jpg"});
    bank.addFile(QStringLiteral("Zasoby/koło.wav"), wavFile(samples));
    bank.addFolder(QStringLiteral("temp"));
    qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));
    {
        RealProgram program;
        QVERIFY(program.start());
        QVERIFY(FOperacje->timer("TimerOpozniacz").enabled());
        QVERIFY(!sdlLoaded());
        QVERIFY(!QFileInfo::exists(output)); // the disk driver makes it when the device opens
        QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
        QTRY_VERIFY(QFileInfo::exists(output));
        QVERIFY(sdlLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(readFile(output).contains(samples), 5000);
        QVERIFY(!FOperacje->timer("TimerOpozniacz").enabled());
    }
    qunsetenv("TEMP");
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
}

void TestStart::screenAdaptation_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::newRow("800 high") << QSize(1280, 800) << QRect(126, 0, 1074, 735);
    QTest::newRow("801 high") << QSize(1280, 801) << QRect(126, 38, 1074, 725);
    QTest::newRow("1024 wide") << QSize(1024, 1024) << QRect(10, 149, 1000, 725);
    QTest::newRow("1025 wide") << QSize(1025, 1024) << QRect(-1, 149, 1074, 725);
}

void TestStart::screenAdaptation() {
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    Session s({"kot.jpg"});
    s.platform.screen.size = screen;
    QVERIFY(s.start());
    QCOMPARE(QRect(FOperacje->pos(), FOperacje->size()), window);
}

void TestStart::centring_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("word panel 136") << 136 << 466;
    QTest::newRow("word panel 135") << 135 << 466;
    QTest::newRow("merge button") << 75 << 496;
    QTest::newRow("split button") << 59 << 504;
    QTest::newRow("animation button") << 43 << 512;
}

void TestStart::centring() {
    QFETCH(int, width);
    QFETCH(int, left);
    Session s({"kot.jpg"});
    QVERIFY(s.start());
    QWidget c(FOperacje->ui().centralwidget);
    c.setGeometry(0, 7, width, 10);
    FOperacje->Wysrodkuj(&c);
    QCOMPARE(c.x(), left);
    QCOMPARE(c.y(), 7);
}

void TestStart::hintShownOnce() {
    Session s({"kot.jpg"});
    QVERIFY(s.start());
    QVERIFY(Hints::showHint(FOperacje));
    QCOMPARE(FOperacje->hints().hintPause(), 10);
    // The pointer goes onto "animacja", and away again: the real hint-change
    // path, from the enter events the window gets.
    auto& ui = FOperacje->ui();
    // The enter event goes to the receiver, the pointer stands over the control.
    const auto moveOnto = [](QWidget* control, QWidget* receiver = nullptr) {
        receiver = receiver ? receiver : control;
        const QPointF global = control->mapToGlobal(QPointF(control->rect().center()));
        const QPointF local = receiver->mapFromGlobal(global);
        QEnterEvent enter(local, local, global);
        QCoreApplication::sendEvent(receiver, &enter);
    };
    moveOnto(ui.BAnimacja);
    QTRY_COMPARE(FOperacje->hints().currentHint(), QStringLiteral("animacja"));
    QVERIFY(Hints::showHint(FOperacje)); // the first change leaves hints on
    moveOnto(ui.BDalej);
    QTRY_COMPARE(FOperacje->hints().currentHint(), QString());
    QVERIFY(!Hints::showHint(FOperacje)); // the second turns them off for good
    // Entering the window over a control finds the control under the pointer.
    moveOnto(ui.BSylabuj, FOperacje);
    QTRY_COMPARE(FOperacje->hints().currentHint(), QStringLiteral("przesylabizuj"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(FOperacje, &leave); // out of the window
    QTRY_COMPARE(FOperacje->hints().currentHint(), QString());
    QVERIFY(!Hints::showHint(FOperacje));
}

void TestStart::failingHandlerShowsErrorBox() {
    Session s({"kot.jpg"});
    QVERIFY(s.start());
    auto& ui = FOperacje->ui();
    ui.BScalaj->onClick.attach(QStringLiteral("fails"),
                               [](QObject*) { throw std::runtime_error("Odmowa dostępu"); });
    ui.BScalaj->setEnabled(true);
    QTest::mouseClick(ui.BScalaj, Qt::LeftButton);
    QCOMPARE(s.platform.messages.texts(), QStringList{"Odmowa dostępu"});
    QVERIFY(s.platform.messages.shown[0].standardError);
    QVERIFY(!s.platform.process.ended()); // and the program goes on
    QVERIFY(FOperacje->isVisible());
}

QTEST_MAIN(TestStart)
#include "test_start.moc"
