// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor without its window: the bank check, adding a word, safe
// writes, recording through SDL's capture and the synthesised recordings.

#include "mowa.h"
#include "nagrywanie.h"
#include "plikibanku.h"
#include "skrot.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#ifdef MIROVAL_HEIF
#include <libheif/heif.h>
#endif

// GIO's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

using namespace bank;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// between two reads cannot tell a vanished file from an empty one. Tests that care about presence
// ask QFileInfo::exists or list the folder as well.
QByteArray Czytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The picture is encoded by the bank's own JakoJpeg rather than kept as a fixture file, so it is a
// real picture that the bank check can decode.
QByteArray MalyJpeg() {
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    return JakoJpeg(obraz);
}

// A recording of n samples, each file told apart by its length.
QByteArray Wav(int n) {
    // The samples all hold the same value, so only the length tells two recordings apart: Wav(200)
    // and Wav(201) give different bytes, and a recording swapped with its neighbour shows up in a
    // byte comparison.
    return ZapiszWav(Probki(n, 1000));
}

// A bank with every file of the given pictures' words present.
void KompletnyWyraz(const QString& katalog, const QString& rdzen) {
    // No folder is made first, neither here nor by callers that pass a bare temporary directory,
    // so this relies on Zapisz to create the folders on the way.
    Zapisz(katalog + QStringLiteral("/Zasoby/") + rdzen + QStringLiteral(".jpg"), MalyJpeg());
    // The names come from NagraniaWyrazu, so the fixture follows the same naming rules as the code
    // under test. The silence is not among them: speakMissingFillsExactlyWhatWasMissing still
    // expects it to be written after this helper has run, and a test that wants a fully complete
    // bank has to add PlikCiszy itself.
    for (const Plik& p : NagraniaWyrazu(rdzen))
        Zapisz(katalog + u'/' + p.sciezka, Wav(100));
}

// What one run of the command line left behind. kod is the exit code, or -1 when the run did not
// start or did not end in time, or -2 when it was ended by a signal. wiersze holds standard output
// without its blank lines, and bledy holds standard error untouched, so that line breaks in it can
// be counted.
struct Wynik {
    int kod;
    QStringList wiersze;
    QString bledy;
};

// Runs the editor's command line with no display at all: a command that
// tried to open a window would end in Qt's abort.
Wynik Narzedzie(const QStringList& argumenty, const QProcessEnvironment& srodowisko = {}) {
    QProcess proc;
    // An empty environment stands for the one the tests run in. The display variables are removed
    // after this choice, so a caller that passes its own environment, as the run without espeak-ng
    // does, also gets a run without a display.
    QProcessEnvironment env =
        srodowisko.isEmpty() ? QProcessEnvironment::systemEnvironment() : srodowisko;
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(zmienna));
    proc.setProcessEnvironment(env);
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    // Also false when the program could not be started at all. Leaving the function destroys proc,
    // and with it a child that is still running, so a hung command does not outlive its test.
    if (!proc.waitForFinished(120000))
        return {-1, {}, {}};
    const QString wyjscie = QString::fromUtf8(proc.readAllStandardOutput());
    // An exit code means something only after a normal exit. Turning a crash into -2 keeps it from
    // matching the 0, 1 or 2 that the tests expect.
    return {proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -2,
            wyjscie.split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(proc.readAllStandardError())};
}

// The paths a fill-in printed, without their count "[3/8] ".
QStringList BezLicznika(const QStringList& wiersze) {
    QStringList sciezki;
    // Takes everything after the first space, so "[3/8] Sylaby/ko.wav" gives "Sylaby/ko.wav", and
    // a path that itself holds spaces stays whole. A line without any space would give an empty
    // string.
    for (const QString& w : wiersze)
        sciezki << w.section(u' ', 1);
    return sciezki;
}

// The CRC-32 that each PNG chunk ends with, worked out bit by bit without a table. A decoder may
// refuse a chunk whose checksum does not match, so this has to be exact for the scan row to test
// the picture's size and not its damage.
quint32 Crc(const QByteArray& dane) {
    quint32 crc = 0xffffffffu;
    for (const char b : dane) {
        // The cast matters where char is signed: a byte such as 0x80 would otherwise be widened to
        // 0xffffff80 and disturb the upper 24 bits.
        crc ^= quint8(b);
        // The mask 0u - (crc & 1u) is all ones when the lowest bit is set and zero when it is not,
        // so the polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A grey PNG of the given size, written by hand so that the test never holds
// the decoded picture itself.
QByteArray SzaryPng(quint32 szerokosc, quint32 wysokosc) {
    // Builds one PNG chunk: the length of the data alone, then type and data, then a checksum over
    // type and data but not over the length. QDataStream writes big-endian by default, as PNG
    // requires, and writeRawData is used because streaming a QByteArray with << would put an extra
    // length in front of it.
    const auto kawalek = [](const char* typ, const QByteArray& dane) {
        QByteArray k;
        QDataStream out(&k, QIODevice::WriteOnly);
        out << quint32(dane.size());
        const QByteArray tresc = QByteArray(typ) + dane;
        out.writeRawData(tresc.constData(), int(tresc.size()));
        out << Crc(tresc);
        return k;
    };
    QByteArray naglowek;
    QDataStream out(&naglowek, QIODevice::WriteOnly);
    // The header after the two sizes: 8 bits a sample, colour type 0 for grey, and zeros for the
    // standard compression, the standard filtering and no interlacing. Each must be written as
    // quint8, or the chunk would not have its 13 bytes.
    out << szerokosc << wysokosc << quint8(8) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    // A PNG row is one filter byte followed by the pixels, here one byte each, hence the width
    // plus one. Byte 0 is then set to 0, meaning that the row is stored unfiltered; left at 0x80
    // it would be no valid filter.
    QByteArray wiersz(qsizetype(szerokosc) + 1, char(0x80));
    wiersz[0] = 0;
    QByteArray surowe;
    // For the 4960 by 7016 scan this is 4961 * 7016 = 34,806,376 bytes, reserved at once so that
    // appending the rows does not keep moving a growing buffer.
    surowe.reserve(wiersz.size() * wysokosc);
    for (quint32 y = 0; y < wysokosc; ++y)
        surowe += wiersz;
    const QByteArray zlib = qCompress(surowe, 9).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + kawalek("IHDR", naglowek) + kawalek("IDAT", zlib) +
           kawalek("IEND", {});
}

// The result of save is not looked at: a format for which Qt has no writer leaves the array empty,
// and picturesAreReadOrRefusedClearly skips a row whose data is empty.
QByteArray Zakodowany(const QImage& obraz, const char* format) {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, format);
    return dane;
}

#ifdef MIROVAL_HEIF
// The write callback handed to heif_context_write. cel is the user pointer given there, a
// QByteArray that outlives the call; the bytes are appended, so output delivered in several pieces
// would still be joined in order.
heif_error DoPamieci(heif_context*, const void* dane, size_t rozmiar, void* cel) {
    static_cast<QByteArray*>(cel)->append(static_cast<const char*>(dane), qsizetype(rozmiar));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}
#endif

// The picture as an iPhone saves it, HEIC, encoded by libheif; empty where
// libheif has no encoder.
QByteArray Heic(const QImage& obraz) {
    QByteArray dane;
#ifdef MIROVAL_HEIF
    heif_context* kontekst = heif_context_alloc();
    // Both pointers start as null because the chain of conditions below stops at the first
    // failure. The clean-up at the end tells from them what was really created.
    heif_encoder* koder = nullptr;
    heif_image* obrazHeif = nullptr;
    if (heif_context_get_encoder_for_format(kontekst, heif_compression_HEVC, &koder).code ==
            heif_error_Ok &&
        heif_image_create(obraz.width(), obraz.height(), heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &obrazHeif)
                .code == heif_error_Ok &&
        heif_image_add_plane(obrazHeif, heif_channel_interleaved, obraz.width(), obraz.height(), 8)
                .code == heif_error_Ok) {
        // libheif chooses the distance between two rows itself, and it may be more than width * 3.
        // The rows are therefore copied one by one, each from its own start: 1920 bytes a row for
        // a picture 640 pixels wide, with the padding on either side left alone.
        int krok = 0;
        uint8_t* piksele = heif_image_get_plane(obrazHeif, heif_channel_interleaved, &krok);
        // RGB888 holds red, green and blue as three consecutive bytes, the layout of the
        // interleaved RGB plane, so that a row can be copied with memcpy.
        const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(piksele + qsizetype(y) * krok, rgb.constScanLine(y),
                        size_t(rgb.width()) * 3);
        // The leading 1 is the version of the writer structure, which has the one callback.
        heif_writer pisarz{1, &DoPamieci};
        // A failure may come after part of the output has been appended. Clearing it keeps the
        // promise that the result is either a whole HEIC file or empty.
        if (heif_context_encode_image(kontekst, obrazHeif, koder, nullptr, nullptr).code !=
                heif_error_Ok ||
            heif_context_write(kontekst, &pisarz, &dane).code != heif_error_Ok)
            dane.clear();
    }
    if (obrazHeif)
        heif_image_release(obrazHeif);
    if (koder)
        heif_encoder_release(koder);
    heif_context_free(kontekst);
#else
    Q_UNUSED(obraz);
#endif
    return dane;
}

} // namespace

// The slots ending in _data supply the rows for the slot of the same name. Tests that need a bank
// build their own in a QTemporaryDir, so none depends on files left by another. Some call the bank
// functions directly and some run the built command line through Narzedzie or QProcess; where a
// test does both, it checks that the two agree.
class TestBank : public QObject {
    Q_OBJECT
private slots:
    void checkReportsEachProblemOncePerFile();
    void typedWordFollowsTheProgramsRules_data();
    void typedWordFollowsTheProgramsRules();
    void writesStayInsideTheBank_data();
    void writesStayInsideTheBank();
    void addedWordMakesACompleteBank();
    void speakMissingFillsExactlyWhatWasMissing();
    void namesAreFoundAsTheProgramFindsThem();
    void recordingThroughDiskCaptureIsTrimmed();
    void demoWordListCoversTheAlphabet();
    void commandLineNeedsNoDisplay_data();
    void commandLineNeedsNoDisplay();
    void nameNotInUtf8IsRefusedNotReplaced();
    void capitalisedWordsShareSyllableRecordings();
    void picturesAreReadOrRefusedClearly_data();
    void picturesAreReadOrRefusedClearly();
    void interruptedFillInLeavesNoHalfFile();
    void saveOnAFullDiskIsWholeOrNotThere_data();
    void saveOnAFullDiskIsWholeOrNotThere();
    void synthesisedSpeechEndsWithoutLongSilence();
    void menuEntryStartsTheProgramInTheBank_data();
    void menuEntryStartsTheProgramInTheBank();
};

// Puts faults of many kinds into one bank and compares the whole list of reports, not just the
// presence of each line. A fault reported twice, or a sound file reported by mistake, therefore
// fails the test too.
void TestBank::checkReportsEachProblemOncePerFile() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    KompletnyWyraz(k, QStringLiteral("ko-gut"));
    KompletnyWyraz(k, QStringLiteral("ko-za"));
    // A name against the program's rules, a picture that does not decode,
    // a recording SDL cannot read, a missing recording (shared by two words,
    // reported once), a word whose picture and recordings are named in
    // decomposed letters (which the program finds, so nothing is wrong) with
    // one recording saved again in composed letters, names that differ only
    // in letter case, and no silence.
    Zapisz(k + QStringLiteral("/Zasoby/po--ka.jpg"), MalyJpeg());
    // The word is complete before its picture is spoiled in the next line, so the picture is the
    // only thing to report about it.
    KompletnyWyraz(k, QStringLiteral("lo-dy"));
    Zapisz(k + QStringLiteral("/Zasoby/lo-dy.jpg"), "not a picture");
    Zapisz(k + QStringLiteral("/Zasoby/kogut.wav"), "RIFF but not a wave");
    // Both ko-gut and ko-za need this syllable, yet the expected list holds a single line for it.
    QFile::remove(k + QStringLiteral("/Sylaby/ko.wav"));
    // An "s" followed by a combining acute accent, which looks like "ś" but is another string. The
    // word itself raises no report; only the second copy of its recording, saved below with the
    // composed letter, does.
    const QString nfd = QStringLiteral("mis\u0301");
    Zapisz(k + QStringLiteral("/Zasoby/") + nfd + QStringLiteral(".jpg"), MalyJpeg());
    for (const Plik& p : NagraniaWyrazu(nfd))
        Zapisz(k + u'/' + p.sciezka, Wav(100));
    // The same recording saved again with its letters composed.
    Zapisz(k + QStringLiteral("/Zasoby/miś.wav"), Wav(100));
    // The extension is in capitals, and the name is still judged as a picture's. For this picture
    // and for po--ka.jpg the refused name is the only report: their recordings are not listed as
    // missing.
    Zapisz(k + QStringLiteral("/Zasoby/ko-ta-.JPG"), MalyJpeg());
    // ko-za has already brought Sylaby/za.wav, so the two names now differ only in case. This
    // needs a file system that tells case apart; elsewhere the write would land on the same file.
    Zapisz(k + QStringLiteral("/Sylaby/Za.wav"), Wav(100));
    QFile::remove(k + u'/' + PlikCiszy);
    Zapisz(k + QStringLiteral("/Zasoby/kot.png"),
           Zakodowany(QImage(4, 4, QImage::Format_RGB32), "PNG"));
    Zapisz(k + QStringLiteral("/Zasoby/pies.jpeg"), MalyJpeg());

    const StanBanku stan = Sprawdz(k);
    QStringList wiersze;
    for (const Problem& p : stan.problemy)
        wiersze << p.wiersz();
    QStringList oczekiwane{
        QStringLiteral("Zasoby/") + nfd +
            QStringLiteral(".wav, Zasoby/miś.wav: ta sama nazwa "
                           "zapisana dwa razy, raz z literami jak "
                           "na komputerze Mac; program użyje tylko "
                           "jednego z tych plików, usuń drugi"),
        QStringLiteral("Zasoby/ko-ta-.JPG: program odrzuci tę nazwę i nie uruchomi się z tym "
                       "bankiem: łącznik na końcu"),
        QStringLiteral("Sylaby/Za.wav, Sylaby/za.wav: nazwy różnią się tylko wielkością liter"),
        QStringLiteral("Zasoby/po--ka.jpg: program odrzuci tę nazwę i nie uruchomi się z tym "
                       "bankiem: dwa łączniki obok siebie"),
        QStringLiteral("Zasoby/lo-dy.jpg: obrazek nie daje się odczytać"),
        QStringLiteral("Zasoby/kogut.wav: nagranie, którego program nie odtworzy: to nie jest "
                       "nagranie WAV"),
        QStringLiteral("Zasoby/kot.png: program pokazuje tylko obrazki .jpg, tego nie pokaże; "
                       "dodaj go w edytorze jako nowy wyraz"),
        QStringLiteral("Zasoby/pies.jpeg: program pokazuje tylko obrazki .jpg, tego nie pokaże; "
                       "dodaj go w edytorze jako nowy wyraz"),
        QStringLiteral("Sylaby/ko.wav: brak nagrania sylaby"),
        QStringLiteral("Sylaby/silence.wav: brak ciszy, którą program mówi w miejsce brakującej "
                       "sylaby"),
    };
    // Both lists are sorted, so the test fixes what is reported and not in which order.
    wiersze.sort();
    oczekiwane.sort();
    QCOMPARE(wiersze, oczekiwane);
    // Only absent recordings count as missing. kogut.wav exists but cannot be played, so it is
    // reported above and still left out here, which keeps a fill-in from replacing it.
    QCOMPARE(stan.brakujaceNagrania(), (QStringList{QStringLiteral("Sylaby/ko.wav"), PlikCiszy}));

    // The command prints the same lines and fails; a complete bank passes.
    const Wynik zly = Narzedzie({QStringLiteral("check"), k});
    QCOMPARE(zly.kod, 1);
    // Only the number of lines is compared here, as their text has been checked through the
    // library above.
    QCOMPARE(zly.wiersze.size(), oczekiwane.size());
    QTemporaryDir dobry;
    KompletnyWyraz(dobry.path(), QStringLiteral("ko-za"));
    // Without the silence even a bank with every picture and recording would be reported as
    // incomplete.
    Zapisz(dobry.path() + u'/' + PlikCiszy, ZapiszWav(Cisza(100)));
    const Wynik ok = Narzedzie({QStringLiteral("check"), dobry.path()});
    QCOMPARE(ok.wiersze, QStringList{QStringLiteral("Bank jest kompletny: 1 wyraz, wszystkie "
                                                    "obrazki i nagrania są na miejscu.")});
    QCOMPARE(ok.kod, 0);
}

void TestBank::typedWordFollowsTheProgramsRules_data() {
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("powod"); // "" accepted, otherwise what the reason says
    QTest::newRow("one syllable") << QStringLiteral("miś") << QString();
    QTest::newRow("three") << QStringLiteral("po-dusz-ka") << QString();
    QTest::newRow("a name") << QStringLiteral("Zo-sia") << QString();
    // This row and the next stand on both sides of the limit: ten syllables are accepted, and
    // adding "ka" makes eleven, which are refused with the count in the reason.
    QTest::newRow("ten") << QStringLiteral("a-be-ce-de-e-ef-gie-ha-i-jo") << QString();
    QTest::newRow("eleven") << QStringLiteral("a-be-ce-de-e-ef-gie-ha-i-jo-ka")
                            << QStringLiteral("więcej niż 10 sylab (11)");
    QTest::newRow("leading") << QStringLiteral("-ko-tek") << QStringLiteral("łącznik na początku");
    QTest::newRow("trailing") << QStringLiteral("ko-") << QStringLiteral("łącznik na końcu");
    QTest::newRow("two") << QStringLiteral("po--ka") << QStringLiteral("dwa łączniki obok siebie");
    QTest::newRow("space") << QStringLiteral("po ka") << QStringLiteral("spacja w nazwie");
    QTest::newRow("tab") << QStringLiteral("po\tka") << QStringLiteral("tabulator w nazwie");
    // This character takes two UTF-16 units. The reason has to name it whole, with its one code
    // point, and the test function checks separately that the message holds no lone half.
    QTest::newRow("emoji") << QStringLiteral("ko-t😀") << QStringLiteral("„😀” (U+1F600)");
    QTest::newRow("digit") << QStringLiteral("ko1") << QStringLiteral("„1” (U+0031)");
    QTest::newRow("no vowel") << QStringLiteral("dź-wig")
                              << QStringLiteral("sylaba bez samogłoski: dź");
    QTest::newRow("empty") << QString() << QStringLiteral("po-dusz-ka");
    // A typed word becomes part of a file name, so folder separators, dots and an extension typed
    // along with it all have to be refused.
    for (const char* zly : {"../kot", "ko/t", "kot.jpg", "ko\\t"})
        QTest::newRow(zly) << QString::fromUtf8(zly) << QStringLiteral("w nazwie");
}

void TestBank::typedWordFollowsTheProgramsRules() {
    QFETCH(QString, wpisany);
    QFETCH(QString, powod);
    // Empty means accepted. A refusal is matched by a part of its text, so the wording around the
    // expected reason may change without breaking the rows.
    const QString wynik = OcenWpisanyWyraz(wpisany);
    if (powod.isEmpty())
        QCOMPARE(wynik, QString());
    else
        QVERIFY2(wynik.contains(powod), qPrintable(wynik));
    // Never half of a surrogate pair in what the parent reads.
    QVERIFY(wynik.isValidUtf16());
}

void TestBank::writesStayInsideTheBank_data() {
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<bool>("dozwolona");
    QTest::newRow("picture") << QStringLiteral("Zasoby/kot.jpg") << true;
    QTest::newRow("syllable") << QStringLiteral("Sylaby/ść.wav") << true;
    // Begins with a permitted folder but climbs out of the bank, so checking only the start of the
    // path would let it through.
    QTest::newRow("up") << QStringLiteral("Zasoby/../../kot.wav") << false;
    QTest::newRow("other folder") << QStringLiteral("Inne/kot.wav") << false;
    QTest::newRow("no folder") << QStringLiteral("kot.wav") << false;
    QTest::newRow("hidden") << QStringLiteral("Sylaby/.kot.wav") << false;
    // The folder's name is a permitted one, but in this test it is a symbolic link to a directory
    // outside the bank. The next row does the same with a single file.
    QTest::newRow("linked folder") << QStringLiteral("Sylabizacja/ko-za.wav") << false;
    QTest::newRow("linked file") << QStringLiteral("Zasoby/link.wav") << false;
}

void TestBank::writesStayInsideTheBank() {
    QFETCH(QString, sciezka);
    QFETCH(bool, dozwolona);
    QTemporaryDir tmp, obcy;
    const QString k = tmp.path();
    QDir(k).mkpath(Zasoby);
    QDir(k).mkpath(Sylaby);
    // "Sylabizacja" and one file lead out of the bank.
    QVERIFY(QFile::link(obcy.path(), k + QStringLiteral("/Sylabizacja")));
    // The target does not exist yet, so a write that followed the link would create cel.wav in the
    // other directory, where the listing at the end would show it.
    QVERIFY(QFile::link(obcy.path() + QStringLiteral("/cel.wav"),
                        k + QStringLiteral("/Zasoby/link.wav")));
    // Makes the "picture" row a replacement of an existing file, while the "syllable" row creates
    // a new one.
    Zapisz(k + QStringLiteral("/Zasoby/kot.jpg"), "old");

    QString blad;
    QCOMPARE(ZapiszPlik(k, sciezka, "new", &blad), dozwolona);
    // The return value and the message must agree: a refusal has to give a reason, and a success
    // must leave the text empty.
    QCOMPARE(blad.isEmpty(), dozwolona);
    if (dozwolona)
        QCOMPARE(Czytaj(k + u'/' + sciezka), QByteArray("new"));
    QCOMPARE(QDir(obcy.path()).entryList(QDir::Files), QStringList());
    // The directory above the bank is where "Zasoby/../../kot.wav" leads. It is the system's
    // temporary directory, shared with other programs, so a kot.wav lying there from elsewhere
    // would fail the test as well.
    QCOMPARE(QDir(tmp.path() + QStringLiteral("/..")).entryList({QStringLiteral("kot.wav")}),
             QStringList());
}

void TestBank::addedWordMakesACompleteBank() {
    QTemporaryDir tmp;
    const QString k = tmp.path() + QStringLiteral("/bank");
    // A phone-sized photo with a transparent corner, as a PNG.
    QImage zdjecie(4000, 3000, QImage::Format_ARGB32);
    zdjecie.fill(QColor(30, 120, 200));
    // The corner is transparent black on purpose: simply dropping the transparency would turn it
    // black, so the light pixel checked later proves that it was laid on white. Scaled from 4000
    // to 435 pixels, the 300-pixel corner is still about 32 wide, so the pixel at (5, 5) lies well
    // inside it, clear of the blurred edge.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            zdjecie.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QString plik = tmp.filePath(QStringLiteral("zdjęcie.png"));
    QVERIFY(zdjecie.save(plik, "PNG", 100));

    QVERIFY(UtworzBank(k));
    // Goes through the command line, so the output is checked too: first the path of the picture,
    // then one counted line for each recording made for the word.
    const Wynik dodany = Narzedzie({QStringLiteral("add"), k, plik, QStringLiteral("ża-ba")});
    QCOMPARE(dodany.kod, 0);
    QCOMPARE(dodany.wiersze.value(0), QStringLiteral("Zasoby/ża-ba.jpg"));
    const QStringList zrobione = BezLicznika(dodany.wiersze.mid(1));
    // Compared as sets, because the order in which the recordings are made is not part of what is
    // promised.
    QCOMPARE(
        QSet<QString>(zrobione.begin(), zrobione.end()),
        (QSet<QString>{QStringLiteral("Zasoby/żaba.wav"), QStringLiteral("Sylaby/ża.wav"),
                       QStringLiteral("Sylaby/ba.wav"), QStringLiteral("Sylabizacja/ża-ba.wav")}));

    const QImage zapisany(k + QStringLiteral("/Zasoby/ża-ba.jpg"));
    // The proportions are kept: 435 * 3000 / 4000 = 326.25, saved as 326.
    QCOMPARE(zapisany.size(), QSize(435, 326));
    QCOMPARE(QColor(zapisany.pixel(5, 5)).lightness() > 240, true); // transparent became white
    QCOMPARE(Narzedzie({QStringLiteral("check"), k}).kod, 0);

    // The same word again, in other letter case, is refused; nothing changes.
    const QByteArray przed = Czytaj(k + QStringLiteral("/Zasoby/ża-ba.jpg"));
    QString blad;
    QCOMPARE(DodajWyraz(k, plik, QStringLiteral("Ża-ba"), &blad), QString());
    QVERIFY(!blad.isEmpty());
    QCOMPARE(DodajWyraz(k, plik, QStringLiteral("ża--ba"), &blad), QString());
    QVERIFY(blad.contains(QStringLiteral("dwa łączniki obok siebie")));
    // The same word under another division, in the library and from `add`.
    for (const QString& inny : {QStringLiteral("żab-a"), QStringLiteral("Żaba")}) {
        QCOMPARE(DodajWyraz(k, plik, inny, &blad), QString());
        QVERIFY2(blad.contains(QStringLiteral("ża-ba.jpg")), qPrintable(blad));
        // --whole lets an undivided word past the question of its division, so that "Żaba" is
        // refused here for being in the bank already and not for being undivided. --no-speech
        // keeps the synthesiser out of it.
        const Wynik cli = Narzedzie({QStringLiteral("add"), QStringLiteral("--no-speech"),
                                     QStringLiteral("--whole"), k, plik, inny});
        QCOMPARE(cli.kod, 1);
        QVERIFY2(cli.bledy.contains(QStringLiteral("ża-ba.jpg")), qPrintable(cli.bledy));
    }
    // A word of several syllables typed whole is not added as one tile; the
    // command says how to divide it.
    const Wynik caly = Narzedzie({QStringLiteral("add"), k, plik, QStringLiteral("kotek")});
    QCOMPARE(caly.kod, 1);
    QVERIFY2(caly.bledy.contains(QStringLiteral("ko-tek")), qPrintable(caly.bledy));
    QCOMPARE(Czytaj(k + QStringLiteral("/Zasoby/ża-ba.jpg")), przed);
    QCOMPARE(QDir(k + QStringLiteral("/Zasoby")).count(), 4u); // ., .., picture, word

    // Put there by hand, the word twice is named by the check.
    QVERIFY(QFile::copy(k + QStringLiteral("/Zasoby/ża-ba.jpg"),
                        k + QStringLiteral("/Zasoby/żab-a.jpg")));
    // Gathers only the reports about a word held twice. They must come to a single one that names
    // both pictures, not one for each file.
    QStringList dwaRazy;
    for (const Problem& p : Sprawdz(k).problemy)
        if (p.opis.contains(QStringLiteral("ten sam wyraz")))
            dwaRazy << p.plik;
    QCOMPARE(dwaRazy, QStringList{QStringLiteral("Zasoby/ża-ba.jpg, Zasoby/żab-a.jpg")});
}

void TestBank::speakMissingFillsExactlyWhatWasMissing() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    KompletnyWyraz(k, QStringLiteral("ko-gut"));
    Zapisz(k + QStringLiteral("/Zasoby/ko-za.jpg"), MalyJpeg());
    Zapisz(k + QStringLiteral("/Zasoby/jabł-ko.jpg"), MalyJpeg());
    // One recording of this word is already there, with a length of its own, so the fill-in has to
    // make the others and leave this one as it is.
    Zapisz(k + QStringLiteral("/Sylabizacja/jabł-ko.wav"), Wav(123));
    Zapisz(k + QStringLiteral("/Zasoby/kot.wav"), "broken"); // reported, never replaced
    Zapisz(k + QStringLiteral("/Zasoby/kot.jpg"), MalyJpeg());
    // A recording that cannot be written (a link to nowhere) is reported; the rest are made.
    Zapisz(k + QStringLiteral("/Zasoby/ko-ra.jpg"), MalyJpeg());
    // The link leads to a file that does not exist, so the syllable counts as missing and is
    // tried, but it must not be written through the link. The check for nigdzie.wav further down
    // proves that nothing was.
    QVERIFY(QFile::link(k + QStringLiteral("/nigdzie.wav"), k + QStringLiteral("/Sylaby/ra.wav")));
    // A copy of every file before the run, compared byte for byte afterwards. QDir::Files leaves
    // out the link to nowhere, so Sylaby/ra.wav is not among them.
    QMap<QString, QByteArray> przed;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(k + u'/' + f).entryList(QDir::Files))
            przed[f + u'/' + n] = Czytaj(k + u'/' + f + u'/' + n);

    // Without espeak-ng: one clear message, nothing written.
    QProcessEnvironment bezEspeak = QProcessEnvironment::systemEnvironment();
    // PATH leads to a folder that was never made, so espeak-ng cannot be found even where it is
    // installed.
    bezEspeak.insert(QStringLiteral("PATH"), tmp.filePath(QStringLiteral("pusty")));
    const Wynik bez = Narzedzie({QStringLiteral("speak-missing"), k}, bezEspeak);
    QCOMPARE(bez.kod, 1);
    // Exactly one line break means one message in all, not one for each recording that could not
    // be made.
    QCOMPARE(bez.bledy.count(u'\n'), 1);
    QVERIFY2(bez.bledy.contains(QStringLiteral("espeak-ng")), qPrintable(bez.bledy));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Zasoby/koza.wav")));

    const Wynik wynik = Narzedzie({QStringLiteral("speak-missing"), k});
    QCOMPARE(wynik.kod, 1);
    QVERIFY2(wynik.bledy.contains(QStringLiteral("Sylaby/ra.wav")), qPrintable(wynik.bledy));
    // The count covers everything that is missing, the failed one included: three for ko-za, two
    // for jabł-ko, two for kot, three for ko-ra and the silence make 11. ko.wav is there already,
    // and the broken Zasoby/kot.wav exists, so neither is counted.
    QCOMPARE(wynik.wiersze.last().section(u' ', 0, 0), QStringLiteral("[11/11]"));
    QStringList zapisane = BezLicznika(wynik.wiersze);
    // The recording that failed may be listed as an attempt, so it is taken out before the
    // comparison with what was really written.
    zapisane.removeOne(QStringLiteral("Sylaby/ra.wav"));
    QCOMPARE(
        QSet<QString>(zapisane.begin(), zapisane.end()),
        (QSet<QString>{QStringLiteral("Zasoby/koza.wav"), QStringLiteral("Sylaby/za.wav"),
                       QStringLiteral("Sylabizacja/ko-za.wav"), QStringLiteral("Zasoby/jabłko.wav"),
                       QStringLiteral("Sylaby/jabł.wav"), QStringLiteral("Sylaby/kot.wav"),
                       QStringLiteral("Sylabizacja/kot.wav"), QStringLiteral("Zasoby/kora.wav"),
                       QStringLiteral("Sylabizacja/ko-ra.wav"), PlikCiszy}));
    // Covers the broken recording and the one made by hand: nothing that existed before the run
    // may differ by a byte.
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        QCOMPARE(Czytaj(k + u'/' + it.key()), it.value());
    for (const QString& s : std::as_const(zapisane))
        QVERIFY2(DekodujWav(Czytaj(k + u'/' + s)), qPrintable(s));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/nigdzie.wav")));
    // Only the broken recording and the link are left, and nothing beside the
    // files but the note of whose voice they are.
    const StanBanku stan = Sprawdz(k);
    QStringList problemy;
    for (const Problem& p : stan.problemy)
        problemy << p.plik;
    problemy.sort();
    QCOMPARE(problemy,
             (QStringList{QStringLiteral("Sylaby/ra.wav"), QStringLiteral("Zasoby/kot.wav")}));
    // Hidden entries are listed too, so a temporary file left in the bank's top folder would show.
    // QDir sorts without regard to case by default, which is why glosy.txt comes before the
    // capitalised folders.
    QCOMPARE(QDir(k).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("glosy.txt"), Sylabizacja, Sylaby, Zasoby}));
    // With the link gone the syllable is an ordinary missing file, and the counter starts again
    // from what is missing now, hence one of one.
    QFile::remove(k + QStringLiteral("/Sylaby/ra.wav"));
    QCOMPARE(Narzedzie({QStringLiteral("speak-missing"), k}).wiersze,
             QStringList{QStringLiteral("[1/1] Sylaby/ra.wav")});
}

// Names saved with their letters decomposed (as a Mac saves them) are found
// by the check, the list and the fill-in just as the program finds them: a
// parent's recording is never taken for missing, nothing is written beside
// it, and what is missing is written once, under the composed name.
void TestBank::namesAreFoundAsTheProgramFindsThem() {
    const auto nfd = [](const QString& s) { return s.normalized(QString::NormalizationForm_D); };
    QTemporaryDir tmp;
    const QString k = tmp.path();
    // A picture with composed letters whose recordings were saved decomposed.
    Zapisz(k + QStringLiteral("/Zasoby/źre-bię.jpg"), MalyJpeg());
    // The order matches the one in which the list command prints a word's recordings, since the
    // expected line is made by joining these names. The lengths 200 to 203 tell the four files
    // apart.
    const QStringList rodzica{
        nfd(QStringLiteral("Zasoby/źrebię.wav")), nfd(QStringLiteral("Sylaby/źre.wav")),
        nfd(QStringLiteral("Sylaby/bię.wav")), nfd(QStringLiteral("Sylabizacja/źre-bię.wav"))};
    for (qsizetype i = 0; i < rodzica.size(); ++i)
        Zapisz(k + u'/' + rodzica[i], Wav(200 + int(i)));
    // A picture named decomposed; only its word was recorded, composed, and
    // a capital syllable has its recording in small letters.
    const QString zaba = nfd(QStringLiteral("Ża-ba"));
    Zapisz(k + QStringLiteral("/Zasoby/") + zaba + QStringLiteral(".jpg"), MalyJpeg());
    Zapisz(k + QStringLiteral("/Zasoby/Żaba.wav"), Wav(300));
    // The syllable in the word is "Ża", but its recording is looked for in small letters, so this
    // file must be found and not reported as missing.
    Zapisz(k + QStringLiteral("/Sylaby/ża.wav"), Wav(301));
    Zapisz(k + u'/' + PlikCiszy, Wav(302));
    QMap<QString, QByteArray> przed;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(k + u'/' + f).entryList(QDir::Files))
            przed[f + u'/' + n] = Czytaj(k + u'/' + f + u'/' + n);

    const Wynik sprawdzenie = Narzedzie({QStringLiteral("check"), k});
    QCOMPARE(sprawdzenie.kod, 1);
    QCOMPARE(sprawdzenie.wiersze,
             (QStringList{QStringLiteral("Sylaby/ba.wav: brak nagrania sylaby"),
                          QStringLiteral("Sylabizacja/Ża-ba.wav: brak nagrania wyrazu w "
                                         "sylabach")}));
    const Wynik lista = Narzedzie({QStringLiteral("list"), k});
    QCOMPARE(lista.kod, 0);
    // A file that exists is listed under the name it has on disk, decomposed or not, while a
    // missing one is listed under the composed name it would be given. Only a word that lacks
    // something gets the [niekompletny] mark.
    QCOMPARE(lista.wiersze,
             (QStringList{QStringLiteral("źre-bię: Zasoby/źre-bię.jpg, ") +
                              rodzica.join(QStringLiteral(", ")),
                          zaba + QStringLiteral(" [niekompletny]: Zasoby/") + zaba +
                              QStringLiteral(".jpg, Zasoby/Żaba.wav, Sylaby/ża.wav, Sylaby/ba.wav "
                                             "(brak), Sylabizacja/Ża-ba.wav (brak)")}));

    const Wynik wynik = Narzedzie({QStringLiteral("speak-missing"), k});
    QCOMPARE(wynik.kod, 0);
    const QStringList zapisane = BezLicznika(wynik.wiersze);
    QCOMPARE(
        QSet<QString>(zapisane.begin(), zapisane.end()),
        (QSet<QString>{QStringLiteral("Sylaby/ba.wav"), QStringLiteral("Sylabizacja/Ża-ba.wav")}));
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        QCOMPARE(Czytaj(k + u'/' + it.key()), it.value());
    QCOMPARE(Narzedzie({QStringLiteral("check"), k}).kod, 0);
    // Nothing is missing now, and the command says so.
    QCOMPARE(Narzedzie({QStringLiteral("speak-missing"), k}).wiersze,
             QStringList{QStringLiteral("Nie brakuje żadnego nagrania: nie było czego nagrywać.")});
    qsizetype pliki = 0;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        pliki += QDir(k + u'/' + f).entryList(QDir::Files).size();
    // Nine files were there before, so eleven must be there now. A recording written beside one of
    // the parent's under the other spelling would raise the number even though every old file
    // stayed unchanged.
    QCOMPARE(pliki, przed.size() + 2);
}

void TestBank::recordingThroughDiskCaptureIsTrimmed() {
    QTemporaryDir tmp;
    // What the microphone hears: 0.3 s of faint noise, a 0.2 s square tone, 0.4 s of silence.
    Probki wejscie;
    // The noise runs through the values -3 to 3, so the quiet part is not exact zeros, and
    // trimming has to work by a threshold to remove it.
    for (int i = 0; i < Czestotliwosc * 3 / 10; ++i)
        wejscie << std::int16_t(i % 7 - 3);
    Probki ton;
    // The level changes sign every 25 samples and never passes through zero, so the first and the
    // last sample of the tone are already loud. The trimmed result can therefore be compared with
    // it sample for sample.
    for (int i = 0; i < Czestotliwosc / 5; ++i)
        ton << std::int16_t((i / 25) % 2 ? 8000 : -8000);
    wejscie << ton << Cisza(400);
    UstawMikrofon(tmp, wejscie);

    Nagrywarka nagrywarka;
    QString blad;
    QVERIFY2(nagrywarka.zacznij(&blad), qPrintable(blad));
    QVERIFY(nagrywarka.nagrywa());
    // The comma makes each retry fetch the captured sound first and count it second. Without the
    // call to odbierz inside the condition, waiting alone would not be seen to bring in any
    // samples.
    QTRY_VERIFY_WITH_TIMEOUT((nagrywarka.odbierz(), nagrywarka.liczbaProbek() >= wejscie.size()),
                             10000);
    const Probki nagrane = nagrywarka.zakoncz();
    QVERIFY(!nagrywarka.nagrywa());
    // The capture may run on past the prepared input, so only its beginning is compared. What was
    // captured after it must not matter to the trimming either.
    QCOMPARE(nagrane.mid(0, wejscie.size()), wejscie);

    QCOMPARE(PrzytnijCisze(nagrane, ProgCiszy, 0), ton);
    // The margin is given in samples and kept on both sides, hence 200 more in all with the tone
    // starting at index 100. Cisza, on the other hand, takes milliseconds: Cisza(400) is the 0.4 s
    // of silence above.
    const Probki zMarginesem = PrzytnijCisze(nagrane, ProgCiszy, 100);
    QCOMPARE(zMarginesem.size(), ton.size() + 200);
    QCOMPARE(zMarginesem.mid(100, ton.size()), ton);
    // A recording with no sound in it gives nothing at all, not two margins around an empty
    // middle.
    QCOMPARE(PrzytnijCisze(Cisza(100), ProgCiszy, 100), Probki());

    // The trimmed recording is written and read back as the program's player reads it.
    Probki odczytane;
    QVERIFY(DekodujWav(ZapiszWav(ton), &odczytane));
    QCOMPARE(odczytane, ton);
}

void TestBank::demoWordListCoversTheAlphabet() {
    ListaSlow lista;
    QString blad;
    QVERIFY2(CzytajListe(QStringLiteral(MIROVAL_DEMO_WORDS), lista, &blad), qPrintable(blad));
    QCOMPARE(lista.slowa.size(), 130);
    QSet<QString> nazwy;
    QString sylaby;
    for (const ListaSlow::Slowo& s : std::as_const(lista.slowa)) {
        // The names are compared in small letters, so two entries that differ only in case count
        // as the same word.
        QVERIFY2(!nazwy.contains(s.dzielone.toLower()), qPrintable(s.dzielone));
        nazwy.insert(s.dzielone.toLower());
        // The spaces keep syllables apart, so an "s" that ends one and a "z" that begins the next
        // are not taken for "sz". The letters and digraphs below must each occur within a single
        // syllable.
        sylaby += wyrazy::Sylaby(s.dzielone).join(u' ') + u' ';
    }
    const QString litery = QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
    for (const QChar c : litery)
        QVERIFY2(sylaby.contains(c), qPrintable(QString(c)));
    for (const char* dwuznak : {"ch", "cz", "dz", "dź", "dż", "rz", "sz"})
        QVERIFY2(sylaby.contains(QString::fromUtf8(dwuznak)), dwuznak);
    // "ź" also on its own, not only in "dź".
    QVERIFY(sylaby.contains(QRegularExpression(QStringLiteral("[^d]ź"))));
}

// The rows fix the meaning of the exit codes: 0 for success, 1 for a command that was understood
// but could not be carried out, and 2 for a command line that was not understood.
void TestBank::commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wyjscie"); // what stdout holds
    QTest::addColumn<QString>("bledy");   // what stderr holds
    // Placeholders, because the rows are made before the test function has its temporary
    // directory. The function swaps them for real paths, in the arguments and in the expected
    // error text.
    const QString bank = QStringLiteral("@bank"), brak = QStringLiteral("@brak"),
                  pusty = QStringLiteral("@pusty"), obrazek = QStringLiteral("@obrazek");
    QTest::newRow("help") << QStringList{QStringLiteral("help")} << 0 << QStringLiteral("Użycie")
                          << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("speak-missing FOLDER") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("mirovalplus-bank " MIROVALPLUS_VERSION)
                               << QString();
    QTest::newRow("unknown") << QStringList{QStringLiteral("bogus")} << 2 << QString()
                             << QStringLiteral("Nieznane polecenie: bogus");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << 2 << QString() << QStringLiteral("Użycie");
    QTest::newRow("too few") << QStringList{QStringLiteral("check")} << 2 << QString()
                             << QStringLiteral("check FOLDER");
    for (const char* polecenie : {"list", "speak-missing", "check"})
        QTest::newRow(polecenie) << QStringList{QString::fromLatin1(polecenie), brak} << 1
                                 << QString() << QStringLiteral("Nie ma folderu @brak");
    QTest::newRow("add to nothing")
        << QStringList{QStringLiteral("add"), brak, obrazek, QStringLiteral("ko-tek")} << 1
        << QString() << QStringLiteral("Nie ma folderu @brak");
    QTest::newRow("not a bank") << QStringList{QStringLiteral("list"), pusty} << 1 << QString()
                                << QStringLiteral("nie ma w nim folderu Zasoby");
    // The option stands after the arguments here and before them in the next row; both places must
    // work.
    QTest::newRow("leading hyphen")
        << QStringList{QStringLiteral("add"), bank, obrazek, QStringLiteral("-ko-tek"),
                       QStringLiteral("--no-speech")}
        << 1 << QString() << QStringLiteral("łącznik na początku");
    QTest::newRow("added") << QStringList{QStringLiteral("add"), QStringLiteral("--no-speech"),
                                          bank, obrazek, QStringLiteral("ko-tek")}
                           << 0 << QStringLiteral("Zasoby/ko-tek.jpg") << QString();
    QTest::newRow("undivided word of several syllables")
        << QStringList{QStringLiteral("add"), QStringLiteral("--no-speech"), bank, obrazek,
                       QStringLiteral("kotek")}
        << 1 << QString() << QStringLiteral("Podział na sylaby: ko-tek");
    QTest::newRow("undivided on purpose") << QStringList{QStringLiteral("add"),
                                                         QStringLiteral("--no-speech"),
                                                         QStringLiteral("--whole"),
                                                         bank,
                                                         obrazek,
                                                         QStringLiteral("kotek")}
                                          << 0 << QStringLiteral("Zasoby/kotek.jpg") << QString();
    // A bank fresh from UtworzBank lacks no recording, not even the silence. Other tests count on
    // this when they state how many files a fill-in makes.
    QTest::newRow("nothing to speak")
        << QStringList{QStringLiteral("speak-missing"), bank} << 0
        << QStringLiteral("Nie brakuje żadnego nagrania") << QString();
    // Without arguments the program would open its window. With no display it must end with a
    // message and code 1 instead of being aborted by Qt.
    QTest::newRow("window without a display")
        << QStringList() << 1 << QString() << QStringLiteral("potrzebuje ekranu");
}

void TestBank::nameNotInUtf8IsRefusedNotReplaced() {
    QTemporaryDir tmp;
    // "bank" and a Latin-2 "ł" (0xB3), as an old disk names it.
    QProcess proc;
    // The shell is needed to put a raw 0xB3 byte into an argument, since QProcess takes its
    // arguments as QString and encodes them itself. The tool arrives as $0 and the path as $1, and
    // exec puts the tool in the shell's place, so the exit code read below is its own.
    proc.start(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("exec \"$0\" create \"$1$(printf '\\263')\""),
                QStringLiteral(MIROVAL_BANK_TOOL), tmp.filePath(QStringLiteral("bank"))});
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitCode(), 1);
    QVERIFY(QString::fromUtf8(proc.readAllStandardError()).contains(QStringLiteral("UTF-8")));
    // No folder under a name with a replacement character instead.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBank::commandLineNeedsNoDisplay() {
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, wyjscie);
    QFETCH(QString, bledy);
    QTemporaryDir tmp;
    const QString bank = tmp.filePath(QStringLiteral("bank"));
    QVERIFY(UtworzBank(bank));
    QDir(tmp.path()).mkdir(QStringLiteral("pusty"));
    Zapisz(tmp.filePath(QStringLiteral("kot.jpg")), MalyJpeg());
    const QMap<QString, QString> zamiany{{QStringLiteral("@bank"), bank},
                                         {QStringLiteral("@brak"), tmp.filePath("brak")},
                                         {QStringLiteral("@pusty"), tmp.filePath("pusty")},
                                         {QStringLiteral("@obrazek"), tmp.filePath("kot.jpg")}};
    // Only an argument that is a placeholder as a whole is replaced; any other is its own default
    // and stays as it was.
    for (QString& a : argumenty)
        a = zamiany.value(a, a);
    const Wynik wynik = Narzedzie(argumenty);
    QCOMPARE(wynik.kod, kod);
    const QString wypisane = wynik.wiersze.join(u'\n');
    QVERIFY2(wypisane.contains(wyjscie), qPrintable(wypisane));
    QVERIFY2(
        wynik.bledy.contains(QString(bledy).replace(QStringLiteral("@brak"), tmp.filePath("brak"))),
        qPrintable(wynik.bledy));
    // Only "create" makes a bank; the build's own commands stay out of the help.
    QVERIFY(!QFileInfo::exists(tmp.filePath("brak")));
    QVERIFY(!QFileInfo::exists(tmp.filePath("pusty/Zasoby")));
    QVERIFY(!wypisane.contains(QStringLiteral("--logo")) &&
            !wypisane.contains(QStringLiteral("build")));
}

void TestBank::capitalisedWordsShareSyllableRecordings() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    Zapisz(tmp.filePath(QStringLiteral("x.png")),
           Zakodowany(QImage(8, 8, QImage::Format_RGB32), "PNG"));
    QString blad;
    // Ko-ra comes before ko-za and Zo-sia before zo-o, so the capitalised word is added first and
    // its syllable must still end up under the small-letter name that both can use.
    for (const char* wyraz : {"Ko-ra", "ko-za", "Zo-sia", "zo-o", "ba-zi", "ba", "ćma", "ce-bu-la"})
        QVERIFY2(
            !DodajWyraz(k, tmp.filePath(QStringLiteral("x.png")), QString::fromUtf8(wyraz), &blad)
                 .isEmpty(),
            qPrintable(blad));
    // What the editor would record or synthesise, under the names it chooses.
    for (const QString& s : Sprawdz(k).brakujaceNagrania())
        QVERIFY(ZapiszPlik(k, s, Wav(100)));
    const StanBanku stan = Sprawdz(k);
    QCOMPARE(stan.problemy.size(), 0);
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylaby/zo.wav")));
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/Zosia.wav")));
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylabizacja/Zo-sia.wav")));
    // The pattern matches both spellings, so a second recording under "Zo.wav" would appear in the
    // list.
    QCOMPARE(QDir(k + QStringLiteral("/Sylaby")).entryList({QStringLiteral("[Zz]o.wav")}),
             QStringList{QStringLiteral("zo.wav")});
    // The list goes by the word in Polish order: "ba" before "bazi", "ć" after "c".
    QStringList kolejnosc;
    for (const Wyraz& w : stan.wyrazy)
        kolejnosc << w.rdzen;
    // Hyphens and capitals play no part in the order: "kora" comes before "koza", and "zoo" before
    // "zosia".
    QCOMPARE(kolejnosc, (QStringList{"ba", "ba-zi", "ce-bu-la", QStringLiteral("ćma"), "Ko-ra",
                                     "ko-za", "zo-o", "Zo-sia"}));
    QCOMPARE(Narzedzie({QStringLiteral("check"), k}).kod, 0);
    // Two files that really differ only in case are still reported.
    Zapisz(k + QStringLiteral("/Sylaby/Ko.wav"), Wav(100));
    QCOMPARE(Sprawdz(k).problemy.size(), 1);
    QCOMPARE(Sprawdz(k).problemy[0].plik, QStringLiteral("Sylaby/Ko.wav, Sylaby/ko.wav"));
}

void TestBank::picturesAreReadOrRefusedClearly_data() {
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QSize>("rozmiar"); // of the saved picture; empty when refused
    QTest::addColumn<QString>("powod");
    QImage obraz(640, 480, QImage::Format_RGB32);
    // Varied pixels give the encoded data some bulk, so that half of it, used for the cut-off
    // rows, holds a proper header and the beginning of the picture.
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            obraz.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QByteArray jpeg = Zakodowany(obraz, "JPG"), bmp = Zakodowany(obraz, "BMP");
    QTest::newRow("jpeg") << jpeg << QSize(435, 326) << QString();
    QTest::newRow("webp") << Zakodowany(obraz, "WEBP") << QSize(435, 326) << QString();
    QTest::newRow("tiff") << Zakodowany(obraz, "TIFF") << QSize(435, 326) << QString();
    // A tall picture is limited by its height and a wide one by its width. Here 344 * 4960 / 7016
    // is about 243.2, which gives 243 by 344, while the 640 by 480 rows come out 435 wide and 326
    // high.
    QTest::newRow("600-dpi A4 scan") << SzaryPng(4960, 7016) << QSize(243, 344) << QString();
    QTest::newRow("half a jpeg") << jpeg.left(jpeg.size() / 2) << QSize()
                                 << QStringLiteral("ucięty");
    QTest::newRow("half a bmp") << bmp.left(bmp.size() / 2) << QSize() << QStringLiteral("ucięty");
    QTest::newRow("not a picture")
        << QByteArray("hello") << QSize() << QStringLiteral("Zapisz go jako JPEG");
    QTest::newRow("heic") << Heic(obraz) << QSize(435, 326) << QStringLiteral("heic");
    // The length is given because the data holds zero bytes, at which an ordinary string would
    // end. The literal is split after \x18 because the "f" of "ftyp" is a hexadecimal digit and
    // would otherwise be read as part of the escape. The first four bytes hold the length of this
    // block, 0x18 = 24.
    QByteArray heic("\0\0\0\x18"
                    "ftypheic\0\0\0\0mif1heic",
                    24);
    // The header announces HEIC but nothing readable follows, so the data is recognised and cannot
    // be decoded. The reason must then tell the parent what to do with the photo.
    QTest::newRow("broken heic") << heic + QByteArray(100, 'x') << QSize()
                                 << QStringLiteral("zapisz je jako JPEG");
}

void TestBank::picturesAreReadOrRefusedClearly() {
    QFETCH(QByteArray, dane);
    QFETCH(QSize, rozmiar);
    QFETCH(QString, powod);
    if (dane.isEmpty())
        QSKIP("libheif here cannot encode HEIC");
    QTemporaryDir tmp;
    // The name has no extension, so the kind of picture can be told only from its contents.
    const QString plik = tmp.filePath(QStringLiteral("obrazek"));
    Zapisz(plik, dane);
    QVERIFY(UtworzBank(tmp.filePath(QStringLiteral("bank"))));
    QString blad;
    const QString zapisany =
        DodajWyraz(tmp.filePath(QStringLiteral("bank")), plik, QStringLiteral("ko-tek"), &blad);
    if (rozmiar.isEmpty()) {
        QCOMPARE(zapisany, QString());
        QVERIFY2(blad.contains(powod, Qt::CaseInsensitive), qPrintable(blad));
        // A refusal must come before anything is saved, so no picture may be left under the new
        // word's name.
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("bank/Zasoby/ko-tek.jpg"))));
    } else {
        QVERIFY2(!zapisany.isEmpty(), qPrintable(blad));
        QCOMPARE(QImage(tmp.filePath(QStringLiteral("bank/") + zapisany)).size(), rozmiar);
    }
}

void TestBank::interruptedFillInLeavesNoHalfFile() {
    QTemporaryDir tmp, temp, wykonawczy;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    for (const char* wyraz : {"po-mi-dor", "ba-nan", "gi-ta-ra", "sa-mo-lot", "ko-ro-na"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QString::fromUtf8(wyraz) + QStringLiteral(".jpg"),
               MalyJpeg());
    // Five words with fourteen different syllables need 24 recordings: one for each word, one for
    // each syllable and one for each word in syllables. The silence is already there from
    // UtworzBank.
    const qsizetype wszystkie = Sprawdz(k).brakujaceNagrania().size();
    // Stopped after a random number of recordings, as a parent's Ctrl+C or a shutdown would.
    const int po = QRandomGenerator::global()->bounded(1, int(wszystkie) / 2);
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Temporary files are steered into an empty directory of the test's own, so that anything left
    // behind after the stop can be seen there.
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), wykonawczy.path()); // Qt's own, not ours
    proc.setProcessEnvironment(env);
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), {QStringLiteral("speak-missing"), k});
    QByteArray wyjscie;
    // One line of output stands for one recording. The loop also ends when the program exits or
    // stays silent for a minute, so a stalled run fails on the checks below and does not hang.
    while (wyjscie.count('\n') < po && proc.waitForReadyRead(60000))
        wyjscie += proc.readAllStandardOutput();
    proc.terminate();
    QVERIFY(proc.waitForFinished(30000));
    // On Unix QProcess reports a process ended by a signal as a crash, with the signal's number as
    // its exit code. The program must therefore die of SIGTERM itself, even if it tidies up first,
    // and not turn it into an ordinary exit.
    QCOMPARE(proc.exitStatus(), QProcess::CrashExit);
    QCOMPARE(proc.exitCode(), SIGTERM);

    // Every file in the bank is whole and a known one; nothing temporary anywhere.
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n :
             QDir(k + u'/' + f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (n.endsWith(QStringLiteral(".jpg")))
                continue;
            QVERIFY2(n.endsWith(QStringLiteral(".wav")), qPrintable(n));
            QVERIFY2(DekodujWav(Czytaj(k + u'/' + f + u'/' + n)), qPrintable(n));
        }
    QCOMPARE(QDir(temp.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QVERIFY(Sprawdz(k).brakujaceNagrania().size() < wszystkie);
    // A second run must pick up where the first was stopped and leave a bank that passes the
    // check.
    const Wynik reszta = Narzedzie({QStringLiteral("speak-missing"), k});
    QCOMPARE(reszta.kod, 0);
    QCOMPARE(Narzedzie({QStringLiteral("check"), k}).kod, 0);
}

void TestBank::saveOnAFullDiskIsWholeOrNotThere_data() {
    QTest::addColumn<bool>("pelnyDysk");
    // A limit on the size of the files the editor writes cuts the write off
    // at 8 KiB, as a disk with 8 KiB free does; a real small disk when the
    // tests may mount one.
    QTest::newRow("write cut off at 8 KiB") << false;
    QTest::newRow("small disk, full") << true;
}

void TestBank::saveOnAFullDiskIsWholeOrNotThere() {
    QFETCH(bool, pelnyDysk);
    QTemporaryDir tmp;
    QString k = tmp.filePath(QStringLiteral("bank"));
    QVERIFY(QDir().mkpath(k));
    if (pelnyDysk) {
        // Mounting needs rights that an ordinary account does not have, so this row is skipped
        // there and the size limit of the other row is what remains.
        if (::mount("tmpfs", QFile::encodeName(k).constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("a small disk cannot be mounted here");
    }
    // Declared after tmp, so it runs before the temporary directory is deleted, also when a check
    // fails and returns early. Detaching works even if something still holds a file on the disk
    // open.
    const auto odmontuj = qScopeGuard([&] {
        if (pelnyDysk)
            ::umount2(QFile::encodeName(k).constData(), MNT_DETACH);
    });
    // The folders are made by hand because UtworzBank would also write the silence, the very file
    // whose saving is tested here.
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        QVERIFY(QDir(k).mkpath(f));
    if (pelnyDysk) {
        // Fill the disk but for a few KiB.
        QFile balast(k + QStringLiteral("/balast"));
        // Unbuffered, so that a full disk shows at the write itself. With a buffer the loop could
        // go on after the space has run out.
        QVERIFY(balast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray kawalek(4096, 'x');
        while (balast.write(kawalek) == kawalek.size()) {
        }
        balast.close();
        // Shortening the filler gives back 8192 bytes, so a save can begin but cannot finish.
        balast.resize(balast.size() - 8192);
    }

    // The silence is the only recording missing: no synthesiser is needed.
    QProcess proc;
    proc.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    if (!pelnyDysk)
        proc.setChildProcessModifier([] {
            // Going over the size limit raises SIGXFSZ, which would end the process. Ignored, and
            // it stays so across exec, it lets the write fail with an error that the tool has to
            // report.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit granica{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &granica);
        });
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), {QStringLiteral("speak-missing"), k});
    QVERIFY(proc.waitForFinished(60000));
    const QString bledy = QString::fromUtf8(proc.readAllStandardError());
    // Failed, said so with the reason, and left nothing behind: no cut-off
    // recording, no half-written file beside it.
    QCOMPARE(proc.exitCode(), 1);
    // The second condition refuses a message that stops after the colon, where the system's reason
    // ought to stand.
    QVERIFY2(bledy.contains(QStringLiteral("Nie można zapisać Sylaby/silence.wav: ")) &&
                 !bledy.contains(QStringLiteral("silence.wav: \n")),
             qPrintable(bledy));
    QVERIFY2(bledy.contains(pelnyDysk ? QStringLiteral("brak miejsca na dysku")
                                      : QStringLiteral("za duży")),
             qPrintable(bledy));
    // Hidden and special entries are listed as well, so a temporary file under a dotted name would
    // not go unnoticed.
    QCOMPARE(QDir(k + u'/' + Sylaby)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    // The check must see the silence as absent, so that a later fill-in makes it, and not as a
    // present but damaged recording.
    QCOMPARE(Sprawdz(k).cisza, Obecnosc::Brak);
}

void TestBank::synthesisedSpeechEndsWithoutLongSilence() {
    // A phoneme override stands apart from the break tag, or espeak-ng reads the tag aloud.
    const Wymowa wymowa{{QStringLiteral("jabł"), QStringLiteral("[[j'abw]]")}};
    const QString tekst = TekstDlaEspeak(QStringLiteral("Sylabizacja/jabł-ko.wav"), wymowa).last();
    QVERIFY2(tekst.contains(QStringLiteral("]] <break")), qPrintable(tekst));

    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    Zapisz(k + QStringLiteral("/Zasoby/jabł-ko.jpg"), MalyJpeg());
    const WynikUzupelniania wynik = UzupelnijNagrania(k, wymowa);
    QCOMPARE(wynik.bledy, QStringList());
    // The word, its two syllables and the word in syllables; the silence came with UtworzBank.
    QCOMPARE(wynik.zapisane.size(), 4);
    const auto sekundy = [](qsizetype n) { return double(n) / Czestotliwosc; };
    for (const QString& s : wynik.zapisane) {
        Probki probki;
        QVERIFY(DekodujWav(Czytaj(k + u'/' + s), &probki));
        const Probki przyciete = PrzytnijCisze(probki, ProgCiszy, 0);
        // With no margin, trimming a recording without sound gives nothing, so this proves that
        // something was really spoken. It also guards the next step, which needs at least one loud
        // sample to measure from.
        QVERIFY2(!przyciete.isEmpty(), qPrintable(s));
        // About the tail kept after the last sound, not espeak-ng's half second.
        const qsizetype ogon =
            probki.size() -
            (std::find_if(probki.rbegin(), probki.rend(),
                          [](std::int16_t p) { return std::abs(int(p)) > ProgCiszy; })
                 .base() -
             probki.begin());
        QVERIFY2(sekundy(ogon) < 0.1, qPrintable(s + QString::number(sekundy(ogon))));
    }
    // The two syllables with the pause between them, and no words read from the tag.
    Probki wSylabach;
    QVERIFY(DekodujWav(Czytaj(k + QStringLiteral("/Sylabizacja/jabł-ko.wav")), &wSylabach));
    // An upper bound on the whole length: a synthesiser that read the break tag aloud would add
    // spoken words and go past it.
    QVERIFY2(sekundy(wSylabach.size()) < 1.6,
             qPrintable(QString::number(sekundy(wSylabach.size()))));
}

// Each name holds characters with a meaning of their own somewhere on the way: in the key file's
// escapes, in the quoting of the command, in its percent codes or in a shell. The bank must come
// through with exactly the name it was given.
void TestBank::menuEntryStartsTheProgramInTheBank_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("plain") << QStringLiteral("bank");
    QTest::newRow("Polish and spaces") << QStringLiteral("Wyrazy Zosi i Łukasza");
    QTest::newRow("quotes") << QStringLiteral("a \"b\" 'c'");
    QTest::newRow("shell") << QStringLiteral("$HOME `id` $(id) ; & | > <");
    QTest::newRow("field codes") << QStringLiteral("100% %f %u %%");
    // With the C++ escapes undone the name holds real backslashes, some followed by "n" or "s". A
    // desktop entry would read these as a line break and a space if the backslashes were not
    // doubled.
    QTest::newRow("backslashes") << QStringLiteral("back\\slash\\\\ \\n \\s");
    // Here the break and the tab are real characters. Written as they are, the break would end the
    // Name line and leave the rest to be read as a line of its own.
    QTest::newRow("line break") << QStringLiteral("raz\ndwa\tExec=evil");
    // Blanks at the start of a value are dropped when a key file is read, so this one survives
    // only if it is written as an escape.
    QTest::newRow("leading space") << QStringLiteral(" spacja");
}

// The entry is read by the desktop's own tools, as a family's menu reads it:
// desktop-file-validate finds no error, GLib's key-file reader gives
// back the bank's name and folder, and GIO's launcher starts the program,
// with no argument, in the bank's folder.
void TestBank::menuEntryStartsTheProgramInTheBank() {
    QFETCH(QString, nazwa);
    QTemporaryDir tmp;
    // The program lies in a folder as awkward as the bank's (but for "%":
    // GIO looks for the program before it expands "%%", so a desktop cannot
    // start a program under such a folder at all); it writes down where it
    // was started and how many arguments it got.
    const QString folderProgramu =
        tmp.filePath(QStringLiteral("bin ") + QString(nazwa).remove(u'%'));
    QVERIFY(QDir().mkpath(folderProgramu));
    const QString program = folderProgramu + QStringLiteral("/mirovalplus");
    const QString slad = tmp.filePath(QStringLiteral("uruchomiono"));
    // The script writes to a .tmp name and renames it when done, so once the trace file exists it
    // is complete and the wait further down can read it at once. It records the physical folder
    // and the number of arguments.
    Zapisz(program, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$(pwd -P)\" \"$#\" > " +
                        QFile::encodeName(slad) + ".tmp && mv " + QFile::encodeName(slad) +
                        ".tmp " + QFile::encodeName(slad) + "\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    QCOMPARE(SciezkaProgramu(folderProgramu), QFileInfo(program).canonicalFilePath());
    const QString katalog = tmp.filePath(nazwa);
    QVERIFY(UtworzBank(katalog));
    Zapisz(katalog + QStringLiteral("/Zasoby/ko-ta.jpg"), "obrazek");

    // Sends the menu entry into the temporary directory, so the menu of whoever runs the tests is
    // not touched. It has to be set before DodajDoMenu, and again before the entry is looked up
    // and removed at the end.
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("dane")).toUtf8());
    QString blad;
    const QString wpis = DodajDoMenu(katalog, program, &blad);
    QVERIFY2(!wpis.isEmpty(), qPrintable(blad));
    QVERIFY(wpis.startsWith(tmp.filePath(QStringLiteral("dane/applications/mirovalplus-bank-"))));
    QVERIFY(wpis.endsWith(QStringLiteral(".desktop")));
    // The same bank keeps its one entry.
    QCOMPARE(DodajDoMenu(katalog, program, &blad), wpis);
    qunsetenv("XDG_DATA_HOME");

    QProcess walidator;
    // Findings are read together from both output streams, so it does not matter which one the
    // validator uses.
    walidator.setProcessChannelMode(QProcess::MergedChannels);
    walidator.start(QStringLiteral("desktop-file-validate"), {wpis});
    QVERIFY(walidator.waitForFinished(30000));
    // Hints (a category that could be added) are no fault.
    const QString uwagi = QString::fromUtf8(walidator.readAll());
    QVERIFY2(walidator.exitCode() == 0 && !uwagi.contains(QStringLiteral("error:")) &&
                 !uwagi.contains(QStringLiteral("warning:")),
             qPrintable(uwagi));

    GKeyFile* plik = g_key_file_new();
    GError* gblad = nullptr;
    const bool wczytany = g_key_file_load_from_file(plik, QFile::encodeName(wpis).constData(),
                                                    G_KEY_FILE_NONE, &gblad);
    QVERIFY2(wczytany, gblad ? gblad->message : "");
    // GLib undoes the escapes and hands over a string the caller must free. A missing key gives
    // null, which becomes an empty QString and fails the comparison instead of crashing.
    const auto wartosc = [plik](const char* klucz) {
        gchar* w = g_key_file_get_string(plik, G_KEY_FILE_DESKTOP_GROUP, klucz, nullptr);
        const QString tekst = QString::fromUtf8(w);
        g_free(w);
        return tekst;
    };
    QCOMPARE(wartosc(G_KEY_FILE_DESKTOP_KEY_NAME), QStringLiteral("MirovalPlus: ") + nazwa);
    QCOMPARE(wartosc(G_KEY_FILE_DESKTOP_KEY_PATH), katalog);
    QCOMPARE(wartosc(G_KEY_FILE_DESKTOP_KEY_TRY_EXEC), QFileInfo(program).canonicalFilePath());

    GDesktopAppInfo* aplikacja = g_desktop_app_info_new_from_keyfile(plik);
    g_key_file_free(plik);
    QVERIFY(aplikacja);
    // Launched without files or links, so the percent codes in the bank's name must not have
    // turned into arguments.
    const bool uruchomiona = g_app_info_launch(G_APP_INFO(aplikacja), nullptr, nullptr, &gblad);
    g_object_unref(aplikacja);
    QVERIFY2(uruchomiona, gblad ? gblad->message : "");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(slad), 20000);
    // pwd -P prints the path with links resolved, hence the canonical path here. The "0" is the
    // number of arguments the program was given.
    QCOMPARE(QString::fromUtf8(Czytaj(slad)),
             QFileInfo(katalog).canonicalFilePath() + QStringLiteral("\n0\n"));

    // Once the program is gone the desktop no longer offers the entry.
    QVERIFY(QFile::rename(program, program + QStringLiteral(".usuniety")));
    GKeyFile* poUsunieciu = g_key_file_new();
    QVERIFY(g_key_file_load_from_file(poUsunieciu, QFile::encodeName(wpis).constData(),
                                      G_KEY_FILE_NONE, nullptr));
    GDesktopAppInfo* bezProgramu = g_desktop_app_info_new_from_keyfile(poUsunieciu);
    g_key_file_free(poUsunieciu);
    QVERIFY(!bezProgramu);

    // "Usuń z menu" takes the bank's entry away, and only it.
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("dane")).toUtf8());
    // An entry that belongs to something else, placed in the same folder. It must still be there
    // after the bank's own entry has been removed.
    const QString inny = tmp.filePath(QStringLiteral("dane/applications/inny.desktop"));
    Zapisz(inny, "[Desktop Entry]\n");
    QVERIFY(JestWMenu(katalog));
    QVERIFY2(UsunZMenu(katalog, &blad), qPrintable(blad));
    QVERIFY(!QFileInfo::exists(wpis));
    QVERIFY(!JestWMenu(katalog));
    // Removing an entry that is no longer there is an error with a reason, not a silent success.
    QVERIFY(!UsunZMenu(katalog, &blad));
    QVERIFY2(blad.contains(QStringLiteral("nie ma w menu")), qPrintable(blad));
    QVERIFY(QFileInfo::exists(inny));
    qunsetenv("XDG_DATA_HOME");
}

// Starts the tests with a core application only, so they run where there is no display. QImage,
// the one graphical class used here, works without a GUI application.
QTEST_GUILESS_MAIN(TestBank)
#include "test_bank.moc"
