#include "Uurverdelingfiche.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Uurverdelingfiche {

namespace {

// The refusal carries a state of its own, so the server tells it from other
// errors without reading the database's words.
const QString RefusalState = QStringLiteral("QU145");

// Another active fiche of the new row's institution and school year (NEW as
// in a trigger).
const char* const AndereActieveFiche =
    "(NEW.UF_FLAGS & 2) <> 0 AND EXISTS (SELECT 1 FROM UURVERDELINGFICHE F\n"
    "  WHERE F.UF_INSTELLING_FK = NEW.UF_INSTELLING_FK AND F.UF_SCHOOLJAAR_FK = NEW.UF_SCHOOLJAAR_FK\n"
    "    AND (F.UF_FLAGS & 2) <> 0 AND F.UF_ID <> NEW.UF_ID)";

// qumo_uurverdelingfiche_weiger(): always an error; a user's write also
// hands the message to the session, so that the user reads it as it is.
void Refuse(sqlite3_context* context, int, sqlite3_value**)
{
    const QString message = QString::fromUtf8(TweedeActieveFiche);
    Editguard::RefuseStatement(context, message);
}

} // namespace

void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_uurverdelingfiche_weiger", 0, SQLITE_UTF8, nullptr, &Refuse, nullptr,
                               nullptr, nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    const QString sql = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_uf_actief_i BEFORE INSERT ON UURVERDELINGFICHE\n"
                                       "WHEN %1\n"
                                       "BEGIN SELECT qumo_uurverdelingfiche_weiger(); END;\n"
                                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_uf_actief_u BEFORE UPDATE ON UURVERDELINGFICHE\n"
                                       "WHEN %1\n"
                                       "BEGIN SELECT qumo_uurverdelingfiche_weiger(); END;\n")
                            .arg(QString::fromLatin1(AndereActieveFiche));
    Editguard::ExecTriggerScript(handle, sql,
                                 QStringLiteral("De controle op de actieve uurverdelingsfiches kan niet "
                                                "ingesteld worden: %s"));
}

void InstallPostgres(QSqlDatabase& db)
{
    // The table is locked for the check, so two transactions that each
    // store an active fiche cannot both miss the other's.
    const QString sql =
        QStringLiteral("CREATE OR REPLACE FUNCTION qumo_uf_actief() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
                       "  IF (NEW.UF_FLAGS & 2) = 0 THEN RETURN NEW; END IF;\n"
                       "  LOCK TABLE UURVERDELINGFICHE IN SHARE ROW EXCLUSIVE MODE;\n"
                       "  IF EXISTS (SELECT 1 FROM UURVERDELINGFICHE F\n"
                       "      WHERE F.UF_INSTELLING_FK = NEW.UF_INSTELLING_FK AND F.UF_SCHOOLJAAR_FK = NEW.UF_SCHOOLJAAR_FK\n"
                       "        AND (F.UF_FLAGS & 2) <> 0 AND F.UF_ID <> NEW.UF_ID) THEN\n"
                       "    RAISE EXCEPTION 'qumo_uf_actief: tweede actieve fiche' USING ERRCODE = '%1';\n"
                       "  END IF;\n"
                       "  RETURN NEW;\n"
                       "END $t$;\n"
                       "CREATE OR REPLACE TRIGGER qumo_uf_actief BEFORE INSERT OR UPDATE ON UURVERDELINGFICHE FOR EACH ROW\n"
                       "EXECUTE FUNCTION qumo_uf_actief();\n")
            .arg(RefusalState);
    QSqlQuery q(db);
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QStringLiteral("De controle op de actieve uurverdelingsfiches kan niet "
                                                   "ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == RefusalState)
        return QString::fromUtf8(TweedeActieveFiche);
    return {};
}

} // namespace Uurverdelingfiche
