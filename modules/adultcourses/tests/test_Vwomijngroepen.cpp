// A staff member's assigned groups in adult education ("Mijn groepen"),
// opened as the menu opens it: the centre, its staff with a login (Tom
// Wouters of the demo centre), then the screen. Adding an assigned class,
// removing one and adding another, removing the last, the buttons by
// rights, the settings and the job that assigns the classes.

#include "Fraselectvworollen.h"
#include "Frmvwomijncursisten.h"
#include "Frmvwomijngroepen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 7701;
constexpr int cUser = 901; // Sofie Martens's login
constexpr int cPS = 3;
// The same number is also the VLF_ID of a group row in the tests below. They are keys of different
// tables.
constexpr int cDV = 98101; // her service record at the centre

class VwomijngroepenTest : public TModuleTest
{
protected:
    VwomijngroepenTest() : TModuleTest("VwomijngroepenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        Regadultcourses::RegisterForms(FormManager());
    }

    // Opens institutions, staff and groups in turn, each form with the one before it as master.
    // The staff list is placed by service record here, before the groups form is created on it. A
    // form that cannot be made gives nullptr, so the tests check the result first.
    TVWOMijnGroepenForm* Open()
    {
        auto* scholen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPSBrowseInstellingenForm")));
        if (!scholen)
            return nullptr;
        EXPECT_TRUE(scholen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        auto* login = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(scholen, S("TPersoneelMetLoginForm"), scholen->MainDataSource()));
        if (!login)
            return nullptr;
        EXPECT_TRUE(login->MainDataSet()->Locate(S("DV_ID"), cDV));
        auto* form = dynamic_cast<TVWOMijnGroepenForm*>(
            Mgrdock::NewQumoForm(login, TVWOMijnGroepenForm::StaticClassName(), login->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Reads what is really stored, so unsaved changes do not show. VLF_TYPE 2 holds the rows of
    // this screen, while type 1 in the same table belongs to the participants screen. In a row
    // such as 98101|7704|7701|0|10 the fourth value is 0 for a class and 1 for a participant, and
    // the last is the sum of the role bits.
    QStringList Server()
    {
        return Rows(S("SELECT VLF_ID, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, VLF_ROLLEN FROM VWOLVSFAVOURITES "
                      "WHERE VLF_USER_FK = 901 AND VLF_TYPE = 2 ORDER BY VLF_ID"));
    }
};

TEST_F(VwomijngroepenTest, TheListShowsTheGroupsWithTheirRoles)
{
    TVWOMijnGroepenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TVWOMijnGroepenFrame* fg = form->FG;
    TQumoClientDataSet* lijst = fg->CDSMijnGroepen;
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Pers Toegewezen groepen"));
    EXPECT_EQ(form->Group(), S("Personeel"));
    ASSERT_EQ(lijst->RecordCount(), 2);
    // Every pair of parameters reads the login and the institution.
    for (const char* paar : {"", "2", "3", "4", "5"}) {
        // The suffix is put into the name, so the empty one gives U_ID and IS_ID and "2" gives
        // U2_ID and IS2_ID. A pair left unset would make its part of the query miss the login or
        // the centre.
        EXPECT_EQ(lijst->ParamByName(S("U%1_ID").arg(S(paar)))->AsInteger(), cUser) << paar;
        EXPECT_EQ(lijst->ParamByName(S("IS%1_ID").arg(S(paar)))->AsInteger(), cCentrum) << paar;
    }
    ASSERT_TRUE(lijst->Locate(S("VLF_ID"), 98101));
    EXPECT_EQ(lijst->FieldByName(S("VWK_CODE"))->AsString(), S("NT2-A1-MA"));
    EXPECT_EQ(lijst->FieldByName(S("VLF_TYPEOmschrijving"))->AsString(), S("VWOKlas"));
    // Role n is bit 1 << n of VLF_ROLLEN: this row holds 4, which is role 2. The row below holds
    // 2052, which is 4 + 2048, so role 11 is set there.
    EXPECT_TRUE(lijst->FieldByName(S("VLF_ROL2"))->AsBoolean());
    ASSERT_TRUE(lijst->Locate(S("VLF_ID"), 98102));
    EXPECT_EQ(lijst->FieldByName(S("VLF_TYPEOmschrijving"))->AsString(), S("VWOCursist"));
    EXPECT_EQ(lijst->FieldByName(S("VWK_CODE"))->AsString(), S("SPA-1-DI"));
    EXPECT_TRUE(lijst->FieldByName(S("VLF_ROL11"))->AsBoolean());
    // The role captions: the description beside a box, the code above a column.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROL2"))->DisplayLabel(), S("Trajectbegeleider"));
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROL2"))->GridCaption(), S("TRAJ"));
    EXPECT_EQ(fg->PanelRollen()->findChild<QCheckBox*>(S("CBRol11"))->text(), S("Taalcoach"));
    EXPECT_EQ(fg->FraRollen->Box(11)->text(), S("Taalcoach"));
    // The boxes show the roles of the current row, so this depends on the list still standing on
    // 98102.
    EXPECT_TRUE(fg->PanelRollen()->findChild<QCheckBox*>(S("CBRol11"))->isChecked());
    // The two pages: the classes running on the work date and the participants.
    EXPECT_EQ(fg->PCGroepen->count(), 2);
    EXPECT_EQ(fg->PCGroepen->tabText(0), S("&Klassen"));
    EXPECT_EQ(fg->PCGroepen->tabText(1), S("Individuele cursisten"));
    EXPECT_EQ(fg->CDSKlassen->RecordCount(), 2);
    // 7701 is the key of a class here, not of the centre. It must be missing because the page
    // leaves out classes that do not run on the work date.
    EXPECT_FALSE(fg->CDSKlassen->Locate(S("VWK_ID"), 7701));
    ASSERT_GT(fg->CDSCursisten->RecordCount(), 0);
    fg->CDSCursisten->First();
    EXPECT_EQ(fg->CDSCursisten->FieldByName(S("LL_Omschrijving"))->AsString(),
              fg->CDSCursisten->FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                  + fg->CDSCursisten->FieldByName(S("LL_NAAM"))->AsString());
    // The search follows the page.
    EXPECT_EQ(fg->Zoek()->LocateFieldName(), S("VWK_CODE"));
    EXPECT_EQ(fg->Zoek()->SearchFieldNames(), QStringList{S("VWK_OMSCHRIJVING")});
    // Changing the page must also move the search to the other data set, otherwise it would go on
    // looking through the classes.
    fg->PCGroepen->setCurrentIndex(1);
    EXPECT_EQ(fg->Zoek()->DataSet(), fg->CDSCursisten);
    EXPECT_EQ(fg->Zoek()->LocateFieldName(), S("VWK_CODE"));
    EXPECT_EQ(fg->Zoek()->SearchFieldNames(), (QStringList{S("LL_NAAM"), S("LL_VOORNAAM")}));
}

TEST_F(VwomijngroepenTest, AddingAnAssignedClassChangesNothingAndARemovedRowIsReused)
{
    TVWOMijnGroepenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TVWOMijnGroepenFrame* fg = form->FG;
    TQumoClientDataSet* lijst = fg->CDSMijnGroepen;

    // The NT2 class is assigned: whatever the picker shows, nothing changes.
    fg->FraRollen->SetSelected(0x1FFFE);
    ASSERT_TRUE(fg->CDSKlassen->Locate(S("VWK_ID"), 7703));
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 2);
    EXPECT_EQ(lijst->ChangeCount(), 0);
    ASSERT_TRUE(lijst->Locate(S("VLF_ID"), 98101));
    // The mask 0x1FFFE offers roles 1 to 16, but the row keeps its 4. This differs from the
    // participants screen, where adding someone already listed joins the new roles to the old.
    // Locating the row also makes it the one that ADelete removes next.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger(), 4);

    // Removed, then another class added: the removed row takes it.
    Trigger(form, "ADelete");
    EXPECT_EQ(lijst->RecordCount(), 1);
    EXPECT_TRUE(fg->Verwijderd().Contains(98101));
    // The filter names the key of the row itself, whereas the participants screen filters on the
    // participant.
    EXPECT_EQ(lijst->Filter(), S("NOT ( VLF_ID IN (98101))"));
    fg->FraRollen->SetSelected(2 | 8);
    ASSERT_TRUE(fg->CDSKlassen->Locate(S("VWK_ID"), 7704));
    Trigger(form, "AAdd");
    EXPECT_TRUE(fg->Verwijderd().IsEmpty());
    EXPECT_EQ(lijst->RecordCount(), 2);
    // The new class goes into the removed row, which keeps its key 98101 and leaves the list of
    // removals, so the filter no longer hides it.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ID"))->AsInteger(), 98101);
    EXPECT_EQ(lijst->FieldByName(S("VWK_CODE"))->AsString(), S("SPA-1-DI"));
    EXPECT_EQ(lijst->FieldByName(S("OMSCHRIJVING"))->AsString(), S("Spaans 1 dinsdagavond"));
    // One edited row and not a delete plus an insert, so saving sends a single change.
    EXPECT_EQ(lijst->ChangeCount(), 1);
    fg->SaveData();
    // The reused row now points to class 7704 with roles 2 + 8 = 10, and nothing is left of its
    // earlier 4. The participant's row is untouched.
    EXPECT_EQ(Server(), (QStringList{S("98101|7704|7701|0|10"), S("98102|97402|7701|1|2052")}));

    // A participant of the second page is added with his career line.
    fg->PCGroepen->setCurrentIndex(1);
    fg->FraRollen->SetSelected(0x10000);
    ASSERT_TRUE(fg->CDSCursisten->Locate(S("VL_ID"), 97401));
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 3);
    // The mark 1 tells a participant from a class, and VLF_SOURCE_FK then holds the career line
    // instead of a class key.
    EXPECT_EQ(lijst->FieldByName(S("VLF_SOURCE3_FK"))->AsInteger(), 1);
    EXPECT_EQ(lijst->FieldByName(S("OMSCHRIJVING"))->AsString(),
              fg->CDSCursisten->FieldByName(S("LL_Omschrijving"))->AsString());
    // Closing the screen saves.
    ASSERT_TRUE(form->CloseForm());
    EXPECT_EQ(Server().size(), 3);
    // The key of the new row is not known beforehand, so it is looked up and filled in for %1. The
    // role 0x10000 is stored as 65536, which is role 16.
    EXPECT_TRUE(Server().contains(S("%1|97401|7701|1|65536").arg(Value(
        S("SELECT VLF_ID FROM VWOLVSFAVOURITES WHERE VLF_SOURCE_FK = 97401 AND VLF_TYPE = 2")).toInt())));
}

TEST_F(VwomijngroepenTest, RemovingTheLastDisablesTheRoleBoxes)
{
    TVWOMijnGroepenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TVWOMijnGroepenFrame* fg = form->FG;
    EXPECT_TRUE(fg->PanelRollen()->isEnabled());
    // With rows ticked, ADelete removes the ticked ones together. Without ticks, as in the test
    // above, it removes the current row.
    fg->FTickLijst.Add(98101);
    fg->FTickLijst.Add(98102);
    Trigger(form, "ADelete");
    EXPECT_EQ(fg->CDSMijnGroepen->RecordCount(), 0);
    EXPECT_FALSE(fg->PanelRollen()->isEnabled());
    EXPECT_FALSE(Enabled(form, "ADelete"));
    EXPECT_FALSE(Enabled(form, "ADeleteAll"));
    fg->SaveData();
    EXPECT_TRUE(Server().isEmpty());
    // The removal must stay within type 2: the same user's row for the participants screen is in
    // the same table and has to survive.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = 901 AND VLF_TYPE = 1")).toInt(), 1);
}

TEST_F(VwomijngroepenTest, TheButtonsFollowTheRightsAndTheLists)
{
    TVWOMijnGroepenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TVWOMijnGroepenFrame* fg = form->FG;
    for (const char* actie : {"AAdd", "AAddAll", "ADelete", "ADeleteAll"})
        EXPECT_TRUE(Enabled(form, actie)) << actie;
    // The loop above covers both rights together, and these are the other three combinations. Each
    // right must steer its own pair of buttons without touching the other pair.
    const struct
    {
        bool Insert;
        bool Delete;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.Insert).toStdString() + "/" + QString::number(c.Delete).toStdString());
        fg->SetRechten(c.Insert, c.Delete);
        EXPECT_EQ(Enabled(form, "AAdd"), c.Insert);
        EXPECT_EQ(Enabled(form, "AAddAll"), c.Insert);
        EXPECT_EQ(Enabled(form, "ADelete"), c.Delete);
        EXPECT_EQ(Enabled(form, "ADeleteAll"), c.Delete);
    }
    fg->SetRechten(true, true);
    // An empty page offers nothing to add.
    fg->CDSKlassen->Close();
    // Setting the index a tab widget already has sends no signal, so the page is changed away and
    // back to make the buttons look at the closed data set.
    fg->PCGroepen->setCurrentIndex(1);
    fg->PCGroepen->setCurrentIndex(0);
    EXPECT_FALSE(Enabled(form, "AAdd"));
    // An empty source list stops adding but not removing, because removing depends on the list of
    // assigned groups.
    EXPECT_TRUE(Enabled(form, "ADelete"));
    EXPECT_FALSE(form->CanInsert());
}

TEST_F(VwomijngroepenTest, GenerateRunsJob300WithItsEightValuesAndKeepsTheSettings)
{
    QVariantList ontvangen;
    TServerJobHandler handler;
    handler.RightsKey = S("*");
    // The handler keeps the values it receives and returns an empty result, so the test can read
    // what the screen sent without classes being assigned.
    handler.Execute = [&ontvangen](TEmbeddedSession&, int, const QVariant& data) {
        ontvangen = data.toList();
        return TJobResult{};
    };
    FServer.Server().RegisterJobHandler(300, handler);

    TVWOMijnGroepenForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->FG->SetOperatie(42);
    // Unsaved changes go to the server first.
    Trigger(form, "ADelete");
    Trigger(form, "AModify");
    // Must be an ASSERT, because the reads by index below need all eight values.
    ASSERT_EQ(ontvangen.size(), 8);
    EXPECT_EQ(ontvangen.at(0).toInt(), cUser);
    EXPECT_EQ(ontvangen.at(1).toInt(), cCentrum);
    EXPECT_EQ(ontvangen.at(2).toInt(), cCentrum);
    EXPECT_EQ(ontvangen.at(3).toInt(), cPS);
    EXPECT_EQ(ontvangen.at(4).toInt(), 98101);
    EXPECT_EQ(ontvangen.at(5).toInt(), 42);
    EXPECT_EQ(ontvangen.at(6).toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    EXPECT_EQ(ontvangen.at(7).toString(), QString());
    // One of the two rows is gone from the table, so the removal was saved as part of AModify. The
    // list must agree and not show the removed row again.
    EXPECT_EQ(Server().size(), 1);
    EXPECT_EQ(form->FG->CDSMijnGroepen->RecordCount(), 1);

    // Operation and splitter in the screen's own section.
    form->FG->Splitter()->setSizes({420, 500});
    // Closing the form is what writes the settings, so the ini file is opened after it.
    ASSERT_TRUE(form->CloseForm());
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TVWOMijnGroepenForm.Prefs"), S("Operation"), 0), 42);
    // The exact width is not compared, because a splitter fits the sizes it is given to the room
    // it has. The default 0 makes a missing value fail.
    EXPECT_GT(ini.ReadInteger(S("TVWOMijnGroepenForm.Prefs"), S("Splitter"), 0), 0);
    // A new form has to read the operation back, which shows that the stored value is used and not
    // just written.
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FG->Operatie(), 42);
}

// As the menu opens them: the institutions, the staff with a login, the
// screen; the lists follow the choices made in the lists above.
TEST_F(VwomijngroepenTest, BothScreensOpenFromTheMenuUnderTheStaffWithALogin)
{
    for (const QString& klasse : {TVWOMijnGroepenForm::StaticClassName(), TVWOMijnCursistenForm::StaticClassName()}) {
        SCOPED_TRACE(klasse.toStdString());
        TQumoForm* form = nullptr;
        // The pointer starts as nullptr and stays so when the form cannot be made. The message
        // then ends up in FDialogs, which is why the check below prints its texts.
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, klasse); });
        auto* scherm = dynamic_cast<TQumoDBForm*>(form);
        ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        auto* login = dynamic_cast<TQumoDBForm*>(scherm->GetMasterBrowserForm());
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->ClassName(), S("TPersoneelMetLoginForm"));
        auto* scholen = dynamic_cast<TQumoDBForm*>(login->GetMasterBrowserForm());
        ASSERT_NE(scholen, nullptr);
        // Here the whole chain is open before a record is chosen, the reverse of Open. The lists
        // below must therefore follow when their masters move.
        ASSERT_TRUE(scholen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        ASSERT_TRUE(login->MainDataSet()->Locate(S("DV_ID"), cDV));
        TDataSet* lijst = scherm->MainDataSet();
        ASSERT_TRUE(lijst->Active());
        EXPECT_EQ(lijst->RecordCount(), klasse == TVWOMijnGroepenForm::StaticClassName() ? 2 : 1);
        EXPECT_TRUE(lijst->Locate(S("VLF_SOURCE_FK"), 97402));
        // Closed as the user closes them, the newest first.
        ASSERT_TRUE(scherm->CloseForm());
        // A form goes before its master, since it takes its records through the master's data
        // source.
        delete scherm;
        delete login;
        delete scholen;
    }
}

// A master without a school is an internal error of the program.
TEST_F(VwomijngroepenTest, AMasterWithoutASchoolIsRefused)
{
    // A data set that is open but carries no school, so the refusal comes from the missing school
    // and not from an inactive master. It is declared before the data source, which is therefore
    // destroyed first and never points to a data set that is gone.
    TQumoClientDataSet rollen(S("DSPVWOSelectRol"), FServer.Connection());
    rollen.Open();
    TDataSource source;
    source.SetDataSet(&rollen);
    for (const QString& klasse : {TVWOMijnGroepenForm::StaticClassName(), TVWOMijnCursistenForm::StaticClassName()}) {
        SCOPED_TRACE(klasse.toStdString());
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, klasse, &source); });
        EXPECT_EQ(form, nullptr);
        // Last() needs at least one record, so this must stop the test when no message was shown.
        ASSERT_FALSE(FDialogs.Records().isEmpty());
        EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: Geen datasource met school ID gevonden."));
    }
}

} // namespace
