/*
 * Keeps lists of dated periods, each with a load, and turns them into day counts per school year.
 * A list stays in date order without overlaps: adding a span cuts existing periods at its two
 * ends, adds its load to the pieces inside and drops pieces whose load is 0. Subclasses supply
 * their own period class and extra bookkeeping through the virtual CreatePeriode and
 * PostProcessPeriode. The collections find or make lists by id, and the year lists are filled from
 * finished period lists. Settings such as the factor and the id list are read when a period is
 * created, so they must be set before spans are added.
 */
#include "staff/Ancienperiodes.h"

#include "staff/Opdrachten.h"
#include "types/Dbchecks.h"

#include "comn/Idlist.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"

#include <algorithm>
#include <cmath>

EPeriodeError::~EPeriodeError() = default;

namespace {

QString IsoDate(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyy-mm-dd"), date);
}

[[noreturn]] void RaiseInterneFout()
{
    throw EPeriodeError(QStringLiteral("Interne fout bij toevoegen records"));
}

// Fixed-point months between two days, as the day counts of the staff rules
// take them: whole years and months, plus the part of the last month up to
// and including its day, less the part of the first month before its day.
Currency MonthsBetween(const QDate& van, const QDate& tot)
{
    // Both dates must be valid, since the days in their months are divisors. 16 September to 15
    // November gives 2 + 15/30 - 15/30 = 2 months, and 1 to 30 September gives 0 + 30/30 - 0 = 1.
    Currency result = 12 * (tot.year() - van.year()) + (tot.month() - van.month());
    result += Currency(tot.day()) / tot.daysInMonth();
    result -= Currency(van.day() - 1) / van.daysInMonth();
    return result;
}

// days x a double factor, rounded once to four decimals as the mixed
// arithmetic of the original did.
Currency Times(Currency days, double factor)
{
    return Currency::FromDouble(days.ToDouble() * factor);
}

} // namespace

// --- periods ----------------------------------------------------------------------

TBasePeriode::TBasePeriode(bool withIDList)
{
    if (withIDList) {
        FIDList = std::make_unique<TIDList>(10);
        // Source ids stay in the order the spans came in.
        FIDList->SetSorted(false);
    }
}

TBasePeriode::~TBasePeriode() = default;

bool TBasePeriode::ContainsDate(const QDate& date) const
{
    return Van <= date && date <= Tot;
}

Currency TBasePeriode::Maanden() const
{
    return MonthsBetween(Van, Tot);
}

QString TBasePeriode::GetAsString() const
{
    // The weight is the load in ten-thousandths, rounded to a whole number: a load of 0.5 prints
    // as 5000/10000.
    return Sysutils::Format(QStringLiteral("[%s - %s] Uren : %f (Ponderatie %d/10000)"),
                            {IsoDate(Van), IsoDate(Tot), Uren, qint64(std::nearbyint(Uren * 10000))});
}

// Carries the flags to the new half when SplitPeriode cuts a period. Dates, load and source ids
// are not copied here; SplitPeriode sets those itself.
void TBasePeriode::CopyStateFrom(const TBasePeriode& source)
{
    NietGepresteerd = source.NietGepresteerd;
    LoopbaanKrediet = source.LoopbaanKrediet;
}

TPeriode::TPeriode(bool withIDList)
    : TBasePeriode(withIDList)
{
}

TPeriode::~TPeriode() = default;

QString TPeriode::GetAsString() const
{
    return TBasePeriode::GetAsString()
        + Sysutils::Format(QStringLiteral("Factor : %f Dagen DO : %d"), {Factor, DagenDO});
}

void TPeriode::CopyStateFrom(const TBasePeriode& source)
{
    TBasePeriode::CopyStateFrom(source);
    // DagenDO is left out: it is a number of days, so after a split it stays with the old piece
    // and is not deducted a second time through the new one.
    if (const auto* other = dynamic_cast<const TPeriode*>(&source))
        Factor = other->Factor;
}

// Counts the days of the period between 1 September of y and 30 June of y + 1, both included; July
// and August never count. A period from 1 September 2022 to 31 August 2023 gives 303 days for
// 2022. Without fullDays, a period that was not performed counts as 0.
int TPeriode::RealDaysInYear(int y, bool fullDays) const
{
    if (!fullDays && NietGepresteerd)
        return 0;
    const QDate start = std::max(Van, QDate(y, 9, 1));
    const QDate end = std::min(Tot, QDate(y + 1, 6, 30));
    if (start > end)
        return 0;
    return static_cast<int>(start.daysTo(end)) + 1;
}

Currency TPeriode::DaysInYear(int y) const
{
    const int d = RealDaysInYear(y, false);
    // Returning here also keeps DagenDO from producing a negative number for a year the period
    // does not touch.
    if (d == 0)
        return Currency();
    Currency days = d;
    // A load under one half counts for half the days, any other load for all of them. With 100
    // days, load 0.4, factor 1.2 and DagenDO 5 the result is 100 / 2 x 1.2 - 5 = 55; DagenDO
    // itself is neither halved nor multiplied.
    if (Uren < 0.5)
        days /= 2;
    return Times(days, Factor) - Currency(DagenDO);
}

// Differs from DaysInYear in two ways: periods that were not performed count too, and DagenDO is
// not deducted.
Currency TPeriode::FullDaysInYear(int y) const
{
    const int d = RealDaysInYear(y, true);
    if (d == 0)
        return Currency();
    Currency days = d;
    if (Uren < 0.5)
        days /= 2;
    return Times(days, Factor);
}

TPensioenPeriode::TPensioenPeriode(bool withIDList)
    : TBasePeriode(withIDList)
{
}

TPensioenPeriode::~TPensioenPeriode() = default;

void TPensioenPeriode::CopyStateFrom(const TBasePeriode& source)
{
    TBasePeriode::CopyStateFrom(source);
    if (const auto* other = dynamic_cast<const TPensioenPeriode*>(&source)) {
        VolledigeDo = other->VolledigeDo;
        Militie = other->Militie;
        // UrenDO is a load and not a number of days, so both halves of a split period keep the
        // full value.
        UrenDO = other->UrenDO;
        Factor = other->Factor;
    }
}

// --- period lists -------------------------------------------------------------------

TBasePeriodeList::TBasePeriodeList() = default;

TBasePeriodeList::~TBasePeriodeList() = default;

TBasePeriode* TBasePeriodeList::GetBasePeriode(int index) const
{
    if (index < 0 || index >= Count())
        throw EPeriodeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FPeriodes[size_t(index)].get();
}

void TBasePeriodeList::SetBasePeriode(int index, TBasePeriode* periode)
{
    // Called for its bounds check only. When it raises, the caller still owns periode; otherwise
    // the list takes it over and frees the period that was there.
    GetBasePeriode(index);
    FPeriodes[size_t(index)].reset(periode);
}

void TBasePeriodeList::InsertPeriode(int index, std::unique_ptr<TBasePeriode> periode)
{
    // Nothing checks the order here. The caller must pick an index from 0 to Count that keeps the
    // dates ascending, because both searches rely on it.
    FPeriodes.insert(FPeriodes.begin() + index, std::move(periode));
}

void TBasePeriodeList::InsertCopy(int index, const QDate& start, const TBasePeriode& p, int sourceID,
                                  TPersistent* source)
{
    // The new period is of the list's own class with the list's own factor; from p come the end
    // date, the load, the flags and whatever PostProcessPeriode takes. The start is separate
    // because the copy may cover only the tail of p.
    std::unique_ptr<TBasePeriode> copy = CreatePeriode();
    copy->Van = start;
    copy->Tot = p.Tot;
    AddHours(*copy, p);
    PostProcessPeriode(*copy, p, sourceID, source);
    // A copy without load would be removed at once by the rule that no
    // period keeps a load of exactly 0; it is not added at all.
    if (copy->Uren == 0.0)
        return;
    InsertPeriode(index, std::move(copy));
}

void TBasePeriodeList::InsertEmpty(int index, const QDate& van, const QDate& tot)
{
    std::unique_ptr<TBasePeriode> empty = CreatePeriode();
    empty->Van = van;
    empty->Tot = tot;
    InsertPeriode(index, std::move(empty));
}

// Adds the load of p to every day of its span. Take a list with 1-31 January at 0.5 and add 16
// January to 15 February at 0.5 with addWhenEmpty: the result is 1-15 January at 0.5, 16-31
// January at 1.0 and 1-15 February at 0.5. Without addWhenEmpty only days already covered change,
// so the February piece is not made.
void TBasePeriodeList::AddPeriode(const TBasePeriode& p, int sourceID, TPersistent* source, bool addWhenEmpty)
{
    // Checked before anything is cut, so a bad span changes nothing.
    if (!p.Van.isValid() || !p.Tot.isValid() || p.Tot < p.Van)
        RaiseInterneFout();

    int i = PeriodeAfterDate(p.Van);
    // The list is empty or ends before the span starts, so there is nothing to cut and the whole
    // span can go at the end.
    if (i < 0) {
        if (addWhenEmpty)
            InsertCopy(Count(), p.Van, p, sourceID, source);
        return;
    }

    // The pieces made only to fill a span where no period was; without
    // addWhenEmpty they get no load and are removed again below.
    std::vector<const TBasePeriode*> fillers;

    const TBasePeriode* q = GetBasePeriode(i);
    // After this step a period starts exactly on p.Van and i is its index, so the search for j
    // below finds at least that one.
    if (p.Van > q->Van) {
        i = SplitPeriode(i, p.Van, false);
    } else if (p.Van < q->Van) {
        InsertEmpty(i, p.Van, q->Van.addDays(-1));
        fillers.push_back(GetBasePeriode(i));
    }

    int j = FindPeriodeBeforeDate(p.Tot, 0, Count() - 1);
    if (j < 0)
        RaiseInterneFout();

    const TBasePeriode* r = GetBasePeriode(j);
    if (p.Tot < r->Tot) {
        const bool rIsFiller = std::find(fillers.begin(), fillers.end(), r) != fillers.end();
        j = SplitPeriode(j, p.Tot, true);
        // The piece inside the span is the new one; it fills a gap as r did.
        if (rIsFiller)
            fillers.push_back(GetBasePeriode(j));
    } else if (p.Tot > r->Tot && addWhenEmpty) {
        // Right after r, not at the end of the list: r need not be the last
        // period, and the list stays in date order.
        InsertCopy(j + 1, r->Tot.addDays(1), p, sourceID, source);
    }

    // Closes the gaps between the periods in the span. Running backwards keeps an insertion from
    // shifting the pairs still to be compared, and j grows along with the range. With 1-5 and
    // 10-12 January and a span over both, a filler for 6-9 January comes in between.
    for (int k = j; k > i; --k) {
        const QDate dayAfter = GetBasePeriode(k - 1)->Tot.addDays(1);
        if (dayAfter < GetBasePeriode(k)->Van) {
            InsertEmpty(k, dayAfter, GetBasePeriode(k)->Van.addDays(-1));
            fillers.push_back(GetBasePeriode(k));
            ++j;
        }
    }

    // Each period from i to j now lies wholly inside the span, so it can take the load as a whole.
    for (int k = i; k <= j; ++k) {
        TBasePeriode* target = GetBasePeriode(k);
        if (!addWhenEmpty && std::find(fillers.begin(), fillers.end(), target) != fillers.end())
            continue;
        AddHours(*target, p);
        PostProcessPeriode(*target, p, sourceID, source);
    }

    // Goes through the whole list, from the back so that erasing does not shift what is still to
    // be visited. Besides the fillers it removes periods whose load was cancelled, as when -0.5 is
    // added to 0.5.
    for (int k = Count() - 1; k >= 0; --k) {
        if (FPeriodes[size_t(k)]->Uren == 0.0)
            FPeriodes.erase(FPeriodes.begin() + k);
    }
}

// Cuts a period in two and returns the index of the new piece. For 1-31 January cut on the 10th,
// addBefore gives a new 1-10 before the old 11-31; without it the old piece becomes 1-9 and the
// new one 10-31. The date must leave at least one day on both sides: before Tot with addBefore,
// after Van without.
int TBasePeriodeList::SplitPeriode(int index, const QDate& splitDate, bool addBefore)
{
    TBasePeriode* q = GetBasePeriode(index);
    std::unique_ptr<TBasePeriode> n = CreatePeriode();
    n->Uren = q->Uren;
    n->CopyStateFrom(*q);
    // Either period can be without an id list when the list's setting was changed between their
    // creation.
    if (n->IDList() && q->IDList())
        n->IDList()->Assign(*q->IDList());
    if (addBefore) {
        n->Van = q->Van;
        n->Tot = splitDate;
        q->Van = splitDate.addDays(1);
        InsertPeriode(index, std::move(n));
        return index;
    }
    n->Van = splitDate;
    n->Tot = q->Tot;
    q->Tot = splitDate.addDays(-1);
    InsertPeriode(index + 1, std::move(n));
    return index + 1;
}

int TBasePeriodeList::PeriodeAfterDate(const QDate& date) const
{
    if (FPeriodes.empty())
        return -1;
    return FindPeriodeAfterDate(date, 0, Count() - 1);
}

// Binary search for the first period that ends on or after date: the one containing it or else the
// next one. It needs ascending end dates, which holds as long as periods are ordered and do not
// overlap. With 1-5 and 10-12 January, the 7th gives index 1 and the 13th gives -1.
int TBasePeriodeList::FindPeriodeAfterDate(const QDate& date, int iFirst, int iLast) const
{
    iFirst = std::max(iFirst, 0);
    iLast = std::min(iLast, Count() - 1);
    int result = -1;
    while (iFirst <= iLast) {
        const int mid = iFirst + (iLast - iFirst) / 2;
        if (FPeriodes[size_t(mid)]->Tot >= date) {
            result = mid;
            iLast = mid - 1;
        } else {
            iFirst = mid + 1;
        }
    }
    return result;
}

// Mirror of FindPeriodeAfterDate: the last period that starts on or before date. That period may
// already have ended, so AddPeriode still compares its Tot with the end of the span.
int TBasePeriodeList::FindPeriodeBeforeDate(const QDate& date, int iFirst, int iLast) const
{
    iFirst = std::max(iFirst, 0);
    iLast = std::min(iLast, Count() - 1);
    int result = -1;
    while (iFirst <= iLast) {
        const int mid = iFirst + (iLast - iFirst) / 2;
        if (FPeriodes[size_t(mid)]->Van <= date) {
            result = mid;
            iFirst = mid + 1;
        } else {
            iLast = mid - 1;
        }
    }
    return result;
}

void TBasePeriodeList::ClearPeriodes()
{
    FPeriodes.clear();
}

std::unique_ptr<TBasePeriode> TBasePeriodeList::CreatePeriode() const
{
    return std::make_unique<TBasePeriode>(FUseIDlist);
}

void TBasePeriodeList::PostProcessPeriode(TBasePeriode& target, const TBasePeriode&, int sourceID,
                                          TPersistent* source) const
{
    // Spans with a source id of 0 or less add their load but leave no trace in the id list.
    if (sourceID > 0 && target.IDList())
        target.IDList()->AddObject(sourceID, source);
}

void TBasePeriodeList::AddHours(TBasePeriode& target, const TBasePeriode& p) const
{
    // Loads add up and may be negative, while the two flags are only ever switched on: taking a
    // load away again does not clear them.
    target.Uren += p.Uren;
    if (p.NietGepresteerd)
        target.NietGepresteerd = true;
    if (p.LoopbaanKrediet)
        target.LoopbaanKrediet = true;
}

TPeriodeList::TPeriodeList() = default;

TPeriodeList::~TPeriodeList() = default;

TPeriode* TPeriodeList::GetPeriode(int index) const
{
    auto* periode = dynamic_cast<TPeriode*>(GetBasePeriode(index));
    if (!periode)
        throw EPeriodeError(QStringLiteral("Invalid class typecast"));
    return periode;
}

void TPeriodeList::SetPeriode(int index, TPeriode* periode)
{
    SetBasePeriode(index, periode);
}

std::unique_ptr<TBasePeriode> TPeriodeList::CreatePeriode() const
{
    auto periode = std::make_unique<TPeriode>(UseIDlist());
    periode->Factor = FUseFactor;
    return periode;
}

TPensioenPeriodeList::TPensioenPeriodeList() = default;

TPensioenPeriodeList::~TPensioenPeriodeList() = default;

TPensioenPeriode* TPensioenPeriodeList::GetPeriode(int index) const
{
    auto* periode = dynamic_cast<TPensioenPeriode*>(GetBasePeriode(index));
    if (!periode)
        throw EPeriodeError(QStringLiteral("Invalid class typecast"));
    return periode;
}

void TPensioenPeriodeList::SetPeriode(int index, TPensioenPeriode* periode)
{
    SetBasePeriode(index, periode);
}

std::unique_ptr<TBasePeriode> TPensioenPeriodeList::CreatePeriode() const
{
    auto periode = std::make_unique<TPensioenPeriode>(UseIDlist());
    periode->Factor = 1.0;
    return periode;
}

// The class of source decides what happens; with a null source both casts fail and only Militie
// can still be taken over from p.
void TPensioenPeriodeList::PostProcessPeriode(TBasePeriode& target, const TBasePeriode& p, int sourceID,
                                              TPersistent* source) const
{
    TBasePeriodeList::PostProcessPeriode(target, p, sourceID, source);
    auto* pensioen = dynamic_cast<TPensioenPeriode*>(&target);
    if (const auto* onderbreking = dynamic_cast<const TDienstOnderbreking*>(source)) {
        if (!pensioen)
            return;
        // An interruption tied to an assignment is kept as a load, any other marks the period as
        // fully interrupted. The sign is turned: a span with load -0.25 raises UrenDO by 0.25.
        if (onderbreking->OPID > 0)
            pensioen->UrenDO -= p.Uren;
        else
            pensioen->VolledigeDo = true;
        return;
    }
    if (!pensioen)
        return;
    if (const auto* opdracht = dynamic_cast<const Opdrachten::TOpdracht*>(source)) {
        // Replaces the 1.0 set by CreatePeriode. Later assignments on the same days do not set it
        // back.
        if (opdracht->ATO == 1 || opdracht->ATO == 2)
            pensioen->Factor = 1.2;
    }
    if (const auto* sjabloon = dynamic_cast<const TPensioenPeriode*>(&p))
        pensioen->Militie = sjabloon->Militie;
}

// --- collections of period lists -----------------------------------------------------

QUMO_BEGIN_CLASS(TIDPeriodeList, TCollectionItem)
QUMO_END_CLASS

TIDPeriodeList::TIDPeriodeList() = default;

TIDPeriodeList::~TIDPeriodeList() = default;

// Makes the list on first use, of the class the owning collection names or else a TPeriodeList.
// The item must therefore be in its collection, with the collection's settings made, before the
// first call; later calls return the same list.
TBasePeriodeList* TIDPeriodeList::List()
{
    if (!FList) {
        const auto* owner = dynamic_cast<const TPeriodeCollection*>(Collection());
        if (owner && owner->PeriodeListClass()) {
            FList = owner->PeriodeListClass()();
        } else {
            auto list = std::make_unique<TPeriodeList>();
            if (owner)
                list->SetUseFactor(owner->UseFactor());
            FList = std::move(list);
        }
        if (auto* periodes = dynamic_cast<TPeriodeList*>(FList.get()); periodes && owner)
            periodes->SetUseFactor(owner->UseFactor());
    }
    return FList.get();
}

QUMO_BEGIN_CLASS(TPeriodeCollection, TCollection)
QUMO_END_CLASS

TPeriodeCollection::TPeriodeCollection() = default;

TPeriodeCollection::~TPeriodeCollection() = default;

TBasePeriodeList* TPeriodeCollection::NewList(int id, int id2, const QString& code)
{
    TIDPeriodeList* item = Add();
    item->SetID(id);
    item->SetID2(id2);
    item->SetCode(code);
    TBasePeriodeList* list = item->List();
    // Set while the list is still empty, so its periods are all created with the same setting.
    // Lists that already exist are not touched when the collection's setting changes.
    list->SetUseIDlist(FUseIDList);
    return list;
}

// The code is used only when a new list is made; a list that is found keeps its own.
TBasePeriodeList* TPeriodeCollection::EnsureListWithID(int value, const QString& code)
{
    const int i = IndexOfID(value);
    if (i >= 0)
        return Items(i)->List();
    return NewList(value, 0, code);
}

TBasePeriodeList* TPeriodeCollection::EnsureListWithID2(int value, int value2, const QString& code)
{
    const int i = IndexOfID2(value, value2);
    if (i >= 0)
        return Items(i)->List();
    return NewList(value, value2, code);
}

TBasePeriodeList* TPeriodeCollection::GetPeriodeList(int index) const
{
    return Items(index)->List();
}

// --- days per school year ---------------------------------------------------------------

QString TYearDays::GetAsString() const
{
    return Sysutils::Format(QStringLiteral("%d : %g totaal, %g effectief"), {Year, FullDays, Days});
}

TYearDaysList::TYearDaysList() = default;

TYearDaysList::~TYearDaysList() = default;

TYearDays* TYearDaysList::GetYearDays(int index) const
{
    if (index < 0 || index >= Count())
        throw EPeriodeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
}

void TYearDaysList::SetYearDays(int index, TYearDays* yearDays)
{
    GetYearDays(index);
    FItems[size_t(index)].reset(yearDays);
}

// Does not look for an existing entry of the year; LoadFromPeriode does that first. The list owns
// the entry returned.
TYearDays* TYearDaysList::Add(int year)
{
    auto entry = std::make_unique<TYearDays>();
    entry->Year = year;
    FItems.push_back(std::move(entry));
    return FItems.back().get();
}

void TYearDaysList::Clear()
{
    FItems.clear();
}

void TYearDaysList::LoadFromPeriode(const TPeriodeList& list)
{
    Clear();
    for (int i = 0; i < list.Count(); ++i) {
        const TPeriode* p = list.GetPeriode(i);
        const int first = Dbchecks::GetSchooljaarFrom(p->Van);
        const int last = Dbchecks::GetSchooljaarFrom(p->Tot);
        // A period over several school years is spread over them: with factor 1 and a load of 0.5
        // or more, 1 May to 31 October 2022 gives 61 days to 2021 and 61 to 2022. An entry is made
        // even when the year gets 0 days.
        for (int y = first; y <= last; ++y) {
            const int index = IndexOfYear(y);
            TYearDays* entry = index >= 0 ? GetYearDays(index) : Add(y);
            if (!p->NietGepresteerd)
                entry->Days += p->DaysInYear(y);
            entry->FullDays += p->FullDaysInYear(y);
        }
    }
}

// Caps the effective days of each year separately; FullDays keeps its value.
void TYearDaysList::LimitDays(int number)
{
    const Currency limit = number;
    for (const auto& entry : FItems) {
        if (entry->Days > limit)
            entry->Days = limit;
    }
}

bool TYearDaysList::Have3years() const
{
    // Counts entries, whatever their days: a year with 0 effective days counts, and the years need
    // not follow each other.
    return Count() >= 3;
}

bool TYearDaysList::Have720Days() const
{
    // Looks at the effective days, so an earlier LimitDays matters: three years capped at 240 just
    // reach 720.
    return TotalDays() >= Currency(720);
}

Currency TYearDaysList::TotalDays() const
{
    Currency total;
    for (const auto& entry : FItems)
        total += entry->Days;
    return total;
}

Currency TYearDaysList::TotalFullDays() const
{
    Currency total;
    for (const auto& entry : FItems)
        total += entry->FullDays;
    return total;
}

// The order with LimitDays matters: 300 days capped at 240 and then multiplied by 1.2 give 288,
// the other way round 240. Each call rounds to four decimals again.
void TYearDaysList::Multiply(double factor)
{
    for (const auto& entry : FItems) {
        entry->Days = Times(entry->Days, factor);
        entry->FullDays = Times(entry->FullDays, factor);
    }
}

int TYearDaysList::IndexOfYear(int year) const
{
    // Searches from the end, so of two entries for the same year the one added last is found.
    for (int i = Count() - 1; i >= 0; --i) {
        if (FItems[size_t(i)]->Year == year)
            return i;
    }
    return -1;
}

QUMO_BEGIN_CLASS(TIDYearDaysList, TCollectionItem)
QUMO_END_CLASS

TIDYearDaysList::TIDYearDaysList()
    : FList(std::make_unique<TYearDaysList>())
{
}

TIDYearDaysList::~TIDYearDaysList() = default;

QUMO_BEGIN_CLASS(TYearDaysCollection, TCollection)
QUMO_END_CLASS

TYearDaysCollection::TYearDaysCollection() = default;

TYearDaysCollection::~TYearDaysCollection() = default;

TYearDaysList* TYearDaysCollection::EnsureListWithID(int value, const QString& code)
{
    const int i = IndexOfID(value);
    if (i >= 0)
        return Items(i)->List();
    TIDYearDaysList* item = Add();
    item->SetID(value);
    item->SetCode(code);
    return item->List();
}

TYearDaysList* TYearDaysCollection::EnsureListWithID2(int value, int value2, const QString& code)
{
    const int i = IndexOfID2(value, value2);
    if (i >= 0)
        return Items(i)->List();
    TIDYearDaysList* item = Add();
    item->SetID(value);
    item->SetID2(value2);
    item->SetCode(code);
    return item->List();
}

TYearDaysList* TYearDaysCollection::GetYearDaysList(int index) const
{
    return Items(index)->List();
}

// Takes a snapshot: ids and codes are copied and the days worked out now, so later changes to pc
// do not show up. pc is not const because asking an item for its list may create it.
void TYearDaysCollection::LoadFromPeriodeCollection(TPeriodeCollection& pc)
{
    // Every list is checked before the collection is cleared, so a wrong
    // kind of list leaves it as it was.
    for (int i = 0; i < pc.Count(); ++i) {
        if (!dynamic_cast<TPeriodeList*>(pc.Items(i)->List()))
            throw Exception(QStringLiteral("Invalid class typecast"));
    }
    Clear();
    for (int i = 0; i < pc.Count(); ++i) {
        TIDPeriodeList* source = pc.Items(i);
        TIDYearDaysList* item = Add();
        item->SetID(source->ID());
        item->SetID2(source->ID2());
        item->SetCode(source->Code());
        // The static cast relies on the check of every list in the first loop.
        item->List()->LoadFromPeriode(*static_cast<TPeriodeList*>(source->List()));
    }
}

void TYearDaysCollection::Multiply(double factor)
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->List()->Multiply(factor);
}

void TYearDaysCollection::LimitDays(int number)
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->List()->LimitDays(number);
}

namespace Ancienperiodes {

void RaiseNoListWithID(int value)
{
    throw EPeriodeError(Sysutils::Format(QStringLiteral("No periode list with ID %d"), {value}));
}

void RaiseNoListWithCode(const QString& value)
{
    throw EPeriodeError(Sysutils::Format(QStringLiteral("No periode list with code %s"), {value}));
}

// Appends to strings without clearing it, one line per period, with the index padded to two
// digits.
void DumpPeriodes(const TPeriodeList& list, QStringList& strings)
{
    for (int i = 0; i < list.Count(); ++i)
        strings.append(Sysutils::Format(QStringLiteral("%.2d : %s"), {i, list.GetBasePeriode(i)->AsString()}));
}

} // namespace Ancienperiodes
