/*
 * Writes numbers as text and reads them back through decimal digits, not floating-point
 * arithmetic, so that rounding follows what is shown on screen. A finite double or currency amount
 * first becomes a Decimal, is rounded there, and is then laid out with the separators of a
 * TFormatSettings. Three entry routes share that path: FloatToStrF and CurrToStrF choose a layout
 * by TFloatFormat, FormatPattern fills placeholder patterns, and FormatImpl expands percent
 * specifiers. Reading runs through ParseNumber, which takes the syntax apart, and then ParseDouble
 * or ParseCurrency, which compute the value. Overloads without settings use
 * DefaultFormatSettings(), and no state is kept here between calls.
 */
#include "Format.h"

#include "Rtlerrors.h"

#include <QStringView>
#include <QByteArray>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Sysutils {

namespace {

// ---------------------------------------------------------------------------
// Decimal digits of a value, the shape every formatter works on:
// value = 0.d1 d2 ... dn x 10^Exponent. No trailing zeros; Count 0 is zero.
// Rounding happens on these digits, halves away from zero, which is what the
// runtime library does and why 0.125 gives "0,13" with two decimals.
struct Decimal
{
    // Must hold the 41 digits ExactDigits writes and the 19 a currency count can have; nothing
    // checks the bound while digits are stored.
    static constexpr int Capacity = 48;
    bool Negative = false;
    // Position of the decimal point relative to the first digit: 12.5 is digits 125 with Exponent
    // 2, and 0.05 is digit 5 with Exponent -1.
    int Exponent = 0;
    int Count = 0;
    char Digits[Capacity] = {};

    bool IsZero() const { return Count == 0; }

    // Positions outside the stored digits read as '0', so layouts may ask for padding on either
    // side. For 0.05 the first decimal is position -1 and gives '0', the second is position 0 and
    // gives '5'.
    char DigitAt(int i) const { return i >= 0 && i < Count ? Digits[i] : '0'; }

    // Restores the two rules other code relies on: no trailing zeros, and Exponent 0 for zero.
    // Exponent is otherwise left alone because it counts from the first digit: 1200 becomes digits
    // 12 with Exponent 4. Negative is not cleared, so code that writes a sign also tests IsZero.
    void StripTrailingZeros()
    {
        while (Count > 0 && Digits[Count - 1] == '0')
            --Count;
        if (Count == 0)
            Exponent = 0;
    }

    // Keeps the first n digits. n may be zero or negative when it comes from RoundToDecimals,
    // meaning that the wanted place lies at or before the first digit.
    void RoundToSignificant(int n)
    {
        if (n >= Count)
            return;
        if (n <= 0) {
            // Only the half-way test of the first digit is left.
            if (n == 0 && Digits[0] >= '5') {
                // The value is at least half a unit of the wanted place, so it becomes one unit.
                // With two decimals, 0.006 has Exponent -2 and n is 0; the digit 6 turns into 1
                // with Exponent -1, which is 0.01. In the same way 0.004 becomes zero.
                Digits[0] = '1';
                Count = 1;
                ++Exponent;
            } else {
                Count = 0;
                Exponent = 0;
            }
            return;
        }
        // The first dropped digit alone decides. The sign plays no part, so halves move away from
        // zero on both sides.
        const bool up = Digits[n] >= '5';
        Count = n;
        if (up) {
            int i = n - 1;
            // The carry runs left through the nines. 1.996 at three digits goes from 199 to 200,
            // and the zeros left behind are stripped at the end.
            while (i >= 0 && Digits[i] == '9') {
                Digits[i] = '0';
                --i;
            }
            // All kept digits were nines, so the value gains a place: 9.996 at three digits
            // becomes digit 1 with Exponent 2, which is 10.
            if (i < 0) {
                Digits[0] = '1';
                Count = 1;
                ++Exponent;
            } else {
                ++Digits[i];
            }
        }
        StripTrailingZeros();
    }

    // Exponent digits stand before the point, so the sum is the number of digits to keep: 12.345
    // with two decimals keeps 2 + 2 = 4 digits.
    void RoundToDecimals(int decimals) { RoundToSignificant(Exponent + decimals); }
};

// The exact value of a double, to 41 significant digits: beyond what any
// format shows, so rounding it once more gives the exactly rounded result.
Decimal ExactDigits(double value)
{
    Decimal d;
    // Negative zero counts as plain zero and never shows a minus.
    d.Negative = std::signbit(value) && value != 0;
    if (value == 0)
        return d;
    // Roomy enough for one digit, the point, 40 decimals and an exponent such as e+308. The value
    // must be finite, because the text of an infinity or NaN would be read as digits below;
    // callers test with NonFinite first.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 40);
    // d.ddd...de[+-]xx
    const char* p = buf;
    d.Digits[d.Count++] = *p++;
    ++p; // '.'
    while (p < res.ptr && *p != 'e')
        d.Digits[d.Count++] = *p++;
    ++p; // 'e'
    int exp10 = 0;
    // from_chars takes a leading minus but not a plus, so the plus is stepped over.
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, exp10);
    // The text has one digit before the point and Decimal has none, hence the extra one: 12.5 is
    // written 1.25e+01 and gets Exponent 2.
    d.Exponent = exp10 + 1;
    d.StripTrailingZeros();
    return d;
}

// Takes the raw count of 1/10000 units, so the result is exact. Raw 12500 gives digits 125 with
// Exponent 1, which is 1.25; raw 5 gives digit 5 with Exponent -3, which is 0.0005.
Decimal CurrencyDigits(qint64 raw)
{
    Decimal d;
    d.Negative = raw < 0;
    // The negation is done unsigned because the lowest qint64 has no positive counterpart and
    // negating it as signed would overflow.
    quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    if (magnitude == 0)
        return d;
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    const int n = int(res.ptr - buf);
    std::memcpy(d.Digits, buf, size_t(n));
    d.Count = n;
    // Four of the written digits are decimals. With fewer than four digits Exponent goes negative,
    // which DigitAt turns into zeros after the point.
    d.Exponent = n - 4;
    d.StripTrailingZeros();
    return d;
}

// The digits FloatToStrF starts from: the double written with 17
// significant digits, then with `reliable` (the 15 a double holds, or as
// many as a fixed layout asks for, up to the 17).
Decimal DoubleDigits(double value, int reliable)
{
    Decimal d = ExactDigits(value);
    // Two roundings are not the same as one: digits just under a half can become an exact half at
    // 17 places and then round up at the next step. 1.005 is held as 1.00499999999999989..., reads
    // 1.0049999999999999 at 17 digits and 1.005 at 15.
    d.RoundToSignificant(17);
    d.RoundToSignificant(reliable);
    return d;
}

// How the runtime library sees a double on its way to FormatFloat: 17
// significant digits of its extended copy.
Decimal PatternDigits(double value)
{
    // There is no second rounding to 15 digits here, so 1.005 stays 1.0049999999999999 and a
    // two-decimal pattern shows 1,00.
    Decimal d = ExactDigits(value);
    d.RoundToSignificant(17);
    return d;
}

void AppendDigits(QString& out, const char* digits, int n)
{
    for (int i = 0; i < n; ++i)
        out.append(QLatin1Char(digits[i]));
}

// Integer part and `decimals` decimals of an already rounded value, no sign.
void AppendFixed(QString& out, const Decimal& d, int decimals, bool thousands, const TFormatSettings& fs)
{
    // Below one there are no integer digits, yet a single zero is still written before the
    // separator.
    if (d.Exponent <= 0) {
        out.append(QLatin1Char('0'));
    } else {
        for (int i = 0; i < d.Exponent; ++i) {
            out.append(QLatin1Char(d.DigitAt(i)));
            const int left = d.Exponent - i - 1;
            // left counts the integer digits still to come. In 1234567 a separator follows the 1
            // (six left) and the 4 (three left), and none follows the last digit.
            if (thousands && left > 0 && left % 3 == 0)
                out.append(fs.ThousandSeparator);
        }
    }
    if (decimals > 0) {
        out.append(fs.DecimalSeparator);
        // Counts on from the end of the integer part. Missing decimals come out as zeros through
        // DigitAt, so 12.5 with two decimals gives 12,50.
        for (int j = 0; j < decimals; ++j)
            out.append(QLatin1Char(d.DigitAt(d.Exponent + j)));
    }
}

// minDigits pads the exponent with zeros after its sign: 3 with minDigits 3 and alwaysSign gives
// E+003. Without alwaysSign a positive exponent has no sign, as in E15. The letter is a parameter
// so that a pattern keeps its own case.
void AppendExponentPart(QString& out, int exponent, bool alwaysSign, int minDigits, QChar letter = QLatin1Char('E'))
{
    out.append(letter);
    if (exponent < 0)
        out.append(QLatin1Char('-'));
    else if (alwaysSign)
        out.append(QLatin1Char('+'));
    const QString n = QString::number(std::abs(exponent));
    for (qsizetype i = n.size(); i < minDigits; ++i)
        out.append(QLatin1Char('0'));
    out.append(n);
}

// d.ddddE+xxx with `mantissaDigits` digits; the value is already rounded.
void AppendScientific(QString& out, const Decimal& d, int mantissaDigits, int exponentDigits,
                      const TFormatSettings& fs)
{
    out.append(QLatin1Char(d.DigitAt(0)));
    if (mantissaDigits > 1) {
        out.append(fs.DecimalSeparator);
        for (int i = 1; i < mantissaDigits; ++i)
            out.append(QLatin1Char(d.DigitAt(i)));
    }
    // One digit now stands before the point where Decimal has none, so the exponent drops by one.
    // Zero is given exponent 0.
    const int exponent = d.IsZero() ? 0 : d.Exponent - 1;
    // With no minimum digits a zero exponent is left out entirely ("1,0").
    if (exponent != 0 || exponentDigits > 0)
        AppendExponentPart(out, exponent, true, exponentDigits);
}

// The general format: shortest of fixed and scientific as the runtime
// library chooses, trailing zeros dropped. `d` is rounded to `precision`.
void AppendGeneral(QString& out, const Decimal& d, int precision, const TFormatSettings& fs)
{
    // Leaving before the sign is written keeps a negative value that rounded to zero from showing
    // as -0.
    if (d.IsZero()) {
        out.append(QLatin1Char('0'));
        return;
    }
    if (d.Negative)
        out.append(QLatin1Char('-'));
    // At precision 15, 1e14 has Exponent 15 and is written out in full, while 1e15 has Exponent 16
    // and becomes 1E15. On the small side 0.00001 (Exponent -4) stays fixed and 0.000001 becomes
    // 1E-6.
    if (d.Exponent > precision || d.Exponent < -4) {
        out.append(QLatin1Char(d.Digits[0]));
        if (d.Count > 1) {
            out.append(fs.DecimalSeparator);
            AppendDigits(out, d.Digits + 1, d.Count - 1);
        }
        AppendExponentPart(out, d.Exponent - 1, false, 0);
        return;
    }
    // Count - Exponent is the number of decimals really held: one for 12.5, two for 0.05. For 1200
    // it is 2 - 4, and the max turns that into none.
    AppendFixed(out, d, std::max(0, d.Count - d.Exponent), false, fs);
}

// Places the currency symbol and sign around an unsigned amount text.
QString ApplyCurrency(const QString& amount, bool negative, const TFormatSettings& fs)
{
    // The amount comes in without a sign; the two settings decide where symbol, minus, brackets
    // and blank go. The minus is a fixed character, not taken from the settings.
    const QString& c = fs.CurrencyString;
    const QString sp = QStringLiteral(" ");
    if (!negative) {
        // Values other than 0 to 2 are handled as 3, symbol last after a blank.
        switch (fs.CurrencyFormat) {
        case 0: return c + amount;
        case 1: return amount + c;
        case 2: return c + sp + amount;
        default: return amount + sp + c;
        }
    }
    const QString m = QStringLiteral("-");
    // Positive and negative amounts have separate layouts: 8 gives "-1,00 €" and 14 gives "(€
    // 1,00)". Values other than 0 to 14 are handled as 15.
    switch (fs.NegCurrFormat) {
    case 0: return QLatin1Char('(') + c + amount + QLatin1Char(')');
    case 1: return m + c + amount;
    case 2: return c + m + amount;
    case 3: return c + amount + m;
    case 4: return QLatin1Char('(') + amount + c + QLatin1Char(')');
    case 5: return m + amount + c;
    case 6: return amount + m + c;
    case 7: return amount + c + m;
    case 8: return m + amount + sp + c;
    case 9: return m + c + sp + amount;
    case 10: return amount + sp + c + m;
    case 11: return c + sp + amount + m;
    case 12: return c + sp + m + amount;
    case 13: return amount + m + sp + c;
    case 14: return QLatin1Char('(') + c + sp + amount + QLatin1Char(')');
    default: return QLatin1Char('(') + amount + sp + c + QLatin1Char(')');
    }
}

// Returns true with the text in out for NaN and the infinities; otherwise out is left as it was.
// It has to run before the digits of a double are taken, as ExactDigits handles finite values
// only.
bool NonFinite(double value, QString& out)
{
    if (std::isnan(value)) {
        out = QStringLiteral("Nan");
        return true;
    }
    if (std::isinf(value)) {
        out = value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
        return true;
    }
    return false;
}

// ffFixed, ffNumber, ffCurrency on digits rounded to `decimals`.
QString FixedText(Decimal d, TFloatFormat format, int decimals, const TFormatSettings& fs)
{
    // Remembered before rounding, which may turn a small negative amount into zero. The currency
    // case below needs the earlier answer.
    const bool wasNegative = d.Negative && !d.IsZero();
    d.RoundToDecimals(decimals);
    // Tested after rounding, so -0.004 with two decimals shows 0,00 without a minus.
    bool negative = d.Negative && !d.IsZero();
    QString out;
    if (format == ffCurrency) {
        // The runtime library keeps the sign of an amount rounded to a whole
        // zero ("€ -0"), though not of one with decimals ("€ 0,00").
        if (decimals == 0)
            negative = wasNegative;
        // The amount is written unsigned, with thousands grouped, because ApplyCurrency places the
        // sign.
        AppendFixed(out, d, decimals, true, fs);
        return ApplyCurrency(out, negative, fs);
    }
    if (negative)
        out.append(QLatin1Char('-'));
    AppendFixed(out, d, decimals, format == ffNumber, fs);
    return out;
}

QString ExponentText(Decimal d, int precision, int exponentDigits, const TFormatSettings& fs)
{
    // Rounding comes before the exponent is derived, since a carry changes it: 9.996 at three
    // digits is written 1,00E+001 when three exponent digits are asked for.
    d.RoundToSignificant(precision);
    QString out;
    if (d.Negative && !d.IsZero())
        out.append(QLatin1Char('-'));
    AppendScientific(out, d, precision, exponentDigits, fs);
    return out;
}

QString GeneralText(Decimal d, int precision, const TFormatSettings& fs)
{
    // Rounding must precede the choice between fixed and scientific. At precision 15,
    // 999999999999999.9 has Exponent 15 but rounds up to Exponent 16, and so is written 1E15.
    d.RoundToSignificant(precision);
    QString out;
    AppendGeneral(out, d, precision, fs);
    return out;
}

// ---------------------------------------------------------------------------
// FormatFloat / FormatCurr patterns.

// Splits at ';' outside quotes; at most three sections count.
int SplitSections(QStringView pattern, QStringView (&sections)[3])
{
    // The sections are views into the pattern and live no longer than it does. At least one
    // section is returned, empty for an empty pattern; entries past the returned count are not
    // filled.
    int n = 0;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Inside quotes only the same quote character ends the text, so the other kind and ';' are
        // plain characters there. An unclosed quote runs to the end of the pattern.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections[n++] = pattern.mid(start, i - start);
            start = i + 1;
            // Stopping here ignores what follows a third ';' and keeps the index within the array.
            if (n == 3)
                return n;
        }
    }
    sections[n++] = pattern.mid(start);
    return n;
}

// What one scan of a section finds. It is gathered before any output because placeholders are
// matched to digits from the right, which needs their total first. For "#,##0.0#" it holds 4
// integer placeholders, 1 minimum integer digit, 2 decimal placeholders, 1 minimum decimal and
// Thousands set.
struct PatternInfo
{
    int IntPlaceholders = 0;
    int MinIntDigits = 0;   // '0's from the first '0' before the point
    int DecPlaceholders = 0;
    int MinDecimals = 0;    // up to the last '0' after the point
    bool Thousands = false;
    bool Scientific = false;
    int ExponentDigits = 0;
};

// An E counts as an exponent only when a sign follows directly; otherwise it is literal text, as
// in "0 EUR". i must be a valid index.
bool IsExponentAt(QStringView s, qsizetype i)
{
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size()
        && (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

// Must recognise quotes, placeholders and the exponent just as RenderPattern does. If the two
// scans differed, digits would land on the wrong placeholders.
PatternInfo AnalysePattern(QStringView s)
{
    PatternInfo info;
    bool point = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = s.indexOf(c, i + 1);
            // Skips the quoted text, leaving i on the closing quote for the loop to step past.
            // Without a closing quote the scan ends here.
            i = end < 0 ? s.size() : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (point) {
                ++info.DecPlaceholders;
                if (c == QLatin1Char('0'))
                    info.MinDecimals = info.DecPlaceholders;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = info.IntPlaceholders;
                ++info.IntPlaceholders;
            }
        } else if (c == QLatin1Char('.')) {
            point = true;
        } else if (c == QLatin1Char(',')) {
            // The position of the comma does not matter; one anywhere before the exponent switches
            // grouping on.
            info.Thousands = true;
        } else if (!info.Scientific && IsExponentAt(s, i)) {
            info.Scientific = true;
            i += 2;
            while (i < s.size() && s[i] == QLatin1Char('0')) {
                ++info.ExponentDigits;
                ++i;
            }
            --i;
            // Placeholders after the exponent are literal text.
            break;
        }
    }
    // Placeholders from the first '0' to the point are all filled, even where a '#' follows it:
    // "0##" asks for three digits and shows 5 as 005, whereas "##0" asks for one.
    if (firstZero >= 0)
        info.MinIntDigits = info.IntPlaceholders - firstZero;
    return info;
}

// Writes `section` with the digits of `d` (magnitude, already rounded).
QString RenderPattern(QStringView s, const PatternInfo& info, const Decimal& d, bool valueIsZero, bool minus,
                      const TFormatSettings& fs)
{
    // The integer digits, at least MinIntDigits of them.
    QString intDigits;
    int exponent = 0;
    if (info.Scientific) {
        // The mantissa takes as many integer digits as the pattern has placeholders, at least one,
        // and the exponent makes up the rest. 1234 with "00.0E+0" has Exponent 4 and two
        // placeholders, giving 12,3E+2.
        exponent = d.IsZero() ? 0 : d.Exponent - std::max(info.IntPlaceholders, 1);
        for (int i = 0; i < info.IntPlaceholders; ++i)
            intDigits.append(QLatin1Char(d.DigitAt(i)));
        if (d.IsZero())
            intDigits.clear();
    } else {
        for (int i = 0; i < d.Exponent; ++i)
            intDigits.append(QLatin1Char(d.DigitAt(i)));
    }
    // Leading zeros never count as digits of their own.
    qsizetype lead = 0;
    while (lead < intDigits.size() && intDigits[lead] == QLatin1Char('0'))
        ++lead;
    intDigits.remove(0, lead);
    // A value below one has no integer digits of its own. With "0.0" it is filled up to one zero,
    // so 0.5 gives 0,5; with "#.0" nothing is added and it gives ,5.
    while (intDigits.size() < info.MinIntDigits)
        intDigits.prepend(QLatin1Char('0'));

    // Decimals shown: the significant ones, at least MinDecimals.
    const int decStart = info.Scientific ? std::max(info.IntPlaceholders, 1) : d.Exponent;
    // Ends up at the last non-zero decimal, so zeros in between are kept: 3.105 with "0.####"
    // finds digits at places 1 and 3 and shows three decimals.
    int decimals = 0;
    for (int j = 0; j < info.DecPlaceholders; ++j)
        if (d.DigitAt(decStart + j) != '0' && decStart + j >= 0 && decStart + j < d.Count)
            decimals = j + 1;
    decimals = std::max(decimals, info.MinDecimals);
    if (info.Scientific && intDigits.isEmpty()) {
        // A mantissa always has its one integer digit ("0E+0" for zero).
        intDigits = QString(QLatin1Char(d.IsZero() ? '0' : d.Digits[0]));
    }
    if (d.IsZero() && !valueIsZero) {
        // A value too small for the pattern shows every decimal place, so
        // that "0,00" tells it from a true zero.
        decimals = info.DecPlaceholders;
    }

    QString out;
    // The minus goes before the whole section, literal text included: -5 with "€ 0" gives "-€ 5".
    if (minus)
        out.append(QLatin1Char('-'));
    const int intCount = int(intDigits.size());
    int intIndex = 0; // integer placeholders seen
    int decIndex = 0;
    bool point = false;
    auto emitIntDigit = [&](int k) {
        // With more placeholders than digits the leftmost ones have no digit and write nothing.
        if (k < 0 || k >= intCount)
            return;
        out.append(intDigits[k]);
        // Grouping counts the digits of the value, not the placeholders, so it also works where
        // the first placeholder writes several digits.
        const int left = intCount - k - 1;
        if (info.Thousands && left > 0 && left % 3 == 0)
            out.append(fs.ThousandSeparator);
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = s.indexOf(c, i + 1);
            if (end < 0)
                end = s.size();
            out.append(s.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!point) {
                // Placeholder intIndex of IntPlaceholders stands for digit
                // position (IntPlaceholders - 1 - intIndex) from the right;
                // the first one takes every digit beyond the pattern.
                const int fromRight = info.IntPlaceholders - 1 - intIndex;
                const int k = intCount - 1 - fromRight;
                // For 1234 with "#0" the first placeholder has k = 2 and writes 123, the second
                // has k = 3 and writes 4. For 5 with "##0" k is -2, -1 and 0, so just the last one
                // writes. Text between placeholders keeps its place: "00-00" gives 12-34.
                if (intIndex == 0) {
                    for (int j = 0; j <= k; ++j)
                        emitIntDigit(j);
                } else {
                    emitIntDigit(k);
                }
                ++intIndex;
            } else {
                // Placeholders past the wanted decimals write nothing, while literal text among
                // them is still copied.
                if (decIndex < decimals)
                    out.append(QLatin1Char(d.DigitAt(decStart + decIndex)));
                ++decIndex;
            }
        } else if (c == QLatin1Char('.')) {
            if (!point) {
                point = true;
                // A pattern such as ".00" has no placeholder to carry the integer digits, so they
                // are written at the point: 12.5 gives 12,50.
                if (intIndex == 0 && info.IntPlaceholders == 0) {
                    for (int j = 0; j < intCount; ++j)
                        emitIntDigit(j);
                }
                if (decimals > 0)
                    out.append(fs.DecimalSeparator);
            }
        } else if (c == QLatin1Char(',')) {
            // A switch, not a character of the result.
        } else if (info.Scientific && IsExponentAt(s, i)) {
            // "E+" shows the sign for positive exponents too, "E-" for negative ones alone. The
            // letter is copied in the pattern's case.
            AppendExponentPart(out, exponent, s[i + 1] == QLatin1Char('+'), info.ExponentDigits, c);
            i += 2;
            while (i < s.size() && s[i] == QLatin1Char('0'))
                ++i;
            --i;
            // The rest is literal text.
            for (++i; i < s.size(); ++i) {
                const QChar r = s[i];
                if (r == QLatin1Char('"') || r == QLatin1Char('\'')) {
                    qsizetype end = s.indexOf(r, i + 1);
                    if (end < 0)
                        end = s.size();
                    out.append(s.mid(i + 1, end - i - 1));
                    i = end;
                } else {
                    out.append(r);
                }
            }
            break;
        } else {
            // Other characters are copied as they stand. A section without placeholders and point
            // shows no digits at all, which allows a plain word for zero.
            out.append(c);
        }
    }
    return out;
}

// Section choice and rounding shared by FormatFloat and FormatCurr.
// `digitsOf` gives the digits of the value (sign included); `fallback` the
// text for values too large for a pattern.
template <typename DigitsOf, typename Fallback>
QString FormatPattern(QStringView pattern, int sign, DigitsOf digitsOf, Fallback fallback, const TFormatSettings& fs)
{
    QStringView sections[3];
    const int n = SplitSections(pattern, sections);
    int chosen = 0;
    bool minus = sign < 0;
    // A section for negatives brings its own marks, so the minus is dropped: -5 with "0;(0)" gives
    // (5). If that section is empty, the first one is used with a minus.
    if (sign < 0 && n >= 2 && !sections[1].isEmpty()) {
        chosen = 1;
        minus = false;
    } else if (sign == 0 && n >= 3 && !sections[2].isEmpty()) {
        // Chosen by the sign of the value before rounding. 0.001 with three sections still uses
        // the first, even where it shows as 0,00.
        chosen = 2;
    }
    const QStringView s = sections[chosen];
    // An empty pattern, or one starting with ';', gives the general text.
    if (s.isEmpty() && chosen == 0)
        return fallback();
    const PatternInfo info = AnalysePattern(s);
    Decimal d = digitsOf();
    // The sign now lives in minus. Since minus was set before rounding, -0.001 with "0.00" shows
    // -0,00.
    d.Negative = false;
    if (info.Scientific) {
        // Rounds to the digits the mantissa has room for, before RenderPattern works out the
        // exponent: 9.99 with "0.0E+0" carries to 10 and shows 1,0E+1.
        d.RoundToSignificant(std::max(info.IntPlaceholders, 1) + info.DecPlaceholders);
    } else {
        // From 18 integer digits on, a fixed pattern gives way to the fallback text; scientific
        // patterns have no such limit. Currency amounts have at most 15 integer digits and do not
        // get here.
        if (d.Exponent > 17)
            return fallback();
        d.RoundToDecimals(info.DecPlaceholders);
    }
    return RenderPattern(s, info, d, sign == 0, minus, fs);
}

// ---------------------------------------------------------------------------
// Format.

[[noreturn]] void InvalidFormat(const QString& format)
{
    // Callers carry on directly after the call as if their check had passed, so this must always
    // throw.
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

[[noreturn]] void NoArgument(const QString& format)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(format));
}

// precision is the least number of digits, the sign not counted: -5 with precision 3 gives -005. A
// precision of -1, for none given, adds nothing. The buffer holds any 64-bit value in base 10 or
// 16.
QString PadInteger(quint64 magnitude, bool negative, int precision, int base)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    const int n = int(res.ptr - buf);
    QString out;
    out.reserve(std::max(n, precision) + 1);
    if (negative)
        out.append(QLatin1Char('-'));
    for (int i = n; i < precision; ++i)
        out.append(QLatin1Char('0'));
    // to_chars writes hexadecimal letters in lower case; they are raised here.
    for (int i = 0; i < n; ++i)
        out.append(QLatin1Char(base == 16 ? char(std::toupper(static_cast<unsigned char>(buf[i]))) : buf[i]));
    return out;
}

Decimal ArgDigits(const FormatArg& a)
{
    // For a currency argument IntValue() is the raw count of 1/10000 units, so no double is
    // involved.
    if (a.ArgKind() == FormatArg::Kind::Curr)
        return CurrencyDigits(a.IntValue());
    // Format takes a double as the extended-precision copy it was given,
    // whose text has at most 21 significant digits.
    Decimal d = ExactDigits(a.FloatValue());
    d.RoundToSignificant(21);
    return d;
}

// Expands specifiers of the form %[index:][-][width][.precision]type. Each takes the next argument
// in turn, and a '*' for index, width or precision takes one as well, ahead of the value itself.
QString FormatImpl(const QString& format, std::span<const FormatArg> args, const TFormatSettings& fs)
{
    QString out;
    out.reserve(format.size() + 16 * qsizetype(args.size()));
    const qsizetype len = format.size();
    // Position of the argument to be taken next, shared by specifiers and '*'. An index moves it,
    // and later specifiers carry on from there: after "%0:d" a plain "%d" takes argument 1.
    size_t next = 0;

    // Serves '*': "%*d" with 5 and 42 takes 5 as the width and then formats 42. Just the signed
    // integer kinds are accepted.
    auto takeInt = [&]() -> int {
        if (next >= args.size())
            NoArgument(format);
        const FormatArg& a = args[next++];
        if (a.ArgKind() != FormatArg::Kind::Int && a.ArgKind() != FormatArg::Kind::Int64)
            InvalidFormat(format);
        return int(a.IntValue());
    };
    // Returns false, with i and value unchanged, when neither a digit nor '*' is next, so the
    // caller's default stays in force.
    auto readNumber = [&](qsizetype& i, int& value) -> bool {
        if (i < len && format[i] == QLatin1Char('*')) {
            value = takeInt();
            ++i;
            return true;
        }
        if (i >= len || !format[i].isDigit())
            return false;
        value = 0;
        while (i < len && format[i].isDigit()) {
            // The cap keeps a long row of digits from overflowing the int.
            value = std::min(value * 10 + format[i].digitValue(), 1000000);
            ++i;
        }
        return true;
    };

    qsizetype i = 0;
    while (i < len) {
        const qsizetype pct = format.indexOf(QLatin1Char('%'), i);
        if (pct < 0) {
            out.append(QStringView(format).mid(i));
            break;
        }
        out.append(QStringView(format).mid(i, pct - i));
        i = pct + 1;
        if (i >= len)
            InvalidFormat(format);
        // A doubled percent sign is literal and takes no argument.
        if (format[i] == QLatin1Char('%')) {
            out.append(QLatin1Char('%'));
            ++i;
            continue;
        }
        bool left = false;
        int width = -1;
        int precision = -1;
        int number = 0;
        // This number may be an index or a width; the character after it decides. In "%1:5d" the
        // colon makes 1 the index and 5 is read as the width below, while in "%5d" the 5 is kept
        // as the width.
        bool hasNumber = readNumber(i, number);
        if (i < len && format[i] == QLatin1Char(':')) {
            next = hasNumber ? size_t(std::max(number, 0)) : 0;
            ++i;
            hasNumber = false;
        }
        if (!hasNumber) {
            if (i < len && format[i] == QLatin1Char('-')) {
                left = true;
                ++i;
            }
            hasNumber = readNumber(i, number);
        }
        if (hasNumber) {
            width = number;
            // A negative width can come from '*' alone, and means left-aligned in that many
            // places.
            if (width < 0) {
                left = true;
                width = -width;
            }
        }
        if (i < len && format[i] == QLatin1Char('.')) {
            ++i;
            // A point without digits means precision 0, unlike no point at all, which leaves -1
            // and so the default of the type.
            if (!readNumber(i, precision))
                precision = 0;
        }
        if (i >= len)
            InvalidFormat(format);
        const char16_t type = format[i].toLower().unicode();
        ++i;
        // Checked after any '*' has been read, since those may have used up the arguments.
        if (next >= args.size())
            NoArgument(format);
        const FormatArg& a = args[next++];
        const FormatArg::Kind kind = a.ArgKind();
        const bool isInt = kind == FormatArg::Kind::Int || kind == FormatArg::Kind::Int64
            || kind == FormatArg::Kind::UInt64;
        const bool isFloat = kind == FormatArg::Kind::Float || kind == FormatArg::Kind::Curr;
        QString piece;
        switch (type) {
        case u'd':
        case u'u':
        case u'x': {
            if (!isInt)
                InvalidFormat(format);
            const qint64 v = a.IntValue();
            quint64 magnitude;
            bool negative = false;
            if (type == u'd' && kind != FormatArg::Kind::UInt64 && v < 0) {
                negative = true;
                // Unsigned negation, so the lowest 64-bit value is written correctly too.
                magnitude = quint64(0) - quint64(v);
            } else if (kind == FormatArg::Kind::Int && type != u'd') {
                // A 32-bit Integer shows its own 32 bits.
                magnitude = quint32(v);
            } else {
                magnitude = quint64(v);
            }
            piece = PadInteger(magnitude, negative, precision, type == u'x' ? 16 : 10);
            break;
        }
        case u'f':
        case u'n':
        case u'm': {
            if (!isFloat)
                InvalidFormat(format);
            // The texts for infinities and NaN skip the precision but are still padded to the
            // width below.
            if (kind == FormatArg::Kind::Float && NonFinite(a.FloatValue(), piece))
                break;
            if (precision < 0)
                precision = type == u'm' ? fs.CurrencyDecimals : 2;
            precision = std::min(precision, 18);
            // Format works from 21 digits, not 15, so its result can differ from FloatToStrF:
            // 1.005 with "%.2f" gives 1,00, where FloatToStrF with ffFixed and two digits gives
            // 1,01.
            piece = FixedText(ArgDigits(a), type == u'f' ? ffFixed : type == u'n' ? ffNumber : ffCurrency, precision,
                              fs);
            break;
        }
        case u'e': {
            if (!isFloat)
                InvalidFormat(format);
            if (kind == FormatArg::Kind::Float && NonFinite(a.FloatValue(), piece))
                break;
            // Without a precision the runtime writes all 17 digits a
            // double can need (also for the smallest and largest).
            if (precision < 0)
                precision = 17;
            // Here precision counts all mantissa digits, not the decimals: 1234.5 with "%.3e"
            // gives 1,23E+003.
            piece = ExponentText(ArgDigits(a), std::clamp(precision, 2, 17), 3, fs);
            break;
        }
        case u'g': {
            if (!isFloat)
                InvalidFormat(format);
            if (kind == FormatArg::Kind::Float && NonFinite(a.FloatValue(), piece))
                break;
            if (precision < 0)
                precision = 17;
            piece = GeneralText(ArgDigits(a), std::clamp(precision, 2, 17), fs);
            break;
        }
        case u's': {
            if (kind == FormatArg::Kind::String)
                piece = a.TextValue();
            else if (kind == FormatArg::Kind::Char)
                piece = QChar(char16_t(a.IntValue()));
            else
                InvalidFormat(format);
            // For text the precision is the greatest length: "%.3s" cuts "abcdef" to "abc".
            if (precision >= 0 && precision < piece.size())
                piece.truncate(precision);
            break;
        }
        case u'p': {
            if (kind != FormatArg::Kind::Pointer)
                InvalidFormat(format);
            // A pointer is written at its full size in hexadecimal, 16 digits on a 64-bit
            // platform, whatever precision was given.
            piece = PadInteger(quint64(reinterpret_cast<quintptr>(a.PointerValue())), false,
                               int(2 * sizeof(void*)), 16);
            break;
        }
        default:
            InvalidFormat(format);
        }
        // Width is a minimum; a longer piece is never cut.
        if (width > piece.size()) {
            const QString pad(width - piece.size(), QLatin1Char(' '));
            if (left)
                piece.append(pad);
            else
                piece.prepend(pad);
        }
        out.append(piece);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Parsing.

bool IsBlank(QChar c)
{
    // Covers the space and the control characters below it, tabs and line breaks included, but not
    // the non-breaking space.
    return c.unicode() <= 32;
}

// The number syntax taken apart: sign, the digits without the separator,
// how many of them precede it, and the exponent. Inf and NaN are marked in
// Special instead.
struct ParsedNumber
{
    // The value is 0.Mantissa times 10 to the power PointPosition + Exponent. "12,5e3" gives
    // Mantissa 125, PointPosition 2 and Exponent 3, so 0.125 x 10^5.
    bool Negative = false;
    QByteArray Mantissa;  // digits, decimal point removed
    int PointPosition = 0; // digits before the decimal point
    int Exponent = 0;
    int Special = 0; // 1 infinity, 2 NaN
};

// p must be newly made, since digits are appended and counted on top of what it holds. When the
// result is false p may be partly filled. Blanks are allowed at both ends but not inside.
bool ParseNumber(const QString& text, QChar decimalSeparator, ParsedNumber& p)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    if (b == e)
        return false;
    qsizetype i = b;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        p.Negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const QStringView rest = QStringView(text).mid(i, e - i);
    if (rest.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0) {
        p.Special = 1;
        return true;
    }
    // NaN is accepted without a sign; infinity may have one.
    if (rest.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0 && i == b) {
        p.Special = 2;
        return true;
    }
    bool point = false;
    int digits = 0;
    for (; i < e; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            p.Mantissa.append(char(c.unicode()));
            // Leading zeros are counted as well; ParseCurrency takes them off again.
            if (!point)
                ++p.PointPosition;
            ++digits;
        } else if (c == decimalSeparator && !point) {
            point = true;
        } else {
            break;
        }
    }
    // One digit on either side of the separator is enough: "5," and ",5" pass, a lone separator
    // does not.
    if (digits == 0)
        return false;
    if (i < e && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < e && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            expNegative = text[i] == QLatin1Char('-');
            ++i;
        }
        int expDigits = 0;
        int exponent = 0;
        for (; i < e && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i) {
            // The cap prevents overflow of the int when the exponent has many digits.
            exponent = std::min(exponent * 10 + (text[i].unicode() - '0'), 100000);
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        p.Exponent = expNegative ? -exponent : exponent;
    }
    // Anything left over makes the text invalid. That includes thousands separators, at which the
    // digit loop stops.
    return i == e;
}

// value is written on success alone, which lets the Try functions leave the caller's variable
// unchanged.
bool ParseDouble(const QString& text, double& value, const TFormatSettings& fs)
{
    ParsedNumber p;
    if (!ParseNumber(text, fs.DecimalSeparator, p))
        return false;
    if (p.Special == 1) {
        value = p.Negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (p.Special == 2) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // "0.<digits>e<exp>" is what from_chars reads exactly, however long.
    QByteArray ascii;
    ascii.reserve(p.Mantissa.size() + 16);
    if (p.Negative)
        ascii.append('-');
    ascii.append("0.");
    ascii.append(p.Mantissa);
    ascii.append('e');
    // Moving the point to the front shifts the exponent by PointPosition: "12,5e3" becomes
    // 0.125e5.
    ascii.append(QByteArray::number(qint64(p.Exponent) + p.PointPosition));
    double v = 0;
    const auto res = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number.
        bool allZero = true;
        for (char c : p.Mantissa)
            allZero = allZero && c == '0';
        // from_chars reports overflow and underflow with the same code, so the sign of the
        // combined exponent tells them apart: "1e400" fails and "1e-400" reads as zero.
        if (!allZero && qint64(p.Exponent) + p.PointPosition > 0)
            return false;
        v = p.Negative ? -0.0 : 0.0;
    } else if (res.ec != std::errc() || res.ptr != ascii.constData() + ascii.size()) {
        return false;
    }
    if (std::isinf(v))
        return false;
    value = v;
    return true;
}

bool ParseCurrency(const QString& text, Currency& value, const TFormatSettings& fs)
{
    ParsedNumber p;
    // A currency amount has no infinity or NaN, so those words fail here although ParseDouble
    // takes them.
    if (!ParseNumber(text, fs.DecimalSeparator, p) || p.Special != 0)
        return false;
    // The decimal text itself is rounded (not a double made of it), so
    // "0,00025" is exactly half a unit and goes to the even 0,0002.
    qsizetype first = 0;
    // Leading zeros would otherwise count towards the 19-digit limit below.
    while (first < p.Mantissa.size() && p.Mantissa[first] == '0')
        ++first;
    const QByteArray digits = p.Mantissa.mid(first);
    // Zero is settled here, whatever exponent follows it.
    if (digits.isEmpty()) {
        value = Currency();
        return true;
    }
    // Digits that make up the raw count of 1/10000 units.
    const qint64 keep = qint64(p.PointPosition) - first + p.Exponent + 4;
    // "12,5" has PointPosition 2, so keep is 6 and the count becomes 125000. The largest count has
    // 19 digits, and any 19 digits fit a quint64, so the loop below cannot overflow.
    if (keep > 19)
        return false;
    quint64 raw = 0;
    // Positions past the end of the text count as zeros.
    for (qint64 k = 0; k < keep; ++k)
        raw = raw * 10 + quint64(k < digits.size() ? digits[k] - '0' : 0);
    // With keep at 0 the first digit is tenths of a unit and may still round up to one. With a
    // negative keep the amount is under a tenth of a unit and stays zero.
    if (keep >= 0 && keep < digits.size()) {
        const int next = digits[keep] - '0';
        bool beyond = false;
        for (qsizetype k = keep + 1; k < digits.size() && !beyond; ++k)
            beyond = digits[k] != '0';
        // An exact half goes to the even neighbour: "0,00025" stays at 2 units and "0,00035" goes
        // from 3 to 4. A non-zero digit further on breaks the tie, so "0,000251" gives 3.
        if (next > 5 || (next == 5 && (beyond || (raw & 1) != 0))) {
            if (raw == std::numeric_limits<quint64>::max())
                return false;
            ++raw;
        }
    }
    // Negative amounts reach one unit further than positive ones. The test follows the rounding,
    // which may itself pass the limit.
    const quint64 limit = p.Negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    if (raw > limit)
        return false;
    // Negated as unsigned, so a magnitude of 2^63 becomes the lowest qint64 without signed
    // overflow.
    value = Currency::FromRaw(p.Negative ? qint64(quint64(0) - raw) : qint64(raw));
    return true;
}

// Serves StrToCurr as well, so a bad currency text gets the same wording.
[[noreturn]] void InvalidFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

} // namespace

// ---------------------------------------------------------------------------

QString Format(const QString& format, std::initializer_list<FormatArg> args)
{
    // The span points into the caller's list, which lives until the call ends; the result holds
    // its own text.
    return FormatImpl(format, std::span<const FormatArg>(args.begin(), args.size()), DefaultFormatSettings());
}

QString Format(const QString& format, std::initializer_list<FormatArg> args, const TFormatSettings& settings)
{
    return FormatImpl(format, std::span<const FormatArg>(args.begin(), args.size()), settings);
}

QString Format(const QString& format, std::span<const FormatArg> args)
{
    return FormatImpl(format, args, DefaultFormatSettings());
}

QString Format(const QString& format, std::span<const FormatArg> args, const TFormatSettings& settings)
{
    return FormatImpl(format, args, settings);
}

QString FloatToStr(double value)
{
    return FloatToStr(value, DefaultFormatSettings());
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    // Fifteen digits in the general format hide binary noise: 0.1 + 0.2 gives 0,3.
    return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, DefaultFormatSettings());
}

// precision matters for ffGeneral and ffExponent. digits is the number of decimals for the fixed
// formats and the least number of exponent digits for ffExponent; ffGeneral does not use it.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings)
{
    QString special;
    if (NonFinite(value, special))
        return special;
    precision = std::clamp(precision, 2, 17);
    // A double carries 15 reliable digits; rounding to them first is why
    // 1.005 gives "1,01" here and "1,00" in FormatFloat. Only a precision
    // beyond 15 shows the digits of the binary value.
    digits = std::clamp(digits, 0, format == ffExponent ? 4 : 18);
    int reliable = precision <= 15 ? 15 : 17;
    // Relies on ffFixed, ffNumber and ffCurrency coming after the other two in the enumeration.
    if (format >= ffFixed) {
        const int exponent = ExactDigits(value).Exponent;
        // A large value with many decimals needs more than 15 digits: 12345678901234.56 with two
        // decimals has exponent 14, so 16 digits are kept. The precision passed in has no effect
        // here.
        reliable = std::clamp(exponent + digits, 15, 17);
    }
    Decimal d = DoubleDigits(value, reliable);
    switch (format) {
    case ffGeneral:
        return GeneralText(d, precision, settings);
    case ffExponent:
        return ExponentText(d, precision, digits, settings);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
        return FixedText(d, format, digits, settings);
    }
    // Reached for a format value outside the enumeration.
    return {};
}

QString CurrToStr(Currency value)
{
    return CurrToStr(value, DefaultFormatSettings());
}

QString CurrToStr(Currency value, const TFormatSettings& settings)
{
    const Decimal d = CurrencyDigits(value.Raw());
    QString out;
    if (d.Negative)
        out.append(QLatin1Char('-'));
    // Nothing is rounded: all decimals held are shown, at most four, without trailing zeros.
    AppendFixed(out, d, std::max(0, d.Count - d.Exponent), false, settings);
    return out;
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits)
{
    return CurrToStrF(value, format, digits, DefaultFormatSettings());
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& settings)
{
    const Decimal d = CurrencyDigits(value.Raw());
    switch (format) {
    case ffGeneral:
        return CurrToStr(value, settings);
    case ffExponent:
        // 19 digits cover the largest raw count, so no digit is lost; shorter amounts are filled
        // up with zeros in the mantissa.
        return ExponentText(d, 19, std::clamp(digits, 0, 4), settings);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
        return FixedText(d, format, std::clamp(digits, 0, 18), settings);
    }
    return {};
}

QString FormatFloat(const QString& pattern, double value)
{
    return FormatFloat(pattern, value, DefaultFormatSettings());
}

QString FormatFloat(const QString& pattern, double value, const TFormatSettings& settings)
{
    QString special;
    if (NonFinite(value, special))
        return special;
    const int sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    // The lambdas capture by reference and run within this call. An empty first section, or a
    // value too large for a fixed pattern, ends in the same text as FloatToStr.
    return FormatPattern(
        pattern, sign, [&] { return PatternDigits(value); },
        [&] { return FloatToStrF(value, ffGeneral, 15, 0, settings); }, settings);
}

QString FormatCurr(const QString& pattern, Currency value)
{
    return FormatCurr(pattern, value, DefaultFormatSettings());
}

QString FormatCurr(const QString& pattern, Currency value, const TFormatSettings& settings)
{
    const qint64 raw = value.Raw();
    const int sign = raw > 0 ? 1 : raw < 0 ? -1 : 0;
    // The digits come from the raw count, so no rounding happens before the pattern's own.
    return FormatPattern(
        pattern, sign, [&] { return CurrencyDigits(raw); }, [&] { return CurrToStr(value, settings); }, settings);
}

// Raises EConvertError for text that ParseDouble rejects, overflow included; "inf" and "nan" are
// accepted.
double StrToFloat(const QString& text)
{
    return StrToFloat(text, DefaultFormatSettings());
}

double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    double v = 0;
    if (!ParseDouble(text, v, settings))
        InvalidFloat(text);
    return v;
}

double StrToFloatDef(const QString& text, double defaultValue)
{
    return StrToFloatDef(text, defaultValue, DefaultFormatSettings());
}

double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& settings)
{
    double v = 0;
    // The default also covers empty text and overflow, while an underflow counts as success and
    // gives zero.
    return ParseDouble(text, v, settings) ? v : defaultValue;
}

// On failure value keeps what it held before.
bool TryStrToFloat(const QString& text, double& value)
{
    return ParseDouble(text, value, DefaultFormatSettings());
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    return ParseDouble(text, value, settings);
}

Currency StrToCurr(const QString& text)
{
    return StrToCurr(text, DefaultFormatSettings());
}

// Raises EConvertError for malformed text and for amounts outside the range of Currency; extra
// decimals are rounded, not refused.
Currency StrToCurr(const QString& text, const TFormatSettings& settings)
{
    Currency v;
    if (!ParseCurrency(text, v, settings))
        InvalidFloat(text);
    return v;
}

Currency StrToCurrDef(const QString& text, Currency defaultValue)
{
    return StrToCurrDef(text, defaultValue, DefaultFormatSettings());
}

Currency StrToCurrDef(const QString& text, Currency defaultValue, const TFormatSettings& settings)
{
    Currency v;
    return ParseCurrency(text, v, settings) ? v : defaultValue;
}

// On failure value keeps what it held before, as with TryStrToFloat.
bool TryStrToCurr(const QString& text, Currency& value)
{
    return ParseCurrency(text, value, DefaultFormatSettings());
}

bool TryStrToCurr(const QString& text, Currency& value, const TFormatSettings& settings)
{
    return ParseCurrency(text, value, settings);
}

} // namespace Sysutils
