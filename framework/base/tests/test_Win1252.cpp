/*
 * Checks the Windows-1252 conversion in both directions: all 256 bytes there and back, the
 * irregular range 0x80-0x9F against a written-out table, and every single UTF-16 unit from the
 * text side. Together they pin down that decoding loses nothing and that encoding replaces what
 * has no byte by a question mark, which CanEncode reports beforehand.
 */
#include "rtl/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Win1252::Decode(all);
    // Stops the test on a wrong size, because the loop below indexes text up to 255.
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(Win1252::CanEncode(text));
    EXPECT_EQ(Win1252::Encode(text), all);

    // Outside 0x80-0x9F a byte is the same-numbered character.
    for (int b = 0; b < 256; ++b) {
        if (b < 0x80 || b >= 0xA0) {
            EXPECT_EQ(text.at(b).unicode(), b) << b;
        }
    }
}

TEST(Win1252, TheEightiesAndNineties)
{
    struct Case
    {
        unsigned char Byte;
        char16_t Char;
    };
    const Case cases[] = {
        {0x80, 0x20AC}, // euro sign
        {0x81, 0x0081}, // undefined: its own control character
        {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},
        {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013},
        {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
        {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.Byte));
        // The cast makes a failure print the byte as a number rather than as a raw character.
        EXPECT_EQ(Win1252::Decode(byte), QString(QChar(c.Char))) << int(c.Byte);
        EXPECT_EQ(Win1252::Encode(QString(QChar(c.Char))), byte) << int(c.Byte);
    }
}

TEST(Win1252, CharactersWithoutAByteBecomeOneQuestionMarkEach)
{
    // A whole-plane sweep: every character either encodes to a byte that
    // decodes back to it, or is replaced and reported as not encodable.
    int encodable = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        // The sweep includes lone surrogates, which must also give exactly one byte.
        const QString one(QChar(static_cast<char16_t>(u)));
        const QByteArray bytes = Win1252::Encode(one);
        ASSERT_EQ(bytes.size(), 1) << u;
        if (Win1252::CanEncode(one)) {
            ++encodable;
            EXPECT_EQ(Win1252::Decode(bytes), one) << u;
        } else {
            EXPECT_EQ(bytes, QByteArray("?")) << u;
        }
    }
    // 128 ASCII characters, 96 from 0xA0 up, and 32 for 0x80-0x9F, of which five are control
    // characters.
    EXPECT_EQ(encodable, 256);

    EXPECT_EQ(Win1252::Encode(QStringLiteral("a\u0080b")), QByteArray("a?b")); // C1 control, not one of the five
    // The emoji is two UTF-16 units but one character, so one question mark is expected, not two.
    EXPECT_EQ(Win1252::Encode(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_FALSE(Win1252::CanEncode(QStringLiteral("x\U0001F600y")));
    // The literal is split because a hex escape takes in all hex digits that follow, and would
    // swallow the 5.
    EXPECT_EQ(Win1252::Encode(QStringLiteral("café €5")), QByteArray("caf\xE9 \x80" "5"));
    EXPECT_EQ(Win1252::Decode(QByteArray()), QString());
}
