// Turning approved hour-allocation fiches into assignments (job 514 in its
// four steps, driven through the screen), giving contracts a main function
// in group, and the two server conversions of account and phone numbers
// (jobs 264 and 390) with their administrator-only rule.

#include "file/Frmhoofdfunctieingroep.h"
#include "file/Frmpersoneelkastdocumenten.h"
#include "file/Frmpsoffice365.h"
#include "file/Frmtaddconcordanties.h"
#include "hourallocation/Frmomzettinguurverdeling.h"
#include "pay/Frmserverconversies.h"
#include "rtl/Literal.h"

#include "Demojaren.h"
#include "Frajsonviewer.h"
#include "Frmbrowsebasis.h"
#include "Pdftext.h"
#include "MSGraphTypes.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "checks/Bankiban.h"
#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "docs/Mgrdocument.h"
#include "school/Schooljobs.h"
#include "staff/Omzettinguurverdelingjob.h"
#include "staff/Serverconversiejobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Fradocuments.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

// Every node text of the tree, depth first.
QStringList Knopen(TJsonViewerFrame* viewer)
{
    // The iterator gives a parent before its children, so a caller can compare the list with the
    // tree read from top to bottom. Only column 0 is read, and an empty tree gives an empty list.
    QStringList texts;
    for (QTreeWidgetItemIterator it(viewer->TVJson()); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// Fixture for the screens driven here. It puts a recorder in front of the real handler of the
// conversion job, so that a test can compare the steps a screen sent with the effect those steps
// had on the demo database. KastDocumentenTest builds on it for the cabinet documents.
class OmzettingTest : public TStaffModuleTest
{
protected:
    OmzettingTest() : TStaffModuleTest("OmzettingTest") {}

    // A test may call this again after it has registered a handler of its own for the same job:
    // registering under the same job number puts the recorder back in place.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The steps the screen sends, then the server's own handling.
        TServerJobHandler echt = Omzettinguurverdelingjob::OmzettingUurverdelingHandler();
        // The recorder starts as a copy of the real handler, so whatever Prepare and Execute do
        // not cover stays as it was. The two lambdas hold their own copy of the real one, because
        // the local variable is gone by the time the server calls them.
        TServerJobHandler opname = echt;
        // The data is noted before the call is passed on, so a step counts as sent even when the
        // server's own handling throws.
        opname.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << data.toList();
            echt.Prepare(session, jobID, data);
        };
        // Execute hands back what the real handler returns, so the screen gets the same answer as
        // without the recorder.
        opname.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << data.toList();
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Omzettinguurverdelingjob::JobOmzettingUurverdeling, std::move(opname));
    }

    // Makes the form by its class name through the form factory, the way the program does, and
    // shows it. EXPECT is used because ASSERT can't stand in a function that returns a value. The
    // result may therefore be null, and each test asserts on it before using the form.
    template <class T> T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // The step number is the third value of the job data: {"1", "2026", 0} gives 0. Data with
    // fewer than three values would read as 0 as well, since value() gives an invalid variant
    // there.
    QList<int> Stappen() const
    {
        QList<int> stappen;
        for (const QVariantList& data : FStappen)
            stappen << data.value(2).toInt();
        return stappen;
    }

    // A click on a disabled button does nothing in Qt and would pass unnoticed, hence the check
    // beforehand. A failed ASSERT leaves this helper only: the test is marked failed but runs on.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QAbstractButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // A name without a widget also gives false, so a false answer says "not usable" and does not
    // prove that the widget exists.
    static bool Aan(QWidget* form, const char* name)
    {
        auto* widget = Child<QWidget>(form, name);
        return widget && widget->isEnabled();
    }

    // One entry for each Prepare or Execute call that reached the recorder, in the order of
    // arrival. A test clears it when it wants to count from a later point.
    QList<QVariantList> FStappen;
};

} // namespace

// --- conversion of the hour allocation ------------------------------------------------

TEST_F(OmzettingTest, TheFourStepsControlPrepareTryAndCreateTheAssignmentsOfTheChosenFiches)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // The demo's line still to be checked would keep the fiche from approval.
    Exec(S("UPDATE UURVERDELING SET UV_FLAGS = 0"));
    // The year after the work year is found by its code, not as its id + 1.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (9, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30', "
           "'2028-08-31')"));
    // The form is opened after the changes to the school years, because it picks its default year
    // from them: id 9, the row just added with code 2027.
    auto* form = Open<TPSOmzettingUurverdelingToOpdracht>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Omzetting Uurverdeling naar Opdracht"));
    auto* jaar = Child<TQumoLookupEdit>(form, "LESchooljaar");
    ASSERT_NE(jaar, nullptr);
    EXPECT_EQ(jaar->GetLookupID(), 9);
    // The rest of the test works on year 2, whose code 2026 comes back in the job data of the
    // first step.
    jaar->SetLookupID(2);
    // Start: only "Ophalen"; the allocation screen opens on a loaded list only.
    EXPECT_TRUE(Aan(form, "BOphalen"));
    for (const char* uit : {"BVolgende", "BAllesSelecteren", "BNietsSelecteren", "BControle"})
        EXPECT_FALSE(Aan(form, uit)) << uit;
    // The link's availability depends on the state of the screen: off before the fetch, usable
    // once the fiches are loaded and checked, and off again on the second page.
    EXPECT_FALSE(form->FormLinkByName(S("Controle uurverdeling"))->Available);

    // A fiche marked converted is never selected by "Alles selecteren".
    Exec(S("UPDATE UURVERDELINGFICHE SET UF_FLAGS = 14 WHERE UF_ID = 2"));
    Klik(form, "BOphalen");
    // Flags 14 is 8 + 4 + 2. The 8 marks the fiche as converted and the 4 as approved. Fetching
    // takes away the 4 and leaves the 8, so the fiche still shows "+" in UF_OMGEZET while the sum
    // over bit 4 is zero.
    TQumoClientDataSet& fiches = *form->CDSFicheSJ();
    ASSERT_EQ(fiches.RecordCount(), 2);
    // The approval is "Correct" as a field and "Goedgekeurd " above its column.
    auto* grid = Child<TQumoDBgrid>(form, "GRFiches");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(fiches.FieldByName(S("UF_GOEDGEKEURD"))->DisplayLabel(), S("Correct"));
    EXPECT_EQ(grid->Model().headerData(grid->ColumnByName(S("UF_GOEDGEKEURD")), Qt::Horizontal).toString(),
              S("Goedgekeurd "));
    // Fetching clears the approval of every fiche.
    EXPECT_EQ(Value(S("SELECT SUM(UF_FLAGS & 4) FROM UURVERDELINGFICHE")).toInt(), 0);
    // With a list loaded, fetching is closed off until the school year changes; the end of this
    // test shows it open again.
    EXPECT_FALSE(Aan(form, "BOphalen"));
    EXPECT_TRUE(Aan(form, "BAllesSelecteren"));
    Klik(form, "BAllesSelecteren");
    // Two fiches are loaded and one is marked: the converted fiche 2 is passed over.
    EXPECT_EQ(fiches.GetCheckedCount(), 1);
    // Field values are read from the current record, so the fiche has to be located before its
    // marks can be checked.
    ASSERT_TRUE(fiches.Locate(S("UF_ID"), 2));
    EXPECT_EQ(fiches.FieldByName(S("UF_OMGEZET"))->AsString(), S("+"));
    EXPECT_EQ(fiches.FieldByName(S("UF_SELECTED"))->AsString(), S("-"));
    Klik(form, "BNietsSelecteren");
    EXPECT_EQ(fiches.GetCheckedCount(), 0);

    // Nothing marked: nothing sent.
    Trigger(form, "AControleren");
    // The check on the selection is made by the screen itself, before any job data leaves it. The
    // empty step list proves that the server was not asked.
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen fiche geselecteerd."));
    EXPECT_TRUE(FStappen.isEmpty());

    // The previous step removed the marks, so fiche 1 has to be marked again before the control
    // can run.
    Klik(form, "BAllesSelecteren");
    Trigger(form, "AControleren");
    // ASSERT rather than EXPECT, because the next line takes the first entry and may not do so on
    // an empty list.
    ASSERT_EQ(Stappen(), QList<int>{0});
    EXPECT_EQ(FStappen.at(0), (QVariantList{S("1"), S("2026"), 0}));
    // Kept apart because the form forgets its job number when the year changes, while the last
    // database check still needs it.
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    // Controlled: the first chosen fiche is current, its check result shown.
    EXPECT_EQ(fiches.FieldByName(S("UF_ID"))->AsInteger(), 1);
    EXPECT_EQ(fiches.FieldByName(S("UF_GOEDGEKEURD"))->AsString(), S("+"))
        << fiches.FieldByName(S("UF_CHECKRESULT"))->AsString().toStdString();
    EXPECT_EQ(fiches.GetCheckedCount(), 1);
    // After the control the way forward opens and the selection closes, so that the fiches taken
    // to the next page are the ones that were controlled.
    EXPECT_TRUE(Aan(form, "BVolgende"));
    EXPECT_FALSE(Aan(form, "BAllesSelecteren"));
    // One button serves both ways: it reads "Controleren" before the control and "Leegmaken" after
    // it.
    EXPECT_EQ(Child<QToolButton>(form, "BControle")->text(), S("Leegmaken"));
    EXPECT_TRUE(Knopen(Child<TJsonViewerFrame>(form, "FRControle")).contains(S("Fiche: UV2026")))
        << Knopen(Child<TJsonViewerFrame>(form, "FRControle")).join(u'|').toStdString();
    EXPECT_NE(form->OpenFormLink(S("Controle uurverdeling")), nullptr);

    // The first move to the second page sends step 1, fills the list of prepared fiches and hides
    // the first page.
    Klik(form, "BVolgende");
    EXPECT_EQ(Stappen(), (QList<int>{0, 1}));
    EXPECT_TRUE(form->Voorbereid());
    auto* pages = Child<QTabWidget>(form, "PCPages");
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_FALSE(pages->isTabVisible(0));
    // Two fiches were fetched but one was marked, and only that one is carried over.
    EXPECT_EQ(form->CDSGGFiches()->RecordCount(), 1);
    // The real run stays closed until the trial has been done: "Verwerken" sends step 2 and then
    // gives way to "Uitvoeren".
    EXPECT_TRUE(Aan(form, "BVerwerken"));
    EXPECT_FALSE(Aan(form, "BUitvoeren"));
    // Once prepared the marks of the fiche list stay as they were sent.
    EXPECT_THROW(fiches.Edit(), EAbort);
    // On the second page the allocation screen does not open.
    EXPECT_FALSE(form->FormLinkByName(S("Controle uurverdeling"))->Available);

    // Back and forth does not prepare again.
    Klik(form, "BVorige");
    EXPECT_EQ(pages->currentIndex(), 0);
    Klik(form, "BVolgende");
    // The flag behind Voorbereid() is still set, so going forward again only changes the page and
    // sends no second step 1.
    EXPECT_EQ(Stappen(), (QList<int>{0, 1}));
    EXPECT_EQ(pages->currentIndex(), 1);

    // Counted before the trial, as the starting point for two checks: the trial leaves the number
    // the same and the real run raises it.
    const int opdrachtenVoor = Value(S("SELECT COUNT(*) FROM OPDRACHT")).toInt();
    Klik(form, "BVerwerken");
    EXPECT_EQ(Stappen(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Aan(form, "BUitvoeren"));
    EXPECT_FALSE(Aan(form, "BVerwerken"));
    const QStringList resultaat = Knopen(Child<TJsonViewerFrame>(form, "FRResultaten"));
    EXPECT_TRUE(resultaat.contains(S("Fiche: UV2026"))) << resultaat.join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OPDRACHT")).toInt(), opdrachtenVoor) << "a trial creates nothing";

    // Step 3 creates the assignments. Afterwards the page changes to showing problems, the
    // conflict panel is hidden and both run buttons are closed, which leaves only the way back.
    Klik(form, "BUitvoeren");
    EXPECT_EQ(Stappen(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(form->ProbleemModus());
    EXPECT_EQ(Child<QLabel>(form, "LResultaten")->text(), S("Problemen"));
    // isVisibleTo(form) asks whether the panel would show inside the form, so the answer does not
    // depend on the form itself being on screen.
    EXPECT_FALSE(Child<QWidget>(form, "PConflicten")->isVisibleTo(form));
    EXPECT_FALSE(Aan(form, "BUitvoeren"));
    EXPECT_FALSE(Aan(form, "BVerwerken"));
    EXPECT_TRUE(Aan(form, "BVorige"));
    // Bit 8 is the converted mark of the fiche. It is checked in the database here, and a few
    // lines further as "+" in the list the screen shows.
    EXPECT_EQ(Value(S("SELECT UF_FLAGS & 8 FROM UURVERDELINGFICHE WHERE UF_ID = 1")).toInt(), 8);
    // The exact number depends on the demo data, so it is only bounded: at least one new
    // assignment, and no more than fiche 1 has lines.
    const int nieuw = Value(S("SELECT COUNT(*) FROM OPDRACHT")).toInt() - opdrachtenVoor;
    const int lijnen = Value(S("SELECT COUNT(*) FROM UURVERDELING WHERE UV_FICHE_FK = 1")).toInt();
    EXPECT_GT(nieuw, 0);
    EXPECT_LE(nieuw, lijnen);
    EXPECT_EQ(form->CDSGGFiches()->FieldByName(S("UF_OMGEZET"))->AsString(), S("+"));
    EXPECT_TRUE(Knopen(Child<TJsonViewerFrame>(form, "FRResultaten")).contains(S("Fiche: UV2026")));

    // A second run creates nothing again: the fiche is converted.
    Klik(form, "BVorige");
    Klik(form, "BVolgende");
    // The step list has not grown: no new step 1 is sent after the conversion.
    EXPECT_EQ(Stappen(), (QList<int>{0, 1, 2, 3}));

    // A change of school year cleans the job; "Volgende" waits for a new control.
    Klik(form, "BVorige");
    // Choosing another year drops everything tied to the old one: the job number goes back to -1,
    // the prepared state is lost, the rows in JOBDATA are deleted and the screen stands at
    // "Ophalen" again.
    jaar->SetLookupID(1);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_FALSE(Aan(form, "BVolgende"));
    EXPECT_TRUE(Aan(form, "BOphalen"));
}

// Follows two kinds of refusal: a fiche the control does not approve, and a step 1 that fails on
// the server. After the second one the screen has to be able to send the same step again under the
// same job number.
TEST_F(OmzettingTest, AFailedPreparationIsSentAgainAndAnEmptyPreparedListSendsNothing)
{
    auto* form = Open<TPSOmzettingUurverdelingToOpdracht>();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(2);
    Klik(form, "BOphalen");
    // A line without hours keeps the fiche from being approved.
    Exec(S("UPDATE UURVERDELING SET UV_AANTALUREN = 0 WHERE UV_ID = 1"));
    // The fiche is marked by hand, through Edit, a field value and Post, so the test chooses
    // exactly fiche 1 and does not lean on the select-all button.
    ASSERT_TRUE(form->CDSFicheSJ()->Locate(S("UF_ID"), 1));
    form->CDSFicheSJ()->Edit();
    form->CDSFicheSJ()->FieldByName(S("UF_SELECTED"))->SetAsString(S("+"));
    form->CDSFicheSJ()->Post();
    Trigger(form, "AControleren");
    EXPECT_EQ(form->CDSFicheSJ()->FieldByName(S("UF_GOEDGEKEURD"))->AsString(), S("-"));
    const QStringList controle = Knopen(Child<TJsonViewerFrame>(form, "FRControle"));
    EXPECT_TRUE(controle.contains(S("Reden: Geen uren toegekend"))) << controle.join(u'|').toStdString();

    // Step 1 refused by the server: the list still shows, the flag stays off.
    const int job = form->JobID();
    // The control has just withheld the approval. Flags 6 is 4 + 2, so the approval bit is put on
    // directly in the database and the later retry finds a fiche it can prepare.
    Exec(S("UPDATE UURVERDELINGFICHE SET UF_FLAGS = 6 WHERE UF_ID = 1"));
    // Takes the place of the recorder until PrepareServer() runs again, so the failing step 1 does
    // not appear in the step list. Only Prepare is replaced; the rest of the handler is the real
    // one.
    FServer.Server().RegisterJobHandler(Omzettinguurverdelingjob::JobOmzettingUurverdeling, [] {
        TServerJobHandler weigert = Omzettinguurverdelingjob::OmzettingUurverdelingHandler();
        weigert.Prepare = [](TEmbeddedSession&, int, const QVariant&) {
            Qumoutils::RaiseServerError(S("Voorbereiding mislukt"));
        };
        return weigert;
    }());
    Klik(form, "BVolgende");
    // The server's message reaches the user in a dialog. The page still changes, but the prepared
    // list is empty and the flag stays off.
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Voorbereiding mislukt"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(Child<QTabWidget>(form, "PCPages")->currentIndex(), 1);
    EXPECT_EQ(form->CDSGGFiches()->RecordCount(), 0);
    // Nothing prepared: "Uitvoeren" and "Verwerken" send nothing.
    PrepareServer();
    // The control of this test was recorded earlier. Clearing the list makes the next checks count
    // only what is sent from here on.
    FStappen.clear();
    // Klik() requires an enabled button, so this also shows that "Verwerken" is open here. It is
    // the empty list that holds back the sending.
    Klik(form, "BVerwerken");
    auto* uitvoeren = Child<QPushButton>(form, "BUitvoeren");
    // Without a trial this button is disabled, and a click would not reach its handler. It is
    // switched on by hand to show that the handler itself also stops on an empty list.
    uitvoeren->setEnabled(true);
    uitvoeren->click();
    EXPECT_TRUE(FStappen.isEmpty());
    Klik(form, "BVorige");
    Klik(form, "BVolgende");
    // The failed attempt left the flag off, so going forward sends step 1 once more. It now
    // succeeds, with the job number from before the failure.
    EXPECT_EQ(Stappen(), QList<int>{1});
    EXPECT_TRUE(form->Voorbereid());
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(form->CDSGGFiches()->RecordCount(), 1);
}

TEST_F(OmzettingTest, AResultTreeShowsAJsonObjectAndNothingForAnyOtherText)
{
    TJsonViewerFrame viewer;
    // In the first case a plain value becomes one node, "Fiche: UV2026". The array becomes a node
    // "Probleem" with its elements numbered from 1 below it, and the element's field comes under
    // "Probleem 1". The other cases are an empty text, an array, a bare string and an object that
    // is cut off; none of them gives a node.
    const struct
    {
        const char* Json;
        QStringList Knopen;
    } cases[] = {
        {R"({"Fiche":"UV2026","Probleem":[{"Reden":"Overlapt"}]})",
         {S("Fiche: UV2026"), S("Probleem"), S("Probleem 1"), S("Reden: Overlapt")}},
        {"", {}},
        {"[1, 2]", {}},
        {"\"tekst\"", {}},
        {"{\"Fiche\": ", {}},
    };
    for (const auto& c : cases) {
        // Every text replaces what the tree showed.
        viewer.ClearTreeView();
        // Another object is loaded first, so an empty result can't come from a viewer that had not
        // shown anything yet.
        viewer.SetJsonData(S(R"({"Vorige":1})"));
        viewer.ClearTreeView();
        viewer.SetJsonData(S(c.Json));
        EXPECT_EQ(Knopen(&viewer), c.Knopen) << c.Json;
    }
}

// Differs from a change of year in what remains: the job, the marks, the approvals and the check
// results go, but the fetched fiches stay and can be selected again at once.
TEST_F(OmzettingTest, LeegmakenCleansTheJobAndTheApprovalsAndReturnsToTheFetchedList)
{
    Exec(S("UPDATE UURVERDELING SET UV_FLAGS = 0"));
    auto* form = Open<TPSOmzettingUurverdelingToOpdracht>();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(2);
    Klik(form, "BOphalen");
    Klik(form, "BAllesSelecteren");
    Trigger(form, "AControleren");
    ASSERT_GT(form->JobID(), 0);
    // Proves that the control did set the approval bit in the database; otherwise the zero sum
    // after emptying would say nothing.
    EXPECT_EQ(Value(S("SELECT UF_FLAGS & 4 FROM UURVERDELINGFICHE WHERE UF_ID = 1")).toInt(), 4);
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->CDSFicheSJ()->GetCheckedCount(), 0);
    EXPECT_EQ(Value(S("SELECT SUM(UF_FLAGS & 4) FROM UURVERDELINGFICHE")).toInt(), 0);
    EXPECT_EQ(Child<QToolButton>(form, "BControle")->text(), S("Controleren"));
    EXPECT_TRUE(Aan(form, "BAllesSelecteren"));
    EXPECT_FALSE(Aan(form, "BVolgende"));
    EXPECT_TRUE(Knopen(Child<TJsonViewerFrame>(form, "FRControle")).isEmpty());
}

// --- main function in group -----------------------------------------------------------

TEST_F(OmzettingTest, TheMainFunctionIsSetAndClearedOnTheMarkedContractsInOneApply)
{
    auto* form = Open<TPSHoofdfunctieInGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Hoofdfunctie koppelen in groep"));
    // Without an institution there is nothing to fetch for, so the action opens only after the
    // choice on the next line.
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
    Trigger(form, "AOphalen");
    TQumoClientDataSet& ds = *form->CDSHoofdFunctie();
    // The test marks two different contracts further on, so it can't continue with fewer than two
    // rows.
    ASSERT_GE(ds.RecordCount(), 2);
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->text(), S("&Leegmaken"));
    auto* box = Child<QCheckBox>(form, "CBLeegmaken");
    auto* hoofdfunctie = Child<TQumoParamLookupCombo>(form, "LCHoofdfunctie");
    // The parameter's id is looked up by type and code, so the test does not depend on how the
    // demo data numbers its parameters.
    const qint64 lk = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DVHF' AND P_CODE = 'LK'")).toLongLong();

    // Nothing marked: nothing changes, the list is read again.
    hoofdfunctie->SetLookupID(lk);
    // The whole table is read as one text, so a change to any contract would show, including one
    // outside the list. The fixed order keeps the two texts comparable.
    const QString voor = Rows(S("SELECT DV_ID, DV_HOOFDFUNCTIE_FKP FROM DIENSTVERBAND ORDER BY DV_ID")).join(u';');
    Klik(form, "BHoofdfunctieInstellen");
    EXPECT_EQ(Rows(S("SELECT DV_ID, DV_HOOFDFUNCTIE_FKP FROM DIENSTVERBAND ORDER BY DV_ID")).join(u';'), voor);
    EXPECT_TRUE(ds.Active());

    // Two marked rows get the main function; the current row stays.
    ds.First();
    // Both ids are remembered, because the list is read again after the change and the contracts
    // must still be found in the database.
    const qint64 eerste = ds.FieldByName(S("DV_ID"))->AsLargeInt();
    ds.Edit();
    ds.FieldByName(S("DV_SELECTED"))->SetAsString(S("+"));
    ds.Post();
    ds.Next();
    const qint64 tweede = ds.FieldByName(S("DV_ID"))->AsLargeInt();
    ds.Edit();
    ds.FieldByName(S("DV_SELECTED"))->SetAsString(S("+"));
    ds.Post();
    Klik(form, "BHoofdfunctieInstellen");
    // The list was read again, yet it stands on the contract that was current before, and the
    // joined description of that row already follows the new main function.
    EXPECT_EQ(ds.FieldByName(S("DV_ID"))->AsLargeInt(), tweede);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DIENSTVERBAND WHERE DV_HOOFDFUNCTIE_FKP = %1 AND DV_ID IN (%2, %3)")
                        .arg(lk)
                        .arg(eerste)
                        .arg(tweede))
                  .toInt(),
              2);
    EXPECT_EQ(ds.FieldByName(S("P_OMSCHRIJVING"))->AsString(), S("Leerkracht"));

    // Clearing is offered only with the box ticked, which empties the choice.
    EXPECT_FALSE(Aan(form, "BHoofdfunctieLeegmaken"));
    // The box and the choice exclude each other: ticking the box empties the choice to -1 and
    // opens the clear button, while choosing a function unticks the box and closes the button
    // again.
    box->setChecked(true);
    EXPECT_EQ(hoofdfunctie->GetLookupID(), -1);
    EXPECT_TRUE(Aan(form, "BHoofdfunctieLeegmaken"));
    hoofdfunctie->SetLookupID(lk);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Aan(form, "BHoofdfunctieLeegmaken"));
    box->setChecked(true);
    Klik(form, "BSelecteerAlles");
    // Everything is marked and then the first contract is unmarked. It must keep its main function
    // while the second loses it, which shows that clearing follows the marks and not the whole
    // list.
    ASSERT_TRUE(ds.Locate(S("DV_ID"), eerste));
    ds.Edit();
    ds.FieldByName(S("DV_SELECTED"))->SetAsString(S("-"));
    ds.Post();
    Klik(form, "BHoofdfunctieLeegmaken");
    EXPECT_EQ(Value(S("SELECT DV_HOOFDFUNCTIE_FKP FROM DIENSTVERBAND WHERE DV_ID = %1").arg(eerste)).toLongLong(), lk);
    // A cleared main function is NULL in the database, not the -1 that the empty choice on the
    // screen has.
    EXPECT_TRUE(Value(S("SELECT DV_HOOFDFUNCTIE_FKP FROM DIENSTVERBAND WHERE DV_ID = %1").arg(tweede)).isNull());

    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(ds.Active());
    EXPECT_FALSE(Child<QWidget>(form, "BHoofdfunctieInstellen")->isVisibleTo(form));
    EXPECT_TRUE(Enabled(form, "AOphalen"));
}

// --- server conversions ---------------------------------------------------------------

TEST_F(OmzettingTest, BelgianNumbersAreWrittenNationallyAndOthersAreRefused)
{
    // The left column is typed input, the right the expected spelling, with an empty text for a
    // refusal. "+32 2 123 45 67" gets a 0 in place of +32 and becomes 021234567, written "02 123
    // 45 67"; after a three-digit zone such as 050 the six digits go in pairs. Refused are a
    // foreign prefix, too few digits, text in front of the number, and a mobile number with eleven
    // digits instead of ten.
    const struct
    {
        const char* In;
        const char* Uit;
    } cases[] = {
        {"02/123.45.67", "02 123 45 67"},  {"+32 2 123 45 67", "02 123 45 67"}, {"0032 50 123456", "050 12 34 56"},
        {"050123456", "050 12 34 56"},     {"0475/12.34.56", "0475 12 34 56"}, {"+32 (0)9 234 56 78", "09 234 56 78"},
        {"011 22 33 44", "011 22 33 44"},  {"+31 20 1234567", ""},             {"12345", ""},
        {"tel. 02 123 45 67", ""},         {"04751234567", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Serverconversiejobs::Schrijfwijze(S(c.In)), S(c.Uit)) << c.In;
}

TEST_F(OmzettingTest, AccountNumbersBecomeIBANsWithTheirCountsAndErrorRows)
{
    // 310-1234567-37 is valid (3101234567 mod 97 = 37); the second is not.
    Exec(S("UPDATE PERSONEEL SET PS_BANKREKENING = '310-1234567-37' WHERE PS_ID = 1"));
    Exec(S("UPDATE PERSONEEL SET PS_BANKREKENING = '310123456700' WHERE PS_ID = 2"));
    auto* form = Open<TConvertBBANToIBANForm>();
    ASSERT_NE(form, nullptr);
    // The first click comes with no box ticked: the form answers with a message instead of a
    // conversion.
    Klik(form, "BExecute");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Gelieve minstens een van \"Personeel\" of \"Leerlingen/Cursisten\" aan te vinken"));
    Child<QCheckBox>(form, "CBPersoneel")->setChecked(true);
    Klik(form, "BExecute");
    const QString iban = Value(S("SELECT PS_BANKREKENING FROM PERSONEEL WHERE PS_ID = 1")).toString();
    // The check digits can be worked out by hand: 310123456737 followed by 1114 for BE (B = 11, E
    // = 14) and 00 leaves 63 modulo 97, and 98 - 63 = 35.
    EXPECT_EQ(iban, S("BE35310123456737")) << FDialogs.Texts().join(u'|').toStdString();
    // ISO 13616: the number moved behind its check digits is 1 modulo 97.
    EXPECT_EQ(Bankiban::CalcMod(Bankiban::IbanAlphaToDigit(iban.mid(4) + iban.left(4)), 97), 1);
    // A number that fails its check is left as it was and goes to the error list.
    EXPECT_EQ(Value(S("SELECT PS_BANKREKENING FROM PERSONEEL WHERE PS_ID = 2")).toString(), S("310123456700"));
    const int andere = Value(S("SELECT COUNT(*) FROM PERSONEEL WHERE PS_BANKREKENING IS NOT NULL AND "
                                 "PS_BANKREKENING <> '' AND PS_BANKREKENING NOT LIKE 'BE%'"))
                           .toInt();
    EXPECT_EQ(FDialogs.Last().Text, S("Omzetting voltooid:\n%1 Personeelsleden, %2 correct, 1 fout.").arg(andere + 1).arg(andere));
    TQumoClientDataSet& fouten = *form->CDSErrors();
    ASSERT_EQ(fouten.RecordCount(), 1);
    // An error row names the record by its id, here staff member 2, and carries the refused number
    // as text, so the user can find it and correct it.
    EXPECT_EQ(fouten.FieldByName(S("J_INTEGER1"))->AsInteger(), 2);
    EXPECT_EQ(fouten.FieldByName(S("J_SOORT"))->AsString(), S("Personeel"));
    EXPECT_EQ(fouten.FieldByName(S("J_TEXT1"))->AsString(), S("310123456700"));

    // No layout ships: the error list prints as a list.
    const QString pdf = FConfig.filePath(S("bbantoibanfouten.pdf"));
    // Written to the test's own configuration directory. The file must exist before its text can
    // be read, hence the ASSERT that follows.
    form->ReportExport(S("Foutenrapport"), S("PDF"), pdf, false);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("310123456700"))) << Pdftext::Text(pdf).toStdString();

    // A second run keeps the job id and replaces the earlier rows.
    const int job = form->JobID();
    Klik(form, "BExecute");
    EXPECT_EQ(form->JobID(), job);
    // Number 2 is still invalid, so the second run finds the same error. One row instead of two
    // shows that the rows of the first run were removed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(job)).toInt(), 1);
    EXPECT_EQ(fouten.RecordCount(), 1);

    // A kind no box stands for shows its number.
    EXPECT_EQ(TConvertServerBaseForm::SoortNaam(5), S("Onbekende soort : 5"));
    Exec(S("UPDATE JOBDATA SET J_INTEGER2 = 5 WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(job));
    // The name of the kind follows from J_INTEGER2. The update changed only that number in the
    // database, so the list has to be read again before the new name shows.
    fouten.Refresh();
    EXPECT_EQ(fouten.FieldByName(S("J_SOORT"))->AsString(), S("Onbekende soort : 5"));
}

TEST_F(OmzettingTest, PhoneNumbersOfTheTickedKindsAreRewrittenAndOnlyAnAdministratorRunsIt)
{
    Exec(S("UPDATE SCHOOL SET SC_TELEFOON = '050/12.34.56', SC_FAX = 'geen' WHERE SC_ID = 1"));
    // A number that could well be converted, placed with a kind that will not be ticked. It has to
    // stay the same through the whole test.
    Exec(S("UPDATE PERSONEEL SET PS_GSM = '0475/123456' WHERE PS_ID = 1"));
    auto* form = Open<TConvertTelGsmFaxForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Child<QLabel>(form, "LNationaal")->text().contains(S("02 123 45 67")));
    EXPECT_TRUE(Child<QLabel>(form, "LInternationaal")->text().contains(S("+32 475 12 34 56")));
    Klik(form, "BExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve minstens een van \"Personeel\" of \"Leerlingen/Cursisten\" of "
                                      "\"Officieel/Structuur\" aan te vinken"));
    // Only "Officieel/Structuur": the staff keep their numbers.
    Child<QCheckBox>(form, "CBOfficieel")->setChecked(true);
    Klik(form, "BExecute");
    EXPECT_EQ(Value(S("SELECT SC_TELEFOON FROM SCHOOL WHERE SC_ID = 1")).toString(), S("050 12 34 56"));
    EXPECT_EQ(Value(S("SELECT SC_FAX FROM SCHOOL WHERE SC_ID = 1")).toString(), S("geen"));
    EXPECT_EQ(Value(S("SELECT PS_GSM FROM PERSONEEL WHERE PS_ID = 1")).toString(), S("0475/123456"));
    // The number of records depends on the demo data, so the message is checked only at its start
    // and its end.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Omzetting voltooid:\nIn totaal ")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S(" records omgezet voor Officieel/Structuur")));
    EXPECT_EQ(form->CDSCounts()->RecordCount(), 1);
    EXPECT_EQ(form->CDSCounts()->FieldByName(S("J_INTEGER1"))->AsInteger(), 3);
    // The fax value "geen" can't be read as a number: it stays in the school's record and gives
    // the one error row.
    EXPECT_EQ(form->CDSErrors()->RecordCount(), 1);
    EXPECT_EQ(form->CDSErrors()->FieldByName(S("J_SOORT"))->AsString(), S("Officieel/Structuur"));

    // Whatever rights a user holds, the server refuses anyone but an
    // administrator.
    FServer.CreateUser(S("secretariaat"), {{S("TConvertTelGsmFaxForm"), 15}, {S("JOB390"), 15},
                                           {S("TConvertBBANToIBANForm"), 15}, {S("JOB264"), 15}});
    // The user gets a connection of its own, so the jobs below run with that user's rights and not
    // with those of the test's usual connection.
    auto connection = FServer.Login(S("secretariaat"));
    for (int type : {Serverconversiejobs::JobConvTelGsmFax, Serverconversiejobs::JobBBANToIBAN}) {
        // The refusal has to arrive as an exception with the text about rights. If the call
        // returns normally, the next line marks the test as failed.
        try {
            const int job = Serverjobs::GetJobID(*connection);
            Serverjobs::ExecuteJob(*connection, type, job, TQumoForm::CreateJobData({7}));
            ADD_FAILURE() << "a user ran conversion " << type;
        } catch (const EQumoError& error) {
            EXPECT_TRUE(error.Message().contains(S("Onvoldoende rechten"))) << error.Message().toStdString();
        }
    }
    EXPECT_EQ(Value(S("SELECT PS_GSM FROM PERSONEEL WHERE PS_ID = 1")).toString(), S("0475/123456"));
}

// --- staff file: TADD assessments, concordances, Office 365 ------------------------------

TEST_F(OmzettingTest, APostShowsTheDescriptionOfItsCodeRange)
{
    // The codes lie on or near the edges of the ranges: 238 still gets the fixed text and 239 does
    // not, 250 falls outside and 251 inside, 274 inside and 275 outside. Outside the ranges, and
    // for a code that is not a number or is empty, the description passed in comes back, here
    // "eigen".
    const struct
    {
        const char* Code;
        const char* Omschrijving;
    } cases[] = {{"236", "administratief medewerker"}, {"238", "administratief medewerker"},
                 {"239", "eigen"},                     {"244", "administratief medewerker"},
                 {"250", "eigen"},                     {"251", "zorgcoördinator"},
                 {"252", "zorgcoördinator"},           {"253", "ict-coördinator"},
                 {"257", "ict-coördinator"},           {"272", "administratief medewerker"},
                 {"274", "administratief medewerker"}, {"275", "eigen"},
                 {"ABC", "eigen"},                     {"", "eigen"}};
    for (const auto& c : cases)
        EXPECT_EQ(TPersoneelTADDBeoordelingForm::AmbtOmschrijving(S(c.Code), S("eigen")), S(c.Omschrijving)) << c.Code;
}

TEST_F(OmzettingTest, ATADDAssessmentBelongsToTheStaffMemberAndShowsItsPostAndSchool)
{
    Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES "
           "(9301, '244', 'O', 'Opvoeder'), (9302, '250', 'O', 'Kinderverzorger')"));
    auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
    ASSERT_NE(list, nullptr);
    // The tab opened through the link shows the data of the list's current staff member, so the
    // row is chosen first. KVA is the staff member with id 1.
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("KVA")));
    auto* tab = dynamic_cast<TPersoneelTADDBeoordelingForm*>(list->OpenFormLink(S("TADD Beoordeling")));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart TADD Beoordeling"));
    TQumoClientDataSet& ds = *tab->CDSPersoneelBeoordelingADD();
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(S("BAD_Beoordeling"))->AsString(), S("Positief"));
    EXPECT_EQ(ds.FieldByName(S("BAD_Ambt"))->AsString(), S("Leraar secundair onderwijs graad 1"));
    EXPECT_EQ(ds.FieldByName(S("BADIS_CODE"))->AsString(), S("SMZ"));
    EXPECT_FALSE(ds.FieldByName(S("BADSCHOOL"))->AsString().isEmpty());
    // The code table leaves out "NVT" and "X".
    auto* beoordeling = Child<QComboBox>(tab, "LCBeoordeling");
    QStringList keuzes;
    for (int i = 0; i < beoordeling->count(); ++i)
        keuzes << beoordeling->itemText(i);
    EXPECT_TRUE(keuzes.contains(S("Positief")));
    EXPECT_FALSE(keuzes.contains(S("Niet van toepassing")));
    EXPECT_FALSE(keuzes.contains(S("Onbekend")));

    // Post 9301 has code 244, which lies in a range, so its own description "Opvoeder" gives way
    // to the fixed text. Post 9302 has code 250, outside the ranges, and shows "Kinderverzorger"
    // from its own record.
    for (const auto& [ambt, omschrijving] : {std::pair{9301, "administratief medewerker"}, std::pair{9302, "Kinderverzorger"}}) {
        ASSERT_TRUE(tab->InsertRecord());
        // A new record starts with today's date, without the test filling it in.
        EXPECT_EQ(ds.FieldByName(S("BAD_GELDIGOP"))->AsDate(), QDate::currentDate());
        ds.FieldByName(S("BAD_DIENSTVERBAND_FK"))->SetAsInteger(1);
        ds.FieldByName(S("BAD_AMBT_FK"))->SetAsInteger(ambt);
        ds.FieldByName(S("BAD_VAK_FK"))->SetAsInteger(8201);
        ds.FieldByName(S("BAD_BEOORDELING_FKP"))
            ->SetValue(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'BADD' AND P_CODE = 'POSITIEF'")));
        ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
        // The descriptions of post, subject and institution were not entered: they follow from the
        // keys once the record has been posted.
        EXPECT_EQ(ds.FieldByName(S("BAD_Ambt"))->AsString(), S(omschrijving));
        EXPECT_EQ(ds.FieldByName(S("BAD_Vak"))->AsString(), S("Algemene vakken lager onderwijs ()"));
        EXPECT_EQ(ds.FieldByName(S("BADIS_CODE"))->AsString(), S("BAZ"));
    }
    // An assessment points to a contract and reaches the staff member through it, hence the join.
    // Three is the one from the demo plus the two just added.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM BEOORDELINGADD JOIN DIENSTVERBAND ON DV_ID = BAD_DIENSTVERBAND_FK "
                      "WHERE DV_PERSONEEL_FK = 1")).toInt(),
              3);
}

TEST_F(OmzettingTest, TheIndividualConcordancesShowTheirSubjectsAndNewOnesBelongToTheStaffMember)
{
    auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerInstellingForm")));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("KVA")));
    auto* tab = dynamic_cast<TIndividueleConcordantiesForm*>(list->OpenFormLink(S("Concordanties")));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Individuele concordanties"));
    TQumoClientDataSet& ds = *tab->CDSIndConcordantie();
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(S("OVI_OUDVAK_CODE"))->AsString(), S("AARDR"));
    EXPECT_EQ(ds.FieldByName(S("OVI_NIEUWVAK_CODE"))->AsString(), S("ALG"));
    EXPECT_EQ(ds.FieldByName(S("OVI_DIPLOMA_OMSCHRIJVING"))->AsString(), S("Vereist diploma"));
    ASSERT_TRUE(tab->InsertRecord());
    // The test does not set this key: the new record takes it from the staff member on whom the
    // list stands.
    EXPECT_EQ(ds.FieldByName(S("OVI_PERSONEEL_FK"))->AsInteger(), 1);
    ds.FieldByName(S("OVI_CONCORDANTIE_FK"))->SetAsInteger(1);
    ds.FieldByName(S("OVI_DIPLOMA_FKP"))
        ->SetValue(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'VOVE' AND P_CODE = 'VO'")));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    // One concordance came with the demo and one was added here.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICIEELVAKINDCONCORDANTIE WHERE OVI_PERSONEEL_FK = 1")).toInt(), 2);
}

TEST_F(OmzettingTest, TheOffice365ScreensOfStaffTakeStaffAccountsAndOnlyManagementShowsTheAdministratorPage)
{
    const struct
    {
        const char* Klasse;
        const char* Titel;
        bool Beheer;
    } cases[] = {{"TPSOffice365Form", "PS Office 365 gegevens", false},
                 {"TPSOffice365BeheerForm", "PS Office 365 gegevens (beheer)", true}};
    auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerInstellingForm")));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("KVA")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        const TQumoFormDef* def = FormManager().FindFormDef(S(c.Klasse));
        ASSERT_NE(def, nullptr);
        // An empty menu path means that the screen is not in the menu; this test reaches it
        // through the staff list.
        EXPECT_TRUE(def->MenuPath.isEmpty());
        // The link is offered only with the synchronisation on; the screen
        // it opens is the same.
        TQumoFormLink* link = list->FindFormLink(S("~Office 365"));
        ASSERT_NE(link, nullptr);
        // The same link is pointed at each class in turn and made available by hand, so the test
        // does not need the synchronisation setting.
        link->FormClassName = S(c.Klasse);
        link->Available = true;
        auto* form = dynamic_cast<TOffice365UserForm*>(list->OpenFormLink(S("~Office 365")));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Titel));
        EXPECT_EQ(form->OfficeIDType(), TOfficeIDType::oIDPersoneel);
        EXPECT_EQ(form->CheckCreateUsersFlag(), 2);
        EXPECT_EQ(form->ShowBeheerder(), c.Beheer);
        // The screen is removed at the end of its round, before the link is pointed at the next
        // class.
        delete form;
    }
}

// --- cabinet documents ----------------------------------------------------------------

namespace {

class KastDocumentenTest : public OmzettingTest
{
protected:
    // The base goes first because Exec needs the prepared server and database. GoogleTest calls
    // only the most derived SetUp, so the base version has to be called explicitly.
    void SetUp() override
    {
        OmzettingTest::SetUp();
        // A staff cabinet (records by PS_ID) and, in the demo's signing
        // cabinet, the signed documents of Katrien (staff, type 2) and of a
        // pupil with the same id (type 1).
        Exec(S("INSERT INTO KAST (K_ID, K_CODE, K_NAAM, K_OMSCHRIJVING, K_LINKTABEL, K_LINKVELD, K_OPTIES) VALUES "
               "(9501, 'PSDOC', 'Personeel', 'Documenten personeel', 'PERSONEEL', 'PS_ID', 4)"));
        // Both rows have person id 1 and differ only in the type, so a screen that looked at the
        // id alone would also show the pupil's document.
        Exec(S("INSERT INTO DOCSIGNDOCUMENT (DSD_ID, DSD_PERSONSOURCE_FK, DSD_PERSONSOURCETYPE, DSD_OMSCHRIJVING) VALUES "
               "(71, 1, 2, 'Arbeidsovereenkomst'), (72, 1, 1, 'Schoolreglement')"));
        // In cabinet 9501 D_BRON_FK holds the staff id: 1 for Katrien, 2 for Lies. In signing
        // cabinet 89001 it holds the id of the signing record, 71 or 72, so the owner is found one
        // table further on.
        Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_OMSCHRIJVING) VALUES "
               "(9601, 9501, 1, 'Diploma', 'Diploma Katrien'), (9602, 9501, 2, 'Diploma', 'Diploma Lies'), "
               "(9603, 89001, 71, 'Contract', 'eigen tekst'), (9604, 89001, 72, 'Reglement', 'leerling')"));
    }

    // Hides the template of the same name in the base fixture. It opens the staff list, goes to
    // the given code and opens the documents through the link. Null comes back when the list or
    // the documents screen is not of the expected type.
    TPersoneelKastDocumentenForm* Open(const char* code = "KVA")
    {
        FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(FList.data(), nullptr);
        if (!FList)
            return nullptr;
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code)));
        return dynamic_cast<TPersoneelKastDocumentenForm*>(FList->OpenFormLink(S("Documenten in kasten")));
    }

    // Gives "cabinet:description" for each row in the order of the list. It moves the current
    // record and leaves it at the end, so a test must locate its record again afterwards.
    static QStringList Omschrijvingen(TDataSet& ds)
    {
        QStringList texts;
        for (ds.First(); !ds.Eof(); ds.Next())
            texts << ds.FieldByName(S("K_CODE"))->AsString() + u':' + ds.FieldByName(S("D_OMSCHRIJVING"))->AsString();
        return texts;
    }

    // Kept so that a test can move to another staff member after the documents screen has opened.
    // QPointer becomes null by itself when the form is destroyed.
    QPointer<TBrowseBasisForm> FList;
};

} // namespace

TEST_F(KastDocumentenTest, WithoutCabinetsOnlyTheSignedDocumentsOfTheStaffMemberShow)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Kastdocumenten"));
    EXPECT_EQ(form->Kasten().Count(), 0);
    // Cabinet 9501 exists but is not linked to this screen, so its documents stay away. The signed
    // one shows the description from the signing record, "Arbeidsovereenkomst", and not its own
    // "eigen tekst".
    EXPECT_EQ(Omschrijvingen(*form->CDSDocumenten()), QStringList{S("DOCSI:Arbeidsovereenkomst")});
    EXPECT_FALSE(form->AllowAdd());
    EXPECT_FALSE(Enabled(form, "ANieuw"));
}

TEST_F(KastDocumentenTest, TheScreensCabinetsAddTheStaffMembersDocumentsAndTheAddRight)
{
    // This row links the cabinet to the screen. It is added before the screen opens, and it brings
    // in Diploma Katrien and the right to add.
    Exec(S("INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM) VALUES (9701, 9501, 'TPersoneelKastDocumentenForm')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Omschrijvingen(*form->CDSDocumenten()),
              (QStringList{S("PSDOC:Diploma Katrien"), S("DOCSI:Arbeidsovereenkomst")}));
    EXPECT_TRUE(form->AllowAdd());
    EXPECT_TRUE(Enabled(form, "ANieuw"));
    // The texts of a document of the screen's cabinet are changed in place;
    // a signed document is not this screen's to change.
    ASSERT_TRUE(form->CDSDocumenten()->Locate(S("D_ID"), 9603));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    ASSERT_TRUE(form->CDSDocumenten()->Locate(S("D_ID"), 9601));
    EXPECT_EQ(Child<QLineEdit>(form, "EOmschrijving")->text(), S("Diploma Katrien"));
    Child<QLineEdit>(form, "EOmschrijving")->setText(S("Masterdiploma"));
    Child<QLineEdit>(form, "EReferentie1")->setText(S("2008"));
    Trigger(form, "AWijzigen");
    EXPECT_EQ(Rows(S("SELECT D_OMSCHRIJVING, D_REFERENTIE1 FROM DOCUMENTEN WHERE D_ID = 9601")),
              QStringList{S("Masterdiploma|2008")});
    // Saving keeps the changed document as the current one.
    EXPECT_EQ(form->CDSDocumenten()->FieldByName(S("D_ID"))->AsInteger(), 9601);
    // The list follows the staff member of the list.
    ASSERT_TRUE(FList->CDSBrowse()->Locate(S("PS_ID"), 2));
    // Staff member 2 has document 9602 in the cabinet and no signing record, so one line remains.
    EXPECT_EQ(Omschrijvingen(*form->CDSDocumenten()), QStringList{S("PSDOC:Diploma Lies")});

    // A user who may only fetch from the cabinet is not offered to add.
    FServer.CreateUser(S("lezer"), {{S("TPersoneelKastDocumentenForm"), 1}, {S("KAST:PSDOC"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    TKasten kasten;
    Mgrdocument::DocumentManager().SetConnection(lezer);
    // This user has right 1 on the cabinet: enough for the cabinet to be found when asking for
    // krOphalen, but without krToevoegen.
    Mgrdocument::DocumentManager().GetSchermKasten(S("TPersoneelKastDocumentenForm"), kasten, krOphalen);
    ASSERT_EQ(kasten.Count(), 1);
    EXPECT_FALSE(kasten.GetKast(0)->HasRecht(krToevoegen));
    // Made directly and not through the link, so that it can be given the reader's connection
    // before it is tied to the list.
    auto* eigen = new TPersoneelKastDocumentenForm();
    eigen->SetConnection(lezer);
    eigen->SetMasterBrowser(FList->MainDataSource());
    EXPECT_FALSE(eigen->AllowAdd());
    EXPECT_FALSE(Enabled(eigen, "ANieuw"));
    delete eigen;
    // The document manager is shared, so the usual connection must be put back. Otherwise later
    // use would go on with the connection of this limited user.
    Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
}

TEST_F(KastDocumentenTest, TheParameterCallbackAndTheProgressBarFollowTheirRules)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The callback gets the value by reference and writes it only when it finds one. The text
    // "vooraf" makes it visible whether the value was touched.
    QVariant value = S("vooraf");
    form->GetExtraParams(S("PS_CODE"), value);
    EXPECT_EQ(value.toString(), S("KVA"));
    // A field no linked source holds, or only an empty one: left as it was.
    value = S("vooraf");
    form->GetExtraParams(S("ONBEKEND_VELD"), value);
    EXPECT_EQ(value.toString(), S("vooraf"));
    TDataSet* lijst = FList->CDSBrowse();
    lijst->SetFiltered(false);
    // A filter that refuses every row makes the list look empty without deleting anything. It is
    // switched off again below, so the list ends as it was.
    lijst->OnFilterRecord = [](TDataSet&, bool& accept) { accept = false; };
    lijst->SetFiltered(true);
    value = S("vooraf");
    form->GetExtraParams(S("IS_CODE"), value);
    EXPECT_EQ(value.toString(), S("vooraf"));
    lijst->SetFiltered(false);

    QProgressBar* bar = form->PBUpdown();
    // A start without a total falls back to a maximum of 100; a start with 40 takes 40.
    form->DoProgress(TDocumentsProgress::dpStart, 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    form->DoProgress(TDocumentsProgress::dpStart, 40);
    EXPECT_EQ(bar->maximum(), 40);
    // A position below the maximum is taken as it is: 10. With -1 the bar moves on by one, to 11.
    // A position equal to the maximum of 40 also counts as one step and gives 12, so the bar does
    // not jump to full. The end puts it back to 0.
    form->DoProgress(TDocumentsProgress::dpStep, 10);
    EXPECT_EQ(bar->value(), 10);
    form->DoProgress(TDocumentsProgress::dpStep, -1);
    EXPECT_EQ(bar->value(), 11);
    form->DoProgress(TDocumentsProgress::dpStep, 40);
    EXPECT_EQ(bar->value(), 12);
    form->DoProgress(TDocumentsProgress::dpEnd, 0);
    EXPECT_EQ(bar->value(), 0);
}
