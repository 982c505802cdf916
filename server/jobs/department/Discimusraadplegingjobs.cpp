/*
 * Records new Discimus queries and processes the school dump that such a query brings back.
 * RaadplegingAanmaken validates a request and has MaakRaadpleging store the call and the query
 * that refers to it. DumpVoorbereiden walks through the answer line by line, compares each object
 * with DISCIMUSID and the local tables, and leaves its finding in a JOBDATA row. DumpUitvoeren
 * later reads one such row back and applies the chosen action to DISCIMUSID, so the columns
 * written by the first must stay in step with those read by the second.
 */
#include "department/Discimusraadplegingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Discimusraadplegingjobs;

constexpr auto cWizardRights = "TDiscimusJobWizardForm";
constexpr int cEersteJobType = 1;
// Both bounds are inclusive: job types 1 and 11 are accepted, 0 and 12 are refused with their own
// message.
constexpr int cLaatsteJobType = 11;
// Longer extra information is cut to this many characters, not refused.
constexpr int cMaxExtraInfo = 125;

// Expects exactly eight entries, of which 0 is the query id, 3 the call type, 4 the institution, 5
// the job type, 6 the parameters and 7 the extra information. All checks run before
// MaakRaadpleging, so a refused request writes nothing.
TJobResult RaadplegingAanmaken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 8)
        RaiseBadJobData(JobRaadplegingAanmaken);
    bool okID = false, okCall = false, okIS = false, okType = false;
    const int djID = data.at(0).toInt(&okID);
    const int callType = data.at(3).toInt(&okCall);
    const int instelling = data.at(4).toInt(&okIS);
    const int jobType = data.at(5).toInt(&okType);
    if (!okID || !okCall || !okIS || !okType || djID <= 0 || instelling <= 0)
        RaiseBadJobData(JobRaadplegingAanmaken);
    if (jobType < cEersteJobType || jobType > cLaatsteJobType)
        Qumoutils::RaiseServerError(S("Onbekend Discimus Jobtype : %d"), {jobType});
    const QVariant scID = SchoolVanInstelling(session, instelling);
    // The caller supplies the query id, so it may already be taken. Checking here gives a clear
    // message before the call record is written.
    QSqlQuery bestaand = session.Exec(S("SELECT 1 FROM DISCIMUSJOB WHERE DJ_ID = :DJ_ID"), {{S("DJ_ID"), djID}});
    if (bestaand.next())
        Qumoutils::RaiseServerError(S("De Discimus raadpleging %d bestaat al."), {djID});
    MaakRaadpleging(session, djID, jobType, callType, scID, instelling, data.at(6).toString(),
                    data.at(7).toString().left(cMaxExtraInfo));
    return {};
}

constexpr auto cDumpRights = "TDumpSchoolResultaatForm";
// DumpUitvoeren writes this same value as a literal 3 in its SQL when it links or restores an id;
// the two have to change together.
constexpr int cStatusAangemaakt = 3;

// Result of comparing one dump object with DISCIMUSID. The numbers are stored in J_INTEGER4, and
// DumpUitvoeren writes 0 there directly, so they cannot be renumbered freely.
enum TDumpStatus : int
{
    dsInOrde = 0,
    dsOngeldigID = 1,
    dsNietGevonden = 2,
    dsVerkeerdType = 3,
    // The id is registered with the right type, but the local record it points to no longer
    // exists.
    dsBronVerwijderd = 4,
    // The id points to an existing record of the right type, but its ID_STATUSOBJECT is not
    // cStatusAangemaakt.
    dsOngeldigeStatus = 5
};

// The local table and key of each Discimus object kind of the answer.
const char* const cKindTable[] = {"LEERLING", "INUIT", "LOOPBAAN"};
const char* const cKindKey[] = {"LL_ID", "IU_ID", "LB_ID"};

// Table and column names cannot be bound as SQL parameters, so they are put into the text from the
// two fixed arrays. The arrays run in parallel and kind must be 0, 1 or 2; DumpVoorbereiden
// ensures this by skipping other record types.
bool Bestaat(TEmbeddedSession& session, int kind, qint64 id)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM %1 WHERE %2 = :ID").arg(S(cKindTable[kind]), S(cKindKey[kind])),
                               {{S("ID"), id}});
    return q.next();
}

QVariant Datum(const QJsonObject& o, const char* name)
{
    const QDate d = QDate::fromString(o.value(S(name)).toString(), Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant();
}

QString Tekst(const QJsonObject& o, const char* name, int length)
{
    // Accepts numbers as well as strings, and keeps surrounding spaces, which count towards the
    // length.
    return o.value(S(name)).toVariant().toString().left(length);
}

// Looks for the local record by its content when the id gives no link: a pupil by national number,
// an enrolment by pupil, school and date, a career line by enrolment and start date. It returns -1
// without a match, and the lowest id when several match.
int ZoekLokaal(TEmbeddedSession& session, int kind, const QJsonObject& o, int scID, int llID, int iuID)
{
    QSqlQuery q;
    if (kind == 0) {
        const QString rr = o.value(S("rijksregisternummer")).toString().trimmed();
        // Without this test an empty number could match a pupil stored without one.
        if (rr.isEmpty())
            return -1;
        q = session.Exec(S("SELECT LL_ID FROM LEERLING WHERE LL_RIJKSREGISTERNR = :RR ORDER BY LL_ID"),
                         {{S("RR"), rr}});
    } else if (kind == 1) {
        // An enrolment can be searched only under a known pupil, and a career line below only
        // under a known enrolment, so a parent that was not found leaves its children unfound too.
        if (llID <= 0)
            return -1;
        q = session.Exec(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :LL AND IU_SCHOOL_FK = :SC "
                           "AND IU_DATUMINSCHRIJVING = :D ORDER BY IU_ID"),
                         {{S("LL"), llID}, {S("SC"), scID}, {S("D"), Datum(o, "inschrijving")}});
    } else {
        if (iuID <= 0)
            return -1;
        q = session.Exec(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU AND LB_VAN = :D ORDER BY LB_ID"),
                         {{S("IU"), iuID}, {S("D"), Datum(o, "van")}});
    }
    return q.next() ? q.value(0).toInt() : -1;
}

// Relies on the order of the answer: a pupil, then an enrolment, then its career lines. For
// example, pupil 57 sets llID, the next enrolment is sought under 57 and found as 80, and
// following career lines are sought under 80 until another enrolment or pupil arrives.
void DumpVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cDumpRights), urRead);
    const QVariantList data = jobData.toList();
    const auto [isID, scID, lines] = LeesRaadpleging(session, data, JobDumpSchoolVerwerken);
    int llID = -1, iuID = -1;
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        // Unreadable lines give an empty object and so type 0, which is skipped. The type must be
        // a JSON number, since toInt does not convert text.
        const int typeRecord = o.value(S("type")).toInt();
        if (typeRecord < 1 || typeRecord > 3)
            continue;
        const int kind = typeRecord - 1;
        // The id may arrive as number or text. It is kept as received for display, and only the
        // numeric conversion ignores surrounding spaces, so a bad id can still be shown to the
        // user.
        const QString key = o.value(S("id")).toVariant().toString();
        bool numeric = false;
        const qint64 discimusID = key.trimmed().toLongLong(&numeric);
        int status = dsInOrde;
        // These are the values for an id that DISCIMUSID does not know: the type comes from the
        // line itself and the object status stays empty.
        QVariant objectType = kind, objectStatus;
        int lokaal = -1;
        if (!numeric) {
            status = dsOngeldigID;
        } else {
            QSqlQuery id = session.Exec(
                S("SELECT ID_TYPE, ID_DATA_FK, ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = :ID"),
                {{S("ID"), discimusID}});
            if (!id.next()) {
                status = dsNietGevonden;
            } else {
                // DISCIMUSID keeps the object type plus one (1 pupil, 2
                // enrolment, 3 career line).
                objectType = id.value(0).toInt() - 1;
                objectStatus = id.value(2);
                // The type has to be compared before the existence check. ID_DATA_FK is a key in
                // the table of the registered type, and looking it up in the table of another kind
                // could hit an unrelated record with the same number.
                if (id.value(0).toInt() != kind + 1)
                    status = dsVerkeerdType;
                else if (!Bestaat(session, kind, id.value(1).toLongLong()))
                    status = dsBronVerwijderd;
                else {
                    // Set before the status is judged, so a row with dsOngeldigeStatus still
                    // carries its local record.
                    lokaal = id.value(1).toInt();
                    if (id.value(2).toInt() != cStatusAangemaakt)
                        status = dsOngeldigeStatus;
                }
            }
        }
        // Searches by content for ids that are not numeric or not registered. A match fills in the
        // local key but leaves the status alone, so the row still shows as a problem with a
        // candidate to link. With a wrong type or a deleted source no search is made and the key
        // stays -1.
        if (lokaal <= 0 && status != dsBronVerwijderd && status != dsVerkeerdType)
            lokaal = ZoekLokaal(session, kind, o, scID, llID, iuID);
        if (kind == 0) {
            llID = lokaal;
            // A new pupil ends the previous enrolment. Otherwise a career line directly after this
            // pupil would be sought under the enrolment of the pupil before.
            iuID = -1;
        } else if (kind == 1) {
            iuID = lokaal;
        }
        // Built after llID and iuID are updated, so each row carries its own key together with
        // those of its parents. A career line of the example gets 57 in J_INTEGER1, 80 in
        // J_INTEGER2 and its own id in J_INTEGER3; levels that do not apply hold -1.
        TParamValues fields{{S("J_INTEGER1"), llID},
                            {S("J_INTEGER2"), kind >= 1 ? iuID : -1},
                            {S("J_INTEGER3"), kind == 2 ? lokaal : -1},
                            {S("J_INTEGER4"), status},
                            {S("J_INTEGER6"), isID},
                            {S("J_INTEGER7"), scID},
                            {S("J_INTEGER8"), objectStatus},
                            {S("J_INTEGER9"), objectType},
                            {S("J_TEXT4"), key.left(50)}};
        // The same columns hold different fields per record type: J_SHORTTEXT1 is "stamboeknummer"
        // for a pupil and "hoofdstructuur" for a career line. Readers must look at the record type
        // first.
        if (kind == 0) {
            fields += TParamValues{{S("J_TEXT1"), Tekst(o, "naam", 50)},
                                   {S("J_TEXT2"), Tekst(o, "voornaam", 50)},
                                   {S("J_SHORTTEXT1"), Tekst(o, "stamboeknummer", 10)},
                                   {S("J_DATE1"), Datum(o, "geboortedatum")},
                                   {S("J_TEXT3"), Tekst(o, "rijksregisternummer", 50)},
                                   {S("J_LONGTEXT2"), Tekst(o, "nationaliteit", 80)},
                                   {S("J_LONGTEXT1"), Tekst(o, "straat", 80)},
                                   {S("J_SHORTTEXT2"), Tekst(o, "huisnummer", 10)},
                                   {S("J_SHORTTEXT3"), Tekst(o, "bus", 10)},
                                   {S("J_SHORTTEXT4"), Tekst(o, "postcode", 10)},
                                   {S("J_LONGTEXT3"), Tekst(o, "gemeente", 80)},
                                   {S("J_SHORTTEXT5"), Tekst(o, "land", 10)}};
        } else if (kind == 1) {
            fields += TParamValues{{S("J_DATE1"), Datum(o, "inschrijving")}, {S("J_DATE2"), Datum(o, "uitschrijving")}};
        } else {
            fields += TParamValues{{S("J_DATE1"), Datum(o, "van")},
                                   {S("J_DATE2"), Datum(o, "tot")},
                                   {S("J_SHORTTEXT1"), Tekst(o, "hoofdstructuur", 10)},
                                   {S("J_SHORTTEXT2"), Tekst(o, "admgroep", 10)},
                                   {S("J_SHORTTEXT3"), Tekst(o, "situatie", 10)},
                                   {S("J_SHORTTEXT4"), Tekst(o, "typebo", 10)},
                                   {S("J_SHORTTEXT5"), Tekst(o, "financierbaar", 10)}};
        }
        session.InsertJobRow(JobDumpSchoolVerwerken, jobID, typeRecord, fields);
    }
}

// Applies one action to one prepared row, with the JOBDATA id and the action as job data: 1 marks
// the id for removal, 2 links it to the local record found during preparation, 3 sets its status
// back to 3.
TJobResult DumpUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool okJ = false, okA = false;
    // With any other number of entries both flags stay false, so the check below refuses the data.
    const qint64 jID = data.size() == 2 ? data.at(0).toLongLong(&okJ) : -1;
    const int actie = data.size() == 2 ? data.at(1).toInt(&okA) : -1;
    if (!okJ || !okA || actie < 1 || actie > 3)
        RaiseBadJobData(JobDumpSchoolVerwerken);
    // The right depends on the action, so it can be checked only after the action has been
    // validated.
    session.RequireRight(S(cDumpRights), actie == 1 ? urDelete : urEdit);
    // Matching the job id and job type as well as J_ID keeps a row of another job from being
    // processed through this one.
    QSqlQuery rij = session.Exec(S("SELECT J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_TEXT4, J_INTEGER7 "
                                   "FROM JOBDATA WHERE J_ID = :J AND J_JOBID = :JOB AND J_JOBTYPE = :TYPE"),
                                 {{S("J"), jID}, {S("JOB"), jobID}, {S("TYPE"), JobDumpSchoolVerwerken}});
    if (!rij.next())
        RaiseBadJobData(JobDumpSchoolVerwerken);
    const int kind = rij.value(0).toInt() - 1;
    const QString key = rij.value(4).toString();
    bool numeric = false;
    const qint64 discimusID = key.trimmed().toLongLong(&numeric);
    // ID_ID is searched and stored as a number, so a row with dsOngeldigID cannot be handled by
    // any of the three actions.
    if (!numeric)
        Qumoutils::RaiseServerError(S("Discimus ID \"%s\" is niet numeriek en kan hier niet verwerkt worden."), {key});
    // Picks the key column that belongs to the kind: 0 reads J_INTEGER1, 1 reads J_INTEGER2 and 2
    // reads J_INTEGER3. The clamp keeps the index within those three columns.
    const int lokaal = rij.value(1 + std::clamp(kind, 0, 2)).toInt();
    QSqlQuery bestaand = session.Exec(S("SELECT 1 FROM DISCIMUSID WHERE ID_ID = :ID"), {{S("ID"), discimusID}});
    const bool heeftID = bestaand.next();
    // Values for both inserts and for the linking update. DATA is a real key only for action 2, so
    // a removal inserted for an unregistered id points to no local record; a missing pupil is
    // passed as an empty value instead of -1.
    const TParamValues waarden{{S("ID"), discimusID},
                               {S("SC"), rij.value(5)},
                               {S("TYPE"), kind + 1},
                               {S("DATA"), actie == 2 ? lokaal : -1},
                               {S("LL"), rij.value(1).toInt() > 0 ? rij.value(1) : QVariant()},
                               {S("USER"), session.UserName()},
                               {S("NU"), QDateTime::currentDateTime()}};
    // For a registered id just the status and the change details are updated, leaving its type and
    // links as they were. An unregistered id gets a new record with status 4.
    if (actie == 1) {
        // Removal at the register: the sender removes what is queued so.
        if (heeftID)
            session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 4, ID_VERANDERDDOOR = :USER, ID_VERANDERDOP = :NU "
                           "WHERE ID_ID = :ID"),
                         {{S("ID"), discimusID}, {S("USER"), session.UserName()}, {S("NU"), QDateTime::currentDateTime()}});
        else
            session.Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, "
                           "ID_STATUSOBJECT, ID_VERANDERDDOOR, ID_VERANDERDOP) "
                           "VALUES (:ID, :SC, :TYPE, :DATA, :LL, 4, :USER, :NU)"),
                         waarden);
    } else if (actie == 2) {
        // Preparation leaves no key when the search found nothing, the type was wrong or the
        // source was deleted, so such rows end here before DISCIMUSID is changed.
        if (lokaal <= 0)
            Qumoutils::RaiseServerError(S("Geen gegeven in QUMO gevonden voor Discimus ID \"%s\"."), {key});
        // Replaces type, local key, pupil and school together, so an existing registration agrees
        // fully with the prepared row.
        if (heeftID)
            session.Exec(S("UPDATE DISCIMUSID SET ID_TYPE = :TYPE, ID_DATA_FK = :DATA, ID_LEERLING_FK = :LL, "
                           "ID_SCHOOL_FK = :SC, ID_STATUSOBJECT = 3, ID_VERANDERDDOOR = :USER, ID_VERANDERDOP = :NU "
                           "WHERE ID_ID = :ID"),
                         waarden);
        else
            session.Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, "
                           "ID_STATUSOBJECT, ID_VERANDERDDOOR, ID_VERANDERDOP) "
                           "VALUES (:ID, :SC, :TYPE, :DATA, :LL, 3, :USER, :NU)"),
                         waarden);
        // Writes dsInOrde, so the row no longer shows the problem that linking has just solved.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER4 = 0 WHERE J_ID = :J"), {{S("J"), jID}});
    } else {
        // Restoring has no insert variant: only an id that is already registered can get its
        // status back.
        if (!heeftID)
            Qumoutils::RaiseServerError(S("Discimus ID \"%s\" niet gevonden in databank"), {key});
        session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 3, ID_VERANDERDDOOR = :USER, ID_VERANDERDOP = :NU "
                       "WHERE ID_ID = :ID"),
                     {{S("ID"), discimusID}, {S("USER"), session.UserName()}, {S("NU"), QDateTime::currentDateTime()}});
    }
    return {};
}

} // namespace

namespace Discimusraadplegingjobs {

// Reads institution, school and answer lines of a query, using the detail record with the highest
// WCD_ID. The job type serves only to name the job in the error for bad job data. Lines are
// returned as text without empty ones, and parsing is left to the caller; a query without details
// gives an empty list.
TRaadpleging LeesRaadpleging(TEmbeddedSession& session, const QVariantList& data, int jobType)
{
    bool ok = false;
    const int djID = data.isEmpty() ? -1 : data.at(0).toInt(&ok);
    if (!ok || djID <= 0)
        RaiseBadJobData(jobType);
    QSqlQuery job = session.Exec(
        S("SELECT DJ_INSTELLING_FK, IS_SCHOOL_FK, "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = DJ_WEBSERVICECALL_FK "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM DISCIMUSJOB JOIN INSTELLING ON IS_ID = DJ_INSTELLING_FK WHERE DJ_ID = :DJ_ID"),
        {{S("DJ_ID"), djID}});
    if (!job.next())
        Qumoutils::RaiseServerError(S("De Discimus raadpleging %d bestaat niet."), {djID});
    return {job.value(0).toInt(), job.value(1).toInt(),
            job.value(2).toString().split(QRegularExpression(S("\r?\n")), Qt::SkipEmptyParts)};
}

// Separates an unknown institution, which raises an error, from one without a school, which
// returns a null value that MaakRaadpleging passes on as the school of the call.
QVariant SchoolVanInstelling(TEmbeddedSession& session, int instelling)
{
    QSqlQuery school = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                    {{S("IS_ID"), instelling}});
    if (!school.next())
        Qumoutils::RaiseServerError(S("De instelling %d bestaat niet."), {instelling});
    const QVariant scID = school.value(0);
    return scID;
}

// Stores a query as a WEBSERVICECALL record and a DISCIMUSJOB record pointing to it. It checks
// nothing itself: the caller must make sure that djID is free, that the institution exists and
// that the extra text has a suitable length.
void MaakRaadpleging(TEmbeddedSession& session, qint64 djID, int jobType, int callType, const QVariant& scID,
                     int instelling, const QString& params, const QString& extra)
{
    // Taken once, so creation and change times in both records are identical.
    const QDateTime nu = QDateTime::currentDateTime();
    // The call number is fetched first because both inserts need it. The call record goes in
    // before the query, so that DJ_WEBSERVICECALL_FK refers to an existing record.
    const qint64 wcID = session.NextGeneratorValue(S("GEN_WEBSERVICECALL"));
    session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, "
                   "WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                   "VALUES (:WC_ID, :CALLTYPE, 'X', 'X', :SC_ID, :USER, :NU, 0, :USERNAME, :NU)"),
                 {{S("WC_ID"), wcID},
                  {S("CALLTYPE"), callType},
                  {S("SC_ID"), scID},
                  {S("USER"), session.UserID()},
                  {S("NU"), nu},
                  {S("USERNAME"), session.UserName()}});
    session.Exec(S("INSERT INTO DISCIMUSJOB (DJ_ID, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK, DJ_PARAMS, DJ_EXTRAINFO, "
                   "DJ_INSTELLING_FK, DJ_FLAGS, DJ_AANMAAKOP, DJ_VERANDERDDOOR, DJ_VERANDERDOP) "
                   "VALUES (:DJ_ID, :TYPE, :WC_ID, :PARAMS, :EXTRA, :IS_ID, 0, :NU, :USER, :NU)"),
                 {{S("DJ_ID"), djID},
                  {S("TYPE"), jobType},
                  {S("WC_ID"), wcID},
                  {S("PARAMS"), params},
                  {S("EXTRA"), extra},
                  {S("IS_ID"), instelling},
                  {S("NU"), nu},
                  {S("USER"), session.UserID()}});
}

// Creating a query has one fixed right, given here as its key. The dump job is registered under
// "*" because viewing, editing and deleting need different levels, which its two steps check
// themselves.
void RegisterDiscimusraadplegingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobRaadplegingAanmaken,
                              {.Execute = &RaadplegingAanmaken, .RightsKey = S(cWizardRights)});

    server.RegisterJobHandler(JobDumpSchoolVerwerken,
                              {.Prepare = &DumpVoorbereiden, .Execute = &DumpUitvoeren, .RightsKey = S("*")});
}

} // namespace Discimusraadplegingjobs
