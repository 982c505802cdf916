#pragma once
// The job behind the class-wise award of adult-education study certificates.
//
// 334 "VWO Getuigschriften in groep" [IS_ID, VWK_ID, IMV_ID (-1: every
//     module variant of the class), award date, options, per teacher]; per
//     training variant the second value is a text: the ids of the chosen
//     classes comma-separated when preparing (their rows one class after
//     the other), an empty text when executing. Per teacher the class must
//     be one the user teaches ("Je geeft geen les in deze klas").
//     prepare lists per career line of the class (not stopped, of an
//     enrolment in the institution; with option 8 only financeable lines)
//     the certificates the participant may receive: with option 1 the
//     partial kinds of the institution ("ATTEST", "DEELCERT", of no training
//     or of the line's training) for a passed line ("GESLAAGD"); with option
//     2 the full kinds with a path valid on the award date that holds the
//     line's module and all of whose modules the participant passed, once
//     per participant. A certificate the stay has already (not cancelled by
//     Davinci; a partial one of the same line) is listed with J_BOOLEAN2
//     "+", its id in J_INTEGER5, J_BOOLEAN3 "+" when provisional and
//     J_BOOLEAN5 "+" when printed. The rows are those the provider
//     "DSPVWOGetuigInGroep" reads (record type 1), J_BOOLEAN1 "-".
//     Execute creates a certificate for every row ticked in J_BOOLEAN1 (a
//     provisional one is confirmed on its row), provisional with option 4,
//     and writes its id into J_INTEGER5; with a module variant chosen the
//     passed career lines of that variant get the approval of the
//     examination board (bit 8 of VL_FLAGS). Cleaning removes the rows.
//     Every step needs the edit right of the screen the data comes from
//     (class-wise, TVWOGetuigschriftPerOpleidingForm for a text, or
//     TVWOStudiebewijzenToekennenPerLeerkrachtForm per teacher); cleaning
//     with a null value needs that of any of the three.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwogetuiginggroepjobs {

inline constexpr int JobGetuigschriftenInGroep = 334;
inline constexpr int AantalWaarden = 6;
inline constexpr int RecordRij = 1;
// The option bits of value 4.
inline constexpr int OptieDeelcertificaten = 1;
inline constexpr int OptieAndere = 2;
inline constexpr int OptieVoorlopig = 4;
inline constexpr int OptieFinancierbaar = 8;
// Bit 8 of VL_FLAGS: approved by the examination board.
inline constexpr int LoopbaanGoedgekeurd = 256;

SERVERJOBS_EXPORT void RegisterVwogetuiginggroepJobs(TEmbeddedServer& server);

} // namespace Vwogetuiginggroepjobs
