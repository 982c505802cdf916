/*
 * Records which follow-up task was run after a taxonomy import, by whom and when. The registration
 * hands the job's execute step to TakenNaImport, which checks the right, validates the two values
 * and inserts one TAXONOMIETAAK row.
 */
#include "Taxonomietaakjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <QDateTime>

#include <iterator>

namespace Taxonomietaakjobs {

namespace {

TJobResult TakenNaImport(TEmbeddedSession& session, const QVariant& jobData)
{
    session.RequireRight(S("TVWOImportTaxonomieForm"), 4);
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobTakenNaImport);
    const int actie = Builtinjobs::JobInt(data, 0, JobTakenNaImport);
    // The upper bound follows the description array, so a new action is accepted once it has a
    // description there. With seven descriptions 0 to 6 pass and 7 raises.
    if (actie < 0 || actie >= int(std::size(Admtypes::cTaxonomieAfterImportActionDesc)))
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende taak na import %d"), {JobTakenNaImport, actie});
    bool ok = false;
    // The moment travels as a date-time number. Without the ok flag, unreadable text would become
    // 0 and be stored as a real date.
    const double start = data.at(1).toDouble(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobTakenNaImport);
    const qint64 id = session.GetNewID(S("GEN_TAXONOMIETAAK"));
    session.Exec(S("INSERT INTO TAXONOMIETAAK (TT_ID, TT_ACTIE, TT_IMPORTSTART, TT_UITGEVOERDOP, TT_UITGEVOERDDOOR) "
                   "VALUES (:ID, :A, :S, :O, :U)"),
                 {{S("ID"), id},
                  {S("A"), actie},
                  {S("S"), Sysutils::DateTimeToQDateTime(start)},
                  {S("O"), QDateTime::currentDateTime()},
                  {S("U"), session.UserName()}});
    return {};
}

} // namespace

void RegisterTaxonomietaakJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return TakenNaImport(session, jobData);
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handler itself names no screen; TakenNaImport demands the write right before it reads
    // the data.
    handler.RightsKey = S("*");
    handler.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobTakenNaImport, handler);
}

} // namespace Taxonomietaakjobs
