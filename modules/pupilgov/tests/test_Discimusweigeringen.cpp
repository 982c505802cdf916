// The computed texts of a refused registration the register returned.

#include "discimus/Discimusweigeringen.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Discimusweigeringen;

// Checks which of the texts that Teksten computes are filled and which read "N/A", depending on a
// refusal's reason, capacity kind and short text. Rij gives each test a record whose remaining
// fields hold fixed values, so an "N/A" for one of those comes from the choice made in Teksten and
// not from an empty source.
TWeigeringVelden Rij(const char* reden, const char* capaciteitSoort)
{
    TWeigeringVelden rij;
    rij.ShortText4 = S("311");
    rij.ExtraLongText1 = S("Type 9");
    rij.Reden = S(reden);
    rij.Datum = S("01/03/2025");
    rij.LongText4 = S(capaciteitSoort);
    rij.Capaciteit = S("24");
    rij.ExtraLongText3 = S("Volgorde");
    rij.WachtrijPlaats = S("3");
    rij.ExtraLongText4 = S("Vestiging Kerkplein");
    return rij;
}

TEST(DiscimusWeigeringen, CapacityWithPedagogicalUnitFillsAllFiveTextsInAnyCase)
{
    // Lower-case "cap" and "ped_eenh" are recognised, yet the kind comes back as it was given, not
    // in capitals.
    const TWeigeringTeksten t = Teksten(Rij("cap", "ped_eenh"));
    EXPECT_EQ(t.CapaciteitSoort, S("ped_eenh"));
    EXPECT_EQ(t.Capaciteit, S("24"));
    EXPECT_EQ(t.WachtrijSoort, S("Volgorde"));
    EXPECT_EQ(t.WachtrijPlaats, S("3"));
    EXPECT_EQ(t.PedagogischeEenheid, S("Vestiging Kerkplein"));
    EXPECT_EQ(t.Datum, S("N/A"));
    EXPECT_EQ(t.TypeBuitengewoon, S("N/A"));
    // Another kind of capacity has no pedagogical unit.
    EXPECT_EQ(Teksten(Rij("CAP", "SCHOOL")).PedagogischeEenheid, S("N/A"));
    EXPECT_EQ(Teksten(Rij("CAP", "SCHOOL")).Capaciteit, S("24"));
}

TEST(DiscimusWeigeringen, ReasonDuFillsTheDateAndNoCapacityTexts)
{
    for (const char* reden : {"DU", "du"}) {
        const TWeigeringTeksten t = Teksten(Rij(reden, "ped_eenh"));
        EXPECT_EQ(t.Datum, S("01/03/2025")) << reden;
        for (const QString& text : {t.CapaciteitSoort, t.Capaciteit, t.WachtrijSoort, t.WachtrijPlaats,
                                    t.PedagogischeEenheid})
            EXPECT_EQ(text, S("N/A")) << reden;
    }
    TWeigeringVelden buitengewoon = Rij("ANDERS", "");
    // Rij gives "311", for which the first test expects "N/A" as the type; with "321" the same
    // "Type 9" is passed on.
    buitengewoon.ShortText4 = S("321");
    const TWeigeringTeksten t = Teksten(buitengewoon);
    EXPECT_EQ(t.TypeBuitengewoon, S("Type 9"));
    EXPECT_EQ(t.Datum, S("N/A"));
    EXPECT_EQ(t.Capaciteit, S("N/A"));
}

} // namespace
