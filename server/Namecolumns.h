#pragma once
// The search columns beside a person's name, kept by the server.
//
// Pupils and staff members carry the sort form and the SoundEx number of
// their name and first name (LL_NAAMSORT, LL_VOORNAAMSORT, LL_SOUNDEXNAAM,
// LL_SOUNDEXVOORNAAM and the PS_ columns of the same names). The searches
// compare what the user typed with them, so they must follow the names
// whatever writes them: triggers of each writing connection fill them after
// every insert and after every update that touches a name or one of these
// columns, with the same routines the client uses (Namekeys). Rows that
// an earlier version stored without them are filled when the server starts.

#include "qumoserver_export.h"

class QSqlDatabase;
struct sqlite3;

namespace Namecolumns {

// Registers qumo_sortnaam(text) and qumo_soundex(text) on a connection that
// writes; both give NULL for NULL.
void InstallFunctions(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has the
// tables; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);
// Fills the columns of rows whose name has none yet; raises EServerError
// when that fails.
void FillMissing(sqlite3* handle);

// PostgreSQL: makes the two routines (PL/pgSQL, the same results), the
// triggers of the database and fills the columns of rows without them;
// raises EServerError when that fails.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);

} // namespace Namecolumns
