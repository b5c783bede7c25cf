// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "pliki.h"
#include "program.h"
#include "support.h"
#include "u_pudlo.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "ulista.h"
#include "uoperacje.h"
#include "uparametry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Presenting words, stepping between them, the button lock and the player.
class TestNawigacja : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no test sees the state another left behind.
    void init();
    void cleanup();
    void lockLength_data();
    void lockLength();
    void overlappingLocksUnlockOnce();
    void clicksReachTheirHandlers();
    void backButtonAfterRandomBackStep();
    void backButtonAfterAlphabeticalBackStep();
    void wordSpokenAfterDelay();
    void copiesAreExactAndReplaceLinks();
    void unwritablePictureFolderStillSpeaks();
    void privateTemporaryFolder();
    void wordWithoutRecording();
    void pointerMovedOntoWord();
    void firstWordPointerOnceShown();
    void immediatePlayCancelsDelayedOne();
    void twoDelayedPlaysTickOnce();
    void brokenPictureEndsOnlyALockInForce_data();
    void brokenPictureEndsOnlyALockInForce();

private:
    void pick(const QString& name);
    // True only when all five buttons are off; a partial lock returns false, as a full unlock
    // does.
    bool locked() const;

    // Owns the bank and the test platform; the two pointers below reach into it and hold only
    // between init() and cleanup().
    std::unique_ptr<Session> m_session;
    Bank* m_bank = nullptr;
    TestPlatform* m_platform = nullptr;
    // TEMP as it was before init() redirected it, put back by cleanup().
    QByteArray m_temp;
};

void TestNawigacja::init() {
    // Four pictures of ten, two, one and three syllables. The syllable count sets the length of
    // the lock, and the tests pick by these names.
    m_session = std::make_unique<Session>(
        QStringList{"po-dusz-ka.jpg", "miś.jpg", "a-b-c-d-e-f-g-h-i-j.jpg", "ko-ło.jpg"});
    m_bank = &m_session->bank;
    m_platform = &m_session->platform;
    // Each recording holds its own word after "RIFF-", so a test can tell from the played bytes
    // which word was heard. "koło" gets none on purpose; wordWithoutRecording() depends on that.
    for (const char* word : {"poduszka", "miś", "abcdefghij"})
        m_bank->addFile(QStringLiteral("Zasoby/%1.wav").arg(QString::fromUtf8(word)),
                        QByteArray("RIFF-") + word);
    m_bank->addFolder(QStringLiteral("temp"));
    m_temp = qgetenv("TEMP");
    // Points TEMP into the bank before the program starts, so the copies it plays land where the
    // tests can inspect them.
    qputenv("TEMP", QFile::encodeName(m_bank->path() + QStringLiteral("/temp")));
    QVERIFY(m_session->start());
}

void TestNawigacja::cleanup() {
    // The session goes first, while TEMP still names the folder it ran with.
    m_session.reset();
    qputenv("TEMP", m_temp);
}

void TestNawigacja::pick(const QString& name) {
    // A failed QVERIFY here marks the test as failed but returns only from pick(); the calling
    // test carries on.
    QVERIFY(selectPicture(name));
    // Selecting the entry is not enough to present the word, so the list's click handler is called
    // directly.
    FOperacje->FileListBox1Click();
}

bool TestNawigacja::locked() const {
    auto& ui = FOperacje->ui();
    const bool off = !ui.BDalej->isEnabled();
    // The five buttons lock and unlock together (the split and animation
    // buttons follow their own rules after an unlock).
    if (off) {
        // The casts give the braced list a single element type, which the range-for needs.
        for (QWidget* b : {static_cast<QWidget*>(ui.BWstecz), static_cast<QWidget*>(ui.BGrajAgain),
                           static_cast<QWidget*>(ui.BAnimacja), static_cast<QWidget*>(ui.BSylabuj)})
            if (b->isEnabled())
                return false;
    }
    return off;
}

void TestNawigacja::lockLength_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("milliseconds");
    // The expected values follow 750 + 420 per syllable: 1170 for one, 1590 for two, 2010 for
    // three, 4950 for ten. The two-syllable row has no recording and still fits, so the lock does
    // not depend on sound.
    QTest::newRow("one syllable") << "miś.jpg" << 1170;
    QTest::newRow("three syllables") << "po-dusz-ka.jpg" << 2010;
    QTest::newRow("ten syllables") << "a-b-c-d-e-f-g-h-i-j.jpg" << 4950;
    QTest::newRow("no recording") << "ko-ło.jpg" << 1590;
}

void TestNawigacja::lockLength() {
    QFETCH(QString, picture);
    QFETCH(int, milliseconds);
    // Ends the lock left by start-up, so that the one seen after pick() can only come from the
    // pick.
    FOperacje->Timer1Timer();
    QVERIFY(!locked());
    pick(picture);
    QVERIFY(locked());
    Timer& lock = FOperacje->timer("Timer1");
    QVERIFY(lock.enabled());
    QCOMPARE(lock.interval(), milliseconds);
    // Calling the tick by hand ends the lock without waiting for it. The handler must also stop
    // its timer, or the lock would tick again.
    FOperacje->Timer1Timer();
    QVERIFY(!locked());
    QVERIFY(!lock.enabled());
}

void TestNawigacja::overlappingLocksUnlockOnce() {
    Timer& lock = FOperacje->timer("Timer1");
    pick(QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg"));
    // Uses up 200 ms of the 4950 ms lock, leaving about 4750 ms when the second pick comes.
    QTest::qWait(200);
    pick(QStringLiteral("miś.jpg")); // a second lock restarts the one timer
    QCOMPARE(lock.interval(), 1170);
    // More than 1000 of the new 1170 ms left shows that the countdown began afresh with the second
    // pick.
    QVERIFY(lock.remainingTime() > 1000);
    QVERIFY(locked());
    // The 3000 ms limit is shorter than what remained of the first lock, so an unlock within it
    // must come from the second.
    QTRY_VERIFY_WITH_TIMEOUT(!locked(), 3000);
    QVERIFY(!lock.enabled()); // one tick, one unlock: nothing more is pending
}

void TestNawigacja::clicksReachTheirHandlers() {
    auto& ui = FOperacje->ui();
    // In alphabetical mode a step moves to the neighbouring list entry, which makes the expected
    // indexes fixed: 0, 1, then 0 again.
    FParametry->ui().RBAlph->setChecked(true);
    FOperacje->Timer1Timer();
    ui.FileListBox1->zaznacz(0);
    QTest::mouseClick(ui.BDalej, Qt::LeftButton);
    QCOMPARE(ui.FileListBox1->zaznaczony(), 1);
    // The step forward locked the buttons, and a disabled button ignores mouse clicks, so the lock
    // has to end before the next one.
    FOperacje->Timer1Timer();
    QTest::mouseClick(ui.BWstecz, Qt::LeftButton);
    QCOMPARE(ui.FileListBox1->zaznaczony(), 0);

    // A pick in the list presents the word even while the buttons are locked.
    QVERIFY(locked());
    // The rectangle is in viewport coordinates, and the viewport is the widget that receives the
    // mouse events of a scrolling list.
    const QRect item = ui.FileListBox1->itemRect(2);
    QTest::mouseClick(ui.FileListBox1->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(ui.FileListBox1->zaznaczony(), 2);
    QCOMPARE(FOperacje->listaWyrazow().biezacy()->Nazwa, ui.FileListBox1->tekst(2));
    QCOMPARE(ui.PNazwa->caption(), wyrazy::Wyraz(wyrazy::RdzenZNazwy(ui.FileListBox1->tekst(2))));

    // The keyboard moves the pick as well.
    QTest::keyClick(ui.FileListBox1, Qt::Key_Down);
    QCOMPARE(FOperacje->listaWyrazow().biezacy()->Nazwa, ui.FileListBox1->tekst(3));

    QTest::mouseClick(ui.PNazwa, Qt::LeftButton); // the word opens into its tiles
    QVERIFY(ui.PWidok->isVisible());
}

// In random mode the words shown form a linked list. A step back moves the current node to the one
// before, and the next step forward returns to the word just left instead of drawing a new one.
void TestNawigacja::backButtonAfterRandomBackStep() {
    auto& ui = FOperacje->ui();
    QVERIFY(FParametry->ui().RBRandom->isChecked());
    // The handlers are called directly, so the lock started by the first step does not hold back
    // the second.
    FOperacje->BDalejClick();
    FOperacje->BDalejClick();
    const QString second = FOperacje->listaWyrazow().biezacy()->Nazwa;
    FOperacje->BWsteczClick();
    const TWezel* shown = FOperacje->listaWyrazow().biezacy();
    QCOMPARE(shown->Nastepny->Nazwa, second);
    QCOMPARE(ui.FileListBox1->tekst(ui.FileListBox1->zaznaczony()), shown->Nazwa);
    // During the lock both buttons are off; only after it ends can their own states be told apart.
    FOperacje->Timer1Timer();
    QVERIFY(!ui.BWstecz->isEnabled()); // one step back at a time
    QVERIFY(ui.BDalej->isEnabled());
    FOperacje->BDalejClick();
    QCOMPARE(FOperacje->listaWyrazow().biezacy()->Nazwa, second);
    FOperacje->Timer1Timer();
    QVERIFY(ui.BWstecz->isEnabled());
}

// Unlike the random mode, stepping back here leaves the back button usable, since the list order
// gives every word a predecessor, with the ends joined.
void TestNawigacja::backButtonAfterAlphabeticalBackStep() {
    auto& ui = FOperacje->ui();
    FParametry->ui().RBAlph->setChecked(true);
    // Only moves the selection; the step that follows starts from it.
    ui.FileListBox1->zaznacz(0);
    FOperacje->BWsteczClick(); // back from the first: the last
    QCOMPARE(ui.FileListBox1->zaznaczony(), ui.FileListBox1->count() - 1);
    QCOMPARE(ui.PNazwa->caption(), QStringLiteral("poduszka"));
    FOperacje->Timer1Timer();
    QVERIFY(ui.BWstecz->isEnabled());
    FOperacje->BDalejClick(); // and forward wraps to the first
    QCOMPARE(ui.FileListBox1->zaznaczony(), 0);
}

void TestNawigacja::wordSpokenAfterDelay() {
    Timer& delay = FOperacje->timer("TimerOpozniacz");
    FOperacje->TimerOpozniaczTimer(); // the tick that start-up armed
    QVERIFY(!delay.enabled());
    // The start-up tick may have played the first word, which must not count as this one.
    m_platform->sound.plays.clear();
    pick(QStringLiteral("miś.jpg"));
    QVERIFY(delay.enabled());
    QVERIFY(m_platform->sound.plays.isEmpty()); // not yet: 750 ms later
    // The recording is looked up by the word, and is already set while the delay still runs.
    QCOMPARE(FOperacje->odtwarzacz().nazwaPliku(), m_bank->zasoby() + QStringLiteral("/miś.wav"));
    QVERIFY(FOperacje->odtwarzacz().zOpoznieniem());
    QTRY_COMPARE_WITH_TIMEOUT(m_platform->sound.plays.size(), 1, 2000);
    const auto& play = m_platform->sound.plays.first();
    // The device gets the ASCII-named copy in this program's own folder
    // inside the temporary folder.
    const QFileInfo copy(play.path);
    QCOMPARE(copy.fileName(), QStringLiteral("kopia_ansii.wav"));
    QVERIFY(copy.dir().dirName().startsWith(QStringLiteral("mirovalplus-")));
    // Two levels up from the file: first the program's own folder, then TEMP itself.
    QCOMPARE(QFileInfo(copy.path()).path(), m_bank->path() + QStringLiteral("/temp"));
    QCOMPARE(play.content, QByteArray("RIFF-miś"));
    // Played asynchronously, so the window is not held up while the word sounds.
    QVERIFY(!play.sync);
    QVERIFY(!delay.enabled());
}

void TestNawigacja::copiesAreExactAndReplaceLinks() {
    // Links planted where the copies go must be replaced, not written through.
    const QString victim = m_bank->path() + QStringLiteral("/victim.txt");
    m_bank->addFile(QStringLiteral("victim.txt"), "keep me");
    const QString inBank = m_bank->zasoby() + QStringLiteral("/kopia_ansii.wav");
    const QString inTemp = KatalogKopiiW(m_bank->path() + QStringLiteral("/temp")) +
                           QStringLiteral("/kopia_ansii.wav");
    // Start-up may already have left a copy here, and QFile::link() fails on a name that exists.
    // The name in TEMP is not cleared, so the second link also requires that nothing was copied
    // there yet.
    QFile::remove(inBank);
    QVERIFY(QFile::link(victim, inBank));
    QVERIFY(QFile::link(victim, inTemp));

    pick(QStringLiteral("po-dusz-ka.jpg"));
    // Runs the delayed playback at once; by then both copies must have been made.
    FOperacje->TimerOpozniaczTimer();
    const QByteArray recording = readFile(m_bank->zasoby() + QStringLiteral("/poduszka.wav"));
    for (const QString& copy : {inBank, inTemp}) {
        // Checked before the contents, because reading through a surviving link would follow it to
        // the victim.
        QVERIFY(!QFileInfo(copy).isSymLink());
        QCOMPARE(readFile(copy), recording);
        // A copy of a child's recording is the user's own.
        QCOMPARE(QFileInfo(copy).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }
    QCOMPARE(readFile(victim), QByteArray("keep me"));
    QCOMPARE(m_platform->sound.beeps, 0);
}

void TestNawigacja::unwritablePictureFolderStillSpeaks() {
    // The copy beside the picture cannot be made (a folder stands in its way):
    // the word is still locked and spoken, and nobody is told.
    const QString inBank = m_bank->zasoby() + QStringLiteral("/kopia_ansii.wav");
    QFile::remove(inBank);
    m_bank->addFolder(QStringLiteral("Zasoby/kopia_ansii.wav"));
    // Compared as a count before and after, so only a message caused by this pick fails the test.
    const int messages = int(m_platform->messages.shown.size());
    pick(QStringLiteral("po-dusz-ka.jpg"));
    QVERIFY(locked());
    QVERIFY(FOperacje->timer("TimerOpozniacz").enabled());
    FOperacje->TimerOpozniaczTimer();
    QCOMPARE(m_platform->sound.plays.last().content, QByteArray("RIFF-poduszka"));
    QCOMPARE(m_platform->messages.shown.size(), messages);
}

void TestNawigacja::privateTemporaryFolder() {
    // With no TEMP the copy must go to the fallback folder. It is unset after start-up, so this
    // also needs the variable to be read again when a word is played; cleanup() restores it.
    qunsetenv("TEMP");
    pick(QStringLiteral("miś.jpg"));
    FOperacje->TimerOpozniaczTimer();
    const QString copy = FOperacje->odtwarzacz().nazwaKopii();
    QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("kopia_ansii.wav"));
    QCOMPARE(readFile(copy), QByteArray("RIFF-miś"));
    // In this program's folder inside the user's private folder, both
    // closed to everyone else.
    const QFileInfo own(QFileInfo(copy).path());
    const QFileInfo folder(own.path());
    // The nesting is temporary folder, then private folder, then the program's own folder, then
    // the copy.
    QVERIFY(folder.path() == QDir::tempPath());
    for (const QFileInfo& f : {own, folder})
        QCOMPARE(f.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
}

void TestNawigacja::wordWithoutRecording() {
    m_platform->sound.plays.clear();
    FOperacje->TimerOpozniaczTimer(); // whatever start-up armed
    // The tick above may itself play or beep, so the records are emptied after it.
    m_platform->sound.plays.clear();
    m_platform->sound.beeps = 0;
    pick(QStringLiteral("ko-ło.jpg"));
    QVERIFY(!FOperacje->jestDzwiekWyrazu());
    QVERIFY(locked());
    QVERIFY(!FOperacje->timer("TimerOpozniacz").enabled());
    // Longer than the 750 ms delay, so a playback armed by mistake would have shown up.
    QTest::qWait(900);
    QVERIFY(m_platform->sound.plays.isEmpty());
    QCOMPARE(m_platform->sound.beeps, 0);
}

void TestNawigacja::pointerMovedOntoWord() {
    auto& ui = FOperacje->ui();
    m_platform->pointer.moves.clear();
    // 5 pixels inside the word panel's lower right corner, wherever the
    // window stands and whatever its frame.
    FOperacje->move(FOperacje->x() + 37, FOperacje->y() + 11);
    pick(QStringLiteral("po-dusz-ka.jpg"));
    const QPoint target = ui.PNazwa->mapToGlobal(QPoint(0, 0)) +
                          QPoint(ui.PNazwa->width() - 5, ui.PNazwa->height() - 5);
    QCOMPARE(m_platform->pointer.moves, QList<QPoint>{target});
    FParametry->ui().CBMoveKursorNaWyraz->setChecked(false);
    pick(QStringLiteral("miś.jpg"));
    // With the option off the count stays at the one move made by the first pick.
    QCOMPARE(m_platform->pointer.moves.size(), 1);
}

void TestNawigacja::firstWordPointerOnceShown() {
    // Start-up presents the first word before the window is on the screen;
    // the hand goes onto the word once it is, wherever the window then stands.
    auto& ui = FOperacje->ui();
    QVERIFY(m_platform->pointer.moves.isEmpty());
    FOperacje->move(FOperacje->x() + 37, FOperacje->y() + 11);
    // Lets the event loop run until the move arrives. The target is computed only afterwards, from
    // the window's final position.
    QTRY_COMPARE(m_platform->pointer.moves.size(), 1);
    const QPoint target = ui.PNazwa->mapToGlobal(QPoint(0, 0)) +
                          QPoint(ui.PNazwa->width() - 5, ui.PNazwa->height() - 5);
    QCOMPARE(m_platform->pointer.moves[0], target);
}

// Uses a player, sound and timer of its own, so nothing the window does can arm or stop the delay
// being tested.
void TestNawigacja::immediatePlayCancelsDelayedOne() {
    RecordingSound sound;
    Timer delay(750);
    // Starts with the countdown stopped, so the enabled() check below can only be satisfied by
    // Graj().
    delay.setEnabled(false);
    TMediaPlayerSki player(sound, delay);
    // Stands in for the window's tick handler: a delayed Graj() only arms the timer, and
    // GrajTeraz() does the playing.
    delay.onTimer.attach(QStringLiteral("tick"), [&](QObject*) { player.GrajTeraz(); });
    const QString word = m_bank->zasoby() + QStringLiteral("/poduszka.wav");
    const QString syllable = m_bank->zasoby() + QStringLiteral("/miś.wav");

    player.setNazwaPliku(word);
    player.setZOpoznieniem(true);
    player.Graj();
    QVERIFY(delay.enabled());
    QVERIFY(sound.plays.isEmpty());
    player.setNazwaPliku(syllable);
    player.setZOpoznieniem(false);
    player.Graj(); // heard at once, and the word never
    QCOMPARE(sound.plays.size(), 1);
    QCOMPARE(sound.plays[0].content, QByteArray("RIFF-miś"));
    QVERIFY(!delay.enabled());
    // Waits past the 750 ms at which the cancelled word would have sounded.
    QTest::qWait(900);
    QCOMPARE(sound.plays.size(), 1);

    player.setNazwaPliku(QString()); // nothing to play: silence
    player.Graj();
    // An empty name and an unplayable file differ: the first is silent, the second gives the one
    // beep counted below.
    QCOMPARE(sound.beeps, 0);
    player.setNazwaPliku(m_bank->zasoby() + QStringLiteral("/nie-ma.wav")); // cannot be played
    player.Graj();
    QCOMPARE(sound.beeps, 1);
}

void TestNawigacja::twoDelayedPlaysTickOnce() {
    RecordingSound sound;
    Timer delay(750);
    TMediaPlayerSki player(sound, delay);
    delay.onTimer.attach(QStringLiteral("tick"), [&](QObject*) { player.GrajTeraz(); });
    player.setZOpoznieniem(true);
    player.setNazwaPliku(m_bank->zasoby() + QStringLiteral("/poduszka.wav"));
    player.Graj();
    QTest::qWait(300);
    player.setNazwaPliku(m_bank->zasoby() + QStringLiteral("/miś.wav"));
    player.Graj(); // the countdown goes on from the first
    // 300 of the 750 ms have passed, so at most 450 remain; a restarted countdown would show
    // nearly 750.
    QVERIFY(delay.remainingTime() <= 450);
    QTRY_COMPARE_WITH_TIMEOUT(sound.plays.size(), 1, 2000);
    // The single tick plays the name set last, not the one that armed it.
    QCOMPARE(sound.plays[0].content, QByteArray("RIFF-miś"));
    QTest::qWait(900);
    QCOMPARE(sound.plays.size(), 1);
}

// The first two values are compared literally in the test; any other text takes its last branch.
void TestNawigacja::brokenPictureEndsOnlyALockInForce_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("speaking off") << "pick, voice off";
    QTest::newRow("random back step") << "back";
    QTest::newRow("a lock running") << "pick, locked";
}

void TestNawigacja::brokenPictureEndsOnlyALockInForce() {
    QFETCH(QString, step);
    auto& ui = FOperacje->ui();
    Timer& lock = FOperacje->timer("Timer1");
    const QString broken = QStringLiteral("ko-ło.jpg");
    // Ends the start-up lock, so the first two cases begin with nothing locked.
    FOperacje->Timer1Timer();
    if (step == QLatin1String("pick, voice off")) {
        // With the voice off a pick starts no lock.
        FParametry->ui().CBGlos->setChecked(false);
        m_bank->addFile(QStringLiteral("Zasoby/") + broken, "to nie jest obrazek");
        pick(broken);
    } else if (step == QLatin1String("back")) {
        // The word before is the one to break; the step back lands on it.
        FOperacje->BDalejClick();
        // Unlocks after each step; otherwise a lock would still be in force when the step back is
        // taken.
        FOperacje->Timer1Timer();
        const QString previous = FOperacje->listaWyrazow().biezacy()->Nazwa;
        FOperacje->BDalejClick();
        FOperacje->Timer1Timer();
        // Overwritten only now, after it has been shown intact, so the step back is the first to
        // meet the broken picture.
        m_bank->addFile(QStringLiteral("Zasoby/") + previous, "to nie jest obrazek");
        FOperacje->BWsteczClick();
        // Confirms that the step really landed on the broken picture, without which the checks
        // below would prove nothing.
        QCOMPARE(ui.FileListBox1->tekst(ui.FileListBox1->zaznaczony()), previous);
    } else {
        pick(QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg"));
        m_bank->addFile(QStringLiteral("Zasoby/") + broken, "to nie jest obrazek");
        pick(broken);
        // The word's own lock runs its course.
        QVERIFY(!ui.BDalej->isEnabled());
        QVERIFY(lock.enabled());
        // Still the length set by the ten-syllable pick; a lock for "ko-ło" would read 1590. The
        // broken picture has neither replaced nor ended it.
        QCOMPARE(lock.interval(), 4950);
        return;
    }
    // A picture that cannot be shown leaves no word, hence no syllables. The cast is there because
    // QCOMPARE wants both sides of one type.
    QCOMPARE(FOperacje->liczbaSylab(), qint16(0));
    // Nothing was locked, so nothing is unlocked: the back button keeps its state.
    QVERIFY(!lock.enabled());
    QVERIFY(!locked());
    // In the "back" case this is the telling check: an unlock after a random step back would have
    // switched the button off, as backButtonAfterRandomBackStep() shows.
    QVERIFY(ui.BWstecz->isEnabled());
}

// Supplies main(), which creates the application object and runs the private slots. The moc output
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNawigacja)
#include "test_nawigacja.moc"
