// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "brzmienia.h"
#include "nagrania.h"
#include "okna.h"
#include "platform/gui/button.h"
#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "przebiegrundy.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "ui_uzagadki.h"
#include "uoperacje.h"
#include "uparametry.h"
#include "uzagadki.h"
#include "zagadki/rekord.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace {

using Zagadka = TFZagadki::Zagadka;

const QStringList SlowaBanku = {"ko-tek", "ba-nan", "po-dusz-ka", "ry-ba", "sok"};
// Each word's picture is of one colour of its own, so that a test tells from
// what a picture box shows which word's picture it is.
const QList<QColor> KoloryBanku = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan};

QByteArray Jpeg(const QColor& kolor) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(kolor);
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    img.save(&bufor, "JPG");
    return dane;
}

// The word of the bank whose picture this is, by its colour; empty for none.
QString SlowoObrazka(const QImage& obraz) {
    if (obraz.isNull())
        return {};
    const QColor c = obraz.pixelColor(obraz.width() / 2, obraz.height() / 2);
    for (int i = 0; i < KoloryBanku.size(); ++i) {
        const QColor k = KoloryBanku[i];
        if (qAbs(c.red() - k.red()) + qAbs(c.green() - k.green()) + qAbs(c.blue() - k.blue()) < 120)
            return SlowaBanku[i];
    }
    return {};
}

QString Litery(const QString& rdzen) {
    return QString(rdzen).remove('-');
}

// Words of n syllables, each word's own: "ma-ty", "mo-tu" ...
QStringList Wyrazy(int n, int ile) {
    const QStringList spolgloski = {"m", "t", "k", "r", "l", "p", "s", "n", "w", "z"};
    const QStringList samogloski = {"a", "o", "e", "u", "y"};
    QStringList wynik;
    for (int w = 0; w < ile; ++w) {
        QStringList sylaby;
        for (int i = 0; i < n; ++i)
            sylaby << spolgloski[i] + samogloski[(w + i) % samogloski.size()];
        wynik << sylaby.join('-');
    }
    return wynik;
}

// Whether letters are drawn in this part of the page: dark pixels on the
// light tiles.
bool MaLitery(const QImage& strona, const QRect& gdzie) {
    for (int y = gdzie.top(); y <= gdzie.bottom(); ++y)
        for (int x = gdzie.left(); x <= gdzie.right(); ++x)
            if (strona.pixelColor(x, y).lightness() < 100)
                return true;
    return false;
}

// Whether the control lies whole inside the page.
bool NaStronie(const QWidget* w, const QWidget* strona) {
    return strona->rect().contains(QRect(w->mapTo(strona, QPoint(0, 0)), w->size()));
}

} // namespace

// The puzzle window on a small bank, driven through its handlers: what is
// heard, what greys out, how a round ends and what is kept.
// The puzzle window the main window opened.
TFZagadki* oknoZagadek() {
    // The cast is unchecked, so it holds only while the session was given the factory
    // TFZagadki::Tworzenie(), as init does. A null pointer stays null, which is why callers test
    // the result after opening the window.
    return static_cast<TFZagadki*>(FOperacje->oknoZagadek());
}

class TestZagadki : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rightChoiceAtEveryPlace_data();
    void rightChoiceAtEveryPlace();
    void picturesEndingInCapitals_data();
    void picturesEndingInCapitals();
    void courseOfRound_data();
    void courseOfRound();
    void gladAndSoftSoundsArePlayable();

    void openedFromMenuOverTheMainWindow();
    void whichPictureNeverSaysTheWordBeforeTheAnswer();
    void whichWordNeverSaysTheWordBeforeTheAnswer();
    void wrongChoiceGreysOutAndIsKept();
    void laidWordSlidesTilesAndClosesIntoTheWord();
    void laidWordWaitsForItsLastSyllable_data();
    void laidWordWaitsForItsLastSyllable();
    void dropLandsNearTheNextSlot_data();
    void dropLandsNearTheNextSlot();
    void draggedTile_data();
    void draggedTile();
    void noDragWhileATileSlides();
    void lostReleasePutsTheTileBack();
    void roundEndsWithStarsAndAgain();
    void smallBankOffersNothing_data();
    void smallBankOffersNothing();
    void recordFailureSaidOnce();
    void recordHeldByAnotherProgram();
    void namesReadAgainOnceTheRecordCanBeRead();
    void childrenChosenAndAdded();
    void roundLengthKeptAcrossRestart();
    void progressOpensOnlyWhenHeld();
    void followsTheLettersOfTheMainWindow();
    void slotsAndTilesOneWidthInside_data();
    void slotsAndTilesOneWidthInside();
    void longWordsInsideWhichWord();
    void rightAnswerFramedAndStarFlies_data();
    void rightAnswerFramedAndStarFlies();
    void brokenPicturesNeitherAskedNorOffered();
    void namesInAScrollingGrid_data();
    void namesInAScrollingGrid();

private:
    TFZagadki& okno() { return *oknoZagadek(); }
    // The test's bank: the words' pictures with this ending, their recordings.
    // Other words, and what else the pictures' folder holds (given its path
    // ending in a slash) besides.
    void zrobBank(const QString& koncowka, const QStringList& slowa = SlowaBanku,
                  const std::function<void(const QString&)>& dodatki = {});
    // Opens the puzzle window, chooses the child and starts the puzzle.
    void zacznij(Zagadka z, int liczbaZadan = 10);
    // Runs what waits after an answer: sounds and the next task.
    void dokoncz();
    QByteArray nagranie(const QString& wyraz) const {
        return readFile(m_session->bank.zasoby() + "/" + wyraz + ".wav");
    }
    // Whether the word's own recording was among the plays from the index on.
    bool slychacWyraz(const QString& wyraz, int odIndeksu = 0) const;
    // What the screen asks, read off the screen: the word shown, or the
    // word of the picture shown (by the bank's own pictures).
    QString zadanieNaEkranie() const;
    // The word of a choice on screen, by its picture or its letters; empty
    // when it is not shown.
    QString wybor(int i) const;
    int liczbaWyborow() const;
    // The choice on screen that is the word asked, and one that is not and
    // is not greyed out.
    int prawidlowy() const;
    int zly() const;
    const QList<RecordingSound::Play>& grane() const { return m_session->platform.sound.plays; }
    Panel* klocek(int i) const { return m_okno->findChild<Panel*>(QString("PKlocek%1").arg(i)); }
    Panel* wyraz(int i) const { return m_okno->findChild<Panel*>(QString("PWyraz%1").arg(i)); }
    PictureBox* obrazek(int i) const {
        return m_okno->findChild<PictureBox*>(QString("IObrazek%1").arg(i));
    }
    // The tile lying in the row with this syllable, and one with another.
    int klocekZSylaba(const QString& sylaba, bool ta = true) const {
        for (int i = 1; i <= zagadki::LiczbaKlockow; ++i)
            if ((klocek(i)->caption() == sylaba) == ta && klocek(i)->isVisible())
                return i;
        return 0;
    }
    // Presses on the middle of the tile and moves the pointer by so much, in
    // steps; where the pointer is then, on the screen.
    static QPoint ciagnij(Panel* k, QPoint oIle) {
        const QPoint start = k->mapToGlobal(k->rect().center());
        QTest::mousePress(k, Qt::LeftButton, {}, k->rect().center());
        for (int krok = 1; krok <= 4; ++krok)
            QTest::mouseMove(k, k->mapFromGlobal(start + oIle * krok / 4));
        return start + oIle;
    }
    static void pusc(Panel* k, QPoint gdzie) {
        QTest::mouseRelease(k, Qt::LeftButton, {}, k->mapFromGlobal(gdzie));
    }

    qint64 m_teraz = 0;                    // the test's clock
    std::unique_ptr<QTemporaryDir> m_dane; // the user's data folder, where the record lives
    // Declared after the data folder, so it is destroyed before it and the folder outlives
    // whatever the session keeps there.
    std::unique_ptr<Session> m_session;
    // Borrowed, never deleted here. It points to the window reached through FOperacje, or to a
    // local one in recordFailureSaidOnce, so that the helpers work on either.
    TFZagadki* m_okno = nullptr;
};

void TestZagadki::init() {
    m_dane = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_dane->path().toUtf8());
    zrobBank(".jpg");
}

void TestZagadki::zrobBank(const QString& koncowka, const QStringList& slowa,
                           const std::function<void(const QString&)>& dodatki) {
    m_okno = nullptr;
    m_session.reset();
    m_session = std::make_unique<Session>(QStringList(), TFZagadki::Tworzenie());
    m_session->bank.addFolder("Sylaby");
    if (dodatki)
        dodatki(m_session->bank.path() + "/Zasoby/");
    int ziarno = 1;
    for (int i = 0; i < slowa.size(); ++i) {
        const QString& s = slowa[i];
        m_session->bank.addFile("Zasoby/" + s + koncowka,
                                Jpeg(KoloryBanku[i % KoloryBanku.size()]));
        m_session->bank.addFile("Zasoby/" + Litery(s) + ".wav",
                                wavFile(samplePattern(4410, ziarno++)));
        for (const QString& sylaba : s.split('-'))
            m_session->bank.addFile("Sylaby/" + sylaba + ".wav",
                                    wavFile(samplePattern(2205, 100 + ziarno++)));
    }
    QVERIFY(m_session->start());
    FOperacje->Timer1Timer();
}

QString TestZagadki::zadanieNaEkranie() const {
    auto& u = m_okno->ui();
    if (!u.PNazwa->isHidden() && u.Image1->isHidden()) {
        for (const QString& s : SlowaBanku)
            if (Litery(s) == u.PNazwa->caption())
                return s;
        return {};
    }
    return !u.Image1->isHidden() ? SlowoObrazka(u.Image1->picture()) : QString();
}

QString TestZagadki::wybor(int i) const {
    // A choice greyed out after a wrong answer is still there, but no word.
    if (auto* o = m_okno->findChild<PictureBox*>(QString("IObrazek%1").arg(i)); o && !o->isHidden())
        return o->property("wyszarzony").toBool() ? QString("(szary)") : SlowoObrazka(o->picture());
    if (auto* p = m_okno->findChild<Panel*>(QString("PWyraz%1").arg(i)); p && !p->isHidden()) {
        if (p->property("wyszarzony").toBool())
            return QStringLiteral("(szary)");
        for (const QString& s : SlowaBanku)
            if (Litery(s) == p->caption())
                return s;
    }
    return {};
}

int TestZagadki::liczbaWyborow() const {
    int n = 0;
    while (!wybor(n + 1).isEmpty())
        ++n;
    return n;
}

int TestZagadki::prawidlowy() const {
    const QString slowo = zadanieNaEkranie();
    for (int i = 1; i <= liczbaWyborow(); ++i)
        if (wybor(i) == slowo)
            return i;
    return -1;
}

int TestZagadki::zly() const {
    const QString slowo = zadanieNaEkranie();
    for (int i = 1; i <= liczbaWyborow(); ++i)
        if (wybor(i) != slowo && wybor(i) != "(szary)")
            return i;
    return -1;
}

// The pointer is only cleared, not followed, since the local window it may point to is already
// gone. The session goes before the folder, so that nothing still uses the files when they are
// deleted.
void TestZagadki::cleanup() {
    m_okno = nullptr;
    m_session.reset();
    m_dane.reset();
}

// The length and the child are set before the start, because a round runs with what was chosen
// when it began. The last check makes sure the task page is up, as an impossible puzzle stays on
// the choice page. A failed check returns from this helper, not from the test that called it.
void TestZagadki::zacznij(Zagadka z, int liczbaZadan) {
    FOperacje->ZagadkiClick();
    m_okno = oknoZagadek();
    QVERIFY(m_okno);
    m_okno->UstawLiczbeZadan(liczbaZadan);
    m_okno->WybierzDziecko("Ola");
    m_okno->Rozpocznij(z);
    QCOMPARE(m_okno->ui().SStrony->currentWidget(), m_okno->ui().StronaZadania);
}

// The limit of 20 steps keeps a queue that never empties from hanging the test. Reaching it is not
// reported here; the checks that follow have to notice.
void TestZagadki::dokoncz() {
    for (int i = 0; i < 20 && m_okno->timer("TKolejka").enabled(); ++i)
        m_okno->TKolejkaTimer();
}

// Compares the whole content, not the path, so it depends on init giving every word a different
// recording. The index must not be negative; one past the last play simply gives false.
bool TestZagadki::slychacWyraz(const QString& wyraz, int odIndeksu) const {
    const QByteArray dane = nagranie(wyraz);
    for (int i = odIndeksu; i < grane().size(); ++i)
        if (grane()[i].content == dane)
            return true;
    return false;
}

void TestZagadki::rightChoiceAtEveryPlace_data() {
    QTest::addColumn<Zagadka>("zagadka");
    QTest::newRow("which picture") << Zagadka::KtoryObrazek;
    QTest::newRow("which word") << Zagadka::KtoryWyraz;
}

void TestZagadki::rightChoiceAtEveryPlace() {
    QFETCH(Zagadka, zagadka);
    FOperacje->ZagadkiClick();
    m_okno = oknoZagadek();
    m_okno->UstawLosowanie(20260101);
    m_okno->Otworz(FOperacje->bank());
    m_okno->UstawLiczbeZadan(60);
    m_okno->WybierzDziecko("Ola");
    m_okno->Rozpocznij(zagadka);
    // Over a long round the right choice stands at each place on screen.
    QList<int> naMiejscu(4, 0);
    for (int zadanie = 0; zadanie < 60; ++zadanie) {
        const int i = prawidlowy();
        QVERIFY2(i > 0, qPrintable(QString("task %1").arg(zadanie + 1)));
        ++naMiejscu[i - 1];
        zagadka == Zagadka::KtoryObrazek ? m_okno->ObrazekClick(i) : m_okno->WyrazClick(i);
        QVERIFY(m_okno->zajete());
        dokoncz();
    }
    QCOMPARE(m_okno->ui().SStrony->currentWidget(), m_okno->ui().StronaKonca);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(naMiejscu[i] >= 8,
                 qPrintable(QString("place %1: %2 of 60").arg(i + 1).arg(naMiejscu[i])));
    // Four pictures once the words were read right before, the fourth place too.
    if (zagadka == Zagadka::KtoryObrazek)
        QVERIFY(naMiejscu[3] > 0);
    else
        QCOMPARE(naMiejscu[3], 0);
}

void TestZagadki::picturesEndingInCapitals_data() {
    QTest::addColumn<Zagadka>("zagadka");
    QTest::newRow("which picture") << Zagadka::KtoryObrazek;
    QTest::newRow("lay the word") << Zagadka::UlozWyraz;
    QTest::newRow("which word") << Zagadka::KtoryWyraz;
}

void TestZagadki::picturesEndingInCapitals() {
    QFETCH(Zagadka, zagadka);
    // A bank saved by a camera: every picture ends in ".JPG"; and the program
    // runs from another folder than the bank's.
    zrobBank(".JPG");
    zacznij(zagadka, 5);
    QDir::setCurrent(QDir::tempPath());
    auto& u = m_okno->ui();
    QCOMPARE(m_okno->liczbaWyrazow(), SlowaBanku.size());
    for (int zadanie = 0; zadanie < 3; ++zadanie) {
        // Every picture is shown, and it is the bank's own.
        const QString rdzen = zadanieNaEkranie();
        QVERIFY2(!rdzen.isEmpty(), "no picture or word of the bank on screen");
        if (zagadka == Zagadka::UlozWyraz) {
            QVERIFY(!u.Image1->picture().isNull());
            const QStringList sylaby = rdzen.split('-');
            for (int k = 0; k < sylaby.size(); ++k) {
                m_okno->KlocekClick(klocekZSylaba(sylaby[k]));
                // Each syllable heard from the bank's own recordings.
                QCOMPARE(grane().last().content,
                         readFile(m_session->bank.path() + "/Sylaby/" + sylaby[k] + ".wav"));
                for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
                    m_okno->TimerSylabyTimer();
            }
            for (int t = 0; t < 200 && m_okno->timer("TimerSylaby").enabled(); ++t)
                m_okno->TimerSylabyTimer();
        } else {
            for (int i = 1; i <= liczbaWyborow(); ++i)
                QVERIFY2(!wybor(i).isEmpty(), qPrintable(QString("choice %1 not shown").arg(i)));
            QVERIFY(prawidlowy() > 0);
            zagadka == Zagadka::KtoryObrazek ? m_okno->ObrazekClick(prawidlowy())
                                             : m_okno->WyrazClick(prawidlowy());
        }
        QVERIFY(m_okno->zajete());
        // The record keeps the picture's name as it is on disk.
        const QList<zagadki::Odpowiedz> odp = m_okno->rekord().odpowiedzi("Ola");
        QCOMPARE(odp.size(), zadanie + 1);
        QCOMPARE(odp.last().wyraz, rdzen + ".JPG");
        QVERIFY(odp.last().dobrze);
        dokoncz();
    }
    // The picture on the puzzle's button is the bank's too: its first word
    // in alphabetical order.
    m_okno->BWrocClick();
    const QImage ikona = u.BKtoryWyraz->icon().pixmap(260, 300).toImage();
    QCOMPARE(SlowoObrazka(ikona.copy(75, 10, 110, 110)), QStringLiteral("ba-nan"));
}

// A star is given for each task answered right at once, however many misses another task had: two
// wrongs in one task cost one star (4), one wrong in each of five tasks cost all of them (0).
void TestZagadki::courseOfRound_data() {
    QTest::addColumn<QList<int>>("bledy"); // wrong answers before the right one, task by task
    QTest::addColumn<int>("gwiazdki");
    QTest::newRow("all right at once") << QList<int>{0, 0, 0, 0, 0} << 5;
    QTest::newRow("one wrong first") << QList<int>{1, 0, 0, 0, 0} << 4;
    QTest::newRow("two wrongs in one task") << QList<int>{0, 2, 0, 0, 0} << 4;
    QTest::newRow("all with a wrong") << QList<int>{1, 1, 1, 1, 3} << 0;
}

// Tests the count of a round by itself, with no window or bank taking part.
void TestZagadki::courseOfRound() {
    QFETCH(QList<int>, bledy);
    QFETCH(int, gwiazdki);
    PrzebiegRundy r;
    r.Start(int(bledy.size()));
    for (int bl : bledy) {
        QVERIFY(!r.koniec());
        // Odpowiedz returns the number of the try within the task. For two misses it gives 1 and
        // 2, then 3 for the right answer. After Dalej the next task counts from 1 again.
        for (int k = 1; k <= bl; ++k)
            QCOMPARE(r.Odpowiedz(false), k);
        QCOMPARE(r.Odpowiedz(true), bl + 1);
        r.Dalej();
    }
    // The round is over only after Dalej has followed the last right answer; the check at the top
    // of the loop shows it wasn't over any earlier.
    QVERIFY(r.koniec());
    QCOMPARE(r.gwiazdki(), gwiazdki);
}

void TestZagadki::gladAndSoftSoundsArePlayable() {
    for (const Brzmienie b : {Brzmienie::Dobrze, Brzmienie::Zle}) {
        const QByteArray wav = WavBrzmienia(b);
        QVERIFY(NagranieGrywalne(wav));
        // Short: a fraction of a second.
        QVERIFY(DlugoscNagraniaMs(wav) >= 150);
        QVERIFY(DlugoscNagraniaMs(wav) <= 600);
    }
    // The two must differ, or the child couldn't hear whether the answer was right.
    QVERIFY(WavBrzmienia(Brzmienie::Dobrze) != WavBrzmienia(Brzmienie::Zle));
    // A second of 16-bit mono at 22 050 Hz.
    QCOMPARE(DlugoscNagraniaMs(wavFile(samplePattern(44100), 44100, 1)), 2000);
}

void TestZagadki::openedFromMenuOverTheMainWindow() {
    auto& ui = FOperacje->ui();
    QCOMPARE(ui.MainMenu1->actions().last(), ui.Zagadki);
    QCOMPARE(ui.Zagadki->text(), QStringLiteral("zagadki"));
    // The word and its syllable count are remembered to show, after the puzzles are closed, that
    // the main window was left as it was.
    const QString slowo = ui.PNazwa->caption();
    const int sylaby = FOperacje->liczbaSylab();
    // The word of the main window waits to be spoken; the puzzles must not hear it.
    QVERIFY(FOperacje->timer("TimerOpozniacz").enabled());
    // Fired through the menu entry's own handler rather than by calling ZagadkiClick, so the link
    // between the two is tested as well.
    FOperacje->obslugaMenu(ui.Zagadki).fire(ui.Zagadki);
    TFZagadki* z = oknoZagadek();
    QVERIFY(z && z->isVisible());
    QCOMPARE(z->windowTitle(), QStringLiteral("MirovalPlus – zagadki"));
    QVERIFY(!FOperacje->timer("TimerOpozniacz").enabled());
    QCOMPARE(z->liczbaWyrazow(), SlowaBanku.size());
    QCOMPARE(z->ui().SStrony->currentWidget(), z->ui().StronaDzieci);
    z->close();
    QVERIFY(!z->isVisible());
    QCOMPARE(ui.PNazwa->caption(), slowo);
    QCOMPARE(FOperacje->liczbaSylab(), sylaby);
    // While a tile motion runs, the menu entry does nothing, as the others.
    FOperacje->OdlaczZdarzenia();
    QVERIFY(!FOperacje->obslugaMenu(ui.Zagadki).attached());
    // Attached again, so the entry is shown to work once the motion is over.
    FOperacje->PodlaczZdarzenia();
    QVERIFY(FOperacje->obslugaMenu(ui.Zagadki).attached());
}

void TestZagadki::whichPictureNeverSaysTheWordBeforeTheAnswer() {
    zacznij(Zagadka::KtoryObrazek);
    auto& u = m_okno->ui();
    for (int zadanie = 0; zadanie < 4; ++zadanie) {
        const QString rdzen = zadanieNaEkranie();
        QVERIFY(!rdzen.isEmpty());
        const QString slowo = Litery(rdzen);
        const int przed = int(grane().size());
        QVERIFY(u.PNazwa->isVisible());
        // Three pictures of the bank, one of them the word's, each shown.
        QCOMPARE(liczbaWyborow(), 3);
        const int dobry = prawidlowy();
        const int zle = zly();
        QVERIFY(dobry > 0 && zle > 0);
        // Reading help: the tiles, each syllable heard, but never the word.
        m_okno->PNazwaClick();
        QVERIFY(u.PWidok->isVisible());
        for (int i = 1; i <= m_okno->liczbaSylab(); ++i)
            m_okno->SylabaClick(
                m_okno->findChild<Panel*>(QString("P%1").arg(i, 2, 10, QChar('0'))));
        const int sylaby = m_okno->liczbaSylab();
        QCOMPARE(int(grane().size()) - przed, sylaby > 1 ? sylaby : 0);
        m_okno->ObrazekClick(zle);
        QVERIFY(!slychacWyraz(slowo, przed));
        const int przedOdpowiedzia = int(grane().size());
        m_okno->ObrazekClick(dobry);
        QVERIFY(m_okno->zajete());
        QCOMPARE(grane().at(przedOdpowiedzia).content, nagranie(slowo));
        dokoncz();
        // The word, then the glad sound; the next task says nothing.
        QCOMPARE(grane().size(), przedOdpowiedzia + 2);
        QVERIFY(grane().at(przedOdpowiedzia + 1).path.endsWith("dobrze.wav"));
        QCOMPARE(m_okno->runda().numer(), zadanie + 1);
        QVERIFY(zadanieNaEkranie() != rdzen);
    }
    // New words have three pictures; a word read right twice before, four.
    QCOMPARE(liczbaWyborow(), 3);
    m_okno->BWrocClick();
    for (const QString& s : SlowaBanku)
        for (int i = 0; i < 2; ++i) {
            zagadki::Odpowiedz o;
            o.dziecko = "Ola";
            o.bank = zagadki::KanonicznyBank(m_session->bank.zasoby());
            o.zagadka = Zagadka::KtoryObrazek;
            o.wyraz = s + ".jpg";
            o.dobrze = true;
            QVERIFY(m_okno->rekord().zapisz(o));
        }
    m_okno->Rozpocznij(Zagadka::KtoryObrazek);
    QCOMPARE(liczbaWyborow(), 4);
    QVERIFY(prawidlowy() > 0);
}

void TestZagadki::whichWordNeverSaysTheWordBeforeTheAnswer() {
    zacznij(Zagadka::KtoryWyraz);
    auto& u = m_okno->ui();
    QVERIFY(u.Image1->isVisible());
    QVERIFY(!u.Image1->picture().isNull());
    // Three words of the bank, all different, one of them the picture's.
    QCOMPARE(liczbaWyborow(), 3);
    QCOMPARE(QSet<QString>({wybor(1), wybor(2), wybor(3)}).size(), 3);
    QVERIFY(prawidlowy() > 0);
    // Nothing at all is said while the child reads.
    QVERIFY(grane().isEmpty());
    const QString slowo = Litery(zadanieNaEkranie());
    m_okno->WyrazClick(zly());
    QCOMPARE(grane().size(), 1);
    QVERIFY(grane()[0].path.endsWith("zle.wav"));
    m_okno->WyrazClick(prawidlowy());
    QCOMPARE(grane().size(), 2);
    QCOMPARE(grane()[1].content, nagranie(slowo));
    dokoncz();
    QVERIFY(grane()[2].path.endsWith("dobrze.wav"));
    QCOMPARE(m_okno->runda().numer(), 1);
}

void TestZagadki::wrongChoiceGreysOutAndIsKept() {
    zacznij(Zagadka::KtoryObrazek);
    TFZagadki* z = m_okno;
    zagadki::Rekord& rekord = z->rekord();
    QVERIFY(rekord.zapisuje());
    int zapisane = 0;
    m_teraz = 100'000;
    z->UstawZegar([this] { return m_teraz; });
    for (const Zagadka zagadka : {Zagadka::KtoryObrazek, Zagadka::KtoryWyraz}) {
        z->Rozpocznij(zagadka);
        const QString rdzen = zadanieNaEkranie();
        const bool obrazki = zagadka == Zagadka::KtoryObrazek;
        const int zle = zly();
        m_teraz += 1200;
        QWidget* w =
            obrazki
                ? static_cast<QWidget*>(z->findChild<PictureBox*>(QString("IObrazek%1").arg(zle)))
                : z->findChild<Panel*>(QString("PWyraz%1").arg(zle));
        obrazki ? z->ObrazekClick(zle) : z->WyrazClick(zle);
        QVERIFY(!w->isEnabled());
        QVERIFY(w->property("wyszarzony").toBool());
        if (obrazki) {
            const QImage o = static_cast<PictureBox*>(w)->picture();
            const QRgb px = o.pixel(o.width() / 2, o.height() / 2);
            QCOMPARE(qRed(px), qGreen(px));
            QCOMPARE(qGreen(px), qBlue(px));
        } else {
            QCOMPARE(static_cast<Panel*>(w)->fontColor(), QColor(170, 170, 170));
        }
        // A second click on the greyed choice is no answer.
        const int grano = int(grane().size());
        obrazki ? z->ObrazekClick(zle) : z->WyrazClick(zle);
        QCOMPARE(grane().size(), grano);
        m_teraz += 850;
        obrazki ? z->ObrazekClick(prawidlowy()) : z->WyrazClick(prawidlowy());
        // Every answer kept as it was given.
        const QList<zagadki::Odpowiedz> odp = rekord.odpowiedzi("Ola");
        QCOMPARE(odp.size(), zapisane + 2);
        const auto& a = odp[zapisane];
        const auto& b = odp[zapisane + 1];
        zapisane += 2;
        QCOMPARE(a.dziecko, QStringLiteral("Ola"));
        QCOMPARE(a.wyraz, rdzen + ".jpg");
        QCOMPARE(b.wyraz, rdzen + ".jpg");
        QCOMPARE(a.bank, QFileInfo(m_session->bank.path()).canonicalFilePath());
        QCOMPARE(a.zagadka, zagadka);
        QVERIFY(!a.dobrze);
        QCOMPARE(a.proba, 1);
        QCOMPARE(a.czasMs, 1200);
        QVERIFY(b.dobrze);
        QCOMPARE(b.proba, 2);
        // From the wrong try to the right one.
        QCOMPARE(b.czasMs, 850);
        dokoncz();
        QCOMPARE(z->runda().odRazu(), QList<bool>{false});
    }
}

void TestZagadki::laidWordSlidesTilesAndClosesIntoTheWord() {
    zacznij(Zagadka::UlozWyraz);
    for (int zadanie = 0; zadanie < 3; ++zadanie) {
        auto& u = m_okno->ui();
        const QString rdzen = zadanieNaEkranie();
        const QStringList sylaby = rdzen.split('-');
        const QString slowo = Litery(rdzen);
        // Never a word of one syllable; the picture shown and the word said.
        QVERIFY(sylaby.size() >= 2);
        QVERIFY(u.Image1->isVisible());
        QVERIFY(slychacWyraz(slowo, int(grane().size()) - 1));
        // The word's tiles lie shuffled, never in the right order, and one
        // more with a syllable the word has not.
        QStringList lezace;
        for (int i = 1; i <= zagadki::LiczbaKlockow; ++i)
            if (klocek(i)->isVisible())
                lezace << klocek(i)->caption();
        QCOMPARE(lezace.size(), sylaby.size() + 1);
        QStringList swoje = lezace;
        swoje.removeIf([&](const QString& k) { return !sylaby.contains(k); });
        QCOMPARE(swoje.size(), sylaby.size());
        QVERIFY(swoje != sylaby);
        Panel* obcy = nullptr;
        for (int i = 1; i <= lezace.size(); ++i)
            if (!sylaby.contains(lezace[i - 1]))
                obcy = klocek(i);
        QVERIFY(obcy);
        // The stranger is drawn whole on the page, also after a task where it
        // went away.
        QVERIFY(MaLitery(u.StronaZadania->grab().toImage(), obcy->geometry()));
        // The slots are empty.
        QVERIFY(u.PWidok->isVisible());
        QVERIFY(u.P01->caption().isEmpty());

        for (int k = 0; k < sylaby.size(); ++k) {
            const int dobry = int(lezace.indexOf(sylaby[k])) + 1;
            int zlyKlocek = 0;
            for (int i = 1; i <= lezace.size(); ++i)
                if (lezace[i - 1] != sylaby[k] &&
                    m_okno->findChild<Panel*>(QString("PKlocek%1").arg(i))->isVisible())
                    zlyKlocek = i;
            if (zlyKlocek) {
                const int grano = int(grane().size());
                m_okno->KlocekClick(zlyKlocek);
                QVERIFY(grane().last().path.endsWith("zle.wav"));
                QCOMPARE(grane().size(), grano + 1);
                QVERIFY(
                    m_okno->findChild<Panel*>(QString("PKlocek%1").arg(zlyKlocek))->isVisible());
                QCOMPARE(m_okno->ulozone(), k);
            }
            Panel* klocek = m_okno->findChild<Panel*>(QString("PKlocek%1").arg(dobry));
            const QPoint start = klocek->pos();
            m_okno->KlocekClick(dobry);
            QCOMPARE(grane().last().content,
                     readFile(m_session->bank.path() + "/Sylaby/" + sylaby[k] + ".wav"));
            // It slides tick by tick on the motion's timer.
            QVERIFY(m_okno->klocekWDrodze());
            m_okno->TimerSylabyTimer();
            QVERIFY(klocek->pos() != start);
            int takty = 1;
            while (m_okno->klocekWDrodze() && takty < 100) {
                m_okno->TimerSylabyTimer();
                ++takty;
            }
            QCOMPARE(takty, TFZagadki::TaktyKlocka);
            // The stranger stays to be tried until the word is whole, then goes.
            QCOMPARE(obcy->isVisible(), k + 1 < sylaby.size());
            lezace[dobry - 1] = QString();
            QCOMPARE(m_okno->ulozone(), k + 1);
            QCOMPARE(
                m_okno->findChild<Panel*>(QString("P%1").arg(k + 1, 2, 10, QChar('0')))->caption(),
                sylaby[k]);
        }
        // The whole row slides together and closes into the word, spoken half a
        // second later.
        QVERIFY(m_okno->zajete());
        const int takty = [&] {
            int t = 0;
            while (m_okno->timer("TimerSylaby").enabled() && t < 200) {
                m_okno->TimerSylabyTimer();
                ++t;
            }
            return t;
        }();
        QVERIFY(takty > 1);
        QVERIFY(!u.PWidok->isVisible());
        QVERIFY(u.PNazwa->isVisible());
        QCOMPARE(u.PNazwa->caption(), slowo);
        QCOMPARE(m_okno->timer("TKolejka").interval(), 500);
        const int grano = int(grane().size());
        m_okno->TKolejkaTimer();
        QCOMPARE(grane().at(grano).content, nagranie(slowo));
        dokoncz();
        QCOMPARE(m_okno->runda().numer(), zadanie + 1);
    }
}

void TestZagadki::laidWordWaitsForItsLastSyllable_data() {
    QTest::addColumn<int>("sylabaMs");     // every syllable's recording
    QTest::addColumn<int>("poKliknieciu"); // ms between the last tile's click and the merge
    QTest::addColumn<int>("czekanie");     // the wait before the word is said
    QTest::newRow("long syllable still sounding") << 2000 << 0 << 2300;
    QTest::newRow("long syllable half heard") << 2000 << 1200 << 1100;
    QTest::newRow("long syllable nearly over") << 2000 << 1900 << 500;
    QTest::newRow("short syllable") << 100 << 0 << 500;
}

void TestZagadki::laidWordWaitsForItsLastSyllable() {
    QFETCH(int, sylabaMs);
    QFETCH(int, poKliknieciu);
    QFETCH(int, czekanie);
    // Every syllable recorded this long: the word said as the row closes
    // would cut the last one off.
    const QDir sylaby(m_session->bank.path() + "/Sylaby");
    for (const QString& plik : sylaby.entryList({"*.wav"}, QDir::Files)) {
        QFile f(sylaby.filePath(plik));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(wavFile(samplePattern(44100 * sylabaMs / 1000, 7)));
    }
    zacznij(Zagadka::UlozWyraz);
    m_okno->UstawZegar([this] { return m_teraz; });
    const QStringList slowo = zadanieNaEkranie().split('-');
    for (const QString& sylaba : slowo) {
        m_teraz += 3000;
        m_okno->KlocekClick(klocekZSylaba(sylaba));
        for (int t = 0; m_okno->klocekWDrodze() && t < 100; ++t)
            m_okno->TimerSylabyTimer();
    }
    QCOMPARE(m_okno->ulozone(), int(slowo.size()));
    m_teraz += poKliknieciu;
    for (int t = 0; m_okno->timer("TimerSylaby").enabled() && t < 200; ++t)
        m_okno->TimerSylabyTimer();
    QVERIFY(m_okno->ui().PNazwa->isVisible());
    QCOMPARE(m_okno->timer("TKolejka").interval(), czekanie);
    const int grano = int(grane().size());
    m_okno->TKolejkaTimer();
    QCOMPARE(grane().at(grano).content, nagranie(Litery(slowo.join('-'))));
}

void TestZagadki::dropLandsNearTheNextSlot_data() {
    // Three slots of 80 × 60 in a row, 40 apart; the tile is as big as a slot.
    QTest::addColumn<QPoint>("gdzie"); // the tile's top left corner where it is let go
    QTest::addColumn<int>("nastepne");
    QTest::addColumn<bool>("wlasciwy");
    QTest::addColumn<int>("gniazdo");
    QTest::addColumn<TFZagadki::Upuszczenie>("wynik");
    using U = TFZagadki::Upuszczenie;
    QTest::newRow("right tile on its slot") << QPoint(100, 400) << 1 << true << 1 << U::Dobrze;
    QTest::newRow("wrong tile on the slot") << QPoint(100, 400) << 1 << false << 1 << U::Zle;
    // The tile's bottom edge is at 390, 10 above the slot, and it still counts. In the next row
    // the gap below is 20. At 300 the gap grows to 40, which is too far.
    QTest::newRow("roughly above, not touching it")
        << QPoint(80, 330) << 1 << true << 1 << U::Dobrze;
    QTest::newRow("roughly below") << QPoint(110, 480) << 1 << false << 1 << U::Zle;
    QTest::newRow("too far above") << QPoint(100, 300) << 1 << true << 0 << U::Obok;
    // The right edge is at 70, a gap of 30 to the slot at 100, so no slot catches it.
    QTest::newRow("too far left") << QPoint(-10, 400) << 1 << true << 0 << U::Obok;
    // It lands on slot 2 while slot 1 is awaited. Even the right tile is then beside its goal,
    // which is no answer rather than a wrong one.
    QTest::newRow("on a later slot") << QPoint(220, 400) << 1 << true << 2 << U::Obok;
    // The tile's middle is at 190, 50 from the middle of slot 1 (140) and 70 from that of slot 2
    // (260), so the nearer one takes it.
    QTest::newRow("nearer the next slot than the later one")
        << QPoint(150, 400) << 1 << true << 1 << U::Dobrze;
    // With slot 2 awaited, slot 1 is filled and left out, and slot 2 is 40 away from the tile's
    // right edge.
    QTest::newRow("a filled slot catches nothing") << QPoint(100, 400) << 2 << true << 0 << U::Obok;
    // The same place as two rows above, but slot 1 is now filled. The tile reaches 230 and
    // overlaps slot 2 by 10, so that one catches it.
    QTest::newRow("over a filled slot, touching the next")
        << QPoint(150, 400) << 2 << false << 2 << U::Zle;
    // Next slot 4 of three means that the row is full, and nothing can catch a tile.
    QTest::newRow("all slots filled") << QPoint(340, 400) << 4 << true << 0 << U::Obok;
}

// Both functions are static and work on plain rectangles, so no puzzle is started. Upuszczony
// builds on the slot found: the awaited slot gives right or wrong by the tile, any other result
// gives Obok.
void TestZagadki::dropLandsNearTheNextSlot() {
    QFETCH(QPoint, gdzie);
    QFETCH(int, nastepne);
    QFETCH(bool, wlasciwy);
    QFETCH(int, gniazdo);
    QFETCH(TFZagadki::Upuszczenie, wynik);
    const QList<QRect> gniazda = {{100, 400, 80, 60}, {220, 400, 80, 60}, {340, 400, 80, 60}};
    const QRect klocek(gdzie, QSize(80, 60));
    QCOMPARE(TFZagadki::GniazdoPod(klocek, gniazda, nastepne), gniazdo);
    QCOMPARE(TFZagadki::Upuszczony(klocek, gniazda, nastepne, wlasciwy), wynik);
}

void TestZagadki::draggedTile_data() {
    QTest::addColumn<bool>("wlasciwy"); // the tile the next slot needs
    // Where its top left corner is let go, in slot heights from the next
    // slot's; none for a move smaller than a drag.
    QTest::addColumn<QPointF>("gdzie");
    QTest::addColumn<int>("wynik"); // 1 laid in its slot, 0 a wrong answer, -1 none
    // Not a number stands for "no place", since every real point could be a valid target. The test
    // recognises it by x.
    const QPointF drgniecie(qQNaN(), qQNaN());
    QTest::newRow("right tile on its slot") << true << QPointF(0, 0) << 1;
    QTest::newRow("right tile let go roughly near it") << true << QPointF(-0.4, -1.2) << 1;
    QTest::newRow("wrong tile on the slot") << false << QPointF(0.2, 0.3) << 0;
    QTest::newRow("right tile far from the slots") << true << QPointF(0, -4) << -1;
    QTest::newRow("wrong tile far from the slots") << false << QPointF(0, -4) << -1;
    QTest::newRow("right tile, a tiny move is a click") << true << drgniecie << 1;
    QTest::newRow("wrong tile, a tiny move is a click") << false << drgniecie << 0;
}

void TestZagadki::draggedTile() {
    QFETCH(bool, wlasciwy);
    QFETCH(QPointF, gdzie);
    QFETCH(int, wynik);
    zacznij(Zagadka::UlozWyraz);
    auto& u = m_okno->ui();
    const QStringList sylaby = zadanieNaEkranie().split('-');
    const int i = klocekZSylaba(sylaby[0], wlasciwy);
    QVERIFY(i > 0);
    Panel* k = klocek(i);
    const QPoint miejsce = k->pos();
    const QPoint gniazdo = u.P01->mapTo(u.StronaZadania, QPoint(0, 0));
    const bool drgniecie = qIsNaN(gdzie.x());
    const QPoint cel = drgniecie ? miejsce + QPoint(QApplication::startDragDistance() - 1, 0)
                                 : gniazdo + (gdzie * u.P01->height()).toPoint();
    const int grano = int(grane().size());

    const QPoint koniec = ciagnij(k, cel - miejsce);
    if (drgniecie) {
        QCOMPARE(k->pos(), miejsce);
        QCOMPARE(m_okno->ciagniety(), 0);
    } else {
        // The tile follows the pointer, lifted above the others and held by the closed hand.
        QCOMPARE(k->pos(), cel);
        QCOMPARE(m_okno->ciagniety(), i);
        QCOMPARE(u.StronaZadania->children().last(), k);
        QCOMPARE(k->cursor().shape(), Qt::ClosedHandCursor);
    }
    pusc(k, koniec);
    QCOMPARE(m_okno->ciagniety(), 0);
    QCOMPARE(k->cursor().shape(), Qt::PointingHandCursor);
    // Whatever moves, slides from where the tile was let go, never jumps.
    QCOMPARE(m_okno->klocekWDrodze(), wynik == 1 || !drgniecie);
    if (m_okno->klocekWDrodze()) {
        const QPoint od = drgniecie ? miejsce : cel;
        QCOMPARE(k->pos(), od);
        m_okno->TimerSylabyTimer();
        // A tick goes a step of the way, never the whole of it.
        const QPoint droga = (wynik == 1 ? gniazdo : miejsce) - od;
        QVERIFY((k->pos() - od).manhattanLength() <= droga.manhattanLength() / 2);
        for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
            m_okno->TimerSylabyTimer();
    }
    const QList<zagadki::Odpowiedz> odp = m_okno->rekord().odpowiedzi("Ola");
    if (wynik == 1) {
        // As a click: the syllable heard, the tile laid in its slot.
        QCOMPARE(grane().at(grano).content,
                 readFile(m_session->bank.path() + "/Sylaby/" + sylaby[0] + ".wav"));
        QVERIFY(k->isHidden());
        QCOMPARE(m_okno->ulozone(), 1);
        QCOMPARE(u.P01->caption(), sylaby[0]);
        QVERIFY(odp.isEmpty());
        // The rest dragged on: the row is whole, one right answer, and it closes.
        for (int s = 1; s < sylaby.size(); ++s) {
            Panel* n = klocek(klocekZSylaba(sylaby[s]));
            Panel* slot = m_okno->findChild<Panel*>(QString("P%1").arg(s + 1, 2, 10, QChar('0')));
            pusc(n, ciagnij(n, slot->mapTo(u.StronaZadania, QPoint(0, 0)) - n->pos()));
            for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
                m_okno->TimerSylabyTimer();
            QCOMPARE(slot->caption(), sylaby[s]);
        }
        const QList<zagadki::Odpowiedz> koniecOdp = m_okno->rekord().odpowiedzi("Ola");
        QCOMPARE(koniecOdp.size(), 1);
        QVERIFY(koniecOdp[0].dobrze);
        QCOMPARE(koniecOdp[0].proba, 1);
        QVERIFY(m_okno->zajete());
        QVERIFY(m_okno->timer("TimerSylaby").enabled());
        return;
    }
    // Back in its place in the row, the slot still empty.
    QVERIFY(k->isVisible());
    QCOMPARE(k->pos(), miejsce);
    QCOMPARE(m_okno->ulozone(), 0);
    QVERIFY(u.P01->caption().isEmpty());
    if (wynik == 0) {
        QCOMPARE(grane().size(), grano + 1);
        QVERIFY(grane().last().path.endsWith("zle.wav"));
        QCOMPARE(odp.size(), 1);
        QVERIFY(!odp[0].dobrze);
        QCOMPARE(odp[0].wyraz, zadanieNaEkranie() + ".jpg");
    } else {
        QCOMPARE(grane().size(), grano);
        QVERIFY(odp.isEmpty());
    }
}

void TestZagadki::noDragWhileATileSlides() {
    zacznij(Zagadka::UlozWyraz);
    auto& u = m_okno->ui();
    const QStringList sylaby = zadanieNaEkranie().split('-');
    m_okno->KlocekClick(klocekZSylaba(sylaby[0]));
    QVERIFY(m_okno->klocekWDrodze());
    // Another tile cannot be taken until the first is in its slot.
    Panel* inny = klocek(klocekZSylaba(sylaby[1]));
    const QPoint miejsce = inny->pos();
    const int grano = int(grane().size());
    const QPoint slot2 = u.P02->mapTo(u.StronaZadania, QPoint(0, 0));
    pusc(inny, ciagnij(inny, slot2 - miejsce));
    QCOMPARE(inny->pos(), miejsce);
    QCOMPARE(grane().size(), grano);
    QCOMPARE(m_okno->ulozone(), 0);
}

void TestZagadki::lostReleasePutsTheTileBack() {
    zacznij(Zagadka::UlozWyraz);
    const QStringList sylaby = zadanieNaEkranie().split('-');
    Panel* a = klocek(klocekZSylaba(sylaby[0]));
    Panel* b = klocek(klocekZSylaba(sylaby[1]));
    const QPoint miejsce = a->pos();
    ciagnij(a, QPoint(0, -60));
    QCOMPARE(m_okno->ciagniety(), klocekZSylaba(sylaby[0]));
    // The pointer taken away before the release: the next press finds the
    // tile back in its place, no answer given, and the new one can be dragged.
    const QPoint koniec = ciagnij(b, QPoint(0, -60));
    QCOMPARE(a->pos(), miejsce);
    QCOMPARE(a->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_okno->ciagniety(), klocekZSylaba(sylaby[1]));
    pusc(b, koniec);
    QVERIFY(m_okno->rekord().odpowiedzi("Ola").isEmpty());
}

void TestZagadki::roundEndsWithStarsAndAgain() {
    zacznij(Zagadka::KtoryWyraz, 10);
    auto& u = m_okno->ui();
    // The parent chooses the round's length: 5, 10 or 20 tasks.
    m_okno->BWrocClick();
    QCOMPARE(u.CBDlugoscRundy->count(), 3);
    QCOMPARE(u.CBDlugoscRundy->currentText(), QStringLiteral("10"));
    u.CBDlugoscRundy->setCurrentIndex(0);
    // Setting the index in code doesn't emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    emit u.CBDlugoscRundy->activated(0);
    m_okno->Rozpocznij(Zagadka::KtoryWyraz);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(u.LPostep->text(), QString("%1 / 5").arg(i + 1));
        // One miss in the third task of five, which leaves 4 stars at the end.
        if (i == 2)
            m_okno->WyrazClick(zly());
        m_okno->WyrazClick(prawidlowy());
        dokoncz();
    }
    QCOMPARE(u.SStrony->currentWidget(), u.StronaKonca);
    QCOMPARE(u.LGwiazdki->property("gwiazdki").toInt(), 4);
    QVERIFY(!u.LGwiazdki->pixmap().isNull());
    QCOMPARE(u.BJeszczeRaz->text(), QStringLiteral("Jeszcze raz"));
    QCOMPARE(u.BKoniec->text(), QStringLiteral("Koniec"));
    u.BJeszczeRaz->performClick();
    QCOMPARE(u.SStrony->currentWidget(), u.StronaZadania);
    // Another round of the same puzzle, counted from zero. The miss of the first round isn't
    // carried over, so five clean answers give 5 stars.
    QCOMPARE(m_okno->runda().numer(), 0);
    QCOMPARE(m_okno->zagadka(), Zagadka::KtoryWyraz);
    for (int i = 0; i < 5; ++i) {
        m_okno->WyrazClick(prawidlowy());
        dokoncz();
    }
    QCOMPARE(u.LGwiazdki->property("gwiazdki").toInt(), 5);
    u.BKoniec->performClick();
    QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
}

void TestZagadki::smallBankOffersNothing_data() {
    QTest::addColumn<QStringList>("obrazki");
    QTest::addColumn<bool>("obrazekIWyraz");
    QTest::addColumn<bool>("uloz");
    QTest::addColumn<bool>("uwaga");
    QTest::newRow("three words") << QStringList{"ko-tek.jpg", "ba-nan.jpg", "ry-ba.jpg"} << false
                                 << false << true;
    // Four words are enough for choosing, but "ma-ma" has two equal syllables: no order of its
    // tiles differs from the right one, so it can't be laid.
    QTest::newRow("four words, none to shuffle")
        << QStringList{"kot.jpg", "sok.jpg", "dom.jpg", "ma-ma.jpg"} << true << false << true;
    QTest::newRow("four words") << QStringList{"kot.jpg", "sok.jpg", "dom.jpg", "ko-tek.jpg"}
                                << true << true << false;
}

void TestZagadki::smallBankOffersNothing() {
    QFETCH(QStringList, obrazki);
    QFETCH(bool, obrazekIWyraz);
    QFETCH(bool, uloz);
    QFETCH(bool, uwaga);
    // Emptied first, because the assignment below would otherwise build the new session while the
    // old one still lived, and the tests reach the window through the one FOperacje.
    m_session.reset();
    m_session = std::make_unique<Session>(obrazki, TFZagadki::Tworzenie());
    QVERIFY(m_session->start());
    FOperacje->ZagadkiClick();
    m_okno = oknoZagadek();
    m_okno->WybierzDziecko("Ola");
    auto& u = m_okno->ui();
    QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
    QCOMPARE(u.BKtoryObrazek->isEnabled(), obrazekIWyraz);
    QCOMPARE(u.BKtoryWyraz->isEnabled(), obrazekIWyraz);
    QCOMPARE(u.BUlozWyraz->isEnabled(), uloz);
    // What the bank lacks is said on the window.
    QCOMPARE(!u.LUwaga->text().isEmpty(), uwaga);
    // What cannot be done does not start, whatever asks for it.
    for (const Zagadka z : {Zagadka::KtoryObrazek, Zagadka::UlozWyraz, Zagadka::KtoryWyraz}) {
        m_okno->Rozpocznij(z);
        // Only a puzzle that can't be played is held to the choice page. One that can has started,
        // and BWrocClick leaves it before the next try.
        if (!m_okno->mozna(z))
            QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
        m_okno->BWrocClick();
    }
}

void TestZagadki::recordFailureSaidOnce() {
    // The record's folder cannot be made: a file stands where it would be.
    m_session->bank.addFile("zajete");
    auto rekord =
        std::make_shared<zagadki::Rekord>(m_session->bank.path() + "/zajete/postepy.sqlite");
    QVERIFY(!rekord->zapisuje());
    TFZagadki z(m_session->platform.platform(), rekord);
    m_okno = &z;
    z.Otworz(FOperacje->bank());
    auto& u = z.ui();
    QVERIFY(!u.LNotatka->isHidden());
    const QString tekst = u.LNotatka->text();
    QVERIFY(!tekst.isEmpty());
    z.WybierzDziecko("Ola");
    z.Rozpocznij(Zagadka::KtoryWyraz);
    for (int i = 0; i < 3; ++i) {
        z.WyrazClick(zly());
        z.WyrazClick(prawidlowy());
        dokoncz();
    }
    // The puzzles went on, with nothing else said and no box in the way.
    QCOMPARE(z.runda().numer(), 3);
    QCOMPARE(u.LNotatka->text(), tekst);
    QVERIFY(m_session->platform.messages.shown.isEmpty());
}

void TestZagadki::recordHeldByAnotherProgram() {
    zacznij(Zagadka::KtoryWyraz, 3);
    zagadki::Rekord& rekord = m_okno->rekord();
    QVERIFY(rekord.zaczekaj(20000));
    // Another connection holds the file's write lock through the round.
    QSqlDatabase inny = QSqlDatabase::addDatabase("QSQLITE", "inny program");
    inny.setDatabaseName(rekord.plik());
    QVERIFY(inny.open());
    QVERIFY(QSqlQuery(inny).exec("BEGIN IMMEDIATE"));
    for (int i = 1; i <= 3; ++i) {
        m_okno->WyrazClick(zly());
        m_okno->WyrazClick(prawidlowy());
        dokoncz();
    }
    // The round went on with every answer waiting, none written or lost.
    QCOMPARE(m_okno->runda().numer(), 3);
    QCOMPARE(rekord.zalegle(), 6);
    QCOMPARE(rekord.odpowiedzi("Ola").size(), 6);
    QVERIFY(m_okno->ui().LNotatka->text().isEmpty());
    {
        QSqlQuery q(inny);
        QVERIFY(q.exec("SELECT COUNT(*) FROM odpowiedzi") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
    QVERIFY(QSqlQuery(inny).exec("COMMIT"));
    QVERIFY(rekord.zaczekaj(30000));
    {
        QSqlQuery q(inny);
        QVERIFY(q.exec("SELECT dobrze, proba FROM odpowiedzi WHERE dziecko = 'Ola' ORDER BY id"));
        QList<int> wiersze;
        while (q.next())
            wiersze << q.value(0).toInt() << q.value(1).toInt();
        QCOMPARE(wiersze, (QList<int>{0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2}));
    }
    inny.close();
    inny = QSqlDatabase();
    QSqlDatabase::removeDatabase("inny program");
}

void TestZagadki::namesReadAgainOnceTheRecordCanBeRead() {
    const QString plik = m_dane->filePath("nieczytelny.sqlite");
    {
        zagadki::Rekord r(plik);
        QVERIFY(r.dodajDziecko("Zosia") && r.dodajDziecko("Ola"));
        QVERIFY(r.zaczekaj(20000));
    }
    // Another program has the children's table away for a while.
    const auto sql = [&](const char* polecenie) {
        bool ok = false;
        {
            QSqlDatabase inny = QSqlDatabase::addDatabase("QSQLITE", "inny program");
            inny.setDatabaseName(plik);
            ok = inny.open() && QSqlQuery(inny).exec(polecenie);
        }
        QSqlDatabase::removeDatabase("inny program");
        return ok;
    };
    QVERIFY(sql("ALTER TABLE dzieci RENAME TO dzieci_obok"));
    auto rekord = std::make_shared<zagadki::Rekord>(plik);
    TFZagadki z(m_session->platform.platform(), rekord);
    m_okno = &z;
    z.Otworz(FOperacje->bank());
    auto& u = z.ui();
    const auto imiona = [&] {
        QStringList wynik;
        for (int i = 1; i <= 3; ++i)
            if (auto* b = z.findChild<QPushButton*>(QString("BDziecko%1").arg(i)))
                wynik << b->accessibleName(); // whole, however wide the button is
        return wynik;
    };
    const QString uwaga = QStringLiteral("Nie można odczytać wyników zagadek z pliku %1.")
                              .arg(QDir::toNativeSeparators(plik));
    // The page says why it shows no names, and tries again every half second.
    Timer& ponownie = z.timer("TDzieci");
    for (int proba = 0; proba < 2; ++proba) {
        QCOMPARE(u.SStrony->currentWidget(), u.StronaDzieci);
        QCOMPARE(u.LNotatka->text(), uwaga);
        QVERIFY(!u.LNotatka->isHidden());
        QVERIFY(imiona().isEmpty());
        QVERIFY(ponownie.enabled());
        QCOMPARE(ponownie.interval(), 500);
        ponownie.onTimer.fire(&ponownie);
    }
    // Readable again: the names are back, the note has gone, no more tries.
    QVERIFY(sql("ALTER TABLE dzieci_obok RENAME TO dzieci"));
    ponownie.onTimer.fire(&ponownie);
    QCOMPARE(u.SStrony->currentWidget(), u.StronaDzieci);
    QCOMPARE(imiona(), (QStringList{"Ola", "Zosia"}));
    QVERIFY(u.LNotatka->isHidden());
    QVERIFY(!ponownie.enabled());
}

void TestZagadki::roundLengthKeptAcrossRestart() {
    const QString plik = m_dane->filePath("dlugosc.sqlite");
    {
        auto rekord = std::make_shared<zagadki::Rekord>(plik);
        TFZagadki z(m_session->platform.platform(), rekord);
        z.Otworz(FOperacje->bank());
        auto& u = z.ui();
        QCOMPARE(u.CBDlugoscRundy->currentText(), QStringLiteral("10"));
        u.CBDlugoscRundy->setCurrentIndex(2);
        emit u.CBDlugoscRundy->activated(2);
    }
    // The program started again: a new record on the same file.
    auto rekord = std::make_shared<zagadki::Rekord>(plik);
    TFZagadki z(m_session->platform.platform(), rekord);
    z.Otworz(FOperacje->bank());
    QCOMPARE(z.ui().CBDlugoscRundy->currentText(), QStringLiteral("20"));
    rekord->dodajDziecko("Ola");
    z.WybierzDziecko("Ola");
    z.Rozpocznij(Zagadka::KtoryWyraz);
    QCOMPARE(z.ui().LPostep->text(), QStringLiteral("1 / 20"));
}

void TestZagadki::childrenChosenAndAdded() {
    auto wspolny = std::make_shared<zagadki::Rekord>(m_dane->filePath("dzieci.sqlite"));
    zagadki::Rekord& rekord = *wspolny;
    for (const char* imie : {"Zosia", "Ola", "Staś"})
        QVERIFY(rekord.dodajDziecko(QString::fromUtf8(imie)));
    rekord.ustawOstatnieDziecko("Staś");
    TFZagadki z(m_session->platform.platform(), wspolny);
    z.Otworz(FOperacje->bank());
    auto& u = z.ui();
    QCOMPARE(u.SStrony->currentWidget(), u.StronaDzieci);
    QList<QPushButton*> przyciski;
    for (int i = 1; i <= 3; ++i)
        przyciski << z.findChild<QPushButton*>(QString("BDziecko%1").arg(i));
    QCOMPARE(przyciski[0]->text(), QStringLiteral("Ola"));
    QCOMPARE(przyciski[1]->text(), QStringLiteral("Staś"));
    // The last child is chosen already.
    QVERIFY(przyciski[1]->isChecked());
    QVERIFY(przyciski[1]->isDefault());
    QVERIFY(!przyciski[0]->isChecked());
    przyciski[2]->click();
    QCOMPARE(z.dziecko(), QStringLiteral("Zosia"));
    QCOMPARE(rekord.ostatnieDziecko(), QStringLiteral("Zosia"));
    QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
    QVERIFY(u.LDziecko->text().contains("Zosia"));
    // Another child is added by name; an empty name adds nobody.
    u.BInneDziecko->performClick();
    u.EImie->setText("   ");
    u.BDodajDziecko->performClick();
    QCOMPARE(rekord.dzieci().size(), 3);
    u.EImie->setText("  Jaś ");
    u.BDodajDziecko->performClick();
    QVERIFY(rekord.dzieci().contains("Jaś"));
    QCOMPARE(z.dziecko(), QStringLiteral("Jaś"));
    QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
    // Enter in the name field adds the child and stops at the choice: the
    // same key press starts no puzzle on the page that comes after.
    z.show();
    QVERIFY(QTest::qWaitForWindowActive(&z));
    u.BInneDziecko->performClick();
    u.EImie->setFocus();
    QTest::keyClicks(u.EImie, "Kuba");
    QTest::keyClick(u.EImie, Qt::Key_Return);
    QVERIFY(rekord.dzieci().contains("Kuba"));
    QCOMPARE(z.dziecko(), QStringLiteral("Kuba"));
    QCOMPARE(u.SStrony->currentWidget(), u.StronaWyboru);
}

void TestZagadki::progressOpensOnlyWhenHeld() {
    zacznij(Zagadka::KtoryObrazek);
    m_okno->BWrocClick();
    auto& u = m_okno->ui();
    QSignalSpy otwarte(m_okno, &TFZagadki::postepyOtwarte);
    QStringList pokazane;
    // Stands in for the real view and notes what it was asked to show. It holds a reference to a
    // local list, so it mustn't be called after this test ends.
    m_okno->UstawPokazPostepow(
        [&](const QString& bank, const QString& dziecko) { pokazane << bank << dziecko; });
    Timer& t = m_okno->timer("TPostepy");
    QCOMPARE(t.interval(), 2000);
    // A click lets go at once: nothing opens.
    QTest::mouseClick(u.BPostepy, Qt::LeftButton);
    QVERIFY(!t.enabled());
    QCOMPARE(otwarte.size(), 0);
    // Held: the count runs, and its end opens the view.
    QTest::mousePress(u.BPostepy, Qt::LeftButton);
    QVERIFY(t.enabled());
    // The end of the two seconds is called by hand instead of being waited for. The signal carries
    // the child, and the view gets the bank's canonical path as well.
    m_okno->TPostepyTimer();
    QCOMPARE(otwarte.size(), 1);
    QCOMPARE(otwarte[0][0].toString(), QStringLiteral("Ola"));
    QCOMPARE(pokazane, QStringList({QFileInfo(m_session->bank.path()).canonicalFilePath(), "Ola"}));
    QTest::mouseRelease(u.BPostepy, Qt::LeftButton);
    QVERIFY(!t.enabled());
}

void TestZagadki::followsTheLettersOfTheMainWindow() {
    auto& p = FParametry->ui();
    // Set before the puzzle starts, because the hand moves when a task appears.
    p.CBMoveKursorNaWyraz->setChecked(true);
    zacznij(Zagadka::KtoryObrazek);
    auto& u = m_okno->ui();
    // The hand goes to the first picture.
    auto* pierwszy = m_okno->findChild<PictureBox*>("IObrazek1");
    QVERIFY(!m_session->platform.pointer.moves.isEmpty());
    QCOMPARE(m_session->platform.pointer.moves.last(),
             pierwszy->mapToGlobal(QPoint(pierwszy->width() / 2, pierwszy->height() / 2)));
    QCOMPARE(u.PNazwa->fontColor(), QColor(128, 0, 0));
    QCOMPARE(u.PNazwa->font().pointSize(), 34);
    // Kept to show that the word grows with its letters, from 34 to 44 points, while the task
    // stays open.
    const int szerokosc = u.PNazwa->width();
    p.RBGreen->setChecked(true);
    p.RBBig->setChecked(true);
    QCOMPARE(u.PNazwa->fontColor(), QColor(0, 128, 0));
    QCOMPARE(u.P01->fontColor(), QColor(0, 128, 0));
    QCOMPARE(u.PNazwa->font().pointSize(), 44);
    QCOMPARE(u.P01->font().pointSize(), 44);
    // The word on screen is measured again in its new letters.
    QVERIFY(u.PNazwa->width() > szerokosc);
    QCOMPARE(u.PNazwa->font(), FOperacje->ui().PNazwa->font());
    // Without spreading, a press on a tile only lights it.
    p.CBNoExpand->setChecked(true);
    m_okno->PNazwaClick();
    const int lewy = u.P01->x();
    m_okno->PWidokMouseDown(u.P01);
    QVERIFY(!m_okno->timer("TimerSylaby").enabled());
    // A tag of 1 marks the lit tile. The unchanged x and the idle timer show that nothing spread.
    QCOMPARE(u.P01->tag(), 1);
    QCOMPARE(u.P01->x(), lewy);
    // Without the option the hand stays where it is.
    p.CBMoveKursorNaWyraz->setChecked(false);
    const int ruchy = int(m_session->platform.pointer.moves.size());
    m_okno->ObrazekClick(prawidlowy());
    // Brings up the next task, the moment when the hand would have moved; an unchanged count shows
    // that it didn't.
    dokoncz();
    QCOMPARE(m_session->platform.pointer.moves.size(), ruchy);
}

void TestZagadki::slotsAndTilesOneWidthInside_data() {
    QTest::addColumn<int>("sylab");
    for (int n : {2, 3, 6, 10})
        QTest::addRow("%d syllables", n) << n;
}

void TestZagadki::slotsAndTilesOneWidthInside() {
    // A word of syllables of unlike widths, "mam" beside "ti": a slot tells
    // nothing of its tile; and a word of ten syllables lies whole inside.
    QFETCH(int, sylab);
    QStringList slowa = Wyrazy(sylab, 4);
    slowa[0].replace(0, 2, "mam");
    zrobBank(".jpg", slowa);
    zacznij(Zagadka::UlozWyraz, 3);
    auto& u = m_okno->ui();
    for (int zadanie = 0; zadanie < 3; ++zadanie) {
        const QStringList sylaby = m_okno->rdzenZadania().split('-');
        QCOMPARE(sylaby.size(), sylab);
        QList<Panel*> widoczne;
        for (int i = 1; i <= zagadki::LiczbaKlockow; ++i)
            if (klocek(i)->isVisible())
                widoczne << klocek(i);
        QCOMPARE(widoczne.size(), sylab + 1);
        const int szerokosc = widoczne[0]->width();
        for (int i = 1; i <= sylab; ++i)
            widoczne << m_okno->findChild<Panel*>(QString("P%1").arg(i, 2, 10, QChar('0')));
        for (Panel* p : std::as_const(widoczne)) {
            QCOMPARE(p->width(), szerokosc);
            QVERIFY2(NaStronie(p, u.StronaZadania), qPrintable(p->objectName()));
            // Its letters whole on it.
            QVERIFY(QFontMetrics(p->font()).horizontalAdvance(p->caption()) <= p->width());
        }
        QVERIFY(NaStronie(u.PNazwa, u.StronaZadania));
        // The stranger's tile, clicked, is a wrong try, and stays.
        Panel* obcy = nullptr;
        for (Panel* k : std::as_const(widoczne))
            if (k->objectName().startsWith("PKlocek") && !sylaby.contains(k->caption()))
                obcy = k;
        QVERIFY(obcy);
        const int grano = int(grane().size());
        m_okno->KlocekClick(obcy->objectName().mid(7).toInt());
        QCOMPARE(grane().size(), grano + 1);
        QVERIFY(grane().last().path.endsWith("zle.wav"));
        QVERIFY(obcy->isVisible());
        QCOMPARE(m_okno->ulozone(), 0);
        for (const QString& sylaba : sylaby) {
            m_okno->KlocekClick(klocekZSylaba(sylaba));
            for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
                m_okno->TimerSylabyTimer();
        }
        for (int t = 0; t < 400 && m_okno->timer("TimerSylaby").enabled(); ++t)
            m_okno->TimerSylabyTimer();
        // Closed into the word, still inside.
        QVERIFY(u.PNazwa->isVisible());
        QCOMPARE(u.PNazwa->caption(), Litery(sylaby.join('-')));
        QVERIFY(NaStronie(u.PNazwa, u.StronaZadania));
        const QList<zagadki::Odpowiedz> odp = m_okno->rekord().odpowiedzi("Ola");
        QCOMPARE(odp.size(), 2 * (zadanie + 1));
        dokoncz();
    }
}

void TestZagadki::longWordsInsideWhichWord() {
    // Three words of ten syllables side by side, each panel whole.
    zrobBank(".jpg", Wyrazy(10, 4));
    zacznij(Zagadka::KtoryWyraz, 2);
    auto& u = m_okno->ui();
    for (int zadanie = 0; zadanie < 2; ++zadanie) {
        QCOMPARE(m_okno->wybory().size(), 3);
        for (int i = 1; i <= 3; ++i) {
            Panel* p = wyraz(i);
            QVERIFY(p->isVisible());
            QCOMPARE(p->caption(), Litery(m_okno->wybory()[i - 1]));
            QVERIFY2(NaStronie(p, u.StronaZadania), qPrintable(QString::number(i)));
            QVERIFY(QFontMetrics(p->font()).horizontalAdvance(p->caption()) <= p->width());
            for (int j = 1; j < i; ++j)
                QVERIFY(!p->geometry().intersects(wyraz(j)->geometry()));
        }
        m_okno->WyrazClick(int(m_okno->wybory().indexOf(m_okno->rdzenZadania())) + 1);
        dokoncz();
    }
}

void TestZagadki::rightAnswerFramedAndStarFlies_data() {
    QTest::addColumn<Zagadka>("zagadka");
    QTest::newRow("which picture") << Zagadka::KtoryObrazek;
    QTest::newRow("lay the word") << Zagadka::UlozWyraz;
    QTest::newRow("which word") << Zagadka::KtoryWyraz;
}

void TestZagadki::rightAnswerFramedAndStarFlies() {
    QFETCH(Zagadka, zagadka);
    zacznij(zagadka, 3);
    auto& u = m_okno->ui();
    auto* ramka = u.StronaZadania->findChild<QWidget*>("FDobrze");
    auto* gwiazdka = u.StronaZadania->findChild<QWidget*>("LGwiazdka");
    auto* lot = m_okno->findChild<QPropertyAnimation*>("AGwiazdka");
    QVERIFY(ramka && gwiazdka && lot);
    for (int zadanie = 0; zadanie < 2; ++zadanie) {
        QVERIFY(!ramka->isVisible());
        QVERIFY(!gwiazdka->isVisible());
        // The right answer, and what it is on screen.
        QWidget* dobra = nullptr;
        if (zagadka == Zagadka::UlozWyraz) {
            for (const QString& sylaba : m_okno->rdzenZadania().split('-')) {
                m_okno->KlocekClick(klocekZSylaba(sylaba));
                for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
                    m_okno->TimerSylabyTimer();
            }
            for (int t = 0; t < 400 && m_okno->timer("TimerSylaby").enabled(); ++t)
                m_okno->TimerSylabyTimer();
            dobra = u.PNazwa;
        } else {
            // A wrong choice first: greyed, not framed.
            const int z = zly();
            zagadka == Zagadka::KtoryObrazek ? m_okno->ObrazekClick(z) : m_okno->WyrazClick(z);
            QVERIFY(!ramka->isVisible());
            const int i = prawidlowy();
            dobra = zagadka == Zagadka::KtoryObrazek ? static_cast<QWidget*>(obrazek(i))
                                                     : static_cast<QWidget*>(wyraz(i));
            zagadka == Zagadka::KtoryObrazek ? m_okno->ObrazekClick(i) : m_okno->WyrazClick(i);
        }
        // Framed at once, round the right one.
        QVERIFY(ramka->isVisible());
        QVERIFY(ramka->geometry().contains(dobra->geometry()));
        QVERIFY(ramka->geometry().width() < dobra->width() + 40);
        // With the glad sound, the star sets off, and lands on the number
        // before the sound is over.
        for (int t = 0; t < 5 && lot->state() != QAbstractAnimation::Running; ++t)
            m_okno->TKolejkaTimer();
        QCOMPARE(lot->state(), QAbstractAnimation::Running);
        QVERIFY(grane().last().path.endsWith("dobrze.wav"));
        QVERIFY(gwiazdka->isVisible());
        QVERIFY(lot->duration() <= DlugoscNagraniaMs(WavBrzmienia(Brzmienie::Dobrze)));
        QVERIFY(lot->duration() > 100);
        lot->setCurrentTime(lot->duration());
        QVERIFY(u.LPostep->geometry().contains(gwiazdka->geometry().center()));
        QVERIFY(!gwiazdka->isVisible());
        // The frame stays until the next task, and is gone then.
        QVERIFY(ramka->isVisible());
        dokoncz();
        QCOMPARE(m_okno->runda().numer(), zadanie + 1);
    }
}

void TestZagadki::brokenPicturesNeitherAskedNorOffered() {
    // Beside the good words, pictures that do not open: random bytes, a JPEG
    // cut short, a program, and a link to a device that never ends.
    QImage szum(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            szum.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 3 * y) % 256));
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    szum.save(&bufor, "JPG", 95);
    QVERIFY(jpeg.size() > 2000);
    zrobBank(".jpg", SlowaBanku, [&](const QString& zasoby) {
        QDir().mkpath(zasoby);
        const auto zapisz = [&](const QString& nazwa, const QByteArray& dane) {
            QFile f(zasoby + nazwa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(dane);
        };
        QByteArray losowe;
        for (int i = 0; i < 3000; ++i)
            losowe.append(char((i * 7919 + 13) % 251));
        zapisz("ga-ra-ze.jpg", losowe);
        zapisz("ko-za.jpg", jpeg.left(jpeg.size() / 2));
        zapisz("le-on.jpg", readFile(QStringLiteral("/bin/true")));
        QVERIFY(QFile::link("/dev/zero", zasoby + "ta-ma.jpg"));
    });
    FOperacje->ZagadkiClick();
    m_okno = oknoZagadek();
    m_okno->UstawLiczbeZadan(10);
    m_okno->WybierzDziecko("Ola");
    for (const Zagadka z : zagadki::WszystkieZagadki) {
        m_okno->Rozpocznij(z);
        for (int zadanie = 0; zadanie < 10; ++zadanie) {
            const QString rdzen = m_okno->rdzenZadania();
            QVERIFY2(SlowaBanku.contains(rdzen), qPrintable(rdzen));
            for (const QString& w : m_okno->wybory())
                QVERIFY2(SlowaBanku.contains(w), qPrintable(w));
            if (z == Zagadka::UlozWyraz) {
                for (const QString& sylaba : rdzen.split('-')) {
                    m_okno->KlocekClick(klocekZSylaba(sylaba));
                    for (int t = 0; t < 100 && m_okno->klocekWDrodze(); ++t)
                        m_okno->TimerSylabyTimer();
                }
                for (int t = 0; t < 400 && m_okno->timer("TimerSylaby").enabled(); ++t)
                    m_okno->TimerSylabyTimer();
            } else {
                const int i = int(m_okno->wybory().indexOf(rdzen)) + 1;
                z == Zagadka::KtoryObrazek ? m_okno->ObrazekClick(i) : m_okno->WyrazClick(i);
            }
            dokoncz();
        }
        QCOMPARE(m_okno->ui().SStrony->currentWidget(), m_okno->ui().StronaKonca);
    }
}

void TestZagadki::namesInAScrollingGrid_data() {
    QTest::addColumn<int>("dzieci");
    for (int n : {1, 3, 26, 200})
        QTest::addRow("%d children", n) << n;
}

void TestZagadki::namesInAScrollingGrid() {
    QFETCH(int, dzieci);
    auto wspolny = std::make_shared<zagadki::Rekord>(m_dane->filePath("klasa.sqlite"));
    zagadki::Rekord& rekord = *wspolny;
    const QString dlugie = QStringLiteral("Maksymilian Bartłomiej Wierzbicki-Konopnicki");
    QStringList imiona{dlugie};
    for (int i = 1; i < dzieci; ++i)
        imiona << QStringLiteral("Dziecko %1").arg(i, 3, 10, QChar('0'));
    for (const QString& imie : std::as_const(imiona))
        QVERIFY(rekord.dodajDziecko(imie));
    TFZagadki z(m_session->platform.platform(), wspolny);
    z.Otworz(FOperacje->bank());
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    auto& u = z.ui();
    auto* przewijane = z.findChild<QScrollArea*>("SADzieci");
    QVERIFY(przewijane);
    QList<QPushButton*> przyciski;
    for (int i = 1; i <= dzieci; ++i)
        przyciski << z.findChild<QPushButton*>(QString("BDziecko%1").arg(i));
    QVERIFY(!przyciski.contains(nullptr));
    QVERIFY(!z.findChild<QPushButton*>(QString("BDziecko%1").arg(dzieci + 1)));
    const int szerokosc = przewijane->viewport()->width();
    for (int i = 0; i < dzieci; ++i) {
        QPushButton* b = przyciski[i];
        // Big, a third of the row, whole in the field and clear of the others.
        QCOMPARE(b->height(), 80);
        QVERIFY(b->width() > szerokosc / 3 - 40 && b->width() <= szerokosc / 3);
        QVERIFY(u.WDzieci->rect().contains(b->geometry()));
        QVERIFY(b->font().pointSize() >= 20);
        if (i > 0)
            QVERIFY(!b->geometry().intersects(przyciski[i - 1]->geometry()));
        // Its text whole on it: a long name shortened with "…", no other.
        const QString tekst = b->text();
        QVERIFY(b->fontMetrics().horizontalAdvance(tekst) <= b->width() - 20);
        if (imiona.contains(b->accessibleName()) && b->accessibleName() != dlugie)
            QCOMPARE(tekst, b->accessibleName());
    }
    QPushButton* dlugi = nullptr;
    for (QPushButton* b : std::as_const(przyciski))
        if (b->accessibleName() == dlugie)
            dlugi = b;
    QVERIFY(dlugi);
    QVERIFY2(dlugi->text().endsWith(QChar(0x2026)), qPrintable(dlugi->text()));
    QVERIFY(dlugie.startsWith(dlugi->text().chopped(1)));
    // The last name can be scrolled to and then stands whole in view.
    QPushButton* ostatni = przyciski.last();
    przewijane->ensureWidgetVisible(ostatni);
    const QRect wWidoku(ostatni->mapTo(przewijane->viewport(), QPoint(0, 0)), ostatni->size());
    QVERIFY(przewijane->viewport()->rect().contains(wWidoku));
    QCOMPARE(przewijane->verticalScrollBar()->maximum() > 0, dzieci > 12);
    // A click on it chooses that child.
    ostatni->click();
    QCOMPARE(z.dziecko(), ostatni->accessibleName());
}

// Supplies main with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestZagadki)
#include "test_oknozagadek.moc"
