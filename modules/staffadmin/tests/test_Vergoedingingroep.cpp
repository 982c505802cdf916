// Allowances granted in group on the demo school: when "Voorbereiden" may
// run, the checks before the job, the exact data of job 150, the ticked
// rows becoming remunerations, and the job cleaned on "Leegmaken" and on
// closing.

#include "pay/Frmvergoedingingroep.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Fixture for the group allowance screen. A test opens the screen, chooses institution and type
// with Kies, fills in the fields and triggers "APrepare"; JobRows then counts what the job left in
// JOBDATA, so the screen's own view of the job can be held against the table.
class VergoedingInGroepTest : public TStaffModuleTest
{
protected:
    VergoedingInGroepTest() : TStaffModuleTest("VergoedingInGroepTest") {}

    // The ID is looked up by its code within type 'TPBZ', so the tests don't depend on the
    // numbering of the demo school's parameters.
    qint64 TypeID(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // Uses EXPECT because a googletest ASSERT can't stand in a function that returns a value. The
    // result may therefore be null, and callers must ASSERT on it before using the screen.
    TVergoedingInGroepForm* OpenScreen()
    {
        auto* form = dynamic_cast<TVergoedingInGroepForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVergoedingInGroepForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    static void Kies(TVergoedingInGroepForm* form, qint64 instelling, qint64 type)
    {
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(instelling);
        Child<TQumoCustomLookupEdit>(form, "LEVergoeding")->SetLookupID(type);
    }

    // Filters on job type as well as job number, so rows of another kind of job with the same
    // number don't count.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 150 AND J_JOBID = %1").arg(jobID)).toInt();
    }
};

} // namespace

TEST_F(VergoedingInGroepTest, PreparingNeedsInstitutionTypeDatesAndAnAmountUnlessExpenses)
{
    TVergoedingInGroepForm* form = OpenScreen();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Kies(form, 1, TypeID("PREM"));
    // "Betaald op" holds the work date, but there is no amount.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    // The paid date is already filled in, so the amount is the last thing missing and typing it
    // enables the action.
    Typing::Type(Child<QLineEdit>(form, "CEBedrag"), S("25"));
    EXPECT_TRUE(Enabled(form, "APrepare"));
    Typing::Type(Child<QLineEdit>(form, "DEDatum"), S(""));
    EXPECT_FALSE(Enabled(form, "APrepare")) << "neither paid date nor period";

    // "vorige maand": unchecked the work date's month, checked the previous.
    auto* vorige = Child<QCheckBox>(form, "cbvorigemaand");
    // The box starts checked, so this first click unchecks it and gives the work date's month, 1
    // to 31 December 2026. The second click checks it again and gives 1 to 30 November.
    vorige->click();
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEBegindatum")->Date(), QDate(2026, 12, 1));
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEEinddatum")->Date(), QDate(2026, 12, 31));
    vorige->click();
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEBegindatum")->Date(), QDate(2026, 11, 1));
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEEinddatum")->Date(), QDate(2026, 11, 30));
    // The paid date is still empty here: a period alone is enough.
    EXPECT_TRUE(Enabled(form, "APrepare"));

    // Expenses: no amount needed, their own panel and dates.
    Child<TQumoCustomLookupEdit>(form, "LEVergoeding")->SetLookupID(TypeID("KEAW"));
    EXPECT_TRUE(Child<QWidget>(form, "PTopMiddleKEAW")->isVisibleTo(form));
    EXPECT_FALSE(Child<QWidget>(form, "PTopMiddleGeneral")->isVisibleTo(form));
    // The 25 typed earlier is put back to 0, otherwise the enabled action could be owed to that
    // amount and not to the expense type.
    Typing::Type(Child<QLineEdit>(form, "CEBedrag"), S("0"));
    EXPECT_TRUE(Enabled(form, "APrepare")) << "the expense panel's paid date";
    Typing::Type(Child<QLineEdit>(form, "DEBegindatumKEAW"), S("10/12/2026"));
    Typing::Type(Child<QLineEdit>(form, "DEEinddatumKEAW"), S("01/12/2026"));
    // The order of the dates doesn't disable the action; it is checked when the action runs. The
    // refusal comes before a job is made, so JobID stays at -1, the value for "no job".
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("de \"Van\" datum (10/12/2026) moet voor de \"Tot\" datum (01/12/2026) liggen."));
    EXPECT_EQ(form->JobID(), -1);
}

TEST_F(VergoedingInGroepTest, TheLimitsHoldForUsersAndNotForTheAdministrator)
{
    // P_EXTRA holds the last "Tot" date for PREM, the date that returns as 31/12/2026 in the
    // message below.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "VALUES (9101, 'TVEB', 'MAPREM', 'laatste', '2026-12-31')"));
    FServer.CreateUser(S("loon"), {{S("TVergoedingInGroepForm"), 15}});
    auto loon = FServer.Login(S("loon"));
    // Both passes type the same input, so the different outcome can only come from the connection.
    // The administrator's pass keeps the connection the owner was made with.
    for (bool beheerder : {false, true}) {
        SCOPED_TRACE(beheerder);
        FDialogs.Clear();
        // The user's screen is opened from one on his connection.
        auto* owner = Mgrdock::NewQumoForm(nullptr, S("TVergoedingInGroepForm"));
        ASSERT_NE(owner, nullptr);
        if (!beheerder)
            owner->SetConnection(loon);
        auto* form = dynamic_cast<TVergoedingInGroepForm*>(Mgrdock::NewQumoForm(owner, S("TVergoedingInGroepForm")));
        ASSERT_NE(form, nullptr);
        // Proves that the second screen took over its owner's connection; without that the user's
        // pass would test the administrator twice.
        EXPECT_EQ(form->IsBeheerder(), beheerder);
        Kies(form, 1, TypeID("PREM"));
        Typing::Type(Child<QLineEdit>(form, "CEBedrag"), S("10"));
        Typing::Type(Child<QLineEdit>(form, "DEBegindatum"), S("01/12/2026"));
        // One day past the limit of 31/12/2026, the smallest excess that must be refused.
        Typing::Type(Child<QLineEdit>(form, "DEEinddatum"), S("01/01/2027"));
        Trigger(form, "APrepare");
        if (beheerder) {
            EXPECT_NE(form->JobID(), -1);
        } else {
            EXPECT_EQ(FDialogs.Last().Text,
                      S("Voor vergoedingen van type \"PREM\" mag de \"Tot\" datum maximaal 31/12/2026 zijn."));
            EXPECT_EQ(form->JobID(), -1);
        }
        // Closes the owner and the screen opened from it, so the next pass starts with new ones.
        CloseForms();
    }
}

TEST_F(VergoedingInGroepTest, TheTickedContractsGetTheRemunerationAndTheJobIsCleaned)
{
    TVergoedingInGroepForm* form = OpenScreen();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, TypeID("PREM"));
    Typing::Type(Child<QLineEdit>(form, "CEEP"), S("2,5"));
    Typing::Type(Child<QLineEdit>(form, "SEEenheden"), S("4"));
    Typing::Type(Child<QLineEdit>(form, "SEDagen"), S("3"));
    // Price times units times days: 2,5 x 4 x 3 = 30,00. The amount is never typed in this first
    // part, it follows from the three fields.
    EXPECT_EQ(Child<QLineEdit>(form, "CEBedrag")->text(), S("30,00"));
    Typing::Type(Child<QLineEdit>(form, "EOpmerking"), S("Sportdag"));
    Typing::Type(Child<QLineEdit>(form, "DEBegindatum"), S("01/12/2026"));
    Trigger(form, "APrepare");
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);

    // The job data, value by value; the empty end date goes as 0.
    const QVariantList& data = form->JobData();
    // The values go to the job by position, so a value added or moved in the list shifts the ones
    // checked below.
    ASSERT_EQ(data.size(), 20);
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toInt(), -1);
    EXPECT_EQ(data.at(2).toInt(), 16);
    EXPECT_EQ(data.at(4).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(6).toInt(), 1);
    EXPECT_EQ(data.at(7).toLongLong(), TypeID("PREM"));
    EXPECT_EQ(data.at(8).toDate(), QDate(2026, 12, 17));
    EXPECT_DOUBLE_EQ(data.at(10).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(data.at(11).toDouble(), 4.0);
    EXPECT_EQ(data.at(12).toInt(), 3);
    EXPECT_DOUBLE_EQ(data.at(13).toDouble(), 2.5);
    EXPECT_EQ(data.at(14).toString(), S("Sportdag"));
    EXPECT_EQ(data.at(15).toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(data.at(16), QVariant(0));
    // These positions must stay without a value, which differs from the 0 sent for the empty end
    // date.
    for (int i : {3, 5, 9, 19})
        EXPECT_FALSE(data.at(i).isValid()) << i;

    TQumoClientDataSet& rows = *form->CDSJob();
    ASSERT_TRUE(rows.Active());
    const int aantal = rows.RecordCount();
    // With a single row the count after the run couldn't tell "the ticked row" from "all rows".
    ASSERT_GT(aantal, 1);
    EXPECT_EQ(JobRows(jobID), aantal);
    // The institution is locked as long as the prepared job exists and is released after the run.
    EXPECT_FALSE(Child<QWidget>(form, "LEInstelling")->isEnabled());
    // Tick the first row and make it 5 days: its amount follows.
    rows.First();
    // The contract is read from the table by J_ID, independent of the dataset, and is compared
    // with the stored remuneration below.
    const int dv = Value(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_ID = %1").arg(rows.FieldByName(S("J_ID"))->AsInteger())).toInt();
    rows.Edit();
    rows.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rows.FieldByName(S("J_INTEGER5"))->SetAsInteger(5);
    // 2,5 x 4 x 5 = 50, recalculated as soon as the days change, before any post.
    EXPECT_DOUBLE_EQ(rows.FieldByName(S("J_FLOAT1"))->AsFloat(), 50.0);
    const int voor = Value(S("SELECT COUNT(*) FROM PERSONEELBEZOLDIGING")).toInt();
    // The test leaves the row in edit without posting it. The tick and the 5 days must still reach
    // the run, as the stored row shows.
    Trigger(form, "AExecute");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELBEZOLDIGING")).toInt(), voor + 1);
    // The highest PB_ID is the row just added. Units, price and amount are stored in
    // ten-thousandths: 4 is 40000, 2,5 is 25000, 50 is 500000; the days are stored as they are.
    // PB_TOT stays empty because no end date was typed.
    EXPECT_EQ(Rows(S("SELECT PB_DIENSTVERBAND_FK, PB_VAN, PB_TOT, PB_BETAALDOP, PB_EENHEDEN, PB_EENHEIDSPRIJS, "
                     "PB_AANTALDAGEN, PB_BEDRAG, PB_OPMERKING FROM PERSONEELBEZOLDIGING WHERE PB_ID = "
                     "(SELECT MAX(PB_ID) FROM PERSONEELBEZOLDIGING)")),
              QStringList{S("%1|2026-12-01||2026-12-17|40000|25000|5|500000|Sportdag").arg(dv)});
    EXPECT_EQ(JobRows(jobID), 0) << "cleaned after the run";
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_TRUE(Child<QWidget>(form, "LEInstelling")->isEnabled());

    // Prepared, then closed: the job goes with the screen.
    Kies(form, 1, TypeID("PREM"));
    Typing::Type(Child<QLineEdit>(form, "CEBedrag"), S("12"));
    Trigger(form, "APrepare");
    // The number is kept before closing, so the rows of the job can still be counted once the
    // screen is gone.
    const int tweede = form->JobID();
    ASSERT_GT(JobRows(tweede), 0);
    QPointer<TVergoedingInGroepForm> guard(form);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRows(tweede), 0);
}
