#pragma once
// The count of the arts-school pupils against the capacities of the new
// decree.
//
// Job 453 "DKO overzicht leerlingen per capaciteit": [institution id, date,
// domain, option, grade, study direction, organised subject, a boolean]
// (the ids -1 for "all"). The capacities of the institution in the school
// year of the date that belong to the combination (for each id given, the
// capacity's part is that id or empty) are counted: the distinct pupils
// with an option in a group of the capacity's combination (each part the
// capacity fills must match the group's) in an enrolment at the
// institution's school running on the date, and for a subject capacity a
// course line of that subject running on the date. The text result names
// each capacity whose count reached its places; empty when none is full.
// With a job id above 0 the job also writes one job-data row per capacity
// (J_TYPERECORD 0): J_INTEGER1 the capacity, J_BIGINT1 the pupils counted,
// J_BIGINT2 the places, J_TEXT1..J_TEXT5 the descriptions of domain,
// option, grade, subject and study direction (the provider
// "DSPDKOAantalLLPerCapaciteit" reads them). The enrolment wizards check a
// choice with job id -1: only the text then. The job runs under the rights
// of the count screen or of either wizard.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Dkocapaciteitjobs {

constexpr int JobLeerlingenPerCapaciteit = 453;

SERVERJOBS_EXPORT void RegisterDkocapaciteitJobs(TEmbeddedServer& server);

} // namespace Dkocapaciteitjobs
