#pragma once
// Lists of integer ids, the framework's way to keep "which records" (the
// ticked rows of a grid, the pupils already added to a job) and small caches
// keyed by id (a record id with the object built for it).
//
//     TIDList ids(10);                  // the argument is the initial capacity
//     ids.SetSorted(true);              // binary search, ids kept in order
//     ids.AddObject(42, info);
//     if (ids.IndexOf(42) >= 0) ...
//     job << ids.GetAsString();         // "3,17,42": the text form servers read
//
// Objects are untyped and not owned: a list that owns its objects is a
// subclass that frees them (in its destructor and wherever it drops items).
//
// Duplicates: by default a list accepts the same id more than once, sorted or
// not, as the original did (callers that gather distinct ids say so with
// SetDuplicates(dupIgnore)). Unlike the runtime library's string list, the
// duplicates rule holds for unsorted lists too: an unsorted list that ignores
// duplicates searches linearly before adding.
//
// A bad index raises EQumoError; a text that is no id list raises
// EConvertError.

#include "qumodata_export.h"
#include "rtl/Stringlist.h"

#include <QList>
#include <QString>

class QUMODATA_EXPORT TIDList
{
public:
    explicit TIDList(int capacity = 10);
    TIDList(const TIDList&) = delete;
    TIDList& operator=(const TIDList&) = delete;
    virtual ~TIDList();

    // --- items
    // The index the id went to. In a sorted list an id goes after the ids
    // equal to it; an ignored duplicate answers the index of the one present
    // (its object is left as it was).
    int Add(int id);
    int AddObject(int id, void* object);
    // Only in an unsorted list (a sorted one raises: it decides the place).
    void Insert(int index, int id, void* object = nullptr);
    void Delete(int index);
    // Deletes the first item with the id; answers its index, -1 when absent.
    int Remove(int id);
    virtual void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }

    int GetID(int index) const;
    // Only in an unsorted list.
    void SetID(int index, int id);
    void* GetObject(int index) const;
    void SetObject(int index, void* object);
    // The ids in list order.
    QList<int> IDs() const;

    // --- searching
    // The first item with the id, -1 when absent: a binary search when the
    // list is sorted, from the start otherwise.
    int IndexOf(int id) const;
    bool Contains(int id) const { return IndexOf(id) >= 0; }
    int IndexOfObject(const void* object) const;
    // Binary search of a sorted list: true when found; index is the first
    // match, or where the id would be inserted. An unsorted list answers as
    // IndexOf (index -1 when absent).
    bool Find(int id, int& index) const;

    // --- settings
    bool Sorted() const { return FSorted; }
    // Switching on sorts the items (stable: equal ids keep their order, every
    // id keeps its object) and leaves duplicates in place.
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    // Applies to later additions; ids already in the list stay.
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    void SetCapacity(int capacity);

    // Copies the ids and objects of another list. This list keeps its own
    // Sorted and Duplicates settings, and the copy follows them (sorted when
    // this list is sorted; duplicates dropped or refused as this list does).
    // When refused, the list is unchanged.
    void Assign(const TIDList& source);

    // --- text form: the ids in list order joined by ",", no blanks ("" for
    // an empty list)
    QString GetAsString() const;
    // Replaces the items (objects none) by the ids of the text, which are
    // integers separated by ","; blanks around ids and empty places are
    // skipped. Anything else raises EConvertError and leaves the list as it
    // was. The list's Sorted and Duplicates settings apply.
    void SetAsString(const QString& text);

private:
    struct Item
    {
        int FID = 0;
        void* FObject = nullptr;
    };

    void CheckIndex(int index) const;
    void CheckUnsorted() const;
    // Index after the last id equal to or below the id (sorted lists).
    int UpperBound(int id) const;
    // Replaces all items by these, applying Sorted and Duplicates first.
    void ReplaceItems(QList<Item> items);

    QList<Item> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupAccept;
};

// A map from an integer key to an integer value and an object: "this record
// id belongs to that group id", "this column goes to that column". Keys are
// unique and kept in order, so look-ups are binary searches.
//
//     TIDMapList map;
//     map.Add(KL_ID, KG_ID);
//     int group = map.GetValue(KL_ID, -1);
class QUMODATA_EXPORT TIDMapList
{
public:
    TIDMapList();
    TIDMapList(const TIDMapList&) = delete;
    TIDMapList& operator=(const TIDMapList&) = delete;
    virtual ~TIDMapList();

    // Sets the value of the key, adding the key when absent (its object
    // none); answers the key's index.
    int Add(int key, int value);
    // Sets the object of the key, adding the key when absent (its value 0).
    int AddObject(int key, void* object);
    int Add(int key, int value, void* object);

    int IndexOf(int key) const;
    bool Contains(int key) const { return IndexOf(key) >= 0; }
    int GetValue(int key, int defaultValue) const;
    // nullptr when the key is absent.
    void* GetObject(int key) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    int Keys(int index) const;
    int Values(int index) const;
    void* Objects(int index) const;
    void SetValues(int index, int value);
    void SetObjects(int index, void* object);

    void Delete(int index);
    // Answers the key's old index, -1 when absent.
    int Remove(int key);
    virtual void Clear();
    void Assign(const TIDMapList& source);

private:
    struct Item
    {
        int FKey = 0;
        int FValue = 0;
        void* FObject = nullptr;
    };

    void CheckIndex(int index) const;
    // Binary search: true when found; index is the match or the place for
    // the key.
    bool Find(int key, int& index) const;

    QList<Item> FItems;
};
