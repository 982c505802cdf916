#pragma once
// A remuneration that was paid (PB_BETAALDOP filled) stays as it was paid:
// a user's write that changes or deletes it is refused unless the user is
// an administrator, whatever its path (a provider's updates, a job). The
// server's own writes are not checked.

#include "qumoserver_export.h"

class QSqlDatabase;
class QSqlError;
class QString;
struct sqlite3;

namespace Bezoldigingen {

inline constexpr const char* BetaaldGeweigerd =
    "Een betaalde bezoldiging kan enkel door een beheerder gewijzigd of verwijderd worden.";

// Registers the function the refusing triggers call on a connection that
// writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has the
// table; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);
// The same rule on a PostgreSQL database (a trigger of the database, made
// again at every start); raises EServerError when that fails.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Bezoldigingen
