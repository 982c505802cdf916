/*
 * Ties a class's titulars and grades to its points model through triggers, so any write that
 * reaches the tables obeys. SQLite gets temporary triggers per connection and a C function that
 * refuses; PostgreSQL gets stored triggers whose refusals come back as error states. InUse and
 * ModelsChanged hold the conditions both databases share. On SQLite, InstallFunction must have run
 * on a connection before a points model is deleted or updated there; on PostgreSQL,
 * PostgresRefusal turns the error of a failed write into its message.
 */
#include "Klaspuntenmodel.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Klaspuntenmodel {

namespace {

// The refusals carry states of their own, so the server tells them from
// other errors without reading the database's words.
const QString DeleteState = QStringLiteral("QU005");
const QString ChangeState = QStringLiteral("QU006");

// Names OLD only, so the same text serves both the delete and the update trigger.
const char* const InUse = "EXISTS (SELECT 1 FROM KLAS WHERE KL_PUNTENMODEL_FK = OLD.MU_ID)";
// Spelled for PostgreSQL; the SQLite script swaps in IS NOT. Both compare NULL as a value: with <>
// a change from NULL to 3 would yield NULL and pass unchecked.
const char* const ModelsChanged =
    "NEW.MU_VAKKENMODEL_FK IS DISTINCT FROM OLD.MU_VAKKENMODEL_FK"
    " OR NEW.MU_PERIODEMODEL_FK IS DISTINCT FROM OLD.MU_PERIODEMODEL_FK";

void InstallInUseTriggers(sqlite3* handle)
{
    // One arg call fills all four markers, so text already inserted is not searched for markers
    // again. %1 and %2 land between single quotes: an apostrophe in either message would end the
    // SQL literal and break the script. Other columns of a used model can still be updated.
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_puntenmodel_d BEFORE DELETE ON PUNTENMODEL\n"
                       "WHEN %3\n"
                       "BEGIN SELECT qumo_puntenmodel_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_puntenmodel_u BEFORE UPDATE ON PUNTENMODEL\n"
                       "WHEN (%4) AND %3\n"
                       "BEGIN SELECT qumo_puntenmodel_weiger('%2'); END;\n")
            .arg(QString::fromUtf8(DeleteRefused), QString::fromUtf8(ChangeRefused), QString::fromLatin1(InUse),
                 QString::fromLatin1(ModelsChanged).replace(QLatin1String("IS DISTINCT FROM"), QLatin1String("IS NOT")));
    Editguard::ExecTriggerScript(handle, sql,
                                 QStringLiteral("De controle van de gebruikte puntenmodellen kan niet "
                                                "ingesteld worden: %s"));
}

} // namespace

void InstallFunction(sqlite3* handle)
{
    // Takes one argument, the message itself. SQLite looks the function up when it prepares a
    // statement that fires the trigger, so without it a delete on PUNTENMODEL could not even be
    // prepared.
    sqlite3_create_function_v2(handle, "qumo_puntenmodel_weiger", 1, SQLITE_UTF8, nullptr, &Editguard::RefuseUsersWrite, nullptr,
                               nullptr, nullptr);
}

// UPDATE OF fires as soon as a statement names the column, even with an unchanged value, hence the
// WHEN: 5 to 7 and 5 to NULL clear the class's rows; 5 to 5, NULL to 7 and 0 to 7 do not.
void InstallTriggers(sqlite3* handle)
{
    InstallInUseTriggers(handle);
    // A model given where there was none takes nothing away; any other
    // change (emptied or replaced) does.
    static const char* const sql =
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_kl_puntenmodel_u AFTER UPDATE OF KL_PUNTENMODEL_FK ON KLAS\n"
        "WHEN OLD.KL_PUNTENMODEL_FK IS NOT NULL AND OLD.KL_PUNTENMODEL_FK <> 0\n"
        "  AND NEW.KL_PUNTENMODEL_FK IS NOT OLD.KL_PUNTENMODEL_FK\n"
        "BEGIN\n"
        "  DELETE FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = NEW.KL_ID;\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_KLAS_FK = NEW.KL_ID;\n"
        "END;\n"
        // The grades of a subject part go with it, also when its subject,
        // block or subject model goes; those of a period model with the
        // model, in the classes whose points model uses it.
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_vakonderdeel_d BEFORE DELETE ON VAKONDERDEEL\n"
        "BEGIN\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_VAKONDERDEEL_FK = OLD.MN_ID;\n"
        "END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_periodemodel_d BEFORE DELETE ON PERIODEMODEL\n"
        "BEGIN\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_KLAS_FK IN (SELECT KL_ID FROM KLAS JOIN PUNTENMODEL ON MU_ID = "
        "KL_PUNTENMODEL_FK WHERE MU_PERIODEMODEL_FK = OLD.MP_ID);\n"
        "END;\n";
    Editguard::ExecTriggerScript(handle, QString::fromUtf8(sql),
                                 QStringLiteral("De triggers van de puntenmodellen van klassen kunnen niet "
                                                "aangemaakt worden: %s"));
}

void InstallPostgres(QSqlDatabase& db)
{
    // A function must exist before the trigger that names it. The AFTER trigger may return NULL,
    // as its result is ignored, but the BEFORE DELETE functions must return OLD: NULL there would
    // silently skip the delete.
    static const char* const sql =
        "CREATE OR REPLACE FUNCTION qumo_kl_puntenmodel() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
        "  DELETE FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = NEW.KL_ID;\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_KLAS_FK = NEW.KL_ID;\n"
        "  RETURN NULL; END $t$;\n"
        "CREATE OR REPLACE TRIGGER qumo_kl_puntenmodel_u AFTER UPDATE OF KL_PUNTENMODEL_FK ON KLAS FOR EACH ROW\n"
        "WHEN (OLD.KL_PUNTENMODEL_FK IS NOT NULL AND OLD.KL_PUNTENMODEL_FK <> 0\n"
        "      AND NEW.KL_PUNTENMODEL_FK IS DISTINCT FROM OLD.KL_PUNTENMODEL_FK)\n"
        "EXECUTE FUNCTION qumo_kl_puntenmodel();\n"
        "CREATE OR REPLACE FUNCTION qumo_vakonderdeel_d() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_VAKONDERDEEL_FK = OLD.MN_ID;\n"
        "  RETURN OLD; END $t$;\n"
        "CREATE OR REPLACE TRIGGER qumo_vakonderdeel_d BEFORE DELETE ON VAKONDERDEEL FOR EACH ROW\n"
        "EXECUTE FUNCTION qumo_vakonderdeel_d();\n"
        "CREATE OR REPLACE FUNCTION qumo_periodemodel_d() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
        "  DELETE FROM LEERLINGPUNT WHERE LP_KLAS_FK IN (SELECT KL_ID FROM KLAS JOIN PUNTENMODEL ON MU_ID = "
        "KL_PUNTENMODEL_FK WHERE MU_PERIODEMODEL_FK = OLD.MP_ID);\n"
        "  RETURN OLD; END $t$;\n"
        "CREATE OR REPLACE TRIGGER qumo_periodemodel_d BEFORE DELETE ON PERIODEMODEL FOR EACH ROW\n"
        "EXECUTE FUNCTION qumo_periodemodel_d();\n";
    QSqlQuery q(db);
    if (!q.exec(QString::fromUtf8(sql)))
        Qumoutils::RaiseServerError(QStringLiteral("De triggers van de puntenmodellen van klassen kunnen niet "
                                                   "aangemaakt worden: %s"),
                                    {q.lastError().databaseText()});
    // A session that never set qumo.gebruiker reads NULL, which is distinct from '1', so its write
    // passes. The search in KLAS sits in the function because PostgreSQL allows no subquery in a
    // trigger's WHEN. A write that passes returns OLD for a delete and NEW for an update; OLD on
    // an update would undo the change.
    const QString inUse =
        QStringLiteral("CREATE OR REPLACE FUNCTION qumo_puntenmodel_gebruikt() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
                       "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' OR NOT %3 THEN\n"
                       "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
                       "  END IF;\n"
                       "  IF TG_OP = 'DELETE' THEN\n"
                       "    RAISE EXCEPTION 'qumo_puntenmodel: verwijderen geweigerd' USING ERRCODE = '%1';\n"
                       "  END IF;\n"
                       "  RAISE EXCEPTION 'qumo_puntenmodel: wijziging geweigerd' USING ERRCODE = '%2';\n"
                       "END $t$;\n"
                       "CREATE OR REPLACE TRIGGER qumo_puntenmodel_d BEFORE DELETE ON PUNTENMODEL FOR EACH ROW\n"
                       "EXECUTE FUNCTION qumo_puntenmodel_gebruikt();\n"
                       "CREATE OR REPLACE TRIGGER qumo_puntenmodel_u BEFORE UPDATE ON PUNTENMODEL FOR EACH ROW\n"
                       "WHEN (%4) EXECUTE FUNCTION qumo_puntenmodel_gebruikt();\n")
            .arg(DeleteState, ChangeState, QString::fromLatin1(InUse), QString::fromLatin1(ModelsChanged));
    if (!q.exec(inUse))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de gebruikte puntenmodellen kan niet "
                                                   "ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

QString PostgresRefusal(const QSqlError& error)
{
    // The PostgreSQL driver reports the SQLSTATE here: QU005 gives the delete message, while
    // 23503, a foreign key violation, gives an empty string.
    if (error.nativeErrorCode() == DeleteState)
        return QString::fromUtf8(DeleteRefused);
    if (error.nativeErrorCode() == ChangeState)
        return QString::fromUtf8(ChangeRefused);
    return {};
}

} // namespace Klaspuntenmodel
