// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "nagrania.h"
#include "nagrywanie.h"
#include "okna.h"
#include "platform/gui/picturebox.h"
#include "platform/gui/sdlsound.h"
#include "pliki.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"
#include "zasoby.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <SDL.h>
#include <functional>
#include <limits>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray le16(quint16 v) {
    return QByteArray(1, char(v & 0xff)) + char(v >> 8);
}

QByteArray le32(quint32 v) {
    return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16));
}

QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1) {
    QByteArray c = QByteArray(id, 4) + le32(quint32(declared < 0 ? body.size() : declared)) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

QByteArray fmtBody(quint16 format, quint16 channels, quint32 rate, quint16 bits,
                   qint64 block = -1) {
    const quint16 b = quint16(block < 0 ? channels * bits / 8 : block);
    return le16(format) + le16(channels) + le32(rate) + le32(rate * b) + le16(b) + le16(bits);
}

// WAVE_FORMAT_EXTENSIBLE with the subformat of the format given.
QByteArray extensibleBody(quint16 format, quint16 channels, quint32 rate, quint16 bits) {
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(3) + le16(format) +
           QByteArray(tail, 14);
}

QByteArray riff(const QByteArray& chunks, qint64 declared = -1) {
    return "RIFF" + le32(quint32(declared < 0 ? chunks.size() + 4 : declared)) + "WAVE" + chunks;
}

// Samples that are not silence in any of the formats.
QByteArray sound(qsizetype bytes) {
    QByteArray s(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i)
        s[i] = char(0x21 + i % 61);
    return s;
}

// The bytes of a literal, the zeros inside it too.
template <std::size_t N> QByteArray bytes(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

// The "fmt " chunk of 16-bit mono sound at the editor's rate.
QByteArray fmt22050Mono16() {
    return chunk("fmt ", fmtBody(1, 1, 22050, 16));
}

// Runs fn in a child process, so that a call that hangs cannot hang the
// test: its result, or false when it has not returned after a long while.
bool inChild(const std::function<bool()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(fn() ? 0 : 1);
    if (pid < 0)
        return false;
    int status = 0;
    QDeadlineTimer deadline(30000);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            qWarning("the child hung");
            return false;
        }
        QTest::qSleep(20);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Where recordings are found, which ones are played, and that nothing but a
// regular file is ever opened.
class TestNagrania : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playerAndCheckAgree_data();
    void playerAndCheckAgree();
    void namesFound_data();
    void namesFound();
    void programFindsOtherFormsOfNames();
    void entriesThatAreNotFiles_data();
    void entriesThatAreNotFiles();

private:
    QTemporaryDir m_dir;
};

void TestNagrania::initTestCase() {
    QVERIFY(m_dir.isValid());
    qputenv("SDL_AUDIODRIVER", "dummy");
}

// What SDL's own loader makes of the bytes as they stand, as the player hands
// them over: the frames it decodes, or -1 when it refuses them.
static qint64 framesOfSdl(const QByteArray& wav) {
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length))
        return -1;
    SDL_FreeWAV(samples);
    return length / (SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
}

// Every reader of recordings against one table: the rule (with the frames it
// counts and its reason), the bank check, the editor's playback, the player,
// and what SDL 2's loader does with the same bytes, and with the plain WAV
// the rule hands it.
void TestNagrania::playerAndCheckAgree_data() {
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<qint64>("frames");  // counted by the rule; -1 when it refuses
    QTest::addColumn<qint64>("sdl");     // decoded by SDL from the bytes as they stand, or -1
    QTest::addColumn<QString>("reason"); // a part of the rule's reason, when one is checked
    const auto pcm = [](quint16 channels, quint32 rate, quint16 bits, int frames = 2000) {
        return riff(chunk("fmt ", fmtBody(1, channels, rate, bits)) +
                    chunk("data", sound(qsizetype(frames) * channels * bits / 8)));
    };
    const QString none;
    QTest::newRow("1999 Hz") << pcm(1, 1999, 16, 20) << -1ll << 20ll << "1999 Hz";
    QTest::newRow("2000 Hz") << pcm(1, 2000, 16, 21) << 21ll << 21ll << none;
    QTest::newRow("8000 Hz") << pcm(1, 8000, 16, 81) << 81ll << 81ll << none;
    QTest::newRow("44100 Hz") << pcm(1, 44100, 16, 442) << 442ll << 442ll << none;
    QTest::newRow("384000 Hz") << pcm(1, 384000, 16, 3841) << 3841ll << 3841ll << none;
    QTest::newRow("384001 Hz") << pcm(1, 384001, 16, 3841) << -1ll << 3841ll << none;
    QTest::newRow("0 channels") << pcm(0, 22050, 16) << -1ll << -1ll << none;
    QTest::newRow("1 channel") << pcm(1, 22050, 16) << 2000ll << 2000ll << none;
    QTest::newRow("2 channels") << pcm(2, 22050, 16) << 2000ll << 2000ll << none;
    QTest::newRow("8 channels") << pcm(8, 22050, 16) << 2000ll << 2000ll << none;
    QTest::newRow("9 channels") << pcm(9, 22050, 16) << -1ll << 2000ll << "za dużo kanałów";
    QTest::newRow("16 channels") << pcm(16, 22050, 16) << -1ll << 2000ll << "16 kanałów";
    QTest::newRow("1024 channels") << pcm(1024, 22050, 16) << -1ll << -1ll << "1024 kanały";
    QTest::newRow("4 MHz") << pcm(1, 4000000, 16, 4001) << -1ll << 4001ll << "4000000 Hz";
    // The longest recording: ten minutes exactly are played, a frame more is not.
    QTest::newRow("ten minutes") << pcm(1, 2000, 8, 1200000) << 1200000ll << 1200000ll << none;
    QTest::newRow("ten minutes and a frame")
        << pcm(1, 2000, 8, 1200001) << -1ll << 1200001ll << "za długie";
    QTest::newRow("4-bit") << pcm(1, 22050, 4) << -1ll << -1ll << none;
    QTest::newRow("8-bit") << pcm(1, 22050, 8) << 2000ll << 2000ll << none;
    QTest::newRow("12-bit") << pcm(1, 22050, 12) << -1ll << -1ll << none;
    QTest::newRow("16-bit") << pcm(1, 22050, 16) << 2000ll << 2000ll << none;
    QTest::newRow("24-bit") << pcm(1, 22050, 24) << 2000ll << 2000ll << none;
    QTest::newRow("32-bit") << pcm(1, 22050, 32) << 2000ll << 2000ll << none;
    const QByteArray body = sound(8000);
    const QByteArray data = chunk("data", body);
    QTest::newRow("float") << riff(chunk("fmt ", fmtBody(3, 1, 22050, 32)) + data) << 2000ll
                           << 2000ll << none;
    const auto floats = [](const QList<float>& values) {
        QByteArray samples;
        for (int i = 0; i < 2000; ++i)
            samples.append(reinterpret_cast<const char*>(&values[i % values.size()]), 4);
        return riff(chunk("fmt ", fmtBody(3, 1, 22050, 32)) + chunk("data", samples));
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("float of NaN and Inf")
        << floats({nan, inf, -inf}) << -1ll << 2000ll << "nie są liczbami";
    QTest::newRow("float with one Inf")
        << floats(QList<float>(1999, 0.25f) << inf) << -1ll << 2000ll << "nie są liczbami";
    QTest::newRow("64-bit float") << riff(chunk("fmt ", fmtBody(3, 1, 22050, 64)) + data) << -1ll
                                  << -1ll << none;
    QTest::newRow("A-law") << riff(chunk("fmt ", fmtBody(6, 1, 8000, 8)) + data) << 8000ll << 8000ll
                           << none;
    QTest::newRow("mu-law") << riff(chunk("fmt ", fmtBody(7, 2, 8000, 8)) + data) << 4000ll
                            << 4000ll << none;
    QTest::newRow("ADPCM") << riff(chunk("fmt ", fmtBody(2, 1, 22050, 4, 256)) + data) << -1ll
                           << -1ll << "formacie";
    QTest::newRow("MP3 inside a WAV")
        << riff(chunk("fmt ", fmtBody(0x55, 1, 22050, 0, 1)) + data) << -1ll << -1ll << "formacie";
    QTest::newRow("extensible PCM")
        << riff(chunk("fmt ", extensibleBody(1, 2, 48000, 16)) + data) << 2000ll << 2000ll << none;
    QTest::newRow("extensible ADPCM")
        << riff(chunk("fmt ", extensibleBody(2, 1, 22050, 16)) + data) << -1ll << -1ll << none;
    QTest::newRow("block of two frames")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16, 4)) + data) << -1ll << -1ll << none;
    QTest::newRow("block of no bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16, 0)) + data) << -1ll << -1ll << none;

    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const auto dataOf = [](quint32 declared, const QByteArray& bytes) {
        return "data" + le32(declared) + bytes;
    };
    QTest::newRow("data cut short")
        << riff(fmt + chunk("data", sound(2000), 9000)) << 1000ll << 1000ll << none;
    QTest::newRow("data cut inside a frame")
        << riff(fmt + dataOf(9000, sound(2001))) << 1000ll << 1000ll << none;
    QTest::newRow("cut to under a millisecond")
        << riff(fmt + dataOf(9000, sound(40))) << -1ll << 20ll << "puste";
    QTest::newRow("data header cut") << riff(fmt) + "da" << -1ll << -1ll << none;
    QTest::newRow("no data") << riff(fmt) << -1ll << -1ll << none;
    QTest::newRow("empty data") << riff(fmt + chunk("data", {})) << -1ll << 0ll << "puste";
    QTest::newRow("no fmt") << riff(data) << -1ll << -1ll << none;
    QTest::newRow("fmt after data") << riff(data + fmt) << -1ll << -1ll << none;
    QTest::newRow("fmt of 14 bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(14)) + data) << -1ll << -1ll << none;

    // Chunks beside the two the sound needs, and odd lengths with their pad byte.
    const QByteArray list = chunk("LIST", "INFOISFT" + le32(14) + bytes("Lavf58.76.100\0"));
    QTest::newRow("other chunk of odd length first")
        << riff(chunk("LIST", "odd") + fmt + data) << 4000ll << 4000ll << none;
    QTest::newRow("odd chunk between fmt and data")
        << riff(fmt + chunk("junk", "abc") + data) << 4000ll << 4000ll << none;
    QTest::newRow("odd chunk without its pad byte")
        << riff(fmt + "junk" + le32(3) + "abc" + data) << -1ll << -1ll << none;
    QTest::newRow("LIST after the data") << riff(fmt + data + list) << 4000ll << 4000ll << none;
    QTest::newRow("LIST and fact before the data")
        << riff(fmt + list + chunk("fact", le32(4000)) + data) << 4000ll << 4000ll << none;
    QTest::newRow("8-bit data of odd length")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", sound(8001))) << 8001ll
        << 8001ll << none;

    // The lengths a recorder leaves in the header when it writes to a pipe
    // and cannot go back: the sound runs to the end of the file.
    for (const quint32 placeholder : {0u, 0xFFFFFFFFu, 0x7ffff000u}) {
        const QByteArray streamed = fmt + dataOf(placeholder, body);
        QTest::addRow("RIFF length %x", placeholder)
            << riff(fmt + data, placeholder) << 4000ll << 4000ll << none;
        // SDL takes a data length of 0 for no sound at all.
        QTest::addRow("data length %x", placeholder)
            << riff(streamed) << 4000ll << (placeholder ? 4000ll : 0ll) << none;
        QTest::addRow("both lengths %x", placeholder)
            << riff(streamed, placeholder) << 4000ll << (placeholder ? 4000ll : 0ll) << none;
        QTest::addRow("data length %x, 24-bit stereo cut inside a frame", placeholder)
            << riff(chunk("fmt ", fmtBody(1, 2, 22050, 24)) + dataOf(placeholder, sound(6005)),
                    placeholder)
            << 1000ll << (placeholder ? 1000ll : 0ll) << none;
    }
    QTest::newRow("espeak-ng --stdout")
        << riff(fmt + dataOf(0x7ffff000, body), 0x7ffff024) << 4000ll << 4000ll << none;
    QTest::newRow("RIFF length ends before data")
        << riff(fmt + data, 4 + fmt.size()) << -1ll << -1ll << none;
    QTest::newRow("RIFF length past the end")
        << riff(fmt + data, 1 << 30) << 4000ll << 4000ll << none;

    // Files that are no WAV, saved under a ".wav" name.
    QTest::newRow("MP3 with ID3") << bytes("ID3\x04\0\0\0\0\0\x21 an mp3 file") << -1ll << -1ll
                                  << "MP3";
    QTest::newRow("MP3 frame") << bytes("\xFF\xFB\x90\x64 an mp3 frame") << -1ll << -1ll << "MP3";
    QTest::newRow("Ogg") << bytes("OggS\0\x02 an ogg file") << -1ll << -1ll << "Ogg";
    QTest::newRow("FLAC") << bytes("fLaC\0\0\0\x22 a flac file") << -1ll << -1ll << "FLAC";
    QTest::newRow("M4A") << bytes("\0\0\0\x20"
                                  "ftypM4A \0\0\0\0")
                         << -1ll << -1ll << "M4A";
    QTest::newRow("RF64") << "RF64" + le32(0xFFFFFFFF) + "WAVE" + fmt + data << -1ll << -1ll
                          << "RF64";
    QTest::newRow("RIFF of a video")
        << "RIFF" + le32(100) + "AVI LIST" << -1ll << -1ll << "nie jest nagranie WAV";
    QTest::newRow("nothing") << QByteArray() << -1ll << -1ll << "nie jest nagranie WAV";
}

void TestNagrania::playerAndCheckAgree() {
    QFETCH(QByteArray, wav);
    QFETCH(qint64, frames);
    QFETCH(qint64, sdl);
    QFETCH(QString, reason);
    const bool playable = frames >= 0;
    const OcenaNagrania ocena = OcenNagranie(wav);
    QCOMPARE(ocena.grywalne, playable);
    QCOMPARE(ocena.powod.isEmpty(), playable);
    if (playable)
        QCOMPARE(ocena.ramki, frames);
    if (!reason.isEmpty())
        QVERIFY2(ocena.powod.contains(reason), qPrintable(ocena.powod));

    // SDL's loader: what it does with these bytes, never less than the rule
    // plays; and from the rule's plain WAV exactly the frames the rule counted.
    QCOMPARE(framesOfSdl(wav), sdl);
    QVERIFY(playable ? sdl >= 0 : true);
    const QByteArray plain = WavDoDekodowania(wav);
    QCOMPARE(plain.isEmpty(), !playable);
    if (playable) {
        QCOMPARE(framesOfSdl(plain), frames);
        QCOMPARE(plain.size(), 44 + ocena.bajtyDzwieku);
        QVERIFY(OcenNagranie(plain).grywalne);
    }

    QTemporaryDir bank;
    QVERIFY(bank::UtworzBank(bank.path()));
    QVERIFY(bank::ZapiszPlik(bank.path(), QStringLiteral("Zasoby/kot.wav"), wav));
    QVERIFY(bank::ZapiszPlik(bank.path(), QStringLiteral("Zasoby/kot.jpg"), {}));
    const bank::StanBanku stan = bank::Sprawdz(bank.path());
    QCOMPARE(stan.wyrazy.size(), 1);
    QCOMPARE(stan.wyrazy[0].nagrania[0].sciezka, QStringLiteral("Zasoby/kot.wav"));
    QCOMPARE(stan.wyrazy[0].nagrania[0].obecnosc == bank::Obecnosc::Jest, playable);
    if (!playable) { // the check names the rule's reason
        QStringList lines;
        for (const bank::Problem& p : stan.problemy)
            lines << p.wiersz();
        QVERIFY2(lines.contains(QStringLiteral("Zasoby/kot.wav: nagranie, którego program nie "
                                               "odtworzy: ") +
                                ocena.powod),
                 qPrintable(lines.join(u'\n')));
    }

    // The editor's own playback and its speech fill-in read through the same rule.
    bank::Probki samples;
    QCOMPARE(bank::DekodujWav(wav, &samples), playable);
    if (playable && wav.contains(fmt22050Mono16()))
        QCOMPARE(samples.size(), frames);

    SdlSound player;
    QCOMPARE(player.playAsync(bank.filePath(QStringLiteral("Zasoby/kot.wav"))), playable);
}

void TestNagrania::namesFound_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("kind"); // "syllable", "word" or "in syllables"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // the form found, empty when none
    const QString zreNfc = QStringLiteral("źre");
    const QString zreNfd = zreNfc.normalized(QString::NormalizationForm_D);
    QVERIFY(zreNfd != zreNfc);
    const auto s = [](const QString& sylaba) {
        return QStringLiteral("Sylaby/%1.wav").arg(sylaba);
    };
    QTest::newRow("as given") << QStringList{s(zreNfc)} << "syllable" << zreNfc << s(zreNfc);
    QTest::newRow("composed for decomposed")
        << QStringList{s(zreNfc)} << "syllable" << zreNfd << s(zreNfc);
    QTest::newRow("decomposed for composed")
        << QStringList{s(zreNfd)} << "syllable" << zreNfc << s(zreNfd);
    QTest::newRow("lower case") << QStringList{s("zo")} << "syllable"
                                << "Zo" << s("zo");
    QTest::newRow("own case first") << QStringList{s("zo"), s("Zo")} << "syllable"
                                    << "Zo" << s("Zo");
    QTest::newRow("never upper case") << QStringList{s("Zo")} << "syllable"
                                      << "zo"
                                      << "";
    QTest::newRow("lower case, decomposed")
        << QStringList{s(QStringLiteral("śla").normalized(QString::NormalizationForm_D))}
        << "syllable" << QStringLiteral("Śla")
        << s(QStringLiteral("śla").normalized(QString::NormalizationForm_D));
    QTest::newRow("a folder") << QStringList{s("ko") + u'/'} << "syllable"
                              << "ko"
                              << "";
    QTest::newRow("word decomposed")
        << QStringList{QStringLiteral("Zasoby/źrebię.wav").normalized(QString::NormalizationForm_D)}
        << "word" << QStringLiteral("źrebię")
        << QStringLiteral("Zasoby/źrebię.wav").normalized(QString::NormalizationForm_D);
    QTest::newRow("word keeps its case") << QStringList{"Zasoby/ala.wav"} << "word"
                                         << "Ala"
                                         << "";
    QTest::newRow("in syllables, composed")
        << QStringList{QStringLiteral("Sylabizacja/źre-bię.wav")} << "in syllables"
        << (zreNfd + QStringLiteral("-bię").normalized(QString::NormalizationForm_D))
        << QStringLiteral("Sylabizacja/źre-bię.wav");
    QTest::newRow("in syllables keeps its case")
        << QStringList{"Sylabizacja/zo-sia.wav"} << "in syllables"
        << "Zo-sia"
        << "";
}

void TestNagrania::namesFound() {
    QFETCH(QStringList, files);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, found);
    Bank bank; // the working directory for the relative names
    bank.addFolder(QStringLiteral("Sylaby"));
    bank.addFolder(QStringLiteral("Sylabizacja"));
    for (const QString& f : files) {
        if (f.endsWith(u'/'))
            bank.addFolder(f);
        else
            bank.addFile(f, "RIFF");
    }
    QString result;
    if (kind == QLatin1String("syllable")) {
        result = ZnajdzNagranieSylaby(name);
        // The same inside a bank folder given by its path.
        QCOMPARE(ZnajdzNagranieSylaby(name, bank.path()),
                 found.isEmpty() ? QString() : bank.path() + u'/' + found);
    } else if (kind == QLatin1String("word"))
        result = ZnajdzNagranie(SciezkaNagraniaWyrazu(QStringLiteral("Zasoby/"), name));
    else
        result = ZnajdzNagranie(SciezkaSylabizacji(name.split(u'-')));
    QCOMPARE(result, found);
}

// A picture named in decomposed letters, with its recordings saved composed,
// and a capital syllable recorded under its lower-case name: the program
// speaks each of them, by every road a recording is played.
void TestNagrania::programFindsOtherFormsOfNames() {
    const QString nfd = QStringLiteral("Źre-bię.jpg").normalized(QString::NormalizationForm_D);
    Session s({nfd});
    auto& bank = s.bank;
    bank.addFolder(QStringLiteral("Sylaby"));
    bank.addFolder(QStringLiteral("Sylabizacja"));
    const QMap<QString, QByteArray> files{
        {QStringLiteral("Zasoby/Źrebię.wav"), wavFile(samplePattern(300, 1))},
        {QStringLiteral("Sylaby/źre.wav"), wavFile(samplePattern(300, 2))},
        {QStringLiteral("Sylaby/bię.wav"), wavFile(samplePattern(300, 3))},
        {QStringLiteral("Sylabizacja/Źre-bię.wav"), wavFile(samplePattern(300, 4))},
    };
    for (auto it = files.begin(); it != files.end(); ++it)
        bank.addFile(it.key(), it.value());
    QVERIFY(s.start());
    auto& u = FOperacje->ui();
    QCOMPARE(u.PNazwa->caption(),
             QStringLiteral("Źrebię").normalized(QString::NormalizationForm_D));
    auto& plays = s.platform.sound.plays;
    const auto heard = [&plays] { return plays.isEmpty() ? QByteArray() : plays.last().content; };

    FOperacje->TimerOpozniaczTimer(); // the word spoken when it comes up
    QCOMPARE(heard(), files.value(QStringLiteral("Zasoby/Źrebię.wav")));
    FOperacje->Timer1Timer();
    u.BSylabuj->performClick(); // the word whole, spoken in syllables
    QCOMPARE(heard(), files.value(QStringLiteral("Sylabizacja/Źre-bię.wav")));
    FOperacje->Timer1Timer();

    FOperacje->PNazwaClick(); // the tile row
    FOperacje->P01Click(u.P01);
    QCOMPARE(heard(), files.value(QStringLiteral("Sylaby/źre.wav")));
    FOperacje->P01Click(u.P02);
    QCOMPARE(heard(), files.value(QStringLiteral("Sylaby/bię.wav")));
    plays.clear();
    FOperacje->ZagrajSylabe(1);
    FOperacje->ZagrajSylabe(2);
    QCOMPARE(plays.size(), 2);
    QCOMPARE(plays[0].content, files.value(QStringLiteral("Sylaby/źre.wav")));
    QCOMPARE(plays[1].content, files.value(QStringLiteral("Sylaby/bię.wav")));
}

void TestNagrania::entriesThatAreNotFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to a named pipe") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "dangling";
}

// Each entry stands at a picture's and at every recording's name: the
// program starts and speaks, the picture counts as one that cannot be
// loaded, no copy is made of it, and the bank check reports it; nothing waits
// on it. Each step runs in a child process, so that a wait cannot hang the test.
void TestNagrania::entriesThatAreNotFiles() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto place = [&](const QString& path) {
        const QByteArray p = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(p.constData(), 0600) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkpath(path);
        const QString target = kind == QLatin1String("link to fifo")     ? fifo
                               : kind == QLatin1String("link to device") ? "/dev/zero"
                                                                         : "/nie/ma/tego";
        return ::symlink(QFile::encodeName(target).constData(), p.constData()) == 0;
    };
    const QString bankDir = dir.filePath(QStringLiteral("bank"));
    QVERIFY(bank::UtworzBank(bankDir));
    const QString zasoby = bankDir + QStringLiteral("/Zasoby/");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QVERIFY(picture.save(zasoby + QStringLiteral("ko-za.jpg"), "JPG"));
    for (const char* name : {"Zasoby/x-y.jpg", "Zasoby/koza.wav", "Sylaby/ko.wav",
                             "Sylabizacja/ko-za.wav", "Zasoby/xy.wav", "Sylaby/x.wav"})
        QVERIFY(place(bankDir + u'/' + QString::fromLatin1(name)));
    const QString entry = zasoby + QStringLiteral("x-y.jpg");

    QVERIFY(!JestZwyklymPlikiem(entry));
    QVERIFY(inChild([&] {
        QByteArray bytes;
        PictureBox box;
        return !CzytajZwyklyPlik(entry, bytes) && !box.loadFromFile(entry) &&
               !KopiujPlik(entry, dir.filePath(QStringLiteral("kopia"))) &&
               !SdlSound().playAsync(zasoby + QStringLiteral("koza.wav"));
    }));
    QVERIFY(inChild([&] {
        const bank::StanBanku stan = bank::Sprawdz(bankDir);
        for (const bank::Wyraz& w : stan.wyrazy)
            if (w.rdzen == QLatin1String("x-y") && w.stanObrazka == bank::Obecnosc::Jest)
                return false;
        for (const bank::Wyraz& w : stan.wyrazy)
            for (const bank::Plik& p : w.nagrania)
                if (p.obecnosc == bank::Obecnosc::Jest)
                    return false;
        return true;
    }));
    // The program on that bank: it starts, goes to each word, speaks, and
    // runs the syllables of the good one; of all its recordings only the
    // silence is a file, and only the silence is heard.
    const QByteArray silence = readFile(bankDir + QStringLiteral("/Sylaby/silence.wav"));
    QVERIFY(inChild([&] {
        QDir::setCurrent(bankDir);
        TestPlatform platform;
        Program program(platform.platform());
        if (!program.start())
            return false;
        auto& u = FOperacje->ui();
        for (const QString& name : {QStringLiteral("x-y.jpg"), QStringLiteral("ko-za.jpg")}) {
            // A folder is not listed at all.
            if (!selectPicture(name))
                continue;
            FOperacje->FileListBox1Click();
            FOperacje->TimerOpozniaczTimer();
            FOperacje->Timer1Timer();
        }
        if (u.PNazwa->caption() != QLatin1String("koza"))
            return false;
        u.BSylabuj->performClick();
        FOperacje->Timer1Timer();
        FOperacje->PNazwaClick();
        FOperacje->P01Click(u.P01);
        FOperacje->ZagrajSylabe(1);
        return platform.sound.plays.size() == 1 && platform.sound.plays[0].content == silence;
    }));
}

QTEST_MAIN(TestNagrania)
#include "test_nagrania.moc"
