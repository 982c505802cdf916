// The rules of the statistics screens without widgets: the school-year id
// remembered per year, the effective hours, and the staff population's
// brackets and count lists.

#include "Statpopulatie.h"
#include "Statregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

QStringList Tekst(const QList<Statpopulatie::TTelling>& tellingen)
{
    QStringList regels;
    for (const Statpopulatie::TTelling& t : tellingen)
        regels << t.Key + S("=") + QString::number(t.Count);
    return regels;
}

} // namespace

TEST(Statregels, TheSchoolYearIdIsLookedUpOncePerYear)
{
    Statregels::TSchooljaarGeheugen geheugen;
    QList<int> gevraagd;
    const auto opzoeken = [&gevraagd](int jaar) {
        gevraagd << jaar;
        return jaar == 2026 ? 2 : jaar == 2025 ? 1 : -1;
    };
    EXPECT_EQ(geheugen.SchooljaarId(), -1);
    EXPECT_TRUE(geheugen.LastSchooljaar().isEmpty());
    EXPECT_EQ(geheugen.GetSchooljaarID(2026, opzoeken), 2);
    EXPECT_EQ(geheugen.GetSchooljaarID(2026, opzoeken), 2);
    EXPECT_EQ(gevraagd, QList<int>{2026});
    EXPECT_EQ(geheugen.GetSchooljaarID(2025, opzoeken), 1);
    EXPECT_EQ(gevraagd, (QList<int>{2026, 2025}));
    EXPECT_EQ(geheugen.LastSchooljaar(), S("2025"));

    // A year without a record is refused with its text, and asked again.
    try {
        geheugen.GetSchooljaarID(2030, opzoeken);
        FAIL() << "no error";
    } catch (const EClientError& error) {
        EXPECT_EQ(error.Message(), S("Kon de id van schooljaar 2030 niet bepalen"));
    }
    EXPECT_EQ(geheugen.LastSchooljaar(), S("2030"));
    EXPECT_THROW(geheugen.GetSchooljaarID(2030, opzoeken), EClientError);
    EXPECT_EQ(gevraagd, (QList<int>{2026, 2025, 2030, 2030}));
}

TEST(Statregels, EffectiveHoursAreTheHoursLessTheirTbsob)
{
    EXPECT_EQ(Statregels::EffectiefAantal(10, 2), 8);
    EXPECT_EQ(Statregels::EffectiefAantal(8, 8), 0);
    EXPECT_EQ(Statregels::EffectiefAantal(3, 0), 3);
    EXPECT_EQ(Statregels::EffectiefAantal(2, 5), -3);
}

TEST(Statpopulatie, BracketsCountTheYearsAloneInTheirWidth)
{
    const struct
    {
        int Jaar;
        QDate Geboren;
        int Breedte;
        const char* Categorie;
    } gevallen[] = {
        {2024, QDate(1980, 3, 1), 5, "40 - 44"},
        {2024, QDate(1984, 6, 1), 5, "40 - 44"},
        {2024, QDate(1985, 1, 1), 5, "35 - 39"},
        // Born after the reference day in the year: one year older than on it.
        {2024, QDate(1985, 12, 31), 1, "39 - 39"},
        {2024, QDate(2015, 7, 1), 1, "9 - 9"},
        {2024, QDate(2014, 7, 1), 10, "10 - 19"},
        // An empty birth date is the zero date, 30 December 1899.
        {2024, QDate(), 5, "125 - 129"},
        // A width below 1 counts as 1.
        {2024, QDate(2000, 1, 1), 0, "24 - 24"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Statpopulatie::Leeftijdscategorie(g.Jaar, g.Geboren, g.Breedte), S(g.Categorie))
            << g.Geboren.toString().toStdString() << " " << g.Breedte;
}

TEST(Statpopulatie, TheCountsRunFromTheLastKeyToTheFirst)
{
    using Statpopulatie::TPopulatieRij;
    // Granularity 5 in 2024: born 1980 and 1984 are 40 - 44, 1985 is 35 - 39.
    const Statpopulatie::TPopulatieTelling vijf =
        Statpopulatie::Tel({{QDate(1980, 5, 1), S("M")}, {QDate(1984, 11, 30), S("V")}, {QDate(1985, 2, 1), S("V")}},
                           2024, 5);
    EXPECT_EQ(Tekst(vijf.PerLeeftijd), (QStringList{S("40 - 44=2"), S("35 - 39=1")}));
    EXPECT_EQ(Tekst(vijf.PerGeslacht), (QStringList{S("V=2"), S("M=1")}));
    EXPECT_EQ(Tekst(vijf.PerGeslachtLeeftijd), (QStringList{S("40 - 44: V=1"), S("40 - 44: M=1"), S("35 - 39: V=1")}));

    // Text order: with granularity 1 the bracket 9 - 9 sorts after 10 - 10,
    // so the chart shows it first. An empty sex has the empty key and the
    // bracket followed by ": ".
    const Statpopulatie::TPopulatieTelling een =
        Statpopulatie::Tel({{QDate(2014, 1, 1), S("m")}, {QDate(2015, 1, 1), QString()}, {QDate(2014, 6, 1), S("M")}},
                           2024, 1);
    EXPECT_EQ(Tekst(een.PerLeeftijd), (QStringList{S("9 - 9=1"), S("10 - 10=2")}));
    // Keys compare without case: "m" and "M" share the counter of the first.
    EXPECT_EQ(Tekst(een.PerGeslacht), (QStringList{S("m=2"), S("=1")}));
    EXPECT_EQ(Tekst(een.PerGeslachtLeeftijd), (QStringList{S("9 - 9: =1"), S("10 - 10: m=2")}));
    EXPECT_TRUE(Statpopulatie::Tel({}, 2024, 5).PerLeeftijd.isEmpty());
}

TEST(Statpopulatie, ACountListMakesCountersOnlyWhenAskedAndFreesThem)
{
    TCountList lijst;
    EXPECT_EQ(lijst.GetCountObject(S("a")), nullptr);
    EXPECT_EQ(lijst.GetCountObject(S("a"), false), nullptr);
    TCountObject* a = lijst.GetCountObject(S("a"), true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->FCount, 0);
    EXPECT_EQ(lijst.GetCountObject(S("A"), true), a);
    lijst.GetCountObject(S("c"), true);
    lijst.GetCountObject(S("b"), true);
    EXPECT_EQ(lijst.ToQStringList(), (QStringList{S("a"), S("b"), S("c")}));
    lijst.FreeObjects(false);
    EXPECT_EQ(lijst.Count(), 3);
    EXPECT_EQ(lijst.GetCountObject(S("b")), nullptr);
    lijst.FreeObjects(true);
    EXPECT_EQ(lijst.Count(), 0);
}
