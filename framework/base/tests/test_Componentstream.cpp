/*
 * Checks the binary component stream from both sides: what the writer produces, byte for byte, and
 * what the reader accepts, converts or refuses. TCsRoot is the root component in most tests, with
 * a nested font, a collection whose items can nest, and child components. Expected and
 * deliberately odd streams are put together with Bytes, while FullRoot gives a filled object and
 * ReadRoot reads bytes back into a typed root. The suite registers the root and child classes
 * before its first test, because the reader finds classes by name. The last tests cover the
 * conversions between the 80-bit extended format, doubles and currency.
 */
#include "classes/Classes.h"
#include "classes/Componentstream.h"
#include "classes/Componenttext.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace {

enum TCsSoort { csGeen, csKlein, csGroot };

class TCsFont : public TPersistent
{
    QUMO_CLASS(TCsFont)
public:
    QString FName;
    int FSize = 0;
    uint FStyle = 0;
};

class TCsItem : public TCollectionItem
{
    QUMO_CLASS(TCsItem)
public:
    TCsItem();
    ~TCsItem() override;
    int FNummer = 0;
    QString FNaam;
    // Items nest: a deep stream must be refused, not recursed into.
    TCollection* Sub();

private:
    // Owns the nested collection and stays null until Sub is called for the first time.
    std::unique_ptr<TCollection> FSub;
};

class TCsChild : public TComponent
{
    QUMO_CLASS(TCsChild)
public:
    using TComponent::TComponent;
    int FX = 0;
    // Shows that Loaded is called once per component and not once per property or per level.
    int FLoadedCalls = 0;
    void Loaded() override { ++FLoadedCalls; }
};

class TCsRoot : public TComponent
{
    QUMO_CLASS(TCsRoot)
public:
    using TComponent::TComponent;
    int FGetal = 0;
    qint64 FGroot = 0;
    double FReeel = 0;
    Currency FBedrag;
    QString FTekst;
    bool FVlag = false;
    TCsSoort FSoort = csGeen;
    uint FSoorten = 0;
    double FDatum = 0;
    TCsFont FFont;
    TCollectionOf<TCsItem> FItems;
    QByteArray FData;
    int FLoadedCalls = 0;
    // Set only by SetGetal, so it says something only after reading a stream that contains Getal.
    bool FLoadingSeen = false;

    TCsFont* Font() { return &FFont; }
    TCollectionOf<TCsItem>* Items() { return &FItems; }
    void SetGetal(int value)
    {
        // Getal is read straight from its field but written through this setter, which makes it
        // possible to see the loading state at the moment a property is set.
        FLoadingSeen = IsLoading();
        FGetal = value;
    }
    void Loaded() override { ++FLoadedCalls; }
    // Presents every owned component as a child, in index order, whatever root is passed. That is
    // what lets a component such as Kind be part of the stream.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            proc(Components(i));
    }
};

TCsItem::TCsItem() = default;
TCsItem::~TCsItem() = default;

// Creates the collection on first use and keeps ownership, so the pointer is valid as long as the
// item. The Stored condition of the property also calls this; it therefore creates the collection
// too, and then leaves it out of the stream when it is empty.
TCollection* TCsItem::Sub()
{
    if (!FSub)
        FSub = std::make_unique<TCollectionOf<TCsItem>>();
    return FSub.get();
}

} // namespace

// The defaults given here keep untouched values out of the stream, so a font with only its size
// set is written as Font.Size alone.
QUMO_BEGIN_CLASS(TCsFont, TPersistent)
    .String("Name", &TCsFont::FName, &TCsFont::FName)
    .Int("Size", &TCsFont::FSize, &TCsFont::FSize, 0)
    .Set<uint>("Style", {"fsBold", "fsItalic"}, &TCsFont::FStyle, &TCsFont::FStyle, 0u)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCsItem, TCollectionItem)
    .Int("Nummer", &TCsItem::FNummer, &TCsItem::FNummer, 0)
    .String("Naam", &TCsItem::FNaam, &TCsItem::FNaam)
    .Collection<TCollection>("Sub", &TCsItem::Sub)
    .Stored([](const TCsItem& i) { return const_cast<TCsItem&>(i).Sub()->Count() > 0; })
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCsChild, TComponent)
    .Int("X", &TCsChild::FX, &TCsChild::FX, 0)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCsRoot, TComponent)
    .Int("Getal", &TCsRoot::FGetal, &TCsRoot::SetGetal, 0)
    .Int64("Groot", &TCsRoot::FGroot, &TCsRoot::FGroot, 0)
    .Float("Reeel", &TCsRoot::FReeel, &TCsRoot::FReeel)
    .Curr("Bedrag", &TCsRoot::FBedrag, &TCsRoot::FBedrag)
    .String("Tekst", &TCsRoot::FTekst, &TCsRoot::FTekst)
    .Bool("Vlag", &TCsRoot::FVlag, &TCsRoot::FVlag, false)
    .Enum<TCsSoort>("Soort", {"csGeen", "csKlein", "csGroot"}, &TCsRoot::FSoort, &TCsRoot::FSoort, csGeen)
    .Set<uint>("Soorten", {"csGeen", "csKlein", "csGroot"}, &TCsRoot::FSoorten, &TCsRoot::FSoorten, 0u)
    .DateTime("Datum", &TCsRoot::FDatum, &TCsRoot::FDatum)
    .Object<TCsFont>("Font", &TCsRoot::Font)
    .Collection<TCollection>("Items", &TCsRoot::Items)
    .Binary("Data", &TCsRoot::FData, &TCsRoot::FData)
QUMO_END_CLASS

namespace {

// Builds stream bytes by hand, for forms our writer does not produce.
struct Bytes
{
    // Grows with every call. The methods return the builder itself, so calls can be chained and .b
    // at the end takes the result.
    QByteArray b;
    Bytes& sig()
    {
        b.append("TPF0");
        return *this;
    }
    Bytes& u8(int v)
    {
        // Keeps the low eight bits only, so a length passed through here must not exceed 255.
        b.append(char(v));
        return *this;
    }
    // Writes the lowest size bytes, least significant first. A negative number is passed as its
    // two's complement: -129 in two bytes becomes 7F FF.
    Bytes& le(quint64 v, int size)
    {
        for (int i = 0; i < size; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    // The short string form, one length byte and then the text. A text of 256 bytes would get
    // length 0; longer ones need an explicit length with le and raw.
    Bytes& str(const QByteArray& s)
    {
        return u8(int(s.size())).raw(s);
    }
    Bytes& raw(const QByteArray& s)
    {
        b.append(s);
        return *this;
    }
    // The root header of a TCsRoot named R.
    Bytes& root()
    {
        // Leaves the property list open. A complete stream still needs a zero to end the
        // properties and another to end the children.
        return sig().str("TCsRoot").str("R");
    }
};

class ComponentStream : public ::testing::Test
{
protected:
    // Runs once for the suite. The font and the items need no registration in these tests, because
    // the root and its collections create them.
    static void SetUpTestSuite()
    {
        Classes::RegisterClass<TCsRoot>();
        Classes::RegisterClass<TCsChild>();
    }
};

std::unique_ptr<TCsRoot> ReadRoot(const QByteArray& bytes, const TReaderOptions& options = {})
{
    // Held as a plain component until its type is known, so an object of another class is still
    // freed when the function returns null. Exceptions from the reader pass through to the test.
    std::unique_ptr<TComponent> c(Componentstream::BytesToObject(bytes, nullptr, options));
    auto* root = dynamic_cast<TCsRoot*>(c.get());
    if (!root)
        return nullptr;
    // Gives up ownership only after the cast succeeded; doing it earlier would leak an object of
    // the wrong class.
    c.release();
    return std::unique_ptr<TCsRoot>(root);
}

std::unique_ptr<TCsRoot> FullRoot()
{
    auto root = std::make_unique<TCsRoot>();
    root->SetName(QStringLiteral("Volledig"));
    root->SetTag(-3);
    // Too large for 16 bits, as the next number is for 32, so the wider integer forms are used.
    root->FGetal = 70000;
    root->FGroot = -5000000000;
    root->FReeel = 0.1;
    root->FBedrag = Currency::FromRaw(-123456789);
    // Longer than 255 characters and with letters outside the 8-bit code page, so the short string
    // form cannot hold it.
    root->FTekst = QStringLiteral("Łódź € ") + QString(300, QLatin1Char('x'));
    root->FVlag = true;
    root->FSoort = csGroot;
    root->FSoorten = 5;
    root->FDatum = 45123.75;
    root->FFont.FName = QStringLiteral("Arial");
    root->FFont.FStyle = 2;
    root->FData = QByteArray(1000, '\x7F');
    // The first item carries a nested collection and the second, added below, keeps its defaults,
    // so both a deep and an empty item go through the stream.
    TCsItem* item = root->FItems.Add();
    item->FNummer = 1;
    item->FNaam = QStringLiteral("één");
    auto* sub = static_cast<TCsItem*>(item->Sub()->Add());
    sub->FNaam = QStringLiteral("diep");
    root->FItems.Add();
    // Owned by the root, which frees it.
    auto* child = new TCsChild(root.get());
    child->SetName(QStringLiteral("Kind"));
    child->FX = 12;
    return root;
}

TEST_F(ComponentStream, RoundTripKeepsEveryValue)
{
    const auto root = FullRoot();
    const QByteArray bytes = Componentstream::ObjectToBytes(*root);
    const auto read = ReadRoot(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), QStringLiteral("Volledig"));
    EXPECT_EQ(read->Tag(), -3);
    EXPECT_EQ(read->FGetal, 70000);
    EXPECT_EQ(read->FGroot, -5000000000);
    // Compared without a tolerance: the stream must keep every bit of the double.
    EXPECT_EQ(read->FReeel, 0.1);
    EXPECT_EQ(read->FBedrag.Raw(), -123456789);
    EXPECT_EQ(read->FTekst, root->FTekst);
    EXPECT_TRUE(read->FVlag);
    EXPECT_EQ(read->FSoort, csGroot);
    EXPECT_EQ(read->FSoorten, 5u);
    EXPECT_EQ(read->FDatum, 45123.75);
    EXPECT_EQ(read->FFont.FName, QStringLiteral("Arial"));
    EXPECT_EQ(read->FFont.FStyle, 2u);
    EXPECT_EQ(read->FData, root->FData);
    ASSERT_EQ(read->FItems.Count(), 2);
    EXPECT_EQ(read->FItems.Items(0)->FNaam, QStringLiteral("één"));
    ASSERT_EQ(read->FItems.Items(0)->Sub()->Count(), 1);
    // Sub is declared as a plain collection but created for TCsItem, which is what makes this cast
    // valid.
    EXPECT_EQ(static_cast<TCsItem*>(read->FItems.Items(0)->Sub()->Items(0))->FNaam, QStringLiteral("diep"));
    ASSERT_EQ(read->ComponentCount(), 1);
    auto* child = dynamic_cast<TCsChild*>(read->Components(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), QStringLiteral("Kind"));
    EXPECT_EQ(child->FX, 12);
    // Each component is told once, after the whole stream was read, and was
    // marked as loading while its properties were set.
    EXPECT_EQ(read->FLoadedCalls, 1);
    EXPECT_EQ(child->FLoadedCalls, 1);
    EXPECT_TRUE(read->FLoadingSeen);
    EXPECT_FALSE(read->IsLoading());
    // And what we read writes the same bytes again.
    EXPECT_EQ(Componentstream::ObjectToBytes(*read), bytes);
}

TEST_F(ComponentStream, WritesTheLayoutOfThePlatform)
{
    TCsRoot root;
    root.SetName(QStringLiteral("R"));
    // One below the range of a signed byte, so it must take the 16-bit form; the font size 8 still
    // fits in one byte.
    root.FGetal = -129;
    root.FTekst = QStringLiteral("é");
    root.FFont.FSize = 8;
    root.FItems.Add()->FNummer = 300;
    // Properties come in the order of the QUMO block, and those at their default are absent. A
    // nested object has no block of its own but a dotted name. Each item opens with vaList and
    // ends with a zero, and vaNull ends the collection. The é is the single byte E9.
    const QByteArray expected = Bytes()
                                    .root()
                                    .str("Getal").u8(vaInt16).le(quint64(-129), 2)
                                    .str("Tekst").u8(vaString).str("\xE9")
                                    .str("Font.Size").u8(vaInt8).u8(8)
                                    .str("Items").u8(vaCollection)
                                    .u8(vaList).str("Nummer").u8(vaInt16).le(300, 2).u8(0)
                                    .u8(vaNull)
                                    .u8(0)  // end of properties
                                    .u8(0)  // end of children
                                    .b;
    // Compared as spaced hexadecimal, so that a failure shows which byte differs.
    EXPECT_EQ(Componentstream::ObjectToBytes(root).toHex(' '), expected.toHex(' '));
}

TEST_F(ComponentStream, ChoosesTheSmallestIntegerAndTheStringForm)
{
    struct IntCase
    {
        qint64 value;
        quint8 type;
        int size;
    };
    // Both sides of each boundary: 127 and 128, 32767 and 32768, 2147483647 and 2147483648, with
    // the negative counterparts. Zero is not in the list because it is the default of Groot and
    // would not be written.
    const IntCase ints[] = {
        {1, vaInt8, 1},          {-128, vaInt8, 1},           {127, vaInt8, 1},
        {128, vaInt16, 2},       {-129, vaInt16, 2},          {32767, vaInt16, 2},
        {32768, vaInt32, 4},     {-32769, vaInt32, 4},        {2147483647, vaInt32, 4},
        {-2147483648LL, vaInt32, 4}, {2147483648LL, vaInt64, 8}, {std::numeric_limits<qint64>::min(), vaInt64, 8},
    };
    for (const IntCase& c : ints) {
        TCsRoot root;
        root.FGroot = c.value;
        const QByteArray bytes = Componentstream::ObjectToBytes(root);
        const QByteArray expected = Bytes().str("Groot").u8(c.type).le(quint64(c.value), c.size).b;
        // Searches for name, type and value together, so that a chance match of the number alone
        // elsewhere does not count.
        EXPECT_TRUE(bytes.contains(expected)) << c.value;
        EXPECT_EQ(ReadRoot(bytes)->FGroot, c.value);
    }

    struct TextCase
    {
        QString text;
        QByteArray encoded; // type byte, length, bytes
    };
    const QString long256(256, QLatin1Char('a'));
    // Texts within the 8-bit code page use the short form up to 255 bytes and the long form from
    // 256. One character outside it selects UTF-8, however short the text. The length counts
    // bytes: aŁ is 1 + 2 = 3, and the emoji is 4.
    const TextCase texts[] = {
        {QStringLiteral("abc"), Bytes().u8(vaString).str("abc").b},
        {QStringLiteral("€ñ"), Bytes().u8(vaString).str("\x80\xF1").b},
        {QString(255, QLatin1Char('a')), Bytes().u8(vaString).str(QByteArray(255, 'a')).b},
        {long256, Bytes().u8(vaLString).le(256, 4).raw(QByteArray(256, 'a')).b},
        {QStringLiteral("aŁ"), Bytes().u8(vaUTF8String).le(3, 4).raw("a\xC5\x81").b},
        {QStringLiteral("😀"), Bytes().u8(vaUTF8String).le(4, 4).raw("\xF0\x9F\x98\x80").b},
    };
    for (const TextCase& c : texts) {
        TCsRoot root;
        root.FTekst = c.text;
        const QByteArray bytes = Componentstream::ObjectToBytes(root);
        EXPECT_TRUE(bytes.contains(Bytes().str("Tekst").raw(c.encoded).b)) << c.text.left(10).toStdString();
        EXPECT_EQ(ReadRoot(bytes)->FTekst, c.text);
    }
    // An empty text, a zero float and an ordinal at its default stay out.
    const QByteArray empty = Componentstream::ObjectToBytes(TCsRoot());
    // The collection is written even when empty, as its name, vaCollection and vaNull. The missing
    // component name is a single zero length byte.
    EXPECT_EQ(empty, Bytes().sig().str("TCsRoot").str("").str("Items").u8(vaCollection).u8(vaNull).u8(0).u8(0).b);
}

TEST_F(ComponentStream, ReadsEveryFormTheValueMayTake)
{
    struct FormCase
    {
        const char* what;
        QByteArray property; // name and value
        std::function<bool(const TCsRoot&)> check;
    };
    // The wide string gives its length in characters, so 2 is followed by four bytes. A single
    // keeps less precision than a double, so the expected value is 0.1f widened and not 0.1.
    // Currency counts ten-thousandths: raw -25000 is -2.5, and 0.1 read from an extended becomes
    // 1000.
    const FormCase cases[] = {
        {"wide string", Bytes().str("Tekst").u8(vaWString).le(2, 4).le(0x141, 2).le('x', 2).b,
         [](const TCsRoot& r) { return r.FTekst == QStringLiteral("Łx"); }},
        {"long string", Bytes().str("Tekst").u8(vaLString).le(3, 4).raw("\xE9t\xE9").b,
         [](const TCsRoot& r) { return r.FTekst == QStringLiteral("été"); }},
        {"double", Bytes().str("Reeel").u8(vaDouble).le(std::bit_cast<quint64>(2.5), 8).b,
         [](const TCsRoot& r) { return r.FReeel == 2.5; }},
        {"single", Bytes().str("Reeel").u8(vaSingle).le(std::bit_cast<quint32>(0.1f), 4).b,
         [](const TCsRoot& r) { return r.FReeel == double(0.1f); }},
        {"integer as float", Bytes().str("Reeel").u8(vaInt16).le(1000, 2).b,
         [](const TCsRoot& r) { return r.FReeel == 1000.0; }},
        {"date", Bytes().str("Datum").u8(vaDate).le(std::bit_cast<quint64>(36526.5), 8).b,
         [](const TCsRoot& r) { return r.FDatum == 36526.5; }},
        {"currency", Bytes().str("Bedrag").u8(vaCurrency).le(quint64(-25000), 8).b,
         [](const TCsRoot& r) { return r.FBedrag.Raw() == -25000; }},
        {"currency from extended", Bytes().str("Bedrag").u8(vaExtended).raw(Componentstream::DoubleToExtended(0.1)).b,
         [](const TCsRoot& r) { return r.FBedrag.Raw() == 1000; }},
        {"int64 that fits an integer", Bytes().str("Getal").u8(vaInt64).le(quint64(-5), 8).b,
         [](const TCsRoot& r) { return r.FGetal == -5; }},
        {"Boolean as identifier", Bytes().str("Vlag").u8(vaIdent).str("TRUE").b,
         [](const TCsRoot& r) { return r.FVlag; }},
        {"enumeration in other case", Bytes().str("Soort").u8(vaIdent).str("CSKLEIN").b,
         [](const TCsRoot& r) { return r.FSoort == csKlein; }},
        {"property name in other case", Bytes().str("font.NAME").u8(vaString).str("Tahoma").b,
         [](const TCsRoot& r) { return r.FFont.FName == QStringLiteral("Tahoma"); }},
        {"item with its order", Bytes().str("Items").u8(vaCollection).u8(vaInt8).u8(0).u8(vaList).str("Nummer")
                                    .u8(vaInt8).u8(4).u8(0).u8(vaNull).b,
         [](const TCsRoot& r) { return r.FItems.Count() == 1 && r.FItems.Items(0)->FNummer == 4; }},
        {"empty component reference for an object", Bytes().str("Font").u8(vaNil).b,
         [](const TCsRoot& r) { return r.FFont.FName.isEmpty(); }},
    };
    for (const FormCase& c : cases) {
        // The root header goes before each fragment, and the two zeros after it end the properties
        // and the children.
        const QByteArray bytes = Bytes().root().raw(c.property).u8(0).u8(0).b;
        // An exception is reported with the label of its row, and the loop goes on with the other
        // forms.
        try {
            const auto root = ReadRoot(bytes);
            ASSERT_TRUE(root) << c.what;
            EXPECT_TRUE(c.check(*root)) << c.what;
        } catch (const Exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
}

TEST_F(ComponentStream, ReadsIntoAnExistingRootAndItsComponents)
{
    TCsRoot root;
    root.FTekst = QStringLiteral("blijft");
    // The stream has no Items, so this item must still be there afterwards; only a collection that
    // is read replaces its contents.
    root.FItems.Add();
    auto* existing = new TCsChild(&root);
    // The stream calls it kind. The reader has to find this component without regard to case and
    // fill it, instead of creating a second one.
    existing->SetName(QStringLiteral("Kind"));
    const QByteArray bytes = Bytes()
                                 .sig().str("TAnderRoot").str("Nieuw") // the class name of the root is not checked
                                 .str("Getal").u8(vaInt8).u8(5)
                                 .u8(0)
                                 .str("TCsChild").str("kind").str("X").u8(vaInt8).u8(7).u8(0).u8(0)
                                 .u8(0xF2).u8(vaInt8).u8(1) // flags with a child position
                                 .str("TCsChild").str("Tweede").u8(0).u8(0)
                                 .u8(0)
                                 .b;
    QBuffer buffer;
    // Extra bytes after the component: reading must stop exactly at its end, so that what follows
    // in the same device can still be read.
    buffer.setData(bytes + QByteArray("REST"));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(Componentstream::ReadComponent(buffer, &root), &root);
    EXPECT_EQ(buffer.read(4), QByteArray("REST"));
    EXPECT_EQ(root.Name(), QStringLiteral("Nieuw"));
    EXPECT_EQ(root.FGetal, 5);
    EXPECT_EQ(root.FTekst, QStringLiteral("blijft")); // not in the stream: kept
    EXPECT_EQ(root.FItems.Count(), 1);
    ASSERT_EQ(root.ComponentCount(), 2);
    EXPECT_EQ(root.Components(0), existing);
    EXPECT_EQ(existing->FX, 7);
    // A component that existed before the read is also told once that it was loaded.
    EXPECT_EQ(existing->FLoadedCalls, 1);
    EXPECT_EQ(root.Components(1)->Name(), QStringLiteral("Tweede"));
}

TEST_F(ComponentStream, UnknownPropertyFailsUnlessSkipped)
{
    // The unknown values are nested on purpose: a list within a list, a set ended by an empty
    // name, and a collection with binary data in its item. Font.Oud has a known object but an
    // unknown last part. Skipping must consume each value exactly, or Getal after them would be
    // misread.
    const QByteArray bytes = Bytes()
                                 .root()
                                 .str("Oud").u8(vaList).u8(vaInt8).u8(1).u8(vaList).u8(vaString).str("x").u8(0).u8(0)
                                 .str("Font.Oud").u8(vaSet).str("a").str("b").u8(0)
                                 .str("Verdwenen").u8(vaCollection).u8(vaList).str("P").u8(vaBinary).le(2, 4).raw("zz")
                                 .u8(0).u8(vaNull)
                                 .str("Getal").u8(vaInt8).u8(9)
                                 .u8(0).u8(0)
                                 .b;
    try {
        ReadRoot(bytes);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        // The first unknown property ends the reading, and the message gives its path starting
        // with the name of the root.
        EXPECT_EQ(e.Message(), QStringLiteral("Fout bij het lezen van R.Oud: eigenschap bestaat niet"));
    }
    TReaderOptions skip;
    skip.SkipUnknownProperties = true;
    const auto root = ReadRoot(bytes, skip);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->FGetal, 9);
}

TEST_F(ComponentStream, UnknownClassRaisesClassNotFound)
{
    EXPECT_THROW(Componentstream::BytesToObject(Bytes().sig().str("TNergens").str("X").u8(0).u8(0).b),
                 EClassNotFound);
    // The zero after the header ends the properties of the root. The next two end those of the
    // child and its children, and the last one the children of the root.
    const QByteArray child = Bytes().root().u8(0).str("TNergens").str("K").u8(0).u8(0).u8(0).b;
    try {
        TCsRoot root;
        // The root already exists here, so the class that cannot be found is the one of the child.
        Componentstream::BytesToObject(child, &root);
        FAIL();
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Klasse TNergens niet gevonden"));
    }
}

// Through the text form and back: an 8-bit text keeps its bytes (the euro
// sign is byte $80, #128 in the text, and reads back as the euro sign), a
// float that is not finite stays so.
TEST_F(ComponentStream, TheTextFormKeepsEightBitTextsAndNonFiniteFloats)
{
    // Both infinities and NaN, none of which can be written as ordinary decimal digits.
    for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        TCsRoot root;
        root.SetName(QStringLiteral("Tekst"));
        root.FTekst = QStringLiteral("€ 5 \u201Ccitaat\u201D \u0153uvre é");
        root.FReeel = value;
        const QByteArray text = Componenttext::ObjectBinaryToText(Componentstream::ObjectToBytes(root));
        // The curly quotes are bytes 147 and 148 in the code page, so they appear as numbers, like
        // the euro sign, between the quoted plain parts.
        EXPECT_TRUE(text.contains("#128' 5 '#147'citaat'#148")) << text.toStdString();
        const std::unique_ptr<TCsRoot> back = ReadRoot(Componenttext::ObjectTextToBinary(text));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->FTekst, root.FTekst);
        // NaN is not equal to itself, so first both sides must agree on being NaN, and only other
        // values are compared directly.
        EXPECT_EQ(std::isnan(back->FReeel), std::isnan(value));
        if (!std::isnan(value)) {
            EXPECT_EQ(back->FReeel, value);
        }
    }
}

TEST_F(ComponentStream, RefusesBadValues)
{
    // Each row has a well-formed header and one wrong value. The type alone is not what fails for
    // the integer: a vaInt64 of -5 is accepted for Getal in an earlier test, but 2^40 does not fit
    // in 32 bits.
    const QByteArray cases[] = {
        Bytes().str("Soort").u8(vaIdent).str("csReuze").b,              // not a name of the enumeration
        Bytes().str("Soorten").u8(vaSet).str("csKlein").str("x").u8(0).b, // not a name of the set
        Bytes().str("Getal").u8(vaInt64).le(quint64(1) << 40, 8).b,     // beyond an integer
        Bytes().str("Getal").u8(vaString).str("5").b,                   // a string for an integer
        Bytes().str("Vlag").u8(vaIdent).str("Ja").b,
        Bytes().str("Bedrag").u8(vaExtended).raw(Componentstream::DoubleToExtended(1e30)).b,
        Bytes().str("Items").u8(vaCollection).u8(vaString).u8(0).b,    // an item without vaList
        Bytes().str("Font").u8(vaInt8).u8(1).b,                         // a value for a nested object
        Bytes().str("Getal.X").u8(vaInt8).u8(1).b,                      // a path through a non-object
        Bytes().str("Tekst").u8(99).b,                                  // no such value type
    };
    for (const QByteArray& prop : cases) {
        const QByteArray bytes = Bytes().root().raw(prop).u8(0).u8(0).b;
        // All rows must give the read error, also the currency overflow, for which
        // ExtendedToCurrency on its own raises EConvertError.
        EXPECT_THROW(ReadRoot(bytes), EReadError) << prop.toHex(' ').toStdString();
    }
    // The length is passed explicitly because the data contains zero bytes, at which the literal
    // would otherwise be cut off.
    EXPECT_THROW(ReadRoot(QByteArray("TPF1\x07TCsRoot\0\0\0", 14)), EReadError);
}

TEST_F(ComponentStream, EveryTruncationIsAClearErrorAndHugeLengthsAllocateNothing)
{
    const QByteArray full = Componentstream::ObjectToBytes(*FullRoot());
    // Cuts the stream after every byte, from empty to one byte short. The full length is left out,
    // as that is a valid stream.
    for (qsizetype n = 0; n < full.size(); ++n) {
        TCsRoot root;
        EXPECT_THROW(Componentstream::BytesToObject(full.left(n), &root), EReadError) << "prefix " << n;
        // The loading state must be cleared when reading fails as well; the root belongs to the
        // test and remains in use after the exception.
        EXPECT_FALSE(root.IsLoading());
    }
    // Lengths far beyond the data.
    const QByteArray huge[] = {
        Bytes().str("Tekst").u8(vaLString).le(0x7FFFFFFF, 4).raw("abc").b,
        Bytes().str("Tekst").u8(vaUTF8String).le(0xFFFFFFFF, 4).b,
        Bytes().str("Tekst").u8(vaWString).le(0x40000000, 4).raw("ab").b,
        Bytes().str("Data").u8(vaBinary).le(0x7FFFFFF0, 4).b,
    };
    // The stated lengths must be checked against the bytes that are left before memory is
    // reserved. For the wide string 0x40000000 characters are 0x80000000 bytes, which no longer
    // fits in a signed 32-bit count.
    for (const QByteArray& prop : huge) {
        // The names are known properties, so the error must come with and without skipping.
        for (bool skip : {false, true}) {
            TReaderOptions options;
            options.SkipUnknownProperties = skip;
            EXPECT_THROW(ReadRoot(Bytes().root().raw(prop).u8(0).u8(0).b, options), EReadError);
        }
    }
}

TEST_F(ComponentStream, DeepNestingIsRefusedNotRecursed)
{
    // Collections inside collection items, far deeper than any real stream.
    Bytes deep;
    deep.root().str("Items").u8(vaCollection);
    // Each round opens an item and another collection inside it and closes neither. A reader
    // without a limit would go 5000 levels down before it ran out of data.
    for (int i = 0; i < 5000; ++i)
        deep.u8(vaList).str("Sub").u8(vaCollection);
    EXPECT_THROW(ReadRoot(deep.b), EReadError);

    // Lists inside a property that is skipped.
    Bytes lists;
    lists.root().str("Onbekend");
    // One byte is enough for a level here, so a stream of about 100 kB asks for 100000 levels. The
    // skipping code needs its own limit on depth, as it does not build any objects.
    for (int i = 0; i < 100000; ++i)
        lists.u8(vaList);
    TReaderOptions skip;
    skip.SkipUnknownProperties = true;
    EXPECT_THROW(ReadRoot(lists.b, skip), EReadError);

    // Components inside components.
    Bytes children;
    children.root().u8(0);
    // Class name, empty name and the end of the properties; the next child then starts where the
    // list of children begins.
    for (int i = 0; i < 5000; ++i)
        children.str("TCsChild").str("").u8(0);
    EXPECT_THROW(ReadRoot(children.b), EReadError);
}

TEST(ExtendedFloat, ConvertsDoublesExactlyAndBackWithRounding)
{
    struct Case
    {
        double value;
        const char* hex; // mantissa little-endian, then sign and exponent
    };
    // The bytes are in reverse order: 1.5 has mantissa C000000000000000, with its leading 1
    // stored, and exponent 3FFF. For -2 the sign bit is added to 4000, giving C000. The smallest
    // double, 2^-1074, has exponent 16383 - 1074 = 15309, or 3BCD, so it is an ordinary normalised
    // number in this format.
    const Case cases[] = {
        {0.0, "00000000000000000000"},
        {1.5, "00000000000000c0ff3f"},
        {-2.0, "000000000000008000c0"},
        {std::numeric_limits<double>::denorm_min(), "0000000000000080cd3b"},
        {std::numeric_limits<double>::infinity(), "0000000000000080ff7f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Componentstream::DoubleToExtended(c.value).toHex(), QByteArray(c.hex)) << c.value;
        EXPECT_EQ(Componentstream::ExtendedToDouble(QByteArray::fromHex(c.hex)), c.value);
    }
    // Includes a subnormal, the smallest normal and the largest double. The mantissa of the
    // extended has 64 bits against 53 in a double, so none of these may change.
    for (double d : {0.1, -1e300, 1e-310, 2.2250738585072014e-308, 1.7976931348623157e308, 1.0 / 3})
        EXPECT_EQ(Componentstream::ExtendedToDouble(Componentstream::DoubleToExtended(d)), d);
    EXPECT_TRUE(std::isnan(Componentstream::ExtendedToDouble(QByteArray::fromHex("00000000000000c0ff7f"))));

    // 1 + 2^-53 exactly half-way between two doubles: ties to even (1.0);
    // one unit of the extended more rounds up.
    EXPECT_EQ(Componentstream::ExtendedToDouble(QByteArray::fromHex("0004000000000080ff3f")), 1.0);
    // Going to a double drops the low 11 bits of the mantissa, of which hexadecimal 400 is exactly
    // half. Here they are 401, just over half, so the last bit of the double goes up by one, which
    // is 2^-52.
    EXPECT_EQ(Componentstream::ExtendedToDouble(QByteArray::fromHex("0104000000000080ff3f")),
              1.0 + std::ldexp(1.0, -52));
    // Beyond the double range.
    EXPECT_TRUE(std::isinf(Componentstream::ExtendedToDouble(QByteArray::fromHex("00000000000000800060"))));
    // Exponent 2000 means 2^(8192 - 16383) = 2^-8191, far below the smallest double, so the result
    // is zero and not an error.
    EXPECT_EQ(Componentstream::ExtendedToDouble(QByteArray::fromHex("00000000000000800020")), 0.0);
}

TEST(ExtendedFloat, CurrencyGoesThereAndBackUnchanged)
{
    EXPECT_EQ(Componentstream::CurrencyToExtended(Currency::FromRaw(15000)), Componentstream::DoubleToExtended(1.5));
    qint64 raw = 1;
    for (int i = 0; i < 200; ++i) {
        // Four neighbours per round, of both signs. In the first round these are 1, -1, 2 and -6.
        for (qint64 v : {raw, -raw, raw + 1, raw - 7}) {
            const Currency c = Currency::FromRaw(v);
            EXPECT_EQ(Componentstream::ExtendedToCurrency(Componentstream::CurrencyToExtended(c)).Raw(), v) << v;
        }
        raw = raw * 3 + (raw % 7);
        // Brings the number back to a small one before it can overflow. At most a quarter of the
        // range remains, so three times that plus 6 still fits, and adding 11 keeps it from
        // becoming zero.
        if (raw > std::numeric_limits<qint64>::max() / 4)
            raw = raw % 1000003 + 11;
    }
    // The ends of the range need the full 64-bit mantissa. The division by 10000 is rounded, and
    // rounding back to a whole number of ten-thousandths must restore the last digit.
    for (qint64 v : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
        EXPECT_EQ(Componentstream::ExtendedToCurrency(Componentstream::CurrencyToExtended(Currency::FromRaw(v))).Raw(), v);
    // The largest currency is about 922337203685477.58, so 1e15 is out of range and must raise an
    // error instead of wrapping around.
    EXPECT_THROW(Componentstream::ExtendedToCurrency(Componentstream::DoubleToExtended(1e15)), EConvertError);
    EXPECT_THROW(Componentstream::ExtendedToCurrency(Componentstream::DoubleToExtended(
                     std::numeric_limits<double>::quiet_NaN())),
                 EConvertError);
}

} // namespace
