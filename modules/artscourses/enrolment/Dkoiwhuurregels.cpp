/*
 * Answers questions about instrument rentals from dates and the pupil's rental list and changes
 * neither; an empty list gives false and a default total.
 */
#include "Dkoiwhuurregels.h"

#include "pupils/Dkoinschrijving.h"
#include "types/Dbchecks.h"

namespace Dkoiwhuurregels {

bool TeVerlengen(const QDate& inlevering, const QDate& ingeleverd, const QDate& start)
{
    // Without a start date there is no due date to compare with, and a rental already handed in
    // has nothing left to extend.
    if (!start.isValid() || ingeleverd.isValid())
        return false;
    return inlevering == Dbchecks::GetSchooljaarEndFrom(QDate(start.year(), 6, 30));
}

bool AlVerlengd(const TDKOHuurInstrumenten& huur, int instrumentID)
{
    for (int i = 0; i < huur.Count(); ++i)
        if (huur.GetHuurInstrument(i)->Instrument()->ID() == instrumentID)
            return true;
    return false;
}

Currency Totaal(const TDKOHuurInstrumenten& huur)
{
    Currency totaal;
    for (int i = 0; i < huur.Count(); ++i) {
        const TDKOHuurInstrument& h = *huur.GetHuurInstrument(i);
        totaal += h.Huurgeld() + h.Waarborg() + h.Extrabedrag();
    }
    return totaal;
}

} // namespace Dkoiwhuurregels
