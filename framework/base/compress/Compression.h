#pragma once
// zlib compression of blobs and files.
//
// The compressed blobs in the school database (grade matrices, points models,
// spreadsheets) and the older compressed report files are zlib streams: a
// two-byte header, deflate data and an Adler-32 checksum. Deflate() writes
// exactly what zlib's compress2() writes for the same level, so blobs written
// here read back in any zlib reader and the other way round.
//
// Everything inflated comes from a file or a database field we did not write
// ourselves, so every inflate takes an upper bound for its output: a small
// stream that would unpack beyond it (a decompression bomb) is refused with
// ECompressionError before that much memory is taken. Corrupt, truncated or
// otherwise unreadable input raises ECompressionError too, never a crash or a
// silently short result.
//
// Raw deflate (no header, no checksum) and Crc32() are the building blocks of
// zip archives, whose entries hold raw deflate data with a CRC-32.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>
#include <memory>

// Compressed data could not be read (corrupt, truncated, too large when
// unpacked) or written (a bad level, the destination refused the bytes).
class QUMOBASE_EXPORT ECompressionError : public Exception
{
public:
    using Exception::Exception;
    ~ECompressionError() override;
};

namespace Compression {

// Levels as zlib counts them: 0 stores, 1 is fastest, 9 smallest; -1 is
// zlib's default (6).
inline constexpr int DefaultCompression = -1;
inline constexpr int NoCompression = 0;
inline constexpr int BestSpeed = 1;
inline constexpr int BestCompression = 9;

// One zlib stream holding `data`. A level outside -1..9 raises.
QUMOBASE_EXPORT QByteArray Deflate(const QByteArray& data, int level = DefaultCompression);
// The same stream, written to `dest` as it is produced.
QUMOBASE_EXPORT void Deflate(const QByteArray& data, QIODevice& dest, int level = DefaultCompression);

// The contents of a zlib stream that fills `data` exactly: bytes after the
// end of the stream count as corruption. Raises when the contents would be
// longer than `maxSize` bytes (a negative bound counts as 0).
QUMOBASE_EXPORT QByteArray Inflate(const QByteArray& data, qint64 maxSize);
// Reads one zlib stream from the current position of `source` and leaves the
// device just after the stream's last byte, so what follows it can still be
// read. Running out of bytes before the stream ends raises.
QUMOBASE_EXPORT QByteArray Inflate(QIODevice& source, qint64 maxSize);

// Raw deflate data, as a zip entry holds it.
QUMOBASE_EXPORT QByteArray DeflateRaw(const QByteArray& data, int level = DefaultCompression);
QUMOBASE_EXPORT QByteArray InflateRaw(const QByteArray& data, qint64 maxSize);

// CRC-32 as zip files use it; pass the previous result to continue over
// several pieces.
QUMOBASE_EXPORT quint32 Crc32(const QByteArray& data, quint32 crc = 0);

} // namespace Compression

// A write-only device that deflates everything written to it into `dest` as
// one zlib stream. close() ends the stream (writes the rest of the deflate
// data and the checksum); the destructor closes a device still open but can
// only swallow a failure there, so call close() where a failure matters.
// `dest` must outlive this device. A failed write to `dest` raises.
class QUMOBASE_EXPORT TCompressionStream : public QIODevice
{
public:
    explicit TCompressionStream(QIODevice& dest, int level = Compression::DefaultCompression);
    ~TCompressionStream() override;

    bool isSequential() const override { return true; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A read-only device that inflates one zlib stream read from the current
// position of `source` as its bytes are asked for, so a model can read its
// fields straight from a compressed blob. It reads no byte of `source` past
// the end of the stream. At most `maxSize` bytes come out: asking for more
// than the stream holds ends at its end, a stream that holds more raises.
//
// Corrupt or truncated data and the size bound raise ECompressionError out of
// read(); what was read before stays valid. `source` must outlive this device.
class QUMOBASE_EXPORT TDecompressionStream : public QIODevice
{
public:
    TDecompressionStream(QIODevice& source, qint64 maxSize);
    ~TDecompressionStream() override;

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    // The bytes inflated so far.
    qint64 TotalOut() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
