/*
 * Works out the display texts of one refusal: the reason code decides which fields count, and the
 * others become "N/A".
 */
#include "discimus/Discimusweigeringen.h"

#include "rtl/Literal.h"

namespace Discimusweigeringen {

namespace {

constexpr int cLengte = 120;

// Blanks and case do not matter: " cap " equals "CAP".
bool Is(const QString& value, const char* text)
{
    return value.trimmed().compare(S(text), Qt::CaseInsensitive) == 0;
}

} // namespace

TWeigeringTeksten Teksten(const TWeigeringVelden& rij)
{
    const QString na = S("N/A");
    TWeigeringTeksten t;
    t.TypeBuitengewoon = rij.ShortText4.trimmed() == S("321") ? rij.ExtraLongText1.left(cLengte) : na;
    t.Datum = Is(rij.Reden, "DU") ? rij.Datum.left(cLengte) : na;
    if (Is(rij.Reden, "CAP")) {
        t.CapaciteitSoort = rij.LongText4.left(cLengte);
        t.Capaciteit = rij.Capaciteit.left(cLengte);
        t.WachtrijSoort = rij.ExtraLongText3.left(cLengte);
        t.WachtrijPlaats = rij.WachtrijPlaats.left(cLengte);
        // The unit needs both conditions: reason "CAP" with capacity kind "PED_EENH" shows it,
        // while "CAP" with another kind gives "N/A" here but still fills the four texts above.
        t.PedagogischeEenheid = Is(rij.LongText4, "PED_EENH") ? rij.ExtraLongText4.left(cLengte) : na;
    } else {
        t.CapaciteitSoort = t.Capaciteit = t.WachtrijSoort = t.WachtrijPlaats = t.PedagogischeEenheid = na;
    }
    return t;
}

} // namespace Discimusweigeringen
