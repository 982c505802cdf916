/*
 * Checks collections that store themselves in a binary stream or an ini file, using small item
 * classes defined here. For streams the collection writes a version and a count, then each item
 * writes its fields in a fixed order and reads them back in that same order, with the stored
 * version telling which fields exist. Save and Load run this through memory, and a sequential
 * device repeats it without a known size. The tests rely on loading being all or nothing: a
 * refused stream or a failing ini item leaves the old items in place. The remaining tests cover
 * lookup by ID, ownership, and the ini list that names the section of each item.
 */
#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"
#include "rtl/Inifiles.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <limits>

namespace {

// --------------------------------------------------------------- a model

enum class TSoort : quint8 { Geen, Les, Examen };

// The smallest useful item: an ID from the base class and one text. It serves as the nested
// collection in TTestItem and alone where the bytes have to be easy to count.
class TSubItem : public TIDCollectionItem
{
public:
    QString Code;
    void LoadFromStream(QIODevice& s, int version) override
    {
        // The base class reads the ID, which stands first in the item, so this call has to come
        // before the other reads, just as its counterpart does in SaveToStream.
        TIDCollectionItem::LoadFromStream(s, version);
        Code = ReadString(s);
    }
    void SaveToStream(QIODevice& s) const override
    {
        TIDCollectionItem::SaveToStream(s);
        WriteString(s, Code);
    }
};
using TSubItems = TStreamCollectionOf<TSubItem, TIDCollection>;

// Every kind of value, a nested collection, and a field that version 2 added.
class TTestItem : public TIDCollectionItem
{
public:
    QString Naam;
    qint32 Aantal = 0;
    qint64 Groot = 0;
    TDateTime Datum = 0;
    bool Actief = false;
    TSoort Soort = TSoort::Geen;
    Currency Bedrag;
    TSubItems Subs;
    QString Opmerking; // since version 2

    // The stream holds no field names or tags, so the reads must match the writes below in order
    // and width. One swapped or missing read shifts everything after it.
    void LoadFromStream(QIODevice& s, int version) override
    {
        TIDCollectionItem::LoadFromStream(s, version);
        Naam = ReadString(s);
        Aantal = ReadInteger(s);
        Groot = ReadInt64(s);
        Datum = ReadDateTime(s);
        Actief = ReadBoolean(s);
        Soort = static_cast<TSoort>(ReadByte(s));
        Bedrag = ReadCurrency(s);
        // The nested collection has a version and count of its own in the stream; the version
        // passed to this method says nothing about it.
        Subs.LoadFromStream(s);
        // Version 1 data ends the item here. Reading on regardless would take the next item's ID
        // for the length of this text.
        if (version >= 2)
            Opmerking = ReadString(s);
    }
    void SaveToStream(QIODevice& s) const override
    {
        TIDCollectionItem::SaveToStream(s);
        WriteString(s, Naam);
        WriteInteger(s, Aantal);
        WriteInt64(s, Groot);
        WriteDateTime(s, Datum);
        WriteBoolean(s, Actief);
        WriteByte(s, static_cast<quint8>(Soort));
        WriteCurrency(s, Bedrag);
        Subs.SaveToStream(s);
        // Written without a condition, since saving uses the current version. A new field goes
        // after this one, with a higher CurrentVersion and its own test in LoadFromStream.
        WriteString(s, Opmerking);
    }
};

class TTestItems : public TStreamCollectionOf<TTestItem, TIDCollection>
{
public:
    // Written at the head of the stream and also the highest version accepted when reading: the
    // corrupt stream test has 3 refused.
    int CurrentVersion() const override { return 2; }
};

// Fills one item with awkward values and leaves a second at its defaults, so both extremes pass
// through each test that uses it. The name uses characters outside ASCII that Windows-1252 can
// hold, as texts are stored in that encoding.
void Fill(TTestItems& items)
{
    TTestItem* a = items.Add();
    a->SetID(12);
    a->Naam = QStringLiteral("Élève € ‘quote’");
    a->Aantal = std::numeric_limits<qint32>::min();
    a->Groot = std::numeric_limits<qint64>::max();
    // Three quarters is exact in binary, so the loaded date can be compared with EXPECT_EQ. As a
    // date value it means 18:00.
    a->Datum = 45000.75;
    a->Actief = true;
    a->Soort = TSoort::Examen;
    a->Bedrag = Currency::FromRaw(-1234567);
    a->Subs.Add()->Code = QStringLiteral("piano");
    // A negative ID must survive as well, so IDs are stored as signed numbers.
    a->Subs.Add()->SetID(-1);
    a->Opmerking = QStringLiteral("twee");

    TTestItem* b = items.Add(); // all defaults: empty texts, zeros
    b->SetID(0);
}

QByteArray Save(const TStreamCollection& collection)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    collection.SaveToStream(buffer);
    return buffer.data();
}

void Load(TStreamCollection& collection, const QByteArray& bytes)
{
    QBuffer buffer;
    // The bytes go in before the buffer is opened, because QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    collection.LoadFromStream(buffer);
}

// A device that cannot tell its size, as a pipe or socket.
class SequentialDevice : public QIODevice
{
public:
    explicit SequentialDevice(QByteArray data)
        : FData(std::move(data))
    {
        // Opened here so a test can pass the device straight to LoadFromStream.
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // The base class adds what Qt has already taken into its own read buffer. FPos has moved past
    // those bytes, so leaving them out would report too few.
    qint64 bytesAvailable() const override { return FData.size() - FPos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Hands out at most what is left: with 10 bytes of data and FPos at 8, a request for 16
        // copies 2. At the end it copies nothing and returns 0.
        const qint64 n = std::min<qint64>(maxSize, FData.size() - FPos);
        memcpy(data, FData.constData() + FPos, size_t(n));
        FPos += n;
        return n;
    }
    // QIODevice requires this override; -1 reports that writing fails.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FPos = 0;
};

// Builds the four bytes of a stored integer, lowest byte first: 1000 is 0x3E8 and gives E8 03 00
// 00. The cast to unsigned makes -1 come out as four FF bytes. Written apart from the stream code,
// so the tests do not check that code against itself.
QByteArray Int32(qint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xFF);
    return b;
}

// --------------------------------------------------------------- round trips

TEST(StreamCollection, RoundTripKeepsEveryKindOfValue)
{
    TTestItems saved;
    Fill(saved);
    const QByteArray bytes = Save(saved);

    TTestItems loaded;
    loaded.Add()->Naam = QStringLiteral("weg"); // replaced by the load
    Load(loaded, bytes);

    ASSERT_EQ(loaded.Count(), 2);
    const TTestItem* a = loaded.Items(0);
    EXPECT_EQ(a->ID(), 12);
    EXPECT_EQ(a->Naam, QStringLiteral("Élève € ‘quote’"));
    EXPECT_EQ(a->Aantal, std::numeric_limits<qint32>::min());
    EXPECT_EQ(a->Groot, std::numeric_limits<qint64>::max());
    EXPECT_EQ(a->Datum, 45000.75);
    EXPECT_TRUE(a->Actief);
    EXPECT_EQ(a->Soort, TSoort::Examen);
    EXPECT_EQ(a->Bedrag, Currency::FromRaw(-1234567));
    ASSERT_EQ(a->Subs.Count(), 2);
    EXPECT_EQ(a->Subs.Items(0)->Code, QStringLiteral("piano"));
    EXPECT_EQ(a->Subs.Items(1)->ID(), -1);
    EXPECT_EQ(a->Opmerking, QStringLiteral("twee"));
    // Owner and index are not in the stream; loading has to set them again.
    EXPECT_EQ(a->Collection(), &loaded);
    EXPECT_EQ(loaded.Items(1)->Index(), 1);
    EXPECT_EQ(loaded.Items(1)->Naam, QString());

    // Comparing the bytes also covers the fields of the second item that are not checked one by
    // one above.
    EXPECT_EQ(Save(loaded), bytes);
}

TEST(StreamCollection, ByteLayout)
{
    // Version, count, then per item the id and a Windows-1252 string.
    TSubItems items;
    TSubItem* item = items.Add();
    item->SetID(7);
    item->Code = QStringLiteral("é€");
    // Version 1, count 1, ID 7, length 2, then E9 for é and 80 for €. The length counts bytes, and
    // each character takes one here; in UTF-8 the same text would take five.
    const QByteArray expected = QByteArray::fromHex("01000000" "01000000" "07000000" "02000000" "e980");
    EXPECT_EQ(Save(items), expected);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Streamcoll::ColWriteInteger(buffer, -2);
    TStreamCollectionItem::WriteBoolean(buffer, true);
    TStreamCollectionItem::WriteDateTime(buffer, 1.5);
    TStreamCollectionItem::WriteCurrency(buffer, Currency(1));
    // Integers, doubles and currencies are stored lowest byte first. Currency 1 is stored as its
    // raw value 10000, which is 0x2710 and so starts with 10 27.
    EXPECT_EQ(buffer.data().toHex(), QByteArray("feffffff" "01" "000000000000f83f" "1027000000000000"));
}

// The bytes are built by hand, as the current classes only write version 2. After the name "x"
// come the integer 2, two fields of 8 bytes, two single bytes, another 8 bytes, and a nested
// collection of version 1 with no items. The data stops there, so reading a remark would run past
// the end.
TEST(StreamCollection, ReadsAnOlderVersionThroughTheItems)
{
    // Version 1 had no remark: the item skips it when told the version.
    QByteArray v1 = Int32(1) + Int32(1) + Int32(5) + Int32(1) + "x" + Int32(2) + QByteArray(8, '\0')
        + QByteArray(8, '\0') + QByteArray(1, '\1') + QByteArray(1, '\1') + QByteArray(8, '\0') + Int32(1)
        + Int32(0);
    TTestItems items;
    Load(items, v1);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0)->ID(), 5);
    EXPECT_EQ(items.Items(0)->Naam, QStringLiteral("x"));
    EXPECT_EQ(items.Items(0)->Soort, TSoort::Les);
    EXPECT_EQ(items.Items(0)->Opmerking, QString());
}

TEST(StreamCollection, RoundTripThroughASequentialDevice)
{
    TTestItems saved;
    Fill(saved);
    // Everything must load without asking for a size or seeking back.
    SequentialDevice device(Save(saved));
    TTestItems loaded;
    loaded.LoadFromStream(device);
    EXPECT_EQ(Save(loaded), Save(saved));
}

// --------------------------------------------------------------- corrupt streams

void ExpectRefused(const QByteArray& bytes, const QString& messageStart, const char* what)
{
    // The item present beforehand shows whether a refused load keeps the old contents. The same
    // collection is used for both kinds of device, so the second attempt also starts from what the
    // first left behind.
    TTestItems items;
    items.Add()->Naam = QStringLiteral("blijft");
    for (bool sequential : {false, true}) {
        try {
            if (sequential) {
                SequentialDevice device(bytes);
                items.LoadFromStream(device);
            } else {
                Load(items, bytes);
            }
            ADD_FAILURE() << what << ": accepted";
        } catch (const EQumoError& e) {
            // Only the start is compared, so a case can pin the full text or just the common
            // prefix.
            EXPECT_TRUE(e.Message().startsWith(messageStart))
                << what << (sequential ? " (sequential)" : "") << ": " << e.Message().toStdString();
        }
        ASSERT_EQ(items.Count(), 1) << what;
        EXPECT_EQ(items.Items(0)->Naam, QStringLiteral("blijft")) << what;
    }
}

TEST(StreamCollection, TruncatedAtEveryByteIsRefused)
{
    TTestItems saved;
    Fill(saved);
    const QByteArray bytes = Save(saved);
    // Stops one short of the full size, because the complete stream is valid. Nothing at the end
    // is optional, so each shorter piece must fail, including the empty one.
    for (int length = 0; length < bytes.size(); ++length) {
        // Kept in a variable so that the pointer from c_str stays valid during the call.
        const std::string what = "cut at " + std::to_string(length);
        ExpectRefused(bytes.left(length), QStringLiteral("Ongeldige gegevensstroom: "), what.c_str());
    }
}

TEST(StreamCollection, CorruptStreamsGiveAClearError)
{
    // One item: id, then its name.
    const QByteArray head = Int32(2) + Int32(1) + Int32(3);
    // All that follows a name in a valid item: 4, 8 and 8 bytes, the two single bytes, 8 bytes, an
    // empty nested collection and an empty remark. Placed after a bad length, it makes sure the
    // length alone is what gets refused.
    const QByteArray rest = Int32(0) + QByteArray(8, '\0') + QByteArray(8, '\0') + QByteArray(2, '\0')
        + QByteArray(8, '\0') + Int32(1) + Int32(0) + Int32(0);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // The runs of zeros place the bad value on the intended field. After the empty name, 20 bytes
    // cover Aantal, Groot and Datum, so the next byte is the Boolean; 12 bytes cover Aantal and
    // Groot, so the next 8 are the date; 30 bytes reach the version of the nested collection.
    // These counts must be adapted when a field is added before those points.
    const Case cases[] = {
        {"newer version", Int32(3) + Int32(0), QStringLiteral("Ongeldige gegevensstroom: 3 is geen geldig versienummer.")},
        {"negative version", Int32(-1) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: -1 is geen geldig versienummer.")},
        {"negative count", Int32(2) + Int32(-5), QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal -5")},
        {"huge count", Int32(2) + Int32(0x7FFFFFFF) + Int32(1),
         QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal 2147483647")},
        {"negative length", head + Int32(-1) + rest, QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte -1")},
        {"huge length", head + Int32(0x7FFFFFFF) + rest,
         QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte 2147483647")},
        {"length past the end", head + Int32(1000) + "abc", QStringLiteral("Ongeldige gegevensstroom: ")},
        {"Boolean byte 2", head + Int32(0) + QByteArray(20, '\0') + QByteArray(1, '\2') + QByteArray(30, '\0'),
         QStringLiteral("Ongeldige gegevensstroom: ongeldige Booleaanse waarde 2")},
        {"date not a number", head + Int32(0) + QByteArray(12, '\0') + QByteArray::fromHex("000000000000f87f") + rest,
         QStringLiteral("Ongeldige gegevensstroom: ongeldig getal")},
        {"nested newer version", head + Int32(0) + QByteArray(30, '\0') + Int32(9) + Int32(0) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: 9 is geen geldig versienummer.")},
    };
    for (const Case& c : cases)
        ExpectRefused(c.bytes, c.message, c.what);
}

// Without a size the count cannot be checked against the data, so a fixed limit takes over. The
// first stream promises a million items but holds one, with ID 1 and an empty text; reading the
// second one's ID meets the end. The second stream is one above the limit.
TEST(StreamCollection, CountOnASequentialDeviceIsCappedAndItemsComeOneByOne)
{
    // A count under the cap that the data does not back ends at the data.
    SequentialDevice shortDevice(Int32(1) + Int32(1000000) + Int32(1) + Int32(0));
    TSubItems items;
    try {
        items.LoadFromStream(shortDevice);
        FAIL() << "accepted";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige gegevensstroom: onverwacht einde"));
    }
    SequentialDevice hugeDevice(Int32(1) + Int32(Streamcoll::MaxSequentialCount + 1));
    EXPECT_THROW(items.LoadFromStream(hugeDevice), EQumoError);
}

// A buffer opened for reading only refuses each write. The failure has to surface as an exception,
// or a caller would take a partial file for a saved one.
TEST(StreamCollection, WriteFailureIsReported)
{
    TTestItems items;
    Fill(items);
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(items.SaveToStream(buffer), EQumoError);
}

// --------------------------------------------------------------- id collections

TEST(IDCollection, FindIDAndClearNew)
{
    TSubItems items;
    // Code keeps the ID as text, so after the removals it is clear which items remained.
    for (int id : {5, 0, -1, 8, 0}) {
        TSubItem* item = items.Add();
        item->SetID(id);
        item->Code = QString::number(id);
    }
    EXPECT_EQ(items.FindID(8), items.Items(3));
    EXPECT_EQ(items.FindID(0), items.Items(1)); // the first
    EXPECT_EQ(items.FindID(6), nullptr);

    // IDs of zero and below count as new. The list 5, 0, -1, 8, 0 therefore shrinks to 5 and 8, in
    // their old order.
    items.ClearNew();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Items(0)->Code, QStringLiteral("5"));
    EXPECT_EQ(items.Items(1)->Code, QStringLiteral("8"));
    EXPECT_TRUE(TSubItem().IsNew());
}

TEST(IDCollection, OwnershipOperations)
{
    TSubItems items;
    items.Add()->SetID(1);
    items.Insert(0)->SetID(2);
    EXPECT_EQ(items.IDItems(0)->ID(), 2);

    // Extract hands ownership to the caller and detaches the item, whereas Delete below destroys
    // it. The list went from 2, 1 to just 1.
    std::unique_ptr<TStreamCollectionItem> out = items.Extract(0);
    EXPECT_EQ(out->Collection(), nullptr);
    EXPECT_EQ(out->Index(), -1);
    EXPECT_EQ(items.Count(), 1);
    // The item goes to the end, so the order is now 1, 2 and its index is set again.
    items.AddItem(std::move(out));
    EXPECT_EQ(items.Items(1)->ID(), 2);
    EXPECT_EQ(items.Items(1)->Index(), 1);

    // An item of another class does not go in.
    EXPECT_THROW(items.AddItem(std::make_unique<TStreamCollectionItem>()), EQumoError);
    // TTestItem also derives from TIDCollectionItem, yet it is refused: the collection checks for
    // its own item class. Items relies on that when it returns a TSubItem.
    EXPECT_THROW(items.AddItem(std::make_unique<TTestItem>()), EQumoError);
    // With two items, index 2 is the first one past the end.
    EXPECT_THROW(items.Items(2), EQumoError);
    EXPECT_THROW(items.Delete(-1), EQumoError);
    items.Delete(0);
    EXPECT_EQ(items.Items(0)->ID(), 2);
}

// --------------------------------------------------------------- ini collections

class TRapport : public TIniCollectionItem
{
public:
    QString Omschrijving;
    QString Pad;
    // The section is chosen by the collection; an item reads only its own keys. A missing key
    // gives an empty text and no error.
    void LoadFromIni(TCustomIniFile& ini, const QString& section) override
    {
        Omschrijving = ini.ReadString(section, QStringLiteral("Beschrijving"), QString());
        Pad = ini.ReadString(section, QStringLiteral("Path"), QString());
        // Lets a test make one item fail while loading, by giving it this description.
        if (Omschrijving == QLatin1String("kapot"))
            Qumoutils::RaiseQumoError(QStringLiteral("kapot rapport"));
    }
    void SaveToIni(TCustomIniFile& ini, const QString& section) const override
    {
        ini.WriteString(section, QStringLiteral("Beschrijving"), Omschrijving);
        ini.WriteString(section, QStringLiteral("Path"), Pad);
    }
};

class TRapporten : public TIniCollectionOf<TRapport>
{
public:
    // The first name is the section that holds the list. The second is the prefix of the numbered
    // keys in it, such as Rapport1, and also of the section name given to an item that has none.
    TRapporten()
        : TIniCollectionOf<TRapport>(QStringLiteral("Rapporten"), QStringLiteral("Rapport"))
    {
    }
};

TEST(IniCollection, RoundTripThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("rapporten.ini"));
    {
        // Puts an unrelated section in the file first, to show that saving the collection leaves
        // it alone. TMemIniFile keeps changes in memory, so without UpdateFile the file would not
        // exist yet.
        TMemIniFile other(fileName);
        other.WriteString(QStringLiteral("Anders"), QStringLiteral("Sleutel"), QStringLiteral("blijft"));
        other.UpdateFile();
    }

    TRapporten saved;
    TRapport* a = saved.Add();
    a->SetSectionName(QStringLiteral("ATTEST"));
    a->Omschrijving = QStringLiteral("Attest é€");
    a->Pad = QStringLiteral("attest.arf");
    saved.Add()->Omschrijving = QStringLiteral("Zonder naam");
    saved.SaveToFile(fileName);
    // Saving gave the unnamed item a section name from the prefix and its position, and stored
    // that in the item itself.
    EXPECT_EQ(saved.Items(1)->GetSectionName(), QStringLiteral("Rapport2"));

    TMemIniFile ini(fileName);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Rapporten"), QStringLiteral("Count"), QString()), QStringLiteral("2"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Rapporten"), QStringLiteral("Rapport1"), QString()),
              QStringLiteral("ATTEST"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Anders"), QStringLiteral("Sleutel"), QString()), QStringLiteral("blijft"));

    TRapporten loaded;
    loaded.LoadFromFile(fileName, QStringLiteral("Rapporten"));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Items(0)->GetSectionName(), QStringLiteral("ATTEST"));
    EXPECT_EQ(loaded.Items(0)->Omschrijving, QStringLiteral("Attest é€"));
    EXPECT_EQ(loaded.Items(0)->Pad, QStringLiteral("attest.arf"));
    EXPECT_EQ(loaded.Items(1)->GetSectionName(), QStringLiteral("Rapport2"));
    EXPECT_EQ(loaded.Items(1)->Collection(), &loaded);

    // Fewer items: the list no longer names the dropped one.
    loaded.Delete(0);
    // The remaining item is now first but was named Rapport2 earlier. Loading it again shows that
    // the list points to the right section after the shift.
    loaded.SaveToFile(fileName);
    TRapporten again;
    again.LoadFromFile(fileName);
    ASSERT_EQ(again.Count(), 1);
    EXPECT_EQ(again.Items(0)->Omschrijving, QStringLiteral("Zonder naam"));
}

TEST(IniCollection, ReadsAHandWrittenListInNumberOrder)
{
    // Keys out of order, any case, a gap, a wrong count, an empty entry and
    // keys that are no item keys.
    TRapporten list;
    // Three items in the order A, B, C show that the number in the key decides, not the place in
    // the file or the stated count.
    list.LoadFromFile(Testpaths::Path(Testpaths::DataDir, "/stream_rapporten.ini"), QStringLiteral("Rapporten"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->GetSectionName(), QStringLiteral("A"));
    EXPECT_EQ(list.Items(0)->Omschrijving, QStringLiteral("Attest é"));
    EXPECT_EQ(list.Items(1)->GetSectionName(), QStringLiteral("B"));
    EXPECT_EQ(list.Items(1)->Pad, QString()); // no Path key
    EXPECT_EQ(list.Items(2)->GetSectionName(), QStringLiteral("C"));

    // Another list name in the same file.
    list.LoadFromFile(Testpaths::Path(Testpaths::DataDir, "/stream_rapporten.ini"), QStringLiteral("Extra"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->GetSectionName(), QStringLiteral("C"));
    // The list name passed to LoadFromFile stays with the collection and replaces the one from the
    // constructor.
    EXPECT_EQ(list.ListName(), QStringLiteral("Extra"));
}

TEST(IniCollection, MissingFileIsEmptyAndAFailingItemKeepsTheOldItems)
{
    TRapporten list;
    list.Add()->Omschrijving = QStringLiteral("oud");
    // A missing file counts as an empty list, so the old items go and nothing is thrown. That
    // differs from an item that fails to load, as below.
    list.LoadFromFile(QStringLiteral("/nonexistent/qumo/rapporten.ini"));
    EXPECT_EQ(list.Count(), 0);

    list.Add()->Omschrijving = QStringLiteral("oud");
    // The braces are needed: with parentheses this line would declare a function. Without a file
    // name the ini exists in memory only.
    TMemIniFile ini{QString()};
    ini.WriteString(QStringLiteral("Rapporten"), QStringLiteral("Rapport1"), QStringLiteral("X"));
    ini.WriteString(QStringLiteral("X"), QStringLiteral("Beschrijving"), QStringLiteral("kapot"));
    // The list leads to section X, whose description makes the item throw. The new items must
    // replace the old ones only after all of them have loaded.
    EXPECT_THROW(list.LoadFromIni(ini), EQumoError);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Omschrijving, QStringLiteral("oud"));
}

} // namespace
