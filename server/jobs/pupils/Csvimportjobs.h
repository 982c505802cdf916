#pragma once
// The job of the extended pupil import.
//
// 491 "Importeren van leerlingen uit CSV": data [record], the record the
//     JSON text of one TImportLLUitgebreidCommonClass (the names of its
//     published properties; dates ISO 8601). Inserts the pupil (LLID -1)
//     or updates him, his J/N values as bits of LL_FLAGS and LL_FLAGS2;
//     then his official address (with name, salutation, mobile number,
//     e-mail and mailing mark), the own addresses of father, mother and
//     guardian (types "AP", "AM", "AV"; one who lives at the pupil's address
//     is pointed to the official one) and the address of a payer of the type
//     "other" ("ALA"), each pointed to from the pupil; the enrolment (IUID,
//     its J/N values in IU_FLAGS), the career line (LBID, LB_FLAGS and the
//     newcomer mark) and the line's history from its first day. Each value
//     only when its "di" companion is true; an address only when the record
//     carries data for it. Needs the edit right on
//     TImportLeerlingenUitgebreidForm, and the insert right for every row it
//     makes. Writes one log row per record it touched ("DSPCSVImportLogs":
//     J_TEXT1 the time, J_INTEGER1 insert (1) or edit (2), J_INTEGER2 the
//     table as TCSVImportTableType, the payer's address logged as a pupil
//     address; J_EXTRALONGTEXT1 the message; for the pupil his first name and
//     surname). One transaction: a failing record leaves nothing behind, its
//     log rows neither; an address type the school lacks fails the record
//     with "Kan PARMTAB record type '%s', waarde '%s' niet vinden.".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Csvimportjobs {

inline constexpr int JobImportLeerlingenCSV = 491;

SERVERJOBS_EXPORT void RegisterCsvimportJobs(TEmbeddedServer& server);

} // namespace Csvimportjobs
