#pragma once
// Shipment files read into the server from outside the program: job 69 of
// the upload screen, and the department's return files: job 68.
//
// Job 69 runs once (execute only, job id 0) with four values: institution
// id, document id, the document-type code (code table "DOCT") and the
// shipment's reference. It makes the document row (INSTELLINGDOCUMENT) of
// that type for the institution, dated today, under the reference (its
// first 20 characters; the whole text in DC_BRON, which a return file's
// name is, so the file read again finds its document); the
// screen then stores the file's lines under the document
// (ZEROZUTERUGZENDING, EZ_VOLGNUMMER from 0 for the header). An unknown
// type, institution or a document id in use is refused.
//
// The job needs the edit right on the upload screen or on the arts
// schools' return-shipment screen.
//
// Job 68 processes a return file of the department that a screen stored
// (ZEROZUTERUGZENDING under the document, EZ_VOLGNUMMER 0 the header). Its
// five values: institution id (-1 unknown), document id, the reference of
// the original shipment, the file name and its time stamp. Prepare makes
// or updates the return document (ZEROZUTERUGDOCUMENT) and drops the
// document's earlier lines, so a file processed again is stored once.
// Execute reads the lines as a staff return (`TTerugzending`): the
// original shipment is the institution's document of the reference; a
// confirmation marks the RL of the message it names "B" (RL_STATUS 3), an
// error "F" (RL_STATUS 4) and keeps the error's lines for the RL
// (RLTERUGZENDINGLIJN, replacing those of an earlier return); national-
// register and register-number messages are reported per staff member.
// Every message line gives a row of record type 0 ("DSPTerugZendingResult":
// J_INTEGER1 line number, J_INTEGER2 line id, J_INTEGER3 message number,
// J_INTEGER4 the original message's header line, J_INTEGER5 the original
// document, J_INTEGER6 the RL, J_INTEGER7 the staff member, J_INTEGER8 the
// event code, J_INTEGER9-11 error code, line and field, J_LONGTEXT1-2 the
// wrong content, J_LONGTEXT3-4 the error text, J_LONGTEXT5 a remark,
// J_TEXT1-3 register number, name and first name, J_TEXT4 the field name,
// J_TEXT5 the file name). A file that cannot be processed (unknown
// institution, no lines, read errors, an RL return whose shipment is not
// known) gives one row of record type 1 ("DSPTerugzendingNietVerwerkt",
// the reason in J_LONGTEXT1-2). The job needs the edit right on one of the
// return-shipment screens or the WebZerozu screens.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Rlterugzendingjobs {

inline constexpr int JobUploadZending = 69;
inline constexpr int JobTerugzending = 68;
inline constexpr int RecordVerwerkt = 0;
inline constexpr int RecordNietVerwerkt = 1;

SERVERJOBS_EXPORT void RegisterRlterugzendingJobs(TEmbeddedServer& server);

} // namespace Rlterugzendingjobs
