// The lines of a substitution: the substitutes of a line always add up to
// its hours, the free hours are one entry, and the changes the wizard makes
// (hours of a substitute, another substitute, the line's own hours) keep it
// so; the grid rows over them.

#include "substitution/Vervangingsmodel.h"

#include "rtl/Literal.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The entries of a line as "who:hours", the free hours as "-:hours".
QStringList Stand(const TDetaillijn& lijn)
{
    QStringList stand;
    for (int i = 0; i < lijn.Vervangers().Count(); ++i) {
        const TVervanger* v = lijn.Vervangers().GetVervanger(i);
        stand << (v->FPSID > 0 ? v->FCode : S("-")) + S(":") + QString::number(v->FUren);
    }
    return stand;
}

int Som(const TDetaillijn& lijn)
{
    int som = 0;
    for (int i = 0; i < lijn.Vervangers().Count(); ++i)
        som += lijn.Vervangers().GetVervanger(i)->FUren;
    return som;
}

TVervanger* Van(const TDetaillijn& lijn, const char* code)
{
    for (int i = 0; i < lijn.Vervangers().Count(); ++i)
        if (lijn.Vervangers().GetVervanger(i)->FCode == S(code))
            return lijn.Vervangers().GetVervanger(i);
    return nullptr;
}

class VervangingsmodelTest : public ::testing::Test
{
protected:
    VervangingsmodelTest()
    {
        FLijnen.OnMelding = [this](const QString& tekst) { FMeldingen << tekst; };
        FLijn = FLijnen.Add();
        FLijn->SetUren(4);
    }

    void Geef(TVervanger* vervanger, int id, const char* code)
    {
        FLijn->ChangeVervanger(vervanger, id, S("Voornaam ") + S(code), S("Naam ") + S(code), S(code));
    }

    TDetails FLijnen;
    TDetaillijn* FLijn = nullptr;
    QStringList FMeldingen;
};

TEST_F(VervangingsmodelTest, HoursOfOneSubstituteGoToAndComeFromTheFreeHours)
{
    struct TStap
    {
        const char* Wat;
        int Uren;
        QStringList Stand;
        QString Melding;
    };
    EXPECT_EQ(Stand(*FLijn), QStringList{S("-:4")});
    EXPECT_EQ(FLijn->vrijeUren()->FUren, 4);
    // A takes the free row: all 4 hours.
    Geef(FLijn->vrijeUren(), 11, "A");
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:4")});
    EXPECT_EQ(FLijn->vrijeUren(), nullptr);
    const TStap stappen[] = {
        {"lager", 3, {S("A:3"), S("-:1")}, QString()},
        {"hoger dan vrij", 6, {S("A:4")}, S("Er is maar 1 niet vervangen uur. Dit zal gebruikt worden")},
        {"lager", 1, {S("A:1"), S("-:3")}, QString()},
        {"hoger dan vrij", 9, {S("A:4")}, S("Er zijn maar 3 niet vervangen uren. Deze zullen allemaal gebruikt worden")},
        {"tot 0", 0, {S("-:4")}, QString()},
    };
    for (const TStap& stap : stappen) {
        SCOPED_TRACE(stap.Wat);
        FMeldingen.clear();
        TVervanger* a = Van(*FLijn, "A");
        ASSERT_NE(a, nullptr);
        FLijn->ChangeUren(a, stap.Uren);
        EXPECT_EQ(Stand(*FLijn), stap.Stand);
        EXPECT_EQ(FMeldingen.value(0), stap.Melding);
        EXPECT_EQ(Som(*FLijn), 4);
    }
}

TEST_F(VervangingsmodelTest, NegativeHoursAndNoFreeHoursAreRefused)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    TVervanger* a = Van(*FLijn, "A");
    try {
        FLijn->ChangeUren(a, -1);
        FAIL() << "negative taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Opgegeven uren kunnen niet negatief zijn"));
    }
    try {
        FLijn->ChangeUren(a, 5);
        FAIL() << "raised without free hours";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er zijn geen vrije uren beschikbaar om te verhogen"));
    }
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:4")});
    // The same hours change nothing.
    FLijn->ChangeUren(a, 4);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:4")});
}

TEST_F(VervangingsmodelTest, ASubstituteGivenToASecondRowOfTheLineMergesTheTwo)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    FLijn->ChangeUren(Van(*FLijn, "A"), 1);
    Geef(FLijn->vrijeUren(), 12, "B");
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:1"), S("B:3")}));
    EXPECT_EQ(Van(*FLijn, "B")->FVoornaam, S("Voornaam B"));
    FLijn->ChangeUren(Van(*FLijn, "B"), 2);
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:1"), S("B:2"), S("-:1")}));
    // B's row to A: one entry of A.
    Geef(Van(*FLijn, "B"), 11, "A");
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:1")}));
    // A again on his own row: nothing.
    Geef(Van(*FLijn, "A"), 11, "A");
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:1")}));
}

TEST_F(VervangingsmodelTest, TheLinesHoursMoveTheFreeHoursAndNeverGoBelowTheSubstitutes)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    FLijn->ChangeUren(Van(*FLijn, "A"), 3);
    FLijn->SetUren(6);
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:3")}));
    FLijn->SetUren(3);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
    EXPECT_TRUE(FMeldingen.isEmpty());
    FLijn->SetUren(2);
    EXPECT_EQ(FMeldingen.value(0), S("Er zijn voor 3 uren vervangingen opgegeven. Aantal uren wordt aangepast."));
    EXPECT_EQ(FLijn->FUren, 3);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
    // Executing drops the free hours.
    FLijn->SetUren(5);
    FLijn->VerwijderVrijeUren();
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
}

TEST(Vervangingsmodel, HoursAreRoundedHalvesToEven)
{
    const std::pair<double, int> gevallen[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {0.5, 0}, {4.0, 4}};
    for (const auto& [uren, rond] : gevallen)
        EXPECT_EQ(Vervangingsmodel::RondUren(uren), rond) << uren;
}

TEST(Vervangingsmodel, TheGridHasARowPerEntryOfEveryLineAllUnselected)
{
    TDetails lijnen;
    TDetaillijn* een = lijnen.Add();
    een->SetUren(4);
    een->ChangeVervanger(een->vrijeUren(), 11, S("An"), S("Peeters"), S("PEA"));
    een->ChangeUren(een->Vervangers().GetVervanger(0), 1);
    TDetaillijn* twee = lijnen.Add();
    twee->SetUren(2);
    TGridLijnen grid;
    grid.AddLijn(een, nullptr, true);
    grid.FillFromDetails(lijnen, true);
    ASSERT_EQ(grid.Count(), 3);
    EXPECT_EQ(grid.Lijn(0)->FDetail, een);
    EXPECT_TRUE(grid.Lijn(0)->HeeftVervanger());
    EXPECT_FALSE(grid.Lijn(1)->HeeftVervanger());
    EXPECT_EQ(grid.Lijn(2)->FDetail, twee);
    for (int i = 0; i < grid.Count(); ++i)
        EXPECT_FALSE(grid.Lijn(i)->FSelected);
}

} // namespace
