#pragma once
// Free SELECTs of report and stored-query definitions.
//
// The statement text comes from a definition the user can edit, so it is
// held to three fences: the text must be one SELECT (or WITH ... SELECT);
// it runs on a connection with "PRAGMA query_only" and an authorizer that
// allows reading and nothing else (no writes, PRAGMA, ATTACH, and no reading
// of the users' table with its password hashes); and a progress handler
// interrupts it once its time is up.

#include "qumoserver_export.h"

#include <QString>
#include <chrono>

struct sqlite3;

namespace Freeselect {

// The statement without trailing semicolons; raises EServerError for
// anything but a single SELECT or WITH statement.
QUMOSERVER_EXPORT QString CheckSelect(const QString& text);

// Installs the read-only authorizer and the time limit on the connection for
// its lifetime.
class QUMOSERVER_EXPORT TSelectGuard
{
public:
    TSelectGuard(sqlite3* db, std::chrono::milliseconds limit);
    ~TSelectGuard();
    TSelectGuard(const TSelectGuard&) = delete;
    TSelectGuard& operator=(const TSelectGuard&) = delete;

    bool TimedOut() const { return FTimedOut; }

private:
    static int Progress(void* self);

    sqlite3* FDb;
    std::chrono::steady_clock::time_point FDeadline;
    bool FTimedOut = false;
};

} // namespace Freeselect
