// The attendance answers of the register read from their lines: records of
// one pupil, counts per code and the nursery pupils per school.

#include "discimus/Discimusaanwezigheden.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Discimusaanwezigheden;

TEST(DiscimusAanwezigheden, ATypeThreeLineGivesOneRecordWithItsFields)
{
    // The fields come in the order of the checks below. The empty second line must not add a
    // record, which the size of 1 proves.
    const QList<TAanwezigheid> records = LeesAanwezigheden({S("abc-1|2024-10-03|N|Z|123456|1"), S("")});
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).DiscimusID, S("abc-1"));
    EXPECT_EQ(records.at(0).Datum, QDate(2024, 10, 3));
    EXPECT_EQ(records.at(0).Dagdeel, S("N"));
    EXPECT_EQ(records.at(0).Code, S("Z"));
    EXPECT_EQ(records.at(0).Instellingsnummer, S("123456"));
    EXPECT_EQ(records.at(0).Soortprogramma, S("1"));
    // The school columns show only for the overview over all schools.
    EXPECT_FALSE(ToonSchoolKolommen(0));
    EXPECT_TRUE(ToonSchoolKolommen(1));
    // Missing fields stay empty; fields are cut to their sizes.
    const QList<TAanwezigheid> kort = LeesAanwezigheden({S("x|2024-10-04|VM|BC")});
    ASSERT_EQ(kort.size(), 1);
    EXPECT_EQ(kort.at(0).Dagdeel, S("VM"));
    // The code keeps one character, so "BC" becomes "B", while the day part above keeps both of
    // "VM".
    EXPECT_EQ(kort.at(0).Code, S("B"));
    EXPECT_EQ(kort.at(0).Instellingsnummer, QString());
    EXPECT_EQ(kort.at(0).Soortprogramma, QString());
}

TEST(DiscimusAanwezigheden, ATypeFourCountThatIsNoNumberGivesZero)
{
    struct TCase
    {
        const char* Line;
        const char* Code;
        int Aantal;
    };
    // Here a code keeps two characters, so "CCC" becomes "CC". A count that is text or empty reads
    // 0, where the nursery answer reads -1.
    const TCase cases[] = {{"B|3", "B", 3}, {"Z|twaalf", "Z", 0}, {"K|", "K", 0}, {"CCC|7", "CC", 7}};
    for (const TCase& c : cases) {
        const QList<TTotaal> totalen = LeesTotalen({S(c.Line)});
        ASSERT_EQ(totalen.size(), 1) << c.Line;
        EXPECT_EQ(totalen.at(0).Code, S(c.Code)) << c.Line;
        EXPECT_EQ(totalen.at(0).Aantal, c.Aantal) << c.Line;
    }
}

TEST(DiscimusAanwezigheden, TheNurseryAnswerGivesTheYearPupilsAndSchools)
{
    // The first line is the year in which the school year ends. A pupil line holds a key, two
    // names, the total and the number of schools, then three fields per school: number, programme
    // and half days. Two schools for the first pupil and one for the second make the three checked
    // below.
    const TKleuterAntwoord antwoord = LeesKleuters(
        {S("2025"), S("1|Lotte|Peeters|140|2|045678|1|80|046789|1|60"), S("2|Finn|Maes|x|1|045678|1|y")});
    ASSERT_TRUE(antwoord.Geldig);
    EXPECT_EQ(SchooljaarTekst(antwoord.Schooljaar), S("2024 - 2025"));
    ASSERT_EQ(antwoord.Leerlingen.size(), 2);
    EXPECT_EQ(antwoord.Leerlingen.at(0).Familienaam, S("Peeters"));
    EXPECT_EQ(antwoord.Leerlingen.at(0).TotaalAanwezig, 140);
    // Numbers that are no numbers give -1.
    EXPECT_EQ(antwoord.Leerlingen.at(1).TotaalAanwezig, -1);
    ASSERT_EQ(antwoord.Scholen.size(), 3);
    // Scrolling to a pupil shows its schools only.
    const QList<TKleuterSchool> lotte = ScholenVan(antwoord, S("1"));
    ASSERT_EQ(lotte.size(), 2);
    EXPECT_EQ(lotte.at(1).Instellingsnummer, S("046789"));
    EXPECT_EQ(lotte.at(1).Aanwezigheden, 60);
    const QList<TKleuterSchool> finn = ScholenVan(antwoord, S("2"));
    ASSERT_EQ(finn.size(), 1);
    EXPECT_EQ(finn.at(0).Aanwezigheden, -1);
    EXPECT_EQ(SoortProgrammaTekst(finn.at(0).SoortProgramma), S("voltijds onderwijs"));
}

TEST(DiscimusAanwezigheden, TheNurserySchoolYearIsCheckedAndAFirstLineNotANumberShowsNothing)
{
    // 1950 is the last year refused and 1951 the first accepted.
    EXPECT_EQ(SchooljaarTekst(1950), S("Ongeldige waarde (1950)"));
    EXPECT_EQ(SchooljaarTekst(1951), S("1950 - 1951"));
    // The pupil line is well formed, yet it is dropped because the first line decides on the whole
    // answer.
    const TKleuterAntwoord fout = LeesKleuters({S("twintig"), S("1|Lotte|Peeters|140|0")});
    EXPECT_FALSE(fout.Geldig);
    EXPECT_TRUE(fout.Leerlingen.isEmpty());
    // An answer without lines counts as valid but empty, unlike one whose first line cannot be
    // read.
    const TKleuterAntwoord leeg = LeesKleuters({});
    EXPECT_TRUE(leeg.Geldig);
    EXPECT_TRUE(leeg.Leerlingen.isEmpty());
}

} // namespace
