#pragma once
// The jobs of placing pupils in class groups and subject packages, of the
// class-group selection list and of class numbers.
//
// 2 "Leerling in klas plaatsen" (edit right on TPlaatsLeerlingInKlasForm,
//   TToewijzingLeerlingVakkenpakketForm or one of the transfer screens
//   TLeerlingJaarOverdrachtForm, TLeerlingInstJaarOverdrachtForm,
//   TLeerlingOverdrachtBinnenSchooljaarForm): the screen appends one row per
//   enrolment (J_INTEGER1 pupil, J_INTEGER2 career, J_INTEGER3 institution,
//   J_INTEGER4 target class group or null, J_INTEGER5 1 to remove later
//   careers, J_INTEGER6 enrolment, J_INTEGER7 subject package (0 or null:
//   the class group's), J_INTEGER10 administrative group of the package,
//   J_DATE1 the date). Execute [2] or Null: per row the career the
//   enrolment has on J_DATE1 ends the day before (a career that begins on
//   that day is changed instead, keeping all its values) and a new one
//   starts in the class group
//   (null: the class group of the package in the institution, else the
//   current one) with the package, up to the end of the old career in the
//   same school year, else of the school year (never past the enrolment or
//   the next career). Job data 2: the counting values of the old career go
//   along, the newcomer mark only within one school year; a newcomer mark
//   that stays behind is remarked "was AN/GAN leerling". The row gets the
//   new career's end in J_DATE2 and what went wrong in J_LONGTEXT4 (a row
//   that cannot be placed changes nothing).
//   Job data 1 takes the counting values as 2 does; 3 (a year transfer)
//   as Null. A transfer row may also carry J_INTEGER2 the former career
//   (the source of the counting values when the enrolment has none on the
//   date, as after an enrolment elsewhere), J_INTEGER8 a philosophy,
//   J_INTEGER14 a boarding school, J_SHORTTEXT1/2 (regime and midday meal
//   of the former career, taken over when either is set) and J_BOOLEAN2/3
//   the newcomer marks; each that is set goes on the new career.
// 13 "Klasgroep selectielijst aanmaken" (every user): data [institution,
//   date, record type, tick "+" or "-"]; the class groups of the
//   institution's classes in the school year of the date as rows of the
//   record type: J_INTEGER1 class group, J_SHORTTEXT1 class code,
//   J_SHORTTEXT2 class-group code, J_LONGTEXT1 and J_LONGTEXT2 their
//   descriptions, J_SHORTTEXT3 the class's location code, J_BOOLEAN1 the
//   tick. Read through "DSPKlasgroepSelector".
// 3 "Klasnummer toekennen" (edit right on TKlasnummersToekennenForm): data
//   [date, grouping 0 class / 1 class group / 2 administrative group,
//   numbering 0 renumber / 1 append, careers 0 of the school year / 1 on the
//   date]. Execute numbers the pupils of the classes ticked in the job's
//   class list (job 14 rows of the same job id): per group in the order of
//   name and first name from 1, or, appending, the pupils without a number
//   after the group's highest; every career of the pupil in the group gets
//   the number (LB_KLASNUMMER). Result rows (record type 0): J_LONGTEXT1
//   name, J_LONGTEXT2 first name, J_SHORTTEXT1 class, J_SHORTTEXT2 class
//   group, J_SHORTTEXT3 administrative group, J_INTEGER1 the number,
//   J_INTEGER2 the pupil; read through "DSPKlasNummerResult".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Klasplaatsingjobs {

inline constexpr int JobLeerlingInKlas = 2;
inline constexpr int JobKlasnummer = 3;
inline constexpr int JobKlasgroepSelectielijst = 13;
inline constexpr int JobKlasSelectielijst = 14;

QUMOSERVER_EXPORT void RegisterKlasplaatsingJobs(TEmbeddedServer& server);

} // namespace Klasplaatsingjobs
