#pragma once
// The job that prepares the pupil cards ("steekkaarten") of secondary
// education for printing.
//
// 84 "Voorbereiden afdruk steekkaart" (reading a pupil's card needs the read
// right on TLeerlingFicheForm):
//   Prepare [reference date, mode, institution id, date]: the pupil list of
//     the card print screen as rows of record type 1 (J_INTEGER1 pupil,
//     J_INTEGER2 enrolment, J_BOOLEAN1 the tick "-", J_TEXT1 name, J_TEXT2
//     first name, J_TEXT3 class on the reference date, J_TEXT4 register
//     number): the pupils enrolled on the reference date in the school of
//     the institution (0 or -1: of every institution); mode 1 only those
//     enrolled after the date (the fourth value when given, else the
//     reference date), mode 2 only those withdrawn after the reference date.
//   Execute [date, enrolment id, card kind]: the card data as rows of record
//     type 2 (J_INTEGER1 pupil, J_INTEGER2 enrolment, J_INTEGER3 card kind,
//     J_TEXT1 name, J_TEXT2 first name, J_TEXT3 class on the date, J_TEXT4
//     register number, J_TEXT5 institution, J_DATE1 birth date, J_DATE2 the
//     date), replacing earlier ones: of the enrolment for a positive job id,
//     of the ticked pupils of job -id for a negative job id (enrolment 0).
//     Card kinds: 0 full-time, 1 part-time, 2 special, 3 modular.
//   Clean: data 1 removes the pupil list, 2 the card data, anything else
//     (0, none) every row of the job.
// 179 "Leerling selectielijst aanmaken" (reading needs the read right on
//   TLeerlingFicheForm): data [record type, date, date, 1 to keep only the
//   pupils enrolled from the fifth value else 0, date]; prepare and execute
//   replace the job's rows of the record type by the pupils with a career
//   line on the date in a class ticked in the job's class list (job 14,
//   record type 100), enrolled on the date: J_INTEGER1 pupil, J_INTEGER2
//   enrolment, J_BOOLEAN1 the tick "+", J_TEXT1 name, J_TEXT2 first name,
//   J_TEXT3 class, J_TEXT4 register number. Clean: a record type removes
//   those rows, 0 or none every row of the job.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Steekkaartjobs {

inline constexpr int JobAfdrukSteekkaart = 84;
inline constexpr int JobLeerlingSelectielijst = 179;
inline constexpr int RecordLeerling = 1;
inline constexpr int RecordSteekkaart = 2;

QUMOSERVER_EXPORT void RegisterSteekkaartJobs(TEmbeddedServer& server);

} // namespace Steekkaartjobs
