#pragma once
// Applies a stored criterion (CRITERIA with its rows in CRITERIADETAIL) to
// the identifications of a group-wise run, for every job that takes a
// criterion id:
//
//     const QList<qint64> ids = Criteriafilter::Filter(session, criterium, S("L"), {12, 15, 17});
//
// Rows joined by "+" form a group, a "-" row starts the next; an
// identification meets the criterion when it meets every row of one group.
// A row compares one field of the pupil record ("Leerling Fiche"), an
// enrolment or career line of the pupil ("Leerling Inschrijving", "Leerling
// loopbaan": one of them that matches) or the staff record ("Personeel
// Fiche"); a pupil never meets a staff row nor a staff member a pupil row,
// "Niet" or not.
// The field must be one the criteria offer (listed for its table in the
// data dictionary, not technical, a reference with a look-up, a code field
// with a known code table), the operator one of "=", "<=", ">=", ">", "<",
// "zoals" (like) and "leeg" (empty); the value is read from the row by its
// kind and compared as data. A row outside these is refused with a message
// naming the criterion.

#include "qumoserver_export.h"

#include <QList>
#include <QString>

class TEmbeddedSession;

namespace Criteriafilter {

// The ids among `ids` that meet the criterion, in their order; all of them
// for a criterion id of 0 or less. typeIden "P" for staff, any other
// identification type for pupils.
QUMOSERVER_EXPORT QList<qint64> Filter(TEmbeddedSession& session, int criteriumID, const QString& typeIden,
                                       const QList<qint64>& ids);
QUMOSERVER_EXPORT bool Voldoet(TEmbeddedSession& session, int criteriumID, const QString& typeIden, qint64 id);

} // namespace Criteriafilter
