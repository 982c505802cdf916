/*
 * Cuts stretches of days into consecutive periods at boundary dates and links each result to the
 * source periods that overlap it. Source periods feed a date list that stays ascending and without
 * duplicates; the timeline turns neighbouring dates into periods it owns. The boundaries must
 * therefore be complete before the periods are made, and the periods made before they are linked.
 * Links are raw pointers recorded on both sides, and the period methods change both sides
 * together, which is how a destructor finds the periods that still hold it.
 */
#include "Qumoperiodes.h"

#include "Qumoutils.h"

#include <algorithm>
#include <utility>

namespace {

// Callers go straight on to use the index after their check, so this must not return.
[[noreturn]] void RaiseIndexError(int index)
{
    Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

QString ShortDate(const QDate& date)
{
    // Fixed layout: the text is for logs and debugging, and must read the
    // same whatever the user's regional settings are.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// --- TQumoPeriode -------------------------------------------------------------

TQumoPeriode::TQumoPeriode() = default;

TQumoPeriode::TQumoPeriode(const QDate& start, const QDate& end, int id)
    : FID(id)
    , FStart(start)
    , FEnd(end)
{
}

TQumoPeriode::~TQumoPeriode()
{
    // Only the other periods' lists change here, never our own, so iterating
    // ours is safe even when two periods link each other.
    for (TQumoPeriode* item : std::as_const(FItems))
        item->FLinkedBy.removeOne(this);
    // One removeOne per holder is enough, because AddItem refuses a second link to the same
    // period.
    for (TQumoPeriode* owner : std::as_const(FLinkedBy))
        owner->FItems.removeOne(this);
}

int TQumoPeriode::GetDayCount() const
{
    // daysTo counts the steps between the dates, so the end day is added: 1 to 30 September gives
    // 29 + 1 = 30.
    return IsValidSpan() ? static_cast<int>(FStart.daysTo(FEnd)) + 1 : 0;
}

bool TQumoPeriode::IsValidSpan() const
{
    return FStart.isValid() && FEnd.isValid() && FStart <= FEnd;
}

bool TQumoPeriode::ContainsDate(const QDate& date) const
{
    return date.isValid() && IsValidSpan() && FStart <= date && date <= FEnd;
}

bool TQumoPeriode::Overlaps(const TQumoPeriode& other) const
{
    // The end days count on both sides: 1-31 January overlaps a period starting on 31 January, but
    // not one starting on 1 February.
    return IsValidSpan() && other.IsValidSpan() && FStart <= other.FEnd && other.FStart <= FEnd;
}

TQumoPeriode* TQumoPeriode::GetItem(int index) const
{
    if (index < 0 || index >= FItems.size())
        RaiseIndexError(index);
    return FItems.at(index);
}

bool TQumoPeriode::HasItem(const TQumoPeriode* periode) const
{
    return IndexOfItem(periode) >= 0;
}

int TQumoPeriode::IndexOfItem(const TQumoPeriode* periode) const
{
    return static_cast<int>(FItems.indexOf(periode));
}

bool TQumoPeriode::AddItem(TQumoPeriode* periode)
{
    if (!periode || periode == this || HasItem(periode))
        return false;
    FItems.append(periode);
    // The back-reference mirrors the entry in FItems; without it the destructor of the linked
    // period could not remove itself here.
    periode->FLinkedBy.append(this);
    return true;
}

bool TQumoPeriode::RemoveItem(TQumoPeriode* periode)
{
    if (!periode || !FItems.removeOne(periode))
        return false;
    periode->FLinkedBy.removeOne(this);
    return true;
}

// Drops only the item's back-reference. FItems is left alone because ClearItems is still iterating
// over it and empties it afterwards.
void TQumoPeriode::Unlink(TQumoPeriode* item)
{
    item->FLinkedBy.removeOne(this);
}

void TQumoPeriode::ClearItems()
{
    for (TQumoPeriode* item : std::as_const(FItems))
        Unlink(item);
    FItems.clear();
}

void TQumoPeriode::Assign(const TQumoPeriode& source)
{
    if (&source == this)
        return;
    FID = source.FID;
    FStart = source.FStart;
    FEnd = source.FEnd;
    // The old links go first, so the new ones follow the order of source. If source links this
    // very period, AddItem refuses that link and the copy has one item fewer.
    ClearItems();
    for (TQumoPeriode* item : source.FItems)
        AddItem(item);
}

QString TQumoPeriode::GetAsstring() const
{
    return QStringLiteral("[id %1: %2 - %3]").arg(FID).arg(ShortDate(FStart), ShortDate(FEnd));
}

// --- TQumoPeriodeList ---------------------------------------------------------

TQumoPeriodeList::TQumoPeriodeList()
    : TQumoPeriodeList(TQumoPeriodeClass(), true)
{
}

TQumoPeriodeList::TQumoPeriodeList(TQumoPeriodeClass periodeClass, bool ownsPeriodes)
    : FPeriodeClass(periodeClass ? std::move(periodeClass) : ClassOf<TQumoPeriode>())
    , FOwnsPeriodes(ownsPeriodes)
{
}

TQumoPeriodeList::~TQumoPeriodeList()
{
    Clear();
}

TQumoPeriode* TQumoPeriodeList::GetPeriode(int index) const
{
    if (index < 0 || index >= FPeriodes.size())
        RaiseIndexError(index);
    return FPeriodes.at(index);
}

void TQumoPeriodeList::RaiseInvalidCast()
{
    Qumoutils::RaiseQumoError(QStringLiteral("Invalid type cast"));
}

std::unique_ptr<TQumoPeriode> TQumoPeriodeList::CreatePeriode() const
{
    return FPeriodeClass();
}

TQumoPeriode* TQumoPeriodeList::AddPeriode(const QDate& start, const QDate& end, int id)
{
    // Nobody would free a period made by a list that does not own it.
    if (!FOwnsPeriodes)
        Qumoutils::RaiseQumoError(QStringLiteral("Een lijst die zijn periodes niet bezit, kan geen periodes aanmaken"));
    std::unique_ptr<TQumoPeriode> periode = CreatePeriode();
    periode->SetStart(start);
    periode->SetEnd(end);
    periode->SetID(id);
    // The unique_ptr keeps hold of the period until the append has succeeded; an exception before
    // that frees it instead of leaking it.
    FPeriodes.append(periode.get());
    return periode.release();
}

// Runs before the list changes, so after a refusal the period is still the caller's. A list that
// does not own its periods may hold the same one more than once.
void TQumoPeriodeList::CheckNewPeriode(const TQumoPeriode* periode) const
{
    if (!periode)
        Qumoutils::RaiseQumoError(QStringLiteral("Geen periode opgegeven"));
    // Held twice, it would be freed twice.
    if (FOwnsPeriodes && FPeriodes.contains(periode))
        Qumoutils::RaiseQumoError(QStringLiteral("Periode %s staat al in de lijst"), {periode->GetAsstring()});
}

int TQumoPeriodeList::AddPeriode(TQumoPeriode* periode)
{
    CheckNewPeriode(periode);
    FPeriodes.append(periode);
    return static_cast<int>(FPeriodes.size()) - 1;
}

void TQumoPeriodeList::InsertPeriode(int index, TQumoPeriode* periode)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > FPeriodes.size())
        RaiseIndexError(index);
    CheckNewPeriode(periode);
    FPeriodes.insert(index, periode);
}

int TQumoPeriodeList::IndexOf(const TQumoPeriode* periode) const
{
    return static_cast<int>(FPeriodes.indexOf(periode));
}

TQumoPeriode* TQumoPeriodeList::FindPeriodeForID(int id) const
{
    for (TQumoPeriode* periode : FPeriodes) {
        if (periode->GetID() == id)
            return periode;
    }
    return nullptr;
}

void TQumoPeriodeList::DeletePeriode(int index)
{
    TQumoPeriode* periode = GetPeriode(index);
    // The entry leaves the list before the period is freed, so a destructor that looks at this
    // list does not meet it.
    FPeriodes.removeAt(index);
    if (FOwnsPeriodes)
        delete periode;
}

int TQumoPeriodeList::RemovePeriode(TQumoPeriode* periode)
{
    const int index = IndexOf(periode);
    if (index >= 0)
        FPeriodes.removeAt(index);
    return index;
}

void TQumoPeriodeList::Clear()
{
    // Take the periods out first: a destructor that looks at this list (a
    // derived period unlinking itself) must not find freed entries.
    const QList<TQumoPeriode*> periodes = std::exchange(FPeriodes, {});
    if (FOwnsPeriodes) {
        for (TQumoPeriode* periode : periodes)
            delete periode;
    }
}

void TQumoPeriodeList::Sort()
{
    // A missing date compares lower than any valid one, so periods without a start come first.
    std::stable_sort(FPeriodes.begin(), FPeriodes.end(), [](const TQumoPeriode* a, const TQumoPeriode* b) {
        if (a->GetStart() != b->GetStart())
            return a->GetStart() < b->GetStart();
        return a->GetEnd() < b->GetEnd();
    });
}

// --- TQumoDatumList -----------------------------------------------------------

bool TQumoDatumList::Add(const QDate& date)
{
    if (!date.isValid())
        return false;
    // The binary searches in this class rely on FDates being ascending and free of duplicates;
    // inserting at the lower bound keeps it so.
    const auto it = std::lower_bound(FDates.begin(), FDates.end(), date);
    if (it != FDates.end() && *it == date)
        return false;
    FDates.insert(it, date);
    return true;
}

void TQumoDatumList::AddDatumsFrom(const TQumoPeriodeList& list)
{
    for (const TQumoPeriode* periode : list.GetPeriodes()) {
        if (!periode->IsValidSpan())
            continue;
        Add(periode->GetStart());
        // A period of 1 September 2020 to 30 June 2021 adds 1 September 2020 and 1 July 2021. A
        // period that starts on 1 July adds the same boundary, which is held once.
        Add(periode->GetEnd().addDays(1));
    }
}

void TQumoDatumList::EnsureDate(int month, int day)
{
    if (FDates.size() < 2)
        return;
    // Copies, not references: Add inserts into FDates during the loop and may move its elements.
    const QDate first = FDates.constFirst();
    const QDate last = FDates.constLast();
    for (int year = first.year(); year <= last.year(); ++year) {
        // With boundaries 15 January 2019 and 1 March 2021, day 1 of month 9 is added for 2019 and
        // 2020; that of 2021 lies past the last boundary.
        const QDate date(year, month, day);
        if (date.isValid() && first < date && date < last)
            Add(date);
    }
}

void TQumoDatumList::DeleteBefore(const QDate& firstDay)
{
    if (!firstDay.isValid())
        return;
    const auto keep = std::lower_bound(FDates.begin(), FDates.end(), firstDay);
    // Determined before the erase, which invalidates the iterators. With boundaries 1 January and
    // 1 July and firstDay 1 March, 1 January goes and 1 March takes its place, leaving 1 March to
    // 30 June.
    const bool cut = keep != FDates.begin();
    FDates.erase(FDates.begin(), keep);
    // The period that held firstDay ran on past it: keep that part.
    if (cut && !FDates.isEmpty())
        Add(firstDay);
}

void TQumoDatumList::DeleteAfter(const QDate& lastDay)
{
    if (!lastDay.isValid())
        return;
    const QDate closing = lastDay.addDays(1);
    // upper_bound keeps a boundary equal to closing, since that one ends a period exactly on
    // lastDay. With boundaries 1 September 2020 and 1 July 2021 and lastDay 31 December 2020, 1
    // July is replaced by 1 January 2021.
    const auto drop = std::upper_bound(FDates.begin(), FDates.end(), closing);
    const bool cut = drop != FDates.end();
    FDates.erase(drop, FDates.end());
    // The period that held lastDay ran on past it: keep the part up to it.
    if (cut && !FDates.isEmpty())
        Add(closing);
}

QDate TQumoDatumList::Get(int index) const
{
    if (index < 0 || index >= FDates.size())
        RaiseIndexError(index);
    return FDates.at(index);
}

int TQumoDatumList::IndexOf(const QDate& date) const
{
    const auto it = std::lower_bound(FDates.begin(), FDates.end(), date);
    if (it == FDates.end() || *it != date)
        return -1;
    return static_cast<int>(it - FDates.begin());
}

void TQumoDatumList::Delete(int index)
{
    if (index < 0 || index >= FDates.size())
        RaiseIndexError(index);
    // Removing an inner boundary merges the two periods on either side of it in a timeline cut
    // afterwards.
    FDates.removeAt(index);
}

// --- TQumoTimeLineList --------------------------------------------------------

TQumoTimeLineList::TQumoTimeLineList()
    : TQumoPeriodeList(TQumoPeriodeClass(), true)
{
}

TQumoTimeLineList::TQumoTimeLineList(TQumoPeriodeClass periodeClass)
    : TQumoPeriodeList(std::move(periodeClass), true)
{
}

TQumoTimeLineList::~TQumoTimeLineList() = default;

void TQumoTimeLineList::MakePeriodesFrom(const TQumoDatumList& dates)
{
    // Frees the periods of an earlier cut, so pointers to them end here.
    Clear();
    const QList<QDate>& boundaries = dates.GetDates();
    // Boundaries 1 September, 1 January and 1 July give 1 September to 31 December and 1 January
    // to 30 June. As the dates are distinct and ascending, each period has at least one day.
    for (qsizetype i = 0; i + 1 < boundaries.size(); ++i)
        AddPeriode(boundaries.at(i), boundaries.at(i + 1).addDays(-1), -1);
}

void TQumoTimeLineList::LinkPeriodesFrom(const TQumoPeriodeList& list)
{
    // A few hundred periods on either side at most: the plain double loop
    // keeps list order for the items and needs no sorted input.
    for (TQumoPeriode* periode : GetPeriodes()) {
        for (TQumoPeriode* source : list.GetPeriodes()) {
            if (periode->Overlaps(*source))
                periode->AddItem(source);
        }
    }
}

TQumoPeriode* TQumoTimeLineList::CutPeriode(int index, const QDate& lastDayOfFirst)
{
    TQumoPeriode* first = GetPeriode(index);
    // A cut on the end day itself is refused too, as the second part would have no days left.
    if (!first->IsValidSpan() || !lastDayOfFirst.isValid() || lastDayOfFirst < first->GetStart()
        || lastDayOfFirst >= first->GetEnd()) {
        Qumoutils::RaiseQumoError(QStringLiteral("Periode %s kan niet na %s gesplitst worden"),
                                  {first->GetAsstring(), ShortDate(lastDayOfFirst)});
    }
    std::unique_ptr<TQumoPeriode> second = CreatePeriode();
    // Assign copies the dates as well, so the new start is set after it and the end must be taken
    // before the first period is shortened. Cutting 1 September to 31 December after 31 October
    // gives 1 September to 31 October and 1 November to 31 December.
    second->Assign(*first);
    second->SetStart(lastDayOfFirst.addDays(1));
    first->SetEnd(lastDayOfFirst);
    InsertPeriode(index + 1, second.get());
    // The list owns the period from the insert on, so the unique_ptr has to let go of it.
    return second.release();
}
