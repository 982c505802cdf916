// The class job executors, driven through small screens derived here as
// the adult-education screens derive them, on the demo school's centre
// (ZCV, school 7701) opened from its institution list, with two classes of
// a learning track per school year. A job handler put on the server
// records every class's job.

#include "Schermtest.h"
#include "rtl/Literal.h"

#include "Frmbrowseospinstelling.h"
#include "Frmklasjobexecutor.h"
#include "Frmvwoklasjobexecutor.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QAbstractButton>

namespace {

// Runs the class job executor screens through preparing, ticking, executing and clearing, and
// checks which jobs reach the server. TTestExecutor fills in the hooks of both the part-time and
// the adult-education base, and Open hangs such a screen on the institution list. A ticked row
// travels from CDSKlassen through MakeJobData to the handler that SetUp registers, which appends
// it to Calls and fails for the class in FailFor. Calls keeps growing over successive runs, so a
// test that executes twice clears it in between.
constexpr int cDeeltijdsJob = 7701;
constexpr int cAanwezighedenJob = 315;

// What a derived screen supplies: the class's id and the period.
template <class Base>
class TTestExecutor : public Base
{
public:
    using Base::Base;
    // Public and read anew by GetJobtype, so a test can switch to another job on a screen that is
    // already prepared.
    int JobType = 0;
    bool Allow = true;
    // Counts the calls to DoClear, so a test can see that clearing reached the derived screen
    // exactly once.
    int Cleared = 0;
    // The two screens' class lists name their key differently, KL_ID and VWK_ID; each constructor
    // sets its own.
    QString IDField;

protected:
    // Takes the id from the row the dataset stands on, so the executor must be on the class it is
    // running. The order of id, start and end is the one in which the handler unpacks them. Base
    // is a template parameter, so its members need "this->" to be found.
    void MakeJobData(QVariant& jobData) override
    {
        jobData = this->CreateJobData(
            {this->CDSKlassen->FieldByName(IDField)->AsInteger(), this->DatumVan(), this->DatumTot()});
    }
    int GetJobtype() override { return JobType; }
    bool AllowExecute() override { return Allow; }
    void DoClear() override { ++Cleared; }
};

class TTestKlasJobForm : public TTestExecutor<TKlasJobExecutorForm>
{
    QUMO_FORM_CLASS(TTestKlasJobForm)
public:
    explicit TTestKlasJobForm(QWidget* parent = nullptr) : TTestExecutor(parent)
    {
        // Set in the body because these members belong to the template base, which an initializer
        // list here cannot reach.
        JobType = cDeeltijdsJob;
        IDField = S("KL_ID");
    }
};

class TTestVWOKlasJobForm : public TTestExecutor<TVWOKlasJobExecutorForm>
{
    QUMO_FORM_CLASS(TTestVWOKlasJobForm)
public:
    explicit TTestVWOKlasJobForm(QWidget* parent = nullptr) : TTestExecutor(parent)
    {
        JobType = cAanwezighedenJob;
        IDField = S("VWK_ID");
    }
};

// One job call as the server received it.
struct TCall
{
    // The handler fills this struct by position, so the order of the fields has to stay that of
    // its braces.
    int JobType = 0;
    int JobID = 0;
    int Klas = 0;
    QDate Van;
    QDate Tot;
};

class KlasJobTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        // Two classes fall in different semesters of 2025-2026 and the third in the year after, so
        // both the school year and a shorter period have something to leave out.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TRAJECTCODE, "
               "KL_LESVAN, KL_LESTOT) VALUES "
               "(7701, 7701, 1, 'BOEK1', 'Boekhouden deel 1', 'BOEKH-25', '2025-09-15', '2026-01-26'), "
               "(7702, 7701, 1, 'BOEK2', 'Boekhouden deel 2', 'BOEKH-25', '2026-02-02', '2026-06-15'), "
               "(7703, 7701, 2, 'BOEK1', 'Boekhouden deel 1', 'BOEKH-26', '2026-09-14', '2027-01-25')"));
        FormManager().RegisterForm(FormClass<TTestKlasJobForm>(), S("tests"), QString());
        FormManager().RegisterForm(FormClass<TTestVWOKlasJobForm>(), S("tests"), QString());
        // Both job types get the same recorder. It captures the job type by value, since the loop
        // variable is gone by the time a job runs, and reads FailFor through the fixture, so a
        // test can set it later.
        for (int jobType : {cDeeltijdsJob, cAanwezighedenJob}) {
            TServerJobHandler handler;
            handler.RightsKey = S("*");
            handler.Execute = [this, jobType](TEmbeddedSession&, int jobID, const QVariant& data) {
                const QVariantList values = data.toList();
                // Recorded before the failure check, so a class that fails still counts in Calls.
                // A value missing from the list would come through as 0 or a null date.
                Calls.append({jobType, jobID, values.value(0).toInt(), values.value(1).toDate(), values.value(2).toDate()});
                if (values.value(0).toInt() == FailFor)
                    Qumoutils::RaiseServerError(QStringLiteral("Klas %d kon niet verwerkt worden"), {FailFor});
                return TJobResult{};
            };
            Server->Server().RegisterJobHandler(jobType, handler);
        }
    }

    // The screen opened from the list of adult-education institutions,
    // which stands on the centre.
    template <class T>
    T* Open(const char* className)
    {
        // The list has to exist first: its data source is the master that gives the executor its
        // institution.
        auto* browse = dynamic_cast<TBrowseOSPInstellingForm*>(
            FormManager().CreateForm(nullptr, S("TBrowseOSPInstellingForm")));
        EXPECT_NE(browse, nullptr);
        Keep(browse);
        // The ids 7701 expected in the tests rest on the list standing on this centre.
        EXPECT_EQ(browse->CDSBrowse()->FieldByName(S("IS_CODE"))->AsString(), S("ZCV"));
        auto* form = dynamic_cast<T*>(FormManager().CreateForm(nullptr, S(className), browse->DSBrowse()));
        EXPECT_NE(form, nullptr);
        Keep(form);
        return form;
    }

    // Uses the enum value as the index in the combo box, so the order of the choices on screen
    // must equal that of TPeriodeKeuze.
    static void ChoosePeriod(QWidget* form, Frmklasjobexecutor::TPeriodeKeuze keuze)
    {
        form->findChild<QComboBox*>(S("CBPeriode"))->setCurrentIndex(keuze);
    }

    // Walks the whole dataset and leaves it at its end; the row that was current before is not
    // restored.
    static QStringList Codes(TDataSet& dataSet, const char* field)
    {
        QStringList codes;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            codes << dataSet.FieldByName(S(field))->AsString();
        return codes;
    }

    QList<TCall> Calls;
    // No class has id -1, so nothing fails until a test names one.
    int FailFor = -1;
};

// Needs no fixture: the dates follow from the choice and the work date alone.
TEST(KlasJobPeriode, FixedChoicesFollowTheWorkDate)
{
    using namespace Frmklasjobexecutor;
    struct TCase
    {
        QDate Werkdatum;
        TPeriodeKeuze Keuze;
        QDate Van;
        QDate Tot;
    };
    // A semester belongs to the school year of the work date, even when it is over: 2025-03-15
    // with semester 1 still gives 2024-09-01 to 2025-01-31. The school year's period ends on 30
    // June.
    const TCase cases[] = {
        {QDate(2024, 10, 15), pkSemester1, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {QDate(2024, 10, 15), pkSemester2, QDate(2025, 2, 1), QDate(2025, 6, 30)},
        {QDate(2024, 10, 15), pkHuidigSchooljaar, QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {QDate(2024, 10, 15), pkHuidigeWerkdatum, QDate(2024, 10, 15), QDate(2024, 10, 15)},
        {QDate(2025, 3, 15), pkSemester1, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {QDate(2025, 3, 15), pkSemester2, QDate(2025, 2, 1), QDate(2025, 6, 30)},
        {QDate(2025, 3, 15), pkHuidigSchooljaar, QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {QDate(2025, 3, 15), pkHuidigeWerkdatum, QDate(2025, 3, 15), QDate(2025, 3, 15)},
        // August still belongs to the school year that began the September before.
        {QDate(2025, 8, 20), pkSemester1, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {QDate(2025, 9, 1), pkSemester1, QDate(2025, 9, 1), QDate(2026, 1, 31)},
    };
    for (const TCase& c : cases) {
        // Both start as null dates, so a choice that left them alone would fail the comparison.
        QDate van;
        QDate tot;
        GetPeriodeDatums(c.Keuze, c.Werkdatum, van, tot);
        EXPECT_EQ(van, c.Van) << c.Werkdatum.toString(Qt::ISODate).toStdString() << " " << c.Keuze;
        EXPECT_EQ(tot, c.Tot) << c.Werkdatum.toString(Qt::ISODate).toStdString() << " " << c.Keuze;
    }
    QDate van(2020, 1, 1);
    QDate tot(2020, 2, 1);
    // The free choice must not touch its output arguments, hence dates that have nothing to do
    // with the work date.
    GetPeriodeDatums(pkPeriode, QDate(2025, 3, 15), van, tot);
    EXPECT_EQ(van, QDate(2020, 1, 1)) << "the free period keeps its dates";
    EXPECT_EQ(tot, QDate(2020, 2, 1));
    EXPECT_EQ(PeriodeKeuzes(),
              (QStringList{"Periode", "Semester 1", "Semester 2", "Huidig schooljaar", "Huidige werkdatum"}));
}

TEST_F(KlasJobTest, EveryPeriodChoicePreparesTheListOverItsDates)
{
    using namespace Frmklasjobexecutor;
    // One date in each semester of the same school year, with a new screen for each so that it
    // starts from that work date.
    for (const QDate werkdatum : {QDate(2024, 10, 15), QDate(2025, 3, 15)}) {
        Adminprefs::WerkDatum() = QDateTime(werkdatum, QTime());
        auto* form = Open<TTestKlasJobForm>("TTestKlasJobForm");
        auto* van = form->findChild<TQumoDBDateEdit*>(S("DEVan"));
        auto* tot = form->findChild<TQumoDBDateEdit*>(S("DETot"));
        for (TPeriodeKeuze keuze : {pkSemester1, pkSemester2, pkHuidigSchooljaar, pkHuidigeWerkdatum}) {
            ChoosePeriod(form, keuze);
            EXPECT_TRUE(van->isReadOnly()) << keuze;
            EXPECT_TRUE(tot->isReadOnly()) << keuze;
            QDate verwachtVan;
            QDate verwachtTot;
            // The expected dates come from the function tested above; what is checked here is that
            // they reach the parameters of the class list.
            GetPeriodeDatums(keuze, werkdatum, verwachtVan, verwachtTot);
            Action(form, "AVoorbereiden")->trigger();
            ASSERT_TRUE(form->Voorbereid()) << keuze;
            EXPECT_EQ(form->CDSKlassen->ParamByName(S("BeginDatum"))->Value().toDate(), verwachtVan);
            EXPECT_EQ(form->CDSKlassen->ParamByName(S("EindDatum"))->Value().toDate(), verwachtTot);
            EXPECT_EQ(form->CDSKlassen->ParamByName(S("SC_ID"))->Value().toInt(), 7701);
            // Preparing locks the selection, so it is cleared before the next period is chosen.
            Action(form, "ALeegmaken")->trigger();
        }
        // The free period: the fields open up and keep what they hold.
        ChoosePeriod(form, pkPeriode);
        EXPECT_FALSE(van->isReadOnly());
        // The last fixed choice in the loop was the work date itself, and that is what the start
        // field still holds.
        EXPECT_EQ(van->Date(), werkdatum);
    }
}

TEST_F(KlasJobTest, PrepareTicksEveryClassAndRunsOneJobPerTickedClassInRowOrder)
{
    auto* form = Open<TTestKlasJobForm>("TTestKlasJobForm");
    EXPECT_EQ(form->ISID(), 7701);
    EXPECT_EQ(form->SCID(), 7701);
    EXPECT_EQ(form->findChild<QLabel*>(S("LNaam"))->text(), S("034567 CVO Zonnedal"));
    // One button serves both steps: its text and its action change once the list is prepared,
    // which is why the test clicks it twice.
    auto* knop = form->findChild<QAbstractButton*>(S("BActie"));
    EXPECT_EQ(knop->text(), S("Voorbereiden"));
    EXPECT_FALSE(Action(form, "AUitvoeren")->isEnabled());

    // The school year 2025-2026 of the work date: both semesters' classes.
    knop->click();
    ASSERT_TRUE(form->Voorbereid());
    EXPECT_EQ(knop->text(), S("Uitvoeren"));
    EXPECT_FALSE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
    // With the centre's older-module class R1-ZA of that year.
    EXPECT_EQ(Codes(*form->CDSKlassen, "KL_CODE"), (QStringList{"BOEK1", "BOEK2", "R1-ZA"}));
    EXPECT_EQ(Codes(*form->CDSKlassen, "KL_TRAJECTCODE"), (QStringList{"BOEKH-25", "BOEKH-25", "NT2-R1"}));
    // Ticks are set by preparing; the test has ticked nothing itself.
    EXPECT_EQ(form->CDSKlassen->GetCheckedCount(), 3);
    EXPECT_EQ(form->CDSKlassen->FieldByName(S("KL_LESVAN"))->DisplayLabel(), S("Les vanaf"));
    auto* grid = form->findChild<TQumoDBgrid*>(S("DBGKlassen"));
    EXPECT_EQ(grid->VisibleColumns(), (QStringList{"KL_CODE", "KL_OMSCHRIJVING", "KL_TRAJECTCODE", "KL_LESVAN", "KL_LESTOT"}));

    knop->click();
    ASSERT_EQ(Calls.size(), 3);
    EXPECT_EQ(Calls.at(0).Klas, 7701);
    EXPECT_EQ(Calls.at(1).Klas, 7702);
    // The id of R1-ZA, third in the list. The calls must follow the rows as shown.
    EXPECT_EQ(Calls.at(2).Klas, 95702);
    for (const TCall& call : std::as_const(Calls)) {
        EXPECT_EQ(call.JobType, cDeeltijdsJob);
        EXPECT_EQ(call.JobID, 0);
        // No period was chosen, so the screen starts with the current school year.
        EXPECT_EQ(call.Van, QDate(2025, 9, 1));
        EXPECT_EQ(call.Tot, QDate(2026, 6, 30));
    }
    EXPECT_EQ(Dialogs.Count(), 0) << "the part-time variant reports no outcome";
    EXPECT_FALSE(form->findChild<QWidget*>(S("PStatus"))->isVisible());
    // The bar stands at the number of classes run, and keeps that value after the status panel is
    // hidden.
    EXPECT_EQ(form->findChild<QProgressBar*>(S("PBVoortgang"))->value(), 3);

    // Unticked classes are left out; executing again is allowed.
    Calls.clear();
    // Unticks BOEK1 through the grid's model, as a click in its first column would. That leaves
    // 7702 and 95702 to run.
    grid->Model().setData(grid->Model().index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    knop->click();
    ASSERT_EQ(Calls.size(), 2);
    EXPECT_EQ(Calls.at(0).Klas, 7702);
    EXPECT_TRUE(form->Voorbereid());
}

TEST_F(KlasJobTest, AdultEducationReportsTheOutcome)
{
    auto* form = Open<TTestVWOKlasJobForm>("TTestVWOKlasJobForm");
    Action(form, "AVoorbereiden")->trigger();
    ASSERT_TRUE(form->Voorbereid());
    EXPECT_EQ(form->CDSKlassen->ParamByName(S("IS_ID"))->Value().toInt(), 7701);
    EXPECT_EQ(Codes(*form->CDSKlassen, "VWK_CODE"), (QStringList{"NT2-A1-MA", "SPA-1-DI"}));
    EXPECT_EQ(form->CDSKlassen->FieldByName(S("VWK_CODE"))->DisplayLabel(), S("Code klas"));
    EXPECT_EQ(form->CDSKlassen->GetCheckedCount(), 2);

    Action(form, "AUitvoeren")->trigger();
    ASSERT_EQ(Calls.size(), 2);
    // These are VWK_ID values from the adult-education list, not the KLAS rows with the same
    // numbers that SetUp adds.
    EXPECT_EQ(Calls.at(0).Klas, 7701);
    EXPECT_EQ(Calls.at(1).Klas, 7702);
    EXPECT_EQ(Calls.at(0).JobType, cAanwezighedenJob);
    EXPECT_EQ(Calls.at(0).JobID, 0);
    // One message for the whole run, not one for each class.
    EXPECT_EQ(Dialogs.Texts(), (QStringList{"Taak met succes uitgevoerd"}));

    // A failing class stops the run: the classes after it do not run.
    Calls.clear();
    Dialogs.Clear();
    FailFor = 7701;
    Action(form, "AUitvoeren")->trigger();
    // Class 7701 comes first and fails, so 7702 is not called. The one entry is the failing call
    // itself.
    ASSERT_EQ(Calls.size(), 1);
    EXPECT_EQ(Dialogs.Texts(), (QStringList{"Er heeft zich een fout voorgedaan tijdens het uitvoeren"}));
    EXPECT_FALSE(form->findChild<QWidget*>(S("PStatus"))->isVisible());
    // After a failure the list stays prepared, so the user can execute again without building it
    // anew.
    EXPECT_TRUE(form->Voorbereid());
}

TEST_F(KlasJobTest, PartTimeErrorsReachTheUser)
{
    auto* form = Open<TTestKlasJobForm>("TTestKlasJobForm");
    Action(form, "AVoorbereiden")->trigger();
    FailFor = 7701;
    Action(form, "AUitvoeren")->trigger();
    ASSERT_EQ(Calls.size(), 1);
    ASSERT_EQ(Dialogs.Count(), 1);
    // The handler's own text comes through, with the class number filled in, where the
    // adult-education screen shows a general message.
    EXPECT_EQ(Dialogs.Last().Text, S("Klas 7701 kon niet verwerkt worden"));
    EXPECT_FALSE(form->findChild<QWidget*>(S("PStatus"))->isVisible());

    // A job the server does not know is refused with its error.
    Dialogs.Clear();
    // SetUp registers no handler for this number, so the server itself refuses the job.
    form->JobType = 7702;
    Action(form, "AUitvoeren")->trigger();
    EXPECT_EQ(Dialogs.Last().Text, S("Onbekende serverjob 7702"));
}

TEST_F(KlasJobTest, ExecuteNeedsATickedClassAndTheScreensConsent)
{
    auto* form = Open<TTestVWOKlasJobForm>("TTestVWOKlasJobForm");
    Action(form, "AVoorbereiden")->trigger();
    QAction* uitvoeren = Action(form, "AUitvoeren");
    auto* knop = form->findChild<QAbstractButton*>(S("BActie"));
    EXPECT_TRUE(uitvoeren->isEnabled());

    Action(form, "ANietsSelecteren")->trigger();
    EXPECT_EQ(form->CDSKlassen->GetCheckedCount(), 0);
    // Changing the ticks must update the action at once; no UpdateActions call comes before this
    // check.
    EXPECT_FALSE(uitvoeren->isEnabled());
    EXPECT_FALSE(knop->isEnabled());
    // Qt ignores a trigger on a disabled action, so no job may arrive.
    uitvoeren->trigger();
    EXPECT_TRUE(Calls.isEmpty());

    Action(form, "AAllesSelecteren")->trigger();
    EXPECT_EQ(form->CDSKlassen->GetCheckedCount(), 2);
    EXPECT_TRUE(uitvoeren->isEnabled());
    form->Allow = false;
    // Allow is a plain member whose change signals nothing, so the screen has to be told to ask
    // AllowExecute again. Two classes are still ticked here, so the refusal comes from that hook.
    form->UpdateActions();
    EXPECT_FALSE(uitvoeren->isEnabled());
    EXPECT_FALSE(knop->isEnabled());
}

TEST_F(KlasJobTest, ClearingReturnsToSelecting)
{
    auto* form = Open<TTestKlasJobForm>("TTestKlasJobForm");
    QAction* voorbereiden = Action(form, "AVoorbereiden");
    QAction* leegmaken = Action(form, "ALeegmaken");
    EXPECT_FALSE(leegmaken->isEnabled());

    // A start after the end keeps "Voorbereiden" disabled.
    ChoosePeriod(form, Frmklasjobexecutor::pkPeriode);
    form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2026, 1, 20));
    form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2026, 1, 19));
    EXPECT_FALSE(voorbereiden->isEnabled());
    // Start and end on the same day form a valid period of one day.
    form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2026, 1, 19));
    EXPECT_TRUE(voorbereiden->isEnabled());
    voorbereiden->trigger();
    // On 19 January BOEK1 is still running, until the 26th, while BOEK2 starts on 2 February and
    // drops out.
    EXPECT_EQ(Codes(*form->CDSKlassen, "KL_CODE"), (QStringList{"BOEK1", "R1-ZA"}));
    EXPECT_TRUE(leegmaken->isEnabled());

    leegmaken->trigger();
    EXPECT_EQ(form->Cleared, 1);
    EXPECT_FALSE(form->Voorbereid());
    // Clearing closes the class list instead of leaving an open list without rows.
    EXPECT_FALSE(form->CDSKlassen->Active());
    EXPECT_TRUE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
    EXPECT_EQ(form->findChild<QAbstractButton*>(S("BActie"))->text(), S("Voorbereiden"));
    EXPECT_FALSE(leegmaken->isEnabled());

    // Without an institution nothing can be prepared.
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(-1);
    // An id of -1 stands for no institution, and the valid dates chosen earlier are not enough to
    // prepare.
    EXPECT_EQ(form->ISID(), -1);
    EXPECT_FALSE(voorbereiden->isEnabled());
}

TEST_F(KlasJobTest, WithoutAMasterTheLookUpListsTheCentres)
{
    // Created without a data source, so no institution is filled in and the user has to pick one.
    auto* form = Keep(dynamic_cast<TTestVWOKlasJobForm*>(FormManager().CreateForm(nullptr, S("TTestVWOKlasJobForm"))));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ISID(), -1);
    auto* instelling = form->findChild<TQumoLookupEdit*>(S("LEInstelling"));
    // Typed in lower case, the code still finds ZCV, and both the institution and its school
    // follow from that one choice.
    ASSERT_TRUE(instelling->LookupText(S("zcv")));
    EXPECT_EQ(form->ISID(), 7701);
    EXPECT_EQ(form->SCID(), 7701);
    EXPECT_TRUE(Action(form, "AVoorbereiden")->isEnabled());
}

} // namespace
