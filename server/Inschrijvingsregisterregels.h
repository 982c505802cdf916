#pragma once
// The server's rule on the capacities of the registration register: a
// capacity whose places are split between indicator pupils and the others
// holds more staying pupils than the places of one contingent only when the
// other contingent also holds as many staying pupils as its places, or
// more. Triggers refuse any other write whatever its path.

#include "qumoserver_export.h"

struct sqlite3;
class QSqlDatabase;
class QSqlError;
class QString;

namespace Inschrijvingsregisterregels {

// The refusal, three lines joined by CR LF (the client completes it).
QUMOSERVER_EXPORT QString ContingentTeveelZittenden();

// Registers the function the triggers call on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection); raises EServerError
// when that fails.
void InstallTriggers(sqlite3* handle);

// PostgreSQL: the trigger function and the trigger belong to the database.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Inschrijvingsregisterregels
