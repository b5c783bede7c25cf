// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/directoryedit.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/picturebox.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uoprogramie.h"
#include "ui_uparametry.h"
#include "uoperacje.h"
#include "uoprogramie.h"
#include "uparametry.h"
#include "ustawienia.h"

#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

namespace {

// Tests compare this text whole, so it must match the program's message to the character, the
// blank before the exclamation mark included.
const QString BrakObrazkow =
    QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");

} // namespace

// The settings window with its folder choice, and the About window.
class TestOkna : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function, and for a function with a
    // _data partner around every data row. No row therefore sees settings, messages or windows
    // left by another.
    void init();
    void cleanup();
    void placedAtEveryOpening_data();
    void placedAtEveryOpening();

    void goodFolderAfterBadOne();
    void closedAfterFolderWithoutPictures();
    void folderTypedKeyByKey_data();
    void folderTypedKeyByKey();
    void defaultsWithDefaultFolderInField();
    void alphabeticalOrderStartsAtFirstPicture();
    void defaultsRestoreOnlyTheirControls();
    void sampleFollowsEveryChoice();
    void mainWindowFollowsTheValue_data();
    void mainWindowFollowsTheValue();
    void longRowKeptOnScreen();
    void fontStandIns();

    void aboutTextSameAfterTwoOpenings();
    void aboutNamesTheInstalledManual();
    void browserArguments_data();
    void browserArguments();
    void pictureOpensBrowser_data();
    void pictureOpensBrowser();

private:
    // The path is relative to the root of the session's bank.
    void chooseFolder(const QString& relativePath);
    // The texts pile up from init on and are never cleared here, so a test checks the total so
    // far: a size that stays at 2 proves that the last action said nothing.
    QStringList messages() const { return m_session->platform.messages.texts(); }

    // Owns the running program and its recording platform. It is dereferenced without a check, so
    // helpers and tests may use it only between init and cleanup.
    std::unique_ptr<Session> m_session;
};

// Builds the picture bank that the tests' numbers rest on: two pictures in the default folder,
// three well-named ones in "dobre", two in "zle" and none in "puste". Adding a picture here
// changes the counts expected further down.
void TestOkna::init() {
    m_session = std::make_unique<Session>(QStringList{"po-dusz-ka.jpg", "ko-ło.jpg"});
    auto& bank = m_session->bank;
    for (const char* folder : {"dobre", "zle", "puste"})
        bank.addFolder(QString::fromLatin1(folder));
    // Hyphens split a name into syllables and do not show in the word, so ja-bł-ko.jpg gives
    // "jabłko". The two hyphens in a row make po--ka.jpg the name that the check must refuse. The
    // names hold Polish letters, hence fromUtf8.
    for (const char* p : {"dobre/sowa.jpg", "dobre/ja-bł-ko.jpg", "dobre/ba-nan.jpg", "zle/kot.jpg",
                          "zle/po--ka.jpg"})
        bank.addPicture(QString::fromUtf8(p));
    // A failed check in init makes Qt Test skip the test function, so no test runs against windows
    // that did not start.
    QVERIFY(m_session->start());
    FOperacje->Timer1Timer(); // the start-up lock is over
}

void TestOkna::cleanup() {
    m_session.reset();
}

// Sets the whole path in one go, unlike typing. The tests read the list, the count and the
// messages straight after this call, so the field's change must be handled before setText returns.
// It also works while the settings window is closed.
void TestOkna::chooseFolder(const QString& relativePath) {
    FParametry->ui().DEKatalog->setText(
        QDir::toNativeSeparators(m_session->bank.path() + u'/' + relativePath));
}

void TestOkna::placedAtEveryOpening_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("settings") << false;
    QTest::newRow("about") << true;
}

// Each opening must put the window 10 pixels right of and below the main window's present place,
// so (300, 140) gives (310, 150). Going through three places with one window catches a position
// that is worked out at the first opening only.
void TestOkna::placedAtEveryOpening() {
    QFETCH(bool, about);
    // The two windows have different classes, and the conditional needs one common type; casting
    // one branch lets the other convert to QDialog* by itself.
    QDialog* okno = about ? static_cast<QDialog*>(FOprogramie) : FParametry;
    for (const QPoint glowne : {QPoint(100, 50), QPoint(300, 140), QPoint(0, 0)}) {
        FOperacje->move(glowne);
        okno->show();
        QCOMPARE(okno->pos(), glowne + QPoint(10, 10));
        okno->close();
    }
}

// A folder with a bad name is listed and can be browsed, but OK refuses it and keeps the window
// open. Choosing a good folder afterwards must clear both the verdict and the remembered name.
void TestOkna::goodFolderAfterBadOne() {
    auto& u = FParametry->ui();
    FParametry->show();
    chooseFolder(QStringLiteral("zle"));
    QVERIFY(!FParametry->nazwyPoprawne());
    QCOMPARE(FParametry->blednaNazwa(), QStringLiteral("po--ka.jpg"));
    // The list is not filtered: the 2 counts po--ka.jpg along with kot.jpg.
    QCOMPARE(FOperacje->ui().LLiczba->text(), QStringLiteral("Liczba wyrazów : 2"));
    QVERIFY(FOperacje->ui().BDalej->isEnabled()); // a bad name leaves the buttons on
    u.BOK->performClick();
    QCOMPARE(messages().size(), 2); // the name check's message, then OK's
    QCOMPARE(messages().last(),
             QStringLiteral("Wykryto błędną nazwę obrazka w wybranym katalogu.\r\n        "
                            "po--ka.jpg\r\nPopraw lub wybierz inny katalog !"));
    QVERIFY(m_session->platform.messages.shown.last().standardError);
    QVERIFY(FParametry->isVisible());

    chooseFolder(QStringLiteral("dobre"));
    QVERIFY(FParametry->nazwyPoprawne());
    QCOMPARE(FParametry->blednaNazwa(), QString());
    u.BOK->performClick();
    // Still the two messages from the bad folder: neither the good folder nor OK added one.
    QCOMPARE(messages().size(), 2);
    QVERIFY(!FParametry->isVisible());
    // The field holds the path without a closing separator, while the folder taken over at OK ends
    // with one.
    QCOMPARE(FOperacje->katalogZasobow(),
             QDir::toNativeSeparators(m_session->bank.path() + QStringLiteral("/dobre/")));
    // The order is not set to alphabetical here, so each of the folder's three words is accepted.
    QVERIFY((QStringList{"banan", "jabłko", "sowa"}).contains(FOperacje->ui().PNazwa->caption()));
}

void TestOkna::closedAfterFolderWithoutPictures() {
    auto& o = FOperacje->ui();
    const QString slowo = o.PNazwa->caption();
    // Reads the four controls anew at every call, so the same lambda serves before and after the
    // defaults are restored. The results are compared with QList<bool>(4, value), a list of four
    // equal entries.
    const auto nawigacja = [&o] {
        return QList<bool>{o.BDalej->isEnabled(), o.BWstecz->isEnabled(), o.BGrajAgain->isEnabled(),
                           o.FileListBox1->isEnabled()};
    };
    FParametry->show();
    chooseFolder(QStringLiteral("puste"));
    QCOMPARE(messages(), QStringList{BrakObrazkow});
    QCOMPARE(FParametry->liczbaObrazkow(), 0);
    QCOMPARE(o.LLiczba->text(), QStringLiteral("Liczba wyrazów : 0"));
    FParametry->ui().BOK->performClick(); // told again, and the window stays
    QCOMPARE(messages(), (QStringList{BrakObrazkow, BrakObrazkow}));
    QVERIFY(FParametry->isVisible());

    // Closing this way leaves the empty folder in force, so the main window must keep its
    // navigation off instead of stepping through an empty list.
    FParametry->close(); // the close button checks nothing
    QCOMPARE(messages().size(), 2);
    QCOMPARE(nawigacja(), QList<bool>(4, false));
    QCOMPARE(o.PNazwa->caption(), slowo); // the old word stays on screen

    FParametry->show();
    FParametry->ui().BDomyslne->performClick();
    QCOMPARE(nawigacja(), QList<bool>(4, true));
    // The default folder is the bank's root, and its 2 pictures are the ones given to the session
    // in init; those in the subfolders do not count.
    QCOMPARE(o.FileListBox1->liczba(), 2);
}

// The rows cross a kind of folder with a way to end the typing. "nie-ma" is never created, and a
// missing folder must behave like an empty one: 0 pictures and the same message.
void TestOkna::folderTypedKeyByKey_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("end"); // "pause", "Escape" or "OK"
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("message"); // "" none, "*" the bad-name check's own
    QTest::addColumn<bool>("open");
    QTest::newRow("no pictures, pause") << "puste"
                                        << "pause" << 0 << BrakObrazkow << true;
    QTest::newRow("no pictures, Escape") << "puste"
                                         << "Escape" << 0 << "" << false;
    QTest::newRow("no pictures, OK") << "puste"
                                     << "OK" << 0 << BrakObrazkow << true;
    QTest::newRow("no folder, pause") << "nie-ma"
                                      << "pause" << 0 << BrakObrazkow << true;
    QTest::newRow("bad name, pause") << "zle"
                                     << "pause" << 2 << "*" << true;
    QTest::newRow("good, pause") << "dobre"
                                 << "pause" << 3 << "" << true;
    QTest::newRow("good, OK") << "dobre"
                              << "OK" << 3 << "" << false;
}

// A path typed key by key: the list follows every key, the message comes
// once, when the typing stops or at OK, and Escape closes like the close button.
void TestOkna::folderTypedKeyByKey() {
    // The names in QFETCH must match the column titles of the _data function, and so must the
    // types; a mismatch shows only at run time.
    QFETCH(QString, folder);
    QFETCH(QString, end);
    QFETCH(int, pictures);
    QFETCH(QString, message);
    QFETCH(bool, open);
    auto& o = FOperacje->ui();
    FParametry->show();
    // The folder field is a compound widget, so the keys must go to its inner line edit, found by
    // object name. The check below stops the test before a null pointer gets key events.
    auto* edit = FParametry->ui().DEKatalog->findChild<QLineEdit*>(QStringLiteral("edit"));
    QVERIFY(edit);
    // Select all and delete first, or the typed path would be added to the one already in the
    // field.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QDir::toNativeSeparators(m_session->bank.path() + u'/' + folder));
    QCOMPARE(FParametry->ui().DEKatalog->text(),
             QDir::toNativeSeparators(m_session->bank.path() + u'/' + folder));
    // This must come straight after the last key: once the events run for the length of the pause,
    // the delayed check could speak and the list would no longer be empty.
    QCOMPARE(messages(), QStringList()); // nothing while typing
    QCOMPARE(o.FileListBox1->liczba(), pictures);
    QCOMPARE(o.LLiczba->text(), QStringLiteral("Liczba wyrazów : %1").arg(pictures));
    QCOMPARE(o.BDalej->isEnabled(), pictures > 0);

    // QTRY_VERIFY keeps the event loop running while it waits, which lets the pause end by itself.
    // The other two endings act at once.
    if (end == QLatin1String("pause"))
        QTRY_VERIFY(!FParametry->czekaNaKoniecPisania());
    else if (end == QLatin1String("Escape"))
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        FParametry->ui().BOK->performClick();
    // Escape and OK must also call off the pending check; otherwise its message could come after
    // the window has closed, or a second time after OK.
    QVERIFY(!FParametry->czekaNaKoniecPisania());
    if (message.isEmpty())
        QCOMPARE(messages(), QStringList());
    else if (message == QLatin1String("*"))
        QVERIFY(messages().size() == 1 &&
                messages().first().contains(QStringLiteral("po--ka.jpg")));
    else
        QCOMPARE(messages(), QStringList{message});
    QCOMPARE(FParametry->isVisible(), open);
    QCOMPARE(o.FileListBox1->liczba(), pictures); // closing keeps the list of the field
    // Only an OK that closed the window takes the folder over, so the "no pictures, OK" row, whose
    // window stays open, is left out.
    if (end == QLatin1String("OK") && !open)
        QCOMPARE(FOperacje->katalogZasobow(),
                 QDir::toNativeSeparators(m_session->bank.path() + u'/' + folder + u'/'));
}

void TestOkna::defaultsWithDefaultFolderInField() {
    auto& o = FOperacje->ui();
    FParametry->show();
    const QString slowo = o.PNazwa->caption();
    // The name check walks the list and leaves its last entry selected, here index 1. Selecting 0
    // first makes a check visible: if 0 is still selected after the button, none was run.
    o.FileListBox1->zaznacz(0);
    FParametry->ui().BDomyslne->performClick();
    QVERIFY(!FParametry->katalogZmieniony()); // same text: no change, no check
    QCOMPARE(o.FileListBox1->zaznaczony(), 0);
    QVERIFY(FParametry->isVisible()); // the button does not close the window
    FParametry->ui().BOK->performClick();
    QVERIFY(!FParametry->isVisible());
    QCOMPARE(o.PNazwa->caption(), slowo); // OK without a change presents nothing new
    QVERIFY(messages().isEmpty());
}

// In "dobre" the sorted list is ba-nan, ja-bł-ko, sowa with indexes 0, 1 and 2. After the check
// index 2 is selected, and OK presents the next word, which wraps round to index 0.
void TestOkna::alphabeticalOrderStartsAtFirstPicture() {
    FParametry->ui().RBAlph->setChecked(true);
    FParametry->show();
    chooseFolder(QStringLiteral("dobre"));
    // The name check walked the whole list; the next step wraps to its start.
    QCOMPARE(FOperacje->ui().FileListBox1->zaznaczony(), 2);
    FParametry->ui().BOK->performClick();
    QCOMPARE(FOperacje->ui().FileListBox1->zaznaczony(), 0);
    QCOMPARE(FOperacje->ui().PNazwa->caption(), QStringLiteral("banan"));
}

void TestOkna::defaultsRestoreOnlyTheirControls() {
    auto& u = FParametry->ui();
    auto& o = FOperacje->ui();
    // Every control is moved away from its default first, so that a restored value can be told
    // from one that was never changed.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             u.CBGlos, u.CBWielokrot, u.CBLista, u.CBMoveKursorNaWyraz, u.CBMoveKursorNa1Syl,
             u.CBAnimacja, u.CBSylabuj})
        b->setChecked(false);
    u.CBNoPictures->setChecked(true);
    u.CBNoExpand->setChecked(true);
    u.RBAlph->setChecked(true);
    u.RBGreen->setChecked(true);
    u.RBVerdana->setChecked(true);
    u.RBBig->setChecked(true);
    chooseFolder(QStringLiteral("dobre"));
    // The choices act at once, without OK and with the settings window closed. isHidden tells
    // whether the widget itself was hidden, whatever the state of its parents, which isVisible
    // would mix in.
    QVERIFY(o.BGrajAgain->isHidden() && o.FileListBox1->isHidden() && o.Image1->isHidden());

    u.BDomyslne->performClick();
    QVERIFY(u.CBGlos->isChecked() && u.CBWielokrot->isChecked() && u.CBLista->isChecked());
    QVERIFY(!u.CBNoPictures->isChecked());
    QVERIFY(!o.BGrajAgain->isHidden() && !o.FileListBox1->isHidden() && !o.LLiczba->isHidden() &&
            !o.Image1->isHidden());
    // The bank keeps its path with forward slashes and a closing one, while the default folder
    // comes in native form without it, so both are brought to one form.
    QCOMPARE(FOperacje->bank().katalogObrazkow(),
             QDir::fromNativeSeparators(TFParametry::DomyslnyKatalog()) + u'/');
    QVERIFY(u.RBMaroon->isChecked() && u.RBDefault->isChecked() && u.RBMedium->isChecked());
    QCOMPARE(o.PNazwa->font().family(), QStringLiteral("default"));
    QCOMPARE(o.PNazwa->font().pointSize(), 34);
    QCOMPARE(o.PNazwa->fontColor(), QColor(128, 0, 0));
    // Left as they were.
    QVERIFY(u.CBNoExpand->isChecked() && u.RBAlph->isChecked());
    QVERIFY(!u.CBMoveKursorNaWyraz->isChecked() && !u.CBMoveKursorNa1Syl->isChecked() &&
            !u.CBAnimacja->isChecked() && !u.CBSylabuj->isChecked());
    QVERIFY(o.BAnimacja->isHidden() && o.BSylabuj->isHidden());
}

// The sample in the settings window must have the same font family, size and colour as the word in
// the main window after every single choice, not just at the end.
void TestOkna::sampleFollowsEveryChoice() {
    auto& u = FParametry->ui();
    auto& o = FOperacje->ui();
    const auto sampleMatches = [&] {
        const QFont f = u.LLitera->font();
        return f.family() == o.PNazwa->font().family() &&
               f.pointSize() == o.PNazwa->font().pointSize() &&
               u.LLitera->palette().color(QPalette::WindowText) == o.PNazwa->fontColor();
    };
    QVERIFY(sampleMatches());
    // Colours, fonts and sizes are mixed so that each click changes one property while the other
    // two keep earlier choices; a handler that resets a neighbour would show up. Each group ends
    // on the value that the defaults button sets.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             u.RBBlack, u.RBArial, u.RBBig, u.RBGreen, u.RBArialBlack, u.RBSmall, u.RBRed,
             u.RBCenturyGothic, u.RBMedium, u.RBVerdana, u.RBMaroon, u.RBDefault}) {
        b->click();
        // The object name in the failure text tells which button of the twelve broke the match.
        QVERIFY2(sampleMatches(), qPrintable(b->objectName()));
    }
    QCOMPARE(u.LLitera->text(), QStringLiteral("jabłko"));
}

void TestOkna::mainWindowFollowsTheValue_data() {
    QTest::addColumn<bool>("settingsWindowListens");
    QTest::newRow("settings window follows too") << true;
    QTest::newRow("settings window deaf") << false;
}

// A change of the settings value made elsewhere: the main window shows and
// uses the new value, also when the settings window's controls never hear of
// it, and the controls follow when they listen.
void TestOkna::mainWindowFollowsTheValue() {
    QFETCH(bool, settingsWindowListens);
    UstawieniaProgramu& ustawienia = m_session->program->ustawienia();
    // With null for signal and method, disconnect removes every connection from the settings
    // object to this window. It returns false when there was none, so the check also proves that
    // the window had been listening.
    if (!settingsWindowListens)
        QVERIFY(disconnect(&ustawienia, nullptr, FParametry, nullptr));
    // Recordings for both words in the bank, so that the silence checked below comes from the
    // sound setting and not from a missing file.
    for (const char* nagranie : {"Zasoby/koło.wav", "Zasoby/poduszka.wav"})
        m_session->bank.addFile(QString::fromUtf8(nagranie), "RIFF");
    auto& o = FOperacje->ui();
    auto& u = FParametry->ui();
    // One step forward gives the later step back somewhere to go. The timer handlers are called
    // directly, which ends the lock after the step without waiting for real time.
    FOperacje->BDalejClick();
    FOperacje->Timer1Timer();
    FOperacje->TimerOpozniaczTimer();

    // Each of the eleven fields gets the opposite of what its control shows at the start, so the
    // two lists expected at the end differ in every place.
    ustawienia.zmien([](Ustawienia& w) {
        w.glos = false;
        w.wielokrot = false;
        w.lista = false;
        w.bezObrazkow = true;
        w.animacja = false;
        w.sylabuj = false;
        w.bezRozsuwania = true;
        w.kolejnosc = Ustawienia::Kolejnosc::Alfabetycznie;
        w.kolor = Ustawienia::Kolor::Zielony;
        w.czcionka = Ustawienia::Czcionka::Verdana;
        w.wielkosc = Ustawienia::Wielkosc::Duze;
    });
    for (QWidget* w : std::initializer_list<QWidget*>{o.BGrajAgain, o.FileListBox1, o.LLiczba,
                                                      o.Image1, o.BAnimacja, o.BSylabuj})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(o.PNazwa->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(o.PNazwa->font().pointSize(), 44);
    // The syllable labels must follow together with the whole word, so one of them is checked
    // beside it.
    QCOMPARE(o.P01->font().pointSize(), 44);
    QCOMPARE(o.PNazwa->fontColor(), QColor(0, 128, 0));
    QCOMPARE(o.P01->fontColor(), QColor(0, 128, 0));
    QCOMPARE(o.P01->onMouseDown.name(), QStringLiteral("SylabaMouseDown"));

    // Alphabetical order: a step back leaves the way back open, and nothing
    // is spoken or locked when the word comes.
    FOperacje->BWsteczClick();
    QVERIFY(FOperacje->moznaWstecz());
    QVERIFY(o.BDalej->isEnabled());
    QVERIFY(!FOperacje->timer("Timer1").enabled());
    QVERIFY(!FOperacje->timer("TimerOpozniacz").enabled());

    // The order here is the order of both expected lists below; a control added here needs an
    // entry in each of them.
    const QList<bool> kontrolki{
        u.CBGlos->isChecked(),       u.CBWielokrot->isChecked(), u.CBLista->isChecked(),
        u.CBNoPictures->isChecked(), u.CBAnimacja->isChecked(),  u.CBSylabuj->isChecked(),
        u.CBNoExpand->isChecked(),   u.RBAlph->isChecked(),      u.RBGreen->isChecked(),
        u.RBVerdana->isChecked(),    u.RBBig->isChecked()};
    if (settingsWindowListens) {
        QCOMPARE(kontrolki, (QList<bool>{false, false, false, true, false, false, true, true, true,
                                         true, true}));
        QCOMPARE(u.LLitera->font().pointSize(), 44);
        QCOMPARE(u.LLitera->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    } else {
        // The controls still show the starting values although the main window has changed, which
        // proves that the main window takes the settings from the value and not from these
        // controls.
        QCOMPARE(kontrolki, (QList<bool>{true, true, true, false, true, true, false, false, false,
                                         false, false}));
    }
}

void TestOkna::longRowKeptOnScreen() {
    // A word whose row at the big size would start left of the window's edge.
    const QString nazwa = QStringLiteral("wół-wół-wół-wół-wół-wół-wół-wół-wół-wół.jpg");
    m_session->bank.addFolder(QStringLiteral("dlugie"));
    m_session->bank.addPicture(QStringLiteral("dlugie/") + nazwa);
    chooseFolder(QStringLiteral("dlugie"));
    FOperacje->PrzygotujNowyWyraz();
    QVERIFY(selectPicture(nazwa));
    FOperacje->WyswietlajObrazek(nazwa);
    auto& o = FOperacje->ui();
    FParametry->ui().RBBig->click();
    // The left edge that would centre the row under the word. With a word at 300 that is 400 wide
    // and a row of 1000, it is 300 - (1000 - 400) / 2 = 0.
    const int wyliczony = o.PNazwa->x() - (o.PWidok->width() - o.PNazwa->width()) / 2;
    // Makes sure that the word is long enough to bring the case about. With narrower fonts the row
    // might fit, and the check for 10 below would fail without telling why.
    QVERIFY2(wyliczony < 5, qPrintable(QString::number(wyliczony)));
    // A computed edge below 5 is replaced by 10, so the start of the row stays in view.
    QCOMPARE(o.PWidok->x(), 10);
    FParametry->ui().RBSmall->click(); // a row that fits is centred under the word
    QCOMPARE(o.PWidok->x(), o.PNazwa->x() - (o.PWidok->width() - o.PNazwa->width()) / 2);
    QVERIFY(o.PWidok->x() >= 5);
}

void TestOkna::fontStandIns() {
    const struct {
        const char* nazwa;
        const char* zastepstwo;
    } czcionki[] = {{"Arial", "Liberation Sans"},
                    {"Arial Black", "Lato Black"},
                    {"Century Gothic", "URW Gothic"},
                    {"Verdana", "DejaVu Sans"}};
    for (const auto& c : czcionki) {
        QFont f(QString::fromLatin1(c.nazwa));
        f.setBold(true);
        // QFontInfo describes the font that was found, while QFont would just repeat the requested
        // name. startsWith allows for a longer family name.
        QVERIFY2(QFontInfo(f).family().startsWith(QString::fromLatin1(c.zastepstwo)),
                 qPrintable(QFontInfo(f).family()));
    }
}

void TestOkna::aboutTextSameAfterTwoOpenings() {
    QPlainTextEdit* memo = FOprogramie->ui().Memo1;
    const QStringList wiersze = memo->toPlainText().split(u'\n');
    // The text ends with a line break, so split yields 22 lines and an empty last one.
    QCOMPARE(wiersze.size(), 23);
    QCOMPARE(wiersze.first(), QStringLiteral("TessviaPlus - wersja 1.0 - nauka czytania sylabami"));
    QVERIFY(wiersze[10].endsWith(TFOprogramie::AdresWitryny()));
    QCOMPARE(wiersze.last(), QString());
    // Opening twice catches a window that adds its text again at each showing instead of having it
    // filled once.
    for (int i = 0; i < 2; ++i) {
        FOprogramie->show();
        FOprogramie->close();
    }
    QCOMPARE(memo->toPlainText().split(u'\n'), wiersze);
}

void TestOkna::aboutNamesTheInstalledManual() {
    // The program has no web site: its address is the folder of the manual
    // installed beside it, its page the manual itself, the picture service
    // the project of the font the demo bank's pictures are drawn with.
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/doc/mirovalplus"));
    // cleanPath resolves the ".." in the text alone, so a program in /opt/x/bin gives
    // /opt/x/share/doc/mirovalplus, whether or not that folder exists.
    QCOMPARE(TFOprogramie::AdresWitryny(), folder);
    QCOMPARE(TFOprogramie::AdresStrony(),
             QStringLiteral("file://") + folder + QStringLiteral("/mirovalplus.html"));
    QCOMPARE(TFOprogramie::NazwaSerwisuZdjec(),
             QStringLiteral("github.com/googlefonts/noto-emoji"));
    const QStringList wiersze = FOprogramie->ui().Memo1->toPlainText().split(u'\n');
    QCOMPARE(wiersze[10], QStringLiteral("Baza danych programu dołączona do wersji dystrybucyjnej "
                                         "umieszczonej na stronie ") +
                              folder);
    // The lines are compared as they stand in the memo, broken by hand, so the blank at the end
    // belongs to the expected text.
    QCOMPARE(wiersze[12], QStringLiteral("przez Autora we własnym zakresie lub pochodzi z serwisu "
                                         "github.com/googlefonts/noto-emoji, skąd zostały "
                                         "pozyskane za zgodą ich "));
    QCOMPARE(FOprogramie->ui().LWebLink1->text(), folder);
    // The page is there in the build that makes the package.
#ifndef MIROVAL_BEZ_PODRECZNIKA
    QFile strona(folder + QStringLiteral("/mirovalplus.html"));
    // Where MIROVAL_BEZ_PODRECZNIKA is not defined, a manual that is not in its place fails the
    // test; with it defined, only the addresses are compared.
    QVERIFY(strona.open(QIODevice::ReadOnly));
    QVERIFY(strona.readAll().contains("reading tutor for children"));
#endif
}

void TestOkna::browserArguments_data() {
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QStringList>("argumenty");
    // An address with a blank and quotes stays one argument.
    const QString a = QStringLiteral("https://x.pl/a b?\"c\"");
    QTest::newRow("system launcher")
        << "url.dll,FileProtocolHandler %s" << QStringList{"url.dll,FileProtocolHandler", a};
    QTest::newRow("quoted address") << "\"%s\"" << QStringList{a};
    // Only the first place takes the address; the second %s is passed on as it is.
    QTest::newRow("two places") << "\"%s\" --x %s" << QStringList{a, "--x", "%s"};
    // The blank inside the address does not split this argument although the template has no
    // quotes, so the template must be cut into words before the address is put in.
    QTest::newRow("inside a word") << "--url=%s" << QStringList{"--url=" + a};
    // Without a place for it the address goes in front of the template's own words, not after
    // them.
    QTest::newRow("no place") << "--new-window" << QStringList{a, "--new-window"};
}

void TestOkna::browserArguments() {
    QFETCH(QString, szablon);
    QFETCH(QStringList, argumenty);
    // The address must stay the same as the one from which the data rows build their expected
    // lists.
    QCOMPARE(TFOprogramie::ArgumentyPrzegladarki(szablon, QStringLiteral("https://x.pl/a b?\"c\"")),
             argumenty);
}

void TestOkna::pictureOpensBrowser_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure");
    QTest::newRow("browser found") << "/usr/bin/xdg-open"
                                   << "";
    // The empty path plays the case where no browser was found; the start is still tried and
    // reports the failure.
    QTest::newRow("no browser") << ""
                                << "No program defined";
}

void TestOkna::pictureOpensBrowser() {
    QFETCH(QString, program);
    QFETCH(QString, failure);
    RecordingBrowser& browser = m_session->platform.browser;
    // Both the browser to be found and its failure must be set before the click, because the click
    // looks up and starts the browser at once.
    browser.found = {program, QStringLiteral("\"%s\"")};
    browser.failure = failure;
    FOprogramie->show();
    const QString log = QStringLiteral("Path=") + program + QStringLiteral(" Params=\"%s\"");
    // Must be announced before the click, and the test fails if the line never comes, so this also
    // checks the log. The log shows the template with %s still unfilled.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QTest::mouseClick(FOprogramie->ui().Image1, Qt::LeftButton);

    QCOMPARE(browser.starts.size(), 1);
    QCOMPARE(browser.starts[0].program, program);
    // The quotes of the template are gone and the address is filled in: one argument, ready for
    // the program.
    QCOMPARE(browser.starts[0].arguments, QStringList{TFOprogramie::AdresStrony()});
    // A failure goes to the standard error box; the window stays usable.
    QCOMPARE(messages(), failure.isEmpty() ? QStringList() : QStringList{failure});
    QVERIFY(FOprogramie->isVisible());
    FOprogramie->ui().Button1->performClick();
    QVERIFY(!FOprogramie->isVisible());
}

// Makes the main function, which creates the application object and runs the private slots. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestOkna)
#include "test_okna.moc"
