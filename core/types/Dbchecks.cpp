#include "types/Dbchecks.h"

#include "data/Db.h"
#include "rtl/Textutils.h"

#include <QVariant>

namespace Dbchecks {

namespace {

// The runtime library's zero date stands in for a null QDate.
QDate Effective(const QDate& date)
{
    return date.isNull() ? QDate(1899, 12, 30) : date;
}

// Set by the session, read by the screens, both on the user-interface thread.
TDataSet* GSchooljaarDataSet = nullptr;

// Day from which the compulsory-schooling age went down from six to five.
QDate LeerplichtVanafVijf()
{
    return QDate(2020, 9, 1);
}

} // namespace

// --- Easter and Ascension -------------------------------------------------------

QDate EasterSundayOf(int year)
{
    const TEasterDay easter = ComputeEasterDay(year);
    return QDate(year, easter.Month, easter.Day);
}

QDate AscensionMondayOf(int year)
{
    return EasterSundayOf(year).addDays(43);
}

// --- school year of a date --------------------------------------------------------

int GetSchooljaarFrom(const QDate& date)
{
    const QDate day = Effective(date);
    return day.month() >= 9 ? day.year() : day.year() - 1;
}

int GetEerstvolgendeSchooljaarFrom(const QDate& date)
{
    const QDate day = Effective(date);
    return day.month() >= 7 ? day.year() : day.year() - 1;
}

QDate GetSchooljaarStartFrom(const QDate& date)
{
    return QDate(GetSchooljaarFrom(date), 9, 1);
}

QDate GetEerstvolgendeSchooljaarStartFrom(const QDate& date)
{
    return QDate(GetEerstvolgendeSchooljaarFrom(date), 9, 1);
}

QDate GetSchooljaarEndFrom(const QDate& date)
{
    return QDate(GetSchooljaarFrom(date) + 1, 6, 30);
}

QDate GetEerstvolgendeSchooljaarEndFrom(const QDate& date)
{
    return QDate(GetEerstvolgendeSchooljaarFrom(date) + 1, 6, 30);
}

QDate GetSchooljaarEndExtFrom(const QDate& date)
{
    return QDate(GetSchooljaarFrom(date) + 1, 8, 31);
}

QDate GetMaxFactuurPeriodeStartFrom(const QDate& date, bool perKalenderjaar)
{
    const QDate day = Effective(date);
    // Invoicing by calendar year only exists from the 2015-2016 school year on.
    if (perKalenderjaar && day >= QDate(2015, 9, 1))
        return day.month() <= 8 ? QDate(day.year(), 1, 1) : QDate(day.year(), 9, 1);
    return GetSchooljaarStartFrom(day);
}

QDate GetSchooljaarDatum(const QDate& date, TVakantieTo vakantieTo)
{
    const int month = date.month();
    if (month != 7 && month != 8)
        return date;
    const QDate einde(date.year(), 6, 30);
    const QDate begin(date.year(), 9, 1);
    switch (vakantieTo) {
    case vtVorig:
        return einde;
    case vtVolgend:
        return begin;
    case vtSplit:
        return month == 7 ? einde : begin;
    }
    return date;
}

QDate GetSchooljaarDatum(TVakantieTo vakantieTo)
{
    return GetSchooljaarDatum(QDate::currentDate(), vakantieTo);
}

QDate GetSchooljaarStart(TVakantieTo vakantieTo)
{
    return GetSchooljaarStartFrom(GetSchooljaarDatum(vakantieTo));
}

QDate GetSchooljaarEnd(TVakantieTo vakantieTo)
{
    return GetSchooljaarEndFrom(GetSchooljaarDatum(vakantieTo));
}

QDate PrevDate(const QDate& date)
{
    const QDate day = Effective(date);
    if (day.month() == 9 && day.day() == 1)
        return QDate(day.year(), 6, 30);
    return day.addDays(-1);
}

QDate NextDate(const QDate& date)
{
    const QDate day = Effective(date);
    if (day.month() == 6 && day.day() == 30)
        return QDate(day.year(), 9, 1);
    return day.addDays(1);
}

QDate GetFirstWeekDay(const QDate& date)
{
    const QDate day = Effective(date);
    switch (day.dayOfWeek()) {
    case Qt::Saturday:
        return day.addDays(2);
    case Qt::Sunday:
        return day.addDays(1);
    default:
        return day;
    }
}

// --- school-year records ------------------------------------------------------------

TDataSet* CDSSchooljaar()
{
    return GSchooljaarDataSet;
}

void SetCDSSchooljaar(TDataSet* dataset)
{
    GSchooljaarDataSet = dataset;
}

int GetSchooljaarFromID(int schooljaarID)
{
    return GetSchooljaarFromID(GSchooljaarDataSet, schooljaarID);
}

int GetSchooljaarFromID(TDataSet* dataset, int schooljaarID)
{
    if (!dataset)
        return -1;
    dataset->Open();
    if (!dataset->Locate(QStringLiteral("SJ_ID"), QVariant(schooljaarID)))
        return -1;
    return Sysutils::StrToIntDef(dataset->FieldByName(QStringLiteral("SJ_CODE"))->AsString(), -1);
}

int GetSchooljaarIDFrom(int schooljaar)
{
    return GetSchooljaarIDFrom(GSchooljaarDataSet, schooljaar);
}

int GetSchooljaarIDFrom(TDataSet* dataset, int schooljaar)
{
    if (!dataset)
        return -1;
    dataset->Open();
    if (!dataset->Locate(QStringLiteral("SJ_CODE"), QVariant(QString::number(schooljaar))))
        return -1;
    return dataset->FieldByName(QStringLiteral("SJ_ID"))->AsInteger();
}

int GetSchooljaarIDFrom(const QDate& date)
{
    return GetSchooljaarIDFrom(GSchooljaarDataSet, GetSchooljaarFrom(date));
}

int GetSchooljaarIDFrom(TDataSet* dataset, const QDate& date)
{
    return GetSchooljaarIDFrom(dataset, GetSchooljaarFrom(date));
}

// --- semesters and trimesters ---------------------------------------------------------

int GetSemester(const QDate& date)
{
    const int month = Effective(date).month();
    if (month >= 9 || month == 1)
        return 1;
    if (month <= 6)
        return 2;
    return 0;
}

QDate GetSemesterStartFrom(const QDate& date)
{
    const QDate day = Effective(date);
    if (day.month() >= 9)
        return QDate(day.year(), 9, 1);
    if (day.month() == 1)
        return QDate(day.year() - 1, 9, 1);
    return QDate(day.year(), 2, 1);
}

QDate GetSemesterEndFrom(const QDate& date)
{
    const QDate day = Effective(date);
    if (day.month() >= 9)
        return QDate(day.year() + 1, 1, 31);
    if (day.month() == 1)
        return QDate(day.year(), 1, 31);
    return QDate(day.year(), 8, 31);
}

int GetTrimester(const QDate& date)
{
    if (date.isNull())
        return 0;
    if (date.month() >= 9)
        return 1;
    // The third trimester starts after the Easter holiday's Sunday; Easter is
    // computed, so every year is placed correctly, not only those of a table.
    return date > EasterSundayOf(date.year()) ? 3 : 2;
}

int GetTrimester(bool perDrieMaanden, const QDate& start, const QDate& date)
{
    if (!perDrieMaanden)
        return GetTrimester(date);
    const QDate begin = Effective(start);
    const QDate day = Effective(date);
    // Each step is counted from the start itself, so a start on the 31st
    // does not drift to the 28th after February.
    int count = 1;
    while (begin.addMonths(3 * count) <= day)
        ++count;
    return count;
}

// --- compulsory schooling ---------------------------------------------------------------

bool IsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum)
{
    const QDate referentie = Effective(referentieDatum);
    const int verschil = GetSchooljaarFrom(referentie) - Effective(geboorteDatum).year();
    return referentie >= LeerplichtVanafVijf() ? verschil >= 5 : verschil >= 6;
}

bool IsDeeltijdsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum)
{
    const QDate referentie = Effective(referentieDatum);
    if (referentie < LeerplichtVanafVijf())
        return false;
    return GetSchooljaarFrom(referentie) == Effective(geboorteDatum).year() + 5;
}

// --- enrolment register ------------------------------------------------------------------

QDate GetIRDatumInSchooljaarFrom(const QDate& geboorteDatum, const QDate& referentieDatum, const QDate& date)
{
    if (date.isNull() || date.month() != 9 || date.day() != 1)
        return date;
    const int jaar = date.year();
    const QDate geboorte = Effective(geboorteDatum);
    if (geboorte.year() != jaar - 3 || geboorte.month() < 11)
        return date;
    // Two and a half years old: the birthday in year Y, six months back. A
    // child born on 31 December turns it on 30 June.
    const int dag = geboorte.month() == 12 && geboorte.day() == 31 ? 30 : geboorte.day();
    const QDate tweeEnHalf(jaar, geboorte.month() - 6, dag);
    if (tweeEnHalf <= AscensionMondayOf(jaar))
        return date;
    if (Effective(referentieDatum) > QDate(jaar, 6, 30))
        return date;
    return QDate(jaar - 1, 9, 1);
}

} // namespace Dbchecks
