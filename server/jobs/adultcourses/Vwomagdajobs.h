#pragma once
// The consultation of a participant's KBI dossier through MAGDA
// ("GeefDossierKBI"):
//
// 513 [database name, user id, institution id, participant id, service
//     (0 production, 1 test), "MutatiesContext", national number]: the
//     answer goes to the MAGDA tables (a dossier per consultation,
//     MAGDAKBIDOSSIER and its parts) and the reply to the job's rows:
//     record type 0 the reply (J_INTEGER1 the reply type, 0 success, 1
//     success with exceptions, 2 failure; J_MEMO the message), 1 its
//     exceptions (J_INTEGER1 the reply's J_ID), 2 their annotations
//     (J_INTEGER1 the exception's J_ID). The database name is only passed
//     on: the job works on the session's own database. MAGDA has no
//     contract the embedded server could speak, so it refuses the job with
//     a message; cleaning removes the job's rows.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwomagdajobs {

inline constexpr int JobMAGDAKBIDossier = 513;

SERVERJOBS_EXPORT void RegisterVwomagdaJobs(TEmbeddedServer& server);

} // namespace Vwomagdajobs
