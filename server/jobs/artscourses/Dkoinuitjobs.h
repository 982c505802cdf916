#pragma once
// Saving an arts-school pupil's enrolment with what belongs to it, in one
// transaction: a failure in any part leaves nothing of the save stored.
//
// Each job takes the changes a screen made to its rows and writes them
// through the same providers the screen reads, so the providers' rights,
// change checks, stamps and the server's rules on their tables hold as for
// any other write; what the job adds is that all parts go together.
//
// A change travels as [kind, old values, new values]: kind "I" (a new row)
// or "M" (a changed row; "" or an empty list: nothing changed), the values
// as flat lists [name, value, name, value, ...]: for a changed row the
// key and the values as read of the changed fields, and the changed fields;
// for a new row every field given (TDataSet::GetDelta's shape).
//
// Job 10309 "DKO inschrijving bewaren": data [LL_ID, enrolment change (of
//   "DSPDKOInuits"), [old values, new values] of the arts-school fields
//   DIU_ANDEREACADEMIE_FK, DIU_OPMERKING and DIU_INFO]. Writes the
//   enrolment, then its arts-school part ("DSPDKOInuitDeel"): made when the
//   enrolment has none, else changed where the fields differ. A new
//   enrolment comes with its IU_ID (the screen draws it, as for any row).
// Job 10310 "DKO cursus andere school bewaren": data [LL_ID, SC_ID of the
//   list, school of the line, administrative group, DKB_VAN, date of
//   registration, line change (of "DSPVakkenAndereScholen")]. The line goes
//   under the pupil's option in that group in the enrolment at that school
//   that runs on DKB_VAN; a missing enrolment (for the school year of
//   DKB_VAN, with its arts-school part) and option are made first.
// Both run under the rights of the providers they write through.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkoinuitjobs {

constexpr int JobInschrijvingBewaren = 10309;
constexpr int JobCursusAndereSchoolBewaren = 10310;

SERVERJOBS_EXPORT void RegisterDkoinuitJobs(TEmbeddedServer& server);

} // namespace Dkoinuitjobs
