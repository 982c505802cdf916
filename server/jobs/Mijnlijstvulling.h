#pragma once
// What the jobs that fill the staff's own lists ("Mijn leerlingen", "Mijn
// groepen" and their adult-education forms) share: the logins a fill is
// for, the days it looks at and the right it needs.

#include "qumoserver_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

class TEmbeddedSession;

namespace Mijnlijstvulling {

// One login to fill, in one institution.
struct TDoel
{
    int User = -1;
    int PS = -1;
    int IS = -1;
    int SC = -1;
};

// The days a fill looks at: the work date only, or the whole school year
// that holds it (the date itself when no school year does).
struct TPeriode
{
    QDate Datum;
    QString Van;
    QString Tot;
};

// What every fill's job data starts with: U_ID, IS_ID, SC_ID, PS_ID, DV_ID
// (not read here), the options and the date (invalid when none is given).
struct TOpdracht
{
    int User = -1;
    int IS = -1;
    int SC = -1;
    int PS = -1;
    int Opties = 0;
    QDate Datum;
};

QUMOSERVER_EXPORT TOpdracht LeesOpdracht(const QVariantList& data, int jobType);

QUMOSERVER_EXPORT TPeriode Periode(TEmbeddedSession& session, const QDate& datum, bool alleenWerkdatum);

// The logins the job is for: the one given (its school read when -1), or
// every login of a staff member in service on the date in the institution,
// or with `alle` in any of `instellingen`: a table or a subquery read as
// one, with the columns IS_ID and IS_SCHOOL_FK.
QUMOSERVER_EXPORT QList<TDoel> Doelen(TEmbeddedSession& session, int user, int ps, int is, int sc, bool alle,
                                      const QDate& datum, const QString& instellingen);

// A list of another login than the user's own needs the edit right on the
// screen of that list.
QUMOSERVER_EXPORT void CheckRights(TEmbeddedSession& session, int user, const char* rights);

} // namespace Mijnlijstvulling
