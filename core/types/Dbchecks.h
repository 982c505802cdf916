#pragma once
// School-year and calendar rules that every module counts with.
//
// A school year is named by the calendar year of its 1 September: September
// to December belong to the school year of their own year, January to August
// to that of the year before. It normally ends on 30 June and at the latest
// on 31 August. The "Eerstvolgende" routines pivot on July instead: from
// 1 July the coming school year counts.
//
// Dates are QDate. A null QDate counts as 30 December 1899, the runtime
// library's zero date (see rtl/Datetime.h), except where a routine says
// otherwise (GetTrimester gives 0 for it).
//
// Everything here is a pure function of its arguments, except the look-ups
// in the school-year dataset that the session hands over (SetCDSSchooljaar).

#include "schoolcore_export.h"

#include <QDate>
#include <QtGlobal>

class TDataSet;

// How a date in the summer holiday (July, August) is placed: with the school
// year that ends, with the one that starts, or July with the one that ends
// and August with the one that starts.
enum TVakantieTo : quint8 { vtVorig, vtVolgend, vtSplit };

// Easter Sunday of a year: day, then month.
struct TEasterDay
{
    quint16 Day = 0;
    quint16 Month = 0;

    friend constexpr bool operator==(const TEasterDay&, const TEasterDay&) = default;
};

namespace Dbchecks {

// --- Easter and Ascension -------------------------------------------------------

// Gregorian Easter Sunday of any year (the computus of the Gregorian
// calendar, used proleptically before 1583).
constexpr TEasterDay ComputeEasterDay(int year) noexcept
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return TEasterDay{quint16(day), quint16(month)};
}

// The years the school's calendar was first written for; EasterDays answers
// for every year, these bounds only name the range the old table held.
inline constexpr int EasterFirstYear = 2000;
inline constexpr int EasterLastYear = 2030;

// EasterDays[year]: Easter Sunday of the year, computed for any year.
struct TEasterDayTable
{
    constexpr TEasterDay operator[](int year) const noexcept { return ComputeEasterDay(year); }
};
inline constexpr TEasterDayTable EasterDays{};

// Easter Sunday and the Monday after Ascension Day (Easter Sunday + 43 days)
// of the year.
SCHOOLCORE_EXPORT QDate EasterSundayOf(int year);
SCHOOLCORE_EXPORT QDate AscensionMondayOf(int year);

// --- school year of a date --------------------------------------------------------

// The school year (calendar year of its 1 September) holding the date.
SCHOOLCORE_EXPORT int GetSchooljaarFrom(const QDate& date);
// The same with July as pivot: July to December give their own year.
SCHOOLCORE_EXPORT int GetEerstvolgendeSchooljaarFrom(const QDate& date);
// 1 September starting the date's school year.
SCHOOLCORE_EXPORT QDate GetSchooljaarStartFrom(const QDate& date);
// 1 September with July as pivot.
SCHOOLCORE_EXPORT QDate GetEerstvolgendeSchooljaarStartFrom(const QDate& date);
// 30 June ending the date's school year.
SCHOOLCORE_EXPORT QDate GetSchooljaarEndFrom(const QDate& date);
// 30 June with July as pivot.
SCHOOLCORE_EXPORT QDate GetEerstvolgendeSchooljaarEndFrom(const QDate& date);
// 31 August ending the date's school year (the extended end).
SCHOOLCORE_EXPORT QDate GetSchooljaarEndExtFrom(const QDate& date);

// The earliest start of an invoice period: with perKalenderjaar set and a
// date from 1 September 2015 on, 1 January of the date's year (January to
// August) or 1 September of its year (September to December); otherwise
// GetSchooljaarStartFrom.
SCHOOLCORE_EXPORT QDate GetMaxFactuurPeriodeStartFrom(const QDate& date, bool perKalenderjaar);

// A July or August date placed in a school year: 30 June (vtVorig, or July
// with vtSplit) or 1 September (vtVolgend, or August with vtSplit) of its
// year; other dates unchanged. The forms without a date use today.
SCHOOLCORE_EXPORT QDate GetSchooljaarDatum(const QDate& date, TVakantieTo vakantieTo);
SCHOOLCORE_EXPORT QDate GetSchooljaarDatum(TVakantieTo vakantieTo);
SCHOOLCORE_EXPORT QDate GetSchooljaarStart(TVakantieTo vakantieTo);
SCHOOLCORE_EXPORT QDate GetSchooljaarEnd(TVakantieTo vakantieTo);

// The school day before and after, skipping the summer holiday: PrevDate of
// 1 September is 30 June of that year, NextDate of 30 June is 1 September.
SCHOOLCORE_EXPORT QDate PrevDate(const QDate& date);
SCHOOLCORE_EXPORT QDate NextDate(const QDate& date);
// A weekend day moves to the Monday after it; other days stay.
SCHOOLCORE_EXPORT QDate GetFirstWeekDay(const QDate& date);

// --- school-year records ------------------------------------------------------------

// The session's school-year dataset (fields SJ_ID, SJ_CODE); may be null.
// The session owns it and clears it (SetCDSSchooljaar(nullptr)) before
// freeing it.
SCHOOLCORE_EXPORT TDataSet* CDSSchooljaar();
SCHOOLCORE_EXPORT void SetCDSSchooljaar(TDataSet* dataset);

// The school year (SJ_CODE as a number) of the record with that SJ_ID; -1
// when the dataset is null, no record matches or the code is not a number.
// Opens the dataset when closed and moves its cursor to the record found.
SCHOOLCORE_EXPORT int GetSchooljaarFromID(int schooljaarID);
SCHOOLCORE_EXPORT int GetSchooljaarFromID(TDataSet* dataset, int schooljaarID);
// The SJ_ID of the record whose SJ_CODE is the year in decimal (or the
// school year of the date); -1 when the dataset is null or none matches.
SCHOOLCORE_EXPORT int GetSchooljaarIDFrom(int schooljaar);
SCHOOLCORE_EXPORT int GetSchooljaarIDFrom(TDataSet* dataset, int schooljaar);
SCHOOLCORE_EXPORT int GetSchooljaarIDFrom(const QDate& date);
SCHOOLCORE_EXPORT int GetSchooljaarIDFrom(TDataSet* dataset, const QDate& date);

// --- semesters and trimesters ---------------------------------------------------------

// 1 for September to January, 2 for February to June, 0 for July and August.
SCHOOLCORE_EXPORT int GetSemester(const QDate& date);
// 1 September (September to January) or 1 February (February to August)
// starting the date's semester.
SCHOOLCORE_EXPORT QDate GetSemesterStartFrom(const QDate& date);
// 31 January (September to January) or 31 August (February to August)
// ending the date's semester.
SCHOOLCORE_EXPORT QDate GetSemesterEndFrom(const QDate& date);
// 0 for a null date; 1 for September to December; for January to August 3
// after Easter Sunday of the date's year, else 2.
SCHOOLCORE_EXPORT int GetTrimester(const QDate& date);
// Without perDrieMaanden as above. With it, the number of the three-month
// step from the start date that holds the date: 1 until start + 3 months,
// 2 until start + 6 months, and so on (at least 1).
SCHOOLCORE_EXPORT int GetTrimester(bool perDrieMaanden, const QDate& start, const QDate& date);

// --- compulsory schooling ---------------------------------------------------------------

// Of compulsory school age in the school year of the reference date: that
// school year minus the birth year is at least 5 from 1 September 2020 on,
// at least 6 before.
SCHOOLCORE_EXPORT bool IsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum);
// In the year added to compulsory schooling on 1 September 2020 (school year
// = birth year + 5); never before that date.
SCHOOLCORE_EXPORT bool IsDeeltijdsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum);

// --- enrolment register ------------------------------------------------------------------

// The date a registration counts for in the enrolment register. For a date
// of 1 September of year Y, a child born in November or December of Y - 3
// who turns two and a half after the Monday after Ascension of Y, and a
// reference date on or before 30 June of Y: 1 September of Y - 1. Any other
// date is returned unchanged.
SCHOOLCORE_EXPORT QDate GetIRDatumInSchooljaarFrom(const QDate& geboorteDatum, const QDate& referentieDatum,
                                                   const QDate& date);

} // namespace Dbchecks
