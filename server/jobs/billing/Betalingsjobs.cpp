/*
 * Sends one job to the routine that its mode value selects, after checking the number of job
 * values once for all of them. The routines therefore index the list without checking its length.
 */
#include "billing/Betalingsjobs.h"
#include "billing/Betaalopdrachtjobs.h"
#include "billing/Codajobs.h"
#include "billing/Domicilieringjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QVariantList>

namespace {

using Betalingsjobs::JobBetalingen;

QVariantList Waarden(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != Betalingsjobs::Waarden)
        Builtinjobs::RaiseBadJobData(JobBetalingen);
    return data;
}

// Clears under this job's own type. The rows that Betaalopdrachtjobs::Boeken reads are stored
// under type 224 and are cleared by the handler of that job.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobBetalingen, jobID);
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Waarden(jobData);
    switch (Builtinjobs::JobInt(data, Betalingsjobs::PosMode, JobBetalingen)) {
    // Each action's routine checks the rights it needs.
    case Betalingsjobs::ModeVoorbereiden:
        return Domicilieringjobs::Voorbereiden(session, jobID, data);
    // This mode and the next share one routine and differ only in its last argument.
    case Betalingsjobs::ModeVerwerkenBoeken:
        return Domicilieringjobs::Verwerken(session, jobID, data, true);
    case Betalingsjobs::ModeVerwerken:
        return Domicilieringjobs::Verwerken(session, jobID, data, false);
    case Betalingsjobs::ModeBetaalopdrachten:
        return Betaalopdrachtjobs::Boeken(session, jobID, data);
    // The two Coda routines give no result of their own, so these cases leave the switch and
    // return an empty one.
    case Betalingsjobs::ModeCodaRapporten:
        Codajobs::Rapporten(session, jobID, data);
        break;
    case Betalingsjobs::ModeCodaBoeken:
        Codajobs::Boeken(session, jobID, data);
        break;
    // An unknown mode is refused, so it can't pass for a job that succeeded without doing
    // anything.
    default:
        Builtinjobs::RaiseBadJobData(JobBetalingen);
    }
    return {};
}

} // namespace

namespace Betalingsjobs {

void RegisterBetalingsJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobBetalingen, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Betalingsjobs
