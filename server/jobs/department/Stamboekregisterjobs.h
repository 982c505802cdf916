#pragma once
// The pupil number register of an institution (job 9, edit right on
// TStamboekForm). Execute [institution id, document type id (the P_ID of
// the register type in "DOCT"), date] replaces the institution's register
// document of that type (INSTELLINGDOCUMENT on the date) and its lines
// (STAMBOEKREGISTER): one line per enrolment of the institution's school
// that began on or before the date, in order of enrolment date, register
// number and name, numbered from 1 (SR_LIJNNUMMER and SR_VOLGNUMMER), 25 a
// page (SR_PAGINANR). Dates are written "dd/mm/yyyy"; the withdrawal date
// only when it lies on or before the register's date.
//
// The year columns SR_KOLOM00 onward hold the pupil's class in each school
// year, walking back from the school year in which the date lies (the last
// one that starts before it, as the screen heads its columns): one column
// a year, or for a special basic register ("SBBBO") two (the class, then an
// empty column for the remark), at most 20 columns.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Stamboekregisterjobs {

inline constexpr int JobStamboekRegister = 9;
inline constexpr int LijnenPerPagina = 25;

SERVERJOBS_EXPORT void RegisterStamboekregisterJobs(TEmbeddedServer& server);

} // namespace Stamboekregisterjobs
