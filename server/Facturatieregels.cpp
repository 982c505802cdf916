#include "Facturatieregels.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Facturatieregels {

namespace {

// Each refusal has a state of its own, so the server tells them from other
// errors without reading the database's words.
const QString DossierState = QStringLiteral("QU091");
const QString HoofdgroepState = QStringLiteral("QU092");
const QString DeeldossierState = QStringLiteral("QU093");

// qumo_facturatie_weiger(text): an error with the text for a user's write,
// NULL for the server's own.
void Refuse(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    sqlite3_result_null(context);
    if (argc != 1 || !Editguard::InScope())
        return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString message = QString::fromUtf8(text ? text : "");
    Editguard::SetRefusal(message);
    sqlite3_result_error(context, message.toUtf8().constData(), -1);
}

} // namespace

void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_facturatie_weiger", 1, SQLITE_UTF8, nullptr, &Refuse, nullptr, nullptr,
                               nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_ds_i BEFORE INSERT ON FACTDOSSIER\n"
                       "BEGIN SELECT qumo_facturatie_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ds_d BEFORE DELETE ON FACTDOSSIER\n"
                       "BEGIN SELECT qumo_facturatie_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_mg_d BEFORE DELETE ON HOOFDGROEP\n"
                       "WHEN OLD.MG_ID = 0 BEGIN SELECT qumo_facturatie_weiger('%2'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_dsa_d BEFORE DELETE ON FACTDEELDOSSIER\n"
                       "WHEN OLD.DSA_ID = 0 BEGIN SELECT qumo_facturatie_weiger('%3'); END;\n")
            .arg(QString::fromUtf8(DossierRefused), QString::fromUtf8(HoofdgroepRefused),
                 QString::fromUtf8(DeeldossierRefused));
    Editguard::ExecTriggerScript(handle, sql,
                                 QStringLiteral("De controle van de facturatievoorkeuren kan niet ingesteld worden: %s"));
}

void InstallPostgres(QSqlDatabase& db)
{
    const QString sql =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_facturatie() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN\n"
            "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "  END IF;\n"
            "  IF TG_TABLE_NAME = 'factdossier' THEN\n"
            "    RAISE EXCEPTION 'qumo_facturatie: dossier' USING ERRCODE = '%1';\n"
            "  ELSIF TG_TABLE_NAME = 'hoofdgroep' THEN\n"
            "    RAISE EXCEPTION 'qumo_facturatie: hoofdgroep 0' USING ERRCODE = '%2';\n"
            "  END IF;\n"
            "  RAISE EXCEPTION 'qumo_facturatie: deeldossier 0' USING ERRCODE = '%3';\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_ds_id BEFORE INSERT OR DELETE ON FACTDOSSIER FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_facturatie();\n"
            "CREATE OR REPLACE TRIGGER qumo_mg_d BEFORE DELETE ON HOOFDGROEP FOR EACH ROW\n"
            "WHEN (OLD.MG_ID = 0) EXECUTE FUNCTION qumo_facturatie();\n"
            "CREATE OR REPLACE TRIGGER qumo_dsa_d BEFORE DELETE ON FACTDEELDOSSIER FOR EACH ROW\n"
            "WHEN (OLD.DSA_ID = 0) EXECUTE FUNCTION qumo_facturatie();\n")
            .arg(DossierState, HoofdgroepState, DeeldossierState);
    QSqlQuery q(db);
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de facturatievoorkeuren kan niet ingesteld "
                                                   "worden: %s"),
                                    {q.lastError().databaseText()});
}

QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == DossierState)
        return QString::fromUtf8(DossierRefused);
    if (error.nativeErrorCode() == HoofdgroepState)
        return QString::fromUtf8(HoofdgroepRefused);
    if (error.nativeErrorCode() == DeeldossierState)
        return QString::fromUtf8(DeeldossierRefused);
    return {};
}

} // namespace Facturatieregels
