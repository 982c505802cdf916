#pragma once
// The follow-up of absence codes: per enrolment of an institution, the half
// days of the school year whose collected code (LEERLINGAFWEZIGHEID) is a
// given one.
//
// 19  "Opzoeken van OpvolgingCodes", executed. Data: [code, institution
//     id, date, check number, mode, threshold(, enrolment or -1, own
//     institution only)].
//     The enrolments are those of the institution's school that run at some
//     time from 1 September of the date's school year up to the date and
//     have a career line in a class of the institution then; each gets one
//     row (J_TYPERECORD 1), whatever its count, read through
//     "DSPSelectOpvolgingCodes":
//       J_INTEGER1 LL_ID, J_INTEGER2 KL_ID, J_INTEGER3 LB_KLASNUMMER,
//       J_INTEGER4 AANTALHALVEDAGEN, J_INTEGER5 IU_ID, J_INTEGER6 SC_ID,
//       J_INTEGER7 AANTALEIGEN (the enrolment's own half days), J_INTEGER8
//       AANTALANDERE (those of the pupil's enrolments in other schools),
//       J_INTEGER9 AANTALT, J_INTEGER10 AANTALU, J_TEXT1 LL_NAAM, J_TEXT2
//       LL_VOORNAAM, J_SHORTTEXT1 KL_CODE, J_SHORTTEXT2 KG_CODE, J_DATE1
//       UITSCHRIJFDATUM (30/06/2999 while it runs); the class is that of
//       the enrolment's last career line in the institution up to the date.
//     Check 0 and 9: the half days whose Zerozu code is the code (a mode
//     given as a number instead counts by 0 the Zerozu code, 1 the
//     institution's own code, 2 the Discimus code, and the threshold then
//     keeps only the rows above it). Check 10: AANTALT and AANTALU, the half
//     days with T and with U, AANTALHALVEDAGEN their total. Without a
//     threshold, checks 0, 9 and 10 keep only the enrolments whose count is
//     above 0, unless one enrolment is asked.
//     A seventh value above 0 (not a flag) keeps only that enrolment.
//     Check 2: the half days of C (own and other schools) above what the
//     top-sport statute of the enrolment's last career line allows (server
//     setting "TopsportCCodes", "A=130;B=40" when absent; no statute: 0).
//     Check 6: AANTALEIGEN the periods of Z (runs of school days, Friday
//     to Monday included), AANTALHALVEDAGEN those longer than 3 days; rows
//     with more than 4 periods or a long one. Check 7: the rows with 4
//     periods or more, AANTALHALVEDAGEN the periods.
//     Check 8 (dates): per enrolment with the Zerozu code, one row
//     (J_TYPERECORD 2, "DSPSelectDataBCodes"): J_INTEGER5 IU_ID, J_DATE1,
//     J_DATE2, J_DATE3 the dates of its first, tenth and thirtieth half day
//     (NULL when not reached).
//     Other check numbers are refused. A run replaces the job's earlier rows. Running
//     it needs the read right of TTBrowseBCodeLeerlingForm,
//     TLLMeldingProbAfwForm or TOpvolgingCodesForm (the screens that ask
//     for it).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Opvolgingcodesjobs {

inline constexpr int JobOpzoekenOpvolgingCodes = 19;

SERVERJOBS_EXPORT void RegisterOpvolgingcodesJobs(TEmbeddedServer& server);

} // namespace Opvolgingcodesjobs
