// Period lists of the older seniority estimates: merging spans into ordered,
// non-overlapping periods with a summed load, and days per school year.

#include "staff/Ancienperiodes.h"
#include "staff/Opdrachten.h"

#include "comn/Idlist.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

#include <tuple>
#include <vector>

namespace {

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Currency keeps four decimals, so expected amounts are written already rounded: Maanden() further
// down works out 17/31 + 14/28 = 1.04838..., which is compared as C(1.0484).
Currency C(double value)
{
    return Currency::FromDouble(value);
}

// Both dates belong to the span, so a single day has van equal to tot. A negative uren takes load
// away from what the list already holds.
struct Span
{
    QDate van;
    QDate tot;
    double uren;
};

// Only the dates and the load are set here; a test that needs a flag such as NietGepresteerd
// builds its own period. By default a span also fills empty days and records no source. Mind the
// argument order: AddPeriode takes sourceID and source before addWhenEmpty, this helper after it.
void Add(TBasePeriodeList& list, const Span& s, bool addWhenEmpty = true, int sourceID = 0,
         TPersistent* source = nullptr)
{
    TBasePeriode p;
    p.Van = s.van;
    p.Tot = s.tot;
    p.Uren = s.uren;
    list.AddPeriode(p, sourceID, source, addWhenEmpty);
}

// Ordered, non-overlapping, no period without load.
::testing::AssertionResult Invariant(const TBasePeriodeList& list)
{
    for (int i = 0; i < list.Count(); ++i) {
        const TBasePeriode* p = list.GetBasePeriode(i);
        if (p->Van > p->Tot)
            return ::testing::AssertionFailure() << "period " << i << " ends before it starts: "
                                                 << p->AsString().toStdString();
        // A load that adds up to zero must make the period disappear instead of leaving it with
        // Uren 0. Negative loads pass, which the reversed order in TableOfOverlappingSpans needs.
        if (p->Uren == 0.0)
            return ::testing::AssertionFailure() << "period " << i << " without load";
        // Tot is the last day inside the period, so the next one can start on the following day at
        // the earliest. Neighbours with equal loads may stay separate: after the splits in
        // SplitAndSearch, 1-10 and 11-19 November both carry 1.0.
        if (i > 0 && list.GetBasePeriode(i - 1)->Tot >= p->Van)
            return ::testing::AssertionFailure() << "periods " << i - 1 << " and " << i << " overlap or are out of order";
    }
    return ::testing::AssertionSuccess();
}

// The tuples compare loads with plain equality, so this suits sums that are exact in binary, such
// as 0.5 + 0.5 = 1.0. Fractions like 0.1 need a tolerance, as in the table test.
std::vector<std::tuple<QDate, QDate, double>> Periods(const TBasePeriodeList& list)
{
    std::vector<std::tuple<QDate, QDate, double>> result;
    for (int i = 0; i < list.Count(); ++i) {
        const TBasePeriode* p = list.GetBasePeriode(i);
        result.emplace_back(p->Van, p->Tot, p->Uren);
    }
    return result;
}

// The load the list gives a day (0 outside every period).
double LoadOn(const TBasePeriodeList& list, const QDate& day)
{
    // The first period containing the day decides. That is the day's whole load only while periods
    // do not overlap, so Invariant has to hold before this is called.
    for (int i = 0; i < list.Count(); ++i) {
        if (list.GetBasePeriode(i)->ContainsDate(day))
            return list.GetBasePeriode(i)->Uren;
    }
    return 0.0;
}

} // namespace

// --- AddPeriode ------------------------------------------------------------------------

TEST(Ancienperiodes, OverlappingSpansGiveThreePeriods)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 0.5});
    // This span starts inside the first and ends after it. The first is cut at 31 October,
    // November and December come to 0.5 + 0.5 = 1.0, and the rest from 1 January becomes a period
    // because addWhenEmpty defaults to true.
    Add(list, {D(2022, 11, 1), D(2023, 2, 28), 0.5});
    ASSERT_TRUE(Invariant(list));
    const std::vector<std::tuple<QDate, QDate, double>> expected{
        {D(2022, 9, 1), D(2022, 10, 31), 0.5},
        {D(2022, 11, 1), D(2022, 12, 31), 1.0},
        {D(2023, 1, 1), D(2023, 2, 28), 0.5},
    };
    EXPECT_EQ(Periods(list), expected);
}

TEST(Ancienperiodes, WithoutAddWhenEmptyOnlyCoveredPartsChange)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 1.0}, false);
    EXPECT_EQ(list.Count(), 0);

    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 1.0});
    // November and December are covered and go to 1.0 + 0.5 = 1.5. January to March 2023 has no
    // period, so that part is dropped.
    Add(list, {D(2022, 11, 1), D(2023, 3, 31), 0.5}, false);
    ASSERT_TRUE(Invariant(list));
    const std::vector<std::tuple<QDate, QDate, double>> expected{
        {D(2022, 9, 1), D(2022, 10, 31), 1.0},
        {D(2022, 11, 1), D(2022, 12, 31), 1.5},
    };
    EXPECT_EQ(Periods(list), expected);

    // Entirely after the last period: nothing.
    Add(list, {D(2023, 5, 1), D(2023, 6, 30), 0.5}, false);
    EXPECT_EQ(list.Count(), 2);
}

TEST(Ancienperiodes, CancellingLoadRemovesThePeriod)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 0.5});
    // October comes to 0.5 - 0.5 = 0 and is removed, which leaves a gap; the days on either side
    // keep their load.
    Add(list, {D(2022, 10, 1), D(2022, 10, 31), -0.5}, false);
    ASSERT_TRUE(Invariant(list));
    const std::vector<std::tuple<QDate, QDate, double>> expected{
        {D(2022, 9, 1), D(2022, 9, 30), 0.5},
        {D(2022, 11, 1), D(2022, 12, 31), 0.5},
    };
    EXPECT_EQ(Periods(list), expected);
}

TEST(Ancienperiodes, SpanInAGap)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 9, 30), 1.0});
    Add(list, {D(2022, 12, 1), D(2022, 12, 31), 1.0});

    // Without AddWhenEmpty a span wholly in the gap leaves no trace, and one
    // across the gap changes only the periods it covers.
    Add(list, {D(2022, 10, 10), D(2022, 10, 20), -0.5}, false);
    // Each end falls inside a period and cuts it in two: 1.0 stays up to 19 September and from 11
    // December, and the covered days drop to 0.5. If the gap were filled as well, a period of -0.5
    // would appear in October and November.
    Add(list, {D(2022, 9, 20), D(2022, 12, 10), -0.5}, false);
    ASSERT_TRUE(Invariant(list));
    const std::vector<std::tuple<QDate, QDate, double>> covered{
        {D(2022, 9, 1), D(2022, 9, 19), 1.0},
        {D(2022, 9, 20), D(2022, 9, 30), 0.5},
        {D(2022, 12, 1), D(2022, 12, 10), 0.5},
        {D(2022, 12, 11), D(2022, 12, 31), 1.0},
    };
    EXPECT_EQ(Periods(list), covered);

    // With AddWhenEmpty it becomes a period of its own.
    Add(list, {D(2022, 10, 10), D(2022, 10, 20), 0.3});
    ASSERT_TRUE(Invariant(list));
    // Two pieces on each side of the gap plus the new period. It lands between them at index 2, so
    // a period is inserted by date and not appended.
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetBasePeriode(2)->Van, D(2022, 10, 10));
    EXPECT_EQ(list.GetBasePeriode(2)->Tot, D(2022, 10, 20));
    EXPECT_DOUBLE_EQ(list.GetBasePeriode(2)->Uren, 0.3);
}

// Every day's load equals the sum of the loads of the spans that cover it,
// whatever the order of the spans, and the list stays ordered after each add.
TEST(Ancienperiodes, TableOfOverlappingSpans)
{
    // One day followed by hand: 1 February 2021 is covered by 0.5, 0.25, 0.05, 0.3 and -0.5, which
    // makes 0.6 once all spans are in, in either order.
    const std::vector<Span> spans{
        {D(2020, 9, 1), D(2021, 6, 30), 0.5},    // a school year
        {D(2021, 1, 15), D(2021, 3, 31), 0.25},  // inside it
        {D(2021, 9, 1), D(2021, 9, 30), 1.0},    // after a gap
        {D(2020, 3, 1), D(2020, 10, 15), 0.1},   // before the first, into it
        {D(2021, 6, 1), D(2021, 8, 20), 0.2},    // ends in the gap between two periods
        {D(2021, 11, 1), D(2021, 11, 30), 0.4},  // after the last
        {D(2020, 1, 1), D(2022, 1, 31), 0.05},   // over everything and every gap
        {D(2021, 2, 1), D(2021, 2, 1), 0.3},     // a single day
        {D(2020, 9, 1), D(2021, 6, 30), -0.5},   // takes the first span back
        {D(2021, 3, 31), D(2021, 4, 1), 0.15},   // across the end of a piece
    };
    // The second pass adds the table backwards. The -0.5 then arrives before the 0.5 it cancels,
    // so the list has to carry negative loads for a while.
    for (size_t order = 0; order < 2; ++order) {
        TPeriodeList list;
        std::vector<Span> added;
        for (size_t k = 0; k < spans.size(); ++k) {
            // In the second pass k = 0 picks the last row, so the number in a failure message is
            // the position in the order of adding, not the row of the table.
            const Span& s = spans[order == 0 ? k : spans.size() - 1 - k];
            Add(list, s);
            added.push_back(s);
            ASSERT_TRUE(Invariant(list)) << "after span " << k << " in order " << order;
            // The window opens two days before the earliest span and closes two days after the
            // latest, so days outside every period are checked too and must give 0.
            for (QDate day = D(2019, 12, 30); day <= D(2022, 2, 2); day = day.addDays(1)) {
                double expected = 0.0;
                for (const Span& a : added) {
                    if (a.van <= day && day <= a.tot)
                        expected += a.uren;
                }
                // Fractions such as 0.1 and 0.05 have no exact binary form and their sums depend
                // on the order of adding, hence the tolerance.
                ASSERT_NEAR(LoadOn(list, day), expected, 1e-9)
                    << "day " << day.toString(Qt::ISODate).toStdString() << " after span " << k;
            }
        }
    }
}

TEST(Ancienperiodes, SpanEndingBeforeItStartsChangesNothing)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 0.5});
    try {
        // Both days lie inside the existing period. A cut made before the dates are compared would
        // push Count() above 1, so the error has to come before any change.
        Add(list, {D(2022, 11, 1), D(2022, 10, 1), 0.5});
        FAIL() << "no error";
    } catch (const EPeriodeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout bij toevoegen records"));
    }
    EXPECT_EQ(list.Count(), 1);
}

TEST(Ancienperiodes, IdListsRecordTheSources)
{
    TPeriodeList list;
    list.SetUseIDlist(true);
    // These are local variables whose addresses go into the list as sources, so the list must not
    // delete them.
    Opdrachten::TOpdracht a;
    Opdrachten::TOpdracht b;
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 0.5}, true, 4, &a);
    Add(list, {D(2022, 11, 1), D(2023, 1, 31), 0.5}, true, 8, &b);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetBasePeriode(0)->IDList()->GetAsString(), QStringLiteral("4"));
    // The piece cut off keeps the ids of the period it came from.
    EXPECT_EQ(list.GetBasePeriode(1)->IDList()->GetAsString(), QStringLiteral("4,8"));
    // Objects run parallel to the ids: index 1 belongs to id 8 and gives back the very address
    // that was passed in.
    EXPECT_EQ(list.GetBasePeriode(1)->IDList()->GetObject(1), &b);
    EXPECT_EQ(list.GetBasePeriode(2)->IDList()->GetAsString(), QStringLiteral("8"));

    // A source id of 0 is not recorded.
    Add(list, {D(2022, 9, 1), D(2022, 9, 30), 0.1}, true, 0, nullptr);
    // The last span cut this period at 30 September and raised it to 0.6; id 4 survives the cut
    // and no 0 joins it.
    EXPECT_EQ(list.GetBasePeriode(0)->IDList()->GetAsString(), QStringLiteral("4"));
}

// A piece cut from a period keeps what covers it: an interruption without
// hours over October and November stays "not worked" in November when a
// later span cuts November off.
TEST(Ancienperiodes, SplitPieceKeepsFlagsAndFactor)
{
    TPeriodeList list;
    list.SetUseFactor(1.2);
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 1.0});
    // No Uren is set, so the interruption brings only its flag. It still cuts the period at 30
    // September and 30 November, although the load is 1.0 on both sides of each cut.
    TBasePeriode onderbreking;
    onderbreking.Van = D(2022, 10, 1);
    onderbreking.Tot = D(2022, 11, 30);
    onderbreking.NietGepresteerd = true;
    list.AddPeriode(onderbreking, 0, nullptr, false);
    Add(list, {D(2022, 11, 1), D(2022, 12, 31), -0.2}, false);
    ASSERT_TRUE(Invariant(list));
    // One period each for September, October, November and December; the flag sits on the middle
    // two.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_FALSE(list.GetPeriode(0)->NietGepresteerd);
    EXPECT_TRUE(list.GetPeriode(1)->NietGepresteerd);
    EXPECT_EQ(list.GetPeriode(2)->Van, D(2022, 11, 1));
    EXPECT_TRUE(list.GetPeriode(2)->NietGepresteerd);
    // 1.0 from the first span, nothing from the interruption and -0.2 from the last span.
    EXPECT_DOUBLE_EQ(list.GetPeriode(2)->Uren, 0.8);
    EXPECT_FALSE(list.GetPeriode(3)->NietGepresteerd);
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_DOUBLE_EQ(list.GetPeriode(i)->Factor, 1.2);
}

TEST(Ancienperiodes, SplitAndSearch)
{
    TPeriodeList list;
    Add(list, {D(2022, 9, 1), D(2022, 9, 30), 1.0});
    Add(list, {D(2022, 11, 1), D(2022, 11, 30), 1.0});
    Add(list, {D(2023, 1, 1), D(2023, 1, 31), 1.0});

    // The answer is the first period that has not ended before the date. 30 November is the last
    // day of period 1 and still gives 1, a date in a gap gives the period after it, and a date
    // past everything gives -1.
    EXPECT_EQ(list.PeriodeAfterDate(D(2022, 8, 1)), 0);
    EXPECT_EQ(list.PeriodeAfterDate(D(2022, 10, 5)), 1);
    EXPECT_EQ(list.PeriodeAfterDate(D(2022, 11, 30)), 1);
    EXPECT_EQ(list.PeriodeAfterDate(D(2023, 2, 1)), -1);
    // 0 and 2 are the first and last index of this list. In a gap this search looks the other way:
    // 5 October gives 0, where PeriodeAfterDate gives 1.
    EXPECT_EQ(list.FindPeriodeBeforeDate(D(2022, 8, 31), 0, 2), -1);
    EXPECT_EQ(list.FindPeriodeBeforeDate(D(2022, 10, 5), 0, 2), 0);
    EXPECT_EQ(list.FindPeriodeBeforeDate(D(2023, 5, 1), 0, 2), 2);

    // With true the given day closes the first piece: 1-10 and 11-30 November. The index returned
    // is that of the piece holding the day, so it stays 1.
    EXPECT_EQ(list.SplitPeriode(1, D(2022, 11, 10), true), 1);
    EXPECT_EQ(list.GetBasePeriode(1)->Tot, D(2022, 11, 10));
    EXPECT_EQ(list.GetBasePeriode(2)->Van, D(2022, 11, 11));
    // With false the day opens the second piece: 11-19 and 20-30 November, and the result is 3.
    // Index 2 exists as the rest of November only because of the split before it, so the order of
    // these calls matters.
    EXPECT_EQ(list.SplitPeriode(2, D(2022, 11, 20), false), 3);
    EXPECT_EQ(list.GetBasePeriode(2)->Tot, D(2022, 11, 19));
    EXPECT_EQ(list.GetBasePeriode(3)->Van, D(2022, 11, 20));
    EXPECT_TRUE(Invariant(list));

    TPensioenPeriodeList leeg;
    EXPECT_EQ(leeg.PeriodeAfterDate(D(2022, 1, 1)), -1);
    list.ClearPeriodes();
    EXPECT_EQ(list.Count(), 0);
}

// --- pension lists ------------------------------------------------------------------------

TEST(Ancienperiodes, PensionListNotesWhatItsSourcesMean)
{
    TPensioenPeriodeList list;
    list.SetUseIDlist(true);
    Opdrachten::TOpdracht tijdelijk;
    tijdelijk.ATO = 1;
    Opdrachten::TOpdracht vast;
    vast.ATO = 4;
    Add(list, {D(2022, 9, 1), D(2022, 10, 31), 0.5}, true, 4, &tijdelijk);
    Add(list, {D(2022, 11, 1), D(2022, 12, 31), 0.5}, true, 8, &vast);
    // SetUseFactor is not called here: the factor follows from the ATO of the source, 1.2 for 1
    // and 1.0 for 4.
    EXPECT_DOUBLE_EQ(list.GetPeriode(0)->Factor, 1.2);
    EXPECT_DOUBLE_EQ(list.GetPeriode(1)->Factor, 1.0);

    // An interruption with a load: -0.25 lowers September from 0.5 to 0.25, and the amount taken
    // off is kept as a positive number in UrenDO. October, cut from the same period, stays at 0.
    TDienstOnderbreking deel;
    deel.OPID = 1;
    Add(list, {D(2022, 9, 1), D(2022, 9, 30), -0.25}, false, 5, &deel);
    // OPID keeps its default and the span takes no load off. It still cuts December from November,
    // and only December is marked VolledigeDo.
    TDienstOnderbreking alles;
    Add(list, {D(2022, 12, 1), D(2022, 12, 31), 0.0}, false, 9, &alles);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_DOUBLE_EQ(list.GetPeriode(0)->UrenDO, 0.25);
    EXPECT_DOUBLE_EQ(list.GetPeriode(0)->Uren, 0.25);
    EXPECT_FALSE(list.GetPeriode(0)->VolledigeDo);
    EXPECT_DOUBLE_EQ(list.GetPeriode(1)->UrenDO, 0.0);
    EXPECT_TRUE(list.GetPeriode(3)->VolledigeDo);
    EXPECT_FALSE(list.GetPeriode(2)->VolledigeDo);

    // Militie travels on the period itself, with source id 0 and no object, unlike the fields
    // above that follow from a source.
    TPensioenPeriode militie;
    militie.Van = D(2023, 1, 1);
    militie.Tot = D(2023, 1, 31);
    militie.Uren = 1.0;
    militie.Militie = true;
    list.AddPeriode(militie, 0, nullptr, true);
    EXPECT_TRUE(list.GetPeriode(4)->Militie);
}

// --- day counts -------------------------------------------------------------------------------

TEST(Ancienperiodes, DaysInYear)
{
    // Year 2022 is the school year starting on 1 September 2022. The ten months up to 30 June hold
    // 303 days, and with factor 1.2 that makes 363.6.
    TPeriode p;
    p.Van = D(2022, 9, 1);
    p.Tot = D(2023, 6, 30);
    p.Factor = 1.2;
    struct Case
    {
        double uren;
        Currency days;
    };
    // A load below one half halves the days: 0.4 gives 363.6 / 2 = 181.8, while exactly 0.5
    // already gives the full 363.6. RealDaysInYear applies neither load nor factor.
    for (const Case& c : {Case{0.4, C(181.8)}, Case{0.5, C(363.6)}, Case{1.0, C(363.6)}}) {
        p.Uren = c.uren;
        EXPECT_EQ(p.RealDaysInYear(2022, false), 303);
        EXPECT_EQ(p.DaysInYear(2022), c.days) << c.uren;
        EXPECT_EQ(p.FullDaysInYear(2022), c.days) << c.uren;
    }
    EXPECT_EQ(p.DaysInYear(2021), Currency());
    // Six months of the period fall in calendar year 2023, but school year 2023 starts after its
    // end.
    EXPECT_EQ(p.DaysInYear(2023), Currency());

    // Interruption days come off the days worked only; a period not worked
    // counts in full days only.
    p.DagenDO = 10;
    // The ten days come off after the factor: 363.6 - 10 = 353.6. Taking them off first would give
    // 293 x 1.2 = 351.6.
    EXPECT_EQ(p.DaysInYear(2022), C(353.6));
    EXPECT_EQ(p.FullDaysInYear(2022), C(363.6));
    p.NietGepresteerd = true;
    EXPECT_EQ(p.DaysInYear(2022), Currency());
    EXPECT_EQ(p.FullDaysInYear(2022), C(363.6));

    // July and August lie after 30 June and before the next 1 September, so DaysInYear finds
    // nothing for this period in 2022 or 2023, in spite of its full load.
    TPeriode zomer;
    zomer.Van = D(2023, 7, 1);
    zomer.Tot = D(2023, 8, 31);
    zomer.Uren = 1.0;
    EXPECT_EQ(zomer.DaysInYear(2022), Currency());
    EXPECT_EQ(zomer.FullDaysInYear(2022), Currency());
    EXPECT_EQ(zomer.DaysInYear(2023), Currency());
}

TEST(Ancienperiodes, MaandenAndTexts)
{
    TPeriode p;
    p.Van = D(2022, 9, 1);
    p.Tot = D(2023, 8, 31);
    EXPECT_EQ(p.Maanden(), Currency(12));
    p.Van = D(2021, 1, 15);
    p.Tot = D(2021, 2, 14);
    // Each month counts for the share of its own days: 17 of 31 in January plus 14 of 28 in
    // February.
    EXPECT_EQ(p.Maanden(), C(1.0484));
    EXPECT_TRUE(p.ContainsDate(D(2021, 1, 15)));
    EXPECT_TRUE(p.ContainsDate(D(2021, 2, 14)));
    EXPECT_FALSE(p.ContainsDate(D(2021, 2, 15)));

    TBasePeriode b;
    b.Van = D(2022, 9, 1);
    b.Tot = D(2022, 12, 31);
    b.Uren = 0.5;
    EXPECT_EQ(b.AsString(), QStringLiteral("[2022-09-01 - 2022-12-31] Uren : 0,50 (Ponderatie 5000/10000)"));

    TPeriodeList list;
    list.SetUseFactor(1.2);
    Add(list, {D(2022, 9, 1), D(2022, 12, 31), 0.5});
    Add(list, {D(2023, 1, 1), D(2023, 1, 31), 0.75});
    list.GetPeriode(1)->DagenDO = 3;
    QStringList lines;
    Ancienperiodes::DumpPeriodes(list, lines);
    EXPECT_EQ(lines, QStringList({
                         QStringLiteral("00 : [2022-09-01 - 2022-12-31] Uren : 0,50 (Ponderatie 5000/10000)"
                                        "Factor : 1,20 Dagen DO : 0"),
                         QStringLiteral("01 : [2023-01-01 - 2023-01-31] Uren : 0,75 (Ponderatie 7500/10000)"
                                        "Factor : 1,20 Dagen DO : 3"),
                     }));
}

// --- collections ------------------------------------------------------------------------------

TEST(Ancienperiodes, CollectionKeys)
{
    TPeriodeCollection pc;
    // The settings come before the first Ensure call; the list made there takes them over, as the
    // checks on UseIDlist and UseFactor show.
    pc.SetUseIDList(true);
    pc.SetUseFactor(1.5);
    TBasePeriodeList* met2 = pc.EnsureListWithID2(7, 3, QStringLiteral("x"));
    // This search goes by ID alone: the list with ID2 3 is found, the different code is ignored
    // and nothing is added.
    EXPECT_EQ(pc.EnsureListWithID(7, QStringLiteral("y")), met2);
    EXPECT_EQ(pc.Count(), 1);
    EXPECT_TRUE(met2->UseIDlist());
    ASSERT_NE(dynamic_cast<TPeriodeList*>(met2), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<TPeriodeList*>(met2)->UseFactor(), 1.5);

    // Another ID2 makes a second list with the same ID and code. Lookups by ID or by code alone
    // then give the later one, at index 1, while IndexOfID2 still finds the first. The pair is
    // ordered: (3, 7) finds nothing.
    TBasePeriodeList* ander = pc.EnsureListWithID2(7, 4, QStringLiteral("x"));
    EXPECT_NE(ander, met2);
    EXPECT_EQ(pc.IndexOfID(7), 1);
    EXPECT_EQ(pc.IndexOfCode(QStringLiteral("x")), 1);
    EXPECT_EQ(pc.IndexOfID2(7, 3), 0);
    EXPECT_EQ(pc.IndexOfID2(3, 7), -1);
    EXPECT_EQ(pc.FindItemWithCode(QStringLiteral("x"))->ID2(), 4);
    EXPECT_EQ(pc.GetPeriodeList(0), met2);

    try {
        // The Find calls throw where the Ensure calls would create, so Count() is still 2
        // afterwards.
        pc.FindItemWithID(12);
        FAIL() << "no error";
    } catch (const EPeriodeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No periode list with ID 12"));
    }
    try {
        pc.FindItemWithCode(QStringLiteral("55"));
        FAIL() << "no error";
    } catch (const EPeriodeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No periode list with code 55"));
    }
    EXPECT_EQ(pc.Count(), 2);

    TPeriodeCollection pensioen;
    // The factory has to be in place before the list is made; otherwise the collection makes a
    // TPeriodeList, as it did above.
    pensioen.SetPeriodeListClass([] { return std::make_unique<TPensioenPeriodeList>(); });
    EXPECT_NE(dynamic_cast<TPensioenPeriodeList*>(pensioen.EnsureListWithID(55, QStringLiteral("55"))), nullptr);
}

// --- year days -------------------------------------------------------------------------------------

TEST(Ancienperiodes, YearDaysFromPeriods)
{
    TPeriodeList list;
    Add(list, {D(2021, 9, 1), D(2022, 6, 30), 1.0});   // 303 days in 2021
    Add(list, {D(2022, 9, 1), D(2023, 3, 31), 0.25});  // 212 days, halved
    TBasePeriode nietGewerkt;
    nietGewerkt.Van = D(2023, 3, 1);
    nietGewerkt.Tot = D(2023, 3, 31);
    nietGewerkt.NietGepresteerd = true;
    // This cuts March 2023 off and flags it. Both pieces belong to school year 2022 and are summed
    // into one entry, so Count() is 2 and not 3.
    list.AddPeriode(nietGewerkt, 0, nullptr, false);

    TYearDaysList days;
    days.LoadFromPeriode(list);
    ASSERT_EQ(days.Count(), 2);
    EXPECT_EQ(days.GetYearDays(0)->Year, 2021);
    EXPECT_EQ(days.GetYearDays(0)->Days, Currency(303));
    EXPECT_EQ(days.GetYearDays(1)->Year, 2022);
    EXPECT_EQ(days.GetYearDays(1)->FullDays, C(106));
    // March has 31 days, halved to 15.5, so 106 - 15.5 = 90.5 days are worked while FullDays keeps
    // March. The totals follow: 303 + 90.5 = 393.5 and 303 + 106 = 409.
    EXPECT_EQ(days.GetYearDays(1)->Days, C(90.5));
    EXPECT_EQ(days.TotalDays(), C(393.5));
    EXPECT_EQ(days.TotalFullDays(), C(409));
    EXPECT_EQ(days.GetYearDays(1)->AsString(), QStringLiteral("2022 : 106 totaal, 90,5 effectief"));
    EXPECT_EQ(days.IndexOfYear(2022), 1);
    EXPECT_EQ(days.IndexOfYear(2020), -1);
    EXPECT_FALSE(days.Have3years());
    EXPECT_FALSE(days.Have720Days());

    days.Multiply(2.0);
    EXPECT_EQ(days.TotalDays(), C(787));
    EXPECT_TRUE(days.Have720Days());
    // The cap works per year and on Days alone: 606 becomes 300, 181 is below it and stays, and
    // FullDays remains 606.
    days.LimitDays(300);
    EXPECT_EQ(days.GetYearDays(0)->Days, Currency(300));
    EXPECT_EQ(days.GetYearDays(0)->FullDays, Currency(606));
    EXPECT_EQ(days.GetYearDays(1)->Days, C(181));

    // A year added without any days is enough to reach three.
    days.Add(2023);
    EXPECT_TRUE(days.Have3years());
}

TEST(Ancienperiodes, YearDaysCollection)
{
    TPeriodeCollection pc;
    Add(*pc.EnsureListWithID2(4, 9, QStringLiteral("4")), {D(2021, 9, 1), D(2022, 6, 30), 1.0});
    Add(*pc.EnsureListWithID(7, QStringLiteral("7")), {D(2022, 9, 1), D(2022, 9, 30), 1.0});

    TYearDaysCollection yc;
    // Loading replaces the contents, so this entry is gone afterwards; the new entries take over
    // the ids and codes of the period lists.
    yc.EnsureListWithID(99, QStringLiteral("oud"));
    yc.LoadFromPeriodeCollection(pc);
    ASSERT_EQ(yc.Count(), 2);
    EXPECT_EQ(yc.IndexOfID(99), -1);
    EXPECT_EQ(yc.FindItemWithID(4)->ID2(), 9);
    EXPECT_EQ(yc.FindItemWithCode(QStringLiteral("7"))->List()->TotalDays(), Currency(30));
    EXPECT_EQ(yc.EnsureListWithID(4, QString()), yc.GetYearDaysList(0));
    EXPECT_EQ(yc.IndexOfID2(4, 9), 0);

    // 303 x 0.5 = 151.5, which the cap of 100 below then cuts.
    yc.Multiply(0.5);
    EXPECT_EQ(yc.GetYearDaysList(0)->TotalDays(), C(151.5));
    yc.LimitDays(100);
    EXPECT_EQ(yc.GetYearDaysList(0)->TotalDays(), Currency(100));
    EXPECT_THROW(yc.FindItemWithCode(QStringLiteral("8")), EPeriodeError);

    TPeriodeCollection pensioen;
    pensioen.SetPeriodeListClass([] { return std::make_unique<TPensioenPeriodeList>(); });
    pensioen.EnsureListWithID(55, QStringLiteral("55"));
    try {
        // A pension list cannot be read as the expected list type. The two earlier entries are
        // still there after the error, so the old contents must not be cleared before the cast has
        // succeeded.
        yc.LoadFromPeriodeCollection(pensioen);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid class typecast"));
    }
    EXPECT_EQ(yc.Count(), 2);
}
