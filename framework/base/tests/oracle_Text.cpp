#include "OracleVectors.h"

#include "rtl/Textutils.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <functional>

using namespace Sysutils;

namespace {

QString B(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Where Free Pascal and the program part ways, keyed by the vector's inputs
// (kind and input fields joined by '|'); the value is the program's results
// joined the same way.
const QMap<QString, QString>& KnownDifferences()
{
    static const QMap<QString, QString> table{
        // Free Pascal reads an Integer as an Int64 and keeps the low 32 bits,
        // so decimal texts beyond the Integer range come back wrapped; the
        // program rejects them, as the runtime library it follows does.
        {QStringLiteral("int|2147483648"), QStringLiteral("0|0|-77")}, // FP 1|-2147483648
        {QStringLiteral("int|-2147483649"), QStringLiteral("0|0|-77")}, // FP 1|2147483647
        {QStringLiteral("int|$100000000"), QStringLiteral("0|0|-77")}, // FP 1|0
        {QStringLiteral("int|9223372036854775807"), QStringLiteral("0|0|-77")}, // FP 1|-1
        {QStringLiteral("int|$FFFFFFFFFFFFFFFF"), QStringLiteral("0|0|-77")}, // FP 1|-1
        // StrToIntDef('99999999999', -77) is the default, not the low bits.
        {QStringLiteral("int|99999999999"), QStringLiteral("0|0|-77")}, // FP 1|1215752191
        {QStringLiteral("int|-99999999999"), QStringLiteral("0|0|-77")}, // FP 1|-1215752191
        // Octal "&" and binary "%" numbers are a Free Pascal extension.
        {QStringLiteral("int|&17"), QStringLiteral("0|0|-77")},
        {QStringLiteral("int64|&17"), QStringLiteral("0|0|-77")},
        {QStringLiteral("int|%101"), QStringLiteral("0|0|-77")},
        {QStringLiteral("int64|%101"), QStringLiteral("0|0|-77")},
        {QStringLiteral("int|-%11"), QStringLiteral("0|0|-77")},
        {QStringLiteral("int64|-%11"), QStringLiteral("0|0|-77")},
        // Free Pascal dequotes a text that opens with the quote but is never
        // closed; the runtime library the program follows gives such a text
        // back unchanged, and so a text whose quoted part is empty but goes on.
        {QStringLiteral("quote|'abc"), QStringLiteral("'''abc'|\"'abc\"|'abc|'abc")}, // FP abc
        {QStringLiteral("quote|''x"), QStringLiteral("'''''x'|\"''x\"|''x|''x")}, // FP empty
        {QStringLiteral("quote|\"ab"), QStringLiteral("'\"ab'|\"\"\"ab\"|\"ab|\"ab")}, // FP ab
    };
    return table;
}

struct Family
{
    int Inputs; // fields after the kind that are inputs; the rest are results
    int Minimum; // vectors expected at least, so a truncated run cannot pass
    std::function<QStringList(const QStringList&)> Ours;
};

QMap<QString, Family> Families()
{
    return {
        {QStringLiteral("int"),
         {1, 1000, [](const QStringList& in) {
              int v = 0;
              const bool ok = TryStrToInt(in[0], v);
              return QStringList{B(ok), QString::number(ok ? v : 0), QString::number(StrToIntDef(in[0], -77))};
          }}},
        {QStringLiteral("int64"),
         {1, 1200, [](const QStringList& in) {
              qint64 v = 0;
              const bool ok = TryStrToInt64(in[0], v);
              return QStringList{B(ok), QString::number(ok ? v : 0), QString::number(StrToInt64Def(in[0], -77))};
          }}},
        {QStringLiteral("hex"),
         {2, 150, [](const QStringList& in) { return QStringList{IntToHex(in[0].toInt(), in[1].toInt())}; }}},
        {QStringLiteral("hex64"),
         {2, 170, [](const QStringList& in) { return QStringList{IntToHex(in[0].toLongLong(), in[1].toInt())}; }}},
        {QStringLiteral("bool"),
         {1, 40, [](const QStringList& in) {
              bool v = false;
              const bool ok = TryStrToBool(in[0], v);
              return QStringList{B(ok), B(ok && v), B(StrToBoolDef(in[0], true))};
          }}},
        {QStringLiteral("booltostr"),
         {0, 1, [](const QStringList&) {
              return QStringList{BoolToStr(true, true), BoolToStr(false, true), BoolToStr(true), BoolToStr(false)};
          }}},
        {QStringLiteral("compare"),
         {2, 250, [](const QStringList& in) {
              return QStringList{QString::number(CompareText(in[0], in[1])), QString::number(CompareStr(in[0], in[1])),
                                 B(SameText(in[0], in[1]))};
          }}},
        {QStringLiteral("case"),
         {1, 15, [](const QStringList& in) { return QStringList{UpperCase(in[0]), LowerCase(in[0])}; }}},
        {QStringLiteral("trim"),
         {1, 400, [](const QStringList& in) { return QStringList{Trim(in[0]), TrimLeft(in[0]), TrimRight(in[0])}; }}},
        {QStringLiteral("quote"),
         {1, 20, [](const QStringList& in) {
              return QStringList{QuotedStr(in[0]), AnsiQuotedStr(in[0], QLatin1Char('"')),
                                 AnsiDequotedStr(in[0], QLatin1Char('\'')), AnsiDequotedStr(in[0], QLatin1Char('"'))};
          }}},
    };
}

} // namespace

TEST(OracleText, MatchesFreePascal)
{
    // The word lists the oracle set up, which are also the program's defaults.
    ASSERT_EQ(TrueBoolStrs(), (QStringList{"True", "yes", "ja", "+", "J", "Y"}));
    ASSERT_EQ(FalseBoolStrs(), (QStringList{"False", "no", "nein", "-", "N"}));

    const QList<QStringList> vectors = OracleVectors::Load(QStringLiteral("text"));
    const QMap<QString, Family> families = Families();
    const QMap<QString, QString>& known = KnownDifferences();

    QMap<QString, int> counts;
    QSet<QString> knownSeen;
    int mismatches = 0;
    for (const QStringList& v : vectors) {
        ASSERT_FALSE(v.isEmpty());
        const auto family = families.find(v[0]);
        ASSERT_NE(family, families.end()) << "unknown vector kind " << v[0].toStdString();
        ASSERT_GT(v.size(), 1 + family->Inputs);
        ++counts[v[0]];
        const QStringList inputs = v.mid(1, family->Inputs);
        const QString key = QStringList(v.mid(0, 1 + family->Inputs)).join(QLatin1Char('|'));
        QString expected = v.mid(1 + family->Inputs).join(QLatin1Char('|'));
        if (const auto k = known.find(key); k != known.end()) {
            EXPECT_NE(expected, *k) << "no longer a difference: " << key.toStdString();
            expected = *k;
            knownSeen.insert(key);
        }
        const QString ours = family->Ours(inputs).join(QLatin1Char('|'));
        if (ours != expected && ++mismatches <= 20)
            ADD_FAILURE() << "[" << key.toStdString() << "]: Free Pascal [" << expected.toStdString() << "], ours ["
                          << ours.toStdString() << "]";
    }
    for (auto it = families.begin(); it != families.end(); ++it)
        EXPECT_GE(counts.value(it.key()), it->Minimum) << "too few vectors for " << it.key().toStdString();
    EXPECT_EQ(knownSeen.size(), known.size()) << "a known difference no longer occurs in the vectors";
    EXPECT_EQ(mismatches, 0) << "of " << vectors.size() << " vectors";
}
