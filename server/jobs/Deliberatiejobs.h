#pragma once
// The jobs of the print of the official report of the deliberations (PV):
// the selection lists of the groups to print and the print lines.
//
// Selection lists (every signed-in user): data [institution, date, record
// type, tick "+" or "-", text, model code]; rows of the record type with
// J_INTEGER1 the group's id, J_SHORTTEXT1 its code, J_LONGTEXT1 its
// description, J_BOOLEAN1 the tick, read through "DSPPVGroepSelector":
// 20 "Aanmaken van selectielijst administratieve groep": the administrative
//    groups of the careers in the institution's classes in the school year
//    of the date (J_SHORTTEXT2 the main-structure code).
// 21 "Aanmaken van selectielijst studiegebied": the fields of study.
// 118 "Aanmaken instelling selectielijst": the institution itself.
// 485 "Aanmaken van selectielijst duale opleidingen": the dual education
//    programmes.
//
// 25 "Afdrukken PV's in groep" (edit right on TAfdrukPVForm): data
// [institution, date, model, grouping, series]. Execute writes one print
// line per ticked row of the selection list of the same job id (record
// type 0), in the list's order: J_INTEGER1 the group, J_INTEGER2 the print
// number, J_SHORTTEXT1/2 and J_LONGTEXT1/2 as the list, J_TEXT1 the print
// number as text ("<series>/<number>"), J_TEXT2 to J_TEXT5 (chairman and
// members of the professional committee) left empty for the screen to fill
// in.
// Read through "DSPKlasPVSelector".

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Deliberatiejobs {

inline constexpr int JobPVAfdrukken = 25;
inline constexpr int JobSelectieAdmGroep = 20;
inline constexpr int JobSelectieStudiegebied = 21;
inline constexpr int JobSelectieInstelling = 118;
inline constexpr int JobSelectieDuaal = 485;

QUMOSERVER_EXPORT void RegisterDeliberatieJobs(TEmbeddedServer& server);

} // namespace Deliberatiejobs
