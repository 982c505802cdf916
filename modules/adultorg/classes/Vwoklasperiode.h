#pragma once
// The period of the adult-education class lists (the class screen and the
// open classes): the seven periods of their filter menu, the dates each
// gives around the work date, and the text above the list.

#include "types/Admtypes.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Vwoklasperiode {

struct TPeriodeItem
{
    const char* Name;
    const char* Caption;
    TKlasPeriode Periode;
};

// The periods in the order of the menu.
const QList<TPeriodeItem>& Items();

// The first and last day of the period: the school year of the work date
// (from 1 September), its semesters, the work date, the custom dates, the
// next or the previous school year.
void Datums(TKlasPeriode periode, const QDate& werkdatum, const QDate& customBegin, const QDate& customEind,
            QDate& begin, QDate& eind);

// "Klassen op datum dd/mm/yyyy" for one day, else "Klassen gedurende
// periode ... tot ...".
QString Tekst(const QDate& begin, const QDate& eind);

} // namespace Vwoklasperiode
