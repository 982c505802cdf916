// The follow-up of a pupil's attendance calls to the department: the screen
// behind the pupil list's link "Opvolging Discimus Aanwezigheden", server
// job 349 and the call history the server gives per school.

#include "Dlgdepartementcalls.h"
#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the follow-up screen for one pupil's half days and checks its fetch button, its
// own-school box and its call history against rows the fixture writes itself. SetUp picks a pupil
// and inserts three half days with one call each. Open walks from the institution list through the
// pupil list to the screen, so the screen gets its master record as it does for a user. The tests
// then set a period, press the fetch button and read the ids back from the main data set. Calls
// puts the same question to the server's provider without the screen, so a refusal is checked on
// both sides.
template <class T>
T* C(QWidget* form, const char* name)
{
    // The search goes through all descendants and matches the type as well as the object name, so
    // a control of another class counts as missing.
    T* child = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

constexpr int cSintMichiels = 2;
// Equal to cSintMichiels on purpose: the institution the screen is opened under counts as the own
// school, and a call carrying another number is another school's.
constexpr int cEigenSchool = 2;
constexpr int cAndereSchool = 1;

class AanwezigheidsopvolgingTest : public TModuleTest
{
protected:
    AanwezigheidsopvolgingTest() : TModuleTest("AanwezigheidsopvolgingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        // The pupil is looked up rather than fixed: the lowest LB_INUIT_FK in class 6 whose period
        // covers 17 December 2026. MIN makes the choice the same on each run.
        FIU = Value(S("SELECT MIN(LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "WHERE KG_KLAS_FK = 6 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'"))
                  .toInt();
        FLL = Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = %1").arg(FIU)).toInt();
        // Two half days of 15 December: the morning reported by the own
        // school, the afternoon last by another one; a half day in January.
        const struct
        {
            int ID;
            const char* Datum;
            const char* Dagdeel;
            int School;
        } rijen[] = {{93001, "2026-12-15", "V", cEigenSchool},
                     {93002, "2026-12-15", "N", cAndereSchool},
                     {93003, "2027-01-12", "V", cEigenSchool}};
        for (const auto& r : rijen) {
            Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, "
                   "LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (%1, %2, %3, '%4', '%5', 'Z', 'Z', "
                   "'Z', 0)")
                     .arg(r.ID)
                     .arg(FLL)
                     .arg(FIU)
                     .arg(S(r.Datum))
                     .arg(S(r.Dagdeel)));
            // One id ties the three tables together: ID_DATA_FK points at the half day and
            // WC_DISCIMUSID_FK below at this row. ID_ID2 is the id with a 7 before it, so 93001
            // becomes 793001, the value expected later in ID_DAVINCIID. ID_SCHOOL_FK is the own
            // school for all three rows, also for the afternoon.
            Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, "
                   "ID_STATUSOBJECT) VALUES (%1, %2, 4, %1, %3, 7%1, 1)")
                     .arg(r.ID)
                     .arg(cEigenSchool)
                     .arg(FLL));
            // Apart from the ids, WC_SCHOOL_FK is the one value that differs between the calls; it
            // alone makes 93002 another school's.
            Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                   "WC_SCHOOL_FK, WC_EERSTECALL, WC_LAATSTECALL) VALUES (%1, 1, 'V', 'O', %1, %2, "
                   "'2026-12-15 10:00:00', '2026-12-15 10:05:00')")
                     .arg(r.ID)
                     .arg(r.School));
        }
    }

    // Each list is placed on its row before its link is opened. A step that yields no form records
    // a failure and gives null, so the tests assert on the result before they use it.
    TQumoDBForm* Open()
    {
        auto* instellingen =
            dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        auto* leerlingen = dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S("Leerlingen")));
        EXPECT_NE(leerlingen, nullptr);
        if (!leerlingen)
            return nullptr;
        EXPECT_TRUE(leerlingen->MainDataSet()->Locate(S("IU_ID"), FIU));
        auto* form = dynamic_cast<TQumoDBForm*>(leerlingen->OpenFormLink(S("Opvolging Discimus Aanwezigheden")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Dates are typed as day/month/year. This sets the period only; the caller still has to click
    // BOphalen to fetch.
    static void Periode(TQumoDBForm* form, const char* van, const char* tot)
    {
        Typing::Type(C<TQumoDBDateEdit>(form, "DEVan"), S(van));
        Typing::Type(C<TQumoDBDateEdit>(form, "DETot"), S(tot));
    }

    // The ids of the shown half days.
    static QStringList Ids(TQumoDBForm* form)
    {
        // The ids come in the order of the data set, and the expected lists depend on that order.
        // The walk ends behind the last row, so a test that needs a certain row has to locate it
        // afterwards.
        QStringList ids;
        TDataSet* rijen = form->MainDataSet();
        for (rijen->First(); !rijen->Eof(); rijen->Next())
            ids << rijen->FieldByName(S("LAF_ID"))->AsString();
        return ids;
    }

    // Asks for the calls of one half day on behalf of one school. A new data set each time keeps
    // the screen's rows and filter out of the answer.
    int Calls(int laf, int school)
    {
        TQumoClientDataSet calls(S("DSPAanwezigheidsDiscimusCalls"));
        calls.SetConnection(FServer.Connection());
        calls.ParamByName(S("LA_ID"))->SetValue(laf);
        calls.ParamByName(S("SC_ID"))->SetValue(school);
        calls.Open();
        return calls.RecordCount();
    }

    int FIU = 0;
    int FLL = 0;
};

} // namespace

TEST_F(AanwezigheidsopvolgingTest, FetchingNeedsAPeriodOfLessThanAYear)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL: Opvolging Discimus Aanwezigheden"));
    // Both ends of the rule are tried a day apart. February 2024 has 29 days, so from 1 September
    // 2023 the date 30 August 2024 is 364 days away and allowed, while 31 August is 365 days away
    // and refused. At the short end the same day is refused and the next day is allowed.
    const struct
    {
        const char* Van;
        const char* Tot;
        bool Mag;
    } cases[] = {
        {"01/09/2023", "30/08/2024", true},
        {"01/09/2023", "31/08/2024", false},
        {"01/09/2023", "01/09/2023", false},
        {"02/09/2023", "01/09/2023", false},
        {"01/09/2023", "02/09/2023", true},
        {"", "02/09/2023", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Van) + " - " + c.Tot);
        C<TQumoDBDateEdit>(form, "DEVan")->setText(S(c.Van));
        C<TQumoDBDateEdit>(form, "DETot")->setText(S(c.Tot));
        EXPECT_EQ(C<QPushButton>(form, "BOphalen")->isEnabled(), c.Mag);
    }
}

TEST_F(AanwezigheidsopvolgingTest, TheOwnSchoolBoxHidesTheOtherSchoolsCallsWithoutFetching)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Periode(form, "01/12/2026", "31/12/2026");
    C<QPushButton>(form, "BOphalen")->click();
    // 93003 falls on 12 January 2027, outside the period.
    EXPECT_EQ(Ids(form), (QStringList{S("93001"), S("93002")}));
    TDataSet* rijen = form->MainDataSet();
    ASSERT_TRUE(rijen->Locate(S("LAF_ID"), 93001));
    EXPECT_EQ(rijen->FieldByName(S("ID_DAVINCIID"))->AsString(), S("793001"));
    EXPECT_FALSE(rijen->FieldByName(S("WC_CALLSTATUSSTRING"))->AsString().isEmpty());
    EXPECT_FALSE(rijen->FieldByName(S("WC_CALLTYPESTRING"))->AsString().isEmpty());

    auto* eigen = C<QCheckBox>(form, "CBEigenSchool");
    ASSERT_TRUE(eigen->isEnabled());
    // Rows written now would show after a new fetch only.
    Exec(S("UPDATE JOBDATA SET J_INTEGER7 = %1 WHERE J_JOBTYPE = 349").arg(cEigenSchool));
    // J_INTEGER7 now holds the own school in each row of job 349. If ticking read those rows
    // again, 93002 would pass as an own call; that it disappears shows the box works on what was
    // already fetched.
    eigen->setChecked(true);
    EXPECT_EQ(Ids(form), (QStringList{S("93001")}));
    eigen->setChecked(false);
    EXPECT_EQ(Ids(form), (QStringList{S("93001"), S("93002")}));
    eigen->setChecked(true);

    // A new period, the box still ticked.
    Periode(form, "01/12/2026", "31/01/2027");
    C<QPushButton>(form, "BOphalen")->click();
    // The box also applies to a fresh result: the January half day comes in, and 93002 stays out.
    EXPECT_EQ(Ids(form), (QStringList{S("93001"), S("93003")}));
}

TEST_F(AanwezigheidsopvolgingTest, TheHistoryOfAnotherSchoolsCallIsRefusedOnTheScreenAndByTheServer)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Periode(form, "01/12/2026", "31/12/2026");
    C<QPushButton>(form, "BOphalen")->click();
    auto* grid = C<TQumoDBgrid>(form, "GRResultaat");

    // Another school's call: the message, no history.
    ASSERT_TRUE(form->MainDataSet()->Locate(S("LAF_ID"), 93002));
    Q_EMIT grid->doubleClicked(grid->currentIndex());
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("De discimus communicatie informatie kan alleen getoond worden voor "
                                               "afwezigheden in de eigen school.")}));
    FDialogs.Clear();

    // The own school's: the history in its dialog.
    QString header;
    // Stays -1 when no dialog was seen or its data set was closed, which keeps both apart from an
    // open history without rows.
    int rijen = -1;
    // The double click below does not return while the dialog is open, so the timer has to be set
    // first. It fires in the dialog's own event loop, reads what is shown and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TDepartementCallsDialog*>(widget); dialog && dialog->isVisible()) {
                header = dialog->Header();
                rijen = dialog->CDSCalls()->Active() ? dialog->CDSCalls()->RecordCount() : -1;
                dialog->close();
            }
    });
    ASSERT_TRUE(form->MainDataSet()->Locate(S("LAF_ID"), 93001));
    Q_EMIT grid->doubleClicked(grid->currentIndex());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(header, S("Overzicht discimus communicatie voor afwezigheid"));
    EXPECT_EQ(rijen, 1);

    // The server gives a half day's calls only to its own school, and only
    // that school's calls.
    EXPECT_EQ(Calls(93001, cEigenSchool), 1);
    EXPECT_EQ(Calls(93001, cAndereSchool), 0);
    // For 93002 the two keys disagree: the half day belongs to school 2, its call to school 1.
    // School 2 may ask but has no call there, and school 1 may not ask, so both get nothing.
    EXPECT_EQ(Calls(93002, cEigenSchool), 0);
    EXPECT_EQ(Calls(93002, cAndereSchool), 0);
}

TEST_F(AanwezigheidsopvolgingTest, AMasterWithoutSchoolDisablesTheBoxAndTheHistory)
{
    // A list of absence codes: neither a school nor an enrolment.
    auto* bron = new TQumoClientDataSet(S("DSPSelectAfwCodesOfficieel"));
    bron->SetConnection(FServer.Connection());
    bron->Open();
    TDataSource source(bron);
    auto* form = dynamic_cast<TQumoDBForm*>(
        Mgrdock::NewQumoForm(nullptr, S("TOpvolgingAanwezighedenPerLeerlingForm"), &source));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(C<QCheckBox>(form, "CBEigenSchool")->isEnabled());
    auto* grid = C<TQumoDBgrid>(form, "GRResultaat");
    Q_EMIT grid->doubleClicked(grid->currentIndex());
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Interne fout: geen school om calls voor op te vragen")))
        << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
    // The form goes before the data set that feeds its master source.
    delete form;
    delete bron;
}
