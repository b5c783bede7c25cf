// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "nagrania.h"

#include "odmiana.h"
#include "pliki.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Constant, so that names built while other units start up (the bank's
// silence) are whole.
constexpr QLatin1String Wav(".wav");

// The path with its file name (the part after the last separator) in the form given.
QString WPostaci(const QString& sciezka, QString::NormalizationForm postac) {
    // With no separator both searches give -1, so the folder part comes out empty and the whole
    // path is taken as the file name.
    const qsizetype ukosnik = std::max(sciezka.lastIndexOf(u'/'), sciezka.lastIndexOf(u'\\'));
    return sciezka.left(ukosnik + 1) + sciezka.mid(ukosnik + 1).normalized(postac);
}

// Low byte first: 0x22 0x56 gives 0x5622, or 22050. The bytes go through quint8 because a signed
// char of 0x80 or more would spread its sign over the high byte. The caller makes sure that both
// bytes are there.
quint16 Le16(const QByteArray& d, qint64 at) {
    return quint16(quint8(d[at]) | quint8(d[at + 1]) << 8);
}

quint32 Le32(const QByteArray& d, qint64 at) {
    return quint32(Le16(d, at)) | quint32(Le16(d, at + 2)) << 16;
}

// The size is tested first, so data that ends before the mark gives false and is not read past its
// end.
bool Znacznik(const QByteArray& d, qint64 at, const char* znacznik) {
    return d.size() >= at + 4 && std::equal(znacznik, znacznik + 4, d.constData() + at);
}

// Takes the verdict as filled so far, so a refusal still carries the fields read before it.
OcenaNagrania Odmowa(OcenaNagrania ocena, const QString& powod) {
    ocena.grywalne = false;
    ocena.powod = powod;
    return ocena;
}

// Rozszerzony is no sample format itself: it says that the real code stands in the subformat
// identifier, from which OcenNagranie takes it.
constexpr quint16 Pcm = 1, Float = 3, ALaw = 6, MuLaw = 7, Rozszerzony = 0xFFFE;
// The tail shared by the subformat identifiers of WAVE_FORMAT_EXTENSIBLE,
// after the two bytes of the format they stand for.
constexpr unsigned char OgonIdentyfikatora[14] = {0, 0, 0,    0, 0x10, 0,    0x80,
                                                  0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};

} // namespace

QString SciezkaNagraniaWyrazu(const QString& katalogZasobow, const QString& wyraz) {
    return katalogZasobow + wyraz + Wav;
}

QString SciezkaNagraniaSylaby(const QString& sylaba) {
    return FolderSylab.toString() + u'/' + sylaba + Wav;
}

QString SciezkaCiszy() {
    return SciezkaNagraniaSylaby(QStringLiteral("silence"));
}

QString SciezkaSylabizacji(const QStringList& sylaby) {
    return FolderSylabizacji.toString() + u'/' + sylaby.join(u'-') + Wav;
}

QString ZnajdzNagranie(const QString& sciezka) {
    for (const QString& kandydat : {sciezka, WPostaci(sciezka, QString::NormalizationForm_C),
                                    WPostaci(sciezka, QString::NormalizationForm_D)})
        if (JestZwyklymPlikiem(kandydat))
            return kandydat;
    return {};
}

QString ZnajdzNagranieSylaby(const QString& sylaba, const QString& katalog) {
    const auto sciezka = [&katalog](const QString& s) {
        return katalog.isEmpty() ? SciezkaNagraniaSylaby(s)
                                 : Sciezka(katalog, SciezkaNagraniaSylaby(s));
    };
    const QString nagranie = ZnajdzNagranie(sciezka(sylaba));
    const QString male = sylaba.toLower();
    // A syllable already in lower case would only repeat the same search, so its empty result is
    // final.
    if (!nagranie.isEmpty() || male == sylaba)
        return nagranie;
    return ZnajdzNagranie(sciezka(male));
}

namespace {

// What a file that is not a WAV is, by the first bytes its format always has.
QString CzymJest(const QByteArray& d) {
    const auto ma = [&d](qint64 at, const char* znacznik) { return Znacznik(d, at, znacznik); };
    // An MPEG audio frame starts with 11 bits set; its layer bits are 0 in AAC.
    const bool ramkaMpeg = d.size() >= 2 && quint8(d[0]) == 0xFF && (quint8(d[1]) & 0xE0) == 0xE0;
    // The second byte tells the two apart: 0xFB & 0x06 is 2, an MP3 frame, while 0xF1 & 0x06 is 0
    // and falls through to AAC.
    if (d.startsWith("ID3") || (ramkaMpeg && (quint8(d[1]) & 0x06) != 0))
        return QStringLiteral("MP3");
    if (ramkaMpeg)
        return QStringLiteral("AAC");
    if (ma(0, "OggS"))
        return QStringLiteral("Ogg (OGG albo Opus)");
    if (ma(0, "fLaC"))
        return QStringLiteral("FLAC");
    // The mark stands at 4 because the first four bytes hold the length of the box it names.
    if (ma(4, "ftyp"))
        return QStringLiteral("M4A (AAC)");
    if (ma(0, "FORM") && (ma(8, "AIFF") || ma(8, "AIFC")))
        return QStringLiteral("AIFF");
    if (ma(0, "#!AM"))
        return QStringLiteral("AMR");
    if (ma(0, "caff"))
        return QStringLiteral("CAF");
    return {};
}

} // namespace

// Checks go from the container to the chunks, the format, the length and last the samples, each
// relying on those before it. The fields are filled on the way, and grywalne is set only at the
// very end.
OcenaNagrania OcenNagranie(const QByteArray& d) {
    OcenaNagrania o;
    const qint64 rozmiar = d.size();
    // Asked before the RIFF test, which would refuse such a file as no WAV at all.
    if (Znacznik(d, 0, "RF64"))
        return Odmowa(o, QStringLiteral("nagranie WAV w odmianie RF64 (dla bardzo długich "
                                        "nagrań), której program nie odtwarza; zapisz je jako "
                                        "zwykły WAV"));
    // Finding "WAVE" at 8 also proves that 12 bytes are present, so the length at 4 can be read
    // below.
    if (!Znacznik(d, 0, "RIFF") || !Znacznik(d, 8, "WAVE")) {
        const QString rodzaj = CzymJest(d);
        if (rodzaj.isEmpty())
            return Odmowa(o, QStringLiteral("to nie jest nagranie WAV"));
        return Odmowa(o, QStringLiteral("to nie jest nagranie WAV, tylko plik %1 zapisany pod "
                                        "nazwą .wav; zapisz je jako WAV")
                             .arg(rodzaj));
    }
    // The chunks are looked for within the length the RIFF header gives; a
    // length of 0 (left unset by a recorder) gives no limit. A placeholder
    // length reaches past the end of the file and limits nothing either.
    const quint32 dlugoscRiff = Le32(d, 4);
    // The declared length leaves out the first eight bytes, hence the 8. The sum is made in 64
    // bits, so that 0xFFFFFFFF does not wrap round to a small limit.
    const qint64 koniecRiff =
        dlugoscRiff == 0 ? std::numeric_limits<qint64>::max() : 8 + qint64(dlugoscRiff);
    qint64 fmt = -1, dlugoscFmt = 0, dane = -1, dlugoscDanych = 0;
    qint64 poz = 12;
    // A chunk is looked at only when its whole eight-byte header is present. Each step moves on by
    // at least 8, and the count bounds the walk through a file of countless empty chunks.
    for (int liczba = 0; poz < koniecRiff && poz + 8 <= rozmiar; ++liczba) {
        if (liczba >= 10000)
            return Odmowa(o, QStringLiteral("uszkodzony plik WAV (za dużo części)"));
        const qint64 dlugosc = Le32(d, poz + 4);
        // The first chunk of each kind counts; a repeated one met before the walk ends is stepped
        // over like any other.
        if (Znacznik(d, poz, "fmt ") && fmt < 0) {
            if (dane >= 0)
                return Odmowa(o, QStringLiteral("uszkodzony plik WAV (opis dźwięku po dźwięku)"));
            fmt = poz + 8;
            dlugoscFmt = dlugosc;
        } else if (Znacznik(d, poz, "data") && dane < 0) {
            dane = poz + 8;
            dlugoscDanych = dlugosc;
        }
        // Leaves before stepping over the sound, whose declared length may be a placeholder.
        if (fmt >= 0 && dane >= 0)
            break;
        // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
        poz += 8 + dlugosc + (dlugosc & 1);
    }
    if (fmt < 0)
        return Odmowa(o, QStringLiteral("uszkodzony plik WAV (brak opisu dźwięku)"));
    if (dane < 0)
        return Odmowa(o, QStringLiteral("uszkodzony plik WAV (brak dźwięku)"));
    // The file may end inside the chunk, so the bytes present decide. The fields read next reach
    // up to fmt + 15, hence at least 16.
    const qint64 obecneFmt = std::min(dlugoscFmt, rozmiar - fmt);
    if (obecneFmt < 16)
        return Odmowa(o, QStringLiteral("uszkodzony plik WAV (niepełny opis dźwięku)"));

    quint16 format = Le16(d, fmt);
    o.kanaly = Le16(d, fmt + 2);
    const quint32 czestotliwosc = Le32(d, fmt + 4);
    const quint16 blok = Le16(d, fmt + 12);
    o.bity = Le16(d, fmt + 14);
    if (format == Rozszerzony) {
        // The extended form needs 16 basic bytes, 2 for the extension's length and 22 of the
        // extension: 40 in all.
        if (obecneFmt < 40 || Le16(d, fmt + 16) < 22)
            return Odmowa(o, QStringLiteral("uszkodzony plik WAV (niepełny opis dźwięku)"));
        const bool znany =
            std::equal(OgonIdentyfikatora, OgonIdentyfikatora + 14,
                       reinterpret_cast<const unsigned char*>(d.constData()) + fmt + 26);
        // An unknown identifier becomes 0, which matches no format below and is refused as
        // unsupported.
        format = znany ? Le16(d, fmt + 24) : 0;
    }
    const bool obslugiwany =
        (format == Pcm && (o.bity == 8 || o.bity == 16 || o.bity == 24 || o.bity == 32)) ||
        (format == Float && o.bity == 32) || ((format == ALaw || format == MuLaw) && o.bity == 8);
    if (!obslugiwany)
        return Odmowa(o, QStringLiteral("nagranie w formacie, którego program nie odtwarza "
                                        "(zapisz je jako zwykły WAV PCM, np. 16 bitów)"));
    o.format = format;
    // PowodOdmowyFormatu tests only the upper limit of channels, so zero is caught here.
    if (o.kanaly < 1)
        return Odmowa(o, QStringLiteral("uszkodzony plik WAV (brak kanałów)"));
    // The rate is judged before it is narrowed to int: 0xFFFFFFFF would turn into -1 there.
    if (const QString powod = PowodOdmowyFormatu(o.kanaly, czestotliwosc); !powod.isEmpty())
        return Odmowa(o, powod);
    o.czestotliwosc = int(czestotliwosc);
    // Two channels of 16 bits must give 4. Past this test blok is at least 1, so the division by
    // it below cannot be by zero.
    if (blok != o.kanaly * o.bity / 8)
        return Odmowa(o, QStringLiteral("uszkodzony plik WAV (zły rozmiar próbki)"));
    // The sound actually present: a data chunk cut short plays what it holds,
    // and a length of 0 (a recorder that wrote to a pipe could not go back to
    // fill it in) means the sound runs to the end of the file.
    const qint64 doKonca = std::max<qint64>(rozmiar - dane, 0);
    const qint64 obecneDane = dlugoscDanych == 0 ? doKonca : std::min(doKonca, dlugoscDanych);
    // An unfinished last frame is dropped: 10 bytes with a block of 4 give 2 frames and 8 bytes of
    // sound.
    o.ramki = obecneDane / blok;
    o.poczatek = dane;
    o.bajtyDzwieku = o.ramki * blok;
    if (o.bajtyDzwieku > MaxBajtowNagrania)
        return Odmowa(o, ZaDlugie);
    // Sound with no whole frame is refused here too, as empty.
    if (const QString powod = PowodOdmowyDlugosci(o.ramki, o.czestotliwosc); !powod.isEmpty())
        return Odmowa(o, powod);
    if (o.format == Float) {
        const char* probki = d.constData() + o.poczatek;
        for (qint64 i = 0; i < o.bajtyDzwieku; i += 4) {
            float f;
            // Copied out because the sound may start at an address not aligned for a float.
            std::memcpy(&f, probki + i, 4);
            if (!std::isfinite(f))
                return Odmowa(o, PowodOdmowyProbekFloat());
        }
    }
    o.grywalne = true;
    return o;
}

QByteArray WavDoDekodowania(const QByteArray& dane) {
    const OcenaNagrania o = OcenNagranie(dane);
    if (!o.grywalne)
        return {};
    // The format is the one found in the subformat, so an extended header comes out as a plain
    // one. The slice stays inside the data, since OcenNagranie counted only bytes present.
    return ZlozWav({o.format, o.kanaly, o.czestotliwosc, o.bity},
                   QByteArrayView(dane).sliced(o.poczatek, o.bajtyDzwieku));
}

QString PowodOdmowyFormatu(qint64 kanaly, qint64 czestotliwosc) {
    if (kanaly > MaxKanalow)
        return ZaDuzoKanalow + QStringLiteral(" (nagranie ma %1, a program odtwarza najwyżej %2)")
                                   .arg(Liczebnik(kanaly, "kanał", "kanały", "kanałów"))
                                   .arg(MaxKanalow);
    if (czestotliwosc < MinCzestotliwosc || czestotliwosc > MaxCzestotliwosc)
        return QStringLiteral("nagranie ma częstotliwość %1 Hz, a program odtwarza od %2 do %3 Hz")
            .arg(czestotliwosc)
            .arg(MinCzestotliwosc)
            .arg(MaxCzestotliwosc);
    return {};
}

QString PowodOdmowyDlugosci(qint64 ramki, int czestotliwosc) {
    if (ramki > qint64(MaxSekundNagrania) * czestotliwosc)
        return ZaDlugie;
    // Multiplied out rather than divided, so nothing is rounded: at 44100 Hz, 44 frames (44000)
    // are refused and 45 (45000) pass.
    if (ramki * 1000 < czestotliwosc)
        return QStringLiteral("nagranie jest puste");
    return {};
}

QString PowodOdmowyProbekFloat() {
    return QStringLiteral("uszkodzony plik WAV (próbki, które nie są liczbami)");
}

QByteArray ZlozWav(const FormatWav& f, QByteArrayView probki, qint64 dlugoscDanych) {
    const quint32 blok = quint32(f.kanaly * f.bity / 8);
    QByteArray wav;
    wav.reserve(44 + probki.size());
    // Writes the lowest ile bytes of v, the lowest first, the order Le16 and Le32 read.
    const auto le = [&wav](quint32 v, int ile) {
        for (int i = 0; i < ile; ++i)
            wav += char((v >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    // 36 is what follows this field besides the samples: 4 for "WAVE", 24 for the "fmt " chunk and
    // 8 for the header of "data". It counts the samples really held, even when dlugoscDanych
    // declares more.
    le(quint32(36 + probki.size()), 4);
    wav += "WAVEfmt ";
    le(16, 4);
    le(quint32(f.format), 2);
    le(quint32(f.kanaly), 2);
    le(quint32(f.czestotliwosc), 4);
    le(quint32(f.czestotliwosc) * blok, 4);
    le(blok, 2);
    le(quint32(f.bity), 2);
    wav += "data";
    // Only a negative length means "not given"; 0 is written as it is.
    le(quint32(dlugoscDanych < 0 ? probki.size() : dlugoscDanych), 4);
    wav.append(probki);
    return wav;
}
