#include "OracleVectors.h"

#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <bit>
#include <functional>

namespace {

Currency Raw(const QString& field)
{
    bool ok = false;
    const qint64 raw = field.toLongLong(&ok);
    EXPECT_TRUE(ok) << field.toStdString();
    return Currency::FromRaw(raw);
}

double DoubleFromBits(const QString& hex)
{
    bool ok = false;
    const quint64 bits = hex.toULongLong(&ok, 16);
    EXPECT_TRUE(ok) << hex.toStdString();
    return std::bit_cast<double>(bits);
}

QString Str(Currency c)
{
    return QString::number(c.Raw());
}

// Where Free Pascal on x86-64 and the program's rule part ways, keyed by the
// vector's fields without the result; the value is the program's result,
// which is the exact result rounded half to even.
struct KnownDifference
{
    QString Key;
    QString Ours;
};

// Free Pascal multiplies and divides in the x87's extended precision (64-bit
// mantissa) and rounds that to an integer. Two things follow: a quotient
// a / b * 10000 is a binary fraction, so an exact tie can land a hair beside
// it (1.0001 / 2 is 0.50005 exactly, rounded half to even 0.5000); and
// products or quotients near the ends of the range lose their last unit.
// The program computes with 128-bit integers and rounds the exact result.
const QList<KnownDifference>& KnownArithmeticDifferences()
{
    static const QList<KnownDifference> list{
        // ties
        {QStringLiteral("div 10001 20000"), QStringLiteral("5000")}, // FP 5001
        {QStringLiteral("divi 10001 2"), QStringLiteral("5000")}, // FP 5001
        // precision near the limits
        {QStringLiteral("mul 12345 4611686018427387904"), QStringLiteral("5693126389748610367")}, // FP ...368
        {QStringLiteral("mul 12345 -4611686018427387904"), QStringLiteral("-5693126389748610367")},
        {QStringLiteral("mul 4611686018427387904 12345"), QStringLiteral("5693126389748610367")},
        {QStringLiteral("mul -4611686018427387904 12345"), QStringLiteral("-5693126389748610367")},
        {QStringLiteral("div 4611686018427387904 15000"), QStringLiteral("3074457345618258603")}, // FP ...602
        {QStringLiteral("div -4611686018427387904 15000"), QStringLiteral("-3074457345618258603")},
        {QStringLiteral("div 4611686018427387904 10001"), QStringLiteral("4611224895937794125")}, // FP ...124
        {QStringLiteral("div -4611686018427387904 10001"), QStringLiteral("-4611224895937794125")},
        {QStringLiteral("div 4611686018427387904 12345"), QStringLiteral("3735671136838710331")}, // FP ...332
        {QStringLiteral("div -4611686018427387904 12345"), QStringLiteral("-3735671136838710331")},
        {QStringLiteral("div 9223372036854775807 15000"), QStringLiteral("6148914691236517205")}, // FP ...204
        {QStringLiteral("div -9223372036854775807 15000"), QStringLiteral("-6148914691236517205")},
        {QStringLiteral("div 9223372036854775807 33333"), QStringLiteral("2767039281449247235")}, // FP ...234
        {QStringLiteral("div -9223372036854775807 33333"), QStringLiteral("-2767039281449247235")},
        {QStringLiteral("divi -9223372036854775808 3"), QStringLiteral("-3074457345618258603")}, // FP ...602
        {QStringLiteral("divi 9223372036854770000 3"), QStringLiteral("3074457345618256667")}, // FP ...666
    };
    return list;
}

// Free Pascal converts a double to Currency by multiplying in double
// precision (SSE), so the product is rounded to 53 bits before the rounding
// to an integer. The x87 unit keeps 64 bits and rounds once: these doubles
// lie just off a half unit, and the double product falls onto the tie.
const QList<KnownDifference>& KnownConversionDifferences()
{
    static const QList<KnownDifference> list{
        // the nearest doubles to 0.00005, 0.00025, 0.00035, 0.00095: above,
        // above, below and below the half unit
        {QStringLiteral("dbl 3F0A36E2EB1C432D 0,00005"), QStringLiteral("1")}, // FP 0
        {QStringLiteral("dbl 3F30624DD2F1A9FC 0,00025"), QStringLiteral("3")}, // FP 2
        {QStringLiteral("dbl 3F36F0068DB8BAC7 0,00035"), QStringLiteral("3")}, // FP 4
        {QStringLiteral("dbl 3F4F212D77318FC5 0,00095"), QStringLiteral("9")}, // FP 10
        // beyond 2^53 raw units a double product drops low bits
        {QStringLiteral("dbl 430A36E2EB1C4328 922337203685477"), QStringLiteral("9223372036854770000")}, // FP ...69664
        {QStringLiteral("dbl C30A36E2EB1C4328 -922337203685477"), QStringLiteral("-9223372036854770000")},
        {QStringLiteral("dbl 42BE51057E155555 33333333333333,3"), QStringLiteral("333333333333333320")}, // FP ...312
    };
    return list;
}

struct Family
{
    int Fields; // including the result
    std::function<QString(const QStringList&)> Ours;
};

QString Guarded(const std::function<Currency()>& f)
{
    try {
        return Str(f());
    } catch (const EMathError&) {
        return QStringLiteral("EMathError");
    }
}

} // namespace

TEST(OracleCurrency, MatchesFreePascal)
{
    const QList<QStringList> vectors = OracleVectors::Load(QStringLiteral("currency"));

    const QMap<QString, Family> families{
        {QStringLiteral("add"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) + Raw(v[2]); }); }}},
        {QStringLiteral("sub"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) - Raw(v[2]); }); }}},
        {QStringLiteral("mul"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) * Raw(v[2]); }); }}},
        {QStringLiteral("div"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) / Raw(v[2]); }); }}},
        {QStringLiteral("muli"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) * v[2].toLongLong(); }); }}},
        {QStringLiteral("divi"), {4, [](const QStringList& v) { return Guarded([&] { return Raw(v[1]) / v[2].toLongLong(); }); }}},
        {QStringLiteral("round"), {3, [](const QStringList& v) { return QString::number(CurrencyRounding::Round(Raw(v[1]))); }}},
        {QStringLiteral("trunc"), {3, [](const QStringList& v) { return QString::number(CurrencyRounding::Trunc(Raw(v[1]))); }}},
        {QStringLiteral("int"), {3, [](const QStringList& v) { return Str(CurrencyRounding::Int(Raw(v[1]))); }}},
        {QStringLiteral("frac"), {3, [](const QStringList& v) { return Str(CurrencyRounding::Frac(Raw(v[1]))); }}},
        {QStringLiteral("dbl"), {4, [](const QStringList& v) { return Guarded([&] { return Currency::FromDouble(DoubleFromBits(v[1])); }); }}},
    };
    // Enough vectors per family that a truncated oracle run cannot pass.
    const QMap<QString, int> minimum{
        {QStringLiteral("add"), 800}, {QStringLiteral("sub"), 800}, {QStringLiteral("mul"), 800},
        {QStringLiteral("div"), 900}, {QStringLiteral("muli"), 300}, {QStringLiteral("divi"), 300},
        {QStringLiteral("round"), 90}, {QStringLiteral("trunc"), 90}, {QStringLiteral("int"), 30},
        {QStringLiteral("frac"), 30}, {QStringLiteral("dbl"), 650},
    };

    QMap<QString, QString> known;
    for (const auto* list : {&KnownArithmeticDifferences(), &KnownConversionDifferences()})
        for (const KnownDifference& k : *list)
            known.insert(k.Key, k.Ours);

    QMap<QString, int> counts;
    QSet<QString> knownSeen;
    int mismatches = 0;
    int checked = 0;
    for (const QStringList& v : vectors) {
        ASSERT_FALSE(v.isEmpty());
        const auto family = families.find(v[0]);
        ASSERT_NE(family, families.end()) << "unknown vector kind " << v[0].toStdString();
        ASSERT_EQ(v.size(), family->Fields) << v.join(QLatin1Char(' ')).toStdString();
        ++counts[v[0]];
        const QString key = v.mid(0, v.size() - 1).join(QLatin1Char(' '));
        QString expected = v.last();
        if (const auto k = known.find(key); k != known.end()) {
            EXPECT_NE(expected, *k) << "no longer a difference: " << key.toStdString();
            expected = *k;
            knownSeen.insert(key);
        }
        const QString ours = family->Ours(v);
        ++checked;
        if (ours != expected) {
            if (++mismatches <= 20)
                ADD_FAILURE() << key.toStdString() << ": Free Pascal " << expected.toStdString() << ", ours "
                              << ours.toStdString();
        }
    }
    for (auto it = minimum.begin(); it != minimum.end(); ++it)
        EXPECT_GE(counts.value(it.key()), it.value()) << "too few vectors for " << it.key().toStdString();
    EXPECT_EQ(knownSeen.size(), known.size()) << "a known difference no longer occurs in the vectors";
    EXPECT_EQ(mismatches, 0) << "of " << checked << " vectors";
}
