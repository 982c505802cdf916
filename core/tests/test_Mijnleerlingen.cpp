// My-pupils lists: entries with role masks, link objects and own groups.

#include "pupils/Mijnleerlingen.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "comn/Idlist.h"
#include "db/Db.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Links: source (enrolment or group), source2 (pupil or institution),
// source3 (career or kind), extra data and id.
void MaakLinks(TDataSet& ds, const QString& prefix, const QString& extra,
               const std::vector<std::vector<int>>& rijen)
{
    // The prefix is joined to the four key fields, but the extra field arrives as a full name
    // because it does not follow one pattern: FA_EXTRADATA in one table, VLF_ROLLEN in the other.
    ds.FieldDefs().Add(prefix + "ID", TFieldType::ftInteger);
    ds.FieldDefs().Add(prefix + "SOURCE_FK", TFieldType::ftInteger);
    ds.FieldDefs().Add(prefix + "SOURCE2_FK", TFieldType::ftInteger);
    ds.FieldDefs().Add(prefix + "SOURCE3_FK", TFieldType::ftInteger);
    ds.FieldDefs().Add(extra, TFieldType::ftInteger);
    ds.CreateDataSet();
    for (const std::vector<int>& rij : rijen) {
        ds.Append();
        // Each row is given in the order id, source, source2, source3, extra. A row with fewer
        // than five numbers throws from at() instead of storing a partial record.
        ds.FieldByName(prefix + "ID")->SetAsInteger(rij.at(0));
        ds.FieldByName(prefix + "SOURCE_FK")->SetAsInteger(rij.at(1));
        ds.FieldByName(prefix + "SOURCE2_FK")->SetAsInteger(rij.at(2));
        ds.FieldByName(prefix + "SOURCE3_FK")->SetAsInteger(rij.at(3));
        ds.FieldByName(extra)->SetAsInteger(rij.at(4));
        ds.Post();
    }
    // Appending leaves the cursor on the last row, and the info list loads from the current record
    // on, so without this rewind it would miss the earlier rows.
    ds.First();
}

QString Fout(const std::function<void()>& call)
{
    // Returns the message of the exception, or a fixed text when nothing was thrown, so a missing
    // error shows up as a plain text mismatch. Exceptions not derived from Exception pass through
    // and fail the test.
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("geen fout");
}

} // namespace

TEST(MijnleerlingenInfo, UnionOfRolesAndRoleQueries)
{
    TMijnleerlingenInfo info;
    EXPECT_EQ(info.AlleRollen(), 0);

    TDataSet ds;
    //              id  IU  LL  LB  rollen
    MaakLinks(ds, "FA_", "FA_EXTRADATA", {{1, 11, 100, 21, 2}, {2, 12, 101, 22, 8}, {3, 13, 102, 23, 6}});
    // Skips the row with id 1, so two entries remain and their union is 8 | 6 = 14. The skipped
    // mask 2 is already contained in 6, so it is the count that proves the skip.
    ds.Next();
    info.LoadFromDataset(&ds);  // from the current record on
    ASSERT_EQ(info.Count(), 2);
    EXPECT_EQ(info.AlleRollen(), 14);
    EXPECT_EQ(info.InfoAsString(1), "LLID: 102 IUID: 13 LBID: 23 Rollen: 6");

    info.Clear();
    EXPECT_EQ(info.AlleRollen(), 0);
    info.AddInfo(100, 1, 1, 2);
    info.AddInfo(101, 1, 1, 8);
    EXPECT_EQ(info.AlleRollen(), 10);
    info.AddInfo(102, 1, 1, 6);
    info.AddInfo(103, 1, 1, 4);
    info.AddInfo(102, 2, 2, 16);

    TIDList lijst;
    // With true an entry needs every bit of the mask: 6 is 4 + 2, which only the first entry of
    // 102 has. With false one shared bit is enough, so 100 (2) and 103 (4) join it. Each call
    // replaces the contents of the list.
    info.GetLeerlingenWithRoles(&lijst, 6, true);
    EXPECT_EQ(lijst.GetAsString(), "102");
    info.GetLeerlingenWithRoles(&lijst, 6, false);
    EXPECT_EQ(lijst.GetAsString(), "100,102,103");
    info.GetLeerlingenWithRoles(&lijst, 16 | 2, false);
    EXPECT_EQ(lijst.GetAsString(), "100,102,102");  // a pupil twice when it is there twice

    // Unsorted: the last of two entries of one pupil answers.
    EXPECT_EQ(info.IndexOfLL(102), 4);
    // The role check looks only at the entry IndexOfLL finds, here the one with mask 16. Bit 4
    // sits in the earlier entry of 102 and is therefore not seen.
    EXPECT_TRUE(info.LeerlingHeeftRollen(102, 16));
    EXPECT_FALSE(info.LeerlingHeeftRollen(102, 4));
    EXPECT_FALSE(info.LeerlingHeeftRollen(999, 131070));
}

TEST(MijnleerlingenInfo, SortedListsAndDuplicates)
{
    TMijnleerlingenInfo info;
    for (int ll : {30, 10, 20, 10})
        info.AddInfo(ll, ll + 1, ll + 2, 2);
    // Sorting reorders the entries already present to 10, 10, 20, 30 and keeps both tens; the
    // duplicate setting acts on later additions.
    info.SetSorted(true);
    EXPECT_EQ(info.LeerlingID(0), 10);
    EXPECT_EQ(info.LeerlingID(3), 30);
    EXPECT_EQ(info.IndexOfLL(10), 0);  // the first of equal entries
    EXPECT_EQ(info.IndexOfLL(15), -1);

    // Ignored duplicates keep one entry and answer its index.
    EXPECT_EQ(info.AddInfo(20, 99, 99, 64), 2);
    EXPECT_EQ(info.Count(), 4);
    // Still 20 + 1 from the first addition: the ignored call did not overwrite the entry with 99.
    EXPECT_EQ(info.InuitID(2), 21);
    // 15 belongs after the two tens, so it takes index 2 and moves 20 and 30 up.
    EXPECT_EQ(info.AddInfo(15, 1, 1, 1), 2);
    EXPECT_EQ(info.LeerlingID(2), 15);

    info.SetDuplicates(dupError);
    EXPECT_EQ(Fout([&] { info.AddInfo(30, 0, 0, 0); }), "String list does not allow duplicates");
    info.SetDuplicates(dupAccept);
    info.AddInfo(30, 5, 5, 0);
    EXPECT_EQ(info.Count(), 6);
    EXPECT_EQ(info.LeerlingID(4), 30);
    EXPECT_EQ(info.LeerlingID(5), 30);

    // Growth by ten.
    TMijnleerlingenInfo groei;
    EXPECT_EQ(groei.Capacity(), 0);
    groei.AddInfo(1, 1, 1, 1);
    EXPECT_EQ(groei.Capacity(), 10);
    for (int i = 2; i <= 11; ++i)
        groei.AddInfo(i, 1, 1, 1);
    EXPECT_EQ(groei.Capacity(), 20);
}

TEST(MijnleerlingenInfo, IndexAndCapacityErrors)
{
    TMijnleerlingenInfo info;
    info.AddInfo(1, 2, 3, 4);
    // With one entry, index 1 is the first invalid one.
    EXPECT_EQ(Fout([&] { info.Rollen(1); }), "List index (1) out of bounds");
    EXPECT_EQ(Fout([&] { info.SetData(-1, nullptr); }), "List index (-1) out of bounds");
    EXPECT_EQ(Fout([&] { info.SetCapacity(-5); }), "List capacity (-5) out of bounds");
    EXPECT_THROW(info.GetLL(3), EMijnLeerlingInfo);

    TMijnVWOLeerlingenInfo vwo;
    EXPECT_THROW(vwo.GetLL(0), EMijnVWOLeerlingInfo);
}

TEST(MijnLeerlingen, ObjectsKeysAndStatus)
{
    TDataSet ds;
    MaakLinks(ds, "FA_", "FA_EXTRADATA", {{1, 11, 300, 21, 2}, {2, 12, 100, 22, 8}, {3, 13, 200, 23, 6}});
    TMijnLeerlingen opID;
    opID.LoadFromDataset(&ds, TMijnLeerlingKey::lkID);
    ASSERT_EQ(opID.Count(), 3);
    EXPECT_EQ(opID.Key(), TMijnLeerlingKey::lkID);
    TMijnLeerling* eerste = opID.FindByKey(2);
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->LLID(), 100);
    EXPECT_EQ(eerste->ExtraData(), 8);
    EXPECT_EQ(eerste->Status(), TMijnLeerlingStatus::lsLoaded);

    {
        TMijnLeerlingen opLL;
        // The clone orders the same objects by pupil id, so index 0 holds 100 and key 2, a link
        // id, no longer matches.
        opLL.CloneWithKey(&opID, TMijnLeerlingKey::lkLLID);
        EXPECT_EQ(opLL.FindByKey(100), eerste);  // shared, not copied
        EXPECT_EQ(opLL.GetLLFromIndex(0)->LLID(), 100);
        EXPECT_EQ(opLL.FindByKey(2), nullptr);
    }
    EXPECT_EQ(opID.FindByKey(2)->LLID(), 100);  // the clone did not free them

    // Unchanged ids and bits already set: nothing happens.
    eerste->UpdateData(12, 22, 8);
    EXPECT_EQ(eerste->Status(), TMijnLeerlingStatus::lsLoaded);
    // New bits are added to the old ones: 8 | 1 = 9.
    eerste->UpdateData(12, 22, 1);
    EXPECT_EQ(eerste->ExtraData(), 9);
    EXPECT_EQ(eerste->Status(), TMijnLeerlingStatus::lsModified);
    // An object that was never loaded stays new after an update instead of becoming modified.
    TMijnLeerling nieuw;
    nieuw.UpdateData(5, 6, 7);
    EXPECT_EQ(nieuw.Status(), TMijnLeerlingStatus::lsNew);

    // Adult-education links on their own field names.
    TDataSet vwo;
    MaakLinks(vwo, "VLF_", "VLF_ROLLEN", {{7, 70, 700, 77, 4}});
    TMijnVWOLeerlingen cursisten;
    cursisten.LoadFromDataset(&vwo, TMijnVWOLeerlingKey::lkIUID);
    ASSERT_NE(cursisten.FindByKey(70), nullptr);
    EXPECT_EQ(cursisten.FindByKey(70)->LLID(), 700);
    vwo.First();
    TMijnVWOLeerlingenInfo info;
    info.LoadFromDataset(&vwo);
    EXPECT_EQ(info.AlleRollen(), 4);
}

TEST(MijnGroepen, FindGroepTellsKindsApart)
{
    TDataSet ds;
    const int klas = static_cast<int>(TMijnGroepType::mgtKlas);
    const int klasgroep = static_cast<int>(TMijnGroepType::mgtKlasGroep);
    //              id  groep ISID kind   extra
    MaakLinks(ds, "FA_", "FA_EXTRADATA", {{1, 50, 2, klas, 0}, {2, 50, 2, klasgroep, 0}, {3, 50, 1, klas, 0}});
    TMijnGroepen groepen;
    // All three links carry group 50, so the group id alone cannot identify a link; the kind in
    // source3 decides.
    groepen.LoadFromDataset(&ds);
    ASSERT_EQ(groepen.Count(), 3);
    EXPECT_EQ(groepen.FindGroep(50, TMijnGroepType::mgtKlasGroep)->ID(), 2);
    EXPECT_EQ(groepen.FindGroep(50, TMijnGroepType::mgtKlas)->ID(), 3);  // the last one
    EXPECT_EQ(groepen.FindGroep(50, TMijnGroepType::mgtLeseenheid), nullptr);
    EXPECT_EQ(groepen.GetG(0)->Status(), TMijnLeerlingStatus::lsLoaded);
    EXPECT_EQ(groepen.GetG(0)->ISID(), 2);
}
