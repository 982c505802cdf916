/*
 * Converts component streams between their binary form and a text form, in both directions.
 * BinaryToText walks the stream recursively, from object to property to value, with one byte of
 * lookahead, and appends text to a buffer. TextToBinary splits the text into tokens and parses
 * them by the matching grammar, appending bytes as it goes. Both count nesting in the same way and
 * stop with an exception at malformed input. A converter runs to its end before the device
 * overloads write, so a failed conversion writes nothing to the output.
 */
#include "Componenttext.h"

#include "classes/Classes.h"
#include "classes/Componentstream.h"

#include <QBuffer>
#include <QIODevice>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

EParserError::~EParserError() = default;

namespace Componenttext {

namespace {

// Deeper nesting than any stored object has; a hostile stream must not
// exhaust the stack.
constexpr int MaxDepth = 100;
// Characters of a text per line before it is cut, and bytes of binary data
// per line, as the platform writes them.
constexpr int StringLineLength = 64;
constexpr int BinaryBytesPerLine = 32;
// The most one device read asks for: a length of 200000 takes at least four reads, and the buffer
// grows with the bytes that arrive.
constexpr qint64 ReadChunk = 64 * 1024;

QByteArray Indent(int n)
{
    return QByteArray(n, ' ');
}

// ---------------------------------------------------------------------------
// 80-bit floats. Computed through long double, which is the same 80-bit
// format on x86; elsewhere the value passes through the platform's long
// double and may lose precision.

struct Extended
{
    bool Negative = false;
    quint16 Exponent = 0; // biased, 15 bits
    quint64 Mantissa = 0; // with the explicit integer bit
};

// Needs ten readable bytes: the mantissa in bytes 0 to 7, least significant first, then two bytes
// whose top bit is the sign. The loop starts at byte 7 so that each shift makes room for the next
// lower byte. 00 00 00 00 00 00 00 80 FF 3F gives Mantissa 2^63 and Exponent 16383, which is 1.0.
Extended DecodeExtended(const char* bytes)
{
    Extended e;
    for (int i = 7; i >= 0; --i)
        e.Mantissa = (e.Mantissa << 8) | static_cast<quint8>(bytes[i]);
    const quint16 top = static_cast<quint16>(static_cast<quint8>(bytes[8]) | (static_cast<quint8>(bytes[9]) << 8));
    e.Negative = (top & 0x8000) != 0;
    e.Exponent = top & 0x7FFF;
    return e;
}

QByteArray EncodeExtended(long double value)
{
    Extended e;
    // A comparison with zero would miss -0.0; signbit keeps its sign, so its last two bytes are 00
    // 80.
    e.Negative = std::signbit(value);
    const long double a = std::fabs(value);
    if (std::isinf(a)) {
        e.Exponent = 0x7FFF;
        e.Mantissa = quint64(1) << 63;
    } else if (std::isnan(a)) {
        e.Exponent = 0x7FFF;
        // Infinity has the integer bit alone, a quiet NaN also the bit below it. FormatExtended
        // tells the two apart by exactly this mantissa.
        e.Mantissa = quint64(3) << 62;
    } else if (a != 0) {
        int exp = 0;
        const long double frac = std::frexp(a, &exp); // a = frac * 2^exp, frac in [0.5, 1)
        // The fraction from frexp is below 1 while the format's mantissa is in [1, 2), hence the
        // exp - 1. For 1.0, frac is 0.5 and exp is 1, so biased is 16383 and the mantissa is 0.5 *
        // 2^64 = 2^63.
        int biased = exp - 1 + 16383;
        if (biased >= 1) {
            e.Exponent = static_cast<quint16>(biased);
            e.Mantissa = static_cast<quint64>(std::ldexp(frac, 64));
        } else {
            // Too small for a normal number. Exponent 0 stands for the same power of two as
            // exponent 1, so the value is scaled by a fixed 2^16445 and the integer bit stays
            // clear: 2^-16445, the smallest denormal, becomes mantissa 1.
            e.Exponent = 0;
            e.Mantissa = static_cast<quint64>(std::ldexp(a, 16382 + 63));
        }
    }
    QByteArray out(10, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>((e.Mantissa >> (8 * i)) & 0xFF);
    const quint16 top = static_cast<quint16>(e.Exponent | (e.Negative ? 0x8000 : 0));
    out[8] = static_cast<char>(top & 0xFF);
    out[9] = static_cast<char>(top >> 8);
    return out;
}

QByteArray RightJustify(const QByteArray& s, int width)
{
    return s.size() >= width ? s : QByteArray(width - s.size(), ' ') + s;
}

// " d.ddddddddddddddddddddE+dddd": 21 significant digits, the sign or a
// blank in front, right-justified in 29 characters.
QByteArray FormatLongDouble(long double v)
{
    if (std::isnan(v))
        return RightJustify("Nan", 29);
    if (std::isinf(v))
        return RightJustify(v < 0 ? "-Inf" : "+Inf", 29);
    // A sign, 21 digits, the point and an exponent of up to four digits make at most 29
    // characters, so the buffer is always large enough and the error code in res needs no look.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 20);
    QByteArray s(buf, static_cast<int>(res.ptr - buf));
    const int epos = s.indexOf('e');
    QByteArray mantissa = s.left(epos);
    const int exponent = s.mid(epos + 1).toInt();
    if (!mantissa.startsWith('-'))
        mantissa.prepend(' ');
    QByteArray digits = QByteArray::number(std::abs(exponent));
    // to_chars gives at least two exponent digits, the text form has at least four. 1.5 arrives
    // with e+00 and becomes 1.50000000000000000000E+0000, which fills the 29 characters exactly
    // together with its leading blank.
    digits = QByteArray(qMax(0, 4 - digits.size()), '0') + digits;
    return RightJustify(mantissa + 'E' + (exponent < 0 ? '-' : '+') + digits, 29);
}

QByteArray FormatExtended(const Extended& e)
{
    if (e.Exponent == 0x7FFF) {
        if (e.Mantissa == (quint64(1) << 63))
            return RightJustify(e.Negative ? "-Inf" : "+Inf", 29);
        return RightJustify("Nan", 29);
    }
    // An exponent without the integer bit (an "unnormal") is no number.
    if (e.Exponent != 0 && (e.Mantissa >> 63) == 0)
        return RightJustify("Nan", 29);
    // A denormal with the integer bit set counts as exponent 1.
    const int exponent = e.Exponent == 0 ? 1 : e.Exponent;
    // The mantissa is taken as a whole number with 63 bits below its integer bit, so 63 comes off
    // the exponent along with the bias. For 1.0 that is 2^63 scaled by 16383 - 16383 - 63 = -63.
    long double v = std::ldexp(static_cast<long double>(e.Mantissa), exponent - 16383 - 63);
    if (e.Negative)
        v = -v;
    return FormatLongDouble(v);
}

// The shortest text that reads back as the same value.
template<typename T>
QByteArray Shortest(T v)
{
    // to_chars ignores the locale, so the decimal separator is the point that ReadNumber looks
    // for. It may choose the exponent form, as in 1e+20, which ReadNumber also takes in front of a
    // suffix.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, static_cast<int>(res.ptr - buf));
}

// ---------------------------------------------------------------------------
// Texts

// Printable ASCII goes inside quotes (a quote doubled), every other
// character as #code. A text longer than one line starts on a new line one
// level deeper than `indent` and goes on in pieces joined with " +".
void WriteText(QByteArray& out, const QString& s, int indent)
{
    // Without the empty quotes the parser would find no value after the equals sign.
    if (s.isEmpty()) {
        out += "''";
        return;
    }
    // Counted in UTF-16 units of the text, not in characters of output: 64 units stay on the
    // property's own line, 65 give a line of 64 and a line of 1. A doubled quote or a #code counts
    // as one unit.
    const bool split = s.size() > StringLineLength;
    const QByteArray pad = Indent(indent + 2);
    if (split)
        out += '\n' + pad;
    bool quoted = false;
    int lineStart = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (split && i - lineStart == StringLineLength) {
            // Each piece must be a complete string token by itself, so an open quote is closed
            // before the plus sign. The next printable character opens a new one.
            if (quoted)
                out += '\'';
            quoted = false;
            out += " +\n" + pad;
            lineStart = i;
        }
        // The text a'b becomes 'a''b', and a, character 233, b becomes 'a'#233'b'. The parts
        // touch, so ReadString takes them back as one token. A character beyond U+FFFF appears as
        // the codes of its two surrogates.
        const char16_t c = s.at(i).unicode();
        if (c >= 32 && c <= 126) {
            if (!quoted)
                out += '\'';
            quoted = true;
            out += static_cast<char>(c);
            if (c == '\'')
                out += '\'';
        } else {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + QByteArray::number(static_cast<int>(c));
        }
    }
    if (quoted)
        out += '\'';
}

// ---------------------------------------------------------------------------
// Binary -> text

class BinaryToText
{
public:
    // Keeps a reference, so the device must outlive the converter. One object serves one Run,
    // because output, offset and lookahead are not reset.
    explicit BinaryToText(QIODevice& input) : FInput(input) {}

    QByteArray Run()
    {
        const QByteArray signature = Read(4);
        if (signature != QByteArray(FilerSignature, 4))
            Fail(QStringLiteral("Invalid stream format"));
        // The last byte consumed is the root's second end marker and no peeked byte is left over,
        // so the device ends up positioned just behind the object.
        ConvertObject(0, 0);
        return FOut;
    }

private:
    [[noreturn]] void Fail(const QString& message) const
    {
        // The offset counts consumed bytes; a byte that has only been peeked at is not in it yet.
        throw EReadError(QStringLiteral("%1 (at stream offset %2)").arg(message).arg(FOffset));
    }

    QByteArray Read(qint64 n)
    {
        QByteArray data;
        // A peeked byte has already left the device, so it must come first in the result. When n
        // is 0, as for an empty string, it stays pending for the next read.
        if (FHasPeek && n > 0) {
            data.append(static_cast<char>(FPeek));
            FHasPeek = false;
            --n;
            ++FOffset;
        }
        // Lengths come from the stream: read what is there, in pieces, and
        // never reserve memory for a length before its bytes have arrived.
        while (n > 0) {
            const QByteArray piece = FInput.read(qMin(n, ReadChunk));
            if (piece.isEmpty())
                Fail(QStringLiteral("Stream read error"));
            data += piece;
            n -= piece.size();
            FOffset += piece.size();
        }
        return data;
    }

    quint8 ReadByte() { return static_cast<quint8>(Read(1).at(0)); }

    // Lets callers look for an end marker or a flags byte without consuming it. The byte is held
    // here instead of being put back, so the input need not be seekable, and peeking again gives
    // the same byte.
    quint8 PeekByte()
    {
        if (!FHasPeek) {
            char c = 0;
            if (FInput.read(&c, 1) != 1)
                Fail(QStringLiteral("Stream read error"));
            FPeek = static_cast<quint8>(c);
            FHasPeek = true;
        }
        return FPeek;
    }

    // The callers pass 1, 2, 4 or 8. A size of 0 would shift by 64 bits below, which is undefined.
    qint64 ReadLittle(int size)
    {
        const QByteArray b = Read(size);
        quint64 v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | static_cast<quint8>(b.at(i));
        // Sign-extend from the stored width.
        const int shift = 64 - 8 * size;
        // Puts the stored sign bit into bit 63 and shifts back with the sign: the single byte FE
        // moves up by 56 bits and comes back as -2. For size 8 the shift is 0.
        return static_cast<qint64>(v << shift) >> shift;
    }

    // ReadLittle sign-extends and the cast undoes it: FF FF FF FF is -1 first and 4294967295 after
    // the cast, so a length is never negative.
    quint32 ReadLength() { return static_cast<quint32>(ReadLittle(4)); }

    QByteArray ReadShortString() { return Read(ReadByte()); }

    // Called before anything is read at a level. The root has depth 0; depth 100 is still accepted
    // and 101 raises.
    void Enter(int depth) const
    {
        if (depth > MaxDepth)
            Fail(QStringLiteral("Nesting too deep"));
    }

    qint64 ReadIntegerValue()
    {
        const quint8 type = ReadByte();
        switch (type) {
        case vaInt8:
            return ReadLittle(1);
        case vaInt16:
            return ReadLittle(2);
        case vaInt32:
            return ReadLittle(4);
        case vaInt64:
            return ReadLittle(8);
        default:
            Fail(QStringLiteral("Integer value expected, found value type %1").arg(type));
        }
    }

    void ConvertObject(int indent, int depth)
    {
        Enter(depth);
        int flags = 0;
        bool hasPosition = false;
        qint64 position = 0;
        // The flags byte is optional and is recognised by its high half. F2 02 03 in front of the
        // class name means ffChildPos with the 8-bit integer 3, which is printed as [3] behind the
        // class name.
        if ((PeekByte() & 0xF0) == 0xF0) {
            flags = ReadByte() & 0x0F;
            if (flags & ffChildPos) {
                hasPosition = true;
                position = ReadIntegerValue();
            }
        }
        const QByteArray className = ReadShortString();
        const QByteArray objectName = ReadShortString();
        FOut += Indent(indent);
        if (flags & ffInherited)
            FOut += "inherited ";
        else if (flags & ffInline)
            FOut += "inline ";
        else
            FOut += "object ";
        // An object without a name is printed with its class alone. ParseObject mirrors this: a
        // single symbol with no colon after it is the class.
        if (!objectName.isEmpty())
            FOut += objectName + ": ";
        FOut += className;
        if (hasPosition)
            FOut += '[' + QByteArray::number(position) + ']';
        FOut += '\n';

        // A property begins with the length byte of its name, and a child with a flags byte or the
        // length byte of its class name. A zero byte in that place therefore ends the list, and it
        // must be consumed before the next part is read.
        while (PeekByte() != 0)
            ConvertProperty(indent + 2, depth);
        ReadByte();
        while (PeekByte() != 0)
            ConvertObject(indent + 2, depth + 1);
        ReadByte();
        FOut += Indent(indent) + "end\n";
    }

    void ConvertProperty(int indent, int depth)
    {
        const QByteArray name = ReadShortString();
        FOut += Indent(indent) + name + " = ";
        // A value sits one level below its owner, so nested values and child objects use up the
        // same depth limit.
        ConvertValue(indent, depth + 1);
        FOut += '\n';
    }

    QString ReadWide(quint32 count)
    {
        // Widened before doubling: in 32 bits a count of 0x80000000 would wrap to 0 bytes.
        const QByteArray b = Read(qint64(count) * 2);
        QString s(static_cast<qsizetype>(count), Qt::Uninitialized);
        // Putting each unit together from two bytes makes the result independent of the machine's
        // byte order. The casts to quint8 keep a byte such as E9 from being sign-extended into the
        // upper half.
        for (quint32 i = 0; i < count; ++i)
            s[i] = QChar(static_cast<char16_t>(static_cast<quint8>(b.at(2 * i)) | (static_cast<quint8>(b.at(2 * i + 1)) << 8)));
        return s;
    }

    // Appends the value with no line break behind it; the caller adds what follows. indent is that
    // of the line the value starts on, and further lines are placed relative to it.
    void ConvertValue(int indent, int depth)
    {
        Enter(depth);
        const quint8 type = ReadByte();
        switch (type) {
        case vaList: {
            FOut += '(';
            bool any = false;
            // vaNull is the end marker here, so a list cannot hold a null as an element.
            while (PeekByte() != vaNull) {
                FOut += '\n' + Indent(indent + 2);
                ConvertValue(indent + 2, depth + 1);
                any = true;
            }
            ReadByte();
            if (any)
                FOut += '\n' + Indent(indent) + ')';
            else
                FOut += Indent(indent) + ')';
            break;
        }
        case vaInt8:
            FOut += QByteArray::number(ReadLittle(1));
            break;
        case vaInt16:
            FOut += QByteArray::number(ReadLittle(2));
            break;
        case vaInt32:
            FOut += QByteArray::number(ReadLittle(4));
            break;
        case vaInt64:
            FOut += QByteArray::number(ReadLittle(8));
            break;
        case vaExtended:
            // The temporary from Read lives until the end of the statement, and DecodeExtended
            // copies what it needs, so the pointer does not dangle.
            FOut += FormatExtended(DecodeExtended(Read(10).constData()));
            break;
        case vaDouble: {
            const qint64 bits = ReadLittle(8);
            double d = 0;
            // Copying the bytes is the defined way to reinterpret them; reading the integer
            // through a double pointer would break the aliasing rules.
            std::memcpy(&d, &bits, sizeof d);
            FOut += FormatLongDouble(static_cast<long double>(d));
            break;
        }
        case vaSingle: {
            const quint32 bits = static_cast<quint32>(ReadLittle(4));
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            // The suffix tells the parser which value type to write: 1.5 is printed as 1.5s and
            // read back as vaSingle. Nan and Inf are words to the parser and take no suffix, here
            // and for dates.
            if (std::isfinite(f))
                FOut += Shortest(f) + 's';
            else
                FOut += FormatLongDouble(static_cast<long double>(f));
            break;
        }
        case vaDate: {
            const qint64 bits = ReadLittle(8);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            if (std::isfinite(d))
                FOut += Shortest(d) + 'd';
            else
                FOut += FormatLongDouble(static_cast<long double>(d));
            break;
        }
        // An amount of 1.2345 is stored as 12345 and printed as 12345c, without a decimal point.
        case vaCurrency:
            // The amount in units of 1/10000, so the text is exact.
            FOut += QByteArray::number(ReadLittle(8)) + 'c';
            break;
        // 8-bit texts keep their bytes: each byte is the character of its
        // number, as the platform writes them (#128 for byte $80, which
        // reads back as that character).
        case vaString:
            WriteText(FOut, QString::fromLatin1(ReadShortString()), indent);
            break;
        case vaLString:
            WriteText(FOut, QString::fromLatin1(Read(ReadLength())), indent);
            break;
        case vaWString:
            WriteText(FOut, ReadWide(ReadLength()), indent);
            break;
        case vaUTF8String:
            WriteText(FOut, QString::fromUtf8(Read(ReadLength())), indent);
            break;
        case vaIdent:
            FOut += ReadShortString();
            break;
        case vaFalse:
            FOut += "False";
            break;
        case vaTrue:
            FOut += "True";
            break;
        case vaNil:
            FOut += "nil";
            break;
        case vaBinary: {
            const QByteArray data = Read(ReadLength());
            FOut += "{\n";
            // The last line may be shorter, since mid stops at the end of the data: 40 bytes give
            // a line of 32 and a line of 8.
            for (int i = 0; i < data.size(); i += BinaryBytesPerLine)
                FOut += Indent(indent + 2) + data.mid(i, BinaryBytesPerLine).toHex().toUpper() + '\n';
            FOut += Indent(indent) + '}';
            break;
        }
        case vaSet: {
            FOut += '[';
            bool first = true;
            for (;;) {
                const QByteArray name = ReadShortString();
                if (name.isEmpty())
                    break;
                if (!first)
                    FOut += ", ";
                FOut += name;
                first = false;
            }
            FOut += ']';
            break;
        }
        case vaCollection: {
            FOut += '<';
            while (PeekByte() != vaNull) {
                FOut += Indent(indent) + '\n' + Indent(indent + 2) + "item";
                // An order number may stand in front of the item's vaList, in any of the four
                // integer types. The type byte is only peeked at because ReadIntegerValue reads it
                // again.
                const quint8 next = PeekByte();
                if (next == vaInt8 || next == vaInt16 || next == vaInt32 || next == vaInt64)
                    FOut += '[' + QByteArray::number(ReadIntegerValue()) + ']';
                FOut += '\n';
                if (ReadByte() != vaList)
                    Fail(QStringLiteral("Collection item expected"));
                while (PeekByte() != 0)
                    ConvertProperty(indent + 4, depth + 1);
                ReadByte();
                FOut += Indent(indent + 2) + "end";
            }
            ReadByte();
            // The bracket follows the last end on the same line, and a collection without items is
            // printed as <>.
            FOut += '>';
            break;
        }
        default:
            Fail(QStringLiteral("Invalid property type from streamed property: %1").arg(type));
        }
    }

    QIODevice& FInput;
    QByteArray FOut;
    qint64 FOffset = 0;
    quint8 FPeek = 0;
    bool FHasPeek = false;
};

// ---------------------------------------------------------------------------
// Text -> binary

enum class TokenKind { End, Symbol, String, Integer, Float, Char };

// Kind decides which of the other fields mean anything. Integer text keeps its minus or leading $
// because the range is checked later, in IntegerValue; float text comes without its suffix.
struct Token
{
    TokenKind Kind = TokenKind::End;
    QByteArray Text; // symbol, number text
    std::u16string Chars; // string value
    bool Wide = false; // a string that needs the UTF-16 form
    char Suffix = 0; // s, c or d after a float
    char16_t Char = 0;
    int Line = 1;
};

class TextToBinary
{
public:
    // literalsAreWide settles what a quoted character above 127 is. With false the text holds one
    // byte per character and such a character stays 8-bit; with true the text is UTF-16 and the
    // string is written as vaWString. A #code above 127 gives vaWString in both cases.
    TextToBinary(std::u16string text, bool literalsAreWide)
        : FText(std::move(text))
        , FLiteralsAreWide(literalsAreWide)
    {
    }

    QByteArray Run()
    {
        // The parsing methods expect FToken to hold the first token of their construct and leave
        // it on the first token behind, so one token must be read before ParseObject starts.
        Next();
        FOut.append(FilerSignature, 4);
        ParseObject(0);
        return FOut;
    }

private:
    [[noreturn]] void Fail(const QString& message) const
    {
        throw EParserError(QStringLiteral("%1 on line %2").arg(message).arg(FToken.Line));
    }

    static QString Describe(const Token& t)
    {
        switch (t.Kind) {
        case TokenKind::End:
            return QStringLiteral("end of text");
        case TokenKind::Symbol:
            return QStringLiteral("Symbol");
        case TokenKind::String:
            return QStringLiteral("String");
        case TokenKind::Integer:
            return QStringLiteral("Integer");
        case TokenKind::Float:
            return QStringLiteral("Float");
        case TokenKind::Char:
            return QStringLiteral("'%1'").arg(QChar(t.Char));
        }
        return {};
    }

    [[noreturn]] void Expected(const QString& what) const
    {
        Fail(QStringLiteral("Wrong token type: %1 expected but %2 found").arg(what, Describe(FToken)));
    }

    // Lets lookahead such as FPos + 1 run past the end. The text can contain character 0 itself,
    // so a 0 from here does not prove the end; the callers compare FPos with the size for that.
    char16_t At(size_t i) const { return i < FText.size() ? FText[i] : u'\0'; }

    static bool IsIdentStart(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool IsIdentChar(char16_t c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
    static bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }
    static bool IsHex(char16_t c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

    void Next()
    {
        // Blanks, tabs and line breaks (LF, CR LF or CR alone) separate tokens.
        for (;;) {
            const char16_t c = At(FPos);
            if (FPos >= FText.size())
                break;
            // CR LF counts as one line break: the CR is passed over uncounted because an LF
            // follows, and the LF then counts.
            if (c == '\n' || (c == '\r' && At(FPos + 1) != '\n'))
                ++FLine;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                ++FPos;
            else
                break;
        }
        FToken = Token{};
        FToken.Line = FLine;
        if (FPos >= FText.size())
            return;
        const char16_t c = FText[FPos];
        if (IsIdentStart(c)) {
            FToken.Kind = TokenKind::Symbol;
            // A dot belongs to the symbol only in front of a letter or underscore, so Font.Name is
            // one token, while a trailing dot is left over as a Char token. The accepted
            // characters are ASCII, so the cast to char loses nothing.
            while (IsIdentChar(At(FPos)) || (At(FPos) == '.' && IsIdentStart(At(FPos + 1)))) {
                FToken.Text += static_cast<char>(FText[FPos]);
                ++FPos;
            }
        } else if (c == '\'' || c == '#') {
            ReadString();
        } else if (IsDigit(c) || (c == '-' && IsDigit(At(FPos + 1)))) {
            // A minus comes here only with a digit behind it. Otherwise it becomes a Char token,
            // which ParseValue needs for -Inf. A plus is a Char token in either case, as it joins
            // strings and starts +Inf.
            ReadNumber();
        } else if (c == '$') {
            ++FPos;
            FToken.Kind = TokenKind::Integer;
            FToken.Text = "$";
            while (IsHex(At(FPos)))
                FToken.Text += static_cast<char>(FText[FPos++]);
            if (FToken.Text.size() == 1)
                Fail(QStringLiteral("Invalid hexadecimal number"));
        } else {
            FToken.Kind = TokenKind::Char;
            FToken.Char = c;
            ++FPos;
        }
    }

    // Quoted parts and #codes that touch form one token: 'a'#13'b' gives three characters. A blank
    // ends the token, and what follows it must be joined with a plus sign.
    void ReadString()
    {
        FToken.Kind = TokenKind::String;
        for (;;) {
            const char16_t c = At(FPos);
            if (FPos >= FText.size())
                break;
            if (c == '\'') {
                ++FPos;
                for (;;) {
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        Fail(QStringLiteral("Unterminated string"));
                    const char16_t d = FText[FPos++];
                    if (d == '\'') {
                        // A quote directly followed by another stands for one quote character and
                        // the part goes on; a quote followed by anything else closes it.
                        if (At(FPos) != '\'')
                            break;
                        ++FPos;
                    }
                    FToken.Chars += d;
                    if (d > 127 && FLiteralsAreWide)
                        FToken.Wide = true;
                }
            } else if (c == '#') {
                ++FPos;
                // A bare # stands for character 0, as the platform reads it.
                quint32 code = 0;
                while (IsDigit(At(FPos))) {
                    code = code * 10 + (FText[FPos++] - '0');
                    // Tested after each digit, so code is at most 65535 before the next one and at
                    // most 655359 after it, far from overflowing.
                    if (code > 0xFFFF)
                        Fail(QStringLiteral("Invalid character code"));
                }
                FToken.Chars += static_cast<char16_t>(code);
                if (code > 127)
                    FToken.Wide = true;
            } else {
                break;
            }
        }
    }

    void ReadNumber()
    {
        // The kind starts as Integer and changes to Float at a point, an exponent or a suffix: 12
        // is an Integer, 12c is a Float although it has no fraction.
        FToken.Kind = TokenKind::Integer;
        if (At(FPos) == '-')
            FToken.Text += static_cast<char>(FText[FPos++]);
        while (IsDigit(At(FPos)))
            FToken.Text += static_cast<char>(FText[FPos++]);
        if (At(FPos) == '.') {
            FToken.Kind = TokenKind::Float;
            FToken.Text += static_cast<char>(FText[FPos++]);
            while (IsDigit(At(FPos)))
                FToken.Text += static_cast<char>(FText[FPos++]);
        }
        if (At(FPos) == 'e' || At(FPos) == 'E') {
            FToken.Kind = TokenKind::Float;
            FToken.Text += static_cast<char>(FText[FPos++]);
            if (At(FPos) == '+' || At(FPos) == '-')
                FToken.Text += static_cast<char>(FText[FPos++]);
            if (!IsDigit(At(FPos)))
                Fail(QStringLiteral("Invalid floating point number: %1").arg(QString::fromLatin1(FToken.Text)));
            while (IsDigit(At(FPos)))
                FToken.Text += static_cast<char>(FText[FPos++]);
        }
        const char16_t s = At(FPos);
        // A suffix counts only when the word ends with it: 12c is a currency amount, but 12cm is
        // the integer 12 followed by the symbol cm. Setting bit 0x20 below turns a capital suffix
        // into its small letter.
        if ((s == 's' || s == 'S' || s == 'c' || s == 'C' || s == 'd' || s == 'D') && !IsIdentChar(At(FPos + 1))) {
            FToken.Kind = TokenKind::Float;
            FToken.Suffix = static_cast<char>(s | 0x20);
            ++FPos;
        }
    }

    bool IsSymbol(const char* word) const
    {
        return FToken.Kind == TokenKind::Symbol && FToken.Text.compare(word, Qt::CaseInsensitive) == 0;
    }

    bool IsChar(char16_t c) const { return FToken.Kind == TokenKind::Char && FToken.Char == c; }

    void ExpectChar(char16_t c)
    {
        if (!IsChar(c))
            Expected(QStringLiteral("'%1'").arg(QChar(c)));
        Next();
    }

    QByteArray ExpectSymbol()
    {
        if (FToken.Kind != TokenKind::Symbol)
            Expected(QStringLiteral("Symbol"));
        // Copied before the call to Next, which replaces FToken.
        QByteArray s = FToken.Text;
        Next();
        return s;
    }

    void Enter(int depth) const
    {
        if (depth > MaxDepth)
            Fail(QStringLiteral("Nesting too deep"));
    }

    void WriteShortString(const QByteArray& s)
    {
        // The length has a single byte; a truncated one would make a reader take the rest of the
        // name for other data. An empty name is written as a lone zero byte.
        if (s.size() > 255)
            Fail(QStringLiteral("Name too long"));
        FOut += static_cast<char>(s.size());
        FOut += s;
    }

    void WriteLittle(quint64 v, int size)
    {
        for (int i = 0; i < size; ++i)
            FOut += static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    // The text does not tell the stored width, so the narrowest type that holds the value is
    // written: 127 becomes vaInt8 with 7F, 128 becomes vaInt16 with 80 00.
    void WriteInteger(qint64 v)
    {
        if (v >= -128 && v <= 127) {
            FOut += static_cast<char>(vaInt8);
            WriteLittle(static_cast<quint64>(v), 1);
        } else if (v >= -32768 && v <= 32767) {
            FOut += static_cast<char>(vaInt16);
            WriteLittle(static_cast<quint64>(v), 2);
        } else if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            FOut += static_cast<char>(vaInt32);
            WriteLittle(static_cast<quint64>(v), 4);
        } else {
            FOut += static_cast<char>(vaInt64);
            WriteLittle(static_cast<quint64>(v), 8);
        }
    }

    // Decimal texts up to 2^64-1 are taken modulo 2^64 (so the largest
    // unsigned values come out negative, as the platform reads them); a
    // negative text may go down to -2^63.
    qint64 IntegerValue() const
    {
        const QByteArray& t = FToken.Text;
        quint64 v = 0;
        if (t.startsWith('$')) {
            // The $ and 16 digits fill 64 bits exactly, and the top bit becomes the sign:
            // $FFFFFFFFFFFFFFFF is -1, while $FFFFFFFF is 4294967295.
            if (t.size() > 17)
                Fail(QStringLiteral("Invalid integer number: %1").arg(QString::fromLatin1(t)));
            for (int i = 1; i < t.size(); ++i) {
                const char c = t.at(i);
                // Setting bit 0x20 maps capital letters to small ones, so B and b both give 11.
                // The tokenizer has already refused anything that is not a hexadecimal digit.
                const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                v = (v << 4) | static_cast<quint64>(d);
            }
            return static_cast<qint64>(v);
        }
        const bool negative = t.startsWith('-');
        for (int i = negative ? 1 : 0; i < t.size(); ++i) {
            const quint64 d = static_cast<quint64>(t.at(i) - '0');
            // Tested before multiplying, because unsigned arithmetic wraps silently. With v at
            // 1844674407370955161 a next digit of 5 still passes, giving 2^64-1, and 6 fails.
            if (v > (std::numeric_limits<quint64>::max() - d) / 10)
                Fail(QStringLiteral("Invalid integer number: %1").arg(QString::fromLatin1(t)));
            v = v * 10 + d;
        }
        if (negative) {
            if (v > (quint64(1) << 63))
                Fail(QStringLiteral("Invalid integer number: %1").arg(QString::fromLatin1(t)));
            // Negated as an unsigned number: for -9223372036854775808, v is 2^63, 0 - v is 2^63
            // again, and the cast gives the smallest qint64. Negating a signed value would
            // overflow there.
            return static_cast<qint64>(0 - v);
        }
        return static_cast<qint64>(v);
    }

    long double FloatValue() const
    {
        // The C locale, whatever the process's locale says about the
        // decimal separator.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        const std::string text = FToken.Text.toStdString();
        // strtold_l sets errno on a range error but does not clear it on success, so an old ERANGE
        // must be removed first.
        errno = 0;
        char* end = nullptr;
        const long double v = strtold_l(text.c_str(), &end, cLocale);
        // The whole token has to be used up. A number too large is refused, while one too small,
        // which can also set ERANGE, is kept as the denormal or zero that strtold_l returned.
        if (end != text.c_str() + text.size() || (errno == ERANGE && std::isinf(v)))
            Fail(QStringLiteral("Invalid floating point number: %1").arg(QString::fromLatin1(FToken.Text)));
        return v;
    }

    void WriteFloat()
    {
        const long double v = FloatValue();
        switch (FToken.Suffix) {
        case 's': {
            const float f = static_cast<float>(v);
            quint32 bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            FOut += static_cast<char>(vaSingle);
            WriteLittle(bits, 4);
            break;
        }
        case 'd': {
            const double d = static_cast<double>(v);
            quint64 bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            FOut += static_cast<char>(vaDate);
            WriteLittle(bits, 8);
            break;
        }
        case 'c': {
            // The text holds the amount times 10000.
            const long double raw = std::nearbyint(v);
            // The upper bound is exclusive because 2^63 does not fit a qint64, while -2^63 does.
            // Casting a value outside this range would be undefined.
            if (!(raw >= -9223372036854775808.0L && raw < 9223372036854775808.0L))
                Fail(QStringLiteral("Invalid floating point number: %1").arg(QString::fromLatin1(FToken.Text)));
            FOut += static_cast<char>(vaCurrency);
            WriteLittle(static_cast<quint64>(static_cast<qint64>(raw)), 8);
            break;
        }
        default:
            FOut += static_cast<char>(vaExtended);
            FOut += EncodeExtended(v);
        }
    }

    // Looking for a plus sign already reads the token behind the text, so ParseValue must not call
    // Next after this method.
    void WriteString()
    {
        std::u16string s;
        bool wide = false;
        for (;;) {
            s += FToken.Chars;
            // The stream has one type byte for the whole text, so a single wide piece turns all
            // the joined pieces into UTF-16.
            wide = wide || FToken.Wide;
            Next();
            if (!IsChar('+'))
                break;
            Next();
            if (FToken.Kind != TokenKind::String)
                Expected(QStringLiteral("String"));
        }
        if (wide) {
            FOut += static_cast<char>(vaWString);
            WriteLittle(s.size(), 4);
            for (char16_t c : s)
                WriteLittle(c, 2);
            return;
        }
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(s.size()));
        // Nothing is lost in the cast. Without Wide set, the #codes are at most 127, and the
        // quoted characters are at most 127 too or come from single bytes.
        for (char16_t c : s)
            bytes += static_cast<char>(c);
        // vaString has one length byte, so 255 characters still fit and 256 need vaLString with
        // its four-byte length.
        if (bytes.size() <= 255) {
            FOut += static_cast<char>(vaString);
            FOut += static_cast<char>(bytes.size());
        } else {
            FOut += static_cast<char>(vaLString);
            WriteLittle(static_cast<quint64>(bytes.size()), 4);
        }
        FOut += bytes;
    }

    // On entry FToken is the first token of the value, on return the first token behind it.
    // Compound values call back into this method or ParseProperty with a greater depth.
    void ParseValue(int depth)
    {
        Enter(depth);
        switch (FToken.Kind) {
        case TokenKind::Integer:
            WriteInteger(IntegerValue());
            Next();
            return;
        case TokenKind::Float:
            WriteFloat();
            Next();
            return;
        case TokenKind::String:
            WriteString();
            return;
        case TokenKind::Symbol:
            if (IsSymbol("True"))
                FOut += static_cast<char>(vaTrue);
            else if (IsSymbol("False"))
                FOut += static_cast<char>(vaFalse);
            else if (IsSymbol("nil"))
                FOut += static_cast<char>(vaNil);
            else if (IsSymbol("Nan")) {
                // What a NaN of a float property is written as.
                FOut += static_cast<char>(vaExtended);
                FOut += EncodeExtended(std::numeric_limits<long double>::quiet_NaN());
            } else {
                FOut += static_cast<char>(vaIdent);
                WriteShortString(FToken.Text);
            }
            Next();
            return;
        case TokenKind::Char:
            break;
        case TokenKind::End:
            // Expected throws, so control does not fall through to the switch below, which relies
            // on FToken being a Char.
            Expected(QStringLiteral("Value"));
        }
        switch (FToken.Char) {
        case '+':
        case '-': {
            // "+Inf" and "-Inf", as an infinite float is written; a sign
            // before anything else is no value.
            const bool negative = FToken.Char == '-';
            // FPos already stands behind the sign, so this tests the character that touches it: +5
            // is refused, and so is a plus with a blank before Inf.
            if (At(FPos) != 'I' && At(FPos) != 'i')
                Fail(QStringLiteral("Invalid property value"));
            Next();
            if (!IsSymbol("Inf"))
                Fail(QStringLiteral("Invalid property value"));
            const long double inf = std::numeric_limits<long double>::infinity();
            FOut += static_cast<char>(vaExtended);
            FOut += EncodeExtended(negative ? -inf : inf);
            Next();
            return;
        }
        case '[':
            Next();
            FOut += static_cast<char>(vaSet);
            if (!IsChar(']')) {
                for (;;) {
                    // A symbol has at least one character, so no member name can be mistaken for
                    // the empty name that ends the set.
                    WriteShortString(ExpectSymbol());
                    if (IsChar(']'))
                        break;
                    ExpectChar(',');
                }
            }
            Next();
            FOut += '\0';
            return;
        case '(':
            Next();
            FOut += static_cast<char>(vaList);
            // A missing parenthesis does not loop for ever, since ParseValue raises at the end of
            // the text.
            while (!IsChar(')'))
                ParseValue(depth + 1);
            Next();
            FOut += static_cast<char>(vaNull);
            return;
        case '{':
            // FToken is still the brace. Calling Next first would cut the hexadecimal digits into
            // numbers and symbols, so ParseBinary takes the characters directly from FPos.
            ParseBinary();
            return;
        case '<':
            Next();
            FOut += static_cast<char>(vaCollection);
            while (!IsChar('>')) {
                if (!IsSymbol("item"))
                    Expected(QStringLiteral("'item'"));
                Next();
                if (IsChar('[')) {
                    Next();
                    if (FToken.Kind != TokenKind::Integer)
                        Expected(QStringLiteral("Integer"));
                    WriteInteger(IntegerValue());
                    Next();
                    ExpectChar(']');
                }
                // vaList opens an item and a zero byte ends its properties; the vaNull behind the
                // loop ends the collection. An empty <> is therefore just the bytes 0E 00.
                FOut += static_cast<char>(vaList);
                while (!IsSymbol("end"))
                    ParseProperty(depth + 1);
                Next();
                FOut += '\0';
            }
            Next();
            FOut += static_cast<char>(vaNull);
            return;
        default:
            Fail(QStringLiteral("Invalid property value"));
        }
    }

    // Hexadecimal digits in pairs up to the closing brace; blanks and line
    // breaks between them do not count.
    void ParseBinary()
    {
        QByteArray data;
        // The first digit of a pair, or -1 when none is waiting. It is kept across blanks and line
        // breaks, so an A at the end of one line and a 5 on the next give the byte A5.
        int pending = -1;
        for (;;) {
            if (FPos >= FText.size())
                Fail(QStringLiteral("Unterminated byte value"));
            const char16_t c = FText[FPos++];
            if (c == '}')
                break;
            // FPos has already moved past c, so the character after a CR is at FPos here, not at
            // FPos + 1 as in Next.
            if (c == '\n' || (c == '\r' && At(FPos) != '\n'))
                ++FLine;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                continue;
            if (!IsHex(c)) {
                // FToken still describes the opening brace; moving its line makes the message name
                // the line of the bad character.
                FToken.Line = FLine;
                Fail(QStringLiteral("Invalid binary value"));
            }
            const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            if (pending < 0) {
                pending = d;
            } else {
                data += static_cast<char>((pending << 4) | d);
                pending = -1;
            }
        }
        // An odd number of digits leaves half a byte behind, which is refused instead of being
        // padded.
        if (pending >= 0)
            Fail(QStringLiteral("Unterminated byte value"));
        // The length goes in front of the data, so the bytes are collected first and written once
        // their number is known.
        FOut += static_cast<char>(vaBinary);
        WriteLittle(static_cast<quint64>(data.size()), 4);
        FOut += data;
        Next();
    }

    void ParseProperty(int depth)
    {
        WriteShortString(ExpectSymbol());
        ExpectChar('=');
        ParseValue(depth + 1);
    }

    bool AtObjectKeyword() const { return IsSymbol("object") || IsSymbol("inherited") || IsSymbol("inline"); }

    void ParseObject(int depth)
    {
        Enter(depth);
        if (!AtObjectKeyword())
            Expected(QStringLiteral("'object'"));
        int flags = 0;
        if (IsSymbol("inherited"))
            flags |= ffInherited;
        else if (IsSymbol("inline"))
            flags |= ffInline;
        Next();
        QByteArray objectName = ExpectSymbol();
        QByteArray className;
        if (IsChar(':')) {
            Next();
            className = ExpectSymbol();
        } else {
            className = objectName;
            objectName.clear();
        }
        bool hasPosition = false;
        qint64 position = 0;
        if (IsChar('[')) {
            Next();
            if (FToken.Kind != TokenKind::Integer)
                Expected(QStringLiteral("Integer"));
            position = IntegerValue();
            hasPosition = true;
            flags |= ffChildPos;
            Next();
            ExpectChar(']');
        }
        // The position stands behind the class name in the text but in front of it in the stream,
        // so nothing is written until the whole heading is parsed. With no flags the byte is left
        // out.
        if (flags != 0) {
            FOut += static_cast<char>(0xF0 | flags);
            if (hasPosition)
                WriteInteger(position);
        }
        WriteShortString(className);
        WriteShortString(objectName);
        // Properties must come before child objects: after the first child keyword the second loop
        // accepts nothing but further objects until end. Each loop is closed by its own zero byte,
        // even when it was empty.
        while (!IsSymbol("end") && !AtObjectKeyword())
            ParseProperty(depth);
        FOut += '\0';
        while (!IsSymbol("end"))
            ParseObject(depth + 1);
        FOut += '\0';
        Next();
    }

    std::u16string FText;
    bool FLiteralsAreWide = false;
    // Index of the first character behind the current token, so At(FPos) sees what follows FToken.
    size_t FPos = 0;
    int FLine = 1;
    Token FToken;
    QByteArray FOut;
};

std::u16string BytesToChars(const QByteArray& bytes)
{
    std::u16string chars;
    chars.reserve(static_cast<size_t>(bytes.size()));
    // The cast to quint8 comes first because char may be signed: byte E9 must become U+00E9, not
    // U+FFE9.
    for (char c : bytes)
        chars += static_cast<char16_t>(static_cast<quint8>(c));
    return chars;
}

void WriteAll(QIODevice& output, const QByteArray& data)
{
    // A short write counts as a failure too, since the number of bytes accepted is compared with
    // the full size.
    if (output.write(data) != data.size())
        throw EWriteError(QStringLiteral("Stream write error"));
}

} // namespace

void ObjectBinaryToText(QIODevice& input, QIODevice& output)
{
    WriteAll(output, BinaryToText(input).Run());
}

void ObjectTextToBinary(QIODevice& input, QIODevice& output)
{
    WriteAll(output, TextToBinary(BytesToChars(input.readAll()), false).Run());
}

QByteArray ObjectBinaryToText(const QByteArray& binary)
{
    QBuffer buffer;
    // The data must be set before the buffer is opened; QBuffer ignores setData while it is open.
    buffer.setData(binary);
    buffer.open(QIODevice::ReadOnly);
    return BinaryToText(buffer).Run();
}

QByteArray ObjectTextToBinary(const QByteArray& text)
{
    return TextToBinary(BytesToChars(text), false).Run();
}

QString ObjectBinaryToString(const QByteArray& binary)
{
    // Each byte becomes the character of the same number. String values are ASCII by this point,
    // because WriteText has put other characters into #codes.
    return QString::fromLatin1(ObjectBinaryToText(binary));
}

QByteArray ObjectStringToBinary(const QString& text)
{
    // A quoted character 233 is written here as vaWString with the unit E9 00, whereas the byte
    // overload keeps the byte E9 in a vaString.
    return TextToBinary(text.toStdU16String(), true).Run();
}

} // namespace Componenttext
