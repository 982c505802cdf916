#pragma once
// Mail sent on behalf of the school through an Office 365 tenant.
//
// 481 "Mail versturen via O365 graph API": data [tenant id, sender account,
//     sender account (the mailbox it is sent from), CC (comma text), BCC
//     (comma text), body (HTML), subject, save in the sent items (boolean),
//     reply address]. The mail goes through the tenant's mail connection
//     (AAD_MAILVERBINDING), or through Graph for a tenant the Graph sender
//     takes (the job library sets it); any other tenant raises "De tenant %s
//     heeft geen mailverbinding ingesteld", an unknown tenant "Tenant %d
//     niet gevonden". Needs the edit right of "TWebsiteConfigForm" or
//     "TAzureActiveDirectoriesForm".

#include "qumoserver_export.h"

#include <functional>

class TEmbeddedServer;
class TEmbeddedSession;
class QString;
class QVariant;

namespace Tenantmailjobs {

inline constexpr int JobMailViaTenant = 481;

// Sends one mail through the named connection (the program sets it when a
// connection kind is available; without one every send raises).
using TSender = std::function<void(const QString& connection, const QVariant& jobData)>;
QUMOSERVER_EXPORT void SetSender(TSender sender);

// Sends through the tenant's Graph registration: Takes says whether it
// sends for the tenant, Send sends (both run inside the job's call).
using TGraphTakes = std::function<bool(TEmbeddedSession& session, int tenant)>;
using TGraphSender = std::function<void(TEmbeddedSession& session, int tenant, const QVariant& jobData)>;
QUMOSERVER_EXPORT void SetGraphSender(TGraphTakes takes, TGraphSender sender);

QUMOSERVER_EXPORT void RegisterTenantmailJobs(TEmbeddedServer& server);

} // namespace Tenantmailjobs
