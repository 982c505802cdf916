/*
 * Keeps one rule on the rows of IRCAPACITEIT in both database engines, by triggers that test the
 * same SQL condition before a row is inserted or updated. In SQLite the trigger calls a registered
 * function that refuses the statement; in PostgreSQL it raises an error with its own state code,
 * which PostgresRefusal turns back into the same message.
 */
#include "Inschrijvingsregisterregels.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Inschrijvingsregisterregels {

namespace {

// PostgreSQL wants five digits or upper-case letters here. The trigger raises this code and
// PostgresRefusal compares with it, so both must use this constant.
const QString ContingentState = QStringLiteral("QU951");

// The trigger's WHEN has already tested the row, so being called at all means a refusal.
void Refuse(sqlite3_context* context, int, sqlite3_value**)
{
    Editguard::RefuseStatement(context, ContingentTeveelZittenden());
}

const char* const Failure = "De controle op de capaciteiten van het inschrijvingsregister kan niet ingesteld worden: %s";

// The condition on a capacity row (NEW): split places with staying pupils
// of both contingents, one contingent over its places and the other under.
const char* const Teveel =
    "NEW.IRC_AANTALINDICATOR > 0 AND NEW.IRC_AANTALZITTENDINDICATOR IS NOT NULL AND (\n"
    "  (NEW.IRC_AANTALZITTENDINDICATOR > NEW.IRC_AANTALINDICATOR\n"
    "   AND NEW.IRC_AANTALZITTEND - NEW.IRC_AANTALZITTENDINDICATOR < NEW.IRC_AANTAL - NEW.IRC_AANTALINDICATOR)\n"
    "  OR (NEW.IRC_AANTALZITTEND - NEW.IRC_AANTALZITTENDINDICATOR > NEW.IRC_AANTAL - NEW.IRC_AANTALINDICATOR\n"
    "   AND NEW.IRC_AANTALZITTENDINDICATOR < NEW.IRC_AANTALINDICATOR))";

} // namespace

QString ContingentTeveelZittenden()
{
    return QStringLiteral("Een capaciteit van een contingent mag maar meer zittende leerlingen bevatten\r\n"
                          "dan de capaciteit voor het contingent als\r\n"
                          "het andere contingent ook evenveel of meer zittende leerlingen heeft dan zijn capaciteit.");
}

// The name and the zero arguments must match the call in the triggers; without the function, a
// write to the table fails on a connection that has them.
void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_ircapaciteit_weiger", 0, SQLITE_UTF8, nullptr, &Refuse, nullptr,
                               nullptr, nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    // With 20 places of which 5 indicator, and 18 staying pupils of which 6 indicator, 6 > 5 and
    // 12 < 15, so the row is refused. With 21 staying pupils the other side is 15 against 15, not
    // under, and the row passes. The single arg call fills both %1 markers.
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_irc_contingent_i BEFORE INSERT ON IRCAPACITEIT\n"
                       "WHEN %1\n"
                       "BEGIN SELECT qumo_ircapaciteit_weiger(); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_irc_contingent_u BEFORE UPDATE ON IRCAPACITEIT\n"
                       "WHEN %1\n"
                       "BEGIN SELECT qumo_ircapaciteit_weiger(); END;\n")
            .arg(QString::fromLatin1(Teveel));
    Editguard::ExecTriggerScript(handle, sql, QString::fromLatin1(Failure));
}

void InstallPostgres(QSqlDatabase& db)
{
    // The function comes first because the trigger refers to it. RETURN NEW lets the row through;
    // a null result would silently skip the write.
    const QString sql =
        QStringLiteral("CREATE OR REPLACE FUNCTION qumo_irc_contingent() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
                       "  IF %1 THEN\n"
                       "    RAISE EXCEPTION 'qumo_irc_contingent' USING ERRCODE = '%2';\n"
                       "  END IF;\n"
                       "  RETURN NEW;\n"
                       "END $t$;\n"
                       "CREATE OR REPLACE TRIGGER qumo_irc_contingent BEFORE INSERT OR UPDATE ON IRCAPACITEIT\n"
                       "FOR EACH ROW EXECUTE FUNCTION qumo_irc_contingent();\n")
            .arg(QString::fromLatin1(Teveel), ContingentState);
    QSqlQuery q(db);
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QString::fromLatin1(Failure), {q.lastError().databaseText()});
}

// Expects the error of the failed write; for any other state code the result is empty.
QString PostgresRefusal(const QSqlError& error)
{
    return error.nativeErrorCode() == ContingentState ? ContingentTeveelZittenden() : QString();
}

} // namespace Inschrijvingsregisterregels
