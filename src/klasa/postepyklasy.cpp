// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "klasa/postepyklasy.h"

#include "klasa/polaczenie.h"
#include "klasa/zapytania.h"
#include "zagadki/wybor.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

namespace klasa {

namespace {

// The progress of the class's children, of one child when dziecko is not
// empty. No colon in the text but before a cast: Qt's driver reads ":name"
// as a placeholder. A word to work on: one whose box in some puzzle is back
// at 1 after a wrong answer (the rule of the boxes on the server).
bool Postepy(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
             const QString& dziecko, QList<PostepDziecka>& postepy, QString& blad) {
    // Emptied first, so a failed read leaves no lines of an earlier call in the list.
    postepy.clear();
    // Starting from dzieci with LEFT JOINs keeps a child who has answered nothing, with zeros and
    // no date. A row of stan is one word in one puzzle, and slabe adds zle only over the rows
    // still to work on: 3 wrong with dobrze_po 0 in one puzzle and 2 wrong with dobrze_po 1 in
    // another make 3, not 5. The lista part then keeps the five most missed words, equal ones by
    // name, joined by character 31.
    const QString sql = QStringLiteral(R"sql(
WITH tydzien AS (
  SELECT dziecko, count(*) FILTER (WHERE proba = 1) AS zadania,
         count(*) FILTER (WHERE proba = 1 AND dobrze) AS dobrze
  FROM mirovalplus.odpowiedzi
  WHERE szkola = ? AND klasa = ? AND (dziecko = ? OR ? = '')
    AND kiedy >= date_trunc('week', localtimestamp)
  GROUP BY dziecko),
stan AS (
  SELECT dziecko, wyraz, zle, dobrze_po, ostatnio FROM mirovalplus.stan_wyrazow
  WHERE szkola = ? AND klasa = ? AND (dziecko = ? OR ? = '')),
ostatnio AS (SELECT dziecko, max(ostatnio) AS kiedy FROM stan GROUP BY dziecko),
slabe AS (
  SELECT dziecko, wyraz, sum(zle) AS zle FROM stan WHERE zle > 0 AND dobrze_po = 0
  GROUP BY dziecko, wyraz),
lista AS (
  SELECT dziecko, string_agg(wyraz, chr(31) ORDER BY zle DESC, wyraz) FILTER (WHERE miejsce <= 5) AS wyrazy
  FROM (SELECT dziecko, wyraz, zle, row_number() OVER (PARTITION BY dziecko ORDER BY zle DESC, wyraz) AS miejsce
        FROM slabe) m
  GROUP BY dziecko)
SELECT d.imie, d.symbol,
       coalesce(t.zadania, 0), coalesce(t.dobrze, 0), o.kiedy, coalesce(l.wyrazy, '')
FROM mirovalplus.dzieci d
LEFT JOIN tydzien t ON t.dziecko = d.imie
LEFT JOIN ostatnio o ON o.dziecko = d.imie
LEFT JOIN lista l ON l.dziecko = d.imie
WHERE d.szkola = ? AND d.klasa = ? AND (d.imie = ? OR ? = '')
ORDER BY d.imie
)sql");
    // Qt binds a null QString as SQL NULL, and a comparison with NULL is never true, so the test
    // for '' would match no child. PostepyKlasy passes just such a string.
    const QString jedno = dziecko.isNull() ? QStringLiteral("") : dziecko;
    if (!baza.transaction()) {
        blad = OpisBledu(baza.lastError(), baza.connectOptions());
        return false;
    }
    bool udalo = false;
    {
        // The query lives in a block of its own, so that it is gone before the transaction is
        // ended below.
        QSqlQuery q;
        if (Wykonaj(
                baza,
                QStringLiteral("SELECT 1 FROM mirovalplus.klasy WHERE szkola = ? AND klasa = ?"),
                {szkola, klasa}, blad, q)) {
            // The class is looked up first because the long query gives no rows both for an
            // unknown class and for one without children; the latter is a success with an empty
            // list. The twelve values after it are three groups of four, in the order of the
            // placeholders: tydzien, stan, then the final SELECT.
            if (!q.next())
                blad = BrakKlasy(klasa);
            else if (Wykonaj(baza, sql,
                             {szkola, klasa, jedno, jedno, szkola, klasa, jedno, jedno, szkola,
                              klasa, jedno, jedno},
                             blad, q)) {
                udalo = true;
                while (q.next()) {
                    PostepDziecka p;
                    p.imie = q.value(0).toString();
                    p.symbol = q.value(1).toString();
                    p.zadaniaTydzien = q.value(2).toInt();
                    p.dobrzeTydzien = q.value(3).toInt();
                    // NULL, for a child with no row in stan, becomes an invalid QDateTime.
                    p.ostatnio = q.value(4).toDateTime();
                    const QString slowa = q.value(5).toString();
                    // Splitting an empty string would give a list of one empty word, not an empty
                    // list.
                    if (!slowa.isEmpty())
                        p.doCwiczenia = slowa.split(QChar(31));
                    postepy.append(p);
                }
            }
        }
    }
    if (udalo)
        baza.commit();
    else
        baza.rollback();
    return udalo;
}

} // namespace

bool SzkolaKlasyUzytkownika(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                            QString& wynik, QString& blad) {
    QSqlQuery q;
    // An empty szkola switches its condition off, so a class name used in two schools gives two
    // rows, and JednaSzkola decides from the rows.
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT szkola FROM mirovalplus.klasy WHERE klasa = ? "
                                "AND (szkola = ? OR ? = '') ORDER BY szkola"),
                 {klasa, szkola.isNull() ? QStringLiteral("") : szkola,
                  szkola.isNull() ? QStringLiteral("") : szkola},
                 blad, q))
        return false;
    return JednaSzkola(q, klasa, wynik, blad);
}

bool PostepyKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                  QList<PostepDziecka>& postepy, QString& blad) {
    return Postepy(baza, szkola, klasa, QString(), postepy, blad);
}

bool PostepDzieckaKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                        const QString& dziecko, PostepDziecka& postep, QString& blad) {
    QList<PostepDziecka> jedno;
    // An empty name would switch the child filter off in Postepy, and the first child of the class
    // would pass for the one asked for.
    if (dziecko.isEmpty() || !Postepy(baza, szkola, klasa, dziecko, jedno, blad))
        return false;
    if (jedno.isEmpty()) {
        blad = QStringLiteral("W klasie „%1” nie ma dziecka „%2”.").arg(klasa, dziecko);
        return false;
    }
    // Written only here, so the caller's postep is untouched on every failure.
    postep = jedno.first();
    return true;
}

// The count of children takes only words still to work on, while HAVING keeps a word ever missed:
// one that all have since got right stays with 0 children and its old wrong answers, after the
// others. An unknown class gives an empty list and true.
bool NajtrudniejszeWyrazy(QSqlDatabase& baza, const QString& szkola, const QString& klasa, int ile,
                          QList<TrudnyWyraz>& wyrazy, QString& blad) {
    wyrazy.clear();
    // A word counts once for a child however many puzzles she met it in.
    const QString sql = QStringLiteral(R"sql(
SELECT wyraz, count(DISTINCT dziecko) FILTER (WHERE zle > 0 AND dobrze_po = 0), sum(zle)
FROM mirovalplus.stan_wyrazow WHERE szkola = ? AND klasa = ?
GROUP BY wyraz HAVING sum(zle) > 0
ORDER BY 2 DESC, 3 DESC, wyraz LIMIT ?
)sql");
    QSqlQuery q;
    // PostgreSQL refuses a negative LIMIT, so a negative ile becomes 0 and gives no words.
    if (!Wykonaj(baza, sql, {szkola, klasa, std::max(ile, 0)}, blad, q))
        return false;
    while (q.next())
        wyrazy.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return true;
}

bool DzieckoOdpowiedzi(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                       const QUuid& id, QString& dziecko, QString& blad) {
    dziecko.clear();
    QSqlQuery q;
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT dziecko FROM mirovalplus.odpowiedzi WHERE szkola = ? AND "
                                "klasa = ? AND id = CAST(? AS uuid)"),
                 {szkola, klasa, id.toString(QUuid::WithoutBraces)}, blad, q))
        return false;
    // No row is not a failure: dziecko stays empty and the result is true, with false kept for a
    // query that failed.
    if (q.next())
        dziecko = q.value(0).toString();
    return true;
}

QString PoleCsv(const QString& pole) {
    QString p = pole;
    // Done before the quoting test, so the apostrophe lands inside the quotes: =1+2 comes out as
    // "'=1+2".
    if (!p.isEmpty() && QStringLiteral("=+-@").contains(p.at(0)))
        p.prepend(QLatin1Char('\''));
    if (p.contains(QLatin1Char('"')) || p.contains(QLatin1Char(',')) ||
        p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r')) ||
        p.startsWith(QLatin1Char('\'')) || p.contains(QLatin1Char(';'))) {
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too: a"b becomes "a""b".
        p.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + p + QLatin1Char('"');
    }
    return p;
}

void ZapiszPostepyCsv(QIODevice& plik, const QList<PostepDziecka>& postepy) {
    // The stream buffers its text and flushes it into plik when it is destroyed at the return;
    // plik must already be open for writing.
    QTextStream s(&plik);
    s.setEncoding(QStringConverter::Utf8);
    s << "imie,symbol,zadania_w_tym_tygodniu,dobrze_za_pierwszym_razem,ostatnio,do_cwiczenia\n";
    for (const PostepDziecka& p : postepy) {
        QStringList slowa;
        for (const QString& w : p.doCwiczenia)
            slowa << zagadki::WyrazZNazwy(w).tekst;
        // The order of the fields must follow the header line. The numbers and the date hold no
        // separator or quote, so they skip PoleCsv; an invalid date leaves its field empty.
        s << PoleCsv(p.imie) << ',' << PoleCsv(p.symbol) << ',' << p.zadaniaTydzien << ','
          << p.dobrzeTydzien << ','
          << (p.ostatnio.isValid() ? p.ostatnio.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                   : QString())
          << ',' << PoleCsv(slowa.join(QStringLiteral(" "))) << '\n';
    }
}

} // namespace klasa
