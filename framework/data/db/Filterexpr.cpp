/*
 * Parses a filter text, much like an SQL condition, into a tree and tests rows against it.
 * Tokenise cuts the text up, TParser stores nodes that refer to each other by index and collects
 * the field names in slots, and Prepare or Bind gives those slots an index and type. Resolve then
 * derives types and converts literals once, so that TEvaluator only reads the tree for each row.
 * Field values become TValue, where null is a kind of its own, and a comparison with null is
 * false. Errors in the text raise EFilterError with a position counted from 1.
 */
#include "db/Filterexpr.h"

#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Textutils.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QSet>
#include <QStringView>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// Fail() passes a position counted from 1; NotPrepared() passes 0, as no place in the text is to
// blame.
EFilterError::EFilterError(const QString& message, int position) : Exception(message), FPosition(position) {}

EFilterError::~EFilterError() = default;

TFilterRecord::~TFilterRecord() = default;

namespace {

// --- values ------------------------------------------------------------------

enum class TKind : quint8 { Null, Bool, Int, Float, Text, Date };

// One value during evaluation. Dates are TDateTime in F so that date, date-time
// and a day number compare alike.
struct TValue
{
    TKind Kind = TKind::Null;
    bool B = false;
    qint64 I = 0;
    double F = 0.0;
    QString S;

    static TValue Bool(bool b)
    {
        TValue v;
        v.Kind = TKind::Bool;
        v.B = b;
        return v;
    }
    static TValue Int(qint64 i)
    {
        TValue v;
        v.Kind = TKind::Int;
        v.I = i;
        return v;
    }
    // An infinite or NaN result becomes null here, so arithmetic such as 1e308 * 10 gives a value
    // that matches no comparison, and later code need not test for it.
    static TValue Float(double f)
    {
        TValue v;
        if (std::isfinite(f)) {
            v.Kind = TKind::Float;
            v.F = f;
        }
        return v;
    }
    static TValue Date(double f)
    {
        TValue v;
        if (std::isfinite(f)) {
            v.Kind = TKind::Date;
            v.F = f;
        }
        return v;
    }
    static TValue Text(QString s)
    {
        TValue v;
        v.Kind = TKind::Text;
        v.S = std::move(s);
        return v;
    }
    bool IsNull() const { return Kind == TKind::Null; }
};

// What an expression yields, as far as it is known before any row is seen.
enum class TStatic : quint8 { Any, Bool, Num, Text, Date };

// Blobs count as text because FromVariant turns bytes into text. An unknown type gives Any, which
// switches off the type checks and literal conversions that depend on the field.
TStatic StaticOfFieldType(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
        return TStatic::Text;
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return TStatic::Num;
    case TFieldType::ftBoolean:
        return TStatic::Bool;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
        return TStatic::Date;
    case TFieldType::ftUnknown:
        break;
    }
    return TStatic::Any;
}

// A NULL literal gives Any, so it asks for no conversion of the literal on the other side.
TStatic StaticOfValue(const TValue& v)
{
    switch (v.Kind) {
    case TKind::Bool:
        return TStatic::Bool;
    case TKind::Int:
    case TKind::Float:
        return TStatic::Num;
    case TKind::Text:
        return TStatic::Text;
    case TKind::Date:
        return TStatic::Date;
    case TKind::Null:
        break;
    }
    return TStatic::Any;
}

// --- conversions of texts ----------------------------------------------------

bool ParseNumber(const QString& text, const TFormatSettings& settings, TValue& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // Whole numbers are tried first to keep them exact: 9007199254740993 fits qint64 but would be
    // rounded to an even neighbour as a double.
    const qint64 i = t.toLongLong(&ok, 10);
    if (ok) {
        out = TValue::Int(i);
        return true;
    }
    // A point always works; the locale's decimal comma too, as users type it.
    double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        ok = Sysutils::TryStrToFloat(t, d, settings) && std::isfinite(d);
    }
    if (!ok)
        return false;
    out = TValue::Float(d);
    return true;
}

bool ParseBool(const QString& text, const TFormatSettings& settings, bool& out)
{
    const QString t = text.trimmed();
    // One-character flag fields hold "+" and "-".
    if (t == QLatin1String("+")) {
        out = true;
        return true;
    }
    if (t == QLatin1String("-")) {
        out = false;
        return true;
    }
    return Sysutils::TryStrToBool(t, out, settings);
}

// Reads a run of 1..maxDigits digits at pos.
bool ReadDigits(QStringView t, qsizetype& pos, int maxDigits, int& value, int& count)
{
    value = 0;
    count = 0;
    // Limited to ASCII because isDigit also accepts digits of other scripts, for which subtracting
    // '0' would give a wrong value. A run longer than maxDigits fails as a whole, so "20245" is
    // not read as 2024 with a 5 left over.
    while (pos < t.size() && t[pos].isDigit() && t[pos].unicode() < 128) {
        if (++count > maxDigits)
            return false;
        value = value * 10 + (t[pos].unicode() - '0');
        ++pos;
    }
    return count > 0;
}

// The fixed forms code writes into filters: d/m/yyyy and yyyy-m-d (any of
// / - . as separator), optionally followed by h:n[:s[.zzz]].
bool ParseFixedDate(QStringView t, double& out)
{
    qsizetype pos = 0;
    int n1 = 0, n2 = 0, n3 = 0, c1 = 0, c2 = 0, c3 = 0;
    auto isSep = [](QChar c) { return c == u'/' || c == u'-' || c == u'.'; };
    if (!ReadDigits(t, pos, 4, n1, c1) || pos >= t.size() || !isSep(t[pos]))
        return false;
    const QChar sep = t[pos++];
    // Both separators must be the same character: 1/2/2024 is read here, 1/2-2024 is not.
    if (!ReadDigits(t, pos, 2, n2, c2) || pos >= t.size() || t[pos] != sep)
        return false;
    ++pos;
    if (!ReadDigits(t, pos, 4, n3, c3))
        return false;
    int year = 0, month = n2, day = 0;
    // The digit counts tell the two orders apart. For "2024-1-5" c1 is 4 and c3 is 1, so the year
    // comes first; for "5/1/2024" c1 is 1 and c3 is 4, so the day does. Both give 5 January. A
    // year of two digits fits neither and is left to the format settings in ParseDate.
    if (c1 == 4 && c3 <= 2) {
        year = n1;
        day = n3;
    } else if (c1 <= 2 && c3 == 4) {
        day = n1;
        year = n3;
    } else {
        return false;
    }
    TDateTime date = 0;
    if (!Sysutils::TryEncodeDate(year, month, day, date))
        return false;
    if (pos == t.size()) {
        out = date;
        return true;
    }
    // Date and time are joined by one T or by one or more spaces; anything else refuses the text.
    if (t[pos] == u'T') {
        ++pos;
    } else {
        if (t[pos] != u' ')
            return false;
        while (pos < t.size() && t[pos] == u' ')
            ++pos;
    }
    int hour = 0, min = 0, sec = 0, msec = 0, count = 0;
    if (!ReadDigits(t, pos, 2, hour, count) || pos >= t.size() || t[pos] != u':')
        return false;
    ++pos;
    if (!ReadDigits(t, pos, 2, min, count))
        return false;
    if (pos < t.size() && t[pos] == u':') {
        ++pos;
        if (!ReadDigits(t, pos, 2, sec, count))
            return false;
        if (pos < t.size() && t[pos] == u'.') {
            ++pos;
            if (!ReadDigits(t, pos, 3, msec, count))
                return false;
            // The digits are a decimal fraction, so they are padded to thousandths: ".5" reads
            // msec 5 with count 1 and becomes 50, then 500.
            for (; count < 3; ++count)
                msec *= 10;
        }
    }
    // Trailing text refuses the whole form instead of being dropped.
    if (pos != t.size())
        return false;
    TDateTime time = 0;
    if (!Sysutils::TryEncodeTime(hour, min, sec, msec, time))
        return false;
    out = Sysutils::ComposeDateTime(date, time);
    return true;
}

bool ParseDate(const QString& text, const TFormatSettings& settings, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // The fixed forms go first, so 3/4/2024 in a filter means 3 April whatever date order the
    // settings use. Only other spellings depend on the settings.
    if (ParseFixedDate(t, out))
        return true;
    TDateTime value = 0;
    if (Sysutils::TryStrToDateTime(t, value, settings)) {
        out = value;
        return true;
    }
    return false;
}

QString ToText(const TValue& v, const TFormatSettings& settings)
{
    switch (v.Kind) {
    case TKind::Text:
        return v.S;
    case TKind::Int:
        return QString::number(v.I);
    case TKind::Float:
        return Sysutils::FloatToStr(v.F, settings);
    case TKind::Date:
        // A date without a fraction is written without a time, so a date-time at exactly midnight
        // also reads as a plain date when compared as text.
        return v.F == std::floor(v.F) ? Sysutils::DateToStr(v.F, settings) : Sysutils::DateTimeToStr(v.F, settings);
    // Fixed words, independent of the settings.
    case TKind::Bool:
        return v.B ? QStringLiteral("True") : QStringLiteral("False");
    case TKind::Null:
        break;
    }
    return {};
}

// Turns a field's variant into a value. The field type is needed where the variant alone is
// ambiguous: an integer may hold currency units and a double may hold a day number.
TValue FromVariant(const QVariant& v, TFieldType type)
{
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return TValue::Bool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // A currency travels as its raw units in a data packet.
        if (type == TFieldType::ftCurrency)
            return TValue::Float(double(v.toLongLong()) / double(Currency::Scale));
        return TValue::Int(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // The same double is a date on a date field and a plain number elsewhere; the kind matters
        // later for text conversion and for arithmetic.
        if (type == TFieldType::ftDate || type == TFieldType::ftDateTime)
            return TValue::Date(v.toDouble());
        return TValue::Float(v.toDouble());
    case QMetaType::QString:
        return TValue::Text(v.toString());
    case QMetaType::QDate: {
        // Qt 6 no longer calls a variant holding an invalid date null.
        const QDate date = v.toDate();
        return date.isValid() ? TValue::Date(Sysutils::QDateToDateTime(date)) : TValue();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? TValue::Date(Sysutils::QDateTimeToDateTime(dt)) : TValue();
    }
    case QMetaType::QTime: {
        // A time alone becomes a Date value as well, so it compares through F like other dates.
        const QTime time = v.toTime();
        return time.isValid() ? TValue::Date(Sysutils::QTimeToDateTime(time)) : TValue();
    }
    case QMetaType::QByteArray:
        return TValue::Text(QString::fromLatin1(v.toByteArray()));
    default:
        break;
    }
    // A custom type has no constant id to use as a case label, so it is tested after the switch
    // and before the general text conversion.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return TValue::Float(v.value<Currency>().ToDouble());
    return TValue::Text(v.toString());
}

// Result of comparing two values: <0, 0, >0, or kIncomparable.
constexpr int kIncomparable = 2;

// kIncomparable is itself positive, so a caller has to test for it before looking at the sign of
// the result.
int Sign(double a, double b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    return kIncomparable; // NaN
}

bool IsNumeric(TKind k)
{
    return k == TKind::Int || k == TKind::Float;
}

int CompareNonText(const TValue& a, const TValue& b)
{
    // Two integers are compared as integers; through double, large neighbouring values could come
    // out equal.
    if (a.Kind == TKind::Int && b.Kind == TKind::Int)
        return a.I < b.I ? -1 : (a.I > b.I ? 1 : 0);
    // A Bool counts as 1 or 0 against a number, so True equals 1 and is less than 2. Against a
    // date there is no order and the result is kIncomparable.
    if (a.Kind == TKind::Bool || b.Kind == TKind::Bool) {
        auto asNumber = [](const TValue& v, double& d) {
            switch (v.Kind) {
            case TKind::Bool:
                d = v.B ? 1 : 0;
                return true;
            case TKind::Int:
                d = double(v.I);
                return true;
            case TKind::Float:
                d = v.F;
                return true;
            default:
                return false;
            }
        };
        double x = 0, y = 0;
        if (!asNumber(a, x) || !asNumber(b, y))
            return kIncomparable;
        return Sign(x, y);
    }
    // Dates and floats both keep their value in F, so a date compares with a number by its day
    // number.
    auto asDouble = [](const TValue& v) { return v.Kind == TKind::Int ? double(v.I) : v.F; };
    return Sign(asDouble(a), asDouble(b));
}

// A text against a value of another kind: the text read as that kind, or
// failing that, both compared as texts.
int CompareTextWith(const TValue& text, const TValue& other, const TFormatSettings& settings,
                    Qt::CaseSensitivity cs)
{
    // The other side decides how the text is read. Text '10' against the number 9 becomes Int 10
    // and is greater, where a comparison of texts would put "10" before "9".
    TValue converted;
    bool ok = false;
    if (IsNumeric(other.Kind)) {
        ok = ParseNumber(text.S, settings, converted);
    } else if (other.Kind == TKind::Date) {
        double d = 0;
        ok = ParseDate(text.S, settings, d);
        converted = TValue::Date(d);
    } else if (other.Kind == TKind::Bool) {
        bool b = false;
        ok = ParseBool(text.S, settings, b);
        converted = TValue::Bool(b);
    }
    if (ok)
        return CompareNonText(converted, other);
    // Reached when the text cannot be read as the other kind: 'abc' against 12 is compared with
    // the text "12" and comes out greater. QString::compare may return any size of number, so it
    // is brought back to -1, 0 or 1 to stay clear of kIncomparable.
    const int c = QString::compare(text.S, ToText(other, settings), cs);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareValues(const TValue& a, const TValue& b, const TFormatSettings& settings, Qt::CaseSensitivity cs)
{
    if (a.IsNull() || b.IsNull())
        return kIncomparable;
    if (a.Kind == TKind::Text && b.Kind == TKind::Text) {
        const int c = QString::compare(a.S, b.S, cs);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.Kind == TKind::Text)
        return CompareTextWith(a, b, settings, cs);
    if (b.Kind == TKind::Text) {
        const int c = CompareTextWith(b, a, settings, cs);
        // The text was passed first, so the sign is turned round: for 9 against '10' the helper
        // answers 1 and this returns -1. kIncomparable must pass unchanged, or -2 would look like
        // "less than".
        return c == kIncomparable ? c : -c;
    }
    return CompareNonText(a, b);
}

bool SameChar(QChar a, QChar b, Qt::CaseSensitivity cs)
{
    return a == b || (cs == Qt::CaseInsensitive && a.toCaseFolded() == b.toCaseFolded());
}

// % is any run, _ one character. Backtracks only to the last %, so the work is
// bounded by text length times pattern length.
bool LikeMatch(QStringView s, QStringView p, Qt::CaseSensitivity cs)
{
    // star is the last % seen in the pattern and mark the text position where its run currently
    // ends. For "aab" like "%ab" the first try matches 'a' and then fails on the second 'a'; mark
    // moves to 1, the pattern restarts after the %, and "ab" matches. The test for % comes before
    // the character test, so a % in the pattern does not match just a literal % in the text. There
    // is no escape for % or _.
    qsizetype i = 0, j = 0, star = -1, mark = 0;
    while (i < s.size()) {
        if (j < p.size() && p[j] == u'%') {
            star = j++;
            mark = i;
        } else if (j < p.size() && (p[j] == u'_' || SameChar(p[j], s[i], cs))) {
            ++i;
            ++j;
        } else if (star >= 0) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be % signs, each matching an
    // empty run.
    while (j < p.size() && p[j] == u'%')
        ++j;
    return j == p.size();
}

// --- tokens ------------------------------------------------------------------

enum class TTok : quint8 { End, Name, Quoted, Number, Op, LParen, RParen, Comma };
// The order matters: ParseComparison takes every operator up to opGe as a comparison, so a new
// comparison belongs before opAdd.
enum TOp : quint8 { opEq, opNe, opLt, opGt, opLe, opGe, opAdd, opSub, opMul, opDiv };

struct TToken
{
    TTok Kind = TTok::End;
    TOp Op = opEq;
    // Set for a name written between [ and ]. Such a name is not taken as a keyword, constant or
    // function, which lets a field be called [AND] or [NULL].
    bool Bracketed = false;
    int Pos = 0;  // 0-based offset in the text
    int Len = 0;  // characters of source
    QString Text; // name, text or number as written
};

// Takes the 0-based offset of a token and reports it counted from 1, both in the message and in
// the exception.
[[noreturn]] void Fail(int pos, const QString& what)
{
    throw EFilterError(QStringLiteral("Fout in filter op positie %1: %2").arg(QString::number(pos + 1), what), pos + 1);
}

// Shortens a piece of source to 30 characters for use in a message.
QString Shown(QStringView source)
{
    constexpr int kMax = 30;
    QString s = source.left(kMax).toString();
    if (source.size() > kMax)
        s += QStringLiteral("...");
    return s;
}

char32_t CodePointAt(const QString& text, qsizetype i, int& width)
{
    const QChar c = text.at(i);
    width = 1;
    // A letter outside the basic plane takes two UTF-16 units; width tells the caller how far to
    // step. A half pair without its partner is returned as it stands with width 1, so the scan
    // still moves on.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    return c.unicode();
}

bool IsNameStart(char32_t c)
{
    return c == U'_' || QChar::isLetter(c);
}

bool IsNamePart(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Cuts the whole text into tokens before any parsing, so a stray character or an open quote is
// reported ahead of a grammar error. Each pass of the loop consumes at least one character or
// raises. Keywords are still plain names here; the parser recognises them by where they stand.
std::vector<TToken> Tokenise(const QString& text)
{
    std::vector<TToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto push = [&](TTok kind, qsizetype start, qsizetype end, QString value = {}, TOp op = opEq) {
        TToken t;
        t.Kind = kind;
        t.Op = op;
        t.Pos = int(start);
        t.Len = int(end - start);
        t.Text = std::move(value);
        tokens.push_back(std::move(t));
    };
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (c == u'\'' || c == u'"') {
            QString value;
            ++i;
            for (;;) {
                if (i >= n)
                    Fail(int(start), QStringLiteral("tekst zonder afsluitend aanhalingsteken"));
                if (text.at(i) == c) {
                    // A doubled quote stands for one quote: 'it''s' gives the text it's. The other
                    // kind of quote needs no doubling.
                    if (i + 1 < n && text.at(i + 1) == c) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text.at(i++);
            }
            push(TTok::Quoted, start, i, std::move(value));
            continue;
        }
        if (c == u'[') {
            QString value;
            ++i;
            for (;;) {
                if (i >= n)
                    Fail(int(n), QStringLiteral("']' verwacht"));
                if (text.at(i) == u']') {
                    // The same rule for a closing bracket: [a]]b] is the field a]b.
                    if (i + 1 < n && text.at(i + 1) == u']') {
                        value += u']';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text.at(i++);
            }
            // A name of only spaces is refused, but spaces around other text remain part of the
            // name.
            if (value.trimmed().isEmpty())
                Fail(int(start), QStringLiteral("veldnaam verwacht"));
            push(TTok::Name, start, i, std::move(value));
            tokens.back().Bracketed = true;
            continue;
        }
        const bool digitStart = c.unicode() < 128 && c.isDigit();
        // A number may start with a digit or with a point followed by a digit, as in .5. A sign is
        // a separate operator token, which ParseUnary folds in later.
        if (digitStart || (c == u'.' && i + 1 < n && text.at(i + 1).unicode() < 128 && text.at(i + 1).isDigit())) {
            auto isDigit = [&](qsizetype k) { return k < n && text.at(k).unicode() < 128 && text.at(k).isDigit(); };
            while (isDigit(i))
                ++i;
            if (i < n && text.at(i) == u'.') {
                ++i;
                while (isDigit(i))
                    ++i;
            }
            if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
                qsizetype k = i + 1;
                if (k < n && (text.at(k) == u'+' || text.at(k) == u'-'))
                    ++k;
                // The e belongs to the number only when digits follow: 2e3 is one token, while 2e
                // gives the number 2 and the name e, with i still standing on the e.
                if (isDigit(k)) {
                    i = k;
                    while (isDigit(i))
                        ++i;
                }
            }
            push(TTok::Number, start, i, text.mid(start, i - start));
            continue;
        }
        int width = 1;
        const char32_t cp = CodePointAt(text, i, width);
        if (IsNameStart(cp)) {
            // Names are read per code point, so letters with accents and combining marks are part
            // of them.
            i += width;
            while (i < n) {
                const char32_t next = CodePointAt(text, i, width);
                if (!IsNamePart(next))
                    break;
                i += width;
            }
            push(TTok::Name, start, i, text.mid(start, i - start));
            continue;
        }
        auto op = [&](TOp o, int len) {
            i += len;
            push(TTok::Op, start, i, text.mid(start, len), o);
        };
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        switch (c.unicode()) {
        case '(':
            ++i;
            push(TTok::LParen, start, i);
            continue;
        case ')':
            ++i;
            push(TTok::RParen, start, i);
            continue;
        case ',':
            ++i;
            push(TTok::Comma, start, i);
            continue;
        case '=':
            op(opEq, 1);
            continue;
        // The second character is looked at first, so <> and <= become one operator and not two.
        case '<':
            if (next == u'>')
                op(opNe, 2);
            else if (next == u'=')
                op(opLe, 2);
            else
                op(opLt, 1);
            continue;
        case '>':
            if (next == u'=')
                op(opGe, 2);
            else
                op(opGt, 1);
            continue;
        case '!':
            if (next == u'=') {
                op(opNe, 2);
                continue;
            }
            break;
        case '+':
            op(opAdd, 1);
            continue;
        case '-':
            op(opSub, 1);
            continue;
        case '*':
            op(opMul, 1);
            continue;
        case '/':
            op(opDiv, 1);
            continue;
        default:
            break;
        }
        // A character that cannot be printed is shown by its code number, so the message stays
        // readable.
        const QString shown = QChar::isPrint(cp) ? text.mid(start, width)
                                                 : QStringLiteral("#%1").arg(quint32(cp));
        Fail(int(start), QStringLiteral("onverwacht teken '%1'").arg(shown));
    }
    // The closing End token means the list is not empty even for a text of spaces, and Peek() and
    // Next() can stop on it without their own bounds checks in the parser.
    TToken end;
    end.Pos = int(n);
    tokens.push_back(end);
    return tokens;
}

// --- the tree ----------------------------------------------------------------

enum class TNodeKind : quint8 { Const, Field, Not, And, Or, Compare, IsNull, In, Like, Arith, Negate, Func };
enum class TFunc : quint8 { Upper, Lower, Trim, TrimLeft, TrimRight, Substring, Year, Month, Day, GetDate, BitAnd };

// Describes one callable function. Adding one takes a TFunc value, a row in kFunctions and a case
// in TEvaluator::Call, and also a case in Resolve when the result is not text.
struct TFuncInfo
{
    const char* Name;
    TFunc Func;
    int MinArgs;
    int MaxArgs;
};

constexpr TFuncInfo kFunctions[] = {
    {"UPPER", TFunc::Upper, 1, 1},         {"LOWER", TFunc::Lower, 1, 1},
    {"TRIM", TFunc::Trim, 1, 1},           {"TRIMLEFT", TFunc::TrimLeft, 1, 1},
    {"TRIMRIGHT", TFunc::TrimRight, 1, 1}, {"SUBSTRING", TFunc::Substring, 2, 3},
    {"YEAR", TFunc::Year, 1, 1},           {"MONTH", TFunc::Month, 1, 1},
    {"DAY", TFunc::Day, 1, 1},             {"GETDATE", TFunc::GetDate, 0, 0},
    {"BITAND", TFunc::BitAnd, 2, 2},
};

struct TNode
{
    TNodeKind Kind = TNodeKind::Const;
    quint8 Op = 0; // TOp of a comparison, TFunc of a call
    bool Negated = false; // IS NOT NULL, NOT IN, NOT LIKE
    int Pos = 0;
    // Indexes into the node vector, not pointers: the vector grows during parsing and moves its
    // nodes, but an index stays right.
    std::vector<int> Kids;
    // For a - b + c the kids are a, b, c and the operators opSub, opAdd, so Ops is one shorter
    // than Kids.
    std::vector<TOp> Ops; // Arith: the operator before Kids[i], i >= 1
    TValue Literal;       // Const: as written
    // Needed when the number meets a text: 0012 has the value 12, but compared with a text field
    // it has to be "0012".
    QString Spelling;     // Const: the source of a number
    int Slot = -1;        // Field

    // Set by preparation.
    TStatic Static = TStatic::Any;
    // Kept apart from Literal, so a new preparation with other field types starts again from what
    // was written.
    TValue Value;       // Const: the literal converted for its counterpart
    bool Partial = false;
    QString Prefix;     // Partial: the literal before its '*'
    int PartialSide = 0; // Partial: the kid that is not the literal
    // Set when an IN list can be answered by a lookup in Ints instead of by comparing item after
    // item.
    bool UseIntSet = false;
    QSet<qint64> Ints;
};

// One distinct field name in the filter. Nodes that mention the same field share a slot, so its
// index and type are looked up once per preparation.
struct TSlot
{
    QString Name;
    int Pos = 0; // first use, for the unknown-field message
    int Index = -1;
    TFieldType Type = TFieldType::ftUnknown;
};

class TParser
{
public:
    // Cuts the text up at once and keeps references to the caller's vectors, which must outlive
    // the parser. The token list is not changed afterwards, so the token references handed out by
    // Peek() and Next() stay valid.
    TParser(const QString& text, std::vector<TNode>& nodes, std::vector<TSlot>& fieldSlots)
        : FTokens(Tokenise(text)), FNodes(nodes), FSlots(fieldSlots)
    {
    }

    // Parses by precedence, each level calling the next tighter one: OR, AND, NOT, comparison,
    // sum, product, sign, primary. Text left over after a complete expression is an error, as in a
    // = 1 2 or a = b = c.
    int ParseAll()
    {
        const int root = ParseOr();
        if (Peek().Kind != TTok::End)
            Fail(Peek().Pos, QStringLiteral("onverwachte tekst '%1'").arg(Raw(Peek())));
        return root;
    }

private:
    std::vector<TToken> FTokens;
    std::vector<TNode>& FNodes;
    std::vector<TSlot>& FSlots;
    size_t FAt = 0;
    int FDepth = 0;

    const TToken& Peek(size_t ahead = 0) const
    {
        // Looking past the end gives the End token again.
        const size_t k = std::min(FAt + ahead, FTokens.size() - 1);
        return FTokens[k];
    }
    const TToken& Next()
    {
        const TToken& t = FTokens[FAt];
        // Does not step beyond the End token, so repeated calls at the end keep returning it.
        if (FAt + 1 < FTokens.size())
            ++FAt;
        return t;
    }
    static QString Raw(const TToken& t)
    {
        switch (t.Kind) {
        case TTok::Quoted:
            return Shown(QStringLiteral("'") + t.Text + QStringLiteral("'"));
        case TTok::LParen:
            return QStringLiteral("(");
        case TTok::RParen:
            return QStringLiteral(")");
        case TTok::Comma:
            return QStringLiteral(",");
        default:
            return Shown(t.Text);
        }
    }
    static bool IsKeyword(const TToken& t, const char* word)
    {
        return t.Kind == TTok::Name && !t.Bracketed && t.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool AcceptKeyword(const char* word)
    {
        if (!IsKeyword(Peek(), word))
            return false;
        Next();
        return true;
    }
    static bool IsReserved(const TToken& t)
    {
        static const char* const words[] = {"AND", "OR", "NOT", "IS", "IN", "LIKE"};
        for (const char* w : words) {
            if (IsKeyword(t, w))
                return true;
        }
        return false;
    }

    // Counts the constructs that make the parser call itself: NOT, a sign, parentheses and a
    // function call. The limit bounds the recursion here and, as the tree gets no deeper than the
    // parse, in Resolve and the evaluator too. A raised error leaves FDepth as it is, because the
    // parser is then abandoned.
    void Enter(int pos)
    {
        if (++FDepth > TFilterExpression::MaxDepth)
            Fail(pos, QStringLiteral("het filter is te diep genest (meer dan %1 niveaus)")
                          .arg(TFilterExpression::MaxDepth));
    }
    void Leave() { --FDepth; }

    int Add(TNode node)
    {
        FNodes.push_back(std::move(node));
        return int(FNodes.size() - 1);
    }
    int MakeNode(TNodeKind kind, int pos, std::vector<int> kids = {})
    {
        TNode node;
        node.Kind = kind;
        node.Pos = pos;
        node.Kids = std::move(kids);
        return Add(std::move(node));
    }

    int ParseList(TNodeKind kind, const char* word, int (TParser::*operand)())
    {
        // One operand without the keyword returns its own node, so no AND or OR node has a single
        // kid. A chain a OR b OR c becomes one node with three kids; a long list therefore adds no
        // depth.
        const int pos = Peek().Pos;
        const int first = (this->*operand)();
        if (!IsKeyword(Peek(), word))
            return first;
        std::vector<int> kids{first};
        while (AcceptKeyword(word))
            kids.push_back((this->*operand)());
        return MakeNode(kind, pos, std::move(kids));
    }
    int ParseOr() { return ParseList(TNodeKind::Or, "OR", &TParser::ParseAnd); }
    int ParseAnd() { return ParseList(TNodeKind::And, "AND", &TParser::ParseNot); }

    int ParseNot()
    {
        // NOT binds looser than a comparison and tighter than AND: NOT a = 1 AND b = 2 means (NOT
        // (a = 1)) AND (b = 2).
        if (!IsKeyword(Peek(), "NOT"))
            return ParseComparison();
        const int pos = Next().Pos;
        Enter(pos);
        const int operand = ParseNot();
        Leave();
        return MakeNode(TNodeKind::Not, pos, {operand});
    }

    int ParseComparison()
    {
        const int left = ParseSum();
        const TToken& t = Peek();
        // Takes one comparison only; its right side is a sum, so a second comparison in a row is
        // left over and refused by the caller.
        if (t.Kind == TTok::Op && t.Op <= opGe) {
            const TOp op = Next().Op;
            const int right = ParseSum();
            const int n = MakeNode(TNodeKind::Compare, t.Pos, {left, right});
            // The node is looked up by index after it was added, since adding may have moved the
            // vector.
            FNodes[size_t(n)].Op = op;
            return n;
        }
        if (IsKeyword(t, "IS")) {
            const int pos = Next().Pos;
            const bool negated = AcceptKeyword("NOT");
            if (!AcceptKeyword("NULL"))
                Fail(Peek().Pos, QStringLiteral("NULL verwacht na IS"));
            const int n = MakeNode(TNodeKind::IsNull, pos, {left});
            FNodes[size_t(n)].Negated = negated;
            return n;
        }
        bool negated = false;
        // Looks one token ahead before taking NOT, so that the word is only consumed when IN or
        // LIKE follows.
        if (IsKeyword(t, "NOT") && (IsKeyword(Peek(1), "IN") || IsKeyword(Peek(1), "LIKE"))) {
            Next();
            negated = true;
        }
        if (IsKeyword(Peek(), "IN")) {
            const int pos = Next().Pos;
            if (Peek().Kind != TTok::LParen)
                Fail(Peek().Pos, QStringLiteral("'(' verwacht na IN"));
            Next();
            // The subject is kid 0 and the list items start at 1; Resolve and InNode count on
            // that. At least one item is required, because ParseSum refuses a closing parenthesis.
            std::vector<int> kids{left};
            for (;;) {
                kids.push_back(ParseSum());
                if (Peek().Kind == TTok::Comma) {
                    Next();
                    continue;
                }
                if (Peek().Kind != TTok::RParen)
                    Fail(Peek().Pos, QStringLiteral("')' verwacht"));
                Next();
                break;
            }
            const int n = MakeNode(TNodeKind::In, pos, std::move(kids));
            FNodes[size_t(n)].Negated = negated;
            return n;
        }
        if (IsKeyword(Peek(), "LIKE")) {
            const int pos = Next().Pos;
            const int pattern = ParseSum();
            const int n = MakeNode(TNodeKind::Like, pos, {left, pattern});
            FNodes[size_t(n)].Negated = negated;
            return n;
        }
        // Without an operator the sum itself is the result, which allows a boolean field to stand
        // alone as a condition.
        return left;
    }

    int ParseChain(TOp a, TOp b, int (TParser::*operand)())
    {
        const int pos = Peek().Pos;
        const int first = (this->*operand)();
        auto isOp = [&] { return Peek().Kind == TTok::Op && (Peek().Op == a || Peek().Op == b); };
        if (!isOp())
            return first;
        // Built locally and added last, because parsing the operands adds nodes to the same
        // vector. The operands lie side by side, to be worked out from left to right.
        TNode node;
        node.Kind = TNodeKind::Arith;
        node.Pos = pos;
        node.Kids.push_back(first);
        while (isOp()) {
            node.Ops.push_back(Next().Op);
            node.Kids.push_back((this->*operand)());
        }
        return Add(std::move(node));
    }
    int ParseSum() { return ParseChain(opAdd, opSub, &TParser::ParseProduct); }
    int ParseProduct() { return ParseChain(opMul, opDiv, &TParser::ParseUnary); }

    int ParseUnary()
    {
        const TToken& t = Peek();
        if (t.Kind != TTok::Op || (t.Op != opAdd && t.Op != opSub))
            return ParsePrimary();
        const int pos = Next().Pos;
        const bool minus = t.Op == opSub;
        Enter(pos);
        const int operand = ParseUnary();
        Leave();
        if (!minus)
            return operand;
        // Taken only after the operand is complete. MakeNode below may move the vector, and the
        // reference is not used after that.
        TNode& inner = FNodes[size_t(operand)];
        // Fold a signed number into its literal, so it keeps its spelling.
        if (inner.Kind == TNodeKind::Const && inner.Literal.Kind == TKind::Int
            && inner.Literal.I != std::numeric_limits<qint64>::min()) {
            // The sign goes into the value and the spelling together: -007 becomes -7 with the
            // spelling "-007". Signs repeat from the inside out, so - -5 ends as 5 with the
            // spelling "5".
            inner.Literal.I = -inner.Literal.I;
            inner.Spelling = NegatedSpelling(inner.Spelling);
            inner.Pos = pos;
            return operand;
        }
        if (inner.Kind == TNodeKind::Const && inner.Literal.Kind == TKind::Float) {
            inner.Literal.F = -inner.Literal.F;
            inner.Spelling = NegatedSpelling(inner.Spelling);
            inner.Pos = pos;
            return operand;
        }
        // What is not a number literal is negated per row, for instance a field or a quoted text.
        return MakeNode(TNodeKind::Negate, pos, {operand});
    }

    static QString NegatedSpelling(const QString& spelling)
    {
        return spelling.startsWith(u'-') ? spelling.mid(1) : QStringLiteral("-") + spelling;
    }

    int Const(int pos, TValue value, QString spelling = {})
    {
        TNode node;
        node.Kind = TNodeKind::Const;
        node.Pos = pos;
        node.Literal = std::move(value);
        node.Spelling = std::move(spelling);
        return Add(std::move(node));
    }

    int ParsePrimary()
    {
        const TToken& t = Peek();
        switch (t.Kind) {
        case TTok::Number: {
            Next();
            bool ok = false;
            // A number without point or exponent stays an integer when it fits qint64; a longer
            // one falls through and is kept as a double.
            const qint64 i = t.Text.toLongLong(&ok, 10);
            if (ok)
                return Const(t.Pos, TValue::Int(i), t.Text);
            const double d = t.Text.toDouble(&ok);
            if (!ok || !std::isfinite(d))
                Fail(t.Pos, QStringLiteral("'%1' is geen geldig getal").arg(Shown(t.Text)));
            return Const(t.Pos, TValue::Float(d), t.Text);
        }
        case TTok::Quoted:
            Next();
            return Const(t.Pos, TValue::Text(t.Text));
        case TTok::LParen: {
            Next();
            Enter(t.Pos);
            // Parentheses leave no node of their own, so (5) is the literal itself, and they may
            // hold a complete condition.
            const int inner = ParseOr();
            if (Peek().Kind != TTok::RParen)
                Fail(Peek().Pos, QStringLiteral("')' verwacht"));
            Next();
            Leave();
            return inner;
        }
        case TTok::Name:
            return ParseName();
        case TTok::End:
            Fail(t.Pos, QStringLiteral("onverwacht einde van het filter"));
        default:
            break;
        }
        Fail(t.Pos, QStringLiteral("waarde verwacht in plaats van '%1'").arg(Raw(t)));
    }

    int ParseName()
    {
        const TToken& t = Next();
        // The constants, reserved words and calls are recognised only for names without brackets.
        // A function name is looked at only when a parenthesis follows, so YEAR alone is a field.
        if (!t.Bracketed) {
            if (IsKeyword(t, "TRUE"))
                return Const(t.Pos, TValue::Bool(true));
            if (IsKeyword(t, "FALSE"))
                return Const(t.Pos, TValue::Bool(false));
            if (IsKeyword(t, "NULL"))
                return Const(t.Pos, TValue());
            if (IsReserved(t))
                Fail(t.Pos, QStringLiteral("waarde verwacht in plaats van '%1'").arg(Raw(t)));
            if (Peek().Kind == TTok::LParen)
                return ParseCall(t);
        }
        TNode node;
        node.Kind = TNodeKind::Field;
        node.Pos = t.Pos;
        node.Slot = -1;
        // Field names are matched without regard to case, so Naam and NAAM share one slot, which
        // keeps the first spelling and position.
        for (size_t k = 0; k < FSlots.size(); ++k) {
            if (FSlots[k].Name.compare(t.Text, Qt::CaseInsensitive) == 0) {
                node.Slot = int(k);
                break;
            }
        }
        if (node.Slot < 0) {
            TSlot slot;
            slot.Name = t.Text;
            slot.Pos = t.Pos;
            FSlots.push_back(std::move(slot));
            node.Slot = int(FSlots.size() - 1);
        }
        return Add(std::move(node));
    }

    int ParseCall(const TToken& name)
    {
        const TFuncInfo* info = nullptr;
        for (const TFuncInfo& f : kFunctions) {
            if (name.Text.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
                info = &f;
        }
        if (!info)
            Fail(name.Pos, QStringLiteral("onbekende functie '%1'").arg(Shown(name.Text)));
        // ParseName has already seen the opening parenthesis, so this token is known to be it.
        const int open = Next().Pos;
        Enter(open);
        std::vector<int> args;
        if (Peek().Kind != TTok::RParen) {
            for (;;) {
                // Arguments are sums; a comparison as argument needs its own parentheses. After a
                // comma another argument must follow.
                args.push_back(ParseSum());
                if (Peek().Kind == TTok::Comma) {
                    Next();
                    continue;
                }
                break;
            }
        }
        if (Peek().Kind != TTok::RParen)
            Fail(Peek().Pos, QStringLiteral("')' verwacht"));
        Next();
        Leave();
        // The count is checked here once, so Call() can read its required kids without testing;
        // only the third argument of SUBSTRING is optional.
        if (int(args.size()) < info->MinArgs || int(args.size()) > info->MaxArgs)
            Fail(name.Pos, QStringLiteral("verkeerd aantal argumenten voor %1").arg(QLatin1String(info->Name)));
        const int n = MakeNode(TNodeKind::Func, name.Pos, std::move(args));
        FNodes[size_t(n)].Op = quint8(info->Func);
        return n;
    }
};

} // namespace

// --- the expression ----------------------------------------------------------

struct TFilterExpression::TPrivate
{
    QString Text;
    std::vector<TNode> Nodes;
    std::vector<TSlot> Slots;
    // Stays below 0 for an empty filter, which accepts each row.
    int Root = -1;
    // True once types and literals fit the fields. An empty filter or one without fields has it
    // from Parse() on.
    bool Prepared = false;
    // Used both for converting literals and for reading texts during evaluation, so the two agree
    // on decimal sign and date form.
    TFormatSettings Settings;

    TStatic Resolve(int n);
    void RequireLogical(int n);
    void ConvertLiteral(int n, TStatic target);
    void Check(); // types, literals; raises EFilterError
};

// Demands that a node can serve as a condition. Any has to pass, since during Parse() field types
// are still unknown: an integer field alone as the filter is accepted there and refused later by
// Prepare().
void TFilterExpression::TPrivate::RequireLogical(int n)
{
    const TStatic s = Resolve(n);
    if (s != TStatic::Bool && s != TStatic::Any)
        Fail(Nodes[size_t(n)].Pos, QStringLiteral("logische expressie verwacht"));
    // A NULL literal alone is no condition either.
    const TNode& node = Nodes[size_t(n)];
    if (node.Kind == TNodeKind::Const && node.Literal.IsNull())
        Fail(node.Pos, QStringLiteral("logische expressie verwacht"));
}

// Converts a constant to the kind of its counterpart, so it need not be read again for each row
// and a mistake is reported before evaluation. Anything but a constant, and the NULL literal, is
// left alone. Resolve must have run on the node first, because it resets Value.
void TFilterExpression::TPrivate::ConvertLiteral(int n, TStatic target)
{
    TNode& node = Nodes[size_t(n)];
    if (node.Kind != TNodeKind::Const || node.Literal.IsNull())
        return;
    const TValue& lit = node.Literal;
    switch (target) {
    case TStatic::Text:
        // Uses the spelling, not the value, so code = 0012 looks for the text "0012". Dates and
        // logical constants stay as they are and are matched by CompareTextWith.
        if (IsNumeric(lit.Kind))
            node.Value = TValue::Text(node.Spelling);
        break;
    case TStatic::Num:
        // ParseNumber writes straight into Value: '12' becomes Int 12 and 'abc' raises an error.
        if (lit.Kind == TKind::Text && !ParseNumber(lit.S, Settings, node.Value))
            Fail(node.Pos, QStringLiteral("'%1' is geen geldig getal").arg(Shown(lit.S)));
        break;
    case TStatic::Date:
        // Only a text is converted. A number against a date stays a number and compares as a day
        // number.
        if (lit.Kind == TKind::Text) {
            double d = 0;
            if (!ParseDate(lit.S, Settings, d))
                Fail(node.Pos, QStringLiteral("'%1' is geen geldige datum").arg(Shown(lit.S)));
            node.Value = TValue::Date(d);
        }
        break;
    case TStatic::Bool:
        // Lets a filter write '+' or '-' against a boolean field, besides the words that ParseBool
        // accepts.
        if (lit.Kind == TKind::Text) {
            bool b = false;
            if (!ParseBool(lit.S, Settings, b))
                Fail(node.Pos, QStringLiteral("'%1' is geen geldige logische waarde").arg(Shown(lit.S)));
            node.Value = TValue::Bool(b);
        }
        break;
    case TStatic::Any:
        break;
    }
}

// Works out what a node yields, kids first, and converts the literals below it on the way. It runs
// in Parse() with unknown field types and again in each Prepare(), so each case has to rebuild its
// results instead of adding to those of an earlier run.
TStatic TFilterExpression::TPrivate::Resolve(int n)
{
    // Nodes are reached through index, never through a reference held across
    // a recursive call: the vector does not grow here, but keep it obvious.
    TNodeKind kind = Nodes[size_t(n)].Kind;
    TStatic result = TStatic::Any;
    switch (kind) {
    case TNodeKind::Const: {
        TNode& node = Nodes[size_t(n)];
        // Undoes a conversion made for other field types before a new one is tried.
        node.Value = node.Literal;
        result = StaticOfValue(node.Literal);
        break;
    }
    case TNodeKind::Field:
        result = StaticOfFieldType(Slots[size_t(Nodes[size_t(n)].Slot)].Type);
        break;
    case TNodeKind::Not:
    case TNodeKind::And:
    case TNodeKind::Or:
        // Each operand of NOT, AND and OR has to be a condition itself, so naam AND 1 is refused
        // for the 1.
        for (const int kid : std::vector<int>(Nodes[size_t(n)].Kids))
            RequireLogical(kid);
        result = TStatic::Bool;
        break;
    case TNodeKind::Compare: {
        const int a = Nodes[size_t(n)].Kids[0];
        const int b = Nodes[size_t(n)].Kids[1];
        // Both sides are resolved before either is converted, since resolving a constant puts its
        // written value back.
        const TStatic sa = Resolve(a);
        const TStatic sb = Resolve(b);
        ConvertLiteral(a, sb);
        // Between two constants only the first conversion counts ('1' = 1
        // compares numbers), so the second side looks at the converted first.
        const TNode& first = Nodes[size_t(a)];
        // For '1' = 1 the first side becomes Int 1, and the second, now facing a number, stays a
        // number. Going by sa, which is still Text, would turn the second side into a text.
        ConvertLiteral(b, first.Kind == TNodeKind::Const ? StaticOfValue(first.Value) : sa);
        TNode& node = Nodes[size_t(n)];
        node.Partial = false;
        node.Prefix.clear();
        if (node.Op == opEq || node.Op == opNe) {
            // A star counts only at the end of a quoted text, and only against text or a type not
            // known yet. The written literal is tested, not the converted one.
            auto partialLiteral = [&](int lit, TStatic other) {
                const TNode& l = Nodes[size_t(lit)];
                return l.Kind == TNodeKind::Const && l.Literal.Kind == TKind::Text && l.Literal.S.endsWith(u'*')
                    && (other == TStatic::Text || other == TStatic::Any);
            };
            int lit = -1;
            if (partialLiteral(b, sa))
                lit = b;
            else if (partialLiteral(a, sb))
                lit = a;
            if (lit >= 0) {
                node.Partial = true;
                // For naam = 'Jan*' the prefix is "Jan" and PartialSide is 0, the side of the
                // field. With 'Jan*' = naam it is 1.
                node.Prefix = Nodes[size_t(lit)].Literal.S.chopped(1);
                node.PartialSide = lit == b ? 0 : 1;
            }
        }
        result = TStatic::Bool;
        break;
    }
    case TNodeKind::IsNull:
        Resolve(Nodes[size_t(n)].Kids[0]);
        result = TStatic::Bool;
        break;
    case TNodeKind::In: {
        const std::vector<int> kids = Nodes[size_t(n)].Kids;
        const TStatic subject = Resolve(kids[0]);
        // The lookup needs a numeric subject and only whole constants. For id IN (1, '2', 3) the
        // '2' has just been converted, so the set is 1, 2, 3. A NULL, a fraction or a field in the
        // list keeps the item by item comparison.
        bool allInts = subject == TStatic::Num;
        for (size_t k = 1; k < kids.size(); ++k) {
            Resolve(kids[k]);
            ConvertLiteral(kids[k], subject);
            const TNode& itemNode = Nodes[size_t(kids[k])];
            allInts = allInts && itemNode.Kind == TNodeKind::Const && itemNode.Value.Kind == TKind::Int;
        }
        TNode& node = Nodes[size_t(n)];
        node.UseIntSet = allInts;
        node.Ints.clear();
        if (allInts) {
            for (size_t k = 1; k < kids.size(); ++k)
                node.Ints.insert(Nodes[size_t(kids[k])].Value.I);
        }
        result = TStatic::Bool;
        break;
    }
    case TNodeKind::Like: {
        Resolve(Nodes[size_t(n)].Kids[0]);
        const int pattern = Nodes[size_t(n)].Kids[1];
        Resolve(pattern);
        // A number as pattern is matched by its spelling. The subject is not converted here, as
        // LikeNode turns it into text for each row.
        ConvertLiteral(pattern, TStatic::Text);
        result = TStatic::Bool;
        break;
    }
    case TNodeKind::Arith: {
        const std::vector<int> kids = Nodes[size_t(n)].Kids;
        const std::vector<TOp> ops = Nodes[size_t(n)].Ops;
        // Carries the type along from left to right, in step with Apply(): date minus date is a
        // number, date plus or minus number stays a date, and two texts joined by + stay text. One
        // unknown operand makes the rest Any, so no literal is converted on a guess.
        result = Resolve(kids[0]);
        for (size_t k = 1; k < kids.size(); ++k) {
            const TStatic right = Resolve(kids[k]);
            const TOp op = ops[k - 1];
            if (result == TStatic::Any || right == TStatic::Any)
                result = TStatic::Any;
            else if (op == opAdd && result == TStatic::Text && right == TStatic::Text)
                result = TStatic::Text;
            else if ((op == opAdd || op == opSub) && result == TStatic::Date && right == TStatic::Num)
                result = TStatic::Date;
            else if (op == opAdd && result == TStatic::Num && right == TStatic::Date)
                result = TStatic::Date;
            else
                result = TStatic::Num;
        }
        break;
    }
    case TNodeKind::Negate:
        Resolve(Nodes[size_t(n)].Kids[0]);
        result = TStatic::Num;
        break;
    case TNodeKind::Func: {
        for (const int kid : std::vector<int>(Nodes[size_t(n)].Kids))
            Resolve(kid);
        switch (TFunc(Nodes[size_t(n)].Op)) {
        case TFunc::Year:
        case TFunc::Month:
        case TFunc::Day:
        case TFunc::BitAnd:
            result = TStatic::Num;
            break;
        case TFunc::GetDate:
            result = TStatic::Date;
            break;
        // The remaining functions all return text.
        default:
            result = TStatic::Text;
            break;
        }
        break;
    }
    }
    // Written by index after the kids are done; the value is returned as well for the parent's
    // use.
    Nodes[size_t(n)].Static = result;
    return result;
}

void TFilterExpression::TPrivate::Check()
{
    if (Root >= 0)
        RequireLogical(Root);
}

namespace {

// Walks the prepared tree for one row. Fetch(slot) gives the field's QVariant.
template <class TFetch>
class TEvaluator
{
public:
    // Keeps references only and is meant for a single Run() call. The options are turned into a
    // case setting and a flag once, outside the walk.
    TEvaluator(const std::vector<TNode>& nodes, const std::vector<TSlot>& fieldSlots, const TFormatSettings& settings,
               const TFetch& fetch, TFilterOptions options)
        : FNodes(nodes), FSlots(fieldSlots), FSettings(settings), FFetch(fetch),
          FCase(options.testFlag(foCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive),
          FPartial(!options.testFlag(foNoPartialCompare))
    {
    }

    // Answers a node as a condition. The logic has two values, not three: a comparison that meets
    // null is simply false, and NOT turns that into true. So NOT (a = 1) accepts a row where a is
    // null, while a <> 1 does not.
    bool Truth(int n) const
    {
        const TNode& node = FNodes[size_t(n)];
        switch (node.Kind) {
        case TNodeKind::And:
            // Stops at the first false kid, so later operands are not fetched; OR does the same at
            // the first true one.
            for (const int kid : node.Kids) {
                if (!Truth(kid))
                    return false;
            }
            return true;
        case TNodeKind::Or:
            for (const int kid : node.Kids) {
                if (Truth(kid))
                    return true;
            }
            return false;
        case TNodeKind::Not:
            return !Truth(node.Kids[0]);
        case TNodeKind::Compare:
            return CompareNode(node);
        case TNodeKind::IsNull: {
            TValue scratch;
            return Ref(node.Kids[0], scratch).IsNull() != node.Negated;
        }
        case TNodeKind::In:
            // InNode answers false for a null subject, so with NOT IN such a row is accepted. NOT
            // LIKE works the same way.
            return InNode(node) != node.Negated;
        case TNodeKind::Like:
            return LikeNode(node) != node.Negated;
        default:
            break;
        }
        // A plain value as condition: a number is true when it is not zero. Text, date and null
        // values count as false.
        TValue scratch;
        const TValue& v = Ref(n, scratch);
        switch (v.Kind) {
        case TKind::Bool:
            return v.B;
        case TKind::Int:
            return v.I != 0;
        case TKind::Float:
            return v.F != 0;
        default:
            return false;
        }
    }

private:
    const std::vector<TNode>& FNodes;
    const std::vector<TSlot>& FSlots;
    const TFormatSettings& FSettings;
    const TFetch& FFetch;
    Qt::CaseSensitivity FCase;
    bool FPartial;

    // Constants are read in place; everything else is computed into scratch.
    const TValue& Ref(int n, TValue& scratch) const
    {
        const TNode& node = FNodes[size_t(n)];
        if (node.Kind == TNodeKind::Const)
            return node.Value;
        scratch = Compute(node, n);
        return scratch;
    }

    // Produces the value of a node. Kinds without a case are conditions and go to Truth(), which
    // in turn sends the kinds it has no case for back here. A new node kind therefore needs a case
    // in at least one of the two, or they would call each other without end.
    TValue Compute(const TNode& node, int n) const
    {
        switch (node.Kind) {
        case TNodeKind::Const:
            return node.Value;
        case TNodeKind::Field: {
            const TSlot& slot = FSlots[size_t(node.Slot)];
            return FromVariant(FFetch(node.Slot), slot.Type);
        }
        case TNodeKind::Arith:
            return Arith(node);
        case TNodeKind::Negate: {
            TValue scratch;
            const TValue& v = Ref(node.Kids[0], scratch);
            return Negate(v);
        }
        case TNodeKind::Func:
            return Call(node);
        default:
            return TValue::Bool(Truth(n));
        }
    }

    bool CompareNode(const TNode& node) const
    {
        TValue sa, sb;
        // A prefix comparison, unless the caller switched it off; then the star is an ordinary
        // character in the comparison below.
        if (node.Partial && FPartial) {
            const TValue& other = Ref(node.Kids[size_t(node.PartialSide)], sa);
            if (other.IsNull())
                return false;
            // An untyped field may still deliver a number or date, which is matched by its text:
            // 1234 = '12*' holds.
            const bool starts = other.Kind == TKind::Text ? other.S.startsWith(node.Prefix, FCase)
                                                          : ToText(other, FSettings).startsWith(node.Prefix, FCase);
            return node.Op == opEq ? starts : !starts;
        }
        const int c = CompareValues(Ref(node.Kids[0], sa), Ref(node.Kids[1], sb), FSettings, FCase);
        // Also covers <>, so a null value is neither equal nor unequal to anything.
        if (c == kIncomparable)
            return false;
        switch (TOp(node.Op)) {
        case opEq:
            return c == 0;
        case opNe:
            return c != 0;
        case opLt:
            return c < 0;
        case opGt:
            return c > 0;
        case opLe:
            return c <= 0;
        case opGe:
            return c >= 0;
        default:
            return false;
        }
    }

    bool InNode(const TNode& node) const
    {
        TValue scratch;
        const TValue& subject = Ref(node.Kids[0], scratch);
        if (subject.IsNull())
            return false;
        // The subject is numeric by type but may still arrive as a fraction, and then the loop
        // below compares it properly with each item.
        if (node.UseIntSet && subject.Kind == TKind::Int)
            return node.Ints.contains(subject.I);
        for (size_t k = 1; k < node.Kids.size(); ++k) {
            TValue itemScratch;
            // A null item compares as incomparable, not 0, and so does not match.
            if (CompareValues(subject, Ref(node.Kids[k], itemScratch), FSettings, FCase) == 0)
                return true;
        }
        return false;
    }

    bool LikeNode(const TNode& node) const
    {
        TValue sa, sb;
        const TValue& subject = Ref(node.Kids[0], sa);
        const TValue& pattern = Ref(node.Kids[1], sb);
        if (subject.IsNull() || pattern.IsNull())
            return false;
        // Numbers and dates are matched by their text in the filter's format settings.
        const QString text = ToText(subject, FSettings);
        const QString pat = ToText(pattern, FSettings);
        return LikeMatch(text, pat, FCase);
    }

    // A text in arithmetic counts when it reads as a number.
    TValue AsNumber(const TValue& v) const
    {
        // Other kinds are returned unchanged, dates and logical values included; the callers
        // decide what they accept.
        if (v.Kind != TKind::Text)
            return v;
        TValue out;
        if (!ParseNumber(v.S, FSettings, out))
            return {};
        return out;
    }

    TValue Negate(const TValue& raw) const
    {
        const TValue v = AsNumber(raw);
        if (v.Kind == TKind::Int) {
            // The lowest qint64 has no positive counterpart, so its negation is given as a double.
            if (v.I == std::numeric_limits<qint64>::min())
                return TValue::Float(-double(v.I));
            return TValue::Int(-v.I);
        }
        if (v.Kind == TKind::Float)
            return TValue::Float(-v.F);
        return {};
    }

    // Does one step of arithmetic. Null on either side, or a pair of kinds that does not fit,
    // gives null instead of an error.
    TValue Apply(TOp op, const TValue& a, const TValue& b) const
    {
        if (a.IsNull() || b.IsNull())
            return {};
        // Two texts are joined even when both look like numbers: '1' + '2' is "12". With a number
        // on one side the text is read as a number, so '1' + 2 is 3.
        if (op == opAdd && a.Kind == TKind::Text && b.Kind == TKind::Text)
            return TValue::Text(a.S + b.S);
        if (a.Kind == TKind::Date || b.Kind == TKind::Date) {
            const TValue x = AsNumber(a), y = AsNumber(b);
            auto days = [](const TValue& v) { return v.Kind == TKind::Int ? double(v.I) : v.F; };
            const bool xn = IsNumeric(x.Kind), yn = IsNumeric(y.Kind);
            // A number counts as days here, so date + 7 is a week later and date - 0.5 half a day
            // earlier.
            if (x.Kind == TKind::Date && yn && (op == opAdd || op == opSub))
                return TValue::Date(op == opAdd ? x.F + days(y) : x.F - days(y));
            // Number plus date is accepted, number minus date falls through to null.
            if (xn && y.Kind == TKind::Date && op == opAdd)
                return TValue::Date(days(x) + y.F);
            // The difference of two dates is a number of days, not a date.
            if (x.Kind == TKind::Date && y.Kind == TKind::Date && op == opSub)
                return TValue::Float(x.F - y.F);
            return {};
        }
        const TValue x = AsNumber(a), y = AsNumber(b);
        if (!IsNumeric(x.Kind) || !IsNumeric(y.Kind))
            return {};
        // Integers stay exact as long as the result fits. Division is left out, so 7 / 2 gives 3.5
        // and not 3.
        if (x.Kind == TKind::Int && y.Kind == TKind::Int && op != opDiv) {
            qint64 r = 0;
            bool overflow = false;
            switch (op) {
            case opAdd:
                overflow = __builtin_add_overflow(x.I, y.I, &r);
                break;
            case opSub:
                overflow = __builtin_sub_overflow(x.I, y.I, &r);
                break;
            default:
                overflow = __builtin_mul_overflow(x.I, y.I, &r);
                break;
            }
            // On overflow the calculation is done again below in double, losing precision but not
            // wrapping round.
            if (!overflow)
                return TValue::Int(r);
        }
        const double p = x.Kind == TKind::Int ? double(x.I) : x.F;
        const double q = y.Kind == TKind::Int ? double(y.I) : y.F;
        switch (op) {
        case opAdd:
            return TValue::Float(p + q);
        case opSub:
            return TValue::Float(p - q);
        case opMul:
            return TValue::Float(p * q);
        default:
            // Division by zero gives null, so the row fails the comparison instead of raising an
            // error.
            return q == 0 ? TValue() : TValue::Float(p / q);
        }
    }

    TValue Arith(const TNode& node) const
    {
        TValue acc = Compute(FNodes[size_t(node.Kids[0])], node.Kids[0]);
        // Applies the operators from left to right: 10 - 4 - 3 is 6, then 3. Once the result is
        // null it stays null, so the remaining operands are not computed.
        for (size_t k = 1; k < node.Kids.size() && !acc.IsNull(); ++k) {
            TValue scratch;
            acc = Apply(node.Ops[k - 1], acc, Ref(node.Kids[k], scratch));
        }
        return acc;
    }

    bool IntArg(const TNode& node, size_t k, qint64& out) const
    {
        TValue scratch;
        const TValue v = AsNumber(Ref(node.Kids[k], scratch));
        if (v.Kind == TKind::Int) {
            out = v.I;
            return true;
        }
        // A fraction is cut off towards zero, so 2.9 gives 2 and -2.9 gives -2. The bound keeps
        // the value within qint64, where the cast is defined.
        if (v.Kind == TKind::Float && std::fabs(v.F) < 9.0e18) {
            out = qint64(std::trunc(v.F));
            return true;
        }
        return false;
    }

    TValue Call(const TNode& node) const
    {
        const TFunc func = TFunc(node.Op);
        // Handled first because it has no arguments; the lines below read kid 0. It is read anew
        // for each row.
        if (func == TFunc::GetDate)
            return TValue::Date(Sysutils::Now());
        TValue scratch;
        const TValue& arg = Ref(node.Kids[0], scratch);
        // A null first argument makes the result null for all the other functions.
        if (arg.IsNull())
            return {};
        switch (func) {
        case TFunc::Upper:
            return TValue::Text(ToText(arg, FSettings).toUpper());
        case TFunc::Lower:
            return TValue::Text(ToText(arg, FSettings).toLower());
        case TFunc::Trim:
            return TValue::Text(Sysutils::Trim(ToText(arg, FSettings)));
        case TFunc::TrimLeft:
            return TValue::Text(Sysutils::TrimLeft(ToText(arg, FSettings)));
        case TFunc::TrimRight:
            return TValue::Text(Sysutils::TrimRight(ToText(arg, FSettings)));
        case TFunc::Substring: {
            const QString text = ToText(arg, FSettings);
            qint64 from = 0;
            qint64 len = std::numeric_limits<qint64>::max();
            // Without a third argument len keeps its maximum, meaning up to the end.
            if (!IntArg(node, 1, from) || (node.Kids.size() > 2 && !IntArg(node, 2, len)))
                return {};
            // As Copy: a start before the first character counts from the first.
            from = std::max<qint64>(from, 1);
            // Nothing to copy gives an empty text, which is not null: it can still equal ''.
            if (len <= 0 || from > text.size())
                return TValue::Text(QString());
            // Positions count from 1: SUBSTRING('Amsterdam', 1, 3) gives "Ams". The length is
            // limited to the text size, so the maximum used for a missing argument fits qsizetype.
            return TValue::Text(text.mid(qsizetype(from - 1), qsizetype(std::min<qint64>(len, text.size()))));
        }
        case TFunc::Year:
        case TFunc::Month:
        case TFunc::Day: {
            double date = 0;
            // Accepts a date or a text that reads as one. A plain number is not taken as a day
            // number here and gives null.
            if (arg.Kind == TKind::Date)
                date = arg.F;
            else if (arg.Kind != TKind::Text || !ParseDate(arg.S, FSettings, date))
                return {};
            int y = 0, m = 0, d = 0;
            Sysutils::DecodeDate(date, y, m, d);
            return TValue::Int(func == TFunc::Year ? y : (func == TFunc::Month ? m : d));
        }
        case TFunc::BitAnd: {
            qint64 value = 0;
            qint64 mask = 0;
            // Both arguments go through IntArg, so '6' works as well as 6. BITAND(6, 3) gives 2.
            if (!IntArg(node, 0, value) || !IntArg(node, 1, mask))
                return {};
            return TValue::Int(value & mask);
        }
        default:
            return {};
        }
    }
};

template <class TFetch>
bool Run(const std::vector<TNode>& nodes, const std::vector<TSlot>& fieldSlots, int root, const TFormatSettings& settings,
         const TFetch& fetch, TFilterOptions options)
{
    // Lets the compiler derive the fetch type, so each Evaluate() can pass its own lambda without
    // a std::function in between.
    return TEvaluator<TFetch>(nodes, fieldSlots, settings, fetch, options).Truth(root);
}

// Raised by the overloads that read fields by index, since without a preparation the slots have no
// index to read.
[[noreturn]] void NotPrepared()
{
    throw EFilterError(QStringLiteral("Het filter is niet voorbereid op de velden van de dataset"), 0);
}

} // namespace

TFilterExpression::TFilterExpression() : d(std::make_unique<TPrivate>()) {}

TFilterExpression::~TFilterExpression() = default;

std::unique_ptr<TFilterExpression> TFilterExpression::Parse(const QString& text)
{
    std::unique_ptr<TFilterExpression> expr(new TFilterExpression());
    TPrivate& p = *expr->d;
    p.Text = text;
    p.Settings = DefaultFormatSettings();
    // Blank text is a valid filter without a tree; Root stays at -1.
    if (text.trimmed().isEmpty()) {
        p.Prepared = true;
        return expr;
    }
    TParser parser(text, p.Nodes, p.Slots);
    p.Root = parser.ParseAll();
    // What can be told without the fields is told now; literals between two
    // constants are converted for good.
    p.Check();
    // A filter without fields, such as 1 = 1, is ready at once. With fields it has to wait for
    // their types.
    p.Prepared = p.Slots.empty();
    return expr;
}

const QString& TFilterExpression::Text() const
{
    return d->Text;
}

bool TFilterExpression::IsEmpty() const
{
    return d->Root < 0;
}

QStringList TFilterExpression::FieldNames() const
{
    // Lists each field once, in order of first use and in its first spelling.
    QStringList names;
    names.reserve(qsizetype(d->Slots.size()));
    for (const TSlot& slot : d->Slots)
        names.append(slot.Name);
    return names;
}

// Takes the default settings as they are at this moment, replacing those that Parse() stored.
void TFilterExpression::Prepare(const TFieldIndexFunc& fieldIndex, const TFieldTypeFunc& fieldType)
{
    Prepare(fieldIndex, fieldType, DefaultFormatSettings());
}

void TFilterExpression::Prepare(const TFieldIndexFunc& fieldIndex, const TFieldTypeFunc& fieldType,
                                const TFormatSettings& settings)
{
    // Cleared first, so that an unknown field or a wrong literal, which raises below, leaves the
    // filter unprepared instead of half changed but usable.
    d->Prepared = false;
    d->Settings = settings;
    for (TSlot& slot : d->Slots) {
        // A negative index means the field does not exist; the error points at its first use in
        // the text.
        slot.Index = fieldIndex(slot.Name);
        if (slot.Index < 0)
            Fail(slot.Pos, QStringLiteral("onbekend veld '%1'").arg(Shown(slot.Name)));
        slot.Type = fieldType(slot.Index);
    }
    // Needs the types of all slots, so it runs after the loop and not within it.
    d->Check();
    d->Prepared = true;
}

void TFilterExpression::Bind(const TFilterRecord& record)
{
    Bind(record, DefaultFormatSettings());
}

void TFilterExpression::Bind(const TFilterRecord& record, const TFormatSettings& settings)
{
    // A record is read by name and has no column numbers, so the slot's own place in the list
    // serves as index. The type lookup uses it to get back to the name. The exact comparison is
    // enough, because Prepare() passes the slot names themselves.
    const std::vector<TSlot>& fieldSlots = d->Slots;
    Prepare(
        [&](const QString& name) -> int {
            if (!record.FieldExists(name))
                return -1;
            for (size_t k = 0; k < fieldSlots.size(); ++k) {
                if (fieldSlots[k].Name == name)
                    return int(k);
            }
            return -1;
        },
        [&](int index) { return record.FieldType(fieldSlots[size_t(index)].Name); }, settings);
}

bool TFilterExpression::IsPrepared() const
{
    return d->Prepared;
}

bool TFilterExpression::Evaluate(const QVariantList& row, TFilterOptions options) const
{
    // An empty filter accepts the row, whether or not Prepare() was called.
    if (d->Root < 0)
        return true;
    if (!d->Prepared)
        NotPrepared();
    const std::vector<TSlot>& fieldSlots = d->Slots;
    const auto fetch = [&](int slot) -> QVariant {
        const int index = fieldSlots[size_t(slot)].Index;
        // A column beyond the end of the row reads as null, so a short row raises no error.
        return index >= 0 && index < row.size() ? row.at(index) : QVariant();
    };
    return Run(d->Nodes, fieldSlots, d->Root, d->Settings, fetch, options);
}

bool TFilterExpression::Evaluate(const TFieldValueFunc& value, TFilterOptions options) const
{
    if (d->Root < 0)
        return true;
    if (!d->Prepared)
        NotPrepared();
    const std::vector<TSlot>& fieldSlots = d->Slots;
    // Here the caller's function gets the index that its field lookup returned in Prepare().
    const auto fetch = [&](int slot) -> QVariant { return value(fieldSlots[size_t(slot)].Index); };
    return Run(d->Nodes, fieldSlots, d->Root, d->Settings, fetch, options);
}

bool TFilterExpression::Evaluate(const TFilterRecord& record, TFilterOptions options) const
{
    if (d->Root < 0)
        return true;
    if (d->Prepared) {
        const std::vector<TSlot>& fieldSlots = d->Slots;
        // Reads by slot name and ignores Index, so it works after Prepare() as well as after
        // Bind().
        const auto fetch = [&](int slot) -> QVariant { return record.Value(fieldSlots[size_t(slot)].Name); };
        return Run(d->Nodes, fieldSlots, d->Root, d->Settings, fetch, options);
    }
    // Not prepared: prepare a copy for this one call, leaving this one as it is.
    TFilterExpression copy;
    *copy.d = *d;
    // Binds the copied tree without parsing the text again, and raises EFilterError when the
    // record lacks a field. The copy is prepared afterwards, so the call below takes the branch
    // above. All this is repeated for each call, so a filter used on many records is better bound
    // once beforehand.
    copy.Bind(record);
    return copy.Evaluate(record, options);
}
