// The synchronisation with Discimus DKO on the demo school, opened from its
// menu entry beside the arts school and driven through its widgets, with
// the server's job 458: Warre Van den Broeck's registered person was
// refused, his enrolment's call waits after a communication error, Ella
// Vermeulen's registered person went through and her enrolment was never
// sent.

#include "Dlgdepartementcalls.h"
#include "Frmdiscimusdkosync.h"
#include "Frmdkobrowseinstellingen.h"
#include "artscourses/Discimusdkosyncjobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Drives the Discimus DKO screen through its menu entry, actions and widgets against an embedded
// server, and checks the widgets together with the JOBDATA and WEBSERVICECALL rows behind them.
// Scherm opens the screen and puts its settings browser on institution 7702. A fetch runs the job
// for the chosen step and opens that step's dataset, which Rijen turns into comparable strings.
// Once rows are shown the choices are locked and the same button clears, so a test can fetch twice
// in a row only when the first fetch found nothing. The last test leaves the screen out and calls
// the job as two users with different rights.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
// An LL_ID value. It finds the pupil's row in the list of either step, and the call history must
// be opened with the same number.
constexpr int cWarre = 14;

class DiscimusdkosyncTest : public TModuleTest
{
protected:
    DiscimusdkosyncTest() : TModuleTest("DiscimusdkosyncTest") {}

    // The job handlers and the preferred institution are set before the module is loaded and
    // before a test opens a screen, so the screen finds both from its first moment.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Discimusdkosyncjobs::RegisterDiscimusdkosyncJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // Deletes the forms a test left open while the server of the fixture is still there; the base
    // tear-down comes last for that reason.
    void TearDown() override
    {
        // The open forms are copied first because deleting one can change the list being walked. A
        // QPointer turns null when its form went together with another, and deleting null does
        // nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Returns null when the menu entry gave no such form, so callers assert on the result. Inside,
    // only EXPECT can be used: the ASSERT macros need a function that returns void.
    TDiscimusDKOSyncForm* Scherm()
    {
        auto* form = OpenFromMenu<TDiscimusDKOSyncForm>();
        if (form == nullptr)
            return nullptr;
        // The cast gives null for another kind of browser. That is reported, and the Locate below
        // is then skipped instead of going through a null pointer.
        auto* instellingen = dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen != nullptr)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return form;
    }

    // Joins the asked fields of each row with a bar, so empty values stay visible: "12|||" is
    // pupil 12 with three empty fields. The order of the rows counts in a comparison.
    static QStringList Rijen(TDataSet* dataSet, const QStringList& fields)
    {
        QStringList rows;
        // A closed dataset gives one marker row, which keeps it apart from an open dataset without
        // rows, where the list is empty.
        if (!dataSet->Active())
            return {S("(dicht)")};
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << dataSet->FieldByName(field)->AsString();
            rows << values.join(u'|');
        }
        // The walk ends past the last row. The cursor goes to the first row, not to where the
        // caller had it, so tests locate their pupil after calling this.
        dataSet->First();
        return rows;
    }

    // Counts the rows of every record type under the job id; 0 means that the job was cleaned
    // completely.
    int JobRows(int jobID) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(); }
};

TEST_F(DiscimusdkosyncTest, StepOneListsTheFailedRegisteredPersonsAndLocksTheChoices)
{
    // The demo's school year 2017 of the old decree is not offered.
    TDiscimusDKOSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Discimus synchronisatie"));
    EXPECT_EQ(form->SCID(), cKunstacademie);
    EXPECT_EQ(form->SJID(), Adminprefs::WerkJaarID());
    EXPECT_TRUE(form->RBStap(0)->isChecked());
    EXPECT_TRUE(form->CBToonFouten()->isChecked());
    // Only the school years of the new decree are offered.
    TDataSet* jaren = form->CDSSelectSchoolJaar();
    EXPECT_FALSE(jaren->Locate(S("SJ_CODE"), S("2017")));
    EXPECT_TRUE(jaren->Locate(S("SJ_CODE"), S("2026")));
    // Checks each offered year, not just the two codes above. The comparison is strict: a year
    // from 1 September 2018 passes, one from 31 August 2018 does not.
    for (jaren->First(); !jaren->Eof(); jaren->Next())
        EXPECT_GT(jaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate(), QDate(2018, 8, 31));

    Trigger(form, "AOphalen");
    // The five values the server received.
    const QVariantList data = form->JobData();
    // Has to stop the test on another size, because at() may not be called beyond the end of the
    // list.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(0).toInt(), cKunstacademie);
    EXPECT_EQ(data.at(1).toDateTime(), Adminprefs::WerkDatum());
    // The step is counted from 0: the first radio button sends 0, the second 1.
    EXPECT_EQ(data.at(2).toInt(), 0);
    EXPECT_EQ(data.at(3).toInt(), Adminprefs::WerkJaarID());
    EXPECT_EQ(data.at(4).toBool(), true);
    // Warre's registered person was refused; Mathis's, enrolled in October,
    // was never sent.
    EXPECT_EQ(Rijen(form->ActiveCDS(), {S("LL_ID"), S("CALLSTATUS"), S("CALLFOUTCODE"), S("FOUTBOODSCHAP")}),
              (QStringList{S("12|||"), S("14|V|F|Geboortedatum ontbreekt")}));
    // The memo shows the message of the current row, and Rijen left the cursor on pupil 12, so the
    // refused pupil is located first.
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("LL_ID"), cWarre));
    EXPECT_EQ(form->mmFoutLaatsteCall()->toPlainText(), S("Fout 12: de geboortedatum van de persoon ontbreekt"));
    // Rows: the choices are locked and the button clears.
    EXPECT_EQ(form->BOphalen()->defaultAction()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->LEinstelling()->isEnabled());
    EXPECT_FALSE(form->ESchooljaar()->isEnabled());
    EXPECT_FALSE(form->RBStap(1)->isEnabled());
    EXPECT_FALSE(form->CBToonFouten()->isEnabled());

    // "&Leegmaken": the list closed, the job cleaned, the choices back.
    const int jobID = form->JobID();
    // Rows must exist before the clearing, otherwise the count of 0 afterwards would prove
    // nothing.
    EXPECT_GT(JobRows(jobID), 0);
    // A real click runs whichever action the button holds at this moment, which is the clearing
    // one after a fetch with rows.
    form->BOphalen()->click();
    EXPECT_FALSE(form->ActiveCDS()->Active());
    EXPECT_EQ(JobRows(jobID), 0);
    EXPECT_EQ(form->BOphalen()->defaultAction()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->ESchooljaar()->isEnabled());

    // Every pupil, and the same job id again.
    form->CBToonFouten()->setChecked(false);
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->JobID(), jobID);
    // With the errors-only box off, pupil 13 joins the list: its call has status V and was left
    // out of the first fetch.
    EXPECT_EQ(Rijen(form->ActiveCDS(), {S("LL_ID"), S("CALLSTATUS")}), (QStringList{S("12|"), S("14|V"), S("13|V")}));
}

TEST_F(DiscimusdkosyncTest, AnEmptyFetchKeepsTheChoicesAndTheSameInstitutionDoesNotClear)
{
    TDiscimusDKOSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    // A school year without enrolments of the arts school.
    TDataSet* jaren = form->CDSSelectSchoolJaar();
    ASSERT_TRUE(jaren->Locate(S("SJ_CODE"), S("2025")));
    // The lookup works with SJ_ID, so the year is first located by its code and its id read from
    // that row.
    form->ESchooljaar()->SetLookupID(jaren->FieldByName(S("SJ_ID"))->AsInteger());
    Trigger(form, "AOphalen");
    // Open but empty is a fetch that found nothing; a cleared list would be closed.
    EXPECT_TRUE(form->ActiveCDS()->Active());
    EXPECT_TRUE(form->ActiveCDS()->IsEmpty());
    EXPECT_EQ(form->BOphalen()->defaultAction()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->ESchooljaar()->isEnabled());
    EXPECT_FALSE(Enabled(form, "AExecute"));

    form->ESchooljaar()->SetLookupID(Adminprefs::WerkJaarID());
    Trigger(form, "AOphalen");
    // Without rows here, the check that choosing the same institution keeps them would pass for
    // nothing.
    ASSERT_FALSE(form->ActiveCDS()->IsEmpty());
    // The same institution chosen again keeps the rows.
    form->LEinstelling()->SetLookupID(cKunstacademie);
    EXPECT_TRUE(form->ActiveCDS()->Active());
    EXPECT_FALSE(form->ActiveCDS()->IsEmpty());
}

TEST_F(DiscimusdkosyncTest, StepTwoShowsChangesAndResendQueuesTheTickedCallsAgain)
{
    TDiscimusDKOSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    // The step is chosen before the fetch, since the radio buttons are disabled as soon as rows
    // are shown.
    form->RBStap(1)->setChecked(true);
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->JobData().at(2).toInt(), 1);
    TDataSet* rows = form->ActiveCDS();
    EXPECT_EQ(rows, form->CDSDiscimusDKOSyncINS());
    // Warre's call waits after an error; Ella's and Mathis's enrolments were
    // never sent.
    EXPECT_EQ(Rijen(rows, {S("LL_ID"), S("CALLSTATUS"), S("CALLFOUTCODE"), S("Wijzigingen")}),
              (QStringList{S("12|||True"), S("14|R|C|False"), S("13|||True")}));
    ASSERT_TRUE(rows->Locate(S("LL_ID"), cWarre));
    EXPECT_EQ(form->mmFoutLaatsteCall()->toPlainText(),
              S("De webservice antwoordde niet binnen 30 seconden (tweede poging)"));
    EXPECT_TRUE(rows->FieldByName(S("Wijzigingen"))->Visible());
    EXPECT_FALSE(rows->FieldByName(S("STATUSOBJECT"))->Visible());

    // All, then none, then Warre alone.
    Trigger(form, "ASelectAll");
    // Counts the ticks in the database and not in the dataset, so it also shows that the action
    // stored them. The 3 are the three pupils listed above.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(form->JobID())).toInt(), 3);
    Trigger(form, "ASelectNone");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(form->JobID())).toInt(), 0);
    ASSERT_TRUE(rows->Locate(S("LL_ID"), cWarre));
    // The test doesn't post this edit; the resend has to include the tick all the same, as the new
    // status of call 31202 shows.
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    // Kept now because the resend clears the list, and the rows of this job are counted
    // afterwards.
    const int jobID = form->JobID();
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("De gegevens van de aangevinkte leerlingen \r\nzullen opnieuw verstuurd worden naar Discimus"));
    FDialogs.Clear();
    // Queued again (the embedded server has no sender), and cleared.
    EXPECT_EQ(Rows(S("SELECT WC_CALLSTATUS, WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = 31202")),
              QStringList{S("X|X")});
    // The counterpart: a call whose pupil was not ticked in this step keeps its status and error
    // code.
    EXPECT_EQ(Rows(S("SELECT WC_CALLSTATUS, WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = 31201")),
              QStringList{S("V|F")});
    EXPECT_FALSE(rows->Active());
    EXPECT_EQ(JobRows(jobID), 0);
    EXPECT_TRUE(form->RBStap(0)->isEnabled());
}

TEST_F(DiscimusdkosyncTest, ADoubleClickShowsThePupilsCallHistory)
{
    TDiscimusDKOSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    form->RBStap(1)->setChecked(true);
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("LL_ID"), cWarre));
    // The checks on the dialog stand in a callback. If no dialog opened they would be skipped
    // silently, so this flag is tested at the end.
    bool shown = false;
    // Set up before the double click, because a modal dialog holds the caller until it closes; the
    // callback closes it after its checks.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Header(), S("Discimus DKO communicatie voor leerling Van den Broeck Warre"));
        EXPECT_EQ(dialog.CDSCalls()->ProvName(), S("DSPDiscimusDKOLL"));
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(S("LL_ID"))->AsInteger(), cWarre);
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(S("SC_ID"))->AsInteger(), cKunstacademie);
        EXPECT_EQ(dialog.CDSCalls()->RecordCount(), 2);
        dialog.close();
    });
    form->GDiscimusSync()->OnDblClick();
    EXPECT_TRUE(shown);
}

TEST_F(DiscimusdkosyncTest, TheServerReceivesTheFiveValuesOfEachStep)
{
    // A job 458 that records what it gets and finds nothing: the choices
    // stay free, so both steps are fetched one after the other.
    QList<std::pair<int, QVariantList>> received;
    TServerJobHandler recorder;
    recorder.RightsKey = S("*");
    // Takes the place of the real preparation and writes no rows, so the fetched list stays empty.
    recorder.Prepare = [&received](TEmbeddedSession&, int jobID, const QVariant& data) {
        received.append({jobID, data.toList()});
    };
    // Captures nothing, so it can still be called when TearDown deletes the form after the test's
    // local list is gone.
    recorder.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    FServer.Server().RegisterJobHandler(458, std::move(recorder));
    TDiscimusDKOSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    EXPECT_TRUE(form->RBStap(1)->isEnabled());
    form->RBStap(1)->setChecked(true);
    form->CBToonFouten()->setChecked(false);
    Trigger(form, "AOphalen");
    ASSERT_EQ(received.size(), 2);
    const QDateTime werkdatum = Adminprefs::WerkDatum();
    for (int stap = 0; stap < 2; ++stap) {
        SCOPED_TRACE(stap);
        const QVariantList& data = received.at(stap).second;
        ASSERT_EQ(data.size(), 5);
        EXPECT_EQ(data.at(0).toInt(), cKunstacademie);
        EXPECT_EQ(data.at(1).toDateTime(), werkdatum);
        EXPECT_EQ(data.at(2).toInt(), stap);
        EXPECT_EQ(data.at(3).toInt(), Adminprefs::WerkJaarID());
        // True for step 0 and false for step 1, because the box was unticked between the two
        // fetches.
        EXPECT_EQ(data.at(4).toBool(), stap == 0);
        EXPECT_EQ(received.at(stap).first, form->JobID());
    }
    EXPECT_EQ(form->ActiveCDS(), form->CDSDiscimusDKOSyncINS());
    EXPECT_EQ(form->BOphalen()->defaultAction()->text(), S("&Ophalen"));
}

TEST_F(DiscimusdkosyncTest, TheServerChecksTheRightsOfEveryRun)
{
    FServer.CreateUser(S("kijker"), {{S("TDiscimusDKOSyncForm"), urRead}});
    FServer.CreateUser(S("vreemde"), {});
    // Turns a run into text: the message of the exception, or "(geen fout)" when none came, so
    // success and refusal are compared in the same way.
    const auto run = [](TCustomQumoConnection& connection, bool execute) {
        const int job = Serverjobs::GetJobID(connection);
        const QVariant data = Serverjobs::CreateJobData({cKunstacademie, QDateTime(), 0, 2, false});
        try {
            if (execute)
                Serverjobs::ExecuteJob(connection, 458, job, data);
            else
                Serverjobs::PrepareJob(connection, 458, job, data);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return S("(geen fout)");
    };
    auto kijker = FServer.Login(S("kijker"));
    auto vreemde = FServer.Login(S("vreemde"));
    // Reading the form is enough to prepare the job but not to execute it; a user without any
    // right is already refused at the preparation.
    EXPECT_EQ(run(*kijker, false), S("(geen fout)"));
    EXPECT_TRUE(run(*kijker, true).contains(S("Onvoldoende rechten")));
    EXPECT_TRUE(run(*vreemde, false).contains(S("Onvoldoende rechten")));
}

} // namespace
