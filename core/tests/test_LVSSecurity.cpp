// Pupil-tracking roles and the access decisions built on them.

#include "pupils/Mijnleerlingen.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "Testserver.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Writes one role per pair: the first number is its edit level, the second its read level. Ids
// count from 1, and the role with id n is bit n of a role mask, so the three roles of TOpzet are
// 2, 4 and 8. The prefix p lets the same columns serve the LVR_ and the VLR_ names.
void MaakRollen(TDataSet& ds, const QString& p, const std::vector<std::pair<int, int>>& niveaus)
{
    ds.FieldDefs().Add(p + "ID", TFieldType::ftInteger);
    ds.FieldDefs().Add(p + "CODE", TFieldType::ftString, 10);
    ds.FieldDefs().Add(p + "OMSCHRIJVING", TFieldType::ftString, 40);
    ds.FieldDefs().Add(p + "USERNIVEAU", TFieldType::ftInteger);
    ds.FieldDefs().Add(p + "READONLY", TFieldType::ftInteger);
    ds.CreateDataSet();
    int id = 1;
    for (const auto& [niveau, lezen] : niveaus) {
        ds.Append();
        ds.FieldByName(p + "ID")->SetAsInteger(id);
        ds.FieldByName(p + "CODE")->SetAsString(QStringLiteral("R%1").arg(id));
        ds.FieldByName(p + "OMSCHRIJVING")->SetAsString(QStringLiteral("Rol %1").arg(id));
        ds.FieldByName(p + "USERNIVEAU")->SetAsInteger(niveau);
        ds.FieldByName(p + "READONLY")->SetAsInteger(lezen);
        ds.Post();
        ++id;
    }
    ds.First();
}

// Pairs a type id with the mask of roles that may use it, so 6 means the roles with ids 1 and 2.
// Unlike MaakRollen it leaves the cursor on the last row; a test that judges another row must move
// it first.
void MaakTypes(TDataSet& ds, const QString& p, const std::vector<std::pair<int, int>>& types)
{
    ds.FieldDefs().Add(p + "ID", TFieldType::ftInteger);
    ds.FieldDefs().Add(p + "ROLLEN", TFieldType::ftInteger);
    ds.CreateDataSet();
    for (const auto& [id, rollen] : types) {
        ds.Append();
        ds.FieldByName(p + "ID")->SetAsInteger(id);
        ds.FieldByName(p + "ROLLEN")->SetAsInteger(rollen);
        ds.Post();
    }
}

// One guidance record, one intervention record and the pupil, in one row.
struct TRecord
{
    TDataSet ds;
    // The single row starts with all fields null, which is how a test gets a record without a
    // subtype or a level.
    TRecord()
    {
        for (const char* veld : {"LL_ID", "BG_TYPE_FK", "BG_SUBTYPE_FK", "BG_NIVEAU", "BG_READONLY", "LI_TYPE_FK",
                                 "LI_NIVEAU", "LI_READONLY"})
            ds.FieldDefs().Add(QLatin1String(veld), TFieldType::ftInteger);
        ds.CreateDataSet();
        ds.Append();
        ds.Post();
    }
    void Zet(const char* veld, const QVariant& waarde)
    {
        ds.Edit();
        ds.FieldByName(QLatin1String(veld))->SetValue(waarde);
        ds.Post();
    }
};

// Roles: 0 edit 2 read 5, 1 edit 4 read 1, 2 edit 1 read 3.
// Guidance types 10 (role 0), 11 (role 1), 12 (role 2), 13 (roles 0 and 1);
// subtypes 20 (role 0), 21 (role 2); intervention type 30 (role 1).
// Pupil 100 has roles 0 and 1, pupil 101 role 2.
struct TOpzet
{
    // Security is given the addresses of these objects, so they are declared before it and outlive
    // it: members are destroyed in reverse order.
    TDataSet RollenDS, BGTypes, BGSubTypes, LITypes;
    TLVSRollen Rollen;
    TMijnleerlingenInfo Mijn;
    TLVSSecurity Security;
    TRecord Record;

    TOpzet()
    {
        MaakRollen(RollenDS, QStringLiteral("LVR_"), {{2, 5}, {4, 1}, {1, 3}});
        Rollen.LoadFromDataset(&RollenDS);
        MaakTypes(BGTypes, QStringLiteral("LVT_"), {{10, 2}, {11, 4}, {12, 8}, {13, 6}});
        MaakTypes(BGSubTypes, QStringLiteral("LVT_"), {{20, 2}, {21, 8}});
        MaakTypes(LITypes, QStringLiteral("LVT_"), {{30, 4}});
        Mijn.AddInfo(100, 1, 1, 6);
        Mijn.AddInfo(101, 2, 2, 8);
        Security.SetLVSRollen(&Rollen);
        Security.SetMijnLeerlingenInfo(&Mijn);
        Security.SetBGTypeDataset(&BGTypes);
        Security.SetBGSubTypeDataset(&BGSubTypes);
        Security.SetLITypeDataset(&LITypes);
        Security.Initialize();
    }
    // Puts the pupil id in the record, lets Security turn it into a role filter and returns that
    // mask. The three reloads are needed because a new filter does not refresh the read lists by
    // itself; without them the read decisions would still follow the previous filter.
    int VoorLeerling(int llid)
    {
        Record.Zet("LL_ID", llid);
        const int filter = Security.SetRolFromDataset(&Record.ds);
        Security.ReloadReadBGTypes();
        Security.ReloadReadBGSubTypes();
        Security.ReloadReadLITypes();
        return filter;
    }
};

// Clears the default connection on leaving the test, also when a failed ASSERT returns early.
// Declare it after the server, so that it is destroyed first and the default does not outlive the
// server's connections.
struct TDefaultTerug
{
    ~TDefaultTerug() { Connection::SetDefault(nullptr); }
};

} // namespace

TEST(LVSRollen, LevelsOfAMask)
{
    TOpzet o;
    ASSERT_EQ(o.Rollen.Count(), 3);
    EXPECT_EQ(o.Rollen.GetRI(1), o.Rollen.GetR(0));
    EXPECT_EQ(o.Rollen.GetR(2)->Code(), "R3");
    // Mask 6 holds roles 0 and 1. The highest edit level is 4, from role 1, but the highest read
    // level is 5, from role 0: the two maxima are taken separately.
    EXPECT_EQ(o.Rollen.GetMaxSecurity(6), 4);
    EXPECT_EQ(o.Rollen.GetMaxReadSecurity(6), 5);
    EXPECT_EQ(o.Rollen.GetMaxSecurity(0), 0);
    EXPECT_EQ(o.Rollen.GetMaxSecurity(1), 0);  // bit 0 is no role
    // Bits of roles that are not loaded count for nothing.
    EXPECT_EQ(o.Rollen.GetMaxSecurity(8 | 64 | 65536), 1);
    EXPECT_EQ(o.Rollen.GetMaxReadSecurity(TLVSSecurity::AlleRollenMasker), 5);
}

TEST(LVSSecurity, DecisionsForAPupilInTheList)
{
    TOpzet o;
    EXPECT_EQ(o.VoorLeerling(100), 6);
    EXPECT_EQ(o.Security.UserLevel(), 4);
    EXPECT_EQ(o.Security.UserReadLevel(), 5);
    // A type is listed when its mask shares a bit with filter 6: 2, 4 and 6 do, the 8 of type 12
    // does not. Its level comes from the shared roles, so type 10 gets 2 and type 13 the higher of
    // 2 and 4.
    EXPECT_EQ(o.Security.BGTypeIDS()->GetAsString(), "10,11,13");
    EXPECT_EQ(TLVSSecurity::LevelAt(o.Security.BGTypeIDS(), 0), 2);
    EXPECT_EQ(TLVSSecurity::LevelAt(o.Security.BGTypeIDS(), 2), 4);

    // The level asked for may equal the type's level but not exceed it; -1 means no subtype. With
    // a subtype both must allow it: type 13 gives 4 and subtype 20 gives 2, so 2 passes and 3
    // fails. Type 12 is not listed, so even level 0 fails.
    EXPECT_TRUE(o.Security.AcceptBG(2, 10, -1));
    EXPECT_FALSE(o.Security.AcceptBG(3, 10, -1));
    EXPECT_TRUE(o.Security.AcceptBG(3, 13, -1));
    EXPECT_TRUE(o.Security.AcceptBG(2, 13, 20));
    EXPECT_FALSE(o.Security.AcceptBG(3, 13, 20));  // the subtype's level is too low
    EXPECT_FALSE(o.Security.AcceptBG(0, 12, -1));
    // Reading is weighed with the read levels: type 13 reaches 5 through role 0, while type 30 has
    // just role 1, which edits up to 4 but reads up to 1.
    EXPECT_TRUE(o.Security.AcceptReadBG(5, 13, -1));
    EXPECT_TRUE(o.Security.AcceptLI(4, 30));
    EXPECT_FALSE(o.Security.AcceptLI(5, 30));
    EXPECT_FALSE(o.Security.AcceptReadLI(2, 30));

    // A record without subtype is judged on its type alone; an unknown
    // subtype refuses it even though the type is allowed.
    o.Record.Zet("BG_TYPE_FK", 10);
    o.Record.Zet("BG_NIVEAU", 1);
    o.Record.Zet("BG_READONLY", 5);
    EXPECT_TRUE(o.Security.AcceptBGRecord(&o.Record.ds));
    EXPECT_TRUE(o.Security.AcceptReadBGRecord(&o.Record.ds));
    o.Record.Zet("BG_SUBTYPE_FK", 21);
    EXPECT_FALSE(o.Security.AcceptBGRecord(&o.Record.ds));
    EXPECT_FALSE(o.Security.AcceptReadBGRecord(&o.Record.ds));
    o.Record.Zet("LI_TYPE_FK", 30);
    EXPECT_TRUE(o.Security.AcceptLIRecord(&o.Record.ds));  // null level reads 0

    // Pick lists: the types sharing a role with the filter.
    o.BGTypes.First();
    EXPECT_TRUE(o.Security.AcceptBGTypeRecord(&o.BGTypes));
    o.BGTypes.Locate(QStringLiteral("LVT_ID"), 12);
    EXPECT_FALSE(o.Security.AcceptBGTypeRecord(&o.BGTypes));
    EXPECT_FALSE(o.Security.AcceptReadLITypeRecord(&o.BGTypes));
}

// With levels off the roles alone decide: level 99 passes for a type that shares a role, yet
// subtype 21, with mask 8, is refused even at level 0.
TEST(LVSSecurity, WithoutLevels)
{
    TOpzet o;
    o.Security.SetUseNiveau(false);
    o.VoorLeerling(100);
    EXPECT_EQ(o.Security.UserLevel(), 0);
    EXPECT_EQ(o.Security.UserReadLevel(), 0);
    EXPECT_TRUE(o.Security.AcceptBG(99, 10, -1));
    EXPECT_TRUE(o.Security.AcceptBG(99, 13, 20));
    EXPECT_FALSE(o.Security.AcceptBG(0, 13, 21));
    EXPECT_TRUE(o.Security.AcceptLI(99, 30));
    EXPECT_EQ(TLVSSecurity::LevelAt(o.Security.BGTypeIDS(), 0), 0);
}

// A new filter rebuilds the edit list at once but leaves the read list as it was. After going from
// 2 to 8, type 10 stays readable until the reload, so code that changes the filter needs both
// steps.
TEST(LVSSecurity, ReadListsWaitForAReload)
{
    TOpzet o;
    o.Security.SetRolFilter(2);
    o.Security.ReloadReadBGTypes();
    EXPECT_EQ(o.Security.BGTypeReadIDS()->GetAsString(), "10,13");
    o.Security.SetRolFilter(8);
    EXPECT_EQ(o.Security.BGTypeIDS()->GetAsString(), "12");
    EXPECT_EQ(o.Security.BGTypeReadIDS()->GetAsString(), "10,13");
    EXPECT_TRUE(o.Security.AcceptReadBG(0, 10, -1));
    o.Security.ReloadReadBGTypes();
    EXPECT_FALSE(o.Security.AcceptReadBG(0, 10, -1));
    EXPECT_TRUE(o.Security.AcceptReadBG(0, 12, -1));
}

// Rights are never widened by a missing role: a pupil outside the user's
// list, or no filter at all, gives nothing, except to an administrator.
TEST(LVSSecurity, FailsClosedOutsideTheList)
{
    Testsupport::EnsureApplication();
    TTestServer server;
    TDefaultTerug terug;
    server.CreateUser(QStringLiteral("leerkracht"));
    Connection::SetDefault(server.Login(QStringLiteral("leerkracht")));
    ASSERT_FALSE(Connection::Default()->IsAdministrator());

    TOpzet o;
    // Before any filter: no lists, no record, no type record.
    EXPECT_EQ(o.Security.RolFilter(), 0);
    EXPECT_FALSE(o.Security.AcceptBG(0, 10, -1));
    o.BGTypes.First();
    EXPECT_FALSE(o.Security.AcceptBGTypeRecord(&o.BGTypes));
    EXPECT_FALSE(o.Security.AcceptLITypeRecord(&o.LITypes));

    EXPECT_EQ(o.VoorLeerling(999), 0);
    EXPECT_EQ(o.Security.UserLevel(), 0);
    EXPECT_EQ(o.Security.UserReadLevel(), 0);
    // Level 0 would pass with a matching role, so the refusals below come from the missing role
    // and not from the level.
    o.Record.Zet("BG_TYPE_FK", 10);
    o.Record.Zet("BG_NIVEAU", 0);
    o.Record.Zet("LI_TYPE_FK", 30);
    EXPECT_FALSE(o.Security.AcceptBGRecord(&o.Record.ds));
    EXPECT_FALSE(o.Security.AcceptReadBGRecord(&o.Record.ds));
    EXPECT_FALSE(o.Security.AcceptLIRecord(&o.Record.ds));
    EXPECT_FALSE(o.Security.AcceptBGTypeRecord(&o.BGTypes));

    // An explicit mask of all roles still means all roles.
    o.Mijn.AddInfo(102, 3, 3, TLVSSecurity::AlleRollenMasker);
    EXPECT_EQ(o.VoorLeerling(102), TLVSSecurity::AlleRollenMasker);
    EXPECT_TRUE(o.Security.AcceptBGTypeRecord(&o.BGTypes));
    EXPECT_TRUE(o.Security.AcceptBGRecord(&o.Record.ds));

    // An empty list of own pupils has no roles at all.
    TMijnleerlingenInfo leeg;
    EXPECT_EQ(leeg.AlleRollen(), 0);
}

TEST(LVSSecurity, AdministratorKeepsAllRolesOutsideTheList)
{
    Testsupport::EnsureApplication();
    TTestServer server;
    server.MakeDefault();
    ASSERT_TRUE(Connection::Default()->IsAdministrator());

    TOpzet o;
    // For an administrator an unknown pupil gives the full mask instead of 0, so the levels are
    // the highest over the three roles: 4 to edit and 5 to read.
    EXPECT_EQ(o.VoorLeerling(999), TLVSSecurity::AlleRollenMasker);
    EXPECT_EQ(o.Security.UserLevel(), 4);
    EXPECT_EQ(o.Security.UserReadLevel(), 5);
    o.BGTypes.First();
    EXPECT_TRUE(o.Security.AcceptBGTypeRecord(&o.BGTypes));
    EXPECT_TRUE(o.Security.AcceptBG(1, 12, 21));
    // A pupil in the list keeps the list's roles, administrator or not.
    EXPECT_EQ(o.VoorLeerling(101), 8);
    EXPECT_FALSE(o.Security.AcceptBG(0, 10, -1));
}

// The same rules under the VLR_ and VLT_ names. Role id 2 is bit 4, so pupil 500 gets edit level 7
// and type 40, while type 41, with mask 2, is left out. Just the guidance types are connected
// here, and Initialize is not called.
TEST(VWOSecurity, AdultEducationNames)
{
    TDataSet rollenDS, types;
    MaakRollen(rollenDS, QStringLiteral("VLR_"), {{3, 2}, {7, 1}});
    MaakTypes(types, QStringLiteral("VLT_"), {{40, 4}, {41, 2}});
    TVWORollen rollen;
    rollen.LoadFromDataset(&rollenDS);
    ASSERT_EQ(rollen.Count(), 2);
    EXPECT_EQ(rollen.GetR(1)->ROLID(), 2);
    TMijnVWOLeerlingenInfo mijn;
    mijn.AddInfo(500, 1, 1, 4);
    TVWOSecurity security;
    security.SetVWORollen(&rollen);
    security.SetMijnVWOLeerlingenInfo(&mijn);
    security.SetBGTypeDataset(&types);
    TRecord record;
    record.Zet("LL_ID", 500);
    EXPECT_EQ(security.SetRolFromDataset(&record.ds), 4);
    EXPECT_EQ(security.UserLevel(), 7);
    EXPECT_EQ(security.BGTypeIDS()->GetAsString(), "40");
    types.First();
    EXPECT_TRUE(security.AcceptBGTypeRecord(&types));
}
