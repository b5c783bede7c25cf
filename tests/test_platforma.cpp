// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "platform/core/errorreport.h"
#include "platform/core/timer.h"
#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "platform/gui/realservices.h"
#include "platform/gui/togglebox.h"
#include "platform/gui/windowdescription.h"
#include "support.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Checks the widgets, timers and desktop services of the platform layer against real Qt widgets,
// temporary files, shell scripts and listening sockets. Qt Test runs the private slots in the
// order they are declared, and a slot ending in _data fills the rows that the slot of the same
// name then fetches one at a time. The slots share no members, so each builds what it needs on its
// own stack. What they do share is the process: PATH, the SDL variables and the error sink are put
// back by the slot that changed them. The sound test also relies on no slot before it having
// loaded SDL, because it first proves that the library is absent.
class TestPlatforma : public QObject {
    Q_OBJECT
private slots:
    void displayAnswersOrNot();
    void handlerAttachDetach();
    void failingHandlerIsReported();
    void buttonClicks();
    void timerKeepsCountdownWhenEnabledAgain();
    void timerRestartsOnNewInterval();
    void fileListBox();
    void panelTakesPressItself();
    void pictureBoxReadsAnyEnding_data();
    void pictureBoxReadsAnyEnding();
    void toggleBoxMeasuresText();
    void browserLookup_data();
    void browserLookup();
    void browserGetsArgumentsAsGiven();
    void soundDeviceOpensWhenNeeded();
    void checkBoxesFitWhenWindowShows();
    void platformChoice_data();
    void platformChoice();
};

void TestPlatforma::handlerAttachDetach() {
    Handler h;
    int calls = 0;
    h.fire(nullptr); // nothing attached: nothing happens
    h.attach(QStringLiteral("a"), [&](QObject*) { ++calls; });
    // Attaching again replaces the earlier function: one fire then adds 1, where keeping both
    // would add 2.
    h.attach(QStringLiteral("a"), [&](QObject*) { ++calls; });
    h.fire(nullptr);
    QCOMPARE(calls, 1);
    h.detach();
    // The second detach meets a handler that is already empty and must do nothing.
    h.detach();
    QVERIFY(!h.attached());
    QVERIFY(h.name().isEmpty());
    h.fire(nullptr);
    QCOMPARE(calls, 1);

    // A handler that detaches itself while running finishes its run.
    h.attach(QStringLiteral("once"), [&](QObject*) {
        // The lambda goes on to use its captured reference after this call, so the function being
        // run has to outlive its own removal from the handler.
        h.detach();
        ++calls;
    });
    h.fire(nullptr);
    // Only the first of these two calls finds a function, so the count goes from 1 to 2 and not to
    // 3.
    h.fire(nullptr);
    QCOMPARE(calls, 2);
}

void TestPlatforma::failingHandlerIsReported() {
    QStringList reports;
    ErrorReport::setSink([&](const QString& t) { reports << t; });
    Handler h;
    // The exception must end inside fire() and reach the sink as its message text; if it came out
    // of fire(), the test itself would fail.
    h.attach(QStringLiteral("fails"), [](QObject*) { throw std::runtime_error("Brak dostępu"); });
    h.fire(nullptr);
    // The second call shows that a function that threw stays attached and is reported each time,
    // not just once.
    h.fire(nullptr);
    QCOMPARE(reports, (QStringList{"Brak dostępu", "Brak dostępu"}));
    // The sink holds a reference to the local list, so it has to be taken out before that list
    // goes out of scope.
    ErrorReport::setSink(nullptr);
}

void TestPlatforma::buttonClicks() {
    Button b;
    b.resize(40, 20);
    b.show();
    int calls = 0;
    b.onClick.attach(QStringLiteral("click"), [&](QObject* s) {
        // A failed comparison here returns from the lambda only. The count is then not raised, so
        // the check after the click fails as well.
        QCOMPARE(s, &b);
        ++calls;
    });
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(calls, 1);
    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(calls, 1);
    b.performClick(); // the program's own click runs the handler even on a disabled button
    QCOMPARE(calls, 2);
    b.onClick.detach();
    b.setEnabled(true);
    // The button is enabled again first, so that a count still at 2 can come only from the
    // detached handler.
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(calls, 2);
}

void TestPlatforma::timerKeepsCountdownWhenEnabledAgain() {
    Timer t(300);
    t.setEnabled(true);
    QTest::qWait(100);
    t.setEnabled(true); // already running: no restart
    t.setInterval(300); // the same interval: no restart
    // About 200 of the 300 ms are left after the wait. A restart by either call would put this
    // back near 300.
    QVERIFY2(t.remainingTime() <= 200, qPrintable(QString::number(t.remainingTime())));
}

void TestPlatforma::timerRestartsOnNewInterval() {
    Timer t(300);
    int ticks = 0;
    t.onTimer.attach(QStringLiteral("tick"), [&](QObject*) { ++ticks; });
    t.setEnabled(true);
    QTest::qWait(100);
    t.setInterval(500); // a new interval starts afresh
    // The old countdown would have about 200 ms left, and one merely stretched to 500 about 400.
    // Only a full restart gives more than 400.
    QVERIFY2(t.remainingTime() > 400, qPrintable(QString::number(t.remainingTime())));
    // The timer fires from the event loop, which this macro keeps running while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
    t.setEnabled(false);
    // As with QTimer, -1 means that the timer is not running.
    QCOMPARE(t.remainingTime(), -1);
    t.setInterval(100); // a stopped timer stays stopped
    QCOMPARE(t.remainingTime(), -1);
}

void TestPlatforma::fileListBox() {
    FileListBox list;
    int clicks = 0;
    list.onClick.attach(QStringLiteral("click"), [&](QObject*) { ++clicks; });
    list.setNames({"a.jpg", "ą.jpg", "b.JPG"});
    QCOMPARE(list.liczba(), 3);
    QCOMPARE(list.tekst(1), QStringLiteral("ą.jpg"));
    // The view's model and the list's own lookup must agree on the row: the names keep the order
    // they were given in, with no sorting and no change of case.
    QCOMPARE(list.model()->index(2, 0).data().toString(), QStringLiteral("b.JPG"));
    QCOMPARE(list.zaznaczony(), -1);
    list.zaznacz(2);
    QCOMPARE(list.zaznaczony(), 2);
    // The index the list reports and the selection the view paints are checked apart, since one
    // could change without the other.
    QCOMPARE(list.selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(clicks, 0); // selecting from code is no click
    // An index past either end gives an empty string, so callers may pass the -1 that means
    // nothing is selected.
    QCOMPARE(list.tekst(99), QString());
    QCOMPARE(list.tekst(-1), QString());

    // New names: nothing selected, the new items shown.
    list.setNames({"kot.jpg"});
    QCOMPARE(list.zaznaczony(), -1);
    QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(list.liczba(), 1);
    QCOMPARE(list.model()->rowCount(), 1);
    list.zaznacz(5); // no such item: nothing selected
    QCOMPARE(list.zaznaczony(), -1);
    list.setNames({});
    QCOMPARE(list.liczba(), 0);
}

void TestPlatforma::pictureBoxReadsAnyEnding_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read");
    QTest::newRow("JPEG named .jpg") << QByteArray("JPG") << "a.jpg" << true;
    QTest::newRow("JPEG named .JPG") << QByteArray("JPG") << "b.JPG" << true;
    QTest::newRow("PNG named .jpg") << QByteArray("PNG") << "c.jpg" << true;
    QTest::newRow("JPEG named .png") << QByteArray("JPG") << "d.png" << true;
    QTest::newRow("BMP with no ending") << QByteArray("BMP") << "e" << true;
    // The empty format marks the row for which plain text is written in place of an encoded image.
    QTest::newRow("text named .jpg") << QByteArray() << "f.jpg" << false;
}

void TestPlatforma::pictureBoxReadsAnyEnding() {
    // The decoder the ending names is tried first; a picture whose ending
    // lies is still read by its contents, and what is no picture leaves the
    // previous one in place.
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (format.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all\n");
    } else {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        // The format is given outright, so the writer does not take it from the ending. That is
        // how a PNG gets the name c.jpg.
        QImageWriter writer(path, format);
        QVERIFY(writer.write(image));
    }
    PictureBox box;
    // The earlier picture is 5 by 5 and the file's is 40 by 30, so the size alone tells which of
    // them the box holds after loading.
    QImage before(5, 5, QImage::Format_RGB32);
    before.fill(Qt::red);
    box.setPicture(before);
    QCOMPARE(box.loadFromFile(path), read);
    if (read) {
        QCOMPARE(box.picture().size(), QSize(40, 30));
        const QColor c = box.picture().pixelColor(20, 15);
        // JPEG is lossy, so the blue written as 0, 0, 255 may come back slightly changed and is
        // compared with a margin.
        QVERIFY2(c.blue() > 200 && c.red() < 40, qPrintable(c.name()));
    } else {
        QCOMPARE(box.picture().size(), QSize(5, 5));
    }
}

void TestPlatforma::panelTakesPressItself() {
    Panel row;
    row.resize(200, 100);
    // The row owns the tile and deletes it. The tile must be created before row.show(), which
    // shows the children that exist by then.
    auto* tile = new Panel(&row);
    tile->setGeometry(10, 10, 50, 50);
    row.show();
    QStringList events;
    row.onMouseDown.attach(QStringLiteral("row"), [&](QObject*) { events << "row down"; });
    tile->onMouseDown.attach(QStringLiteral("tile"), [&](QObject*) { events << "tile down"; });
    tile->onClick.attach(QStringLiteral("tile"), [&](QObject*) { events << "tile click"; });
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(tile, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&row, Qt::MiddleButton, {}, QPoint(150, 80));
    // The left button on the tile gives a press and a click, the right button a press only. The
    // middle button at 150, 80 lies outside the tile, which ends before 60, so it reaches the row.
    // Had the tile passed its presses on, "row down" would appear earlier as well.
    QCOMPARE(events, (QStringList{"tile down", "tile click", "tile down", "row down"}));
}

void TestPlatforma::toggleBoxMeasuresText() {
    ToggleBox box;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(34);
    f.setBold(true);
    box.setFont(f);
    box.setCaption(QStringLiteral("i"));
    const QFontMetrics fm(f);
    // The margin counts once on each side, hence twice in the width and twice in the height.
    QCOMPARE(box.width(), fm.horizontalAdvance(QStringLiteral("i")) + 2 * ToggleBox::MarginX);
    QCOMPARE(box.height(), fm.height() + 2 * ToggleBox::MarginY);
    // A change of font alone re-measures the caption.
    f.setPointSize(44);
    box.setFont(f);
    const QFontMetrics larger(f);
    // Guards the two checks below: if both sizes gave the same metrics, a box that never measured
    // again would pass them.
    QVERIFY(larger.height() > fm.height());
    QCOMPARE(box.width(), larger.horizontalAdvance(QStringLiteral("i")) + 2 * ToggleBox::MarginX);
    QCOMPARE(box.height(), larger.height() + 2 * ToggleBox::MarginY);
}

void TestPlatforma::browserLookup_data() {
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("found");
    // Both names are present and the opener is listed last, so finding it shows a fixed preference
    // and not the order of creation.
    QTest::newRow("the opener first") << QStringList{"firefox", "xdg-open"} << "xdg-open";
    // chromium is there too, yet firefox is the one expected.
    QTest::newRow("a browser without an opener") << QStringList{"chromium", "firefox"} << "firefox";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestPlatforma::browserLookup() {
    QFETCH(QStringList, onPath);
    QFETCH(QString, found);
    Bank bank;
    for (const QString& name : onPath) {
        bank.addFile(name, "#!/bin/sh\n");
        // The lookup wants a program that can be run, so the execute permission is set explicitly.
        QFile(bank.path() + u'/' + name)
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // PATH is narrowed to the test's folder, so that browsers installed on the machine cannot be
    // found. It is put back before the comparisons, because a failing one leaves the function at
    // once.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bank.path()));
    const BrowserService::Browser b = DesktopBrowser().find();
    qputenv("PATH", path);
    QCOMPARE(b.program, found.isEmpty() ? QString() : bank.path() + u'/' + found);
    // The parameter template is the same in each row, even where no program was found.
    QCOMPARE(b.params, QStringLiteral("\"%s\""));
}

void TestPlatforma::browserGetsArgumentsAsGiven() {
    // The arguments reach the program one by one, blanks and quotes untouched.
    Bank bank;
    const QString script = bank.path() + QStringLiteral("/przegladarka");
    // The script ends each argument with a bar and writes the result next to itself. An argument
    // split at its blank would show an extra bar, and a lost quote would be missing from the text.
    bank.addFile(QStringLiteral("przegladarka"), "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n");
    QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    DesktopBrowser browser;
    QString error;
    QVERIFY(browser.start(script, {"https://x.pl/a b?c=\"d\";e", "--x"}, error));
    // start() does not wait for the program to end, so the output file is polled until it has the
    // full text.
    QTRY_COMPARE(readFile(script + QStringLiteral(".out")),
                 QByteArray("https://x.pl/a b?c=\"d\";e|--x|"));

    QVERIFY(!browser.start(QString(), {"https://x.pl"}, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!browser.start(bank.path() + QStringLiteral("/nie-ma"), {"https://x.pl"}, error));
    QVERIFY(!error.isEmpty());
}

void TestPlatforma::soundDeviceOpensWhenNeeded() {
    // SDL's disk driver creates its output file when the device opens.
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.raw"));
    useDiskAudio(output);
    // The kernel lists the libraries mapped into the process here, which also shows one loaded
    // while the program runs.
    const auto sdlLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
    };
    {
        RealPlatform real;
        QVERIFY(!QFileInfo::exists(output)); // not opened with the services
        QVERIFY(!sdlLoaded());               // nor SDL loaded
        real.openSound();
        QVERIFY(QFileInfo::exists(output));
        QVERIFY(sdlLoaded());
    }
    // The file has to go, or the next block would find the one left from here and prove nothing.
    QVERIFY(QFile::remove(output));
    {
        RealPlatform real;
        real.platform().sound.beep(); // the first use opens it as well
        QVERIFY(QFileInfo::exists(output));
    }
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
}

void TestPlatforma::checkBoxesFitWhenWindowShows() {
    QWidget window;
    // The window is on the stack and owns the box, so the box needs no delete.
    auto* box = new QCheckBox(QStringLiteral("Przesuwaj kursor myszy na nowy wyraz"), &window);
    box->resize(40, 17);
    // The call leaves the width alone for now but must remember the window: nothing else is called
    // before show() widens the box.
    WindowDescription::fitCheckBoxes(&window);
    QCOMPARE(box->width(), 40); // a window not on screen is not measured yet
    window.show();
    QCOMPARE(box->width(), box->sizeHint().width());
    QVERIFY(box->width() > 40);

    // A window on screen already is fitted at once.
    auto* late = new QCheckBox(QStringLiteral("Pokaż listę wyrazów"), &window);
    late->resize(20, 17);
    // A child added to a window already on screen stays hidden until it is shown itself.
    late->show();
    WindowDescription::fitCheckBoxes(&window);
    QVERIFY(late->width() > 20);
}

void TestPlatforma::platformChoice_data() {
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    // Qt tries the platforms in such a list from left to right, so X comes first and Wayland is
    // the fallback.
    const QByteArray x = "xcb;wayland";
    QTest::newRow("X display, nothing chosen")
        << QByteArray() << QByteArrayList{} << QByteArray(":0") << x;
    QTest::newRow("no X display") << QByteArray() << QByteArrayList{} << QByteArray()
                                  << QByteArray();
    QTest::newRow("variable chosen")
        << QByteArray("wayland") << QByteArrayList{} << QByteArray(":0") << QByteArray();
    QTest::newRow("-platform") << QByteArray() << QByteArrayList{"-platform", "wayland"}
                               << QByteArray(":0") << QByteArray();
    QTest::newRow("--platform") << QByteArray() << QByteArrayList{"--platform", "wayland"}
                                << QByteArray(":0") << QByteArray();
    // A bank folder named like the option is not the option.
    QTest::newRow("other arguments")
        << QByteArray() << QByteArrayList{"-platformy", "platform"} << QByteArray(":1") << x;
}

void TestPlatforma::platformChoice() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    // The first entry is the program's name, as in main(). The others point into the fetched byte
    // arrays, which must stay unchanged until the call is done.
    std::vector<const char*> argv{"mirovalplus"};
    for (const QByteArray& a : std::as_const(arguments))
        argv.push_back(a.constData());
    QCOMPARE(chosenPlatform(qpaPlatform, int(argv.size()), argv.data(), display), chosen);
}

namespace {

// A socket that listens, as a display server's does; closed with the object.
struct Gniazdo {
    // A value of -1 means that no socket is open, which is also how a failed constructor shows.
    int fd = -1;
    int port = 0;
    explicit Gniazdo(const QByteArray& sciezka) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroing the address first leaves a terminator after the copied path, which therefore has
        // to be shorter than sun_path.
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, sciezka.constData(), size_t(sciezka.size()));
        // Nothing here ever accepts. The kernel completes a connection while it waits in the
        // queue, so listening is enough to count as an answer.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0)
            zamknij();
    }
    // On the loopback, on the first free port from 6000 + 1.
    Gniazdo() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // X display n listens on TCP port 6000 + n, so the search starts at display 1. With every
        // port taken the loop falls through and closes the socket.
        for (port = 6001; port < 6100; ++port) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(quint16(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 4) == 0)
                return;
        }
        zamknij();
    }
    ~Gniazdo() { zamknij(); }
    // May be called again: the descriptor is forgotten once closed, so the destructor after an
    // explicit call cannot close a number that has been reused.
    void zamknij() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

} // namespace

void TestPlatforma::displayAnswersOrNot() {
    // Whether a window can be opened is asked of the display itself.
    QTemporaryDir tmp;
    const QByteArray x11 = QFile::encodeName(tmp.path());
    // An X server's local socket is named X and the display number, so this one answers for :5 and
    // nothing answers for :6.
    Gniazdo x(x11 + "/X5");
    Gniazdo wayland(x11 + "/wayland-1");
    Gniazdo tcp;
    QVERIFY(x.fd >= 0 && wayland.fd >= 0 && tcp.fd >= 0);
    const QByteArray naTcp = "127.0.0.1:" + QByteArray::number(tcp.port - 6000);
    const struct {
        const char* opis;
        QByteArray qpa, display, waylandDisplay;
        bool odpowiada;
    } przypadki[] = {
        {"X display that answers", {}, ":5", {}, true},
        {"with its screen", {}, ":5.0", {}, true},
        {"unix: before it", {}, "unix:5", {}, true},
        {"X display nobody listens on", {}, ":6", {}, false},
        {"not a display name", {}, ":x", {}, false},
        {"nothing named", {}, {}, {}, false},
        {"Wayland that answers", {}, {}, "wayland-1", true},
        {"Wayland that does not, X that does", {}, ":5", "wayland-9", true},
        {"Wayland that does not", {}, {}, "wayland-9", false},
        {"by its absolute path", {}, {}, x11 + "/wayland-1", true},
        {"X over TCP that answers", {}, naTcp, {}, true},
        {"offscreen needs no display", "offscreen", ":6", {}, true},
        {"xcb named, no display", "xcb", ":6", {}, false},
    };
    // The same folder serves for the X sockets and for the Wayland one, so nothing running on the
    // machine is asked by a local name. The description names the row that failed.
    for (const auto& p : przypadki)
        QVERIFY2(displayReachable(p.qpa, p.display, p.waylandDisplay, x11, x11) == p.odpowiada,
                 p.opis);
    // The same address must stop answering once its socket is closed, which shows that a
    // connection is tried and the name is not just parsed.
    tcp.zamknij();
    QVERIFY(!displayReachable({}, naTcp, {}, x11, x11));
}

QTEST_MAIN(TestPlatforma)
#include "test_platforma.moc"
