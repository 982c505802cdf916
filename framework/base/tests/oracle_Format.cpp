// Number formatting and parsing against the vectors of tools/oracle_format.pas.

#include "OracleVectors.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

using namespace Sysutils;

namespace {

// Where the program keeps the behaviour it needs rather than Free Pascal's.
// Each entry: family, every field of the vector but the result, and our result.
struct KnownDifference
{
    const char* Family;
    QStringList Inputs;
    QString Ours;
    const char* Why;
};

const std::vector<KnownDifference>& KnownDifferences()
{
    static const std::vector<KnownDifference> table = {
        // Free Pascal treats an empty negative section as "no pattern" and
        // writes the bare number; an empty section means "use the positive
        // section" in the runtime library the program follows.
        {"ff", {"nl", "#,##0.00;;\"-\"", "BFF0000000000000"}, "-1,00", "empty negative section"},
        {"ff", {"nl", "#,##0.00;;\"-\"", "BFF8000000000000"}, "-1,50", "empty negative section"},
        // Free Pascal pads to a width by UTF-8 bytes; the euro sign is one
        // character of the text, so it takes one place of the width.
        {"fmt", {"nl", "%14m", "1", "d", "40934A0000000000"}, "    € 1.234,50", "width counts characters"},
        {"fmt", {"nl", "%14m", "1", "d", "C0934A0000000000"}, "   € -1.234,50", "width counts characters"},
        // Free Pascal's exponent format of a Currency that rounds up to the
        // next power of ten writes "10.00E+004", with a point.
        {"fmt", {"nl", "%.3e", "1", "c", "99995000"}, "1,00E+004", "rounding carries into the exponent"},
        {"fmt", {"nl", "%.3e", "1", "c", "-99995000"}, "-1,00E+004", "rounding carries into the exponent"},
        // FormatCurr goes through a binary floating-point copy in Free Pascal
        // and loses the last digits of the largest amounts; ours is exact.
        {"fc", {"nl", "0.0000", "9223372036854775807"}, "922337203685477,5807", "exact currency digits"},
        {"fc", {"nl", "0.0000", "-9223372036854775808"}, "-922337203685477,5808", "exact currency digits"},
        {"fc", {"nl", "0.000", "9223372036854775807"}, "922337203685477,581", "exact currency digits"},
        {"fc", {"nl", "0.000", "-9223372036854775808"}, "-922337203685477,581", "exact currency digits"},
        {"fc", {"dot:0:0:2", "0.0000", "-9223372036854775808"}, "-922337203685477.5808", "exact currency digits"},
        {"fc", {"dot:0:0:2", "0.000", "-9223372036854775808"}, "-922337203685477.581", "exact currency digits"},
        // A lone decimal separator is no number (Free Pascal reads it as 0).
        {"stf", {"nl", ","}, "0", "a number needs a digit"},
        {"stf", {"dot:0:0:2", "."}, "0", "a number needs a digit"},
        {"stc", {"nl", ","}, "0", "a number needs a digit"},
        {"stc", {"dot:0:0:2", "."}, "0", "a number needs a digit"},
        // An exponent needs its digits, a mantissa too (Free Pascal reads
        // "1e+" as 1 and "E5" as 0).
        {"stf", {"nl", "1e+"}, "0", "exponent without digits"},
        {"stc", {"nl", "1e+"}, "0", "exponent without digits"},
        {"stf", {"nl", "E5"}, "0", "a number needs a digit"},
        {"stc", {"nl", "E5"}, "0", "a number needs a digit"},
    };
    return table;
}

const KnownDifference* FindKnown(const QString& family, const QStringList& vector)
{
    for (const KnownDifference& k : KnownDifferences()) {
        if (family != QLatin1String(k.Family) || k.Inputs.size() != vector.size() - 2)
            continue;
        if (vector.mid(1, vector.size() - 2) == k.Inputs)
            return &k;
    }
    return nullptr;
}

TFormatSettings SettingsFor(const QString& name)
{
    TFormatSettings fs; // the Flemish settings
    if (name == QLatin1String("nl"))
        return fs;
    const QStringList parts = name.split(QLatin1Char(':'));
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    fs.CurrencyString = QStringLiteral("$");
    fs.CurrencyFormat = quint8(parts.value(1).toInt());
    fs.NegCurrFormat = quint8(parts.value(2).toInt());
    fs.CurrencyDecimals = quint8(parts.value(3).toInt());
    return fs;
}

double FromBits(const QString& hex)
{
    return std::bit_cast<double>(hex.toULongLong(nullptr, 16));
}

QString Bits(double d)
{
    return QStringLiteral("%1").arg(std::bit_cast<quint64>(d), 16, 16, QLatin1Char('0')).toUpper();
}

QString Describe(const QStringList& v)
{
    QStringList shown;
    for (const QString& f : v)
        shown.append(QLatin1Char('[') + f + QLatin1Char(']'));
    return shown.join(QLatin1Char(' '));
}

// Runs every vector of `family` through `ours` (which returns our result for
// the vector) and compares it with the last field.
void CompareFamily(const char* family, qsizetype minimum, const std::function<QString(const QStringList&)>& ours)
{
    static const QList<QStringList> all = OracleVectors::Load(QStringLiteral("format"));
    qsizetype count = 0;
    qsizetype mismatches = 0;
    for (const QStringList& v : all) {
        if (v.value(0) != QLatin1String(family))
            continue;
        ++count;
        QString expected = v.last();
        if (const KnownDifference* k = FindKnown(v.first(), v))
            expected = k->Ours;
        QString got;
        try {
            got = ours(v);
        } catch (const Exception&) {
            got = QStringLiteral("EXC");
        }
        if (got != expected) {
            if (++mismatches <= 20)
                ADD_FAILURE() << "vector " << Describe(v).toStdString() << "\n  ours: [" << got.toStdString() << "]";
        }
    }
    EXPECT_GE(count, minimum) << family << ": too few vectors";
    EXPECT_EQ(mismatches, 0) << family << ": " << mismatches << " of " << count << " differ";
}

Currency Cur(const QString& raw)
{
    return Currency::FromRaw(raw.toLongLong());
}

} // namespace

TEST(OracleFormat, FormatSpecifiers)
{
    CompareFamily("fmt", 3500, [](const QStringList& v) {
        const int n = v[3].toInt();
        std::vector<FormatArg> args;
        for (int i = 0; i < n; ++i) {
            const QString kind = v[4 + 2 * i];
            const QString value = v[5 + 2 * i];
            if (kind == QLatin1String("i"))
                args.emplace_back(value.toInt());
            else if (kind == QLatin1String("I"))
                args.emplace_back(value.toLongLong());
            else if (kind == QLatin1String("d"))
                args.emplace_back(FromBits(value));
            else if (kind == QLatin1String("c"))
                args.emplace_back(Cur(value));
            else
                args.emplace_back(value);
        }
        return Format(v[2], std::span<const FormatArg>(args), SettingsFor(v[1]));
    });
}

TEST(OracleFormat, FloatToStr)
{
    CompareFamily("fts", 200, [](const QStringList& v) { return FloatToStr(FromBits(v[2]), SettingsFor(v[1])); });
    CompareFamily("ftsf", 10000, [](const QStringList& v) {
        return FloatToStrF(FromBits(v[2]), TFloatFormat(v[3].toInt()), v[4].toInt(), v[5].toInt(),
                           SettingsFor(v[1]));
    });
}

TEST(OracleFormat, FormatFloatPatterns)
{
    CompareFamily("ff", 3000, [](const QStringList& v) { return FormatFloat(v[2], FromBits(v[3]), SettingsFor(v[1])); });
}

TEST(OracleFormat, CurrencyTexts)
{
    CompareFamily("fc", 350, [](const QStringList& v) { return FormatCurr(v[2], Cur(v[3]), SettingsFor(v[1])); });
    CompareFamily("cts", 50, [](const QStringList& v) { return CurrToStr(Cur(v[2]), SettingsFor(v[1])); });
    CompareFamily("ctsf", 350, [](const QStringList& v) {
        return CurrToStrF(Cur(v[2]), TFloatFormat(v[3].toInt()), v[4].toInt(), SettingsFor(v[1]));
    });
}

TEST(OracleFormat, Parsing)
{
    CompareFamily("stf", 190, [](const QStringList& v) {
        double d = 0;
        if (!TryStrToFloat(v[2], d, SettingsFor(v[1])))
            return QStringLiteral("0");
        // Free Pascal writes one NaN pattern; any NaN is the same answer.
        if (std::isnan(d) && v.last().startsWith(QLatin1Char('1')) && std::isnan(FromBits(v.last().mid(1))))
            return v.last();
        return QLatin1Char('1') + Bits(d);
    });
    CompareFamily("stc", 190, [](const QStringList& v) {
        Currency c;
        if (!TryStrToCurr(v[2], c, SettingsFor(v[1])))
            return QStringLiteral("0");
        return QLatin1Char('1') + QString::number(c.Raw());
    });
}

// A stale entry would hide nothing but mislead: each must still meet the
// vector it was written for.
TEST(OracleFormat, KnownDifferencesMeetTheirVectors)
{
    const QList<QStringList> all = OracleVectors::Load(QStringLiteral("format"));
    for (const KnownDifference& k : KnownDifferences()) {
        bool found = false;
        for (const QStringList& v : all)
            found = found || FindKnown(v.first(), v) == &k;
        EXPECT_TRUE(found) << k.Family << " " << k.Inputs.join(QLatin1Char(' ')).toStdString() << " (" << k.Why << ")";
    }
}
