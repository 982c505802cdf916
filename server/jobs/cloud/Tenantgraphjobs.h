#pragma once
// The Graph jobs of the tenant screen, on the Graph-call base
// (Graphtenantcall):
//
// 418 "MS Grap directory request": data [tenant id, 5 (the first value is a
//     tenant), database name, call kind, -1, -1]. Kind 1 fetches the
//     tenant's domains (GET domains) and keeps them as its EXTERNSYSTEEM
//     rows (ES_TYPE 0) and, for the sites screen's older readers, its
//     AZUREADDOMEIN rows: new domains are added, domains Graph no longer
//     lists are removed unless a communication entity still uses them.
//     Kind 2 fetches its subscribed licences (GET subscribedSkus) and
//     replaces its SUBSCRIBEDSKU rows with their OFFICESERVICEPLAN rows.
//     Needs the edit right on TAzureActiveDirectoriesForm.
// 481 "Mail versturen via O365 graph API" (Tenantmailjobs): a Web-app
//     tenant with a client secret and no mail connection of its own sends
//     through Graph (POST users/<sender>/sendMail), the recipients of the
//     third to fifth values as To, CC and BCC.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Tenantgraphjobs {

inline constexpr int JobDirectoryRequest = 418;
inline constexpr int KindGeenEntiteit = 5;
inline constexpr int CallDomeinen = 1;
inline constexpr int CallLicenties = 2;
inline constexpr int CallVersturenMail = 100;
inline constexpr const char* RightsKey = "TAzureActiveDirectoriesForm";

SERVERJOBS_EXPORT void RegisterTenantgraphJobs(TEmbeddedServer& server);

} // namespace Tenantgraphjobs
