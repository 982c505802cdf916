#pragma once
// The live calls to the department's pupil registers (Discimus and, for
// the arts schools, Discimus DKO), as the embedded server answers them.
//
// Job 409 "Rechtstreeks raadpleeg webservicecalls versturen naar Discimus"
// sends one call to the register and leaves the answer as rows of the job
// (record type per kind of answer; the keys of the registered person under
// 1000 + their type, read through "DSPDiscimusLCGetData" and
// "DSPDiscimusLCDumpGRPKEYS"). Job data: [institution id, school id,
// database name, call type, record id (a text for call 401), flag 1,
// flag 2, time-out in seconds, school year, "", options].
//
// Job 461 "Discimus DKO Raadpleeg Live Calls" sends one call to Discimus
// DKO and answers with the register's JSON text. Job data of a pupil's
// consultation (call 3004 the registered person, 3012 the enrolments):
// [institution id, school id, database name, call type, pupil id, "-",
// time-out in seconds, school year, "+"]; of the double enrolments (call
// 3014): the same first eight values with -1 for the pupil and 30 seconds,
// then "", start and end of the period (0 when not used), the main
// structure's code, the administrative group's code and the birth year
// ("" when not used). Every date in an answer is written in the one format
// DiscimusDKODatumFormaat ("yyyy-MM-dd", a time "THH:mm:ss" may follow),
// whatever the workstation's regional settings.
//
// Before anything else job 461 checks that the institution exists with
// that school and that the user may consult it: the read right on the
// screen the call belongs to (the arts-school pupil file for 3004 and 3012,
// the double-enrolment screen for 3014). The registers are outside services
// that the embedded server cannot reach: here the jobs then refuse with a
// message saying so.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Discimuslivejobs {

inline constexpr int JobDiscimusLiveCall = 409;
inline constexpr int JobDiscimusDKOLiveCall = 461;

// The department's call types of job 461.
inline constexpr int CallDKOGeregistreerdPersoon = 3004;
inline constexpr int CallDKOInschrijvingen = 3012;
inline constexpr int CallDKODubbeleInschrijvingen = 3014;

// The format of every date in the answers of job 461.
inline constexpr auto DiscimusDKODatumFormaat = "yyyy-MM-dd";

// The rights keys job 461 checks per call type.
inline constexpr auto RightsDKOLeerlingFiche = "TDKOLeerlingFicheForm";
inline constexpr auto RightsDKODubbeleInschrijvingen = "TDiscimusDKORPDubbeleInsForm";

QUMOSERVER_EXPORT void RegisterDiscimusLiveJobs(TEmbeddedServer& server);

} // namespace Discimuslivejobs
