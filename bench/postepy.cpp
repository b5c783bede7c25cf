// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The puzzles' record: what storing one answer costs on a record of 100,000
// answers, and how long the parent's view "Postępy" takes from its creation
// to its first paint on that record (3 children, a bank of 5,000 words).
// Each figure runs interleaved with a yardstick: a bare insert into an SQLite
// file of its own set up the same way, and a bare dialog of the view's size,
// so that a load on the machine touches both alike. Run on an X server (the
// `bench-postepy` target starts one with xvfb-run).

#include "platform/gui/application.h"
#include "platform/gui/firstpaint.h"
#include "platform/gui/realservices.h"
#include "upostepy.h"
#include "zagadki/rekord.h"
#include "zagadki/wybor.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Answers = 100000;
constexpr int Words = 5000;
const QStringList Children{QStringLiteral("Ala"), QStringLiteral("Ola"), QStringLiteral("Staś")};
const QString Bank = QStringLiteral("/home/rodzina/Wyrazy");

struct Stats {
    double median = 0, min = 0, max = 0;
};

Stats stats(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

void print(const char* label, const QList<double>& v) {
    const Stats s = stats(v);
    std::printf("  %-44s %8.3f ms (min %8.3f, max %8.3f)\n", label, s.median, s.min, s.max);
}

// Polish-looking names of one to five syllables, all different.
QStringList wordNames() {
    static const char* const syllables[] = {"ba", "ko",  "ma",  "rze", "szy", "ło", "pa", "ni",
                                            "dą", "cie", "wro", "gę",  "ta",  "la", "mu", "sia"};
    QRandomGenerator los(5000);
    QSet<QString> seen;
    QStringList names;
    while (names.size() < Words) {
        QStringList parts;
        const int n = 1 + int(los.bounded(5));
        for (int i = 0; i < n; ++i)
            parts << QString::fromUtf8(syllables[los.bounded(16)]);
        const QString name = parts.join(u'-') + QStringLiteral(".jpg");
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

// Fills the record with the answers in one transaction, boxes moved as the
// program moves them, over the last 90 days.
bool makeRecordFile(const QString& file, const QStringList& names) {
    {
        zagadki::Rekord r(file); // the schema, as the program makes it
        for (const QString& c : Children)
            r.dodajDziecko(c);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen"));
    db.setDatabaseName(file);
    bool ok = db.open();
    {
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("BEGIN"));
        ok = ok && q.prepare(QStringLiteral(
                       "INSERT INTO odpowiedzi (dziecko, bank, zagadka, wyraz, dobrze, proba, "
                       "czas_ms, kiedy) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        QRandomGenerator los(100000);
        QHash<QString, int> boxes;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; ok && i < Answers;) {
            const QString child = Children[int(los.bounded(3))];
            const QString word = names[int(los.bounded(Words))];
            const auto puzzle = zagadki::WszystkieZagadki[los.bounded(3)];
            const QDateTime when = now.addSecs(-qint64(los.bounded(90 * 24 * 3600)));
            // One task: wrong tries, then right, up to three tries.
            for (int attempt = 1; ok && attempt <= 3 && i < Answers; ++attempt) {
                const bool right = attempt == 3 || los.bounded(100) < 70;
                const QString key = child + u'|' + zagadki::KluczZagadki(puzzle) + u'|' + word;
                boxes[key] = zagadki::NastepnePudelko(boxes.value(key, 1), right, attempt);
                q.addBindValue(child);
                q.addBindValue(Bank);
                q.addBindValue(zagadki::KluczZagadki(puzzle));
                q.addBindValue(word);
                q.addBindValue(right ? 1 : 0);
                q.addBindValue(attempt);
                q.addBindValue(int(los.bounded(500, 9000)));
                q.addBindValue(
                    when.addSecs(attempt * 5).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
                ok = q.exec();
                ++i;
                if (right)
                    break;
            }
        }
        ok = ok && q.prepare(QStringLiteral("INSERT OR REPLACE INTO pudelka (dziecko, bank, "
                                            "zagadka, wyraz, pudelko) VALUES (?, ?, ?, ?, ?)"));
        for (auto it = boxes.cbegin(); ok && it != boxes.cend(); ++it) {
            const QStringList k = it.key().split(u'|');
            q.addBindValue(k[0]);
            q.addBindValue(Bank);
            q.addBindValue(k[1]);
            q.addBindValue(k[2]);
            q.addBindValue(it.value());
            ok = q.exec();
        }
        // The sums the program keeps with every answer.
        ok = ok && q.exec(QStringLiteral(
                       "INSERT INTO wyniki_wyrazow SELECT dziecko, bank, wyraz, COUNT(*), "
                       "SUM(proba = 1), SUM(proba = 1 AND dobrze), MAX(kiedy), (SELECT "
                       "MIN(pudelko) FROM pudelka p WHERE p.dziecko = o.dziecko AND p.bank = "
                       "o.bank AND p.wyraz = o.wyraz) FROM odpowiedzi o GROUP BY dziecko, bank, "
                       "wyraz"));
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok)
            std::fprintf(stderr, "generating the record failed: %s\n",
                         qPrintable(q.lastError().text()));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("gen"));
    return ok;
}

// The yardstick of a store: one row inserted and committed into a bare file
// with the record's journal settings.
class BareInsert {
public:
    explicit BareInsert(const QString& file) {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER)"));
    }
    ~BareInsert() { QSqlDatabase::removeDatabase(QStringLiteral("bare")); }
    void insert(int i) {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bare"));
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        q.prepare(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"));
        q.addBindValue(QStringLiteral("ko-tek.jpg"));
        q.addBindValue(i);
        q.exec();
        q.exec(QStringLiteral("COMMIT"));
    }
};

// Milliseconds from creating the window to its first paint handed to the display.
template <typename Make> double untilPainted(Make make) {
    QElapsedTimer clock;
    clock.start();
    auto window = make();
    QEventLoop loop;
    AfterFirstPaint::arrange(window.get(), [&] { loop.quit(); });
    window->show();
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    window->close();
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("postepy.sqlite"));
    const QStringList names = wordNames();
    QElapsedTimer clock;
    clock.start();
    if (!makeRecordFile(file, names))
        return 1;
    qlonglong count = 0;
    {
        zagadki::Rekord r(file);
        count = r.odpowiedzi().size();
    }
    std::printf("Record of %lld answers of %lld children on %d words made in %.1f s (%.1f MB)\n",
                count, qlonglong(Children.size()), Words, double(clock.elapsed()) / 1e3,
                double(QFileInfo(file).size()) / 1e6);

    zagadki::Rekord record(file);
    if (!record.zapisuje())
        return 1;

    // Storing an answer, interleaved with the bare insert.
    {
        constexpr int Count = 400;
        BareInsert bare(dir.filePath(QStringLiteral("bare.sqlite")));
        QList<double> stored, written, yardstick;
        QRandomGenerator los(7);
        for (int i = 0; i < Count + 20; ++i) {
            zagadki::Odpowiedz o;
            o.dziecko = Children[i % 3];
            o.bank = Bank;
            o.zagadka = zagadki::Zagadka::UlozWyraz;
            o.wyraz = names[int(los.bounded(Words))];
            o.dobrze = los.bounded(2) == 1;
            o.czasMs = 1500;
            const bool bareFirst = i % 2 == 0;
            double a = 0, b = 0;
            for (int k = 0; k < 2; ++k) {
                clock.start();
                if ((k == 0) == bareFirst)
                    bare.insert(i);
                else
                    record.zapisz(o);
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                ((k == 0) == bareFirst ? b : a) = ms;
            }
            // Until the record's own thread has written it to the file.
            clock.start();
            record.zaczekaj();
            const double w = double(clock.nsecsElapsed()) / 1e6;
            if (i >= 20) { // the first ones warm up
                stored << a;
                written << w;
                yardstick << b;
            }
        }
        std::printf("An answer stored (%d, after 20 not counted; goal: under 5 ms)\n", Count);
        print("Rekord::zapisz on the record:", stored);
        print("then until written to the file:", written);
        print("yardstick, a bare insert and commit:", yardstick);
    }

    // The parent's view, interleaved with a bare dialog of its size.
    {
        constexpr int Rounds = 11;
        RealPlatform real;
        const Platform platform = real.platform();
        QList<double> view, yardstick;
        int rows = 0;
        for (int i = 0; i <= Rounds; ++i) {
            const QString child = Children[i % 3];
            const auto openView = [&] {
                return untilPainted([&] {
                    auto w = std::make_unique<TFPostepy>(platform, record, Bank, child);
                    rows = int(w->wyniki().size());
                    return w;
                });
            };
            const auto openBare = [&] {
                return untilPainted([] {
                    auto w = std::make_unique<QDialog>();
                    w->resize(860, 720);
                    new QLabel(QStringLiteral("Postępy"), w.get());
                    return w;
                });
            };
            double v = 0, y = 0;
            if (i % 2 == 0) {
                y = openBare();
                v = openView();
            } else {
                v = openView();
                y = openBare();
            }
            if (i > 0) { // the first round warms up
                view << v;
                yardstick << y;
            }
        }
        std::printf("The parent's view opened to its first paint (%d rounds after a warm-up, "
                    "about %d words a child; goal: under 300 ms)\n",
                    Rounds, rows);
        print("TFPostepy on the record:", view);
        print("yardstick, a bare dialog of its size:", yardstick);
        // Where the view's time goes: the two readings of the record.
        QList<double> words, days;
        for (int i = 0; i < Rounds; ++i) {
            clock.start();
            record.wynikiWyrazow(Children[i % 3], Bank);
            words << double(clock.nsecsElapsed()) / 1e6;
            clock.start();
            record.dni(Children[i % 3], Bank, TFPostepy::LiczbaDni);
            days << double(clock.nsecsElapsed()) / 1e6;
        }
        print("of which the words read from the record:", words);
        print("of which the days read from the record:", days);
    }
    return 0;
}
