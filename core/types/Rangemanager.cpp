/*
 * Works out which halves of a day the rows of a dataset cover, shows them as day codes of the form
 * "morning@afternoon", and changes those rows when a new period is laid over them. The free
 * functions do the date-hour arithmetic that the rest builds on. TRangeManager needs its data
 * source, field names and lookup list first; the Map methods then fill a blank calendar and lay
 * the rows over it by priority. Changing rows takes two steps: DetermineActions lists what has to
 * happen without writing, and ApplyActions carries the list out. The rows should not change in
 * between, because the list holds IDs and ranges read in the first step.
 */
#include "types/Rangemanager.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"

#include <QVariant>

ERangeManagerError::~ERangeManagerError() = default;

namespace Rangemanager {

namespace {

// The pattern is meant for Sysutils::FormatDateTime. In a Qt format string "mm" stands for
// minutes, so it cannot be handed to QDate::toString.
const QString DateFormat = QStringLiteral("dd/mm/yyyy");

QString DateText(const QDate& date)
{
    return Sysutils::FormatDateTime(DateFormat, date);
}

} // namespace

TDateHour GetDateHour(const QDate& date, int hour)
{
    return {date, hour};
}

TDateRange GetRange(const QDate& startDate, const QDate& endDate)
{
    return {startDate, endDate};
}

TDateHourRange GetRange(const QDate& startDate, const QDate& endDate, int startHour, int endHour)
{
    TDateHourRange range;
    range.StartDate = startDate;
    range.StartHour = startHour;
    range.EndDate = endDate;
    range.EndHour = endHour;
    return range;
}

// Strict order in which the date decides first and the hour only breaks a tie: 3 May hour 2 comes
// before 4 May hour 1. Equal moments give false both ways, which the overlap test relies on to let
// ranges share one half day.
bool DateHourBefore(const TDateHour& a, const TDateHour& b)
{
    return a.Date < b.Date || (a.Date == b.Date && a.Hour < b.Hour);
}

bool EqualDateHour(const TDateHour& a, const TDateHour& b)
{
    return a.Date == b.Date && a.Hour == b.Hour;
}

bool SameDay(const QDate& a, const QDate& b)
{
    return a == b;
}

bool DateInRange(const QDate& date, const TDateRange& range)
{
    // Both ends belong to the range, so a range of one day has equal start and end dates.
    return range.StartDate <= date && date <= range.EndDate;
}

TDateHour NextDateHour(const TDateHour& dateHour, int maxHour)
{
    // Hours run from 1 to maxHour. With maxHour 2, 3 May hour 1 becomes 3 May hour 2, and that
    // becomes 4 May hour 1. Weekends are not skipped.
    if (dateHour.Hour >= maxHour)
        return {dateHour.Date.addDays(1), 1};
    return {dateHour.Date, dateHour.Hour + 1};
}

TDateHour PreviousDateHour(const TDateHour& dateHour, int maxHour)
{
    // The reverse step: with maxHour 2, 4 May hour 1 becomes 3 May hour 2. An hour of 0 also falls
    // back to the day before.
    if (dateHour.Hour <= 1)
        return {dateHour.Date.addDays(-1), maxHour};
    return {dateHour.Date, dateHour.Hour - 1};
}

TDateRange GetRangeOverlap(const TDateRange& a, const TDateRange& b)
{
    // A null start date marks an empty range. It has to be caught first, because a null QDate
    // sorts before the valid ones and would pass for a very early start.
    if (a.StartDate.isNull() || b.StartDate.isNull())
        return {};
    // The ends are inclusive, so touching ranges overlap: 1 to 5 May and 5 to 9 May give 5 to 5
    // May.
    if (b.StartDate <= a.EndDate && a.StartDate <= b.EndDate)
        return {std::max(a.StartDate, b.StartDate), std::min(a.EndDate, b.EndDate)};
    return {};
}

TDateHourRange GetRangeOverlap(const TDateHourRange& a, const TDateHourRange& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return {};
    // "on or before" in date-hour order: not after.
    if (DateHourBefore(a.EndRange(), b.StartRange()) || DateHourBefore(b.EndRange(), a.StartRange()))
        return {};
    TDateHourRange overlap;
    // The later start and the earlier end bound the overlap. A range ending on 3 May hour 1 and
    // one starting on 3 May hour 1 share just that half day; had the second started at hour 2, the
    // test above would have returned an empty range.
    overlap.SetStartRange(DateHourBefore(a.StartRange(), b.StartRange()) ? b.StartRange() : a.StartRange());
    overlap.SetEndRange(DateHourBefore(a.EndRange(), b.EndRange()) ? a.EndRange() : b.EndRange());
    return overlap;
}

bool RangesOverlap(const TDateRange& a, const TDateRange& b)
{
    return !GetRangeOverlap(a, b).StartDate.isNull();
}

bool RangesOverlap(const TDateHourRange& a, const TDateHourRange& b)
{
    return !GetRangeOverlap(a, b).IsEmpty();
}

bool EqualRange(const TDateRange& a, const TDateRange& b)
{
    return a.StartDate == b.StartDate && a.EndDate == b.EndDate;
}

bool EqualRange(const TDateHourRange& a, const TDateHourRange& b)
{
    return EqualDateHour(a.StartRange(), b.StartRange()) && EqualDateHour(a.EndRange(), b.EndRange());
}

QString DateHourToString(const TDateHour& dateHour)
{
    return Sysutils::Format(QStringLiteral("%s %d"), {DateText(dateHour.Date), dateHour.Hour});
}

QString RangeToString(const TDateHourRange& range)
{
    if (range.IsEmpty())
        return QStringLiteral("Leeg");
    return Sysutils::Format(QStringLiteral("%s - %s"),
                            {DateHourToString(range.StartRange()), DateHourToString(range.EndRange())});
}

QString RangeToString(const TDateRange& range)
{
    if (range.StartDate.isNull())
        return QStringLiteral("Leeg");
    return Sysutils::Format(QStringLiteral("%s - %s"), {DateText(range.StartDate), DateText(range.EndDate)});
}

QString HourName(int hour)
{
    switch (hour) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("VM");
    case 2:
        return QStringLiteral("NM");
    default:
        // Days cut in more than two parts have no names; the number at
        // least tells the parts apart.
        return QString::number(hour);
    }
}

void GetDayCodes(const QString& dayCode, QString& beforeNoon, QString& afterNoon)
{
    const qsizetype at = dayCode.indexOf(QLatin1Char('@'));
    // A text without "@" is not taken as a morning code; both halves become empty. "A@B" gives "A"
    // and "B", and "A@" gives "A" and an empty afternoon.
    if (at < 0) {
        beforeNoon.clear();
        afterNoon.clear();
        return;
    }
    beforeNoon = dayCode.left(at);
    // The morning part has been written by now, so a caller must not pass one string as both
    // dayCode and beforeNoon. A second "@" would stay in the afternoon part.
    afterNoon = dayCode.mid(at + 1);
}

QString MakeDayCode(const QString& beforeNoon, const QString& afterNoon)
{
    // Two empty halves give "@", the same text the calendars use for a blank day.
    return Sysutils::Format(QStringLiteral("%s@%s"), {beforeNoon, afterNoon});
}

QString SetBeforeNoonCode(const QString& dayCode, const QString& code)
{
    QString beforeNoon;
    QString afterNoon;
    GetDayCodes(dayCode, beforeNoon, afterNoon);
    // The old morning is dropped and the afternoon kept: "A@B" with code "X" gives "X@B". A
    // dayCode without "@" has no afternoon to keep and gives "X@".
    return MakeDayCode(code, afterNoon);
}

QString SetAfterNoonCode(const QString& dayCode, const QString& code)
{
    QString beforeNoon;
    QString afterNoon;
    GetDayCodes(dayCode, beforeNoon, afterNoon);
    return MakeDayCode(beforeNoon, code);
}

} // namespace Rangemanager

using namespace Rangemanager;

// --- actions ---------------------------------------------------------------------

QUMO_BEGIN_CLASS(TRangeActionDescription, TCollectionItem)
    .Int("ID", &TRangeActionDescription::ID, &TRangeActionDescription::SetID, -1)
    .Enum<TRangeAction>("Action", {"raEmpty", "raDelete", "raCropEnd", "raCropStart", "raSplit", "raAdd", "raUpdate"},
                        &TRangeActionDescription::Action, &TRangeActionDescription::SetAction, raEmpty)
QUMO_END_CLASS

QString TRangeActionDescription::AsString() const
{
    const auto rangeText = [](const TDateHourRange& range) {
        return Sysutils::Format(QStringLiteral("(%s %s - %s %s)"),
                                {DateText(range.StartDate), HourName(range.StartHour), DateText(range.EndDate),
                                 HourName(range.EndHour)});
    };
    QString format;
    switch (FAction) {
    case raEmpty:
        format = QStringLiteral("Leeg maken van %s");
        break;
    case raDelete:
        format = QStringLiteral("Verwijderen van %s");
        break;
    case raCropEnd:
        format = QStringLiteral("Einde van %s aanpassen naar %s");
        break;
    case raCropStart:
        format = QStringLiteral("Begin van %s aanpassen naar %s");
        break;
    case raSplit:
        // The numbers pick the argument by position, 0 for the former range and 1 for the new one.
        // A split names the new range first because FNew then holds the piece that is cut out, not
        // what remains of the row.
        format = QStringLiteral("Verwijderen van %1:s uit %0:s");
        break;
    case raAdd:
        // An added range has no former one to show, so the text must ask for argument 1; a plain
        // "%s" would take the former range.
        format = QStringLiteral("Toevoegen van %1:s");
        break;
    case raUpdate:
        format = QStringLiteral("Aanpassen van %1:s");
        break;
    }
    return Sysutils::Format(format, {rangeText(FOld), rangeText(FNew)});
}

TRangeActions::~TRangeActions() = default;

// --- codes -------------------------------------------------------------------------

QUMO_BEGIN_CLASS(TCodeData, TCollectionItem)
    .String("Code", &TCodeData::Code, &TCodeData::SetCode)
    .String("Zerozu", &TCodeData::Zerozu, &TCodeData::SetZerozu)
    .String("Discimus", &TCodeData::Discimus, &TCodeData::SetDiscimus)
    .Int("IDCode", &TCodeData::IDCode, &TCodeData::SetIDCode)
    .Int("Voorrang", &TCodeData::Voorrang, &TCodeData::SetVoorrang)
QUMO_END_CLASS

TCodeDataList::~TCodeDataList() = default;

// Adds without looking for an entry with the same code or ID. With duplicates, IndexOf and FindID
// return the first one, so the earlier entry counts.
TCodeData* TCodeDataList::CreateCodeData(const QString& code, const QString& zerozu, const QString& discimus, int id,
                                         int voorrang)
{
    TCodeData* data = Add();
    data->SetCode(code);
    data->SetZerozu(zerozu);
    data->SetDiscimus(discimus);
    data->SetIDCode(id);
    data->SetVoorrang(voorrang);
    return data;
}

int TCodeDataList::IndexOf(const QString& code) const
{
    for (int i = 0; i < Count(); ++i) {
        // The comparison is case-sensitive, so "a" does not find "A".
        if (Items(i)->Code() == code)
            return i;
    }
    return -1;
}

TCodeData* TCodeDataList::FindID(int id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->IDCode() == id)
            return Items(i);
    }
    return nullptr;
}

// --- the manager ---------------------------------------------------------------------

QUMO_BEGIN_CLASS(TRangeManager, TComponent)
    .String("ID", &TRangeManager::ID, &TRangeManager::SetID)
    .String("StartDate", &TRangeManager::StartDate, &TRangeManager::SetStartDate)
    .String("EndDate", &TRangeManager::EndDate, &TRangeManager::SetEndDate)
    .String("StartWeekDay", &TRangeManager::StartWeekDay, &TRangeManager::SetStartWeekDay)
    .String("EndWeekDay", &TRangeManager::EndWeekDay, &TRangeManager::SetEndWeekDay)
    .String("StartHour", &TRangeManager::StartHour, &TRangeManager::SetStartHour)
    .String("EndHour", &TRangeManager::EndHour, &TRangeManager::SetEndHour)
    .String("Description", &TRangeManager::Description, &TRangeManager::SetDescription)
    .String("Code", &TRangeManager::Code, &TRangeManager::SetCode)
    .Int("MinHour", &TRangeManager::MinHour, &TRangeManager::SetMinHour, 1)
    .Int("MaxHour", &TRangeManager::MaxHour, &TRangeManager::SetMaxHour, 2)
    .String("WeekendCode", &TRangeManager::WeekendCode, &TRangeManager::SetWeekendCode)
QUMO_END_CLASS

TRangeManager::TRangeManager(TComponent* owner)
    : TComponent(owner)
    , FWeekendCode(QStringLiteral("WE"))
{
}

TRangeManager::~TRangeManager()
{
    // Takes back the free notification while the manager still exists. Otherwise a source that
    // outlives the manager would later run a callback holding a dangling pointer to it.
    SetDataSource(nullptr);
    FLookupList.Clear();
}

void TRangeManager::SetDataSource(TDataSource* value)
{
    // Setting the same source again must not register a second notification, as FFreeWatch can
    // hold only one.
    if (FDataSource == value)
        return;
    if (FDataSource && FFreeWatch != 0)
        FDataSource->RemoveFreeNotification(FFreeWatch);
    FFreeWatch = 0;
    FDataSource = value;
    // A source freed under the manager is forgotten.
    if (FDataSource)
        FFreeWatch = FDataSource->AddFreeNotification([this](TDataSource&) {
            // Both members are cleared, so neither a later SetDataSource nor the destructor calls
            // into the freed source.
            FFreeWatch = 0;
            FDataSource = nullptr;
        });
}

TDataSet* TRangeManager::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TRangeManager::SetID(const QString& value)
{
    // The name is stored before the guessing starts, so a non-empty value counts as taken and is
    // not replaced. The other name setters keep the same order.
    FID = value;
    FillFieldNames(value);
}

void TRangeManager::SetStartDate(const QString& value)
{
    FStartDate = value;
    FillFieldNames(value);
}

void TRangeManager::SetEndDate(const QString& value)
{
    FEndDate = value;
    FillFieldNames(value);
}

void TRangeManager::SetStartWeekDay(const QString& value)
{
    FStartWeekDay = value;
    FillFieldNames(value);
}

void TRangeManager::SetEndWeekDay(const QString& value)
{
    FEndWeekDay = value;
    FillFieldNames(value);
}

void TRangeManager::SetStartHour(const QString& value)
{
    FStartHour = value;
    FillFieldNames(value);
}

void TRangeManager::SetEndHour(const QString& value)
{
    FEndHour = value;
    FillFieldNames(value);
}

void TRangeManager::SetDescription(const QString& value)
{
    FDescription = value;
    FillFieldNames(value);
}

void TRangeManager::SetCode(const QString& value)
{
    FCode = value;
    FillFieldNames(value);
}

// Guesses the field names that are still empty from the prefix of the one just set. After "XX_ID"
// it tries "XX_VAN", "XX_TOT", "XX_VANUUR" and so on, and takes a name only if the dataset has
// that field. Names already set are kept. Nothing is guessed while no dataset is attached, so the
// data source has to be set before the names.
void TRangeManager::FillFieldNames(const QString& name)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet)
        return;
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    // The prefix runs up to and including the first underscore. A name without one gives an empty
    // prefix, so the bare suffixes, such as "ID", are tried.
    const QString prefix = underscore < 0 ? QString() : name.left(underscore + 1);
    const auto fill = [&](QString& target, const char* suffix) {
        if (!target.isEmpty())
            return;
        const QString candidate = (prefix + QLatin1String(suffix)).toUpper();
        if (dataSet->FindField(candidate))
            target = candidate;
    };
    fill(FID, "ID");
    fill(FStartDate, "Van");
    fill(FEndDate, "Tot");
    fill(FStartHour, "VanUur");
    fill(FEndHour, "TotUur");
    // More than a name depends on this one: a non-empty FStartWeekDay makes Overlay and
    // DetermineActions tell repeating rows from dated ones.
    fill(FStartWeekDay, "VanWeekDag");
    fill(FEndWeekDay, "TotWeekdag");
    fill(FCode, "code_fkp");
    fill(FDescription, "agendaomschrijving");
}

void TRangeManager::InitLookupList(TDataSet* dataSet, bool clear)
{
    // Clearing comes before the null check, so a call with no dataset can still empty the list.
    // Without clear the rows are added behind the existing entries, and an earlier entry with the
    // same ID or code keeps precedence.
    if (clear)
        ClearLookupList();
    if (!dataSet)
        return;
    // AC_ID and AC_CODE are required. The other three may be absent: the two texts then fall back
    // to the code itself and the priority to 0.
    TField* id = dataSet->FieldByName(QStringLiteral("AC_ID"));
    TField* code = dataSet->FieldByName(QStringLiteral("AC_CODE"));
    TField* zerozu = dataSet->FindField(QStringLiteral("AC_ZEROZU"));
    TField* discimus = dataSet->FindField(QStringLiteral("AC_DISCIMUS"));
    TField* voorrang = dataSet->FindField(QStringLiteral("AC_VOORRANG"));
    if (!zerozu)
        zerozu = code;
    if (!discimus)
        discimus = code;
    // The loop leaves the dataset at its end; the former position is not restored.
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        FLookupList.CreateCodeData(code->AsString(), zerozu->AsString(), discimus->AsString(), id->AsInteger(),
                                   voorrang ? voorrang->AsInteger() : 0);
    }
}

void TRangeManager::AddLookup(int id, const QString& code, int voorrang)
{
    // The first entry for an ID stays, even if this call brings another code or priority. A new
    // entry uses the code for all three texts.
    if (FLookupList.FindID(id))
        return;
    FLookupList.CreateCodeData(code, code, code, id, voorrang);
}

void TRangeManager::ClearLookupList()
{
    FLookupList.Clear();
}

int TRangeManager::GetPrioriteit(const QString& code) const
{
    const int index = FLookupList.IndexOf(code);
    // An unknown or empty code normally ranks 0, which is what lets a row of priority 0 or more
    // fill a blank half in Overlay.
    return index < 0 ? 0 : FLookupList.GetCodeData(index)->Voorrang();
}

QString TRangeManager::GetDiscimusCode(const QString& code) const
{
    if (code.isEmpty())
        return QString();
    // "#" passes through without a lookup. Other codes missing from the list become empty, so with
    // "X" listed as "Y" and "Z" not listed, TransFormCodes turns "#@X" into "#@Y" and "Z@X" into
    // "@Y".
    if (code == QLatin1String("#"))
        return code;
    const int index = FLookupList.IndexOf(code);
    return index < 0 ? QString() : FLookupList.GetCodeData(index)->Discimus();
}

void TRangeManager::TransFormCodes(QStringList& codes) const
{
    for (QString& dayCode : codes) {
        QString beforeNoon;
        QString afterNoon;
        GetDayCodes(dayCode, beforeNoon, afterNoon);
        dayCode = MakeDayCode(GetDiscimusCode(beforeNoon), GetDiscimusCode(afterNoon));
    }
}

QString TRangeManager::MergeCodes(const QString& first, const QString& second) const
{
    bool beforeNoon = false;
    bool afterNoon = false;
    return MergeCodes(first, second, beforeNoon, afterNoon);
}

QString TRangeManager::MergeCodes(const QString& first, const QString& second, bool& beforeNoonFromSecond,
                                  bool& afterNoonFromSecond) const
{
    QString firstParts[2];
    QString secondParts[2];
    GetDayCodes(first, firstParts[0], firstParts[1]);
    GetDayCodes(second, secondParts[0], secondParts[1]);
    QString result[2];
    for (int half = 0; half < 2; ++half) {
        const QString& a = firstParts[half];
        const QString& b = secondParts[half];
        // Each half is decided separately. The second code wins if the first is empty or ranks
        // lower; on equal priority the first stays. With A at 2 and B at 1, merging "A@" with
        // "B@C" gives "A@C".
        if (a.isEmpty() || (!b.isEmpty() && GetPrioriteit(b) > GetPrioriteit(a)))
            result[half] = b;
        else
            result[half] = a;
    }
    // The flags compare texts, so they are also true when both day codes hold the same code in
    // that half, or when both are empty there.
    beforeNoonFromSecond = result[0] == secondParts[0];
    afterNoonFromSecond = result[1] == secondParts[1];
    return MakeDayCode(result[0], result[1]);
}

// --- calendars ---------------------------------------------------------------------

namespace {

bool IsWeekend(const QDate& date)
{
    // QDate numbers the weekdays from 1 for Monday to 7 for Sunday.
    return date.dayOfWeek() >= 6;
}

} // namespace

QString TRangeManager::RowCode(TDataSet& dataSet) const
{
    const TCodeData* data = FLookupList.FindID(dataSet.FieldByName(FCode)->AsInteger());
    // A row whose code ID is not in the list still shows up in the calendar, as "?", rather than
    // leaving its days looking free.
    return data ? data->Code() : QStringLiteral("?");
}

TDateHourRange TRangeManager::RowRange(TDataSet& dataSet) const
{
    return GetRange(dataSet.FieldByName(FStartDate)->AsDate(), dataSet.FieldByName(FEndDate)->AsDate(),
                    dataSet.FieldByName(FStartHour)->AsInteger(), dataSet.FieldByName(FEndHour)->AsInteger());
}

// Lays the dataset's rows over day codes that are already in the list, where the entry at offset
// stands for first. The caller must have added an entry for each day up to last, since the entries
// are read and replaced by index. Does nothing without an open dataset.
void TRangeManager::Overlay(const QDate& first, const QDate& last, int offset, QStringList& codes) const
{
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active())
        return;
    const TDateRange period = GetRange(first, last);
    const bool weekly = !FStartWeekDay.isEmpty();

    // Covered halves of a day for a row from start to end (dates or
    // weekdays), by the row's hours.
    const auto covered = [this](int day, int start, int end, int startHour, int endHour, bool& morning,
                                bool& afternoon) {
        // With hours 1 to 2, a row from 3 May hour 2 to 5 May hour 1 covers the afternoon of 3
        // May, all of 4 May and the morning of 5 May.
        morning = false;
        afternoon = false;
        if (start < day && day < end) {
            morning = afternoon = true;
        } else if (day == start) {
            // This branch also handles rows of a single day, as it is tested before the end day.
            // Such a row loses its afternoon if it ends before the last hour: hours 1 to 1 give
            // the morning, 1 to 2 both halves, 2 to 2 the afternoon.
            if (startHour == FMinHour) {
                morning = true;
                afternoon = !(day == end && endHour < FMaxHour);
            } else {
                afternoon = true;
            }
        } else if (day == end) {
            morning = true;
            afternoon = endHour == FMaxHour;
        }
    };

    const auto lay = [&](bool weekdayRows) {
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            if (weekly) {
                // Start weekdays above 0 mark a repeating row, and other values go to the dated
                // pass. Each row is therefore laid in one of the two passes, not in both.
                const bool repeats = dataSet->FieldByName(FStartWeekDay)->AsInteger() > 0;
                if (repeats != weekdayRows)
                    continue;
            }
            const TDateHourRange row = RowRange(*dataSet);
            // The clipping looks at whole days only; the hours come into play below, day by day.
            const TDateRange overlap = GetRangeOverlap(GetRange(row.StartDate, row.EndDate), period);
            if (overlap.StartDate.isNull())
                continue;
            const QString code = RowCode(*dataSet);
            const int rowPriority = GetPrioriteit(code);
            int startWeekDay = 0;
            int endWeekDay = 0;
            if (weekdayRows) {
                startWeekDay = dataSet->FieldByName(FStartWeekDay)->AsInteger();
                endWeekDay = dataSet->FieldByName(FEndWeekDay)->AsInteger();
            }
            for (QDate day = overlap.StartDate; day <= overlap.EndDate; day = day.addDays(1)) {
                bool morning = false;
                bool afternoon = false;
                // Dated rows count days from the row's own start, not from the clipped one. For a
                // row from 28 April to 3 May shown in May, 1 May is day 3 of 0 to 5 and so fully
                // covered, whatever the starting hour.
                if (weekdayRows)
                    covered(day.dayOfWeek(), startWeekDay, endWeekDay, row.StartHour, row.EndHour, morning, afternoon);
                else
                    covered(int(day.toJulianDay() - row.StartDate.toJulianDay()), 0,
                            int(row.EndDate.toJulianDay() - row.StartDate.toJulianDay()), row.StartHour, row.EndHour,
                            morning, afternoon);
                if (!morning && !afternoon)
                    continue;
                const int index = offset + int(day.toJulianDay() - first.toJulianDay());
                QString halves[2];
                GetDayCodes(codes.at(index), halves[0], halves[1]);
                const bool cover[2] = {morning, afternoon};
                for (int half = 0; half < 2; ++half) {
                    // On equal priority the row laid later replaces the earlier one. The weekend
                    // code is an ordinary code here and gives way by the same rule.
                    if (cover[half] && rowPriority >= GetPrioriteit(halves[half]))
                        halves[half] = code;
                }
                codes[index] = MakeDayCode(halves[0], halves[1]);
            }
        }
    };

    const TBookmark bookmark = dataSet->GetBookmark();
    dataSet->DisableControls();
    try {
        // Repeating rows go first, so that a dated row of the same priority is laid over them.
        if (weekly)
            lay(true);
        lay(false);
    } catch (...) {
        // The disabling must be undone on failure too, or attached controls would stay disabled.
        // The row position is not restored in this case.
        dataSet->EnableControls();
        throw;
    }
    if (bookmark != 0 && dataSet->BookmarkValid(bookmark))
        dataSet->GotoBookmark(bookmark);
    dataSet->EnableControls();
}

void TRangeManager::MapWeek(const QDate& date, QStringList& codes) const
{
    // Taken before the seven entries are added, because the list is not cleared here: a caller can
    // map several weeks into one list. The week starts on the given date, whatever weekday that
    // is.
    const int offset = int(codes.size());
    for (int i = 0; i < 7; ++i) {
        const QDate day = date.addDays(i);
        codes.append(IsWeekend(day) ? MakeDayCode(FWeekendCode, FWeekendCode) : QStringLiteral("@"));
    }
    Overlay(date, date.addDays(6), offset, codes);
}

void TRangeManager::AppendMonth(const QDate& date, QStringList& codes) const
{
    const int offset = int(codes.size());
    // A month takes 31 entries whatever its length, so positions stay regular. In April the last
    // entry remains "@" and stands for no day.
    for (int d = 0; d < 31; ++d)
        codes.append(QStringLiteral("@"));
    const QDate first(date.year(), date.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (IsWeekend(day))
            codes[offset + day.day() - 1] = MakeDayCode(FWeekendCode, FWeekendCode);
    }
    // Only the real days are passed on, so the filler entries of a short month are not touched.
    Overlay(first, last, offset, codes);
}

void TRangeManager::MapMonth(const QDate& date, QStringList& codes) const
{
    codes.clear();
    AppendMonth(date, codes);
}

void TRangeManager::MapYear(const QDate& date, QStringList& codes) const
{
    codes.clear();
    // The twelve months start with the month of the given date, not with January: a date in
    // September gives September to August. The list has 372 entries, and day 5 of the third month
    // is at 2 * 31 + 4 = 66.
    const QDate first(date.year(), date.month(), 1);
    for (int m = 0; m < 12; ++m)
        AppendMonth(first.addMonths(m), codes);
}

void TRangeManager::MapDate(const QDate&, QStringList&) const
{
}

// --- planning ----------------------------------------------------------------------

TRangeAction TRangeManager::GetRangeAction(const TDateHourRange& existing, const TDateHourRange& newRange,
                                           TDateHourRange& overlap) const
{
    // The answer tells what must happen to existing to make room for newRange. For an existing 1
    // to 10 May in whole days, a new 5 to 15 May crops the end, 1 to 4 May crops the start, 4 to 6
    // May splits, 1 to 10 May updates and 1 to 20 May deletes.
    overlap = GetRangeOverlap(existing, newRange);
    if (overlap.IsEmpty())
        return raEmpty;
    // Full cover has to be tested before the crops, because an overlap equal to the existing range
    // matches its start and end as well. The update is the special case of full cover where the
    // new range is no larger.
    const bool equalsExisting = EqualRange(overlap, existing);
    if (equalsExisting && EqualRange(overlap, newRange))
        return raUpdate;
    if (equalsExisting)
        return raDelete;
    if (EqualDateHour(existing.EndRange(), overlap.EndRange()))
        return raCropEnd;
    if (EqualDateHour(existing.StartRange(), overlap.StartRange()))
        return raCropStart;
    return raSplit;
}

void TRangeManager::DetermineActions(const TDateHourRange& newRange, bool overwrite, TRangeActions& actions,
                                     bool clear)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet)
        return;
    actions.Clear();

    const bool weekly = !FStartWeekDay.isEmpty();
    const QString oldFilter = dataSet->Filter();
    const bool oldFiltered = dataSet->Filtered();
    // Puts the caller's filter back, on success and on failure. Only the weekly case changes it,
    // so otherwise there is nothing to restore.
    const auto restore = [&] {
        if (!weekly)
            return;
        dataSet->SetFiltered(false);
        dataSet->SetFilter(oldFilter);
        dataSet->SetFiltered(oldFiltered);
    };
    try {
        if (weekly) {
            // Weekly rows are not planned: only the rows with start weekday 0.
            QString filter = Sysutils::Format(QStringLiteral("(%s = 0)"), {FStartWeekDay});
            // The brackets keep an OR inside the caller's filter from escaping the added
            // condition, as AND binds tighter. A filter text that was not switched on is left out
            // here but still restored afterwards.
            if (oldFiltered && !oldFilter.trimmed().isEmpty())
                filter = QStringLiteral("(") + oldFilter + QStringLiteral(") AND ") + filter;
            dataSet->SetFiltered(false);
            dataSet->SetFilter(filter);
            dataSet->SetFiltered(true);
        }
        // The planners start at the current row, so the rewind must come after the filter is set.
        dataSet->First();
        // Clearing takes the overwrite path even if overwrite is false: the rows must give way,
        // and only the adding of the new range is dropped.
        if (overwrite || clear)
            PlanOverwrite(*dataSet, newRange, actions, clear);
        else
            PlanMerge(*dataSet, newRange, actions);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Makes every overlapping row give way to the new range, with one action per row. Overwriting 4 to
// 6 May in a row of 1 to 10 May gives a split of that row and then an add of 4 to 6 May.
void TRangeManager::PlanOverwrite(TDataSet& dataSet, const TDateHourRange& newRange, TRangeActions& actions,
                                  bool clear)
{
    bool updated = false;
    for (; !dataSet.Eof(); dataSet.Next()) {
        if (!FStartWeekDay.isEmpty() && dataSet.FieldByName(FStartWeekDay)->AsInteger() == -1)
            continue;
        const TDateHourRange existing = RowRange(dataSet);
        TDateHourRange overlap;
        TRangeAction action = GetRangeAction(existing, newRange, overlap);
        if (action == raEmpty)
            continue;
        // A row that matches exactly would otherwise be reused for the new code; when clearing it
        // has to go.
        if (action == raUpdate && clear)
            action = raDelete;
        TDateHourRange changed = existing;
        switch (action) {
        case raUpdate:
            updated = true;
            break;
        case raCropEnd:
            // The row now ends one half day before the overlap. With FMaxHour 2, an overlap from 5
            // May hour 1 gives an end of 4 May hour 2, and one from 5 May hour 2 gives 5 May hour
            // 1.
            changed.SetEndRange(PreviousDateHour(overlap.StartRange(), FMaxHour));
            break;
        case raCropStart:
            changed.SetStartRange(NextDateHour(overlap.EndRange(), FMaxHour));
            break;
        case raSplit:
            // Here the new range is the piece to cut out. ApplyActions works out the two remaining
            // parts from the row itself.
            changed = overlap;
            break;
        default:
            break;
        }
        TRangeActionDescription* description = actions.Add();
        description->SetID(dataSet.FieldByName(FID)->AsInteger());
        description->SetAction(action);
        description->SetOld(existing);
        description->SetNew(changed);
    }
    // An exactly matching row takes the new code itself, so no add is needed. Otherwise the add
    // goes last, after the old rows have been moved out of its way. Its ID of -1 refers to no row.
    if (!clear && !updated) {
        TRangeActionDescription* add = actions.Add();
        add->SetID(-1);
        add->SetAction(raAdd);
        add->SetNew(newRange);
    }
}

// Leaves the existing rows alone and plans adds only for the gaps between them. For 1 to 10 May
// with rows on 3 to 4 May and 7 May, it adds 1 to 2, 5 to 6 and 8 to 10 May. The range is passed
// by value because each call trims its own copy.
void TRangeManager::PlanMerge(TDataSet& dataSet, TDateHourRange rest, TRangeActions& actions)
{
    for (; !dataSet.Eof() && !rest.IsEmpty(); dataSet.Next()) {
        const TDateHourRange existing = RowRange(dataSet);
        TDateHourRange overlap;
        // The arguments are the other way round than in PlanOverwrite: here the wanted range gives
        // way to the row, so a crop or split applies to rest.
        switch (GetRangeAction(rest, existing, overlap)) {
        case raEmpty:
            break;
        case raUpdate:
        case raDelete:
            // The row covers all that was left. An empty rest ends the loop and nothing is added.
            rest = TDateHourRange();
            break;
        case raCropEnd:
            rest.SetEndRange(PreviousDateHour(overlap.StartRange(), FMaxHour));
            break;
        case raCropStart:
            rest.SetStartRange(NextDateHour(overlap.EndRange(), FMaxHour));
            break;
        case raSplit: {
            TDateHourRange left = rest;
            left.SetEndRange(PreviousDateHour(overlap.StartRange(), FMaxHour));
            TDateHourRange right = rest;
            right.SetStartRange(NextDateHour(overlap.EndRange(), FMaxHour));
            // Planning the left part moves the dataset on, so the right part must return to this
            // row to see the ones after it. Earlier rows need no second look, as they have already
            // been cut out of rest.
            const TBookmark here = dataSet.GetBookmark();
            PlanMerge(dataSet, left, actions);
            dataSet.GotoBookmark(here);
            PlanMerge(dataSet, right, actions);
            return;
        }
        default:
            break;
        }
    }
    // What is still left after the last row is free, so it becomes a new row.
    if (!rest.IsEmpty()) {
        TRangeActionDescription* add = actions.Add();
        add->SetID(-1);
        add->SetAction(raAdd);
        add->SetNew(rest);
    }
}

// The dataset must already be in edit or insert state, and posting is up to the caller.
void TRangeManager::WriteRange(TDataSet& dataSet, const TDateHourRange& range)
{
    dataSet.FieldByName(FStartDate)->SetAsDate(range.StartDate);
    dataSet.FieldByName(FEndDate)->SetAsDate(range.EndDate);
    dataSet.FieldByName(FStartHour)->SetAsInteger(range.StartHour);
    dataSet.FieldByName(FEndHour)->SetAsInteger(range.EndHour);
}

// Carries out a list from DetermineActions in its order. The code and description go to added and
// updated rows; cropped and split rows keep their own. An error ends the run and is passed on, and
// this method does not undo the actions posted before it.
void TRangeManager::ApplyActions(TRangeActions& actions, int codeID, const QString& description)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet)
        return;
    TField* descriptionField = FDescription.isEmpty() ? nullptr : dataSet->FindField(FDescription);
    // Rows appended here are ordinary dated rows; the weekday columns say so,
    // or later planning (which keeps to rows whose start weekday is 0) would
    // not see them.
    const auto markDated = [&] {
        if (!FStartWeekDay.isEmpty())
            dataSet->FieldByName(FStartWeekDay)->SetAsInteger(0);
        if (!FEndWeekDay.isEmpty())
            dataSet->FieldByName(FEndWeekDay)->SetAsInteger(0);
    };

    for (int i = 0; i < actions.Count(); ++i) {
        TRangeActionDescription* action = actions.Items(i);
        FCurrentAction = action;
        try {
            // Rows are found again by ID, as planning and the earlier actions have moved the
            // dataset. An add has no row to find.
            if (action->Action() != raAdd && action->Action() != raEmpty) {
                if (!dataSet->Locate(FID, action->ID()))
                    throw ERangeManagerError(
                        Sysutils::Format(QStringLiteral("Can code niet opzoeken voor veldwaarde %d"), {action->ID()}));
            }
            switch (action->Action()) {
            case raEmpty:
                break;
            case raDelete:
                dataSet->Delete();
                break;
            case raCropEnd:
            case raCropStart:
                dataSet->Edit();
                WriteRange(*dataSet, action->New());
                dataSet->Post();
                break;
            case raSplit: {
                // The range, code and description are read before any change: after the Append
                // below, the same fields belong to the new row.
                const TDateHourRange former = RowRange(*dataSet);
                const QVariant code = dataSet->FieldByName(FCode)->Value();
                const QVariant rowDescription = descriptionField ? descriptionField->Value() : QVariant();
                TDateHourRange head = former;
                // The existing row keeps its ID and becomes the part before the cut; the part
                // after it becomes a new row. Cutting 4 to 6 May out of 1 to 10 May leaves 1 to 3
                // May here and 7 to 10 May in the tail.
                head.SetEndRange(PreviousDateHour(action->New().StartRange(), FMaxHour));
                dataSet->Edit();
                WriteRange(*dataSet, head);
                dataSet->Post();
                TDateHourRange tail = former;
                tail.SetStartRange(NextDateHour(action->New().EndRange(), FMaxHour));
                dataSet->Append();
                WriteRange(*dataSet, tail);
                markDated();
                dataSet->FieldByName(FCode)->SetValue(code);
                if (descriptionField)
                    descriptionField->SetValue(rowDescription);
                dataSet->Post();
                break;
            }
            case raAdd:
                dataSet->Append();
                WriteRange(*dataSet, action->New());
                markDated();
                dataSet->FieldByName(FCode)->SetAsInteger(codeID);
                if (descriptionField)
                    descriptionField->SetAsString(description);
                dataSet->Post();
                break;
            case raUpdate:
                // The range is not written, because an update is planned only for a row that
                // already has exactly the new range.
                dataSet->Edit();
                dataSet->FieldByName(FCode)->SetAsInteger(codeID);
                if (descriptionField)
                    descriptionField->SetAsString(description);
                dataSet->Post();
                break;
            }
        } catch (...) {
            // Cleared on this way out as well, so the pointer does not outlast the run and refer
            // to an action the caller may have freed.
            FCurrentAction = nullptr;
            // A row left half written is dropped, so the dataset does not stay in edit or insert
            // state for the caller.
            if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
                dataSet->Cancel();
            throw;
        }
        FCurrentAction = nullptr;
    }
}
