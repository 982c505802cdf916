#pragma once
// Job 226 "Import Isos", the rows read from a bank file on the client and
// passed on to the server by kind. Only kind 7 is handled here; another kind is
// refused.
//
// Job data of 11 values: 0 the day (a whole-day date number), 1 the rows
// (each an array of 7 texts), 2 the kind, 3 -1, 4 "2999", 5 "12", 6 to 9 -1,
// 10 2.
//
// Kind 7, the Dom'80 migration file: a row whose positions 0 and 1 are
// empty is the creditor row, position 2 its 11-digit Dom'80 identification;
// every other row is a migration: 0 the IBAN, 1 the debtor's 12-digit
// domiciliation number, 2 the BIC, 3 to 6 the bank's texts. The creditor
// row names the SEPA creditor (SH_IDENTIFICATIEDOM80); each migration
// marks that creditor's mandates with the domiciliation number whose next
// collection is the first as "Migratie melden". Refused when no creditor
// carries the file's identification. Needs the edit right of the import
// screen (TImpDom80Form).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Isosimportjobs {

inline constexpr int JobImportIsos = 226;
inline constexpr int KindDom80 = 7;
inline constexpr const char* Dom80Rights = "TImpDom80Form";

SERVERJOBS_EXPORT void RegisterIsosimportJobs(TEmbeddedServer& server);

} // namespace Isosimportjobs
