#pragma once
// The direct-debit actions of job 206 (Betalingsjobs.h), the batch of SEPA
// collections of an invoice book:
// - ModeVoorbereiden: the candidate invoices as job rows of record type 1
//   (job type 206): the open invoices of the book (position 0) in the
//   periods from 1/2 to 3/4, of the account period 5 (0: all), not yet in a
//   batch unless 12 says so, whose debtor has an active mandate of the
//   creditor 17. Each row holds the invoice, its amount and what is paid of
//   it, the name and class group shown, and the mandate (provider
//   "DSPJBResDomicilSepa" reads the rest); J_BOOLEAN1 "+" selects it.
// - ModeVerwerkenBoeken: the batch recorded (file name 13, execution date
//   10) and each selected row with an open amount booked as a payment
//   document of the financial book 7 in the period 8/9, numbered on from 11,
//   dated 10, its description starting with the file name. A closed period
//   of the financial book is refused.
// - ModeVerwerken: the batch recorded without booking.
// Both processing actions mark the invoices processed and bring the
// mandates up to date: the next collection is a following one, the reported
// changes are cleared and the dates of first and last collection are set.

#include "serverjobs_export.h"

#include <QVariantList>

class TEmbeddedSession;
struct TJobResult;

namespace Domicilieringjobs {

inline constexpr int RecordKandidaat = 1;
inline constexpr auto Rights = "TDomicilSepaForm";
inline constexpr auto BetalingRights = "TfDFinForm";
inline constexpr auto BetalingLijnRights = "TfDFinDetForm";

SERVERJOBS_EXPORT TJobResult Voorbereiden(TEmbeddedSession& session, int jobID, const QVariantList& data);
SERVERJOBS_EXPORT TJobResult Verwerken(TEmbeddedSession& session, int jobID, const QVariantList& data, bool boeken);

} // namespace Domicilieringjobs
