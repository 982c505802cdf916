#pragma once
// The Office 365 teams: group records of kind 23 of one school year, made
// through Graph's team interface (OGR_FLAGS bit 1) or as an education class,
// bit 0 set while the team is archived.
//
// 465 "MS Graph team request": data [institution or entity id, its kind
//     (0 an entity, 1 the institution's pupil entity, 2 its staff entity),
//     database name, call kind, 2 (a group), team id], in the team's tenant
//     (kind-0 answer while it has none). The answer is kind 1 with Graph's
//     JSON text, or kind 0 with a message:
//     70 creates the team (team interface: POST groups, PUT groups/<id>/team;
//        else POST education/classes) or, once it has a Graph id, updates
//        its name and description; the object takes state 3 and the id;
//     72 deletes it in the tenant and marks it deleted (a team whose
//        creation failed has nothing in the tenant: only the mark);
//     73 answers the team or the education class;
//     79 and 81 answer the teachers and the pupils: with the team interface
//        the team's members as a JSON array (owners, the others), else
//        {"value": [...]} of the class's teachers or of its other members;
//     83 and 84 add the teachers and the pupils the school-side members name
//        that Graph does not list (staff individuals and the staff of lesson
//        allocations; pupil individuals and the pupils of classes and class
//        groups on the day of the call);
//     85 and 86 archive and unarchive a team of the team interface and
//        answer it as it is then.
//     73, 79 and 81 need the read right on one of the two team screens, the
//     others their edit right.
// 467 "Office 365 Teams aanmaken in groep": data [institution, school year,
//     basis (0 class, 1 class group, 2 teaching unit, 3 lesson group, 4 lesson
//     allocation), date from, date to, work with channels, hide groups that
//     have a team, kind of lesson hour, the name composition "f1,f2,f3,f4"
//     (0 group code, 1 school-year code, 2 subject code, 3 subject name,
//     4 staff code, 5 institution code; -1 none), separator, create standard
//     channels].
//     Prepare: one proposal (record type 0, ticked; provider
//     DSPO365CreateTeamsSelection) per group of the basis, per organised
//     subject of its lesson allocations when channels are not used:
//     J_EXTRALONGTEXT1 the composed name, J_INTEGER1 the group, J_INTEGER2
//     the number of teams that exist for it, J_INTEGER3 the subject,
//     J_INTEGER4 the member kind, J_INTEGER5 and J_EXTRALONGTEXT2 the staff
//     member of an allocation. Lesson groups and allocations go with the
//     kind of lesson hour chosen (a line without a kind goes with every kind).
//     Execute: a team record (flags 2, its member, an object planned for
//     creation and an OFFICEQUEUE creation, call 70) per ticked row.
// 468 "Office 365 Team beheer": data [institution, school year, action
//     (0 synchronise pupils, 1 teachers, 2 both, 3 archive, 4 unarchive)].
//     Prepare: the institution's created teams of the year the action fits
//     (record type 0, ticked; provider DSPO365BeheerTeams): J_INTEGER1 the
//     team, J_TEXT1 its description, J_SHORTTEXT1 and J_LONGTEXT1 the
//     subject's code and name. Execute: an OFFICEQUEUE action per ticked team
//     (84, 83, both, 85 or 86), one open per team and call.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace O365teamjobs {

inline constexpr int JobTeamRequest = 465;
inline constexpr int JobTeamsAanmaken = 467;
inline constexpr int JobTeamBeheer = 468;
inline constexpr int GroeptypeTeam = 23;

// The mail nickname Graph takes for a team name: letters without their
// accents, digits, ".", "-" and "_", in lower case ("team" when none is left).
SERVERJOBS_EXPORT QString Nickname(const QString& name);

SERVERJOBS_EXPORT void RegisterO365teamJobs(TEmbeddedServer& server);

} // namespace O365teamjobs
