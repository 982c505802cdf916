/*
 * Checks that the list of institutions hands out its items by index in the order they were added,
 * and looks them up by id.
 */
#include "Zerozuinstellingen.h"

#include <gtest/gtest.h>

TEST(TZerozuInstellingen, KeepsTheInstitutionsInOrder)
{
    TZerozuInstellingen lijst;
    // A lookup that matches nothing gives null, so callers have to test the result before using
    // it.
    EXPECT_EQ(lijst.FindInstelling(1), nullptr);

    TZerozuInstelling* eerste = lijst.CreateItem(1, QStringLiteral("012345"));
    TZerozuInstelling* tweede = lijst.CreateItem(2, QStringLiteral("023456"), QStringLiteral("BS01"), QStringLiteral("bsgebruiker"));
    ASSERT_EQ(lijst.Count(), 2);
    EXPECT_EQ(lijst.GetInstelling(0), eerste);
    EXPECT_EQ(lijst.GetInstelling(1), tweede);
    EXPECT_EQ(eerste->ISID(), 1);
    EXPECT_EQ(eerste->InstellingsNR(), QStringLiteral("012345"));
    // Arguments left out of CreateItem read back as empty text.
    EXPECT_EQ(eerste->Code(), QString());
    EXPECT_EQ(eerste->Naamgebruiker(), QString());
    EXPECT_EQ(tweede->Code(), QStringLiteral("BS01"));
    EXPECT_EQ(tweede->Naamgebruiker(), QStringLiteral("bsgebruiker"));

    // With two items of one id, the one added last is found.
    TZerozuInstelling* later = lijst.CreateItem(1, QStringLiteral("099999"));
    EXPECT_EQ(lijst.FindInstelling(1), later);
    EXPECT_EQ(lijst.FindInstelling(2), tweede);
    EXPECT_EQ(lijst.FindInstelling(3), nullptr);
}
