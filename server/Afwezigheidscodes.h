#pragma once
// The server's rule on the official absence codes of an institution.
//
// An official code (AC_RECORDTYPE "O") keeps its code, its ties to the
// official Zerozu and Discimus codes, its record type, institution and marks
// ("In kalender", "In leerling", "In verificatieregister"), and is never
// deleted: a user's write that tries is refused, whatever its path (a provider's updates, a command, a job).
// Description, colour, priority and flags stay free. The server's own
// writes (migrations, the demo school) are not checked.

#include "qumoserver_export.h"

struct sqlite3;
class QSqlDatabase;
class QSqlError;
class QString;

namespace Afwezigheidscodes {

inline constexpr const char* DeleteRefused = "Een officiële afwezigheidscode kan niet verwijderd worden.";
inline constexpr const char* ChangeRefused =
    "Van een officiële afwezigheidscode kunnen de code, de officiële codes en de kenmerken niet gewijzigd worden.";

// Registers the function the triggers call on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has the
// table; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);

// PostgreSQL: the trigger function and the triggers belong to the database;
// a write is a user's while Editguard::TPostgresScope covers it. Raises
// EServerError when they cannot be made.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Afwezigheidscodes
