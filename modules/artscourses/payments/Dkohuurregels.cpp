/*
 * Does the date arithmetic of instrument rentals, without state. SchooljaarVan gives the kind of
 * year that InschrijvingVoor and GeenInschrijvingTekst take.
 */
#include "Dkohuurregels.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <cmath>

namespace Dkohuurregels {

int SchooljaarVan(const QDate& datum)
{
    // 31 August 2024 gives 2023, 1 September 2024 gives 2024.
    return datum.month() < 9 ? datum.year() - 1 : datum.year();
}

int InschrijvingVoor(const QList<TInschrijving>& inschrijvingen, int schooljaar)
{
    for (const TInschrijving& i : inschrijvingen)
        if (i.Inschrijving.isValid() && i.Inschrijving.year() == schooljaar)
            return i.IUID;
    return -1;
}

QString GeenInschrijvingTekst(int schooljaar)
{
    return Sysutils::Format(S("Gelieve de leerling eerst in te schrijven voor het schooljaar %d - %d"),
                            {schooljaar, schooljaar + 1});
}

bool DatumsInOrde(const QDate& ontlening, const QDate& inlevering)
{
    if (!ontlening.isValid())
        return true;
    // A lending date without a return date is refused.
    return inlevering.isValid() && ontlening <= inlevering;
}

int HeleJaren(const QDate& van, const QDate& tot)
{
    // 365 days give 0 and 366 days give 1.
    return int(std::trunc(double(van.daysTo(tot)) / 365.25));
}

bool VerlengingInVerleden(const QDate& inlevering, const QDate& vandaag)
{
    return inlevering.isValid() && HeleJaren(inlevering, vandaag) >= 1;
}

TVerlenging Verlenging(const QDate& oudeInlevering)
{
    // An old return date of 30 June 2024 gives 1 July 2024 to 30 June 2025.
    return {oudeInlevering.addDays(1), QDate(oudeInlevering.year() + 1, 6, 30)};
}

} // namespace Dkohuurregels
