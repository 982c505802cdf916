/*
 * Deletes and inserts JOBDATA rows by job id, job type and record type, so that a job can refill
 * one kind of row and leave its other kinds alone.
 */
#include "jobs/Jobrijen.h"

#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QStringList>

namespace Jobrijen {

void WisRijen(TEmbeddedSession& session, int jobType, int jobID, int typeRecord)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :TYPE"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), jobType}, {S("TYPE"), typeRecord}});
}

void VoegRijToe(TEmbeddedSession& session, int jobType, int jobID, int typeRecord, const TParamValues& velden)
{
    QStringList namen{S("J_ID"), S("J_JOBID"), S("J_JOBTYPE"), S("J_TYPERECORD")};
    TParamValues waarden{{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                         {S("J_JOBID"), jobID},
                         {S("J_JOBTYPE"), jobType},
                         {S("J_TYPERECORD"), typeRecord}};
    // Names and values grow together, and each name serves as column and as parameter: J_TEXT1
    // gives J_TEXT1 and :J_TEXT1. A field must not be one of the four set above, or its column
    // would stand twice in the INSERT.
    for (const TParamValue& veld : velden) {
        namen << veld.Name;
        waarden.append(veld);
    }
    QStringList parameters;
    for (const QString& naam : std::as_const(namen))
        parameters << QLatin1Char(':') + naam;
    session.Exec(S("INSERT INTO JOBDATA (") + namen.join(S(", ")) + S(") VALUES (") + parameters.join(S(", ")) + S(")"),
                 waarden);
}

} // namespace Jobrijen
