/*
 * Registers two jobs that both end in a server error, since neither sends a call from here. Job
 * 409 refuses at once without reading its data. Job 461 first passes through CheckDKOCall, so a
 * wrong call type, a missing right or an unknown institution gives its own message and only a
 * valid call reaches the final refusal.
 */
#include "jobs/Discimuslivejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QSqlQuery>

namespace Discimuslivejobs {

namespace {

// The institution must exist with the school the call names, and the user
// must be allowed to consult what the call belongs to.
void CheckDKOCall(TEmbeddedSession& session, const QVariantList& data)
{
    // QVariantList::value gives an empty variant past the end, so a list that is too short yields
    // 0 here and falls into the default branch.
    const int callType = data.value(3).toInt();
    switch (callType) {
    case CallDKOGeregistreerdPersoon:
    case CallDKOInschrijvingen:
        session.RequireRight(QString::fromLatin1(RightsDKOLeerlingFiche), urRead);
        break;
    case CallDKODubbeleInschrijvingen:
        session.RequireRight(QString::fromLatin1(RightsDKODubbeleInschrijvingen), urRead);
        break;
    default:
        Qumoutils::RaiseServerError(QStringLiteral("Onbekend calltype %1 voor de live raadpleging van Discimus DKO")
                                        .arg(callType));
    }
    // Both ids must match in one row: an existing institution combined with another school's id
    // finds nothing and is refused.
    QSqlQuery found = session.Exec(QStringLiteral("SELECT IS_ID FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_SCHOOL_FK = :SC_ID"),
                                   {{QStringLiteral("IS_ID"), data.value(0).toInt()},
                                    {QStringLiteral("SC_ID"), data.value(1).toInt()}});
    if (!found.next())
        Qumoutils::RaiseServerError(QStringLiteral("Onbekende instelling of school voor de live raadpleging van Discimus DKO"));
}

} // namespace

void RegisterDiscimusLiveJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(
            QStringLiteral("De live raadpleging van Discimus is niet beschikbaar op de ingebouwde server"));
    };
    handler.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobDiscimusLiveCall, std::move(handler));

    TServerJobHandler dko;
    dko.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) -> TJobResult {
        // Must stay ahead of the refusal below, otherwise its checks would never run.
        CheckDKOCall(session, jobData.toList());
        Qumoutils::RaiseServerError(
            QStringLiteral("De live raadpleging van Discimus DKO is niet beschikbaar op de ingebouwde server"));
    };
    dko.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobDiscimusDKOLiveCall, std::move(dko));
}

} // namespace Discimuslivejobs
