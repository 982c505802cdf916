// The support, certificate, CLB, refusal and school-career queries on the
// demo school: their frames in the wizard and their answers opened from
// the overview's "Details", the rows the server jobs made, the prints and
// the cleaning of the jobs.

#include "Mgrdiscimusjobs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Fradiscimusantwoorden.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusantwoorden.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Needs no server or form, so it uses no fixture: the function turns a record type into the names
// of the visible columns. Type 0 gives the columns of the own school with InDB and Gew_Naam, type
// 1 those of the supporting school with the BUOSC fields.
TEST(DiscimusOndersteuning, TheFirstRowsRecordTypeChoosesTheSchoolColumns)
{
    using Frmdiscimusantwoorden::OndersteuningZichtbaar;
    EXPECT_TRUE(OndersteuningZichtbaar(0).contains(S("InDB")));
    EXPECT_TRUE(OndersteuningZichtbaar(0).contains(S("Gew_Naam")));
    EXPECT_FALSE(OndersteuningZichtbaar(0).contains(S("BuO_Naam")));
    EXPECT_FALSE(OndersteuningZichtbaar(1).contains(S("InDB")));
    EXPECT_FALSE(OndersteuningZichtbaar(1).contains(S("GEWSC_INSTELLINGSNUMMER")));
    EXPECT_TRUE(OndersteuningZichtbaar(1).contains(S("BUOSC_INSTELLINGSNUMMER")));
    // The same number 2 is what the career frame sends as TYPE=2 when the pupils who left are
    // chosen.
    EXPECT_EQ(Frmdiscimusantwoorden::KeuzeTekst(2), S("uitgeschreven leerlingen"));
}

// Fixture for both sides of a query. Wizard opens the frame in which a query is asked, Details
// opens the answer to an existing one from the overview, and JobRijen tells whether the rows of a
// server job are there or have been cleaned.
class DiscimusAntwoordenTest : public TModuleTest
{
protected:
    DiscimusAntwoordenTest() : TModuleTest("DiscimusAntwoordenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    // Finds the definition by menu path under "Leerlingen" and creates the form by class name; the
    // last match counts. Returns null for an unknown path, with a failure, and for a form of
    // another class, without one.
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

    // Opens the answer of query djID the way a user does: the overview, institution 2 in the list
    // beside it, the row of the query and then its details. T must be the form class that belongs
    // to the query, otherwise the cast gives null and the test fails with the dialog texts as
    // explanation.
    template <class T>
    T* Details(int djID)
    {
        auto* overzicht = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
        if (!overzicht)
            return nullptr;
        // Makes institution 2 current before the overview is read again. If the list is not a
        // database form, this step is passed over without a failure.
        if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        // The creation time is set to now before the dataset is closed and opened again; rows
        // already loaded would still hold the old time. Only then is the query looked up.
        Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = %1").arg(djID));
        overzicht->CDSBrowse()->Close();
        overzicht->CDSBrowse()->Open();
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), djID));
        auto* form = dynamic_cast<T*>(overzicht->OpenDetails());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        return form;
    }

    // Starts a new query for institution 2. The type is the item data of the combo box and not its
    // position: 5 gives the support frame, 9 the refusals, 11 the school careers. The tests cast
    // wizard->Frame() to the class they expect.
    TDiscimusJobWizardForm* Wizard(int type)
    {
        auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
        if (!wizard)
            return nullptr;
        wizard->LEinstelling()->SetLookupID(2);
        wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(type));
        wizard->UpdateRaadpleeg();
        return wizard;
    }

    // Counts the rows of one run of a server job. The first argument is the job type and the
    // second the run: JobRijen(475, 12) looks for J_JOBID = 12 and J_JOBTYPE = 475. Both are plain
    // integers, so the compiler does not notice when they are swapped.
    int JobRijen(int job, int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = %2").arg(jobID).arg(job)).toInt();
    }

    // Moves the cursor to the end of the dataset while it collects the texts, so go to the wanted
    // row again before reading a single field.
    static QStringList Kolom(TQumoClientDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }
};

// Follows one support answer through its whole life: the job makes two rows, the form shows them,
// the report prints them, and closing the form removes them.
TEST_F(DiscimusAntwoordenTest, TheSupportAnswerShowsTheOwnSchoolColumnsAndPrints)
{
    auto* form = Details<TRaadpleegLLOndersteuningForm>(2);
    ASSERT_NE(form, nullptr);
    const int job = form->ServerJobID();
    // A positive number means that a server job ran for this answer; it stays -1 for an empty one.
    ASSERT_GT(job, 0);
    EXPECT_EQ(JobRijen(475, job), 2);
    EXPECT_EQ(form->LSchooljaar()->text(), S("2026"));
    EXPECT_EQ(form->FilterText(), S("Schooljaar: 2026"));
    TQumoClientDataSet* ds = form->CDSLeerlingen();
    EXPECT_EQ(form->MainDataSet(), ds);
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->First();
    // The first pupil is the school's own (found by registration number).
    EXPECT_EQ(ds->FieldByName(S("LL_ID"))->AsInteger(), 13);
    EXPECT_EQ(ds->FieldByName(S("InDB"))->AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(),
              Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 13")).toString());
    ds->Next();
    // This pupil was not matched with one of the school, which InDB tells, but still has a name to
    // show.
    EXPECT_EQ(ds->FieldByName(S("InDB"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("LL_NAAM"))->AsString(), S("Wauters"));
    const QStringList kolommen = form->Grid()->VisibleColumns();
    EXPECT_TRUE(kolommen.contains(S("InDB")));
    EXPECT_TRUE(kolommen.contains(S("Gew_Naam")));
    EXPECT_FALSE(kolommen.contains(S("BuO_Naam")));
    EXPECT_EQ(ds->FieldByName(S("InDB"))->DisplayLabel(), S("Leerling in databank"));
    EXPECT_NE(form->FindFormLink(S("Fiche")), nullptr);

    // The report receives the job number and the filter text. It must therefore be made before
    // CloseForm, which deletes the rows of that job.
    const QStringList print = form->PrintParameters();
    EXPECT_TRUE(print.contains(S("JobID=%1").arg(job)));
    EXPECT_TRUE(print.contains(S("FilterText=Schooljaar: 2026")));
    // Removes the folder and the PDF in it when the test ends, also when an assertion stops it
    // halfway.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("ondersteuning.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Discimus leerlingen met ondersteuning"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Schooljaar: 2026")));
    EXPECT_TRUE(tekst.contains(S("Wauters")));
    EXPECT_TRUE(tekst.contains(S("13051200177")));

    form->CloseForm();
    EXPECT_EQ(JobRijen(475, job), 0);
}

TEST_F(DiscimusAntwoordenTest, ASupportAnswerFromASupportingSchoolShowsThatSchool)
{
    // Replaces the stored answer before the form is opened, because the job reads it at that
    // moment. Type 1 with a supporting school must lead to the other set of columns, the one that
    // OndersteuningZichtbaar(1) gives.
    Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '{\"type\":1,\"naam\":\"Smet\",\"voornaam\":\"An\","
           "\"ondersteunendinstellingsnummer\":\"099887\",\"ondersteunendeschool\":\"BuSO De Brug\"}' "
           "WHERE WCD_ID = 2002"));
    auto* form = Details<TRaadpleegLLOndersteuningForm>(2);
    ASSERT_NE(form, nullptr);
    const QStringList kolommen = form->Grid()->VisibleColumns();
    EXPECT_FALSE(kolommen.contains(S("InDB")));
    EXPECT_FALSE(kolommen.contains(S("Gew_Naam")));
    EXPECT_FALSE(kolommen.contains(S("GEWSC_INSTELLINGSNUMMER")));
    EXPECT_TRUE(kolommen.contains(S("BuO_Naam")));
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("BuO_Naam"))->AsString(), S("BuSO De Brug"));
}

TEST_F(DiscimusAntwoordenTest, AnEmptyAnswerRunsNoJob)
{
    // The answer row itself remains and only its text is emptied, so the form still opens but has
    // nothing to hand to a job.
    Exec(S("UPDATE WEBSERVICECALLDETAIL SET WCD_DETAILS = '' WHERE WCD_ID = 2002"));
    auto* form = Details<TRaadpleegLLOndersteuningForm>(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ServerJobID(), -1);
    EXPECT_EQ(form->LSchooljaar()->text(), S("Huidig"));
    // Counts on the job type alone, as there is no job number to look for.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 475")).toInt(), 0);
}

// One set of checks for three answer forms that share a base class with a tree: pupils on the
// first level, their certificates or reports below them.
TEST_F(DiscimusAntwoordenTest, CertificatesAndReportsShowPupilsWithTheirRowsInTwoLevels)
{
    // Rijen holds the number of rows under each pupil in the order of the tree, so it needs as
    // many entries as Leerlingen says; a shorter list would make at(i) go out of range. Kolom is a
    // heading that must occur somewhere in the tree.
    struct TCase
    {
        int DJ;
        int Job;
        int Leerlingen;
        QList<int> Rijen;
        const char* Kolom;
    };
    // Query 8 runs job 479 and gives two pupils with one row each; query 10 runs job 480 and gives
    // one pupil with two rows.
    const TCase cases[] = {
        {8, 479, 2, {1, 1}, "Uireikingsdatum"},
        {9, 479, 1, {1}, "Uitreikingsdatum"},
        {10, 480, 1, {2}, "Geldig van"},
    };
    for (const TCase& c : cases) {
        TDiscimusLeerlingDetailsForm* form = nullptr;
        // The query number decides the form class. Any number other than 8 or 9 is opened as the
        // CLB form, so a new case needs its own branch here.
        if (c.DJ == 8)
            form = Details<TRaadpleegEigenStudiebewijzenForm>(c.DJ);
        else if (c.DJ == 9)
            form = Details<TRaadpleegVorigeStudiebewijzenForm>(c.DJ);
        else
            form = Details<TRaadpleegCLBForm>(c.DJ);
        ASSERT_NE(form, nullptr) << c.DJ;
        const int job = form->ServerJobID();
        ASSERT_GT(job, 0);
        QTreeWidget* tree = form->Tree();
        // Must stop the test when it fails, because topLevelItem(i) gives null past the last
        // pupil.
        ASSERT_EQ(tree->topLevelItemCount(), c.Leerlingen) << c.DJ;
        for (int i = 0; i < c.Leerlingen; ++i) {
            EXPECT_EQ(tree->topLevelItem(i)->childCount(), c.Rijen.at(i)) << c.DJ;
            // Expanded once the data are open.
            EXPECT_TRUE(tree->topLevelItem(i)->isExpanded()) << c.DJ;
        }
        QStringList koppen;
        for (int k = 0; k < tree->columnCount(); ++k)
            koppen << tree->headerItem()->text(k);
        EXPECT_EQ(koppen.mid(0, 3), (QStringList{S("Naam"), S("Voornaam"), S("Resultaat")})) << c.DJ;
        EXPECT_TRUE(koppen.contains(S(c.Kolom))) << koppen.join(S(",")).toStdString();
        // Starts from the expanded tree, so closing and opening again both show a change on the
        // first pupil.
        form->BSluitAlles()->click();
        EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
        form->BOpenAlles()->click();
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
        // The job holds one row for each pupil and one for each row below it. For query 8 that is
        // 2 + (1 + 1) = 4, for query 10 it is 1 + 2 = 3.
        EXPECT_EQ(JobRijen(c.Job, job), c.Leerlingen + [&c] {
            int n = 0;
            for (int r : c.Rijen)
                n += r;
            return n;
        }());
        // Each round closes its own form and then checks that the rows of its job are gone.
        form->CloseForm();
        EXPECT_EQ(JobRijen(c.Job, job), 0) << c.DJ;
    }
}

TEST_F(DiscimusAntwoordenTest, TheOwnCertificatesShowTheErrorAndTheCLBReportsLinkToTheReports)
{
    auto* eigen = Details<TRaadpleegEigenStudiebewijzenForm>(8);
    ASSERT_NE(eigen, nullptr);
    QStringList fouten;
    for (int i = 0; i < eigen->Tree()->topLevelItemCount(); ++i) {
        // Looks only at the first row of each pupil. The error text stands in the last column,
        // whatever the number of columns is.
        QTreeWidgetItem* rij = eigen->Tree()->topLevelItem(i)->child(0);
        fouten << rij->text(eigen->Tree()->columnCount() - 1);
    }
    EXPECT_TRUE(fouten.contains(S("De administratieve groep is onbekend."))) << fouten.join(S("|")).toStdString();
    auto* clb = Details<TRaadpleegCLBForm>(10);
    ASSERT_NE(clb, nullptr);
    EXPECT_NE(clb->FindFormLink(S("Verslagen")), nullptr);
    QTreeWidgetItem* pupil = clb->Tree()->topLevelItem(0);
    // Columns count from zero, so this is the fifth one of the report.
    EXPECT_EQ(pupil->child(0)->text(4), S("CLB-0017"));
}

// The reason of a refusal decides which computed fields have a text and which show "N/A". The two
// rows cover both sides: the first has the capacity and no date, the second the date and no
// capacity.
TEST_F(DiscimusAntwoordenTest, TheRefusalsShowTheirComputedTextsAndTheHeader)
{
    auto* form = Details<TRaadpleegWeigeringenForm>(12);
    ASSERT_NE(form, nullptr);
    // The header values are found by the caption that stands with them.
    EXPECT_EQ(form->Label(S("Schooljaar"))->text(), S("2026"));
    EXPECT_EQ(form->Label(S("Soort programma"))->text(), S("1"));
    EXPECT_EQ(form->Label(S("Instellingsnummer"))->text(), S("23456"));
    TQumoClientDataSet* ds = form->CDSWeigeringen();
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->First();
    // "CAP" with "PED_EENH": all five capacity texts, no date.
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT2"))->AsString(), S("CAP"));
    EXPECT_EQ(ds->FieldByName(S("CapaciteitSoort"))->AsString(), S("PED_EENH"));
    EXPECT_EQ(ds->FieldByName(S("Capaciteit"))->AsString(), S("24"));
    EXPECT_EQ(ds->FieldByName(S("WachtrijSoort"))->AsString(), S("Chronologisch"));
    EXPECT_EQ(ds->FieldByName(S("WachtrijPlaats"))->AsString(), S("3"));
    EXPECT_EQ(ds->FieldByName(S("PedagogischeEenheid"))->AsString(), S("1A"));
    EXPECT_EQ(ds->FieldByName(S("Datum"))->AsString(), S("N/A"));
    EXPECT_EQ(ds->FieldByName(S("TypeBuitengewoon"))->AsString(), S("N/A"));
    // Compared as text, since 13051200177 does not fit in a 32-bit integer although the field is
    // named J_INTEGER6.
    EXPECT_EQ(ds->FieldByName(S("J_INTEGER6"))->AsString(), S("13051200177"));
    ds->Next();
    // "DU": the date, and "N/A" for the capacity; kind "321" names its type.
    EXPECT_EQ(ds->FieldByName(S("Datum"))->AsString(), S("01/03/2026"));
    EXPECT_EQ(ds->FieldByName(S("CapaciteitSoort"))->AsString(), S("N/A"));
    EXPECT_EQ(ds->FieldByName(S("PedagogischeEenheid"))->AsString(), S("N/A"));
    EXPECT_EQ(ds->FieldByName(S("TypeBuitengewoon"))->AsString(), S("Type 9"));
    EXPECT_EQ(ds->FieldByName(S("J_DATE1"))->DisplayLabel(), S("Weigeringstijdstip"));
    // Asked for while the form is still open, to check afterwards that closing it cleaned the job.
    const int job = form->ServerJobID();
    form->CloseForm();
    EXPECT_EQ(JobRijen(489, job), 0);
}

// The careers are a detail of the pupils: moving to another pupil changes the rows of
// CDSLoopbanen. The heading names the institution and the choice of pupils with which the query
// was asked.
TEST_F(DiscimusAntwoordenTest, TheSchoolCareersFollowThePupilAndNameTheChoice)
{
    auto* form = Details<TRaadpleegSchoolloopbanenForm>(13);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LInfo()->text(),
              S("   Raadpleging discimus schoolloopbanen van huidige leerlingen (instelling 023456)"));
    TQumoClientDataSet* leerlingen = form->CDSLeerlingen();
    ASSERT_EQ(leerlingen->RecordCount(), 2);
    // Each check on the careers needs its pupil to be current first: pupil 13 has two, pupil 14
    // has one.
    ASSERT_TRUE(leerlingen->Locate(S("J_INTEGER1"), 13));
    EXPECT_EQ(form->CDSLoopbanen()->RecordCount(), 2);
    // This comparison also fixes the order of the two schools.
    EXPECT_EQ(Kolom(form->CDSLoopbanen(), "J_SHORTTEXT2"), (QStringList{S("012345"), S("023456")}));
    ASSERT_TRUE(leerlingen->Locate(S("J_INTEGER1"), 14));
    EXPECT_EQ(form->CDSLoopbanen()->RecordCount(), 1);
    EXPECT_EQ(form->CDSLoopbanen()->FieldByName(S("J_LONGTEXT1"))->DisplayLabel(), S("Inschrijving toegevoegd?"));
    EXPECT_EQ(leerlingen->FieldByName(S("J_TEXT1"))->AsString(), S("2A"));
}

TEST_F(DiscimusAntwoordenTest, TheSupportFrameAsksTheSchoolYear)
{
    // Removes the queries of the demo school, so the result at the end holds only the one placed
    // here.
    Exec(S("DELETE FROM DISCIMUSJOB"));
    TDiscimusJobWizardForm* wizard = Wizard(5);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TLLOndersteuningParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    // The frame is ready as soon as it opens; the school year has a value without any choice of
    // the user.
    EXPECT_TRUE(frame->JobDataReady());
    // The year itself is the item data, so 2025 is looked up and not a position.
    frame->CBSchooljaar()->setCurrentIndex(frame->CBSchooljaar()->findData(2025));
    wizard->UpdateRaadpleeg();
    wizard->BRaadpleeg()->click();
    // The three columns come back joined with "|": the parameters, the extra information and the
    // call type.
    EXPECT_EQ(Rows(S("SELECT DJ_PARAMS, DJ_EXTRAINFO, WC_CALLTYPE FROM DISCIMUSJOB JOIN WEBSERVICECALL ON WC_ID = "
                     "DJ_WEBSERVICECALL_FK")),
              (QStringList{S("Schooljaar=2025|2025|601")}));
}

TEST_F(DiscimusAntwoordenTest, TheCertificateFramesSayWhetherOnlyTheOwnSchoolCounts)
{
    // Laatste is the parameter that must close the list. Null means that no parameter about the
    // own school follows, so that the list ends with a pupil.
    struct TCase
    {
        int Type;
        int Call;
        const char* Laatste;
    };
    // Types 6 and 7 use the same call 402 and differ only in the last parameter; type 8 has call
    // 751.
    for (const TCase& c : {TCase{6, 402, "EnkelEigenSchool=J"}, TCase{7, 402, "EnkelEigenSchool=N"},
                           TCase{8, 751, nullptr}}) {
        TDiscimusJobWizardForm* wizard = Wizard(c.Type);
        ASSERT_NE(wizard, nullptr);
        auto* frame = dynamic_cast<TDiscimusLLSelectieParamsFrame*>(wizard->Frame());
        ASSERT_NE(frame, nullptr) << c.Type;
        EXPECT_EQ(frame->WebserviceCalltype(), c.Call);
        // Pressed once here and once more after the change to the second tab, where the pupils
        // are. That list may not be empty, otherwise type 8 could not end with an LLID parameter.
        frame->BSelectieAlles()->click();
        frame->PCSelectie()->setCurrentIndex(1);
        ASSERT_FALSE(frame->CDSLeerlingen()->IsEmpty());
        frame->BSelectieAlles()->click();
        QStringList params;
        frame->GetJobParams(params);
        // At least two entries, so that the first and the last checked below are not the same one.
        ASSERT_GE(params.size(), 2);
        EXPECT_EQ(params.first(), S("Schooljaar=2026"));
        if (c.Laatste)
            EXPECT_EQ(params.last(), S(c.Laatste));
        else
            EXPECT_TRUE(params.last().startsWith(S("LLID")));
        wizard->CloseForm();
    }
}

// Gives the refusals frame a known list for institution 2. The helpers and the rest of the
// preparation come from the base fixture.
class DiscimusWeigeringenFrameTest : public DiscimusAntwoordenTest
{
protected:
    // Five refusals of Sint-Michiels in 2026-2027, in time order.
    void PrepareServer() override
    {
        // The frame's own refusals of Sint-Michiels only, not the demo's.
        FServer.Session()->Exec(S("DELETE FROM GEWEIGERDEINSCHRIJVING WHERE DWE_INSTELLING_FK = 2"));
        // Makes refusals 9101 to 9105 for pupils 13 to 17, on 1 to 5 May 2026 at ten o'clock. For
        // i = 2 that is refusal 9102 of pupil 14 on 2 May. The day is written as "0%3", so the
        // loop may not go past 9.
        for (int i = 1; i <= 5; ++i)
            FServer.Session()->Exec(
                S("INSERT INTO GEWEIGERDEINSCHRIJVING (DWE_ID, DWE_INSTELLING_FK, DWE_SCHOOLJAAR_FK, DWE_LEERLING_FK, "
                  "DWE_TIJDSTIP, DWE_REDEN_FKP, DWE_FLAGS) VALUES (%1, 2, 2, %2, '2026-05-0%3T10:00:00.000', 1, 0)")
                    .arg(9100 + i)
                    .arg(12 + i)
                    .arg(i));
    }
};

// Checks how ticks become parameters, that a query without ticks is allowed, and that the list
// follows the school year.
TEST_F(DiscimusWeigeringenFrameTest, TheTickedRefusalsAreNumberedFromZero)
{
    Exec(S("DELETE FROM DISCIMUSJOB"));
    TDiscimusJobWizardForm* wizard = Wizard(9);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TRaadpleegWeigeringenParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    TQumoClientDataSet* ds = frame->CDSWeigeringen();
    ASSERT_EQ(ds->RecordCount(), 5);
    EXPECT_TRUE(frame->CBAllesSelecteren()->isEnabled());
    // Ready although nothing is ticked yet: a selection is not required here.
    EXPECT_TRUE(frame->JobDataReady());
    // Record numbers count from 1 and the rows stand in time order, so rows 2 and 5 are refusals
    // 9102 and 9105. The number in the parameter counts the ticked rows and not their places: they
    // become DWEID000 and DWEID001.
    for (int rij : {2, 5}) {
        ds->SetRecNo(rij);
        ds->Edit();
        ds->FieldByName(S("DWE_SELECTED"))->SetValue(S("+"));
        ds->Post();
    }
    QStringList params;
    frame->GetJobParams(params);
    EXPECT_EQ(params, (QStringList{S("DWEID000=9102"), S("DWEID001=9105")}));
    frame->CBAllesSelecteren()->setChecked(true);
    // The same list is passed again. Five entries and not seven show that GetJobParams replaces
    // what was in it; the empty list after unticking shows the same.
    frame->GetJobParams(params);
    EXPECT_EQ(params.size(), 5);
    frame->CBAllesSelecteren()->setChecked(false);
    frame->GetJobParams(params);
    EXPECT_TRUE(params.isEmpty());
    // Without a tick the query is still placed, with no parameter at all.
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    // COALESCE turns missing parameters into an empty text, which gives the two bars next to each
    // other in "9||803".
    EXPECT_EQ(Rows(S("SELECT DJ_TYPEJOB, COALESCE(DJ_PARAMS, ''), WC_CALLTYPE FROM DISCIMUSJOB JOIN WEBSERVICECALL "
                     "ON WC_ID = DJ_WEBSERVICECALL_FK")),
              (QStringList{S("9||803")}));
    // Another school year has none.
    frame->CBSchooljaar()->setCurrentIndex(frame->CBSchooljaar()->findData(2025));
    // The dataset that was filled before is now empty, and with no rows the box to select all is
    // disabled.
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_FALSE(frame->CBAllesSelecteren()->isEnabled());
}

// The selection of this frame lives in rows of job 503 on the server. The test goes through
// current pupils, pupils who left and new pupils, and counts the ticks on the server after each
// change.
TEST_F(DiscimusAntwoordenTest, TheCareerFrameUnticksTheShownPupilsBeforeAnotherChoice)
{
    // Pupil 16 left Sint-Michiels during this school year.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-11-30' WHERE IU_ID = 16"));
    TDiscimusJobWizardForm* wizard = Wizard(11);
    ASSERT_NE(wizard, nullptr);
    auto* frame = dynamic_cast<TRaadpleegSchoolloopbanenParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    // Unlike an answer form, the frame has its job as soon as it opens, before any query is
    // placed.
    const int job = frame->SelectieJobID();
    ASSERT_GT(job, 0);
    TQumoClientDataSet* ds = frame->CDSLeerlingen();
    ASSERT_FALSE(ds->IsEmpty());
    EXPECT_EQ(Kolom(ds, "J_TYPERECORD").count(S("1")), 0);
    EXPECT_FALSE(Kolom(ds, "LL_ID").contains(S("16")));
    EXPECT_TRUE(frame->JobDataReady());
    // The number of current pupils, against which the ticks are counted below.
    const int huidig = ds->RecordCount();

    frame->BAllesSelecteren()->click();
    // Asks the server and not the dataset of the frame, and does so anew at each call, so it shows
    // what has really been stored.
    const auto aangevinkt = [this, job] {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 503 AND J_BOOLEAN1 = '+'")
                         .arg(job))
            .toInt();
    };
    EXPECT_EQ(aangevinkt(), huidig);
    // A single tick goes to the server at once.
    ds->First();
    ds->Edit();
    // The field CHECKED in the frame is J_BOOLEAN1 in the job. After Post the server must have one
    // tick less, without another step to save it.
    ds->FieldByName(S("CHECKED"))->SetValue(S("-"));
    ds->Post();
    EXPECT_EQ(aangevinkt(), huidig - 1);

    frame->RBUitgeschreven()->setChecked(true);
    // The ticks of the current pupils are gone before the other list is shown. If they stayed,
    // pupils who are no longer visible would remain selected in the job.
    EXPECT_EQ(aangevinkt(), 0);
    EXPECT_EQ(Kolom(ds, "LL_ID"), (QStringList{S("16")}));
    frame->BAllesSelecteren()->click();
    QStringList params;
    frame->GetJobParams(params);
    // First the institution and the choice, then the pupils. These are numbered from 001, not from
    // 000 as the refusals are. Behind the pupil come the class and two dates, the last being the
    // leaving date that was set at the start of the test.
    EXPECT_EQ(params, (QStringList{S("ISID=2"), S("TYPE=2"), S("LLID001=16|%1|2025-09-01|2026-11-30")
                                                                  .arg(ds->FieldByName(S("KL_CODE"))->AsString())}));

    // New pupils: those enrolled during the work year.
    frame->RBNieuw()->setChecked(true);
    EXPECT_EQ(aangevinkt(), 0);
    const QStringList nieuw = Kolom(ds, "LL_ID");
    // The expected number is counted in the database, from the first day of the work year, so it
    // follows the demo school when enrolments are added there.
    EXPECT_EQ(nieuw.size(), Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_SCHOOL_FK = 2 AND IU_DATUMINSCHRIJVING >= "
                                    "'2026-09-01'"))
                                .toInt());
    EXPECT_TRUE(nieuw.contains(S("7")));

    // The wizard cleans the selection when it closes.
    wizard->CloseForm();
    // No query was placed from this wizard, and still closing it must remove the rows of the
    // selection, ticked or not.
    EXPECT_EQ(JobRijen(503, job), 0);
}

} // namespace
