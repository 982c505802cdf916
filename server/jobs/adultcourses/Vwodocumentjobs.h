#pragma once
// Jobs 329 "VWO Aanmaken document 2" and 330 "VWO Aanmaken document 3B":
// the rows of the department's two spreadsheets of an adult-education centre.
//
// Job 329, six values: [IS_ID, the school year's first day, its last day,
//     the month's first day, the month's last day, the main structure (the
//     P_ID of one of the institution's "HOOF" codes, or -1)]. Execute writes,
//     as record type 1 (the rows "DSPVWODocument2Data" reads), one row per
//     organised module variant of the institution that runs in the month
//     (its lesson period, or else its period, overlaps the month) within the
//     school year, ordered by abbreviation: the participants with a career
//     line in it over the month (not on the waiting list, not stopped before
//     the month) in total (J_INTEGER2) and by the code of the line's first
//     work situation ("VWWS"): 5 and 10 to 20 (J_INTEGER3), 3, 21, 22, 24 and
//     25 (J_INTEGER4), 23 (J_INTEGER5), 81 to 83 (J_INTEGER6). A main
//     structure that is not the institution's is refused.
// Job 330, five values: [SC_ID, IS_ID, the date, the source (1 the staff
//     assignments, 2 the teacher of the organised module variant, 4 the
//     teachers of its lessons, 8 its Document 3B lines), the minutes of an
//     hour (60)]. Execute writes one row per teacher line on the date, as
//     record type 1 for the assignments ("DSPVWODoc3BOpdrachten") and 2 for
//     the other sources ("DSPVWODoc3BVWOStructuur"): the assignments of the
//     school running on the date that name a module or an administrative
//     group, with their hours; the organised module variants of the
//     institution running on the date with their teacher and their
//     organised lesson periods of 50 minutes in hours, with each teacher of
//     their lessons and the lessons' minutes in hours, or with their
//     Document 3B lines and those hours. Hours are whole numbers (rounded
//     half up).
// Clean removes the rows (the server does). Each job needs the edit right of
// its screen (TVWODocument2Form, TVWODocument3BForm).

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwodocumentjobs {

inline constexpr int JobDocument2 = 329;
inline constexpr int JobDocument3B = 330;
inline constexpr int AantalWaardenDocument2 = 6;
inline constexpr int AantalWaardenDocument3B = 5;
inline constexpr int RecordDocument2 = 1;
inline constexpr int RecordOpdrachten = 1;
inline constexpr int RecordStructuur = 2;

// The sources of job 330, as bits.
inline constexpr int BronOpdrachten = 1;
inline constexpr int BronLesgeverModulevariant = 2;
inline constexpr int BronLesgeverLessen = 4;
inline constexpr int BronDoc3B = 8;

// The column of Document 2 a work-situation code counts in (3 to 6 for
// J_INTEGER3 to J_INTEGER6), 0 when none.
SERVERJOBS_EXPORT int Werksituatiekolom(const QString& code);
// Hours as a whole number: rounded half up, never below 0.
SERVERJOBS_EXPORT int HeleUren(double uren);

SERVERJOBS_EXPORT void RegisterVwodocumentJobs(TEmbeddedServer& server);

} // namespace Vwodocumentjobs
