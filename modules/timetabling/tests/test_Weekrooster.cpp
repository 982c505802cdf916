// The weekly timetable's rules without widgets: the school weeks, their A/B
// letter and interval filter, and the slots of an hour schema.

#include "weektimetable/Weekrooster.h"

#include "Testpaths.h"
#include "rtl/Literal.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Weekrooster;

namespace {

TEST(Weekrooster, SchoolWeeksRunFromTheMondayOfFirstSeptemberWhileBeforeTheNextFirstSeptember)
{
    // 1 September 2024 is a Sunday: the first week starts on 26 August.
    const QList<TWekenInfo> weken = MaakWeken(2024);
    // first() and last() need at least one week; on an empty QList they are undefined.
    ASSERT_FALSE(weken.isEmpty());
    EXPECT_EQ(weken.first().Maandag, QDate(2024, 8, 26));
    EXPECT_EQ(weken.first().Zondag, QDate(2024, 9, 1));
    EXPECT_EQ(weken.first().WeekNr, 35);
    // 1 September 2025 is a Monday: the last week is that of 25 August.
    EXPECT_EQ(weken.last().Maandag, QDate(2025, 8, 25));
    // From 26 August 2024 to 25 August 2025 is 364 days, or 52 weeks; counting both end weeks
    // gives 53.
    EXPECT_EQ(weken.size(), 53);
    // 1 September 2026 is a Tuesday and 1 September 2027 a Wednesday, so both ends fall on the
    // Monday just before that date.
    const QList<TWekenInfo> jaar2026 = MaakWeken(2026);
    EXPECT_EQ(jaar2026.first().Maandag, QDate(2026, 8, 31));
    EXPECT_EQ(jaar2026.last().Maandag, QDate(2027, 8, 30));
}

TEST(Weekrooster, IsoWeekNumbersAgreeWithPythonsIsocalendarFor2015To2030)
{
    // schoolweken_iso.csv: date.isocalendar() of every school week's Monday.
    QFile bestand(Testpaths::Path(Testpaths::DataDir, "/weekrooster/schoolweken_iso.csv"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&bestand);
    // The heading is skipped: toInt() on its text would give 0 and file it under an extra year.
    in.readLine();
    QMap<int, QList<QStringList>> perJaar;
    while (!in.atEnd()) {
        const QStringList veld = in.readLine().split(QLatin1Char(';'));
        ASSERT_EQ(veld.size(), 4);
        // Rows keep their file order within a start year, so row i can be compared with week i
        // below.
        perJaar[veld[0].toInt()].append(veld);
    }
    // 2015 to 2030 makes 16 start years. Without this check an empty file would pass, as the loop
    // would have nothing to compare.
    ASSERT_EQ(perJaar.size(), 16);
    for (auto it = perJaar.cbegin(); it != perJaar.cend(); ++it) {
        const QList<TWekenInfo> weken = MaakWeken(it.key());
        // The sizes must agree first, because the loop uses the same index in both lists.
        ASSERT_EQ(weken.size(), it.value().size()) << it.key();
        for (qsizetype i = 0; i < weken.size(); ++i) {
            EXPECT_EQ(weken[i].Maandag.toString(Qt::ISODate), it.value()[i][2]) << it.key() << " " << i;
            EXPECT_EQ(weken[i].WeekNr, it.value()[i][3].toInt()) << it.key() << " " << i;
        }
    }
}

TEST(Weekrooster, WeekIndexIsTheFirstWeekWhoseSundayIsNotBeforeTheDate)
{
    // Week 0 runs from 31 August to 6 September 2026, so 6 September still gives 0 and 7 September
    // gives 1.
    const QList<TWekenInfo> weken = MaakWeken(2026);
    EXPECT_EQ(WeekIndex(weken, QDate(2026, 9, 1)), 0);
    EXPECT_EQ(WeekIndex(weken, QDate(2026, 9, 6)), 0);
    EXPECT_EQ(WeekIndex(weken, QDate(2026, 9, 7)), 1);
    // No Sunday in the list reaches 2030; the result is then the last week, which is still a valid
    // index.
    EXPECT_EQ(WeekIndex(weken, QDate(2030, 1, 1)), static_cast<int>(weken.size()) - 1);
}

TEST(Weekrooster, WeekLettersAndTheIntervalsTheyShow)
{
    struct TGeval
    {
        // Also the bit number in both masks: week 3 is tested with 8, which is 1 << 3.
        int Index;
        std::int64_t A;
        std::int64_t B;
        TWeekLetter Letter;
        const char* Intervallen;
        const char* Tekst;
    };
    const TGeval gevallen[] = {
        {0, 1, 0, TWeekLetter::A, "0, 1, 3", "Week A"},
        {1, 1, 2, TWeekLetter::B, "0, 2, 3", "Week B"},
        // a week in both masks counts as A
        {3, 8, 8, TWeekLetter::A, "0, 1, 3", "Week A"},
        {2, 1, 2, TWeekLetter::Geen, "0, 3", "Geen A/B ingevuld"},
        // 64-bit masks: week 40
        {40, std::int64_t{1} << 40, 0, TWeekLetter::A, "0, 1, 3", "Week A"},
        {63, 0, static_cast<std::int64_t>(std::uint64_t{1} << 63), TWeekLetter::B, "0, 2, 3", "Week B"},
    };
    // Week 63 sits in the sign bit of the signed mask, so this row fails if the sign is mistaken
    // for "no bits set".
    for (const TGeval& g : gevallen) {
        const TWeekLetter letter = LetterVanWeek(g.Index, g.A, g.B);
        EXPECT_EQ(letter, g.Letter) << g.Index;
        EXPECT_EQ(Intervallen(letter), S(g.Intervallen)) << g.Index;
        EXPECT_EQ(WeekTekst(letter), S(g.Tekst)) << g.Index;
    }
    // interval 3 shows in every week, 2 only in B weeks, 1 only in A weeks
    for (TWeekLetter letter : {TWeekLetter::A, TWeekLetter::B, TWeekLetter::Geen}) {
        EXPECT_TRUE(IntervalGetoond(0, letter));
        EXPECT_TRUE(IntervalGetoond(3, letter));
        EXPECT_EQ(IntervalGetoond(1, letter), letter == TWeekLetter::A);
        EXPECT_EQ(IntervalGetoond(2, letter), letter == TWeekLetter::B);
    }
    // The date part is an overlap test: an entry counts when it starts by the Sunday and ends no
    // earlier than the Monday.
    EXPECT_EQ(FilterTekst(QDate(2026, 9, 7), QDate(2026, 9, 13), TWeekLetter::B),
              S("((LTI_geldigVan <= '13/09/2026') and (LTI_GeldigTot >= '07/09/2026')) and (LTI_Interval in (0, 2, 3))"));
}

TEST(Weekrooster, ALessonCountsInASlotItOverlapsByAtLeastHalf)
{
    // The slot lasts 50 minutes, so a lesson needs 25 of them: 8:50 to 9:40 shares 8:50 to 9:15
    // and just counts.
    const QTime van(8, 25);
    const QTime tot(9, 15);
    struct TGeval
    {
        QTime LesVan;
        QTime LesTot;
        bool Telt;
    };
    const TGeval gevallen[] = {
        {QTime(8, 25), QTime(9, 15), true},
        {QTime(8, 55), QTime(9, 45), false}, // 20 minutes of 50
        {QTime(8, 50), QTime(9, 40), true},  // exactly 25
        {QTime(7, 0), QTime(8, 25), false},  // touches the start only
        {QTime(9, 15), QTime(10, 0), false}, // starts at its end
        {QTime(7, 0), QTime(11, 0), true},   // covers it
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(TeltInSlot(van, tot, g.LesVan, g.LesTot), g.Telt) << g.LesVan.toString().toStdString();
}

TEST(Weekrooster, TheDayGridHasFiveOrSevenDaysAndAtMostThreeLessonsASlot)
{
    TDagRooster rooster;
    // Day and hour both count from 1 here, while Info() takes them from 0.
    rooster.InitWeekInfo({{1, 1, QTime(8, 30), QTime(9, 20)}, {5, 2, QTime(9, 20), QTime(10, 10)}});
    EXPECT_EQ(rooster.Dagen(), 5);
    EXPECT_EQ(rooster.Uren(), 2);
    // Monday has no second hour, Friday no first
    EXPECT_FALSE(rooster.Info(0, 1).HeeftUur());
    EXPECT_FALSE(rooster.Info(4, 0).HeeftUur());
    // Half the slot in seconds: 50 minutes gives 25 * 60.
    EXPECT_EQ(rooster.Info(0, 0).helft, 25 * 60);
    // A second call replaces the earlier schema; an hour on day 6 widens the grid from five
    // columns to seven.
    rooster.InitWeekInfo({{1, 1, QTime(8, 30), QTime(9, 20)}, {6, 1, QTime(8, 30), QTime(9, 20)}});
    EXPECT_EQ(rooster.Dagen(), 7);

    TUur les;
    les.lesuurvan = QTime(8, 30);
    les.lesuurtot = QTime(9, 20);
    // Four lessons for a slot with room for three: the fourth is dropped and the first stays
    // current.
    for (int i = 1; i <= 4; ++i) {
        les.ID = i;
        rooster.VoegToe(5, les);
    }
    const TInfo& zaterdag = rooster.Info(5, 0);
    EXPECT_EQ(zaterdag.uuraantal, 3);
    EXPECT_EQ(zaterdag.uurcurrent, 1);
    EXPECT_EQ(zaterdag.uur[2].ID, 3);
    // Slots are counted, not lessons: three lessons in one slot still give 1.
    EXPECT_EQ(rooster.GevuldeSloten(), 1);
    // A day the grid has no column for takes nothing.
    EXPECT_EQ(rooster.VoegToe(7, les), 0);
    // Leeg() removes the lessons but keeps the schema's hours, as GetUren() below still finds
    // them.
    rooster.Leeg();
    EXPECT_EQ(rooster.GevuldeSloten(), 0);
    QTime a;
    QTime b;
    // GetUren() takes the day from 0 and the hour from 1, so (5, 1) is Saturday's first hour.
    EXPECT_TRUE(rooster.GetUren(5, 1, a, b));
    EXPECT_EQ(a, QTime(8, 30));
    EXPECT_FALSE(rooster.GetUren(1, 1, a, b));
}

TEST(Weekrooster, DayAndMonthNames)
{
    EXPECT_EQ(DagNaam(1), S("maandag"));
    EXPECT_EQ(DagNaam(6), S("zaterdag"));
    EXPECT_EQ(DagNaam(7), S("zondag"));
    // Months count from 0 at September, in school year order: 6 is March and 11 August.
    EXPECT_EQ(MaandNaam(0, true), S("september"));
    EXPECT_EQ(MaandNaam(6, false), S("maa"));
    EXPECT_EQ(MaandNaam(11, true), S("augustus"));
}

} // namespace
