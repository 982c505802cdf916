#pragma once
// TStringList: an ordered list of texts, each with an untyped object slot,
// that reads and writes the text forms settings files, parameters and
// server payloads use (lines, comma and delimited text, name=value pairs),
// with the quoting and splitting rules of the Pascal runtime library so that
// texts written by the original program read back unchanged.
//
//     TStringList list;
//     list.SetCommaText(QStringLiteral("a,\"b c\",d"));   // a | b c | d
//     list.SetValues(QStringLiteral("Jaar"), QStringLiteral("2024"));
//     QString text = list.Text();                          // lines ended by CR LF
//
// Comparisons (IndexOf, Find, sorting, IndexOfName, Values) ignore case
// unless CaseSensitive is set, as the runtime library's AnsiCompareText does.
// Index errors and forbidden duplicates raise EStringListError.

#include "qumobase_export.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class QUMOBASE_EXPORT TStringList
{
public:
    // Compares the items at two indexes for CustomSort: < 0, 0 or > 0.
    using TStringListSortCompare = std::function<int(TStringList& list, int index1, int index2)>;
    using TNotifyEvent = std::function<void(TStringList& sender)>;

    TStringList();
    // A list made from these texts (no objects), unsorted.
    explicit TStringList(const QStringList& items);
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);
    virtual ~TStringList();

    // --- items
    int Add(const QString& s);
    int AddObject(const QString& s, void* object);
    // Adds "name=value" with the list's separator.
    int AddPair(const QString& name, const QString& value);
    void Insert(int index, const QString& s);
    void InsertObject(int index, const QString& s, void* object);
    void Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }

    QString Strings(int index) const;
    void SetStrings(int index, const QString& s);
    QString operator[](int index) const { return Strings(index); }
    void* Objects(int index) const;
    void SetObjects(int index, void* object);

    int IndexOf(const QString& s) const;
    int IndexOfObject(const void* object) const;
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void Assign(const TStringList& source);
    void AddStrings(const TStringList& strings);
    void AddStrings(const QStringList& strings);
    QStringList ToQStringList() const;

    int Capacity() const;
    void SetCapacity(int capacity);

    // --- name=value pairs
    // Lines without the separator have an empty name and an empty value.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    // An empty value removes the line; a negative index adds one.
    void SetValueFromIndex(int index, const QString& value);
    int IndexOfName(const QString& name) const;
    QString Values(const QString& name) const;
    // Replaces the first line of that name, adds one when there is none;
    // an empty value removes the line.
    void SetValues(const QString& name, const QString& value);
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar separator) { FNameValueSeparator = separator; }

    // --- text forms
    // Each line followed by CR LF; an empty list gives "".
    QString Text() const;
    // Splits on CR LF, LF or CR; a break at the very end adds no empty line.
    void SetText(const QString& text);
    // DelimitedText with ',' and '"' and without StrictDelimiter, whatever
    // the list's own settings.
    QString CommaText() const;
    void SetCommaText(const QString& text);
    // Items joined by Delimiter. An item is quoted (QuoteChar, inner quotes
    // doubled) when it holds the delimiter or the quote, or, unless
    // StrictDelimiter, a character up to ' '. A list of one empty item is
    // written as two quotes so that it reads back as one item.
    QString DelimitedText() const;
    // Reading: without StrictDelimiter, blanks and control characters also
    // end an unquoted item and are skipped around items; a delimiter at the
    // very end adds an empty item.
    void SetDelimitedText(const QString& text);
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar delimiter) { FDelimiter = delimiter; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar quote) { FQuoteChar = quote; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool strict) { FStrictDelimiter = strict; }

    // --- order
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    // Binary search of a sorted list: true when found; index is the match,
    // or where s would be inserted. With dupAccept the first of equal items.
    bool Find(const QString& s, int& index) const;
    virtual void Sort();
    // Does nothing on a list that is Sorted (it is in order already).
    void CustomSort(const TStringListSortCompare& compare);

    // --- files and streams (UTF-8; a UTF-8 byte-order mark is skipped on
    // reading and written back when the text read had one or WriteBOM is set;
    // bytes that are not UTF-8 are read as Windows-1252, as files of the old
    // Windows program are)
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    void LoadFromBytes(const QByteArray& bytes);
    QByteArray SaveToBytes() const;
    bool WriteBOM() const { return FWriteBOM; }
    void SetWriteBOM(bool writeBOM) { FWriteBOM = writeBOM; }

    // --- change notification
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

    // < 0, 0 or > 0 under the list's case rule.
    virtual int CompareStrings(const QString& s1, const QString& s2) const;

protected:
    virtual void Changing();
    virtual void Changed();

private:
    struct Item
    {
        QString FString;
        void* FObject = nullptr;
    };

    void CheckIndex(int index) const;
    void InsertItem(int index, const QString& s, void* object);
    void QuickSort(int left, int right, const TStringListSortCompare& compare);

    QList<Item> FItems;
    int FUpdateCount = 0;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FStrictDelimiter = false;
    bool FWriteBOM = false;
    TDuplicates FDuplicates = dupIgnore;
    QChar FDelimiter = QLatin1Char(',');
    QChar FQuoteChar = QLatin1Char('"');
    QChar FNameValueSeparator = QLatin1Char('=');
};
