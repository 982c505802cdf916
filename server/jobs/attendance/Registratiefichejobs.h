#pragma once
// The registration sheet of an enrolment.
//
// 80  "Opmaken registratiefiche". Data: [enrolment id, reference date, 0]
//     (enrolment id -1: the sheet of every pupil ticked in the job's pupil
//     list, job 179 of the same job id, one after the other; the month rows
//     carry their enrolment in J_INTEGER6)
//     (the date a date or a date-time number); prepare and execute do the
//     same: the job's rows are replaced by the sheet of the school year of
//     the reference date, read through provider "DSPRegistratiefiche"
//     (parameters JOBID and J_TYPERECORD, -1 for all rows):
//     J_TYPERECORD 1, one heading row: J_INTEGER1 pupil (LL_ID), J_INTEGER2
//       enrolment (IU_ID), J_INTEGER3 institution (IS_ID), J_INTEGER4 class
//       (KL_ID), J_INTEGER5 class number, J_TEXT1 surname, J_TEXT2 first
//       name, J_DATE1 birth date, J_SHORTTEXT1 register number, J_TEXT3
//       national register number, J_TEXT9 sex; J_LONGTEXT1 institution
//       name, J_SHORTTEXT2 institution number, J_LONGTEXT2 its street and
//       number, J_TEXT4 its postcode and town; J_TEXT5 class code,
//       J_LONGTEXT3 class description, J_TEXT10 main structure; the pupil's
//       address (official, else the first): J_LONGTEXT4 street and number,
//       J_TEXT6 postcode, J_TEXT7 town; J_TEXT8 school year ("2026-2027"),
//       J_DATE2 its first day (1 September), J_DATE3 its last (31 August),
//       J_DATE4 enrolment date, J_DATE5 date of leaving (empty while
//       enrolled), J_DATE6 the reference date.
//     J_TYPERECORD 2, twelve month rows from September: J_INTEGER1 order
//       (1 to 12), J_INTEGER2 year, J_INTEGER3 month, J_INTEGER4 coded
//       school half days (own absences on half days the class calendar
//       does not mark as leave), J_INTEGER5 days in the month, J_DATE1
//       first day, J_TEXT1 month name ("september 2026"), J_MEMO the 31
//       day codes ("VM@NM", one a line: absences merged with the class
//       calendar, "_" outside the career lines, "@" past the month's end),
//       J_EXTRALONGTEXT1 and J_EXTRALONGTEXT2 the morning and afternoon
//       codes in slots of four characters (day 1 first) for a fixed-width
//       print.
//     Running it needs the read right of TLeerlingAfwezigForm, of
//     TConsultLeerlingAfwezigForm, of TInUitschrijvingForm or of
//     TAfdrukRegistratieForm (all print the sheet).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Registratiefichejobs {

inline constexpr int JobOpmakenRegistratiefiche = 80;

SERVERJOBS_EXPORT void RegisterRegistratieficheJobs(TEmbeddedServer& server);

} // namespace Registratiefichejobs
