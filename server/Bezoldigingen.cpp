/*
 * Guards paid remunerations with triggers that look at the row as it was before the write. Filling
 * in PB_BETAALDOP for the first time therefore passes, and later updates or deletes are checked.
 * On SQLite the triggers call Refuse, which asks Editguard who is writing; on PostgreSQL the
 * trigger function reads two session settings and raises RefusalState, which PostgresRefusal
 * recognises.
 */
#include "Bezoldigingen.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Bezoldigingen {

namespace {

// The refusal carries a state of its own, so the server tells it from other
// errors without reading the database's words.
const QString RefusalState = QStringLiteral("QU740");

// qumo_bezoldiging_weiger(): an error for a user who is no administrator,
// NULL for an administrator's and the server's own writes.
void Refuse(sqlite3_context* context, int, sqlite3_value**)
{
    // Set before the check, so the early return leaves a plain NULL and the statement goes on.
    sqlite3_result_null(context);
    if (!Editguard::InScope() || Editguard::InAdministratorScope())
        return;
    Editguard::RefuseStatement(context, QString::fromUtf8(BetaaldGeweigerd));
}

} // namespace

void InstallFunction(sqlite3* handle)
{
    // The 0 is the number of arguments and must match the empty call in the triggers; the message
    // is fixed in Refuse.
    sqlite3_create_function_v2(handle, "qumo_bezoldiging_weiger", 0, SQLITE_UTF8, nullptr, &Refuse, nullptr, nullptr,
                               nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    // No column is singled out: once the date is filled, an update of any field calls the
    // function, even one that writes the same value.
    static const char* const sql =
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pb_betaald_u BEFORE UPDATE ON PERSONEELBEZOLDIGING\n"
        "WHEN OLD.PB_BETAALDOP IS NOT NULL\n"
        "BEGIN SELECT qumo_bezoldiging_weiger(); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pb_betaald_d BEFORE DELETE ON PERSONEELBEZOLDIGING\n"
        "WHEN OLD.PB_BETAALDOP IS NOT NULL\n"
        "BEGIN SELECT qumo_bezoldiging_weiger(); END;\n";
    Editguard::ExecTriggerScript(handle, QString::fromUtf8(sql),
                                 QStringLiteral("De controle op betaalde bezoldigingen kan niet ingesteld worden: %s"));
}

void InstallPostgres(QSqlDatabase& db)
{
    // A setting that does not exist reads as NULL. For qumo.gebruiker that means no user, so the
    // write passes; for qumo.beheerder it means no administrator, so a user's write is refused.
    // Only '1' in the second lets a user through.
    const QString sql =
        QStringLiteral("CREATE OR REPLACE FUNCTION qumo_pb_betaald() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
                       "  IF OLD.PB_BETAALDOP IS NOT NULL\n"
                       "     AND current_setting('qumo.gebruiker', true) IS NOT DISTINCT FROM '1'\n"
                       "     AND current_setting('qumo.beheerder', true) IS DISTINCT FROM '1' THEN\n"
                       "    RAISE EXCEPTION 'qumo_pb_betaald: geweigerd' USING ERRCODE = '%1';\n"
                       "  END IF;\n"
                       "  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\n"
                       "  RETURN NEW;\n"
                       "END $t$;\n"
                       "CREATE OR REPLACE TRIGGER qumo_pb_betaald BEFORE UPDATE OR DELETE ON PERSONEELBEZOLDIGING "
                       "FOR EACH ROW EXECUTE FUNCTION qumo_pb_betaald();\n")
            .arg(RefusalState);
    QSqlQuery q(db);
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QStringLiteral("De controle op betaalde bezoldigingen kan niet ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == RefusalState)
        return QString::fromUtf8(BetaaldGeweigerd);
    return {};
}

} // namespace Bezoldigingen
