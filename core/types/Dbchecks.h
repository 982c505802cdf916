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
#include <QString>
#include <QVariantList>
#include <QtGlobal>

class Exception;
class TDataSet;
class TField;
class TIDList;

// How a date in the summer holiday (July, August) is placed: with the school
// year that ends, with the one that starts, or July with the one that ends
// and August with the one that starts.
enum TVakantieTo : quint8 { vtVorig, vtVolgend, vtSplit };

// An address line split into street, house number and box (SplitAdres).
namespace Dbchecks {

struct TAdres
{
    QString Straat;
    QString Nummer;
    QString Bus;
};

} // namespace Dbchecks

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

// The end date of what has not ended (an enrolment runs to 30/06/2999, an
// assignment or period to 31/12/2999): any date in the year 2999 or later.
SCHOOLCORE_EXPORT bool IsOpenEnd(const QDate& date);
// The field of such an end date shows empty where it is shown (grids,
// labels); editors and the stored value keep the date. An OnGetText the
// field had is replaced.
SCHOOLCORE_EXPORT void ShowOpenEndEmpty(TField& field);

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

// --- record checks ---------------------------------------------------------------------

// Raises EDatabaseError "Datum "<label 1>" moet voor datum "<label 2>" liggen."
// (the fields' display labels) when the first field's date lies after the
// second's, or on it while allowEqual is false. An empty field reads as the
// zero date (30 December 1899).
SCHOOLCORE_EXPORT void DateIsLess(TField* first, TField* second, bool allowEqual);
// Whether a row valid from `vanaf` to `tot` (either may be empty: open ended)
// applies on the date; both bounds included.
SCHOOLCORE_EXPORT bool ValidParamOnDate(const QDate& date, TField* vanaf, TField* tot);

// The old Belgian account number: 12 digits after trimming, the first ten
// modulo 97 written in the last two, a remainder of 0 written as 97. Check
// digits 00 are refused: the bank rule never writes them.
SCHOOLCORE_EXPORT bool TryCheckAccountNumber(const QString& number);
// RaiseQumoError with the message when TryCheckAccountNumber fails.
SCHOOLCORE_EXPORT void CheckAccountNumber(const QString& number, const QString& message);
// The same with "Ongeldig bankrekeningnummer: 123-4567890-12".
SCHOOLCORE_EXPORT void CheckAccountNumber(const QString& number);

// The staff register number against a birth date and gender code ("M", "V";
// "X" or empty: not checked). Empty when acceptable, else the first failing
// rule's text (length, birth date, check digits, gender). An empty number
// is acceptable.
SCHOOLCORE_EXPORT QString ControlePersoneelStamboekNummer(const QString& nummer, const QDate& geboorteDatum,
                                                          const QString& geslacht);

// --- passwords

SCHOOLCORE_EXPORT bool HasDigit(const QString& text);
SCHOOLCORE_EXPORT bool HasUpperCase(const QString& text);
SCHOOLCORE_EXPORT bool HasLowerCase(const QString& text);
// One of ! " # $ % & ( ) * + , - . / : ; < = > ? @ [ \ ] ^ _ ` { | } ~ or the
// acute accent (U+00B4); the apostrophe does not count.
SCHOOLCORE_EXPORT bool HasSymbol(const QString& text);
// At least 8 characters (no upper limit, so pass phrases are welcome) and
// at least three of: digit, lower case, upper case, symbol.
SCHOOLCORE_EXPORT bool CheckStrongPassword(const QString& text);
inline constexpr int MinPasswordLength = 8;

// --- names, codes and texts

// Lower case, accents folded, only 'a'..'z' kept: "Van den Broeck-Dupré"
// gives "vandenbroeckdupre".
SCHOOLCORE_EXPORT QString MakeSortName(const QString& naam);
// The print abbreviation of a philosophy-of-life code ("52" gives "CBS");
// empty for an unknown code.
SCHOOLCORE_EXPORT QString LevensBeschouwingVoorAfdruk(const QString& code);
// A non-empty text padded on the left with "0" up to the length.
SCHOOLCORE_EXPORT QString AddZero(const QString& text, int length);
SCHOOLCORE_EXPORT QString StripZero(const QString& text);
SCHOOLCORE_EXPORT QString RemoveSpaces(const QString& text);
// Whether an integer element of the list equals the value; other elements
// are skipped.
SCHOOLCORE_EXPORT bool IntegerIn(qint64 value, const QVariantList& list);
// Whether a text element (QString, QChar, or 8-bit QByteArray read as
// Windows-1252) equals the text without regard to case.
SCHOOLCORE_EXPORT bool StringIn(const QString& text, const QVariantList& list);
// "Kerkstraat 12/3" gives street "Kerkstraat", number "12", box "3".
SCHOOLCORE_EXPORT void SplitAdres(const QString& adres, TAdres& result);

// --- datasets

// "LL_NAAM" becomes "LL_NAAMSORT" and "LL_VOORNAAM" "LL_VOORNAAMSORT" when
// the dataset has that sort field.
SCHOOLCORE_EXPORT void DoLeerlingSortField(TDataSet* dataSet, QString& fieldName);
// Adds the id of every record to the list (not cleared first). Without a
// field name: the client dataset's IDField, else its last key field, else
// RaiseQumoError "Kon ID veld niet bepalen". Afterwards the cursor is back on
// its record (keepPosition) or on the first.
SCHOOLCORE_EXPORT void FillIDList(TIDList& list, TDataSet* dataSet, const QString& idFieldName, bool keepPosition);
// Opens the dataset and finds the pupil by national number
// (LL_Rijksregisternr), else by name, first name and birth date without
// regard to case; LL_ID of the record found, -1 when none (or no dataset).
SCHOOLCORE_EXPORT int LookupLeerling(TDataSet* dataSet, const QString& rijksregisterNr, const QString& naam,
                                     const QString& voornaam, const QDate& geboorteDatum);

// The server's refusal of a contingent with too many seated pupils, three
// lines separated by CR LF.
SCHOOLCORE_EXPORT extern const QString SErrContingentTeveelZittenden;
// Appends the explanation of how to fill the seated pupils when the
// exception's message holds SErrContingentTeveelZittenden; returns it.
SCHOOLCORE_EXPORT Exception& VervolledigIRCapaciteitException(Exception& e);

} // namespace Dbchecks
