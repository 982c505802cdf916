/*
 * Keeps a sort key and a sound code beside the first and last names of pupils and staff, computed
 * inside the database so that any write updates them. On SQLite two C functions wrap Namekeys and
 * temporary triggers call them; PostgreSQL has its own versions of both routines, which must give
 * the same results as Namekeys. Table texts are templates filled by ForTable. The functions must
 * exist before the triggers fire or the fill runs.
 */
#include "Namecolumns.h"

#include "comn/Qumoutils.h"
#include "rtl/Namekeys.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <sqlite3.h>

namespace Namecolumns {

namespace {

// The text is asked for before the size: sqlite3_value_text may convert the value to UTF-8, and
// sqlite3_value_bytes then gives the length of that result. Callers have already handled NULL.
QString TextArgument(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// NULL stays NULL, as STRICT does in the PostgreSQL version, so a missing name differs from one
// whose key is empty.
void SortNaam(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray key = Namekeys::SortKey(TextArgument(argv[0])).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; key is destroyed when this function
    // returns.
    sqlite3_result_text(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

void SoundEx(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, Namekeys::SoundEx(TextArgument(argv[0])));
}

// The text for one table: %t its name, %P its column prefix (%p in lower
// case), %k its key.
QString ForTable(QString sql, const QString& table, const QString& prefix, const QString& key = QString())
{
    // The replacements are case-sensitive, so %P and %p stay apart: with prefix LL, qumo_%p_naam
    // becomes qumo_ll_naam and %P_NAAM becomes LL_NAAM.
    sql.replace(QLatin1String("%t"), table);
    sql.replace(QLatin1String("%k"), key);
    sql.replace(QLatin1String("%P"), prefix);
    sql.replace(QLatin1String("%p"), prefix.toLower());
    return sql;
}

// One table's triggers: after an insert, and after an update that leaves a
// column out of step with its name (so the inner update does not repeat).
QString TriggersOf(const QString& table, const QString& prefix, const QString& key)
{
    // SQLite triggers cannot assign to NEW, so the row is stored first and then updated by its
    // key. The derived columns are watched too, so a write that sets a key by hand is corrected.
    // IS NOT treats two NULLs as equal, which ends the chain for a person without a first name.
    QString sql = QStringLiteral(
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_%p_naam_i AFTER INSERT ON %t\n"
        "BEGIN %u END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_%p_naam_u AFTER UPDATE OF %P_NAAM, %P_VOORNAAM, %P_NAAMSORT,\n"
        "    %P_VOORNAAMSORT, %P_SOUNDEXNAAM, %P_SOUNDEXVOORNAAM ON %t\n"
        "WHEN NEW.%P_NAAMSORT IS NOT qumo_sortnaam(NEW.%P_NAAM)\n"
        "  OR NEW.%P_VOORNAAMSORT IS NOT qumo_sortnaam(NEW.%P_VOORNAAM)\n"
        "  OR NEW.%P_SOUNDEXNAAM IS NOT qumo_soundex(NEW.%P_NAAM)\n"
        "  OR NEW.%P_SOUNDEXVOORNAAM IS NOT qumo_soundex(NEW.%P_VOORNAAM)\n"
        "BEGIN %u END;\n");
    const QString update = QStringLiteral(
        "UPDATE %t SET %P_NAAMSORT = qumo_sortnaam(NEW.%P_NAAM), %P_VOORNAAMSORT = qumo_sortnaam(NEW.%P_VOORNAAM), "
        "%P_SOUNDEXNAAM = qumo_soundex(NEW.%P_NAAM), %P_SOUNDEXVOORNAAM = qumo_soundex(NEW.%P_VOORNAAM) "
        "WHERE %k = NEW.%k;");
    // Must come before ForTable, because the inserted update holds markers of its own that still
    // have to be filled.
    sql.replace(QLatin1String("%u"), update);
    return ForTable(sql, table, prefix, key);
}

// Only the sound code is tested, since it is never NULL for a name that is present. A filled row
// no longer matches, so the fill can be repeated; keys that are present but outdated are left
// alone.
QString FillOf(const QString& table, const QString& prefix)
{
    QString sql = QStringLiteral(
        "UPDATE %t SET %P_NAAMSORT = qumo_sortnaam(%P_NAAM), %P_VOORNAAMSORT = qumo_sortnaam(%P_VOORNAAM), "
        "%P_SOUNDEXNAAM = qumo_soundex(%P_NAAM), %P_SOUNDEXVOORNAAM = qumo_soundex(%P_VOORNAAM) "
        "WHERE (%P_NAAM IS NOT NULL AND %P_SOUNDEXNAAM IS NULL) "
        "OR (%P_VOORNAAM IS NOT NULL AND %P_SOUNDEXVOORNAAM IS NULL);\n");
    return ForTable(sql, table, prefix);
}

void Run(sqlite3* handle, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        // The text is copied and freed before raising, as nothing after the raise would run.
        sqlite3_free(error);
        Qumoutils::RaiseServerError(QStringLiteral("De zoeksleutels van de namen kunnen niet bijgehouden worden: %s"),
                                    {message});
    }
}

} // namespace

void InstallFunctions(sqlite3* handle)
{
    // The deterministic flag promises SQLite the same result for the same name, so it may reuse a
    // result within a statement.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(handle, "qumo_sortnaam", 1, flags, nullptr, &SortNaam, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "qumo_soundex", 1, flags, nullptr, &SoundEx, nullptr, nullptr, nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    Run(handle, TriggersOf(QStringLiteral("LEERLING"), QStringLiteral("LL"), QStringLiteral("LL_ID"))
                    + TriggersOf(QStringLiteral("PERSONEEL"), QStringLiteral("PS"), QStringLiteral("PS_ID")));
}

void FillMissing(sqlite3* handle)
{
    Run(handle, FillOf(QStringLiteral("LEERLING"), QStringLiteral("LL"))
                    + FillOf(QStringLiteral("PERSONEEL"), QStringLiteral("PS")));
}


// --- PostgreSQL: the same two routines in PL/pgSQL, and triggers that set
// the columns before a row is stored. Case is folded by ICU, as Qt folds
// it, whatever the database's locale.

namespace {

// The sound code packs the first letter and up to three digits into 0 to 65535. A digit equal to
// the previous one is skipped; a vowel resets that, H and W do not. Peeters gives P, 3, 6, 2: ((15
// * 26 + 3) * 7 + 6) * 7 + 2 = 19301. The double modulo keeps a first character below A positive:
// "1" gives -20384, stored as 45152. In the sort key, characters outside a to z after translation
// are dropped, so "D'Hondt" becomes "dhondt".
const char* const PostgresFunctions = R"SQL(
CREATE OR REPLACE FUNCTION qumo_sortnaam(naam TEXT) RETURNS TEXT LANGUAGE sql IMMUTABLE STRICT AS $f$
SELECT regexp_replace(translate(lower(naam COLLATE "und-x-icu"), 'àáâäçèéêëìíîïñòóôöùúûü',
                                'aaaaceeeeiiiinoooouuuu') COLLATE "C", '[^a-z]', '', 'g')
$f$;
CREATE OR REPLACE FUNCTION qumo_soundexcijfer(c TEXT) RETURNS INTEGER LANGUAGE sql IMMUTABLE STRICT AS $f$
SELECT CASE WHEN u IN ('B', 'F', 'P', 'V') THEN 1
            WHEN u IN ('C', 'G', 'J', 'K', 'Q', 'S', 'X', 'Z') THEN 2
            WHEN u IN ('D', 'T') THEN 3 WHEN u = 'L' THEN 4 WHEN u IN ('M', 'N') THEN 5 WHEN u = 'R' THEN 6
            ELSE 0 END
FROM (SELECT left(upper(c COLLATE "und-x-icu"), 1) COLLATE "C" AS u) k
$f$;
CREATE OR REPLACE FUNCTION qumo_soundex(naam TEXT) RETURNS INTEGER LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
DECLARE
    eerste BIGINT;
    cijfers INTEGER[] := ARRAY[0, 0, 0];
    aantal INTEGER := 0;
    vorige INTEGER;
    cijfer INTEGER;
    c TEXT;
BEGIN
    IF naam = '' THEN
        RETURN 0;
    END IF;
    -- A character beyond 16 bits counts by its first UTF-16 unit.
    eerste := ascii(left(upper(left(naam, 1) COLLATE "und-x-icu"), 1));
    IF eerste > 65535 THEN
        eerste := 55296 + ((eerste - 65536) >> 10);
    END IF;
    vorige := qumo_soundexcijfer(left(naam, 1));
    FOR i IN 2 .. length(naam) LOOP
        EXIT WHEN aantal >= 3;
        c := substr(naam, i, 1);
        CONTINUE WHEN left(upper(c COLLATE "und-x-icu"), 1) IN ('H', 'W');
        cijfer := qumo_soundexcijfer(c);
        IF cijfer > 0 AND cijfer <> vorige THEN
            aantal := aantal + 1;
            cijfers[aantal] := cijfer;
        END IF;
        vorige := cijfer;
    END LOOP;
    RETURN (((((eerste - 65) * 26 + cijfers[1]) * 7 + cijfers[2]) * 7 + cijfers[3]) % 65536 + 65536) % 65536;
END
$f$;
)SQL";

QString PostgresTriggerOf(const QString& table, const QString& prefix)
{
    // A BEFORE trigger can set NEW directly, so no second update follows and no WHEN is needed.
    // Each table has its own function because the column names differ.
    QString sql = QStringLiteral(
        "CREATE OR REPLACE FUNCTION qumo_%p_naam() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
        "NEW.%P_NAAMSORT := qumo_sortnaam(NEW.%P_NAAM); NEW.%P_VOORNAAMSORT := qumo_sortnaam(NEW.%P_VOORNAAM);\n"
        "NEW.%P_SOUNDEXNAAM := qumo_soundex(NEW.%P_NAAM); NEW.%P_SOUNDEXVOORNAAM := qumo_soundex(NEW.%P_VOORNAAM);\n"
        "RETURN NEW; END $t$;\n"
        "CREATE OR REPLACE TRIGGER qumo_%p_naam BEFORE INSERT OR UPDATE ON %t FOR EACH ROW EXECUTE FUNCTION qumo_%p_naam();\n");
    return ForTable(sql, table, prefix);
}

} // namespace

void InstallPostgres(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // The order matters: functions, then triggers, then the fill that calls them. The chain stops
    // at the first failure, so lastError belongs to the step that failed.
    if (!q.exec(QString::fromUtf8(PostgresFunctions))
        || !q.exec(PostgresTriggerOf(QStringLiteral("LEERLING"), QStringLiteral("LL"))
                   + PostgresTriggerOf(QStringLiteral("PERSONEEL"), QStringLiteral("PS")))
        || !q.exec(FillOf(QStringLiteral("LEERLING"), QStringLiteral("LL")) + FillOf(QStringLiteral("PERSONEEL"), QStringLiteral("PS"))))
        Qumoutils::RaiseServerError(QStringLiteral("De zoeksleutels van de namen kunnen niet bijgehouden worden: %s"),
                                    {q.lastError().databaseText()});
}

} // namespace Namecolumns
