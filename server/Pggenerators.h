#pragma once
// The generators of a PostgreSQL school database as sequences.
//
// On SQLite a generator is a row of GENERATORS whose GEN_WAARDE is counted
// up in the drawing call's transaction; SQLite writes one transaction at a
// time, so that costs nothing. On PostgreSQL the same row would stay locked
// until the drawing transaction ends, and every call that numbers a job row
// would wait for the one before it. There each generator is a sequence:
// drawing takes nextval, which waits for nobody and is not undone by a
// rollback (a value is never handed out twice; one may go unused).
//
// GENERATORS stays what migrations, demo rows and tests read and write: a
// view of the generators (GEN_NAAM) with the last value each handed out
// (GEN_WAARDE). Inserting a row makes a generator (GEN_WAARDE 0 unless
// given), setting GEN_WAARDE sets its sequence (the next value is one
// higher), renaming keeps its sequence, deleting drops it. The sequences are
// listed in GENERATORREEKS (name, sequence).
//
// Install turns a database whose GENERATORS is still a table into this
// form, keeping every value, and brings the functions up to date; it runs on
// every start, after the migrations, inside the caller's turn (the nodes'
// advisory lock).

#include "qumoserver_export.h"

#include <QString>

class QSqlDatabase;

namespace Pggenerators {

// Raises EServerError when the database refuses.
QUMOSERVER_EXPORT void Install(QSqlDatabase& db);

// The statement that draws the next value of the generator named by its
// one placeholder (any case); no row for an unknown generator.
QUMOSERVER_EXPORT QString NextValueStatement();

} // namespace Pggenerators
