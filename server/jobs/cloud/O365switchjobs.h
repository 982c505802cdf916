#pragma once
// The domain switch of pupils' accounts and the tenant's mail contacts, on
// the Graph-call base (Graphtenantcall).
//
// 505 "Office 365 Switch Domein": data [tenant id, 5 (a tenant), database
//     name, 35, 0, -1, date].
//     Prepare: one row per pupil registration on the date in an institution
//     whose pupils' entity belongs to the tenant, for every live account of
//     the pupil in the tenant whose domain differs from that entity's
//     domain (provider DSPO365SwitchDomein): the pupil, institution, class,
//     the current account, the new domain, the pupil id (J_INTEGER2), the
//     account (J_INTEGER3) and the new entity (J_INTEGER4).
//     Execute: for every ticked row the account's user principal name is
//     changed in the tenant (PATCH users/<id>) to its local part at the new
//     domain, with a number added while the tenant has that name already;
//     the account row takes the new name, domain and entity and the job row
//     the new name (provider DSPO365SelectSwitchDomeinJobdata). A pupil whose
//     switch Graph refused keeps his account; the result lists why.
//     Needs the edit right on TO365DomeinSwitchLLForm.
// 433 "MS Graph contact request": data [tenant id, 5, database name, call
//     kind, object kind, Office object id].
//     Call 63 fetches the tenant's contacts (GET contacts) into OFFICEID rows
//     of kind 3 (created), matched on their Graph id; a stored contact Graph
//     no longer lists is marked deleted. Call 62 removes the contact of the
//     Office object id (kind 3) from the tenant (DELETE contacts/<id>) and
//     marks it deleted. Needs the edit right on TO365ContactpersonenForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace O365switchjobs {

inline constexpr int JobSwitchDomein = 505;
inline constexpr int JobContactRequest = 433;
inline constexpr int CallDomeinSwitch = 35;
inline constexpr int CallVerwijderContact = 62;
inline constexpr int CallOphalenContacten = 63;
inline constexpr int OfficeContact = 3;

SERVERJOBS_EXPORT void RegisterO365switchJobs(TEmbeddedServer& server);

} // namespace O365switchjobs
