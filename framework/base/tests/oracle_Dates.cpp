// Dates and times against the vectors of tools/oracle_dates.pas. Doubles
// travel as the hex digits of their bits, so every comparison is exact.

#include "OracleVectors.h"
#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <bit>
#include <functional>
#include <map>
#include <vector>

using namespace Sysutils;
using namespace Dateutils;

namespace {

double FromBits(const QString& hex)
{
    return std::bit_cast<double>(hex.toULongLong(nullptr, 16));
}

QString Bits(double d)
{
    return QStringLiteral("%1").arg(std::bit_cast<quint64>(d), 16, 16, QLatin1Char('0')).toUpper();
}

QString Num(qint64 n)
{
    return QString::number(n);
}

// The settings records the oracle numbers (see its header comment).
const TFormatSettings& SettingsById(int id)
{
    static const std::vector<TFormatSettings> all = [] {
        std::vector<TFormatSettings> s(8);
        s[1].ShortDateFormat = QStringLiteral("yyyy-mm-dd");
        s[1].DateSeparator = QLatin1Char('-');
        s[2].ShortDateFormat = QStringLiteral("mm/dd/yyyy");
        s[3].ShortDateFormat = QStringLiteral("d.m.yy");
        s[3].DateSeparator = QLatin1Char('.');
        s[4].TwoDigitYearCenturyWindow = 0;
        s[5].TwoDigitYearCenturyWindow = 10;
        s[6].TimeSeparator = QLatin1Char('.');
        s[6].TimeAMString = QStringLiteral("vm");
        s[6].TimePMString = QStringLiteral("nm");
        s[7].ShortDateFormat = QStringLiteral("d-m-yy");
        s[7].DateSeparator = QLatin1Char('-');
        s[7].TimeSeparator = QLatin1Char('.');
        s[7].LongTimeFormat = QStringLiteral("h.nn.ss");
        s[7].LongDateFormat = QStringLiteral("d mmm yyyy");
        return s;
    }();
    return all.at(size_t(id));
}

const QList<QStringList>& AllVectors()
{
    static const QList<QStringList> vectors = OracleVectors::Load(QStringLiteral("dates"));
    return vectors;
}

QList<QStringList> Family(const char* name)
{
    QList<QStringList> out;
    for (const QStringList& v : AllVectors())
        if (!v.isEmpty() && v.first() == QLatin1String(name))
            out.append(v);
    return out;
}

// Vectors where the program keeps the runtime library's behaviour it needs
// rather than Free Pascal's: the vector's fields before the result, Free
// Pascal's result and ours. Both sides are checked, so a change in either
// shows.
struct KnownDifference
{
    const char* Key;
    const char* FreePascal; // nullptr: not pinned
    const char* Ours;
};

// Free Pascal takes the day of the week of a value within half a millisecond
// before midnight from the day being cut off, while the date itself rounds
// to the next day ("zondag 1 januari 2024"). The program takes both from the
// rounded day, so name, date and number agree.
// The two values: 40E61D7FFFFFFF77 is 31/12/2023 23:59:59.9999999,
// 40E64B1FFFFFFFF2 is 30/12/2024 23:59:59.99999999.

const std::vector<KnownDifference>& KnownDifferences()
{
    static const std::vector<KnownDifference> table = [] {
        std::vector<KnownDifference> t;
        auto fmt = [&](const char* key, const char* fpc, const char* ours) { t.push_back({key, fpc, ours}); };
        fmt("fmt|0|ddd|40E61D7FFFFFFF77", "zo", "ma");
        fmt("fmt|0|ddd|40E64B1FFFFFFFF2", "ma", "di");
        fmt("fmt|0|dddd|40E61D7FFFFFFF77", "zondag", "maandag");
        fmt("fmt|0|dddd|40E64B1FFFFFFFF2", "maandag", "dinsdag");
        fmt("fmt|0|dddddd|40E61D7FFFFFFF77", "zondag 1 januari 2024", "maandag 1 januari 2024");
        fmt("fmt|0|dddddd|40E64B1FFFFFFFF2", "maandag 31 december 2024", "dinsdag 31 december 2024");
        fmt("fmt|0|ddddddd|40E61D7FFFFFFF77", "zondag 1 januari 2024", "maandag 1 januari 2024");
        fmt("fmt|0|ddddddd|40E64B1FFFFFFFF2", "maandag 31 december 2024", "dinsdag 31 december 2024");
        fmt("fmt|0|dddd d mmmm yyyy|40E61D7FFFFFFF77", "zondag 1 januari 2024", "maandag 1 januari 2024");
        fmt("fmt|0|dddd d mmmm yyyy|40E64B1FFFFFFFF2", "maandag 31 december 2024", "dinsdag 31 december 2024");
        fmt("fmt|0|ddd dd mmm yy|40E61D7FFFFFFF77", "zo 01 jan 24", "ma 01 jan 24");
        fmt("fmt|0|ddd dd mmm yy|40E64B1FFFFFFFF2", "ma 31 dec 24", "di 31 dec 24");
        // DecodeDateFully's day of week (second-last field), same cause.
        fmt("dec|40E61D7FFFFFFF77", "2024 1 1 0 0 0 0 1 7 1 1", "2024 1 1 0 0 0 0 1 7 2 1");
        fmt("dec|40E64B1FFFFFFFF2", "2024 12 31 0 0 0 0 2 1 2 1", "2024 12 31 0 0 0 0 2 1 3 1");
        // 29/12/1899 00:00 plus 3000 weeks is 20999 (7/7/1957); Free Pascal's
        // correction for crossing 30/12/1899 adds a day to exactly -1.
        fmt("inc|IncWeek|BFF0000000000000|3000", "40D4820000000000", "40D481C000000000");
        // A month step beyond the years 1..9999 raises EConvertError, as
        // EncodeDate does; Free Pascal quietly gives the time of day on
        // 30/12/1899 (1/1/0001 and 31/12/9999 12:00 here).
        for (const char* key : {"inc|IncMonth|C1252A7600000000|-25", "inc|IncMonth|C1252A7600000000|-13",
                                "inc|IncMonth|C1252A7600000000|-12", "inc|IncMonth|C1252A7600000000|-1"})
            fmt(key, "0000000000000000", "ERR");
        for (const char* key : {"inc|IncMonth|41469240C0000000|1", "inc|IncMonth|41469240C0000000|2",
                                "inc|IncMonth|41469240C0000000|11", "inc|IncMonth|41469240C0000000|12",
                                "inc|IncMonth|41469240C0000000|13", "inc|IncMonth|41469240C0000000|48"})
            fmt(key, "3FE0000000000000", "ERR");
        // DayOfTheYear of the rounded day, as DecodeDate reads the value (1 for
        // what reads as 1/1/2024 00:00); Free Pascal subtracts the start of
        // that year from the unrounded value and gets 0, or the day before.
        fmt("cal|40E61D7FFFFFFF77",
            "40E61D8000000000 40E6215FFFFFF9C9 40E61D8000000000 40E64B3FFFFFF9C9 31 366 2024 1 1 40E61D6000000000 "
            "3FEFFFFFFF770000 0 1 40E61D6000000000 40E61D9FFFFFF9C9 0 0 0 0",
            "40E61D8000000000 40E6215FFFFFF9C9 40E61D8000000000 40E64B3FFFFFF9C9 31 366 2024 1 1 40E61D6000000000 "
            "3FEFFFFFFF770000 1 1 40E61D6000000000 40E61D9FFFFFF9C9 0 0 0 0");
        fmt("cal|40E64B1FFFFFFFF2",
            "40E6476000000000 40E64B3FFFFFF9C9 40E61D8000000000 40E64B3FFFFFF9C9 31 366 2024 12 31 40E64B0000000000 "
            "3FEFFFFFFFF20000 365 1 40E64B0000000000 40E64B3FFFFFF9C9 0 0 0 0",
            "40E6476000000000 40E64B3FFFFFF9C9 40E61D8000000000 40E64B3FFFFFF9C9 31 366 2024 12 31 40E64B0000000000 "
            "3FEFFFFFFFF20000 366 1 40E64B0000000000 40E64B3FFFFFF9C9 0 0 0 0");
        // A date separator after two numbers must be followed by the year;
        // Free Pascal reads "1/1/" as 1 January of the current year (its
        // result depends on the year, so only our side is pinned).
        for (const char* key : {"parse|TryStrToDate|0|1/1/", "parse|TryStrToDate|2|1/1/",
                                "parse|TryStrToDate|4|1/1/", "parse|TryStrToDate|5|1/1/"})
            fmt(key, nullptr, "ERR");
        // A date followed by a time of hours alone, or with an AM/PM mark
        // after it, is a date and time; Free Pascal rejects both.
        fmt("parse|TryStrToDateTime|0|29/02/2024 1 pm", "ERR", "40E624F155555555");
        fmt("parse|TryStrToDateTime|0|1/1/2020 12", "ERR", "40E566F000000000");
        return t;
    }();
    return table;
}

const KnownDifference* FindKnown(const QStringList& vector)
{
    const QString joined = vector.join(QLatin1Char('|'));
    for (const KnownDifference& k : KnownDifferences())
        if (joined.startsWith(QLatin1String(k.Key) + QLatin1Char('|')))
            return &k;
    return nullptr;
}

// Collects mismatches and reports the first ones with their inputs.
class Mismatches
{
public:
    void Check(const QStringList& vector, const QString& expected, const QString& ours)
    {
        if (const KnownDifference* known = FindKnown(vector)) {
            if (known->FreePascal)
                Compare(vector, QStringLiteral("Free Pascal ") + QLatin1String(known->FreePascal),
                        QStringLiteral("Free Pascal ") + expected);
            Compare(vector, QLatin1String(known->Ours), ours);
            return;
        }
        Compare(vector, expected, ours);
    }
    int Count() const { return FCount; }
    QString Report() const { return FFirst.join(QLatin1Char('\n')); }

private:
    void Compare(const QStringList& vector, const QString& expected, const QString& ours)
    {
        if (expected == ours)
            return;
        if (++FCount <= 20)
            FFirst.append(QStringLiteral("  %1\n    expected [%2]\n    ours     [%3]")
                              .arg(vector.join(QLatin1String(" | ")), expected, ours));
    }

    int FCount = 0;
    QStringList FFirst;
};

#define EXPECT_NO_MISMATCHES(m) EXPECT_EQ((m).Count(), 0) << (m).Report().toStdString()

// Runs a routine that may raise EConvertError; "ERR" when it does, as the
// oracle writes it.
QString Guard(const std::function<QString()>& f)
{
    try {
        return f();
    } catch (const EConvertError&) {
        return QStringLiteral("ERR");
    }
}

TEST(OracleDates, FormatDateTimeMatchesGridOfPatternsAndMoments)
{
    const QList<QStringList> vectors = Family("fmt");
    ASSERT_GE(vectors.size(), 2000);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const TFormatSettings& fs = SettingsById(v.at(1).toInt());
        m.Check(v, v.at(4), FormatDateTime(v.at(2), FromBits(v.at(3)), fs));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, DateToStrTimeToStrDateTimeToStr)
{
    const QList<QStringList> vectors = Family("str");
    ASSERT_GE(vectors.size(), 20);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double d = FromBits(v.at(1));
        m.Check(v, v.mid(2).join(QLatin1Char('|')),
                QStringList{DateToStr(d), TimeToStr(d), DateTimeToStr(d)}.join(QLatin1Char('|')));
    }
    EXPECT_NO_MISMATCHES(m);
}

// Patterns where Free Pascal writes something else than the runtime library
// the program follows. The table pins both sides: a change in either shows.
TEST(OracleDates, KnownFormatDifferences)
{
    struct Known
    {
        const char* Pattern;
        const char* FreePascal;
        const char* Ours;
    };
    static const Known table[] = {
        // "m" is minutes whenever the last letter field was an hour field;
        // Free Pascal forgets the hour at a blank or a quoted literal.
        {"hh mm", "13 02", "13 05"},
        {"h\"h\" m", "13h 2", "13h 5"},
        {"hh mm ss", "13 02 07", "13 05 07"},
        // The 12-hour clock applies when an AM/PM mark follows the hour, not
        // when one precedes it.
        {"am/pm h", "pm 1", "pm 13"},
        // Letters that are no field are copied as written (Free Pascal
        // upper-cases them, and rejects a lone "a").
        {"x", "X", "x"},
        {"dd/mm/yyyy (a)", "ERR", "29/02/2024 (a)"},
    };
    const QList<QStringList> vectors = Family("fmtx");
    ASSERT_EQ(vectors.size(), qsizetype(std::size(table)));
    for (const Known& k : table) {
        const auto it = std::find_if(vectors.begin(), vectors.end(),
                                     [&](const QStringList& v) { return v.at(1) == QLatin1String(k.Pattern); });
        ASSERT_NE(it, vectors.end()) << k.Pattern;
        EXPECT_EQ(it->at(3), QLatin1String(k.FreePascal)) << k.Pattern;
        EXPECT_EQ(FormatDateTime(QLatin1String(k.Pattern), FromBits(it->at(2))), QLatin1String(k.Ours))
            << k.Pattern;
    }
}

TEST(OracleDates, EncodeDateOverYearsMonthsAndDays)
{
    const QList<QStringList> vectors = Family("enc");
    ASSERT_GE(vectors.size(), 1500);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const int y = v.at(1).toInt(), mo = v.at(2).toInt(), d = v.at(3).toInt();
        TDateTime value = 0;
        const QString tried = TryEncodeDate(y, mo, d, value) ? Bits(value) : QStringLiteral("ERR");
        m.Check(v, v.at(4), tried);
        m.Check(v, v.at(4), Guard([&] { return Bits(EncodeDate(y, mo, d)); }));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, DecodeDateTimeAndDayOfWeek)
{
    const QList<QStringList> vectors = Family("dec");
    ASSERT_GE(vectors.size(), 500);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double d = FromBits(v.at(1));
        int y, mo, dd, h, n, s, ms, dow;
        DecodeDate(d, y, mo, dd);
        DecodeTime(d, h, n, s, ms);
        QStringList ours{Num(y), Num(mo), Num(dd), Num(h), Num(n), Num(s), Num(ms), Num(DayOfWeek(d)),
                         Num(DayOfTheWeek(d))};
        const bool leap = DecodeDateFully(d, y, mo, dd, dow);
        ours << Num(dow) << Num(leap ? 1 : 0);
        m.Check(v, v.mid(2).join(QLatin1Char(' ')), ours.join(QLatin1Char(' ')));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, EncodeTimeOverValidAndInvalidParts)
{
    const QList<QStringList> vectors = Family("enct");
    ASSERT_GE(vectors.size(), 800);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const int h = v.at(1).toInt(), n = v.at(2).toInt(), s = v.at(3).toInt(), ms = v.at(4).toInt();
        m.Check(v, v.at(5), Guard([&] { return Bits(EncodeTime(h, n, s, ms)); }));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, IncRoutinesOverMonthEndsLeapYearsAndNegativeDays)
{
    using Routine = std::function<double(double, int)>;
    const std::map<QString, Routine> routines = {
        {QStringLiteral("IncMonth"), [](double d, int n) { return IncMonth(d, n); }},
        {QStringLiteral("IncYear"), [](double d, int n) { return IncYear(d, n); }},
        {QStringLiteral("IncDay"), [](double d, int n) { return IncDay(d, n); }},
        {QStringLiteral("IncWeek"), [](double d, int n) { return IncWeek(d, n); }},
        {QStringLiteral("IncHour"), [](double d, int n) { return IncHour(d, n); }},
        {QStringLiteral("IncMinute"), [](double d, int n) { return IncMinute(d, n); }},
        {QStringLiteral("IncSecond"), [](double d, int n) { return IncSecond(d, n); }},
        {QStringLiteral("IncMilliSecond"), [](double d, int n) { return IncMilliSecond(d, n); }},
    };
    const QList<QStringList> vectors = Family("inc");
    ASSERT_GE(vectors.size(), 5000);
    std::map<QString, int> seen;
    Mismatches m;
    for (const QStringList& v : vectors) {
        const auto it = routines.find(v.at(1));
        ASSERT_NE(it, routines.end()) << v.at(1).toStdString();
        ++seen[v.at(1)];
        const double d = FromBits(v.at(2));
        const int n = v.at(3).toInt();
        m.Check(v, v.at(4), Guard([&] { return Bits(it->second(d, n)); }));
    }
    for (const auto& [name, routine] : routines)
        EXPECT_GE(seen[name], 200) << name.toStdString();
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, BetweenRoutinesOverPairs)
{
    const QList<QStringList> vectors = Family("between");
    ASSERT_GE(vectors.size(), 1500);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double a = FromBits(v.at(1)), b = FromBits(v.at(2));
        m.Check(v, v.mid(3).join(QLatin1Char(' ')),
                QStringList{Num(YearsBetween(a, b)), Num(MonthsBetween(a, b)), Num(WeeksBetween(a, b)),
                            Num(DaysBetween(a, b))}
                    .join(QLatin1Char(' ')));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, StartEndAndPartsOfDays)
{
    const QList<QStringList> vectors = Family("cal");
    ASSERT_GE(vectors.size(), 250);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double d = FromBits(v.at(1));
        const bool negative = d < 0;
        const QString dash = QStringLiteral("-");
        const QStringList ours{Bits(StartOfTheMonth(d)), Bits(EndOfTheMonth(d)), Bits(StartOfTheYear(d)),
                               Bits(EndOfTheYear(d)),    Num(DaysInMonth(d)),    Num(DaysInYear(d)),
                               Num(YearOf(d)),           Num(MonthOf(d)),        Num(DayOf(d)),
                               Bits(DateOf(d)),          Bits(TimeOf(d)),        negative ? dash : Num(DayOfTheYear(d)),
                               negative ? dash : Num(WeekOfTheYear(d)),    Bits(StartOfTheDay(d)), Bits(EndOfTheDay(d)),
                               Num(HourOf(d)),           Num(MinuteOf(d)),       Num(SecondOf(d)),
                               Num(MilliSecondOf(d))};
        m.Check(v, v.mid(2).join(QLatin1Char(' ')), ours.join(QLatin1Char(' ')));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, IsoWeeksAroundYearEnds)
{
    const QList<QStringList> vectors = Family("week");
    ASSERT_GE(vectors.size(), 1000);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double d = FromBits(v.at(1));
        int year = 0;
        const int week = WeekOfTheYear(d, year);
        m.Check(v, v.mid(2).join(QLatin1Char(' ')),
                QStringList{Num(week), Num(year), Num(DayOfTheYear(d)), Num(DayOfTheWeek(d))}.join(QLatin1Char(' ')));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, IsValidDateAndDaysInAMonth)
{
    const QList<QStringList> vectors = Family("valid");
    ASSERT_GE(vectors.size(), 800);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const int y = v.at(1).toInt(), mo = v.at(2).toInt(), d = v.at(3).toInt();
        m.Check(v, v.mid(4).join(QLatin1Char(' ')),
                Num(IsValidDate(y, mo, d) ? 1 : 0) + QLatin1Char(' ') + Num(DaysInAMonth(y, mo)));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, CompareDateAndSameDate)
{
    const QList<QStringList> vectors = Family("cmp");
    ASSERT_GE(vectors.size(), 600);
    Mismatches m;
    for (const QStringList& v : vectors) {
        const double a = FromBits(v.at(1)), b = FromBits(v.at(2));
        m.Check(v, v.mid(3).join(QLatin1Char(' ')),
                Num(CompareDate(a, b)) + QLatin1Char(' ') + Num(SameDate(a, b) ? 1 : 0));
    }
    EXPECT_NO_MISMATCHES(m);
}

TEST(OracleDates, ParsingDatesTimesAndDateTimes)
{
    const QList<QStringList> vectors = Family("parse");
    ASSERT_GE(vectors.size(), 500);
    const QString thisYear = Num(QDate::currentDate().year());
    int compared = 0;
    Mismatches m;
    for (const QStringList& v : vectors) {
        // A missing or short year reads relative to the current year: a
        // vector written in another year (the oracle ran before New Year)
        // cannot be compared.
        if (v.at(4) != thisYear)
            continue;
        ++compared;
        const QString& routine = v.at(1);
        const TFormatSettings& fs = SettingsById(v.at(2).toInt());
        const QString& text = v.at(3);
        TDateTime value = 0;
        bool ok = false;
        if (routine == QLatin1String("TryStrToDate"))
            ok = TryStrToDate(text, value, fs);
        else if (routine == QLatin1String("TryStrToTime"))
            ok = TryStrToTime(text, value, fs);
        else if (routine == QLatin1String("TryStrToDateTime"))
            ok = TryStrToDateTime(text, value, fs);
        else
            FAIL() << "unknown routine " << routine.toStdString();
        m.Check(v, v.at(5), ok ? Bits(value) : QStringLiteral("ERR"));
    }
    EXPECT_GE(compared, 500);
    EXPECT_NO_MISMATCHES(m);
}

} // namespace
