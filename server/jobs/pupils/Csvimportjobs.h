#pragma once
// The job of the extended pupil import.
//
// 491 "Importeren van leerlingen uit CSV": data [record], the record the
//     JSON text of one TImportLLUitgebreidCommonClass (the names of its
//     published properties; dates ISO 8601). Inserts the pupil (LLID -1)
//     or updates him, then his official address, enrolment (IUID) and
//     career line (LBID) when the record carries them, each value only
//     when its "di" companion is true. Needs the edit right on
//     TImportLeerlingenUitgebreidForm, and the insert right for a new
//     pupil, enrolment or career line. Writes one log row per record it
//     touched ("DSPCSVImportLogs": J_TEXT1 the time, J_INTEGER1 insert (1)
//     or edit (2), J_INTEGER2 the table as TCSVImportTableType,
//     J_EXTRALONGTEXT1 the message; for the pupil his first name and
//     surname). One transaction: a failing record leaves nothing behind,
//     its log rows neither.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Csvimportjobs {

inline constexpr int JobImportLeerlingenCSV = 491;

SERVERJOBS_EXPORT void RegisterCsvimportJobs(TEmbeddedServer& server);

} // namespace Csvimportjobs
