#pragma once
// The jobs behind report-card printing: the class lists of the print
// screens and the collection of each class's entered grades into its grade
// matrix (KLASPUNTEN, TKlasPunten's stream).
//
// Job 89 "Punten verzamelen".
//   Prepare, data [institution id, school-year id, reason mask (-1: all),
//   optional 1 for one row per class group]: one job row per class of the
//   institution and school year that has a points model, ticked ("+") when
//   one of the reasons in the mask holds. J_INTEGER2 holds the reason bits:
//   1 never collected, 2 grades entered or changed since, 4 period model
//   changed, 8 subject model changed, 16 points model changed (or another
//   one given); J_DATE1 the collection's moment, J_DATE2 the last change of
//   the entered grades (the source).
//   Execute, data [institution id, class id, date]: builds the class's grade
//   matrix from the entered grades (LEERLINGPUNT) of the pupils in the class
//   on the date, over the periods and subject parts of its points model,
//   and stores it; a class that cannot be collected raises a readable error.
// Job 91 "Rapport klassen": prepare, data [0, institution id, school-year id,
//   0 per class or 1 per class group]: the same rows without reasons, all
//   ticked.
// Rows (both jobs): J_INTEGER1 class, J_SHORTTEXT1/J_LONGTEXT1 its code and
// name, J_INTEGER3 points model with J_SHORTTEXT2/J_LONGTEXT2, J_INTEGER4
// grade-matrix record, J_INTEGER5 period model, J_INTEGER6 subject model,
// J_INTEGER8/J_SHORTTEXT4/J_LONGTEXT4 the class group. J_INTEGER7,
// J_SHORTTEXT3 and J_LONGTEXT3 are left for the print model a screen
// chooses. Preparing needs the read right and collecting the edit right of
// one of the screens that run them.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Puntenverzameljobs {

inline constexpr int JobPuntenVerzamelen = 89;
inline constexpr int JobRapportKlassen = 91;

// The reason bits of job 89.
inline constexpr int RedenNietVerzameld = 1;
inline constexpr int RedenNieuwePunten = 2;
inline constexpr int RedenPeriodemodel = 4;
inline constexpr int RedenVakkenmodel = 8;
inline constexpr int RedenPuntenmodel = 16;

SERVERJOBS_EXPORT void RegisterPuntenverzamelJobs(TEmbeddedServer& server);

} // namespace Puntenverzameljobs
