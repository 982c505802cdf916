#pragma once
// Removing a pupil from Discimus DKO, the department's register of
// arts-school pupils: the register's objects of the pupil, and cancelling
// them one by one. Nothing is deleted from the school's own data.
//
// Job 462 "Discimus DKO Annuleer Live Calls". Data: [IS_ID, SC_ID, database
// name, LL_ID, -1 to list or the J_ID of a row to cancel].
//   Prepare (with -1) writes one row per object of the pupil at the school
//     that the call log knows (a DISCIMUSID row with at least one call):
//     record type 3000 the registered person (type 1), 3001 an enrolment
//     (type 2) with J_INTEGER1 the school year of its start; J_TEXT1 the
//     register's id, J_SHORTTEXT1 the school's institution number,
//     J_SHORTTEXT2 "DKO" (the kind of programme), J_BIGINT1 the department
//     id (ID_ID), J_BIGINT2 the record it belongs to.
//   Execute (with a row's J_ID) cancels that object at the register. The
//     register cannot be reached from the embedded server: there it refuses
//     with a message saying so, after the checks.
//   Rights: the read right (prepare) and the delete right (execute) of
//     TLeerlingUitDiscimusDKOWizardForm; the institution must exist with
//     that school.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Discimusdkoverwijderjobs {

constexpr int JobDiscimusDKOAnnuleer = 462;
constexpr int TypeGeregistreerdPersoon = 3000;
constexpr int TypeInschrijving = 3001;

SERVERJOBS_EXPORT void RegisterDiscimusdkoverwijderJobs(TEmbeddedServer& server);

} // namespace Discimusdkoverwijderjobs
