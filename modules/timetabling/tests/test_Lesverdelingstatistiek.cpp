// Statistics of teaching-load lines: groups by column keys, the extra values
// and the weighting per staff member.

#include "model/Lesverdeling.h"

#include "comn/Qumoutils.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

// Fills a reference in place. The callers hand over a reference the line already carries, so
// nothing is created or returned here; code and description go through S() to become strings of
// the program.
void SetRef(TReference& reference, int id, const char* code, const char* description)
{
    reference.SetID(id);
    reference.SetCode(S(code));
    reference.SetDescription(S(description));
}

// One teaching-load line as plain numbers. The tests initialise it by position, so the order of
// the fields is part of every {12, 20, 2, 1, 1, 1} below; moving a field would silently change
// their meaning.
struct TLijn
{
    int Teller;
    int Noemer;
    // Hours that stay in the hour count but are left out of the weighting.
    int Plage;
    // Hours that do not count at all: they come off Teller for the hours as well as for the
    // weighting.
    int Extra;
    // Staff ids, with 0 for none. The first performs the line, the second is its titular; they may
    // be the same person.
    int Personeelslid;
    int Titularis;
};

// An id without a case gets an empty description, and a lookup by name with Groep would then miss
// it. A test that needs a third staff member has to add the name here first.
const char* Naam(int id)
{
    switch (id) {
    case 1:
        return "Janssens An";
    case 2:
        return "Peeters Bart";
    default:
        return "";
    }
}

// The list creates the line, so the returned pointer is only for further changes and is not the
// caller's to delete.
TLesVerdelingDetail* VoegToe(TLesverdelingDetails& lijnen, const TLijn& lijn)
{
    TLesVerdelingDetail* line = lijnen.Add();
    line->SetUrenTeller(lijn.Teller);
    line->SetUrenNoemer(lijn.Noemer);
    line->SetUrenPlage(lijn.Plage);
    line->SetUrenExtra(lijn.Extra);
    // With id 0 the reference is left as Add() made it, which is how a line without staff member
    // or without titular is built.
    if (lijn.Personeelslid != 0)
        SetRef(*line->PersoneelsLid(), lijn.Personeelslid, "", Naam(lijn.Personeelslid));
    if (lijn.Titularis != 0)
        SetRef(*line->Titularis(), lijn.Titularis, "", Naam(lijn.Titularis));
    return line;
}

// The group whose first column shows the description.
TLVStatistiekDetail* Groep(TLVStatistiek& statistiek, const char* omschrijving)
{
    // The lines of these tests have an empty code, and the display text is then a blank followed
    // by the description. The comparison is exact, so the blank has to be added. The callers check
    // for null before they use the group.
    for (int i = 0; i < statistiek.count(); ++i) {
        if (statistiek.Details(i)->DisplayValues(0) == S(" ") + S(omschrijving))
            return statistiek.Details(i);
    }
    return nullptr;
}

double Waarde(TLVStatistiekDetail& groep, const char* sleutel)
{
    return groep.GetValue(S(sleutel));
}

} // namespace

// Lines and statistic for the staff tests. A test adds lines to FLijnen, runs Bereken and then
// looks the groups up by name; the single column makes one group per staff member.
class LVStatistiekPersTest : public ::testing::Test
{
protected:
    LVStatistiekPersTest()
    {
        FLijnen.SetOwnsObjects(true);
        FStatistiek.AddKolom(S("PersoneelsLid"), S("Personeelslid"), 40, false);
    }

    TLesverdelingDetails FLijnen;
    TLVStatistiekPers FStatistiek;
};

TEST_F(LVStatistiekPersTest, TheWeightingOfAStaffMemberAndOfTheHoursHeHoldsAsTitular)
{
    // 12 hours over 20, 2 plage and 1 extra, performed by the titular.
    VoegToe(FLijnen, {12, 20, 2, 1, 1, 1});
    // Bereken reads the whole list each time. After the second run below this group still has 11
    // hours and not 22, so results do not pile up, but groups have to be looked up again after
    // each run.
    FStatistiek.Bereken(FLijnen);
    ASSERT_EQ(FStatistiek.count(), 1);
    TLVStatistiekDetail* an = Groep(FStatistiek, "Janssens An");
    ASSERT_NE(an, nullptr);
    // 12 - 1 extra = 11. The 2 plage hours are still in it.
    EXPECT_EQ(an->Uren(), 11);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Plage uren"), 2);
    // (12 - 1 extra - 2 plage) / 20 = 9 / 20 = 0.45. The value ending in 10000 is the same
    // weighting times 10000, a whole number.
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie"), 0.45);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Uren titularis"), 11);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie"), 0.45);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie 10000"), 4500);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie 10000"), 4500);
    // Kept as text in the locale.
    const QChar komma = DefaultFormatSettings().DecimalSeparator;
    EXPECT_EQ(an->ExtraValueList()->Values(S("Ponderatie")), S("0") + komma + S("45"));
    EXPECT_EQ(an->ExtraValueList()->Values(S("Ponderatie 10000")), S("4500"));

    // 10 over 20 of which she is titular while her colleague performs them.
    VoegToe(FLijnen, {10, 20, 0, 0, 2, 1});
    FStatistiek.Bereken(FLijnen);
    ASSERT_EQ(FStatistiek.count(), 2);
    an = Groep(FStatistiek, "Janssens An");
    TLVStatistiekDetail* bart = Groep(FStatistiek, "Peeters Bart");
    ASSERT_NE(an, nullptr);
    ASSERT_NE(bart, nullptr);
    EXPECT_EQ(an->Uren(), 11);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Uren niet gepresteerd"), 10);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie niet gepresteerd"), 0.5);
    // All hours she is titular of, whoever performs them: 11 of her own plus the 10 of her
    // colleague. The total weighting adds up the same way, 0.45 + 0.5 = 0.95.
    EXPECT_DOUBLE_EQ(Waarde(*an, "Uren titularis"), 21);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie"), 0.95);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie niet gepresteerd 10000"), 5000);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie 10000"), 9500);
    EXPECT_EQ(bart->Uren(), 10);
    EXPECT_DOUBLE_EQ(Waarde(*bart, "Ponderatie"), 0.5);
    EXPECT_DOUBLE_EQ(Waarde(*bart, "Uren titularis"), 0);
    EXPECT_DOUBLE_EQ(Waarde(*bart, "Uren niet gepresteerd"), 0);
    // No plage hours: no value, read as 0.
    EXPECT_TRUE(bart->ExtraValueList()->Values(S("Plage uren")).isEmpty());
    EXPECT_DOUBLE_EQ(Waarde(*bart, "Plage uren"), 0);
    EXPECT_DOUBLE_EQ(Waarde(*bart, "Bestaat niet"), 0);
    // The group's look-up id is the staff member's.
    EXPECT_EQ(an->DisplayID(0), 1);
    EXPECT_EQ(bart->DisplayID(0), 2);
}

TEST_F(LVStatistiekPersTest, ALineWithoutStaffMemberCountsOnlyForItsTitular)
{
    // The titular gets a group although the column shows the performing staff member. 6 - 1 extra
    // = 5 hours and 5 / 20 = 0.25 land in the values for what is not performed, while her own
    // hours stay 0.
    VoegToe(FLijnen, {6, 20, 0, 1, 0, 1});
    FStatistiek.Bereken(FLijnen);
    ASSERT_EQ(FStatistiek.count(), 1);
    TLVStatistiekDetail* an = Groep(FStatistiek, "Janssens An");
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->Uren(), 0);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Uren niet gepresteerd"), 5);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie niet gepresteerd"), 0.25);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Uren titularis"), 5);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie"), 0);

    // Neither staff member nor another titular: nothing.
    FLijnen.Clear();
    VoegToe(FLijnen, {6, 20, 0, 0, 0, 0});
    FStatistiek.Bereken(FLijnen);
    EXPECT_EQ(FStatistiek.count(), 0);
}

TEST_F(LVStatistiekPersTest, AZeroDenominatorNamesTheStaffMember)
{
    // The first line has a valid denominator, so the name in the message must come from the line
    // at fault and not from the first one.
    VoegToe(FLijnen, {12, 20, 0, 0, 1, 1});
    VoegToe(FLijnen, {0, 0, 0, 0, 2, 2});
    try {
        FStatistiek.Bereken(FLijnen);
        // Reached only when Bereken does not throw; without it the test would pass with no
        // exception at all.
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Noemer met waarde 0 moet aangepast worden voor Peeters Bart"));
    }
}

TEST_F(LVStatistiekPersTest, TheAfterCalcEventRunsBeforeTheTotalsAndWeightingsAreRoundedToFourDecimals)
{
    VoegToe(FLijnen, {1, 3, 0, 0, 1, 1});
    VoegToe(FLijnen, {2, 3, 0, 0, 2, 1});
    int extra = 0;
    // Starts at -1 because 0 is the expected reading: a 0 afterwards shows that the event ran and
    // found no total yet.
    double totaalInEvent = -1;
    FStatistiek.OnExtraCalc = [&extra](TLesVerdelingDetail&, TLVStatistiekDetail&) { ++extra; };
    FStatistiek.OnAfterCalc = [&totaalInEvent](TLVStatistiek& stats) {
        totaalInEvent = stats.Details(0)->GetValue(S("Totaal Ponderatie"));
    };
    FStatistiek.Bereken(FLijnen);
    // The staff statistic does not call OnExtraCalc, unlike the plain TLVStatistiek in the next
    // test, which calls it for each line.
    EXPECT_EQ(extra, 0);
    EXPECT_DOUBLE_EQ(totaalInEvent, 0);
    TLVStatistiekDetail* an = Groep(FStatistiek, "Janssens An");
    ASSERT_NE(an, nullptr);
    // 1/3 becomes 0.3333 and 2/3 becomes 0.6667, so the parts are 3333 and 6667 and still add up
    // to exactly 10000, a full load.
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie 10000"), 3333);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Ponderatie niet gepresteerd 10000"), 6667);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie 10000"), 10000);
    EXPECT_DOUBLE_EQ(Waarde(*an, "Totaal Ponderatie"), 1);
}

TEST(LVStatistiekTest, GroupsAreFoundByTheirKeyWithoutRegardToCase)
{
    TLesverdelingDetails lijnen;
    lijnen.SetOwnsObjects(true);
    // Ids 1 and 7 differ but their descriptions differ only in case. They fall into one group, so
    // the text makes the key and not the id.
    for (const auto& [id, omschrijving, uren] :
         {std::tuple{1, "Janssens An", 4}, std::tuple{7, "JANSSENS AN", 3}, std::tuple{2, "Peeters Bart", 1}}) {
        TLesVerdelingDetail* line = lijnen.Add();
        SetRef(*line->PersoneelsLid(), id, "", omschrijving);
        line->SetUrenTeller(uren);
    }
    lijnen.Details(1)->SetUrenExtra(1);
    TLVStatistiek statistiek;
    statistiek.AddKolom(S("PersoneelsLid"), S("Personeelslid"), 40, false);
    QList<TLVStatistiekDetail*> groepen;
    int naBerekening = 0;
    statistiek.OnExtraCalc = [&groepen](TLesVerdelingDetail&, TLVStatistiekDetail& groep) { groepen << &groep; };
    statistiek.OnAfterCalc = [&naBerekening](TLVStatistiek&) { ++naBerekening; };
    statistiek.Bereken(lijnen);
    ASSERT_EQ(statistiek.count(), 2);
    EXPECT_EQ(naBerekening, 1);
    // One call per line, and the first two calls receive the same group object.
    ASSERT_EQ(groepen.size(), 3);
    EXPECT_EQ(groepen[0], groepen[1]);
    // The group shows its first line.
    EXPECT_EQ(statistiek.Details(0)->Uren(), 6);
    EXPECT_EQ(statistiek.Details(0)->DisplayValues(0), S(" Janssens An"));
    EXPECT_EQ(statistiek.Details(0)->DisplayID(0), 1);
    EXPECT_EQ(statistiek.Details(1)->Uren(), 1);
}

TEST(LVStatistiekTest, KeysAreJoinedWithoutSeparator)
{
    TLesverdelingDetails lijnen;
    lijnen.SetOwnsObjects(true);
    // Both pairs join to abc, so the two lines share a group of 2 + 2 = 4 hours. The second column
    // shows c, from the first line, and not bc.
    for (const auto& [instelling, leerjaar] : {std::pair{"ab", "c"}, std::pair{"a", "bc"}}) {
        TLesVerdelingDetail* line = lijnen.Add();
        SetRef(*line->Instelling(), 1, "", instelling);
        SetRef(*line->Leerjaar(), 2, "", leerjaar);
        line->SetUrenTeller(2);
    }
    TLVStatistiek statistiek;
    statistiek.AddKolom(S("Instelling"), S("Instelling"), 10, false);
    statistiek.AddKolom(S("Leerjaar"), S("Leerjaar"), 10, false);
    statistiek.Bereken(lijnen);
    ASSERT_EQ(statistiek.count(), 1);
    EXPECT_EQ(statistiek.Details(0)->Uren(), 4);
    EXPECT_EQ(statistiek.Details(0)->DisplayValues(1), S(" c"));
}

TEST(LVStatistiekTest, GroupsComeInKeyOrderWhateverTheOrderOfTheLines)
{
    // Order without regard to case: a plain comparison of character codes would put adams after
    // Maes.
    const QStringList verwacht = {S("adams"), S("Bosmans"), S("Claes"), S("Maes")};
    for (const QStringList& volgorde :
         {QStringList{S("Claes"), S("adams"), S("Maes"), S("Bosmans")}, QStringList{S("Maes"), S("Claes"), S("Bosmans"), S("adams")}}) {
        TLesverdelingDetails lijnen;
        lijnen.SetOwnsObjects(true);
        int id = 0;
        for (const QString& naam : volgorde) {
            TLesVerdelingDetail* line = lijnen.Add();
            line->SetOpmerking(naam);
            SetRef(*line->Titularis(), ++id, "", "");
        }
        TLVStatistiek statistiek;
        // A text column shows the value itself, without the leading blank that a column on a
        // reference gives for an empty code.
        statistiek.Kolommen().Add<TLVStringKolom>(S("Opmerking"), S("Opmerking"), 10);
        statistiek.Bereken(lijnen);
        QStringList groepen;
        for (int i = 0; i < statistiek.count(); ++i) {
            groepen << statistiek.Details(i)->DisplayValues(0);
            // A column without a record has no look-up id.
            EXPECT_EQ(statistiek.Details(i)->DisplayID(0), -1);
            EXPECT_EQ(statistiek.Details(i)->Index(), i);
        }
        EXPECT_EQ(groepen, verwacht);
    }
}

TEST(LVStatistiekTest, DisplayValuesAndExtraValuesReadBack)
{
    TLVStatistiekDetail groep;
    // An entry reads key=id;text. The key may have trailing blanks. Without an equals sign the
    // whole entry is the text, and an id that is missing or not a number reads as -1.
    groep.DisplayValueList().Add(S("abc  =42;3A Klas 3A"));
    groep.DisplayValueList().Add(S("zonder gelijkteken"));
    groep.DisplayValueList().Add(S("x=geen getal;tekst"));
    EXPECT_EQ(groep.GetDisplayValue(0), S("3A Klas 3A"));
    EXPECT_EQ(groep.GetDisplayID(0), 42);
    EXPECT_EQ(groep.GetDisplayValue(1), S("zonder gelijkteken"));
    EXPECT_EQ(groep.GetDisplayID(1), -1);
    EXPECT_EQ(groep.GetDisplayID(2), -1);
    EXPECT_EQ(groep.GetDisplayValue(2), S("tekst"));

    // The list of extra values does not exist until the first value is set; reading a value before
    // that gives 0.
    EXPECT_EQ(groep.ExtraValueList(), nullptr);
    EXPECT_DOUBLE_EQ(groep.GetValue(S("Toegekende uren")), 0);
    groep.SetValue(S("Toegekende uren"), 2.5);
    // Names are matched without regard to case, so this adds to the value just set: 2.5 + 0.25 =
    // 2.75. Adding to a name that is not there yet starts from 0.
    groep.AddToExtraValue(S("toegekende uren"), 0.25);
    EXPECT_DOUBLE_EQ(groep.ExtraValues(S("Toegekende uren")), 2.75);
    groep.AddToExtraValue(S("Uren nodig"), 1.0 / 3);
    EXPECT_EQ(groep.ExtraValueList()->Values(S("Uren nodig")), Sysutils::FloatToStr(1.0 / 3));
}
