#pragma once
// Periods, period lists, date lists and timelines: the building blocks of the
// seniority computations.
//
// A TQumoPeriode is a span of whole days (start and end both inclusive) with
// an id and a list of linked "item" periods it does not own. The staff
// calculations derive from it: an assignment links its partial interruptions,
// a seniority period links the assignments and interruptions that cover it, a
// year links the seniority periods of that year.
//
// A TQumoPeriodeList holds periods of one class (it creates new ones through
// its period class) and either owns them (frees them on delete and clear) or
// merely refers to periods owned elsewhere (a grouping of assignments).
//
// A timeline is cut from a TQumoDatumList of boundary dates and then linked
// to the periods it was cut for:
//
//     TQumoDatumList datums;
//     datums.AddDatumsFrom(opdrachten);        // every start and day after an end
//     datums.EnsureDate(9, 1);                 // school years start on 1 September
//     datums.DeleteAfter(referentieDatum);     // nothing after the reference date
//     TQumoTimeLineList timeline(TQumoPeriodeList::ClassOf<TPeriodeAncien>());
//     timeline.MakePeriodesFrom(datums);       // consecutive periods, no gaps
//     timeline.LinkPeriodesFrom(opdrachten);   // each gets the spans covering it
//
// The boundary rule. A boundary date is the first day of a period; the last
// boundary is the day after the last period. Consecutive boundaries b and c
// make the period b .. c - 1. A source period from s to e therefore adds the
// boundaries s and e + 1. Cut that way, every timeline period lies either
// wholly inside or wholly outside each source period, so linking by overlap
// gives each timeline period exactly the sources that cover all of its days,
// and summing a source's load over the days of a period is exact. Days that no
// source covers become periods without items (callers drop those).
//
// Links are kept in both directions behind the scenes: destroying a period
// removes it from the items of every period that links it, and from the
// back-references of its own items, so freeing one list never leaves another
// list's periods pointing at freed memory.

#include "qumodata_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

class QUMODATA_EXPORT TQumoPeriode
{
public:
    TQumoPeriode();
    TQumoPeriode(const QDate& start, const QDate& end, int id);
    // Unlinks the period from every period that holds it as an item and from
    // the periods it holds.
    virtual ~TQumoPeriode();

    // A period is an identity (it is linked by address): copy through Assign.
    TQumoPeriode(const TQumoPeriode&) = delete;
    TQumoPeriode& operator=(const TQumoPeriode&) = delete;

    int GetID() const { return FID; }
    void SetID(int id) { FID = id; }
    const QDate& GetStart() const { return FStart; }
    void SetStart(const QDate& start) { FStart = start; }
    const QDate& GetEnd() const { return FEnd; }
    void SetEnd(const QDate& end) { FEnd = end; }

    // The days from start to end, both counted; 0 when a date is missing or
    // the end lies before the start.
    int GetDayCount() const;
    // Both dates valid and the start not after the end.
    bool IsValidSpan() const;
    bool ContainsDate(const QDate& date) const;
    // Some day lies in both periods (both must be valid spans).
    bool Overlaps(const TQumoPeriode& other) const;

    // --- linked items (not owned)
    int GetItemCount() const { return static_cast<int>(FItems.size()); }
    // Raises EQumoError for an index out of range.
    TQumoPeriode* GetItem(int index) const;
    const QList<TQumoPeriode*>& GetItems() const { return FItems; }
    bool HasItem(const TQumoPeriode* periode) const;
    int IndexOfItem(const TQumoPeriode* periode) const;
    // Links periode at the end of the items. A period is linked at most once
    // (the computations add up over the items, so a double link would count
    // twice); a null pointer or the period itself is refused. Returns whether
    // it was added.
    bool AddItem(TQumoPeriode* periode);
    // Returns whether it was linked.
    bool RemoveItem(TQumoPeriode* periode);
    void ClearItems();

    // Copies id, dates and the links of source (replacing the own links).
    // Derived classes copy their own fields and call this; with a period of
    // another class they copy what they can.
    virtual void Assign(const TQumoPeriode& source);

    // "[id 12: 01/09/2020 - 30/06/2021]"; a missing date shows empty. Derived
    // classes rely on the closing bracket being the last character.
    virtual QString GetAsstring() const;

private:
    void Unlink(TQumoPeriode* item);

    int FID = 0;
    QDate FStart;
    QDate FEnd;
    QList<TQumoPeriode*> FItems;
    // The periods whose items hold this one.
    QList<TQumoPeriode*> FLinkedBy;
};

// The class of the periods a list creates: a factory of new, empty periods.
using TQumoPeriodeClass = std::function<std::unique_ptr<TQumoPeriode>()>;

class QUMODATA_EXPORT TQumoPeriodeList
{
public:
    template <class T>
    static TQumoPeriodeClass ClassOf()
    {
        static_assert(std::is_base_of_v<TQumoPeriode, T>, "a period class derives from TQumoPeriode");
        return [] { return std::unique_ptr<TQumoPeriode>(new T()); };
    }
    // A list of periods of class T.
    template <class T>
    static TQumoPeriodeList Of(bool ownsPeriodes = true)
    {
        return TQumoPeriodeList(ClassOf<T>(), ownsPeriodes);
    }

    // A list of plain TQumoPeriode that owns its periods.
    TQumoPeriodeList();
    // An empty class means TQumoPeriode. A list that does not own its periods
    // refers to periods owned by another list and never frees them.
    explicit TQumoPeriodeList(TQumoPeriodeClass periodeClass, bool ownsPeriodes = true);
    virtual ~TQumoPeriodeList();

    TQumoPeriodeList(const TQumoPeriodeList&) = delete;
    TQumoPeriodeList& operator=(const TQumoPeriodeList&) = delete;

    bool GetOwnsPeriodes() const { return FOwnsPeriodes; }

    int GetCount() const { return static_cast<int>(FPeriodes.size()); }
    // Raises EQumoError for an index out of range.
    TQumoPeriode* GetPeriode(int index) const;
    const QList<TQumoPeriode*>& GetPeriodes() const { return FPeriodes; }
    // The period at index as a T; raises EQumoError ("Invalid type cast")
    // when it is of another class.
    template <class T>
    T* PeriodeAs(int index) const
    {
        T* periode = dynamic_cast<T*>(GetPeriode(index));
        if (!periode)
            RaiseInvalidCast();
        return periode;
    }

    // A new period of the list's class, not yet in the list.
    virtual std::unique_ptr<TQumoPeriode> CreatePeriode() const;
    // Creates a period of the list's class, appends it and returns it. Only
    // an owning list makes periods (EQumoError otherwise).
    TQumoPeriode* AddPeriode(const QDate& start, const QDate& end, int id);
    // Appends periode (of any class). An owning list takes it over; a period
    // belongs to one owning list at most, and an owning list refuses one it
    // already holds (EQumoError, as for a null period). Returns its index.
    int AddPeriode(TQumoPeriode* periode);
    void InsertPeriode(int index, TQumoPeriode* periode);
    int IndexOf(const TQumoPeriode* periode) const;
    // The first period with this id, or null.
    TQumoPeriode* FindPeriodeForID(int id) const;
    // Removes the period at index and frees it when the list owns it.
    void DeletePeriode(int index);
    // Takes periode out without freeing it (the caller owns it from then on
    // if the list did). Returns its former index, -1 when it was not there.
    int RemovePeriode(TQumoPeriode* periode);
    // Removes every period, freeing them when the list owns them.
    void Clear();
    // Orders by start date, then end date; equal spans keep their order.
    void Sort();

protected:
    [[noreturn]] static void RaiseInvalidCast();

private:
    void CheckNewPeriode(const TQumoPeriode* periode) const;

    TQumoPeriodeClass FPeriodeClass;
    bool FOwnsPeriodes = true;
    QList<TQumoPeriode*> FPeriodes;
};

// An ordered set of boundary dates for cutting a timeline (see the boundary
// rule at the top): each date is the first day of a period, the last one the
// day after the last period. Invalid dates are never held.
class QUMODATA_EXPORT TQumoDatumList
{
public:
    // Adds the date in its place; false when it is invalid or already held.
    bool Add(const QDate& date);
    // The start and the day after the end of every period of list, so that a
    // timeline cut from them lines up with each period. Periods without both
    // dates or ending before they start cover no day and are skipped.
    void AddDatumsFrom(const TQumoPeriodeList& list);
    // Adds month/day of every year where it falls strictly between the first
    // and the last boundary (dates outside would only add empty periods). A
    // day that a year lacks (29 February) is skipped for that year.
    void EnsureDate(int month, int day);
    // The timeline starts on firstDay at the earliest: boundaries before it
    // are dropped, and when that cut through a period, firstDay becomes the
    // first boundary so the part of that period from firstDay on stays.
    void DeleteBefore(const QDate& firstDay);
    // The timeline ends on lastDay at the latest: boundaries after the day
    // after lastDay are dropped, and when that cut through a period, the day
    // after lastDay becomes the last boundary so the part of that period up
    // to lastDay stays.
    void DeleteAfter(const QDate& lastDay);

    int Count() const { return static_cast<int>(FDates.size()); }
    // Raises EQumoError for an index out of range.
    QDate Get(int index) const;
    const QList<QDate>& GetDates() const { return FDates; }
    int IndexOf(const QDate& date) const;
    void Delete(int index);
    void Clear() { FDates.clear(); }

private:
    QList<QDate> FDates;
};

// A period list cut from boundary dates and linked to the periods of other
// lists. A timeline owns its periods.
class QUMODATA_EXPORT TQumoTimeLineList : public TQumoPeriodeList
{
public:
    TQumoTimeLineList();
    explicit TQumoTimeLineList(TQumoPeriodeClass periodeClass);
    ~TQumoTimeLineList() override;

    // Replaces the periods by one per pair of consecutive boundaries, from the
    // one to the day before the next, with id -1. Fewer than two boundaries
    // give no periods.
    void MakePeriodesFrom(const TQumoDatumList& dates);
    // Links to each period of the timeline every period of list that shares a
    // day with it, in list order (already linked ones are not linked again).
    // With a timeline cut from list's dates (or years cut on 1 September
    // linked to seniority periods cut there too) overlapping means lying
    // inside.
    void LinkPeriodesFrom(const TQumoPeriodeList& list);
    // Cuts the period at index after lastDayOfFirst: it keeps its start up to
    // that day; a new period of the timeline's class, assigned from it (same
    // id, same items, same own fields), covers the rest and is inserted right
    // after it, so the timeline stays in date order. lastDayOfFirst must lie
    // from the start to the day before the end (EQumoError otherwise).
    // Returns the new period.
    TQumoPeriode* CutPeriode(int index, const QDate& lastDayOfFirst);
};
