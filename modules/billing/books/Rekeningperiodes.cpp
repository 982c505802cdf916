#include "books/Rekeningperiodes.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QString>

namespace Rekeningperiodes {

bool VolgSchooljaar(TDataSet& rekeningen, TQumoLookupEdit* keuze, const QString& tekst)
{
    const QString jaar = tekst.trimmed();
    if (!jaar.isEmpty() && jaar.size() != 4)
        return false;
    bool getal = false;
    jaar.toInt(&getal);
    const QString filter = getal ? S("AC_Year = %1").arg(jaar) : QString();
    if (filter == rekeningen.Filter() && rekeningen.Filtered() == !filter.isEmpty())
        return true;
    rekeningen.SetFilter(filter);
    rekeningen.SetFiltered(!filter.isEmpty());
    keuze->SetLookupID(-1);
    return true;
}

} // namespace Rekeningperiodes
