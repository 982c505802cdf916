#pragma once
// The jobs that remove records from the department's pupil register
// (Discimus), one record per run, through the server's link to it
// (Discimuslink.h).
//
// 446 "Verwijderen leerling uit discimus via live calls" (edit right on
//     TLeerlingUitDiscimusWizardForm) and 484 "Verwijderen inschrijving uit
//     Discimus via live calls" (edit right on TInuitUitDiscimusWizardForm).
// Job data: [institution, school, session text, pupil, row id or -1] and
// for 484 also [deletion type (-1 none, 0 keep the registered person,
// 1 remove it too when the pupil has no other enrolment in the school),
// enrolment].
//   Prepare (row id -1): the department ids this database holds (DISCIMUSID
//     with keys) as rows: J_TYPERECORD the kind of record (0 registered
//     person, 1 enrolment, 2 enrolment in an administrative group, 5
//     attendance, 6 pupil characteristic, 7 certificate, 8 disciplinary
//     report, 9 support), J_TEXT1 the department's key, J_BIGINT1 the id
//     record, J_BIGINT2 the record of this database, J_SHORTTEXT1 the
//     school's institution number. 446 takes every record of the pupil in
//     the school; 484 those of the enrolment. Nothing to remove raises a
//     message containing "Discimusid van leerling met ID" (446) or "Geen
//     sleutels gevonden" (484).
//   Execute: removes the record of one row from the register and clears
//     its keys here; the row goes.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Discimusverwijderjobs {

inline constexpr int JobVerwijderLeerling = 446;
inline constexpr int JobVerwijderInschrijving = 484;

QUMOSERVER_EXPORT void RegisterDiscimusVerwijderJobs(TEmbeddedServer& server);

} // namespace Discimusverwijderjobs
