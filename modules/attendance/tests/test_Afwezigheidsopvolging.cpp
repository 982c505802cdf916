// The follow-up of problematic absences and one pupil's consultation,
// opened as the pupil counsellor opens them: from the institution lists of
// the module, on the demo school (Sint-Michiels: Ella Vermeulen six half
// days of B, Nore Aerts two, Rune De Backer T twice and U once, Elise Wouters
// Y twice, all collected in October 2026). An ended enrolment and a class
// change are the tests' own rows: other programs count the demo's
// enrolments and careers.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Calendargrid.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qumocal.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Serverjobs.h"
#include "db/Qumoclientdataset.h"
#include "Embeddedserver.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The demo key of the school serves both as IS_ID in the institution lists and as IU_SCHOOL_FK in
// the enrolments. The SQL texts below write the same 2 as a literal, so a change here has to be
// made there too.
constexpr int cSintMichiels = 2;
// Positions of pages in the PCAfwezig tab control. Page 0, chosen with a plain 0 below, precedes
// both. The tests select pages by position, so another page order would send them to the wrong
// one.
constexpr int cTabDetails = 1;
constexpr int cTabJaar = 3;

// Fixture that opens the screens through their lists, on an embedded server with the demo data.
// The helpers return a form positioned on one institution or pupil. Message texts gather in
// FDialogs until Shown() takes them, which is how a test proves that a step ran without a message.
class AfwezigheidsopvolgingTest : public TModuleTest
{
protected:
    AfwezigheidsopvolgingTest() : TModuleTest("AfwezigheidsopvolgingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The real school jobs are registered before a test body runs. A test that wants to record
        // the calls of job 19 or 129 registers its own handler afterwards, and before it triggers
        // the action that runs the job.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
    }

    // The list of an institution list's link, on the institution.
    TQumoDBForm* VanInstelling(const char* lijst, const char* link, int isID = cSintMichiels)
    {
        // The helper returns a pointer, and the ASSERT macros of googletest only work in functions
        // returning void. So it uses EXPECT and an explicit return, and callers assert on the
        // pointer themselves before using it.
        auto* instellingen = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S(lijst)));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The link opens on the list's current row, so the cursor has to stand on the wanted
        // institution first. A failed Locate is only reported, and the link would then open for
        // whatever row happens to be current.
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), isID, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S(link)));
        EXPECT_NE(form, nullptr);
        return form;
    }

    TQumoDBForm* BCodes(int isID = cSintMichiels)
    {
        return VanInstelling("TAfwProbleemBrowseInstForm", "Leerlingen met B-codes", isID);
    }

    // The pupil's consultation from the consultation's pupil list.
    TQumoDBForm* Consultatie(int llID)
    {
        // Two steps: the institution list opens its pupil list through the link, then the pupil
        // list opens the consultation as its default link. The extra cast is needed because
        // VanInstelling returns the general form type, which is not used here for CDSBrowse.
        auto* leerlingen = dynamic_cast<TBrowseBasisForm*>(VanInstelling("TAfwConsultBrowseInstellingenForm", "Leerlingen"));
        EXPECT_NE(leerlingen, nullptr);
        if (!leerlingen)
            return nullptr;
        EXPECT_EQ(leerlingen->ClassName(), S("TAfwConsultBrowseLeerlingenForm"));
        EXPECT_TRUE(leerlingen->CDSBrowse()->Locate(S("LL_ID"), llID, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(leerlingen->OpenDefaultFormLink());
        EXPECT_NE(form, nullptr);
        // The class is compared only when there is a form; a null has already been reported by the
        // EXPECT above and is handed on to the caller.
        if (form) {
            EXPECT_EQ(form->ClassName(), S("TConsultLeerlingAfwezigForm"));
        }
        return form;
    }

    // The rows shown: "name|count|end of enrolment".
    static QStringList Lijst(TQumoDBForm* form)
    {
        QStringList rows;
        // A closed dataset gives an empty list, just like an open one without rows. Tests that
        // must tell the two apart look at Active() as well. The loop sees the filtered rows only
        // and moves the cursor, so a test that needs one particular row locates it afterwards.
        TDataSet* dataSet = form->MainDataSet();
        if (!dataSet->Active())
            return rows;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            rows << S("%1|%2|%3")
                        .arg(dataSet->FieldByName(S("LL_NAAM"))->AsString())
                        .arg(dataSet->FieldByName(S("AANTALHALVEDAGEN"))->AsInteger())
                        .arg(dataSet->FieldByName(S("UITSCHRIJFDATUM"))->AsDate().toString(Qt::ISODate));
        return rows;
    }

    // Sets the criteria as a user would and fetches. The code is the index in the combo box: 0 for
    // B, 1 for T and U, 2 for Y. With alle set, the other three arguments are not used.
    static void Ophalen(QWidget* form, int code, int halveDagen, bool uitgeschreven, bool alle = false)
    {
        // This box goes first because ticking it disables the code, the minimum and the box for
        // ended enrolments. Unticking it first makes them available again before they are filled
        // in.
        form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->setChecked(alle);
        if (!alle) {
            form->findChild<QComboBox*>(S("CBCode"))->setCurrentIndex(code);
            form->findChild<QSpinBox*>(S("SEHalveDagen"))->setValue(halveDagen);
            form->findChild<QCheckBox*>(S("CBUitgeschreven"))->setChecked(uitgeschreven);
        }
        Trigger(form, "AOphalen");
    }

    // Hanne Verstraete came back to Sint-Michiels for the autumn only and
    // stayed away three half days without reason.
    void UitgeschrevenLeerling()
    {
        // The enrolment comes first, since the career row and the half days refer to its key 900.
        // It ends on 30 November, before the work date of 17 December, so it counts as ended.
        // Mornings and afternoons are separate rows: 20 October V and N plus 21 October V make
        // three half days.
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
               "VALUES (900, 17, 2, '2026-09-01', '2026-11-30')"));
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
               "VALUES (900, 900, '2026-09-01', '2026-11-30', '+', 7)"));
        Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, "
               "LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES "
               "(9001, 17, 900, '2026-10-20', 'V', 'B', 'B', 'B', 0), (9002, 17, 900, '2026-10-20', 'N', 'B', 'B', 'B', 0), "
               "(9003, 17, 900, '2026-10-21', 'V', 'B', 'B', 'B', 0)"));
    }

    // Counts the rows of a job type over all job IDs, so rows left behind by an earlier fetch
    // under another ID would show up too.
    int JobRijen(int jobType) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(jobType)).toInt(); }

    QStringList Shown()
    {
        // Reading also empties the store, so each call gives only the messages since the previous
        // one, and an expected message does not turn up again in a later check.
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

// --- the pupils with B, T/U or Y codes

TEST_F(AfwezigheidsopvolgingTest, FetchingListsTheHalfDaysOfTheCodeAndTheFilterKeepsRunningEnrolments)
{
    UitgeschrevenLeerling();
    TQumoDBForm* form = BCodes();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->GetLookupID(), cSintMichiels);
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->isChecked());

    // "B", no minimum, ended enrolments hidden: the running enrolments
    // with B, not those without ("groter dan 0" listed them with 0).
    Ophalen(form, 0, 0, false);
    QStringList rows = Lijst(form);
    // Vermeulen has 6 and Aerts 2, both above 0. Verstraete has 3 but her enrolment ended on 30
    // November, so she is hidden. A running enrolment shows 2999-06-30 as its end.
    EXPECT_EQ(rows, (QStringList{S("Aerts|2|2999-06-30"), S("Vermeulen|6|2999-06-30")}));
    // With a minimum of 0 the filter holds only the condition on the enrolment. Pupils without
    // half days are therefore left out by the fetch and not by this filter.
    EXPECT_EQ(form->MainDataSet()->Filter(), S("UITSCHRIJFDATUM='30/06/2999'"));
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("AANTALHALVEDAGEN"))->DisplayLabel(), S("Aantal halve dagen"));
    EXPECT_FALSE(form->MainDataSet()->FieldByName(S("AANTALT"))->Visible());
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("IS_ID"))->AsInteger(), cSintMichiels);

    // The filter follows the minimum and the ended enrolments at once.
    form->findChild<QCheckBox*>(S("CBUitgeschreven"))->setChecked(true);
    // No new fetch takes place here: Verstraete was already among the fetched rows and only the
    // filter kept her out.
    EXPECT_EQ(Lijst(form).size(), 3);
    EXPECT_TRUE(Lijst(form).contains(S("Verstraete|3|2026-11-30")));
    form->findChild<QSpinBox*>(S("SEHalveDagen"))->setValue(2);
    // The minimum is a strict "more than". With 2, Aerts drops out with exactly 2 half days, while
    // Verstraete stays with 3.
    EXPECT_EQ(Lijst(form), (QStringList{S("Vermeulen|6|2999-06-30"), S("Verstraete|3|2026-11-30")}));
    form->findChild<QCheckBox*>(S("CBUitgeschreven"))->setChecked(false);
    EXPECT_EQ(Lijst(form), QStringList{S("Vermeulen|6|2999-06-30")});
    EXPECT_EQ(form->MainDataSet()->Filter(), S("AANTALHALVEDAGEN>2 AND UITSCHRIJFDATUM='30/06/2999'"));

    // Another code closes the list; "T en U" shows T, U and their total.
    form->findChild<QComboBox*>(S("CBCode"))->setCurrentIndex(1);
    EXPECT_FALSE(form->MainDataSet()->Active());
    Ophalen(form, 1, 0, false);
    TDataSet* rij = form->MainDataSet();
    EXPECT_EQ(rij->FieldByName(S("AANTALHALVEDAGEN"))->DisplayLabel(), S("Totaal"));
    EXPECT_TRUE(rij->FieldByName(S("AANTALT"))->Visible());
    EXPECT_TRUE(rij->FieldByName(S("AANTALU"))->Visible());
    EXPECT_EQ(rij->FieldByName(S("AANTALT"))->DisplayLabel(), S("T (halve dagen)"));
    // The row is located first because the fields are read from the current row. For De Backer the
    // total is T plus U: 2 + 1 = 3.
    ASSERT_TRUE(rij->Locate(S("LL_NAAM"), S("De Backer"), TLocateOptions()));
    EXPECT_EQ(rij->FieldByName(S("AANTALT"))->AsInteger(), 2);
    EXPECT_EQ(rij->FieldByName(S("AANTALU"))->AsInteger(), 1);
    EXPECT_EQ(rij->FieldByName(S("AANTALHALVEDAGEN"))->AsInteger(), 3);

    Ophalen(form, 2, 1, false);
    // Wouters has two half days of Y, and 2 is more than the minimum of 1. The separate T column,
    // shown for the previous code, has to disappear again.
    EXPECT_EQ(Lijst(form), QStringList{S("Wouters|2|2999-06-30")});
    EXPECT_FALSE(form->MainDataSet()->FieldByName(S("AANTALT"))->Visible());

    // Each fetch replaced the rows of the one job; closing cleans them.
    EXPECT_EQ(Value(S("SELECT COUNT(DISTINCT J_JOBID) FROM JOBDATA WHERE J_JOBTYPE = 19")).toInt(), 1);
    // The one row left is that of Wouters from the last fetch. Had the fetches added to each
    // other, the rows of B and of T and U would be counted here as well.
    EXPECT_EQ(JobRijen(19), 1);
    form->CloseForm();
    EXPECT_EQ(JobRijen(19), 0);
    EXPECT_EQ(Shown(), QStringList());
}

// De Zonnebloem collected no B: "groter dan 0" lists nobody, where the six
// pupils of 6A used to show with 0 half days each.
TEST_F(AfwezigheidsopvolgingTest, AnInstitutionWithoutTheCodeListsNoPupilsAboveZero)
{
    TQumoDBForm* form = BCodes(1);
    ASSERT_NE(form, nullptr);
    // The box has to start unticked for this check: a primary school opens with all pupils, and
    // then code and minimum play no part.
    ASSERT_FALSE(form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->isChecked());
    Ophalen(form, 0, 0, false);
    // Lijst gives an empty list for a closed dataset too, so this assertion is what makes the
    // empty result below mean "fetched, but nobody found".
    ASSERT_TRUE(form->MainDataSet()->Active());
    EXPECT_EQ(Lijst(form), QStringList());
    // The same institution does list pupils once all of them are asked for, so the empty list
    // above comes from the count and not from a school without pupils.
    Ophalen(form, 0, 0, false, true);
    EXPECT_FALSE(Lijst(form).isEmpty());
}

TEST_F(AfwezigheidsopvolgingTest, AllPupilsIgnoreCodeAndMinimumAndShowNoCounts)
{
    UitgeschrevenLeerling();
    TQumoDBForm* form = BCodes();
    ASSERT_NE(form, nullptr);
    // The minimum of 4 is set on purpose and stays in the spin box after the other box is ticked.
    // If it still worked, the rows with 0 half days expected below would be filtered away.
    Ophalen(form, 0, 4, false);
    ASSERT_TRUE(form->MainDataSet()->Active());
    form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->setChecked(true);
    // Ticking the box closes the list that was fetched for B, so rows of the old choice cannot be
    // taken for the new one. The user has to fetch again.
    EXPECT_FALSE(form->MainDataSet()->Active());
    EXPECT_FALSE(form->findChild<QSpinBox*>(S("SEHalveDagen"))->isEnabled());
    EXPECT_FALSE(form->findChild<QComboBox*>(S("CBCode"))->isEnabled());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBUitgeschreven"))->isEnabled());
    Trigger(form, "AOphalen");
    const QStringList rows = Lijst(form);
    // The minimum is ignored; ended enrolments follow their box.
    EXPECT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows.contains(S("Vermeulen|0|2999-06-30")));
    EXPECT_TRUE(rows.contains(S("Aerts|0|2999-06-30")));
    EXPECT_FALSE(form->MainDataSet()->FieldByName(S("AANTALHALVEDAGEN"))->Visible());
    EXPECT_FALSE(form->MainDataSet()->FieldByName(S("AANTALT"))->Visible());
    EXPECT_EQ(form->MainDataSet()->Filter(), S("UITSCHRIJFDATUM='30/06/2999'"));
    form->findChild<QCheckBox*>(S("CBUitgeschreven"))->setChecked(true);
    // With ended enrolments shown and the minimum ignored, no condition remains and the filter
    // becomes empty. For a code with a minimum above 0 the part on AANTALHALVEDAGEN would remain.
    EXPECT_EQ(form->MainDataSet()->Filter(), QString());
    EXPECT_TRUE(Lijst(form).contains(S("Verstraete|0|2026-11-30")));
    // The fetch of B at the start wrote rows of job 19. Zero rows here means that those were
    // removed and that the list of all pupils writes none of its own.
    EXPECT_EQ(JobRijen(19), 0);
    form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->setChecked(false);
    EXPECT_TRUE(form->findChild<QSpinBox*>(S("SEHalveDagen"))->isEnabled());
}

TEST_F(AfwezigheidsopvolgingTest, EachCodeSendsItsLetterAndCheckToJob19)
{
    // The handler keeps a reference to this local list, so it may only be executed while the test
    // body runs.
    QList<QVariantList> calls;
    TServerJobHandler recorder;
    recorder.Execute = [&calls](TEmbeddedSession&, int, const QVariant& data) {
        calls << data.toList();
        return TJobResult{};
    };
    // Clean captures nothing, so it can still be called when the form is closed after the list of
    // calls is gone.
    recorder.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    recorder.RightsKey = S("*");
    FServer.Server().RegisterJobHandler(19, std::move(recorder));
    TQumoDBForm* form = BCodes();
    ASSERT_NE(form, nullptr);
    for (int code = 0; code < 3; ++code)
        Ophalen(form, code, 0, false);
    // Exactly one call per fetch: changing the code or the minimum in between must not start the
    // job by itself. The size is asserted because the loop below indexes the list.
    ASSERT_EQ(calls.size(), 3);
    const QString letters[] = {S("B"), S("T"), S("Y")};
    // Both arrays follow the index of the combo box. The check travels with the letter as the
    // fourth argument, and the job refuses a pair that does not match, as the test of job 19 shows
    // with B and 4.
    const int checks[] = {0, 10, 9};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(calls[i].size(), 6);
        EXPECT_EQ(calls[i][0].toString(), letters[i]);
        EXPECT_EQ(calls[i][1].toInt(), cSintMichiels);
        // The day up to which the job counts. The form passes the work date, and an earlier day
        // gives lower counts.
        EXPECT_EQ(calls[i][2].toDate(), QDate(2026, 12, 17));
        EXPECT_EQ(calls[i][3].toInt(), checks[i]);
        // The type is checked separately because toBool() would also turn a number such as 1 into
        // true.
        EXPECT_EQ(calls[i][4].typeId(), QMetaType::Bool);
        EXPECT_TRUE(calls[i][4].toBool());
        EXPECT_EQ(calls[i][5].toInt(), 0);
    }
}

TEST_F(AfwezigheidsopvolgingTest, TheMinimumIsKeptAndAPrimarySchoolStartsOnAllPupils)
{
    TQumoDBForm* form = BCodes();
    ASSERT_NE(form, nullptr);
    // The value is only typed, without a fetch. Closing the form is enough to keep it for the next
    // one that opens.
    form->findChild<QSpinBox*>(S("SEHalveDagen"))->setValue(5);
    ASSERT_TRUE(form->CloseForm());
    form = BCodes();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QSpinBox*>(S("SEHalveDagen"))->value(), 5);
    Ophalen(form, 0, 5, false);
    EXPECT_EQ(form->MainDataSet()->Filter(), S("AANTALHALVEDAGEN>5 AND UITSCHRIJFDATUM='30/06/2999'"));
    // Vermeulen passes with 6 against a kept minimum of 5, Aerts does not with 2.
    EXPECT_EQ(Lijst(form), QStringList{S("Vermeulen|6|2999-06-30")});
    ASSERT_TRUE(form->CloseForm());

    // The type of school is set before the form opens, since the form picks the initial state of
    // the box then. The same institution 1 opens with the box unticked in an earlier test, so the
    // type makes the difference and not the institution.
    Adminprefs::TypeSchool() = tsBasisSchool;
    form = BCodes(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBAlleLeerlingen"))->isChecked());
    EXPECT_EQ(form->findChild<QComboBox*>(S("CBCode"))->currentIndex(), 0);
    EXPECT_FALSE(form->findChild<QComboBox*>(S("CBCode"))->isEnabled());
}

TEST_F(AfwezigheidsopvolgingTest, Job19CountsPerEnrolmentAndNeedsTheRightOfAScreenThatAsksForIt)
{
    // Ella's B days of another school count apart.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (901, 13, 1, '2026-09-01', '2026-09-30')"));
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (9011, 13, 901, '2026-09-14', 'V', 'B', 'B', 'B', 0)"));
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    // The arguments are the letter, the institution, the day counted up to, the check, a boolean
    // and a number, in the order that the form sends them.
    FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("B"), cSintMichiels, QDate(2026, 12, 17), 0, true, 0});
    // For Vermeulen the columns give 6 half days in this school and 1 elsewhere, the morning of 14
    // September added above. Added together she would have 7 here. Aerts has none elsewhere.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1, J_INTEGER4, J_INTEGER7, J_INTEGER8 FROM JOBDATA WHERE J_JOBID = %1 "
                     "AND J_INTEGER4 > 0 ORDER BY J_TEXT1")
                       .arg(jobID)),
              (QStringList{S("Aerts|2|2|0"), S("Vermeulen|6|6|1")}));
    // Counted up to the date only.
    FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("B"), cSintMichiels, QDate(2026, 10, 6), 0, true, 0});
    // The absence of Vermeulen runs from 5 to 7 October. Up to and including the 6th that is 2
    // days of 2 half days, so 4. Running again under the same job ID replaces the rows: otherwise
    // the earlier counts of 6 for her and 2 for Aerts would be found too.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1, J_INTEGER4 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER4 > 0").arg(jobID)),
              QStringList{S("Vermeulen|4")});
    EXPECT_ANY_THROW(
        FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("B"), cSintMichiels, QDate(2026, 12, 17), 4, true, 0}));

    FServer.CreateUser(S("zonder"));
    // This user has no right except the one on the screen of the code lists. The data of the two
    // calls below is identical, so only that right decides between refusal and success.
    FServer.CreateUser(S("begeleider"), {{S("TTBrowseBCodeLeerlingForm"), 1}});
    const auto zonder = FServer.Login(S("zonder"));
    const auto begeleider = FServer.Login(S("begeleider"));
    const QVariant data = Serverjobs::CreateJobData({S("Y"), cSintMichiels, QDate(2026, 12, 17), 9, true, 0});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*zonder, 19, Serverjobs::GetJobID(*zonder), data));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*begeleider, 19, Serverjobs::GetJobID(*begeleider), data));
}

// --- the follow-up actions

TEST_F(AfwezigheidsopvolgingTest, AnActionLiesInTheWorkYearAndItsPersonComesFromTheLookUp)
{
    // A second CLB contact of Sint-Michiels, listed before the demo's.
    Exec(S("INSERT INTO INSTELLINGCP (IC_ID, IC_INSTELLING_FK, IC_TYPE_FKP, IC_NAAM, IC_VOORNAAM, IC_TELEFOON) "
           "SELECT 9901, 2, P_ID, 'Peeters', 'Els', '09 200 00 00' FROM PARMTAB WHERE P_TYPE = 'TPCP' "
           "AND P_CODE = 'MCLB'"));
    TQumoDBForm* lijst = BCodes();
    ASSERT_NE(lijst, nullptr);
    Ophalen(lijst, 0, 0, false);
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_NAAM"), S("Vermeulen"), TLocateOptions()));
    auto* form = dynamic_cast<TQumoDBForm*>(lijst->OpenDefaultFormLink());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->ClassName(), S("TLeerlingAfwezigActiesForm"));
    TDataSet* acties = form->MainDataSet();
    ASSERT_TRUE(acties->Active());
    // The two actions of the demo for Vermeulen. The form takes its pupil from the row located in
    // the list.
    EXPECT_EQ(acties->RecordCount(), 2);
    EXPECT_EQ(acties->FieldByName(S("AO_DATUM"))->AsDate(), QDate(2026, 10, 9));  // newest first
    EXPECT_TRUE(Enabled(form, "APersoneel"));
    EXPECT_TRUE(Enabled(form, "ACLB"));

    // 31 August after the work year is accepted, with a staff member.
    ASSERT_TRUE(form->InsertRecord());
    acties->FieldByName(S("AO_DATUM"))->SetAsDate(QDate(2027, 8, 31));
    acties->FieldByName(S("AO_ACTIE"))->SetAsString(S("Opvolggesprek"));
    // The handler is set before the action is triggered, because Trigger does not return until the
    // modal dialog is closed. The search text is a lower-case part of the name Smets.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        EXPECT_TRUE(dialog.Search(S("sme")));
        dialog.accept();
    });
    Trigger(form, "APersoneel");
    EXPECT_EQ(acties->FieldByName(S("AO_PERSOON"))->AsString(), S("Smets Ann"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT AO_DATUM, AO_ACTIE, AO_PERSOON FROM LEERLINGAFWACTIE WHERE AO_LEERLING_FK = 13 "
                     "AND AO_ACTIE = 'Opvolggesprek'")),
              QStringList{S("2027-08-31|Opvolggesprek|Smets Ann")});

    // 1 September after it is refused and stays in edit; the CLB contact
    // fills the person.
    ASSERT_TRUE(form->InsertRecord());
    acties->FieldByName(S("AO_DATUM"))->SetAsDate(QDate(2027, 9, 1));
    // Accepting without a search takes the row on which the look-up opens. That is the contact
    // Peeters inserted above, as she is listed before the one of the demo.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) { dialog.accept(); });
    Trigger(form, "ACLB");
    EXPECT_EQ(acties->FieldByName(S("AO_PERSOON"))->AsString(), S("Peeters Els"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Datum ligt niet in huidig schooljaar : \"01/09/2027\"")});
    // The refused record is still being inserted with its person filled in. Correcting only the
    // date is enough to post it, which happens next with 1 September 2026, the first day of the
    // work year. Both ends of the range, 1 September and 31 August, are accepted.
    EXPECT_EQ(acties->State(), dsInsert);
    acties->FieldByName(S("AO_DATUM"))->SetAsDate(QDate(2026, 9, 1));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT AO_PERSOON FROM LEERLINGAFWACTIE WHERE AO_DATUM = '2026-09-01'")).toString(),
              S("Peeters Els"));

    // Cancelling the look-up changes nothing.
    ASSERT_TRUE(form->EditRecord());
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) { dialog.reject(); });
    Trigger(form, "APersoneel");
    EXPECT_EQ(acties->FieldByName(S("AO_PERSOON"))->AsString(), S("Peeters Els"));
    // Ends the edit opened for the look-up, so the form is not left with a pending record.
    form->CancelRecord();
}

TEST_F(AfwezigheidsopvolgingTest, WithoutAnInstitutionInTheChainNoPersonCanBeLookedUp)
{
    // The actions of pupil 13 are opened directly from their provider and not from a list, so
    // there is no row with an institution behind the form. Both look-ups need one to know whose
    // staff and contacts to show.
    auto* bron = new TQumoClientDataSet(S("DSPLeerlingAfwActies"));
    bron->SetConnection(FServer.Connection());
    bron->ParamByName(S("LL_ID"))->SetValue(13);
    bron->Open();
    TDataSource source(bron);
    auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingAfwezigActiesForm"), &source));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "APersoneel"));
    EXPECT_FALSE(Enabled(form, "ACLB"));
    // The form goes first, because it still reads from the dataset that is deleted after it.
    delete form;
    delete bron;
}

TEST_F(AfwezigheidsopvolgingTest, TheListsAndActionsPrintTheirRows)
{
    QTemporaryDir dir;
    TQumoDBForm* lijst = BCodes();
    ASSERT_NE(lijst, nullptr);
    // A minimum of 1 keeps both Vermeulen with 6 and Aerts with 2, so both names must be found in
    // the two overviews.
    Ophalen(lijst, 0, 1, false);
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_NAAM"), S("Vermeulen"), TLocateOptions()));
    for (const char* rapport : {"Overzicht leerlingen", "Overzicht leerlingen per vestigingsplaats"}) {
        const QString pdf = dir.filePath(S(rapport) + S(".pdf"));
        lijst->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << rapport;
        EXPECT_TRUE(tekst.contains(S("Aerts"))) << rapport;
    }
    const QString acties = dir.filePath(S("acties.pdf"));
    // Called without a report name, the export prints the actions of the current row, which is why
    // Vermeulen was located above. Finding Aerts here would mean that the whole list had been
    // printed.
    lijst->ReportExport(QString(), S("PDF"), acties, false);
    EXPECT_TRUE(Pdftext::Text(acties).contains(S("Gesprek met de ouders"))) << Pdftext::Text(acties).toStdString();
    EXPECT_FALSE(Pdftext::Text(acties).contains(S("Aerts")));

    auto* form = dynamic_cast<TQumoDBForm*>(lijst->OpenDefaultFormLink());
    ASSERT_NE(form, nullptr);
    // The sheet prints the current action only, so the notice to the CLB has to be the current
    // record before the export.
    ASSERT_TRUE(form->MainDataSet()->Locate(S("AO_ID"), 2, TLocateOptions()));
    const QString fiche = dir.filePath(S("fiche.pdf"));
    form->ReportExport(S("Fiche actie"), S("PDF"), fiche, false);
    EXPECT_TRUE(Pdftext::Text(fiche).contains(S("Melding aan het CLB")));
    EXPECT_EQ(Shown(), QStringList());
}

// --- one pupil's consultation

TEST_F(AfwezigheidsopvolgingTest, APupilWithoutAbsencesShowsTheWorkDatesMonthAndTheCounters)
{
    TQumoDBForm* form = Consultatie(14);  // Warre: one absence of 3 December
    ASSERT_NE(form, nullptr);
    auto* kalender = dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    ASSERT_NE(kalender, nullptr);
    EXPECT_EQ(kalender->GetDisplayDate(), QDate(2026, 12, 1));
    // The calendar is asked by day number within the displayed month, so this is the morning of 3
    // December.
    EXPECT_EQ(kalender->GetBeforeNoonCode(3), S("D"));
    form->CloseForm();

    // Rune De Backer without the absences the demo gives him in December.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 16 AND LAF_DATUM >= '2026-12-01'"));
    Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_INUIT_FK = 16 AND AF_VAN >= '2026-12-01'"));
    form = Consultatie(16);  // no absence entered
    ASSERT_NE(form, nullptr);
    kalender = dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    EXPECT_EQ(form->MainDataSet()->RecordCount(), 0);
    EXPECT_EQ(kalender->GetDisplayDate(), QDate(2026, 12, 1));
    EXPECT_EQ(form->findChild<QLabel*>(S("LTeller1K"))->text(), S("Aantal B codes voor Discimus: 0"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LTeller4K"))->text(), S("Aantal Z periodes: 0"));
    EXPECT_FALSE(form->findChild<QAction*>(S("AExport"))->isEnabled());
}

TEST_F(AfwezigheidsopvolgingTest, AnotherSchoolsAbsenceShowsItsDiscimusCodeOrNothingForTheOwnSchoolOnly)
{
    // Elise Wouters's earlier school reported a doctor's note in October.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (9101, 9, 2, '2026-10-21', 1, '2026-10-21', 2, 0, 0)"));
    TQumoDBForm* form = Consultatie(9);
    ASSERT_NE(form, nullptr);
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabDetails);
    TDataSet* afwezig = form->MainDataSet();
    ASSERT_TRUE(afwezig->Locate(S("AF_ID"), 9101, TLocateOptions()));
    EXPECT_EQ(afwezig->FieldByName(S("AF_Code"))->AsString(), S("D"));
    EXPECT_EQ(afwezig->FieldByName(S("AF_VANAF"))->AsString(), S("21/10/2026 VM"));
    EXPECT_EQ(form->findChild<TQumoDBgrid*>(S("GDetails"))->VisibleColumns(),
              (QStringList{S("AF_VANAF"), S("AF_TOTENMET"), S("AF_Code"), S("AF_REFERENTIE"), S("AF_COMMENTAAR")}));
    EXPECT_EQ(form->findChild<TQumoDBgrid*>(S("GPeriodisch"))->VisibleColumns(),
              (QStringList{S("AF_VAN"), S("AF_TOT"), S("AF_Code")}));
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(0);
    auto* kalender = dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    // The month must be displayed first, since the day number 21 below refers to the month shown.
    kalender->SetDisplayDate(QDate(2026, 10, 1));
    EXPECT_EQ(kalender->GetBeforeNoonCode(21), S("D"));
    form->CloseForm();

    // From the follow-up of codes, a row without half days elsewhere shows
    // the own school only.
    TQumoDBForm* lijst = BCodes();
    ASSERT_NE(lijst, nullptr);
    Ophalen(lijst, 2, 0, false);
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_NAAM"), S("Wouters"), TLocateOptions()));
    // This zero is what makes the consultation opened from this row limit itself to the own
    // school. The form is given the data source of the list so that it can read it.
    ASSERT_EQ(lijst->MainDataSet()->FieldByName(S("AANTALANDERE"))->AsInteger(), 0);
    form = dynamic_cast<TQumoDBForm*>(
        Mgrdock::NewQumoForm(lijst, S("TConsultLeerlingAfwezigForm"), lijst->MainDataSource()));
    ASSERT_NE(form, nullptr);
    afwezig = form->MainDataSet();
    EXPECT_EQ(afwezig->Filter(), S("(EIGENSC_ID = SC_ID)"));
    EXPECT_FALSE(afwezig->Locate(S("AF_ID"), 9101, TLocateOptions()));
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabDetails);
    // The details page adds its own condition, which keeps weekly absences out, to the one on the
    // school. Changing pages must not lose the restriction.
    EXPECT_EQ(afwezig->Filter(), S("AF_VANWEEKDAG = 0 AND (EIGENSC_ID = SC_ID)"));
    kalender = dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(0);
    kalender->SetDisplayDate(QDate(2026, 10, 1));
    EXPECT_EQ(kalender->GetBeforeNoonCode(21), QString());
    afwezig->Filtered();
    // With the filter off, the row of the other school can be reached again but its code stays
    // empty. Hiding it therefore does not depend on the filter alone.
    afwezig->SetFiltered(false);
    ASSERT_TRUE(afwezig->Locate(S("AF_ID"), 9101, TLocateOptions()));
    EXPECT_EQ(afwezig->FieldByName(S("AF_Code"))->AsString(), QString());
}

TEST_F(AfwezigheidsopvolgingTest, AClassChangeTakesTheNextPeriodsCalendarAndTheYearShowsCollectedCodes)
{
    // Rune De Backer sat in 1A (its calendar) until 31 October and in 2A
    // (no calendar) after.
    Exec(S("UPDATE KLAS SET KL_KALENDER_FK = NULL WHERE KL_ID = 7"));
    // The career row of the demo is moved to start on 1 November, which makes room for a period in
    // 1A without an overlap. The added row has LB_LAATST '-', since the row of 2A remains the last
    // one.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-11-01' WHERE LB_ID = 36"));
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
           "VALUES (901, 16, '2026-09-01', '2026-10-31', '-', 6)"));
    TQumoDBForm* form = Consultatie(16);
    ASSERT_NE(form, nullptr);
    auto* kalender = dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    ASSERT_TRUE(form->findChild<QCheckBox*>(S("CBKlaskalender"))->isChecked());
    kalender->SetDisplayDate(QDate(2026, 10, 1));
    EXPECT_EQ(kalender->GetAfterNoonCode(14), S("_"));      // a Wednesday in 1A
    EXPECT_EQ(kalender->GetBeforeNoonCode(28), S("VA"));    // autumn holiday, 1A
    kalender->SetDisplayDate(QDate(2026, 11, 1));
    EXPECT_EQ(kalender->GetBeforeNoonCode(4), QString());   // autumn holiday, 2A
    EXPECT_EQ(kalender->GetBeforeNoonCode(18), QString());  // 1A's study day
    EXPECT_EQ(kalender->GetAfterNoonCode(25), QString());
    kalender->SetDisplayDate(QDate(2026, 10, 1));
    // Unticking works on the month already shown: the free Wednesday afternoon of 14 October
    // disappears without reopening the form.
    form->findChild<QCheckBox*>(S("CBKlaskalender"))->setChecked(false);
    EXPECT_EQ(kalender->GetAfterNoonCode(14), QString());

    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabJaar);
    auto* jaar = form->findChild<TCalendarGrid*>(S("GJaar"));
    ASSERT_NE(jaar, nullptr);
    // A cell is addressed by day and month column, counted from September as 1, so October is 2.
    // The text is the morning code, an "@" and the afternoon code. "T@T" is T in both halves and
    // "U@" U in the morning only, which are his three half days.
    EXPECT_EQ(jaar->Cell(14, 2), S("T@T"));  // 14 October
    EXPECT_EQ(jaar->Cell(15, 2), S("U@"));
    EXPECT_EQ(jaar->Cell(16, 2), S("@"));
    EXPECT_EQ(jaar->Cell(1, 1), S("@"));
    EXPECT_EQ(jaar->Cell(31, 3), S("@"));    // 31 November does not exist
    EXPECT_EQ(form->findChild<QLabel*>(S("LTeller1J"))->text(), S("Aantal B codes voor Discimus: 0"));
}

TEST_F(AfwezigheidsopvolgingTest, CollectingRunsJob129MonthByMonthUpToTheWorkDate)
{
    QList<QVariantList> calls;
    bool weiger = false;
    TServerJobHandler recorder;
    recorder.Execute = [&calls, &weiger](TEmbeddedSession&, int, const QVariant& data) {
        calls << data.toList();
        // The call is recorded before the error is raised, so the failing month is included in the
        // count of 3.
        if (weiger && calls.size() == 3)
            Qumoutils::RaiseServerError(S("Verzamelen mislukt"));
        return TJobResult{};
    };
    recorder.RightsKey = S("*");
    recorder.RunsWithoutJobID = true;
    FServer.Server().RegisterJobHandler(129, std::move(recorder));
    struct TCase
    {
        QDate Werkdatum;
        QDate Eerste;
        QDate Laatste;
        int Maanden;
    };
    // The run goes from September to the month of the work date: 17 November gives September,
    // October and November, so 3, and 29 June gives 10. From 30 June on, July and August are added
    // and the count becomes 12.
    const TCase cases[] = {
        {QDate(2027, 6, 30), QDate(2026, 9, 1), QDate(2027, 8, 1), 12},
        {QDate(2027, 6, 29), QDate(2026, 9, 1), QDate(2027, 6, 1), 10},
        {QDate(2026, 11, 17), QDate(2026, 9, 1), QDate(2026, 11, 1), 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString());
        // The work date is set before the consultation opens, and the form is closed at the end of
        // each round so that the next case starts with a form of its own.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        calls.clear();
        TQumoDBForm* form = Consultatie(13);
        ASSERT_NE(form, nullptr);
        form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabJaar);
        form->findChild<QPushButton*>(S("BVerzamelen"))->click();
        ASSERT_EQ(calls.size(), c.Maanden);
        EXPECT_EQ(calls.first()[0].toDate(), c.Eerste);
        EXPECT_EQ(calls.last()[0].toDate(), c.Laatste);
        // std::as_const keeps the range loop from detaching the Qt list, which would copy it
        // needlessly.
        for (const QVariantList& data : std::as_const(calls)) {
            ASSERT_EQ(data.size(), 5);
            EXPECT_EQ(data[1].toInt(), 1);
            EXPECT_EQ(data[2].toInt(), 13);
            // Every month is sent with the same work date; only the first argument moves, to the
            // first day of the month concerned.
            EXPECT_EQ(data[3].toDate(), c.Werkdatum);
            EXPECT_EQ(data[4].toInt(), cSintMichiels);
        }
        form->CloseForm();
    }
    // The first failing month stops the run.
    weiger = true;
    calls.clear();
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    TQumoDBForm* form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    form->findChild<QPushButton*>(S("BVerzamelen"))->click();
    // A work date in December would ask for four months, September to December. The third one
    // fails, so the fourth is not requested, and the user sees one message.
    EXPECT_EQ(calls.size(), 3);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("Verzamelen mislukt")));
}

TEST_F(AfwezigheidsopvolgingTest, CollectingReallyFillsTheYearOfThePupil)
{
    TQumoDBForm* form = Consultatie(15);
    ASSERT_NE(form, nullptr);
    // Her collected half days are emptied after the form has opened, so whatever is found below
    // can only come from pressing the button.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 15"));
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabJaar);
    form->findChild<QPushButton*>(S("BVerzamelen"))->click();
    EXPECT_EQ(Shown(), QStringList());
    auto* jaar = form->findChild<TCalendarGrid*>(S("GJaar"));
    EXPECT_EQ(jaar->Cell(12, 2), S("B@B"));
    // Her day of B and her four days of Z with a parents' note, and the
    // demo's December: two late mornings and two days of Z.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 15")).toInt(), 16);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 15 AND LAF_CODE = 'Z'")).toInt(), 12);
}

TEST_F(AfwezigheidsopvolgingTest, TheExportWritesTheOwnDiscimusCodedAbsencesInTheCodePageOfSuchFiles)
{
    // A weekly absence and one without Discimus code stay out.
    Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
           "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) "
           "VALUES (9201, 2, 'ST', 'Stage', ' ', ' ', 1, '-', '+', '-', 255, 1, 'U')"));
    // The first row has the code without Discimus code, the second is weekly through its week days
    // of 1. The third is to be exported and runs from the afternoon of 2 December to the morning
    // of 3 December, so its half days are 2 and 1.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (9201, 13, 9201, '2026-11-09', 1, '2026-11-09', 2, 0, 0), "
           "(9202, 13, 6, '2026-09-07', 1, '2027-06-28', 2, 1, 1), "
           "(9203, 13, 6, '2026-12-02', 2, '2026-12-03', 1, 0, 0)"));
    QTemporaryDir dir;
    TQumoDBForm* form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabDetails);
    const QString bestand = dir.filePath(S("export.txt"));
    form->findChild<QLineEdit*>(S("EDBestand"))->setText(bestand);
    Trigger(form, "AExport");
    QFile file(bestand);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared whole, so separators, date format, line ends and the order by start
    // date are all fixed here. The first and last absence are the demo's, the middle one is row
    // 9203.
    EXPECT_EQ(file.readAll(), QByteArray("AF_VAN;AF_VANUUR;AF_TOT;AF_TOTUUR;AC_DISCIMUS\r\n"
                                         "05/10/2026;1;07/10/2026;2;B\r\n"
                                         "02/12/2026;2;03/12/2026;1;Z\r\n"
                                         "10/12/2026;1;10/12/2026;2;Z\r\n"));
    // The number reported is that of the absences, without the header line.
    EXPECT_EQ(Shown(), QStringList{S("Er werden 3 records geëxporteerd naar bestand %1").arg(bestand)});
    form->CloseForm();

    // Only codes without Discimus code: nothing to export.
    Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_INUIT_FK = 15"));
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (9204, 15, 9201, '2026-11-10', 1, '2026-11-10', 2, 0, 0)"));
    form = Consultatie(15);
    ASSERT_NE(form, nullptr);
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabDetails);
    const QString leeg = dir.filePath(S("leeg.txt"));
    form->findChild<QLineEdit*>(S("EDBestand"))->setText(leeg);
    Trigger(form, "AExport");
    EXPECT_EQ(Shown(), QStringList{S("Er werden geen records gevonden om te exporteren")});
    EXPECT_TRUE(QFileInfo::exists(leeg));
    // The file is still created, but it stays empty: not even the header line is written.
    EXPECT_EQ(QFileInfo(leeg).size(), 0);
}

TEST_F(AfwezigheidsopvolgingTest, TheProposedExportNameStaysInTheChosenFolder)
{
    // The name holds a slash, a colon and a backslash. Each becomes an underscore in the proposal
    // while the dots remain, so ".._Ver_meulen_x" is a plain file name and no longer a path to the
    // parent folder.
    Exec(S("UPDATE LEERLING SET LL_NAAM = '../Ver:meulen\\x' WHERE LL_ID = 13"));
    TQumoDBForm* form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    form->findChild<QTabWidget*>(S("PCAfwezig"))->setCurrentIndex(cTabDetails);
    QString voorstel;
    Modaldialogs::OnModal<QFileDialog>([&voorstel](QFileDialog& dialog) {
        // value(0) gives an empty text when nothing is selected, where indexing an empty list
        // would fail. The dialog is rejected afterwards, so the edit box must stay empty.
        voorstel = dialog.selectedFiles().value(0);
        dialog.reject();
    });
    form->findChild<QToolButton*>(S("BKiesBestand"))->click();
    EXPECT_EQ(QFileInfo(voorstel).fileName(), S(".._Ver_meulen_x_Ella.txt"));
    EXPECT_TRUE(form->findChild<QLineEdit*>(S("EDBestand"))->text().isEmpty());
}

TEST_F(AfwezigheidsopvolgingTest, TheConsultationPrintsAndTheRegistrationSheetUsesJob80)
{
    QTemporaryDir dir;
    TQumoDBForm* form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    const QString overzicht = dir.filePath(S("ollafw.pdf"));
    form->ReportExport(QString(), S("PDF"), overzicht, false);
    EXPECT_TRUE(Pdftext::Text(overzicht).contains(S("Vermeulen"))) << Pdftext::Text(overzicht).toStdString();
    const QString nota = dir.filePath(S("nota.pdf"));
    form->ReportExport(S("Afwezigheidsnota ouders"), S("PDF"), nota, false);
    EXPECT_TRUE(Pdftext::Text(nota).contains(S("Vermeulen")));
    const QString fiche = dir.filePath(S("regfiche.pdf"));
    form->ReportExport(S("Registratiefiche voltijds"), S("PDF"), fiche, false);
    EXPECT_EQ(JobRijen(80), 13);
    const QString tekst = Pdftext::Text(fiche);
    EXPECT_TRUE(tekst.contains(S("Registratiefiche voltijds 2026-2027"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("oktober 2026")));
    form->ReportExport(S("Registratiefiche deeltijds"), S("PDF"), dir.filePath(S("regficheD.pdf")), false);
    // The second sheet uses the job ID of the first one again, so both prints leave the rows of a
    // single job, which closing the form then removes.
    EXPECT_EQ(Value(S("SELECT COUNT(DISTINCT J_JOBID) FROM JOBDATA WHERE J_JOBTYPE = 80")).toInt(), 1);
    form->CloseForm();
    EXPECT_EQ(JobRijen(80), 0);
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(AfwezigheidsopvolgingTest, TheClassCalendarChoiceIsKept)
{
    TQumoDBForm* form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    // The choice is stored when the form closes, so a newly opened consultation has to start with
    // the box unticked instead of its usual ticked state.
    form->findChild<QCheckBox*>(S("CBKlaskalender"))->setChecked(false);
    ASSERT_TRUE(form->CloseForm());
    form = Consultatie(13);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBKlaskalender"))->isChecked());
}

TEST_F(AfwezigheidsopvolgingTest, TheMenuEntriesOpenOnTheirLists)
{
    struct TCase
    {
        // Chain holds the class names of the lists behind the screen, starting with the nearest: a
        // consultation has its pupil list first and the institution list after it.
        const char* Screen;
        QStringList Chain;
    };
    const TCase cases[] = {
        {"TTBrowseBCodeLeerlingForm", {"TAfwProbleemBrowseInstForm"}},
        {"TConsultLeerlingAfwezigForm", {"TAfwConsultBrowseLeerlingenForm", "TAfwConsultBrowseInstellingenForm"}},
        {"TLeerlingAfwezigForm", {"TAfwBrowseLeerlingenForm", "TAfwIngaveBrowseInstForm"}},
        {"TOverzichtMeldingProbAfwForm", {"TAfwConsultBrowseInstellingenForm"}},
        {"TOpvolgingCodesForm", {"TAfwConsultBrowseInstellingenForm"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Screen);
        const TQumoFormDef* def = FormManager().FindFormDef(S(c.Screen));
        ASSERT_NE(def, nullptr);
        EXPECT_FALSE(def->MenuPath.isEmpty());
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(c.Screen));
        ASSERT_NE(form, nullptr);
        QStringList chain;
        // Walks from the opened screen to the outermost list until there is no master left, which
        // gives the order used in Chain. A list too many or too few makes the comparison fail just
        // like a wrong class.
        for (TQumoForm* lijst = form->GetMasterBrowserForm(); lijst; lijst = lijst->GetMasterBrowserForm())
            chain << lijst->ClassName();
        EXPECT_EQ(chain, c.Chain);
    }
}

} // namespace
