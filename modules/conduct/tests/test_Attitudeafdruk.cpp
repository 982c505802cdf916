// The attitude reports per class on the demo school, from "Afdrukken|
// Attituderapport per klas" and "Afdrukken|Attituderapport samenvatting per
// klas": a period chosen for one class going to the classes without one,
// the refusal of a ticked class without period, the individual report's
// class loop, the summary's job 163 per class, the temporary template of
// each print and the text of both reports.

#include "Frmafdrukattitudes.h"
#include "Frmattitudebrowse.h"
#include "grades/Attitudejobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Attitudetest.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The ids 905 to 907 are rows that SetUp inserts; class 5 is already in the demo school. Expected
// strings further down repeat these numbers as text, for example "execute:905,1,3" and
// "KL_ID=907", so changing an id here means changing those too.
constexpr int cZonnebloem = 1;
constexpr int cKlas6A = 5;
constexpr int cKlas6B = 905;  // points model 1, no scores
constexpr int cKlas6C = 906;  // a period model of its own with "p1"
constexpr int cKlas6D = 907;  // points model 1
// RF_ID values of the report forms, which the tests pass to the look-up of report forms. Print
// stays disabled until one is chosen.
constexpr int cFormulierIndividueel = 9901;
constexpr int cFormulierSamenvatting = 9902;

// The fixture observes a print from two sides. The wrapped server handler fills FStappen and
// FJobs, the hooks set by Volg fill FGedrukt and FParams, and each test compares these lists with
// the classes it ticked through Vink.
class AttitudeAfdrukTest : public TModuleTest
{
protected:
    AttitudeAfdrukTest() : TModuleTest("AttitudeAfdrukTest") {}

    void SetUp() override
    {
        // The base set-up comes first because the server, the modules and Exec are used from here
        // on. The extra classes have to be in the database before a test opens a form, since its
        // class list is expected to show 6A to 6D.
        TModuleTest::SetUp();
        LoadModule("reportcards");
        LoadModule("conduct");
        ASSERT_TRUE(FMappen.isValid());
        // This model gives 6C periods that differ from those of the other classes. Its first code
        // is "p1" in lower case with id 9905, so a match on "P1" has to ignore case and still take
        // the class's own id. The period described as "geen attitudes" differs from the other two
        // in PE_OPTIES, 0 against 32.
        Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING) "
               "VALUES (90, 1, 'ATT', 'Attitudes')"));
        Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
               "PE_OPTIES) VALUES (9905, 90, 'p1', 'eerste', 1, 32), (9906, 90, 'AT9', 'negende', 2, 32), "
               "(9907, 90, 'P2', 'geen attitudes', 3, 0)"));
        // Links the new period model to attitude model 1. 6C therefore has its own periods but the
        // same attitudes as the classes on points model 1.
        Exec(S("INSERT INTO PUNTENMODEL (MU_ID, MU_CODE, MU_OMSCHRIJVING, MU_INSTELLING_FK, MU_PERIODEMODEL_FK, "
               "MU_ATTITUDEMODEL_FK) VALUES (90, 'PMATT', 'Attitudes', 1, 90, 1)"));
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_FLAGS, "
               "KL_DKOFLAGS, KL_DKOFLAGSND, KL_PUNTENMODEL_FK) VALUES "
               "(905, 1, 2, '6B', 'Zesde leerjaar B', 0, 0, 0, 1), (906, 1, 2, '6C', 'Zesde leerjaar C', 0, 0, 0, 90), "
               "(907, 1, 2, '6D', 'Zesde leerjaar D', 0, 0, 0, 1)"));
        // The print manager is fetched and used without a null test on the next lines, so the
        // initialisation has to come before it.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        // Sjablonen looks in this same folder for templates left behind. If the two paths
        // differed, its checks for an empty list would pass without proving anything.
        pm->SetLocalReportDir(FMappen.filePath(S("lokaal")));
        FPrintFile = FMappen.filePath(S("printer.pdf"));
        pm->Options().OutputFileName = FPrintFile;

        Attitudejobs::RegisterAttitudeJobs(FServer.Server());
        // The handler is copied out after registration and wrapped, then registered again under
        // the same job type. The lambdas keep their own copy of the real one, so the job still
        // does its work; the members not replaced here stay as they were.
        const TServerJobHandler echt = FServer.Server().JobHandler(Attitudejobs::JobAfdrukAttitudes);
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            QStringList waarden;
            for (const QVariant& v : data.toList())
                waarden << v.toString();
            // Logged before the real job runs, so a job that throws leaves its step too. The
            // values are the class, the period and the options: "execute:5,1,3" is 6A, period 1,
            // with motivations (1) and staff names (2) both asked for.
            FStappen << S("execute:") + waarden.join(u',');
            FJobs << jobID;
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Cleaning is logged by job number, not by data, so that a test can tell which of
            // several jobs was cleaned by comparing it with FJobs.
            FStappen << S("clean:") + QString::number(jobID);
            echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Attitudejobs::JobAfdrukAttitudes, opgenomen);
    }

    void TearDown() override
    {
        // GoogleTest also runs TearDown after a fatal failure in SetUp, which can happen before
        // the print manager is initialised, hence the null test. The two paths are reset because
        // they lie in a temporary folder that disappears with the fixture.
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->Options().OutputFileName.clear();
            pm->SetLocalReportDir(QString());
        }
        TModuleTest::TearDown();
    }

    // Every print of the screen: the class it printed for, with the
    // template file there while it printed.
    void Volg(TAfdrukAttitudeBaseForm* form)
    {
        // One string per print, the parameters joined with semicolons in the order the form gives
        // them. The tests search for a run of neighbouring parameters, so that order is checked as
        // well.
        form->OnGetPrintParams = [this](TQumoForm&, QStringList& params) { FParams << params.join(u';'); };
        form->OnAfterPrint = [this, form](TQumoForm&, const QString&) {
            // The class is read from the current row of the class list, which works because the
            // form's loop keeps the cursor on the class it is printing. The template has to exist
            // at this moment; the tests check after the loop that it is gone.
            FGedrukt << form->CDSKlassen()->FieldByName(S("KL_CODE"))->AsString();
            EXPECT_TRUE(QFile::exists(form->SjabloonBestand())) << form->SjabloonBestand().toStdString();
            EXPECT_TRUE(form->SjabloonBestand().endsWith(S(".arf")));
        };
    }

    TAfdrukAttitudeIndividueelForm* OpenIndividueel()
    {
        auto* form = OpenFromMenu<TAfdrukAttitudeIndividueelForm>();
        if (!form)
            return nullptr;
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // For the same reason a form that fails to open comes back as null, and the callers assert
        // on that.
        EXPECT_NE(dynamic_cast<TBrowseAttitudeInstellingenKlassenForm*>(form->GetMasterBrowserForm()), nullptr);
        Volg(form);
        return form;
    }

    TAfdrukAttitudeInGroepForm* OpenSamenvatting()
    {
        auto* form = OpenFromMenu<TAfdrukAttitudeInGroepForm>();
        if (!form)
            return nullptr;
        // The summary is reached from the browse screen of the institutions, where the individual
        // report has the one with the classes behind it.
        EXPECT_NE(dynamic_cast<TBrowseAttitudeInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
        Volg(form);
        return form;
    }

    static void Vink(TAfdrukAttitudeBaseForm* form, int klas, const char* periode = nullptr, qint64 periodeID = -1)
    {
        // Works on the form's own list and leaves the cursor on the ticked class. Tests that check
        // where the cursor ends up therefore place it themselves after the last call. A failed
        // assertion here leaves only this helper, not the test.
        TQumoClientDataSet& klassen = *form->CDSKlassen();
        ASSERT_TRUE(klassen.Locate(S("KL_ID"), klas));
        klassen.Edit();
        klassen.FieldByName(S("KL_SELECTED"))->SetAsString(S("+"));
        // Without a code the period fields stay untouched, which is how a test gets a ticked class
        // without a period. Id and code are written together, since the print parameters carry the
        // id while the list shows the code.
        if (periode) {
            klassen.FieldByName(S("KL_PERIODEID"))->SetValue(periodeID);
            klassen.FieldByName(S("KL_PERIODECODE"))->SetAsString(S(periode));
        }
        klassen.Post();
    }

    // What the class list shows as periods, by class code.
    static QStringList Periodes(TAfdrukAttitudeBaseForm* form)
    {
        // Gives strings such as "6A=P1", and "6B=" for a class without a period, in the order of
        // the list. The bookmark puts the cursor back, so a test may call this between two checks
        // of the current class.
        QStringList rows;
        TQumoClientDataSet& klassen = *form->CDSKlassen();
        const TBookmark bm = klassen.GetBookmark();
        for (klassen.First(); !klassen.Eof(); klassen.Next())
            rows << klassen.FieldByName(S("KL_CODE"))->AsString() + u'=' + klassen.FieldByName(S("KL_PERIODECODE"))->AsString();
        klassen.GotoBookmark(bm);
        return rows;
    }

    QStringList Sjablonen() const
    {
        // A folder that does not exist gives an empty list as well, so an empty result means no
        // template is left, not that one was ever made.
        return QDir(FMappen.filePath(S("lokaal"))).entryList({S("*.arf")}, QDir::Files);
    }

    // The folder is removed when the fixture is destroyed, which is after TearDown. Each test thus
    // has its own print file and its own templates.
    QTemporaryDir FMappen;
    QString FPrintFile;
    QStringList FStappen;
    QList<int> FJobs;
    QStringList FGedrukt;
    QStringList FParams;
};

TEST_F(AttitudeAfdrukTest, APeriodChosenForOneClassGoesToTheClassesWithoutOneThatHaveItsCode)
{
    auto* form = OpenIndividueel();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("Rapport Afdrukken attituderapport individueel"));
    // 6D gets a period beforehand, so that the test can see an existing choice survive when P1 is
    // spread over the classes without one.
    Vink(form, cKlas6D, "P2", 2);
    // The dialog offers the attitude periods of 6A only.
    QStringList aangeboden;
    // The handler has to be in place before the click, because the modal dialog opens and is
    // answered inside that call.
    Modaldialogs::OnModal<TSelectPeriodeForm>([&aangeboden](TSelectPeriodeForm& dialog) {
        TDataSet& periodes = *dialog.Grid()->DataSet();
        for (periodes.First(); !periodes.Eof(); periodes.Next())
            aangeboden << periodes.FieldByName(S("PE_CODE"))->AsString();
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer een periode"));
        ASSERT_TRUE(periodes.Locate(S("PE_CODE"), S("P1")));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    // The button beside the period of 6A (the first row).
    form->GRKlassen()->ClickButton(0, S("KL_PERIODEKIES"));
    EXPECT_EQ(aangeboden, (QStringList{S("P1"), S("P2")}));
    // 6B takes P1 over by its code, 6C takes its own "p1" although the case differs, and 6D keeps
    // the P2 it had.
    EXPECT_EQ(Periodes(form), (QStringList{S("6A=P1"), S("6B=P1"), S("6C=p1"), S("6D=P2")}));
    // The list stays on the class the user chose for.
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_ID"))->AsInteger(), cKlas6A);
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_PERIODEID"))->AsInteger(), 1);
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), cKlas6C));
    // 6C must hold the id from its own period model, 9905. Copying the id 1 chosen for 6A would
    // show a plausible code but print a period of another model.
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_PERIODEID"))->AsInteger(), 9905);

    // Cancelled, the dialog changes nothing.
    Modaldialogs::OnModal<TSelectPeriodeForm>([](TSelectPeriodeForm& dialog) { dialog.reject(); });
    Qumodlg::RunAction([&] { form->KiesPeriode(); });
    EXPECT_EQ(Periodes(form), (QStringList{S("6A=P1"), S("6B=P1"), S("6C=p1"), S("6D=P2")}));
}

TEST_F(AttitudeAfdrukTest, ATickedClassWithoutPeriodStopsThePrint)
{
    auto* form = OpenIndividueel();
    ASSERT_NE(form, nullptr);
    Qumodlg::RunAction([&] { form->ERapport()->SetLookupID(cFormulierIndividueel); });
    Vink(form, cKlas6A, "P1", 1);
    // 6A comes first in the list and is complete, yet nothing may be printed. The periods of the
    // ticked classes are thus checked before the loop starts, not class by class during it.
    Vink(form, cKlas6B);
    Trigger(form, "AAfdrukken");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er werd geen periode geselecteerd voor klas Zesde leerjaar B.")});
    FDialogs.Clear();
    EXPECT_TRUE(FGedrukt.isEmpty());
    EXPECT_FALSE(QFile::exists(FPrintFile));
    // Ticks and periods stay.
    EXPECT_EQ(form->CDSKlassen()->GetCheckedCount(), 2);
    EXPECT_TRUE(Periodes(form).contains(S("6A=P1")));
}

TEST_F(AttitudeAfdrukTest, TheIndividualLoopPrintsEveryTickedClassOnceWithItsOwnParameters)
{
    auto* form = OpenIndividueel();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->AAfdrukken()->isEnabled());
    Qumodlg::RunAction([&] { form->ERapport()->SetLookupID(cFormulierIndividueel); });
    ASSERT_TRUE(form->AAfdrukken()->isEnabled());
    // The report forms of the individual report only (kind 2).
    TDataSet& formulieren = *form->CDSRapportFormulieren();
    QStringList codes;
    for (formulieren.First(); !formulieren.Eof(); formulieren.Next())
        codes << formulieren.FieldByName(S("RF_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("ATIND"), S("ATSAM")}));

    // Nothing ticked, or only classes without scores: nothing, no message.
    Trigger(form, "AAfdrukken");
    // On its own 6B prints nothing, as it has no scores. Further down it is printed along with 6A
    // and 6D, so the scores decide whether the run starts at all, not whether a single class is
    // skipped.
    Vink(form, cKlas6B, "P1", 1);
    Trigger(form, "AAfdrukken");
    EXPECT_TRUE(FGedrukt.isEmpty());
    EXPECT_TRUE(FDialogs.Texts().isEmpty());

    Vink(form, cKlas6A, "P1", 1);
    Vink(form, cKlas6D, "P2", 2);
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), cKlas6D));
    Trigger(form, "AAfdrukken");
    EXPECT_EQ(FGedrukt, (QStringList{S("6A"), S("6B"), S("6D")}));
    ASSERT_EQ(FParams.size(), 3);
    // 6A is class 5 with period 1, and the three print options are on without being touched. The
    // third print has to show the period of 6D, 2, and not the one of the class before it.
    EXPECT_TRUE(FParams[0].contains(S("KL_ID=5;DM_ID=1;PE_ID=1;IS_ID=1;DrukMotivaties=1;DrukPersoneel=1;"
                                      "DrukAlleAttitudes=1")))
        << FParams[0].toStdString();
    EXPECT_TRUE(FParams[2].contains(S("KL_ID=907;DM_ID=1;PE_ID=2"))) << FParams[2].toStdString();
    EXPECT_FALSE(form->KlasLusBezig());
    // A count of zero means every set of print options saved during the loop has been restored.
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
    // The template of each print is gone; the list is back where it was.
    EXPECT_TRUE(Sjablonen().isEmpty()) << Sjablonen().join(u',').toStdString();
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_ID"))->AsInteger(), cKlas6D);
}

TEST_F(AttitudeAfdrukTest, AFailingPrintRestoresTheOptionsAndLeavesNoTemplate)
{
    // The layout is replaced before the form opens, so the print itself fails after the checks on
    // report form and periods have passed.
    Exec(S("UPDATE RAPPORTFORMULIER SET RF_FORMULIER = X'6E6F206C61796F7574' WHERE RF_ID = %1").arg(cFormulierIndividueel));
    auto* form = OpenIndividueel();
    ASSERT_NE(form, nullptr);
    Qumodlg::RunAction([&] { form->ERapport()->SetLookupID(cFormulierIndividueel); });
    Vink(form, cKlas6A, "P1", 1);
    Vink(form, cKlas6D, "P2", 2);
    // 6C is not ticked, so the loop has no reason to end there. Finding the cursor on it
    // afterwards shows that the position was really restored.
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), cKlas6C));
    Trigger(form, "AAfdrukken");
    // Two classes are ticked but one message appears: the first failure ends the loop.
    EXPECT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
    EXPECT_TRUE(FGedrukt.isEmpty());
    EXPECT_FALSE(form->KlasLusBezig());
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
    EXPECT_TRUE(Sjablonen().isEmpty()) << Sjablonen().join(u',').toStdString();
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_ID"))->AsInteger(), cKlas6C);
}

TEST_F(AttitudeAfdrukTest, TheIndividualReportPrintsThePupilsScores)
{
    auto* form = OpenIndividueel();
    ASSERT_NE(form, nullptr);
    Qumodlg::RunAction([&] { form->ERapport()->SetLookupID(cFormulierIndividueel); });
    // The staff names follow the motivations on each click, then alone.
    form->CBMotivaties()->click();
    EXPECT_FALSE(form->CBPersoneel()->isChecked());
    form->CBPersoneel()->click();
    EXPECT_TRUE(form->CBPersoneel()->isChecked());
    form->CBMotivaties()->click();
    EXPECT_TRUE(form->CBPersoneel()->isChecked());
    Vink(form, cKlas6A, "P1", 1);
    Trigger(form, "AAfdrukken");
    ASSERT_EQ(FGedrukt, QStringList{S("6A")});
    const QString tekst = Pdftext::Text(FPrintFile);
    for (const char* verwacht : {"Individueel attituderapport", "Eerste trimester", "Peeters", "Lotte",
                                 "Concentratie", "Werkt goed mee", "Werkt meestal geconcentreerd.", "Janssens",
                                 "Werkt niet mee"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // Mertens is a pupil of 6A without a score in this period, and such a pupil stays out of the
    // report.
    EXPECT_FALSE(tekst.contains(S("Mertens"))) << tekst.toStdString();
}

TEST_F(AttitudeAfdrukTest, TheSummaryRunsTheJobPerClassAndSkipsAClassWithoutScores)
{
    auto* form = OpenSamenvatting();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("Rapport Afdrukken attituderapport samenvatting per klas"));
    EXPECT_EQ(form->EInstelling()->GetLookupID(), cZonnebloem);
    EXPECT_FALSE(form->CBMotivaties()->isChecked());
    EXPECT_FALSE(form->CBPersoneel()->isChecked());
    // The staff names go their own way here.
    form->CBMotivaties()->click();
    EXPECT_FALSE(form->CBPersoneel()->isChecked());
    form->CBPersoneel()->click();
    Qumodlg::RunAction([&] { form->ERapport()->SetLookupID(cFormulierSamenvatting); });
    // 6B is ticked first, but the steps below start with class 5: the loop follows the order of
    // the list, not the order of ticking.
    Vink(form, cKlas6B, "P1", 1);
    Vink(form, cKlas6A, "P1", 1);
    Trigger(form, "AAfdrukken");
    ASSERT_EQ(FJobs.size(), 2);
    // Each job is cleaned just before the next one runs, so after the loop the last job still has
    // its rows. 6B does get a job, but it yields no scores and therefore no print, unlike in the
    // individual report.
    EXPECT_EQ(FStappen, (QStringList{S("execute:5,1,3"), S("clean:") + QString::number(FJobs[0]),
                                     S("execute:905,1,3")}));
    EXPECT_NE(FJobs[0], FJobs[1]);
    EXPECT_EQ(FGedrukt, QStringList{S("6A")});
    ASSERT_EQ(FParams.size(), 1);
    // The job number is a parameter of this report because it reads the rows the job made. The
    // search is case-sensitive, and this form spells "Drukmotivaties" with a small m where the
    // individual report has "DrukMotivaties".
    EXPECT_TRUE(FParams[0].contains(S("KL_ID=5;DM_ID=1;PE_ID=1;JobID=%1;IS_ID=1;Drukmotivaties=1;DrukPersoneel=1")
                                        .arg(FJobs[0])))
        << FParams[0].toStdString();
    EXPECT_TRUE(Sjablonen().isEmpty());
    const QString tekst = Pdftext::Text(FPrintFile);
    for (const char* verwacht : {"Samenvatting attitudes", "6A", "Peeters", "Concentratie", "Werkt goed mee",
                                 "Van Acker Katrien", "Werkt meestal geconcentreerd."})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // Closing cleans the last job.
    const int laatste = FJobs[1];
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FStappen.last(), S("clean:") + QString::number(laatste));
}

TEST_F(AttitudeAfdrukTest, TheSummaryJobLeavesOnlyWhatTheOptionsAskFor)
{
    auto* form = OpenSamenvatting();
    ASSERT_NE(form, nullptr);
    const int job = form->GetJobID();
    form->ExecuteJob(Attitudejobs::JobAfdrukAttitudes, job, TQumoForm::CreateJobData({cKlas6A, 1, 0}));
    // COALESCE turns a missing value into "-", so that a column left empty on purpose can be told
    // from an empty text. With options 0 neither the staff name nor the motivation is filled in.
    EXPECT_EQ(Rows(S("SELECT J_LONGTEXT1, J_LONGTEXT4, COALESCE(J_LONGTEXT5, '-'), COALESCE(J_EXTRALONGTEXT1, '-') "
                     "FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_ID").arg(job)),
              (QStringList{S("Janssens|Werkt niet mee|-|-"), S("Maes|Werkt goed mee|-|-"),
                           S("Peeters|Werkt goed mee|-|-")}));
    // The same job number runs again with options 2, staff names only. The single distinct row
    // that comes back also shows that the rows of the first run were replaced, as those had no
    // staff name.
    form->ExecuteJob(Attitudejobs::JobAfdrukAttitudes, job, TQumoForm::CreateJobData({cKlas6A, 1, 2}));
    EXPECT_EQ(Rows(S("SELECT DISTINCT J_LONGTEXT5, COALESCE(J_EXTRALONGTEXT1, '-') FROM JOBDATA WHERE J_JOBID = %1")
                       .arg(job)),
              QStringList{S("Van Acker Katrien|-")});
}

} // namespace
