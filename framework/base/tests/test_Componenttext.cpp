#include "classes/Classes.h"
#include "classes/Componenttext.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Componenttext;

namespace {

QByteArray Bin(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// "TPF0", class TX, object X, one property A with the given value bytes.
QByteArray WithValue(const QByteArray& value)
{
    return Bin("545046300254580158") + Bin("0141") + value + Bin("0000");
}

QByteArray TextOf(const QByteArray& value)
{
    return "object X: TX\n  A = " + value + "\nend\n";
}

} // namespace

// Value forms that Free Pascal cannot convert but the platform writes:
// single, currency and date with their suffixes, the 8-byte double, UTF-8
// texts. Each must come back to the same bytes.
TEST(Componenttext, PlatformValueFormsRoundTrip)
{
    struct Case
    {
        const char* value;
        QByteArray text;
    };
    const Case cases[] = {
        {"0F0000C03F", "1.5s"},
        {"0F0000C0BF", "-1.5s"},
        {"10 40E2010000000000", "123456c"},
        {"10 FFFFFFFFFFFFFF7F", "9223372036854775807c"},
        {"10 0000000000000080", "-9223372036854775808c"},
        {"11 0000000080F9E540", "45004d"},
        {"11 0000000000000000", "0d"},
        {"14 03000000 C3A978", "#233'x'"},
        {"14 04000000 F09F9880", "#55357#56832"},
    };
    for (const Case& c : cases) {
        const QByteArray binary = WithValue(Bin(c.value));
        EXPECT_EQ(ObjectBinaryToText(binary), TextOf(c.text)) << c.value;
        if (QByteArray(c.value).startsWith("14"))
            continue; // UTF-8 texts come back in the UTF-16 form
        EXPECT_EQ(ObjectTextToBinary(TextOf(c.text)).toHex(), binary.toHex()) << c.value;
    }
    // vaDouble is written as the 10-byte form is, and read back as that.
    EXPECT_EQ(ObjectBinaryToText(WithValue(Bin("15000000000000F83F"))),
              TextOf(" 1.50000000000000000000E+0000"));
    // A fraction with the currency suffix is rounded to the nearest unit.
    EXPECT_EQ(ObjectTextToBinary(TextOf("2.5c")).toHex(), WithValue(Bin("100200000000000000")).toHex());
}

// Texts over 64 characters: a new line one level deeper, pieces of 64
// characters (a #code counts as one) joined with " +".
TEST(Componenttext, LongTextsAreSplit)
{
    const QByteArray a64(64, 'a');
    const QByteArray binary = WithValue(QByteArray("\x06") + char(65) + a64 + '\r');
    EXPECT_EQ(ObjectBinaryToText(binary), "object X: TX\n  A = \n    '" + a64 + "' +\n    #13\nend\n");
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);

    // Exactly 64 characters stay on the line; inside a list the pieces go one
    // level deeper than the item.
    const QByteArray list = Bin("01 06 40") + a64 + Bin("06 41") + QByteArray(64, 'b') + "'" + Bin("00");
    EXPECT_EQ(ObjectBinaryToText(WithValue(list)), "object X: TX\n  A = (\n    '" + a64 + "'\n    \n      '" +
                                                       QByteArray(64, 'b') + "' +\n      ''''\n  )\nend\n");
}

// An 8-bit text keeps its bytes: byte $80 is #128 (as the platform writes
// it), and the text reads back to the same characters.
TEST(Componenttext, EightBitBytesAndLiteralCharacters)
{
    EXPECT_EQ(ObjectBinaryToText(WithValue(Bin("060380E9FF"))), TextOf("#128#233#255"));
    EXPECT_EQ(ObjectBinaryToText(WithValue(Bin("0C03000000809D81"))), TextOf("#128#157#129"));
    EXPECT_EQ(ObjectStringToBinary(ObjectBinaryToString(WithValue(Bin("060380E9FF")))).toHex(),
              WithValue(Bin("1203000000800" "0E900FF00")).toHex());
    // From bytes a literal non-ASCII byte is an 8-bit character; from a
    // QString it is the Unicode character and needs the UTF-16 form.
    EXPECT_EQ(ObjectTextToBinary(QByteArray("object X: TX A = 'caf\xE9' end")).toHex(),
              WithValue(Bin("0604636166E9")).toHex());
    EXPECT_EQ(ObjectStringToBinary(QStringLiteral("object X: TX A = 'caf\u00e9\u20ac' end")).toHex(),
              WithValue(Bin("1205000000630061006600E900AC20")).toHex());
    EXPECT_EQ(ObjectBinaryToString(WithValue(Bin("1201000000AC20"))), QStringLiteral("object X: TX\n  A = #8364\nend\n"));
}

// A float that is not finite is written "+Inf", "-Inf" or "Nan" and reads
// back as that float, in the text and in the component it is read into.
TEST(Componenttext, NonFiniteFloatsReadBack)
{
    struct TCase
    {
        const char* Binary; // the 10-byte float after its type byte
        const char* Text;
    };
    const TCase cases[] = {
        {"0000000000000080FF7F", "+Inf"},
        {"0000000000000080FFFF", "-Inf"},
        {"00000000000000C0FF7F", "Nan"},
    };
    for (const TCase& c : cases) {
        const QByteArray binary = WithValue(Bin("05") + Bin(c.Binary));
        const QByteArray text = ObjectBinaryToText(binary);
        EXPECT_EQ(text, TextOf(QByteArray(c.Text).rightJustified(29, ' '))) << c.Text;
        EXPECT_EQ(ObjectTextToBinary(text).toHex(), binary.toHex()) << c.Text;
        EXPECT_EQ(ObjectTextToBinary(TextOf(c.Text)).toHex(), binary.toHex()) << c.Text;
    }
    // Any other signed name is no value; "nan" is the float in any case.
    EXPECT_THROW(ObjectTextToBinary(TextOf("+Infinity")), EParserError);
    EXPECT_THROW(ObjectTextToBinary(TextOf("-Abc")), EParserError);
    EXPECT_THROW(ObjectTextToBinary(TextOf("+ Inf")), EParserError);
    EXPECT_EQ(ObjectTextToBinary(TextOf("nan")).toHex(), WithValue(Bin("0500000000000000C0FF7F")).toHex());
}

TEST(Componenttext, ItemOrdersAndPositionsReadWithOrWithoutBlank)
{
    const QByteArray expected = Bin("54504630F2020502545801580142 0E 0203 01 00 00 0000");
    EXPECT_EQ(ObjectTextToBinary("object X: TX [5]\n  B = <item [3] end>\nend\n").toHex(), expected.toHex());
    EXPECT_EQ(ObjectTextToBinary("object X: TX[5] B = <item[3] end> end").toHex(), expected.toHex());
    const QByteArray binary = ObjectTextToBinary("object X: TX [5]\n  B = <item[3] end>\nend\n");
    EXPECT_EQ(ObjectBinaryToText(binary), "object X: TX[5]\n  B = <  \n    item[3]\n    end>\nend\n");
}

TEST(Componenttext, DevicesAreLeftJustAfterTheStream)
{
    const QByteArray binary = WithValue(Bin("0207"));
    QBuffer in;
    in.setData(binary + "tail");
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ObjectBinaryToText(in, out);
    EXPECT_EQ(out.data(), TextOf("7"));
    EXPECT_EQ(in.readAll(), QByteArray("tail"));

    // Nothing is written when the conversion fails.
    QBuffer bad;
    bad.setData(binary.left(binary.size() - 1));
    bad.open(QIODevice::ReadOnly);
    QBuffer untouched;
    untouched.open(QIODevice::WriteOnly);
    EXPECT_THROW(ObjectBinaryToText(bad, untouched), EReadError);
    EXPECT_TRUE(untouched.data().isEmpty());
}

// Corrupt and truncated binary streams: a clear EReadError, no crash, no
// allocation from a length the stream claims.
TEST(Componenttext, CorruptBinaryStreams)
{
    const char* cases[] = {
        "",
        "545046",
        "58585858025458015800",
        "545046300254",
        "54504630025458015801410600",          // string shorter than its length
        "5450463002545801580141",              // value type missing
        "545046300254580158014116",            // value type 22 unknown
        "54504630025458015801410CFFFFFFFF41",  // 4 GB string, 1 byte present
        "54504630025458015801410AFFFFFF7F00",  // 2 GB binary
        "545046300254580158014112FFFFFFFF4100", // 4 G wide characters
        "54504630025458015801410E0701",        // collection item not a list
        "54504630F2160254580158",              // child position not an integer
        "5450463002545801580141050000",        // truncated extended
        "545046300254580158014101020102",      // list without end
    };
    for (const char* hex : cases)
        EXPECT_THROW(ObjectBinaryToText(Bin(hex)), EReadError) << hex;

    // Every prefix of a valid stream fails cleanly.
    const QByteArray full = ObjectTextToBinary(
        "object X: TX\n  A = (1 'a' #8364 [x] {0102} <item B = 1.5 end> nil True)\n  object Y: TY [2]\n  end\nend\n");
    ASSERT_FALSE(ObjectBinaryToText(full).isEmpty());
    for (int n = 0; n < full.size(); ++n)
        EXPECT_THROW(ObjectBinaryToText(full.left(n)), EReadError) << n;

    // Nesting beyond any real stream is refused, not recursed into.
    QByteArray deep = Bin("5450463002545801580141") + QByteArray(100000, char(1));
    EXPECT_THROW(ObjectBinaryToText(deep), EReadError);
}

// Texts that do not parse: EParserError naming the line.
TEST(Componenttext, BadTextsNameTheLine)
{
    struct Case
    {
        QByteArray text;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"thing X: TX\nend", 1},
        {"object X: TX\n  A = +5\nend", 2},
        {"object X: TX\n  A = 'abc\nend", 2},
        {"object X: TX\n\n  A = 1.5e\nend", 3},
        {"object X: TX\n  A = {0A0}\nend", 2},
        {"object X: TX\n  A = {0G}\nend", 2},
        {"object X: TX\n  A = [a b]\nend", 2},
        {"object X: TX\n  A = (1 2\nend", 3},
        {"object X: TX\n  A = <x end>\nend", 2},
        {"object X: TX\n  A = 'x' +\nend", 3},
        {"object X: TX\n  A = 18446744073709551616\nend", 2},
        {"object X: TX\n  A = -9223372036854775809\nend", 2},
        {"object X: TX\n  A = $10000000000000000\nend", 2},
        {"object X: TX\n  A = 1e5000\nend", 2},
        {"object X: TX\n  A = #65536\nend", 2},
        {"object X: TX\r\n  A = 1\r\n  object Y: TY\r\nend", 4},
        {"object X: TX\n  A = 1\n  object Y: TY\n  end\n  B = 2\nend", 5},
        {"object X: TX [a]\nend", 1},
        {"object X: TX\n  " + QByteArray(256, 'n') + " = 1\nend", 2},
    };
    for (const Case& c : cases) {
        try {
            ObjectTextToBinary(c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const EParserError& e) {
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" on line %1").arg(c.line)))
                << c.text.toStdString() << " -> " << e.Message().toStdString();
        }
    }
    QByteArray deep = "object X: TX\n  A = " + QByteArray(100000, '(');
    EXPECT_THROW(ObjectTextToBinary(deep), EParserError);
}
