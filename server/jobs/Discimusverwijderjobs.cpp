/*
 * Removes records from Discimus in two steps shared by both job types. Preparing looks up which
 * keys this database holds for a pupil or an enrolment and writes each as a job row. Executing
 * takes one such row, has the register drop the record through Discimuslink, then clears the local
 * keys and deletes the row. The job rows are the only thing that passes from the first step to the
 * second, so a row must have been prepared under the same job type and job id before it can be
 * executed.
 */
#include "Discimusverwijderjobs.h"
#include "jobs/Builtinjobs.h"

#include "Discimuslink.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace {

using namespace Discimusverwijderjobs;

// The kind of record of the removal rows for each kind of id record.
const char* const cRecordType = "CASE ID_TYPE WHEN 1 THEN 0 WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 5 WHEN 5 THEN 6 "
                                "WHEN 6 THEN 7 WHEN 7 THEN 8 WHEN 8 THEN 9 ELSE 10 END";

// Checks the length once, so that the other functions can use at() without further tests. The
// enrolment job reads up to index 6 and needs 7 entries, while the pupil job reads up to index 4
// and needs 5. Extra entries are ignored.
QVariantList Gegevens(int jobType, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < (jobType == JobVerwijderInschrijving ? 7 : 5))
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

// The school of the job: the one given, else the institution's.
int School(TEmbeddedSession& session, const QVariantList& data)
{
    // Zero and negative values both count as "no school given". If the institution is unknown too,
    // the result is -1 and not an error.
    if (data.at(1).toInt() > 0)
        return data.at(1).toInt();
    QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                               {{S("IS_ID"), data.at(0).toInt()}});
    return q.next() ? q.value(0).toInt() : -1;
}

// Builds the condition that picks the id records, reads them, and writes one job row for each. For
// the pupil job the pupil and school come from the job data. For an enrolment both are replaced by
// what the enrolment record itself says, so the values in the job data have no influence there.
void Voorbereiden(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobType, jobData);
    int leerling = data.at(3).toInt();
    int school = School(session, data);
    // Rows of an earlier preparation go first, otherwise preparing twice would list each record
    // twice.
    Builtinjobs::ClearJobRows(session, jobType, jobID);
    QString welke = S("ID_LEERLING_FK = :LL_ID");
    TParamValues params;
    if (jobType == JobVerwijderInschrijving) {
        const int inschrijving = data.at(6).toInt();
        QSqlQuery iu = session.Exec(S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK FROM INUIT WHERE IU_ID = :IU_ID"),
                                    {{S("IU_ID"), inschrijving}});
        if (!iu.next())
            Qumoutils::RaiseServerError(S("Inschrijving met ID %d bestaat niet."), {inschrijving});
        leerling = iu.value(0).toInt();
        school = iu.value(1).toInt();
        iu.finish();
        // The registered person goes too only when asked and when the pupil
        // has no other enrolment in the school.
        params << TParamValue{S("IU_ID"), inschrijving}
               << TParamValue{S("PERSOON"), data.at(5).toInt() == 1 ? 1 : 0};
        // Each kind of id record points to a different table through ID_DATA_FK, so each needs its
        // own way back to the enrolment. Types 2 and 8 hold the enrolment's id directly, and types
        // 3 and 7 go through a table that refers to it. Types 4 and 5 have no such reference and
        // are matched by pupil and by date, with the first and last day of the enrolment included.
        // Type 1 is the person: a deletion type of -1 or 0 binds PERSOON as 0, which switches that
        // branch off.
        welke = S("ID_LEERLING_FK = :LL_ID AND ("
                  "(ID_TYPE IN (2, 8) AND ID_DATA_FK = :IU_ID)"
                  " OR (ID_TYPE = 3 AND ID_DATA_FK IN (SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID))"
                  " OR (ID_TYPE = 7 AND ID_DATA_FK IN (SELECT LTM_ID FROM LEERLINGTUCHTMELDING WHERE LTM_INUIT_FK = :IU_ID))"
                  " OR (ID_TYPE = 4 AND ID_DATA_FK IN (SELECT LAF_ID FROM LEERLINGAFWEZIGHEID JOIN INUIT ON IU_ID = :IU_ID"
                  "     WHERE LAF_LEERLING_FK = IU_LEERLING_FK AND LAF_DATUM >= IU_DATUMINSCHRIJVING"
                  "       AND LAF_DATUM <= IU_DATUMUITSCHRIJVING))"
                  " OR (ID_TYPE = 5 AND ID_DATA_FK IN (SELECT LLK_ID FROM LEERLINGKENMERK JOIN INUIT ON IU_ID = :IU_ID"
                  "     WHERE LLK_LEERLING_FK = IU_LEERLING_FK AND LLK_FORMULIERDATUM >= IU_DATUMINSCHRIJVING"
                  "       AND LLK_FORMULIERDATUM <= IU_DATUMUITSCHRIJVING))"
                  " OR (ID_TYPE = 1 AND :PERSOON = 1 AND NOT EXISTS (SELECT 1 FROM INUIT A WHERE"
                  "     A.IU_LEERLING_FK = :LL_ID AND A.IU_SCHOOL_FK = :SC_ID AND A.IU_ID <> :IU_ID)))");
    }
    params << TParamValue{S("LL_ID"), leerling} << TParamValue{S("SC_ID"), school};
    // ID_ID3 is taken as the key when it is filled, otherwise ID_ID2. Records without ID_ID2 are
    // skipped, and that is the state Verwijderen leaves behind, so a removed record is not offered
    // again. Both texts put in with arg are fixed in this file; values from the job only go in as
    // parameters.
    QSqlQuery q = session.Exec(
        S("SELECT %1, COALESCE(ID_ID3, ID_ID2), ID_ID, ID_DATA_FK, SC_INSTELLINGSNUMMER FROM DISCIMUSID "
          "LEFT JOIN SCHOOL ON SC_ID = ID_SCHOOL_FK "
          "WHERE ID_SCHOOL_FK = :SC_ID AND ID_ID2 IS NOT NULL AND %2 ORDER BY ID_TYPE, ID_ID")
            .arg(QString::fromLatin1(cRecordType), welke),
        params);
    // The result is read completely and the query finished before the first InsertJobRow, so
    // reading and writing do not overlap.
    QList<std::pair<int, TParamValues>> rows;
    while (q.next())
        rows.append({q.value(0).toInt(),
                     TParamValues{{S("J_TEXT1"), q.value(1).toString()},
                                  {S("J_BIGINT1"), q.value(2).toLongLong()},
                                  {S("J_BIGINT2"), q.value(3).toLongLong()},
                                  {S("J_SHORTTEXT1"), q.value(4).toString()},
                                  {S("J_SHORTTEXT2"), QString()}}});
    q.finish();
    if (rows.isEmpty()) {
        if (jobType == JobVerwijderLeerling)
            Qumoutils::RaiseServerError(S("Geen Discimusid van leerling met ID %d gevonden: er is niets te verwijderen."),
                                        {leerling});
        Qumoutils::RaiseServerError(S("Geen sleutels gevonden voor inschrijving met ID %d: er is niets te verwijderen."),
                                    {data.at(6).toInt()});
    }
    for (const auto& [type, row] : std::as_const(rows))
        session.InsertJobRow(jobType, jobID, type, row);
}

// Handles the single row named at index 4 of the job data. The register is called before anything
// changes here: if that call raises, the statements after it do not run, and the keys and the row
// are still there for another attempt.
TJobResult Verwijderen(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobType, jobData);
    const qint64 rij = data.at(4).toLongLong();
    QSqlQuery q = session.Exec(S("SELECT J_TYPERECORD, J_TEXT1, J_BIGINT1, J_SHORTTEXT1, J_SHORTTEXT2 FROM JOBDATA "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_ID = :J_ID"),
                               {{S("JOBTYPE"), jobType}, {S("JOBID"), jobID}, {S("J_ID"), rij}});
    // The row is deleted at the end of a successful run, so running the same row again stops here
    // and does not call the register twice.
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: de te verwijderen rij %d bestaat niet (meer)."),
                                    {jobType, static_cast<int>(rij)});
    Discimuslink::TDiscimusRecord record;
    // This is the number already translated by cRecordType, not ID_TYPE: a record with ID_TYPE 5
    // was stored as 6.
    record.RecordType = q.value(0).toInt();
    record.Sleutel = q.value(1).toString();
    record.DiscimusID = q.value(2).toLongLong();
    record.Instellingsnummer = q.value(3).toString();
    record.SoortProgramma = q.value(4).toString();
    q.finish();
    Discimuslink::VerwijderRecord(session, record);
    // The id record itself stays and only loses its keys. J_BIGINT1 held its ID_ID, which is why
    // DiscimusID can serve as the key in this update.
    session.Exec(S("UPDATE DISCIMUSID SET ID_ID2 = NULL, ID_ID3 = NULL, ID_VERANDERDDOOR = :QUMO_USER, "
                   "ID_VERANDERDOP = :QUMO_NOW WHERE ID_ID = :ID_ID"),
                 {{S("ID_ID"), record.DiscimusID}});
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_ID = :J_ID"),
                 {{S("JOBTYPE"), jobType}, {S("JOBID"), jobID}, {S("J_ID"), rij}});
    return TJobResult{};
}

// The lambdas capture jobType by value because the server calls them long after this function has
// returned.
void Register(TEmbeddedServer& server, int jobType, const char* rightsKey)
{
    TServerJobHandler handler;
    handler.Prepare = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Voorbereiden(session, jobType, jobID, jobData);
    };
    handler.Execute = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return Verwijderen(session, jobType, jobID, jobData);
    };
    handler.RightsKey = S(rightsKey);
    server.RegisterJobHandler(jobType, std::move(handler));
}

} // namespace

namespace Discimusverwijderjobs {

// Both jobs run the same code. The job type decides the required data and the selection, and each
// has its own rights key.
void RegisterDiscimusVerwijderJobs(TEmbeddedServer& server)
{
    Register(server, JobVerwijderLeerling, "TLeerlingUitDiscimusWizardForm");
    Register(server, JobVerwijderInschrijving, "TInuitUitDiscimusWizardForm");
}

} // namespace Discimusverwijderjobs
