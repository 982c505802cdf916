// The financing check of an arts school before a count: its rules (steps,
// groupings, ticks, count dates), server job 268 on a small fixture and the
// screen opened from its menu entry, fetched, ticked, corrected, cleaned,
// with its code window and its print.

#include "Dkocontrolefinregels.h"
#include "Dkofixture.h"
#include "Dlgverklaringfinancierbaarheid.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkocontrolefinanc.h"
#include "artscourses/Dkocontrolefinjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Inifiles.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

// Readable QString and QStringList values in failure messages. They are static, like the pair in
// test_Dkocheckgsmnummer.cpp, so that both files can be linked into one program.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cKunstacademie = 7702;

TEST(Dkocontrolefinregels, StepsGroupingsTicksAndWhereCorrectingIsAllowed)
{
    ASSERT_EQ(Dkocontrolefinregels::Stappen().size(), 4);
    // Steps are numbered from 1 but the list counts from 0, so step 4 is at index 3. Groupings are
    // numbered from 0 and need no such shift.
    EXPECT_EQ(Dkocontrolefinregels::Stappen().at(3),
              S("Stap 4: Opties aangeduid met \"Geen controle op financierbaarheid uitvoeren\""));
    // An empty caption means that the grouping has no tick and can't be corrected. The reverse
    // doesn't hold: step 3 has groupings 0 to 7, and for 8 a caption still comes back while
    // correcting is refused.
    const struct
    {
        int Stap;
        int Groepering;
        const char* Vinkje;
        bool Uitvoeren;
    } cases[] = {
        {1, 0, "Inschrijving verwijderen", true}, {1, 1, "", false}, {1, 2, "", false},
        {2, 0, "Deze optie 1° maken", true},     {2, 1, "Deze optie 2° maken", true},
        {2, 2, "Deze optie 1° maken", true},     {3, 0, "Financierbaarheid aanpassen", true},
        {3, 7, "Financierbaarheid aanpassen", true}, {3, 8, "Financierbaarheid aanpassen", false},
        {4, 0, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dkocontrolefinregels::VinkjeCaption(c.Stap, c.Groepering), S(c.Vinkje)) << c.Stap << "/" << c.Groepering;
        EXPECT_EQ(Dkocontrolefinregels::UitvoerenToegelaten(c.Stap, c.Groepering), c.Uitvoeren)
            << c.Stap << "/" << c.Groepering;
        // The server allows exactly what the screen offers.
        EXPECT_EQ(Dkocontrolefinjobs::UitvoerenToegelaten(c.Stap, c.Groepering), c.Uitvoeren)
            << c.Stap << "/" << c.Groepering;
    }
    // The screen's names and the server's count have to agree for each step, because the index
    // chosen on the screen is sent to the server as the grouping.
    for (int stap = 1; stap <= 4; ++stap)
        EXPECT_EQ(Dkocontrolefinregels::Groeperingen(stap).size(), Dkocontrolefinjobs::AantalGroeperingen(stap));
    EXPECT_EQ(Dkocontrolefinregels::Groeperingen(3).at(6),
              S("Regelmatige leerlingen waar officiëel inschrijfgeld ontbreekt of een domein bij te betalen"));
}

TEST(Dkocontrolefinregels, TheCountDateIsOctoberOfTheYearOrFebruaryOfTheNext)
{
    // A code that is a number goes before the work year passed along: "2024" gives 1 October 2024
    // although the work year is 2026. February falls in the same school year but in the next
    // calendar year, so it gives 1 February 2025.
    EXPECT_EQ(Dkocontrolefinregels::Telldatum(S("2024"), 2026, false), QDate(2024, 10, 1));
    EXPECT_EQ(Dkocontrolefinregels::Telldatum(S("2024"), 2026, true), QDate(2025, 2, 1));
    // A code that is no number: the work year.
    EXPECT_EQ(Dkocontrolefinregels::Telldatum(S("24-25"), 2026, true), QDate(2027, 2, 1));
}

// Runs the check on rows written by dkocontrolefin.sql, where each grouping that is tested has its
// own known pupils. The helpers below work on the rows of the grouping chosen in CBKeuze, not on
// all rows of the job.
class DkocontrolefinTest : public TModuleTest
{
protected:
    DkocontrolefinTest() : TModuleTest("DkocontrolefinTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkocontrolefinjobs::RegisterDkocontrolefinJobs(FServer.Server());
        // The rows are in the database before the module is loaded. If loading them fails, SetUp
        // stops here and the test body is not run.
        ASSERT_TRUE(Dkofixture::Laad("dkocontrolefin.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // Guarded pointers again: a form that disappears along with another one leaves a null,
        // which can be deleted without effect.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    TDKOControleFinancForm* Open()
    {
        auto* form = OpenFromMenu<TDKOControleFinancForm>();
        if (form == nullptr)
            return nullptr;
        // This screen stands beside the pupils' institution list. A wrong master is reported but
        // doesn't stop the test, since an ASSERT can't be used in a function with a return value.
        EXPECT_NE(dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
        form->LEInstelling()->SetLookupID(cKunstacademie);
        return form;
    }

    // The rows shown: pupil, option and tick.
    static QStringList Getoond(TDKOControleFinancForm* form)
    {
        QStringList rows;
        TDataSet& ds = *form->CDSControle();
        // A row without option gives an empty middle part: "Nore||-" is a pupil with an enrolment,
        // no option and no tick. The cursor ends past the last row.
        for (ds.First(); !ds.Eof(); ds.Next())
            rows << S("%1|%2|%3").arg(ds.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                      ds.FieldByName(S("DKV_ID"))->AsString(),
                                      ds.FieldByName(S("J_BOOLEAN3"))->AsString());
        return rows;
    }

    // Ticks the first row with this first name the way the grid would, through Edit and Post. A
    // pupil with more than one row, such as Hanne, has to be located by DKV_ID instead.
    static void Vink(TDKOControleFinancForm* form, const char* voornaam)
    {
        TQumoClientDataSet& ds = *form->CDSControle();
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with nothing ticked.
        ASSERT_TRUE(ds.Locate(S("LL_VOORNAAM"), S(voornaam))) << voornaam;
        ds.Edit();
        ds.FieldByName(S("J_BOOLEAN3"))->SetAsString(S("+"));
        ds.Post();
    }

    // setChecked() emits toggled() but not clicked(), and it does nothing when the step is already
    // chosen.
    static void KiesStap(TDKOControleFinancForm* form, int stap) { form->RBStap(stap)->setChecked(true); }
};

TEST_F(DkocontrolefinTest, TheMenuEntryOpensTheCheckOnTheInstitutionWithItsCountDate)
{
    // A second school year to choose, with a numeric code, so that the count date can be seen to
    // follow the chosen year instead of the work year.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (32501, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
           "'2025-08-31')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Hulpschermen Controle financierbaarheid"));
    EXPECT_EQ(form->TabCaption(), S("Controle financierbaarheid"));
    EXPECT_EQ(form->SCID(), cKunstacademie);
    EXPECT_EQ(form->ISID(), cKunstacademie);
    EXPECT_EQ(form->JobID(), -1);
    // The work year, October.
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_EQ(form->Datum(), QDate(2026, 10, 1));
    // From here the date is worked out from the code 2024: October gives 1 October 2024, February
    // 1 February 2025, and back again.
    form->LESchooljaar()->SetLookupID(32501);
    EXPECT_EQ(form->Datum(), QDate(2024, 10, 1));
    form->RBFebruari()->setChecked(true);
    EXPECT_EQ(form->Datum(), QDate(2025, 2, 1));
    form->RBOktober()->setChecked(true);
    EXPECT_EQ(form->Datum(), QDate(2024, 10, 1));
    EXPECT_TRUE(form->APrepare()->isEnabled());
    // Before a fetch there is nothing to correct or to clear, so preparing is the one action of
    // the three that is enabled.
    EXPECT_FALSE(form->AExecute()->isEnabled());
    EXPECT_FALSE(form->AClear()->isEnabled());
    // Nothing enrolled on that date.
    form->APrepare()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen leerlingen gevonden in deze stap. Kies een andere stap."));
    // An empty fetch doesn't start a review: the data set stays closed and the steps can still be
    // chosen, as the message asks.
    EXPECT_FALSE(form->CDSControle()->Active());
    EXPECT_TRUE(form->RBStap(2)->isEnabled());
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Fiche=TDKOLeerlingFicheForm"), S("Inschrijvingen=TDKOInuitForm"),
                                  S("Betalingen=TDKOBetalingForm"), S("Cursussen=TDKOLeerlingCursussenForm"),
                                  S("Cursussen in andere scholen=TDKOVakkenInAndereScholenForm"),
                                  S("Studiebewijzen=TDKOLeerlingStudiebewijzenForm")}));
}

TEST_F(DkocontrolefinTest, StepOneDeletesTheTickedEnrolmentsWithoutOptionsAndPayments)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Step, institution and count date. The date travels as a QDateTime at midnight.
    EXPECT_EQ(form->GetJobDataPrep(), (QVariantList{1, cKunstacademie, QDateTime(QDate(2026, 10, 1), QTime(0, 0))}));
    form->APrepare()->trigger();
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    EXPECT_EQ(form->CDSControle()->ParamByName(S("jobid"))->AsInteger(), job);
    // The server's findings per grouping.
    EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER1, COALESCE(J_INTEGER2, 0), J_INTEGER7, J_BOOLEAN3 FROM JOBDATA "
                     "WHERE J_JOBID = %1 AND J_JOBTYPE = 268 ORDER BY J_TYPERECORD, J_INTEGER1").arg(job)),
              (QStringList{S("0|15|0|32501|-"), S("1|16|0|32502|-"), S("2|13|32506|14001|-")}));
    // Choosing is closed while reviewing.
    EXPECT_FALSE(form->RBStap(2)->isEnabled());
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    // The grouping can still be changed during the review, since it just picks other rows of the
    // job that is already prepared.
    EXPECT_TRUE(form->CBKeuze()->isEnabled());
    EXPECT_EQ(Getoond(form), QStringList{S("Nore||-")});
    // The same field object is used again after the switch of grouping, so it shows whether the
    // column is hidden and not whether another one took its place.
    TField* tick = form->CDSControle()->FieldByName(S("J_BOOLEAN3"));
    EXPECT_TRUE(tick->Visible());
    EXPECT_EQ(tick->DisplayLabel(), S("Inschrijving verwijderen"));
    EXPECT_TRUE(form->CDSControle()->FieldByName(S("IU_STAMBOEKNUMMER1"))->Visible());
    EXPECT_FALSE(form->CDSControle()->FieldByName(S("IU_STAMBOEKNUMMER"))->Visible());
    EXPECT_FALSE(form->CDSControle()->FieldByName(S("J_SHORTTEXT1"))->Visible());

    // Grouping 1: no tick, no correction, no selection.
    form->CBKeuze()->setCurrentIndex(1);
    EXPECT_EQ(Getoond(form), QStringList{S("Rune||-")});
    // The tick column disappears along with the correction: a row that can't be corrected can't be
    // ticked either, not even with the buttons that select all or nothing.
    EXPECT_FALSE(tick->Visible());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    EXPECT_FALSE(form->ASelAlles()->isEnabled());
    EXPECT_FALSE(form->ASelNiets()->isEnabled());
    form->CBKeuze()->setCurrentIndex(2);
    EXPECT_EQ(Getoond(form), QStringList{S("Ella|32506|-")});
    EXPECT_FALSE(form->AExecute()->isEnabled());

    // Grouping 0: ticked and corrected after the question.
    form->CBKeuze()->setCurrentIndex(0);
    ASSERT_TRUE(form->AExecute()->isEnabled());
    Vink(form, "Nore");
    EXPECT_TRUE(form->HeeftVeranderingen());
    // The execution gets the step and the grouping; which rows it has to change is told by the
    // ticks in the job's rows.
    EXPECT_EQ(form->GetJobDataExec(), (QVariantList{1, 0}));
    // The answer has to be ready before the trigger, as the question is asked while the action
    // runs. The number in the text is the number of ticked rows.
    FDialogs.ExpectQuestion(mrYes, S("1 record(s) aanpassen?"));
    form->AExecute()->trigger();
    // Verify gives an empty text when the dialogs went as expected.
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_FALSE(form->HeeftVeranderingen());
    // Deleting the enrolment also removes its rows in DKOINUIT and DKOTEBETALEN, so no details are
    // left behind without an enrolment.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 32501")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOINUIT WHERE DIU_ID = 32501")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOTEBETALEN WHERE DKT_ID = 32501")).toInt(), 0);
    // Rune's enrolment with its payment stays.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 32502")).toInt(), 1);
    // After the correction the review stays open, now without rows; another grouping can be looked
    // at without a new fetch.
    EXPECT_TRUE(form->CDSControle()->Active());
    EXPECT_TRUE(Getoond(form).isEmpty());

    // Nothing ticked: no question, nothing sent.
    form->CBKeuze()->setCurrentIndex(1);
    form->CBKeuze()->setCurrentIndex(0);
    FDialogs.Clear();
    // A disabled QAction ignores trigger(). It is switched on by force, so that the count of 0
    // dialogs comes from the handler finding no ticks and not from the action being off.
    form->AExecute()->setEnabled(true);
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(DkocontrolefinTest, StepsTwoAndThreeWriteTheProposalsOfTheTickedRows)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    KiesStap(form, 2);
    EXPECT_EQ(form->Stap(), 2);
    EXPECT_EQ(form->CBKeuze()->count(), 3);
    form->APrepare()->trigger();
    EXPECT_EQ(Getoond(form), QStringList{S("Kobe|32505|-")});
    EXPECT_EQ(form->CDSControle()->FieldByName(S("J_BOOLEAN3"))->DisplayLabel(), S("Deze optie 1° maken"));
    EXPECT_TRUE(form->CDSControle()->FieldByName(S("AG_OMSCHRIJVING"))->Visible());
    form->CBKeuze()->setCurrentIndex(1);
    EXPECT_EQ(form->CDSControle()->FieldByName(S("J_BOOLEAN3"))->DisplayLabel(), S("Deze optie 2° maken"));
    // Hanne's two first options; the one excluded from the check is one too.
    QStringList hanne = Getoond(form);
    // Sorted, because the order of the two options is not part of what is tested.
    hanne.sort();
    EXPECT_EQ(hanne, (QStringList{S("Hanne|32503|-"), S("Hanne|32504|-")}));
    // Both rows carry the name Hanne, so the option's own id decides which one is ticked.
    ASSERT_TRUE(form->CDSControle()->Locate(S("DKV_ID"), 32504));
    form->CDSControle()->Edit();
    form->CDSControle()->FieldByName(S("J_BOOLEAN3"))->SetAsString(S("+"));
    form->CDSControle()->Post();
    FDialogs.ExpectQuestion(mrYes, S("1 record(s) aanpassen?"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Only the second-option bit changed.
    EXPECT_EQ(Value(S("SELECT DKV_FLAGS FROM DKOVERIFICATIE WHERE DKV_ID = 32504")).toInt(), 5);
    EXPECT_EQ(Value(S("SELECT DKV_FLAGS FROM DKOVERIFICATIE WHERE DKV_ID = 32503")).toInt(), 0);
    // Once one of the two has become the second option, the corrected row leaves the list and the
    // other remains.
    EXPECT_EQ(Getoond(form), QStringList{S("Hanne|32503|-")});

    // Step 3 after a new step.
    form->AClear()->trigger();
    EXPECT_FALSE(form->CDSControle()->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobID())).toInt(), 0);
    KiesStap(form, 3);
    EXPECT_EQ(form->CBKeuze()->count(), 8);
    form->APrepare()->trigger();
    // The last two columns are the present code and the proposed one: option 14002 has 02 and
    // should get 01, the two options of grouping 3 go from 02 to 03.
    EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_SHORTTEXT2 FROM JOBDATA "
                     "WHERE J_JOBID = %1 ORDER BY J_TYPERECORD, J_INTEGER2").arg(form->JobID())),
              (QStringList{S("0|14|14002|02|01"), S("3|18|32505|02|03"), S("3|13|32506|02|03")}));
    EXPECT_TRUE(form->CDSControle()->FieldByName(S("J_SHORTTEXT2"))->Visible());
    EXPECT_EQ(form->CDSControle()->FieldByName(S("J_BOOLEAN3"))->DisplayLabel(), S("Financierbaarheid aanpassen"));
    form->CBKeuze()->setCurrentIndex(3);
    // Ticks the rows of grouping 3 and not those of the whole job, so the question speaks of 2
    // records although the job has 3 rows.
    form->ASelAlles()->trigger();
    FDialogs.ExpectQuestion(mrYes, S("2 record(s) aanpassen?"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Option 14002 keeps 02 in spite of its proposal, as it belongs to grouping 0 and was not
    // ticked.
    EXPECT_EQ(Rows(S("SELECT DKV_ID, P_CODE FROM DKOVERIFICATIE JOIN PARMTAB ON P_ID = DKV_FINANCIERBAARHEID_FKP "
                     "WHERE DKV_ID IN (14002, 32505, 32506) ORDER BY DKV_ID")),
              (QStringList{S("14002|02"), S("32505|03"), S("32506|03")}));

    // Step 4 lists the options excluded from the check, without ticks.
    form->AClear()->trigger();
    KiesStap(form, 4);
    form->APrepare()->trigger();
    EXPECT_EQ(Getoond(form), QStringList{S("Hanne|32504|-")});
    EXPECT_FALSE(form->CDSControle()->FieldByName(S("J_BOOLEAN3"))->Visible());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    EXPECT_FALSE(form->ASelAlles()->isEnabled());
}

TEST_F(DkocontrolefinTest, ANewStepAfterUnexecutedTicksAsksFirst)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    KiesStap(form, 3);
    form->APrepare()->trigger();
    form->CBKeuze()->setCurrentIndex(3);
    // A tick that was posted but not executed is what makes the next clear ask its question.
    Vink(form, "Kobe");
    const QString vraag = S("Er zijn wijzigingen aangebracht in de aan te passen records.\r\nMoeten de wijzigingen eerst "
                            "uitgevoerd worden?\r\nAl de aangevinkte lijnen worden aangepast.");
    // No: the ticks are dropped with the job's rows.
    FDialogs.ExpectQuestion(mrNo, vraag);
    form->AClear()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // The option still has its old code, so answering no changes nothing outside the job's own
    // rows.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM DKOVERIFICATIE JOIN PARMTAB ON P_ID = DKV_FINANCIERBAARHEID_FKP "
                      "WHERE DKV_ID = 32505")).toString(), S("02"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobID())).toInt(), 0);
    EXPECT_FALSE(form->CDSControle()->Active());
    EXPECT_TRUE(form->RBStap(1)->isEnabled());

    // Yes: executed first, with its own question.
    const int job = form->JobID();
    form->APrepare()->trigger();
    // A new fetch on the same screen uses the job id again, also after its rows were cleared.
    EXPECT_EQ(form->JobID(), job);
    form->CBKeuze()->setCurrentIndex(3);
    Vink(form, "Kobe");
    // Two questions in this order: first whether to execute before clearing, then the usual one
    // with the number of records. Both have to be answered yes before the code is written.
    FDialogs.ExpectQuestion(mrYes, vraag);
    FDialogs.ExpectQuestion(mrYes, S("1 record(s) aanpassen?"));
    form->AClear()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT P_CODE FROM DKOVERIFICATIE JOIN PARMTAB ON P_ID = DKV_FINANCIERBAARHEID_FKP "
                      "WHERE DKV_ID = 32505")).toString(), S("03"));
    EXPECT_FALSE(form->CDSControle()->Active());
}

TEST_F(DkocontrolefinTest, TheServerRefusesDeletingEnrolmentsWithoutTheDeleteRight)
{
    // Read and edit but no delete: enough to prepare the check, not enough for step 1, whose
    // correction deletes enrolments.
    FServer.CreateUser(S("secretaris"), {{S("TDKOControleFinancForm"), urRead | urEdit}});
    auto secretaris = FServer.Login(S("secretaris"));
    const int job = Serverjobs::GetJobID(*secretaris);
    // An invalid QTime next to a valid date makes QDateTime take midnight, so this is the same
    // count date as the screen sends.
    Serverjobs::PrepareJob(*secretaris, 268, job,
                           Serverjobs::CreateJobData({1, cKunstacademie, QDateTime(QDate(2026, 10, 1), QTime())}));
    // Ticks all rows of the job straight in the table. No screen takes part, so the refusals below
    // have to come from the server.
    Exec(S("UPDATE JOBDATA SET J_BOOLEAN3 = '+' WHERE J_JOBID = %1").arg(job));
    // Runs the job as this user and gives the text of the error, or "(geen fout)" when it was
    // carried out, so that a refusal that doesn't come shows up in the comparison.
    const auto fout = [&](const QVariantList& data) {
        try {
            Serverjobs::ExecuteJob(*secretaris, 268, job, Serverjobs::CreateJobData(data));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return S("(geen fout)");
    };
    EXPECT_TRUE(fout({1, 0}).contains(S("Onvoldoende rechten")));
    // The refused job left the ticked enrolment in place.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 32501")).toInt(), 1);
    // Groupings without correction are refused to everybody.
    EXPECT_TRUE(fout({1, 1}).contains(S("kan niet uitgevoerd worden")));
    EXPECT_TRUE(fout({4, 0}).contains(S("kan niet uitgevoerd worden")));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 32502")).toInt(), 1);
    // Without a right on the screen nothing is prepared.
    FServer.CreateUser(S("bezoeker"));
    // This user was created without any right on the screen and is already stopped at the
    // preparation.
    auto bezoeker = FServer.Login(S("bezoeker"));
    EXPECT_THROW(Serverjobs::PrepareJob(*bezoeker, 268, Serverjobs::GetJobID(*bezoeker),
                                        Serverjobs::CreateJobData({1, cKunstacademie, QDateTime(QDate(2026, 10, 1), QTime())})),
                 std::exception);
}

TEST_F(DkocontrolefinTest, TheCodeWindowReopensWhereItWasAlsoAfterTheSettings)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->AVerklaring()->trigger();
    // A guarded pointer, since closing destroys the window; the check for null further down
    // depends on it.
    QPointer<TVerklaringFinancierbaarheidForm> venster = form->Verklaring();
    ASSERT_NE(venster.data(), nullptr);
    EXPECT_EQ(venster->windowTitle(), S("Verklaring codes financierbaarheid"));
    EXPECT_TRUE(venster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QStringList codes;
    // Reads from where the cursor stands, without First(), so it counts on the data set being on
    // its first row when the window has just opened.
    for (TDataSet& ds = *venster->CDSCodes(); !ds.Eof(); ds.Next())
        codes << ds.FieldByName(S("P_CODE"))->AsString();
    EXPECT_EQ(codes.mid(0, 3), (QStringList{S("01"), S("02"), S("03")}));
    EXPECT_EQ(venster->CDSCodes()->FieldByName(S("P_OMSCHRIJVING"))->DisplayLabel(), S("Omschrijving"));
    // Asked again while open: the same window.
    form->AVerklaring()->trigger();
    EXPECT_EQ(form->Verklaring(), venster.data());

    const QRect plaats(120, 140, 500, 300);
    venster->setGeometry(plaats);
    venster->close();
    // Pending events are handled first, so the checks don't depend on the window being destroyed
    // within close() itself.
    QCoreApplication::processEvents();
    EXPECT_TRUE(venster.isNull());
    // The order is top, left, height, width, whereas QRect takes left, top, width, height:
    // QRect(120, 140, 500, 300) becomes 140, 120, 300, 500.
    EXPECT_EQ(form->VerklaringSettings(), (QList<int>{140, 120, 300, 500}));
    form->AVerklaring()->trigger();
    ASSERT_NE(form->Verklaring(), nullptr);
    EXPECT_EQ(form->Verklaring()->geometry().size(), plaats.size());
    EXPECT_EQ(form->Verklaring()->geometry().topLeft(), plaats.topLeft());

    // Saved and read back by a new screen: the open window's place first.
    form->Verklaring()->setGeometry(QRect(60, 70, 450, 280));
    // The window is open now and was moved after the last close, so the place saved has to be the
    // present one and not the 140, 120 remembered earlier.
    form->SaveFormSettings();
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        const QString section = S("TDKOControleFinancForm.Verklaring");
        // The default is 0, so a key that was not written fails the comparison.
        EXPECT_EQ(ini.ReadInteger(section, S("Left"), 0), 60);
        EXPECT_EQ(ini.ReadInteger(section, S("Width"), 0), 450);
    }
    // A second screen without any memory of the window: what it knows after RestoreFormSettings
    // can come from the saved settings alone. The values return in the same order, top first.
    auto* tweede = dynamic_cast<TDKOControleFinancForm*>(Mgrdock::NewQumoForm(nullptr, TDKOControleFinancForm::StaticClassName()));
    ASSERT_NE(tweede, nullptr);
    tweede->RestoreFormSettings();
    EXPECT_EQ(tweede->VerklaringSettings(), (QList<int>{70, 60, 280, 450}));
}

TEST_F(DkocontrolefinTest, ThePrintListsTheEnrolmentsWithoutCourseWithItsParameters)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->APrepare()->trigger();
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("zondercursus.pdf"));
    // The report is exported right after preparing step 1, while the screen stands on grouping 0,
    // and so it prints Nore's enrolment.
    form->ReportExport(S("Leerlingen met inschrijving zonder cursus"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Leerlingen met inschrijving zonder cursus", "Aerts", "Nore", "2600015",
                                 "Inschrijving zonder opties en zonder betalingen", "school 7702"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    for (const QString& param : {S("IS_ID=%1").arg(cKunstacademie), S("SC_ID=%1").arg(cKunstacademie)})
        EXPECT_TRUE(params.contains(param)) << param.toStdString();
}

// The demo school as it is: its counts of 1 October and 1 February.
class DkocontrolefindemoTest : public TModuleTest
{
protected:
    DkocontrolefindemoTest() : TModuleTest("DkocontrolefindemoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkocontrolefinjobs::RegisterDkocontrolefinJobs(FServer.Server());
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }
};

TEST_F(DkocontrolefindemoTest, TheDemoSchoolsCountsFindTheEnrolmentWithoutOptionsTwoFirstOptionsAndAWrongCode)
{
    auto* form = OpenFromMenu<TDKOControleFinancForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    // Pupil, enrolment, option and, in step 3, the proposed code.
    const auto gevonden = [form](int groepering) {
        // Choosing the grouping decides which rows the data set shows, so it has to come before
        // the walk.
        form->CBKeuze()->setCurrentIndex(groepering);
        QStringList rows;
        TDataSet& ds = *form->CDSControle();
        // The last part is filled for step 3 alone: "Warre|14002|14002|01" there, "Ella|14011||"
        // in step 1, where the option is empty too.
        for (ds.First(); !ds.Eof(); ds.Next())
            rows << S("%1|%2|%3|%4").arg(ds.FieldByName(S("LL_VOORNAAM"))->AsString(), ds.FieldByName(S("IU_ID"))->AsString(),
                                         ds.FieldByName(S("DKV_ID"))->AsString(),
                                         form->Stap() == 3 ? ds.FieldByName(S("J_SHORTTEXT2"))->AsString() : QString());
        rows.sort();
        return rows;
    };
    const struct
    {
        const char* Jaar;
        bool Februari;
        int Stap;
        int Groepering;
        QStringList Rijen;
    } cases[] = {
        // Ella's enrolment of 2025 kept no options and no payments.
        {"2025", false, 1, 0, {S("Ella|14011||")}},
        // Warre's dance of this year is coded "02" though not fully paid on
        // the count date.
        {"2026", false, 3, 0, {S("Warre|14002|14002|01")}},
        // Mathis, enrolled after the count of October, has two first
        // options in February; in October he was not enrolled yet.
        {"2026", true, 2, 1, {S("Mathis|28701|28701|"), S("Mathis|28701|28702|")}},
        {"2026", false, 2, 1, {}},
    };
    for (const auto& c : cases) {
        // The school year is looked up by its code, because the screen's field takes the SJ_ID.
        form->LESchooljaar()->SetLookupID(
            Value(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '%1'").arg(S(c.Jaar))).toInt());
        (c.Februari ? form->RBFebruari() : form->RBOktober())->setChecked(true);
        // Checks the date before fetching: the year 2026 with February has to give 1 February
        // 2027, otherwise the rows found would belong to another count.
        ASSERT_EQ(form->Datum(), c.Februari ? QDate(S(c.Jaar).toInt() + 1, 2, 1) : QDate(S(c.Jaar).toInt(), 10, 1));
        form->RBStap(c.Stap)->setChecked(true);
        form->APrepare()->trigger();
        if (c.Rijen.isEmpty()) {
            EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen leerlingen gevonden in deze stap. Kies een andere stap."));
            EXPECT_FALSE(form->CDSControle()->Active());
            // Nothing was opened, so there is nothing to clear, and year and step can still be
            // chosen for a next case.
            continue;
        }
        ASSERT_TRUE(form->CDSControle()->Active()) << c.Stap << ": " << FDialogs.Texts().join(u'|').toStdString();
        const QStringList rijen = gevonden(c.Groepering);
        EXPECT_EQ(rijen, c.Rijen) << c.Stap << ": " << rijen.join(u',').toStdString();
        // Ends the review. While it is open the steps are disabled, so the next case depends on
        // this clear.
        form->AClear()->trigger();
    }
}

TEST_F(DkocontrolefindemoTest, InFebruaryTheDemoPupilsDanceBecomesHisSecondOption)
{
    auto* form = OpenFromMenu<TDKOControleFinancForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    form->RBFebruari()->setChecked(true);
    ASSERT_EQ(form->Datum(), QDate(2027, 2, 1));
    form->RBStap(2)->setChecked(true);
    form->APrepare()->trigger();
    ASSERT_TRUE(form->CDSControle()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    form->CBKeuze()->setCurrentIndex(1);
    TQumoClientDataSet& ds = *form->CDSControle();
    EXPECT_EQ(ds.FieldByName(S("J_BOOLEAN3"))->DisplayLabel(), S("Deze optie 2° maken"));
    // Both options belong to enrolment 28701, so the row is found by the option's id.
    ASSERT_TRUE(ds.Locate(S("DKV_ID"), 28702));
    EXPECT_EQ(ds.FieldByName(S("J_LONGTEXT1"))->AsString(), S("Optie 316302 is een van 2 eerste opties"));
    ds.Edit();
    ds.FieldByName(S("J_BOOLEAN3"))->SetAsString(S("+"));
    ds.Post();
    FDialogs.ExpectQuestion(mrYes, S("1 record(s) aanpassen?"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Option 28702 goes from first to second option by bit 1, and its DKV_VERANDERDDOOR is filled
    // in. The other option shows 0 twice: it was neither changed nor marked as changed.
    EXPECT_EQ(Rows(S("SELECT DKV_ID, DKV_FLAGS, DKV_VERANDERDDOOR IS NOT NULL FROM DKOVERIFICATIE "
                     "WHERE DKV_INUIT_FK = 28701 ORDER BY DKV_ID")),
              (QStringList{S("28701|0|0"), S("28702|1|1")}));
    // The step finds him no more.
    form->AClear()->trigger();
    // The same step and date once more. One first option is left in the enrolment, which is as it
    // should be, so the step has no rows in any grouping and gives the message.
    form->APrepare()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen leerlingen gevonden in deze stap. Kies een andere stap."));
}

} // namespace
