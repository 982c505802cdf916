// The rules of the official-table screens, without widgets.
#include "Offtabelregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

using Offtabelregels::TRechtenRegel;

TEST(Offtabelregels, WebAdresOpensAsTypedAndAddsTheSchemeOnlyWhenMissing)
{
    struct TCase
    {
        const char* Getypt;
        const char* Geopend;
    };
    const TCase cases[] = {
        {"https://x.be/Pad", "https://x.be/Pad"},
        {"HTTPS://School.be", "HTTPS://School.be"},
        {"http://www.school.be", "http://www.school.be"},
        {"www.School.be/Info", "http://www.School.be/Info"},
        {"  www.school.be  ", "http://www.school.be"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Offtabelregels::WebAdres(S(c.Getypt)), S(c.Geopend)) << c.Getypt;
    EXPECT_EQ(Offtabelregels::WebAdres(QString()), QString());
    // Nothing but a web address comes out: another scheme becomes no host.
    for (const char* fout : {"file:///etc/passwd", "javascript:alert(1)", "http://"})
        EXPECT_TRUE(!Offtabelregels::WebAdres(S(fout)).startsWith(QLatin1String("file"))
                    && !Offtabelregels::WebAdres(S(fout)).startsWith(QLatin1String("javascript")))
            << fout;
    EXPECT_EQ(Offtabelregels::WebAdres(S("http://")), QString());
}

// The second argument is a bit set: bit 0 stands for the country of birth, bit 1 for the country
// of residence. With "U" and 2 (binary 10) bit 0 is missing, so the birth message comes; with 1 it
// is the residence message. An official country ("O") is never held to the flags in these cases.
TEST(Offtabelregels, LandFoutNamesTheFirstMissingFlagOfAUserCountry)
{
    EXPECT_EQ(Offtabelregels::LandFout(S("U"), 3), QString());
    EXPECT_EQ(Offtabelregels::LandFout(S("O"), 0), QString());
    EXPECT_EQ(Offtabelregels::LandFout(S("U"), 2),
              S("Voor een niet officieel land moet \"Niet toegelaten als geboorteland\" aangevinkt zijn."));
    EXPECT_EQ(Offtabelregels::LandFout(S("U"), 1),
              S("Voor een niet officieel land moet \"Niet toegelaten als domicilieland\" aangevinkt zijn."));
    // An empty record type is treated as not official. Both bits are missing here and only the
    // first message is returned.
    EXPECT_EQ(Offtabelregels::LandFout(QString(), 0),
              S("Voor een niet officieel land moet \"Niet toegelaten als geboorteland\" aangevinkt zijn."));
}

// Outside Belgium (false) the code is replaced by "99999", whatever stood there. For Belgium
// (true) only that filler is removed, and a real code such as "44021" stays.
TEST(Offtabelregels, NisCodeFollowsTheCountry)
{
    EXPECT_EQ(Offtabelregels::NisCodeVoorLand(false, S("44021")), S("99999"));
    EXPECT_EQ(Offtabelregels::NisCodeVoorLand(false, QString()), S("99999"));
    EXPECT_EQ(Offtabelregels::NisCodeVoorLand(true, S("99999")), QString());
    EXPECT_EQ(Offtabelregels::NisCodeVoorLand(true, S("44021")), S("44021"));
}

// The length must be exactly six, and separators, spaces and accented letters are refused.
TEST(Offtabelregels, InstellingsnummerIsSixLettersOrDigits)
{
    for (const char* goed : {"012345", "AB12CD", "abcdef"})
        EXPECT_TRUE(Offtabelregels::IsInstellingsnummer(S(goed))) << goed;
    for (const char* fout : {"", "12345", "1234567", "12 345", "12-345", "12345é"})
        EXPECT_FALSE(Offtabelregels::IsInstellingsnummer(S(fout))) << fout;
}

// Bit 0 marks the school day and survives only when both dates are equal. Other bits are left
// alone: flags 3 over two days become 2. A missing end date also clears bit 0, without an error.
TEST(Offtabelregels, VakantieFlagsKeepTheSchoolDayOnlyForOneDay)
{
    const QDate dag(2027, 5, 1);
    EXPECT_EQ(Offtabelregels::VakantieFlags(dag, dag, 1), 1);
    EXPECT_EQ(Offtabelregels::VakantieFlags(dag, dag.addDays(1), 1), 0);
    EXPECT_EQ(Offtabelregels::VakantieFlags(dag, dag.addDays(1), 3), 2);
    EXPECT_EQ(Offtabelregels::VakantieFlags(dag, QDate(), 1), 0);
    try {
        // An end before the start must throw; if the call returns, FAIL ends the test.
        Offtabelregels::VakantieFlags(dag, dag.addDays(-1), 1);
        FAIL() << "Tot voor Van";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("VAN datum voorbij TOT datum."));
    }
}

// "VELD" gives the number itself and "PARM" its negative, so both kinds fit in one integer. Blanks
// around the number are ignored, and 0 means there is no usable number.
TEST(Offtabelregels, VrijVeldTagReadsTheNumberAfterFourCharacters)
{
    EXPECT_EQ(Offtabelregels::VrijVeldTag(S("VELD1")), 1);
    EXPECT_EQ(Offtabelregels::VrijVeldTag(S("VELD 3 ")), 3);
    EXPECT_EQ(Offtabelregels::VrijVeldTag(S("PARM2")), -2);
    EXPECT_EQ(Offtabelregels::VrijVeldTag(S("PARMX")), 0);
    EXPECT_EQ(Offtabelregels::VrijVeldTag(S("VEL")), 0);
}

// The arguments are the filter, the code, the description and whether the description ignores
// case. An empty filter lets every row pass.
TEST(Offtabelregels, FilterIsALiteralContainsMatch)
{
    using Offtabelregels::FilterPast;
    EXPECT_TRUE(FilterPast(QString(), S("A"), S("B"), false));
    EXPECT_TRUE(FilterPast(S("O'B"), S("X"), S("van O'Brien"), false));
    EXPECT_FALSE(FilterPast(S("O'B"), S("X"), S("van OBrien"), false));
    EXPECT_TRUE(FilterPast(S("50%"), S("K50%"), S(""), false));
    // The percent sign is no wildcard: "50%" is found in "K50%" but not in "K500". The underscore
    // is taken literally as well.
    EXPECT_FALSE(FilterPast(S("50%"), S("K500"), S("vijftig"), false));
    EXPECT_FALSE(FilterPast(S("_"), S("AB"), S("cd"), false));
    EXPECT_FALSE(FilterPast(S("zorg"), S("Z1"), S("Zorgkunde"), false));
    EXPECT_TRUE(FilterPast(S("zorg"), S("Z1"), S("Zorgkunde"), true));
    // The code is always compared with regard to case.
    EXPECT_FALSE(FilterPast(S("zk"), S("ZK1"), S("x"), true));
}

// A kind is known by its position in these lists, so their order must stay as it is: 1 is "OAO"
// and -1 means nothing chosen, with an empty description.
TEST(Offtabelregels, DualKindsAndTheirDescriptions)
{
    EXPECT_EQ(Offtabelregels::OvereenkomstCodes(), (QStringList{S("SOAO"), S("OAO"), S("DA"), S("XXXX")}));
    EXPECT_EQ(Offtabelregels::OvereenkomstOmschrijving(1), S("Overeenkomst alternerende opleiding"));
    EXPECT_EQ(Offtabelregels::OvereenkomstOmschrijving(-1), QString());
    EXPECT_EQ(Offtabelregels::KwalificatieCodes(), (QStringList{S("B"), S("D")}));
    EXPECT_EQ(Offtabelregels::KwalificatieOmschrijving(1), S("Deelkwalificatie"));
    EXPECT_EQ(Offtabelregels::TellingTypes().size(), 16);
    EXPECT_EQ(Offtabelregels::TellingTypes().at(15), S("Niche"));
}
