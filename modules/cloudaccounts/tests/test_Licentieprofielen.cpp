// The licence profiles of the demo school's pupils' entity, opened through
// the entity screen's link: licences added and removed through the arrows
// (not while the profile is edited), the service plans switched off and on
// with the filter of the switched-on list, and a master without an entity.

#include "Frmo365coe.h"
#include "Frmo365licentieprofielen.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Opens the licence profile screen on the demo school and checks what its datasets show against
// the rows that reach the tables. PrepareServer adds a second licence with its own plan first, so
// there is something to add. Each test then calls Open, which selects entity 1 and follows the
// link, and selects a row in a dataset before pressing a button, because the buttons work on the
// current row. The steps of a test build on each other, so their order matters.
class LicentieprofielTest : public TModuleTest
{
protected:
    LicentieprofielTest() : TModuleTest("LicentieprofielTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        // A second licence of the tenant, with one plan.
        Exec(S("INSERT INTO SUBSCRIBEDSKU (SKU_ID, SKU_AZUREAD_FK, SKU_SKUID, SKU_PARTNUMBER, SKU_CONSUMEDUNITS, "
               "SKU_PREPAIDUNITSENABLED) VALUES (2, 1, 'e82ae690-a2d5-4d76-8d30-7c6e01e6022e', 'STANDARDWOFFPACK_FACULTY', "
               "3, 100)"));
        // The plan hangs under licence 2, so it does not turn up among the plans of A1LL, which
        // holds licence 1 alone.
        Exec(S("INSERT INTO OFFICESERVICEPLAN (OFSP_ID, OFSP_SUBSCRIBEDSKU_FK, OFSP_SERVICEPLANID, OFSP_SERVICEPLANNAME) "
               "VALUES (3, 2, 'efb87545-963c-4e0d-99df-69c6916d9eb0', 'EXCHANGE_S_ENTERPRISE')"));
    }

    // Gives null when the menu yields no entity screen or the link leads to another type of form,
    // so a caller must test the result before using it.
    TO365LicentieProfielenForm* Open()
    {
        LoadModule("cloudaccounts");
        auto* coe = OpenFromMenu<TO365COEForm>();
        if (!coe)
            return nullptr;
        // The link opens the profiles of the current entity, so the row is chosen before the link
        // is followed.
        EXPECT_TRUE(coe->CDSCOE()->Locate(S("OCE_ID"), 1));
        return dynamic_cast<TO365LicentieProfielenForm*>(coe->OpenFormLink(S("Licentie profielen")));
    }

    static QToolButton* Button(QWidget* form, const char* name)
    {
        auto* button = form->findChild<QToolButton*>(S(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Walks the rows the dataset lets through, so an active filter shortens the result. The cursor
    // ends at the last row, which is why tests use Locate again before a step that needs a certain
    // row.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(LicentieprofielTest, LicencesMoveThroughTheArrowsButNotWhileTheProfileIsEdited)
{
    TO365LicentieProfielenForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(S("LEntiteit"))->text(), S("Leerlingen"));
    TQumoClientDataSet* profielen = form->CDSProfielen();
    EXPECT_EQ(Column(profielen, "OLP_CODE"), (QStringList{S("A1LL"), S("A3LL")}));
    // Column has moved the cursor off A1LL. The label, the licences and the buttons below all
    // follow the current profile.
    ASSERT_TRUE(profielen->Locate(S("OLP_CODE"), S("A1LL")));
    EXPECT_EQ(form->findChild<QLabel*>(S("LToeTeKennen"))->text(),
              S("Toe te kennen licenties voor Office 365 A1 voor leerlingen"));
    EXPECT_EQ(Column(form->CDSBeschikbaar(), "SKU_PARTNUMBER"),
              (QStringList{S("STANDARDWOFFPACK_FACULTY"), S("STANDARDWOFFPACK_STUDENT")}));
    EXPECT_EQ(Column(form->CDSLicenties(), "OLPD_LICENTIE"), QStringList{S("STANDARDWOFFPACK_STUDENT")});

    // The student licence is in the profile already: it cannot be added twice.
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("SKU_ID"), 1));
    EXPECT_FALSE(Button(form, "BLicentieToevoegen")->isEnabled());
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("SKU_ID"), 2));
    EXPECT_TRUE(Button(form, "BLicentieToevoegen")->isEnabled());
    // Not while the profile is being edited, nor by a double click.
    Trigger(form, "AWijzigen");
    EXPECT_FALSE(Button(form, "BLicentieToevoegen")->isEnabled());
    EXPECT_FALSE(Button(form, "BLicentieVerwijderen")->isEnabled());
    // Calls the action's method directly, past the disabled button, so the method itself has to
    // refuse. The count stays at 1.
    form->LicentieToevoegen();
    EXPECT_EQ(form->CDSLicenties()->RecordCount(), 1);
    Trigger(form, "AAnnuleren");
    // The cursor is still on licence 2 and the edit has been cancelled, so this click adds that
    // licence.
    Button(form, "BLicentieToevoegen")->click();
    // Reads the table instead of the dataset: the new row is stored by the click itself, without a
    // save action.
    EXPECT_EQ(Rows(S("SELECT OPD_OFFICESUBSCRIBEDSKU_FK FROM OFFICELICPROFDET WHERE OPD_OFFICELICPROF_FK = 1 "
                     "ORDER BY OPD_OFFICESUBSCRIBEDSKU_FK")),
              (QStringList{S("1"), S("2")}));
    EXPECT_FALSE(Button(form, "BLicentieToevoegen")->isEnabled());

    // Removing works on the current licence of the profile. Picking 2 takes away the one just
    // added and leaves licence 1.
    ASSERT_TRUE(form->CDSLicenties()->Locate(S("OPD_OFFICESUBSCRIBEDSKU_FK"), 2));
    Button(form, "BLicentieVerwijderen")->click();
    EXPECT_EQ(Rows(S("SELECT OPD_OFFICESUBSCRIBEDSKU_FK FROM OFFICELICPROFDET WHERE OPD_OFFICELICPROF_FK = 1")),
              QStringList{S("1")});
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(LicentieprofielTest, SwitchedOffPlansLeaveTheSwitchedOnListAndTheLastOneRemovesTheFilter)
{
    TO365LicentieProfielenForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSProfielen()->Locate(S("OLP_CODE"), S("A1LL")));
    TQumoClientDataSet* plannen = form->CDSPlannen();
    TQumoClientDataSet* uit = form->CDSUitgeschakeld();
    // Teams is switched off in the demo's A1 profile.
    EXPECT_EQ(Column(uit, "OFSP_SERVICEPLANNAME"), QStringList{S("TEAMS1")});
    // The licence has two plans. With Teams switched off, the filter leaves the Exchange plan.
    EXPECT_EQ(Column(plannen, "OFSP_SERVICEPLANNAME"), QStringList{S("EXCHANGE_S_STANDARD")});
    EXPECT_TRUE(plannen->Filtered());

    uit->First();
    Button(form, "BInschakelen")->click();
    EXPECT_TRUE(uit->IsEmpty());
    EXPECT_FALSE(plannen->Filtered()) << "no plan switched off: no filter";
    // Without the filter both plans are listed, 1 + 1, so nothing was lost by switching on the
    // last one.
    EXPECT_EQ(plannen->RecordCount(), 2);

    ASSERT_TRUE(plannen->Locate(S("OFSP_SERVICEPLANNAME"), S("EXCHANGE_S_STANDARD")));
    Button(form, "BUitschakelen")->click();
    EXPECT_EQ(Column(uit, "OFSP_SERVICEPLANNAME"), QStringList{S("EXCHANGE_S_STANDARD")});
    EXPECT_EQ(Column(plannen, "OFSP_SERVICEPLANNAME"), QStringList{S("TEAMS1")});
    // The table holds the switched off plans. The row for Teams is gone and the one for Exchange
    // has taken its place.
    EXPECT_EQ(Rows(S("SELECT OLPD_OFFICESERVICEPLAN_FK FROM OFFICELICPROFPLAN WHERE OLPD_OFFICELICPROFDET_FK = 1")),
              QStringList{S("1")});
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(LicentieprofielTest, ANewProfileBelongsToTheEntityAndAMasterWithoutOneIsRefused)
{
    TO365LicentieProfielenForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* profielen = form->CDSProfielen();
    Trigger(form, "ANieuw");
    profielen->FieldByName(S("OLP_CODE"))->SetAsString(S("A5LL"));
    profielen->FieldByName(S("OLP_OMSCHRIJVING"))->SetAsString(S("Office 365 A5 voor leerlingen"));
    Trigger(form, "ABewaren");
    // A refused save would leave the dataset in its insert state, and the dialog texts then tell
    // why.
    EXPECT_EQ(profielen->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // The test fills in a code and a description alone, so the link to entity 1 comes from the
    // form's master.
    EXPECT_EQ(Rows(S("SELECT OLP_OFFICECOMMENTITEIT_FK FROM OFFICELICPROF WHERE OLP_CODE = 'A5LL'")), QStringList{S("1")});

    // A dataset of settings, which has no field OCE_NAAM, stands in as the master.
    TQumoClientDataSet instellingen(S("DSPO365Instellingen"), FServer.Connection());
    instellingen.Open();
    TDataSource source(&instellingen);
    try {
        std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TO365LicentieProfielenForm"), &source));
        // Reached when the constructor raises nothing, which must fail the test.
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: veld OCE_NAAM niet gevonden"));
    }
}

} // namespace
