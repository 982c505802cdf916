/*
 * Turns a chosen career period into four dates in one switch: the span shown and the span its
 * choice lists read. A period outside the five cases returns four null dates.
 */
#include "Loopbaanperiode.h"

#include "types/Dbchecks.h"

namespace Loopbaanperiode {

TDatums Datums(TLoopbaanPeriode periode, const QDate& eigenBegin, const QDate& eigenEind, const QDate& werkdatum,
               const QDate& start, const QDate& einde, const QDate& alleEinde)
{
    TDatums d;
    switch (periode) {
    case opAlle:
        d.Begin = d.SelBegin = QDate(1900, 1, 1);
        d.Eind = d.SelEind = alleEinde;
        break;
    case opBeginSchooljaar:
        d.Begin = d.SelBegin = start;
        d.Eind = werkdatum;
        d.SelEind = einde;
        break;
    case opVolledigSchooljaar:
        d.Begin = d.SelBegin = start;
        d.Eind = d.SelEind = einde;
        break;
    case opHuidig:
        d.Begin = d.Eind = werkdatum;
        d.SelBegin = start;
        d.SelEind = einde;
        break;
    case opCustom:
        d.Begin = eigenBegin.isValid() ? eigenBegin : werkdatum;
        d.Eind = eigenEind.isValid() ? eigenEind : werkdatum;
        // These start from d.Begin and d.Eind, after the fallback above: a date not set gives the
        // school year of the work date.
        d.SelBegin = Dbchecks::GetSchooljaarStartFrom(d.Begin);
        d.SelEind = Dbchecks::GetSchooljaarEndFrom(d.Eind);
        break;
    }
    return d;
}

} // namespace Loopbaanperiode
