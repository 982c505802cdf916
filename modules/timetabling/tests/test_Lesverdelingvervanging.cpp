// The substitutions of one teaching-load line, opened as a user does: the
// distributions, the link "Vervangingen" to the overview and its link
// "Vervangingen" on the selected line, on the demo school's embedded server.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "simulation/Frmlesverdeling.h"
#include "substitution/Dlguurroostervervanging.h"
#include "substitution/Frmlesverdelingoverzicht.h"
#include "substitution/Frmlesverdelingvervanging.h"
#include "model/Lesverdeling.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fixture that walks the screens to the substitutions form. SetUp puts a recorder around job 403,
// Open goes from the distributions through the overview to the form, and the tests then act on its
// datasets and actions. Results are checked in three places: the form's rows, the database through
// Value and Tijden, and the job calls kept in FJobs.
class LesverdelingvervangingTest : public TModuleTest
{
protected:
    LesverdelingvervangingTest() : TModuleTest("LesverdelingvervangingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule(Regtimetabling::ModuleName);
        // Job 403's runs as the server receives them.
        TServerJobHandler handler = FServer.Server().JobHandler(403);
        // Taken before Execute is replaced, so that the recorder can still run the job itself. The
        // lambda holds it by value because the local handler is gone once SetUp returns.
        const TServerJobHandler::TExecute execute = handler.Execute;
        // Notes the parameters first and then passes the call on with its result unchanged. The
        // entries are therefore really cut, and a test can check both the number of calls and the
        // effect in the database.
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FJobs.append(data.toList());
            return execute(session, jobID, data);
        };
        // The local handler is a copy, so the recorder takes effect only when it is registered
        // again under the same number.
        FServer.Server().RegisterJobHandler(403, handler);
    }

    // The substitutions of line `ltdID` of simulation 1.
    Tlesverdelingvervangingform* Open(int ltdID)
    {
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // A function that returns a value cannot use ASSERT_NE. The failure is recorded with
        // EXPECT_NE and null is returned, which is why each test asserts on the result of Open.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The test on lijst keeps a null browser from being used. A Locate that fails is recorded
        // here, but does not stop the walk.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), 1));
        // Both links have the same name: followed from the distributions it gives the overview,
        // followed from the overview it gives the substitutions. The overview is kept in the
        // fixture because a line must be selected on it in between.
        FOverzicht = dynamic_cast<TLesverdelingOverzichtForm*>(overzicht->OpenFormLink(S("Vervangingen")));
        EXPECT_NE(FOverzicht, nullptr);
        if (!FOverzicht)
            return nullptr;
        // Must come before the second link is followed, as that link opens the substitutions of
        // the selected line.
        FOverzicht->SelectDetail(FOverzicht->AlleDetails().FindID(ltdID));
        auto* form = dynamic_cast<Tlesverdelingvervangingform*>(FOverzicht->OpenFormLink(S("Vervangingen")));
        EXPECT_NE(form, nullptr);
        if (form) {
            form->show();
            // Handles the events that showing the form has queued, so the test starts on a form
            // that is really up.
            QApplication::processEvents();
        }
        return form;
    }

    QString Naam(int ps)
    {
        // The expected name is put together by the database as "code - first name surname", so the
        // tests do not repeat the demo school's staff data.
        return Value(S("SELECT PS_CODE || ' - ' || PS_VOORNAAM || ' ' || PS_NAAM FROM PERSONEEL WHERE PS_ID = %1")
                         .arg(ps))
            .toString();
    }

    // The weekly timetable entries of line 1 as "day|valid from|valid to|staff|room".
    QStringList Tijden()
    {
        // A missing staff member or room is written as -1, so "6|2026-09-01|2026-11-02|1|-1" is an
        // entry on day 6 without a room. The order by day and start date makes two results
        // comparable as whole lists.
        return Rows(S("SELECT LTI_DAG, LTI_GELDIGVAN, LTI_GELDIGTOT, COALESCE(LTI_PERSONEEL_FK, -1), "
                      "COALESCE(LTI_LOKAAL_FK, -1) FROM LESVERDELINGTIJD WHERE LTI_LESVERDELINGDETAIL_FK = 1 "
                      "ORDER BY LTI_DAG, LTI_GELDIGVAN"));
    }

    TLesverdelingOverzichtForm* FOverzicht = nullptr;
    // One item per call of job 403, holding the parameters of that call in order.
    QList<QVariantList> FJobs;
};

TEST_F(LesverdelingvervangingTest, TheLinesSubstitutionsNameTheirSubstituteFromTheStaffList)
{
    // A staff member without employment is not in the staff list.
    Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_NAAM, PS_VOORNAAM, PS_CODE) VALUES (99999, 'Buiten', 'Lijst', 'BL')"));
    const QVariant zonder = 99999;
    Exec(S("INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, "
           "LTV_TOT, LTV_UREN) VALUES (60, 1, %1, '2026-12-01', '2026-12-05', 10000)")
             .arg(zonder.toInt()));
    Tlesverdelingvervangingform* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Lesverdeling vervangingen"));
    TQumoClientDataSet* rijen = form->CDSLesverdelingVervanging;
    // The demo school's row 1 and the new row 60: a substitute who is not in the staff list does
    // not cost the row its place.
    EXPECT_EQ(rijen->RecordCount(), 2);
    ASSERT_TRUE(rijen->Locate(S("LTV_ID"), 1));
    EXPECT_EQ(rijen->FieldByName(S("LTV_Personeel"))->AsString(), Naam(3));
    // A substitute the staff list does not hold: empty.
    ASSERT_TRUE(rijen->Locate(S("LTV_ID"), 60));
    EXPECT_EQ(rijen->FieldByName(S("LTV_Personeel"))->AsString(), QString());
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(LesverdelingvervangingTest, TotBeforeVanIsRefusedAndEqualDatesAreAccepted)
{
    Tlesverdelingvervangingform* form = Open(1);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSLesverdelingVervanging;
    ASSERT_TRUE(rijen->Locate(S("LTV_ID"), 1));
    auto* tot = form->findChild<TQumoDBDateEdit*>(S("EDTot"));
    ASSERT_NE(tot, nullptr);
    rijen->Edit();
    rijen->FieldByName(S("LTV_TOT"))->SetAsDateTime(Sysutils::EncodeDate(2026, 11, 2));
    // Row 1 starts on 3 November 2026, so an end on the 2nd is one day too early. The refusal
    // comes at Post, before anything is sent, and the database still holds 28 November.
    EXPECT_THROW(rijen->Post(), Exception);
    EXPECT_EQ(Value(S("SELECT LTV_TOT FROM LESVERDELINGVERVANGING WHERE LTV_ID = 1")).toString().left(10),
              S("2026-11-28"));
    // The refused Post leaves the row in edit, so the field can be set again without another Edit.
    // The end now equals the start: a substitution of a single day.
    rijen->FieldByName(S("LTV_TOT"))->SetAsDateTime(Sysutils::EncodeDate(2026, 11, 3));
    rijen->Post();
    // Post keeps the change in the client dataset only; ApplyUpdates sends it to the server, with
    // 0 errors tolerated.
    rijen->ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT LTV_TOT FROM LESVERDELINGVERVANGING WHERE LTV_ID = 1")).toString().left(10),
              S("2026-11-03"));
}

TEST_F(LesverdelingvervangingTest, CancellingTheDialogRunsNoJobAndOkCutsTheEntries)
{
    Tlesverdelingvervangingform* form = Open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLesverdelingVervanging->Locate(S("LTV_ID"), 1));
    const QStringList voor = Tijden();
    // Starts at -1 to tell a dialog that never appeared from one that showed no rows.
    int getoond = -1;
    // Set before the action is triggered, because a modal dialog holds up Trigger until it is
    // closed. The row count has to be read inside the handler, while the dialog is there.
    Modaldialogs::OnModal<TUurroosterVervangingDialoog>([&getoond](TUurroosterVervangingDialoog& dialoog) {
        getoond = dialoog.GUurrooster->model()->rowCount();
        dialoog.reject();
    });
    Trigger(form, "AWijzigUren");
    EXPECT_EQ(getoond, 2);
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(Tijden(), voor);
    // The rows for the dialog are closed again after a cancel, so a next run starts by loading
    // them afresh.
    EXPECT_FALSE(form->CDSUurroosterVervanging->Active());

    Modaldialogs::OnModal<TUurroosterVervangingDialoog>([](TUurroosterVervangingDialoog& dialoog) {
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(form, "AWijzigUren");
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FJobs.first(), QVariantList{1});
    // Substitute 3 takes 3 to 28 November; staff member 1 keeps the rest.
    EXPECT_EQ(Tijden(), (QStringList{S("4|2026-09-01|2026-11-02|1|3"), S("4|2026-11-03|2026-11-28|3|3"),
                                     S("4|2026-11-29|2027-06-30|1|3"), S("6|2026-09-01|2026-11-02|1|-1"),
                                     S("6|2026-11-03|2026-11-28|3|-1"), S("6|2026-11-29|2027-06-30|1|-1")}));
    // Done: nothing left to cut.
    Trigger(form, "AWijzigUren");
    // Still the one call from the OK above: the third run stops at the message and sends nothing
    // to the server.
    EXPECT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen uurrooster lijnen die vervangen moeten worden"));
    FDialogs.Clear();
}

TEST_F(LesverdelingvervangingTest, ALineWithoutEntriesGivesTheMessageAndNoJob)
{
    Exec(S("INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, "
           "LTV_TOT, LTV_UREN) VALUES (61, 2, 3, '2026-12-01', '2026-12-05', 10000)"));
    Tlesverdelingvervangingform* form = Open(2);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSLesverdelingVervanging->RecordCount(), 1);
    Trigger(form, "AWijzigUren");
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er zijn geen uurrooster lijnen die vervangen moeten worden")});
    EXPECT_TRUE(FJobs.isEmpty());
    FDialogs.Clear();
}

TEST_F(LesverdelingvervangingTest, WithoutStaffDataTheRowsDoNotOpen)
{
    // Made directly and not through Open, so none of the screens before it has handed over staff
    // data. The test owns the form and frees it at the end.
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("Tlesverdelingvervangingform")));
    auto* form = dynamic_cast<Tlesverdelingvervangingform*>(made.get());
    ASSERT_NE(form, nullptr);
    // With a connection in place, the refusal can only be about the staff data.
    form->CDSLesverdelingVervanging->SetConnection(FServer.Connection());
    try {
        form->CDSLesverdelingVervanging->Open();
        // Reached only when Open does not throw. The try block is used in place of EXPECT_THROW
        // because the text of the message is checked too.
        ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Er is geen personeelsdata beschikbaar, waarschuw QUMO"));
    }
    EXPECT_FALSE(form->CDSLesverdelingVervanging->Active());
}

} // namespace
