// The data module of a simulation on the demo school: the header, the hour
// package of an institution and the lines dataset it is given.

#include "model/Dmlesverdelingsimulatie.h"

#include "Moduletest.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <memory>

// Tests the data module by itself, without a form: a test sets an id, lets the module read, and
// compares its getters with rows in the demo database. The module reads through the data module
// FDM of the base fixture, so it is made after the base SetUp and destroyed before the base
// TearDown. SetLTID only chooses a simulation; GetLesVerdelingData has to follow before title,
// year and flags belong to it.
class DmLesverdelingTest : public TModuleTest
{
protected:
    DmLesverdelingTest() : TModuleTest("DmLesverdelingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        FModule = std::make_unique<TdmLesVerdeling>();
        FModule->InitDataModule(FDM.get());
    }

    void TearDown() override
    {
        // Released first, while the base fixture's FDM that it was initialised with still exists.
        FModule.reset();
        TModuleTest::TearDown();
    }

    std::unique_ptr<TdmLesVerdeling> FModule;
};

TEST_F(DmLesverdelingTest, TheHeaderOfASimulation)
{
    FModule->SetLTID(1);
    FModule->GetLesVerdelingData();
    EXPECT_EQ(FModule->Title(), S("2026 - 2027 : Lesverdeling 2026-2027"));
    EXPECT_TRUE(FModule->Actief());
    EXPECT_FALSE(FModule->Versleuteld());
    EXPECT_EQ(FModule->InstellingID(), 2);
    EXPECT_EQ(FModule->SchoolJaarID(), 2);
    // The header is kept in the module itself: the getters above answer although the dataset is
    // closed again.
    EXPECT_FALSE(FModule->CDSLesVerdelingData()->Active());

    // Only the school year is moved, not the description. The title checked below therefore starts
    // with 2025 - 2026 and still ends in 2026-2027, which shows that its first part comes from the
    // school year.
    Exec(S("UPDATE LESVERDELING SET LT_VERSLEUTELD = '+', LT_FLAGS = 5, LT_SCHOOLJAAR_FK = 1 WHERE LT_ID = 2"));
    FModule->SetLTID(2);
    FModule->GetLesVerdelingData();
    EXPECT_FALSE(FModule->Actief());
    EXPECT_TRUE(FModule->Versleuteld());
    EXPECT_EQ(FModule->Flags(), 5);
    EXPECT_EQ(FModule->Title(), S("2025 - 2026 : Ontwerp lesverdeling 2026-2027"));

    FModule->SetLTID(999);
    try {
        FModule->GetLesVerdelingData();
        // Reached only when nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is compared as well.
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen lesverdeling met ID 999 gevonden !"));
    }
    // The dataset has to be closed after a failed read too, just as after a good one.
    EXPECT_FALSE(FModule->CDSLesVerdelingData()->Active());
}

TEST_F(DmLesverdelingTest, TheHourPackageOfAnInstitutionInTheSimulationsYear)
{
    Exec(S("INSERT INTO INSTELLINGURENPAKKET (IT_ID, IT_INSTELLING_FK, IT_SCHOOLJAAR_FK, IT_SOORTUUR_FKP, IT_UREN, "
           "IT_EXTRA) VALUES (90001, 2, 2, 0, 20, 2), (90002, 2, 2, 0, 4, 0), (90003, 2, 1, 0, 7, 1)"));
    FModule->SetLTID(1);
    FModule->GetLesVerdelingData();
    // Hours and extra hours of all rows of the year are added: 20 + 2 + 4 + 0 = 26. The third row,
    // 7 + 1, belongs to school year 1 and stays out, as simulation 1 is in year 2.
    EXPECT_DOUBLE_EQ(FModule->UrenPerSchool(2), 26);
    // The sum must not leave a filter behind on the shared dataset.
    EXPECT_FALSE(FModule->CDSSelectUrenPakket()->Filtered());
    EXPECT_DOUBLE_EQ(FModule->UrenPerSchool(1), 0);
}

TEST_F(DmLesverdelingTest, ALinesDatasetNeedsEveryFieldOfALine)
{
    const QStringList velden = {
        S("LTD_DAG"), S("LTD_FLAGS"), S("LTD_GRAAD_FKP"), S("LTD_ID"), S("LTD_LEERJAAR_FKP"), S("LTD_LESVERDELING_FK"),
        S("LTD_LOKAAL_FK"), S("LTD_ONDERWIJSVORM_FKP"), S("LTD_PERSONEEL_FK"), S("LTD_SOORTUUR_FKP"),
        S("LTD_RUBRICERING_FKP"), S("LTD_TITULARIS_FK"), S("LTD_TOTUUR"), S("LTD_URENEXTRA"), S("LTD_UREN"),
        S("LTD_NOEMER"), S("LTD_VAK_FK"), S("LTD_VANUUR"), S("LTD_VERANDERDDOOR"), S("LTD_VERANDERDOP"),
        S("LTD_INSTELLING_FK"), S("LTD_VAN"), S("LTD_TOT"), S("LTD_VESTIGINGSPLAATS_FK"), S("LTD_PLAGE"),
        S("LTD_GROEP_FK"), S("LTD_GROEPTYPE"), S("LTD_GROEPNAAM")};
    // Builds a dataset without rows that has just the named fields. Each of them is an integer,
    // which is enough here because the test is about which names are present.
    const auto lijnen = [](const QStringList& namen) {
        TDataPacket packet;
        for (const QString& naam : namen) {
            TPacketField field;
            field.Name = naam;
            field.DataType = TFieldType::ftInteger;
            packet.Fields << field;
        }
        auto data = std::make_unique<TQumoClientDataSet>();
        data->LoadFromPacket(packet);
        return data;
    };
    auto volledig = lijnen(velden);
    FModule->SetCDS(volledig.get());
    EXPECT_EQ(FModule->CDSLesVerdeling(), volledig.get());

    QStringList zonderGroepnaam = velden;
    zonderGroepnaam.removeAll(S("LTD_GROEPNAAM"));
    auto onvolledig = lijnen(zonderGroepnaam);
    try {
        FModule->SetCDS(onvolledig.get());
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(S("LTD_GROEPNAAM"))) << e.Message().toStdString();
    }
    // A refused dataset leaves the earlier one in place, so the module does not point at the
    // incomplete one.
    EXPECT_EQ(FModule->CDSLesVerdeling(), volledig.get());
    // The module holds a plain pointer and lives until TearDown, while the dataset goes at the end
    // of this test; it is detached first.
    FModule->SetCDS(nullptr);
}

TEST_F(DmLesverdelingTest, AStaffMemberTeachesGroupsOfTheInstitutionsHeWorksIn)
{
    const QString geenDienstverband =
        S("Personeelslid heeft geen dienstverband in een instelling van de klas(sen)/klasgroep(en)/leseenheid(heden)");
    // Employments: staff member 1 in institutions 1 and 2, staff member 3 in
    // 2 only; one of 3 that ended two years ago does not count.
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
           "VALUES (9001, 3, 1, 1, '2020-09-01', '2024-06-30')"));
    FModule->OpenLookups(1);
    ASSERT_GE(FModule->PersoneelList().IndexOf(1), 0);
    // The object stored with a staff member is the list of his institutions. The index was
    // asserted above, since -1 would be no valid position.
    const auto* instellingen1 =
        static_cast<const TIDList*>(FModule->PersoneelList().GetObject(FModule->PersoneelList().IndexOf(1)));
    EXPECT_TRUE(instellingen1->Contains(1));
    EXPECT_TRUE(instellingen1->Contains(2));

    // Holds 5 and 2, whatever its name says. Staff member 3 works in 2 only, and that one shared
    // institution is enough to pass.
    TIDList vijfZeven;
    vijfZeven.Add(5);
    vijfZeven.Add(2);
    EXPECT_EQ(FModule->CheckDienstverband(3, vijfZeven), QString());
    TIDList een;
    een.Add(1);
    // His only employment in institution 1 is the ended one inserted above, so it does not help
    // him.
    EXPECT_EQ(FModule->CheckDienstverband(3, een), geenDienstverband);
    EXPECT_EQ(FModule->CheckDienstverband(1, een), QString());
    // A group without institutions never passes for a listed member.
    EXPECT_EQ(FModule->CheckDienstverband(3, TIDList()), geenDienstverband);
    // A member without employments cannot be checked.
    EXPECT_EQ(FModule->CheckDienstverband(424242, een), QString());

    // Opened again, the lists are made anew.
    FModule->OpenLookups(1);
    EXPECT_EQ(FModule->CheckDienstverband(3, een), geenDienstverband);
}
