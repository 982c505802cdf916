// The rules of the PERS overviews and of PERS 4 and PERS 5 in group: the
// computed columns, the user filters, the proposed PERS 4 period and the
// job data of a form made in group.

#include "Perslijsten.h"
#include "Perswizard.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Perslijsten;

// The ordinals start at 0, so ordinal 0 is Pers 1 and ordinal 21 the last of 22 types. Outside
// that range both functions answer with an empty string instead of failing: 22 is the first value
// past the end, -1 the first below it.
TEST(PerslijstenRules, TheComputedColumnsNameTheTypeAndItsScreenUpTo21)
{
    EXPECT_EQ(PersType(0), S("Pers 1"));
    EXPECT_EQ(DetailForm(0), S("TPers01Form"));
    EXPECT_EQ(PersType(21), S("Pers 19bis"));
    EXPECT_EQ(DetailForm(21), S("TPers19bisForm"));
    for (int ordinal : {22, 40, -1}) {
        EXPECT_EQ(PersType(ordinal), QString()) << ordinal;
        EXPECT_EQ(DetailForm(ordinal), QString()) << ordinal;
    }
}

// The filters stand in ordinal order, so a filter's index is also the PR_TYPE it selects.
TEST(PerslijstenRules, TheFiltersAreTheWizardsTypesButTwo)
{
    const QStringList& namen = FilterNamen();
    ASSERT_EQ(namen.size(), 22);
    for (int i = 0; i < namen.size(); ++i) {
        // The wizard's caption at 2 ends in a space and the one at 10 has no space before its
        // hyphen. The filter names are spelled without these quirks, so a filter can't be looked
        // up by the wizard's caption there.
        if (i == 2 || i == 10)
            EXPECT_NE(namen.at(i), Perswizard::TypeCaptions().at(i));
        else
            EXPECT_EQ(namen.at(i), Perswizard::TypeCaptions().at(i)) << i;
    }
    EXPECT_EQ(namen.at(2), S("Pers 3 - Begin/Einde dienstonderbreking"));
    EXPECT_EQ(namen.at(10), S("Pers 11 - Aanvraag immatriculatie"));
    EXPECT_EQ(FilterConditie(7), S("PR_TYPE = 7"));
}

// The period is the block that holds the work date less a lag: 14 days for Vast, with half-years,
// and 7 days for Tijdelijk, with blocks of two months. 15 July less 14 days is 1 July and gives
// the second half-year; 7 March 2024 less 7 days is 29 February and still gives January and
// February.
TEST(PerslijstenRules, ThePers4PeriodFollowsTheWorkDate)
{
    struct TGeval
    {
        TPersoneelType Type;
        QDate Werkdatum;
        QDate Begin;
        QDate Eind;
    };
    using enum TPersoneelType;
    const TGeval gevallen[] = {
        // 26 June lies before July.
        {Vast, QDate(2025, 7, 10), QDate(2025, 1, 1), QDate(2025, 6, 30)},
        {Vast, QDate(2025, 7, 15), QDate(2025, 7, 1), QDate(2025, 12, 31)},
        {Vast, QDate(2026, 1, 10), QDate(2025, 7, 1), QDate(2025, 12, 31)},
        // 26 February: January and February.
        {Tijdelijk, QDate(2025, 3, 5), QDate(2025, 1, 1), QDate(2025, 2, 28)},
        {Tijdelijk, QDate(2024, 3, 7), QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {Tijdelijk, QDate(2024, 3, 8), QDate(2024, 3, 1), QDate(2024, 4, 30)},
        {Tijdelijk, QDate(2025, 6, 20), QDate(2025, 5, 1), QDate(2025, 6, 30)},
        {Tijdelijk, QDate(2025, 10, 3), QDate(2025, 9, 1), QDate(2025, 10, 31)},
        {Tijdelijk, QDate(2025, 1, 5), QDate(2024, 11, 1), QDate(2024, 12, 31)},
        // July and August lie in no block: May and June of that year.
        {Tijdelijk, QDate(2025, 7, 20), QDate(2025, 5, 1), QDate(2025, 6, 30)},
        {Tijdelijk, QDate(2025, 9, 5), QDate(2025, 5, 1), QDate(2025, 6, 30)},
    };
    for (const TGeval& g : gevallen) {
        const TPeriode periode = Pers4Periode(g.Type, g.Werkdatum);
        EXPECT_EQ(periode.Begin, g.Begin) << g.Werkdatum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(periode.Eind, g.Eind) << g.Werkdatum.toString(Qt::ISODate).toStdString();
    }
}

TEST(PerslijstenRules, TheJobDataOfAFormMadeInGroup)
{
    TGroepKop kop;
    kop.ISID = 2;
    kop.PersID = 700;
    kop.PSID = 4;
    kop.Gemandateerde = S("Verbruggen Hilde");
    const QVariantList p4 = Pers4Data(kop, QDate(2026, 1, 1), QDate(2026, 6, 30));
    ASSERT_EQ(p4.size(), 12);
    EXPECT_EQ(p4.at(0).toInt(), 2);
    // The type is checked apart from the value, because toInt() gives -1 for a plain int as well.
    EXPECT_EQ(p4.at(1).typeId(), QMetaType::Short);
    EXPECT_EQ(p4.at(1).toInt(), -1);
    EXPECT_EQ(p4.at(2).toInt(), 700);
    // The stored type is the ordinal, so PERS 4 is 3 and PERS 5 is 4.
    EXPECT_EQ(p4.at(3).toInt(), 3);
    EXPECT_EQ(p4.at(4).toInt(), 4);
    EXPECT_EQ(p4.at(5).toString(), S("Verbruggen Hilde"));
    // The end of the period doubles as the date in slot 6 and returns in slot 8.
    EXPECT_EQ(p4.at(6).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(p4.at(7).toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(p4.at(8).toDate(), QDate(2026, 6, 30));
    EXPECT_FALSE(p4.at(9).isValid());
    EXPECT_EQ(p4.at(10).typeId(), QMetaType::Short);
    EXPECT_EQ(p4.at(10).toInt(), 0);
    EXPECT_EQ(p4.at(11), QVariant(false));

    const QVariantList p5 = Pers5Data(kop, QDate(2026, 11, 10), 9901, true, true);
    ASSERT_EQ(p5.size(), 13);
    EXPECT_EQ(p5.at(3).toInt(), 4);
    EXPECT_EQ(p5.at(6).toDate(), QDate(2026, 11, 10));
    EXPECT_EQ(p5.at(7), QVariant(false));
    for (int i : {8, 9, 10}) {
        EXPECT_EQ(p5.at(i).typeId(), QMetaType::Short) << i;
        EXPECT_EQ(p5.at(i).toInt(), -1) << i;
    }
    EXPECT_EQ(p5.at(11).toLongLong(), 9901);
    // The two flags are packed as bits: the first adds 1 and the second 2, so both give 3 and the
    // second alone gives 2.
    EXPECT_EQ(p5.at(12).toInt(), 3);
    EXPECT_EQ(Pers5Data(kop, QDate(2026, 11, 10), -1, false, true).at(12).toInt(), 2);

    EXPECT_EQ(Resultaat(JobPers4, 2, 3), S("PERS 4 records toegevoegd: 2 (van 3)"));
    EXPECT_EQ(Resultaat(JobPers5, 0, 1), S("PERS 5 records toegevoegd: 0 (van 1)"));
}

} // namespace
