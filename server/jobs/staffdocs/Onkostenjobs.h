#pragma once
// Job 166 "Vergoeding onkosten": the expense allowances of staff members
// in a period, from their remuneration records (PERSONEELBEZOLDIGING) of
// the chosen salary types ("TPBZ"), for the allowance screens.
//
// Job data (12 values): 0 the school (SC_ID, mode 0), governing body
// (IM_ID, mode 2) or staff member (PS_ID, mode 1); 1 the mode, -1 to mark
// the records of the job's rows paid; 2 and 3 the NMBS and De Lijn
// invoices (not used: always false); 4 the P_IDs of the salary types
// joined by ","; 5 and 6 the period; 7 transport and bicycle apart; 8 only
// unpaid records; 9 the paid-on date (mode -1); 10 only paid records; 11
// cap the bicycle allowance at the amount of database parameter "PLAFONFV"
// (empty: no cap).
//
// One job row per staff member and kind (J_TYPERECORD 0 transport, 1
// bicycle, 2 travel of home teaching "OAH", 3 costs proper to the employer
// "KEAW", 4 service travel "DVA"/"DVF"/"DVOV"; without the split the
// bicycle records count as transport): J_INTEGER1 the staff member,
// J_INTEGER2 the service relation, J_INTEGER3 the school, J_CURRENCY1 the
// amount, J_CURRENCY2 the units, J_CURRENCY3 to J_CURRENCY5 the KEAW
// amounts (the records' amounts 1 to 3), J_DATE2 and J_DATE3 the first and
// last day counted, J_MEMO the records' ids.
//
// Marking paid needs the edit right of TOnkostenVergoedingPerSchoolForm (or
// of the screen per governing body or per staff member); with database
// option "PSONBOA" on, a user who is no administrator marks only rows of
// service travel or KEAW when the code table "TVEB" has "BOIM", and never
// rows of both kinds of selection mixed.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Onkostenjobs {

inline constexpr int JobOnkostenvergoeding = 166;

SERVERJOBS_EXPORT void RegisterOnkostenJobs(TEmbeddedServer& server);

} // namespace Onkostenjobs
