// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "odpowiedz.h"
#include "support.h"
#include "ui_upostepy.h"
#include "upostepy.h"
#include "zagadki/rekord.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <cstdlib>
#include <sys/mount.h>
#include <unistd.h>

using namespace zagadki;

namespace {

// The view, its save dialog answered through the test's platform.
using Postepy = TFPostepy;

// Stores one answer at a chosen time. With no choice given, a right answer counts as having chosen
// the word itself and a wrong one leaves the choice empty. A failed save marks the test as failed
// but returns from this helper only.
void Zapisz(Rekord& r, const QString& dziecko, const QString& bank, const QString& wyraz,
            bool dobrze, int proba, const QDateTime& kiedy, Zagadka z = Zagadka::KtoryObrazek,
            const QString& wybrane = {}) {
    Odpowiedz o = Odp(wyraz, dobrze, proba, dziecko, z, bank, 800);
    o.kiedy = kiedy;
    o.wybrane = wybrane.isEmpty() && dobrze ? wyraz : wybrane;
    QVERIFY(r.zapisz(o));
}

// Ala: ry-ba missed twice today, then right; kot right today and yesterday;
// pies missed then right two days ago (ry-ba chosen for pies, then pies
// and kot for ry-ba). Ola: one answer.
void Wypelnij(Rekord& r, const QString& bank) {
    // Taken once, so all of today's answers carry the same moment and only the order of saving
    // tells them apart.
    const QDateTime teraz = QDateTime::currentDateTime();
    Zapisz(r, "Ala", bank, "kot.jpg", true, 1, teraz.addDays(-1));
    Zapisz(r, "Ala", bank, "kot.jpg", true, 1, teraz, Zagadka::KtoryWyraz);
    Zapisz(r, "Ala", bank, "pies.jpg", false, 1, teraz.addDays(-2), Zagadka::KtoryObrazek,
           "ry-ba.jpg");
    Zapisz(r, "Ala", bank, "pies.jpg", true, 2, teraz.addDays(-2));
    Zapisz(r, "Ala", bank, "ry-ba.jpg", false, 1, teraz, Zagadka::KtoryObrazek, "pies.jpg");
    Zapisz(r, "Ala", bank, "ry-ba.jpg", false, 2, teraz, Zagadka::KtoryObrazek, "kot.jpg");
    Zapisz(r, "Ala", bank, "ry-ba.jpg", true, 3, teraz);
    // An answer on another bank: the record then holds eight answers of Ala's, while a view of
    // this bank counts seven.
    Zapisz(r, "Ala", "/inny/bank", "dom.jpg", true, 1, teraz);
    Zapisz(r, "Ola", bank, "dom.jpg", true, 1, teraz);
    // Written through, for another program to read.
    QVERIFY(r.zaczekaj(20000));
}

// The folder's path with every link resolved, by the C library.
QString Rzeczywista(const QString& folder) {
    // realpath() writes into this buffer, which must hold PATH_MAX bytes. The folder has to exist,
    // as a path that cannot be resolved gives an empty string.
    char bufor[PATH_MAX];
    return QString::fromLocal8Bit(::realpath(folder.toLocal8Bit().constData(), bufor));
}

// A record file that opens, of this version, with none of its tables: every
// reading of it fails.
bool RekordBezTabel(const QString& plik) {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    bool ok = false;
    {
        // The inner block ends the life of the connection object and its query before
        // removeDatabase() is called, since Qt requires that no copy is still in use. The name of
        // its own keeps the default connection untouched.
        QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "bez-tabel");
        b.setDatabaseName(plik);
        QSqlQuery q(b);
        // The version number is what makes the file look like a record of the current layout, so
        // that the failure comes from the missing tables and not from opening it.
        ok = b.open() && q.exec("PRAGMA journal_mode=WAL") && q.exec("PRAGMA user_version=2");
        b.close();
    }
    QSqlDatabase::removeDatabase("bez-tabel");
    return ok;
}

QStringList Kolumna(const QAbstractItemModel& m, int k) {
    QStringList wynik;
    for (int w = 0; w < m.rowCount(); ++w)
        wynik << m.index(w, k).data().toString();
    return wynik;
}

// A file that cannot be opened and an empty one both give an empty array, so callers check the
// content and not just the call.
QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Wynik {
    // The tool's own exit code, or -1 when it did not start or finish in time, or -2 when it
    // crashed.
    int kod;
    QString wyjscie;
    QString bledy;
};

// Runs the bank tool to its end with exactly the given environment and collects both outputs
// apart. A tool still running after 60 seconds is killed when the QProcess goes out of scope.
Wynik Narzedzie(const QStringList& argumenty, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestPostepy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsChildHardestFirst();
    void clearAsksFirst();
    void enterClosesAndClearsNothing();
    void reportIsOnePdfPage();
    void reportAndCsvCancelledOrFailed();
    void eachPuzzleAndPairsShown();
    void savedFileOpened();
    void saveFailureSaysWhy_data();
    void saveFailureSaysWhy();
    void csvOfTheChild();
    void commandLine_data();
    void commandLine();
    void commandLineWithoutRecord();
    void unreadableRecordSaid();

private:
    // Stands in for the desktop: it logs the messages and questions shown, and hands out the
    // answers and file names a test has queued. It lives through all the tests.
    TestPlatform m_platform;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the folder, so it is destroyed before the folder that holds its file.
    std::unique_ptr<Rekord> m_rekord;
    QString m_bank;
};

void TestPostepy::init() {
    // The platform object outlives each test, so its logs are emptied here. Otherwise counts such
    // as questions.size() would include those of an earlier test.
    m_platform.messages.shown.clear();
    m_platform.messages.questions.clear();
    m_platform.messages.answers.clear();
    m_platform.messages.asked.clear();
    m_platform.messages.replies.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_bank = m_dir->filePath("bank");
    // The folder has to exist before its path is resolved below.
    QDir().mkpath(m_bank + "/Zasoby");
    // The record names the bank by its folder's real path.
    m_bank = Rzeczywista(m_bank);
    m_rekord = std::make_unique<Rekord>(m_dir->filePath("dane/mirovalplus/postepy.sqlite"));
    QVERIFY(m_rekord->zapisuje());
    QVERIFY(m_rekord->dodajDziecko("Ela")); // a child with no answers yet
    Wypelnij(*m_rekord, m_bank);
}

void TestPostepy::cleanup() {
    // The record goes first, so that its file is closed when the folder is deleted.
    m_rekord.reset();
    m_dir.reset();
}

void TestPostepy::showsChildHardestFirst() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    auto& ui = okno.ui();
    // Ela, Ala and Ola: a child is listed even without an answer.
    QCOMPARE(ui.CBDziecko->count(), 3);
    QCOMPARE(ui.CBDziecko->currentText(), QString("Ala"));
    QVERIFY(ui.LNotatka->isHidden());
    const QAbstractItemModel& m = *ui.TWyrazy->model();
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("Dobrze za 1. razem"));
    // ryba and pies were both missed at the first try and come before kot, which never was. The
    // view drops the ending and the syllable hyphen, so ry-ba.jpg reads ryba. Ala's dom belongs to
    // another bank and is absent.
    QCOMPARE(Kolumna(m, 0), (QStringList{"ryba", "pies", "kot"}));
    QCOMPARE(Kolumna(m, 1), (QStringList{"3", "2", "2"}));
    // Only first tries are counted here. ryba has three tries but one task, and that one was
    // missed: 0 z 1. kot was right at the first try twice: 2 z 2.
    QCOMPARE(Kolumna(m, 2), (QStringList{"0 z 1", "0 z 1", "2 z 2"}));
    QCOMPARE(Kolumna(m, 4), (QStringList{"1", "1", "2"}));
    // One entry for each day, the oldest first: index 29 is today, so index 27 is two days ago.
    QCOMPARE(okno.dni().size(), 30);
    QCOMPARE(okno.dni().last().zadania, 2);           // kot and ry-ba today
    QCOMPARE(okno.dni().last().dobrzeZaPierwszym, 1); // kot
    QCOMPARE(okno.dni()[27].zadania, 1);              // pies, its second try no task

    ui.CBDziecko->setCurrentText("Ola");
    // The model reference taken above is read again, so the view has to refill its one model when
    // the child changes and not put a new one in its place.
    QCOMPARE(Kolumna(m, 0), QStringList{"dom"});
    ui.CBDziecko->setCurrentText("Ela");
    QCOMPARE(m.rowCount(), 0);
    // A child without answers can still have a report made.
    QVERIFY(ui.BRaport->isEnabled());
}

void TestPostepy::clearAsksFirst() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    // The queued false is the user saying no to the question.
    m_platform.messages.answers = {false};
    okno.ui().BWyczysc->click();
    QCOMPARE(m_platform.messages.questions.size(), 1);
    QVERIFY(m_platform.messages.questions[0].text.contains("Ala"));
    QCOMPARE(m_platform.messages.questions[0].caption, QString("Wyczyść postępy"));
    QCOMPARE(okno.ui().TWyrazy->model()->rowCount(), 3);
    // The table shows three words, but the record has all eight answers, those of the other bank
    // included.
    QCOMPARE(m_rekord->odpowiedzi("Ala").size(), 8);

    m_platform.messages.answers = {true};
    okno.ui().BWyczysc->click();
    QCOMPARE(m_platform.messages.questions.size(), 2);
    QCOMPARE(okno.ui().TWyrazy->model()->rowCount(), 0);
    // Clearing takes the child's answers on every bank, the one for dom on the other bank too.
    // Ola's answer stays, and so does Ala's name in the list of children.
    QVERIFY(m_rekord->odpowiedzi("Ala").isEmpty());
    QCOMPARE(m_rekord->odpowiedzi("Ola").size(), 1);
    QCOMPARE(okno.dni().last().zadania, 0);
    QVERIFY(m_rekord->dzieci().contains("Ala"));
}

void TestPostepy::enterClosesAndClearsNothing() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    okno.show();
    // Key presses go to the active window, so the test waits until it is one.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QSignalSpy zamkniete(&okno, &QDialog::rejected);
    // In a dialog, Enter may press a default button. The empty list of questions shows that it is
    // not the clearing one, and the signal shows that the dialog closed.
    QTest::keyClick(&okno, Qt::Key_Return);
    QVERIFY(m_platform.messages.questions.isEmpty());
    QCOMPARE(zamkniete.size(), 1);
    QCOMPARE(m_rekord->odpowiedzi("Ala").size(), 8);
}

void TestPostepy::reportIsOnePdfPage() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    // The queued reply is the path the save dialog will return.
    m_platform.messages.replies = {m_dir->filePath("raport")}; // the extension is added
    okno.ui().BRaport->click();
    QCOMPARE(m_platform.messages.asked.value(0).first, QString("Zapisz raport"));
    QVERIFY(m_platform.messages.asked.value(0).second.endsWith("Postępy - Ala.pdf"));
    const QByteArray pdf = Bajty(m_dir->filePath("raport.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 2000);
    // Counts the page objects by the character that follows the name. The page tree is of the type
    // /Pages, which none of the four forms matches.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") +
                 pdf.count("/Type /Page "),
             1);
    QVERIFY(okno.ui().LStan->text().contains("raport.pdf"));
    QVERIFY(m_platform.messages.shown.isEmpty());

    // The page the PDF gets: the chart's two colours and the words are on it.
    QImage strona(620, 877, QImage::Format_RGB32);
    // The image is 620 by 877, close to the proportions of an A4 page, and white so that whatever
    // is found was drawn by the report.
    strona.fill(Qt::white);
    {
        QPainter p(&strona);
        okno.RysujRaport(p, QRectF(20, 20, 580, 837));
    }
    int zielone = 0, pomaranczowe = 0;
    for (int y = 0; y < strona.height(); ++y)
        for (int x = 0; x < strona.width(); ++x) {
            const QRgb c = strona.pixel(x, y);
            // Each comparison adds 0 or 1. Only exact matches count, so blended edge pixels are
            // left out, and more than 20 of each colour are asked for.
            zielone += c == qRgb(0x2e, 0x9e, 0x4f);
            pomaranczowe += c == qRgb(0xf0, 0x9a, 0x2b);
        }
    QVERIFY2(zielone > 20 && pomaranczowe > 20,
             qPrintable(QString("%1 %2").arg(zielone).arg(pomaranczowe)));
}

void TestPostepy::reportAndCsvCancelledOrFailed() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    // With no reply queued the save dialog counts as cancelled: no message appears, and the status
    // line stays empty.
    m_platform.messages.replies.clear();
    okno.ui().BRaport->click();
    okno.ui().BCsv->click();
    QVERIFY(m_platform.messages.shown.isEmpty());
    QVERIFY(okno.ui().LStan->text().isEmpty());

    m_platform.messages.replies = {m_dir->filePath("nie/ma/takiego/folderu/raport.pdf")};
    okno.ui().BRaport->click();
    m_platform.messages.replies = {m_dir->filePath("nie/ma/takiego/folderu/odpowiedzi.csv")};
    okno.ui().BCsv->click();
    QCOMPARE(m_platform.messages.shown.size(), 2);
    QVERIFY(m_platform.messages.shown[0].text.startsWith("Nie udało się zapisać raportu"));
    QVERIFY(m_platform.messages.shown[1].text.startsWith("Nie udało się zapisać odpowiedzi"));
    // A failed save must not leave a line saying that something was saved.
    QVERIFY(okno.ui().LStan->text().isEmpty());
}

void TestPostepy::eachPuzzleAndPairsShown() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    auto& u = okno.ui();
    // The first puzzle has three first tries, for kot, pies and ry-ba, of which only kot was
    // right: 1 of 3 is 33%. The second try at pies and the later ones at ry-ba start no new task.
    QCOMPARE(u.LZagadki->text().split('\n'),
             (QStringList{"Który obrazek?: 3 zadania, dobrze za 1. razem 1 (33%)",
                          "Ułóż wyraz: jeszcze żadnego zadania",
                          "Który wyraz?: 1 zadanie, dobrze za 1. razem 1 (100%)"}));
    QStringList pary;
    for (int i = 0; i < u.LWMyli->count(); ++i)
        pary << u.LWMyli->item(i)->text();
    // A pair has no direction: ry-ba chosen for pies and pies chosen for ry-ba make 2 for one
    // pair. kot chosen for ry-ba makes 1 for the other.
    QCOMPARE(pary, (QStringList{"pies ↔ ryba: 2 razy", "ryba ↔ kot: 1 raz"}));
    // Another child: her own puzzles, nothing mixed up.
    okno.PokazDziecko("Ola");
    QCOMPARE(u.LWMyli->count(), 0);
    QCOMPARE(u.LMyli->text(), QString("Myli: jeszcze żadnej pary wyrazów"));
    QVERIFY(u.LZagadki->text().startsWith("Który obrazek?: 1 zadanie, dobrze za 1. razem 1"));
}

void TestPostepy::savedFileOpened() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    auto& u = okno.ui();
    QVERIFY(u.BOtworz->isHidden());
    const QString plik = m_dir->filePath("odp.csv");
    m_platform.messages.replies = {plik};
    // init() does not empty this list, so the test does it before counting the starts.
    m_platform.browser.starts.clear();
    u.BCsv->click();
    // Offered in the user's documents folder, never in the bank.
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(m_platform.messages.asked.value(0).second, dokumenty + "/Odpowiedzi - Ala.csv");
    QCOMPARE(u.LStan->text(), "Zapisano odpowiedzi: " + plik);
    QVERIFY(!u.BOtworz->isHidden());
    // Saving only offers to open the file; nothing is started until the button is pressed.
    QVERIFY(m_platform.browser.starts.isEmpty());
    u.BOtworz->click();
    QCOMPARE(m_platform.browser.starts.size(), 1);
    QCOMPARE(m_platform.browser.starts[0].program, QString("xdg-open"));
    // The path is handed over as a single argument, without quotes around it.
    QCOMPARE(m_platform.browser.starts[0].arguments, QStringList{plik});
    // An opener that fails is said so.
    m_platform.browser.failure = "no such program";
    u.BOtworz->click();
    // Reset at once, because the platform object is shared with the tests that follow.
    m_platform.browser.failure.clear();
    QCOMPARE(m_platform.messages.shown.size(), 1);
    QCOMPARE(m_platform.messages.shown[0].text, "Nie udało się otworzyć pliku " + plik + ".");
}

void TestPostepy::saveFailureSaysWhy_data() {
    // This column picks the obstacle to set up, and the next one holds the expected reason, where
    // %1 stands for the folder.
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("powod");
    QTest::newRow("no such folder") << "brak"
                                    << "Nie ma folderu %1.";
    QTest::newRow("a file where the folder is") << "plik"
                                                << "%1 nie jest folderem.";
    QTest::newRow("read-only disk") << "tylko-do-odczytu"
                                    << "Dysk z folderem %1 jest tylko do odczytu.";
    QTest::newRow("full disk") << "pelny"
                               << "Brak miejsca na dysku.";
}

void TestPostepy::saveFailureSaysWhy() {
    QFETCH(QString, jak);
    QFETCH(QString, powod);
    // Separate from the test's usual folder, because a small disk may be mounted over this one and
    // would hide the record.
    QTemporaryDir dir;
    QString folder = dir.filePath("raporty");
    const QByteArray punkt = dir.path().toLocal8Bit();
    bool zamontowany = false;
    // Runs on every way out, the skips and failed checks included. Being declared after the
    // folder, it unmounts before the folder is removed, and MNT_DETACH works even while something
    // there is still open.
    const auto odmontuj = qScopeGuard([&] {
        if (zamontowany)
            ::umount2(punkt.constData(), MNT_DETACH);
    });
    if (jak == "plik") {
        QFile f(folder);
        // An empty file now has the very name the report expects to be a folder.
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (jak != "brak") {
        if (::geteuid() != 0)
            QSKIP("a disk of its own is mounted only by root");
        // Only 64 kB, so that it can be filled in a moment.
        if (::mount("tmpfs", punkt.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no tmpfs can be mounted here");
        zamontowany = true;
        QVERIFY(QDir().mkpath(folder));
        if (jak == "tylko-do-odczytu") {
            // Made read-only by a second mount call, since the folder has to be created while the
            // disk can still be written.
            QCOMPARE(::mount("tmpfs", punkt.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
                     0);
        } else {
            // Every page of the disk taken.
            QFile zapelnij(folder + "/zapelnij");
            // Unbuffered, so that each piece goes straight to the disk and the first one that does
            // not fit shows as a short or failed write, which ends the loop.
            QVERIFY(zapelnij.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray kawalek(512, 'x');
            while (zapelnij.write(kawalek) == kawalek.size()) {
            }
        }
    }
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    for (const char* nazwa : {"raport.pdf", "odpowiedzi.csv"}) {
        m_platform.messages.shown.clear();
        m_platform.messages.replies = {folder + "/" + nazwa};
        if (QByteArray(nazwa).endsWith(".pdf"))
            okno.ui().BRaport->click();
        else
            okno.ui().BCsv->click();
        // On failure the text gives the file name, the size the file reached and the status line,
        // which tell a wrongly reported success from a missing message.
        QVERIFY2(m_platform.messages.shown.size() == 1,
                 qPrintable(QString("%1 %2 %3")
                                .arg(nazwa)
                                .arg(QFileInfo(folder + "/" + nazwa).size())
                                .arg(okno.ui().LStan->text())));
        // The reason for the full disk has no place for the folder, so arg() is used only where %1
        // occurs.
        const QString oczekiwany = powod.contains("%1") ? powod.arg(folder) : powod;
        QVERIFY2(m_platform.messages.shown[0].text.endsWith(oczekiwany + " Wybierz inny folder."),
                 qPrintable(m_platform.messages.shown[0].text));
        // A file that was begun and could not be finished must not stay behind.
        QVERIFY(!QFileInfo::exists(folder + "/" + nazwa));
        QVERIFY(okno.ui().BOtworz->isHidden());
    }
}

void TestPostepy::csvOfTheChild() {
    Postepy okno(m_platform.platform(), *m_rekord, m_bank, "Ala");
    m_platform.messages.replies = {m_dir->filePath("odp.csv")};
    okno.ui().BCsv->click();
    const QByteArray csv = Bajty(m_dir->filePath("odp.csv"));
    // These three bytes are the UTF-8 byte order mark; they are cut off before the text is split
    // into lines.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList wiersze = QString::fromUtf8(csv.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(wiersze.size(), 8); // the header and Ala's seven answers on this bank
    QCOMPARE(wiersze[0], QString("dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy,wybrane"));
    // The rows follow the order of saving and not the time: yesterday's kot comes before pies from
    // two days ago. Unlike the table, the file keeps the word as stored, with hyphen and ending.
    QVERIFY(wiersze[1].startsWith("Ala," + m_bank + ",ktory-obrazek,kot.jpg,1,1,800,"));
    QVERIFY(wiersze[6].startsWith("Ala," + m_bank + ",ktory-obrazek,ry-ba.jpg,0,2,800,"));
    QVERIFY(wiersze[7].startsWith("Ala," + m_bank + ",ktory-obrazek,ry-ba.jpg,1,3,800,"));
}

void TestPostepy::commandLine_data() {
    QTest::addColumn<bool>("ekran");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("kropki");
    QTest::newRow("no display, table") << false << false << false;
    QTest::newRow("no display, csv") << false << true << false;
    QTest::newRow("display, table") << true << false << false;
    QTest::newRow("display, csv, the folder named another way") << true << true << true;
}

void TestPostepy::commandLine() {
    QFETCH(bool, ekran);
    QFETCH(bool, csv);
    QFETCH(bool, kropki);
    // The tool reads the record where the program keeps it.
    m_rekord = std::make_unique<Rekord>(m_dir->filePath("xdg/mirovalplus/postepy.sqlite"));
    // Filling the record also waits until it is written through, which the tool needs because it
    // reads the file from another process.
    Wypelnij(*m_rekord, m_bank);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool looks under this folder for mirovalplus/postepy.sqlite, which is the path the
    // record above was given.
    env.insert("XDG_DATA_HOME", m_dir->filePath("xdg"));
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    // With all three variables gone, the tool has no display to connect to and must still work.
    env.remove("WAYLAND_DISPLAY");
    if (ekran)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    // A path such as bank/Zasoby/../. names the same folder. The tool has to resolve it to the
    // recorded path, or it would find no answers.
    QStringList argumenty{"postepy", kropki ? m_bank + "/Zasoby/../." : m_bank};
    if (csv)
        argumenty << "--csv";
    const Wynik w = Narzedzie(argumenty, env);
    QCOMPARE(w.kod, 0);
    QVERIFY2(w.bledy.isEmpty(), qPrintable(w.bledy));
    // Accepts both line endings, since the CSV lines end with a carriage return and a line feed.
    const QStringList wiersze = w.wyjscie.split(QRegularExpression("\r?\n"));
    if (csv) {
        QCOMPARE(wiersze.value(0),
                 QString("dziecko,bank,zagadka,wyraz,dobrze,proba,czas_ms,kiedy,wybrane"));
        // The end of the last line leaves one empty piece after splitting, so 1 + 8 + 1 makes 10.
        // Ola's answer was saved last and is therefore at index 8.
        QCOMPARE(wiersze.size(), 1 + 8 + 1); // Ala's seven and Ola's one; the last line ends
        QVERIFY(wiersze.value(8).startsWith("Ola," + m_bank + ",ktory-obrazek,dom.jpg,1,1,"));
        return;
    }
    const QString dzis = QDate::currentDate().toString("dd.MM.yyyy");
    QCOMPARE(wiersze.value(0), QString("Dziecko: Ala"));
    QVERIFY(wiersze.value(1).startsWith("Wyraz"));
    QVERIFY(wiersze.value(1).contains("Próby") && wiersze.value(1).endsWith("Pudełko"));
    // The columns in turn: 3 tries, 0 of 1 right at the first try, the day and time of the last
    // answer, and box 1.
    QVERIFY2(QRegularExpression("^ryba +3 +0 z 1 +" + dzis + " \\d\\d:\\d\\d +1$")
                 .match(wiersze.value(2))
                 .hasMatch(),
             qPrintable(w.wyjscie));
    QVERIFY(wiersze.value(3).startsWith("pies "));
    QVERIFY(QRegularExpression("^kot +2 +2 z 2 .* 2$").match(wiersze.value(4)).hasMatch());
    // Each puzzle apart, and the pairs mixed up, most often first.
    QCOMPARE(wiersze.mid(5, 9),
             (QStringList{"", "Każda zagadka osobno:",
                          "  Który obrazek?: 3 zadania, dobrze za 1. razem 1 (33%)",
                          "  Ułóż wyraz: jeszcze żadnego zadania",
                          "  Który wyraz?: 1 zadanie, dobrze za 1. razem 1 (100%)",
                          "Myli:", "  pies ↔ ryba: 2 razy", "  ryba ↔ kot: 1 raz", ""}));
    // Ola's part repeats the layout of Ala's: her name at 14, the column titles at 15, her one
    // word at 16. After a blank, a heading and three puzzles, the line about pairs is at 22.
    QCOMPARE(wiersze.value(14), QString("Dziecko: Ola"));
    QVERIFY(wiersze.value(16).startsWith("dom "));
    QCOMPARE(wiersze.value(22), QString("Myli: jeszcze żadnej pary wyrazów"));
    QVERIFY(!w.wyjscie.contains("Ela"));
}

void TestPostepy::commandLineWithoutRecord() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This folder is never created by the test, so its absence after the run shows that the tool
    // only looks for a record and does not start one.
    env.insert("XDG_DATA_HOME", m_dir->filePath("pusto"));
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    const Wynik w = Narzedzie({"postepy", m_bank}, env);
    QCOMPARE(w.kod, 0);
    QVERIFY(w.wyjscie.startsWith("Nikt jeszcze nie rozwiązywał zagadek"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("pusto")));
    // Not a bank: named, and exit code 1.
    const Wynik zly = Narzedzie({"postepy", m_dir->filePath("nie-ma")}, env);
    QCOMPARE(zly.kod, 1);
    QVERIFY(zly.bledy.contains("nie-ma"));
}

void TestPostepy::unreadableRecordSaid() {
    // The view: the failure is said, not shown as a child without answers.
    const QString plik = m_dir->filePath("xdg/mirovalplus/postepy.sqlite");
    // The file is put where the tool will look, so the same record serves both halves of the test.
    QVERIFY(RekordBezTabel(plik));
    {
        Rekord r(plik);
        Postepy okno(m_platform.platform(), r, m_bank, "Ala");
        auto& u = okno.ui();
        QCOMPARE(u.LNotatka->text(), "Nie można odczytać wyników zagadek z pliku " +
                                         QDir::toNativeSeparators(plik) + ".");
        QVERIFY(!u.LNotatka->isHidden());
        // A plain empty table would read as a child who has not played yet, so the heading has to
        // state the failure too.
        QCOMPARE(u.LWyrazy->text(), QString("Wyrazy: nie można odczytać wyników"));
        // No CSV and no report is made of what could not be read.
        QVERIFY(!okno.ZapiszCsvDo(m_dir->filePath("a.csv")));
        // The refusal comes before the file is created, or cleans up after itself: a false result
        // with a file left over would not do.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("a.csv")));
        QVERIFY(!okno.ZapiszRaport(m_dir->filePath("a.pdf")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("a.pdf")));
    }
    // The command line: said on the error output, with exit code 1.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", m_dir->filePath("xdg"));
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    for (const QStringList& argumenty :
         {QStringList{"postepy", m_bank}, QStringList{"postepy", m_bank, "--csv"}}) {
        const Wynik w = Narzedzie(argumenty, env);
        QCOMPARE(w.kod, 1);
        QVERIFY2(w.bledy.contains("Nie można odczytać wyników zagadek z pliku " + plik),
                 qPrintable(w.bledy));
        // Nothing goes to the standard output, so a caller who redirects the CSV to a file gets no
        // half-made table.
        QCOMPARE(w.wyjscie, QString());
    }
}

QTEST_MAIN(TestPostepy)
#include "test_postepy.moc"
