/*
 * Compares the work date with the decree's start date from Dkocommon, one test being the negation
 * of the other so that exactly one class screen applies, and builds the texts for prints.
 */
#include "Dkobrowseregels.h"

#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

namespace Dkobrowseregels {

bool OudDecreetKlassen(const QDate& werkdatum)
{
    return werkdatum < Dkocommon::DatumNieuwDecreet();
}

bool NieuwDecreetKlassen(const QDate& werkdatum)
{
    return !OudDecreetKlassen(werkdatum);
}

QString LeerkrachtOmschrijving(const QString& naam, const QString& voornaam)
{
    return naam + QLatin1Char(' ') + voornaam;
}

QString DatumTekst(const QDate& datum)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(datum));
}

} // namespace Dkobrowseregels
