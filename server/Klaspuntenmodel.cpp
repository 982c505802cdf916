#include "Klaspuntenmodel.h"

#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Klaspuntenmodel {

void InstallTriggers(sqlite3* handle)
{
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
    char* error = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        Qumoutils::RaiseServerError(QStringLiteral("De triggers van de puntenmodellen van klassen kunnen niet "
                                                   "aangemaakt worden: %s"),
                                    {text});
    }
}

void InstallPostgres(QSqlDatabase& db)
{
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
}

} // namespace Klaspuntenmodel
