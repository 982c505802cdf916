/*
 * Extends a service interruption together with the assignments that replace it, and records new
 * RLs for a staff member. The extension works in two steps joined by job rows: the prepare step
 * proposes replacements as type 0 rows, and the execute step changes those still marked "+". The
 * RL jobs share one path: the job table gives the RL type, the data is checked element by element,
 * and then the RL, its document and its details are written in that order. For two RL types
 * writing the details also ends running assignments, service relations or benefits. Handlers are
 * registered under "*", so the steps check the rights themselves.
 */
#include "jobs/Dienstonderbrekingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Dienstonderbrekingjobs::JobAanmakenRL1;
using Dienstonderbrekingjobs::JobAanmakenRL2;
using Dienstonderbrekingjobs::JobDOVerlengen;

// Keys of the rights that the steps below ask for. The interruption and RL rights are checked at
// the start of a job, the other three just before rows of that kind are changed.
constexpr auto cDORights = "TPersoneelDOForm";
constexpr auto cOpdrachtRights = "TPersoneelOpdrachtenForm";
constexpr auto cRLRights = "TRLPerPersoneelForm";
constexpr auto cDienstverbandRights = "TPersoneelFicheForm";
constexpr auto cVoordeelRights = "TPSVoordeelAlleAardForm";

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Takes a date value or text that begins with an ISO date: "2024-09-01T00:00:00" is cut to
// "2024-09-01". An index past the end gives an invalid value and ends in the same refusal as an
// unreadable date.
QDate Date(const QVariantList& data, int index, int jobType)
{
    const QVariant value = index < data.size() ? data.at(index) : QVariant();
    QDate date = value.toDate();
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    if (!date.isValid())
        RaiseBadJobData(jobType);
    return date;
}

// Dates are bound to the queries as yyyy-MM-dd text. An invalid date would give an empty string,
// so callers pass checked dates or go through IsoOrNull.
QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// What job 83 was given; the same layout for prepare and execute.
struct TVerlengData
{
    // The interruption to extend.
    int DOID = -1;
    // The new end date, which is later than Oud once ReadVerlengData has returned.
    QDate Nieuw;
    // The end date before the extension; it also decides which replacements are proposed.
    QDate Oud;
    // Limits the proposed replacements to one institution; -1 takes them from all institutions.
    int ISID = -1;
    // The staff member whose institutions are listed; with -1 the member of the interruption is
    // taken.
    int PSID = -1;
    bool AlleInstellingen = false;
};

// Both steps read their data through this function, so they refuse the same input and agree on the
// positions.
TVerlengData ReadVerlengData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The length selects the form: four values extend the interruption and its replacements, six
    // also ask for the list of institutions.
    if (data.size() != 4 && data.size() != 6)
        RaiseBadJobData(JobDOVerlengen);
    TVerlengData result;
    result.DOID = JobInt(data, 0, JobDOVerlengen);
    result.Nieuw = Date(data, 1, JobDOVerlengen);
    result.Oud = Date(data, 2, JobDOVerlengen);
    result.ISID = JobInt(data, 3, JobDOVerlengen);
    result.AlleInstellingen = data.size() == 6;
    if (result.AlleInstellingen)
        result.PSID = JobInt(data, 4, JobDOVerlengen);
    // Equal dates are refused too: with an old end of 2024-06-30 the first accepted new end is
    // 2024-07-01.
    if (result.Nieuw <= result.Oud)
        Qumoutils::RaiseServerError(S("De nieuwe einddatum moet na de vorige einddatum liggen."));
    return result;
}

// The interruption's staff member and begin; raises for an unknown one.
std::pair<int, QString> Onderbreking(TEmbeddedSession& session, int doID)
{
    QSqlQuery q = session.Exec(S("SELECT DO_PERSONEEL_FK, DO_BEGINDATUM FROM DIENSTONDERBREKING WHERE DO_ID = :DO_ID"),
                               {{S("DO_ID"), doID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Dienstonderbreking %d bestaat niet."), {doID});
    // The begin date goes back as the text the database gave; the prepare step binds it unchanged
    // as the lower bound of a period.
    return {q.value(0).toInt(), q.value(1).toString()};
}

// The id of the only row a query gives, -1 when it gives none or several.
QVariantList EnigeRij(TEmbeddedSession& session, const QString& sql, int isID, const char* type = nullptr)
{
    // TYPECP is bound just for the queries that have that placeholder; the "HOOF" query has none
    // and passes no type.
    TParamValues params{{S("IS_ID"), isID}};
    if (type)
        params.append({S("TYPECP"), S(type)});
    QSqlQuery q = session.Exec(sql, params);
    QVariantList row;
    if (!q.next())
        return row;
    // Four columns are read whatever the query is, so a query with fewer real columns has to pad
    // its select list with NULL.
    for (int i = 0; i < 4; ++i)
        row << q.value(i);
    // A second row makes the choice ambiguous. The result is then emptied, so callers treat
    // several candidates like none and propose nothing.
    if (q.next())
        row.clear();
    return row;
}

// Fills the job rows the user chooses from: type 0 for the replacing assignments and, with the
// six-value form, type 1 for the institutions. It leaves the interruption and the assignments
// themselves unchanged.
void PrepareVerlengen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cDORights), urEdit);
    const TVerlengData data = ReadVerlengData(jobData);
    const auto [psID, begin] = Onderbreking(session, data.DOID);
    // Rows of an earlier prepare of this job go first; otherwise preparing again would list the
    // same assignments twice.
    Builtinjobs::ClearJobRows(session, JobDOVerlengen, jobID);

    // Selects the replacements that were running on the old end date. With 2024-06-30, an
    // assignment from January up to and including that day is taken and one that ended on
    // 2024-05-31 is not. The left joins keep an assignment without a service relation, but a given
    // institution filters it out because its institution is then NULL.
    QSqlQuery q = session.Exec(
        S("SELECT OP_ID, OP_PERSONEEL_FK, PS_NAAM || ' ' || PS_VOORNAAM, OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, "
          "       HS.P_CODE, GR.P_CODE, ONV.P_CODE, RU.P_CODE, AM_OMSCHRIJVING, OV_OMSCHRIJVING, IS_NAAMGEBRUIKER, "
          "       DV_INSTELLING_FK "
          "FROM OPDRACHT "
          "JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
          "LEFT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK "
          "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
          "LEFT JOIN OFFICIEELVAK ON OV_ID = OP_VAK_FK "
          "LEFT JOIN PARMTAB RU ON RU.P_ID = OV_RUBRICERING_FKP "
          "LEFT JOIN PARMTAB HS ON HS.P_ID = OP_HOOFDSTRUCTUUR_FKP "
          "LEFT JOIN PARMTAB GR ON GR.P_ID = OP_GRAAD_FKP "
          "LEFT JOIN PARMTAB ONV ON ONV.P_ID = OP_ONDERWIJSVORM_FKP "
          "WHERE OP_VERVANGTDO_FK = :DO_ID AND OP_BEGINDATUM <= :OUD AND OP_EINDDATUM >= :OUD "
          "  AND (:IS_ID = -1 OR DV_INSTELLING_FK = :IS_ID) "
          "ORDER BY PS_NAAM, PS_VOORNAAM, OP_BEGINDATUM, OP_ID"),
        {{S("DO_ID"), data.DOID}, {S("OUD"), Iso(data.Oud)}, {S("IS_ID"), data.ISID}});
    // The result is read completely before the first job row is inserted, so no insert runs while
    // the query is still being read.
    QList<TParamValues> rows;
    // The value numbers follow the select list, so a column added in its middle shifts all later
    // ones. The hours are stored times 10000: 205000 becomes 20.5. J_DATE3 is the proposed new end
    // date, which the execute step reads back.
    while (q.next())
        rows.append({{S("J_BOOLEAN1"), S("+")},
                     {S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), q.value(1)},
                     {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                     {S("J_DATE1"), q.value(3)},
                     {S("J_DATE2"), q.value(4)},
                     {S("J_DATE3"), Iso(data.Nieuw)},
                     {S("J_FLOAT1"), q.value(5).toLongLong() / 10000.0},
                     {S("J_SHORTTEXT1"), q.value(6)},
                     {S("J_SHORTTEXT2"), q.value(7)},
                     {S("J_SHORTTEXT3"), q.value(8)},
                     {S("J_SHORTTEXT4"), q.value(9)},
                     {S("J_LONGTEXT2"), q.value(10).toString().left(80)},
                     {S("J_LONGTEXT3"), q.value(11).toString().left(80)},
                     {S("J_LONGTEXT4"), q.value(12).toString().left(80)},
                     {S("J_INTEGER3"), q.value(13)}});
    // Record type 0 marks an assignment; the execute step selects on it.
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobDOVerlengen, jobID, 0, row);
    // The four-value form needs no institutions and ends here.
    if (!data.AlleInstellingen)
        return;

    // The institutions of the member's assignments during the interruption,
    // its extension included.
    QSqlQuery inst = session.Exec(S("SELECT DISTINCT DV_INSTELLING_FK FROM OPDRACHT "
                                    "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                                    "WHERE OP_PERSONEEL_FK = :PS_ID AND OP_BEGINDATUM <= :NIEUW AND OP_EINDDATUM >= :BEGIN "
                                    "  AND DV_INSTELLING_FK IS NOT NULL "
                                    "ORDER BY DV_INSTELLING_FK"),
                                  {{S("PS_ID"), data.PSID == -1 ? psID : data.PSID},
                                   {S("NIEUW"), Iso(data.Nieuw)},
                                   {S("BEGIN"), begin}});
    QList<int> instellingen;
    while (inst.next())
        instellingen << inst.value(0).toInt();
    const QString contactSql = S("SELECT IC_ID, IC_PERSONEEL_FK, IC_NAAM, IC_VOORNAAM FROM INSTELLINGCP "
                                 "JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP "
                                 "WHERE IC_INSTELLING_FK = :IS_ID AND TP.P_CODE = :TYPECP");
    // Writes one row per institution. The optional columns are added when exactly one candidate
    // exists and stay out of the insert otherwise, which leaves the choice open.
    for (int isID : std::as_const(instellingen)) {
        TParamValues row{{S("J_BOOLEAN1"), S("+")}, {S("J_INTEGER1"), isID}};
        // The query supplies one real column; the three NULLs fill the width that EnigeRij reads.
        const QVariantList hoof = EnigeRij(
            session,
            S("SELECT IP_ID, NULL, NULL, NULL FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = :IS_ID AND IP_TYPE = 'HOOF'"),
            isID);
        if (!hoof.isEmpty())
            row.append({S("J_INTEGER2"), hoof.at(0)});
        const QVariantList contact = EnigeRij(session, contactSql, isID, "EDIS");
        if (!contact.isEmpty())
            row.append({S("J_INTEGER3"), contact.at(0)});
        // The signatory is looked up like the contact, with another type code, but here the staff
        // member and both names are kept as well.
        const QVariantList handtekening = EnigeRij(session, contactSql, isID, "VOLMIM");
        if (!handtekening.isEmpty()) {
            row.append({S("J_INTEGER4"), handtekening.at(0)});
            // A signatory who is not linked to a staff member is written as -1, which differs from
            // the column being absent because no single signatory was found.
            row.append({S("J_INTEGER5"), handtekening.at(1).isNull() ? QVariant(-1) : handtekening.at(1)});
            row.append({S("J_LONGTEXT1"), handtekening.at(2)});
            row.append({S("J_LONGTEXT2"), handtekening.at(3)});
        }
        // Record type 1 keeps the institutions apart from the assignments, so the execute step
        // does not take an institution id for an assignment id.
        session.InsertJobRow(JobDOVerlengen, jobID, 1, row);
    }
}

// Moves the end date of the interruption and then that of the chosen replacements. It reads the
// job rows as they are now, so prepare must have run under the same job id for replacements to
// follow.
TJobResult ExecuteVerlengen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cDORights), urEdit);
    const TVerlengData data = ReadVerlengData(jobData);
    // Called for its error alone: an update on an unknown id would change no row and still look
    // like a success.
    Onderbreking(session, data.DOID);
    // The previous end date is taken from the job data, not from the row that is being
    // overwritten.
    session.Exec(S("UPDATE DIENSTONDERBREKING SET DO_VORIGEEINDDATUM = :OUD, DO_EINDDATUM = :NIEUW, "
                   "DO_VERANDERDDOOR = :QUMO_USER, DO_VERANDERDOP = :QUMO_NOW WHERE DO_ID = :DO_ID"),
                 {{S("OUD"), Iso(data.Oud)}, {S("NIEUW"), Iso(data.Nieuw)}, {S("DO_ID"), data.DOID}});
    // Only the replacements of this interruption that the job prepared.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_DATE3 FROM JOBDATA "
                                 "JOIN OPDRACHT ON OP_ID = J_INTEGER1 AND OP_VERVANGTDO_FK = :DO_ID "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 0 "
                                 "  AND J_BOOLEAN1 = '+'"),
                               {{S("DO_ID"), data.DOID}, {S("JOBTYPE"), JobDOVerlengen}, {S("JOBID"), jobID}});
    // Each assignment carries its own date from J_DATE3, so a date changed in the job row is
    // followed instead of the general new date. A row whose mark is no longer "+" is left out.
    QList<std::pair<QVariant, QVariant>> opdrachten;
    while (q.next())
        opdrachten.append({q.value(0), q.value(1)});
    // The right on assignments is asked for when there is one to change; an interruption without
    // chosen replacements needs the interruption right alone.
    if (!opdrachten.isEmpty())
        session.RequireRight(S(cOpdrachtRights), urEdit);
    for (const auto& [opID, einde] : std::as_const(opdrachten))
        session.Exec(S("UPDATE OPDRACHT SET OP_EINDDATUM = :EINDE, OP_VERANDERDDOOR = :QUMO_USER, "
                       "OP_VERANDERDOP = :QUMO_NOW WHERE OP_ID = :OP_ID"),
                     {{S("EINDE"), einde}, {S("OP_ID"), opID}});
    return TJobResult{};
}

// --- the RL jobs

// What an element of the RL job data must hold.
enum class TKind
{
    Integer, // a whole number (8, 16 or 32 bits, signed or not)
    IntegerOrText, // a whole number, or its decimal text
    Text,
    Date,
    Boolean,
    Amount // Currency
};

// Supplies the words for the refusal in TRLData::Check. Both integer kinds read the same to the
// user.
QString KindName(TKind kind)
{
    switch (kind) {
    case TKind::Integer:
    case TKind::IntegerOrText:
        return S("een geheel getal");
    case TKind::Text:
        return S("een tekst");
    case TKind::Date:
        return S("een datum");
    case TKind::Boolean:
        return S("waar of onwaar");
    case TKind::Amount:
        return S("een bedrag");
    }
    // Reached just for a value outside the enumeration; the switch covers all its named kinds.
    return {};
}

// Looks at the stored type and not at whether the value could be converted: the text "12", the
// floating-point number 12.0 and a boolean are all refused.
bool IsInteger(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

// Compares types strictly, without the silent conversions of QVariant, so a client that sends the
// wrong type gets an error instead of a 0 or false in the database.
bool Fits(const QVariant& value, TKind kind)
{
    switch (kind) {
    case TKind::Integer:
        return IsInteger(value);
    case TKind::IntegerOrText: {
        if (IsInteger(value))
            return true;
        bool ok = false;
        // Blanks around the number are allowed: " 12 " fits, "12a" and empty text do not. Int
        // trims in the same way when it reads the value.
        if (value.metaType().id() == QMetaType::QString)
            value.toString().trimmed().toInt(&ok);
        return ok;
    }
    case TKind::Text:
        return value.metaType().id() == QMetaType::QString;
    case TKind::Date:
        // A value that holds a date with a time is of another type and does not fit, even at
        // midnight.
        return value.metaType().id() == QMetaType::QDate && value.toDate().isValid();
    case TKind::Boolean:
        return value.metaType().id() == QMetaType::Bool;
    case TKind::Amount:
        // Currency is not a built-in Qt type, so the meta types themselves are compared instead of
        // an id from the enumeration.
        return value.metaType() == QMetaType::fromType<Currency>();
    }
    return false;
}

// The RL job data as the job reads it: every element of the type the job's
// contract names, refused with a Dutch message otherwise.
class TRLData
{
public:
    // Data that is not a list becomes an empty one; ExecuteRL then refuses it on its size.
    TRLData(int jobType, const QVariant& jobData) : FJobType(jobType), FData(jobData.toList()) {}

    int Size() const { return int(FData.size()); }
    // False for an index past the end too, so the readers that test it first can be used on any
    // index from 0 on.
    bool IsSet(int index) const { return index < FData.size() && FData.at(index).isValid() && !FData.at(index).isNull(); }

    // Refuses an element that is set and of another kind; a required one
    // must be set.
    void Check(int index, TKind kind, bool required = true) const
    {
        // A missing optional element passes without a type check; the reader must then cope with
        // its absence.
        if (!IsSet(index)) {
            if (required)
                Qumoutils::RaiseServerError(S("Serverjob %d: element %d van de jobgegevens ontbreekt."),
                                            {FJobType, index});
            return;
        }
        if (!Fits(FData.at(index), kind))
            Qumoutils::RaiseServerError(S("Serverjob %d: element %d van de jobgegevens moet %s zijn, niet %s."),
                                        {FJobType, index, KindName(kind),
                                         QString::fromLatin1(FData.at(index).typeName())});
    }
    // Call it for an element that is present and checked: the index is not tested here. Text is
    // converted as well, for the one kind that allows it.
    int Int(int index) const
    {
        const QVariant& v = FData.at(index);
        return v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toInt() : v.toInt();
    }
    // An element that is not set gives an empty QVariant, which is stored as NULL and not as 0.
    QVariant OptionalInt(int index) const { return IsSet(index) ? QVariant(Int(index)) : QVariant(); }
    QString Text(int index) const { return IsSet(index) ? FData.at(index).toString() : QString(); }
    QDate Date(int index) const { return IsSet(index) ? FData.at(index).toDate() : QDate(); }
    // Like Int and Amount, this reads without testing for presence, so Check must have required
    // the element first.
    bool Bool(int index) const { return FData.at(index).toBool(); }
    Currency Amount(int index) const { return FData.at(index).value<Currency>(); }

private:
    int FJobType;
    QVariantList FData;
};

// One RL job: its number, the RL type it creates and the description for its document.
struct TRLJob
{
    int Job;
    // Written to RL_TYPE. Element 3 of the job data must hold the same number.
    int Type;
    // UTF-8 text, as some descriptions contain accents; it is decoded when the document is
    // written.
    const char* Omschrijving;
};

// Serves for registration as well as lookup: job 32, for example, creates an RL of type 2. A new
// line here is enough for a job with the fifteen common elements and no details; items of its own
// also need a case in ItemCount, ExecuteRL and WriteDetails.
constexpr TRLJob cRLJobs[] = {
    {31, 1, "Melding opdrachtenpakket"},       {32, 2, "Melding dienstonderbreking"},
    {33, 4, "Beëindigen opdrachtenpakket"},    {34, 5, "Stopzetting woonplaats"},
    {37, 8, "Melding cumul"},                  {39, 10, "Melding plage uren"},
    {40, 11, "Melding RSZ gebeurtenis"},       {232, 13, "Premies"},
    {444, 16, "Inkomensgarantie uitkering"},   {492, 17, "Voordelen alle aard"},
    {493, 18, "Beëindigen voordelen alle aard"},
};

// Gives a reference into the constant table, so it stays valid for the whole run. An unknown job
// number is refused.
const TRLJob& RLJob(int jobType)
{
    for (const TRLJob& job : cRLJobs)
        if (job.Job == jobType)
            return job;
    RaiseBadJobData(jobType);
}

// The number of job-specific items (index 15 on) the job takes; an RL 13
// cancellation (event code 21021) takes one item instead of three.
int ItemCount(int jobType, int eventCode)
{
    switch (jobType) {
    case 32:
    case 493:
        return 2;
    case 33:
        return 4;
    case 39:
    case 40:
        return 1;
    case 232:
        // Job 232 therefore has 16 elements for a cancellation and 18 otherwise; later steps tell
        // the two apart by that size.
        return eventCode == 21021 ? 1 : 3;
    // Jobs 31, 34, 37, 444 and 492 carry nothing beyond the common elements.
    default:
        return 0;
    }
}

// The number kept for the landed staff tab beside the status letter.
int StatusNummer(const QString& letter)
{
    // The position in "ZVBF" plus 1: Z gives 1, V 2, B 3 and F 4; another letter gives 0. A new RL
    // has the status P or X, so it starts with 0.
    const int index = QStringLiteral("ZVBF").indexOf(letter);
    return index < 0 ? 0 : index + 1;
}

// 30 December 1899 is day zero of Delphi's TDateTime and stands for "no date" here. It is stored
// as NULL, just like an invalid date.
QVariant IsoOrNull(const QDate& date)
{
    return date.isValid() && date != QDate(1899, 12, 30) ? QVariant(Iso(date)) : QVariant();
}

// Adds one RLDETAIL row with the given columns besides the fixed ones. The names in the values
// serve both as column names and as placeholders and are put into the SQL text, so they must be
// column names written in the code and not input.
void InsertDetail(TEmbeddedSession& session, int rlID, int volgnummer, const TParamValues& values)
{
    TParamValues params{{S("RLD_ID"), session.NextGeneratorValue(S("GEN_RLDETAIL"))},
                        {S("RLD_RL_FK"), rlID},
                        {S("RLD_VOLGNUMMER"), volgnummer}};
    QStringList columns{S("RLD_ID"), S("RLD_RL_FK"), S("RLD_VOLGNUMMER")};
    for (const TParamValue& value : values) {
        params.append(value);
        columns << value.Name;
    }
    // With RLD_AANTAL as the one extra value, the lists end in "RLD_VOLGNUMMER, RLD_AANTAL" and
    // ":RLD_VOLGNUMMER, :RLD_AANTAL". Both come from the same list, so their order agrees.
    QStringList names;
    for (const QString& column : std::as_const(columns))
        names << S(":") + column;
    session.Exec(S("INSERT INTO RLDETAIL (%1, RLD_VERANDERDDOOR, RLD_VERANDERDOP) VALUES (%2, :QUMO_USER, :QUMO_NOW)")
                     .arg(columns.join(S(", ")), names.join(S(", "))),
                 params);
}

// An RL 4 breaks off on its validity date what the user chose: the member's
// assignments in the institution that still run after that date and, with
// the service relation, the service relations in the institution too (they
// take the dismissal code); the assignments of a relation that ends end
// with it. What begins after the date is left as it is.
void BreakOffRL4(TEmbeddedSession& session, bool opdrachten, bool dienstverband, int ontslagID, int isID, int psID,
                 const QDate& geldig)
{
    // A service relation without a begin or end date counts as open on that side. On a validity
    // date of 2024-06-30, a relation that ends that same day is left alone, while one without an
    // end or ending on 2024-07-01 is cut back to it.
    if (dienstverband) {
        const TParamValues params{{S("PS_ID"), psID}, {S("IS_ID"), isID}, {S("DATUM"), Iso(geldig)}};
        QSqlQuery q = session.Exec(S("SELECT DV_ID FROM DIENSTVERBAND "
                                     "WHERE DV_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID "
                                     "  AND (DV_VAN IS NULL OR DV_VAN <= :DATUM) "
                                     "  AND (DV_TOT IS NULL OR DV_TOT > :DATUM)"),
                                   params);
        // The ids are collected first, since the updates change DV_TOT, the column the query
        // selects on.
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        // Asked for just when a relation is really going to end, so an RL 4 that finds none does
        // not need this right.
        if (!ids.isEmpty())
            session.RequireRight(S(cDienstverbandRights), urEdit);
        for (int id : std::as_const(ids))
            session.Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = :DATUM, DV_ONTSLAGCODE_FKP = :ONTSLAG, "
                           "DV_VERANDERDDOOR = :QUMO_USER, DV_VERANDERDOP = :QUMO_NOW WHERE DV_ID = :DV_ID"),
                         {{S("DATUM"), Iso(geldig)}, {S("ONTSLAG"), ontslagID}, {S("DV_ID"), id}});
    }
    // Choosing the service relation alone is enough to go on: its assignments must not outlast it.
    if (!opdrachten && !dienstverband)
        return;
    // The institution of an assignment is known through its service relation, hence the join. This
    // query does not look at the dates of the relation, so the updates above do not change what it
    // finds.
    QSqlQuery q = session.Exec(S("SELECT OP_ID FROM OPDRACHT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                                 "WHERE OP_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID "
                                 "  AND OP_BEGINDATUM <= :DATUM AND OP_EINDDATUM > :DATUM"),
                               {{S("PS_ID"), psID}, {S("IS_ID"), isID}, {S("DATUM"), Iso(geldig)}});
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    if (!ids.isEmpty())
        session.RequireRight(S(cOpdrachtRights), urEdit);
    for (int id : std::as_const(ids))
        session.Exec(S("UPDATE OPDRACHT SET OP_EINDDATUM = :DATUM, OP_VERANDERDDOOR = :QUMO_USER, "
                       "OP_VERANDERDOP = :QUMO_NOW WHERE OP_ID = :OP_ID"),
                     {{S("DATUM"), Iso(geldig)}, {S("OP_ID"), id}});
}

// An RL 18 with "break off" ends on its validity date the member's benefits
// in kind in the institution that still run after it.
void BreakOffRL18(TEmbeddedSession& session, int isID, int psID, const QDate& geldig)
{
    // A benefit has no member or institution in this query other than through its service
    // relation. One that already ends on the validity date is not touched, so its change stamp
    // stays as it was.
    QSqlQuery q = session.Exec(S("SELECT VAA_ID FROM VOORDEELALLEAARD JOIN DIENSTVERBAND ON DV_ID = VAA_DIENSTVERBAND_FK "
                                 "WHERE DV_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID "
                                 "  AND VAA_BEGINDATUM <= :DATUM AND VAA_EINDDATUM > :DATUM"),
                               {{S("PS_ID"), psID}, {S("IS_ID"), isID}, {S("DATUM"), Iso(geldig)}});
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    // No running benefit means no change, and then the right on benefits is not required.
    if (!ids.isEmpty())
        session.RequireRight(S(cVoordeelRights), urEdit);
    for (int id : std::as_const(ids))
        session.Exec(S("UPDATE VOORDEELALLEAARD SET VAA_EINDDATUM = :DATUM, VAA_VERANDERDDOOR = :QUMO_USER, "
                       "VAA_VERANDERDOP = :QUMO_NOW WHERE VAA_ID = :VAA_ID"),
                     {{S("DATUM"), Iso(geldig)}, {S("VAA_ID"), id}});
}

// The detail rows of the new RL, from the school's data.
void WriteDetails(TEmbeddedSession& session, const TRLData& data, int jobType, int rlID, int isID, int psID,
                  const QDate& geldig)
{
    // Runs after the RL itself is inserted, because the details refer to its id. Jobs without a
    // case here (34, 37, 444 and 492) get no detail rows.
    switch (jobType) {
    case 31: {
        // The assignments of the member in the institution on the validity date.
        QSqlQuery q = session.Exec(S("SELECT OP_ID, OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, AT.P_CODE "
                                     "FROM OPDRACHT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                                     "LEFT JOIN PARMTAB AT ON AT.P_ID = OP_ADMTOESTAND_FKP "
                                     "WHERE OP_PERSONEEL_FK = :PS_ID AND DV_INSTELLING_FK = :IS_ID AND OP_INRL = '+' "
                                     "  AND OP_BEGINDATUM <= :DATUM AND OP_EINDDATUM >= :DATUM "
                                     "ORDER BY OP_BEGINDATUM, OP_ID"),
                                   {{S("PS_ID"), psID}, {S("IS_ID"), isID}, {S("DATUM"), Iso(geldig)}});
        // Assignments that end on the validity date itself are included, unlike in the break-off,
        // which looks for those that run beyond it. Without a matching assignment the RL is kept
        // without details.
        QList<TParamValues> rows;
        while (q.next())
            rows.append({{S("RLD_OPDRACHT_FK"), q.value(0)},
                         {S("RLD_BEGINDATUM"), q.value(1)},
                         {S("RLD_EINDDATUM"), q.value(2)},
                         {S("RLD_UREN"), q.value(3)},
                         {S("RLD_CODE"), q.value(4)}});
        // The sequence numbers start at 1 and follow the begin dates, with the assignment id
        // deciding between equal dates.
        for (int i = 0; i < rows.size(); ++i)
            InsertDetail(session, rlID, i + 1, rows.at(i));
        break;
    }
    case 32: {
        // Element 16 says whether this is a cancellation, and that changes the meaning of element
        // 15: the id of the RL to cancel when true, the id of the interruption when false.
        if (data.Bool(16)) {
            InsertDetail(session, rlID, 1, {{S("RLD_GEANNULEERDRL_FK"), data.Int(15)}});
            break;
        }
        QSqlQuery q = session.Exec(S("SELECT DO_ID, DO_BEGINDATUM, DO_EINDDATUM, TP.P_CODE, TP.P_OMSCHRIJVING, "
                                     "DO_PERSONEEL_FK FROM DIENSTONDERBREKING "
                                     "LEFT JOIN PARMTAB TP ON TP.P_ID = DO_CODE_FKP WHERE DO_ID = :DO_ID"),
                                   {{S("DO_ID"), data.Int(15)}});
        // An interruption of another staff member is refused with the same message as one that
        // does not exist.
        if (!q.next() || q.value(5).toInt() != psID)
            Qumoutils::RaiseServerError(S("Dienstonderbreking %d van dit personeelslid bestaat niet."), {data.Int(15)});
        InsertDetail(session, rlID, 1,
                     {{S("RLD_DIENSTONDERBREKING_FK"), q.value(0)},
                      {S("RLD_BEGINDATUM"), q.value(1)},
                      {S("RLD_EINDDATUM"), q.value(2)},
                      {S("RLD_CODE"), q.value(3)},
                      {S("RLD_OMSCHRIJVING"), q.value(4)}});
        break;
    }
    case 33: {
        // The type is part of the condition, so the id of a parameter of another kind is not
        // accepted as a dismissal code.
        QSqlQuery q = session.Exec(S("SELECT P_CODE, P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = :P_ID AND P_TYPE = 'ONTS'"),
                                   {{S("P_ID"), data.Int(15)}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Ontslagcode %d bestaat niet."), {data.Int(15)});
        // The three choices are kept as letters in a fixed order: with elements 16 and 18 true and
        // 17 false the text is "O4".
        QString vlaggen;
        if (data.Bool(16))
            vlaggen += S("O");
        if (data.Bool(17))
            vlaggen += S("D");
        if (data.Bool(18))
            vlaggen += S("4");
        InsertDetail(session, rlID, 1,
                     {{S("RLD_CODE"), q.value(0)}, {S("RLD_OMSCHRIJVING"), q.value(1)}, {S("RLD_VLAGGEN"), vlaggen},
                      {S("RLD_EINDDATUM"), Iso(geldig)}});
        // The first two choices also take effect on the member's data; the third is just recorded
        // in the flags.
        BreakOffRL4(session, data.Bool(16), data.Bool(17), data.Int(15), isID, psID, geldig);
        break;
    }
    case 39:
        InsertDetail(session, rlID, 1, {{S("RLD_AANTAL"), data.Int(15)}});
        break;
    case 40:
        // The date is optional: when it is not set, the detail row is still written, with NULL as
        // its end date.
        InsertDetail(session, rlID, 1, {{S("RLD_EINDDATUM"), IsoOrNull(data.Date(15))}});
        break;
    case 232:
        // Sixteen elements mean a cancellation, whose single item is the id of the cancelled RL.
        // With eighteen they are the number, the amount and the code.
        if (data.Size() == 16)
            InsertDetail(session, rlID, 1, {{S("RLD_GEANNULEERDRL_FK"), data.Int(15)}});
        else
            InsertDetail(session, rlID, 1,
                         {{S("RLD_AANTAL"), data.Int(15)}, {S("RLD_BEDRAG"), data.Amount(16).Raw()},
                          {S("RLD_CODE"), QString::number(data.Int(17))}});
        break;
    case 493: {
        // The order differs from job 33: here the choice to break off is element 15 and the id of
        // the reason is element 16.
        QSqlQuery q = session.Exec(S("SELECT P_CODE, P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = :P_ID AND P_TYPE = 'VAAB'"),
                                   {{S("P_ID"), data.Int(16)}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Reden %d van de code \"VAAB\" bestaat niet."), {data.Int(16)});
        InsertDetail(session, rlID, 1,
                     {{S("RLD_CODE"), q.value(0)}, {S("RLD_OMSCHRIJVING"), q.value(1)},
                      {S("RLD_VLAGGEN"), data.Bool(15) ? S("O") : QString()}});
        // The detail above records the choice as "O"; this call carries it out on the benefits.
        if (data.Bool(15))
            BreakOffRL18(session, isID, psID, geldig);
        break;
    }
    default:
        break;
    }
}

// Creates one RL from the job data. All elements are checked before the first insert, so the
// readers used afterwards can rely on type and presence; details that need a lookup are still
// refused later, in WriteDetails.
TJobResult ExecuteRL(TEmbeddedSession& session, int jobType, const QVariant& jobData)
{
    session.RequireRight(S(cRLRights), urInsert);
    const TRLJob& job = RLJob(jobType);
    const TRLData data(jobType, jobData);
    // The common part has fifteen elements. This test comes first because the event code in
    // element 4 is needed to work out the exact size.
    if (data.Size() < 15)
        RaiseBadJobData(jobType);
    data.Check(4, TKind::Integer);
    const int eventCode = data.Int(4);
    // For job 232 an event code of 21021 asks for 16 elements and another code for 18; job 33
    // needs 19.
    if (data.Size() != 15 + ItemCount(jobType, eventCode))
        RaiseBadJobData(jobType);

    // The common items.
    data.Check(0, TKind::IntegerOrText);
    data.Check(1, TKind::Integer, false);
    data.Check(2, TKind::Integer);
    data.Check(3, TKind::Integer);
    // Of these four the staff member (6) is required; the main structure (5), the contact (7) and
    // the signatory (8) may be left out and become NULL.
    for (int index : {5, 6, 7, 8})
        data.Check(index, TKind::Integer, index == 6);
    data.Check(9, TKind::Text, false);
    data.Check(10, TKind::Text, false);
    data.Check(11, TKind::Date);
    data.Check(13, TKind::Integer, false);
    data.Check(14, TKind::Text, false);
    // The job's own items.
    switch (jobType) {
    case 32:
        data.Check(15, TKind::Integer);
        data.Check(16, TKind::Boolean);
        break;
    case 33:
        data.Check(15, TKind::Integer);
        for (int index : {16, 17, 18})
            data.Check(index, TKind::Boolean);
        break;
    case 39:
        data.Check(15, TKind::Integer);
        break;
    case 40:
        data.Check(15, TKind::Date, false);
        break;
    case 232:
        data.Check(15, TKind::Integer);
        // A cancellation ends at element 15, so requiring the amount and the code would refuse it.
        if (data.Size() == 18) {
            data.Check(16, TKind::Amount);
            data.Check(17, TKind::Integer);
        }
        break;
    case 493:
        data.Check(15, TKind::Boolean);
        data.Check(16, TKind::Integer);
        break;
    default:
        break;
    }

    // The id of the new RL is supplied by the caller and not drawn from a generator here, unlike
    // the ids of the document and the details.
    const int rlID = data.Int(2);
    const int psID = data.Int(6);
    const int isID = data.Int(0);
    // The type in the data must agree with the job: job 33 with type 2 in element 3 is refused
    // instead of being stored as another RL.
    if (rlID <= 0 || psID <= 0 || data.Int(3) != job.Type)
        RaiseBadJobData(jobType);
    // Without a status the RL gets "X". The letters of later stages, such as "V", cannot be set
    // when an RL is created.
    const QString status = data.IsSet(14) ? data.Text(14) : S("X");
    if (status != S("P") && status != S("X"))
        Qumoutils::RaiseServerError(S("Serverjob %d: een nieuw RL krijgt de status \"P\" of \"X\", niet \"%s\"."),
                                    {jobType, status});
    // The limit holds for event code 21014 alone; there 0 and 4 are refused, while another code of
    // job 39 may carry a different number.
    if (jobType == 39 && eventCode == 21014 && (data.Int(15) < 1 || data.Int(15) > 3))
        Qumoutils::RaiseServerError(S("Het aantal plage-uren moet 1, 2 of 3 zijn."));
    // The size is tested first because a cancellation has no element 16 to read.
    if (jobType == 232 && data.Size() == 18 && (data.Amount(16) <= Currency(0)))
        Qumoutils::RaiseServerError(S("Het bedrag van een premie moet groter zijn dan 0."));

    // Looking up the member and the institution first gives a message that names the unknown id,
    // before anything is inserted.
    QSqlQuery ps = session.Exec(S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :PS_ID"), {{S("PS_ID"), psID}});
    if (!ps.next())
        Qumoutils::RaiseServerError(S("Personeelslid %d bestaat niet."), {psID});
    QSqlQuery is = session.Exec(S("SELECT IS_ID FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), isID}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("Instelling %d bestaat niet."), {isID});

    const QDate geldig = data.Date(11);
    // In a cancellation element 15 is an RL id, so it must not end up in the column for the
    // interruption.
    const QVariant doID = jobType == 32 && !data.Bool(16) ? QVariant(data.Int(15)) : QVariant();
    // The status is stored twice, as a number in RL_STATUS and as the letter in
    // RL_STATUSVERZENDING; code that changes one has to keep the other in step.
    session.Exec(S("INSERT INTO RLPERPERSONEEL (RL_ID, RL_PERSONEEL_FK, RL_INSTELLING_FK, RL_TYPE, RL_GEBEURTENISCODE, "
                   "RL_HOOFDSTRUCTUUR_FKP, RL_CONTACTPERSOON_FK, RL_HANDTEKENINGPERSONEEL_FK, RL_HANDTEKENINGNAAM, "
                   "RL_HANDTEKENINGVOORNAAM, RL_GELDIGHEIDSDATUM, RL_DIENSTONDERBREKING_FK, RL_STATUS, "
                   "RL_STATUSVERZENDING, RL_FLAGS, RL_VERANDERDDOOR, RL_VERANDERDOP) "
                   "VALUES (:RL_ID, :PS_ID, :IS_ID, :TYPE, :CODE, :HS, :CP, :VI, :NAAM, :VOORNAAM, :GELDIG, :DO_ID, "
                   ":STATUS, :LETTER, :FLAGS, :QUMO_USER, :QUMO_NOW)"),
                 {{S("RL_ID"), rlID},
                  {S("PS_ID"), psID},
                  {S("IS_ID"), isID},
                  {S("TYPE"), job.Type},
                  {S("CODE"), eventCode},
                  {S("HS"), data.OptionalInt(5)},
                  {S("CP"), data.OptionalInt(7)},
                  {S("VI"), data.OptionalInt(8)},
                  {S("NAAM"), data.IsSet(9) ? QVariant(data.Text(9)) : QVariant()},
                  {S("VOORNAAM"), data.IsSet(10) ? QVariant(data.Text(10)) : QVariant()},
                  {S("GELDIG"), Iso(geldig)},
                  {S("DO_ID"), doID},
                  {S("STATUS"), StatusNummer(status)},
                  {S("LETTER"), status},
                  {S("FLAGS"), data.IsSet(13) ? data.Int(13) : 0}});
    // Every new RL also gets a document of the institution, dated on the validity date and linked
    // through DC_RL_FK. Its description reads, for job 32, "RL 2 - Melding dienstonderbreking".
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, "
                   "DC_FLAGS, DC_RL_FK, DC_VERANDERDDOOR, DC_VERANDERDOP) "
                   "VALUES (:DC_ID, :IS_ID, :DATUM, :OMSCHRIJVING, '-', 0, :RL_ID, :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), session.NextGeneratorValue(S("GEN_DOCUMENT"))},
                  {S("IS_ID"), isID},
                  {S("DATUM"), Iso(geldig)},
                  {S("OMSCHRIJVING"), S("RL %1 - %2").arg(job.Type).arg(QString::fromUtf8(job.Omschrijving))},
                  {S("RL_ID"), rlID}});
    WriteDetails(session, data, jobType, rlID, isID, psID, geldig);
    return TJobResult{};
}

} // namespace

namespace Dienstonderbrekingjobs {

void RegisterDienstonderbrekingJobs(TEmbeddedServer& server)
{
    // The one job here with a prepare step; the RL jobs take all they need from their data.
    server.RegisterJobHandler(JobDOVerlengen, {
                                                  .Prepare = &PrepareVerlengen,
                                                  .Execute = &ExecuteVerlengen,
                                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                  .RightsKey = S("*"),
                                              });
    for (const TRLJob& rlJob : cRLJobs) {
        // The number is copied into the lambda, since the integer the handler receives is the job
        // id and not the job type that ExecuteRL needs.
        const int job = rlJob.Job;
        TServerJobHandler rl;
        rl.Execute = [job](TEmbeddedSession& session, int, const QVariant& jobData) {
            return ExecuteRL(session, job, jobData);
        };
        // Nothing to clean up: the RL path writes no job rows.
        rl.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        rl.RightsKey = S("*");
        server.RegisterJobHandler(job, std::move(rl));
    }
}

} // namespace Dienstonderbrekingjobs
