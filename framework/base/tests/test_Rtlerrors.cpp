/*
 * Checks that an exception keeps its message both as a QString and as UTF-8 bytes, and that
 * default format settings follow Flemish notation.
 */
#include "rtl/Rtlerrors.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

TEST(Rtlerrors, MessageSurvivesAsWhatInUtf8)
{
    try {
        throw EConvertError(QStringLiteral("\"één\" is geen geldig getal"));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("\"één\" is geen geldig getal"));
        EXPECT_STREQ(e.what(), "\"één\" is geen geldig getal");
    }
}

TEST(FormatSettings, DefaultsAreFlemish)
{
    const TFormatSettings s;
    EXPECT_EQ(s.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(s.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(s.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    // Month names count from zero, so index 2 is March; Monday at index 1 means the day names do
    // not start with Monday.
    EXPECT_EQ(s.LongMonthNames[2], QStringLiteral("maart"));
    EXPECT_EQ(s.LongDayNames[1], QStringLiteral("maandag"));
    EXPECT_EQ(DefaultFormatSettings().CurrencyString, QStringLiteral("€"));
}
