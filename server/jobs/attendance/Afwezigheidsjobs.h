#pragma once
// The jobs of entering pupils' absences.
//
// 17  "Verwerken ingave afwezigheden". Data: [class id, date, half] (the
//     date a date or a date-time number; half 0 for the whole day, 1 the
//     morning, 2 the afternoon), or [-1, date, 0, pupil ids as a comma
//     list] for the listed pupils (the import of a day's absences).
//     Prepare writes one row per enrolment with a career line in the class
//     on the date, or per listed pupil with a career line on the date (each
//     pupil once, in list order) (J_INTEGER1 pupil, J_INTEGER2
//     career line, J_INTEGER3 enrolment, J_INTEGER12 class number, J_TEXT1..4
//     names and their sort keys, J_DATE1 birth date), J_INTEGER13 the
//     compulsory-schooling value (nursery classes, for a list the pupil's
//     nursery career line, only: 65536 for a pupil in
//     the added year of part-time compulsory schooling, 4 for a toddler not
//     of compulsory school age; else 0), and per half the absence stored on
//     it (morning: J_INTEGER6 absence, J_INTEGER7 code, J_EXTRALONGTEXT1
//     remark; afternoon: J_INTEGER9, J_INTEGER10, J_EXTRALONGTEXT3), copied
//     into the fields the screen edits (morning: J_SHORTTEXT2 code text,
//     J_INTEGER8 code id, J_EXTRALONGTEXT2 remark; afternoon: J_SHORTTEXT3,
//     J_INTEGER11, J_EXTRALONGTEXT4). A dated absence goes before a weekly
//     one. Execute puts every half whose code or remark changed on the
//     enrolment's dated absences as a range overwrite does: the dated rows
//     covering the half are cut around it (deleted, shortened or split)
//     and, unless the code was cleared, a row of that half with the new code
//     and the remark as comment is added; weekly rows stay. All of it in one
//     transaction. Only the enrolments the job is about are written (for a
//     list: the listed pupils' with a career line on the date); a code must
//     be one of the pupil codes of the institution of that career line.
//     Running the job needs the edit right of the entry screen
//     (TKlasAfwezigheidsIngaveForm), for a list that of the import screen
//     (TAfwImportForm) or of the register's attendance answer
//     (TRaadpleegAanwezigheidsInfoForm) will do too, or for a class the edit right of the
//     teachers' screen (TAfwPerKlasVoorLeerkrachtForm) and the class
//     assigned to the user in MIJNGROEP.
//
// Computed providers (read right of TLeerlingAfwezigForm), both with the
// parameters IU_ID (an enrolment) and WERKDATUM:
//     "DSPLeerplichtig": one row, LEERPLICHTIG (the value job 17 stores in
//     J_INTEGER13, for the enrolment on the date) and P_CODE (the main
//     structure of its career line on the date, else of its latest).
//     "DSPLeerlingAfwLoopbaan": the enrolment's career lines in the school
//     year of the date (LB_VAN, LB_TOT, KL_KALENDER_FK of the class) with
//     KA_KalenderDetails: the class calendar's day codes ("VM@NM") from
//     1 September of that school year, 31 per month for twelve months
//     (372 lines), empty for a class without calendar.

#include "serverjobs_export.h"

class QDate;
class QVariant;
class TEmbeddedServer;
class TEmbeddedSession;

namespace Afwezigheidsjobs {

inline constexpr int JobVerwerkenIngaveAfwezigheden = 17;

SERVERJOBS_EXPORT void RegisterAfwezigheidsJobs(TEmbeddedServer& server);

// Puts the code (0: none) and remark on one half (1 morning, 2 afternoon)
// of the enrolment's date as the range manager's overwrite does: the dated
// rows covering it are cut around it, then the half gets its own row. A
// code must be a pupil code of the institution isID.
SERVERJOBS_EXPORT void OverwriteHalf(TEmbeddedSession& session, int iuID, int isID, const QDate& date, int hour,
                                     int codeID, const QVariant& remark);

} // namespace Afwezigheidsjobs
