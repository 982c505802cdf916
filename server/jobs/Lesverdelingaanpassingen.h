#pragma once
// Job 138 "Lesverdeling aanpassingen": bulk changes to one teaching-load
// simulation, asked for by the simulation screens. The job data is a list
// read by position (the teacher view and the Univido import send twelve
// values):
//   0 the simulation (LT_ID), 1 the source simulation (kind 1) or -1,
//   2 the kind, 3 flags, 4 the work date, 5 and 6 -1, 7 empty text,
//   8 the kind of hour to set (flag 8) or -1, 9 "+" when the source of a copy
//   lies in the same school year, 10 "+" to copy the substitutes along,
//   11 the Univido file's text (kind 5).
// Kinds:
//   0 lines from the staff assignments (OPDRACHT) that overlap the
//     simulation's school year in its institution; flag 1 first deletes the
//     current lines, otherwise an assignment whose staff member already has
//     a line of that official subject is left out; flag 8 sets the kind of
//     hour; flag 16 takes the assimilated subject when the assignment has one.
//   1 a copy of the lines of the source simulation; flag 1 first deletes the
//     current lines. Across school years Prepare writes one job row per class
//     (type 0), class group (1) and lesson unit (2) the source's lines use,
//     matched on the class code and group code in this simulation's year
//     (J_INTEGER1 old id, J_INTEGER3 old class, J_INTEGER2 new class,
//     J_INTEGER4 new group); Execute moves the lines' dates by the years
//     between and puts every line on its matched group (none: no group).
//   3 (the hour view, nine values) a line per subject of the package of
//     each class group of the classes in value 7 (an id list's text, empty
//     for every class of the simulation's institution and school year): the
//     subject's hours, the class (its own group) or the class group as pupil
//     group; flag 1 first deletes the current lines, flag 8 sets the kind of
//     hour. The hour view copies (kind 1) with flag 2, which changes nothing
//     of the copy.
//   4 the administrative status of every line: 1 with a titular, else 4 when
//     the staff member's service relation in the institution has a first
//     appointment date (DV_DATUMVASTEBENOEMING), else 2.
//   5 the Univido lines: "staff code;class code;official subject code;
//     hours;denominator", hours and denominator with a point or a comma;
//     flag 1 first deletes the current lines, flag 8 sets the kind of hour.
//     The lines the job cannot place come back in its result text, one per
//     line: "Lijn %d: <reason>: <the line>".
// A sealed simulation (LT_VERSLEUTELD "+") is never changed. Needs the edit
// right on TLesverdelingSimulatieForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Lesverdelingaanpassingen {

inline constexpr int JobLesverdelingAanpassingen = 138;

QUMOSERVER_EXPORT void RegisterLesverdelingAanpassingen(TEmbeddedServer& server);

} // namespace Lesverdelingaanpassingen
