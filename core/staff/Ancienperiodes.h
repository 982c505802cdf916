#pragma once
// Period lists for the older seniority, pension and waiting-allowance
// estimates: a staff member's assignment and interruption spans are merged,
// one span at a time, into an ordered list of non-overlapping periods that
// each carry the summed load (the fraction of a full-time load worked then),
// and the lists are turned into days per school year.
//
//     TPeriodeCollection perAmbt;                  // one list per key
//     TBasePeriode span;                           // a template, never kept
//     span.Van = begin; span.Tot = einde; span.Uren = 0.5;
//     perAmbt.EnsureListWithID(ambtID, code)->AddPeriode(span, opID * 4, opdracht, true);
//     TYearDaysCollection dagen;
//     dagen.LoadFromPeriodeCollection(perAmbt);    // days per school year
//
// After every AddPeriode the periods are in date order and do not overlap;
// a period whose summed load drops to exactly 0 is removed.
//
// Days are fixed-point (Currency): every product and sum is rounded to four
// decimals at once, halves to even, and the rules depend on that. Loads and
// factors are doubles.
//
// Sources: the span's source object (an assignment or an interruption of
// the staff member) is any TPersistent; the pension list looks at its class
// to mark interrupted and favoured periods. A period's id list records the
// source ids that fed it, with the source objects (not owned).

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TIDList;

// The errors of the period lists and their collections.
class SCHOOLCORE_EXPORT EPeriodeError : public Exception
{
public:
    using Exception::Exception;
    ~EPeriodeError() override;
};

// --- periods ----------------------------------------------------------------------

class SCHOOLCORE_EXPORT TBasePeriode
{
public:
    // With an id list when asked: the sources that fed the period.
    explicit TBasePeriode(bool withIDList = false);
    TBasePeriode(const TBasePeriode&) = delete;
    TBasePeriode& operator=(const TBasePeriode&) = delete;
    virtual ~TBasePeriode();

    // nullptr for a period without id list; owned by the period.
    TIDList* IDList() const { return FIDList.get(); }

    // Van <= date <= Tot.
    bool ContainsDate(const QDate& date) const;
    // Months from Van to Tot, each term rounded to four decimals: a whole
    // school year (1 September - 31 August) is 12.
    Currency Maanden() const;

    // "[yyyy-mm-dd - yyyy-mm-dd] Uren : ... (Ponderatie n/10000)".
    virtual QString GetAsString() const;
    QString AsString() const { return GetAsString(); }

    // Takes over the flags and per-period values of another period, as a
    // piece cut from it must keep them (the load and the id list are the
    // caller's).
    virtual void CopyStateFrom(const TBasePeriode& source);

    QDate Van;
    QDate Tot;
    // The summed load fraction.
    double Uren = 0.0;
    // An interruption without hours covers the period.
    bool NietGepresteerd = false;
    // A career-break interruption covers the period.
    bool LoopbaanKrediet = false;

private:
    std::unique_ptr<TIDList> FIDList;
};

class SCHOOLCORE_EXPORT TPeriode : public TBasePeriode
{
public:
    explicit TPeriode(bool withIDList = false);
    ~TPeriode() override;

    // Appends "Factor : %f Dagen DO : %d".
    QString GetAsString() const override;
    void CopyStateFrom(const TBasePeriode& source) override;

    // Calendar days of the period within 1 September y .. 30 June y + 1;
    // 0 for a period not worked unless fullDays.
    int RealDaysInYear(int y, bool fullDays) const;
    // The days worked in school year y: halved below a load of 0.5, times
    // Factor, less DagenDO.
    Currency DaysInYear(int y) const;
    // As DaysInYear, counting not-worked periods and without DagenDO.
    Currency FullDaysInYear(int y) const;

    // Interruption days to subtract (a count for this period, so a piece cut
    // from it does not take it over).
    int DagenDO = 0;
    double Factor = 1.0;
};

class SCHOOLCORE_EXPORT TPensioenPeriode : public TBasePeriode
{
public:
    explicit TPensioenPeriode(bool withIDList = false);
    ~TPensioenPeriode() override;

    void CopyStateFrom(const TBasePeriode& source) override;

    // A whole interruption (of all service) covers the period.
    bool VolledigeDo = false;
    // Military service.
    bool Militie = false;
    // The interrupted load fraction.
    double UrenDO = 0.0;
    double Factor = 1.0;
};

// --- period lists -------------------------------------------------------------------

// An ordered list of periods that owns them.
class SCHOOLCORE_EXPORT TBasePeriodeList
{
public:
    TBasePeriodeList();
    TBasePeriodeList(const TBasePeriodeList&) = delete;
    TBasePeriodeList& operator=(const TBasePeriodeList&) = delete;
    virtual ~TBasePeriodeList();

    int Count() const { return static_cast<int>(FPeriodes.size()); }
    // Raises EPeriodeError outside 0..Count-1.
    TBasePeriode* GetBasePeriode(int index) const;
    // Replaces (and frees) the period at index; the list owns the new one.
    void SetBasePeriode(int index, TBasePeriode* periode);

    // New periods get an id list.
    bool UseIDlist() const { return FUseIDlist; }
    void SetUseIDlist(bool value) { FUseIDlist = value; }

    // Merges the span p into the list: the periods are cut at p's bounds and
    // p's load and flags are added to every period it covers. Parts of p that
    // no period covers become periods of their own only with addWhenEmpty.
    // p is a template: the list keeps copies, never p. A span that ends
    // before it starts raises EPeriodeError "Interne fout bij toevoegen
    // records" and leaves the list as it was.
    void AddPeriode(const TBasePeriode& p, int sourceID, TPersistent* source, bool addWhenEmpty);

    // Cuts the period at index at splitDate. With addBefore a new piece runs
    // from its start to splitDate and goes before it (the old one starting
    // the day after); without, the new piece runs from splitDate to its end
    // and goes after it (the old one ending the day before). Returns the
    // index of the piece that starts or ends at splitDate: the new one.
    int SplitPeriode(int index, const QDate& splitDate, bool addBefore);

    // The first period whose Tot is on or after the date; -1 when the list
    // is empty or the date is after the last Tot.
    int PeriodeAfterDate(const QDate& date) const;
    // The same between two indexes, by binary search.
    int FindPeriodeAfterDate(const QDate& date, int iFirst, int iLast) const;
    // By binary search between two indexes: the last period whose Van is on
    // or before the date; -1 when the date is before the first Van.
    int FindPeriodeBeforeDate(const QDate& date, int iFirst, int iLast) const;

    void ClearPeriodes();

    // A new, empty period of the list's kind.
    virtual std::unique_ptr<TBasePeriode> CreatePeriode() const;
    // Records the source in the target's id list; subclasses note what the
    // source means for the period.
    virtual void PostProcessPeriode(TBasePeriode& target, const TBasePeriode& p, int sourceID,
                                    TPersistent* source) const;
    // Adds p's load to the target and takes over its flags.
    virtual void AddHours(TBasePeriode& target, const TBasePeriode& p) const;

protected:
    void InsertPeriode(int index, std::unique_ptr<TBasePeriode> periode);

private:
    // A copy of p from start to p.Tot, with p's load and source, at index.
    void InsertCopy(int index, const QDate& start, const TBasePeriode& p, int sourceID, TPersistent* source);
    // A new period without load at index.
    void InsertEmpty(int index, const QDate& van, const QDate& tot);

    std::vector<std::unique_ptr<TBasePeriode>> FPeriodes;
    bool FUseIDlist = false;
};

class SCHOOLCORE_EXPORT TPeriodeList : public TBasePeriodeList
{
public:
    TPeriodeList();
    ~TPeriodeList() override;

    // The period at index (raises EPeriodeError when it is not a TPeriode).
    TPeriode* GetPeriode(int index) const;
    void SetPeriode(int index, TPeriode* periode);

    // The factor that new periods get.
    double UseFactor() const { return FUseFactor; }
    void SetUseFactor(double value) { FUseFactor = value; }

    std::unique_ptr<TBasePeriode> CreatePeriode() const override;

private:
    double FUseFactor = 1.0;
};

class SCHOOLCORE_EXPORT TPensioenPeriodeList : public TBasePeriodeList
{
public:
    TPensioenPeriodeList();
    ~TPensioenPeriodeList() override;

    TPensioenPeriode* GetPeriode(int index) const;
    void SetPeriode(int index, TPensioenPeriode* periode);

    std::unique_ptr<TBasePeriode> CreatePeriode() const override;
    // Besides the id list: an interruption of an assignment adds its load to
    // UrenDO, one of all service marks the period VolledigeDo; an assignment
    // in administrative state 1 or 2 gives the period the factor 1.2, and a
    // pension-period template passes on its military service.
    void PostProcessPeriode(TBasePeriode& target, const TBasePeriode& p, int sourceID,
                            TPersistent* source) const override;
};

// The kind of list a collection makes (none: TPeriodeList).
using TBasePeriodeListClass = std::function<std::unique_ptr<TBasePeriodeList>()>;

// --- collections of period lists -----------------------------------------------------

namespace Ancienperiodes {

// EPeriodeError "No periode list with ID %d" / "... with code %s".
[[noreturn]] SCHOOLCORE_EXPORT void RaiseNoListWithID(int value);
[[noreturn]] SCHOOLCORE_EXPORT void RaiseNoListWithCode(const QString& value);

} // namespace Ancienperiodes

// An item of a collection of lists: the key of its list (not the collection
// item's own number).
class SCHOOLCORE_EXPORT TKeyedList : public TCollectionItem
{
public:
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int ID2() const { return FID2; }
    void SetID2(int value) { FID2 = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }

private:
    int FID = 0;
    int FID2 = 0;
    QString FCode;
};

// A collection of keyed lists, searched from the last item back.
template <class I>
class TKeyedListCollection : public TCollectionOf<I>
{
public:
    // The highest index with that key; -1 when none.
    int IndexOfID(int value) const
    {
        return LastIndex([value](const I* item) { return item->ID() == value; });
    }
    int IndexOfCode(const QString& value) const
    {
        return LastIndex([&value](const I* item) { return item->Code() == value; });
    }
    int IndexOfID2(int value1, int value2) const
    {
        return LastIndex([value1, value2](const I* item) { return item->ID() == value1 && item->ID2() == value2; });
    }
    // Raise EPeriodeError "No periode list with ID %d" / "... with code %s".
    I* FindItemWithID(int value) const
    {
        const int i = IndexOfID(value);
        if (i < 0)
            Ancienperiodes::RaiseNoListWithID(value);
        return this->Items(i);
    }
    I* FindItemWithCode(const QString& value) const
    {
        const int i = IndexOfCode(value);
        if (i < 0)
            Ancienperiodes::RaiseNoListWithCode(value);
        return this->Items(i);
    }

private:
    template <class P>
    int LastIndex(P matches) const
    {
        for (int i = this->Count() - 1; i >= 0; --i) {
            if (matches(this->Items(i)))
                return i;
        }
        return -1;
    }
};

class SCHOOLCORE_EXPORT TIDPeriodeList : public TKeyedList
{
    QUMO_CLASS(TIDPeriodeList)
public:
    TIDPeriodeList();
    ~TIDPeriodeList() override;

    // Made on first use, of the collection's list class (a TPeriodeList with
    // the collection's UseFactor when it names none).
    TBasePeriodeList* List();

private:
    std::unique_ptr<TBasePeriodeList> FList;
};

class SCHOOLCORE_EXPORT TPeriodeCollection : public TKeyedListCollection<TIDPeriodeList>
{
    QUMO_CLASS(TPeriodeCollection)
public:
    TPeriodeCollection();
    ~TPeriodeCollection() override;

    bool UseIDList() const { return FUseIDList; }
    void SetUseIDList(bool value) { FUseIDList = value; }
    const TBasePeriodeListClass& PeriodeListClass() const { return FListClass; }
    void SetPeriodeListClass(TBasePeriodeListClass value) { FListClass = std::move(value); }
    double UseFactor() const { return FUseFactor; }
    void SetUseFactor(double value) { FUseFactor = value; }

    // The list of the item with that ID (any ID2); a new item with that ID
    // and code when there is none.
    TBasePeriodeList* EnsureListWithID(int value, const QString& code);
    // The same keyed on ID and ID2.
    TBasePeriodeList* EnsureListWithID2(int value, int value2, const QString& code);
    TBasePeriodeList* GetPeriodeList(int index) const;

private:
    TBasePeriodeList* NewList(int id, int id2, const QString& code);

    bool FUseIDList = false;
    TBasePeriodeListClass FListClass;
    double FUseFactor = 1.0;
};

// --- days per school year ---------------------------------------------------------------

class SCHOOLCORE_EXPORT TYearDays
{
public:
    // "%d : %g totaal, %g effectief" with Year, FullDays and Days.
    QString GetAsString() const;
    QString AsString() const { return GetAsString(); }

    // The school year, named by its first calendar year.
    int Year = 0;
    Currency FullDays;
    Currency Days;
};

// A list of year days that owns them.
class SCHOOLCORE_EXPORT TYearDaysList
{
public:
    TYearDaysList();
    TYearDaysList(const TYearDaysList&) = delete;
    TYearDaysList& operator=(const TYearDaysList&) = delete;
    ~TYearDaysList();

    int Count() const { return static_cast<int>(FItems.size()); }
    TYearDays* GetYearDays(int index) const;
    // Replaces (and frees) the entry at index.
    void SetYearDays(int index, TYearDays* yearDays);
    // A new entry for the year at the end.
    TYearDays* Add(int year);
    void Clear();

    // Days per school year of every period of the list.
    void LoadFromPeriode(const TPeriodeList& list);
    // Days above number become number (FullDays stay).
    void LimitDays(int number);
    bool Have3years() const;
    bool Have720Days() const;
    Currency TotalDays() const;
    Currency TotalFullDays() const;
    void Multiply(double factor);
    // The highest index of the year; -1 when none.
    int IndexOfYear(int year) const;

private:
    std::vector<std::unique_ptr<TYearDays>> FItems;
};

class SCHOOLCORE_EXPORT TIDYearDaysList : public TKeyedList
{
    QUMO_CLASS(TIDYearDaysList)
public:
    TIDYearDaysList();
    ~TIDYearDaysList() override;

    TYearDaysList* List() const { return FList.get(); }

private:
    std::unique_ptr<TYearDaysList> FList;
};

class SCHOOLCORE_EXPORT TYearDaysCollection : public TKeyedListCollection<TIDYearDaysList>
{
    QUMO_CLASS(TYearDaysCollection)
public:
    TYearDaysCollection();
    ~TYearDaysCollection() override;

    TYearDaysList* EnsureListWithID(int value, const QString& code);
    TYearDaysList* EnsureListWithID2(int value, int value2, const QString& code);
    TYearDaysList* GetYearDaysList(int index) const;

    // Replaces the collection by one item per item of pc (same ID, ID2 and
    // code) with the days of its list, which must be a TPeriodeList (another
    // kind raises "Invalid class typecast").
    void LoadFromPeriodeCollection(TPeriodeCollection& pc);
    void Multiply(double factor);
    void LimitDays(int number);
};

namespace Ancienperiodes {

// One line per period: "%.2d : %s" with the index and the period's text.
SCHOOLCORE_EXPORT void DumpPeriodes(const TPeriodeList& list, QStringList& strings);

} // namespace Ancienperiodes
