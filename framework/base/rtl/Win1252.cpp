/*
 * Converts between Windows-1252 bytes and UTF-16 text, using one table for the 32 bytes whose
 * characters have other numbers. Decode indexes that table by byte, while Encode and CanEncode
 * search it backwards through ByteFor. A result of -1 from ByteFor becomes '?' in Encode and false
 * in CanEncode.
 */
#include "Win1252.h"

namespace Win1252 {

namespace {

// Bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// The byte for a UTF-16 code unit, or -1.
int ByteFor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    // U+0080 ends here, for instance, because byte 0x80 is the euro sign.
    return -1;
}

} // namespace

QString Decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *dst++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return out;
}

QByteArray Encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is skipped as a whole to give one '?'; a lone surrogate gets its own
        // '?' through ByteFor.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        const int b = ByteFor(c.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool CanEncode(const QString& text)
{
    for (const QChar c : text)
        if (ByteFor(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace Win1252
