// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor. With no command (or with a bank's folder) it opens its
// window; with a command it works on the command line and never needs a
// display. The commands are the table below; the help a parent reads is
// Pomoc. The build's own commands (build, --words/--out, --check, --logo and
// --editor-logo with --size) stay out of that help.

#include "archiwum.h"
#include "bankwyrazow.h"
#include "dekoder.h"
#include "glosy.h"
#include "mowa.h"
#include "odmiana.h"
#include "ostatnibank.h"
#include "platform/core/sygnaly.h"
#include "platform/gui/application.h"
#include "platform/gui/windowdescription.h"
#include "podzial.h"
#include "pokolei.h"
#include "ubank.h"
#include "wyrazy.h"
#include "zagadki/rekord.h"
#include "zasoby.h"
#include "zmiany.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Turns the command line into either one bank command or the editor window. main decodes the
// arguments and picks the branch: commands run under an offscreen QGuiApplication, the window
// under Application with a running event loop. On the command branch wykonaj reads the options
// into Opcje, finds a row of Polecenia, and wykonajPolecenie checks the argument count and the
// folder before the row's function runs. Handlers return the exit code: 0 for success, 1 for a
// failure reported through blad, 2 for a wrongly written command. Results go to stdout and
// complaints to stderr, so a script can read one without the other.
const char* const Program = "mirovalplus-bank";

// The help, in one place, as a parent reads it.
const char* const Pomoc =
    "Użycie: mirovalplus-bank [FOLDER]\n"
    "        mirovalplus-bank POLECENIE FOLDER ...\n"
    "\n"
    "Edytor banku wyrazów programu MirovalPlus. Bez polecenia otwiera okno edytora\n"
    "(z podanym folderem banku, jeśli go podano). Polecenia działają bez okna:\n"
    "\n"
    "  check FOLDER                  sprawdza bank i wypisuje każdy problem;\n"
    "                                kod wyjścia 1, gdy bank ma jakiś problem\n"
    "  list FOLDER                   wypisuje wyrazy z plikami, które mają i których brak\n"
    "  create FOLDER                 tworzy nowy bank (foldery Zasoby, Sylaby, Sylabizacja)\n"
    "  add FOLDER OBRAZEK wy-raz     dodaje wyraz z obrazkiem i nagrywa jego brakujące\n"
    "                                nagrania syntezatorem mowy (z --no-speech: bez nagrań);\n"
    "                                wyraz o kilku sylabach wpisany bez podziału dodaje\n"
    "                                tylko z --whole\n"
    "  speak-missing FOLDER          nagrywa syntezatorem mowy espeak-ng wszystkie\n"
    "                                brakujące nagrania\n"
    "  divide WYRAZ...               podpowiada podział każdego wyrazu na sylaby,\n"
    "                                po jednym w wierszu\n"
    "  postepy FOLDER [--csv]        wypisuje postępy dzieci w zagadkach na tym banku:\n"
    "                                wyrazy od najtrudniejszych (z --csv: wszystkie\n"
    "                                odpowiedzi w formacie CSV)\n"
    "  import-recording FOLDER CO PLIK\n"
    "                                wczytuje nagranie z pliku (z telefonu M4A, MP3, OGG,\n"
    "                                FLAC, WAV) jako nagranie CO: wyrazu (poduszka),\n"
    "                                sylaby (po) albo pliku banku (Sylabizacja/po-dusz-ka);\n"
    "                                istniejące zastępuje tylko z --replace\n"
    "  export FOLDER PLIK.zip        zapisuje cały bank do jednego pliku .zip\n"
    "                                (istniejący plik zastępuje tylko z --replace)\n"
    "  import PLIK.zip FOLDER        rozpakowuje bank z pliku .zip do pustego albo\n"
    "                                nowego folderu, najpierw go sprawdzając\n"
    "  help                          ta pomoc\n"
    "  --version                     wersja programu\n"
    "\n"
    "Wyraz wpisuje się z sylabami rozdzielonymi łącznikiem, np. po-dusz-ka.\n";

// The text goes in as a value for %s, not as the format, so a percent sign in a file name is
// printed as it stands.
void wypisz(const QString& tekst) {
    std::printf("%s\n", qPrintable(tekst));
}

// Returns the exit code so that a caller can report and leave in one statement, return blad(...).
// Loops and warnings call it for the message alone and drop the result.
int blad(const QString& tekst, int kod = 1) {
    std::fprintf(stderr, "%s: %s\n", Program, qPrintable(tekst));
    return kod;
}

// For a command written wrongly, as opposed to one that failed: the code is 2 rather than 1, and
// the whole help follows the message on stderr, leaving stdout empty.
int zlePolecenie(const QString& tekst) {
    std::fprintf(stderr, "%s: %s\n\n%s", Program, qPrintable(tekst), Pomoc);
    return 2;
}

// A picture of the demo bank: the emoji drawn from the Noto Color Emoji font.
QImage obrazek(const QString& emoji) {
    // A new QImage holds uninitialised pixels, so the fill has to come before the painter. The
    // format has no transparency, which suits the JPEG zbuduj makes of this picture.
    QImage img(bank::SzerokoscObrazka, bank::WysokoscObrazka, QImage::Format_RGB32);
    img.fill(QColor(0xfd, 0xf8, 0xec));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("Noto Color Emoji"));
    // The size is set in pixels, not points, so the emoji takes the same part of the picture
    // whatever the screen's resolution.
    f.setPixelSize(240);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, emoji);
    return img;
}

// The program's logo: two syllable tiles on a round sky, drawn at 150 pixels.
QImage logo() {
    // The alpha channel keeps the corners outside the circle transparent.
    QImage img(150, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The light centre lies up and to the left of the image's own centre (75, 75), which makes the
    // disc look lit from that side.
    QRadialGradient niebo(QPointF(60, 50), 95);
    niebo.setColorAt(0, QColor(0xbf, 0xe6, 0xff));
    niebo.setColorAt(1, QColor(0x2f, 0x7f, 0xd0));
    p.setPen(QPen(QColor(0x1b, 0x4f, 0x8a), 4));
    p.setBrush(niebo);
    // Half of the 4-pixel pen falls outside the rectangle: the circle spans 4 to 146, its outline
    // 2 to 148, so nothing is cut off at 150.
    p.drawEllipse(QRectF(4, 4, 142, 142));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    // The tiles cover 22 to 74 and 76 to 128, so the pair is centred on 75. The 2-pixel outlines
    // add one pixel a side and meet exactly there. Changing one tile's place or width means moving
    // the other.
    const QRectF kafelki[] = {QRectF(22, 52, 52, 46), QRectF(76, 52, 52, 46)};
    const QString sylaby[] = {QStringLiteral("Mi"), QStringLiteral("ro")};
    for (int i = 0; i < 2; ++i) {
        // The pen has to be set anew on each pass, because the text below replaces the grey
        // outline pen with dark red.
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

// The editor's icon: the program's logo with a microphone in a white circle
// at its lower right, since the editor is where the words are recorded.
QImage logoEdytora() {
    QImage img = logo();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle spans 92 to 146 around (119, 119), and with its pen still fits in 150 pixels. It
    // is painted over the finished logo and hides the lower right corner of the second tile; the
    // rest of the microphone is placed around x = 119.
    p.setPen(QPen(QColor(0x1b, 0x4f, 0x8a), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(92, 92, 54, 54));
    const QColor czerwony(0xc0, 0x1c, 0x28);
    p.setPen(Qt::NoPen);
    p.setBrush(czerwony);
    p.drawRoundedRect(QRectF(111, 100, 16, 26), 8, 8);
    p.setPen(QPen(czerwony, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 180 degrees and running 180 more draws the lower half of the ellipse, whose
    // lowest point is (119, 132), where the stem below begins.
    p.drawArc(QRectF(104, 104, 30, 28), 180 * 16, 180 * 16);
    p.drawLine(QPointF(119, 132), QPointF(119, 139));
    p.drawLine(QPointF(111, 139), QPointF(127, 139));
    return img;
}

int sprawdz(const QString& katalog) {
    const bank::StanBanku stan = bank::Sprawdz(katalog);
    for (const bank::Problem& p : stan.problemy)
        wypisz(p.wiersz());
    if (!stan.problemy.isEmpty())
        return 1;
    wypisz(QStringLiteral("Bank jest kompletny: %1, wszystkie obrazki i nagrania są na miejscu.")
               .arg(LiczbaWyrazow(stan.wyrazy.size())));
    return 0;
}

// Missing files do not change the exit code here, which is 0 whatever the listing shows; a script
// that needs a verdict uses sprawdz.
int wylicz(const QString& katalog) {
    // Gives the ending put after a file's path: nothing for a file that is there, so a.jpg stays
    // a.jpg, while a missing one becomes "a.jpg (brak)". Whatever is neither Jest nor Brak is
    // shown as broken.
    const auto opis = [](bank::Obecnosc o) {
        return o == bank::Obecnosc::Jest   ? QString()
               : o == bank::Obecnosc::Brak ? QStringLiteral(" (brak)")
                                           : QStringLiteral(" (zepsuty)");
    };
    for (const bank::Wyraz& w : bank::Sprawdz(katalog).wyrazy) {
        // A picture with a wrong name gets a line of its own and its recordings are not listed;
        // the listing goes on with the next word.
        if (!w.poprawnaNazwa()) {
            wypisz(QStringLiteral("%1: zła nazwa").arg(w.obrazek));
            continue;
        }
        QStringList pliki{w.obrazek + opis(w.stanObrazka)};
        for (const bank::Plik& p : w.nagrania)
            pliki << p.sciezka + opis(p.obecnosc);
        // One arg call with three strings fills all the markers in a single pass. Chained calls
        // would search the text again, and a percent sign with a digit in a file name could be
        // taken for a marker.
        wypisz(QStringLiteral("%1%2: %3")
                   .arg(w.rdzen, w.kompletny() ? QString() : QStringLiteral(" [niekompletny]"),
                        pliki.join(QStringLiteral(", "))));
    }
    return 0;
}

// Speaks the missing recordings with a count of those made; a signal ends the
// editor by that signal once nothing is left half-made.
int uzupelnij(const QString& katalog, const bank::Wymowa& wymowa, const QStringList& tylko = {}) {
    // An empty tylko sets no limit and is how speak-missing asks for whatever the bank lacks; add
    // passes the paths of one word.
    const bank::WynikUzupelniania wynik = bank::UzupelnijNagrania(
        katalog, wymowa, tylko, [](qsizetype gotowe, qsizetype wszystkie, const QString& s) {
            // For the second of seven recordings this prints "[2/7]" and the name. The name is
            // filled in last, so a percent sign in it is not searched for markers.
            wypisz(QStringLiteral("[%1/%2] %3").arg(gotowe).arg(wszystkie).arg(s));
            // Output to a pipe or a file is buffered in blocks; without the flush the progress
            // would show late, and lines still waiting would be lost when a signal ends the
            // program.
            std::fflush(stdout);
        });
    // The third condition matters: a signal that comes before the first recording also leaves both
    // lists empty, and then the message would be false.
    if (wynik.zapisane.isEmpty() && wynik.bledy.isEmpty() && !wynik.przerwany)
        wypisz(QStringLiteral("Nie brakuje żadnego nagrania: nie było czego nagrywać."));
    for (const QString& b : wynik.bledy)
        blad(b);
    // przerwany serves both as a flag and as the signal's number, zero meaning no signal. The
    // message must come first, since zakonczSygnalem ends the program.
    if (wynik.przerwany) {
        blad(QStringLiteral("Przerwano. Zapisanych nagrań: %1; niedokończonych nie zostawiono.")
                 .arg(wynik.zapisane.size()));
        std::fflush(stderr);
        SygnalyKonca::zakonczSygnalem(wynik.przerwany);
    }
    // Recordings already saved stay in the bank even when others failed; one error is enough for
    // exit code 1.
    return wynik.bledy.isEmpty() ? 0 : 1;
}

// Makes a whole bank from a word list: the folders, then the pictures, then the recordings.
int zbuduj(const QString& plikListy, const QString& katalog) {
    bank::ListaSlow lista;
    QString tekst;
    // The list is read first, and || stops at the first failure, so an unreadable list creates no
    // folder. Whichever call fails leaves its reason in tekst.
    if (!bank::CzytajListe(plikListy, lista, &tekst) || !bank::UtworzBank(katalog, &tekst))
        return blad(tekst);
    // The picture is named by the divided word, so a word listed as po-dusz-ka gets
    // po-dusz-ka.jpg. The first picture that cannot be saved ends the build; what was written
    // before it stays.
    for (const bank::ListaSlow::Slowo& s : std::as_const(lista.slowa))
        if (!bank::ZapiszPlik(katalog, bank::Zasoby + u'/' + s.dzielone + QStringLiteral(".jpg"),
                              bank::JakoJpeg(obrazek(s.emoji)), &tekst))
            return blad(tekst);
    // Speaks with the pronunciations from the list, where add and speak-missing use WymowaDemo.
    // Unlike with the pictures, errors are gathered and printed together, before a signal gets its
    // turn to end the program.
    const bank::WynikUzupelniania wynik = bank::UzupelnijNagrania(katalog, lista.wymowa);
    for (const QString& b : wynik.bledy)
        blad(b);
    if (wynik.przerwany)
        SygnalyKonca::zakonczSygnalem(wynik.przerwany);
    return wynik.bledy.isEmpty() ? 0 : 1;
}

int rysujLogo(const QImage& wzor, const QString& plik, int rozmiar) {
    // The logos are drawn at 150 pixels, so at that size the drawing is saved untouched, and other
    // sizes are scaled from it. The file is PNG whatever its name ends with.
    const QImage obraz = rozmiar == 150 ? wzor
                                        : wzor.scaled(rozmiar, rozmiar, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation);
    return obraz.save(plik, "PNG") ? 0 : blad(QStringLiteral("Nie można zapisać %1").arg(plik));
}

// One suggested division a line; a word with anything but letters is refused.
int podziel(const QStringList& wyrazy) {
    // Stays 0 until a word is refused. The remaining words are still divided, so one bad word
    // costs its own line and turns the final code to 1.
    int kod = 0;
    // A warning alone: it goes to stderr and leaves the exit code as it is, so stdout still holds
    // nothing but divisions.
    if (!bank::SaWzorcePodzialu())
        blad(QStringLiteral("Uwaga: nie znaleziono polskich wzorców podziału (pakiet hyphen-pl), "
                            "więc podział podpowiadają same reguły szkolne; sprawdź go "
                            "uważnie."));
    for (const QString& w : wyrazy) {
        // A letter typed as a base letter and a separate accent becomes one character here. Left
        // apart, the accent is not a letter and the test below would refuse a proper Polish word.
        const QString wyraz = w.normalized(QString::NormalizationForm_C);
        // The hyphen passes too, so a word typed already divided, such as po-dusz-ka, is accepted.
        // The test for an empty word is needed because all_of is true when there is nothing to
        // look at.
        const bool litery =
            !wyraz.isEmpty() && std::all_of(wyraz.begin(), wyraz.end(),
                                            [](QChar c) { return c.isLetter() || c == u'-'; });
        if (litery)
            wypisz(bank::PodzielNaSylaby(wyraz));
        else
            kod = blad(
                QStringLiteral("„%1” nie jest wyrazem: podaj same litery, np. poduszka.").arg(w));
    }
    return kod;
}

// The switches of one command line, all off unless wykonaj finds them. A command ignores the ones
// it does not read.
struct Opcje {
    // From --no-speech: add stops once the word is saved, before the speech synthesiser is used.
    bool bezMowy = false;
    // From --csv, which wykonaj takes as an option for postepy alone; after another command it
    // counts as an argument.
    bool csv = false;
    // From --replace, read by export and import-recording, which otherwise refuse a target that
    // exists.
    bool zastap = false;
    bool wcalosci = false; // a word of several syllables added undivided on purpose
};

// Names on stderr the files the archive code left out. Both callers print them before looking at
// the outcome, so they appear after a failure too, and they do not change the exit code.
void wypiszPominiete(const bank::WynikArchiwum& w) {
    for (const QString& p : w.pominiete)
        blad(QStringLiteral("pominięto %1").arg(p));
}

int eksportuj(const QString& katalog, const QString& plik, bool zastap) {
    // Asked before the archive is begun, so a refusal leaves the existing file as it was.
    if (QFileInfo::exists(plik) && !zastap)
        return blad(QStringLiteral("Plik %1 już jest. Żeby go zastąpić, dodaj --replace.")
                        .arg(QDir::toNativeSeparators(plik)));
    const bank::WynikArchiwum w = bank::ZapiszBankDoPliku(katalog, plik);
    wypiszPominiete(w);
    if (!w.udalo)
        return blad(w.blad);
    wypisz(QStringLiteral("Zapisano bank do pliku %1 (plików: %2).")
               .arg(QDir::toNativeSeparators(plik))
               .arg(w.pliki));
    return 0;
}

// The file comes first and the folder second, the reverse of eksportuj. The command's row has
// tworzyBank set, so nobody has looked at the folder yet: a refusal of it has to come from
// OtworzBankZPliku.
int importuj(const QString& plik, const QString& katalog) {
    const bank::WynikArchiwum w = bank::OtworzBankZPliku(plik, katalog);
    wypiszPominiete(w);
    if (!w.udalo)
        return blad(w.blad);
    wypisz(QStringLiteral("Rozpakowano bank do folderu %1 (plików: %2).")
               .arg(QDir::toNativeSeparators(katalog))
               .arg(w.pliki));
    return 0;
}

// A recording from a file, trimmed as a take is, saved as what `co` names.
int wczytajNagranie(const QString& katalog, const QString& co, const QString& plik, bool zastap) {
    QString tekst;
    const QString sciezka = bank::NagranieONazwie(bank::Sprawdz(katalog), co, &tekst);
    if (sciezka.isEmpty())
        return blad(tekst);
    if (QFileInfo::exists(QDir(katalog).filePath(sciezka)) && !zastap)
        return blad(QStringLiteral("Bank ma już nagranie %1. Żeby je zastąpić nowym, dodaj "
                                   "--replace.")
                        .arg(sciezka));
    bank::Probki probki;
    if (!bank::WczytajNagranieZPliku(plik, &probki, &tekst))
        return blad(tekst);
    // Saved as the editor saves a take: the parent's voice, and for a
    // one-syllable word its syllable and its word in syllables as well.
    // The old recording is let go when the changes end, as --replace asks.
    const QStringList kopie = bank::KopieWyrazu(katalog, bank::CzytajGlosy(katalog), sciezka);
    {
        bank::Zmiany zmiany(katalog);
        if (!zmiany.zapiszNagranie(sciezka, bank::ZapiszWav(probki), &tekst))
            return blad(tekst.simplified());
    }
    QString takze;
    if (!kopie.isEmpty())
        takze = QStringLiteral(", także jako %1").arg(kopie.join(QStringLiteral(" i ")));
    wypisz(QStringLiteral("Zapisano %1 (%2 s)%3.")
               .arg(sciezka)
               .arg(double(probki.size()) / bank::Czestotliwosc, 0, 'f', 1)
               .arg(takze));
    return 0;
}

// The puzzles' results on the bank, from the user's record: each child's
// words hardest first, or every answer as CSV. A missing record is not made.
int postepy(const QString& katalog, const Opcje& o) {
    const QString plik = zagadki::Rekord::DomyslnaSciezka();
    const QString bank = BankWyrazow(katalog, {}, {}).klucz();
    if (!QFileInfo::exists(plik)) {
        if (o.csv) {
            QFile wyjscie;
            if (!wyjscie.open(stdout, QIODevice::WriteOnly) || !zagadki::ZapiszCsv(wyjscie, {}))
                return blad(QStringLiteral("Nie można wypisać odpowiedzi."));
            return 0;
        }
        wypisz(QStringLiteral("Nikt jeszcze nie rozwiązywał zagadek na tym komputerze (nie ma "
                              "pliku %1).")
                   .arg(QDir::toNativeSeparators(plik)));
        return 0;
    }
    zagadki::Rekord rekord(plik);
    const QString notatka = rekord.notatka();
    if (!notatka.isEmpty())
        blad(notatka);
    // A record that could not be read is not reported as one without answers.
    bool ok = true;
    if (o.csv) {
        const QList<zagadki::Odpowiedz> odpowiedzi = rekord.odpowiedzi({}, bank, &ok);
        if (!ok)
            return blad(rekord.bladOdczytu());
        std::fflush(stdout);
        QFile wyjscie;
        if (!wyjscie.open(stdout, QIODevice::WriteOnly) || !zagadki::ZapiszCsv(wyjscie, odpowiedzi))
            return blad(QStringLiteral("Nie można wypisać odpowiedzi."));
        return 0;
    }
    bool byly = false;
    const QStringList dzieci = rekord.dzieci(&ok);
    if (!ok)
        return blad(rekord.bladOdczytu());
    for (const QString& dziecko : dzieci) {
        const QList<zagadki::WynikWyrazu> wyniki = rekord.wynikiWyrazow(dziecko, bank, &ok);
        if (!ok)
            return blad(rekord.bladOdczytu());
        if (wyniki.isEmpty())
            continue;
        if (byly)
            wypisz(QString());
        byly = true;
        wypisz(QStringLiteral("Dziecko: %1").arg(dziecko));
        for (const QString& wiersz : zagadki::TabelaWynikow(wyniki))
            wypisz(wiersz);
        const QList<zagadki::Odpowiedz> odpowiedzi = rekord.odpowiedzi(dziecko, bank, &ok);
        if (!ok)
            return blad(rekord.bladOdczytu());
        wypisz(QString());
        wypisz(QStringLiteral("Każda zagadka osobno:"));
        for (const zagadki::WynikZagadki& w : zagadki::WynikiZagadek(odpowiedzi))
            wypisz(QStringLiteral("  ") + zagadki::OpisWynikuZagadki(w));
        const QList<zagadki::Pomylka> pomylki = zagadki::Pomylki(odpowiedzi);
        wypisz(pomylki.isEmpty() ? QStringLiteral("Myli: jeszcze żadnej pary wyrazów")
                                 : QStringLiteral("Myli:"));
        for (const zagadki::Pomylka& p : pomylki)
            wypisz(QStringLiteral("  ") + zagadki::OpisPomylki(p));
    }
    if (!byly)
        wypisz(QStringLiteral("Na banku %1 nikt jeszcze nie rozwiązywał zagadek.")
                   .arg(QDir::toNativeSeparators(bank)));
    return 0;
}

// One command of the command line: its name, how many arguments follow it,
// whether it makes its bank folder (every other command needs an existing
// bank) and what it does.
struct Polecenie {
    const char* nazwa;
    // The exact number of arguments, options not counted; more are refused just as fewer are.
    int argumenty;
    bool tworzyBank;
    // Shown after the program's name when the number of arguments is wrong.
    const char* skladnia;
    // A plain function pointer, so the lambdas in the table can capture nothing: all they need
    // comes through a and o. The count has been checked before the call, so a[0] up to a[argumenty
    // - 1] exist.
    int (*wykonaj)(const QStringList& a, const Opcje& o);
};

// A new command needs just a row here: wykonaj finds it by name and the shared checks follow from
// its fields. divide has no row because it takes any number of words and no bank.
const Polecenie Polecenia[] = {
    {"check", 1, false, "check FOLDER",
     [](const QStringList& a, const Opcje&) { return sprawdz(a[0]); }},
    {"list", 1, false, "list FOLDER",
     [](const QStringList& a, const Opcje&) { return wylicz(a[0]); }},
    {"create", 1, true, "create FOLDER",
     [](const QStringList& a, const Opcje&) {
         QString tekst;
         return bank::UtworzBank(a[0], &tekst) ? 0 : blad(tekst);
     }},
    {"add", 3, false, "add FOLDER OBRAZEK wy-raz",
     [](const QStringList& a, const Opcje& o) {
         // A word of several syllables typed whole would be one tile.
         const QString wyraz = a[2].normalized(QString::NormalizationForm_C);
         // PodzialDoPotwierdzenia gives the division to propose, or an empty string when there is
         // nothing to ask about. The question comes before DodajWyraz, so a refusal leaves the
         // bank unchanged.
         if (const QString podzial = bank::PodzialDoPotwierdzenia(wyraz);
             !o.wcalosci && !podzial.isEmpty())
             return blad(QStringLiteral("Wyraz „%1” wpisano bez podziału na sylaby, więc dziecko "
                                        "zobaczy go jako jedną sylabę. Podział na sylaby: %2. "
                                        "Wpisz go z podziałem (albo dodaj --whole, jeśli ma "
                                        "zostać w całości).")
                             .arg(wyraz, podzial));
         QString tekst;
         // From here on the word is in the bank. If speaking fails later the command returns 1,
         // but the word and its picture stay, and speak-missing can finish the work.
         const QString sciezka = bank::DodajWyraz(a[0], a[1], wyraz, &tekst);
         if (sciezka.isEmpty())
             return blad(tekst);
         wypisz(sciezka);
         if (o.bezMowy)
             return 0;
         // Limits the speaking to the silence file and this word's recordings; other gaps in the
         // bank are left alone. The stem is taken from the name of the saved file, so the
         // recordings match what is really in the bank.
         QStringList potrzebne{bank::PlikCiszy};
         for (const bank::Plik& p :
              bank::NagraniaWyrazu(wyrazy::RdzenZNazwy(QFileInfo(sciezka).fileName())))
             potrzebne << p.sciezka;
         return uzupelnij(a[0], bank::WymowaDemo(), potrzebne);
     }},
    {"speak-missing", 1, false, "speak-missing FOLDER",
     [](const QStringList& a, const Opcje&) { return uzupelnij(a[0], bank::WymowaDemo()); }},
    {"postepy", 1, false, "postepy FOLDER [--csv]",
     [](const QStringList& a, const Opcje& o) { return postepy(a[0], o); }},
    {"import-recording", 3, false, "import-recording FOLDER WYRAZ|SYLABA PLIK",
     [](const QStringList& a, const Opcje& o) {
         return wczytajNagranie(a[0], a[1], a[2], o.zastap);
     }},
    {"export", 2, false, "export FOLDER PLIK.zip",
     [](const QStringList& a, const Opcje& o) { return eksportuj(a[0], a[1], o.zastap); }},
    {"import", 2, true, "import PLIK.zip FOLDER",
     [](const QStringList& a, const Opcje&) { return importuj(a[0], a[1]); }},
    {"build", 2, true, "build LISTA FOLDER",
     [](const QStringList& a, const Opcje&) { return zbuduj(a[0], a[1]); }},
};

// The name must match exactly, letter case included. Null means no such command; main relies on
// that as well when it decides about the window.
const Polecenie* znajdz(const QString& nazwa) {
    for (const Polecenie& p : Polecenia)
        if (nazwa == QLatin1String(p.nazwa))
            return &p;
    return nullptr;
}

// Asked about the first argument alone. Since main asks it before looking for a folder, a bank in
// a folder called help has to be given as ./help to open in the window.
bool jestPomoc(const QString& a) {
    return a == QStringLiteral("help") || a == QStringLiteral("--help") ||
           a == QStringLiteral("-h") || a == QStringLiteral("pomoc");
}

bool jestWersja(const QString& a) {
    return a == QStringLiteral("--version") || a == QStringLiteral("version");
}

int wykonajPolecenie(const Polecenie& p, const QStringList& argumenty, const Opcje& opcje) {
    // This comes before the folder is looked at, so a command with too few arguments is answered
    // with its syntax and code 2, not with a missing folder.
    if (argumenty.size() != p.argumenty)
        return zlePolecenie(QStringLiteral("Polecenie potrzebuje: %1 %2")
                                .arg(QLatin1String(Program), QString::fromUtf8(p.skladnia)));
    // Commands that make their bank check nothing here; the others work
    // on the bank named first.
    const QString katalog = argumenty.value(0);
    // The first argument is a folder just for rows without tworzyBank; for import and build it is
    // a file, which is why they skip both tests.
    if (!p.tworzyBank && !QFileInfo(katalog).isDir())
        return blad(QStringLiteral("Nie ma folderu %1. Nowy bank tworzy polecenie: %2 create "
                                   "FOLDER")
                        .arg(katalog, QLatin1String(Program)));
    // check is let through without the Zasoby folder, so that bank::Sprawdz judges such a folder
    // and lists what is wrong. The other commands stop here with a single message.
    if (!p.tworzyBank && qstrcmp(p.nazwa, "check") != 0 &&
        !QFileInfo(QDir(katalog).filePath(bank::Zasoby)).isDir())
        return blad(QStringLiteral("Folder %1 nie jest bankiem wyrazów: nie ma w nim folderu "
                                   "Zasoby. Nowy bank tworzy polecenie: %2 create FOLDER")
                        .arg(katalog, QLatin1String(Program)));
    return p.wykonaj(argumenty, opcje);
}

// The build's older options: --words LIST --out DIR, --check DIR, --logo FILE
// [--size N], and --editor-logo FILE [--size N] for the editor's icon.
bool jestStaraOpcja(const QString& a) {
    // Tested on the first argument only. --size is not among these, so it has to follow another
    // option.
    return a == QStringLiteral("--words") || a == QStringLiteral("--out") ||
           a == QStringLiteral("--check") || a == QStringLiteral("--logo") ||
           a == QStringLiteral("--editor-logo");
}

int stareOpcje(const QStringList& a) {
    QCommandLineParser parser;
    const QCommandLineOption slowa(QStringLiteral("words"), {}, QStringLiteral("LISTA"));
    const QCommandLineOption wyjscie(QStringLiteral("out"), {}, QStringLiteral("FOLDER"));
    const QCommandLineOption sprawdz(QStringLiteral("check"), {}, QStringLiteral("FOLDER"));
    const QCommandLineOption rysuj(QStringLiteral("logo"), {}, QStringLiteral("PLIK"));
    const QCommandLineOption rysujEdytora(QStringLiteral("editor-logo"), {},
                                          QStringLiteral("PLIK"));
    const QCommandLineOption rozmiar(QStringLiteral("size"), {}, QStringLiteral("N"),
                                     QStringLiteral("150"));
    parser.addOptions({slowa, wyjscie, sprawdz, rysuj, rysujEdytora, rozmiar});
    // Every option takes a value, and nothing else stands among them.
    if (!parser.parse(QStringList{QLatin1String(Program)} + a) ||
        !parser.positionalArguments().isEmpty())
        return zlePolecenie(QStringLiteral("Niepełne polecenie."));
    const int bok = parser.value(rozmiar).toInt();
    if (parser.isSet(rysuj))
        return rysujLogo(logo(), parser.value(rysuj), bok);
    if (parser.isSet(rysujEdytora))
        return rysujLogo(logoEdytora(), parser.value(rysujEdytora), bok);
    if (parser.isSet(sprawdz))
        return wykonajPolecenie(*znajdz(QStringLiteral("check")), {parser.value(sprawdz)}, {});
    if (parser.isSet(slowa) && parser.isSet(wyjscie))
        return zbuduj(parser.value(slowa), parser.value(wyjscie));
    return zlePolecenie(QStringLiteral("Niepełne polecenie."));
}

// A command's own options: only "--no-speech", "--replace", "--whole" (and
// "--csv" of postepy) are options, wherever they stand after the command;
// anything else, a word with a leading hyphen too, is an argument, and "--"
// ends the options. The options are flags, so the parser is given them
// first and everything else, in its order, after a "--" of its own.
bool opcjePolecenia(const Polecenie& p, const QStringList& a, Opcje& opcje,
                    QStringList& argumenty) {
    QStringList znane{QStringLiteral("no-speech"), QStringLiteral("replace"),
                      QStringLiteral("whole")};
    if (qstrcmp(p.nazwa, "postepy") == 0)
        znane << QStringLiteral("csv");
    QStringList flagi, reszta;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == QStringLiteral("--")) {
            reszta << a.mid(i + 1);
            break;
        }
        if (a[i].startsWith(QStringLiteral("--")) && znane.contains(a[i].mid(2)))
            flagi << a[i];
        else
            reszta << a[i];
    }
    QCommandLineParser parser;
    for (const QString& nazwa : znane)
        parser.addOption(QCommandLineOption(nazwa));
    if (!parser.parse(QStringList{QLatin1String(Program)} + flagi + QStringList{"--"} + reszta))
        return false;
    opcje.bezMowy = parser.isSet(QStringLiteral("no-speech"));
    opcje.zastap = parser.isSet(QStringLiteral("replace"));
    opcje.wcalosci = parser.isSet(QStringLiteral("whole"));
    opcje.csv = znane.contains(QStringLiteral("csv")) && parser.isSet(QStringLiteral("csv"));
    argumenty = parser.positionalArguments();
    return true;
}

// The command line: the result, or nothing when the window is wanted.
std::optional<int> wykonajWierszPolecen(const QStringList& a) {
    if (a.isEmpty())
        return std::nullopt;
    const QString pierwszy = a[0];
    if (jestPomoc(pierwszy)) {
        std::fputs(Pomoc, stdout);
        return 0;
    }
    if (jestWersja(pierwszy)) {
        std::printf("%s %s\n", Program, MIROVALPLUS_VERSION);
        return 0;
    }
    if (jestStaraOpcja(pierwszy))
        return stareOpcje(a);
    if (pierwszy == QStringLiteral("divide"))
        return a.size() > 1
                   ? podziel(a.mid(1))
                   : zlePolecenie(QStringLiteral("Polecenie potrzebuje: %1 divide WYRAZ...")
                                      .arg(QLatin1String(Program)));
    if (const Polecenie* p = znajdz(pierwszy)) {
        Opcje opcje;
        QStringList argumenty;
        if (!opcjePolecenia(*p, a.mid(1), opcje, argumenty))
            return zlePolecenie(QStringLiteral("Niepełne polecenie."));
        return wykonajPolecenie(*p, argumenty, opcje);
    }
    if (a.size() == 1 && QFileInfo(pierwszy).isDir())
        return std::nullopt;
    return zlePolecenie(QStringLiteral("Nieznane polecenie: %1").arg(pierwszy));
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) {
        argumenty << QString::fromLocal8Bit(argv[i]);
        // A name that is not UTF-8 cannot be given back to the system as it
        // was: the editor would open, or make, another folder than the one meant.
        if (QFile::encodeName(argumenty.last()) != QByteArray(argv[i]))
            return blad(QStringLiteral("Nazwa „%1” nie jest zapisana w UTF-8, więc edytor nie "
                                       "może jej użyć. Zmień nazwę folderu albo pliku (na "
                                       "przykład poleceniem: convmv -f latin2 -t utf-8 --notest "
                                       "NAZWA).")
                            .arg(argumenty.last()));
    }
    const bool wOknie =
        argumenty.isEmpty() ||
        (argumenty.size() == 1 && !znajdz(argumenty[0]) && !jestPomoc(argumenty[0]) &&
         !jestWersja(argumenty[0]) && QFileInfo(argumenty[0]).isDir());
    if (!wOknie) {
        // Commands run on servers and in scripts: no display is ever needed.
        // Qt's own notes are technical English; a parent reads only the editor's.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
            if (typ == QtCriticalMsg || typ == QtFatalMsg)
                std::fprintf(stderr, "%s: %s\n", Program, qPrintable(tekst));
        });
        QGuiApplication app(argc, argv);
        return *wykonajWierszPolecen(argumenty);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "%s: okno edytora potrzebuje ekranu, a tu go nie ma. Bez okna działają "
                     "polecenia:\n\n%s",
                     Program, Pomoc);
        return 1;
    }
    // SIGINT and SIGTERM close the window as its close button does.
    Application app(argc, argv);
    // The desktop shows the editor's own menu entry and icon for its window.
    app.setDesktopFileName(QStringLiteral("org.mirovalplus.MirovalPlus.Bank"));
    WindowDescription::installFontSubstitutes();
    auto okno = std::make_unique<TFBank>();
    int sygnal = 0;
    QObject::connect(SygnalyKonca::wlacz(), &SygnalyKonca::koniec, &app, [&](int s) {
        if (sygnal)
            return;
        sygnal = s;
        if (const QString powiedz = okno->ZamknijNaSygnal(); !powiedz.isEmpty())
            std::fprintf(stderr, "%s: %s\n", Program, qPrintable(powiedz));
        QCoreApplication::quit();
    });
    // Started from the menu, with no folder, it opens the bank used last.
    if (!argumenty.isEmpty())
        okno->OtworzBank(argumenty[0]);
    else if (const QString ostatni = bank::OstatniBank(); !ostatni.isEmpty())
        okno->OtworzBank(ostatni);
    okno->show();
    const int kod = app.exec();
    // The window goes first: its changes become final and its undo folder
    // leaves the bank, before the signal ends the editor.
    okno.reset();
    if (sygnal)
        SygnalyKonca::zakonczSygnalem(sygnal);
    return kod;
}
