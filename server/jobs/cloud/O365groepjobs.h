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

#include "serverjobs_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace O365groepjobs {

inline constexpr int JobUpdateGroupMembers = 464;

// The ids of an id list's text form; a text that is none raises a server
// error naming the job.
SERVERJOBS_EXPORT QList<qint64> IdsUitTekst(const QString& text);

SERVERJOBS_EXPORT void RegisterO365groepJobs(TEmbeddedServer& server);

} // namespace O365groepjobs
