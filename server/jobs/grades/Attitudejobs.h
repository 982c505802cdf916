#pragma once
// The jobs of the attitude scores: the entry per attitude and per pupil,
// and the rows of the attitude summary of a class.
//
// 158 "Ingave attitudes" and 194 "Ingave attitudes leerlingen". Data:
//     [class id, period id, staff member id, work date, 0, 0, configured
//     attitude id (158) or pupil id (194)]. Prepare writes one row per
//     pupil of the class on the work date for the attitude (158), or one
//     row per configured attitude of the class's attitude model for the
//     pupil (194): J_INTEGER1 pupil, J_INTEGER2 enrolment, J_INTEGER3
//     career line, J_INTEGER4 the stored evaluation (null: none),
//     J_INTEGER5 quotation, J_INTEGER6 official motivation, J_INTEGER7
//     configured attitude, J_INTEGER8 official attitude, J_INTEGER9 class
//     number (158) or attitude group (194); for 158 also J_SHORTTEXT1 the
//     register number, J_LONGTEXT1/2 first and family name and J_LONGTEXT3/4
//     their sort keys; J_INTEGER10 and J_INTEGER11 keep the quotation and
//     motivation as prepared. Execute stores every row the user changed
//     (quotation or motivation other than prepared) as the pupil's
//     evaluation in ATTITUDEEVALUATIE for the period (a row without
//     quotation and motivation removes it) with the class and staff member;
//     rows left as prepared keep what others stored since. A row for a
//     pupil or attitude outside the job's selection refuses the whole run.
//     Preparing needs the read right of the entry screen, executing its
//     edit right.
// 163 "Afdruk attitudes voor leerlingen". Data: [class id, period id,
//     options: bit 0 motivations, bit 1 staff names]. Execute writes one row
//     per stored evaluation of the class in the period: J_INTEGER1 pupil,
//     J_INTEGER2 class, J_INTEGER3 period, J_INTEGER4 configured attitude,
//     J_INTEGER5 quotation, J_INTEGER6 print order, J_LONGTEXT1/2 family and
//     first name, J_LONGTEXT3 the attitude's title, J_LONGTEXT4 the
//     quotation's text, J_LONGTEXT5 the staff member (bit 1), J_SHORTTEXT1
//     the class code, J_EXTRALONGTEXT1 the motivation (bit 0). Needs the
//     read right of TAfdrukAttitudeInGroepForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Attitudejobs {

inline constexpr int JobIngaveAttitudes = 158;
inline constexpr int JobIngaveAttitudesLeerlingen = 194;
inline constexpr int JobAfdrukAttitudes = 163;

SERVERJOBS_EXPORT void RegisterAttitudeJobs(TEmbeddedServer& server);

} // namespace Attitudejobs
