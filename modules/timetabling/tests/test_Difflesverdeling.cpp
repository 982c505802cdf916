// The differences between two distributions, opened from its menu entry on
// the demo school's embedded server: Sint-Michiels' distribution of this
// year and its draft.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "compare/Frmdifflesverdeling.h"
#include "school/Schooljobs.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the comparison form from the outside: a test picks an institution, a source and a target
// distribution, triggers the action and reads the outcome from the form's datasets and from
// JOBDATA. The fixture wraps the server handler registered under 193, so runs and cleans can be
// counted while the real work is still done. The form keeps one job id over its comparisons, so
// the order of entries in both lists matters. Open hands over a shown form or null, and the
// fixture's tests assert on that before they go on.
class DifflesverdelingTest : public TModuleTest
{
protected:
    DifflesverdelingTest() : TModuleTest("DifflesverdelingTest") {}

    // The school jobs are registered before the handler is fetched, because the wrappers need the
    // real Clean and Execute to pass the call on to. Forms opened after this point work with the
    // wrapped handler.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule(Regtimetabling::ModuleName);
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        TServerJobHandler handler = FServer.Server().JobHandler(193);
        // Copied out before handler.Clean is replaced, and captured by value, so the wrapper still
        // reaches the real function after SetUp has returned.
        const TServerJobHandler::TStep clean = handler.Clean;
        // The id is noted before the call is passed on, so a clean that throws is counted too.
        handler.Clean = [this, clean](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FCleans.append(jobID);
            clean(session, jobID, data);
        };
        const TServerJobHandler::TExecute execute = handler.Execute;
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FRuns.append({jobID, data});
            return execute(session, jobID, data);
        };
        // handler is a local copy; the two wrappers take effect only when it is registered again
        // under the same number.
        FServer.Server().RegisterJobHandler(193, handler);
    }

    // ASSERT cannot be used in a function that returns a value, hence an EXPECT and a null result
    // for the caller to check. The cast also gives null when the form manager returns another
    // class. Pending events are handled before the form is handed over.
    TDiffLesverdelingForm* Open()
    {
        auto* form = dynamic_cast<TDiffLesverdelingForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TDiffLesverdelingForm")));
        EXPECT_NE(form, nullptr);
        if (form) {
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    QList<int> FCleans;
    // Job id and argument of each run, in order of execution.
    QList<std::pair<int, QVariant>> FRuns;
};

TEST_F(DifflesverdelingTest, WithoutAnInstitutionNothingCanBeCompared)
{
    TDiffLesverdelingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Lesverdeling verschillen"));
    // The work year is chosen.
    EXPECT_EQ(form->LUSchooljaar->GetLookupID(), 2);
    // -1 stands for no choice. The dataset of distributions is then closed, so the ids set below
    // find no row and the source reads back as -1 instead of 1.
    form->LUInstelling->SetLookupID(-1);
    EXPECT_FALSE(form->CDSSelectLesVerdeling->Active());
    form->LUBron->SetLookupID(1);
    form->LUDoel->SetLookupID(2);
    EXPECT_EQ(form->LUBron->GetLookupID(), -1);
    EXPECT_FALSE(form->AVergelijk->isEnabled());
}

TEST_F(DifflesverdelingTest, ComparingTwiceCleansAndReusesTheJob)
{
    TDiffLesverdelingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->LUInstelling->LookupDataSet(), nullptr);
    form->LUInstelling->SetLookupID(2);
    ASSERT_EQ(form->LUInstelling->GetLookupID(), 2);
    ASSERT_TRUE(form->CDSSelectLesVerdeling->Active());
    // Only the distributions of the chosen year that are not in the agenda.
    EXPECT_FALSE(form->CDSSelectLesVerdeling->Locate(S("LT_ID"), 4));
    EXPECT_FALSE(form->CDSSelectLesVerdeling->Locate(S("LT_ID"), 1));
    // Distribution 1 could not be found above because it is in the agenda; this makes it available
    // as the source. The statement goes straight to the database, so the form only sees it after
    // the year has been left and chosen again.
    Exec(S("UPDATE LESVERDELING SET LT_INAGENDA = '-' WHERE LT_ID = 1"));
    form->LUSchooljaar->SetLookupID(-1);
    form->LUSchooljaar->SetLookupID(2);
    form->LUBron->SetLookupID(1);
    form->LUDoel->SetLookupID(2);
    ASSERT_TRUE(form->AVergelijk->isEnabled());
    EXPECT_EQ(form->DefaultReportName(), QString());
    form->AVergelijk->trigger();
    ASSERT_EQ(FRuns.size(), 1);
    // Kept in a local because the last query needs the id after the form has been deleted.
    const int job = form->Jobid();
    EXPECT_GT(job, 0);
    // The argument holds source, target, an option number and an institution. With the boxes
    // untouched the last two are 0 and -1; with both ticked, in the second run, they become 6 and
    // the chosen institution 2.
    EXPECT_EQ(FRuns[0].second.toList(), (QVariantList{1, 2, 0, -1}));
    EXPECT_TRUE(FCleans.isEmpty());
    // The lines of this year's distribution are gone, the draft's line is new.
    QList<int> weg;
    for (form->CDSWeggehaald->First(); !form->CDSWeggehaald->Eof(); form->CDSWeggehaald->Next())
        weg << form->CDSWeggehaald->FieldByName(S("LTD_ID"))->AsInteger();
    const int aantalWeg = static_cast<int>(weg.size());
    // Each line of the source is either gone or has a counterpart with other hours, so the two
    // counts together give all lines of distribution 1. A line that was matched without a
    // difference would make the sum too small.
    EXPECT_EQ(aantalWeg + form->CDSDiffUren->RecordCount(),
              Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")).toInt());
    // The draft has a single line, which shows up either as new or as one with other hours.
    EXPECT_EQ(form->CDSNieuwe->RecordCount() + form->CDSDiffUren->RecordCount(), 1);
    ASSERT_TRUE(form->CDSWeggehaald->Locate(S("LTD_ID"), 2));
    EXPECT_EQ(form->CDSWeggehaald->FieldByName(S("LTD_INSTELLING"))->AsString().isEmpty(), false);
    EXPECT_EQ(form->CDSWeggehaald->FieldByName(S("LTD_PERSONEEL"))->AsString(),
              Value(S("SELECT PS_NAAM || ' ' || PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = 1")).toString());
    EXPECT_EQ(form->DefaultReportName(), S("DiffLesverdeling.arf"));

    // The second comparison cleans the same job first and runs it again,
    // now for the lines of Sint-Michiels only.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_INSTELLING_FK = 1 WHERE LTD_ID = 2"));
    form->CBKlassen->setChecked(true);
    form->CBAlleenInstelling->setChecked(true);
    form->AVergelijk->trigger();
    EXPECT_EQ(form->Jobid(), job);
    // One entry after two comparisons: the first run had nothing to clean, the second cleaned the
    // job before running it again.
    EXPECT_EQ(FCleans, QList<int>{job});
    ASSERT_EQ(FRuns.size(), 2);
    EXPECT_EQ(FRuns[1].first, job);
    EXPECT_EQ(FRuns[1].second.toList(), (QVariantList{1, 2, 6, 2}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(job)).toInt(),
              aantalWeg - 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 = 2").arg(job)).toInt(), 0);
    EXPECT_EQ(FDialogs.Count(), 0);
    // Closing cleans the job.
    form->close();
    delete form;
    // The second clean comes from closing the form; the first one belonged to the repeated
    // comparison.
    EXPECT_EQ(FCleans.size(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(DifflesverdelingTest, TheJobFindsChangedHoursAndGroups)
{
    // A copy of line 1 in the draft with other hours, and one of line 2 with
    // another pupil group.
    Exec(S("CREATE TEMP TABLE KOPIE AS SELECT * FROM LESVERDELINGDETAIL WHERE LTD_ID IN (1, 2)"));
    // Copying through a temporary table avoids naming every column. The new ids are 1 + 900 = 901
    // and 2 + 900 = 902, and both copies belong to distribution 2, the target.
    Exec(S("UPDATE KOPIE SET LTD_ID = LTD_ID + 900, LTD_LESVERDELING_FK = 2"));
    Exec(S("UPDATE KOPIE SET LTD_UREN = LTD_UREN + 10000 WHERE LTD_ID = 901"));
    Exec(S("UPDATE KOPIE SET LTD_GROEPTYPE = 5, LTD_GROEP_FK = 77, LTD_GROEPNAAM = 'X' WHERE LTD_ID = 902"));
    Exec(S("INSERT INTO LESVERDELINGDETAIL SELECT * FROM KOPIE"));
    TDiffLesverdelingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Done before the institution is chosen, so the distributions are read with the new value and
    // the year need not be chosen again.
    Exec(S("UPDATE LESVERDELING SET LT_INAGENDA = '-' WHERE LT_ID = 1"));
    form->LUInstelling->SetLookupID(2);
    form->LUBron->SetLookupID(1);
    form->LUDoel->SetLookupID(2);
    form->CBKlassen->setChecked(true);
    form->AVergelijk->trigger();
    // LTD_ID is here the id of the line in the target, 901, while CDSWeggehaald below is searched
    // with the id of the source line, 1.
    ASSERT_TRUE(form->CDSDiffUren->Locate(S("LTD_ID"), 901));
    EXPECT_EQ(form->CDSDiffUren->FieldByName(S("SOURCE_UREN"))->AsInteger() + 10000,
              form->CDSDiffUren->FieldByName(S("DEST_UREN"))->AsInteger());
    EXPECT_FALSE(form->CDSWeggehaald->Locate(S("LTD_ID"), 1));
    ASSERT_TRUE(form->CDSDiffKlassen->Locate(S("LTD_ID"), 902));
    EXPECT_EQ(form->CDSDiffKlassen->FieldByName(S("DEST_GROEPNAAM"))->AsString(), S("X"));
    EXPECT_EQ(form->CDSDiffKlassen->FieldByName(S("DestGroepTypeText"))->AsString(), S("Onbekende groep type"));
    EXPECT_EQ(form->CDSDiffKlassen->FieldByName(S("GroepTypeText"))->AsString(), S("Onbekende groep type"));
    EXPECT_FALSE(form->CDSNieuwe->Locate(S("LTD_ID"), 902));
}

TEST(DifflesverdelingTekst, GroupTypeTexts)
{
    EXPECT_EQ(TDiffLesverdelingForm::GroepTypeText(0), S("klas"));
    EXPECT_EQ(TDiffLesverdelingForm::GroepTypeText(3), S("lesgroep"));
    EXPECT_EQ(TDiffLesverdelingForm::GroepTypeText(4), S("Onbekende groep type"));
    EXPECT_EQ(TDiffLesverdelingForm::GroepTypeText(5), S("Onbekende groep type"));
    // An empty value gives an empty text. Converted to a number it would be 0 and read as "klas".
    EXPECT_EQ(TDiffLesverdelingForm::GroepTypeText(QVariant()), QString());
}

} // namespace

namespace {

TEST_F(DifflesverdelingTest, TheDemoSchoolsTwoDistributionsOfDeZonnebloemDiffer)
{
    TDiffLesverdelingForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->LUInstelling->SetLookupID(1);
    form->LUBron->SetLookupID(3);
    form->LUDoel->SetLookupID(5);
    form->AVergelijk->trigger();
    EXPECT_EQ(form->CDSWeggehaald->RecordCount(), 0);
    ASSERT_EQ(form->CDSDiffUren->RecordCount(), 1);
    EXPECT_EQ(form->CDSDiffUren->FieldByName(S("LTD_ID"))->AsInteger(), 9);
    EXPECT_EQ(form->CDSDiffUren->FieldByName(S("SOURCE_UREN"))->AsInteger(), 120000);
    EXPECT_EQ(form->CDSDiffUren->FieldByName(S("DEST_UREN"))->AsInteger(), 140000);
    ASSERT_EQ(form->CDSNieuwe->RecordCount(), 1);
    EXPECT_EQ(form->CDSNieuwe->FieldByName(S("LTD_ID"))->AsInteger(), 10);

    // The print names both distributions and lists the differences.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("verschillen.pdf"));
    QStringList params;
    // The callback writes into a local of this test, so it is taken off again right after the
    // export; the form must not keep a reference to params once the test has ended.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    form->ReportExport(S("Verschillen"), S("PDF"), pdf, false);
    form->OnGetPrintParams = nullptr;
    for (const QString& param : {S("Source=3"), S("Destination=5"), S("jobid=%1").arg(form->Jobid())})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Verschillen tussen lesverdelingen", "Van lesverdeling 3 naar lesverdeling 5",
                                 "Nieuw 10", "Uren 9", "van 120000", "naar 140000"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_EQ(FDialogs.Count(), 0);
}

} // namespace
