/*
 * Registers handlers for jobs that concern outside services, of which one changes data: the resend
 * job updates a WEBSERVICECALL row through ResendCall. The others stop with a message that the
 * service is not available here, so the caller gets an error instead of an empty result. The
 * resend sends nothing itself either; it only marks the call in the database.
 */
#include "jobs/Departementjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

void ResendCall(TEmbeddedSession& session, const QVariant& jobData)
{
    using Departementjobs::JobWebservicecallOpnieuw;
    const QVariantList data = jobData.toList();
    bool ok = false;
    // With an empty list ok stays false, so a missing and an unreadable id end in the same
    // refusal.
    const qint64 callID = data.isEmpty() ? 0 : data.at(0).toLongLong(&ok);
    if (!ok)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobWebservicecallOpnieuw});
    const QSqlQuery update = session.Exec(
        QStringLiteral("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'X', WC_CALLFOUTCODE = 'X', "
                       "WC_VERANDERDDOOR = :QUMO_USER, WC_VERANDERDOP = :QUMO_NOW WHERE WC_ID = :WC_ID"),
        {{QStringLiteral("WC_ID"), callID}});
    // Updating an unknown id is no SQL error, so the row count is what shows that the call does
    // not exist.
    if (update.numRowsAffected() == 0)
        Qumoutils::RaiseServerError(QStringLiteral("Webservicecall %d bestaat niet"), {callID});
}

} // namespace

namespace Departementjobs {

void RegisterDepartementJobs(TEmbeddedServer& server)
{
    TServerJobHandler resend;
    // The job id is not used: the work is on WEBSERVICECALL and needs no JOBDATA rows.
    resend.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        ResendCall(session, jobData);
        return TJobResult{};
    };
    resend.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    resend.RightsKey = QStringLiteral("TDepartementCallsDialog");
    server.RegisterJobHandler(JobWebservicecallOpnieuw, std::move(resend));

    // Nothing here talks to the department; the refusal says so rather than
    // pretending the object was cancelled.
    TServerJobHandler annuleer;
    // The return type is written out because a body that only raises would otherwise be deduced as
    // void.
    annuleer.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(
            QStringLiteral("Annuleren bij het departement is niet beschikbaar op de ingebouwde server"));
    };
    annuleer.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    annuleer.RightsKey = QStringLiteral("TAnnuleerDepartementObjectDlg");
    server.RegisterJobHandler(JobAnnuleerObject, std::move(annuleer));

    // The live consultations of Davinci and the LED database: no register
    // is reachable from here. Cleaning removes the job's rows.
    for (const int job : {JobRaadpleegTarief, JobRaadpleegLED, JobRaadpleegPlaatsingen, JobRaadpleegVrijstellingen}) {
        // Made anew in each pass, since registering moves the handler away.
        TServerJobHandler raadpleeg;
        raadpleeg.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
            Qumoutils::RaiseServerError(
                QStringLiteral("De raadpleging van Davinci en de LED databank is niet beschikbaar op de ingebouwde server"));
        };
        raadpleeg.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        raadpleeg.RightsKey = QStringLiteral("*");
        server.RegisterJobHandler(job, std::move(raadpleeg));
    }

    for (const int job : {JobWebZerozuZendingen, JobWebZerozuScheduler}) {
        TServerJobHandler webZerozu;
        // Returns nothing, which suits Prepare; Execute has to give a TJobResult and so wraps it.
        // Both refuse, so the message already comes when the job is prepared.
        const auto refuse = [](TEmbeddedSession&, int, const QVariant&) {
            Qumoutils::RaiseServerError(QStringLiteral("WebZerozu is niet bereikbaar vanaf de ingebouwde server"));
        };
        webZerozu.Prepare = refuse;
        webZerozu.Execute = [refuse](TEmbeddedSession& session, int jobID, const QVariant& jobData) -> TJobResult {
            refuse(session, jobID, jobData);
            return {};
        };
        webZerozu.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        webZerozu.RightsKey = QStringLiteral("*");
        server.RegisterJobHandler(job, std::move(webZerozu));
    }
}

} // namespace Departementjobs
