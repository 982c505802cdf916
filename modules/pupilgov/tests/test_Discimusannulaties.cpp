// The Discimus cancellations and the study certificates from their menu
// entries on the demo school: the steps of job 412, sending again (also
// refused), and the certificate tabs, sending with and without ticks and
// the errors of job 413.

#include "Moduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmdiscimusstudiebewijzen.h"
#include "discimus/Frmdiscimussyncverwijder.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for both Discimus screens of this module. SetUp puts the school jobs on the test server
// and loads the module, OpenFromMenu then finds a screen by its menu path, and Kolom reads one
// column of a dataset. The certificate tests derive from it.
class DiscimusAnnulatiesTest : public TModuleTest
{
protected:
    DiscimusAnnulatiesTest() : TModuleTest("DiscimusAnnulatiesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    // Searches the form definitions under "Leerlingen" for the path and creates the form by its
    // class name. The loop has no break, so with two matches the last one counts. An unknown path
    // fails the test and gives null; a form of another class gives null without a failure of its
    // own, so callers check the pointer with ASSERT_NE.
    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (form)
            form->show();
        return form;
    }

    // Reads the column as text, in the dataset's current order and within its filter. It moves the
    // cursor and leaves it at the end, so a test that needs a certain row must go to it again
    // afterwards.
    static QStringList Kolom(TQumoClientDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }
};

TEST_F(DiscimusAnnulatiesTest, EachStepListsItsObjectsAndNoStepFetchesNothing)
{
    auto* form = OpenFromMenu<TDiscimusSyncVerwijderForm>(S("Discimus|Synchronisatie verwijderingen"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Discimus Synchronisatie annulaties"));
    // The institution alone is not enough: SchoolID follows it, but the sync type stays -1 while
    // no step is chosen, and the fetch button stays disabled.
    form->LEInstelling()->SetLookupID(2);
    EXPECT_EQ(form->SchoolID(), 2);
    EXPECT_EQ(form->GetSyncTYpe(), -1);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    // The index is the step number: step 0 must list object 8311, step 4 object 8315.
    const qint64 objecten[] = {8311, 8312, 8313, 8314, 8315};
    for (int stap = 0; stap < 5; ++stap) {
        SCOPED_TRACE(stap);
        form->RBStap(stap)->setChecked(true);
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        // One button fetches and clears by turns. After this click it reads "&Leegmaken", and the
        // steps and the institution are locked so that they keep matching the rows shown.
        form->BOphalen()->click();
        TQumoClientDataSet* ds = form->CDSRijen();
        ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_TRUE(Kolom(ds, "J_BIGINT1").contains(QString::number(objecten[stap])));
        EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
        EXPECT_FALSE(form->RBStap(0)->isEnabled());
        EXPECT_FALSE(form->LEInstelling()->isEnabled());
        EXPECT_TRUE(form->BOpnieuw()->isEnabled());
        // The second click clears. Without it the next round would start with open data, and its
        // first click would clear instead of fetch.
        form->BOphalen()->click();
        EXPECT_FALSE(ds->Active());
        EXPECT_TRUE(form->RBStap(0)->isEnabled());
    }
    // The refusal's last call shows its message and answer.
    form->RBStap(4)->setChecked(true);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSRijen();
    // The memo text further down belongs to the current row, so the refusal must be the current
    // one before it is read.
    ASSERT_TRUE(ds->Locate(S("J_BIGINT1"), 8315));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT3"))->AsString(), S("Concurrency token verouderd"));
    EXPECT_EQ(form->MMemo()->toPlainText(), S("De weigering werd intussen gewijzigd in Discimus."));
    // The same field carries two captions: the display label says "Davinci ID", the grid shows
    // "Discimus ID".
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->DisplayLabel(), S("Davinci ID"));
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->GridCaption(), S("Discimus ID"));
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->AsString(), S("930005"));
}

// Covers one send that succeeds and one that the server refuses. Both must leave the screen
// cleared and unlocked, ready for a new fetch; they differ in the dialogs.
TEST_F(DiscimusAnnulatiesTest, SendingQueuesTheTickedCancellationsAndClearsAlsoWhenRefused)
{
    auto* form = OpenFromMenu<TDiscimusSyncVerwijderForm>(S("Discimus|Synchronisatie verwijderingen"));
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    form->RBStap(1)->setChecked(true);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSRijen();
    ASSERT_TRUE(ds->Locate(S("J_BIGINT1"), 8312));
    form->BAlles()->click();
    // Kept before the send, because the send clears the screen and the count on JOBDATA below
    // needs the number of the job that held the fetched rows.
    const int job = form->JobID();
    form->BOpnieuw()->click();
    // All rows were ticked, but only object 8312, the one of step 1, is counted: it must have
    // exactly one call of type 951.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 8312 AND WC_CALLTYPE = 951 "
                      "AND WC_CALLSTATUS = 'X' AND WC_CALLFOUTCODE = 'X'"))
                  .toInt(),
              1);
    // A successful send is silent, so a text found here is the reason of a failure.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->RBStap(1)->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 412").arg(job)).toInt(), 0);

    // A refused send clears too.
    form->BOphalen()->click();
    ASSERT_TRUE(ds->Active());
    // Takes the place of the handler of job 412 only after the fetch above has worked, so that it
    // is the send that runs into the error. Execute leaves by the raised error and therefore
    // returns no result; Prepare does nothing.
    TServerJobHandler weiger;
    weiger.RightsKey = S("*");
    weiger.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(S("Het departement is niet bereikbaar."));
    };
    weiger.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    FServer.Server().RegisterJobHandler(412, weiger);
    form->BOpnieuw()->click();
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("Het departement is niet bereikbaar.")));
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->RBStap(1)->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    FDialogs.Clear();
}

class DiscimusStudiebewijzenTest : public DiscimusAnnulatiesTest
{
protected:
    // Opens the certificate screen with institution 1, the school year whose item data is 1 and
    // all pupils chosen, but fetches nothing yet. The year is found by its data and not by its
    // position in the list. Null when the menu entry did not open, so each test checks the result
    // first.
    TDiscimusStudiebewijzenForm* Scherm()
    {
        auto* form = OpenFromMenu<TDiscimusStudiebewijzenForm>(S("Discimus|Studiebewijzen versturen"));
        if (!form)
            return nullptr;
        form->LEInstelling()->SetLookupID(1);
        form->CBSchooljaar()->setCurrentIndex(form->CBSchooljaar()->findData(1));
        form->RBAlle()->setChecked(true);
        return form;
    }
};

TEST_F(DiscimusStudiebewijzenTest, TheTabsHoldThePupilsByWhatTheirCertificateAllows)
{
    TDiscimusStudiebewijzenForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->FoutenZichtbaar());
    // No job exists before the first fetch, which the form shows as -1.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->JobWaarden(), (QVariantList{1, 1, false, false, -1}));
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    ASSERT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->BOphalen()->text(), S("&Leeg maken"));
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    using T = TDiscimusStudiebewijzenForm;
    // Sorted because the order of the rows is not what is tested. The sort is on text, so an added
    // pupil "10" would come before "7".
    QStringList nu = Kolom(form->RijSet(T::tNu), "LL_ID");
    nu.sort();
    EXPECT_EQ(nu, (QStringList{S("7"), S("8")}));
    EXPECT_EQ(Kolom(form->RijSet(T::tNiet), "LL_ID"), (QStringList{S("9")}));
    EXPECT_EQ(form->RijSet(T::tNiet)->FieldByName(S("J_TEXT1"))->AsString(), S("Geen officieel studiebewijs"));
    // Only asks that pupil 10 is among them; other pupils without a certificate may be on this
    // tab.
    EXPECT_TRUE(Kolom(form->RijSet(T::tZonder), "LL_ID").contains(S("10")));
    EXPECT_TRUE(Kolom(form->RijSet(T::tLater), "LL_ID").isEmpty());
    EXPECT_EQ(form->RijSet(T::tZonder)->FieldByName(S("KL_CODE"))->DisplayLabel(), S("Laatste klas"));
    // Sorting on the name sorts on the sort name.
    QString veld = S("LL_NAAM");
    // The handler is called directly, without a click on the grid. It changes the field name it
    // receives by reference: LL_NAAM goes in, LL_NAAMSORT comes out.
    form->Grid(T::tNu)->OnGetSortField(veld);
    EXPECT_EQ(veld, S("LL_NAAMSORT"));

    // "Toon enkel fouten" hides exactly the objects of state 3.
    TQumoClientDataSet* communicatie = form->RijSet(T::tCommunicatie);
    // The count goes from 2 to 1 and back to 2, so the tick must filter the rows and not remove
    // them.
    EXPECT_EQ(communicatie->RecordCount(), 2);
    form->CBEnkelFouten()->setChecked(true);
    EXPECT_EQ(Kolom(communicatie, "STATUSOBJECT"), (QStringList{S("1")}));
    form->CBEnkelFouten()->setChecked(false);
    EXPECT_EQ(communicatie->RecordCount(), 2);

    // The tab chooses the screen's rows.
    form->PCTabs()->setCurrentIndex(2);
    EXPECT_EQ(form->MainDataSet(), form->RijSet(T::tNiet));
    // Read while the data are open; the click below clears them and must also delete the rows of
    // this job on the server.
    const int job = form->JobID();
    form->BOphalen()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 413").arg(job)).toInt(), 0);
    EXPECT_FALSE(form->RijSet(T::tNu)->Active());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
}

TEST_F(DiscimusStudiebewijzenTest, NothingTickedQueuesNothingAndErrorsShowTheirTab)
{
    TDiscimusStudiebewijzenForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    using T = TDiscimusStudiebewijzenForm;
    // Taken before the click, since the demo school may have calls of its own; afterwards the
    // number must be unchanged.
    const int calls = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt();
    form->BVersturen()->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Er zijn geen leerlingen geselecteerd")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt(), calls);
    // With nothing ticked the rows stay open, unlike after a real send, so the user can still tick
    // them.
    EXPECT_TRUE(form->RijSet(T::tNu)->Active());
    // Emptied so that the check on the error message below sees only texts of the second send.
    FDialogs.Clear();

    // Pupil 8 has a national number, pupil 7 none: one call, one error.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '13020300155' WHERE LL_ID = 8"));
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL WHERE LL_ID = 7"));
    form->BAlles()->click();
    form->BVersturen()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 960 AND WC_CALLSTATUS = 'X'")).toInt(),
              1);
    EXPECT_TRUE(form->FoutenZichtbaar());
    // The errors tab is the last one, and the send brings it to the front.
    EXPECT_EQ(form->PCTabs()->currentIndex(), form->PCTabs()->count() - 1);
    EXPECT_EQ(Kolom(form->RijSet(T::tFouten), "LL_ID"), (QStringList{S("7")}));
    // The rows to send are closed even though one pupil failed, while the errors tab keeps its row
    // for pupil 7.
    EXPECT_FALSE(form->RijSet(T::tNu)->Active());
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("zijn er 1 fouten")))
        << FDialogs.Texts().join(S("|")).toStdString();
    FDialogs.Clear();
    // Asked before CloseForm, as the form should not be used once it is closed. The errors still
    // belong to this job until then.
    const int job = form->JobID();
    form->CloseForm();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 413").arg(job)).toInt(), 0);
}

} // namespace
