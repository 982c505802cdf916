#pragma once
// Job 252 "DKO Uitschrijving": an arts-school pupil stops, wholly or for
// some options and subjects, and the refunds of his amounts due are booked.
//
// Job data, run without a job id: [IU_ID, the stop date (date and time),
// the ids of the stopped options (administrative groups, AG_ID) and of the
// stopped course lines (DKB_ID), each a comma-separated text, the flags,
// the refunds].
//   Flags: 1 the pupil leaves the school: the enrolment ends on the stop
//   date (IU_DATUMUITSCHRIJVING) and every course line running then ends
//   that day; otherwise only the lines of the ticked options and the ticked
//   lines end. 2: a second option the pupil keeps becomes his first option
//   (DKV_FLAGS bit 0 cleared). 4: the stopped options are marked not
//   fundable (fundability "FIND" code "01").
//   Refunds: "\"DKT_ID=amount\"" items joined by ","; the amount with a
//   point as decimal separator. Each refund lowers its amount due (an amount
//   of this enrolment) by the refund, at most the amount itself.
// Result: empty when all went well; "E" and the reason when it cannot be
// done (nothing is stored then); "W" and the amount the school owes the
// pupil when the refunds leave more paid than due.
// Runs under the rights of the pupil-stops wizard (TDKOUitschrijfWizard).

#include "serverjobs_export.h"

#include "rtl/Currency.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace Dkouitschrijfjobs {

constexpr int JobDKOUitschrijving = 252;

enum TUitschrijfVlag : int {
    uvVolledig = 1,
    uvTweedeOptieEerste = 2,
    uvNietFinancierbaar = 4,
};

struct TTerugbetaling
{
    qint64 DKTID = -1;
    Currency Bedrag;
};

// The refunds of the job data's sixth value; false (and `fout` says why)
// when an item is no "id=amount" pair with a point-decimal amount.
SERVERJOBS_EXPORT bool LeesTerugbetalingen(const QString& tekst, QList<TTerugbetaling>& terugbetalingen,
                                           QString& fout);

SERVERJOBS_EXPORT void RegisterDkouitschrijfJobs(TEmbeddedServer& server);

} // namespace Dkouitschrijfjobs
