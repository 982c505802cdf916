#pragma once
// The admission-condition queries at the department's pupil register.
//
// 380 "Raadpleeg toelatingsvoorwaarden lager onderwijs". Data: [institution
//     id, school-year id, selection]. 466 "Raadpleeg toelatingsvoorwaarden
//     SO". Data: [institution id, school-year id, site id, class id,
//     selection, administrative-group id of the fictive career, work date,
//     database name]; an empty site, class or group is -1.
//
// Selection: 0 the pupils not consulted yet, 1 those whose conditions are
// undetermined, 2 all of them. Job 380 takes the pupils of the first year
// (class code beginning with "1"), job 466 every pupil of the classes.
//
// Prepare writes one row per pupil (enrolment with a career line in a class
// of the institution in the school year): J_BOOLEAN1 "-", J_TEXT1/J_TEXT2
// name and first name, J_SHORTTEXT2 class code, J_SHORTTEXT1 register
// number, J_DATE1 enrolment date, J_INTEGER1 the flags of the last query
// (bit 8 consulted, bit 9 undetermined), J_MEMO its answer, J_INTEGER2
// pupil, J_INTEGER3 enrolment; job 466 also J_TEXT4 the final result,
// J_DATE3 the career line's begin, J_DATE2 the day it was computed, J_TEXT3
// the fictive group's result and J_EXTRALONGTEXT1 the last error.
// Execute queues one call (WEBSERVICECALL, status "X") per row ticked "+",
// kept on the pupil's query of that school year (TOELATINGSVOORWAARDE).
// Both need the edit right of their screen.

#include "serverjobs_export.h"

#include <QtGlobal>

class QString;
class TEmbeddedServer;
class TEmbeddedSession;

namespace Toelatingsvoorwaardenjobs {

inline constexpr int JobLagerOnderwijs = 380;
inline constexpr int JobSecundairOnderwijs = 466;
// The call types of the queued calls.
inline constexpr int CallTypeLager = 380;
inline constexpr int CallTypeSecundair = 466;

SERVERJOBS_EXPORT void RegisterToelatingsvoorwaardenJobs(TEmbeddedServer& server);

// The register's answer to call `wcID` onto the pupil's query: the text as
// the result, flagged consulted, and undetermined when a line
// "eindresultaat=" says "Onbepaald"; "eindresultaat=",
// "eindresultaatfictief=" and "berekendop=" (ISO date) fill their fields.
// A refusal (`fout` not empty) only records the error.
SERVERJOBS_EXPORT void StoreAnswer(TEmbeddedSession& session, qint64 wcID, const QString& answer,
                                   const QString& fout);

} // namespace Toelatingsvoorwaardenjobs
