/*
 * Keeps ids, and keys with a value, in arrays that are searched by halves when they are in order.
 * In TIDList the order is optional: additions search for duplicates if the settings ask for it,
 * then go to the end or to their sorted place, while Assign and SetAsString prepare a complete new
 * array and swap it in through ReplaceItems. TIDMapList is always in key order, because its keys
 * enter only at the place Find gives. Objects are plain pointers that are stored and handed back,
 * never freed here.
 */
#include "Idlist.h"

#include "Qumoutils.h"

#include <QSet>
#include <QStringView>
#include <algorithm>

namespace {

[[noreturn]] void RaiseIndexError(int index)
{
    Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

[[noreturn]] void RaiseDuplicate(int id)
{
    Qumoutils::RaiseQumoError(QStringLiteral("Id-lijst laat geen dubbele waarden toe: %d"), {id});
}

} // namespace

// ---------------------------------------------------------------- TIDList

TIDList::TIDList(int capacity)
{
    SetCapacity(capacity);
}

TIDList::~TIDList() = default;

void TIDList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

// Guards the calls that put an id at a place chosen by the caller; in a sorted list that could
// break the order the binary search depends on.
void TIDList::CheckUnsorted() const
{
    if (FSorted)
        Qumoutils::RaiseQumoError(QStringLiteral("Operation not allowed on sorted list"));
}

// In 3, 17, 17, 42 the answer for 17 is 3, the place after the last 17, so equal ids stay in order
// of arrival.
int TIDList::UpperBound(int id) const
{
    auto it = std::upper_bound(FItems.cbegin(), FItems.cend(), id,
                               [](int value, const Item& item) { return value < item.FID; });
    return static_cast<int>(it - FItems.cbegin());
}

int TIDList::Add(int id)
{
    return AddObject(id, nullptr);
}

int TIDList::AddObject(int id, void* object)
{
    // When duplicates are accepted the search is skipped, so adding to an unsorted list is a plain
    // append.
    if (FDuplicates != dupAccept) {
        const int existing = IndexOf(id);
        if (existing >= 0) {
            if (FDuplicates == dupError)
                RaiseDuplicate(id);
            return existing;
        }
    }
    const int index = FSorted ? UpperBound(id) : Count();
    FItems.insert(index, Item{id, object});
    return index;
}

void TIDList::Insert(int index, int id, void* object)
{
    CheckUnsorted();
    // An index equal to Count() is allowed here, unlike in CheckIndex, and appends.
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    // An ignored duplicate ends the call without a sign to the caller, and the object passed is
    // not stored.
    if (FDuplicates != dupAccept && IndexOf(id) >= 0) {
        if (FDuplicates == dupError)
            RaiseDuplicate(id);
        return;
    }
    FItems.insert(index, Item{id, object});
}

void TIDList::Delete(int index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

int TIDList::Remove(int id)
{
    const int index = IndexOf(id);
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}

void TIDList::Clear()
{
    FItems.clear();
}

int TIDList::GetID(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FID;
}

void TIDList::SetID(int index, int id)
{
    CheckUnsorted();
    CheckIndex(index);
    // Giving an item the id it already has is no duplicate, so that case is left out before
    // searching. A different id that is found must belong to another item.
    if (FDuplicates != dupAccept && FItems.at(index).FID != id && IndexOf(id) >= 0) {
        if (FDuplicates == dupError)
            RaiseDuplicate(id);
        return;
    }
    FItems[index].FID = id;
}

void* TIDList::GetObject(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FObject;
}

// Allowed in a sorted list too, since the order depends on the ids alone.
void TIDList::SetObject(int index, void* object)
{
    CheckIndex(index);
    FItems[index].FObject = object;
}

QList<int> TIDList::IDs() const
{
    QList<int> result;
    result.reserve(FItems.size());
    for (const Item& item : FItems)
        result.append(item.FID);
    return result;
}

int TIDList::IndexOf(int id) const
{
    int index = -1;
    // The result of Find decides, because for an absent id in a sorted list `index` holds an
    // insertion place and not -1.
    return Find(id, index) ? index : -1;
}

// Compares addresses from the start, sorted or not; nullptr finds the first item without an
// object.
int TIDList::IndexOfObject(const void* object) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems.at(i).FObject == object)
            return i;
    }
    return -1;
}

bool TIDList::Find(int id, int& index) const
{
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i) {
            if (FItems.at(i).FID == id) {
                index = i;
                return true;
            }
        }
        index = -1;
        return false;
    }
    // In 3, 17, 17, 42 the id 17 gives index 1 and true, and 20 gives index 3 and false. An id
    // above all others gives Count(), which is no valid item.
    auto it = std::lower_bound(FItems.cbegin(), FItems.cend(), id,
                               [](const Item& item, int value) { return item.FID < value; });
    index = static_cast<int>(it - FItems.cbegin());
    return it != FItems.cend() && it->FID == id;
}

// Switching off only drops the flag: the items stay where they are, and later additions go to the
// end.
void TIDList::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    if (sorted)
        std::stable_sort(FItems.begin(), FItems.end(), [](const Item& a, const Item& b) { return a.FID < b.FID; });
    FSorted = sorted;
}

void TIDList::SetCapacity(int capacity)
{
    // Capacity only grows here; a value at or below the count, negative ones included, is ignored.
    if (capacity > Count())
        FItems.reserve(capacity);
}

// Works on its own copy of the items, so a duplicate that raises leaves the list as it was.
void TIDList::ReplaceItems(QList<Item> items)
{
    if (FDuplicates != dupAccept) {
        QSet<int> seen;
        seen.reserve(items.size());
        QList<Item> kept;
        kept.reserve(items.size());
        // Runs before the sort, so of equal ids the first in the incoming order is kept, with its
        // object.
        for (const Item& item : std::as_const(items)) {
            if (seen.contains(item.FID)) {
                if (FDuplicates == dupError)
                    RaiseDuplicate(item.FID);
                continue;
            }
            seen.insert(item.FID);
            kept.append(item);
        }
        items = std::move(kept);
    }
    if (FSorted)
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.FID < b.FID; });
    // The old items go without a call to the virtual Clear, which matters to a subclass that frees
    // its objects.
    FItems = std::move(items);
}

void TIDList::Assign(const TIDList& source)
{
    if (&source == this)
        return;
    ReplaceItems(source.FItems);
}

QString TIDList::GetAsString() const
{
    QString result;
    // Six characters per id is only a first reservation; the text grows when ids are longer.
    result.reserve(Count() * 6);
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            result.append(QLatin1Char(','));
        result.append(QString::number(FItems.at(i).FID));
    }
    return result;
}

// Parses the whole text before touching the list. " 3, ,17" gives 3 and 17; "3;17" raises, as does
// a number too large for an int.
void TIDList::SetAsString(const QString& text)
{
    QList<Item> items;
    for (QStringView part : QStringView(text).split(QLatin1Char(','))) {
        const QStringView trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        bool ok = false;
        const int id = trimmed.toInt(&ok, 10);
        if (!ok) {
            throw EConvertError(QStringLiteral("Ongeldige id-lijst: \"%1\" is geen geheel getal.")
                                    .arg(trimmed.toString()));
        }
        items.append(Item{id, nullptr});
    }
    ReplaceItems(std::move(items));
}

// ---------------------------------------------------------------- TIDMapList

TIDMapList::TIDMapList() = default;

TIDMapList::~TIDMapList() = default;

void TIDMapList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

// Also used for inserting: when the key is absent, `index` is the place that keeps the keys in
// order, at most Count().
bool TIDMapList::Find(int key, int& index) const
{
    auto it = std::lower_bound(FItems.cbegin(), FItems.cend(), key,
                               [](const Item& item, int value) { return item.FKey < value; });
    index = static_cast<int>(it - FItems.cbegin());
    return it != FItems.cend() && it->FKey == key;
}

// For a key already present only the value changes and its object stays.
int TIDMapList::Add(int key, int value)
{
    int index = 0;
    if (Find(key, index))
        FItems[index].FValue = value;
    else
        FItems.insert(index, Item{key, value, nullptr});
    return index;
}

int TIDMapList::AddObject(int key, void* object)
{
    int index = 0;
    if (Find(key, index))
        FItems[index].FObject = object;
    else
        FItems.insert(index, Item{key, 0, object});
    return index;
}

// For a key already present both value and object are replaced, even when the object is nullptr.
int TIDMapList::Add(int key, int value, void* object)
{
    int index = 0;
    if (Find(key, index))
        FItems[index] = Item{key, value, object};
    else
        FItems.insert(index, Item{key, value, object});
    return index;
}

int TIDMapList::IndexOf(int key) const
{
    int index = 0;
    return Find(key, index) ? index : -1;
}

// The default cannot be told from a stored value equal to it; use Contains when that matters.
int TIDMapList::GetValue(int key, int defaultValue) const
{
    int index = 0;
    return Find(key, index) ? FItems.at(index).FValue : defaultValue;
}

// nullptr can also mean that the key is present but has no object.
void* TIDMapList::GetObject(int key) const
{
    int index = 0;
    return Find(key, index) ? FItems.at(index).FObject : nullptr;
}

int TIDMapList::Keys(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FKey;
}

// Takes a position in key order, not a key; GetValue looks up by key. Positions shift when a lower
// key is added or removed.
int TIDMapList::Values(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FValue;
}

void* TIDMapList::Objects(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FObject;
}

void TIDMapList::SetValues(int index, int value)
{
    CheckIndex(index);
    FItems[index].FValue = value;
}

void TIDMapList::SetObjects(int index, void* object)
{
    CheckIndex(index);
    FItems[index].FObject = object;
}

void TIDMapList::Delete(int index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

int TIDMapList::Remove(int key)
{
    const int index = IndexOf(key);
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}

void TIDMapList::Clear()
{
    FItems.clear();
}

// The source is already in key order with unique keys, so a plain copy keeps the rule. Both maps
// then point to the same objects.
void TIDMapList::Assign(const TIDMapList& source)
{
    if (&source != this)
        FItems = source.FItems;
}
