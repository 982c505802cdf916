#pragma once
// The pay lines of a school listing the staff administrator imports, stored
// under the listing header the import screen made before (SCHOOLLISTING):
//
// 451 "Import salarisoverzicht", execute only: data [listing id (a header of
//     kind "SO"), the zip archive's bytes, the name of its one entry, stop
//     at unknown staff (bool), stop at unknown schools (bool)]. The entry is
//     the department's CSV file (";" between fields, quoted fields
//     unquoted, UTF-8 or Windows-1252); its first line names the columns,
//     the data rows are read by those names (the first column is the
//     payment whatever its name). A row's staff member is found by his
//     register number, its school by the institution number.
// 127 "Import betaaltape", execute only, job id -1: data [listing id (kind
//     "SL"), flags, the file as text]. Flags: 8 the text holds the file's
//     bytes two to a character (the first byte in the low half, the text as
//     long as the file, the characters after the bytes zero), 2 stop at
//     unknown staff, 4 stop at unknown schools. The records are read by the
//     listing reader (TSchoolListing); a file it finds errors in stores
//     nothing.
//
// Each run stores all its rows or none (one transaction): a row whose staff
// member is unknown is left out, or stops the whole import with its stop
// flag; a row of an unknown school is stored without school, or stops the
// import with its flag. A run replaces the pay lines the listing had.
// Both need the edit right on TImportSchoolListingForm. The result text is
// the number of pay lines stored.

#include "serverjobs_export.h"

#include <QByteArray>
#include <QString>

class TEmbeddedServer;

namespace Schoollistingjobs {

inline constexpr int JobImportSalarisOverzicht = 451;
inline constexpr int JobImportBetaaltape = 127;
// The file comes as its bytes, two a character (Betalingsbestand::Inpakken).
inline constexpr int VlagBytes = 8;
inline constexpr int VlagStopPersoneel = 2;
inline constexpr int VlagStopScholen = 4;

SERVERJOBS_EXPORT void RegisterSchoollistingJobs(TEmbeddedServer& server);

} // namespace Schoollistingjobs
