/*
 * Checks the texts and number lists of the job types against values written out here. The
 * descriptions are read back through Qumoutils::GetJobDescription, first for the whole range of
 * job numbers and its two outer neighbours, then byte for byte for a selection with unusual
 * spelling. The other tests read the constant arrays directly, and the selection-list test joins
 * both sides by looking up the description of each job number in the array.
 */
#include "types/Admjobtypes.h"

#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

// The descriptions are registered when the library loads; the test reads
// them only through the framework, as the screens do.
TEST(Admjobtypes, EveryJobNumberHasItsDescription)
{
    for (int job = 1; job <= Admjobtypes::JobDescriptionCount; ++job)
        EXPECT_FALSE(Qumoutils::GetJobDescription(job).isEmpty()) << job;
    // The numbers just outside the range, 0 and one past the count, give an empty text and no
    // error.
    EXPECT_EQ(Qumoutils::GetJobDescription(0), QString());
    EXPECT_EQ(Qumoutils::GetJobDescription(Admjobtypes::JobDescriptionCount + 1), QString());
}

// Texts compared as UTF-8 bytes: accents, doubled blanks and odd spellings
// are part of them.
TEST(Admjobtypes, DescriptionsByteForByte)
{
    // The bytes c3 ab are the UTF-8 form of e with a diaeresis. A hex escape runs on as long as
    // hex digits follow, so it ends properly before the r or l in these texts, but a following
    // letter a to f would be swallowed and would need a split literal.
    const struct
    {
        int Job;
        const char* Utf8;
    } cases[] = {
        {1, "Uitschrijven in groep"},
        {69, "Upload zending?"},
        {122, "122 : niet meer in gebruik, mag herbruikt worden"},
        {130, "M@trix verzending klaarmaken"},
        {206, "Voorbereiding domicili\xc3\xabringen"},
        {227, "Domicili\xc3\xabringsnummer per identificatie"},
        {235, "DKO kopi\xc3\xabren criteria"},
        {281, "Vakkenpakket Overdracht  schooljaar"},
        {351, "VWO kopi\xc3\xabren van lokaal en lesplaats naar lessen"},
        {382, "Niet meer in gebruikt"},
        {418, "MS Grap directory request"},
        {450, "DKO ingericht studieaanbod kopi\xc3\xabren"},
        {495, "Import offici\xc3\xable tabellen"},
        {507, "Persona melding maken"},
        {508, "Persona meldingen verzenden"},
        {509, "Persona overzicht meldingen"},
        {516, "Persona delete record"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qumoutils::GetJobDescription(c.Job).toUtf8(), QByteArray(c.Utf8)) << c.Job;
}

TEST(Admjobtypes, SelectionListJobsInTheirOrder)
{
    const int expected[] = {20, 14, 13, 21, 485, 118};
    // Stops the test on a difference in size, since the loop below runs over PVjtGroep and uses
    // the same index in expected.
    ASSERT_EQ(Admjobtypes::PVjtGroep.size(), std::size(expected));
    for (std::size_t i = 0; i < Admjobtypes::PVjtGroep.size(); ++i) {
        EXPECT_EQ(Admjobtypes::PVjtGroep[i], expected[i]);
        // Each of them is a job that builds a selection list.
        EXPECT_TRUE(Qumoutils::GetJobDescription(Admjobtypes::PVjtGroep[i]).contains(QStringLiteral("selectielijst")))
            << Admjobtypes::PVjtGroep[i];
    }
}

TEST(Admjobtypes, RegisterCodesAndLookupCaptions)
{
    EXPECT_EQ(Admjobtypes::AfRegDoctypes[0].toString(), QStringLiteral("AANREG"));
    EXPECT_EQ(Admjobtypes::AfRegDoctypes[1].toString(), QStringLiteral("VERREG"));
    ASSERT_EQ(Admjobtypes::cDiscimusJobtypes.size(), 11u);
    EXPECT_EQ(Admjobtypes::cDiscimusJobtypes[0].toString(), QStringLiteral("Dubbele inschrijvingen"));
    EXPECT_EQ(Admjobtypes::cDiscimusJobtypes[6].toString(),
              QStringLiteral("Vorige studiebewijzen uit vreemde instellingen"));
    EXPECT_EQ(Admjobtypes::cDiscimusJobtypes[7].toString(), QStringLiteral("CLB-Verslagen"));
    EXPECT_EQ(Admjobtypes::cDiscimusJobtypes[10].toString(), QStringLiteral("Raadpleeg schoolloopbanen"));
}
