#pragma once
// The rules of the PERS overviews and of PERS 4 and PERS 5 in group,
// without widgets: the computed columns of a PERS row, the user filters of
// the overviews, the period a PERS 4 in group proposes and the job data of
// one form made in group.

#include "types/Admtypescodes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Perslijsten {

// The jobs of the group screens.
inline constexpr int JobPers4 = 46;
inline constexpr int JobPers5 = 47;

// The computed columns of a PERS row: the type's caption ("Pers 4") and
// the class of its screen; both empty for an ordinal of 22 or more (or
// below 0).
QString PersType(int ordinal);
QString DetailForm(int ordinal);

// The 22 user filters of the overviews, one per PR_TYPE 0 to 21 in order:
// the wizard's type captions, but "Pers 3 - Begin/Einde
// dienstonderbreking" and "Pers 11 - Aanvraag immatriculatie".
const QStringList& FilterNamen();
// The condition of filter n.
QString FilterConditie(int ordinal);

// The staff of a PERS 4 in group.
enum class TPersoneelType
{
    Vast,
    Tijdelijk
};
struct TPeriode
{
    QDate Begin;
    QDate Eind;
};
// The period PERS 4 in group proposes on a work date. "Vast": 14 days
// before the work date; before July the first half of its year, else the
// second. "Tijdelijk": 7 days before the work date; its two-month block
// (January-February, March-April, May-June, September-October,
// November-December). A reference date in July or August lies in no block:
// it takes May-June of its year, the last block before the summer.
TPeriode Pers4Periode(TPersoneelType type, const QDate& werkdatum);

// What every form made in group gets.
struct TGroepKop
{
    qint64 ISID = -1;
    qint64 PersID = -1;
    qint64 PSID = -1;
    QString Gemandateerde;
};
// PERS 4 (n = 5): 6 the end date, 7 begin, 8 end, 9 left unassigned, 10
// the small integer 0, 11 false.
QVariantList Pers4Data(const TGroepKop& kop, const QDate& begin, const QDate& eind);
// PERS 5 (n = 6): 6 the date, 7 false, 8 to 10 the small integer -1, 11
// the main structure, 12 the mentions (1 administrative group, 2 unit).
QVariantList Pers5Data(const TGroepKop& kop, const QDate& datum, qint64 hoofdstructuur, bool admGroep, bool eenheid);

// "PERS 4 records toegevoegd: %s (van %s)" and its PERS 5 twin.
QString Resultaat(int job, int aangemaakt, int gezien);

} // namespace Perslijsten
