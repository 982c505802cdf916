/*
 * Registers the handler of the KBI dossier job, whose execution raises a server error at once
 * without looking at the job data.
 */
#include "Vwomagdajobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QString>

namespace Vwomagdajobs {

void RegisterVwomagdaJobs(TEmbeddedServer& server)
{
    TServerJobHandler dossier;
    // The return type is spelled out because the body has no return statement and would otherwise
    // be deduced as void.
    dossier.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(
            QStringLiteral("De raadpleging van MAGDA is niet beschikbaar op de ingebouwde server"));
    };
    // Cleaning removes the job's reply rows; the dossiers stay.
    dossier.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    dossier.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobMAGDAKBIDossier, std::move(dossier));
}

} // namespace Vwomagdajobs
