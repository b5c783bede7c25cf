// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor's window as a parent uses it: it fits a small laptop's
// screen and keeps its size, the synthesiser's fill-in shows its progress
// and stops cleanly on "Anuluj", and the word changes, the suggested
// syllables, a dropped picture, a new take and the typed bank path are wired
// to what does the work. The window's dialogs are answered by the test.

#include "nagrywanie.h"
#include "ostatnibank.h"
#include "plikibanku.h"
#include "ubank.h"
#include "wyrazy.h"
#include "zasoby.h"

#include "umiernik.h"
#include "upodglad.h"
#include "upokolei.h"

#include "glosy.h"
#include "platform/core/sygnaly.h"
#include "zmiany.h"
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <csignal>
#include <sys/mount.h>

using namespace bank;

namespace {

// Returns a flat dark cyan picture as JPEG bytes, enough to make a word exist in a bank. Tests
// that replace a picture use a yellow one, so the file's bytes are sure to differ afterwards.
QByteArray Obrazek() {
    QImage obraz(300, 200, QImage::Format_RGB32);
    obraz.fill(Qt::darkCyan);
    return JakoJpeg(obraz);
}

// A file that cannot be opened gives the same empty array as an empty file, so a missing recording
// makes the caller's check fail instead of stopping the program.
QByteArray Czytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Puts a widget's rectangle into the coordinates of its top-level window. Widgets with different
// parents can then be compared directly, for overlap, containment or movement between two words.
QRect WOknie(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Every file of the bank but the hidden undo folder, with its bytes.
QMap<QString, QByteArray> Migawka(const QString& katalog) {
    QMap<QString, QByteArray> pliki;
    // Directories are listed too, so a folder that appears or vanishes changes the snapshot.
    // Without QDir::Hidden in the filter the iterator neither lists hidden folders nor goes into
    // them, which is what leaves the undo folder out.
    QDirIterator it(katalog, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile plik(it.next());
        // The key is the path relative to the bank, so snapshots of two banks in different places
        // can be compared. A directory cannot be opened as a file and therefore gets an empty
        // value.
        pliki[QDir(katalog).relativeFilePath(plik.fileName())] =
            plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    }
    return pliki;
}

// A bank of these words with all their recordings, each file's bytes its
// own path.
void Bank(const QString& katalog, const QStringList& rdzenie) {
    // A failed QVERIFY returns from this helper only. The running test is marked as failed but
    // goes on in the caller, so the first failure reported here is the one to look at.
    QVERIFY(UtworzBank(katalog));
    for (const QString& rdzen : rdzenie) {
        Zapisz(katalog + QStringLiteral("/Zasoby/") + rdzen + QStringLiteral(".jpg"), Obrazek());
        // A recording is 100 samples of the value 1000 followed by its own path as extra bytes, so
        // a file that ends up under another name shows in a snapshot. A syllable shared by two
        // words is written twice with identical bytes.
        for (const Plik& p : NagraniaWyrazu(rdzen))
            Zapisz(katalog + u'/' + p.sciezka, ZapiszWav(Probki(100, 1000)) + p.sciezka.toUtf8());
    }
}

// The window's questions answered from lists; an empty list is "Anuluj".
struct Odpowiedzi : MessageService {
    // Answers are taken from the front and used once. A question the test did not prepare for
    // therefore finds an empty list and is cancelled, so it cannot change the bank unnoticed.
    QStringList obrazki, teksty;
    QList<bool> odpowiedzi;
    QList<int> wybory; // the button chosen; none left is "Anuluj"
    // The log of what was asked or told, which tests count and search. Choosing a folder or a file
    // leaves no entry, so a picture replacement adds one entry, for its confirmation, and none for
    // the file chosen.
    QStringList pytania;
    // Called from ask() before its answer is taken, so a test can look at the window while the
    // question is still open. The other kinds of question do not call it.
    std::function<void()> przyPytaniu;
    QStringList katalogi, pliki, zapisy;

    void showMessage(const QString& tekst, const QString&, MessageIcon) override {
        pytania << tekst;
    }
    void showError(const QString& tekst) override { pytania << tekst; }
    QString askFolder(const QString&, const QString&) override {
        return katalogi.isEmpty() ? QString() : katalogi.takeFirst();
    }
    // A picture is asked for with the picture filter, any other file without it.
    QString askOpenFile(const QString&, const QString& filtr) override {
        QStringList& lista = filtr == bank::FiltrObrazkow() ? obrazki : pliki;
        return lista.isEmpty() ? QString() : lista.takeFirst();
    }
    QString askSaveFile(const QString&, const QString&, const QString&) override {
        return zapisy.isEmpty() ? QString() : zapisy.takeFirst();
    }
    // Logs the text the field is filled with beforehand, not the wording of the question. That is
    // why a cancelled rename of "ko-za" leaves just "ko-za" in the log.
    QString askText(const QString&, const QString&, const QString& tekst) override {
        pytania << tekst;
        return teksty.isEmpty() ? QString() : teksty.takeFirst();
    }
    bool ask(const QString& pytanie, const QString&, const QString&) override {
        pytania << pytanie;
        if (przyPytaniu)
            przyPytaniu();
        // The test for an empty list has to come first: takeFirst() may not be called on an empty
        // list, and the short circuit turns that case into a plain "no".
        return !odpowiedzi.isEmpty() && odpowiedzi.takeFirst();
    }
    int askChoice(const QString&, const QString& pytanie, const QStringList&) override {
        pytania << pytanie;
        return wybory.isEmpty() ? -1 : wybory.takeFirst();
    }
};

// The window asking its questions of the lists above.
class Okno : public Odpowiedzi, public TFBank {
public:
    // The window is given this same object as its message service. Odpowiedzi stands first among
    // the bases, so the answer lists are built before TFBank receives the pointer and are
    // destroyed after TFBank is gone.
    Okno()
        : TFBank(this) {}
};

// Finds a widget by type and object name, so these names are part of what the tests rely on. A
// missing widget ends the whole run through qFatal: QVERIFY cannot be used in a function that
// returns a value, and callers use the result without checking it.
template <typename T> T* Element(const QWidget& okno, const char* nazwa) {
    auto* w = okno.findChild<T*>(QString::fromLatin1(nazwa));
    if (!w)
        qFatal("no %s", nazwa);
    return w;
}

QString Stan(const QWidget& okno) {
    return Element<QLabel>(okno, "LStan")->text();
}

// Selects the word by its exact text in the first column. Making the item current goes through the
// list's own signals, so the panel follows as it would for a parent's choice. When the word is
// absent only this helper returns, and the earlier selection stays.
void Wybierz(const QWidget& okno, const QString& rdzen) {
    auto* lista = Element<QTreeWidget>(okno, "LVWyrazy");
    const auto znalezione = lista->findItems(rdzen, Qt::MatchExactly);
    QVERIFY(!znalezione.isEmpty());
    lista->setCurrentItem(znalezione.first());
}

// Gives the words in the order the list shows them, so comparing the result checks the sorting as
// well as the contents.
QStringList Wyrazy(const QWidget& okno) {
    QStringList rdzenie;
    auto* lista = Element<QTreeWidget>(okno, "LVWyrazy");
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        rdzenie << lista->topLevelItem(i)->text(0);
    return rdzenie;
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared, with a slot ending in
// _data filling the table for the test it is named after. The tests share the process's
// environment and the configuration folder, while the banks they open lie in temporary folders of
// their own.
class TestOknoBanku : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fitsASmallScreenAndKeepsItsSize();
    void fillInShowsProgressAndCancelsCleanly();
    void suggestedDivisionGoesIntoTheField();
    void wordChangesAskOnceAndUndo();
    void undoChoosesTheWordItBringsBack_data();
    void undoChoosesTheWordItBringsBack();
    void renameLeavesNoRecordingOfAnotherWord();
    void addAsksBeforeAWholeWordAndRefusesOneTwice();
    void droppedPictureIsPreviewed();
    void wordIsAddedDividedAndOnce();
    void renamedWordLacksTheOldWordsRecordings();
    void renameWithSynthesiserIsUndoneWhole();
    void newTakeIsKeptOnlyWhenAccepted();
    void typedBankPathOpensOnlyABank();
    void takeWaitingIsNeverThrownAwayUnasked();
    void leftUndoFolderIsOfferedAtOpening_data();
    void leftUndoFolderIsOfferedAtOpening();
    void readOnlyBankOpensForViewing();
    void programNeedsAWord();
    void menuEntryAddedAndTakenAway();
    void lastBankOpenedIsRemembered();
    void recordingFromAFileWaitsAsATake();
    void bankGoesIntoOneFileAndComesBack();
    void guidedPassKeepsEachTakeAndStopsAnyTime();
    void showsWhoseVoiceEachRecordingIs();

private:
    // A member rather than a local, so the folder outlives initTestCase and stays until the test
    // object is destroyed. The test of the remembered bank looks for the settings file in it.
    QTemporaryDir m_konfiguracja;
};

void TestOknoBanku::initTestCase() {
    // The editor remembers the bank opened last in the user's configuration
    // folder: here one of the test's own.
    QVERIFY(m_konfiguracja.isValid());
    // Has to be set before any window opens a bank, because opening one writes the remembered
    // path. Otherwise the run would change the settings of the user who started it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_konfiguracja.path()));
}

void TestOknoBanku::fitsASmallScreenAndKeepsItsSize() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    // The words cover the range of row counts: one syllable, three, four, seven and ten. The "ż"
    // makes one name non-ASCII, which is why the literals go through fromUtf8.
    for (const char* wyraz : {"kot", "a-be-ce-de-e-ef-gie-ha-i-jo", "Kon-stan-ty-no-pol-czy-ka",
                              "hu-laj-no-ga", "od-żyw-ka"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QString::fromUtf8(wyraz) + QStringLiteral(".jpg"),
               Obrazek());
    TFBank okno;
    okno.OtworzBank(k);
    okno.show();
    // Waits until the window is really on screen, since positions read before the layout has been
    // carried out would mean little.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // A 1366 × 768 laptop leaves about 1366 × 700 to a window.
    QVERIFY(okno.minimumSizeHint().width() <= 1366);
    QVERIFY(okno.minimumSizeHint().height() <= 700);
    // The tightest case: the narrowest width the window accepts, at the full height allowed. The
    // events are then processed so that the size noted next is the settled one.
    okno.resize(okno.minimumSizeHint().width(), 700);
    QCoreApplication::processEvents();
    const QSize rozmiar = okno.size();
    auto* lista = okno.findChild<QTreeWidget*>(QStringLiteral("LVWyrazy"));
    const auto* obraz = okno.findChild<QLabel*>(QStringLiteral("PObrazek"));
    const auto* przewijanie = okno.findChild<QScrollArea*>(QStringLiteral("SANagrania"));
    QCOMPARE(lista->topLevelItemCount(), 5);
    QRect miejscePanelu, miejscePrzycisku;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        lista->setCurrentItem(lista->topLevelItem(i));
        QCoreApplication::processEvents();
        const QString wyraz = lista->topLevelItem(i)->text(0);
        // A longer word may bring more rows or a wider name, but it must not push the window to
        // another size.
        QCOMPARE(okno.size(), rozmiar);
        // The picture keeps to its own place.
        for (const char* inny : {"PNazwa", "GBNagrania", "GBNowy", "LVWyrazy"})
            QVERIFY2(!WOknie(obraz).intersects(
                         WOknie(okno.findChild<QWidget*>(QString::fromLatin1(inny)))),
                     inny);
        // The panel and its first row stay where they were for the word before.
        const QRect panel = WOknie(okno.findChild<QWidget*>(QStringLiteral("GBNagrania")));
        const QRect przycisk = WOknie(okno.findChild<QWidget*>(QStringLiteral("BNagraj0")));
        // The first word has nothing before it to be compared with. From the second on, the panel
        // and the first record button must be exactly where the previous word left them, so a
        // parent can go through the list without moving the mouse.
        if (i > 0) {
            QCOMPARE(panel, miejscePanelu);
            QCOMPARE(przycisk, miejscePrzycisku);
        }
        miejscePanelu = panel;
        miejscePrzycisku = przycisk;
        // Up to four syllables: every row is in sight without scrolling, and
        // each name stays on one line.
        const int wiersze = int(wyrazy::Sylaby(wyraz).size()) + 2;
        // The viewport is used rather than the scroll area itself, so space taken by scroll bars
        // and frame does not count as visible.
        const QRect widok = WOknie(przewijanie->viewport());
        // A word has one row for the whole word, one for each syllable and one for the word in
        // syllables. "hu-laj-no-ga" has four syllables and so rows 0 to 5, "od-żyw-ka" three and
        // rows 0 to 4.
        for (int w = 0; w < wiersze; ++w) {
            const auto* opis = okno.findChild<QLabel*>(QStringLiteral("LOpisNagrania%1").arg(w));
            QVERIFY2(opis, qPrintable(wyraz));
            QVERIFY2(!opis->text().contains(u'\n') && !opis->wordWrap(), qPrintable(opis->text()));
            // Looking for a newline is not enough, as a label can take two lines of space without
            // one in its text. Less than twice the line spacing means a single line.
            QVERIFY2(opis->height() < 2 * opis->fontMetrics().lineSpacing(),
                     qPrintable(opis->text()));
            // Four syllables make six rows, the most that must fit without scrolling. The words of
            // seven and ten syllables have nine and twelve rows, so only their names are checked,
            // not whether their buttons are in view.
            if (wiersze <= 6)
                for (const char* nazwa : {"BNagraj%1", "BWczytaj%1"})
                    QVERIFY2(widok.contains(WOknie(
                                 okno.findChild<QWidget*>(QString::fromLatin1(nazwa).arg(w)))),
                             qPrintable(wyraz + u' ' + QString::number(w)));
        }
    }
    // The long word's name is shown whole.
    Wybierz(okno, QStringLiteral("od-żyw-ka"));
    QCOMPARE(Element<QLabel>(okno, "LOpisNagrania0")->text(), QStringLiteral("Wyraz „odżywka”"));
}

void TestOknoBanku::fillInShowsProgressAndCancelsCleanly() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    // Eight words with pictures and no recordings give the synthesiser enough to do for the cancel
    // to land in the middle of its work.
    for (const char* wyraz : {"po-mi-dor", "ba-nan", "gi-ta-ra", "sa-mo-lot", "ko-ro-na",
                              "cy-try-na", "pa-pu-ga", "ce-bu-la"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QString::fromUtf8(wyraz) + QStringLiteral(".jpg"),
               Obrazek());
    TFBank okno;
    okno.OtworzBank(k);
    okno.show();
    auto* postep = okno.findChild<QProgressBar*>(QStringLiteral("PBPostep"));
    auto* uzupelnij = okno.findChild<QPushButton*>(QStringLiteral("BUzupelnij"));
    auto* anuluj = okno.findChild<QPushButton*>(QStringLiteral("BAnuluj"));
    QVERIFY(!postep->isVisible() && !anuluj->isVisible());

    QTest::mouseClick(uzupelnij, Qt::LeftButton);
    QVERIFY(postep->isVisible() && anuluj->isVisible());
    QVERIFY(!uzupelnij->isEnabled());
    // At least two steps must be done, so there are finished recordings to examine, and the next
    // line makes sure the end has not been reached. Were the run complete already, the click would
    // cancel nothing.
    QTRY_VERIFY_WITH_TIMEOUT(postep->value() >= 2, 60000);
    QVERIFY(postep->value() < postep->maximum());
    QTest::mouseClick(anuluj, Qt::LeftButton);
    // Checked straight after the click, without waiting: by the time the click returns, the
    // fill-in must have stopped and the window be usable again.
    QVERIFY(!postep->isVisible());
    QVERIFY(uzupelnij->isEnabled());
    QVERIFY(okno.findChild<QLabel*>(QStringLiteral("LStan"))
                ->text()
                .startsWith(QStringLiteral("Przerwano")));
    // What was made is whole; nothing else lies in the bank.
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(k + u'/' + f)
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::Hidden | QDir::System)) {
            // The pictures were put there by the test. Any other entry, hidden ones included, has
            // to open and decode as a WAV, so a half-written recording, a temporary file or a
            // stray folder fails the test.
            if (n.endsWith(QStringLiteral(".jpg")))
                continue;
            QFile plik(k + u'/' + f + u'/' + n);
            QVERIFY2(plik.open(QIODevice::ReadOnly) && DekodujWav(plik.readAll()), qPrintable(n));
        }
    // Recordings must still be missing, which shows that the cancel stopped the work and did not
    // merely hide its progress.
    QVERIFY(!Sprawdz(k).brakujaceNagrania().isEmpty());
}

void TestOknoBanku::suggestedDivisionGoesIntoTheField() {
    Okno okno;
    okno.show();
    auto* pole = Element<QLineEdit>(okno, "EWyraz");
    auto* przyjmij = Element<QPushButton>(okno, "BPrzyjmijPodzial");
    // Typed key by key with no bank open, so the suggestion has to come from the text alone.
    QTest::keyClicks(pole, QStringLiteral("poduszka"));
    QVERIFY(przyjmij->isVisible());
    QTest::mouseClick(przyjmij, Qt::LeftButton);
    QCOMPARE(pole->text(), QStringLiteral("po-dusz-ka"));
    // The field now holds a divided word, so there is nothing left to suggest and the button goes
    // away. The label still shows the syllables, so the parent sees how the word will be read.
    QVERIFY(!przyjmij->isVisible());
    QVERIFY(Element<QLabel>(okno, "LPowod")->text().contains(QStringLiteral("po, dusz, ka")));
}

void TestOknoBanku::wordChangesAskOnceAndUndo() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    // "ko-za" and "ko-ra" share the syllable "ko".
    Bank(k, {QStringLiteral("ko-za"), QStringLiteral("ko-ra")});
    const auto przed = Migawka(k);
    const QString nowy = tmp.filePath(QStringLiteral("nowy.png"));
    // Differs from the bank's picture in both size and colour, so a replacement cannot give the
    // same JPEG by chance.
    QImage obraz(500, 400, QImage::Format_RGB32);
    obraz.fill(Qt::yellow);
    QVERIFY(obraz.save(nowy));

    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QSize rozmiar = okno.size();
    auto* cofnij = Element<QPushButton>(okno, "BCofnij");
    auto* strony = Element<QStackedWidget>(okno, "SWyraz");
    QVERIFY(!cofnij->isEnabled());

    // Every change cancelled leaves the bank as it was, and asks once.
    Wybierz(okno, QStringLiteral("ko-za"));
    // No text is prepared, so the name question is cancelled at once. Its entry in the log is the
    // old name the field was filled with.
    QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
    QCOMPARE(okno.pytania, QStringList{QStringLiteral("ko-za")});
    bool podgladPrzyPytaniu = false;
    // Page 1 of the stack is the preview. The hook notes whether it is showing while the question
    // is open, since after the answer the window has already gone back to page 0.
    okno.przyPytaniu = [&] { podgladPrzyPytaniu = strony->currentIndex() == 1; };
    // The file is chosen but no yes is prepared, so the replacement is refused only at its
    // confirmation, after the preview has appeared.
    okno.obrazki = {nowy};
    QTest::mouseClick(Element<QPushButton>(okno, "BZamienObrazek"), Qt::LeftButton);
    QVERIFY(podgladPrzyPytaniu);
    QCOMPARE(strony->currentIndex(), 0);
    QTest::mouseClick(Element<QPushButton>(okno, "BUsun"), Qt::LeftButton);
    // One entry each for the rename, the replacement and the deletion. A change that asked twice
    // would raise the count even though the bank stayed the same.
    QCOMPARE(okno.pytania.size(), 3);
    QVERIFY(okno.pytania[2].contains(QStringLiteral("ko-za")));
    QCOMPARE(Migawka(k), przed);
    QVERIFY(!cofnij->isEnabled());

    // Answered: each change is made, the list follows, and undo takes each back.
    okno.teksty = {QStringLiteral("ko-zy")};
    // "ko-za" to "ko-zy" changes letters, so a second question about the old recordings follows.
    // Choice 2 leaves the new word's recordings missing, so no synthesiser run gets in the way of
    // the undo steps below.
    okno.wybory = {2};
    QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
    QCOMPARE(Wyrazy(okno), (QStringList{QStringLiteral("ko-ra"), QStringLiteral("ko-zy")}));
    QCOMPARE(okno.findChild<QTreeWidget*>()->currentItem()->text(0), QStringLiteral("ko-zy"));
    okno.obrazki = {nowy};
    okno.odpowiedzi = {true};
    QTest::mouseClick(Element<QPushButton>(okno, "BZamienObrazek"), Qt::LeftButton);
    // The word has been renamed by now, so its present picture is compared with the one stored
    // under the old name.
    QVERIFY(Migawka(k)[QStringLiteral("Zasoby/ko-zy.jpg")] !=
            przed[QStringLiteral("Zasoby/ko-za.jpg")]);
    okno.odpowiedzi = {true};
    QTest::mouseClick(Element<QPushButton>(okno, "BUsun"), Qt::LeftButton);
    QCOMPARE(Wyrazy(okno), QStringList{QStringLiteral("ko-ra")});
    // Deleting "ko-zy" must keep the syllable "ko", because "ko-ra" still uses it.
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylaby/ko.wav")));
    QVERIFY(cofnij->toolTip().startsWith(QStringLiteral("Cofnij usunięcie")));
    // However long what undo describes, the window keeps its size.
    QCOMPARE(okno.size(), rozmiar);
    // Undo goes backwards through the deletion, the picture and the rename. The bank must then
    // equal the first snapshot byte for byte, and the button must be grey because no step is left.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(cofnij->isEnabled());
        QTest::mouseClick(cofnij, Qt::LeftButton);
    }
    QVERIFY(!cofnij->isEnabled());
    QCOMPARE(Migawka(k), przed);
    QCOMPARE(Wyrazy(okno), (QStringList{QStringLiteral("ko-ra"), QStringLiteral("ko-za")}));
}

void TestOknoBanku::undoChoosesTheWordItBringsBack_data() {
    // The strings choose the branch in the test. "usun", "nazwa" and "obrazek" have branches of
    // their own; the other two share the one that ends with a take being accepted.
    QTest::addColumn<QString>("zmiana");
    QTest::newRow("delete") << "usun";
    QTest::newRow("rename") << "nazwa";
    QTest::newRow("picture replaced") << "obrazek";
    // The syllable "ko" is "ko-ra"'s too: the take was made for "ko-za".
    QTest::newRow("syllable recorded") << "mikrofon";
    QTest::newRow("syllable read from a file") << "plik";
}

void TestOknoBanku::undoChoosesTheWordItBringsBack() {
    QFETCH(QString, zmiana);
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    // "ba-ba" comes first in the list and is where the parent moves before undoing. "ko-ra" shares
    // "ko" with "ko-za", so the changed file alone does not tell which word to go back to.
    Bank(k, {QStringLiteral("ba-ba"), QStringLiteral("ko-ra"), QStringLiteral("ko-za")});
    const auto przed = Migawka(k);
    const QString obrazek = tmp.filePath(QStringLiteral("nowy.png"));
    QImage zolty(500, 400, QImage::Format_RGB32);
    zolty.fill(Qt::yellow);
    QVERIFY(zolty.save(obrazek));
    const QString memo = tmp.filePath(QStringLiteral("memo.wav"));
    Probki ton;
    // A square wave: samples 0 to 24 are -16384, 25 to 49 are 16384, and so on. 16384 of 32768 is
    // a level of 0.5, which is why the tests wait for the meter to pass 0.49. The tone lasts
    // twenty seconds.
    for (int i = 0; i < Czestotliwosc * 20; ++i)
        ton << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    Zapisz(memo, ZapiszWav(ton.mid(0, Czestotliwosc)));
    UstawMikrofon(tmp, ton);
    int wiersz = 0;
    // Finds which row holds the shared syllable. The buttons are numbered in the order
    // NagraniaWyrazu returns the recordings, so the index of the path is also the number at the
    // end of the button's name, as in "BNagraj1" for row 1.
    while (NagraniaWyrazu(QStringLiteral("ko-za"))[wiersz].sciezka !=
           QStringLiteral("Sylaby/ko.wav"))
        ++wiersz;
    const QByteArray nagraj = "BNagraj" + QByteArray::number(wiersz);

    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    auto* lista = Element<QTreeWidget>(okno, "LVWyrazy");
    auto* cofnij = Element<QPushButton>(okno, "BCofnij");
    Wybierz(okno, QStringLiteral("ko-za"));
    if (zmiana == "usun") {
        okno.odpowiedzi = {true};
        QTest::mouseClick(Element<QPushButton>(okno, "BUsun"), Qt::LeftButton);
    } else if (zmiana == "nazwa") {
        okno.teksty = {QStringLiteral("ko-zy")};
        okno.wybory = {2};
        QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
        QCOMPARE(lista->currentItem()->text(0), QStringLiteral("ko-zy"));
    } else if (zmiana == "obrazek") {
        okno.obrazki = {obrazek};
        okno.odpowiedzi = {true};
        QTest::mouseClick(Element<QPushButton>(okno, "BZamienObrazek"), Qt::LeftButton);
    } else {
        if (zmiana == "mikrofon") {
            // The first click starts recording and the second, on the same button, stops it.
            // Waiting for the level in between makes sure that sound has arrived and the take is
            // not empty.
            QTest::mouseClick(Element<QPushButton>(okno, nagraj.constData()), Qt::LeftButton);
            auto* miernik = Element<UMiernikPoziomu>(okno, "UMiernik");
            QTRY_VERIFY_WITH_TIMEOUT(miernik->poziom() > 0.49, 20000);
            QTest::mouseClick(Element<QPushButton>(okno, nagraj.constData()), Qt::LeftButton);
        } else {
            okno.pliki = {memo};
            QTest::mouseClick(
                Element<QPushButton>(okno, ("BWczytaj" + QByteArray::number(wiersz)).constData()),
                Qt::LeftButton);
        }
        // From here both kinds of take go the same way: they wait for approval. A take read from a
        // file appears only after a while, hence the wait for the button instead of a single look.
        auto* zachowaj = Element<QPushButton>(okno, "BZachowaj");
        QTRY_VERIFY(zachowaj->isVisible());
        QTest::mouseClick(zachowaj, Qt::LeftButton);
    }
    QTRY_VERIFY(cofnij->isEnabled());
    // Without this check the comparison after the undo would also pass if the change had never
    // been made.
    QVERIFY(Migawka(k) != przed);
    // The parent has gone on to the first word meanwhile.
    Wybierz(okno, QStringLiteral("ba-ba"));
    QTest::mouseClick(cofnij, Qt::LeftButton);
    // Two things have to hold after the undo: the files are as they were, and the list has moved
    // from "ba-ba" back to the word the change was made for.
    QCOMPARE(Migawka(k), przed);
    QCOMPARE(lista->currentItem()->text(0), QStringLiteral("ko-za"));
    // What the panel shows is that word's.
    QCOMPARE(Element<QLabel>(okno, "PNazwa")->text(), QStringLiteral("koza"));
}

void TestOknoBanku::renameLeavesNoRecordingOfAnotherWord() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("po-dusz-ka"), QStringLiteral("ko-ra")});
    const auto przed = Migawka(k);
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    auto* cofnij = Element<QPushButton>(okno, "BCofnij");
    // Renames one word through the window. The log is cleared first, so the counts below concern a
    // single rename. The choice about old recordings is not set here; unless the caller prepares
    // one, that question is cancelled.
    const auto zmien = [&](const QString& z, const QString& na) {
        Wybierz(okno, z);
        okno.teksty = {na};
        okno.pytania.clear();
        QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
    };

    // Other letters: the parent is asked first; "Anuluj" leaves the bank as it was.
    zmien(QStringLiteral("po-dusz-ka"), QStringLiteral("po-du-szecz-ka"));
    // The first entry is the name field, the second the question about the recordings that still
    // say the old word.
    QCOMPARE(okno.pytania.size(), 2);
    QVERIFY(okno.pytania[1].contains(QStringLiteral("w sylabach „po-dusz-ka”")));
    QCOMPARE(Migawka(k), przed);
    QVERIFY(!cofnij->isEnabled());

    // "Zostaw brakujące": the new word has no recording of the old one.
    okno.wybory = {2};
    zmien(QStringLiteral("po-dusz-ka"), QStringLiteral("po-du-szecz-ka"));
    // Neither the whole word nor the word in syllables may exist under the old name or the new
    // one. A file carried over to the new name would make the program say "poduszka" for
    // "poduszeczka".
    for (const char* brak : {"Zasoby/poduszka.wav", "Sylabizacja/po-dusz-ka.wav",
                             "Zasoby/poduszeczka.wav", "Sylabizacja/po-du-szecz-ka.wav"})
        QVERIFY2(!QFileInfo::exists(k + u'/' + QString::fromUtf8(brak)), brak);
    QVERIFY2(Stan(okno).contains(QStringLiteral("Brakuje nagrań")), qPrintable(Stan(okno)));
    QVERIFY(
        Element<QLabel>(okno, "LProblemy")->text().startsWith(QStringLiteral("Do poprawienia")));
    QTest::mouseClick(cofnij, Qt::LeftButton);
    QCOMPARE(Migawka(k), przed);

    // Only the division: no question, the word in syllables is marked until undone.
    zmien(QStringLiteral("po-dusz-ka"), QStringLiteral("pod-usz-ka"));
    // Without hyphens both names read "poduszka", so the only entry is the name field. The
    // whole-word recording still fits and stays; the one in syllables moves to the new name but
    // was spoken with the old division.
    QCOMPARE(okno.pytania.size(), 1);
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/poduszka.wav")));
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylabizacja/pod-usz-ka.wav")));
    QVERIFY2(Stan(okno).contains(QStringLiteral("dawny podział „po-dusz-ka”")),
             qPrintable(Stan(okno)));
    // Row 4 is the last of a three-syllable word: the whole word is row 0, the syllables are rows
    // 1 to 3, and the word in syllables follows.
    QCOMPARE(Element<QLabel>(okno, "LStanNagrania4")->text(), QStringLiteral("dawny podział"));
    QVERIFY(!Element<QListWidget>(okno, "LBProblemy")
                 ->findItems(QStringLiteral("Sylabizacja/pod-usz-ka.wav"), Qt::MatchStartsWith)
                 .isEmpty());
    QTest::mouseClick(cofnij, Qt::LeftButton);
    QCOMPARE(Migawka(k), przed);
    // The mark for the old division has to go with the undo. If it stayed, the check would still
    // list a problem in a bank whose files are all back.
    QCOMPARE(Element<QLabel>(okno, "LProblemy")->text(),
             QStringLiteral("Bank jest kompletny i gotowy do użycia."));
}

void TestOknoBanku::addAsksBeforeAWholeWordAndRefusesOneTwice() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    const QString png = tmp.filePath(QStringLiteral("nowy.png"));
    QImage obraz(50, 40, QImage::Format_RGB32);
    obraz.fill(Qt::yellow);
    QVERIFY(obraz.save(png));
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    auto* pole = Element<QLineEdit>(okno, "EWyraz");
    auto* dodaj = Element<QPushButton>(okno, "BDodaj");
    // Sets the new word's picture directly, without the file dialog, so nothing has to be prepared
    // in the answer lists for it.
    QVERIFY(okno.WybierzObrazekNowego(png));

    // The same word under another division cannot be added.
    pole->setText(QStringLiteral("koza"));
    // Refused while it is being typed, before any click: "koza" and "ko-za" have the same letters
    // and would need the same whole-word recording.
    QVERIFY(!dodaj->isEnabled());
    QVERIFY(Element<QLabel>(okno, "LPowod")->text().contains(QStringLiteral("ko-za")));

    // A whole word of several syllables: asked; cancelled, divided, or whole.
    for (const auto& [wybor, wpisany, podzial] :
         {std::tuple{-1, "koty", "ko-ty"}, {0, "koty", "ko-ty"}, {1, "kotki", "kot-ki"}}) {
        // Choice -1 adds nothing, so "koty" can be tried again; 0 then adds it as "ko-ty", and 1
        // adds "kotki" undivided. The picture is set anew in each round, so a round does not
        // depend on what the one before left behind.
        QVERIFY(okno.WybierzObrazekNowego(png));
        pole->setText(QString::fromUtf8(wpisany));
        okno.wybory = {wybor};
        okno.pytania.clear();
        QTest::mouseClick(dodaj, Qt::LeftButton);
        QCOMPARE(okno.pytania.size(), 1);
        QVERIFY(okno.pytania[0].contains(QString::fromUtf8(podzial)));
    }
    // "kotki" comes before "ko-ty", which a plain comparison of characters would not give, as a
    // hyphen sorts before the letters. The list is ordered as if the hyphens were not there.
    QCOMPARE(Wyrazy(okno), (QStringList{QStringLiteral("kotki"), QStringLiteral("ko-ty"),
                                        QStringLiteral("ko-za")}));
}

void TestOknoBanku::droppedPictureIsPreviewed() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    const QString plik = tmp.filePath(QStringLiteral("maly.png"));
    // Deliberately tiny, so that the preview has to warn about its size.
    QImage obraz(60, 40, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    QVERIFY(obraz.save(plik));
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    QMimeData dane;
    dane.setUrls({QUrl::fromLocalFile(plik)});
    // Qt delivers a drop only after the enter event has been accepted, so both are sent in that
    // order. The events hold a pointer to the mime data, which therefore has to outlive them.
    QDragEnterEvent wejscie(QPoint(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &wejscie);
    QVERIFY(wejscie.isAccepted());
    QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &upuszczenie);

    // The picture is shown in the word's place, as the program shows it, with
    // the warning for a small one; it is the new word's picture.
    auto* podglad = Element<UPodglad>(okno, "UPodglad");
    QVERIFY(podglad->isVisible());
    QVERIFY(podglad->zaMaly());
    // Looks at one pixel of the picture as the preview draws it, so a blank or wrong preview
    // fails. The limits leave some room instead of asking for exactly pure blue.
    const QColor srodek = podglad->widok().pixel(217, 172);
    QVERIFY(srodek.blue() > 240 && srodek.red() < 16 && srodek.green() < 16);
    QCOMPARE(Element<QLabel>(okno, "LPlikObrazka")->text(), QStringLiteral("maly.png"));
    // The word is typed already divided, so adding it needs no prepared answer. The file appearing
    // in the bank shows that the dropped picture was the one used.
    QTest::keyClicks(Element<QLineEdit>(okno, "EWyraz"), QStringLiteral("ba-lon"));
    QTest::mouseClick(Element<QPushButton>(okno, "BDodaj"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/ba-lon.jpg")));
    QVERIFY(!podglad->isVisible());
}

// A word of several syllables typed whole is added only after a question,
// divided as suggested; the same word under another division is refused.
void TestOknoBanku::wordIsAddedDividedAndOnce() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    const QString plik = tmp.filePath(QStringLiteral("obrazek.jpg"));
    Zapisz(plik, Obrazek());
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    auto* pole = Element<QLineEdit>(okno, "EWyraz");
    auto* dodaj = Element<QPushButton>(okno, "BDodaj");
    // Adds a word by the parent's whole route: the picture button, the field and the add button.
    // The picture's path is prepared anew on each call because an answer is used up once taken.
    const auto dodajWyraz = [&](const QString& wyraz) {
        okno.obrazki = {plik};
        QTest::mouseClick(Element<QPushButton>(okno, "BObrazek"), Qt::LeftButton);
        pole->setText(wyraz);
        QTest::mouseClick(dodaj, Qt::LeftButton);
    };
    const auto przed = Migawka(k);

    // "Anuluj": nothing is added.
    dodajWyraz(QStringLiteral("poduszka"));
    QCOMPARE(okno.pytania.size(), 1);
    // The question has to name the suggested division, so the parent knows what the first choice
    // will add.
    QVERIFY2(okno.pytania[0].contains(QStringLiteral("po-dusz-ka")), qPrintable(okno.pytania[0]));
    QCOMPARE(Migawka(k), przed);
    QVERIFY(Stan(okno).contains(QStringLiteral("Nie dodano")));
    // Added as the suggested division.
    okno.wybory = {0};
    dodajWyraz(QStringLiteral("poduszka"));
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/po-dusz-ka.jpg")));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Zasoby/poduszka.jpg")));
    // A word of one syllable is not asked about.
    okno.pytania.clear();
    dodajWyraz(QStringLiteral("kot"));
    QVERIFY(okno.pytania.isEmpty());
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/kot.jpg")));
    // The same word divided otherwise, or in capitals, is refused: the field
    // says so at once, or adding it does.
    const auto teraz = Migawka(k);
    // "koz-a" moves only the hyphen and "Ko-za" changes only a capital. Both are the word "koza"
    // already in the bank, so neither may change a file.
    for (const QString& inny : {QStringLiteral("koz-a"), QStringLiteral("Ko-za")}) {
        dodajWyraz(inny);
        QCOMPARE(Migawka(k), teraz);
        // The reason may appear in the status line or beside the field, depending on when the word
        // is refused. The two texts are joined so that either place will do.
        const QString powod = Stan(okno) + Element<QLabel>(okno, "LPowod")->text();
        QVERIFY2(powod.contains(QStringLiteral("Bank ma już")), qPrintable(powod));
    }
    // The log was cleared before "kot" was added, so an empty one also shows that the refusals
    // came without a question.
    QVERIFY(okno.pytania.isEmpty());
}

// A word renamed into other letters keeps no recording that says the old
// word: left missing, they are named, and the check does not pass.
void TestOknoBanku::renamedWordLacksTheOldWordsRecordings() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("po-dusz-ka")});
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    const auto przed = Migawka(k);

    Wybierz(okno, QStringLiteral("po-dusz-ka"));
    okno.teksty = {QStringLiteral("po-du-szecz-ka")};
    okno.wybory = {2}; // "Zostaw brakujące"
    QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/po-du-szecz-ka.jpg")));
    QCOMPARE(okno.pytania.size(), 2); // the new name, then the old recordings
    const auto po = Migawka(k);
    // Searches the snapshot taken after the rename. The old names must be gone as well as the new
    // ones absent, so the recordings were neither left behind nor carried over.
    for (const char* brak : {"Zasoby/poduszka.wav", "Zasoby/poduszeczka.wav",
                             "Sylabizacja/po-dusz-ka.wav", "Sylabizacja/po-du-szecz-ka.wav"})
        QVERIFY2(!po.contains(QString::fromUtf8(brak)), brak);
    // The status has to name the missing recordings in words a parent understands, the whole word
    // and the word in syllables, rather than only say that something is missing.
    QVERIFY2(Stan(okno).contains(QStringLiteral("Brakuje nagrań")) &&
                 Stan(okno).contains(QStringLiteral("wyraz „poduszeczka”")) &&
                 Stan(okno).contains(QStringLiteral("w sylabach „po-du-szecz-ka”")),
             qPrintable(Stan(okno)));
    QVERIFY(!Sprawdz(k).problemy.isEmpty());

    // Undo brings the old word back whole.
    QTest::mouseClick(Element<QPushButton>(okno, "BCofnij"), Qt::LeftButton);
    QCOMPARE(Migawka(k), przed);
}

// The synthesiser's recordings of a renamed word belong to the rename: its
// undo takes them away too, with their marks, and no file of the new word
// is left behind.
void TestOknoBanku::renameWithSynthesiserIsUndoneWhole() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("po-dusz-ka"), QStringLiteral("ko-za")});
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    const auto przed = Migawka(k);

    Wybierz(okno, QStringLiteral("po-dusz-ka"));
    okno.teksty = {QStringLiteral("po-du-szecz-ka")};
    okno.wybory = {1}; // "Nagraj syntezatorem"
    QTest::mouseClick(Element<QPushButton>(okno, "BZmienNazwe"), Qt::LeftButton);
    auto* postep = Element<QProgressBar>(okno, "PBPostep");
    // The synthesiser works while the window's events run, so the test waits for the progress bar
    // to disappear before it looks at the files.
    QTRY_VERIFY_WITH_TIMEOUT(!postep->isVisible(), 60000);
    for (const char* nowe : {"Zasoby/poduszeczka.wav", "Sylaby/du.wav", "Sylaby/szecz.wav",
                             "Sylabizacja/po-du-szecz-ka.wav", "glosy.txt"})
        QVERIFY2(QFileInfo::exists(k + u'/' + QString::fromUtf8(nowe)), nowe);

    auto* cofnij = Element<QPushButton>(okno, "BCofnij");
    // The tooltip must speak of the rename although the synthesiser's files were written after it.
    // They are part of the same step and not a later change on top of it.
    QVERIFY2(cofnij->toolTip().contains(QStringLiteral("zmianę nazwy")),
             qPrintable(cofnij->toolTip()));
    QTest::mouseClick(cofnij, Qt::LeftButton);
    QCOMPARE(Migawka(k), przed);
    // A single click has emptied the undo list. If the recordings had been a step of their own,
    // the button would still be enabled here.
    QVERIFY(!cofnij->isEnabled());

    // A fill-in of the whole bank afterwards is a change of its own that no
    // undo takes back: nothing is left to join it to.
    QFile::remove(k + QStringLiteral("/Sylaby/za.wav"));
    // The whole rename has been undone, so the missing "za" is filled in with no change for it to
    // belong to. The file appears, yet the undo button stays grey.
    QTest::mouseClick(Element<QPushButton>(okno, "BUzupelnij"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!postep->isVisible(), 60000);
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylaby/za.wav")));
    QVERIFY(!cofnij->isEnabled());
}

void TestOknoBanku::newTakeIsKeptOnlyWhenAccepted() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    Wybierz(okno, QStringLiteral("ko-za"));
    auto* nagraj = Element<QPushButton>(okno, "BNagraj0");
    const QString sciezka = k + u'/' + NagraniaWyrazu(QStringLiteral("ko-za"))[0].sciezka;
    const auto przed = Migawka(k);

    // Without a microphone the parent reads one plain sentence.
    qputenv("SDL_AUDIODRIVER", "none-such");
    // The driver name set just above does not exist, so sound cannot be started. The click must
    // end in the one prepared sentence instead of a technical message.
    QTest::mouseClick(nagraj, Qt::LeftButton);
    QCOMPARE(Stan(okno), KomunikatBrakuMikrofonu());

    // A tone at half the full scale, longer than any wait here.
    Probki ton;
    for (int i = 0; i < Czestotliwosc * 20; ++i)
        ton << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    UstawMikrofon(tmp, ton);
    auto* miernik = Element<UMiernikPoziomu>(okno, "UMiernik");
    auto* zachowaj = Element<QPushButton>(okno, "BZachowaj");
    auto* odrzuc = Element<QPushButton>(okno, "BOdrzuc");
    // Records one take and leaves it waiting for a decision. It stops only once the meter shows
    // the tone, and the meter has to read zero as soon as recording ends.
    const auto nagrajTon = [&] {
        QTest::mouseClick(Element<QPushButton>(okno, "BNagraj0"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(miernik->poziom() > 0.49, 20000);
        QTest::mouseClick(Element<QPushButton>(okno, "BNagraj0"), Qt::LeftButton);
        QCOMPARE(miernik->poziom(), 0.0);
        QVERIFY(zachowaj->isVisible() && odrzuc->isVisible());
    };
    // Discarded: the old take stays, byte for byte.
    nagrajTon();
    // A finished take exists only in the window: until the parent decides, no file in the bank may
    // differ.
    QCOMPARE(Migawka(k), przed);
    QTest::mouseClick(odrzuc, Qt::LeftButton);
    QVERIFY(!zachowaj->isVisible());
    QCOMPARE(Migawka(k), przed);
    // Kept: the new take replaces it, and can be undone.
    nagrajTon();
    QTest::mouseClick(zachowaj, Qt::LeftButton);
    QVERIFY(!zachowaj->isVisible());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    Probki zapisane;
    QVERIFY(DekodujWav(plik.readAll(), &zapisane));
    // The recordings made by Bank() are 100 samples long, so any other length shows that the file
    // holds the new take and not the old one.
    QVERIFY(!zapisane.isEmpty() && zapisane.size() != 100);
    QTRY_VERIFY(Element<QPushButton>(okno, "BCofnij")->isEnabled());
    QTest::mouseClick(Element<QPushButton>(okno, "BCofnij"), Qt::LeftButton);
    QCOMPARE(Migawka(k), przed);
}

void TestOknoBanku::typedBankPathOpensOnlyABank() {
    QTemporaryDir tmp;
    const QString a = tmp.filePath(QStringLiteral("a"));
    const QString b = tmp.filePath(QStringLiteral("b"));
    Bank(a, {QStringLiteral("ko-za")});
    Bank(b, {QStringLiteral("ko-ra"), QStringLiteral("ba-lon")});
    // An ordinary folder without Zasoby: it exists but is not a bank, which is a different refusal
    // from a path that leads nowhere.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("zwykly"))));
    Okno okno;
    okno.OtworzBank(a);
    okno.show();
    auto* pole = Element<QLineEdit>(okno, "EKatalog");
    // Three paths are tried in turn in one window: one that does not exist, a folder that is no
    // bank, and bank b. The first two must leave bank a open, so its one word is still expected.
    for (const auto& [wpisany, stan, wyrazy] :
         {std::tuple{QStringLiteral("brak"), QStringLiteral("Nie ma takiego folderu"),
                     QStringList{QStringLiteral("ko-za")}},
          {QStringLiteral("zwykly"), QStringLiteral("nie ma folderu Zasoby"),
           QStringList{QStringLiteral("ko-za")}},
          {QStringLiteral("b"), QStringLiteral("Otwarto bank"),
           QStringList{QStringLiteral("ba-lon"), QStringLiteral("ko-ra")}}}) {
        pole->setText(tmp.filePath(wpisany));
        QTest::keyClick(pole, Qt::Key_Return);
        QVERIFY2(Stan(okno).contains(stan), qPrintable(Stan(okno)));
        // Bank a has one word and bank b two, so the number of words expected also tells which
        // path the field must show. A refused path is replaced by that of the open bank.
        QCOMPARE(Wyrazy(okno), wyrazy);
        // The field names the bank shown.
        QCOMPARE(pole->text(), wyrazy.size() == 1 ? a : b);
    }
}

void TestOknoBanku::takeWaitingIsNeverThrownAwayUnasked() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za"), QStringLiteral("ko-ra")});
    Probki ton;
    for (int i = 0; i < Czestotliwosc * 20; ++i)
        ton << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    UstawMikrofon(tmp, ton);
    const auto przed = Migawka(k);
    const QString stare = NagraniaWyrazu(QStringLiteral("ko-za"))[0].sciezka;
    {
        // The window lives in a block of its own, so it is destroyed before the second one opens
        // the same bank further down.
        Okno okno;
        okno.OtworzBank(k);
        okno.show();
        Wybierz(okno, QStringLiteral("ko-za"));
        auto* miernik = Element<UMiernikPoziomu>(okno, "UMiernik");
        QTest::mouseClick(Element<QPushButton>(okno, "BNagraj0"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(miernik->poziom() > 0.49, 20000);
        QTest::mouseClick(Element<QPushButton>(okno, "BNagraj0"), Qt::LeftButton);
        auto* zachowaj = Element<QPushButton>(okno, "BZachowaj");
        QVERIFY(zachowaj->isVisible());

        // A change of another word and the close button ask first; "Anuluj"
        // changes nothing and the take still waits.
        Wybierz(okno, QStringLiteral("ko-ra"));
        // No yes is prepared, so the question about the waiting take is refused and the deletion
        // goes no further. Two log entries in all mean one for this click and one for the close.
        QTest::mouseClick(Element<QPushButton>(okno, "BUsun"), Qt::LeftButton);
        QVERIFY(okno.close() == false);
        QCOMPARE(okno.pytania.size(), 2);
        for (const QString& pytanie : std::as_const(okno.pytania))
            QVERIFY2(pytanie.contains(QStringLiteral("„koza”")), qPrintable(pytanie));
        QVERIFY(okno.isVisible() && zachowaj->isVisible());
        QCOMPARE(Migawka(k), przed);

        // Told to end by SIGTERM, as the editor's window is, it keeps the take
        // beside the old recording and says where.
        QString powiedz;
        // Handling of the signal is switched on before SIGTERM is raised; with the default action
        // the signal would end the test program. ZamknijNaSygnal closes the window without a
        // question and returns the text to be shown.
        const auto polaczenie =
            QObject::connect(SygnalyKonca::wlacz(), &SygnalyKonca::koniec, &okno, [&](int sygnal) {
                QCOMPARE(sygnal, SIGTERM);
                powiedz = okno.ZamknijNaSygnal();
            });
        std::raise(SIGTERM);
        // Lets the events run until the slot has been called and has stored the message.
        QTRY_VERIFY(!powiedz.isEmpty());
        // The slot refers to local variables, so it is disconnected before they go out of scope,
        // and the signal handling is then switched off again.
        QObject::disconnect(polaczenie);
        SygnalyKonca::wylacz();
        QVERIFY(!okno.isVisible());
        const QString obok = QStringLiteral("Zasoby/koza (nowe nagranie).wav");
        QVERIFY2(powiedz.contains(obok), qPrintable(powiedz));
        QFile plik(k + u'/' + obok);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        Probki zapisane;
        QVERIFY(DekodujWav(plik.readAll(), &zapisane));
        QVERIFY(!zapisane.isEmpty());
        auto po = Migawka(k);
        // With the one new file taken out, the bank must equal the snapshot from before the
        // recording, so closing on a signal adds the take and changes nothing else.
        po.remove(obok);
        QCOMPARE(po, przed);
        QCOMPARE(przed.value(stare), Migawka(k).value(stare));
    }
    // The next opening tells of it.
    Okno okno;
    okno.OtworzBank(k);
    QVERIFY2(Stan(okno).contains(QStringLiteral("koza (nowe nagranie).wav")),
             qPrintable(Stan(okno)));
}

void TestOknoBanku::leftUndoFolderIsOfferedAtOpening_data() {
    QTest::addColumn<QList<bool>>("odpowiedzi");
    QTest::addColumn<bool>("przywrocone");
    QTest::addColumn<bool>("zostaje");
    // The first answer is whether to bring the files back. Only a "no" leads to the second
    // question, whether to delete the folder, so this row has one answer and the other two have
    // two.
    QTest::newRow("brought back") << QList<bool>{true} << true << false;
    QTest::newRow("let go") << QList<bool>{false, true} << false << false;
    QTest::newRow("left for later") << QList<bool>{false, false} << false << true;
}

void TestOknoBanku::leftUndoFolderIsOfferedAtOpening() {
    QFETCH(QList<bool>, odpowiedzi);
    QFETCH(bool, przywrocone);
    QFETCH(bool, zostaje);
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za"), QStringLiteral("ko-ra")});
    // The Zmiany object below is created with new and not deleted. Its destructor does not run, so
    // the undo folder stays behind as after a killed editor.
    const QStringList przed = {QStringLiteral("ko-ra"), QStringLiteral("ko-za")};
    // An editor killed after deleting "ko-za".
    QCOMPARE(WDziecku([&] { return (new Zmiany(k))->usun(QStringLiteral("ko-za")) ? 0 : 1; }), 0);

    Okno okno;
    // The answers have to be in place before the bank is opened, because the questions come during
    // OtworzBank.
    okno.odpowiedzi = odpowiedzi;
    okno.OtworzBank(k);
    // As many questions as prepared answers: bringing the files back must not be followed by a
    // question about deleting the folder.
    QCOMPARE(okno.pytania.size(), odpowiedzi.size());
    QVERIFY(okno.pytania[0].contains(QStringLiteral(".mirovalplus-cofnij-")));
    QCOMPARE(Wyrazy(okno), przywrocone ? przed : QStringList{QStringLiteral("ko-ra")});
    // The folder's name begins with a dot, so QDir::Hidden is needed for it to be listed at all.
    const QStringList kosze =
        QDir(k).entryList({QStringLiteral(".mirovalplus-cofnij-*")}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(kosze.size(), zostaje ? 1 : 0);
    // A folder left for later is named in the window's check, and asked about again.
    auto* problemy = Element<QListWidget>(okno, "LBProblemy");
    QCOMPARE(
        !problemy->findItems(QStringLiteral(".mirovalplus-cofnij-"), Qt::MatchContains).isEmpty(),
        zostaje);
    const QString powiedziano = zostaje       ? QStringLiteral("zostaje w banku")
                                : przywrocone ? QStringLiteral("Przywrócono pliki")
                                              : QStringLiteral("Usunięto folder");
    QVERIFY2(Stan(okno).contains(powiedziano), qPrintable(Stan(okno)));
}

void TestOknoBanku::readOnlyBankOpensForViewing() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    // The mount calls need the path as bytes in the file system's encoding. It is kept in a
    // variable because the scope guard uses it again at the end.
    const QByteArray nazwa = QFile::encodeName(k);
    // Root writes anywhere a permission allows: the bank is mounted
    // read-only over itself instead.
    bool zamontowany = false;
    if (::geteuid() == 0) {
        // Done in two steps, as Linux ignores the read-only flag while a bind mount is being made:
        // the folder is bound onto itself, then that mount is remounted read-only.
        zamontowany = ::mount(nazwa.constData(), nazwa.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (!zamontowany || ::mount(nullptr, nazwa.constData(), nullptr,
                                    MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            // The bind may have succeeded where the remount failed. It is taken off before the
            // test is skipped, because the skip returns before the guard below exists.
            if (zamontowany)
                ::umount2(nazwa.constData(), MNT_DETACH);
            QSKIP("the bank cannot be made read-only here");
        }
    } else {
        // Without the right to write, files can be neither added to these folders nor removed from
        // them. Read and execute stay, since the window still has to list and enter them.
        for (const QString& f : {QString(), Zasoby, Sylaby, Sylabizacja})
            QFile::setPermissions(k + u'/' + f, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Runs on any way out, a failed check included. It is declared after the temporary folder and
    // before the window, so the window goes first, then the bank becomes writable, and only then
    // is the folder deleted.
    const auto przywroc = qScopeGuard([&] {
        if (zamontowany)
            ::umount2(nazwa.constData(), MNT_DETACH);
        else
            for (const QString& f : {QString(), Zasoby, Sylaby, Sylabizacja})
                QFile::setPermissions(k + u'/' + f,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    QVERIFY2(Stan(okno).contains(QStringLiteral("tylko do odczytu")), qPrintable(Stan(okno)));
    QCOMPARE(Wyrazy(okno), QStringList{QStringLiteral("ko-za")});
    for (const char* nazwaPrzycisku :
         {"BZmienNazwe", "BZamienObrazek", "BUsun", "BCofnij", "BUzupelnij", "BNagraj0", "BDodaj"})
        QVERIFY2(!Element<QPushButton>(okno, nazwaPrzycisku)->isEnabled(), nazwaPrzycisku);
    QVERIFY(!Element<QGroupBox>(okno, "GBNowy")->isEnabled());
    // Listening changes no file, so playback stays available while the buttons that would change
    // the bank are grey.
    QVERIFY(Element<QPushButton>(okno, "BOdtworz0")->isEnabled());
    QVERIFY(okno.pytania.isEmpty());
}

void TestOknoBanku::programNeedsAWord() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {});
    // Directs the user's data folder, where menu entries go, into the temporary folder. It is not
    // created here, so its absence at the end shows that nothing was written to it.
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("dane")).toUtf8());
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    // Greyed before any click, with the reason where the parent reads.
    const char* przyciski[] = {"BUruchom", "BMenu", "BPoKolei", "BZapiszDoPliku"};
    for (const char* przycisk : przyciski) {
        QVERIFY2(!Element<QPushButton>(okno, przycisk)->isEnabled(), przycisk);
        QVERIFY2(Element<QPushButton>(okno, przycisk)
                     ->toolTip()
                     .contains(QStringLiteral("nie ma jeszcze żadnego wyrazu")),
                 przycisk);
    }
    QVERIFY2(Stan(okno).contains(QStringLiteral("nie ma jeszcze żadnego wyrazu")),
             qPrintable(Stan(okno)));

    // The first word brings them back; deleting it greys them again.
    const QString obrazek = tmp.filePath(QStringLiteral("kot.png"));
    Zapisz(obrazek, Obrazek());
    QVERIFY(okno.WybierzObrazekNowego(obrazek));
    Element<QLineEdit>(okno, "EWyraz")->setText(QStringLiteral("kot"));
    QTest::mouseClick(Element<QPushButton>(okno, "BDodaj"), Qt::LeftButton);
    QCOMPARE(Wyrazy(okno), QStringList{QStringLiteral("kot")});
    for (const char* przycisk : przyciski)
        QVERIFY2(Element<QPushButton>(okno, przycisk)->isEnabled(), przycisk);
    // The yes confirms deleting the only word, which brings the bank back to the empty state the
    // test began with.
    okno.odpowiedzi = {true};
    QTest::mouseClick(Element<QPushButton>(okno, "BUsun"), Qt::LeftButton);
    QCOMPARE(Wyrazy(okno), QStringList{});
    for (const char* przycisk : przyciski)
        QVERIFY2(!Element<QPushButton>(okno, przycisk)->isEnabled(), przycisk);
    QVERIFY2(Stan(okno).contains(QStringLiteral("nie ma jeszcze żadnego wyrazu")),
             qPrintable(Stan(okno)));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("dane"))));
    qunsetenv("XDG_DATA_HOME");
}

void TestOknoBanku::menuEntryAddedAndTakenAway() {
    QTemporaryDir tmp;
    // The folder's name contains a space, so the menu entry has to work for a path that is not a
    // single word.
    const QString k = tmp.filePath(QStringLiteral("Wyrazy Zosi"));
    Bank(k, {QStringLiteral("ko-za")});
    const QString menu = tmp.filePath(QStringLiteral("dane/applications"));
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("dane")).toUtf8());
    // Reads the folder afresh on each call. A folder that does not exist yet gives an empty list,
    // the same as one with no entries.
    const auto wpisy = [&] { return QDir(menu).entryList(QDir::Files); };
    {
        Okno okno;
        okno.OtworzBank(k);
        okno.show();
        auto* usun = Element<QPushButton>(okno, "BUsunZMenu");
        QVERIFY(!usun->isEnabled()); // nothing to take away yet
        QTest::mouseClick(Element<QPushButton>(okno, "BMenu"), Qt::LeftButton);
        QCOMPARE(wpisy().size(), 1);
        QVERIFY(usun->isEnabled());
        QTest::mouseClick(usun, Qt::LeftButton);
        QVERIFY2(Stan(okno).contains(QStringLiteral("Usunięto z menu")), qPrintable(Stan(okno)));
        QCOMPARE(wpisy(), QStringList());
        QVERIFY(!usun->isEnabled());
        // The entry is added again before this window goes, so the second window can learn of it
        // only from what is on disk.
        QTest::mouseClick(Element<QPushButton>(okno, "BMenu"), Qt::LeftButton);
    }
    // Opened again, the editor knows the bank has its entry.
    Okno okno;
    okno.OtworzBank(k);
    QVERIFY(Element<QPushButton>(okno, "BUsunZMenu")->isEnabled());
    qunsetenv("XDG_DATA_HOME");
}

// The list and the recordings panel tell the parent's voice from the
// synthesiser's.
void TestOknoBanku::showsWhoseVoiceEachRecordingIs() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    Bank(k, {QStringLiteral("ko-za"), QStringLiteral("ko-ra"), QStringLiteral("pies")});
    // Leaves "ko-ra" with one recording missing, so that this word shows three states at once: a
    // parent's, the synthesiser's and none.
    QFile::remove(k + QStringLiteral("/Sylaby/ra.wav"));
    Glosy znaki;
    // All four recordings of "ko-za" get the synthesiser's mark. "ko-ra" gets two, the shared "ko"
    // and the word in syllables, while its whole word stays unmarked. "pies" has no mark and
    // counts as the parent's voice.
    for (const char* s : {"Zasoby/koza.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav",
                          "Sylaby/ko.wav", "Sylabizacja/ko-ra.wav"})
        znaki.insert(QString::fromUtf8(s), ZnakPliku(k, QString::fromUtf8(s), Glos::Syntezator));
    // The marks are stored before the window opens the bank, since the list is filled from what it
    // finds then.
    QVERIFY(ZmienGlosy(k, znaki, {}));
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    auto* lista = Element<QTreeWidget>(okno, "LVWyrazy");
    // Column 3 tells whose voice a word has. The rows come sorted, so the values belong to
    // "ko-ra", "ko-za" and "pies" in that order.
    const QStringList glosy{lista->topLevelItem(0)->text(3), lista->topLevelItem(1)->text(3),
                            lista->topLevelItem(2)->text(3)};
    QCOMPARE(Wyrazy(okno), (QStringList{QStringLiteral("ko-ra"), QStringLiteral("ko-za"),
                                        QStringLiteral("pies")}));
    QCOMPARE(glosy, (QStringList{QStringLiteral("Twój głos i syntezator"),
                                 QStringLiteral("syntezator"), QStringLiteral("Twój głos")}));
    Wybierz(okno, QStringLiteral("ko-ra"));
    QStringList stany;
    // The four rows of "ko-ra" are the whole word, "ko", "ra" and the word in syllables; the third
    // is the file removed above.
    for (int i = 0; i < 4; ++i)
        stany << Element<QLabel>(okno,
                                 QStringLiteral("LStanNagrania%1").arg(i).toUtf8().constData())
                     ->text();
    QCOMPARE(stany, (QStringList{QStringLiteral("Twój głos"), QStringLiteral("syntezator"),
                                 QStringLiteral("brak"), QStringLiteral("syntezator")}));

    // The guided pass ticks the words with something missing, and those the
    // synthesiser speaks in when asked to take what it says.
    UNagrywaniePoKolei poKolei(&okno, k, Sprawdz(k), nullptr);
    // Reads the ticks anew on each call, so the same helper shows the effect of each switch below.
    const auto zaznaczone = [&] {
        QStringList wynik;
        auto* wyrazy = Element<QListWidget>(poKolei, "LWWyrazy");
        for (int i = 0; i < wyrazy->count(); ++i)
            if (wyrazy->item(i)->checkState() == Qt::Checked)
                wynik << wyrazy->item(i)->text();
        return wynik;
    };
    QCOMPARE(zaznaczone(), QStringList{QStringLiteral("ko-ra")});
    // "ko-za" lacks nothing but is spoken by the synthesiser, so it joins "ko-ra" only when this
    // box is ticked. "pies" is complete in the parent's voice and stays unticked.
    Element<QCheckBox>(poKolei, "CBSyntezatora")->setChecked(true);
    QCOMPARE(zaznaczone(), (QStringList{QStringLiteral("ko-ra"), QStringLiteral("ko-za")}));
    // With only the synthesiser's box left, "ko-ra" keeps its tick because two of its recordings
    // are the synthesiser's. With both boxes off there is no reason left to tick a word.
    Element<QCheckBox>(poKolei, "CBTylkoBrakujace")->setChecked(false);
    QCOMPARE(zaznaczone(), (QStringList{QStringLiteral("ko-ra"), QStringLiteral("ko-za")}));
    Element<QCheckBox>(poKolei, "CBSyntezatora")->setChecked(false);
    QCOMPARE(zaznaczone(), QStringList{});
}

void TestOknoBanku::lastBankOpenedIsRemembered() {
    QTemporaryDir tmp;
    const QString a = tmp.filePath(QStringLiteral("a"));
    const QString b = tmp.filePath(QStringLiteral("b"));
    Bank(a, {QStringLiteral("ko-za")});
    Bank(b, {QStringLiteral("ko-ra")});
    {
        Okno okno;
        okno.OtworzBank(a);
        // The path is stored when the bank is opened, not when the window closes, so it is already
        // there while the window is open.
        QCOMPARE(OstatniBank(), QDir(a).absolutePath());
        // A roundabout path to the same folder. What is remembered must come out without the "..".
        okno.OtworzBank(b + QStringLiteral("/../b"));
    }
    // Kept after the window has gone, as a plain absolute path.
    QCOMPARE(OstatniBank(), QDir(b).absolutePath());
    QVERIFY(QFileInfo::exists(
        m_konfiguracja.filePath(QStringLiteral("mirovalplus/edytor-banku.conf"))));
    // A folder that is no longer a bank is not offered again.
    QVERIFY(QDir(b + QStringLiteral("/Zasoby")).removeRecursively());
    QCOMPARE(OstatniBank(), QString());
    QVERIFY(QDir(b).removeRecursively());
    QCOMPARE(OstatniBank(), QString());
}

void TestOknoBanku::recordingFromAFileWaitsAsATake() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    // A second of a loud tone between quiet, as a phone's memo would hold.
    Probki memo(Czestotliwosc / 2, 0);
    // Half a second of silence, one second of tone and half a second of silence make a file of two
    // seconds, of which only the middle is worth keeping.
    for (int i = 0; i < Czestotliwosc; ++i)
        memo << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    memo << Probki(Czestotliwosc / 2, 0);
    const QString plik = tmp.filePath(QStringLiteral("memo.wav"));
    Zapisz(plik, ZapiszWav(memo));
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    Wybierz(okno, QStringLiteral("ko-za"));
    const auto przed = Migawka(k);
    // Two choices in a row: the first click gets a file that does not exist and must report it,
    // the second gets the real one.
    okno.pliki << tmp.filePath(QStringLiteral("brak.m4a")) << plik;
    QTest::mouseClick(Element<QPushButton>(okno, "BWczytaj0"), Qt::LeftButton);
    QTRY_VERIFY2(Stan(okno).contains(QStringLiteral("Nie ma pliku")), qPrintable(Stan(okno)));
    QTest::mouseClick(Element<QPushButton>(okno, "BWczytaj0"), Qt::LeftButton);
    // The file is decoded off the window's thread: the window has answered
    // the click before the take is there.
    QVERIFY2(Stan(okno).contains(QStringLiteral("Wczytywanie nagrania z pliku memo.wav")),
             qPrintable(Stan(okno)));
    auto* zachowaj = Element<QPushButton>(okno, "BZachowaj");
    // The take is not there yet straight after the click, and the wait that follows lets it
    // arrive. Until it is accepted the bank stays untouched, as with a take from the microphone.
    QVERIFY(!zachowaj->isVisible());
    QTRY_VERIFY(zachowaj->isVisible());
    QCOMPARE(Migawka(k), przed);
    QTest::mouseClick(zachowaj, Qt::LeftButton);
    QFile zapisany(k + QStringLiteral("/Zasoby/koza.wav"));
    QVERIFY(zapisany.open(QIODevice::ReadOnly));
    // Reads the saved file back to measure it. The length must lie between 1 and 1.2 seconds: less
    // would mean that tone was cut off, more that the silence of the two-second file was kept.
    const OcenaNagrania o = OcenNagranie(zapisany.readAll());
    QVERIFY(o.grywalne);
    // The second of tone and the take's margins; the quiet around is gone.
    QVERIFY2(o.ramki > Czestotliwosc && o.ramki < Czestotliwosc * 12 / 10,
             qPrintable(QString::number(o.ramki)));
}

void TestOknoBanku::bankGoesIntoOneFileAndComesBack() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za"), QStringLiteral("ba-lon")});
    // Makes the chosen folder non-empty with a file that has nothing to do with the bank and must
    // survive the unpacking.
    Zapisz(tmp.filePath(QStringLiteral("inny/notatka.txt")), "nie ruszać");
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    // The name is given without an ending, so the window has to add ".zip" itself.
    okno.zapisy << tmp.filePath(QStringLiteral("wyslij"));
    QTest::mouseClick(Element<QPushButton>(okno, "BZapiszDoPliku"), Qt::LeftButton);
    const QString zip = tmp.filePath(QStringLiteral("wyslij.zip"));
    QVERIFY2(QFileInfo::exists(zip), qPrintable(Stan(okno)));
    // A folder with something in it gets the bank in a new folder inside.
    okno.pliki << zip;
    okno.katalogi << tmp.filePath(QStringLiteral("inny"));
    QTest::mouseClick(Element<QPushButton>(okno, "BOtworzZPliku"), Qt::LeftButton);
    // The new folder takes its name from the packed file, "wyslij", and the window goes on to open
    // the bank there.
    const QString nowy = tmp.filePath(QStringLiteral("inny/wyslij"));
    QCOMPARE(Element<QLineEdit>(okno, "EKatalog")->text(), QDir::toNativeSeparators(nowy));
    QCOMPARE(Wyrazy(okno), QStringList({QStringLiteral("ba-lon"), QStringLiteral("ko-za")}));
    // Snapshot keys are relative to each bank, so equality means the same files with the same
    // bytes even though the two folders differ.
    QCOMPARE(Migawka(nowy), Migawka(k));
    QCOMPARE(Czytaj(tmp.filePath(QStringLiteral("inny/notatka.txt"))), QByteArray("nie ruszać"));
}

void TestOknoBanku::guidedPassKeepsEachTakeAndStopsAnyTime() {
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    Bank(k, {QStringLiteral("ko-za")});
    // "ko-tek" gets a picture but no recordings. Its syllable "ko" is already there through
    // "ko-za", so three recordings are left to make: the word, "tek" and the word in syllables.
    Zapisz(k + QStringLiteral("/Zasoby/ko-tek.jpg"), Obrazek());
    Probki ton;
    for (int i = 0; i < Czestotliwosc * 20; ++i)
        ton << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    UstawMikrofon(tmp, ton);
    Okno okno;
    okno.OtworzBank(k);
    okno.show();
    QTest::mouseClick(Element<QPushButton>(okno, "BPoKolei"), Qt::LeftButton);
    // The click returns while the guided pass is still open, and the pass is found as a child of
    // the window.
    auto* pass = okno.findChild<UNagrywaniePoKolei*>();
    QVERIFY(pass);
    // Only the word with something missing comes ticked.
    auto* lista = Element<QListWidget>(*pass, "LWWyrazy");
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->findItems(QStringLiteral("ko-tek"), Qt::MatchExactly)[0]->checkState(),
             Qt::Checked);
    QCOMPARE(lista->findItems(QStringLiteral("ko-za"), Qt::MatchExactly)[0]->checkState(),
             Qt::Unchecked);
    QTest::mouseClick(Element<QPushButton>(*pass, "BZacznij"), Qt::LeftButton);
    auto* powiedz = Element<QLabel>(*pass, "LPowiedz");
    auto* miernik = Element<UMiernikPoziomu>(*pass, "UMiernikPoKolei");
    // Starts a recording and returns while it is still running, so the caller decides how it ends:
    // by the same button or by closing the pass.
    const auto mow = [&] {
        QTest::mouseClick(Element<QPushButton>(*pass, "BNagrajPoKolei"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(miernik->poziom() > 0.49, 20000);
    };
    QCOMPARE(powiedz->text(), QStringLiteral("„kotek”"));
    mow();
    QTest::mouseClick(Element<QPushButton>(*pass, "BNagrajPoKolei"), Qt::LeftButton);
    // Checked before moving on: in the guided pass a take is written as soon as it is stopped,
    // with no separate approval as in the main window.
    QVERIFY(OcenNagranie(Czytaj(k + QStringLiteral("/Zasoby/kotek.wav"))).grywalne);
    QTest::mouseClick(Element<QPushButton>(*pass, "BDalej"), Qt::LeftButton);
    // "ko" is there for "koza": the next is "tek", left out here.
    QCOMPARE(powiedz->text(), QStringLiteral("„tek”"));
    QTest::mouseClick(Element<QPushButton>(*pass, "BPomin"), Qt::LeftButton);
    QCOMPARE(powiedz->text(), QStringLiteral("„ko – tek”"));
    // Stopped while speaking: what was said is kept.
    mow();
    QTest::mouseClick(Element<QPushButton>(*pass, "BZakoncz"), Qt::LeftButton);
    // The pass is gone once its window has ended, so the pointers into it must not be used after
    // this. Only the files and the main window are looked at from here.
    QTRY_VERIFY(!okno.findChild<UNagrywaniePoKolei*>());
    QVERIFY(OcenNagranie(Czytaj(k + QStringLiteral("/Sylabizacja/ko-tek.wav"))).grywalne);
    // A skipped recording leaves no file, so the two counted in the status are "kotek" and the
    // word in syllables.
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Sylaby/tek.wav")));
    QVERIFY2(Stan(okno).contains(QStringLiteral("zapisano nagrań: 2")), qPrintable(Stan(okno)));
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestOknoBanku)
#include "test_oknobanku.moc"
