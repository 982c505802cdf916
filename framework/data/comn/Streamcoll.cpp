/*
 * Stores lists of owned items in two forms: a little-endian binary stream and numbered sections of
 * an ini file. The stream helpers at the top read and write single values and raise an error on
 * short or invalid data; the collections build on them, writing a version, a count and then each
 * item. Items are created through CreateItem and held as raw pointers that the collection frees.
 * Both load routines build the new items in a separate list and replace the old contents after the
 * last one has been read, so an error on the way leaves the collection as it was.
 */
#include "Streamcoll.h"

#include "Qumoutils.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "rtl/Win1252.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void RaiseTruncated()
{
    Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: onverwacht einde"));
}

[[noreturn]] void RaiseBadLength(qint64 length)
{
    Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte %d"), {length});
}

// Bytes between the position and the end, or -1 when the device cannot tell
// (a pipe or socket).
qint64 BytesLeft(const QIODevice& stream)
{
    if (stream.isSequential())
        return -1;
    // A position past the end counts as 0 bytes left, which keeps -1 reserved for "unknown".
    return std::max<qint64>(0, stream.size() - stream.pos());
}

// Loops because one read may deliver less than was asked. A read of 0 bytes is treated as the end
// just like an error, so a pipe or socket must have its data available when this runs.
void ReadExact(QIODevice& stream, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = stream.read(data + done, size - done);
        if (n <= 0)
            RaiseTruncated();
        done += n;
    }
}

void WriteExact(QIODevice& stream, const char* data, qint64 size)
{
    if (stream.write(data, size) != size)
        Qumoutils::RaiseQumoError(QStringLiteral("Fout bij het schrijven van de gegevensstroom"));
}

// The width of T is the width in the stream, so callers name a fixed-size type. The byte order
// does not depend on the machine.
template <class T>
T ReadLittleEndian(QIODevice& stream)
{
    char bytes[sizeof(T)];
    ReadExact(stream, bytes, sizeof(T));
    return qFromLittleEndian<T>(bytes);
}

template <class T>
void WriteLittleEndian(QIODevice& stream, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    WriteExact(stream, bytes, sizeof(T));
}

} // namespace

namespace Streamcoll {

qint32 ColReadInteger(QIODevice& stream)
{
    return ReadLittleEndian<qint32>(stream);
}

void ColWriteInteger(QIODevice& stream, qint32 value)
{
    WriteLittleEndian<qint32>(stream, value);
}

QString ColReadString(QIODevice& stream)
{
    // The length counts encoded bytes. It is checked against the limit and the bytes left before
    // memory is reserved, so a damaged length raises an error instead of a large allocation.
    const qint32 length = ColReadInteger(stream);
    if (length < 0 || length > MaxStringLength)
        RaiseBadLength(length);
    const qint64 left = BytesLeft(stream);
    if (left >= 0 && length > left)
        RaiseBadLength(length);

    QByteArray bytes;
    if (left >= 0) {
        bytes.resize(length);
        ReadExact(stream, bytes.data(), length);
    } else {
        // The length is unchecked: grow with what really arrives.
        constexpr qint64 chunk = 64 * 1024;
        // A length of 150000 is read in parts of 65536, 65536 and 18928 bytes. If the stream stops
        // early, at most one part was reserved in vain.
        while (bytes.size() < length) {
            const qint64 part = std::min<qint64>(chunk, length - bytes.size());
            const qsizetype at = bytes.size();
            bytes.resize(at + part);
            ReadExact(stream, bytes.data() + at, part);
        }
    }
    return Win1252::Decode(bytes);
}

void ColWriteString(QIODevice& stream, const QString& value)
{
    const QByteArray bytes = Win1252::Encode(value);
    // The same limit as in ColReadString, tested before the first byte is written, so a refused
    // text leaves nothing in the stream.
    if (bytes.size() > MaxStringLength)
        RaiseBadLength(bytes.size());
    ColWriteInteger(stream, static_cast<qint32>(bytes.size()));
    WriteExact(stream, bytes.constData(), bytes.size());
}

qint64 ColReadInt64(QIODevice& stream)
{
    return ReadLittleEndian<qint64>(stream);
}

void ColWriteInt64(QIODevice& stream, qint64 value)
{
    WriteLittleEndian<qint64>(stream, value);
}

quint8 ColReadByte(QIODevice& stream)
{
    char byte = 0;
    ReadExact(stream, &byte, 1);
    return static_cast<quint8>(byte);
}

void ColWriteByte(QIODevice& stream, quint8 value)
{
    const char byte = static_cast<char>(value);
    WriteExact(stream, &byte, 1);
}

bool ColReadBoolean(QIODevice& stream)
{
    // Only 0 and 1 are accepted; another value usually means that reading and writing are out of
    // step.
    const quint8 byte = ColReadByte(stream);
    if (byte > 1) {
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldige Booleaanse waarde %d"),
                                  {int(byte)});
    }
    return byte == 1;
}

void ColWriteBoolean(QIODevice& stream, bool value)
{
    ColWriteByte(stream, value ? 1 : 0);
}

double ColReadDouble(QIODevice& stream)
{
    // The bits travel as a 64-bit integer, which gives them the same fixed byte order as the other
    // values. NaN and the infinities are refused.
    const double value = std::bit_cast<double>(ReadLittleEndian<quint64>(stream));
    if (!std::isfinite(value))
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldig getal"));
    return value;
}

void ColWriteDouble(QIODevice& stream, double value)
{
    WriteLittleEndian<quint64>(stream, std::bit_cast<quint64>(value));
}

Currency ColReadCurrency(QIODevice& stream)
{
    // Carries the scaled integer itself, so an amount is not rounded through a floating-point
    // number.
    return Currency::FromRaw(ColReadInt64(stream));
}

void ColWriteCurrency(QIODevice& stream, Currency value)
{
    ColWriteInt64(stream, value.Raw());
}

} // namespace Streamcoll

// ---------------------------------------------------------------- TStreamCollectionItem

TStreamCollectionItem::TStreamCollectionItem() = default;

TStreamCollectionItem::~TStreamCollectionItem() = default;

// Searches the list on each call, so the cost grows with the collection. Gives -1 for an item
// without a collection, and also while the item is still being loaded, since it is not yet in the
// list then.
int TStreamCollectionItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

// The base item has no data of its own. A derived class reads exactly what its SaveToStream wrote,
// as the items follow each other without separators or lengths.
void TStreamCollectionItem::LoadFromStream(QIODevice& stream, int version)
{
    Q_UNUSED(stream);
    Q_UNUSED(version);
}

void TStreamCollectionItem::SaveToStream(QIODevice& stream) const
{
    Q_UNUSED(stream);
}

// ---------------------------------------------------------------- TStreamCollection

TStreamCollection::TStreamCollection() = default;

TStreamCollection::~TStreamCollection()
{
    Clear();
}

TStreamCollectionItem* TStreamCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
    return FItems.at(index);
}

// Takes ownership at an index the caller has already checked. The pointer is released after the
// insert, so the item is still freed if the insert throws.
TStreamCollectionItem* TStreamCollection::Adopt(int index, std::unique_ptr<TStreamCollectionItem> item)
{
    item->FCollection = this;
    FItems.insert(index, item.get());
    return item.release();
}

TStreamCollectionItem* TStreamCollection::Add()
{
    return Adopt(Count(), CreateItem());
}

TStreamCollectionItem* TStreamCollection::AddItem(std::unique_ptr<TStreamCollectionItem> item)
{
    // The null test must come first, as the others look into the item. An item that still has a
    // collection is refused because two lists would then free it; Extract detaches it for a move.
    if (!item || (item->FCollection != nullptr) || !AcceptsItem(*item))
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: dit item past niet in de collectie"));
    return Adopt(Count(), std::move(item));
}

TStreamCollectionItem* TStreamCollection::Insert(int index)
{
    // Count() itself is allowed and appends, unlike in Items, where the last valid index is
    // Count() - 1.
    if (index < 0 || index > Count())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
    return Adopt(index, CreateItem());
}

void TStreamCollection::Delete(int index)
{
    // The item leaves the list first and is freed when this variable goes out of scope.
    std::unique_ptr<TStreamCollectionItem> item = Extract(index);
}

std::unique_ptr<TStreamCollectionItem> TStreamCollection::Extract(int index)
{
    // Items raises on a bad index before anything changes. From here on the caller owns the item,
    // and its cleared FCollection lets AddItem accept it again.
    std::unique_ptr<TStreamCollectionItem> item(Items(index));
    FItems.removeAt(index);
    item->FCollection = nullptr;
    return item;
}

void TStreamCollection::Clear()
{
    // Items are freed last to first, and each leaves the list before it goes,
    // so a destructor that looks at its collection sees no freed item.
    while (!FItems.isEmpty()) {
        std::unique_ptr<TStreamCollectionItem> item(FItems.takeLast());
        item->FCollection = nullptr;
    }
}

int TStreamCollection::IndexOf(const TStreamCollectionItem* item) const
{
    // Compares addresses without looking into the item.
    for (int i = 0; i < Count(); ++i) {
        if (FItems.at(i) == item)
            return i;
    }
    return -1;
}

// Written at the start of the stream and the highest version accepted on loading. A class that
// changes its item layout raises it and uses the version passed to the items to read older
// streams.
int TStreamCollection::CurrentVersion() const
{
    return 1;
}

bool TStreamCollection::AcceptsItem(const TStreamCollectionItem& item) const
{
    Q_UNUSED(item);
    return true;
}

// The fewest bytes one item can take, used to test the count on loading. A value above the real
// minimum makes valid streams fail; an item type that writes nothing needs an override that
// returns 0, which switches the test off.
qint64 TStreamCollection::MinItemStreamSize() const
{
    return 1;
}

void TStreamCollection::LoadFromStream(QIODevice& stream)
{
    const qint32 version = Streamcoll::ColReadInteger(stream);
    if (version < 0 || version > CurrentVersion()) {
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: %d is geen geldig versienummer."),
                                  {version});
    }
    const qint32 count = Streamcoll::ColReadInteger(stream);
    const qint64 left = BytesLeft(stream);
    const qint64 minSize = MinItemStreamSize();
    // With 40 bytes left and items of at least 4 bytes, a count of 10 passes and 11 is refused.
    // Without a known size a fixed maximum applies. A negative count may pass here and is caught
    // by the next test.
    const bool fits = left >= 0 ? (minSize <= 0 || count <= left / minSize) : count <= Streamcoll::MaxSequentialCount;
    if (count < 0 || !fits)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal %d"), {count});

    std::vector<std::unique_ptr<TStreamCollectionItem>> loaded;
    // Capped, so that a count not yet borne out by data does not decide how much memory is taken.
    loaded.reserve(static_cast<size_t>(std::min<qint32>(count, 1024)));
    for (qint32 i = 0; i < count; ++i) {
        std::unique_ptr<TStreamCollectionItem> item = CreateItem();
        // Set before loading, so that an item can already consult its collection while it reads.
        item->FCollection = this;
        item->LoadFromStream(stream, version);
        loaded.push_back(std::move(item));
    }
    // The point of no return: an exception before this line frees the new items and keeps the old
    // ones.
    Clear();
    FItems.reserve(count);
    for (std::unique_ptr<TStreamCollectionItem>& item : loaded)
        Adopt(Count(), std::move(item));
}

void TStreamCollection::SaveToStream(QIODevice& stream) const
{
    Streamcoll::ColWriteInteger(stream, CurrentVersion());
    Streamcoll::ColWriteInteger(stream, Count());
    for (const TStreamCollectionItem* item : FItems)
        item->SaveToStream(stream);
}

// ---------------------------------------------------------------- TIDCollection

TIDCollectionItem::TIDCollectionItem() = default;

TIDCollectionItem::~TIDCollectionItem() = default;

// The ID comes directly after the base part, which is empty, so it forms the first four bytes of
// an item. SaveToStream must keep this order, and MinItemStreamSize counts on these bytes.
void TIDCollectionItem::LoadFromStream(QIODevice& stream, int version)
{
    TStreamCollectionItem::LoadFromStream(stream, version);
    FID = ReadInteger(stream);
}

void TIDCollectionItem::SaveToStream(QIODevice& stream) const
{
    TStreamCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FID);
}

TIDCollection::TIDCollection() = default;

TIDCollection::~TIDCollection() = default;

TIDCollectionItem* TIDCollection::IDItems(int index) const
{
    // The cast is unchecked. It relies on AcceptsItem for items handed in and on CreateItem of the
    // derived class returning a TIDCollectionItem.
    return static_cast<TIDCollectionItem*>(Items(index));
}

// A linear search that returns the first match when several items share an ID, and null when there
// is none.
TIDCollectionItem* TIDCollection::FindID(int id) const
{
    for (int i = 0; i < Count(); ++i) {
        TIDCollectionItem* item = IDItems(i);
        if (item->ID() == id)
            return item;
    }
    return nullptr;
}

void TIDCollection::ClearNew()
{
    // Runs backwards because Delete shifts the later items down; going forwards, the item after a
    // deleted one would be skipped.
    for (int i = Count() - 1; i >= 0; --i) {
        if (IDItems(i)->IsNew())
            Delete(i);
    }
}

bool TIDCollection::AcceptsItem(const TStreamCollectionItem& item) const
{
    return dynamic_cast<const TIDCollectionItem*>(&item) != nullptr;
}

qint64 TIDCollection::MinItemStreamSize() const
{
    return sizeof(qint32);
}

// ---------------------------------------------------------------- TIniCollection

TIniCollectionItem::TIniCollectionItem() = default;

TIniCollectionItem::~TIniCollectionItem() = default;

QString TIniCollectionItem::GetSectionName() const
{
    return FSectionName;
}

void TIniCollectionItem::SetSectionName(const QString& name)
{
    FSectionName = name;
}

void TIniCollectionItem::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    Q_UNUSED(ini);
    Q_UNUSED(section);
}

void TIniCollectionItem::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    Q_UNUSED(ini);
    Q_UNUSED(section);
}

TIniCollection::TIniCollection(const QString& listName, const QString& itemName)
    : FListName(listName)
    , FItemName(itemName)
{
}

TIniCollection::~TIniCollection()
{
    Clear();
}

TIniCollectionItem* TIniCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
    return FItems.at(index);
}

TIniCollectionItem* TIniCollection::Add()
{
    std::unique_ptr<TIniCollectionItem> item = CreateItem();
    item->FCollection = this;
    FItems.append(item.get());
    return item.release();
}

void TIniCollection::Delete(int index)
{
    std::unique_ptr<TIniCollectionItem> item(Items(index));
    FItems.removeAt(index);
}

void TIniCollection::Clear()
{
    // The temporary owner lasts for one round of the loop, so each item is freed right after it
    // leaves the list.
    while (!FItems.isEmpty())
        std::unique_ptr<TIniCollectionItem> item(FItems.takeLast());
}

int TIniCollection::IndexOf(const TIniCollectionItem* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems.at(i) == item)
            return i;
    }
    return -1;
}

void TIniCollection::LoadFromIni(TCustomIniFile& ini)
{
    // Numbered keys in the order of their number; the number is what the
    // key name carries, so "Rapport10" comes after "Rapport9".
    TStringList keys;
    ini.ReadSection(FListName, keys);
    std::vector<std::pair<qint64, QString>> listed;
    for (int i = 0; i < keys.Count(); ++i) {
        const QString& key = keys.Strings(i);
        // A key must be longer than the item name, so that something is left to be the number. The
        // "Count" key that SaveToIni writes is passed over by these tests and is not needed for
        // loading.
        if (key.size() <= FItemName.size() || !key.startsWith(FItemName, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(key).mid(FItemName.size());
        // Checked separately because toLongLong would also accept a sign, as in "Rapport+1". What
        // can still fail below is a number too large for 64 bits.
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        if (!ok || number < 1)
            continue;
        const QString section = ini.ReadString(FListName, key, QString()).trimmed();
        if (!section.isEmpty())
            listed.emplace_back(number, section);
    }
    // Stable, so keys with the same number, such as "Rapport1" and "Rapport01", keep the order in
    // which the file lists them.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::unique_ptr<TIniCollectionItem>> loaded;
    loaded.reserve(listed.size());
    for (const auto& [number, section] : listed) {
        std::unique_ptr<TIniCollectionItem> item = CreateItem();
        item->FCollection = this;
        // The name is set before the item loads, so that a later save goes back to the section it
        // came from.
        item->SetSectionName(section);
        item->LoadFromIni(ini, section);
        loaded.push_back(std::move(item));
    }
    Clear();
    for (std::unique_ptr<TIniCollectionItem>& item : loaded)
        FItems.append(item.release());
}

void TIniCollection::SaveToIni(TCustomIniFile& ini)
{
    // Items without a section get one from their position, the third for instance "Rapport3". The
    // name stays with the item, so this method changes the collection and cannot be const.
    for (int i = 0; i < Count(); ++i) {
        if (FItems.at(i)->GetSectionName().isEmpty())
            FItems.at(i)->SetSectionName(FItemName + QString::number(i + 1));
    }
    // Removes the keys of a list that used to be longer; otherwise a leftover "Rapport5" would be
    // loaded again after saving four items.
    ini.EraseSection(FListName);
    ini.WriteInteger(FListName, QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i) {
        const QString section = FItems.at(i)->GetSectionName();
        // The key is numbered afresh by position while the section name stays: with the second of
        // three items deleted, key "Rapport2" points to section "Rapport3".
        ini.WriteString(FListName, FItemName + QString::number(i + 1), section);
        FItems.at(i)->SaveToIni(ini, section);
    }
}

void TIniCollection::LoadFromFile(const QString& fileName, const QString& listName)
{
    // The new list name is kept, so a later SaveToFile writes under it as well.
    if (!listName.isEmpty())
        FListName = listName;
    TMemIniFile ini(fileName);
    LoadFromIni(ini);
}

void TIniCollection::SaveToFile(const QString& fileName)
{
    TMemIniFile ini(fileName);
    SaveToIni(ini);
    // SaveToIni changes the ini object in memory; this call writes the result to the file.
    ini.UpdateFile();
}
