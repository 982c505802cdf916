// What the Free Pascal comparison cannot show: the QDate/QDateTime bridge and
// its null convention, error texts, the process-wide settings, and the few
// places where the program's rules differ from Free Pascal's.

#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <limits>

using namespace Sysutils;
using namespace Dateutils;

namespace {

// Whole day numbers are exact in a double, so each pair can be compared with plain equality in
// both directions. Day 0, 30/12/1899, is left out of the table on purpose: it reads back as a null
// QDate and could not round-trip.
TEST(DatetimeQDate, RoundTripsOverTheWholeRange)
{
    struct Case
    {
        QDate date;
        double value;
    };
    // The first and last rows are the ends of the supported range. 1/3/1900 is 61 because 1/1/1900
    // is day 2 and February 1900 has 28 days, which puts 28/2 at 60.
    const Case cases[] = {
        {QDate(1, 1, 1), -693593.0},       {QDate(1899, 12, 29), -1.0},    {QDate(1899, 12, 31), 1.0},
        {QDate(1900, 3, 1), 61.0},         {QDate(2024, 2, 29), 45351.0},  {QDate(9999, 12, 31), 2958465.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QDateToDateTime(c.date), c.value) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateTimeToQDate(c.value), c.date) << c.value;
    }
}

TEST(DatetimeQDate, NullDateAndZeroStandForEachOther)
{
    EXPECT_EQ(QDateToDateTime(QDate()), 0.0);
    // 30 February makes an invalid QDate, which the bridge treats like a null one: it gives 0.0
    // and raises nothing.
    EXPECT_EQ(QDateToDateTime(QDate(2023, 2, 30)), 0.0);
    // Every value on 30/12/1899, time-only values included, is "no date".
    for (double v : {0.0, 0.5, 0.99999999, -0.25})
        EXPECT_TRUE(DateTimeToQDate(v).isNull()) << v;
    // The day is the rounded one, as DecodeDate reads it.
    EXPECT_EQ(DateTimeToQDate(45351.999999999993), QDate(2024, 3, 1));
    // The whole part picks the day and the size of the fraction is the time, so -1.25 is day -1 at
    // 06:00. Rounding down to -2 would land on 28/12/1899.
    EXPECT_EQ(DateTimeToQDate(-1.25), QDate(1899, 12, 29));
    // The two finite values lie one day beyond either end of the range. The conversion answers
    // these, NaN and infinity with a null date and not with an exception.
    for (double v : {-693594.0, 2958466.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(DateTimeToQDate(v).isNull()) << v;
}

TEST(DatetimeQDateTime, ConvertsWallClockTimeExactlyToTheMillisecond)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(13, 5, 7, 89));
    const double value = QDateTimeToDateTime(moment);
    EXPECT_EQ(value, EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 7, 89));
    EXPECT_EQ(DateTimeToQDateTime(value), moment);

    // Before 30/12/1899 the time still counts forward from midnight.
    const QDateTime early(QDate(1899, 12, 29), QTime(6, 0));
    // For a negative day the time is subtracted: day -1 with 06:00 (0.25) is -1 - 0.25 = -1.25.
    // Adding it would give -0.75, which is 18:00 on 30/12/1899.
    EXPECT_EQ(QDateTimeToDateTime(early), -1.25);
    EXPECT_EQ(DateTimeToQDateTime(-1.25), early);

    // Milliseconds round, and may carry into the next day.
    EXPECT_EQ(DateTimeToQDateTime(45351.5 + 0.6 / MSecsPerDay).time(), QTime(12, 0, 0, 1));
    // The value is about 0.0006 ms short of midnight, so the time rounds to a full 24 hours and
    // the date has to move along to 1 March.
    EXPECT_EQ(DateTimeToQDateTime(45351.999999999993), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));

    // A time-only value is a valid QDateTime on 30/12/1899; an invalid
    // QDateTime is 0.
    EXPECT_EQ(DateTimeToQDateTime(0.5), QDateTime(QDate(1899, 12, 30), QTime(12, 0)));
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
    // 3e6 is past 2958465, the number of 31/12/9999. The result is an invalid QDateTime, so
    // callers have to test isValid().
    EXPECT_FALSE(DateTimeToQDateTime(3e6).isValid());
}

TEST(DatetimeQTime, TimeOfDayOnly)
{
    EXPECT_EQ(DateTimeToQTime(45351.75), QTime(18, 0));
    // Only the size of the fraction counts, also below zero: 0.25 of a day is 06:00, not 18:00.
    EXPECT_EQ(DateTimeToQTime(-1.25), QTime(6, 0));
    EXPECT_EQ(QTimeToDateTime(QTime(23, 59, 59, 999)), EncodeTime(23, 59, 59, 999));
    // A null QTime becomes 0.0, the same number as midnight, so the difference is lost in this
    // direction.
    EXPECT_EQ(QTimeToDateTime(QTime()), 0.0);
}

TEST(DatetimeErrors, InvalidDatesAndTextsRaiseConvertErrorWithTheText)
{
    // Runs the callable and returns the text of the EConvertError it raises, or "no error" when it
    // returns normally. An exception of an unrelated type is not caught here and fails the test.
    auto message = [](auto&& f) -> QString {
        try {
            f();
        } catch (const EConvertError& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_EQ(message([] { StrToDate(QStringLiteral("32/01/2020")); }),
              QStringLiteral("\"32/01/2020\" is geen geldige datum"));
    EXPECT_EQ(message([] { StrToQDate(QStringLiteral("")); }), QStringLiteral("\"\" is geen geldige datum"));
    EXPECT_EQ(message([] { StrToTime(QStringLiteral("25:00")); }),
              QStringLiteral("\"25:00\" is geen geldig tijdstip"));
    EXPECT_EQ(message([] { StrToDateTime(QStringLiteral("morgen")); }),
              QStringLiteral("\"morgen\" is geen geldige datum en tijd"));
    // The encode routines have no input text to quote, so their message is built from the numbers,
    // without padding or quotes.
    EXPECT_EQ(message([] { EncodeDate(2023, 2, 29); }), QStringLiteral("29/2/2023 is geen geldige datum"));
    EXPECT_EQ(message([] { EncodeTime(24, 0, 0, 0); }), QStringLiteral("24:0:0.0 is geen geldig tijdstip"));
    EXPECT_NE(message([] { EncodeDateTime(2024, 1, 1, 12, 60, 0, 0); }), QStringLiteral("no error"));
    // December 9999 plus one month would be year 10000, and year 1 minus one year would be year 0;
    // both leave the range. Only the raising is checked here, not the wording.
    EXPECT_NE(message([] { IncMonth(EncodeDate(9999, 12, 1), 1); }), QStringLiteral("no error"));
    EXPECT_NE(message([] { IncYear(EncodeDate(1, 6, 1), -1); }), QStringLiteral("no error"));

    // April has 30 days, so the first text fails and yields the default 7.0; the second is valid
    // and the default is ignored.
    EXPECT_EQ(StrToDateDef(QStringLiteral("31/04/2024"), 7.0), 7.0);
    EXPECT_EQ(StrToDateDef(QStringLiteral("30/04/2024"), 7.0), EncodeDate(2024, 4, 30));
}

// Tests that change the process-wide settings put them back.
class DatetimeSettings : public ::testing::Test
{
protected:
    void SetUp() override { FSaved = DefaultFormatSettings(); }
    // DefaultFormatSettings() gives access to the shared record itself, so assigning to it
    // restores every field at once. GoogleTest also runs this after a failed assertion, which
    // keeps altered separators out of later tests.
    void TearDown() override { DefaultFormatSettings() = FSaved; }

private:
    TFormatSettings FSaved;
};

TEST_F(DatetimeSettings, RoutinesWithoutSettingsFollowTheProcessWideRecord)
{
    const double value = EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0);
    EXPECT_EQ(DateTimeToStr(value), QStringLiteral("29/02/2024 13:05:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd d mmmm"), value), QStringLiteral("donderdag 29 februari"));

    // The separators are looked up at each call, for writing and for parsing alike. After this
    // change "29-02-2024" is read and the form with slashes is refused.
    DefaultFormatSettings().DateSeparator = QLatin1Char('-');
    DefaultFormatSettings().TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(DateTimeToStr(value), QStringLiteral("29-02-2024 13.05.00"));
    EXPECT_EQ(StrToDate(QStringLiteral("29-02-2024")), EncodeDate(2024, 2, 29));
    EXPECT_FALSE(TryStrToQDate(QStringLiteral("29/02/2024")).has_value());

    // An explicit record wins and leaves the process-wide one alone.
    const TFormatSettings invariant = TFormatSettings::Invariant();
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddd d mmm yyyy"), value, invariant), QStringLiteral("Thu 29 Feb 2024"));
    // The invariant record puts the month first, so 02/29/2024 is 29 February; the process-wide
    // order is day first.
    EXPECT_EQ(StrToDate(QStringLiteral("02/29/2024"), invariant), EncodeDate(2024, 2, 29));
    EXPECT_EQ(DefaultFormatSettings().DateSeparator, QLatin1Char('-'));
}

TEST_F(DatetimeSettings, NestedFormatsStopAtOneLevel)
{
    // A short date format that names itself must not loop.
    DefaultFormatSettings().ShortDateFormat = QStringLiteral("c|ddddd");
    // The outer ddddd expands to the short date format "c|ddddd". Inside that expansion c and
    // ddddd produce nothing, so only the literal bar is left.
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), EncodeDate(2024, 2, 29)), QStringLiteral("|"));
}

TEST(DatetimeParse, MissingYearIsTheCurrentYear)
{
    const int year = QDate::currentDate().year();
    const QDate parsed = StrToQDate(QStringLiteral("3/4"));
    // Around New Year the clock may have moved on between the two readings.
    EXPECT_TRUE(parsed == QDate(year, 4, 3) || parsed == QDate(QDate::currentDate().year(), 4, 3));
    // Two digits: within 50 years back or 49 ahead of today.
    const int twoDigit = StrToQDate(QStringLiteral("1/1/%1").arg(year % 100, 2, 10, QLatin1Char('0'))).year();
    EXPECT_EQ(twoDigit, year);
}

TEST(DatetimeQDateForms, FollowTheTDateTimeRoutines)
{
    // When the target month is shorter, the day is cut back to its last day: 31 January becomes 29
    // February in 2024. The amount defaults to one.
    EXPECT_EQ(IncMonth(QDate(2024, 1, 31)), QDate(2024, 2, 29));
    EXPECT_EQ(IncMonth(QDate(2023, 3, 31), -1), QDate(2023, 2, 28));
    EXPECT_EQ(IncMonth(QDate(2024, 11, 30), 3), QDate(2025, 2, 28));
    EXPECT_EQ(IncYear(QDate(2024, 2, 29)), QDate(2025, 2, 28));
    EXPECT_EQ(IncYear(QDate(2024, 2, 29), 4), QDate(2028, 2, 29));
    EXPECT_EQ(IncDay(QDate(2024, 2, 28), 2), QDate(2024, 3, 1));
    EXPECT_EQ(IncWeek(QDate(2024, 12, 30), 1), QDate(2025, 1, 6));
    EXPECT_EQ(DaysBetween(QDate(2024, 3, 1), QDate(2024, 2, 1)), 29);
    // The approximate month and year lengths: a common year is 0 years.
    EXPECT_EQ(YearsBetween(QDate(2021, 1, 1), QDate(2022, 1, 1)), 0);
    // These 18 years hold 6575 days, and 6575 / 365.25 is just over 18. A single common year gives
    // 365 / 365.25, which is cut down to 0.
    EXPECT_EQ(YearsBetween(QDate(2006, 9, 1), QDate(2024, 9, 1)), 18);
    // 29 days is less than an average month of about 30.44 days, hence 0. The next case spans 63
    // days, a little over two such months, and its arguments may come in either order.
    EXPECT_EQ(MonthsBetween(QDate(2024, 1, 31), QDate(2024, 2, 29)), 0);
    EXPECT_EQ(MonthsBetween(QDate(2024, 9, 1), QDate(2024, 6, 30)), 2);
    // Monday counts as 1 here, so a Thursday is 4.
    EXPECT_EQ(DayOfTheWeek(QDate(2024, 2, 29)), 4);
    EXPECT_EQ(StartOfTheMonth(QDate(2024, 2, 17)), QDate(2024, 2, 1));
    EXPECT_EQ(EndOfTheMonth(QDate(2024, 2, 17)), QDate(2024, 2, 29));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd"), QDate(2024, 2, 29)), QStringLiteral("2024-02-29"));
    // Minutes are written nn, because mm stands for the month.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), QDateTime(QDate(2019, 9, 1), QTime(8, 30))),
              QStringLiteral("01/09/2019 08:30"));

    QDate parsed;
    EXPECT_TRUE(TryStrToDate(QStringLiteral("29/2/2024"), parsed));
    EXPECT_EQ(parsed, QDate(2024, 2, 29));
    EXPECT_EQ(TryStrToQDate(QStringLiteral(" 1/9/2019 ")), QDate(2019, 9, 1));
    EXPECT_EQ(TryStrToQDate(QStringLiteral("29/2/2023")), std::nullopt);
}

TEST(DatetimeQDateForms, NullDateCountsAsZero)
{
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDate()), QStringLiteral("30/12/1899"));
    EXPECT_EQ(IncDay(QDate()), QDate(1899, 12, 31));
    // Day 1 minus one is day 0, which turns into a null date on the way back to QDate.
    EXPECT_TRUE(IncDay(QDate(1899, 12, 31), -1).isNull());
    EXPECT_EQ(DaysBetween(QDate(), QDate(1900, 1, 1)), 2);
    // "30/12/1899" parses, and reads as no date.
    const std::optional<QDate> epoch = TryStrToQDate(QStringLiteral("30/12/1899"));
    // ASSERT stops the test here, since the next line dereferences the optional. An empty optional
    // means the text did not parse; a null date inside it means that it did.
    ASSERT_TRUE(epoch.has_value());
    EXPECT_TRUE(epoch->isNull());
}

// Before 30/12/1899 Free Pascal's results for these are off; the program
// counts the calendar.
TEST(DatetimeBefore1900, DayOfTheYearAndIsoWeek)
{
    struct Case
    {
        QDate date;
        int dayOfYear;
        int week;
        int weekYear;
    };
    const Case cases[] = {
        {QDate(1899, 12, 29), 363, 52, 1899},
        {QDate(1898, 3, 7), 66, 10, 1898},
        {QDate(1898, 1, 1), 1, 52, 1897},
        {QDate(1896, 12, 31), 366, 53, 1896},
    };
    for (const Case& c : cases) {
        // These days are all negative, so 18:00 is added by subtracting 0.75: 29/12/1899 becomes
        // -1.75. A row dated after 30/12/1899 would need the opposite sign.
        const double value = QDateToDateTime(c.date) - 0.75; // 18:00
        int year = 0;
        EXPECT_EQ(DayOfTheYear(value), c.dayOfYear) << c.date.toString(Qt::ISODate).toStdString();
        // The call also fills year with the year the ISO week belongs to, which can differ from
        // the calendar year: 1/1/1898 is a Saturday and falls in week 52 of 1897.
        EXPECT_EQ(WeekOfTheYear(value, year), c.week) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(year, c.weekYear);
    }
}

TEST(DatetimeBefore1900, BetweenRoutinesMeasureThePlainDifference)
{
    // As the runtime library the program follows: the distance of the two
    // numbers, not of the calendar moments (29/12 21:36 and 30/12 19:12).
    EXPECT_EQ(DaysBetween(-1.9, 0.8), 2);
    // The distance is 2.7 whichever value comes first, and the fraction is dropped. By the
    // calendar the two moments are less than a day apart.
    EXPECT_EQ(DaysBetween(0.8, -1.9), 2);
    EXPECT_EQ(WeeksBetween(-15.0, 0.0), 2);
}

TEST(DatetimeBefore1900, ArithmeticAcrossTheEpochKeepsTheTimeOfDay)
{
    // 0.25 is 06:00 on 30/12/1899, and one day earlier at the same time is -1.25. Plain
    // subtraction would give -0.75 and change the time to 18:00.
    EXPECT_EQ(IncDay(0.25, -1), -1.25);
    EXPECT_EQ(IncDay(-1.25, 1), 0.25);
    // 07:00 on day -1 is -(1 + 7/24) = -31/24, so moving an hour forward makes the number smaller.
    EXPECT_EQ(IncHour(-1.25, 1), -31.0 / 24);
    EXPECT_EQ(DateTimeToQDateTime(IncHour(0.5, -13)), QDateTime(QDate(1899, 12, 29), QTime(23, 0)));
    EXPECT_EQ(DateTimeToQDateTime(IncMinute(-1.99, 60)), QDateTime(QDate(1899, 12, 30), QTime(0, 45, 36)));
    // 06:00 on 29/12/1899 moves to 06:00 on 29/1/1900, which is day 30, so the fraction changes
    // sign along with the day.
    EXPECT_EQ(IncMonth(-1.25, 1), 30.25);
}

TEST(DatetimeClock, NowDateAndTimeAgreeWithQt)
{
    // The clock is read before and after the calls, so Now() must fall between the two readings.
    // Today's date may match either one, in case midnight passes during the test.
    const QDateTime before = QDateTime::currentDateTime();
    const double now = Now();
    const double today = Date();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_GE(now, QDateTimeToDateTime(before));
    EXPECT_LE(now, QDateTimeToDateTime(after));
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_TRUE(DateTimeToQDate(today) == before.date() || DateTimeToQDate(today) == after.date());
    EXPECT_EQ(Today(), std::trunc(Today()));
    const double time = Time();
    EXPECT_GE(time, 0.0);
    EXPECT_LT(time, 1.0);
}

TEST(DatetimeRobustness, NonFiniteValuesDecodeAsNothing)
{
    // Starting at -1 shows that DecodeDate really writes zeros: parts left untouched would add up
    // to -3.
    int y = -1, m = -1, d = -1;
    DecodeDate(std::nan(""), y, m, d);
    EXPECT_EQ(y + m + d, 0);
    EXPECT_EQ(DayOfWeek(std::numeric_limits<double>::infinity()), 0);
    // Formatting such a value gives text, not a crash.
    EXPECT_FALSE(FormatDateTime(QStringLiteral("dddd dd/mm/yyyy"), std::nan("")).isNull());
}

} // namespace
