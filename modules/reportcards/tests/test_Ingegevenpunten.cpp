// Compiled on its own: the points entry and the points model's sheet both
// declare ctPeriode at the top level.
// The overview of entered grades (jobs 14 and 104), the subject titulars
// (jobs 87 and 176), the points books with their hand-over and the
// categories of the points books, on the demo school: De Zonnebloem
// (institution 1) has class 6A of 2026 (class 5) with six pupils, period
// model PER6 and the titulars KVA (WIS1, WIS2) and PCO (NED1); the active
// distribution 3 gives the general subjects (WIS1 and WIS2) of 6A to KVA.

#include "consult/Frmingegevenpunten.h"
#include "entry/Dlgpuntenboekjobs.h"
#include "entry/Frmbeheercategorieen.h"
#include "entry/Frmpuntenboekbeheer.h"
#include "printing/Frmvaktitularis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dbspinedit.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test drives a real screen against the demo database: it opens the form through Open, fires
// its actions by name with Trigger, then checks both the client data sets and the tables on the
// server. The helpers report a miss with EXPECT and hand back null, because a fatal gtest
// assertion cannot be used in a function that returns a value. A caller therefore needs its own
// ASSERT_NE before it uses the form.
class IngegevenPuntenTest : public TModuleTest
{
protected:
    IngegevenPuntenTest() : TModuleTest("IngegevenPuntenTest") {}

    void SetUp() override
    {
        // The base set-up comes first, then the module; PuntenboekTest in turn calls this one
        // before it runs its own SQL.
        TModuleTest::SetUp();
        LoadModule("reportcards");
    }

    // The screen from its menu, its institution list on the institution.
    template <class T>
    T* Open(int isID)
    {
        // T serves only for its class name here and for the cast below. The form is created by
        // name, together with the browser form that acts as its master list.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        EXPECT_NE(form, nullptr);
        auto* lijst = dynamic_cast<TQumoDBForm*>(form ? form->GetMasterBrowserForm() : nullptr);
        // A master list without IS_ID is left on its current row. A screen that hangs under
        // another kind of list must be positioned by the caller, as OpenBoeken does.
        if (lijst && lijst->MainDataSet()->FindField(S("IS_ID"))) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(isID)));
        }
        auto* screen = dynamic_cast<T*>(form);
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        // With all rights given, a disabled action in a test points to the state of the screen and
        // not to a missing right.
        screen->SetRightsMask(TQumoDBForm::RightsAll);
        screen->resize(1000, 700);
        screen->show();
        return screen;
    }

    template <class W>
    static W* Child(QObject* form, const char* name)
    {
        // findChild searches the whole tree below the form and matches both the object name and
        // the type, so W may be the widget's class or one of its bases. The form stays the owner
        // of what is returned.
        W* child = form->findChild<W*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The screens let one button go through their steps by changing its default action, so the
    // name of that action tells which step is next. The result is empty when the button is missing
    // or has no default action.
    static QString ButtonAction(QWidget* form, const char* button)
    {
        auto* b = Child<QToolButton>(form, button);
        return b && b->defaultAction() ? b->defaultAction()->objectName() : QString();
    }

    // Also used for single ids and numbers, not only for COUNT; a null value reads as 0.
    int Count(const QString& sql) { return Value(sql).toInt(); }
};

// --- entered points

TEST_F(IngegevenPuntenTest, FetchesTheClassesThenCountsTheEnteredGradesOfTheTickedOnes)
{
    auto* form = Open<TIngegevenPuntenForm>(1);
    ASSERT_NE(form, nullptr);
    // De Zonnebloem has one period model: it is chosen; its periods are many.
    EXPECT_EQ(form->ISID(), 1);
    EXPECT_EQ(form->MPID(), 1);
    EXPECT_EQ(form->PEID(), -1);
    // On this screen BExecute goes from APrepare (fetch the classes) to AExecute (count the
    // grades) to AClear (drop the result), and then back to AExecute.
    EXPECT_EQ(ButtonAction(form, "BExecute"), S("APrepare"));
    Child<TQumoCustomLookupEdit>(form, "LEPeriode")->SetLookupID(1);
    // A chosen period is not enough to count: the classes have to be fetched first.
    EXPECT_FALSE(Enabled(form, "AExecute"));

    Trigger(form, "APrepare");
    // The id is kept in a local because the later checks read JOBDATA directly, the last of them
    // after the form has closed.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    ASSERT_TRUE(form->CDSKLassen->Active());
    ASSERT_TRUE(form->CDSKLassen->Locate(S("J_SHORTTEXT1"), S("6A")));
    EXPECT_EQ(ButtonAction(form, "BExecute"), S("AExecute"));
    // Every class starts unticked; only 6A is ticked.
    EXPECT_EQ(form->CDSKLassen->GetCheckedCount(), 0);
    // The row is left in edit without a Post. Getting the pending tick to the server is up to
    // AExecute, and the count of 1 below checks that it did.
    form->CDSKLassen->Edit();
    form->CDSKLassen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));

    Trigger(form, "AExecute");
    ASSERT_TRUE(form->ToontResultaat());
    EXPECT_EQ(ButtonAction(form, "BExecute"), S("AClear"));
    // The tick reached the server before the job ran.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1 AND J_BOOLEAN1 = '+'")
                        .arg(job)),
              1);
    TQumoClientDataSet* result = form->CDSResult;
    ASSERT_TRUE(result->Active());
    // One ticked class gives three rows, one for each of its parts WIS1, WIS2 and NED1.
    EXPECT_EQ(result->RecordCount(), 3);
    // The expected number is read from the grades themselves, so it follows the demo data. Only
    // rows with LP_PUNT1 filled count, which is why the entered grades (J_INTEGER6) can be fewer
    // than the six pupils (J_INTEGER5).
    const int wis1 = Count(S("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_KLAS_FK = 5 AND LP_VAKONDERDEEL_FK = 111 "
                             "AND LP_BLOK = 0 AND LP_PUNT1 IS NOT NULL"));
    ASSERT_TRUE(result->Locate(S("J_SHORTTEXT2"), S("WIS1")));
    EXPECT_EQ(result->FieldByName(S("KL_CODE"))->AsString(), S("6A"));
    EXPECT_EQ(result->FieldByName(S("J_INTEGER5"))->AsInteger(), 6);
    EXPECT_EQ(result->FieldByName(S("J_INTEGER6"))->AsInteger(), wis1);
    EXPECT_EQ(result->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("WIS"));
    EXPECT_EQ(result->FieldByName(S("J_LONGTEXT4"))->AsString(), S("Van Acker Katrien"));
    EXPECT_EQ(result->FieldByName(S("J_INTEGER5"))->DisplayLabel(), S("Totaal"));

    // "Leegmaken" drops the result (clean 1) and keeps the classes and ticks.
    Trigger(form, "AClear");
    EXPECT_FALSE(form->ToontResultaat());
    // Class rows (type 14) and result rows (type 104) share one job id, so only the type tells
    // them apart. Clearing the result must filter on it, or the ticks would be lost too.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 104 AND J_JOBID = %1").arg(job)), 0);
    EXPECT_GT(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1").arg(job)), 0);
    EXPECT_EQ(form->CDSKLassen->GetCheckedCount(), 1);
    EXPECT_EQ(ButtonAction(form, "BExecute"), S("AExecute"));

    // A threshold above the class's pupils leaves nothing missing enough.
    Child<QSpinBox>(form, "SETresHold")->setValue(7);
    Trigger(form, "AExecute");
    // With six pupils at most 6 grades of a part can be missing, which stays below 7, so no row
    // passes.
    EXPECT_EQ(form->CDSResult->RecordCount(), 0);

    // Fetching the classes again cleans the job first (clean 0: the ticks go).
    Trigger(form, "AClear");
    Trigger(form, "APrepare");
    // The job id is reused and not renewed. Without the cleaning, the ticked row of the previous
    // round would still be found under it.
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1 AND J_BOOLEAN1 = '+'")
                        .arg(job)),
              0);

    // Another institution closes the classes: no points until fetched again.
    Child<TQumoLookupEdit>(form, "LEinstelling")->SetLookupID(2);
    EXPECT_FALSE(form->CDSKLassen->Active());
    EXPECT_FALSE(Enabled(form, "AExecute"));
    EXPECT_EQ(ButtonAction(form, "BExecute"), S("APrepare"));

    // Closing cleans with -1: class rows and result both go.
    Trigger(form, "APrepare");
    EXPECT_TRUE(form->CloseForm());
    // There is no job type in this filter, so that a leftover class row or result row would both
    // be counted.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)), 0);
}

// Cuts the data of institution 2 down to one model with one period, then checks that switching to
// it fills in both lookups without a choice by the user.
TEST_F(IngegevenPuntenTest, AnInstitutionWithOneModelOfOnePeriodChoosesBoth)
{
    // Sint-Michiels' only period model of the work year (of the demo's PM1;
    // its test model of 2025 ended before) keeps one period.
    const QString werkjaar = S(" AND (MP_TOT IS NULL OR MP_TOT >= '2026-09-01')");
    // The filter starts with AND, so it can only follow a query that already has a WHERE. MIN
    // picks the model here, and the count of 1 below proves that there was nothing else to pick.
    const int model = Value(S("SELECT MIN(MP_ID) FROM PERIODEMODEL WHERE MP_INSTELLING_FK = 2") + werkjaar).toInt();
    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_INSTELLING_FK = 2") + werkjaar).toInt(), 1);
    const int periode = Value(S("SELECT MIN(PE_ID) FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = %1").arg(model)).toInt();
    // The other periods go before the screen opens, so that it cannot have read them already.
    Exec(S("DELETE FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = %1 AND PE_ID <> %2").arg(model).arg(periode));
    Exec(S("UPDATE PERIODEMODELPERIODE SET PE_CODE = 'J', PE_OMSCHRIJVING = 'Jaar' WHERE PE_ID = %1").arg(periode));
    auto* form = Open<TIngegevenPuntenForm>(1);
    ASSERT_NE(form, nullptr);
    // The screen was opened on institution 1, where model 1 is chosen and the period is left at
    // -1. Both values therefore have to be replaced by the switch itself.
    Child<TQumoLookupEdit>(form, "LEinstelling")->SetLookupID(2);
    EXPECT_EQ(form->ISID(), 2);
    EXPECT_EQ(form->MPID(), model);
    EXPECT_EQ(form->PEID(), periode);
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(form, "LEPeriode")->Text(), S("J"));
}

// Exports every report the screen offers, after checking the parameters that the reports receive.
TEST_F(IngegevenPuntenTest, TheReportsPrintTheResultWithTheirParameters)
{
    auto* form = Open<TIngegevenPuntenForm>(1);
    ASSERT_NE(form, nullptr);
    Child<TQumoCustomLookupEdit>(form, "LEPeriode")->SetLookupID(1);
    Trigger(form, "APrepare");
    // Takes the place of the tick by hand in the first test; without ticked classes there would be
    // no rows to print.
    Trigger(form, "AAlles");
    Trigger(form, "AExecute");
    QStringList params;
    form->GetGlobalParams(params);
    // Treshold is spelled as the screen passes it, and its value is 0 because the spin box was not
    // touched.
    for (const QString& p : {S("JobID=%1").arg(form->JobID()), S("PE_ID=1"), S("MP_ID=1"), S("IS_ID=1"),
                             S("Treshold=0")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString();
    QTemporaryDir out;
    EXPECT_EQ(form->ReportDefs().size(), 6);
    for (const TQumoReportDef& def : form->ReportDefs()) {
        SCOPED_TRACE(def.Name.toStdString());
        const QString pdf = out.filePath(def.FileName + S(".pdf"));
        form->ReportExport(def.Name, S("PDF"), pdf, false);
        // A part code from the result must be in the text of the PDF, so a report that prints only
        // its layout fails. The folder and its files disappear when out goes out of scope.
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S("WIS1")));
    }
}

// --- subject titulars

TEST_F(IngegevenPuntenTest, SetsTheTitularsOfAClassByHandWithoutDuplicateAdditionalOnes)
{
    auto* form = Open<TVakTitularisForm>(1);
    ASSERT_NE(form, nullptr);
    // This screen must have its job id as soon as it is open, whereas the points screen is asked
    // for one only after its fetch.
    ASSERT_GT(form->JobId(), 0);
    Child<TCustomSearchControl>(form, "SEKlas")->SetLookupID(5);
    EXPECT_EQ(form->KLID(), 5);
    Trigger(form, "APrepare");
    TQumoClientDataSet* rijen = form->CDSVakTitularis;
    ASSERT_TRUE(rijen->Active());
    EXPECT_EQ(rijen->RecordCount(), 3);
    // The lookup edits the current row of the grid's data set, so each use below is preceded by a
    // Locate on the row that is meant.
    auto* titularis = Child<TQumoLookupEdit>(form, "LEPersoneelslid");

    // NED1 passes from PCO to BDW and is marked changed.
    ASSERT_TRUE(rijen->Locate(S("J_SHORTTEXT1"), S("NED1")));
    EXPECT_EQ(rijen->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("PCO"));
    titularis->SetLookupID(2);
    // In this job J_BOOLEAN1 marks a changed row, while in the job of the points screen it holds
    // the tick of a class.
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    EXPECT_EQ(rijen->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("BDW"));
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT2"))->AsString(), S("De Wilde Bart"));
    // Ends the edit of NED1 before the cursor moves on to WIS1.
    rijen->Post();

    // WIS1 gets Lies Claes as additional titular; KVA, who holds it, adds no row.
    ASSERT_TRUE(rijen->Locate(S("J_SHORTTEXT1"), S("WIS1")));
    // The hook stands in for the user in the selection window: it flips the rows of KVA (1) and
    // Lies Claes (6) and returns true to accept.
    form->OnPicker = [](TSelectTitularissenForm& picker) {
        TDataSet* staff = picker.Grid()->DataSource()->DataSet();
        for (int ps : {1, 6}) {
            EXPECT_TRUE(staff->Locate(S("PS_ID"), QVariant(ps)));
            // RecNo counts from 1 and FlipRow from 0, so the first record is row 0.
            picker.FlipRow(staff->RecNo() - 1);
        }
        return true;
    };
    Trigger(form, "AAdditional");
    // Two people were picked but only one row is added, 3 + 1 = 4, because KVA already holds WIS1.
    // The current row is still one of WIS1 afterwards.
    EXPECT_EQ(rijen->RecordCount(), 4);
    EXPECT_EQ(rijen->FieldByName(S("J_SHORTTEXT1"))->AsString(), S("WIS1"));
    EXPECT_EQ(form->Marks().Count(), 0);
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));

    Trigger(form, "AExecute");
    // Rows joins the columns of a record with a bar. 111|1 and 111|6 are WIS1 with KVA and Lies
    // Claes, 112|1 is the untouched WIS2, and 121|2 is NED1 after it passed to BDW.
    EXPECT_EQ(Rows(S("SELECT KV_VAKONDERDEEL_ID, KV_TITULARIS_FK FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 5 "
                     "ORDER BY KV_VAKONDERDEEL_ID, KV_TITULARIS_FK")),
              (QStringList{"111|1", "111|6", "112|1", "121|2"}));
    EXPECT_EQ(rijen->RecordCount(), 4);

    // The overview prints the rows with the class, institution and job.
    QStringList params;
    form->GetGlobalParams(params);
    // The name is JOBID in capitals here and JobID on the points screen; contains compares
    // case-sensitively, so the two cannot be swapped.
    for (const QString& p : {S("KL_ID=5"), S("IS_ID=1"), S("JOBID=%1").arg(form->JobId())})
        EXPECT_TRUE(params.contains(p)) << p.toStdString();
    QTemporaryDir out;
    form->ReportExport(S("Overzicht vaktitularissen"), S("PDF"), out.filePath(S("ivaktit.pdf")), false);
    EXPECT_TRUE(Pdftext::Text(out.filePath(S("ivaktit.pdf"))).contains(S("LC84A")));

    // Clearing a titular empties his name and marks the row.
    ASSERT_TRUE(rijen->Locate(S("J_SHORTTEXT1"), S("NED1")));
    // -1 means no choice in these lookups, and the row gets a null titular instead of the number
    // -1.
    titularis->SetLookupID(-1);
    EXPECT_TRUE(rijen->FieldByName(S("J_INTEGER4"))->IsNull());
    EXPECT_TRUE(rijen->FieldByName(S("J_LONGTEXT2"))->AsString().isEmpty());
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    Trigger(form, "AExecute");
    EXPECT_TRUE(Value(S("SELECT KV_TITULARIS_FK FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 5 AND KV_VAKONDERDEEL_ID = 121"))
                    .isNull());
}

TEST_F(IngegevenPuntenTest, FillsTheTitularsFromTheDistributionClearingOnlyWhenTicked)
{
    auto* form = Open<TVakTitularisForm>(1);
    ASSERT_NE(form, nullptr);
    Child<TCustomSearchControl>(form, "SEKlas")->SetLookupID(5);
    Trigger(form, "APrepare");
    // WIS2 is given to person 3, who is not its teacher in the distribution. This makes the
    // difference between adding and replacing visible in the rows below.
    Exec(S("UPDATE KLASVAKONDERDEEL SET KV_TITULARIS_FK = 3 WHERE KV_KLAS_FK = 5 AND KV_VAKONDERDEEL_ID = 112"));
    // Unticked: the distribution's teacher joins, nothing goes.
    Child<QCheckBox>(form, "CBLeegmaken")->setChecked(false);
    Trigger(form, "ALesverdeling");
    // WIS2 now has both 1 (from the distribution) and 3 (kept). WIS1 already had KVA and gets no
    // second row, and NED1 keeps PCO (4), as the distribution says nothing about it.
    EXPECT_EQ(Rows(S("SELECT KV_VAKONDERDEEL_ID, KV_TITULARIS_FK FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 5 "
                     "ORDER BY KV_VAKONDERDEEL_ID, KV_TITULARIS_FK")),
              (QStringList{"111|1", "112|1", "112|3", "121|4"}));
    EXPECT_EQ(form->CDSVakTitularis->RecordCount(), 4);
    // Ticked: the class's titulars are those of the distribution only.
    Child<QCheckBox>(form, "CBLeegmaken")->setChecked(true);
    Trigger(form, "ALesverdeling");
    // Person 3 leaves WIS2, and NED1 loses PCO without getting anyone in his place, since the
    // distribution covers only the general subjects.
    EXPECT_EQ(Rows(S("SELECT KV_VAKONDERDEEL_ID, KV_TITULARIS_FK FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 5 "
                     "ORDER BY KV_VAKONDERDEEL_ID")),
              (QStringList{"111|1", "112|1"}));
    // The part without titular still shows, to be given one by hand.
    EXPECT_TRUE(form->CDSVakTitularis->Locate(S("J_SHORTTEXT1"), S("NED1")));
    EXPECT_TRUE(form->CDSVakTitularis->FieldByName(S("J_INTEGER4"))->IsNull());
}

TEST_F(IngegevenPuntenTest, TheGroupScreenRunsTheDistributionForEachTickedClass)
{
    // 6B of 2026 with the same points model and the distribution's teacher.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_PUNTENMODEL_FK) "
           "SELECT 90, '6B', 'Zesde leerjaar B', KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_PUNTENMODEL_FK "
           "FROM KLAS WHERE KL_ID = 5"));
    // The second class borrows a pupil of an existing row, which puts it under the distribution
    // too. Class 90 has to exist first because this row refers to it.
    Exec(S("INSERT INTO LESVERDELINGLEERLING (LVL_ID, LVL_LESVERDELINGDETAIL_FK, LVL_KLAS_FK, LVL_LEERLING_FK) "
           "SELECT 90, 6, 90, LVL_LEERLING_FK FROM LESVERDELINGLEERLING WHERE LVL_ID = 1"));
    auto* form = Open<TVakTitularisInGroepForm>(1);
    ASSERT_NE(form, nullptr);
    // The screen works in two steps: the institution is chosen first, and AFetch then locks it and
    // opens the choice of a distribution. AClear goes back to the first step.
    EXPECT_FALSE(Child<TQumoCustomLookupEdit>(form, "LELesverdeling")->isEnabled());
    Trigger(form, "AFetch");
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEinstelling")->isEnabled());
    // Only the active distributions are offered.
    EXPECT_EQ(form->CDSSelectLesverdeling->RecordCount(), 1);
    Child<TQumoCustomLookupEdit>(form, "LELesverdeling")->SetLookupID(3);
    ASSERT_TRUE(Enabled(form, "AExecute"));
    // The ids are added straight to the list of chosen classes, in place of ticks in the grid. The
    // order matters for the check on the last job further down.
    form->Klassen().Add(5);
    form->Klassen().Add(90);
    Trigger(form, "AExecute");
    // Two classes with two parts each give four rows. PCO's row for NED1 in class 5 is gone, which
    // shows that the run also cleared the titulars.
    EXPECT_EQ(Rows(S("SELECT KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_TITULARIS_FK FROM KLASVAKONDERDEEL "
                     "WHERE KV_KLAS_FK IN (5, 90) ORDER BY KV_KLAS_FK, KV_VAKONDERDEEL_ID")),
              (QStringList{"5|111|1", "5|112|1", "90|111|1", "90|112|1"}));
    // The data is that of the last run, so it names class 90 and not 5. Position 2 is the
    // distribution and position 3 the flag for clearing first.
    const QVariantList laatste = form->JobData().toList();
    ASSERT_EQ(laatste.size(), 5);
    EXPECT_EQ(laatste.at(1).toInt(), 90);
    EXPECT_EQ(laatste.at(2).toInt(), 3);
    EXPECT_TRUE(laatste.at(3).toBool());
    Trigger(form, "AClear");
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEinstelling")->isEnabled());
    EXPECT_FALSE(form->CDSSelectKlas->Active());
}

// --- scheduled-job dialogs

TEST_F(IngegevenPuntenTest, TheScheduledDialogsWriteAndReadBackTheirConfigurations)
{
    // One list serves all the dialogs below, because it is what carries a kept configuration from
    // one dialog to the next.
    TScheduledJobList jobs;
    for (int job : {399, 437, 438, 176})
        EXPECT_TRUE(TScheduledJobList::HasDialog(job)) << job;

    // 399: a new job has an empty database name.
    {
        // The dialog is created without a parent, so the unique_ptr owns it and destroys it at the
        // end of the block. What the second dialog shows can then only come from the list.
        std::unique_ptr<TQumoScheduledJobForm> dlg(jobs.CreateDialog(nullptr, 399));
        auto* edit = Child<QLineEdit>(dlg.get(), "EPuntenboek");
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(dlg->GetExecuteConfigData().toList(), (QVariantList{QString(), 0}));
        EXPECT_EQ(dlg->GetCleanConfigData().toList(), (QVariantList{QString(), 0}));
        edit->setText(S("PUNTENBOEK"));
        jobs.Keep(*dlg);
    }
    {
        std::unique_ptr<TQumoScheduledJobForm> dlg(jobs.CreateDialog(nullptr, 399));
        EXPECT_EQ(Child<QLineEdit>(dlg.get(), "EPuntenboek")->text(), S("PUNTENBOEK"));
    }
    // 437: no configuration keeps the controls; a stored one shows.
    {
        std::unique_ptr<TQumoScheduledJobForm> dlg(jobs.CreateDialog(nullptr, 437));
        auto* box = Child<QCheckBox>(dlg.get(), "CBForceerAlleKlassen");
        EXPECT_FALSE(box->isChecked());
        // The box is ticked first because unticked is its starting state; otherwise a reset by the
        // empty configuration would go unnoticed.
        box->setChecked(true);
        dlg->SetExecuteConfigData(QVariant());
        EXPECT_TRUE(box->isChecked());
        dlg->SetExecuteConfigData(QVariantList{1, false});
        EXPECT_EQ(Child<TQumoLookupEdit>(dlg.get(), "LEinstelling")->GetLookupID(), 1);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(dlg->GetExecuteConfigData().toList(), (QVariantList{1, false}));
    }
    // 438: no configuration clears the name.
    {
        std::unique_ptr<TQumoScheduledJobForm> dlg(jobs.CreateDialog(nullptr, 438));
        auto* edit = Child<QLineEdit>(dlg.get(), "EPuntenboek");
        // A name is filled in first, so that the clearing by the empty configuration can be seen.
        // Job 437 treats the same empty value the other way and leaves its controls alone.
        dlg->SetExecuteConfigData(QVariantList{S("PB"), 0});
        EXPECT_EQ(edit->text(), S("PB"));
        dlg->SetExecuteConfigData(QVariant());
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(dlg->GetCleanConfigData().toList(), (QVariantList{QString(), 0}));
    }
    // 176: empty ticks both boxes; values 0, 3 and 4 come back.
    {
        std::unique_ptr<TQumoScheduledJobForm> dlg(jobs.CreateDialog(nullptr, 176));
        auto* dialog = dynamic_cast<TToekennenVaktitularisInGroepDialog*>(dlg.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->LEinstelling->GetLookupID(), -1);
        EXPECT_TRUE(dialog->CBLeegmaken->isChecked());
        EXPECT_TRUE(dialog->CBOpWerkdatum->isChecked());
        // Position 0 is the institution, 3 the box for clearing and 4 the box for the work date.
        // The value false at 3 differs from the starting state, so it shows that the list was
        // really read.
        dlg->SetExecuteConfigData(QVariantList{1, -1, -1, false, true});
        EXPECT_EQ(dialog->LEinstelling->GetLookupID(), 1);
        EXPECT_FALSE(dialog->CBLeegmaken->isChecked());
        EXPECT_EQ(dlg->GetExecuteConfigData().toList(), (QVariantList{1, -1, -1, false, true}));
    }
}

// --- points books

class PuntenboekTest : public IngegevenPuntenTest
{
protected:
    void SetUp() override
    {
        // The database and the module must be ready before the staff rows are changed.
        IngegevenPuntenTest::SetUp();
        // The logins of De Zonnebloem's staff: KVA user 2, Lies Claes user
        // 3, BDW user 4.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 2 WHERE PS_ID = 1"));
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 3 WHERE PS_ID = 6"));
        // Person and user ids cross: person 2 is BDW, but user 2 is KVA. The tables of the points
        // books refer to users and those of the class titulars to persons, so an id from one
        // cannot be used in the other.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 4 WHERE PS_ID = 2"));
    }

    // The screen from its menu, on KVA's books of every school year.
    TPuntenboekBeheerForm* OpenBoeken()
    {
        auto* form = Open<TPuntenboekBeheerForm>(1);
        if (!form)
            return nullptr;
        // This screen hangs two levels deep: the institutions lead to the staff, and the staff to
        // the books.
        auto* staff = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(staff, nullptr);
        if (!staff)
            return nullptr;
        auto* top = dynamic_cast<TQumoDBForm*>(staff->GetMasterBrowserForm());
        if (top) {
            // The institution is set before the staff member, so that person 1 is looked up among
            // the staff of the right school.
            EXPECT_TRUE(top->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
        }
        EXPECT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), QVariant(1)));
        Child<QCheckBox>(form, "CBAlleSchooljaren")->setChecked(true);
        return form;
    }
};

TEST_F(PuntenboekTest, SharesGivesFullAccessAndKeepsTheOwnersRow)
{
    TPuntenboekBeheerForm* form = OpenBoeken();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* boeken = form->CDSPuntenboeken;
    ASSERT_TRUE(boeken->Active());
    // The staff member chosen was person 1; the books are looked up under that person's login,
    // user 2.
    EXPECT_EQ(form->UserFK(), 2);
    EXPECT_EQ(boeken->ParamByName(S("schooljaar"))->AsInteger(), -1);
    EXPECT_EQ(boeken->RecordCount(), 4);

    // Lies Claes's restricted share of "Wiskunde 6A".
    ASSERT_TRUE(boeken->Locate(S("UP_ID"), QVariant(2)));
    EXPECT_EQ(boeken->FieldByName(S("UP_Beperkt"))->AsString(), S("+"));
    EXPECT_EQ(boeken->FieldByName(S("UP_User"))->AsString(), S("Lies Claes"));
    Trigger(form, "AVolledig");
    // UP_FLAGS 0 is full access and 1 a restricted share, which the list shows as a plus in
    // UP_Beperkt.
    EXPECT_EQ(Value(S("SELECT UP_FLAGS FROM USERPUNTENBOEK WHERE UP_ID = 2")).toInt(), 0);
    // Located again so that the check on the action is certain to concern this share, which is now
    // full and has nothing left to raise.
    ASSERT_TRUE(boeken->Locate(S("UP_ID"), QVariant(2)));
    EXPECT_FALSE(Enabled(form, "AVolledig"));

    // Shared with BDW: a row of full access; inserting by hand stays refused.
    Child<TQumoLookupEdit>(form, "EUsers")->SetLookupID(4);
    Trigger(form, "ADelenMet");
    // The share goes to the book of the current row, and the user in EUsers is a login id: 4 is
    // BDW.
    EXPECT_EQ(Rows(S("SELECT UP_FLAGS FROM USERPUNTENBOEK WHERE UP_PUNTENBOEK_FK = 1 AND UP_USER_FK = 4")),
              QStringList{"0"});
    EXPECT_FALSE(Enabled(form, "ANieuw"));

    // The owner's row cannot be deleted; a share can, without a question.
    ASSERT_TRUE(boeken->Locate(S("UP_ID"), QVariant(1)));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    ASSERT_TRUE(boeken->Locate(S("UP_ID"), QVariant(2)));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM USERPUNTENBOEK WHERE UP_ID = 2")), 0);

    // Nor does the server let any list delete it.
    TQumoClientDataSet rij(S("DSPUserPuntenboek"), FServer.Connection());
    rij.ParamByName(S("schooljaar"))->SetValue(-1);
    rij.ParamByName(S("UserFK"))->SetValue(2);
    rij.Open();
    ASSERT_TRUE(rij.Locate(S("UP_ID"), QVariant(1)));
    EXPECT_ANY_THROW(rij.Delete());
    // The exception alone does not prove that the row survived, so the table is counted as well.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM USERPUNTENBOEK WHERE UP_ID = 1")), 1);
}

TEST_F(PuntenboekTest, HandingOverRemovesTheNewOwnersShareAndRenamesTheBook)
{
    struct TCase
    {
        QString Naam;
        QString Verwacht;
    };
    // The suffix with the former owner's name is 20 characters long. The 120 of this name make
    // 140, which is cut to 127: the x's followed by " (Katri". The first name, with 11 + 20 = 31,
    // fits whole.
    const QString lang(120, QLatin1Char('x'));
    const TCase cases[] = {{S("Wiskunde 6A"), S("Wiskunde 6A (Katrien Van Acker)")},
                           {lang, (lang + S(" (Katrien Van Acker)")).left(127)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam.toStdString());
        // Both cases run on the same database, so each starts by restoring the owner, the name and
        // the shares. The delete must precede the insert, which uses ids 1 and 2 again.
        Exec(S("DELETE FROM USERPUNTENBOEK WHERE UP_PUNTENBOEK_FK = 1"));
        Exec(S("UPDATE PUNTENBOEK SET PB_USER_FK = 2, PB_NAAM = '%1' WHERE PB_ID = 1").arg(c.Naam));
        Exec(S("INSERT INTO USERPUNTENBOEK (UP_ID, UP_PUNTENBOEK_FK, UP_USER_FK, UP_FLAGS) VALUES "
               "(1, 1, 2, 0), (2, 1, 3, 1)"));
        TPuntenboekBeheerForm* form = OpenBoeken();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CDSPuntenboeken->Locate(S("UP_ID"), QVariant(1)));
        Child<TQumoLookupEdit>(form, "EUsers")->SetLookupID(3);
        Trigger(form, "AEigenaar");
        EXPECT_EQ(Rows(S("SELECT PB_USER_FK, PB_NAAM FROM PUNTENBOEK WHERE PB_ID = 1")),
                  QStringList{S("3|") + c.Verwacht});
        // Exactly one row may remain: the new owner with full access. Her restricted share is
        // gone, and the former owner keeps no access.
        EXPECT_EQ(Rows(S("SELECT UP_USER_FK, UP_FLAGS FROM USERPUNTENBOEK WHERE UP_PUNTENBOEK_FK = 1")),
                  QStringList{"3|0"});
        // Closed before the next case resets the rows and opens a new screen.
        EXPECT_TRUE(form->CloseForm());
    }
}

TEST_F(PuntenboekTest, AnUnreachableBookListShowsTheConfigurationError)
{
    TPuntenboekBeheerForm* form = OpenBoeken();
    ASSERT_NE(form, nullptr);
    // The table is dropped only after the screen has opened normally, so that the explicit
    // reopening below is what fails.
    Exec(S("DROP TABLE USERPUNTENBOEK"));
    form->OpenPuntenboeken();
    // The failure must stay inside the form: the call returns, the data set is closed and the user
    // gets a message instead of an exception.
    EXPECT_FALSE(form->CDSPuntenboeken->Active());
    EXPECT_EQ(FDialogs.Records().last().Text,
              S("Fout bij openen puntenboekjes.\r\nControleer de configuratie van de puntenboekdatabank op de server."));
}

// --- categories

TEST_F(IngegevenPuntenTest, CategoriesNeedExactlyOneDefaultBeforeTheyAreSaved)
{
    // A new subject starts without categories. It is added before the screen opens, so that it is
    // in the list of subjects.
    Exec(S("INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES "
           "(90, 1, 'LO', 'Lichamelijke opvoeding')"));
    auto* form = Open<TBeheerCategorieenForm>(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSIngVak->Active());
    // The list of categories follows the current subject, so this Locate is what makes it the
    // empty list of subject 90.
    ASSERT_TRUE(form->CDSIngVak->Locate(S("IV_ID"), QVariant(90)));
    ASSERT_TRUE(form->CDSCategorie->Active());
    EXPECT_TRUE(form->CDSCategorie->IsEmpty());

    // The first category without the default is refused and stays pending.
    Trigger(form, "ANieuwCategorie");
    auto* naam = Child<TQumoDBEdit>(form, "ENaam");
    ASSERT_TRUE(naam->Link().WriteText(S("Toetsen")));
    EXPECT_EQ(form->CDSCategorie->FieldByName(S("CR_DEFAULT"))->AsString(), S("-"));
    auto* weging = Child<TQumoDBSpinEdit>(form, "SEWeging");
    weging->setValue(150);
    // A weight of 150 reaches the field as 100, the highest value the control lets through.
    EXPECT_EQ(form->CDSCategorie->FieldByName(S("CR_WEGING"))->AsInteger(), 100);
    Trigger(form, "ABewarenCategorie");
    EXPECT_EQ(FDialogs.Records().last().Text,
              S("Elk ingericht vak, waar categorieën worden gebruikt, moet een default categorie hebben."));
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM CATEGORIE WHERE CR_INGVAK_FK = 90")), 0);
    // The refused row is still there in the client, so ticking the default and saving again is
    // enough; no new row is made.
    Child<TQumoDBCheckBox>(form, "CBDefault")->setChecked(true);
    Trigger(form, "ABewarenCategorie");
    EXPECT_EQ(Rows(S("SELECT CR_NAAM, CR_WEGING, CR_DEFAULT FROM CATEGORIE WHERE CR_INGVAK_FK = 90")),
              QStringList{"Toetsen|100|+"});

    // A second default is refused; the old one unticked first lets it pass.
    Trigger(form, "ANieuwCategorie");
    ASSERT_TRUE(naam->Link().WriteText(S("Examens")));
    Child<TQumoDBCheckBox>(form, "CBDefault")->setChecked(true);
    Trigger(form, "ABewarenCategorie");
    EXPECT_EQ(FDialogs.Records().last().Text, S("Een ingericht vak kan slechts 1 default categorie hebben."));
    // The refused Examens stays pending while the cursor moves to Toetsen, so the next save
    // carries both changes.
    ASSERT_TRUE(form->CDSCategorie->Locate(S("CR_NAAM"), S("Toetsen")));
    form->CDSCategorie->Edit();
    form->CDSCategorie->FieldByName(S("CR_DEFAULT"))->SetValue(S("-"));
    Trigger(form, "ABewarenCategorie");
    // The rule looks at the state the save would leave behind: Examens with a plus and Toetsen
    // with a minus make one default, although Examens was ticked first.
    EXPECT_EQ(Rows(S("SELECT CR_NAAM, CR_DEFAULT FROM CATEGORIE WHERE CR_INGVAK_FK = 90 ORDER BY CR_NAAM")),
              (QStringList{"Examens|+", "Toetsen|-"}));
}

} // namespace
