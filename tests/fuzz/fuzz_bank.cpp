// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank check on banks made from the fuzzer's bytes: odd names, folders
// and links where files belong, pictures and recordings cut short or with
// impossible headers. The check must not fault or change a file; filling in
// what it finds missing writes only inside the bank's three folders; and
// every recording is decoded the way the editor and the program's player do,
// both of them taking exactly what the one rule for recordings takes.

#include "nagrania.h"
#include "nagrywanie.h"
#include "platform/gui/sdlsound.h"
#include "support.h"
#include "zasoby.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

using namespace bank;

namespace {

void Wymagaj(bool warunek, const char* co, const QString& szczegol = {}) {
    if (warunek)
        return;
    std::fprintf(stderr, "%s %s\n", co, qUtf8Printable(szczegol));
    std::abort();
}

QByteArray MalyJpeg() {
    QImage obraz(24, 16, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG");
    return dane;
}

// A WAV whose header fields all come from the fuzzer.
QByteArray Wav(FuzzedDataProvider& we) {
    const auto format = we.PickValueInArray<quint16>({1, 1, 3, 2, 0x11, 0xfffe, 0});
    const auto kanaly = we.ConsumeIntegralInRange<quint16>(0, 12);
    const auto czestotliwosc =
        we.PickValueInArray<quint32>({22050, 44100, 8000, 1, 0, 1999, 384001, 0xffffffffu});
    const auto bity = we.PickValueInArray<quint16>({16, 8, 24, 32, 0, 7, 64});
    const std::string probki = we.ConsumeRandomLengthString(600);
    const qint64 dlugosc = we.ConsumeBool() ? -1 : qint64(we.ConsumeIntegral<quint32>());
    return wavFile(QByteArray(probki.data(), qsizetype(probki.size())), czestotliwosc, kanaly, bity,
                   dlugosc, format);
}

QByteArray Zawartosc(FuzzedDataProvider& we) {
    static const QByteArray jpeg = MalyJpeg();
    switch (we.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        // A good picture cut short, or with a few bytes changed.
        QByteArray obraz = jpeg.left(we.ConsumeIntegralInRange<qsizetype>(0, jpeg.size()));
        for (int i = we.ConsumeIntegralInRange(0, 4); i > 0 && !obraz.isEmpty(); --i)
            obraz[we.ConsumeIntegralInRange<qsizetype>(0, obraz.size() - 1)] =
                char(we.ConsumeIntegral<std::uint8_t>());
        return obraz;
    }
    case 1:
        return Wav(we);
    default: {
        const std::string surowe = we.ConsumeRandomLengthString(300);
        return QByteArray(surowe.data(), qsizetype(surowe.size()));
    }
    }
}

QString Nazwa(FuzzedDataProvider& we) {
    QString nazwa = QString::fromStdString(we.ConsumeRandomLengthString(20));
    nazwa.replace(u'/', u'_').remove(QChar(0));
    if (nazwa.isEmpty() || nazwa == QStringLiteral(".") || nazwa == QStringLiteral(".."))
        nazwa = QStringLiteral("a");
    const char* koncowki[] = {".jpg", ".wav", ".JPG", ""};
    return nazwa + QLatin1String(we.PickValueInArray(koncowki));
}

SdlSound& Dzwiek() {
    static SdlSound dzwiek;
    return dzwiek;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Qt warns of every broken picture it reads: thousands of lines.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication aplikacja(*argc, *argv);
    Dzwiek();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, size_t rozmiar) {
    FuzzedDataProvider we(dane, rozmiar);
    QTemporaryDir piaskownica;
    const QDir sandbox(piaskownica.path());
    const QString katalog = sandbox.filePath(QStringLiteral("bank"));
    sandbox.mkpath(QStringLiteral("bank"));
    sandbox.mkpath(QStringLiteral("obok"));
    QFile obok(sandbox.filePath(QStringLiteral("obok/plik.wav")));
    obok.open(QIODevice::WriteOnly);
    obok.write("beside the bank");
    obok.close();

    const QDir bank(katalog);
    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja}) {
        switch (we.ConsumeIntegralInRange(0, 5)) {
        case 0: // missing
            break;
        case 1: // a file in its place
            QFile(bank.filePath(folder)).open(QIODevice::WriteOnly);
            break;
        case 2: // a link that leads out of the bank
            QFile::link(QStringLiteral("../obok"), bank.filePath(folder));
            break;
        default:
            bank.mkpath(folder);
        }
    }
    const QStringList foldery{Zasoby, Sylaby, Sylabizacja, QString()};
    for (int i = 0; i < 16 && we.remaining_bytes() > 0; ++i) {
        const QString folder = foldery[we.ConsumeIntegralInRange<qsizetype>(0, 3)];
        const QString sciezka =
            bank.filePath(folder.isEmpty() ? Nazwa(we) : folder + u'/' + Nazwa(we));
        switch (we.ConsumeIntegralInRange(0, 7)) {
        case 0:
            QDir().mkpath(sciezka);
            break;
        case 1:
            QFile::link(we.ConsumeBool() ? QStringLiteral("../../obok/plik.wav")
                                         : QStringLiteral("nie-ma.wav"),
                        sciezka);
            break;
        default: {
            const QByteArray zawartosc = Zawartosc(we);
            QFile plik(sciezka);
            const bool zapisany =
                plik.open(QIODevice::WriteOnly) && plik.write(zawartosc) == zawartosc.size();
            plik.close();
            // The editor and the program's player take it as a recording
            // exactly when the one rule for recordings does.
            const bool grywalne = NagranieGrywalne(zawartosc);
            Probki probki;
            Wymagaj(DekodujWav(zawartosc, &probki) == grywalne,
                    "the editor and the rule differ:", OcenNagranie(zawartosc).powod);
            const bool zagrane = Dzwiek().playAsync(sciezka);
            Wymagaj(!zapisany || zagrane == grywalne,
                    "the player and the rule differ:", OcenNagranie(zawartosc).powod);
        }
        }
    }

    const auto przed = snapshot(piaskownica.path());
    const StanBanku stan = Sprawdz(katalog);
    Wymagaj(snapshot(piaskownica.path()) == przed, "the check changed a file");
    for (const Problem& p : stan.problemy)
        Wymagaj(!p.plik.isEmpty() && !p.plik.startsWith(u'/'),
                "a problem names a bank file:", p.wiersz());
    for (const Wyraz& w : stan.wyrazy) {
        Wymagaj(w.obrazek.startsWith(Zasoby + u'/'), "a word's picture is in Zasoby:", w.obrazek);
        if (!w.kompletny())
            continue;
        for (const Plik& p : w.nagrania) {
            QFile plik(bank.filePath(p.sciezka));
            Wymagaj(plik.open(QIODevice::ReadOnly) && DekodujWav(plik.readAll()),
                    "a complete word's recording plays:", p.sciezka);
        }
    }

    // Filling in every missing recording writes nothing but those files.
    const QStringList brakujace = stan.brakujaceNagrania();
    const QByteArray cisza = ZapiszWav(Cisza(5));
    QStringList zapisane;
    for (const QString& b : brakujace)
        if (ZapiszPlik(katalog, b, cisza))
            zapisane << b;
    const auto po = snapshot(piaskownica.path());
    for (auto it = po.cbegin(); it != po.cend(); ++it) {
        if (przed.value(it.key()) == it.value())
            continue;
        const QString wzgledna = it.key().mid(5); // past "bank/"
        Wymagaj(it.key().startsWith(QStringLiteral("bank/")) && zapisane.contains(wzgledna),
                "a write outside the missing recordings:", it.key());
    }
    Wymagaj(po.size() - przed.size() <= zapisane.size(), "files appeared beyond those written");
    const StanBanku potem = Sprawdz(katalog);
    for (const Wyraz& w : potem.wyrazy)
        for (const Plik& p : w.nagrania)
            Wymagaj(!(zapisane.contains(p.sciezka) && p.obecnosc == Obecnosc::Brak),
                    "a written recording is still missing:", p.sciezka);
    return 0;
}
