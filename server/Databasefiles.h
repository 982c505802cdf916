#pragma once
// The database file on disk: made private to its user, and the Dutch texts
// for a disk that cannot take what the server writes.
//
// The database holds national register numbers and password hashes, so
// nobody but its user may read it: a missing folder is made 0700, a new
// database file 0600, and a database (with its -wal, -shm and -journal
// files) found readable by others is made 0600 when it is opened. SQLite
// gives its journal files the mode of the database file.

#include "qumoserver_export.h"

#include <QString>

namespace Databasefiles {

// Prepares the folder and file of a database before SQLite opens it;
// raises EServerError naming the cause when the folder or file cannot be
// made (read-only disk, full disk, no access).
QUMOSERVER_EXPORT void Prepare(const QString& path);

// The cause of a failed file operation in Dutch ("de schijf is vol", ...).
QUMOSERVER_EXPORT QString Cause(int systemErrno);

// The message for a database error that comes from the disk rather than
// from the statement: a full or read-only disk, a write error, a file that
// cannot be opened or is damaged. sqliteCode is SQLite's (extended) result
// code, systemErrno the error of the last file operation (0 when unknown),
// path the database file ("" for an in-memory one). Empty when the code is
// no such error.
QUMOSERVER_EXPORT QString StorageFault(int sqliteCode, int systemErrno, const QString& path);

} // namespace Databasefiles
