#include "OracleVectors.h"

#include "classes/Classes.h"
#include "classes/Componenttext.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

using namespace Componenttext;

namespace {

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString OursToText(const QString& hex)
{
    try {
        return QString::fromUtf8(ObjectBinaryToText(QByteArray::fromHex(hex.toLatin1())));
    } catch (const EReadError&) {
        return QStringLiteral("ERR");
    }
}

QString OursToBinary(const QString& text)
{
    try {
        return Hex(ObjectTextToBinary(text.toUtf8()));
    } catch (const EParserError&) {
        return QStringLiteral("ERR");
    }
}

// Known difference: Free Pascal writes a text of any length on one line;
// the program cuts texts longer than 64 characters into lines joined with
// " +", starting on a new line, as the platform does. This undoes exactly
// that and nothing else (" +" followed by a line break occurs nowhere else,
// since a line break inside a text is written as #10).
QString JoinSplitTexts(QString text)
{
    static const QRegularExpression quotedJoin(QStringLiteral("' \\+\\n *'"));
    static const QRegularExpression otherJoin(QStringLiteral(" \\+\\n *"));
    static const QRegularExpression start(QStringLiteral("(= |\\n +)\\n +(?=['#])"));
    text.replace(quotedJoin, QString());
    text.replace(otherJoin, QString());
    text.replace(start, QStringLiteral("\\1"));
    return text;
}

// Known differences in reading hand-written texts.
const QMap<QString, QString>& TextDifferences()
{
    static const QMap<QString, QString> table{};
    return table;
}

} // namespace

TEST(OracleComponenttext, BinaryToTextAndBack)
{
    const auto vectors = OracleVectors::Load(QStringLiteral("componenttext"));
    int count = 0;
    int mismatches = 0;
    auto report = [&](const QString& what, const QStringList& v, const QString& ours, const QString& expected) {
        if (++mismatches <= 20)
            ADD_FAILURE() << what.toStdString() << "\n  binary: " << v[1].toStdString() << "\n  ours:   "
                          << ours.toStdString() << "\n  FPC:    " << expected.toStdString();
    };
    static const QRegularExpression nonFinite(QStringLiteral("= +(\\+Inf|-Inf|Nan)\n"));
    int nonFiniteCount = 0;
    for (const QStringList& v : vectors) {
        if (v[0] != QLatin1String("b2t"))
            continue;
        ASSERT_EQ(v.size(), 5);
        ++count;
        const QString& fpcText = v[2];
        const QString& fpcBinary = v[3];
        const QString ours = OursToText(v[1]);
        if (ours != fpcText && JoinSplitTexts(ours) != fpcText) {
            report(QStringLiteral("binary to text"), v, ours, fpcText);
            continue;
        }
        if (fpcText == QLatin1String("ERR"))
            continue;
        if (ours.contains(nonFinite)) {
            // Known difference: Free Pascal cannot read back the "+Inf" and
            // "-Inf" it writes, and reads "Nan" as a name; we read all three
            // as the float they stand for, so the text survives the trip
            // through binary as a float.
            ++nonFiniteCount;
            const QString binary = OursToBinary(ours);
            const QString again = OursToText(binary);
            if (binary == QLatin1String("ERR") || again != ours)
                report(QStringLiteral("non-finite float round trip"), v, again, ours);
            continue;
        }
        if (fpcBinary != QLatin1String("ERR")) {
            // Both Free Pascal's text and ours must read back to what Free
            // Pascal makes of its text (with v[4] = 1 only after it was given
            // a blank before child positions, see the oracle).
            const QString fromFpc = OursToBinary(fpcText);
            if (fromFpc != fpcBinary)
                report(QStringLiteral("text to binary (Free Pascal's text)"), v, fromFpc, fpcBinary);
            else if (const QString fromOurs = OursToBinary(ours); fromOurs != fpcBinary)
                report(QStringLiteral("text to binary (our text)"), v, fromOurs, fpcBinary);
        } else if (static const QRegularExpression position(QStringLiteral("\\w\\[-?\\d")); ours.contains(position)) {
            // Known difference: Free Pascal cannot read back the child
            // position of an object without a name; we can, and the text
            // must survive the trip through binary.
            const QString again = OursToText(OursToBinary(ours));
            if (again != ours)
                report(QStringLiteral("text round trip"), v, again, ours);
        } else if (const QString fromOurs = OursToBinary(ours); fromOurs != fpcBinary) {
            report(QStringLiteral("text to binary (our text)"), v, fromOurs, fpcBinary);
        }
    }
    EXPECT_GE(count, 1000);
    EXPECT_GE(nonFiniteCount, 20);
    EXPECT_EQ(mismatches, 0);
}

// Known difference: collection items with an order value ("item[3]"), which
// the platform writes and reads; Free Pascal fails on them in both directions.
// The text must survive the trip through binary.
TEST(OracleComponenttext, ItemOrders)
{
    const auto vectors = OracleVectors::Load(QStringLiteral("componenttext"));
    int count = 0;
    for (const QStringList& v : vectors) {
        if (v[0] != QLatin1String("b2torder"))
            continue;
        ++count;
        const QString ours = OursToText(v[1]);
        if (v[2] != QLatin1String("ERR")) {
            EXPECT_EQ(ours, v[2]); // no items, so no orders
            continue;
        }
        ASSERT_NE(ours, QStringLiteral("ERR")) << v[1].toStdString();
        EXPECT_TRUE(ours.contains(QStringLiteral("item[")));
        EXPECT_EQ(OursToText(OursToBinary(ours)), ours);
    }
    EXPECT_GE(count, 12);
}

// 8-bit texts with bytes $80-$9F keep their bytes as Free Pascal keeps
// them: each byte the character of its number, also back in binary.
TEST(OracleComponenttext, EightBitTextsKeepTheirBytes)
{
    const auto vectors = OracleVectors::Load(QStringLiteral("componenttext"));
    int count = 0;
    for (const QStringList& v : vectors) {
        if (v[0] != QLatin1String("b2t1252"))
            continue;
        ++count;
        EXPECT_EQ(OursToText(v[1]), v[2]) << v[1].toStdString();
        EXPECT_EQ(OursToBinary(v[2]), v[3]) << v[1].toStdString();
    }
    EXPECT_EQ(count, 4);
}

TEST(OracleComponenttext, HandWrittenTexts)
{
    const auto vectors = OracleVectors::Load(QStringLiteral("componenttext"));
    int count = 0;
    int mismatches = 0;
    for (const QStringList& v : vectors) {
        if (v[0] != QLatin1String("t2b"))
            continue;
        ++count;
        const QString ours = OursToBinary(v[1]);
        const QString expected = TextDifferences().value(v[1], v[2]);
        if (ours != expected && ++mismatches <= 20)
            ADD_FAILURE() << "text: " << v[1].toStdString() << "\n  ours: " << ours.toStdString()
                          << "\n  FPC:  " << v[2].toStdString();
    }
    EXPECT_GE(count, 130);
    EXPECT_EQ(mismatches, 0);
}
