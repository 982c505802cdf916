/*
 * Filters account periods and clears or refuses the choice in the look-up beside them, where -1
 * means no choice.
 */
#include "books/Rekeningperiodes.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QString>

namespace Rekeningperiodes {

bool VolgSchooljaar(TDataSet& rekeningen, TQumoLookupEdit* keuze, const QString& tekst)
{
    const QString jaar = tekst.trimmed();
    if (!jaar.isEmpty() && jaar.size() != 4)
        return false;
    bool getal = false;
    jaar.toInt(&getal);
    // "2024" gives the filter "AC_Year = 2024"; "abcd" gives an empty one.
    const QString filter = getal ? S("AC_Year = %1").arg(jaar) : QString();
    // Without this early return, typing the same year again would clear the chosen period.
    if (filter == rekeningen.Filter() && rekeningen.Filtered() == !filter.isEmpty())
        return true;
    rekeningen.SetFilter(filter);
    rekeningen.SetFiltered(!filter.isEmpty());
    keuze->SetLookupID(-1);
    return true;
}

bool WeigerVergrendeld(TDataSet& rekeningen, TQumoLookupEdit* keuze, const QString& melding)
{
    const qint64 id = keuze->GetLookupID();
    // LocateID puts the cursor on the chosen period, so it has to come before AC_LOCKED is read.
    if (id == -1 || !rekeningen.LocateID(id, S("AC_ID"))
        || rekeningen.FieldByName(S("AC_LOCKED"))->AsString() != QLatin1String("+"))
        return false;
    Qumodlg::ShowMessage(melding);
    keuze->SetLookupID(-1);
    keuze->setFocus();
    return true;
}

} // namespace Rekeningperiodes
