// The rules of what a centre organises, without screens: the filters keep
// the typed text a literal, the record types and titles of prerequisites,
// the active period and the overlap check of organised training variants.

#include "Vwoaanbod.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

// An apostrophe is doubled wherever the text enters a quoted literal, so d'Hondt appears as
// d''Hondt in the three literals of its row. In the third row the typed bracket and OR therefore
// remain part of the searched text. The text %1 is also a placeholder of QString::arg; its row
// requires that it comes through unchanged.
TEST(VwoaanbodFilters, TheTypedTextStaysALiteralOfTheFilter)
{
    const struct
    {
        const char* Text;
        const char* Module;
        const char* TypeFilter;
    } cases[] = {
        {"NT2", "(VOM_CODE LIKE '%NT2%') OR (UPPER(VOM_OMSCHRIJVING) LIKE UPPER('%NT2%'))", "(P_CODE='NT2')"},
        {"d'Hondt", "(VOM_CODE LIKE '%d''Hondt%') OR (UPPER(VOM_OMSCHRIJVING) LIKE UPPER('%d''Hondt%'))",
         "(P_CODE='d''Hondt')"},
        {"x') OR (1=1", "(VOM_CODE LIKE '%x'') OR (1=1%') OR (UPPER(VOM_OMSCHRIJVING) LIKE UPPER('%x'') OR (1=1%'))",
         "(P_CODE='x'') OR (1=1')"},
        {"%1", "(VOM_CODE LIKE '%%1%') OR (UPPER(VOM_OMSCHRIJVING) LIKE UPPER('%%1%'))", "(P_CODE='%1')"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vwoaanbod::ModuleFilter(S(c.Text)), S(c.Module)) << c.Text;
        EXPECT_EQ(Vwoaanbod::GroepTypeFilter(S(c.Text)), S(c.TypeFilter)) << c.Text;
    }
    EXPECT_EQ(Vwoaanbod::GroepFilter(S("a'")),
              S("(VMG_CODE LIKE '%a''%') OR (UPPER(VMG_OMSCHRIJVING) LIKE UPPER('%a''%'))"));
    // Without a type the filter is empty rather than a comparison with an empty code, so it sets
    // no condition on the groups.
    EXPECT_TRUE(Vwoaanbod::GroepTypeFilter(QString()).isEmpty());
    EXPECT_EQ(Vwoaanbod::SchoolFilter(7701), S("(VWV_SCHOOL_FK=7701)"));
    EXPECT_EQ(Vwoaanbod::VariantFilter(12), S("(CIO_VWOOPLEIDINGSVARIANT_FK=12)"));
    // The second argument leaves one organisation out, so that a row can be compared with the
    // others of its variant without meeting itself.
    EXPECT_EQ(Vwoaanbod::VariantFilter(12, 40), S("(CIO_VWOOPLEIDINGSVARIANT_FK=12) and (CIO_ID <> 40)"));
}

// The module filter on rows: the code holds the text as typed, the
// description in any case; an apostrophe is a character like any other.
TEST(VwoaanbodFilters, TheModuleFilterKeepsCodeOrDescriptionInAnyCase)
{
    TDataSet modules;
    modules.FieldDefs().Add(S("VOM_CODE"), TFieldType::ftString, 20);
    modules.FieldDefs().Add(S("VOM_OMSCHRIJVING"), TFieldType::ftString, 150);
    modules.CreateDataSet();
    // The third row holds the two awkward spots: an apostrophe in its code and a lower-case nt2 in
    // its description.
    for (const auto& [code, omschrijving] : {std::pair{"NT2-A1.1", "Nederlands tweede taal A1"},
                                             std::pair{"SPA-1.1", "Spaans richtgraad 1"},
                                             std::pair{"KOK'S", "Koken voor nt2-cursisten"}}) {
        modules.Append();
        modules.FieldByName(S("VOM_CODE"))->SetAsString(S(code));
        modules.FieldByName(S("VOM_OMSCHRIJVING"))->SetAsString(S(omschrijving));
        modules.Post();
    }
    // NT2 gives 2 rows: the first by its code, the third by its description, which is compared in
    // upper case. Typed as nt2 only the third remains, because the code is compared as typed. K'S
    // finds the code KOK'S, but k'S finds nothing, as no description holds that text.
    const struct
    {
        const char* Text;
        int Rows;
    } cases[] = {{"NT2", 2}, {"nt2", 1}, {"SPA", 1}, {"spaans", 1}, {"A1", 1}, {"a1", 1}, {"'", 1}, {"K'S", 1},
                 {"k'S", 0}, {"TWEEDE", 1}, {"xyz", 0}};
    for (const auto& c : cases) {
        // The filter is switched off before its text is replaced, so each case starts from all
        // three rows.
        modules.SetFiltered(false);
        modules.SetFilter(Vwoaanbod::ModuleFilter(S(c.Text)));
        modules.SetFiltered(true);
        EXPECT_EQ(modules.RecordCount(), c.Rows) << c.Text;
    }
}

TEST(VwoaanbodVoorvereisten, RecordTypesAndTitles)
{
    // The argument tells for whom the prerequisite is meant: true for a group, false for a module.
    // The method name tells what is required, so a module required by a group is "6" and a group
    // required by a module is "5".
    EXPECT_EQ(Vwoaanbod::RecordTypeModule(true), S("6"));
    EXPECT_EQ(Vwoaanbod::RecordTypeGroep(true), S("7"));
    EXPECT_EQ(Vwoaanbod::RecordTypeModule(false), S("4"));
    EXPECT_EQ(Vwoaanbod::RecordTypeGroep(false), S("5"));
    for (const char* type : {"4", "6"})
        EXPECT_TRUE(Vwoaanbod::IsModuleType(S(type)) && !Vwoaanbod::IsGroepType(S(type))) << type;
    for (const char* type : {"5", "7"})
        EXPECT_TRUE(Vwoaanbod::IsGroepType(S(type)) && !Vwoaanbod::IsModuleType(S(type))) << type;
    // Other values, the empty one included, are neither kind, so one check cannot stand in for the
    // negation of the other.
    for (const char* type : {"", "1", "9", "U"})
        EXPECT_FALSE(Vwoaanbod::IsGroepType(S(type)) || Vwoaanbod::IsModuleType(S(type))) << type;

    EXPECT_EQ(Vwoaanbod::GroepTitel(S("KERN"), S("Kernmodules")), S("Modules in de groep KERN - Kernmodules"));
    EXPECT_EQ(Vwoaanbod::GroepTitel(QString(), S("Kernmodules")), S("Modules in de groep Kernmodules"));
    EXPECT_EQ(Vwoaanbod::VoorvereistenTitel(true, S("KERN"), S("Kern"), 5), S("V&oorvereisten voor groep: KERN - Kern"));
    // A code alone is enough for the named title, which then ends in the bare separator. The ID is
    // used when code and description are both empty, as in the two cases below.
    EXPECT_EQ(Vwoaanbod::VoorvereistenTitel(false, S("M1"), QString(), 5), S("V&oorvereisten voor module: M1 - "));
    EXPECT_EQ(Vwoaanbod::VoorvereistenTitel(true, QString(), QString(), 12), S("V&oorvereisten voor groep met ID 12"));
    EXPECT_EQ(Vwoaanbod::VoorvereistenTitel(false, QString(), QString(), 7), S("V&oorvereisten voor module met ID 7"));
}

TEST(VwoaanbodOverlap, ACandidateOverlapsWhenItSharesADayWithTheWindow)
{
    const QDate van(2024, 9, 1);
    const QDate tot(2025, 8, 31);
    // Both periods include their last day. One shared day is enough, as in the first two rows; the
    // last two rows miss the window by a single day on either side.
    const struct
    {
        QDate Van;
        QDate Tot;
        bool Overlapt;
    } cases[] = {
        {QDate(2023, 9, 1), QDate(2024, 9, 1), true},   // covers the start, on its last day
        {QDate(2025, 8, 31), QDate(2026, 8, 31), true}, // covers the end, on its first day
        {QDate(2024, 1, 1), QDate(2026, 1, 1), true},   // covers both
        {QDate(2024, 10, 1), QDate(2025, 6, 30), true}, // wholly inside
        {QDate(2023, 9, 1), QDate(2024, 8, 31), false},
        {QDate(2025, 9, 1), QDate(2026, 8, 31), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vwoaanbod::Overlapt({c.Van, c.Tot, 0}, van, tot), c.Overlapt) << c.Van.toString().toStdString();
    // The third argument is the day asked about, and the first and last day of the period both
    // count as active.
    EXPECT_TRUE(Vwoaanbod::IsActief(van, tot, van));
    EXPECT_TRUE(Vwoaanbod::IsActief(van, tot, tot));
    EXPECT_FALSE(Vwoaanbod::IsActief(van, tot, tot.addDays(1)));
    EXPECT_FALSE(Vwoaanbod::IsActief(van, tot, van.addDays(-1)));
}

TEST(VwoaanbodOverlap, OnlyAnOrganisationOfTheSameKindAsksWhetherTheNewOneIsDual)
{
    const QDate van(2024, 9, 1);
    const QDate tot(2999, 12, 31);
    // The last member holds the flags: 0 is an ordinary organisation, 1 a dual one.
    const Vwoaanbod::TKandidaat gewoon{QDate(2024, 9, 1), QDate(2025, 8, 31), 0};
    const Vwoaanbod::TKandidaat duaal{QDate(2024, 9, 1), QDate(2025, 8, 31), 1};
    const Vwoaanbod::TKandidaat vroeger{QDate(2020, 9, 1), QDate(2021, 8, 31), 0};
    // Antwoorden are the replies in the order the questions come, and Vragen is how many questions
    // must be asked. In "na ja telt de nieuwe als duaal" the ordinary candidate asks first; yes
    // turns the flags from 0 to 1, so the dual candidate is now of the same kind and asks too. The
    // no then refuses, while the flags stay 1.
    const struct
    {
        const char* Naam;
        QList<Vwoaanbod::TKandidaat> Kandidaten;
        int Flags;
        QList<bool> Antwoorden;
        bool Vrij;
        int FlagsNa;
        int Vragen;
    } cases[] = {
        {"ja maakt duaal", {gewoon}, 0, {true}, true, 1, 1},
        {"nee weigert", {gewoon}, 0, {false}, false, 0, 1},
        {"duaal naast gewoon", {duaal}, 0, {}, true, 0, 0},
        {"gewoon naast duaal", {gewoon}, 1, {}, true, 1, 0},
        {"duaal naast duaal", {duaal}, 1, {true}, true, 1, 1},
        {"na ja telt de nieuwe als duaal", {gewoon, duaal}, 0, {true, false}, false, 1, 2},
        {"buiten het venster", {vroeger}, 0, {}, true, 0, 0},
        {"geen kandidaten", {}, 0, {}, true, 0, 0},
    };
    for (const auto& c : cases) {
        // A copy, because GeenOverlap writes the outcome of a yes back into the flags it is given.
        int flags = c.Flags;
        int vragen = 0;
        // A question beyond the prepared replies is counted and answered with no, so that it shows
        // up as a wrong count instead of an index out of range.
        const bool vrij = Vwoaanbod::GeenOverlap(c.Kandidaten, van, tot, flags, [&] {
            return vragen < c.Antwoorden.size() ? c.Antwoorden.at(vragen++) : (++vragen, false);
        });
        EXPECT_EQ(vrij, c.Vrij) << c.Naam;
        EXPECT_EQ(flags, c.FlagsNa) << c.Naam;
        EXPECT_EQ(vragen, c.Vragen) << c.Naam;
    }
}

} // namespace
