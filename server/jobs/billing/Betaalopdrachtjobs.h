#pragma once
// The payment orders: the school pays back what it owes on the documents of
// an invoice or credit-note book (refunds of credit notes, invoices paid
// twice).
//
// Job 224 "Voorbereiding betalingsopdracht" (database only), job data of 12
// values: 0 the invoice book, 1/2 to 3/4 the first and last year and month,
// 5 the account period (0: all), 6 the book's type (5 or 6), 7 its
// DB_TYPEIDEN, 8 the main group, 9 1, 10 -1 to look only at the documents of
// the chosen book and the payments of the financial book 11, 0 to look at
// the documents of every invoice and credit-note book of the main group
// and at every payment. Each document of those periods on which more was
// paid than it asks (a credit note not yet refunded, an invoice paid twice)
// becomes a job row of record type 1, selected, with the amount owed to
// transfer, its payee's account and BIC and a free message naming the
// document (provider "DSPResBetOpdracht").
// - Clean: removes the job's rows.
//
// Job 206 action ModeBetaalopdrachten (Betalingsjobs.h): every selected row
// of the job's 224 rows with an amount to transfer above zero is booked as
// a payment document of the financial book 7 in the period 8/9, numbered on
// from 11, dated 10, allocated to its document. A closed period of the
// financial book is refused.

#include "serverjobs_export.h"

#include <QVariantList>

class TEmbeddedServer;
class TEmbeddedSession;
struct TJobResult;

namespace Betaalopdrachtjobs {

inline constexpr int JobVoorbereiding = 224;
inline constexpr int Waarden = 12;
inline constexpr int RecordBetaling = 1;
inline constexpr auto Rights = "TBetOpdrachtForm";

SERVERJOBS_EXPORT void RegisterBetaalopdrachtJobs(TEmbeddedServer& server);

// Job 206 in mode 4.
SERVERJOBS_EXPORT TJobResult Boeken(TEmbeddedSession& session, int jobID, const QVariantList& data);

} // namespace Betaalopdrachtjobs
