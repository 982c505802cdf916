#include "Afwezigheidsvelden.h"

#include "types/Rangemanager.h"
#include "rtl/Literal.h"

namespace Afwezigheidsvelden {

namespace {

// The fields are named alike: the prefix, then VAN, TOT, the weekdays and
// the hours of both ends, and the code.
void Velden(TRangeManager& manager, TDataSource* source, const QString& prefix)
{
    manager.SetDataSource(source);
    manager.SetID(prefix + S("ID"));
    manager.SetStartDate(prefix + S("VAN"));
    manager.SetEndDate(prefix + S("TOT"));
    manager.SetStartWeekDay(prefix + S("VANWEEKDAG"));
    manager.SetEndWeekDay(prefix + S("TOTWEEKDAG"));
    manager.SetStartHour(prefix + S("VANUUR"));
    manager.SetEndHour(prefix + S("TOTUUR"));
    manager.SetCode(prefix + S("CODE_FKP"));
    manager.SetWeekendCode(S("WE"));
}

} // namespace

void Afwezigheden(TRangeManager& manager, TDataSource* source)
{
    Velden(manager, source, S("AF_"));
}

void Kalenderdetails(TRangeManager& manager, TDataSource* source)
{
    Velden(manager, source, S("KD_"));
}

} // namespace Afwezigheidsvelden
