// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor. With no command it opens its window; with a command it
// works on the command line and needs no display:
//   check DIR                      lists every problem, exit code 1 when there is one
//   list DIR                       every word with what it has and lacks
//   create DIR                     makes the folders of a new bank
//   add DIR PICTURE hy-phe-nated   adds a word and speaks its missing recordings
//   speak-missing DIR              speaks every missing recording with espeak-ng
//   build LIST DIR                 builds the demo bank from a word list
//   divide WORD...                 suggests each word's syllables, one a line
// The older options --words/--out, --check and --logo/--size still work.

#include "mowa.h"
#include "platform/application.h"
#include "platform/windowdescription.h"
#include "podzial.h"
#include "ubank.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>

namespace {

// wierszPolecen uses these names to choose between command line and window, and wykonaj has a
// branch for each. A command added only there would open the window instead of running.
const QStringList Polecenia{QStringLiteral("check"),         QStringLiteral("list"),
                            QStringLiteral("create"),        QStringLiteral("add"),
                            QStringLiteral("speak-missing"), QStringLiteral("build"),
                            QStringLiteral("divide")};

void wypisz(const QString& tekst) {
    std::printf("%s\n", qPrintable(tekst));
}

// Errors go to stderr, apart from the results on stdout, and the returned 1 lets a caller report
// and leave in one statement.
int blad(const QString& tekst) {
    std::fprintf(stderr, "mirovalplus-bank: %s\n", qPrintable(tekst));
    return 1;
}

// A picture of the demo bank: the emoji drawn from the Noto Color Emoji font.
QImage obrazek(const QString& emoji) {
    // The picture has no transparency and gets a full background, as it ends up as a JPEG, which
    // cannot hold any.
    QImage img(bank::SzerokoscObrazka, bank::WysokoscObrazka, QImage::Format_RGB32);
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

// The program's logo: two syllable tiles on a round sky, drawn at 150 pixels.
QImage logo() {
    QImage img(150, 150, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before drawing. Transparent
    // corners then stay around the round sky in the PNG.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient niebo(QPointF(60, 50), 95);
    niebo.setColorAt(0, QColor(0xbf, 0xe6, 0xff));
    niebo.setColorAt(1, QColor(0x2f, 0x7f, 0xd0));
    p.setPen(QPen(QColor(0x1b, 0x4f, 0x8a), 4));
    p.setBrush(niebo);
    // The outline is 4 pixels wide, half of it outside the ellipse, so it reaches from 2 to 148
    // and is not cut off at the edge of the 150 pixels.
    p.drawEllipse(QRectF(4, 4, 142, 142));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    // The tiles span 22 to 74 and 76 to 128, which leaves a gap of 2 pixels around the middle at
    // 75.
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

int sprawdz(const QString& katalog) {
    // A missing folder gives the same exit code as a bank with problems, but its message goes to
    // stderr and no problem is listed.
    if (!QFileInfo(katalog).isDir())
        return blad(QStringLiteral("%1 is not a folder").arg(katalog));
    const bank::StanBanku stan = bank::Sprawdz(katalog);
    for (const bank::Problem& p : stan.problemy)
        wypisz(p.wiersz());
    return stan.problemy.isEmpty() ? 0 : 1;
}

int wylicz(const QString& katalog) {
    // Gives the suffix for a file's state: nothing when it is there, "(brak)" when it is missing,
    // and "(zepsuty)" for whatever state remains.
    const auto opis = [](bank::Obecnosc o) {
        return o == bank::Obecnosc::Jest   ? ""
               : o == bank::Obecnosc::Brak ? " (brak)"
                                           : " (zepsuty)";
    };
    for (const bank::Wyraz& w : bank::Sprawdz(katalog).wyrazy) {
        // A word with a bad name gets one line with its picture only, and its recordings are not
        // listed.
        if (!w.poprawnaNazwa()) {
            wypisz(QStringLiteral("%1: zła nazwa").arg(w.obrazek));
            continue;
        }
        QStringList pliki{w.obrazek + QString::fromLatin1(opis(w.stanObrazka))};
        for (const bank::Plik& p : w.nagrania)
            pliki << p.sciezka + QString::fromLatin1(opis(p.obecnosc));
        // The three texts are put in by one call to arg, so a "%1" inside a file name is not taken
        // for a place to fill.
        wypisz(QStringLiteral("%1%2: %3")
                   .arg(w.rdzen, w.kompletny() ? QString() : QStringLiteral(" [niekompletny]"),
                        pliki.join(QStringLiteral(", "))));
    }
    // Gaps do not change the exit code here, unlike in sprawdz: listing them is a success.
    return 0;
}

int uzupelnij(const QString& katalog, const QStringList& tylko = {}) {
    QString tekst;
    // What was returned is printed even if an error follows, so partial work is still shown. The
    // exit code depends on the error text alone.
    for (const QString& s : bank::UzupelnijNagrania(katalog, bank::WymowaDemo(), &tekst, tylko))
        wypisz(s);
    return tekst.isEmpty() ? 0 : blad(tekst);
}

int dodaj(const QString& katalog, const QString& obrazek, const QString& wpisany, bool mow) {
    QString tekst;
    // A folder that is not yet a bank is made into one first, so add works without create.
    // UtworzBank runs only when the inner folder is missing.
    if (!QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir() &&
        !bank::UtworzBank(katalog, &tekst))
        return blad(tekst);
    const QString sciezka = bank::DodajWyraz(katalog, obrazek, wpisany, &tekst);
    // An empty path means the word was not added. simplified() folds line breaks in the message,
    // so the error stays on one line.
    if (sciezka.isEmpty())
        return blad(tekst.simplified());
    wypisz(sciezka);
    if (!mow)
        return 0;
    // The speaking is limited to the silence file and the recordings of this word, so gaps of
    // other words are left alone. The stem comes from the name of the stored picture, not from
    // what was typed.
    QStringList potrzebne{bank::PlikCiszy};
    for (const bank::Plik& p :
         bank::NagraniaWyrazu(wyrazy::RdzenZNazwy(QFileInfo(sciezka).fileName())))
        potrzebne << p.sciezka;
    return uzupelnij(katalog, potrzebne);
}

int zbuduj(const QString& plikListy, const QString& katalog) {
    bank::ListaSlow lista;
    QString tekst;
    // The list is read before the folders are made, so a list that cannot be read leaves no new
    // bank behind.
    if (!bank::CzytajListe(plikListy, lista, &tekst) || !bank::UtworzBank(katalog, &tekst))
        return blad(tekst);
    // The first picture that cannot be written ends the build, and those written before it stay in
    // the folder.
    for (const bank::ListaSlow::Slowo& s : std::as_const(lista.slowa))
        if (!bank::ZapiszPlik(katalog, bank::Zasoby + u'/' + s.dzielone + QStringLiteral(".jpg"),
                              bank::JakoJpeg(obrazek(s.emoji)), &tekst))
            return blad(tekst);
    // The recordings follow the pronunciations given in the list, where uzupelnij uses
    // bank::WymowaDemo. The returned names are dropped, so a build prints nothing unless it fails.
    bank::UzupelnijNagrania(katalog, lista.wymowa, &tekst);
    return tekst.isEmpty() ? 0 : blad(tekst);
}

// One suggested division a line; a word with anything but letters is refused.
int podziel(const QStringList& wyrazy) {
    int kod = 0;
    for (const QString& w : wyrazy) {
        // A letter typed as a base letter and a separate accent would fail the test below, since
        // the accent alone is no letter. Composing them first lets "ó" pass in either form.
        const QString wyraz = w.normalized(QString::NormalizationForm_C);
        const bool litery =
            !wyraz.isEmpty() && std::all_of(wyraz.begin(), wyraz.end(),
                                            [](QChar c) { return c.isLetter() || c == u'-'; });
        if (litery)
            wypisz(bank::PodzielNaSylaby(wyraz));
        else
            kod = blad(QStringLiteral("%1 is not a word of letters").arg(w));
    }
    return kod;
}

bool wierszPolecen(int argc, char** argv) {
    // This runs before any application object exists, because its answer decides which kind is
    // made. A match in any position counts, so an option may stand before the command.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Matching by prefix also catches the joined form, such as --words=file.
        if (Polecenia.contains(a) || a.startsWith(QStringLiteral("--words")) ||
            a.startsWith(QStringLiteral("--check")) || a.startsWith(QStringLiteral("--logo")) ||
            a == QStringLiteral("--help") || a == QStringLiteral("-h"))
            return true;
    }
    return false;
}

int wykonaj(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes and checks MirovalPlus word banks. Without a command it opens the editor's "
        "window.\n\nCommands:\n"
        "  check DIR                     print every problem; exit code 1 when there is one\n"
        "  list DIR                      every word with the files it has and lacks\n"
        "  create DIR                    make the folders of a new bank\n"
        "  add DIR PICTURE hy-phe-nated  add a word and speak its missing recordings\n"
        "  speak-missing DIR             speak every missing recording with espeak-ng\n"
        "  build LIST DIR                build the demo bank from a word list\n"
        "  divide WORD...                suggest each word's syllables, one a line"));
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
    const QCommandLineOption opcjaBezMowy(
        QStringLiteral("no-speech"), QStringLiteral("With add: leave the recordings to be made."));
    parser.addOptions(
        {opcjaListy, opcjaCelu, opcjaSprawdz, opcjaLogo, opcjaRozmiaru, opcjaBezMowy});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do."));
    // process() ends the program itself on --help or an unknown option, so the code below sees
    // only arguments that were understood.
    parser.process(app);

    // The older options are looked at before the commands, and --logo comes first when several are
    // given.
    if (parser.isSet(opcjaLogo)) {
        const int rozmiar = parser.value(opcjaRozmiaru).toInt();
        // The drawing uses fixed coordinates for 150 pixels, so any other size is scaled from that
        // image instead of being drawn anew.
        const QImage obraz = rozmiar == 150 ? logo()
                                            : logo().scaled(rozmiar, rozmiar, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation);
        return obraz.save(parser.value(opcjaLogo), "PNG") ? 0 : 1;
    }
    if (parser.isSet(opcjaSprawdz))
        return sprawdz(parser.value(opcjaSprawdz));
    // Both options are needed. With only one of them the code goes on to the commands, and with no
    // command it ends in the help.
    if (parser.isSet(opcjaListy) && parser.isSet(opcjaCelu))
        return zbuduj(parser.value(opcjaListy), parser.value(opcjaCelu));

    const QStringList a = parser.positionalArguments();
    // value(0) gives an empty string when there are no arguments, so no command matches and the
    // help is shown.
    const QString polecenie = a.value(0);
    // n counts the arguments after the command: add needs 3, so the list must hold 4. A wrong
    // number matches no branch and also ends in the help.
    const auto argumenty = [&](qsizetype n) { return a.size() == n + 1; };
    if (polecenie == QStringLiteral("check") && argumenty(1))
        return sprawdz(a[1]);
    if (polecenie == QStringLiteral("list") && argumenty(1))
        return wylicz(a[1]);
    if (polecenie == QStringLiteral("create") && argumenty(1)) {
        QString tekst;
        return bank::UtworzBank(a[1], &tekst) ? 0 : blad(tekst);
    }
    if (polecenie == QStringLiteral("add") && argumenty(3))
        return dodaj(a[1], a[2], a[3], !parser.isSet(opcjaBezMowy));
    if (polecenie == QStringLiteral("speak-missing") && argumenty(1))
        return uzupelnij(a[1]);
    if (polecenie == QStringLiteral("build") && argumenty(2))
        return zbuduj(a[1], a[2]);
    if (polecenie == QStringLiteral("divide") && a.size() > 1)
        return podziel(a.mid(1));
    // showHelp prints the usage and exits without returning, which is why no return follows. Code
    // 2 tells a wrong call from a failed command, which gives 1.
    parser.showHelp(2);
}

} // namespace

int main(int argc, char** argv) {
    if (wierszPolecen(argc, argv)) {
        // Commands run on servers and in scripts: no display is ever needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform is chosen while this object is built, so the variable has to be set before
        // it. A plain QCoreApplication would not do, since the pictures and the logo draw text
        // with fonts.
        QGuiApplication app(argc, argv);
        return wykonaj(app);
    }
    Application app(argc, argv);
    WindowDescription::installFontSubstitutes();
    TFBank okno;
    const QStringList a = QCoreApplication::arguments();
    // Without a command the first argument is taken as the bank's folder to open, and further ones
    // are ignored.
    if (a.size() > 1)
        okno.OtworzBank(a[1]);
    okno.show();
    return app.exec();
}
