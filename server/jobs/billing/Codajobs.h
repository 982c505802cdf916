#pragma once
// The bank-statement actions of job 206: the CODA screen leaves one result
// row per movement (job type 1, record type 1; J_BOOLEAN1 "+" ticked,
// J_INTEGER2/J_SHORTTEXT2 the party, J_INTEGER1 the document, J_CURRENCY1
// the amount, J_DATE1 the value date, J_INTEGER6 the paper statement).
// - Rapporten (mode 5): the rows of the statement's reports, record type 5
//   of job type 206: the result rows with J_INTEGER7 the bank account of
//   the matched document's book and J_EXTRALONGTEXT1 the communication.
// - Boeken (mode 6): the ticked rows that name a party become payment
//   documents of the financial book of position 7, one per paper
//   statement, numbered from position 11 in the period of positions 8 and
//   9, dated position 10; their description starts with the file name of
//   position 13. Refused in a period up to which the book is locked. With
//   position 14 true, a pupil's bank account becomes the movement's
//   counterparty account when that is a valid IBAN and the user may change
//   pupil records.

#include "serverjobs_export.h"

#include <QVariantList>

class TEmbeddedSession;

namespace Codajobs {

inline constexpr int RecordRapport = 5;
inline constexpr int PosAanpassen = 14;

inline constexpr auto PeriodeAfgesloten = "Er is een periode gekozen die reeds is afgesloten";

SERVERJOBS_EXPORT void Rapporten(TEmbeddedSession& session, int jobID, const QVariantList& data);
SERVERJOBS_EXPORT void Boeken(TEmbeddedSession& session, int jobID, const QVariantList& data);

} // namespace Codajobs
