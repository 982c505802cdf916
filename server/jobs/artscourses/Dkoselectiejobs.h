#pragma once
// The pupil selection of the arts schools.
//
// Job 229 "DKO leerling selectie en export" takes the 24 criteria of the
// selection screens (school, date, once per pupil, clear first, grade,
// administrative group, study year, section, establishment, option,
// subject, teacher, class, lesson day and times, financing codes, domain,
// exemptions, -, discount code, ages from and to, study direction; -1 or
// an empty list for no choice) and writes one job-data row per option
// enrolment of the school's enrolments running on the date that meets
// them: J_INTEGER1 the pupil, J_INTEGER2 the enrolment, J_INTEGER3 the
// option enrolment, J_INTEGER4 the arts-school record. With 1 as the third
// value each pupil comes once (his first option). The rows are added to
// the job's earlier ones unless the fourth value asks to clear them; an
// option already listed is not listed twice. A lesson day asks for a course
// line with a lesson moment on that day (its own, or its class's when it
// has none of its own), within the lesson times when they are given.

#include "serverjobs_export.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <QVariantList>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Dkoselectiejobs {

constexpr int JobDKOLeerlingSelectie = 229;

// One option enrolment that meets the criteria.
struct TSelectieRij
{
    QVariant LL, IU, DKV, DIU;
};

// The option enrolments that meet the 24 criteria, in the order of the
// pupils' sort names; "once per pupil" and the job's earlier rows are the
// caller's. Raises the job's bad-data error for a wrong count or date.
SERVERJOBS_EXPORT QList<TSelectieRij> Selectie(TEmbeddedSession& session, const QVariantList& data, int jobType);
// Whether the fourth criterion asks to clear the job's earlier rows.
SERVERJOBS_EXPORT bool LijstLeegmaken(const QVariantList& data);

SERVERJOBS_EXPORT void RegisterDkoselectieJobs(TEmbeddedServer& server);

} // namespace Dkoselectiejobs
