// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "mowa.h"

#include "glosy.h"
#include "pliki.h"
#include "platform/core/sygnaly.h"
#include "wyrazy.h"
#include "zasoby.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <cstdlib>

// Fills a bank's gaps with WAV files, spoken by espeak-ng or copied from a parent's recording, and
// reads the word lists that supply pronunciations. zacznij builds the job list, uruchomKolejne
// gives jobs to a fixed set of process slots, and skonczony passes what a process said to a thread
// pool that trims and writes it. The outcome returns through m_wyniki, guarded by a mutex, to
// odbierzWyniki on the event loop. There gotowy counts it, and zakoncz ends the run once the count
// reaches the number of jobs. UzupelnijNagrania drives all this on a local event loop.
static void initResources() {
    // The macro declares an external function, so it must be expanded outside namespace bank.
    Q_INIT_RESOURCE(bank);
}

namespace bank {

namespace {

const QString Espeak = QStringLiteral("espeak-ng");

// The pause espeak-ng makes between syllables said in one recording.
const QString Przerwa = QStringLiteral(" <break time=\"400ms\"/> ");

// What is left of the silence after the last sound of a synthesised recording.
constexpr int OgonMs = 40;

} // namespace

// The folder in the path decides the form: marked-up syllables, one syllable, or the plain word.
// The "--" ends the options, so a text starting with a hyphen is still read as text.
QStringList TekstDlaEspeak(const QString& sciezka, const Wymowa& wymowa) {
    const auto wymow = [&](const QString& sylaba) {
        // The lookup is in lower case, so a key of the pronunciation list has to be lower case to
        // be found. A syllable without an entry is said as written.
        return wymowa.value(sylaba.toLower(), sylaba);
    };
    // "Sylaby/ko.wav" has its slash at 6, so mid(7) gives "ko.wav" and dropping four characters
    // leaves "ko". The path must end in a four-character extension.
    const QString nazwa = sciezka.mid(sciezka.indexOf(u'/') + 1).chopped(4);
    if (sciezka.startsWith(Sylabizacja + u'/')) {
        // Each piece stands apart from the break tag: right after a phoneme
        // override espeak-ng would read the tag out as words.
        QStringList czesci;
        // Pieces are escaped one by one, before joining: escaping the joined text would turn the
        // break tags into words too.
        for (const QString& sylaba : wyrazy::Sylaby(nazwa))
            czesci << wymow(sylaba).toHtmlEscaped();
        return {QStringLiteral("-m"), QStringLiteral("--"),
                QStringLiteral("<speak>") + czesci.join(Przerwa) + QStringLiteral("</speak>")};
    }
    if (sciezka.startsWith(Sylaby + u'/'))
        return {QStringLiteral("--"), wymow(nazwa)};
    return {QStringLiteral("--"), nazwa};
}

// Only the end is cut, at a quarter of the editor's threshold (600 / 4 = 150), so that a fading
// last sound survives. The tail is 22050 * 40 / 1000 = 882 samples: with the last louder sample at
// index 6999 of 10000, 7882 are kept. A recording with nothing louder keeps at most its first 882
// samples.
Probki PrzytnijKoniec(const Probki& probki) {
    qsizetype koniec = probki.size();
    while (koniec > 0 && std::abs(int(probki[koniec - 1])) <= ProgCiszy / 4)
        --koniec;
    return probki.first(std::min(probki.size(), koniec + Czestotliwosc * OgonMs / 1000));
}

// Adds to whatever `lista` already holds and stops at the first bad line, so after a failure the
// entries read before that line remain.
bool CzytajListe(const QString& sciezka, ListaSlow& lista, QString* blad) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return Blad(blad, QStringLiteral("Nie można odczytać listy słów %1: %2")
                              .arg(sciezka, OpisBleduPliku(plik.error())));
    QTextStream in(&plik);
    int nr = 0;
    while (!in.atEnd()) {
        // Counted before blank lines and comments are skipped, so that messages give the line as a
        // text editor numbers it.
        ++nr;
        const QString wiersz = in.readLine().trimmed();
        if (wiersz.isEmpty() || wiersz.startsWith(u'#'))
            continue;
        if (wiersz.startsWith(u'=')) {
            const QString reszta = wiersz.mid(1).trimmed();
            // Only the first space divides, so the phonemes may contain spaces: "= jabł [[j'abw]]"
            // gives "jabł" and "[[j'abw]]". A syllable listed twice keeps its later phonemes.
            const qsizetype spacja = reszta.indexOf(u' ');
            if (spacja < 0)
                return Blad(
                    blad,
                    QStringLiteral("%1:%2: oczekiwano „= sylaba fonemy”").arg(sciezka).arg(nr));
            lista.wymowa.insert(reszta.left(spacja), reszta.mid(spacja + 1).trimmed());
            continue;
        }
        const QStringList pola = wiersz.split(u' ', Qt::SkipEmptyParts);
        if (pola.size() != 2)
            return Blad(blad,
                        QStringLiteral("%1:%2: oczekiwano „wyraz emoji”").arg(sciezka).arg(nr));
        if (const QString powod = OcenWpisanyWyraz(pola[0]); !powod.isEmpty())
            return Blad(blad, QStringLiteral("%1:%2: %3").arg(sciezka).arg(nr).arg(powod));
        lista.slowa.append({pola[0], pola[1]});
    }
    return true;
}

Wymowa WymowaDemo() {
    initResources();
    ListaSlow lista;
    CzytajListe(QStringLiteral(":/bank/slowa.txt"), lista, nullptr);
    return lista.wymowa;
}

Uzupelniacz::Uzupelniacz(const QString& katalog, const Wymowa& wymowa, const QStringList& tylko,
                         QObject* parent)
    : QObject(parent)
    , m_katalog(katalog)
    , m_wymowa(wymowa)
    , m_tylko(tylko) {
    m_pula.setMaxThreadCount(4);
}

Uzupelniacz::~Uzupelniacz() {
    // The pool's jobs use the mutex and the result list of this object, so they must end before
    // any member is destroyed.
    m_pula.waitForDone();
    for (auto& proc : m_procesy)
        if (proc) {
            // Disconnected first, or the kill would call skonczony on an object being destroyed.
            proc->disconnect(this);
            proc->kill();
            proc->waitForFinished(2000);
        }
}

// One object serves one run: the job and result counters are not set back here.
bool Uzupelniacz::zacznij(QString* blad) {
    if (!QFileInfo(QDir(m_katalog).filePath(Zasoby)).isDir())
        return Blad(blad, QStringLiteral("W folderze %1 nie ma banku wyrazów (brak folderu "
                                         "Zasoby).")
                              .arg(m_katalog));
    QDir dir(m_katalog);
    for (const QString& folder : {Sylaby, Sylabizacja})
        if (!dir.mkpath(folder))
            return Blad(blad, QStringLiteral("Nie można utworzyć folderu %1 (brak uprawnień "
                                             "albo w tym miejscu jest plik).")
                                  .arg(dir.filePath(folder)));
    const StanBanku stan = Sprawdz(m_katalog);
    m_zadania = stan.brakujaceNagrania();
    if (!m_tylko.isEmpty())
        m_zadania.removeIf([&](const QString& s) { return !m_tylko.contains(s); });
    // A one-syllable word the parent said serves as its syllable and its
    // word in syllables: the child hears one voice for one word.
    const Glosy glosy = CzytajGlosy(m_katalog);
    // Maps a missing recording to the word's own recording. When two words share a syllable, the
    // first one in the bank provides it.
    m_kopie.clear();
    for (const Wyraz& w : stan.wyrazy)
        if (w.poprawnaNazwa() && w.nagrania.size() == 3 &&
            w.nagrania[0].obecnosc == Obecnosc::Jest &&
            GlosNagrania(m_katalog, glosy, w.nagrania[0].sciezka) == Glos::Rodzic)
            for (const Plik& p : {w.nagrania[1], w.nagrania[2]})
                if (p.obecnosc == Obecnosc::Brak && !m_kopie.contains(p.sciezka))
                    m_kopie.insert(p.sciezka, w.nagrania[0].sciezka);
    // Silence and copies need no synthesiser, so a run made only of those starts without espeak-ng
    // installed.
    const bool mowi = std::any_of(m_zadania.begin(), m_zadania.end(), [&](const QString& s) {
        return s != PlikCiszy && !m_kopie.contains(s);
    });
    if (mowi && QStandardPaths::findExecutable(Espeak).isEmpty())
        return Blad(blad, QStringLiteral("Nie znaleziono syntezatora mowy espeak-ng. "
                                         "Zainstaluj pakiet espeak-ng i spróbuj jeszcze raz."));
    m_trwa = true;
    // One core still gives 2 slots, and sixteen give 8. An empty pointer marks a free slot.
    const qsizetype naRaz = qBound(2, QThread::idealThreadCount(), 8);
    m_procesy.resize(size_t(naRaz));
    // A call fills at most one slot, hence one call a slot; calls beyond the last job do nothing.
    for (std::size_t i = 0; i < m_procesy.size(); ++i)
        uruchomKolejne();
    // With no jobs gotowy would never run to end the run. Queuing the end lets the caller get its
    // result before zakonczone is emitted.
    if (m_zadania.isEmpty())
        QMetaObject::invokeMethod(this, &Uzupelniacz::zakoncz, Qt::QueuedConnection);
    return true;
}

void Uzupelniacz::uruchomKolejne() {
    if (m_anulowane || m_nastepne >= m_zadania.size())
        return;
    const auto wolne = std::find(m_procesy.begin(), m_procesy.end(), nullptr);
    if (wolne == m_procesy.end())
        return;
    const std::size_t miejsce = std::size_t(wolne - m_procesy.begin());
    const QString sciezka = m_zadania[m_nastepne++];
    if (sciezka == PlikCiszy) {
        // The silence needs no synthesiser; it is written on the next turn
        // of the event loop, as the spoken ones are.
        QMetaObject::invokeMethod(
            this,
            [this, sciezka] {
                // A cancel may come between queuing this and running it; the run has then already
                // been closed.
                if (m_anulowane)
                    return;
                QString blad;
                gotowy(sciezka, ZapiszPlik(m_katalog, sciezka, ZapiszWav(Cisza(300)), &blad)
                                    ? QString()
                                    : blad);
            },
            Qt::QueuedConnection);
        // The silence left the slot empty, so the next job is tried at once.
        uruchomKolejne();
        return;
    }
    if (const QString wyraz = m_kopie.value(sciezka); !wyraz.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, sciezka, wyraz] {
                if (m_anulowane)
                    return;
                QByteArray dane;
                QString blad;
                if (!CzytajZwyklyPlik(QDir(m_katalog).filePath(wyraz), dane))
                    blad = QStringLiteral("%1: nie można odczytać nagrania wyrazu").arg(sciezka);
                else
                    zapiszNagranie(sciezka, dane, {Glos::KopiaWyrazu, dane.size(), wyraz}, &blad);
                gotowy(sciezka, blad);
            },
            Qt::QueuedConnection);
        uruchomKolejne();
        return;
    }
    auto proc = std::make_unique<QProcess>();
    // The path travels with the process, so skonczony needs only the slot number.
    proc->setProperty("sciezka", sciezka);
    proc->setProcessChannelMode(QProcess::SeparateChannels);
    proc->setStandardErrorFile(QProcess::nullDevice());
    connect(proc.get(), &QProcess::finished, this, [this, miejsce] { skonczony(miejsce); });
    // Other errors are left to finished: a process that crashes emits that too, while one that
    // never started does not.
    connect(proc.get(), &QProcess::errorOccurred, this, [this, miejsce](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            skonczony(miejsce);
    });
    QStringList argumenty{QStringLiteral("-v"),  QStringLiteral("pl"), QStringLiteral("-s"),
                          QStringLiteral("130"), QStringLiteral("-z"), QStringLiteral("--stdout")};
    argumenty << TekstDlaEspeak(sciezka, m_wymowa);
    proc->start(Espeak, argumenty);
    m_procesy[miejsce] = std::move(proc);
}

void Uzupelniacz::skonczony(std::size_t miejsce) {
    // Moving the process out frees the slot before uruchomKolejne looks for one.
    std::unique_ptr<QProcess> proc = std::move(m_procesy[miejsce]);
    if (!proc)
        return;
    proc->disconnect(this);
    const QString sciezka = proc->property("sciezka").toString();
    if (m_anulowane) {
        // This runs inside a signal of the process itself, so its deletion has to wait for the
        // event loop.
        proc.release()->deleteLater();
        return;
    }
    if (proc->error() == QProcess::FailedToStart) {
        // Without espeak-ng nothing more can be made: one message, not one a file.
        m_bledy = {QStringLiteral("Nie udało się uruchomić syntezatora mowy espeak-ng. "
                                  "Zainstaluj pakiet espeak-ng i spróbuj jeszcze raz.")};
        proc.release()->deleteLater();
        // Set before the results are collected, so that gotowy starts no new jobs while counting
        // recordings the pool had already finished.
        m_anulowane = true;
        m_pula.waitForDone();
        odbierzWyniki();
        zakoncz();
        return;
    }
    const bool udalo = proc->exitStatus() == QProcess::NormalExit && proc->exitCode() == 0;
    const QByteArray mowa = proc->readAllStandardOutput();
    proc.release()->deleteLater();
    // The next recording is spoken while this one is trimmed and written,
    // beside the event loop: writing each whole to the disk takes about as
    // long as the synthesiser takes to say it.
    uruchomKolejne();
    m_dopisane = true;
    m_pula.start([this, sciezka, udalo, mowa, katalog = m_katalog] {
        Probki probki;
        QString blad;
        if (!udalo || !DekodujWav(mowa, &probki)) {
            blad = QStringLiteral("%1: syntezator mowy nie powiedział tego nagrania").arg(sciezka);
        } else {
            const QByteArray wav = ZapiszWav(PrzytnijKoniec(probki));
            // The mark goes first: a recording on disk is never the
            // synthesiser's without saying so.
            if (DopiszGlosy(katalog, {{sciezka, {Glos::Syntezator, wav.size(), {}}}}, &blad))
                ZapiszPlik(katalog, sciezka, wav, &blad);
        }
        {
            const QMutexLocker blokada(&m_mutexWynikow);
            m_wyniki.append({sciezka, blad});
        }
        // Queued onto the object's own thread, where the counters and lists are changed without a
        // lock. One call may collect several results; a later one then finds none.
        QMetaObject::invokeMethod(this, &Uzupelniacz::odbierzWyniki, Qt::QueuedConnection);
    });
}

// The recordings written beside the event loop, told about on it.
void Uzupelniacz::odbierzWyniki() {
    QList<QPair<QString, QString>> wyniki;
    {
        const QMutexLocker blokada(&m_mutexWynikow);
        // Swapped out so the lock is released before gotowy runs: a listener of postep may cancel,
        // which waits for pool jobs that need this lock.
        wyniki.swap(m_wyniki);
    }
    for (const auto& [sciezka, blad] : std::as_const(wyniki))
        gotowy(sciezka, blad);
}

// The mark goes first, added to the end of the bank's file: a recording on
// disk is never the synthesiser's without saying so. A mark whose file never
// came matches no file.
bool Uzupelniacz::zapiszNagranie(const QString& sciezka, const QByteArray& wav,
                                 const ZnakGlosu& znak, QString* blad) {
    m_dopisane = true;
    return DopiszGlosy(m_katalog, {{sciezka, znak}}, blad) &&
           ZapiszPlik(m_katalog, sciezka, wav, blad);
}

// Called once for each job done, failed ones included; otherwise the count would never reach the
// total.
void Uzupelniacz::gotowy(const QString& sciezka, const QString& blad) {
    if (blad.isEmpty())
        m_zapisane << sciezka;
    else
        m_bledy << blad;
    ++m_gotowe;
    emit postep(m_gotowe, m_zadania.size(), sciezka);
    uruchomKolejne();
    if (m_gotowe == m_zadania.size())
        zakoncz();
}

void Uzupelniacz::anuluj() {
    if (!m_trwa || m_anulowane)
        return;
    m_anulowane = true;
    for (auto& proc : m_procesy)
        if (proc) {
            // Killed jobs are never counted, so the total is not reached and zakoncz is called
            // directly below.
            proc->disconnect(this);
            proc->kill();
            proc->waitForFinished(2000);
            proc.reset();
        }
    // What is being written is written whole, and counted.
    m_pula.waitForDone();
    odbierzWyniki();
    zakoncz();
}

void Uzupelniacz::zakoncz() {
    // Cancelling can reach this twice, through gotowy and directly; zakonczone is emitted only the
    // first time.
    if (!m_trwa)
        return;
    m_trwa = false;
    // The marks added one by one, written again as one list.
    if (std::exchange(m_dopisane, false))
        ZapiszGlosy(m_katalog, CzytajGlosy(m_katalog));
    emit zakonczone();
}

WynikUzupelniania
UzupelnijNagrania(const QString& katalog, const Wymowa& wymowa, const QStringList& tylko,
                  const std::function<void(qsizetype, qsizetype, const QString&)>& postep) {
    WynikUzupelniania wynik;
    Uzupelniacz uzupelniacz(katalog, wymowa, tylko);
    QEventLoop petla;
    QObject::connect(&uzupelniacz, &Uzupelniacz::zakonczone, &petla, &QEventLoop::quit);
    if (postep)
        QObject::connect(&uzupelniacz, &Uzupelniacz::postep, &petla, postep);
    SygnalyKonca* sygnaly = SygnalyKonca::wlacz();
    const QMetaObject::Connection polaczenie =
        QObject::connect(sygnaly, &SygnalyKonca::koniec, &petla, [&](int sygnal) {
            wynik.przerwany = sygnal;
            uzupelniacz.anuluj();
        });
    QString blad;
    // When zacznij succeeds but the run is already over, the loop is not entered: its quit has
    // passed and nothing would end it.
    if (!uzupelniacz.zacznij(&blad))
        wynik.bledy << blad;
    else if (uzupelniacz.trwa())
        petla.exec();
    // The handler refers to local variables, so it is cut off before they go.
    QObject::disconnect(polaczenie);
    SygnalyKonca::wylacz();
    wynik.zapisane = uzupelniacz.zapisane();
    wynik.bledy << uzupelniacz.bledy();
    return wynik;
}

} // namespace bank
