// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// What comes into a bank from outside and goes out of it: recordings from a
// phone or a music file, the whole bank as one .zip and back, archives that
// try to write where they should not, and the order in which the guided
// recording pass asks for recordings.

#include "archiwum.h"
#include "dekoder.h"
#include "nagrania.h"
#include "nagrywanie.h"
#include "plikibanku.h"
#include "pokolei.h"
#include "support.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace bank;

namespace {

// One second of mono sound is as many samples as the rate has per second, so this constant serves
// both as a length in samples and, in the calls to wavFile, as the rate itself.
constexpr int Sekunda = Czestotliwosc;

// Half a second of silence, a second of a 440 Hz tone, half a second of
// silence: the source every fixture is made from.
Probki Ton() {
    // The quiet on both sides is there to be trimmed: the source lasts 2 seconds, and a take made
    // from it should last little more than the 1 second of tone.
    Probki p(Sekunda / 2, 0);
    for (int i = 0; i < Sekunda; ++i)
        p << std::int16_t(12000 * std::sin(2 * M_PI * 440 * i / Sekunda));
    p << Probki(Sekunda / 2, 0);
    return p;
}

// Runs ffmpeg with the caller's arguments, input and output file included. True only when it ended
// within 60 seconds with exit code 0, so a codec missing from the local ffmpeg fails the row that
// needs it.
bool Ffmpeg(const QStringList& argumenty) {
    QProcess proc;
    // With -y ffmpeg overwrites without asking; a question here would wait for an answer that
    // nobody gives.
    proc.start(QStringLiteral("ffmpeg"),
               QStringList{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")} +
                   argumenty);
    return proc.waitForFinished(60000) && proc.exitCode() == 0;
}

// What a run of the bank tool left behind: its exit code, standard output and standard error. The
// code starts at -1, which none of the tests expects.
struct Wynik {
    int kod = -1;
    QString wyjscie, bledy;
};

// Runs the bank tool as a separate process, so that the tests see what a user at the command line
// sees: the exit code and the messages, decoded as UTF-8.
Wynik Narzedzie(const QStringList& argumenty) {
    QProcess proc;
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    proc.waitForFinished(120000);
    return {proc.exitCode(), QString::fromUtf8(proc.readAllStandardOutput()),
            QString::fromUtf8(proc.readAllStandardError())};
}

// The bank's three folders, each file with its bytes.
QMap<QString, QByteArray> Pliki(const QString& katalog) {
    // The keys are "folder/name" and the map keeps them sorted, so two banks can be compared
    // whatever order the disk lists files in. Hidden files count too, or a leftover starting with
    // a dot would go unnoticed. A link to an existing file is listed like a file.
    QMap<QString, QByteArray> pliki;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(katalog + u'/' + f).entryList(QDir::Files | QDir::Hidden))
            pliki[f + u'/' + n] = readFile(katalog + u'/' + f + u'/' + n);
    return pliki;
}

// A picture of one colour, 20 pixels high. Callers change the width when they need pictures whose
// bytes differ.
QByteArray Jpeg(int szerokosc = 30) {
    QImage obraz(szerokosc, 20, QImage::Format_RGB32);
    obraz.fill(Qt::darkYellow);
    return JakoJpeg(obraz);
}

// One entry of an archive a test makes: a file, a folder, or a link to `cel`.
struct Wpis {
    enum Typ { Plik, Folder, Link };
    // QVariant needs a type it can make without arguments, and the test data travel in QVariants.
    Wpis() = default;
    // The defaults keep the tables of entries short: a name and its bytes make a plain file, and
    // only links and padded files need the later arguments.
    Wpis(const char* n, const QByteArray& d, Typ t = Plik, const QByteArray& c = {}, qint64 z = 0)
        : nazwa(n)
        , dane(d)
        , typ(t)
        , cel(c)
        , zer(z) {}
    QByteArray nazwa;
    QByteArray dane;
    Typ typ = Plik;
    QByteArray cel;
    qint64 zer = 0; // that many zero bytes after the data
};

// Writes the entries to a .zip in the order given and with their names untouched, so absolute
// paths, "..", repeated names and links reach the importer as they stand. Returns false if opening
// the file, a header or the closing failed.
bool ZrobZip(const QString& plik, const QList<Wpis>& wpisy) {
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    bool dobrze = archive_write_open_filename(a, QFile::encodeName(plik).constData()) == 0;
    for (const Wpis& w : wpisy) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, w.nazwa.constData());
        archive_entry_set_perm(e, 0644);
        if (w.typ == Wpis::Folder) {
            archive_entry_set_filetype(e, AE_IFDIR);
        } else if (w.typ == Wpis::Link) {
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, w.cel.constData());
        } else {
            archive_entry_set_filetype(e, AE_IFREG);
            // The size is declared before the data are written, so it has to count the zeros that
            // follow as well.
            archive_entry_set_size(e, w.dane.size() + w.zer);
        }
        // After a failure no further header is tried, but the loop goes on so that each entry made
        // is also freed.
        dobrze = dobrze && archive_write_header(a, e) == 0;
        if (w.typ == Wpis::Plik) {
            archive_write_data(a, w.dane.constData(), size_t(w.dane.size()));
            // The zeros go out in blocks of 1 MiB, so a huge entry needs little memory. The last
            // block is cut to what remains: 2.5 MiB is written as 1, 1 and 0.5.
            const QByteArray zera(1 << 20, '\0');
            for (qint64 z = 0; z < w.zer; z += zera.size())
                archive_write_data(a, zera.constData(),
                                   size_t(std::min<qint64>(zera.size(), w.zer - z)));
        }
        archive_entry_free(e);
    }
    // Closing stands first in the condition so that it happens even after an earlier failure. It
    // also writes the zip's directory of entries, so an error here means an unusable archive.
    dobrze = archive_write_close(a) == 0 && dobrze;
    archive_write_free(a);
    return dobrze;
}

// The bank of the pass: "koza" is complete, so "ko" of "kotek" is there;
// "mama" and "Mara" share "ma".
void BankPrzebiegu(const QString& katalog) {
    // Pictures carry the hyphens that divide a word into syllables, and so do the files in
    // Sylabizacja; the recording of the whole word in Zasoby is named without them.
    QVERIFY(UtworzBank(katalog));
    for (const char* r : {"ko-tek", "ko-za", "ma-ma", "Ma-ra"})
        Zapisz(katalog + QStringLiteral("/Zasoby/") + QLatin1String(r) + QStringLiteral(".jpg"),
               Jpeg());
    // The three kinds of recording that make "koza" complete: the whole word, its two syllables,
    // and the word said syllable by syllable. Each holds 500 equal samples, enough to stand for a
    // recording that is there.
    for (const char* n :
         {"Zasoby/koza.wav", "Sylaby/ko.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav"})
        Zapisz(katalog + u'/' + QLatin1String(n), ZapiszWav(Probki(500, 3000)));
}

} // namespace

// Lets a data column hold a QList<Wpis>. The macro has to stand outside any namespace, which is
// why it comes after the closing brace.
Q_DECLARE_METATYPE(Wpis)

class TestWymiana : public QObject {
    Q_OBJECT
private slots:
    // QTest runs initTestCase once before the other slots, and calls a slot ending in _data to
    // fill the table for the test of the same name. Renaming one of such a pair means renaming the
    // other.
    void initTestCase();
    void recordingsFromFilesBecomePlayableTakes_data();
    void recordingsFromFilesBecomePlayableTakes();
    void importRecordingCommandNamesWhatItFills();
    void importKeepsTheRuleForRecordings_data();
    void importKeepsTheRuleForRecordings();
    void bankRoundTripsThroughZipByteForByte();
    void hostileArchivesAreRefusedWithoutATrace_data();
    void hostileArchivesAreRefusedWithoutATrace();
    void bankInAFolderAndLeftoversAreUnpacked();
    void importNeverMixesIntoAFullFolder();
    void exportToAFullDiskLeavesNothing();
    void exportOfABankWithoutWordsIsRefused();
    void guidedPassAsksEachRecordingOnce_data();
    void guidedPassAsksEachRecordingOnce();
    void guidedPassTakesTheScopeAsked_data();
    void guidedPassTakesTheScopeAsked();

private:
    // Holds the tone that initTestCase writes and the tests hand to ffmpeg as input. They only
    // read from it; what they make goes into temporary folders of their own.
    QTemporaryDir m_zrodla;
};

void TestWymiana::initTestCase() {
    // When initTestCase fails QTest runs none of the tests, so a machine without ffmpeg gives this
    // one message instead of a failure in row after row.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
             "the ffmpeg tool makes the test's recordings");
    Zapisz(m_zrodla.filePath(QStringLiteral("ton.wav")), ZapiszWav(Ton()));
}

// Each row names a file, the ffmpeg options that make it from the tone, and a piece of the refusal
// expected. The file's extension also tells ffmpeg which container to write.
void TestWymiana::recordingsFromFilesBecomePlayableTakes_data() {
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QStringList>("ffmpeg"); // how the fixture is made from the tone
    QTest::addColumn<QString>("odmowa");     // empty when it is taken in
    // Turns an option string into separate arguments: "-c:a flac" becomes "-c:a" and "flac". No
    // option may therefore contain a space.
    const auto z = [](const char* opcje) {
        return QString::fromLatin1(opcje).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("phone memo, AAC in M4A") << "memo.m4a" << z("-ac 1 -ar 48000 -c:a aac") << "";
    QTest::newRow("MP3") << "a.mp3" << z("-ac 2 -ar 44100 -c:a libmp3lame -b:a 128k") << "";
    QTest::newRow("OGG Vorbis") << "a.ogg" << z("-c:a libvorbis") << "";
    QTest::newRow("OGG Opus") << "a.opus" << z("-c:a libopus") << "";
    QTest::newRow("FLAC") << "a.flac" << z("-c:a flac") << "";
    QTest::newRow("WAV 8-bit") << "u8.wav" << z("-c:a pcm_u8") << "";
    QTest::newRow("WAV 24-bit") << "s24.wav" << z("-c:a pcm_s24le") << "";
    QTest::newRow("WAV float") << "f32.wav" << z("-c:a pcm_f32le") << "";
    QTest::newRow("WAV 64-bit float") << "f64.wav" << z("-c:a pcm_f64le") << "";
    QTest::newRow("WAV ADPCM") << "adpcm.wav" << z("-c:a adpcm_ms") << "";
    QTest::newRow("WAV stereo 48 kHz") << "st.wav" << z("-ac 2 -ar 48000 -c:a pcm_s16le") << "";
    QTest::newRow("WAV 6 channels") << "51.wav" << z("-ac 6 -c:a pcm_s16le") << "";
    // First encoded properly, then cut to a third by the test. ffmpeg puts the index of an M4A at
    // the end unless told otherwise, so the cut takes the index away.
    QTest::newRow("cut short") << "ucieta.m4a" << z("-c:a aac") << "nie da się odczytać";
    // An empty option list means that ffmpeg is not run; the test makes the file itself, or leaves
    // it out, according to the name.
    QTest::newRow("not sound") << "list.mp3" << QStringList() << "nie da się odczytać";
    QTest::newRow("only silence") << "cisza.flac" << z("-af volume=0 -c:a flac") << "ciche";
    // The filter pads the 2-second source with silence to 660 seconds, a minute over the ten that
    // are allowed. The low rate of 8000 Hz keeps the encoding quick.
    QTest::newRow("eleven minutes")
        << "dlugie.ogg" << z("-af apad=whole_dur=660 -ar 8000 -c:a libvorbis") << "za długie";
    QTest::newRow("folder") << "folder.mp3" << QStringList() << "nie jest plikiem";
    // Opening a pipe that nobody writes to blocks the reader, so the refusal must come from what
    // kind of file it is and not from an attempt to read it.
    QTest::newRow("named pipe") << "rura.m4a" << QStringList() << "nie jest plikiem";
    QTest::newRow("missing") << "brak.wav" << QStringList() << "Nie ma pliku";
}

void TestWymiana::recordingsFromFilesBecomePlayableTakes() {
    QFETCH(QString, plik);
    QFETCH(QStringList, ffmpeg);
    QFETCH(QString, odmowa);
    QTemporaryDir tmp;
    const QString sciezka = tmp.filePath(plik);
    // The options go between input and output, because ffmpeg applies them to the file named after
    // them.
    if (!ffmpeg.isEmpty())
        QVERIFY(Ffmpeg(QStringList{QStringLiteral("-i"), m_zrodla.filePath("ton.wav")} + ffmpeg +
                       QStringList{sciezka}));
    // The special files are told apart by name, so these names must match the rows of the table.
    // "brak.wav" has no branch here: nothing creates it, which is the point of that row.
    if (plik == QLatin1String("ucieta.m4a")) {
        QFile f(sciezka);
        QVERIFY(f.resize(f.size() / 3));
    } else if (plik == QLatin1String("list.mp3")) {
        Zapisz(sciezka, "Drogi Mikołaju, proszę o rower.\n");
    } else if (plik == QLatin1String("folder.mp3")) {
        QVERIFY(QDir().mkdir(sciezka));
    } else if (plik == QLatin1String("rura.m4a")) {
        QCOMPARE(::mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
    }

    Probki probki;
    QString blad;
    const bool wczytane = WczytajNagranieZPliku(sciezka, &probki, &blad);
    if (!odmowa.isEmpty()) {
        // A refusal must also say why in words meant for the user. There are no samples to examine
        // after it, so the row ends here.
        QVERIFY(!wczytane);
        QVERIFY2(blad.contains(odmowa), qPrintable(blad));
        return;
    }
    QVERIFY2(wczytane, qPrintable(blad));
    // The second of tone, with the take's margin of quiet on either side;
    // encoders add a little silence of their own, which is trimmed too.
    const double sekundy = double(probki.size()) / Czestotliwosc;
    // Both bounds matter: without trimming the take would last about 2 seconds, and below 0.95 the
    // trimming would have eaten into the tone.
    QVERIFY2(sekundy > 0.95 && sekundy < 1.2, qPrintable(QString::number(sekundy)));
    // The tone is there (mixing many channels into one makes it quieter).
    const double poziom = Poziom(probki.constData(), probki.size());
    QVERIFY2(poziom > 0.05, qPrintable(QString::number(poziom)));
    // Saved as a take is, the program plays it.
    const OcenaNagrania ocena = OcenNagranie(ZapiszWav(probki));
    QVERIFY2(ocena.grywalne, qPrintable(ocena.powod));
    // Sources with two or six channels and with other rates must all come out as one channel at
    // the bank's own rate.
    QCOMPARE(ocena.kanaly, 1);
    QCOMPARE(ocena.czestotliwosc, Czestotliwosc);
}

// The command takes a name and has to find which recording of the bank is meant. The cases go from
// clear names to ones that must be refused, and afterwards the bank is checked for damage by the
// refused ones.
void TestWymiana::importRecordingCommandNamesWhatItFills() {
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("bank"));
    BankPrzebiegu(katalog);
    const QString memo = tmp.filePath(QStringLiteral("memo.m4a"));
    QVERIFY(Ffmpeg({QStringLiteral("-i"), m_zrodla.filePath("ton.wav"), QStringLiteral("-c:a"),
                    QStringLiteral("aac"), memo}));
    const QString ko = katalog + QStringLiteral("/Sylaby/ko.wav");
    // Kept in memory so that the refused import of "ko" can be shown to leave the old recording as
    // it was.
    const QByteArray stareKo = readFile(ko);

    struct Przypadek {
        QStringList argumenty;
        int kod;
        const char* plik; // written when the command succeeds
    };
    // The cases run in this order on one bank, so a file filled by one is there for the next. A
    // word may be given with or without hyphens, a syllable in either case ("Ra" fills ra.wav),
    // and a path inside the bank without its ".wav".
    const QList<Przypadek> przypadki{
        {{"kotek", memo}, 0, "Zasoby/kotek.wav"},
        {{"ma-ma", memo}, 0, "Zasoby/mama.wav"},
        {{"tek", memo}, 0, "Sylaby/tek.wav"},
        {{"Ra", memo}, 0, "Sylaby/ra.wav"},
        {{"Sylabizacja/ko-tek", memo}, 0, "Sylabizacja/ko-tek.wav"},
        {{"ko", memo}, 1, nullptr},                      // there already
        {{"pies", memo}, 1, nullptr},                    // no such word
        {{"Sylaby/../../uciekinier", memo}, 1, nullptr}, // not a recording of the bank
        {{"za", tmp.filePath("brak.mp3")}, 1, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        const Wynik w =
            Narzedzie(QStringList{QStringLiteral("import-recording"), katalog} + p.argumenty);
        QVERIFY2(w.kod == p.kod, qPrintable(p.argumenty.join(u' ') + u'\n' + w.bledy));
        if (p.plik) {
            const OcenaNagrania o = OcenNagranie(readFile(katalog + u'/' + QLatin1String(p.plik)));
            // At least nine tenths of a second shows that the imported tone was written; the
            // bank's own placeholder recordings have 500 samples.
            QVERIFY2(o.grywalne && o.ramki > Czestotliwosc * 9 / 10, p.plik);
        }
    }
    QCOMPARE(readFile(ko), stareKo);
    // From the bank's folder, "Sylaby/../../uciekinier" climbs out of Sylaby and then out of the
    // bank, so the file would have landed beside the bank in the temporary folder.
    QVERIFY(!QFileInfo::exists(tmp.filePath("uciekinier.wav")));
    // With --replace the old one gives way.
    QCOMPARE(Narzedzie({QStringLiteral("import-recording"), QStringLiteral("--replace"), katalog,
                        QStringLiteral("ko"), memo})
                 .kod,
             0);
    // Different bytes alone could also mean a damaged file, so the next check makes sure the
    // replacement can be played.
    QVERIFY(readFile(ko) != stareKo);
    QVERIFY(OcenNagranie(readFile(ko)).grywalne);
}

// A loud square wave as 16-bit PCM, the same on every channel.
QByteArray Probki16(qint64 ramki, int kanaly) {
    // Two bytes for each sample of each channel, so one second of 8 channels takes 16 bytes times
    // the rate. The loop below fills the whole buffer, which is why it need not be cleared first.
    QByteArray dane(ramki * kanaly * 2, Qt::Uninitialized);
    auto* p = reinterpret_cast<qint16*>(dane.data());
    for (qint64 i = 0; i < ramki; ++i)
        for (int k = 0; k < kanaly; ++k)
            *p++ = qint16(i % 50 < 25 ? 9000 : -9000);
    return dane;
}

// 32-bit float samples taking the values given in turn.
QByteArray ProbkiFloat(qint64 ramki, const QList<float>& wartosci) {
    QByteArray dane;
    for (qint64 i = 0; i < ramki; ++i) {
        // With the values nan, inf and -inf, frame 0 is nan, 1 is inf, 2 is -inf and 3 is nan
        // again.
        const float f = wartosci[i % wartosci.size()];
        dane.append(reinterpret_cast<const char*>(&f), 4);
    }
    return dane;
}

// A recording taken in from a file keeps the rule the player keeps, on what
// the file declares, before it is decoded: a rate of several MHz would hang
// the resampler for minutes, so the command runs under a time limit.
void TestWymiana::importKeepsTheRuleForRecordings_data() {
    // The rows stand in pairs on either side of a limit where they can: one value that is still
    // accepted and the next one that is not. Moving a limit in the program means moving its pair
    // here.
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<QString>("odmowa"); // empty when it is taken in
    const qint64 dziesiecMinut = 600LL * Sekunda;
    // The limit itself is allowed: exactly ten minutes passes, and one sample more is refused in
    // the next row.
    QTest::newRow("ten minutes exactly") << wavFile(Probki16(dziesiecMinut, 1), Sekunda, 1) << "";
    QTest::newRow("ten minutes and one sample")
        << wavFile(Probki16(dziesiecMinut + 1, 1), Sekunda, 1) << "za długie";
    // Eight channels is the most that is accepted; the loop below starts at nine.
    QTest::newRow("8 channels") << wavFile(Probki16(Sekunda, 8), Sekunda, 8) << "";
    for (const int kanaly : {9, 16, 100, 1024})
        QTest::addRow("%d channels", kanaly)
            << wavFile(Probki16(8000, kanaly), 8000, quint16(kanaly)) << "za dużo kanałów";
    QTest::newRow("2000 Hz") << wavFile(Probki16(4000, 1), 2000, 1) << "";
    // The refusal must name the rate found in the file, so the expected text is the number itself.
    QTest::newRow("1999 Hz") << wavFile(Probki16(4000, 1), 1999, 1) << "1999 Hz";
    QTest::newRow("384000 Hz") << wavFile(Probki16(384000, 1), 384000, 1) << "";
    // 400000 frames at 4 MHz last a tenth of a second, so the rule on length cannot be what
    // refuses this file.
    QTest::newRow("4 MHz") << wavFile(Probki16(400000, 1), 4000000, 1) << "4000000 Hz";
    QTest::newRow("10 MHz") << wavFile(Probki16(400000, 1), 10000000, 1) << "10000000 Hz";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("float") << wavFile(ProbkiFloat(Sekunda, {0.5f, -0.5f}), Sekunda, 1, 32, -1, 3)
                           << "";
    QTest::newRow("float of NaN and Inf")
        << wavFile(ProbkiFloat(2 * Sekunda, {nan, inf, -inf}), Sekunda, 1, 32, -1, 3)
        << "nie są liczbami";
    // One bad sample sits between two good seconds. A check of only the beginning, or of an
    // average of a few samples, could miss it.
    QTest::newRow("float with one NaN")
        << wavFile(ProbkiFloat(Sekunda, {0.5f, -0.5f}) + ProbkiFloat(1, {nan}) +
                       ProbkiFloat(Sekunda, {0.5f, -0.5f}),
                   Sekunda, 1, 32, -1, 3)
        << "nie są liczbami";
}

void TestWymiana::importKeepsTheRuleForRecordings() {
    QFETCH(QByteArray, wav);
    QFETCH(QString, odmowa);
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("bank"));
    BankPrzebiegu(katalog);
    const QString plik = tmp.filePath(QStringLiteral("nagranie.wav"));
    Zapisz(plik, wav);
    // Started here and not through Narzedzie, which waits up to 120 seconds: this test needs its
    // own, shorter limit and has to end a process that runs past it.
    QProcess proc;
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL),
               {QStringLiteral("import-recording"), katalog, QStringLiteral("kotek"), plik});
    if (!proc.waitForFinished(15000)) {
        proc.kill();
        // Waits for the killed process to be gone before the QProcess and the temporary folder are
        // taken down.
        proc.waitForFinished();
        QFAIL("the import did not end within 15 s");
    }
    const QString bledy = QString::fromUtf8(proc.readAllStandardError());
    // BankPrzebiegu leaves "kotek" without this recording, so the import needs no --replace, and
    // the file's existence alone tells whether anything was written.
    const QString zapisany = katalog + QStringLiteral("/Zasoby/kotek.wav");
    if (!odmowa.isEmpty()) {
        QCOMPARE(proc.exitCode(), 1);
        QVERIFY2(bledy.contains(odmowa), qPrintable(bledy));
        QVERIFY(!QFileInfo::exists(zapisany));
        return;
    }
    QVERIFY2(proc.exitCode() == 0, qPrintable(bledy));
    const OcenaNagrania o = OcenNagranie(readFile(zapisany));
    QVERIFY2(o.grywalne, qPrintable(o.powod));
}

// Exports a bank with the command, imports the archive into a new folder and compares the two by
// content. What is meant to stay out, a link and the program's own copy, is put in on purpose.
void TestWymiana::bankRoundTripsThroughZipByteForByte() {
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("Wyrazy Zosi"));
    QVERIFY(UtworzBank(katalog));
    // Polish letters in names, a picture ending in ".JPG", bytes that differ
    // in every file.
    const QStringList pliki{"Zasoby/żół-wik.jpg", "Zasoby/Zo-sia.JPG", "Zasoby/żółwik.wav",
                            "Sylaby/żół.wav",     "Sylaby/wik.wav",    "Sylabizacja/żół-wik.wav",
                            "Sylaby/zo.wav"};
    // The counter makes each file differ: the first picture is 20 pixels wide, the second 21, the
    // next recording has 302 samples, and so on. Two files swapped on the way would show in the
    // comparison.
    int n = 0;
    for (const QString& p : pliki)
        Zapisz(katalog + u'/' + p, p.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
                                       ? Jpeg(20 + n++)
                                       : ZapiszWav(Probki(300 + n++, 7)));
    // A link in the bank must not carry a file from elsewhere into the letter.
    Zapisz(tmp.filePath(QStringLiteral("tajne.wav")), "hasło");
    // The link has the name of a syllable that "Zo-sia" needs, so it is refused for being a link
    // and not for a name foreign to the bank.
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("tajne.wav")),
                        katalog + QStringLiteral("/Sylaby/sia.wav")));
    // Taken after the link is made, so it is in the map and must be removed below, but before
    // kopia_ansii.wav is written, so that file is not expected in the copy.
    const QMap<QString, QByteArray> przed = Pliki(katalog);
    // The program's copy of the word it played last stays at home.
    Zapisz(katalog + QStringLiteral("/Zasoby/kopia_ansii.wav"), ZapiszWav(Probki(90, 2)));

    const QString zip = tmp.filePath(QStringLiteral("bank.zip"));
    const Wynik eksport = Narzedzie({QStringLiteral("export"), katalog, zip});
    QVERIFY2(eksport.kod == 0, qPrintable(eksport.bledy));
    // Leaving out the link is not a failure: the export ends with code 0 but names the file on
    // standard error.
    QVERIFY2(eksport.bledy.contains(QStringLiteral("Sylaby/sia.wav")), qPrintable(eksport.bledy));
    // Neither "nowy" nor the folder inside it exists yet, so the import has to make both.
    const QString kopia = tmp.filePath(QStringLiteral("nowy/Bank Zosi"));
    const Wynik import = Narzedzie({QStringLiteral("import"), zip, kopia});
    QVERIFY2(import.kod == 0, qPrintable(import.bledy));

    QMap<QString, QByteArray> oczekiwane = przed;
    oczekiwane.remove(QStringLiteral("Sylaby/sia.wav"));
    QCOMPARE(Pliki(kopia), oczekiwane);
    // Pliki would not list a link whose target is gone, so this asks about the link itself.
    QVERIFY(!QFileInfo(kopia + QStringLiteral("/Sylaby/sia.wav")).isSymLink());
    // Nothing of the unpacking is left behind.
    QCOMPARE(QDir(kopia).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({Sylabizacja, Sylaby, Zasoby}));
    QCOMPARE(Narzedzie({QStringLiteral("check"), kopia}).kod, 1); // "sia" is missing, as before
}

// Each row is one archive that must be refused as a whole. An "@" in a name or link target stands
// for the test's temporary folder, whose path is not known until the test runs.
void TestWymiana::hostileArchivesAreRefusedWithoutATrace_data() {
    QTest::addColumn<QList<Wpis>>("wpisy");
    QTest::addColumn<QString>("powod");
    // A proper picture goes into most of the archives, so that the refusal comes from the bad
    // entry and not from a bank without words.
    const Wpis kot{"Zasoby/kot.jpg", Jpeg()};
    const auto plik = [](const char* nazwa) { return Wpis{nazwa, ZapiszWav(Probki(100, 5))}; };
    QTest::newRow("climbs out with ..")
        << QList<Wpis>{kot, plik("Sylaby/../../uciekinier.wav")} << "poza folder";
    // A backslash is an ordinary character in a Linux file name, so the importer has to treat it
    // as a separator itself to see the "..".
    QTest::newRow("climbs out with \\..")
        << QList<Wpis>{kot, plik("Sylaby\\..\\..\\uciekinier.wav")} << "poza folder";
    QTest::newRow("absolute path") << QList<Wpis>{kot, plik("@/absolutny.wav")} << "od korzenia";
    QTest::newRow("drive letter") << QList<Wpis>{kot, plik("C:/uciekinier.wav")} << "od korzenia";
    QTest::newRow("symbolic link") << QList<Wpis>{{"Sylaby/", {}, Wpis::Folder},
                                                  {"Sylaby/ko.wav", {}, Wpis::Link, "@/tajne"},
                                                  kot}
                                   << "skrót";
    // If the link were made first, "Sylaby/uciekinier.wav" would be written through it into the
    // temporary folder, although its own name looks harmless.
    QTest::newRow("link first, file through it after")
        << QList<Wpis>{{"Sylaby", {}, Wpis::Link, "@"}, plik("Sylaby/uciekinier.wav"), kot}
        << "skrót";
    // The zeros alone reach the limit and the four bytes of "RIFF" come on top, so the entry is 4
    // bytes too big.
    QTest::newRow("huge file")
        << QList<Wpis>{kot, {"Sylaby/ogromny.wav", "RIFF", Wpis::Plik, {}, MaxRozmiarPlikuArchiwum}}
        << "za duży";
    QTest::newRow("name the program refuses")
        << QList<Wpis>{kot, {"Zasoby/ko--tek.jpg", Jpeg()}} << "dwa łączniki";
    QTest::newRow("control character in a name")
        << QList<Wpis>{kot, plik("Zasoby/a\x01.wav")} << "sterującymi";
    // The second picture is 40 pixels wide and the first 30, so taking either one would silently
    // lose the other.
    QTest::newRow("the same name twice")
        << QList<Wpis>{kot, {"Zasoby/kot.jpg", Jpeg(40)}} << "dwa razy";
    // 150 Polish letters take 300 bytes: no disk of a bank holds such a name.
    QTest::newRow("a name too long for the disk")
        << QList<
               Wpis>{kot,
                     plik("Sylaby/ąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąą"
                          "ąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąą"
                          "ąąąąąąąąąąąą.wav")}
        << "o takiej nazwie";
    QTest::newRow("no picture") << QList<Wpis>{plik("Sylaby/ko.wav")} << "nie ma żadnego obrazka";
    // An empty list tells the test to write 5000 bytes of "x" in place of an archive.
    QTest::newRow("not a zip") << QList<Wpis>{} << "uszkodzony";
}

void TestWymiana::hostileArchivesAreRefusedWithoutATrace() {
    QFETCH(QList<Wpis>, wpisy);
    QFETCH(QString, powod);
    QTemporaryDir tmp;
    Zapisz(tmp.filePath(QStringLiteral("tajne")), "hasło");
    // Makes the first of the three targets: a folder that exists and is empty. The other two do
    // not exist when the import starts.
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("wybrany/pusty")));
    const QString zip = tmp.filePath(QStringLiteral("obcy.zip"));
    const QByteArray korzen = QFile::encodeName(tmp.path());
    // The entries fetched are this test's own copy, so they can be changed in place.
    for (Wpis& w : wpisy) {
        w.nazwa.replace("@", korzen);
        w.cel.replace("@", korzen);
    }
    if (wpisy.isEmpty())
        Zapisz(zip, QByteArray(5000, 'x'));
    else
        QVERIFY(ZrobZip(zip, wpisy));
    // Taken once the archive is written, so the archive belongs to the expected state and must be
    // unchanged too.
    const QMap<QString, QByteArray> przed = snapshot(tmp.path());

    // Qt's own lines about a name the disk refuses are not a parent's.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("stat")));
    // A new folder several levels down goes whole, its new parents too.
    for (const QString& cel : {tmp.filePath("wybrany/pusty"), tmp.filePath("wybrany/nowy"),
                               tmp.filePath("wybrany/głęboki/a/b/c/d")}) {
        const WynikArchiwum w = OtworzBankZPliku(zip, cel);
        QVERIFY(!w.udalo);
        QVERIFY2(w.blad.contains(powod), qPrintable(w.blad));
        // The whole temporary folder is compared, not just the target, because an entry that
        // climbs out would land beside it. It also means that the next target starts from the same
        // state.
        QCOMPARE(snapshot(tmp.path()), przed);
    }
}

void TestWymiana::bankInAFolderAndLeftoversAreUnpacked() {
    QTemporaryDir tmp;
    const QString zip = tmp.filePath(QStringLiteral("od pani.zip"));
    const QByteArray kot = Jpeg(), ko = ZapiszWav(Probki(200, 9));
    // The bank sits one folder down, in "Wyrazy", as when a person packs the folder and not its
    // contents. That level must disappear: the files are expected directly under the target.
    QVERIFY(ZrobZip(zip, {{"Wyrazy/", {}, Wpis::Folder},
                          {"Wyrazy/Zasoby/kot.jpg", kot},
                          {"Wyrazy/Sylaby/ko.wav", ko},
                          {"Wyrazy/instrukcja.txt", "Czytajcie codziennie."},
                          {"Wyrazy/Zasoby/kot.png", "png"},
                          {"__MACOSX/Wyrazy/._kot.jpg", "mac"},
                          {"Wyrazy/Zasoby/.DS_Store", "mac"},
                          {"Wyrazy/Zasoby/kopia_ansii.wav", ko}}));
    // The suggested place takes the archive's name without ".zip", inside the folder given.
    const QString cel = MiejsceNaBank(tmp.path(), zip);
    QCOMPARE(cel, tmp.filePath(QStringLiteral("od pani")));
    const WynikArchiwum w = OtworzBankZPliku(zip, cel);
    QVERIFY2(w.udalo, qPrintable(w.blad));
    // Each file left out is named, the Mac's folder once.
    const QString pominiete = w.pominiete.join(u'\n');
    // Of the eight entries one is the folder itself and two belong to the bank; the other five are
    // reported.
    QCOMPARE(w.pominiete.size(), 5);
    for (const char* nazwa :
         {"instrukcja.txt", "kot.png", "__MACOSX", ".DS_Store", "kopia_ansii.wav"})
        QVERIFY2(pominiete.contains(QLatin1String(nazwa)), qPrintable(pominiete));
    QMap<QString, QByteArray> oczekiwane{{QStringLiteral("Zasoby/kot.jpg"), kot},
                                         {QStringLiteral("Sylaby/ko.wav"), ko}};
    // A bank sent without its silence gets one, as a new bank does.
    oczekiwane[PlikCiszy] = readFile(cel + u'/' + PlikCiszy);
    QVERIFY(OcenNagranie(oczekiwane[PlikCiszy]).grywalne);
    QCOMPARE(Pliki(cel), oczekiwane);
    // The first name is now taken by the unpacked bank, so the same question gives a numbered one.
    QCOMPARE(MiejsceNaBank(tmp.path(), zip), tmp.filePath(QStringLiteral("od pani (2)")));
}

// Nothing that is already on the disk may be changed by an import or, unless asked, by an export.
// Each refusal is followed by a look at the file that was at stake.
void TestWymiana::importNeverMixesIntoAFullFolder() {
    QTemporaryDir tmp;
    const QString zip = tmp.filePath(QStringLiteral("bank.zip"));
    QVERIFY(ZrobZip(zip, {{"Zasoby/kot.jpg", Jpeg()}}));
    const QString cel = tmp.filePath(QStringLiteral("moj"));
    Zapisz(cel + QStringLiteral("/Zasoby/kot.jpg"), "mój kot");
    const WynikArchiwum w = OtworzBankZPliku(zip, cel);
    QVERIFY(!w.udalo);
    QVERIFY2(w.blad.contains(QStringLiteral("nie jest pusty")), qPrintable(w.blad));
    // A file given for the folder is named as a file.
    const QString plik = tmp.filePath(QStringLiteral("notatka.txt"));
    Zapisz(plik, "lista zakupów");
    const WynikArchiwum naPlik = OtworzBankZPliku(zip, plik);
    QVERIFY(!naPlik.udalo);
    QVERIFY2(naPlik.blad.contains(QStringLiteral("to plik, a nie folder")),
             qPrintable(naPlik.blad));
    QCOMPARE(readFile(plik), QByteArray("lista zakupów"));
    QCOMPARE(readFile(cel + QStringLiteral("/Zasoby/kot.jpg")), QByteArray("mój kot"));
    // The same refusal through the command, where it shows as exit code 1.
    QCOMPARE(Narzedzie({QStringLiteral("import"), zip, cel}).kod, 1);
    QCOMPARE(Narzedzie({QStringLiteral("export"), tmp.filePath("brak"), tmp.filePath("b.zip")}).kod,
             1);
    // An existing file is replaced only when asked.
    Zapisz(cel + QStringLiteral("/Sylaby/ko.wav"), ZapiszWav(Probki(200, 9)));
    // The archive so far holds a generated picture. The bank in the target folder has other bytes
    // under that name and a recording besides, so a real export must change the file.
    const QByteArray stary = readFile(zip);
    QCOMPARE(Narzedzie({QStringLiteral("export"), cel, zip}).kod, 1);
    QCOMPARE(readFile(zip), stary);
    QCOMPARE(Narzedzie({QStringLiteral("export"), QStringLiteral("--replace"), cel, zip}).kod, 0);
    QVERIFY(readFile(zip) != stary);
}

void TestWymiana::guidedPassAsksEachRecordingOnce_data() {
    QTest::addColumn<QStringList>("wybrane");
    QTest::addColumn<QStringList>("pytania");
    // Each question is written as the recording's path, a space and the text shown to the speaker.
    // The list is compared in order.
    QTest::newRow("everything missing")
        << QStringList()
        << QStringList{
               "Zasoby/kotek.wav kotek", "Sylaby/tek.wav tek", "Sylabizacja/ko-tek.wav ko – tek",
               "Zasoby/mama.wav mama",   "Sylaby/ma.wav ma",   "Sylabizacja/ma-ma.wav ma – ma",
               "Zasoby/Mara.wav Mara",   "Sylaby/ra.wav ra",   "Sylabizacja/Ma-ra.wav Ma – ra"};
    // "ko" is already there and also belongs to "koza", which was not chosen, so the pass does not
    // ask for it again.
    QTest::newRow("one word, its syllable shared outside")
        << QStringList{"ko-tek"}
        << QStringList{"Zasoby/kotek.wav kotek", "Sylaby/tek.wav tek",
                       "Sylabizacja/ko-tek.wav ko – tek"};
    // Now each word that uses "ko" is chosen, so it is recorded anew, once, with the first of
    // them. The plan keeps its own order and not the one of the choice.
    QTest::newRow("both words that share a syllable")
        << QStringList{"ko-za", "ko-tek"}
        << QStringList{"Zasoby/kotek.wav kotek",       "Sylaby/ko.wav ko",
                       "Sylaby/tek.wav tek",           "Sylabizacja/ko-tek.wav ko – tek",
                       "Zasoby/koza.wav koza",         "Sylaby/za.wav za",
                       "Sylabizacja/ko-za.wav ko – za"};
    // Choosing a complete word means recording it again, except for the syllable that it shares
    // with a word outside the choice.
    QTest::newRow("a complete word")
        << QStringList{"ko-za"}
        << QStringList{"Zasoby/koza.wav koza", "Sylaby/za.wav za", "Sylabizacja/ko-za.wav ko – za"};
}

void TestWymiana::guidedPassAsksEachRecordingOnce() {
    QFETCH(QStringList, wybrane);
    QFETCH(QStringList, pytania);
    QTemporaryDir tmp;
    BankPrzebiegu(tmp.path());
    QStringList plan;
    // Sprawdz examines the bank on the disk, and the plan is made from its report and the chosen
    // words. An empty choice stands for the whole bank.
    for (const Pytanie& p : PlanNagrywania(Sprawdz(tmp.path()), wybrane))
        plan << p.sciezka + u' ' + p.tekst;
    QCOMPARE(plan, pytania);
}

void TestWymiana::exportToAFullDiskLeavesNothing() {
    // Files may grow to 16 KiB here and no further, as on a full disk: the
    // export is refused, leaves no file behind, and (under the sanitizers)
    // frees what it took.
    QTemporaryDir tmp;
    const QString bank = tmp.filePath(QStringLiteral("bank"));
    BankPrzebiegu(bank);
    // A second of noise each, which no compression makes small.
    Probki szum;
    // A fixed formula gives the same noise in each run: i = 1 gives 7920 - 10000 = -2080, i = 2
    // gives 5842 and i = 3 wraps round to -6234. The square fits a 32-bit int up to i = 46340,
    // which bounds Sekunda.
    for (int i = 0; i < Sekunda; ++i)
        szum << std::int16_t((i * 7919 + (i * i) % 10007) % 20000 - 10000);
    for (const char* n : {"Zasoby/kotek.wav", "Zasoby/mama.wav", "Zasoby/Mara.wav"})
        Zapisz(bank + u'/' + QLatin1String(n), ZapiszWav(szum));
    // A folder used for nothing else, so that a temporary file under any name would be found there
    // at the end.
    const QString wyjscie = tmp.filePath(QStringLiteral("wyjscie"));
    QVERIFY(QDir().mkdir(wyjscie));
    QProcess proc;
    // This runs in the child process before the tool starts, so the limit does not touch the test
    // itself. Going over the limit normally kills a process with SIGXFSZ; with the signal ignored,
    // the write returns an error, as it does on a full disk. Both settings survive the start of
    // the tool.
    proc.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit are the same, so an ordinary process cannot raise its own
        // again.
        const rlimit limit{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL),
               {QStringLiteral("export"), bank, wyjscie + QStringLiteral("/bank.zip")});
    QVERIFY(proc.waitForFinished(120000));
    const QString bledy = QString::fromUtf8(proc.readAllStandardError());
    // Tells a refusal from a crash: the tool has to end by itself, and only then does its exit
    // code mean anything.
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    QVERIFY2(!bledy.contains(QStringLiteral("Sanitizer")), qPrintable(bledy));
    QCOMPARE(proc.exitCode(), 1);
    QVERIFY2(bledy.contains(QStringLiteral("Niczego nie zapisano")), qPrintable(bledy));
    QCOMPARE(QDir(wyjscie).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// A pass over the parent's and the synthesiser's recordings: "kot" the
// synthesiser said whole, "ko-za" is half the parent's, "pies" and "ko-tek"
// are missing.
void TestWymiana::exportOfABankWithoutWordsIsRefused() {
    // A file that every import would refuse is never written: a bank with
    // recordings but no picture yet.
    QTemporaryDir tmp;
    const QString bank = tmp.filePath(QStringLiteral("bank"));
    QVERIFY(UtworzBank(bank));
    // A recording alone does not make a word; words come from the pictures in Zasoby, and this
    // bank has none.
    Zapisz(bank + QStringLiteral("/Sylaby/ko.wav"), ZapiszWav(Probki(500, 3000)));
    const QString zip = tmp.filePath(QStringLiteral("bank.zip"));
    const Wynik eksport = Narzedzie({QStringLiteral("export"), bank, zip});
    QCOMPARE(eksport.kod, 1);
    QVERIFY2(eksport.bledy.contains(QStringLiteral("nie ma jeszcze żadnego wyrazu")),
             qPrintable(eksport.bledy));
    // The refusal must come before the file is made, or clean up after itself: no empty archive
    // may stay behind.
    QVERIFY(!QFileInfo::exists(zip));
}

// The two flags narrow the pass to recordings that are missing, to those the synthesiser made, or
// to both together. With both off, the pass takes everything of the chosen words.
void TestWymiana::guidedPassTakesTheScopeAsked_data() {
    QTest::addColumn<QStringList>("wybrane");
    QTest::addColumn<bool>("brakujace");
    QTest::addColumn<bool>("syntezatora");
    QTest::addColumn<QStringList>("pytania");
    // "pies" has no recordings at all, yet it is asked once: with a single syllable, the whole
    // word serves for the syllable and the divided form as well.
    QTest::newRow("missing only: a one-syllable word once")
        << QStringList() << true << false
        << QStringList{"Zasoby/kotek.wav kotek", "Sylaby/tek.wav tek",
                       "Sylabizacja/ko-tek.wav ko – tek", "Zasoby/pies.wav pies"};
    // The synthesiser has three files of "kot", which again make one question. Of "ko-za" only the
    // shared syllable and the divided form are its work, so the other two recordings are left
    // alone.
    QTest::newRow("what the synthesiser says, a shared syllable too")
        << QStringList() << false << true
        << QStringList{"Zasoby/kot.wav kot", "Sylaby/ko.wav ko", "Sylabizacja/ko-za.wav ko – za"};
    // Not one list after the other but a single pass in the order of words. "ko" therefore moves
    // up to "kotek", the first word that uses it.
    QTest::newRow("both") << QStringList() << true << true
                          << QStringList{"Zasoby/kot.wav kot",
                                         "Zasoby/kotek.wav kotek",
                                         "Sylaby/ko.wav ko",
                                         "Sylaby/tek.wav tek",
                                         "Sylabizacja/ko-tek.wav ko – tek",
                                         "Sylabizacja/ko-za.wav ko – za",
                                         "Zasoby/pies.wav pies"};
    // "kot" has all its recordings and is still asked for, because neither flag limits the pass.
    // The plan puts it before "pies", though the choice names them the other way round.
    QTest::newRow("everything of two one-syllable words")
        << QStringList{"pies", "kot"} << false << false
        << QStringList{"Zasoby/kot.wav kot", "Zasoby/pies.wav pies"};
}

void TestWymiana::guidedPassTakesTheScopeAsked() {
    QFETCH(QStringList, wybrane);
    QFETCH(bool, brakujace);
    QFETCH(bool, syntezatora);
    QFETCH(QStringList, pytania);
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    for (const char* r : {"ko-tek", "ko-za", "kot", "pies"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QLatin1String(r) + QStringLiteral(".jpg"), Jpeg());
    // "ko-za" and "kot" get all their recordings and "ko-tek" only the shared "ko", so the two
    // flags have different files to pick.
    for (const char* n :
         {"Zasoby/koza.wav", "Sylaby/ko.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav",
          "Zasoby/kot.wav", "Sylaby/kot.wav", "Sylabizacja/kot.wav"})
        Zapisz(k + u'/' + QLatin1String(n), ZapiszWav(Probki(500, 3000)));
    // The files that count as the synthesiser's, by their paths within the bank. Each of them was
    // written above, and nothing in the sound sets them apart: the plan learns of them only
    // through this set.
    const QSet<QString> syntezator{
        QStringLiteral("Sylaby/ko.wav"), QStringLiteral("Sylabizacja/ko-za.wav"),
        QStringLiteral("Zasoby/kot.wav"), QStringLiteral("Sylaby/kot.wav"),
        QStringLiteral("Sylabizacja/kot.wav")};
    QStringList plan;
    for (const Pytanie& p :
         PlanNagrywania(Sprawdz(k), wybrane, ZakresNagrywania{brakujace, syntezatora}, syntezator))
        plan << p.sciezka + u' ' + p.tekst;
    QCOMPARE(plan, pytania);
}

// The test class is declared in this source file and not in a header, so the code that moc makes
// for it has to be included below.
QTEST_MAIN(TestWymiana)
#include "test_wymiana.moc"
