#pragma once
// 193 "Verschil tussen lesverdelingen": data [source distribution,
// destination distribution, options, institution]. Options: 4 also
// compares the pupil groups, 2 keeps to the lines of the institution (the
// fourth value; -1 otherwise).
//
// A line of the source matches a line of the destination when all their
// fields but the hours and the pupil group are equal (institution, site,
// staff member, titular, subjects, unit, administrative group, year, grade,
// rubric, room, education form, direction grade, kind of hour, study area,
// administrative status, day and hours of the day, period and flags); lines
// with equal fields are paired in the order of their ids. The job's rows
// (J_TYPERECORD, J_INTEGER1 the line shown):
//   1 a source line without a match (removed);
//   2 a destination line without a match (new);
//   3 a matched pair whose hours differ (J_INTEGER1 the destination line,
//     J_INTEGER2 the source line, J_INTEGER3/J_INTEGER4 their hours);
//   4 with option 4, a matched pair whose pupil group differs (J_INTEGER1
//     the destination line, J_INTEGER2 the source line).
// Needs the edit right of TDiffLesverdelingForm; both distributions must
// exist, else "Lesverdeling %d niet gevonden.".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Lesverdelingverschiljobs {

inline constexpr int JobVerschilLesverdelingen = 193;
inline constexpr int RecordWeggehaald = 1;
inline constexpr int RecordNieuw = 2;
inline constexpr int RecordUren = 3;
inline constexpr int RecordKlassen = 4;

SERVERJOBS_EXPORT void RegisterLesverdelingVerschilJobs(TEmbeddedServer& server);

} // namespace Lesverdelingverschiljobs
