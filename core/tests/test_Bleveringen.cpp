// The delivery batch and its binary stream, including streams cut short or
// corrupted (run under the sanitizer build like the framework's stream tests).

#include "formats/Bleveringen.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace Bleveringen;

// Builds the byte image by hand instead of through the class under test, so a wrong byte order or
// width in SaveToStream shows up as a difference. Int32(7) gives 07 00 00 00 on whatever machine
// runs the test.
QByteArray Int32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray Int64(qint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 8);
}

// The length counts bytes, not characters, and no terminator follows, so the text must arrive
// already encoded: Str("VM") is 02 00 00 00 followed by the two letters.
QByteArray Str(const QByteArray& text)
{
    return Int32(qint32(text.size())) + text;
}

QByteArray Save(const TLeveringen& leveringen)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    leveringen.SaveToStream(buffer);
    return buffer.data();
}

// Takes the bytes by value because QBuffer wants a pointer to an array it may modify. The copy
// lives until the load is done, so the caller's array can be loaded again.
void Load(TLeveringen& leveringen, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    leveringen.LoadFromStream(buffer);
}

// FilledBytes spells out this same content, so a value changed here must be changed there as well.
void Fill(TLeveringen& leveringen)
{
    TLevering* levering = leveringen.Add();
    TArtikel* artikel = levering->Artikelen()->Add();
    artikel->SetJ_ID(7);
    artikel->SetAR_ID(42);
    // Currency keeps four decimals in an integer: 2.5 becomes raw 25000, and 3.25 further down
    // becomes 32500.
    artikel->SetPrijs(Currency::FromDouble(2.5));
    // The accent and the euro sign below check the text encoding: the stream holds one byte for
    // each, E9 and 80 as in Windows-1252. UTF-8 would take two and three bytes and change the
    // length prefixes too.
    artikel->SetKenmerk(QStringLiteral("Café"));
    TIdentificatie* identificatie = levering->Identificaties()->Add();
    identificatie->SetJ_ID(7);
    identificatie->SetID_ID(1001);
    identificatie->SetModified(true);
    TArtikelAantal* aantal = identificatie->ArtikelAantallen()->Add();
    aantal->SetCDD_ID(555);
    aantal->SetOudAantal(Currency(1));
    aantal->SetNieuwAantal(Currency::FromDouble(3.25));
    aantal->SetAfwVM(QStringLiteral("VM"));
    aantal->SetAfwNM(QStringLiteral("€ NM"));
    leveringen.Add(); // an empty delivery
}

// The stream of Fill, written out field by field from the layout.
QByteArray FilledBytes()
{
    // The first number is the version, the second the count of deliveries. Within a delivery each
    // list is preceded by its own count, which is why the empty delivery still takes eight bytes:
    // two zero counts.
    return Int32(1) + Int32(2)
        // delivery 1: one article, one identification
        + Int32(1) + Int32(7) + Int32(42) + Int64(25000) + Str("Caf\xe9")
        + Int32(1) + Int32(7) + Int32(1001) + QByteArray(1, '\1')
        + Int32(1) + Int32(555) + Int64(10000) + Int64(32500) + Str("VM") + Str("\x80 NM")
        // delivery 2: empty
        + Int32(0) + Int32(0);
}

} // namespace

TEST(Bleveringen, StreamLayoutAndRoundTrip)
{
    TLeveringen saved;
    Fill(saved);
    const QByteArray bytes = Save(saved);
    // Comparing with the hand-written bytes comes first. A round trip alone would also pass if
    // saving and loading shared the same mistake, such as two swapped fields.
    EXPECT_EQ(bytes, FilledBytes());

    TLeveringen loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.Count(), 2);
    // Saving the loaded batch again compares all streamed fields at once; the checks below confirm
    // that the getters return those values as well.
    EXPECT_EQ(Save(loaded), bytes);
    const TArtikel* artikel = loaded.Items(0)->Artikelen()->Items(0);
    EXPECT_EQ(artikel->AR_ID(), 42);
    EXPECT_EQ(artikel->Prijs().Raw(), 25000);
    EXPECT_EQ(artikel->Kenmerk(), QStringLiteral("Café"));
    const TIdentificatie* identificatie = loaded.Items(0)->Identificaties()->Items(0);
    EXPECT_TRUE(identificatie->Modified());
    EXPECT_EQ(identificatie->ArtikelAantallen()->Items(0)->AfwNM(), QStringLiteral("€ NM"));
    EXPECT_EQ(loaded.Items(1)->Artikelen()->Count(), 0);
}

TEST(Bleveringen, EmptyBatchIsEightBytes)
{
    TLeveringen leeg;
    EXPECT_EQ(Save(leeg), Int32(1) + Int32(0));
}

TEST(Bleveringen, LoadingAppends)
{
    TLeveringen saved;
    Fill(saved);
    const QByteArray bytes = Save(saved);
    TLeveringen loaded;
    Load(loaded, bytes);
    // Loading does not clear the batch: two loads of two deliveries give four, and the item at
    // index 2 is the first one of the second load. A caller that wants just the stream's content
    // must start from an empty batch.
    Load(loaded, bytes);
    ASSERT_EQ(loaded.Count(), 4);
    EXPECT_EQ(loaded.Items(2)->Artikelen()->Items(0)->AR_ID(), 42);
}

TEST(Bleveringen, VersionZeroIsReadAsOne)
{
    QByteArray bytes = FilledBytes();
    // Overwrites the four version bytes with four others, so the rest of the stream keeps its
    // offsets.
    bytes.replace(0, 4, Int32(0));
    TLeveringen loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.Count(), 2);
    // The version read is not remembered: a stream marked 0 is written back marked 1.
    EXPECT_EQ(Save(loaded), FilledBytes());
}

TEST(Bleveringen, NewerVersionIsRefused)
{
    QByteArray bytes = FilledBytes();
    bytes.replace(0, 4, Int32(2));
    TLeveringen loaded;
    // Caught by hand instead of with EXPECT_THROW, because the message and the batch afterwards
    // are checked too.
    try {
        Load(loaded, bytes);
        FAIL() << "accepted";
    } catch (const ELeveringen& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige gegevensstroom: 2 is geen geldig versienummer."));
    }
    EXPECT_EQ(loaded.Count(), 0);
}

TEST(Bleveringen, TruncatedAtEveryByteIsRefused)
{
    const QByteArray bytes = FilledBytes();
    // Starts at the empty stream and stops one byte short of the full length, which would be
    // valid. Each cut gets its own batch, so deliveries from one round cannot hide in the next.
    for (int length = 0; length < bytes.size(); ++length) {
        TLeveringen loaded;
        try {
            Load(loaded, bytes.left(length));
            ADD_FAILURE() << "cut at " << length << ": accepted";
        } catch (const EQumoError& e) {
            // Just the prefix is compared, since the remainder depends on which field the cut
            // falls in.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ongeldige gegevensstroom: ")))
                << "cut at " << length << ": " << e.Message().toStdString();
        }
        // The header announces two deliveries, so a cut stream may leave fewer behind but never
        // more.
        EXPECT_LE(loaded.Count(), 2);
    }
}

TEST(Bleveringen, CorruptStreamsGiveAClearError)
{
    // One delivery with one article whose Kenmerk length is replaced.
    const QByteArray articleHead = Int32(1) + Int32(1) + Int32(1) + Int32(7) + Int32(42) + Int64(25000);
    // Version, one delivery, no articles, one identification and its two numbers. It stops right
    // before the Modified byte, so each case supplies that byte and what follows.
    const QByteArray identHead = Int32(1) + Int32(1) + Int32(0) + Int32(1) + Int32(7) + Int32(1001);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // The large counts and lengths must be refused at the number itself, and the message quotes
    // it. In "huge article count", 100000 articles are announced with 40 bytes to follow; reading
    // on would end in a different error.
    const Case cases[] = {
        {"newer version", Int32(9) + Int32(0), QStringLiteral("Ongeldige gegevensstroom: 9 is geen geldig versienummer.")},
        {"negative version", Int32(-1) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: -1 is geen geldig versienummer.")},
        {"negative count", Int32(1) + Int32(-3), QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal -3")},
        {"huge count", Int32(1) + Int32(0x7FFFFFFF) + Int32(0) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal 2147483647")},
        {"huge article count", Int32(1) + Int32(1) + Int32(100000) + QByteArray(40, '\0'),
         QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal 100000")},
        {"negative string length", articleHead + Int32(-1) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte -1")},
        {"string past the end", articleHead + Int32(1000) + "abc",
         QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte 1000")},
        {"huge string", articleHead + Int32(0x7FFFFFFF) + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: ongeldige lengte 2147483647")},
        {"Modified byte 2", identHead + QByteArray(1, '\2') + Int32(0),
         QStringLiteral("Ongeldige gegevensstroom: ongeldige Booleaanse waarde 2")},
        {"huge quantity count", identHead + QByteArray(1, '\1') + Int32(50000000),
         QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal 50000000")},
    };
    for (const Case& c : cases) {
        TLeveringen loaded;
        try {
            Load(loaded, c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
    }
}

TEST(Bleveringen, DeliveriesReadBeforeAnErrorStay)
{
    QByteArray bytes = FilledBytes();
    // Bytes 4 to 7 hold the delivery count, right after the version.
    bytes.replace(4, 4, Int32(3)); // announces a third delivery that is not there
    bytes += Int32(0);             // ... of which only the article count arrives
    TLeveringen loaded;
    loaded.Add();
    EXPECT_THROW(Load(loaded, bytes), EQumoError);
    // One delivery was there already, two are read completely, and the third is in the list before
    // its contents are read, so it stays behind half filled: 1 + 2 + 1. A failed load is not
    // rolled back.
    EXPECT_EQ(loaded.Count(), 4);
    EXPECT_EQ(loaded.Items(1)->Artikelen()->Items(0)->AR_ID(), 42);
}
