// School-year and calendar rules over boundary dates, the school-year look-ups
// and the Easter computation (also compared with an outside implementation by
// check_easter.py, from the file EasterWire writes).

#include "types/Dbchecks.h"

#include "db/Db.h"
#include "Testpaths.h"

#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Dbchecks;

namespace {

// Text that is not a valid ISO date gives an invalid QDate, so a typing mistake in a table shows
// up as "null" in the comparison.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Dates are compared as text so that a failure prints them readably, and a null date gets a
// visible word instead of an empty string.
QString Iso(const QDate& date)
{
    return date.isNull() ? QStringLiteral("null") : date.toString(Qt::ISODate);
}

} // namespace

// --- school year of a date ------------------------------------------------------

struct SchooljaarCase
{
    const char* date;
    int schooljaar;
    // Differs from the field above only in July and August, which count here towards the year
    // about to begin: 2024-07-01 belongs to 2023 but gives 2024.
    int eerstvolgende;
    const char* start;             // GetSchooljaarStartFrom
    const char* end;               // GetSchooljaarEndFrom
    // The extended end takes in the summer holiday and falls on 31 August, two months after the
    // ordinary end on 30 June.
    const char* endExt;            // GetSchooljaarEndExtFrom
    const char* eerstvolgendeStart;
    const char* eerstvolgendeEnd;
};

TEST(DbchecksSchooljaar, BoundaryDates)
{
    // A school year is named after the calendar year in which it starts, so 2025-01-01 still
    // belongs to 2024. The dates lie on both sides of 1 September, 1 July and 1 January, where the
    // answers can change.
    const SchooljaarCase cases[] = {
        {"2024-08-31", 2023, 2024, "2023-09-01", "2024-06-30", "2024-08-31", "2024-09-01", "2025-06-30"},
        {"2024-09-01", 2024, 2024, "2024-09-01", "2025-06-30", "2025-08-31", "2024-09-01", "2025-06-30"},
        {"2024-06-30", 2023, 2023, "2023-09-01", "2024-06-30", "2024-08-31", "2023-09-01", "2024-06-30"},
        {"2024-07-01", 2023, 2024, "2023-09-01", "2024-06-30", "2024-08-31", "2024-09-01", "2025-06-30"},
        {"2024-12-31", 2024, 2024, "2024-09-01", "2025-06-30", "2025-08-31", "2024-09-01", "2025-06-30"},
        {"2025-01-01", 2024, 2024, "2024-09-01", "2025-06-30", "2025-08-31", "2024-09-01", "2025-06-30"},
    };
    // All seven functions are asked about the same date, so a boundary that moves in one of them
    // but not in the others shows up here.
    for (const SchooljaarCase& c : cases) {
        SCOPED_TRACE(c.date);
        const QDate date = D(c.date);
        EXPECT_EQ(GetSchooljaarFrom(date), c.schooljaar);
        EXPECT_EQ(GetEerstvolgendeSchooljaarFrom(date), c.eerstvolgende);
        EXPECT_EQ(Iso(GetSchooljaarStartFrom(date)), c.start);
        EXPECT_EQ(Iso(GetSchooljaarEndFrom(date)), c.end);
        EXPECT_EQ(Iso(GetSchooljaarEndExtFrom(date)), c.endExt);
        EXPECT_EQ(Iso(GetEerstvolgendeSchooljaarStartFrom(date)), c.eerstvolgendeStart);
        EXPECT_EQ(Iso(GetEerstvolgendeSchooljaarEndFrom(date)), c.eerstvolgendeEnd);
    }
}

TEST(DbchecksSchooljaar, MaxFactuurPeriodeStartByCalendarYearOnlyFromSeptember2015)
{
    struct Case
    {
        const char* date;
        // When true, the period starts at the later of 1 January and the start of the school year:
        // for 2016-03-10 that is 2016-01-01, for 2016-10-10 it is 2016-09-01. When false, it is
        // simply the start of the school year.
        bool perKalenderjaar;
        const char* expected;
    };
    const Case cases[] = {
        {"2016-03-10", true, "2016-01-01"},
        {"2016-08-31", true, "2016-01-01"},
        {"2016-10-10", true, "2016-09-01"},
        {"2015-09-01", true, "2015-09-01"},
        {"2015-08-31", true, "2014-09-01"}, // before the switch: the school year
        {"2016-03-10", false, "2015-09-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.perKalenderjaar ? " per kalenderjaar" : ""));
        EXPECT_EQ(Iso(GetMaxFactuurPeriodeStartFrom(D(c.date), c.perKalenderjaar)), c.expected);
    }
}

TEST(DbchecksSchooljaar, SummerDatesArePlacedByVakantieTo)
{
    struct Case
    {
        const char* date;
        // vtVorig moves a summer date back to 30 June and vtVolgend moves it on to 1 September.
        // vtSplit sends July back and August forward.
        TVakantieTo to;
        const char* expected;
    };
    // The last row of dates lies just outside the holiday and must come back unchanged, even when
    // the chosen direction points towards it.
    const Case cases[] = {
        {"2024-07-01", vtVorig, "2024-06-30"},   {"2024-08-31", vtVorig, "2024-06-30"},
        {"2024-07-01", vtVolgend, "2024-09-01"}, {"2024-08-31", vtVolgend, "2024-09-01"},
        {"2024-07-31", vtSplit, "2024-06-30"},   {"2024-08-01", vtSplit, "2024-09-01"},
        {"2024-06-30", vtVolgend, "2024-06-30"}, {"2024-09-01", vtVorig, "2024-09-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.to));
        EXPECT_EQ(Iso(GetSchooljaarDatum(D(c.date), c.to)), c.expected);
    }
    // The forms for today agree with the dated forms.
    const QDate placed = GetSchooljaarDatum(QDate::currentDate(), vtSplit);
    // Today is placed first and only then turned into a school year. On 15 July vtSplit gives 30
    // June and so the year just ended; on 15 August it gives 1 September and so the next one.
    EXPECT_EQ(Iso(GetSchooljaarStart(vtSplit)), Iso(GetSchooljaarStartFrom(placed)));
    EXPECT_EQ(Iso(GetSchooljaarEnd(vtSplit)), Iso(GetSchooljaarEndFrom(placed)));
}

TEST(DbchecksSchooljaar, PrevAndNextDateJumpTheSummerHoliday)
{
    struct Case
    {
        const char* date;
        const char* prev;
        const char* next;
    };
    // The jump happens only when leaving 1 September backwards or 30 June forwards. A date already
    // inside the holiday moves by single days, so 2024-07-01 goes to 2024-07-02.
    const Case cases[] = {
        {"2024-09-01", "2024-06-30", "2024-09-02"},
        {"2024-06-30", "2024-06-29", "2024-09-01"},
        {"2024-07-01", "2024-06-30", "2024-07-02"},
        {"2024-08-31", "2024-08-30", "2024-09-01"},
        {"2024-03-01", "2024-02-29", "2024-03-02"},
        {"2024-12-31", "2024-12-30", "2025-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(Iso(PrevDate(D(c.date))), c.prev);
        EXPECT_EQ(Iso(NextDate(D(c.date))), c.next);
    }
}

TEST(DbchecksSchooljaar, FirstWeekDayMovesWeekendsToMonday)
{
    // Saturday moves on two days and Sunday one. A weekday is returned as it is.
    EXPECT_EQ(Iso(GetFirstWeekDay(D("2024-09-07"))), "2024-09-09"); // Saturday
    EXPECT_EQ(Iso(GetFirstWeekDay(D("2024-09-08"))), "2024-09-09"); // Sunday
    EXPECT_EQ(Iso(GetFirstWeekDay(D("2024-09-09"))), "2024-09-09"); // Monday
    EXPECT_EQ(Iso(GetFirstWeekDay(D("2024-09-06"))), "2024-09-06"); // Friday
    EXPECT_EQ(Iso(GetFirstWeekDay(D("2024-08-31"))), "2024-09-02"); // across the month
}

// --- semesters and trimesters -----------------------------------------------------

TEST(DbchecksPeriodes, SemestersAndTrimesters)
{
    struct Case
    {
        const char* date;
        // July and August belong to no semester and give 0, yet the start and end functions still
        // place them in the second one, which runs to 31 August.
        int semester;
        const char* semesterStart;
        const char* semesterEnd;
        // The second trimester ends on Easter Sunday and the third starts the day after, so this
        // boundary moves from year to year. The first still holds on 31 December.
        int trimester;
    };
    const Case cases[] = {
        {"2024-09-01", 1, "2024-09-01", "2025-01-31", 1},
        {"2024-12-31", 1, "2024-09-01", "2025-01-31", 1},
        {"2024-01-31", 1, "2023-09-01", "2024-01-31", 2},
        {"2024-02-01", 2, "2024-02-01", "2024-08-31", 2},
        {"2024-03-31", 2, "2024-02-01", "2024-08-31", 2}, // Easter Sunday
        {"2024-04-01", 2, "2024-02-01", "2024-08-31", 3}, // Easter Monday
        {"2024-06-30", 2, "2024-02-01", "2024-08-31", 3},
        {"2024-07-01", 0, "2024-02-01", "2024-08-31", 3},
        {"2024-08-31", 0, "2024-02-01", "2024-08-31", 3},
        {"2035-03-15", 2, "2035-02-01", "2035-08-31", 2}, // Easter 2035 is 25 March
        {"2035-03-26", 2, "2035-02-01", "2035-08-31", 3},
        {"2031-04-14", 2, "2031-02-01", "2031-08-31", 3}, // past the old Easter table
        {"2031-04-13", 2, "2031-02-01", "2031-08-31", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const QDate date = D(c.date);
        EXPECT_EQ(GetSemester(date), c.semester);
        EXPECT_EQ(Iso(GetSemesterStartFrom(date)), c.semesterStart);
        EXPECT_EQ(Iso(GetSemesterEndFrom(date)), c.semesterEnd);
        EXPECT_EQ(GetTrimester(date), c.trimester);
        // With false the start date must play no part. Counted in steps of three months from 2000,
        // these dates would give far higher numbers.
        EXPECT_EQ(GetTrimester(false, D("2000-01-01"), date), c.trimester);
    }
    // A null date belongs to no trimester and gives 0 instead of a guess.
    EXPECT_EQ(GetTrimester(QDate()), 0);
}

TEST(DbchecksPeriodes, TrimesterInStepsOfThreeMonthsFromTheStart)
{
    struct Case
    {
        const char* start;
        const char* date;
        int expected;
    };
    // The result is one more than the number of full steps, with no upper limit of four. From
    // 2024-08-31 the third step ends on 2025-05-31. Stepping on from 28 February instead would
    // reach 28 May and already give 4 on 2025-05-30.
    const Case cases[] = {
        {"2024-09-01", "2024-11-30", 1},
        {"2024-09-01", "2024-12-01", 2},
        {"2024-09-01", "2025-08-31", 4},
        {"2024-09-01", "2025-09-01", 5},
        {"2024-09-01", "2024-05-01", 1}, // before the start: still the first
        // Steps count from the start, so the 31st does not slide to the 28th.
        {"2024-08-31", "2025-05-30", 3},
        {"2024-08-31", "2025-05-31", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.date);
        EXPECT_EQ(GetTrimester(true, D(c.start), D(c.date)), c.expected);
    }
}

// --- Easter ----------------------------------------------------------------------

// Easter Sunday as the calendar's old table held it (2000 to 2030), and the
// Monday after Ascension (2014 to 2028); the computation must give the same.
TEST(DbchecksEaster, ComputedDatesEqualTheOldTables)
{
    // The first entry belongs to EasterFirstYear and there must be one for each year up to
    // EasterLastYear, because the loop uses the distance from the first year as index.
    const char* const easter[] = {
        "2000-04-23", "2001-04-15", "2002-03-31", "2003-04-20", "2004-04-11", "2005-03-27", "2006-04-16",
        "2007-04-08", "2008-03-23", "2009-04-12", "2010-04-04", "2011-04-24", "2012-04-08", "2013-03-31",
        "2014-04-20", "2015-04-05", "2016-03-27", "2017-04-16", "2018-04-01", "2019-04-21", "2020-04-12",
        "2021-04-04", "2022-04-17", "2023-04-09", "2024-03-31", "2025-04-20", "2026-04-05", "2027-03-28",
        "2028-04-16", "2029-04-01", "2030-04-21",
    };
    for (int year = EasterFirstYear; year <= EasterLastYear; ++year) {
        SCOPED_TRACE(year);
        const QDate expected = D(easter[year - EasterFirstYear]);
        EXPECT_EQ(Iso(EasterSundayOf(year)), Iso(expected));
        // This table is indexed with the year itself, unlike the local array, which needs the
        // first year subtracted.
        const TEasterDay day = EasterDays[year];
        // The day comes before the month. The extra parentheses keep the comma between the braces
        // from splitting the macro's arguments.
        EXPECT_EQ(day, (TEasterDay{quint16(expected.day()), quint16(expected.month())}));
    }
    // Ascension falls 39 days after Easter Sunday and the Monday follows four days later, 43 in
    // all: 2024-03-31 gives 2024-05-13.
    const char* const ascensionMonday[] = {
        "2014-06-02", "2015-05-18", "2016-05-09", "2017-05-29", "2018-05-14",
        "2019-06-03", "2020-05-25", "2021-05-17", "2022-05-30", "2023-05-22",
        "2024-05-13", "2025-06-02", "2026-05-18", "2027-05-10", "2028-05-29",
    };
    // The bounds match the fifteen entries above. The first year is also the offset of the index,
    // so the list and both uses of 2014 must change together.
    for (int year = 2014; year <= 2028; ++year) {
        SCOPED_TRACE(year);
        EXPECT_EQ(Iso(AscensionMondayOf(year)), ascensionMonday[year - 2014]);
    }
}

// Writes Easter Sunday of 1900 to 2200, one "yyyy-mm-dd" a line, for
// check_easter.py to compare with an independent implementation.
TEST(EasterWire, WritesEveryYear)
{
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/easter");
    // Succeeds when the folder already exists. The test stops here on failure, since there would
    // be nowhere to write the file.
    ASSERT_TRUE(QDir().mkpath(folder));
    QString text;
    // Both ends are included, which gives 301 lines, each closed by a line feed, also the last.
    for (int year = 1900; year <= 2200; ++year)
        text += Iso(EasterSundayOf(year)) + QLatin1Char('\n');
    // The text goes to a temporary file that takes the final name only on commit, so the comparing
    // script can't read a half-written list.
    QSaveFile file(folder + QStringLiteral("/easter.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
    // Without this call the file is discarded. It also reports an earlier write error, which is
    // why the result of the write itself is not tested.
    ASSERT_TRUE(file.commit());
}

// --- compulsory schooling -----------------------------------------------------------

TEST(DbchecksLeerplicht, TheAgeWentDownToFiveOnSeptember2020)
{
    struct Case
    {
        const char* geboren;
        const char* referentie;
        bool leerplichtig;
        // True only for the year added by the lower age: a child of five after the switch. From
        // six on, schooling is compulsory but this answer is false.
        bool deeltijds;
    };
    // The age is the starting year of the school year minus the year of birth, whatever the
    // birthday. Born 2015-12-31 counts as five on 2020-09-01, born one day later as four. On
    // 2020-08-31 the school year is still 2019, so a child from 2014 counts as five under the old
    // rule.
    const Case cases[] = {
        {"2015-06-01", "2020-10-01", true, true},   // 2020 - 2015 = 5, after the switch
        {"2015-06-01", "2019-10-01", false, false}, // 2019 - 2015 = 4
        {"2014-06-01", "2019-10-01", false, false}, // 5 was not enough before the switch
        {"2014-06-01", "2020-08-31", false, false}, // school year 2019: 5, still before
        {"2014-06-01", "2020-09-01", true, false},  // 6: compulsory, not the added year
        {"2015-12-31", "2020-09-01", true, true},
        {"2016-01-01", "2020-09-01", false, false},
        {"2010-06-01", "2024-03-01", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.geboren) + " on " + c.referentie);
        EXPECT_EQ(IsLeerplichtig(D(c.geboren), D(c.referentie)), c.leerplichtig);
        EXPECT_EQ(IsDeeltijdsLeerplichtig(D(c.geboren), D(c.referentie)), c.deeltijds);
    }
}

// --- enrolment register ---------------------------------------------------------------

TEST(DbchecksInschrijvingsregister, ChildrenTurningTwoAndAHalfAfterAscensionCountTheYearBefore)
{
    struct Case
    {
        const char* name;
        const char* geboren;
        // The shift applies only while this date is no later than 30 June; from 1 July the given
        // date stays as it is.
        const char* referentie;
        // Only 1 September can be moved, and it moves back exactly one year. Another day, such as
        // 2 September, is returned unchanged.
        const char* date;
        const char* expected;
    };
    // Thirty months after birth must fall after Ascension Monday and no later than 30 June of the
    // same year. Born 2020-12-20 gives 2023-06-20, after 2023-05-22, so the year before counts.
    // Born 2020-11-22 lands on the Monday itself and is not moved. Born 2020-12-31 would need 31
    // June and is taken as 30 June.
    const Case cases[] = {
        {"example: 20 June after 22 May", "2020-12-20", "2023-06-01", "2023-09-01", "2022-09-01"},
        {"31 December counts as 30 June", "2020-12-31", "2023-06-01", "2023-09-01", "2022-09-01"},
        {"on the Monday itself", "2020-11-22", "2023-06-01", "2023-09-01", "2023-09-01"},
        {"the day after the Monday", "2020-11-23", "2023-06-01", "2023-09-01", "2022-09-01"},
        {"reference date 30 June", "2020-12-20", "2023-06-30", "2023-09-01", "2022-09-01"},
        {"reference date after 30 June", "2020-12-20", "2023-07-01", "2023-09-01", "2023-09-01"},
        {"born in October", "2020-10-31", "2023-06-01", "2023-09-01", "2023-09-01"},
        {"born a year earlier", "2019-12-20", "2023-06-01", "2023-09-01", "2023-09-01"},
        {"not 1 September", "2020-12-20", "2023-06-01", "2023-09-02", "2023-09-02"},
        // Past the years of the old Ascension table: Ascension Monday 2035 is 7 May.
        {"2035, after the Monday", "2032-11-10", "2035-05-01", "2035-09-01", "2034-09-01"},
        {"2035, before the Monday", "2032-11-05", "2035-05-01", "2035-09-01", "2035-09-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three arguments are dates, so the compiler won't notice a swap. The order is birth,
        // reference date, date to place.
        EXPECT_EQ(Iso(GetIRDatumInSchooljaarFrom(D(c.geboren), D(c.referentie), D(c.date))), c.expected);
    }
}

// --- school-year records ---------------------------------------------------------------

class DbchecksSchooljaarRecords : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fields must be defined before CreateDataSet, which builds the empty dataset from
        // them; the rows can be added only after that.
        FDataSet.FieldDefs().Add(QStringLiteral("SJ_ID"), TFieldType::ftInteger);
        FDataSet.FieldDefs().Add(QStringLiteral("SJ_CODE"), TFieldType::ftString, 10);
        FDataSet.CreateDataSet();
        // The third code is deliberately not a number, to show what the look-up by ID does with a
        // record it finds but can't turn into a year.
        const std::pair<int, const char*> rows[] = {{11, "2023"}, {12, "2024"}, {13, "oud"}};
        for (const auto& [id, code] : rows) {
            FDataSet.Append();
            FDataSet.FieldByName(QStringLiteral("SJ_ID"))->SetAsInteger(id);
            FDataSet.FieldByName(QStringLiteral("SJ_CODE"))->SetAsString(QString::fromLatin1(code));
            FDataSet.Post();
        }
    }
    // The dataset is a member of the fixture and is destroyed after each test. Resetting the
    // shared pointer first keeps it from pointing at a destroyed object in a later test.
    void TearDown() override { SetCDSSchooljaar(nullptr); }

    TDataSet FDataSet;
};

TEST_F(DbchecksSchooljaarRecords, LooksUpInTheGivenOrTheSharedDataSet)
{
    // The ID finds the record and its code is read as a year: 12 gives "2024" and so 2024. A
    // missing record and an unreadable code both give -1, so a caller can't tell them apart.
    EXPECT_EQ(GetSchooljaarFromID(&FDataSet, 12), 2024);
    EXPECT_EQ(GetSchooljaarFromID(&FDataSet, 13), -1) << "code not numeric";
    EXPECT_EQ(GetSchooljaarFromID(&FDataSet, 99), -1) << "no such record";
    EXPECT_EQ(GetSchooljaarIDFrom(&FDataSet, 2023), 11);
    EXPECT_EQ(GetSchooljaarIDFrom(&FDataSet, 2025), -1);
    // A date is first turned into its school year and then looked up. 31 August 2024 still belongs
    // to 2023 and finds 11; one day later it finds 12.
    EXPECT_EQ(GetSchooljaarIDFrom(&FDataSet, D("2024-08-31")), 11);
    EXPECT_EQ(GetSchooljaarIDFrom(&FDataSet, D("2024-09-01")), 12);

    // The shared dataset: unassigned first, then the session's.
    ASSERT_EQ(CDSSchooljaar(), nullptr);
    // Without a shared dataset the short forms answer -1, just as for a record that doesn't exist.
    EXPECT_EQ(GetSchooljaarFromID(12), -1);
    EXPECT_EQ(GetSchooljaarIDFrom(2024), -1);
    EXPECT_EQ(GetSchooljaarIDFrom(D("2024-09-01")), -1);
    // From here the short forms search the fixture's own records. The dataset is handed over by
    // address, so it has to outlive its use as the shared one.
    SetCDSSchooljaar(&FDataSet);
    EXPECT_EQ(GetSchooljaarFromID(11), 2023);
    EXPECT_EQ(GetSchooljaarIDFrom(2024), 12);
    EXPECT_EQ(GetSchooljaarIDFrom(D("2024-01-15")), 11);
}

TEST(DbchecksSchooljaarNoDataSet, NullDataSetGivesMinusOne)
{
    // The cast gives the null a type, so the form that takes a dataset is called and not the one
    // that uses the shared dataset. The ID doesn't matter, because there is nothing to search.
    EXPECT_EQ(GetSchooljaarFromID(static_cast<TDataSet*>(nullptr), 1), -1);
    EXPECT_EQ(GetSchooljaarIDFrom(static_cast<TDataSet*>(nullptr), 2024), -1);
}
