#pragma once
// The server jobs of the detail books.
//
// 222 "Vergrendeling detailboeken": data of 4 values: 0 the year, 1 the
//     month (1 to 12), 2 the ids of the books as text joined by ", ", 3 the
//     kind of lock (1 definitive, 2 temporary). Locks every book up to and
//     including that period with that kind, all in one transaction; a
//     definitive lock never moves back to an earlier period. Needs the edit
//     right on the screen of the kind (TVergrendDetailboekSCForm,
//     TVergrendDetailboekTSCForm).

//
// Provider "DSPPomAfzenderToegang" (parameter DB_ID), read-only: the
// credentials of the book's POM sender for the one run that sends through
// it (POM_ID, POM_USERNAME, POM_PASSWORD, POM_BUCKETACCESSKEYID,
// POM_BUCKETSECRETACCESSKEY), the password and the secret key opened from
// their sealed form (Secrets, the server's key); no row when the book has
// no sender. No other provider reads the password and the secret key in
// the clear. Needs the read right of the mailing of documents
// (TMailDocCSCForm).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Detailboekjobs {

inline constexpr int JobVergrendeling = 222;
inline constexpr int Definitief = 1;
inline constexpr int Tijdelijk = 2;
inline constexpr const char* PomToegangProvider = "DSPPomAfzenderToegang";
inline constexpr const char* PomToegangRights = "TMailDocCSCForm";

QUMOSERVER_EXPORT void RegisterDetailboekJobs(TEmbeddedServer& server);

} // namespace Detailboekjobs
