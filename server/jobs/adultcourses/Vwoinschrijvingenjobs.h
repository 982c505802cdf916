#pragma once
// The server's rule on deleting an adult-education enrolment.
//
// An enrolment (VWOINSCHRIJVING) goes with its career lines, their amounts
// due and the enrolment's payments, whichever provider deletes it. An
// enrolment whose participant has attendance on the lessons of its career
// lines stays: "Het inschrijfmoment kan niet verwijderd worden: er zijn nog
// participaties gekoppeld." The writes are the user's, so the edit rule of
// the enrolment's institution holds for every row that goes.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoinschrijvingenjobs {

SERVERJOBS_EXPORT void RegisterVwoinschrijvingenJobs(TEmbeddedServer& server);

} // namespace Vwoinschrijvingenjobs
