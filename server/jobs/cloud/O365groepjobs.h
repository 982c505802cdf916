#pragma once
// The school-side members of the Office 365 groups and teams.
//
// 464 "Office 365 updaten group members": data [compare method (0 add,
//     1 remove), group ids, then one id list per detail kind: individuals
//     (their Office object ids), classes, class groups, teaching units,
//     lesson allocations, institutions, pupil groups, lesson groups]; each
//     list is the text form of an id list ("3,17,42", empty for none).
//     Adding puts a member row (OFFICEGROEPDET) for every pair of a group and
//     an id the group does not have yet; removing deletes the pairs' rows.
//     Every group whose members changed gets a pending member
//     synchronisation (OFFICEGROEPSYNC) unless one is open. Needs the edit
//     right on one of the screens that change members.
// 420 "MS Graph group request": data [communication entity, 0 (an entity),
//     database name, call kind, 2 (a group), group id], in the tenant of the
//     entity (kind-0 answer "Er is geen Office 365-tenant gekoppeld aan deze
//     communicatie-entiteit" while it has none). The answer is kind 1 with
//     Graph's JSON text, or kind 0 with a message:
//     40 creates the group (POST groups) or, once it has a Graph id, updates
//        its name (PATCH groups/<id>); the object takes state 3 and the id;
//     42 deletes it in the tenant (DELETE groups/<id>) and marks it deleted;
//     43 answers its members ({"value": [...]}, every page followed);
//     44 answers the group (GET groups/<id>);
//     46 adds the group's individual members that Graph does not list
//        (POST groups/<id>/members/$ref) and, for a group built from
//        individuals only, removes the listed members that are none of them
//        (DELETE .../members/<id>/$ref).
//     40, 42 and 46 need the edit right on one of the group screens; 43 and
//     44 their read right.

#include "serverjobs_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace O365groepjobs {

inline constexpr int JobUpdateGroupMembers = 464;
inline constexpr int JobGroupRequest = 420;

// The ids of an id list's text form; a text that is none raises a server
// error naming the job.
SERVERJOBS_EXPORT QList<qint64> IdsUitTekst(const QString& text);

SERVERJOBS_EXPORT void RegisterO365groepJobs(TEmbeddedServer& server);

} // namespace O365groepjobs
