// The group award of an arts school's study certificates: job 236 for a
// whole school year from the screen's choices, the rows already awarded
// that stay as they are, the award the server writes, the print of every
// ticked certificate on its own type's form, and the job cleaned.

#include "Dkofixture.h"
#include "Dkostudiebewijsgroepregels.h"
#include "Frmdkoafdrukleegstudiebewijs.h"
#include "Frmdkostudiebewijzenafdrukken.h"
#include "Frmdkostudiebewijzeningroep.h"
#include "artscourses/Dkolegestudiebewijsjobs.h"
#include "artscourses/Dkostudiebewijsjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Institution on which every screen in these tests is opened. Expected texts and SQL below also
// contain 7702 literally.
constexpr int cKunstacademie = 7702;
// Key of a school year row that SetUp inserts itself. It differs from the work year the screens
// start with, so a test can see that the chosen year is really sent.
constexpr int cJaar2024 = 21724;
// Key of a second inserted year, without enrolments, for the case where a preparation yields no
// rows.
constexpr int cJaar1980 = 21780;

using namespace Dkostudiebewijsgroepregels;

TEST(Dkostudiebewijsgroepregels, JobDataScoreAndFilters)
{
    // The year 2024 becomes 1 September 2024 up to 30 June 2025. The three -1 values stand where
    // the award for one pupil sends pupil, option and group, so nothing is narrowed. The last two
    // flags tell the basis: points, or passed.
    EXPECT_EQ(GroepJobData(7702, 2024, false, true, false),
              (QVariantList{7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("+"), S("-")}));
    // mid(3) leaves out the institution and the two dates, so only the flags and the open choices
    // are compared. A provisional award has neither basis.
    EXPECT_EQ(GroepJobData(7702, 2026, true, false, false).mid(3),
              (QVariantList{S("+"), -1, -1, -1, S("-"), S("-")}));
    // The score is cut off at whole hundredths and not rounded: 76.67 gives 0.76, where rounding
    // would give 0.77.
    EXPECT_DOUBLE_EQ(Score100(76.67), 0.76);
    EXPECT_DOUBLE_EQ(Score100(100), 1.0);
    const struct
    {
        // Both kinds wanted means no term at all, since every row then qualifies. The fourth
        // combination, neither, is left out here; the reprint screen keeps it from arising.
        bool Definitief, Voorlopig;
        const char* Term;
    } termen[] = {{true, true, ""}, {true, false, "DKS_VOORLOPIG = '-'"}, {false, true, "DKS_VOORLOPIG = '+'"}};
    for (const auto& t : termen)
        EXPECT_EQ(VoorlopigTerm(t.Definitief, t.Voorlopig), S(t.Term));
    // A value of -1 means no choice and leaves its term out, as with DKS_OPTIEID here. The other
    // terms keep the order given, the provisional term follows them, and the grade comes last.
    EXPECT_EQ(AfdrukFilter({{S("AG_LEERJAAR_FKP"), 3}, {S("DKS_OPTIEID"), -1}, {S("DKS_ATTEST_FK"), 7}}, false, true,
                           {S("AG_DKOGRAAD_FKP"), 9}),
              S("(AG_LEERJAAR_FKP=3) AND (DKS_ATTEST_FK=7) AND DKS_VOORLOPIG = '+' AND (AG_DKOGRAAD_FKP=9)"));
    // With nothing to filter the result is empty, without a loose AND.
    EXPECT_EQ(AfdrukFilter({}, true, true, {S("AG_DKOGRAAD_FKP"), -1}), QString());
    // The suffix goes behind the extension and not before it.
    EXPECT_EQ(LeegFormulier(S("dkoattest.arf")), S("dkoattest.arf_leeg"));
    // The callback answers whether a file exists. The name with the suffix behind the extension is
    // tried first.
    EXPECT_EQ(LeegBestand(S("dkoattest.arf"), [](const QString& f) { return f == S("dkoattest.arf_leeg"); }),
              S("dkoattest.arf_leeg"));
    // When that file is missing, the name with the suffix before the extension is returned. It
    // comes back although the callback says no to every name, so its existence is not required
    // here.
    EXPECT_EQ(LeegBestand(S("dkoattest.arf"), [](const QString&) { return false; }), S("dkoattest_leeg.arf"));
}

// Runs the group screens against the embedded server with the handlers of both jobs wrapped: every
// wrapped step is noted in FStappen and the data received in FWaarden, after which the real
// handler does the work. Printing goes to a file in a temporary folder that also holds small
// stand-alone forms, so a test can read back which form was used and for which row.
class DkostudiebewijzenInGroepTest : public TModuleTest
{
protected:
    using TForm = TDKOStudiebewijzenInGroepForm;

    DkostudiebewijzenInGroepTest() : TModuleTest("DkostudiebewijzenInGroepTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkostudiebewijsjobs::RegisterDkostudiebewijsJobs(FServer.Server());
        // What each step of job 236 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Dkostudiebewijsjobs::JobStudiebewijzenInGroep);
        // Starting from a copy keeps whatever the handler holds besides the steps replaced below.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because the local variable ends with SetUp, while
        // the server calls these functions later, during the test.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare %1").arg(jobID);
            // For job 236 the data is noted at the preparation only, so FWaarden grows by one for
            // each press of the button that prepares.
            FWaarden << data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute %1").arg(jobID);
            // The result of the real step has to be passed back, as the caller gets it from this
            // wrapper.
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean %1").arg(jobID);
            echt.Clean(session, jobID, data);
        };
        // Registered again under the same number, so that from here on the server runs the wrapped
        // steps.
        FServer.Server().RegisterJobHandler(Dkostudiebewijsjobs::JobStudiebewijzenInGroep, opgenomen);
        Dkolegestudiebewijsjobs::RegisterDkolegestudiebewijsJobs(FServer.Server());
        const TServerJobHandler leeg = FServer.Server().JobHandler(Dkolegestudiebewijsjobs::JobLegeStudiebewijzen);
        TServerJobHandler leegOpgenomen = leeg;
        // For the blank certificates the data is noted at the execution. Both jobs write into the
        // same two lists, so a test that uses one screen sees only the steps of that screen's job.
        leegOpgenomen.Execute = [this, leeg](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute %1").arg(jobID);
            FWaarden << data.toList();
            return leeg.Execute(session, jobID, data);
        };
        leegOpgenomen.Clean = [this, leeg](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean %1").arg(jobID);
            leeg.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dkolegestudiebewijsjobs::JobLegeStudiebewijzen, leegOpgenomen);
        ASSERT_TRUE(Dkofixture::Laad("dko_punten.sql", [this](const QString& sql) { Exec(sql); }));
        ASSERT_TRUE(Dkofixture::Laad("dko_studiebewijzen_groep.sql", [this](const QString& sql) { Exec(sql); }));
        // The validity runs from 1 September to 30 June, the same bounds that GroepJobData derives
        // from the year 2024.
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
               "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (%1, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', "
               "'2025-06-30', '2025-08-31')")
                 .arg(cJaar2024));
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
               "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (%1, '1980', 'Schooljaar 1980-1981', '1980-1981', '1980-09-01', "
               "'1981-06-30', '1981-08-31')")
                 .arg(cJaar1980));
        LoadModule("artscourses");
        Appqumoglue::MaybeInitAppPrint();
        // Every print goes to this one path and replaces the previous result. A test with several
        // prints must therefore read the file in OnAfterPrint, before the next one starts.
        FPrintFile = FDir.filePath(S("printer.pdf"));
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
        // Forms are looked up in the temporary folder, which keeps the tests independent of any
        // installed reports.
        Printmanager::PrintManager()->SetReportDir(FDir.path());
        // One form per certificate type, each naming itself.
        for (const auto& [bestand, naam] : {std::pair{"dkoMWDgetuigschriftmg.arf", "Formulier middelbare graad"},
                                            std::pair{"dkoMWDgetuigschrifthg.arf", "Formulier hogere graad"},
                                            std::pair{"dkoMWDattest.arf", "Formulier attest"}})
            Layout(S(bestand), S(naam));
    }

    void TearDown() override
    {
        // The pointers are copied first and guarded, since deleting a form can change the list of
        // open forms and may delete another form too.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The print manager is shared by the whole process. Left as it is, later tests would print
        // into a folder that disappears with this fixture.
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        Printmanager::PrintManager()->SetReportDir(QString());
        TModuleTest::TearDown();
    }

    // Writes a minimal one-page report whose title band shows its own name and a few bracketed
    // parameters. The printed text then tells both which form was chosen and which values it was
    // given.
    void Layout(const QString& bestand, const QString& naam,
                const QString& velden = S("GT [GT_ID] LL [LL_ID] IU [IU_ID] IS [IS_ID] SC [SC_ID] SJ [SJ_ID]"))
    {
        QFile file(FDir.filePath(bestand));
        // A failed ASSERT leaves only this helper; the test that called it goes on, with the
        // failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both texts are filled in by one arg() call, so a percent sign within the first is not
        // taken for a place to fill. The name lands in the report options and again in the memo.
        file.write(S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<TfrxReport ReportOptions.Name=\"%1\">\n"
                     "  <TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">\n"
                     "    <TfrxReportTitle Name=\"T\" Height=\"40\">\n"
                     "      <TfrxMemoView Name=\"M\" Left=\"0\" Top=\"0\" Width=\"700\" Height=\"20\" "
                     "Text=\"%1 %2\"/>\n"
                     "    </TfrxReportTitle>\n"
                     "  </TfrxReportPage>\n"
                     "</TfrxReport>\n")
                       .arg(naam, velden)
                       .toUtf8());
    }

    // A screen from the program's menu, its master on the arts school.
    template <class T = TForm>
    T* Open(const char* instelling = "LESelectIS", int id = cKunstacademie)
    {
        // Opens a screen with its master on the arts school and then sets the institution look-up
        // of the screen itself. The name of that look-up is a parameter because the award screen
        // calls it LESelectIS and the other two LEInstelling.
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        // The EXPECT above does not stop the helper, hence this check before the pointer is used.
        if (instellingen)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        Child<TQumoLookupEdit>(form, instelling)->SetLookupID(id);
        return form;
    }

    template <class T>
    static T* Child(QWidget* form, const char* naam)
    {
        // Searches all levels below the form by object name and type. A misspelt name or a wrong
        // type gives null, and the message then shows the name asked for.
        auto* child = form->findChild<T*>(S(naam));
        EXPECT_NE(child, nullptr) << naam;
        return child;
    }

    static QAction* Actie(QWidget* form, const char* naam) { return Child<QAction>(form, naam); }

    // "LL_ID|attest|toekennen|reeds" of every row.
    static QStringList Rijen(TForm* form)
    {
        // For example 2|Getuigschrift Hogere Graad|+|-: ticked for award and not yet awarded. The
        // walk moves the cursor of the screen itself, so a test that needs a certain row must go
        // there again afterwards.
        QStringList rijen;
        TDataSet& ds = *form->CDSStudiebewijzen();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3|%4")
                         .arg(ds.FieldByName(S("LL_ID"))->AsString(), ds.FieldByName(S("AT_NAAMOFFICIEEL"))->AsString(),
                              ds.FieldByName(S("J_BOOLEAN1"))->AsString(), ds.FieldByName(S("J_BOOLEAN2"))->AsString());
        return rijen;
    }

    // Puts the cursor on the row of a pupil in a group and leaves it there for the caller. The
    // pupil alone is not enough: pupil 2 has rows for both 7701 and 7703. When nothing matches,
    // the cursor stands at the end and the result is false.
    bool Naar(TForm* form, int leerling, int groep)
    {
        TDataSet& ds = *form->CDSStudiebewijzen();
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName(S("LL_ID"))->AsInteger() == leerling &&
                ds.FieldByName(S("DKS_ADMGROEPID"))->AsInteger() == groep)
                return true;
        return false;
    }

    // Removed with everything in it when the fixture object is destroyed, which is after TearDown.
    QTemporaryDir FDir;
    QString FPrintFile;
    // Steps in the order in which the server ran them, each with its job id, such as execute 12.
    // Tests clear the list to look at a single action.
    QStringList FStappen;
    QList<QVariantList> FWaarden;
};

TEST_F(DkostudiebewijzenInGroepTest, TheChoicesGoToJob236AsTheServerRecordsThem)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Studiebewijzen toekennen in groep"));
    auto* jaar = Child<TQumoLookupEdit>(form, "LESchooljaar");
    EXPECT_EQ(jaar->Text(), S("2026")); // the work year
    auto* voorlopig = Child<QCheckBox>(form, "CBVoorlopig");
    auto* punten = Child<QRadioButton>(form, "RBPunten");
    auto* geslaagd = Child<QRadioButton>(form, "RBGeslaagd");
    // The screen starts without a basis; the user has to choose one, or choose provisional.
    EXPECT_FALSE(punten->isChecked());
    EXPECT_FALSE(geslaagd->isChecked());
    // Only positions 3, 7 and 8 differ between the cases: provisional, by points, and by having
    // passed. All else must stay the same whatever is chosen.
    const struct
    {
        const char* Keuze;
        QVariantList Verwacht;
    } gevallen[] = {
        {"punten", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("+"), S("-")}},
        {"geslaagd", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("-"), S("+")}},
        {"voorlopig", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("+"), -1, -1, -1, S("-"), S("-")}},
    };
    jaar->SetLookupID(cJaar2024);
    int jobID = -1;
    for (const auto& g : gevallen) {
        // Cleared on each round, so that a size of one below means that this round prepared
        // exactly once.
        FWaarden.clear();
        const QString keuze = S(g.Keuze);
        if (keuze == S("punten"))
            punten->click();
        else if (keuze == S("geslaagd"))
            geslaagd->click();
        else {
            // A basis is chosen first, so that ticking provisional has something to undo.
            geslaagd->click();
            voorlopig->click();
            // Provisional: neither basis, neither to choose.
            EXPECT_FALSE(punten->isChecked());
            EXPECT_FALSE(geslaagd->isChecked());
            EXPECT_FALSE(punten->isEnabled());
            EXPECT_FALSE(geslaagd->isEnabled());
        }
        Trigger(form, "AVoorbereiden");
        ASSERT_EQ(FWaarden.size(), 1) << g.Keuze << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(FWaarden.at(0), g.Verwacht) << g.Keuze;
        // Rows came back for this year, so the choice that produced them is locked.
        EXPECT_FALSE(jaar->isEnabled());
        if (jobID == -1)
            jobID = form->JobID();
        // The id is fetched once and reused, also after the screen was emptied. The server can so
        // replace the rows of the earlier preparation instead of gathering several sets.
        EXPECT_EQ(form->JobID(), jobID); // one job for the screen's life
        // Emptying unlocks the choices; without it the next round could not change them.
        Trigger(form, "ALeegmaken");
    }
    // This second click takes provisional off again. The two bases can be chosen once more, but
    // the one cleared earlier does not come back by itself.
    voorlopig->click();
    EXPECT_TRUE(punten->isEnabled());
    EXPECT_FALSE(punten->isChecked());

    // A year without enrolments: no rows, the screen stays unlocked.
    jaar->SetLookupID(cJaar1980);
    Trigger(form, "AVoorbereiden");
    // An empty result must not lock the screen, or the user could not pick another year without
    // emptying it first.
    EXPECT_TRUE(form->CDSStudiebewijzen()->IsEmpty());
    EXPECT_TRUE(jaar->isEnabled());
    EXPECT_TRUE(voorlopig->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "EGraad")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("V&oorbereiden"));
    EXPECT_FALSE(Actie(form, "AUitvoeren")->isEnabled());
    // The job was sent even though it gave no rows, with the dates of the chosen year: 1 September
    // 1980 up to 30 June 1981.
    EXPECT_EQ(FWaarden.last().mid(1, 2), (QVariantList{QDate(1980, 9, 1), QDate(1981, 6, 30)}));
}

TEST_F(DkostudiebewijzenInGroepTest, AwardingTicksExecutesPrintsAndCleans)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RBPunten")->click();
    Trigger(form, "AVoorbereiden");
    // Kept to check that executing, emptying and closing all act on this same job.
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    const QStringList rijen = Rijen(form);
    ASSERT_FALSE(rijen.isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    // Locked once rows came back.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(form, "CBVoorlopig")->isEnabled());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "EKlas")->isEnabled());
    // One button leads through the whole course: its text goes from Voorbereiden to Uitvoeren,
    // then to Afdrukken, and back again after emptying.
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("&Uitvoeren"));

    // Pupil 5 holds the middle grade's certificate: read only, not ticked.
    ASSERT_TRUE(Naar(form, 5, 7701));
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN2"))->AsString(), S("+"));
    // Whether the dataset can be edited depends on the current row: it changes as soon as the
    // cursor moves between an awarded and an open row.
    EXPECT_TRUE(form->CDSStudiebewijzen()->ReadOnly());
    EXPECT_FALSE(form->CanEdit());
    ASSERT_TRUE(Naar(form, 2, 7701));
    EXPECT_FALSE(form->CDSStudiebewijzen()->ReadOnly());
    EXPECT_TRUE(form->CanEdit());
    // The rows are the outcome of the job, so they can be ticked or not, but none can be added or
    // removed by hand.
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // The score beside the percentage (60 of 100).
    EXPECT_DOUBLE_EQ(form->CDSStudiebewijzen()->FieldByName(S("DKS_SCORE100"))->AsFloat(), 0.6);

    Trigger(form, "AAllesSelecteren");
    Trigger(form, "ANietsSelecteren");
    // The search text only fits the third column: 5|...|-|+ contains it, while a ticked row ending
    // in |+|- does not, as no bar follows its last sign.
    for (const QString& rij : Rijen(form))
        EXPECT_TRUE(rij.contains(S("|-|"))) << rij.toStdString();
    Trigger(form, "AAllesSelecteren");
    // After selecting all, a row is either ticked and open, or unticked and already awarded. Both
    // plus signs together would mean that a certificate is awarded twice.
    for (const QString& rij : Rijen(form))
        EXPECT_TRUE(rij.endsWith(S("|+|-")) || rij.endsWith(S("|-|+"))) << rij.toStdString();
    ASSERT_TRUE(Naar(form, 5, 7701));
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));

    // Three ticked: pupil 1's piano, pupil 2's word and pupil 3's dance.
    Trigger(form, "ANietsSelecteren");
    // The groups are chosen so that each pupil gets another type and with it another form.
    for (const auto& [leerling, groep] : {std::pair{1, 7701}, std::pair{2, 7703}, std::pair{3, 7702}}) {
        ASSERT_TRUE(Naar(form, leerling, groep)) << leerling;
        form->CDSStudiebewijzen()->Edit();
        form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        form->CDSStudiebewijzen()->Post();
    }
    // Executed from an awarded row: the ticks of the others go all the same.
    ASSERT_TRUE(Naar(form, 5, 7701));
    Trigger(form, "AUitvoeren");
    // Execution is the last step noted: the job is not cleaned here, because its rows are still
    // needed for printing.
    EXPECT_EQ(FStappen.last(), S("execute %1").arg(jobID)) << FDialogs.Texts().join(S("|")).toStdString();
    // Leaves out the certificates 21701 and 21710 that existed beforehand, so only what the job
    // has written remains: middle grade, higher grade and attest.
    EXPECT_EQ(Rows(S("SELECT IU_LEERLING_FK, AT_CODE, DKS_ADMGROEP_FK FROM DKOSTUDIEBEWIJS "
                     "JOIN INUIT ON IU_ID = DKS_INUIT_FK JOIN ATTEST ON AT_ID = DKS_ATTEST_FK "
                     "WHERE DKS_ID NOT IN (21701, 21710) AND IU_SCHOOL_FK = 7702 AND DKS_BEHAALDOP = '2027-06-30' "
                     "ORDER BY IU_LEERLING_FK")),
              (QStringList{S("1|GMG|7701"), S("2|GHG|7703"), S("3|ATTEST|7702")}));
    // The rows carry the certificates written.
    QStringList getuigschriften;
    // DKS_GTID is null on a row for which nothing was written, so exactly the three ticked rows
    // carry one.
    TDataSet& ds = *form->CDSStudiebewijzen();
    for (ds.First(); !ds.Eof(); ds.Next())
        if (!ds.FieldByName(S("DKS_GTID"))->IsNull())
            getuigschriften << ds.FieldByName(S("LL_ID"))->AsString() + S("=") + ds.FieldByName(S("DKS_GTID"))->AsString();
    EXPECT_EQ(getuigschriften.size(), 3) << getuigschriften.join(S(" ")).toStdString();
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("&Afdrukken"));

    // Each ticked row prints on its own type's form, the printer dialog for
    // the first only.
    QList<bool> dialoog;
    // Returning true lets the print go on. The setting is read at that very moment because it
    // changes between the first print and the following ones.
    form->OnBeforePrint = [&dialoog](TQumoForm&, const QString&) {
        dialoog << Printmanager::PrintManager()->Options().ShowPrinterSetup;
        return true;
    };
    QStringList teksten;
    QStringList leerlingen;
    // Notes the text together with the pupil on the current row, so each text can later be matched
    // to the row it was printed from.
    form->OnAfterPrint = [this, form, &teksten, &leerlingen](TQumoForm&, const QString&) {
        teksten << Pdftext::Text(FPrintFile);
        leerlingen << form->CDSStudiebewijzen()->FieldByName(S("LL_ID"))->AsString();
    };
    // Answers the printer dialog of the first print.
    Modaldialogs::OnModal<QDialog>([](QDialog& d) { d.accept(); });
    // Starts from a row that is not ticked, to show that printing walks all the rows and then
    // returns to where the user was.
    ASSERT_TRUE(Naar(form, 7, 7701));
    Trigger(form, "AAfdrukken");
    // In grid order, each on its type's form, the position kept.
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("LL_ID"))->AsInteger(), 7);
    // Gathered only after the position was checked, because this walk moves the same cursor.
    QStringList volgorde;
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(S("J_BOOLEAN1"))->AsString() == S("+"))
            volgorde << ds.FieldByName(S("LL_ID"))->AsString();
    EXPECT_EQ(leerlingen, volgorde);
    const QHash<QString, QString> bestand = {{S("1"), S("dkoMWDgetuigschriftmg.arf")},
                                             {S("2"), S("dkoMWDgetuigschrifthg.arf")},
                                             {S("3"), S("dkoMWDattest.arf")}};
    QStringList verwacht;
    // The expected forms follow from the order of the rows, so the test does not rely on how the
    // grid sorts the pupils.
    for (const QString& ll : std::as_const(volgorde))
        verwacht << bestand.value(ll);
    EXPECT_EQ(form->Afgedrukt(), verwacht);
    EXPECT_EQ(dialoog, (QList<bool>{true, false, false}));
    ASSERT_EQ(teksten.size(), 3);
    const QHash<QString, QString> naam = {{S("1"), S("Formulier middelbare graad")},
                                          {S("2"), S("Formulier hogere graad")},
                                          {S("3"), S("Formulier attest")}};
    for (int i = 0; i < teksten.size(); ++i) {
        const QString ll = leerlingen.at(i);
        // The enrolment numbers are made of 2081 and the pupil's number: pupil 3 has 20813.
        const QString iu = S("2081%1").arg(ll);
        // The new certificate's number is not known beforehand, so it is looked up by enrolment
        // and date, passing over the existing 21701.
        const int dks = Value(S("SELECT DKS_ID FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = %1 AND DKS_ID <> 21701 "
                                "AND DKS_BEHAALDOP = '2027-06-30'").arg(iu)).toInt();
        // The single arg() calls fill places 1 and 2, the name and the certificate; the last call
        // fills 3 and 4, the pupil and the enrolment, in one go.
        EXPECT_TRUE(teksten.at(i).contains(S("%1 GT %2 LL %3 IU %4 IS 7702 SC 7702 SJ 2")
                                               .arg(naam.value(ll)).arg(dks).arg(ll, iu)))
            << teksten.at(i).toStdString();
    }
    // After the series the count must be back at zero, so no print leaves changed settings behind
    // for the next one.
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);

    // "&Leegmaken" cleans the job and keeps its id; closing cleans it again.
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(FStappen.last(), S("clean %1").arg(jobID));
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_FALSE(form->CDSStudiebewijzen()->Active());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "EKlas")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("V&oorbereiden"));
    // Cleared so that the check below sees only what closing does.
    FStappen.clear();
    EXPECT_TRUE(form->close());
    // Closing cleans the job once more, although it had just been emptied. No rows stay on the
    // server, however the user leaves the screen.
    EXPECT_EQ(FStappen, QStringList{S("clean %1").arg(jobID)});
}

TEST_F(DkostudiebewijzenInGroepTest, TheFilterLookUpsBuildTheRowFilterInTheirOrder)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RBGeslaagd")->click();
    Trigger(form, "AVoorbereiden");
    ASSERT_FALSE(form->CDSStudiebewijzen()->IsEmpty());
    EXPECT_EQ(form->RijFilter(), QString());
    // The number without a filter, to compare the narrowed list with.
    const int rijen = form->CDSStudiebewijzen()->RecordCount();
    // The groups of the fixture are coded by their parameters: the grade
    // and the class narrow the rows.
    const int graad = Value(S("SELECT AG_DKOGRAAD_FKP FROM ADMGROEP WHERE AG_ID = 7703")).toInt();
    // The class is chosen before the grade on purpose: the filter below still has the grade first,
    // so its order is fixed and does not follow the order of choosing.
    Child<TQumoLookupEdit>(form, "EKlas")->SetLookupID(30501);
    Child<TQumoLookupEdit>(form, "EGraad")->SetLookupID(graad);
    EXPECT_EQ(form->RijFilter(), S("(AG_DKOGRAAD_FKP=%1) AND (KL_ID=30501)").arg(graad));
    EXPECT_LT(form->CDSStudiebewijzen()->RecordCount(), rijen);
    // -1 empties the look-up, and its term drops out of the filter while the other stays.
    Child<TQumoLookupEdit>(form, "EKlas")->SetLookupID(-1);
    EXPECT_EQ(form->RijFilter(), S("(AG_DKOGRAAD_FKP=%1)").arg(graad));
    // The row comes ticked out of the preparation, since nothing was ticked by hand in this test.
    EXPECT_EQ(Rijen(form), QStringList{S("2|Getuigschrift Hogere Graad|+|-")});
}

// --- the reprint ------------------------------------------------------------------------------

TEST_F(DkostudiebewijzenInGroepTest, TheReprintFetchesTheYearsCertificatesFiltersAndPrintsTheTickedOnes)
{
    // Pupil 2 holds a provisional certificate of the higher grade.
    Exec(S("INSERT INTO DKOSTUDIEBEWIJS (DKS_ID, DKS_ATTEST_FK, DKS_BEHAALDOP, DKS_INUIT_FK, DKS_ADMGROEP_FK, "
           "DKS_PERCENTAGE, DKS_FLAGS) VALUES (21702, 20804, '2027-06-30', 20812, 7703, 800000, 1)"));
    using TAfdruk = TDKOStudiebewijzenAfdrukkenForm;
    auto* form = Open<TAfdruk>("LEInstelling");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Studiebewijzen afdrukken in groep"));
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LESchooljaar")->Text(), S("2026"));
    EXPECT_TRUE(Child<QCheckBox>(form, "CBDefinitief")->isChecked());
    // The choice between definitive and provisional only opens once the certificates have been
    // fetched.
    EXPECT_FALSE(Child<QCheckBox>(form, "CBDefinitief")->isEnabled());
    Trigger(form, "AOphalen");
    TQumoClientDataSet& ds = *form->CDSStudiebewijzen();
    // Only the definitive ones at first.
    EXPECT_EQ(form->RijFilter(), S("DKS_VOORLOPIG = '-'"));
    QStringList ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(S("DKS_ID"))->AsString();
    // The fetched set also holds the two provisional certificates, 21702 and 21710, but the filter
    // hides them.
    EXPECT_EQ(ids, QStringList{S("21701")}) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(ds.FieldByName(S("DKS_VOORLOPIG"))->AsString(), S("-"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBVoorlopig")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->text(), S("&Afdrukken"));

    // The two boxes: never both unchecked.
    auto* definitief = Child<QCheckBox>(form, "CBDefinitief");
    auto* voorlopig = Child<QCheckBox>(form, "CBVoorlopig");
    // Unticking the last box that is on switches the other one on, so the filter never has to
    // exclude everything.
    definitief->click();
    EXPECT_TRUE(voorlopig->isChecked());
    EXPECT_EQ(form->RijFilter(), S("DKS_VOORLOPIG = '+'"));
    // Pupil 2's and the demo's provisional one of pupil 14.
    QStringList voorlopige;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        voorlopige << ds.FieldByName(S("DKS_ID"))->AsString();
        EXPECT_EQ(ds.FieldByName(S("DKS_VOORLOPIG"))->AsString(), S("+"));
    }
    // Only which certificates are shown matters here, so the order of the rows is taken out of the
    // comparison.
    voorlopige.sort();
    EXPECT_EQ(voorlopige, (QStringList{S("21702"), S("21710")}));
    voorlopig->click();
    EXPECT_TRUE(definitief->isChecked());
    // Now both boxes are on and the term disappears: one definitive and two provisional
    // certificates make three rows.
    voorlopig->click();
    EXPECT_EQ(form->RijFilter(), QString());
    EXPECT_EQ(ds.RecordCount(), 3);

    // Nothing ticked: nothing printed.
    int prints = 0;
    QStringList teksten;
    QStringList rijen;
    // Keeps the certificate with each text, because both must come from the same print.
    form->OnAfterPrint = [this, &ds, &prints, &teksten, &rijen](TQumoForm&, const QString&) {
        ++prints;
        teksten << Pdftext::Text(FPrintFile);
        rijen << ds.FieldByName(S("DKS_ID"))->AsString();
    };
    QList<bool> dialoog;
    form->OnBeforePrint = [&dialoog](TQumoForm&, const QString&) {
        dialoog << Printmanager::PrintManager()->Options().ShowPrinterSetup;
        return true;
    };
    Trigger(form, "AAfdrukken");
    // The action runs without any print, and the list of printed forms stays empty too.
    EXPECT_EQ(prints, 0);
    EXPECT_TRUE(form->Afgedrukt().isEmpty());

    // All ticked: each on its type's form, in grid order, straight to the
    // printer.
    Trigger(form, "AAllesSelecteren");
    Trigger(form, "AAfdrukken");
    QStringList volgorde;
    for (ds.First(); !ds.Eof(); ds.Next())
        volgorde << ds.FieldByName(S("DKS_ID"))->AsString();
    // The prints have to follow the rows of the grid from top to bottom, whatever its sorting is.
    EXPECT_EQ(rijen, volgorde);
    const QHash<QString, QString> formulier = {{S("21701"), S("dkoMWDgetuigschriftmg.arf")},
                                               {S("21702"), S("dkoMWDgetuigschrifthg.arf")},
                                               {S("21710"), S("dkoMWDattest.arf")}};
    const QHash<QString, QString> tekst = {
        {S("21701"), S("Formulier middelbare graad GT 21701 LL 5 IU 20815 IS 7702 SC 7702 SJ 2")},
        {S("21702"), S("Formulier hogere graad GT 21702 LL 2 IU 20812 IS 7702 SC 7702 SJ 2")},
        {S("21710"), S("Formulier attest GT 21710 LL 14 IU 14002 IS 7702 SC 7702 SJ 2")}};
    QStringList verwacht;
    for (const QString& id : std::as_const(volgorde))
        verwacht << formulier.value(id);
    EXPECT_EQ(form->Afgedrukt(), verwacht);
    // Unlike the award screen, this one does not show the printer dialog for the first print
    // either.
    EXPECT_EQ(dialoog, (QList<bool>{false, false, false}));
    // An ASSERT, because the loop below takes an entry of rijen for each text.
    ASSERT_EQ(teksten.size(), 3);
    for (int i = 0; i < teksten.size(); ++i)
        EXPECT_TRUE(teksten.at(i).contains(tekst.value(rijen.at(i)))) << teksten.at(i).toStdString();
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
    // One unticked: only the other prints.
    Trigger(form, "ANietsSelecteren");
    ASSERT_TRUE(ds.Locate(S("DKS_ID"), 21701));
    ds.Edit();
    ds.FieldByName(S("SELECTED"))->SetAsString(S("+"));
    ds.Post();
    Trigger(form, "AAfdrukken");
    // The list is made anew for each print action; it does not add to the three forms of the
    // previous one.
    EXPECT_EQ(form->Afgedrukt(), QStringList{S("dkoMWDgetuigschriftmg.arf")});

    // "&Leegmaken" unlocks the choice and locks the filters.
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(ds.Active());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "EGraad")->isEnabled());
    // With no rows left there is nothing to filter, so this box is locked again as it was before
    // fetching.
    EXPECT_FALSE(voorlopig->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->text(), S("&Ophalen"));
}

TEST_F(DkostudiebewijzenInGroepTest, TheReprintsFilterLookUpsGoInTheirOrderAndTheLocationNarrowsTheClasses)
{
    using TAfdruk = TDKOStudiebewijzenAfdrukkenForm;
    auto* form = Open<TAfdruk>("LEInstelling");
    ASSERT_NE(form, nullptr);
    // The classes of a location.
    TQumoClientDataSet& klassen = *form->CDSSelectKlas();
    const int alle = klassen.RecordCount();
    ASSERT_GT(alle, 0);
    // Any location that has classes will do; the lowest one is taken from the data, so no fixed
    // number is needed.
    const int vestiging = Value(S("SELECT MIN(KL_VESTIGINGSPLAATS_FK) FROM KLAS WHERE KL_INSTELLING_FK = 7702 "
                                  "AND KL_SCHOOLJAAR_FK = 2")).toInt();
    Child<TQumoLookupEdit>(form, "LEVestiging")->SetLookupID(vestiging);
    for (klassen.First(); !klassen.Eof(); klassen.Next())
        EXPECT_EQ(klassen.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->AsInteger(), vestiging);
    // Emptying the location must bring back the full list and not leave the last filter in place.
    Child<TQumoLookupEdit>(form, "LEVestiging")->SetLookupID(-1);
    EXPECT_EQ(klassen.RecordCount(), alle);

    Trigger(form, "AOphalen");
    ASSERT_FALSE(form->CDSStudiebewijzen()->IsEmpty());
    // The entries stand in the order of the terms in the complete filter. The grade is last
    // because the provisional term comes just before it.
    const struct
    {
        const char* Lookup;
        int ID;
        const char* Term;
    } lookups[] = {{"ELeerjaar", 7722, "(AG_LEERJAAR_FKP=7722)"}, {"EOptie", 7741, "(DKS_OPTIEID=7741)"},
                   {"EStudiebewijs", 20803, "(DKS_ATTEST_FK=20803)"}, {"ESectie", 7731, "(AG_DKOSECTIE_FKP=7731)"},
                   {"EDomein", 7703, "(AG_DKODOMEIN_FKP=7703)"}, {"EGraad", 7712, "(AG_DKOGRAAD_FKP=7712)"}};
    // Each alone, then all at once in the order of the screen with the
    // provisional term before the grade.
    QStringList alleTermen;
    for (const auto& l : lookups) {
        auto* lookup = Child<TQumoLookupEdit>(form, l.Lookup);
        lookup->SetLookupID(l.ID);
        // The provisional term follows the chosen one in each case but the grade. The replacement
        // swaps the two terms for the grade and finds nothing to change in the others.
        EXPECT_EQ(form->RijFilter(), S("%1 AND DKS_VOORLOPIG = '-'").arg(S(l.Term)).replace(
                                         S("(AG_DKOGRAAD_FKP=7712) AND DKS_VOORLOPIG = '-'"),
                                         S("DKS_VOORLOPIG = '-' AND (AG_DKOGRAAD_FKP=7712)")))
            << l.Lookup;
        // Emptied again so that the next look-up is tested by itself.
        lookup->SetLookupID(-1);
    }
    for (const auto& l : lookups)
        Child<TQumoLookupEdit>(form, l.Lookup)->SetLookupID(l.ID);
    EXPECT_EQ(form->RijFilter(),
              S("(AG_LEERJAAR_FKP=7722) AND (DKS_OPTIEID=7741) AND (DKS_ATTEST_FK=20803) AND (AG_DKOSECTIE_FKP=7731) "
                "AND (AG_DKODOMEIN_FKP=7703) AND DKS_VOORLOPIG = '-' AND (AG_DKOGRAAD_FKP=7712)"));
    // The domain narrows the options.
    for (form->CDSSelectOptie()->First(); !form->CDSSelectOptie()->Eof(); form->CDSSelectOptie()->Next())
        EXPECT_EQ(form->CDSSelectOptie()->FieldByName(S("DOMEIN_ID"))->AsInteger(), 7703);
}

// --- the blank certificates --------------------------------------------------------------------

TEST_F(DkostudiebewijzenInGroepTest, BlankCertificatesRunJob249AndPrintEachTypesBlankForm)
{
    using TLeeg = TDKOAfdrukLeegStudiebewijsForm;
    auto* form = Open<TLeeg>("LEInstelling", cKunstacademie);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO afdruk lege studiebewijzen"));
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    // Preparing stays impossible until at least one grade is ticked.
    EXPECT_FALSE(Actie(form, "AVoorbereiden")->isEnabled()); // no grade yet
    Child<QCheckBox>(form, "CBLagere")->click();
    Child<QCheckBox>(form, "CBLaatsteJaar")->click();
    Trigger(form, "AVoorbereiden");
    ASSERT_EQ(FWaarden.size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // After the institution and the work date come four flags for the grades and one for the last
    // year only. The lower grade is the first flag, the middle grade the second.
    EXPECT_EQ(FWaarden.at(0), (QVariantList{cKunstacademie, QDate(2026, 12, 17), true, false, false, false, true}));
    const int jobID = form->JobID();
    EXPECT_EQ(FStappen, QStringList{S("execute %1").arg(jobID)});
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("&Afdrukken"));
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(FStappen.last(), S("clean %1").arg(jobID));
    // Emptying keeps the job id, so the next preparation runs under the same number.
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("V&oorbereiden"));

    // The piano pupils of the second grade get the middle grade's form,
    // stored as "dkoattest.arf".
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'dkoattest.arf' WHERE AT_ID = 20803"));
    // A blank form has no pupil, so it is given the job id to find its data by.
    Layout(S("dkoattest.arf_leeg"), S("Leeg attest"), S("job [jobid]"));
    // Both boxes were ticked above, so these clicks take them off; only the middle grade remains
    // for the second preparation.
    Child<QCheckBox>(form, "CBLagere")->click();
    Child<QCheckBox>(form, "CBLaatsteJaar")->click();
    Child<QCheckBox>(form, "CBMiddelbare")->click();
    Trigger(form, "AVoorbereiden");
    EXPECT_EQ(FWaarden.last().mid(2), (QVariantList{false, true, false, false, false}));
    TQumoClientDataSet& ds = *form->CDSStudiebewijzen();
    ASSERT_FALSE(ds.IsEmpty());
    QStringList codes;
    // Collects every code once, as several pupils can have the same type.
    for (ds.First(); !ds.Eof(); ds.Next())
        if (!codes.contains(ds.FieldByName(S("AT_CODE"))->AsString()))
            codes << ds.FieldByName(S("AT_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("GMG")});
    QStringList teksten;
    form->OnAfterPrint = [this, &teksten](TQumoForm&, const QString&) { teksten << Pdftext::Text(FPrintFile); };
    Trigger(form, "AAfdrukken");
    // One print for the type, however many rows carry it. The form found has the suffix behind the
    // extension, as that file exists in the report folder.
    EXPECT_EQ(form->Afgedrukt(), QStringList{S("dkoattest.arf_leeg")});
    ASSERT_EQ(teksten.size(), 1);
    EXPECT_TRUE(teksten.at(0).contains(S("Leeg attest job %1").arg(form->JobID()))) << teksten.at(0).toStdString();
    // A form that names a folder is refused.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = '../elders/dkoattest.arf' WHERE AT_ID = 20803"));
    // Printed without preparing again, so the form name is read or checked anew at this point and
    // not kept from the previous print.
    Trigger(form, "AAfdrukken");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Het formulier '../elders/dkoattest.arf'")))
        << FDialogs.Last().Text.toStdString();
    // The refusal comes before the printing, so the count stays at one.
    EXPECT_EQ(teksten.size(), 1);
    // Nobody ticked: no form to print.
    Trigger(form, "ANietsSelecteren");
    Trigger(form, "AAfdrukken");
    // The list of the earlier print is gone as well, not merely left without additions.
    EXPECT_TRUE(form->Afgedrukt().isEmpty());
    EXPECT_EQ(teksten.size(), 1);
}

TEST_F(DkostudiebewijzenInGroepTest, Job249NeedsItsScreensRightAndKeepsOnlyTheLastYear)
{
    // The same choice as on the screen: the middle grade, all years. The last flag is the only
    // difference with the second run below.
    const QVariant data = Serverjobs::CreateJobData(Dkostudiebewijsgroepregels::LeegJobData(
        cKunstacademie, QDate(2026, 12, 17), false, true, false, false, false));
    FServer.CreateUser(S("lezer"), {{S("TDKOAfdrukLeegStudiebewijsForm"), 3}});
    auto lezer = FServer.Login(S("lezer"));
    // Level 3, enough to award a single certificate through job 236, is refused here at the
    // execution; the second user has level 5.
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, Dkolegestudiebewijsjobs::JobLegeStudiebewijzen,
                                        Serverjobs::GetJobID(*lezer), data),
                 std::exception);
    FServer.CreateUser(S("secretariaat"), {{S("TDKOAfdrukLeegStudiebewijsForm"), 5}});
    auto secretariaat = FServer.Login(S("secretariaat"));
    const int jobID = Serverjobs::GetJobID(*secretariaat);
    Serverjobs::ExecuteJob(*secretariaat, Dkolegestudiebewijsjobs::JobLegeStudiebewijzen, jobID, data);
    // Must be above zero, or the comparison with the second run would prove nothing.
    const int alle = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    EXPECT_GT(alle, 0);
    // Only the last year: the year of the group must be the highest the
    // institution organises of that grade and option.
    const QVariant laatste = Serverjobs::CreateJobData(Dkostudiebewijsgroepregels::LeegJobData(
        cKunstacademie, QDate(2026, 12, 17), false, true, false, false, true));
    // Runs again under the same job id. The rows of the first run have to be replaced: if they
    // were kept, the count below would be the sum of both runs and exceed the first.
    Serverjobs::ExecuteJob(*secretariaat, Dkolegestudiebewijsjobs::JobLegeStudiebewijzen, jobID, laatste);
    const int enkel = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    EXPECT_LE(enkel, alle);
    // Counts the rows that break the rule: J_INTEGER3 holds the group, and the code of its year is
    // compared with the highest code among the institution's groups of the same grade and option.
    // If years 1 to 4 exist, a row for year 3 would be counted, so the answer has to be zero.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA J JOIN ADMGROEP ON AG_ID = J_INTEGER3 "
                      "JOIN PARMTAB L ON L.P_ID = AG_LEERJAAR_FKP WHERE J_JOBID = %1 AND L.P_CODE < "
                      "(SELECT MAX(L2.P_CODE) FROM INGADMGROEP JOIN ADMGROEP A2 ON A2.AG_ID = IAG_ADMGROEP_FK "
                      "JOIN PARMTAB L2 ON L2.P_ID = A2.AG_LEERJAAR_FKP WHERE IAG_INSTELLING_FK = 7702 "
                      "AND A2.AG_DKOGRAAD_FKP = ADMGROEP.AG_DKOGRAAD_FKP AND A2.AG_DKOOPTIE_FKP = "
                      "ADMGROEP.AG_DKOOPTIE_FKP)")
                    .arg(jobID))
                  .toInt(),
              0);
}

} // namespace
