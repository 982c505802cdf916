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
    // Entries keep the order the line holds them in, so a comparison with this list checks the
    // order as well as the hours: A with 3 hours before 1 free hour reads "A:3", "-:1".
    QStringList stand;
    for (int i = 0; i < lijn.Vervangers().Count(); ++i) {
        const TVervanger* v = lijn.Vervangers().GetVervanger(i);
        // An FPSID of 0 or less marks the free hours. The brackets around the choice are needed
        // because + binds tighter than ?:.
        stand << (v->FPSID > 0 ? v->FCode : S("-")) + S(":") + QString::number(v->FUren);
    }
    return stand;
}

// The free entry is counted too, so the result has to equal the line's own hours after any change.
int Som(const TDetaillijn& lijn)
{
    int som = 0;
    for (int i = 0; i < lijn.Vervangers().Count(); ++i)
        som += lijn.Vervangers().GetVervanger(i)->FUren;
    return som;
}

// Gives the line's own entry, not a copy, so it can be passed straight to ChangeUren or Geef. The
// first match wins and nullptr means that nobody on the line has this code.
TVervanger* Van(const TDetaillijn& lijn, const char* code)
{
    for (int i = 0; i < lijn.Vervangers().Count(); ++i)
        if (lijn.Vervangers().GetVervanger(i)->FCode == S(code))
            return lijn.Vervangers().GetVervanger(i);
    return nullptr;
}

// Each test starts with one line of 4 hours that nobody has taken yet. What the model reports to
// the user lands in FMeldingen instead of on the screen.
class VervangingsmodelTest : public ::testing::Test
{
protected:
    VervangingsmodelTest()
    {
        FLijnen.OnMelding = [this](const QString& tekst) { FMeldingen << tekst; };
        FLijn = FLijnen.Add();
        FLijn->SetUren(4);
    }

    // Gives the row to a substitute whose names are built from the code: "B" becomes "Voornaam B"
    // and "Naam B", so a test can tell from one field whose data the row carries.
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
    // One change of A's hours with the state and message expected after it. The steps are not
    // independent: each one starts from the state the previous one left.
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
    // A holds 4. Down to 3 frees 1; asking 6 can add just that 1, so A ends on 4 with a message.
    // Down to 1 frees 3; asking 9 adds those 3 and is again 4, now with the plural message. At 0
    // hours A's entry disappears and the line is free again.
    const TStap stappen[] = {
        {"lager", 3, {S("A:3"), S("-:1")}, QString()},
        {"hoger dan vrij", 6, {S("A:4")}, S("Er is maar 1 niet vervangen uur. Dit zal gebruikt worden")},
        {"lager", 1, {S("A:1"), S("-:3")}, QString()},
        {"hoger dan vrij", 9, {S("A:4")}, S("Er zijn maar 3 niet vervangen uren. Deze zullen allemaal gebruikt worden")},
        {"tot 0", 0, {S("-:4")}, QString()},
    };
    for (const TStap& stap : stappen) {
        SCOPED_TRACE(stap.Wat);
        // Without this the first message would still be that of an earlier step.
        FMeldingen.clear();
        // The entry is looked up afresh for each step instead of keeping a pointer across changes
        // that add and remove entries.
        TVervanger* a = Van(*FLijn, "A");
        ASSERT_NE(a, nullptr);
        FLijn->ChangeUren(a, stap.Uren);
        EXPECT_EQ(Stand(*FLijn), stap.Stand);
        // value(0) gives an empty string on an empty list, so a step without a message compares
        // equal to QString().
        EXPECT_EQ(FMeldingen.value(0), stap.Melding);
        // Holds in the capped steps and in the step to 0 as well: what a substitute gives up or
        // gains moves to or from the free entry.
        EXPECT_EQ(Som(*FLijn), 4);
    }
}

// With all 4 hours at A there is no free entry. Raising then throws, whereas raising past a free
// entry that does exist is capped with a message.
TEST_F(VervangingsmodelTest, NegativeHoursAndNoFreeHoursAreRefused)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    TVervanger* a = Van(*FLijn, "A");
    try {
        FLijn->ChangeUren(a, -1);
        // FAIL leaves the test at once, so the catch below is reached through the model's
        // exception alone.
        FAIL() << "negative taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Opgegeven uren kunnen niet negatief zijn"));
    }
    try {
        // One hour above the 4 that A holds is enough, since nothing is free.
        FLijn->ChangeUren(a, 5);
        FAIL() << "raised without free hours";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er zijn geen vrije uren beschikbaar om te verhogen"));
    }
    // Both refusals must come before any change to the entries, so the line still reads as it did
    // at the start.
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:4")});
    // The same hours change nothing.
    FLijn->ChangeUren(a, 4);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:4")});
}

// A substitute has at most one entry on a line. Giving him a second row adds its hours to the
// entry he already has, and the row itself disappears.
TEST_F(VervangingsmodelTest, ASubstituteGivenToASecondRowOfTheLineMergesTheTwo)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    // A goes from 4 to 1, which leaves a free entry of 3 for B to take in the next step.
    FLijn->ChangeUren(Van(*FLijn, "A"), 1);
    Geef(FLijn->vrijeUren(), 12, "B");
    // The extra brackets keep the preprocessor from splitting the macro's argument at the commas
    // inside the braces. Lists of one entry do without them.
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:1"), S("B:3")}));
    EXPECT_EQ(Van(*FLijn, "B")->FVoornaam, S("Voornaam B"));
    // Leaves 1 hour free, so that the merge below is seen to add B's 2 to A's 1 without touching
    // the free entry.
    FLijn->ChangeUren(Van(*FLijn, "B"), 2);
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:1"), S("B:2"), S("-:1")}));
    // B's row to A: one entry of A.
    Geef(Van(*FLijn, "B"), 11, "A");
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:1")}));
    // A again on his own row: nothing.
    Geef(Van(*FLijn, "A"), 11, "A");
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:1")}));
}

// The line's hours may shrink as far as the substitutes' total. Below that the request is raised
// to the total and the user is told.
TEST_F(VervangingsmodelTest, TheLinesHoursMoveTheFreeHoursAndNeverGoBelowTheSubstitutes)
{
    Geef(FLijn->vrijeUren(), 11, "A");
    FLijn->ChangeUren(Van(*FLijn, "A"), 3);
    // From 4 to 6: the 2 extra hours join the 1 free hour, and A's 3 stay as they are.
    FLijn->SetUren(6);
    EXPECT_EQ(Stand(*FLijn), (QStringList{S("A:3"), S("-:3")}));
    // Exactly the substitutes' total is still allowed: the free entry goes and there is no
    // message.
    FLijn->SetUren(3);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
    EXPECT_TRUE(FMeldingen.isEmpty());
    // 2 is less than the 3 that A already has, so FUren becomes 3 and not 2.
    FLijn->SetUren(2);
    EXPECT_EQ(FMeldingen.value(0), S("Er zijn voor 3 uren vervangingen opgegeven. Aantal uren wordt aangepast."));
    EXPECT_EQ(FLijn->FUren, 3);
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
    // Executing drops the free hours.
    FLijn->SetUren(5);
    // At this point the line holds A's 3 hours and 2 free ones; the entries with a substitute must
    // survive.
    FLijn->VerwijderVrijeUren();
    EXPECT_EQ(Stand(*FLijn), QStringList{S("A:3")});
}

// The model works in whole hours, and a half goes to the even neighbour rather than up: 2.5 gives
// 2 but 3.5 gives 4, and half an hour gives 0.
TEST(Vervangingsmodel, HoursAreRoundedHalvesToEven)
{
    const std::pair<double, int> gevallen[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {0.5, 0}, {4.0, 4}};
    for (const auto& [uren, rond] : gevallen)
        EXPECT_EQ(Vervangingsmodel::RondUren(uren), rond) << uren;
}

// A line partly substituted takes two rows, one for the substitute and one for what is left, so
// the number of rows is not the number of lines.
TEST(Vervangingsmodel, TheGridHasARowPerEntryOfEveryLineAllUnselected)
{
    TDetails lijnen;
    TDetaillijn* een = lijnen.Add();
    // An gets 1 of the 4 hours, which leaves two entries here, An's 1 and a free 3. The second
    // line stays wholly free and has one.
    een->SetUren(4);
    een->ChangeVervanger(een->vrijeUren(), 11, S("An"), S("Peeters"), S("PEA"));
    een->ChangeUren(een->Vervangers().GetVervanger(0), 1);
    TDetaillijn* twee = lijnen.Add();
    twee->SetUren(2);
    TGridLijnen grid;
    // This row is there to be replaced: filling from the details has to start with an empty grid.
    // Two rows for the first line and one for the second make 3, and a row left behind would show
    // as a higher count.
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

namespace {

// ---------------------------------------------------------------------------
// Cutting a weekly lesson point for a substitution

QDateTime Dag(int maand, int dag, int jaar = 2025, QTime tijd = QTime(0, 0))
{
    // Month comes before day. Without a time the result is midnight at the start of that day,
    // which matters where it serves as an end: Dag(11, 15) still covers all of 14 November.
    return QDateTime(QDate(jaar, maand, dag), tijd);
}

// A Wednesday lesson 10:00-10:50 from 3 September 2025 to 30 June 2026.
TAgendaPuntTijden Woensdag(QTime van = QTime(10, 0), QTime tot = QTime(10, 50))
{
    // The values are the start and end of the first lesson, then the start and end of the weekly
    // repetition.
    return {Dag(9, 3, 2025, van), Dag(9, 3, 2025, tot), Dag(9, 3, 2025, van), Dag(6, 30, 2026)};
}

TEST(VervangingKnippen, WeekdaysCountFromSundayAndAlignForward)
{
    // 9 November 2025 is a Sunday, 15 a Saturday.
    EXPECT_EQ(Vervangingsmodel::CorrigeerVanafDatumAPUVervanging(QDate(2025, 11, 9), QDate(2025, 11, 15)), 6);
    // The result is the difference of the two weekday numbers, not of the dates: Sunday is 0 and
    // Saturday 6, so swapping them gives -6, and two Wednesdays a week apart give 0.
    EXPECT_EQ(Vervangingsmodel::CorrigeerVanafDatumAPUVervanging(QDate(2025, 11, 15), QDate(2025, 11, 9)), -6);
    EXPECT_EQ(Vervangingsmodel::CorrigeerVanafDatumAPUVervanging(QDate(2025, 11, 12), QDate(2025, 11, 19)), 0);
    // The lesson's weekday is taken from this date. A day that is already a Wednesday stays, an
    // earlier one moves on to the next: Thursday 13 goes six days ahead to the 19th, never back to
    // the 12th.
    const QDate woensdag(2025, 9, 3);
    const std::pair<QDate, QDate> gevallen[] = {{QDate(2025, 11, 10), QDate(2025, 11, 12)},
                                                {QDate(2025, 11, 12), QDate(2025, 11, 12)},
                                                {QDate(2025, 11, 13), QDate(2025, 11, 19)},
                                                {QDate(2025, 11, 15), QDate(2025, 11, 19)},
                                                {QDate(2025, 11, 16), QDate(2025, 11, 19)}};
    for (const auto& [b, verwacht] : gevallen)
        EXPECT_EQ(Vervangingsmodel::Uitgelijnd(b, woensdag), verwacht) << b.toString().toStdString();
}

// The original point stops before the period, a piece for the substitute covers it, and a
// continuation picks up the weekly lesson afterwards until the old end.
TEST(VervangingKnippen, APointThroughThePeriodIsCutInThreePieces)
{
    struct TGeval
    {
        // V and T are the first and last day of the substitution, both included. The other dates
        // are where the original point ends, the piece begins and ends, and the continuation
        // begins.
        QDate V, T;
        QDateTime Einde, StukVan, StukTot, VervolgVan;
    };
    // Monday 10 to Friday 14, and Tuesday 4 to Thursday 13 November.
    const TGeval gevallen[] = {
        {QDate(2025, 11, 10), QDate(2025, 11, 14), Dag(11, 9), Dag(11, 12), Dag(11, 15), Dag(11, 19)},
        {QDate(2025, 11, 4), QDate(2025, 11, 13), Dag(11, 3), Dag(11, 5), Dag(11, 14), Dag(11, 19)}};
    // For 10 to 14 November the point ends on the 9th, the day before. The piece starts on
    // Wednesday 12 and ends at midnight on the 15th, so the 14th is still covered, and the next
    // Wednesday from there is the 19th. In the longer period the piece holds two lessons, of the
    // 5th and the 12th.
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.V.toString().toStdString());
        const TKnipResultaat r = Vervangingsmodel::Knip(Woensdag(), g.V, g.T);
        EXPECT_EQ(r.Geval, 1);
        EXPECT_EQ(r.Punt.GeldigTot, g.Einde);
        // Cutting moves the end of the point and leaves its start alone.
        EXPECT_EQ(r.Punt.GeldigVan, Woensdag().GeldigVan);
        ASSERT_TRUE(r.MetStuk);
        EXPECT_EQ(r.StukVan, g.StukVan);
        EXPECT_EQ(r.StukTot, g.StukTot);
        ASSERT_TRUE(r.MetVervolg);
        EXPECT_EQ(r.VervolgVan, g.VervolgVan);
        EXPECT_EQ(r.VervolgTot, Dag(6, 30, 2026));
        EXPECT_FALSE(r.PuntNaarVervanger);
    }
}

TEST(VervangingKnippen, APeriodWithoutTheLessonsWeekdayChangesNothing)
{
    // Thursday 6 and Friday 7 November.
    const TKnipResultaat r = Vervangingsmodel::Knip(Woensdag(), QDate(2025, 11, 6), QDate(2025, 11, 7));
    // The first Wednesday from the 6th is the 12th, past the end of the period. Without a lesson
    // to hand over the point must stay whole, not be cut around an empty piece.
    EXPECT_FALSE(r.MetStuk);
    EXPECT_FALSE(r.MetVervolg);
    EXPECT_EQ(r.Punt.GeldigTot, Woensdag().GeldigTot);
    // A point outside the period is left alone.
    EXPECT_EQ(Vervangingsmodel::Knip(Woensdag(), QDate(2026, 8, 1), QDate(2026, 8, 20)).Geval, 0);
}

TEST(VervangingKnippen, APointInsideThePeriodGoesToTheSubstituteAsItIs)
{
    // A single lesson: its validity runs from 10:00 on the 12th to midnight on the 13th, wholly
    // within 10 to 14 November.
    TAgendaPuntTijden punt{Dag(11, 12, 2025, QTime(10, 0)), Dag(11, 12, 2025, QTime(10, 50)),
                           Dag(11, 12, 2025, QTime(10, 0)), Dag(11, 13)};
    const TKnipResultaat r = Vervangingsmodel::Knip(punt, QDate(2025, 11, 10), QDate(2025, 11, 14));
    EXPECT_EQ(r.Geval, 3);
    EXPECT_TRUE(r.PuntNaarVervanger);
    // The point itself changes hands, so a separate piece would give the same lesson twice.
    EXPECT_FALSE(r.MetStuk);
    EXPECT_EQ(r.Punt.GeldigVan, punt.GeldigVan);
    EXPECT_EQ(r.Punt.GeldigTot, punt.GeldigTot);
}

// Here the substitute gets the front of the point and the original moves to the first lesson after
// the period, so no third piece is needed.
TEST(VervangingKnippen, APointStartingInThePeriodKeepsTheLessonOfItsLastDayWithTheSubstitute)
{
    // An afternoon lesson on Wednesdays from 12 November, a substitution
    // from Monday 10 to Wednesday 19 November: the lesson of the 19th is
    // the substitute's, the point moves to Wednesday 26.
    TAgendaPuntTijden punt{Dag(11, 12, 2025, QTime(13, 30)), Dag(11, 12, 2025, QTime(14, 20)),
                           Dag(11, 12, 2025, QTime(13, 30)), Dag(6, 30, 2026)};
    const TKnipResultaat r = Vervangingsmodel::Knip(punt, QDate(2025, 11, 10), QDate(2025, 11, 19));
    EXPECT_EQ(r.Geval, 4);
    ASSERT_TRUE(r.MetStuk);
    EXPECT_EQ(r.StukVan, punt.GeldigVan);
    EXPECT_EQ(r.StukTot, Dag(11, 20));
    // An end at the start of the 19th would drop that day's lesson at 13:30, because the last day
    // counts in full.
    EXPECT_GT(r.StukTot, Dag(11, 19, 2025, QTime(13, 30)));
    // Counting from the 20th, the first Wednesday is the 26th. The date moves but the time of day
    // is kept, for the validity as well as for the lesson's start and end.
    EXPECT_EQ(r.Punt.GeldigVan, Dag(11, 26, 2025, QTime(13, 30)));
    EXPECT_EQ(r.Punt.Van, Dag(11, 26, 2025, QTime(13, 30)));
    EXPECT_EQ(r.Punt.Tot, Dag(11, 26, 2025, QTime(14, 20)));
    EXPECT_EQ(r.Punt.GeldigTot, punt.GeldigTot);
}

TEST(VervangingKnippen, APointEndingInThePeriodEndsOnItsFirstDay)
{
    TAgendaPuntTijden punt = Woensdag();
    // The last lesson is that of the 12th, so nothing is left after the period and no continuation
    // is expected.
    punt.GeldigTot = Dag(11, 13);
    const TKnipResultaat r = Vervangingsmodel::Knip(punt, QDate(2025, 11, 10), QDate(2025, 11, 14));
    EXPECT_EQ(r.Geval, 2);
    ASSERT_TRUE(r.MetStuk);
    EXPECT_EQ(r.StukVan, Dag(11, 12));
    EXPECT_EQ(r.StukTot, Dag(11, 13));
    // The point now stops at midnight on the first day of the period itself, and the substitute's
    // piece runs on to the point's old end.
    EXPECT_EQ(r.Punt.GeldigTot, Dag(11, 10));
    EXPECT_FALSE(r.MetVervolg);
}

} // namespace
