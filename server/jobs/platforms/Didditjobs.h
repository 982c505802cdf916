#pragma once
// The calls to the Diddit learning platform and the run that works off the
// synchronisation queue.
//
// The platform is set by server settings (SERVERINSTELLING):
//   "Diddit.BasisAdres" the https address of the platform's API;
//   "Diddit.Sleutel"    the platform's access key, sealed with the server's
//                       secrets store (Secrets::Seal), sent as a bearer
//                       token; never logged nor stored in the call log;
//   "Diddit.CAFile"     a PEM file of extra certificate authorities;
//   "Diddit.Timeout"    seconds per call (30 when absent).
// Without an address a call stops with "Diddit is niet bereikbaar: er is
// geen adres ingesteld (Diddit, BasisAdres)" before anything changes.
// Certificates and host names are always verified.
//
// An object's address is BasisAdres + "/schools/<IS_DIDDITGUID>" (for the
// kinds that need the school's UID) + "/<endpoint>" + "/<uid>" (for one
// known object); the institution's own key (IS_DIDDITKEY) goes along as the
// header "X-School-Key" for the kinds that need it.
//
// Job 435 "Diddit call uitvoeren", run with job id -1 and four values:
//   [database name, 5/7/9/11, IS_ID, IS_ID] fetches the institution's
//   pupils, teachers, class groups or study groups; the result has status 1
//   and the platform's JSON as text; an answer that is no success has
//   status 0 and says what the platform answered;
//   [database name, 100, LT_ID, IS_ID] readies for the platform every
//   study group that the lesson allocation's lines name (LTD_GROEPTYPE 3)
//   and that was never sent: a DIDDITSYNC row "Klaar om te maken" and a
//   queue row "C" each.
// Every call is logged in COMMUNICATIONLOG (CL_SCHEDULERTYPE 1). Needs the
// edit right on TDidditBeheerForm.
//
// Job 430 "QueueActions voor Diddit verwerken", two values [database name,
// records per run]: the due queue rows (SQA_PROCESSTIMESTAMP not after the
// server's time), oldest first, at most the given number (at least 100):
// each record is read from the school database into its Diddit class and
// sent ("C" and "I" POST for a record the platform does not know yet, else
// PUT; "D" DELETE), its DIDDITSYNC row gets the outcome and the platform's
// UID, the queue row goes. A record that is gone is logged and its row
// dropped; when the platform cannot be reached the run stops and the rows
// not yet sent stay for the next run. The run is logged in SCHEDULERLOG
// (start, count, an error row per failure, stop). The text result says how
// many were sent and how many failed. Needs the edit right on
// TDidditSchedulerDialog. The embedded server has no scheduler: the job runs
// when it is executed.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Didditjobs {

inline constexpr int JobDidditQueue = 430;
inline constexpr int JobDidditCall = 435;

// The call kinds of job 435.
inline constexpr int CallLeerlingen = 5;
inline constexpr int CallPersoneel = 7;
inline constexpr int CallKlasgroepen = 9;
inline constexpr int CallStudiegroepen = 11;
inline constexpr int CallMaakStudiegroepen = 100;

SERVERJOBS_EXPORT void RegisterDidditJobs(TEmbeddedServer& server);

// The path of a call below the base address: the school's UID when the
// kind needs it, the endpoint, and the object's UID when one is given.
SERVERJOBS_EXPORT QString Pad(const QString& endpoint, bool schoolUID, const QString& school, const QString& uid);

} // namespace Didditjobs
