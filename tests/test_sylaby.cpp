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

#include <QDataStream>
#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

// Drives the main form with mouse events, direct handler calls and timers fired by hand, and
// checks how a word's tiles open, spread, light up, merge and sound. For each test function and
// data row, init() starts a fresh Session over a bank of pictures and marked sound files. Most
// tests then call open() to bring one word to its row of tiles, act on the form, and read the
// form's state and the session's recorders of plays and pointer moves. The global forms FOperacje
// and FParametry belong to the running program, so they are usable only between its start and
// cleanup(). Tiles are numbered from 1. One test replaces the session with a program of its own
// that writes real sound to a file.
Panel* tile(int k) {
    return FOperacje->PanelSylaby(k);
}

// A short 16-bit mono WAV at 44.1 kHz whose samples say which recording it
// is: a slow ramp that starts at id × 3000 and repeats nowhere.
QByteArray samplesOf(int id, int frames, int channels) {
    // Each value lasts four frames, so 2205 frames climb by 551: recording 1 covers 3000 to 3551,
    // recording 2 covers 6000 to 6551, and the ranges stay apart. The highest, 9 × 3000 + 551 =
    // 27551, still fits in qint16; an id of 11 would not.
    QByteArray samples;
    QDataStream s(&samples, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while the samples of a WAV are
    // little-endian.
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s << qint16(id * 3000 + i / 4);
    return samples;
}

QByteArray wav(int id) {
    // 2205 frames at 44100 Hz last 50 ms, far longer than the 64 frames that heard() needs to
    // recognise a recording.
    return wavFile(samplesOf(id, 2205, 1), 44100, 1);
}

// Which of the recordings 1 to 9 were played, in the order they start in what
// the device wrote (stereo: the mono samples on both channels).
QList<int> heard(const QByteArray& played) {
    // Pairs of byte offset and id, in that order, so that sorting the pairs puts the recordings in
    // the order they start.
    QList<std::pair<qsizetype, int>> starts;
    for (int id = 1; id <= 9; ++id) {
        // 64 stereo frames make 256 bytes. The ramp moves on after four frames, so its opening
        // matches at the start of a recording and not further along in it.
        const QByteArray opening = samplesOf(id, 64, 2);
        // The search resumes one byte after each hit, so a recording played twice is listed twice.
        for (qsizetype at = played.indexOf(opening); at >= 0; at = played.indexOf(opening, at + 1))
            starts.append({at, id});
    }
    // The hits were collected id by id; without the sort, 2, 1, 2, 3 would come out as 1, 2, 2, 3.
    std::sort(starts.begin(), starts.end());
    QList<int> ids;
    for (const auto& s : starts)
        ids << s.second;
    return ids;
}

} // namespace

// What a child does with a word: opening it into tiles, spreading them,
// clicking the syllables, merging them back and hearing them in turn.
class TestSylaby : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init() and cleanup() around each test function, and again around each row of a
    // data-driven one, so no row sees the settings or sounds of another. A slot ending in _data
    // supplies the rows for the slot of the same name.
    void init();
    void cleanup();
    void pressTable_data();
    void pressTable();
    void anyButtonPressesOnlyLeftClicks();
    void releaseAfterFirstTickDoesNothing();
    void clickOnSpreadTile();
    void tileClickSounds_data();
    void tileClickSounds();
    void mergeTimeline();
    void mergeFromSpreadRow();
    void inputFrozenDuringMotion();
    void handTargets();
    void noExpandChoosesHandlers();
    void replayLocks_data();
    void replayLocks();
    void wholeWordInSyllables();
    void syllableFallbacks_data();
    void syllableFallbacks();
    void syllableRunOnDevice();
    void cursorsDuringRun();
    void wordNotSpokenWithVoiceOff();
    void oneSyllableRowStays();
    void secondPressBeforeFirstTick();

private:
    // Declared outside the private slots because QTest would otherwise take it for a test.
    void open(const QString& picture);

    // Owns the running program together with its bank and recorders. It is a pointer so that a
    // test or cleanup() can end the session at a chosen moment.
    std::unique_ptr<Session> m_session;
};

// Builds the bank, points TEMP into it and then starts the program. The sound files hold readable
// text after "RIFF-" instead of audio, so a test can tell from the recorded content which file was
// played. The gaps are deliberate test data: "ko-ło" has no whole-word recording, and its second
// syllable has no file either.
void TestSylaby::init() {
    m_session = std::make_unique<Session>(
        QStringList{"ko-ło.jpg", "po-dusz-ka.jpg", "ar-bu-zy-ki.jpg", "miś.jpg"});
    Bank& b = m_session->bank;
    b.addFolder(QStringLiteral("Sylaby"));
    b.addFolder(QStringLiteral("Sylabizacja"));
    b.addFolder(QStringLiteral("temp"));
    // Set before the start because the program keeps its playable copies under TEMP;
    // syllableFallbacks() checks that they land in this folder.
    qputenv("TEMP", QFile::encodeName(b.path() + QStringLiteral("/temp")));
    for (const char* s : {"ko", "po", "dusz", "ka", "ar", "bu", "zy", "ki"})
        b.addFile(QStringLiteral("Sylaby/%1.wav").arg(QString::fromUtf8(s)),
                  QByteArray("RIFF-") + s);
    b.addFile(QStringLiteral("Sylaby/silence.wav"), "RIFF-silence");
    b.addFile(QStringLiteral("Zasoby/poduszka.wav"), "RIFF-poduszka");
    b.addFile(QStringLiteral("Zasoby/miś.wav"), "RIFF-miś");
    b.addFile(QStringLiteral("Sylabizacja/ar-bu-zy-ki.wav"), "RIFF-ar-bu-zy-ki");
    QVERIFY(m_session->start());
    // Fires the delay timer by hand instead of waiting for it in real time.
    FOperacje->TimerOpozniaczTimer();
}

void TestSylaby::cleanup() {
    // A null pointer is fine here: syllableRunOnDevice() has already given the session up by the
    // time this runs.
    m_session.reset();
    qunsetenv("TEMP");
}

// Takes a word from the file list to its visible row of tiles without real waiting, by calling the
// timer handlers directly. A word of two or more syllables is first shown whole in PNazwa and
// needs a click to open; a one-syllable word has its row on screen already.
void TestSylaby::open(const QString& picture) {
    QVERIFY(selectPicture(picture));
    FOperacje->FileListBox1Click();
    FOperacje->Timer1Timer();
    if (FOperacje->timer("TimerOpozniacz").enabled())
        FOperacje->TimerOpozniaczTimer();
    // Cleared before the click on PNazwa, not after it, so that sounds of the selection are
    // forgotten while a pointer move caused by the opening stays recorded. handTargets() depends
    // on that move.
    m_session->platform.sound.plays.clear();
    m_session->platform.pointer.moves.clear();
    if (FOperacje->liczbaSylab() > 1)
        QTest::mouseClick(FOperacje->ui().PNazwa, Qt::LeftButton);
    QVERIFY(FOperacje->ui().PWidok->isVisible());
}

// One row for each combination of syllable count, position and pressed panel. The columns "moves",
// "lit" and "togetherAfter" describe the state straight after the press, before any tick. With one
// syllable nothing moves, yet the together flag still flips along with the highlight.
void TestSylaby::pressTable_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("spreadFirst");
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<bool>("togetherAfter");
    QTest::newRow("1, together, background")
        << "miś.jpg" << false << "PWidok" << false << QList<int>{1} << false;
    QTest::newRow("1, apart, background")
        << "miś.jpg" << true << "PWidok" << false << QList<int>{} << true;
    QTest::newRow("2+, together, tile")
        << "po-dusz-ka.jpg" << false << "P02" << true << QList<int>{} << false;
    QTest::newRow("2+, together, background")
        << "po-dusz-ka.jpg" << false << "PWidok" << true << QList<int>{} << false;
    QTest::newRow("2+, apart, band")
        << "po-dusz-ka.jpg" << true << "PGumka1" << true << QList<int>{} << true;
    QTest::newRow("2+, apart, tile")
        << "po-dusz-ka.jpg" << true << "P03" << false << QList<int>{3} << false;
}

void TestSylaby::pressTable() {
    QFETCH(QString, picture);
    QFETCH(bool, spreadFirst);
    QFETCH(QString, pressOn);
    QFETCH(bool, moves);
    QFETCH(QList<int>, lit);
    QFETCH(bool, togetherAfter);
    open(picture);
    auto& ui = FOperacje->ui();
    // Brings the row into its apart state first. For a one-syllable word runTileMotion() has
    // nothing to run, and the press itself has already lit tile 1.
    if (spreadFirst) {
        QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
        runTileMotion();
        if (FOperacje->liczbaSylab() > 1) {
            QTest::mousePress(tile(1), Qt::LeftButton); // a lit tile the background press clears
            QCOMPARE(litTiles(), QList<int>{1});
        }
    }
    auto* target = FOperacje->findChild<Panel*>(pressOn);
    QVERIFY(target);
    // A press without a release, so the outcome is that of the mouse-down handler alone; a full
    // click would also run the click handler, which speaks the syllable and lights its tile.
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(FOperacje->timer("TimerSylaby").enabled(), moves);
    QCOMPARE(litTiles(), lit);
    // The flag tells where the row is heading: it changes at the press, while the tiles have yet
    // to move.
    QCOMPARE(FOperacje->sylabyZsuniete(), togetherAfter);
    // A motion takes one tick more than its number of steps, so 15 steps end on tick 16.
    if (moves)
        QCOMPARE(runTileMotion(), FOperacje->ruch().liczbaKrokow() + 1);
}

void TestSylaby::anyButtonPressesOnlyLeftClicks() {
    open(QStringLiteral("po-dusz-ka.jpg"));
    QTest::mousePress(FOperacje->ui().PWidok, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(FOperacje->timer("TimerSylaby").enabled()); // a right press spreads too
    runTileMotion();
    // Mouse-down handlers answer to any button, whereas the click handler that speaks needs the
    // left one.
    QTest::mouseClick(tile(2), Qt::MiddleButton);
    QCOMPARE(litTiles(), QList<int>{2});                // the press toggled it ...
    QVERIFY(m_session->platform.sound.plays.isEmpty()); // ... but no click spoke it
}

void TestSylaby::releaseAfterFirstTickDoesNothing() {
    open(QStringLiteral("ko-ło.jpg"));
    // On a row that stands together, a press on a tile starts the spread just as a press on the
    // background does.
    QTest::mousePress(tile(2), Qt::LeftButton);
    QCOMPARE(FOperacje->ruch().liczbaKrokow(), qint16(10));
    FOperacje->TimerSylabyTimer(); // the first tick freezes the input
    // The release completes a left click, but the click handler was detached by the tick, so the
    // tile is neither lit nor spoken.
    QTest::mouseRelease(tile(2), Qt::LeftButton);
    QVERIFY(litTiles().isEmpty());
    QVERIFY(m_session->platform.sound.plays.isEmpty());
    // At the end of the spread the hand jumps onto the first syllable.
    QCOMPARE(runTileMotion(), 10);
    const QPoint onTile = tile(1)->mapToGlobal(QPoint(35, tile(1)->height() - 15));
    QCOMPARE(m_session->platform.pointer.moves, QList<QPoint>{onTile});
}

// Shows how press and click work together on a spread row. The press toggles the tile and clears
// the others, then the click lights the tile and plays its syllable. Hence tile 3 is still lit
// after its second click, and the three clicks give three sounds.
void TestSylaby::clickOnSpreadTile() {
    open(QStringLiteral("po-dusz-ka.jpg"));
    QTest::mousePress(FOperacje->ui().PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    QTest::mouseClick(tile(1), Qt::LeftButton);
    QTest::mouseClick(tile(3), Qt::LeftButton);
    QCOMPARE(litTiles(), QList<int>{3});
    // Twice: the press makes it plain, the click lights it again.
    QTest::mouseClick(tile(3), Qt::LeftButton);
    QCOMPARE(litTiles(), QList<int>{3});
    const auto& plays = m_session->platform.sound.plays;
    QCOMPARE(plays.size(), 3);
    QCOMPARE(plays[0].content, QByteArray("RIFF-po"));
    QCOMPARE(plays[2].content, QByteArray("RIFF-ka"));
    // A clicked syllable plays in the background; the run tested by syllableFallbacks() plays
    // synchronously.
    QVERIFY(!plays[0].sync);
    QVERIFY(FOperacje->ui().BDalej->isEnabled()); // nothing locks
}

// A click on a tile whose sound is missing plays nothing at all, unlike ZagrajSylabe(), which
// falls back to silence.wav. A one-syllable word uses its whole-word recording from Zasoby, as
// there is no Sylaby file for it.
void TestSylaby::tileClickSounds_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QByteArray>("played");
    QTest::newRow("syllable") << "po-dusz-ka.jpg"
                              << "" << QByteArray("RIFF-po");
    QTest::newRow("missing, several syllables") << "po-dusz-ka.jpg"
                                                << "Sylaby/po.wav" << QByteArray();
    QTest::newRow("one syllable: the word's own") << "miś.jpg"
                                                  << "" << QByteArray("RIFF-miś");
    QTest::newRow("one syllable, none at all") << "miś.jpg"
                                               << "Zasoby/miś.wav" << QByteArray();
}

void TestSylaby::tileClickSounds() {
    QFETCH(QString, picture);
    QFETCH(QString, remove);
    QFETCH(QByteArray, played);
    if (!remove.isEmpty())
        QVERIFY(QFile::remove(m_session->bank.path() + u'/' + remove));
    open(picture);
    // The tiles of a longer word speak only once spread, because the press on a row that stands
    // together starts the motion. A one-syllable word can be clicked as it is.
    if (FOperacje->sylabyZsuniete() && FOperacje->liczbaSylab() > 1) {
        QTest::mousePress(FOperacje->ui().PWidok, Qt::LeftButton, {}, QPoint(2, 2));
        runTileMotion();
    }
    QTest::mouseClick(tile(1), Qt::LeftButton);
    const auto& plays = m_session->platform.sound.plays;
    QCOMPARE(plays.isEmpty() ? QByteArray() : plays.last().content, played);
    // A missing file has to pass without the system beep as well.
    QCOMPARE(m_session->platform.sound.beeps, 0);
}

// Merging a spread row takes two presses of BScalaj: the first slides the tiles together, the
// second swaps them for the whole word. The handlers stay detached from then until the word is
// spoken half a second later.
void TestSylaby::mergeTimeline() {
    open(QStringLiteral("po-dusz-ka.jpg"));
    auto& ui = FOperacje->ui();
    FParametry->ui().CBGlos->setChecked(false); // the merge speaks all the same
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    QTest::mouseClick(tile(2), Qt::LeftButton);
    m_session->platform.sound.plays.clear();
    QVERIFY(ui.BScalaj->isEnabled());
    ui.BScalaj->performClick(); // spread: slide together first
    // The highlight goes and the together flag is set at once, before the first tick of the slide.
    QVERIFY(litTiles().isEmpty());
    QVERIFY(FOperacje->sylabyZsuniete());
    runTileMotion();
    QVERIFY(ui.PWidok->isVisible());
    FOperacje->ZaznaczSylabe(tile(1)); // a press now would spread the row again

    ui.BScalaj->performClick(); // together: the whole word, at once
    QVERIFY(litTiles().isEmpty());
    QVERIFY(!ui.PWidok->isVisible());
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(!ui.BScalaj->isEnabled());
    QVERIFY(!ui.BDalej->onClick.attached());
    QVERIFY(m_session->platform.sound.plays.isEmpty());
    Timer& after = FOperacje->timer("TimerGrajPoScaleniu");
    QVERIFY(after.enabled());
    QCOMPARE(after.interval(), 500);
    // Here the timer runs in real time, which shows that it fires on its own and, being disabled
    // afterwards, only once.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->platform.sound.plays.size(), 1, 2000);
    QCOMPARE(m_session->platform.sound.plays[0].content, QByteArray("RIFF-poduszka"));
    QVERIFY(!after.enabled());
    QVERIFY(ui.BDalej->onClick.attached());
    QVERIFY(ui.BDalej->isEnabled()); // never greyed
    QVERIFY(!ui.BScalaj->isEnabled());

    // Without a recording the word comes back silently, handlers and all.
    open(QStringLiteral("ko-ło.jpg"));
    // A freshly opened row already stands together, so a single press merges it.
    ui.BScalaj->performClick();
    FOperacje->TimerGrajPoScaleniuTimer();
    QVERIFY(m_session->platform.sound.plays.isEmpty());
    QVERIFY(ui.PNazwa->onClick.attached());
}

void TestSylaby::mergeFromSpreadRow() {
    // The row ends exactly where it stood before the spread.
    open(QStringLiteral("ar-bu-zy-ki.jpg"));
    auto& ui = FOperacje->ui();
    const QRect widok = ui.PWidok->geometry();
    QList<QRect> tiles;
    for (int k = 1; k <= 4; ++k)
        tiles << tile(k)->geometry();
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    // 30 steps and the closing tick. The outer tiles travel 60 pixels each, which works out at two
    // pixels a step.
    QCOMPARE(runTileMotion(), 31);
    // Tile geometry is relative to PWidok, which itself grows and shifts during the spread.
    // Positions are therefore compared in the form's coordinates: the old tile x plus the old
    // panel x, less 60.
    QCOMPARE(tile(1)->mapTo(FOperacje, QPoint()).x(),
             tiles[0].x() + widok.x() - 60); // 60 pixels further out
    QCOMPARE(tile(4)->mapTo(FOperacje, QPoint()).x(), tiles[3].x() + widok.x() + 60);
    // The panel widens by 60 pixels on either side, 120 in all.
    QCOMPARE(ui.PWidok->width(), widok.width() + 120);
    ui.BScalaj->performClick();
    QCOMPARE(runTileMotion(), 31);
    QCOMPARE(ui.PWidok->geometry(), widok);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(tile(k)->geometry(), tiles[k - 1]);
    QVERIFY(tile(1)->isVisible() && ui.PGumka1->isVisible());
}

// The first tick detaches the handlers instead of disabling the controls, so buttons, tiles and
// menu entries look the same but do nothing until the motion ends.
void TestSylaby::inputFrozenDuringMotion() {
    open(QStringLiteral("po-dusz-ka.jpg"));
    auto& ui = FOperacje->ui();
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    FOperacje->TimerSylabyTimer();
    const QString before = ui.PNazwa->caption();
    QTest::mouseClick(ui.BDalej, Qt::LeftButton);
    QTest::mouseClick(ui.BGrajAgain, Qt::LeftButton);
    QTest::mouseClick(tile(2), Qt::LeftButton);
    ui.Parametry->trigger(); // the settings window would open modally
    QVERIFY(!FOperacje->obslugaMenu(ui.Parametry).attached());
    QVERIFY(!FOperacje->obslugaMenu(ui.OProgramie).attached());
    QCOMPARE(ui.PNazwa->caption(), before);
    QVERIFY(litTiles().isEmpty());
    QVERIFY(m_session->platform.sound.plays.isEmpty());
    QVERIFY(ui.BDalej->isEnabled()); // the controls keep their look
    QVERIFY(!ui.PGumka1->onMouseDown.attached());
    runTileMotion();
    // Afterwards every handler is back, the bands' too.
    QVERIFY(ui.BDalej->onClick.attached());
    QVERIFY(FOperacje->obslugaMenu(ui.Parametry).attached());
    QCOMPARE(ui.PGumka1->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
    QCOMPARE(ui.Pgumka2->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
}

// Checks where the pointer is sent when a row opens: 35 pixels from the left edge of the first
// tile and 15 above its bottom, in screen coordinates. A pointer already on the tile is left
// alone.
void TestSylaby::handTargets() {
    auto& ui = FOperacje->ui();
    auto& pointer = m_session->platform.pointer;
    FParametry->ui().CBNoExpand->setChecked(true); // the hand follows at the opening
    // Moving the window makes the test fail if the target were computed without the window's place
    // on the screen.
    FOperacje->move(FOperacje->x() + 23, FOperacje->y() + 17);
    open(QStringLiteral("po-dusz-ka.jpg"));
    const QPoint corner = tile(1)->mapToGlobal(QPoint(0, 0));
    const QPoint target = corner + QPoint(35, tile(1)->height() - 15);
    QCOMPARE(pointer.moves, QList<QPoint>{target});

    // Already on the tile, bounds included: no move.
    for (QPoint at : {corner, corner + QPoint(tile(1)->width(), tile(1)->height())}) {
        pointer.at = at;
        QVERIFY(FOperacje->LapkaNaPierwszejSylabie());
        QCOMPARE(FOperacje->pozycjaKursora(), at);
        // Opening hid the whole word, so it is shown again to let the same click be repeated with
        // the pointer elsewhere.
        ui.PNazwa->show();
        QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
        QCOMPARE(pointer.moves.size(), 1);
    }
    pointer.at = corner + QPoint(tile(1)->width() + 1, 0);
    QVERIFY(!FOperacje->LapkaNaPierwszejSylabie());

    // Without the option, or without the tiles held together, no move.
    FParametry->ui().CBNoExpand->setChecked(false);
    pointer.moves.clear();
    open(QStringLiteral("po-dusz-ka.jpg"));
    QVERIFY(pointer.moves.isEmpty());
    FParametry->ui().CBMoveKursorNa1Syl->setChecked(false);
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    QVERIFY(pointer.moves.isEmpty());
}

void TestSylaby::noExpandChoosesHandlers() {
    auto& ui = FOperacje->ui();
    open(QStringLiteral("po-dusz-ka.jpg"));
    // The option takes effect at once on the open word, with no need to select the picture again.
    FParametry->ui().CBNoExpand->setChecked(true);
    // The word is shown whole again and the presses only move the highlight.
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(!ui.PWidok->onMouseDown.attached());
    QCOMPARE(tile(3)->onMouseDown.name(), QStringLiteral("SylabaMouseDown"));
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    QTest::mousePress(tile(3), Qt::LeftButton);
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(litTiles(), QList<int>{3});
    QVERIFY(!FOperacje->timer("TimerSylaby").enabled());
    // The choice is read again when an animation gives the handlers back;
    // the bands between the tiles do not spread the row either.
    FOperacje->OdlaczZdarzenia();
    FOperacje->PodlaczZdarzenia();
    QCOMPARE(tile(1)->onMouseDown.name(), QStringLiteral("SylabaMouseDown"));
    for (Panel* band : {ui.PGumka1, ui.Pgumka2}) {
        QVERIFY(!band->onMouseDown.attached());
        QTest::mousePress(band, Qt::LeftButton, {}, QPoint(2, 2));
    }
    QVERIFY(!FOperacje->timer("TimerSylaby").enabled());
    QVERIFY(FOperacje->sylabyZsuniete());
    FParametry->ui().CBNoExpand->setChecked(false);
    QCOMPARE(tile(1)->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
    QCOMPARE(ui.PWidok->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
    QCOMPARE(ui.PGumka1->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
    QCOMPARE(ui.Pgumka2->onMouseDown.name(), QStringLiteral("PWidokMouseDown"));
}

void TestSylaby::replayLocks_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("recording");
    QTest::newRow("with a recording") << "po-dusz-ka.jpg" << true;
    QTest::newRow("without") << "ko-ło.jpg" << false;
}

void TestSylaby::replayLocks() {
    QFETCH(QString, picture);
    QFETCH(bool, recording);
    open(picture);
    auto& ui = FOperacje->ui();
    QTest::mouseClick(ui.BGrajAgain, Qt::LeftButton);
    QVERIFY(!ui.BDalej->isEnabled() && !ui.BGrajAgain->isEnabled());
    // The lock depends on the number of syllables and not on the recording: 3 × 420 = 1260 ms for
    // "po-dusz-ka" and 840 ms for "ko-ło", which has none.
    QCOMPARE(FOperacje->timer("Timer1").interval(), FOperacje->liczbaSylab() * 420);
    QCOMPARE(m_session->platform.sound.plays.size(), recording ? 1 : 0);
    FOperacje->Timer1Timer();
    QVERIFY(ui.BDalej->isEnabled());
}

// Once the row is merged, BSylabuj plays one recording of the syllabified word from the
// Sylabizacja folder. The tile-by-tile run, driven by TSylabuj, is not started.
void TestSylaby::wholeWordInSyllables() {
    open(QStringLiteral("ar-bu-zy-ki.jpg"));
    auto& ui = FOperacje->ui();
    ui.BScalaj->performClick();
    FOperacje->TimerGrajPoScaleniuTimer();
    m_session->platform.sound.plays.clear();
    QTest::mouseClick(ui.BSylabuj, Qt::LeftButton);
    QCOMPARE(FOperacje->timer("Timer1").interval(), 2940);
    QVERIFY(!ui.BSylabuj->isEnabled());
    QCOMPARE(m_session->platform.sound.plays.size(), 1);
    QCOMPARE(m_session->platform.sound.plays[0].content, QByteArray("RIFF-ar-bu-zy-ki"));
    QVERIFY(!FOperacje->timer("TSylabuj").enabled());
    // Without the recording the lock is as long, and nothing is heard.
    FOperacje->Timer1Timer();
    QVERIFY(QFile::remove(m_session->bank.path() + QStringLiteral("/Sylabizacja/ar-bu-zy-ki.wav")));
    QTest::mouseClick(ui.BSylabuj, Qt::LeftButton);
    QCOMPARE(FOperacje->timer("Timer1").interval(), 2940);
    // Still the one play from before: a missing recording is not replaced by any other sound.
    QCOMPARE(m_session->platform.sound.plays.size(), 1);
    QCOMPARE(m_session->platform.sound.beeps, 0);
}

// The order in which a sound is sought: the syllable's own file, then the word's recording if it
// has one syllable, then silence.wav, then nothing. Files named in "remove" are deleted before the
// word is opened.
void TestSylaby::syllableFallbacks_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QByteArray>("played");
    QTest::newRow("its own") << "ko-ło.jpg" << QStringList{} << QByteArray("RIFF-ko");
    QTest::newRow("several syllables: silence")
        << "po-dusz-ka.jpg" << QStringList{"Sylaby/po.wav"} << QByteArray("RIFF-silence");
    QTest::newRow("one syllable: the word") << "miś.jpg" << QStringList{} << QByteArray("RIFF-miś");
    QTest::newRow("one syllable, no word: silence")
        << "miś.jpg" << QStringList{"Zasoby/miś.wav"} << QByteArray("RIFF-silence");
    QTest::newRow("no silence either: nothing")
        << "po-dusz-ka.jpg" << QStringList{"Sylaby/po.wav", "Sylaby/silence.wav"} << QByteArray();
}

void TestSylaby::syllableFallbacks() {
    QFETCH(QString, picture);
    QFETCH(QStringList, remove);
    QFETCH(QByteArray, played);
    for (const QString& r : remove)
        QVERIFY(QFile::remove(m_session->bank.path() + u'/' + r));
    open(picture);
    FOperacje->ZagrajSylabe(1);
    const auto& plays = m_session->platform.sound.plays;
    QCOMPARE(plays.isEmpty() ? QByteArray() : plays.last().content, played);
    if (!plays.isEmpty()) {
        QVERIFY(plays.last().sync);
        // The copy in this program's own folder inside TEMP.
        const QFileInfo copy(plays.last().path);
        QCOMPARE(copy.fileName(), QStringLiteral("kopia_ansii.wav"));
        // Two levels up from the copy: the file lies in a subfolder, and that subfolder lies
        // directly in TEMP.
        QCOMPARE(QFileInfo(copy.path()).path(), m_session->bank.path() + QStringLiteral("/temp"));
    }
    QCOMPARE(m_session->platform.sound.beeps, 0);
}

void TestSylaby::syllableRunOnDevice() {
    // Three syllables on SDL's disk driver: heard in order, each while its
    // own tile, and only it, is lit.
    m_session.reset();
    QTemporaryDir out;
    const QString played = out.filePath(QStringLiteral("played.raw"));
    useDiskAudio(played);
    Bank bank({"po-dusz-ka.jpg"});
    bank.addFolder(QStringLiteral("Sylaby"));
    // Real WAV data, not the text used in init(), because SDL has to decode and play it.
    bank.addFile(QStringLiteral("Sylaby/po.wav"), wav(1));
    bank.addFile(QStringLiteral("Sylaby/dusz.wav"), wav(2));
    bank.addFile(QStringLiteral("Sylaby/ka.wav"), wav(3));
    TestPlatform t;
    {
        // Declared before the program so that it is destroyed after it. The block closes both
        // before the output file is read.
        WatchingSound sound;
        Program program({t.messages, t.process, t.screen, sound, t.pointer, t.browser});
        QVERIFY(program.start());
        FOperacje->Timer1Timer();
        QTest::mouseClick(FOperacje->ui().PNazwa, Qt::LeftButton);
        QTest::mousePress(tile(2), Qt::LeftButton); // spread, and a lit tile to clear
        runTileMotion();
        QTest::mouseClick(tile(2), Qt::LeftButton);
        QTest::mouseClick(FOperacje->ui().BSylabuj, Qt::LeftButton);
        QVERIFY(litTiles().isEmpty());
        QVERIFY(!FOperacje->ui().BDalej->onClick.attached());
        // The run's end gives the handlers back.
        QTRY_VERIFY_WITH_TIMEOUT(FOperacje->ui().BDalej->onClick.attached(), 5000);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces. The list holds the three syllables of the run and not the earlier click on
        // tile 2.
        QCOMPARE(sound.litAtPlay, (QList<QList<int>>{{1}, {2}, {3}}));
        QVERIFY(litTiles().isEmpty());
        QCOMPARE(FOperacje->numerSylaby(), qint16(0));
        QVERIFY(FOperacje->ui().BDalej->onClick.attached());
        QVERIFY(!FOperacje->sylabyZsuniete()); // the tiles stayed where they were
    }
    // The click on tile 2 spoke it first.
    QCOMPARE(heard(readFile(played)), (QList<int>{2, 1, 2, 3}));
    // The environment belongs to the whole process, so the disk driver would otherwise stay chosen
    // for later tests.
    qunsetenv("SDL_AUDIODRIVER");
}

void TestSylaby::cursorsDuringRun() {
    open(QStringLiteral("ko-ło.jpg"));
    auto& ui = FOperacje->ui();
    // An unusual shape set beforehand shows that PrzywrocKursory() gives fixed cursors back rather
    // than the ones it found: the button ends with the arrow, not the cross.
    ui.BDalej->setCursor(Qt::CrossCursor);
    FOperacje->UstawKursorCzekania();
    for (QWidget* w : {static_cast<QWidget*>(FOperacje), static_cast<QWidget*>(tile(2)),
                       static_cast<QWidget*>(ui.BDalej), static_cast<QWidget*>(ui.FileListBox1)})
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(tile(3)->cursor().shape(), Qt::PointingHandCursor); // beyond the word
    FOperacje->PrzywrocKursory();
    QCOMPARE(FOperacje->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui.BDalej->cursor().shape(), Qt::ArrowCursor);
    for (QWidget* w : {static_cast<QWidget*>(tile(2)), static_cast<QWidget*>(ui.PGumka1),
                       static_cast<QWidget*>(ui.PNazwa)})
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
}

void TestSylaby::wordNotSpokenWithVoiceOff() {
    auto& ui = FOperacje->ui();
    FParametry->ui().CBGlos->setChecked(false);
    // Ends any lock left from the start, so that the checks below speak for the new selection
    // alone.
    FOperacje->Timer1Timer();
    m_session->platform.sound.plays.clear();
    QVERIFY(selectPicture(QStringLiteral("po-dusz-ka.jpg")));
    FOperacje->FileListBox1Click();
    QVERIFY(ui.BDalej->isEnabled()); // no lock ...
    QVERIFY(!FOperacje->timer("Timer1").enabled());
    QVERIFY(!FOperacje->timer("TimerOpozniacz").enabled()); // ... and no speech
    QVERIFY(ui.BAnimacja->isEnabled());
    QVERIFY(!ui.BScalaj->isEnabled());
    // Lets the event loop run for a while, so that a delayed playback would have time to show up.
    QTest::qWait(800);
    QVERIFY(m_session->platform.sound.plays.isEmpty());
}

void TestSylaby::oneSyllableRowStays() {
    // Every way through the row of a one-syllable word leaves its one tile
    // where it stands: nothing ever slides it together.
    auto& ui = FOperacje->ui();
    // Both rectangles are needed: the tile is placed relative to PWidok, so a shift of the panel
    // alone would not show in the tile's geometry.
    const auto row = [&] { return QList<QRect>{ui.PWidok->geometry(), tile(1)->geometry()}; };
    open(QStringLiteral("po-dusz-ka.jpg")); // a spread saved before, of another word
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    runTileMotion();
    open(QStringLiteral("miś.jpg"));
    QVERIFY(!ui.BScalaj->isEnabled());
    FParametry->ui().RBBig->setChecked(true); // the word whole, at the new size
    QVERIFY(ui.PNazwa->isVisible());
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    QVERIFY(!ui.BScalaj->isEnabled()); // merging is for two syllables or more
    const QList<QRect> opened = row();
    // The first press lights the tile and the second clears it. After either one, merging yields
    // no ticks and the same geometry.
    for (int press = 1; press <= 2; ++press) {
        QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(litTiles(), press == 1 ? QList<int>{1} : QList<int>{});
        ui.BScalaj->performClick();
        FOperacje->BScalajClick(); // even when reached without the button
        QCOMPARE(runTileMotion(), 0);
        QCOMPARE(row(), opened);
        QVERIFY(tile(1)->isVisible() && ui.PWidok->isVisible());
    }
    // The syllable heard in a run; no demonstration for one syllable.
    QTest::mouseClick(ui.BSylabuj, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ui.BSylabuj->onClick.attached(), 5000);
    // The presses above had no release and so were silent; this one sound comes from the run.
    QCOMPARE(m_session->platform.sound.plays.size(), 1);
    QCOMPARE(m_session->platform.sound.plays[0].content, QByteArray("RIFF-miś"));
    FOperacje->BAnimacjaClick();
    QVERIFY(!FOperacje->animacjaTrwa());
    QCOMPARE(m_session->platform.sound.beeps, 0);
    QCOMPARE(row(), opened);
    QVERIFY(m_session->platform.messages.shown.isEmpty());
}

void TestSylaby::secondPressBeforeFirstTick() {
    // A press, and another before the motion's first tick: the spread runs
    // as started, and the row slides back exactly afterwards.
    open(QStringLiteral("po-dusz-ka.jpg"));
    auto& ui = FOperacje->ui();
    const QRect widok = ui.PWidok->geometry();
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    // Input freezes at the first tick, so this press and the merge after it still reach their
    // handlers. Were they acted on, the row would count as together again or the number of ticks
    // would change.
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    ui.BScalaj->performClick();
    QVERIFY(!FOperacje->sylabyZsuniete());
    QCOMPARE(runTileMotion(), 16);
    // Three syllables spread by 30 pixels on either side, in 15 steps and the closing tick.
    QCOMPARE(ui.PWidok->width(), widok.width() + 60);
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mousePress(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(runTileMotion(), 16);
    QVERIFY(FOperacje->sylabyZsuniete());
    QCOMPARE(ui.PWidok->geometry(), widok);
    QVERIFY(tile(1)->isVisible());
}

// Creates the application object and runs the private slots in the order they are declared. The
// moc include that follows is needed because a Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestSylaby)
#include "test_sylaby.moc"
