#pragma once
// The server's rules on the invoicing dossier and its built-in rows.
//
// The school has one invoicing dossier: a user's write never adds one nor
// deletes it, only changes it. The built-in main group (MG_ID 0) and part
// account (DSA_ID 0) are never deleted. A write that tries is refused,
// whatever its path (a provider's updates, a command, a job); the server's
// own writes (migrations, the demo school) are not checked.
//
// Detail books: the kengetal (DB_NUMBER) of an invoice book (type code "5")
// lies within the dossier's numbering (DS_TYPENUMBERINVOICE "0": 0 to 99,
// "1": 1 to 2146, else 1 to 213) and no other invoice book of its side
// uses it (0 excepted); a book with documents keeps its type and its kind
// of identifications. The refusals are the texts the fiche shows.
//
// Documents: a document that is processed (a line of another document was
// made from it), booked (an established right or a registration moment),
// in a period up to which its book is locked or in a locked account period
// keeps its contents and its lines and is not deleted; no document is made
// in such a period. The lines of an entry batch are written only while the
// document's batch is open.
//
// Payments: no payment document or line is written (made, changed or
// deleted) in a period up to which its financial book is locked.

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
inline constexpr const char* DetailboekTypeRefused =
    "Het type van een detailboek met documenten kan niet gewijzigd worden.";
inline constexpr const char* DocumentRefused =
    "Dit document is verwerkt, geboekt of ligt in een vergrendelde periode en kan niet gewijzigd of verwijderd worden.";
inline constexpr const char* PeriodeRefused =
    "In een vergrendelde periode of rekeningperiode kunnen geen documenten aangemaakt worden.";
inline constexpr const char* BetalingPeriodeRefused = "Deze periode is niet meer toegankelijk";
inline constexpr const char* BatchRefused = "Dit document is niet in bewerking: de detaillijnen kunnen niet bewaard worden.";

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
