#pragma once
// The jobs of the Office 365 account screen of a pupil or staff member.
//
// 419 "MS Graph user request": one Graph call for an account. Data:
//     [communication entity id, 0 (the first value is an entity), database
//     name, call kind (20 to 35), owner kind (0 pupil, 1 staff), owner id,
//     licence profile id (-1 none; left out by screens that choose none)].
//     Answered with a job result: kind 0 a message for the user, kind 1 the
//     JSON answer of Graph. The calls that only read (23, 27, 30, 31, 33, 34)
//     need the read right on TOffice365UserForm, every other call the edit
//     right.
// 443 "Import office 365 users": links an existing account. Data: [the text
//     "<owner id>;<L or P>;<address>;;J", true]. Needs the edit right on
//     TOffice365UserForm.
//
// The embedded server has no tenant to call: until the cloud
// synchronisation gives an entity one, job 419 answers every call with a
// message saying so and job 443 is refused with the same text.
// The job library (serverjobs) replaces both with handlers that do the work
// (cloud/O365userjobs.h, cloud/O365powershelljobs.h).

#include "qumoserver_export.h"

#include <QString>

class TEmbeddedServer;

namespace Office365jobs {

inline constexpr int JobGraphUserRequest = 419;
inline constexpr int JobKoppelGebruiker = 443;
// The rights key of the account screens.
inline constexpr const char* RightsKey = "TOffice365UserForm";

// Whether a call kind only reads the tenant.
QUMOSERVER_EXPORT bool IsReadingCall(int callKind);
QUMOSERVER_EXPORT QString GeenTenantText();

QUMOSERVER_EXPORT void RegisterOffice365Jobs(TEmbeddedServer& server);

} // namespace Office365jobs
