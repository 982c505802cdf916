/*
 * Checks zlib and raw deflate packing in its different forms: whole arrays, devices, and the
 * TCompressionStream and TDecompressionStream devices. The forms are held against each other on
 * the same inputs, and against fixed bytes where the exact output matters. Unpacking takes an
 * upper bound for the output size, and the tests try it exactly at, below and above the real size.
 * Failures arrive as ECompressionError, whose text MessageOf hands back for comparison. A
 * compressing stream must be closed or destroyed before its output is complete, so the tests end
 * it before they read the target.
 */
#include "compress/Compression.h"
#include "comn/Streamcoll.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <functional>

namespace {

// The fixed hex strings below belong to these 49 bytes, so changing the text means replacing them
// too.
const QByteArray Sample = QByteArrayLiteral("Rapport 1e trimester: Nederlands, Frans, Wiskunde");

// Some inputs every round trip goes through: empty, one byte, text, long
// runs (compresses a thousandfold), and random bytes (does not compress).
QList<QByteArray> Inputs()
{
    // The loop below fills the array completely, so it need not be cleared first. The fixed seed
    // gives the same bytes on each run, which makes a failure repeatable.
    QByteArray random(300 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(20240901);
    for (char& c : random)
        c = char(gen.bounded(256));
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "Leerling " + QByteArray::number(i) + ";Klas 3B;" + QByteArray::number(i % 17) + "\r\n";
    return {QByteArray(), QByteArray("x"), Sample, text, QByteArray(2 * 1024 * 1024, '\0'), random};
}

// Returns the marker text when nothing was raised, so comparing for inequality with it means "some
// ECompressionError came". Another exception type is not caught here and fails the test in
// googletest.
QString MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ECompressionError& e) {
        return e.Message();
    }
    return QStringLiteral("<no ECompressionError>");
}

TEST(Compression, DeflateWritesTheBytesOfOtherZlibWriters)
{
    // Produced by another zlib front end at each level; blobs written by the
    // original program and by other tools must match byte for byte.
    const QByteArray body = QByteArray::fromHex(
        "0b4a2c28c82f2a51304c552829cacc4d2d2e492db252f04b4d492dca49cc4b29d651702b4acc0352e199c5d9a57929a900be0511d4");
    // Levels -1, 1, 6 and 9 share one body here and differ in the second header byte, which
    // carries the level hint. Level 0 stores the text: 01 marks a final stored block, 3100 is the
    // length 49 with the low byte first, ceff its complement. The last four bytes are the Adler-32
    // checksum, the same in each row.
    const struct {
        int Level;
        QByteArray Expected;
    } cases[] = {
        {-1, QByteArray::fromHex("789c") + body},
        {6, QByteArray::fromHex("789c") + body},
        {1, QByteArray::fromHex("7801") + body},
        {9, QByteArray::fromHex("78da") + body},
        {0, QByteArray::fromHex("7801013100ceff") + Sample + QByteArray::fromHex("be0511d4")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compression::Deflate(Sample, c.Level).toHex(), c.Expected.toHex()) << "level " << c.Level;
    // Empty input still gives a full stream: header, an empty block and the checksum 1.
    EXPECT_EQ(Compression::Deflate(QByteArray(), 9).toHex(), QByteArray("78da030000000001"));
}

TEST(Compression, RoundTripsAtEveryLevelInEveryForm)
{
    for (const QByteArray& input : Inputs()) {
        for (int level = -1; level <= 9; ++level) {
            SCOPED_TRACE(testing::Message() << "size " << input.size() << " level " << level);
            const QByteArray packed = Compression::Deflate(input, level);
            // The bound is the exact size, so for the empty input it is 0. This is an ASSERT
            // because the checks below compare with packed.
            ASSERT_EQ(Compression::Inflate(packed, input.size()), input);

            // Into a device in one call, and through the compressing device in
            // odd-sized writes; both give the same bytes as the one-shot form.
            QBuffer direct;
            direct.open(QIODevice::WriteOnly);
            Compression::Deflate(input, direct, level);
            EXPECT_EQ(direct.data(), packed);

            QBuffer streamed;
            streamed.open(QIODevice::WriteOnly);
            {
                TCompressionStream z(streamed, level);
                // The last write is shorter: 307200 random bytes take 39 writes of 7777 and one of
                // 3897. For empty input the loop does not run, and close alone has to produce the
                // whole stream.
                for (qsizetype pos = 0; pos < input.size(); pos += 7777)
                    ASSERT_EQ(z.write(input.mid(pos, 7777)), qMin<qsizetype>(7777, input.size() - pos));
                // The end of the stream is written on close, so streamed is incomplete before
                // this.
                z.close();
            }
            // Stored blocks (level 0) end where each write ended, so at that
            // level only the contents are the same.
            if (level != 0) {
                EXPECT_EQ(streamed.data(), packed);
            }
            EXPECT_EQ(Compression::Inflate(streamed.data(), input.size()), input);

            // Reads straight from the array behind streamed, without a copy. Unpacking must also
            // consume the checksum, or atEnd would be false.
            QBuffer source(&streamed.buffer());
            source.open(QIODevice::ReadOnly);
            EXPECT_EQ(Compression::Inflate(source, input.size()), input);
            EXPECT_TRUE(source.atEnd());

            // Raw data carries no checksum of its own, so the comparison with the input is what
            // proves it here.
            const QByteArray raw = Compression::DeflateRaw(input, level);
            // A zlib stream is the raw data between a 2-byte header and a
            // 4-byte checksum (stored blocks are cut differently again).
            if (level != 0) {
                EXPECT_EQ(raw, packed.mid(2, packed.size() - 6));
            }
            EXPECT_EQ(Compression::InflateRaw(raw, input.size()), input);
        }
    }
}

TEST(Compression, DestructorEndsAnOpenCompressionStream)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        TCompressionStream z(out, Compression::BestCompression);
        // No close follows; leaving the scope has to write the end of the stream, or Inflate would
        // report incomplete data.
        z.write(Sample);
    }
    EXPECT_EQ(Compression::Inflate(out.data(), 1000), Sample);
}

TEST(Compression, CorruptInputRaisesAClearError)
{
    const QByteArray good = Compression::Deflate(Sample, 9);
    // Changes one byte in a copy of the good stream. A negative position counts from the end, so
    // -1 is the last checksum byte.
    auto patched = [&](int pos, char byte) {
        QByteArray b = good;
        b[pos < 0 ? b.size() + pos : pos] = byte;
        return b;
    };
    const QString header = QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: geen geldige zlib-kop.");
    const QString checksum = QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: het controlegetal klopt niet.");
    const QString data = QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: ongeldige gegevens.");
    // The first two bytes, read as one number, must divide by 31: 78da is 30938, or 31 times 998,
    // and 78db is one more. 78bb does divide, but has the preset dictionary bit set, so it passes
    // as a header and fails as data. In 789c07 the third byte announces block type 3, which
    // deflate reserves. The row with cefe has a length complement that no longer matches 3100.
    const struct {
        const char* What;
        QByteArray Input;
        QString Message;
    } cases[] = {
        {"header check bits wrong", patched(1, char(0xdb)), header},
        {"method is not deflate", patched(0, char(0x79)), header},
        {"window larger than 32K", QByteArray::fromHex("88") + good.mid(1), header},
        {"plain text", QByteArrayLiteral("Rapport 1e trimester"), header},
        {"gzip instead of zlib", QByteArray::fromHex("1f8b0800000000000003") + good.mid(2), header},
        {"preset dictionary asked", QByteArray::fromHex("78bb") + good.mid(2), data},
        {"checksum changed", patched(-1, char(good.back() ^ 0x01)), checksum},
        {"checksum of other data", good.left(good.size() - 4) + QByteArray::fromHex("00000001"), checksum},
        {"reserved block type", QByteArray::fromHex("789c07") + good.mid(3), data},
        {"stored length check wrong", QByteArray::fromHex("7801013100cefe") + Sample, data},
        {"bytes after the stream", good + "x", QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: er volgen nog gegevens na het einde van de zlib-stroom.")},
    };
    for (const auto& c : cases) {
        // The bound is far above the 49 bytes of the sample, so the size guard cannot be what
        // raises.
        EXPECT_EQ(MessageOf([&] { Compression::Inflate(c.Input, 1 << 20); }), c.Message) << c.What;
    }
}

TEST(Compression, EveryTruncationRaises)
{
    const QString truncated = QStringLiteral(
        "Gecomprimeerde gegevens zijn onvolledig: de gegevens eindigen voor het einde van de zlib-stroom.");
    // Level 0 cuts through a stored block, level 9 through a compressed one.
    for (int level : {0, 9}) {
        const QByteArray good = Compression::Deflate(Sample, level);
        // Runs from no bytes at all up to one byte short, so cuts inside the header and inside the
        // checksum are covered as well.
        for (qsizetype n = 0; n < good.size(); ++n) {
            const QByteArray cut = good.left(n);
            EXPECT_EQ(MessageOf([&] { Compression::Inflate(cut, 1000); }), truncated) << "level " << level << " at " << n;
            QBuffer device;
            device.setData(cut);
            device.open(QIODevice::ReadOnly);
            EXPECT_EQ(MessageOf([&] { Compression::Inflate(device, 1000); }), truncated) << "device, at " << n;
        }
    }
}

TEST(Compression, SizeGuardRefusesOutputBeyondTheBound)
{
    // 64 MiB of zeros pack into some 64 KiB: a bomb for a reader that trusts it.
    const qint64 size = 64 * 1024 * 1024;
    const QByteArray bomb = Compression::Deflate(QByteArray(size, '\0'), 9);
    // Makes sure the input really is tiny beside its output; otherwise the refusals below would
    // say little about the guard.
    ASSERT_LT(bomb.size(), 100 * 1024);

    const QString tooLarge =
        QStringLiteral("Gecomprimeerde gegevens zijn na decompressie groter dan de toegestane 1000000 bytes.");
    EXPECT_EQ(MessageOf([&] { Compression::Inflate(bomb, 1000000); }), tooLarge);
    EXPECT_EQ(Compression::Inflate(bomb, size).size(), size); // exactly at the bound is allowed

    QBuffer device;
    device.setData(bomb);
    device.open(QIODevice::ReadOnly);
    EXPECT_EQ(MessageOf([&] { Compression::Inflate(device, 1000000); }), tooLarge);

    // Zero and negative bounds admit only empty contents.
    EXPECT_EQ(Compression::Inflate(Compression::Deflate(QByteArray()), 0), QByteArray());
    // A negative bound must not turn into a huge unsigned size that lets the data through.
    EXPECT_NE(MessageOf([] { Compression::Inflate(Compression::Deflate("a"), -5); }), QStringLiteral("<no ECompressionError>"));
    EXPECT_NE(MessageOf([] { Compression::InflateRaw(Compression::DeflateRaw("ab"), 1); }), QStringLiteral("<no ECompressionError>"));
}

TEST(Compression, DecompressionStreamReadsFieldsAndStopsAtTheBound)
{
    // A blob as the grade models store it: an uncompressed version, then the
    // fields of the model inside one zlib stream, then whatever follows.
    QBuffer blob;
    blob.open(QIODevice::WriteOnly);
    // This integer stands outside the zlib stream and takes 4 bytes, which the seek further down
    // relies on.
    Streamcoll::ColWriteInteger(blob, 2);
    {
        TCompressionStream z(blob, Compression::BestCompression);
        Streamcoll::ColWriteInteger(z, 3);
        Streamcoll::ColWriteString(z, QStringLiteral("Wiskunde"));
        Streamcoll::ColWriteInteger(z, -1);
        // Has to come before "REST" is written, or those bytes would land in front of the end of
        // the stream.
        z.close();
    }
    blob.write("REST");
    blob.close();

    blob.open(QIODevice::ReadOnly);
    EXPECT_EQ(Streamcoll::ColReadInteger(blob), 2);
    {
        // The bound is the exact size of the fields: 4 bytes for each of the two integers and 12
        // for the string.
        TDecompressionStream z(blob, 20);
        EXPECT_FALSE(z.atEnd());
        EXPECT_EQ(Streamcoll::ColReadInteger(z), 3);
        EXPECT_EQ(Streamcoll::ColReadString(z), QStringLiteral("Wiskunde"));
        EXPECT_EQ(Streamcoll::ColReadInteger(z), -1);
        EXPECT_EQ(z.TotalOut(), 20);
        char extra = 0;
        EXPECT_EQ(z.read(&extra, 1), -1); // the stream ends exactly at the bound
        EXPECT_TRUE(z.atEnd());
    }
    // The bytes after the zlib stream must still be there for the next reader, so nothing that z
    // took in beyond its end may be lost to blob.
    EXPECT_EQ(blob.readAll(), QByteArray("REST"));

    // Back to the start of the zlib stream, just past the version integer.
    blob.seek(4);
    TDecompressionStream small(blob, 10);
    EXPECT_EQ(small.read(10).size(), 10);
    // Ten bytes were allowed and have been read, but the stream holds 20. The next byte must raise
    // and not look like a normal end.
    EXPECT_EQ(MessageOf([&] { small.read(1); }),
              QStringLiteral("Gecomprimeerde gegevens zijn na decompressie groter dan de toegestane 10 bytes."));
}

TEST(Compression, DamageInTheMiddleKeepsWhatWasRead)
{
    QByteArray plain;
    // The remainders jump around, so the packed data stays long enough for its first half to hold
    // well over the 1000 bytes read below.
    for (int i = 0; i < 20000; ++i)
        plain += QByteArray::number(i * 7919 % 10007) + ',';
    QByteArray packed = Compression::Deflate(plain, 9);
    packed.truncate(packed.size() / 2);
    QBuffer source(&packed);
    source.open(QIODevice::ReadOnly);
    TDecompressionStream z(source, plain.size());
    const QByteArray head = z.read(1000);
    EXPECT_EQ(head, plain.left(1000));
    // The missing half shows up once reading gets there; the earlier read has already delivered
    // good data.
    EXPECT_NE(MessageOf([&] { z.readAll(); }), QStringLiteral("<no ECompressionError>"));
}

TEST(Compression, BadLevelAndFailedWritesRaise)
{
    // -2 and 10 lie just outside the accepted range of -1 to 9.
    for (int level : {-2, 10, 99})
        EXPECT_EQ(MessageOf([&] { Compression::Deflate(Sample, level); }),
                  QStringLiteral("Ongeldig compressieniveau %1: kies -1 (standaard) of 0 tot 9.").arg(level));

    QByteArray target;
    QBuffer readOnly(&target);
    // Writing to a device opened for reading fails each time, which gives a write error without
    // needing a full disk.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_TRUE(MessageOf([&] { Compression::Deflate(Sample, readOnly); })
                    .startsWith(QStringLiteral("Schrijven van gecomprimeerde gegevens mislukt")));
    // The header goes out with the first write; the end of the stream on close.
    TCompressionStream z(readOnly);
    EXPECT_EQ(MessageOf([&] { z.write(Sample); }), QStringLiteral("Schrijven van gecomprimeerde gegevens mislukt."));
    EXPECT_EQ(MessageOf([&] { z.close(); }), QStringLiteral("Schrijven van gecomprimeerde gegevens mislukt."));
    // The failed close must still leave the stream closed.
    EXPECT_FALSE(z.isOpen());
}

TEST(Compression, Crc32MatchesTheZipCheckValue)
{
    // 0xCBF43926 is the published check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(Compression::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Compression::Crc32(QByteArray()), 0u);
    // Passing the result of the first part as the start value continues the sum, so data can be
    // checked in pieces.
    EXPECT_EQ(Compression::Crc32("6789", Compression::Crc32("12345")), 0xCBF43926u);
}

} // namespace
