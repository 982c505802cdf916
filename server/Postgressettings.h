#pragma once
// The connection settings of a PostgreSQL database of the server.

#include <QString>

// Where the network server finds its PostgreSQL database. No password:
// libpq reads it from its password file (~/.pgpass or PGPASSFILE) or the
// environment, so it is never on a command line or in a log.
struct TPostgresSettings
{
    // A host name, or the folder of the server's unix socket.
    QString Host;
    int Port = 5432;
    QString Database;
    QString User;
    // A role the connections take on (SET ROLE) after signing in as User:
    // the school's own role, when a cluster administrator sets it up.
    QString Role;
    // Further libpq options ("sslmode=verify-full;connect_timeout=10").
    QString Options;
};
