#pragma once
// Collections of model objects that travel as binary streams (to server
// jobs, into blobs, between screens), and collections kept in ini files.
//
// Stream layout, shared by every model that streams itself:
//   collection: Int32 version, Int32 count, then each item's own fields
//   Int32 / Int64:  little-endian
//   Boolean, small enumerations: one byte
//   TDateTime, Double: 8-byte little-endian IEEE double
//   Currency: its raw 64-bit integer (units of 1/10000), little-endian
//   string: Int32 byte length, then that many Windows-1252 bytes
//
// A model declares an item class and a collection class:
//
//     class TLijn : public TIDCollectionItem {
//     public:
//         QString Naam;
//         void LoadFromStream(QIODevice& s, int version) override
//         { TIDCollectionItem::LoadFromStream(s, version); Naam = ReadString(s); }
//         void SaveToStream(QIODevice& s) const override
//         { TIDCollectionItem::SaveToStream(s); WriteString(s, Naam); }
//     };
//     using TLijnen = TStreamCollectionOf<TLijn, TIDCollection>;
//
// Reading never goes past the end of the device and never trusts a length or
// count it has not checked: a short, corrupt or newer stream raises EQumoError
// ("Ongeldige gegevensstroom: ..."). A collection that fails to load keeps the
// items it had; an item that fails is left partly loaded, as its own fields
// were read one by one. The device must hold the whole stream (a buffer or a
// file); a sequential device that has no more data is taken to be at its end.

#include "qumodata_export.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

class QIODevice;
class TCustomIniFile;
class TStreamCollection;
class TIniCollection;

// Single values, for objects that stream themselves outside a collection.
namespace Streamcoll {

QUMODATA_EXPORT qint32 ColReadInteger(QIODevice& stream);
QUMODATA_EXPORT void ColWriteInteger(QIODevice& stream, qint32 value);
QUMODATA_EXPORT QString ColReadString(QIODevice& stream);
// A character outside Windows-1252 is written as '?'.
QUMODATA_EXPORT void ColWriteString(QIODevice& stream, const QString& value);

QUMODATA_EXPORT qint64 ColReadInt64(QIODevice& stream);
QUMODATA_EXPORT void ColWriteInt64(QIODevice& stream, qint64 value);
QUMODATA_EXPORT quint8 ColReadByte(QIODevice& stream);
QUMODATA_EXPORT void ColWriteByte(QIODevice& stream, quint8 value);
// A byte other than 0 or 1 is refused as corrupt.
QUMODATA_EXPORT bool ColReadBoolean(QIODevice& stream);
QUMODATA_EXPORT void ColWriteBoolean(QIODevice& stream, bool value);
// Not-a-number and infinities are refused as corrupt.
QUMODATA_EXPORT double ColReadDouble(QIODevice& stream);
QUMODATA_EXPORT void ColWriteDouble(QIODevice& stream, double value);
QUMODATA_EXPORT Currency ColReadCurrency(QIODevice& stream);
QUMODATA_EXPORT void ColWriteCurrency(QIODevice& stream, Currency value);

// Longest string a stream may hold; a longer length is taken as corrupt.
inline constexpr qint32 MaxStringLength = 256 * 1024 * 1024;
// Most items a collection read from a sequential device may announce (a
// device with a size is checked against the bytes it has left instead).
inline constexpr qint32 MaxSequentialCount = 16 * 1024 * 1024;

} // namespace Streamcoll

// ---------------------------------------------------------------- streams

class QUMODATA_EXPORT TStreamCollectionItem
{
public:
    TStreamCollectionItem();
    TStreamCollectionItem(const TStreamCollectionItem&) = delete;
    TStreamCollectionItem& operator=(const TStreamCollectionItem&) = delete;
    virtual ~TStreamCollectionItem();

    // The collection that owns the item, nullptr while it has none.
    TStreamCollection* Collection() const { return FCollection; }
    // The item's place in its collection, -1 without one.
    int Index() const;

    // The item's fields, in the order the class writes them. The version is
    // the one the collection was written with, so a class can read older
    // layouts. The base reads and writes nothing.
    virtual void LoadFromStream(QIODevice& stream, int version);
    virtual void SaveToStream(QIODevice& stream) const;

    static QString ReadString(QIODevice& stream) { return Streamcoll::ColReadString(stream); }
    static qint32 ReadInteger(QIODevice& stream) { return Streamcoll::ColReadInteger(stream); }
    static qint64 ReadInt64(QIODevice& stream) { return Streamcoll::ColReadInt64(stream); }
    static TDateTime ReadDateTime(QIODevice& stream) { return Streamcoll::ColReadDouble(stream); }
    static double ReadDouble(QIODevice& stream) { return Streamcoll::ColReadDouble(stream); }
    static bool ReadBoolean(QIODevice& stream) { return Streamcoll::ColReadBoolean(stream); }
    static quint8 ReadByte(QIODevice& stream) { return Streamcoll::ColReadByte(stream); }
    static Currency ReadCurrency(QIODevice& stream) { return Streamcoll::ColReadCurrency(stream); }

    static void WriteString(QIODevice& stream, const QString& value) { Streamcoll::ColWriteString(stream, value); }
    static void WriteInteger(QIODevice& stream, qint32 value) { Streamcoll::ColWriteInteger(stream, value); }
    static void WriteInt64(QIODevice& stream, qint64 value) { Streamcoll::ColWriteInt64(stream, value); }
    static void WriteDateTime(QIODevice& stream, TDateTime value) { Streamcoll::ColWriteDouble(stream, value); }
    static void WriteDouble(QIODevice& stream, double value) { Streamcoll::ColWriteDouble(stream, value); }
    static void WriteBoolean(QIODevice& stream, bool value) { Streamcoll::ColWriteBoolean(stream, value); }
    static void WriteByte(QIODevice& stream, quint8 value) { Streamcoll::ColWriteByte(stream, value); }
    static void WriteCurrency(QIODevice& stream, Currency value) { Streamcoll::ColWriteCurrency(stream, value); }

private:
    friend class TStreamCollection;
    TStreamCollection* FCollection = nullptr;
};

// Owns its items. Subclasses say which item class they hold (CreateItem) and
// which layout version they write (CurrentVersion).
class QUMODATA_EXPORT TStreamCollection
{
public:
    TStreamCollection();
    TStreamCollection(const TStreamCollection&) = delete;
    TStreamCollection& operator=(const TStreamCollection&) = delete;
    virtual ~TStreamCollection();

    int Count() const { return static_cast<int>(FItems.size()); }
    TStreamCollectionItem* Items(int index) const;
    // A new item of the collection's class, appended.
    TStreamCollectionItem* Add();
    // Takes the item over (it must suit the collection) and appends it.
    TStreamCollectionItem* AddItem(std::unique_ptr<TStreamCollectionItem> item);
    // A new item at the index (0..Count).
    TStreamCollectionItem* Insert(int index);
    // Frees the item at the index.
    void Delete(int index);
    // Hands the item at the index to the caller, out of the collection.
    std::unique_ptr<TStreamCollectionItem> Extract(int index);
    // Frees every item.
    void Clear();
    // -1 when the item is not in this collection.
    int IndexOf(const TStreamCollectionItem* item) const;

    // The layout version SaveToStream writes; a stream with a newer one is
    // refused. 1 unless the subclass says otherwise.
    virtual int CurrentVersion() const;

    // Replaces the items by those of the stream.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

protected:
    virtual std::unique_ptr<TStreamCollectionItem> CreateItem() const = 0;
    // Whether an item handed to AddItem is of a class the collection holds.
    virtual bool AcceptsItem(const TStreamCollectionItem& item) const;
    // The fewest bytes one item takes in the stream, so that a count that
    // cannot fit in the bytes left is refused before any item is made. An
    // item class that writes nothing needs a collection that answers 0.
    virtual qint64 MinItemStreamSize() const;

private:
    TStreamCollectionItem* Adopt(int index, std::unique_ptr<TStreamCollectionItem> item);

    QList<TStreamCollectionItem*> FItems;
};

// An item that mirrors a database record: ID > 0 once stored, 0 or less for
// an item not stored yet. Its stream header is the ID.
class QUMODATA_EXPORT TIDCollectionItem : public TStreamCollectionItem
{
public:
    TIDCollectionItem();
    ~TIDCollectionItem() override;

    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    bool IsNew() const { return FID <= 0; }

    // Subclasses call these first, then stream their own fields.
    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

protected:
    int FID = 0;
};

class QUMODATA_EXPORT TIDCollection : public TStreamCollection
{
public:
    TIDCollection();
    ~TIDCollection() override;

    TIDCollectionItem* IDItems(int index) const;
    // The first item with the id, nullptr when none.
    TIDCollectionItem* FindID(int id) const;
    // Frees the items not stored yet (ID 0 or less), last to first. Items
    // kept are not descended into.
    void ClearNew();

protected:
    bool AcceptsItem(const TStreamCollectionItem& item) const override;
    qint64 MinItemStreamSize() const override;
};

// A collection of one item class, with typed access:
//     class TLijnen : public TStreamCollectionOf<TLijn, TIDCollection> { ... };
template <class TItem, class TBase = TStreamCollection>
class TStreamCollectionOf : public TBase
{
public:
    TItem* Items(int index) const { return static_cast<TItem*>(TBase::Items(index)); }
    TItem* Add() { return static_cast<TItem*>(TBase::Add()); }
    TItem* Insert(int index) { return static_cast<TItem*>(TBase::Insert(index)); }

protected:
    std::unique_ptr<TStreamCollectionItem> CreateItem() const override { return std::make_unique<TItem>(); }
    bool AcceptsItem(const TStreamCollectionItem& item) const override
    {
        return dynamic_cast<const TItem*>(&item) != nullptr;
    }
};

// ---------------------------------------------------------------- ini files

// An item kept in its own section of an ini file.
class QUMODATA_EXPORT TIniCollectionItem
{
public:
    TIniCollectionItem();
    TIniCollectionItem(const TIniCollectionItem&) = delete;
    TIniCollectionItem& operator=(const TIniCollectionItem&) = delete;
    virtual ~TIniCollectionItem();

    TIniCollection* Collection() const { return FCollection; }

    // The section the item lives in. Subclasses that keep the name in a
    // field of their own (a code) override both.
    virtual QString GetSectionName() const;
    virtual void SetSectionName(const QString& name);

    // The item's keys in its section. The base reads and writes nothing.
    virtual void LoadFromIni(TCustomIniFile& ini, const QString& section);
    virtual void SaveToIni(TCustomIniFile& ini, const QString& section) const;

private:
    friend class TIniCollection;
    TIniCollection* FCollection = nullptr;
    QString FSectionName;
};

// A list of items in an ini file. The list section names the items' sections
// under numbered keys made of the item name:
//
//     [Rapporten]
//     Count=2
//     Rapport1=ATTEST
//     Rapport2=Rapport2
//
//     [ATTEST]
//     Beschrijving=...
//
// Reading takes the keys "<item name><n>" (n = 1, 2, ..., any case) in the
// order of n, whatever Count says, so a hand-edited list with a gap or a
// wrong count still reads; an empty value is skipped. Saving rewrites the
// list section; an item without a section name gets "<item name><n>". The
// items' own sections are written key by key, not erased first, so keys the
// class does not know survive.
class QUMODATA_EXPORT TIniCollection
{
public:
    TIniCollection(const QString& listName, const QString& itemName);
    TIniCollection(const TIniCollection&) = delete;
    TIniCollection& operator=(const TIniCollection&) = delete;
    virtual ~TIniCollection();

    const QString& ListName() const { return FListName; }
    void SetListName(const QString& name) { FListName = name; }
    const QString& ItemName() const { return FItemName; }
    void SetItemName(const QString& name) { FItemName = name; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TIniCollectionItem* Items(int index) const;
    TIniCollectionItem* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TIniCollectionItem* item) const;

    // Replaces the items by those the ini lists; when an item fails to load
    // the collection keeps what it had.
    void LoadFromIni(TCustomIniFile& ini);
    // Names the unnamed items, then writes the list section and the items.
    void SaveToIni(TCustomIniFile& ini);
    // A missing file reads as an empty list. A non-empty list name replaces
    // the collection's.
    void LoadFromFile(const QString& fileName, const QString& listName = QString());
    // Other sections of the file are kept.
    void SaveToFile(const QString& fileName);

protected:
    virtual std::unique_ptr<TIniCollectionItem> CreateItem() const = 0;

private:
    QString FListName;
    QString FItemName;
    QList<TIniCollectionItem*> FItems;
};

template <class TItem>
class TIniCollectionOf : public TIniCollection
{
public:
    using TIniCollection::TIniCollection;
    TItem* Items(int index) const { return static_cast<TItem*>(TIniCollection::Items(index)); }
    TItem* Add() { return static_cast<TItem*>(TIniCollection::Add()); }

protected:
    std::unique_ptr<TIniCollectionItem> CreateItem() const override { return std::make_unique<TItem>(); }
};
