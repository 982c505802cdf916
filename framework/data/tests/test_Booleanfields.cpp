// Boolean views on a mask field and on a "+"/"-" field: reading follows the
// source row by row, writing while editing changes only the one bit (or the
// one character) of the source, and nothing is written outside an edit.

#include "db/Booleanfields.h"
#include "db/Db.h"

#include <gtest/gtest.h>

namespace {

using FT = TFieldType;

TDataPacket Packet()
{
    TDataPacket p;
    p.Fields = {
        {QStringLiteral("ID"), FT::ftInteger, 0, true, false, true},
        {QStringLiteral("MASK"), FT::ftInteger, 0, false, false, false},
        {QStringLiteral("ACTIEF"), FT::ftString, 1, false, false, false},
    };
    p.Rows = {
        {1, 2 | 8, QStringLiteral("+")},
        {2, 0, QStringLiteral("-")},
        {3, QVariant(), QVariant()},
        {4, 1 << 16, QStringLiteral("x")},
    };
    return p;
}

TEST(BooleanFields, ReadTheirBitOrCheckOfEveryRow)
{
    TDataSet ds;
    TField* bit1 = TBitBooleanField::Create(ds, QStringLiteral("B1"), QStringLiteral("MASK"), 1);
    TField* bit3 = TBitBooleanField::Create(ds, QStringLiteral("B3"), QStringLiteral("MASK"), 3);
    TField* bit16 = TBitBooleanField::Create(ds, QStringLiteral("B16"), QStringLiteral("MASK"), 16);
    TField* actief = TCheckBooleanField::Create(ds, QStringLiteral("ACT"), QStringLiteral("ACTIEF"));
    ds.LoadFromPacket(Packet());
    struct TRij
    {
        bool B1, B3, B16, Actief;
    };
    const TRij verwacht[] = {{true, true, false, true}, {false, false, false, false},
                             {false, false, false, false}, {false, false, true, false}};
    for (const TRij& rij : verwacht) {
        SCOPED_TRACE(ds.RecNo());
        EXPECT_EQ(bit1->AsBoolean(), rij.B1);
        EXPECT_EQ(bit3->AsBoolean(), rij.B3);
        EXPECT_EQ(bit16->AsBoolean(), rij.B16);
        EXPECT_EQ(actief->AsBoolean(), rij.Actief);
        ds.Next();
    }
}

TEST(BooleanFields, SettingWritesOnlyItsOwnPartOfTheSource)
{
    TDataSet ds;
    TField* bit1 = TBitBooleanField::Create(ds, QStringLiteral("B1"), QStringLiteral("MASK"), 1);
    TField* bit4 = TBitBooleanField::Create(ds, QStringLiteral("B4"), QStringLiteral("MASK"), 4);
    TField* actief = TCheckBooleanField::Create(ds, QStringLiteral("ACT"), QStringLiteral("ACTIEF"));
    ds.LoadFromPacket(Packet());
    ds.Edit();
    bit1->SetAsBoolean(false);
    bit4->SetAsBoolean(true);
    actief->SetAsBoolean(false);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MASK"))->AsInteger(), 8 | 16);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ACTIEF"))->AsString(), QStringLiteral("-"));
    EXPECT_FALSE(bit1->AsBoolean());
    EXPECT_TRUE(bit4->AsBoolean());

    // An empty mask and an empty check become a value when set.
    ds.SetRecNo(3);
    ds.Edit();
    bit4->SetAsBoolean(true);
    actief->SetAsBoolean(true);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MASK"))->AsInteger(), 16);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ACTIEF"))->AsString(), QStringLiteral("+"));

    // Changing the source shows at once in the view.
    ds.Edit();
    ds.FieldByName(QStringLiteral("MASK"))->SetAsInteger(2);
    EXPECT_TRUE(bit1->AsBoolean());
    EXPECT_FALSE(bit4->AsBoolean());
    ds.Cancel();
    EXPECT_TRUE(bit4->AsBoolean());

    // Outside an edit the view cannot be set, as any other field.
    EXPECT_ANY_THROW(bit1->SetAsBoolean(true));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MASK"))->AsInteger(), 16);
}

TEST(BooleanFields, BitArithmetic)
{
    EXPECT_TRUE(TBitBooleanField::Bit(1LL << 40, 40));
    EXPECT_EQ(TBitBooleanField::WithBit(0b1010, 1, false), 0b1000);
    EXPECT_EQ(TBitBooleanField::WithBit(0b1010, 0, true), 0b1011);
    EXPECT_EQ(TBitBooleanField::WithBit(0b1010, 3, true), 0b1010);
}

} // namespace
