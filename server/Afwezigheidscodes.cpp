/*
 * Enforces the rule on official absence codes with database triggers. On SQLite each connection
 * gets temporary triggers that call a registered function, so InstallFunction must have run on
 * that connection before a trigger fires. On PostgreSQL one trigger function in the database
 * decides by a session setting. Both take their condition from ProtectedChange, and
 * PostgresRefusal turns the PostgreSQL error state into the message that the SQLite triggers pass
 * along directly.
 */
#include "Afwezigheidscodes.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Afwezigheidscodes {

namespace {

// The refusals carry states of their own, so the server tells them from
// other errors without reading the database's words.
const QString DeleteState = QStringLiteral("QU003");
// PostgreSQL wants five digits or capitals for an ERRCODE. Each refusal has its own state, so
// PostgresRefusal can choose the matching message.
const QString ChangeState = QStringLiteral("QU004");

// Which changes of an official code are refused (NEW and OLD as in a trigger).
const char* const ProtectedChange =
    "NEW.AC_RECORDTYPE IS DISTINCT FROM OLD.AC_RECORDTYPE\n"
    "  OR NEW.AC_CODE IS DISTINCT FROM OLD.AC_CODE OR NEW.AC_ZEROZU IS DISTINCT FROM OLD.AC_ZEROZU\n"
    "  OR NEW.AC_DISCIMUS IS DISTINCT FROM OLD.AC_DISCIMUS OR NEW.AC_KALENDER IS DISTINCT FROM OLD.AC_KALENDER\n"
    "  OR NEW.AC_LEERLING IS DISTINCT FROM OLD.AC_LEERLING\n"
    "  OR NEW.AC_VERIFICATIEREGISTER IS DISTINCT FROM OLD.AC_VERIFICATIEREGISTER\n"
    "  OR NEW.AC_INSTELLING_FK IS DISTINCT FROM OLD.AC_INSTELLING_FK";

} // namespace

// The one argument is the message, so both triggers share this function. They call it whoever
// writes; telling a user's write from the server's is left to the function.
void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_afwezigheidscode_weiger", 1, SQLITE_UTF8, nullptr, &Editguard::RefuseUsersWrite, nullptr,
                               nullptr, nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    // IS NOT is SQLite's comparison that treats NULL as a value: a Zerozu code going from NULL to
    // 5 counts as a change, where <> would give NULL and the trigger would not fire. The messages
    // land between single quotes, so an apostrophe in them would end the SQL string early.
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_ac_officieel_d BEFORE DELETE ON ABSENTIECODE\n"
                       "WHEN OLD.AC_RECORDTYPE = 'O'\n"
                       "BEGIN SELECT qumo_afwezigheidscode_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ac_officieel_u BEFORE UPDATE ON ABSENTIECODE\n"
                       "WHEN OLD.AC_RECORDTYPE = 'O' AND (%3)\n"
                       "BEGIN SELECT qumo_afwezigheidscode_weiger('%2'); END;\n")
            .arg(QString::fromUtf8(DeleteRefused), QString::fromUtf8(ChangeRefused),
                 QString::fromLatin1(ProtectedChange).replace(QLatin1String("IS DISTINCT FROM"), QLatin1String("IS NOT")));
    Editguard::ExecTriggerScript(handle, sql,
                                 QStringLiteral("De controle van de officiële afwezigheidscodes kan niet "
                                                "ingesteld worden: %s"));
}

void InstallPostgres(QSqlDatabase& db)
{
    // With true as second argument, current_setting gives NULL for a setting that does not exist;
    // that is distinct from '1', so the write counts as the server's and passes. A delete has to
    // return OLD, since NEW is null there and a BEFORE trigger that returns null skips the row
    // silently.
    const QString sql =
        QStringLiteral("CREATE OR REPLACE FUNCTION qumo_ac_officieel() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
                       "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN\n"
                       "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
                       "  END IF;\n"
                       "  IF TG_OP = 'DELETE' THEN\n"
                       "    RAISE EXCEPTION 'qumo_ac_officieel: verwijderen geweigerd' USING ERRCODE = '%1';\n"
                       "  END IF;\n"
                       "  RAISE EXCEPTION 'qumo_ac_officieel: wijziging geweigerd' USING ERRCODE = '%2';\n"
                       "END $t$;\n"
                       "CREATE OR REPLACE TRIGGER qumo_ac_officieel_d BEFORE DELETE ON ABSENTIECODE FOR EACH ROW\n"
                       "WHEN (OLD.AC_RECORDTYPE = 'O') EXECUTE FUNCTION qumo_ac_officieel();\n"
                       "CREATE OR REPLACE TRIGGER qumo_ac_officieel_u BEFORE UPDATE ON ABSENTIECODE FOR EACH ROW\n"
                       "WHEN (OLD.AC_RECORDTYPE = 'O' AND (%3)) EXECUTE FUNCTION qumo_ac_officieel();\n")
            .arg(DeleteState, ChangeState, QString::fromLatin1(ProtectedChange));
    QSqlQuery q(db);
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de officiële afwezigheidscodes kan niet "
                                                   "ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

// Goes by the state alone; the text in RAISE EXCEPTION can change without effect here.
QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == DeleteState)
        return QString::fromUtf8(DeleteRefused);
    if (error.nativeErrorCode() == ChangeState)
        return QString::fromUtf8(ChangeRefused);
    return {};
}

} // namespace Afwezigheidscodes
