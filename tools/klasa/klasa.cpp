// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// mirovalplus-klasa: the class server's side, for the IT person who runs it.
// Each command is a function with its own arguments; the server comes from
// --serwer, else from the configuration (mirovalplus.conf, MIROVALPLUS_SERWER).
#include "archiwum.h"
#include "bankwyrazow.h"
#include "klasa/konfiguracja.h"
#include "klasa/polaczenie.h"
#include "klasa/zestaw.h"
#include "platform/core/sygnaly.h"
#include "platform/gui/application.h"
#include "platform/gui/realservices.h"
#include "schemat.h"
#include "upostepyklasy.h"
#include "zagadki/wybor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

// The function-local static is built at the first call and then shared by all callers, so there is
// one buffer for the whole process. Lines here end with Qt::endl, which also flushes; the help
// text in main does not, and comes out when the stream is destroyed at exit.
QTextStream& Wyjscie() {
    static QTextStream s(stdout);
    return s;
}
// Carries failures and also remarks for a person, so that commands such as week and add-computer
// can keep standard output to the bare data a script would read.
QTextStream& Bledy() {
    static QTextStream s(stderr);
    return s;
}

// Flushes standard output first, so that on a shared terminal the error comes after what was
// already printed. Returns 1 so that a command can end with "return Porazka(...)"; callers that
// need another exit code, or return a bool or a string, drop the value.
int Porazka(const QString& tekst) {
    Wyjscie().flush();
    Bledy() << tekst << Qt::endl;
    return 1;
}

// UTF-8 bytes, so both users decode it with QString::fromUtf8. The list of commands is kept by
// hand in three places: here, in the usage line each command passes to Zacznij, and in the map at
// the end of main. A new command needs all three.
const char* const Pomoc =
    "mirovalplus-klasa: serwer klasy MirovalPlus (PostgreSQL)\n"
    "\n"
    "Użycie: mirovalplus-klasa POLECENIE [ARGUMENTY] [--serwer OPIS] [--szkola NAZWA]\n"
    "\n"
    "  init [OPIS]                   zakłada schemat na serwerze albo podnosi go do nowej wersji\n"
    "  add-class KLASA               dodaje klasę (np. 2b)\n"
    "  add-teacher LOGIN KLASA       dodaje nauczyciela klasy i wypisuje jego nowe hasło\n"
    "  add-computer LOGIN KLASA [--host NAZWA]\n"
    "                                dodaje komputer ucznia i wypisuje wiersz do jego pliku\n"
    "                                haseł ~/.pgpass\n"
    "  add-child KLASA IMIĘ [--symbol EMOJI]\n"
    "                                dodaje dziecko do klasy (z obrazkiem-symbolem)\n"
    "  import-children KLASA PLIK.csv\n"
    "                                dodaje dzieci z pliku CSV: imię[,symbol] w wierszu\n"
    "  progress KLASA [--okno|--tekst|--csv] [--bank FOLDER]\n"
    "                                postępy każdego dziecka klasy: zadania w tym tygodniu,\n"
    "                                dobrze za pierwszym razem, ostatnio, wyrazy do ćwiczenia;\n"
    "                                gdy jest ekran (DISPLAY, WAYLAND_DISPLAY) albo --okno,\n"
    "                                otwiera okno „Postępy klasy”, na żywo, i kończy się po jego\n"
    "                                zamknięciu; --tekst: tabela i najtrudniejsze wyrazy na\n"
    "                                wyjściu, --csv: cała klasa jako CSV; --bank: folder banku,\n"
    "                                z którego okno wybiera „Zestaw na ten tydzień”\n"
    "  week-set KLASA BANK [WYRAZ...] ustala „Zestaw na ten tydzień”: wyrazy banku (nazwy\n"
    "                                obrazków, np. ko-tek.jpg), które klasa ćwiczy; bez wyrazów\n"
    "                                czyści zestaw\n"
    "  week KLASA BANK               wypisuje zestaw klasy na ten tydzień\n"
    "  publish-bank KLASA PLIK.zip [--bank NAZWA]\n"
    "                                publikuje bank (plik z mirovalplus-bank export) dla\n"
    "                                komputerów klasy; nazwa banku: --bank albo nazwa pliku\n"
    "  fetch-bank KLASA BANK FOLDER  pobiera opublikowany bank do folderu kopii, sprawdza go\n"
    "                                jak „Otwórz bank z pliku…” i bierze nową wersję\n"
    "  help                          ta pomoc\n"
    "\n"
    "  BANK to nazwa banku na serwerze: nazwa, pod którą go opublikowano, albo nazwa\n"
    "  folderu banku (zwierzeta dla /srv/banki/zwierzeta), ta sama na każdym komputerze.\n"
    "\n"
    "  --serwer OPIS   opis połączenia PostgreSQL (np. \"host=szkola dbname=mirovalplus\"\n"
    "                  albo \"service=szkola\"); bez niego: [klasa] serwer= z pliku\n"
    "                  mirovalplus.conf albo zmienna MIROVALPLUS_SERWER\n"
    "  --szkola NAZWA  szkoła klasy, gdy serwer ma kilka szkół\n"
    "\n"
    "Hasła trzyma plik haseł PostgreSQL (~/.pgpass), nigdy pliki MirovalPlus.\n";

// How progress shows the class.
enum class Widok { Tekst, Csv, Okno };

// Main fills this as an aggregate, by position, so the order of the fields must match the
// initialiser there; four neighbouring fields are all QString and a swap would still compile. An
// option that was not given is an empty string, and one that a command does not read has no effect
// on it.
struct Wywolanie {
    QStringList argumenty; // after the command's name
    QString serwer;
    QString szkola;
    QString symbol;
    QString host;
    // Read by Progress alone. Main has already weighed the options and the display, so Okno here
    // means that a QApplication exists.
    Widok widok = Widok::Tekst;
    // Has two meanings: for publish-bank the name under which the bank is published, for the
    // progress window a folder on this computer.
    QString bank;
};

// The server to use: --serwer, else the configuration; empty (told on the
// standard error) when there is none.
QString Serwer(const Wywolanie& w) {
    QString serwer = w.serwer;
    if (serwer.isEmpty()) {
        const klasa::Konfiguracja k = klasa::CzytajKonfiguracje();
        // A remark from reading the configuration is shown but does not stop the command; only an
        // empty server does.
        if (!k.uwaga.isEmpty())
            Bledy() << k.uwaga << Qt::endl;
        serwer = k.serwer;
    }
    // The empty string is the failure signal and its message is told here, so callers just stop
    // without printing a second one.
    if (serwer.isEmpty())
        Porazka(
            QStringLiteral("Nie podano serwera klasy: użyj --serwer albo wpisz serwer= w grupie "
                           "[klasa] pliku /etc/xdg/mirovalplus/mirovalplus.conf."));
    return serwer;
}

// False means that the reason, a missing server or a failed connection, has already been printed;
// the caller only has to return its exit code.
bool Polacz(const Wywolanie& w, klasa::Polaczenie& p) {
    const QString serwer = Serwer(w);
    if (serwer.isEmpty())
        return false;
    if (!p.otworz(serwer)) {
        Porazka(p.blad());
        return false;
    }
    return true;
}

// A command line not understood ends with 2, as the bank editor's does.
constexpr int ZleUzycie = 2;

// What a command takes: its usage line, how many arguments, and which of
// them names the class whose school it needs (none: -1).
struct Uzycie {
    // UTF-8, without the program's name: Zacznij puts "mirovalplus-klasa " in front of it.
    const char* tekst;
    qsizetype najmniej;
    qsizetype najwiecej; // -1: no limit
    // An index into Wywolanie::argumenty, counted from 0 after the command's name. It must be
    // smaller than najmniej, as Zacznij uses it with at() after checking only the count. For
    // add-teacher LOGIN KLASA it is 1, for add-child KLASA IMIĘ it is 0.
    int klasaSzkoly = -1;
};

// A command's connection to the server, the school of its class when it
// asked for one, and the Polish line of its last failure.
struct Sesja {
    // Each command keeps its Sesja as a local variable, so the connection object lives until the
    // command returns.
    klasa::Polaczenie p;
    // Set by Zacznij only when klasaSzkoly is 0 or more; otherwise it stays empty unless the
    // command fills it, as AddClass does.
    QString szkola;
    QString blad;
};

// What every command does first: checks the number of its arguments (a wrong
// one is told with the usage line and ends with 2), runs its own check of
// them when it has one (false ends with 1), connects to the server and finds
// the school of the class it names (--szkola, or the only school with such a
// class). Empty when the command may go on, else the exit code.
std::optional<int> Zacznij(const Wywolanie& w, const Uzycie& u, Sesja& s,
                           const std::function<bool()>& sprawdz = {}) {
    // The count comes first because the later steps and the commands themselves index the
    // arguments with at(), without checking again.
    const qsizetype ile = w.argumenty.size();
    // With add-child (2, 2) and one argument, 1 < 2 gives the usage line and exit code 2. With
    // week-set (2, -1) the upper bound is skipped, so 2 or 20 arguments both pass.
    if (ile < u.najmniej || (u.najwiecej >= 0 && ile > u.najwiecej)) {
        Porazka(QStringLiteral("Użycie: mirovalplus-klasa %1").arg(QString::fromUtf8(u.tekst)));
        return ZleUzycie;
    }
    // Runs after the count, so the check may use the arguments, and before connecting, so a local
    // mistake such as an unreadable file is told without reaching the server. The check must print
    // its own message, since nothing is added here.
    if (sprawdz && !sprawdz())
        return 1;
    if (!Polacz(w, s.p))
        return 1;
    if (u.klasaSzkoly >= 0 &&
        !klasa::SzkolaKlasy(s.p.baza(), w.szkola, w.argumenty.at(u.klasaSzkoly), s.szkola, s.blad))
        return Porazka(s.blad);
    // Callers test whether there is a value, not what it is: "no value" means go on, and any
    // contained number, even 0, would end the command.
    return std::nullopt;
}

// Takes its own copy because the argument OPIS replaces --serwer before Zacznij looks for the
// server. With two arguments nothing is replaced and Zacznij rejects the count.
int Init(Wywolanie w) {
    if (w.argumenty.size() == 1)
        w.serwer = w.argumenty.first();
    Sesja s;
    if (const auto koniec = Zacznij(w, {"init [OPIS]", 0, 1}, s))
        return *koniec;
    // The version must be read before Inicjuj changes it, because the message depends on the old
    // one. Below 0 means the reading failed, with the reason in s.blad, and Inicjuj is then not
    // called; 0 means there was no schema yet. If the newest were 3, an old version of 2 would be
    // told as raised from 2 to 3.
    const int przed = klasa::WersjaSchematu(s.p.baza(), s.blad);
    if (przed < 0 || !klasa::Inicjuj(s.p.baza(), s.blad))
        return Porazka(s.blad);
    if (przed == klasa::NajnowszaWersja)
        Wyjscie() << QStringLiteral("Schemat jest już w najnowszej wersji (%1).").arg(przed)
                  << Qt::endl;
    else if (przed == 0)
        Wyjscie() << QStringLiteral("Założono schemat w wersji %1.").arg(klasa::NajnowszaWersja)
                  << Qt::endl;
    else
        Wyjscie() << QStringLiteral("Podniesiono schemat z wersji %1 do %2.")
                         .arg(przed)
                         .arg(klasa::NajnowszaWersja)
                  << Qt::endl;
    return 0;
}

// No klasaSzkoly in the Uzycie: the class may not exist yet, so its school cannot be looked up
// from it.
int AddClass(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"add-class KLASA [--szkola NAZWA]", 1, 1}, s))
        return *koniec;
    // The school is chosen here instead, and the message names it, so the user sees which one was
    // taken when --szkola was left out.
    s.szkola = w.szkola.isEmpty() ? klasa::DomyslnaSzkola() : w.szkola;
    if (!klasa::DodajKlase(s.p.baza(), s.szkola, w.argumenty.at(0), s.blad))
        return Porazka(s.blad);
    Wyjscie() << QStringLiteral("Klasa „%1” jest w szkole „%2”.")
                     .arg(w.argumenty.at(0).trimmed(), s.szkola)
              << Qt::endl;
    return 0;
}

int AddTeacher(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"add-teacher LOGIN KLASA", 2, 2, 1}, s))
        return *koniec;
    // Made before it is known whether the login is new. It counts only when DodajNauczyciela sets
    // nowy; for an existing teacher it is dropped.
    const QString haslo = klasa::NoweHaslo();
    bool nowy = false;
    if (!klasa::DodajNauczyciela(s.p.baza(), w.argumenty.at(0), haslo, s.szkola, w.argumenty.at(1),
                                 nowy, s.blad))
        return Porazka(s.blad);
    // The password may be printed only in this branch: a teacher who already had a login keeps the
    // old password, and showing this one would mislead. This line is the only place where the
    // command shows it.
    if (nowy)
        Wyjscie() << QStringLiteral("Nauczyciel „%1” uczy klasę „%2”. Jego hasło (przekaż je "
                                    "nauczycielowi; nie jest nigdzie zapisane): %3")
                         .arg(w.argumenty.at(0), w.argumenty.at(1), haslo)
                  << Qt::endl;
    else
        Wyjscie() << QStringLiteral(
                         "Nauczyciel „%1” uczy też klasę „%2”; jego hasło się nie zmieniło.")
                         .arg(w.argumenty.at(0), w.argumenty.at(1))
                  << Qt::endl;
    return 0;
}

int AddComputer(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"add-computer LOGIN KLASA [--host NAZWA]", 2, 2, 1}, s))
        return *koniec;
    // Kept until the end of the command, where it becomes the last part of the password file's
    // line.
    const QString haslo = klasa::NoweHaslo();
    if (!klasa::DodajKomputer(s.p.baza(), w.argumenty.at(0), haslo, s.szkola, w.argumenty.at(1),
                              s.blad))
        return Porazka(s.blad);
    // The host the computer will name: --host, else the one this command
    // reached; a socket folder says nothing of it, so any host.
    QString host = w.host;
    // The host in ~/.pgpass has to match the one the computer connects with. For example
    // host=szkola gives "szkola", while host=/var/run/postgresql, a list such as host=a,b or no
    // host at all gives "*", which matches any. A --host from the user is taken as it is.
    if (host.isEmpty()) {
        host = klasa::UstawienieSerwera(s.p.serwer(), QStringLiteral("host"));
        if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.contains(QLatin1Char(',')))
            host = QStringLiteral("*");
    }
    // Port and database are asked of the server itself, because the connection description may
    // leave them out or name only a service.
    QSqlQuery q(s.p.baza());
    if (!q.exec(QStringLiteral("SELECT current_setting('port'), current_database()")) || !q.next())
        return Porazka(s.p.opisz(q.lastError()));
    // The explanation goes to standard error and the line itself to standard output, so
    // redirecting the output yields just the line for the password file.
    Bledy() << QStringLiteral("Komputer „%1” jest w klasie „%2”. Zapisz poniższy wiersz w pliku "
                              "~/.pgpass tego komputera (uprawnienia 0600):")
                   .arg(w.argumenty.at(0), w.argumenty.at(1))
            << Qt::endl;
    Wyjscie() << klasa::LiniaPlikuHasel(host, q.value(0).toString(), q.value(1).toString(),
                                        w.argumenty.at(0), haslo)
              << Qt::endl;
    return 0;
}

int AddChild(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"add-child KLASA IMIĘ [--symbol EMOJI]", 2, 2, 0}, s))
        return *koniec;
    // Without --symbol an empty string is passed on. The name goes in as typed; only the message
    // below trims it.
    if (!klasa::DodajDziecko(s.p.baza(), s.szkola, w.argumenty.at(0), w.argumenty.at(1), w.symbol,
                             s.blad))
        return Porazka(s.blad);
    Wyjscie() << QStringLiteral("Dziecko „%1” jest w klasie „%2”.")
                     .arg(w.argumenty.at(1).trimmed(), w.argumenty.at(0))
              << Qt::endl;
    return 0;
}

int ImportChildren(const Wywolanie& w) {
    // Declared outside the check because the file opened there must stay open until ImportujDzieci
    // reads it, after the connection is made.
    QFile plik;
    // Zacznij calls this once the count is known to be 2, so at(1) exists. It prints the failure
    // itself, as Zacznij only turns false into exit code 1.
    const auto otworz = [&] {
        plik.setFileName(w.argumenty.at(1));
        if (plik.open(QIODevice::ReadOnly))
            return true;
        Porazka(QStringLiteral("Nie można otworzyć pliku „%1”.").arg(w.argumenty.at(1)));
        return false;
    };
    Sesja s;
    if (const auto koniec = Zacznij(w, {"import-children KLASA PLIK.csv", 2, 2, 0}, s, otworz))
        return *koniec;
    int ile = 0;
    if (!klasa::ImportujDzieci(s.p.baza(), s.szkola, w.argumenty.at(0), plik, ile, s.blad))
        return Porazka(s.blad);
    Wyjscie() << QStringLiteral("Dodano do klasy „%1” dzieci: %2.").arg(w.argumenty.at(0)).arg(ile)
              << Qt::endl;
    return 0;
}

// Shared by both ways of showing progress, so that a wrong count gives the same usage line in the
// window and in the text form.
const char* const UzycieProgress = "progress KLASA [--okno|--tekst|--csv] [--bank FOLDER]";

// The class's view "Postępy klasy" on the connection given, until it is
// closed; SIGINT and SIGTERM close it too. The password, when libpq's file
// has none for the login, is asked in the view's own dialog.
int ProgressWOknie(const Wywolanie& w) {
    // The count is checked by hand because this path does not go through Zacznij:
    // OtworzPostepyKlasy receives the server's description instead of an open connection.
    if (w.argumenty.size() != 1) {
        Porazka(
            QStringLiteral("Użycie: mirovalplus-klasa %1").arg(QString::fromUtf8(UzycieProgress)));
        return ZleUzycie;
    }
    // The bank the week's set is chosen from: its pictures, and its name on
    // the server (its folder's name).
    QString nazwaBanku;
    // Without --bank both the name and this list stay empty and are handed to the window like
    // that.
    QStringList obrazki;
    // The folder is checked before the server is looked up, so a mistyped path is told first. A
    // folder that exists but gives an empty bank is refused as well.
    if (!w.bank.isEmpty()) {
        const QDir folder(w.bank);
        if (!folder.exists())
            return Porazka(QStringLiteral("Nie ma folderu banku „%1”.").arg(w.bank));
        const BankWyrazow bank = BankWyrazow::WczytajFolder(folder.path());
        if (bank.pusty())
            return Porazka(
                QStringLiteral("W folderze „%1” nie ma obrazków banku (plików .jpg).").arg(w.bank));
        nazwaBanku = bank.nazwa();
        obrazki = bank.plikiObrazkow();
    }
    const QString serwer = Serwer(w);
    if (serwer.isEmpty())
        return 1;
    // Declared before the window, so it is destroyed after it; the window is given
    // platforma.platform() and must not outlive it.
    RealPlatform platforma;
    QString blad;
    const std::unique_ptr<TFPostepyKlasy> okno = OtworzPostepyKlasy(
        platforma.platform(), serwer, w.argumenty.at(0), nazwaBanku, obrazki, blad);
    if (!okno)
        return Porazka(blad);
    // Rejecting the dialog ends exec() below in the ordinary way, so after a signal the function
    // still returns and its objects are destroyed in order.
    QObject::connect(SygnalyKonca::wlacz(), &SygnalyKonca::koniec, okno.get(), &QDialog::reject);
    okno->show();
    Bledy() << QStringLiteral("Okno „%1” jest otwarte; polecenie skończy się, gdy je zamkniesz.")
                   .arg(okno->windowTitle())
            << Qt::endl;
    // Blocks until the window is closed. Its result is not used: however the dialog ends, the
    // command succeeded.
    okno->exec();
    return 0;
}

int Progress(const Wywolanie& w) {
    // Must come before the Sesja, since the window does not use a connection made here.
    if (w.widok == Widok::Okno)
        return ProgressWOknie(w);
    Sesja s;
    if (const auto koniec = Zacznij(w, {UzycieProgress, 1, 1, 0}, s))
        return *koniec;
    QList<klasa::PostepDziecka> postepy;
    if (!klasa::PostepyKlasy(s.p.baza(), s.szkola, w.argumenty.at(0), postepy, s.blad))
        return Porazka(s.blad);
    if (w.widok == Widok::Csv) {
        QFile wyjscie;
        // The CSV writer needs a QIODevice, so the file is opened on the C stdout rather than
        // going through Wyjscie(). Nothing has been written to that stream on this path, so two
        // buffers cannot mix their output. QFile does not own a FILE* it was given, and stdout
        // stays open afterwards.
        if (!wyjscie.open(stdout, QIODevice::WriteOnly))
            return Porazka(QStringLiteral("Nie można pisać na standardowe wyjście."));
        klasa::ZapiszPostepyCsv(wyjscie, postepy);
        return 0;
    }
    // The heading is the first row, so it takes part in the column widths. Every row must have
    // exactly 5 cells: the loops below use at(0) to at(4), and a new column means changing each 5
    // and the 4.
    QList<QStringList> wiersze{{QStringLiteral("Dziecko"), QStringLiteral("Zadania w tym tygodniu"),
                                QStringLiteral("Dobrze za pierwszym razem"),
                                QStringLiteral("Ostatnio"), QStringLiteral("Wyrazy do ćwiczenia")}};
    for (const klasa::PostepDziecka& d : postepy) {
        QStringList slowa;
        // doCwiczenia holds names, not words to show; WyrazZNazwy gives the text for each, here
        // and in the list of hardest words.
        for (const QString& n : d.doCwiczenia)
            slowa << zagadki::WyrazZNazwy(n).tekst;
        wiersze.append({(d.symbol.isEmpty() ? QString() : d.symbol + QLatin1Char(' ')) + d.imie,
                        QString::number(d.zadaniaTydzien), QString::number(d.dobrzeTydzien),
                        d.ostatnio.isValid()
                            ? d.ostatnio.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                            : QStringLiteral("—"),
                        slowa.join(QStringLiteral(", "))});
    }
    // Each column becomes as wide as its longest cell. If the names are at most 5 characters long,
    // the heading "Dziecko" decides with 7, and the cells are padded to 9 with the gap of 2.
    QList<qsizetype> szerokosci(5, 0);
    for (const QStringList& r : wiersze)
        for (int i = 0; i < 5; ++i)
            szerokosci[i] = std::max(szerokosci[i], r.at(i).size());
    for (const QStringList& r : wiersze) {
        QString linia;
        // The last column is not padded. When it is empty, trimmed() below removes the padding
        // left at the end by the fourth.
        for (int i = 0; i < 5; ++i)
            linia += i < 4 ? r.at(i).leftJustified(szerokosci[i] + 2) : r.at(i);
        Wyjscie() << linia.trimmed() << Qt::endl;
    }
    // An empty class is not an error: the heading is printed, then this line, and the command goes
    // on.
    if (postepy.isEmpty())
        Wyjscie() << QStringLiteral("Klasa nie ma jeszcze dzieci.") << Qt::endl;
    QList<klasa::TrudnyWyraz> trudne;
    // The table is already out by now, so a failure here ends with 1 after a complete table.
    if (!klasa::NajtrudniejszeWyrazy(s.p.baza(), s.szkola, w.argumenty.at(0), 10, trudne, s.blad))
        return Porazka(s.blad);
    if (!trudne.isEmpty()) {
        QStringList slowa;
        for (const klasa::TrudnyWyraz& t : trudne)
            slowa << QStringLiteral("%1 (dzieci: %2, błędów: %3)")
                         .arg(zagadki::WyrazZNazwy(t.wyraz).tekst)
                         .arg(t.dzieci)
                         .arg(t.zle);
        Wyjscie() << Qt::endl
                  << QStringLiteral("Najtrudniejsze wyrazy klasy: ")
                  << slowa.join(QStringLiteral(", ")) << Qt::endl;
    }
    return 0;
}

int WeekSet(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"week-set KLASA BANK [WYRAZ...]", 2, -1}, s))
        return *koniec;
    // With just KLASA and BANK the list is empty, and saving an empty list is how the set is
    // cleared; there is no separate command for it.
    const QStringList wyrazy = w.argumenty.mid(2);
    if (!klasa::ZapiszZestaw(s.p.baza(), w.argumenty.at(0), w.argumenty.at(1), wyrazy, s.blad))
        return Porazka(s.blad);
    if (wyrazy.isEmpty())
        Wyjscie() << QStringLiteral("Klasa „%1” nie ma zestawu na ten tydzień z banku „%2”.")
                         .arg(w.argumenty.at(0), w.argumenty.at(1))
                  << Qt::endl;
    else
        Wyjscie() << QStringLiteral("Zestaw na ten tydzień klasy „%1” z banku „%2”: %3.")
                         .arg(w.argumenty.at(0), w.argumenty.at(1))
                         .arg(wyrazy.join(QStringLiteral(", ")))
                  << Qt::endl;
    return 0;
}

int Week(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"week KLASA BANK", 2, 2}, s))
        return *koniec;
    QStringList wyrazy;
    if (!klasa::CzytajZestaw(s.p.baza(), w.argumenty.at(0), w.argumenty.at(1), wyrazy, s.blad))
        return Porazka(s.blad);
    // One name to a line and nothing else on standard output. For an empty set the output stays
    // empty, the remark goes to standard error and the exit code is still 0.
    for (const QString& wyraz : wyrazy)
        Wyjscie() << wyraz << Qt::endl;
    if (wyrazy.isEmpty())
        Bledy() << QStringLiteral("Zestaw na ten tydzień jest pusty.") << Qt::endl;
    return 0;
}

int PublishBank(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"publish-bank KLASA PLIK.zip [--bank NAZWA]", 2, 2}, s))
        return *koniec;
    // completeBaseName drops the folder and only the last suffix: /tmp/zwierzeta.zip gives
    // "zwierzeta", but zwierzeta.2.zip gives "zwierzeta.2". Computers fetch the bank under this
    // name, so renaming the file changes it unless --bank is given.
    const QString bank =
        w.bank.isEmpty() ? QFileInfo(w.argumenty.at(1)).completeBaseName() : w.bank;
    int wersja = 0;
    if (!klasa::OpublikujBank(s.p.baza(), w.argumenty.at(0), bank, w.argumenty.at(1), wersja,
                              s.blad))
        return Porazka(s.blad);
    Wyjscie() << QStringLiteral("Bank „%1” jest opublikowany dla klasy „%2” (wersja %3).")
                     .arg(bank, w.argumenty.at(0))
                     .arg(wersja)
              << Qt::endl;
    return 0;
}

int FetchBank(const Wywolanie& w) {
    Sesja s;
    if (const auto koniec = Zacznij(w, {"fetch-bank KLASA BANK FOLDER", 3, 3}, s))
        return *koniec;
    klasa::BankWPamieci wynik;
    // Fits the result of OtworzBankZPliku to the form PobierzBank calls: a bool, with the reason
    // in powod. The lambda captures nothing and works only on the paths it is given.
    const auto rozpakuj = [](const QString& zip, const QString& katalog, QString& powod) {
        const bank::WynikArchiwum r = bank::OtworzBankZPliku(zip, katalog);
        powod = r.blad;
        return r.udalo;
    };
    if (!klasa::PobierzBank(s.p.baza(), w.argumenty.at(0), w.argumenty.at(1), w.argumenty.at(2),
                            rozpakuj, wynik, s.blad))
        return Porazka(s.blad);
    // Both outcomes are a success and end with 0; nowy only chooses the sentence. The brackets are
    // needed so that arg() fills in whichever of the two was chosen.
    Wyjscie() << (wynik.nowy ? QStringLiteral("Pobrano nową wersję banku do „%1”.")
                             : QStringLiteral("Kopia banku w „%1” jest aktualna."))
                     .arg(QDir::toNativeSeparators(wynik.katalog))
              << Qt::endl;
    return 0;
}

} // namespace

// Decisions are made in the first half and told in the second: parsing, choosing the view and
// probing the display come before the application object, while parse errors, version, help and
// conflicting options are reported after it, and the command is run last.
int main(int argc, char* argv[]) {
    // The command line is read before the application is made: a window
    // needs a QApplication, and every other command runs where there is no
    // display at all.
    QStringList cala;
    // Converted by hand because QCoreApplication::arguments() needs an application object, which
    // does not exist yet. The program's name stays in as the first item, as parse() expects.
    for (int i = 0; i < argc; ++i)
        cala << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Pomoc));
    parser.addPositionalArgument(QStringLiteral("polecenie"), QStringLiteral("co zrobić"));
    const QCommandLineOption serwer(QStringLiteral("serwer"), QStringLiteral("opis połączenia"),
                                    QStringLiteral("OPIS"));
    const QCommandLineOption szkola(QStringLiteral("szkola"), QStringLiteral("szkoła klasy"),
                                    QStringLiteral("NAZWA"));
    const QCommandLineOption symbol(QStringLiteral("symbol"), QStringLiteral("obrazek dziecka"),
                                    QStringLiteral("EMOJI"));
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("nazwa serwera w pliku haseł"),
                                  QStringLiteral("NAZWA"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("postępy jako CSV"));
    const QCommandLineOption tekst(QStringLiteral("tekst"), QStringLiteral("postępy jako tekst"));
    const QCommandLineOption okno(QStringLiteral("okno"), QStringLiteral("postępy w oknie"));
    const QCommandLineOption pomoc(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("pomoc"));
    const QCommandLineOption wersja(QStringLiteral("version"), QStringLiteral("wersja"));
    const QCommandLineOption bank(QStringLiteral("bank"),
                                  QStringLiteral("nazwa banku albo folder banku"),
                                  QStringLiteral("BANK"));
    parser.addOptions({serwer, szkola, symbol, host, csv, tekst, okno, bank, pomoc, wersja});
    // parse() only reports, while process() would need the application and could end the program
    // itself. The result is kept and acted on once the application exists.
    const bool zrozumiane = parser.parse(cala);
    QStringList argumenty = parser.positionalArguments();
    // Only progress can ask for a window, so for any other command wOknie stays false and no
    // display is touched.
    const bool progress =
        zrozumiane && !argumenty.isEmpty() && argumenty.first() == QLatin1String("progress");
    const bool ekran =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Counts how many of the three views were asked for: 0 leaves the choice to the display, more
    // than 1 is refused below.
    const int widoki = int(parser.isSet(okno)) + int(parser.isSet(tekst)) + int(parser.isSet(csv));
    // With DISPLAY set, plain progress gives 0 views and a window, while --csv gives 1 without
    // --okno and so no window. --okno asks for a window even when neither variable is set, and the
    // probe below then decides.
    bool wOknie = progress && widoki <= 1 && (parser.isSet(okno) || (ekran && widoki == 0));
    // A display named but not answering (a stale DISPLAY over ssh): Qt would
    // end the process; the class is printed instead, or, asked for the
    // window, the command says why it cannot open it.
    const bool bezEkranu =
        wOknie && !displayReachable(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                    qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
    // Clearing this does two things later: a QCoreApplication is made instead of Application, and
    // the view falls back to text. bezEkranu remembers why, for the message.
    if (bezEkranu)
        wOknie = false;
    QCoreApplication::setApplicationName(QStringLiteral("mirovalplus-klasa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIROVALPLUS_VERSION));
    // Held by the base class so that either kind fits, and declared at this level so that it lives
    // until the command has returned.
    std::unique_ptr<QCoreApplication> app;
    // The window as the program's own: Polish dialogs ("Anuluj"), its fonts.
    if (wOknie)
        app = std::make_unique<Application>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    if (!zrozumiane) {
        Porazka(QStringLiteral("%1\nPomoc: mirovalplus-klasa help").arg(parser.errorText()));
        return ZleUzycie;
    }
    if (parser.isSet(wersja)) {
        Wyjscie() << "mirovalplus-klasa " << MIROVALPLUS_VERSION << Qt::endl;
        return 0;
    }
    // Comes before the checks of the views and the command, so help works beside other mistakes in
    // them. "help" and --help end with 0; with no command at all the same text is printed but the
    // exit code is 2.
    if (parser.isSet(pomoc) || argumenty.isEmpty() || argumenty.first() == QLatin1String("help")) {
        Wyjscie() << QString::fromUtf8(Pomoc);
        return argumenty.isEmpty() && !parser.isSet(pomoc) ? ZleUzycie : 0;
    }
    // Applies to every command, not just progress, since the options are parsed for all of them
    // together.
    if (widoki > 1) {
        Porazka(QStringLiteral("Podaj tylko jedno z --okno, --tekst i --csv."));
        return ZleUzycie;
    }
    if (bezEkranu) {
        // Names WAYLAND_DISPLAY when it is set, else DISPLAY.
        const QString ktory = QString::fromLocal8Bit(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                                         ? qgetenv("DISPLAY")
                                                         : qgetenv("WAYLAND_DISPLAY"));
        // An explicit --okno is a failure with 1. When the window was only the default, the remark
        // goes to standard error, standard output gets just the table, and the command carries on.
        if (parser.isSet(okno))
            return Porazka(QStringLiteral("Nie można otworzyć okna „Postępy klasy”: ekran „%1” "
                                          "nie odpowiada.")
                               .arg(ktory));
        Bledy() << QStringLiteral("Ekran „%1” nie odpowiada; postępy klasy wypisuję jako tekst.")
                       .arg(ktory)
                << Qt::endl;
    }
    // There is a first argument, as the empty case returned with the help. Taking it off makes
    // at(0) in the commands the first argument after the command's name.
    const QString polecenie = argumenty.takeFirst();
    // By position, in the order of the fields of Wywolanie. value() gives an empty string for an
    // option not set, which is what the commands test for.
    Wywolanie w{argumenty,
                parser.value(serwer),
                parser.value(szkola),
                parser.value(symbol),
                parser.value(host),
                wOknie              ? Widok::Okno
                : parser.isSet(csv) ? Widok::Csv
                                    : Widok::Tekst,
                parser.value(bank)};
    // Every command has one signature, so a new one needs just a line here to be reachable. Init
    // takes its argument by value and still fits, because std::function copies it for the call.
    const std::map<QString, std::function<int(const Wywolanie&)>> polecenia{
        {QStringLiteral("init"), Init},
        {QStringLiteral("add-class"), AddClass},
        {QStringLiteral("add-teacher"), AddTeacher},
        {QStringLiteral("add-computer"), AddComputer},
        {QStringLiteral("add-child"), AddChild},
        {QStringLiteral("import-children"), ImportChildren},
        {QStringLiteral("progress"), Progress},
        {QStringLiteral("week-set"), WeekSet},
        {QStringLiteral("week"), Week},
        {QStringLiteral("publish-bank"), PublishBank},
        {QStringLiteral("fetch-bank"), FetchBank},
    };
    const auto it = polecenia.find(polecenie);
    if (it == polecenia.end())
        return Porazka(
            QStringLiteral("Nie ma polecenia „%1”. Pomoc: mirovalplus-klasa help").arg(polecenie));
    return it->second(w);
}
