#pragma once
// The server's rules on the simulations of the teaching load: a simulation
// used in the agenda is active; an active or locked simulation is not
// deleted; the school that owns a simulation stays among its participating
// schools while the simulation exists; the lines of a locked simulation
// and their remarks are not written.
//
// A lesson group that lines of a simulation still use is not deleted.
//
// The screens check the same before they write; triggers refuse the write
// whatever its path (a provider's updates, a command, a job).

#include "qumoserver_export.h"

struct sqlite3;
class QSqlDatabase;
class QSqlError;
class QString;

namespace Lesverdelingregels {

QUMOSERVER_EXPORT QString InAgendaZonderActief();
inline constexpr const char* ActiefVerwijderen = "Een actieve of vergrendelde lesverdeling kan niet verwijderd worden.";
inline constexpr const char* EigenSchoolVerwijderen =
    "De instelling van de lesverdeling zelf kan niet verwijderd worden uit de deelnemende scholen.";
inline constexpr const char* VergrendeldWijzigen =
    "De lesverdeling is vergrendeld: haar lijnen en opmerkingen kunnen niet gewijzigd worden.";

inline constexpr const char* LesgroepInGebruik = "Een lesgroep die nog gebruikt wordt kan niet verwijderd worden.";

// Registers the function the triggers call on a connection that writes.
void InstallFunction(sqlite3* handle);
// Adds the triggers (temporary, of this connection); raises EServerError
// when that fails.
void InstallTriggers(sqlite3* handle);

// PostgreSQL: the trigger functions and the triggers belong to the database.
QUMOSERVER_EXPORT void InstallPostgres(QSqlDatabase& db);
// The rule's message when a PostgreSQL error is one of its refusals; empty
// otherwise.
QUMOSERVER_EXPORT QString PostgresRefusal(const QSqlError& error);

} // namespace Lesverdelingregels
