// The waiting-list processing, opened from its menu entry "VWO" |
// "Hulpschermen|Wachtlijst" with the auxiliary institution list on the
// second demo centre (CVO Heuvelland): Koen Hendrickx waits on its full NT2
// group with three lines (96101, 96102, 96103); in CVO Zonnedal Pieter
// Francken waits on Spanish (97406). The work date is 17 December 2026,
// after the start of every module variant's lessons.

#include "Frmvwoinschrijfwizard.h"
#include "Frmvwowachtlijstverwerking.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwohvnjobs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 95301;
constexpr int cZonnedal = 7701;
constexpr int cHendrickx = 97408;
constexpr int cVol = 96101;      // from 16/09
constexpr int cNT2 = 96102;      // from 07/09
constexpr int cSpaans = 96103;   // from 01/10
// The id of Francken's waiting line. His enrolment has the same number in its own table.
constexpr int cFrancken = 97406; // Zonnedal

// Writes one value of the job data as text. Dates come out in ISO form, so the expected texts do
// not depend on the locale, and a null value reads as "null", which keeps it apart from an empty
// text.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.isNull() || !v.isValid())
        return S("null");
    return v.toString();
}

// Joins the job data with commas in their own order, so a test can compare a whole call with one
// text. Data that cannot be read as a list gives an empty text.
QString Lijst(const QVariant& data)
{
    QStringList waarden;
    for (const QVariant& v : data.toList())
        waarden << Waarde(v);
    return waarden.join(u',');
}

// Runs the real server jobs but puts a recorder in front of them, so a test sees both the calls
// the screen made and what they did to the tables. FJobs, FJobIDs and FTekst333 are shared by the
// recorder and the test bodies.
class VwowachtlijstTest : public TModuleTest
{
protected:
    VwowachtlijstTest() : TModuleTest("VwowachtlijstTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs must be registered before their handlers are fetched below to be wrapped.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        Vwohvnjobs::RegisterVwohvnJobs(FServer.Server());
        // Jobs 347 and 333 as the server runs them, each step noted first;
        // FTekst333 makes 333 answer a text instead of running.
        TServerJobHandler wizard = FServer.Server().JobHandler(Vwoinschrijfwizardjobs::JobInschrijfwizard);
        // Starts as a copy, so the parts that are not replaced below keep the handler's own
        // behaviour.
        TServerJobHandler wizardGenoteerd = wizard;
        // The handler is captured by value: the local variable is gone once SetUp returns, and the
        // copy still calls the real job and not the recorder.
        wizardGenoteerd.Prepare = [this, wizard](TEmbeddedSession& s, int id, const QVariant& data) {
            FJobs << S("P347:") + Lijst(data);
            // The id is noted in Prepare only, so FJobIDs gets one entry per prepared run of job
            // 347.
            FJobIDs << id;
            wizard.Prepare(s, id, data);
        };
        wizardGenoteerd.Execute = [this, wizard](TEmbeddedSession& s, int id, const QVariant& data) {
            // Noted before the job runs, so a job that throws still leaves its trace.
            FJobs << S("E347:") + Lijst(data);
            return wizard.Execute(s, id, data);
        };
        wizardGenoteerd.Clean = [this, wizard](TEmbeddedSession& s, int id, const QVariant& data) {
            FJobs << S("C347");
            // Clean may be unset and is tested before the call. Prepare and Execute are called
            // without a test, so the handler must have both.
            if (wizard.Clean)
                wizard.Clean(s, id, data);
        };
        // Registered again under the same number, so the screen reaches the recorder without
        // knowing about it.
        FServer.Server().RegisterJobHandler(Vwoinschrijfwizardjobs::JobInschrijfwizard, wizardGenoteerd);
        TServerJobHandler status = FServer.Server().JobHandler(Vwohvnjobs::JobHVNStatus);
        TServerJobHandler statusGenoteerd = status;
        statusGenoteerd.Execute = [this, status](TEmbeddedSession& s, int id, const QVariant& data) {
            // Job 333 is noted with its job id as well, because it is called with -1 and not with
            // the id of the screen.
            FJobs << S("E333:%1:").arg(id) + Lijst(data);
            if (!FTekst333.isEmpty())
                return TJobResult{FTekst333};
            return status.Execute(s, id, data);
        };
        FServer.Server().RegisterJobHandler(Vwohvnjobs::JobHVNStatus, statusGenoteerd);
        Regadultcourses::RegisterForms(FormManager());
    }

    // Opens the screen with its master list on cCentrum. An exception inside RunAction leaves form
    // null and its text among the dialogs, which is why the failure message prints them. The
    // caller has to assert on the result.
    TVWOVerwerkWachtlijstForm* Open()
    {
        // Declared outside the lambda, which fills it by reference.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOVerwerkWachtlijstForm"));
            if (auto* db = dynamic_cast<TQumoDBForm*>(form)) {
                // The cursor goes to the centre before the screen is shown, so that its first list
                // is that of Heuvelland.
                EXPECT_TRUE(db->MasterBrowserSource()
                            && db->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
                form->show();
            }
        });
        auto* scherm = dynamic_cast<TVWOVerwerkWachtlijstForm*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return scherm;
    }

    // The master list on another centre; the screen reads that school's list.
    static void NaarCentrum(TVWOVerwerkWachtlijstForm* scherm, int centrum)
    {
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(scherm->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), centrum));
    }

    // Collects the line ids of the list. It walks to the end of the dataset, so a caller that
    // needs a current line must Locate it again afterwards.
    static QList<int> Lijnen(TDataSet& ds)
    {
        QList<int> ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S("VL_ID"))->AsInteger();
        // Sorted, so the comparison does not depend on the order in which the list shows its
        // lines.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Gives "start date|waiting bit": bit 0 of the flags is 1 while the line waits and 0 once it
    // is enrolled. A line that no longer exists gives an empty text.
    QString Lijn(int vl)
    {
        return Rows(S("SELECT VL_VAN, VL_FLAGS & 1 FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(vl)).value(0);
    }

    // The job steps in the order they ran: P, E and C stand for Prepare, Execute and Clean,
    // followed by the job number.
    QStringList FJobs;
    QList<int> FJobIDs;
    // Empty lets job 333 run; a text is returned in its place.
    QString FTekst333;
};

TEST_F(VwowachtlijstTest, TheMenuEntryOpensTheWaitingLinesOfTheSchoolAndReopensOnlyOnAChange)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TVWOVerwerkWachtlijstForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("Hulpschermen|Wachtlijst|VWO"));
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO Hulpschermen: Verwerking wachtlijst"));
    EXPECT_EQ(scherm->TabCaption(), S("Wachtlijst"));
    EXPECT_EQ(scherm->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    TQumoClientDataSet* ds = scherm->CDSWachtlijst();
    // The screen starts on the period of the working year.
    ASSERT_TRUE(scherm->RBPeriode(TVWOVerwerkWachtlijstForm::pWerkjaar)->isChecked());
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->AsInteger(), cCentrum);
    // The work date 17 December 2026 lies in the school year that began on 1 September 2026.
    EXPECT_EQ(ds->ParamByName(S("startdatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(Lijnen(*ds), (QList<int>{cVol, cNT2, cSpaans}));
    ASSERT_TRUE(ds->Locate(S("VL_ID"), cVol));
    EXPECT_EQ(ds->FieldByName(S("VrijePlaatsen"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("IMV_MAXLEERLINGEN"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("VWK_CODE"))->AsString(), S("NT2-A1-WO"));
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Hendrickx"));
    EXPECT_EQ(ds->FieldByName(S("VrijePlaatsen"))->DisplayLabel(), S("Vrije plaatsen"));
    EXPECT_FALSE(ds->FieldByName(S("VL_ID"))->Visible());
    // The enrolment date follows the line.
    EXPECT_EQ(scherm->DEInschrijfDatum()->Date(), QDate(2026, 9, 16));
    ASSERT_TRUE(ds->Locate(S("VL_ID"), cSpaans));
    EXPECT_EQ(scherm->DEInschrijfDatum()->Date(), QDate(2026, 10, 1));
    EXPECT_TRUE(scherm->BSchrijfIn()->isEnabled());

    // The same period again reads nothing; another one, or another school, reads the list.
    const int keer = scherm->AantalKeerGeopend();
    // Unticking and ticking the same period, and asking for it again through ToonPeriode, must
    // leave the counter where it is.
    scherm->RBPeriode(TVWOVerwerkWachtlijstForm::pWerkjaar)->setChecked(false);
    scherm->RBPeriode(TVWOVerwerkWachtlijstForm::pWerkjaar)->setChecked(true);
    scherm->ToonPeriode(false);
    EXPECT_EQ(scherm->AantalKeerGeopend(), keer);
    scherm->RBPeriode(TVWOVerwerkWachtlijstForm::pVorigSchooljaar)->setChecked(true);
    EXPECT_EQ(scherm->AantalKeerGeopend(), keer + 1);
    EXPECT_EQ(ds->ParamByName(S("startdatum"))->AsDate(), QDate(2025, 9, 1));
    // No line falls in the previous school year, and with an empty list there is nothing to enrol
    // or remove, so both buttons are off.
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_FALSE(scherm->BSchrijfIn()->isEnabled());
    EXPECT_FALSE(scherm->BVerwijder()->isEnabled());
    scherm->RBPeriode(TVWOVerwerkWachtlijstForm::pWerkdatum)->setChecked(true);
    EXPECT_EQ(ds->ParamByName(S("startdatum"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(ds->ParamByName(S("Einddatum"))->AsDate(), QDate(2026, 12, 17));
    // The period is a single day here, yet the lines of 7 September, 16 September and 1 October
    // are listed: a line need not start within the period to be in the list.
    EXPECT_EQ(Lijnen(*ds).size(), 3);
    NaarCentrum(scherm, cZonnedal);
    // Three reads since the counter was taken: the previous school year, the work date and the
    // other centre.
    EXPECT_EQ(scherm->AantalKeerGeopend(), keer + 3);
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->AsInteger(), cZonnedal);
    EXPECT_EQ(Lijnen(*ds), QList<int>{cFrancken});
}

TEST_F(VwowachtlijstTest, ThePeriodsRunAroundTheWorkDate)
{
    // Periode is called on the class and gets the work date as an argument, so no screen is needed
    // here.
    const QDate werkdatum(2026, 12, 17);
    using F = TVWOVerwerkWachtlijstForm;
    EXPECT_EQ(F::Periode(F::pWerkdatum, werkdatum), std::make_pair(werkdatum, werkdatum));
    const auto jaar = F::Periode(F::pWerkjaar, werkdatum);
    // December belongs to the school year that starts in the same calendar year, so the year is
    // not lowered.
    EXPECT_EQ(jaar.first, QDate(2026, 9, 1));
    // Only a lower bound: the year must run beyond 29 June 2027, and the exact last day is left
    // open.
    EXPECT_GT(jaar.second, QDate(2027, 6, 29));
    EXPECT_EQ(F::Periode(F::pVorigSchooljaar, werkdatum).first, QDate(2025, 9, 1));
    EXPECT_EQ(F::Periode(F::pVolgendSchooljaar, werkdatum).first, QDate(2027, 9, 1));
    // The next year ends on the same day as this one, a year later.
    EXPECT_EQ(F::Periode(F::pVolgendSchooljaar, werkdatum).second, jaar.second.addYears(1));
}

TEST_F(VwowachtlijstTest, TheWizardGetsAllThreeLinesOfTheParticipantAndItsCompletionEnrolsThem)
{
    // The lessons of the line in the middle start after the work date.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESVAN = '2027-01-04' WHERE IMV_ID = 95301"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_INGMODULEVARIANT_FK = 95301 WHERE VL_ID = 96102"));
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // The current line is the middle one, to show that the lines before and after it go to the
    // wizard too.
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cNT2));
    // This box decides what the enrol button does: open the wizard, or enrol the current line
    // directly.
    scherm->CBOpenWizard()->setChecked(true);
    // Later than 96101 (16/09) and 96102 (07/09), earlier than 96103 (01/10).
    scherm->DEInschrijfDatum()->SetDate(QDate(2026, 9, 20));
    scherm->BSchrijfIn()->click();
    // Asserted first: a dialog here would explain why there is no wizard.
    ASSERT_EQ(FDialogs.Texts(), QStringList()) << FDialogs.Texts().join(u'|').toStdString();
    TVWOInschrijfWizardForm* wizard = scherm->Wizard();
    ASSERT_NE(wizard, nullptr);
    int wizards = 0;
    for (TQumoForm* form : FormManager().OpenForms())
        wizards += dynamic_cast<TVWOInschrijfWizardForm*>(form) ? 1 : 0;
    // Three lines of one participant share one wizard.
    EXPECT_EQ(wizards, 1);
    const int job = scherm->WachtlijstJobID();
    EXPECT_GT(job, 0);
    // The screen and the wizard work on the same JOBDATA rows, so their job ids must be equal.
    EXPECT_EQ(wizard->JobID, job);
    EXPECT_TRUE(wizard->CallFromWachtlijstVerwerking());
    EXPECT_EQ(wizard->Inschrijfdatum, QDate(2026, 9, 20));
    // The function is called further down, so the test may not go on without it.
    ASSERT_TRUE(wizard->OnWachtlijstVerwerkingOK());
    // The cursor is back on its line, the filter gone.
    EXPECT_EQ(scherm->CDSWachtlijst()->FieldByName(S("VL_ID"))->AsInteger(), cNT2);
    EXPECT_FALSE(scherm->CDSWachtlijst()->Filtered());

    // Three course rows: J_DATE1 the later of the work date and the lesson start.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER17, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, "
                     "J_INTEGER7, J_INTEGER16, J_BOOLEAN1 || J_BOOLEAN2 || J_BOOLEAN3 || J_BOOLEAN4, J_DATE1, J_DATE2 "
                     "FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 1 ORDER BY J_INTEGER17")
                       .arg(job)),
              (QStringList{S("96101|97408|96101|96101|96101|95301|97401|97401|95301|--+-|2026-12-17|2027-01-27"),
                           S("96102|97408|96101|96101|95301|95301|97401|97402|95301|--+-|2027-01-04|2027-01-27"),
                           S("96103|97408|96101|96101|96101|95301|97401|97401|95301|--+-|2026-12-17|2027-01-27")}));
    // A later enrolment date moves the start, an earlier one leaves it.
    EXPECT_EQ(Lijn(cVol), S("2026-09-20|1"));
    // 7 September moved to 20 September because that is later. The waiting bit is still 1: opening
    // the wizard enrols nobody.
    EXPECT_EQ(Lijn(cNT2), S("2026-09-20|1"));
    EXPECT_EQ(Lijn(cSpaans), S("2026-10-01|1"));

    // Completion takes the three lines off the list and cleans the job.
    wizard->OnWachtlijstVerwerkingOK()();
    // Only the last character is compared, which is the waiting bit.
    EXPECT_EQ(Lijn(cVol).right(1), S("0"));
    EXPECT_EQ(Lijn(cNT2).right(1), S("0"));
    EXPECT_EQ(Lijn(cSpaans).right(1), S("0"));
    // The line in the other centre is not part of the job and keeps its date and its mark.
    EXPECT_EQ(Lijn(cFrancken), S("2026-09-08|1"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    // Closing the wizard reads the list again.
    const int keer = scherm->AantalKeerGeopend();
    // Deleting the wizard stands for closing it. The counter was taken after the completion, so
    // the one extra read comes from the closing itself.
    delete wizard;
    EXPECT_EQ(scherm->AantalKeerGeopend(), keer + 1);
    EXPECT_TRUE(scherm->CDSWachtlijst()->IsEmpty());
}

TEST_F(VwowachtlijstTest, AWizardClosedWithoutCompletingLeavesNoRowsForTheNextRunToClear)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    scherm->CBOpenWizard()->setChecked(true);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cVol));
    scherm->BSchrijfIn()->click();
    ASSERT_NE(scherm->Wizard(), nullptr);
    // Kept before the wizard goes, to build the leftover rows with it and to compare it with the
    // id of the next run.
    const int job = scherm->WachtlijstJobID();
    // The completion function was not called, so the lines still wait.
    delete scherm->Wizard();
    // What a wizard closed without completing may leave on the server.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER17) VALUES "
           "(96101, %1, 347, 1, 96101), (96102, %1, 347, 1, 96102)")
             .arg(job));

    // The next run, for Francken in Zonnedal, keeps the screen's job id and only its own row.
    NaarCentrum(scherm, cZonnedal);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cFrancken));
    scherm->BSchrijfIn()->click();
    ASSERT_NE(scherm->Wizard(), nullptr);
    // The job id is used again, so rows left under it would be taken for rows of the new run
    // unless they are cleared first.
    EXPECT_EQ(scherm->WachtlijstJobID(), job);
    // Only Francken's line remains, with his centre 7701; the rows of 96101 and 96102 are gone.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER17, J_INTEGER16 FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(job)),
              QStringList{S("97406|7701")});
    scherm->Wizard()->OnWachtlijstVerwerkingOK()();
    EXPECT_EQ(Lijn(cFrancken).right(1), S("0"));
    // With the leftover rows still present, this completion would have taken Hendrickx off the
    // waiting list as well.
    EXPECT_EQ(Lijn(cVol).right(1), S("1"));
    EXPECT_EQ(Lijn(cNT2).right(1), S("1"));
}

TEST_F(VwowachtlijstTest, DirectEnrolmentPreparesExecutesAndCleansJob347ForTheCurrentLine)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cSpaans));
    // Without the tick the button enrols directly, and only the current line.
    EXPECT_FALSE(scherm->CBOpenWizard()->isChecked());
    // Later than the line's own start of 1 October, so the start has to move.
    scherm->DEInschrijfDatum()->SetDate(QDate(2026, 10, 15));
    const int keer = scherm->AantalKeerGeopend();
    scherm->BSchrijfIn()->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(scherm->Wizard(), nullptr);
    EXPECT_EQ(FJobs, (QStringList{S("P347:1,1,97408,2026-12-17,-1,96103"), S("E347:2,1,97408,2026-12-17,-1,96103"),
                                  S("C347")}));
    ASSERT_EQ(FJobIDs.size(), 1);
    EXPECT_EQ(FJobIDs.first(), scherm->WachtlijstJobID());
    // The line starts on the later date, is enrolled with its fee, and the
    // list was read again without it.
    EXPECT_EQ(Lijn(cSpaans), S("2026-10-15|0"));
    // The enrolment created at least one amount to pay for this line.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = 96103")).toInt(), 0);
    // Clean left no rows behind under the job id.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(scherm->WachtlijstJobID())).toInt(), 0);
    EXPECT_EQ(scherm->AantalKeerGeopend(), keer + 1);
    // This walks the list to its end, so the cursor is no longer on a line until the Locate below.
    EXPECT_EQ(Lijnen(*scherm->CDSWachtlijst()), (QList<int>{cVol, cNT2}));

    // The next enrolment keeps the job id; an earlier date leaves the start.
    const int job = scherm->WachtlijstJobID();
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cNT2));
    scherm->DEInschrijfDatum()->SetDate(QDate(2026, 9, 1));
    // Emptied so that the first entry is the id of the second run.
    FJobIDs.clear();
    scherm->BSchrijfIn()->click();
    ASSERT_EQ(FJobIDs.size(), 1);
    EXPECT_EQ(FJobIDs.first(), job);
    // 1 September is earlier than the start of 7 September, so the date stays and only the waiting
    // bit changes.
    EXPECT_EQ(Lijn(cNT2), S("2026-09-07|0"));
}

TEST_F(VwowachtlijstTest, RemoveRunsJob333AndTakesTheEnrolmentOnlyWhenAskedAndNothingElseIsLeft)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cVol));
    scherm->BVerwijder()->click();
    // After the 2 come the enrolment and the line, which both happen to be 96101 here. The last
    // value is the box for removing the enrolment too, "-" for off.
    EXPECT_EQ(FJobs, QStringList{S("E333:-1:2,96101,96101,-1,0,-")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 96101")).toInt(), 0);
    EXPECT_EQ(Lijnen(*scherm->CDSWachtlijst()), (QList<int>{cNT2, cSpaans}));

    // With the option, the enrolment goes with its last line only.
    scherm->CBVerwijderInschrijving()->setChecked(true);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cNT2));
    scherm->BVerwijder()->click();
    EXPECT_EQ(FJobs.last(), S("E333:-1:2,96101,96102,-1,0,+"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_ID = 96101")).toInt(), 1);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cSpaans));
    scherm->BVerwijder()->click();
    // The last line is gone, and with the box ticked the enrolment goes with it.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_ID = 96101")).toInt(), 0);
    EXPECT_TRUE(scherm->CDSWachtlijst()->IsEmpty());
    // Francken's enrolment keeps its amounts: only the line goes.
    NaarCentrum(scherm, cZonnedal);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cFrancken));
    scherm->BVerwijder()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 97406")).toInt(), 0);
    // The expected number is read from the amounts: 1 when VWOTEBETALEN or VWOBETALING has a row
    // for the enrolment, otherwise 0.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_ID = 97406")).toInt(),
              Value(S("SELECT CASE WHEN EXISTS (SELECT 1 FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = 97406) "
                      "OR EXISTS (SELECT 1 FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = 97406) THEN 1 ELSE 0 END"))
                  .toInt());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwowachtlijstTest, AJobTextStartingWithEIsShownAsAnErrorAndWithWAsAWarning)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // The first letter tells the kind of message and is not shown. The recorder returns this text
    // without running the job, so nothing is removed and the button can be used again.
    FTekst333 = S("EDe loopbaan is al ingeschreven");
    scherm->BVerwijder()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De loopbaan is al ingeschreven"));
    EXPECT_EQ(FDialogs.Last().Type, mtError);
    // Cleared so that the next count is 1 again.
    FDialogs.Clear();
    FTekst333 = S("WNog een loopbaan op de wachtlijst");
    scherm->BVerwijder()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Nog een loopbaan op de wachtlijst"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    FDialogs.Clear();
}

TEST_F(VwowachtlijstTest, TheServerRefusesTheWaitingListWritesWithoutTheRights)
{
    // Read only: neither the start, the mark nor the line may change.
    FServer.CreateUser(S("secretariaat"), {{S("TVWOVerwerkWachtlijstForm"), 1}});
    auto connection = FServer.Login(S("secretariaat"));
    // The commands are sent straight to the server, so it is the server that refuses them and not
    // a disabled button.
    EXPECT_THROW(connection->Server().ExecuteCommand(S("VWOWachtlijstVerschuifVan"),
                                                     {{S("VL_ID"), cVol}, {S("DATUM"), QDate(2026, 11, 1)}}),
                 EQumoError);
    EXPECT_THROW(connection->Server().ExecuteCommand(S("VWOWachtlijstIngeschreven"), {{S("J_JOBID"), 1}}), EQumoError);
    // A bare form is enough to run a job; it only carries the connection of the user with
    // read-only rights.
    TQumoForm scherm;
    scherm.SetConnection(connection);
    EXPECT_THROW(scherm.ExecuteJob(Vwohvnjobs::JobHVNStatus, -1,
                                   TQumoForm::CreateJobData({2, 96101, cVol, -1, 0, S("-")})),
                 EQumoError);
    // After three refusals the line has its own start date and still waits.
    EXPECT_EQ(Lijn(cVol), S("2026-09-16|1"));
}

TEST_F(VwowachtlijstTest, TheWaitingListPrintsWithItsPeriod)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    QTemporaryDir dir;
    QStringList params;
    // The hook copies the print parameters to a local list, so the test can check what the report
    // was asked for next to what it printed.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("wachtlijst.pdf"));
    scherm->ReportExport(S("Wachtlijst"), S("PDF"), pdf, false);
    // The centre of the master list and the start of the working year, the period the screen opens
    // with.
    for (const char* p : {"SC_ID=95301", "Begindatum=01/09/2026"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Wachtlijst", "Van 01/09/2026", "Hendrickx Koen", "NT2-A1-WO", "0 van 0"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // Francken waits in the other centre and must not appear in this print.
    EXPECT_FALSE(tekst.contains(S("Francken")));
}

TEST_F(VwowachtlijstTest, TheFileLinkOpensTheParticipantOfTheLine)
{
    TVWOVerwerkWachtlijstForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSWachtlijst()->Locate(S("VL_ID"), cNT2));
    // The button is found by its object name and clicked as a user would do.
    auto* knop = scherm->findChild<QPushButton*>(S("ALink_Fiche"));
    ASSERT_NE(knop, nullptr);
    knop->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    TQumoDBForm* fiche = nullptr;
    // The participant form is recognised by its class name and used through its base TQumoDBForm,
    // so its own header is not needed here.
    for (TQumoForm* form : FormManager().OpenForms())
        if (form->ClassName() == QLatin1String("TVWOFicheCursistForm"))
            fiche = dynamic_cast<TQumoDBForm*>(form);
    ASSERT_NE(fiche, nullptr);
    // Checked before the field is read: the form must have a main dataset and have opened it.
    ASSERT_TRUE(fiche->MainDataSet() && fiche->MainDataSet()->Active());
    EXPECT_EQ(fiche->MainDataSet()->FieldByName(S("LL_NAAM"))->AsString(), S("Hendrickx"));
}

TEST_F(VwowachtlijstTest, AUserKeptToOneCentreCannotChangeAWaitingLineOfAnother)
{
    // This user works in Zonnedal only; Hendrickx waits in Heuvelland.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    // This user gets 15 on the form and not the 1 of the read-only user, so a refusal comes from
    // the centre and not from the right on the form.
    FServer.CreateUser(S("zonnedal"), {{S("TVWOVerwerkWachtlijstForm"), 15}});
    const int gebruiker = Value(S("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'zonnedal'")).toInt();
    // The login is tied to staff member 3, whose employment at 7701 is added next. That chain
    // links the user to a centre.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 3").arg(gebruiker));
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN) VALUES "
           "(96101, 3, 7701, 7701, '2020-09-01')"));
    const auto verbinding = FServer.Login(S("zonnedal"));
    // The same command for both lines: the one in Heuvelland is refused, the one in Zonnedal goes
    // through. The second case proves that the user can do this at all.
    const struct
    {
        int Lijn;
        bool Geweigerd;
    } cases[] = {{cVol, true}, {cFrancken, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lijn);
        // Read before the command, to compare the refused line with its own earlier state.
        const QString voor = Lijn(c.Lijn);
        const TParamValues params{{S("VL_ID"), c.Lijn}, {S("DATUM"), QDate(2026, 11, 2)}};
        if (c.Geweigerd)
            EXPECT_ANY_THROW(verbinding->Server().ExecuteCommand(S("VWOWachtlijstVerschuifVan"), params));
        else
            EXPECT_NO_THROW(verbinding->Server().ExecuteCommand(S("VWOWachtlijstVerschuifVan"), params));
        // Refused means not changed; allowed means the new date with the waiting bit still 1.
        EXPECT_EQ(Lijn(c.Lijn), c.Geweigerd ? voor : S("2026-11-02|1"));
    }
    TQumoForm scherm;
    scherm.SetConnection(verbinding);
    // The removal is refused on the same ground, here with "+" so that the enrolment is asked for
    // as well.
    EXPECT_THROW(scherm.ExecuteJob(Vwohvnjobs::JobHVNStatus, -1,
                                   TQumoForm::CreateJobData({2, 96101, cVol, -1, 0, S("+")})),
                 EQumoError);
    // The line is still in the table, so the refusal came before anything was deleted.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 96101")).toInt(), 1);
}

} // namespace
