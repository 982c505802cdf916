#include "Editguard.h"

#include "rtl/Textutils.h"

#include "comn/Qumoutils.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace Editguard {

// What one session call has found out so far: the user, and per kind of
// record (pupils 0, staff 1) whether the rule applies and which
// institutions the user may change.
struct TEditScope::TState
{
    int UserID = -1;
    bool Administrator = false;
    bool Known[2] = {false, false};
    bool Restricted[2] = {false, false};
    QSet<int> Allowed[2];
};

namespace {

thread_local TEditScope::TState* Current = nullptr;
thread_local QString Refusal;

enum TKind { kPupil = 0, kStaff = 1 };

// A small statement on the connection the function runs on.
class TStatement
{
public:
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
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, column));
        return text ? QString::fromUtf8(text) : QString();
    }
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
        if (!q.IsNull(0))
            result << q.Int(0);
    }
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
        if (id.isEmpty())
            continue;
        bool ok = false;
        const int value = id.toInt(&ok);
        if (!ok)
            return {};
        ids.insert(value);
    }
    return ids;
}

// Fills in, once per scope, whether the rule applies to the user for the
// kind of record and which institutions he may change then.
bool Prepare(sqlite3* db, TEditScope::TState& state, TKind kind, QString& error)
{
    if (state.Known[kind])
        return true;
    const QString option = kind == kPupil ? QStringLiteral("LLBAES") : QStringLiteral("PSBAES");
    QString filter;
    bool restricted = false;
    {
        // The last row of the code counts, as when the client reads them.
        TStatement q(db, "SELECT P_OMSCHRIJVING, P_EXTRA FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = ? "
                         "ORDER BY P_ID");
        q.Bind(1, option);
        while (q.Next()) {
            restricted = OptionNumber(q.Text(1)) != 0;
            filter = q.Text(0).trimmed();
        }
        if (!q.Error().isEmpty()) {
            error = q.Error();
            return false;
        }
    }
    if (filter.isEmpty())
        filter = kind == kPupil ? QStringLiteral("LLISID") : QStringLiteral("PSISID");
    QSet<int> allowed;
    if (restricted) {
        QString own;
        QString extra;
        TStatement q(db, "SELECT GW_NAAM, GW_WAARDE FROM GEBRUIKERWAARDE WHERE GW_GB_FK = ? AND GW_NAAM IN (?, ?)");
        q.Bind(1, state.UserID);
        q.Bind(2, option);
        q.Bind(3, filter);
        while (q.Next()) {
            if (q.Text(0) == option)
                own = q.Text(1);
            if (q.Text(0) == filter)
                extra = q.Text(1);
        }
        if (!q.Error().isEmpty()) {
            error = q.Error();
            return false;
        }
        if (own == QLatin1String("0")) {
            restricted = false;
        } else {
            allowed = IdList(extra);
            const auto contracts = Ints(db,
                                        "SELECT DV_INSTELLING_FK FROM DIENSTVERBAND "
                                        "JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK WHERE PS_USER_FK = ?",
                                        {state.UserID}, error);
            if (!contracts)
                return false;
            for (int id : *contracts)
                allowed.insert(id);
        }
    }
    state.Known[kind] = true;
    state.Restricted[kind] = restricted;
    state.Allowed[kind] = allowed;
    return true;
}

const char* PupilInstitutions =
    "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK IN (SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_LEERLING_FK = ?1) "
    "UNION SELECT KL_INSTELLING_FK FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
    "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE IU_LEERLING_FK = ?1";
const char* SchoolInstitutions = "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = ?1";
const char* GroupInstitution =
    "SELECT KL_INSTELLING_FK FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KG_ID = ?1";
const char* EnrolmentInstitutions =
    "SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = (SELECT IU_SCHOOL_FK FROM INUIT WHERE IU_ID = ?1)";
const char* StaffInstitutions =
    "SELECT DV_INSTELLING_FK FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = ?1 AND DV_INSTELLING_FK IS NOT NULL";

void Refuse(sqlite3_context* context, const QString& message)
{
    Refusal = message;
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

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
// member a, 'DV' contract of institution a.
void CheckEdit(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    sqlite3_result_null(context);
    TEditScope::TState* state = Current;
    if (!state || state->Administrator || argc != 3)
        return;
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString kindName = QString::fromLatin1(kindText ? kindText : "");
    const bool aNull = sqlite3_value_type(argv[1]) == SQLITE_NULL;
    const int a = sqlite3_value_int(argv[1]);
    const int b = sqlite3_value_int(argv[2]);
    const TKind kind = kindName == QLatin1String("PS") || kindName == QLatin1String("DV") ? kStaff : kPupil;
    sqlite3* db = sqlite3_context_db_handle(context);
    QString error;
    if (!Prepare(db, *state, kind, error)) {
        sqlite3_result_error(context, error.toUtf8().constData(), -1);
        return;
    }
    if (!state->Restricted[kind])
        return;

    std::optional<QList<int>> institutions;
    if (kindName == QLatin1String("LL")) {
        institutions = Ints(db, PupilInstitutions, {a}, error);
    } else if (kindName == QLatin1String("IU")) {
        institutions = aNull ? QList<int>() : Ints(db, SchoolInstitutions, {a}, error);
    } else if (kindName == QLatin1String("LB")) {
        institutions = aNull ? QList<int>() : Ints(db, GroupInstitution, {a}, error);
        if (institutions && institutions->isEmpty())
            institutions = Ints(db, EnrolmentInstitutions, {b}, error);
    } else if (kindName == QLatin1String("PS")) {
        institutions = Ints(db, StaffInstitutions, {a}, error);
    } else if (kindName == QLatin1String("DV")) {
        institutions = aNull ? QList<int>() : QList<int>{a};
    } else {
        sqlite3_result_error(context, "qumo_bewerkrecht: onbekende soort", -1);
        return;
    }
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
        Refuse(context, QStringLiteral("Onvoldoende rechten: deze leerling hoort niet bij een instelling "
                                       "waarvan je de leerlingen mag wijzigen"));
    else
        Refuse(context, QStringLiteral("Onvoldoende rechten: dit personeelslid hoort niet bij een instelling "
                                       "waarvan je het personeel mag wijzigen"));
}

// Each trigger asks the function about the row as it was (before an update
// or delete) and as it will be (an insert, and after an update where the
// record's institution can change with the row).
const char* Triggers = R"SQL(
CREATE TEMP TRIGGER IF NOT EXISTS qumo_ll_u BEFORE UPDATE ON LEERLING
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LL_ID, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_ll_d BEFORE DELETE ON LEERLING
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LL_ID, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_la_i BEFORE INSERT ON LEERLINGADRES
BEGIN SELECT qumo_bewerkrecht('LL', NEW.LA_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_la_u BEFORE UPDATE ON LEERLINGADRES
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LA_LEERLING_FK, NULL), qumo_bewerkrecht('LL', NEW.LA_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_la_d BEFORE DELETE ON LEERLINGADRES
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LA_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lle_i BEFORE INSERT ON LEERLINGEID
BEGIN SELECT qumo_bewerkrecht('LL', NEW.LLE_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lle_u BEFORE UPDATE ON LEERLINGEID
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LLE_LEERLING_FK, NULL), qumo_bewerkrecht('LL', NEW.LLE_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lle_d BEFORE DELETE ON LEERLINGEID
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LLE_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lhi_i BEFORE INSERT ON LEERLINGHISTORIEK
BEGIN SELECT qumo_bewerkrecht('LL', NEW.LHI_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lhi_u BEFORE UPDATE ON LEERLINGHISTORIEK
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LHI_LEERLING_FK, NULL), qumo_bewerkrecht('LL', NEW.LHI_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lhi_d BEFORE DELETE ON LEERLINGHISTORIEK
BEGIN SELECT qumo_bewerkrecht('LL', OLD.LHI_LEERLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_bz_i BEFORE INSERT ON LEERLINGBROERZUS
BEGIN SELECT qumo_bewerkrecht('LL', NEW.BZ_VANLL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_bz_u BEFORE UPDATE ON LEERLINGBROERZUS
BEGIN SELECT qumo_bewerkrecht('LL', OLD.BZ_VANLL_FK, NULL), qumo_bewerkrecht('LL', NEW.BZ_VANLL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_bz_d BEFORE DELETE ON LEERLINGBROERZUS
BEGIN SELECT qumo_bewerkrecht('LL', OLD.BZ_VANLL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_iu_i AFTER INSERT ON INUIT
BEGIN SELECT qumo_bewerkrecht('IU', NEW.IU_SCHOOL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_iu_u BEFORE UPDATE ON INUIT
BEGIN SELECT qumo_bewerkrecht('IU', OLD.IU_SCHOOL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_iu_u2 AFTER UPDATE ON INUIT
BEGIN SELECT qumo_bewerkrecht('IU', NEW.IU_SCHOOL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_iu_d BEFORE DELETE ON INUIT
BEGIN SELECT qumo_bewerkrecht('IU', OLD.IU_SCHOOL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lb_i AFTER INSERT ON LOOPBAAN
BEGIN SELECT qumo_bewerkrecht('LB', NEW.LB_KLASGROEP_FK, NEW.LB_INUIT_FK); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lb_u BEFORE UPDATE ON LOOPBAAN
BEGIN SELECT qumo_bewerkrecht('LB', OLD.LB_KLASGROEP_FK, OLD.LB_INUIT_FK); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lb_u2 AFTER UPDATE ON LOOPBAAN
BEGIN SELECT qumo_bewerkrecht('LB', NEW.LB_KLASGROEP_FK, NEW.LB_INUIT_FK); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_lb_d BEFORE DELETE ON LOOPBAAN
BEGIN SELECT qumo_bewerkrecht('LB', OLD.LB_KLASGROEP_FK, OLD.LB_INUIT_FK); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_ps_u BEFORE UPDATE ON PERSONEEL
BEGIN SELECT qumo_bewerkrecht('PS', OLD.PS_ID, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_ps_d BEFORE DELETE ON PERSONEEL
BEGIN SELECT qumo_bewerkrecht('PS', OLD.PS_ID, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_pa_i BEFORE INSERT ON PERSONEELADRES
BEGIN SELECT qumo_bewerkrecht('PS', NEW.PA_PERSONEEL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_pa_u BEFORE UPDATE ON PERSONEELADRES
BEGIN SELECT qumo_bewerkrecht('PS', OLD.PA_PERSONEEL_FK, NULL), qumo_bewerkrecht('PS', NEW.PA_PERSONEEL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_pa_d BEFORE DELETE ON PERSONEELADRES
BEGIN SELECT qumo_bewerkrecht('PS', OLD.PA_PERSONEEL_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_dv_i AFTER INSERT ON DIENSTVERBAND
BEGIN SELECT qumo_bewerkrecht('DV', NEW.DV_INSTELLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_dv_u BEFORE UPDATE ON DIENSTVERBAND
BEGIN SELECT qumo_bewerkrecht('DV', OLD.DV_INSTELLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_dv_u2 AFTER UPDATE ON DIENSTVERBAND
BEGIN SELECT qumo_bewerkrecht('DV', NEW.DV_INSTELLING_FK, NULL); END;
CREATE TEMP TRIGGER IF NOT EXISTS qumo_dv_d BEFORE DELETE ON DIENSTVERBAND
BEGIN SELECT qumo_bewerkrecht('DV', OLD.DV_INSTELLING_FK, NULL); END;
)SQL";

} // namespace

TEditScope::TEditScope(int userID, bool administrator)
    : FState(new TState)
    , FOuter(Current)
{
    FState->UserID = userID;
    FState->Administrator = administrator;
    Current = FState;
    Refusal.clear();
}

TEditScope::~TEditScope()
{
    Current = FOuter;
    delete FState;
}

void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_bewerkrecht", 3, SQLITE_UTF8, nullptr, &CheckEdit, nullptr, nullptr,
                               nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    char* error = nullptr;
    if (sqlite3_exec(handle, Triggers, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de bewerkrechten kan niet ingesteld worden: %s"),
                                    {message});
    }
}

QString TakeRefusal()
{
    return std::exchange(Refusal, QString());
}

} // namespace Editguard
