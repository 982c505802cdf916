/*
 * Checks the process-wide table of attitude texts: four steps with the values 10 to 40, read by
 * index or by value and rewritten by index. The fixture copies the texts before each test and
 * writes them back afterwards, so a test may overwrite entries freely.
 */
#include "reportfunctions/Schoolcore.Rapportutils.h"

#include "rtl/Rtlerrors.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The table is shared by the process: every test leaves the texts it found.
class RapportUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < TRapportUtils::AttitudeQuoteringItemCount(); ++i) {
            int value = 0;
            saved << TRapportUtils::GetAttitudeQuoteringItem(i, value);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < saved.size(); ++i)
            TRapportUtils::SetAttitudeQuotering(i, saved.at(i));
    }

    // Position i holds the text of index i; TearDown and the index test rely on that order.
    QStringList saved;
};

} // namespace

TEST_F(RapportUtilsTest, FourStepsWithTheirStartingTexts)
{
    ASSERT_EQ(TRapportUtils::AttitudeQuoteringItemCount(), 4);
    const struct
    {
        int value;
        const char* text;
    } items[] = {{10, "Onvoldoende"}, {20, "Matig"}, {30, "Goed"}, {40, "Zeer goed"}};
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(i, value), QLatin1String(items[i].text)) << i;
        EXPECT_EQ(value, items[i].value) << i;
        EXPECT_EQ(TRapportUtils::AttitudeQuotering(items[i].value), QLatin1String(items[i].text));
    }
    // Only the four values have a text.
    for (int value : {25, 0, -10, 11, 50, 100})
        EXPECT_EQ(TRapportUtils::AttitudeQuotering(value), QString()) << value;
}

TEST_F(RapportUtilsTest, ReplacingATextReturnsTheOldOneAndKeepsTheValue)
{
    EXPECT_EQ(TRapportUtils::SetAttitudeQuotering(2, QStringLiteral("Goed gedaan")), QStringLiteral("Goed"));
    EXPECT_EQ(TRapportUtils::AttitudeQuotering(30), QStringLiteral("Goed gedaan"));
    int value = 0;
    EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(2, value), QStringLiteral("Goed gedaan"));
    EXPECT_EQ(value, 30);
    // The others are untouched, and a second replacement returns the first.
    EXPECT_EQ(TRapportUtils::AttitudeQuotering(40), QStringLiteral("Zeer goed"));
    // "Prima" is still in the table when the test ends; TearDown puts "Goed" back.
    EXPECT_EQ(TRapportUtils::SetAttitudeQuotering(2, QStringLiteral("Prima")), QStringLiteral("Goed gedaan"));
}

TEST_F(RapportUtilsTest, AnIndexOutsideTheTableRaisesAndChangesNothing)
{
    for (int index : {4, -1, 40}) {
        const QString expected = QStringLiteral("Ongeldige attitude quotering index: %1").arg(index);
        // 77 is not a value of the table, so a getter that wrote its out parameter before checking
        // the index would show up below.
        int value = 77;
        try {
            TRapportUtils::GetAttitudeQuoteringItem(index, value);
            // ADD_FAILURE records the failure and goes on, so the remaining indexes are still
            // tried.
            ADD_FAILURE() << "get " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), expected);
        }
        EXPECT_EQ(value, 77);
        try {
            TRapportUtils::SetAttitudeQuotering(index, QStringLiteral("Fout"));
            ADD_FAILURE() << "set " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    // saved was read before the bad calls, so a "Fout" written to a wrong slot would differ here.
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(i, value), saved.at(i));
    }
}
