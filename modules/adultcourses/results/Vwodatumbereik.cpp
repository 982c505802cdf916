/*
 * Stores a date range as two integers in a settings section and puts it back into two date edits.
 * Zero stands for no date, and the to date decides on restoring whether the stored range or the
 * default is used.
 */
#include "Vwodatumbereik.h"

#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumoctrls.h"

#include <cmath>

namespace Vwodatumbereik {

void Save(TCustomIniFile& ini, const QString& sectie, const QDate& van, const QDate& tot)
{
    const auto dag = [](const QDate& d) { return d.isValid() ? int(std::lround(Sysutils::QDateToDateTime(d))) : 0; };
    ini.WriteInteger(sectie, S("DatumVan"), dag(van));
    ini.WriteInteger(sectie, S("DatumTot"), dag(tot));
}

void Restore(TCustomIniFile& ini, const QString& sectie, TQumoDBDateEdit& van, TQumoDBDateEdit& tot)
{
    const int totDag = ini.ReadInteger(sectie, S("DatumTot"), 0);
    // A stored from date without a to date is ignored. The reverse is kept: the from edit is then
    // set to an invalid date, not to the school year's start.
    if (totDag != 0) {
        tot.SetDate(Sysutils::DateTimeToQDate(totDag));
        const int vanDag = ini.ReadInteger(sectie, S("DatumVan"), 0);
        van.SetDate(vanDag != 0 ? Sysutils::DateTimeToQDate(vanDag) : QDate());
    } else {
        const QDate werkdatum = Qumoctrls::Werkdatum();
        tot.SetDate(werkdatum);
        van.SetDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    }
}

} // namespace Vwodatumbereik
