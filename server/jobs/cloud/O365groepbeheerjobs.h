#pragma once
// The bulk maintenance of an institution's Office 365 groups.
//
// 431 "Office 365 Beheer groepen per instelling": data [institution id,
//     action (0 .. 7), communication entity id, the moderator's account
//     (OFF_ID, -1 none)], the same for preparing and executing. The groups
//     are those of the institution in the entity; a group's state is that
//     of its Office object (none: no communication yet).
//     Prepare: one row per proposal (record type 0, ticked; provider
//     DSPO365GroepBeheer): J_INTEGER1 the group (OGRID), J_TEXT1 its
//     description, J_TEXT2 its nickname, J_INTEGER2 its kind; for action 4
//     J_INTEGER3/J_INTEGER4 the detail's id and kind and J_TEXT3 its code
//     (QUMOGROEP); for action 6 J_MEMO the current moderator.
//       0 no communication yet, creation failed or deleted;
//       1 and 5 created, delete failed or update failed (5: without
//         details);
//       2 created;
//       3 class-group groups in those states whose class has one class group;
//       4 each detail (class, class group, institution) whose code the
//         group's description does not hold;
//       6 created distribution lists and security groups;
//       7 no communication yet or deleted.
//     Execute, for the ticked rows: 0 queues a creation (OFFICEQUEUE, call
//     40, source kind 2), 1, 3 and 5 a deletion (call 42), 2 a member
//     synchronisation (OFFICEGROEPSYNC, one open per group), 4 removes the
//     detail and queues a member synchronisation, 6 sets (or with -1
//     clears) the moderator, 7 removes the group and its object. A group
//     that no longer qualifies is left alone and named in the result text.
//     Needs the edit right on TO365BeheerGroepenPerInstellingForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace O365groepbeheerjobs {

inline constexpr int JobBeheerGroepen = 431;
inline constexpr int OfficeQueueGroep = 2;

SERVERJOBS_EXPORT void RegisterO365groepbeheerJobs(TEmbeddedServer& server);

} // namespace O365groepbeheerjobs
