// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "dekoder.h"

#include "nagrania.h"
#include "pliki.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace bank {

namespace {

// The containers sound comes in from phones, recorders and music files;
// FFmpeg opens nothing else (no playlists that point at other files).
constexpr const char* Formaty = "mov,mp4,m4a,3gp,3g2,mj2,mp3,ogg,flac,wav,w64,aac,matroska,webm,"
                                "aiff,caf,amr,amrnb,amrwb,asf,wv";

// Returns false in each case, so a refusal is a single return statement; callers that pass no
// `blad` get just the false.
bool Blad(QString* blad, const QString& tekst) {
    if (blad)
        *blad = tekst;
    return false;
}

// The file FFmpeg reads through the editor: a descriptor opened here.
struct Zrodlo {
    // Handed to FFmpeg as the opaque pointer of its reader, so it must stay alive, at the same
    // address, for as long as the reader does.
    QFile plik;
};

int Czytaj(void* zrodlo, uint8_t* bufor, int ile) {
    // Zero bytes from QFile means the end here, but FFmpeg expects AVERROR_EOF for that and not a
    // plain 0; a negative result becomes an input error. A short read is fine, as FFmpeg asks
    // again.
    const qint64 n = static_cast<Zrodlo*>(zrodlo)->plik.read(reinterpret_cast<char*>(bufor), ile);
    return n > 0 ? int(n) : n == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t Przesun(void* zrodlo, int64_t gdzie, int skad) {
    QFile& plik = static_cast<Zrodlo*>(zrodlo)->plik;
    // AVSEEK_FORCE is a flag FFmpeg may add to the mode, so it is masked off before the mode is
    // compared.
    switch (skad & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        // A question, not a move: the size is returned and the read position stays where it was.
        return plik.size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        // Relative offsets are turned into one from the start of the file, the only kind
        // QFile::seek takes. At position 100 an offset of 20 from SEEK_CUR becomes 120, and that
        // new position is what FFmpeg gets back.
        gdzie += plik.pos();
        break;
    case SEEK_END:
        gdzie += plik.size();
        break;
    default:
        return -1;
    }
    return plik.seek(gdzie) ? gdzie : -1;
}

// A container that names other files to open (a playlist) is not followed.
int NieOtwieraj(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    // Any negative result makes the demuxer's attempt to open a second file fail; the main file
    // does not pass through here, because its reader is set in `pb` beforehand.
    return AVERROR(EPERM);
}

// Owns every FFmpeg object of one decoding, so each early return frees whatever had been made by
// then. The free functions accept pointers that are still null.
struct Kontekst {
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* kodek = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* pakiet = nullptr;
    AVFrame* ramka = nullptr;
    ~Kontekst() {
        av_frame_free(&ramka);
        av_packet_free(&pakiet);
        swr_free(&swr);
        avcodec_free_context(&kodek);
        // The format goes before `io`, since it still refers to the reader. With
        // AVFMT_FLAG_CUSTOM_IO set FFmpeg leaves the reader to its owner, hence the separate
        // release below.
        avformat_close_input(&format);
        if (io) {
            // The buffer is taken from `io` and not from the pointer first allocated, because
            // FFmpeg may have replaced it with one of another size.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

// Whether a frame of float samples holds one that is not a number or is
// infinite: a damaged file, which would be taken in as noise at full scale.
bool NieLiczby(const AVFrame* r) {
    const auto format = AVSampleFormat(r->format);
    // Integer formats cannot hold such values, so only the four float and double layouts are
    // scanned.
    const bool podwojne = format == AV_SAMPLE_FMT_DBL || format == AV_SAMPLE_FMT_DBLP;
    if (!podwojne && format != AV_SAMPLE_FMT_FLT && format != AV_SAMPLE_FMT_FLTP)
        return false;
    const bool planarne = av_sample_fmt_is_planar(format);
    // Planar audio has one plane per channel, packed audio a single plane with the channels
    // interleaved. For 1024 stereo samples that is 2 planes of 1024 values, or 1 plane of 2048.
    // `extended_data` is used because it reaches all the planes even when there are more than
    // `data` has room for.
    const int plaszczyzny = planarne ? r->ch_layout.nb_channels : 1;
    const qsizetype wPlaszczyznie =
        qsizetype(r->nb_samples) * (planarne ? 1 : r->ch_layout.nb_channels);
    for (int p = 0; p < plaszczyzny; ++p) {
        const uint8_t* dane = r->extended_data[p];
        for (qsizetype i = 0; i < wPlaszczyznie; ++i) {
            const bool skonczona = podwojne
                                       ? std::isfinite(reinterpret_cast<const double*>(dane)[i])
                                       : std::isfinite(reinterpret_cast<const float*>(dane)[i]);
            if (!skonczona)
                return true;
        }
    }
    return false;
}

} // namespace

bool WczytajNagranieZPliku(const QString& sciezka, Probki* wynik, QString* blad) {
    const QString nazwa = QFileInfo(sciezka).fileName();
    const QString nieczytelny =
        QStringLiteral("Pliku %1 nie da się odczytać jako nagrania: to nie jest nagranie albo "
                       "jest uszkodzone. Wybierz nagranie z telefonu (M4A), MP3, OGG, FLAC albo "
                       "WAV.")
            .arg(nazwa);
    const QString zaDlugie =
        QStringLiteral("Nagranie %1 jest za długie: program odtwarza najwyżej 10 minut.")
            .arg(nazwa);
    const auto odmowa = [&](const QString& powod) {
        return Blad(blad, QStringLiteral("Nagrania %1 nie można wziąć: %2.").arg(nazwa, powod));
    };
    // Declared before `z`, so it is destroyed after it: FFmpeg's objects are gone before the file
    // they read from is closed.
    Zrodlo zrodlo;
    if (!QFileInfo::exists(sciezka))
        return Blad(blad, QStringLiteral("Nie ma pliku %1.").arg(sciezka));
    if (!OtworzZwyklyPlik(sciezka, zrodlo.plik))
        return Blad(blad, QStringLiteral("%1 nie jest plikiem z nagraniem.").arg(nazwa));
    // The size is asked of the file already opened, not of the path again.
    if (zrodlo.plik.size() > MaxBajtowNagrania)
        return Blad(
            blad, QStringLiteral("Plik %1 jest za duży na nagranie (najwyżej 256 MB).").arg(nazwa));

    // FFmpeg's own notes are technical English; the parent reads ours.
    av_log_set_level(AV_LOG_QUIET);
    Kontekst z;
    constexpr int RozmiarBufora = 64 * 1024;
    auto* bufor = static_cast<unsigned char*>(av_malloc(RozmiarBufora));
    // The 0 makes the reader read-only, which is why no write function is given.
    z.io = avio_alloc_context(bufor, RozmiarBufora, 0, &zrodlo, Czytaj, nullptr, Przesun);
    z.format = avformat_alloc_context();
    if (!bufor || !z.io || !z.format) {
        // Once the reader exists it owns the buffer and Kontekst frees both; only when it could
        // not be made does the buffer have to be freed here.
        if (!z.io)
            av_free(bufor);
        return Blad(blad, nieczytelny);
    }
    z.format->pb = z.io;
    z.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The context frees this string itself, so it needs its own copy made with FFmpeg's allocator,
    // not the constant.
    z.format->format_whitelist = av_strdup(Formaty);
    z.format->io_open = NieOtwieraj;
    // The name is empty because the bytes come through `pb`; the format is recognised from the
    // content, within the whitelist, and the file's extension plays no part.
    if (avformat_open_input(&z.format, "", nullptr, nullptr) < 0) {
        z.format = nullptr; // freed by FFmpeg on failure
        return Blad(blad, nieczytelny);
    }
    // Some containers give the rate or channels only in the sound data, so FFmpeg reads a little
    // ahead to fill in what the header leaves out.
    if (avformat_find_stream_info(z.format, nullptr) < 0)
        return Blad(blad, nieczytelny);
    const AVCodec* kodek = nullptr;
    // Picks the audio stream and its decoder together, so a cover picture or a video track in the
    // file is ignored.
    const int strumien = av_find_best_stream(z.format, AVMEDIA_TYPE_AUDIO, -1, -1, &kodek, 0);
    if (strumien < 0 || !kodek)
        return Blad(
            blad,
            QStringLiteral("W pliku %1 nie ma dźwięku, który edytor umie odczytać.").arg(nazwa));
    // What the file declares is held to the program's rule before anything
    // is decoded: the converter set up for a rate of several MHz would take
    // minutes to build its filter.
    // (What a container leaves unknown there is checked frame by frame.)
    const AVCodecParameters* parametry = z.format->streams[strumien]->codecpar;
    // An unknown channel count or rate is replaced by 1 or MinCzestotliwosc, values within the
    // limits, so that missing information alone does not refuse the file.
    if (const QString powod = PowodOdmowyFormatu(std::max(1, parametry->ch_layout.nb_channels),
                                                 parametry->sample_rate > 0 ? parametry->sample_rate
                                                                            : MinCzestotliwosc);
        !powod.isEmpty())
        return odmowa(powod);
    // A file that says it is longer is refused before it is decoded.
    if (z.format->duration != AV_NOPTS_VALUE &&
        z.format->duration > qint64(MaxSekundNagrania + 1) * AV_TIME_BASE)
        return Blad(blad, zaDlugie);
    z.kodek = avcodec_alloc_context3(kodek);
    if (!z.kodek ||
        avcodec_parameters_to_context(z.kodek, z.format->streams[strumien]->codecpar) < 0 ||
        avcodec_open2(z.kodek, kodek, nullptr) < 0)
        return Blad(blad, nieczytelny);
    z.pakiet = av_packet_alloc();
    z.ramka = av_frame_alloc();
    if (!z.pakiet || !z.ramka)
        return Blad(blad, nieczytelny);

    Probki probki;
    // A cap on memory while decoding, one second above the limit because the declared or decoded
    // length may run slightly over. The exact rule is applied after the loop. It is needed as well
    // as the check of the declared duration, which may be absent or untrue.
    const qsizetype najwiecej = qsizetype(MaxSekundNagrania + 1) * Czestotliwosc;
    // The converter follows the frames as they come: a stream may change
    // its rate or channels midway.
    int formatWe = -1, czestotliwoscWe = 0;
    AVChannelLayout ukladWe{};
    // Together with `odmowaRamki` these are the stop signals: the lambdas below can only set them,
    // and each decoding loop checks all three before going on.
    bool zaDlugo = false, zepsute = false;
    QString odmowaRamki; // a frame that breaks the rule stops the decoding
    const auto przetworz = [&](const AVFrame* r) {
        // This has to come before the conversion, because in 16-bit output such values can no
        // longer be told from sound.
        if (NieLiczby(r)) {
            odmowaRamki = PowodOdmowyProbekFloat();
            return;
        }
        // True for the first frame, when there is no converter yet, and again whenever the format,
        // rate or channel layout differs from that of the previous frame.
        if (!z.swr || r->format != formatWe || r->sample_rate != czestotliwoscWe ||
            av_channel_layout_compare(&r->ch_layout, &ukladWe) != 0) {
            swr_free(&z.swr);
            av_channel_layout_uninit(&ukladWe);
            // Some files give a number of channels without saying which is which. The converter
            // needs an order to mix them to mono, so the usual one for that number is assumed: two
            // channels become left and right.
            if (r->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || r->ch_layout.nb_channels <= 0)
                av_channel_layout_default(&ukladWe, std::max(1, r->ch_layout.nb_channels));
            else
                av_channel_layout_copy(&ukladWe, &r->ch_layout);
            formatWe = r->format;
            czestotliwoscWe = r->sample_rate;
            // A stream may change midway to what the rule does not allow.
            odmowaRamki = PowodOdmowyFormatu(ukladWe.nb_channels, czestotliwoscWe);
            if (!odmowaRamki.isEmpty())
                return;
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            if (czestotliwoscWe <= 0 ||
                swr_alloc_set_opts2(&z.swr, &mono, AV_SAMPLE_FMT_S16, Czestotliwosc, &ukladWe,
                                    AVSampleFormat(formatWe), czestotliwoscWe, 0, nullptr) < 0 ||
                swr_init(z.swr) < 0) {
                swr_free(&z.swr);
                zepsute = true;
                return;
            }
        }
        // An upper bound for this frame, counting samples the converter still holds from earlier
        // ones; the real number is known only after the conversion.
        const int miejsce = swr_get_out_samples(z.swr, r ? r->nb_samples : 0);
        if (miejsce <= 0)
            return;
        const qsizetype bylo = probki.size();
        probki.resize(bylo + miejsce);
        auto* wy = reinterpret_cast<uint8_t*>(probki.data() + bylo);
        const int n = swr_convert(z.swr, &wy, miejsce,
                                  const_cast<const uint8_t**>(r->extended_data), r->nb_samples);
        // Cuts the buffer back to what was really written. If 1100 places were reserved and 1024
        // filled, 76 go; a negative result, an error, adds nothing.
        probki.resize(bylo + std::max(0, n));
        if (probki.size() > najwiecej)
            zaDlugo = true;
    };
    const auto odbierz = [&] {
        // Takes all the frames ready so far, since one packet may give several or none. It ends
        // when the decoder wants more input or is finished, and emptying it each time leaves room
        // for the next packet.
        while (!zaDlugo && !zepsute && odmowaRamki.isEmpty() &&
               avcodec_receive_frame(z.kodek, z.ramka) == 0) {
            przetworz(z.ramka);
            av_frame_unref(z.ramka);
        }
    };
    while (!zaDlugo && !zepsute && odmowaRamki.isEmpty() &&
           av_read_frame(z.format, z.pakiet) >= 0) {
        // A damaged packet is passed over, as players do.
        if (z.pakiet->stream_index == strumien && avcodec_send_packet(z.kodek, z.pakiet) >= 0)
            odbierz();
        av_packet_unref(z.pakiet);
    }
    if (!zaDlugo && !zepsute && odmowaRamki.isEmpty()) {
        // An empty packet tells the decoder that the input is over, so it gives up the frames it
        // was holding back; without this the end of the recording could be lost.
        avcodec_send_packet(z.kodek, nullptr);
        odbierz();
    }
    // What the converter still holds.
    if (z.swr && !zaDlugo && !zepsute && odmowaRamki.isEmpty()) {
        // Changing the rate delays the sound a little, so the last samples come out only when the
        // converter is called with no input.
        const int miejsce = swr_get_out_samples(z.swr, 0);
        if (miejsce > 0) {
            const qsizetype bylo = probki.size();
            probki.resize(bylo + miejsce);
            auto* wy = reinterpret_cast<uint8_t*>(probki.data() + bylo);
            probki.resize(bylo + std::max(0, swr_convert(z.swr, &wy, miejsce, nullptr, 0)));
        }
    }
    // The layout is not part of Kontekst. The lambdas' own returns do not leave the function, so
    // every path from its declaration passes here before any result is returned.
    av_channel_layout_uninit(&ukladWe);
    if (!odmowaRamki.isEmpty())
        return odmowa(odmowaRamki);
    // The length is measured before the silence is trimmed, so a recording over the limit is
    // refused even if the voice in it is short.
    if (zaDlugo || PowodOdmowyDlugosci(probki.size(), Czestotliwosc) == ZaDlugie)
        return Blad(blad, zaDlugie);
    if (zepsute || probki.isEmpty())
        return Blad(blad, nieczytelny);
    probki = PrzytnijCisze(probki, ProgCiszy, MarginesCiszy);
    if (probki.isEmpty())
        return Blad(blad,
                    QStringLiteral("Nagranie %1 jest ciche: nie słychać w nim głosu.").arg(nazwa));
    // Written only on success: after any refusal the caller's samples are as they were. Without
    // `wynik` the call just tells whether the file can be taken.
    if (wynik)
        *wynik = std::move(probki);
    return true;
}

QStringList WzorceNagran() {
    // These only filter what the dialog shows; whether a file is accepted is decided by its
    // content in WczytajNagranieZPliku.
    QStringList wzorce;
    for (const char* r : {"m4a", "mp3", "ogg", "oga", "opus", "flac", "wav", "aac", "mp4", "3gp",
                          "amr", "wma", "webm", "mka", "aif", "aiff", "caf"})
        wzorce << QStringLiteral("*.") + QLatin1String(r);
    return wzorce;
}

} // namespace bank
