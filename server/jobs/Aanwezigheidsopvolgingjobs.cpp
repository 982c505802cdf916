/*
 * Copies the absences of one pupil in a period to job rows, each with its latest DISCIMUSID record
 * and that record's latest web service call. Prepare does all the work: it checks the job data,
 * clears the job's rows and fills them again from one query. The handler's Execute runs the same
 * function, so the rows can be refreshed at will without doubling.
 */
#include "Aanwezigheidsopvolgingjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace Aanwezigheidsopvolgingjobs {

namespace {

// Takes the pupil from value 0 and the first and last day from values 2 and 3; value 1 is not
// read. Both days are included.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // At least four values are needed for the reads below, and the rows need a positive job id to
    // belong to.
    if (data.size() < 4 || jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobAanwezigheidCommunicaties);
    const int leerling = Builtinjobs::JobInt(data, 0, JobAanwezigheidCommunicaties);
    const QDate van = Builtinjobs::DateOf(data.at(2));
    const QDate tot = Builtinjobs::DateOf(data.at(3));
    // Tested before the clear, so that job data with a bad date leaves the earlier rows as they
    // were.
    if (!van.isValid() || !tot.isValid())
        Builtinjobs::RaiseBadJobData(JobAanwezigheidCommunicaties);
    Builtinjobs::ClearJobRows(session, JobAanwezigheidCommunicaties, jobID);
    // The MAX subqueries keep it to one row per absence, where a plain join would repeat an
    // absence for each record or call. The left joins keep absences without either, with nulls in
    // those columns. CREATIE is the first call time of the oldest call: for a record with calls 40
    // and 42 the row shows call 42, and CREATIE comes from call 40.
    QSqlQuery q = session.Exec(
        S("SELECT LAF_ID, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_DISCIMUSID, LAF_FLAGS, "
          "       ID_ID, ID_STATUSOBJECT, ID_ID2, LAF_LEERLING_FK, LAF_INUIT_FK, "
          "       WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, "
          "       WC_SCHOOL_FK, "
          "       (SELECT F.WC_EERSTECALL FROM WEBSERVICECALL F WHERE F.WC_ID = "
          "          (SELECT MIN(G.WC_ID) FROM WEBSERVICECALL G WHERE G.WC_DISCIMUSID_FK = ID_ID)) AS CREATIE "
          "FROM LEERLINGAFWEZIGHEID "
          "LEFT JOIN DISCIMUSID ON ID_ID = (SELECT MAX(D.ID_ID) FROM DISCIMUSID D "
          "                                 WHERE D.ID_TYPE = 4 AND D.ID_DATA_FK = LAF_ID) "
          "LEFT JOIN WEBSERVICECALL ON WC_ID = (SELECT MAX(C.WC_ID) FROM WEBSERVICECALL C "
          "                                     WHERE C.WC_DISCIMUSID_FK = ID_ID) "
          "WHERE LAF_LEERLING_FK = :LL_ID AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT "
          "ORDER BY LAF_DATUM, LAF_DAGDEEL DESC, LAF_ID"),
        {{S("LL_ID"), leerling}, {S("VAN"), van}, {S("TOT"), tot}});
    while (q.next()) {
        // The values are taken by position, so a column added in the middle of the select shifts
        // those after it. Column 18, the last call time, fills both J_DATE5 and J_DATE3. ID_ID2 is
        // stored as text, and a null stays null.
        session.InsertJobRow(JobAanwezigheidCommunicaties, jobID, 0,
                             {{S("J_BIGINT1"), q.value(0)},
                              {S("J_DATE1"), q.value(1)},
                              {S("J_SHORTTEXT1"), q.value(2)},
                              {S("J_SHORTTEXT2"), q.value(3)},
                              {S("J_SHORTTEXT3"), q.value(4)},
                              {S("J_SHORTTEXT4"), q.value(5)},
                              {S("J_BIGINT2"), q.value(6)},
                              {S("J_INTEGER1"), q.value(7)},
                              {S("J_BIGINT3"), q.value(8)},
                              {S("J_INTEGER2"), q.value(9)},
                              {S("J_TEXT1"), q.value(10).isNull() ? QVariant() : QVariant(q.value(10).toString())},
                              {S("J_INTEGER3"), q.value(11)},
                              {S("J_INTEGER4"), q.value(12)},
                              {S("J_BIGINT4"), q.value(13)},
                              {S("J_INTEGER5"), q.value(14)},
                              {S("J_SHORTTEXT5"), q.value(15)},
                              {S("J_TEXT2"), q.value(16)},
                              {S("J_DATE4"), q.value(17)},
                              {S("J_DATE5"), q.value(18)},
                              {S("J_INTEGER6"), q.value(19)},
                              {S("J_INTEGER7"), q.value(20)},
                              {S("J_DATE2"), q.value(21)},
                              {S("J_DATE3"), q.value(18)}});
    }
}

} // namespace

// Hooks the job into the server with the same work for both phases.
void RegisterAanwezigheidsopvolgingJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = &Prepare;
    // Reads the absences again, so that an execute shows the state of that moment and not of the
    // prepare.
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Prepare(session, jobID, jobData);
        return TJobResult{};
    };
    handler.RightsKey = S("TOpvolgingAanwezighedenPerLeerlingForm");
    server.RegisterJobHandler(JobAanwezigheidCommunicaties, std::move(handler));
}

} // namespace Aanwezigheidsopvolgingjobs
