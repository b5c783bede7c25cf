// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "schemat.h"

#include "klasa/polaczenie.h"
#include "klasa/zapytania.h"
#include "zagadki/wybor.h"

#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include <functional>
#include <utility>

namespace klasa {

namespace {

// Statements with values bound go through the shared Wykonaj.
using klasa::Wykonaj;

// A statement with no values in it (the schema's own text).
bool Wykonaj(QSqlDatabase& baza, const QString& sql, QString& blad) {
    QSqlQuery q(baza);
    // The text goes to the server unprepared, which is what lets one step of the schema hold many
    // statements parted by semicolons; a prepared PostgreSQL statement may hold only one. Text
    // from a user must not come this way, as nothing here quotes it.
    if (!q.exec(sql)) {
        blad = Opis(baza, q.lastError());
        return false;
    }
    return true;
}

// Who may see a class's rows: the computers and the teachers given it.
const char* const KomputerKlasy =
    "EXISTS (SELECT 1 FROM mirovalplus.komputery k WHERE k.rola = current_user "
    "AND k.szkola = %1.szkola AND k.klasa = %1.klasa)";
// The same test for a teacher. In both, %1 stands twice for the table whose row is being judged,
// which ties the subquery to that row. The subquery runs under the rights of whoever asks, so each
// role also needs SELECT on its own list table and a policy there showing it its own entries.
const char* const NauczycielKlasy =
    "EXISTS (SELECT 1 FROM mirovalplus.nauczyciele n WHERE n.rola = current_user "
    "AND n.szkola = %1.szkola AND n.klasa = %1.klasa)";

// QString::arg fills both places of %1 at once. For "dzieci" the condition ends as "k.szkola =
// dzieci.szkola AND k.klasa = dzieci.klasa".
QString Komputera(const char* tabela) {
    return QString::fromLatin1(KomputerKlasy).arg(QLatin1String(tabela));
}
QString Nauczyciela(const char* tabela) {
    return QString::fromLatin1(NauczycielKlasy).arg(QLatin1String(tabela));
}

// The schema's text with %K(table) and %N(table) standing for "the rows of
// this computer's classes" and "of this teacher's classes".
QString Kto(QString sql) {
    static const QRegularExpression kto(QStringLiteral("%([KN])\\((\\w+)\\)"));
    QRegularExpressionMatch m;
    // Each round replaces the first mark left and searches again from the start, since the
    // replacement changes the positions of all that follows. It ends because the conditions put in
    // hold no such mark themselves. "USING (%K(dzieci))" becomes "USING (EXISTS (SELECT 1 FROM
    // mirovalplus.komputery k ...))".
    while ((m = kto.match(sql)).hasMatch()) {
        // Kept in a variable of its own so that the pointer from constData() stays valid while the
        // condition is built.
        const QByteArray tabela = m.captured(2).toLatin1();
        sql.replace(m.capturedStart(), m.capturedLength(),
                    m.captured(1) == QLatin1String("K") ? Komputera(tabela.constData())
                                                        : Nauczyciela(tabela.constData()));
    }
    return sql;
}

// Version 1: the classes, their teachers, computers and children, the
// answers, the two roles and what each may do.
bool Krok1(QSqlDatabase& baza, QString& blad) {
    // Roles belong to the whole PostgreSQL cluster, not to one database, and CREATE ROLE has no IF
    // NOT EXISTS, hence the DO block. Deleting a class takes its teachers, computers and children
    // with it, but the key of odpowiedzi has no CASCADE, so a class with answers can't be deleted.
    // A computer may add answers but not read them back. With row level security on, a role needs
    // both a GRANT and a policy that admits the row.
    const QString sql = QStringLiteral(R"sql(
DO $$BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'mirovalplus_komputer') THEN
    CREATE ROLE mirovalplus_komputer NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'mirovalplus_nauczyciel') THEN
    CREATE ROLE mirovalplus_nauczyciel NOLOGIN;
  END IF;
END$$;
CREATE TABLE mirovalplus.klasy (
  szkola text NOT NULL CHECK (szkola <> ''),
  klasa text NOT NULL CHECK (klasa <> ''),
  PRIMARY KEY (szkola, klasa));
CREATE TABLE mirovalplus.nauczyciele (
  szkola text NOT NULL, klasa text NOT NULL, rola name NOT NULL,
  PRIMARY KEY (szkola, klasa, rola),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy ON DELETE CASCADE);
CREATE TABLE mirovalplus.komputery (
  szkola text NOT NULL, klasa text NOT NULL, rola name NOT NULL,
  PRIMARY KEY (szkola, klasa, rola),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy ON DELETE CASCADE);
CREATE TABLE mirovalplus.dzieci (
  szkola text NOT NULL, klasa text NOT NULL,
  imie text NOT NULL CHECK (imie <> ''),
  symbol text NOT NULL DEFAULT '',
  PRIMARY KEY (szkola, klasa, imie),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy ON DELETE CASCADE);
CREATE TABLE mirovalplus.odpowiedzi (
  szkola text NOT NULL, klasa text NOT NULL,
  id uuid NOT NULL,
  nr bigint GENERATED ALWAYS AS IDENTITY,
  dziecko text NOT NULL, bank text NOT NULL, zagadka text NOT NULL, wyraz text NOT NULL,
  dobrze boolean NOT NULL,
  proba integer NOT NULL CHECK (proba >= 1),
  czas_ms bigint NOT NULL CHECK (czas_ms >= 0),
  kiedy timestamp NOT NULL,
  przyjeta timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (szkola, klasa, id),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy);
CREATE INDEX odpowiedzi_dziecka ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, kiedy);

GRANT USAGE ON SCHEMA mirovalplus TO mirovalplus_komputer, mirovalplus_nauczyciel;
GRANT SELECT ON mirovalplus.komputery, mirovalplus.dzieci TO mirovalplus_komputer;
GRANT INSERT ON mirovalplus.odpowiedzi TO mirovalplus_komputer;
GRANT SELECT ON mirovalplus.klasy, mirovalplus.nauczyciele, mirovalplus.odpowiedzi
  TO mirovalplus_nauczyciel;
GRANT SELECT, INSERT, UPDATE, DELETE ON mirovalplus.dzieci TO mirovalplus_nauczyciel;

ALTER TABLE mirovalplus.klasy ENABLE ROW LEVEL SECURITY;
ALTER TABLE mirovalplus.nauczyciele ENABLE ROW LEVEL SECURITY;
ALTER TABLE mirovalplus.komputery ENABLE ROW LEVEL SECURITY;
ALTER TABLE mirovalplus.dzieci ENABLE ROW LEVEL SECURITY;
ALTER TABLE mirovalplus.odpowiedzi ENABLE ROW LEVEL SECURITY;
CREATE POLICY swoje ON mirovalplus.komputery FOR SELECT TO mirovalplus_komputer
  USING (rola = current_user);
CREATE POLICY swoje ON mirovalplus.nauczyciele FOR SELECT TO mirovalplus_nauczyciel
  USING (rola = current_user);
CREATE POLICY nauczyciela ON mirovalplus.klasy FOR SELECT TO mirovalplus_nauczyciel
  USING (%N(klasy));
CREATE POLICY komputera ON mirovalplus.dzieci FOR SELECT TO mirovalplus_komputer
  USING (%K(dzieci));
CREATE POLICY nauczyciela ON mirovalplus.dzieci FOR ALL TO mirovalplus_nauczyciel
  USING (%N(dzieci)) WITH CHECK (%N(dzieci));
CREATE POLICY komputera ON mirovalplus.odpowiedzi FOR INSERT TO mirovalplus_komputer
  WITH CHECK (%K(odpowiedzi));
CREATE POLICY nauczyciela ON mirovalplus.odpowiedzi FOR SELECT TO mirovalplus_nauczyciel
  USING (%N(odpowiedzi));

-- A login of a computer or a teacher: made with its password, or an existing
-- one of the same kind given a new password. Only the owner may run it.
CREATE FUNCTION mirovalplus.utworz_konto(login text, haslo text, grupa text)
RETURNS boolean LANGUAGE plpgsql AS $f$
BEGIN
  IF grupa NOT IN ('mirovalplus_komputer', 'mirovalplus_nauczyciel') THEN
    RAISE EXCEPTION 'nieznany rodzaj konta %', grupa;
  END IF;
  IF EXISTS (SELECT FROM pg_roles WHERE rolname = login) THEN
    IF NOT EXISTS (SELECT FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid
                   JOIN pg_roles u ON u.oid = m.member
                   WHERE u.rolname = login AND g.rolname = grupa AND NOT u.rolsuper) THEN
      RAISE EXCEPTION 'konto % istnieje i nie jest kontem tego rodzaju', login;
    END IF;
    IF haslo IS NOT NULL THEN
      EXECUTE format('ALTER ROLE %I PASSWORD %L', login, haslo);
    END IF;
    RETURN false;
  END IF;
  EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', login, haslo, grupa);
  RETURN true;
END $f$;
REVOKE ALL ON FUNCTION mirovalplus.utworz_konto(text, text, text) FROM PUBLIC;
)sql");
    // utworz_konto, made here, returns true for a login it created and false for one that was
    // there already. A NULL password leaves an existing login's password alone. It refuses a
    // superuser and a login outside the group asked for, so an unrelated account is not taken
    // over. PUBLIC loses EXECUTE because PostgreSQL grants it on new functions by default.
    // DodajKonto relies on all of this.
    return Wykonaj(baza, Kto(sql), blad);
}

// Version 2: the week's word sets, the boxes worked out on the server from a
// child's answers at any computer, and a notice on the class's channel for
// each new answer.
bool Krok2(QSqlDatabase& baza, QString& blad) {
    // The channel's checksum is taken over a JSON array, so the pairs "a", "bc" and "ab", "c"
    // differ where plain joining would make them equal; the name has 12 + 32 = 44 signs, under
    // PostgreSQL's limit of 63. kanal_klasy gives NULL unless exactly one visible class has the
    // name. pudelka runs with its owner's rights, so there current_user would be the owner; it
    // asks session_user who logged in and picks the classes itself, as the caller's policies do
    // not apply inside.
    QString sql = QStringLiteral(R"sql(
CREATE TABLE mirovalplus.zestawy (
  szkola text NOT NULL, klasa text NOT NULL, bank text NOT NULL, wyraz text NOT NULL,
  PRIMARY KEY (szkola, klasa, bank, wyraz),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy ON DELETE CASCADE);
GRANT SELECT ON mirovalplus.zestawy TO mirovalplus_komputer;
GRANT SELECT, INSERT, UPDATE, DELETE ON mirovalplus.zestawy TO mirovalplus_nauczyciel;
ALTER TABLE mirovalplus.zestawy ENABLE ROW LEVEL SECURITY;
CREATE POLICY komputera ON mirovalplus.zestawy FOR SELECT TO mirovalplus_komputer
  USING (%K(zestawy));
CREATE POLICY nauczyciela ON mirovalplus.zestawy FOR ALL TO mirovalplus_nauczyciel
  USING (%N(zestawy)) WITH CHECK (%N(zestawy));

CREATE INDEX odpowiedzi_wyrazu ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, bank, zagadka);

-- The channel of a class: its name is an identifier, so the school's and
-- the class's names stand in it only as a checksum.
CREATE FUNCTION mirovalplus.kanal(szkola text, klasa text) RETURNS text
LANGUAGE sql IMMUTABLE AS $f$
  SELECT 'mirovalplus_' || md5(json_build_array(szkola, klasa)::text)
$f$;
-- The channel of a class this user may see, by its short name.
CREATE FUNCTION mirovalplus.kanal_klasy(p_klasa text) RETURNS text
LANGUAGE sql STABLE AS $f$
  SELECT CASE WHEN count(*) = 1 THEN mirovalplus.kanal(min(szkola), min(klasa)) END
  FROM mirovalplus.klasy WHERE klasa = p_klasa
$f$;
-- Anyone may listen on any channel, so the notice holds only the answer's
-- id; its content is read under the reader's own rights.
CREATE FUNCTION mirovalplus.powiadom_o_odpowiedzi() RETURNS trigger
LANGUAGE plpgsql AS $f$
BEGIN
  PERFORM pg_notify(mirovalplus.kanal(NEW.szkola, NEW.klasa), NEW.id::text);
  RETURN NULL;
END $f$;
CREATE TRIGGER nowa_odpowiedz AFTER INSERT ON mirovalplus.odpowiedzi
  FOR EACH ROW EXECUTE FUNCTION mirovalplus.powiadom_o_odpowiedzi();

-- The boxes of a child's words on a bank in a puzzle: right the first time
-- moves a word up one box, a wrong answer puts it back in box 1, a right
-- answer after a wrong one leaves it. So a word's box is 1 and a box more
-- for each answer right the first time since its last wrong one, up to the
-- highest. A computer and a teacher of the class read the boxes, not the
-- answers.
CREATE FUNCTION mirovalplus.pudelka(p_klasa text, p_dziecko text, p_bank text, p_zagadka text)
RETURNS TABLE (wyraz text, pudelko integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
  WITH moje AS (
    SELECT k.szkola, k.klasa FROM mirovalplus.komputery k
      WHERE k.rola = session_user AND k.klasa = p_klasa
    UNION
    SELECT n.szkola, n.klasa FROM mirovalplus.nauczyciele n
      WHERE n.rola = session_user AND n.klasa = p_klasa),
  o AS (
    SELECT a.wyraz, a.dobrze, a.proba,
           sum((NOT a.dobrze)::int) OVER (PARTITION BY a.wyraz ORDER BY a.kiedy, a.nr) AS odcinek,
           sum((NOT a.dobrze)::int) OVER (PARTITION BY a.wyraz) AS zle
    FROM mirovalplus.odpowiedzi a JOIN moje m ON m.szkola = a.szkola AND m.klasa = a.klasa
    WHERE a.dziecko = p_dziecko AND a.bank = p_bank AND a.zagadka = p_zagadka)
  SELECT wyraz, least(%MAX, 1 + count(*) FILTER (WHERE dobrze AND proba = 1 AND odcinek = zle))::int
  FROM o GROUP BY wyraz
$f$;
REVOKE ALL ON FUNCTION mirovalplus.pudelka(text, text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION mirovalplus.pudelka(text, text, text, text)
  TO mirovalplus_komputer, mirovalplus_nauczyciel;
)sql");
    // In pudelka odcinek counts the wrong answers up to a row and zle all of them, so the two are
    // equal only from the last wrong answer on. Right at the first try, wrong, right at the second
    // try, right at the first try: odcinek is 0, 1, 1, 1 and zle is 1. Only the last answer
    // counts, so the box is 1 + 1 = 2. The highest box comes from zagadki::NajwyzszePudelko and is
    // written into the function as a number, so a later change of the constant does not reach a
    // server that already has this step.
    sql.replace(QLatin1String("%MAX"), QString::number(zagadki::NajwyzszePudelko));
    return Wykonaj(baza, Kto(sql), blad);
}

// Version 3: the state of each word of each child, kept with every answer,
// so that the boxes and the class's progress read a row a word instead of
// every answer. An answer that comes late (from a computer that was away)
// has its word worked out again from all its answers.
bool Krok3(QSqlDatabase& baza, QString& blad) {
    // zmien_stan sums up the new answers of a statement for each word and adds them to the stored
    // state. Take a state of zle 2 and dobrze_po 1: two more answers right the first time make it
    // 2 and 3, while a wrong one followed by a right one makes it 3 and 1, because a new mistake
    // starts dobrze_po afresh. A word whose earliest new answer is older than its stored ostatnio
    // is kept out of this sum and goes to przelicz_stan. An equal time is not late: nr settles
    // that order.
    QString sql = QStringLiteral(R"sql(
CREATE TABLE mirovalplus.stan_wyrazow (
  szkola text NOT NULL, klasa text NOT NULL,
  dziecko text NOT NULL, bank text NOT NULL, zagadka text NOT NULL, wyraz text NOT NULL,
  zle integer NOT NULL,          -- wrong answers
  ostatni_zly timestamp,         -- the last wrong one
  dobrze_po integer NOT NULL,    -- right the first time since it
  ostatnio timestamp NOT NULL,   -- the last answer
  PRIMARY KEY (szkola, klasa, dziecko, bank, zagadka, wyraz));
GRANT SELECT ON mirovalplus.stan_wyrazow TO mirovalplus_nauczyciel;
ALTER TABLE mirovalplus.stan_wyrazow ENABLE ROW LEVEL SECURITY;
CREATE POLICY nauczyciela ON mirovalplus.stan_wyrazow FOR SELECT TO mirovalplus_nauczyciel
  USING (%N(stan_wyrazow));
CREATE INDEX odpowiedzi_kiedy ON mirovalplus.odpowiedzi (szkola, klasa, kiedy);
CREATE INDEX odpowiedzi_slowa ON mirovalplus.odpowiedzi (szkola, klasa, dziecko, bank, zagadka, wyraz);

-- The state of words worked out from all their answers: of every word, or
-- of the words listed (a JSON array of their keys).
CREATE FUNCTION mirovalplus.przelicz_stan(p_slowa jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
  EXECUTE format($s$
    INSERT INTO mirovalplus.stan_wyrazow AS s
    SELECT szkola, klasa, dziecko, bank, zagadka, wyraz,
           max(zle), max(kiedy) FILTER (WHERE NOT dobrze),
           count(*) FILTER (WHERE dobrze AND proba = 1 AND odcinek = zle), max(kiedy)
    FROM (SELECT a.szkola, a.klasa, a.dziecko, a.bank, a.zagadka, a.wyraz, a.dobrze, a.proba, a.kiedy,
                 sum((NOT a.dobrze)::int) OVER (PARTITION BY a.szkola, a.klasa, a.dziecko, a.bank, a.zagadka,
                                                a.wyraz ORDER BY a.kiedy, a.nr) AS odcinek,
                 sum((NOT a.dobrze)::int) OVER (PARTITION BY a.szkola, a.klasa, a.dziecko, a.bank, a.zagadka,
                                                a.wyraz) AS zle
          FROM mirovalplus.odpowiedzi a WHERE %s) o
    GROUP BY szkola, klasa, dziecko, bank, zagadka, wyraz
    ON CONFLICT (szkola, klasa, dziecko, bank, zagadka, wyraz) DO UPDATE SET
      zle = EXCLUDED.zle, ostatni_zly = EXCLUDED.ostatni_zly, dobrze_po = EXCLUDED.dobrze_po,
      ostatnio = EXCLUDED.ostatnio$s$,
    CASE WHEN p_slowa IS NULL THEN 'true' ELSE
      '(a.szkola, a.klasa, a.dziecko, a.bank, a.zagadka, a.wyraz) IN (SELECT x.szkola, x.klasa, '
      'x.dziecko, x.bank, x.zagadka, x.wyraz FROM jsonb_to_recordset($1) AS x(szkola text, klasa text, '
      'dziecko text, bank text, zagadka text, wyraz text))' END)
  USING p_slowa;
END $f$;
REVOKE ALL ON FUNCTION mirovalplus.przelicz_stan(jsonb) FROM PUBLIC;

-- After the answers of a statement: each word's state stepped on by its new
-- answers in the order they were given; a word with an answer earlier than
-- its last one (from a computer that was away) is worked out again from all
-- its answers, so that the late answer takes its place among them. Two
-- transactions with answers of the same child take turns (each statement
-- after the lock sees the other's answers).
CREATE FUNCTION mirovalplus.zmien_stan() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
  pozne jsonb;
BEGIN
  PERFORM pg_advisory_xact_lock(k) FROM (
    SELECT DISTINCT hashtextextended(json_build_array(szkola, klasa, dziecko)::text, 0) AS k
    FROM nowe ORDER BY 1) z;
  WITH n AS (
    SELECT szkola, klasa, dziecko, bank, zagadka, wyraz, dobrze, proba, kiedy,
           sum((NOT dobrze)::int) OVER (PARTITION BY szkola, klasa, dziecko, bank, zagadka, wyraz
                                        ORDER BY kiedy, nr) AS odcinek,
           sum((NOT dobrze)::int) OVER (PARTITION BY szkola, klasa, dziecko, bank, zagadka, wyraz) AS zle
    FROM nowe),
  w AS (
    SELECT szkola, klasa, dziecko, bank, zagadka, wyraz, max(zle) AS zle,
           max(kiedy) FILTER (WHERE NOT dobrze) AS ostatni_zly,
           count(*) FILTER (WHERE dobrze AND proba = 1 AND odcinek = zle) AS dobrze_po,
           max(kiedy) AS ostatnio, min(kiedy) AS najwczesniej
    FROM n GROUP BY szkola, klasa, dziecko, bank, zagadka, wyraz),
  p AS (
    SELECT w.* FROM w JOIN mirovalplus.stan_wyrazow s USING (szkola, klasa, dziecko, bank, zagadka, wyraz)
    WHERE w.najwczesniej < s.ostatnio),
  dodane AS (
    INSERT INTO mirovalplus.stan_wyrazow AS s
    SELECT szkola, klasa, dziecko, bank, zagadka, wyraz, zle, ostatni_zly, dobrze_po, ostatnio
    FROM w WHERE NOT EXISTS (SELECT 1 FROM p WHERE (p.szkola, p.klasa, p.dziecko, p.bank, p.zagadka, p.wyraz)
                             = (w.szkola, w.klasa, w.dziecko, w.bank, w.zagadka, w.wyraz))
    ON CONFLICT (szkola, klasa, dziecko, bank, zagadka, wyraz) DO UPDATE SET
      zle = s.zle + EXCLUDED.zle,
      ostatni_zly = coalesce(EXCLUDED.ostatni_zly, s.ostatni_zly),
      dobrze_po = CASE WHEN EXCLUDED.ostatni_zly IS NULL THEN s.dobrze_po + EXCLUDED.dobrze_po
                       ELSE EXCLUDED.dobrze_po END,
      ostatnio = EXCLUDED.ostatnio
    RETURNING 1)
  SELECT jsonb_agg(jsonb_build_object('szkola', szkola, 'klasa', klasa, 'dziecko', dziecko, 'bank', bank,
                                      'zagadka', zagadka, 'wyraz', wyraz)) INTO pozne
  FROM p;
  IF pozne IS NOT NULL THEN
    PERFORM mirovalplus.przelicz_stan(pozne);
  END IF;
  RETURN NULL;
END $f$;
CREATE TRIGGER zmien_stan AFTER INSERT ON mirovalplus.odpowiedzi
  REFERENCING NEW TABLE AS nowe FOR EACH STATEMENT EXECUTE FUNCTION mirovalplus.zmien_stan();
SELECT mirovalplus.przelicz_stan(NULL);

CREATE OR REPLACE FUNCTION mirovalplus.pudelka(p_klasa text, p_dziecko text, p_bank text, p_zagadka text)
RETURNS TABLE (wyraz text, pudelko integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
  SELECT s.wyraz, least(%MAX, 1 + s.dobrze_po)::int
  FROM mirovalplus.stan_wyrazow s
  WHERE (s.szkola, s.klasa) IN (
          SELECT k.szkola, k.klasa FROM mirovalplus.komputery k
            WHERE k.rola = session_user AND k.klasa = p_klasa
          UNION
          SELECT n.szkola, n.klasa FROM mirovalplus.nauczyciele n
            WHERE n.rola = session_user AND n.klasa = p_klasa)
    AND s.dziecko = p_dziecko AND s.bank = p_bank AND s.zagadka = p_zagadka
$f$;
)sql");
    // The locks in zmien_stan are taken in the order of their keys, so that two transactions with
    // answers of the same children can't each wait for the other. Two children whose hashes happen
    // to be equal only wait in turn. The trigger runs with its owner's rights, since the computers
    // that add answers have no rights on stan_wyrazow.
    sql.replace(QLatin1String("%MAX"), QString::number(zagadki::NajwyzszePudelko));
    // The call przelicz_stan(NULL) stands after the table and the functions are made and fills the
    // state from the answers already collected; without it the new pudelka would know only words
    // answered after this step. CREATE OR REPLACE keeps the rights given to pudelka in Krok2,
    // which is why they are not granted again, but it needs the same arguments and result columns.
    // A word without any answer has no row and so gets no box.
    return Wykonaj(baza, Kto(sql), blad);
}

// Version 4: the banks a teacher publishes for her class, each a .zip as
// the bank editor exports it, with its checksum worked out by the server and
// a version counted up at each publication. A computer reads its class's.
bool Krok4(QSqlDatabase& baza, QString& blad) {
    // The name of a bank can't be empty, hold a slash or a backslash, begin with a dot or pass 100
    // signs, so it can't name another directory. The archive may have up to 268435456 bytes, which
    // is 256 MiB. suma is a generated column: the server works it out from archiwum at each write
    // and refuses a value given by a client.
    const QString sql = QStringLiteral(R"sql(
CREATE TABLE mirovalplus.banki (
  szkola text NOT NULL, klasa text NOT NULL,
  bank text NOT NULL CHECK (bank <> '' AND bank !~ '[/\\]' AND bank !~ '^\.' AND length(bank) <= 100),
  archiwum bytea NOT NULL CHECK (octet_length(archiwum) <= 268435456),
  suma text GENERATED ALWAYS AS (encode(sha256(archiwum), 'hex')) STORED,
  wersja integer NOT NULL DEFAULT 1,
  kiedy timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (szkola, klasa, bank),
  FOREIGN KEY (szkola, klasa) REFERENCES mirovalplus.klasy ON DELETE CASCADE);
GRANT SELECT ON mirovalplus.banki TO mirovalplus_komputer;
GRANT SELECT, INSERT, UPDATE, DELETE ON mirovalplus.banki TO mirovalplus_nauczyciel;
ALTER TABLE mirovalplus.banki ENABLE ROW LEVEL SECURITY;
CREATE POLICY komputera ON mirovalplus.banki FOR SELECT TO mirovalplus_komputer
  USING (%K(banki));
CREATE POLICY nauczyciela ON mirovalplus.banki FOR ALL TO mirovalplus_nauczyciel
  USING (%N(banki)) WITH CHECK (%N(banki));
)sql");
    // A teacher's policy has both USING and WITH CHECK: the first limits the rows she can see,
    // change or delete, the second the rows she may leave behind, so she can't move a bank into a
    // class that is not hers.
    return Wykonaj(baza, Kto(sql), blad);
}

// Version 5: when each word of a week's set was chosen, so that a
// computer takes the bank the teacher chose a set on last as the class's
// bank of the week.
bool Krok5(QSqlDatabase& baza, QString& blad) {
    // Rows already in zestawy all get the same time, that of this step's transaction, so sets
    // chosen before it can't be put in order by kiedy. There are no %K or %N marks here, so the
    // text does not go through Kto.
    return Wykonaj(baza,
                   QStringLiteral("ALTER TABLE mirovalplus.zestawy "
                                  "ADD COLUMN kiedy timestamptz NOT NULL DEFAULT now()"),
                   blad);
}

// Step n stands at index n - 1, and Inicjuj writes n down as done, so the order is fixed once a
// server has run the steps. A new step goes at the end together with a higher NajnowszaWersja;
// raising the number alone would leave an empty std::function, which throws when called.
const std::function<bool(QSqlDatabase&, QString&)> Kroki[NajnowszaWersja] = {Krok1, Krok2, Krok3,
                                                                             Krok4, Krok5};

// False covers both a failed query and a class not found, with blad telling which. Row level
// security hides other classes from a teacher, so a class that exists but is not hers looks the
// same as a missing one, and the message names both cases.
bool SprawdzKlase(QSqlDatabase& baza, const QString& szkola, const QString& klasa, QString& blad) {
    QSqlQuery q;
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT 1 FROM mirovalplus.klasy WHERE szkola = ? AND klasa = ?"),
                 {szkola, klasa}, blad, q))
        return false;
    if (!q.next()) {
        // The form of arg with two texts fills both places in one pass, so a class name that
        // itself contains "%2" is shown as it is.
        blad = QStringLiteral(
                   "Nie ma klasy „%1” w szkole „%2” albo nie jest to klasa tego użytkownika; "
                   "nową klasę dodaje mirovalplus-klasa add-class.")
                   .arg(klasa, szkola);
        return false;
    }
    return true;
}

// An empty text as a value, not NULL: Qt binds a null QString as NULL.
QString NieNull(const QString& s) {
    // The text columns this serves are NOT NULL, and their DEFAULT helps only when a column is
    // left out of the INSERT, not when NULL is given for it.
    return s.isNull() ? QStringLiteral("") : s;
}

// A child's name is part of the primary key, so the same name has to give the same text each time.
// Form C joins a letter and a separate accent into one sign: "o" followed by a combining acute
// becomes "ó". Without it one child could be entered twice under names that look alike.
QString NazwaDziecka(const QString& imie) {
    return imie.trimmed().normalized(QString::NormalizationForm_C);
}

// The fields of one CSV line: separated by commas, a field in double quotes
// may hold commas and "" for a quote. False for a quote left open.
bool PolaLinii(const QString& linia, QStringList& pola) {
    // A semicolon separates fields just as a comma does, since spreadsheets may export either. The
    // line "Ala, mała";kot gives two fields, one with the text Ala, mała and one with kot. The
    // caller has already cut the text at line ends, so a quoted field can't run over several
    // lines.
    pola.clear();
    QString pole;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < linia.size(); ++i) {
        const QChar c = linia.at(i);
        if (wCudzyslowie) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one. The second is skipped here, or
                // the next round would take it for the closing quote.
                if (i + 1 < linia.size() && linia.at(i + 1) == QLatin1Char('"')) {
                    pole += c;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else {
                pole += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens a quoted part anywhere in a field, not only at its start, and is
            // itself left out of the text.
            wCudzyslowie = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char(';')) {
            pola << pole;
            pole.clear();
        } else {
            pole += c;
        }
    }
    // The last field has no separator after it, so it is added here. An empty line therefore gives
    // one empty field, and pola is not empty on return.
    pola << pole;
    return !wCudzyslowie;
}

} // namespace

QString DomyslnaSzkola() {
    return QStringLiteral("szkoła");
}

// Gives -1 on an error, 0 when the version table is absent or has no rows, and otherwise the
// highest step written down. Callers must test for -1 before comparing versions.
int WersjaSchematu(QSqlDatabase& baza, QString& blad) {
    QSqlQuery q;
    // to_regclass gives NULL for an unknown name instead of an error. Reading the table straight
    // away would fail on a new database, and inside the transaction of Inicjuj a failed statement
    // would spoil all that follow.
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT to_regclass('mirovalplus.wersja_schematu') IS NOT NULL"),
                 {}, blad, q) ||
        !q.next())
        return -1;
    if (!q.value(0).toBool())
        return 0;
    if (!Wykonaj(baza,
                 QStringLiteral("SELECT coalesce(max(wersja), 0) FROM mirovalplus.wersja_schematu"),
                 {}, blad, q) ||
        !q.next())
        return -1;
    return q.value(0).toInt();
}

// Brings the schema up to doWersji one step at a time and never down. With version 2 on the server
// and doWersji 5, rounds 1 and 2 change nothing and rounds 3, 4 and 5 run their steps. A value
// outside the known range is brought to its nearest end, so 0 still runs the first step.
bool Inicjuj(QSqlDatabase& baza, QString& blad, int doWersji) {
    doWersji = std::clamp(doWersji, 1, NajnowszaWersja);
    for (int krok = 1; krok <= doWersji; ++krok) {
        // A transaction for each step: when step 4 fails, steps 1 to 3 stay committed and the next
        // run carries on from step 4.
        Transakcja t(baza);
        if (!t.jest(blad))
            return false;
        // Two owners stepping the schema at once take turns.
        if (!Wykonaj(baza, QStringLiteral("SET LOCAL client_min_messages = warning"), blad) ||
            !Wykonaj(baza, QStringLiteral("SELECT pg_advisory_xact_lock(2026122901)"), blad) ||
            !Wykonaj(baza,
                     QStringLiteral("CREATE SCHEMA IF NOT EXISTS mirovalplus; "
                                    "CREATE TABLE IF NOT EXISTS mirovalplus.wersja_schematu ("
                                    "wersja integer PRIMARY KEY, "
                                    "kiedy timestamptz NOT NULL DEFAULT now())"),
                     blad))
            return false;
        // Read only after the advisory lock is held. The lock lasts until the transaction ends, so
        // whoever waited for it now sees the steps the other has committed; a version read earlier
        // could make a step run twice.
        const int jest = WersjaSchematu(baza, blad);
        if (jest < 0)
            return false;
        // A newer program has been at this schema and may have changed it in ways the steps here
        // know nothing about, so nothing is touched.
        if (jest > NajnowszaWersja) {
            blad = QStringLiteral("Schemat na serwerze ma wersję %1, nowszą niż ta, którą zna ten "
                                  "program (%2); użyj nowszego programu.")
                       .arg(jest)
                       .arg(NajnowszaWersja);
            return false;
        }
        // This step is already in place. Nothing needs keeping from this round, so it goes on
        // without zatwierdz.
        if (jest >= krok)
            continue;
        // The step and the row that records it share one transaction, so the version on the server
        // can't differ from the tables it describes.
        if (!Kroki[krok - 1](baza, blad) ||
            !Wykonaj(baza,
                     QStringLiteral("INSERT INTO mirovalplus.wersja_schematu (wersja) VALUES (?)"),
                     {krok}, blad))
            return false;
        if (!t.zatwierdz(blad))
            return false;
    }
    return true;
}

// Adding a class that is already there changes nothing and still gives true, so the command can be
// repeated.
bool DodajKlase(QSqlDatabase& baza, const QString& szkola, const QString& klasa, QString& blad) {
    // The names are judged after trimming, as the table's own CHECK refuses only an empty text and
    // would accept a few spaces.
    if (klasa.trimmed().isEmpty() || szkola.trimmed().isEmpty()) {
        blad = QStringLiteral("Nazwa klasy i szkoły nie może być pusta.");
        return false;
    }
    return Wykonaj(baza,
                   QStringLiteral("INSERT INTO mirovalplus.klasy (szkola, klasa) VALUES (?, ?) "
                                  "ON CONFLICT DO NOTHING"),
                   {szkola.trimmed(), klasa.trimmed()}, blad);
}

// With a school given, the class only has to exist there. Without one, every school visible to
// this user that has a class of this name is read, and JednaSzkola settles the result from those
// rows.
bool SzkolaKlasy(QSqlDatabase& baza, const QString& szkola, const QString& klasa, QString& wynik,
                 QString& blad) {
    if (!szkola.isEmpty()) {
        // Set before the check, so wynik holds the given school even when the result is false; use
        // it only after true.
        wynik = szkola;
        return SprawdzKlase(baza, szkola, klasa, blad);
    }
    QSqlQuery q;
    if (!Wykonaj(
            baza,
            QStringLiteral("SELECT szkola FROM mirovalplus.klasy WHERE klasa = ? ORDER BY szkola"),
            {klasa}, blad, q))
        return false;
    return JednaSzkola(q, klasa, wynik, blad);
}

// One sign and up to 62 more make 63, PostgreSQL's limit for a name; all are ASCII, so signs and
// bytes are the same number. A longer name would be cut by the server and no longer match what is
// stored in rola. A hyphen can't come first, and names beginning with pg_ are reserved by
// PostgreSQL.
bool PoprawnyLogin(const QString& login) {
    static const QRegularExpression wzor(QStringLiteral("^[a-z0-9_][a-z0-9_-]{0,62}$"));
    return wzor.match(login).hasMatch() && !login.startsWith(QLatin1String("pg_"));
}

QString NoweHaslo() {
    // Letters and digits only: the password file and a teacher's dialog take
    // them as they stand. 24 of 62 signs are about 143 bits.
    static const QString znaki =
        QStringLiteral("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789abcdefghij");
    constexpr int Znakow = 57;
    QString haslo;
    for (int i = 0; i < 24; ++i)
        haslo += znaki.at(int(QRandomGenerator::system()->bounded(Znakow)));
    return haslo;
}

// One line in PostgreSQL's password file format: host, port, database, login and password, parted
// by colons.
QString LiniaPlikuHasel(const QString& host, const QString& port, const QString& baza,
                        const QString& login, const QString& haslo) {
    const auto pole = [](QString s) {
        // Backslashes are doubled before colons are escaped; the other way round, the backslash
        // put before a colon would be doubled too. The text a:b\c becomes a\:b\\c.
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        s.replace(QLatin1Char(':'), QLatin1String("\\:"));
        return s;
    };
    return QStringList{pole(host), pole(port), pole(baza), pole(login), pole(haslo)}.join(
        QLatin1Char(':'));
}

namespace {

// Makes or finds the login and gives it the class in one transaction. CREATE ROLE can be rolled
// back in PostgreSQL, so a failure at the last insert does not leave a login without a class.
// grupa and tabela are fixed texts from the two callers below; tabela goes straight into the SQL,
// since a table's name can't be bound, and must never come from a user.
bool DodajKonto(QSqlDatabase& baza, const QString& login, const QString& haslo, const char* grupa,
                const char* tabela, const QString& szkola, const QString& klasa, bool& nowy,
                QString& blad) {
    if (!PoprawnyLogin(login)) {
        blad = QStringLiteral("Login „%1” może mieć tylko małe litery bez ogonków, cyfry, _ i -, "
                              "najwyżej 63 znaki.")
                   .arg(login);
        return false;
    }
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    QSqlQuery q;
    // The class is checked first, so a mistyped name gives a clear message before any login is
    // made. An empty password is bound as NULL, which utworz_konto takes as "leave the password"
    // for an existing login.
    if (!SprawdzKlase(baza, szkola, klasa, blad) ||
        !Wykonaj(baza, QStringLiteral("SELECT mirovalplus.utworz_konto(?, ?, ?)"),
                 {login,
                  haslo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(haslo),
                  QString::fromLatin1(grupa)},
                 blad, q) ||
        !q.next())
        return false;
    // Set before the commit, so nowy means something only when the whole call gives true.
    nowy = q.value(0).toBool();
    // Giving a class to a login that already has it is no error; a teacher gets a second class by
    // the same call with another class name.
    if (!Wykonaj(baza,
                 QStringLiteral("INSERT INTO mirovalplus.%1 (szkola, klasa, rola) VALUES (?, ?, ?) "
                                "ON CONFLICT DO NOTHING")
                     .arg(QLatin1String(tabela)),
                 {szkola, klasa, login}, blad))
        return false;
    if (!t.zatwierdz(blad))
        return false;
    return true;
}

} // namespace

bool DodajNauczyciela(QSqlDatabase& baza, const QString& login, const QString& haslo,
                      const QString& szkola, const QString& klasa, bool& nowy, QString& blad) {
    // An existing teacher keeps her password: the new one is used only for a
    // new login.
    bool jest = false;
    {
        // The query lives in a block of its own, so its result is released before DodajKonto
        // begins a transaction on the same connection.
        QSqlQuery q;
        if (!Wykonaj(baza, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {login},
                     blad, q))
            return false;
        jest = q.next();
    }
    // A login that exists but is not a teacher's is not sorted out here: utworz_konto raises an
    // error for it, and nothing is stored.
    return DodajKonto(baza, login, jest ? QString() : haslo, "mirovalplus_nauczyciel",
                      "nauczyciele", szkola, klasa, nowy, blad);
}

bool DodajKomputer(QSqlDatabase& baza, const QString& login, const QString& haslo,
                   const QString& szkola, const QString& klasa, QString& blad) {
    // Unlike a teacher, a computer that already has a login gets the password given here, so
    // adding it again renews the password. Whether the login was new is not passed on to the
    // caller.
    bool nowy = false;
    return DodajKonto(baza, login, haslo, "mirovalplus_komputer", "komputery", szkola, klasa, nowy,
                      blad);
}

// Adds a child or, when the class already has the name, replaces the symbol, also with an empty
// one. It opens no transaction of its own, so ImportujDzieci can call it for many children inside
// one.
bool DodajDziecko(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                  const QString& imie, const QString& symbol, QString& blad) {
    const QString nazwa = NazwaDziecka(imie);
    if (nazwa.isEmpty()) {
        blad = QStringLiteral("Imię dziecka nie może być puste.");
        return false;
    }
    // The second part runs only if the class was found, so blad keeps the message of the first
    // failure.
    return SprawdzKlase(baza, szkola, klasa, blad) &&
           Wykonaj(baza,
                   QStringLiteral("INSERT INTO mirovalplus.dzieci (szkola, klasa, imie, symbol) "
                                  "VALUES (?, ?, ?, ?) ON CONFLICT (szkola, klasa, imie) "
                                  "DO UPDATE SET symbol = EXCLUDED.symbol"),
                   {szkola, klasa, nazwa, NieNull(symbol.trimmed())}, blad);
}

bool ImportujDzieci(QSqlDatabase& baza, const QString& szkola, const QString& klasa,
                    QIODevice& plik, int& ile, QString& blad) {
    ile = 0;
    struct Wiersz {
        QString imie, symbol;
    };
    QList<Wiersz> wiersze;
    // A class list is a few dozen lines; a bound keeps a wrong file from
    // filling the memory.
    constexpr qint64 NajwiecejBajtow = 4 * 1024 * 1024;
    // Asking for one byte over the limit tells a file of exactly 4194304 bytes, which is accepted,
    // from a longer one, without reading the rest.
    const QByteArray tresc = plik.read(NajwiecejBajtow + 1);
    if (tresc.size() > NajwiecejBajtow) {
        blad = QStringLiteral("Plik z listą dzieci jest za duży (więcej niż 4 MB).");
        return false;
    }
    QString tekst = QString::fromUtf8(tresc);
    // A byte order mark left at the start would become part of the first field. trimmed() does not
    // remove it, so the heading would not be recognised or the first child's name would be stored
    // with an invisible sign.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < linie.size(); ++n) {
        QString linia = linie.at(n);
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        // Blank lines are passed over but still counted in n, so the numbers in the messages are
        // those an editor shows.
        if (linia.trimmed().isEmpty())
            continue;
        QStringList pola;
        if (!PolaLinii(linia, pola)) {
            blad = QStringLiteral("W wierszu %1 pliku cudzysłów nie jest zamknięty.").arg(n + 1);
            return false;
        }
        const QString imie = NazwaDziecka(pola.value(0));
        // Only the very first line can be a heading, known by its first field, with or without the
        // Polish letter and in any case. NazwaDziecka has already joined a separate ogonek to its
        // letter, so both ways of writing it compare equal.
        if (n == 0 && (imie.compare(QStringLiteral("imię"), Qt::CaseInsensitive) == 0 ||
                       imie.compare(QStringLiteral("imie"), Qt::CaseInsensitive) == 0))
            continue;
        if (imie.isEmpty()) {
            blad = QStringLiteral("W wierszu %1 pliku brak imienia.").arg(n + 1);
            return false;
        }
        // value(1) gives an empty text when the line has only a name, where at(1) would go past
        // the end. Fields after the second are ignored.
        wiersze.append({imie, pola.value(1).trimmed()});
    }
    Transakcja t(baza);
    if (!t.jest(blad))
        return false;
    // The first failure leaves the function before zatwierdz, with the message from DodajDziecko
    // in blad.
    for (const Wiersz& w : wiersze)
        if (!DodajDziecko(baza, szkola, klasa, w.imie, w.symbol, blad))
            return false;
    if (!t.zatwierdz(blad))
        return false;
    ile = int(wiersze.size());
    return true;
}

} // namespace klasa
