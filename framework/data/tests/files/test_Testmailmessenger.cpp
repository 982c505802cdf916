// The address test of the mail screens: which addresses it refuses, that it
// counts only the addresses given, and that it sends nothing.

#include "messaging/Testmailmessenger.h"

#include <gtest/gtest.h>

namespace {

TEST(TestmailmessengerTest, JudgesEachAddressByTheEmailCheck)
{
    struct Geval
    {
        const char* Adres;
        TMessageStatus Status;
    };
    const Geval gevallen[] = {
        {"an.peeters@telenet.be", msSent},
        {"  an.peeters@telenet.be  ", msSent}, // as the messenger sends it: trimmed
        {"an@telenet.be;jan@skynet.be", msSent},
        {"an.peeters@telenet", msSkipped},
        {"an peeters@telenet.be", msSkipped},
        {"an@telenet.be;jan@", msSkipped},
        {"geen-adres", msSkipped},
        {"", msSkipped},
    };
    TTestMailMessenger test;
    for (const Geval& g : gevallen) {
        TListedRecipients lijst;
        lijst.AddRecipient(QString::fromUtf8(g.Adres), QString(), QString(), true);
        test.SendToAll(lijst, {});
        EXPECT_EQ(lijst.GetRecipient(0)->GetStatus(), g.Status) << g.Adres;
        EXPECT_EQ(lijst.GetRecipient(0)->GetStatusText().isEmpty(), g.Status == msSent) << g.Adres;
    }
    EXPECT_EQ(int(msSkipped), 3);
}

TEST(TestmailmessengerTest, CountsTheRefusedAddressesOfARowLeavingEmptyOnesOut)
{
    TTestMailMessenger test;
    TListedRecipients lijst;
    EXPECT_EQ(test.CountRejected(lijst, {QString(), QString(), QString()}), 0);
    EXPECT_EQ(lijst.Count(), 0);
    EXPECT_EQ(test.CountRejected(lijst, {QStringLiteral("vader@telenet.be"), QString(), QStringLiteral("voogd@")}), 1);
    EXPECT_EQ(lijst.Count(), 2);
    // The list is cleared for every row.
    EXPECT_EQ(test.CountRejected(lijst, {QStringLiteral("x"), QStringLiteral("y@"), QStringLiteral("z@z")}), 3);
    EXPECT_EQ(lijst.Count(), 3);
    EXPECT_EQ(test.CountRejected(lijst, {QStringLiteral("moeder@skynet.be")}), 0);
    EXPECT_FALSE(test.Sending());
}

} // namespace
