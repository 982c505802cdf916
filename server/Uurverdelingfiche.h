#pragma once
// The server's rule that an institution has at most one active hour
// allocation fiche per school year (bit 1 of UF_FLAGS).
//
// The screen reads before it posts, but two users (or two screens) can post
// at the same moment; triggers refuse the second active fiche in the
// transaction that stores it, whatever its path (a provider's updates, a
// command, a job), the server's own writes included.

#include "qumoserver_export.h"

struct sqlite3;
class QSqlDatabase;
class QSqlError;
class QString;

namespace Uurverdelingfiche {

inline constexpr const char* TweedeActieveFiche = "Reeds een actieve fiche bewaard voor dit schooljaar en instelling";

// Registers the function the triggers call on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has the
// table; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);

// PostgreSQL: the trigger function and the triggers belong to the database.
// Raises EServerError when they cannot be made.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Uurverdelingfiche
