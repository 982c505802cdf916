#include "Compression.h"

#include <QString>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

ECompressionError::~ECompressionError() = default;

namespace {

// zlib counts in uInt; larger buffers go through in pieces of this size.
constexpr qint64 MaxPiece = qint64(1) << 30;
constexpr qint64 OutChunk = 64 * 1024;
constexpr qint64 InChunk = 64 * 1024;

constexpr int ZlibWindow = MAX_WBITS;   // with header and Adler-32
constexpr int RawWindow = -MAX_WBITS;   // bare deflate data

[[noreturn]] void RaiseCorrupt(const char* zlibMessage)
{
    // zlib's own texts are English and technical; the user gets the kind of
    // damage, the developer can still tell the cases apart.
    const QString msg = zlibMessage ? QString::fromLatin1(zlibMessage) : QString();
    QString detail;
    if (msg.contains(QLatin1String("header")) || msg.contains(QLatin1String("compression method"))
        || msg.contains(QLatin1String("window size")))
        detail = QStringLiteral("geen geldige zlib-kop");
    else if (msg.contains(QLatin1String("data check")))
        detail = QStringLiteral("het controlegetal klopt niet");
    else
        detail = QStringLiteral("ongeldige gegevens");
    throw ECompressionError(QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: %1.").arg(detail));
}

[[noreturn]] void RaiseTruncated()
{
    throw ECompressionError(QStringLiteral("Gecomprimeerde gegevens zijn onvolledig: de gegevens eindigen voor het einde van de zlib-stroom."));
}

[[noreturn]] void RaiseTooLarge(qint64 maxSize)
{
    throw ECompressionError(
        QStringLiteral("Gecomprimeerde gegevens zijn na decompressie groter dan de toegestane %1 bytes.").arg(maxSize));
}

[[noreturn]] void RaiseNoMemory()
{
    throw ECompressionError(QStringLiteral("Onvoldoende geheugen voor de (de)compressie van gegevens."));
}

class ZInflater
{
public:
    explicit ZInflater(int windowBits)
    {
        const int rc = inflateInit2(&FZ, windowBits);
        if (rc == Z_MEM_ERROR)
            RaiseNoMemory();
        if (rc != Z_OK)
            throw ECompressionError(QStringLiteral("Decompressie kon niet starten (zlib-fout %1).").arg(rc));
    }
    ~ZInflater() { inflateEnd(&FZ); }
    ZInflater(const ZInflater&) = delete;
    ZInflater& operator=(const ZInflater&) = delete;

    bool Finished() const { return FFinished; }
    qint64 TotalOut() const { return FTotalOut; }

    // One call of inflate over what fits; returns the bytes written to `out`
    // and reports the input bytes it took in `consumed`.
    qint64 Step(const char* in, qint64 inLen, qint64& consumed, char* out, qint64 outCap)
    {
        consumed = 0;
        if (FFinished)
            return 0;
        FZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        FZ.avail_in = static_cast<uInt>(std::min(inLen, MaxPiece));
        FZ.next_out = reinterpret_cast<Bytef*>(out);
        FZ.avail_out = static_cast<uInt>(std::min(outCap, MaxPiece));
        const uInt inBefore = FZ.avail_in;
        const uInt outBefore = FZ.avail_out;
        const int rc = inflate(&FZ, Z_NO_FLUSH);
        consumed = inBefore - FZ.avail_in;
        const qint64 produced = outBefore - FZ.avail_out;
        FTotalOut += produced;
        switch (rc) {
        case Z_STREAM_END:
            FFinished = true;
            break;
        case Z_OK:
        case Z_BUF_ERROR: // no progress possible with what it was given
            break;
        case Z_MEM_ERROR:
            RaiseNoMemory();
        case Z_NEED_DICT:
            // We never write preset dictionaries, so such a stream is not ours.
            RaiseCorrupt("dictionary");
        default:
            RaiseCorrupt(FZ.msg);
        }
        return produced;
    }

private:
    z_stream FZ{};
    bool FFinished = false;
    qint64 FTotalOut = 0;
};

class ZDeflater
{
public:
    ZDeflater(int level, int windowBits)
    {
        if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION)
            throw ECompressionError(
                QStringLiteral("Ongeldig compressieniveau %1: kies -1 (standaard) of 0 tot 9.").arg(level));
        // The parameters of compress2(), so the bytes match what other zlib
        // writers produce at the same level.
        const int rc = deflateInit2(&FZ, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
        if (rc == Z_MEM_ERROR)
            RaiseNoMemory();
        if (rc != Z_OK)
            throw ECompressionError(QStringLiteral("Compressie kon niet starten (zlib-fout %1).").arg(rc));
    }
    ~ZDeflater() { deflateEnd(&FZ); }
    ZDeflater(const ZDeflater&) = delete;
    ZDeflater& operator=(const ZDeflater&) = delete;

    qint64 Bound(qint64 len) { return qint64(deflateBound(&FZ, static_cast<uLong>(len))); }

    // Feeds `len` bytes; with `finish` the stream is ended after them. Every
    // piece of output goes to sink(const char*, qint64) as it is made.
    template <typename Sink>
    void Feed(const char* data, qint64 len, bool finish, Sink&& sink)
    {
        char buffer[OutChunk];
        do {
            const qint64 piece = std::min(len, MaxPiece);
            const bool last = piece == len;
            const int flush = (last && finish) ? Z_FINISH : Z_NO_FLUSH;
            FZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            FZ.avail_in = static_cast<uInt>(piece);
            int rc;
            do {
                FZ.next_out = reinterpret_cast<Bytef*>(buffer);
                FZ.avail_out = static_cast<uInt>(sizeof buffer);
                rc = deflate(&FZ, flush);
                if (rc == Z_STREAM_ERROR)
                    throw ECompressionError(QStringLiteral("Compressie van gegevens mislukt (zlib-fout %1).").arg(rc));
                const qint64 made = qint64(sizeof buffer) - FZ.avail_out;
                if (made > 0)
                    sink(buffer, made);
            } while (FZ.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
            data += piece;
            len -= piece;
        } while (len > 0);
    }

private:
    z_stream FZ{};
};

auto WriterTo(QIODevice& dest)
{
    return [&dest](const char* bytes, qint64 n) {
        if (dest.write(bytes, n) == n)
            return;
        // A device that sets no reason of its own answers "Unknown error",
        // which tells the user nothing.
        const QString reason = dest.errorString();
        if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
            throw ECompressionError(QStringLiteral("Schrijven van gecomprimeerde gegevens mislukt."));
        throw ECompressionError(QStringLiteral("Schrijven van gecomprimeerde gegevens mislukt: %1").arg(reason));
    };
}

QByteArray DeflateBytes(const QByteArray& data, int level, int windowBits)
{
    ZDeflater deflater(level, windowBits);
    QByteArray out;
    out.reserve(qsizetype(deflater.Bound(data.size())));
    deflater.Feed(data.constData(), data.size(), true,
                  [&out](const char* bytes, qint64 n) { out.append(bytes, qsizetype(n)); });
    return out;
}

QByteArray InflateBytes(const QByteArray& data, qint64 maxSize, int windowBits)
{
    maxSize = std::max<qint64>(maxSize, 0);
    ZInflater inflater(windowBits);
    // The buffer never grows beyond one byte more than allowed: that byte is
    // how an oversized stream shows itself without unpacking all of it.
    const qint64 limit = maxSize + 1;
    QByteArray out(qsizetype(std::min(limit, std::max<qint64>(qint64(data.size()) * 4, 4096))), Qt::Uninitialized);
    qint64 produced = 0;
    qint64 pos = 0;
    while (!inflater.Finished()) {
        if (produced == out.size())
            out.resize(qsizetype(std::min(limit, qint64(out.size()) * 2)));
        qint64 consumed = 0;
        const qint64 made = inflater.Step(data.constData() + pos, data.size() - pos, consumed, out.data() + produced,
                                          out.size() - produced);
        pos += consumed;
        produced += made;
        if (produced > maxSize)
            RaiseTooLarge(maxSize);
        if (made == 0 && consumed == 0 && !inflater.Finished())
            RaiseTruncated();
    }
    if (pos != data.size())
        throw ECompressionError(
            QStringLiteral("Gecomprimeerde gegevens zijn beschadigd: er volgen nog gegevens na het einde van de zlib-stroom."));
    out.resize(qsizetype(produced));
    return out;
}

} // namespace

namespace Compression {

QByteArray Deflate(const QByteArray& data, int level)
{
    return DeflateBytes(data, level, ZlibWindow);
}

void Deflate(const QByteArray& data, QIODevice& dest, int level)
{
    ZDeflater deflater(level, ZlibWindow);
    deflater.Feed(data.constData(), data.size(), true, WriterTo(dest));
}

QByteArray Inflate(const QByteArray& data, qint64 maxSize)
{
    return InflateBytes(data, maxSize, ZlibWindow);
}

QByteArray Inflate(QIODevice& source, qint64 maxSize)
{
    TDecompressionStream stream(source, maxSize);
    QByteArray out;
    char buffer[OutChunk];
    for (;;) {
        const qint64 n = stream.read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, qsizetype(n));
    }
    return out;
}

QByteArray DeflateRaw(const QByteArray& data, int level)
{
    return DeflateBytes(data, level, RawWindow);
}

QByteArray InflateRaw(const QByteArray& data, qint64 maxSize)
{
    return InflateBytes(data, maxSize, RawWindow);
}

quint32 Crc32(const QByteArray& data, quint32 crc)
{
    uLong result = crc;
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const qint64 piece = std::min(left, MaxPiece);
        result = crc32(result, reinterpret_cast<const Bytef*>(p), static_cast<uInt>(piece));
        p += piece;
        left -= piece;
    }
    return quint32(result);
}

} // namespace Compression

// ------------------------------------------------------------ TCompressionStream

struct TCompressionStream::Private
{
    Private(QIODevice& d, int level) : Dest(d), Deflater(level, ZlibWindow) {}
    QIODevice& Dest;
    ZDeflater Deflater;
};

TCompressionStream::TCompressionStream(QIODevice& dest, int level) : d(std::make_unique<Private>(dest, level))
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TCompressionStream::~TCompressionStream()
{
    if (isOpen()) {
        try {
            close();
        } catch (...) {
            // A destructor cannot report it; callers that care call close().
        }
    }
}

void TCompressionStream::close()
{
    if (!isOpen())
        return;
    // Marked closed first: a failing destination must not be written again
    // when the destructor runs after the exception.
    QIODevice::close();
    d->Deflater.Feed(nullptr, 0, true, WriterTo(d->Dest));
}

qint64 TCompressionStream::readData(char*, qint64)
{
    return -1;
}

qint64 TCompressionStream::writeData(const char* data, qint64 len)
{
    if (len > 0)
        d->Deflater.Feed(data, len, false, WriterTo(d->Dest));
    return len;
}

// ---------------------------------------------------------- TDecompressionStream

struct TDecompressionStream::Private
{
    Private(QIODevice& s, qint64 max) : Source(s), MaxSize(std::max<qint64>(max, 0)), Inflater(ZlibWindow) {}
    QIODevice& Source;
    qint64 MaxSize;
    ZInflater Inflater;
};

TDecompressionStream::TDecompressionStream(QIODevice& source, qint64 maxSize)
    : d(std::make_unique<Private>(source, maxSize))
{
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

TDecompressionStream::~TDecompressionStream() = default;

bool TDecompressionStream::atEnd() const
{
    return d->Inflater.Finished() || !isOpen();
}

qint64 TDecompressionStream::TotalOut() const
{
    return d->Inflater.TotalOut();
}

qint64 TDecompressionStream::readData(char* data, qint64 maxSize)
{
    // Fills the whole request where the stream allows: readers of fixed-size
    // fields take a short read for the end of the data.
    qint64 filled = 0;
    while (filled < maxSize && !d->Inflater.Finished()) {
        // Input is only peeked, and skipped once inflate has taken it, so
        // the source stays positioned right after the compressed stream.
        const QByteArray input = d->Source.peek(InChunk);
        const qint64 allowed = d->MaxSize - d->Inflater.TotalOut();
        // One byte beyond the bound is room enough to notice an oversized
        // stream; the caller's buffer has that byte when it asked for more.
        const qint64 room = std::min(maxSize - filled, allowed + 1);
        qint64 consumed = 0;
        const qint64 made = d->Inflater.Step(input.constData(), input.size(), consumed, data + filled, room);
        if (consumed > 0)
            d->Source.skip(consumed);
        filled += made;
        if (d->Inflater.TotalOut() > d->MaxSize)
            RaiseTooLarge(d->MaxSize);
        if (made == 0 && consumed == 0 && !d->Inflater.Finished()) {
            if (input.isEmpty())
                RaiseTruncated();
            RaiseCorrupt(nullptr); // zlib took nothing and gave nothing: never a valid stream
        }
    }
    if (filled == 0 && d->Inflater.Finished())
        return -1;
    return filled;
}

qint64 TDecompressionStream::writeData(const char*, qint64)
{
    return -1;
}
