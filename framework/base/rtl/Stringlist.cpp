/*
 * Holds strings, each with an optional untyped pointer, and converts them to and from lines,
 * delimited text, name=value pairs and files. Add, AddStrings, Assign and the text readers go
 * through AddObject, which in a sorted list asks Find for the place and applies the duplicates
 * setting. CompareStrings decides what is equal or smaller in Find, IndexOf, IndexOfName and Sort.
 * Edits call Changing before and Changed after, and BeginUpdate and EndUpdate bundle many edits
 * into one such pair. Loading runs from file to stream to bytes to SetText; saving goes back the
 * same way from Text.
 */
#include "Stringlist.h"

#include "Rtlerrors.h"
#include "Textutils.h"
#include "Win1252.h"

#include <QCollator>
#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QStringDecoder>
#include <utility>

namespace {

// Three bytes; LoadFromBytes drops exactly that number after a match.
const char kUtf8Bom[] = "\xEF\xBB\xBF";

// NUL is left out on purpose: SetDelimitedText takes it as part of an item, not as a blank between
// items.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Doubles each quote inside the text, so a"b becomes "a""b"; SetDelimitedText turns the pair back
// into one.
QString QuoteItem(const QString& s, QChar quote)
{
    QString result;
    result.reserve(s.size() + 2);
    result += quote;
    for (QChar c : s) {
        result += c;
        if (c == quote)
            result += quote;
    }
    result += quote;
    return result;
}

// Case-sensitive counterpart of Sysutils::AnsiCompareText: the same
// collation, so that a case-sensitive list sorts in the same order apart from
// letter case.
int AnsiCompareStr(const QString& a, const QString& b)
{
    // Built on a thread's first comparison and reused by that thread, as a sort compares many
    // times.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Dutch, QLocale::Belgium));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    const int r = collator.compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

[[noreturn]] void ListIndexError(int index)
{
    throw EStringListError(QStringLiteral("List index (%1) out of bounds").arg(index));
}

[[noreturn]] void SortedListError()
{
    throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
}

} // namespace

TStringList::TStringList() = default;

TStringList::TStringList(const QStringList& items)
{
    AddStrings(items);
}

// A copy takes items and settings but not the event handlers: whoever
// listens to the original did not ask to hear about the copy.
TStringList::TStringList(const TStringList& other)
    : FItems(other.FItems)
    , FSorted(other.FSorted)
    , FCaseSensitive(other.FCaseSensitive)
    , FStrictDelimiter(other.FStrictDelimiter)
    , FWriteBOM(other.FWriteBOM)
    , FDuplicates(other.FDuplicates)
    , FDelimiter(other.FDelimiter)
    , FQuoteChar(other.FQuoteChar)
    , FNameValueSeparator(other.FNameValueSeparator)
{
}

// Replaces the items as they stand, along with the settings that go with them, so nothing is
// sorted or checked for duplicates again. The event handlers of this list stay and hear of the
// change.
TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other) {
        Changing();
        FItems = other.FItems;
        FSorted = other.FSorted;
        FCaseSensitive = other.FCaseSensitive;
        FStrictDelimiter = other.FStrictDelimiter;
        FWriteBOM = other.FWriteBOM;
        FDuplicates = other.FDuplicates;
        FDelimiter = other.FDelimiter;
        FQuoteChar = other.FQuoteChar;
        FNameValueSeparator = other.FNameValueSeparator;
        Changed();
    }
    return *this;
}

TStringList::~TStringList() = default;

// --- items

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
}

// Checks neither index nor order; AddObject and InsertObject have done so before they call it.
void TStringList::InsertItem(int index, const QString& s, void* object)
{
    Changing();
    FItems.insert(index, Item{s, object});
    Changed();
}

int TStringList::Add(const QString& s)
{
    return AddObject(s, nullptr);
}

int TStringList::AddObject(const QString& s, void* object)
{
    // An unsorted list appends here. In a sorted one Find overwrites the index, also when it finds
    // nothing, with the place that keeps the order.
    int index = Count();
    if (FSorted && Find(s, index)) {
        // The index of the item already present is returned, and the object passed in is not
        // stored. The duplicates setting has no effect in an unsorted list.
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    InsertItem(index, s, object);
    return index;
}

int TStringList::AddPair(const QString& name, const QString& value)
{
    return Add(name + FNameValueSeparator + value);
}

void TStringList::Insert(int index, const QString& s)
{
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const QString& s, void* object)
{
    // A position chosen by the caller could break the order that Find relies on.
    if (FSorted)
        SortedListError();
    // Count() itself is allowed here, unlike in CheckIndex: it inserts after the last item.
    if (index < 0 || index > Count())
        ListIndexError(index);
    InsertItem(index, s, object);
}

// Removes the item with its object pointer; whatever the pointer refers to is not freed.
void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    FItems.removeAt(index);
    Changed();
}

void TStringList::Clear()
{
    // An empty list has nothing to change, so no handler is called.
    if (FItems.isEmpty())
        return;
    Changing();
    FItems.clear();
    Changed();
}

QString TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FString;
}

void TStringList::SetStrings(int index, const QString& s)
{
    if (FSorted)
        SortedListError();
    CheckIndex(index);
    Changing();
    FItems[index].FString = s;
    Changed();
}

void* TStringList::Objects(int index) const
{
    CheckIndex(index);
    return FItems.at(index).FObject;
}

// Allowed in a sorted list, unlike SetStrings, because objects play no part in the order.
void TStringList::SetObjects(int index, void* object)
{
    CheckIndex(index);
    Changing();
    FItems[index].FObject = object;
    Changed();
}

int TStringList::IndexOf(const QString& s) const
{
    // A binary search instead of a scan. When duplicates are accepted, both ways return the first
    // of the equal items.
    if (FSorted) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(FItems.at(i).FString, s) == 0)
            return i;
    }
    return -1;
}

// Compares addresses only; a null object finds the first item stored without one.
int TStringList::IndexOfObject(const void* object) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems.at(i).FObject == object)
            return i;
    }
    return -1;
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(FItems[index1], FItems[index2]);
    Changed();
}

void TStringList::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    CheckIndex(curIndex);
    // Checked before anything moves, so a refused move loses no item.
    if (FSorted)
        SortedListError();
    if (newIndex < 0 || newIndex >= Count())
        ListIndexError(newIndex);
    // The outer pair makes the calls to the handlers; the inner Changing and Changed stay silent
    // while the count is above 0.
    BeginUpdate();
    Changing();
    FItems.move(curIndex, newIndex);
    Changed();
    EndUpdate();
}

// Unlike the assignment operator this keeps the sorting, case and duplicates settings of the
// target: the items are added one by one under its own rules, so a sorted target may reorder or
// drop some.
void TStringList::Assign(const TStringList& source)
{
    if (&source == this)
        return;
    BeginUpdate();
    Clear();
    FNameValueSeparator = source.FNameValueSeparator;
    FDelimiter = source.FDelimiter;
    FQuoteChar = source.FQuoteChar;
    FStrictDelimiter = source.FStrictDelimiter;
    for (const Item& item : source.FItems)
        AddObject(item.FString, item.FObject);
    EndUpdate();
}

void TStringList::AddStrings(const TStringList& strings)
{
    // A copy first: adding a list to itself must add each item once.
    const QList<Item> items = strings.FItems;
    BeginUpdate();
    for (const Item& item : items)
        AddObject(item.FString, item.FObject);
    EndUpdate();
}

void TStringList::AddStrings(const QStringList& strings)
{
    BeginUpdate();
    for (const QString& s : strings)
        Add(s);
    EndUpdate();
}

QStringList TStringList::ToQStringList() const
{
    QStringList result;
    result.reserve(Count());
    for (const Item& item : FItems)
        result.append(item.FString);
    return result;
}

int TStringList::Capacity() const
{
    return static_cast<int>(FItems.capacity());
}

void TStringList::SetCapacity(int capacity)
{
    // A capacity below the number of items is refused with the index error, which then shows the
    // capacity asked for.
    if (capacity < Count())
        ListIndexError(capacity);
    FItems.reserve(capacity);
}

// --- name=value pairs

QString TStringList::Names(int index) const
{
    CheckIndex(index);
    const QString& s = FItems.at(index).FString;
    // The first separator counts: "a=b=c" has the name "a" and the value "b=c". A line without one
    // has an empty name and an empty value.
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p < 0 ? QString() : s.left(p);
}

QString TStringList::ValueFromIndex(int index) const
{
    CheckIndex(index);
    const QString& s = FItems.at(index).FString;
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p < 0 ? QString() : s.mid(p + 1);
}

// An empty value deletes the line, and a negative index adds a new one. The name before the
// separator is kept, so "a=1" set to "2" becomes "a=2".
void TStringList::SetValueFromIndex(int index, const QString& value)
{
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    if (index < 0)
        index = Add(QString());
    SetStrings(index, Names(index) + FNameValueSeparator + value);
}

// Scans from the start even in a sorted list, so the first of several equal names wins. A line
// without a separator is skipped: "a" alone is not found as the name "a".
int TStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems.at(i).FString;
        const qsizetype p = s.indexOf(FNameValueSeparator);
        if (p >= 0 && CompareStrings(s.left(p), name) == 0)
            return i;
    }
    return -1;
}

// An unknown name and a name with an empty value both give an empty text; IndexOfName tells them
// apart.
QString TStringList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

// An empty value removes the pair, or does nothing when the name is unknown. To store a name with
// an empty value, use AddPair.
void TStringList::SetValues(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString line = name + FNameValueSeparator + value;
    if (i >= 0)
        SetStrings(i, line);
    else
        Add(line);
}

// --- text forms

QString TStringList::Text() const
{
    // Measured first, with 2 for each line break, so the result is allocated once.
    qsizetype size = 0;
    for (const Item& item : FItems)
        size += item.FString.size() + 2;
    QString result;
    result.reserve(size);
    for (const Item& item : FItems) {
        result += item.FString;
        result += QLatin1String("\r\n");
    }
    return result;
}

void TStringList::SetText(const QString& text)
{
    BeginUpdate();
    Clear();
    const qsizetype n = text.size();
    qsizetype p = 0;
    // Each pass takes one line and then one CR, one LF or a CR LF pair. "a\r\n" gives one item, as
    // a break at the end opens no new line; "a\n\nb" gives "a", "" and "b".
    while (p < n) {
        const qsizetype start = p;
        while (p < n && text.at(p) != QLatin1Char('\r') && text.at(p) != QLatin1Char('\n'))
            ++p;
        Add(text.mid(start, p - start));
        if (p < n && text.at(p) == QLatin1Char('\r'))
            ++p;
        if (p < n && text.at(p) == QLatin1Char('\n'))
            ++p;
    }
    EndUpdate();
}

QString TStringList::CommaText() const
{
    // A fresh list supplies the default delimiter, quote and strictness, so the settings of this
    // one need not be changed in a const method.
    TStringList copy;
    copy.FItems = FItems;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString& text)
{
    // SetDelimitedText reads its rules from the fields, so they are set to the comma form for the
    // call and put back afterwards, also when it throws.
    const QChar delimiter = FDelimiter;
    const QChar quote = FQuoteChar;
    const bool strict = FStrictDelimiter;
    FDelimiter = QLatin1Char(',');
    FQuoteChar = QLatin1Char('"');
    FStrictDelimiter = false;
    try {
        SetDelimitedText(text);
    } catch (...) {
        FDelimiter = delimiter;
        FQuoteChar = quote;
        FStrictDelimiter = strict;
        throw;
    }
    FDelimiter = delimiter;
    FQuoteChar = quote;
    FStrictDelimiter = strict;
}

QString TStringList::DelimitedText() const
{
    // An empty text would read back as no items at all, so a single empty item is written as a
    // pair of quotes.
    if (Count() == 1 && FItems.at(0).FString.isEmpty())
        return QString(2, FQuoteChar);
    QString result;
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems.at(i).FString;
        bool quote = false;
        for (QChar c : s) {
            // A NUL ends the text for the runtime library's scan: what
            // follows does not make the item quoted.
            if (c.unicode() == 0)
                break;
            // A blank needs quotes only when not strict, because the reader then splits at blanks
            // too. With a comma and double quotes, the items a b and c become "a b",c.
            if (c == FDelimiter || c == FQuoteChar || (!FStrictDelimiter && IsBlankOrControl(c))) {
                quote = true;
                break;
            }
        }
        if (i > 0)
            result += FDelimiter;
        result += quote ? QuoteItem(s, FQuoteChar) : s;
    }
    return result;
}

void TStringList::SetDelimitedText(const QString& text)
{
    BeginUpdate();
    Clear();
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        if (!FStrictDelimiter) {
            while (p < n && IsBlankOrControl(text.at(p)))
                ++p;
        }
    };
    skipBlanks();
    // When not strict, blanks separate items just as the delimiter does: "a b,c" gives three
    // items. A delimiter directly after another yields an empty item, so "a,,b" gives "a", "" and
    // "b".
    while (p < n) {
        QString item;
        if (text.at(p) == FQuoteChar) {
            // Quoted: doubled quotes stand for one; an unclosed quote runs
            // to the end of the text.
            ++p;
            while (p < n) {
                if (text.at(p) == FQuoteChar) {
                    if (p + 1 < n && text.at(p + 1) == FQuoteChar) {
                        item += FQuoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text.at(p++);
            }
        } else {
            const qsizetype start = p;
            while (p < n && text.at(p) != FDelimiter
                   && (FStrictDelimiter || !IsBlankOrControl(text.at(p))))
                ++p;
            item = text.mid(start, p - start);
        }
        Add(item);
        skipBlanks();
        if (p < n && text.at(p) == FDelimiter) {
            ++p;
            skipBlanks();
            // A delimiter with nothing but blanks after it ends with an
            // empty item.
            if (p == n)
                Add(QString());
        }
    }
    EndUpdate();
}

// --- order

void TStringList::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    // Sorting must come before the flag is set, because CustomSort returns at once on a list
    // marked as sorted.
    if (sorted)
        Sort();
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == FCaseSensitive)
        return;
    FCaseSensitive = caseSensitive;
    if (FSorted) {
        // The new comparison may order the items differently. Clearing the flag first lets
        // SetSorted run the sort instead of seeing no change.
        FSorted = false;
        SetSorted(true);
    }
}

// Binary search, valid only while the items are in CompareStrings order. The index is the match,
// or else the place to insert. With duplicates accepted, "b" in a, b, b, c hits index 1, goes on
// to the left, sees "a" at 0 and ends with index 1.
bool TStringList::Find(const QString& s, int& index) const
{
    bool found = false;
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(FItems.at(mid).FString, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Without duplicates any match will do; with them, go on
                // to the first of the run so that new equals go in front.
                if (FDuplicates != dupAccept)
                    low = mid;
            }
        }
    }
    index = low;
    return found;
}

void TStringList::Sort()
{
    CustomSort([](TStringList& list, int i, int j) {
        return list.CompareStrings(list.FItems.at(i).FString, list.FItems.at(j).FString);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& compare)
{
    // A sorted list must not take another order. The count check also shields QuickSort, which
    // compares before it tests its bounds and would reach for a missing item in an empty list.
    if (FSorted || Count() < 2)
        return;
    Changing();
    QuickSort(0, Count() - 1, compare);
    Changed();
}

// The runtime library's partition scheme (middle pivot followed through the
// swaps). Equal items end up in the same order as there, which a list with
// duplicates and a stable sort would not reproduce.
void TStringList::QuickSort(int left, int right, const TStringListSortCompare& compare)
{
    int i = left;
    do {
        i = left;
        int j = right;
        int pivot = (left + right) / 2;
        do {
            while (compare(*this, i, pivot) < 0)
                ++i;
            while (compare(*this, j, pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(FItems[i], FItems[j]);
                // The comparison works on indexes, so when the pivot item is swapped its index
                // must follow it.
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurses into the left part only; the outer loop goes on with the right part from i.
        if (left < j)
            QuickSort(left, j, compare);
        left = i;
    } while (i < right);
}

int TStringList::CompareStrings(const QString& s1, const QString& s2) const
{
    return FCaseSensitive ? AnsiCompareStr(s1, s2) : Sysutils::AnsiCompareText(s1, s2);
}

// --- files and streams

void TStringList::LoadFromBytes(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    const bool bom = view.startsWith(kUtf8Bom);
    if (bom)
        view = view.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view);
    // One invalid sequence makes the whole text read as Windows-1252, not just the bytes
    // concerned.
    if (decoder.hasError())
        text = Win1252::Decode(view.toByteArray());
    // Remembered so that SaveToBytes writes the mark back only if the loaded text had one.
    FWriteBOM = bom;
    SetText(text);
}

QByteArray TStringList::SaveToBytes() const
{
    QByteArray bytes;
    if (FWriteBOM)
        bytes += kUtf8Bom;
    bytes += Text().toUtf8();
    return bytes;
}

// Reads from the stream's current position to its end, replacing the items.
void TStringList::LoadFromStream(QIODevice& stream)
{
    LoadFromBytes(stream.readAll());
}

void TStringList::SaveToStream(QIODevice& stream) const
{
    const QByteArray bytes = SaveToBytes();
    // A short write counts as a failure, just like an error result.
    if (stream.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"));
}

void TStringList::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Unable to open file \"%1\"").arg(fileName));
    LoadFromStream(file);
}

void TStringList::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Unable to create file \"%1\"").arg(fileName));
    SaveToStream(file);
}

// --- change notification

void TStringList::BeginUpdate()
{
    // Called before the count goes up, since Changing is silent while it is above 0; EndUpdate
    // lowers the count first for the same reason. In nested pairs only the outermost calls the
    // handlers.
    if (FUpdateCount == 0)
        Changing();
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, so the count cannot become negative.
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0)
        Changed();
}

void TStringList::Changing()
{
    if (FUpdateCount == 0 && OnChanging)
        OnChanging(*this);
}

void TStringList::Changed()
{
    if (FUpdateCount == 0 && OnChange)
        OnChange(*this);
}
