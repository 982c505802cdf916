/*
 * Tests for dated periods, the lists that hold them, the ordered set of cut dates and the timeline
 * built from these. The usual path is to fill a source list, collect its boundary dates, add or
 * clip dates, make one timeline period between each two neighbouring dates, and then link the
 * sources to those periods. Dates have to be complete before the periods are made, and linking
 * comes last because making periods replaces the old ones. Links are plain pointers without
 * ownership, so many tests also check lifetimes: who frees a period, and that a freed one vanishes
 * from its holders.
 */
#include <gtest/gtest.h>

#include "comn/Qumoperiodes.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>
#include <vector>

namespace {

// Takes day, month, year, the reverse of QDate, so dates read as in the expected strings. An
// impossible day gives an invalid QDate, which one test uses on purpose with 29 February 2021.
QDate D(int day, int month, int year)
{
    return QDate(year, month, day);
}

// --- test-only period classes --------------------------------------------------

// Counts its destructions, to prove who frees what.
class TTelPeriode : public TQumoPeriode
{
public:
    // Shared by all objects of the class and across tests, so a test that counts must set it to 0
    // first.
    static int Destroyed;
    ~TTelPeriode() override { ++Destroyed; }
};
int TTelPeriode::Destroyed = 0;

// An interruption with the fields the effective-days budget looks at.
class TTestDO : public TQumoPeriode
{
public:
    // SetEffectiefInDO reads both fields: an interruption qualifies when Code is 3 and
    // InMutualiteit is false.
    int Code = 0;
    bool InMutualiteit = false;
};

// A seniority period with its own flag, copied by Assign as a real one would.
class TTestAncien : public TQumoPeriode
{
public:
    bool EffInDO = false;
    double Factor = 1.0;

    // The base call copies ID, dates and links. The cast lets a source of another class through:
    // the own fields then keep their values. The budget test expects Factor to survive a cut, so a
    // new field that must do the same belongs in this block.
    void Assign(const TQumoPeriode& source) override
    {
        TQumoPeriode::Assign(source);
        if (const auto* ancien = dynamic_cast<const TTestAncien*>(&source)) {
            EffInDO = ancien->EffInDO;
            Factor = ancien->Factor;
        }
    }
    QString GetAsstring() const override { return QStringLiteral("ancien ") + TQumoPeriode::GetAsstring(); }
};

// Adds nothing to its base. It exists as a type apart from TTestAncien, so that a checked access
// can fail on the one and succeed on the other.
class TTestJaar : public TQumoPeriode
{
};

// --- helpers -------------------------------------------------------------------

struct Span
{
    // Both days belong to the span. Rows may hold an End before Start or an invalid date to
    // describe a period without days.
    QDate Start;
    QDate End;
    int ID;
};

// "dd/mm/yyyy-dd/mm/yyyy" per period, for readable comparisons.
QStringList SpansOf(const TQumoPeriodeList& list)
{
    QStringList result;
    for (const TQumoPeriode* p : list.GetPeriodes())
        result << p->GetStart().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('-')
                      + p->GetEnd().toString(QStringLiteral("dd/MM/yyyy"));
    return result;
}

// Keeps the order of the links, so comparing with an expected list checks the linking order as
// well as the set.
QList<int> ItemIDs(const TQumoPeriode& periode)
{
    QList<int> ids;
    for (const TQumoPeriode* item : periode.GetItems())
        ids << item->GetID();
    return ids;
}

QStringList DatesOf(const TQumoDatumList& dates)
{
    QStringList result;
    for (const QDate& d : dates.GetDates())
        result << d.toString(QStringLiteral("dd/MM/yyyy"));
    return result;
}

// The list makes the periods itself, so it has to own them: a list that does not own throws on
// this form of AddPeriode. The order of the spans becomes the order of the list.
void Fill(TQumoPeriodeList& list, const std::vector<Span>& spans)
{
    for (const Span& s : spans)
        list.AddPeriode(s.Start, s.End, s.ID);
}

// The guarantees the seniority computations build on: the timeline runs
// without gap or overlap, and every source either covers a timeline period
// entirely (and is linked to it) or shares no day with it (and is not).
void ExpectTimelineInvariants(const TQumoTimeLineList& timeline, const TQumoPeriodeList& sources)
{
    for (int i = 0; i < timeline.GetCount(); ++i) {
        const TQumoPeriode* p = timeline.GetPeriode(i);
        // A failed ASSERT leaves this helper and not the calling test. Callers that loop have to
        // look at HasFailure themselves.
        ASSERT_TRUE(p->IsValidSpan()) << qPrintable(p->GetAsstring());
        if (i > 0) {
            // End is the last day included, so the next period has to start exactly one day later.
            // An earlier start would be an overlap, a later one a gap.
            EXPECT_EQ(timeline.GetPeriode(i - 1)->GetEnd().addDays(1), p->GetStart()) << "gap or overlap at " << i;
        }
        for (TQumoPeriode* s : sources.GetPeriodes()) {
            // A source without a valid span covers nothing, whatever its dates are, and must
            // therefore not be linked.
            const bool covers = s->IsValidSpan() && s->GetStart() <= p->GetStart() && p->GetEnd() <= s->GetEnd();
            // A source that overlaps without covering would begin or end in the middle of the
            // period, which means a boundary date was missing when the timeline was cut.
            EXPECT_TRUE(covers || !s->Overlaps(*p))
                << qPrintable(s->GetAsstring()) << " cuts through " << qPrintable(p->GetAsstring());
            // Checks both directions at once: a covering source that was not linked fails, and so
            // does a link to a source that does not cover.
            EXPECT_EQ(covers, p->HasItem(s)) << qPrintable(s->GetAsstring()) << " in " << qPrintable(p->GetAsstring());
        }
    }
}

} // namespace

// --- TQumoPeriode --------------------------------------------------------------

TEST(QumoperiodesTest, DayCountAndOverlapOfWholeDays)
{
    // Both end days count. From 1 September 2022 there are 122 days to the end of the year and 181
    // more up to 30 June 2023, together 303. An invalid date on either side gives 0, as does a
    // reversed span.
    struct Case
    {
        QDate Start, End;
        int Days;
    } cases[] = {
        {D(1, 9, 2022), D(30, 6, 2023), 303},
        {D(1, 2, 2024), D(29, 2, 2024), 29}, // leap year
        {D(5, 3, 2021), D(5, 3, 2021), 1},
        {D(6, 3, 2021), D(5, 3, 2021), 0}, // ends before it starts
        {QDate(), D(5, 3, 2021), 0},
        {D(5, 3, 2021), QDate(), 0},
    };
    for (const Case& c : cases) {
        TQumoPeriode p(c.Start, c.End, 1);
        EXPECT_EQ(c.Days, p.GetDayCount()) << qPrintable(p.GetAsstring());
    }

    TQumoPeriode a(D(1, 9, 2020), D(31, 10, 2020), 1);
    // 31 October is the last day of the first period, so sharing that single day is already an
    // overlap. The adjacent period starts one day later and shares none.
    TQumoPeriode touching(D(31, 10, 2020), D(5, 11, 2020), 2);
    TQumoPeriode adjacent(D(1, 11, 2020), D(5, 11, 2020), 3);
    TQumoPeriode reversed(D(1, 12, 2020), D(1, 8, 2020), 4);
    EXPECT_TRUE(a.Overlaps(touching));
    EXPECT_TRUE(touching.Overlaps(a));
    EXPECT_FALSE(a.Overlaps(adjacent));
    EXPECT_FALSE(a.Overlaps(reversed)); // covers no day
    EXPECT_TRUE(a.ContainsDate(D(31, 10, 2020)));
    EXPECT_FALSE(a.ContainsDate(D(1, 11, 2020)));
}

TEST(QumoperiodesTest, AsstringShowsIdAndDatesEndingInBracket)
{
    TQumoPeriode p(D(1, 9, 2020), D(30, 6, 2021), 12);
    EXPECT_EQ(QStringLiteral("[id 12: 01/09/2020 - 30/06/2021]"), p.GetAsstring());
    // An invalid end date prints as nothing between the dash and the bracket.
    TQumoPeriode open(D(1, 9, 2020), QDate(), -1);
    EXPECT_EQ(QStringLiteral("[id -1: 01/09/2020 - ]"), open.GetAsstring());
}

TEST(QumoperiodesTest, ItemsAreLinkedOnceAndInOrder)
{
    TQumoPeriode holder(D(1, 1, 2021), D(31, 1, 2021), 1);
    // Declared after the holder, so both are destroyed before it. At the end a is still linked,
    // and its destruction has to remove it from the living holder.
    TQumoPeriode a, b;
    a.SetID(10);
    b.SetID(20);

    EXPECT_TRUE(holder.AddItem(&b));
    EXPECT_TRUE(holder.AddItem(&a));
    // A duplicate, a null pointer and the holder itself are refused with false and leave the links
    // as they were. A wrong index in GetItem throws instead.
    EXPECT_FALSE(holder.AddItem(&a));
    EXPECT_FALSE(holder.AddItem(nullptr));
    EXPECT_FALSE(holder.AddItem(&holder));
    EXPECT_EQ((QList<int>{20, 10}), ItemIDs(holder));
    EXPECT_EQ(&a, holder.GetItem(1));
    EXPECT_THROW(holder.GetItem(2), EQumoError);
    EXPECT_THROW(holder.GetItem(-1), EQumoError);

    EXPECT_TRUE(holder.RemoveItem(&b));
    EXPECT_FALSE(holder.RemoveItem(&b));
    EXPECT_FALSE(holder.HasItem(&b));
    EXPECT_EQ((QList<int>{10}), ItemIDs(holder));
}

TEST(QumoperiodesTest, DestroyingEitherSideOfALinkLeavesNoDanglingPointer)
{
    // The item dies first: the holder forgets it.
    auto holder = std::make_unique<TQumoPeriode>();
    auto item = std::make_unique<TQumoPeriode>();
    auto other = std::make_unique<TQumoPeriode>();
    // Neither call passes ownership: the three unique_ptrs go on deciding who dies when.
    holder->AddItem(item.get());
    holder->AddItem(other.get());
    item.reset();
    EXPECT_EQ(1, holder->GetItemCount());
    EXPECT_EQ(other.get(), holder->GetItem(0));

    // The holder dies first: the item's later death touches nothing freed
    // (the sanitizer or valgrind run of this test proves it).
    other->AddItem(holder.get()); // a link in both directions
    // This death has two sides to tidy: the holder has to vanish from the items of the other
    // period, and the other period must forget that the holder linked it.
    holder.reset();
    EXPECT_EQ(0, other->GetItemCount());
    other.reset();
}

TEST(QumoperiodesTest, AssignCopiesIdDatesAndLinksReplacingOwnLinks)
{
    // These outlive source and copy, which are declared later and so die first, while they still
    // hold links.
    TQumoPeriode x, y, z;
    TTestAncien source;
    source.SetID(7);
    source.SetStart(D(1, 9, 2020));
    source.SetEnd(D(31, 12, 2020));
    source.EffInDO = true;
    source.AddItem(&x);
    source.AddItem(&y);

    TTestAncien copy;
    // This link is there to be lost: Assign replaces links and does not add to them, so z must be
    // missing afterwards.
    copy.AddItem(&z);
    copy.Assign(source);
    EXPECT_EQ(7, copy.GetID());
    EXPECT_EQ(D(1, 9, 2020), copy.GetStart());
    EXPECT_EQ(D(31, 12, 2020), copy.GetEnd());
    EXPECT_TRUE(copy.EffInDO);
    EXPECT_EQ((QList<TQumoPeriode*>{&x, &y}), copy.GetItems());
    EXPECT_TRUE(source.HasItem(&x)); // the source keeps its links

    // Assigning to itself must keep both links. An Assign that emptied its own links before
    // reading those of the source would end with 0.
    copy.Assign(copy);
    EXPECT_EQ(2, copy.GetItemCount());
}

// --- TQumoPeriodeList ----------------------------------------------------------

TEST(QumoperiodesTest, ListCreatesPeriodsOfItsClass)
{
    TQumoPeriodeList list = TQumoPeriodeList::Of<TTestAncien>();
    TQumoPeriode* p = list.AddPeriode(D(1, 9, 2020), D(30, 6, 2021), 5);
    ASSERT_NE(nullptr, dynamic_cast<TTestAncien*>(p));
    EXPECT_EQ(5, p->GetID());
    EXPECT_EQ(p, list.PeriodeAs<TTestAncien>(0));
    // A period of another class makes PeriodeAs throw rather than return null, so its callers can
    // use the result without a check.
    EXPECT_THROW(list.PeriodeAs<TTestJaar>(0), EQumoError);
    EXPECT_THROW(list.GetPeriode(1), EQumoError);

    // Any class may be added by hand: a group of assignments also holds
    // their interruptions.
    list.AddPeriode(new TTestDO);
    EXPECT_NE(nullptr, dynamic_cast<TTestDO*>(list.GetPeriode(1)));

    TQumoPeriodeList plain;
    // Comparing typeid demands the exact class of the object. A dynamic_cast to TQumoPeriode would
    // also accept a derived one.
    EXPECT_EQ(typeid(TQumoPeriode), typeid(*plain.AddPeriode(QDate(), QDate(), 0)));
}

TEST(QumoperiodesTest, FindPeriodeForIDGivesTheFirstMatch)
{
    TQumoPeriodeList list;
    Fill(list, {{D(1, 1, 2021), D(31, 1, 2021), 3}, {D(1, 2, 2021), D(28, 2, 2021), 4},
                {D(1, 3, 2021), D(31, 3, 2021), 3}});
    // ID 3 occurs twice and the earlier entry in the list wins. An unknown ID gives null, not an
    // exception, so callers have to check the result.
    EXPECT_EQ(list.GetPeriode(0), list.FindPeriodeForID(3));
    EXPECT_EQ(list.GetPeriode(1), list.FindPeriodeForID(4));
    EXPECT_EQ(nullptr, list.FindPeriodeForID(99));
}

TEST(QumoperiodesTest, OwningListFreesWhatItDeletesOrClears)
{
    TTelPeriode::Destroyed = 0;
    {
        // The inner block ends the life of the list before the last count, so that its destructor
        // can be measured too.
        TQumoPeriodeList list = TQumoPeriodeList::Of<TTelPeriode>();
        for (int i = 0; i < 5; ++i)
            list.AddPeriode(D(1, 1, 2021).addDays(i), D(1, 1, 2021).addDays(i), i);

        // Removes the entry and frees the period: one destruction, four of five left. Index 4,
        // valid a moment ago, is now one past the end.
        list.DeletePeriode(1);
        EXPECT_EQ(1, TTelPeriode::Destroyed);
        EXPECT_EQ(4, list.GetCount());
        EXPECT_THROW(list.DeletePeriode(4), EQumoError);

        // Taken out: the caller owns it now.
        std::unique_ptr<TQumoPeriode> taken(list.GetPeriode(0));
        // RemovePeriode returns the index the period had, or -1 when it is not in the list, and
        // frees nothing. It must succeed here, since until then both the list and the unique_ptr
        // would free the same period.
        EXPECT_EQ(0, list.RemovePeriode(taken.get()));
        EXPECT_EQ(-1, list.RemovePeriode(taken.get()));
        EXPECT_EQ(1, TTelPeriode::Destroyed);
        taken.reset();
        EXPECT_EQ(2, TTelPeriode::Destroyed);

        // Held twice it would be freed twice.
        EXPECT_THROW(list.AddPeriode(list.GetPeriode(0)), EQumoError);
        EXPECT_THROW(list.AddPeriode(nullptr), EQumoError);

        list.Clear();
        EXPECT_EQ(0, list.GetCount());
        // Two were gone already, the deleted one and the one taken out. Clear frees the remaining
        // three, which makes five.
        EXPECT_EQ(5, TTelPeriode::Destroyed);
        list.AddPeriode(QDate(), QDate(), 9);
    }
    EXPECT_EQ(6, TTelPeriode::Destroyed); // the destructor frees the rest
}

TEST(QumoperiodesTest, ListThatDoesNotOwnNeverFrees)
{
    TTelPeriode::Destroyed = 0;
    // Declared before the group, so the borrowed periods outlive the list that points to them.
    TQumoPeriodeList owner = TQumoPeriodeList::Of<TTelPeriode>();
    Fill(owner, {{D(1, 1, 2021), D(31, 1, 2021), 1}, {D(1, 2, 2021), D(28, 2, 2021), 2}});
    {
        TQumoPeriodeList group = TQumoPeriodeList::Of<TTelPeriode>(false);
        EXPECT_FALSE(group.GetOwnsPeriodes());
        group.AddPeriode(owner.GetPeriode(1));
        group.AddPeriode(owner.GetPeriode(0));
        group.AddPeriode(owner.GetPeriode(0)); // allowed: nothing is freed twice
        // In a list that does not own, this drops the entry and leaves the period alive. The same
        // holds for Clear on the next line.
        group.DeletePeriode(2);
        group.Clear();
        group.AddPeriode(owner.GetPeriode(1));
        // It could not free a period it made itself.
        EXPECT_THROW(group.AddPeriode(D(1, 3, 2021), D(31, 3, 2021), 3), EQumoError);
    }
    // Counted after the group is gone while it still held one period, so its destructor is covered
    // along with DeletePeriode and Clear.
    EXPECT_EQ(0, TTelPeriode::Destroyed);
    EXPECT_EQ(2, owner.GetCount());
}

TEST(QumoperiodesTest, FreeingSourcesUnlinksThemFromATimeline)
{
    // Lives outside the block, so the sources die first and the timeline has to survive with its
    // links removed.
    TQumoTimeLineList timeline;
    {
        TQumoPeriodeList opdrachten;
        Fill(opdrachten, {{D(1, 9, 2020), D(31, 12, 2020), 1}, {D(1, 11, 2020), D(28, 2, 2021), 2}});
        TQumoDatumList datums;
        datums.AddDatumsFrom(opdrachten);
        timeline.MakePeriodesFrom(datums);
        timeline.LinkPeriodesFrom(opdrachten);
        // The cuts are 1 September, 1 November, 1 January and 1 March. November and December, at
        // index 1, are covered by both sources.
        ASSERT_EQ(2, timeline.GetPeriode(1)->GetItemCount());
        opdrachten.DeletePeriode(0);
        EXPECT_EQ((QList<int>{2}), ItemIDs(*timeline.GetPeriode(1)));
    }
    for (const TQumoPeriode* p : timeline.GetPeriodes())
        EXPECT_EQ(0, p->GetItemCount());
}

TEST(QumoperiodesTest, SortOrdersByStartThenEndKeepingTies)
{
    TQumoPeriodeList list;
    Fill(list, {{D(1, 3, 2021), D(31, 3, 2021), 1},
                {D(1, 1, 2021), D(31, 12, 2021), 2},
                {D(1, 1, 2021), D(31, 1, 2021), 3},
                {D(1, 3, 2021), D(31, 3, 2021), 4},
                {D(1, 1, 2021), D(31, 1, 2021), 5}});
    list.Sort();
    QList<int> ids;
    for (const TQumoPeriode* p : list.GetPeriodes())
        ids << p->GetID();
    // IDs 3, 5 and 2 share a start, and 2 comes last because it ends later. 3 and 5 are equal in
    // both dates, as are 1 and 4, so they keep the order in which they were added.
    EXPECT_EQ((QList<int>{3, 5, 2, 1, 4}), ids);
}

// --- TQumoDatumList ------------------------------------------------------------

TEST(QumoperiodesTest, DatumListIsAnOrderedSet)
{
    TQumoDatumList dates;
    EXPECT_TRUE(dates.Add(D(1, 9, 2021)));
    EXPECT_TRUE(dates.Add(D(15, 3, 2020)));
    // Add returns true when the set has grown. A date already present and an invalid date both
    // give false and change nothing.
    EXPECT_FALSE(dates.Add(D(1, 9, 2021)));
    EXPECT_FALSE(dates.Add(QDate()));
    EXPECT_TRUE(dates.Add(D(31, 12, 2020)));
    EXPECT_EQ((QStringList{"15/03/2020", "31/12/2020", "01/09/2021"}), DatesOf(dates));
    EXPECT_EQ(1, dates.IndexOf(D(31, 12, 2020)));
    EXPECT_EQ(-1, dates.IndexOf(D(30, 12, 2020)));
    EXPECT_EQ(D(1, 9, 2021), dates.Get(2));
    EXPECT_THROW(dates.Get(3), EQumoError);
    dates.Delete(0);
    EXPECT_EQ(2, dates.Count());
}

TEST(QumoperiodesTest, AddDatumsFromTakesStartAndDayAfterEnd)
{
    TQumoPeriodeList list;
    Fill(list, {{D(1, 11, 2020), D(28, 2, 2021), 2},
                {D(1, 9, 2020), D(31, 12, 2020), 1},
                {D(31, 12, 2020), D(31, 12, 2020), 3}, // one day
                {D(1, 5, 2021), D(1, 4, 2021), 4},     // no day at all
                {D(1, 6, 2021), QDate(), 5}});
    TQumoDatumList dates;
    dates.AddDatumsFrom(list);
    // Since End is included, the cut falls on the day after it: 31 December gives 1 January.
    // Periods 1 and 3 both yield that date, and it appears once. A period without days or without
    // an end adds nothing, not even its start.
    EXPECT_EQ((QStringList{"01/09/2020", "01/11/2020", "31/12/2020", "01/01/2021", "01/03/2021"}), DatesOf(dates));
}

TEST(QumoperiodesTest, EnsureDateAddsTheDayInEveryYearInsideTheRange)
{
    // The range runs from the first to the last date already in the set. For 15 October 2020 to 1
    // March 2023, 1 September 2020 comes too early and that of 2023 too late, so two dates are
    // added. A year in which the day does not exist is skipped.
    struct Case
    {
        const char* Name;
        QList<QDate> Dates;
        int Month, Day;
        QStringList Expected;
    } cases[] = {
        {"school years", {D(15, 10, 2020), D(1, 3, 2023)}, 9, 1,
         {"15/10/2020", "01/09/2021", "01/09/2022", "01/03/2023"}},
        {"range starts on the date", {D(1, 9, 2020), D(1, 9, 2022)}, 9, 1,
         {"01/09/2020", "01/09/2021", "01/09/2022"}},
        {"nothing outside the range", {D(2, 9, 2020), D(31, 8, 2021)}, 9, 1, {"02/09/2020", "31/08/2021"}},
        {"29 February only in leap years", {D(1, 1, 2023), D(1, 1, 2026)}, 2, 29,
         {"01/01/2023", "29/02/2024", "01/01/2026"}},
        {"one date has no inside", {D(1, 1, 2020)}, 9, 1, {"01/01/2020"}},
        {"no date", {}, 9, 1, {}},
        {"a day no month has", {D(1, 1, 2020), D(1, 1, 2022)}, 13, 1, {"01/01/2020", "01/01/2022"}},
    };
    for (const Case& c : cases) {
        TQumoDatumList dates;
        for (const QDate& d : c.Dates)
            dates.Add(d);
        dates.EnsureDate(c.Month, c.Day);
        EXPECT_EQ(c.Expected, DatesOf(dates)) << c.Name;
    }
}

TEST(QumoperiodesTest, DeleteBeforeAndAfterClipTheTimelineToADayRange)
{
    // Four dates bound three periods. The last date is a closing boundary, so the last day covered
    // is 31 August 2022.
    const QList<QDate> base{D(1, 9, 2020), D(1, 9, 2021), D(1, 1, 2022), D(1, 9, 2022)};
    struct Case
    {
        const char* Name;
        bool Before; // DeleteBefore, else DeleteAfter
        QDate Day;
        QStringList Expected;
    } cases[] = {
        {"before: cut inside a period keeps its tail", true, D(15, 3, 2021),
         {"15/03/2021", "01/09/2021", "01/01/2022", "01/09/2022"}},
        {"before: on a boundary", true, D(1, 9, 2021), {"01/09/2021", "01/01/2022", "01/09/2022"}},
        {"before: ahead of the range changes nothing", true, D(1, 1, 2020),
         {"01/09/2020", "01/09/2021", "01/01/2022", "01/09/2022"}},
        {"before: on the closing boundary leaves no period", true, D(1, 9, 2022), {"01/09/2022"}},
        {"before: past the range empties it", true, D(2, 9, 2022), {}},
        {"after: cut inside a period keeps its head", false, D(15, 3, 2022),
         {"01/09/2020", "01/09/2021", "01/01/2022", "16/03/2022"}},
        {"after: the day before a boundary", false, D(31, 12, 2021),
         {"01/09/2020", "01/09/2021", "01/01/2022"}},
        {"after: on a boundary keeps that day", false, D(1, 1, 2022),
         {"01/09/2020", "01/09/2021", "01/01/2022", "02/01/2022"}},
        {"after: the last day of the range changes nothing", false, D(31, 8, 2022),
         {"01/09/2020", "01/09/2021", "01/01/2022", "01/09/2022"}},
        {"after: before the range empties it", false, D(30, 8, 2020), {}},
    };
    // The day given to either call is itself kept. DeleteBefore makes it the first boundary, while
    // DeleteAfter puts the closing boundary one day later: 15 March 2022 gives 16 March. When no
    // day is left within the range, the set ends up empty.
    for (const Case& c : cases) {
        TQumoDatumList dates;
        for (const QDate& d : base)
            dates.Add(d);
        if (c.Before)
            dates.DeleteBefore(c.Day);
        else
            dates.DeleteAfter(c.Day);
        EXPECT_EQ(c.Expected, DatesOf(dates)) << c.Name;
    }
}

// --- TQumoTimeLineList: cutting and linking -------------------------------------

TEST(QumoperiodesTest, TimelineIsCutAtEveryStartAndDayAfterEnd)
{
    // In the overlap row the starts give 1 September and 1 November and the ends give 1 January
    // and 1 March: four dates, so three periods, of which the middle one has both sources. A
    // stretch without sources still becomes a period, with no items, because the timeline may not
    // have gaps.
    struct Case
    {
        const char* Name;
        std::vector<Span> Sources;
        QStringList Periods;
        QList<QList<int>> Items; // ids linked to each period
    } cases[] = {
        {"single", {{D(1, 9, 2020), D(30, 6, 2021), 1}}, {"01/09/2020-30/06/2021"}, {{1}}},
        {"adjacent",
         {{D(1, 9, 2020), D(31, 10, 2020), 1}, {D(1, 11, 2020), D(31, 12, 2020), 2}},
         {"01/09/2020-31/10/2020", "01/11/2020-31/12/2020"},
         {{1}, {2}}},
        {"overlap",
         {{D(1, 9, 2020), D(31, 12, 2020), 1}, {D(1, 11, 2020), D(28, 2, 2021), 2}},
         {"01/09/2020-31/10/2020", "01/11/2020-31/12/2020", "01/01/2021-28/02/2021"},
         {{1}, {1, 2}, {2}}},
        {"unsorted input links in list order",
         {{D(1, 11, 2020), D(28, 2, 2021), 2}, {D(1, 9, 2020), D(31, 12, 2020), 1}},
         {"01/09/2020-31/10/2020", "01/11/2020-31/12/2020", "01/01/2021-28/02/2021"},
         {{1}, {2, 1}, {2}}},
        {"gap becomes an empty period",
         {{D(1, 9, 2020), D(30, 9, 2020), 1}, {D(1, 11, 2020), D(30, 11, 2020), 2}},
         {"01/09/2020-30/09/2020", "01/10/2020-31/10/2020", "01/11/2020-30/11/2020"},
         {{1}, {}, {2}}},
        {"one-day period alone", {{D(5, 3, 2021), D(5, 3, 2021), 1}}, {"05/03/2021-05/03/2021"}, {{1}}},
        {"one-day period inside another",
         {{D(1, 3, 2021), D(10, 3, 2021), 1}, {D(5, 3, 2021), D(5, 3, 2021), 2}},
         {"01/03/2021-04/03/2021", "05/03/2021-05/03/2021", "06/03/2021-10/03/2021"},
         {{1}, {1, 2}, {1}}},
        {"one-day periods on both edges",
         {{D(1, 3, 2021), D(10, 3, 2021), 1}, {D(1, 3, 2021), D(1, 3, 2021), 2},
          {D(10, 3, 2021), D(10, 3, 2021), 3}},
         {"01/03/2021-01/03/2021", "02/03/2021-09/03/2021", "10/03/2021-10/03/2021"},
         {{1, 2}, {1}, {1, 3}}},
        {"duplicates share every period",
         {{D(1, 1, 2021), D(31, 3, 2021), 1}, {D(1, 1, 2021), D(31, 3, 2021), 2}},
         {"01/01/2021-31/03/2021"},
         {{1, 2}}},
        {"same start, different ends",
         {{D(1, 1, 2021), D(31, 3, 2021), 1}, {D(1, 1, 2021), D(31, 1, 2021), 2}},
         {"01/01/2021-31/01/2021", "01/02/2021-31/03/2021"},
         {{1, 2}, {1}}},
        {"a span without days is ignored",
         {{D(1, 1, 2021), D(31, 1, 2021), 1}, {D(20, 1, 2021), D(10, 1, 2021), 2}},
         {"01/01/2021-31/01/2021"},
         {{1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQumoPeriodeList sources;
        Fill(sources, c.Sources);
        TQumoDatumList datums;
        datums.AddDatumsFrom(sources);
        // The class passed here decides what MakePeriodesFrom creates.
        TQumoTimeLineList timeline(TQumoPeriodeList::ClassOf<TTestAncien>());
        timeline.MakePeriodesFrom(datums);
        timeline.LinkPeriodesFrom(sources);

        EXPECT_EQ(c.Periods, SpansOf(timeline));
        QList<QList<int>> items;
        for (const TQumoPeriode* p : timeline.GetPeriodes()) {
            items << ItemIDs(*p);
            // A timeline period stands for no single source, so it carries -1 and not the ID of
            // one of them.
            EXPECT_EQ(-1, p->GetID());
            EXPECT_NE(nullptr, dynamic_cast<const TTestAncien*>(p));
        }
        EXPECT_EQ(c.Items, items);
        ExpectTimelineInvariants(timeline, sources);
    }
}

TEST(QumoperiodesTest, TimelineHoldsItsInvariantsOnRandomSpansWithExtraCuts)
{
    // A fixed seed repeats the same rounds on each run with the same standard library, so a
    // reported round number can be replayed.
    std::mt19937 random(20240901);
    std::uniform_int_distribution<int> startDay(0, 4 * 365);
    // The length is added to the start day, so 0 gives a one-day period and 400 gives 401 days.
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> count(1, 12);
    const QDate origin = D(1, 1, 2019);
    for (int round = 0; round < 200; ++round) {
        TQumoPeriodeList sources;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            const QDate start = origin.addDays(startDay(random));
            sources.AddPeriode(start, start.addDays(length(random)), i + 1);
        }
        TQumoDatumList datums;
        datums.AddDatumsFrom(sources);
        datums.EnsureDate(9, 1);
        datums.Add(origin.addDays(startDay(random))); // a birthday
        // Odd rounds clip the end and each third round clips the start. Round 3 does both, with
        // independent days, so the set can end up with one date or none.
        if (round % 2)
            datums.DeleteAfter(origin.addDays(startDay(random)));
        if (round % 3 == 0)
            datums.DeleteBefore(origin.addDays(startDay(random)));

        TQumoTimeLineList timeline;
        timeline.MakePeriodesFrom(datums);
        timeline.LinkPeriodesFrom(sources);
        // Periods lie between neighbouring dates, so there is one fewer than there are dates. The
        // maximum covers the empty set, where the subtraction gives -1.
        ASSERT_EQ(std::max(0, datums.Count() - 1), timeline.GetCount());
        if (timeline.GetCount() > 0) {
            EXPECT_EQ(datums.Get(0), timeline.GetPeriode(0)->GetStart());
            // The last date is the first day no longer covered, so the last period ends a day
            // earlier.
            EXPECT_EQ(datums.Get(datums.Count() - 1).addDays(-1),
                      timeline.GetPeriode(timeline.GetCount() - 1)->GetEnd());
        }
        for (const TQumoPeriode* p : timeline.GetPeriodes()) {
            // 1 September inside a period with sources (not on its start)
            // means a school year was not cut. A birthday added after
            // EnsureDate may stretch the range, but only by empty periods.
            const QDate september(p->GetStart().year(), 9, 1);
            EXPECT_TRUE(p->GetItemCount() == 0 || september == p->GetStart() || !p->ContainsDate(september))
                << qPrintable(p->GetAsstring());
        }
        ExpectTimelineInvariants(timeline, sources);
        // Stops at the first bad round and names it. It also catches a failed ASSERT inside the
        // helper, which returned without ending this test.
        if (HasFailure())
            FAIL() << "round " << round;
    }
}

TEST(QumoperiodesTest, MakePeriodesFromReplacesTheTimeline)
{
    TQumoDatumList datums;
    datums.Add(D(1, 1, 2021));
    datums.Add(D(1, 2, 2021));
    datums.Add(D(1, 3, 2021));
    TQumoTimeLineList timeline;
    timeline.MakePeriodesFrom(datums);
    // The second call must start afresh: three dates give two periods, where adding to the old
    // ones would give four.
    timeline.MakePeriodesFrom(datums);
    EXPECT_EQ((QStringList{"01/01/2021-31/01/2021", "01/02/2021-28/02/2021"}), SpansOf(timeline));

    TQumoDatumList one;
    one.Add(D(1, 1, 2021));
    // A single date bounds no period. The two old ones still have to go, so the timeline becomes
    // empty.
    timeline.MakePeriodesFrom(one);
    EXPECT_EQ(0, timeline.GetCount());
}

TEST(QumoperiodesTest, LinkingTwiceOrFromTwoListsLinksEachSourceOnce)
{
    TQumoPeriodeList opdrachten, onderbrekingen;
    Fill(opdrachten, {{D(1, 9, 2020), D(30, 6, 2021), 1}});
    Fill(onderbrekingen, {{D(1, 1, 2021), D(31, 1, 2021), 50}});
    TQumoDatumList datums;
    datums.AddDatumsFrom(opdrachten);
    datums.AddDatumsFrom(onderbrekingen);
    TQumoTimeLineList timeline;
    timeline.MakePeriodesFrom(datums);
    timeline.LinkPeriodesFrom(opdrachten);
    timeline.LinkPeriodesFrom(onderbrekingen);
    // Linking adds to the links already there, which is why assignments and interruptions can come
    // from separate lists. Repeating a list must not double its items: January stays at 1 and 50.
    timeline.LinkPeriodesFrom(opdrachten);
    QList<QList<int>> items;
    for (const TQumoPeriode* p : timeline.GetPeriodes())
        items << ItemIDs(*p);
    EXPECT_EQ((QList<QList<int>>{{1}, {1, 50}, {1}}), items);
}

// The calling order of the seniority screen: assignments, 1 September of
// every year, the reference date as the last day counted.
TEST(QumoperiodesTest, SeniorityTimelineEndsOnTheReferenceDate)
{
    TQumoPeriodeList opdrachten;
    Fill(opdrachten, {{D(1, 9, 2020), D(31, 8, 2030), 1}, {D(1, 2, 2022), D(30, 6, 2022), 2}});
    TQumoDatumList datums;
    datums.AddDatumsFrom(opdrachten);
    // Runs before the clipping, while the range still reaches 1 September 2030. The later cuts
    // then remove the school years after the reference date.
    datums.EnsureDate(9, 1);
    datums.Add(D(29, 2, 2021)); // no such day: a birthday left out
    datums.Add(D(14, 3, 2021)); // a 21st birthday
    datums.DeleteBefore(D(2, 10, 2020)); // the day after a start date
    // The reference date counts as a day, so the closing boundary is 16 March 2023. With the other
    // six dates left this makes seven boundaries and six periods.
    datums.DeleteAfter(D(15, 3, 2023));

    TQumoTimeLineList timeline(TQumoPeriodeList::ClassOf<TTestAncien>());
    timeline.MakePeriodesFrom(datums);
    // Assignment 1 starts before the clipped timeline and ends years after it, yet covers each of
    // its periods and is linked to all six.
    timeline.LinkPeriodesFrom(opdrachten);
    EXPECT_EQ((QStringList{"02/10/2020-13/03/2021", "14/03/2021-31/08/2021", "01/09/2021-31/01/2022",
                           "01/02/2022-30/06/2022", "01/07/2022-31/08/2022", "01/09/2022-15/03/2023"}),
              SpansOf(timeline));
    QList<QList<int>> items;
    for (const TQumoPeriode* p : timeline.GetPeriodes())
        items << ItemIDs(*p);
    EXPECT_EQ((QList<QList<int>>{{1}, {1}, {1}, {1, 2}, {1}, {1}}), items);
}

// Years of a year timeline linked to the seniority periods inside them: a
// timeline from 15 October 2020 to 31 August 2022 gives two school years.
TEST(QumoperiodesTest, SchoolYearsLinkTheSeniorityPeriodsInsideThem)
{
    TQumoPeriodeList opdrachten;
    Fill(opdrachten, {{D(15, 10, 2020), D(31, 3, 2021), 1}, {D(1, 2, 2021), D(31, 8, 2022), 2}});
    TQumoDatumList datums;
    datums.AddDatumsFrom(opdrachten);
    datums.EnsureDate(9, 1);
    TQumoTimeLineList ancien(TQumoPeriodeList::ClassOf<TTestAncien>());
    ancien.MakePeriodesFrom(datums);
    ancien.LinkPeriodesFrom(opdrachten);
    // An ASSERT, because the code below reads indexes 0 to 3.
    ASSERT_EQ((QStringList{"15/10/2020-31/01/2021", "01/02/2021-31/03/2021", "01/04/2021-31/08/2021",
                           "01/09/2021-31/08/2022"}),
              SpansOf(ancien));

    // The years as the year timeline makes them: from the school year of the
    // first start to the one of the last end.
    TQumoTimeLineList jaren(TQumoPeriodeList::ClassOf<TTestJaar>());
    const QDate first = ancien.GetPeriode(0)->GetStart();
    const QDate last = ancien.GetPeriode(ancien.GetCount() - 1)->GetEnd();
    int y0 = first.year();
    int y1 = last.year();
    // A day before 1 September belongs to the school year that began the year before. The start,
    // 15 October 2020, keeps 2020, while the end, 31 August 2022, moves back to 2021, so the loop
    // makes the years starting in 2020 and 2021.
    if (first < QDate(y0, 9, 1))
        --y0;
    if (last <= QDate(y1, 8, 31))
        --y1;
    for (int y = y0; y <= y1; ++y)
        jaren.AddPeriode(QDate(y, 9, 1), QDate(y + 1, 8, 31), -1);
    // Here the sources are shorter than the periods they are linked to, so a link cannot depend on
    // the source covering the whole period. The first year even starts before any source does.
    jaren.LinkPeriodesFrom(ancien);

    ASSERT_EQ((QStringList{"01/09/2020-31/08/2021", "01/09/2021-31/08/2022"}), SpansOf(jaren));
    EXPECT_EQ((QList<TQumoPeriode*>{ancien.GetPeriode(0), ancien.GetPeriode(1), ancien.GetPeriode(2)}),
              jaren.GetPeriode(0)->GetItems());
    EXPECT_EQ((QList<TQumoPeriode*>{ancien.GetPeriode(3)}), jaren.GetPeriode(1)->GetItems());
    EXPECT_NE(nullptr, jaren.PeriodeAs<TTestJaar>(1));
}

// --- cutting a timeline period ---------------------------------------------------

namespace {

// The effective-days budget walk of the seniority timeline, reduced to what
// concerns the cut.
void SetEffectiefInDO(TQumoTimeLineList& timeline, int maxDagen)
{
    // The count is read again on each pass because a cut adds a period. The test on maxDagen ends
    // the walk once the budget is spent, and a budget of 0 or less marks nothing.
    for (int i = 0; i < timeline.GetCount() && maxDagen > 0; ++i) {
        auto* p = timeline.PeriodeAs<TTestAncien>(i);
        bool qualifies = false;
        for (const TQumoPeriode* item : p->GetItems()) {
            // The items mix assignments with interruptions. An assignment gives null here and is
            // passed over.
            const auto* onderbreking = dynamic_cast<const TTestDO*>(item);
            qualifies = qualifies || (onderbreking && !onderbreking->InMutualiteit && onderbreking->Code == 3);
        }
        if (!qualifies)
            continue;
        const int n = p->GetDayCount();
        p->EffInDO = true;
        if (n <= maxDagen) {
            maxDagen -= n;
        } else {
            // The first day counts as day one, hence the minus 1: 70 days from 1 October 2021 end
            // on 9 December. As maxDagen is at least 1 and smaller than n, the cut day lies before
            // the last day and both pieces have days.
            auto* rest = dynamic_cast<TTestAncien*>(timeline.CutPeriode(i, p->GetStart().addDays(maxDagen - 1)));
            ASSERT_NE(nullptr, rest);
            // The mark was set before the cut, and the new piece takes over the fields of the old
            // one, so it has to be reset.
            rest->EffInDO = false;
            maxDagen = 0;
        }
    }
}

} // namespace

TEST(QumoperiodesTest, EffectiveBudgetCutsAQualifyingPeriodAfterItsLastBudgetDay)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TQumoPeriode>();
    TQumoPeriodeList onderbrekingen = TQumoPeriodeList::Of<TTestDO>();
    Fill(opdrachten, {{D(1, 9, 2021), D(30, 6, 2022), 1}});
    // The static_cast holds because this list was told to create TTestDO periods.
    auto* ziekte = static_cast<TTestDO*>(onderbrekingen.AddPeriode(D(1, 10, 2021), D(8, 1, 2022), 40));
    ziekte->Code = 3; // 100 days
    auto* mutualiteit = static_cast<TTestDO*>(onderbrekingen.AddPeriode(D(1, 3, 2022), D(31, 3, 2022), 41));
    mutualiteit->Code = 3;
    mutualiteit->InMutualiteit = true;

    TQumoDatumList datums;
    datums.AddDatumsFrom(opdrachten);
    datums.AddDatumsFrom(onderbrekingen);
    TQumoTimeLineList timeline(TQumoPeriodeList::ClassOf<TTestAncien>());
    timeline.MakePeriodesFrom(datums);
    timeline.LinkPeriodesFrom(opdrachten);
    timeline.LinkPeriodesFrom(onderbrekingen);
    // ID and Factor get unusual values before the cut, so that finding them on the second piece
    // proves they were copied and are not defaults.
    timeline.GetPeriode(1)->SetID(77);
    timeline.PeriodeAs<TTestAncien>(1)->Factor = 1.2;
    // 31 days of October, 30 of November, 31 of December and 8 of January. A budget of 70
    // therefore leaves 30.
    ASSERT_EQ(100, timeline.GetPeriode(1)->GetDayCount());

    SetEffectiefInDO(timeline, 70);

    EXPECT_EQ((QStringList{"01/09/2021-30/09/2021", "01/10/2021-09/12/2021", "10/12/2021-08/01/2022",
                           "09/01/2022-28/02/2022", "01/03/2022-31/03/2022", "01/04/2022-30/06/2022"}),
              SpansOf(timeline));
    // Read after the cut, when the second piece has taken index 2 and the later periods have moved
    // up by one. March is now at index 4.
    const auto* effectief = timeline.PeriodeAs<TTestAncien>(1);
    const auto* rest = timeline.PeriodeAs<TTestAncien>(2);
    EXPECT_EQ(70, effectief->GetDayCount());
    EXPECT_EQ(30, rest->GetDayCount());
    EXPECT_TRUE(effectief->EffInDO);
    EXPECT_FALSE(rest->EffInDO);
    EXPECT_EQ(77, rest->GetID());
    EXPECT_DOUBLE_EQ(1.2, rest->Factor);
    EXPECT_EQ(effectief->GetItems(), rest->GetItems());
    EXPECT_EQ((QList<int>{1, 40}), ItemIDs(*rest));
    EXPECT_FALSE(timeline.PeriodeAs<TTestAncien>(4)->EffInDO); // sickness insurance never qualifies

    // Freeing the interruptions unlinks them from both pieces.
    onderbrekingen.Clear();
    // The second piece never went through LinkPeriodesFrom. Its copied links must be registered
    // with the interruptions all the same, or this one would keep a pointer to a freed period.
    EXPECT_EQ((QList<int>{1}), ItemIDs(*effectief));
    EXPECT_EQ((QList<int>{1}), ItemIDs(*rest));
}

TEST(QumoperiodesTest, EffectiveBudgetCoveringThePeriodDoesNotCut)
{
    TQumoPeriodeList onderbrekingen = TQumoPeriodeList::Of<TTestDO>();
    static_cast<TTestDO*>(onderbrekingen.AddPeriode(D(1, 10, 2021), D(8, 1, 2022), 40))->Code = 3;
    TQumoDatumList datums;
    datums.AddDatumsFrom(onderbrekingen);
    TQumoTimeLineList timeline(TQumoPeriodeList::ClassOf<TTestAncien>());
    timeline.MakePeriodesFrom(datums);
    timeline.LinkPeriodesFrom(onderbrekingen);
    // The budget equals the 100 days of the period. Equality has to count as fitting, since a cut
    // on the last day would leave an empty second piece and throw.
    SetEffectiefInDO(timeline, 100);
    ASSERT_EQ(1, timeline.GetCount());
    EXPECT_TRUE(timeline.PeriodeAs<TTestAncien>(0)->EffInDO);
}

TEST(QumoperiodesTest, CutMustLeaveTwoNonEmptyPieces)
{
    TQumoTimeLineList timeline;
    timeline.AddPeriode(D(1, 1, 2021), D(10, 1, 2021), 5);
    // The day given is the last one of the first piece. 10 January would leave nothing for the
    // second piece, and 31 December 2020 nothing for the first.
    EXPECT_THROW(timeline.CutPeriode(0, D(10, 1, 2021)), EQumoError);
    EXPECT_THROW(timeline.CutPeriode(0, D(31, 12, 2020)), EQumoError);
    EXPECT_THROW(timeline.CutPeriode(0, QDate()), EQumoError);
    EXPECT_THROW(timeline.CutPeriode(1, D(5, 1, 2021)), EQumoError);
    // The four refused cuts must leave the timeline as it was.
    EXPECT_EQ(1, timeline.GetCount());

    // The earliest day allowed: the first piece keeps one day and the second the other nine.
    timeline.CutPeriode(0, D(1, 1, 2021));
    EXPECT_EQ((QStringList{"01/01/2021-01/01/2021", "02/01/2021-10/01/2021"}), SpansOf(timeline));
}
