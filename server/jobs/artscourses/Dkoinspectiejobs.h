#pragma once
// The overviews an arts school shows the inspection for one official
// subject: how the pupils who followed it progressed over the school years
// from a chosen school year up to the current one.
//
// The pupils are those with a course line of the subject at the school
// (IU_SCHOOL_FK) that starts in one of those school years. Per pupil and
// school year the grade and year reached is the highest of the grade and
// year codes (DKGR and KGLJ of the option's administrative group) of that
// year's course lines of the subject, written as a code: 100 x the grade
// code + the year code (grade "04", year "2": 402; a code that is no number
// counts 0).
//
// Job 397 "Inspectie overzicht individueel": [SC_ID, SJ_ID, OV_ID]. One
// record-type-0 row per pupil: J_INTEGER1 to J_INTEGER19 the code of school
// year start + n - 1 (empty when the pupil followed nothing of it that
// year), J_INTEGER20 the pupil (LL_ID).
// Job 398 "Inspectie overzicht collectief": [SC_ID, SJ_ID, OV_ID, DKSC
// section id or 0, "Hogere graad ook op vak controleren"]. With a section
// only the options of that section count. Without the check a pupil's year
// in a higher grade (codes "01", "02", "06") counts by his option of that
// grade even without a course line of the subject, since the higher grades
// organise the subject under other names. One record-type-0 row per grade
// and year in the order of their codes: J_LONGTEXT1 the grade and year,
// J_INTEGER1 to J_INTEGER20 the number of pupils in school year start + n - 1;
// then one record-type-1 row per pupil and cell: J_INTEGER1 the pupil,
// J_INTEGER2 the cell's pupil group (100 x the row number from 1 + the
// column's year offset, the "LLgroep" of the pupil list).
// Both run under the rights of their screen.

#include "serverjobs_export.h"

#include <QDate>
#include <QString>

class TEmbeddedServer;

namespace Dkoinspectiejobs {

constexpr int JobInspectieIndividueel = 397;
constexpr int JobInspectieCollectief = 398;

// The code of a grade and year: 100 x grade + year, non-numbers 0.
SERVERJOBS_EXPORT int GraadLeerjaarCode(const QString& graad, const QString& leerjaar);
// The school year (the calendar year of its 1 September) of a date.
SERVERJOBS_EXPORT int SchooljaarVan(const QDate& datum);

SERVERJOBS_EXPORT void RegisterDkoinspectieJobs(TEmbeddedServer& server);

} // namespace Dkoinspectiejobs
