#pragma once
// Making the PostgreSQL database of a school: its server's role, the role
// its free selects read as and the database itself, once, by a user of the
// cluster who may create roles and databases (e.g. the system user
// postgres over the local socket).

#include "qumoserver_export.h"
#include "Postgressettings.h"

#include <QString>

namespace Pgsetup {

// Connects as admin (its Database ignored: the cluster's "postgres") and
// makes what is missing: the login role server.User, with the password
// when one is given (sent as a SCRAM verifier made here, never as text),
// the reading role of free selects, which the server role may hand on, and
// the database server.Database owned by the server role. Raises
// EServerError in Dutch. Returns what it made, one line per item.
QUMOSERVER_EXPORT QStringList CreateRoleAndDatabase(const TPostgresSettings& admin, const TPostgresSettings& server,
                                                    const QString& password);

// The reading role of free selects for a database.
QUMOSERVER_EXPORT QString FreeSelectRole(const QString& database);

} // namespace Pgsetup
