#pragma once
// The Graph calls for one account of a pupil or staff member.
//
// 419 "MS Graph user request": data [communication entity, 0 (an entity),
//     database name, call kind, owner kind (0 pupil, 1 staff), owner id
//     (, licence profile id, -1 none)], in the tenant of the entity (kind-0
//     answer "Er is geen Office 365-tenant gekoppeld aan deze
//     communicatie-entiteit" while it has none). The account is the owner's
//     OFFICEID row in the entity. Answers kind 1 with Graph's JSON or kind 0
//     with a message:
//     20, 21 create the user (POST users, with the default password) or,
//            once it has a Graph id, update its names (PATCH users/<id>);
//            answers the user; the account takes state 3 and the id;
//     22 deletes it (DELETE users/<id>), state 6;
//     23 answers the user (GET users/<id>);
//     24 resets the password to the default one;
//     25 assigns the licences of the licence profile (the data's, else the
//        entity's first), 26 removes the user's licences; both answer the
//        user's assignedPlans; bit 2 of OFF_FLAGS follows;
//     27 answers {"value": the user's assignedPlans};
//     28, 29 block and activate the account (accountEnabled), bit 1 follows;
//     31 answers the groups the user is a member of, every page;
//     32 adds the user to the created groups that hold the account as an
//        individual member and answers its groups;
//     30 answers every user of the tenant, 33 the user's teams (every
//        page), 34 its assigned licences; 35 is job 505's and answers so.
//     A password goes in no log. The calls that only read (23, 27, 30, 31,
//     33, 34) need the read right on TOffice365UserForm or
//     TO365OverzichtUserForm, the others the edit right on one of them. This handler takes the place of
//     the server core's, which answers with the missing tenant only.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace O365userjobs {

inline constexpr int JobGraphUserRequest = 419;

SERVERJOBS_EXPORT void RegisterO365userJobs(TEmbeddedServer& server);

} // namespace O365userjobs
