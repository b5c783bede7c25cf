// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "mowa.h"

#include "nagrywanie.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <memory>

// Reads word lists with optional syllable pronunciations and fills the gaps in a bank's recordings
// by running espeak-ng. CzytajListe yields the words and the pronunciation map, and WymowaDemo
// takes that map from the list built into the program. UzupelnijNagrania asks Sprawdz what is
// missing, turns each path into espeak-ng arguments, and copies a result into the bank once it
// decodes as WAV. It stops at the first failure, keeping what was already written.
static void initResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside bank.
    Q_INIT_RESOURCE(bank);
}

namespace bank {

namespace {

// Returns false so that a bool function can report and fail in one return statement; a null blad
// drops the text.
bool Blad(QString* blad, const QString& tekst) {
    if (blad)
        *blad = tekst;
    return false;
}

// The temporary WAV path is not a field: it is found again in argumenty, after "-w".
struct Zadanie {
    QString sciezka; // in the bank
    QStringList argumenty;
};

// What espeak-ng is asked to say for one recording of the bank.
QStringList Argumenty(const QString& sciezka, const Wymowa& wymowa, const QString& wav) {
    // A syllable without an entry in the map is spoken as it is spelled.
    const auto wymow = [&](const QString& sylaba) { return wymowa.value(sylaba, sylaba); };
    // Drops the folder and the four characters of the extension: "Zasoby/koza.wav" gives "koza".
    const QString nazwa = sciezka.mid(sciezka.indexOf(u'/') + 1).chopped(4);
    QStringList args{QStringLiteral("-v"),  QStringLiteral("pl"), QStringLiteral("-s"),
                     QStringLiteral("130"), QStringLiteral("-w"), wav};
    QString tekst;
    if (sciezka.startsWith(Sylabizacja + u'/')) {
        QStringList czesci;
        // The text is read as markup because of -m below, so each part is escaped before the break
        // tags are put between them.
        for (const QString& sylaba : wyrazy::Sylaby(nazwa))
            czesci << wymow(sylaba).toHtmlEscaped();
        args << QStringLiteral("-m");
        tekst = QStringLiteral("<speak>") + czesci.join(QStringLiteral("<break time=\"400ms\"/>")) +
                QStringLiteral("</speak>");
    } else if (sciezka.startsWith(Sylaby + u'/')) {
        tekst = wymow(nazwa);
    } else {
        tekst = nazwa;
    }
    // After "--" a text that starts with a dash is not taken for an option.
    return args << QStringLiteral("--") << tekst;
}

} // namespace

// Adds to lista without clearing it, so after a failure the entries read before the bad line are
// still there.
bool CzytajListe(const QString& sciezka, ListaSlow& lista, QString* blad) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return Blad(blad, QStringLiteral("cannot read %1").arg(sciezka));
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
                return Blad(
                    blad,
                    QStringLiteral("%1:%2: '= syllable phonemes' expected").arg(sciezka).arg(nr));
            // Splits at the first space only, so the phonemes may contain spaces; a later line for
            // the same syllable replaces the earlier one.
            lista.wymowa.insert(reszta.left(spacja), reszta.mid(spacja + 1).trimmed());
            continue;
        }
        const QStringList pola = wiersz.split(u' ', Qt::SkipEmptyParts);
        if (pola.size() != 2)
            return Blad(blad, QStringLiteral("%1:%2: 'word emoji' expected").arg(sciezka).arg(nr));
        // An empty answer means the word is accepted; otherwise the reason is folded into one line
        // for the message.
        if (const QString powod = OcenWpisanyWyraz(pola[0]); !powod.isEmpty())
            return Blad(blad,
                        QStringLiteral("%1:%2: %3").arg(sciezka).arg(nr).arg(powod.simplified()));
        lista.slowa.append({pola[0], pola[1]});
    }
    return true;
}

Wymowa WymowaDemo() {
    initResources();
    ListaSlow lista;
    // Errors are ignored: if reading fails, the map holds only what was read before that.
    CzytajListe(QStringLiteral(":/bank/slowa.txt"), lista, nullptr);
    return lista.wymowa;
}

// Returns the paths actually written, also when a later one fails, so a short list alone does not
// tell failure from success; the message in blad does. An empty tylko means no restriction, and a
// path in tylko that is not missing is ignored.
QStringList UzupelnijNagrania(const QString& katalog, const Wymowa& wymowa, QString* blad,
                              const QStringList& tylko) {
    QDir dir(katalog);
    for (const QString& folder : {Zasoby, Sylaby, Sylabizacja})
        if (!dir.mkpath(folder)) {
            Blad(blad, QStringLiteral("Nie można utworzyć folderu %1").arg(dir.filePath(folder)));
            return {};
        }
    QStringList brakujace = Sprawdz(katalog).brakujaceNagrania();
    if (!tylko.isEmpty())
        brakujace.removeIf([&](const QString& s) { return !tylko.contains(s); });

    QStringList zapisane;
    QTemporaryDir robocze;
    if (!robocze.isValid()) {
        Blad(blad, QStringLiteral("Nie można utworzyć folderu tymczasowego"));
        return {};
    }
    QList<Zadanie> zadania;
    for (const QString& sciezka : std::as_const(brakujace)) {
        if (sciezka == PlikCiszy) {
            // Silence is generated here and needs no espeak-ng process.
            if (!ZapiszPlik(katalog, sciezka, ZapiszWav(Cisza(300)), blad))
                return zapisane;
            zapisane << sciezka;
            continue;
        }
        // The number is the task's index, taken before the append, so the names 0.wav, 1.wav and
        // so on never collide.
        const QString wav =
            robocze.filePath(QString::number(zadania.size()) + QStringLiteral(".wav"));
        zadania.append({sciezka, Argumenty(sciezka, wymowa, wav)});
    }

    // A few espeak-ng processes at a time; each result is checked and then
    // written into the bank.
    const qsizetype naRaz = qMax(2, QThread::idealThreadCount() * 2);
    // Each batch finishes before the next starts. With 8 threads naRaz is 16, so 40 tasks run as
    // 0-15, 16-31 and 32-39.
    for (qsizetype start = 0; start < zadania.size(); start += naRaz) {
        // QProcess can be neither copied nor moved, hence the pointers. On an early return they
        // are destroyed before robocze, which kills processes still running before their folder is
        // removed.
        std::vector<std::unique_ptr<QProcess>> procesy;
        const qsizetype koniec = qMin(start + naRaz, zadania.size());
        for (qsizetype i = start; i < koniec; ++i) {
            auto& proc = procesy.emplace_back(std::make_unique<QProcess>());
            proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            proc->start(QStringLiteral("espeak-ng"), zadania[i].argumenty);
        }
        for (qsizetype i = start; i < koniec; ++i) {
            QProcess& proc = *procesy[size_t(i - start)];
            const Zadanie& z = zadania[i];
            // The first "-w" is the option itself, since the spoken text comes last.
            const QString wav = z.argumenty[z.argumenty.indexOf(QStringLiteral("-w")) + 1];
            QFile plik(wav);
            // The file is opened only after the process has ended well, so a half-written WAV is
            // not read. A program that cannot be started also ends up here, through
            // waitForFinished.
            if (!proc.waitForFinished(60000) || proc.exitStatus() != QProcess::NormalExit ||
                proc.exitCode() != 0 || !plik.open(QIODevice::ReadOnly)) {
                Blad(blad, QStringLiteral("espeak-ng nie nagrał %1: %2")
                               .arg(z.sciezka, proc.errorString()));
                return zapisane;
            }
            const QByteArray dane = plik.readAll();
            // Checked before ZapiszPlik, so output that does not decode never reaches the bank.
            if (!DekodujWav(dane)) {
                Blad(blad, QStringLiteral("espeak-ng dał nieczytelne nagranie %1").arg(z.sciezka));
                return zapisane;
            }
            if (!ZapiszPlik(katalog, z.sciezka, dane, blad))
                return zapisane;
            zapisane << z.sciezka;
        }
    }
    return zapisane;
}

} // namespace bank
