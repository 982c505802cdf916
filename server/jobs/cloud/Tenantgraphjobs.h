#pragma once
// The Graph jobs of the tenant screen, on the Graph-call base
// (Graphtenantcall):
//
// 418 "MS Grap directory request": data [tenant id, 5 (the first value is a
//     tenant), database name, call kind, -1, -1], or [entity id, 0 (a
//     communication entity: its tenant), ...]. Kind 1 fetches the
//     tenant's domains (GET domains) and keeps them as its EXTERNSYSTEEM
//     rows (ES_TYPE 0) and, for the sites screen's older readers, its
//     AZUREADDOMEIN rows: new domains are added, domains Graph no longer
//     lists are removed unless a communication entity still uses them.
//     Kind 2 fetches its subscribed licences (GET subscribedSkus) into its
//     SUBSCRIBEDSKU rows with their OFFICESERVICEPLAN rows, matched on the
//     SKU and plan ids so the licence profiles keep what is still listed.
//     Needs the edit right on TAzureActiveDirectoriesForm or
//     TO365LicentieProfielenForm.
// 481 "Mail versturen via O365 graph API" (Tenantmailjobs): a Web-app
//     tenant with a client secret and no mail connection of its own sends
//     through Graph (POST users/<sender>/sendMail), the recipients of the
//     third to fifth values as To, CC and BCC.

// "DSPO365BewaarTenantGeheim" (params AAD_ID, SOORT, WAARDE): a request
//     that stores what the tenant screen hands over, sealed (Secrets): SOORT 1
//     the client secret (clearing the delegated tokens and scopes), 2 the
//     refresh token, 0 clears the six token fields (after a change of the
//     application type). An empty value stores none. Nothing is read back.
// "DSPO365TenantTokens" (param AAD_ID): whether the tenant holds a client
//     secret and a refresh token, and the expiry of its tokens in UTC.
// Both need the rights of TAzureActiveDirectoriesForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Tenantgraphjobs {

inline constexpr int JobDirectoryRequest = 418;
inline constexpr int KindEntiteit = 0;
inline constexpr int KindGeenEntiteit = 5;
inline constexpr int CallDomeinen = 1;
inline constexpr int CallLicenties = 2;
inline constexpr int CallVersturenMail = 100;
inline constexpr const char* RightsKey = "TAzureActiveDirectoriesForm";
inline constexpr const char* BewaarGeheimProvider = "DSPO365BewaarTenantGeheim";
inline constexpr const char* TokensProvider = "DSPO365TenantTokens";
inline constexpr int GeheimTokensWissen = 0;
inline constexpr int GeheimClientSecret = 1;
inline constexpr int GeheimRefreshToken = 2;

SERVERJOBS_EXPORT void RegisterTenantgraphJobs(TEmbeddedServer& server);

} // namespace Tenantgraphjobs
