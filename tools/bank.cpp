// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// Builds the demo word bank from a word list: the pictures (emoji drawn with
// Qt from the Noto Color Emoji font), the words, the syllables and the words
// spoken in syllables (espeak-ng's Polish voice), and a short silence. It can
// also check a bank against the program's name rules, and draw the logo.

#include "wyrazy.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QTextStream>
#include <QThread>
#include <cstdio>

namespace {

struct Slowo {
    QString dzielone; // "po-mi-dor"
    QString emoji;
};

struct Lista {
    QList<Slowo> slowa;
    QMap<QString, QString> wymowa; // syllable -> what espeak-ng is given instead
};

[[noreturn]] void blad(const QString& tekst) {
    std::fprintf(stderr, "mirovalplus-bank: %s\n", qPrintable(tekst));
    std::exit(1);
}

Lista wczytajListe(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        blad(QStringLiteral("cannot read %1").arg(sciezka));
    Lista lista;
    QTextStream in(&plik);
    int nr = 0;
    while (!in.atEnd()) {
        ++nr;
        const QString wiersz = in.readLine().trimmed();
        if (wiersz.isEmpty() || wiersz.startsWith(u'#'))
            continue;
        if (wiersz.startsWith(u'=')) {
            const QString reszta = wiersz.mid(1).trimmed();
            const qsizetype spacja = reszta.indexOf(u' ');
            if (spacja < 0)
                blad(QStringLiteral("%1:%2: '= syllable phonemes' expected").arg(sciezka).arg(nr));
            lista.wymowa.insert(reszta.left(spacja), reszta.mid(spacja + 1).trimmed());
            continue;
        }
        const QStringList pola = wiersz.split(u' ', Qt::SkipEmptyParts);
        if (pola.size() != 2)
            blad(QStringLiteral("%1:%2: 'word emoji' expected").arg(sciezka).arg(nr));
        const QString nazwa = pola[0] + QStringLiteral(".jpg");
        if (wyrazy::OcenNazwe(nazwa).ocena != wyrazy::Ocena::Poprawna)
            blad(QStringLiteral("%1:%2: '%3' breaks the name rules")
                     .arg(sciezka)
                     .arg(nr)
                     .arg(pola[0]));
        lista.slowa.append({pola[0], pola[1]});
    }
    return lista;
}

QImage obrazek(const QString& emoji) {
    QImage img(435, 344, QImage::Format_RGB32);
    img.fill(QColor(0xfd, 0xf8, 0xec));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(240);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, emoji);
    return img;
}

// Runs espeak-ng commands a few at a time; any failure ends the tool.
class Mowca {
public:
    void dodaj(const QString& wav, const QString& tekst, bool ssml) {
        QStringList args{QStringLiteral("-v"),  QStringLiteral("pl"), QStringLiteral("-s"),
                         QStringLiteral("130"), QStringLiteral("-w"), wav};
        if (ssml)
            args << QStringLiteral("-m");
        args << QStringLiteral("--") << tekst;
        m_zadania.append(args);
    }

    void wykonaj() {
        const int naRaz = qMax(2, QThread::idealThreadCount() * 2);
        for (qsizetype start = 0; start < m_zadania.size(); start += naRaz) {
            QList<QProcess*> procesy;
            for (qsizetype i = start; i < qMin(start + naRaz, m_zadania.size()); ++i) {
                auto* proc = new QProcess;
                proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                proc->start(QStringLiteral("espeak-ng"), m_zadania[i]);
                procesy.append(proc);
            }
            for (QProcess* proc : procesy) {
                if (!proc->waitForFinished(60000) || proc->exitStatus() != QProcess::NormalExit ||
                    proc->exitCode() != 0)
                    blad(QStringLiteral("espeak-ng failed: %1").arg(proc->arguments().join(u' ')));
                delete proc;
            }
        }
    }

private:
    QList<QStringList> m_zadania;
};

void zapiszCisze(const QString& sciezka, int ms) {
    const quint32 czestotliwosc = 22050;
    const quint32 probki = czestotliwosc * ms / 1000;
    const quint32 dane = probki * 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dane);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << czestotliwosc << quint32(czestotliwosc * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dane;
    wav.append(QByteArray(int(dane), '\0'));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(wav) != wav.size())
        blad(QStringLiteral("cannot write %1").arg(sciezka));
}

void zbuduj(const Lista& lista, const QString& cel) {
    QDir dir(cel);
    for (const char* folder : {"Zasoby", "Sylaby", "Sylabizacja"})
        if (!dir.mkpath(QString::fromLatin1(folder)))
            blad(QStringLiteral("cannot create %1/%2").arg(cel, QString::fromLatin1(folder)));

    const auto wymow = [&](const QString& sylaba) { return lista.wymowa.value(sylaba, sylaba); };
    Mowca mowca;
    QSet<QString> sylaby;
    for (const Slowo& s : lista.slowa) {
        const QString wyraz = wyrazy::Wyraz(s.dzielone);
        if (!obrazek(s.emoji).save(dir.filePath(QStringLiteral("Zasoby/%1.jpg").arg(s.dzielone)),
                                   "JPG", 90))
            blad(QStringLiteral("cannot write the picture of %1").arg(s.dzielone));
        mowca.dodaj(dir.filePath(QStringLiteral("Zasoby/%1.wav").arg(wyraz)), wyraz, false);
        QStringList czesci;
        for (const QString& sylaba : wyrazy::Sylaby(s.dzielone)) {
            czesci << wymow(sylaba).toHtmlEscaped();
            if (!sylaby.contains(sylaba)) {
                sylaby.insert(sylaba);
                mowca.dodaj(dir.filePath(QStringLiteral("Sylaby/%1.wav").arg(sylaba)),
                            wymow(sylaba), false);
            }
        }
        const QString ssml = QStringLiteral("<speak>") +
                             czesci.join(QStringLiteral("<break time=\"400ms\"/>")) +
                             QStringLiteral("</speak>");
        mowca.dodaj(dir.filePath(QStringLiteral("Sylabizacja/%1.wav").arg(s.dzielone)), ssml, true);
    }
    mowca.wykonaj();
    zapiszCisze(dir.filePath(QStringLiteral("Sylaby/silence.wav")), 300);
}

// Checks a bank as the program would see it; prints each problem, returns their number.
int sprawdz(const QString& cel) {
    const QDir dir(cel);
    int problemy = 0;
    const auto zglos = [&](const QString& tekst) {
        std::printf("%s\n", qPrintable(tekst));
        ++problemy;
    };
    const QStringList nazwy = QDir(dir.filePath(QStringLiteral("Zasoby")))
                                  .entryList({QStringLiteral("*.jpg")}, QDir::Files);
    if (nazwy.isEmpty())
        zglos(QStringLiteral("no pictures in %1/Zasoby").arg(cel));
    for (const QString& nazwa : nazwy) {
        if (wyrazy::OcenNazwe(nazwa).ocena != wyrazy::Ocena::Poprawna) {
            zglos(QStringLiteral("bad picture name: %1").arg(nazwa));
            continue;
        }
        const QString rdzen = wyrazy::RdzenZNazwy(nazwa);
        if (QImage(dir.filePath(QStringLiteral("Zasoby/") + nazwa)).isNull())
            zglos(QStringLiteral("unreadable picture: %1").arg(nazwa));
        const QString wyraz = wyrazy::Wyraz(rdzen);
        if (!QFileInfo(dir.filePath(QStringLiteral("Zasoby/%1.wav").arg(wyraz))).isFile())
            zglos(QStringLiteral("no recording of the word: %1.wav").arg(wyraz));
        if (!QFileInfo(dir.filePath(QStringLiteral("Sylabizacja/%1.wav").arg(rdzen))).isFile())
            zglos(QStringLiteral("no recording in syllables: %1.wav").arg(rdzen));
        for (const QString& sylaba : wyrazy::Sylaby(rdzen))
            if (!QFileInfo(dir.filePath(QStringLiteral("Sylaby/%1.wav").arg(sylaba))).isFile())
                zglos(QStringLiteral("no recording of the syllable: %1.wav").arg(sylaba));
    }
    if (!QFileInfo(dir.filePath(QStringLiteral("Sylaby/silence.wav"))).isFile())
        zglos(QStringLiteral("no Sylaby/silence.wav"));
    return problemy;
}

// The program's logo: two syllable tiles on a round sky, drawn at 150 pixels.
QImage logo() {
    QImage img(150, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient niebo(QPointF(60, 50), 95);
    niebo.setColorAt(0, QColor(0xbf, 0xe6, 0xff));
    niebo.setColorAt(1, QColor(0x2f, 0x7f, 0xd0));
    p.setPen(QPen(QColor(0x1b, 0x4f, 0x8a), 4));
    p.setBrush(niebo);
    p.drawEllipse(QRectF(4, 4, 142, 142));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    const QRectF kafelki[] = {QRectF(22, 52, 52, 46), QRectF(76, 52, 52, 46)};
    const QString sylaby[] = {QStringLiteral("Mi"), QStringLiteral("ro")};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRoundedRect(kafelki[i], 5, 5);
        p.setPen(QColor(128, 0, 0));
        p.drawText(kafelki[i], Qt::AlignCenter, sylaby[i]);
    }
    p.setPen(QPen(QColor(0xff, 0xd2, 0x3f), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(75, 108), QPointF(75, 128));
    p.drawLine(QPointF(65, 118), QPointF(85, 118));
    return img;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds and checks MirovalPlus word banks."));
    parser.addHelpOption();
    const QCommandLineOption opcjaListy(QStringLiteral("words"),
                                        QStringLiteral("Word list to build the bank from."),
                                        QStringLiteral("file"));
    const QCommandLineOption opcjaCelu(QStringLiteral("out"),
                                       QStringLiteral("Folder to build the bank in."),
                                       QStringLiteral("folder"));
    const QCommandLineOption opcjaSprawdz(QStringLiteral("check"),
                                          QStringLiteral("Check the bank in a folder."),
                                          QStringLiteral("folder"));
    const QCommandLineOption opcjaLogo(QStringLiteral("logo"),
                                       QStringLiteral("Draw the program's logo into a PNG file."),
                                       QStringLiteral("file"));
    const QCommandLineOption opcjaRozmiaru(QStringLiteral("size"),
                                           QStringLiteral("Size of the logo in pixels."),
                                           QStringLiteral("pixels"), QStringLiteral("150"));
    parser.addOptions({opcjaListy, opcjaCelu, opcjaSprawdz, opcjaLogo, opcjaRozmiaru});
    parser.process(app);

    if (parser.isSet(opcjaLogo)) {
        const int rozmiar = parser.value(opcjaRozmiaru).toInt();
        const QImage obraz = rozmiar == 150 ? logo()
                                            : logo().scaled(rozmiar, rozmiar, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation);
        return obraz.save(parser.value(opcjaLogo), "PNG") ? 0 : 1;
    }
    if (parser.isSet(opcjaSprawdz))
        return sprawdz(parser.value(opcjaSprawdz)) == 0 ? 0 : 1;
    if (!parser.isSet(opcjaListy) || !parser.isSet(opcjaCelu))
        parser.showHelp(2);
    zbuduj(wczytajListe(parser.value(opcjaListy)), parser.value(opcjaCelu));
    return 0;
}
