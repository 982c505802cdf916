#pragma once
// Job 211 "Leveringen per identificatie": the delivery lines of one
// identification in one account period, loaded into job rows the screen
// edits and written back from them.
//
// Job data of 6 values: 0 the identification, 1 its kind ("L" pupils, also
// for CVO, VWO and DKO participants; "P" staff), 2 the delivery book, 3 the
// account period, 4 the work date, 5 the step:
// - 1 loads the lines of the identification's documents in the book and
//   the account period as job rows (job type 0, record type 1; cleaning the
//   job removes them), each with its line and document, and "+" in
//   J_BOOLEAN1 when the document was invoiced (a line of another document
//   was made from it) and in J_BOOLEAN3 when it is closed (a period the
//   book is locked up to, a locked account period, or booked);
// - 2 writes the rows back in one transaction: a changed row changes its
//   line, a row without a line becomes a new line of the identification's
//   open document of the book, account period and month of its delivery
//   date (a document is made where there is none: the next number of the
//   book in that year, dated the last day of the month), and a line the
//   rows no longer have is removed; the documents' totals follow. An
//   invoiced or closed line that would change or go, and a new line in a
//   locked month or account period, refuse the whole write.
// Needs the edit right of the detail lines (TfDDetSCvForm) to write.

#include "serverjobs_export.h"

#include <QtGlobal>

class QDate;
class QString;
class TEmbeddedServer;
class TEmbeddedSession;

namespace Leveringidentificatiejobs {

inline constexpr int JobLeveringenIdentificatie = 211;
inline constexpr int StapLaden = 1;
inline constexpr int StapBewaren = 2;
inline constexpr int RecordLijn = 1;
inline constexpr const char* LijnenRights = "TfDDetSCvForm";
inline constexpr const char* LijnVastRefused =
    "Een gefactureerde of afgesloten levering kan niet gewijzigd of verwijderd worden.";
inline constexpr const char* PeriodeRefused =
    "In een vergrendelde periode of rekeningperiode kunnen geen leveringen toegevoegd worden.";

SERVERJOBS_EXPORT void RegisterLeveringidentificatieJobs(TEmbeddedServer& server);

// What the other delivery jobs share with step 2 (inside their own
// transaction): the identification's open document of the book, account
// period and month of `datum`, made as step 2 makes it when there is none;
// whether that month is locked for the book or the account period is; and
// whether a line's document is invoiced or closed.
SERVERJOBS_EXPORT qint64 OpenDocument(TEmbeddedSession& session, qint64 boek, qint64 rekening, const QString& typeIden,
                                      qint64 iden, const QDate& datum);
SERVERJOBS_EXPORT bool PeriodeVergrendeld(TEmbeddedSession& session, qint64 boek, qint64 rekening, const QDate& datum);
SERVERJOBS_EXPORT bool LijnVast(TEmbeddedSession& session, qint64 lijn);

} // namespace Leveringidentificatiejobs
