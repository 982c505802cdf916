#pragma once
// The server's rules on the invoicing dossier and its built-in rows.
//
// The school has one invoicing dossier: a user's write never adds one nor
// deletes it, only changes it. The built-in main group (MG_ID 0) and part
// account (DSA_ID 0) are never deleted. A write that tries is refused,
// whatever its path (a provider's updates, a command, a job); the server's
// own writes (migrations, the demo school) are not checked.

#include "qumoserver_export.h"

struct sqlite3;
class QSqlDatabase;
class QSqlError;
class QString;

namespace Facturatieregels {

inline constexpr const char* DossierRefused =
    "De voorkeuren van de facturatie kunnen niet toegevoegd of verwijderd worden, enkel gewijzigd.";
inline constexpr const char* HoofdgroepRefused = "De hoofdgroep 0 kan niet verwijderd worden.";
inline constexpr const char* DeeldossierRefused = "Het deeldossier 0 kan niet verwijderd worden.";

// Registers the function the triggers call on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection) once the schema has the
// tables; raises EServerError when that fails.
void InstallTriggers(sqlite3* handle);

// PostgreSQL: the trigger function and the triggers belong to the database;
// a write is a user's while Editguard::TPostgresScope covers it. Raises
// EServerError when they cannot be made.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is its refusal; empty otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Facturatieregels
