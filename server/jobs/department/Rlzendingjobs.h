#pragma once
// The staff RL shipment on the server: job 66 of the shipment screens.
//
// Every call takes eight values: institution id, document id, commit, test
// shipment, reference, flags (bit value 1 a pilot shipment), true, and the
// shipment file's name.
//
// Prepare lists the institution's RL documents ready to go (status "X") as
// the job's rows (record type 1, read through "DSPZendingRL"): J_BOOLEAN1
// "+" ticked, J_DATE1 made on, J_DATE2 valid from, J_INTEGER1 RL, J_INTEGER2
// staff member, J_INTEGER3 the RL's document row, J_INTEGER4 RL type,
// J_INTEGER5 event code, J_LONGTEXT1 description, J_SHORTTEXT1 staff code,
// J_SHORTTEXT2 main structure, J_TEXT1-3 name, first name and register
// number, J_EXTRALONGTEXT1 e-mail, J_BOOLEAN2 mail the RL ("+" when there is
// an address), J_BOOLEAN3 mail the appointment document, J_BOOLEAN4 sign the
// RL digitally ("+" when it names a signatory), J_BOOLEAN5 sign the
// appointment document, J_INTEGER8 the institution, J_INTEGER9 the
// signatory.
//
// Execute without commit composes the staff shipment of the ticked rows
// with the exchange library's RL classes (one message per RL: its header,
// the lines its type reports, filled by the RL line fillers, and the end)
// and stores its lines under the document (ZEROZUZENDINGLIJN, EZ_VOLGNUMMER
// from 0 for the shipment's header; the RL id in EZ_PRIVATE1 and the staff
// member in EZ_PRIVATE2 of each message's lines), the document itself
// (INSTELLINGDOCUMENT, type "RLZ" of "DOCT") under the reference. The checks
// are the client's. Execute with commit marks the RL documents of the
// document "Z" (RL_STATUS 1) with the reference and the date.
//
// Clean drops the job's rows; with the data (document id, not written) it
// also drops the lines and row of a document that was not written, as long
// as no RL was shipped in it.
//
// The job needs the edit right on one of the shipment screens.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Rlzendingjobs {

inline constexpr int JobRLZending = 66;
inline constexpr int RecordRL = 1;

SERVERJOBS_EXPORT void RegisterRlzendingJobs(TEmbeddedServer& server);

} // namespace Rlzendingjobs
