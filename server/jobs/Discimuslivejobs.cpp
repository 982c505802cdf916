#include "jobs/Discimuslivejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

namespace Discimuslivejobs {

void RegisterDiscimusLiveJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(
            QStringLiteral("De live raadpleging van Discimus is niet beschikbaar op de ingebouwde server"));
    };
    handler.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobDiscimusLiveCall, std::move(handler));
}

} // namespace Discimuslivejobs
