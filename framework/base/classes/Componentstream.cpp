/*
 * Converts a component tree to and from a tagged binary stream that starts with a four-byte
 * signature. Writing goes from ObjectToBytes into a Writer, which appends class name, component
 * name, properties and children to one buffer, recursing for nested components. Reading builds a
 * Reader over the whole byte array and moves a single position forward through it, creating
 * components or updating those the root already holds. Components being read are collected in a
 * list, and their Loaded calls wait until the complete tree has been read. The helpers at the top
 * convert doubles and currency amounts to the 10-byte extended format and back, using integer
 * arithmetic throughout.
 */
#include "Componentstream.h"

#include "Classes.h"
#include "rtl/Win1252.h"

#include <QBuffer>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <bit>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using u128 = unsigned __int128;

// Applied separately to nested components, to nested objects and collection items, and to skipped
// values. The tests use depth > MaxDepth with counting from 0, so depth 64 still passes and 65
// throws.
constexpr int MaxDepth = 64;
// An exponent field of 16383 stands for 2^0. With the explicit integer bit at position 63, a
// finite value equals Mantissa * 2^(Exponent - 16383 - 63), the formula the conversions below
// build on.
constexpr int ExtendedBias = 16383;

// ---------------------------------------------------------------------------
// 80-bit floats

struct Ext
{
    bool Negative = false;
    quint16 Exponent = 0; // biased, 15 bits
    quint64 Mantissa = 0; // explicit integer bit
};

// Lays the number out low byte first: eight mantissa bytes, then 15 exponent bits with the sign on
// top. For 1.0 that gives seven zero bytes, 80, FF, 3F.
QByteArray PackExt(const Ext& x)
{
    QByteArray out(10, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = char((x.Mantissa >> (8 * i)) & 0xFF);
    const quint16 se = quint16((x.Negative ? 0x8000 : 0) | (x.Exponent & 0x7FFF));
    out[8] = char(se & 0xFF);
    out[9] = char(se >> 8);
    return out;
}

Ext UnpackExt(const QByteArray& bytes)
{
    if (bytes.size() != 10)
        throw EConvertError(QStringLiteral("Een extended getal telt 10 bytes"));
    Ext x;
    // Going through quint8 keeps a byte of 0x80 or more from being sign-extended, which would set
    // all the higher bits of the mantissa.
    for (int i = 0; i < 8; ++i)
        x.Mantissa |= quint64(quint8(bytes[i])) << (8 * i);
    const quint16 se = quint16(quint8(bytes[8]) | (quint16(quint8(bytes[9])) << 8));
    x.Negative = (se & 0x8000) != 0;
    x.Exponent = se & 0x7FFF;
    return x;
}

// Rounds m / 2^shift to nearest, ties to even.
u128 ShiftRound(u128 m, int shift)
{
    if (shift <= 0)
        return m;
    // Shifting a 128-bit value by 128 or more is undefined, so this must come before the shifts.
    // The callers pass at most 78 significant bits, for which the rounded result is zero.
    if (shift >= 128)
        return 0;
    const u128 q = m >> shift;
    const u128 rem = m & ((u128(1) << shift) - 1);
    const u128 half = u128(1) << (shift - 1);
    // An exact half goes to the even quotient. With shift 2, m = 6 gives q = 1 and remainder 2, a
    // tie with q odd, so 2; m = 10 gives q = 2 with the same tie and stays 2.
    if (rem > half || (rem == half && (q & 1)))
        return q + 1;
    return q;
}

} // namespace

namespace Componentstream {

// Exact for every finite double, since 52 fraction bits fit in the 63 below the explicit integer
// bit. For 1.0, exp is 1023 and frac is 0, which gives exponent 16383 and mantissa 2^63.
QByteArray DoubleToExtended(double value)
{
    const quint64 bits = std::bit_cast<quint64>(value);
    Ext x;
    x.Negative = (bits >> 63) != 0;
    const int exp = int((bits >> 52) & 0x7FF);
    const quint64 frac = bits & ((quint64(1) << 52) - 1);
    // Infinity and NaN keep their fraction bits, moved up by 11, and get the integer bit that a
    // double leaves implicit.
    if (exp == 0x7FF) {
        x.Exponent = 0x7FFF;
        x.Mantissa = (quint64(1) << 63) | (frac << 11);
    } else if (exp == 0) {
        // A zero fraction leaves exponent and mantissa at 0, so zero keeps just its sign.
        // Subnormal doubles become normal numbers here because the extended exponent range is
        // wider: frac = 1 gives s = 63 and exponent 15309, which is 16383 - 1074.
        if (frac != 0) {
            const int s = std::countl_zero(frac);
            x.Mantissa = frac << s;
            // frac * 2^-1074 = (frac << s) * 2^(-1074 - s)
            x.Exponent = quint16(-1074 - s + ExtendedBias + 63);
        }
    } else {
        x.Mantissa = (quint64(1) << 63) | (frac << 11);
        x.Exponent = quint16(exp - 1023 + ExtendedBias);
    }
    return PackExt(x);
}

// Narrows to a double with a single rounding to nearest, ties to even. Values too large become
// infinity and values too small become a subnormal or a zero, with the sign kept; the one
// exception comes from UnpackExt, when the array is not 10 bytes long.
double ExtendedToDouble(const QByteArray& bytes)
{
    const Ext x = UnpackExt(bytes);
    const quint64 sign = x.Negative ? (quint64(1) << 63) : 0;
    if (x.Exponent == 0x7FFF) {
        // The shift drops the explicit integer bit, so infinity is recognised by its 63 fraction
        // bits alone.
        if ((x.Mantissa << 1) == 0)
            return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
        quint64 frac = (x.Mantissa >> 11) & ((quint64(1) << 52) - 1);
        // Setting this bit also keeps the fraction nonzero. A NaN whose payload sat entirely in
        // the 11 dropped bits would otherwise turn into infinity.
        frac |= quint64(1) << 51; // quiet
        return std::bit_cast<double>(sign | (quint64(0x7FF) << 52) | frac);
    }
    if (x.Mantissa == 0)
        return std::bit_cast<double>(sign);
    // value = m * 2^k
    quint64 m = x.Mantissa;
    // An exponent field of 0 has the same scale as a field of 1, with no implied leading bit. The
    // shift that follows brings the highest set bit to position 63, so e is correct for
    // unnormalised mantissas too.
    int k = (x.Exponent == 0 ? 1 : int(x.Exponent)) - ExtendedBias - 63;
    const int s = std::countl_zero(m);
    m <<= s;
    k -= s;
    int e = k + 63; // unbiased exponent of the leading bit
    if (e > 1023)
        return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
    if (e >= -1022) {
        quint64 mant = quint64(ShiftRound(m, 11));
        // Rounding 64 bits to 53 can carry out of the top: a mantissa of all ones becomes 2^53.
        // Halving it loses nothing, but the exponent goes up by one and may then pass the range of
        // a double.
        if (mant >> 53) {
            mant >>= 1;
            ++e;
            if (e > 1023)
                return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
        }
        // The mask removes the leading bit, which a double does not store. For 1.0, mant is 2^52
        // and e is 0, leaving a zero fraction and exponent field 1023.
        return std::bit_cast<double>(sign | (quint64(e + 1023) << 52) | (mant & ((quint64(1) << 52) - 1)));
    }
    // Subnormal: the fraction counts units of 2^-1074; a carry into bit 52
    // gives the smallest normal number, which the same bits spell.
    const quint64 frac = quint64(ShiftRound(m, -(k + 1074)));
    return std::bit_cast<double>(sign | frac);
}

// Divides the raw count of ten-thousandths by 10000 straight into a 64-bit mantissa. Going through
// a double would leave 53 bits; with 64 the error stays below half a raw unit, so
// ExtendedToCurrency rounds back to the same amount.
QByteArray CurrencyToExtended(Currency value)
{
    Ext x;
    const qint64 raw = value.Raw();
    if (raw == 0)
        return PackExt(x);
    x.Negative = raw < 0;
    // Negating in unsigned arithmetic also works for the lowest qint64, whose magnitude 2^63 has
    // no signed counterpart.
    const quint64 a = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    // Scale a / 10000 so that the quotient has 64 significant bits, then
    // round once.
    int s = 64 - (64 - std::countl_zero(a)) + 14;
    // The shift makes num 78 bits long, so the quotient has 64 or 65 bits and the loop takes back
    // one shift in the second case. Raw 10000, the amount 1, starts at s = 64 with quotient 2^64,
    // drops to s = 63 with 2^63, and ends with exponent 16383.
    u128 num = u128(a) << s;
    while ((num / 10000) >> 64)
        num = u128(a) << --s;
    u128 q = num / 10000;
    const u128 rem = num % 10000;
    if (rem * 2 > 10000 || (rem * 2 == 10000 && (q & 1)))
        ++q;
    // Rounding up a quotient of all ones carries into bit 64. Halving it and lowering s by one
    // keeps the value unchanged.
    if (q >> 64) {
        q >>= 1;
        --s;
    }
    while (!(q >> 63)) {
        // Only when the first guess was one bit short.
        num = u128(a) << ++s;
        q = num / 10000;
        const u128 r = num % 10000;
        if (r * 2 > 10000 || (r * 2 == 10000 && (q & 1)))
            ++q;
    }
    x.Mantissa = quint64(q);
    x.Exponent = quint16(ExtendedBias + 63 - s);
    return PackExt(x);
}

// Multiplies by 10000 before rounding, so the fourth decimal is rounded once, ties to even.
// Infinity, NaN and amounts that do not fit the raw 64-bit range throw EConvertError, while tiny
// values round to zero.
Currency ExtendedToCurrency(const QByteArray& bytes)
{
    const Ext x = UnpackExt(bytes);
    if (x.Exponent == 0x7FFF)
        throw EConvertError(QStringLiteral("Ongeldige waarde voor een bedrag"));
    if (x.Mantissa == 0)
        return Currency::FromRaw(0);
    const int k = (x.Exponent == 0 ? 1 : int(x.Exponent)) - ExtendedBias - 63;
    const u128 p = u128(x.Mantissa) * 10000u; // < 2^78
    u128 r = 0;
    if (k >= 0) {
        // Both tests come before the shift because bits pushed out of 128 would vanish unnoticed
        // and let a huge amount pass the limit check. With p below 2^78, a shift of up to 50 stays
        // inside 128 bits.
        if (k > 50 || (p >> (127 - k)) != 0)
            throw EConvertError(QStringLiteral("Bedrag buiten bereik"));
        r = p << k;
    } else {
        r = ShiftRound(p, -k);
    }
    // The negative range reaches one unit further, as in two's complement: magnitude 2^63 is
    // accepted with a minus sign and refused without one.
    const u128 limit = x.Negative ? (u128(1) << 63) : ((u128(1) << 63) - 1);
    if (r > limit)
        throw EConvertError(QStringLiteral("Bedrag buiten bereik"));
    const quint64 mag = quint64(r);
    return Currency::FromRaw(x.Negative ? qint64(quint64(0) - mag) : qint64(mag));
}

} // namespace Componentstream

namespace {

// ---------------------------------------------------------------------------
// Writer

class Writer
{
public:
    // Grows by appending alone. Sizes are written before their contents, so nothing already
    // written needs patching.
    QByteArray Out;

    void WriteByte(quint8 b) { Out.append(char(b)); }

    // Writes the low byte first. A negative number cast to quint64 keeps its two's complement form
    // when cut to size bytes: -2 in one byte is FE, which ReadIntegerOf turns back into -2.
    void WriteLE(quint64 v, int size)
    {
        for (int i = 0; i < size; ++i)
            Out.append(char((v >> (8 * i)) & 0xFF));
    }

    // The length takes a single byte and counts encoded bytes. Class names, component names and
    // full dotted property paths all pass through here, so deep nesting with long names can reach
    // the limit of 255.
    void WriteShortString(const QString& text)
    {
        const QByteArray bytes = Win1252::Encode(text);
        if (bytes.size() > 255)
            throw EWriteError(QStringLiteral("Naam te lang voor een gegevensstroom: %1").arg(text.left(40)));
        WriteByte(quint8(bytes.size()));
        Out.append(bytes);
    }

    // Picks the narrowest signed type that holds the value and puts its tag first. 127 fits
    // vaInt8, while 200 does not and becomes vaInt16 with bytes C8 00.
    void WriteInteger(qint64 v)
    {
        if (v >= -128 && v <= 127) {
            WriteByte(vaInt8);
            WriteLE(quint64(v), 1);
        } else if (v >= -32768 && v <= 32767) {
            WriteByte(vaInt16);
            WriteLE(quint64(v), 2);
        } else if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            WriteByte(vaInt32);
            WriteLE(quint64(v), 4);
        } else {
            WriteByte(vaInt64);
            WriteLE(quint64(v), 8);
        }
    }

    void WriteString(const QString& text)
    {
        // Text that fits the code page is stored in it, with a one-byte length up to 255 bytes and
        // a four-byte length beyond. Other text goes out as UTF-8, where the length counts bytes
        // and not characters.
        if (Win1252::CanEncode(text)) {
            const QByteArray bytes = Win1252::Encode(text);
            if (bytes.size() <= 255) {
                WriteByte(vaString);
                WriteByte(quint8(bytes.size()));
            } else {
                WriteByte(vaLString);
                WriteLE(quint64(bytes.size()), 4);
            }
            Out.append(bytes);
        } else {
            const QByteArray bytes = text.toUtf8();
            WriteByte(vaUTF8String);
            WriteLE(quint64(bytes.size()), 4);
            Out.append(bytes);
        }
    }

    void WriteValue(const TPersistent& obj, const TPropInfo& p)
    {
        const QVariant v = p.Getter(obj);
        switch (p.Kind) {
        case TPropKind::Integer:
        case TPropKind::Int64:
            WriteInteger(v.toLongLong());
            break;
        case TPropKind::Float:
        case TPropKind::DateTime:
            WriteByte(vaExtended);
            Out.append(Componentstream::DoubleToExtended(v.toDouble()));
            break;
        case TPropKind::Currency:
            WriteByte(vaExtended);
            // Goes out under the same tag as a float, so the stream does not tell the two apart;
            // the reader chooses the conversion from the kind of the property.
            Out.append(Componentstream::CurrencyToExtended(v.value<Currency>()));
            break;
        case TPropKind::String:
            WriteString(v.toString());
            break;
        case TPropKind::Boolean:
            WriteByte(v.toBool() ? vaTrue : vaFalse);
            break;
        case TPropKind::Enumeration: {
            const int i = v.toInt();
            // The value is stored by name and not by number, so it must index Names. Reordering
            // the names therefore does not change the meaning of existing streams.
            if (i < 0 || i >= p.Names.size())
                throw EWriteError(QStringLiteral("Ongeldige waarde %1 van eigenschap %2").arg(i).arg(p.Name));
            WriteByte(vaIdent);
            WriteShortString(p.Names.at(i));
            break;
        }
        case TPropKind::Set: {
            const uint mask = v.toUInt();
            WriteByte(vaSet);
            // Bit i stands for Names[i]: mask 5 writes the names at 0 and 2. The limit of 32
            // matches the width of the mask and keeps the shift defined.
            for (int i = 0; i < p.Names.size() && i < 32; ++i) {
                if (mask & (1u << i))
                    WriteShortString(p.Names.at(i));
            }
            // A zero length ends the set, which the reader sees as an empty name. An empty set is
            // just the tag and this byte.
            WriteByte(0);
            break;
        }
        case TPropKind::Binary: {
            const QByteArray data = v.toByteArray();
            WriteByte(vaBinary);
            WriteLE(quint64(data.size()), 4);
            Out.append(data);
            break;
        }
        // WriteProperties handles these two kinds itself and does not pass them on to this method.
        case TPropKind::Object:
        case TPropKind::Collection:
            break;
        }
    }

    // Writes name and value pairs without an end marker; the caller adds the closing zero. That is
    // what lets a nested object write into the same list as its owner, with its names prefixed.
    void WriteProperties(const TPersistent& obj, const QString& prefix, int depth)
    {
        if (depth > MaxDepth)
            throw EWriteError(QStringLiteral("Objecten te diep genest voor een gegevensstroom"));
        // ObjectGetter takes a non-const object even though nothing is changed here.
        auto& mutableObj = const_cast<TPersistent&>(obj);
        const auto& props = obj.ClassInfo().Properties();
        for (const TPropInfo* p : props) {
            if (p->Kind == TPropKind::Binary)
                continue;
            if (p->Stored && !p->Stored(obj))
                continue;
            if (p->Kind == TPropKind::Object) {
                // An object has no value of its own in the stream. A child reached through Font
                // with a property Size appears as one entry named Font.Size, and a null child
                // leaves no trace.
                if (TPersistent* child = p->ObjectGetter(mutableObj))
                    WriteProperties(*child, prefix + p->Name + QLatin1Char('.'), depth + 1);
            } else if (p->Kind == TPropKind::Collection) {
                // No setter or default is consulted for a collection: an empty one is still
                // written as a tag followed directly by the end marker. On reading, that clears
                // whatever items the target had.
                auto* coll = dynamic_cast<TCollection*>(p->ObjectGetter(mutableObj));
                if (!coll)
                    continue;
                WriteShortString(prefix + p->Name);
                WriteByte(vaCollection);
                for (int i = 0; i < coll->Count(); ++i) {
                    // Item names start again without a prefix, since they are resolved against the
                    // item and not against the owner of the collection. The zero after the
                    // properties is what ends ReadProperties for this item.
                    WriteByte(vaList);
                    WriteProperties(*coll->Items(i), QString(), depth + 1);
                    WriteByte(0);
                }
                WriteByte(vaNull);
            } else if (p->Setter && !p->IsDefaultValue(obj)) {
                // The platform writes only what it could read back: a
                // property without a setter stays out.
                WriteShortString(prefix + p->Name);
                WriteValue(obj, *p);
            }
        }
        // Data an object stores itself follows its published properties.
        for (const TPropInfo* p : props) {
            if (p->Kind == TPropKind::Binary && p->Setter && p->ShouldWrite(obj)) {
                WriteShortString(prefix + p->Name);
                WriteValue(obj, *p);
            }
        }
    }

    // The order is fixed by what ReadChild expects: class name, component name, properties, zero,
    // children, zero. Both zeros are needed even for a component with no properties or children,
    // because the reader waits for each list to end.
    void WriteComponent(const TComponent& comp, TComponent* root, int depth)
    {
        if (depth > MaxDepth)
            throw EWriteError(QStringLiteral("Componenten te diep genest voor een gegevensstroom"));
        WriteShortString(comp.ClassName());
        WriteShortString(comp.Name());
        WriteProperties(comp, QString(), 0);
        WriteByte(0);
        // The root is handed down unchanged to every level, so GetChildren receives the top
        // component and not the direct parent.
        comp.GetChildren([&](TComponent* child) { WriteComponent(*child, root, depth + 1); }, root);
        WriteByte(0);
    }
};

// ---------------------------------------------------------------------------
// Reader

class Reader
{
public:
    // The data is held by reference, so the array must outlive the reader.
    Reader(const QByteArray& data, const TReaderOptions& options)
        : FData(data), FOptions(options)
    {
    }

    // Offset of the next unread byte. ReadComponent uses it after a successful read to find where
    // the component ended in the device.
    qsizetype Pos = 0;
    // Components whose loading state is on, in stream order with the root first. FinishLoading
    // empties it on success and on failure.
    QList<TComponent*> Loaded;

    // Reads into the given root, or creates one from the class name in the stream when root is
    // null. A given root is not checked against that class name. The caller gets ownership of a
    // created root; if reading fails it is deleted here, while a given root survives with whatever
    // was already set.
    TComponent* ReadRoot(TComponent* root)
    {
        Need(4);
        if (std::memcmp(FData.constData(), FilerSignature, 4) != 0)
            throw EReadError(QStringLiteral("Ongeldige indeling van de gegevensstroom"));
        Pos = 4;
        ReadPrefix();
        const QString className = ReadShortString();
        const QString name = ReadShortString();
        std::unique_ptr<TComponent> created;
        if (!root) {
            const TClassInfo& info = Classes::GetClass(className);
            // Must precede the static_cast below, which relies on the class really being a
            // component.
            if (!info.InheritsFrom(TComponent::StaticClassInfo()))
                throw EReadError(QStringLiteral("Klasse %1 is geen component").arg(className));
            created.reset(static_cast<TComponent*>(info.Create()));
            root = created.get();
        }
        FRoot = root;
        try {
            MarkLoading(root);
            if (!name.isEmpty() && name != root->Name())
                SetComponentName(*root, name);
            ReadProperties(*root, *root, 0);
            ReadChildren(0);
        } catch (...) {
            // Loading flags are cleared while the components still exist; a created root is
            // destroyed only once the exception leaves this method.
            FinishLoading(false);
            throw;
        }
        FinishLoading(true);
        // Given up last, so an exception thrown by a Loaded call still deletes a created root.
        created.release();
        return root;
    }

private:
    [[noreturn]] void Truncated() const
    {
        throw EReadError(QStringLiteral("Fout bij het lezen van de gegevensstroom: onverwacht einde"));
    }

    // Expects the type byte to be the last one read, since the reported position is one back from
    // Pos. Callers must not read further before calling it.
    [[noreturn]] void BadValueType(quint8 vt) const
    {
        throw EReadError(QStringLiteral("Ongeldige waarde in de gegevensstroom (type %1 op positie %2)")
                             .arg(vt)
                             .arg(Pos - 1));
    }

    void Need(qsizetype n) const
    {
        // Comparing the remaining size with n avoids the overflow that adding n to Pos could cause
        // for a large length.
        if (n < 0 || FData.size() - Pos < n)
            Truncated();
    }

    quint8 ReadByte()
    {
        Need(1);
        return quint8(FData[Pos++]);
    }

    quint8 PeekByte() const
    {
        Need(1);
        return quint8(FData[Pos]);
    }

    quint64 ReadLE(int size)
    {
        Need(size);
        quint64 v = 0;
        for (int i = 0; i < size; ++i)
            v |= quint64(quint8(FData[Pos + i])) << (8 * i);
        Pos += size;
        return v;
    }

    QByteArray ReadBytes(qsizetype n)
    {
        // The length is checked against what is there before anything is
        // allocated, so a corrupt length cannot ask for gigabytes.
        Need(n);
        QByteArray bytes = FData.mid(Pos, n);
        Pos += n;
        return bytes;
    }

    qsizetype ReadLength()
    {
        const quint32 n = quint32(ReadLE(4));
        if (n > quint32(std::numeric_limits<qint32>::max()))
            Truncated();
        return qsizetype(n);
    }

    QString ReadShortString()
    {
        const quint8 n = ReadByte();
        return Win1252::Decode(ReadBytes(n));
    }

    // Consumes the optional flag byte before a class name. A high nibble of F marks flags; any
    // other byte is the length of the class name and stays unread. A child position is read to get
    // past it and then dropped.
    void ReadPrefix()
    {
        const quint8 b = PeekByte();
        if ((b & 0xF0) != 0xF0)
            return;
        ++Pos;
        if (b & ffChildPos) {
            const quint8 vt = ReadByte();
            ReadIntegerOf(vt);
        }
    }

    // Takes a tag that has already been read. The cast to the signed type of the same width
    // restores the sign before widening: FF under vaInt8 becomes -1 and not 255.
    qint64 ReadIntegerOf(quint8 vt)
    {
        switch (vt) {
        case vaInt8: return qint8(ReadLE(1));
        case vaInt16: return qint16(ReadLE(2));
        case vaInt32: return qint32(ReadLE(4));
        case vaInt64: return qint64(ReadLE(8));
        default: BadValueType(vt);
        }
    }

    QString ReadStringOf(quint8 vt)
    {
        switch (vt) {
        case vaString:
        case vaIdent:
            return Win1252::Decode(ReadBytes(ReadByte()));
        case vaLString:
            return Win1252::Decode(ReadBytes(ReadLength()));
        case vaUTF8String:
            return QString::fromUtf8(ReadBytes(ReadLength()));
        case vaWString: {
            const qsizetype chars = ReadLength();
            // The length counts 16-bit units, so the remaining bytes are halved before comparing.
            // This also runs before the text is allocated.
            if (chars > (FData.size() - Pos) / 2)
                Truncated();
            const QByteArray bytes = ReadBytes(chars * 2);
            QString text(chars, Qt::Uninitialized);
            for (qsizetype i = 0; i < chars; ++i) {
                const char16_t c = char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
                // An 8-bit text that went through the text form comes back
                // with its bytes $80-$9F as the characters of their number
                // (as the platform writes them); they stand for what the
                // code page makes of them (#128 is the euro sign), never for
                // the control characters no text holds.
                text[i] = c >= 0x80 && c <= 0x9F ? Win1252::Decode(QByteArray(1, char(c))).at(0) : QChar(c);
            }
            return text;
        }
        default:
            BadValueType(vt);
        }
    }

    // Moves past one value without a property to put it in, when unknown properties are tolerated.
    // It has to consume exactly the bytes of each type; one byte too few or too many would make
    // the next property name start in the wrong place.
    void SkipValue(int depth)
    {
        if (depth > MaxDepth)
            throw EReadError(QStringLiteral("Gegevensstroom te diep genest"));
        const quint8 vt = ReadByte();
        switch (vt) {
        case vaNull:
        case vaFalse:
        case vaTrue:
        case vaNil:
            return;
        case vaList:
            while (PeekByte() != vaNull)
                SkipValue(depth + 1);
            ++Pos;
            return;
        case vaInt8: Need(1); Pos += 1; return;
        case vaInt16: Need(2); Pos += 2; return;
        case vaInt32: Need(4); Pos += 4; return;
        case vaInt64:
        case vaCurrency:
        case vaDate:
        case vaDouble: Need(8); Pos += 8; return;
        case vaSingle: Need(4); Pos += 4; return;
        case vaExtended: Need(10); Pos += 10; return;
        case vaString:
        case vaIdent:
        case vaLString:
        case vaUTF8String:
        case vaWString:
            ReadStringOf(vt);
            return;
        case vaBinary:
            ReadBytes(ReadLength());
            return;
        case vaSet:
            for (;;) {
                const quint8 n = ReadByte();
                if (n == 0)
                    return;
                ReadBytes(n);
            }
        case vaCollection:
            for (;;) {
                quint8 b = ReadByte();
                if (b == vaNull)
                    return;
                if (b == vaInt8 || b == vaInt16 || b == vaInt32) {
                    ReadIntegerOf(b);
                    b = ReadByte();
                }
                if (b != vaList)
                    BadValueType(b);
                // An item is a list of names and values ending in a zero, the same shape
                // ReadProperties handles, but here the names are not looked up.
                while (PeekByte() != 0) {
                    ReadShortString();
                    SkipValue(depth + 1);
                }
                ++Pos;
            }
        default:
            BadValueType(vt);
        }
    }

    // Unnamed components are identified by their class in error messages.
    QString Context(const TComponent& comp) const
    {
        return comp.Name().isEmpty() ? comp.ClassName() : comp.Name();
    }

    [[noreturn]] void PropError(const TComponent& comp, const QString& path, const QString& what) const
    {
        throw EReadError(QStringLiteral("Fout bij het lezen van %1.%2: %3").arg(Context(comp), path, what));
    }

    [[noreturn]] void InvalidValue(const TComponent& comp, const QString& path) const
    {
        PropError(comp, path, QStringLiteral("ongeldige eigenschapswaarde"));
    }

    // Accepts the integer tags too, so a whole number stored compactly can fill a float property.
    // Integers beyond 2^53 may lose their low digits here.
    double ReadFloatOf(quint8 vt)
    {
        switch (vt) {
        case vaExtended: return Componentstream::ExtendedToDouble(ReadBytes(10));
        case vaDouble:
        case vaDate: return std::bit_cast<double>(quint64(ReadLE(8)));
        case vaSingle: return double(std::bit_cast<float>(quint32(ReadLE(4))));
        case vaCurrency: return Currency::FromRaw(qint64(ReadLE(8))).ToDouble();
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: return double(ReadIntegerOf(vt));
        default: BadValueType(vt);
        }
    }

    // Currency, extended and integer tags avoid the detour through a double. What remains is
    // single, double and date, which ReadFloatOf handles, rejecting tags that are not numbers.
    Currency ReadCurrencyOf(quint8 vt)
    {
        switch (vt) {
        case vaCurrency: return Currency::FromRaw(qint64(ReadLE(8)));
        case vaExtended: return Componentstream::ExtendedToCurrency(ReadBytes(10));
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: return Currency(ReadIntegerOf(vt));
        default: return Currency::FromDouble(ReadFloatOf(vt));
        }
    }

    void ReadCollection(TCollection& coll, const TComponent& comp, int depth)
    {
        // Items from the stream replace the existing ones instead of being added to them. The
        // clearing happens first, so a failure further on leaves the collection partly filled.
        coll.Clear();
        for (;;) {
            quint8 b = ReadByte();
            if (b == vaNull)
                return;
            // An item may carry its position in an inherited collection.
            if (b == vaInt8 || b == vaInt16 || b == vaInt32) {
                ReadIntegerOf(b);
                b = ReadByte();
            }
            if (b != vaList)
                BadValueType(b);
            TCollectionItem* item = coll.Add();
            // The item itself is the target of the properties, while comp stays the owning
            // component and serves for error messages.
            ReadProperties(*item, comp, depth + 1);
        }
    }

    // The kind of the property decides which tags are accepted, and the value is converted fully
    // before the setter runs. Collections and empty object references return early, so they never
    // reach the read-only check or the setter.
    void ReadValue(TPersistent& obj, const TPropInfo& p, const TComponent& comp, const QString& path, int depth)
    {
        const qsizetype start = Pos;
        const quint8 vt = ReadByte();
        QVariant value;
        switch (p.Kind) {
        case TPropKind::Integer:
        case TPropKind::Int64: {
            const qint64 n = ReadIntegerOf(vt);
            // Only the Integer kind is held to 32 bits. A stored 3000000000 is refused there but
            // accepted for Int64.
            if (p.Kind == TPropKind::Integer
                && (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()))
                InvalidValue(comp, path);
            value = n;
            break;
        }
        case TPropKind::Float:
        case TPropKind::DateTime:
            value = ReadFloatOf(vt);
            break;
        case TPropKind::Currency:
            try {
                value = QVariant::fromValue(ReadCurrencyOf(vt));
            } catch (const EConvertError&) {
                InvalidValue(comp, path);
            }
            break;
        case TPropKind::String:
            value = ReadStringOf(vt);
            break;
        case TPropKind::Boolean:
            if (vt == vaTrue || vt == vaFalse) {
                value = vt == vaTrue;
            } else if (vt == vaIdent) {
                const QString ident = ReadStringOf(vt);
                if (ident.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    value = true;
                else if (ident.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    value = false;
                else
                    InvalidValue(comp, path);
            } else if (vt == vaInt8 || vt == vaInt16 || vt == vaInt32) {
                value = ReadIntegerOf(vt) != 0;
            } else {
                BadValueType(vt);
            }
            break;
        case TPropKind::Enumeration: {
            if (vt != vaIdent && vt != vaString)
                BadValueType(vt);
            const QString ident = ReadStringOf(vt);
            int found = -1;
            // Names match without regard to case, and the position in Names becomes the value. The
            // first match wins.
            for (int i = 0; i < p.Names.size(); ++i) {
                if (p.Names.at(i).compare(ident, Qt::CaseInsensitive) == 0) {
                    found = i;
                    break;
                }
            }
            if (found < 0)
                InvalidValue(comp, path);
            value = found;
            break;
        }
        case TPropKind::Set: {
            if (vt != vaSet)
                BadValueType(vt);
            uint mask = 0;
            for (;;) {
                const QString name = ReadShortString();
                // Ends at the zero length that WriteValue puts after the last name. A name that
                // occurs twice sets the same bit again and does no harm.
                if (name.isEmpty())
                    break;
                int found = -1;
                for (int i = 0; i < p.Names.size() && i < 32; ++i) {
                    if (p.Names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                        found = i;
                        break;
                    }
                }
                if (found < 0)
                    InvalidValue(comp, path);
                mask |= 1u << found;
            }
            value = mask;
            break;
        }
        case TPropKind::Binary:
            if (vt != vaBinary)
                BadValueType(vt);
            value = ReadBytes(ReadLength());
            break;
        case TPropKind::Collection: {
            if (vt == vaNil)
                return;
            if (vt != vaCollection)
                BadValueType(vt);
            // The existing collection is filled in place, so it must already be there; no setter
            // is needed.
            auto* coll = dynamic_cast<TCollection*>(p.ObjectGetter(obj));
            if (!coll)
                InvalidValue(comp, path);
            ReadCollection(*coll, comp, depth);
            return;
        }
        case TPropKind::Object:
            // A nested object is stored through its dotted properties; only
            // an empty reference can stand for it as a value.
            if (vt == vaNil)
                return;
            Pos = start;
            InvalidValue(comp, path);
        }
        if (p.IsReadOnly())
            PropError(comp, path, QStringLiteral("eigenschap is alleen-lezen"));
        try {
            p.Setter(obj, value);
        } catch (const EFilerError&) {
            throw;
        } catch (const Exception& e) {
            PropError(comp, path, e.Message());
        }
    }

    // Resolves a dotted path one part at a time. For Font.Size, Font is looked up on obj and its
    // object becomes the target; Size, the last part, is then read into that object.
    void ReadProperty(TPersistent& obj, const TComponent& comp, int depth)
    {
        const QString path = ReadShortString();
        const QStringList parts = path.split(QLatin1Char('.'));
        TPersistent* target = &obj;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const TPropInfo* p = target->ClassInfo().FindProperty(parts.at(i));
            if (!p) {
                if (!FOptions.SkipUnknownProperties)
                    PropError(comp, path, QStringLiteral("eigenschap bestaat niet"));
                // The name has been read but the value has not, so it must be skipped before the
                // next property. This applies whichever part of the path is unknown.
                SkipValue(depth);
                return;
            }
            if (i + 1 < parts.size()) {
                if (p->Kind != TPropKind::Object)
                    PropError(comp, path, QStringLiteral("eigenschap bestaat niet"));
                target = p->ObjectGetter(*target);
                if (!target)
                    PropError(comp, path, QStringLiteral("object ontbreekt"));
                continue;
            }
            ReadValue(*target, *p, comp, path, depth);
        }
    }

    // Reads pairs up to and including the closing zero. A zero cannot be confused with a property
    // here, because it would mean a name of length 0.
    void ReadProperties(TPersistent& obj, const TComponent& comp, int depth)
    {
        if (depth > MaxDepth)
            throw EReadError(QStringLiteral("Gegevensstroom te diep genest"));
        while (PeekByte() != 0)
            ReadProperty(obj, comp, depth);
        ++Pos;
    }

    void SetComponentName(TComponent& comp, const QString& name)
    {
        // A name the component refuses is reported as a read error, so callers see the same
        // exception type as for other bad input.
        try {
            comp.SetName(name);
        } catch (const EComponentError& e) {
            throw EReadError(e.Message());
        }
    }

    void ReadChildren(int depth)
    {
        if (depth > MaxDepth)
            throw EReadError(QStringLiteral("Gegevensstroom te diep genest"));
        while (PeekByte() != 0)
            ReadChild(depth);
        ++Pos;
    }

    void ReadChild(int depth)
    {
        ReadPrefix();
        const QString className = ReadShortString();
        const QString name = ReadShortString();
        // The search runs in the root at every nesting depth. A component already there under this
        // name is updated in place if its class matches, which lets a stream be applied over an
        // existing tree.
        TComponent* existing = FRoot->FindComponent(name);
        std::unique_ptr<TComponent> created;
        TComponent* comp = existing;
        if (existing && existing->ClassName().compare(className, Qt::CaseInsensitive) != 0)
            throw EReadError(QStringLiteral("A component named %1 already exists").arg(name));
        if (!existing) {
            const TClassInfo& info = Classes::GetClass(className);
            if (!info.InheritsFrom(TComponent::StaticClassInfo()))
                throw EReadError(QStringLiteral("Klasse %1 is geen component").arg(className));
            created.reset(static_cast<TComponent*>(info.Create()));
            comp = created.get();
            SetComponentName(*comp, name);
            // New components are owned by the root, also when they sit deeper in the stream, so
            // FindComponent on the root can find them later.
            FRoot->InsertComponent(comp);
        }
        MarkLoading(comp);
        try {
            ReadProperties(*comp, *comp, 0);
            ReadChildren(depth + 1);
        } catch (...) {
            if (created) {
                // The new component is deleted as the exception leaves this method, before
                // ReadRoot runs FinishLoading. Left in the list, it would be touched there after
                // its destruction. A component that existed before stays listed so its loading
                // flag gets cleared.
                Loaded.removeOne(comp);
                // Still owned by the root: deleting it removes it there.
            }
            throw;
        }
        // From here the root alone owns the component.
        created.release();
    }

    // Runs before the properties are read, so setters are called with the loading state already
    // on.
    void MarkLoading(TComponent* comp)
    {
        comp->SetLoading(true);
        Loaded.append(comp);
    }

    void FinishLoading(bool success)
    {
        // Works on a copy with the member already emptied. All flags are cleared before the first
        // Loaded call, so no component in the list is still marked as loading when such a call
        // looks at the others. After a failure, Loaded is not called.
        const QList<TComponent*> loaded = Loaded;
        Loaded.clear();
        for (TComponent* c : loaded)
            c->SetLoading(false);
        if (success) {
            for (TComponent* c : loaded)
                c->Loaded();
        }
    }

    const QByteArray& FData;
    TReaderOptions FOptions;
    TComponent* FRoot = nullptr;
};

} // namespace

namespace Componentstream {

void WriteComponent(QIODevice& device, const TComponent& root)
{
    // The tree is turned into bytes before the device is touched, so an error while building them
    // writes nothing. A short write counts as a failure but may leave part of the data behind.
    const QByteArray bytes = ObjectToBytes(root);
    if (device.write(bytes) != bytes.size())
        throw EWriteError(QStringLiteral("Fout bij het schrijven van de gegevensstroom: %1").arg(device.errorString()));
}

QByteArray ObjectToBytes(const TComponent& root)
{
    Writer w;
    w.Out.append(FilerSignature, 4);
    // The cast serves GetChildren, which takes a non-const root. Depth starts at 0 for the root.
    w.WriteComponent(root, const_cast<TComponent*>(&root), 0);
    return w.Out;
}

TComponent* ReadComponent(QIODevice& device, TComponent* root, const TReaderOptions& options)
{
    const qint64 start = device.pos();
    // Takes everything from the current position on, since the length of the component is not
    // known beforehand. On a sequential device, bytes after the component are therefore consumed
    // as well.
    const QByteArray data = device.readAll();
    Reader reader(data, options);
    TComponent* result = reader.ReadRoot(root);
    // Leave the device just after the component, as a stream reader would.
    if (!device.isSequential())
        device.seek(start + reader.Pos);
    return result;
}

TComponent* BytesToObject(const QByteArray& bytes, TComponent* root, const TReaderOptions& options)
{
    Reader reader(bytes, options);
    return reader.ReadRoot(root);
}

} // namespace Componentstream
