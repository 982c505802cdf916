/*
 * Records the header of a shipment as one row in the job table, filed under the job type given in
 * the data instead of this job's own type. The data is validated first, then an earlier header is
 * deleted and the new one inserted, so a job id has at most one header per job type after a run.
 */
#include "jobs/Zendingjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDateTime>
#include <QVariantList>

namespace {

// Accepts a date-time, a date (taken as the start of that day) or ISO text. Other types and
// unreadable text give an invalid value, which the caller refuses.
QDateTime DateTimeOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    default:
        return {};
    }
}

TJobResult PrepareZending(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Zendingjobs::JobZerozuZendingVoorbereiden;
    const QVariantList data = jobData.toList();
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"),
                                    {JobZerozuZendingVoorbereiden});
    bool typeOk = false;
    // typeOk can only become true when there are exactly six values. The check below tests it
    // first, so at(0) is not reached for a shorter list.
    const int jobType = data.size() == 6 ? data.at(5).toInt(&typeOk) : 0;
    const QDateTime moment = data.size() == 6 ? DateTimeOf(data.at(4)) : QDateTime();
    if (!typeOk || jobType <= 0 || !moment.isValid() || data.at(0).toString().trimmed().isEmpty())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"),
                                    {JobZerozuZendingVoorbereiden});
    // The record type limits the delete to the header; other rows of that job stay.
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                "AND J_TYPERECORD = :TYPERECORD"),
                 {{QStringLiteral("JOBTYPE"), jobType},
                  {QStringLiteral("JOBID"), jobID},
                  {QStringLiteral("TYPERECORD"), Zendingjobs::RecordZendingHeader}});
    // The moment is split over two columns: 2024-03-05T14:30:15.250 gives the date 2024-03-05 and
    // the text "14:30:15", without milliseconds.
    session.InsertJobRow(jobType, jobID, Zendingjobs::RecordZendingHeader,
                         {{QStringLiteral("J_TEXT1"), data.at(0).toString()},
                          {QStringLiteral("J_TEXT2"), data.at(1).toString()},
                          {QStringLiteral("J_BOOLEAN1"), Qumoutils::Boolchars(data.at(2).toBool())},
                          {QStringLiteral("J_SHORTTEXT1"), data.at(3).toString()},
                          {QStringLiteral("J_DATE1"), moment.date()},
                          {QStringLiteral("J_SHORTTEXT2"), moment.time().toString(QStringLiteral("HH:mm:ss"))}});
    return {};
}

} // namespace

namespace Zendingjobs {

void RegisterZendingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobZerozuZendingVoorbereiden,
                              {
                                  .Execute = &PrepareZending,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QStringLiteral("*"),
                              });
}

} // namespace Zendingjobs
