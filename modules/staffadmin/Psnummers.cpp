/*
 * Derives proposals for a new staff member from dates and names, leaving the register number to
 * Stamboeknummer and the school year bounds to Dbchecks.
 */
#include "Psnummers.h"

#include "staff/Stamboeknummer.h"
#include "types/Dbchecks.h"

namespace Psnummers {

QString VoorlopigStamboekNummer(const QDate& geboorteDatum, const QString& theMax)
{
    return Stamboeknummer::Voorlopig(geboorteDatum, theMax);
}

QString StamboekPrefix(const QDate& geboorteDatum)
{
    return Stamboeknummer::Prefix(geboorteDatum);
}

QString CodeKandidaat(const QString& naam, const QString& voornaam, const QDate& geboorteDatum, int i)
{
    // Name P, first name A, birth year 2005 and i 1 give "PA5B": 2005 % 100 is 5, and 65 + 1 is
    // the letter B.
    return naam.left(1) + voornaam.left(1) + QString::number(geboorteDatum.year() % 100) + QChar(65 + i);
}

void VoorgesteldeDatums(const QDate& vandaag, QDate& van, QDate& tot)
{
    if (vandaag.month() == 7 || vandaag.month() == 8) {
        tot = Dbchecks::GetSchooljaarEndFrom(vandaag.addYears(1));
        van = Dbchecks::GetSchooljaarStartFrom(vandaag.addYears(1));
    } else {
        tot = Dbchecks::GetSchooljaarEndFrom(vandaag);
        van = vandaag;
    }
}

} // namespace Psnummers
