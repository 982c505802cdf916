#pragma once
// The evaluation sheets of the arts schools on the server: the teacher and
// jury totals and maxima of a sheet, kept on every write and delete of its
// results whichever provider it comes through, and the jobs:
//
// Job 291 "DKO Evaluatiefiche herberekenen punten": [sheet id], run with
// job id -1: recomputes the sheet's totals.
// Job 303 "DKO afdruk evaluatiefiches leerkracht", prepared only:
// [institution, staff member, start and end of the work year, work date,
// organised subject or -1]: one job row (record type 1) per sheet of that
// teacher in the institution's models of the work year, J_INTEGER1 the
// sheet and J_BOOLEAN1 the print tick; preparing again replaces the rows.
//
// The totals count the numeric results: DEF_TOTAAL and DEF_MAX those of
// criteria with flag bit 1, DEF_TOTAALJURY and DEF_MAXJURY those with bit 2,
// the maximum being the weights of the criteria that have points.

#include "serverjobs_export.h"

#include <QVariant>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Dkoevaluatiefichejobs {

constexpr int JobHerberekenPunten = 291;
constexpr int JobAfdrukFiches = 303;
constexpr int RecordFiche = 1;

// Recomputes the totals of the sheet, leaving out the result `zonder`
// (a result being deleted) when it is given.
SERVERJOBS_EXPORT void HerberekenPunten(TEmbeddedSession& session, const QVariant& fiche,
                                        const QVariant& zonder = QVariant());

SERVERJOBS_EXPORT void RegisterDkoevaluatiefichejobs(TEmbeddedServer& server);

} // namespace Dkoevaluatiefichejobs
