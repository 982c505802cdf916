/*
 * Enforces five numbered rules on simulations, their schools, lines and remarks, and on lesson
 * groups, by triggers that run before the write. On SQLite a trigger passes the rule's number to a
 * C function, which looks up the message and fails the statement. On PostgreSQL the trigger raises
 * an error state, QU241 to QU245 for rules 1 to 5, and PostgresRefusal brings it back to the same
 * number and message. A new or changed rule therefore needs both scripts, a state and a case in
 * Message. The SQLite function has to be registered on the connection before the guarded tables
 * are written.
 */
#include "Lesverdelingregels.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Lesverdelingregels {

namespace {

// Each refusal carries a state of its own, so the server tells it from
// other errors without reading the database's words.
const QString AgendaState = QStringLiteral("QU241");
// A state is five digits or capital letters, as PostgreSQL requires of an SQLSTATE. The last digit
// follows the rule number used in Message, so QU242 belongs to rule 2.
const QString VerwijderState = QStringLiteral("QU242");
const QString SchoolState = QStringLiteral("QU243");
const QString VergrendeldState = QStringLiteral("QU244");
const QString LesgroepState = QStringLiteral("QU245");

// The one place where a rule number becomes text, for both databases. Rule 3, the owning school,
// has no case of its own and comes out of the default, as would any unknown number, so a new rule
// without a case would show the text about the school.
QString Message(int rule)
{
    switch (rule) {
    case 1:
        return InAgendaZonderActief();
    case 2:
        return QString::fromUtf8(ActiefVerwijderen);
    case 4:
        return QString::fromUtf8(VergrendeldWijzigen);
    case 5:
        return QString::fromUtf8(LesgroepInGebruik);
    default:
        return QString::fromUtf8(EigenSchoolVerwijderen);
    }
}

// qumo_lesverdeling_weiger(rule): always an error; a user's write also
// hands the message to the session, so that the user reads it as it is.
void Refuse(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // Without an argument the rule becomes 0 and the default message is used; the function is
    // registered for exactly one argument, so SQLite itself already rejects another count.
    const QString message = Message(argc > 0 ? sqlite3_value_int(argv[0]) : 0);
    Editguard::RefuseStatement(context, message);
}

// Shared by both installers; the %s is the place for the database's own error text.
const char* const Failure = "De controle op de lesverdelingen kan niet ingesteld worden: %s";

} // namespace

QString InAgendaZonderActief()
{
    return QStringLiteral("Als \"in agenda\" aan staat moet \"Actief\" ook aan staan.");
}

// The triggers name this function in their bodies, and SQLite resolves it when it prepares a
// statement that fires one. A connection that has the triggers but not the function could no
// longer delete a simulation or write its lines.
void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_lesverdeling_weiger", 1, SQLITE_UTF8, nullptr, &Refuse, nullptr, nullptr,
                               nullptr);
}

// IF NOT EXISTS makes a second call on the same connection harmless: the triggers already there
// stay. Being temporary they vanish with the connection, so each connection that writes needs its
// own call.
void InstallTriggers(sqlite3* handle)
{
    // The update triggers on lines and remarks look at both the old and the new parent: moving a
    // line from locked simulation 4 to open simulation 9 is refused, and so is the reverse.
    // Remarks reach their simulation through the line they belong to. An update of LESVERDELING
    // itself meets only the agenda rule, so the lock can be lifted there. The owning school's row
    // is held only while the simulation exists; once that is gone the lookup finds nothing. A
    // group counts as used only by lines of type 3, since other types may carry the same number.
    const QString sql = QStringLiteral(
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lt_agenda_i BEFORE INSERT ON LESVERDELING\n"
        "WHEN NEW.LT_INAGENDA = '+' AND NEW.LT_ACTIEF <> '+'\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(1); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lt_agenda_u BEFORE UPDATE ON LESVERDELING\n"
        "WHEN NEW.LT_INAGENDA = '+' AND NEW.LT_ACTIEF <> '+'\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(1); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lt_verwijder BEFORE DELETE ON LESVERDELING\n"
        "WHEN OLD.LT_ACTIEF = '+' OR OLD.LT_VERSLEUTELD = '+'\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(2); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lvs_eigen BEFORE DELETE ON LESVERDELINGSCHOOL\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = OLD.LVS_LESVERDELING_FK\n"
        "  AND LT_INSTELLING_FK = OLD.LVS_INSTELLING_FK)\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(3); END;\n"
        // The lines and remarks of a locked simulation stay as they are.
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ltd_vergrendeld_i BEFORE INSERT ON LESVERDELINGDETAIL\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = NEW.LTD_LESVERDELING_FK AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ltd_vergrendeld_u BEFORE UPDATE ON LESVERDELINGDETAIL\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID IN (NEW.LTD_LESVERDELING_FK, OLD.LTD_LESVERDELING_FK)\n"
        "  AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ltd_vergrendeld_d BEFORE DELETE ON LESVERDELINGDETAIL\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = OLD.LTD_LESVERDELING_FK AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lvm_vergrendeld_i BEFORE INSERT ON LESVERDELINGOPMERKING\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK\n"
        "  WHERE LTD_ID = NEW.LVM_LESVERDELINGDETAIL_FK AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lvm_vergrendeld_u BEFORE UPDATE ON LESVERDELINGOPMERKING\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK\n"
        "  WHERE LTD_ID IN (NEW.LVM_LESVERDELINGDETAIL_FK, OLD.LVM_LESVERDELINGDETAIL_FK) AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lvm_vergrendeld_d BEFORE DELETE ON LESVERDELINGOPMERKING\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK\n"
        "  WHERE LTD_ID = OLD.LVM_LESVERDELINGDETAIL_FK AND LT_VERSLEUTELD = '+')\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(4); END;\n"
        "CREATE TEMP TRIGGER IF NOT EXISTS qumo_lg_gebruikt BEFORE DELETE ON LESGROEP\n"
        "WHEN EXISTS (SELECT 1 FROM LESVERDELINGDETAIL WHERE LTD_GROEPTYPE = 3 AND LTD_GROEP_FK = OLD.LG_ID)\n"
        "BEGIN SELECT qumo_lesverdeling_weiger(5); END;\n");
    Editguard::ExecTriggerScript(handle, sql, QString::fromLatin1(Failure));
}

void InstallPostgres(QSqlDatabase& db)
{
    // One function per table serves several operations and tells them apart by TG_OP: NEW is
    // examined for inserts and updates, OLD for updates and deletes, so an update is checked on
    // both sides. A delete has to return OLD, because NEW is null then and a null result from a
    // BEFORE trigger cancels the write without an error. The markers are filled by number, not by
    // position: %2 stands before %1 in the text yet still receives VerwijderState, and %4 is
    // filled in twice, for lines and for remarks.
    const QString sql =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_lt_regels() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF TG_OP = 'DELETE' THEN\n"
            "    IF OLD.LT_ACTIEF = '+' OR OLD.LT_VERSLEUTELD = '+' THEN\n"
            "      RAISE EXCEPTION 'qumo_lt_regels: actief' USING ERRCODE = '%2';\n"
            "    END IF;\n"
            "    RETURN OLD;\n"
            "  END IF;\n"
            "  IF NEW.LT_INAGENDA = '+' AND NEW.LT_ACTIEF <> '+' THEN\n"
            "    RAISE EXCEPTION 'qumo_lt_regels: agenda' USING ERRCODE = '%1';\n"
            "  END IF;\n"
            "  RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_lt_regels BEFORE INSERT OR UPDATE OR DELETE ON LESVERDELING FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_lt_regels();\n"
            "CREATE OR REPLACE FUNCTION qumo_lvs_eigen() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = OLD.LVS_LESVERDELING_FK\n"
            "      AND LT_INSTELLING_FK = OLD.LVS_INSTELLING_FK) THEN\n"
            "    RAISE EXCEPTION 'qumo_lvs_eigen: eigen school' USING ERRCODE = '%3';\n"
            "  END IF;\n"
            "  RETURN OLD;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_lvs_eigen BEFORE DELETE ON LESVERDELINGSCHOOL FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_lvs_eigen();\n"
            "CREATE OR REPLACE FUNCTION qumo_ltd_vergrendeld() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF (TG_OP <> 'DELETE' AND EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = NEW.LTD_LESVERDELING_FK\n"
            "        AND LT_VERSLEUTELD = '+'))\n"
            "     OR (TG_OP <> 'INSERT' AND EXISTS (SELECT 1 FROM LESVERDELING WHERE LT_ID = OLD.LTD_LESVERDELING_FK\n"
            "        AND LT_VERSLEUTELD = '+')) THEN\n"
            "    RAISE EXCEPTION 'qumo_ltd_vergrendeld' USING ERRCODE = '%4';\n"
            "  END IF;\n"
            "  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\n"
            "  RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_ltd_vergrendeld BEFORE INSERT OR UPDATE OR DELETE ON LESVERDELINGDETAIL\n"
            "FOR EACH ROW EXECUTE FUNCTION qumo_ltd_vergrendeld();\n"
            "CREATE OR REPLACE FUNCTION qumo_lvm_vergrendeld() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF (TG_OP <> 'DELETE' AND EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING\n"
            "        ON LT_ID = LTD_LESVERDELING_FK WHERE LTD_ID = NEW.LVM_LESVERDELINGDETAIL_FK AND LT_VERSLEUTELD = '+'))\n"
            "     OR (TG_OP <> 'INSERT' AND EXISTS (SELECT 1 FROM LESVERDELINGDETAIL JOIN LESVERDELING\n"
            "        ON LT_ID = LTD_LESVERDELING_FK WHERE LTD_ID = OLD.LVM_LESVERDELINGDETAIL_FK AND LT_VERSLEUTELD = '+')) THEN\n"
            "    RAISE EXCEPTION 'qumo_lvm_vergrendeld' USING ERRCODE = '%4';\n"
            "  END IF;\n"
            "  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\n"
            "  RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_lvm_vergrendeld BEFORE INSERT OR UPDATE OR DELETE ON LESVERDELINGOPMERKING\n"
            "FOR EACH ROW EXECUTE FUNCTION qumo_lvm_vergrendeld();\n"
            "CREATE OR REPLACE FUNCTION qumo_lg_gebruikt() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF EXISTS (SELECT 1 FROM LESVERDELINGDETAIL WHERE LTD_GROEPTYPE = 3 AND LTD_GROEP_FK = OLD.LG_ID) THEN\n"
            "    RAISE EXCEPTION 'qumo_lg_gebruikt: in gebruik' USING ERRCODE = '%5';\n"
            "  END IF;\n"
            "  RETURN OLD;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_lg_gebruikt BEFORE DELETE ON LESGROEP FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_lg_gebruikt();\n")
            .arg(AgendaState, VerwijderState, SchoolState, VergrendeldState, LesgroepState);
    QSqlQuery q(db);
    // The whole script goes out as one query. PostgreSQL runs such a batch as a single
    // transaction, so when one statement fails none of the functions or triggers before it is
    // replaced.
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QString::fromLatin1(Failure), {q.lastError().databaseText()});
}

// Goes back from state to rule number and leaves the wording to Message, so a user reads the same
// sentence on both databases: QU244 becomes rule 4, the text about a locked simulation.
QString PostgresRefusal(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    if (state == AgendaState)
        return Message(1);
    if (state == VerwijderState)
        return Message(2);
    if (state == SchoolState)
        return Message(3);
    if (state == VergrendeldState)
        return Message(4);
    if (state == LesgroepState)
        return Message(5);
    // An empty string tells the caller that the error is not one of these refusals, for instance a
    // broken connection or a unique key violation.
    return {};
}

} // namespace Lesverdelingregels
