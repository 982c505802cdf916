#pragma once
// Job 206 "Voorbereiding domiciliëringen", shared by the payment screens:
// the direct-debit batches, the payment orders and the bank statements.
//
// Job data of 19 values; position 18 names the action (ModeVoorbereiden ...
// ModeCodaBoeken), 7 the financial detail book, 8 and 9 the booking year
// and month, 10 the document date, 11 the first document number, 13 the
// file name without its folder. What each action reads and writes is said
// with the action's own routine. An action that is not known is refused.
// - Clean: removes the job's rows.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Betalingsjobs {

inline constexpr int JobBetalingen = 206;
inline constexpr int Waarden = 19;

// Positions of the job data that every action shares.
inline constexpr int PosFinancieelBoek = 7;
inline constexpr int PosJaar = 8;
inline constexpr int PosMaand = 9;
inline constexpr int PosDatum = 10;
inline constexpr int PosEersteNummer = 11;
inline constexpr int PosBestand = 13;
inline constexpr int PosMode = 18;

// The actions (position 18).
inline constexpr int ModeVoorbereiden = 1;       // direct debits: the candidate invoices
inline constexpr int ModeVerwerkenBoeken = 2;    // direct debits: processed and booked
inline constexpr int ModeVerwerken = 3;          // direct debits: processed, not booked
inline constexpr int ModeBetaalopdrachten = 4;   // payment orders booked
inline constexpr int ModeCodaRapporten = 5;      // bank statement: the data of its reports
inline constexpr int ModeCodaBoeken = 6;         // bank statement: its payments booked

SERVERJOBS_EXPORT void RegisterBetalingsJobs(TEmbeddedServer& server);

} // namespace Betalingsjobs
