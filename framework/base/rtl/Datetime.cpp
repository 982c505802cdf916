/*
 * Turns day-count doubles into calendar fields, Qt date and time objects and text, and back, and
 * does calendar arithmetic on them. The whole part of a value is the day and the size of its
 * fraction is the time of day, also below zero, so code that joins the two goes through Compose or
 * repeats its sign rule. Decoding starts at SplitRounded, which rounds to whole milliseconds,
 * while a few day-only routines cut the fraction off instead. Formatting decodes a value once into
 * Parts and walks the format string; parsing moves a Scanner over the text and encodes the numbers
 * it found.
 */
#include "Datetime.h"

#include "rtl/Rtlerrors.h"

#include <QStringView>
#include <cmath>
#include <limits>

namespace {

using namespace Sysutils;

// Julian day number of 30 December 1899, TDateTime 0.
constexpr qint64 JulianDayOfZero = 2415019;
// Day numbers (TDateTime days) of 1 January 0001 and 31 December 9999.
constexpr qint64 FirstDay = 1 - DateDelta;
constexpr qint64 LastDay = 2958465;
// Marks a value that is no date at all (NaN, infinite, astronomically far).
constexpr qint64 NoDay = std::numeric_limits<qint64>::min();
// Beyond this many days a double has no room for milliseconds anyway.
constexpr double FarAway = 1e11;

// A value broken into its day and its time of day, the milliseconds rounded
// half away from zero; the rounding can carry into the next day.
struct Split
{
    // A default-made Split is the "no date" answer, so callers test day against NoDay or pass it
    // on to DayToQDate, which turns it into a null date.
    qint64 day = NoDay;
    // Not negative, also for days before day 0: it counts forward from midnight.
    int msec = 0;
};

Split SplitRounded(TDateTime value)
{
    // This test has to come before the cast below: 1e11 days times 86,400,000 ms is 8.64e18, just
    // under the 9.22e18 a qint64 holds, and casting a larger double or a NaN is undefined.
    if (!std::isfinite(value) || std::fabs(value) > FarAway)
        return {};
    // For 1.25 this gives 108,000,000 ms, which splits into day 1 and 21,600,000 ms, or 06:00.
    double scaled = value * MSecsPerDay;
    // The cast truncates towards zero, so adding a half with the sign of the value makes it round
    // half away from zero. 1.999999999 becomes 172,800,000 ms and so day 2 at 00:00.
    scaled += scaled < 0 ? -0.5 : 0.5;
    const qint64 total = static_cast<qint64>(scaled);
    // Integer division truncates toward zero: the day of -1.25 is -1 and its
    // time 06:00, the sign rule of negative values.
    const qint64 msec = total % MSecsPerDay;
    // Between -1 and 0 the day is 0 and the sign is lost: -0.25 and 0.25 both give day 0 at 06:00.
    return {total / MSecsPerDay, static_cast<int>(msec < 0 ? -msec : msec)};
}

// The calendar day with the fraction cut off, as the day-only routines see it.
qint64 TruncDay(TDateTime value)
{
    // The same limits as in SplitRounded keep the cast to qint64 defined.
    if (!std::isfinite(value) || std::fabs(value) > FarAway)
        return NoDay;
    // No rounding here: 1.999999999 stays day 1, where SplitRounded answers day 2.
    return static_cast<qint64>(value);
}

bool InRange(qint64 day)
{
    // Both ends count as inside, so 1 January 0001 and 31 December 9999 are accepted.
    return day != NoDay && day >= FirstDay && day <= LastDay;
}

QDate DayToQDate(qint64 day)
{
    // Only the lower end is tested. A day after 31 December 9999 still gives a valid QDate, so the
    // decoding routines can return years above 9999; callers that need the limit ask InRange
    // first.
    if (day == NoDay || day < FirstDay)
        return {};
    return QDate::fromJulianDay(day + JulianDayOfZero);
}

// Day and time of day joined by the sign rule: before day 0 the time is
// subtracted.
TDateTime Compose(double day, double time)
{
    // Callers may pass value - trunc(value), which is negative for a negative value. Dropping the
    // sign lets Compose(-1, -0.25) and Compose(-1, 0.25) both give -1.25.
    time = std::fabs(time);
    // Day 0 itself belongs to the adding side, so its times are written as 0 to just under 1.
    return day >= 0 ? day + time : day - time;
}

// Time arithmetic as the runtime library does it: from 0 on the plain sum;
// below 0 the day and the time of day are added up separately (the time
// counting forward from midnight), so 29 December 06:00 (-1.25) plus an hour
// is -1.291666..., and a sum that drops below 0 lands on the right day
// before 30 December 1899.
TDateTime AddTime(TDateTime value, double days)
{
    double day = 0;
    double time = 0;
    if (value >= 0) {
        const double sum = value + days;
        // A sum below zero is on a true number line and has to be folded into the sign rule. 0.25
        // - 0.5 is -0.25, its floor is -1, and 2 * -1 + 0.25 gives -1.75: 29 December at 18:00.
        if (sum >= 0)
            return sum;
        // floor(sum) - (sum - floor(sum)), rounded once.
        return 2 * std::floor(sum) - sum;
    } else {
        // Whole days of the step go to the day, the rest to the time.
        const double wholeDays = std::trunc(days);
        // trunc(value) is the day and the distance from it to value the time of day, so -1.25
        // splits into -1 and 0.25.
        day = std::trunc(value) + wholeDays;
        time = (std::trunc(value) - value) + (days - wholeDays);
        // floor brings the time back into 0 to 1 for steps either way. -1.25 less 12 hours has
        // time 0.25 - 0.5 = -0.25, carry -1, so time 0.75 on day -2, which is -2.75.
        const double carry = std::floor(time);
        time -= carry;
        day += carry;
    }
    // The carry may have moved the day up to 0 or later, where the time is added: -1.75 plus 12
    // hours has time 1.25, carries 1 and ends as 0.25.
    return day >= 0 ? day + time : day - time;
}

// The month must be 1 to 12, as it indexes the table unchecked; callers test it first.
int DaysInMonthOf(int year, int month)
{
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return Lengths[month - 1];
}

[[noreturn]] void RaiseDate(const QString& text)
{
    throw EConvertError(QStringLiteral("\"%1\" is geen geldige datum").arg(text));
}

[[noreturn]] void RaiseTime(const QString& text)
{
    throw EConvertError(QStringLiteral("\"%1\" is geen geldig tijdstip").arg(text));
}

// --- FormatDateTime ----------------------------------------------------------

struct Parts
{
    // dayOfWeek runs from 1 for Sunday to 7 for Saturday, and dayOfWeek - 1 is the index into the
    // day name lists.
    int year = 0, month = 0, day = 0, dayOfWeek = 1;
    int hour = 0, min = 0, sec = 0, msec = 0;
};

Parts PartsOf(TDateTime value)
{
    Parts p;
    DecodeDateFully(value, p.year, p.month, p.day, p.dayOfWeek);
    // DecodeDateFully answers 0 for a value without a date, and the name lookup in AppendFormat
    // would then use index -1. The month may stay 0, because the month names are guarded where
    // they are used.
    if (p.dayOfWeek < 1)
        p.dayOfWeek = 1;
    DecodeTime(value, p.hour, p.min, p.sec, p.msec);
    return p;
}

void AppendNumber(QString& out, int value, int digits)
{
    // rightJustified pads but does not cut: 7 in two digits is "07", while 123 in two digits stays
    // "123".
    out += QString::number(value).rightJustified(digits, QLatin1Char('0'));
}

bool StartsWithNoCase(QStringView text, qsizetype at, QLatin1StringView what)
{
    return text.mid(at).startsWith(what, Qt::CaseInsensitive);
}

// Whether the hours at this point of the format count to 12: an AM/PM mark
// follows before the next hour field.
bool TwelveHourClockAhead(QStringView fmt, qsizetype from)
{
    // Letters inside quotes are literal text and must not be taken for a mark or an hour field.
    bool quoted = false;
    for (qsizetype i = from; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
            // The first unquoted "a" settles the answer, even when it turns out to begin no mark.
            return StartsWithNoCase(fmt, i, QLatin1StringView("am/pm"))
                || StartsWithNoCase(fmt, i, QLatin1StringView("a/p"))
                || StartsWithNoCase(fmt, i, QLatin1StringView("ampm"));
        } else if (!quoted && (c == QLatin1Char('h') || c == QLatin1Char('H'))) {
            // Each hour field looks only as far as the next one: in "hh - hh am/pm" the first
            // counts to 24 and the second to 12.
            return false;
        }
    }
    return false;
}

// The nested formats (c, ddddd, t, ...) are expanded one level deep, so a
// settings record whose short date format says "c" cannot loop.
constexpr int MaxFormatDepth = 2;

void AppendFormat(QString& out, QStringView fmt, const Parts& p, const TFormatSettings& fs, int depth)
{
    // The caller's format runs at depth 0 and a format it names at depth 1. Anything nested
    // further writes nothing.
    if (depth >= MaxFormatDepth)
        return;
    const int innerDepth = depth + 1;
    char16_t lastToken = 0;
    qsizetype i = 0;
    const qsizetype n = fmt.size();
    while (i < n) {
        const QChar starter = fmt.at(i++);
        char16_t token = starter.unicode();
        // Folding ASCII letters to upper case lets the switch handle one case only; starter keeps
        // the original character for literal output.
        if (token >= u'a' && token <= u'z')
            token = char16_t(token - 32);
        if (token >= u'A' && token <= u'Z') {
            // An "m" directly after an hour field means minutes, so "hh:mm" works. Separators do
            // not change lastToken, and the rewritten token is remembered as N, so a second "mm"
            // is a month again.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        // A run counts letters of either case: "Dd" is "dd".
        auto count = [&]() {
            // Starts at 1 because the loop has already taken the first letter. The call also moves
            // i past the run, so a case that skipped it would handle the same letters again.
            int c = 1;
            while (i < n && fmt.at(i).toUpper() == starter.toUpper()) {
                ++i;
                ++c;
            }
            return c;
        };
        switch (token) {
        case u'Y': {
            // For 2024, one or two letters give "24" and three or more give "2024".
            const int c = count();
            if (c <= 2)
                AppendNumber(out, p.year % 100, 2);
            else
                AppendNumber(out, p.year, 4);
            break;
        }
        case u'M': {
            const int c = count();
            // For March "m" gives "3" and "mm" gives "03". A value without a date has month 0,
            // which prints as a number but writes no name.
            if (c <= 2)
                AppendNumber(out, p.month, c);
            else if (p.month >= 1 && p.month <= 12)
                out += c == 3 ? fs.ShortMonthNames[p.month - 1] : fs.LongMonthNames[p.month - 1];
            break;
        }
        case u'D': {
            const int c = count();
            // One or two letters give the number, three or four a name, five the short date format
            // and six or more the long one.
            switch (c) {
            case 1:
            case 2: AppendNumber(out, p.day, c); break;
            case 3: out += fs.ShortDayNames[p.dayOfWeek - 1]; break;
            case 4: out += fs.LongDayNames[p.dayOfWeek - 1]; break;
            case 5: AppendFormat(out, fs.ShortDateFormat, p, fs, innerDepth); break;
            default: AppendFormat(out, fs.LongDateFormat, p, fs, innerDepth); break;
            }
            break;
        }
        case u'H': {
            const int c = count();
            int hour = p.hour;
            // On the 12-hour clock hour 0 shows as 12, 13 as 1, and 12 stays 12.
            if (TwelveHourClockAhead(fmt, i)) {
                if (hour == 0)
                    hour = 12;
                else if (hour > 12)
                    hour -= 12;
            }
            AppendNumber(out, hour, c == 1 ? 1 : 2);
            break;
        }
        case u'N': AppendNumber(out, p.min, count() == 1 ? 1 : 2); break;
        case u'S': AppendNumber(out, p.sec, count() == 1 ? 1 : 2); break;
        // One letter prints 5 ms as "5", two or more as "005".
        case u'Z': AppendNumber(out, p.msec, count() == 1 ? 1 : 3); break;
        case u'T':
            AppendFormat(out, count() == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, fs, innerDepth);
            break;
        case u'C':
            // Called just to step over the run, so "cc" prints the date once.
            count();
            AppendFormat(out, fs.ShortDateFormat, p, fs, innerDepth);
            // Milliseconds alone do not bring the time in.
            if (p.hour != 0 || p.min != 0 || p.sec != 0) {
                out += QLatin1Char(' ');
                AppendFormat(out, fs.LongTimeFormat, p, fs, innerDepth);
            }
            break;
        case u'A': {
            // The first letter has been consumed already, so the mark is compared from one
            // position back.
            const qsizetype at = i - 1;
            const bool pm = p.hour >= 12;
            if (StartsWithNoCase(fmt, at, QLatin1StringView("am/pm"))) {
                // The mark is written in the case the format uses.
                out += fmt.mid(at + (pm ? 3 : 0), 2);
                i = at + 5;
            } else if (StartsWithNoCase(fmt, at, QLatin1StringView("a/p"))) {
                // Takes the letter before or after the slash straight from the format, so "A/P"
                // gives a capital.
                out += fmt.at(at + (pm ? 2 : 0));
                i = at + 3;
            } else if (StartsWithNoCase(fmt, at, QLatin1StringView("ampm"))) {
                // This form has no text of its own and writes the strings from the settings.
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i = at + 4;
            } else {
                // An "a" that starts no mark is copied as text, and i already stands behind it.
                out += starter;
            }
            break;
        }
        case u'/':
            // A null separator in the settings means none is written.
            if (!fs.DateSeparator.isNull())
                out += fs.DateSeparator;
            break;
        case u':':
            if (!fs.TimeSeparator.isNull())
                out += fs.TimeSeparator;
            break;
        case u'\'':
        case u'"': {
            // The text runs to the next quote of the same kind, so the other kind can stand inside
            // it. Without a closing quote the rest of the format is literal.
            const qsizetype start = i;
            while (i < n && fmt.at(i) != starter)
                ++i;
            out += fmt.mid(start, i - start);
            if (i < n)
                ++i;
            break;
        }
        // Letters without a meaning, such as "x", come out in their original case.
        default: out += starter; break;
        }
    }
}

// --- Parsing -------------------------------------------------------------------

enum class DateOrder { MDY, DMY, YMD };

// The first year, month or day letter decides: "dd/mm/yyyy" is DMY. A format with none of them
// counts as MDY.
DateOrder DateOrderOf(const QString& shortDateFormat)
{
    for (const QChar c : shortDateFormat) {
        switch (c.toUpper().unicode()) {
        case u'E':
        case u'Y': return DateOrder::YMD;
        case u'M': return DateOrder::MDY;
        case u'D': return DateOrder::DMY;
        default: break;
        }
    }
    return DateOrder::MDY;
}

// A cursor over the text with the runtime library's scanning rules: blanks
// (spaces only) are skipped before every number, separator and mark.
class Scanner
{
public:
    // Keeps a view and no copy, so the text has to outlive the scanner.
    explicit Scanner(QStringView text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }

    void SkipBlanks()
    {
        while (FPos < FText.size() && FText.at(FPos) == QLatin1Char(' '))
            ++FPos;
    }

    // Digits up to a value of 1000: a longer number leaves digits behind,
    // which then fail the text. Leading zeros do not count towards that.
    bool Number(int& value, int& length)
    {
        SkipBlanks();
        qsizetype i = FPos;
        int v = 0;
        // v is at most 999 when another digit is added, so it ends at 9999 at most and cannot
        // overflow. "12345" is read as 1234 and leaves the "5".
        while (i < FText.size() && v < 1000) {
            const char16_t c = FText.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            v = v * 10 + (c - u'0');
            ++i;
        }
        // Without a digit both outputs keep their values; the blanks stay skipped.
        if (i == FPos)
            return false;
        // Counts the characters read, leading zeros included, which lets ScanDate tell the year
        // "0024" from "24".
        length = int(i - FPos);
        value = v;
        FPos = i;
        return true;
    }

    bool Char(QChar c)
    {
        SkipBlanks();
        if (FPos < FText.size() && FText.at(FPos) == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    bool Symbol(const QString& symbol)
    {
        // Any text starts with an empty string, so without this test an empty AM string in the
        // settings would mark every time as morning.
        if (symbol.isEmpty())
            return false;
        SkipBlanks();
        if (FText.mid(FPos).startsWith(symbol, Qt::CaseInsensitive)) {
            FPos += symbol.size();
            return true;
        }
        return false;
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

// Reads one date from the cursor and leaves it behind the date and its trailing blanks. Whether
// text may follow is up to the caller, since TryStrToDateTime goes on with a time.
bool ScanDate(Scanner& s, TDateTime& value, const TFormatSettings& fs)
{
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!(s.Number(n1, l1) && s.Char(fs.DateSeparator) && s.Number(n2, l2)))
        return false;
    const DateOrder order = DateOrderOf(fs.ShortDateFormat);
    int year = 0, month = 0, day = 0;
    // The third number is optional. Without it the current year is used and the two numbers are
    // day and month in DMY order, month and day in both other orders.
    if (s.Char(fs.DateSeparator)) {
        if (!s.Number(n3, l3))
            return false;
        int yearLength = 0;
        switch (order) {
        case DateOrder::MDY: year = n3; yearLength = l3; month = n1; day = n2; break;
        case DateOrder::DMY: year = n3; yearLength = l3; month = n2; day = n1; break;
        case DateOrder::YMD: year = n1; yearLength = l1; month = n2; day = n3; break;
        }
        // A year of one or two digits is placed in the hundred years that start at the current
        // year less the window. With window 50 in 2024 the base is 1974: "80" becomes 1980, while
        // "30" first becomes 1930, lies before the base and moves to 2030.
        if (yearLength <= 2) {
            const int window = fs.TwoDigitYearCenturyWindow;
            const int base = QDate::currentDate().year() - window;
            year += base / 100 * 100;
            if (window > 0 && year < base)
                year += 100;
        }
    } else {
        year = QDate::currentDate().year();
        if (order == DateOrder::DMY) {
            day = n1;
            month = n2;
        } else {
            month = n1;
            day = n2;
        }
    }
    // A separator after the last number is tolerated ("1/2/2020/").
    s.Char(fs.DateSeparator);
    s.SkipBlanks();
    // Impossible dates such as 31 April are refused here, and value is then left as it was.
    return TryEncodeDate(year, month, day, value);
}

bool ScanAmPm(Scanner& s, const TFormatSettings& fs, int& baseHour)
{
    // The settings come first, then the plain English marks, so "AM" and "PM" are understood under
    // any settings. baseHour changes only on a match.
    if (s.Symbol(fs.TimeAMString) || s.Symbol(QStringLiteral("AM"))) {
        baseHour = 0;
        return true;
    }
    if (s.Symbol(fs.TimePMString) || s.Symbol(QStringLiteral("PM"))) {
        baseHour = 12;
        return true;
    }
    return false;
}

bool ScanTime(Scanner& s, TDateTime& value, const TFormatSettings& fs)
{
    // -1 means no mark seen yet. The mark may stand before or after the time, as in "PM 3:15" and
    // "3:15 PM".
    int baseHour = -1;
    if (ScanAmPm(s, fs, baseHour))
        s.SkipBlanks();
    int hour = 0, min = 0, sec = 0, msec = 0, length = 0;
    if (!s.Number(hour, length))
        return false;
    // Minutes and seconds are optional, so "7" is 07:00, but a separator must be followed by a
    // number.
    if (s.Char(fs.TimeSeparator)) {
        if (!s.Number(min, length))
            return false;
        if (s.Char(fs.TimeSeparator)) {
            if (!s.Number(sec, length))
                return false;
            // The digits after the decimal separator are milliseconds as a
            // whole number: ",5" is 5 ms, as the runtime library reads it.
            if (s.Char(fs.DecimalSeparator) && !s.Number(msec, length))
                return false;
        }
    }
    if (baseHour < 0)
        ScanAmPm(s, fs, baseHour);
    // With a mark the hour must be 1 to 12, and 12 counts as 0 before the half day is added: 12 AM
    // is 0, 12 PM is 12 and 3 PM is 15.
    if (baseHour >= 0) {
        if (hour == 0 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        hour += baseHour;
    }
    s.SkipBlanks();
    // The scanner takes any number, so minute 75 is refused only here.
    return TryEncodeTime(hour, min, sec, msec, value);
}

} // namespace

namespace Sysutils {

// --- QDate / QDateTime / QTime ---------------------------------------------

QDate DateTimeToQDate(TDateTime value)
{
    const qint64 day = SplitRounded(value).day;
    // Day 0 means "no date" in the QDate forms: it gives a null QDate, the counterpart of
    // QDateToDateTime, which turns an invalid date into 0.0.
    if (day == 0 || !InRange(day))
        return {};
    return DayToQDate(day);
}

TDateTime QDateToDateTime(const QDate& date)
{
    if (!date.isValid())
        return 0.0;
    return double(date.toJulianDay() - JulianDayOfZero);
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    const Split split = SplitRounded(value);
    // Unlike in DateTimeToQDate, day 0 is a real date here, so 0.25 gives 30 December 1899 at
    // 06:00.
    if (!InRange(split.day))
        return {};
    return QDateTime(DayToQDate(split.day), QTime::fromMSecsSinceStartOfDay(split.msec), Qt::LocalTime);
}

TDateTime QDateTimeToDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double day = double(dateTime.date().toJulianDay() - JulianDayOfZero);
    // Compose is needed for dates before day 0: 29 December 1899 at 06:00 is -1.25.
    return Compose(day, double(dateTime.time().msecsSinceStartOfDay()) / MSecsPerDay);
}

QTime DateTimeToQTime(TDateTime value)
{
    const Split split = SplitRounded(value);
    // The year range does not matter for a time, so only values without any day give a null QTime.
    if (split.day == NoDay)
        return {};
    return QTime::fromMSecsSinceStartOfDay(split.msec);
}

TDateTime QTimeToDateTime(const QTime& time)
{
    if (!time.isValid())
        return 0.0;
    return double(time.msecsSinceStartOfDay()) / MSecsPerDay;
}

// --- Encoding and decoding ---------------------------------------------------

bool IsLeapYear(int year)
{
    // 2000 is a leap year and 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    // The month is tested before DaysInMonthOf runs, which relies on it for its table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonthOf(year, month))
        return false;
    // 1 January 1900 has Julian day 2415021 and so becomes 2.
    value = double(QDate(year, month, day).toJulianDay() - JulianDayOfZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw EConvertError(QStringLiteral("%1/%2/%3 is geen geldige datum").arg(day).arg(month).arg(year));
    return value;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& value)
{
    if (hour < 0 || hour >= HoursPerDay || min < 0 || min >= MinsPerHour || sec < 0 || sec >= SecsPerMin
        || msec < 0 || msec >= MSecsPerSec)
        return false;
    // The largest total, 23:59:59.999, is 86,399,999 and fits an int. The result therefore stays
    // below 1; 06:00 gives 0.25.
    const int total = ((hour * MinsPerHour + min) * SecsPerMin + sec) * MSecsPerSec + msec;
    value = double(total) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime value = 0;
    if (!TryEncodeTime(hour, min, sec, msec, value))
        throw EConvertError(QStringLiteral("%1:%2:%3.%4 is geen geldig tijdstip")
                                .arg(hour)
                                .arg(min)
                                .arg(sec)
                                .arg(msec));
    return value;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const QDate date = DayToQDate(SplitRounded(value).day);
    // All zeros mean "no date". No real date has year 0 here, so callers can test the year.
    if (!date.isValid()) {
        year = month = day = 0;
        return;
    }
    date.getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec)
{
    // Peels off the units from the smallest up. A value without a date reads as 00:00:00.000.
    int ms = SplitRounded(value).msec;
    msec = ms % MSecsPerSec;
    ms /= MSecsPerSec;
    sec = ms % SecsPerMin;
    ms /= SecsPerMin;
    min = ms % MinsPerHour;
    hour = ms / MinsPerHour;
}

bool DecodeDateFully(TDateTime value, int& year, int& month, int& day, int& dayOfWeek)
{
    const QDate date = DayToQDate(SplitRounded(value).day);
    if (!date.isValid()) {
        year = month = day = dayOfWeek = 0;
        return false;
    }
    date.getDate(&year, &month, &day);
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 1 and Monday into 2.
    dayOfWeek = date.dayOfWeek() % 7 + 1;
    // The result says whether the year is a leap year, not whether decoding worked; a failed
    // decode shows as zeros.
    return IsLeapYear(year);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    // Drops the time in date and the whole days in time: 5.75 and 3.25 give 5.25.
    return Compose(std::trunc(date), time - std::trunc(time));
}

int DayOfWeek(TDateTime value)
{
    const qint64 day = TruncDay(value);
    // 0 lies outside the 1 to 7 of real weekdays and marks a value without a day.
    if (day == NoDay)
        return 0;
    // Julian day 0 was a Monday.
    const qint64 iso = ((day + JulianDayOfZero) % 7 + 7) % 7 + 1;
    // iso is Monday 1 to Sunday 7. For day 0, 2415019 % 7 is 5, so iso is 6 and the result 7, a
    // Saturday. The double remainder above keeps iso positive for days before Julian day 0.
    return int(iso % 7 + 1);
}

TDateTime IncMonth(TDateTime value, int months)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    if (year == 0)
        RaiseDate(QString::number(value));
    // Counts months from year 0 with January as 0, in 64 bits so that a large step cannot
    // overflow. January 2024 plus 1 is 24289, which divides into year 2024 and month index 1,
    // February.
    const qint64 index = qint64(year) * 12 + (month - 1) + months;
    // Division truncates towards zero, so a negative index is shifted by 11 to round down; the
    // month then stays within 1 to 12.
    const qint64 newYear = index >= 0 ? index / 12 : (index - 11) / 12;
    const int newMonth = int(index - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999)
        throw EConvertError(QStringLiteral("Datum buiten bereik: jaar %1").arg(newYear));
    // 31 January 2024 plus one month becomes 29 February.
    day = std::min(day, DaysInMonthOf(int(newYear), newMonth));
    return Compose(EncodeDate(int(newYear), newMonth, day), value - std::trunc(value));
}

QDate IncMonth(const QDate& date, int months)
{
    return DateTimeToQDate(IncMonth(QDateToDateTime(date), months));
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return QDateToDateTime(QDate::currentDate());
}

TDateTime Time()
{
    return QTimeToDateTime(QTime::currentTime());
}

// --- Formatting --------------------------------------------------------------

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings)
{
    // Decoded once, so nested formats print the same rounded moment as the outer one.
    const Parts parts = PartsOf(value);
    QString out;
    out.reserve(format.size() + 16);
    // An empty format acts like "c": the short date, then the long time unless hour, minute and
    // second are all 0.
    if (format.isEmpty())
        AppendFormat(out, u"C", parts, settings, 0);
    else
        AppendFormat(out, format, parts, settings, 0);
    return out;
}

QString FormatDateTime(const QString& format, TDateTime value)
{
    return FormatDateTime(format, value, DefaultFormatSettings());
}

QString FormatDateTime(const QString& format, const QDate& date, const TFormatSettings& settings)
{
    // A QDate has no time, so time fields print as zeros and "c" prints the date alone.
    return FormatDateTime(format, QDateToDateTime(date), settings);
}

QString FormatDateTime(const QString& format, const QDate& date)
{
    return FormatDateTime(format, QDateToDateTime(date), DefaultFormatSettings());
}

QString FormatDateTime(const QString& format, const QDateTime& dateTime, const TFormatSettings& settings)
{
    return FormatDateTime(format, QDateTimeToDateTime(dateTime), settings);
}

QString FormatDateTime(const QString& format, const QDateTime& dateTime)
{
    return FormatDateTime(format, QDateTimeToDateTime(dateTime), DefaultFormatSettings());
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("ddddd"), value, settings);
}

QString DateToStr(TDateTime value)
{
    return DateToStr(value, DefaultFormatSettings());
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("tt"), value, settings);
}

QString TimeToStr(TDateTime value)
{
    return TimeToStr(value, DefaultFormatSettings());
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    // Midnight comes out as the date alone, because "c" leaves out a zero time.
    return FormatDateTime(QStringLiteral("c"), value, settings);
}

QString DateTimeToStr(TDateTime value)
{
    return DateTimeToStr(value, DefaultFormatSettings());
}

// --- Parsing -----------------------------------------------------------------

bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    Scanner s(text);
    TDateTime result = 0;
    // The whole text has to be used up. The result goes through a local, so value is unchanged on
    // failure.
    if (!ScanDate(s, result, settings) || !s.AtEnd())
        return false;
    value = result;
    return true;
}

bool TryStrToDate(const QString& text, TDateTime& value)
{
    return TryStrToDate(text, value, DefaultFormatSettings());
}

TDateTime StrToDate(const QString& text, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToDate(text, value, settings))
        RaiseDate(text);
    return value;
}

TDateTime StrToDate(const QString& text)
{
    return StrToDate(text, DefaultFormatSettings());
}

TDateTime StrToDateDef(const QString& text, TDateTime defaultValue, const TFormatSettings& settings)
{
    TDateTime value = 0;
    return TryStrToDate(text, value, settings) ? value : defaultValue;
}

TDateTime StrToDateDef(const QString& text, TDateTime defaultValue)
{
    return StrToDateDef(text, defaultValue, DefaultFormatSettings());
}

bool TryStrToDate(const QString& text, QDate& value, const TFormatSettings& settings)
{
    TDateTime result = 0;
    if (!TryStrToDate(text, result, settings))
        return false;
    // True says that the text parsed; 30 December 1899 is day 0 and arrives as a null QDate.
    value = DateTimeToQDate(result);
    return true;
}

bool TryStrToDate(const QString& text, QDate& value)
{
    return TryStrToDate(text, value, DefaultFormatSettings());
}

std::optional<QDate> TryStrToQDate(const QString& text, const TFormatSettings& settings)
{
    QDate date;
    if (!TryStrToDate(text, date, settings))
        return std::nullopt;
    return date;
}

std::optional<QDate> TryStrToQDate(const QString& text)
{
    return TryStrToQDate(text, DefaultFormatSettings());
}

QDate StrToQDate(const QString& text, const TFormatSettings& settings)
{
    return DateTimeToQDate(StrToDate(text, settings));
}

QDate StrToQDate(const QString& text)
{
    return StrToQDate(text, DefaultFormatSettings());
}

bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    Scanner s(text);
    TDateTime result = 0;
    if (!ScanTime(s, result, settings) || !s.AtEnd())
        return false;
    value = result;
    return true;
}

bool TryStrToTime(const QString& text, TDateTime& value)
{
    return TryStrToTime(text, value, DefaultFormatSettings());
}

TDateTime StrToTime(const QString& text, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToTime(text, value, settings))
        RaiseTime(text);
    return value;
}

TDateTime StrToTime(const QString& text)
{
    return StrToTime(text, DefaultFormatSettings());
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    Scanner s(text);
    TDateTime date = 0;
    TDateTime time = 0;
    // A date alone is enough; text after it must be a complete time.
    if (ScanDate(s, date, settings) && (s.AtEnd() || (ScanTime(s, time, settings) && s.AtEnd()))) {
        value = Compose(date, time);
        return true;
    }
    // Starts again from the beginning and reads the text as a time alone, which leaves the value
    // on day 0.
    return TryStrToTime(text, value, settings);
}

bool TryStrToDateTime(const QString& text, TDateTime& value)
{
    return TryStrToDateTime(text, value, DefaultFormatSettings());
}

TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToDateTime(text, value, settings))
        throw EConvertError(QStringLiteral("\"%1\" is geen geldige datum en tijd").arg(text));
    return value;
}

TDateTime StrToDateTime(const QString& text)
{
    return StrToDateTime(text, DefaultFormatSettings());
}

} // namespace Sysutils

namespace Dateutils {

TDateTime IncDay(TDateTime value, int days)
{
    // Day and time of day move separately, so crossing 30 December 1899
    // keeps the time of day (0.25 - 1 day is -1.25); on one side of it this
    // is the plain sum.
    const double day = std::trunc(value);
    // value - day is negative below zero, and Compose drops that sign: -1.25 plus 1 day has day 0
    // and time 0.25, so 0.25.
    return Compose(day + days, value - day);
}

TDateTime IncWeek(TDateTime value, int weeks)
{
    return IncDay(value, weeks * 7);
}

TDateTime IncYear(TDateTime value, int years)
{
    // The time of day is rebuilt from its rounded parts, so the result
    // carries whole milliseconds (IncMonth keeps the fraction as it was).
    int year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0, msec = 0;
    DecodeDateTime(value, year, month, day, hour, min, sec, msec);
    // DecodeDateTime reports a value without a date as year 0, which must not go into the sum
    // below.
    if (year == 0)
        throw EConvertError(QStringLiteral("Datum buiten bereik: %1").arg(value));
    const qint64 newYear = qint64(year) + years;
    if (newYear < 1 || newYear > 9999)
        throw EConvertError(QStringLiteral("Datum buiten bereik: jaar %1").arg(newYear));
    // 29 February 2024 plus one year becomes 28 February 2025; plus four years it stays the 29th.
    if (month == 2 && day == 29 && !Sysutils::IsLeapYear(int(newYear)))
        day = 28;
    return EncodeDateTime(int(newYear), month, day, hour, min, sec, msec);
}

TDateTime IncHour(TDateTime value, qint64 hours)
{
    return AddTime(value, double(hours) / Sysutils::HoursPerDay);
}

TDateTime IncMinute(TDateTime value, qint64 minutes)
{
    return AddTime(value, double(minutes) / Sysutils::MinsPerDay);
}

TDateTime IncSecond(TDateTime value, qint64 seconds)
{
    return AddTime(value, double(seconds) / Sysutils::SecsPerDay);
}

TDateTime IncMilliSecond(TDateTime value, qint64 milliseconds)
{
    return AddTime(value, double(milliseconds) / Sysutils::MSecsPerDay);
}

namespace {

// The plain distance of the two values, as the runtime library measures it,
// with half a millisecond of slack so that rounding noise in a stored time
// does not lose a whole unit.
double Span(TDateTime now, TDateTime then)
{
    // The absolute value makes the order of the two arguments irrelevant.
    return std::fabs(now - then) + HalfMilliSecond;
}

int WholeUnits(double span, double unitDays)
{
    const double units = span / unitDays;
    // The test has to precede the cast, since casting a double beyond the int range is undefined.
    // Too large, infinite and NaN spans all give the largest int.
    if (!std::isfinite(units) || units > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(units);
}

} // namespace

int YearsBetween(TDateTime now, TDateTime then)
{
    // Divides by one year length for all spans, so the result follows the elapsed days and not
    // calendar anniversaries. MonthsBetween does the same with a month length.
    return WholeUnits(Span(now, then), ApproxDaysPerYear);
}

int MonthsBetween(TDateTime now, TDateTime then)
{
    return WholeUnits(Span(now, then), ApproxDaysPerMonth);
}

int WeeksBetween(TDateTime now, TDateTime then)
{
    // Partial weeks are dropped: 13 days give 1.
    return WholeUnits(Span(now, then), 7.0);
}

int DaysBetween(TDateTime now, TDateTime then)
{
    return WholeUnits(Span(now, then), 1.0);
}

int DayOfTheWeek(TDateTime value)
{
    const int dow = Sysutils::DayOfWeek(value);
    // Turns Sunday 1 to Saturday 7 into Monday 1 to Sunday 7.
    return dow == 1 ? 7 : dow - 1;
}

int DayOfTheYear(TDateTime value)
{
    const QDate date = DayToQDate(SplitRounded(value).day);
    return date.isValid() ? date.dayOfYear() : 0;
}

int WeekOfTheYear(TDateTime value, int& yearOfWeek)
{
    const QDate date = DayToQDate(SplitRounded(value).day);
    if (!date.isValid()) {
        yearOfWeek = 0;
        return 0;
    }
    // The week belongs to the year of its Thursday.
    const QDate thursday = date.addDays(4 - date.dayOfWeek());
    // 1 January 2021 is a Friday. Its Thursday is 31 December 2020, day 366, so this is week (366
    // - 1) / 7 + 1 = 53 of 2020.
    yearOfWeek = thursday.year();
    return (thursday.dayOfYear() - 1) / 7 + 1;
}

int WeekOfTheYear(TDateTime value)
{
    int year = 0;
    return WeekOfTheYear(value, year);
}

TDateTime StartOfTheDay(TDateTime value)
{
    // trunc and not floor, because the whole part is the day on both sides of zero: -1.25 starts
    // at -1, where floor would give -2.
    return std::trunc(value);
}

TDateTime EndOfTheDay(TDateTime value)
{
    // The day as DecodeDate reads it, so a value a fraction of a millisecond
    // before midnight ends the next day.
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    // For a value without a date the fields are 0 and encoding raises EConvertError. The other
    // start and end routines that encode a decoded date do the same.
    return EncodeDateTime(year, month, day, 23, 59, 59, 999);
}

TDateTime StartOfTheMonth(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    return Sysutils::EncodeDate(year, month, 1);
}

TDateTime EndOfTheMonth(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    return EncodeDateTime(year, month, DaysInAMonth(year, month), 23, 59, 59, 999);
}

TDateTime StartOfTheYear(TDateTime value)
{
    return Sysutils::EncodeDate(YearOf(value), 1, 1);
}

TDateTime EndOfTheYear(TDateTime value)
{
    return EncodeDateTime(YearOf(value), 12, 31, 23, 59, 59, 999);
}

int DaysInAMonth(int year, int month)
{
    // Makes any month acceptable to callers, with 0 for an impossible one, and protects the table
    // index in DaysInMonthOf.
    if (month < 1 || month > 12)
        return 0;
    return DaysInMonthOf(year, month);
}

int DaysInMonth(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    return DaysInAMonth(year, month);
}

int DaysInAYear(int year)
{
    return Sysutils::IsLeapYear(year) ? 366 : 365;
}

int DaysInYear(TDateTime value)
{
    return DaysInAYear(YearOf(value));
}

int YearOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    // 0 for a value without a date, as from DecodeDate.
    return year;
}

int MonthOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    return month;
}

int DayOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    Sysutils::DecodeDate(value, year, month, day);
    return day;
}

int HourOf(TDateTime value)
{
    int hour = 0, min = 0, sec = 0, msec = 0;
    Sysutils::DecodeTime(value, hour, min, sec, msec);
    // The time is rounded to milliseconds first, so a value less than half a millisecond before
    // midnight gives hour 0.
    return hour;
}

int MinuteOf(TDateTime value)
{
    int hour = 0, min = 0, sec = 0, msec = 0;
    Sysutils::DecodeTime(value, hour, min, sec, msec);
    return min;
}

int SecondOf(TDateTime value)
{
    int hour = 0, min = 0, sec = 0, msec = 0;
    Sysutils::DecodeTime(value, hour, min, sec, msec);
    return sec;
}

int MilliSecondOf(TDateTime value)
{
    int hour = 0, min = 0, sec = 0, msec = 0;
    Sysutils::DecodeTime(value, hour, min, sec, msec);
    return msec;
}

TDateTime DateOf(TDateTime value)
{
    return std::trunc(value);
}

TDateTime TimeOf(TDateTime value)
{
    // Keeps the sign of the value: -1.25 gives -0.25, which DecodeTime still reads as 06:00.
    return value - std::trunc(value);
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonthOf(year, month);
}

bool IsValidTime(int hour, int min, int sec, int msec)
{
    TDateTime ignored = 0;
    // Uses the checks of TryEncodeTime, so the two cannot disagree; the encoded value is dropped.
    return Sysutils::TryEncodeTime(hour, min, sec, msec, ignored);
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& value)
{
    TDateTime date = 0;
    TDateTime time = 0;
    // Both parts go into locals first, so value is untouched when either fails.
    if (!Sysutils::TryEncodeDate(year, month, day, date) || !Sysutils::TryEncodeTime(hour, min, sec, msec, time))
        return false;
    value = Compose(date, time);
    return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec)
{
    return Compose(Sysutils::EncodeDate(year, month, day), Sysutils::EncodeTime(hour, min, sec, msec));
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& min, int& sec,
                    int& msec)
{
    // Both calls round the same value the same way, so when the time rounds up to 00:00 the date
    // has moved to the next day with it.
    Sysutils::DecodeDate(value, year, month, day);
    Sysutils::DecodeTime(value, hour, min, sec, msec);
}

int CompareDate(TDateTime a, TDateTime b)
{
    // Compares whole days without rounding. Times on the same day compare equal, also below zero:
    // -1.25 and -1.75 are both day -1.
    const double da = std::trunc(a);
    const double db = std::trunc(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

bool SameDate(TDateTime a, TDateTime b)
{
    return CompareDate(a, b) == 0;
}

TDateTime Today()
{
    return Sysutils::Date();
}

// --- QDate forms -------------------------------------------------------------

QDate IncDay(const QDate& date, int days)
{
    // The way back gives a null QDate when the result is day 0 or lies outside the years 1 to
    // 9999.
    return Sysutils::DateTimeToQDate(IncDay(Sysutils::QDateToDateTime(date), days));
}

QDate IncWeek(const QDate& date, int weeks)
{
    return Sysutils::DateTimeToQDate(IncWeek(Sysutils::QDateToDateTime(date), weeks));
}

QDate IncYear(const QDate& date, int years)
{
    // Unlike IncDay and IncWeek, a year outside 1 to 9999 raises EConvertError here instead of
    // giving a null QDate.
    return Sysutils::DateTimeToQDate(IncYear(Sysutils::QDateToDateTime(date), years));
}

int YearsBetween(const QDate& now, const QDate& then)
{
    return YearsBetween(Sysutils::QDateToDateTime(now), Sysutils::QDateToDateTime(then));
}

int MonthsBetween(const QDate& now, const QDate& then)
{
    return MonthsBetween(Sysutils::QDateToDateTime(now), Sysutils::QDateToDateTime(then));
}

int DaysBetween(const QDate& now, const QDate& then)
{
    return DaysBetween(Sysutils::QDateToDateTime(now), Sysutils::QDateToDateTime(then));
}

int DayOfTheWeek(const QDate& date)
{
    return DayOfTheWeek(Sysutils::QDateToDateTime(date));
}

QDate StartOfTheMonth(const QDate& date)
{
    return Sysutils::DateTimeToQDate(StartOfTheMonth(Sysutils::QDateToDateTime(date)));
}

QDate EndOfTheMonth(const QDate& date)
{
    // The last millisecond of the month is a whole millisecond, so rounding in DateTimeToQDate
    // does not carry it into the next month.
    return Sysutils::DateTimeToQDate(EndOfTheMonth(Sysutils::QDateToDateTime(date)));
}

} // namespace Dateutils
