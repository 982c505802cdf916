/*
 * Brings the generator tables, functions, view and trigger of a database into place and hands out
 * the statement that draws from them. Install sends one script that can run repeatedly: its moving
 * step only acts while GENERATORS is an ordinary table, and the script ends by making that name a
 * view. The view's trigger and the moving step both make a generator through qumo_generator_make,
 * which records it in GENERATORREEKS; NextValueStatement looks it up there, so Install must have
 * run first.
 */
#include "Pggenerators.h"

#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace Pggenerators {

namespace {

// The functions first (every start: a newer program brings its own), then
// the table's rows moved to sequences once, then the view over them.
const char* const InstallSql = R"SQL(
CREATE TABLE IF NOT EXISTS GENERATORREEKS (
    GEN_ID BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    GEN_NAAM VARCHAR(63) COLLATE NOCASE NOT NULL UNIQUE,
    GEN_REEKS VARCHAR(63) NOT NULL DEFAULT ''
);

CREATE OR REPLACE FUNCTION qumo_generator_make(naam TEXT, waarde BIGINT) RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    nummer BIGINT;
    reeks TEXT;
BEGIN
    IF naam IS NULL OR waarde IS NULL THEN
        RAISE not_null_violation USING MESSAGE = 'GENERATORS: GEN_NAAM en GEN_WAARDE mogen niet leeg zijn';
    END IF;
    INSERT INTO GENERATORREEKS (GEN_NAAM) VALUES (naam) RETURNING GEN_ID INTO nummer;
    reeks := 'qumo_generator_' || nummer;
    UPDATE GENERATORREEKS SET GEN_REEKS = reeks WHERE GEN_ID = nummer;
    EXECUTE format('CREATE SEQUENCE %I AS BIGINT MINVALUE %s NO MAXVALUE', reeks, -9223372036854775808);
    -- The value is the last one handed out: the next is one higher.
    PERFORM setval(reeks, waarde, true);
END
$$;

CREATE OR REPLACE FUNCTION qumo_generator_value(reeks TEXT) RETURNS BIGINT
LANGUAGE sql VOLATILE AS $$ SELECT pg_sequence_last_value(CAST(reeks AS regclass)) $$;

CREATE OR REPLACE FUNCTION qumo_generators_write() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    reeks TEXT;
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM qumo_generator_make(NEW.GEN_NAAM, NEW.GEN_WAARDE);
        RETURN NEW;
    END IF;
    SELECT GEN_REEKS INTO reeks FROM GENERATORREEKS WHERE GEN_NAAM = OLD.GEN_NAAM;
    IF TG_OP = 'DELETE' THEN
        DELETE FROM GENERATORREEKS WHERE GEN_REEKS = reeks;
        EXECUTE format('DROP SEQUENCE %I', reeks);
        RETURN OLD;
    END IF;
    IF NEW.GEN_NAAM IS NULL OR NEW.GEN_WAARDE IS NULL THEN
        RAISE not_null_violation USING MESSAGE = 'GENERATORS: GEN_NAAM en GEN_WAARDE mogen niet leeg zijn';
    END IF;
    -- Also a change of case only (the names compare without case).
    UPDATE GENERATORREEKS SET GEN_NAAM = NEW.GEN_NAAM WHERE GEN_REEKS = reeks;
    IF NEW.GEN_WAARDE IS DISTINCT FROM OLD.GEN_WAARDE THEN
        PERFORM setval(reeks, NEW.GEN_WAARDE, true);
    END IF;
    RETURN NEW;
END
$$;

DO $$
DECLARE
    r RECORD;
BEGIN
    IF EXISTS (SELECT 1 FROM pg_class WHERE oid = to_regclass('generators') AND relkind = 'r') THEN
        FOR r IN SELECT GEN_NAAM, GEN_WAARDE FROM GENERATORS ORDER BY GEN_NAAM LOOP
            PERFORM qumo_generator_make(r.GEN_NAAM, r.GEN_WAARDE);
        END LOOP;
        DROP TABLE GENERATORS;
    END IF;
END
$$;

CREATE OR REPLACE VIEW GENERATORS AS
    SELECT GEN_NAAM, qumo_generator_value(GEN_REEKS) AS GEN_WAARDE FROM GENERATORREEKS;
ALTER VIEW GENERATORS ALTER COLUMN GEN_WAARDE SET DEFAULT 0;
CREATE OR REPLACE TRIGGER generators_write INSTEAD OF INSERT OR UPDATE OR DELETE ON GENERATORS
    FOR EACH ROW EXECUTE FUNCTION qumo_generators_write();
)SQL";

} // namespace

void Install(QSqlDatabase& db)
{
    // The script drops the old GENERATORS table after copying its rows. PostgreSQL undoes schema
    // changes on a rollback too, so a failure later in the script brings the table back. Commit
    // and rollback below run only when this call succeeded.
    const bool own = db.transaction();
    QSqlQuery q(db);
    // A text of several statements can fail past its first one without the
    // driver saying so; the transaction then refuses the probe.
    if (!q.exec(QString::fromUtf8(InstallSql)) || !q.exec(QStringLiteral("SELECT 1"))) {
        // Read before q is replaced, since a fresh query carries no error.
        const QString reason = q.lastError().databaseText();
        // Letting go of the query releases its result before the rollback.
        q = QSqlQuery();
        if (own)
            db.rollback();
        Qumoutils::RaiseServerError(QStringLiteral("De generatoren kunnen niet ingesteld worden: %s"), {reason});
    }
    // The probe's result is released in the same way before the commit.
    q = QSqlQuery();
    // A failed commit also raises; its reason comes from db, as q is empty by now.
    if (own && !db.commit())
        Qumoutils::RaiseServerError(QStringLiteral("De generatoren kunnen niet ingesteld worden: %s"),
                                    {db.lastError().databaseText()});
}

QString NextValueStatement()
{
    // The row gives the sequence's name as text, such as qumo_generator_7, and the cast to
    // regclass turns it into the sequence nextval needs. A generator moved with GEN_WAARDE 41 had
    // setval(..., 41, true), so its first draw gives 42. The column's NOCASE collation makes the
    // name match in any case.
    return QStringLiteral("SELECT nextval(CAST(GEN_REEKS AS regclass)) FROM GENERATORREEKS WHERE GEN_NAAM = ?");
}

} // namespace Pggenerators
