#pragma once
// Job 356 "VWO Afdruk Resultaten": the results print of an organised training variant.
//
// Job data, eight values: [CIO_ID, VWK_ID (0 or -1: every class of the
//     variant), the ticked participants' LL_IDs as "3,17,42", from date, to
//     date, "+" only the results of the organised training variant or "-"
//     those of the whole training, hide the courses not passed (Boolean),
//     only participants with a second sitting (Boolean)].
// Prepare lists, as record type 1 (the rows "DSPVWOAfdrukResultaten"
//     reads, unticked), one row per participant and class of every career
//     line in an organised module variant of the training variant (of the
//     class when one is given) that overlaps the period and does not wait on
//     the waiting list; with the last value only participants with a second
//     sitting among the results the print would show.
// Execute writes, as record type 2 (the rows "DSPVWOAfdrukResultatenRapport"
//     reads), for every ticked participant the prepared list holds, once and
//     in name order, his career lines in the training variant ("+") or in
//     any organised variant of the same training in the variant's
//     institution ("-"), without the lines not passed ("GESLAAGD") when they are hidden; a participant
//     without a second sitting there is left out when only those are asked.
//     Earlier report rows of the job go first. The period chooses the
//     participants, not the lines of the report.
// Clean removes the rows (the server does). Every step needs the edit right
//     of the screen TVWOAfdrukResultatenForm.

#include "serverjobs_export.h"

#include <QList>

class QString;
class TEmbeddedServer;

namespace Vwoafdrukresultatenjobs {

inline constexpr int JobAfdrukResultaten = 356;
inline constexpr int AantalWaarden = 8;
inline constexpr int RecordCursist = 1;
inline constexpr int RecordRapport = 2;

// The participant ids of the third value; an empty text gives none. Refuses
// (bad job data) anything but whole numbers separated by commas.
SERVERJOBS_EXPORT QList<int> LeesIDs(const QString& text);

SERVERJOBS_EXPORT void RegisterVwoafdrukresultatenJobs(TEmbeddedServer& server);

} // namespace Vwoafdrukresultatenjobs
