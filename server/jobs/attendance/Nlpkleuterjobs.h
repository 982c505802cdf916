#pragma once
// Reporting the presence of toddlers not yet of compulsory school age.
//
// A toddler is an enrolment with a career line of a nursery main structure
// (code beginning with "1") whose birth date makes it not of compulsory
// school age on the day (Dbchecks::IsLeerplichtig). Its presence on a half
// day is recorded in the collected half-day records (LEERLINGAFWEZIGHEID)
// as code "|" (also its Discimus code) and queued for the department: the record's department
// object (DISCIMUSID, type 4) gets status 1, made when there is none. A
// half day that already holds another code, lies outside the career line or
// is leave on the class calendar is not recorded: it becomes an error row
// (J_TYPERECORD 1, J_EXTRALONGTEXT1 the reason, J_INTEGER1 pupil,
// J_INTEGER2 enrolment, J_DATE1 date, J_SHORTTEXT1 "V"/"N").
//
// 353 "Ingave aanwezigheden niet leerplichtige kleuters". Data: [institution
//     id, class id or -1, date, part 0 morning / 1 afternoon / 2 whole
//     day], a scheduled run [institution id, -1, moment, 2, days]: the day
//     lies that many days before the server's date. Prepare writes a row
//     (type 0) per toddler's career line on the day in the institution or
//     class: J_BOOLEAN1 "+", J_TEXT1/J_TEXT2 name and first name,
//     J_SHORTTEXT1 class code, J_DATE1 birth date, J_SHORTTEXT2 register
//     number, J_SHORTTEXT3/J_SHORTTEXT4 the morning and afternoon codes
//     collected, J_INTEGER1 pupil, J_INTEGER2 enrolment, J_INTEGER3 career
//     line. Execute records the chosen halves of the rows ticked "+" (a run
//     without rows of its own prepares them first). Needs the edit right of
//     TAfwIngaveAanwezighedenInstellingForm.
// 376 "Ingave aanwezigheden NLP kleuters per week". Execute records each
//     half day the screen wrote (type 0: J_INTEGER1 pupil, J_INTEGER2
//     enrolment, J_SHORTTEXT1 "V"/"N", J_DATE1 date, J_BIGINT1 the record
//     id or -1). Needs the edit right of
//     TIngaveAanwezighedenNLPKleutersWeekForm.
//
// Computed provider "DSPSelectNLPKleutersWeek" (read right of that screen),
// parameters Van, Tot, IS_ID, KL_ID (-1 all classes): one row per toddler's
// career line in the week and per collected record of it in the week (the
// record fields null when none): LL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, IU_ID,
// IU_STAMBOEKNUMMER, LB_ID, LB_KLASNUMMER, LB_VAN, LB_TOT, LAF_ID, LAF_DATUM,
// LAF_DAGDEEL, LAF_CODE, LAF_CODEDISCIMUS, ID_ID, ID_STATUSOBJECT.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Nlpkleuterjobs {

inline constexpr int JobAanwezighedenPerDag = 353;
inline constexpr int JobAanwezighedenPerWeek = 376;

SERVERJOBS_EXPORT void RegisterNlpkleuterJobs(TEmbeddedServer& server);

} // namespace Nlpkleuterjobs
