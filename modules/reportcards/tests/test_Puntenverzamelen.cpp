// Compiled on its own: the points entry and the points model's sheet both
// declare ctPeriode at the top level.
// Collecting grades (job 89) and printing report cards per class and per
// class group on the demo school: De Zonnebloem (institution 1) has class
// 6A (class 5) in school year 2026 with points model PM6 and the entered
// grades of its six pupils (careers 21..26) in the first trimester.
// A test print model "TST" of PM6 prints every pupil's name and grades
// from the data "Punten".

#include "entry/Frmpuntenverzamelen.h"
#include "printing/Frmafdrukrapporten.h"
#include "printing/Frmafdrukrapportperleerling.h"
#include "printing/Frmrapportinkast.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"

#include "Dmafdrukken.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Rapporten.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "docs/Mgrdocument.h"
#include "grades/Puntenverzameljobs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QColor>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Puntenverzameljobs;

// Names and grade column KOLOM1 of every data row, and the pupil's id.
QByteArray Sjabloon()
{
    // The inner quotes of the memo expressions are written as &#34; because a plain double quote
    // would end the XML attribute. Once parsed, the first memo reads [Punten."Naam"]
    // [Punten."Voornaam"], name and first name with one space between them. Namen() builds its
    // strings in that same form, so a change of the separator here breaks the text searches in the
    // PDF tests.
    return S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<TfrxReport><TfrxReportPage Name=\"Page1\">"
             "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"22\" DataSetName=\"Punten\">"
             "<TfrxMemoView Name=\"Naam\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"20\" "
             "Text=\"[Punten.&#34;Naam&#34;] [Punten.&#34;Voornaam&#34;]\"/>"
             "<TfrxMemoView Name=\"Punt\" Left=\"320\" Top=\"0\" Width=\"100\" Height=\"20\" "
             "Text=\"[Punten.&#34;KOLOM1&#34;]\"/>"
             "</TfrxMasterData></TfrxReportPage></TfrxReport>")
        .toUtf8();
}

// Base fixture for the tests that need the demo school. It puts the print folders in a temporary
// directory per test, adds print model TST and by default removes what was collected for 6A. The
// helpers below read the job rows, the stored grade matrix and error messages, so a test can drive
// the job directly or through a screen.
class PuntenVerzamelenTest : public TModuleTest
{
protected:
    PuntenVerzamelenTest() : TModuleTest("PuntenVerzamelenTest") {}

    // The school jobs are registered on the test server because the tests call job
    // JobPuntenVerzamelen on the session directly and also reach it through the screens.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    // Hook read by SetUp: true removes the collected grades of class 5 before the test, false
    // leaves the demo's own. It can be overridden because SetUp runs on the fully built fixture,
    // where a virtual call reaches the derived class; from the constructor it would not.
    virtual bool VanafNul() const { return true; }

    // The order matters: the base set-up comes first because the inserts below use its server
    // session, and the form row with key 90 goes in before the print model row that refers to it.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
        // A fatal failure here ends SetUp and googletest then skips the test body, but TearDown
        // still runs. That is why TearDown checks the print manager for null before it uses it.
        ASSERT_TRUE(FMappen.isValid());
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        // All four folders lie under FMappen, so a check that an export file exists, or is gone,
        // concerns this test alone and cannot be met by a file left by another test.
        pm->SetReportDir(Map("centraal"));
        pm->SetLocalReportDir(Map("lokaal"));
        pm->SetDataDir(Map("data"));
        pm->SetExportDir(Map("export"));
        for (const char* map : {"centraal", "lokaal", "data", "export"})
            QDir().mkpath(Map(map));
        // The report card of the tests: the class overview map of the demo
        // (OVZ1: P1 of WIS1 and WIS2) onto a form that prints names.
        FServer.Session()->Exec(S("INSERT INTO RAPPORTFORMULIER (RF_ID, RF_INSTELLING_FK, RF_CODE, RF_OMSCHRIJVING, "
                                  "RF_TYPE, RF_FORMULIER) VALUES (90, 1, 'TSTF', 'Testformulier', 2, :B)"),
                                {{S("B"), Sjabloon()}});
        // 6A starts as never collected; the demo's own collection is
        // printed by a test of its own.
        if (VanafNul())
            Exec(S("DELETE FROM KLASPUNTEN WHERE KP_KLAS_FK = 5"));
        // TST takes its definition from print model 2 by INSERT ... SELECT and replaces the form
        // by number 90, the template of Sjabloon(). Were model 2 absent, the statement would
        // insert nothing without an error, and the tests would fail later when they look for TST
        // in the choice dialog.
        Exec(S("INSERT INTO MODELRAPPORT (MR_ID, MR_INSTELLING_FK, MR_PUNTENMODEL_FK, MR_CODE, MR_OMSCHRIJVING, MR_VAN, "
               "MR_TOT, MR_TYPE, MR_RAPPORTFORMULIER_FK, MR_DEFINITIE) SELECT 90, 1, 1, 'TST', 'Testrapport', "
               "'2025-09-01', '2999-12-31', 3, 90, MR_DEFINITIE FROM MODELRAPPORT WHERE MR_ID = 2"));
    }

    void TearDown() override
    {
        // The print manager is reached through a global accessor, while FMappen deletes its
        // directory when the fixture is destroyed. Emptying the paths keeps the manager from
        // pointing at folders that no longer exist.
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->SetReportDir(QString());
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
            pm->SetExportDir(QString());
        }
        TModuleTest::TearDown();
    }

    // Gives the path without a trailing slash and without creating anything, so callers add "/"
    // before a file name and SetUp makes the four folders itself.
    QString Map(const char* naam) const { return FMappen.filePath(S(naam)); }

    // The screen from its menu with its institution list on institution 1.
    template <class T>
    T* Open()
    {
        // The checks in this helper are EXPECT and not ASSERT, because googletest's ASSERT macros
        // return without a value and do not compile in a function that returns a pointer. Callers
        // therefore have to test the result for null themselves.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        EXPECT_NE(form, nullptr);
        // Moving the browser list to institution 1 is what fills the institution on the screen,
        // which is checked further down. It is done before the screen is shown.
        if (auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
        }
        auto* screen = dynamic_cast<T*>(form);
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        // All rights are given, so whether an action is enabled in these tests depends on the
        // state of the screen and not on the user's rights.
        screen->SetRightsMask(TQumoDBForm::RightsAll);
        // The master's institution is chosen.
        EXPECT_EQ(screen->template findChild<TQumoLookupEdit*>(S("LEInstelling"))->GetLookupID(), 1);
        screen->resize(1000, 700);
        screen->show();
        return screen;
    }

    // The rows of job 89 or 91 as the screens read them.
    QStringList JobRijen(int jobID, const char* velden = "J_INTEGER1, J_INTEGER2, J_BOOLEAN1")
    {
        // A row comes back as one string with its columns joined by "|" and booleans as + or -.
        // With the default columns "5|1|+" therefore reads as class 5, reason 1, ticked. Ordering
        // by J_SHORTTEXT1, the class code, and then J_ID keeps the comparison of several rows
        // stable.
        return Rows(S("SELECT %1 FROM JOBDATA WHERE J_JOBID = %2 ORDER BY J_SHORTTEXT1, J_ID").arg(S(velden)).arg(jobID));
    }

    // Loads the stored matrix of a class into the caller's object. The buffer works on the local
    // byte array without copying it, so the array must outlive the buffer; both stay in scope
    // until LoadFromStream has returned.
    void KlasPunten(int klasID, TKlasPunten& punten)
    {
        QByteArray blob = Value(S("SELECT KP_PUNTEN FROM KLASPUNTEN WHERE KP_KLAS_FK = %1").arg(klasID)).toByteArray();
        QBuffer buffer(&blob);
        buffer.open(QIODevice::ReadOnly);
        punten.LoadFromStream(buffer);
    }

    // Turns an expected failure into a string that can be compared. Work that throws nothing gives
    // an empty string, so a test that expects a message fails when the error does not come.
    // Exceptions of other types are not caught here and reach googletest.
    static QString Fout(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    QTemporaryDir FMappen;
};

// ------------------------------------------------------------------ the job

TEST_F(PuntenVerzamelenTest, TheJobTellsWhyAClassNeedsCollectingAndBuildsItsMatrixFromTheEnteredGrades)
{
    auto& server = *FServer.Session();
    constexpr int job = 8901;
    // The arguments are the institution, the school year key and a mask of reasons to look for.
    // With -1 all bits are set, so no reason is filtered out.
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, -1});
    // Never collected.
    EXPECT_EQ(JobRijen(job), QStringList{S("5|1|+")});

    // Executing takes other arguments than preparing: the institution, the class and the date on
    // which the pupils are looked up.
    server.ExecuteJob(JobPuntenVerzamelen, job, QVariantList{1, 5, QDate(2026, 12, 17)});
    TKlasPunten punten;
    KlasPunten(5, punten);
    // Sizes are asserted before an element is read, since indexing an empty map in the lines below
    // would end the test program and not just this test.
    ASSERT_EQ(punten.LeerlingCount(), 6);
    // P1, P2, the list period HOUD and the points-book total PBT: the
    // periods with a grade column.
    ASSERT_EQ(punten.PeriodeMap().size(), 4);
    EXPECT_EQ(punten.PeriodeMap()[0].Code, S("P1"));
    ASSERT_EQ(punten.VakMap().size(), 3);
    EXPECT_EQ(punten.VakMap()[0].Code, S("WIS1"));
    // Every entered grade of the first trimester, in its place.
    QSqlQuery q = server.Exec(S("SELECT LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_PUNT1 FROM LEERLINGPUNT "
                                "WHERE LP_KLAS_FK = 5"));
    // The counter proves that the loop ran. Without it an empty query would pass all checks inside
    // the loop; 18 rows are six pupils times the three subject parts of the map.
    int gezien = 0;
    while (q.next()) {
        const int ll = punten.IndexOfLeerlingID(q.value(0).toInt());
        const int vak = punten.IndexOfVakID(q.value(1).toInt());
        ASSERT_GE(ll, 0);
        ASSERT_GE(vak, 0);
        // Pupil, subject part and period are looked up by their keys first, because the matrix is
        // addressed by position. The raw LP_PUNT1 value must come back unscaled for period 1, and
        // -1 marks the cells of period 2, where nothing was entered.
        EXPECT_EQ(punten.Punten(ll, vak, punten.IndexOfPeriodeID(1)), q.value(2).toInt());
        EXPECT_EQ(punten.Punten(ll, vak, punten.IndexOfPeriodeID(2)), -1);
        ++gezien;
    }
    EXPECT_EQ(gezien, 18);
    EXPECT_EQ(punten.OpmerkingCount(), 1);
    EXPECT_EQ(Value(S("SELECT KP_PUNTENMODEL_FK FROM KLASPUNTEN WHERE KP_KLAS_FK = 5")).toInt(), 1);

    // Collected and nothing changed since: no reason, not ticked.
    server.CleanJob(JobPuntenVerzamelen, job, QVariant());
    // The job number is used again, so its rows are cleaned before every new preparation in this
    // test; JobRijen selects on that number and must see the new rows alone. The class stays in
    // the list with reason 0, it is just not ticked.
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, -1});
    EXPECT_EQ(JobRijen(job), QStringList{S("5|0|-")});

    // New grades and a changed period model: two reasons at once, and only
    // those of the mask.
    Exec(S("UPDATE LEERLINGPUNT SET LP_VERANDERDOP = '2999-01-01 10:00:00.000' WHERE LP_ID = (SELECT MIN(LP_ID) "
           "FROM LEERLINGPUNT WHERE LP_KLAS_FK = 5)"));
    // The year 2999 lies after the moment of collecting whatever the clock says, so the change
    // counts as newer without any waiting or setting of the time.
    Exec(S("UPDATE PERIODEMODELPERIODE SET PE_VERANDERDOP = '2999-01-01 10:00:00.000' WHERE PE_ID = 2"));
    server.CleanJob(JobPuntenVerzamelen, job, QVariant());
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, -1});
    const QStringList redenen = JobRijen(job, "J_INTEGER2, J_DATE2");
    ASSERT_EQ(redenen.size(), 1);
    // Reason 6 is bit 2 and bit 4 together. J_DATE2 carries the moment of the change, and only the
    // start of the row is compared so that the notation of the time does not matter.
    EXPECT_TRUE(redenen[0].startsWith(S("6|2999-01-01"))) << redenen[0].toStdString();
    server.CleanJob(JobPuntenVerzamelen, job, QVariant());
    // With mask 4 the two reasons are cut down to one: 6 and 4 have only bit 4 in common, so the
    // row shows 4 and the class is still ticked.
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, 4});
    EXPECT_EQ(JobRijen(job), QStringList{S("5|4|+")});

    // Another points model for the class.
    Exec(S("UPDATE KLAS SET KL_PUNTENMODEL_FK = 3 WHERE KL_ID = 5"));
    server.CleanJob(JobPuntenVerzamelen, job, QVariant());
    // The changes to the grades and the period model are still in the database here. The mask
    // holds just the points model reason, so the row shows 16 and not a sum with the earlier bits.
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, RedenPuntenmodel});
    EXPECT_EQ(JobRijen(job), QStringList{S("5|16|+")});
}

TEST_F(PuntenVerzamelenTest, AClassThatCannotBeCollectedSaysWhy)
{
    auto& server = *FServer.Session();
    // PM1 without its period model.
    Exec(S("UPDATE PUNTENMODEL SET MU_PERIODEMODEL_FK = NULL WHERE MU_ID = 2"));
    // Class 90 uses points model 2, whose period model has just been removed, while 6A uses model
    // 1. The missing period model therefore touches this class and leaves the later failures on 6A
    // to their own causes.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK) "
           "VALUES (90, 1, 2, '6B', 'Zesde leerjaar B', 2)"));
    EXPECT_EQ(Fout([&] { server.ExecuteJob(JobPuntenVerzamelen, 1, QVariantList{1, 90, QDate(2026, 12, 17)}); }),
              S("Het puntenmodel van deze klas heeft geen periodemodel."));
    // A class of another institution is not found.
    EXPECT_EQ(Fout([&] { server.ExecuteJob(JobPuntenVerzamelen, 1, QVariantList{2, 5, QDate(2026, 12, 17)}); }),
              S("5 is geen geldig klas ID."));
    // No pupils on the date.
    EXPECT_EQ(Fout([&] { server.ExecuteJob(JobPuntenVerzamelen, 1, QVariantList{1, 5, QDate(2020, 1, 1)}); }),
              S("Klas 6A heeft geen leerlingen op 01/01/2020."));
    // Each of the three failures must leave nothing behind: a row in KLASPUNTEN would make a later
    // preparation treat the class as collected.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASPUNTEN WHERE KP_KLAS_FK IN (5, 90)")).toInt(), 0);
}

TEST(Rapportafdrukhulp, EveryReasonBitIsNamed)
{
    using Rapportafdrukhulp::RedenTekst;
    // A value can hold several bits; their texts are joined with a comma in order of the bits, so
    // 6 gives the texts of 2 and 4. Bit 32 has no text and gives an empty string. So does -1,
    // although it has all bits set: the value that means "all reasons" as a mask is not a reason
    // itself.
    EXPECT_EQ(RedenTekst(1), S("Nog geen punten verzameld."));
    EXPECT_EQ(RedenTekst(16), S("Puntenmodel werd gewijzigd"));
    EXPECT_EQ(RedenTekst(6), S("Nieuwe punten ingegeven/verbeterd, Periodemodel werd gewijzigd"));
    EXPECT_EQ(RedenTekst(0), QString());
    EXPECT_EQ(RedenTekst(32), QString());
    EXPECT_EQ(RedenTekst(-1), QString());
}

// ------------------------------------------------------------------ the collect screen

TEST_F(PuntenVerzamelenTest, CollectingShowsEachClassResultAndAFailingClassDoesNotStopTheOthers)
{
    // Class 6B on PM1 without its period model.
    Exec(S("UPDATE PUNTENMODEL SET MU_PERIODEMODEL_FK = NULL WHERE MU_ID = 2"));
    // 6B sorts after 6A, so the class that fails is row 1 and the one that succeeds row 0. The
    // colour checks below depend on that order.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK) "
           "VALUES (90, 1, 2, '6B', 'Zesde leerjaar B', 2)"));
    auto* form = Open<TPuntenVerzamelenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "AExecute"));
    Trigger(form, "APrepare");
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    TQumoClientDataSet* klassen = form->CDSKLassen;
    ASSERT_EQ(klassen->RecordCount(), 2);
    klassen->First();
    EXPECT_EQ(klassen->FieldByName(S("J_SHORTTEXT1"))->AsString(), S("6A"));
    EXPECT_EQ(klassen->FieldByName(S("J_TEST"))->AsString(), S("Nog geen punten verzameld."));
    // J_TEST, the reason, and J_RESULT, the outcome, take turns on the screen: the result is
    // hidden until collecting has run, and after it the reason is hidden.
    EXPECT_FALSE(klassen->FieldByName(S("J_RESULT"))->Visible());

    // Nothing ticked: nothing is sent.
    Trigger(form, "ASelectNone");
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen klassen geselecteerd."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASPUNTEN WHERE KP_KLAS_FK = 5")).toInt(), 0);

    Trigger(form, "ASelectAll");
    Trigger(form, "AExecute");
    // On this screen a result is asked for by class key. The screen per class group uses the key
    // of the job row instead, because a class can have several rows there.
    EXPECT_EQ(form->Resultaat(5), S("Succes"));
    EXPECT_EQ(form->Resultaat(90), S("Het puntenmodel van deze klas heeft geen periodemodel."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASPUNTEN WHERE KP_KLAS_FK = 5")).toInt(), 1);
    EXPECT_TRUE(klassen->FieldByName(S("J_RESULT"))->Visible());
    EXPECT_FALSE(klassen->FieldByName(S("J_TEST"))->Visible());

    // Green and red, except the focused row.
    auto* grid = form->findChild<TQumoDBgrid*>(S("GKlassen"));
    ASSERT_NE(grid, nullptr);
    klassen->First();
    // The background is read from the grid's model at column 1, so no pixels are compared. The
    // focused row does not show its result colour, hence the cursor goes to the first row to see
    // red on row 1 and to the last row to see green on row 0.
    const auto kleur = [&](int row) { return grid->Model().data(grid->Model().index(row, 1), Qt::BackgroundRole); };
    EXPECT_FALSE(kleur(0).value<QColor>() == QColor(Qt::green));
    EXPECT_EQ(kleur(1).value<QColor>(), QColor(Qt::red));
    klassen->Last();
    EXPECT_EQ(kleur(0).value<QColor>(), QColor(Qt::green));
    EXPECT_FALSE(kleur(1).value<QColor>() == QColor(Qt::red));

    // Cancel resets and keeps the job id for the next preparation.
    Trigger(form, "ACancel");
    EXPECT_FALSE(klassen->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(1);
    Trigger(form, "APrepare");
    EXPECT_EQ(form->JobID(), jobID);
    // 6A is looked up by key because the cursor position after a new preparation is not what is
    // tested. Its reason is now 0: the collecting done before the cancel was kept, although the
    // job rows were removed.
    klassen->Locate(S("J_INTEGER1"), QVariant(5));
    EXPECT_EQ(klassen->FieldByName(S("J_INTEGER2"))->AsInteger(), 0);
}

TEST_F(PuntenVerzamelenTest, CancellingStopsBeforeTheNextClassAndResets)
{
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK) "
           "VALUES (90, 1, 2, '6B', 'Zesde leerjaar B', 1)"));
    auto* form = Open<TPuntenVerzamelenForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "APrepare");
    // The callback comes from inside the running loop, after a class has been handled, so the
    // cancel arrives while the screen is still busy. It is set after preparing and before
    // executing, and captures the form pointer by value.
    form->OnKlasVerzameld = [form](int) { form->findChild<QAction*>(S("ACancel"))->trigger(); };
    Trigger(form, "AExecute");
    // 6A was collected, 6B not; the list is closed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASPUNTEN WHERE KP_KLAS_FK IN (5, 90)")).toInt(), 1);
    EXPECT_FALSE(form->CDSKLassen->Active());
    EXPECT_FALSE(form->Busy());
}

// ------------------------------------------------------------------ printing per class

class AfdrukRapportenTest : public PuntenVerzamelenTest
{
protected:
    // Prepares (collecting first or not), chooses TST for 6A and goes to
    // the second page.
    TAfdrukRapportenForm* Voorbereid(bool verzamelen, const char* klasse = "TAfdrukRapportenForm")
    {
        // The class name picks the screen: the name of TAfdrukRapportenForm opens the screen per
        // class, and any other name opens the one per class group. Both are held as
        // TAfdrukRapportenForm, so a test can use either in the same way.
        TAfdrukRapportenForm* form = nullptr;
        if (QString::fromLatin1(klasse) == TAfdrukRapportenForm::StaticClassName())
            form = Open<TAfdrukRapportenForm>();
        else
            form = Open<TAfdrukRapportenPerKlasgroepForm>();
        if (!form)
            return nullptr;
        // The box is set before APrepare and decides the route: with it the collecting step runs
        // before the page with the print models, without it that step is skipped and the grades
        // have to be there already.
        form->findChild<QCheckBox*>(S("CBCollect"))->setChecked(verzamelen);
        Trigger(form, "APrepare");
        if (verzamelen)
            Trigger(form, "AExecuteCollect");
        Trigger(form, "ACollectForms");
        form->CDSKLassen->First();
        // The handler is registered before KiesAfdrukModel opens the dialog. The call is modal, so
        // nothing after it would run until someone had answered the dialog.
        Modaldialogs::OnModal<TSelectAfdrukForm>([](TSelectAfdrukForm& kiezer) {
            EXPECT_TRUE(kiezer.D()->Locate(S("MR_CODE"), QVariant(S("TST"))));
            kiezer.accept();
        });
        form->KiesAfdrukModel();
        return form;
    }

    QStringList Namen(int klasID)
    {
        // Pupils are found through their career and its class group, and not through the entered
        // grades, so the list is independent of the data the report prints. Every class group of
        // the class counts, in order of career.
        return Rows(S("SELECT LL_NAAM || ' ' || LL_VOORNAAM FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                      "WHERE KG_KLAS_FK = %1 ORDER BY LB_ID")
                        .arg(klasID));
    }
};

TEST_F(AfdrukRapportenTest, CollectedFirstThenExportedOnePdfPerClassWithItsPupilsAndGrades)
{
    auto* form = Voorbereid(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Resultaat(5), S("Succes"));
    EXPECT_EQ(form->CDSKLassen->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("TST"));
    auto* start = form->findChild<QAction*>(S("APrint"));
    EXPECT_EQ(start->text(), S("Selecteer een actie"));
    QList<QStringList> params;
    // The hook gets the parameter list of a print just before it is used; copying it into params
    // shows both how many prints were made and what went into them.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    // Action 3 is the export to PDF. Choosing it also changes the caption of the action and of its
    // button, so both are compared.
    form->SetActie(3);
    EXPECT_EQ(start->text(), S("&Start PDF export"));
    EXPECT_EQ(form->findChild<QToolButton*>(S("BPrint"))->text(), S("&Start PDF export"));
    // The question is queued before the action is triggered, with "no" as its answer, so the
    // folder is not opened. Verify returns an empty string when the expected questions were asked.
    FDialogs.ExpectQuestion(mrNo, S("weggeschreven in de map"));
    start->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // One file: the folder is named and no placeholder is left.
    EXPECT_EQ(FDialogs.Last().Text, S("Het PDF-bestand werd weggeschreven in de map\r\n%1\r\nWil je deze map openen?")
                                        .arg(QDir::toNativeSeparators(QDir(Map("export")).absolutePath())));

    // The file name is built from the class code and the code of the print model, here 6A and TST.
    const QString pdf = Map("export") + S("/Rapport-6A-TST.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = Pdftext::Text(pdf);
    for (const QString& naam : Namen(5))
        EXPECT_TRUE(tekst.contains(naam)) << naam.toStdString() << "\n" << tekst.toStdString();
    // The grades of WIS1 in the first trimester, as the sheet shows them.
    for (const QString& punt : Rows(S("SELECT LP_PUNT1 FROM LEERLINGPUNT WHERE LP_KLAS_FK = 5 AND LP_VAKONDERDEEL_FK = 111"))) {
        // TST prints the stored number as it is with two decimals, so a stored 7500 would be
        // looked for as "7500,00". The demo print models show the same grade on a scale of 20, as
        // their test further down works out.
        const QString tekst100 = punt + S(",00");
        EXPECT_TRUE(tekst.contains(tekst100)) << tekst100.toStdString();
    }
    // The structure check with qpdf runs only where that program is installed, so its absence does
    // not fail the test. Exit code 0 means no errors and no warnings.
    if (!QStandardPaths::findExecutable(S("qpdf")).isEmpty()) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), pdf}), 0);
    }

    ASSERT_EQ(params.size(), 1);
    QStringList namen;
    for (const QString& regel : params[0])
        namen << regel.section(QLatin1Char('='), 0, 0);
    // What comes before KL_ID in the list is left out of the comparison; from KL_ID to the end the
    // names and their order are fixed. The position is asserted first because -1 would make the
    // comparison meaningless.
    const int eerste = int(namen.indexOf(S("KL_ID")));
    ASSERT_GE(eerste, 0);
    EXPECT_EQ(namen.mid(eerste),
              (QStringList{S("KL_ID"), S("werkdatum"), S("RapportFilter"), S("RapportOrderBy"), S("MR_ID"),
                           S("PrintRapportOpmerking"), S("TPLBMID"), S("PrintAfwezigheden"), S("PrintAfwezighedenVanaf"),
                           S("PrintAfwezighedenTot"), S("SQLPrintAfwezighedenVanaf"), S("SQLPrintAfwezighedenTot")}));
    EXPECT_TRUE(params[0].contains(S("KL_ID=5")));
    // The list's contains compares whole entries, so "RapportFilter=" matches only an empty
    // filter: a print of a whole class is not narrowed to pupils.
    EXPECT_TRUE(params[0].contains(S("RapportFilter=")));
    EXPECT_TRUE(params[0].contains(S("RapportOrderBy=LL_NAAMSORT,LL_VOORNAAMSORT")));
    EXPECT_TRUE(params[0].contains(S("MR_ID=90")));
    EXPECT_TRUE(params[0].contains(S("werkdatum=17/12/2026")));
}

TEST_F(AfdrukRapportenTest, TheCabinetGetsOneDocumentPerPupilAndASecondRunWarnsOnceAndReplacesThem)
{
    auto* form = Voorbereid(true);
    ASSERT_NE(form, nullptr);
    QList<QStringList> params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    // Action 2 files the reports in the cabinet. No question is queued here, as there are no
    // earlier reports yet that would be replaced.
    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const QStringList docs = Rows(S("SELECT D_BRON_FK, D_REFERENTIE1, D_REFERENTIE2, D_OMSCHRIJVING FROM DOCUMENTEN "
                                    "WHERE D_KAST_FK = 4 ORDER BY D_BRON_FK"));
    ASSERT_EQ(docs.size(), 6);
    // Dropping the first column leaves the fields that recognise a report later: the year and
    // model code together as "2026TST", the key of the print model, and the file name as
    // description.
    EXPECT_EQ(docs[0].section(QLatin1Char('|'), 1), S("2026TST|90|Rapport-BAZ-6A-TST-2026.pdf"));
    // One pupil per document, filtered by his own id.
    ASSERT_EQ(params.size(), 6);
    int metFilter = 0;
    for (const QStringList& p : params)
        for (const QString& regel : p)
            if (regel.startsWith(S("RapportFilter=AND (LL_ID = ")))
                ++metFilter;
    // Six prints with six filters on LL_ID: the class is printed pupil by pupil here and not as
    // one PDF that is cut up afterwards.
    EXPECT_EQ(metFilter, 6);
    // The export file is gone once filed.
    EXPECT_FALSE(QFile::exists(Map("export") + S("/Rapport-6A-TST.pdf")));
    // Each document is a sound PDF with its own pupil only.
    const QStringList namen = Namen(5);
    // D_BRON_FK refers to a row of INUIT and not to the pupil, so the owner's name is found
    // through that table. The other queries on D_BRON_FK in these tests need the same detour.
    const QStringList eigenaars = Rows(S("SELECT D_ID, LL_NAAM || ' ' || LL_VOORNAAM FROM DOCUMENTEN "
                                         "JOIN INUIT ON IU_ID = D_BRON_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                         "WHERE D_KAST_FK = 4 ORDER BY D_ID"));
    ASSERT_EQ(eigenaars.size(), 6);
    TKasten kasten;
    // The cabinets belong to a screen and are fetched by its class name. FindKast is dereferenced
    // straight away below, which relies on LLRAP being linked to this screen in the demo data.
    DocumentManager().GetSchermKasten(form->ClassName(), kasten);
    TDocumenten lijst;
    DocumentManager().GetDocumentenForSource(*kasten.FindKast(S("LLRAP")),
                                             Value(S("SELECT D_BRON_FK FROM DOCUMENTEN WHERE D_ID = %1")
                                                       .arg(eigenaars[0].section(QLatin1Char('|'), 0, 0)))
                                                 .toLongLong(),
                                             lijst);
    ASSERT_EQ(lijst.Count(), 1);
    // The document is copied out of the cabinet to a file first, because the text reader and qpdf
    // both work on a path.
    const QString kopie = Map("data") + S("/kopie.pdf");
    DocumentManager().CopyDocumentFromKast(kopie, *lijst.GetDocument(0));
    const QString tekst = Pdftext::Text(kopie);
    const QString eigenaar = eigenaars[0].section(QLatin1Char('|'), 1);
    EXPECT_TRUE(tekst.contains(eigenaar)) << tekst.toStdString();
    // Finding the owner's name is not enough: a print with a filter that does nothing would hold
    // it too. The absence of the five other names shows that the filter worked.
    for (const QString& naam : namen)
        if (naam != eigenaar) {
            EXPECT_FALSE(tekst.contains(naam)) << naam.toStdString();
        }
    if (!QStandardPaths::findExecutable(S("qpdf")).isEmpty()) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), kopie}), 0);
    }

    // Again: one warning, the same six documents.
    FDialogs.ExpectQuestion(mrOk, S("Er zijn reeds rapporten gevonden in de kast"));
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), 6);

    // Cancel prints nothing.
    FDialogs.ExpectQuestion(mrCancel, S("overschreven"));
    // The earlier runs already filled the list, so it is emptied before the run in which nothing
    // may be printed.
    params.clear();
    Trigger(form, "APrint");
    EXPECT_TRUE(params.isEmpty());
}

TEST_F(AfdrukRapportenTest, TheCabinetNeedsItsSetUpAndAReportCardPerPupil)
{
    // This row links the screen to its cabinet. It is removed before the screen opens, and the
    // test then expects the start to stop with a message and no documents.
    Exec(S("DELETE FROM KASTSCHERM WHERE S_SCHERM = 'TAfdrukRapportenForm'"));
    auto* form = Voorbereid(false);
    ASSERT_NE(form, nullptr);
    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Last().Text, S("De kast LLRAP is niet beschikbaar in dit scherm."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), 0);
}

TEST_F(AfdrukRapportenTest, AnOlderTemplateIsNotFiledInThePupilsCabinet)
{
    // The type goes from 3 to 0 before the screen opens, so its list of print models already has
    // the changed value. In the test per pupil the list is loaded first and has to be refreshed.
    Exec(S("UPDATE MODELRAPPORT SET MR_TYPE = 0 WHERE MR_ID = 90"));
    auto* form = Voorbereid(false);
    ASSERT_NE(form, nullptr);
    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Last().Text, S("Afdrukmodel TST maakt geen rapport per leerling en kan niet in de rapporten "
                                      "kast geplaatst worden."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), 0);
}

TEST_F(AfdrukRapportenTest, AClassWithoutPrintModelStopsTheStartAndAFailedPrintShowsInItsRow)
{
    // Voorbereid is not used here because it chooses a print model, and the first half of this
    // test needs 6A without one. That gap is found at the start, before any printing.
    auto* form = Open<TAfdrukRapportenForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "APrepare");
    Trigger(form, "ACollectForms");
    form->SetActie(3);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Last().Text, S("Er werd geen afdrukmodel geselecteerd voor klas 6A."));

    // 6A was never collected: its print fails and says so in its row.
    form->CDSKLassen->First();
    Modaldialogs::OnModal<TSelectAfdrukForm>([](TSelectAfdrukForm& kiezer) {
        kiezer.D()->Locate(S("MR_CODE"), QVariant(S("TST")));
        kiezer.accept();
    });
    form->KiesAfdrukModel();
    Trigger(form, "APrint");
    // A failed print does not come as an exception but as text: the same message stands in
    // Resultaat and in the J_RESULT column of the row.
    EXPECT_EQ(form->Resultaat(5), S("De punten voor deze klas werden nog niet verzameld."));
    EXPECT_EQ(form->CDSKLassen->FieldByName(S("J_RESULT"))->AsString(), form->Resultaat(5));
}

TEST_F(AfdrukRapportenTest, AChosenCodeGoesToOtherRowsOnlyWhereTheirOwnModelHasIt)
{
    // 6B on PM6 too, 6C on PM6B which has no print model TST.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK) "
           "VALUES (90, 1, 2, '6B', 'Zesde leerjaar B', 1), (91, 1, 2, '6C', 'Zesde leerjaar C', 3)"));
    auto* form = Voorbereid(false);
    ASSERT_NE(form, nullptr);
    QStringList modellen;
    for (form->CDSKLassen->First(); !form->CDSKLassen->Eof(); form->CDSKLassen->Next())
        modellen << form->CDSKLassen->FieldByName(S("J_SHORTTEXT1"))->AsString() + S(":") +
                        form->CDSKLassen->FieldByName(S("J_SHORTTEXT3"))->AsString();
    // The choice was made on 6A and spreads by code: 6B shares points model 1 and takes TST, while
    // 6C has points model 3 without that code and stays empty. J_INTEGER7 below holds the key of
    // the choice and is null for 6C.
    EXPECT_EQ(modellen, (QStringList{S("6A:TST"), S("6B:TST"), S("6C:")}));
    // The choices are in the job's rows.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER7 FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_SHORTTEXT1").arg(form->JobID())),
              (QStringList{S("90"), S("90"), QString()}));
}

// ------------------------------------------------------------------ per class group

TEST_F(AfdrukRapportenTest, PerClassGroupAClassInThreeRowsIsCollectedOnceAndPrintsPerGroup)
{
    // With the existing group 5 these two give class 5 three groups, and so three rows in the job.
    Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES "
           "(9001, 5, '6AX', 'Groep X'), (9002, 5, '6AY', 'Groep Y')"));
    auto* form = Voorbereid(true, "TAfdrukRapportenPerKlasgroepForm");
    ASSERT_NE(form, nullptr);
    const QStringList rijen = JobRijen(form->JobID(), "J_ID, J_INTEGER8");
    ASSERT_EQ(rijen.size(), 3);
    // Results are kept per job row here, so the test needs J_ID. Only the first row of the class
    // carries "Succes"; the second stays empty because the class was not collected again for it.
    const int eersteRij = rijen[0].section(QLatin1Char('|'), 0, 0).toInt();
    EXPECT_EQ(form->Resultaat(eersteRij), S("Succes"));
    EXPECT_EQ(form->Resultaat(rijen[1].section(QLatin1Char('|'), 0, 0).toInt()), QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASPUNTEN WHERE KP_KLAS_FK = 5")).toInt(), 1);

    QList<QStringList> params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    form->SetActie(3);
    FDialogs.ExpectQuestion(mrNo, S("weggeschreven in de map"));
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Every row took TST; each prints its own group.
    ASSERT_EQ(params.size(), 3);
    QStringList namen;
    for (const QString& regel : params[0])
        namen << regel.section(QLatin1Char('='), 0, 0);
    const int eerste = int(namen.indexOf(S("KL_ID")));
    ASSERT_GE(eerste, 0);
    // Six names are compared from KL_ID on, so parameters after those may change without breaking
    // this test. Unlike the print per class, KG_ID is passed and the filter holds the group.
    EXPECT_EQ(namen.mid(eerste, 6), (QStringList{S("KL_ID"), S("KG_ID"), S("werkdatum"), S("MR_ID"),
                                                  S("RapportFilter"), S("RapportOrderBy")}));
    EXPECT_TRUE(params[0].contains(S("KG_ID=5")));
    EXPECT_TRUE(params[0].contains(S("RapportFilter=AND (KG_ID=5)")));
    // The file name carries both the class code and the group code, which are the same here, so
    // groups of one class do not overwrite each other's file.
    EXPECT_TRUE(QFile::exists(Map("export") + S("/Rapport-6A-6A-TST.pdf")));
}

} // namespace

// ------------------------------------------------------------------ per pupil

namespace {

// Fixture for the screen where pupils are ticked one by one. It takes the folders, print model TST
// and helpers from its base classes but opens its own screen, since this one starts from a class
// and not from a list of classes.
class AfdrukPerLeerlingTest : public AfdrukRapportenTest
{
protected:
    // The screen on class 6A (collected), its pupils and print models fetched.
    TAfdrukRapportenPerLeerlingForm* OpenPerLeerling()
    {
        // The grades are collected through the job itself, because SetUp removed those of 6A and
        // printing without them ends in an error.
        FServer.Session()->ExecuteJob(JobPuntenVerzamelen, 1, QVariantList{1, 5, QDate(2026, 12, 17)});
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TAfdrukRapportenPerLeerlingForm::StaticClassName());
        EXPECT_NE(form, nullptr);
        auto* scherm = dynamic_cast<TAfdrukRapportenPerLeerlingForm*>(form);
        if (!scherm)
            return nullptr;
        scherm->SetRightsMask(TQumoDBForm::RightsAll);
        scherm->show();
        auto* klas = scherm->findChild<TQumoCustomLookupEdit*>(S("LEKlas"));
        // The class comes first, since AFetch loads the pupils and print models that go with it.
        // The print model is chosen after the fetch, from the list that brought in.
        klas->SetLookupID(5);
        Trigger(scherm, "AFetch");
        scherm->findChild<TQumoCustomLookupEdit*>(S("LEAfdrukModel"))->SetLookupID(90);
        return scherm;
    }

    // Careers and names of 6A in career order.
    QStringList Leerlingen()
    {
        // The columns are used by position: 0 is the career by which a pupil is ticked, 2 the
        // INUIT key under which documents are filed and 3 the name as printed. Changing their
        // order breaks the tests that use Veld and section.
        return Rows(S("SELECT LB_ID, LL_ID, IU_ID, LL_NAAM || ' ' || LL_VOORNAAM FROM LOOPBAAN "
                      "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                      "WHERE LB_KLASGROEP_FK = 5 ORDER BY LB_ID"));
    }
};

// Reads a numeric column from a joined row. Text that is no number gives 0, so it must not be used
// for column 3, the name.
int Veld(const QString& rij, int i)
{
    return rij.section(QLatin1Char('|'), i, i).toInt();
}

} // namespace

TEST_F(AfdrukPerLeerlingTest, FivePupilsInOnePdfOrFiveCabinetDocumentsInTickOrder)
{
    auto* form = OpenPerLeerling();
    ASSERT_NE(form, nullptr);
    const QStringList ll = Leerlingen();
    ASSERT_EQ(ll.size(), 6);
    EXPECT_FALSE(Enabled(form, "APrint"));
    // Ticked from the last to the second; ticking twice keeps one.
    for (int i = 5; i >= 1; --i)
        form->Vink(Veld(ll[i], 0), true);
    form->Vink(Veld(ll[3], 0), true);
    // Five and not six: the extra tick on ll[3] adds no second entry. The pupil list itself still
    // has its six rows, as ticking changes the selection and not the list.
    ASSERT_EQ(form->Selected().Count(), 5);
    EXPECT_EQ(form->Selected().Items(0).FLBID, Veld(ll[5], 0));
    EXPECT_EQ(form->CDSLeerlingen->RecordCount(), 6);
    // Unticking removes.
    form->Vink(Veld(ll[3], 0), false);
    form->Vink(Veld(ll[3], 0), true);
    // Ticking again after unticking puts the pupil at the end, not back in the old place. The
    // order was 5, 4, 3, 2, 1 and is now 5, 4, 2, 1, 3, which the filter and the documents below
    // must follow.
    EXPECT_EQ(form->Selected().Items(4).FLBID, Veld(ll[3], 0));

    QList<QStringList> params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    form->SetActie(3);
    FDialogs.ExpectQuestion(mrNo, S("weggeschreven in de map"));
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const QString pdf = Map("export") + S("/Rapport-6A-TST.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = Pdftext::Text(pdf);
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(tekst.contains(ll[i].section(QLatin1Char('|'), 3))) << ll[i].toStdString();
    // ll[0] was not ticked, so the absence of that name shows that the print is limited to the
    // selection.
    EXPECT_FALSE(tekst.contains(ll[0].section(QLatin1Char('|'), 3)));
    ASSERT_EQ(params.size(), 1);
    QStringList namen;
    for (const QString& regel : params[0])
        namen << regel.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(namen.mid(int(namen.indexOf(S("KL_ID")))),
              (QStringList{S("KL_ID"), S("RapportFilter"), S("RapportOrderBy"), S("MR_ID"), S("PrintRapportOpmerking"),
                           S("TPLBMID"), S("PrintAfwezigheden"), S("PrintAfwezighedenVanaf"), S("PrintAfwezighedenTot"),
                           S("SQLPrintAfwezighedenVanaf"), S("SQLPrintAfwezighedenTot")}));
    // The career keys are written in the order of ticking, so the comparison with the filter also
    // fails when the keys are right but sorted.
    const QString lbLijst = QStringList{ll[5].section(QLatin1Char('|'), 0, 0), ll[4].section(QLatin1Char('|'), 0, 0),
                                        ll[2].section(QLatin1Char('|'), 0, 0), ll[1].section(QLatin1Char('|'), 0, 0),
                                        ll[3].section(QLatin1Char('|'), 0, 0)}
                                .join(QLatin1Char(','));
    EXPECT_TRUE(params[0].contains(S("RapportFilter=AND (LB_ID IN (%1))").arg(lbLijst))) << params[0].join(S(";")).toStdString();

    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Sorted by D_ID the rows stand in the order in which they were filed, so this compares the
    // filing order with the order of ticking.
    EXPECT_EQ(Rows(S("SELECT D_BRON_FK FROM DOCUMENTEN WHERE D_KAST_FK = 4 ORDER BY D_ID")),
              (QStringList{ll[5].section(QLatin1Char('|'), 2, 2), ll[4].section(QLatin1Char('|'), 2, 2),
                           ll[2].section(QLatin1Char('|'), 2, 2), ll[1].section(QLatin1Char('|'), 2, 2),
                           ll[3].section(QLatin1Char('|'), 2, 2)}));
}

TEST_F(AfdrukPerLeerlingTest, AnotherClassEmptiesTheSelection)
{
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_PUNTENMODEL_FK) "
           "VALUES (90, 1, 2, '6B', 'Zesde leerjaar B', 1)"));
    auto* form = OpenPerLeerling();
    ASSERT_NE(form, nullptr);
    const QStringList ll = Leerlingen();
    form->Vink(Veld(ll[0], 0), true);
    EXPECT_EQ(form->Selected().Count(), 1);
    auto* klas = form->findChild<TQumoCustomLookupEdit*>(S("LEKlas"));
    // The same class again changes nothing.
    klas->SetLookupID(5);
    EXPECT_EQ(form->Selected().Count(), 1);
    // Whether 6B can be chosen depends on the rows in the lookup list. If it is there, the change
    // to another class is tested; otherwise the class is cleared with -1. In both cases the
    // selection must end empty.
    if (klas->LookupDataSet()->Locate(S("KL_ID"), QVariant(90))) {
        klas->SetLookupID(90);
        EXPECT_EQ(form->Selected().Count(), 0);
        EXPECT_FALSE(form->CDSLeerlingen->Active());
        EXPECT_FALSE(Enabled(form, "APrint"));
    } else {
        klas->SetLookupID(-1);
        EXPECT_EQ(form->Selected().Count(), 0);
    }
}

// ------------------------------------------------------------------ cabinet filing

TEST(Rapportinkast, FileNamesPerFormatWithPrefixAndLeadingZerosForIdsOnly)
{
    using namespace Frmrapportinkast;
    struct TGeval
    {
        TRapportNameFormat Formaat;
        const char* Verwacht;
    };
    const TGeval gevallen[] = {{TRapportNameFormat::rnfID, "R12.pdf"},
                               {TRapportNameFormat::rnfStamboeknr, "R0045.pdf"},
                               {TRapportNameFormat::rnfNaamVoornaam, "RPeeters_Lotte.pdf"},
                               {TRapportNameFormat::rnfKlasNaamVoornaam, "R6A_Peeters_Lotte.pdf"}};
    // All formats get the same input, so the rows differ by format alone. The key 12 is written
    // without zeros, while the registration number "0045" is taken over as text with its zeros.
    for (const TGeval& g : gevallen)
        EXPECT_EQ(VerwachteNaam(g.Formaat, S("R"), 12, S("0045"), S("6A"), S("Peeters"), S("Lotte")), S(g.Verwacht));
    EXPECT_TRUE(Voorloopnullen(TRapportNameFormat::rnfID));
    EXPECT_FALSE(Voorloopnullen(TRapportNameFormat::rnfStamboeknr));
    // The second argument is the length of the prefix, where the digits start. In "R0012.pdf" the
    // R is skipped and the two zeros go, giving "R12.pdf"; with 0 the stripping starts at the
    // first character.
    EXPECT_EQ(ZonderVoorloopnullen(S("R0012.pdf"), 1), S("R12.pdf"));
    EXPECT_EQ(ZonderVoorloopnullen(S("0012.pdf"), 0), S("12.pdf"));
    // Never the last character.
    EXPECT_EQ(ZonderVoorloopnullen(S("R000"), 1), S("R0"));
}

TEST(Rapportinkast, FilesAreLinkedInNameOrderAndCounted)
{
    QTemporaryDir map;
    for (const char* naam : {"R0012.pdf", "r12.PDF", "R0045.pdf", "R13.pdf", "R99.pdf", "R13.txt"}) {
        QFile f(map.filePath(S(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    TLeerlingen lijst;
    for (int id : {12, 13, 45}) {
        TLeerling& ll = lijst.Add();
        ll.FLL_ID = id;
        ll.FStamboeknr = S("00") + QString::number(id);
    }
    // The expected names have to be computed before KoppelMap, which compares the files in the
    // folder with them. Key 12 with prefix R gives "R12.pdf".
    lijst.BerekenVerwacht(TRapportNameFormat::rnfID, S("R"));
    const QString pad = map.path() + S("/");
    const auto [gekoppeld, zonder] = lijst.KoppelMap(pad);
    // R0012 and r12 both name pupil 12; the later one in name order wins.
    EXPECT_EQ(gekoppeld, 4);
    EXPECT_EQ(zonder, 1);
    // Letter case plays no part in the match, in the name or in the extension, and FFilename keeps
    // the name as it is on disk.
    EXPECT_EQ(lijst.Items(0).FFilename, pad + S("r12.PDF"));
    EXPECT_EQ(lijst.Items(1).FFilename, pad + S("R13.pdf"));
    EXPECT_EQ(lijst.Items(2).FFilename, pad + S("R0045.pdf"));

    // Registration numbers keep their zeros.
    TLeerlingen stamboek;
    TLeerling& ll = stamboek.Add();
    ll.FLL_ID = 45;
    ll.FStamboeknr = S("0045");
    stamboek.BerekenVerwacht(TRapportNameFormat::rnfStamboeknr, S("R"));
    // For registration numbers the zeros are not stripped, so R0045.pdf is the one match. The four
    // other PDF files, R0012, r12, R13 and R99, count as without pupil.
    EXPECT_EQ(stamboek.KoppelMap(pad), std::make_pair(1, 4));
    EXPECT_EQ(stamboek.Items(0).FFilename, pad + S("R0045.pdf"));
}

TEST_F(AfdrukRapportenTest, FiledReportCardsReuseTheDocumentOfTheSameDescription)
{
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TRapportInKastPerKlasForm::StaticClassName());
    auto* scherm = dynamic_cast<TRapportInKastPerKlasForm*>(form);
    ASSERT_NE(scherm, nullptr);
    if (auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
        ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
    }
    scherm->SetRightsMask(TQumoDBForm::RightsAll);
    scherm->show();
    scherm->LEKlas->SetLookupID(5);
    Trigger(scherm, "APrepare");
    TRapportInKastFrame* frame = scherm->RapportInKast;
    ASSERT_EQ(frame->Leerlingen().Count(), 6);

    // A file for every pupil but the last.
    QTemporaryDir map;
    for (int i = 0; i < 5; ++i) {
        // The names follow the key format with prefix K, the same two settings that LeesMap gets
        // below; other settings there would leave these files without a pupil.
        QFile f(map.filePath(QStringLiteral("K%1.pdf").arg(frame->Leerlingen().Items(i).FLL_ID)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 rapport");
    }
    frame->LeesMap(map.path(), TRapportNameFormat::rnfID, S("K"));
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er zijn 5 bestanden gekoppeld aan leerlingen,\r\nen 0 bestanden waarvoor geen leerling gevonden is."));
    // Linked files alone are not enough to start: at this point there is no print model and no
    // description yet.
    EXPECT_FALSE(frame->AExecute->isEnabled());

    frame->SetOmschrijving(S("Kerstrapport"));
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& lookup) {
        EXPECT_TRUE(lookup.Grid()->DataSet()->Locate(S("MR_CODE"), QVariant(S("TST"))));
        lookup.accept();
    });
    frame->AGetAfdrukModel->trigger();
    EXPECT_EQ(frame->AfdrukModel(), S("TST"));
    EXPECT_EQ(frame->AfdrukModelID(), 90);
    frame->SetOmschrijving(S("Kerstrapport"));
    ASSERT_TRUE(frame->AExecute->isEnabled());
    frame->AExecute->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const QString ids = S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4");
    EXPECT_EQ(Value(ids).toInt(), 5);
    // DISTINCT folds the five documents into one row, which shows that they share the same
    // references and description.
    EXPECT_EQ(Rows(S("SELECT DISTINCT D_REFERENTIE1, D_REFERENTIE2, D_OMSCHRIJVING FROM DOCUMENTEN WHERE D_KAST_FK = 4")),
              QStringList{S("2026TST|90|Kerstrapport")});
    // The pupil without file has none.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_BRON_FK = %1")
                        .arg(frame->Leerlingen().Items(5).FIU_ID))
                  .toInt(),
              0);

    // Again with the same description in other letter case: replaced.
    frame->SetOmschrijving(S("KERSTRAPPORT"));
    // The count stays at five, so the earlier documents were found despite the capitals in the
    // description.
    frame->AExecute->trigger();
    EXPECT_EQ(Value(ids).toInt(), 5);
    // Another description: a second document each.
    frame->SetOmschrijving(S("Paasrapport"));
    frame->AExecute->trigger();
    EXPECT_EQ(Value(ids).toInt(), 10);
    // A code typed by hand has no model key.
    frame->EAfdrukmodel->setText(S("TST"));
    // Qt does not send textEdited when the text is set from code, so the test emits it itself to
    // act as a user who types. Without it the screen would keep key 90 from the earlier choice.
    emit frame->EAfdrukmodel->textEdited(S("TST"));
    EXPECT_EQ(frame->AfdrukModelID(), -1);
    frame->AExecute->trigger();
    // The description is still "Paasrapport", yet five documents are added and the total goes from
    // 10 to 15. A document filed with print model key 90 is not taken for the same one as a
    // document without a key.
    EXPECT_EQ(Value(ids).toInt(), 15);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4 AND (D_REFERENTIE2 IS NULL OR "
                      "D_REFERENTIE2 = '')"))
                  .toInt(),
              5);
}

// ------------------------------------------------------------------ the demo school

class DemoAfdrukTest : public AfdrukRapportenTest
{
protected:
    // Keeps the collected grades of the demo, so SetUp does not remove those of 6A and the class
    // can be printed without collecting first.
    bool VanafNul() const override { return false; }
};

// 6A of the work year has its grades collected in the demo: both demo print
// models of its points model print it at once, as PDF files.
TEST_F(DemoAfdrukTest, TheDemoClassPrintsAtOnceWithTheDemoPrintModels)
{
    for (const char* code : {"IND1", "KLAS1"}) {
        // Adds the code of the print model to the failure messages, as both rounds run through the
        // same checks.
        SCOPED_TRACE(code);
        auto* form = Open<TAfdrukRapportenForm>();
        ASSERT_NE(form, nullptr);
        Trigger(form, "APrepare");
        Trigger(form, "ACollectForms");
        form->CDSKLassen->First();
        const QString gekozen = S(code);
        Modaldialogs::OnModal<TSelectAfdrukForm>([gekozen](TSelectAfdrukForm& kiezer) {
            EXPECT_TRUE(kiezer.D()->Locate(S("MR_CODE"), QVariant(gekozen)));
            kiezer.accept();
        });
        form->KiesAfdrukModel();
        form->SetActie(3);
        // The user is told where the files went and opens the folder.
        QStringList geopend;
        // The opener is replaced so that no window appears; it records the folder it is asked to
        // open and reports success.
        Desktop::SetOpener([&geopend](const QString& pad) {
            geopend << pad;
            return true;
        });
        FDialogs.ExpectQuestion(mrYes, S("weggeschreven in de map"));
        Trigger(form, "APrint");
        // The opener is put back directly after the print, because the lambda holds a reference to
        // geopend, which disappears at the end of this round.
        Desktop::SetOpener({});
        // Empty means that nothing went wrong: no collecting was done in this round, so there is
        // no "Succes" either.
        EXPECT_EQ(form->Resultaat(5), QString());
        EXPECT_TRUE(FDialogs.Last().Text.contains(QDir::toNativeSeparators(Map("export")))) << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(geopend, QStringList{QDir::toNativeSeparators(Map("export"))});
        const QString pdf = Map("export") + S("/Rapport-6A-") + gekozen + S(".pdf");
        ASSERT_TRUE(QFile::exists(pdf));
        // A report a parent can read: every pupil by name with the grade of
        // each subject part in the first period, out of 20, as entered (the
        // class overview shows the parts of mathematics only).
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& naam : Namen(5))
            EXPECT_TRUE(tekst.contains(naam)) << naam.toStdString() << "\n" << tekst.toStdString();
        // Subject part 111 is looked for in both reports. For IND1 the argument ", 121" extends
        // the list to IN (111, 121); for the other model it is empty.
        for (const QString& punt :
             Rows(S("SELECT LP_PUNT1 FROM LEERLINGPUNT WHERE LP_KLAS_FK = 5 AND LP_VAKONDERDEEL_FK IN (111%1)")
                      .arg(gekozen == S("IND1") ? S(", 121") : QString()))) {
            // Dividing by 500 brings the stored grade to a scale of 20: 10000 becomes "20,00" and
            // 7500 becomes "15,00". The point is replaced by a comma because QString::number
            // ignores the locale.
            const QString op20 = QString::number(punt.toDouble() / 500.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_TRUE(tekst.contains(op20)) << op20.toStdString() << "\n" << tekst.toStdString();
        }
        if (gekozen == S("IND1")) {
            // The subject parts by their names, and each pupil on a page of
            // their own.
            for (const char* vak : {"Wiskunde", "Getallenkennis", "Meetkunde", "Nederlands", "Lezen", "Periode 1"})
                EXPECT_TRUE(tekst.contains(S(vak))) << vak << "\n" << tekst.toStdString();
            EXPECT_FALSE(tekst.contains(S("Omschrijving"))) << tekst.toStdString();
            // As many pages as there are pupils, in line with one page for each of them.
            EXPECT_EQ(Pdftext::Pages(pdf), Namen(5).size());
        }
        form->close();
    }
    // Checked once after both rounds, so both questions about the folder must have been asked by
    // then.
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(AfdrukRapportenTest, TheActionIsRememberedExceptFilingInTheCabinet)
{
    // The pairs hold the action chosen and the index expected after opening again: 3 comes back as
    // 3, but 2 comes back as -1, no choice, so filing must be chosen anew each time.
    for (const auto& [keuze, terug] : {std::pair{3, 3}, std::pair{2, -1}}) {
        auto* form = Open<TAfdrukRapportenForm>();
        ASSERT_NE(form, nullptr);
        form->SetActie(keuze);
        form->findChild<QCheckBox*>(S("CBPrintAfwezigheden"))->setChecked(true);
        ASSERT_TRUE(form->close());
        auto* opnieuw = Open<TAfdrukRapportenForm>();
        ASSERT_NE(opnieuw, nullptr);
        auto* actie = opnieuw->findChild<QComboBox*>(S("CBAction"));
        EXPECT_EQ(actie->currentIndex(), terug) << keuze;
        EXPECT_EQ(opnieuw->findChild<QAction*>(S("APrint"))->text(),
                  terug < 0 ? S("Selecteer een actie") : S("&Start ") + Dmafdrukken::JobModeNames(TJobMode(terug)));
        // The check box is remembered in both rounds, so it is the action alone that is dropped
        // and not the settings as a whole.
        EXPECT_TRUE(opnieuw->findChild<QCheckBox*>(S("CBPrintAfwezigheden"))->isChecked());
        ASSERT_TRUE(opnieuw->close());
    }
}

TEST_F(AfdrukPerLeerlingTest, AFailingJobAsksWhetherToGoOnAndAnOverviewIsNotFiled)
{
    auto* form = OpenPerLeerling();
    ASSERT_NE(form, nullptr);
    const QStringList ll = Leerlingen();
    form->Vink(Veld(ll[0], 0), true);
    form->Vink(Veld(ll[1], 0), true);
    // The grades are gone: each pupil's job fails; the first answer stops.
    Exec(S("DELETE FROM KLASPUNTEN WHERE KP_KLAS_FK = 5"));
    // Two pupils are ticked but one question is queued. The answer "no" ends the run after the
    // first failure, so the second pupil is not tried and no second question comes.
    FDialogs.ExpectQuestion(mrNo, S("Er is een fout opgetreden bij het afdrukken:\r\nDe punten voor deze klas werden "
                                    "nog niet verzameld.\r\nWenst u het afdrukken voort te zetten ?"));
    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), 0);

    // An older template cannot be filed per pupil.
    Exec(S("UPDATE MODELRAPPORT SET MR_TYPE = 0 WHERE MR_ID = 90"));
    // The screen loaded its print models when it was opened and would still see the old type, so
    // the list is read again after the update.
    form->CDSAfdrukModellen->Refresh();
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Last().Text, S("Afdrukmodel TST maakt geen rapport per leerling en kan niet in de rapporten "
                                      "kast geplaatst worden."));
}

TEST_F(AfdrukRapportenTest, AnotherSchoolYearFindsTheReportsFiledUnderTheWorkYear)
{
    auto* form = Open<TAfdrukRapportenForm>();
    ASSERT_NE(form, nullptr);
    // 6A of school year 2025 (class 2, its grades collected in the demo).
    form->findChild<TQumoCustomLookupEdit*>(S("LESchoolJaar"))->SetLookupID(1);
    form->findChild<TQumoDBDateEdit*>(S("DEKlasdatum"))->SetDate(QDate(2026, 3, 2));
    Trigger(form, "APrepare");
    Trigger(form, "ACollectForms");
    // The row is searched by class key, as this school year need not have 6A on the first row. The
    // print model is then chosen for the row found.
    ASSERT_TRUE(form->CDSKLassen->Locate(S("J_INTEGER1"), QVariant(2)));
    Modaldialogs::OnModal<TSelectAfdrukForm>([](TSelectAfdrukForm& kiezer) {
        EXPECT_TRUE(kiezer.D()->Locate(S("MR_CODE"), QVariant(S("TST"))));
        kiezer.accept();
    });
    form->KiesAfdrukModel();
    form->SetActie(2);
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const int documenten = Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt();
    // The number of documents is not fixed here, but it must be more than zero: with none, the
    // comparison after the second run would prove nothing.
    ASSERT_GT(documenten, 0);
    // The reference starts with 2026, the work year, though the class belongs to school year 2025.
    // The second run must search under that same year, or it would miss these reports and add new
    // ones.
    EXPECT_EQ(Value(S("SELECT MIN(D_REFERENTIE1) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toString(), S("2026TST"));
    // The second run sees them, although the school year is 2025.
    FDialogs.ExpectQuestion(mrOk, S("Er zijn reeds rapporten gevonden in de kast"));
    Trigger(form, "APrint");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), documenten);
}

TEST_F(AfdrukRapportenTest, PerClassGroupTheFirstPageChoosesFromThePointsModelColumn)
{
    Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (9001, 5, '6AX', 'Groep X')"));
    auto* form = Open<TAfdrukRapportenPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "APrepare");
    ASSERT_EQ(form->CDSKLassen->RecordCount(), 2);
    Modaldialogs::OnModal<TSelectAfdrukForm>([](TSelectAfdrukForm& kiezer) {
        // Every model of the points model, whatever the class (OPM prints
        // the remarks).
        EXPECT_EQ(kiezer.D()->RecordCount(), 4);
        EXPECT_TRUE(kiezer.D()->Locate(S("MR_CODE"), QVariant(S("TST"))));
        kiezer.accept();
    });
    // Clicking the button in the points model column of row 0 opens the dialog, so its handler is
    // registered beforehand. The choice lands in both rows because the two groups share one points
    // model.
    form->findChild<TQumoDBgrid*>(S("GKlassen"))->ClickButton(0, S("J_SHORTTEXT2"));
    EXPECT_EQ(Rows(S("SELECT J_SHORTTEXT3 FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_ID").arg(form->JobID())),
              (QStringList{S("TST"), S("TST")}));
}

TEST_F(AfdrukRapportenTest, AFailedUploadIsRetriedOnTheUsersWordAndTheFolderChoiceIsRemembered)
{
    const auto open = [this] {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TRapportInKastPerKlasForm::StaticClassName());
        auto* scherm = dynamic_cast<TRapportInKastPerKlasForm*>(form);
        // The failed cast returns the null variable itself and not nullptr, because a lambda
        // without a stated return type needs the same type in all its return statements.
        if (!scherm)
            return scherm;
        if (auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
        }
        scherm->SetRightsMask(TQumoDBForm::RightsAll);
        scherm->show();
        scherm->LEKlas->SetLookupID(5);
        Trigger(scherm, "APrepare");
        return scherm;
    };
    auto* scherm = open();
    ASSERT_NE(scherm, nullptr);
    TRapportInKastFrame* frame = scherm->RapportInKast;
    QTemporaryDir map;
    // The folder is still empty, so no file gets linked here. The call serves to set the folder,
    // format and prefix that must come back when the screen is opened again.
    frame->LeesMap(map.path(), TRapportNameFormat::rnfNaamVoornaam, S("X_"));
    // The cabinet takes PDF files only: a text file fails to upload.
    const QString tekst = map.filePath(S("rapport.txt"));
    {
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen pdf");
    }
    // The file is linked to the first pupil by hand, because reading a folder takes in PDF files
    // and would pass over this one.
    frame->Koppel(0, tekst);
    frame->SetAfdrukModel(S("TST"));
    frame->SetOmschrijving(S("Kerstrapport"));
    // Two questions are expected in this order, each recognised by part of its text. The first is
    // answered with yes and the second with no, after which nothing may have been filed.
    FDialogs.ExpectQuestion(mrYes, S("Er is een fout opgetreden tijdens het kopieren van het document naar de kast"));
    FDialogs.ExpectQuestion(mrNo, S("Wilt U opnieuw proberen ?"));
    frame->AExecute->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4")).toInt(), 0);
    ASSERT_TRUE(scherm->close());

    // The next time the folder dialog starts from the last choice.
    auto* opnieuw = open();
    ASSERT_NE(opnieuw, nullptr);
    // LeesMap was given the path without a slash at the end, while the dialog returns it with one.
    const QString verwacht = map.path() + S("/");
    Modaldialogs::OnModal<TGetRapportDirDialog>([verwacht](TGetRapportDirDialog& dialoog) {
        EXPECT_EQ(dialoog.Directory(), verwacht);
        EXPECT_EQ(dialoog.Formaat(), TRapportNameFormat::rnfNaamVoornaam);
        EXPECT_EQ(dialoog.Prefix(), S("X_"));
        // The dialog is rejected after the checks, as it is the starting values that matter and
        // not a new choice.
        dialoog.reject();
    });
    opnieuw->RapportInKast->AUitMap->trigger();
}

namespace {

// Collects the grades of 6A (class 5) of the demo with job 89, as the print
// screens collect them: run by hand (--gtest_also_run_disabled_tests) with
// QUMO_DEMO_BLOBS naming the SQL file to write, then copy its blob into the
// demo's collected grades.
TEST_F(DemoAfdrukTest, DISABLED_WritesTheDemoCollectedGradesOf6A)
{
    auto& server = *FServer.Session();
    constexpr int job = 8999;
    server.PrepareJob(JobPuntenVerzamelen, job, QVariantList{1, 2, -1});
    server.ExecuteJob(JobPuntenVerzamelen, job, QVariantList{1, 5, QDate(2026, 12, 1)});
    // Without the environment variable the file name is empty, so opening fails and the assertion
    // below stops the run before anything is written.
    QFile out(QString::fromLocal8Bit(qgetenv("QUMO_DEMO_BLOBS")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The blob is written as an SQL hexadecimal literal, X'...', so it can be pasted into a
    // statement as it stands.
    out.write("X'" + Value(S("SELECT KP_PUNTEN FROM KLASPUNTEN WHERE KP_KLAS_FK = 5")).toByteArray().toHex().toUpper()
              + "'\n");
}

} // namespace
