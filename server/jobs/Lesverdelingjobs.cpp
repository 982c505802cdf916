#include "jobs/Lesverdelingjobs.h"

#include "jobs/Lesverdelingaanpassingen.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QVariantList>

namespace {

void Clean(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool ok = false;
    const int ltID = data.isEmpty() ? 0 : data.constFirst().toInt(&ok);
    if (!ok)
        Qumoutils::RaiseServerError(S("Geen lesverdeling opgegeven."));
    session.Exec(S("DELETE FROM LESVERDELINGVERVANGING WHERE LTV_LESVERDELINGDETAIL_FK IN "
                   "(SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)"),
                 {{S("LT_ID"), ltID}});
}

} // namespace

namespace Lesverdelingjobs {

void RegisterLesverdelingJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.Execute = [](TEmbeddedSession&, int, const QVariant&) { return TJobResult{}; };
    handler.Clean = &Clean;
    handler.RightsKey = S("TLesVerdelingForm");
    server.RegisterJobHandler(JobLesverdelingVervangingTaken, std::move(handler));
    Lesverdelingaanpassingen::RegisterLesverdelingAanpassingen(server);
}

} // namespace Lesverdelingjobs
