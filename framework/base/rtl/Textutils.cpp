#include "Textutils.h"

#include "FormatSettings.h"
#include "Rtlerrors.h"

#include <QCollator>
#include <QLocale>

namespace Sysutils {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads an integer text into a value of `bits` bits (32 or 64). Decimal
// numbers must lie in the signed range; hexadecimal ones may use the whole
// unsigned width and are taken as two's complement, the sign applied after.
bool ParseInteger(QStringView text, int bits, qint64& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return false;

    const quint64 unsignedMax = bits == 64 ? ~quint64(0) : quint64(0xFFFFFFFFu);
    const quint64 signedLimit = (quint64(1) << (bits - 1)) - (negative ? 0 : 1);
    const quint64 limit = hex ? unsignedMax : signedLimit;
    const unsigned base = hex ? 16 : 10;
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int d = hex ? HexDigit(text[i]) : (text[i].unicode() >= u'0' && text[i].unicode() <= u'9'
                                                      ? text[i].unicode() - u'0'
                                                      : -1);
        if (d < 0)
            return false;
        if (magnitude > (limit - quint64(d)) / base)
            return false;
        magnitude = magnitude * base + quint64(d);
    }

    quint64 bitsValue = negative ? quint64(0) - magnitude : magnitude;
    if (bits == 32)
        out = qint64(qint32(quint32(bitsValue)));
    else
        out = qint64(bitsValue);
    return true;
}

[[noreturn]] void RaiseInvalidInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

// A number as the runtime library's text-to-float reads it: blanks around,
// sign, digits with at most one decimal separator, optional exponent. Only
// whether it is zero matters here, so no value is computed.
bool ScanNumber(QStringView text, QChar decimalSeparator, bool& nonZero)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    while (n > i && text[n - 1] == QLatin1Char(' '))
        --n;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    nonZero = false;
    bool seenSeparator = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            ++digits;
            nonZero = nonZero || c != QLatin1Char('0');
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        const qsizetype expStart = i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9')
            ++i;
        if (i == expStart)
            return false;
    }
    return i == n;
}

bool InList(const QStringList& list, const QString& text)
{
    for (const QString& word : list)
        if (AnsiSameText(word, text))
            return true;
    return false;
}

char16_t AsciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

template <typename Fold>
int CompareFolded(QStringView a, QStringView b, Fold fold) noexcept
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ca = fold(a[i].unicode());
        const int cb = fold(b[i].unicode());
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

QString IntToStr(int value)
{
    return QString::number(value);
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString IntToHex(int value, int digits)
{
    return QString::number(quint32(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString IntToHex(qint64 value, int digits)
{
    return QString::number(quint64(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

bool TryStrToInt(const QString& text, int& value)
{
    qint64 v = 0;
    if (!ParseInteger(text, 32, v))
        return false;
    value = int(v);
    return true;
}

bool TryStrToInt64(const QString& text, qint64& value)
{
    return ParseInteger(text, 64, value);
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        RaiseInvalidInteger(text);
    return v;
}

int StrToIntDef(const QString& text, int defaultValue)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

qint64 StrToInt64(const QString& text)
{
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        RaiseInvalidInteger(text);
    return v;
}

qint64 StrToInt64Def(const QString& text, qint64 defaultValue)
{
    qint64 v = 0;
    return TryStrToInt64(text, v) ? v : defaultValue;
}

QStringList& TrueBoolStrs()
{
    static QStringList words{QStringLiteral("True"), QStringLiteral("yes"), QStringLiteral("ja"),
                             QStringLiteral("+"), QStringLiteral("J"), QStringLiteral("Y")};
    return words;
}

QStringList& FalseBoolStrs()
{
    static QStringList words{QStringLiteral("False"), QStringLiteral("no"), QStringLiteral("nein"),
                             QStringLiteral("-"), QStringLiteral("N")};
    return words;
}

bool TryStrToBool(const QString& text, bool& value)
{
    return TryStrToBool(text, value, DefaultFormatSettings());
}

bool TryStrToBool(const QString& text, bool& value, const TFormatSettings& settings)
{
    bool nonZero = false;
    if (ScanNumber(text, settings.DecimalSeparator, nonZero)) {
        value = nonZero;
        return true;
    }
    if (InList(TrueBoolStrs(), text)) {
        value = true;
        return true;
    }
    if (InList(FalseBoolStrs(), text)) {
        value = false;
        return true;
    }
    return false;
}

bool StrToBool(const QString& text)
{
    return StrToBool(text, DefaultFormatSettings());
}

bool StrToBool(const QString& text, const TFormatSettings& settings)
{
    bool v = false;
    if (!TryStrToBool(text, v, settings))
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return v;
}

bool StrToBoolDef(const QString& text, bool defaultValue)
{
    return StrToBoolDef(text, defaultValue, DefaultFormatSettings());
}

bool StrToBoolDef(const QString& text, bool defaultValue, const TFormatSettings& settings)
{
    bool v = false;
    return TryStrToBool(text, v, settings) ? v : defaultValue;
}

QString BoolToStr(bool value, bool useBoolStrs)
{
    if (!useBoolStrs)
        return value ? QStringLiteral("-1") : QStringLiteral("0");
    const QStringList& list = value ? TrueBoolStrs() : FalseBoolStrs();
    if (!list.isEmpty())
        return list.first();
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int CompareStr(QStringView a, QStringView b) noexcept
{
    return CompareFolded(a, b, [](char16_t c) { return c; });
}

int CompareText(QStringView a, QStringView b) noexcept
{
    return CompareFolded(a, b, AsciiUpper);
}

bool SameText(QStringView a, QStringView b) noexcept
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int AnsiCompareText(const QString& a, const QString& b)
{
    // A collator is costly to set up and not safe to share between threads.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Dutch, QLocale::Belgium));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int r = collator.compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool AnsiSameText(const QString& a, const QString& b) noexcept
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString UpperCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = QChar(AsciiUpper(c.unicode()));
    return out;
}

QString LowerCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = QChar(AsciiLower(c.unicode()));
    return out;
}

QString AnsiUpperCase(const QString& text)
{
    return text.toUpper();
}

QString AnsiLowerCase(const QString& text)
{
    return text.toLower();
}

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= u' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

QString TrimLeft(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first].unicode() <= u' ')
        ++first;
    return text.mid(first);
}

QString TrimRight(const QString& text)
{
    qsizetype last = text.size();
    while (last > 0 && text[last - 1].unicode() <= u' ')
        --last;
    return text.left(last);
}

QString QuotedStr(const QString& text)
{
    return AnsiQuotedStr(text, QLatin1Char('\''));
}

QString AnsiQuotedStr(const QString& text, QChar quote)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(quote);
    for (QChar c : text) {
        out.append(c);
        if (c == quote)
            out.append(quote);
    }
    out.append(quote);
    return out;
}

QString AnsiExtractQuotedStr(QStringView text, qsizetype& pos, QChar quote)
{
    if (pos < 0 || pos >= text.size() || text[pos] != quote)
        return {};
    QString out;
    qsizetype i = pos + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                out.append(quote);
                i += 2;
                continue;
            }
            ++i; // the closing quote
            break;
        }
        out.append(text[i]);
        ++i;
    }
    pos = i;
    return out;
}

QString AnsiDequotedStr(const QString& text, QChar quote)
{
    qsizetype pos = 0;
    const QString inner = AnsiExtractQuotedStr(text, pos, quote);
    // Nothing extracted, or the quoted part ran to the end: only a text that
    // both starts and ends with the quote counts as quoted.
    if ((inner.isEmpty() || pos >= text.size()) && !text.isEmpty()
        && (text.front() != quote || text.back() != quote))
        return text;
    return inner;
}

QString StringOfChar(QChar ch, int count)
{
    return count > 0 ? QString(count, ch) : QString();
}

} // namespace Sysutils
