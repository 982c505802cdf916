// Flag captions and the shared constant lists.

#include "types/Admflags.h"
#include "types/Globalconst.h"

#include "rtl/Format.h"

#include <gtest/gtest.h>

using namespace Admflags;

TEST(Admflags, CaptionListsBelongToTheirFlagNumbers)
{
    // A position in these lists stands for a flag number, so a caption added or dropped in the
    // middle would shift the ones after it. The sizes are therefore checked together with captions
    // near both ends.
    EXPECT_EQ(LeerlingFlags().size(), 31);
    EXPECT_EQ(LeerlingFlags2().size(), 6);
    EXPECT_EQ(LoopbaanFlags().size(), 15);
    EXPECT_EQ(InUitFlags().size(), 16);
    // Position k is flag k + 1.
    EXPECT_EQ(LeerlingFlags().at(0), QStringLiteral("Vrije vlag 1"));
    EXPECT_EQ(LeerlingFlags().at(9), QStringLiteral("Vrije vlag 10"));
    EXPECT_EQ(LeerlingFlags().at(10), QStringLiteral("OSP carpooling"));
    EXPECT_EQ(LeerlingFlags().at(18), QStringLiteral("SMS ontvanger leerling"));
    EXPECT_EQ(LeerlingFlags().at(30), QStringLiteral("OSP trajectbegeleiding contacteren"));
    EXPECT_EQ(LeerlingFlags2().at(5), QStringLiteral("Verlengde minderjarigheid"));
    EXPECT_EQ(LoopbaanFlags().at(13), QStringLiteral("Interne niet-Discimusschool"));
    EXPECT_EQ(InUitFlags().at(10), QStringLiteral("Medisch attest OK"));
    EXPECT_EQ(InUitFlags().at(15), QStringLiteral("Melden bij Discimus"));
    // The comparison covers the order as well as the values. The bits do not rise steadily, since
    // 9 and 10 come after 28 to 30, so sorting the array would fail here.
    EXPECT_EQ(WachtlijstCategorieBit(), (std::array<int, 10>{11, 12, 13, 14, 15, 28, 29, 30, 9, 10}));
}

TEST(Admflags, ParentCaptionsRenameOnlyTheParentsReceiverFlags)
{
    // This has to be a copy. SetLLFlagCaptions changes the shared list itself, so a reference
    // taken here would show the new captions too and the comparison below would prove nothing.
    const QStringList before = LeerlingFlags();
    // The first name goes to positions 20 and 25 and the second to 19 and 24, so the arguments run
    // against the order of the flags.
    SetLLFlagCaptions(QStringLiteral("Ouder 2"), QStringLiteral("Ouder 1"));
    const QStringList after = LeerlingFlags();
    LeerlingFlags() = before; // process-wide: leave it as other tests expect it

    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.at(20), QStringLiteral("Ouder 2 SMS ontvanger"));   // flag 21
    EXPECT_EQ(after.at(25), QStringLiteral("Ouder 2 Email ontvanger")); // flag 26
    EXPECT_EQ(after.at(19), QStringLiteral("Ouder 1 SMS ontvanger"));   // flag 20
    EXPECT_EQ(after.at(24), QStringLiteral("Ouder 1 Email ontvanger")); // flag 25
    for (int i = 0; i < before.size(); ++i) {
        if (i != 19 && i != 20 && i != 24 && i != 25) {
            EXPECT_EQ(after.at(i), before.at(i)) << "position " << i;
        }
    }
    // A caption that holds a format character is taken as text.
    SetLLFlagCaptions(QStringLiteral("Moeder %d"), QStringLiteral("Vader"));
    EXPECT_EQ(LeerlingFlags().at(20), QStringLiteral("Moeder %d SMS ontvanger"));
    // Restored a second time, because the call just above changed the shared list again after the
    // first restore.
    LeerlingFlags() = before;
}

TEST(Globalconst, CodeListsAndMessage)
{
    using namespace Globalconst;
    EXPECT_EQ(std::size(cMandaatHoofdStructuuren), 8u);
    EXPECT_EQ(cMandaatHoofdStructuuren[7], QLatin1StringView("317"));
    EXPECT_EQ(std::size(cMandaatOOMCodes), 6u);
    // The empty ninth name counts in the size, which makes position 8 a valid index.
    EXPECT_EQ(std::size(StdPuntenModelFontNames), 9u);
    EXPECT_TRUE(StdPuntenModelFontNames[8].isEmpty());
    EXPECT_EQ(Sysutils::Format(SErrInvalidAttitudeQuoteringIndex, {7}),
              QStringLiteral("Ongeldige attitude quotering index: 7"));
    const TDiscimusJobDesc job{QStringLiteral("Inschrijvingen"), 12};
    EXPECT_EQ(job.Nummer, 12);
}
