#pragma once
// Dates and times as the Pascal runtime library keeps them.
//
// TDateTime counts days since 30 December 1899; the fraction is the time of
// day. Before that day the value is negative and the fraction still counts
// forward from midnight: -1.25 is 29 December 1899, 06:00 (day -1, a quarter
// of a day), not 28 December 18:00. Values between -1 and 0 therefore mean
// 30 December 1899 as their positive counterparts do. The routines below
// treat negative values that way, as the runtime library does.
//
// Breaking a value into parts rounds to the nearest millisecond (so
// 23:59:59.9996 reads as midnight of the next day); the routines that work on
// the calendar day alone (DayOfWeek, DateOf, CompareDate, ...) cut the
// fraction off instead. Both follow the runtime library.
//
// QDate and QDateTime are what the rest of the program uses; TDateTime
// appears where a stored format or a ported calculation needs it. The
// conversions between them are exact to the millisecond.
//
// The null convention: a TDateTime of 0 is the runtime library's "no date",
// so a null (or otherwise invalid) QDate converts to 0.0 and DateTimeToQDate
// gives a null QDate for every value on 30 December 1899 (and for values
// outside the years 1 to 9999). That one real day cannot be carried by a
// QDate; code that truly needs it keeps the TDateTime. QDateTime has no such
// rule because time-only values (0.5 = noon) are common: every value in range
// gives a valid QDateTime, and an invalid QDateTime converts to 0.0.

#include "qumobase_export.h"
#include "rtl/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>

using TDateTime = double;

namespace Sysutils {

constexpr int HoursPerDay = 24;
constexpr int MinsPerHour = 60;
constexpr int SecsPerMin = 60;
constexpr int MSecsPerSec = 1000;
constexpr int MinsPerDay = HoursPerDay * MinsPerHour;
constexpr int SecsPerDay = MinsPerDay * SecsPerMin;
constexpr int MSecsPerDay = SecsPerDay * MSecsPerSec;
// Days from 1 January of year 1 (day 1) to 30 December 1899.
constexpr int DateDelta = 693594;
// TDateTime of 1 January 1970.
constexpr int UnixDateDelta = 25569;
// 1 January 0001 and 31 December 9999, 23:59:59.999.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958465.99999999;

// --- QDate / QDateTime / QTime ---------------------------------------------

// Null (see the header comment) for 30 December 1899 and out-of-range values.
QUMOBASE_EXPORT QDate DateTimeToQDate(TDateTime value);
// 0.0 for a null or invalid date.
QUMOBASE_EXPORT TDateTime QDateToDateTime(const QDate& date);
// The wall-clock date and time as local time, milliseconds rounded as
// DecodeTime rounds them. Invalid for values outside the years 1 to 9999.
// A wall-clock time that local time skips (the hour lost to daylight saving)
// is moved by Qt.
QUMOBASE_EXPORT QDateTime DateTimeToQDateTime(TDateTime value);
// The wall-clock date and time the QDateTime shows, whatever its time zone setting;
// 0.0 for an invalid QDateTime.
QUMOBASE_EXPORT TDateTime QDateTimeToDateTime(const QDateTime& dateTime);
// The time of day alone (date part ignored), rounded to the millisecond.
QUMOBASE_EXPORT QTime DateTimeToQTime(TDateTime value);
// Fraction of a day; 0.0 for an invalid QTime.
QUMOBASE_EXPORT TDateTime QTimeToDateTime(const QTime& time);

// --- Encoding and decoding ---------------------------------------------------

QUMOBASE_EXPORT bool IsLeapYear(int year);
QUMOBASE_EXPORT bool TryEncodeDate(int year, int month, int day, TDateTime& value);
// Raises EConvertError for a date that does not exist (or lies outside 1..9999).
QUMOBASE_EXPORT TDateTime EncodeDate(int year, int month, int day);
QUMOBASE_EXPORT bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& value);
// Raises EConvertError unless 0 <= hour < 24, min < 60, sec < 60, msec < 1000.
QUMOBASE_EXPORT TDateTime EncodeTime(int hour, int min, int sec, int msec);
// All zero before 1 January of year 1.
QUMOBASE_EXPORT void DecodeDate(TDateTime value, int& year, int& month, int& day);
QUMOBASE_EXPORT void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
// dayOfWeek as DayOfWeek counts (Sunday = 1); returns IsLeapYear(year).
QUMOBASE_EXPORT bool DecodeDateFully(TDateTime value, int& year, int& month, int& day, int& dayOfWeek);
// date's day with time's time of day, the sign rule of negative values kept.
QUMOBASE_EXPORT TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// Sunday = 1 .. Saturday = 7.
QUMOBASE_EXPORT int DayOfWeek(TDateTime value);
// Months added, the day clipped to the length of the new month (31 January
// + 1 month = 28 or 29 February); the time of day is kept.
QUMOBASE_EXPORT TDateTime IncMonth(TDateTime value, int months = 1);
QUMOBASE_EXPORT QDate IncMonth(const QDate& date, int months = 1);

QUMOBASE_EXPORT TDateTime Date();
QUMOBASE_EXPORT TDateTime Time();
QUMOBASE_EXPORT TDateTime Now();

// --- Formatting --------------------------------------------------------------
//
// d dd ddd dddd (day, short and long day name), ddddd dddddd (short and long
// date format), m mm mmm mmmm (a "m" right after "h"/"hh" means minutes),
// yy yyyy, h hh n nn s ss z zzz, am/pm a/p (the letters as written in the
// format), ampm (the settings' AM/PM strings; an hour field followed by any
// of these counts 12 hours), c (short date, then long time unless midnight), t tt (short and
// long time format), / and : (the settings' separators), '...' and "..."
// copied literally; letters are recognised in either case. An empty format
// means "c".

QUMOBASE_EXPORT QString FormatDateTime(const QString& format, TDateTime value);
QUMOBASE_EXPORT QString FormatDateTime(const QString& format, TDateTime value,
                                            const TFormatSettings& settings);
// A null QDate formats as 0 does ("30/12/1899").
QUMOBASE_EXPORT QString FormatDateTime(const QString& format, const QDate& date);
QUMOBASE_EXPORT QString FormatDateTime(const QString& format, const QDate& date,
                                            const TFormatSettings& settings);
QUMOBASE_EXPORT QString FormatDateTime(const QString& format, const QDateTime& dateTime);
QUMOBASE_EXPORT QString FormatDateTime(const QString& format, const QDateTime& dateTime,
                                            const TFormatSettings& settings);

QUMOBASE_EXPORT QString DateToStr(TDateTime value);
QUMOBASE_EXPORT QString DateToStr(TDateTime value, const TFormatSettings& settings);
QUMOBASE_EXPORT QString TimeToStr(TDateTime value);
QUMOBASE_EXPORT QString TimeToStr(TDateTime value, const TFormatSettings& settings);
// Date and long time; the time is left out at midnight.
QUMOBASE_EXPORT QString DateTimeToStr(TDateTime value);
QUMOBASE_EXPORT QString DateTimeToStr(TDateTime value, const TFormatSettings& settings);

// --- Parsing -----------------------------------------------------------------
//
// Dates: two or three numbers separated by the settings' DateSeparator, in
// the order of ShortDateFormat (day-month-year, month-day-year or
// year-month-day); blanks around the numbers are allowed. A missing year is
// the current year; a year of one or two digits is placed in the hundred
// years that start TwoDigitYearCenturyWindow years before the current year
// (window 0: the current century). Times: hours[:minutes[:seconds[<decimal
// separator>milliseconds]]], optionally with an AM/PM mark (the settings'
// strings or "AM"/"PM", before or after). Date and time: a date, blanks, and
// optionally a time; or a time alone. Failures raise EConvertError.

QUMOBASE_EXPORT bool TryStrToDate(const QString& text, TDateTime& value);
QUMOBASE_EXPORT bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings);
QUMOBASE_EXPORT TDateTime StrToDate(const QString& text);
QUMOBASE_EXPORT TDateTime StrToDate(const QString& text, const TFormatSettings& settings);
QUMOBASE_EXPORT TDateTime StrToDateDef(const QString& text, TDateTime defaultValue);
QUMOBASE_EXPORT TDateTime StrToDateDef(const QString& text, TDateTime defaultValue,
                                            const TFormatSettings& settings);
// The QDate forms; the text of 30/12/1899 yields a null QDate as 0 does.
QUMOBASE_EXPORT bool TryStrToDate(const QString& text, QDate& value);
QUMOBASE_EXPORT bool TryStrToDate(const QString& text, QDate& value, const TFormatSettings& settings);
QUMOBASE_EXPORT std::optional<QDate> TryStrToQDate(const QString& text);
QUMOBASE_EXPORT std::optional<QDate> TryStrToQDate(const QString& text, const TFormatSettings& settings);
QUMOBASE_EXPORT QDate StrToQDate(const QString& text);
QUMOBASE_EXPORT QDate StrToQDate(const QString& text, const TFormatSettings& settings);

QUMOBASE_EXPORT bool TryStrToTime(const QString& text, TDateTime& value);
QUMOBASE_EXPORT bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings);
QUMOBASE_EXPORT TDateTime StrToTime(const QString& text);
QUMOBASE_EXPORT TDateTime StrToTime(const QString& text, const TFormatSettings& settings);

QUMOBASE_EXPORT bool TryStrToDateTime(const QString& text, TDateTime& value);
QUMOBASE_EXPORT bool TryStrToDateTime(const QString& text, TDateTime& value,
                                           const TFormatSettings& settings);
QUMOBASE_EXPORT TDateTime StrToDateTime(const QString& text);
QUMOBASE_EXPORT TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings);

} // namespace Sysutils

namespace Dateutils {

// 0.5 ms in days: the slack the *Between routines add before truncating.
constexpr double OneMillisecond = 1.0 / Sysutils::MSecsPerDay;
constexpr double HalfMilliSecond = OneMillisecond / 2.0;
// The lengths the *Between routines divide by.
constexpr double ApproxDaysPerMonth = 30.4375;
constexpr double ApproxDaysPerYear = 365.25;

// Day and time arithmetic; across 30 December 1899 the result follows the
// negative-value rule (a day before 0.25 is -1.25).
QUMOBASE_EXPORT TDateTime IncDay(TDateTime value, int days = 1);
QUMOBASE_EXPORT TDateTime IncWeek(TDateTime value, int weeks = 1);
// Years added; 29 February becomes 28 February in a common year.
QUMOBASE_EXPORT TDateTime IncYear(TDateTime value, int years = 1);
QUMOBASE_EXPORT TDateTime IncHour(TDateTime value, qint64 hours = 1);
QUMOBASE_EXPORT TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
QUMOBASE_EXPORT TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
QUMOBASE_EXPORT TDateTime IncMilliSecond(TDateTime value, qint64 milliseconds = 1);

// Whole periods between two moments, always >= 0, by the runtime library's
// approximate lengths (30.4375 days a month, 365.25 a year): 1 January 2021
// to 1 January 2022 is 0 years, 31 January to 29 February is 0 months.
QUMOBASE_EXPORT int YearsBetween(TDateTime now, TDateTime then);
QUMOBASE_EXPORT int MonthsBetween(TDateTime now, TDateTime then);
QUMOBASE_EXPORT int WeeksBetween(TDateTime now, TDateTime then);
QUMOBASE_EXPORT int DaysBetween(TDateTime now, TDateTime then);

// Monday = 1 .. Sunday = 7 (ISO 8601).
QUMOBASE_EXPORT int DayOfTheWeek(TDateTime value);
// 1 January = 1.
QUMOBASE_EXPORT int DayOfTheYear(TDateTime value);
// ISO 8601 week: the week with the year's first Thursday is week 1, so
// 31 December can be in week 1 and 1 January in week 52 or 53.
QUMOBASE_EXPORT int WeekOfTheYear(TDateTime value);
// yearOfWeek receives the year the week belongs to.
QUMOBASE_EXPORT int WeekOfTheYear(TDateTime value, int& yearOfWeek);

QUMOBASE_EXPORT TDateTime StartOfTheDay(TDateTime value);
// 23:59:59.999 of the day.
QUMOBASE_EXPORT TDateTime EndOfTheDay(TDateTime value);
QUMOBASE_EXPORT TDateTime StartOfTheMonth(TDateTime value);
QUMOBASE_EXPORT TDateTime EndOfTheMonth(TDateTime value);
QUMOBASE_EXPORT TDateTime StartOfTheYear(TDateTime value);
QUMOBASE_EXPORT TDateTime EndOfTheYear(TDateTime value);

QUMOBASE_EXPORT int DaysInAMonth(int year, int month);
QUMOBASE_EXPORT int DaysInMonth(TDateTime value);
QUMOBASE_EXPORT int DaysInAYear(int year);
QUMOBASE_EXPORT int DaysInYear(TDateTime value);

QUMOBASE_EXPORT int YearOf(TDateTime value);
QUMOBASE_EXPORT int MonthOf(TDateTime value);
QUMOBASE_EXPORT int DayOf(TDateTime value);
QUMOBASE_EXPORT int HourOf(TDateTime value);
QUMOBASE_EXPORT int MinuteOf(TDateTime value);
QUMOBASE_EXPORT int SecondOf(TDateTime value);
QUMOBASE_EXPORT int MilliSecondOf(TDateTime value);
// The day (fraction cut off) and the fraction (negative before 1899-12-30).
QUMOBASE_EXPORT TDateTime DateOf(TDateTime value);
QUMOBASE_EXPORT TDateTime TimeOf(TDateTime value);

QUMOBASE_EXPORT bool IsValidDate(int year, int month, int day);
QUMOBASE_EXPORT bool IsValidTime(int hour, int min, int sec, int msec);
QUMOBASE_EXPORT bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec,
                                            int msec, TDateTime& value);
// Raises EConvertError for an invalid date or time.
QUMOBASE_EXPORT TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec,
                                              int msec);
QUMOBASE_EXPORT void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour,
                                         int& min, int& sec, int& msec);

// -1, 0 or 1 comparing the calendar days only.
QUMOBASE_EXPORT int CompareDate(TDateTime a, TDateTime b);
QUMOBASE_EXPORT bool SameDate(TDateTime a, TDateTime b);

QUMOBASE_EXPORT TDateTime Today();

// The QDate forms go through the TDateTime routines, so a null QDate counts
// as 30 December 1899 and a result on that day comes back null.
QUMOBASE_EXPORT QDate IncDay(const QDate& date, int days = 1);
QUMOBASE_EXPORT QDate IncWeek(const QDate& date, int weeks = 1);
QUMOBASE_EXPORT QDate IncYear(const QDate& date, int years = 1);
QUMOBASE_EXPORT int YearsBetween(const QDate& now, const QDate& then);
QUMOBASE_EXPORT int MonthsBetween(const QDate& now, const QDate& then);
QUMOBASE_EXPORT int DaysBetween(const QDate& now, const QDate& then);
QUMOBASE_EXPORT int DayOfTheWeek(const QDate& date);
QUMOBASE_EXPORT QDate StartOfTheMonth(const QDate& date);
// The month's last day.
QUMOBASE_EXPORT QDate EndOfTheMonth(const QDate& date);

} // namespace Dateutils
