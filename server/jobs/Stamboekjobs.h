#pragma once
// The jobs of the register numbers (IU_STAMBOEKNUMMER, seven digits) of an
// institution's enrolments. The institution stands for its school: the
// enrolments of the school are those of the institution.
//
// 312 "Stamboeknummers toekennen" (edit right on TStamboekToekennenForm):
//   Prepare [institution id, 0 or 1]: the enrolments without a register
//     number whose enrolment date lies after the server's date (0) or not
//     (1), as rows of record type 0: J_BOOLEAN1 "+" (ticked), J_LONGTEXT1
//     name, J_LONGTEXT2 first name, J_DATE1 birth date, J_DATE4 application
//     date, J_DATE2 enrolment date, J_DATE3 withdrawal date, J_SHORTTEXT2
//     the number (empty), J_INTEGER1 pupil, J_INTEGER4 enrolment.
//   Execute [the same data]: every ticked row's enrolment gets the number of
//     an earlier enrolment of the pupil in the school, else the next free
//     seven-digit number of the school (one above the highest); the row
//     keeps the number in J_SHORTTEXT2 and what happened in
//     J_EXTRALONGTEXT1. An enrolment that got a number meanwhile keeps it.
// 85 "Controle stamboeknummers" (edit right on TStamboekControleForm):
//   Execute [institution id] (or the id alone): rows of record type 0
//     (J_INTEGER1 the institution, J_INTEGER2 the enrolment) for every
//     enrolment whose number is given but is not seven digits, is also the
//     number of another pupil's enrolment in the school, or differs from
//     the number of another enrolment of the same pupil in the school.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Stamboekjobs {

inline constexpr int JobStamboekToekennen = 312;
inline constexpr int JobStamboekControle = 85;

QUMOSERVER_EXPORT void RegisterStamboekJobs(TEmbeddedServer& server);

} // namespace Stamboekjobs
