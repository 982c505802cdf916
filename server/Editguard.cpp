/*
 * Decides inside the database whether a user may change a pupil's or staff member's record:
 * triggers call qumo_bewerkrecht for the row, and an error from it stops the statement. On SQLite
 * that function is CheckEdit, which finds the user through the thread's Current, set by
 * TEditScope. On PostgreSQL it is plpgsql and reads connection settings that TPostgresScope fills
 * from the same state, so that scope must be opened inside a TEditScope. Trigger list, institution
 * queries and Prepare serve both databases. The Dutch refusal is fetched afterwards, with
 * TakeRefusal or PostgresRefusal.
 */
#include "Editguard.h"

#include "Pglink.h"

#include "rtl/Textutils.h"

#include "comn/Qumoutils.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <optional>
#include <utility>

namespace Editguard {

// What one session call has found out so far: the user, and per kind of
// record (pupils 0, staff 1) whether the rule applies and which
// institutions the user may change.
struct TEditScope::TState
{
    int UserID = -1;
    // An administrator skips the institution rule altogether, so for him the arrays below stay
    // unfilled.
    bool Administrator = false;
    // Set by Prepare and not reset, so a change of options or contracts made while the scope is
    // open takes effect only in the next scope. The index of the three arrays is a TKind.
    bool Known[2] = {false, false};
    bool Restricted[2] = {false, false};
    // Has meaning only where Restricted is true; an unrestricted kind leaves it empty, which must
    // not be read as "nothing allowed".
    QSet<int> Allowed[2];
};

namespace {

// The innermost open scope of this thread, null when there is none. CheckEdit runs on the thread
// that steps the statement, so a user's write must run on the thread that opened his scope, or it
// goes unchecked.
thread_local TEditScope::TState* Current = nullptr;
// The Dutch reason of the last refusal on this thread, kept beside the SQLite error so that
// TakeRefusal can tell a refusal from other failures.
thread_local QString Refusal;

// The values are indexes into the arrays of TState and into PostgresSettings, so they must stay 0
// and 1.
enum TKind { kPupil = 0, kStaff = 1 };

// A small statement on the connection the function runs on.
class TStatement
{
public:
    // When the SQL cannot be prepared FStmt stays null and the text is kept in FError. Next then
    // returns false at once, so a caller may loop first and ask Error() once afterwards.
    TStatement(sqlite3* db, const char* sql)
        : FDb(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &FStmt, nullptr) != SQLITE_OK)
            FError = QString::fromUtf8(sqlite3_errmsg(db));
    }
    ~TStatement() { sqlite3_finalize(FStmt); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(FStmt, index, value); }
    void Bind(int index, const QString& value)
    {
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the bytes of utf8 are gone when this
        // function returns, before the statement is stepped.
        sqlite3_bind_text(FStmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // The next row; false at the end or on an error (Error() says which).
    bool Next()
    {
        if (!FStmt)
            return false;
        const int rc = sqlite3_step(FStmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            FError = QString::fromUtf8(sqlite3_errmsg(FDb));
        return false;
    }
    bool IsNull(int column) const { return sqlite3_column_type(FStmt, column) == SQLITE_NULL; }
    int Int(int column) const { return sqlite3_column_int(FStmt, column); }
    QString Text(int column) const
    {
        // SQLite returns a null pointer for a NULL column, which becomes an empty text here.
        // Callers that must tell the two apart ask IsNull first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, column));
        return text ? QString::fromUtf8(text) : QString();
    }
    int Columns() const { return FStmt ? sqlite3_column_count(FStmt) : 0; }
    const QString& Error() const { return FError; }

private:
    sqlite3* FDb;
    sqlite3_stmt* FStmt = nullptr;
    QString FError;
};

// The integers of the first column of a statement with at most two integer
// arguments; nullopt (and the database's text in error) when it failed.
std::optional<QList<int>> Ints(sqlite3* db, const char* sql, std::initializer_list<int> args, QString& error)
{
    TStatement q(db, sql);
    int index = 1;
    for (int arg : args)
        q.Bind(index++, arg);
    QList<int> result;
    while (q.Next()) {
        // NULLs are left out, so a class group whose class has no institution gives an empty list,
        // not an institution 0.
        if (!q.IsNull(0))
            result << q.Int(0);
    }
    // Next ends the loop on an error as well as at the end. The two must stay apart: an empty list
    // means "no institution, free to change", so a failed query reported as empty would let the
    // write through.
    if (!q.Error().isEmpty()) {
        error = q.Error();
        return std::nullopt;
    }
    return result;
}

// The number column of an option row as the client reads it: a whole
// number (decimal, or hexadecimal after "$" or "0x"), anything else -1.
int OptionNumber(const QString& text)
{
    return Sysutils::StrToIntDef(text.trimmed(), -1);
}

// The ids of an id-list text ("3,17,42"); a text that is no id list gives
// none, so that a broken value widens nothing.
QSet<int> IdList(const QString& text)
{
    QSet<int> ids;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString id = part.trimmed();
        // Empty parts are skipped: "3,,42" gives 3 and 42.
        if (id.isEmpty())
            continue;
        bool ok = false;
        const int value = id.toInt(&ok);
        // One bad part throws away the ids already collected: "3,x,42" gives an empty set, not 3
        // and 42.
        if (!ok)
            return {};
        ids.insert(value);
    }
    return ids;
}

// Reads the rows of a statement with "?" placeholders as texts (NULL as
// an empty text); false with the database's message when it fails.
using TReader = std::function<bool(const char* sql, const QVariantList& args, QList<QStringList>& rows, QString& error)>;

// Fills in, once per scope, whether the rule applies to the user for the
// kind of record and which institutions he may change then.
bool Prepare(const TReader& read, TEditScope::TState& state, TKind kind, QString& error)
{
    // Triggers fire per row, so without this a statement that touches 500 rows would read the
    // options and contracts 500 times.
    if (state.Known[kind])
        return true;
    const QString option = kind == kPupil ? QStringLiteral("LLBAES") : QStringLiteral("PSBAES");
    QString filter;
    bool restricted = false;
    QList<QStringList> rows;
    // The last row of the code counts, as when the client reads them.
    if (!read("SELECT P_OMSCHRIJVING, P_EXTRA FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = ? ORDER BY P_ID",
              {option}, rows, error))
        return false;
    // Each row overwrites the one before, so the highest P_ID wins. Without a row the rule does
    // not apply.
    for (const QStringList& row : std::as_const(rows)) {
        // An empty or unreadable P_EXTRA becomes -1, which is not 0, so a broken option turns the
        // rule on rather than off.
        restricted = OptionNumber(row.at(1)) != 0;
        filter = row.at(0).trimmed();
    }
    // P_OMSCHRIJVING may name the user value that holds the id list; when it is empty a fixed name
    // per kind is used.
    if (filter.isEmpty())
        filter = kind == kPupil ? QStringLiteral("LLISID") : QStringLiteral("PSISID");
    QSet<int> allowed;
    if (restricted) {
        QString own;
        QString extra;
        if (!read("SELECT GW_NAAM, GW_WAARDE FROM GEBRUIKERWAARDE WHERE GW_GB_FK = ? AND GW_NAAM IN (?, ?)",
                  {state.UserID, option, filter}, rows, error))
            return false;
        // The query asks for two names in one go and the rows come in no fixed order, so they are
        // told apart by name. The two tests are separate ifs because the option may name itself as
        // the filter; then one row fills both.
        for (const QStringList& row : std::as_const(rows)) {
            if (row.at(0) == option)
                own = row.at(1);
            if (row.at(0) == filter)
                extra = row.at(1);
        }
        // A user's own value "0" lifts the rule for him. A missing value leaves own empty, and the
        // rule stays on.
        if (own == QLatin1String("0")) {
            restricted = false;
        } else {
            // What is allowed is the user's id list plus the institutions where he has a contract
            // himself: a list "3,17" and a contract at 5 give 3, 5 and 17.
            allowed = IdList(extra);
            if (!read("SELECT DV_INSTELLING_FK FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                      "WHERE PS_USER_FK = ? AND DV_INSTELLING_FK IS NOT NULL",
                      {state.UserID}, rows, error))
                return false;
            for (const QStringList& row : std::as_const(rows))
                allowed.insert(row.at(0).toInt());
        }
    }
    // The state is written only after the last read has succeeded. A failure above leaves Known
    // false, so the next call tries again instead of working with half an answer.
    state.Known[kind] = true;
    state.Restricted[kind] = restricted;
    state.Allowed[kind] = allowed;
    return true;
}

// The reader of an SQLite connection.
TReader SqliteReader(sqlite3* db)
{
    // The function keeps the bare handle, so it may not outlive the connection. CheckEdit makes
    // one per call and drops it again.
    return [db](const char* sql, const QVariantList& args, QList<QStringList>& rows, QString& error) {
        rows.clear();
        TStatement q(db, sql);
        int index = 1;
        for (const QVariant& arg : args) {
            // Whole numbers of type int are bound as integers, anything else as text.
            if (arg.metaType().id() == QMetaType::Int)
                q.Bind(index++, arg.toInt());
            else
                q.Bind(index++, arg.toString());
        }
        while (q.Next()) {
            QStringList row;
            for (int i = 0; i < q.Columns(); ++i)
                row << q.Text(i);
            rows << row;
        }
        // Rows read before an error remain in the list, so a caller must look at the result before
        // using them.
        error = q.Error();
        return error.isEmpty();
    };
}

// A pupil belongs to the institutions of the schools where he is enrolled and to those of the
// classes in his career lines; UNION removes doubles. In these five texts the parameter must be
// written as "?1": SQLite then binds repeated uses at once, and PostgresFunction replaces exactly
// that text by its own parameter.
const char* PupilInstitutions =
    "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK IN (SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_LEERLING_FK = ?1) "
    "UNION SELECT KL_INSTELLING_FK FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
    "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE IU_LEERLING_FK = ?1";
// A school can have several institutions, and being allowed one of them is enough to change an
// enrolment there.
const char* SchoolInstitutions = "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = ?1";
const char* GroupInstitution =
    "SELECT KL_INSTELLING_FK FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KG_ID = ?1";
// Used for a career line whose class group gives no institution. An enrolment that does not exist
// makes the inner query NULL, so no rows come back.
const char* EnrolmentInstitutions =
    "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = (SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = ?1)";
const char* StaffInstitutions =
    "SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = ?1 AND DV_INSTELLING_FK IS NOT NULL";

const QString PupilRefused = QStringLiteral("Onvoldoende rechten: deze leerling hoort niet bij een instelling "
                                           "waarvan je de leerlingen mag wijzigen");
const QString AdministratorRefused = QStringLiteral("Onvoldoende rechten: enkel een beheerder mag een plaatsing "
                                                   "van een HVN-loopbaan aanmaken of verwijderen");
const QString StaffRefused = QStringLiteral("Onvoldoende rechten: dit personeelslid hoort niet bij een instelling "
                                           "waarvan je het personeel mag wijzigen");

// The error of the function makes the trigger fail, and with it the statement that fired it.
// SQLite copies the text, so the local bytes may go.
void Refuse(sqlite3_context* context, const QString& message)
{
    Refusal = message;
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// One shared institution is enough: a pupil of 3 and 9 may be changed by a user who is allowed 9
// only.
bool AnyAllowed(const QList<int>& institutions, const QSet<int>& allowed)
{
    for (int id : institutions) {
        if (allowed.contains(id))
            return true;
    }
    return false;
}

// qumo_bewerkrecht(kind, a, b): NULL when the user may change the record,
// an error with the reason otherwise. Kinds: 'LL' pupil a, 'IU' enrolment
// at school a, 'LB' career line in class group a of enrolment b, 'PS' staff
// member a, 'DV' contract of institution a, 'IS' an adult-education record
// (career line, attendance) of institution a (the pupils' rule), 'AD' a
// call that only an administrator may queue when a is not 0.
void CheckEdit(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // NULL is set as the result beforehand, so each plain return below means that the write may go
    // on.
    sqlite3_result_null(context);
    TEditScope::TState* state = Current;
    // Without a scope the write is the server's own and is not checked.
    if (!state || state->Administrator || argc != 3)
        return;
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString kindName = QString::fromLatin1(kindText ? kindText : "");
    // The type is asked before the value is converted, because a conversion can change it. NULL
    // has to be noted apart, since sqlite3_value_int turns it into 0, which is a different case
    // below.
    const bool aNull = sqlite3_value_type(argv[1]) == SQLITE_NULL;
    const int a = sqlite3_value_int(argv[1]);
    const int b = sqlite3_value_int(argv[2]);
    // Placement calls on an HVN line are an administrator's: a is the number
    // of such lines the call concerns.
    if (kindName == QLatin1String("AD")) {
        // Here a is a count, not an id: 2 lines concerned means a refusal, 0 or NULL lets the call
        // be queued. This is decided before Prepare, since it does not depend on institutions.
        if (!aNull && a != 0)
            Refuse(context, AdministratorRefused);
        return;
    }
    // Kinds other than 'PS' and 'DV' fall under the pupils' rule. An unknown kind does too at
    // first, and gets its error in the last branch below when the rule applies.
    const TKind kind = kindName == QLatin1String("PS") || kindName == QLatin1String("DV") ? kStaff : kPupil;
    sqlite3* db = sqlite3_context_db_handle(context);
    QString error;
    // The options are read on the connection that is running the trigger. A failure stops the
    // write, but without setting Refusal, so it is not taken for a missing right.
    if (!Prepare(SqliteReader(db), *state, kind, error)) {
        sqlite3_result_error(context, error.toUtf8().constData(), -1);
        return;
    }
    if (!state->Restricted[kind])
        return;

    // Three results are possible: no value when a query failed, an empty list when the record
    // belongs to no institution, or the institutions found.
    std::optional<QList<int>> institutions;
    if (kindName == QLatin1String("LL")) {
        institutions = Ints(db, PupilInstitutions, {a}, error);
    } else if (kindName == QLatin1String("IU")) {
        // An enrolment without a school gets the empty list without a query, and is free to
        // change.
        institutions = aNull ? QList<int>() : Ints(db, SchoolInstitutions, {a}, error);
    } else if (kindName == QLatin1String("LB")) {
        // The class group decides first. A group in a class of institution 4 gives just 4; with no
        // group, an enrolment at a school with institutions 4 and 5 gives both.
        institutions = aNull ? QList<int>() : Ints(db, GroupInstitution, {a}, error);
        // The first test keeps a failed query from being taken for an empty one, which the
        // fallback would then cover up.
        if (institutions && institutions->isEmpty())
            institutions = Ints(db, EnrolmentInstitutions, {b}, error);
    } else if (kindName == QLatin1String("PS")) {
        institutions = Ints(db, StaffInstitutions, {a}, error);
    } else if (kindName == QLatin1String("DV") || kindName == QLatin1String("IS")) {
        // For these kinds a is the institution itself, already looked up by the trigger where the
        // row does not hold it.
        institutions = aNull ? QList<int>() : QList<int>{a};
    } else {
        sqlite3_result_error(context, "qumo_bewerkrecht: onbekende soort", -1);
        return;
    }
    // Must come before the test for an empty list, as a failed query may not count as a free
    // record.
    if (!institutions) {
        sqlite3_result_error(context, error.toUtf8().constData(), -1);
        return;
    }
    // A record of no institution is free; a pupil's record of the unknown
    // institution 0 too, a staff member's is not.
    if (institutions->isEmpty() || (kind == kPupil && institutions->contains(0)))
        return;
    if (AnyAllowed(*institutions, state->Allowed[kind]))
        return;
    if (kind == kPupil)
        Refuse(context, PupilRefused);
    else
        Refuse(context, StaffRefused);
}

// Each trigger asks the function about the row as it was (before an update
// or delete) and as it will be (an insert, and after an update where the
// record's institution can change with the row).
// One call of the rule: the kind of record and its two arguments
// (OLD.x, NEW.x or NULL).
struct TCheck
{
    const char* Kind;
    // Besides a column or NULL this can be a subquery in brackets, when the institution or person
    // has to be found through another table. The text goes into the SQL as it stands, on both
    // databases, so it must be valid in both dialects.
    const char* A;
    const char* B;
};

// The triggers of the rule, the same on both databases.
struct TTrigger
{
    // Must be unique: it names the trigger, and on PostgreSQL the trigger's function as well.
    const char* Name;
    const char* When; // "BEFORE UPDATE", "AFTER INSERT", ...
    const char* Table;
    // More than one check means that each has to pass: moving an address to another pupil needs
    // the right to both.
    QList<TCheck> Checks;
};

// LEERLING and PERSONEEL have no insert trigger, as a new record has no enrolment or contract yet
// and so belongs to no institution. Tables that merely hang under a person check the old and new
// owner in one BEFORE UPDATE; where the row's own institution or school can change, a second
// trigger ending in "u2" looks after the update. The count in qumo_wc_hvn is 0 for call types
// other than the two it names, so those calls pass.
const QList<TTrigger>& Triggers()
{
    static const QList<TTrigger> triggers{
    {"qumo_ll_u", "BEFORE UPDATE", "LEERLING", {{"LL", "OLD.LL_ID", "NULL"}}},
    {"qumo_ll_d", "BEFORE DELETE", "LEERLING", {{"LL", "OLD.LL_ID", "NULL"}}},
    {"qumo_la_i", "BEFORE INSERT", "LEERLINGADRES", {{"LL", "NEW.LA_LEERLING_FK", "NULL"}}},
    {"qumo_la_u", "BEFORE UPDATE", "LEERLINGADRES", {{"LL", "OLD.LA_LEERLING_FK", "NULL"}, {"LL", "NEW.LA_LEERLING_FK", "NULL"}}},
    {"qumo_la_d", "BEFORE DELETE", "LEERLINGADRES", {{"LL", "OLD.LA_LEERLING_FK", "NULL"}}},
    {"qumo_lle_i", "BEFORE INSERT", "LEERLINGEID", {{"LL", "NEW.LLE_LEERLING_FK", "NULL"}}},
    {"qumo_lle_u", "BEFORE UPDATE", "LEERLINGEID", {{"LL", "OLD.LLE_LEERLING_FK", "NULL"}, {"LL", "NEW.LLE_LEERLING_FK", "NULL"}}},
    {"qumo_lle_d", "BEFORE DELETE", "LEERLINGEID", {{"LL", "OLD.LLE_LEERLING_FK", "NULL"}}},
    {"qumo_lhi_i", "BEFORE INSERT", "LEERLINGHISTORIEK", {{"LL", "NEW.LHI_LEERLING_FK", "NULL"}}},
    {"qumo_lhi_u", "BEFORE UPDATE", "LEERLINGHISTORIEK", {{"LL", "OLD.LHI_LEERLING_FK", "NULL"}, {"LL", "NEW.LHI_LEERLING_FK", "NULL"}}},
    {"qumo_lhi_d", "BEFORE DELETE", "LEERLINGHISTORIEK", {{"LL", "OLD.LHI_LEERLING_FK", "NULL"}}},
    {"qumo_bz_i", "BEFORE INSERT", "LEERLINGBROERZUS", {{"LL", "NEW.BZ_VANLL_FK", "NULL"}}},
    {"qumo_bz_u", "BEFORE UPDATE", "LEERLINGBROERZUS", {{"LL", "OLD.BZ_VANLL_FK", "NULL"}, {"LL", "NEW.BZ_VANLL_FK", "NULL"}}},
    {"qumo_bz_d", "BEFORE DELETE", "LEERLINGBROERZUS", {{"LL", "OLD.BZ_VANLL_FK", "NULL"}}},
    {"qumo_cll_i", "BEFORE INSERT", "LEERLINGCVO", {{"LL", "NEW.CLL_LEERLING_FK", "NULL"}}},
    {"qumo_cll_u", "BEFORE UPDATE", "LEERLINGCVO", {{"LL", "OLD.CLL_LEERLING_FK", "NULL"}, {"LL", "NEW.CLL_LEERLING_FK", "NULL"}}},
    {"qumo_cll_d", "BEFORE DELETE", "LEERLINGCVO", {{"LL", "OLD.CLL_LEERLING_FK", "NULL"}}},
    {"qumo_lx_i", "BEFORE INSERT", "LEERLINGCVOMATRIX", {{"LL", "NEW.LX_LEERLING_FK", "NULL"}}},
    {"qumo_lx_u", "BEFORE UPDATE", "LEERLINGCVOMATRIX", {{"LL", "OLD.LX_LEERLING_FK", "NULL"}, {"LL", "NEW.LX_LEERLING_FK", "NULL"}}},
    {"qumo_lx_d", "BEFORE DELETE", "LEERLINGCVOMATRIX", {{"LL", "OLD.LX_LEERLING_FK", "NULL"}}},
    {"qumo_iu_i", "AFTER INSERT", "INUIT", {{"IU", "NEW.IU_SCHOOL_FK", "NULL"}}},
    {"qumo_iu_u", "BEFORE UPDATE", "INUIT", {{"IU", "OLD.IU_SCHOOL_FK", "NULL"}}},
    {"qumo_iu_u2", "AFTER UPDATE", "INUIT", {{"IU", "NEW.IU_SCHOOL_FK", "NULL"}}},
    {"qumo_iu_d", "BEFORE DELETE", "INUIT", {{"IU", "OLD.IU_SCHOOL_FK", "NULL"}}},
    {"qumo_lb_i", "AFTER INSERT", "LOOPBAAN", {{"LB", "NEW.LB_KLASGROEP_FK", "NEW.LB_INUIT_FK"}}},
    {"qumo_lb_u", "BEFORE UPDATE", "LOOPBAAN", {{"LB", "OLD.LB_KLASGROEP_FK", "OLD.LB_INUIT_FK"}}},
    {"qumo_lb_u2", "AFTER UPDATE", "LOOPBAAN", {{"LB", "NEW.LB_KLASGROEP_FK", "NEW.LB_INUIT_FK"}}},
    {"qumo_lb_d", "BEFORE DELETE", "LOOPBAAN", {{"LB", "OLD.LB_KLASGROEP_FK", "OLD.LB_INUIT_FK"}}},
    {"qumo_vl_i", "AFTER INSERT", "VWOLOOPBAAN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = NEW.VL_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vl_u", "BEFORE UPDATE", "VWOLOOPBAAN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = OLD.VL_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vl_u2", "AFTER UPDATE", "VWOLOOPBAAN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = NEW.VL_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vl_d", "BEFORE DELETE", "VWOLOOPBAAN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = OLD.VL_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vwi_i", "AFTER INSERT", "VWOINSCHRIJVING", {{"IS", "NEW.VWI_INSTELLING_FK", "NULL"}}},
    {"qumo_vwi_u", "BEFORE UPDATE", "VWOINSCHRIJVING", {{"IS", "OLD.VWI_INSTELLING_FK", "NULL"}}},
    {"qumo_vwi_u2", "AFTER UPDATE", "VWOINSCHRIJVING", {{"IS", "NEW.VWI_INSTELLING_FK", "NULL"}}},
    {"qumo_vwi_d", "BEFORE DELETE", "VWOINSCHRIJVING", {{"IS", "OLD.VWI_INSTELLING_FK", "NULL"}}},
    {"qumo_vtb_i", "AFTER INSERT", "VWOTEBETALEN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = NEW.VTB_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vtb_u", "BEFORE UPDATE", "VWOTEBETALEN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = OLD.VTB_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vtb_u2", "AFTER UPDATE", "VWOTEBETALEN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = NEW.VTB_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vtb_d", "BEFORE DELETE", "VWOTEBETALEN", {{"IS", "(SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = OLD.VTB_VWOINSCHRIJVING_FK)", "NULL"}}},
    {"qumo_vwp_i", "AFTER INSERT", "VWOPARTICIPATIE", {{"IS", "(SELECT VWK_INSTELLING_FK FROM VWOLESMOMENT JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK WHERE VWL_ID = NEW.VWP_LES_FK)", "NULL"}}},
    {"qumo_vwp_u", "BEFORE UPDATE", "VWOPARTICIPATIE", {{"IS", "(SELECT VWK_INSTELLING_FK FROM VWOLESMOMENT JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK WHERE VWL_ID = OLD.VWP_LES_FK)", "NULL"}}},
    {"qumo_vwp_u2", "AFTER UPDATE", "VWOPARTICIPATIE", {{"IS", "(SELECT VWK_INSTELLING_FK FROM VWOLESMOMENT JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK WHERE VWL_ID = NEW.VWP_LES_FK)", "NULL"}}},
    {"qumo_vwp_d", "BEFORE DELETE", "VWOPARTICIPATIE", {{"IS", "(SELECT VWK_INSTELLING_FK FROM VWOLESMOMENT JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK WHERE VWL_ID = OLD.VWP_LES_FK)", "NULL"}}},
    {"qumo_vvs_i", "AFTER INSERT", "VWOVRIJSTELLING", {{"IU", "(SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = NEW.VVS_INUIT_FK)", "NULL"}}},
    {"qumo_vvs_u", "BEFORE UPDATE", "VWOVRIJSTELLING", {{"IU", "(SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = OLD.VVS_INUIT_FK)", "NULL"}}},
    {"qumo_vvs_u2", "AFTER UPDATE", "VWOVRIJSTELLING", {{"IU", "(SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = NEW.VVS_INUIT_FK)", "NULL"}}},
    {"qumo_vvs_d", "BEFORE DELETE", "VWOVRIJSTELLING", {{"IU", "(SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = OLD.VVS_INUIT_FK)", "NULL"}}},
    {"qumo_wc_hvn", "BEFORE INSERT", "WEBSERVICECALL", {{"AD", "(SELECT COUNT(*) FROM VWOLOOPBAAN WHERE NEW.WC_CALLTYPE IN (1021, 1023) AND (VL_FLAGS & 32) <> 0 AND (VL_DAVINCIPLAATSINGID = NEW.WC_DISCIMUSID_FK OR EXISTS (SELECT 1 FROM DISCIMUSID WHERE ID_ID = NEW.WC_DISCIMUSID_FK AND ID_TYPE = 1005 AND ID_DATA_FK = VL_ID)))", "NULL"}}},
    {"qumo_ps_u", "BEFORE UPDATE", "PERSONEEL", {{"PS", "OLD.PS_ID", "NULL"}}},
    {"qumo_ps_d", "BEFORE DELETE", "PERSONEEL", {{"PS", "OLD.PS_ID", "NULL"}}},
    {"qumo_pa_i", "BEFORE INSERT", "PERSONEELADRES", {{"PS", "NEW.PA_PERSONEEL_FK", "NULL"}}},
    {"qumo_pa_u", "BEFORE UPDATE", "PERSONEELADRES", {{"PS", "OLD.PA_PERSONEEL_FK", "NULL"}, {"PS", "NEW.PA_PERSONEEL_FK", "NULL"}}},
    {"qumo_pa_d", "BEFORE DELETE", "PERSONEELADRES", {{"PS", "OLD.PA_PERSONEEL_FK", "NULL"}}},
    {"qumo_pm_i", "BEFORE INSERT", "PERSONEELMEMO", {{"PS", "NEW.PM_PERSONEEL_FK", "NULL"}}},
    {"qumo_pm_u", "BEFORE UPDATE", "PERSONEELMEMO", {{"PS", "OLD.PM_PERSONEEL_FK", "NULL"}, {"PS", "NEW.PM_PERSONEEL_FK", "NULL"}}},
    {"qumo_pm_d", "BEFORE DELETE", "PERSONEELMEMO", {{"PS", "OLD.PM_PERSONEEL_FK", "NULL"}}},
    {"qumo_pg_i", "BEFORE INSERT", "PERSONEELGEZIN", {{"PS", "NEW.PG_PERSONEEL_FK", "NULL"}}},
    {"qumo_pg_u", "BEFORE UPDATE", "PERSONEELGEZIN", {{"PS", "OLD.PG_PERSONEEL_FK", "NULL"}, {"PS", "NEW.PG_PERSONEEL_FK", "NULL"}}},
    {"qumo_pg_d", "BEFORE DELETE", "PERSONEELGEZIN", {{"PS", "OLD.PG_PERSONEEL_FK", "NULL"}}},
    {"qumo_dp_i", "BEFORE INSERT", "DIPLOMA", {{"PS", "NEW.DP_PERSONEEL_FK", "NULL"}}},
    {"qumo_dp_u", "BEFORE UPDATE", "DIPLOMA", {{"PS", "OLD.DP_PERSONEEL_FK", "NULL"}, {"PS", "NEW.DP_PERSONEEL_FK", "NULL"}}},
    {"qumo_dp_d", "BEFORE DELETE", "DIPLOMA", {{"PS", "OLD.DP_PERSONEEL_FK", "NULL"}}},
    {"qumo_pc_i", "BEFORE INSERT", "PERSONEELCUMUL", {{"PS", "NEW.PC_PERSONEEL_FK", "NULL"}}},
    {"qumo_pc_u", "BEFORE UPDATE", "PERSONEELCUMUL", {{"PS", "OLD.PC_PERSONEEL_FK", "NULL"}, {"PS", "NEW.PC_PERSONEEL_FK", "NULL"}}},
    {"qumo_pc_d", "BEFORE DELETE", "PERSONEELCUMUL", {{"PS", "OLD.PC_PERSONEEL_FK", "NULL"}}},
    {"qumo_dvm_i", "BEFORE INSERT", "DIENSTVERBANDMEMO", {{"PS", "(SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND WHERE DV_ID = NEW.DVM_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_dvm_u", "BEFORE UPDATE", "DIENSTVERBANDMEMO", {{"PS", "(SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND WHERE DV_ID = OLD.DVM_DIENSTVERBAND_FK)", "NULL"}, {"PS", "(SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND WHERE DV_ID = NEW.DVM_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_dvm_d", "BEFORE DELETE", "DIENSTVERBANDMEMO", {{"PS", "(SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND WHERE DV_ID = OLD.DVM_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_dv_i", "AFTER INSERT", "DIENSTVERBAND", {{"DV", "NEW.DV_INSTELLING_FK", "NULL"}}},
    {"qumo_dv_u", "BEFORE UPDATE", "DIENSTVERBAND", {{"DV", "OLD.DV_INSTELLING_FK", "NULL"}}},
    {"qumo_dv_u2", "AFTER UPDATE", "DIENSTVERBAND", {{"DV", "NEW.DV_INSTELLING_FK", "NULL"}}},
    {"qumo_dv_d", "BEFORE DELETE", "DIENSTVERBAND", {{"DV", "OLD.DV_INSTELLING_FK", "NULL"}}},
    {"qumo_op_i", "AFTER INSERT", "OPDRACHT", {{"DV", "(SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_ID = NEW.OP_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_op_u", "BEFORE UPDATE", "OPDRACHT", {{"DV", "(SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_ID = OLD.OP_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_op_u2", "AFTER UPDATE", "OPDRACHT", {{"DV", "(SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_ID = NEW.OP_DIENSTVERBAND_FK)", "NULL"}}},
    {"qumo_op_d", "BEFORE DELETE", "OPDRACHT", {{"DV", "(SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_ID = OLD.OP_DIENSTVERBAND_FK)", "NULL"}}},
    };
    return triggers;
}

// Writes the call in a form that both databases accept: {"LL", "OLD.LL_ID", "NULL"} becomes
// qumo_bewerkrecht('LL', OLD.LL_ID, NULL).
QString CallText(const TCheck& check)
{
    return QStringLiteral("qumo_bewerkrecht('%1', %2, %3)")
        .arg(QLatin1String(check.Kind), QLatin1String(check.A), QLatin1String(check.B));
}

// SQLite: temporary triggers of the connection.
QString SqliteTriggers()
{
    // Temporary triggers vanish with the connection and are unseen by others, so each new
    // connection needs them again. IF NOT EXISTS makes a second run on the same connection do
    // nothing.
    QString sql;
    for (const TTrigger& t : Triggers()) {
        QStringList calls;
        for (const TCheck& check : t.Checks)
            calls << CallText(check);
        // The checks become columns of one SELECT, and an error in one of them fails the whole.
        // Two checks read as SELECT qumo_bewerkrecht(...), qumo_bewerkrecht(...).
        sql += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 %2 ON %3 BEGIN SELECT %4; END;\n")
                   .arg(QLatin1String(t.Name), QLatin1String(t.When), QLatin1String(t.Table), calls.join(QStringLiteral(", ")));
    }
    return sql;
}

} // namespace

// Scopes may nest: the outer one is remembered and its rules rest until this one ends, so they
// must end in reverse order. Refusal is emptied so that a reason from an earlier call is not
// reported for this one.
TEditScope::TEditScope(int userID, bool administrator)
    : FState(new TState)
    , FOuter(Current)
{
    FState->UserID = userID;
    FState->Administrator = administrator;
    Current = FState;
    Refusal.clear();
}

// The outer scope is put back before the state is freed, so Current does not point at freed
// memory. Refusal is left alone, so it can still be taken after the scope has ended.
TEditScope::~TEditScope()
{
    Current = FOuter;
    delete FState;
}

// SQLite keeps functions per connection, so this belongs to opening one, before a write can fire a
// trigger that calls the function. Registering it for 3 arguments makes SQLite reject calls with
// another number.
void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_bewerkrecht", 3, SQLITE_UTF8, nullptr, &CheckEdit, nullptr, nullptr,
                               nullptr);
}

// Runs a script of several statements; SQLite stops at the first that fails, and those before it
// stay in force. The text in failure needs one %s, which receives the database's message.
void ExecTriggerScript(sqlite3* handle, const QString& sql, const QString& failure)
{
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied and SQLite's buffer freed before raising, since nothing after the
        // raise would run.
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        Qumoutils::RaiseServerError(failure, {message});
    }
}

// The tables must exist by now, as SQLite refuses a trigger on an unknown table.
void InstallTriggers(sqlite3* handle)
{
    ExecTriggerScript(handle, SqliteTriggers(),
                      QStringLiteral("De controle van de bewerkrechten kan niet ingesteld worden: %s"));
}

// Hands over the reason and empties it, so a second call gives an empty text. Empty after a failed
// write means that the cause was something other than a refusal.
QString TakeRefusal()
{
    return std::exchange(Refusal, QString());
}

// True for administrators as well; it tells a user's write from the server's own, not whether the
// institution rule applies. Inside a TServerWriteScope it is false.
bool InScope()
{
    return Current != nullptr;
}

bool InAdministratorScope()
{
    return Current != nullptr && Current->Administrator;
}

void SetRefusal(const QString& message)
{
    Refusal = message;
}

// For other SQL functions that want to stop a statement. The reason is kept only inside a scope;
// outside one it would linger on the thread with nobody to take it, and the caller has just the
// SQLite error.
void RefuseStatement(sqlite3_context* context, const QString& message)
{
    if (InScope())
        SetRefusal(message);
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// An SQL function whose single argument is the message to refuse with. Outside a scope it gives
// NULL and the statement goes on; inside one it refuses, for administrators too.
void RefuseUsersWrite(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    sqlite3_result_null(context);
    if (argc != 1 || !InScope())
        return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    RefuseStatement(context, QString::fromUtf8(text ? text : ""));
}


// --- PostgreSQL
//
// The function and the triggers belong to the database. What the scope
// found out (whether the rule applies per kind, and the institutions the
// user may change) reaches the function as settings of the connection;
// the record's institutions it reads itself, with the same statements.

namespace {

// The refusals carry a state of their own, so the server tells them from
// other errors without reading the database's words.
const QString PupilState = QStringLiteral("QU001");
// These three codes tie PostgresFunction, which raises them, to PostgresRefusal, which turns them
// back into the Dutch texts; they have the five characters PostgreSQL asks of an error code.
const QString StaffState = QStringLiteral("QU002");
const QString AdministratorState = QStringLiteral("QU267");

// Repeats the decisions of CheckEdit in plpgsql, so a change of the rule there has to be made here
// too. The first arg call fills %1 to %8 and the second %9 and %10; the inserted texts may
// therefore hold no percent sign followed by a digit.
QString PostgresFunction()
{
    const auto on = [](const char* sql, const char* param) {
        // Turns the SQLite parameter into the function's own: $2 is a and $3 is b. Only the query
        // on the enrolment takes $3, because b holds the enrolment.
        return QString::fromLatin1(sql).replace(QLatin1String("?1"), QLatin1String(param));
    };
    // Settings are read with true as second argument, so one that was not set gives NULL instead
    // of an error, and IS DISTINCT FROM '1' then counts it as off. The list "3,17" becomes an
    // array, and && tests whether it shares an institution with the record. NULLs are removed
    // first, just as Ints leaves them out, or a record without an institution would not count as
    // empty.
    return QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION qumo_bewerkrecht(soort TEXT, a BIGINT, b BIGINT) RETURNS void LANGUAGE plpgsql AS $f$
DECLARE
    personeel BOOLEAN := soort IN ('PS', 'DV');
    toegelaten BIGINT[];
    instellingen BIGINT[];
BEGIN
    IF soort = 'AD' THEN
        IF COALESCE(a, 0) <> 0 AND current_setting('qumo.gebruiker', true) IS NOT DISTINCT FROM '1'
           AND current_setting('qumo.beheerder', true) IS DISTINCT FROM '1' THEN
            RAISE EXCEPTION '%9' USING ERRCODE = '%10';
        END IF;
        RETURN;
    END IF;
    IF current_setting(CASE WHEN personeel THEN 'qumo.ps_beperkt' ELSE 'qumo.ll_beperkt' END, true)
       IS DISTINCT FROM '1' THEN
        RETURN;
    END IF;
    toegelaten := string_to_array(current_setting(CASE WHEN personeel THEN 'qumo.ps_toegelaten'
                                                  ELSE 'qumo.ll_toegelaten' END, true), ',')::BIGINT[];
    IF soort = 'LL' THEN
        instellingen := ARRAY(%1);
    ELSIF soort = 'IU' THEN
        instellingen := ARRAY(%2);
    ELSIF soort = 'LB' THEN
        instellingen := array_remove(ARRAY(%3), NULL);
        IF cardinality(instellingen) = 0 THEN
            instellingen := ARRAY(%4);
        END IF;
    ELSIF soort = 'PS' THEN
        instellingen := ARRAY(%5);
    ELSIF soort IN ('DV', 'IS') THEN
        instellingen := ARRAY[a];
    ELSE
        RAISE EXCEPTION 'qumo_bewerkrecht: onbekende soort';
    END IF;
    instellingen := array_remove(instellingen, NULL);
    IF cardinality(instellingen) = 0 OR (NOT personeel AND 0 = ANY(instellingen))
       OR instellingen && COALESCE(toegelaten, '{}') THEN
        RETURN;
    END IF;
    RAISE EXCEPTION '%6' USING ERRCODE = CASE WHEN personeel THEN '%8' ELSE '%7' END;
END
$f$;
)SQL")
        .arg(on(PupilInstitutions, "$2"), on(SchoolInstitutions, "$2"), on(GroupInstitution, "$2"),
             on(EnrolmentInstitutions, "$3"), on(StaffInstitutions, "$2"),
             QStringLiteral("qumo_bewerkrecht: geweigerd"), PupilState, StaffState)
        .arg(QStringLiteral("qumo_bewerkrecht: enkel beheerder"), AdministratorState);
}

// PostgreSQL triggers cannot hold statements themselves, so each gets a function of the same name.
// PERFORM calls the check and drops its result.
QString PostgresTriggers()
{
    QString sql;
    for (const TTrigger& t : Triggers()) {
        QString calls;
        for (const TCheck& check : t.Checks)
            calls += QStringLiteral("PERFORM %1; ").arg(CallText(check));
        // A delete must return OLD: NEW is null there, and a BEFORE trigger that returns null
        // makes PostgreSQL skip the row without an error.
        sql += QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN %2"
                              "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $t$;\n"
                              "CREATE OR REPLACE TRIGGER %1 %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %1();\n")
                   .arg(QLatin1String(t.Name), calls, QLatin1String(t.When), QLatin1String(t.Table));
    }
    return sql;
}

// The reverse of IdList. The order of the ids is arbitrary, which does no harm as the function
// only tests for overlap.
QString IdText(const QSet<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// The first index is the TKind; of each pair the first says whether the rule applies and the
// second holds the allowed ids. The names are also written out in PostgresFunction and must match.
const char* const PostgresSettings[2][2] = {{"qumo.ll_beperkt", "qumo.ll_toegelaten"},
                                            {"qumo.ps_beperkt", "qumo.ps_toegelaten"}};
// "1" while a user's write runs.
const char* const UserSetting = "qumo.gebruiker";
// "1" while an administrator's write runs.
const char* const AdministratorSetting = "qumo.beheerder";

// Sets the settings named, all in one statement: a write's transaction
// begins and ends with them, so each round trip counts.
void SetPostgres(QSqlDatabase& db, const QList<std::pair<const char*, QString>>& settings)
{
    // Names and values alternate as parameters, so two settings give SELECT set_config($1, $2,
    // false), set_config($3, $4, false). The false makes them last for the connection instead of
    // the transaction, which is why the scopes have to clear them again.
    QStringList calls;
    QList<std::optional<QByteArray>> values;
    for (const auto& [name, value] : settings) {
        calls << QStringLiteral("set_config($%1, $%2, false)").arg(values.size() + 1).arg(values.size() + 2);
        values << QByteArray(name);
        // A null text is sent as SQL NULL and clears the setting. The checks compare with '1', so
        // a cleared setting counts as off.
        values << (value.isNull() ? std::optional<QByteArray>() : value.toUtf8());
    }
    pg_conn* conn = Pglink::Connection(db);
    const Pglink::TResult result = Pglink::Run(conn, QStringLiteral("SELECT ") + calls.join(QStringLiteral(", ")), values);
    if (Pglink::Failed(result.get()))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de bewerkrechten kan niet ingesteld worden: %s"),
                                    {Pglink::ErrorText(result.get(), conn)});
}

} // namespace

// The scripts replace what is there, so running this again brings a database up to the present
// rules. The function goes first, since the triggers call it.
void InstallPostgres(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(PostgresFunction()) || !q.exec(PostgresTriggers()))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de bewerkrechten kan niet ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

// The function in the database cannot ask back, so both kinds are worked out here before the
// user's write, where SQLite waits for the first trigger that needs one. Without a scope, or for
// an administrator, nothing is read and both kinds are set to "0".
TPostgresScope::TPostgresScope(QSqlDatabase& db)
    : FDb(db)
{
    TEditScope::TState* state = Current;
    const bool checked = state && !state->Administrator;
    // Keeps to the contract of SqliteReader, so Prepare works unchanged: rows emptied first, NULL
    // as an empty text, false with the database's message on failure.
    const TReader read = [&db](const char* sql, const QVariantList& args, QList<QStringList>& rows, QString& error) {
        rows.clear();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QString::fromLatin1(sql));
        for (const QVariant& arg : args)
            q.addBindValue(arg);
        if (!q.exec()) {
            error = q.lastError().databaseText();
            return false;
        }
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            rows << row;
        }
        return true;
    };
    QList<std::pair<const char*, QString>> settings;
    for (TKind kind : {kPupil, kStaff}) {
        QString error;
        // Raising here, before SetPostgres, leaves the connection as it was; that matters because
        // the destructor does not run for a scope that was not fully made.
        if (checked && !Prepare(read, *state, kind, error))
            Qumoutils::RaiseServerError(QStringLiteral("De controle van de bewerkrechten kan niet ingesteld worden: %s"),
                                        {error});
        const bool restricted = checked && state->Restricted[kind];
        settings.append({PostgresSettings[kind][0], restricted ? QStringLiteral("1") : QStringLiteral("0")});
        // The list is sent only when the rule applies; otherwise the old one is cleared, so no ids
        // of an earlier user stay behind.
        settings.append({PostgresSettings[kind][1], restricted ? IdText(state->Allowed[kind]) : QString()});
    }
    // Other rules on a user's writes (as InScope on SQLite) read this one.
    settings.append({UserSetting, state ? QStringLiteral("1") : QString()});
    // Set apart from the user mark because an administrator's write carries both: the 'AD' check
    // refuses when the first is '1' and this one is not.
    settings.append({AdministratorSetting, state && state->Administrator ? QStringLiteral("1") : QString()});
    SetPostgres(db, settings);
}

// The settings would outlive the write and apply to whatever the connection does next, so they are
// cleared, not put back to earlier values. The error is caught because a destructor may not let
// one out.
TPostgresScope::~TPostgresScope()
{
    try {
        QList<std::pair<const char*, QString>> settings;
        for (const auto& names : PostgresSettings) {
            settings.append({names[0], QString()});
            settings.append({names[1], QString()});
        }
        settings.append({UserSetting, QString()});
        settings.append({AdministratorSetting, QString()});
        SetPostgres(FDb, settings);
    } catch (const EServerError&) {
        // A connection that is gone keeps no settings.
    }
}

// Marks a stretch of the server's own work within a user's call. On this thread InScope becomes
// false and CheckEdit lets writes pass until the destructor restores the outer scope.
TServerWriteScope::TServerWriteScope(QSqlDatabase& db)
    : FDb(db)
    , FOuter(Current)
    , FPostgres(db.driverName() == QLatin1String("QPSQL"))
{
    // Done before Current is changed: if this raises, the destructor does not run, and Current
    // would otherwise stay null for the rest of the call.
    if (FPostgres)
        SetPostgres(FDb, {{UserSetting, QString()}, {AdministratorSetting, QString()}});
    Current = nullptr;
}

TServerWriteScope::~TServerWriteScope()
{
    Current = FOuter;
    if (!FPostgres)
        return;
    try {
        // Rebuilt from the outer scope by the same rule as in TPostgresScope: a user mark if there
        // is a scope, an administrator mark if that scope is one. With no outer scope both stay
        // cleared.
        SetPostgres(FDb, {{UserSetting, FOuter ? QStringLiteral("1") : QString()},
                          {AdministratorSetting, FOuter && FOuter->Administrator ? QStringLiteral("1") : QString()}});
    } catch (const EServerError&) {
        // A connection that is gone keeps no settings.
    }
}

// The counterpart of TakeRefusal, but it keeps no state: the reason follows from the error code
// alone. An empty result means that the error is not a refusal of this rule, so the caller has to
// report it as it came.
QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == PupilState)
        return PupilRefused;
    if (error.nativeErrorCode() == StaffState)
        return StaffRefused;
    if (error.nativeErrorCode() == AdministratorState)
        return AdministratorRefused;
    return {};
}

} // namespace Editguard
