/*
 * Sends a mail for a tenant through one of two routes that are plugged in from outside. SetSender
 * and SetGraphSender store the callbacks in function-local statics, and Versturen picks a route
 * from the tenant's AZUREAD row. The callbacks must be set before the job runs, or it raises for
 * lack of a connection.
 */
#include "jobs/Tenantmailjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

Tenantmailjobs::TSender& Sender()
{
    static Tenantmailjobs::TSender sender;
    return sender;
}

struct TGraphRoute
{
    Tenantmailjobs::TGraphTakes Takes;
    Tenantmailjobs::TGraphSender Send;
};

TGraphRoute& GraphRoute()
{
    static TGraphRoute route;
    return route;
}

TJobResult Versturen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 9)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {Tenantmailjobs::JobMailViaTenant});
    const int tenant = data.at(0).toInt();
    QSqlQuery q = session.Exec(S("SELECT AAD_TENANT, AAD_MAILVERBINDING FROM AZUREAD WHERE AAD_ID = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Tenant %d niet gevonden"), {tenant});
    const QString naam = q.value(0).toString();
    // Trimmed, so a connection of blanks counts as not set.
    const QString verbinding = q.value(1).toString().trimmed();
    // The Graph route is only tried when the tenant has no connection of its own, both callbacks
    // are set and Takes accepts the tenant. A tenant with a connection always goes to the plain
    // sender.
    if (const TGraphRoute& graph = GraphRoute(); verbinding.isEmpty() && graph.Takes && graph.Send
                                                 && graph.Takes(session, tenant)) {
        graph.Send(session, tenant, jobData);
        return TJobResult{};
    }
    if (verbinding.isEmpty() || !Sender())
        Qumoutils::RaiseServerError(S("De tenant %s heeft geen mailverbinding ingesteld"), {naam});
    Sender()(verbinding, jobData);
    return TJobResult{};
}

} // namespace

namespace Tenantmailjobs {

void SetSender(TSender sender)
{
    Sender() = std::move(sender);
}

void SetGraphSender(TGraphTakes takes, TGraphSender sender)
{
    // Both callbacks are replaced together, so a test never pairs with the sender of an earlier
    // call.
    GraphRoute() = TGraphRoute{std::move(takes), std::move(sender)};
}

void RegisterTenantmailJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobMailViaTenant,
        {.Execute = &Versturen, .RightsKey = S("TWebsiteConfigForm|TAzureActiveDirectoriesForm")});
}

} // namespace Tenantmailjobs
