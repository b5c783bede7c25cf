// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The class server under load, on a PostgreSQL 15 of its own (the tests'
// server): simulated computers sending, a long outbox drained, and the
// class's progress over a school year and in a district. Prints medians
// with minimum and maximum; asserts nothing.
//   bench_klasa [--bez-okregu]   (--bez-okregu: leave out the 10,000,000 answers)
#include "klasa/klient.h"
#include "klasa/nadawca.h"
#include "klasa/polaczenie.h"
#include "schemat.h"
#include "serwertestowy.h"
#include "skrzynkatestowa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

using namespace klasa;

namespace {

// The SQL in Generuj and in main spells this name out as 'SP 1'. Change both together, or
// CzasWidokuKlasy would ask about a school that has no generated answers.
const QString Szkola = QStringLiteral("SP 1");

struct Podsumowanie {
    double mediana = 0, min = 0, max = 0;
};
// Sorts its own copy, so the caller's list keeps its order. The median is the element at size / 2:
// index 1 of three rounds, index 3 of seven timings, and the upper of the middle two when the
// count is even. An empty list gives zeros.
Podsumowanie Podsumuj(QList<double> v) {
    if (v.isEmpty())
        return {};
    std::sort(v.begin(), v.end());
    return {v.at(v.size() / 2), v.first(), v.last()};
}
// The index is p times the size, cut to a whole number: 150 values at 0.99 give 148.5, so index
// 148, the second largest. The cap at the last index matters when p is 1, which would otherwise
// point past the end.
double Percentyl(QList<double> v, double p) {
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size()))));
}
void Wypisz(const char* co, const Podsumowanie& p, const char* jednostka) {
    std::printf("  %-58s %10.1f %s   (min %.1f, max %.1f)\n", co, p.mediana, jednostka, p.min,
                p.max);
    // Flushed at once so that each figure shows as soon as it is known, even when the output goes
    // to a pipe or a file.
    std::fflush(stdout);
}

// Prints the server's error itself, so callers can chain statements with || and simply leave at
// the first one that fails.
bool Sql(Polaczenie& p, const QString& sql) {
    QSqlQuery q(p.baza());
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n", qPrintable(p.opisz(q.lastError())));
        return false;
    }
    return true;
}

// One round of n computers, each on a connection of its own with a child of
// its own, sending one answer a transaction, as a child's answer comes, every odstepMs (0: as
// fast as it can) for czasMs. Answers a second the server took, and the time
// of each answer from when it was made to its commit.
struct Runda {
    // Answers of all computers together: 150 sent in a round of 5,000 ms are 150 * 1000 / 5000 =
    // 30 a second.
    double naSekunde = 0;
    QList<double> opoznieniaMs;
};
// Works in two stages: every thread first opens its connection and reports in gotowe, then all are
// let go together through start. The time spent connecting therefore stays out of the figures.
Runda Komputery(SerwerTestowy& s, int n, int odstepMs, int czasMs, int runda) {
    std::atomic<int> gotowe{0};
    std::atomic<bool> start{false};
    std::atomic<qint64> wyslane{0};
    std::mutex m;
    Runda wynik;
    QList<QThread*> watki;
    for (int i = 0; i < n; ++i) {
        // i is copied because the loop goes on changing it while the thread runs. The rest is
        // taken by reference, which holds only because every thread is waited for before this
        // function returns.
        watki << QThread::create([&, i] {
            Polaczenie p;
            const bool ok = p.otworz(s.serwer(QStringLiteral("sala")));
            // Counted before ok is looked at: a computer that could not connect must be counted
            // too, or the loop waiting for n of them would never end.
            ++gotowe;
            if (!ok)
                return;
            while (!start)
                QThread::msleep(1);
            // Children answer when they are ready, not all in the same
            // instant: each computer starts at a moment of its own.
            if (odstepMs > 0)
                QThread::msleep(quint64(QRandomGenerator::global()->bounded(odstepMs)));
            // Kept by the thread itself and merged once at the end, so that computers don't wait
            // for each other's lock while they are being timed.
            QList<double> moje;
            QElapsedTimer czas;
            czas.start();
            int nr = 0;
            while (czas.elapsed() < czasMs) {
                const qint64 poczatek = czas.nsecsElapsed();
                // The child's name repeats after 30 computers: with 300 of them, computers 7 and
                // 37 both send as "Dziecko 7".
                const QList<OdpowiedzDoWyslania> a = Odpowiedzi(
                    QStringLiteral("Dziecko %1").arg(i % 30),
                    QStringLiteral("r%1-k%2-o%3").arg(runda).arg(i).arg(odstepMs), 1, nr++);
                QString blad;
                // A failed send ends this computer's round before its figures are merged, so none
                // of its answers count in the rate or the times. The other computers go on.
                if (!WyslijOdpowiedzi(p.baza(), QStringLiteral("1a"), a, blad)) {
                    std::fprintf(stderr, "%s\n", qPrintable(blad));
                    return;
                }
                moje << double(czas.nsecsElapsed() - poczatek) / 1e6;
                if (odstepMs > 0) {
                    // The pause is what is left of the interval since the answer was begun: after
                    // 12 ms of a 1,000 ms interval it is 988 ms. An answer slower than the
                    // interval is followed by the next at once.
                    const qint64 reszta = odstepMs - (czas.nsecsElapsed() - poczatek) / 1'000'000;
                    if (reszta > 0)
                        QThread::msleep(quint64(reszta));
                }
            }
            wyslane += moje.size();
            std::lock_guard l(m);
            wynik.opoznieniaMs += moje;
        });
        watki.last()->start();
    }
    while (gotowe < n)
        QThread::msleep(5);
    start = true;
    for (QThread* w : watki) {
        w->wait();
        delete w;
    }
    // Each computer sends for czasMs from its own start.
    wynik.naSekunde = double(wyslane) * 1000.0 / double(czasMs);
    return wynik;
}

// The answers of a class made on the server: dzieci children, dni school
// days back from today, naDzien answers a child a day, on 120 words of 3
// puzzles, about one in five wrong.
QString Generuj(const QString& klasa, int dzieci, int dni, int naDzien) {
    // One row for each child, day and answer: 30 children, 180 days and 60 answers make 324,000.
    // Days run from 0, hence dni - 1. For d = 1, t = 3, a = 2 the word is (7 + 26 + 3) % 120,
    // "wyraz36.jpg", the puzzle is the array's third, counted from 1, and the time is 874 ms.
    // arg() fills only the numbered places; the closing replace turns each doubled sign into SQL's
    // modulo.
    return QStringLiteral(
               "INSERT INTO mirovalplus.odpowiedzi (szkola, klasa, id, dziecko, bank, zagadka, "
               "wyraz, dobrze, "
               "proba, czas_ms, kiedy) "
               "SELECT 'SP 1', '%1', gen_random_uuid(), 'Dziecko ' || d, 'demo', "
               "(ARRAY['ktory-obrazek','uloz-wyraz','ktory-wyraz'])[1 + (a %% 3)], "
               "'wyraz' || ((d * 7 + a * 13 + t) %% 120) || '.jpg', random() > 0.2, 1 + (a %% 4 = "
               "3)::int, "
               "800 + (a * 37 %% 4000), localtimestamp - make_interval(days => t) + "
               "make_interval(secs => a * 20) "
               "FROM generate_series(1, %2) d, generate_series(0, %3) t, generate_series(1, %4) a")
        .arg(klasa)
        .arg(dzieci)
        .arg(dni - 1)
        .arg(naDzien)
        .replace(QLatin1String("%%"), QLatin1String("%"));
}

// A failed query prints its error and no figure, and the benchmark goes on with the next step.
void CzasWidokuKlasy(Polaczenie& p, const QString& klasa, const char* opis) {
    QList<double> czasy;
    for (int i = 0; i < 8; ++i) {
        QElapsedTimer t;
        t.start();
        QList<PostepDziecka> postepy;
        QString blad;
        if (!PostepyKlasy(p.baza(), Szkola, klasa, postepy, blad)) {
            std::fprintf(stderr, "%s\n", qPrintable(blad));
            return;
        }
        if (i > 0) // the first warms the server's cache
            czasy << double(t.nsecsElapsed()) / 1e6;
    }
    Wypisz(opis, Podsumuj(czasy), "ms");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool okreg = !app.arguments().contains(QStringLiteral("--bez-okregu"));
    SerwerTestowy s;
    if (!s.uruchom()) {
        std::fprintf(stderr, "%s\n", qPrintable(s.blad()));
        return 1;
    }
    Polaczenie w;
    QString blad;
    // The order matters: the tables need an open connection, and the class needs the tables. The
    // || stops at the first failure, so the later calls never run on a half-made server.
    if (!w.otworz(s.serwer()) || !Inicjuj(w.baza(), blad) ||
        !DodajKlase(w.baza(), Szkola, QStringLiteral("1a"), blad)) {
        std::fprintf(stderr, "%s %s\n", qPrintable(w.blad()), qPrintable(blad));
        return 1;
    }
    const QString haslo = NoweHaslo();
    if (!DodajKomputer(w.baza(), QStringLiteral("sala"), haslo, Szkola, QStringLiteral("1a"), blad))
        return 1;
    // Must come before the first round: the simulated computers and the sender below connect as
    // "sala".
    s.ustawHaslo(QStringLiteral("sala"), haslo);

    std::printf("Computers sending one answer a transaction (3 rounds of 5 s after a warm-up):\n");
    // The warm-up: ten computers for one second, with the result dropped.
    Komputery(s, 10, 0, 1000, 0);
    for (int n : {30, 300}) {
        for (int odstep : {0, 1000}) {
            QList<double> naSekunde, mediana, p99;
            for (int r = 1; r <= 3; ++r) {
                const Runda runda = Komputery(s, n, odstep, 5000, r);
                naSekunde << runda.naSekunde;
                // Percentiles are taken within each round and then summarised over the three
                // rounds, so the printed minimum and maximum show how rounds differ, not the
                // fastest and slowest answer.
                mediana << Percentyl(runda.opoznieniaMs, 0.5);
                p99 << Percentyl(runda.opoznieniaMs, 0.99);
            }
            const QByteArray jak =
                odstep ? QByteArray("an answer a second each") : QByteArray("as fast as they can");
            Wypisz(QByteArray::number(n) + " computers, " + jak + ": answers a second",
                   Podsumuj(naSekunde), "/s");
            Wypisz(QByteArray::number(n) + " computers, " + jak + ": answer to commit, median",
                   Podsumuj(mediana), "ms");
            Wypisz(QByteArray::number(n) + " computers, " + jak + ": answer to commit, 99th pct",
                   Podsumuj(p99), "ms");
        }
    }

    std::printf("An outbox of 10,000 waiting answers drained by the sender (3 rounds):\n");
    {
        QList<double> czasy;
        for (int r = 0; r < 3; ++r) {
            SkrzynkaTestowa skrzynka;
            skrzynka.wloz(Odpowiedzi(QStringLiteral("Kolejka %1").arg(r),
                                     QStringLiteral("kolejka%1").arg(r), 10'000));
            Nadawca::Ustawienia u{s.serwer(QStringLiteral("sala")), QStringLiteral("1a")};
            Nadawca nadawca(skrzynka, u);
            QElapsedTimer t;
            t.start();
            // Connected before the sender is prompted, so that no signal is missed. Each signal
            // checks the outbox, and only an empty one ends app.exec() and with it the timing.
            // Filling the outbox comes before the clock starts.
            QObject::connect(&nadawca, &Nadawca::wyslane, &app, [&] {
                if (skrzynka.ileCzeka() == 0)
                    app.exit(0);
            });
            nadawca.przypomnij();
            app.exec();
            czasy << double(t.elapsed());
        }
        Wypisz("10,000 answers drained", Podsumuj(czasy), "ms");
    }

    std::printf("The class's progress (each 7 times after one that warms the cache):\n");
    QElapsedTimer generowanie;
    generowanie.start();
    // With the user triggers off, the rows go in without per-row work, so the children's rows and
    // the words' state are made by separate statements afterwards. The names must match the
    // "Dziecko 1" to "Dziecko 30" of Generuj. VACUUM ANALYZE comes last, so that the planner has
    // statistics of the full tables.
    if (!DodajKlase(w.baza(), Szkola, QStringLiteral("rok"), blad) ||
        !Sql(w, QStringLiteral("ALTER TABLE mirovalplus.odpowiedzi DISABLE TRIGGER USER")) ||
        !Sql(w, Generuj(QStringLiteral("rok"), 30, 180, 60)) ||
        !Sql(w, QStringLiteral(
                    "INSERT INTO mirovalplus.dzieci (szkola, klasa, imie) SELECT 'SP 1', 'rok', "
                    "'Dziecko ' || d FROM generate_series(1, 30) d")) ||
        !Sql(w, QStringLiteral("SELECT mirovalplus.przelicz_stan(NULL)")) ||
        !Sql(w, QStringLiteral("VACUUM ANALYZE mirovalplus.odpowiedzi, mirovalplus.stan_wyrazow")))
        return 1;
    std::printf("  (324,000 answers and the words' state made in %.1f s)\n",
                double(generowanie.elapsed()) / 1000.0);
    CzasWidokuKlasy(w, QStringLiteral("rok"), "a class over a school year (324,000 answers)");
    if (okreg) {
        generowanie.restart();
        // 300 classes of 25 children, 75 school days of 18 answers: about
        // 10,000,000 answers in the table, the school year's class among them.
        // Made without the indexes, the checks of the class and the
        // triggers, which are made again after it, as a restore would.
        const QStringList indeksy{
            QStringLiteral(
                "odpowiedzi_dziecka ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, kiedy)"),
            QStringLiteral("odpowiedzi_wyrazu ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, "
                           "bank, zagadka)"),
            QStringLiteral("odpowiedzi_kiedy ON mirovalplus.odpowiedzi (szkola, klasa, kiedy)"),
            QStringLiteral("odpowiedzi_slowa ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, "
                           "bank, zagadka, "
                           "wyraz)")};
        if (!Sql(w, QStringLiteral("INSERT INTO mirovalplus.klasy SELECT 'SP 1', 'k' || k FROM "
                                   "generate_series(1, 300) k")) ||
            !Sql(w, QStringLiteral("ALTER TABLE mirovalplus.odpowiedzi DISABLE TRIGGER ALL")) ||
            !Sql(w, QStringLiteral(
                        "ALTER TABLE mirovalplus.odpowiedzi DROP CONSTRAINT odpowiedzi_pkey")))
            return 1;
        // Each entry must begin with the index's name, as the text before the first space is what
        // gets dropped. DROP INDEX needs the schema in front, while CREATE INDEX puts the index in
        // its table's schema by itself.
        for (const QString& i : indeksy)
            if (!Sql(w,
                     QStringLiteral("DROP INDEX mirovalplus.") + i.section(QLatin1Char(' '), 0, 0)))
                return 1;
        // 300 classes of 25 children, 74 days and 18 answers are 9,990,000 rows; the class "rok"
        // adds its 324,000.
        for (int k = 1; k <= 300; ++k)
            if (!Sql(w, Generuj(QStringLiteral("k%1").arg(k), 25, 74, 18)))
                return 1;
        // Holds for the rest of this session, so it serves the primary key and the indexes built
        // after it.
        if (!Sql(w, QStringLiteral("SET maintenance_work_mem = '512MB'")) ||
            !Sql(w, QStringLiteral(
                        "ALTER TABLE mirovalplus.odpowiedzi ADD PRIMARY KEY (szkola, klasa, id)")))
            return 1;
        for (const QString& i : indeksy)
            if (!Sql(w, QStringLiteral("CREATE INDEX ") + i))
                return 1;
        // ALL brings back the constraint triggers too, but PostgreSQL does not check the rows
        // added meanwhile, so the classes had to be there first. The user triggers go off again
        // until the end of the measurements.
        if (!Sql(w, QStringLiteral("ALTER TABLE mirovalplus.odpowiedzi ENABLE TRIGGER ALL")) ||
            !Sql(w, QStringLiteral("ALTER TABLE mirovalplus.odpowiedzi DISABLE TRIGGER USER")))
            return 1;
        // Children are added for k150 alone, the only one of the 300 classes whose progress is
        // timed.
        if (!Sql(w,
                 QStringLiteral(
                     "INSERT INTO mirovalplus.dzieci (szkola, klasa, imie) SELECT 'SP 1', 'k150', "
                     "'Dziecko ' || d FROM generate_series(1, 25) d")) ||
            !Sql(w, QStringLiteral("SELECT mirovalplus.przelicz_stan(NULL)")) ||
            !Sql(w,
                 QStringLiteral("VACUUM ANALYZE mirovalplus.odpowiedzi, mirovalplus.stan_wyrazow")))
            return 1;
        QSqlQuery q(w.baza());
        q.exec(QStringLiteral("SELECT count(*) FROM mirovalplus.odpowiedzi"));
        q.next();
        std::printf("  (%lld answers in the table, made in %.1f s)\n", q.value(0).toLongLong(),
                    double(generowanie.elapsed()) / 1000.0);
        CzasWidokuKlasy(w, QStringLiteral("k150"), "a class in a district's 10,000,000 answers");
        // The same class as timed before the district was added, so the two figures show what the
        // larger table costs.
        CzasWidokuKlasy(w, QStringLiteral("rok"), "the school year's class among them");
    }
    Sql(w, QStringLiteral("ALTER TABLE mirovalplus.odpowiedzi ENABLE TRIGGER USER"));
    return 0;
}
