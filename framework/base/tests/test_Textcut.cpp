// Cutting texts to a field: never inside a surrogate pair or between a letter
// and its combining accents, counted in characters (code points).

#include "rtl/Textcut.h"

#include <gtest/gtest.h>

namespace {

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units
const QString ECombined = QStringLiteral("e") + QChar(0x0301); // e + combining acute
const QString Flag = QString::fromUtf8("\xF0\x9F\x87\xA7\xF0\x9F\x87\xAA"); // two regional indicators

struct TCutCase
{
    const char* Name;
    QString Text;
    qsizetype Max;
    QString Expected;
};

TEST(Textcut, CutsBetweenWholeCharacters)
{
    const TCutCase cases[] = {
        {"fits", QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"plain", QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {"nothing", QStringLiteral("abc"), 0, QString()},
        {"negative", QStringLiteral("abc"), -1, QString()},
        {"pair counts once", QStringLiteral("ab") + Emoji + QStringLiteral("cd"), 3, QStringLiteral("ab") + Emoji},
        {"pair at the cut stays whole", QStringLiteral("ab") + Emoji, 3, QStringLiteral("ab") + Emoji},
        {"pair beyond the cut", QStringLiteral("abc") + Emoji, 3, QStringLiteral("abc")},
        {"accent stays with its letter", QStringLiteral("caf") + ECombined + QStringLiteral("s"), 4, QStringLiteral("caf")},
        {"accent fits", QStringLiteral("caf") + ECombined + QStringLiteral("s"), 5, QStringLiteral("caf") + ECombined},
        {"flag is one sequence", QStringLiteral("a") + Flag, 2, QStringLiteral("a")},
        {"first sequence too long", ECombined, 1, QString()},
        {"lone surrogate counts once", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("bc"), 2,
         QStringLiteral("a") + QChar(0xD800)},
        {"CR LF not split", QStringLiteral("ab\r\ncd"), 3, QStringLiteral("ab")},
    };
    for (const TCutCase& c : cases) {
        EXPECT_EQ(Textcut::Cut(c.Text, c.Max), c.Expected) << c.Name;
        EXPECT_EQ(Textcut::Cut(c.Text, c.Max) + Textcut::Rest(c.Text, c.Max), c.Text) << c.Name;
        EXPECT_LE(Textcut::Length(Textcut::Cut(c.Text, c.Max)), std::max<qsizetype>(c.Max, 0)) << c.Name;
    }
}

// Whatever the limit, a text of characters outside the basic plane is never
// cut in a pair.
TEST(Textcut, NoCutPositionSplitsAPair)
{
    const QString text = QStringLiteral("a") + Emoji + Emoji + QStringLiteral("b") + Emoji;
    EXPECT_EQ(Textcut::Length(text), 5);
    for (qsizetype max = 0; max <= 6; ++max) {
        const QString cut = Textcut::Cut(text, max);
        EXPECT_FALSE(!cut.isEmpty() && cut.back().isHighSurrogate()) << max;
        EXPECT_EQ(Textcut::Length(cut), std::min<qsizetype>(max, 5)) << max;
    }
}

} // namespace
