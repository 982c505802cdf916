// A staff member's assigned participants in adult education ("Mijn
// Cursisten"), opened as the menu opens it on Sofie Martens at the demo
// centre: adding a listed participant with roles he has, with a new role,
// removing and adding back, a participant with two rows, removing all with
// and without the question, a role box by hand, and job 180.

#include "Fraselectvworollen.h"
#include "Frmvwomijncursisten.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 7701;
constexpr int cUser = 901; // Sofie Martens's login
constexpr int cPS = 3;
constexpr int cRij = 98103;     // Sofie's row of participant 97402
constexpr int cCursist = 97402; // enrolment, participant and career line alike

class VwomijncursistenTest : public TModuleTest
{
protected:
    VwomijncursistenTest() : TModuleTest("VwomijncursistenTest") {}

    // The base setup comes first, then the staffadmin module and this module's own forms are
    // registered, because Open creates its three forms by class name.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        Regadultcourses::RegisterForms(FormManager());
    }

    // Builds the chain of three forms, each taking the data source of the one before it as master.
    // The master is placed on its record before the next form is created, so that form opens on
    // the right centre and staff member. A failed cast gives nullptr, which each test must check.
    // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    TVWOMijnCursistenForm* Open()
    {
        auto* scholen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPSBrowseInstellingenForm")));
        if (!scholen)
            return nullptr;
        EXPECT_TRUE(scholen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        auto* login = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(scholen, S("TPersoneelMetLoginForm"), scholen->MainDataSource()));
        if (!login)
            return nullptr;
        EXPECT_TRUE(login->MainDataSet()->Locate(S("PS_ID"), cPS));
        auto* form = dynamic_cast<TVWOMijnCursistenForm*>(
            Mgrdock::NewQumoForm(login, TVWOMijnCursistenForm::StaticClassName(), login->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // An ASSERT inside this helper ends the helper and not the calling test, so a participant that
    // is not found is reported while the test runs on.
    static void Kies(TVWOMijnCursistenForm* form, int loopbaan)
    {
        ASSERT_TRUE(form->CDSLLPerInstelling->Locate(S("VL_ID"), loopbaan));
    }

    // Reads the table itself, past the client data set, so a change shows here after SaveData or
    // CloseForm. The columns of a row are joined with a bar in the order of the SELECT, as in
    // 98103|97402|97402|97402|2060.
    QStringList Server()
    {
        return Rows(S("SELECT VLF_ID, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, VLF_ROLLEN FROM VWOLVSFAVOURITES "
                      "WHERE VLF_USER_FK = 901 AND VLF_TYPE = 1 ORDER BY VLF_ID"));
    }
};

TEST_F(VwomijncursistenTest, AListedParticipantOnlyGainsRoles)
{
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnCursisten;
    ASSERT_TRUE(lijst->Active());
    ASSERT_TRUE(form->CDSLLPerInstelling->Active());
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Pers Toegewezen Cursisten"));
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_TRUE(form->IDs().Contains(cCursist));
    EXPECT_EQ(lijst->FieldByName(S("LL_OMSCHRIJVING"))->AsString(),
              lijst->FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ") + lijst->FieldByName(S("LL_NAAM"))->AsString()
                  + S(" (SPA-1-DI)"));
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROL11"))->DisplayLabel(), S("Taalcoach"));
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROL11"))->GridCaption(), S("TAAL"));
    EXPECT_EQ(form->FraRollen->Box(11)->text(), S("Taalcoach"));
    EXPECT_TRUE(form->PanelRollen()->isEnabled());
    EXPECT_EQ(form->Zoek()->LocateFieldName(), S("LL_NAAM"));
    EXPECT_EQ(form->Zoek()->SearchFieldNames(), (QStringList{S("LL_VOORNAAM"), S("VWK_CODE")}));

    // Every role of the picker he has already: nothing is edited.
    form->FraRollen->SetSelected(4 | 2048);
    Kies(form, cCursist);
    Trigger(form, "AAdd");
    // Role n is bit 1 << n: 4 is role 2 and 2048 is role 11, together the 2052 the row already
    // holds. The union adds nothing, so the row must not even enter edit mode, or an empty change
    // would be left to save.
    EXPECT_EQ(lijst->ChangeCount(), 0);
    EXPECT_EQ(lijst->State(), dsBrowse);
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger(), 2052);

    // A new role joins the others.
    form->FraRollen->SetSelected(8);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 1);
    // The picker now holds role 3 alone, yet roles 2 and 11 stay: 2052 | 8 = 2060.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger(), 2052 | 8);
    // The row opens with 8 September. Editing it copies the start date from the enrolment selected
    // in the lower list, which is 1 September.
    EXPECT_EQ(lijst->FieldByName(S("VL_VAN"))->AsDate(), QDate(2026, 9, 1));
    form->SaveData();
    EXPECT_EQ(Server(), QStringList{S("98103|97402|97402|97402|2060")});
}

TEST_F(VwomijncursistenTest, ARemovedParticipantAddedBackGetsThePickersRoles)
{
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnCursisten;
    Trigger(form, "ADelete");
    EXPECT_EQ(lijst->RecordCount(), 0);
    // Removing does not delete the row at once: a filter on the participant hides it, so it can
    // still be brought back before saving.
    EXPECT_EQ(lijst->Filter(), S("NOT ( VLF_SOURCE2_FK IN (97402))"));
    EXPECT_FALSE(form->IDs().Contains(cCursist));
    EXPECT_FALSE(form->PanelRollen()->isEnabled());

    form->FraRollen->SetSelected(16);
    Kies(form, cCursist);
    Trigger(form, "AAdd");
    ASSERT_EQ(lijst->RecordCount(), 1);
    // The hidden row itself returns, with its old key. Its roles are replaced and not joined: 16,
    // where a union with the old 2052 would give 2068.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ID"))->AsInteger(), cRij);
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger(), 16);
    // The participant must also leave the list of removals, since the filter is built from it and
    // would go on hiding the row.
    EXPECT_TRUE(form->Verwijderd().IsEmpty());

    // A participant not in the list gets a row of his own.
    form->FraRollen->SetSelected(2);
    Kies(form, 97401);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 2);
    EXPECT_TRUE(form->IDs().Contains(97401));
    EXPECT_EQ(lijst->FieldByName(S("VLF_SOURCE_FK"))->AsInteger(), 97401);
    EXPECT_EQ(lijst->FieldByName(S("VLF_SOURCE3_FK"))->AsInteger(), 97401);
    ASSERT_TRUE(form->CloseForm());
    EXPECT_EQ(Server().size(), 2);
    // The key of the new row is not known beforehand, so the rows are counted and just the reused
    // one is compared in full.
    EXPECT_TRUE(Server().contains(S("98103|97402|97402|97402|16")));
}

TEST_F(VwomijncursistenTest, AParticipantWithTwoRowsLosesOnlyTheFirstOnSaving)
{
    // The second row for the same participant must be in the table before Open, which loads the
    // list.
    Exec(S("INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, "
           "VLF_ROLLEN) VALUES (98110, 901, 1, 97402, 97402, NULL, 2)"));
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnCursisten;
    ASSERT_EQ(lijst->RecordCount(), 2);
    // The filter works by participant, not by row, so one removal hides both rows.
    Trigger(form, "ADelete");
    EXPECT_EQ(lijst->RecordCount(), 0);
    // Nothing is left to remove.
    form->Deletecurrent();
    // The second call found an empty list and must not add another entry.
    EXPECT_EQ(form->Verwijderd().Count(), 1);
    form->SaveData();
    // Saving deletes one of the two rows and lifts the filter, so the other row comes back into
    // view.
    EXPECT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(Server().size(), 1);
}

TEST_F(VwomijncursistenTest, RemovingAllAsksOnlyWhenDeletionsAreConfirmed)
{
    // The setting is reached by reference and shared beyond this form, so the old value is kept
    // here and put back at the end.
    const bool confirm = Qumoclientdataset::ConfirmDeletion();
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnCursisten;
    Qumoclientdataset::ConfirmDeletion() = true;
    FDialogs.ExpectQuestion(mrNo, S("Alle Cursisten uit de groep halen, bent U zeker ?"));
    Trigger(form, "ADeleteAll");
    EXPECT_EQ(lijst->RecordCount(), 1);
    FDialogs.ExpectQuestion(mrYes, S("Alle Cursisten uit de groep halen"));
    Trigger(form, "ADeleteAll");
    EXPECT_EQ(lijst->RecordCount(), 0);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);

    Qumoclientdataset::ConfirmDeletion() = false;
    // The list was just emptied, so the participant is added back to give the second removal
    // something to remove.
    Kies(form, cCursist);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 1);
    const int vragen = int(FDialogs.Records().size());
    Trigger(form, "ADeleteAll");
    EXPECT_EQ(lijst->RecordCount(), 0);
    // An unchanged number of recorded dialogs proves that no question was asked.
    EXPECT_EQ(int(FDialogs.Records().size()), vragen);
    Qumoclientdataset::ConfirmDeletion() = confirm;
}

TEST_F(VwomijncursistenTest, ARoleTickedByHandTakesTheEnrolmentAsItIs)
{
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnCursisten;
    EXPECT_EQ(lijst->FieldByName(S("VL_VAN"))->AsDate(), QDate(2026, 9, 8));
    auto* box = form->PanelRollen()->findChild<QCheckBox*>(S("CBRol1"));
    ASSERT_NE(box, nullptr);
    box->click();
    // Clicking a box edits the current row directly, without the picker or AAdd, and takes over
    // the enrolment's start date in the same step.
    EXPECT_EQ(lijst->State(), dsEdit);
    EXPECT_EQ(lijst->FieldByName(S("VL_VAN"))->AsDate(), QDate(2026, 9, 1));
    lijst->Post();
    // Role 1 is bit 2, so 2052 becomes 2054.
    EXPECT_EQ(lijst->FieldByName(S("VLF_ROLLEN"))->AsInteger(), 2052 | 2);
    // The buttons follow the rights.
    form->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    // This participant is not assigned yet and the list still has a row, so it is the missing
    // insert and delete rights that turn the buttons off.
    Kies(form, 97401);
    EXPECT_FALSE(Enabled(form, "AAdd"));
    EXPECT_FALSE(Enabled(form, "ADelete"));
    EXPECT_FALSE(Enabled(form, "AAddAll"));
    EXPECT_FALSE(Enabled(form, "ADeleteAll"));
}

TEST_F(VwomijncursistenTest, GenerateRunsJob180WithItsTenValues)
{
    // Declared before the handler, which captures it by reference and fills it when the job runs.
    QVariantList ontvangen;
    TServerJobHandler handler;
    handler.RightsKey = S("*");
    handler.Execute = [&ontvangen](TEmbeddedSession&, int, const QVariant& data) {
        ontvangen = data.toList();
        return TJobResult{};
    };
    FServer.Server().RegisterJobHandler(180, handler);
    TVWOMijnCursistenForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetOperatie(49);
    // Leaves a change unsaved on purpose, so that the empty table at the end shows that AModify
    // saves before it starts the job.
    Trigger(form, "ADelete");
    Trigger(form, "AModify");
    // Must be an ASSERT: the reads by index below need all ten values to be present.
    ASSERT_EQ(ontvangen.size(), 10);
    EXPECT_EQ(ontvangen.at(0).toInt(), cUser);
    EXPECT_EQ(ontvangen.at(1).toInt(), cCentrum);
    EXPECT_EQ(ontvangen.at(2).toInt(), cCentrum);
    EXPECT_EQ(ontvangen.at(3).toInt(), cPS);
    EXPECT_EQ(ontvangen.at(4).toInt(), cPS);
    EXPECT_EQ(ontvangen.at(5).toInt(), 49);
    EXPECT_EQ(ontvangen.at(6).toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    EXPECT_EQ(ontvangen.at(7).toString(), QString());
    EXPECT_EQ(ontvangen.at(8).toString(), QString());
    EXPECT_FALSE(ontvangen.at(9).toBool());
    // The removal was saved first.
    EXPECT_TRUE(Server().isEmpty());
}

} // namespace
