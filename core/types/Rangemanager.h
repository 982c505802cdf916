#pragma once
// Absence calendars kept as rows of coded date ranges, and the planning of
// the row changes when the user marks a new range.
//
// A row says: from a start date and half day to an end date and half day
// (optionally only on some weekdays of every week) this code applies. The
// absence screens show a calendar as one day code per day, "morning@afternoon"
// (either half may be empty; "@" is an empty day), and when the user marks a
// new range they ask TRangeManager which rows to delete, shorten, split or
// update and which to add (DetermineActions), show the plan (AsString) and
// carry it out (ApplyActions).
//
//     TRangeManager manager;
//     manager.SetDataSource(&source);                // the calendar rows
//     manager.SetID(QStringLiteral("AK_ID"));        // fills the other names
//     manager.InitLookupList(codes, true);           // AC_ID, AC_CODE, ...
//     QStringList month;
//     manager.MapMonth(QDate(2025, 2, 1), month);    // 31 day codes
//     TRangeActions plan;
//     manager.DetermineActions(range, true, plan, false);
//     manager.ApplyActions(plan, codeId, QStringLiteral("Ziek"));
//
// Half days run from MinHour (1, the morning) to MaxHour (2, the afternoon);
// texts name hour 1 "VM", hour 2 "NM" and hour 0 "". An empty range has a
// null start date. The rows' code field holds the id of a code of the look-up
// list; the weekday fields hold 1 (Monday) to 7 (Sunday), and a row with a
// start weekday above 0 repeats weekly within its dates.
//
// The manager does not own the data source; when the source is freed the
// manager forgets it.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TDataSet;
class TDataSource;

class SCHOOLCORE_EXPORT ERangeManagerError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~ERangeManagerError() override;
};

struct TDateRange
{
    QDate StartDate;
    QDate EndDate;
};

struct TDateHour
{
    QDate Date;
    int Hour = 0;
};

struct TDateHourRange
{
    QDate StartDate;
    int StartHour = 0;
    QDate EndDate;
    int EndHour = 0;

    TDateHour StartRange() const { return {StartDate, StartHour}; }
    TDateHour EndRange() const { return {EndDate, EndHour}; }
    void SetStartRange(const TDateHour& value) { StartDate = value.Date; StartHour = value.Hour; }
    void SetEndRange(const TDateHour& value) { EndDate = value.Date; EndHour = value.Hour; }
    bool IsEmpty() const { return StartDate.isNull(); }
};

enum TRangeAction : quint8 { raEmpty, raDelete, raCropEnd, raCropStart, raSplit, raAdd, raUpdate };

namespace Rangemanager {

SCHOOLCORE_EXPORT TDateHour GetDateHour(const QDate& date, int hour);
SCHOOLCORE_EXPORT TDateRange GetRange(const QDate& startDate, const QDate& endDate);
SCHOOLCORE_EXPORT TDateHourRange GetRange(const QDate& startDate, const QDate& endDate, int startHour, int endHour);

// a's date before b's, or the same date with a lower hour.
SCHOOLCORE_EXPORT bool DateHourBefore(const TDateHour& a, const TDateHour& b);
SCHOOLCORE_EXPORT bool EqualDateHour(const TDateHour& a, const TDateHour& b);
SCHOOLCORE_EXPORT bool SameDay(const QDate& a, const QDate& b);
// start <= date <= end.
SCHOOLCORE_EXPORT bool DateInRange(const QDate& date, const TDateRange& range);

// The next half day; after maxHour hour 1 of the next day.
SCHOOLCORE_EXPORT TDateHour NextDateHour(const TDateHour& dateHour, int maxHour);
// The previous half day; before hour 1 maxHour of the previous day.
SCHOOLCORE_EXPORT TDateHour PreviousDateHour(const TDateHour& dateHour, int maxHour);

// The shared part of two ranges (the later start, the earlier end), or an
// empty range. Ranges that only touch share nothing.
SCHOOLCORE_EXPORT TDateRange GetRangeOverlap(const TDateRange& a, const TDateRange& b);
SCHOOLCORE_EXPORT TDateHourRange GetRangeOverlap(const TDateHourRange& a, const TDateHourRange& b);
// True when the ranges share a day (a half day).
SCHOOLCORE_EXPORT bool RangesOverlap(const TDateRange& a, const TDateRange& b);
SCHOOLCORE_EXPORT bool RangesOverlap(const TDateHourRange& a, const TDateHourRange& b);
SCHOOLCORE_EXPORT bool EqualRange(const TDateRange& a, const TDateRange& b);
SCHOOLCORE_EXPORT bool EqualRange(const TDateHourRange& a, const TDateHourRange& b);

// "dd/mm/yyyy h".
SCHOOLCORE_EXPORT QString DateHourToString(const TDateHour& dateHour);
// "start - end", or "Leeg" for an empty range.
SCHOOLCORE_EXPORT QString RangeToString(const TDateHourRange& range);
SCHOOLCORE_EXPORT QString RangeToString(const TDateRange& range);
// "" for 0, "VM" for 1, "NM" for 2; later half days by their number.
SCHOOLCORE_EXPORT QString HourName(int hour);

// The halves of a day code (before and after the first "@"); both empty
// when there is no "@".
SCHOOLCORE_EXPORT void GetDayCodes(const QString& dayCode, QString& beforeNoon, QString& afterNoon);
SCHOOLCORE_EXPORT QString MakeDayCode(const QString& beforeNoon, const QString& afterNoon);
// The day code with one half replaced.
SCHOOLCORE_EXPORT QString SetBeforeNoonCode(const QString& dayCode, const QString& code);
SCHOOLCORE_EXPORT QString SetAfterNoonCode(const QString& dayCode, const QString& code);

} // namespace Rangemanager

// One planned change of the calendar rows.
class SCHOOLCORE_EXPORT TRangeActionDescription : public TCollectionItem
{
    QUMO_CLASS(TRangeActionDescription)
public:
    // The row's id; -1 for a row still to add.
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const TDateHourRange& Old() const { return FOld; }
    void SetOld(const TDateHourRange& value) { FOld = value; }
    const TDateHourRange& New() const { return FNew; }
    void SetNew(const TDateHourRange& value) { FNew = value; }
    TRangeAction Action() const { return FAction; }
    void SetAction(TRangeAction value) { FAction = value; }

    // The plan in words, for the user to confirm.
    QString AsString() const;

private:
    int FID = -1;
    TDateHourRange FOld;
    TDateHourRange FNew;
    TRangeAction FAction = raEmpty;
};

class SCHOOLCORE_EXPORT TRangeActions : public TCollectionOf<TRangeActionDescription>
{
public:
    ~TRangeActions() override;
};

// A code of the look-up list: its own text, the texts for the two outside
// registers, its id in the rows and its priority.
class SCHOOLCORE_EXPORT TCodeData : public TCollectionItem
{
    QUMO_CLASS(TCodeData)
public:
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Zerozu() const { return FZerozu; }
    void SetZerozu(const QString& value) { FZerozu = value; }
    const QString& Discimus() const { return FDiscimus; }
    void SetDiscimus(const QString& value) { FDiscimus = value; }
    int IDCode() const { return FIDCode; }
    void SetIDCode(int value) { FIDCode = value; }
    int Voorrang() const { return FVoorrang; }
    void SetVoorrang(int value) { FVoorrang = value; }

private:
    QString FCode;
    QString FZerozu;
    QString FDiscimus;
    int FIDCode = 0;
    int FVoorrang = 0;
};

class SCHOOLCORE_EXPORT TCodeDataList : public TCollectionOf<TCodeData>
{
public:
    ~TCodeDataList() override;

    TCodeData* CreateCodeData(const QString& code, const QString& zerozu, const QString& discimus, int id,
                              int voorrang);
    // Exact comparison; -1 when absent.
    int IndexOf(const QString& code) const;
    TCodeData* GetCodeData(int index) const { return Items(index); }
    // nullptr when no entry has the id.
    TCodeData* FindID(int id) const;
};

class SCHOOLCORE_EXPORT TRangeManager : public TComponent
{
    QUMO_CLASS(TRangeManager)
public:
    explicit TRangeManager(TComponent* owner = nullptr);
    ~TRangeManager() override;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* value);

    // Field names. Setting one fills every other name still empty from the
    // dataset's fields with the same prefix (up to and including the first
    // "_"): prefix + ID, VAN, TOT, VANUUR, TOTUUR, VANWEEKDAG, TOTWEEKDAG,
    // CODE_FKP, AGENDAOMSCHRIJVING.
    const QString& ID() const { return FID; }
    void SetID(const QString& value);
    const QString& StartDate() const { return FStartDate; }
    void SetStartDate(const QString& value);
    const QString& EndDate() const { return FEndDate; }
    void SetEndDate(const QString& value);
    const QString& StartWeekDay() const { return FStartWeekDay; }
    void SetStartWeekDay(const QString& value);
    const QString& EndWeekDay() const { return FEndWeekDay; }
    void SetEndWeekDay(const QString& value);
    const QString& StartHour() const { return FStartHour; }
    void SetStartHour(const QString& value);
    const QString& EndHour() const { return FEndHour; }
    void SetEndHour(const QString& value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value);
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value);

    int MinHour() const { return FMinHour; }
    void SetMinHour(int value) { FMinHour = value; }
    int MaxHour() const { return FMaxHour; }
    void SetMaxHour(int value) { FMaxHour = value; }
    const QString& WeekendCode() const { return FWeekendCode; }
    void SetWeekendCode(const QString& value) { FWeekendCode = value; }

    // The action ApplyActions is carrying out; nullptr between actions.
    TRangeActionDescription* CurrentAction() const { return FCurrentAction; }

    TCodeDataList& LookupList() { return FLookupList; }

    // --- codes
    // One entry per row of AC_ID, AC_CODE, AC_ZEROZU, AC_DISCIMUS,
    // AC_VOORRANG (the code stands in for a missing register field, a
    // missing priority is 0).
    void InitLookupList(TDataSet* dataSet, bool clear);
    // Unless an entry with the id exists.
    void AddLookup(int id, const QString& code, int voorrang);
    void ClearLookupList();
    // 0 for an unknown code.
    int GetPrioriteit(const QString& code) const;
    QString GetDiscimusCode(const QString& code) const;
    // Both halves of every day code become their Discimus codes.
    void TransFormCodes(QStringList& codes) const;
    // Per half the first code, unless it is empty or the second one is not
    // and has a strictly higher priority.
    QString MergeCodes(const QString& first, const QString& second) const;
    // The same; each flag tells whether that half of the result equals the
    // second's.
    QString MergeCodes(const QString& first, const QString& second, bool& beforeNoonFromSecond,
                       bool& afterNoonFromSecond) const;

    // --- calendars
    // Appends the day codes of the date and the six days after it.
    void MapWeek(const QDate& date, QStringList& codes) const;
    // The date's month as 31 day codes (past the month's end "@").
    void MapMonth(const QDate& date, QStringList& codes) const;
    // Twelve months from the date's month, 31 day codes each.
    void MapYear(const QDate& date, QStringList& codes) const;
    void MapDate(const QDate& date, QStringList& codes) const;

    // --- planning
    // Plans the row changes for the new range: in overwrite mode (overwrite
    // or clear) the range replaces what is there, in merge mode only what
    // no row covers yet is added. Weekly rows are left out of the planning.
    void DetermineActions(const TDateHourRange& newRange, bool overwrite, TRangeActions& actions, bool clear);
    // The overlap of existing and new, and what the existing row needs.
    TRangeAction GetRangeAction(const TDateHourRange& existing, const TDateHourRange& newRange,
                                TDateHourRange& overlap) const;
    // Carries out the plan, posting every change at once. Raises
    // ERangeManagerError when a row of the plan is gone; the actions before
    // it stay applied.
    void ApplyActions(TRangeActions& actions, int codeID, const QString& description);

private:
    TDataSet* DataSet() const;
    void FillFieldNames(const QString& name);
    QString RowCode(TDataSet& dataSet) const;
    TDateHourRange RowRange(TDataSet& dataSet) const;
    void AppendMonth(const QDate& date, QStringList& codes) const;
    void Overlay(const QDate& first, const QDate& last, int offset, QStringList& codes) const;
    void PlanOverwrite(TDataSet& dataSet, const TDateHourRange& newRange, TRangeActions& actions, bool clear);
    void PlanMerge(TDataSet& dataSet, TDateHourRange rest, TRangeActions& actions);
    void WriteRange(TDataSet& dataSet, const TDateHourRange& range);

    TDataSource* FDataSource = nullptr;
    int FFreeWatch = 0;
    QString FID;
    QString FStartDate;
    QString FEndDate;
    QString FStartWeekDay;
    QString FEndWeekDay;
    QString FStartHour;
    QString FEndHour;
    QString FDescription;
    QString FCode;
    int FMinHour = 1;
    int FMaxHour = 2;
    QString FWeekendCode;
    TRangeActionDescription* FCurrentAction = nullptr;
    TCodeDataList FLookupList;
};
