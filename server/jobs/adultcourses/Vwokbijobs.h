#pragma once
// The jobs of the KBI exchange screens of adult education. A dossier's
// department-id record has ID_TYPE 2001 (ID_DATA_FK the dossier), a test
// result's 2002 (the result); calls go to the call queue (WEBSERVICECALL,
// status "X") in the name of the institution's contact person of the
// register ("CDISC"). The embedded server reaches no KBI service: queued
// calls stay "X" until a sender takes them.
//
// 400 "Raadpleeg document KBI" [institution, 2010, database name, document
//     id]: KBI's document service has no public contract, so the embedded
//     server refuses it with a message; a server that can reach it puts the
//     document in J_BLOB of one row of the job (read through
//     DSPKBISelectDocument). The database name is never used: the job works
//     on the session's own database. Cleaning removes the rows.
// 404 "KBI synchronisatie" [institution, errors only "+"/"-", begin, end,
//     check (0 the test results)]. Prepare writes one row per test result
//     the institution entered with a test date in the period (errors only:
//     those whose object is not created or whose last call failed):
//     J_TEXT1/2 name and first name, J_TEXT3 the test code, J_DATE1 birth
//     date, J_DATE2 test date, J_BOOLEAN1 the mark ("-"), J_TEXT5 the
//     object's state in words, J_SHORTTEXT1/2 status and error code of the
//     last call, J_EXTRALONGTEXT2 its message, J_MEMO its answer,
//     J_INTEGER1 participant, J_INTEGER2 his stay in the school, J_BIGINT1
//     the object, J_INTEGER3 its state, J_INTEGER4 the result, J_INTEGER5
//     the staff member of the call. Execute queues a registration call
//     (2003) for every marked row, the object made first when there is
//     none. Rights: read (prepare) and edit (execute) on
//     TVWOKBISynchronisatieForm.
// 439 "Schedule raadpleeg KBI dossier" [institution, participant] or
//     [institution, -1, national number]: queues a consultation of the
//     person's dossier (call 2002, flags 3); a person without a dossier
//     gets an empty one that the answer fills. Needs the read right on
//     one of the KBI exchange screens.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwokbijobs {

inline constexpr int JobKBIDocument = 400;
inline constexpr int JobKBISync = 404;
inline constexpr int JobKBIRaadpleegDossier = 439;
inline constexpr int IdTypeDossier = 2001;
inline constexpr int IdTypeTestresultaat = 2002;
inline constexpr int CallRaadpleegDossier = 2002;
inline constexpr int CallRegistreerTestresultaat = 2003;

SERVERJOBS_EXPORT void RegisterVwokbiJobs(TEmbeddedServer& server);

} // namespace Vwokbijobs
