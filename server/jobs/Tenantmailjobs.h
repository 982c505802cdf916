#pragma once
// Mail sent on behalf of the school through an Office 365 tenant.
//
// 481 "Mail versturen via O365 graph API": data [tenant id, sender account,
//     sender account (the mailbox it is sent from), CC (comma text), BCC
//     (comma text), body (HTML), subject, save in the sent items (boolean),
//     reply address]. The mail goes through the tenant's mail connection
//     (AAD_MAILVERBINDING); a tenant without one raises "De tenant %s heeft
//     geen mailverbinding ingesteld", an unknown tenant "Tenant %d niet
//     gevonden". Needs the edit right of "TWebsiteConfigForm".

#include "qumoserver_export.h"

#include <functional>

class TEmbeddedServer;
class QString;
class QVariant;

namespace Tenantmailjobs {

inline constexpr int JobMailViaTenant = 481;

// Sends one mail through the named connection (the program sets it when a
// connection kind is available; without one every send raises).
using TSender = std::function<void(const QString& connection, const QVariant& jobData)>;
QUMOSERVER_EXPORT void SetSender(TSender sender);

QUMOSERVER_EXPORT void RegisterTenantmailJobs(TEmbeddedServer& server);

} // namespace Tenantmailjobs
