// The scrambling of older databases' client secrets: known vectors worked
// out by hand, the round trip, the key repeating over a longer text, and
// the refusal of a damaged text.

#include "Xorencoding.h"

#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

namespace {

TEST(Xorencoding, KnownVectorsAndRoundTrip)
{
    struct Case
    {
        QByteArray Key;
        QByteArray Source;
        const char* Encoded;
    };
    // 'a' ^ 'K' = 0x61 ^ 0x4b = 0x2a; the key repeats: "abc" ^ "KE" = 2a 27 28.
    for (const Case& c : {Case{"K", "a", "2a"}, Case{"KE", "abc", "2a2728"}, Case{"", "AZ", "415a"},
                          Case{"abcd", "", ""}, Case{"abcd", "abcd", "00000000"},
                          Case{"\xff", QByteArray("\x00\x7f", 2), "ff80"}}) {
        const QString encoded = Xorencoding::XorEncode(c.Key, c.Source);
        EXPECT_EQ(encoded, QString::fromLatin1(c.Encoded)) << c.Source.toHex().constData();
        EXPECT_EQ(encoded.size(), 2 * c.Source.size());
        EXPECT_EQ(Xorencoding::XorDecode(c.Key, encoded), c.Source);
    }
    // Upper-case digits read as well.
    EXPECT_EQ(Xorencoding::XorDecode("KE", QStringLiteral("2A2728")), QByteArray("abc"));
}

TEST(Xorencoding, ADamagedTextIsRefused)
{
    for (const char* text : {"2a2", "zz", "2a 7"}) {
        try {
            Xorencoding::XorDecode("K", QString::fromLatin1(text));
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige gecodeerde tekst"));
        }
    }
}

} // namespace
